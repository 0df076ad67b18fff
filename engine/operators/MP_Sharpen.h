#pragma once
// The 3 x 3 sharpeners: "Schärfen", which stretches each pixel's luminance within the range of its
// neighbourhood, and the internal sharpen of the tone-mapping rounds, which pushes the luminance
// away from a mix of the neighbourhood's extremes. Both scale the pixel's colour by one factor and
// read the neighbours from the luminance plane (MP_RadiusWindow.h), so source and destination may
// be the same buffer. Neighbourhood: rows y - 1..y + 1 and columns x - 1..x + 1; in panorama mode
// (MP_UI_GetPanoramaMode) columns wrap around, rows never do.
// Results: MP_SUCCESS; MP_ZEROPOINTER (null buffer or record), MP_NORESOLUTION (empty picture, odd
// bytes per pixel), MP_OUTOFMEMORY (plane, mask table or geometry tables; destination untouched),
// MP_CANCELLED (no row is computed from an incomplete plane or table).
#include "MP_Params.h"

// "Schärfen". Controls: p[0][0] strength s, row 1 "Maskierung" spline over the centre luminance I,
// row 2 layer (mode, opacity %), row 3 selective areas. Rows and columns outside the picture repeat
// the edge. With K and J the smallest and largest of the nine plane values:
//   J = K: factor 1. Otherwise R = (J - K) * 20 / 65535, limited to 1 (then S = 0, else S = 1 - R),
//   K2 = K >> 1, J2 = J >> 1, U = (1 - s) + s (R (I - K2) / ((I / 65535) (J2 + 32768 - K2)) + S):
//   a range of 3277 or more stretches fully (R = 1), 1638 about halfway.
//   I = 0 with J > K (a black pixel beside brighter ones, where the quotient is 0 / 0): factor 1.
// Effect O U mixed with O through the mask at I. Idle (the picture copied exactly) when p[0][0] and
// the layer mode are at most 0.001.
int MP_calcPixelSharpen(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                        MP_Params* params);

// The internal sharpen (no definition entry: its caller fills the rows). Controls: p[0][0] strength
// c, p[1][0] weight w of the extremes, row 2 selective areas. Rows outside the picture are left
// out of the neighbourhood (columns wrap in panorama mode, else are left out too). With v the
// centre's luminance, mn / mx the neighbourhood's smallest / largest, f = trunc(16384 w),
// g = 16384 - f: lo = (f mn + g v) / (32768 * 65535), hi = (f mx + g v) / (32768 * 65535) + 0.5,
// vn = v / 65535, D = (1 - c) + c (vn - lo) / ((hi - lo) (vn + 0.001)); each channel becomes
// min(trunc(channel D), 65535) on the 16-bit scale: c = 0 leaves the picture exactly, and no value
// exceeds 65535. A pixel whose selective opacity a is 0 keeps its exact value; below 1 the result
// is mixed as result a + source (1 - a).
int MP_calcPixelSubSharpen(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                           MP_Params* params);
