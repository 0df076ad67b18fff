#pragma once
// The class layer's task pool: the engine's tasks on Qt's global thread pool. Register() makes it
// the engine's pool (MP_RegisterTaskPool); the program does so at start-up.
#include <QFuture>
#include <QVarLengthArray>

#include "MP_Task.h"

class CKernelThreads final : public MP_TaskPool {
public:
    // The one instance, registered with the engine; returns the pool registered before.
    static MP_TaskPool* Register();
    static CKernelThreads& Instance();

    void AddTask(MP_TaskFunc task, TaskFuncParams params) override;
    void WaitTasks() override;
    // Tasks the calling thread queued and has not waited for.
    static qsizetype PendingCount();

private:
    CKernelThreads() = default;
    // Each driving thread (the GUI, a preview worker, a pool thread running a nested pass) keeps
    // its own list, so two threads driving passes at once neither share an unsynchronised list
    // nor wait for, or forget, each other's tasks.
    static thread_local QVarLengthArray<QFuture<void>, 256> t_FutureList;
};
