#pragma once
// "Tonemapping Fattal": a member of the local tone-mapping framework (MP_ToneMapFramework.h) whose
// gain has the shape of a gradient-domain attenuation, applied to the local mean M: regions whose
// mean lies below the intensity e are lifted, brighter ones compressed, and a high local contrast
// A flattens the curve. Flat spatial weights.
#include "MP_Params.h"

// Plain pass: e = p[1][0] + 0.001; g = (1 - e) + e (e / M) (M / e)^(0.05 + A) for M > 0, else
// 1 - e; n = g t, channel by channel. The general windows take the centre luminance from the pixel's own colour
// (lum . c, or the colour map's weights) instead of the 16-bit plane. Controls, statuses and
// in-place runs: those of the framework.
int MP_calcPixelTMfattal(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                         MP_Params* params);

// Iterative pass, run by the iterative tone-mapping operators on work buffers they own: e =
// 0.999 p[1][0] + 0.001; gain from the attenuation table T[i] = e (e / x)^(15/16) + 1 - e
// (x = i / 65535, T[0] = 1 - e) at the mean index trunc(S1 / S0); n = g t. plane (width x height) and
// colmap (width x height x 3) are filled by the pass. No progress. Returns MP_SUCCESS, -1
// (MP_OUTOFMEMORY) when a work buffer is missing, or the framework's other statuses. In place allowed.
int MP_ITER_calcPixelTMfattal(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                              MP_Params* params, unsigned short* plane, unsigned short* colmap);
