// A stencil record for the stencil suites: destination (dx, dy), radius and search flag, source (sx, sy), all
// relative to the picture.
#pragma once

#include "SStencilData.h"

inline SStencilData stencil(double dx, double dy, float radius, bool search = false, double sx = 0.5, double sy = 0.5)
{
    SStencilData d;
    d.dDstX = dx;
    d.dDstY = dy;
    d.fRadius = radius;
    d.bFindBestMatch = search;
    d.dSrcX = sx;
    d.dSrcY = sy;
    return d;
}
