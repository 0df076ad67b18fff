/*
 * Connects merges and post-processing runs, on whatever thread they work, with the windows of the
 * GUI thread. Reports to the windows go out through inGuiThread, which queues them when called
 * from elsewhere. Most control reads go the other way through a cache: a call on the GUI thread
 * refreshes the stored value, a call from another thread returns the stored one. A run on another
 * thread therefore needs takeOverControls called on the GUI thread beforehand to see current
 * optimizer, film and grain settings.
 */
#include "CSeriesWindowsLink.h"

#include <QThread>

#include "CFilmTypes.h"
#include "CStencilPictures.h"
#include "ISelectivePainter.h"

CSeriesWindowsLink::CSeriesWindowsLink(SHooks hooks, QObject* parent) : QObject(parent), m_hooks(std::move(hooks))
{
    m_pPrevious = ISeriesWindows::Set(this);
    IPostProcessingEnvironment::install(this);
}

// Uninstalls only what is still this object, so a link installed later in its place stays
// installed.
CSeriesWindowsLink::~CSeriesWindowsLink()
{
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
    // Off the GUI thread, or without the hook, the answer is the state last given to
    // SetMergeDockState.
    if (QThread::currentThread() == thread() && m_hooks.mergeDock) return m_hooks.mergeDock();
    return m_lastMergeDock;
}

// The thread this object lives in counts as the GUI thread. Queued hooks run later, in the order
// one thread posted them, and are dropped if this object is destroyed first; the caller must not
// expect the effect on return.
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
    if (m_hooks.statistic) m_hooks.statistic(key, n);
}

void CSeriesWindowsLink::reportStatistic(const QString& key, int n) { RecordStatistic(key, n); }

namespace {

// The controls of a window not built (yet): nothing set, no catalogue.
const IPostProcessingControls& noControls()
{
    static const IPostProcessingControls none;
    return none;
}

// The QPointer turns null when its window is destroyed, and the cast gives null for that as for an
// object without the interface. Both end at noControls(), so callers need no null check.
const IPostProcessingControls& controlsOf(const QPointer<QObject>& window)
{
    const auto* controls = dynamic_cast<const IPostProcessingControls*>(window.data());
    return controls ? *controls : noControls();
}

}  // namespace

void CSeriesWindowsLink::SetControls(QObject* postProcessing, QObject* stencils)
{
    m_pControls = postProcessing;
    m_pStencilControls = stencils;
}

bool CSeriesWindowsLink::onGuiThread() const { return QThread::currentThread() == thread(); }

IPostProcessingEnvironment::OptimizerState CSeriesWindowsLink::optimizerState() const
{
    if (onGuiThread()) m_lastOptimizer = controlsOf(m_pControls).ControlsOptimizerState();
    return m_lastOptimizer;
}

void CSeriesWindowsLink::showOptimizerEstimate(Optimizer which, float estimate)
{
    // Captures the QPointer, not a raw pointer: the panel may be gone by the time a queued call
    // runs, and then nothing happens.
    inGuiThread([controls = m_pControls, which, estimate] {
        if (auto* panel = dynamic_cast<IPostProcessingControls*>(controls.data()))
            panel->ControlsShowOptimizerEstimate(which, estimate);
    });
}

CSeriesWindowsLink::SFilmLook CSeriesWindowsLink::filmLook() const
{
    // Look and film types are refreshed together, so the stored index and the catalogue it points
    // into come from the same read.
    if (onGuiThread()) {
        m_lastFilmLook = controlsOf(m_pControls).ControlsFilmLook();
        m_pFilmTypes = controlsOf(m_pControls).ControlsFilmTypes();
    }
    return m_lastFilmLook;
}

bool CSeriesWindowsLink::filmType(int index, float values[25]) const
{
    if (onGuiThread()) m_pFilmTypes = controlsOf(m_pControls).ControlsFilmTypes();
    // Without a catalogue the environment's base implementation answers.
    return m_pFilmTypes ? m_pFilmTypes->Values(index, values) : IPostProcessingEnvironment::filmType(index, values);
}

IPostProcessingEnvironment::GrainState CSeriesWindowsLink::grainState() const
{
    if (onGuiThread()) m_lastGrain = controlsOf(m_pControls).ControlsGrainState();
    return m_lastGrain;
}

bool CSeriesWindowsLink::hasOperatorCatalogue() const { return controlsOf(m_pControls).ControlsHaveCatalogue(); }

bool CSeriesWindowsLink::isKernelInCatalogue(const QString& kernel) const
{
    return controlsOf(m_pControls).ControlsKernelInCatalogue(kernel);
}

bool CSeriesWindowsLink::applyStencils(unsigned short* image, QSize size)
{
    // Another thread applies the stencils last read here on the GUI thread; before any such read
    // that is a default-constructed set.
    if (onGuiThread()) m_lastStencils = controlsOf(m_pStencilControls).ControlsStencils();
    return CStencilPictures::ApplyAll(m_lastStencils, image, size.width(), size.height());
}

bool CSeriesWindowsLink::applySelectivePainting(unsigned short* image, QSize size)
{
    // The merged picture is asked for at the image's own size, since the hook gives null for any
    // other.
    if (!onGuiThread() || !m_hooks.mergedPicture) return false;
    return ISelectivePainter::Get().ApplyTo(image, size.width(), size.height(), m_hooks.mergedPicture(size));
}

bool CSeriesWindowsLink::selectivePainterOptimizerOn() const
{
    if (onGuiThread()) m_bLastPainterOptimizer = controlsOf(m_pControls).ControlsPainterOptimizerOn();
    return m_bLastPainterOptimizer;
}

void CSeriesWindowsLink::takeOverControls()
{
    if (!onGuiThread()) return;
    // The return values are dropped on purpose: each getter stores what it reads, and filmLook
    // also stores the film types.
    optimizerState();
    filmLook();
    grainState();
}
