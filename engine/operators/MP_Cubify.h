#pragma once
// "Würfel": the picture rebuilt from a tiling of isometric cubes, each cube cell filled with the mean
// colour of the picture under it and shaded face by face from a cube picture of the texture library,
// then mixed into the source by a brightness mask.
#include "MP_Params.h"

// Cube size s = trunc(v0 7 + 1) (1..8), border b = trunc(v2 8 + 0.05) (0..8), cell half-width
// t = b + 2 s + 1 (3..25): a cell is 2t x 2t pixels, cube rows lie 2t - s pixels apart and odd rows
// are shifted right by t.
struct MP_CubeSize {
    int s = 1, b = 0, t = 3;
};
MP_CubeSize MP_cubeSizeOf(float size, float border);

// The cube cells into effect (width x height x 3 values, cleared by the caller), cube row after cube
// row, later cells overwriting earlier ones. Cell k of row r spans the rows top = -3t + r (2t - s)
// .. top + 2t - 1 and the columns left = -3t + (r mod 2) t + 2t k .. left + 2t - 1, clipped to the
// picture; its pixel (x, y) reads texel (x - left, 64 (s - 1) + y - top) of the cube picture
// (texels 16-bit RGB, texWidth a row). Texels of red 0 lie outside the cube: they are left out of
// the cell's mean (integer means of the source channels) and not written. Inside, each channel is
// (source T + mean (1 - T)) texel 1.5 / 65535, at most 65535, T = "Transparenz". Cells continue
// while 2t k < width + 2t, rows while (r + 1) (2t - s) < height + 4t, so the right and bottom edges
// are covered. The cell means (one table of 4 floats a cell) and then the painting, in bands of
// picture rows that each go through their cube rows in order, run on the band runners: MP_SUCCESS,
// MP_OUTOFMEMORY (the table) or MP_CANCELLED. The cube picture must hold 2t columns and
// 64 (s - 1) + 2t rows.
int MP_drawCubes(int width, int height, const unsigned short* src, int srcStride, unsigned short* effect,
                 const unsigned short* texels, int texWidth, const MP_CubeSize& size, float T);

// Controls: p[0][0] "Größe" and p[2][0] "Rand" (MP_cubeSizeOf); p[1][0] "Transparenz" T, the source's
// share in a cube face; p[3] the spline "Maskierung": a = mask(trunc((R + G + B) 0.33333)) of the
// source's 16-bit channels (MP_maskTable); each channel becomes (source (1 - a) + cube a) / 65535
// (half a level up, so a = 0 and a = 1 store the source and the cube exactly), through the layer
// blend of row 4 and the selective geometry of row 5. Gaps between the cubes are 0 in the cube
// image, so they darken the source by the mask value. Texture slot 3: the cube picture, 16-bit RGB,
// the picture of size s from texel row 64 (s - 1), red 0 outside the cube, 65535 meaning 1.5.
// Memory: the scratch buffer as the cube image, the mask table and the cell means. Bytes per pixel 6 or more; in
// place allowed. MP_SUCCESS, the argument statuses, MP_OUTOFMEMORY (-1) for an empty slot, a cube
// picture smaller than 2t x (64 (s - 1) + 2t) texels or failed memory, MP_NORESOLUTION for a slot of
// 8-bit texels, MP_CANCELLED; the destination is untouched on every failure.
int MP_calcPixelCubify(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                       MP_Params* params);
