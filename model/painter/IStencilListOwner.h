#pragma once
// What the list of clone stencils needs of the edit view that shows it: the picture and its size,
// the view's mapping of picture positions and radii to view pixels, whether every source handle is
// shown, and the template new stencils start from (the retouch window's settings).
#include <QPointF>
#include <QSize>

struct CImagePosRel;
struct SStencilData;

class IStencilListOwner {
public:
    virtual ~IStencilListOwner() = default;
    // The picture the sources are searched in (16-bit RGB) and its size; null or empty without one.
    virtual const unsigned short* InputImage() const = 0;
    virtual QSize ImageSize() const = 0;
    // A relative picture position in view pixels, and a stencil radius (relative to the shorter
    // picture side) in view pixels.
    virtual QPointF ViewPos(const CImagePosRel& pos) const = 0;
    virtual double ViewRadius(float radiusRel) const = 0;
    virtual bool ShowsAllSources() const = 0;
    virtual SStencilData NewStencilTemplate() const = 0;
};
