// Exposure fusion: sigmoid, metric factors, the discrete, metric and integral 16-bit fusions
// against direct evaluations, the EV trackers (also under concurrent bands), the float fusion
// with its stretch and master correction, the failure paths and the sigmoid picture.
#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <limits>
#include <mutex>
#include <new>
#include <random>
#include <thread>
#include <utility>
#include <vector>

#include <FreeImage.h>
#include <gtest/gtest.h>

#include "MP_Engine.h"
#include "MP_HDRData.h"
#include "MP_HDRFusion.h"
#include "MP_Prepare.h"
#include "MP_Settings.h"
#include "MP_Spline.h"
#include "MP_Status.h"
#include "MP_Task.h"

#include "FailingAllocations.h"
#include "RecordedMessages.h"

namespace {

// Scale from a 16-bit value to 0..1, that is 1/65535. The discrete 16-bit fusion instead ends up
// dividing by 65536, so the two scales must not be mixed in the references below.
constexpr double kUnit = 1.5259022e-5;

// The engine keeps its fusion settings, manual weight table, EV trackers and cancel request as
// global state, so a test could inherit what the one before it set. SetUp therefore puts them back
// to known values, and a test changes just what it needs afterwards.
class HDRFusion : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        MP_UI_Init("", 4);
        FreeImage_Initialise(FALSE);
    }
    static void TearDownTestSuite() { FreeImage_DeInitialise(); }
    void SetUp() override
    {
        MP_UI_SetIdealThreadCount(4);
        MP_UI_SetIsCalculatingCancelRequest(0);
        MP_UI_SetIntegralHDRMultiplier(0.0f);
        MP_UI_SetIntegralHDRFusionMetric(0);
        MP_UI_SetHDRGammaValue(1.0f);
        MP_UI_SetPainterPanoramaMode(0);
        // effectiveWeight reads the table built here. Two tests rebuild it at strength 1.0, so it
        // has to be rebuilt at 0.5 before each test.
        MP_Pre_calcPixelMWtable(0.5f);
        MP_HDRResetEVTrackers();
        MP_UI_SetIsHDRLuminanceBalanceNeeded(0);
        g_failNothrowArrays = false;
    }
    void TearDown() override
    {
        // Cleared here as well as in SetUp, so a test that ends early cannot leave allocations
        // failing for the code that runs after it.
        g_failNothrowArrays = false;
        MP_UI_SetIsCalculatingCancelRequest(0);
    }
};

// A merge of n exposures: random pictures (exposure j brighter with j), random weight maps,
// manual weights zero unless asked.
struct Series {
    int width, height, n;
    // These vectors own the pixels; record holds raw pointers into them. A copied Series would
    // still point at the buffers of its source, so it is passed by reference, and a vector that
    // may have reallocated needs its pointer in record set again.
    std::vector<std::vector<unsigned short>> images, maps;
    std::vector<std::vector<short>> manual;
    std::vector<unsigned short> result;
    MP_HDR_DATA record{};

    Series(int w, int h, int count, unsigned seed, bool manualWeights = false) : width(w), height(h), n(count)
    {
        std::mt19937 rng(seed);
        const std::size_t pixels = static_cast<std::size_t>(w) * h;
        std::uniform_int_distribution<int> weight(0, 65535), offset(-20000, 20000);
        std::uniform_real_distribution<double> scene(0.0, 1.0);
        std::vector<double> radiance(pixels * 3);
        // The product of two uniform numbers favours dark values (mean 1/4), so the brighter
        // exposures are not clipped everywhere.
        for (double& r : radiance) r = scene(rng) * scene(rng);
        for (int j = 0; j < n; ++j) {
            std::vector<unsigned short> img(pixels * 3);
            // Each exposure has twice the gain of the one before. For n = 3 the gains are 1, 2 and
            // 4; for n = 4 they are 0.5, 1, 2 and 4. Values above full scale are clipped to 65535,
            // as in an overexposed shot.
            const double gain = std::ldexp(1.0, j - n / 2 + 1);
            for (std::size_t i = 0; i < img.size(); ++i)
                img[i] =
                    static_cast<unsigned short>(std::min(65535.0, 65535.0 * std::pow(radiance[i] * gain, 1 / 2.2)));
            images.push_back(std::move(img));
            std::vector<unsigned short> map(pixels);
            for (auto& v : map) v = static_cast<unsigned short>(weight(rng));
            maps.push_back(std::move(map));
            std::vector<short> m(pixels, 0);
            if (manualWeights)
                for (auto& v : m) v = static_cast<short>(offset(rng));
            manual.push_back(std::move(m));
        }
        // A non-zero mark: rows that were not written stay recognisable, and a test expecting 0
        // proves that the fusion really wrote it.
        result.assign(pixels * 3, 12345);
        // Clearing must come before the assignments below, which fill only the first n slots.
        MP_HDRClearData(&record);
        record.width = w;
        record.height = h;
        record.sigmoid = 0.5f;
        for (int j = 0; j < n; ++j) {
            record.image[j] = images[j].data();
            record.weightmap[j] = maps[j].data();
            record.manualweightmap[j] = manual[j].data();
        }
        record.result = result.data();
    }
    std::size_t pixels() const { return static_cast<std::size_t>(width) * height; }
};

// Reference for the tone curve in double precision: a logistic curve over v in 0..1, with lo and
// hi its values at v = 0 and v = 1. For s = 0.5 the steepness is 0.1 and the offset 0.871, which
// gives lo of about 0.4105 and hi of about 0.6543.
struct SigmoidRef {
    double steepness, offset, lo, hi;
    explicit SigmoidRef(double s)
    {
        steepness = std::fabs(s - 0.5) * 2 * 0.7 + 0.1;
        offset = s * -1.722 + 1.732;
        lo = 1 / (offset * std::exp(5 * steepness) + 1);
        hi = 1 / (offset * std::exp(-5 * steepness) + 1);
    }
    double y(double v) const { return 1 / (1 + offset * std::exp(-steepness * (10 * v - 5))); }
    // Rescales lo..hi to 0..65535, so v = 0 gives 0 and v = 1 gives full scale. The result is
    // truncated, not rounded, so a tiny difference in v can move it by one step; the callers'
    // tolerances allow for that. Clamping comes before the cast to keep the conversion in range.
    int out(double v) const
    {
        const double q = (y(v) - lo) * (65535 / (hi - lo));
        return q < 0 ? 0 : (q > 65535 ? 65535 : static_cast<int>(q));
    }
};

// The manual weight is signed, so 32768 is added to index the table from 0. The entry counts
// twice, so the sum can be negative: map 30000 with an entry of -32767 gives 30000 - 65534 =
// -35534. The callers apply their own floor, 32 for the 16-bit fusion and 0 for the float fusion.
int effectiveWeight(const Series& s, int j, std::size_t i)
{
    return s.maps[j][i] + 2 * MP_mwtemp_table[32768 + s.manual[j][i]];
}

// Metric formulas: the metric fusion's factor (table root, 0.999) and the exact value.
double metricRef(int metric, double r, double g, double b, bool fusionFactor)
{
    // The factor 0.33333 is slightly below 1/3, so white gives m = 0.99999 and 1 - m stays just
    // above 0. That keeps metrics 0, 3, 4 and 5 positive for white.
    const double m = 0.33333 * (r + g + b);
    const double S = std::sqrt(0.99 * m + 0.01);
    // With 0.999 the metrics 1, 2 and 6 also stay above 0 for white: metric 1 gives 0.001 squared,
    // or 1e-6, where the exact formula gives 0.
    const double k = fusionFactor ? 0.999 : 1.0;
    switch (metric) {
    case 0: return 1 - m;
    case 1: return std::pow(1 - k * r * g * b, 2);
    case 2: return 1 - k * std::min({r, g, b});
    case 3: return (1 - S) * (1 - m);
    case 4: return 0.1 * (1 - m) + 0.9 * S * (1 - r * g * b);
    case 5: return 0.1 * (1 - m) + 0.9 * m * (1 - r * g * b);
    case 6: return (1 - m) * (1 - m) * (fusionFactor ? 1 - k * r * g * b : 1 - r * g * b) * S;
    // An unknown metric weighs nothing, so the total of a pixel stays 0 and its fused value is 0.
    default: return 0;
    }
}

// Fused value v of pixel i in the 16-bit fusion.
std::array<double, 3> fusedRef(const Series& s, std::size_t i, float multiplier, int metric)
{
    std::array<double, 3> v{0, 0, 0};
    if (s.n == 0) return v;
    std::vector<int> w(s.n);
    int sum = 0;
    // The floor of 32 keeps the sum positive whatever the manual weights are, so the division by
    // sum below is defined.
    for (int j = 0; j < s.n; ++j) sum += (w[j] = std::max(32, effectiveWeight(s, j, i)));
    auto colour = [&](int j, int c) { return s.images[j][3 * i + c] * kUnit; };
    if (s.n == 1 || multiplier <= 0) {
        // Repeats the integer arithmetic of the discrete fusion, including its truncation. The
        // factor f is about 8192 * w / sum, and 2^-29 then leaves image / 65536 * w / sum. Two
        // weights of 40000 give norm 13421 and f = (6710 * 20000) >> 15 = 4095 instead of the
        // ideal 4096. As w is at most sum, the product stays within 2^28 and fits an int.
        const int norm = (1 << 30) / sum;
        for (int j = 0; j < s.n; ++j) {
            const int f = ((norm >> 1) * (w[j] >> 1)) >> 15;
            for (int c = 0; c < 3; ++c) v[c] += s.images[j][3 * i + c] * double(f) * std::ldexp(1.0, -29);
        }
        return v;
    }
    // Only a multiplier of exactly 1 selects the metric fusion: the weight of each exposure is
    // multiplied by the metric factor of its own colour, and the mean is taken over these
    // products.
    if (multiplier == 1) {
        if (metric < 0 || metric > 6) return v;
        double total = 0;
        for (int j = 0; j < s.n; ++j) {
            const double a = w[j] * metricRef(metric, colour(j, 0), colour(j, 1), colour(j, 2), true);
            total += a;
            for (int c = 0; c < 3; ++c) v[c] += a * colour(j, c);
        }
        // With a total of 0 the division is left out and the pixel stays black.
        if (total > 0)
            for (double& c : v) c /= total;
        return v;
    }
    // Integral: four N-point spline tables through the n + 2 knots.
    const int K = s.n + 2;
    // Number of the last sample: n = 3 with multiplier 4 has 5 knots and M = 20, so the sums below
    // run over 21 samples. The product is formed in float and truncated. The largest case tested
    // here, n = 19 with multiplier 31, gives 651 and stays under the cap.
    const int M = std::min(static_cast<int>(static_cast<float>(K) * multiplier), 1120);
    std::vector<float> xs(K), wk(K), ck[3];
    // The weights are divided by the largest of the pixel, but by no less than 0.001. The lower
    // limit can matter, since a weight at the floor of 32 is only about 0.00049.
    float F = 0.001f;
    for (int j = 0; j < s.n; ++j) F = std::max(F, static_cast<float>(w[j] * kUnit));
    // The knots are evenly spaced over 0..1. For n = 3 they lie at 0, 0.25, 0.5, 0.75 and 1, with
    // the exposures on the three inner ones.
    for (int k = 0; k < K; ++k) xs[k] = static_cast<float>(k) / static_cast<float>(s.n + 1);
    for (int c = 0; c < 3; ++c) {
        ck[c].resize(K);
        // The two outer knots continue the series past its ends: the square of the first
        // exposure's colour is darker, and the square root of the last one's is brighter. A colour
        // of 0.25 gives 0.0625 at the dark end or 0.5 at the bright end.
        ck[c][0] = static_cast<float>(colour(0, c) * colour(0, c));
        for (int j = 0; j < s.n; ++j) ck[c][j + 1] = static_cast<float>(colour(j, c));
        ck[c][K - 1] = static_cast<float>(std::sqrt(colour(s.n - 1, c)));
    }
    // The made-up outer knots have weight 0, so they shape the curve near the ends without adding
    // an exposure of their own.
    wk[0] = wk[K - 1] = 0;
    for (int j = 0; j < s.n; ++j) wk[j + 1] = static_cast<float>(w[j] * kUnit) / F;
    std::vector<float> W(M + 2), C[3];
    MP_CubicNPtSplineTable(M + 1, W.data(), K, xs.data(), wk.data(), 0.0f, 1.0f);
    for (int c = 0; c < 3; ++c) {
        C[c].resize(M + 2);
        MP_CubicNPtSplineTable(M + 1, C[c].data(), K, xs.data(), ck[c].data(), 0.0f, 1.0f);
    }
    double total = 0;
    for (int k = 0; k <= M; ++k) {
        // The metric is evaluated on the interpolated colour of the sample, with the exact formula
        // and not the 0.999 one. An unknown metric makes all these products 0, and the result is
        // black.
        const double a = metricRef(metric, C[0][k], C[1][k], C[2][k], false) * W[k];
        total += a;
        for (int c = 0; c < 3; ++c) v[c] += a * C[c][k];
    }
    if (total > 0)
        for (double& c : v) c /= total;
    return v;
}

// Compares the whole result with fusedRef passed through the sigmoid. The counter is raised only
// for a mismatch, and only the first five are printed; the final check still fails with the full
// count.
void expectFusionMatches(const Series& s, float multiplier, int metric, int tolerance, const char* what)
{
    const SigmoidRef sig(s.record.sigmoid);
    int bad = 0;
    for (std::size_t i = 0; i < s.pixels(); ++i) {
        const auto v = fusedRef(s, i, multiplier, metric);
        for (int c = 0; c < 3; ++c) {
            const int expected = sig.out(v[c]);
            if (std::abs(s.result[3 * i + c] - expected) > tolerance && ++bad <= 5)
                ADD_FAILURE() << what << " multiplier " << multiplier << " metric " << metric << " pixel " << i
                              << " channel " << c << ": " << s.result[3 * i + c] << " expected " << expected;
        }
    }
    EXPECT_EQ(bad, 0) << what;
}

// Fuses the whole picture in one band on the calling thread. The multiplier and metric are global
// settings and stay in force after the call.
int fuse(Series& s, float multiplier, int metric)
{
    MP_UI_SetIntegralHDRMultiplier(multiplier);
    MP_UI_SetIntegralHDRFusionMetric(metric);
    return MP_UI_calcHDRfusionIntegral(&s.record, 0, s.height);
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Sigmoid and metric factors

TEST_F(HDRFusion, SigmoidCoefficients)
{
    for (float s : {0.0f, 0.25f, 0.5f, 0.8f, 1.0f}) {
        float steepness, offset, lo, hi;
        MP_calcHDRSigmoidCoefficients(s, &steepness, &offset, &lo, &hi);
        const SigmoidRef ref(s);
        EXPECT_NEAR(steepness, ref.steepness, 1e-6) << s;
        EXPECT_NEAR(offset, ref.offset, 1e-6) << s;
        // The engine's two end values must be the curve at v = 0 and v = 1, since they are what
        // the output is stretched between.
        EXPECT_NEAR(lo, ref.y(0), 1e-6) << s;
        EXPECT_NEAR(hi, ref.y(1), 1e-6) << s;
    }
    float steepness, offset;
    // The end values are optional outputs. At 0.5 the distance term vanishes, which leaves the
    // smallest steepness 0.1 and the offset 1.732 - 0.861 = 0.871.
    MP_calcHDRSigmoidCoefficients(0.5f, &steepness, &offset, nullptr, nullptr);
    EXPECT_FLOAT_EQ(steepness, 0.1f);
    EXPECT_FLOAT_EQ(offset, 0.871f);
}

TEST_F(HDRFusion, MetricFactorsOfBothColumns)
{
    const float colours[][3] = {{0, 0, 0}, {1, 1, 1}, {0.2f, 0.5f, 0.9f}, {0.7f, 0.1f, 0.3f}, {0.5f, 0.5f, 0.5f}};
    // Metrics 7 and 8 lie past the last known one and must give 0 in both functions.
    for (int metric = 0; metric <= 8; ++metric)
        for (const auto& c : colours) {
            EXPECT_NEAR(MP_calcHDRfusionMetricValue(metric, c[0], c[1], c[2]),
                        metricRef(metric, c[0], c[1], c[2], false), 1e-5)
                << metric;
            // The wider tolerance leaves room for the root, which this function takes from a
            // table.
            EXPECT_NEAR(MP_HDRFusionMetricFactor(metric, c[0], c[1], c[2]), metricRef(metric, c[0], c[1], c[2], true),
                        2e-4)
                << metric;
        }
    // White: the metric fusion keeps a positive factor for every metric, the exact values of
    // metrics 1, 2 and 6 are 0.
    for (int metric = 0; metric <= 6; ++metric) EXPECT_GT(MP_HDRFusionMetricFactor(metric, 1, 1, 1), 0.0f) << metric;
    for (int metric : {1, 2, 6}) EXPECT_EQ(MP_calcHDRfusionMetricValue(metric, 1, 1, 1), 0.0f) << metric;
}

// ---------------------------------------------------------------------------------------------
// 16-bit fusion

TEST_F(HDRFusion, DiscreteFusionIsTheWeightedMean)
{
    Series s(11, 7, 3, 1, true);
    // Manual weights are on here, so the effective weights, their floor and the integer rounding
    // all take part in the comparison.
    ASSERT_EQ(fuse(s, 0.0f, 0), MP_SUCCESS);
    expectFusionMatches(s, 0.0f, 0, 1, "discrete");
    // Two exposures with equal effective weights: the mean of the two values over 65536, within
    // the integer rounding of the weights (here below 3e-4 of v, at most 20 v output steps).
    Series two(6, 4, 2, 2);
    std::fill(two.maps[0].begin(), two.maps[0].end(), 40000);
    two.maps[1] = two.maps[0];
    ASSERT_EQ(fuse(two, 0.0f, 0), MP_SUCCESS);
    const SigmoidRef sig(0.5);
    for (std::size_t i = 0; i < two.pixels() * 3; ++i) {
        const double v = (two.images[0][i] + two.images[1][i]) / 2.0 / 65536.0;
        // The tolerance follows from the curve: at sigmoid 0.5 the output rises by at most about
        // 67000 steps per unit of v, so a relative error of 3e-4 in v moves it by about 20 * v
        // steps. The extra 1 covers the truncation.
        ASSERT_NEAR(two.result[i], sig.out(v), 1 + 20 * v) << i;
    }
}

TEST_F(HDRFusion, SingleExposureFusesToItsValueWhateverTheMultiplier)
{
    const SigmoidRef sig(0.5);
    for (float multiplier : {0.0f, 1.0f, 4.0f, 31.0f}) {
        Series s(9, 5, 1, 3, true);
        // Weights of at least 2000 keep the integer rounding below 3e-4 of v.
        for (auto& v : s.maps[0]) v = static_cast<unsigned short>(std::max(2000, v & ~1));
        ASSERT_EQ(fuse(s, multiplier, 3), MP_SUCCESS);
        // The reference is asked for multiplier 0 because a single exposure takes the discrete
        // path whatever was set. The loop below checks the same result without the integer
        // arithmetic of fusedRef.
        expectFusionMatches(s, 0.0f, 0, 1, "single exposure");
        for (std::size_t i = 0; i < s.pixels() * 3; ++i) {
            const double v = s.images[0][i] / 65536.0;
            ASSERT_NEAR(s.result[i], sig.out(v), 1 + 20 * v) << multiplier << " " << i;
        }
    }
    // A fused value of 0 gives 0.
    Series black(4, 4, 1, 4);
    std::fill(black.images[0].begin(), black.images[0].end(), 0);
    ASSERT_EQ(fuse(black, 0.0f, 0), MP_SUCCESS);
    for (unsigned short v : black.result) ASSERT_EQ(v, 0);
}

TEST_F(HDRFusion, MetricFusionForEveryMetric)
{
    for (int metric = 0; metric <= 7; ++metric) {
        Series s(9, 6, 4, 10 + metric, true);
        ASSERT_EQ(fuse(s, 1.0f, metric), MP_SUCCESS);
        // One step more than in the discrete test, since the factors are computed in float with a
        // table root.
        expectFusionMatches(s, 1.0f, metric, 2, "metric");
    }
    // Metric 7: every pixel 0.
    Series s(5, 3, 3, 30);
    ASSERT_EQ(fuse(s, 1.0f, 7), MP_SUCCESS);
    for (unsigned short v : s.result) ASSERT_EQ(v, 0);
}

TEST_F(HDRFusion, SaturatedPixelFusesToWhiteInTheMetricFusion)
{
    for (int metric = 0; metric <= 6; ++metric) {
        Series s(3, 2, 3, 40);
        // Equal colours must average to themselves whatever their weights, but only if the total
        // is above 0. A metric factor of 0 for white would turn clipped areas black, so this
        // guards the 0.999 in the factors.
        for (auto& img : s.images) std::fill(img.begin(), img.end(), 65535);
        ASSERT_EQ(fuse(s, 1.0f, metric), MP_SUCCESS);
        for (unsigned short v : s.result) ASSERT_EQ(v, 65535) << metric;
    }
}

TEST_F(HDRFusion, IntegralFusionFollowsTheSplines)
{
    // Covers few and many exposures, small and large sample counts, and metric 9, which is unknown
    // and must give black.
    const struct {
        int n;
        float multiplier;
        int metric;
    } cases[] = {{2, 2.0f, 0},  {3, 4.0f, 1}, {3, 4.0f, 3},  {5, 8.0f, 4},   {4, 16.0f, 6},
                 {3, 31.0f, 2}, {4, 4.0f, 5}, {19, 4.0f, 0}, {19, 31.0f, 5}, {3, 4.0f, 9}};
    for (const auto& c : cases) {
        // The 19-exposure pictures are narrower to limit the work, as every pixel builds four
        // spline tables of its own in the reference.
        Series s(c.n == 19 ? 4 : 8, 3, c.n, 50 + c.n, true);
        ASSERT_EQ(fuse(s, c.multiplier, c.metric), MP_SUCCESS);
        expectFusionMatches(s, c.multiplier, c.metric, 2, "integral");
    }
}

TEST_F(HDRFusion, ManualWeightsFloorAndBalanceFlag)
{
    // An offset of -32767 drives the effective weight to the floor 32: the exposure almost drops
    // out, and the balance flag is raised.
    MP_Pre_calcPixelMWtable(1.0f);
    // The rest of the test relies on this entry: 30000 + 2 * -32767 is far below 0, so the second
    // exposure ends at exactly 32.
    ASSERT_EQ(MP_mwtemp_table[32768 - 32767], -32767);
    Series s(6, 4, 2, 60);
    std::fill(s.maps[0].begin(), s.maps[0].end(), 30000);
    std::fill(s.maps[1].begin(), s.maps[1].end(), 30000);
    std::fill(s.manual[1].begin(), s.manual[1].end(), static_cast<short>(-32767));
    ASSERT_EQ(fuse(s, 0.0f, 0), MP_SUCCESS);
    EXPECT_EQ(MP_UI_GetIsHDRLuminanceBalanceNeeded(), 1);
    expectFusionMatches(s, 0.0f, 0, 1, "floor");
    const SigmoidRef sig(0.5);
    for (std::size_t i = 0; i < s.pixels() * 3; ++i) {
        // The weights are 30000 and 32, so the second exposure contributes 32/30032, about 0.1
        // percent.
        const double v = (s.images[0][i] * (30000.0 / 30032.0) + s.images[1][i] * (32.0 / 30032.0)) / 65536.0;
        ASSERT_NEAR(s.result[i], sig.out(v), 1 + 20 * v);  // within the integer rounding of the weights
    }
    // Without manual weights the flag stays down.
    MP_UI_SetIsHDRLuminanceBalanceNeeded(0);
    Series plain(6, 4, 2, 61);
    ASSERT_EQ(fuse(plain, 0.0f, 0), MP_SUCCESS);
    EXPECT_EQ(MP_UI_GetIsHDRLuminanceBalanceNeeded(), 0);
}

TEST_F(HDRFusion, NoParticipantsOrNoResult)
{
    // Slots with a missing manual weight map do not take part; without participants all is 0.
    Series s(5, 3, 2, 70);
    s.record.manualweightmap[0] = nullptr;
    s.record.manualweightmap[1] = nullptr;
    ASSERT_EQ(fuse(s, 0.0f, 0), MP_SUCCESS);
    for (unsigned short v : s.result) ASSERT_EQ(v, 0);
    // Without a result buffer nothing happens, trackers included.
    MP_HDRResetEVTrackers();
    s.record.result = nullptr;
    EXPECT_EQ(MP_UI_calcHDRfusionIntegral(&s.record, 0, 3), MP_ZEROPOINTER);
    EXPECT_EQ(MP_UI_calcHDRfusionIntegral(nullptr, 0, 3), MP_ZEROPOINTER);
    // These are the start values of the trackers: the maximum starts near 0 and the minimum far
    // above any sigmoid value, so the first real value replaces both.
    EXPECT_EQ(EVmax, 1e-8f);
    EXPECT_EQ(EVmin, 1e10f);
}

TEST_F(HDRFusion, BandsWriteOnlyTheirRows)
{
    Series s(7, 9, 3, 80);
    const std::vector<unsigned short> before = s.result;
    MP_UI_SetIntegralHDRMultiplier(0.0f);
    ASSERT_EQ(MP_UI_calcHDRfusionIntegral(&s.record, 0, 9), MP_SUCCESS);
    // The full run gives the expected content of each row; the buffer is then put back to its
    // marks so that the partial runs can be told apart from it.
    const std::vector<unsigned short> whole = s.result;
    s.result = before;
    ASSERT_EQ(MP_UI_calcHDRfusionIntegral(&s.record, 3, 5), MP_SUCCESS);
    ASSERT_EQ(MP_UI_calcHDRfusionIntegral(&s.record, 7, 100), MP_SUCCESS);  // limited to the picture
    // An empty band and a band that ends at row 0 are accepted and write nothing.
    ASSERT_EQ(MP_UI_calcHDRfusionIntegral(&s.record, 2, 2), MP_SUCCESS);
    ASSERT_EQ(MP_UI_calcHDRfusionIntegral(&s.record, -5, 0), MP_SUCCESS);
    for (int y = 0; y < 9; ++y) {
        // The bands 3..5 and 7..100 cover rows 3, 4, 7 and 8, as the end row is exclusive and
        // limited to the height of 9. The other rows must still hold the marks.
        const bool written = (y >= 3 && y < 5) || y >= 7;
        for (int i = 0; i < 7 * 3; ++i) {
            const std::size_t k = static_cast<std::size_t>(y) * 21 + i;
            ASSERT_EQ(s.result[k], written ? whole[k] : before[k]) << y;
        }
    }
}

// ---------------------------------------------------------------------------------------------
// EV trackers

TEST_F(HDRFusion, TrackersFollowTheOrderOfTheValues)
{
    std::vector<float> scratch(8);
    const float seq1[] = {0.5f, 0.3f, 0.4f};
    MP_HDRResetEVTrackers();
    MP_HDRTrackEVRow(seq1, 3, scratch.data());
    // The value 0.4 arrives while 0.3 is already the minimum, so it becomes the second smallest.
    EXPECT_EQ(EVmin, 0.3f);
    EXPECT_EQ(EVmin2, 0.4f);
    EXPECT_EQ(EVmax, 0.5f);
    const float seq2[] = {0.5f, 0.3f};
    MP_HDRResetEVTrackers();
    MP_HDRTrackEVRow(seq2, 2, scratch.data());
    // When 0.3 replaces 0.5 as the minimum, the old minimum is not handed down. EVmin2 is filled
    // only by a value that arrives later, so it keeps its start value here. This is why it depends
    // on the order of the values.
    EXPECT_EQ(EVmin2, 1e10f);
}

TEST_F(HDRFusion, RowUpdateEqualsTheValueByValueUpdate)
{
    // The one-lock row update must leave exactly what feeding every value in order leaves, from
    // any starting state, with ties, zeros, negatives and values that are not numbers.
    std::mt19937 rng(7);
    std::uniform_int_distribution<int> kind(0, 9), len(1, 40);
    std::uniform_real_distribution<float> value(0.0f, 1.0f);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    for (int trial = 0; trial < 3000; ++trial) {
        std::vector<float> row(len(rng));
        for (float& v : row) {
            const int k = kind(rng);
            // About one value in ten each is zero, negative, not a number or 0.25. The others are
            // rounded to steps of 0.05, which makes ties within a row frequent.
            v = k == 0 ? 0.0f : k == 1 ? -value(rng) : k == 2 ? nan : k == 3 ? 0.25f : std::round(value(rng) * 20) / 20;
        }
        // One trial in three starts from the reset state. The others start from random values,
        // which need not be in order: EVmin may be above EVmin2.
        const float start[3] = {trial % 3 == 0 ? 1e10f : value(rng), trial % 3 == 0 ? 1e10f : value(rng),
                                trial % 3 == 0 ? 1e-8f : value(rng)};
        EVmin = start[0];
        EVmin2 = start[1];
        EVmax = start[2];
        // The value-by-value update serves as the reference. Its outcome is saved, the trackers
        // are set back to the same start, and the row update then runs on the same data.
        MP_HDRTrackEV(row.data(), static_cast<int>(row.size()));
        const float expected[3] = {EVmin, EVmin2, EVmax};
        EVmin = start[0];
        EVmin2 = start[1];
        EVmax = start[2];
        std::vector<float> scratch(row.size() + 2);
        MP_HDRTrackEVRow(row.data(), static_cast<int>(row.size()), scratch.data());
        // Exact equality is meant. It also shows that no value that is not a number gets into a
        // tracker, because such a value does not compare equal even to itself.
        ASSERT_EQ(EVmin, expected[0]) << trial;
        ASSERT_EQ(EVmin2, expected[1]) << trial;
        ASSERT_EQ(EVmax, expected[2]) << trial;
    }
}

TEST_F(HDRFusion, ConcurrentBandsLoseNoTrackerUpdate)
{
    // The fusion of one picture in one call, on the pool, and in 32 concurrent jobs (the job
    // runner's split) gives the same result and the same extremes; only EVmin2 depends on the
    // order of the bands.
    Series s(40, 96, 3, 90, true);
    MP_UI_SetIntegralHDRMultiplier(1.0f);
    MP_UI_SetIntegralHDRFusionMetric(4);
    MP_HDRResetEVTrackers();
    ASSERT_EQ(MP_UI_calcHDRfusionIntegral(&s.record, 0, s.height), MP_SUCCESS);
    const std::vector<unsigned short> single = s.result;
    // EVmin2 is left out on purpose, as it may differ between runs with other bands.
    const float max1 = EVmax, min1 = EVmin;
    // Extremes of the fused values, computed directly.
    const SigmoidRef sig(0.5);
    // The trackers hold sigmoid values before the stretch to 0..65535, so the extremes are taken
    // from sig.y and not from sig.out.
    double lo = 1e10, hi = 0;
    for (std::size_t i = 0; i < s.pixels(); ++i)
        for (double v : fusedRef(s, i, 1.0f, 4)) {
            lo = std::min(lo, sig.y(v));
            hi = std::max(hi, sig.y(v));
        }
    EXPECT_NEAR(max1, hi, 1e-5);
    EXPECT_NEAR(min1, lo, 1e-5);

    // Thread timing differs between rounds, so repeating the run gives a lost update more chances
    // to show.
    for (int round = 0; round < 5; ++round) {
        std::fill(s.result.begin(), s.result.end(), 0);
        MP_HDRResetEVTrackers();
        std::vector<std::thread> jobs;
        int start = 0;
        for (int job = 1; job <= MP_HDR_JOBS; ++job) {
            // Jobs are numbered from 1. Each band starts where the one before ended, so the bands
            // neither overlap nor leave a gap, and the jobs write separate rows of the shared
            // result.
            const int end = MP_HDRJobRowEnd(job, s.height);
            jobs.emplace_back(
                [&s, start, end] { ASSERT_EQ(MP_UI_calcHDRfusionIntegral(&s.record, start, end), MP_SUCCESS); });
            start = end;
        }
        // All jobs must have ended before the result and the trackers are read.
        for (auto& t : jobs) t.join();
        EXPECT_EQ(s.result, single);
        EXPECT_EQ(EVmax, max1);
        EXPECT_EQ(EVmin, min1);
        EXPECT_GT(EVmin2, EVmin);
    }
    std::fill(s.result.begin(), s.result.end(), 0);
    MP_HDRResetEVTrackers();
    ASSERT_EQ(MP_MT_calcHDRfusionIntegral(&s.record), MP_SUCCESS);
    EXPECT_EQ(s.result, single);
    EXPECT_EQ(EVmax, max1);
    EXPECT_EQ(EVmin, min1);
}

// ---------------------------------------------------------------------------------------------
// Failures of the 16-bit fusion

TEST_F(HDRFusion, FailuresAreReportedAndLeaveTheResult)
{
    Series s(8, 70, 3, 100);
    const std::vector<unsigned short> before = s.result;
    g_failNothrowArrays = true;
    // The statuses are stored and the switch is turned off before the first check, so that the
    // test framework does not run with failing allocations itself.
    const int band = MP_UI_calcHDRfusionIntegral(&s.record, 0, s.height);
    const int pool = MP_MT_calcHDRfusionIntegral(&s.record);
    g_failNothrowArrays = false;
    EXPECT_EQ(band, MP_OUTOFMEMORY);
    EXPECT_EQ(pool, MP_OUTOFMEMORY);
    EXPECT_EQ(s.result, before);
    // A cancel drops the pool's bands: the pass reports it instead of success.
    MP_UI_SetIsCalculatingCancelRequest(1);
    EXPECT_EQ(MP_MT_calcHDRfusionIntegral(&s.record), MP_CANCELLED);
    MP_UI_SetIsCalculatingCancelRequest(0);
    EXPECT_EQ(MP_MT_calcHDRfusionIntegral(nullptr), MP_ZEROPOINTER);
}

// ---------------------------------------------------------------------------------------------
// Float fusion

namespace {

// Owns a FreeImage bitmap and unloads it in the destructor. A record only borrows the pointer, so
// the object must outlive every fusion call that uses it, and it is passed by reference only.
struct FloatBitmap {
    FIBITMAP* bitmap;
    FloatBitmap(int w, int h, FREE_IMAGE_TYPE type = FIT_RGBF) : bitmap(FreeImage_AllocateT(type, w, h)) {}
    ~FloatBitmap() { FreeImage_Unload(bitmap); }
    // Pixel (x, y) of the engine's row order.
    const float* at(int x, int y) const
    {
        return reinterpret_cast<const float*>(FreeImage_GetScanLine(bitmap, FreeImage_GetHeight(bitmap) - 1 - y)) +
               3 * x;
    }
    // Meant for RGBF bitmaps only, since it writes three floats per pixel and a FIT_FLOAT line has
    // one. The row order does not matter here as every row gets the same value.
    void fill(float v)
    {
        for (unsigned y = 0; y < FreeImage_GetHeight(bitmap); ++y) {
            float* line = reinterpret_cast<float*>(FreeImage_GetScanLine(bitmap, y));
            std::fill(line, line + 3 * FreeImage_GetWidth(bitmap), v);
        }
    }
};

// The float fusion's fused value (before master correction and sigmoid).
std::array<double, 3> floatFusedRef(const Series& s, std::size_t i, float multiplier, int metric)
{
    std::array<double, 3> v{0, 0, 0};
    std::vector<double> w(s.n);
    double sum = 0, largest = 0;
    for (int j = 0; j < s.n; ++j) {
        // Unlike the 16-bit fusion, a weight may drop to 0 here and take its exposure out
        // completely. At least one weight must stay positive, because the plain mean below divides
        // by their sum.
        w[j] = std::max(0.0, effectiveWeight(s, j, i) / 65535.0);
        sum += w[j];
        largest = std::max(largest, w[j]);
    }
    auto colour = [&](int j, int c) { return s.images[j][3 * i + c] * kUnit; };
    if (s.n == 1 || multiplier <= 0) {
        for (int j = 0; j < s.n; ++j)
            for (int c = 0; c < 3; ++c) v[c] += colour(j, c) * w[j] / sum;
        return v;
    }
    // This covers the metric fusion only. For the integral path the tests use fusedRef, which
    // builds the splines.
    double total = 0;
    for (int j = 0; j < s.n; ++j) {
        // Dividing by the largest weight scales all products alike and cancels out when the total
        // is divided away below.
        const double a =
            metricRef(metric, colour(j, 0), colour(j, 1), colour(j, 2), false) * w[j] / std::max(0.001, largest);
        total += a;
        for (int c = 0; c < 3; ++c) v[c] += a * colour(j, c);
    }
    if (total > 0)
        for (double& c : v) c /= total;
    return v;
}

// Sigmoid values of the float fusion, stretched by the extremes of the pixel means and raised to
// the gamma.
void expectFloatFusionMatches(const Series& s, const FloatBitmap& out, float multiplier, int metric, double gamma)
{
    const SigmoidRef sig(s.record.sigmoid);
    std::vector<std::array<double, 3>> y(s.pixels());
    double lo = 1e10, hi = -1;
    for (std::size_t i = 0; i < s.pixels(); ++i) {
        const auto v = floatFusedRef(s, i, multiplier, metric);
        for (int c = 0; c < 3; ++c) y[i][c] = sig.y(v[c]);
        // The extremes come from the mean of the three channels, not from single channels, so a
        // channel can lie outside lo..hi.
        const double mean = (y[i][0] + y[i][1] + y[i][2]) / 3;
        lo = std::min(lo, mean);
        hi = std::max(hi, mean);
    }
    for (std::size_t i = 0; i < s.pixels(); ++i)
        for (int c = 0; c < 3; ++c) {
            // A channel below lo is clamped to 0 first, as a negative base with a broken exponent
            // has no real power. A channel above hi is not limited: with lo 0.42 and hi 0.60, a
            // value of 0.66 gives about 1.33 before the gamma.
            const double expected = std::pow(std::max(0.0, (y[i][c] - lo) / (hi - lo)), gamma);
            const float actual = out.at(static_cast<int>(i % s.width), static_cast<int>(i / s.width))[c];
            ASSERT_NEAR(actual, expected, 2e-4 + 1e-3 * expected) << "pixel " << i << " channel " << c;
        }
}

}  // namespace

TEST_F(HDRFusion, FloatFusionStretchesAndAppliesTheGamma)
{
    const struct {
        float multiplier;
        int metric;
        float gamma;
    } cases[] = {{0.0f, 0, 1.0f}, {0.0f, 0, 2.2f}, {1.0f, 3, 1.0f}, {1.0f, 6, 0.8f}};
    for (const auto& c : cases) {
        Series s(13, 9, 3, 110, true);
        FloatBitmap out(13, 9);
        s.record.floatbitmap = out.bitmap;
        MP_UI_SetIntegralHDRMultiplier(c.multiplier);
        MP_UI_SetIntegralHDRFusionMetric(c.metric);
        MP_UI_SetHDRGammaValue(c.gamma);
        ASSERT_EQ(MP_UI_calcHDRfusionIntegralf32toFiBitmap(&s.record, 0, 9, -1), MP_SUCCESS);
        expectFloatFusionMatches(s, out, c.multiplier, c.metric, c.gamma);
        // Values above 1 are allowed, but a negative or non-finite one would mean that the clamp
        // before the gamma was missed.
        for (int y = 0; y < 9; ++y)
            for (int x = 0; x < 13; ++x)
                for (int k = 0; k < 3; ++k) ASSERT_TRUE(out.at(x, y)[k] >= 0.0f && std::isfinite(out.at(x, y)[k]));
    }
}

TEST_F(HDRFusion, FloatFusionIntegralPathMatchesTheSplines)
{
    // With a single-pixel-wide check: the integral value through the spline tables, sigmoid,
    // stretched. Uses the 16-bit reference with its cap replaced by the float fusion's.
    Series s(6, 4, 4, 120);
    // The float fusion's knots are w / 65535 where the 16-bit fusion's are max(32, w) / 65535; with
    // every weight above 32 both coincide.
    for (auto& m : s.maps)
        for (auto& v : m) v = static_cast<unsigned short>(std::max<int>(v, 100));
    FloatBitmap out(6, 4);
    s.record.floatbitmap = out.bitmap;
    // Four exposures have 6 knots, so this takes 25 samples per pixel, far below the cap in the
    // reference.
    MP_UI_SetIntegralHDRMultiplier(4.0f);
    MP_UI_SetIntegralHDRFusionMetric(5);
    ASSERT_EQ(MP_UI_calcHDRfusionIntegralf32toFiBitmap(&s.record, 0, 4, -1), MP_SUCCESS);
    const SigmoidRef sig(0.5);
    std::vector<std::array<double, 3>> y(s.pixels());
    double lo = 1e10, hi = -1;
    for (std::size_t i = 0; i < s.pixels(); ++i) {
        for (int j = 0; j < s.n; ++j) ASSERT_GT(s.maps[j][i], 32);
        const auto v = fusedRef(s, i, 4.0f, 5);
        for (int c = 0; c < 3; ++c) y[i][c] = sig.y(v[c]);
        const double mean = (y[i][0] + y[i][1] + y[i][2]) / 3;
        lo = std::min(lo, mean);
        hi = std::max(hi, mean);
    }
    for (std::size_t i = 0; i < s.pixels(); ++i)
        for (int c = 0; c < 3; ++c)
            ASSERT_NEAR(out.at(static_cast<int>(i % 6), static_cast<int>(i / 6))[c],
                        std::max(0.0, (y[i][c] - lo) / (hi - lo)), 1e-3);
}

TEST_F(HDRFusion, UniformPictureHasADefinedStretch)
{
    // Every pixel mean equal: the stretch would divide by zero; it is skipped and the values stay
    // the finite sigmoid values raised to the gamma.
    Series s(8, 6, 3, 130);
    // Every pixel has the same colour in all exposures, so the fused colour is that colour again
    // whatever the random weights are, and all pixel means are equal.
    for (auto& img : s.images)
        for (std::size_t i = 0; i < img.size(); ++i) img[i] = i % 3 == 0 ? 30000 : 20000;
    FloatBitmap out(8, 6);
    s.record.floatbitmap = out.bitmap;
    MP_UI_SetHDRGammaValue(2.2f);
    ASSERT_EQ(MP_UI_calcHDRfusionIntegralf32toFiBitmap(&s.record, 0, 6, -1), MP_SUCCESS);
    const SigmoidRef sig(0.5);
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 8; ++x) {
            const float* p = out.at(x, y);
            ASSERT_TRUE(std::isfinite(p[0]) && std::isfinite(p[1]) && std::isfinite(p[2]));
            // These are the raw sigmoid values raised to the gamma, with no lo or hi involved.
            EXPECT_NEAR(p[0], std::pow(sig.y(30000 * kUnit), 2.2), 1e-5);
            EXPECT_NEAR(p[1], std::pow(sig.y(20000 * kUnit), 2.2), 1e-5);
        }
    // The double-precision variant likewise.
    out.fill(-1.0f);
    ASSERT_EQ(MP_UI_calcHDRfusionf64toFiBitmap(&s.record, 0, 6, -1), MP_SUCCESS);
    // This variant stretches by the extremes of the channel values, which do differ here (20000
    // and 30000), so the values above do not apply and only finiteness is checked.
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 8; ++x)
            for (int c = 0; c < 3; ++c) ASSERT_TRUE(std::isfinite(out.at(x, y)[c]));
}

TEST_F(HDRFusion, MasterCorrectionFollowsTheGhostMap)
{
    MP_Pre_calcPixelMWtable(1.0f);
    // Without ghosts (manual weights 0) a master image changes nothing.
    Series s(12, 8, 3, 140);
    FloatBitmap plain(12, 8), withMaster(12, 8);
    s.record.floatbitmap = plain.bitmap;
    ASSERT_EQ(MP_UI_calcHDRfusionIntegralf32toFiBitmap(&s.record, 0, 8, -1), MP_SUCCESS);
    // The master is borrowed from the second exposure and stays set for the ghost part further
    // down.
    s.record.master = s.images[1].data();
    s.record.floatbitmap = withMaster.bitmap;
    ASSERT_EQ(MP_UI_calcHDRfusionIntegralf32toFiBitmap(&s.record, 0, 8, -1), MP_SUCCESS);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 12; ++x)
            for (int c = 0; c < 3; ++c) ASSERT_FLOAT_EQ(plain.at(x, y)[c], withMaster.at(x, y)[c]);

    // A ghost everywhere (two exposures strongly de-weighted, ghost value 32766 before the blur,
    // tau = 1): the fused colour takes the master's brightness.
    for (auto& v : s.manual[0]) v = -32767;
    for (auto& v : s.manual[1]) v = -32767;
    FloatBitmap ghosted(12, 8);
    s.record.floatbitmap = ghosted.bitmap;
    MP_UI_SetHDRGammaValue(1.0f);
    ASSERT_EQ(MP_UI_calcHDRfusionIntegralf32toFiBitmap(&s.record, 0, 8, -1), MP_SUCCESS);
    // Undo the stretch: the stretch is linear, so compare relative brightness between pixels:
    // out mean = (y_mean - lo) / (hi - lo) with y the sigmoid of the corrected colour.
    const SigmoidRef sig(0.5);
    std::vector<std::array<double, 3>> y(s.pixels());
    double lo = 1e10, hi = -1;
    for (std::size_t i = 0; i < s.pixels(); ++i) {
        // The weight of exposures 0 and 1 is at most 65535 - 65534 = 1, so the fused colour is
        // practically that of exposure 2.
        auto v = floatFusedRef(s, i, 0.0f, 0);
        const double sum = v[0] + v[1] + v[2];
        const unsigned short* m = s.record.master + 3 * i;
        // One factor for all three channels keeps the hue and brings the channel sum to that of
        // the master: a master sum of 0.9 over a fused sum of 1.8 gives 0.5. The correction comes
        // before the sigmoid.
        const double factor = (m[0] + m[1] + m[2]) / 65535.0 / sum;  // tau = 1
        for (int c = 0; c < 3; ++c) y[i][c] = sig.y(v[c] * factor);
        const double mean = (y[i][0] + y[i][1] + y[i][2]) / 3;
        lo = std::min(lo, mean);
        hi = std::max(hi, mean);
    }
    for (std::size_t i = 0; i < s.pixels(); ++i)
        for (int c = 0; c < 3; ++c)
            ASSERT_NEAR(ghosted.at(static_cast<int>(i % 12), static_cast<int>(i / 12))[c],
                        std::max(0.0, (y[i][c] - lo) / (hi - lo)), 1e-3)
                << i;
}

TEST_F(HDRFusion, EveryAllocationFailingInTurnIsReportedNeverThrown)
{
    // The n-th allocation of a call fails, for n = 1, 2, ... until the call makes fewer than n:
    // each run reports MP_OUTOFMEMORY or succeeds with the reference result; nothing throws out
    // of the call or a pool task (which would end the program). A band call that fails has
    // written nothing; the pool's bands that ran before the failure may have.
    struct Case {
        const char* name;
        float multiplier;  // above 0: the integral path with its spline basis
        bool pool;
        int output;  // 16-bit, 32-bit float bitmap or the 64-bit path's float bitmap
    };
    const Case cases[] = {
        {"16-bit band, discrete", 0.0f, false, 16}, {"16-bit band, integral", 4.0f, false, 16},
        {"16-bit pool, integral", 4.0f, true, 16},  {"float band, integral", 4.0f, false, 32},
        {"double band", 0.0f, false, 64},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MP_UI_SetIntegralHDRMultiplier(c.multiplier);
        Series s(12, 40, 3, 170);
        FloatBitmap out(12, 40);
        out.fill(-7.0f);
        s.record.floatbitmap = out.bitmap;
        // Reads the case and the series by reference, so each call sees the buffers as the loop
        // below has just reset them. The pool flag matters only for the 16-bit output.
        auto run = [&] {
            switch (c.output) {
            case 32: return MP_UI_calcHDRfusionIntegralf32toFiBitmap(&s.record, 0, s.height, -1);
            case 64: return MP_UI_calcHDRfusionf64toFiBitmap(&s.record, 0, s.height, -1);
            default: return c.pool ? MP_MT_calcHDRfusionIntegral(&s.record) : MP_UI_calcHDRfusionIntegral(&s.record, 0, s.height);
            }
        };
        auto floats = [&] {
            std::vector<float> v;
            for (int y = 0; y < s.height; ++y)
                for (int x = 0; x < s.width; ++x) v.insert(v.end(), out.at(x, y), out.at(x, y) + 3);
            return v;
        };
        const std::vector<unsigned short> result0 = s.result;
        const std::vector<float> floats0 = floats();
        // A run without failures comes first: it supplies the reference and shows that the call
        // works at all before allocations are made to fail.
        ASSERT_EQ(run(), MP_SUCCESS);
        const std::vector<unsigned short> reference = s.result;
        const std::vector<float> floatReference = floats();

        int failures = 0;
        for (long n = 1;; ++n) {
            s.result = result0;
            // The assignment above may have moved the storage, so the record gets the current
            // pointer.
            s.record.result = s.result.data();
            out.fill(-7.0f);
            g_failAllocationCountdown = n;
            const int status = run();
            // Reading and disarming in one step must come before the checks, which may allocate
            // themselves. A count still above 0 means that the call made fewer than n allocations,
            // so nothing failed and the series is complete.
            const bool allocatedFewer = g_failAllocationCountdown.exchange(0) > 0;
            if (allocatedFewer) {
                EXPECT_EQ(status, MP_SUCCESS) << n;
                break;
            }
            if (status == MP_SUCCESS) {
                // An allocation whose failure the call could do without (a cached table).
                EXPECT_EQ(s.result, reference) << n;
                EXPECT_EQ(floats(), floatReference) << n;
                continue;
            }
            ++failures;
            EXPECT_EQ(status, MP_OUTOFMEMORY) << n;
            if (!c.pool) {
                EXPECT_EQ(s.result, result0) << n;
                EXPECT_EQ(floats(), floats0) << n;
            }
            ASSERT_LT(n, 10000) << "the call never ends its allocations";
        }
        // Without a single reported failure the countdown would never have hit the call, and the
        // case would have proved nothing.
        EXPECT_GT(failures, 0);
    }
}

TEST_F(HDRFusion, FloatFusionFailuresLeaveTheBitmap)
{
    Series s(10, 6, 3, 150);
    FloatBitmap out(10, 6);
    out.fill(-7.0f);
    s.record.floatbitmap = out.bitmap;
    // The mark -7 is exactly representable in float and cannot be a fusion result, as those are
    // not negative.
    auto untouched = [&] {
        for (int y = 0; y < 6; ++y)
            for (int x = 0; x < 10; ++x)
                for (int c = 0; c < 3; ++c)
                    if (out.at(x, y)[c] != -7.0f) return false;
        return true;
    };
    g_failNothrowArrays = true;
    const int status = MP_UI_calcHDRfusionIntegralf32toFiBitmap(&s.record, 0, 6, -1);
    const int status64 = MP_UI_calcHDRfusionf64toFiBitmap(&s.record, 0, 6, -1);
    g_failNothrowArrays = false;
    EXPECT_EQ(status, MP_OUTOFMEMORY);
    EXPECT_EQ(status64, MP_OUTOFMEMORY);
    EXPECT_TRUE(untouched());
    // A cancel stops the ghost-map pass before anything is written.
    MP_UI_SetIsCalculatingCancelRequest(1);
    EXPECT_EQ(MP_UI_calcHDRfusionIntegralf32toFiBitmap(&s.record, 0, 6, -1), MP_CANCELLED);
    MP_UI_SetIsCalculatingCancelRequest(0);
    EXPECT_TRUE(untouched());
    // Wrong bitmaps are refused.
    FloatBitmap small(9, 6), grey(10, 6, FIT_FLOAT);
    s.record.floatbitmap = small.bitmap;
    // The width differs by one pixel here. The bitmap in the next check has the right size but one
    // channel, and gets the same status.
    EXPECT_EQ(MP_UI_calcHDRfusionIntegralf32toFiBitmap(&s.record, 0, 6, -1), MP_NORESOLUTION);
    s.record.floatbitmap = grey.bitmap;
    EXPECT_EQ(MP_UI_calcHDRfusionIntegralf32toFiBitmap(&s.record, 0, 6, -1), MP_NORESOLUTION);
    s.record.floatbitmap = nullptr;
    EXPECT_EQ(MP_UI_calcHDRfusionIntegralf32toFiBitmap(&s.record, 0, 6, -1), MP_ZEROPOINTER);
}

TEST_F(HDRFusion, FloatFusionPostsItsProgress)
{
    // Fusion rows up to 0.4, 0.25 after the first pass, stretch rows from 0.4 up to 0.8, then 0.8;
    // nothing at all without a bitmap.
    RecordedMessages recorder;
    // This is a reference to the recorder's live list, so the count is taken before the second
    // call, which must not add to it.
    const std::vector<std::pair<int, float>>& posted = recorder.messages();
    // The picture has 600 rows so that each pass is long enough to post its progress.
    Series s(10, 600, 3, 180);
    FloatBitmap out(10, 600);
    s.record.floatbitmap = out.bitmap;
    const int status = MP_UI_calcHDRfusionIntegralf32toFiBitmap(&s.record, 0, 600, 4);
    const std::size_t count = posted.size();
    s.record.floatbitmap = nullptr;
    MP_UI_calcHDRfusionIntegralf32toFiBitmap(&s.record, 0, 600, 4);
    ASSERT_EQ(status, MP_SUCCESS);
    EXPECT_EQ(posted.size(), count);
    ASSERT_GE(count, 4u);
    std::size_t i = 0;
    float last = 0.0f;
    // The value 0.25 separates the two passes. Before it the values must rise strictly and end at
    // 0.4; a missing separator is caught by the check on i after the loop.
    for (; i < count && posted[i].second != 0.25f; ++i) {
        EXPECT_EQ(posted[i].first, 4);
        EXPECT_GT(posted[i].second, last);
        last = posted[i].second;
    }
    EXPECT_FLOAT_EQ(last, 0.4f);
    ASSERT_LT(i, count);
    // The second pass continues from 0.4 although 0.25 was posted in between, so its first value
    // must already be above 0.4.
    last = 0.4f;
    // Starts after the separator and leaves out the last message: that one repeats 0.8, so it
    // would fail the test for strictly rising values and is checked separately.
    for (++i; i + 1 < count; ++i) {
        EXPECT_EQ(posted[i].first, 4);
        EXPECT_GT(posted[i].second, last);
        last = posted[i].second;
    }
    EXPECT_FLOAT_EQ(last, 0.8f);
    EXPECT_FLOAT_EQ(posted.back().second, 0.8f);
}

// ---------------------------------------------------------------------------------------------
// Variants and the curve picture

TEST_F(HDRFusion, IntegerVariantMatchesTheDiscreteFusion)
{
    Series s(9, 7, 4, 160, true);
    MP_UI_SetIntegralHDRMultiplier(4.0f);  // ignored by the integer variant
    ASSERT_EQ(MP_UI_calcHDRfusion(&s.record, 0, 7), MP_SUCCESS);
    expectFusionMatches(s, 0.0f, 0, 1, "integer variant");
    // SetUp lowered the flag, so the integer variant itself must have raised it because of the
    // manual weights.
    EXPECT_EQ(MP_UI_GetIsHDRLuminanceBalanceNeeded(), 1);
}

TEST_F(HDRFusion, DoubleVariantStretchesAllChannelValues)
{
    Series s(10, 8, 3, 170);
    FloatBitmap out(10, 8);
    s.record.floatbitmap = out.bitmap;
    MP_UI_SetHDRGammaValue(1.0f);
    ASSERT_EQ(MP_UI_calcHDRfusionf64toFiBitmap(&s.record, 0, 8, -1), MP_SUCCESS);
    const SigmoidRef sig(0.5);
    std::vector<double> y;
    for (std::size_t i = 0; i < s.pixels(); ++i)
        for (double v : floatFusedRef(s, i, 0.0f, 0)) y.push_back(sig.y(v));
    // The extremes are taken over all single channel values, not over pixel means as in the float
    // fusion. No channel can then fall outside lo..hi, and the expected value needs no clamp.
    const double lo = *std::min_element(y.begin(), y.end()), hi = *std::max_element(y.begin(), y.end());
    for (std::size_t i = 0; i < s.pixels(); ++i)
        for (int c = 0; c < 3; ++c)
            ASSERT_NEAR(out.at(static_cast<int>(i % 10), static_cast<int>(i / 10))[c], (y[3 * i + c] - lo) / (hi - lo),
                        1e-4);
}

TEST_F(HDRFusion, SigmoidCurvePicture)
{
    EXPECT_EQ(MP_UI_argb_paintHDRsigmoidCurve(nullptr, 255, 150, 255, 0.5f), MP_ZEROPOINTER);
    // The pitch is 5 pixels larger than the width, so each row has a tail that shows whether the
    // painter steps by the pitch and stops at the width.
    const int w = 255, h = 150, pitch = 260;
    std::vector<std::uint32_t> pic(static_cast<std::size_t>(pitch) * h, 0x12345678u);
    MP_UI_SetBackgroundColor(0x2E2E2E);
    ASSERT_EQ(MP_UI_argb_paintHDRsigmoidCurve(pic.data(), w, h, pitch, 0.3f), MP_SUCCESS);
    const SigmoidRef sig(0.3);
    for (int x = 1; x < w; x += 7) {
        if (x % 2 == 0 || x == 63 || x == 127 || x == 190) continue;  // dotted grid columns
        // The last column stands for v = 1, hence the division by w - 1; the grey ramp below
        // divides by w instead.
        const double t = x / double(w - 1);
        // Height of the curve in rows, with lo at the bottom edge and hi at the full height.
        const int height = static_cast<int>((sig.y(t) - sig.lo) / (sig.hi - sig.lo) * h);
        // The area under the curve is a ramp from dark to light. The multiplication copies the
        // grey level into all three colour channels under an opaque alpha.
        const std::uint32_t grey =
            0xFF000000u +
            static_cast<std::uint32_t>(static_cast<float>(x) / static_cast<float>(w) * 255.0f) * 0x010101u;
        for (int y = 1; y < h - 1; y += 2) {
            // Skips the horizontal grid lines and one row on either side of the curve's edge,
            // where rounding may decide the colour.
            if (y == 37 || y == 74 || y == 111 || std::abs(y - (h - height)) <= 1) continue;
            const std::uint32_t v = pic[static_cast<std::size_t>(y) * pitch + x];
            // Rows count downwards, so a column of height 50 is filled from row 100 on. Above it
            // the background colour shows, with an opaque alpha added.
            if (y >= h - height)
                ASSERT_EQ(v, grey) << x << "," << y;
            else
                ASSERT_EQ(v, 0xFF2E2E2Eu) << x << "," << y;
        }
    }
    // Dotted lines: every second pixel of the top row, every second row of the first column.
    EXPECT_EQ(pic[0], 0xFF808080u);
    EXPECT_EQ(pic[2], 0xFF808080u);
    EXPECT_EQ(pic[2 * pitch], 0xFF808080u);
    // Nothing beyond the width in a row.
    EXPECT_EQ(pic[w], 0x12345678u);
}
