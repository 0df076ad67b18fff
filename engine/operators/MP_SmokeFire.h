#pragma once
// Smoke and fire: streaks rise from the places where the picture differs from its surroundings
// (MP_RisingStreaks.h), drift with the wind and bend with the picture's slopes; smoke darkens the
// picture towards its colour, fire adds light from the picture's own colour towards the flame
// colour and a soft glow. Built on the streak machinery of MP_KirlianStreaks.h.
//
// Controls (slider values clamped to 0..1; psf = max(previewscalingfactor, 0.001)):
//   smoke: p[0][0] "Glättung", p[2][0] "Dichte", p[3][0] "Wind", p[4][0] "Kohäsion", p[5][0]
//     "Wirbel", p[6][0] "Variation", colour row 7 "Farbton", row 8 layer, row 9 shape areas;
//     I0 = (1.2 Dichte)^2 / sqrt(psf) 0.012 + 0.001, lambda = 0.0070710677 sqrt(psf) + 0.989,
//     kappa = 0.2 (Kohäsion + 0.1), swirl g = Wirbel + 0.1.
//   fire: p[0][0] "Flammen", p[1][0] "Länge", p[2][0] "Hitze", p[3][0] "Aura", p[4][0] "Wind",
//     p[5][0] "Kohäsion", colour row 7 "Farbton" (normalised to length 1), row 8 layer, row 9
//     shape areas; I0 = Hitze / sqrt(psf) 0.012 + 0.001, lambda = 0.01 sqrt(Länge) sqrt(psf) +
//     0.989, kappa = 0.1 (Kohäsion + 0.1).
//   both: smoothing C = trunc(25 sqrt(psf) p[0][0]) (gradient directions blurred with kernel 5 C
//     when C > 0), wind 1.5 (2 Wind - 1); the shape areas choose where streaks start only.
// Steps, each printed as "%8.2f ms <stage>\r\n" (MP_PrintStageTime) on every call:
//   "reduce LocalContrast" (MP_reduceStreakContrast; its failure is returned, nothing written),
//   "create tables", "create gradient data", "smooth gradient data" (MP_runStreakGradient), then
//   smoke: "create alldata vector field" (swirl field a0..a3 of every pixel from six sinusoids
//     whose frequencies come from the engine's generator seeded with 0x12345678 and re-seeded
//     trunc(100 Variation + 9) times), "Rotate Buffer", "calc streaks", "rotate Back", "soften"
//     (the density plane blurred with kernel 2 C + 6, 3 passes), "merge" (darken merge);
//   fire: "Rotate Buffer" (the gradient data and a private copy of the picture, transposed),
//     "calc streaks", "rotate Back", "normalize glow - <factor>" (factor = (10 Hitze^2 (1 + psf) +
//     0.25) / maximum, 0 for an empty layer), "merge base" (alpha merge with weight 1 - 0.5 Aura:
//     reduced when the glow radius Rg = trunc((W + H) 0.2 sqrt(psf)) > 0, else full with the
//     layer) and, when Rg > 0, "soften" (the layer blurred with kernel Rg, 5 passes) and "merge"
//     (full alpha merge with weight 2 Aura over the first merge's result).
// Results: MP_ZEROPOINTER / MP_NORESOLUTION for bad arguments, MP_OUTOFMEMORY when a buffer cannot
// be had, MP_CANCELLED when a cancel dropped tasks (the caller discards the destination). The
// caller's source is never written; source and destination may be one buffer. The same settings
// give the same picture on every run and any number of threads.
#include "MP_Params.h"

int MP_calcPixelSmoke(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                      MP_Params* params);
int MP_calcPixelFire(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                     MP_Params* params);
