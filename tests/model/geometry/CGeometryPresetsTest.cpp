// The gradient presets and the set accessors of a geometry row.
#include "CGeometryPresets.h"

#include <gtest/gtest.h>

#include <algorithm>

TEST(CGeometryPresets, PresetsAndSets)
{
    using S = CGeometryPresets::SSet;
    struct Case {
        int preset;
        S set;
    };
    const Case cases[] = {{0, {1, 1, 1, 0.1f, 0.9f, 1, 0.5f, 0}},       {17, {1, 0.85f, 0.85f, 0.2f, 0.4f, 1, 0, 0}},
                          {36, {2, 1, 0.2f, 0.1f, 0.8f, 1, 0.5f, 0.5f}}, {44, {2, 0.2f, 1, 0.1f, 0.8f, 1, 0.5f, 0.5f}},
                          {55, {2, 0.8f, 0.8f, 0.1f, 0.5f, 1, 0.5f, 0.5f}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.preset);
        S s{};
        ASSERT_TRUE(CGeometryPresets::Preset(c.preset, s));
        EXPECT_EQ(s, c.set);
    }
    // Nine is no valid first value of a set, so a refused preset number that still wrote its
    // result would show here.
    S untouched{9, 9, 9, 9, 9, 9, 9, 9};
    EXPECT_FALSE(CGeometryPresets::Preset(56, untouched));
    EXPECT_FALSE(CGeometryPresets::Preset(-1, untouched));
    EXPECT_EQ(untouched[0], 9);
    // Counts the presets whose first value is 2; the loop also proves that the number range has no
    // gap, as an unfilled set would start with 0.
    int removing = 0;
    for (int i = 0; i < CGeometryPresets::kPresets; ++i) {
        S s{};
        CGeometryPresets::Preset(i, s);
        EXPECT_TRUE(s[0] == 1 || s[0] == 2);
        removing += s[0] == 2;
    }
    EXPECT_EQ(removing, 12);

    float row[256] = {};
    // A set takes eight floats, so set 31 starts at 31 * 8 = 248 and fills the row to its end. Set
    // 40 would start at 320, beyond the 256 floats, and must be refused without a write.
    EXPECT_TRUE(CGeometryPresets::PutSet(row, 31, cases[2].set));
    EXPECT_FALSE(CGeometryPresets::PutSet(row, 40, cases[0].set));
    EXPECT_EQ(std::count(row, row + 248, 0.0f), 248);
    // The untouched sets start with 0 and do not count as used.
    EXPECT_EQ(CGeometryPresets::SetsInUse(row), 1);
    S back{};
    EXPECT_TRUE(CGeometryPresets::GetSet(row, 31, back));
    EXPECT_EQ(back, cases[2].set);
    EXPECT_FALSE(CGeometryPresets::GetSet(row, 32, back));
}
