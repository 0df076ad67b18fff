#pragma once
// Edge-preserving and focus blurs: image, channel and hue smoothing, focus, tilt-shift and image bloom,
// six window operators on one windowed pass (the radius window of MP_RadiusWindow.h summed by
// MP_windowLaneSums, MP_WindowLanes.h).
//
// Common to all six:
//   raw radius r0 = trunc(500 p[0][0] previewscalingfactor unit_kernel_multiplier), limited to 0..500
//   before any table is indexed (NaN 0); step s = MP_calcLoopstep(loopstep, r0); radius
//   R = r0 - r0 mod s, 1 when that is 0 (so a radius below one step works with R = 1).
//   Window rows dy from the first of -R, -R + s, ... with y + dy >= 0 (panorama mode: from
//   max(-R, -y) exactly) to min(R, height - 1 - y); in row dy the columns dx of -h, -h + s, ... with
//   h = lx[500 + dy] of the caller's outline, cut at the picture (panorama mode: every dx, wrapped
//   modulo the width). The drivers read lx and lx_max and never write them, so a caller that runs a
//   driver directly fills them first (MP_setKernelSuperquadricTable). The spatial table covers every
//   offset the outline reaches (max(R, largest half-width)).
//   Luminance plane Y = (R wr + G wg + B wb) >> 14, w = trunc(16384 lumr / lumg / lumb).
//   A pixel whose window holds no sample (R = 1 at a step of 3 or more: the first row and column)
//   keeps its source value.
//   Source and destination may be the same buffer. Memory: the 16-bit plane and, in place, one copy
//   of the picture. Results: MP_SUCCESS; MP_ZEROPOINTER (null buffer or record); MP_NORESOLUTION
//   (empty or oversized picture, bytes per pixel that are not 16-bit RGB); MP_OUTOFMEMORY (plane,
//   tables, colour map, copy or geometry tables; the destination untouched); MP_CANCELLED when a
//   cancel request dropped bands (the caller discards the result).
#include "MP_Params.h"

// "kantenerhaltende Weichzeichnung". Controls: p[0][0] "Radius", p[1][0] "Schärfe", row 2 spline
// "Maskierung", row 3 layer, row 4 geometry.
//   Sample weight w = exp(-(dx^2 + dy^2) / (2 R^2)) / (|Yn - Yc| / 65535 + 0.05); sums S = sum(w),
//   SC = sum(w Cn) (16-bit channels), P = sum(w (|Yn - Yc| / 65535)^q), q = (p[1][0] 0.999 + 0.001) 2.
//   t = P / S (0 in a flat window, near 1 across an edge); a = SC / S / 65535; e = a (1 - t) + c t;
//   m = "Maskierung" at Yc / 65535 (0..1); effect = c (1 - m) + e m.
// Idle (the picture copied exactly) when "Schärfe" and the layer mode are at most 0.001.
int MP_calcPixelImageSmooth(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                            MP_Params* params);

// "Farbkanal Weichzeichnung". Controls: p[0][0] "Radius", p[1][0] "Rotanteil", p[2][0] "Grünanteil",
// p[3][0] "Blauanteil" (shares k), row 4 layer, row 5 geometry.
//   The bilateral average a of the image smoothing; each channel becomes c (1 - k) + a k.
int MP_calcPixelChannelSmooth(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                              MP_Params* params);

// "Farbton Weichzeichnung". Controls: p[0][0] "Radius", p[1][0] "Schärfe", row 2 colour "Farbton"
// (p[2][2..4]), row 3 layer, row 4 geometry.
//   The image smoothing's e (no mask); the window's colour direction n = unit(SR + 0.001, SG + 0.001,
//   SB + 0.001) against the chosen hue h = unit(r + 0.001, g + 0.001, b + 0.001):
//   dmean = (|hr - nr| + |hg - ng| + |hb - nb|) 0.33333, v = (1 - dmean)^24, effect = c (1 - v) + e v.
//   White (and black, the same direction) smooths grey windows; dmean 0.1 gives v = 0.08.
int MP_calcPixelColorSmooth(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                            MP_Params* params);

// "Fokus". Controls: p[0][0] "Weichzeichnung" (the radius), p[1][0] "Radius" (the sharp area),
// p[2][0..1] "Zentrum" (fractions of width and height), row 3 layer, row 4 geometry.
//   Blur b = sum(w C) / sum(w), w = exp(-(dx^2 + dy^2) / (2 R^2)) / (|Yn - Yc| / 65535 + 0.25).
//   With m = min(width, height), u = (x / width - cx) width / m, v = (y / height - cy) height / m,
//   s = 2 - 1.99 (1 - p[1][0])^0.33 (0.01 at "Radius" 0, 2 at 100 %): k = s^4 / (u^2 + v^2 + s^2)^2,
//   effect = k c + (1 - k) b (the centre pixel keeps its source).
int MP_calcPixelFocus(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                      MP_Params* params);

// "Tilt Shift". Controls: p[0][0] "Radius", p[1][0] "Breite", p[2][0] "Farbe", row 3 line
// "Schärfegrenze" P1 = (p[3][0], p[3][1]), P2 = (p[3][2], p[3][3]) (fractions), row 4 layer,
// row 5 geometry.
//   dist = distance of (x / width, y / height) from the line through P1 and P2 (|P2 - P1|^2 taken as
//   0.001 when it is 0, so equal points measure from P1); H = (min(1, 2 dist))^w, w = 3.99 p[1][0] +
//   0.001 (0 on the line, 1 from a distance of 0.5). Where H > 0.025 the box mean M of the window
//   (every sample counts once, trunc(channel sum / count)) blends in three times: v = c (1 - H)^3 +
//   M / 65535 (1 - (1 - H)^3). Colour step on every pixel: v' = (log2(1 + v))^g with g = 2.5 p[2][0]
//   below 0.5, else 10 (p[2][0] - 0.375); effect = min(1, v' (vR + vG + vB) / (vR' + vG' + vB'))
//   (factor 1 when the primed sum is 0), so g = 0 turns every pixel grey with its channel sum kept.
int MP_calcPixelTiltShift(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                          MP_Params* params);

// "Bildleuchten". Controls: p[0][0] "Radius", p[1][0] "Stärke", p[2][0] "Temperatur", row 3 spline
// "Maskierung", row 4 layer, row 5 geometry.
//   Plane Y as above, or in the adaptive-luminance mode (MP_UI_GetAdaptiveLumPerPixelMode() > 0)
//   (Mr R + Mg G + Mb B) >> 15 with the colour map's weights of the pixel (MP_calcTMcalcColmap with
//   the radius slider; the map exists only in that mode).
//   A = sum(w Yn) / sum(w) / 65535 with w = exp(-(dx^2 + dy^2) / R^2); T = 1000 + 15500 p[2][0] K
//   (0.387097 is 7000 K, the slider's end 16500 K), (tr, tg, tb) = MP_UI_GetRGBFromTemperatur(T),
//   V = 1 + (tr + tg + tb) 0.33333; per channel with the pixel's Y0: s = sqrt(Y0 / 65535),
//   n = 1 / (Y0 / 65535 + 0.001), a = A (c s n + 1 - s) (V - t) (a black pixel: A (V - t)),
//   k = 0.5 p[1][0], e = c (1 - k) + 1.7 a^2 k, m = "Maskierung" at Y0, effect = c (1 - m) + e m.
// Idle (the picture copied exactly) when "Stärke" and the layer mode are at most 0.001.
int MP_calcPixelImageBloom(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                           MP_Params* params);
