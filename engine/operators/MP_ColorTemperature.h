#pragma once
// "Farbtemperatur": warms or cools the picture by coupled per-channel power curves, weighted by a
// mask curve over luminance.
#include "MP_Params.h"

// Controls: p[0][0] temperature t (0.353851852 neutral; below cools, above warms), p[1][0..11]
// mask curve over luminance, row 2 layer blend (mode, opacity %), row 3 selective geometry.
// Cold side, u = t0 - t: factors k = (1 + 0.4 u / t0, 1 + 0.05 u / t0, 1 - 0.3 u / t0); warm side,
// u = t - t0: k = (1 - 0.7 u / (1 - t0), 1 - 0.12 u / (1 - t0), 1 + 0.6 u / (1 - t0)); the
// channel exponents are coupled from k as for colour balance (MP_coupledExponents). With M the
// mask at the pixel's luminance (the record's weights) each channel becomes c (1 - M) + M c^p_c.
// Bytes per pixel 6 and 6; in place allowed. MP_SUCCESS, or the frame's argument statuses.
int MP_calcPixelColorTemperature(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp,
                                 int dstBpp, MP_Params* params);
