#pragma once
// "Struktur (Tonung)": tones the picture with a small colour texture of the engine's slots, turned
// and shifted by the user; the tone is brought to each pixel's luminance, mixed in, bleached towards
// mid-grey in the shadows and highlights and limited to chosen tones by a mask curve.
#include "MP_Params.h"

// Controls: p[0][0] "Typ" (slot 140 + (int)(31 v + 0.05), 16-bit RGB texels of any size), p[1][0]
// "Intensität" I, p[2][0] "Winkel" w (the texture turned by (0.5 - w) 360 degrees about its centre,
// outside black: MP_UI_RotateBuffer with angle 1 - w; its failure is returned), p[3][0] "Farbton"
// (hue shift 360 (v - 0.5)), p[4][0] "Sättigung" (Ss = 2 v - 1), p[5][0] "Schatten" Sh, p[6][0]
// "Lichter" Li, p[7] "Maskierung" spline over the luminance, row 8 layer, row 9 geometry; sliders
// limited to 0..1.
// Per pixel, o its colour, lum = lumr o_r + lumg o_g + lumb o_b: the turned texture's central
// fraction z (MP_StructureToneWindow) stretched over the picture, texel (R, G, B) (clamped 16-bit
// sample); its hue and saturation (chroma 0 taken as 0.001) turned by the shifts (saturation limited to
// 0.001..1) and brought back to RGB at its value; T = that colour lum; X = lum(T); Y = I when X <= 0,
// else lum / X I; Z = o (1 - I) + T Y; L = lum(Z) + 0.001; k = ((1 - Sh) L + 0.5 Sh) 0.999 / L below
// L = 0.5, ((1 - Li) L + 0.5 Li) 0.999 / L above; toned = (Z + 0.001) k; m = the mask at lum; effect
// o (1 - m) + toned m, at most 1. Each pixel reads only its own colour: written straight into the
// destination, in place allowed. Holds one turned copy of the texture (tw th 6 bytes) and the mask
// table (65,536 floats) during the call. Results: MP_SUCCESS; -1 (MP_OUTOFMEMORY) for an empty slot,
// the copy, the table or the rotation's memory; MP_NORESOLUTION for a slot that is not 16-bit RGB;
// the argument statuses; MP_CANCELLED.
int MP_calcPixelStructureTone(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                              MP_Params* params);

// The fraction of the turned texture that spans the picture for the "Winkel" value w:
// 0.95 - 0.85 (0.5 - |0.5 - 4 fmod(|0.5 - w|, 0.25)|): 0.95 at multiples of 90 degrees, 0.525 at 45,
// so the black corners of the turned texture stay out of view.
float MP_StructureToneWindow(float w);
