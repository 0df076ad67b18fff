// The operator dock's dynamics rules: the sigmoid fitting loop against a fake merge, the contrast text,
// the smoothing strengths per operator row, the sizes the curve picture refuses; and the preset match.
#include <climits>
#include <cmath>
#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "CMergeDynamics.h"
#include "CMergePresets.h"
#include "MP_Status.h"
#include "MemoryLimits.h"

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
        const int merges = CMergeDynamics::FitSigmoid(
            c.exponent, [&] { return c.luminances.at(measured++); }, [&](float f) { applied.push_back(f); });
        EXPECT_EQ(merges, c.merges);
        ASSERT_EQ(applied.size(), std::size_t(c.merges));
        EXPECT_FLOAT_EQ(applied[0], std::pow(1.0f - c.luminances[0], c.exponent));
    }
    float first = -1;
    CMergeDynamics::FitSigmoid(
        CMergeDynamics::kHighContrast, [] { return 0.5f; }, [&](float f) { first = first < 0 ? f : first; });
    EXPECT_EQ(first, 0.015625f);
}

TEST(CMergeDynamics, ContrastTextAndSmoothingEntries)
{
    EXPECT_EQ(CMergeDynamics::ContrastText(1023.0f), "Dynamik: 1023:1 (10.00 EV)");
    EXPECT_EQ(CMergeDynamics::ContrastText(0.0f), "Dynamik: 0:1 ( 0.00 EV)");

    struct Case {
        int row;
        float x;
        int entry;
    };
    const Case cases[] = {{1, 0.2f, 3},   {1, 0.22f, 0}, {1, 0.0f, 1},   {0, 0.0f, 0},  {3, 1.0f, 4},
                          {10, 0.75f, 3}, {9, 0.75f, 4}, {11, 0.25f, 2}, {2, 0.505f, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "row " << c.row << " x " << c.x);
        EXPECT_EQ(CMergeDynamics::SmoothingEntry(c.row, c.x), c.entry);
    }
}

// The panel's 255 x 150 curve is drawn; sizes the curve cannot have, or whose pixels the memory cannot
// hold (under a limit of 256 MiB above what the process maps), are refused with a status and no pixels.
TEST(CMergeDynamics, SigmoidCurveServesItsSizeAndRefusesTheOthers)
{
    std::vector<std::uint32_t> pixels;
    ASSERT_EQ(CMergeDynamics::SigmoidCurve(0.5f, 255, 150, pixels), MP_SUCCESS);
    ASSERT_EQ(pixels.size(), 255u * 150u);
    EXPECT_EQ(pixels[0] >> 24, 0xFFu);
    EXPECT_NE(pixels[149 * 255 + 254], pixels[0]) << "the curve fills the bottom right corner";

    if (BRELVIO_UNDER_SANITIZER) GTEST_SKIP() << "the sanitizers' allocators do not live under an address-space limit";
    const TestSupport::ScopedAddressSpaceLimit limit(std::uint64_t(256) << 20);
    ASSERT_TRUE(limit.Set());
    struct Case {
        int width, height, status;
    };
    const Case cases[] = {{-1, -1, MP_NORESOLUTION},         {0, 150, MP_NORESOLUTION},
                          {255, INT_MIN, MP_NORESOLUTION},   {65536, 65536, MP_OUTOFMEMORY},
                          {INT_MAX, 2, MP_OUTOFMEMORY},      {46341, 46341, MP_OUTOFMEMORY},
                          {INT_MAX, INT_MAX, MP_OUTOFMEMORY}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
        pixels.assign(3, 7u);
        EXPECT_EQ(CMergeDynamics::SigmoidCurve(0.5f, c.width, c.height, pixels), c.status);
        EXPECT_TRUE(pixels.empty());
    }
}

TEST(CMergePresets, OfferedRowsAndMatch)
{
    EXPECT_EQ(CMergePresets::OfferedRows(11).size(), 36u);
    // With two operators only the entries of rows 0 and 1 remain: custom, Durchschnitt, four Entropie.
    EXPECT_EQ(CMergePresets::OfferedRows(2), std::vector<int>({0, 1, 2, 3, 4, 5}));
    const std::array<bool, 5> entropie{false, false, true, true, true};
    EXPECT_FALSE(CMergePresets::IsChanged(4, 1, {0, 0, 0, 0.5f, 0.2f}, entropie)) << "hidden slots are ignored";
    EXPECT_TRUE(CMergePresets::IsChanged(4, 1, {0, 0, 0, 0.5f, 0.21f}, entropie));
    EXPECT_TRUE(CMergePresets::IsChanged(4, 3, {0, 0, 0, 0.5f, 0.2f}, entropie)) << "another operator";
    EXPECT_TRUE(CMergePresets::IsChanged(0, 1, {}, entropie)) << "custom names no operator";
    EXPECT_TRUE(CMergePresets::IsChanged(99, 1, {}, entropie));
}
