#include "CKernelThreads.h"

#include <QtConcurrent/QtConcurrentRun>

thread_local QVarLengthArray<QFuture<void>, 256> CKernelThreads::t_FutureList;

CKernelThreads& CKernelThreads::Instance()
{
    static CKernelThreads pool;
    return pool;
}

MP_TaskPool* CKernelThreads::Register() { return MP_RegisterTaskPool(&Instance()); }

void CKernelThreads::AddTask(MP_TaskFunc task, TaskFuncParams params)
{
    // The list grows first: once started, the task must be in it (a failure to grow after the
    // start would let the engine run it a second time).
    t_FutureList.append(QFuture<void>());
    try {
        t_FutureList.back() = QtConcurrent::run(task, params);
    } catch (...) {
        t_FutureList.removeLast();
        throw;
    }
}

void CKernelThreads::WaitTasks()
{
    for (QFuture<void>& future : t_FutureList) future.waitForFinished();
    t_FutureList.resize(0);
}

qsizetype CKernelThreads::PendingCount() { return t_FutureList.size(); }
