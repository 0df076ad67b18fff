#pragma once
// "Aufloesen": scatters every pixel by small random offsets, iteration after iteration, so that edges
// dissolve into grain. Repeatable: the same picture, sliders and preview scale give the same result.
#include "MP_Params.h"

// Controls: p[0][0] "Radius" (N = trunc(1 + 49 value previewscalingfactor) iterations; value and
// factor limited to 0..1, a factor <= 0 counting as 1), p[1][0] "Zufall" (R = trunc(100 value)
// re-seedings), p[2][0] "Glättung" (keep weight g = trunc(64 value) of 256), row 3 layer, row 4
// geometry.
//
// Random numbers: generators of the engine's recurrence s = s * 214013 + 2531011 (32 bits), draw
// (s >> 16) & 0x7FFF, held by the call, so the engine's own generators stay as they were. The
// first starts at 305419896 (0x12345678); slot j (0..15) has a second one that starts at the
// slot's first seed. Per iteration, for every slot j: seed[j] = (draw << 16) + draw of the first
// generator, then R times seed[j] = (draw << 16) + draw of slot j's second one.
//
// Iteration i reads the source (i = 0), Q (odd i) or P (even i > 0) and writes Q (even i) or P (odd
// i), in 16 bands of rows (band j ends at trunc((j + 1) height / 16); empty bands are skipped,
// their seeds drawn all the same), band j walking its rows pixel by pixel with s = seed[j]: r1 = step
// of s, ox = offset[(r1 >> 16) & 7], r2 = step of r1, oy = offset[(r2 >> 16) & 7], s = r2, with the
// offsets {-3, -2, -1, 0, 0, 1, 2, 3}; the moved pixel is the input at (x + ox, y + oy) clamped to the
// picture, written as it is when g = 0, else per channel (moved (256 - g) + own g) >> 8. The last
// result reaches the destination through the layer and geometry rows. The bands are fixed, so the
// result does not depend on the thread count.
//
// Byte counts 6 and 6; the source may be the destination. Two work pictures of width x height x 6
// bytes. Returns MP_SUCCESS, MP_ZEROPOINTER, MP_NORESOLUTION (empty picture, pixels other than
// 16-bit RGB), MP_OUTOFMEMORY (work pictures or geometry tables; nothing written), MP_CANCELLED.
int MP_calcPixelDissolve(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                         MP_Params* params);
