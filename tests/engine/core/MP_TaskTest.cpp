/*
 * Checks how work is cut into bands and run, together with the shared services around it: scratch
 * buffer, loop step, timer, task pool, message sink and cancel flag. The band schemes are first
 * tested as plain arithmetic by rebuilding their row ranges, and later through the runners with a
 * task that counts visits. Much of this state is global to the process, so the tests clear the
 * buffer and the cancel flag and put back the pool and sink they replaced. A new test has to do
 * the same, or later ones may see dropped tasks or foreign messages.
 */
#include <cstdint>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "MP_Params.h"
#include "MP_Settings.h"
#include "MP_Task.h"

namespace {

// Bands as the schemes cut them, without running anything.
std::vector<std::pair<int, int>> oneBatchBands(int H, int T)
{
    std::vector<std::pair<int, int>> bands;
    int start = 0;
    for (int j = 1; j <= T; ++j) {
        const int end = MP_BandEndOneBatch(j, H, T);
        bands.emplace_back(start, end);
        // An end that is not past the start means an empty band. Start then stays where it is, so
        // the next band continues from the last covered row and leaves no gap.
        if (end > start) start = end;
    }
    return bands;
}

std::vector<std::pair<int, int>> batchedBands(int H, int T)
{
    std::vector<std::pair<int, int>> bands;
    const int n = MP_BatchCount(H, T);
    // Start is not reset between batches: band ends are absolute rows, and the first band of a
    // batch continues where the previous batch stopped.
    int start = 0;
    for (int i = 0; i < n; ++i)
        for (int j = 1; j <= T; ++j) {
            const int end = MP_BandEndBatched(i, n, j, H, T);
            bands.emplace_back(start, end);
            if (end > start) start = end;
        }
    return bands;
}

void expectExactCover(const std::vector<std::pair<int, int>>& bands, int H)
{
    // Counting visits per row catches gaps (0) and overlaps (2 or more) alike. Empty bands add
    // nothing, and a height of 0 passes with no rows to check.
    std::vector<int> hits(H, 0);
    for (auto [s, e] : bands)
        for (int y = s; y < e; ++y) ++hits[y];
    for (int y = 0; y < H; ++y) ASSERT_EQ(hits[y], 1) << "row " << y << " of " << H;
}

}  // namespace

TEST(BandSchemes, EveryRowCoveredExactlyOnce)
{
    // Includes more threads than rows (10 by 16, 3 by 32), heights that do not divide evenly, and
    // an empty picture.
    const std::pair<int, int> cases[] = {{10, 16},    {1000, 4}, {1, 1},      {4000, 8},   {4001, 7},
                                         {65536, 16}, {3, 32},   {12345, 12}, {16383, 32}, {0, 4}};
    for (auto [H, T] : cases) {
        SCOPED_TRACE(testing::Message() << "H=" << H << " T=" << T);
        expectExactCover(oneBatchBands(H, T), H);
        expectExactCover(batchedBands(H, T), H);
    }
}

TEST(BandSchemes, SmallPicturesGiveEmptyOrSingleRowBands)
{
    // Ten rows for sixteen bands: no band may take two rows, and at least six stay empty.
    for (auto [s, e] : oneBatchBands(10, 16)) EXPECT_LE(e - s, 1);
}

TEST(BandSchemes, BatchedSchemeCutsIntoBatchesOfAboutSixtyFourRows)
{
    // 3 batches of 4 bands make 12 bands, and 1000 / 12 = 83.3, so an even split has only bands of
    // 83 or 84 rows.
    EXPECT_EQ(MP_BatchCount(1000, 4), 3);
    const auto bands = batchedBands(1000, 4);
    ASSERT_EQ(bands.size(), 12u);
    for (auto [s, e] : bands) {
        EXPECT_GE(e - s, 83);
        EXPECT_LE(e - s, 84);
    }
    // Large pictures: every band between 64 and 128 rows.
    for (auto [s, e] : batchedBands(4000, 8)) {
        EXPECT_GE(e - s, 64);
        EXPECT_LE(e - s, 128);
    }
}

TEST(ScratchBuffer, OnlyGrowsAndReportsFailedGrowth)
{
    // The buffer is shared, so the test starts from an empty one, whatever ran before it.
    MP_ClearBuffer();
    EXPECT_EQ(MP_UpdateBuffer(0), nullptr);
    void* block = MP_UpdateBuffer(100);
    ASSERT_NE(block, nullptr);
    // A smaller request returns the same block and leaves the recorded size at 100.
    EXPECT_EQ(MP_UpdateBuffer(50), block);
    EXPECT_EQ(MP_GetBufferSize(), 100u);

    // An impossible size fails and stays failed for requests up to it: no caller may mistake
    // the old, smaller block for the larger one it asked for.
    const std::uint64_t huge = std::uint64_t(1) << 60;
    EXPECT_EQ(MP_UpdateBuffer(huge), nullptr);
    // 100 bytes fitted before the failed growth, yet the request is now refused. Only
    // MP_ClearBuffer ends this state, after which allocation works again.
    EXPECT_EQ(MP_UpdateBuffer(100), nullptr);
    MP_ClearBuffer();
    EXPECT_EQ(MP_GetBufferSize(), 0u);
    EXPECT_NE(MP_UpdateBuffer(100), nullptr);
    MP_ClearBuffer();
}

TEST(Loopstep, KernelSizeStretchesTheStepByTheCpuMultiplier)
{
    MP_Params params{};
    params.cpu_loopstep_mulitplier = 11.375f;
    // Both results fit the first argument plus the second divided by the truncated multiplier, in
    // whole numbers: 1 + 100 / 11 = 10 here, and 2 + 7 / 1 = 9 below.
    EXPECT_EQ(MP_calcLoopstep(1, 100, &params), 10);
    params.cpu_loopstep_mulitplier = 0.5f;  // truncates below 1: counts as 1
    EXPECT_EQ(MP_calcLoopstep(2, 7, &params), 9);
}

TEST(Timing, DifferencesAreMillisecondsAndNonNegative)
{
    const double stamp = MP_UI_GetActualTime();
    MP_UI_SetTime();
    // Volatile keeps the loop from being optimised away, so some work really lies between the two
    // time readings. A difference of 0 is still accepted, as a clock may be too coarse to see it.
    volatile double sink = 0;
    for (int i = 0; i < 100000; ++i) sink = sink + i;
    const double d = MP_UI_CalcTimeDifference(stamp);
    EXPECT_GE(d, 0.0);
    EXPECT_LT(d, 10000.0);
    EXPECT_GE(MP_UI_GetTimeDifference(), 0.0);
}

namespace {
// The callbacks below capture nothing, so they report their results through these globals.
int g_inlineRuns = 0;
std::vector<std::pair<int, float>> g_sinkMessages;
void recordMessage(int category, float progress) { g_sinkMessages.emplace_back(category, progress); }
}  // namespace

TEST(TaskRegistration, SerialDefaultAndRegisteredSink)
{
    // Without a pool a task runs inside C_AddTask, on the calling thread; a cancel still drops it.
    MP_TaskPool* registered = MP_RegisterTaskPool(nullptr);
    g_inlineRuns = 0;
    C_AddTask([](TaskFuncParams) { ++g_inlineRuns; }, TaskFuncParams{});
    EXPECT_EQ(g_inlineRuns, 1);
    MP_UI_SetIsCalculatingCancelRequest(1);
    C_AddTask([](TaskFuncParams) { ++g_inlineRuns; }, TaskFuncParams{});
    // The flag has to be cleared again, since it would make later tests drop their tasks too.
    MP_UI_SetIsCalculatingCancelRequest(0);
    C_WaitTasks();
    EXPECT_EQ(g_inlineRuns, 1);
    EXPECT_EQ(MP_RegisterTaskPool(registered), nullptr);

    // Messages with a category reach the registered sink; every message raises the global progress.
    g_sinkMessages.clear();
    MP_UI_ResetGlobalCalculationProgress();
    const MP_MessageSink previous = MP_RegisterMessageSink(recordMessage);
    C_AddMessage(2, 0.25f);
    // A negative category bypasses the sink but still raises the progress to 0.5, so one recorded
    // message is expected in the end, not two.
    C_AddMessage(-1, 0.5f);
    MP_RegisterMessageSink(nullptr);
    C_AddMessage(3, 0.75f);  // no sink: dropped, progress still raised
    EXPECT_EQ(MP_RegisterMessageSink(previous), nullptr);
    ASSERT_EQ(g_sinkMessages.size(), 1u);
    EXPECT_EQ(g_sinkMessages[0], std::make_pair(2, 0.25f));
    EXPECT_FLOAT_EQ(MP_UI_GetGlobalCalculationProgress(), 0.75f);
    MP_UI_ResetGlobalCalculationProgress();
}

namespace {
// Marks rows (or columns) [start, end) of the pass's hit list.
struct Hits {
    // One counter per row, or per column when columns is set.
    std::vector<int> rows;
    bool columns = false;
};
// Bands may run on several threads, yet the counters need no lock as long as the bands are
// disjoint, because each then touches its own elements.
void markTask(TaskFuncParams t)
{
    Hits& h = *static_cast<Hits*>(t.vparams);
    const int start = h.columns ? t.x_start : t.y_start, end = h.columns ? t.x_end : t.y_end;
    for (int i = start; i < end; ++i) ++h.rows[static_cast<std::size_t>(i)];
}
}  // namespace

TEST(BandRunners, ReportWhetherEveryBandRan)
{
    struct Case {
        const char* name;
        int extent;  // rows or columns covered
        int first;   // first row covered
        bool columns;
        int (*run)(TaskFuncParams base);
    };
    const Case cases[] = {
        {"one batch", 300, 0, false, [](TaskFuncParams b) { return MP_RunBandsOneBatch(markTask, b, 300); }},
        {"given bands, offset", 200, 50, false, [](TaskFuncParams b) { return MP_RunBands(markTask, b, 200, 7, 50); }},
        {"columns", 333, 0, true, [](TaskFuncParams b) { return MP_RunColumnBands(markTask, b, 333, 5); }},
        {"batched", 1000, 0, false, [](TaskFuncParams b) { return MP_RunBandsBatched(markTask, b, 1000, false); }},
        {"in batches", 640, 0, false,
         [](TaskFuncParams b) { return MP_RunBandsInBatches(markTask, b, 640, 3, nullptr, nullptr); }},
    };
    MP_UI_SetIdealThreadCount(4);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const bool cancel : {false, true}) {
            // A fresh list for each pass. The tasks hold a pointer to this local object, so a
            // runner may return only when its tasks are done; the counters are read without any
            // further wait.
            Hits hits{std::vector<int>(static_cast<std::size_t>(c.first + c.extent), 0), c.columns};
            TaskFuncParams base{};
            base.vparams = &hits;
            MP_UI_SetIsCalculatingCancelRequest(cancel ? 1 : 0);
            const int status = c.run(base);
            // Cleared before the checks, because a failing ASSERT leaves the test at once and
            // would otherwise leave the cancel request set.
            MP_UI_SetIsCalculatingCancelRequest(0);
            EXPECT_EQ(status, cancel ? MP_CANCELLED : MP_SUCCESS);
            // After a cancel no row may have been visited, since the request was already set
            // before the first band was queued.
            for (int i = 0; i < c.first + c.extent; ++i)
                ASSERT_EQ(hits.rows[static_cast<std::size_t>(i)], cancel || i < c.first ? 0 : 1) << i;
        }
    }
}
