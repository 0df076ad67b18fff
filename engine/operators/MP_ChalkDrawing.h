#pragma once
// "Kreidezeichnung": the picture drawn as chalk on a coloured board. Strong local differences of a
// min-max smoothed copy stamp soft round dabs into a chalk map, which a paper texture roughens; the
// chalk shows the picture's colours brought to full brightness (and bleached towards white) over a
// board of a chosen colour mixed with the picture.
#include "MP_Params.h"

// Controls:
//   p[0][0] "Typ": paper texture slot 510 + t, t = trunc(3 v + 0.05) limited to 0..3; an 8-bit RGB
//           texture (Wt x Ht) of the texture registry.
//   p[1][0] "Details": detail curve exponent e = (1 - sqrt(v)) 0.65 + 0.25 (0.9 at 0, 0.25 at 1).
//   p[2][0] "Feinheit" F: dab size c = ((1 - F) 0.5 + 0.5) E with E = max(7, 0.02 max(width, height))
//           pixels, and the paper scale f = 20 F + 2 (times 0.4 for the types 1 and 2).
//   p[3][0] "Bleichen" b: colour map mixed towards white with k = trunc(16384 b), 14-bit fixed point.
//   p[4][0] "Blenden" β: share of the picture in the board.
//   p[5][2..4] "Farbton": board colour (red, green, blue, 0..1).
//   row 6 layer (mode, opacity %), row 7 selective areas.
// Sliders are limited to 0..1 first.
// Stages (all on the band runners):
//   A = MP_calcPixelDeNoiseMinMax of the source ("Schärfe" 1, flat mask at 1, normal mode at 100 %,
//       no areas);
//   colour map B: f = (((k 65535 + R (16384 - k)) >> 14) + 1) / 65535 (g, h likewise), scaled along
//       its direction so that its largest channel is 65535 (trunc);
//   detail map C = trunc(T[((sum over the 8 neighbours, clamped at the edges, of |s - s_n|) >> 3) / 3])
//       with s the channel sum of A and T[i] = max(0, (i / 65535)^e - 0.2) / 0.8 * 65535
//       (MP_temp_table);
//   chalk map D: every pixel with detail o stamps a dome of radius r = trunc(o / 65535 c) and height o,
//       v = trunc((1 - d^2 / r^2) o) for d^2 < r^2, cut at the picture's edges; D keeps the largest
//       value (compare-and-swap on the 16-bit entry: the same map at any thread count);
//   paper: D = ((g >> 2) D) >> 14 with g the wrapping bilinear green sample (0..65280) at
//       u = (x / m - 0.5) Wt f, v = (y / m - 0.5) Ht f, m = max(width, height);
//   stretch: D = trunc(D k), k = 1 / (M / 65535) for the largest value M (999.99994 when M = 0), at
//       most 65535;
//   drawing: channel = trunc(B a + (S β + board 65535 (1 - β)) (1 - a)), a = D / 65535, S the source;
//   finish: the drawing over the source through the layer row and the selective areas
//       (MP_CompositeLayer).
// Memory: two RGB pictures (A at the destination's bytes per pixel, B) and two 16-bit planes, plus
// the min-max filter's own plane while it runs. In place allowed.
// Results: MP_SUCCESS; the argument statuses; MP_OUTOFMEMORY (-1) when the texture slot is empty or
// not 8-bit RGB, or a picture, plane or the smoothing's memory cannot be had; MP_CANCELLED. The
// destination is written only by the last stage, so it is untouched after any failure before it.
int MP_calcPixelChalkPaint(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                           MP_Params* params);
