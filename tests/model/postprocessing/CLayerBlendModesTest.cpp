// The blend combo's content and the layer icon of a stack row, from the preset's blend and shape-area rows.
#include "CLayerBlendModes.h"

#include <gtest/gtest.h>

#include <set>

#include "CPostProcessing.h"

TEST(CLayerBlendModes, ComboHoldsEveryModeOnceInSevenGroups)
{
    const QVector<CLayerBlendModes::SEntry>& e = CLayerBlendModes::Entries();
    // 32 modes and the 6 separators between the seven groups.
    ASSERT_EQ(e.size(), 38);
    std::set<int> ids;
    int separators = 0;
    for (const CLayerBlendModes::SEntry& x : e) {
        if (x.id == CLayerBlendModes::kSeparator) {
            ++separators;
            EXPECT_EQ(x.source, nullptr);
        } else {
            ids.insert(x.id);
            EXPECT_TRUE(QString(x.source).startsWith("Blendmode "));
        }
    }
    EXPECT_EQ(separators, 6);
    // The 38 rows less 6 separators leave 32 modes. As the set also holds 32 ids, none occurs
    // twice, and with 0 and 31 as its ends it holds every id between them.
    EXPECT_EQ(ids.size(), 32u);
    EXPECT_EQ(*ids.begin(), 0);
    EXPECT_EQ(*ids.rbegin(), 31);
    // Positions count the separators, so they differ from the ids: mode 3 stands in row 5 and mode
    // 25 in the last row, 37. An id without a row gives -1.
    EXPECT_EQ(CLayerBlendModes::PositionOf(3), 5);
    EXPECT_STREQ(e[5].source, "Blendmode Multiplizieren");
    EXPECT_EQ(CLayerBlendModes::PositionOf(25), 37);
    EXPECT_EQ(CLayerBlendModes::PositionOf(32), -1);
}

TEST(CLayerBlendModes, IconOfARowFollowsBlendModeAndShapeAreas)
{
    struct Case {
        const char* name;
        QVector<int> kinds;  // parameter kinds of the operator
        float blend, opacity, direction;
        QString icon, state;
    };
    // The state word follows the blend mode alone, while a shape area only adds "+selective" to
    // the icon. Modes 1 and 7 share one icon, and an opacity of 50 changes nothing. Without a
    // blend parameter the icon is the impossible one, even if an area is set.
    const Case cases[] = {
        {"plain blend", {eSLIDER, eCOMBO, eGEO}, 0, 100, 0, "Layer_00_normal", "normal"},
        {"opacity alone", {eSLIDER, eCOMBO, eGEO}, 0, 50, 0, "Layer_00_normal", "normal"},
        {"other mode", {eCOMBO, eGEO}, 1, 100, 0, "Layer_01_lighten", "aktiv"},
        {"plain with area", {eCOMBO, eGEO}, 0, 100, 2, "Layer_00_normal+selective", "normal"},
        {"mode and area", {eCOMBO, eGEO}, 7, 100, 1, "Layer_01_lighten+selective", "aktiv"},
        {"no blend parameter", {eSLIDER}, 0, 100, 0, "Layer_xx_impossible", "nicht verfügbar"},
        {"area without blend", {eSLIDER, eGEO}, 0, 100, 1, "Layer_xx_impossible", "nicht verfügbar"},
        {"no parameters", {}, 0, 100, 0, "Layer_xx_impossible", "nicht verfügbar"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CPostProcessing preset;
        SOperator op;
        for (int k : c.kinds) {
            SParameter p;
            p.m_eType = k;
            if (k == eCOMBO) {
                p.m_afValues[0] = c.blend;
                p.m_afValues[1] = c.opacity;
            }
            // Each set spans eight values, so set 5 begins at value 40. The other sets keep their
            // initial values, which shows that an area outside the first set is found too.
            if (k == eGEO) p.m_afValues[8 * 5] = c.direction;  // set 5
            op.m_vParameters.push_back(p);
        }
        preset.m_vOperators = {op};
        const int index = preset.GetLayerIconIndex(0);
        EXPECT_EQ(CLayerBlendModes::IconName(index), c.icon);
        EXPECT_EQ(CLayerBlendModes::StateWord(index), c.state);
        EXPECT_EQ(CLayerBlendModes::ToolTipText("Layer Effekt: ", index, "tip"),
                  "Layer Effekt: " + c.state + "<br/><br/>tip");
    }
}
