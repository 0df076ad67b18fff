#pragma once
// What the selective painter's painting view and overview radar need of the window that owns them:
// the painting engine, the mask container (the selected mask and the pick preview as coloured
// images), the opacity the selected mask is shown with, and the untouched source picture. The
// window implements it; tests use a fake. GUI thread only.
#include "HelperSize.h"

class CSePa_MaskContainer;
class ISePa_ViewPainter;

class ISePa_ViewOwner {
public:
    virtual ~ISePa_ViewOwner() = default;

    virtual ISePa_ViewPainter& ViewPainter() = 0;
    virtual CSePa_MaskContainer& MaskContainer() = 0;
    // The selected mask's overlay opacity, 0..1.
    virtual float MaskOpacity() const = 0;
    // The picture the effects start from (16-bit RGB); invalid while none is open.
    virtual Helper::SImageMetric SourceImage() const = 0;
};
