/*
 * Splits passes into bands of rows or columns and runs them on a registered pool, or directly on
 * the calling thread when there is none. A runner computes the band ends, copies the base record
 * for each non-empty band, queues it through C_AddTask and then waits, so a pass is finished when
 * its runner returns. A cancel request drops bands at queueing time, which the runners report as
 * MP_CANCELLED. Progress reporting, a shared scratch buffer and timing helpers are kept here too,
 * with their state in globals.
 */
#include "MP_Task.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <new>

#include "MP_Params.h"
#include "MP_Settings.h"

namespace {
// Registered at start-up and read by every pass: atomics, so a late registration is not a race.
std::atomic<MP_TaskPool*> g_pool{nullptr};
std::atomic<MP_MessageSink> g_sink{nullptr};
}  // namespace

MP_TaskPool* MP_RegisterTaskPool(MP_TaskPool* pool) { return g_pool.exchange(pool); }

MP_MessageSink MP_RegisterMessageSink(MP_MessageSink sink) { return g_sink.exchange(sink); }

bool C_AddTask(MP_TaskFunc task, TaskFuncParams params)
{
    // The request is tested only before queueing. Tasks already queued are not stopped here, so
    // the caller still has to wait for them.
    if (MP_UI_GetIsCalculatingCancelRequest() != 0) return false;
    MP_TaskPool* pool = g_pool.load(std::memory_order_acquire);
    if (pool) try {
            pool->AddTask(task, params);
            return true;
        } catch (const std::bad_alloc&) {
            // No memory to queue it: the band runs here instead of being lost.
        }
    // Reached without a pool or after a failed allocation. The task has run when this returns, so
    // the result is true as for a queued one.
    task(params);
    return true;
}

void C_WaitTasks()
{
    if (MP_TaskPool* pool = g_pool.load(std::memory_order_acquire)) pool->WaitTasks();
}

void C_AddMessage(int category, float progress)
{
    if (category >= 0)
        if (MP_MessageSink sink = g_sink.load(std::memory_order_acquire)) sink(category, progress);
    MP_UI_SetGlobalCalculationProgress(std::clamp(progress, 0.0f, 1.0f));
}

// With -1 no message goes to the sink, though the global progress is still set. These are plain
// variables, so they must not be changed while another thread reports.
int _category = -1;
float _progressstart = 0.0f;
float _progressdelta = 0.0f;

// Maps the fraction into the current range: start 0.5, delta 0.25 and fraction 0.4 give 0.6.
void MP_ReportProgress(float fraction) { C_AddMessage(_category, _progressstart + fraction * _progressdelta); }

int MP_BandEndOneBatch(int j, int H, int T)
{
    if (T <= 0) T = 1;
    if (j >= T) return H;
    const int end = static_cast<int>(static_cast<float>(j) * static_cast<float>(H) / static_cast<float>(T));
    // For H = 100 and T = 8 the first ends are 12, 25 and 37. The limit is needed because a very
    // large H can round upwards as a float.
    return std::min(H, end);
}

int MP_BatchCount(int H, int T)
{
    if (T <= 0) T = 1;
    // H = 4000 with T = 8 gives 4000 / 512 = 7 batches, so 56 bands of about 71 rows. A small H
    // still gets one batch.
    return std::max(1, H / (T * 64));
}

int MP_BandEndBatched(int batch, int batches, int j, int H, int T)
{
    if (T <= 0) T = 1;
    if (batch >= batches - 1 && j >= T) return H;
    const float offset = static_cast<float>(batch) / static_cast<float>(batches) * static_cast<float>(H);
    // For H = 1000, T = 4 and 3 batches, band 1 of batch 1 ends at 83.33 + 333.33, cut to 416.
    const int end =
        static_cast<int>(static_cast<float>(j) * static_cast<float>(H) / static_cast<float>(T * batches) + offset);
    return std::min(H, end);
}

namespace {
// Queues the band [start, end) as band index of count when it is not empty; false when dropped.
bool queueBand(MP_TaskFunc task, const TaskFuncParams& base, int start, int end, int index, int count, bool columns)
{
    // An empty band counts as done, not as dropped, so it cannot turn the pass into a cancelled
    // one.
    if (end <= start) return true;
    TaskFuncParams p = base;
    if (columns) {
        p.x_start = start;
        p.x_end = end;
    } else {
        p.y_start = start;
        p.y_end = end;
    }
    p.task_index = index;
    p.task_count = count;
    return C_AddTask(task, p);
}

int runOneBatch(MP_TaskFunc task, const TaskFuncParams& base, int extent, int bands, int first, bool columns)
{
    if (bands < 1) bands = 1;
    bool complete = true;
    int start = 0;
    for (int j = 1; j <= bands; ++j) {
        const int end = MP_BandEndOneBatch(j, extent, bands);
        // With extent 3 and 8 bands only j = 3, 6 and 8 are non-empty, so the tasks get indices 2,
        // 5 and 7. Result slots of the skipped indices are never written and need an initial
        // value.
        if (end > start) {
            complete &= queueBand(task, base, first + start, first + end, j - 1, bands, columns);
            start = end;
        }
    }
    // Waits even after a dropped band, because those already queued may still be using the
    // caller's variables.
    C_WaitTasks();
    return complete ? MP_SUCCESS : MP_CANCELLED;
}
}  // namespace

int MP_RunBands(MP_TaskFunc task, TaskFuncParams base, int H, int bands, int first)
{
    return runOneBatch(task, base, H, bands, first, false);
}

int MP_RunColumnBands(MP_TaskFunc task, TaskFuncParams base, int W, int bands)
{
    return runOneBatch(task, base, W, bands, 0, true);
}

int MP_RunBandsOneBatch(MP_TaskFunc task, TaskFuncParams base, int H, int first)
{
    return MP_RunBands(task, base, H, MP_UI_GetIdealThreadCount(), first);
}

int MP_RunBandsInBatches(MP_TaskFunc task, TaskFuncParams base, int H, int batches, MP_BatchDone afterBatch,
                         void* context)
{
    // Read once, so that task_index and task_count stay consistent through the whole pass.
    int T = MP_UI_GetIdealThreadCount();
    if (T < 1) T = 1;
    if (batches < 1) batches = 1;
    // Carried across batches: each band starts where the last one ended, which leaves no gap or
    // overlap.
    int start = 0;
    for (int i = 0; i < batches; ++i) {
        bool complete = true;
        for (int j = 1; j <= T; ++j) {
            const int end = MP_BandEndBatched(i, batches, j, H, T);
            if (end > start) {
                complete &= queueBand(task, base, start, end, i * T + j - 1, batches * T, false);
                start = end;
            }
        }
        C_WaitTasks();
        // Leaves before the callback, which therefore never sees a batch with missing bands.
        if (!complete) return MP_CANCELLED;
        if (afterBatch) afterBatch(i, start, context);
    }
    return MP_SUCCESS;
}

int MP_RunBandsBatched(MP_TaskFunc task, TaskFuncParams base, int H, bool reportProgress)
{
    // Captures nothing, so the unary plus below can turn it into a plain function pointer. The row
    // count travels through context as the address of H, which stays valid because the runner
    // returns only after its last callback.
    const auto report = [](int, int end, void* context) {
        const int rows = *static_cast<const int*>(context);
        if (rows > 0) MP_ReportProgress(static_cast<float>(end) / static_cast<float>(rows));
    };
    return MP_RunBandsInBatches(task, base, H, MP_BatchCount(H, MP_UI_GetIdealThreadCount()),
                                reportProgress ? +report : nullptr, &H);
}

static void* MP_buffer = nullptr;
static std::uint64_t MP_buffer_size = 0;

void* MP_UpdateBuffer(std::uint64_t size)
{
    if (MP_buffer_size < size) {
        // Growing frees the old block first and does not copy it: earlier pointers become invalid
        // and the contents are lost. Nothing is locked here, so calls must not overlap.
        std::free(MP_buffer);
        MP_buffer = size > 0 ? std::malloc(static_cast<std::size_t>(size)) : nullptr;
        // A failed growth stays recorded: requests up to this size keep returning null until
        // MP_ClearBuffer, and a larger request tries again.
        MP_buffer_size = size;
    }
    return MP_buffer;
}

void MP_ClearBuffer()
{
    std::free(MP_buffer);
    MP_buffer = nullptr;
    MP_buffer_size = 0;
}

std::uint64_t MP_GetBufferSize() { return MP_buffer_size; }

int MP_calcLoopstep(int loopstep, int kernelsize, const MP_Params* params)
{
    int divisor = static_cast<int>(params->cpu_loopstep_mulitplier);
    // Keeps the division below defined for multipliers under 1. With loopstep 16, kernelsize 9 and
    // divisor 2 the result is 16 + 4 = 20.
    if (divisor < 1) divisor = 1;
    return loopstep + kernelsize / divisor;
}

namespace {
using Clock = std::chrono::steady_clock;
// One start time shared by all callers, so a nested measurement would overwrite it; stamps from
// MP_UI_GetActualTime avoid that.
Clock::time_point g_time = Clock::now();

double millisecondsSinceEpoch(Clock::time_point t)
{
    // The epoch of a steady clock is arbitrary, so these values are useful only as differences.
    return std::chrono::duration<double, std::milli>(t.time_since_epoch()).count();
}
}  // namespace

void MP_UI_SetTime() { g_time = Clock::now(); }

double MP_UI_GetTimeDifference() { return std::chrono::duration<double, std::milli>(Clock::now() - g_time).count(); }

double MP_UI_GetActualTime() { return millisecondsSinceEpoch(Clock::now()); }

double MP_UI_CalcTimeDifference(double stamp) { return MP_UI_GetActualTime() - stamp; }

void MP_PrintTiming(double milliseconds, const char* text)
{
    if (MP_UI_GetShowExecuteKernelOutput() == 1) std::printf("%11.4f ms %s\n", milliseconds, text);
}

void MP_PrintStageTime(double stamp, const char* stage)
{
    std::printf("%8.2f ms %s\r\n", static_cast<float>(MP_UI_CalcTimeDifference(stamp)), stage);
}
