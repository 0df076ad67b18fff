#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <regex>
#include <string>
#include <vector>

#include "FailingAllocations.h"
#include "MP_Engine.h"
#include "MP_SPEffects.h"
#include "MP_Settings.h"
#include "MP_Status.h"
#include "MP_Textures.h"
#include "SelectivePaintScene.h"
#include "TestSupport.h"

namespace {

using TestSupport::SelectivePaintScene;
constexpr unsigned short kUntouched = 4321;

class SPEffects : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        MP_UI_Init("", 4);
        MP_UI_SetShowExecuteKernelOutput(0);  // the suite's guard restores it
    }
};

// Mask values of the 4 x 4 masks: distinct per mask pixel, one pixel unpainted.
std::vector<unsigned short> graded()
{
    std::vector<unsigned short> m(16);
    for (int j = 0; j < 16; ++j) m[j] = static_cast<unsigned short>(j == 5 ? 0 : 5000 + 4000 * j);
    return m;
}

// Per-pixel references of three effects (weights h = (m k) >> 16).
int hOf(int m, float intensity)
{
    return static_cast<int>((static_cast<unsigned>(m) * static_cast<unsigned>(16384 * intensity)) >> 16);
}
void originalBlend(int c[3], const unsigned short* o, int h)
{
    if (h > 0)
        for (int ch = 0; ch < 3; ++ch) c[ch] = ((16384 - h) * c[ch] + h * o[ch]) >> 14;
}
void colourPlus(int c[3], int h)
{
    const int mean = (c[0] + c[1] + c[2]) / 3;
    for (int ch = 0; ch < 3; ++ch) c[ch] = std::clamp(c[ch] + 2 * ((h * (c[ch] - mean)) >> 14), 0, 65535);
}
void contrastPlus(int c[3], int h)
{
    for (int ch = 0; ch < 3; ++ch) c[ch] = std::clamp((((c[ch] - 32767) * (16384 + h)) >> 14) + 32767, 0, 65535);
}

// 8 x 8 pictures with 4 x 4 masks: the update square, the look-up maps, the skipped masks and the
// order of the effects, checked pixel by pixel against the references (contrast +, and where
// named original blend and colour + as well).
TEST_F(SPEffects, AppliesTheMasksInsideTheUpdateSquare)
{
    enum Masks { kNone, kContrast, kContrastOff, kTexturesWithoutSlot, kOrdered };
    struct Case {
        const char* name;
        int brushX, brushY;
        float brushSize;
        Masks masks;
        int x0, y0, x1, y1;  // expected square
    } cases[] = {
        {"every mask off: the square is copied", -1, -1, 0, kNone, 0, 0, 8, 8},
        {"brush x -1: the whole picture", -1, 2, 0.5f, kContrast, 0, 0, 8, 8},
        {"brush size 0: nothing", 1, 1, 0, kContrast, 0, 0, 0, 0},
        {"corner brush: clamped", 0, 0, 1.0f / 512, kContrast, 0, 0, 2, 2},
        {"brush inside", 2, 1, 1.0f / 512, kContrast, 2, 0, 6, 4},
        {"large brush: the whole picture", 2, 2, 1.0f, kContrast, 0, 0, 8, 8},
        {"intensity 0 skips the mask", -1, -1, 0, kContrastOff, 0, 0, 8, 8},
        {"texture slots -1 and 1024 skip the masks", -1, -1, 0, kTexturesWithoutSlot, 0, 0, 8, 8},
        {"original blend, colour +, contrast + in this order", -1, -1, 0, kOrdered, 0, 0, 8, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SelectivePaintScene s(8, 8, 4, 4);
        std::fill(s.result.pixels.begin(), s.result.pixels.end(), kUntouched);
        s.rec.SetBrush(c.brushX, c.brushY, c.brushSize);
        const bool contrast = c.masks == kContrast || c.masks == kOrdered;
        if (contrast) s.setStandard(10, graded(), 0.8f);
        if (c.masks == kContrastOff) s.setStandard(10, graded(), 0.0f);
        if (c.masks == kOrdered) {
            s.setStandard(0, graded(), 0.6f);
            s.setStandard(3, graded(), 1.0f);
        }
        if (c.masks == kTexturesWithoutSlot) {
            s.setTexture(0, s.fullMask(), -1);
            s.setTexture(1, s.fullMask(), 1024);
        }
        ASSERT_EQ(MP_UI_CalcSPEffects(&s.rec), MP_SUCCESS);
        bool orderShows = false;
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x) {
                const bool inside = x >= c.x0 && x < c.x1 && y >= c.y0 && y < c.y1;
                // Each mask pixel covers a 2 x 2 block: column 7 reads mask column 3.
                const int m = graded()[(y / 2) * 4 + x / 2];
                int e[3], other[3];
                for (int ch = 0; ch < 3; ++ch) e[ch] = other[ch] = s.source.at(x, y, ch);
                if (c.masks == kOrdered) {
                    originalBlend(e, &s.original.pixels[s.original.index(x, y)], hOf(m, 0.6f));
                    colourPlus(e, hOf(m, 1.0f));
                    contrastPlus(other, hOf(m, 0.8f));
                    originalBlend(other, &s.original.pixels[s.original.index(x, y)], hOf(m, 0.6f));
                    colourPlus(other, hOf(m, 1.0f));
                }
                if (contrast) {
                    contrastPlus(e, hOf(m, 0.8f));
                }
                for (int ch = 0; ch < 3; ++ch) {
                    orderShows |= e[ch] != other[ch];
                    ASSERT_EQ(s.result.at(x, y, ch), inside ? e[ch] : kUntouched) << x << "," << y << "/" << ch;
                }
            }
        if (c.masks == kOrdered) {
            EXPECT_TRUE(orderShows);
        }
    }
}

// All twelve standard masks in one call give what twelve calls with one mask each give in the
// order 7, 0, 1, 2, 8, 9, 5, 3, 4, 10, 11, 6, and not the reverse order. Each call prepares its
// maps from the picture as it stands, so details + and - in one call each make their map anew.
TEST_F(SPEffects, RunsTheStandardMasksInTheirFixedOrder)
{
    const int order[12] = {7, 0, 1, 2, 8, 9, 5, 3, 4, 10, 11, 6};
    SelectivePaintScene all(32, 32, 16, 16);
    all.inPlace();
    const std::vector<unsigned short> mask = TestImages::NoiseValues(all.maskPixels(), 3);
    for (int i = 0; i < 12; ++i) all.setStandard(i, mask, 0.5f + 0.04f * static_cast<float>(i));
    ASSERT_EQ(MP_UI_CalcSPEffects(&all.rec), MP_SUCCESS);

    auto stepwise = [&](bool reverse) {
        SelectivePaintScene one(32, 32, 16, 16);
        one.inPlace();
        for (int n = 0; n < 12; ++n) {
            const int i = order[reverse ? 11 - n : n];
            SSePa_Data rec = one.rec;
            rec.apusMask[i] = all.standard[i].data();
            rec.aiActive[i] = 1;
            rec.afIntensity[i] = all.rec.afIntensity[i];
            EXPECT_EQ(MP_UI_CalcSPEffects(&rec), MP_SUCCESS);
        }
        return one.result.pixels;
    };
    EXPECT_EQ(all.result.pixels, stepwise(false));
    EXPECT_NE(all.result.pixels, stepwise(true));
}

// In place (the pipeline) nothing is copied and the blur blurs the picture as the composite mask
// left it; into another buffer it blurs the untouched source.
TEST_F(SPEffects, InPlaceTheBlurSeesTheCompositeResult)
{
    auto run = [](bool inPlace) {
        SelectivePaintScene s(40, 40, 20, 20);
        if (inPlace) s.inPlace();
        s.setComposite(0, s.fullMask(), TestImages::Filled(20, 20, {60000, 60000, 60000}));
        s.setStandard(7, s.fullMask());
        EXPECT_EQ(MP_UI_CalcSPEffects(&s.rec), MP_SUCCESS);
        return s.result;
    };
    const TestImages::Image16 inPlace = run(true), copied = run(false);
    // Through a full mask the layer replaces the picture; the in-place blur keeps it flat (each box
    // pass darkens a flat picture by a few steps in 65,536).
    EXPECT_NEAR(inPlace.at(20, 20, 0), 60000, 300);
    EXPECT_LT(copied.at(20, 20, 0), 50000);
}

// Bad records write nothing: a null record or picture (MP_ZEROPOINTER), a mask to run on a
// picture or mask without size (MP_NORESOLUTION), memory short for any of the call's buffers
// (MP_OUTOFMEMORY).
TEST_F(SPEffects, BadRecordsWriteNothing)
{
    EXPECT_EQ(MP_UI_CalcSPEffects(nullptr), MP_ZEROPOINTER);
    struct Case {
        const char* name;
        int spoil;  // 0 original, 1 source, 2 result null, 3 mask width 0, 4 picture height 0, 5+ allocation n
        int status;
    } cases[] = {
        {"no original", 0, MP_ZEROPOINTER},       {"no source", 1, MP_ZEROPOINTER},
        {"no result", 2, MP_ZEROPOINTER},         {"mask width 0", 3, MP_NORESOLUTION},
        {"picture height 0", 4, MP_NORESOLUTION}, {"column map", 5, MP_OUTOFMEMORY},
        {"row map", 6, MP_OUTOFMEMORY},           {"scratch", 7, MP_OUTOFMEMORY},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SelectivePaintScene s(16, 16, 8, 8);
        std::fill(s.result.pixels.begin(), s.result.pixels.end(), kUntouched);
        s.setStandard(7, s.fullMask());
        s.setStandard(10, s.fullMask());
        if (c.spoil == 0) s.rec.pusOriginal = nullptr;
        if (c.spoil == 1) s.rec.pusSource = nullptr;
        if (c.spoil == 2) s.rec.pusResult = nullptr;
        if (c.spoil == 3) s.rec.iMaskWidth = 0;
        if (c.spoil == 4) s.rec.iImageHeight = 0;
        if (c.spoil >= 5) g_failAllocationCountdown = c.spoil - 4;
        const int status = MP_UI_CalcSPEffects(&s.rec);
        g_failAllocationCountdown = 0;
        EXPECT_EQ(status, c.status);
        EXPECT_TRUE(std::all_of(s.result.pixels.begin(), s.result.pixels.end(),
                                [](unsigned short v) { return v == kUntouched; }));
    }
    // Without a mask to run an empty picture is no error.
    SelectivePaintScene idle(16, 16, 0, 0);
    idle.rec.iImageWidth = 0;
    EXPECT_EQ(MP_UI_CalcSPEffects(&idle.rec), MP_SUCCESS);
}

// A blur short of its work memory fails the call instead of letting the blur effect work on an
// unblurred map: every allocation of a blur run is refused in turn, and each run either reports
// MP_OUTOFMEMORY or gives the picture a run with memory gives. At least one refusal falls after
// the call's own three buffers, inside the blur.
TEST_F(SPEffects, FailingBlurFailsTheCall)
{
    // The status, whether the n-th allocation was reached, and the picture.
    auto run = [](long failAt, bool& reached, TestImages::Image16& out) {
        SelectivePaintScene s(24, 24, 12, 12);
        s.setStandard(7, s.fullMask());
        g_failAllocationCountdown = failAt;
        const int status = MP_UI_CalcSPEffects(&s.rec);
        reached = g_failAllocationCountdown == 0;
        g_failAllocationCountdown = 0;
        out = s.result;
        return status;
    };
    bool reached = false;
    TestImages::Image16 reference;
    ASSERT_EQ(run(0, reached, reference), MP_SUCCESS);
    int refusedInBlur = 0;
    for (long n = 1; n < 200; ++n) {
        SCOPED_TRACE(n);
        TestImages::Image16 out;
        const int status = run(n, reached, out);
        if (!reached) break;
        if (status == MP_SUCCESS) {
            EXPECT_EQ(out.pixels, reference.pixels);
            continue;
        }
        EXPECT_EQ(status, MP_OUTOFMEMORY);
        if (n > 3) ++refusedInBlur;
    }
    EXPECT_GT(refusedInBlur, 0);
}

// Parameters out of their ranges are clamped: an intensity of 7 acts as 1, a NaN intensity as 0,
// a composite zoom of 0 as 0.5 (1 / zoom^5 would divide by zero).
TEST_F(SPEffects, ClampsParametersToTheirRanges)
{
    auto run = [](float intensity, float zoom) {
        SelectivePaintScene s(16, 16, 8, 8);
        s.setStandard(10, s.fullMask(), intensity);
        s.setComposite(0, s.fullMask(), TestImages::Noise(8, 8, 5), 0.5f);
        s.rec.afCompositeZoom[0] = zoom;
        EXPECT_EQ(MP_UI_CalcSPEffects(&s.rec), MP_SUCCESS);
        return s.result.pixels;
    };
    EXPECT_EQ(run(7.0f, 0.0f), run(1.0f, 0.5f));
    EXPECT_EQ(run(std::nanf(""), 1.0f), run(0.0f, 1.0f));
    EXPECT_NE(run(1.0f, 1.0f), run(0.0f, 1.0f));
}

// A cancel request stops the call with MP_CANCELLED: the caller must not take the result.
TEST_F(SPEffects, CancelReportsAnUnfinishedResult)
{
    struct CancelGuard {
        ~CancelGuard() { MP_UI_SetIsCalculatingCancelRequest(0); }
    } guard;
    SelectivePaintScene s(16, 16, 8, 8);
    s.setStandard(10, s.fullMask());
    MP_UI_SetIsCalculatingCancelRequest(1);
    EXPECT_EQ(MP_UI_CalcSPEffects(&s.rec), MP_CANCELLED);
    MP_UI_SetIsCalculatingCancelRequest(0);
    EXPECT_EQ(MP_UI_CalcSPEffects(&s.rec), MP_SUCCESS);
}

// With kernel output on each step prints its time and name; the call ends with its full time.
TEST_F(SPEffects, PrintsStepLinesWithKernelOutputOn)
{
    SelectivePaintScene s(16, 16, 8, 8);
    s.setStandard(7, s.fullMask());
    s.setStandard(11, s.fullMask());
    s.setComposite(2, s.fullMask(), TestImages::Noise(8, 8, 5), 0.5f);
    MP_UI_SetShowExecuteKernelOutput(1);
    TestSupport::StdoutCapture capture;
    ASSERT_EQ(MP_UI_CalcSPEffects(&s.rec), MP_SUCCESS);
    const std::string out = capture.finish();
    MP_UI_SetShowExecuteKernelOutput(0);
    const std::string t = R"([ \d]{2}\d\.\d\d ms - )";
    EXPECT_TRUE(std::regex_match(
        out, std::regex(t + "Composite create table \r\n" + t +
                        R"(Compositemask: 2 - Active: 1 - Scale:1\.000000 - Scroll H:0\.000000 V:0\.000000 )"
                        "\r\n" +
                        t + "MP_CalcSPEffects_Blur \r\n" + t + "MP_CalcSPEffects_Contrast_Neg \r\n" + t +
                        "MP_UI_CalcSPEffects Full \r\n")))
        << out;
    // Off: silent.
    TestSupport::StdoutCapture quiet;
    ASSERT_EQ(MP_UI_CalcSPEffects(&s.rec), MP_SUCCESS);
    EXPECT_EQ(quiet.finish(), "");
}

}  // namespace
