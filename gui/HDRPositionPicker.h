#pragma once
// HDRPositionPicker: what the position picker of the operator panels is picking. So far only its
// picking mode exists, which the image label reads to show the colour pipette's magnifier.
class HDRPositionPicker {
public:
    enum EPickingMode { ePICK_NONE = 0, ePICK_COLOR = 4 };
    // The current picking mode; ePICK_COLOR while the colour pipette picks.
    static inline int s_ePickingMode = ePICK_NONE;
};
