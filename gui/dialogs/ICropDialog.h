#pragma once
// What the geometry commands need of a crop window: show it modally and hand back the settings,
// and forget the selection after the picture's geometry changed.
#include "SCropData.h"

class ICropDialog {
public:
    virtual ~ICropDialog() = default;
    virtual SCropResult Show() = 0;
    virtual void Reset() = 0;
};
