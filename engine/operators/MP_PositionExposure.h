#pragma once
// Exposure operators whose effect depends on where a pixel lies: "Vignettierung", darkening or
// brightening towards the edges, "Zentrum belichten", one gamma around a centre and another at the
// edges, and "Helligkeitsverlauf", a graduated brightness filter whose gamma grows with the distance
// from a line.
#include "MP_Params.h"

// Controls: p[0][0] brightness (g = (1 - v) * 1.8 + 0.1, gamma = g^3 when g > 1, else g; 0.5
// keeps the picture), p[1][0] softness (distance exponent e = v + 0.5), p[2][0..3] the line
// (x1, y1, x2, y2 in fractions of width and height), row 3 layer blend (mode, opacity %), row 4
// selective geometry. With d^2 the squared distance of (x / width, y / height) from the infinite
// line through both points (from the point when they coincide), F = min(1, (d^2)^e) and each
// channel c becomes F c^gamma + (1 - F) c: pixels on the line keep their value, pixels 1 or more
// away get the full gamma. Without layer, opacity or geometry the mix is made in 14-bit fixed point on
// the 16-bit levels: w = trunc(16384 F) (16384 when F was limited) and each level c becomes
// ((16384 - w) c + w T[c]) >> 14 with T[c] = trunc(65535 (max(c, 1) / 65535)^gamma). Bytes per pixel
// 6 and 6; in place allowed. MP_SUCCESS, MP_OUTOFMEMORY (table, geometry), or the frame's argument
// statuses.
int MP_calcPixelTiltGamma(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                          MP_Params* params);

// Controls: p[0][0] intensity (c = 3.9 (v - 0.5); 0.5 keeps the picture, below darkens, above
// brightens the edges), p[1][0] sharpness (falloff exponent k = 3 (1 + 5 v)^2), p[2][0] aspect a
// (0 a circle in units of the shorter side, 1 following the picture's sides), p[3][0..1] centre,
// p[4][2..4] tint, row 5 layer blend (mode, opacity %), row 6 selective geometry. With (X, Y) the
// aspect-corrected offset from the centre, J = 2 - |c| and Q = (J / sqrt(X^2 + Y^2 + J^2))^k, the
// effect per channel is ch (1 - W) + S W f with W = sqrt(|2c|), f = 1 / Q when c > 0 else Q, and S
// the colour, or towards the edges the tint times the luminance when the tint is not grey
// (S = R ch + (1 - R) tint l, R = clamp(2 (Q - 0.25), 0, 1)). Bytes per pixel 6 and 6; in place
// allowed. Brightening (c > 0) raises every channel to at least one 16-bit unit first, so a zero
// channel grows like its neighbours. MP_SUCCESS, or the frame's argument statuses.
int MP_calcPixelVignette(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                         MP_Params* params);

// Controls: p[0][0] "Mitte" (cm = 2 v - 1), p[1][0] "Ränder" (cb = 1 - 2 v), p[2][0] aspect a as
// "Vignettierung", p[3][0..1] centre, row 4 layer blend (mode, opacity %), row 5 selective geometry.
// With r the aspect-corrected distance from the centre and F = 1 - (2 r - 0.5): within 0.5 of the
// centre (F > 0.5) gamma = 1 - clamp(F - 0.5, 0, 1) cm, else gamma = (1 + clamp(1 - (F + 0.5), 0, 1)
// cb)^3, full from r >= 1; each channel becomes c^gamma. Both sliders at 0.5 keep the picture. Bytes
// per pixel 6 and 6; in place allowed. MP_SUCCESS, or the frame's argument statuses.
int MP_calcPixelCenterLight(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                            MP_Params* params);
