#pragma once
// A task pool on plain std::thread workers for engine tests and benchmarks: the engine runs its
// bands in parallel without Qt, and a race detector sees every hand-over (mutex and condition
// variable). Each driving thread waits for its own tasks; a waiting thread runs queued tasks
// meanwhile, so a pass started from inside a task cannot starve the workers.
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include "MP_Task.h"

class ThreadTaskPool final : public MP_TaskPool {
public:
    explicit ThreadTaskPool(int workers);
    ~ThreadTaskPool() override;
    void AddTask(MP_TaskFunc task, TaskFuncParams params) override;
    void WaitTasks() override;

    struct Group;  // the tasks of one driving thread since its last wait

private:
    struct Job {
        MP_TaskFunc task;
        TaskFuncParams params;
        Group* group;
    };
    bool runOne(std::unique_lock<std::mutex>& lock);
    void work();

    std::mutex m_mutex;
    std::condition_variable m_queued;    // a job was queued or the pool stops
    std::condition_variable m_finished;  // a job finished
    std::deque<Job> m_jobs;
    bool m_stop = false;
    std::vector<std::thread> m_workers;
};

// Registers a ThreadTaskPool of the machine's thread count with the engine for the lifetime of
// the program (linked into every engine test program).
void RegisterThreadTaskPool();
