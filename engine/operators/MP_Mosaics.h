#pragma once
// Photo and theme mosaics: the picture rebuilt from small tiles, cut from the picture itself or from
// a theme picture of the texture library, each block of the picture painted with the tile that
// matches it best, toned towards the block's mean colour.
#include <cstddef>
#include <cstdint>

#include "MP_Params.h"

// Tile transforms: w x h pixels of 16-bit RGB from in to out, each channel v written as
// trunc((v / 65535)^p * 65535). Input pixel (x, y) lands at
//   mosaic_gamma       (x, y)
//   mosaic_mirror      (x, h - 1 - y)          upside down
//   mosaic_flip        (w - 1 - x, y)          left and right exchanged
//   mosaic_mirrorflip  (w - 1 - x, h - 1 - y)  turned by 180 degrees
// in and out must not overlap.
void mosaic_gamma(int w, int h, const unsigned short* in, unsigned short* out, float p);
void mosaic_mirror(int w, int h, const unsigned short* in, unsigned short* out, float p);
void mosaic_flip(int w, int h, const unsigned short* in, unsigned short* out, float p);
void mosaic_mirrorflip(int w, int h, const unsigned short* in, unsigned short* out, float p);

// The tile builder: the rectangle (x0 W, y0 H) .. (x1 W, y1 H) of the W x H picture src (x0 .. y1
// fractions 0..1) rescaled to tw x th into tile (MP_MT_zoomPreviewPicture), then stored in store
// from tile index first on (tile k at value k * S): for the powers 0.25, 0.5, 1, 2, 4 in this order
// the toned tile (mosaic_gamma) and, with variants, its mirror, flip and mirrorflip after it.
// Returns the next free index (first + 5, or first + 20 with variants), or MP_CANCELLED when a
// cancel request dropped bands of the rescale (nothing stored then).
int mosaic_createblock(int first, int tw, int th, int W, int H, std::size_t S, float x0, float y0, float x1, float y1,
                       const unsigned short* src, unsigned short* tile, unsigned short* store, bool variants);

// What the tile search reads: set up by the drivers, read-only while the tasks run.
struct MP_MosaicMatch {
    int width = 0, height = 0;            // picture size
    int tw = 0, th = 0;                   // tile size, at least 5 x 5
    std::size_t S = 0;                    // tile stride, 3 tw th values
    int N = 0;                            // tiles in the store
    float tone = 0.0f;                    // "Tonung" T, 0..1
    const unsigned short* src = nullptr;  // the picture, srcStride values a pixel
    int srcStride = 3;
    const unsigned short* tiles = nullptr;  // the tile store
    unsigned short* mosaic = nullptr;       // out: width x height x 3
    // Optional (null: not used): the channel sums of every tile row (MP_mosaicRowSums), with which
    // the search passes over tiles that cannot win before reading their pixels.
    const std::int64_t* rowSums = nullptr;
};

// Values of the row sums of a store: N (th + 1) 3.
std::size_t MP_mosaicRowSumCount(const MP_MosaicMatch& m);
// sums[(k (th + 1) + r) 3 + c]: the sum of channel c over row r of tile k, row th the whole tile's.
// Whole-width blocks then get lower bounds of a tile's cost (the absolute value of a sum is at most
// the sum of the absolute values): the whole tile's sum over c of |block sum - tile sum| / 256 minus
// the rows, and the sum over rows of (sum over c of |block row sum - tile row sum|) >> 8. A tile whose
// bound already reaches the best cost is passed over: the choice stays the same, only faster.
void MP_mosaicRowSums(const MP_MosaicMatch& m, std::int64_t* sums);

// The tile row whose first picture row is y0: the blocks x0 = 0, tw, 2 tw, ... cover the columns
// x0 .. min(width, x0 + tw) - 1 and the rows y0 .. min(height, y0 + th) - 1.
// 1. Choice: tile k costs the sum over the block's rows of (the row's sum of |R - tR| + |G - tG| +
//    |B - tB|, tile pixel at the same offset) >> 8; the first tile of lowest cost wins (ties keep
//    the lower tile). A tile is dropped as soon as its running cost can no longer win; the search
//    starts from the tile the block to the left chose, which changes the speed, never the choice.
// 2. Mean: mC = trunc(sum of C over the block / pixels), M = (mR + mG + mB) / 3 / 65535,
//    q = 1 / max(0.001, M).
// 3. Paint: b = (tR + tG + tB) / 3 / 65535, toned channel min(65535, mC b q), written as
//    trunc(toned T + tile channel (1 - T)): at T = 0 the tile unchanged, at T = 1 the tile's light
//    and shade in the block's mean colour; a black block fades its tile to black as T rises.
// Writes only the rows of its own tile row.
void MP_Task_calcPixelFotoMosaik(const MP_MosaicMatch& m, int y0);

// Tile size of a picture: tw = trunc(width f), th = trunc(height f), a side of 4 or less taken as 5;
// pieces: the photo mosaic's cut-outs per side.
struct MP_MosaicTiles {
    int tw = 5, th = 5, pieces = 1;
};
MP_MosaicTiles MP_fotoMosaikTiles(const MP_Params* params, int width, int height);
MP_MosaicTiles MP_themeMosaikTiles(const MP_Params* params, int width, int height);

// "Foto Mosaik". Controls: p[0][0] "Feinheit" v, tile fraction f = (1 - v) 0.022 + 0.008 (0.8 % of
// the sides at 100 %, 3 % at 0); p[1][0] "Ausschnitte" v, n = trunc((0.001 + v) 9 + 1) limited to
// 1..10 pieces per side: the tiles are the n x n cut-outs of the picture, piece (i, j) giving tiles
// 20 (i n + j) + 4 tone + variant; p[2][0] "Tonung"; row 3 layer blend; row 4 selective geometry.
// Memory: the mosaic image (width height 3 values), a tile store of 6,060 tw th values and one
// tile. The tile building runs on the calling thread and checks the cancel request; the search
// runs on the band runners over the tile rows; the result is stored through the layer blend and
// the selective areas (MP_storePassResult). Bytes per pixel: source 6 (the cut-outs are rescaled
// from it), destination 6 or more; in place allowed. MP_SUCCESS, the argument statuses,
// MP_NORESOLUTION for another source pixel size, MP_OUTOFMEMORY (everything freed, destination
// untouched) or MP_CANCELLED.
int MP_calcPixelFotoMosaik(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                           MP_Params* params);

// "Foto Themen-Mosaik". Controls: p[0][0] "Typ", texture slot 540 + trunc(2 v + 0.05) (16-bit RGB,
// a grid of 6 x 6 pictures of trunc(width / 6) x trunc(height / 6) texels, cell c = row 6 + column
// giving tiles 5 c .. 5 c + 4 in the five tones); p[1][0] "Feinheit" v, f = (1 - v) 0.026 + 0.004
// (0.4 % at 100 %); p[2][0] "Tonung"; row 3 layer blend; row 4 selective geometry. Memory: the
// mosaic image, 180 tiles, one tile and one cell. MP_OUTOFMEMORY (-1) also for an empty slot or a
// theme picture narrower or lower than 6 texels (its cells would be empty); MP_NORESOLUTION for a
// slot of 8-bit texels. Otherwise as "Foto Mosaik"; any source pixel size of 6 bytes or more.
int MP_calcPixelThemeMosaik(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                            MP_Params* params);
