#include "CKernelThreads.h"

#include <QtConcurrent/QtConcurrentRun>

#include "MP_Settings.h"

QVarLengthArray<QFuture<void>, 256> CKernelThreads::s_FutureList;

void CKernelThreads::AddTask(MP_TaskFunc task, TaskFuncParams params)
{
    s_FutureList.append(QtConcurrent::run(task, params));
}

void CKernelThreads::WaitTasks()
{
    for (QFuture<void>& future : s_FutureList) future.waitForFinished();
    s_FutureList.resize(0);
}

void C_AddTask(MP_TaskFunc task, TaskFuncParams params)
{
    if (MP_UI_GetIsCalculatingCancelRequest() != 0) return;
    CKernelThreads::AddTask(task, params);
}

void C_WaitTasks() { CKernelThreads::WaitTasks(); }
