/*
 * Runs counting tasks through the pool and checks how many were carried out. C_AddTask queues,
 * C_WaitTasks joins, and only after the join is the shared counter compared. The band test counts
 * visits per row instead.
 */
#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "CKernelThreads.h"
#include "MP_Params.h"
#include "MP_Settings.h"
#include "MP_Task.h"

namespace {

std::atomic<int> g_ran{0};

void countTask(TaskFuncParams) { g_ran.fetch_add(1); }

// The delay makes it likely that queued tasks are still unfinished when the cancel request is set.
void slowCountTask(TaskFuncParams)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    g_ran.fetch_add(1);
}

// The cancel request is global; left set, it would make later tests queue nothing.
struct CancelGuard {
    ~CancelGuard() { MP_UI_SetIsCalculatingCancelRequest(0); }
};

}  // namespace

TEST(TaskPool, ManyTasksFanOutAndJoin)
{
    g_ran = 0;
    for (int i = 0; i < 300; ++i) C_AddTask(countTask, TaskFuncParams{});
    C_WaitTasks();
    EXPECT_EQ(g_ran.load(), 300);
    EXPECT_EQ(CKernelThreads::PendingCount(), 0);
    // A second round reuses the emptied list.
    for (int i = 0; i < 5; ++i) C_AddTask(countTask, TaskFuncParams{});
    C_WaitTasks();
    EXPECT_EQ(g_ran.load(), 305);
}

TEST(TaskPool, CancelDropsNewTasksWhileQueuedOnesFinish)
{
    CancelGuard guard;
    g_ran = 0;
    for (int i = 0; i < 8; ++i) C_AddTask(slowCountTask, TaskFuncParams{});
    MP_UI_SetIsCalculatingCancelRequest(1);
    for (int i = 0; i < 8; ++i) C_AddTask(countTask, TaskFuncParams{});
    // Eight, not sixteen: the tasks added after the request never entered the list.
    EXPECT_EQ(CKernelThreads::PendingCount(), 8);
    C_WaitTasks();
    EXPECT_EQ(g_ran.load(), 8);

    // With the request set a whole pass queues nothing and returns at once.
    std::vector<int> rows(100, 0);
    MP_ForEachBand(100, [&](int y0, int y1, int) {
        for (int y = y0; y < y1; ++y) rows[y] = 1;
    });
    for (int v : rows) EXPECT_EQ(v, 0);
}

TEST(TaskPool, BandsReachTheirRowsInParallelPasses)
{
    const int H = 4000;
    std::vector<std::atomic<int>> hits(H);
    MP_UI_SetIdealThreadCount(8);
    MP_ForEachBandBatched(H, false, [&](int y0, int y1, int) {
        for (int y = y0; y < y1; ++y) hits[y].fetch_add(1);
    });
    // A 0 would be a gap between bands, a 2 an overlap.
    for (int y = 0; y < H; ++y) ASSERT_EQ(hits[y].load(), 1) << "row " << y;
}
