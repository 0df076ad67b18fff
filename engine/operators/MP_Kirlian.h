#pragma once
// Kirlian glow, soft Kirlian and fluid Kirlian: streaks and flow blurs driven by the picture's own
// luminance gradients, built on the streak machinery of MP_KirlianStreaks.h. psf is the record's
// previewscalingfactor, Rk = clamp(trunc(25 psf unit_kernel_multiplier), 1, 50) the gradient
// window's radius (the drivers fill the window themselves), k the smoothing: when k > 0 the red
// and blue (direction) channels of the gradient data get MP_MT_BlurUnsignedShort3RBBufferKernelSize(5 k,
// 5 passes) in place.
//
// Every driver: MP_ZEROPOINTER, MP_NORESOLUTION for bad arguments (MP_CheckDriverArguments);
// MP_OUTOFMEMORY when a buffer cannot be had; MP_CANCELLED when a cancel request dropped bands (the
// caller discards the destination); the destination is not written before every buffer is there.
// Source and destination may be the same buffer. The same picture on any number of threads.
#include "MP_Params.h"

// "Kirlian Leuchten". Controls: p[0][0] "Glättung" (k = trunc(25 v sqrt(psf))), p[1][0] "Länge"
// (decay q = 0.989 + 0.01 sqrt(v) sqrt(psf)), p[2][0] "Leuchten" (I0 = 2 v / sqrt(psf) 0.006 + 0.001;
// glow target 12 v^2 (1 + psf) + 0.25), p[3][0] "Original" (f, share of the flattened picture),
// p[4][0] "Basis" (s = (1 - v) 2 - 1: +1 "dunkel" (0), -1 "hell" (1)), p[5][0] "Kohäsion" (c =
// -sign(s) (2 v - 1) 0.02), p[6][0] "Unruhe" (u = 0.02 v), colour row 7 "Farbton" (tint = colour /
// sqrt(max(|colour|^2, 0.001))), row 8 layer, row 9 geometry.
// Steps, each printed as "%8.2f ms <stage>\r\n" on standard output (MP_PrintStageTime):
//  1. the base image: MP_calcPixelLocalContrast of the source with "Radius" 0.2, "Stärke" 0, a flat
//     mask at 1, no layer and no geometry ("reduce LocalContrast"); its failure status is returned;
//  2. luminance plane and window ("create tables"); gradient data ("create gradient data");
//     smoothing ("smooth gradient data");
//  3. random field: from a call-local generator seeded with 305419896 (the engine's recurrence,
//     x then y per pixel, each 2 rand - 32767; the engine's own seed is left alone) ("create random
//     vector field");
//  4. glow streaks from every pixel ("calc streaks");
//  5. factor = target / m for the glow maximum m > 0, else 0 ("normalize glow - <factor>");
//  6. additive merge min(1, f base + factor glow), full task (layer, geometry row 9) or reduced
//     ("merge").
// Memory over the picture: base image and gradient data (6 bytes a pixel each), the fixed-point
// glow layer (24), the plane or random field (4), while the gradient pass runs its work slots.
int MP_calcPixelKirlian(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                        MP_Params* params);

// "Kirlian Weichzeichnung" and "Verflüssigen". Controls: p[0][0] "Glättung" (k = trunc(v sqrt(psf)
// 25)), p[1][0] "Länge" (t = max(1, trunc(sqrt(psf) v 100)) samples), p[2][0] "Kohäsion" (e = (v -
// 0.5) 2), row 3 layer, row 4 geometry.
// Per pixel a walker starts at the pixel centre (x + 0.5, y + 0.5) with velocity 0 and takes m =
// max(1, trunc(o t)) samples (o the geometry opacity of the pixel when sets are in use, else 1):
// sample the source at P = trunc(p); then v.x += ax(P), p.x += v.x, stop when trunc(p.x) leaves the
// picture; v.y += ay(P), p.y += v.y, likewise. The effect is the mean of the samples.
//   soft:  ax = e (red(P) - 32767) / 65535, ay = e (blue(P) - 32767) / 65535;
//   fluid: the vertical step first, v.y += e (blue(P) - 32767) / 65535 - 0.15 (a drift of 0.15 pixels
//          per step per step towards the top), then v.x += 2 e (red(P) - 32767) / 65535; walked on
//          transposed private copies so that the drift runs along memory rows; the caller's source
//          is never written.
// Soft merge: layer blend of source and mean (a pixel outside every additive set keeps its source
// value exactly); it prints "create tables", "create gradient data", "smooth gradient data", "calc
// streaks" and "merge". Fluid merge: geometry opacity (<= 0 keeps the source), layer blend, geometry
// blend; it prints nothing. Memory over the picture: the plane (4 bytes a pixel), the gradient data
// (6), the walk records (10: source and gradient of a pixel in one place, transposed for the fluid
// variant) and the accumulation (12), all allocated before any work.
int MP_calcPixelSoftKirlian(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                            MP_Params* params);
int MP_calcPixelFluidKirlian(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                             MP_Params* params);
