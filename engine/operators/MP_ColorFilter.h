#pragma once
// Colour filters and tints: "Licht/Schatten färben", which strengthens or weakens the colour of
// highlights and shadows through log-power curves, weighted by the distance from middle grey.
#include "MP_Params.h"

// Controls: p[0][0] highlight colour, p[1][0] shadow colour (e = 0.99 v + 0.01; exponent
// p = 10 (e - 0.375) when e >= 0.5, else 2.5 e), row 2 layer blend (mode, opacity %), row 3
// selective geometry. Curves P(x) = (ln(1 + x) / ln 2)^p over 16-bit samples. With L the pixel's
// 16-bit luminance (14-bit weights of the record), a highlight (L >= 32767) takes the highlight
// curve and weight a = (L / 65535 - 0.5) 2, a shadow the shadow curve and a = (0.5 - L / 65535) 2;
// each channel becomes c (1 - a) + P_c n a with n = (r + g + b) / (P_r + P_g + P_b) (1 when that
// sum is 0), so the channel sum stays. Bytes per pixel 6 and 6; in place allowed. MP_SUCCESS, or
// the frame's argument statuses.
int MP_calcPixelColorLightShadow(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp,
                                 int dstBpp, MP_Params* params);
