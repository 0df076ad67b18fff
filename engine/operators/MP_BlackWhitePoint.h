#pragma once
// "manueller Schwarz/Weißpunkt": every channel stretched linearly so that the chosen black point
// becomes 0 and the chosen white point 1, through one 65,536-entry table.
#include "MP_Params.h"

// Controls: p[0][0] black point slider (B = 0.499 * value), p[1][0] white point slider
// (W = 0.499 * value + 0.501), row 2 layer blend (mode, opacity %), row 3 selective geometry.
// B and W are stored in the record's lummin and lummax. Entry i of the table: t = (i / 65535 - B)
// * k with k = 1 / (W - B) (1 when W <= B), 0 below 0, 65535 above 1, else trunc(65535 t); each
// channel's sample is replaced by its entry. Bytes per pixel 6 and 6; in place allowed.
// MP_SUCCESS, or the frame's argument statuses.
int MP_calcPixelmanualbwpoint(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                              MP_Params* params);
