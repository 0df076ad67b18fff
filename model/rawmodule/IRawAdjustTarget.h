#pragma once
// Where the RAW adjust dialog hands its accepted values: the main window, which adjusts every
// exposure of the open series with them. Tests install a recording fake. GUI thread only.
#include "MP_RAWAdjustData.h"

class IRawAdjustTarget {
public:
    virtual ~IRawAdjustTarget() = default;
    // Adjusts the open series with data under a progress window and refreshes the display; nothing
    // while no series is open.
    virtual void UpdateRAWAdjust(MP_RAWADJUST_DATA data) = 0;
};
