// The guard every test program wraps each suite and each test in (tests/support): nested guards put
// back what each found, so a test's changes are gone for the next test of its suite, and a suite's
// set-up holds for its tests and is gone for the next suite.
#include <gtest/gtest.h>

#include "EngineSettingsGuard.h"
#include "MP_Settings.h"

TEST(EngineSettingsGuard, NestedGuardsPutBackWhatEachFound)
{
    const int programThreads = MP_UI_GetIdealThreadCount();
    const int programPanorama = MP_UI_GetPanoramaMode();
    const float programEdgeSlider = MP_UI_GetTMEdgeProtectExponentSlider();
    const double programBudget = MP_UI_GetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU);
    float programLum[3];
    MP_UI_GetLuminanzConvRGB(&programLum[0], &programLum[1], &programLum[2]);
    {
        TestSupport::EngineSettingsGuard suite;
        MP_UI_SetIdealThreadCount(programThreads + 2);  // what a suite's set-up does
        {
            TestSupport::EngineSettingsGuard test;
            MP_UI_SetIdealThreadCount(1);
            MP_UI_SetPanoramaMode(programPanorama == 0 ? 1 : 0);
            MP_UI_SetLuminanzConvRGB(0.5f, 0.25f, 0.25f);
            MP_UI_SetTMEdgeProtectExponentSliderValue(programEdgeSlider + 0.5f);
            MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU, programBudget + 4096.0);
        }
        EXPECT_EQ(MP_UI_GetIdealThreadCount(), programThreads + 2);
        EXPECT_EQ(MP_UI_GetPanoramaMode(), programPanorama);
        float lum[3];
        MP_UI_GetLuminanzConvRGB(&lum[0], &lum[1], &lum[2]);
        for (int i = 0; i < 3; ++i) EXPECT_NEAR(lum[i], programLum[i], 1e-6f);  // the setter normalises the sum
        EXPECT_EQ(MP_UI_GetTMEdgeProtectExponentSlider(), programEdgeSlider);
        EXPECT_EQ(MP_UI_GetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU), programBudget);
    }
    EXPECT_EQ(MP_UI_GetIdealThreadCount(), programThreads);
}
