// Curves derived for the picture: histogram equalisation (its curve, its sampling, the caller's
// record, the undefined case) and dynamic luminance (its curve points, its stages, failures of the
// drivers it runs).
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "FailingAllocations.h"
#include "KernelRecords.h"
#include "MP_BlackWhite.h"
#include "MP_DynamicLuminance.h"
#include "MP_Gradation.h"
#include "MP_Params.h"
#include "MP_Settings.h"
#include "MP_Status.h"
#include "TestImages.h"

namespace {

constexpr int kW = 61, kH = 40;
using Picture = std::vector<unsigned short>;

Picture noise(std::uint32_t seed) { return TestImages::NoiseValues(kW * kH * 3, seed); }

// Dark-heavy noise: most luminances in the lower half, so equalising bends the curve.
Picture darkNoise(std::uint32_t seed)
{
    Picture p = noise(seed);
    for (unsigned short& v : p) v = static_cast<unsigned short>(v * (v / 65535.0) * 0.7);
    return p;
}

Picture run(int (*driver)(int, int, unsigned short*, unsigned short*, int, int, MP_Params*), const Picture& in,
            MP_Params& p, int* status = nullptr)
{
    Picture source = in, out(in.size(), 5);
    const int s = driver(kW, kH, source.data(), out.data(), 6, 6, &p);
    if (status)
        *status = s;
    else
        EXPECT_EQ(s, MP_SUCCESS);
    EXPECT_EQ(source, in);
    return out;
}

std::unique_ptr<MP_Params> equalizeRecord(float strength)
{
    auto p = KernelRecords::CpuRecord();
    p->p[0][0] = strength;
    p->p[1][1] = 100.0f;
    return p;
}

TEST(HistogramEqualize, StrengthZeroIsTheIdentityAndTheCallersRecordStays)
{
    const Picture in = darkNoise(1);
    auto p = equalizeRecord(0.0f);
    EXPECT_EQ(run(MP_calcPixelHistogramEqualize, in, *p), in);
    auto q = equalizeRecord(0.8f);
    const MP_Params before = *q;
    const Picture bent = run(MP_calcPixelHistogramEqualize, in, *q);
    EXPECT_NE(bent, in);
    EXPECT_EQ(std::memcmp(q->p, before.p, sizeof(q->p[0]) * 2), 0);  // rows 0 ("Stärke") and 1 as given
    EXPECT_EQ(run(MP_calcPixelHistogramEqualize, in, *q), bent);     // so a second run is the same
}

// The curve from the histogram restated: every third row and column, bins 10 .. 16374.
TEST(HistogramEqualize, AppliesTheEqualisingCurve)
{
    const Picture in = darkNoise(2);
    const float s = 0.7f;
    std::vector<double> h(16384, 0);
    const long long wr = static_cast<long long>(0.299f * 16383), wg = static_cast<long long>(0.587f * 16383),
                    wb = static_cast<long long>(0.114f * 16383);
    for (int y = 0; y < kH; y += 3)
        for (int x = 0; x < kW; x += 3) {
            const std::size_t i = (std::size_t(y) * kW + x) * 3;
            ++h[(wr * in[i] + wg * in[i + 1] + wb * in[i + 2]) >> 16];
        }
    double total = 0;
    for (int k = 10; k <= 16374; ++k) total += h[k];
    const auto F = [&](int bin) {
        double c = 0;
        for (int k = 10; k <= bin; ++k) c += h[k];
        return static_cast<float>(c / total);
    };
    auto curve = KernelRecords::CpuRecord();
    const float ys[6] = {0,
                         0.2f + 0.35f * s * (F(3276) - 0.2f),
                         0.4f + 0.7f * s * (F(6553) - 0.4f),
                         0.6f + 0.7f * s * (F(9830) - 0.6f),
                         0.8f + 0.35f * s * (F(13107) - 0.8f),
                         1};
    for (int k = 0; k < 6; ++k) {
        curve->p[0][2 * k] = 0.2f * k;
        curve->p[0][2 * k + 1] = ys[k];
    }
    curve->p[1][1] = 100.0f;
    EXPECT_GT(ys[2], 0.45f);  // the dark picture is brightened
    auto p = equalizeRecord(s);
    EXPECT_EQ(run(MP_calcPixelHistogramEqualize, in, *p), run(MP_calcPixelGradationLagrange, in, *curve));
}

// Only every third row is sampled: a line of another tone on row 1 does not change the curve, so
// every other row comes out the same.
TEST(HistogramEqualize, LineOnAnUnsampledRowDoesNotChangeTheCurve)
{
    const Picture in = darkNoise(3);
    Picture lined = in;
    for (int x = 0; x < kW; ++x)
        for (int c = 0; c < 3; ++c) lined[(kW + x) * 3 + c] = 65000;
    auto p = equalizeRecord(1.0f), q = equalizeRecord(1.0f);
    const Picture a = run(MP_calcPixelHistogramEqualize, in, *p), b = run(MP_calcPixelHistogramEqualize, lined, *q);
    for (std::size_t i = 0; i < a.size(); ++i)
        if (i / 3 / kW != 1) {
            ASSERT_EQ(a[i], b[i]) << i;
        }
}

// No sample in bins 10 .. 16374 (black to within bin 9, or white): no curve is defined and the
// picture is left as it was.
TEST(HistogramEqualize, PictureOutsideTheCountedBinsIsLeftUnchanged)
{
    for (unsigned short level : {0, 30, 65535}) {
        SCOPED_TRACE(level);
        Picture in(kW * kH * 3, level);
        in[3 * 5] = 20000;  // an unsampled pixel (row 0, column 5)
        auto p = equalizeRecord(1.0f);
        EXPECT_EQ(run(MP_calcPixelHistogramEqualize, in, *p), in);
    }
}

// A failure of the driver it runs is handed on, and the destination stays as it was.
TEST(HistogramEqualize, FailureOfTheCurveIsReported)
{
    const Picture in = darkNoise(4);
    auto p = equalizeRecord(0.8f);
    int status = MP_SUCCESS;
    Picture out;
    {
        const ScopedFailingAllocations fail(200 * 1024);  // the gain table, not the histogram
        out = run(MP_calcPixelHistogramEqualize, in, *p, &status);
    }
    EXPECT_EQ(status, MP_OUTOFMEMORY);
    EXPECT_EQ(out, Picture(in.size(), 5));
}

// Dynamic luminance is GradationLagrange with its curve points, then WeighedBW at spread 0: checked
// against those two drivers run by hand with the points the sliders give.
TEST(DynamicLuminance, CurveFromTheSlidersThenTheWeighedStretch)
{
    struct Case {
        const char* name;
        float intensity, compression;
        float ys[4];
    } cases[] = {
        {"Intensität 0.5: identity", 0.5f, 0.0f, {0.2f, 0.4f, 0.6f, 0.8f}},
        {"Intensität 1, Kompression 0", 1.0f, 0.0f, {0.36f, 0.61f, 0.79f, 0.94f}},
        {"Intensität 0, Kompression 1", 0.0f, 1.0f, {0.21f, 0.24f, 0.26f, 0.45f}},
    };
    const Picture in = darkNoise(5);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto curve = KernelRecords::CpuRecord();
        const float ys[6] = {0, c.ys[0], c.ys[1], c.ys[2], c.ys[3], 1};
        for (int k = 0; k < 6; ++k) {
            curve->p[0][2 * k] = 0.2f * k;
            curve->p[0][2 * k + 1] = ys[k];
        }
        curve->p[1][1] = 100.0f;
        Picture want = run(MP_calcPixelGradationLagrange, in, *curve);
        auto stretch = KernelRecords::CpuRecord();
        stretch->p[1][1] = 100.0f;
        ASSERT_EQ(MP_calcPixelWeighedBW(kW, kH, want.data(), want.data(), 6, 6, stretch.get()), MP_SUCCESS);

        auto p = KernelRecords::CpuRecord();
        p->p[0][0] = c.intensity;
        p->p[1][0] = c.compression;
        p->p[2][1] = 100.0f;
        const MP_Params before = *p;
        const Picture got = run(MP_calcPixelDynamicLuminance, in, *p);
        long off = 0;
        for (std::size_t i = 0; i < got.size(); ++i) off += std::abs(int(got[i]) - int(want[i])) > 2;
        EXPECT_EQ(off, 0);
        EXPECT_EQ(std::memcmp(p->p, before.p, sizeof(p->p[0]) * 3), 0);
        EXPECT_EQ(p->lummin, before.lummin);  // WeighedBW wrote its points into a private record
    }
}

// The stages' failures are handed on: no memory for WeighedBW's histograms (every allocation from
// 1 MB up fails) or for the effect layer (the driver's first allocation fails) gives
// MP_OUTOFMEMORY and an untouched destination.
TEST(DynamicLuminance, FailingStageIsReportedAndNothingIsWritten)
{
    const Picture in = darkNoise(6);
    for (bool layer : {false, true}) {
        SCOPED_TRACE(layer ? "effect layer" : "histograms");
        auto p = KernelRecords::CpuRecord();
        p->p[0][0] = 0.8f;
        p->p[2][1] = 60.0f;
        Picture source = in, out(in.size(), 5);
        int status = MP_SUCCESS;
        {
            const ScopedFailingAllocations fail(layer ? 0 : 1024 * 1024);
            if (layer) g_failAllocationCountdown = 1;
            status = MP_calcPixelDynamicLuminance(kW, kH, source.data(), out.data(), 6, 6, p.get());
            g_failAllocationCountdown = 0;
        }
        EXPECT_EQ(status, MP_OUTOFMEMORY);
        EXPECT_EQ(out, Picture(in.size(), 5));
    }
}

}  // namespace
