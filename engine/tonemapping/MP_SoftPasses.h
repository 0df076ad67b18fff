#pragma once
// The iteration forms of "Weicher Kontrast" and "Weiche Details" that the iterative tone mapping
// runs between its Fattal passes, on work buffers the caller owns. Both smooth the luminance with
// a box blur (three passes) into the work plane, move each pixel's colour by its luminance's
// distance d = L - mean from that local mean, and mix the change in through the "Maskierung"
// curve of L; the operator frame applies the layer blend and the shape areas.
//
// Controls: p[0][0] smoothing, p[1][0] strength (0.5 neutral), p[2][0..11] mask spline, row 3
// layer (mode, opacity %), row 4 shape areas. L is lum . c, or with the adaptive luminance mode
// the colour map's weights (the map is filled from the source).
// Results: MP_SUCCESS; -1 (MP_OUTOFMEMORY) at once when a work buffer is missing; the frame's
// other statuses; MP_CANCELLED after a cancel request. Source and destination may be the same.
#include "MP_Params.h"

// Soft contrast: kernel 2 trunc(p[0][0] 0.25 max(width, height) 0.5); strength k = 8 p[1][0] - 4;
// the luminance becomes clamp(L + k d / 4, 0, 1) and every channel moves by the same amount.
// Reports progress after every batch of rows.
int MP_ITER_calcPixelSoftContrast(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp,
                                  int dstBpp, MP_Params* params, unsigned short* plane, unsigned short* colmap);
// Soft detail: kernel 2 trunc(max(width, height) (0.01 + 0.25 p[0][0]) 0.5); strength
// k = 2 p[1][0] - 1; every channel moves by k d. Reports its whole span when it ends.
int MP_ITER_calcPixelSoftDetail(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                                MP_Params* params, unsigned short* plane, unsigned short* colmap);
