#pragma once
// The mean-curve tone-mapping operators, members of the local tone-mapping framework
// (MP_ToneMapFramework.h): they compare a pixel with the range-weighted mean luminance M of its
// neighbourhood. Controls, statuses and in-place runs: those of the framework.
#include "MP_Params.h"

// "Tonemapping Mittelwert": Gaussian weights; gain table T[i] = (log2(1 + q) / log2(1 + i / 65535))^q
// with q = 0.999 e, e = p[1][0] + 0.001 (log2 floored at 0.001, so T[0] is finite); n = T[M] t:
// 1 where M = q, brighter for darker surroundings. Also a device kernel of the same name.
int MP_calcPixelTMmeanlog(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                          MP_Params* params);
// "Tonemapping Mittelwert-Exponent": Gaussian weights; e' = 0.999 e;
// g = ((l + e') 0.75 / M)^(1.5 e') for M > 0, else 1.
int MP_calcPixelTMmeanexp(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                          MP_Params* params);
// "Tonemapping Quotient": Gaussian weights; R = signed root difference (sum of w sqrt|Lc - Lk|,
// negative where Lc < Lk, over the total weight); m = M - R, D = 1 (m < 0), 2 (m > 1), else 1 + m;
// g = e (l + 1) / (D sqrt(|t|^2 + 0.001)) + (1 - e).
int MP_calcPixelTMmeanlin(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                          MP_Params* params);
// "Tonemapping Surreal": flat weights; e = 0.01 + 0.99 p[1][0]; mean colour m of the window;
// k = 1 / (mR mG mB + 0.001)^(1/4), u = e (l + 0.001) / (M + 0.001); n = (1 - e) t + u k m.
int MP_calcPixelTMmeandiff(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                           MP_Params* params);
