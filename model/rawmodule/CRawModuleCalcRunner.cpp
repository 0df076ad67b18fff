/*
 * Drives one worker at a time by polling: Start creates it and starts the timer, a tick asks
 * whether it is done, and end, reached from the tick or from Finish, joins and deletes it before
 * the signal goes out. A non-null m_pThread is the busy state.
 */
#include "CRawModuleCalcRunner.h"

#include "CRawModuleCalcThread.h"
#include "MP_Settings.h"

CRawModuleCalcRunner::CRawModuleCalcRunner(QObject* parent) : QObject(parent)
{
    m_Poll.setInterval(kPollMs);
    m_Poll.setTimerType(Qt::PreciseTimer);
    connect(&m_Poll, &QTimer::timeout, this, &CRawModuleCalcRunner::OnPoll);
}

CRawModuleCalcRunner::~CRawModuleCalcRunner() { delete m_pThread; }

bool CRawModuleCalcRunner::Start(CExposureSeries* series, const SRawModuleCalcThreadParam& param, QObject* requester)
{
    if (m_pThread) return false;
    MP_UI_ResetGlobalCalculationProgress();
    m_pRequester = requester;
    m_pThread = new CRawModuleCalcThread(series, param);
    m_pThread->Start();
    m_Poll.start();
    return true;
}

void CRawModuleCalcRunner::OnPoll()
{
    if (!m_pThread || !m_pThread->IsDone()) return;
    end();
}

void CRawModuleCalcRunner::Finish()
{
    if (m_pThread) end();
}

void CRawModuleCalcRunner::end()
{
    m_Poll.stop();
    m_pThread->Join();
    const bool calculated = m_pThread->Calculated();
    delete m_pThread;
    m_pThread = nullptr;
    // Both members are cleared before the signal, so a slot that calls Start from inside it is
    // accepted.
    QObject* requester = m_pRequester;
    m_pRequester = nullptr;
    emit SigFinished(requester, calculated);
}
