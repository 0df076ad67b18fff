#include "CBackgroundRemoval.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace {

struct SRemoval {
    std::thread thread;
    std::shared_ptr<std::atomic<bool>> done;
};

// The removals started and not yet joined, and the paths still being removed; joined when the
// program ends so none is cut off halfway.
struct SRemovals {
    std::mutex mutex;
    std::condition_variable finished;  // a path has left running
    std::vector<SRemoval> removals;
    QSet<QString> running;

    std::vector<SRemoval> take()
    {
        const std::lock_guard<std::mutex> lock(mutex);
        std::vector<SRemoval> taken;
        taken.swap(removals);
        return taken;
    }
    ~SRemovals()
    {
        for (SRemoval& r : take()) r.thread.join();
    }
};

SRemovals& removals()
{
    static SRemovals r;
    return r;
}

// Set on a removal's own thread: the folder calls it makes must not wait for themselves.
thread_local bool tOnRemovalThread = false;

bool removeTree(const QString& path)
{
    if (path.isEmpty()) return false;
    const QFileInfo info(path);
    if (info.isSymLink()) return false;  // never delete through a link
    if (!info.exists()) return true;
    if (!info.isDir()) return false;
    QDir dir(path);
    const QFileInfoList entries =
        dir.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::DirsFirst);
    for (const QFileInfo& entry : entries) {
        // A link is an entry of this folder: it goes, what it points at stays.
        const bool removed = entry.isSymLink() || !entry.isDir() ? QFile::remove(entry.absoluteFilePath())
                                                                 : removeTree(entry.absoluteFilePath());
        if (!removed) return false;
    }
    return QDir().rmdir(path);
}

}  // namespace

void CBackgroundRemoval::Start(const QString& path)
{
    SRemovals& all = removals();
    const std::lock_guard<std::mutex> lock(all.mutex);
    // The threads that have finished are joined here, so a long session does not collect them.
    const auto finished = std::partition(all.removals.begin(), all.removals.end(),
                                         [](const SRemoval& r) { return !r.done->load(); });
    for (auto it = finished; it != all.removals.end(); ++it) it->thread.join();
    all.removals.erase(finished, all.removals.end());
    if (all.running.contains(path)) return;
    all.running.insert(path);
    auto done = std::make_shared<std::atomic<bool>>(false);
    all.removals.push_back({std::thread([path, done, &all] {
                                tOnRemovalThread = true;
                                RemoveDir(path);
                                const std::lock_guard<std::mutex> lock(all.mutex);
                                all.running.remove(path);
                                done->store(true);
                                all.finished.notify_all();
                            }),
                            done});
}

void CBackgroundRemoval::Wait()
{
    if (tOnRemovalThread) return;
    SRemovals& all = removals();
    {
        // Also the removals another caller has taken to join: none may still be running.
        std::unique_lock<std::mutex> lock(all.mutex);
        all.finished.wait(lock, [&all] { return all.running.isEmpty(); });
    }
    for (SRemoval& r : all.take()) r.thread.join();
}

bool CBackgroundRemoval::RemoveDir(const QString& path)
{
    // As for a copy: no removal of a set-aside folder inside runs while this one lists the tree.
    Wait();
    return removeTree(path);
}
