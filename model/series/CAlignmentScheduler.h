#pragma once
// The document model's job runner: an ordered list of jobs (CAlignmentThread), run in waves of
// at most a limit of threads at once; Process returns when every job has finished.
//
// Use: construct on the stack, Enqueue and fill the jobs, Process, read the results from the
// jobs, let the scheduler go (it deletes the jobs). Jobs are not reused and a scheduler is not
// refilled after Process. Jobs of one batch must never write the same memory: there is no lock.
#include <QVector>

#include "CAlignmentThread.h"

class CAlignmentScheduler {
public:
    // wanted: the number of jobs that may run at once (0 or less: no limit). With the engine's
    // multithreading off the limit is 1; otherwise the platform's maximum caps it.
    explicit CAlignmentScheduler(int wanted);
    ~CAlignmentScheduler();
    CAlignmentScheduler(const CAlignmentScheduler&) = delete;
    CAlignmentScheduler& operator=(const CAlignmentScheduler&) = delete;

    // A new pending job of the kind, appended to the list; the caller fills its inputs.
    CAlignmentThread* Enqueue(EAlignmentType type);
    // Appends a job the caller made (a kind of its own); the scheduler takes ownership.
    CAlignmentThread* Enqueue(CAlignmentThread* job);

    // Waves: start the pending jobs in list order until the limit is reached, wait for every
    // running job, repeat until all have finished. A job whose thread the system refuses to start
    // is given up (m_bNotStarted, status MP_OUTOFMEMORY) instead of being tried again.
    void Process();
    // True when the list is empty or every job has finished (or was given up).
    bool AllFinished() const;
    // Deletes every job; only after Process has returned.
    void DestroyThreads();

    int MaxRunning() const { return m_iMaxRunning; }

    // How Process starts a job's thread: QThread::start unless a test installs its own (which may
    // leave a job unstarted, as a system out of threads or memory does). Only while no scheduler runs.
    using JobStarter = void (*)(CAlignmentThread* job);
    static JobStarter s_pfnStartJob;
    // Where Process runs its waves: null (the default) runs each job on its own QThread as above; set, Process
    // hands it every wave (the pending jobs in list order, at most MaxRunning of them), and it returns when
    // every job of the wave has run (CAlignmentThread::RunHere on a thread of its own) or was given up
    // (m_bNotStarted, status MP_OUTOFMEMORY). The race-detector tests install one on plain threads, whose
    // start and join the detector sees; QThread's end is signalled inside Qt, which it does not. Only while
    // no scheduler runs.
    using WaveRunner = void (*)(const QVector<CAlignmentThread*>& wave);
    static WaveRunner s_pfnRunWave;
    const QVector<CAlignmentThread*>& Jobs() const { return m_vJobs; }

private:
    int m_iMaxRunning;
    QVector<CAlignmentThread*> m_vJobs;
    bool m_bRanInWaves = false;  // Process ran the jobs through s_pfnRunWave
};
