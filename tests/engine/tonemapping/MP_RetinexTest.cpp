// The multiscale retinex operators: the recursive Gaussian, the scale distribution, the mask mix,
// in-place runs, failed allocations (never blending an unwritten retinex image) and cancel.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

#include "FailingAllocations.h"
#include "KernelRecords.h"
#include "MP_Engine.h"
#include "MP_Params.h"
#include "MP_Settings.h"
#include "MP_Status.h"
#include "MP_Retinex.h"
#include "TestImages.h"

namespace {

using Picture = std::vector<unsigned short>;
using Driver = int (*)(int, int, unsigned short*, unsigned short*, int, int, MP_Params*);

class Retinex : public testing::Test {
protected:
    static void SetUpTestSuite() { MP_UI_Init("", 4); }
    void TearDown() override
    {
        g_failNothrowArrays = false;
        MP_UI_SetIsCalculatingCancelRequest(0);
    }
};

std::unique_ptr<MP_Params> record(float intensity)
{
    auto p = KernelRecords::CpuRecord();
    p->p[0][0] = 0.5f;
    p->p[1][0] = intensity;
    p->p[2][0] = 0.5f;
    for (int k = 0; k < 6; ++k) {
        p->p[5][2 * k] = 0.2f * k;
        p->p[5][2 * k + 1] = 1.0f;
    }
    p->p[6][1] = 100.0f;
    return p;
}

TEST_F(Retinex, RecursiveGaussianKeepsConstantsAndHasTheScaleAsItsWidth)
{
    for (float s : {0.3f, 1.0f, 2.0f, 5.0f, 40.0f, 127.0f}) {
        SCOPED_TRACE(s);
        MP_RXCoefs c;
        MP_RX_compute_coefs3(&c, s);
        EXPECT_NEAR(c.B + (c.b1 + c.b2 + c.b3) / c.b0, 1.0, 1e-5);
        const int n = 3000;
        std::vector<float> line(n, 3.25f), out(n);
        std::vector<double> F(n + 3), G(n + 3);
        MP_RX_gausssmooth(line.data(), out.data(), F.data(), G.data(), n, 1, c);
        for (int i : {0, 1, n / 2, n - 2, n - 1}) EXPECT_NEAR(out[i], 3.25f, 1e-4) << i;
        if (s < 2.0f) continue;
        // An impulse in the middle spreads with a standard deviation close to the scale (the
        // recursion overestimates it by about 11 % at small scales).
        std::vector<float> impulse(n, 0.0f);
        impulse[n / 2] = 1.0f;
        MP_RX_gausssmooth(impulse.data(), out.data(), F.data(), G.data(), n, 1, c);
        double sum = 0, var = 0;
        for (int i = 0; i < n; ++i) sum += out[i];
        for (int i = 0; i < n; ++i) var += out[i] * double(i - n / 2) * (i - n / 2);
        EXPECT_NEAR(sum, 1.0, 1e-3);
        EXPECT_NEAR(std::sqrt(var / sum), s, 0.15 * s);
    }
    // The stride form reads and writes every stride-th sample.
    MP_RXCoefs c;
    MP_RX_compute_coefs3(&c, 3.0f);
    std::vector<float> strided(300, 0.0f), out(300, -1.0f);
    std::vector<double> F(103), G(103);
    for (int i = 0; i < 100; ++i) strided[3 * i] = 2.0f;
    MP_RX_gausssmooth(strided.data(), out.data(), F.data(), G.data(), 100, 3, c);
    EXPECT_NEAR(out[150], 2.0f, 1e-4);
    EXPECT_EQ(out[151], -1.0f);
}

TEST_F(Retinex, ScaleDistribution)
{
    float s[16];
    MP_RX_retinex_scales_distribution(s, 3, 20);  // a picture below 400 pixels
    EXPECT_NEAR(s[0], 2 + 10 / 9.0, 1e-5);
    EXPECT_NEAR(s[1], 2 + 40 / 9.0, 1e-5);
    EXPECT_NEAR(s[2], 12.0, 1e-5);
    MP_RX_retinex_scales_distribution(s, 5, 250);  // 5,000 pixels or more
    EXPECT_NEAR(s[4], 127.0, 1e-4);
}

// On a uniform grey v every surround is v / 256 + 1, so each value is
// ln(128 / 3) (ln(v + 1) - ln(v / 256 + 1)), placed in the output window 20 -+ 3k.
TEST_F(Retinex, UniformGreyLandsAtItsPlaceInTheOutputWindow)
{
    for (int v : {1000, 20000, 65535}) {
        for (float k : {1.0f, 1.75f, 2.5f}) {
            SCOPED_TRACE(testing::Message() << "grey " << v << ", spread " << k);
            const double value = std::log(128.0 / 3.0) * (std::log(v + 1.0) - std::log(v / 256.0 + 1.0));
            const double expected = std::clamp((value - (20 - 3 * k)) * 65535.0 / (6 * k), 0.0, 65535.0);
            Picture grey(24 * 16 * 3, static_cast<unsigned short>(v)), retinex(grey.size(), 0);
            ASSERT_EQ(MP_MultiscaleRetinex(grey.data(), 3, retinex.data(), 24, 16, 3, k), MP_SUCCESS);
            for (unsigned short r : retinex) ASSERT_NEAR(r, expected, 8.0);
            auto p = record(1.0f);
            ASSERT_EQ(MP_MultiscaleLumRetinex(grey.data(), 3, retinex.data(), 24, 16, 0.87f, k, p.get(), nullptr),
                      MP_SUCCESS);
            for (unsigned short r : retinex) ASSERT_NEAR(r, expected, 8.0);
        }
    }
}

// Intensity 0 makes the mask 0: the reduced worker hands the source back unchanged; a full mask
// replaces it by the retinex image, which spreads over the output window.
TEST_F(Retinex, MaskMixesSourceAndRetinexImage)
{
    const TestImages::Image16 atrium = TestImages::LoadSharedHDR16("data/hdr/mpi_atrium_3.hdr", 200);
    ASSERT_GT(atrium.width, 0);
    for (Driver d : {MP_calcPixelRetinex, MP_calcPixelLumRetinex}) {
        Picture src = atrium.pixels, out(src.size(), 1);
        auto off = record(0.0f);
        ASSERT_EQ(d(atrium.width, atrium.height, src.data(), out.data(), 6, 6, off.get()), MP_SUCCESS);
        EXPECT_EQ(out, src);
        auto on = record(1.0f);
        ASSERT_EQ(d(atrium.width, atrium.height, src.data(), out.data(), 6, 6, on.get()), MP_SUCCESS);
        unsigned short lo = 65535, hi = 0;
        for (unsigned short v : out) lo = std::min(lo, v), hi = std::max(hi, v);
        EXPECT_GT(hi, 0.95 * 65535);
        EXPECT_GT(hi - lo, 0.5 * 65535);
        // In place: the same pixels.
        Picture inPlace = src;
        auto again = record(1.0f);
        ASSERT_EQ(d(atrium.width, atrium.height, inPlace.data(), inPlace.data(), 6, 6, again.get()), MP_SUCCESS);
        EXPECT_EQ(inPlace, out);
    }
}

TEST_F(Retinex, FailuresLeaveTheDestinationUntouched)
{
    const Picture src = TestImages::Noise(30, 20, 3).pixels;
    const Picture sentinel(src.size(), 999);
    for (Driver d : {MP_calcPixelRetinex, MP_calcPixelLumRetinex}) {
        auto p = record(1.0f);
        Picture out = sentinel;
        Picture in = src;
        EXPECT_EQ(d(30, 20, nullptr, out.data(), 6, 6, p.get()), MP_ZEROPOINTER);
        EXPECT_EQ(d(30, 0, in.data(), out.data(), 6, 6, p.get()), MP_NORESOLUTION);
        g_failNothrowArrays = true;  // retinex image, planes, line buffers: none to be had
        EXPECT_EQ(d(30, 20, in.data(), out.data(), 6, 6, p.get()), MP_OUTOFMEMORY);
        g_failNothrowArrays = false;
        MP_UI_SetIsCalculatingCancelRequest(1);
        EXPECT_EQ(d(30, 20, in.data(), out.data(), 6, 6, p.get()), MP_CANCELLED);
        MP_UI_SetIsCalculatingCancelRequest(0);
        EXPECT_EQ(out, sentinel);
    }
    // The multiscale step itself says when it could not write the retinex image.
    Picture in = src, retinex = sentinel;
    g_failNothrowArrays = true;
    EXPECT_EQ(MP_MultiscaleRetinex(in.data(), 3, retinex.data(), 30, 20, 3, 1.75f), MP_OUTOFMEMORY);
    auto p = record(1.0f);
    EXPECT_EQ(MP_MultiscaleLumRetinex(in.data(), 3, retinex.data(), 30, 20, 0.87f, 2.375f, p.get(), nullptr),
              MP_OUTOFMEMORY);
    g_failNothrowArrays = false;
    EXPECT_EQ(retinex, sentinel);
}

}  // namespace
