#pragma once
// The common frame of every operator's CPU driver: selective geometry, layer blending, the
// choice between the full and the reduced task, the band pass with progress, and in-place runs.
//
// An operator author writes only the effect: a callable that, for a span of one row, computes
// the effect colour of each pixel in the unit range. Everything else is done here, once:
//
//   int MP_calcPixelMyOperator(int width, int height, unsigned short* src, unsigned short* dst,
//                              int srcBpp, int dstBpp, MP_Params* params)
//   {
//       static const MP_KernelEntry& kRow = MP_KernelRowOf(MP_calcPixelMyOperator);
//       const float amount = params->p[0][0];            // read the operator's rows first
//       // ... pre-passes (planes, tables) here, before MP_RunOperator ...
//       return MP_RunOperator(kRow, width, height, src, dst, srcBpp, dstBpp, params,
//                             [&](const MP_OperatorSpan& s) {
//                                 for (int i = 0; i < s.count(); ++i)
//                                     for (int c = 0; c < 3; ++c)
//                                         s.e[3 * i + c] = s.o[3 * i + c] * amount;
//                             });
//   }
//
// The operator's layer and geometry rows come from its kernel table row (layerRow, geometryRow),
// so a driver cannot disagree with its row.
//
// What MP_RunOperator does:
// 1. Checks its arguments: null buffer or record -> MP_ZEROPOINTER; width or height <= 0, or
//    more than MP_MAX_PIXELS pixels, bytes per pixel that are not an even number >= 6 ->
//    MP_NORESOLUTION. Nothing is written then.
// 2. geometryRow >= 0: MP_calcPrepareGeometry(width, height, geometryRow, params) (which rewrites
//    that row in place: the record serves this one call); MP_OUTOFMEMORY when its tables cannot
//    be allocated. A driver that needs geometry_needed before its pre-passes prepares the row
//    itself and sets options.geometryPrepared. geometryRow < 0: the operator has no geometry
//    control, no geometry is used.
// 3. Reads the layer row (layerRow < 0: no layer control, i.e. mode 0 at 100 %) and picks the
//    full task when the mode's integer part is > 0, the opacity is below 100 % (a NaN opacity
//    does not count) or a geometry set is in use; else the reduced task.
// 4. Runs the rows in batched bands on the task pool (MP_ForEachBandBatched), reporting progress
//    after every batch unless options.reportProgress is false. Every row is visited in spans of
//    at most MP_OPERATOR_SPAN pixels; per span:
//    - o: the source colours in the unit range (value * 1.5259022e-5), 3 floats per pixel;
//    - opacity (full task with geometry only, else null): the selective opacity per pixel;
//      a span in which no pixel has an opacity above 0 keeps its source values and is not
//      handed to the kernel at all (kernels must not count on seeing every span);
//    - the kernel fills e, 3 floats per pixel, unclamped;
//    - reduced task: each channel written as 0 below 0, 65535 above 1, else trunc(v * 65535)
//      (NaN as 0);
//    - full task: a pixel with opacity <= 0 keeps its exact source value (the kernel may skip
//      such pixels; their effect is never read); otherwise l = MP_calcLayerMethodOpacity(mode, o,
//      e, opacity %), blended with o by MP_calcGeometryMethodBlend when the opacity is below 1,
//      written as trunc(l * 65535).
// 5. Returns MP_SUCCESS, MP_CANCELLED when a cancel request dropped bands (rows of dropped bands
//    are not written; the caller discards the result), or MP_OUTOFMEMORY (see 2 and the copy
//    below).
//
// In-place runs (src == dst): spans are computed completely before they are written, so an
// operator that reads only the pixels of its own span (s.o, or s.source at its own span) works in
// place as it is. An operator that reads other source pixels (neighbours, other rows) sets
// options.readsNeighbours: when src == dst the frame then works from a private copy of the
// source (MP_OUTOFMEMORY when it cannot be allocated), which s.source points to. Buffers that
// overlap without being identical always get the copy. A kernel that reads outside its span only
// the rows y - 1, y and y + 1, through s.rows, sets options.readsAdjacentRows instead: in place
// the frame then keeps, per band, the rows just above and below it (taken before any band runs)
// and each row before it is overwritten, so no picture copy is made; s.source is then the picture
// being written and must not be read outside the span.
//
// Kernels run concurrently on different rows: they may read shared state prepared before the
// call, never write it. Only the first three 16-bit values of a pixel are read and written
// (bytes per pixel above 6 leave the rest of each destination pixel as it was).
//
// Drivers whose passes do not fit the span scheme (column-interleaved tasks, private result
// images) use the pieces directly: MP_readLayerRow, MP_isFullTaskNeeded, MP_loadSpan,
// MP_calcGeometryRowOpacity, MP_storeSpanFull and MP_storeSpanReduced give the same results.
#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "MP_BlendModes.h"
#include "MP_Geometry.h"
#include "MP_KernelTable.h"
#include "MP_Params.h"
#include "MP_Status.h"
#include "MP_Task.h"

inline constexpr int MP_OPERATOR_SPAN = 512;  // pixels per span handed to a kernel

// Mode (integer part of p[row][0]) and opacity (p[row][1] / 100) of a layer row.
struct MP_OperatorLayer {
    int mode = 0;
    float opacity = 1.0f;
};

// The layer row's values; a row outside 0..10 gives mode 0 at opacity 1. Modes are limited to
// -1..1000 before truncation (NaN counts as 0), so no float-to-int conversion can overflow.
MP_OperatorLayer MP_readLayerRow(const MP_Params* params, int layerRow);
// Full task when mode > 0, opacity < 1 or geometryInUse.
bool MP_isFullTaskNeeded(const MP_OperatorLayer& layer, bool geometryInUse);

// One span of one row, as handed to a kernel.
struct MP_OperatorSpan {
    int y;                         // picture row
    int x0, x1;                    // columns [x0, x1)
    int width, height;             // picture size
    const unsigned short* source;  // the whole source picture (a private copy, see above)
    int sourceStride;              // 16-bit values per source pixel
    const float* o;                // source colours of the span, unit range, 3 per pixel
    const float* opacity;          // selective opacity per pixel, or null (no geometry)
    float* e;                      // out: effect colours, 3 per pixel
    bool full;                     // the full task runs
    // The source rows y - 1, y and y + 1 (edge rows repeated) from column 0, as they were before
    // the run.
    const unsigned short* rows[3];
    int count() const { return x1 - x0; }
    // Source pixel x of row y + dy, dy in -1..1.
    const unsigned short* adjacent(int dy, int x) const
    {
        return rows[dy + 1] + static_cast<std::size_t>(x) * static_cast<std::size_t>(sourceStride);
    }
    // The source pixel (x, y') of the picture, x and y' anywhere in it.
    const unsigned short* pixel(int x, int yy) const
    {
        return source + (static_cast<std::size_t>(yy) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) *
                            static_cast<std::size_t>(sourceStride);
    }
};

struct MP_OperatorOptions {
    bool reportProgress = true;     // progress message after every batch of bands
    bool readsNeighbours = false;   // the kernel reads source pixels outside its own span
    bool readsAdjacentRows = false;  // ... only in the rows y - 1 .. y + 1, through s.rows
    bool geometryPrepared = false;  // the driver already called MP_calcPrepareGeometry itself
};

// o[3i + c] = pixels[i * stride + c] * 1.5259022e-5 for n pixels.
void MP_loadSpan(const unsigned short* pixels, int stride, int n, float* o);
// The first three values of n source pixels into the destination (nothing when they are the same).
void MP_copySpanSource(const unsigned short* src, int srcStride, unsigned short* dst, int dstStride, int n);
// Reduced task's store of n effect colours.
void MP_storeSpanReduced(const float* e, int n, unsigned short* dst, int dstStride);
// Full task's store: layer blend, geometry blend and 16-bit store; opacity may be null (no
// geometry, or every pixel fully selected). src holds the exact source pixels that pixels with
// opacity <= 0 keep. e may be overwritten.
void MP_storeSpanFull(const unsigned short* src, int srcStride, const float* o, float* e, const float* opacity, int n,
                      const MP_OperatorLayer& layer, unsigned short* dst, int dstStride);

// State of one MP_RunOperator call (the template's non-template part).
struct MP_OperatorRun {
    int width = 0, height = 0;
    const unsigned short* source = nullptr;  // what kernels and stores read (maybe the copy)
    unsigned short* destination = nullptr;
    int sourceStride = 3, destinationStride = 3;
    MP_Params* params = nullptr;
    MP_OperatorLayer layer;
    bool geometry = false;  // geometry sets in use (opacity per pixel)
    bool full = false;
    unsigned short* copy = nullptr;  // private source copy, owned
};

// Steps 1 to 3 and the source copy; MP_SUCCESS or the status to return.
int MP_beginOperator(MP_OperatorRun& run, const MP_KernelEntry& row, int width, int height, const unsigned short* src,
                     unsigned short* dst, int srcBpp, int dstBpp, MP_Params* params, const MP_OperatorOptions& options);
void MP_endOperator(MP_OperatorRun& run);

// In-place runs of kernels that read the adjacent rows: the band plan (batches of `threads` bands,
// as the batched band runner cuts them) and the kept rows, two per band of the pass (the rows just
// above and below it) and two rolling rows per band of a batch.
struct MP_KeptRows {
    int threads = 1, batches = 1, bands = 0;
    std::size_t rowValues = 0;          // 16-bit values per source row
    unsigned short* memory = nullptr;  // owned
};
// Plans the bands and keeps the rows around each of them: MP_SUCCESS or MP_OUTOFMEMORY.
int MP_keepBandEdges(MP_KeptRows& kept, const MP_OperatorRun& run);
void MP_releaseKeptRows(MP_KeptRows& kept);
// Runs band(context, y0, y1, bandIndex, slot) over the plan, batch after batch, reporting progress
// after each when reportProgress; slot numbers the bands of a batch. The band runner's status.
int MP_runKeptBands(const MP_KeptRows& kept, int height, bool reportProgress,
                    void (*band)(void* context, int y0, int y1, int bandIndex, int slot), void* context);
// Keeps row y of the band [y0, y1) and points rows at the source rows y - 1, y, y + 1.
void MP_keepRow(const MP_KeptRows& kept, const MP_OperatorRun& run, int bandIndex, int slot, int y0, int y1, int y,
                const unsigned short* rows[3]);
// rows at the source rows y - 1, y, y + 1 of the run's source (edge rows repeated).
inline void MP_sourceRows(const MP_OperatorRun& run, int y, const unsigned short* rows[3])
{
    const std::size_t rowValues = static_cast<std::size_t>(run.width) * static_cast<std::size_t>(run.sourceStride);
    rows[0] = run.source + static_cast<std::size_t>(y > 0 ? y - 1 : 0) * rowValues;
    rows[1] = run.source + static_cast<std::size_t>(y) * rowValues;
    rows[2] = run.source + static_cast<std::size_t>(y + 1 < run.height ? y + 1 : y) * rowValues;
}

// The rows [y0, y1) of a run; kept: the in-place plan of readsAdjacentRows (band and slot of the
// band [y0, y1)), else null.
template <class Kernel>
void MP_runOperatorRows(const MP_OperatorRun& run, int y0, int y1, Kernel& kernel, const MP_KeptRows* kept = nullptr,
                        int bandIndex = 0, int slot = 0)
{
    alignas(64) float o[3 * MP_OPERATOR_SPAN];
    alignas(64) float e[3 * MP_OPERATOR_SPAN];
    alignas(64) float g[MP_OPERATOR_SPAN];
    const std::size_t ss = static_cast<std::size_t>(run.sourceStride);
    const std::size_t ds = static_cast<std::size_t>(run.destinationStride);
    MP_OperatorSpan span{};
    span.width = run.width;
    span.height = run.height;
    span.source = run.source;
    span.sourceStride = run.sourceStride;
    span.o = o;
    span.e = e;
    span.full = run.full;
    const bool withOpacity = run.full && run.geometry;
    span.opacity = withOpacity ? g : nullptr;
    for (int y = y0; y < y1; ++y) {
        const std::size_t rowIndex = static_cast<std::size_t>(y) * static_cast<std::size_t>(run.width);
        if (kept)
            MP_keepRow(*kept, run, bandIndex, slot, y0, y1, y, span.rows);
        else
            MP_sourceRows(run, y, span.rows);
        for (int x0 = 0; x0 < run.width; x0 += MP_OPERATOR_SPAN) {
            const int x1 = run.width - x0 > MP_OPERATOR_SPAN ? x0 + MP_OPERATOR_SPAN : run.width;
            const int n = x1 - x0;
            const unsigned short* s = run.source + (rowIndex + static_cast<std::size_t>(x0)) * ss;
            unsigned short* d = run.destination + (rowIndex + static_cast<std::size_t>(x0)) * ds;
            int cover = MP_GEO_COVER_SOME | MP_GEO_COVER_FULL;
            if (withOpacity) {
                cover = MP_calcGeometryRowOpacity(y, x0, x1, run.params, g);
                if (!(cover & MP_GEO_COVER_SOME)) {  // nothing selected: the source stays, nothing computed
                    MP_copySpanSource(s, run.sourceStride, d, run.destinationStride, n);
                    continue;
                }
            }
            MP_loadSpan(s, run.sourceStride, n, o);
            span.y = y;
            span.x0 = x0;
            span.x1 = x1;
            kernel(static_cast<const MP_OperatorSpan&>(span));
            if (run.full)
                MP_storeSpanFull(s, run.sourceStride, o, e, (cover & MP_GEO_COVER_FULL) ? nullptr : g, n, run.layer, d,
                                 run.destinationStride);
            else
                MP_storeSpanReduced(e, n, d, run.destinationStride);
        }
    }
}

// For drivers whose row has an idle rule: when the record is idle (the row's rule says the run
// would change nothing) the source's first three values per pixel are copied into the destination
// and true is returned with *status MP_SUCCESS, so an idle run is exact where the float frame would
// round; bad arguments also return true with the argument check's status. Otherwise false.
bool MP_passIdleOperator(const MP_KernelEntry& row, int width, int height, const unsigned short* src,
                         unsigned short* dst, int srcBpp, int dstBpp, const MP_Params* params, int* status);

// The whole frame (see the top of this file). kernel: void(const MP_OperatorSpan&).
template <class Kernel>
int MP_RunOperator(const MP_KernelEntry& row, int width, int height, const unsigned short* src, unsigned short* dst,
                   int srcBpp, int dstBpp, MP_Params* params, Kernel&& kernel, const MP_OperatorOptions& options = {})
{
    MP_OperatorRun run;
    const bool keepRows =
        options.readsAdjacentRows && static_cast<const void*>(src) == static_cast<const void*>(dst);
    int status = MP_beginOperator(run, row, width, height, src, dst, srcBpp, dstBpp, params, options);
    if (status != MP_SUCCESS) return status;
    if (keepRows) {
        MP_KeptRows kept;
        status = MP_keepBandEdges(kept, run);
        if (status == MP_SUCCESS) {
            struct Context {
                const MP_OperatorRun* run;
                const MP_KeptRows* kept;
                std::remove_reference_t<Kernel>* kernel;
            } context{&run, &kept, &kernel};
            status = MP_runKeptBands(
                kept, height, options.reportProgress,
                [](void* c, int y0, int y1, int bandIndex, int slot) {
                    const Context& k = *static_cast<const Context*>(c);
                    MP_runOperatorRows(*k.run, y0, y1, *k.kernel, k.kept, bandIndex, slot);
                },
                &context);
        }
        MP_releaseKeptRows(kept);
    } else {
        status = MP_ForEachBandBatched(height, options.reportProgress,
                                       [&](int y0, int y1, int) { MP_runOperatorRows(run, y0, y1, kernel); });
    }
    MP_endOperator(run);
    return status;
}
