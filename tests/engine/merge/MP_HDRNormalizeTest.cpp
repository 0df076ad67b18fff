// Weight-map normalisation: relative shares and winner takes all, row bands and the job runner.
#include <cstddef>
#include <cstdlib>
#include <new>
#include <random>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "FailingAllocations.h"

#include "MP_HDRData.h"
#include "MP_HDRNormalize.h"
#include "MP_HDRWeights.h"
#include "MP_Settings.h"
#include "MP_Status.h"
#include "MP_Task.h"

namespace {

// Maps of one record; slot k holds maps[k] (an empty vector leaves the slot null).
struct Maps {
    int width = 0, height = 0;
    std::vector<std::vector<unsigned short>> maps;
    MP_HDR_DATA record{};

    // m is copied, so each object owns its pixels and the record's raw pointers lead into that
    // copy. The buffers are not resized after construction, which keeps those pointers valid while
    // the engine writes through them.
    Maps(int w, int h, const std::vector<std::vector<unsigned short>>& m) : width(w), height(h), maps(m)
    {
        MP_HDRClearData(&record);
        record.width = w;
        record.height = h;
        for (std::size_t k = 0; k < maps.size(); ++k)
            if (!maps[k].empty()) record.weightmap[k] = maps[k].data();
    }
    // A copied record would still point into the buffers of the object it was copied from.
    Maps(const Maps&) = delete;
};

// One record of width x height pixels where every pixel of map k holds values[k].
std::vector<std::vector<unsigned short>> uniform(int pixels, const std::vector<unsigned short>& values)
{
    std::vector<std::vector<unsigned short>> maps;
    for (unsigned short v : values) maps.emplace_back(static_cast<std::size_t>(pixels), v);
    return maps;
}

// The same seed gives the same maps, so a test can build two equal sets and use one as the
// reference. About a quarter of the values are drawn from 0 to 299, which puts pixels on both
// sides of the 255 limit of the winner-takes-all mode.
std::vector<std::vector<unsigned short>> randomMaps(int count, int pixels, unsigned seed)
{
    std::mt19937 rng(seed);
    std::uniform_int_distribution<int> value(0, 65535);
    std::vector<std::vector<unsigned short>> maps(count, std::vector<unsigned short>(pixels));
    for (auto& m : maps)
        for (auto& v : m) v = static_cast<unsigned short>(value(rng) % 4 == 0 ? value(rng) % 300 : value(rng));
    return maps;
}

class HDRNormalize : public testing::Test {
protected:
    // Mode, cancel request and allocation switch are global and outlive a test. They are reset
    // here because a failed ASSERT leaves the test body early and skips any reset written there.
    void TearDown() override
    {
        MP_UI_SetHDRNormalizeMode(0);
        MP_UI_SetIsCalculatingCancelRequest(0);
        g_failNothrowArrays = false;
    }
};

struct Case {
    int mode;
    int depthInverted;
    std::vector<unsigned short> in;
    std::vector<unsigned short> out;
};

void runCases(const std::vector<Case>& cases)
{
    for (const Case& c : cases) {
        // Seven pixels per row (not a multiple of 4), two rows: every pixel must take part.
        Maps m(7, 2, uniform(14, c.in));
        MP_UI_SetHDRNormalizeMode(c.mode);
        ASSERT_EQ(MP_UI_normalizeWeightmaps(&m.record, 0, 2, c.depthInverted), MP_SUCCESS);
        for (std::size_t k = 0; k < c.in.size(); ++k)
            for (unsigned short v : m.maps[k])
                ASSERT_EQ(v, c.out[k]) << "mode " << c.mode << " inverted " << c.depthInverted << " map " << k << " in "
                                       << c.in[k];
    }
}

}  // namespace

// The expected numbers follow floor(2^24 / sum) as a scale with 8 fraction bits, applied to each
// map and truncated. For 1000 and 3000 the scale is 4194, so the shares are 1000 * 4194 / 256 =
// 16382 and 3000 * 4194 / 256 = 49148. Three maps of 40959 have the scale 136 and get 21759 rather
// than the exact third, 21845. A pixel that is zero in all maps stays zero.
TEST_F(HDRNormalize, RelativeShares)
{
    runCases({
        {0, 0, {1000, 3000}, {16382, 49148}},
        {0, 0, {65535, 1}, {65535, 1}},
        {0, 0, {32768, 0, 0}, {65535, 0, 0}},                  // 65536 does not fit 16 bits
        {0, 0, {40959, 40959, 40959}, {21759, 21759, 21759}},  // three "Durchschnitt" maps
        {0, 0, {0, 0}, {0, 0}},
        {0, 1, {1, 1, 1, 1, 1}, {13107, 13107, 13107, 13107, 13107}},
    });
}

// Every map that holds the pixel's maximum gets 65535, provided the maximum is at least 255, so a
// tie has several winners. Below that the fallback map wins only when it holds the maximum itself:
// with 254, 254, 3 the last map is the fallback, 3 is not the maximum and all three become 0.
TEST_F(HDRNormalize, WinnerTakesAll)
{
    runCases({
        {1, 0, {300, 500, 500}, {0, 65535, 65535}},
        {1, 0, {100, 200, 200}, {0, 0, 65535}},  // only the fallback (last) may win below 255
        {1, 1, {100, 200, 200}, {0, 0, 0}},      // fallback is the first, which lacks the maximum
        {1, 1, {200, 100, 200}, {65535, 0, 0}},
        {1, 0, {0, 0, 0}, {0, 0, 65535}},
        {1, 0, {255, 255, 3}, {65535, 65535, 0}},
        {1, 0, {254, 254, 3}, {0, 0, 0}},
        {2, 0, {65535, 255, 65535, 7}, {65535, 0, 65535, 0}},  // any non-zero mode
    });
}

TEST_F(HDRNormalize, OnlyTheBandChangesAndLoneMapsStay)
{
    const int width = 9, height = 6;
    Maps m(width, height, randomMaps(3, width * height, 7));
    Maps whole(width, height, randomMaps(3, width * height, 7));
    const auto before = m.maps;
    ASSERT_EQ(MP_UI_normalizeWeightmaps(&whole.record, 0, height, 0), MP_SUCCESS);
    ASSERT_EQ(MP_UI_normalizeWeightmaps(&m.record, 3, 3, 0), MP_SUCCESS);
    EXPECT_EQ(m.maps, before);
    // The end row is exclusive: rows 2 and 3 change. Each pixel is normalised on its own, so those
    // rows must equal the same rows of the full-height run.
    ASSERT_EQ(MP_UI_normalizeWeightmaps(&m.record, 2, 4, 0), MP_SUCCESS);
    for (int k = 0; k < 3; ++k)
        for (int i = 0; i < width * height; ++i) {
            const int y = i / width;
            const auto& expected = (y >= 2 && y < 4) ? whole.maps[k] : before[k];
            ASSERT_EQ(m.maps[k][i], expected[i]) << "map " << k << " row " << y;
        }
    // Rows past the picture are ignored.
    EXPECT_EQ(MP_UI_normalizeWeightmaps(&m.record, -5, 100, 0), MP_SUCCESS);

    // A single map would reach about full scale if it were divided by its own sum, so an unchanged
    // 1234 shows that it was left alone.
    std::vector<std::vector<unsigned short>> lone(5);
    lone[3] = std::vector<unsigned short>(width * height, 1234);
    Maps one(width, height, lone);
    EXPECT_EQ(MP_UI_normalizeWeightmaps(&one.record, 0, height, 0), MP_SUCCESS);
    for (unsigned short v : one.maps[3]) ASSERT_EQ(v, 1234);
}

TEST_F(HDRNormalize, MapsInScatteredSlots)
{
    // Slots 1, 4 and 6 hold maps; in mode 1 without inversion the last of them is the fallback.
    std::vector<std::vector<unsigned short>> maps(7);
    // In the first pixel the maximum 200 is below 255, so slot 6 wins alone although slot 4 ties
    // with it. In the second, 5000 is high enough for slots 1 and 4 to share the win.
    maps[1] = {100, 5000};
    maps[4] = {200, 5000};
    maps[6] = {200, 10};
    Maps m(2, 1, maps);
    MP_UI_SetHDRNormalizeMode(1);
    ASSERT_EQ(MP_UI_normalizeWeightmaps(&m.record, 0, 1, 0), MP_SUCCESS);
    EXPECT_EQ(m.maps[1], (std::vector<unsigned short>{0, 65535}));
    EXPECT_EQ(m.maps[4], (std::vector<unsigned short>{0, 65535}));
    EXPECT_EQ(m.maps[6], (std::vector<unsigned short>{65535, 0}));
}

TEST_F(HDRNormalize, ThirtyTwoJobsMatchOneCallWithoutPoolOrScratch)
{
    const int width = 45, height = 203;
    for (int mode : {0, 1}) {
        for (int count : {3, 5}) {
            SCOPED_TRACE(testing::Message() << "mode " << mode << ", " << count << " maps");
            MP_UI_SetHDRNormalizeMode(mode);
            Maps whole(width, height, randomMaps(count, width * height, 100 + count));
            Maps jobs(width, height, randomMaps(count, width * height, 100 + count));
            ASSERT_EQ(MP_UI_normalizeWeightmaps(&whole.record, 0, height, 1), MP_SUCCESS);

            // The job runner's threads: with the cancel request set the task pool would drop any
            // band, and the scratch buffer must stay as it is.
            MP_ClearBuffer();
            MP_UI_SetIsCalculatingCancelRequest(1);
            std::vector<std::thread> threads;
            // -100 marks a job that has not reported. Each thread writes its own element, so no
            // lock is needed.
            std::vector<int> results(MP_HDR_JOBS, -100);
            int start = 0;
            for (int job = 1; job <= MP_HDR_JOBS; ++job) {
                const int end = MP_HDRJobRowEnd(job, height);
                // start, end and job are captured by value because the loop moves on while the
                // threads run; jobs and results are shared by reference and outlive the join
                // below.
                threads.emplace_back([&, start, end, job] {
                    results[job - 1] = MP_UI_normalizeWeightmaps(&jobs.record, start, end, 1);
                });
                start = end;
            }
            for (auto& t : threads) t.join();
            MP_UI_SetIsCalculatingCancelRequest(0);
            for (int r : results) EXPECT_EQ(r, MP_SUCCESS);
            EXPECT_EQ(MP_GetBufferSize(), 0u);
            EXPECT_EQ(jobs.maps, whole.maps);
        }
    }
}

TEST_F(HDRNormalize, FailedWorkingRowIsReportedAndChangesNothing)
{
    Maps m(8, 4, randomMaps(3, 32, 9));
    const auto before = m.maps;
    // Raised only around the call, so the vector copy before it and the comparisons after it
    // allocate as usual.
    g_failNothrowArrays = true;
    const int result = MP_UI_normalizeWeightmaps(&m.record, 0, 4, 0);
    g_failNothrowArrays = false;
    EXPECT_EQ(result, MP_OUTOFMEMORY);
    EXPECT_EQ(m.maps, before);
}

TEST_F(HDRNormalize, RefusesBrokenRecords)
{
    EXPECT_EQ(MP_UI_normalizeWeightmaps(nullptr, 0, 1, 0), MP_ZEROPOINTER);
    // The maps are real and only the width is 0, so the status comes from the size check and not
    // from a missing map.
    Maps m(0, 4, uniform(4, {10, 20}));
    EXPECT_EQ(MP_UI_normalizeWeightmaps(&m.record, 0, 4, 0), MP_NORESOLUTION);
    EXPECT_EQ(m.maps[0][0], 10);
}

TEST_F(HDRNormalize, OneExposureMergeKeepsItsAverageWeight)
{
    // The weight stage of a merge of one exposure: whatever operator the series names, the
    // average runs; its map of 40959 (global weight 0.5) passes the normalisation unchanged.
    MP_UI_SetIdealThreadCount(4);
    const int width = 12, height = 9;
    std::vector<unsigned short> image(width * height * 3, 30000), map(width * height, 0);
    std::vector<short> manual(width * height, 0);
    MP_HDR_DATA record;
    MP_HDRClearData(&record);
    record.width = width;
    record.height = height;
    record.previewscalingfactor = 1.0f;
    record.image[0] = image.data();
    record.weightmap[0] = map.data();
    record.manualweightmap[0] = manual.data();
    // 0.5 becomes the exposure weight 0.25 + 0.75 * 0.5 = 0.625, and 0.625 * 65535 = 40959.375 is
    // stored as 40959.
    record.globalweight[0] = 0.5f;
    record.ev[0] = 0.0f;

    ASSERT_STREQ(MP_HDRWeightKernelName(1, "MP_calcPixelFastHDRentropy"), "MP_calcPixelHDRaverage");
    MP_Params params;
    MP_HDRInitWeightParams(&record, &params);
    const int marked[] = {0};
    MP_HDRSetExposureWeightParams(&params, &record, 0, MP_HDRMasterEV(marked, record.ev, 1));
    ASSERT_EQ(MP_calcPixelHDRaverage(width, height, image.data(), map.data(), 6, 2, &params), MP_SUCCESS);
    for (int mode : {0, 1}) {
        MP_UI_SetHDRNormalizeMode(mode);
        ASSERT_EQ(MP_UI_normalizeWeightmaps(&record, 0, height, 0), MP_SUCCESS);
        for (unsigned short v : map) ASSERT_EQ(v, 40959);
    }
}
