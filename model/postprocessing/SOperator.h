#pragma once
// One operator instance of a post-processing preset: the kernel that computes it, its flags and
// its parameters in the order of the controls of its definition (parameter i is kernel row i).
#include <QString>
#include <QVarLengthArray>

#include "SParameter.h"

struct SOperator {
    QString m_sKernel;            // engine name of the operator, e.g. "MP_calcPixelTMfattal"
    quint32 m_uiId = 0;           // qHash of the kernel name
    QString m_sName;              // display name (German source text); empty when read from a file
    qint32 m_eType = 0;           // 0 tonemapping, 1 enhance, 2 geometry, 3 exposure, 4 color, 5 smooth, 6 artwork
    bool m_bActive = true;        // only active operators run
    qint32 m_iPrecalcSmooth = 0;  // above 0: a smoothing pre-pass runs before the operator
    bool m_bReadBWPoint = false;  // measure the luminance range before the operator runs
    bool m_bCalcBW = false;       // run the black and white point kernel after the operator
    bool m_bCalcGradation = false;
    bool m_bPano = false;                           // not saved in preset files
    QVarLengthArray<SParameter, 16> m_vParameters;  // a preset file holds at most 16 per operator
};
