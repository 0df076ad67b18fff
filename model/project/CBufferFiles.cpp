/*
 * Turns parallel lists of buffers and file names into scheduler jobs, runs them in one Process
 * call and folds the job results into a single code. Save and Load share run and differ only in
 * the flag that picks the job kind. A missing list skips the jobs but still reaches the closing
 * log line.
 */
#include "CBufferFiles.h"

#include <cstdio>

#include <QString>

#include "CAlignmentScheduler.h"
#include "CEngineLink.h"
#include "MP_Status.h"

namespace {

// Jobs of one run may all hold a compressed copy of their buffer at once.
constexpr int kMaxJobs = 32;

}  // namespace

int CBufferFiles::run(bool saving, int count, const QString* names, unsigned char* const* buffers, const int* widths,
                      const int* heights, const int* bytesPerPixel)
{
    const double start = CEngineLink::ActualTime();
    std::printf(saving ? "MT_SaveDataBuffer" : "MT_LoadDataBuffer");
    int result = 0;
    if (!names || !buffers || !widths || !heights || !bytesPerPixel) {
        result = -2;
    } else {
        CAlignmentScheduler scheduler(kMaxJobs);
        for (int i = 0; i < count; ++i) {
            // A skipped entry gets no job, so the job list can be shorter than count: three
            // entries with a null in the middle give two jobs. The result loop therefore walks the
            // jobs, not the indices.
            if (!buffers[i]) continue;
            CAlignmentThread* job = scheduler.Enqueue(saving ? eSAVE_BUFFER : eLOAD_BUFFER);
            job->m_pusImage = reinterpret_cast<unsigned short*>(buffers[i]);
            job->m_sPath = names[i];
            job->m_iWidth = widths[i];
            job->m_iHeight = heights[i];
            job->m_iBytesPerPixel = bytesPerPixel[i];
        }
        scheduler.Process();
        // A job that was not started also counts as a failure, since its m_iResult alone would not
        // show that the buffer was left unprocessed.
        for (const CAlignmentThread* job : scheduler.Jobs())
            if (job->m_iResult != MP_SUCCESS || job->m_bNotStarted) result = 1;
    }
    std::printf(" - Error:%i - Time: %.0f ms\n", result, CEngineLink::TimeSince(start));
    std::fflush(stdout);
    return result;
}

int CBufferFiles::Save(int count, const QString* names, unsigned char* const* buffers, const int* widths,
                       const int* heights, const int* bytesPerPixel)
{
    return run(true, count, names, buffers, widths, heights, bytesPerPixel);
}

int CBufferFiles::Load(int count, const QString* names, unsigned char* const* buffers, const int* widths,
                       const int* heights, const int* bytesPerPixel)
{
    return run(false, count, names, buffers, widths, heights, bytesPerPixel);
}
