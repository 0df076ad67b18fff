#pragma once
// "Entrauschen (Min-Max)": a 3 x 3 luminance denoiser that, where the neighbourhood is flat, scales
// the pixel's colour so its luminance moves towards the 3 x 3 mean, and leaves structure alone.
// All three channels take the same factor, so the hue never changes. Run in place twice by the HDR
// merge ("Entrauschung" >= 0.005) and called with a separate destination by the local-contrast
// and chalk operators, whose source it leaves untouched.
#include "MP_Params.h"

// Controls: p[0][0] "Schärfe" S, row 1 "Maskierung" spline over the centre luminance, row 2 layer
// (mode, opacity %), row 3 selective areas. On the luminance plane P (MP_RadiusWindow.h):
//   s0 = 0.99 S^0.25, gain k = 1 + (1 - s0^4) 10 (11 at S = 0 down to about 1.39 at S = 1), blend
//   weight s = s0^0.25. c = P(x, y); the nine values of the 3 x 3 neighbourhood (rows and columns
//   outside the picture repeat the edge; in panorama mode, MP_UI_GetPanoramaMode, columns wrap).
//   c = 0 or max = min: factor 1. Else t = min(1, (max - min) / 65535 k), q = sum / (9 c), factor
//   m = (1 - s) + s (q (1 - t) + t).
//   With the mask value v at c: the reduced task writes trunc(C (1 - v + v m)) per 16-bit channel C,
//   limited to 0..65535 (a factor of 1 keeps the value exactly); the full task mixes
//   O (1 - v) + O m v in the unit range and finishes with the layer blend and selective areas.
// Idle (the picture copied exactly) when p[0][0] and the layer mode are at most 0.001. Source and
// destination may be the same buffer (neighbours come from the plane).
// Results: MP_SUCCESS; MP_ZEROPOINTER (null buffer or record), MP_NORESOLUTION (empty picture, odd
// bytes per pixel), MP_OUTOFMEMORY (plane, tables or geometry tables; destination untouched),
// MP_CANCELLED (no row is computed from an incomplete plane or table).
int MP_calcPixelDeNoiseMinMax(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                              MP_Params* params);
