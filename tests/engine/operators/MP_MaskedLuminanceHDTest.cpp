// The masked luminance HD denoise and sharpen: the 14-bit mix against hand-worked values, the drivers
// against their parts (the plain luminance HD pass, the detail-mask chain and a mix restated in
// floating point), and the controls of the mask as a user sees them through "Maske anzeigen".
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <memory>
#include <vector>

#include "AllocationSweep.h"
#include "KernelRecords.h"
#include "MP_DetailMask.h"
#include "MP_Engine.h"
#include "MP_KernelDispatcher.h"
#include "MP_LuminanceHD.h"
#include "MP_MaskedLuminanceHD.h"
#include "MP_Params.h"
#include "MP_Settings.h"
#include "MP_Status.h"
#include "OperatorRuns.h"
#include "TestImages.h"

namespace {

using TestImages::Image16;
using Driver = int (*)(int, int, unsigned short*, unsigned short*, int, int, MP_Params*);

class MaskedLuminanceHD : public testing::Test {
protected:
    static void SetUpTestSuite() { MP_UI_Init("", 4); }
    void TearDown() override
    {
        MP_UI_SetIdealThreadCount(4);
        MP_UI_SetPanoramaMode(0);
        MP_UI_SetAdaptiveLumPerPixelMode(0);
        MP_UI_SetIsCalculatingCancelRequest(0);
    }
};

// The controls as the definition file gives them (the denoise inverts its mask, the sharpen does
// not), with a flat "Maskierung" at curve, the layer normal at opacity and no selective areas.
struct Controls {
    float strength = 0.3f, quality = 0.223f, details = 0.5f, smoothing = 0.1f, lumAdd = 0.5f, invert = 1.0f,
          show = 0.0f, curve = 1.0f, opacity = 100.0f, preview = 1.0f;
};
Controls sharpenDefaults()
{
    Controls c;
    c.strength = 0.5f;
    c.invert = 0.0f;
    return c;
}

std::unique_ptr<MP_Params> record(const Controls& c)
{
    auto p = KernelRecords::EngineRecord();
    p->previewscalingfactor = c.preview;
    const float rows[] = {c.strength, c.quality, c.details, c.smoothing, c.lumAdd, c.invert, c.show};
    for (int r = 0; r < 7; ++r) p->p[r][0] = rows[r];
    TestSupport::SetFlatMask(*p, 7, c.curve);
    p->p[8][1] = c.opacity;
    return p;
}

Image16 run(Driver driver, const Image16& pic, const Controls& c)
{
    auto p = record(c);
    return TestSupport::RunOutOfPlace(driver, pic, *p);
}

// Left half strongly textured, right half a gentle ramp with faint noise: flat for the mask, noisy
// enough for the denoise.
Image16 halfTextured(int w, int h)
{
    const Image16 noise = TestImages::Noise(w, h, 17);
    return TestImages::Generated(w, h, [&](int x, int y) -> TestImages::Pixel {
        const auto v = [&](int ch) {
            if (x < w / 2) return static_cast<unsigned short>(8000 + noise.at(x, y, ch) / 2);
            return static_cast<unsigned short>(30000 + 40 * x + 30 * y + noise.at(x, y, ch) / 256);
        };
        return {v(0), v(1), v(2)};
    });
}

// The detail mask the chain makes of pic with the controls of c.
std::vector<unsigned short> chainMask(const Image16& pic, const Controls& c)
{
    auto p = record(c);
    MP_DetailMaskPlanes planes;
    EXPECT_EQ(MP_MT_calcPixelMaskDetail(pic.width, pic.height, pic.data(), 6, 6, p.get(), 1.0f, &planes), MP_SUCCESS);
    return {planes.mask, planes.mask + static_cast<std::size_t>(pic.width) * pic.height};
}

// What "Maske anzeigen" 100 % with a flat curve at level shows of a mask: trunc(16383 level) * m >> 14.
std::vector<unsigned short> shown(const std::vector<unsigned short>& mask, float level)
{
    const auto t = static_cast<std::int64_t>(16383.0f * level);
    std::vector<unsigned short> out;
    for (unsigned short m : mask) out.push_back(static_cast<unsigned short>((t * m) >> 14));
    return out;
}

// The grey picture a full display leaves: the red values, each checked to equal green and blue.
std::vector<unsigned short> greyOf(const Image16& out)
{
    std::vector<unsigned short> grey;
    for (int y = 0; y < out.height; ++y)
        for (int x = 0; x < out.width; ++x) {
            EXPECT_EQ(out.at(x, y, 0), out.at(x, y, 1));
            EXPECT_EQ(out.at(x, y, 0), out.at(x, y, 2));
            grey.push_back(out.at(x, y, 0));
        }
    return grey;
}

// Mean absolute change of the columns [x0, x1).
double meanChange(const Image16& a, const Image16& b, int x0, int x1)
{
    double sum = 0;
    for (int y = 0; y < a.height; ++y)
        for (int x = x0; x < x1; ++x)
            for (int c = 0; c < 3; ++c) sum += std::abs(a.at(x, y, c) - b.at(x, y, c));
    return sum / (3.0 * a.height * (x1 - x0));
}

}  // namespace

// The gain and the mix worked by hand: m = (G mask) >> 10, out = src + floor((other - src) m / 16384).
TEST(MaskedLuminanceHDMix, GainAndMixByHand)
{
    struct Case {
        const char* name;
        float strength;
        int gain;
        unsigned short mask, src, other, out;
    } cases[] = {
        // m = 20031: 1000 + floor(1000 * 20031 / 16384) = 1000 + 1222
        {"denoise default 0.3, full mask", 0.3f, 313, 65535, 1000, 2000, 2222},
        // m = 22527: 30000 + floor(-10000 * 22527 / 16384) = 30000 - 13750
        {"sharpen default 0.5, full mask", 0.5f, 352, 65535, 30000, 20000, 16250},
        // m = 28671: 60000 + 8749 is limited to 65535
        {"strength 1 beyond white", 1.0f, 448, 65535, 60000, 65000, 65535},
        // m = 28671: 5000 - 8750 is limited to 0
        {"strength 1 below black", 1.0f, 448, 65535, 5000, 0, 0},
        // m = 250: floor(-250 / 16384) is -1, a truncating division would give 0
        {"negative difference rounds down", 0.0f, 256, 1000, 100, 99, 99},
        {"mask 0 keeps the source", 1.0f, 448, 0, 12345, 54321, 12345},
        {"strength above the slider acts as 1", 7.0f, 448, 65535, 5000, 0, 0},
        {"NaN strength acts as 0", std::numeric_limits<float>::quiet_NaN(), 256, 32768, 1000, 3000, 2000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(MP_maskedMixGain(c.strength), c.gain);
        const unsigned short src[4] = {c.src, c.src, c.src, 77};  // a fourth value the mix leaves
        const unsigned short other[3] = {c.other, c.other, c.other};
        unsigned short out[4] = {0, 0, 0, 9};
        ASSERT_EQ(MP_maskedMix(1, 1, src, 4, other, &c.mask, c.gain, out, 4), MP_SUCCESS);
        EXPECT_EQ(out[0], c.out);
        EXPECT_EQ(out[2], c.out);
        EXPECT_EQ(out[3], 9);
    }
}

// Each driver is its luminance HD pass (the plain operator on the same rows), mixed by the chain's
// mask: the mix restated here in floating point over both parts.
TEST_F(MaskedLuminanceHD, DriversArePassMaskAndMix)
{
    const Image16 pic = halfTextured(48, 30);
    Controls denoise;
    Controls lowQuality;
    lowQuality.quality = 0.0f;
    lowQuality.smoothing = 0.0f;
    lowQuality.invert = 0.5f;
    Controls layered = sharpenDefaults();
    layered.opacity = 60.0f;
    layered.curve = 0.5f;
    layered.strength = 0.9f;
    struct Case {
        const char* name;
        Driver driver, plain;
        Controls c;
    } cases[] = {
        {"denoise defaults", MP_calcPixelMaskDeNoiseLumHD, MP_calcPixelDeNoiseLumHD, denoise},
        {"denoise level 0, no blur, not inverted", MP_calcPixelMaskDeNoiseLumHD, MP_calcPixelDeNoiseLumHD, lowQuality},
        {"sharpen defaults", MP_calcPixelMaskHDLumSharpen, MP_calcPixelHDLumSharpen, sharpenDefaults()},
        {"sharpen at 60 % opacity, half curve", MP_calcPixelMaskHDLumSharpen, MP_calcPixelHDLumSharpen, layered},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The plain operator's rows: strength, quality, curve, layer.
        auto masked = record(c.c);
        auto plain = KernelRecords::EngineRecord();
        plain->previewscalingfactor = c.c.preview;
        plain->p[0][0] = c.c.strength;
        plain->p[1][0] = c.c.quality;
        TestSupport::SetFlatMask(*plain, 2, c.c.curve);
        plain->p[3][1] = c.c.opacity;
        const Image16 pass = TestSupport::RunOutOfPlace(c.plain, pic, *plain);
        const std::vector<unsigned short> mask = chainMask(pic, c.c);
        const double gain = std::floor(256.0 * (0.75 * std::min(1.0, static_cast<double>(c.c.strength)) + 1.0));
        Image16 expected = pic;
        for (std::size_t i = 0; i < expected.pixels.size(); ++i) {
            const double m = std::floor(gain * mask[i / 3] / 1024.0);
            const double v = pic.pixels[i] + std::floor((pass.pixels[i] - pic.pixels[i]) * m / 16384.0);
            expected.pixels[i] = static_cast<unsigned short>(std::clamp(v, 0.0, 65535.0));
        }
        const Image16 out = TestSupport::RunOutOfPlace(c.driver, pic, *masked);
        EXPECT_EQ(out.pixels, expected.pixels);
        EXPECT_GT(TestSupport::LargestDifference(out.pixels, pic.pixels), 100) << "the mix should act";
    }
}

// "Maske invertieren" from 0.6 up: the denoise's default 1.00 sends the denoised copy to the flat
// half and leaves the texture; 0.5 does the reverse.
TEST_F(MaskedLuminanceHD, InversionChoosesFlatOrDetailedAreas)
{
    const Image16 pic = halfTextured(48, 30);
    Controls c;
    c.smoothing = 0.0f;
    c.strength = 1.0f;
    const Image16 inverted = run(MP_calcPixelMaskDeNoiseLumHD, pic, c);
    c.invert = 0.5f;
    const Image16 plain = run(MP_calcPixelMaskDeNoiseLumHD, pic, c);
    c.invert = 0.6f;
    EXPECT_EQ(run(MP_calcPixelMaskDeNoiseLumHD, pic, c).pixels, inverted.pixels);
    // Columns 2..21 textured, 26..45 flat (the border columns between are left out): the inverted
    // mask gives the flat half the larger share of the denoised copy, the plain one the texture.
    EXPECT_GT(meanChange(inverted, pic, 26, 46), 4 * meanChange(plain, pic, 26, 46));
    EXPECT_GT(meanChange(plain, pic, 2, 22), 2 * meanChange(inverted, pic, 2, 22));
}

// "Maske anzeigen": nothing up to 2 / 16384; at 100 % the picture is the grey mask times the
// "Maskierung" curve.
TEST_F(MaskedLuminanceHD, DisplayShowsTheMaskFromThreeSteps)
{
    const Image16 pic = halfTextured(40, 24);
    for (Driver driver : {MP_calcPixelMaskDeNoiseLumHD, MP_calcPixelMaskHDLumSharpen}) {
        Controls c = driver == MP_calcPixelMaskDeNoiseLumHD ? Controls{} : sharpenDefaults();
        const Image16 hidden = run(driver, pic, c);
        c.show = 2.0f / 16384.0f;
        EXPECT_EQ(run(driver, pic, c).pixels, hidden.pixels);
        c.show = 3.0f / 16384.0f;
        EXPECT_NE(run(driver, pic, c).pixels, hidden.pixels);
        c.show = 1.0f;
        c.curve = 0.5f;
        EXPECT_EQ(greyOf(run(driver, pic, c)), shown(chainMask(pic, c), 0.5f));
    }
}

// A constant picture has no detail: the mask is 0 everywhere, 65535 after the default inversion.
// So the sharpen's defaults give the source back exactly, and the display shows black or
// (16383 * 65535) >> 14 = 65531.
TEST_F(MaskedLuminanceHD, ConstantPictureHasAZeroMask)
{
    const Image16 flat = TestImages::Filled(23, 17, {20000, 40000, 333});
    EXPECT_EQ(run(MP_calcPixelMaskHDLumSharpen, flat, sharpenDefaults()).pixels, flat.pixels);
    Controls show = sharpenDefaults();
    show.show = 1.0f;
    for (unsigned short v : run(MP_calcPixelMaskHDLumSharpen, flat, show).pixels) ASSERT_EQ(v, 0);
    Controls inverted;
    inverted.show = 1.0f;
    for (unsigned short v : run(MP_calcPixelMaskDeNoiseLumHD, flat, inverted).pixels) ASSERT_EQ(v, 65531);
}

// "Maske glätten": B = 50 v previewscalingfactor; no blur below 1, radius trunc(B) split over two
// passes above 1 (1.25: radius 1 and nothing, so as at exactly 1).
TEST_F(MaskedLuminanceHD, MaskBlurFollowsThePreviewScale)
{
    const Image16 pic = halfTextured(40, 24);
    struct Case {
        const char* name;
        float smoothing, preview, b;
    } cases[] = {
        {"none", 0.0f, 1.0f, 0.0f},
        {"preview 0.19: 0.95, no blur", 0.1f, 0.19f, 0.95f},
        {"exactly 1: one pass of radius 1", 0.02f, 1.0f, 1.0f},
        {"preview 0.25: 1.25", 0.1f, 0.25f, 1.25f},
        {"full size: 5", 0.1f, 1.0f, 5.0f},
    };
    std::vector<std::vector<unsigned short>> masks;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Controls k = sharpenDefaults();
        k.smoothing = c.smoothing;
        k.preview = c.preview;
        k.show = 1.0f;
        ASSERT_FLOAT_EQ(MP_DetailMaskReadControls(record(k).get()).smoothing, c.b);
        masks.push_back(greyOf(run(MP_calcPixelMaskHDLumSharpen, pic, k)));
        EXPECT_EQ(masks.back(), shown(chainMask(pic, k), 1.0f));
    }
    EXPECT_EQ(masks[1], masks[0]);
    EXPECT_NE(masks[2], masks[0]);
    EXPECT_EQ(masks[3], masks[2]);
    EXPECT_NE(masks[4], masks[2]);
}

// Pictures with fewer rows than min/max bands, one column or one row, in and out of panorama mode:
// the bands that hold no rows take no part, so the mask still spans the full range; a single
// column takes each of its neighbours once.
TEST_F(MaskedLuminanceHD, NarrowPicturesAndEmptyBands)
{
    MP_UI_SetIdealThreadCount(8);
    const Image16 noise = TestImages::Noise(9, 40, 5);
    const auto cut = [&](int w, int h) {
        return TestImages::Generated(w, h, [&](int x, int y) { return noise.pixel(x, y); });
    };
    struct Case {
        const char* name;
        Image16 pic;
    } cases[] = {{"3 rows", cut(9, 3)}, {"1 x 40", cut(1, 40)}, {"9 x 1", cut(9, 1)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Controls k = sharpenDefaults();
        k.smoothing = 0.0f;
        k.show = 1.0f;
        std::vector<std::vector<unsigned short>> byMode;
        for (int panorama : {0, 1}) {
            MP_UI_SetPanoramaMode(panorama);
            const std::vector<unsigned short> grey = greyOf(run(MP_calcPixelMaskHDLumSharpen, c.pic, k));
            EXPECT_EQ(*std::max_element(grey.begin(), grey.end()), (16383 * 65532) >> 14);
            EXPECT_EQ(*std::min_element(grey.begin(), grey.end()), 0);
            byMode.push_back(grey);
        }
        if (c.pic.width == 1) EXPECT_EQ(byMode[0], byMode[1]) << "one column: nothing to wrap to";
    }
}

// The adaptive luminance mode builds the mask from the colour map's per-pixel weights: on a picture
// of saturated colours the mask differs from the fixed weights' one.
TEST_F(MaskedLuminanceHD, AdaptiveModeMaskFollowsTheColourMap)
{
    const Image16 noise = TestImages::Noise(30, 20, 9);
    const Image16 pic = TestImages::Generated(30, 20, [&](int x, int y) -> TestImages::Pixel {
        const unsigned short n = noise.at(x, y, 0);
        if ((x / 5 + y / 5) % 2 == 0) return {static_cast<unsigned short>(50000 + n / 8), 2000, n};
        return {1000, static_cast<unsigned short>(n / 2), static_cast<unsigned short>(60000 - n / 16)};
    });
    Controls k = sharpenDefaults();
    k.show = 1.0f;
    const std::vector<unsigned short> fixed = greyOf(run(MP_calcPixelMaskHDLumSharpen, pic, k));
    MP_UI_SetAdaptiveLumPerPixelMode(0x200);
    const std::vector<unsigned short> adaptive = greyOf(run(MP_calcPixelMaskHDLumSharpen, pic, k));
    EXPECT_EQ(adaptive, shown(chainMask(pic, k), 1.0f));
    EXPECT_NE(adaptive, fixed);
}

// Slider values from outside 0..1 take the nearest quality level.
TEST_F(MaskedLuminanceHD, QualityOutsideTheSliderIsLimited)
{
    const Image16 pic = halfTextured(30, 20);
    for (Driver driver : {MP_calcPixelMaskDeNoiseLumHD, MP_calcPixelMaskHDLumSharpen}) {
        for (auto [outside, inside] : {std::pair{4.0f, 1.0f}, std::pair{-2.0f, 0.0f}}) {
            SCOPED_TRACE(outside);
            Controls a, b;
            a.quality = outside;
            b.quality = inside;
            EXPECT_EQ(run(driver, pic, a).pixels, run(driver, pic, b).pixels);
        }
    }
}

// Refused arguments and memory leave the destination, also with the display on; every allocation
// of a run (the float copy, the private result, the table, the mask planes, the blur's temporaries)
// failing in turn gives MP_OUTOFMEMORY with nothing written, never a picture with an unblurred mask.
TEST_F(MaskedLuminanceHD, FailuresLeaveTheDestination)
{
    const Image16 pic = halfTextured(24, 16);
    for (Driver driver : {MP_calcPixelMaskDeNoiseLumHD, MP_calcPixelMaskHDLumSharpen}) {
        Controls c;
        c.show = 1.0f;
        auto p = record(c);
        Image16 in = pic, out = TestImages::Noise(24, 16, 2);
        const Image16 before = out;
        EXPECT_EQ(driver(24, 16, nullptr, out.data(), 6, 6, p.get()), MP_ZEROPOINTER);
        EXPECT_EQ(driver(24, 16, in.data(), out.data(), 6, 6, nullptr), MP_ZEROPOINTER);
        EXPECT_EQ(driver(0, 16, in.data(), out.data(), 6, 6, p.get()), MP_NORESOLUTION);
        EXPECT_EQ(driver(24, -1, in.data(), out.data(), 6, 6, p.get()), MP_NORESOLUTION);
        EXPECT_EQ(driver(24, 16, in.data(), out.data(), 5, 6, p.get()), MP_NORESOLUTION);
        MP_UI_SetIsCalculatingCancelRequest(1);
        EXPECT_EQ(driver(24, 16, in.data(), out.data(), 6, 6, p.get()), MP_CANCELLED);
        MP_UI_SetIsCalculatingCancelRequest(0);
        EXPECT_EQ(out.pixels, before.pixels);
        TestSupport::ExpectEveryFailedAllocationLeavesTheDestination(driver, pic, *record(c), 6);
    }
}

// The optimiser's second pass runs the masked sharpen by name, in place, with its own values:
// level 1 (patch 1, search 2), a flat curve, no inversion, no display.
TEST_F(MaskedLuminanceHD, OptimiserSecondPassRunsByName)
{
    const Image16 pic = halfTextured(64, 40);
    Controls c = sharpenDefaults();
    c.strength = 0.6f;
    c.quality = 0.112f;
    c.details = 0.75f;
    c.curve = 0.8f;
    auto p = record(c);
    Image16 work = pic;
    ASSERT_EQ(MP_UI_executeKernel("MP_calcPixelMaskHDLumSharpen", work.width, work.height, work.data(), work.data(), 6,
                                  6, p.get(), -1, 0.0f, 0.0f),
              MP_SUCCESS);
    EXPECT_EQ(work.pixels, run(MP_calcPixelMaskHDLumSharpen, pic, c).pixels);
    EXPECT_GT(meanChange(work, pic, 2, 30), 4 * meanChange(work, pic, 34, 62)) << "sharpened where detailed";
}
