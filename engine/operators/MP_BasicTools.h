#pragma once
// "Helligkeit Kontrast Gamma": brightness, contrast and gamma, applied as strongly as a mask curve
// over luminance says.
#include "MP_Params.h"

// Controls: p[0][0] brightness (b = (v - 0.5) * 2), p[1][0] contrast (c = v * 2), p[2][0] gamma
// (e = (1 - v) * 1.99 + 0.005, gamma = e^2 when e >= 1, else e), p[3][0..11] mask curve over
// luminance, row 4 layer blend (mode, opacity %), row 5 selective geometry. With w the mask at the
// pixel's luminance (the record's weights), each channel v: t = ((v + b w - 0.5) c + 0.5) w
// + v (1 - w), clamped to 0..1 and quantised to 16 bits, and the effect v (1 - w) + w t^gamma.
// The defaults (0.5 each) keep the picture. Bytes per pixel 6 and 6; in place allowed.
// MP_SUCCESS, or the frame's argument statuses.
int MP_calcPixelBasicTools(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                           MP_Params* params);
