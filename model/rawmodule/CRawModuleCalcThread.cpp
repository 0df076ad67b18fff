/*
 * Runs one calculation on a std::thread: Run sets the plain result flag, then the atomic done flag
 * is published, and Join makes the result readable.
 */
#include "CRawModuleCalcThread.h"

#include "CExposureSeries.h"

CRawModuleCalcThread::CRawModuleCalcThread(CExposureSeries* series, const SRawModuleCalcThreadParam& param)
    : m_pSeries(series), m_Param(param)
{
}

CRawModuleCalcThread::~CRawModuleCalcThread() { Join(); }

void CRawModuleCalcThread::Start()
{
    m_Thread = std::thread([this] {
        Run();
        // Set after an early return of Run too, so a refused calculation also ends the polling.
        m_bDone.store(true, std::memory_order_release);
    });
}

void CRawModuleCalcThread::Join()
{
    if (m_Thread.joinable()) m_Thread.join();
}

void CRawModuleCalcThread::Run()
{
    // The sizes must agree because one width and height serve both buffers.
    if (!m_pSeries || !m_Param.IsValid() || m_Param.m_Source.m_Size != m_Param.m_Target.m_Size) return;
    const QSize size = m_Param.m_Source.m_Size;
    m_pSeries->CalcRAWAdjustOnBuffer(m_Param.m_Data.m_Values, static_cast<unsigned int>(size.width()),
                                     static_cast<unsigned int>(size.height()), m_Param.m_Source.m_pusData,
                                     m_Param.m_Target.m_pusData, -1, 0.0f, 1.0f, 1.0f);
    m_bCalculated = true;
}
