#include <atomic>
#include <chrono>
#include <latch>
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

void slowCountTask(TaskFuncParams)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    g_ran.fetch_add(1);
}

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
    for (int y = 0; y < H; ++y) ASSERT_EQ(hits[y].load(), 1) << "row " << y;
}

// Two threads drive passes at once (the GUI and a preview worker): each waits for its own tasks,
// none empties the other's list or leaves it racing on a shared one.
TEST(TaskPool, EachDrivingThreadWaitsForItsOwnTasks)
{
    std::latch queued(1), othersDone(1);
    qsizetype pendingAfterOthersWaited = -1;
    std::atomic<int> slowRan{0};
    std::thread slowDriver([&] {
        for (int i = 0; i < 4; ++i)
            C_AddTask([](TaskFuncParams p) { static_cast<std::atomic<int>*>(p.vparams)->fetch_add(1); },
                      TaskFuncParams{.vparams = &slowRan});
        queued.count_down();
        othersDone.wait();
        pendingAfterOthersWaited = CKernelThreads::PendingCount();
        C_WaitTasks();
        EXPECT_EQ(CKernelThreads::PendingCount(), 0);
    });
    queued.wait();
    g_ran = 0;
    for (int i = 0; i < 3; ++i) C_AddTask(countTask, TaskFuncParams{});
    C_WaitTasks();
    EXPECT_EQ(g_ran.load(), 3);
    othersDone.count_down();
    slowDriver.join();
    EXPECT_EQ(pendingAfterOthersWaited, 4);  // this thread's wait left the other's list alone
    EXPECT_EQ(slowRan.load(), 4);

    // Many drivers, many rounds: after every wait a driver has seen all of its own tasks finish.
    constexpr int kDrivers = 4, kRounds = 200, kTasks = 16;
    std::vector<std::thread> drivers;
    std::atomic<int> failures{0};
    for (int d = 0; d < kDrivers; ++d)
        drivers.emplace_back([&failures] {
            std::atomic<int> done{0};
            for (int round = 1; round <= kRounds; ++round) {
                for (int i = 0; i < kTasks; ++i)
                    C_AddTask([](TaskFuncParams p) { static_cast<std::atomic<int>*>(p.vparams)->fetch_add(1); },
                              TaskFuncParams{.vparams = &done});
                C_WaitTasks();
                if (done.load() != round * kTasks) failures.fetch_add(1);
            }
        });
    for (std::thread& t : drivers) t.join();
    EXPECT_EQ(failures.load(), 0);
}
