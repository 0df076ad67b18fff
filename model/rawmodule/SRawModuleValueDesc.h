#pragma once
// SRawModuleValueDesc: which RAW adjust value a control edits (an SRawModuleData::EValueFloat or
// EValueBool id), its group (0 white balance, 1 denoise and sharpen, 2 colour balance, 3 exposure,
// 4 detail, 5 colour, 6 palette, 7 distortion, 8 effects, 9 general) and the smallest image side
// it is useful for. A plain value; default-constructed, all three are -1.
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
