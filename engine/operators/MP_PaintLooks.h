#pragma once
// The painted and printed looks "Gemälde" (oil painting), "Unter Wasser" and "Halftone".
//
// Every slider is limited to 0..1 first (presets and projects come from elsewhere). Layer blend and
// selective areas are the operator frame's (MP_OperatorTail.h). Source and destination may be the
// same buffer: each gives the same picture then. Results: MP_SUCCESS; MP_ZEROPOINTER, MP_NORESOLUTION
// (arguments); MP_OUTOFMEMORY (scratch buffer, window or source copy; destination untouched);
// MP_CANCELLED (a cancel request dropped bands or stopped the dots; destination incomplete or untouched).
#include "MP_Params.h"

// "Gemälde". Controls: p[0][0] "Radius" (k = trunc(500 p[0][0] previewscalingfactor
// unit_kernel_multiplier), at most 500; step s = MP_calcLoopstep, radius k' = k - k mod s, 1 when
// that is 0: MP_calcRadiusStep), row 1 layer, row 2 selective areas. The window of MP_RadiusWindow
// (lattice rows and columns of step s, half-widths from lx; panorama columns wrap). Over the n samples
// of the window, with c the pixel's R + G + B: m = samples whose R + G + B is below c; when
// n / 4 < m < 3 n / 4 (integer quarters) the pixel keeps its colour, otherwise it takes the samples'
// mean colour. A uniform region keeps its colour (m = 0), a lone bright pixel takes the mean. A pixel
// with no sample (a step above the unrounded radius skips the first row and column) keeps its colour.
// Memory: in place, the frame's copy of the source (144 MB at 24 MP).
int MP_calcPixelOilpaint(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                         MP_Params* params);

// "Unter Wasser". Controls: p[0][0] "Wassertiefe" z (0..1 for 0..50 m), row 1 layer, row 2 selective
// areas. Row y: g = 0.2 y / height + z; absorption of red clamp(1.5 g, 0, 1), of green
// clamp(1.5 (g - 0.25), 0, 1), of blue clamp(1.5 (g - 0.5), 0, 1); each channel becomes
// (channel (16384 - trunc(16384 a))) >> 14, written exactly by the reduced task. Depth 0 keeps the top
// row and takes 30 % of the bottom row's red; depth 1 removes red and green everywhere.
int MP_calcPixelUnderWater(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                           MP_Params* params);

// "Halftone". Controls: p[0][0] "Größe", cell size D = 48 p[0][0] previewscalingfactor + 2; p[1][0]
// "Intensität" a; p[2][0] "Schärfe", dot exponent (p[2][0] + 1)^2; row 3 layer; row 4 selective areas.
// Grid u = trunc(D + 0.05), step 2u: dot rows v = -2u, 0, 2u, ... up to the first v >= height, their
// columns from -u and -2u in turn, step 2u, up to the first c >= width. Each dot: its cell (rows and
// columns within u of the centre, clipped) gives mu = sum((R + 2 G + B) >> 2) / n in integers; radius
// rho = 1.414 D ((65535 - mu) / 65535)^((p[2][0] + 1)^2); when rho > previewscalingfactor every pixel at
// squared distance q < trunc(rho^2) becomes (f channel) >> 14 with f = trunc(q / rho^2 a 16384 +
// (1 - a) 16384) of the source pixel: the rim keeps the colour, the centre keeps 1 - a of it. Dots are
// drawn in row-major order on the calling thread into a copy of the source (the scratch buffer, 144 MB
// at 24 MP) and always read the untouched source, so a later dot overwrites an earlier one with its own
// factor and in-place runs equal separate buffers. The dot pass stops at a cancel request
// (MP_CANCELLED, destination untouched). White, and "Intensität" 0, leave the picture.
int MP_calcPixelHalftone(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                         MP_Params* params);
