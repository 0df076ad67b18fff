#pragma once
// SRawModuleCheckBoxDesc: one check box of the RAW adjust dialog: its switch value and default
// state, the gap above it and its translated texts. Default-constructed: ids -1, off, no gap, empty texts.
#include <QString>

#include "SRawModuleValueBoolDesc.h"

struct SRawModuleCheckBoxDesc {
    SRawModuleValueBoolDesc m_ValueDesc;
    int m_iSpacing = 0;
    QString m_strLabel;
    QString m_strToolTip;

    SRawModuleCheckBoxDesc() = default;
    SRawModuleCheckBoxDesc(const SRawModuleValueDesc<SRawModuleData::EValueBool>& desc, bool defaultState, int spacing,
                           const QString& label, const QString& toolTip)
        : m_ValueDesc(desc, defaultState), m_iSpacing(spacing), m_strLabel(label), m_strToolTip(toolTip)
    {}
};
