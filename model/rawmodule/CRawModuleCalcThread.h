#pragma once
// CRawModuleCalcThread: one RAW adjust preview calculation on a thread of its own: the adjustment
// chain of the series (CExposureSeries::CalcRAWAdjustOnBuffer) from the record's source into its
// target, reporting only to the engine's global calculation progress. A plain standard thread, so
// that its join orders the worker's writes before the starting thread's reads, for the thread
// checker too (it cannot see the ordering of Qt's own thread and event machinery). Internal to
// CRawModuleCalcRunner.cpp.
#include <atomic>
#include <thread>

#include "SRawModuleCalcThreadParam.h"

class CExposureSeries;

class CRawModuleCalcThread {
public:
    CRawModuleCalcThread(CExposureSeries* series, const SRawModuleCalcThreadParam& param);
    // Joins a thread that was started and not joined.
    ~CRawModuleCalcThread();
    CRawModuleCalcThread(const CRawModuleCalcThread&) = delete;
    CRawModuleCalcThread& operator=(const CRawModuleCalcThread&) = delete;

    // Runs the calculation on a new thread.
    void Start();
    // The worker has left the calculation (it may still be ending): Join returns at once.
    bool IsDone() const { return m_bDone.load(std::memory_order_acquire); }
    // Waits for the thread's end; afterwards the target and Calculated() may be read.
    void Join();
    // False when it calculated nothing: no series, an invalid record, or source and target sizes
    // that differ.
    bool Calculated() const { return m_bCalculated; }

private:
    void Run();

    CExposureSeries* m_pSeries;
    SRawModuleCalcThreadParam m_Param;
    bool m_bCalculated = false;  // written by the worker, read after Join
    std::atomic<bool> m_bDone{false};
    std::thread m_Thread;
};
