#pragma once
// The pool behind the engine's C_AddTask/C_WaitTasks: tasks on Qt's global thread pool.
#include <QFuture>
#include <QVarLengthArray>

#include "MP_Task.h"

class CKernelThreads {
public:
    CKernelThreads() = delete;
    static void AddTask(MP_TaskFunc task, TaskFuncParams params);
    static void WaitTasks();
    static qsizetype PendingCount() { return s_FutureList.size(); }

private:
    static QVarLengthArray<QFuture<void>, 256> s_FutureList;
};
