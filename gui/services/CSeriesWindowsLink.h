#pragma once
// CSeriesWindowsLink: what the document model tells the windows of its merges and full-size
// post-processing runs, and the merge-operator dock's controls a merge reads. It installs itself as
// the series' windows and the post-processing environment while it lives and hands every report to a
// hook of the window's. A merge may run on another thread (a batch run): the hooks touch widgets and
// are then queued to the GUI thread, and the dock's controls are read as they were at their last
// change (SetMergeDockState). The post-processing pipeline reads the windows' controls through it
// (IPostProcessingControls; a run on another thread gets what was read last on the GUI thread) and pushes its
// optima to the optimizer panel on the GUI thread.
#include <QObject>
#include <QPointer>
#include <functional>

#include "IPostProcessingControls.h"
#include "IPostProcessingEnvironment.h"
#include "ISeriesWindows.h"
#include "SStencilData.h"

class CFilmTypes;

class CSeriesWindowsLink : public QObject, public ISeriesWindows, public IPostProcessingEnvironment {
public:
    using SFilmLook = IPostProcessingControls::SFilmLook;
    struct SHooks {
        std::function<void()> mergeStarted;          // a merge or full-size run begins
        std::function<void()> fitToScreen;           // the first calculation fits the view
        std::function<void()> mergeFinished;         // a merge ended
        std::function<void()> refreshWanted;         // a full-size run was cancelled: offer the refresh
        std::function<SMergeDockState()> mergeDock;  // the dock's controls, read on the GUI thread
        // A usage counter; called on the reporting thread (the counters hand it to their own).
        std::function<void(const QString&, long long)> statistic;
        // The merged picture when it has the given size, else null: the original of the selective painting.
        std::function<unsigned short*(QSize)> mergedPicture;
    };

    CSeriesWindowsLink(SHooks hooks, QObject* parent);
    ~CSeriesWindowsLink() override;

    // The dock's controls as a merge on another thread reads them.
    void SetMergeDockState(const SMergeDockState& state) { m_lastMergeDock = state; }
    // The windows whose controls a post-processing run reads: the post-processing dock and the retouch
    // window, each an IPostProcessingControls; each is read while it lives.
    void SetControls(QObject* postProcessing, QObject* stencils);

    void fullSizeRunStarted() override;
    void fullSizeRunCancelled() override;
    void MergeStarted() const override;
    void FitToScreenOnFirstCalculation() const override;
    SMergeDockState MergeDock() const override;
    void MergeFinished() const override;
    void RecordStatistic(const QString& key, long long n) const override;
    void reportStatistic(const QString& key, int n) override;
    OptimizerState optimizerState() const override;
    void showOptimizerEstimate(Optimizer which, float estimate) override;
    int filmTypeIndex() const override { return filmLook().index; }
    float filmTypeIntensity() const override { return filmLook().intensity; }
    float filmTypeGraining() const override { return filmLook().graining; }
    bool filmType(int index, float values[25]) const override;
    GrainState grainState() const override;
    bool selectivePainterOptimizerOn() const override;
    bool hasOperatorCatalogue() const override;
    bool isKernelInCatalogue(const QString& kernel) const override;
    bool applyStencils(unsigned short* image, QSize size) override;
    void takeOverControls() override;
    // The installed selective painter's masks on the picture, on the GUI thread only (the masks belong to
    // the window there); false elsewhere.
    bool applySelectivePainting(unsigned short* image, QSize size) override;

private:
    // Runs hook now on the GUI thread, else queued to it; a missing hook does nothing.
    void inGuiThread(const std::function<void()>& hook) const;
    bool onGuiThread() const;

    SHooks m_hooks;
    SMergeDockState m_lastMergeDock;
    // The optimizer as the GUI thread read it last, for a run on another thread.
    mutable OptimizerState m_lastOptimizer;
    // The film type panel and the grain panels, likewise.
    SFilmLook filmLook() const;
    mutable SFilmLook m_lastFilmLook;
    mutable const CFilmTypes* m_pFilmTypes = nullptr;
    mutable GrainState m_lastGrain;
    mutable bool m_bLastPainterOptimizer = false;
    SStencilRawData m_lastStencils;
    QPointer<QObject> m_pControls;
    QPointer<QObject> m_pStencilControls;
    ISeriesWindows* m_pPrevious = nullptr;
};
