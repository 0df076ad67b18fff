#pragma once
// Fork-join over row bands: the engine's only contact with threads. C_AddTask and C_WaitTasks
// forward to the task pool the class layer registers at start-up (MP_RegisterTaskPool), and
// C_AddMessage to its message sink; without a registered pool every task runs at once on the
// calling thread, so the engine links and runs on its own.
#include <cstdint>
#include <type_traits>

#include "MP_Status.h"

struct MP_Params;

// The by-value argument of every task body (seven 8-byte words).
struct TaskFuncParams {
    int x_start, x_end;  // column range of rectangle tasks
    int y_start, y_end;  // row range of the band (or index range of a table)
    int task_index, task_count;
    void* src;
    void* dst;
    MP_Params* params;
    void* vparams;  // the source file's pass record
};
static_assert(sizeof(TaskFuncParams) == 56);

// A pass argument: a TaskFuncParams with room for one more word.
struct TaskParams : TaskFuncParams {
    std::int64_t extra;
};

using MP_TaskFunc = void (*)(TaskFuncParams);

// The task record of a pass over one call's pass variables, which its bands read as vparams; the
// variables belong to the call and must outlive the pass.
template <class Vars>
TaskFuncParams MP_PassRecord(Vars& vars, void* src = nullptr, void* dst = nullptr, MP_Params* params = nullptr)
{
    TaskFuncParams t{};
    t.src = src;
    t.dst = dst;
    t.params = params;
    t.vparams = &vars;
    return t;
}

// What runs the engine's tasks. AddTask queues one task, or throws std::bad_alloc having queued
// nothing (C_AddTask then runs the task on the calling thread); WaitTasks returns when every task
// the calling thread queued since its last wait has finished. A pool serves every thread that drives
// passes at once: each waits for its own tasks only.
class MP_TaskPool {
public:
    virtual ~MP_TaskPool() = default;
    virtual void AddTask(MP_TaskFunc task, TaskFuncParams params) = 0;
    virtual void WaitTasks() = 0;
};
// Makes pool the engine's pool and returns the previous one (null: the serial default, which
// runs each task inside C_AddTask). Register before passes run, not while they do; the pool
// must outlive its registration.
MP_TaskPool* MP_RegisterTaskPool(MP_TaskPool* pool);

// Takes the progress messages with a category >= 0. Any thread may post; the sink must be
// thread-safe. Null (the default) drops them.
using MP_MessageSink = void (*)(int category, float progress);
// Makes sink the engine's sink and returns the previous one.
MP_MessageSink MP_RegisterMessageSink(MP_MessageSink sink);

// Queues one task on the registered pool unless a cancel is requested: then the task is dropped
// and false returned. A task the pool has no memory to queue runs at once on the calling thread;
// nothing throws out of it (a task must not throw).
bool C_AddTask(MP_TaskFunc task, TaskFuncParams params);
// Waits for every task the calling thread queued since its last wait.
void C_WaitTasks();
// Progress message: category >= 0 goes to the registered sink; the global progress is raised to
// the clamped progress in every case.
void C_AddMessage(int category, float progress);

// Progress range of the running kernel call; drivers report f in 0..1 through MP_ReportProgress.
extern int _category;
extern float _progressstart;
extern float _progressdelta;
void MP_ReportProgress(float fraction);

// Band ends. H rows, T bands; computed in single precision and truncated. The last band of a
// pass always ends at H, so rounding can never leave the bottom rows out.
int MP_BandEndOneBatch(int j, int H, int T);
int MP_BatchCount(int H, int T);
int MP_BandEndBatched(int batch, int batches, int j, int H, int T);

// Band runners. Each queues its bands, waits, and returns MP_SUCCESS when every band was queued
// and has run, or MP_CANCELLED when a cancel request dropped any of them (the caller's result is
// then incomplete and must not be used). Empty bands are not queued.
//
// One batch: T bands over [first, first + H), T the ideal thread count. task_index/task_count
// are the band number (0..T-1) and T, so passes with per-task result slots can use them.
int MP_RunBandsOneBatch(MP_TaskFunc task, TaskFuncParams base, int H, int first = 0);
// The same with a given number of bands (passes whose result slots cap the band count).
int MP_RunBands(MP_TaskFunc task, TaskFuncParams base, int H, int bands, int first = 0);
// The column form for vertical passes: bands of columns [x_start, x_end) over [0, W); y_start and
// y_end stay as given in base.
int MP_RunColumnBands(MP_TaskFunc task, TaskFuncParams base, int W, int bands);
// Batches of 64 to 128-row bands; after each batch waits and, when reportProgress, reports
// end / H through MP_ReportProgress. task_index counts bands over the whole pass.
int MP_RunBandsBatched(MP_TaskFunc task, TaskFuncParams base, int H, bool reportProgress);
// The batched pattern with a given batch count; after batch i has finished completely,
// afterBatch(i, end, context) is called when given (end = first row not yet queued). A batch
// with dropped bands ends the pass: no later batch is queued.
using MP_BatchDone = void (*)(int batch, int end, void* context);
int MP_RunBandsInBatches(MP_TaskFunc task, TaskFuncParams base, int H, int batches, MP_BatchDone afterBatch,
                         void* context);

// Convenience forms for passes whose state fits a callable: f(yStart, yEnd, taskIndex); the
// runner's status.
template <class F>
int MP_ForEachBand(int H, F&& f)
{
    TaskFuncParams p{};
    p.vparams = const_cast<void*>(static_cast<const void*>(&f));
    return MP_RunBandsOneBatch(
        [](TaskFuncParams t) {
            (*static_cast<std::remove_reference_t<F>*>(t.vparams))(t.y_start, t.y_end, t.task_index);
        },
        p, H);
}
template <class F>
int MP_ForEachBandBatched(int H, bool reportProgress, F&& f)
{
    TaskFuncParams p{};
    p.vparams = const_cast<void*>(static_cast<const void*>(&f));
    return MP_RunBandsBatched(
        [](TaskFuncParams t) {
            (*static_cast<std::remove_reference_t<F>*>(t.vparams))(t.y_start, t.y_end, t.task_index);
        },
        p, H, reportProgress);
}

// The engine's single grow-only scratch buffer. Null when memory is short.
void* MP_UpdateBuffer(std::uint64_t size);
void MP_ClearBuffer();
std::uint64_t MP_GetBufferSize();

int MP_calcLoopstep(int loopstep, int kernelsize, const MP_Params* params);

// Millisecond clock of every timing line.
void MP_UI_SetTime();
double MP_UI_GetTimeDifference();
double MP_UI_GetActualTime();
double MP_UI_CalcTimeDifference(double stamp);
// Prints "%11.4f ms <text>" when kernel output is on.
void MP_PrintTiming(double milliseconds, const char* text);
// The stage lines of the drivers that report every stage on every call: "%8.2f ms <stage>\r\n" on
// standard output, the milliseconds since stamp (MP_UI_GetActualTime) as a float.
void MP_PrintStageTime(double stamp, const char* stage);
