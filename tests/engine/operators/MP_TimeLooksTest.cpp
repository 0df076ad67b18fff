#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "AllocationSweep.h"
#include "ColourOperatorRuns.h"
#include "MP_ColorPalette.h"
#include "MP_ColorTemperature.h"
#include "MP_Display.h"
#include "MP_LightShadow.h"
#include "MP_LuminanceStats.h"
#include "MP_Params.h"
#include "MP_Settings.h"
#include "MP_Status.h"
#include "MP_TimeLooks.h"
#include "OperatorRuns.h"
#include "TestImages.h"

namespace {

constexpr int kW = 24, kH = 12;

struct CancelRequest {
    CancelRequest() { MP_UI_SetIsCalculatingCancelRequest(1); }
    ~CancelRequest() { MP_UI_SetIsCalculatingCancelRequest(0); }
};

// The time of day in double, from the hour tables as printed: d daylight, q temperature.
struct Hour {
    double d, kelvin;
};
Hour hourOf(double slider)
{
    const double daylight[25] = {0,    0.08, 0.15, 0.3,  0.55, 0.7,  0.8,  0.86, 0.92, 0.95, 0.98, 1.01, 1,
                                 0.98, 0.95, 0.91, 0.86, 0.8,  0.7,  0.55, 0.3,  0.15, 0.08, 0,    0};
    const double temperature[25] = {0.25, 0.25, 0.26, 0.28, 0.32, 0.38,   0.43,   0.42, 0.41,
                                    0.38, 0.36, 0.3538, 0.3538, 0.36, 0.38, 0.41, 0.43, 0.45,
                                    0.35, 0.31, 0.28, 0.26, 0.25, 0.25, 0.25};
    const double t = 24 * slider * 0.9999;
    const int g = static_cast<int>(t);
    const double f = t - g;
    return {(1 - f) * daylight[g] + f * daylight[g + 1],
            ((1 - f) * temperature[g] + f * temperature[g + 1]) * 15500 + 1000};
}

// Daytime per pixel in double, with the light colour and the picture's average from the engine's
// services.
void daytime(const unsigned short* s, double slider, double mask, double gamma, double out[3])
{
    const Hour h = hourOf(slider);
    double e = (1 - 0.5 * h.d) * 1.99 + 0.005;
    if (e >= 1) e *= e;
    float light[3];
    MP_UI_GetRGBFromTemperatur(&light[0], &light[1], &light[2], static_cast<float>(h.kelvin));
    const double mean = (light[0] + light[1] + light[2]) / 3.0;
    double V[3];
    for (int c = 0; c < 3; ++c) V[c] = std::pow(s[c] / 65535.0, gamma);
    for (int c = 0; c < 3; ++c) {
        const double A = std::clamp(V[c] * (1 + mean - light[c]), 0.0, 1.0);
        out[c] = (mask * std::pow(A, e) + (1 - mask) * V[c]) * 65535.0;
    }
}

TEST(Daytime, FollowsTheHourTables)
{
    MP_UI_SetIdealThreadCount(4);
    const TestImages::Image16 picture = TestImages::Noise(kW, kH, 4);
    const double a = MP_UI_GetAverageLuminance(picture.data(), kW, kH);
    const double gamma = (a - 0.5) * 1.7 + 1;
    struct Case {
        const char* name;
        float slider, mask;
    } cases[] = {
        {"midnight", 0.0f, 1.0f}, {"morning", 0.3f, 1.0f},  {"noon", 0.5f, 1.0f},
        {"evening", 0.77f, 0.5f}, {"top of the slider", 1.0f, 1.0f}, {"mask off", 0.1f, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto p = ColourOperatorRuns::RecordFor(MP_calcPixelDaytime);
        p->p[0][0] = c.slider;
        TestSupport::SetFlatMask(*p, 1, c.mask);
        const std::vector<unsigned short> out =
            ColourOperatorRuns::RunDriver(MP_calcPixelDaytime, picture.pixels, kW, kH, p.get());
        for (int px = 0; px < kW * kH; ++px) {
            double e[3];
            daytime(&picture.pixels[3 * px], c.slider, c.mask, gamma, e);
            // The light's 14-bit factors are good to 1 / 16384, which the night's exponent 3.98 quadruples.
            for (int ch = 0; ch < 3; ++ch)
                ASSERT_NEAR(out[3 * px + ch], e[ch], 4.0 + 6e-4 * e[ch]) << px << "/" << ch;
        }
    }
}

// The top of the slider (hour 23.9976) reads the tables at 23 and 24, which equal midnight's; noon
// has daylight about 1 and about 6484 K, midnight the exponent 3.98 and 4875 K.
TEST(Daytime, NoonMidnightAndTheTopOfTheSlider)
{
    MP_UI_SetIdealThreadCount(4);
    EXPECT_NEAR(hourOf(0.5).d, 1.0, 0.001);
    EXPECT_NEAR(hourOf(0.5).kelvin, 6484, 1);
    EXPECT_NEAR(hourOf(0.0).kelvin, 4875, 0.01);
    const TestImages::Image16 picture = TestImages::Noise(kW, kH, 6);
    const auto run = [&](float slider, float mask) {
        auto p = ColourOperatorRuns::RecordFor(MP_calcPixelDaytime);
        p->p[0][0] = slider;
        TestSupport::SetFlatMask(*p, 1, mask);
        return ColourOperatorRuns::RunDriver(MP_calcPixelDaytime, picture.pixels, kW, kH, p.get());
    };
    const std::vector<unsigned short> gammaOnly = run(0.5f, 0.0f), noon = run(0.5f, 1.0f), midnight = run(0.0f, 1.0f);
    EXPECT_EQ(run(1.0f, 1.0f), midnight);
    // Noon changes little beyond the gamma; midnight (exponent 3.98) darkens a lot.
    EXPECT_LT(TestSupport::LargestDifference(noon, gammaOnly), 2500);
    double noonSum = 0, midnightSum = 0, gammaSum = 0;
    for (std::size_t i = 0; i < noon.size(); ++i) {
        noonSum += noon[i];
        midnightSum += midnight[i];
        gammaSum += gammaOnly[i];
    }
    EXPECT_NEAR(noonSum / gammaSum, 1.0, 0.02);
    EXPECT_LT(midnightSum, 0.5 * gammaSum);
}

// Under a full mask a white pixel keeps full scale in the channels the light does not lower (the mix
// divides by 32767); under a mask of 0 only the gamma acts.
TEST(Daytime, FullScaleAndMaskOff)
{
    MP_UI_SetIdealThreadCount(4);
    const TestImages::Image16 halves = TestImages::Generated(kW, kH, [](int x, int) {
        const unsigned short v = x < kW / 2 ? 65535 : 0;
        return TestImages::Pixel{v, v, v};
    });
    auto p = ColourOperatorRuns::RecordFor(MP_calcPixelDaytime);
    p->p[0][0] = 0.5f;
    TestSupport::SetFlatMask(*p, 1, 1.0f);
    const std::vector<unsigned short> noon = ColourOperatorRuns::RunDriver(MP_calcPixelDaytime, halves.pixels, kW, kH,
                                                                           p.get());
    EXPECT_EQ(*std::max_element(noon.begin(), noon.begin() + 3), 65535);
    EXPECT_EQ(noon[3 * (kW - 1)], 0);

    const TestImages::Image16 noise = TestImages::Noise(kW, kH, 9);
    const double gamma = (MP_UI_GetAverageLuminance(noise.data(), kW, kH) - 0.5) * 1.7 + 1;
    TestSupport::SetFlatMask(*p, 1, 0.0f);
    const std::vector<unsigned short> off = ColourOperatorRuns::RunDriver(MP_calcPixelDaytime, noise.pixels, kW, kH,
                                                                          p.get());
    for (std::size_t i = 0; i < off.size(); ++i)
        ASSERT_NEAR(off[i], std::floor(std::pow(noise.pixels[i] / 65535.0, gamma) * 65535.0), 1.0) << i;
}

// With the mask at 0 only the gamma of the picture's average luminance acts: a flat grey whose average
// is 0.5 (gamma 1) comes back at most two levels lower, at any size, also where a side is not a
// multiple of 4.
TEST(Daytime, FlatMidGreyKeepsItsLevelsAtAnySize)
{
    MP_UI_SetIdealThreadCount(4);
    float r = 0, g = 0, b = 0;
    MP_UI_GetLuminanzConvRGB(&r, &g, &b);
    MP_UI_SetLuminanzConvRGB(0.25f, 0.5f, 0.25f);  // exact 8-bit weights: the average of 32768 is 0.5
    for (const auto& [w, h] : {std::pair{24, 12}, std::pair{40, 30}, std::pair{41, 30}, std::pair{7, 5}}) {
        SCOPED_TRACE(std::to_string(w) + " x " + std::to_string(h));
        const TestImages::Image16 grey = TestImages::Filled(w, h, {32768, 32768, 32768});
        ASSERT_FLOAT_EQ(MP_UI_GetAverageLuminance(grey.data(), w, h), 0.5f);
        auto p = ColourOperatorRuns::RecordFor(MP_calcPixelDaytime);
        p->p[0][0] = 0.3f;
        TestSupport::SetFlatMask(*p, 1, 0.0f);
        const std::vector<unsigned short> out = ColourOperatorRuns::RunDriver(MP_calcPixelDaytime, grey.pixels, w, h,
                                                                              p.get());
        for (const unsigned short v : out) {
            ASSERT_LE(v, 32768);
            ASSERT_GE(v, 32766);
        }
    }
    MP_UI_SetLuminanzConvRGB(r, g, b);
}

// July: every palette slider 0.5 except "Orange" 0.57, "Gelb" 0.62 and "Grün" 0.58, the temperature
// 0.5 and "Lichter anpassen" 0.5; each link at a normal layer, full opacity and no geometry, whatever
// the caller's rows hold.
TEST(Yeartime, JulyRecordsOfTheChain)
{
    auto caller = ColourOperatorRuns::RecordFor(MP_calcPixelYeartime);
    caller->p[0][0] = 0.5f;
    caller->p[1][0] = 3.0f;   // a layer mode of the caller's own
    caller->p[2][0] = 1.0f;   // and a geometry set
    caller->p[2][3] = 0.25f;
    MP_Params link{};
    const auto emptyRow = [&](int row) {
        return std::all_of(link.p[row], link.p[row] + MP_MAX_PARAMETERSETS, [](float v) { return v == 0.0f; });
    };

    MP_yeartimeLinkRecord(*caller, 0, &link);
    const float palette[8] = {0.5f, 0.57f, 0.62f, 0.58f, 0.5f, 0.5f, 0.5f, 0.5f};
    for (int r = 0; r < 8; ++r) EXPECT_NEAR(link.p[r][0], palette[r], 1e-4) << r;
    EXPECT_EQ(link.p[8][0], 0.0f);
    EXPECT_EQ(link.p[8][1], 100.0f);
    EXPECT_TRUE(emptyRow(9));
    EXPECT_EQ(link.lumr, caller->lumr);

    MP_yeartimeLinkRecord(*caller, 1, &link);
    EXPECT_NEAR(link.p[0][0], 0.5f, 1e-4);
    for (int k = 0; k < 6; ++k) {
        EXPECT_FLOAT_EQ(link.p[1][2 * k], 0.2f * static_cast<float>(k));
        EXPECT_EQ(link.p[1][2 * k + 1], 1.0f);
    }
    EXPECT_EQ(link.p[2][0], 0.0f);
    EXPECT_EQ(link.p[2][1], 100.0f);
    EXPECT_TRUE(emptyRow(3));

    MP_yeartimeLinkRecord(*caller, 2, &link);
    EXPECT_EQ(link.p[0][0], 1.0f);
    EXPECT_EQ(link.p[1][0], 0.0f);
    EXPECT_NEAR(link.p[2][0], 0.5f, 1e-4);
    EXPECT_EQ(link.p[3][0], 0.5f);
    EXPECT_EQ(link.p[4][0], 0.0f);
    EXPECT_EQ(link.p[4][1], 100.0f);
    EXPECT_TRUE(emptyRow(5));

    caller->p[0][0] = 0.0f;  // January, the first knot
    MP_yeartimeLinkRecord(*caller, 1, &link);
    EXPECT_NEAR(link.p[0][0], 0.28f, 1e-6);
}

// The chain run by hand with the link records: palette from the source, then temperature and
// light/shadow in place.
std::vector<unsigned short> chainByHand(const std::vector<unsigned short>& source, const MP_Params& caller)
{
    std::vector<unsigned short> in = source, chain(source.size());
    MP_Params link{};
    MP_yeartimeLinkRecord(caller, 0, &link);
    EXPECT_EQ(MP_calcPixelColorPalette(kW, kH, in.data(), chain.data(), 6, 6, &link), MP_SUCCESS);
    MP_yeartimeLinkRecord(caller, 1, &link);
    EXPECT_EQ(MP_calcPixelColorTemperature(kW, kH, chain.data(), chain.data(), 6, 6, &link), MP_SUCCESS);
    MP_yeartimeLinkRecord(caller, 2, &link);
    EXPECT_EQ(MP_calcPixelLightShadow(kW, kH, chain.data(), chain.data(), 6, 6, &link), MP_SUCCESS);
    return chain;
}

// A normal layer at 100 % without shape area copies the chain's picture, in place as well; a layer
// opacity blends it over the source once.
TEST(Yeartime, CompositesTheChainOnce)
{
    MP_UI_SetIdealThreadCount(4);
    const TestImages::Image16 picture = TestImages::Noise(kW, kH, 12);
    for (float day : {0.1f, 0.5f, 0.8f}) {
        SCOPED_TRACE(day);
        auto p = ColourOperatorRuns::RecordFor(MP_calcPixelYeartime);
        p->p[0][0] = day;
        const std::vector<unsigned short> chain = chainByHand(picture.pixels, *p);
        EXPECT_GT(TestSupport::LargestDifference(chain, picture.pixels), 1000);  // the look does something
        MP_Params separate = *p, inPlace = *p;
        std::vector<unsigned short> source = picture.pixels, out(source.size(), 7);
        ASSERT_EQ(MP_calcPixelYeartime(kW, kH, source.data(), out.data(), 6, 6, &separate), MP_SUCCESS);
        EXPECT_EQ(out, chain);
        EXPECT_EQ(source, picture.pixels);
        ASSERT_EQ(MP_calcPixelYeartime(kW, kH, source.data(), source.data(), 6, 6, &inPlace), MP_SUCCESS);
        EXPECT_EQ(source, chain);

        p->p[1][1] = 40.0f;
        const std::vector<unsigned short> blended =
            ColourOperatorRuns::RunDriver(MP_calcPixelYeartime, picture.pixels, kW, kH, p.get());
        for (std::size_t i = 0; i < blended.size(); ++i)
            ASSERT_NEAR(blended[i], 0.6 * picture.pixels[i] + 0.4 * chain[i], 1.5) << i;
    }
}

// A link that fails (memory, cancel) ends the call with its status; the destination stays as it was.
TEST(TimeLooks, FailuresLeaveTheDestination)
{
    MP_UI_SetIdealThreadCount(4);
    const TestImages::Image16 picture = TestImages::Noise(kW, kH, 13);
    for (MP_KernelDriver driver : {MP_calcPixelYeartime, MP_calcPixelDaytime}) {
        auto p = ColourOperatorRuns::RecordFor(driver);
        p->p[0][0] = 0.3f;
        TestSupport::SetFlatMask(*p, 1, 1.0f);  // Daytime's mask; Yeartime's layer row keeps mode 0
        p->p[1][1] = driver == MP_calcPixelYeartime ? 100.0f : p->p[1][1];
        TestSupport::ExpectEveryFailedAllocationLeavesTheDestination(driver, picture, *p, 2);
        std::vector<unsigned short> source = picture.pixels, out(source.size(), 9);
        const std::vector<unsigned short> before = out;
        {
            CancelRequest cancel;
            MP_Params q = *p;
            EXPECT_EQ(driver(kW, kH, source.data(), out.data(), 6, 6, &q), MP_CANCELLED);
        }
        EXPECT_EQ(out, before);
    }
}

}  // namespace
