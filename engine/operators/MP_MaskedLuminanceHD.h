#pragma once
// The masked luminance HD operators: "Mask Entrauschen Luminance (HD)" denoises and "Mask Schärfen
// Luminance (HD)" sharpens the whole picture into a private copy (the luminance HD pass of
// MP_LuminanceHD.h), then mix that copy into the source through the detail mask of
// MP_DetailMask.h, so that the effect lands on flat or on detailed areas.
//
// Controls (s = p[0][0], f = previewscalingfactor):
//   p[0][0] "Schärfe" / "Stärke": noise width 0.09 s^2 + 0.000001 at full size (MP_nlmNoiseWidth)
//           and the mix gain 0.75 s + 1 (s limited to 0..1 there, NaN as 0);
//   p[1][0] "Qualität": level trunc(9 q + 0.1) limited to 0..9, patch radius 1 for levels 0 and 1,
//           else 2, search radius level + 1;
//   p[2][0] "Details", p[3][0] "Maske glätten" (blur radius B = 50 v f: none below 1, one pass of
//           radius 1 at exactly 1, two passes above), p[4][0] "Luminanz addieren", p[5][0] "Maske
//           invertieren" (on from 0.6; the denoise's default 1.00 inverts, the sharpen's 0.00 does
//           not), p[6][0] "Maske anzeigen" (k = trunc(16384 v); above 2 the mask times the
//           "Maskierung" curve is laid over the result at k / 16384): the detail mask's controls;
//   p[7] "Maskierung" spline over the pixel's luminance (fades the private pass, weights the
//   display), p[8] layer blend (mode, opacity %) and p[9] selective geometry, both acting inside
//   the private pass.
// Steps: float copy (16 bytes a pixel) and private result (6) -> luminance HD pass -> the float copy
// is freed -> detail mask planes (4 bytes a pixel, 10 with the adaptive colour map) -> mix
// (MP_maskedMix) -> display. At most 22 bytes a pixel beyond the pictures; the engine's scratch
// buffer is not used.
// Source and destination may be the same buffer (the pass and the mask read the source before the
// mix writes). Bytes per pixel: even counts of at least 6 (the first three values are filtered).
// Results: MP_SUCCESS; MP_ZEROPOINTER (null buffer or record); MP_NORESOLUTION (empty picture, bad
// bytes per pixel); MP_OUTOFMEMORY (any buffer, also inside the mask blur: destination untouched,
// every buffer freed); MP_CANCELLED (no mix or display after the request).
#include "MP_Params.h"

int MP_calcPixelMaskDeNoiseLumHD(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp,
                                 int dstBpp, MP_Params* params);
int MP_calcPixelMaskHDLumSharpen(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp,
                                 int dstBpp, MP_Params* params);

// The mix gain in 8-bit fixed point: G = trunc(256 (0.75 s + 1)), s limited to 0..1 (NaN as 0), so
// 256 .. 448 (313 at 0.3, 352 at 0.5).
int MP_maskedMixGain(float strength);

// The mix of both masked operators, on the band runners, per pixel and channel in 32-bit integers:
//   m = (G mask) >> 10                        (0 .. 28671; 20031 for G 313 and a full mask)
//   out = src + (((other - src) m) >> 14)     (>> an arithmetic shift: rounds towards minus
//                                              infinity), limited to 0..65535
// so a full mask moves the result G / 256 times the difference away from the source. src has
// srcStride values a pixel, other three, dst dstStride (its first three written); dst may be src.
// MP_SUCCESS or MP_CANCELLED (bands dropped: the destination is incomplete).
int MP_maskedMix(int width, int height, const unsigned short* src, int srcStride, const unsigned short* other,
                 const unsigned short* mask, int gain, unsigned short* dst, int dstStride);
