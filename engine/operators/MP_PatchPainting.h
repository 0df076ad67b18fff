#pragma once
// The patch painters: "Pinselzeichnung" (brush painting) and "Barock Gemälde" (baroque painting).
// Patches of flat colour are grown from seed pixels taken ring by ring from the centre outwards;
// every pixel ends in exactly one patch and is painted with the mean colour of its patch's source
// pixels. The baroque painting finishes with the wax relief (MP_calcPixelWaxPaint).
//
// Seed order: cx = width / 2, cy = height / 2; rings i = 0 .. max(width, height) / 2, on ring i the
// rows max(0, cy - i) .. min(height - 1, cy + i), all columns of the first and last of them, the
// columns max(0, cx - i) and that plus max(1, 2 i) of the others; an unvisited pixel at distance
// max(|x - cx|, |y - cy|) = i starts the next patch (ids 0, 1, 2, ...).
//
// Brush growth from (x, y) with path length d (0 at the seed) and tolerance t (t0 at the seed), the
// seed colour (r0, g0, b0): stop when d >= M; then, down the column: stop when a channel of the pixel
// differs from the seed's by more than trunc(t); take the pixel, d + 1, t * 0.998; grow the pixel
// above, to the left and to the right (those still free, in that order); step down unless that is
// the last row, a taken pixel or d = M.
// Baroque growth from (x, y) with path length d and the luminance v it came from: stop outside the
// picture, at d >= M, at a taken pixel or when |v - L| > K - d (L = (R + 2 G + B) >> 2 of the pixel);
// take the pixel; its free neighbours (up-left, up, up-right, left, right, down-left, down,
// down-right, tested at coordinates clamped to the picture) are grown from darkest to brightest
// (ties in that order) with d + 1 and v = L.
// Panorama mode (MP_UI_GetPanoramaMode at each seed): columns wrap, so patches continue across the
// left and right edges. Both growths are depth first in exactly that visiting order, on an explicit
// stack of at most M + 1 frames instead of the call stack.
//
// Memory: patch ids and counts 8 bytes per pixel, the patch sums (three doubles per patch) in the
// engine's scratch buffer; the baroque painting adds its 16-bit luminance plane. Results: MP_SUCCESS;
// MP_ZEROPOINTER, MP_NORESOLUTION (arguments); MP_OUTOFMEMORY (nothing written); MP_CANCELLED (the
// growth checks the cancel request on every ring; nothing written). In place is allowed.
#include "MP_Params.h"

// "Pinselzeichnung". Controls (limited to 0..1, q = previewscalingfactor): p[0][0] "Pinsel", path
// limit M = trunc(1000 p^1.2 q^2 + 1); p[1][0] "Schärfe", start tolerance t0 = 0.6 p 65535; row 2
// layer; row 3 geometry. Layer 0 at 100 % without geometry: every pixel is trunc(sum / count) of its
// patch; otherwise the frame's full blend of the mean colour over the source.
int MP_calcPixelPainting(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                         MP_Params* params);

// "Barock Gemälde". Controls: p[0][0] "Relief" (the wax pass's "Radius"); p[1][0] "Pinsel" (hidden),
// M as above; p[2][0] "Schärfe", step limit K = trunc(0.12 p 65535); p[3][0..1] "Lichtquelle", wax light
// at (0.35 + 0.3 x, 0.35 + 0.3 y); row 4 layer; row 5 geometry. The patch painting is laid over the
// source through rows 4 and 5, then the wax pass runs on that result in place with "Schärfe" 0.5 and
// the same layer and geometry rows; its status is the driver's (its scratch memory is had before
// the destination is written). Progress 0 .. 0.5 while growing, the wax pass over 0.75 .. 1.
int MP_calcPixelOelbild(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                        MP_Params* params);

// The patch ids alone, for checks of the growth. ids: width x height entries; source: 16-bit RGB
// (brush) or the 16-bit luminance plane (baroque). *patches receives the patch count. MP_SUCCESS,
// MP_OUTOFMEMORY (the explicit stack) or MP_CANCELLED.
int MP_growBrushPatches(int width, int height, const unsigned short* source, int stride, int M, float t0,
                        int* ids, int* patches);
int MP_growBaroquePatches(int width, int height, const unsigned short* luminance, int M, int K, int* ids,
                          int* patches);
