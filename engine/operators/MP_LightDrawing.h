#pragma once
// "Lichtzeichnung": the picture's edges drawn as glowing light. Edges in the source's own colours
// are added into a light picture several times while the edge picture is blurred between the
// additions (every edge gets a halo); the light is then laid over the source.
//
// Controls (limited to 0..1, q = previewscalingfactor): p[0][0] "Intensität", I = 6 p (1 - 0.3 q);
// p[1][0] "Kontrast", threshold c = 0.95 p; p[2][0] "Sättigung", s = 1 - 2 p (1 at -100 %, 0 centred,
// -1 at +100 %); p[3][0] "Glätten", passes N = trunc(1 + 9 p); p[4][0] "Blenden", share b of the source
// kept; row 5 layer; row 6 geometry.
// Edges, per pixel with l = (R + G + B) / 65535 / 3 and neighbours clamped to the picture:
//   gx = l(x-1, y-1) - l(x+1, y-1) + 3 (l(x-1, y) - l(x+1, y)) + l(x-1, y+1) - l(x+1, y+1),
//   gy = l(x-1, y-1) + 3 l(x, y-1) + l(x+1, y-1) - l(x-1, y+1) - 3 l(x, y+1) - l(x+1, y+1)
//   (weights 1, 3, 1 across the gradient), u = clamp((sqrt(gx^2 + gy^2) - c) / (1 - c), 0, 1), edge
//   channel trunc(source channel u).
// Pass i = 0 .. N - 1: light = min(65535, trunc(light + edge (0.3 - 0.01 i) q^0.85)); after every pass but
// the last the edge picture is blurred in place (MP_MT_BlurUnsignedShort3BufferKernelSize, kernel size
// trunc(30 q), 2 passes; none below size 1).
// Effect, per pixel with the light L and source o in the unit range:
//   min(1, o b + (L (1 - s) + (Lr + Lg + Lb) 0.3333 s) I),
// laid over the source by the frame (layer row 5, geometry row 6; the selective opacity enters once).
// A flat picture has no edges: the result is the source times b.
//
// Reads the source, writes the destination; in place is allowed. Progress 0.25 after the edges,
// 0.25 + 0.5 (i + 1) / N after pass i, then the blend. Memory: edge and light pictures, 12 bytes per
// pixel (288 MB at 24 MP), plus the blur's temporary. MP_SUCCESS; MP_ZEROPOINTER, MP_NORESOLUTION;
// MP_OUTOFMEMORY (nothing written); MP_CANCELLED.
#include "MP_Params.h"

int MP_calcPixelLightPaint(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                           MP_Params* params);
