#pragma once
// The value descriptors of the RAW adjustment: which value a control edits, its group (0 white
// balance, 1 denoise and sharpen, 2 colour balance, 3 exposure, 4 detail, 5 colour, 6 palette,
// 7 distortion, 8 effects, 9 general), the smallest image side it is useful for, and for a float
// its integer control scale and default, for a bool its default state. Plain values.
#include "SRawModuleData.h"

template <class T>
struct SRawModuleValueDesc {
    T m_eValue = T(-1);
    int m_iGroup = -1;
    // The value is usable only while the open series' full-size picture has no side shorter than
    // this; 0 or less: no minimum.
    int m_iMinImageSide = -1;

    SRawModuleValueDesc() = default;
    SRawModuleValueDesc(T value, int group, int minImageSide)
        : m_eValue(value), m_iGroup(group), m_iMinImageSide(minImageSide)
    {}
};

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

struct SRawModuleValueBoolDesc : SRawModuleValueDesc<SRawModuleData::EValueBool> {
    bool m_bDefault = false;

    SRawModuleValueBoolDesc() = default;
    SRawModuleValueBoolDesc(const SRawModuleValueDesc<SRawModuleData::EValueBool>& desc, bool defaultState)
        : SRawModuleValueDesc(desc), m_bDefault(defaultState)
    {}
};
