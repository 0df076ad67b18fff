#pragma once
// "Entrauschen (Gap Fill)": repairs noisy pixels of textured areas in 1 to 10 passes of a 3 x 3
// median mixed with the 3 x 3 mean, leaving flat areas and strong edges alone.
#include "MP_Params.h"

// Controls: p[0][0] "Grenzwert" t0 (0..1 of full-scale luminance), p[1][0] "Iterationen" (passes
// N = trunc(9 p + 0.1) + 1, 1..10; the default 0.30 gives 3), p[2][0] "Glätten" s0 (0 the pure
// median, 1 the pure mean), row 3 "Maskierung" spline over the centre luminance, row 4 layer blend
// (mode, opacity %), row 5 selective geometry.
// Pass j (0..N-1) works on the previous pass's result (the source for pass 0) with the threshold
// t = t0 (N - j) / N, the smoothing s = (N - j) s0 / N and the lower bound min(t / 4, 0.02): a pixel
// is treated when lower <= Z < t, Z the largest difference between the luminance of the window's
// pixels (14-bit fixed point on 16-bit values) and the centre's (float on unit values) in unit
// range; a treated channel becomes (sum of the nine) / 9 s + median (1 - s), faded through the mask
// table at the centre luminance; any other pixel is written back as trunc(v / 65535 * 65535).
// The window repeats the edge rows at the top and bottom, also in panorama mode
// (MP_UI_GetPanoramaMode), where columns wrap (column -1 is the last column) and the median comes
// from the wrapped window's exchange network; otherwise the edge columns repeat too. With a
// selective area a pixel outside it (opacity 0) is not treated. The last pass's result then goes
// through the layer blend and the selective areas against the source, or is copied when the mode is
// 0 at 100 % and no area is set. Progress after each pass. Bytes per pixel 6 and 6 (or any even
// count >= 6); in place allowed.
// MP_SUCCESS; MP_ZEROPOINTER, MP_NORESOLUTION, MP_OUTOFMEMORY (pass buffers, mask table, geometry
// tables; the destination untouched), MP_CANCELLED (the destination untouched).
int MP_calcPixelDeNoiseGapfill(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                               MP_Params* params);
