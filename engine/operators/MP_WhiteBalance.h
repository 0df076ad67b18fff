#pragma once
// "manueller Weißabgleich": each channel scaled by a factor derived from a colour picked as white,
// damping the channels stronger than the colour's mean and lifting the weaker ones.
#include "MP_Params.h"

// Controls: p[0][2..4] the picked colour (r, g, b, 0..1), row 1 layer blend (mode, opacity %),
// row 2 selective geometry. With m = (r + g + b) / 3 and f = m + 1 the channel factors are
// (f - r)^2, (f - g)^2, (f - b)^2: a grey colour gives 1 and changes nothing. Results are
// clamped to 0..1 when stored. Bytes per pixel 6 and 6; in place allowed. MP_SUCCESS, or the
// frame's argument statuses.
int MP_calcPixelWhitebalance(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                             MP_Params* params);
