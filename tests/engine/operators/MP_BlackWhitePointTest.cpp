// The black and white point family: the range table, the manual, automatic and percentile points,
// and what each does when its memory cannot be had.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "FailingAllocations.h"
#include "KernelRecords.h"
#include "MP_BlackWhitePoint.h"
#include "MP_KernelDispatcher.h"
#include "MP_LuminanceStats.h"
#include "MP_Params.h"
#include "MP_Settings.h"
#include "MP_Status.h"
#include "TestImages.h"

namespace {

constexpr int kW = 16, kH = 8;

std::vector<unsigned short> ramp()
{
    std::vector<unsigned short> source(kW * kH * 3);
    for (std::size_t i = 0; i < source.size(); ++i) source[i] = static_cast<unsigned short>((i * 4099) % 65536);
    return source;
}

// Each channel stretched between B = 0.499 * black and W = 0.499 * white + 0.501, clamped; the
// points are handed back in lummin and lummax.
TEST(ManualBlackWhitePoint, StretchesEveryChannelBetweenThePoints)
{
    MP_UI_SetIdealThreadCount(4);
    struct Case {
        float black, white;
        double B, W;
    } cases[] = {{0.2f, 0.8f, 0.0998, 0.9002}, {0.0f, 0.5f, 0.0, 0.7505}, {1.0f, 0.0f, 0.499, 0.501}};
    const std::vector<unsigned short> source = ramp();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.black << " / " << c.white);
        auto p = std::make_unique<MP_Params>();
        std::memset(p.get(), 0, sizeof(MP_Params));
        p->p[0][0] = c.black;
        p->p[1][0] = c.white;
        p->p[2][1] = 100.0f;
        std::vector<unsigned short> out = source;
        ASSERT_EQ(MP_calcPixelmanualbwpoint(kW, kH, out.data(), out.data(), 6, 6, p.get()), MP_SUCCESS);
        EXPECT_NEAR(p->lummin, c.B, 1e-6);
        EXPECT_NEAR(p->lummax, c.W, 1e-6);
        for (std::size_t i = 0; i < out.size(); ++i) {
            const double t = std::clamp((source[i] / 65535.0 - c.B) / (c.W - c.B), 0.0, 1.0);
            ASSERT_NEAR(out[i], t * 65535.0, 2.0) << "sample " << i;
        }
    }
}

// The range table at the points the stretch is known by: exact values of the 16-bit lookup.
TEST(RangeTable, MapsTheRangeOntoTheFullScale)
{
    struct Case {
        const char* name;
        float black, white;
        std::vector<std::pair<int, int>> entries;  // input, output
    } cases[] = {
        {"0.25 .. 0.75",
         0.25f,
         0.75f,
         {{0, 0}, {16384, 0}, {16385, 2}, {49151, 65534}, {49152, 65535}, {65535, 65535}}},
        {"identity", 0.0f, 1.0f, {{0, 0}, {1, 1}, {257, 257}, {32768, 32768}, {65534, 65534}, {65535, 65535}}},
        {"black above white: factor 1", 0.6f, 0.4f, {{0, 0}, {39321, 0}, {45000, 5678}, {65535, 26214}}},
    };
    std::vector<unsigned short> table(65536);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(MP_fillRangeTable(c.black, c.white, table.data()), MP_SUCCESS);
        for (const auto& [in, out] : c.entries) EXPECT_NEAR(table[in], out, in == 45000 || in == 65535 ? 1 : 0) << in;
        // The engine's stretch does exactly the lookup, in place and from another buffer.
        std::vector<unsigned short> all(65536 * 3);
        for (int i = 0; i < 65536 * 3; ++i) all[i] = static_cast<unsigned short>(i / 3);
        auto p = KernelRecords::CpuRecord();
        p->lummin = c.black;
        p->lummax = c.white;
        std::vector<unsigned short> out(all.size());
        ASSERT_EQ(MP_calcPixelbwpoint(256, 256, all.data(), out.data(), 6, 6, p.get()), MP_SUCCESS);
        for (int i = 0; i < 65536 * 3; ++i) ASSERT_EQ(out[i], table[i / 3]) << i;
        ASSERT_EQ(MP_calcPixelbwpoint(256, 256, all.data(), all.data(), 6, 6, p.get()), MP_SUCCESS);
        EXPECT_EQ(all, out);
    }
}

// With the picture's own luminance range (what the pipeline reads before the call) the darkest
// luminance becomes 0 and the brightest 65535.
TEST(AutomaticBlackWhitePoint, StretchesThePicturesRangeToTheFullScale)
{
    // Grey pixels 12000 .. 33845: a clamped channel never lifts a pixel's luminance.
    std::vector<unsigned short> picture = TestImages::NoiseValues(64 * 32 * 3, 11);
    for (std::size_t i = 0; i < picture.size(); i += 3)
        picture[i] = picture[i + 1] = picture[i + 2] = static_cast<unsigned short>(12000 + picture[i] / 3);
    auto p = KernelRecords::CpuRecord();
    p->p[0][1] = 100.0f;
    MP_UI_GetMinMaxLuminance(picture.data(), &p->lummin, &p->lummax, 64.0f, 32.0f);
    const float before[2] = {p->lummin, p->lummax};
    ASSERT_EQ(MP_calcPixelautomaticbwpoint(64, 32, picture.data(), picture.data(), 6, 6, p.get()), MP_SUCCESS);
    EXPECT_EQ(p->lummin, before[0]);  // the record's points stay as given
    EXPECT_EQ(p->lummax, before[1]);
    float low = 0, high = 0;
    MP_UI_GetMinMaxLuminance(picture.data(), &low, &high, 64.0f, 32.0f);
    EXPECT_NEAR(low, 0.0f, 1e-3);
    EXPECT_NEAR(high, 1.0f, 1e-3);
}

// Without memory for the table the point drivers report it, write nothing and (manual) keep the
// record's points.
TEST(BlackWhitePoints, MissingTableIsReportedAndNothingIsWritten)
{
    const std::vector<unsigned short> source = ramp();
    for (auto driver : {MP_calcPixelmanualbwpoint, MP_calcPixelautomaticbwpoint, MP_calcPixelbwpoint}) {
        auto p = KernelRecords::CpuRecord();
        p->p[0][0] = 0.3f;
        p->p[1][0] = 0.7f;
        p->p[0][1] = p->p[2][1] = 100.0f;
        p->lummin = 0.1f;
        p->lummax = 0.6f;
        std::vector<unsigned short> in = source, out(source.size(), 77);
        int status;
        {
            const ScopedFailingAllocations fail(64 * 1024);
            status = driver(kW, kH, in.data(), out.data(), 6, 6, p.get());
        }
        EXPECT_EQ(status, MP_OUTOFMEMORY);
        EXPECT_EQ(out, std::vector<unsigned short>(source.size(), 77));
        EXPECT_EQ(p->lummin, 0.1f);
        EXPECT_EQ(p->lummax, 0.6f);
    }
}

// The percentile points restated: histogram of (wr R + wg G + wb B) >> 14, thresholds at whole
// counts, the three-segment curve per pixel.
struct PercentPoints {
    double S, M, L;
};
PercentPoints percentPoints(const std::vector<unsigned short>& picture, double s0, double s1, double s2)
{
    const long long wr = static_cast<long long>(0.299f * 16383.0f), wg = static_cast<long long>(0.587f * 16383.0f),
                    wb = static_cast<long long>(0.114f * 16383.0f);
    std::vector<std::uint64_t> cumulative(65536, 0);
    for (std::size_t i = 0; i < picture.size(); i += 3)
        ++cumulative[(wr * picture[i] + wg * picture[i + 1] + wb * picture[i + 2]) >> 14];
    for (int b = 1; b < 65536; ++b) cumulative[b] += cumulative[b - 1];
    const double n = static_cast<double>(picture.size() / 3);
    const auto bin = [&](double fraction) {
        const std::uint64_t target = static_cast<std::uint64_t>(std::min(n, std::floor(fraction * n)));
        return static_cast<double>(std::lower_bound(cumulative.begin(), cumulative.end(), target) -
                                   cumulative.begin()) /
               65536.0;
    };
    return {bin(std::pow(s0, 4) * 0.33), bin((1 - s1) * 0.33 + 0.335), bin(0.33 * std::pow(s2, 0.25) + 0.67)};
}

double percentTarget(double Y, const PercentPoints& q)
{
    if (Y >= q.L) return 0.5 + 0.5 * (1 - (Y - q.L) * (Y - q.L));
    if (Y >= q.M) {
        const double u = (Y - q.M) / (q.L - q.M + 0.001);
        return 0.5 + 0.5 * (1 - (1 - u) * (1 - u));
    }
    if (Y >= q.S) {
        const double u = (Y - q.S) / (q.M - q.S + 0.001);
        return 0.5 * u * u;
    }
    return 0;
}

// Grey levels in equal shares; every pixel checked against the restated curve.
void expectPercentile(int w, int h, double s0, double s1, double s2)
{
    const unsigned short levels[4] = {8000, 24000, 40000, 56000};
    std::vector<unsigned short> picture(static_cast<std::size_t>(w) * h * 3);
    for (std::size_t i = 0; i < picture.size(); ++i) picture[i] = levels[(i / 3) * 4 / (picture.size() / 3)];
    const PercentPoints q = percentPoints(picture, s0, s1, s2);
    auto p = KernelRecords::CpuRecord();
    p->p[0][0] = static_cast<float>(s0);
    p->p[1][0] = static_cast<float>(s1);
    p->p[2][0] = static_cast<float>(s2);
    p->p[3][1] = 100.0f;
    std::vector<unsigned short> out = picture;
    ASSERT_EQ(MP_calcPixelpercentbwpoint(w, h, out.data(), out.data(), 6, 6, p.get()), MP_SUCCESS);
    for (int level = 0; level < 4; ++level) {
        const std::size_t i = 3 * ((static_cast<std::size_t>(level) * 2 + 1) * (picture.size() / 3) / 8);
        const double Y = picture[i] / 65535.0;
        const double want = std::min(65535.0, picture[i] * percentTarget(Y, q) / (Y + 0.001));
        EXPECT_NEAR(out[i], want, 3.0) << "level " << picture[i];
        if (want == 0.0) {
            EXPECT_EQ(out[i] + out[i + 1] + out[i + 2], 0) << "below S: black";
        }
    }
}

TEST(PercentileBlackWhitePoint, ThresholdsFollowTheHistogram)
{
    // Defaults: S at bin 0, M at the first bin holding half the pixels, L at the last occupied bin,
    // where a pixel gets t = 1.
    {
        SCOPED_TRACE("defaults");
        expectPercentile(40, 30, 0.0, 0.5, 1.0);
        std::vector<unsigned short> picture(40 * 30 * 3, 56000);
        for (std::size_t i = 0; i < picture.size() / 2; ++i) picture[i] = 24000;
        const PercentPoints q = percentPoints(picture, 0.0, 0.5, 1.0);
        EXPECT_EQ(q.S, 0.0);
        EXPECT_EQ(q.M, static_cast<double>((24000LL * 16381) >> 14) / 65536.0);
        EXPECT_EQ(q.L, static_cast<double>((56000LL * 16381) >> 14) / 65536.0);
        EXPECT_NEAR(percentTarget(q.L, q), 1.0, 1e-12);
    }
    {
        SCOPED_TRACE("Schatten 1: S at the second level, the darkest quarter turns black");
        expectPercentile(40, 30, 1.0, 0.3, 0.7);
    }
}

// Strong edges, near-black colour noise, a light blue and white: the darkest third noise of 0..700
// levels per channel, then stripes of 8000 and 30000 two pixels wide, the blue (40000, 52000,
// 64000), whose blue the gain lifts past white (grey 0.37 at the middle point, white at the
// highlight point), and a last row of white.
std::vector<unsigned short> edgesNoiseAndBlue(int w, int h)
{
    std::vector<unsigned short> picture(static_cast<std::size_t>(w) * h * 3);
    unsigned v = 12345u;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            unsigned short* px = &picture[(static_cast<std::size_t>(y) * w + x) * 3];
            for (int c = 0; c < 3; ++c) {
                v = v * 1103515245u + 12345u;
                const unsigned short blue[3] = {40000, 52000, 64000};
                px[c] = y == h - 1         ? 65535
                        : x < w / 3        ? static_cast<unsigned short>((v >> 16) % 701)
                        : x < 2 * w / 3    ? ((x / 2) % 2 ? 30000 : 8000)
                                           : blue[c];
            }
        }
    return picture;
}

// Every sample is its channel times t / (Y + 0.001), each channel clipped at white on its own
// (the reduced worker), or that unclipped effect mixed at the layer's opacity and then clipped
// (the full worker): a colour lifted past white loses some of its hue, as the gain has it.
TEST(PercentileBlackWhitePoint, EverySampleIsItsChannelTimesTheGainClippedAlone)
{
    const int w = 30, h = 18;
    const std::vector<unsigned short> picture = edgesNoiseAndBlue(w, h);
    struct Case {
        const char* name;
        double s0, s1, s2;
        float opacity;
    };
    const Case cases[] = {
        {"defaults", 0.0, 0.5, 1.0, 100.0f},
        {"shadows 0.6, mid-tones 0.4, lights 0.8", 0.6, 0.4, 0.8, 100.0f},
        {"defaults at 60 % opacity", 0.0, 0.5, 1.0, 60.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const PercentPoints q = percentPoints(picture, c.s0, c.s1, c.s2);
        auto p = KernelRecords::CpuRecord();
        p->p[0][0] = static_cast<float>(c.s0);
        p->p[1][0] = static_cast<float>(c.s1);
        p->p[2][0] = static_cast<float>(c.s2);
        p->p[3][1] = c.opacity;
        std::vector<unsigned short> out(picture.size(), 0);
        std::vector<unsigned short> in = picture;
        ASSERT_EQ(MP_calcPixelpercentbwpoint(w, h, in.data(), out.data(), 6, 6, p.get()), MP_SUCCESS);
        int clipped = 0, largest = 0;
        for (std::size_t i = 0; i < picture.size(); i += 3) {
            const double o[3] = {picture[i] / 65535.0, picture[i + 1] / 65535.0, picture[i + 2] / 65535.0};
            const double Y = 0.299 * o[0] + 0.587 * o[1] + 0.114 * o[2];
            const double gain = percentTarget(Y, q) / (Y + 0.001);
            for (int k = 0; k < 3; ++k) {
                double e = o[k] * gain;
                if (e > 1.0) ++clipped;
                if (c.opacity < 100.0f) e = o[k] + (e - o[k]) * (c.opacity / 100.0);
                const int want = static_cast<int>(65535.0 * std::clamp(e, 0.0, 1.0));
                largest = std::max(largest, std::abs(want - out[i + k]));
                ASSERT_NEAR(out[i + k], want, 3) << "pixel " << i / 3 << " channel " << k << ", source "
                                                 << picture[i + k];
            }
        }
        EXPECT_GT(clipped, 0);  // the case: some channels lifted past white
    }
    // The blue itself at the defaults: blue clipped alone, red and green take the full gain.
    const PercentPoints q = percentPoints(picture, 0.0, 0.5, 1.0);
    auto p = KernelRecords::CpuRecord();
    p->p[1][0] = 0.5f;
    p->p[2][0] = 1.0f;
    p->p[3][1] = 100.0f;
    std::vector<unsigned short> out = picture;
    ASSERT_EQ(MP_calcPixelpercentbwpoint(w, h, out.data(), out.data(), 6, 6, p.get()), MP_SUCCESS);
    const std::size_t at = 3 * (static_cast<std::size_t>(w) - 1);
    const double Y = (0.299 * 40000 + 0.587 * 52000 + 0.114 * 64000) / 65535.0;
    const double gain = percentTarget(Y, q) / (Y + 0.001);
    ASSERT_GT(gain * 64000, 65535.0 * 1.1);
    EXPECT_EQ(out[at + 2], 65535);
    EXPECT_NEAR(out[at], 40000 * gain, 3.0);
    EXPECT_NEAR(out[at + 1], 52000 * gain, 3.0);
}

// More than 2^24 pixels: the highlight target is still reached (integer counts), so the tones keep
// their three segments instead of all falling into the first.
TEST(PercentileBlackWhitePoint, RightOnAPictureAbove16MegaPixels)
{
    expectPercentile(5001, 4003, 0.0, 0.5, 1.0);  // 20,019,003 pixels: 20,019,004 in single precision
}

}  // namespace
