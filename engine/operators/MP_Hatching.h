#pragma once
// "Schraffur": the picture covered with short slanted pencil strokes, each in the colour found at
// its midpoint, from the engine's seeded generator; the drawn picture is finished over the
// untouched one through the layer row.
#include "MP_Params.h"

// Controls (sliders limited to 0..1 first):
//   p[0][0] "Dichte": N = trunc((height + width) 250 (0.01 + 0.99 v)) strokes;
//   p[1][0] "Länge": half length L = max(1, Lb (r3 / 32768 0.5 + 0.5)) rows,
//           Lb = sqrt(previewscalingfactor) height^0.6 (0.01 + 0.99 v);
//   p[2][0] "Richtung": slant s = (v - 0.5) 4 columns per row (0.5 vertical, 0 and 1: -2 and +2);
//   p[3][0] "Intensität": strength r2 / 32768 0.4 v of each stroke;
//   row 4 layer (mode, opacity %), row 5 selective areas.
// Whatever the record holds, N is at most 2^30 and Lb is kept within 1 .. 10^6 rows.
// Strokes, seed 305419896, in chunks of at most 65,536 (three draws r1, r2, r3 per stroke): start
// column (r1 / 32768 1.2 - 0.1) width, start row (j / (n + 1) 1.4 - 0.2) height for stroke j of a
// chunk of n. A stroke covers the rows y0 = trunc(start row) .. y1 = y0 + trunc(2L), its colour c is
// the pixel at its midpoint (read before it is drawn), and it is drawn into the rows y0 ..
// min(y1, height - 1) - 1 (never the last row) at the column x = start + s (y - y0): with
// t = (y - y0) / 2L, taper T = 1.25 t below 0.8, else 1 - 5 (t - 0.8), the pixel (trunc x, y) mixed
// with c by w1 = trunc((1 - frac x) strength T 16383) and (trunc x + 1, y) by
// w2 = trunc((1 - (1 - frac x) strength T) strength T 16383), as (p (16384 - w) + c w) >> 14.
// Four band tasks draw the strokes that lie wholly within their rows, then one task alone draws the
// rest over the rows -height .. 2 height (a stroke reaching row 2 height is dropped); the bands are
// four at any thread count, so the picture is the same for every pool.
// The strokes are drawn into the destination (after a copy of the source when they differ); the
// untouched picture is kept in the scratch buffer for the finish (MP_CompositeLayer). Memory: that
// copy (width x height x source bytes per pixel). In place allowed; the source of an out-of-place
// run is never written.
// Results: MP_SUCCESS; the argument statuses (MP_NORESOLUTION also for heights above INT_MAX / 3);
// MP_OUTOFMEMORY when the copy cannot be had (destination untouched); MP_CANCELLED.
int MP_calcPixelHatching(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                         MP_Params* params);

// The stroke task: draws, in index order, every stroke i < count of the engine's stroke tables
// (MP_temp_table start column, MP_temp2_table start row, MP_temp3_table strength, MP_temp4_table half
// length L, MP_itemp_table pending flag) that is still pending and whose rows y0 .. y1 lie within
// [firstRow, endRow), into picture (width x height pixels of stride 16-bit values), as above; it sets
// the flag of each stroke it takes to 0, and draws it only when y0 < height and y1 >= 0.
inline constexpr int MP_HATCHING_PENDING = 65535;
void MP_drawHatchingStrokes(unsigned short* picture, int width, int height, int stride, float slant, int count,
                            int firstRow, int endRow);
