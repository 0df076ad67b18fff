#pragma once
// The relief-lighting operators "Wachsbild", "Folie", "Weiches Relief" and "Foto-Reflektor": the
// picture's luminance read as a height field, its slope over the superquadric window gives a surface
// normal per pixel, and the angle between that normal and a light direction gives a shade.
//
// Common model. A luminance plane n (16-bit fixed point, see each operator) and the relief radius R
// (at most 50: the weight tables hold offsets -50..50). Window rows d from max(-R, -y) to
// min(R, height - 1 - y); in row d with h = lx[500 + d] (the caller's outline, limited to 0..500)
// the columns k from max(-h, -x) to min(h, width - 1 - x), or in panorama mode (MP_UI_GetPanoramaMode)
// -h..h with the column taken modulo the width, however wide. With the centre value c and the weight
// w(k) of an offset:
//   Gx = sum over samples (c - n) w(k),   Ax = sum over samples |w(k)|,
//   Gy = sum over rows w(d) (sum of the row's c - n),   Ay = sum over rows (samples of the row) |w(d)|,
//   gx = F Gx / Ax (Gx when Ax = 0), gy = F Gy / Ay likewise.
// Shade (WaxPaint, Plastics, SoftRelief), light l: q = (gx lx + gy ly + lz) / (sqrt(gx^2 + gy^2 + 1) |l|),
// m = T[min(65535, |trunc(65535 q)|)] with T[i] = (i / 65535)^e (0.5 e + 1) (in MP_temp_table). A flat
// area has q = lz / |l|; a light at the centre (0.5, 0.5) gives a flat area m = 0.5 e + 1.
// The sums are taken from a summed-area table of the plane (exact in 32-bit wrap-around arithmetic:
// every rectangle sum the window reads stays below 2^32), so a pixel costs O(R), not O(R^2); the
// result equals the per-sample sums up to rounding.
//
// Every slider and position is limited to 0..1 first (presets and projects come from elsewhere).
// Layer blend and selective areas are the operator frame's (MP_OperatorTail.h). The window reads only
// the plane and the pixel's own colour, so source and destination may be the same buffer. Results:
// MP_SUCCESS; MP_ZEROPOINTER, MP_NORESOLUTION (arguments); MP_OUTOFMEMORY (scratch buffer, plane or
// tables; destination untouched); MP_CANCELLED (no row is computed from an incomplete plane or table).
// Memory: the summed-area table in the engine's scratch buffer, (width + 1) (height + 1) 32-bit values
// (96 MB at 24 MP); SoftRelief adds its 16-bit plane (48 MB).
#include "MP_Params.h"

// "Wachsbild". Controls: p[0][0] "Radius" R = max(1, trunc(50 p[0][0] previewscalingfactor
// unit_kernel_multiplier)), at most 50; p[1][0] "Schärfe" e = 2 p[1][0] + 0.001; p[2][0..1] "Position",
// light (x - 0.5, y - 0.5, 0.1); row 3 layer; row 4 selective areas. Plane: luminance
// (R wr + G wg + B wb) >> 14, w = trunc(16384 lumr / lumg / lumb), unit 1 / 65535. Weights
// w(d) = sign(d) R / (|d| + 1), F = 10. Centre: the full task takes lumr r + lumg g + lumb b of the
// pixel's own colour (a faint relief along the border of a flat picture), the reduced task the plane.
// Effect: colour times m (defaults on a flat area: m = 0.577^1.001 1.5005 = 0.866). Also run directly,
// with a record of their own, by the painting operators that use it as their relief pass.
int MP_calcPixelWaxPaint(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                         MP_Params* params);

// "Folie". Controls as "Wachsbild": p[0][0] "Details" (R), p[1][0] "Transparenz" (e), p[2][0..1]
// "Position", row 3 layer, row 4 selective areas. Centre: the plane in both tasks. Effect: each
// channel max(channel, m), never darker than the source (defaults on a flat area: m = 0.335).
int MP_calcPixelPlastics(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                         MP_Params* params);

// "Weiches Relief". Controls: p[0][0] "Radius" (R as "Wachsbild"), p[1][0] "Schärfe"
// e = 0.001 + 1.5 p[1][0], p[2][0] "Glättung", p[3][0] "Farbtonung" t, p[4][0..1] "Lichtquelle",
// light (0.95 (x - 0.5), 0.95 (y - 0.5), 0.1), p[5][2..4] "Farbton" tone colour c, row 6 layer, row 7
// selective areas. Plane: half luminance (R wr + G wg + B wb) >> 15, smoothed by two box passes of
// half-width trunc(0.5 max(width, height) (0.001 + 0.05 "Glättung")) (MP_BlurSignedShortBufferNoClip;
// its failure is returned), unit 1 / 32768. F = 40; centre lumr r + lumg g + lumb b of the pixel.
// Shaded colour s = colour m, then toned twice: u1 = normalise(c + s) ((0.57735, 0.57735, 0.57735) for
// a zero vector), s1 = u1 t lum(s) / (lum(u1) + 0.001) + (1 - t) s; u2 = normalise(c + s1), result
// u2 t lum(s1) / (lum(u2) + 0.001) + (1 - t) s, limited to 0..1. t = 0 gives s; black stays black.
int MP_calcPixelSoftRelief(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                           MP_Params* params);

// "Foto-Reflektor". Controls: p[0][0..1] "Position", light L = (0.5 (x - 0.5), 0.5 (y - 0.5), 0.15);
// p[1][2..4] "Farbe"; row 2 layer; row 3 selective areas. r = trunc(25 previewscalingfactor
// unit_kernel_multiplier) limited to 50, with k = r^2, or r = k = 1 below 1; weights
// w(d) = sign(d) exp(-d^2 / k) / (k pi); plane as "Wachsbild", centre the plane, F = 1. Normal
// (gx, gy, 0.125): q = (gx Lx + gy Ly + 0.125 Lz) / (sqrt(gx^2 + gy^2 + 0.015625) |L|),
// M = 0.95 c |q|^4.001 (1 + 0.5 4.001) |L|; effect colour + Farbe / (max(Farbe) + 0.001) M. Black
// stays black (M is proportional to c); defaults on a flat area add 0.116 c of the normalised colour.
int MP_calcPixelAddReflector(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                             MP_Params* params);
