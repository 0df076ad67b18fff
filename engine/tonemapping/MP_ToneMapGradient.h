#pragma once
// The gradient and intensity tone-mapping operators, members of the local tone-mapping framework
// (MP_ToneMapFramework.h): each differs only in the step that turns the statistics into the new
// colour n. e = p[1][0] + 0.001, l the pixel's luminance, t the tone-compressed colour, M, G, A
// the local mean, gradient and contrast; flat spatial weights. Controls, statuses and in-place
// runs: those of the framework.
#include "MP_Params.h"

// "Tonemapping Mittelwert-Gradient": D = 1 / (M + 0.01) + sign(G) T[|G|] with the table
// T[i] = (i / 65535)^(1 - 0.5 e); n = ((1 - e) + e D) t.
int MP_calcPixelTMlummeangrad(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                              MP_Params* params);
// "Tonemapping Sigmoid": lambda = log2(1 + l) (0.001 at l = 0);
// g = (1 - e) + e 0.5 (1 + 1 / sqrt(|t|^2 + 0.001)) l (1 + exp(16 G - (8 lambda - 4))); n = g t.
int MP_calcPixelTMsigmoid(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                          MP_Params* params);
// "Tonemapping Konstanter Gradient": s = A^(1/4); g = (1 - e) + e (s + 0.75 (1 - s) / (M + 0.01)).
int MP_calcPixelTMconstgradlum(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                               MP_Params* params);
// "Tonemapping Gradient-Luminanz": e2 = 0.99 e, u = 1 / (l + 0.01), z = u M A;
// g = (1 - e2 + 0.75 e2 u)(1 - z) + z / sqrt(|t|^2 + 0.001). The general windows index the mask
// by trunc(l * 65535).
int MP_calcPixelTMgradlum(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                          MP_Params* params);
// "Tonemapping Intensiv": k = 1.5 (0.4 e + 0.1) / l (0 for l = 0), p = 1.5 - l; n = (k t)^p per
// channel, so black stays black. Also a device kernel of the same name.
int MP_calcPixelTMintense(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                          MP_Params* params);
