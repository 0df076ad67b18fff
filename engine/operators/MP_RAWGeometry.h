#pragma once
// The geometry step of the RAW adjustment: lens distortion, perspective, rotation, zoom with an
// optional automatic fit, keystone, stretch, aspect and shift in one inverse mapping.
#include "MP_Params.h"

// Controls (no operator definition; the RAW adjustment fills them, 0.5 is neutral throughout):
// p[0][0] lens value s (0.5 none, above "Kissen", below "Tonne"), p[1][0] vertical and p[2][0]
// horizontal perspective (Dv = p - 0.5, Dh = p - 0.5), p[3][0] rotation (A = ((p - 0.5) / -18
// + 0.75) * 2 pi, +-10 degrees about the upright 0.75 turn), p[4][0] zoom offset (Z = p + b),
// p[5][0] aspect (a = (p - 0.5) * 0.4), p[6][0..1] shift (gx, gy = (p - 0.5) * 0.4 of width and
// height), p[7][0..1] centre (S = W * p, O = H * p, p limited to 0..1), p[8][0] automatic fit when trunc(p) != 0,
// p[9][0..3] keystone h, v and stretches sy, sx = ((1 - p) - 0.5) * 2.
// Without automatic fit b = 1; with it b is the smallest zoom of a 20-step halving search
// (start 5.01, step 5) that maps every border pixel inside the picture (5.01 when none does).
// A destination pixel takes the bilinear source colour at its mapped position when that lies in
// 0 <= X < W - 1, 0 <= Y < H - 1, else black. No layer or geometry row. The byte counts are 6
// and 6; the source may be the destination (the result is built in the engine's scratch buffer
// and copied). Returns MP_SUCCESS, MP_ZEROPOINTER / MP_NORESOLUTION for bad arguments,
// MP_OUTOFMEMORY when the scratch buffer cannot be had (destination untouched), MP_CANCELLED
// when a cancel request dropped bands (destination untouched).
int MP_calcPixelRAWGeometry(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                            MP_Params* params);
