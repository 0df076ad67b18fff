#pragma once
// Motion-blur reduction along a drawn line: every pixel is pushed away from the mean of the picture
// along a segment parallel to the line and centred on the pixel.
#include "MP_Params.h"

// "Bewegungsunschärfe reduzieren". Controls: p[0][0] "Stärke" d, row 1 "Richtung" (a line, end
// points p[1][0..3] = x1, y1, x2, y2 as fractions of the picture; only the difference
// (X2 - X1, Y2 - Y1) = ((x2 - x1) width, (y2 - y1) height) matters), row 2 "Maskierung" spline over
// the luminance, row 3 layer (mode, opacity %), row 4 selective geometry.
// Segment (the same for every pixel): (vx, vy) = (X2 - X1, Y2 - Y1) / 4, len = trunc(|(vx, vy)|),
// sample step s = max(1, trunc(max(len - 1000, 0)^0.125)), sample limit
// w = max(1, min(len, trunc(500 previewscalingfactor))), K = ceil(w / s) samples from
// (x, y) - (X2 - X1, Y2 - Y1) / 8, each the previous plus (vx, vy) s / w in floating point.
// Each sample is the nearest pixel by truncation toward zero: rows clamped; columns clamped, or in
// panorama mode (MP_UI_GetPanoramaMode) wrapped once each way.
// Per pixel with c the source colour (unit range): mean m = sum / K / 65535 per channel; push
// p = c -+ T(min(65535, trunc(|m - c| 65535))) (minus when c <= m), T(i) = (i / 65535)^0.65; mask
// v = spline(trunc(lum . c 65535) limited to 0..65535); effect c (1 - v) + (p d + c (1 - d)) v.
// The default line on 1000 x 800 gives len 53 and 53 samples from (x - 25, y + 10) to
// (x + 25, y - 10). Equal end points (K = 1, the pixel itself) and d = 0 keep the picture.
// Memory of the call: two tables; in place the frame's source copy. Source and destination may be
// the same buffer.
// Results: MP_SUCCESS; MP_ZEROPOINTER, MP_NORESOLUTION (bad arguments); MP_OUTOFMEMORY; MP_CANCELLED.
int MP_calcPixelDirSharpen(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                           MP_Params* params);

// The segment of a line difference (X2 - X1, Y2 - Y1) in pixels.
struct MP_MotionSegment {
    int length = 0;                      // len
    int step = 1;                        // s
    int samples = 1;                     // K
    float startX = 0.0f, startY = 0.0f;  // first sample relative to the pixel
    float advanceX = 0.0f, advanceY = 0.0f;
};
MP_MotionSegment MP_motionSegment(float dx, float dy, float previewScale);
