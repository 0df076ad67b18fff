#pragma once
// "Weicher Kontrast" and "Weiche Details": each pixel's brightness is changed by comparing its
// luminance with the widely blurred luminance of its neighbourhood, as a gain on all three channels;
// and their iteration forms, which the iterative tone mapping and the flattening run on work
// buffers they own.
//
// Both read their input picture from the destination and write the result back into it (the
// pipeline runs them in place; the source is only checked for null). The blurred luminance is a
// 15-bit plane L15 = (wr R + wg G + wb B) >> 15 with w = trunc(16384 * lumr / lumg / lumb), or with
// the adaptive luminance mode the colour map's weights, blurred in two box passes of radius K / 2
// (wrapping around in panorama mode). With Y the pixel's luminance, m the blurred value / 32767 and
// k the "Maskierung" curve at Y:
//
// Soft contrast: K = 2 trunc(0.5 max(W, H) 0.25 G), s = 8 S - 4; the plane holds 32767 - L15 when
// s < 0. Overlay o = 2 Y m (Y < 0.5) or 1 - 2 (1 - Y)(1 - m); gain E = max(0, 1 - |s| + |s| o /
// (0.001 + Y)). Full task (layer mode > 0, opacity < 100 % or a geometry set): each channel
// c (1 - k) + min(1, E c) k; reduced task: c ((1 - k) + k E), limited to 1 after mixing.
// Soft detail: K = 2 trunc(0.5 max(W, H) (0.01 + 0.25 G)) (0 below 200 pixels at G = 0),
// s = 2 S - 1; gain D = 1 - s + s sqrt(Y / (m + 0.001)); full task c (1 - k) + clamp(c D, 0, 1) k,
// reduced task c ((1 - k) + k D) limited to 0..1.
//
// Controls (both): p[0][0] "Glättung" G, p[1][0] "Stärke" / "Details" S (0.5: the picture is kept),
// p[2][0..11] "Maskierung" spline, row 3 layer blend (mode, opacity %), row 4 selective geometry.
// Bytes per pixel: any even number >= 6 (the destination's is used). In place is the rule.
// Results: MP_SUCCESS; MP_ZEROPOINTER, MP_NORESOLUTION for bad arguments; MP_OUTOFMEMORY when the
// plane, the mask table, the colour map or the blur's work buffer cannot be had (nothing written);
// MP_CANCELLED after a cancel request.
#include "MP_Params.h"

int MP_calcPixelSoftContrast(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                             MP_Params* params);
int MP_calcPixelSoftDetail(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                           MP_Params* params);

// The iteration forms: the same runs on the caller's work buffers (plane: width x height 16-bit
// samples; colmap: width x height x 3, written only in the adaptive luminance mode), which are
// overwritten. G may lie above 1 (the blur limits its radius to the width - 1). MP_OUTOFMEMORY when
// either buffer is null (nothing computed), else the driver's statuses. Soft contrast reports
// progress after every batch of rows; soft detail reports its whole span once at its end, on every
// path.
int MP_ITER_calcPixelSoftContrast(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp,
                                  int dstBpp, MP_Params* params, unsigned short* plane, unsigned short* colmap);
int MP_ITER_calcPixelSoftDetail(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                                MP_Params* params, unsigned short* plane, unsigned short* colmap);
