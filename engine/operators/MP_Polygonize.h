#pragma once
// "Polygonize": the picture as flat-coloured facets. A lattice of nodes is jittered by the engine's
// generator (seed 305419896 on every call) and snapped to the strongest edge pixel near each node,
// cut into triangles (or quadrilaterals of two triangles), and every facet is painted with the mean
// colour of the pixels it covers; facets of close colour may be merged, and the painting may get
// back part of the picture's luminance structure, an outline and a wax relief before it is laid
// over the picture through the layer and geometry rows.
//
// Controls (every slider and colour limited to 0..1 first, q = previewscalingfactor):
//   p[0][0] "Radius" (hidden): edge radius R = max(1, trunc(50 p q unit_kernel_multiplier)), at most 50;
//   p[1][0] "Feinheit": F = trunc(195 p^2 + 5) lattice cells along the longer side;
//   p[2][0] "Relief": "Schärfe" of the wax pass (MP_calcPixelWaxPaint, radius 0.25, light at
//           (0.42, 0.42), plain blend, no geometry); 0 skips it;
//   p[3][0] "Ecken": corners trunc(3.01 + p), 3 triangles, 4 quadrilaterals;
//   p[4][0] "Umranden": outline strength O = q p (a preview draws a weaker outline); 0 skips it;
//   p[5][0] "Struktur": share S of the picture's luminance put back; 0 skips it;
//   p[6][0] "Auflösen": merge threshold T = trunc(4096 p) in 16-bit units; 0 skips merging;
//   p[7][2..4] "Randfarbe" outline colour; row 8 layer; row 9 geometry.
//
// Steps: edge map of the source by the gradient tasks (MP_GradientTasks.h, exponent 0.5, radius R);
// lattice nx = trunc(F width / m), ny = trunc(F height / m) with m the longer side, each at least 1;
// nodes gy = 0..ny, gx = 0..nx: base point (trunc(gx / nx (width - 1)), trunc(gy / ny (height - 1))),
// interior nodes jittered by MP_rand() within +-max(1, trunc(0.4 cell)) (odd draw: plus), then moved
// to the strictly strongest edge pixel of the window of +-0.49 cells (first in scan order); the first
// and last node column and row stay on the border. A node is stored as x / (width - 1) (the lattice
// position gx / nx for a one-pixel-wide picture), likewise y. Each lattice cell gives the triangles
// (a, a + 1, b) and (a + 1, b + 1, b); triangle t has facet id t (3 corners) or t / 2 (4 corners), is
// filled by scanlines at X = trunc(width x), Y = trunc(height y) (a later one overwrites), and the
// facet colour is trunc(sum / count) per channel (sums in double precision). The merge joins facet
// j to the first earlier root facet whose unmerged colour differs by less than T in every channel;
// then the means are taken again. Structure: f = (Lo S + Lw (1 - S)) / Lw (0.001 for Lw = 0) per
// pixel, Lo and Lw the luminance of picture and painting; outline: boundary pixels (an id differing
// above, below, left or right; edges repeat) get (c k + trunc(65535 colour) (16384 - k)) >> 14,
// k = trunc((1 - O) 16384).
//
// Reads the source, writes the destination; in place is allowed. Progress: 0.25 after the edge map,
// 0.3 nodes, 0.35 .. 0.5 facets, the wax pass over 0.5 .. 0.85, 1 at the end. Node placement,
// facet filling, the sums and the merge run on the calling thread and check the cancel request.
// MP_SUCCESS; MP_ZEROPOINTER, MP_NORESOLUTION (arguments); MP_OUTOFMEMORY (any working buffer, or
// the wax pass's; the destination untouched); MP_CANCELLED (the destination untouched).
// Memory: work picture, float plane, edge map and facet ids: 16 bytes per pixel (384 MB at 24 MP).
#include "MP_Params.h"

int MP_calcPixelPolygonize(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                           MP_Params* params);

// The facet merge: remap[j] for facets 0..count - 1 of the 16-bit mean colours (3 per facet): j joins
// the first earlier facet that is still its own root and whose colour differs from j's by less than
// threshold in every channel, else stays its own root. A colour grid of cell size threshold makes
// it linear; the result is that of the pairwise scan. MP_SUCCESS, MP_OUTOFMEMORY or MP_CANCELLED.
int MP_mergePolygonFacets(const unsigned short* colours, int count, int threshold, int* remap);
