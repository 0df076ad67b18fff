#pragma once
// SRawModuleSpinBoxDesc: one colour spin box of the RAW adjust dialog: its value and scale, its
// whole style sheet and its translated tooltip. Default-constructed: ids -1, a 0..0 scale, empty texts.
#include <QString>

#include "SRawModuleValueFloatDesc.h"

struct SRawModuleSpinBoxDesc {
    SRawModuleValueFloatDesc m_ValueDesc;
    QString m_strStyleSheet;  // the box's whole style sheet
    QString m_strToolTip;

    SRawModuleSpinBoxDesc() = default;
    SRawModuleSpinBoxDesc(const SRawModuleValueDesc<SRawModuleData::EValueFloat>& desc, int min, int max,
                          int defaultPosition, const QString& styleSheet, const QString& toolTip)
        : m_ValueDesc(desc, min, max, defaultPosition), m_strStyleSheet(styleSheet), m_strToolTip(toolTip)
    {}
};
