// "Entrauschen" and the internal average denoise against per-pixel references written from their
// formulas, with the weight values, edges and panorama wrap that the operators promise.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "KernelRecords.h"
#include "MP_DenoiseAverage.h"
#include "MP_Engine.h"
#include "MP_Params.h"
#include "MP_Settings.h"
#include "MP_Status.h"
#include "TestImages.h"

namespace {

using TestImages::Image16;

// Panorama mode is engine state that outlives a test, so TearDown sets it back to 0; a test that
// never sets the mode, or reads results before setting it, relies on that.
class DeNoiseAverage : public testing::Test {
protected:
    static void SetUpTestSuite() { MP_UI_Init("", 4); }
    void TearDown() override { MP_UI_SetPanoramaMode(0); }
};

// Equals 1/65535 in single precision, so centreLum rounds as float arithmetic does.
constexpr float kUnit = 1.5259022e-05f;

// Fixed-point luminance with the 16383 weights of these operators.
long long fixedLum(const Image16& pic, int x, int y)
{
    // The weights sum to 16381, not 16384, so greys come out slightly low: 65535 gives 65523.
    return (pic.at(x, y, 0) * 4898LL + pic.at(x, y, 1) * 9616LL + pic.at(x, y, 2) * 1867LL) >> 14;
}
// The centre's luminance from its unit-range colour.
long long centreLum(const Image16& pic, int x, int y)
{
    // The product is cut to an integer, not rounded. Because this formula differs from fixedLum, a
    // bright grey gives two luminances: 60000 is about 60000 here but 59989 there, so a uniform
    // patch need not show a difference of 0.
    return static_cast<long long>((0.299f * (pic.at(x, y, 0) * kUnit) + 0.587f * (pic.at(x, y, 1) * kUnit) +
                                   0.114f * (pic.at(x, y, 2) * kUnit)) *
                                  65535.0f);
}

// Row 1 gets six pairs, (0, 1), (0.2, 1) up to (1, 1), and row 2 the value 100. The references
// below have no mask or opacity term, so they hold only with these settings.
std::unique_ptr<MP_Params> record(float s)
{
    auto p = KernelRecords::EngineRecord();
    p->p[0][0] = s;
    for (int k = 0; k < 6; ++k) {
        p->p[1][2 * k] = 0.2f * static_cast<float>(k);
        p->p[1][2 * k + 1] = 1.0f;
    }
    p->p[2][1] = 100.0f;
    return p;
}

// Works on copies, so pic stays usable as the reference input. The status check is an EXPECT
// because gtest's ASSERT macros cannot be used in a function that returns a value.
Image16 run(int (*driver)(int, int, unsigned short*, unsigned short*, int, int, MP_Params*), const Image16& pic,
            MP_Params* p)
{
    Image16 in = pic, out = pic;
    EXPECT_EQ(driver(pic.width, pic.height, in.data(), out.data(), 6, 6, p), MP_SUCCESS);
    return out;
}

}  // namespace

TEST_F(DeNoiseAverage, FollowsTheReferenceWithEdgesAndPanorama)
{
    const Image16 pic = TestImages::Noise(14, 10, 17);
    for (const bool panorama : {false, true}) {
        SCOPED_TRACE(panorama ? "panorama" : "edges repeated");
        MP_UI_SetPanoramaMode(panorama ? 1 : 0);
        const float s = 0.3f;
        auto p = record(s);
        const Image16 out = run(MP_calcPixelDeNoiseAverage, pic, p.get());
        for (int y = 0; y < pic.height; ++y)
            for (int x = 0; x < pic.width; ++x) {
                const long long Lc = centreLum(pic, x, y);
                double a = 0, S[3] = {0, 0, 0};
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        const int yy = std::clamp(y + dy, 0, pic.height - 1);
                        // Only columns wrap; rows are clamped in both modes. Adding the width
                        // first keeps the remainder non-negative: x = 0, dx = -1 gives 13 % 14 =
                        // 13.
                        const int xx = panorama ? (x + dx + pic.width) % pic.width : std::clamp(x + dx, 0, pic.width - 1);
                        for (int ch = 0; ch < 3; ++ch) S[ch] += pic.at(xx, yy, ch);
                        // The centre counts in the mean but has no weight of its own. Eight
                        // weights of at most 1 divided by 9 keep a at or below 8/9, so some of the
                        // mean is mixed in everywhere. The added 0.005 keeps the exponent above 0,
                        // so equal luminances weigh 0 even at s = 0, where pow(0, 0) would give 1.
                        if (dx != 0 || dy != 0)
                            a += std::pow(std::abs(Lc - fixedLum(pic, xx, yy)) / 65535.0, s + 0.005) / 9.0;
                    }
                for (int ch = 0; ch < 3; ++ch) {
                    const double want = pic.at(x, y, ch) * a + S[ch] / 9.0 * (1 - a);
                    ASSERT_NEAR(out.at(x, y, ch), want, 1.5) << x << ", " << y;
                }
            }
    }
}

TEST_F(DeNoiseAverage, WeightsOfBrightDarkAndEqualNeighbours)
{
    auto p = record(0.1f);
    // A white pixel among eight black ones keeps about 8/9 + 1/81 of full scale.
    Image16 pic = TestImages::Filled(3, 3, {0, 0, 0});
    for (int ch = 0; ch < 3; ++ch) pic.at(1, 1, ch) = 65535;
    EXPECT_NEAR(run(MP_calcPixelDeNoiseAverage, pic, p.get()).at(1, 1, 0), 0.90 * 65535, 0.005 * 65535);

    // Red pixels whose neighbours' fixed-point luminance equals the centre's (weight 0) take the plain
    // mean; a difference of 1 at s = 0 weighs 0.946.
    const auto redOf = [](long long L, bool centre) {  // the first red level of luminance L
        // Centre and neighbour formulas reach the same luminance at different reds: 8000 is first
        // met at 26756 for the centre and at 26761 for a neighbour. The -1 for no match is caught
        // by the ASSERT_GE checks.
        for (int r = 0; r < 65536; ++r) {
            Image16 one = TestImages::Filled(1, 1, {static_cast<unsigned short>(r), 0, 0});
            if ((centre ? centreLum(one, 0, 0) : fixedLum(one, 0, 0)) == L) return r;
        }
        return -1;
    };
    struct Case {
        const char* name;
        int difference;
        double weight;
    } cases[] = {{"equal luminances give the plain mean", 0, 0.0}, {"a difference of 1 weighs 0.946", 1, 0.946}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int centre = redOf(8000, true), around = redOf(8000 + c.difference, false);
        ASSERT_GE(centre, 0);
        ASSERT_GE(around, 0);
        Image16 red = TestImages::Filled(3, 3, {static_cast<unsigned short>(around), 0, 0});
        red.at(1, 1, 0) = static_cast<unsigned short>(centre);
        auto q = record(0.0f);
        q->p[2][0] = 0.5f;  // still the normal mode, but the run is no longer idle at s = 0
        // For a difference of 1, (1/65535)^0.005 = 0.946 and a = 0.841. With centre 26756 and
        // neighbours 26764 that expects about 26757, while the plain mean is 26763, so the
        // tolerance of 1.5 tells them apart.
        const double a = 8 * c.weight / 9;
        const double want = centre * a + (centre + 8.0 * around) / 9 * (1 - a);
        EXPECT_NEAR(run(MP_calcPixelDeNoiseAverage, red, q.get()).at(1, 1, 0), want, 1.5);
    }

    // Panorama: column 0 averages with the last column; without it the black columns stay black.
    const Image16 edge = TestImages::Generated(6, 4, [](int x, int) -> TestImages::Pixel {
        return x == 5 ? TestImages::Pixel{60000, 60000, 60000} : TestImages::Pixel{0, 0, 0};
    });
    EXPECT_EQ(run(MP_calcPixelDeNoiseAverage, edge, p.get()).at(0, 2, 1), 0);
    MP_UI_SetPanoramaMode(1);
    // Three of the nine samples are white, so the mean is 20000; the black centre adds nothing.
    // With w about 0.991 the expected value is near 13395.
    const double w = std::pow(((60000LL * 16381) >> 14) / 65535.0, 0.105);  // each white neighbour
    EXPECT_NEAR(run(MP_calcPixelDeNoiseAverage, edge, p.get()).at(0, 2, 1), 60000 / 3.0 * (1 - 3 * w / 9), 2.0);
}

TEST_F(DeNoiseAverage, InternalOperatorFollowsTheReference)
{
    const Image16 pic = TestImages::Noise(13, 9, 23);
    auto p = KernelRecords::EngineRecord();
    // g = 0 leaves every value exactly.
    p->p[1][0] = 0.7f;
    EXPECT_EQ(run(MP_calcPixelSubDeNoiseAverage, pic, p.get()).pixels, pic.pixels);

    // f only mirrors the 0.7 already stored in p[1][0]; change both together.
    const float g = 0.9f, f = 0.7f;
    p->p[0][0] = g;
    for (const bool panorama : {false, true}) {
        SCOPED_TRACE(panorama ? "panorama: rows left out" : "columns left out");
        MP_UI_SetPanoramaMode(panorama ? 1 : 0);
        const Image16 out = run(MP_calcPixelSubDeNoiseAverage, pic, p.get());
        for (int y = 0; y < pic.height; ++y)
            for (int x = 0; x < pic.width; ++x) {
                long long S[3] = {0, 0, 0};
                int n = 0;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        int xx = x + dx, yy = y + dy;
                        // Unlike the operator above, samples past one pair of edges are dropped,
                        // not repeated. In plain mode pixel (0, 0) uses columns 0 and 1 and counts
                        // row 0 twice, giving n = 6.
                        if (panorama) {
                            xx = (xx + pic.width) % pic.width;
                            if (yy < 0 || yy >= pic.height) continue;
                        } else {
                            yy = std::clamp(yy, 0, pic.height - 1);
                            if (xx < 0 || xx >= pic.width) continue;
                        }
                        for (int ch = 0; ch < 3; ++ch) S[ch] += pic.at(xx, yy, ch);
                        ++n;
                    }
                const bool edgeColumn = x == 0 || x == pic.width - 1, edgeRow = y == 0 || y == pic.height - 1;
                ASSERT_EQ(n, (panorama ? edgeRow : edgeColumn) ? 6 : 9);
                const long long cl = fixedLum(pic, x, y);
                // Nine full-scale pixels times the weights reach about 9.7e9, so this needs 64
                // bits. Dividing by n before the shift fixes where the truncation falls.
                const long long ml = ((S[0] * 4898 + S[1] * 9616 + S[2] * 1867) / n) >> 14;
                // Truncates to 11468 for f = 0.7.
                const long long Y = static_cast<long long>(f * 16384);
                const long long K = (ml * Y + cl * (16384 - Y)) >> 14;
                // K / n is an integer division; the later ones are in double. As n is at least 6,
                // e stays below 1/6.
                const double e = std::abs(cl - K / n) / double(n) / 65535.0;
                for (int ch = 0; ch < 3; ++ch) {
                    // The shares of mean and source add up to 1 for any e, so brightness is kept,
                    // and g = 0 leaves the source alone. At e = 0 the mean's share is 0.7 * 0.9 =
                    // 0.63.
                    const double want = S[ch] / double(n) * f * (1 - e) * g +
                                        pic.at(x, y, ch) * (((1 - f) * (1 - e) + e) * g + (1 - g));
                    ASSERT_NEAR(out.at(x, y, ch), want, 1.5) << x << ", " << y;
                }
            }
    }
}
