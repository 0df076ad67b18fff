#include "CRawModuleCalcRunner.h"

#include "CRawModuleCalcThread.h"
#include "MP_Settings.h"

CRawModuleCalcRunner::CRawModuleCalcRunner(QObject* parent) : QObject(parent) {}

CRawModuleCalcRunner::~CRawModuleCalcRunner()
{
    if (!m_pThread) return;
    m_pThread->disconnect(this);
    m_pThread->wait();
    delete m_pThread;
}

bool CRawModuleCalcRunner::Start(CExposureSeries* series, const SRawModuleCalcThreadParam& param, QObject* requester)
{
    if (m_pThread) return false;
    MP_UI_ResetGlobalCalculationProgress();
    m_pRequester = requester;
    m_pThread = new CRawModuleCalcThread(nullptr, series, param);
    // Queued: the thread's finished() comes from the worker; the join and delete happen here.
    connect(m_pThread, &QThread::finished, this, &CRawModuleCalcRunner::OnThreadFinished, Qt::QueuedConnection);
    m_pThread->start(QThread::InheritPriority);
    return true;
}

void CRawModuleCalcRunner::OnThreadFinished()
{
    if (!m_pThread) return;
    m_pThread->wait();  // finished() is sent just before the thread leaves: join it before deleting
    const bool calculated = m_pThread->Calculated();
    delete m_pThread;
    m_pThread = nullptr;
    QObject* requester = m_pRequester;
    m_pRequester = nullptr;
    emit SigFinished(requester, calculated);
}
