#pragma once
// The texture relief overlays "Struktur (Stoffe)", "(Risse)", "(Leinen)", "(Stein)", "(Papier)",
// "(Metalle)", "(Wellen)" and "(Puzzle)": a texture of the engine's slots read as a height, shift or
// slope shifts the picture by a few pixels and brightens or darkens it.
//
// Common to all eight. p[0][0] "Typ" chooses the slot first + (int)((last - first) v + 0.05) of the
// operator's range (MP_TextureSlotOf); every slot holds 8-bit RGB (3 bytes a texel) of any size, read
// with wrap-around, so the texture repeats. Sliders are limited to 0..1. "the picture at (u, v)" is
// the clamped bilinear sample of the source (MP_tex2D16intBilinear); o is the pixel's own colour;
// W, H the picture's size, tw, th the texture's, m = min(W, H), psf = previewscalingfactor.
// Centred tiling: kx = tw S / m, ky = th S / m, texel (x kx - 0.5 W kx, y ky - 0.5 H ky): the
// texture's origin at the picture's centre, one repeat every m / S pixels in both directions.
// The result is computed into the engine's scratch buffer (one picture of destination pixels) and
// copied to the destination when complete, so in-place runs are allowed. Results: MP_SUCCESS;
// MP_ZEROPOINTER, MP_NORESOLUTION (arguments, a source pixel that is not 6 bytes); -1 (MP_OUTOFMEMORY)
// for an empty slot, the scratch buffer or a table; MP_NORESOLUTION for a slot of another texel
// size or a side above MP_TEXTURE_MAX_SIDE; MP_CANCELLED. On every failure the destination is
// untouched.
#include "MP_Params.h"

// "Struktur (Stoffe)" slots 4..10, "Struktur (Risse)" 11..17, "Struktur (Leinen)" 46..52. Controls:
// p[1][0] "Feinheit" (S = 1 + 5 v), p[2][0] "Prägung" E, p[3][0] "Unschärfe" (B = 20 v psf), row 4
// layer, row 5 geometry. t = green texel (centred tiling), d = (2t - 1) B, c = the picture at
// (x - d, y + d), effect (1.8 t E + 1 - E) c.
int MP_calcPixelStructureCloth(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                               MP_Params* params);
int MP_calcPixelStructureCrack(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                               MP_Params* params);
int MP_calcPixelStructureLinen(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                               MP_Params* params);

// "Struktur (Stein)" slots 200..227. Controls: p[1][0] "Feinheit" (S = 1 + 3 v), p[2][0] "Prägung" E,
// p[3][0] "Unschärfe" (B = 20 v psf), p[4][0] "Winkel" (0..180 degrees, 90-degree grating),
// p[5][0..1] "Position" (px, py) = (x - 0.5, y - 0.5), row 6 layer, row 7 geometry. The texture, as
// 16-bit (v * 256), turned about its centre by the angle with wrap-around (MP_UI_RotateBuffer, angle
// 0.5 + 0.5 v; its failure is returned); texel (x kx - (0.5 W kx + tw px), y ky - (0.5 H ky + th py))
// with kx = tw S / (2 m), ky = th S / (2 m); effect as Stoffe with f = 2.5 t E + 1 - E. Holds one
// 16-bit copy of the texture (tw th 6 bytes) during the call.
int MP_calcPixelStructureStone(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                               MP_Params* params);

// "Struktur (Papier)" slots 18..24. Controls: p[1][0] "Feinheit" (S = 1 + 5 v), p[2][0] "Prägung" E
// (B = 30 E psf), p[3][2..4] "Farbton" tint, row 4 layer, row 5 geometry. (r, g, b) = texel (centred
// tiling); c = the picture at (x + (2r - 1) B, y - (2b - 1) B); tint channels raised to 0.001, k =
// (t / max t + 0.5) E each; effect (k g + 1 - E) c.
int MP_calcPixelStructurePaper(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                               MP_Params* params);

// "Struktur (Metalle)" slots 25..31: p[1][0] "Feinheit" (S = 1 + 1.5 v, centred tiling), p[2][0]
// "Prägung" (E = 0.4 v), p[3][0] "Unschärfe" (B = 16 v psf), p[4][0..1] "Lichtquelle", row 5 layer,
// row 6 geometry. "Struktur (Wellen)" slots 400..403: p[1][0] "Prägung" (E = 0.4 v), p[2][0]
// "Unschärfe" (B = 256 v psf), p[3][0..1] "Lichtquelle", row 4 layer, row 5 geometry; the texture
// stretched once over the picture (x tw / W, y th / H). Both: light (lx, ly) = position - 0.5;
// (r, g, b) = texel, nx = 8 - 16 r, ny = 8 - 16 b; c = the picture at (x - E B nx, y + E B ny);
// q = lx nx + ly ny + 1, q = (q / sqrt((nx^2 + ny^2 + 1)(lx^2 + ly^2 + 1)))^2 when positive, else 0;
// height h = 2g - 1 (Metalle) or 2 * 0.33333 (c_r + c_g + c_b) - 1 (Wellen); s = h sqrt(E),
// F = q sqrt(E / 0.4) + 1 - E + E h; effect ((1 - s) c + s) F.
int MP_calcPixelStructureMetal(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                               MP_Params* params);
int MP_calcPixelStructureWave(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                              MP_Params* params);

// "Struktur (Puzzle)" slots 33..39. Controls: p[1][0] "Feinheit" (S = 1 + 3 v), p[2][0] "Prägung" E,
// p[3][0..1] "Lichtquelle", row 4 layer, row 5 geometry. No shift: texel (x S tw / W, y S th / H),
// a = r - 0.5, b = blue - 0.5, q = lx a + ly b + 2, D = T[(int)(65535 q / sqrt((a^2 + b^2 + 4)(lx^2 +
// ly^2 + 1))) mod 65536] with T[i] = 1.2 (i / 65535)^(4E) (a table of 65,536 floats); effect D o
// (E = 0: the picture times 1.2, clipped).
int MP_calcPixelStructurePuzzle(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                                MP_Params* params);
