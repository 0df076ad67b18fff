#pragma once
// CRawModuleCalcThread: one RAW adjust preview calculation on a thread of its own: the adjustment
// chain of the series (CExposureSeries::CalcRAWAdjustOnBuffer) from the record's source into its
// target, reporting only to the engine's global calculation progress. Internal to
// CRawModuleCalcRunner.cpp.
#include <QThread>

#include "SRawModuleCalcThreadParam.h"

class CExposureSeries;

class CRawModuleCalcThread : public QThread {
    Q_OBJECT
public:
    CRawModuleCalcThread(QObject* parent, CExposureSeries* series, const SRawModuleCalcThreadParam& param);

    // Written by run() only; read on the starting thread after the thread has ended.
    bool Calculated() const { return m_bCalculated; }

protected:
    // Calculates nothing without a series, with an invalid record or when the source's and the
    // target's sizes differ.
    void run() override;

private:
    CExposureSeries* m_pSeries;
    SRawModuleCalcThreadParam m_Param;
    bool m_bCalculated = false;
};
