// The gap-fill denoise against an independent reference of its passes (each a 3 x 3 window with the
// median sorted out, the spread test and the median-mean mix), its pass schedule and bounds, its
// layer pass and panorama wrap.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "MP_DenoiseGapFill.h"
#include "MP_Params.h"
#include "MP_Settings.h"
#include "MP_Status.h"
#include "MP_Task.h"
#include "OperatorRuns.h"
#include "RecordedMessages.h"
#include "TestImages.h"

namespace {

// Runs MP_calcPixelDeNoiseGapfill on small generated pictures and compares the 16-bit results
// within a level or two. record() builds the parameter block that the engine and the reference
// share, so both work from the same luminance weights. The first test chains referencePass() over
// a schedule written out by hand, the second needs no reference because the filtered value is
// known beforehand, and the third compares the engine at half opacity with its own full-opacity
// result. Panorama mode and the progress globals sit outside the record, so tests set them before
// the call.
constexpr float kUnit = 1.5259022e-05f;

// Everything not set here stays zero from the memset, which therefore has to come first. The
// luminance weights must be filled in too, since referencePass() reads them back from this record.
MP_Params record(float threshold, float iterations, float smoothing, float mask = 1.0f, float opacity = 100.0f)
{
    MP_Params p;
    std::memset(&p, 0, sizeof(p));
    MP_UI_GetLuminanzConvRGB(&p.lumr, &p.lumg, &p.lumb);
    p.p[0][0] = threshold;
    p.p[1][0] = iterations;
    p.p[2][0] = smoothing;
    TestSupport::SetFlatMask(p, 3, mask);
    p.p[4][1] = opacity;
    return p;
}

// One pass with threshold t, smoothing s and lower bound lower, edge rows repeated, columns
// repeated or wrapped.
std::vector<unsigned short> referencePass(const std::vector<unsigned short>& in, int w, int h, const MP_Params& p,
                                          float t, float s, float lower, float mask, bool wrap)
{
    const int fr = static_cast<int>(p.lumr * 16384.0f), fg = static_cast<int>(p.lumg * 16384.0f),
              fb = static_cast<int>(p.lumb * 16384.0f);
    // Results go to a separate buffer, so each window reads the input of the pass and never a
    // pixel already filtered in it.
    std::vector<unsigned short> out(in.size());
    const auto at = [&](int x, int y) {
        y = std::clamp(y, 0, h - 1);
        // Adding w once is enough because the window reaches only one column outside: x = -1
        // becomes w - 1, and x = w becomes 0.
        x = wrap ? (x + w) % w : std::clamp(x, 0, w - 1);
        return &in[(static_cast<size_t>(y) * w + x) * 3];
    };
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const unsigned short* c = at(x, y);
            float v[3];
            for (int ch = 0; ch < 3; ++ch) v[ch] = c[ch] * kUnit;
            // The centre's luminance comes from floats, the neighbours' from 14-bit integer
            // weights. The two can truncate differently, so even a uniform area may show a small
            // non-zero spread.
            const int lc = static_cast<int>((p.lumr * v[0] + p.lumg * v[1] + p.lumb * v[2]) * 65535.0f);
            int spread = 0;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    const unsigned short* n = at(x + dx, y + dy);
                    spread = std::max(spread, std::abs(((n[0] * fr + n[1] * fg + n[2] * fb) >> 14) - lc));
                }
            const float z = spread * kUnit;
            // The band includes its lower end and excludes its upper one. With t = 0 the lower
            // bound is 0 as well, and no spread is below 0, so nothing is treated.
            if (lower <= z && z < t)
                for (int ch = 0; ch < 3; ++ch) {
                    std::vector<int> window;
                    for (int dy = -1; dy <= 1; ++dy)
                        for (int dx = -1; dx <= 1; ++dx) window.push_back(at(x + dx, y + dy)[ch]);
                    std::sort(window.begin(), window.end());
                    double sum = 0;
                    for (int value : window) sum += value;
                    // With s = 0 this is the pure median, the fifth of nine sorted values; with s
                    // = 1 it is the pure mean.
                    const double mixed = (sum / 9.0 * s + window[4] * (1.0 - s)) / 65535.0;
                    v[ch] = static_cast<float>(v[ch] * (1.0 - mask) + mixed * mask);
                }
            for (int ch = 0; ch < 3; ++ch) out[(static_cast<size_t>(y) * w + x) * 3 + ch] = static_cast<unsigned short>(v[ch] * 65535.0f);
        }
    return out;
}

}  // namespace

TEST(DeNoiseGapfill, PassesFollowTheScheduleOfThresholdsAndSmoothing)
{
    MP_UI_SetIdealThreadCount(4);
    const int panorama = MP_UI_GetPanoramaMode();
    constexpr int kW = 29, kH = 21;
    // Soft noise: spreads of a few percent, so the thresholds decide which pixels are treated.
    std::vector<unsigned short> picture = TestImages::Noise(kW, kH, 4).pixels;
    // Values land between 20000 and 24095, so no spread exceeds about 4095 / 65535 = 0.062.
    for (unsigned short& v : picture) v = static_cast<unsigned short>(20000 + v / 16);
    struct Case {
        const char* name;
        float t0, iterations, smoothing, mask;
        bool wrap;
        std::vector<float> thresholds;  // of the passes, in t0
    } cases[] = {
        {"default three passes", 0.05f, 0.30f, 0.0f, 1.0f, false, {1.0f, 2.0f / 3.0f, 1.0f / 3.0f}},
        {"one pass, pure mean", 0.05f, 0.0f, 1.0f, 1.0f, false, {1.0f}},
        {"two passes, half smoothing, half mask", 0.04f, 0.12f, 0.5f, 0.5f, false, {1.0f, 0.5f}},
        {"lower bound capped above 0.08", 0.3f, 0.0f, 0.0f, 1.0f, false, {1.0f}},
        {"panorama repeats the edge rows", 0.05f, 0.12f, 0.3f, 1.0f, true, {1.0f, 0.5f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MP_UI_SetPanoramaMode(c.wrap ? 1 : 0);
        MP_Params p = record(c.t0, c.iterations, c.smoothing, c.mask);
        std::vector<unsigned short> expected = picture;
        const float n = static_cast<float>(c.thresholds.size());
        for (size_t j = 0; j < c.thresholds.size(); ++j) {
            const float t = c.t0 * c.thresholds[j];
            // Smoothing falls in step with the threshold. Two passes at 0.5 use 0.5 and then 0.25,
            // while t0 = 0.04 gives thresholds 0.04 and 0.02 with lower bounds 0.01 and 0.005.
            const float s = (n - j) * c.smoothing / n;
            expected = referencePass(expected, kW, kH, p, t, s, std::min(t * 0.25f, 0.02f), c.mask, c.wrap);
        }
        std::vector<unsigned short> out = picture;
        // Source and destination are the same buffer here, so this also covers running in place.
        ASSERT_EQ(MP_calcPixelDeNoiseGapfill(kW, kH, out.data(), out.data(), 6, 6, &p), MP_SUCCESS);
        EXPECT_LE(TestSupport::LargestDifference(out, expected), 1);
        EXPECT_NE(out, picture) << "some pixels are treated";
    }
    MP_UI_SetPanoramaMode(panorama);
}

TEST(DeNoiseGapfill, SpreadBandDecidesWhichPixelIsTreated)
{
    MP_UI_SetIdealThreadCount(2);
    constexpr int kW = 5, kH = 5;
    struct Case {
        const char* name;
        float t0, spread;
        bool treated;
    } cases[] = {
        {"inside the band", 0.06f, 0.03f, true},
        {"below t0 / 4", 0.06f, 0.012f, false},
        {"at or above the threshold", 0.06f, 0.07f, false},
        {"lower bound 0.02 for t0 above 0.08", 0.3f, 0.03f, true},
        {"below the capped bound", 0.3f, 0.015f, false},
        {"threshold 0 treats nothing", 0.0f, 0.03f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<unsigned short> picture(kW * kH * 3, 30000);
        // All three channels rise equally, so the luminance rises by about the same amount: a
        // spread of 0.03 gives 30000 + 1966 = 31966.
        const unsigned short raised = static_cast<unsigned short>(30000 + c.spread * 65535.0f);
        for (int ch = 0; ch < 3; ++ch) picture[(2 * kW + 2) * 3 + ch] = raised;
        MP_Params p = record(c.t0, 0.0f, 0.0f);
        std::vector<unsigned short> out(picture.size());
        ASSERT_EQ(MP_calcPixelDeNoiseGapfill(kW, kH, picture.data(), out.data(), 6, 6, &p), MP_SUCCESS);
        // Eight of the nine window values are 30000, so a treated centre drops to that median,
        // while an untreated one keeps its raised value.
        EXPECT_NEAR(out[(2 * kW + 2) * 3], c.treated ? 30000 : raised, 1);
    }
}

TEST(DeNoiseGapfill, TenPassesReportProgressAndTheLayerPassMixesWithTheSource)
{
    MP_UI_SetIdealThreadCount(4);
    constexpr int kW = 31, kH = 70;
    std::vector<unsigned short> picture = TestImages::Noise(kW, kH, 9).pixels;
    for (unsigned short& v : picture) v = static_cast<unsigned short>(10000 + v / 8);
    MP_Params p = record(0.1f, 1.0f, 0.2f);
    std::vector<unsigned short> full(picture.size());
    {
        RecordedMessages recorded;
        _category = 1;
        _progressstart = 0.0f;
        _progressdelta = 1.0f;
        ASSERT_EQ(MP_calcPixelDeNoiseGapfill(kW, kH, picture.data(), full.data(), 6, 6, &p), MP_SUCCESS);
        _category = -1;
        ASSERT_EQ(recorded.messages().size(), 10u);
        EXPECT_FLOAT_EQ(recorded.messages().front().second, 0.1f);
        EXPECT_FLOAT_EQ(recorded.messages().back().second, 1.0f);
    }
    // Only the opacity differs from the run above. The expected average holds if the source is
    // mixed in once after all ten passes, not after each one.
    MP_Params half = record(0.1f, 1.0f, 0.2f, 1.0f, 50.0f);
    std::vector<unsigned short> mixed(picture.size());
    ASSERT_EQ(MP_calcPixelDeNoiseGapfill(kW, kH, picture.data(), mixed.data(), 6, 6, &half), MP_SUCCESS);
    for (size_t i = 0; i < picture.size(); ++i) ASSERT_NEAR(mixed[i], (full[i] + picture[i]) / 2.0, 1.5) << i;
}
