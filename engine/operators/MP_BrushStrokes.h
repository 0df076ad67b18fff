#pragma once
// "Pinselstriche": the picture repainted in layers of brush stamps. Each layer lays a grid of stamps
// cut out by a brush texture, jittered at random, each filled with the mean source colour under its
// mask; the jitter shrinks from layer to layer, and a wax relief finally gives the paint a lit surface.
#include "MP_Params.h"

// Controls (sliders limited to 0..1 first):
//   p[0][0] "Typ": brush texture slot 440 + trunc(31 v + 0.05), limited to 440..471; a 16-bit RGB
//           texture (tw x th) whose green high byte a (0..255) is the mask (a <= 3: outside).
//   p[1][0] "Schichten": L = trunc(95 v + 5) layers (5 at 0).
//   p[2][0] "Größe": jitter S = v previewscalingfactor tw 3; layer i (1..L) uses the half size
//           B = max(1, trunc((1 - 0.8 (i - 1) / L) S)): S for the first, (0.2 + 0.8 / L) S for the last.
//   p[3][0] "Deckkraft": k = trunc(16384 v).
//   p[4][0] "Zufall": seed 305419896, then trunc(1000 v) steps seed = r 65536 + r' of two draws.
//   p[5][0] "Relief": above 0.01 the wax relief (MP_calcPixelWaxPaint: radius 0.1, "Schärfe" 0.5,
//           light at the "Position" p[6][0..1], normal mode at opacity 100 v %, the selective areas
//           as they came in) runs in place on the result.
//   row 7 layer (mode, opacity %), row 8 selective areas.
// One layer: 65,536 jitter offsets rand mod 2B - B in index order; stamps on the grid gx, gy = -B, B,
// 3B, ... (below width + B, height + B), n = trunc(17 gx 0.1415926 + 31 gy 0.71281826), centre
// (gx + offset[n & 65535], gy + offset[~n & 65535]), covering [c - B, c + B) within the picture; the
// texel of a pixel is (trunc((x - cx + B) tw / 2B), trunc((y - cy + B) th / 2B)). Stamp colour m =
// 8 trunc(sum (source >> 3) / count) over the stamp's pixels with a > 3 (0 when none); each such
// pixel of the canvas becomes v = ((16384 - k) w + m k) >> 14, w' = (v a + w (256 - a)) >> 8. Every
// band paints only its own rows, stamps in grid order, so the picture is the same for every pool.
// The canvas is finished over the source through the layer row (MP_CompositeLayer), then the relief.
// Memory: the canvas (width x height x destination bytes per pixel) and the relief's summed-area
// table in the scratch buffer, taken before the destination is written. In place allowed.
// Results: MP_SUCCESS; the argument statuses; MP_OUTOFMEMORY (-1) when the texture slot is empty or
// not 16-bit RGB, or the canvas or the relief's scratch cannot be had (destination untouched); the
// relief's status; MP_CANCELLED. The engine's seed is left where the run ended.
int MP_calcPixelPaintbrush(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                           MP_Params* params);
