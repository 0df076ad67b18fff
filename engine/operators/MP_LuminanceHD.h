#pragma once
// The luminance-guided non-local-means operators: "Entrauschen Luminance (HD)", "(HD iter)" and
// "(UHD)" replace each pixel by a mean of its search window weighted by luminance-patch similarity;
// "Schärfen Luminance (HD)" and "(UHD)" push the pixel away from that mean. All five run the search
// of MP_NonLocalMeans.h over a float copy (R, G, B, luminance) with one weight for all channels.
//
// Controls (s = p[0][0] "Schärfe" / "Stärke", q = p[1][0] "Qualität", f = previewscalingfactor):
//   noise width h = (1 - (1 - f)^0.5) (s s f 0.09) + 0.000001; similarity table
//   exp(-(D / 65535)^2 / h^2) over the quantised patch distance D;
//   quality level Q = trunc(9 q + 0.1) limited to 0..9;
//   patch radius K and search radius L by Q:
//     DeNoiseLumHD, HDLumSharpen:   K 1 for Q 0 and 1, else 2;  L = Q + 1  (5 .. 221 candidates)
//     DeNoiseLumIterHD:             K 1;                        L = Q + 1
//     DeNoiseLumUHD, UHDLumSharpen: K 2;                        L = Q + 11 (265 .. 841 candidates)
//   p[2] (DeNoiseLumIterHD: p[3]) "Maskierung" six-point spline over the pixel's luminance
//   m = table[trunc((lumr R + lumg G + lumb B) 65535)], index limited to 0..65535;
//   p[3] (p[4]) layer blend (mode, opacity %), p[4] (p[5]) selective geometry;
//   DeNoiseLumIterHD's p[2] "Iterationen" is read by its recipe (MP_Recipes.h), not here.
// Effect, per channel, with c the pixel, n = Sum W F(Q) / Sum W the weighted mean:
//   denoise: c (1 - m) + N (m / Z)  (N, Z the weighted sums)
//   sharpen: e = (2c - n) + 0.2 ((2c - n) - c) = c + 1.2 (c - n); c (1 - m) + e m, written as 0 or
//            65535 where it overshoots.
// "Schärfe" / "Stärke" 0 keeps only candidates whose distance truncates to 0, each with weight 1: the
// filter stays on (a colour edge under an equal luminance patch is still smoothed or sharpened).
//
// Bytes per pixel 6 and 6 (or any even count >= 6; the first three values are filtered); in place
// allowed (the bands read the float copy, never the source's neighbours). The float copy is the
// engine's scratch buffer (16 bytes a pixel); the tables are the call's own.
// MP_SUCCESS; MP_ZEROPOINTER, MP_NORESOLUTION, MP_OUTOFMEMORY (float copy or tables, before any
// pass, nothing written), MP_CANCELLED.
#include "MP_Params.h"

struct MP_KernelEntry;

int MP_calcPixelDeNoiseLumHD(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                             MP_Params* params);
int MP_calcPixelDeNoiseLumIterHD(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp,
                                 int dstBpp, MP_Params* params);
int MP_calcPixelDeNoiseLumUHD(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                              MP_Params* params);
int MP_calcPixelHDLumSharpen(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                             MP_Params* params);
int MP_calcPixelUHDLumSharpen(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                              MP_Params* params);

// Patch and search radius of a family at the record's quality (the drivers' tables above), for the
// recipes, the masked variants and the tests.
struct MP_LumHDShape {
    int level = 0;
    int patch = 1;
    int search = 1;
};
enum MP_LumHDFamily { MP_LUMHD_HD, MP_LUMHD_ITER, MP_LUMHD_UHD };
MP_LumHDShape MP_lumHDShape(MP_LumHDFamily family, float quality);

// The buffers of one pass, owned by the caller: the float copy (width * height * 4 floats), the
// similarity table and the "Maskierung" table (MP_NLM_TABLE_SIZE floats each).
struct MP_LumHDBuffers {
    float* copy;
    float* similarity;
    float* mask;
};
// One pass of a luminance HD operator from src into dst on the caller's buffers: fills the tables
// (the mask table from row.splineRow) and the float copy, then runs the frame with the row's layer
// and geometry rows. The drivers above run it on the scratch buffer; the masked variants on copies
// of their own, into a private result. Results as the drivers' (no argument check here).
int MP_runLuminanceHDPass(const MP_KernelEntry& row, MP_LumHDFamily family, bool sharpen, int width, int height,
                          const unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp, MP_Params* params,
                          const MP_LumHDBuffers& buffers);
