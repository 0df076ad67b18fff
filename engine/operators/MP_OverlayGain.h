#pragma once
// The overlay-gain operators built on the gain of "Weicher Kontrast": each fills a 15-bit guide map,
// blurs it widely and brightens or darkens every pixel by the overlay of its luminance Y with the
// blurred guide value m (o = 2 Y m when Y < 0.5, else 1 - 2 (1 - Y)(1 - m); gain E = max(0, 1 - |s|
// + |s| o / (0.001 + Y))). They differ in what the guide holds: the inverted luminance ("Luminanz
// Kontrast"), the sign of each pixel's brightness difference to its 7 x 7 neighbourhood ("Weiche
// Kontur"), or four values on the picture's borders ("Randlicht-Verteilung").
//
// All three read their input from the destination and write the result back into it (in place is
// the rule; the source is only checked for null). k is the "Maskierung" curve at Y. Results:
// MP_SUCCESS; MP_ZEROPOINTER, MP_NORESOLUTION for bad arguments; MP_OUTOFMEMORY when the guide, a
// table, the colour map or the blur's work buffer cannot be had (nothing written); MP_CANCELLED
// after a cancel request. Bytes per pixel: any even number >= 6 (the destination's is used).
#include "MP_Params.h"

// Controls: p[0][0] "Stärke" S (s = -2 S; mix w = sqrt(S); 0 keeps the picture), p[1][0] "Details"
// D (K = 2 trunc(0.5 max(W, H) 0.25 (D + 0.001)), three passes), p[2][0] "Helligkeit" B (h = 2 (1 -
// B); gamma = 0.9 h + 0.1 when h <= 1, else h^3: 0.5 -> 1, 1 -> 0.1, 0 -> 8), p[3][0..11]
// "Maskierung", row 4 layer blend, row 5 selective geometry. Guide 32767 - L15 (s < 0) as soft
// contrast, the adaptive luminance mode included. Per channel: p = (E c limited to 0..1)^gamma,
// x = c (1 - k) + k p, y = 1 - (1 - c)(1 - x) (screen), effect c (1 - w) + y w.
int MP_calcPixelLuminanceContrast(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp,
                                  int dstBpp, MP_Params* params);

// Controls: p[0][0] "Glättung" G (K = 2 trunc(0.5 max(W, H) (0.05 + 0.05 G)), two passes),
// p[1][0] "Stärke" (s = 6 S - 3), p[2][0..11] "Maskierung", row 3 layer blend, row 4 geometry.
// Y = (r + 2 g + b) / 4. Guide: see MP_fillContourGuide. Effect c (1 - k) + min(1, E c) k.
int MP_calcPixelSoftContour(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                            MP_Params* params);

// Controls: p[0][0] "Glättung" G (K = 2 trunc(0.5 max(W, H) (0.25 G + 0.05)), two passes, never
// wrapping), p[1][0] "Stärke" (s = 8 S - 4), p[2..5][0] "Links", "Rechts", "Oben", "Unten" (border
// values 1 - slider), p[6][0..11] "Maskierung", row 7 layer blend, row 8 geometry.
// Y = (r + g + b) 0.33333. Guide: see MP_fillBorderGuide. Full task c (1 - k) + min(1, E c) k;
// reduced task c ((1 - k) + k E), limited to 1 after mixing.
int MP_calcPixelSoftBorderlight(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                                MP_Params* params);

// The contour guide of a picture (stride 16-bit values per pixel): d = (R + 2 G + B) >> 2 per pixel;
// over the 7 x 7 window cut at the picture's edges, without the centre, the average of d - d_n
// (integer division toward zero) gives f = -16383, 0 or 16383 by its sign; stored as 16383 - f when
// invert (s < 0), else f + 16384. Band runners: MP_SUCCESS, MP_OUTOFMEMORY, MP_CANCELLED.
int MP_fillContourGuide(const unsigned short* img, int stride, int width, int height, bool invert, short* guide);

// The border guide: v = trunc(b 32767) of each border value b (32767 - v when invert); row 0 holds
// the top value, row height - 1 the bottom value, every other row the left value in column 0, the
// right value in column width - 1 (it wins in a one-column picture) and 16384 in between.
void MP_fillBorderGuide(int width, int height, float left, float right, float top, float bottom, bool invert,
                        short* guide);
