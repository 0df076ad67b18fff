#include "PlainThreadJobWaves.h"

#include <system_error>
#include <thread>
#include <vector>

#include "CAlignmentScheduler.h"
#include "CImageLoader.h"
#include "CLoadThread.h"
#include "MP_Status.h"

namespace {

void givenUp(CAlignmentThread* job)
{
    job->m_bNotStarted = true;
    job->m_iResult = MP_OUTOFMEMORY;
}
void givenUp(CLoadThread* file) { file->m_bNotStarted = true; }

// Runs every job of the wave on a thread of its own and joins them; a job whose thread the system refuses is
// given up, as the scheduler and the loader do with a QThread.
template <typename Job>
void runWave(const QVector<Job*>& wave)
{
    std::vector<std::thread> threads;
    threads.reserve(std::size_t(wave.size()));
    for (Job* job : wave) {
        try {
            threads.emplace_back([job] { job->RunHere(); });
        } catch (const std::system_error&) {
            givenUp(job);
        }
    }
    for (std::thread& thread : threads) thread.join();
}

}  // namespace

void InstallPlainThreadJobWaves()
{
    CAlignmentScheduler::s_pfnRunWave = runWave<CAlignmentThread>;
    CImageLoader::s_pfnRunWave = runWave<CLoadThread>;
}
