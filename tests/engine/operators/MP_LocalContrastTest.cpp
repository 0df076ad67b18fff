// Local contrast (plain and masked) and colour contrast: the neighbourhood maths against a per-pixel
// reference in double precision written out from the definitions (the denoise step and the detail
// mask are services with suites of their own and give the reference its planes), the pixels that
// must stay exactly, the mask overlay, the scratch buffer that survives a run, and the statuses of
// bad arguments and of a failure at every allocation.
#include "MP_LocalContrast.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "AllocationSweep.h"
#include "KernelRecords.h"
#include "MP_DenoiseMinMax.h"
#include "MP_DetailMask.h"
#include "MP_Engine.h"
#include "MP_KernelOutline.h"
#include "MP_KernelParams.h"
#include "MP_KernelTable.h"
#include "MP_Params.h"
#include "MP_RadiusWindow.h"
#include "MP_Settings.h"
#include "MP_Status.h"
#include "OperatorRuns.h"
#include "TestImages.h"

namespace {

using TestImages::Image16;
using Driver = int (*)(int, int, unsigned short*, unsigned short*, int, int, MP_Params*);

class LocalContrast : public testing::Test {
protected:
    static void SetUpTestSuite() { MP_UI_Init("", 4); }
    void SetUp() override
    {
        MP_UI_SetPanoramaMode(0);
        MP_UI_SetAdaptiveLumPerPixelMode(0);
    }
    void TearDown() override { MP_UI_SetPanoramaMode(0); }
};

// Ramps, hard edges, mild noise and one flat block: neighbourhoods of every kind.
Image16 contrastPicture(int width, int height, unsigned seed)
{
    const Image16 noise = TestImages::Noise(width, height, seed);
    return TestImages::Generated(width, height, [&](int x, int y) -> TestImages::Pixel {
        if (x < width / 4 && y < height / 3) return {30000, 30000, 30000};
        const int n = noise.at(x, y, 0) % 4000;
        const bool edge = (x / 6 + y / 5) % 3 == 0;
        const int r = 6000 + x * 800 + n, g = edge ? 52000 - y * 600 : 14000 + n, b = edge ? 4000 + n : 38000 - x * 400;
        return {static_cast<unsigned short>(std::clamp(r, 0, 65535)),
                static_cast<unsigned short>(std::clamp(g, 0, 65535)),
                static_cast<unsigned short>(std::clamp(b, 0, 65535))};
    });
}

// A record as the dispatcher completes it for the driver (outline of the registry's kernel size),
// quality 0.5 and the engine's loop-step multiplier, full size, flat "Maskierung" at 1.
std::unique_ptr<MP_Params> record(Driver driver, float radius, float strength, float opacity = 100.0f)
{
    auto p = KernelRecords::EngineRecord();
    const MP_KernelEntry& row = MP_KernelRowOf(driver);
    p->previewscalingfactor = 1.0f;
    p->p[0][0] = radius;
    p->p[1][0] = strength;
    TestSupport::SetFlatMask(*p, row.layerRow == 8 ? 7 : 2, 1.0f);  // the masked operator's curve is row 7
    if (row.layerRow == 8) {
        p->p[2][0] = 0.5f;  // details
        p->p[4][0] = 0.5f;  // no luminance term
    }
    p->p[row.layerRow][1] = opacity;
    MP_setKernelSuperquadricTable(MP_KernelRunRadius(&row, p.get()), p.get());
    return p;
}

Image16 run(Driver driver, const Image16& pic, const MP_Params* p) { return TestSupport::RunOutOfPlace(driver, pic, *p); }

// The window of (x, y) with radius r and step s from the record's outline, Gaussian weight
// exp(-min(65535, trunc((dx^2 + dy^2) 65535 / (2 r^2))) / 65535); f(xx, yy, spatial) per sample.
void window(int W, int H, const MP_Params& p, int x, int y, int r, int s,
            const std::function<void(int, int, double)>& f)
{
    const double q = 65535.0 / (r * 2.0 * r);
    int first = -r;
    while (y + first < 0) first += s;
    for (int dy = first; dy <= std::min(r, H - 1 - y); dy += s) {
        const int h = p.lx[500 + dy];
        int dx = -h;
        while (x + dx < 0) dx += s;
        for (; dx <= std::min(h, W - 1 - x); dx += s)
            f(x + dx, y + dy, std::exp(-std::min(65535.0, std::floor((dx * dx + dy * dy) * q)) / 65535.0));
    }
}

struct RadiusOf {
    int r, s;
};
RadiusOf radiusOf(const MP_Params& p)
{
    const int raw = static_cast<int>(500.0f * p.p[0][0] * p.previewscalingfactor * p.unit_kernel_multiplier);
    const int s = p.loopstep + raw / static_cast<int>(p.cpu_loopstep_mulitplier);
    return {std::max(1, raw - raw % s), s};
}

double power(int i) { return std::pow(i / 65535.0, 1.0 + 4.0 * i / 65535.0); }

// The planes the operator measures: the detail chain over the min-max denoise of the source.
void referencePlanes(const Image16& pic, const MP_Params& p, const MP_DetailMaskControls& controls, float sigma,
                     MP_DetailMaskPlanes& planes)
{
    MP_Params denoise = p;
    denoise.p[0][0] = 0.5f;
    TestSupport::SetFlatMask(denoise, 1, 1.0f);
    std::fill(std::begin(denoise.p[2]), std::end(denoise.p[2]), 0.0f);
    denoise.p[2][1] = 100.0f;
    std::fill(std::begin(denoise.p[3]), std::end(denoise.p[3]), 0.0f);
    Image16 in = pic, copy = pic;
    ASSERT_EQ(MP_calcPixelDeNoiseMinMax(pic.width, pic.height, in.data(), copy.data(), 6, 6, &denoise), MP_SUCCESS);
    MP_Params chain = p;
    ASSERT_EQ(MP_MT_calcPixelMaskDetail(pic.width, pic.height, copy.data(), 6, 6, &chain, sigma, controls, &planes),
              MP_SUCCESS);
}

MP_DetailMaskControls plainControls(const MP_Params& p)
{
    MP_DetailMaskControls c{};
    c.details = 0.8f;
    c.smoothing = 20.0f * p.previewscalingfactor;
    return c;
}

// Local contrast of one picture from its definition; full: the unit-range form, else the 16-bit form.
// controls: those of the detail mask (the masked operator's), else the plain operator's.
Image16 localContrastReference(const Image16& pic, const MP_Params& p, bool full,
                               const MP_DetailMaskControls* controls = nullptr)
{
    const float sigma = MP_localContrastStrength(p.p[1][0]);
    MP_DetailMaskPlanes planes;
    referencePlanes(pic, p, controls ? *controls : plainControls(p), sigma, planes);
    const RadiusOf k = radiusOf(p);
    const int W = pic.width, H = pic.height;
    Image16 out = pic;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const std::size_t at = static_cast<std::size_t>(y) * W + x;
            const int m = planes.mask[at];
            if (m < 256) continue;
            const int C = planes.luminance[at];
            double sw = 0, sj = 0;
            window(W, H, p, x, y, k.r, k.s, [&](int xx, int yy, double spatial) {
                const int J = planes.luminance[static_cast<std::size_t>(yy) * W + xx];
                const double d = std::abs(J - C) / 65535.0;
                const double w = spatial / (d + 0.01);
                sw += w;
                sj += w * J;
            });
            const double mu = sw > 0 ? sj / sw : C;
            const double F = m / 65535.0;  // curve 1
            for (int c = 0; c < 3; ++c) {
                const double v = pic.at(x, y, c);
                double result;
                if (full) {
                    const double l0 = C / 65535.0, d = l0 - mu / 65535.0;
                    const double t = sigma * power(static_cast<int>(std::fabs(d) * 65535.0));
                    const double g = (d >= 0 ? l0 + t : l0 - t) / (l0 + 0.001);
                    result = 65535.0 * (v / 65535.0 * (1 - F) + F * std::clamp(v / 65535.0 * g, 0.0, 1.0));
                } else {
                    const double t = sigma * 65535.0 * power(std::abs(static_cast<int>(C - mu)));
                    const double l1 = mu > C ? C - t : C + t;
                    result = v * std::max(0.0, 1 - F + l1 / (C + 65.536) * F);
                }
                out.at(x, y, c) = static_cast<unsigned short>(std::min(65535.0, std::floor(result)));
            }
        }
    return out;
}

// The single-precision sums of the operator against the double ones of the reference: a mean that
// lands on the other side of a whole level moves the power table's index by one, which a steep
// stretch of the table turns into a few levels; on average the two agree to well below a level.
void expectClose(const Image16& got, const Image16& expected) { TestSupport::ExpectCloseToReference(got, expected, 8, 0.25); }

}  // namespace

TEST_F(LocalContrast, StrengthAndRadiusFollowTheSliders)
{
    struct Case {
        float v, sigma;
    } cases[] = {{0.5f, 3.29f}, {0.25f, 0.0f}, {0.0f, -1.25f}, {1.0f, 7.5f}, {0.2f, -0.25f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.v);
        EXPECT_NEAR(MP_localContrastStrength(c.v), c.sigma, 0.005f);
    }
    // Full size at quality 0.5 with the engine's loop-step multiplier: "Radius" 0.5 gives K 125,
    // sampled every 12th pixel, reduced to 120; a radius that rounds to 0 gives K 1.
    auto p = record(MP_calcPixelLocalContrast, 0.5f, 0.5f);
    const MP_RadiusStep rs = MP_calcRadiusStep(p.get());
    EXPECT_EQ(rs.raw, 125);
    EXPECT_EQ(rs.step, 12);
    EXPECT_EQ(rs.radius, 120);
    p->p[0][0] = 0.001f;
    EXPECT_EQ(MP_calcRadiusStep(p.get()).radius, 1);
}

TEST_F(LocalContrast, SplitAndFullTasksFollowTheReference)
{
    const Image16 pic = contrastPicture(41, 33, 7);
    struct Case {
        const char* name;
        float radius, strength;
    } cases[] = {
        {"radius rounding to 0 (K 1)", 0.0f, 0.5f},
        {"K 5, step 1", 0.02f, 0.8f},
        {"K 24 on a step of 3", 0.1f, 0.5f},
        {"negative strength smooths", 0.04f, 0.05f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto split = record(MP_calcPixelLocalContrast, c.radius, c.strength);
        const Image16 expectSplit = localContrastReference(pic, *split, false);
        const Image16 gotSplit = run(MP_calcPixelLocalContrast, pic, split.get());
        expectClose(gotSplit, expectSplit);
        EXPECT_NE(gotSplit.pixels, pic.pixels);

        auto full = record(MP_calcPixelLocalContrast, c.radius, c.strength, 99.999f);
        expectClose(run(MP_calcPixelLocalContrast, pic, full.get()), localContrastReference(pic, *full, true));
    }
}

// Strong edges and near-black noise, for both operators and both forms: bars of 2000 and 60000
// levels, a bright block on near-black colour noise (0..900 levels per channel) and a dark grey
// ramp. Every neighbour weighs its spatial weight times 1 / (|d| + 0.01), also across the edges.
TEST_F(LocalContrast, StrongEdgesAndNearBlackNoiseFollowTheReference)
{
    const Image16 noise = TestImages::Noise(36, 28, 5);
    const Image16 pic = TestImages::Generated(36, 28, [&](int x, int y) -> TestImages::Pixel {
        if (y < 9) {
            const auto v = static_cast<unsigned short>((x / 3) % 2 ? 60000 : 2000);
            return {v, static_cast<unsigned short>(v - 1000), static_cast<unsigned short>(v / 2)};
        }
        if (y < 20) {
            if (x >= 14 && x < 24 && y >= 12 && y < 17) return {58000, 59000, 61000};
            return {static_cast<unsigned short>(noise.at(x, y, 0) % 901),
                    static_cast<unsigned short>(noise.at(x, y, 1) % 901),
                    static_cast<unsigned short>(noise.at(x, y, 2) % 901)};
        }
        const auto v = static_cast<unsigned short>(3000 + 250 * x + noise.at(x, y, 0) % 700);
        return {v, v, v};
    });
    for (const Driver driver : {MP_calcPixelLocalContrast, MP_calcPixelMaskLocalContrast}) {
        const bool masked = driver == MP_calcPixelMaskLocalContrast;
        for (const float opacity : {100.0f, 99.999f}) {
            SCOPED_TRACE(testing::Message() << (masked ? "masked" : "plain") << ", opacity " << opacity);
            auto p = record(driver, 0.05f, 0.7f, opacity);
            const MP_DetailMaskControls controls = masked ? MP_DetailMaskReadControls(p.get()) : plainControls(*p);
            const Image16 got = run(driver, pic, p.get());
            expectClose(got, localContrastReference(pic, *p, opacity < 100.0f, &controls));
            EXPECT_NE(got.pixels, pic.pixels);
        }
    }
}

// A uniform picture measures the same detail everywhere, which the stretch maps to 0: every pixel
// is below the mask threshold and is copied exactly; so are the flat block's inner pixels of a
// textured picture, in place as well.
TEST_F(LocalContrast, PixelsBelowTheMaskThresholdStayExactly)
{
    for (const TestImages::Pixel grey : {TestImages::Pixel{30000, 20000, 10000}, TestImages::Pixel{7, 7, 7}}) {
        const Image16 flat = TestImages::Filled(23, 17, grey);
        auto p = record(MP_calcPixelLocalContrast, 0.05f, 0.9f);
        EXPECT_EQ(run(MP_calcPixelLocalContrast, flat, p.get()).pixels, flat.pixels);
    }
    // A preview scale of 0.25 keeps the mask blur (20 px at full size) inside the flat block.
    const Image16 pic = contrastPicture(61, 45, 3);
    auto p = record(MP_calcPixelLocalContrast, 0.08f, 0.9f);
    p->previewscalingfactor = 0.25f;
    MP_DetailMaskPlanes planes;
    referencePlanes(pic, *p, plainControls(*p), 1.0f, planes);
    const Image16 out = TestSupport::RunInPlace(MP_calcPixelLocalContrast, pic, *p);
    int kept = 0;
    for (int i = 0; i < pic.width * pic.height; ++i) {
        if (planes.mask[i] >= 256) continue;
        ++kept;
        for (int c = 0; c < 3; ++c) ASSERT_EQ(out.pixels[3 * i + c], pic.pixels[3 * i + c]) << i;
    }
    EXPECT_GT(kept, 20);
}

// The engine's scratch buffer is neither used nor released: a pointer taken before the run stays
// valid with its contents, and a source or destination in it is not disturbed.
TEST_F(LocalContrast, ScratchBufferSurvivesTheRun)
{
    const Image16 pic = contrastPicture(31, 29, 5);
    const std::size_t bytes = pic.pixels.size() * sizeof(unsigned short);
    auto* scratch = static_cast<unsigned short*>(MP_UpdateBuffer(bytes));
    ASSERT_NE(scratch, nullptr);
    std::memcpy(scratch, pic.data(), bytes);
    auto p = record(MP_calcPixelLocalContrast, 0.03f, 0.7f);
    Image16 out = pic;
    ASSERT_EQ(MP_calcPixelLocalContrast(pic.width, pic.height, scratch, out.data(), 6, 6, p.get()), MP_SUCCESS);
    EXPECT_EQ(MP_UpdateBuffer(bytes), static_cast<void*>(scratch));
    EXPECT_EQ(std::memcmp(scratch, pic.data(), bytes), 0);
    MP_Params second = *record(MP_calcPixelLocalContrast, 0.03f, 0.7f);
    EXPECT_EQ(out.pixels, run(MP_calcPixelLocalContrast, pic, &second).pixels);
}

// "Maske anzeigen" at 100 % without areas replaces every pixel by the grey mask weight m = (trunc(16383
// curve) mask) >> 14; at k <= 2 (0.0001) nothing is drawn.
TEST_F(LocalContrast, MaskedShowDrawsTheGreyMaskWeight)
{
    const Image16 pic = contrastPicture(37, 27, 9);
    auto shown = record(MP_calcPixelMaskLocalContrast, 0.03f, 0.7f);
    shown->p[6][0] = 1.0f;
    MP_DetailMaskPlanes planes;
    referencePlanes(pic, *shown, MP_DetailMaskReadControls(shown.get()), 1.0f, planes);
    const Image16 out = run(MP_calcPixelMaskLocalContrast, pic, shown.get());
    int bright = 0;
    for (int i = 0; i < pic.width * pic.height; ++i) {
        const int m = (16383 * planes.mask[i]) >> 14;
        for (int c = 0; c < 3; ++c) ASSERT_EQ(out.pixels[3 * i + c], m) << i;
        bright += m > 30000;
    }
    EXPECT_GT(bright, 10);

    auto hidden = record(MP_calcPixelMaskLocalContrast, 0.03f, 0.7f);
    auto faint = record(MP_calcPixelMaskLocalContrast, 0.03f, 0.7f);
    faint->p[6][0] = 0.0001f;  // k = 1
    EXPECT_EQ(run(MP_calcPixelMaskLocalContrast, pic, faint.get()).pixels,
              run(MP_calcPixelMaskLocalContrast, pic, hidden.get()).pixels);
}

// The masked operator with its rows at the plain operator's fixed values computes the same.
TEST_F(LocalContrast, MaskedWithThePlainControlsEqualsThePlainOperator)
{
    const Image16 pic = contrastPicture(33, 31, 11);
    auto plain = record(MP_calcPixelLocalContrast, 0.03f, 0.75f);
    auto masked = record(MP_calcPixelMaskLocalContrast, 0.03f, 0.75f);
    masked->p[2][0] = 0.8f;                                      // details
    masked->p[3][0] = 20.0f * masked->previewscalingfactor / 50;  // smoothing 20 px
    EXPECT_EQ(run(MP_calcPixelMaskLocalContrast, pic, masked.get()).pixels,
              run(MP_calcPixelLocalContrast, pic, plain.get()).pixels);
}

// A grey picture has every channel at its mean (delta 0, y = l0): whatever the strength each channel
// becomes c l0 / (0.001 + l0) where the curve is 1.
TEST_F(LocalContrast, ColourContrastOfAGreyPicture)
{
    for (const float strength : {0.0f, 0.5f, 1.0f}) {
        for (const unsigned short level : {300, 20000, 60000}) {
            SCOPED_TRACE(testing::Message() << strength << " " << level);
            const Image16 grey = TestImages::Filled(19, 13, {level, level, level});
            auto full = record(MP_calcPixelColorContrast, 0.02f, strength, 99.999f);
            const double l0 = level / 65535.0;
            for (unsigned short v : run(MP_calcPixelColorContrast, grey, full.get()).pixels)
                ASSERT_NEAR(v, level * l0 / (0.001 + l0), 1.5);
            // The reduced task takes l0 from the 14-bit plane (weights 4898, 9617, 1867 of 16384), a
            // level below the colour, so y = M t + l0 (1 - t) with the mean M = c and t = sigma / 7.
            auto split = record(MP_calcPixelColorContrast, 0.02f, strength);
            const double lp = ((level * 16382) >> 14) / 65535.0, t = (strength - 0.25) * 8 / 7;
            const double y = l0 * t + lp * (1 - t);
            for (unsigned short v : run(MP_calcPixelColorContrast, grey, split.get()).pixels)
                ASSERT_NEAR(v, std::min(65535.0, level * y / (0.001 + lp)), 1.5);
        }
    }
}

// Stripes of two colours: a positive strength pushes each channel away from the neighbourhood
// mean, a negative one pulls it towards the mean; the luminance gain is the same for both.
TEST_F(LocalContrast, ColourContrastPushesOrPullsAgainstTheMean)
{
    const Image16 stripes = TestImages::Generated(24, 16, [](int x, int) -> TestImages::Pixel {
        return x % 2 ? TestImages::Pixel{40000, 20000, 30000} : TestImages::Pixel{20000, 40000, 30000};
    });
    auto away = record(MP_calcPixelColorContrast, 0.02f, 0.5f);
    auto towards = record(MP_calcPixelColorContrast, 0.02f, 0.0f);
    const Image16 up = run(MP_calcPixelColorContrast, stripes, away.get());
    const Image16 down = run(MP_calcPixelColorContrast, stripes, towards.get());
    const int x = 11, y = 8;  // a red-heavy pixel in the middle
    EXPECT_GT(up.at(x, y, 0) - up.at(x, y, 1), 20000 + 3000);
    EXPECT_LT(down.at(x, y, 0) - down.at(x, y, 1), 20000 - 3000);
    EXPECT_GT(down.at(x, y, 0), down.at(x, y, 1));
}

// At K 1 with a sampling step of 3 the first pixel of the picture visits no neighbour: its mean
// colour would be 0 / 0, so it keeps its own colour.
TEST_F(LocalContrast, ColourContrastKeepsAPixelWithoutNeighbours)
{
    const Image16 pic = contrastPicture(12, 10, 13);
    auto p = record(MP_calcPixelColorContrast, 0.0f, 1.0f);
    p->loopstep = 3;
    const Image16 out = run(MP_calcPixelColorContrast, pic, p.get());
    for (int c = 0; c < 3; ++c) EXPECT_EQ(out.at(0, 0, c), TestSupport::Requantised(pic.at(0, 0, c)));
    EXPECT_NE(out.pixels, pic.pixels);
}

// Bad arguments are refused before anything is written; a failure at any allocation of a run
// returns its status with the destination untouched (the mask overlay never runs after one), or,
// where the allocation was optional, the run's full result.
TEST_F(LocalContrast, BadArgumentsAndFailedAllocationsLeaveTheDestination)
{
    const Image16 pic = contrastPicture(21, 19, 17);
    for (const Driver driver : {MP_calcPixelLocalContrast, MP_calcPixelMaskLocalContrast, MP_calcPixelColorContrast}) {
        SCOPED_TRACE(MP_KernelRowOf(driver).name);
        Image16 in = pic, out = TestImages::Filled(pic.width, pic.height, {1, 2, 3});
        const Image16 before = out;
        auto p = record(driver, 0.03f, 0.7f);
        if (driver == MP_calcPixelMaskLocalContrast) p->p[6][0] = 1.0f;  // the overlay would write
        EXPECT_EQ(driver(0, pic.height, in.data(), out.data(), 6, 6, p.get()), MP_NORESOLUTION);
        EXPECT_EQ(driver(pic.width, pic.height, in.data(), out.data(), 5, 6, p.get()), MP_NORESOLUTION);
        EXPECT_EQ(out.pixels, before.pixels);
        TestSupport::ExpectEveryFailedAllocationLeavesTheDestination(driver, pic, *p, 3);
    }
}
