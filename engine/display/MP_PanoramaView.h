#pragma once
// The panorama viewer's picture: one perspective view, looking along yaw and pitch with a zoom,
// of an equirectangular picture (longitude across its width, latitude down its height, row 0 the
// top). The view's image plane lies at distance 0.7 with half width 1 / zoom and half height
// 0.5 / zoom. Square blocks (32 pixels for views wider than 1599, else 16) whose corners map to a
// small area away from the seam and the poles are filled by a linear walk between the corners'
// source positions (nearest pixel, alpha 0); every other block pixel by pixel with the exact
// mapping and wrap-around (alpha 0xFF). Output pixels (R >> 8) << 16 | (G >> 8) << 8 | (B >> 8).
//
// Any view size works: blocks at the right and bottom edges are cut to the view, and every sample
// stays inside the source. Rows run on the band runners (bands of whole blocks). Nothing is drawn
// for a missing buffer or a size not above 0, or a pitch below the width.
void MP_MT_CalcPanoramaView(int outputWidth, int outputHeight, int outputPitch, int sourceWidth, int sourceHeight,
                            const unsigned short* source, float yaw, float pitch, float zoom, unsigned int* output);

// The source position (u, v) in pixels that output pixel (column, row) shows with the exact mapping.
void MP_PanoramaViewSourcePosition(int outputWidth, int outputHeight, int sourceWidth, int sourceHeight, float yaw,
                                   float pitch, float zoom, int column, int row, float* u, float* v);
