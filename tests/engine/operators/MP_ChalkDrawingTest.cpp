#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "FailingAllocations.h"
#include "KernelRecords.h"
#include "MP_ChalkDrawing.h"
#include "MP_Engine.h"
#include "MP_Params.h"
#include "MP_Settings.h"
#include "MP_Status.h"
#include "MP_Textures.h"
#include "OperatorRuns.h"
#include "TestImages.h"
#include "TextureSlots.h"

namespace {

using TestImages::Image16;
using TestImages::Pixel;

// Type t (0..3) as the slider sets it.
float typeValue(int t) { return static_cast<float>(t) / 3.0f; }

// Defaults of the definition entry, layer normal at 100 %; a black board unless told.
std::unique_ptr<MP_Params> controls(float details = 0.75f, float fineness = 0.5f, float bleach = 1.0f,
                                    float blend = 0.0f)
{
    auto p = KernelRecords::CpuRecord();
    p->p[0][0] = typeValue(0);
    p->p[1][0] = details;
    p->p[2][0] = fineness;
    p->p[3][0] = bleach;
    p->p[4][0] = blend;
    p->p[6][1] = 100.0f;
    return p;
}

// Every paper slot holds an even white paper (green 255), so the grain changes the chalk by a
// constant factor that the stretch takes out again.
class ChalkDrawing : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (int slot = 510; slot <= 513; ++slot)
            slots.Fill(slot, 16, 16, 3, [](int, int, unsigned rgb[3]) { rgb[0] = rgb[1] = rgb[2] = 255; });
    }
    TextureSlots::ScopedTextureSlots slots;
};

Image16 blackWithDot(int w, int h, int x, int y)
{
    Image16 picture = TestImages::Filled(w, h, {0, 0, 0});
    for (int c = 0; c < 3; ++c) picture.at(x, y, c) = 65535;
    return picture;
}

}  // namespace

// A flat picture has no details, so nothing is stamped and the board shows: the plain board colour at
// "Blenden" 0, the picture itself at 1, their mix between.
TEST_F(ChalkDrawing, FlatPictureShowsTheBoard)
{
    const Pixel flat{30000, 20000, 10000};
    const float board[3] = {0.05f, 0.25f, 0.2f};
    for (float blend : {0.0f, 0.4f, 1.0f}) {
        SCOPED_TRACE(blend);
        auto p = controls(0.75f, 0.5f, 1.0f, blend);
        p->p[5][2] = board[0], p->p[5][3] = board[1], p->p[5][4] = board[2];
        const Image16 out = TestSupport::RunOutOfPlace(MP_calcPixelChalkPaint, TestImages::Filled(23, 17, flat), *p);
        for (int c = 0; c < 3; ++c) {
            const double want = flat[c] * blend + board[c] * 65535.0 * (1.0 - blend);
            for (int y = 0; y < out.height; ++y)
                for (int x = 0; x < out.width; ++x) ASSERT_NEAR(out.at(x, y, c), want, 1.0) << x << "," << y;
        }
    }
}

// The detail curve the run leaves in the shared table: max(0, (i / 65535)^e - 0.2) / 0.8 * 65535 with
// e = 0.9 at "Details" 0 and 0.25 at 100 %.
TEST_F(ChalkDrawing, DetailsSetTheCurveExponent)
{
    for (const auto& [details, e] : {std::pair{0.0f, 0.9}, std::pair{1.0f, 0.25}}) {
        SCOPED_TRACE(details);
        TestSupport::RunInPlace(MP_calcPixelChalkPaint, TestImages::Noise(12, 9, 3), *controls(details));
        for (int i : {0, 100, 557, 2000, 8191, 30000, 65535}) {
            const double v = std::pow(i / 65535.0, e) - 0.2;
            EXPECT_NEAR(MP_temp_table[i], v < 0.0 ? 0.0 : v / 0.8 * 65535.0, 0.5) << i;
        }
    }
}

// One white dot on black with "Details" 0 (its neighbours' differences stay below the curve's
// threshold) stamps one dome of full height: radius c = ((1 - F) 0.5 + 0.5) E with E = max(7, 2 % of
// the longer side); the dot shows the (white) colour map at full strength.
TEST_F(ChalkDrawing, OneDotStampsOneDomeOfTheDabScale)
{
    struct Case {
        const char* name;
        int width, height;
        float fineness;
        int radius;
    };
    const Case cases[] = {
        {"small picture: E = 7", 40, 30, 0.0f, 7},
        {"small picture, finest: 3.5", 40, 30, 1.0f, 3},
        {"600 wide: E = 12", 600, 24, 0.0f, 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int cx = c.width / 2, cy = c.height / 2;
        const Image16 out =
            TestSupport::RunOutOfPlace(MP_calcPixelChalkPaint, blackWithDot(c.width, c.height, cx, cy), *controls(0.0f, c.fineness));
        for (int ch = 0; ch < 3; ++ch) EXPECT_GE(out.at(cx, cy, ch), 65534);  // the strongest stroke
        for (int d = 1; d < c.radius; ++d) {
            EXPECT_GT(out.at(cx + d, cy, 0), 0) << d;
            EXPECT_LT(out.at(cx + d, cy, 0), out.at(cx + d - 1, cy, 0)) << d;
            const double dome = 65535.0 * (1.0 - static_cast<double>(d * d) / (c.radius * c.radius));
            EXPECT_NEAR(out.at(cx, cy - d, 1), dome, 0.01 * 65535.0) << d;
        }
        EXPECT_EQ(out.at(cx + c.radius, cy, 0), 0);
        EXPECT_EQ(out.at(cx, cy - c.radius, 2), 0);  // above: the 24 rows end right below the dome
    }
}

// "Bleichen" 100 % draws white chalk: every pixel grey on a black board, whatever the picture's hue;
// at 0 the chalk keeps the picture's hue at full brightness.
TEST_F(ChalkDrawing, BleachingTurnsTheChalkWhite)
{
    const Image16 noise = TestImages::Noise(48, 36, 11);
    const Image16 orange = TestImages::Generated(48, 36, [&](int x, int y) {
        const unsigned v = noise.at(x, y, 0);
        return Pixel{static_cast<unsigned short>(v), static_cast<unsigned short>(v / 2), static_cast<unsigned short>(v / 4)};
    });
    const Image16 white = TestSupport::RunOutOfPlace(MP_calcPixelChalkPaint, orange, *controls(1.0f, 0.5f, 1.0f));
    for (int y = 0; y < white.height; ++y)
        for (int x = 0; x < white.width; ++x) {
            ASSERT_EQ(white.at(x, y, 0), white.at(x, y, 1));
            ASSERT_EQ(white.at(x, y, 0), white.at(x, y, 2));
        }
    const Image16 hued = TestSupport::RunOutOfPlace(MP_calcPixelChalkPaint, orange, *controls(1.0f, 0.5f, 0.0f));
    int strongest = 0;
    for (int i = 1; i < hued.width * hued.height; ++i)
        if (hued.pixels[3 * i] > hued.pixels[3 * strongest]) strongest = i;
    EXPECT_GE(hued.pixels[3 * strongest], 65534);
    EXPECT_NEAR(hued.pixels[3 * strongest + 1], 32768, 300);
    EXPECT_NEAR(hued.pixels[3 * strongest + 2], 16384, 300);
}

// Types 1 and 2 lay the paper 0.4 times as often across the picture as types 0 and 3: type 1 at
// "Feinheit" 1 (scale 0.4 * 22) draws what type 0 draws at the scale 8.8 (Feinheit 0.34). Stripes
// one pixel wide give the same chalk everywhere but in the first and last columns (where the edge
// repeats, less chalk, and the dab sizes of the two settings show), so the drawing is the paper.
TEST_F(ChalkDrawing, TypesOneAndTwoScaleThePaper)
{
    for (int slot = 510; slot <= 513; ++slot)
        slots.Fill(slot, 16, 16, 3, [](int x, int y, unsigned rgb[3]) {
            rgb[0] = rgb[2] = 0;
            rgb[1] = x < 8 ? 255u : static_cast<unsigned>(255 - 25 * (x - 8) - 3 * y);
        });
    const Image16 stripes = TestImages::Generated(64, 40, [](int x, int) {
        const unsigned short v = x % 2 ? 65535 : 0;
        return Pixel{v, v, v};
    });
    auto run = [&](int type, float fineness) {
        auto p = controls(1.0f, fineness);
        p->p[0][0] = typeValue(type);
        return TestSupport::RunOutOfPlace(MP_calcPixelChalkPaint, stripes, *p);
    };
    const Image16 type0 = run(0, 0.34f), type1 = run(1, 1.0f);
    int largest = 0;
    for (int y = 0; y < stripes.height; ++y)
        for (int x = 1; x < stripes.width - 1; ++x)
            for (int c = 0; c < 3; ++c) largest = std::max(largest, std::abs(type0.at(x, y, c) - type1.at(x, y, c)));
    EXPECT_LE(largest, 2);
    EXPECT_EQ(run(2, 1.0f).pixels, type1.pixels);
    EXPECT_EQ(run(3, 0.34f).pixels, type0.pixels);
    EXPECT_GT(TestSupport::LargestDifference(run(0, 1.0f).pixels, type1.pixels), 5000);
}

// The paper slot must hold an 8-bit texture; an empty slot, or one of another kind, fails before
// anything is written. A "Typ" beyond the slider's range still picks a paper of the family.
TEST_F(ChalkDrawing, PaperSlotIsCheckedAndKeptInItsRange)
{
    struct Case {
        const char* name;
        float type;
        int status;
    };
    slots.FillGenerated(512, 512, 8, 8, 6, 1);  // a 16-bit texture where paper is expected
    MP_UI_FreeTextureData(511);
    const Case cases[] = {
        {"empty slot", typeValue(1), MP_OUTOFMEMORY},
        {"16-bit slot", typeValue(2), MP_OUTOFMEMORY},
        {"far above the range: the last paper", 7.0f, MP_SUCCESS},
        {"below the range: the first paper", -3.0f, MP_SUCCESS},
    };
    const Image16 source = TestImages::Noise(20, 14, 2);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Image16 src = source, dst = TestImages::Filled(20, 14, {1, 2, 3});
        const Image16 before = dst;
        auto p = controls();
        p->p[0][0] = c.type;
        EXPECT_EQ(MP_calcPixelChalkPaint(20, 14, src.data(), dst.data(), 6, 6, p.get()), c.status);
        if (c.status != MP_SUCCESS) {
            EXPECT_EQ(dst.pixels, before.pixels);
        }
        EXPECT_EQ(src.pixels, source.pixels);
    }
}

// The dabs of neighbouring bands meet in the chalk map by maximum: the same picture at any thread
// count.
TEST_F(ChalkDrawing, SameDrawingAtAnyThreadCount)
{
    const Image16 source = TestImages::Noise(70, 90, 8);
    auto p = controls(0.9f, 0.0f, 0.3f, 0.2f);
    std::vector<Image16> runs;
    for (int threads : {1, 2, 5}) {
        MP_UI_SetIdealThreadCount(threads);
        runs.push_back(TestSupport::RunInPlace(MP_calcPixelChalkPaint, source, *p));
    }
    EXPECT_NE(runs[0].pixels, source.pixels);
    EXPECT_EQ(runs[1].pixels, runs[0].pixels);
    EXPECT_EQ(runs[2].pixels, runs[0].pixels);
}

// A smoothing step short of memory fails the whole run, and nothing is written.
TEST_F(ChalkDrawing, SmoothingShortOfMemoryFailsTheRun)
{
    Image16 src = TestImages::Noise(30, 20, 4), dst = TestImages::Filled(30, 20, {7, 8, 9});
    const Image16 before = dst;
    auto p = controls();
    int status = MP_SUCCESS;
    {
        const ScopedFailingAllocations fail(100 * 1024);  // the smoothing's tables, not the driver's planes
        status = MP_calcPixelChalkPaint(30, 20, src.data(), dst.data(), 6, 6, p.get());
    }
    EXPECT_EQ(status, MP_OUTOFMEMORY);
    EXPECT_EQ(dst.pixels, before.pixels);
}
