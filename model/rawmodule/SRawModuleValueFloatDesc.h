#pragma once
// SRawModuleValueFloatDesc: a float value's descriptor with the integer scale of its control and
// the default position; the record stores a position as its relative place on the scale.
#include "SRawModuleValueDesc.h"

struct SRawModuleValueFloatDesc : SRawModuleValueDesc<SRawModuleData::EValueFloat> {
    int m_iMin = 0;
    int m_iMax = 0;
    int m_iDefault = 0;

    SRawModuleValueFloatDesc() = default;
    SRawModuleValueFloatDesc(const SRawModuleValueDesc<SRawModuleData::EValueFloat>& desc, int min, int max,
                             int defaultPosition)
        : SRawModuleValueDesc(desc), m_iMin(min), m_iMax(max), m_iDefault(defaultPosition)
    {}

    // The stored value of a control position p: (p - min) / (max - min) in single precision,
    // clamped to 0..1; 0 when max is not above min.
    float GetRel(int position) const
    {
        if (m_iMax - m_iMin <= 0) return 0.0f;
        const float t = static_cast<float>(position - m_iMin) / static_cast<float>(m_iMax - m_iMin);
        return t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
    }
    // The stored value of the default position (5700 on 1000..14500: 0.3481481).
    float GetDefaultRel() const { return GetRel(m_iDefault); }
};
