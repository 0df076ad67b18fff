// "Bleistiftzeichnung" and "Buntstiftzeichnung" against a per-pixel reference written from their
// formulas in double, and the drawing's promises: paper on flat areas, symmetric differences, faint
// differences drawing strongly, the reduced task equal to the full one.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "KernelRecords.h"
#include "MP_Engine.h"
#include "MP_Params.h"
#include "MP_PencilDrawing.h"
#include "MP_Settings.h"
#include "MP_Status.h"
#include "TestImages.h"

namespace {

using TestImages::Image16;
using Driver = int (*)(int, int, unsigned short*, unsigned short*, int, int, MP_Params*);

class PencilDrawing : public testing::Test {
protected:
    static void SetUpTestSuite() { MP_UI_Init("", 4); }
    void TearDown() override { MP_UI_SetPanoramaMode(0); }
};

// Controls with a constant "Maskierung" curve at mask, the layer row at normal mode and 100 %, the
// outline filled for radius 12 (the window of the engine's quality 0.5 at preview scale 1).
std::unique_ptr<MP_Params> record(float width, float hardness, float mask)
{
    auto p = KernelRecords::EngineRecord(12);
    p->p[0][0] = width;
    p->p[1][0] = hardness;
    for (int k = 0; k < 6; ++k) {
        p->p[2][2 * k] = 0.2f * static_cast<float>(k);
        p->p[2][2 * k + 1] = mask;
    }
    p->p[3][1] = 100.0f;
    return p;
}

Image16 run(Driver driver, const Image16& pic, MP_Params* p)
{
    Image16 in = pic, out = pic;
    EXPECT_EQ(driver(pic.width, pic.height, in.data(), out.data(), 6, 6, p), MP_SUCCESS);
    return out;
}

long long planeValue(const Image16& pic, int x, int y)
{
    return std::min(65535LL, (pic.at(x, y, 0) * 4898LL + pic.at(x, y, 1) * 9617LL + pic.at(x, y, 2) * 1867LL) >> 14);
}

// The drawing at (x, y) from the definition: window rows -K..K clipped to the picture, row d over
// the columns -lx[500 + d]..lx[500 + d] (clipped, or wrapped in panorama mode).
void reference(const Image16& pic, int x, int y, const MP_Params& p, bool colour, bool panorama, double out[3])
{
    const double P = 0.26 - 0.16 * p.p[0][0] + 0.001;
    const double S = (1.0 - p.p[1][0]) * 0.5 + 0.4;
    const int K = std::max(2, static_cast<int>(25.0 * p.previewscalingfactor * p.unit_kernel_multiplier));
    const long long c = planeValue(pic, x, y);
    double sum = 0.0;
    int count = 0;
    for (int d = -K; d <= K; ++d) {
        if (y + d < 0 || y + d >= pic.height) continue;
        const int h = p.lx[500 + d];
        for (int e = -h; e <= h; ++e) {
            int xx = x + e;
            if (panorama)
                xx = ((xx % pic.width) + pic.width) % pic.width;
            else if (xx < 0 || xx >= pic.width)
                continue;
            sum += std::pow(std::abs(static_cast<double>(planeValue(pic, xx, y + d) - c)) / 65535.0, P);
            ++count;
        }
    }
    const double w = (sum / count - 0.4) * 1.66666;
    const double strength = w < 0 ? 0.0 : std::pow(w, S);
    const double m = p.p[2][1];
    for (int ch = 0; ch < 3; ++ch) {
        const double o = pic.at(x, y, ch) / 65535.0;
        const double drawn = colour ? o * strength + 1.0 - strength : 1.0 - strength;
        out[ch] = o * (1.0 - m) + drawn * m;
    }
}

// Gradients, noise and a few hard edges.
Image16 testPicture(int w, int h)
{
    const Image16 noise = TestImages::Noise(w, h, 60);
    return TestImages::Generated(w, h, [&](int x, int y) {
        TestImages::Pixel px;
        for (int c = 0; c < 3; ++c) {
            int v = (x * 1500 + y * 700 + c * 9000) % 60000 + noise.at(x, y, c) % 3000;
            if ((x / 9 + y / 7) % 4 == 0) v /= 4;
            px[c] = static_cast<unsigned short>(v);
        }
        return px;
    });
}

TEST_F(PencilDrawing, DriversMatchAPerPixelReference)
{
    struct Case {
        const char* name;
        Driver driver;
        bool colour;
        float width, hardness, mask;
        bool panorama;
        float scale = 1.0f;  // previewscalingfactor
    };
    const Case cases[] = {
        {"pencil at its defaults", MP_calcPixelPencilPaint, false, 0.75f, 0.5f, 1.0f, false},
        {"pencil, thin hard lines, mask 0.6", MP_calcPixelPencilPaint, false, 0.0f, 1.0f, 0.6f, false},
        {"pencil in panorama mode", MP_calcPixelPencilPaint, false, 0.75f, 0.5f, 1.0f, true},
        {"colour pencil, wide soft lines", MP_calcPixelColorPencilPaint, true, 1.0f, 0.0f, 1.0f, false},
        {"colour pencil in panorama mode, mask 0.3", MP_calcPixelColorPencilPaint, true, 0.5f, 0.5f, 0.3f, true},
        // A scale product below 0.08 still gives the window two rows each side.
        {"pencil at preview scale 0.05", MP_calcPixelPencilPaint, false, 0.75f, 0.5f, 1.0f, false, 0.05f},
        {"pencil at preview scale 0.001", MP_calcPixelPencilPaint, false, 0.75f, 0.5f, 1.0f, false, 0.001f},
    };
    const Image16 pic = testPicture(61, 40);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MP_UI_SetPanoramaMode(c.panorama ? 1 : 0);
        auto p = record(c.width, c.hardness, c.mask);
        p->previewscalingfactor = c.scale;
        const MP_Params controls = *p;
        const Image16 out = run(c.driver, pic, p.get());
        int largest = 0;
        for (int y = 0; y < pic.height; ++y)
            for (int x = 0; x < pic.width; ++x) {
                double e[3];
                reference(pic, x, y, controls, c.colour, c.panorama, e);
                for (int ch = 0; ch < 3; ++ch) {
                    const int want = static_cast<int>(std::clamp(e[ch], 0.0, 1.0) * 65535.0);
                    largest = std::max(largest, std::abs(out.at(x, y, ch) - want));
                }
            }
        // The line power is read from a 65,536-entry table at trunc(w 65535): steep near w = 0.
        EXPECT_LE(largest, 40);
    }
}

TEST_F(PencilDrawing, FlatPictureIsPaperWhereTheMaskIsOneAndTheSourceWhereItIsZero)
{
    const Image16 flat = TestImages::Filled(30, 20, {20000, 30000, 12000});
    struct Case {
        const char* name;
        Driver driver;
        float mask;
        TestImages::Pixel want;
    };
    const Case cases[] = {
        {"pencil, mask 1", MP_calcPixelPencilPaint, 1.0f, {65535, 65535, 65535}},
        {"colour pencil, mask 1", MP_calcPixelColorPencilPaint, 1.0f, {65535, 65535, 65535}},
        {"pencil, mask 0", MP_calcPixelPencilPaint, 0.0f, {20000, 30000, 12000}},
        {"colour pencil, mask 0", MP_calcPixelColorPencilPaint, 0.0f, {20000, 30000, 12000}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto p = record(0.75f, 0.5f, c.mask);
        const Image16 out = run(c.driver, flat, p.get());
        for (int y = 0; y < flat.height; ++y)
            for (int x = 0; x < flat.width; ++x)
                for (int ch = 0; ch < 3; ++ch) ASSERT_NEAR(out.at(x, y, ch), c.want[ch], 1) << x << "," << y;
    }
}

// A grey centre among neighbours all brighter or all darker by the same step: the same line.
// At the default "Linienstärke" a 1 % step already counts 0.01^0.141 = 0.52 per sample.
TEST_F(PencilDrawing, BrighterAndDarkerNeighboursCountTheSameAndOnePercentDrawsAboutHalf)
{
    const int cx = 20, cy = 15;
    const auto surrounded = [&](int step) {
        Image16 pic =
            TestImages::Filled(41, 31,
                               {static_cast<unsigned short>(30000 + step), static_cast<unsigned short>(30000 + step),
                                static_cast<unsigned short>(30000 + step)});
        for (int ch = 0; ch < 3; ++ch) pic.at(cx, cy, ch) = 30000;
        return pic;
    };
    auto p = record(0.75f, 0.5f, 1.0f);
    const Image16 brighter = run(MP_calcPixelPencilPaint, surrounded(655), p.get());
    p = record(0.75f, 0.5f, 1.0f);
    const Image16 darker = run(MP_calcPixelPencilPaint, surrounded(-655), p.get());
    EXPECT_EQ(brighter.pixel(cx, cy), darker.pixel(cx, cy));
    // Back from the grey to the mean difference: g = 1 - w^S, w = (mean - 0.4) * 1.66666, S = 0.65.
    const double g = brighter.at(cx, cy, 0) / 65535.0;
    const double mean = std::pow(1.0 - g, 1.0 / 0.65) / 1.66666 + 0.4;
    int samples = 0;
    for (int d = -12; d <= 12; ++d) samples += 2 * p->lx[500 + d] + 1;
    EXPECT_NEAR(mean, 0.52 * (samples - 1) / samples, 0.005);  // every sample but the centre differs
}

// Layer mode 0 at 100 % without shapes runs the reduced task; a shape that selects every pixel
// fully (a subtractive set outside the picture) runs the full task: the same picture.
TEST_F(PencilDrawing, ReducedTaskEqualsFullTask)
{
    const Image16 pic = testPicture(45, 33);
    for (const Driver driver : {MP_calcPixelPencilPaint, MP_calcPixelColorPencilPaint}) {
        auto reducedRecord = record(0.75f, 0.5f, 0.8f);
        const Image16 reduced = run(driver, pic, reducedRecord.get());
        auto fullRecord = record(0.75f, 0.5f, 0.8f);
        const float outside[8] = {2.0f, 0.1f, 0.1f, 0.5f, 0.5f, 1.0f, 5.0f, 5.0f};
        std::copy(outside, outside + 8, fullRecord->p[4]);
        const Image16 full = run(driver, pic, fullRecord.get());
        EXPECT_EQ(fullRecord->geometry_needed, 1);
        EXPECT_EQ(full.pixels, reduced.pixels);
    }
}

}  // namespace
