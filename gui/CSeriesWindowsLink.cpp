/*
 * Connects calculation code, which may run in a worker thread, with the windows through a set of
 * optional hooks. Notifications are passed to the thread this object lives in, while most state
 * queries call their hook only in that thread and otherwise answer from the last value kept in a
 * member. The object installs itself as both the series windows and the post-processing
 * environment, and takes itself out again when destroyed. A hook that is not set is skipped, and
 * the query then falls back to a default or kept value.
 */
#include "CSeriesWindowsLink.h"

#include <QThread>

#include "CFilmTypes.h"
#include "CStencilPictures.h"
#include "ISelectivePainter.h"

CSeriesWindowsLink::CSeriesWindowsLink(SHooks hooks, QObject* parent) : QObject(parent), m_hooks(std::move(hooks))
{
    // The former instance is kept so that the destructor can put it back.
    m_pPrevious = ISeriesWindows::Set(this);
    IPostProcessingEnvironment::install(this);
}

CSeriesWindowsLink::~CSeriesWindowsLink()
{
    // Each registration is undone only if it is still this object's; a later installation by
    // someone else stays in place.
    if (&ISeriesWindows::Get() == this) ISeriesWindows::Set(m_pPrevious);
    if (&IPostProcessingEnvironment::current() == this) IPostProcessingEnvironment::install(nullptr);
}

void CSeriesWindowsLink::fullSizeRunStarted()
{
    MergeStarted();
    FitToScreenOnFirstCalculation();
}

void CSeriesWindowsLink::fullSizeRunCancelled() { inGuiThread(m_hooks.refreshWanted); }

void CSeriesWindowsLink::MergeStarted() const { inGuiThread(m_hooks.mergeStarted); }

void CSeriesWindowsLink::FitToScreenOnFirstCalculation() const { inGuiThread(m_hooks.fitToScreen); }

void CSeriesWindowsLink::MergeFinished() const { inGuiThread(m_hooks.mergeFinished); }

SMergeDockState CSeriesWindowsLink::MergeDock() const
{
    if (QThread::currentThread() == thread() && m_hooks.mergeDock) return m_hooks.mergeDock();
    return m_lastMergeDock;
}

// In the object's own thread the hook runs before this returns. From another thread it is queued,
// so the caller goes on without waiting and cannot rely on the hook's effect; Qt drops the queued
// call if this object is destroyed first.
void CSeriesWindowsLink::inGuiThread(const std::function<void()>& hook) const
{
    if (!hook) return;
    if (QThread::currentThread() == thread())
        hook();
    else
        QMetaObject::invokeMethod(const_cast<CSeriesWindowsLink*>(this), hook, Qt::QueuedConnection);
}

void CSeriesWindowsLink::RecordStatistic(const QString& key, long long n) const
{
    // This hook is called directly in the caller's thread, so it must cope with calls from
    // workers.
    if (m_hooks.statistic) m_hooks.statistic(key, n);
}

void CSeriesWindowsLink::reportStatistic(const QString& key, int n) { RecordStatistic(key, n); }

IPostProcessingEnvironment::OptimizerState CSeriesWindowsLink::optimizerState() const
{
    // A worker gets the state as of the last query made in the object's thread, so such a query
    // has to come before the run for the answer to be current.
    if (QThread::currentThread() == thread() && m_hooks.optimizerState) m_lastOptimizer = m_hooks.optimizerState();
    return m_lastOptimizer;
}

void CSeriesWindowsLink::showOptimizerEstimate(Optimizer which, float estimate)
{
    if (!m_hooks.optimizerEstimate) return;
    // The lambda holds copies of the hook and both values, because a queued call runs after this
    // method has returned.
    inGuiThread([hook = m_hooks.optimizerEstimate, which, estimate] { hook(which, estimate); });
}

CSeriesWindowsLink::SFilmLook CSeriesWindowsLink::filmLook() const
{
    if (QThread::currentThread() == thread()) {
        if (m_hooks.filmLook) m_lastFilmLook = m_hooks.filmLook();
        // The film types are refreshed along with the look, so that a worker's later filmType
        // calls find the matching list.
        if (m_hooks.filmTypes) m_pFilmTypes = m_hooks.filmTypes();
    }
    return m_lastFilmLook;
}

bool CSeriesWindowsLink::filmType(int index, float values[25]) const
{
    if (QThread::currentThread() == thread() && m_hooks.filmTypes) m_pFilmTypes = m_hooks.filmTypes();
    // Until a film type list has been fetched, the base class answers.
    return m_pFilmTypes ? m_pFilmTypes->Values(index, values) : IPostProcessingEnvironment::filmType(index, values);
}

IPostProcessingEnvironment::GrainState CSeriesWindowsLink::grainState() const
{
    if (QThread::currentThread() == thread() && m_hooks.grainState) m_lastGrain = m_hooks.grainState();
    return m_lastGrain;
}

bool CSeriesWindowsLink::isKernelInCatalogue(const QString& kernel) const
{
    // Without a hook every kernel counts as present.
    return !m_hooks.kernelInCatalogue || m_hooks.kernelInCatalogue(kernel);
}

bool CSeriesWindowsLink::applyStencils(unsigned short* image, QSize size)
{
    if (QThread::currentThread() == thread() && m_hooks.stencils) m_lastStencils = m_hooks.stencils();
    return CStencilPictures::ApplyAll(m_lastStencils, image, size.width(), size.height());
}

bool CSeriesWindowsLink::applySelectivePainting(unsigned short* image, QSize size)
{
    // Painting has no kept copy to fall back on: outside the object's thread, or without a merged
    // picture, the image is left alone and false is returned.
    if (QThread::currentThread() != thread() || !m_hooks.mergedPicture) return false;
    return ISelectivePainter::Get().ApplyTo(image, size.width(), size.height(), m_hooks.mergedPicture(size));
}

bool CSeriesWindowsLink::selectivePainterOptimizerOn() const
{
    if (QThread::currentThread() == thread() && m_hooks.painterOptimizer)
        m_bLastPainterOptimizer = m_hooks.painterOptimizer();
    return m_bLastPainterOptimizer;
}
