// The restorer every test program installs: a setting a test changes is back for the next test, a
// setting a suite's set-up changes holds for all of its tests and is back for the next suite. The
// cases rely on the declared order of tests and suites (no shuffling).
#include <gtest/gtest.h>

#include "MP_Settings.h"

namespace {

int g_programThreads = 0;
float g_programLum[3] = {};

}  // namespace

TEST(EngineSettingsRestore, ATestChangesSettings)
{
    g_programThreads = MP_UI_GetIdealThreadCount();
    MP_UI_GetLuminanzConvRGB(&g_programLum[0], &g_programLum[1], &g_programLum[2]);
    MP_UI_SetIdealThreadCount(g_programThreads + 5);
    MP_UI_SetPanoramaMode(1);
    MP_UI_SetLuminanzConvRGB(0.5f, 0.25f, 0.25f);
    EXPECT_EQ(MP_UI_GetIdealThreadCount(), g_programThreads + 5);
}

TEST(EngineSettingsRestore, TheNextTestFindsThemAsTheProgramHadThem)
{
    EXPECT_EQ(MP_UI_GetIdealThreadCount(), g_programThreads);
    EXPECT_EQ(MP_UI_GetPanoramaMode(), 0);
    float lum[3];
    MP_UI_GetLuminanzConvRGB(&lum[0], &lum[1], &lum[2]);
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(lum[i], g_programLum[i], 1e-6f);  // the setter normalises the sum
}

class SuiteSetsThreads : public ::testing::Test {
protected:
    static void SetUpTestSuite() { MP_UI_SetIdealThreadCount(g_programThreads + 2); }
};

TEST_F(SuiteSetsThreads, TheSuiteSettingHoldsForItsFirstTest)
{
    EXPECT_EQ(MP_UI_GetIdealThreadCount(), g_programThreads + 2);
    MP_UI_SetIdealThreadCount(1);
}

TEST_F(SuiteSetsThreads, AndForItsNextTestAfterATestChangedIt)
{
    EXPECT_EQ(MP_UI_GetIdealThreadCount(), g_programThreads + 2);
}

TEST(EngineSettingsRestoreAfterSuite, TheNextSuiteStartsFromTheProgramsSettings)
{
    EXPECT_EQ(MP_UI_GetIdealThreadCount(), g_programThreads);
}
