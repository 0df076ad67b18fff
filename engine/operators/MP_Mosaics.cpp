/*
 * Rebuilds a picture from small tiles, taken either from pieces of the picture itself or from the
 * 6 x 6 cells of a theme texture. Each driver derives the tile size from its controls, fills a
 * tile store through mosaic_createblock, describes everything in an MP_MosaicMatch and passes that
 * to matchAndStore. There the tiles' row sums are computed first, then bands of tile rows search
 * and paint into a separate mosaic buffer, and last the mosaic is combined with the source. During
 * the search the tile store and its sums are only read, and each tile row writes its own picture
 * rows, so the bands need no locking.
 */
#include "MP_Mosaics.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>
#include <new>

#include "MP_Arguments.h"
#include "MP_Display.h"
#include "MP_Geometry.h"
#include "MP_KernelTable.h"
#include "MP_PassResult.h"
#include "MP_Settings.h"
#include "MP_Status.h"
#include "MP_Task.h"
#include "MP_TextureFamily.h"

namespace {

// Exponents on the unit range: those below 1 brighten a tile and those above 1 darken it. Their
// order fixes the order of the tones in the tile store, and so which tile wins a tie.
constexpr float kPowers[5] = {0.25f, 0.5f, 1.0f, 2.0f, 4.0f};
constexpr int kPhotoTiles = 2020;  // room for 10 x 10 pieces of 20 tiles, and 20 more
// Filled exactly by the theme driver (36 x 5 = 180), so another tone or a finer grid needs a
// larger count here.
constexpr int kThemeTiles = 180;   // 36 cells of 5 tones
constexpr int kThemeGrid = 6;

// Raises the value to the power p in the unit range and truncates. With p above 0, black and white
// map to themselves and no result leaves the 16-bit range, so no clamp is needed. Example: 16384
// with p = 2 is 0.25 squared, giving 4096.
inline unsigned short toned(unsigned short v, float p)
{
    return static_cast<unsigned short>(std::pow(static_cast<float>(v) * (1.0f / 65535.0f), p) * 65535.0f);
}

// The five tone curves of the tile builder as tables, made once: entry v is toned(v, power).
struct ToneTables {
    // Indexed by the position in kPowers, then by the value: 5 x 65536 entries of 2 bytes, 640
    // KiB, too much to put on a thread's stack.
    unsigned short t[5][65536];
    ToneTables()
    {
        for (int k = 0; k < 5; ++k)
            for (int v = 0; v < 65536; ++v) t[k][v] = toned(static_cast<unsigned short>(v), kPowers[k]);
    }
};
// The first call pays for the 327680 powers. The language makes concurrent first callers wait for
// that one construction, and afterwards the tables are only read.
const ToneTables& toneTables()
{
    static const ToneTables kTables;  // static storage: no allocation that could fail inside a run
    return kTables;
}

// kMirror reverses the order of the rows (upside down), kFlip the order of the columns (left and
// right swapped); both together are a half turn.
enum Orientation { kKeep, kMirror, kFlip, kMirrorFlip };

// One tile transform with the tone tone(v) and the orientation o.
template <class Tone>
void transform(int w, int h, const unsigned short* in, unsigned short* out, Orientation o, Tone&& tone)
{
    // Input and output are packed pictures of 3 values per pixel and must not overlap: a reversed
    // orientation would overwrite pixels it has yet to read.
    const bool mirror = o == kMirror || o == kMirrorFlip, flip = o == kFlip || o == kMirrorFlip;
    for (int y = 0; y < h; ++y) {
        const unsigned short* s = in + static_cast<std::size_t>(y) * static_cast<std::size_t>(w) * 3;
        const int ty = mirror ? h - 1 - y : y;
        unsigned short* d = out + static_cast<std::size_t>(ty) * static_cast<std::size_t>(w) * 3;
        for (int x = 0; x < w; ++x) {
            unsigned short* t = d + static_cast<std::size_t>(flip ? w - 1 - x : x) * 3;
            for (int c = 0; c < 3; ++c) t[c] = tone(s[3 * x + c]);
        }
    }
}

// Allocates values 16-bit values; null when the count is beyond what any buffer can hold.
std::unique_ptr<unsigned short[]> takeValues(std::uint64_t values)
{
    // The quarter leaves room for 2 bytes per value without overflow in the byte count. The count
    // comes in 64 bits so that the callers' products are not cut before this test.
    if (values == 0 || values > static_cast<std::uint64_t>(std::numeric_limits<std::ptrdiff_t>::max() / 4))
        return nullptr;
    // The values are uninitialised. A failed allocation gives null instead of throwing, which the
    // drivers turn into MP_OUTOFMEMORY.
    return std::unique_ptr<unsigned short[]>(new (std::nothrow) unsigned short[static_cast<std::size_t>(values)]);
}

// Sum of |a[i] - b[i]| over n values, in parts small enough for 32-bit sums.
inline std::uint64_t absoluteDifference(const unsigned short* a, const unsigned short* b, int n)
{
    std::uint64_t total = 0;
    // 16384 differences of at most 65535 add up to 1073725440, which fits 32 bits; the narrow
    // inner sum lets the loop run in wider vectors.
    for (int i0 = 0; i0 < n; i0 += 16384) {
        const int i1 = n - i0 > 16384 ? i0 + 16384 : n;
        std::uint32_t part = 0;
        for (int i = i0; i < i1; ++i) part += static_cast<std::uint32_t>(std::abs(static_cast<int>(a[i]) - b[i]));
        total += part;
    }
    return total;
}

// One block of the tile search.
struct Block {
    // Position and size in picture pixels. At the right and bottom edges the block is smaller than
    // a tile and is compared with the tile's top left part.
    int x0, y0, columns, rows;
};

// The stride counts 16-bit values per pixel, not bytes.
inline const unsigned short* sourceAt(const MP_MosaicMatch& m, int x, int y)
{
    return m.src + (static_cast<std::size_t>(y) * static_cast<std::size_t>(m.width) + static_cast<std::size_t>(x)) *
                       static_cast<std::size_t>(m.srcStride);
}

// The cost of tile k for the block, stopping as soon as it reaches limit (a value >= limit then).
std::int64_t costOf(const MP_MosaicMatch& m, const Block& b, int k, std::int64_t limit)
{
    const unsigned short* tile = m.tiles + static_cast<std::size_t>(k) * m.S;
    std::int64_t cost = 0;
    for (int r = 0; r < b.rows; ++r) {
        const unsigned short* s = sourceAt(m, b.x0, b.y0 + r);
        const unsigned short* t = tile + static_cast<std::size_t>(r) * static_cast<std::size_t>(m.tw) * 3;
        std::uint64_t sum = 0;
        if (m.srcStride == 3) {
            sum = absoluteDifference(s, t, 3 * b.columns);
        } else {
            // Wider source pixels: the first three values are compared and the rest skipped.
            for (int x = 0; x < b.columns; ++x)
                for (int c = 0; c < 3; ++c)
                    sum += static_cast<std::uint64_t>(
                        std::abs(static_cast<int>(s[static_cast<std::size_t>(x) * m.srcStride + c]) - t[3 * x + c]));
        }
        // The shift is done per row and drops each row's remainder: two rows of 255 cost 0, not 1.
        // The bounds in cannotWin rely on this exact rounding, so both must change together.
        cost += static_cast<std::int64_t>(sum >> 8);
        // Costs only grow from row to row, so a partial cost at the limit already settles that the
        // tile loses.
        if (cost >= limit) return cost;
    }
    return cost;
}

// The block's channel sums per row and in all, for the lower bounds (whole-width blocks only).
struct BlockSums {
    // While this is false the sums below are uninitialised and must not be read.
    bool used = false;
    std::int64_t total[3];
    // Three channel sums per row, for at most 1024 rows; a higher block has to go without bounds.
    std::int64_t row[3 * 1024];
};

// True when tile k's cost surely reaches limit, from its sums alone: first the bound of the whole
// block's sums (the sum of each row's share >> 8 is at least the whole share / 256 - rows), then the
// bound of the row sums.
inline bool cannotWin(const MP_MosaicMatch& m, const BlockSums& sums, int rows, int k, std::int64_t limit)
{
    // The difference of two sums is never larger than the sum of the differences, so sums alone
    // bound the cost from below. Each tile has th row triples followed by one triple for the whole
    // tile.
    const std::int64_t* t = m.rowSums + static_cast<std::size_t>(k) * (static_cast<std::size_t>(m.th) + 1) * 3;
    // A block cut at the bottom covers fewer rows than the tile's total, so here only the row
    // bound is valid.
    if (rows == m.th) {
        const std::int64_t* all = t + 3 * static_cast<std::size_t>(m.th);
        const std::int64_t d =
            std::abs(sums.total[0] - all[0]) + std::abs(sums.total[1] - all[1]) + std::abs(sums.total[2] - all[2]);
        // Example: d = 25600 over 10 rows gives 100 - 10 = 90, so with a limit of 90 or less the
        // tile is rejected without reading a pixel.
        if (d / 256 - rows >= limit) return true;
    }
    std::int64_t bound = 0;
    for (int r = 0; r < 3 * rows; r += 3) {
        const std::int64_t d =
            std::abs(sums.row[r] - t[r]) + std::abs(sums.row[r + 1] - t[r + 1]) + std::abs(sums.row[r + 2] - t[r + 2]);
        bound += d >> 8;
    }
    return bound >= limit;
}

// The first tile of lowest cost. The search starts from the tile start (the left neighbour's), whose
// full cost is the first bound: a tile below the current best's index wins on an equal cost, one
// above it only on a lower cost, so the answer is the lowest index of the lowest cost, as a search
// from tile 0 gives.
int chooseTile(const MP_MosaicMatch& m, const Block& b, int start, const BlockSums& sums)
{
    // start must be a valid tile index, since its cost is read without a check. Its cost is
    // computed in full, so best is a real cost and best + 1 cannot overflow.
    int bestK = start;
    std::int64_t best = costOf(m, b, start, std::numeric_limits<std::int64_t>::max());
    for (int k = 0; k < m.N; ++k) {
        if (k == start) continue;
        // Example: start is tile 7 at cost 90. Tile 3 gets the limit 91 and wins with 90; tile 9
        // then gets the limit 90 and loses with 90.
        const std::int64_t limit = k < bestK ? best + 1 : best;
        if (sums.used && cannotWin(m, sums, b.rows, k, limit)) continue;
        const std::int64_t c = costOf(m, b, k, limit);
        if (c < limit) {
            best = c;
            bestK = k;
        }
    }
    return bestK;
}

// Colours the tile's light and dark pattern with the block's mean colour, then mixes in the tile's
// own colour by 1 - tone. Example: mean (20000, 10000, 0) and a grey tile pixel of 20000 give a
// factor of 2, so (40000, 20000, 0); at tone 0.5 the stored pixel is about (30000, 20000, 10000).
void paintBlock(const MP_MosaicMatch& m, const Block& b, int k)
{
    std::uint64_t sum[3] = {0, 0, 0};
    for (int r = 0; r < b.rows; ++r) {
        const unsigned short* s = sourceAt(m, b.x0, b.y0 + r);
        for (int x = 0; x < b.columns; ++x)
            for (int c = 0; c < 3; ++c) sum[c] += s[static_cast<std::size_t>(x) * m.srcStride + c];
    }
    const std::uint64_t n = static_cast<std::uint64_t>(b.columns) * static_cast<std::uint64_t>(b.rows);
    const std::uint64_t pixels = n > 0 ? n : 1;
    float mean[3];
    for (int c = 0; c < 3; ++c) mean[c] = static_cast<float>(sum[c] / pixels);
    const float M = (mean[0] + mean[1] + mean[2]) / 3.0f * (1.0f / 65535.0f);
    // The floor of 0.001 keeps a black block from dividing by zero.
    const float q = 1.0f / (M > 0.001f ? M : 0.001f);
    const float T = m.tone;
    const unsigned short* tile = m.tiles + static_cast<std::size_t>(k) * m.S;
    for (int r = 0; r < b.rows; ++r) {
        const unsigned short* t = tile + static_cast<std::size_t>(r) * static_cast<std::size_t>(m.tw) * 3;
        // The mosaic holds 3 values per pixel whatever the stride of the source.
        unsigned short* d =
            m.mosaic + (static_cast<std::size_t>(b.y0 + r) * static_cast<std::size_t>(m.width) + b.x0) * 3;
        for (int x = 0; x < b.columns; ++x) {
            const unsigned short* tp = t + 3 * x;
            const float bright = static_cast<float>(tp[0] + tp[1] + tp[2]) / 3.0f * (1.0f / 65535.0f);
            for (int c = 0; c < 3; ++c) {
                float v = mean[c] * bright * q;
                // A bright tile pixel over a dark block can go far beyond the range, and
                // converting such a float to 16 bits would be undefined. With a tone in 0..1 the
                // mix below then stays in range.
                if (v > 65535.0f) v = 65535.0f;
                d[3 * x + c] = static_cast<unsigned short>(v * T + static_cast<float>(tp[c]) * (1.0f - T));
            }
        }
    }
}

// Truncates, with a least side of 5: 400 x 0.008 = 3.2 gives 5. A tile can therefore be larger
// than a tiny picture, which then has a single cut block.
inline int tileSide(int side, float f)
{
    const int t = static_cast<int>(static_cast<float>(side) * f);
    return t <= 4 ? 5 : t;
}

// Tile search, then the result through the layer blend and the selective areas.
int matchAndStore(const MP_KernelEntry& row, MP_MosaicMatch& m, unsigned short* dst, int srcBpp, int dstBpp,
                  MP_Params* params)
{
    // Owned here and only lent to m, so m.rowSums must not be used after this function returns.
    std::unique_ptr<std::int64_t[]> rowSums(new (std::nothrow) std::int64_t[MP_mosaicRowSumCount(m)]);
    if (!rowSums) return MP_OUTOFMEMORY;
    MP_mosaicRowSums(m, rowSums.get());
    m.rowSums = rowSums.get();
    // Rounded up so that a cut last row is painted too: height 100 with tiles of 30 gives 4 rows,
    // the last 10 pixels high.
    const int tileRows = (m.height + m.th - 1) / m.th;
    if (const int status = MP_ForEachBandBatched(tileRows, true,
                                                 [&m](int r0, int r1, int) {
                                                     for (int r = r0; r < r1; ++r)
                                                         MP_Task_calcPixelFotoMosaik(m, r * m.th);
                                                 });
        status != MP_SUCCESS)
        return status;
    if (const int status = MP_calcPrepareGeometry(m.width, m.height, row.geometryRow, params); status != MP_SUCCESS)
        return status;
    return MP_storePassResult(row, m.width, m.height, m.src, dst, srcBpp, dstBpp, params, m.mosaic);
}

}  // namespace

// This and the three functions below work out the power for each value, so p is free;
// mosaic_createblock reads the same results from tables for its five fixed powers.
void mosaic_gamma(int w, int h, const unsigned short* in, unsigned short* out, float p)
{
    transform(w, h, in, out, kKeep, [p](unsigned short v) { return toned(v, p); });
}
void mosaic_mirror(int w, int h, const unsigned short* in, unsigned short* out, float p)
{
    transform(w, h, in, out, kMirror, [p](unsigned short v) { return toned(v, p); });
}
void mosaic_flip(int w, int h, const unsigned short* in, unsigned short* out, float p)
{
    transform(w, h, in, out, kFlip, [p](unsigned short v) { return toned(v, p); });
}
void mosaic_mirrorflip(int w, int h, const unsigned short* in, unsigned short* out, float p)
{
    transform(w, h, in, out, kMirrorFlip, [p](unsigned short v) { return toned(v, p); });
}

// Scales one part of the picture (corners as fractions of W and H) to tile size and stores its
// variants from slot first on. Returns the next free slot, or the status of a failed scaling,
// which callers recognise by its negative sign. The store needs room for 20 more tiles with
// variants, 5 without; tile is scratch space that every call overwrites.
int mosaic_createblock(int first, int tw, int th, int W, int H, std::size_t S, float x0, float y0, float x1, float y1,
                       const unsigned short* src, unsigned short* tile, unsigned short* store, bool variants)
{
    const float fw = static_cast<float>(W), fh = static_cast<float>(H);
    if (const int status = MP_MT_zoomPreviewPicture(src, tile, static_cast<float>(tw), static_cast<float>(th),
                                                    static_cast<float>(tw), fw, fh, x0 * fw, y0 * fh, x1 * fw, y1 * fh);
        status != MP_SUCCESS)
        return status;
    const ToneTables& tables = toneTables();
    int next = first;
    for (int k = 0; k < 5; ++k) {
        const unsigned short* table = tables.t[k];
        const auto tone = [table](unsigned short v) { return table[v]; };
        // With variants, tone k in orientation o lands in slot first + 4k + o; without, tone k
        // lands in first + k.
        for (const Orientation o : {kKeep, kMirror, kFlip, kMirrorFlip}) {
            // kKeep stands first in the list, so leaving here keeps exactly one tile per tone.
            if (o != kKeep && !variants) break;
            transform(tw, th, tile, store + static_cast<std::size_t>(next) * S, o, tone);
            ++next;
        }
    }
    return next;
}

void MP_Task_calcPixelFotoMosaik(const MP_MosaicMatch& m, int y0)
{
    // Without tiles there is nothing to start the search from, so the rows stay unpainted.
    if (y0 < 0 || y0 >= m.height || m.N <= 0) return;
    const int rows = (y0 + m.th < m.height ? y0 + m.th : m.height) - y0;
    // Restarting at tile 0 in each tile row keeps the rows independent of each other. Within a
    // row, neighbouring blocks tend to look alike, so the last choice gives a low first bound and
    // quick rejections.
    int previous = 0;
    BlockSums sums;
    for (int x0 = 0; x0 < m.width; x0 += m.tw) {
        const Block b{x0, y0, (x0 + m.tw < m.width ? x0 + m.tw : m.width) - x0, rows};
        // The bound needs the tile's whole row: whole-width blocks only.
        sums.used = m.rowSums && b.columns == m.tw && rows <= 1024;
        // The block is summed once here, and the sums then serve the test of every candidate tile.
        if (sums.used) {
            sums.total[0] = sums.total[1] = sums.total[2] = 0;
            for (int r = 0; r < rows; ++r) {
                std::int64_t* d = sums.row + 3 * r;
                d[0] = d[1] = d[2] = 0;
                const unsigned short* p = sourceAt(m, x0, y0 + r);
                for (int x = 0; x < b.columns; ++x)
                    for (int c = 0; c < 3; ++c) d[c] += p[static_cast<std::size_t>(x) * m.srcStride + c];
                for (int c = 0; c < 3; ++c) sums.total[c] += d[c];
            }
        }
        previous = chooseTile(m, b, previous, sums);
        paintBlock(m, b, previous);
    }
}

// One extra triple per tile holds its total: 180 tiles of 20 rows need 180 x 21 x 3 = 11340 sums.
std::size_t MP_mosaicRowSumCount(const MP_MosaicMatch& m)
{
    return static_cast<std::size_t>(m.N) * (static_cast<std::size_t>(m.th) + 1) * 3;
}

// Needs N, S, tw, th and tiles set in m, and room for MP_mosaicRowSumCount values. It must run
// before the search, which trusts these sums to match the tiles.
void MP_mosaicRowSums(const MP_MosaicMatch& m, std::int64_t* sums)
{
    for (int k = 0; k < m.N; ++k) {
        std::int64_t* tile = sums + static_cast<std::size_t>(k) * (static_cast<std::size_t>(m.th) + 1) * 3;
        std::int64_t* all = tile + 3 * static_cast<std::size_t>(m.th);
        all[0] = all[1] = all[2] = 0;
        for (int r = 0; r < m.th; ++r) {
            const unsigned short* t = m.tiles + static_cast<std::size_t>(k) * m.S +
                                      static_cast<std::size_t>(r) * static_cast<std::size_t>(m.tw) * 3;
            std::int64_t* d = tile + 3 * static_cast<std::size_t>(r);
            d[0] = d[1] = d[2] = 0;
            for (int x = 0; x < m.tw; ++x)
                for (int c = 0; c < 3; ++c) d[c] += t[3 * x + c];
            for (int c = 0; c < 3; ++c) all[c] += d[c];
        }
    }
}

MP_MosaicTiles MP_fotoMosaikTiles(const MP_Params* params, int width, int height)
{
    // A higher control gives smaller tiles: 0 makes a side 3 % of the picture's, 1 makes it 0.8 %.
    const float f = (1.0f - MP_unitControl(params->p[0][0])) * 0.022f + 0.008f;
    MP_MosaicTiles t{tileSide(width, f), tileSide(height, f), 1};
    // Pieces per side: 0 gives 1, 0.5 gives 5 (5.509 truncated) and 1 gives 10. The 0.001 lifts
    // steps such as 1/9 clear of their whole number, so rounding cannot drop them to the one
    // below.
    t.pieces = MP_iclamp(static_cast<int>((0.001f + MP_unitControl(params->p[1][0])) * 9.0f + 1.0f), 1, 10);
    return t;
}

MP_MosaicTiles MP_themeMosaikTiles(const MP_Params* params, int width, int height)
{
    // The size control sits in row 1 here, not in row 0 as for the photo mosaic; sides run from 3
    // % down to 0.4 %.
    const float f = (1.0f - MP_unitControl(params->p[1][0])) * 0.026f + 0.004f;
    return MP_MosaicTiles{tileSide(width, f), tileSide(height, f), kThemeGrid};
}

int MP_calcPixelFotoMosaik(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                           MP_Params* params)
{
    static const MP_KernelEntry& kRow = MP_KernelRowOf(MP_calcPixelFotoMosaik);
    if (const int status = MP_CheckDriverArguments(width, height, src, dst, srcBpp, dstBpp, params);
        status != MP_SUCCESS)
        return status;
    // Packed source pixels are required, as the stride below is fixed at 3 values.
    if (srcBpp != 6) return MP_NORESOLUTION;
    const MP_MosaicTiles tiles = MP_fotoMosaikTiles(params, width, height);
    const int tw = tiles.tw, th = tiles.th, n = tiles.pieces;
    const std::uint64_t S = 3ull * static_cast<std::uint64_t>(tw) * static_cast<std::uint64_t>(th);

    auto mosaic = takeValues(3ull * static_cast<std::uint64_t>(width) * static_cast<std::uint64_t>(height));
    // Each allocation is tried only if the one before succeeded, so testing the last pointer
    // covers them all.
    auto store = mosaic ? takeValues(S * kPhotoTiles) : nullptr;
    auto tile = store ? takeValues(S) : nullptr;
    if (!tile) return MP_OUTOFMEMORY;

    int next = 0;
    const float fn = static_cast<float>(n);
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j) {
            if (MP_UI_GetIsCalculatingCancelRequest() != 0) return MP_CANCELLED;
            // Pieces are taken row by row. Example: with n = 4, i = 0 and j = 1 cover x from 0.25
            // to 0.5 and y from 0 to 0.25.
            next = mosaic_createblock(next, tw, th, width, height, S, static_cast<float>(j) / fn,
                                      static_cast<float>(i) / fn, static_cast<float>(j + 1) / fn,
                                      static_cast<float>(i + 1) / fn, src, tile.get(), store.get(), true);
            if (next < 0) return next;
        }
    MP_MosaicMatch m;
    m.width = width;
    m.height = height;
    m.tw = tw;
    m.th = th;
    m.S = static_cast<std::size_t>(S);
    m.N = next;
    m.tone = MP_unitControl(params->p[2][0]);
    m.src = src;
    m.srcStride = 3;
    m.tiles = store.get();
    m.mosaic = mosaic.get();
    return matchAndStore(kRow, m, dst, srcBpp, dstBpp, params);
}

int MP_calcPixelThemeMosaik(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                            MP_Params* params)
{
    static const MP_KernelEntry& kRow = MP_KernelRowOf(MP_calcPixelThemeMosaik);
    MP_TextureView theme;
    if (const int status =
            MP_BeginTextureOperator(width, height, src, dst, srcBpp, dstBpp, params, 540, 542, 6, &theme);
        status != MP_SUCCESS)
        return status;
    // Whole texels only: a theme 100 wide gives cells of 16, and its last 4 columns go unused.
    const int cw = theme.width / kThemeGrid, ch = theme.height / kThemeGrid;
    if (cw < 1 || ch < 1) return MP_OUTOFMEMORY;  // a picture below 6 texels has empty cells
    const MP_MosaicTiles tiles = MP_themeMosaikTiles(params, width, height);
    const int tw = tiles.tw, th = tiles.th;
    const std::uint64_t S = 3ull * static_cast<std::uint64_t>(tw) * static_cast<std::uint64_t>(th);

    auto mosaic = takeValues(3ull * static_cast<std::uint64_t>(width) * static_cast<std::uint64_t>(height));
    auto store = mosaic ? takeValues(S * kThemeTiles) : nullptr;
    auto cell = store ? takeValues(3ull * static_cast<std::uint64_t>(cw) * static_cast<std::uint64_t>(ch)) : nullptr;
    auto tile = cell ? takeValues(S) : nullptr;
    if (!tile) return MP_OUTOFMEMORY;

    const unsigned short* texels = theme.texels16();
    int next = 0;
    for (int cr = 0; cr < kThemeGrid; ++cr)
        for (int cc = 0; cc < kThemeGrid; ++cc) {
            if (MP_UI_GetIsCalculatingCancelRequest() != 0) return MP_CANCELLED;
            // Copies the cell out of the wider texture rows, as the scaling is given a picture
            // exactly cw wide. Example: in a 60 x 60 theme, cell row 1, column 2 starts at value
            // (10 x 60 + 20) x 3 = 1860.
            for (int y = 0; y < ch; ++y)
                std::memcpy(cell.get() + static_cast<std::size_t>(y) * cw * 3,
                            texels + (static_cast<std::size_t>(cr * ch + y) * theme.width + cc * cw) * 3,
                            static_cast<std::size_t>(cw) * 3 * sizeof(unsigned short));
            next = mosaic_createblock(next, tw, th, cw, ch, S, 0.0f, 0.0f, 1.0f, 1.0f, cell.get(), tile.get(),
                                      store.get(), false);
            if (next < 0) return next;
        }
    MP_MosaicMatch m;
    m.width = width;
    m.height = height;
    m.tw = tw;
    m.th = th;
    m.S = static_cast<std::size_t>(S);
    m.N = next;
    m.tone = MP_unitControl(params->p[2][0]);
    m.src = src;
    // Bytes per pixel to 16-bit values per pixel: 8 becomes 4, and the search then skips the
    // fourth value.
    m.srcStride = srcBpp / 2;
    m.tiles = store.get();
    m.mosaic = mosaic.get();
    return matchAndStore(kRow, m, dst, srcBpp, dstBpp, params);
}
