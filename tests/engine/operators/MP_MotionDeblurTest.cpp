// The motion-blur reduction: the segment a line gives (length, step, sample count, span), the
// driver against a per-pixel reference written from its formulas with and without panorama wrap,
// the cases that keep the picture, and the mean divided by the number of samples taken.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "KernelRecords.h"
#include "MP_Engine.h"
#include "MP_MotionDeblur.h"
#include "MP_Params.h"
#include "MP_Settings.h"
#include "MP_Status.h"
#include "OperatorRuns.h"
#include "TestImages.h"

namespace {

using TestImages::Image16;

class MotionDeblur : public testing::Test {
protected:
    static void SetUpTestSuite() { MP_UI_Init("", 3); }
    void TearDown() override { MP_UI_SetPanoramaMode(0); }
};

std::unique_ptr<MP_Params> controls(float strength, float x1, float y1, float x2, float y2, float preview = 1.0f)
{
    auto p = KernelRecords::EngineRecord();
    p->previewscalingfactor = preview;
    p->p[0][0] = strength;
    p->p[1][0] = x1, p->p[1][1] = y1, p->p[1][2] = x2, p->p[1][3] = y2;
    TestSupport::SetFlatMask(*p, 2, 1.0f);
    p->p[3][1] = 100.0f;
    return p;
}

// The result written from the formulas: K samples by truncation, clamped rows, columns clamped or
// wrapped once; mean / K; push |m - c|^0.65 from the quantised difference; mask 1.
Image16 reference(const Image16& src, const MP_Params& p, bool panorama)
{
    const int W = src.width, H = src.height;
    const float dx = (p.p[1][2] - p.p[1][0]) * W, dy = (p.p[1][3] - p.p[1][1]) * H;
    const MP_MotionSegment g = MP_motionSegment(dx, dy, p.previewscalingfactor);
    const double d = p.p[0][0];
    Image16 out = src;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            double sum[3] = {0, 0, 0};
            float px = x + g.startX, py = y + g.startY;
            for (int k = 0; k < g.samples; ++k, px += g.advanceX, py += g.advanceY) {
                int sx = static_cast<int>(px), sy = std::clamp(static_cast<int>(py), 0, H - 1);
                if (panorama) sx = sx < 0 ? sx + W : (sx >= W ? sx - W : sx);
                sx = std::clamp(sx, 0, W - 1);
                for (int c = 0; c < 3; ++c) sum[c] += src.at(sx, sy, c);
            }
            for (int c = 0; c < 3; ++c) {
                const double v = src.at(x, y, c) / 65535.0, m = sum[c] / g.samples / 65535.0;
                const double push = std::pow(std::min(65535.0, std::floor(std::abs(m - v) * 65535.0)) / 65535.0, 0.65);
                const double pushed = v <= m ? v - push : v + push;
                out.at(x, y, c) = static_cast<unsigned short>(std::clamp(pushed * d + v * (1 - d), 0.0, 1.0) * 65535.0);
            }
        }
    return out;
}

}  // namespace

TEST_F(MotionDeblur, SegmentOfALine)
{
    struct Case {
        const char* name;
        float dx, dy, preview;
        int length, step, samples;
    } cases[] = {
        {"default line on 1000 x 800", 200.0f, -80.0f, 1.0f, 53, 1, 53},
        {"equal end points", 0.0f, 0.0f, 1.0f, 0, 1, 1},
        {"preview 0.1: at most 50 samples", 4000.0f, 0.0f, 0.1f, 1000, 1, 50},
        {"quarter length 1255: step 1", 5020.0f, 0.0f, 1.0f, 1255, 1, 500},
        {"quarter length 1256: step 2", 5024.0f, 0.0f, 1.0f, 1256, 2, 250},
        {"step 2 that does not divide the limit 251", 6000.0f, 0.0f, 0.503f, 1500, 2, 126},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const MP_MotionSegment g = MP_motionSegment(c.dx, c.dy, c.preview);
        EXPECT_EQ(g.length, c.length);
        EXPECT_EQ(g.step, c.step);
        EXPECT_EQ(g.samples, c.samples);
    }
    // The default line's 53 samples run from (x - 25, y + 10) to about (x + 25, y - 10).
    const MP_MotionSegment g = MP_motionSegment(200.0f, -80.0f, 1.0f);
    EXPECT_FLOAT_EQ(g.startX, -25.0f);
    EXPECT_FLOAT_EQ(g.startY, 10.0f);
    EXPECT_NEAR(g.startX + 52 * g.advanceX, 25.0f, 1.0f);
    EXPECT_NEAR(g.startY + 52 * g.advanceY, -10.0f, 1.0f);
}

// Diagonal and horizontal lines over noise, with and without panorama wrap.
TEST_F(MotionDeblur, PushesAwayFromTheSegmentMean)
{
    const Image16 src = TestImages::Noise(33, 21, 4);
    struct Case {
        const char* name;
        float x1, y1, x2, y2, strength;
        bool panorama;
    } cases[] = {
        {"diagonal", 0.2f, 0.7f, 0.8f, 0.2f, 0.5f, false},
        {"horizontal across the edges, panorama", 0.1f, 0.5f, 1.9f, 0.5f, 0.8f, true},
        {"vertical beyond top and bottom, panorama (rows never wrap)", 0.5f, -0.5f, 0.5f, 1.5f, 1.0f, true},
        {"horizontal across the edges, clamped", 0.1f, 0.5f, 1.9f, 0.5f, 0.8f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MP_UI_SetPanoramaMode(c.panorama ? 1 : 0);
        const auto p = controls(c.strength, c.x1, c.y1, c.x2, c.y2);
        const Image16 out = TestSupport::RunInPlace(MP_calcPixelDirSharpen, src, *p);
        // The power's steepness near 0 turns a one-step difference of the mean into a few values.
        TestSupport::ExpectCloseToReference(out, reference(src, *p, c.panorama), 16, 0.1);
    }
}

// Equal end points (the one sample is the pixel), strength 0, and a uniform picture under a segment
// whose step does not divide the sample limit: each keeps the picture (up to the unit-range round
// trip). A mean divided by w / s instead of the K samples taken would push the uniform picture.
TEST_F(MotionDeblur, CasesThatKeepThePicture)
{
    const Image16 noise = TestImages::Noise(30, 20, 2);
    const Image16 grey = TestImages::Filled(60, 40, {50000, 30000, 65535});
    EXPECT_EQ(TestSupport::RunOutOfPlace(MP_calcPixelDirSharpen, noise, *controls(1.0f, 0.3f, 0.3f, 0.3f, 0.3f)).pixels,
              TestSupport::Requantised(noise).pixels);
    EXPECT_EQ(TestSupport::RunOutOfPlace(MP_calcPixelDirSharpen, noise, *controls(0.0f, 0.1f, 0.9f, 0.9f, 0.1f)).pixels,
              TestSupport::Requantised(noise).pixels);
    EXPECT_EQ(MP_motionSegment(6000.0f, 0.0f, 0.503f).samples, 126);  // w 251, s 2
    EXPECT_EQ(
        TestSupport::RunOutOfPlace(MP_calcPixelDirSharpen, grey, *controls(1.0f, 0.0f, 0.5f, 100.0f, 0.5f, 0.503f))
            .pixels,
        TestSupport::Requantised(grey).pixels);
}
