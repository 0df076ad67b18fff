#pragma once
// Tones adjusted as strongly as a mask curve over luminance says: "Helligkeit Kontrast Gamma"
// (brightness, contrast and gamma) and "Bleach Bypass" (an S-curve contrast boost mixed with a
// partly desaturated copy).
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

// Controls: p[0][0] "Stärke" a, p[1][0] "Entfärbung" (colour keep k = 1 - value), p[2][0..11] mask
// curve over luminance, row 3 layer blend (mode, opacity %), row 4 selective geometry. The S-curve
// c is the spline through (0, 0), (0.2, P2), (0.4, P4), (0.6, 1 - P4), (0.8, 1 - P2), (1, 1) with
// P2 = 0.2^(1 + a), P4 = 0.4^(1 + a); its gain table holds c(i / 65535) / (i / 65535), entry 0
// c(0) * 65535 (a finite gain). With Y the pixel's luminance (the record's weights), f the gain and
// m the mask at trunc(Y * 65535): boosted v' = min(1, v f), grey q = (lumr R' + lumg G' + lumb B')
// (1 - k), effect v (1 - m) + (v' k + q) m. "Entfärbung" 0 keeps the boosted colours, 1 gives
// their grey; a mask of 0 keeps the picture. Bytes per pixel 6 and 6; in place allowed.
// MP_SUCCESS, MP_OUTOFMEMORY (tables), MP_CANCELLED, or the argument statuses.
int MP_calcPixelBleachBypass(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                             MP_Params* params);
