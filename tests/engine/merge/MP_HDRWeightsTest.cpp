// Merge framework (record helpers, weight encoding and parameters, pass runner, work tables) and
// the per-pixel weight operators.
#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "MP_Status.h"
#include "MP_Engine.h"
#include "MP_HDRData.h"
#include "MP_HDRWeights.h"
#include "MP_Params.h"
#include "MP_Settings.h"
#include "MP_Status.h"
#include "MP_Task.h"

namespace {

using Driver = int (*)(int, int, unsigned short*, unsigned short*, int, int, MP_Params*);

class HDRWeights : public testing::Test {
protected:
    // Runs once, before the first test of this fixture. The plain TEST cases of the other suites
    // do not pass through it.
    static void SetUpTestSuite() { MP_UI_Init("", 4); }
    // Thread count and cancel request are global, and single tests change both, so each test
    // starts from the same values whatever ran before it.
    void SetUp() override
    {
        MP_UI_SetIdealThreadCount(4);
        MP_UI_SetIsCalculatingCancelRequest(0);
    }
    // The cancel request is withdrawn here as well, since a failed ASSERT can leave a test while
    // it is set. Releasing the scratch buffer keeps its size from carrying over into the next
    // test.
    void TearDown() override
    {
        MP_UI_SetIsCalculatingCancelRequest(0);
        MP_ClearBuffer();
    }
};

// Weight parameters as the merge sets them: p2 exposure weight, p3 day-night target,
// e luminance exponent, p1 halo value.
MP_Params weightParams(float p2, float p3, float e, float p1 = 0.5f)
{
    // Value initialisation zeroes every field that is not set below. The three luminance weights
    // add up to 1, so grey keeps its value apart from truncation.
    MP_Params params{};
    params.p[1][0] = p1;
    params.p[2][0] = p2;
    params.p[3][0] = p3;
    params.p[5][0] = e;
    params.lumr = 0.2125f;
    params.lumg = 0.7154f;
    params.lumb = 0.0721f;
    params.loopstep = 1;
    params.cpu_loopstep_mulitplier = 1.0f;
    params.unit_kernel_multiplier = 1.0f;
    params.previewscalingfactor = 1.0f;
    return params;
}

// Equal arguments give an equal picture, three interleaved values per pixel. The first pixels are
// overwritten afterwards, so the extremes sit at known places whatever the seed.
std::vector<unsigned short> randomPicture(int width, int height, unsigned seed)
{
    std::mt19937 rng(seed);
    std::uniform_int_distribution<int> value(0, 65535);
    std::vector<unsigned short> pic(static_cast<std::size_t>(width) * height * 3);
    for (auto& v : pic) v = static_cast<unsigned short>(value(rng));
    // A few extremes: black, white, a saturated primary.
    const unsigned short extremes[3][3] = {{0, 0, 0}, {65535, 65535, 65535}, {65535, 0, 0}};
    // The size test stops the loop in time for pictures of fewer than three pixels.
    for (int k = 0; k < 3 && static_cast<std::size_t>(k * 3 + 2) < pic.size(); ++k)
        for (int c = 0; c < 3; ++c) pic[k * 3 + c] = extremes[k][c];
    return pic;
}

// Luminance as the pixel passes define it, with weights trunc(lum * one).
int referenceLuminance(const MP_Params& p, int one, const unsigned short* px)
{
    // Each weight is cut to an integer before the sum, so the total falls short of 2^14 and white
    // does not reach 65535. With the default weights and one = 16383 they are 3481, 11720 and
    // 1181, together 16382, and white gives 16382 * 65535 >> 14 = 65527.
    const std::int64_t r = static_cast<std::int64_t>(p.lumr * one), g = static_cast<std::int64_t>(p.lumg * one),
                       b = static_cast<std::int64_t>(p.lumb * one);
    return static_cast<int>((r * px[0] + g * px[1] + b * px[2]) >> 14);
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Framework

TEST(HDRFramework, WeightEncoding)
{
    // The stored value is w * 65535 rounded to the nearest integer and held within 1 to 65535: 0.5
    // gives 32767.5 and is stored as 32768, 0.625 gives 40959.375 and is stored as 40959. Zero,
    // negative and tiny weights become 1, so in this table a stored 0 appears only for NaN.
    const struct {
        float w;
        unsigned short stored;
    } cases[] = {{0.0f, 1},       {1.0f, 65535}, {0.5f, 32768}, {1.5f, 65535},
                 {0.625f, 40959}, {-0.2f, 1},    {1e-6f, 1},    {std::numeric_limits<float>::quiet_NaN(), 0}};
    for (const auto& c : cases) EXPECT_EQ(MP_HDREncodeWeight(c.w), c.stored) << "w = " << c.w;
}

TEST(HDRFramework, ExposureWeightAndGain)
{
    // The rows follow p2 = 0.25 + 0.75 * globalweight and gain = 8 * p2^3. A global weight of 0.5
    // gives p2 = 0.625 and a gain of 8 * 0.244140625 = 1.953125; a third gives p2 = 0.5, the
    // neutral gain of 1. A global weight of 0 still leaves a gain of 0.125.
    const struct {
        float globalweight, p2, gain;
    } cases[] = {{1.0f, 1.0f, 8.0f}, {0.0f, 0.25f, 0.125f}, {1.0f / 3.0f, 0.5f, 1.0f}, {0.5f, 0.625f, 1.953125f}};
    for (const auto& c : cases) {
        MP_Params params{};
        params.p[2][0] = MP_HDRExposureWeight(c.globalweight);
        EXPECT_FLOAT_EQ(params.p[2][0], c.p2);
        EXPECT_NEAR(MP_HDRExposureGain(&params), c.gain, 1e-5f);
    }
    // The halo value works in reverse: 0 gives the largest exponent and 1 the smallest, which
    // stays just above zero.
    MP_Params params{};
    params.p[1][0] = 0.0f;
    EXPECT_FLOAT_EQ(MP_HDRBilateralExponent(&params), 1.991f);
    params.p[1][0] = 1.0f;
    EXPECT_FLOAT_EQ(MP_HDRBilateralExponent(&params), 0.001f);
}

TEST(HDRFramework, KernelGeometry)
{
    // R starts as trunc(50 * p0), is limited to 0 to 500 and is then rounded down to a multiple of
    // the step s. The effective radius equals R but is at least 1, also where R itself ends at 0.
    const struct {
        float radius;  // p[0][0]
        int loopstep;
        float cpuMultiplier;
        int R, s, effective;
    } cases[] = {
        {0.01f, 1, 1.0f, 0, 1, 1},          // the default radius: R = trunc(0.5) = 0, small cross
        {0.5f, 1, 25.0f, 24, 2, 24},        // R = 25 with s = 2 gives 24
        {0.03125f, 3, 1000.0f, 0, 3, 1},    // R = 1 with s = 3 gives 0, R' = 1
        {0.01f, 0, 1.0f, 0, 1, 1},          // a loop step of 0 still advances
        {100.0f, 1, 1000.0f, 500, 1, 500},  // limited to the kernel outline
        {-1.0f, 1, 1.0f, 0, 1, 1},
    };
    for (const auto& c : cases) {
        MP_Params params = weightParams(0.5f, 0.5f, 1.0f);
        params.p[0][0] = c.radius;
        params.loopstep = c.loopstep;
        params.cpu_loopstep_mulitplier = c.cpuMultiplier;
        const MP_HDRKernelGeometry g = MP_HDRCalcKernelGeometry(&params);
        EXPECT_EQ(g.radius, c.R) << "p0 = " << c.radius;
        EXPECT_EQ(g.loopstep, c.s) << "p0 = " << c.radius;
        EXPECT_EQ(g.effective, c.effective) << "p0 = " << c.radius;
    }
}

TEST(HDRFramework, LuminanceExponentPerExposure)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // With a master EV of 1 the exponent is 1 / (0.5 + ev / 2): ev 2 gives 1 / 1.5, ev -0.5 gives
    // 1 / 0.25 = 4. Negative, infinite and NaN quotients all end at the floor of 0.1, so later
    // powers get a finite positive exponent.
    const struct {
        float masterEV, ev, exponent;
    } cases[] = {
        {1.0f, 2.0f, 1.0f / 1.5f}, {1.0f, 0.0f, 2.0f},
        {1.0f, -2.0f, 0.1f},       {1.0f, -1.0f, 0.1f},  // zero denominator: the floor, not infinity
        {0.0f, -1.0f, 0.1f},                             // 0 / 0
        {-2.0f, -1.0f, 0.1f},      {nan, 0.0f, 0.1f},
        {1.0f, nan, 0.1f},         {1.0f, -0.5f, 4.0f},
    };
    for (const auto& c : cases) {
        const float e = MP_HDRLuminanceExponent(c.masterEV, c.ev);
        EXPECT_TRUE(std::isfinite(e)) << c.masterEV << " / " << c.ev;
        EXPECT_NEAR(e, c.exponent, 1e-5f) << c.masterEV << " / " << c.ev;
    }
}

TEST(HDRFramework, MasterExposure)
{
    // The two functions fall back differently when nothing is marked. The EV becomes the constant
    // 1.0, which none of these exposures has, while the slot is searched for by EV.
    const float evs[] = {-2.0f, 0.0f, 2.0f};
    const int none[] = {0, 0, 0};
    const int marked[] = {1, 0, 1};
    EXPECT_FLOAT_EQ(MP_HDRMasterEV(none, evs, 3), 1.0f);
    EXPECT_FLOAT_EQ(MP_HDRMasterEV(marked, evs, 3), 2.0f);  // the last marked one
    EXPECT_EQ(MP_HDRMasterSlot(marked, evs, 3), 2);
    EXPECT_EQ(MP_HDRMasterSlot(none, evs, 3), 1);  // last EV below 0.5
    // 0.5 itself does not count as below 0.5, so no exposure qualifies and the middle slot is
    // taken. With no exposures at all the answer is -1, which callers must not use as an index.
    const float bright[] = {0.5f, 1.0f, 2.0f, 3.0f};
    const int none4[] = {0, 0, 0, 0};
    EXPECT_EQ(MP_HDRMasterSlot(none4, bright, 4), 2);  // n / 2
    EXPECT_EQ(MP_HDRMasterSlot(none4, bright, 0), -1);
}

TEST(HDRFramework, WeightStageParameters)
{
    MP_HDR_DATA record;
    MP_HDRClearData(&record);
    record.previewscalingfactor = 0.25f;
    record.p[0][0] = 0.01f;
    record.p[1][0] = 0.4f;
    record.p[3][0] = 0.7f;
    record.globalweight[1] = 0.5f;
    record.ev[1] = 2.0f;
    // Loop step and luminance weights come from the global settings and not from the record, so
    // they are set to unusual values before the parameters are filled.
    MP_UI_SetLoopstep(3);
    MP_UI_SetLuminanzConvRGB(0.2f, 0.7f, 0.1f);

    MP_Params params;
    // The struct is filled with a non-zero pattern first; a field that the initialisation forgot
    // would keep it and could not pass as zero.
    std::memset(static_cast<void*>(&params), 0x5A, sizeof(params));
    MP_HDRInitWeightParams(&record, &params);
    EXPECT_FLOAT_EQ(params.previewscalingfactor, 0.25f);
    EXPECT_EQ(params.loopstep, 3);
    EXPECT_FLOAT_EQ(params.lumg, 0.7f);
    EXPECT_FLOAT_EQ(params.p[1][0], 0.4f);
    EXPECT_FLOAT_EQ(params.p[3][0], 0.7f);
    // The shared part leaves the exposure weight at 0. It is filled per exposure by the next call,
    // so the order is one initialisation, then one exposure call for each slot.
    EXPECT_EQ(params.p[2][0], 0.0f);
    EXPECT_EQ(params.geometry_needed, 0);  // everything else cleared

    // Slot 1 has global weight 0.5 and EV 2, which with master EV 1 gives the weight 0.625 and the
    // exponent 1 / 1.5.
    MP_HDRSetExposureWeightParams(&params, &record, 1, 1.0f);
    EXPECT_FLOAT_EQ(params.p[2][0], 0.625f);
    EXPECT_NEAR(params.p[5][0], 1.0f / 1.5f, 1e-6f);
    // These settings are global and this suite has no TearDown, so they are set again here. The
    // checks above are EXPECTs, which let the test run on to this point even after a failure.
    MP_UI_SetLoopstep(1);
    MP_UI_SetLuminanzConv(1);
}

TEST(HDRFramework, WeightKernelAndProgress)
{
    EXPECT_STREQ(MP_HDRWeightKernelName(1, "MP_calcPixelHDRlinear"), "MP_calcPixelHDRaverage");
    EXPECT_STREQ(MP_HDRWeightKernelName(3, "MP_calcPixelHDRlinear"), "MP_calcPixelHDRlinear");
    // Four steps of 0.125 add up to 0.5 of the progress bar, four steps of 0.025 to only 0.1.
    EXPECT_FLOAT_EQ(MP_HDRWeightProgressStep(4, 0.0f), 0.125f);
    EXPECT_FLOAT_EQ(MP_HDRWeightProgressStep(4, 1.0f), 0.025f);
}

TEST(HDRFramework, Smoothing)
{
    // The base value 144 is scaled by the kind: 144 * 1.5 = 216 for weights and 144 * 0.2 = 28.8
    // for focus stacking. The blur mode sets the passes: 1 gives 2, 3 gives 4, while 0 and the
    // unknown 7 give 1. A smoothing of 0 would make the base floor(-1), so the radius is held at 0
    // and one pass remains even in mode 3.
    const struct {
        float glaettung;
        int kind;
        float multiplier;
        int blurMode;
        float radius;
        int passes;
    } cases[] = {
        // floor(0.5^1.4 * 800 * 0.48 - 1) = 144
        {0.5f, MP_HDRKERNEL_WEIGHT, 0.0f, 1, 216.0f, 2},      {0.5f, MP_HDRKERNEL_FOCUSSTACKING, 0.0f, 3, 28.8f, 4},
        {0.5f, MP_HDRKERNEL_DETAILREMOVE, 4.0f, 0, 8.64f, 1}, {0.5f, MP_HDRKERNEL_WEIGHT, 0.0f, 7, 216.0f, 1},
        {0.0f, MP_HDRKERNEL_WEIGHT, 0.0f, 3, 0.0f, 1},
    };
    for (const auto& c : cases) {
        const MP_HDRSmoothing s = MP_HDRCalcSmoothing(c.glaettung, 1000, 800, c.kind, c.multiplier, c.blurMode);
        EXPECT_NEAR(s.radius, c.radius, 1e-3f);
        EXPECT_EQ(s.passes, c.passes);
    }
}

TEST(HDRFramework, JobBandsCoverEveryRowOnce)
{
    // Heights below the job count leave some bands empty, which is why end may equal start. 33 and
    // 4001 leave a remainder that has to be spread without a gap or an overlap, and the last band
    // must end exactly at the height.
    for (int height : {1, 31, 32, 33, 500, 4000, 4001}) {
        std::vector<int> hits(height, 0);
        int start = 0;
        for (int job = 1; job <= MP_HDR_JOBS; ++job) {
            const int end = MP_HDRJobRowEnd(job, height);
            ASSERT_GE(end, start);
            for (int y = start; y < end; ++y) ++hits[y];
            start = end;
        }
        EXPECT_EQ(start, height);
        for (int y = 0; y < height; ++y) ASSERT_EQ(hits[y], 1) << "row " << y << " of " << height;
    }
    EXPECT_EQ(MP_HDRJobRowEnd(1, 4000), 125);
}

TEST(HDRFramework, RecordSlots)
{
    // Slot 0 has a weight map but no image, slot 3 has all three buffers and slot 5 only an image.
    // So two weight maps are collected, one slot takes part and two images are counted. The
    // collected arrays are packed: entry 1 belongs to slot 3, and slots[] leads back to the
    // record.
    MP_HDR_DATA record;
    MP_HDRClearData(&record);
    unsigned short a[4], b[4], c[12];
    short m[4];
    record.weightmap[0] = a;
    record.weightmap[3] = b;
    record.image[3] = c;
    record.manualweightmap[3] = m;
    record.image[5] = c;  // image without weight maps
    unsigned short* maps[MP_MAX_HDR_IMAGES];
    int slots[MP_MAX_HDR_IMAGES];
    ASSERT_EQ(MP_HDRCollectWeightmaps(&record, maps, slots), 2);
    EXPECT_EQ(maps[1], b);
    EXPECT_EQ(slots[1], 3);
    ASSERT_EQ(MP_HDRCollectParticipants(&record, slots), 1);
    EXPECT_EQ(slots[0], 3);
    EXPECT_EQ(MP_HDRCountImages(&record), 2);
    EXPECT_EQ(MP_HDRPixelCount(0, 5), -1);
    // 65536 * 65536 is 2^32 and needs the 64-bit result; in 32 bits the count would wrap to 0.
    EXPECT_EQ(MP_HDRPixelCount(65536, 65536), std::int64_t(1) << 32);
}

TEST_F(HDRWeights, DifferenceTableAndSpatialWeights)
{
    // Index 65536 + d holds the entry for difference d. One call for k serves both d = k and d =
    // -k - 1, so 65536 calls fill both signs: d = -6 shares the value of d = 5.
    for (int k = 0; k < 65536; ++k) MP_HDRSetDifferenceEntry(MP_temp4_table, k, static_cast<float>(k));
    EXPECT_EQ(MP_temp4_table[65536 + 5], MP_temp4_table[65536 - 6]);
    EXPECT_EQ(MP_temp4_table[65536 - 65535], 65534.0f);  // d = -65535 holds f(65534)

    // The weight is exp(-(x^2 + y^2) / R^2), 1 in the centre and 1/e on the circle. The corner
    // (-R, R) would come to exp(-2) but is held at 1/e.
    for (int R : {1, 7, 500}) {
        MP_HDRFillSpatialWeights(R);
        EXPECT_FLOAT_EQ(MP_HDRLocalExp(0, 0), 1.0f);
        EXPECT_NEAR(MP_HDRLocalExp(R, 0), std::exp(-1.0f), 1e-4f);
        EXPECT_NEAR(MP_HDRLocalExp(0, -R), std::exp(-1.0f), 1e-4f);
        EXPECT_NEAR(MP_HDRLocalExp(-R, R), std::exp(-1.0f), 1e-4f);  // corner: outside the circle
    }
    // The weights live in one shared table, so the fill for radius 500 at the end of the loop must
    // be replaced before radius 7 can be checked.
    MP_HDRFillSpatialWeights(7);
    EXPECT_NEAR(MP_HDRLocalExp(3, 4), std::exp(-25.0f / 49.0f), 1e-4f);
}

TEST_F(HDRWeights, PassRunnerReportsDroppedBands)
{
    // The task body raises the cancel request in the first band, so later batches are dropped.
    static std::atomic<int> calls{0};
    // The counter is static, which lets the lambda use it without a capture, but it also keeps its
    // value when the test is repeated in one process.
    calls = 0;
    auto body = [](TaskFuncParams) {
        if (calls.fetch_add(1) == 0) MP_UI_SetIsCalculatingCancelRequest(1);
    };
    MP_UI_SetIdealThreadCount(2);
    const int rows = 2 * 64 * 4;  // four batches
    EXPECT_EQ(MP_HDRRunBatched(body, TaskFuncParams{}, rows), MP_CANCELLED);
    MP_UI_SetIsCalculatingCancelRequest(0);
    // Starting at 1 means that no call sees 0, so the same body no longer raises the cancel
    // request and the pass runs to its end.
    calls = 1;
    EXPECT_EQ(MP_HDRRunBatched(body, TaskFuncParams{}, rows), MP_SUCCESS);
    EXPECT_EQ(MP_HDRRunOneBatch(body, TaskFuncParams{}, 65536), MP_SUCCESS);
    EXPECT_EQ(MP_HDRRunOneBatch(body, TaskFuncParams{}, 0), MP_SUCCESS);
}

// ---------------------------------------------------------------------------------------------
// Weight functions of the table operators: the worked values

TEST(HDRWeightFunctions, WorkedValues)
{
    // The functions return a plain weight and the encoding makes the stored value, so a weight of
    // 0 appears as 1. For the absolute distance with target 0, black has no distance and full
    // weight, while white is a whole unit away and drops to 0.
    const struct {
        const char* what;
        float w;
        unsigned short stored;
    } cases[] = {
        {"Entropie black", MP_HDRWeightFastEntropy(0.0f, 1.0f, 0.5f, 1.0f), 32768},
        {"Entropie white", MP_HDRWeightFastEntropy(1.0f, 1.0f, 0.5f, 1.0f), 1},
        {"Entropie mid-grey", MP_HDRWeightFastEntropy(0.5f, 1.0f, 0.5f, 1.0f), 32768},
        {"Dia-Scan Intensiv black", MP_HDRWeightFastMaxEntropy(0, 1.0f, 0.5f, 1.0f), 1},
        {"absolute distance black", MP_HDRWeightFastAbsDist(0.0f, 1.0f, 0.0f, 1.0f), 65535},
        {"absolute distance white", MP_HDRWeightFastAbsDist(1.0f, 1.0f, 0.0f, 1.0f), 1},
        {"Luminanz Distanz mid-grey", MP_HDRWeightFastDistance(0.5f, 1.0f, 1.0f, 1.0f, 1.0f), 65535},
        {"Luminanz Distanz black", MP_HDRWeightFastDistance(0.0f, 1.0f, 1.0f, 1.0f, 1.0f), 1},
    };
    for (const auto& c : cases) EXPECT_EQ(MP_HDREncodeWeight(c.w), c.stored) << c.what << ": w = " << c.w;
}

TEST(HDRWeightFunctions, MaxEntropyPeaksAtOneOverE)
{
    // With target 1 the weight is E^2, largest where the entropy term -l log2 l is (l = 1/e).
    int best = 0;
    // Starting below zero lets the first index be accepted even with weight 0. The peak lies at
    // 65535 / e = 24109, and the square root of its weight is log2(e) / e = 0.531. The curve is
    // flat there, hence the tolerance of 40 indices.
    float bestW = -1.0f;
    for (int i = 0; i < 65536; ++i) {
        const float w = MP_HDRWeightFastMaxEntropy(i, 1.0f, 1.0f, 1.0f);
        if (w > bestW) bestW = w, best = i;
    }
    EXPECT_NEAR(best, 24109, 40);
    EXPECT_NEAR(std::sqrt(bestW), 0.531f, 0.001f);
}

// ---------------------------------------------------------------------------------------------
// Drivers

TEST_F(HDRWeights, AverageGivesEveryPixelTheExposureWeight)
{
    const struct {
        int width, height;
        float globalweight;
        unsigned short stored;
    } cases[] = {{37, 23, 0.5f, 40959}, {1, 1, 0.5f, 40959}, {640, 300, 1.0f, 65535}, {5, 3, 0.0f, 16384}};
    for (const auto& c : cases) {
        std::vector<unsigned short> src(static_cast<std::size_t>(c.width) * c.height * 3, 1234);
        // 7 is none of the expected values, so a pixel the driver skipped is noticed.
        std::vector<unsigned short> map(static_cast<std::size_t>(c.width) * c.height, 7);
        MP_Params params = weightParams(MP_HDRExposureWeight(c.globalweight), 0.5f, 1.0f);
        ASSERT_EQ(MP_calcPixelHDRaverage(c.width, c.height, src.data(), map.data(), 6, 2, &params), MP_SUCCESS);
        for (unsigned short v : map) ASSERT_EQ(v, c.stored) << c.width << "x" << c.height;
    }
}

TEST_F(HDRWeights, TableOperatorsIndexTheirTableByTheRightPixelValue)
{
    const int width = 67, height = 141;
    const std::vector<unsigned short> src = randomPicture(width, height, 11);
    const float e = 0.8f, p3 = 0.4f, p1 = 0.3f;
    const MP_Params params0 = weightParams(0.6f, p3, e, p1);
    const float G = MP_HDRExposureGain(&params0), b = MP_HDRBilateralExponent(&params0);

    enum Index { L14, MAXRGB };
    // The lambdas bring all weight functions to one signature; only the distance operator uses b.
    // The maximum-entropy function takes the integer index itself, the others take it scaled to 0
    // to 1.
    const struct {
        const char* name;
        Driver driver;
        Index index;
        float (*weight)(int i, float e, float b, float p3, float G);
    } cases[] = {
        {"FastHDRentropy", MP_calcPixelFastHDRentropy, L14,
         [](int i, float e, float, float p3, float G) { return MP_HDRWeightFastEntropy(i / 65535.0f, e, p3, G); }},
        {"FastHDRmaxentropy", MP_calcPixelFastHDRmaxentropy, MAXRGB,
         [](int i, float e, float, float p3, float G) { return MP_HDRWeightFastMaxEntropy(i, e, p3, G); }},
        {"FastHDRabsdist", MP_calcPixelFastHDRabsdist, L14,
         [](int i, float e, float, float p3, float G) { return MP_HDRWeightFastAbsDist(i / 65535.0f, e, p3, G); }},
        {"FastHDRrgbabsdist", MP_calcPixelFastHDRrgbabsdist, MAXRGB,
         [](int i, float e, float, float p3, float G) { return MP_HDRWeightFastAbsDist(i / 65535.0f, e, p3, G); }},
        {"FastHDRdistance", MP_calcPixelFastHDRdistance, L14,
         [](int i, float e, float b, float p3, float G) {
             return MP_HDRWeightFastDistance(i / 65535.0f, e, b, p3, G);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The driver receives a non-const pointer, so each one gets its own copy and cannot pass
        // changed parameters on to the next.
        MP_Params params = params0;
        std::vector<unsigned short> map(static_cast<std::size_t>(width) * height, 0);
        ASSERT_EQ(c.driver(width, height, const_cast<unsigned short*>(src.data()), map.data(), 6, 2, &params),
                  MP_SUCCESS);
        for (std::size_t i = 0; i < map.size(); ++i) {
            const unsigned short* px = &src[i * 3];
            // The two indices differ clearly on coloured pixels: for the saturated red one the
            // largest channel is 65535, but the luminance only 3481 * 65535 >> 14 = 13923. An
            // operator that used the wrong one would fail there.
            const int index =
                c.index == L14 ? referenceLuminance(params, 16383, px) : std::max(px[0], std::max(px[1], px[2]));
            ASSERT_EQ(map[i], MP_HDREncodeWeight(c.weight(index, e, b, p3, G))) << "pixel " << i;
        }
    }
}

TEST_F(HDRWeights, EntropyOnPixels)
{
    // e = 1, target 0.5, G = 1: black 0.5, a pixel near white almost nothing.
    unsigned short src[] = {0, 0, 0, 65535, 65535, 65535};
    unsigned short map[2] = {0, 0};
    // An exposure weight of 0.5 gives the gain 8 * 0.5^3 = 1, so the stored values show the
    // entropy weight alone.
    MP_Params params = weightParams(0.5f, 0.5f, 1.0f);
    ASSERT_EQ(MP_calcPixelFastHDRentropy(2, 1, src, map, 6, 2, &params), MP_SUCCESS);
    EXPECT_EQ(map[0], 32768);
    EXPECT_LE(map[1], 8);  // L14 of white stays a few units below 65535
}

TEST_F(HDRWeights, ColourMixWeighsColourfulPixels)
{
    // Farbmix with b close to 0 (halo value 1): a coloured pixel gets nearly D(Y^e) * G; grey gets 1.
    unsigned short src[] = {30000, 30000, 30000, 0, 0, 0, 50000, 10000, 20000, 65535, 0, 0};
    unsigned short map[4] = {0, 0, 0, 0};
    MP_Params params = weightParams(0.5f, 0.3f, 1.0f, 1.0f);
    ASSERT_EQ(MP_calcPixelFastHDRrgrbgb(4, 1, src, map, 6, 2, &params), MP_SUCCESS);
    EXPECT_EQ(map[0], 1);
    EXPECT_EQ(map[1], 1);
    for (int k = 2; k < 4; ++k) {
        // This operator's reference uses weights scaled by 16384, not 16383 as for the table
        // operators. For 50000, 10000, 20000 that gives Y = 19218, or 0.293 of full scale, and an
        // expected weight of 1 - |0.3 - 0.293| = 0.993.
        const int Y = referenceLuminance(params, 16384, &src[k * 3]);
        const float expected = (1.0f - std::fabs(0.3f - Y / 65535.0f));
        EXPECT_NEAR(map[k], MP_HDREncodeWeight(expected), 0.02 * 65535) << "pixel " << k;
        // The small exponent may pull the weight slightly below the expected one but never above
        // it, so the tolerance counts in one direction only.
        EXPECT_LT(map[k], MP_HDREncodeWeight(expected) + 1);
    }
}

TEST_F(HDRWeights, WithoutScratchBufferTableOperatorsFailAndWriteNothing)
{
    const Driver drivers[] = {MP_calcPixelFastHDRentropy, MP_calcPixelFastHDRmaxentropy, MP_calcPixelFastHDRabsdist,
                              MP_calcPixelFastHDRrgbabsdist, MP_calcPixelFastHDRdistance};
    std::vector<unsigned short> src = randomPicture(16, 8, 3);
    for (Driver driver : drivers) {
        // Clearing first matters: a buffer that an earlier pass had grown could otherwise still
        // serve this small picture.
        MP_ClearBuffer();
        // A growth that cannot succeed leaves the scratch buffer null for every smaller request.
        ASSERT_EQ(MP_UpdateBuffer(std::uint64_t(1) << 62), nullptr);
        std::vector<unsigned short> map(16 * 8, 4321);
        MP_Params params = weightParams(0.5f, 0.5f, 1.0f);
        EXPECT_EQ(driver(16, 8, src.data(), map.data(), 6, 2, &params), MP_OUTOFMEMORY);
        for (unsigned short v : map) ASSERT_EQ(v, 4321);
    }
    MP_ClearBuffer();
}

TEST_F(HDRWeights, CancelledDriversReportItAndKeepTheMap)
{
    const Driver drivers[] = {MP_calcPixelHDRaverage,     MP_calcPixelFastHDRentropy,    MP_calcPixelFastHDRmaxentropy,
                              MP_calcPixelFastHDRabsdist, MP_calcPixelFastHDRrgbabsdist, MP_calcPixelFastHDRdistance,
                              MP_calcPixelFastHDRrgrbgb};
    std::vector<unsigned short> src = randomPicture(16, 8, 5);
    // The request is set before any driver starts, so no band runs at all and the map must keep
    // its 4321 throughout. TearDown withdraws it again.
    MP_UI_SetIsCalculatingCancelRequest(1);
    for (Driver driver : drivers) {
        std::vector<unsigned short> map(16 * 8, 4321);
        MP_Params params = weightParams(0.5f, 0.5f, 1.0f);
        EXPECT_EQ(driver(16, 8, src.data(), map.data(), 6, 2, &params), MP_CANCELLED);
        for (unsigned short v : map) ASSERT_EQ(v, 4321);
    }
}

TEST_F(HDRWeights, DriversRefuseMissingBuffersAndEmptySizes)
{
    const Driver drivers[] = {MP_calcPixelHDRaverage,     MP_calcPixelFastHDRentropy,    MP_calcPixelFastHDRmaxentropy,
                              MP_calcPixelFastHDRabsdist, MP_calcPixelFastHDRrgbabsdist, MP_calcPixelFastHDRdistance,
                              MP_calcPixelFastHDRrgrbgb};
    // Each call below breaks exactly one argument and keeps the others valid, so the status can be
    // traced to it: a null pointer gives MP_ZEROPOINTER, a zero or negative size MP_NORESOLUTION.
    // The 9 in the map shows that nothing was written before the refusal.
    unsigned short src[6] = {}, map[2] = {9, 9};
    MP_Params params = weightParams(0.5f, 0.5f, 1.0f);
    for (Driver driver : drivers) {
        EXPECT_EQ(driver(2, 1, nullptr, map, 6, 2, &params), MP_ZEROPOINTER);
        EXPECT_EQ(driver(2, 1, src, nullptr, 6, 2, &params), MP_ZEROPOINTER);
        EXPECT_EQ(driver(2, 1, src, map, 6, 2, nullptr), MP_ZEROPOINTER);
        EXPECT_EQ(driver(0, 1, src, map, 6, 2, &params), MP_NORESOLUTION);
        EXPECT_EQ(driver(2, -3, src, map, 6, 2, &params), MP_NORESOLUTION);
        EXPECT_EQ(map[0], 9);
    }
}
