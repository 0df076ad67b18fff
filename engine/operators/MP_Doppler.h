#pragma once
// "Doppler": every pixel becomes a mean of its square window in which each neighbour weighs by how
// much its luminance differs from the centre's, so near an edge each side takes on the other side's
// colour within the window's reach, and a flat area stays as it is.
#include "MP_Params.h"

// Controls: p[0][0] "Qualität" Q (window radius rho = trunc(9 Q + 1.01), limited to 1..10: the
// default 0.223 gives 3, 1 gives 10, a 21 x 21 window; not scaled by the preview), p[1][0]
// "Schärfe" S (limited to 0..1: spatial weight a exp(-(dx^2 + dy^2) / sigma^2) + 1 - a with
// a = S^0.75 and sigma = rho (0.5 S + 0.5); S = 0 weighs the window flat), row 2 "Maskierung" spline
// over the centre luminance, row 3 layer blend (mode, opacity %), row 4 selective geometry.
// Per pixel with the centre luminance E = trunc((lumr R + lumg G + lumb B) 65535) on unit values:
// every sample of the window (rows clipped to the picture; columns clipped, or wrapped in panorama
// mode (MP_UI_GetPanoramaMode)) whose 14-bit luminance p differs from E weighs |p - E| times its
// spatial weight; the result is the weighted mean colour (the pixel itself when no sample
// differs), faded into the pixel by the mask table at E, then the layer blend and selective areas.
// Bytes per pixel 6 and 6 (or any even count >= 6); in place allowed.
// MP_SUCCESS; MP_ZEROPOINTER, MP_NORESOLUTION, MP_OUTOFMEMORY (plane, tables, the source copy of an
// in-place run; the destination untouched), MP_CANCELLED.
int MP_calcPixelDoppler(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                        MP_Params* params);
