#pragma once
// "Struktur (Licht)" lays a window of a 16-bit light texture over the picture, recoloured in HSV, and
// stretches the result with the automatic black and white point; "Struktur (Spot)" adds a turned
// spotlight texture, tinted with a colour, at a position.
//
// Both: p[0][0] "Typ" chooses the slot; sliders are limited to 0..1; values are in the unit range.
// In-place runs are allowed and a failure leaves the destination untouched. Results: MP_SUCCESS;
// -1 (MP_OUTOFMEMORY) for an empty slot or memory; MP_NORESOLUTION for a slot of another texel size
// (or a spot larger than its canvas window); MP_ZEROPOINTER, MP_NORESOLUTION for bad arguments;
// MP_CANCELLED.
#include "MP_Params.h"

// "Struktur (Licht)" slots 110..139 (16-bit RGB, any size). Controls: p[1][0] "Intensität" k, p[2][0]
// "Farbton" (hue turn v - 0.5), p[3][0] "Sättigung" (shift 2 v - 1), p[4][0..1] "Position" (px, py),
// p[5] "Maskierung", row 6 layer, row 7 geometry. Pixel (x, y) samples the texture bilinearly (edges
// clamped) at (u tw, v th), u = 0.5 x / W + 0.5 (1 - px), v = 0.5 y / H + 0.5 (1 - py): half the texture
// in each direction, its centre at the position ((0, 0) shows the lower right quarter, (1, 1) the upper
// left). The light is recoloured (MP_recolourLight with the pull-back) and added:
// out = c + w k light, w the mask at the pixel's luminance, limited to 1. The result then goes through
// MP_calcPixelautomaticbwpoint (darkest luminance to 0, brightest to 65535) on a private record with
// the operator's layer row and geometry, so "Intensität" 0 leaves only the stretch; its failure is
// returned. The caller's record keeps its controls.
int MP_calcPixelStructureLight(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                               MP_Params* params);

// "Struktur (Spot)" slots 760..767 (8-bit RGB, at most 1099 x 1099 texels: larger slots give
// MP_NORESOLUTION). Controls: p[1][0] "Größe", p[2][0] "Winkel", p[3][0] "Intensität" k, p[4][0]
// "Sättigung" (texel t becomes Q(t 256), Q(i) = trunc(65535 (i / 65535)^(1 + 2 v))), p[5][0..1] "Position",
// p[6][2..4] "Farbton" colour, row 7 layer, row 8 geometry. The texture lies in the lower right of a
// 1174 x 1174 canvas (columns 1099 - tw .. 1098, rows likewise), which is turned about its centre by
// MP_UI_RotateBuffer (argument 1 - ("Winkel" + 0.125)) and drawn over a square of side
// 1174 s, s = max(W, H) (0.01 + 2.99 "Größe") / 1174, centred on (W px, H py), clipped to the picture
// (canvas texels 0 < t < 1173 only; a square below a pixel draws nothing). out = c + spot colour k per
// channel, limited to 1, so a black colour adds nothing. Progress 0.4 after the canvas, 0.9 after the
// pass, 1.0 at the end.
int MP_calcPixelStructureSpot(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                              MP_Params* params);
