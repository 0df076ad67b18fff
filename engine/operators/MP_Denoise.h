#pragma once
// The denoise operators of the post-processing stack: "Entrauschen (Median)", a 3 x 3 median per
// channel mixed with the source and faded through a luminance mask.
#include "MP_Params.h"

// Controls: p[0][0] median weight s (0..1: result = median s + source (1 - s)), row 1 "Maskierung"
// six-point spline over the source luminance (x at values 0, 2 .. 10, y at 1, 3 .. 11; a mask w
// below 1 fades the result back towards the source: v w + source (1 - w)), row 2 layer blend
// (mode, opacity %), row 3 selective geometry. The window is the pixel and its eight neighbours;
// rows and columns outside the picture repeat the edge row or column, except that in panorama
// mode (MP_UI_GetPanoramaMode) columns wrap around (column -1 is the last column). Idle (the
// picture unchanged) when p[0][0] <= 0.001 and the layer mode p[2][0] <= 0.001. Bytes per
// pixel 6 and 6 (or any even count >= 6; the first three values are filtered); in place allowed.
// MP_SUCCESS; MP_ZEROPOINTER, MP_NORESOLUTION, MP_OUTOFMEMORY (mask table or the private source
// copy of an in-place run), MP_CANCELLED.
int MP_calcPixelDeNoiseMedian(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                              MP_Params* params);
