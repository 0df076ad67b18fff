#pragma once
// "Seifenblasen" and "Luftblasen": bubble pictures of the texture library (slots 40 .. 45)
// scattered with the engine's seeded generator around an emitter position, added into a copy of
// the picture and finished over the source through the layer row (5) and the selective
// geometry (row 6).
#include "MP_Params.h"

inline constexpr int MP_BUBBLE_FIRST_SLOT = 40, MP_BUBBLE_SLOTS = 6;

// Controls of both: p[0][0] "Dichte": N = trunc((0.01 + 0.99 v) 1000) bubbles (10 at the lowest);
// p[1][0] "Größe": z = 0.01 + 0.99 v; p[2][0] "Intensität": i = trunc(v 16383); p[3][0] "Emitter"
// spread E (soap v, air 0.5 v); p[4][0..1] emitter position (fractions); sliders limited to 0..1,
// previewscalingfactor q to 0..16. Pictures: the six slots, all 16-bit and of one size tw x th.
// Columns outside the picture are cut off, or wrapped around in panorama mode; rows are cut off.
//
// Soap (seed 0x86315279), per bubble: r1, r2, r3: R = trunc((r3 & 0xFF) / 256 z q tw 2),
// centre trunc((((r & 0x7FF) / 2047 - 0.5) E + p) size) on each axis; r4: slot 40 + r4 mod 6.
// Texel row (th - 1 - th/2) - trunc((y - cy) sy) (the picture upside down), column
// trunc((x - cx) sx) + tw/2, sx = (tw/2 - 1) / R, sy = (th/2 - 1) / R; a radius of 0 draws nothing.
// Each channel += (texel i) >> 14, saturating.
int MP_calcPixelSoapBubbles(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                            MP_Params* params);

// Air (seed 0x12345678), per bubble: r1, r2 start (fractions); r3 drift C = ((r & 0x7FF) / 2047 -
// 0.5) 0.002, r4 lift B = ((r & 0x7FF) / 2047 + 0.1) 0.001, r5 steps (r & 0xFF) of x += C, y -= B,
// C *= 0.99, B += 0.0001; r6: R = trunc((r6 & 0xFF) / 256 z q tw); r7: the slot. Texel row
// trunc((y - cy) sy) + th/2. Texels of brightness L = (red + 2 green + blue) >> 2 above 128 add
// (L i) >> 14 to all three channels.
int MP_calcPixelAirBubbles(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                           MP_Params* params);

// Both: the caller's source is never written; the drawing goes into the scratch buffer (one
// picture at the destination's bytes per pixel) and runs on the calling thread, the cancel
// request checked every 128 bubbles. A bubble slot empty, not 16-bit or of another size than
// slot 40: no bubble is drawn, the finish still runs and the result is the source. MP_SUCCESS,
// the argument statuses, MP_OUTOFMEMORY (no copy) with the destination untouched, or
// MP_CANCELLED.
