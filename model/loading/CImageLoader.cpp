/*
 * Runs queued CLoadThread objects in waves, through the installed runner or on their own QThreads,
 * and then copies their results out in queue order before deleting them. A file is settled once
 * its thread has finished or m_bNotStarted is set; the waiting loop and the progress share both
 * build on this. Load wraps the private load so that exhausted memory ends in a clean-up and a
 * message.
 */
#include "CImageLoader.h"

#include <new>

#include <algorithm>

#include <FreeImage.h>
#include <QCoreApplication>

#include "CExposure.h"
#include "CLoadThread.h"
#include "CProgress.h"
#include "Platform.h"

CImageLoader::WaveRunner CImageLoader::s_pfnRunWave = nullptr;

CImageLoader::CImageLoader()
    : CImageLoader(Platform::kBuild.loaderThreads > 0 ? Platform::kBuild.loaderThreads : QThread::idealThreadCount())
{}

CImageLoader::CImageLoader(int maxThreads) : m_iMaxThreads(maxThreads) {}

CImageLoader::~CImageLoader()
{
    DestroyThreads();
    // Drops the pointers only: pictures still listed are not unloaded here.
    m_vBitmaps.clear();
    m_vLuminances.clear();
}

CImageLoader::SOptions CImageLoader::SOptions::Current()
{
    SOptions o;
    o.rotateByOrientation = IWindowSettings::Get().LoadOptions().rotateByOrientation;
    o.convert = CExposure::SConvertSettings::Current(false);
    return o;
}

void CImageLoader::Enqueue(const QString& filePath, bool load) { m_vThreads.append(new CLoadThread(filePath, load)); }

bool CImageLoader::HasNext() const
{
    for (const CLoadThread* t : m_vThreads)
        if (!t->isRunning() && !t->isFinished() && !t->m_bNotStarted) return true;
    return false;
}

bool CImageLoader::AllFinished() const
{
    // An empty queue counts as finished, so load then skips its loop.
    for (const CLoadThread* t : m_vThreads)
        if (!t->isFinished() && !t->m_bNotStarted) return false;
    return true;
}

void CImageLoader::UpdateProgressBar()
{
    // Avoids dividing by zero below; otherwise 3 settled files of 8 report 0.375.
    if (m_vThreads.isEmpty()) return;
    int done = 0;
    for (const CLoadThread* t : m_vThreads)
        if (t->isFinished() || t->m_bNotStarted) ++done;
    CProgress::AddMessage(1, float(done) / float(m_vThreads.size()));
}

void CImageLoader::DestroyThreads()
{
    for (CLoadThread* t : m_vThreads) {
        // Destroying a QThread that still runs ends the program; for one never started, wait
        // returns at once.
        t->wait();
        delete t;
    }
    m_vThreads.clear();
}

bool CImageLoader::StartThread(CLoadThread* thread)
{
    thread->start(QThread::InheritPriority);
    // A thread the system could not create is neither running nor finished.
    return thread->isRunning() || thread->isFinished();
}

void CImageLoader::Load()
{
    try {
        load();
    } catch (const std::bad_alloc&) {
        // The threads' own failures end inside them (CLoadThread::run); this is the loader's bookkeeping (a
        // progress line, the result lists). Every thread is waited for, and what was not handed over freed.
        for (CLoadThread* t : m_vThreads) t->wait();
        // load appends one bitmap per thread in queue order, so the list's size marks where the
        // handover stopped: with five threads and two bitmaps appended to an empty list, the
        // results of threads 2 to 4 are freed here.
        for (qsizetype i = m_vBitmaps.size(); i < m_vThreads.size(); ++i) {
            FIBITMAP* b = m_vThreads[i]->m_pResult;
            // The check-mode marker is no real bitmap and must not reach the library.
            if (b && b != CLoadThread::kReadable) FreeImage_Unload(b);
            m_vThreads[i]->m_pResult = nullptr;
        }
        if (m_vLuminances.size() > m_vBitmaps.size()) m_vLuminances.resize(m_vBitmaps.size());
        DestroyThreads();
        // Building the message allocates too; a second failure is swallowed so that nothing leaves
        // Load.
        try {
            CProgress::AddMessage(
                1, QCoreApplication::translate("IExposure", "Es steht nicht genug Arbeitsspeicher zur Verfügung."), 2);
        } catch (const std::bad_alloc&) {
        }
    }
}

void CImageLoader::load()
{
    CProgress::OpenCategory(1, false);
    CProgress::AddMessage(1, QCoreApplication::translate("CImageLoader", "Ladevorgang"), 0);
    CProgress::SetTitle(QCoreApplication::translate("ProgressWindowTitle", "Bilder laden"));

    // What the threads read of the program's state, taken once here on the calling thread.
    const SOptions options = SOptions::Current();
    // Written before any thread starts, since the threads read these members without a lock.
    for (CLoadThread* t : m_vThreads) {
        t->m_bRotateByOrientation = options.rotateByOrientation;
        t->m_Convert = options.convert;
    }

    const auto announce = [](const CLoadThread* t) {
        const QString text = t->m_bLoad ? QCoreApplication::translate("CImageLoader", "Lade Bild")
                                        : QCoreApplication::translate("CImageLoader", "Prüfe Datei");
        CProgress::AddMessage(1, text + ": " + CExposure::ExtractFileName(t->m_sFilePath), 0);
    };
    const auto giveUp = [](CLoadThread* t) {
        // Trying again would loop for ever: the file is given up.
        t->m_bNotStarted = true;
        // The null still gets its place in the result lists, which keeps them aligned with the
        // queue.
        t->m_pResult = nullptr;
        CProgress::AddMessage(
            1,
            CExposure::ExtractFileName(t->m_sFilePath) + ": " +
                QCoreApplication::translate("CImageLoader", "Der Ladevorgang konnte nicht gestartet werden"),
            2);
    };
    if (s_pfnRunWave) {
        for (qsizetype next = 0; next < m_vThreads.size();) {
            // Ten files with a limit of 4 run as waves of 4, 4 and 2; without a limit, all ten
            // form one wave.
            const qsizetype count = m_iMaxThreads > 0 ? std::min<qsizetype>(m_iMaxThreads, m_vThreads.size() - next)
                                                      : m_vThreads.size() - next;
            const QVector<CLoadThread*> wave = m_vThreads.mid(next, count);
            for (const CLoadThread* t : wave) announce(t);
            s_pfnRunWave(wave);
            // A runner only has to set the flag; the null result and the error line are added
            // here.
            for (CLoadThread* t : wave)
                if (t->m_bNotStarted) giveUp(t);
            next += count;
            CProgress::AddMessage(1, float(next) / float(m_vThreads.size()));
        }
    }
    // Without a wave runner: each file on a QThread of its own.
    while (!s_pfnRunWave && !AllFinished()) {
        int started = 0;
        for (CLoadThread* t : m_vThreads) {
            if (t->isRunning() || t->isFinished() || t->m_bNotStarted) continue;
            announce(t);
            if (!StartThread(t)) {
                giveUp(t);
                continue;
            }
            // Counted only after a successful start, so a refused file takes no slot of the wave.
            if (m_iMaxThreads > 0 && ++started >= m_iMaxThreads) break;
        }
        for (CLoadThread* t : m_vThreads) {
            if (!t->isRunning()) continue;
            t->wait();
            UpdateProgressBar();
        }
    }
    // Every file is settled by now. Both lists grow together, so one index names the same file in
    // each, and the copied pointers outlive the threads deleted below.
    for (CLoadThread* t : m_vThreads) {
        m_vBitmaps.append(t->m_pResult);
        m_vLuminances.append(t->m_fPreviewLuminance);
    }
    DestroyThreads();
}
