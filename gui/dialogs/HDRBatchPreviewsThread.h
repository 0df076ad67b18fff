#pragma once
// HDRBatchPreviewsThread: paces the batch window's preview calculation. It computes nothing: for
// every series slot, in index order, it posts calculatePreview with the slot's index, which reaches
// the window queued on the GUI thread, where the preview is merged and post-processed; the event
// loop runs between two previews. finished() arrives after every request it posted.
//
// Threading: made, started, stopped and deleted on the GUI thread; m_bStop is set there and read by
// run.
#include <QThread>
#include <atomic>

class HDRBatchPreviewsThread : public QThread {
    Q_OBJECT
public:
    explicit HDRBatchPreviewsThread(quint32 numPreviews) : m_uiNumPreviews(numPreviews) {}
    ~HDRBatchPreviewsThread() override = default;

    quint32 m_uiNumPreviews;
    std::atomic<bool> m_bStop{false};

signals:
    void calculatePreview(quint32 uiPreviewIdx);

protected:
    void run() override;
};
