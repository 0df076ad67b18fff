// Heat map, EV trackers with the dynamic-range read-out, and the depth map of a merge record.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "MP_HDRData.h"
#include "MP_HDRMaps.h"
#include "MP_Status.h"

namespace {

// A record of n exposures with all buffers, every pixel of exposure k grey at level[k].
struct Series {
    int width, height;
    // These vectors own the pixel memory that the record addresses through raw pointers, so a
    // Series has to outlive every call that receives its record.
    std::vector<std::vector<unsigned short>> images, weights;
    std::vector<std::vector<short>> manual;
    std::vector<unsigned short> result, depth;
    MP_HDR_DATA record{};

    // The buffers are all built before the second loop takes their addresses. An empty levels list
    // gives a record without any exposure but with valid result and depth buffers.
    Series(int w, int h, const std::vector<unsigned short>& levels) : width(w), height(h)
    {
        const std::size_t pixels = static_cast<std::size_t>(w) * h;
        for (unsigned short level : levels) {
            images.emplace_back(pixels * 3, level);
            weights.emplace_back(pixels, 0);
            manual.emplace_back(pixels, 0);
        }
        // 777 marks values that no call has written, so a test can tell untouched pixels from
        // computed ones.
        result.assign(pixels * 3, 777);
        depth.assign(pixels, 777);
        MP_HDRClearData(&record);
        record.width = w;
        record.height = h;
        for (std::size_t k = 0; k < levels.size(); ++k) {
            record.image[k] = images[k].data();
            record.weightmap[k] = weights[k].data();
            record.manualweightmap[k] = manual[k].data();
        }
        record.result = result.data();
        record.depthmap = depth.data();
    }
    // A copied record would still point into the buffers of the source object.
    Series(const Series&) = delete;
};

// Writes the global trackers directly, so a test can set up states without having to find a series
// of values that leads to them.
void setTrackers(float evMin, float evMin2, float evMax)
{
    EVmin = evMin;
    EVmin2 = evMin2;
    EVmax = evMax;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Heat map

TEST(HDRLuminanceMap, Ramp)
{
    unsigned short ramp[256 * 3];
    MP_HDRLuminanceRamp(ramp);
    // The expected colours fit five equal segments with t = entry * 5 / 256. Entry 128 gives 2.5,
    // the middle of the third segment; entry 255 gives 4.98, which leaves 65535 * 0.0195 = 1280 in
    // green. At entry 51 red is still about 256, hence the tolerance of 260.
    const struct {
        int entry;
        int r, g, b;
        int tolerance;
    } cases[] = {
        {0, 65535, 0, 65535, 0},    // magenta
        {51, 0, 0, 65535, 260},     // t = 0.996: very close to blue
        {128, 0, 65535, 32767, 0},  // halfway between cyan and green
        {255, 65535, 1280, 0, 1},   // approaching red without reaching it
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(ramp[c.entry * 3 + 0], c.r, c.tolerance) << "entry " << c.entry;
        EXPECT_NEAR(ramp[c.entry * 3 + 1], c.g, c.tolerance) << "entry " << c.entry;
        EXPECT_NEAR(ramp[c.entry * 3 + 2], c.b, c.tolerance) << "entry " << c.entry;
    }
}

TEST(HDRLuminanceMap, IndexIsTheMeanChannelValueOverAllExposures)
{
    unsigned short ramp[256 * 3];
    MP_HDRLuminanceRamp(ramp);
    // With three exposures the factor 21845 * 3 = 65535 falls just short of 65536, so a mean of
    // 25600 becomes about 25599 and dividing by 256 gives 99. The 19 white exposures add up to far
    // more than 16 bits hold and must still end at entry 255.
    const struct {
        std::vector<unsigned short> levels;
        int entry;
    } cases[] = {
        {{0}, 0},
        {{0, 0, 0}, 0},
        {{65535}, 255},
        {{65535, 65535}, 255},
        {{65535, 65535, 65535}, 255},
        {std::vector<unsigned short>(19, 65535), 255},
        {{25600, 0}, 50},             // mean 12800 / 256
        {{25600, 25600, 25600}, 99},  // d = 21845 rounds the 100 down
    };
    for (const auto& c : cases) {
        Series s(5, 3, c.levels);
        ASSERT_EQ(MP_UI_calcHDRLuminanceMap(&s.record, 0, 3), MP_SUCCESS);
        // Every pixel of an exposure is equal, so the whole result must repeat one ramp entry; i %
        // 3 selects its channel.
        for (std::size_t i = 0; i < s.result.size(); ++i)
            ASSERT_EQ(s.result[i], ramp[c.entry * 3 + i % 3]) << c.levels.size() << " exposures, value " << i;
    }
}

TEST(HDRLuminanceMap, WritesOnlyItsBandAndNeedsAnImage)
{
    // Two white exposures select entry 255, about (65535, 1280, 0). No channel can be mistaken for
    // the 777 marker, so the check for written rows is reliable.
    Series s(4, 6, {65535, 65535});
    ASSERT_EQ(MP_UI_calcHDRLuminanceMap(&s.record, 2, 4), MP_SUCCESS);
    for (int y = 0; y < 6; ++y)
        for (int i = 0; i < 4 * 3; ++i) {
            // A row holds 4 pixels of 3 channels, hence the 12. The end row is exclusive: rows 2
            // and 3 are written, row 4 is not.
            const unsigned short v = s.result[y * 12 + i];
            if (y < 2 || y >= 4)
                ASSERT_EQ(v, 777) << "row " << y;
            else
                ASSERT_NE(v, 777) << "row " << y;
        }

    Series empty(4, 6, {});
    EXPECT_EQ(MP_UI_calcHDRLuminanceMap(&empty.record, 0, 6), MP_ZEROPOINTER);
    for (unsigned short v : empty.result) ASSERT_EQ(v, 777);
    s.record.result = nullptr;
    EXPECT_EQ(MP_UI_calcHDRLuminanceMap(&s.record, 0, 6), MP_ZEROPOINTER);
}

// ---------------------------------------------------------------------------------------------
// EV trackers and dynamic range

TEST(HDRDynamicRange, TrackersFollowTheOrderOfValues)
{
    // EVmin2 takes a value that lies above the current EVmin and below EVmin2, so the order
    // matters. In the first case 0.3 replaces 0.5 as minimum and leaves EVmin2 at 1e10, then 0.4
    // moves it. Zero and negative values are ignored.
    const struct {
        std::vector<float> values;
        float evMin, evMin2, evMax;
    } cases[] = {
        {{0.5f, 0.3f, 0.4f}, 0.3f, 0.4f, 0.5f},
        {{0.5f, 0.3f}, 0.3f, 1e10f, 0.5f},  // lowering EVmin does not move the old minimum
        {{0.0f, -1.0f, 0.2f}, 0.2f, 1e10f, 0.2f},
        {{0.1f, 0.9f, 0.2f, 0.2f}, 0.1f, 0.2f, 0.9f},
    };
    for (const auto& c : cases) {
        // The trackers are globals and would otherwise carry the extremes of the previous case
        // into this one.
        MP_HDRResetEVTrackers();
        MP_HDRTrackEV(c.values.data(), static_cast<int>(c.values.size()));
        EXPECT_FLOAT_EQ(EVmin, c.evMin);
        EXPECT_FLOAT_EQ(EVmin2, c.evMin2);
        EXPECT_FLOAT_EQ(EVmax, c.evMax);
    }
}

// EVmin2 is not checked because it depends on the order in which the jobs' values arrive.
TEST(HDRDynamicRange, ConcurrentJobsLoseNoUpdate)
{
    MP_HDRResetEVTrackers();
    std::vector<std::thread> jobs;
    for (int j = 0; j < 16; ++j)
        jobs.emplace_back([j] {
            std::vector<float> row(1000);
            // i * 16 + j gives each number from 0 to 15999 to exactly one job. The minimum
            // therefore occurs in job 0 alone and the maximum in job 15 alone (999 * 16 + 15), so
            // both must survive the updates of the other jobs.
            for (int i = 0; i < 1000; ++i) row[i] = 0.25f + 0.5f * static_cast<float>((i * 16 + j) % 16000) / 16000.0f;
            for (int r = 0; r < 20; ++r) MP_HDRTrackEV(row.data(), static_cast<int>(row.size()));
        });
    for (auto& t : jobs) t.join();
    EXPECT_FLOAT_EQ(EVmin, 0.25f);
    EXPECT_FLOAT_EQ(EVmax, 0.25f + 0.5f * 15999.0f / 16000.0f);
}

TEST(HDRDynamicRange, Ratio)
{
    // The first two lows fit (EVmin2 - EVmin) / (EVmax - EVmin) raised to about 1.39, and the
    // ratio is high / low. For the first case 0.1 / 0.8 = 0.125 gives 0.0556, and 1 / 0.0556 is
    // 18.
    const struct {
        float evMin, evMin2, evMax;
        double low, high, ratio, tolerance;
    } cases[] = {
        {0.1f, 0.2f, 0.9f, 0.0556, 1.0, 18.0, 0.05},
        {0.2f, 0.3f, 0.6f, 0.1456, 1.0, 6.868, 0.01},
        {0.5f, 0.5f, 0.5f, 1.0, 1.0, 1.0, 0.0},     // all fused values equal: no division by zero
        {1e10f, 1e10f, 1e-8f, 1.0, 1.0, 1.0, 0.0},  // nothing tracked since the reset
    };
    for (const auto& c : cases) {
        setTrackers(c.evMin, c.evMin2, c.evMax);
        // Negative start values reveal an output that the call did not set.
        float low = -1.0f, high = -1.0f;
        const double ratio = MP_UI_calcHDRDynamik(nullptr, &low, &high);
        EXPECT_TRUE(std::isfinite(ratio) && std::isfinite(low) && std::isfinite(high));
        EXPECT_NEAR(ratio, c.ratio, c.tolerance) << c.evMin << " " << c.evMin2 << " " << c.evMax;
        EXPECT_NEAR(low, c.low, 5e-4);
        EXPECT_NEAR(high, c.high, 1e-6);
    }
    // EVmin2 still at its reset value: the ratio falls far below 1.
    setTrackers(0.1f, 1e10f, 0.9f);
    // Both outputs are optional: null pointers are accepted and the ratio is still returned.
    EXPECT_LT(MP_UI_calcHDRDynamik(nullptr, nullptr, nullptr), 1e-10);
    // Leaves the global trackers in their reset state instead of the values set here.
    MP_HDRResetEVTrackers();
}

// ---------------------------------------------------------------------------------------------
// Depth map

TEST(HDRDepthMap, WinningExposureScaledToSixteenBits)
{
    // The score is weight + 2 * manual: 400 + 2 * 60 = 520 beats 500, while 900 - 2 * 300 = 300
    // loses. Winner k of n is stored as 65535 * (n - 1 - k) / (n - 1), rounded down, so slot 3 of
    // 5 gives 16383. A single exposure, where the divisor would be zero, gives 0.
    const struct {
        std::vector<unsigned short> weights;
        std::vector<short> manual;
        unsigned short value;
    } cases[] = {
        {{500, 500}, {0, 0}, 65535},  // a tie goes to the first exposure
        {{400, 500}, {0, 0}, 0},
        {{400, 500}, {60, 0}, 65535},  // manual weights count twice, without the curve
        {{900, 500}, {-300, 0}, 0},
        {{1, 9, 3}, {0, 0, 0}, 32767},  // the middle of three
        {{10, 10, 10, 11, 0}, {0, 0, 0, 0, 0}, 16383},
        {{7}, {0}, 0},  // one exposure
    };
    for (const auto& c : cases) {
        Series s(3, 2, std::vector<unsigned short>(c.weights.size(), 1000));
        for (std::size_t k = 0; k < c.weights.size(); ++k) {
            std::fill(s.weights[k].begin(), s.weights[k].end(), c.weights[k]);
            std::fill(s.manual[k].begin(), s.manual[k].end(), c.manual[k]);
        }
        // Both passes use the same depth buffer, so the inverted pass must overwrite every value
        // of the first. Inversion also applies to a single exposure, which then gives 65535.
        for (int invert : {0, 1}) {
            ASSERT_EQ(MP_UI_calcDepthMapFusion(&s.record, 0, 2, invert), MP_SUCCESS);
            const unsigned short expected = invert ? static_cast<unsigned short>(65535 - c.value) : c.value;
            for (unsigned short v : s.depth) ASSERT_EQ(v, expected) << c.weights.size() << " exposures";
        }
    }
}

TEST(HDRDepthMap, SkipsIncompleteSlotsAndMissingBuffers)
{
    Series s(2, 2, {1000, 1000, 1000});
    std::fill(s.weights[0].begin(), s.weights[0].end(), 9000);  // would win, but has no manual map
    std::fill(s.weights[2].begin(), s.weights[2].end(), 100);
    // Without its manual map slot 0 drops out of both the contest and the count. Slots 1 and 2
    // remain with weights 0 and 100; a win by slot 0 or 1 would give 65535 instead of 0.
    s.record.manualweightmap[0] = nullptr;
    ASSERT_EQ(MP_UI_calcDepthMapFusion(&s.record, 0, 2, 0), MP_SUCCESS);
    for (unsigned short v : s.depth) EXPECT_EQ(v, 0);  // slot 2 wins: the last of two participants

    Series t(2, 2, {1000});
    t.record.depthmap = nullptr;
    EXPECT_EQ(MP_UI_calcDepthMapFusion(&t.record, 0, 2, 0), MP_ZEROPOINTER);
    // The depth map is restored first, so that the missing result buffer alone causes the second
    // refusal.
    t.record.depthmap = t.depth.data();
    t.record.result = nullptr;
    EXPECT_EQ(MP_UI_calcDepthMapFusion(&t.record, 0, 2, 0), MP_ZEROPOINTER);
    // Neither refused call may have written to the depth buffer.
    for (unsigned short v : t.depth) EXPECT_EQ(v, 777);
    Series none(2, 2, {});
    EXPECT_EQ(MP_UI_calcDepthMapFusion(&none.record, 0, 2, 0), MP_ZEROPOINTER);
}
