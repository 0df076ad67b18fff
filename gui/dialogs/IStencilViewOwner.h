#pragma once
// What the clone-stencil edit view (CStencilLabel) and its overview (CStencilPainterRadarLabel)
// need of the retouch window that holds them: the picture being retouched, the template new
// stencils start from, the window's display flags, the two pictures it draws and the visible part
// of the edit view. The window implements it; the widget suites fake it.
#include <QPixmap>
#include <QRectF>
#include <QSize>

#include "SStencilData.h"

class IStencilViewOwner {
public:
    virtual ~IStencilViewOwner() = default;
    // The picture (16-bit RGB) the sources are searched in and its size; null or empty without one.
    virtual const unsigned short* Image() const = 0;
    virtual QSize ImageSize() const = 0;
    // Flag, radius, opacity and source a new stencil is given.
    virtual SStencilData NewStencilTemplate() const = 0;
    // Every source handle and connecting line is drawn, not only those of the hovered or selected stencil.
    virtual bool ShowsAllSources() const = 0;
    // The next click on the picture adds a stencil.
    virtual bool IsNewStencilMode() const = 0;
    // The pointer is inside the window: stencil overlays are drawn only then.
    virtual bool IsMouseInWindow() const = 0;
    // 0: the retouched picture (or the variation picture) of the edit view; 1: the untouched picture
    // of the overview. A null pixmap when there is none.
    virtual QPixmap GetPixmap(int index) = 0;
    // The part of the picture the edit view shows, in relative coordinates.
    virtual QRectF GetZoomRect() const = 0;
};
