#include "CBackgroundRemoval.h"

#include <mutex>
#include <thread>
#include <vector>

#include "CProjectFile.h"

namespace {

// The running removals; joined when the program ends so none is cut off halfway.
struct SRemovals {
    std::mutex mutex;
    std::vector<std::thread> threads;

    std::vector<std::thread> take()
    {
        const std::lock_guard<std::mutex> lock(mutex);
        std::vector<std::thread> taken;
        taken.swap(threads);
        return taken;
    }
    ~SRemovals()
    {
        for (std::thread& t : take()) t.join();
    }
};

SRemovals& removals()
{
    static SRemovals r;
    return r;
}

}  // namespace

void CBackgroundRemoval::Start(const QString& path)
{
    SRemovals& r = removals();
    const std::lock_guard<std::mutex> lock(r.mutex);
    r.threads.emplace_back([path] { CProjectFile::RemoveDir(path); });
}

void CBackgroundRemoval::Wait()
{
    for (std::thread& t : removals().take()) t.join();
}
