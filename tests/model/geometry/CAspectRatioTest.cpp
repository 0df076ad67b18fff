/*
 * Checks the state kept by a CAspectRatio: a kind, two stored values and the ratio that follows
 * from them. The first test carries one object through all its steps, so the order of the cases
 * matters. The second covers the picture's own proportions and the static preset list.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "CAspectRatio.h"

TEST(CAspectRatio, StoredValuesAreClampedAndPresetsGiveTheirRatio)
{
    CAspectRatio a;
    EXPECT_EQ(a.Kind(), CAspectRatio::eFREE);
    EXPECT_EQ(a.GetValue(0), 1.0f) << "the -1 of the free preset stores the minimum";
    EXPECT_EQ(a.Ratio(), -1.0f) << "free has no ratio whatever the values";
    EXPECT_FALSE(a.InputAvailable());

    struct Case {
        const char* name;
        int index;
        float value;
        float stored0, stored1;
    };
    const Case cases[] = {{"below the minimum", 0, 0.5f, 1.0f, 1.0f},
                          {"above the maximum", 1, 1500.0f, 1.0f, 999.99f},
                          {"another index changes nothing", 2, 7.0f, 1.0f, 999.99f},
                          {"NaN stores the minimum", 1, std::numeric_limits<float>::quiet_NaN(), 1.0f, 1.0f}};
    // Each case starts from the values the previous one left: the third expects the 999.99 stored
    // by the second.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        a.SetValue(c.index, c.value);
        EXPECT_EQ(a.GetValue(0), c.stored0);
        EXPECT_EQ(a.GetValue(1), c.stored1);
    }
    // Reading an index other than 0 and 1 gives -1.
    EXPECT_EQ(a.GetValue(2), -1.0f);

    struct Preset {
        int kind;
        float ratio;
    };
    // Kind 2 comes last because the check after the loop expects it to be still in force.
    for (const Preset& p : {Preset{46, 1.618f}, Preset{28, 1.0f}, Preset{29, 1.0f}, Preset{39, 21.0f / 29.7f},
                            Preset{71, 16.0f / 25.0f}, Preset{2, 1.0f}}) {
        SCOPED_TRACE(p.kind);
        a.Set(static_cast<CAspectRatio::ERatios>(p.kind));
        EXPECT_EQ(a.Kind(), p.kind);
        EXPECT_NEAR(a.Ratio(), p.ratio, 1e-5f);
        EXPECT_TRUE(a.InputAvailable());
    }
    a.Set(static_cast<CAspectRatio::ERatios>(72));
    EXPECT_EQ(a.Kind(), 2) << "a kind beyond the table leaves the kind";
    EXPECT_EQ(a.GetValue(0), -1.0f);
    EXPECT_EQ(a.Ratio(), -1.0f);
}

TEST(CAspectRatio, PictureProportionsAndThePresetList)
{
    CAspectRatio a;
    a.SetFixedAB(2.0f, 1.0f);
    a.Set(CAspectRatio::eFREE_AB_FIXED);
    // 2.0 over 1.0, the pair handed to SetFixedAB.
    EXPECT_EQ(a.Ratio(), 2.0f);
    EXPECT_FALSE(a.InputAvailable());

    const QVector<int> full = CAspectRatio::ListEntries(true);
    // Less the 8 separators, 72 entries remain, which fits the first test, where 71 is a valid
    // kind and 72 lies beyond the table.
    EXPECT_EQ(full.size(), 80);
    EXPECT_EQ(full.count(-1), 8);
    EXPECT_EQ(full.indexOf(1), 1) << "the picture's own proportions sit at index 1";
    EXPECT_EQ(full[3], -1) << "a separator before the photo formats";
    // Without the full list only entry 0 is offered.
    EXPECT_EQ(CAspectRatio::ListEntries(false), QVector<int>{0});
    EXPECT_STREQ(CAspectRatio::Preset(57).suffix, "2:3");
    EXPECT_TRUE(CAspectRatio::Preset(57).upright);
}
