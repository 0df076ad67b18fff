#pragma once
// The denoise operators of the post-processing stack: "Entrauschen (Median)", a 3 x 3 median per
// channel mixed with the source and faded through a luminance mask.
#include "MP_Params.h"

// Controls: p[0][0] median weight s (0..1: result = median s + source (1 - s)), row 1 "Maskierung"
// six-point spline over the source luminance (x at values 0, 2 .. 10, y at 1, 3 .. 11; a mask w
// below 1 fades the result back towards the source: v w + source (1 - w)), row 2 layer blend
// (mode, opacity %), row 3 selective geometry. The window is the pixel and its eight neighbours;
// rows above the first and below the last row repeat the edge row (in panorama mode too), columns
// outside the picture repeat the edge column, except that in panorama mode (MP_UI_GetPanoramaMode)
// they wrap around (column -1 is the last column) and the median comes from the exchange network
// (MP_Median9.h; the same median). With the mode 0 at 100 % and no selective area the result is
// computed on the 16-bit scale and truncated, so s = 0 or a mask of 0 writes the exact source;
// otherwise on unit values through the layer blend and the selective areas (a pixel outside them
// keeps its source). Idle (the picture unchanged) when p[0][0] <= 0.001 and the layer mode
// p[2][0] <= 0.001. Bytes per pixel 6 and 6 (or any even count >= 6; the first three values are
// filtered); in place allowed.
// MP_SUCCESS; MP_ZEROPOINTER, MP_NORESOLUTION, MP_OUTOFMEMORY (mask table, geometry tables, the
// private source copy or kept rows of an in-place run; the destination untouched), MP_CANCELLED.
int MP_calcPixelDeNoiseMedian(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                              MP_Params* params);
