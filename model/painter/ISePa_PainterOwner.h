#pragma once
// What the selective painter's painting engine (CSePa_Painter) needs of the window that owns it:
// the two pictures, the mask and layer containers, the paint settings, the mask colour and the
// effect record the post-processing step reads. The window implements it; tests use a fake.
#include <QColor>

#include "HelperSize.h"

class CSePa_ImageContainer;
class CSePa_MaskContainer;
class CSePa_PaintParam;
struct SSePa_Data;

class ISePa_PainterOwner {
public:
    virtual ~ISePa_PainterOwner() = default;

    // The merged picture the effects bring back (original blend, original colour) and the picture
    // they start from, both 16-bit RGB of one size.
    virtual Helper::SImageMetric HDRImage() const = 0;
    virtual Helper::SImageMetric SourceImage() const = 0;
    virtual CSePa_MaskContainer& MaskContainer() = 0;
    virtual CSePa_ImageContainer& ImageContainer() = 0;
    virtual const CSePa_PaintParam& PaintParam() const = 0;
    virtual QColor MaskColor() const = 0;
    // The effect record of the window, also read by the post-processing step.
    virtual SSePa_Data& GetData() = 0;
};
