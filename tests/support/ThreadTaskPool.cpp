/*
 * Runs queued tasks on worker threads and on threads that wait. AddTask appends to one shared
 * queue and counts the job in the calling thread's group, runOne takes the oldest job and lowers
 * its group's count, and WaitTasks returns once its own count is 0. m_mutex guards the queue, the
 * counts and the stop flag.
 */
#include "ThreadTaskPool.h"

#include <algorithm>

struct ThreadTaskPool::Group {
    int pending = 0;
};

namespace {
thread_local ThreadTaskPool::Group* t_group = nullptr;
}  // namespace

ThreadTaskPool::ThreadTaskPool(int workers)
{
    for (int i = 0; i < std::max(1, workers); ++i) m_workers.emplace_back([this] { work(); });
}

ThreadTaskPool::~ThreadTaskPool()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stop = true;
    }
    m_queued.notify_all();
    for (std::thread& t : m_workers) t.join();
}

void ThreadTaskPool::AddTask(MP_TaskFunc task, TaskFuncParams params)
{
    thread_local Group group;
    t_group = &group;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_jobs.push_back({task, params, &group});  // a failure to grow throws with nothing queued
        ++group.pending;
    }
    m_queued.notify_one();
}

bool ThreadTaskPool::runOne(std::unique_lock<std::mutex>& lock)
{
    if (m_jobs.empty()) return false;
    const Job job = m_jobs.front();
    m_jobs.pop_front();
    // Released while the task runs, so that the task can itself call AddTask or WaitTasks.
    lock.unlock();
    job.task(job.params);
    lock.lock();
    --job.group->pending;
    m_finished.notify_all();
    return true;
}

void ThreadTaskPool::WaitTasks()
{
    Group* group = t_group;
    if (!group) return;
    std::unique_lock<std::mutex> lock(m_mutex);
    while (group->pending > 0)
        if (!runOne(lock)) m_finished.wait(lock);
}

void ThreadTaskPool::work()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    for (;;) {
        m_queued.wait(lock, [this] { return m_stop || !m_jobs.empty(); });
        // Leaves only when the queue is empty, so jobs still queued at destruction are run before
        // the join.
        if (m_stop && m_jobs.empty()) return;
        runOne(lock);
    }
}

void RegisterThreadTaskPool()
{
    // A reported count of 0, meaning unknown, gives 2 workers; 64 gives 8.
    static ThreadTaskPool pool(static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 2u, 8u)));
    MP_RegisterTaskPool(&pool);
}
