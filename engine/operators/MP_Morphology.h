#pragma once
// "Erosion" and "Dilatation": grey-value morphology on colour pictures. In each pass every pixel
// moves toward the weighted mean colour of the darker (erosion) or brighter (dilation) pixels of
// its 3 x 3 neighbourhood, as far as the "Maskierung" table at its luminance says.
#include "MP_Params.h"

// Controls (both): p[0][0] "Qualität" (passes P = trunc(9 p + 1.01), limited to 1..10: 0 gives 1,
// the default 0.112 gives 2, 1 gives 10), p[1][0] "Schärfe" (s = 0.98 p; a neighbour at (dx, dy)
// weighs exp(-(dx^2 + dy^2) (s + 0.5)), the centre 1), row 2 "Maskierung" spline over the pixel's
// luminance, row 3 layer blend (mode, opacity %), row 4 selective geometry.
// A pass, per pixel on the 16-bit scale: V = trunc(lumr R + lumg G + lumb B); the cells of the 3 x 3
// neighbourhood (the centre included; rows clipped to the picture, columns clipped or, in panorama
// mode (MP_UI_GetPanoramaMode), wrapped) whose 14-bit luminance (the plane of the pass's input) is
// above V (dilation) or below V (erosion) give the weighted mean M; with m = mask[V] each channel
// becomes trunc(c (1 - m) + M m). No counted cell: the pixel stays. So the brightest pixel of its
// neighbourhood survives dilation, the darkest erosion, and a flat picture stays as it is. Each pass
// reads the previous pass's result. The last result then goes through the layer blend and the
// selective areas against the source (a pixel outside them keeps its source), or is copied when the
// mode is 0 at 100 % and no area is set. Progress after each pass. Bytes per pixel 6 and 6 (or any
// even count >= 6); in place allowed.
// MP_SUCCESS; MP_ZEROPOINTER, MP_NORESOLUTION, MP_OUTOFMEMORY (pass buffers, plane, tables; the
// destination untouched), MP_CANCELLED (the destination untouched).
int MP_calcPixelErode(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                      MP_Params* params);
int MP_calcPixelDilate(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                       MP_Params* params);
