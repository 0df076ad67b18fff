// Black-and-white conversion: the local quantile threshold against a brute-force window restated
// from its definition (clipped and wrapping windows), the hue-weighted grey, and the weighed black
// and white point with its histogram from eight bands.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include "KernelRecords.h"
#include "MP_BlackWhite.h"
#include "MP_BlackWhitePoint.h"
#include "MP_Params.h"
#include "MP_Settings.h"
#include "MP_Status.h"
#include "MP_Task.h"
#include "OperatorRuns.h"
#include "TestImages.h"

namespace {

using Picture = std::vector<unsigned short>;

// A smooth picture with strong local contrast, so thresholds differ from window to window.
Picture scene(int w, int h)
{
    Picture p(static_cast<std::size_t>(w) * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // The wave v stays within 0.05 to 0.95, and the channels scale it by 0.8, 1.0 and 1.2.
            // The clamp can therefore act only on the third channel, where 0.95 * 1.2 = 1.14 would
            // not fit into 16 bits.
            const double v = 0.5 + 0.3 * std::sin(x * 0.45) * std::cos(y * 0.3) + 0.15 * std::sin((x + 2 * y) * 0.11);
            for (int c = 0; c < 3; ++c)
                p[(std::size_t(y) * w + x) * 3 + c] =
                    static_cast<unsigned short>(std::clamp(v * (0.8 + 0.2 * c), 0.0, 1.0) * 65535.0);
        }
    return p;
}

// The threshold's result restated: rows on the lattice of the step from -r (clipped at the top,
// or from row 0 exactly in panorama mode), half-widths from the outline, columns clipped or taken
// modulo the width, a 256-bin histogram counted up to the k0-th sample.
Picture blackWhiteReference(const Picture& src, int w, int h, const MP_Params& p, int r, int t, bool panorama)
{
    Picture out(src.size());
    // The weights are truncated to 14-bit fixed point, so the histogram's levels come from integer
    // arithmetic. The pixel's own luminance L further down is computed in float.
    const int wr = static_cast<int>(p.lumr * 16384.0f), wg = static_cast<int>(p.lumg * 16384.0f),
              wb = static_cast<int>(p.lumb * 16384.0f);
    std::vector<int> level(static_cast<std::size_t>(w) * h);
    for (std::size_t i = 0; i < level.size(); ++i)
        level[i] = ((wr * src[3 * i] + wg * src[3 * i + 1] + wb * src[3 * i + 2]) >> 14 & 65535) >> 8;
    const float q = p.p[1][0];
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // The histogram is rebuilt from nothing for every pixel. That is slow, but no state
            // passes from one window to the next, so an error in a sliding update cannot repeat
            // itself here.
            int histogram[256] = {}, n = 0;
            // The two modes start on different rows near the top. With r = 24, t = 3 and y = 10,
            // the clipped window steps from -24 to -9 and begins at row 1, while the panorama
            // window begins at dy = -10, which is row 0.
            int dy = -r;
            if (panorama)
                dy = std::max(-r, -y);
            else
                while (y + dy < 0) dy += t;
            // The bottom edge clips in both modes; wrapping applies to columns only.
            for (; dy <= std::min(r, h - 1 - y); dy += t) {
                // Entry 500 of the outline belongs to the window's middle row, so negative dy
                // index the entries before it.
                const int D = p.lx[500 + dy];
                // Columns count from the left end -D, so the lattice phase changes with the row's
                // half-width and the right end may be missed: D = 4 with t = 3 visits -4, -1 and
                // 2.
                for (int dx = -D; dx <= D; dx += t) {
                    int xx = x + dx;
                    if (panorama)
                        xx = ((xx % w) + w) % w;
                    else if (xx < 0 || xx >= w)
                        continue;
                    // In a panorama window wider than the picture, the same column comes round
                    // more than once and is counted each time.
                    ++histogram[level[std::size_t(y + dy) * w + xx]];
                    // Only samples inside the picture count, so at a clipped edge the quantile
                    // refers to the smaller window.
                    ++n;
                }
            }
            // With n = 100 and q = 0.5, k0 is 50 and the loop stops at the bin that brings the sum
            // to 51 or more. With q = 1, k0 equals n, the sum never exceeds it, and all 256 bins
            // are passed, giving A = 1.
            const int k0 = static_cast<int>(static_cast<float>(n) * q);
            float A = 0.0f;
            if (k0 >= 0) {
                int bins = 0, sum = 0;
                while (bins < 256 && sum <= k0) sum += histogram[bins++];
                // The loop has already stepped past the bin it stopped in, so this is that bin's
                // upper edge. Pixels of the bin itself lie below the threshold and turn black.
                A = static_cast<float>(bins) / 256.0f;
            }
            const std::size_t i = (std::size_t(y) * w + x) * 3;
            const float o[3] = {src[i] * 1.5259022e-5f, src[i + 1] * 1.5259022e-5f, src[i + 2] * 1.5259022e-5f};
            const float L = p.lumr * o[0] + p.lumg * o[1] + p.lumb * o[2];
            const float k = 1.0f;  // the mask of the cases below
            for (int c = 0; c < 3; ++c) {
                // With k = 1 the source term vanishes and e is exactly 0 or 1, which is why the
                // test can demand equality of every value.
                const float e = o[c] * (1 - k) + (L >= A ? k : 0.0f);
                out[i + c] = static_cast<unsigned short>(std::clamp(e, 0.0f, 1.0f) * 65535.0f);
            }
        }
    return out;
}

TEST(BlackWhite, ThresholdIsTheWindowsQuantile)
{
    MP_UI_SetIdealThreadCount(3);
    struct Case {
        const char* name;
        int w, h;
        float radius, quantile;
        bool panorama;
    } cases[] = {
        {"median, clipped at the edges", 47, 33, 0.02f, 0.5f, false},
        {"Weißpunkt 0: the darkest occupied bin's upper edge", 47, 33, 0.02f, 0.0f, false},
        {"Weißpunkt 1: only L >= 1 is white", 47, 33, 0.02f, 1.0f, false},
        {"panorama: the window wraps", 47, 33, 0.02f, 0.3f, true},
        {"panorama: window wider than the picture", 9, 40, 0.03f, 0.6f, true},
        {"step 3: the window slides in three lattice phases", 71, 52, 0.1f, 0.5f, false},
        {"step 3 in panorama, wider than the picture", 23, 52, 0.1f, 0.4f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The window radius in pixels, truncated: a control of 0.02 gives 5, 0.03 gives 7 and 0.1
        // gives 25.
        const int raw = static_cast<int>(500.0f * c.radius * 1.0f * 0.5f);
        auto p = KernelRecords::EngineRecord(raw);
        p->p[0][0] = c.radius;
        p->p[1][0] = c.quantile;
        // Six curve points at x = 0, 0.2 up to 1, all at height 1: a flat mask that applies the
        // threshold fully at every luminance.
        for (int k = 0; k < 6; ++k) {
            p->p[2][2 * k] = 0.2f * static_cast<float>(k);
            p->p[2][2 * k + 1] = 1.0f;
        }
        p->p[3][1] = 100.0f;
        // Panorama mode is a global setting and not part of the record, so each case has to set it
        // before the driver runs.
        MP_UI_SetPanoramaMode(c.panorama ? 1 : 0);
        const int t = MP_calcLoopstep(p->loopstep, raw, p.get());
        // Rounding down to a multiple of the step makes the lattice that starts at -r hit the
        // pixel's own row: 25 with step 3 becomes 24. The lower bound of 1 keeps a window when the
        // rounding would give 0.
        const int r = std::max(1, raw - raw % t);
        const Picture src = scene(c.w, c.h);
        Picture out(src.size());
        Picture in = src;
        ASSERT_EQ(MP_calcPixelBlackWhite(c.w, c.h, in.data(), out.data(), 6, 6, p.get()), MP_SUCCESS);
        // The reference takes outline and luminance weights from the same record, so this compares
        // how the window is used, not how its shape is computed.
        const Picture want = blackWhiteReference(src, c.w, c.h, *p, r, t, c.panorama);
        long white = 0;
        for (std::size_t i = 0; i < out.size(); ++i) {
            ASSERT_EQ(out[i], want[i]) << "value " << i;
            white += out[i] == 65535;
        }
        // The scene's luminance stays below 1, so quantile 1 must leave no white at all. The other
        // cases must show some white, so that an all-black picture cannot pass.
        if (c.quantile == 1.0f)
            EXPECT_EQ(white, 0);
        else
            EXPECT_GT(white, 0);
    }
    // Later tests in this process must find clipped windows again.
    MP_UI_SetPanoramaMode(0);
}

TEST(BlackWhite, ZeroMaskKeepsThePicture)
{
    const Picture src = scene(31, 20);
    auto p = KernelRecords::EngineRecord(5);
    p->p[0][0] = 0.02f;
    p->p[1][0] = 0.5f;
    // Only the x positions are set here; the heights stay as the record supplies them.
    for (int k = 0; k < 6; ++k) p->p[2][2 * k] = 0.2f * static_cast<float>(k);
    p->p[3][1] = 100.0f;
    Picture out = src;
    ASSERT_EQ(MP_calcPixelBlackWhite(31, 20, out.data(), out.data(), 6, 6, p.get()), MP_SUCCESS);
    // Even an untouched pixel passes through the unit-range float and back, so the comparison is
    // with the requantised source.
    for (std::size_t i = 0; i < out.size(); ++i) ASSERT_EQ(out[i], TestSupport::Requantised(src[i])) << i;
}

// Grey weighted by hue: the defaults give the channel mean * 0.9999 (greys) or the channel sum *
// 0.3333 (any colour: weight 1); a weight of 2 on a pure hue doubles it; black stays black.
TEST(Greyscale, WeighsTheGreyByHue)
{
    // A slider s weighs its hue by 2s, and neighbouring hues are interpolated. For (40000, 20000,
    // 0), halfway between red at 0 and yellow at 2, the weight is 1. Saturation blends the hue's
    // weight with 1: (20000, 20000, 40000) is half saturated, so blue at 0 still leaves 0.5 and a
    // grey of about 13332.
    struct Case {
        const char* name;
        float sliders[6];
        unsigned short pixel[3];
        double grey;
    } cases[] = {
        {"default grey", {0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f}, {30000, 30000, 30000}, 30000 * 0.9999},
        {"default colour", {0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f}, {40000, 10000, 2000}, 52000 * 0.3333},
        {"red doubled", {1.0f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f}, {30000, 0, 0}, 2 * 30000 * 0.3333},
        {"yellow off", {0.5f, 0.0f, 0.5f, 0.5f, 0.5f, 0.5f}, {30000, 30000, 0}, 0.0},
        {"blue at half saturation", {0.5f, 0.5f, 0.5f, 0.5f, 0.0f, 0.5f}, {20000, 20000, 40000}, 0.5 * 80000 * 0.3333},
        {"halfway red to yellow", {0.0f, 1.0f, 0.5f, 0.5f, 0.5f, 0.5f}, {40000, 20000, 0}, 1.0 * 60000 * 0.3333},
        {"clamped above white", {1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f}, {65535, 60000, 0}, 65535},
        {"black stays black", {1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f}, {0, 0, 0}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto p = KernelRecords::CpuRecord();
        for (int k = 0; k < 6; ++k) p->p[k][0] = c.sliders[k];
        p->p[6][1] = 100.0f;
        Picture pic(4 * 3 * 3);
        for (std::size_t i = 0; i < pic.size(); ++i) pic[i] = c.pixel[i % 3];
        ASSERT_EQ(MP_calcPixelGreyscale(4, 3, pic.data(), pic.data(), 6, 6, p.get()), MP_SUCCESS);
        for (std::size_t i = 0; i < pic.size(); ++i) ASSERT_NEAR(pic[i], std::min(65535.0, c.grey), 2.0) << i;
    }
}

// The weighed points restated from the samples' histogram.
struct Points {
    float black, white;
};
// All three channels share one histogram. Black is the last level whose cumulative share is at
// most e, white the first whose share exceeds 1 - e / 4, so the bright tail cut off is a quarter
// of the dark one.
Points weighedPoints(const Picture& src, double e)
{
    std::vector<std::uint64_t> h(65536, 0);
    for (unsigned short v : src) ++h[v];
    Points pts{0.0f, 1.0f};
    bool found = false;
    std::uint64_t sum = 0;
    for (int j = 0; j < 65536; ++j) {
        sum += h[j];
        const double f = static_cast<double>(sum) / static_cast<double>(src.size());
        // The share never falls as j grows, so overwriting leaves the last matching level. Empty
        // levels below the darkest sample match too, hence black can lie just under the first
        // occupied level.
        if (f <= e) pts.black = static_cast<float>(j) / 65535.0f;
        if (!found && f > 1 - 0.25 * e) {
            pts.white = static_cast<float>(j) / 65535.0f;
            found = true;
        }
    }
    return pts;
}

TEST(WeighedBW, StretchesBetweenTheHistogramsPoints)
{
    constexpr int w = 211, h = 157;
    Picture src = TestImages::NoiseValues(std::size_t(w) * h * 3, 5);
    // Values now span 9000 to 41767, leaving room at both ends so that the points found differ
    // from the defaults 0 and 1.
    for (unsigned short& v : src) v = static_cast<unsigned short>(9000 + v / 2);
    struct Case {
        const char* name;
        float spread;
        int threads;
    } cases[] = {{"Spreizung 0 (e = 0.00005), one thread", 0.0f, 1},
                 {"Spreizung 0, eight threads", 0.0f, 8},
                 {"Spreizung 0.6, three threads", 0.6f, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MP_UI_SetIdealThreadCount(c.threads);
        // Spread 0.6 gives e = 0.09005. At spread 0, e = 0.00005 of the 99381 samples is 4.97, so
        // at most 4 samples lie at or below black and at most 1 lies above white.
        const double e = std::clamp(0.25f * c.spread * c.spread + 0.00005f, 0.0f, 1.0f);
        const Points want = weighedPoints(src, e);
        auto p = KernelRecords::CpuRecord();
        p->p[0][0] = c.spread;
        p->p[1][1] = 100.0f;
        Picture in = src, out(src.size(), 0);
        ASSERT_EQ(MP_calcPixelWeighedBW(w, h, in.data(), out.data(), 6, 6, p.get()), MP_SUCCESS);
        EXPECT_EQ(in, src);  // separate buffers: the source stays
        // The driver leaves the points it found in the record. They must match exactly for any
        // thread count, since bands of integer counts add up the same in every split.
        EXPECT_EQ(p->lummin, want.black);
        EXPECT_EQ(p->lummax, want.white);
        std::vector<unsigned short> table(65536);
        ASSERT_EQ(MP_fillRangeTable(want.black, want.white, table.data()), MP_SUCCESS);
        for (std::size_t i = 0; i < out.size(); ++i) ASSERT_EQ(out[i], table[src[i]]) << i;
        // In place, the same picture.
        auto q = KernelRecords::CpuRecord();
        q->p[0][0] = c.spread;
        q->p[1][1] = 100.0f;
        // The source is overwritten here, so the points must come from the complete histogram
        // before any pixel changes. The fresh record carries no points over from the first run.
        ASSERT_EQ(MP_calcPixelWeighedBW(w, h, in.data(), in.data(), 6, 6, q.get()), MP_SUCCESS);
        EXPECT_EQ(in, out);
    }
}

// A flat black picture finds equal points (0 and 0), which the stretch handles with the factor 1:
// it stays black. A flat grey one finds the level below it and its own level, one apart, and turns
// white. At 40 % opacity the stretched layer is mixed with the source in fixed point.
TEST(WeighedBW, FlatPicturesAndOpacity)
{
    auto p = KernelRecords::CpuRecord();
    p->p[1][1] = 100.0f;
    // The destination starts at 1, so a black result proves that it was written.
    Picture black(20 * 10 * 3, 0), out(black.size(), 1);
    ASSERT_EQ(MP_calcPixelWeighedBW(20, 10, black.data(), out.data(), 6, 6, p.get()), MP_SUCCESS);
    EXPECT_EQ(p->lummin, 0.0f);
    EXPECT_EQ(p->lummax, 0.0f);
    EXPECT_EQ(out, black);
    Picture grey(20 * 10 * 3, 30000);
    // The record still holds the points 0 and 0 of the black picture, which this run has to
    // replace.
    ASSERT_EQ(MP_calcPixelWeighedBW(20, 10, grey.data(), out.data(), 6, 6, p.get()), MP_SUCCESS);
    EXPECT_EQ(p->lummin, 29999.0f / 65535.0f);
    EXPECT_EQ(p->lummax, 30000.0f / 65535.0f);
    EXPECT_EQ(out, Picture(grey.size(), 65535));

    const Picture src = scene(40, 30);
    auto full = KernelRecords::CpuRecord();
    full->p[1][1] = 100.0f;
    Picture stretched(src.size());
    ASSERT_EQ(
        MP_calcPixelWeighedBW(40, 30, const_cast<unsigned short*>(src.data()), stretched.data(), 6, 6, full.get()),
        MP_SUCCESS);
    auto mixed = KernelRecords::CpuRecord();
    // The weights 9831 and 6553 add up to 16384. A source of 30000 under a stretched value of
    // 40000 gives 33999, one below the exact 34000, because both the weight and the final shift
    // truncate.
    mixed->p[1][1] = 40.0f;
    Picture out40(src.size());
    ASSERT_EQ(MP_calcPixelWeighedBW(40, 30, const_cast<unsigned short*>(src.data()), out40.data(), 6, 6, mixed.get()),
              MP_SUCCESS);
    // An opacity alone mixes in 14-bit fixed point: d = trunc(0.4 * 16384) = 6553.
    for (std::size_t i = 0; i < src.size(); ++i)
        ASSERT_EQ(out40[i], (src[i] * (16384 - 6553) + 6553 * stretched[i]) >> 14) << i;
}

}  // namespace
