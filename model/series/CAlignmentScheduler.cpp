/*
 * Runs a list of jobs in waves and owns them until they are deleted. The constructor fixes the
 * wave limit, the Enqueue overloads append to the list, and Process blocks until the list is
 * worked off, either on the jobs' own threads or through an installed wave runner. Progress is
 * kept in no separate list: a job is pending as long as it is neither running, finished nor marked
 * m_bNotStarted. Results stay in the jobs, so they must be read before DestroyThreads or the
 * destructor deletes them.
 */
#include "CAlignmentScheduler.h"

#include <algorithm>
#include <cstdio>

#include "MP_Settings.h"
#include "MP_Status.h"
#include "Platform.h"

CAlignmentScheduler::JobStarter CAlignmentScheduler::s_pfnStartJob = [](CAlignmentThread* job) { job->start(); };

CAlignmentScheduler::WaveRunner CAlignmentScheduler::s_pfnRunWave = nullptr;

CAlignmentScheduler::CAlignmentScheduler(int wanted)
{
    if (MP_UI_GetUseMultithreadingMode() == 0)
        m_iMaxRunning = 1;
    else if (Platform::kBuild.schedulerIgnoresCaller)
        m_iMaxRunning = Platform::kBuild.schedulerLimit;
    else
        m_iMaxRunning = wanted > Platform::kBuild.schedulerLimit ? Platform::kBuild.schedulerLimit : wanted;
}

CAlignmentScheduler::~CAlignmentScheduler() { DestroyThreads(); }

CAlignmentThread* CAlignmentScheduler::Enqueue(EAlignmentType type)
{
    auto* job = new CAlignmentThread;
    job->m_eType = type;
    m_vJobs.append(job);
    return job;
}

CAlignmentThread* CAlignmentScheduler::Enqueue(CAlignmentThread* job)
{
    if (job) m_vJobs.append(job);
    return job;
}

bool CAlignmentScheduler::AllFinished() const
{
    // A wave runner does not start the jobs' own QThreads, so isFinished would stay false; this
    // flag stands in for it.
    if (m_bRanInWaves) return true;
    for (const CAlignmentThread* job : m_vJobs)
        if (!job->m_bNotStarted && !job->isFinished()) return false;
    return true;
}

void CAlignmentScheduler::Process()
{
    if (s_pfnRunWave) {
        for (qsizetype next = 0; next < m_vJobs.size();) {
            // The last wave takes what is left: 7 jobs with a limit of 3 run as 3, 3 and 1.
            // Without a limit the whole list is one wave.
            const qsizetype count =
                m_iMaxRunning > 0 ? std::min<qsizetype>(m_iMaxRunning, m_vJobs.size() - next) : m_vJobs.size() - next;
            s_pfnRunWave(m_vJobs.mid(next, count));
            next += count;
        }
        m_bRanInWaves = true;
        return;
    }
    while (!AllFinished()) {
        int started = 0;
        for (CAlignmentThread* job : m_vJobs) {
            if (job->m_bNotStarted || job->isRunning() || job->isFinished()) continue;
            s_pfnStartJob(job);
            // start() marks the thread running before it returns, or finished when it already
            // ended; neither means the system refused the thread.
            if (!job->isRunning() && !job->isFinished()) {
                // Without this mark the job would count as pending for ever and the outer loop
                // would not end. The continue skips the counter, so a refused job takes no place
                // in the wave and the next pending job is tried at once.
                job->m_bNotStarted = true;
                job->m_iResult = MP_OUTOFMEMORY;
                std::fprintf(stderr, "Job runner: a thread could not be started (kind %d)\n",
                             static_cast<int>(job->m_eType));
                continue;
            }
            ++started;
            if (m_iMaxRunning > 0 && started >= m_iMaxRunning) break;
        }
        // The whole wave is waited for, so one slow job holds back the next wave even when other
        // threads are already free.
        for (CAlignmentThread* job : m_vJobs)
            if (job->isRunning()) job->wait();
    }
}

void CAlignmentScheduler::DestroyThreads()
{
    for (CAlignmentThread* job : m_vJobs) {
        // Qt does not allow a QThread to be destroyed while it runs, so the wait must come before
        // the delete.
        job->wait();  // a no-op for jobs that never ran or have finished
        delete job;
    }
    m_vJobs.clear();
}
