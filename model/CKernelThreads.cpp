/*
 * Runs the engine's tasks on Qt's global thread pool and keeps their futures in a list per thread,
 * so WaitTasks waits for what its own caller added, not for another thread's tasks.
 */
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
    t_FutureList.append(QtConcurrent::run(task, params));
}

void CKernelThreads::WaitTasks()
{
    for (QFuture<void>& future : t_FutureList) future.waitForFinished();
    // Shrinking to zero keeps the list's storage for the next batch.
    t_FutureList.resize(0);
}

qsizetype CKernelThreads::PendingCount() { return t_FutureList.size(); }
