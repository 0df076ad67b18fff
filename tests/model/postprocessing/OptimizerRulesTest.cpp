// The optimizer assistant's rules without widgets: the slider groove's stops for the three orders of optimum
// and position, and the reset button's threshold.
#include "OptimizerRules.h"

#include <gtest/gtest.h>

TEST(OptimizerRules, GrooveStopsMarkTheOptimumAndTheBandToThePosition)
{
    struct Case {
        float c, v;
        const char* stops;
    };
    const Case cases[] = {
        {0.5f, 0.7f,
         "stop:0 #5f5f5f, stop:0.499000 #5f5f5f, stop:0.500000 #bfbfbf, stop:0.700000 #bfbfbf, "
         "stop:0.701000 #5f5f5f, stop:1 #5f5f5f"},
        // Optimum 0.9, trend 0.3: the slider stands at its end, clamped to 0.99.
        {0.9f, 0.99f,
         "stop:0 #5f5f5f, stop:0.899000 #5f5f5f, stop:0.900000 #bfbfbf, stop:0.990000 #bfbfbf, "
         "stop:0.991000 #5f5f5f, stop:1 #5f5f5f"},
        // Optimum 0 and trend 0, both clamped to 0.01: a thin line.
        {0.01f, 0.01f,
         "stop:0 #5f5f5f, stop:0.009000 #5f5f5f, stop:0.010000 #bfbfbf, stop:0.011000 #5f5f5f, stop:1 #5f5f5f"},
        // A position below the optimum: the medium band from the position up.
        {0.6f, 0.25f,
         "stop:0 #5f5f5f, stop:0.249000 #5f5f5f, stop:0.250000 #9f9f9f, stop:0.600000 #9f9f9f, "
         "stop:0.601000 #5f5f5f, stop:1 #5f5f5f"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stops);
        EXPECT_EQ(CalcOptimizeSliderStylesheet(c.c, c.v), QString::fromLatin1(c.stops));
    }
}

TEST(OptimizerRules, ResetIsWantedFromATrendOfAHundredthOrAnOpacityOffFull)
{
    using T = std::array<float, 5>;
    struct Case {
        const char* name;
        T trends, learned;
        float opacity;
        bool wanted;
    };
    const Case cases[] = {
        {"nothing learned, full opacity", {}, {}, 1.0f, false},
        {"trend of exactly 0.01", {0, 0, 0.01f, 0, 0}, {}, 1.0f, true},
        {"trend of exactly -0.01", {0, 0, 0, 0, -0.01f}, {}, 1.0f, true},
        {"learned trend of 0.01", {}, {0.01f, 0, 0, 0, 0}, 1.0f, true},
        {"all below 0.01", {0.009f, -0.009f, 0, 0, 0}, {0, 0, 0.0099f, 0, 0}, 1.0f, false},
        {"opacity 90 %", {}, {}, 0.9f, true},
        {"opacity within 0.001 of full", {}, {}, 0.9995f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(OptimizerResetWanted(c.trends, c.learned, c.opacity), c.wanted);
    }
}
