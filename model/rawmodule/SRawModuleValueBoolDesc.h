#pragma once
// SRawModuleValueBoolDesc: a switch value's descriptor with its default state.
#include "SRawModuleValueDesc.h"

struct SRawModuleValueBoolDesc : SRawModuleValueDesc<SRawModuleData::EValueBool> {
    bool m_bDefault = false;

    SRawModuleValueBoolDesc() = default;
    SRawModuleValueBoolDesc(const SRawModuleValueDesc<SRawModuleData::EValueBool>& desc, bool defaultState)
        : SRawModuleValueDesc(desc), m_bDefault(defaultState)
    {}
};
