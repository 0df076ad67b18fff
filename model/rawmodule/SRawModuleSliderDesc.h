#pragma once
// SRawModuleSliderDesc: one slider of the RAW adjust dialog: its value and scale, the gap above it
// (before the toolkit's height scaling), its texts (already translated) and its groove's colours.
// A plain value; default-constructed: ids -1, a 0..0 scale, no gap, empty texts.
#include <QString>

#include "SRawModuleValueFloatDesc.h"

struct SRawModuleSliderDesc {
    SRawModuleValueFloatDesc m_ValueDesc;
    int m_iSpacing = 0;
    QString m_strStyleSheet;  // stop list of the groove's horizontal gradient ("stop:0 #3f3f3f, stop:1 #bfbfbf")
    QString m_strLabel;
    QString m_strLeft;   // word at the minimum end
    QString m_strRight;  // word at the maximum end
    QString m_strUnit;   // not translated; the per-mille unit is U+2030
    QString m_strToolTip;

    SRawModuleSliderDesc() = default;
    // The stop list is the fifth text although it is the first text field.
    SRawModuleSliderDesc(const SRawModuleValueDesc<SRawModuleData::EValueFloat>& desc, int min, int max,
                         int defaultPosition, int spacing, const QString& label, const QString& left,
                         const QString& right, const QString& unit, const QString& styleSheet, const QString& toolTip)
        : m_ValueDesc(desc, min, max, defaultPosition),
          m_iSpacing(spacing),
          m_strStyleSheet(styleSheet),
          m_strLabel(label),
          m_strLeft(left),
          m_strRight(right),
          m_strUnit(unit),
          m_strToolTip(toolTip)
    {}
};
