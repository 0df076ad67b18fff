#pragma once
// The wide bilateral denoisers: "Entrauschen Farbwolken" and "Entrauschen (Banding)" (the edge-aware
// mean colour of a wide window, given to the pixel as far as its window is flat) and "Himmel
// entrauschen" (an edge-aware mean applied only where the window's mean colour points the way of a
// chosen sky colour). All three walk the radius window of MP_RadiusWindow.h with radius and step from
// "Radius" p[0][0] (raw radius trunc(500 p[0][0] previewscalingfactor unit_kernel_multiplier), step
// loopstep + raw / 11 at the engine's settings, r = raw - raw mod step, at least 1: full size at
// quality 0.5 with "Radius" 0.5 gives raw 125, step 12, r 120), the Gaussian spatial weight
// exp(-(dx^2 + dy^2) / (2 r^2)), rows clipped, columns clipped or in panorama mode wrapped.
// Row 3 is the layer (mode, opacity %), row 4 the selective areas. Full and reduced task compute the
// same effect (the full one then blends it), so a layer at Normal 100 % equals no layer.
// Work memory: the 14-bit luminance plane (2 bytes a pixel, the driver's own) and the engine's scratch
// buffer (destination bytes a pixel) that receives the result; the destination is written only when
// the whole result is there, so source and destination may be one buffer, and a failed or cancelled
// run leaves the destination untouched.
// A pixel whose window takes no sample (radius 1 on a step of 3 or more: row 0 and the columns the
// lattice skips) keeps its source colour.
// Results: MP_SUCCESS; MP_ZEROPOINTER (null buffer or record), MP_NORESOLUTION (empty picture, odd
// bytes per pixel), MP_OUTOFMEMORY (plane, scratch buffer or tables, before any pass; destination
// untouched), MP_CANCELLED (nothing is copied to the destination).
#include "MP_Params.h"

// "Entrauschen Farbwolken". Controls: p[0][0] "Radius", p[1][0] "Stärke" s, row 2 "Maskierung".
// Samples of plane value n against the centre luminance index i0 weigh
// W = spatial / (|n - i0| / 65535 + 0.01) and bring their colour and D = |n - i0|:
//   m = sum(W C') / sum(W) (unit range); N = min(65535, trunc(32 sum(W D) / sum(W)));
//   q = ((N / 65535)^(0.05 + 1.95 s))^2 (x^0.1 at s = 0: N = 655 keeps about 63 %; x^4 at s = 1);
//   S = m (1 - q) + O q; restored to the pixel's luminance L0: S = min(1, S L0 / (lum(S) + 0.001 / 65535))
//   (the guard is a thousandth of one 16-bit step, so a flat dark area keeps its value);
//   effect O (1 - v) + S v with the mask v at i0.
// i0 is the pixel's plane value and L0 = i0 / 65535 in both tasks.
int MP_calcPixelColorClouds(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                            MP_Params* params);

// "Entrauschen (Banding)". Controls: p[0][0] hidden "Radius", p[1][0] "Intensität" s, row 2
// "Maskierung". As the colour clouds, with q = (N / 65535)^(0.05 + 1.45 s) and no luminance
// restoration: effect O (1 - v) + (m (1 - q) + O q) v. A uniform picture comes back as it was, apart
// from the unit-range round trip.
int MP_calcPixelDeNoiseBanding(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp,
                               int dstBpp, MP_Params* params);

// "Himmel entrauschen". Controls: p[0][0] hidden "Radius", p[1][0] "Schärfe" S (detail power
// p = (0.999 S + 0.001) 2, 0.002..2), row 2 "Himmelfarbe" (red, green, blue in p[2][2..4]).
// Samples of plane value n against the centre plane value c weigh W = spatial * f(n - c) with
// f(k) = 1 / (k / 65535 + 0.05) and carry the detail (k / 65535)^p, both from signed-difference
// tables (a neighbour one step darker reads k = 0):
//   J = sum(W detail) / sum(W); h = a J + (1 - J) sum(W C') / sum(W) per channel (unit range);
//   u = normalize(sum(W C') + 0.001) (16-bit sums), g = normalize(sky + 0.001),
//   D = |g - u| summed over the channels; P = (1 - D / 3)^24 from a table at trunc((1 - 0.33333 D) 65535):
//   1 for the sky's own hue, 0.44 at a mean channel difference of 0.033, below 0.08 at 0.1;
//   effect a (1 - P) + h P. "Schärfe" 0 counts every differing neighbour as detail (nearly unchanged).
int MP_calcPixelSkySmooth(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                          MP_Params* params);
