/*
 * Checks how a small colour picture is turned into display pixels under the four combinations of
 * the engine's HDR display mode and the gamma option. An expected pixel list is computed by hand
 * for each case and compared with the direct colour view, while the weight view is only compared
 * with its own first result. The engine settings and the options singleton are global, so the test
 * saves them first and puts them back at the end.
 */
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "CDisplayPicture.h"
#include "CExposure.h"
#include "COptions.h"
#include "IWindowSettings.h"
#include "MP_Settings.h"
#include "ModelTestSupport.h"

namespace {

// The HDR display gamma needs both the engine's HDR display mode and the options' "HDR-Gamma in der
// Bildanzeige"; either alone shows the plain high bytes.
TEST(DisplayPicture, HdrGammaOnlyWhileTheEngineModeAndTheOptionBothAskForIt)
{
    const bool savedMode = MP_UI_GetDisplayGammaHDRMode() != 0;
    const float savedGamma = MP_UI_GetHDRGammaValue();
    const bool savedPreview = COptions::getInstance()->m_bPreviewBuffer;
    COptions::getInstance()->m_bPreviewBuffer = false;
    MP_UI_SetHDRGammaValue(0.5f);

    const int w = 4, h = 2;
    std::vector<unsigned short> picture(w * h * 3);
    // The 24 samples climb in steps of 7000 and wrap at 65536, so sample 10 holds 71000 - 65536 =
    // 5464.
    for (std::size_t i = 0; i < picture.size(); ++i) picture[i] = static_cast<unsigned short>(1000 + i * 7000);
    CExposure series;
    series.m_uiWidth = series.m_uiPreviewWidth = w;
    series.m_uiHeight = series.m_uiPreviewHeight = h;
    ASSERT_TRUE(series.CreateBuffer());
    std::copy(picture.begin(), picture.end(), series.m_pusBuffer);

    // Plain: the high byte of each channel; through the gamma 0.5: the high byte of v^0.5.
    const auto expected = [&](bool gamma) {
        std::vector<unsigned int> pixels(w * h);
        for (int i = 0; i < w * h; ++i) {
            unsigned int argb = 0xFF000000u;
            for (int c = 0; c < 3; ++c) {
                const unsigned short v = picture[std::size_t(i * 3 + c)];
                // A sample of 8000 gives the byte 31 without gamma (8000 / 256) and 89 with it,
                // since the square root of 8000 / 65535 scaled back up is about 22897.
                const unsigned int byte =
                    gamma ? static_cast<unsigned int>(std::pow(v / 65535.0, 0.5) * 65535.0) >> 8 : v >> 8u;
                argb |= byte << (16 - 8 * c);
            }
            pixels[std::size_t(i)] = argb;
        }
        return pixels;
    };

    struct Case {
        const char* name;
        bool engineHDR, option, gamma;
    };
    const Case cases[] = {{"neither", false, false, false},
                          {"engine mode only", true, false, false},
                          {"option only", false, true, false},
                          {"both", true, true, true}};
    std::vector<unsigned int> weightedPlain;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SOptionsWindowState options;
        options.hdrGammaDisplay = c.option;
        ModelTest::ScopedWindowSettings window({}, options);
        MP_UI_SetDisplayGammaHDRMode(c.engineHDR ? 1 : 0);
        EXPECT_EQ(CDisplayPicture::Colour(picture.data(), w, h, -1, -1).m_vPixels, expected(c.gamma));
        // The weight-colour view without weights shows the picture the same way.
        const std::vector<unsigned int> weighted =
            CDisplayPicture::Weighted(series, -1, -1, 0.0f, nullptr, nullptr, nullptr).m_vPixels;
        ASSERT_EQ(weighted.size(), std::size_t(w * h));
        // The first case asks for no gamma, so its result is the plain baseline for the rest;
        // moving a gamma case to the front would break the comparison.
        if (weightedPlain.empty()) weightedPlain = weighted;
        EXPECT_EQ(weighted != weightedPlain, c.gamma);
    }

    COptions::getInstance()->m_bPreviewBuffer = savedPreview;
    MP_UI_SetHDRGammaValue(savedGamma);
    MP_UI_SetDisplayGammaHDRMode(savedMode ? 1 : 0);
}

}  // namespace
