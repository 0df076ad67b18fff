#pragma once
// Local distortions: "Magnet", "Verwirbeln" (twirl), "Wave Distort", "Airbag" and "Glasscheibe"
// (glass pane). Each maps every destination pixel back to a source position (MP_MappingFrame.h):
// bilinear inside 0 <= X < width, 0 <= Y < height, black outside (the glass pane clamps instead).
//
// Common to all five: byte counts 6 and 6; positions are fractions of width and height limited to
// 0..1 before use, sliders that size something are limited to 0..1; the source may be the
// destination (a private copy of the source is then read). Returns MP_SUCCESS, MP_ZEROPOINTER for a
// missing buffer or record, MP_NORESOLUTION for an empty picture or pixels other than 16-bit RGB,
// MP_OUTOFMEMORY when the private copy, a table or the geometry tables cannot be had (nothing
// written), MP_CANCELLED when a cancel request dropped bands (the result must be discarded).
#include "MP_Params.h"

// Magnet. Controls: p[0][0] "Stärke" (S = (2 value - 1) * 0.05, above 0.5 "abstoßen"), p[1][0]
// "Größe" (R = min(width, height) * value), p[2][0] "Zoom" (Z = 1 + value), p[3][0..1] "Zentrum",
// row 4 layer, row 5 geometry. With (dx, dy) = centre - (x, y) and d its length: inside d <= R the
// position moves by shift = (1 - n^8) R S towards the centre, n = |2 (d / R - 0.5)| (0 at the centre
// and at the rim, largest at R / 2; nothing at d = 0); then X = (X - cx) / Z + cx, Y likewise.
int MP_calcPixelMagnet(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                       MP_Params* params);

// Twirl. Controls: p[0][0] "Größe" (R = min(width, height) (value + 0.001) 0.5), p[1][0] "Twist"
// (T = ((1 - value) - 0.5) 0.01 / previewscalingfactor, a factor <= 0 counts as 1), p[2][0] "Zoom"
// (Z = 1 + value), p[3][0..1] "Zentrum", row 4 layer, row 5 geometry. With d the distance from the
// centre and phi its angle: a = phi - pi/2 + T d (1 - d / R)^2 inside d < R, then X = cx - sin(a) d
// 0.9995 / Z, Y = cy + cos(a) d 0.9995 / Z (the twist's sine and cosine from the rotations' table). At "Twist"
// 0.5 and zoom 0 the picture only shrinks by 0.9995 about the centre.
int MP_calcPixelTwirl(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                      MP_Params* params);

// Wave Distort. Controls: p[0][0] "horizontal Frequenz" (fx = 6 pi value), p[1][0] "vertikal
// Frequenz" (fy = 6 pi value), p[2][0] and p[3][0] the amplitudes (ax, ay = 0.1 value), p[4][0]
// "Zoom" (s = 1 / (value + 1)), p[5][0..11] the "Wellenreflektion" spline over luminance, row 6
// layer, row 7 geometry; anim_count is the phase t of all waves, lumr/lumg/lumb weigh the luminance.
// Per pixel (W, H the size; sn, cs the sine and cosine of the tables of 2 pi i / 65535):
//   X1 = ((W ax sn(x + y + 5t, fx / W) + x) / W - 0.5) s W + W / 2,
//   Y1 = ((H ay cs(y - x - 6.7t, fy / H) + y) / H - 0.5) s H + H / 2; c = the colour there (black
//   outside). A second wave displaced by the luminance L of c (U = W L 0.1 + x, V = -H L 0.1 + y,
//   X2, Y2 as above with 3 fx, 3 fy, 2.1t, 2.5t and 1.5 times the amplitude) gives
//   q = (1 - 0.5 |sn(X2 + Y2 - 1.3t, 1.7 fx / W) + cs(Y2 - X2 + 1.9t, 2.1 fy / H)|)^4 0.5 + 1.001,
// and with m the spline at L the effect is c (1 - m) + c q m, each channel at most 1.
int MP_calcPixelWaveDistort(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                            MP_Params* params);

// Airbag. Controls: p[0][0] "Verzerrung" (P = 1 + 0.5 value), p[1][0] "Zoom" (Z = 1 + value),
// p[2][0..1] "Position" (qx, qy), row 3 layer, row 4 geometry. dx = (x - W qx) / W, dy = (y - H qy)
// / H, r = |(dx, dy)|; f = table[trunc(32767 r)] / (r + 0.0001) with table[i] = (2 i / 65535)^P / Z;
// X = dx f W + W qx, Y = dy f H + H qy. At 0 and zoom 0 the identity apart from r / (r + 0.0001) and
// the table's steps of 1/32767.
int MP_calcPixelAirbag(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                       MP_Params* params);

// Glass pane. Controls: p[0][0] "Struktur" (texture repeats c = 2.5 value + 0.1 across the
// picture), p[1][0] "Brechung" (b = value), p[2][0..1] "Lichtquelle" (lx = x - 0.5, ly = y - 0.5),
// row 3 layer, row 4 geometry. Reads texture slot 2 (16-bit RGB, tw x th, its red and blue the
// slopes of a normal map, 0.5 flat) wrapping at (x - W/2) tw c / W, (y - H/2) th c / H: n, normal
// (2 - 4 n.r, 2 - 4 n.b). Shade M = e / sqrt((nx^2 + ny^2 + 1)(lx^2 + ly^2 + 1)) - 0.5 for e = lx nx
// + ly ny + 1 > 0, else -0.5. Effect = the source at (x + 0.05 W b (n.r - 0.5), y + 0.05 H b (n.b -
// 0.5)) (clamped sampler: never black) times (b^2 M + 1); the reduced task clamps to 0..1, the full
// task leaves that to the layer blend. "Brechung" 0 gives the source. MP_OUTOFMEMORY, nothing
// written, when slot 2 holds no 16-bit RGB texture.
int MP_calcPixelGlasStruct(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                           MP_Params* params);
