#pragma once
// Black-and-white conversion: "Schwarz-Weiß" (two tones through a local quantile threshold),
// "Graustufenumwandlung" (grey weighted by hue) and "gewogener Schwarz/Weißpunkt" (a levels
// stretch between points found in the histogram of all samples).
#include "MP_Params.h"

// Controls: p[0][0] "Radius" (raw radius trunc(500 * value * previewscalingfactor *
// unit_kernel_multiplier), step and lattice radius as MP_calcRadiusStep), p[1][0] "Weißpunkt" q,
// p[2][0..11] mask curve over luminance, row 3 layer blend, row 4 selective geometry. Map: the 8-bit
// luminance ((trunc(16384 lumr) R + trunc(16384 lumg) G + trunc(16384 lumb) B) >> 14) & 65535) >> 8
// of every pixel. Window: the round window of MP_RadiusWindow (row half-widths from the record's
// outline lx, clipped at the picture's edges, columns wrapping in panorama mode, also when wider
// than the picture), n samples. With k0 = trunc(n q), the threshold A is (the k0-th smallest
// sample + 1) / 256, or 1 when k0 >= n (only L >= 1 is white), 0 when k0 < 0; q = 0 makes A the
// upper edge of the darkest occupied bin. Per pixel with L = lumr r + lumg g + lumb b and k the
// mask at trunc(L * 65535): effect c (1 - k) + (k when L >= A, else 0). A mask of 0 keeps the
// picture. Bytes per pixel 6 and 6; in place allowed. MP_SUCCESS, MP_OUTOFMEMORY (map, tables;
// destination untouched), MP_CANCELLED, or the argument statuses.
int MP_calcPixelBlackWhite(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                           MP_Params* params);

// Controls: p[0..5][0] weights of red, yellow, green, cyan, blue and violet (w = 2 * value, 1 at
// the default 0.5), row 6 layer blend, row 7 selective geometry. With the 16-bit samples, mx the
// largest and C = mx - min (0.001 when not above 0): S = C / mx (0 for black), hue H in degrees
// from the hexcone sector, the weight linear between the neighbouring hue weights (60 degrees
// apart); grey = (S w + (1 - S)) (R + G + B) 0.3333, written to all three channels, clamped to
// 0..65535. A grey pixel keeps its channel mean * 0.9999; black stays black. Bytes per pixel 6 and
// 6; in place allowed. MP_SUCCESS, MP_CANCELLED, or the argument statuses.
int MP_calcPixelGreyscale(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                          MP_Params* params);

// Controls: p[0][0] "Spreizung" (e = clamp(0.25 value^2 + 0.00005, 0, 1)), row 1 layer blend, row 2
// selective geometry. Eight row bands count the three samples of every pixel in histograms of
// their own (65,536 bins each), summed afterwards. With f the share of samples at or below a level
// v = j / 65535: the black point is the last v with f <= e (0 when none), the white point the
// first v with f > 1 - 0.25 e (1 when none). They are stored in lummin and lummax of the record
// (kept after the call, callers read them), and MP_calcPixelbwpoint stretches the source into the
// destination between them; with a layer, opacity or geometry the stretch goes into an effect
// layer: a layer mode other than 0 or an active geometry set go through the layer compositing pass,
// an opacity alone through the fixed-point mix out = (s (16384 - d) + d e) >> 14, d = trunc(16384
// opacity). A flat picture gives equal
// points, which bwpoint handles with the factor 1. Source and destination may be the same buffer;
// when they differ the source is left unchanged. MP_SUCCESS, MP_OUTOFMEMORY (histograms before
// anything is written or stored, effect layer with the points stored; destination untouched),
// MP_CANCELLED, or the argument statuses.
int MP_calcPixelWeighedBW(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                          MP_Params* params);
