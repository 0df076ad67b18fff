// Highlight recovery against its integer passes computed per pixel (the map's box blur is the
// engine's tested blur), its progress and failing allocations; highlight protection against the
// stated curve in double, pass count and the untouched extremes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "AllocationSweep.h"
#include "FailingAllocations.h"
#include "KernelRecords.h"
#include "MP_Blur.h"
#include "MP_Highlights.h"
#include "MP_Params.h"
#include "MP_Settings.h"
#include "MP_Status.h"
#include "MP_Task.h"
#include "OperatorRuns.h"
#include "RecordedMessages.h"
#include "TestImages.h"

namespace {

using TestImages::Image16;

// Each test runs with an ideal count of three threads. The teardown sets a fixed one rather than
// the earlier value, so tests that need another count must set it themselves.
class Highlights : public testing::Test {
protected:
    void SetUp() override { MP_UI_SetIdealThreadCount(3); }
    void TearDown() override { MP_UI_SetIdealThreadCount(1); }
};

// The four recovery passes on a copy of in, all integer; lum the luminance weights.
Image16 recoveredCopy(const Image16& in, float S, float G, float C, const float lum[3])
{
    const int W = in.width, H = in.height;
    // The kernel is twice a truncated radius, so it is even and may be 0. On the 43 x 27 picture G
    // 0.7 gives 21.5 * 0.0745 = 1.6, so K = 2; G 0 gives 0.02, so K = 0.
    const int K = 2 * static_cast<int>(0.5f * static_cast<float>(std::max(W, H)) * (0.15f * G * G + 0.001f));
    // Strength and weights become 14-bit fixed point by truncation. The weights 0.299, 0.587 and
    // 0.114 turn into 4898, 9617 and 1867, which sum to 16382, so white has the luminance 65527
    // rather than 65535.
    const long long e0 = static_cast<long long>(S * 16384.0f);
    const long long w[3] = {static_cast<long long>(lum[0] * 16384.0f), static_cast<long long>(lum[1] * 16384.0f),
                            static_cast<long long>(lum[2] * 16384.0f)};
    // Single precision and truncation are part of the result, since most cases are compared
    // exactly. For exponent 2 the value 32768 gives 16384.
    const auto power = [](int i, double exponent) {
        return static_cast<long long>(
            std::pow(static_cast<float>(i) * (1.0f / 65535.0f), static_cast<float>(exponent)) * 65535.0f);
    };
    Image16 work = in;
    std::vector<unsigned short> map(static_cast<std::size_t>(W) * H);
    for (int pass = 0; pass < 4; ++pass) {
        // The whole map is built from the picture as the previous pass left it, before this pass
        // changes a pixel; otherwise the blur would mix old and new neighbours.
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) {
                // The cap keeps the index within 16 bits when the weights sum to more than 1.
                const long long index = std::min(
                    65535LL, (w[0] * work.at(x, y, 0) + w[1] * work.at(x, y, 1) + w[2] * work.at(x, y, 2)) >> 14);
                map[static_cast<std::size_t>(y) * W + x] =
                    static_cast<unsigned short>(power(static_cast<int>(index), 1.0 + C));
            }
        // The blur works in place on the map, and a kernel of 0 skips it.
        if (K > 0) EXPECT_EQ(MP_MT_BlurUnsignedShortBufferKernelSize(K, 2, W, H, map.data(), map.data(), 0, 2), 0);
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) {
                const long long e = (e0 * map[static_cast<std::size_t>(y) * W + x]) >> 16;
                // Brightness uses fixed 1-2-1 weights, not lum, and is read before the channel
                // loop overwrites the pixel, so all three channels share one v.
                const long long bright = (work.at(x, y, 0) + 2 * work.at(x, y, 1) + work.at(x, y, 2)) >> 2;
                const long long v =
                    static_cast<long long>(std::sqrt(static_cast<float>(bright) * (1.0f / 65535.0f)) * 16384.0f);
                for (int ch = 0; ch < 3; ++ch) {
                    const long long c = work.at(x, y, ch);
                    // The first mix moves c towards its square by e, the second applies that
                    // result by v, the root of the brightness. For grey 32768 with e = 8192 the
                    // square is 16384, inner is 24576, v is 11585 and the pixel becomes 26975.
                    const long long inner = ((16384 - e) * c + e * power(static_cast<int>(c), 2.0)) >> 14;
                    work.at(x, y, ch) = static_cast<unsigned short>(((16384 - v) * c + v * inner) >> 14);
                }
            }
    }
    return work;
}

TEST_F(Highlights, RecoveryFollowsItsIntegerPasses)
{
    Image16 source = TestImages::Noise(43, 27, 12);
    for (int ch = 0; ch < 3; ++ch) source.at(5, 5, ch) = 0;  // a black pixel
    // These must equal the weights the record already holds, because the loop below does not set
    // them.
    const float weights[3] = {0.299f, 0.587f, 0.114f};
    struct Case {
        const char* name;
        float S, G, C, opacity;
    } cases[] = {
        {"no strength: exact copy", 0.0f, 0.5f, 1.0f, 100.0f},
        {"default with a blurred map", 0.5f, 0.5f, 1.0f, 100.0f},
        {"strong, unblurred, exponent 1.4", 0.9f, 0.0f, 0.4f, 100.0f},
        {"composited at 60 %", 0.8f, 0.7f, 1.0f, 60.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto p = KernelRecords::CpuRecord();
        // Strength, blur control and map exponent sit in the first element of their rows; the
        // layer opacity, in percent, is the second element of row 3.
        p->p[0][0] = c.S;
        p->p[1][0] = c.G;
        p->p[2][0] = c.C;
        p->p[3][1] = c.opacity;
        const Image16 got = TestSupport::RunInPlace(MP_calcPixelHighlightRecover, source, *p);
        Image16 expected = recoveredCopy(source, c.S, c.G, c.C, weights);
        if (c.opacity < 100.0f) {
            // The partly opaque result is mixed in unit-range floats and truncated: at 60 % a
            // recovered 20000 over a source of 30000 gives about 24000. Rounding just before the
            // truncation can cost a unit, hence the tolerance.
            const float op = c.opacity / 100.0f;
            for (std::size_t i = 0; i < expected.pixels.size(); ++i) {
                const float o = source.pixels[i] * 1.5259022e-5f, e = expected.pixels[i] * 1.5259022e-5f;
                expected.pixels[i] =
                    static_cast<unsigned short>(std::clamp(e * op + o * (1 - op), 0.0f, 1.0f) * 65535.0f);
            }
            TestSupport::ExpectCloseToReference(got, expected, 1, 0.5);
        } else {
            EXPECT_EQ(got.pixels, expected.pixels);  // the working copy itself, no unit-range round trip
        }
        EXPECT_EQ(got.pixel(5, 5), (TestImages::Pixel{0, 0, 0}));
        // With S = 0 both e0 and e are 0, so each mix returns c unchanged through all four passes.
        if (c.S == 0.0f) EXPECT_EQ(got.pixels, source.pixels);
    }
    // A fully white neighbourhood (red weight 1, red 65535 everywhere, no blur) at full strength:
    // e = (16384 * 65535) >> 16 = 16383, so a pixel moves almost, not fully, to its squares.
    Image16 white = TestImages::Generated(20, 10, [](int x, int y) {
        // Green reaches 57007 and blue 54011, so neither wraps around in 16 bits.
        return TestImages::Pixel{65535, static_cast<unsigned short>(3000 * x + 7),
                                 static_cast<unsigned short>(6000 * y + 11)};
    });
    auto p = KernelRecords::CpuRecord();
    p->lumr = 1.0f;
    p->lumg = p->lumb = 0.0f;
    p->p[0][0] = 1.0f;
    p->p[2][0] = 1.0f;
    p->p[3][1] = 100.0f;
    const float red[3] = {1.0f, 0.0f, 0.0f};
    EXPECT_EQ(TestSupport::RunInPlace(MP_calcPixelHighlightRecover, white, *p).pixels,
              recoveredCopy(white, 1.0f, 0.0f, 1.0f, red).pixels);
}

TEST_F(Highlights, RecoveryReportsEachPassAndKeepsThePictureWhenMemoryFails)
{
    const Image16 source = TestImages::Noise(31, 19, 3);
    auto p = KernelRecords::CpuRecord();
    p->p[0][0] = 0.6f;
    p->p[1][0] = 0.8f;
    p->p[2][0] = 1.0f;
    p->p[3][1] = 100.0f;
    // The progress range is global state, so it is saved here and put back before the allocation
    // sweep.
    const int savedCategory = _category;
    const float savedStart = _progressstart, savedDelta = _progressdelta;
    _category = 1;
    _progressstart = 0.2f;
    _progressdelta = 0.4f;
    {
        RecordedMessages recorded;
        TestSupport::RunInPlace(MP_calcPixelHighlightRecover, source, *p);
        std::vector<float> progress;
        for (const auto& m : recorded.messages()) progress.push_back(m.second);
        // The four passes split the range 0.2 to 0.6 evenly and report at their ends: 0.3, 0.4,
        // 0.5 and 0.6. The count is asserted first because the loop indexes the vector.
        ASSERT_EQ(progress.size(), 4u);
        for (int k = 0; k < 4; ++k) EXPECT_FLOAT_EQ(progress[k], 0.2f + 0.1f * static_cast<float>(k + 1));
    }
    _category = savedCategory;
    _progressstart = savedStart;
    _progressdelta = savedDelta;
    TestSupport::ExpectEveryFailedAllocationLeavesThePicture(MP_calcPixelHighlightRecover, source, *p, 5);
}

// The protection curve per pass in double, the passes requantised to 16 bits between them.
TEST_F(Highlights, ProtectionCompoundsItsPassesAndKeepsBlackAndWhite)
{
    Image16 source = TestImages::Noise(29, 17, 8);
    for (int ch = 0; ch < 3; ++ch) {
        source.at(0, 0, ch) = 0;
        source.at(1, 0, ch) = 65535;
    }
    struct Case {
        const char* name;
        float k0, d, k2;
        int passes;
    } cases[] = {
        {"one pass, no protection term", 0.0f, 0.0f, 0.5f, 1},
        {"five passes", 0.5f, 0.8f, 0.3f, 5},
        {"k0 = 1: ten passes", 1.0f, 0.4f, 1.0f, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto p = KernelRecords::CpuRecord();
        p->lumr = 0.25f;  // weights that sum to 1 exactly: white has L = 1
        p->lumg = 0.5f;
        p->lumb = 0.25f;
        p->p[0][0] = c.k0;
        p->p[1][0] = c.d;
        p->p[2][0] = c.k2;
        p->p[3][1] = 100.0f;
        // The exponent P depends on the pass count and k2. One pass with k2 = 0.5 gives q = 0.469,
        // quartered to 0.117, so P = 1.17; ten passes with k2 = 1 give q = 0.568 and P = 1.93. The
        // two branches meet at P = 1.25 for q = 0.5.
        double q = 0.45 * std::sqrt((20.0 - c.passes) / 20.0) * c.k2 + 0.25;
        if (q < 0.5) q *= 0.25;
        const double P = q >= 0.5 ? 10 * (q - 0.375) : 10 * q;
        Image16 expected = source;
        for (int n = 0; n < c.passes; ++n)
            for (std::size_t i = 0; i < expected.pixels.size(); i += 3) {
                // All channels are read before any is written, since L, J and K each combine the
                // three.
                double v[3], t[3];
                for (int ch = 0; ch < 3; ++ch) {
                    v[ch] = expected.pixels[i + ch] / 65535.0;
                    t[ch] = std::pow(std::log2(1 + std::floor(v[ch] * 65535.0) / 65535.0), P);
                }
                const double L = 0.25 * v[0] + 0.5 * v[1] + 0.25 * v[2];
                // Black would divide by L = 0 and by a zero sum of t, white by J = 0, so both are
                // left out.
                if (L <= 0 || L >= 1) continue;
                const double L3 = L * L * L, I = c.d * L3, J = 3 - v[0] - v[1] - v[2];
                // For a grey pixel the quotient by J equals L, so the gain is 1 whatever d is;
                // only coloured pixels are changed by this term.
                const double gain = 1 - I + I * (((1 - v[0]) * v[0] + (1 - v[1]) * v[1] + (1 - v[2]) * v[2]) / J) / L;
                // K scales the curve values so that their sum matches that of the original
                // channels.
                const double K = (v[0] + v[1] + v[2]) / (t[0] + t[1] + t[2]);
                // The curve's share is the cube of the luminance, only 0.125 at L = 0.5, which
                // concentrates it in the highlights. K can lift a channel above 1, hence the inner
                // minimum.
                for (int ch = 0; ch < 3; ++ch)
                    expected.pixels[i + ch] = static_cast<unsigned short>(
                        std::clamp(v[ch] * gain * (1 - L3) + std::min(1.0, K * t[ch]) * L3, 0.0, 1.0) * 65535.0);
            }
        const Image16 inPlace = TestSupport::RunInPlace(MP_calcPixelHighlightProtect, source, *p);
        // Each pass truncates and hands its error on, so the tolerances grow with the pass count:
        // ten passes are allowed 20 and 5.
        TestSupport::ExpectCloseToReference(inPlace, expected, 2 * c.passes, 0.5 * c.passes);
        EXPECT_EQ(TestSupport::RunOutOfPlace(MP_calcPixelHighlightProtect, source, *p).pixels, inPlace.pixels);
        // The extremes are compared exactly, as the tolerance above would let a small drift
        // through.
        EXPECT_EQ(inPlace.pixel(0, 0), source.pixel(0, 0));
        EXPECT_EQ(inPlace.pixel(1, 0), source.pixel(1, 0));
    }
}

}  // namespace
