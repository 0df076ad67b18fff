#pragma once
// Local contour and veiling glare, two bilateral-mean operators of the contrast family, and the
// light tuner, which relights the luminance relief from a direction the user picks.
#include "MP_Params.h"

// "Local Contour". Rows: 0 "Radius" (K as in local contrast, MP_LocalContrast.h), 1 "Stärke"
// (k = (v - 0.5) 3, -1.5..1.5), 2 "Maskierung" spline, 3 layer, 4 geometry. With the bilateral mean
// luminance m of the 14-bit plane (MP_BilateralMean.h; m = l0 when no neighbour is visited),
// l0 = L / 65535, a = |l0 - m| 20 k: each channel becomes clamp(c + a c^2, 0, 1), mixed with c by
// the curve at L. Source and destination may be the same buffer.
// Results: MP_SUCCESS; MP_ZEROPOINTER, MP_NORESOLUTION; MP_OUTOFMEMORY (plane or tables,
// destination untouched); MP_CANCELLED.
int MP_calcPixelLocalContour(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                             MP_Params* params);

// "Veiling Glare". Rows: 0 "Radius", 1 "Stärke" s (0..1), 2 "Maskierung", 3 layer, 4 geometry. With
// the bilateral mean colour M of the source and P(i) = (i / 65535)^(1 - 0.5 s): per channel
// e = c -+ P(trunc(|M - c| 65535)) (towards away from M), then c (1 - s) + e s clamped to 0..1,
// mixed with c by the curve at the pixel's luminance. A pixel with no neighbour visited keeps its
// colour. Source and destination may be the same buffer. Results as "Local Contour".
int MP_calcPixelVeilingGlare(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                             MP_Params* params);

// "Lichttuner". Rows: 0 "Radius" (K = trunc(50 v previewscalingfactor unit_kernel_multiplier), at
// least 1), 1 "Lichtschärfe" (exponent e = 2 v + 0.001), 2 "Position" (light vector ((x - 0.5) 0.5,
// (y - 0.5) 0.5, 0.1)), 3 layer, 4 geometry; calcBW="1" in its definition, so the pipeline stretches
// the result between its black and white points. Every neighbour of the window (rows -K..K clipped
// to the picture, row dy of half-width lx[500 + dy], columns clipped or wrapped in panorama mode)
// with luminance J (unit range) adds d = H - J: Sx += d g(dx), Nx += |g(dx)|, and per row Sy +=
// (sum of d) g(dy), Ny += (columns) |g(dy)|, with g(j) = sign(j) / (pi K^2) exp(-j^2 / K^2).
// gx = Sx / Nx, gy = Sy / Ny (the sums themselves when a count is 0); the cosine c between (gx, gy,
// 1) and the light vector gives the factor f = |c|^e (1 + e / 2) of every channel (a flat area lit
// from the centre gains 1 + e / 2). Source and destination may be the same buffer.
// Results: MP_SUCCESS; MP_ZEROPOINTER, MP_NORESOLUTION; MP_OUTOFMEMORY (plane or tables,
// destination untouched); MP_CANCELLED.
int MP_calcPixelLightTuner(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                           MP_Params* params);
