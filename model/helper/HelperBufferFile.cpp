/*
 * Runs one save or load job per usable entry on a thread pool made for that call, and counts the
 * failures. The two public functions only supply the job; runJobs picks the entries, limits the
 * threads, works out the byte counts and collects the results. The call blocks until the jobs have
 * ended, which is why they may refer to the caller's arrays and to locals. A failed file does not
 * stop the others.
 */
#include "HelperBufferFile.h"

#include <atomic>
#include <cstddef>
#include <vector>

#include <QFile>
#include <QSaveFile>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentMap>

#include "BufferFileFormat.h"
#include "CEngineLink.h"

namespace Helper {

namespace {

// Each factor is widened before the multiplication, so the product is not formed in int: 40000 x
// 30000 x 6 is 7200000000 bytes. Negative values are refused first because they would turn into
// huge unsigned ones; a zero side passes and gives 0 bytes.
bool jobBytes(int width, int height, int bytesPerPixel, std::size_t& bytes)
{
    if (width < 0 || height < 0 || bytesPerPixel < 0) return false;
    bytes = std::size_t(width) * std::size_t(height) * std::size_t(bytesPerPixel);
    return true;
}

template <typename Job>
int runJobs(int count, const QString* paths, unsigned char* const* buffers, const int* widths, const int* heights,
            const int* bytesPerPixel, Job job, std::vector<int>* failed = nullptr)
{
    if (!paths || !buffers || !widths || !heights || !bytesPerPixel) return -2;
    // Indices are mapped rather than buffers, so that a job can find its entry in every list.
    std::vector<int> entries;
    for (int i = 0; i < count; ++i)
        if (buffers[i]) entries.push_back(i);
    if (entries.empty()) return 0;
    // An entry exists at this point, so index 0 can be read; a size below 1 counts as 1.
    const int w = widths[0] > 0 ? widths[0] : 1, h = heights[0] > 0 ? heights[0] : 1;
    QThreadPool pool;
    pool.setMaxThreadCount(CEngineLink::PossibleThreadsFromMemorySize(unsigned(w), unsigned(h), 6));
    std::atomic<int> failures{0};
    // The element type is char because std::vector<bool> packs its flags, and jobs writing
    // neighbouring entries would then race.
    std::vector<char> failedEntry(std::size_t(count), 0);  // each job writes its own entry only
    QtConcurrent::blockingMap(&pool, entries, [&](int i) {
        std::size_t bytes = 0;
        if (!jobBytes(widths[i], heights[i], bytesPerPixel[i], bytes) || !job(paths[i], buffers[i], bytes)) {
            failures.fetch_add(1);
            failedEntry[std::size_t(i)] = 1;
        }
    });
    // Collecting after the run, by index, makes the order independent of which job ended first.
    if (failed)
        for (int i = 0; i < count; ++i)
            if (failedEntry[std::size_t(i)]) failed->push_back(i);
    return failures.load();
}

}  // namespace

int SaveBufferFiles(int count, const QString* paths, unsigned char* const* buffers, const int* widths,
                    const int* heights, const int* bytesPerPixel, EFileSync sync)
{
    // Both settings are read once before the jobs start, so one run writes all its files alike.
    const bool compress = CEngineLink::BufferCompression();
    const int level = CEngineLink::CompressionLevel();
    if (sync == EFileSync::eByCaller)
        return runJobs(count, paths, buffers, widths, heights, bytesPerPixel,
                       [&](const QString& path, unsigned char* buffer, std::size_t bytes) {
                           QFile file(path);
                           // The flush is part of the result because close ignores flush errors;
                           // the error read after closing covers the close itself.
                           bool ok = file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
                                     BufferFileFormat::Write(file, buffer, bytes, compress, level) && file.flush();
                           file.close();
                           ok = ok && file.error() == QFileDevice::NoError;
                           if (!ok) file.remove();
                           return ok;
                       });
    return runJobs(count, paths, buffers, widths, heights, bytesPerPixel,
                   [&](const QString& path, unsigned char* buffer, std::size_t bytes) {
                       QSaveFile file(path);
                       // If a step before commit fails, the QSaveFile is destroyed uncommitted and
                       // path keeps its old content.
                       return file.open(QIODevice::WriteOnly) &&
                              BufferFileFormat::Write(file, buffer, bytes, compress, level) && file.commit();
                   });
}

int LoadBufferFiles(int count, const QString* paths, unsigned char* const* buffers, const int* widths,
                    const int* heights, const int* bytesPerPixel, std::vector<int>* failed)
{
    return runJobs(
        count, paths, buffers, widths, heights, bytesPerPixel,
        [](const QString& path, unsigned char* buffer, std::size_t bytes) {
            return BufferFileFormat::Read(path, buffer, bytes);
        },
        failed);
}

}  // namespace Helper
