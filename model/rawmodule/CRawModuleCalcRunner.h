#pragma once
// CRawModuleCalcRunner: the one RAW adjust preview calculation of the dialog. It runs at most one
// CRawModuleCalcThread at a time; a request while one runs is refused and stays with its caller.
// When the thread has ended, the runner joins it, deletes it and tells the requester through
// SigFinished, in the runner's own (GUI) thread.
//
// Threading: Start, IsBusy and the destructor on the runner's thread only. While a calculation runs,
// the caller keeps the source, the target and the series unchanged; the target is read only after
// SigFinished.
#include <QObject>
#include <QTimer>

#include "SRawModuleCalcThreadParam.h"

class CExposureSeries;
class CRawModuleCalcThread;

class CRawModuleCalcRunner : public QObject {
    Q_OBJECT
public:
    explicit CRawModuleCalcRunner(QObject* parent = nullptr);
    // Waits for a running calculation (its result is dropped).
    ~CRawModuleCalcRunner() override;

    bool IsBusy() const { return m_pThread != nullptr; }
    // Starts the calculation of param on series for requester; false, changing nothing, while one
    // runs. Resets the global calculation progress first.
    bool Start(CExposureSeries* series, const SRawModuleCalcThreadParam& param, QObject* requester);
    // Waits for a running calculation and ends it at once as the poll would (SigFinished before it
    // returns); nothing while none runs.
    void Finish();

signals:
    // The requester's calculation ended; calculated is false when the thread calculated nothing
    // (an invalid record, sizes that differ, no series): the target then holds what it held before.
    void SigFinished(QObject* requester, bool calculated);

private slots:
    void OnPoll();

private:
    void end();

    static constexpr int kPollMs = 2;
    QTimer m_Poll;
    CRawModuleCalcThread* m_pThread = nullptr;
    QObject* m_pRequester = nullptr;
};
