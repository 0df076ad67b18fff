#pragma once
// Analogue film faults: "Struktur (Doppelbelichtung)" mixes the picture with a second picture (a
// texture, or a reduced copy of the picture itself) under a luminance mask; "Struktur (Staub)"
// scatters up to 128 dust particles from a dust sheet at repeatable places.
//
// Both: p[0][0] "Typ" chooses the slot; sliders are limited to 0..1; values in the unit range. The
// result is made in the engine's scratch buffer and copied to the destination when complete, so
// in-place runs are allowed and a failure leaves the destination untouched (but for a cancel of the
// dust's layer pass, which writes the destination in bands: the caller discards that picture); the
// texture slots are only read. Results: MP_SUCCESS; -1 (MP_OUTOFMEMORY) for an empty slot or memory; MP_NORESOLUTION for
// a slot of another texel size (or a dust sheet below 512 x 512); MP_ZEROPOINTER, MP_NORESOLUTION for
// bad arguments; MP_CANCELLED.
#include "MP_Params.h"

// "Struktur (Doppelbelichtung)" slots 280..291 (8-bit RGB, any size tw x th). Controls: p[1][0]
// "Intensität" (k = 0.75 v), p[2][0] "Kontrast" (d = 2 v), p[3][0] "Sättigung" (shift 2 v - 1),
// p[4][0..1] "Position" (px, py), p[5] "Maskierung", row 6 layer, row 7 geometry. The second picture
// is sampled bilinearly at (u tw, v th), u = 0.5 x / W + 0.5 (1 - px), v likewise (half of it in each
// direction, its centre at the position); the first "Typ" (slot 280) samples instead the whole picture
// scaled to tw x th (MP_MT_zoomPreviewPicture into a working buffer of the driver). Its saturation is
// shifted in HSV (MP_recolourLight without hue turn or pull-back; black stays black); with w the mask
// at the pixel's luminance, mix = c (1 - k) + ((t - 0.5) d + 0.5) k limited to 0..1 and
// out = c (1 - w) + mix w. "Intensität" 0 keeps the picture; "Kontrast" 0 mixes flat grey 0.5.
int MP_calcPixelStructureDouble(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp,
                                int dstBpp, MP_Params* params);

// "Struktur (Staub)" slots 61..67 (16-bit RGB of at least 512 x 512 texels: a 4 x 4 grid of 128-texel
// cells, one particle each, dust where green <= 64999). Controls: p[1][0] "Dichte" (count
// trunc(1 + 127 v)), p[2][0] "Größe" (particle side n = trunc(128 max(W, H) v / 640) pixels; 0 draws
// nothing), p[3][0] "Intensität" (s = 2 v - 1: black dust above 0, white below, none at 0), p[4][0]
// "Zufall" (engine seed 305419896 re-set trunc(1000 v) times to ((a & 0x7FFF) << 16) + (b & 0x7FFF)
// from two draws), p[5][0..1] "Position" (shifts the pattern), row 6 layer, row 7 geometry.
// Particle i sits at x = trunc(r / 32767 W + W px), y likewise (draws r & 0x7FFF, x before y), wrapped
// once into the picture; it is drawn from cell i mod 16, texel step D = 128 / n, cut at the picture's
// edges. Where green g <= 64999: black dust C = trunc(1024 s), each channel (c (((C g) >> 16) - C + 1024))
// >> 10; white dust C = trunc(-1024 s), (((65000 - g + c) C) >> 10) + ((c (1024 - C)) >> 10), at most
// 65535. Later particles draw over earlier ones. The engine seed is left where the draws leave it; the
// same controls give the same dust.
int MP_calcPixelStructureDust(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                              MP_Params* params);
