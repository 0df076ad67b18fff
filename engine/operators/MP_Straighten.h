#pragma once
// Straightening operators: rotation "Drehung", horizon "Horizont ausrichten", frame "Motiv
// verkleinern", perspective "Perspektive korrigieren" and keystone "Trapez entzerren". Each maps
// every destination pixel back to a source position and shows the source there (MP_MappingFrame.h):
// bilinear inside 0 <= X < width, 0 <= Y < height, black outside.
//
// Common to all five: positions are fractions of width and height, limited to 0..1 before use
// (cx = width * x, cy = height * y); the byte counts are 6 and 6; the source may be the destination
// (a private copy of the source is then mapped from). Returns MP_SUCCESS, MP_ZEROPOINTER for a
// missing buffer or record, MP_NORESOLUTION for an empty picture or pixels other than 16-bit RGB,
// MP_OUTOFMEMORY when the private copy or the geometry tables cannot be had (nothing written),
// MP_CANCELLED when a cancel request dropped bands (the result must be discarded).
#include "MP_Params.h"

// Rotate. Controls: p[0][0] "Winkel" (base angle A = ((1 - value) - 0.75) * 2 pi, so 0.5 is upright
// and the slider spans -180 .. 180 degrees), p[1][0] "Twist" (T = ((1 - value) - 0.5) * 0.01 /
// previewscalingfactor radians per pixel of distance; a factor <= 0 counts as 1), p[2][0] "Zoom"
// (Z = 1 + value), p[3][0..1] "Zentrum", row 4 layer (mode, opacity %), row 5 geometry.
// Mapping: dx = x - cx, dy = y - cy, phi = atan2(dy, dx), rho = |(dx, dy)| * 0.9995 / Z,
// k = index of phi + A + T rho in the sine table (MP_GeometryMapping.h), X = cx - sin[k] rho,
// Y = cy + cos[k] rho. At 0.5, 0.5, 0 the picture only shrinks by 0.9995 about the centre; the
// corners a rotation uncovers stay black (no automatic zoom).
int MP_calcPixelRotate(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                       MP_Params* params);

// Horizon. Controls: p[0][0] "Bogenminuten" (A = ((value - 0.5) / -18 + 0.75) * 2 pi: upright at 0.5,
// +-600 arc minutes (10 degrees) at the ends), p[1][0] "Zoom" (Z = 1 + value), p[2][0..1] "Zentrum",
// row 3 layer, row 4 geometry. The rotation mapping of Rotate without twist.
int MP_calcPixelHorizon(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                        MP_Params* params);

// AddFrame. Controls: p[0][0] "Zoom" (Z = 0.5 + 0.5 * value, 0.5 .. 1), p[1][0..1] "Zentrum", row 2
// layer, row 3 geometry. X = (x - cx) * 0.9995 / Z + cx, Y likewise: below 1 the picture shrinks
// about the centre into a black margin.
int MP_calcPixelAddFrame(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                         MP_Params* params);

// Perspective. Controls: p[0][0] "Vertikal" (V = -(value - 0.5)), p[1][0] "Horizontal"
// (Hz = -(value - 0.5)), p[2][0] "Zoom" (s = 1 / (value + 1)), p[3][0..1] "Zentrum", row 4 layer,
// row 5 geometry. Per row t = (y - cy) s + cy, per pixel u = (x - cx) s + cx, then the perspective
// correction of MP_GeometryMapping.h about (cx, cy) with kv = V / height, kh = Hz / width. At 0.5,
// 0.5, 0 the mapping is the identity. A position that is not a number (only possible for slider
// values outside 0..1) is black.
int MP_calcPixelPerspective(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                            MP_Params* params);

// Trapez. Controls, each -1 .. 1 as (value - 0.5) * 2: p[0][0] row keystone h ("oben" .. "unten"),
// p[1][0] column keystone v ("links" .. "rechts"), p[2][0] vertical stretch sy, p[3][0] horizontal
// stretch sx; row 4 layer, row 5 geometry. From (x, y): the keystone of MP_GeometryMapping.h (rows,
// then columns), then the stretches (below 0 towards the far edge, above 0 towards the near one).
// At 0.5 on all four the mapping is the identity.
int MP_calcPixelTrapez(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                       MP_Params* params);
