#pragma once
// HDRBatchProcessThread: the batch run's worker. It works from the snapshot the window took on the
// GUI thread before the start (CBatchRun) and does all engine work of the run: for every checked
// series from the top of the list down it sets the engine up for the series (luminance weights,
// random seed, animation counter), has the series widget load, merge and post-process its files at
// full size on the run's own work buffers (or merge them as 32-bit), writes the result under a
// numbered name that replaces no file, and reports progress, the remaining time and every failure
// by the series' title in progress category 11. After each slot it has passed it emits
// removeBatchExposure; the window hides that series on the GUI thread. A cancel requested through
// the window is honoured between series.
//
// Threading: run on the worker; the widgets of the snapshot are touched by the worker only until it
// has emitted removeBatchExposure for them, and the GUI thread leaves them alone meanwhile (the run's
// progress window is application-modal). Report() is read after the thread has finished.
#include <QThread>
#include <QVector>

#include "CBatchRun.h"
#include "CPostProcessingBuffers.h"

class HDRBatchExposureWidget;
class HDRBatchWindow;

class HDRBatchProcessThread : public QThread {
    Q_OBJECT
public:
    // widgets: the series widgets of the snapshot's slots (null for empty slots).
    HDRBatchProcessThread(HDRBatchWindow* window, SBatchRunSnapshot snapshot, QVector<HDRBatchExposureWidget*> widgets);
    ~HDRBatchProcessThread() override;

    const SBatchRunSnapshot& Snapshot() const { return m_snapshot; }
    const SBatchRunReport& Report() const { return m_report; }

    HDRBatchWindow* m_pBatchWindow;

signals:
    void removeBatchExposure(quint32 exp);
    // A checked series' work begins (before its engine steps).
    void seriesStarted(quint32 exp);

protected:
    void run() override;

private:
    void message(const QString& text, unsigned level, float progress = -1.0f);
    // One checked series: computed and written; its report.
    SBatchSeriesReport processSeries(int index);

    SBatchRunSnapshot m_snapshot;
    QVector<HDRBatchExposureWidget*> m_widgets;
    SBatchRunReport m_report;
    CPostProcessingBuffers m_buffers;  // the run's own work buffers
};
