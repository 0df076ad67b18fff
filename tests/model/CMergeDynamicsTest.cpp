// The operator dock's dynamics rules: the sigmoid fitting loop against a fake merge, the contrast text,
// the smoothing strengths per operator row; and the preset match.
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "CMergeDynamics.h"
#include "CMergePresets.h"

// FitSigmoid gets its measuring and merging steps as callbacks, so a scripted list of luminances
// stands in for real merges. Converging still costs two merges: 0.5 is measured and applied, then
// 0.509 is measured, applied too, and the loop ends because the two differ by less than 0.01.
TEST(CMergeDynamics, FittingLoopSetsPowerOfLuminanceAndStops)
{
    struct Case {
        const char* name;
        float exponent;
        std::vector<float> luminances;  // what each merge leaves; the first is measured before any
        int merges;
    };
    const Case cases[] = {
        {"Hochkontrast, converges at once", CMergeDynamics::kHighContrast, {0.5f, 0.5f}, 2},
        {"Optimal, second measurement within 0.01", CMergeDynamics::kOptimal, {0.5f, 0.509f}, 2},
        {"Komprimiert, drifts: ten merges",
         CMergeDynamics::kCompressed,
         {0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 0.8f, 0.9f, 1.0f, 0.0f},
         10},
        {"empty picture: luminance 0 twice", CMergeDynamics::kOptimal, {0.0f, 0.0f}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::size_t measured = 0;
        std::vector<float> applied;
        // at() throws when the loop measures more often than the case has values, so a two-value
        // case also proves that no third measurement is made.
        const int merges = CMergeDynamics::FitSigmoid(
            c.exponent, [&] { return c.luminances.at(measured++); }, [&](float f) { applied.push_back(f); });
        EXPECT_EQ(merges, c.merges);
        ASSERT_EQ(applied.size(), std::size_t(c.merges));
        EXPECT_FLOAT_EQ(applied[0], std::pow(1.0f - c.luminances[0], c.exponent));
    }
    float first = -1;
    // Keeps just the first factor; -1 marks that none has come yet.
    CMergeDynamics::FitSigmoid(
        CMergeDynamics::kHighContrast, [] { return 0.5f; }, [&](float f) { first = first < 0 ? f : first; });
    // 0.5^6 = 0.015625 pins kHighContrast to 6, which the comparison above cannot do because it
    // uses the constant on both sides.
    EXPECT_EQ(first, 0.015625f);
}

TEST(CMergeDynamics, ContrastTextAndSmoothingEntries)
{
    // The EV figure is log2(contrast + 1): 1023 gives log2(1024) = 10, and 0 gives 0 instead of
    // minus infinity.
    EXPECT_EQ(CMergeDynamics::ContrastText(1023.0f), "Dynamik: 1023:1 (10.00 EV)");
    EXPECT_EQ(CMergeDynamics::ContrastText(0.0f), "Dynamik: 0:1 ( 0.00 EV)");

    struct Case {
        int row;
        float x;
        int entry;
    };
    // The entry depends on row and strength together: 0.75 is entry 3 in row 10 but 4 in row 9. In
    // row 1, 0.22 is too far from 0.2 to count as entry 3 and gives 0.
    const Case cases[] = {{1, 0.2f, 3},   {1, 0.22f, 0}, {1, 0.0f, 1},   {0, 0.0f, 0},  {3, 1.0f, 4},
                          {10, 0.75f, 3}, {9, 0.75f, 4}, {11, 0.25f, 2}, {2, 0.505f, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "row " << c.row << " x " << c.x);
        EXPECT_EQ(CMergeDynamics::SmoothingEntry(c.row, c.x), c.entry);
    }
}

TEST(CMergePresets, OfferedRowsAndMatch)
{
    EXPECT_EQ(CMergePresets::OfferedRows(11).size(), 36u);
    // With two operators only the entries of rows 0 and 1 remain: custom, Durchschnitt, four Entropie.
    EXPECT_EQ(CMergePresets::OfferedRows(2), std::vector<int>({0, 1, 2, 3, 4, 5}));
    // Marks which of the five slots are compared; the first two are hidden for this operator.
    const std::array<bool, 5> entropie{false, false, true, true, true};
    EXPECT_FALSE(CMergePresets::IsChanged(4, 1, {0, 0, 0, 0.5f, 0.2f}, entropie)) << "hidden slots are ignored";
    EXPECT_TRUE(CMergePresets::IsChanged(4, 1, {0, 0, 0, 0.5f, 0.21f}, entropie));
    EXPECT_TRUE(CMergePresets::IsChanged(4, 3, {0, 0, 0, 0.5f, 0.2f}, entropie)) << "another operator";
    EXPECT_TRUE(CMergePresets::IsChanged(0, 1, {}, entropie)) << "custom names no operator";
    // Row 99 lies beyond the 36 rows offered for eleven operators and counts as changed.
    EXPECT_TRUE(CMergePresets::IsChanged(99, 1, {}, entropie));
}
