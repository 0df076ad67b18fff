#pragma once
// The drawing looks "Bleistiftzeichnung" and "Buntstiftzeichnung": local luminance contrast
// inside the superquadric window becomes pencil lines on white paper, mixed with the source by a
// masking curve over the source luminance.
//
// Common to the two. Controls (sliders limited to 0..1 first, so values from presets and projects
// cannot leave the ranges below):
//   p[0][0] "Linienstärke": difference exponent P = 0.26 - 0.16 p (0.10 .. 0.26);
//   p[1][0] "Linienhärte":  line exponent S = (1 - p) 0.5 + 0.4 (0.9 .. 0.4);
//   row 2 "Maskierung" spline (x, y pairs): m(L), the share of the drawing at luminance L;
//   row 3 layer (mode, opacity %), row 4 selective areas (the operator frame's).
// Window: half-height K = max(2, trunc(25 * previewscalingfactor * unit_kernel_multiplier)),
// at most 500; row d (-K..K) spans the columns -lx[500 + d] .. lx[500 + d] (the caller's outline,
// limited to 0..500). Rows are clipped to the picture; columns too, except in panorama mode
// (MP_UI_GetPanoramaMode), where they wrap around the width.
// Per pixel, with c its value of the 14-bit luminance plane (MP_fillLuminancePlane) and n that of a
// sample: mean = sum((|n - c| / 65535)^(P + 0.001)) / count over the samples (centre included),
// w = (mean - 0.4) * 1.66666. The exponent is small, so faint differences already draw: a 1 %
// difference gives 0.01^0.141 = 0.52 at the default 0.75. A flat area has w < 0 and no line.
//   pencil:        grey g = 1 for w < 0, else 1 - (w)^S (from a 65,536-entry table); line (g, g, g);
//   colour pencil: e = 0 for w < 0, else w^S; line channel = ch e + (1 - e) (the pixel's colour).
// Effect channel = ch (1 - m(c)) + line m(c): white paper where the curve is 1, the source where
// it is 0.
// Results: MP_SUCCESS; MP_ZEROPOINTER (null buffer or record), MP_NORESOLUTION (empty picture, odd
// bytes per pixel), MP_OUTOFMEMORY (plane, tables or the panorama column table; destination
// untouched), MP_CANCELLED. Source and destination may be the same buffer: the windows read only
// the luminance plane. The pencil also runs as an OpenCL kernel (kernels/MP_PencilDrawing.cl).
#include "MP_Params.h"

int MP_calcPixelPencilPaint(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                            MP_Params* params);
int MP_calcPixelColorPencilPaint(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp,
                                 int dstBpp, MP_Params* params);
