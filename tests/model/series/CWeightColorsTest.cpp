// Weight colours: swatch clicks in click order, blue moving to a fourth exposure, the colours
// around the master, and colours that stay with their exposures when the series is re-sorted.
#include <gtest/gtest.h>

#include <QVector>
#include <memory>
#include <vector>

#include "CExposure.h"
#include "CWeightColors.h"

namespace {

struct Exposures {
    explicit Exposures(int n, int master = -1)
    {
        for (int i = 0; i < n; ++i) {
            owned.push_back(std::make_unique<CExposure>());
            owned.back()->m_bMaster = i == master;
            list.push_back(owned.back().get());
        }
    }
    std::vector<std::unique_ptr<CExposure>> owned;
    QVector<CExposure*> list;
};

// Index in e.list of the exposure carrying each colour (red, green, blue); -1 when not given.
std::array<int, 3> carriers(const CWeightColors& colors, const Exposures& e)
{
    std::array<int, 3> out{};
    for (int c = 0; c < 3; ++c)
        out[c] = int(e.list.indexOf(colors.ExposureOf(EWeightColor::EWeightColor(c))));
    return out;
}

}  // namespace

TEST(WeightColors, SwatchClicksGiveRedGreenBlueInClickOrderAndAFourthTakesBlue)
{
    Exposures e(5);
    std::array<CExposure*, 3> given{};
    CWeightColors colors(given);
    for (int i : {3, 0, 4}) colors.Select(e.list[i]);
    EXPECT_EQ(carriers(colors, e), (std::array<int, 3>{3, 0, 4}));
    colors.Select(e.list[1]);
    EXPECT_EQ(carriers(colors, e), (std::array<int, 3>{3, 0, 1}));
    EXPECT_EQ(colors.Of(e.list[4]), EWeightColor::eNONE);
    // A coloured swatch loses its colour; the next click fills that gap first.
    colors.Select(e.list[3]);
    EXPECT_EQ(carriers(colors, e), (std::array<int, 3>{-1, 0, 1}));
    colors.Select(e.list[2]);
    EXPECT_EQ(colors.Of(e.list[2]), EWeightColor::eRED);

    // Re-sorting the series moves no colour to another exposure.
    std::reverse(e.list.begin(), e.list.end());
    EXPECT_EQ(colors.Of(e.owned[2].get()), EWeightColor::eRED);
    EXPECT_EQ(colors.Of(e.owned[0].get()), EWeightColor::eGREEN);
    EXPECT_EQ(colors.Of(e.owned[1].get()), EWeightColor::eBLUE);
}

TEST(WeightColors, AutoSelectionAroundTheMaster)
{
    struct Case {
        const char* name;
        int master;
        std::vector<int> inactive;
        std::array<int, 3> rgb;
    };
    const Case cases[] = {
        {"master 2, all active", 2, {}, {1, 2, 3}},
        {"master 2 inactive", 2, {2}, {1, 3, 4}},
        {"nothing active from the master on", 2, {2, 3, 4}, {-1, -1, -1}},
        {"master first", 0, {}, {-1, 0, 1}},
        {"master last", 4, {}, {3, 4, -1}},
        {"no master: red on the last active", -1, {4}, {3, -1, -1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Exposures e(5, c.master);
        for (int i : c.inactive) e.list[i]->m_bActive = false;
        std::array<CExposure*, 3> given{e.list[0], e.list[0], e.list[0]};
        CWeightColors colors(given);
        colors.AutoSelect(e.list);
        EXPECT_EQ(carriers(colors, e), c.rgb);
    }
    Exposures one(1, 0);
    std::array<CExposure*, 3> given{one.list[0], one.list[0], one.list[0]};
    CWeightColors colors(given);
    colors.AutoSelect({});
    EXPECT_EQ(given, (std::array<CExposure*, 3>{}));
}
