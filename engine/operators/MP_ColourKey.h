#pragma once
// The colour-key looks "Sin City" and "Sin City Invers": colours close in hue to a key colour keep
// their colour and everything else becomes a graded black-and-white picture, or the other way
// round.
//
// Controls (both): row 0 hidden spline "Gradationskurve" (x, y pairs): the grey curve Tg; row 1
// "Farbton": the key colour p[1][2..4]; row 2 layer (mode, opacity %); row 3 selective areas (the
// operator frame's).
// Per pixel, r, g, b in the unit range:
//   grey G = Tg(trunc((lumr r + lumg g + lumb b) 65535) mod 65536);
//   channel curve h = Tc(trunc(65535 ch) mod 65536), Tc(v) = log2(1 + v)^3 (in double, stored as float);
//   o = (r + g + b) / (hr + hg + hb), 1 when that sum is 0 (keeps the sum of the channels);
//   hue distance d = (|k - u|_1) 0.333333 between the unit directions k of the key colour + 0.001
//   and u of (r, g, b) + 0.001 (d 0: the key hue; pure green against the default key: 0.61);
//   "Sin City":        colour weight K = (1 - d)^8, grey weight 1 - K;
//   "Sin City Invers": d' = 1.2 d - 0.2; d' < 0: grey weight 1, colour weight 0; else grey weight
//                      P = (1 - d')^4, colour weight 1 - P (every pixel with d <= 1/6 turns grey);
//   effect channel = min(1, h o) colour weight + G grey weight.
// Results: MP_SUCCESS; MP_ZEROPOINTER (null buffer or record), MP_NORESOLUTION (empty picture, odd
// bytes per pixel), MP_OUTOFMEMORY (tables; destination untouched), MP_CANCELLED. Each pixel reads
// only itself: in-place runs need no copy.
#include "MP_Params.h"

int MP_calcPixelSinCity(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                        MP_Params* params);
int MP_calcPixelInvSinCity(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                           MP_Params* params);
