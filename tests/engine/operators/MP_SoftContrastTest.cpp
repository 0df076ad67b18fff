// Soft contrast and soft detail against a per-pixel reference in double (the guide's box blur is the
// engine's tested blur), their neutral settings, kernel sizes, the two workers' clamping, the
// iteration forms' progress and buffers, and failing allocations.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "AllocationSweep.h"
#include "FailingAllocations.h"
#include "KernelRecords.h"
#include "MP_Blur.h"
#include "MP_Params.h"
#include "MP_Settings.h"
#include "MP_SoftContrast.h"
#include "MP_Status.h"
#include "MP_Task.h"
#include "OperatorRuns.h"
#include "RecordedMessages.h"
#include "TestImages.h"

namespace {

using TestImages::Image16;

struct Controls {
    bool detail;
    float G, S, mask;
    float opacity;  // below 100: the full worker
};

std::unique_ptr<MP_Params> recordOf(const Controls& c)
{
    auto p = KernelRecords::CpuRecord();
    p->p[0][0] = c.G;
    p->p[1][0] = c.S;
    TestSupport::SetFlatMask(*p, 2, c.mask);
    p->p[3][1] = c.opacity;
    return p;
}

// The stated computation: 15-bit guide (inverted for soft contrast with s < 0), two box passes of
// kernel K, then the overlay or root gain per pixel in double.
Image16 reference(const Image16& in, const Controls& c, int K)
{
    const int W = in.width, H = in.height;
    const double s = c.detail ? 2.0 * c.S - 1.0 : 8.0 * c.S - 4.0;
    const int wr = static_cast<int>(0.299f * 16384.0f), wg = static_cast<int>(0.587f * 16384.0f),
              wb = static_cast<int>(0.114f * 16384.0f);
    std::vector<short> guide(static_cast<std::size_t>(W) * H);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const int L = (wr * in.at(x, y, 0) + wg * in.at(x, y, 1) + wb * in.at(x, y, 2)) >> 15;
            guide[static_cast<std::size_t>(y) * W + x] = static_cast<short>(!c.detail && s < 0 ? 32767 - L : L);
        }
    if (K / 2 > 0) EXPECT_EQ(MP_MT_BlurSignedShortBufferKernelSize(K, 2, W, H, guide.data(), guide.data(), 0, 2), 0);
    const double k = c.mask, op = c.opacity / 100.0;
    Image16 out = in;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            double v[3];
            for (int ch = 0; ch < 3; ++ch) v[ch] = in.at(x, y, ch) / 65535.0;
            const double Y = 0.299 * v[0] + 0.587 * v[1] + 0.114 * v[2];
            const double m = guide[static_cast<std::size_t>(y) * W + x] / 32767.0;
            double gain;
            if (c.detail) {
                gain = 1 - s + s * std::sqrt(Y / (m + 0.001));
            } else {
                const double o = Y < 0.5 ? 2 * Y * m : 1 - 2 * (1 - Y) * (1 - m);
                gain = std::max(0.0, 1 - std::fabs(s) + std::fabs(s) * o / (0.001 + Y));
            }
            for (int ch = 0; ch < 3; ++ch) {
                double e;
                if (op < 1.0) {
                    e = v[ch] * (1 - k) + std::clamp(v[ch] * gain, 0.0, 1.0) * k;
                    e = std::clamp(v[ch] + (e - v[ch]) * op, 0.0, 1.0);
                } else {
                    e = std::clamp(v[ch] * ((1 - k) + k * gain), 0.0, 1.0);
                }
                out.at(x, y, ch) = static_cast<unsigned short>(e * 65535.0);
            }
        }
    return out;
}

int kernelOf(const Controls& c, int W, int H, float G)
{
    const float side = static_cast<float>(std::max(W, H));
    return c.detail ? 2 * static_cast<int>(0.5f * side * (0.01f + 0.25f * G))
                    : 2 * static_cast<int>(0.5f * side * 0.25f * G);
}

TestSupport::KernelDriver driverOf(const Controls& c)
{
    return c.detail ? MP_calcPixelSoftDetail : MP_calcPixelSoftContrast;
}

class SoftContrast : public testing::Test {
protected:
    void SetUp() override { MP_UI_SetIdealThreadCount(3); }
    void TearDown() override { MP_UI_SetIdealThreadCount(1); }
};

TEST_F(SoftContrast, DriversFollowTheGainsOfBothWorkers)
{
    const Image16 source = TestImages::Noise(41, 29, 7);
    struct Case {
        const char* name;
        Controls c;
    } cases[] = {
        {"contrast, no smoothing: own luminance, inverted guide", {false, 0.0f, 0.25f, 1.0f, 100.0f}},
        {"contrast, brightening, half mask, reduced", {false, 0.4f, 0.75f, 0.5f, 100.0f}},
        {"contrast, brightening, half mask, full", {false, 0.4f, 0.75f, 0.5f, 99.0f}},
        {"contrast, default darkening", {false, 0.75f, 0.375f, 1.0f, 100.0f}},
        {"detail, strongest, reduced", {true, 1.0f, 1.0f, 1.0f, 100.0f}},
        {"detail, evening out, full", {true, 0.5f, 0.0f, 0.7f, 99.0f}},
        {"contrast, centred strength: picture kept", {false, 0.6f, 0.5f, 1.0f, 99.0f}},
        {"detail, centred strength: picture kept", {true, 0.6f, 0.5f, 1.0f, 99.0f}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        const Image16 got = TestSupport::RunInPlace(driverOf(k.c), source, *recordOf(k.c));
        const Image16 expected = reference(source, k.c, kernelOf(k.c, source.width, source.height, k.c.G));
        TestSupport::ExpectCloseToReference(got, expected, 2, 0.5);
        if (k.c.S == 0.5f) TestSupport::ExpectCloseToReference(got, source, 1, 0.5);
    }
    // Where the gained value passes 1 and the mask is below 1 the workers part: the full one limits
    // before mixing, the reduced one after.
    const Image16 bright = TestImages::Generated(41, 29, [](int x, int y) {
        return TestImages::Pixel{static_cast<unsigned short>(30000 + 800 * x),
                                 static_cast<unsigned short>(20000 + 900 * y), static_cast<unsigned short>(50000)};
    });
    const Controls reduced{false, 0.0f, 1.0f, 0.5f, 100.0f}, full{false, 0.0f, 1.0f, 0.5f, 99.999f};
    const Image16 a = TestSupport::RunInPlace(MP_calcPixelSoftContrast, bright, *recordOf(reduced));
    const Image16 b = TestSupport::RunInPlace(MP_calcPixelSoftContrast, bright, *recordOf(full));
    TestSupport::ExpectCloseToReference(a, reference(bright, reduced, 0), 2, 0.5);
    TestSupport::ExpectCloseToReference(b, reference(bright, full, 0), 2, 0.5);
    EXPECT_GT(TestSupport::LargestDifference(a.pixels, b.pixels), 1000);
}

// "Glättung" 0: soft contrast compares each pixel with its own luminance (K = 0); soft detail
// still blurs with K = 2 trunc(0.005 max(W, H)), which is 0 below 200 pixels.
TEST_F(SoftContrast, SmoothingZeroKernelSizes)
{
    struct Case {
        Controls c;
        int width;
        int kernel;
    } cases[] = {
        {{true, 0.0f, 1.0f, 1.0f, 100.0f}, 199, 0},
        {{true, 0.0f, 1.0f, 1.0f, 100.0f}, 200, 2},
        {{true, 0.0f, 1.0f, 1.0f, 100.0f}, 601, 6},
        {{false, 0.0f, 1.0f, 1.0f, 100.0f}, 601, 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.width);
        const Image16 source = TestImages::Noise(k.width, 3, 11);
        const Image16 got = TestSupport::RunInPlace(driverOf(k.c), source, *recordOf(k.c));
        TestSupport::ExpectCloseToReference(got, reference(source, k.c, k.kernel), 2, 0.5);
    }
}

// The iteration forms run on the caller's buffers, accept "Glättung" above 1 and report as stated;
// a missing buffer gives MP_OUTOFMEMORY and computes nothing, soft detail still reporting its end.
TEST_F(SoftContrast, IterationFormsTakeLargeSmoothingAndReportProgress)
{
    const Image16 source = TestImages::Noise(40, 30, 3);
    std::vector<unsigned short> plane(40 * 30), colmap(40 * 30 * 3);
    struct Case {
        Controls c;
        bool detail;
    } cases[] = {{{false, 2.5f, 0.3f, 1.0f, 100.0f}, false}, {{true, 3.0f, 0.9f, 1.0f, 100.0f}, true}};
    const int savedCategory = _category;
    const float savedStart = _progressstart, savedDelta = _progressdelta;
    for (const Case& k : cases) {
        SCOPED_TRACE(k.detail ? "detail" : "contrast");
        const auto iter = k.detail ? MP_ITER_calcPixelSoftDetail : MP_ITER_calcPixelSoftContrast;
        _category = 2;
        _progressstart = 0.25f;
        _progressdelta = 0.5f;
        Image16 picture = source;
        {
            RecordedMessages recorded;
            ASSERT_EQ(
                iter(40, 30, picture.data(), picture.data(), 6, 6, recordOf(k.c).get(), plane.data(), colmap.data()),
                MP_SUCCESS);
            ASSERT_FALSE(recorded.messages().empty());
            EXPECT_FLOAT_EQ(recorded.messages().back().second, 0.75f);
            if (k.detail) EXPECT_EQ(recorded.messages().size(), 1u);
        }
        TestSupport::ExpectCloseToReference(picture, reference(source, k.c, kernelOf(k.c, 40, 30, k.c.G)), 2, 0.5);
        Image16 untouched = source;
        RecordedMessages recorded;
        EXPECT_EQ(iter(40, 30, untouched.data(), untouched.data(), 6, 6, recordOf(k.c).get(), nullptr, colmap.data()),
                  MP_OUTOFMEMORY);
        EXPECT_EQ(untouched.pixels, source.pixels);
        EXPECT_EQ(recorded.messages().size(), k.detail ? 1u : 0u);
    }
    _category = savedCategory;
    _progressstart = savedStart;
    _progressdelta = savedDelta;
}

// Every allocation failing in turn: MP_OUTOFMEMORY with the picture untouched. In panorama mode the
// wrapping blur's record is one of them: its failure must end the run, never leave a result computed
// from an unblurred guide.
TEST_F(SoftContrast, FailedAllocationsLeaveThePicture)
{
    const Image16 source = TestImages::Noise(33, 21, 5);
    const int panorama = MP_UI_GetPanoramaMode();
    for (const int mode : {0, 1}) {
        MP_UI_SetPanoramaMode(mode);
        for (const Controls& c : {Controls{false, 0.8f, 0.3f, 1.0f, 100.0f}, Controls{true, 0.8f, 0.9f, 1.0f, 99.0f}}) {
            SCOPED_TRACE(std::string(c.detail ? "detail" : "contrast") + (mode ? ", panorama" : ""));
            TestSupport::ExpectEveryFailedAllocationLeavesThePicture(driverOf(c), source, *recordOf(c), 2 + mode);
        }
    }
    MP_UI_SetPanoramaMode(panorama);
}

}  // namespace
