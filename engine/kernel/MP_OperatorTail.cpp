/*
 * Holds the non-template machinery behind operator runs: conversion between 16-bit values and unit
 * floats, the layer and geometry store, run setup, and row keeping for in-place neighbour reads.
 * MP_beginOperator checks the arguments, prepares geometry, picks the task and copies the source
 * where the overlap requires it; the row loop then loads and stores spans, and MP_endOperator
 * frees the copy. For in-place kernels that read adjacent rows, MP_keepBandEdges must run before
 * any band writes; MP_runKeptBands and MP_keepRow then follow its plan until MP_releaseKeptRows.
 * MP_passIdleOperator replaces the whole run with an exact copy.
 */
#include "MP_OperatorTail.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <new>
#include <utility>

#include "MP_Arguments.h"
#include "MP_Avx2.h"
#include "MP_KernelRegistry.h"
#include "MP_Settings.h"
#include "MP_BlendKernels.h"
#include "MP_Simd.h"

namespace {

constexpr float kToUnit = 1.5259022e-5f;

// trunc(v * 65535) after limiting v to 0..1; NaN gives 0.
inline unsigned short toUShort(float v)
{
    // The test is phrased so that NaN fails it and becomes 0. Both limits must precede the int
    // conversion, which is undefined for NaN and for values outside int. 0.5 gives trunc(32767.5)
    // = 32767.
    v = v > 0.0f ? v : 0.0f;
    v = v < 1.0f ? v : 1.0f;
    return static_cast<unsigned short>(static_cast<int>(v * 65535.0f));
}

// Stride 3 selects the packed layout, where pixels follow each other without gaps and one flat
// loop over 3 * n values is enough. Any other argument (callers pass 0) uses the run-time stride
// and skips the extra values of each pixel.
template <int Stride>
void loadSpan(const unsigned short* pixels, int stride, int n, float* o)
{
    if constexpr (Stride == 3) {
        (void)stride;
        for (int i = 0; i < 3 * n; ++i) o[i] = static_cast<float>(pixels[i]) * kToUnit;
    } else {
        for (int i = 0; i < n; ++i)
            for (int c = 0; c < 3; ++c)
                o[3 * i + c] = static_cast<float>(pixels[std::size_t(i) * stride + c]) * kToUnit;
    }
}

#if MP_SIMD
// Eight values: limited to 0..1 (NaN -> 0), trunc(v * 65535), packed to unsigned 16 bits.
inline __m128i toUShort8(MP_f4 a, MP_f4 b)
{
    // maxps(x, 0) is x > 0 ? x : 0 (NaN -> 0), minps(x, 1) is x < 1 ? x : 1.
    const __m128 zero = _mm_setzero_ps(), one = _mm_set1_ps(1.0f), scale = _mm_set1_ps(65535.0f);
    a.v = _mm_mul_ps(_mm_min_ps(_mm_max_ps(a.v, zero), one), scale);
    b.v = _mm_mul_ps(_mm_min_ps(_mm_max_ps(b.v, zero), one), scale);
    // 0..65535 as int32; shift into the signed range for the saturating pack and back.
    const __m128i bias = _mm_set1_epi32(32768);
    // The signed pack would saturate everything above 32767, hence the bias: 65535 becomes 32767
    // (0x7FFF), packs unchanged, and the xor makes it 0xFFFF; 0 becomes -32768 (0x8000) and
    // returns to 0.
    const __m128i ia = _mm_sub_epi32(_mm_cvttps_epi32(a.v), bias);
    const __m128i ib = _mm_sub_epi32(_mm_cvttps_epi32(b.v), bias);
    return _mm_xor_si128(_mm_packs_epi32(ia, ib), _mm_set1_epi16(static_cast<short>(0x8000)));
}
#endif

template <int Stride>
void storeReduced(const float* e, int n, unsigned short* dst, int stride)
{
    if constexpr (Stride == 3) {
        (void)stride;
        int i = 0;
        const int count = 3 * n;
#if MP_SIMD
        // Channels are all treated alike here, so groups of eight may split a pixel. For n = 5
        // there are 15 values: one group of eight, then seven through the scalar loop.
        for (; i + 8 <= count; i += 8)
            _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), toUShort8(MP_load4(e + i), MP_load4(e + i + 4)));
#endif
        for (; i < count; ++i) dst[i] = toUShort(e[i]);
    } else {
        // Only the first three values of a pixel are written; any further ones in the destination
        // keep their content.
        for (int i = 0; i < n; ++i)
            for (int c = 0; c < 3; ++c) dst[std::size_t(i) * stride + c] = toUShort(e[3 * i + c]);
    }
}

#if MP_SIMD
// The values of four pixels spread over their twelve channels: [a a a b] [b b c c] [c d d d].
inline void spreadToChannels(__m128 v, MP_f4* out)
{
    // _MM_SHUFFLE names the highest lane first, so (1, 0, 0, 0) reads a a a b from the lowest lane
    // up.
    out[0].v = _mm_shuffle_ps(v, v, _MM_SHUFFLE(1, 0, 0, 0));
    out[1].v = _mm_shuffle_ps(v, v, _MM_SHUFFLE(2, 2, 1, 1));
    out[2].v = _mm_shuffle_ps(v, v, _MM_SHUFFLE(3, 3, 3, 2));
}
#endif

using namespace MP_BlendKernels;

// The full store of n three-channel pixels in one pass: layer blend of mode M (with the opacity
// mix when Mix), the geometry blend when Geo (opacity g per pixel), 16-bit store. In place, src
// and dst are the same values: every group is read before it is written.
template <int M, bool Mix, bool Geo>
void fusedFull(const unsigned short* src, const float* o, const float* e, const float* g, int n, float opacity,
               unsigned short* dst)
{
    int p = 0;
#if MP_SIMD
    const __m128 zero = _mm_setzero_ps();
    // Eight pixels are 24 channel values, or three stores of eight. Each store needs two vectors
    // of four floats, which is why gs and ms have six entries.
    for (; p + 8 <= n; p += 8) {
        const std::size_t i = 3 * std::size_t(p);
        MP_f4 gs[6], ms[6];
        if constexpr (Geo) {
            spreadToChannels(_mm_loadu_ps(g + p), gs);
            spreadToChannels(_mm_loadu_ps(g + p + 4), gs + 3);
        }
        // Modes with usesMean need one value per pixel derived from all three effect channels. The
        // vectors below cut across pixels, so it is computed per pixel first and then spread over
        // the channels.
        if constexpr (usesMean<M>) {
            alignas(16) float m[8];
            for (int k = 0; k < 8; ++k) m[k] = effectMean<M>(e[i + 3 * k], e[i + 3 * k + 1], e[i + 3 * k + 2]);
            spreadToChannels(_mm_load_ps(m), ms);
            spreadToChannels(_mm_load_ps(m + 4), ms + 3);
        } else {
            for (MP_f4& v : ms) v.v = zero;
        }
        // Group h covers values 8h to 8h + 7 and uses the spread vectors 2h and 2h + 1. For h = 1
        // that is values 8 to 15: the last channel of pixel 2, all of pixels 3 and 4, and the
        // first channel of pixel 5.
        for (int h = 0; h < 3; ++h) {
            const std::size_t j = i + 8 * std::size_t(h);
            const MP_f4 o0 = MP_load4(o + j), o1 = MP_load4(o + j + 4);
            MP_f4 l0 = mixClamp<Mix>(blend<M>(o0, MP_load4(e + j), ms[2 * h]), o0, opacity);
            MP_f4 l1 = mixClamp<Mix>(blend<M>(o1, MP_load4(e + j + 4), ms[2 * h + 1]), o1, opacity);
            if constexpr (Geo) {
                const MP_f4 g0 = gs[2 * h], g1 = gs[2 * h + 1];
                l0 = geometryBlend(o0, l0, g0);
                l1 = geometryBlend(o1, l1, g1);
                // Each comparison lane is all ones or all zeros, and the signed pack narrows it to
                // 0xFFFF or 0 per channel. Channels whose g is not above 0, NaN included, then
                // take the source bits themselves, with no round trip through float.
                const __m128i inside = _mm_packs_epi32(_mm_castps_si128(_mm_cmpgt_ps(g0.v, zero)),
                                                       _mm_castps_si128(_mm_cmpgt_ps(g1.v, zero)));
                const __m128i keep = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + j));
                const __m128i r = toUShort8(l0, l1);
                _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + j),
                                 _mm_or_si128(_mm_and_si128(inside, r), _mm_andnot_si128(inside, keep)));
            } else {
                _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + j), toUShort8(l0, l1));
            }
        }
    }
#endif
    // Finishes the up to seven pixels left by the vector loop, or does all of them without SIMD.
    // Both loops have to apply the same steps, or a pixel's result would depend on its position in
    // the span.
    for (; p < n; ++p) {
        const std::size_t i = 3 * std::size_t(p);
        if constexpr (Geo) {
            // Negated rather than written as g <= 0, so that a NaN opacity also keeps the source,
            // as the vector mask does.
            if (!(g[p] > 0.0f)) {
                dst[i] = src[i];
                dst[i + 1] = src[i + 1];
                dst[i + 2] = src[i + 2];
                continue;
            }
        }
        const float m = effectMean<M>(e[i], e[i + 1], e[i + 2]);
        for (int c = 0; c < 3; ++c) {
            float l = mixClamp<Mix>(blend<M>(o[i + c], e[i + c], m), o[i + c], opacity);
            if constexpr (Geo) l = geometryBlend(o[i + c], l, g[p]);
            dst[i + c] = toUShort(l);
        }
    }
}

using FusedFunc = void (*)(const unsigned short* src, const float* o, const float* e, const float* g, int n,
                           float opacity, unsigned short* dst);

// Expands to one fusedFull instance per mode, with the mode number as its array position, so the
// table can be indexed by mode directly. A new mode below MP_LAYER_MODE_COUNT gets its entry
// without a change here.
template <bool Mix, bool Geo, std::size_t... I>
constexpr std::array<FusedFunc, sizeof...(I)> makeFusedTable(std::index_sequence<I...>)
{
    return {&fusedFull<static_cast<int>(I), Mix, Geo>...};
}
constexpr auto kSeq = std::make_index_sequence<MP_LAYER_MODE_COUNT>{};
// [Mix][Geo][mode]
constexpr std::array<FusedFunc, MP_LAYER_MODE_COUNT> kFused[2][2] = {
    {makeFusedTable<false, false>(kSeq), makeFusedTable<false, true>(kSeq)},
    {makeFusedTable<true, false>(kSeq), makeFusedTable<true, true>(kSeq)}};

// Pixels wider than three values: layer blend of the row first, then this store (l the result).
void storeFullStrided(const unsigned short* src, int srcStride, const float* o, const float* l, const float* opacity,
                      int n, unsigned short* dst, int dstStride)
{
    for (int i = 0; i < n; ++i) {
        // No opacity array means that every pixel is fully selected, so g is 1 and the
        // source-keeping branch is not taken.
        const float g = opacity ? opacity[i] : 1.0f;
        for (int c = 0; c < 3; ++c) {
            // Source and destination strides may differ, so each has its own index, while o and l
            // stay packed by three. Channel 1 of pixel 2 is at 9 for stride 4 and at 7 for stride
            // 3.
            const std::size_t si = std::size_t(i) * srcStride + c, di = std::size_t(i) * dstStride + c;
            dst[di] = g > 0.0f ? toUShort(geometryBlend(o[3 * i + c], l[3 * i + c], g)) : src[si];
        }
    }
}

bool overlaps(const void* a, std::size_t aBytes, const void* b, std::size_t bBytes)
{
    // Addresses are compared as integers because ordering pointers into unrelated buffers is
    // unspecified. The ranges are half-open: 600 bytes at 1000 and a buffer at 1600 only touch and
    // do not overlap.
    const auto pa = reinterpret_cast<std::uintptr_t>(a), pb = reinterpret_cast<std::uintptr_t>(b);
    return pa < pb + bBytes && pb < pa + aBytes;
}

// Bytes of a width x height picture of `stride` 16-bit values per pixel; 0 when not representable.
std::size_t pictureBytes(int width, int height, int stride)
{
    // The product of two positive ints fits in 64 bits. The factor for the stride may not, so it
    // is tested by division before multiplying. 100 x 50 pixels at stride 3 give 5000 * 6 = 30000
    // bytes.
    const std::uint64_t pixels = static_cast<std::uint64_t>(width) * static_cast<std::uint64_t>(height);
    const std::uint64_t perPixel = 2 * static_cast<std::uint64_t>(stride);
    if (pixels > std::numeric_limits<std::uint64_t>::max() / perPixel) return 0;
    const std::uint64_t bytes = pixels * perPixel;
    if (bytes > std::numeric_limits<std::size_t>::max()) return 0;
    return static_cast<std::size_t>(bytes);
}

}  // namespace

MP_OperatorLayer MP_readLayerRow(const MP_Params* params, int layerRow)
{
    MP_OperatorLayer layer;
    // The default layer, mode 0 at opacity 1, does not ask for the full task by itself.
    if (!params || layerRow < 0 || layerRow >= MP_MAX_PARAMETER) return layer;
    float mode = params->p[layerRow][0];
    // Values between -1 and 0 pass this line and truncate to mode 0, so -0.5 counts as no layer
    // mode.
    if (!(mode > -1.0f)) mode = mode < 0.0f ? -1.0f : 0.0f;  // NaN -> 0, very negative -> -1
    if (mode > 1000.0f) mode = 1000.0f;
    layer.mode = static_cast<int>(mode);
    layer.opacity = params->p[layerRow][1] * 0.01f;
    return layer;
}

bool MP_isFullTaskNeeded(const MP_OperatorLayer& layer, bool geometryInUse)
{
    // A NaN opacity fails the comparison and does not force the full task; neither does an opacity
    // above 1.
    return layer.mode > 0 || layer.opacity < 1.0f || geometryInUse;
}

void MP_loadSpan(const unsigned short* pixels, int stride, int n, float* o)
{
    if (stride == 3)
        loadSpan<3>(pixels, stride, n, o);
    else
        loadSpan<0>(pixels, stride, n, o);
}

void MP_copySpanSource(const unsigned short* src, int srcStride, unsigned short* dst, int dstStride, int n)
{
    if (src == dst) return;
    if (srcStride == 3 && dstStride == 3) {
        // With both sides packed, the whole run is one block of 6 bytes per pixel; memmove also
        // tolerates ranges that overlap.
        std::memmove(dst, src, 3 * sizeof(unsigned short) * std::size_t(n));
        return;
    }
    for (int i = 0; i < n; ++i)
        for (int c = 0; c < 3; ++c) dst[std::size_t(i) * dstStride + c] = src[std::size_t(i) * srcStride + c];
}

void MP_storeSpanReduced(const float* e, int n, unsigned short* dst, int dstStride)
{
    if (dstStride == 3)
        storeReduced<3>(e, n, dst, dstStride);
    else
        storeReduced<0>(e, n, dst, dstStride);
}

void MP_storeSpanFull(const unsigned short* src, int srcStride, const float* o, float* e, const float* opacity, int n,
                      const MP_OperatorLayer& layer, unsigned short* dst, int dstStride)
{
    // The one-pass kernels assume packed pixels on both sides. A wider stride on either side takes
    // the two-step route at the end.
    if (srcStride == 3 && dstStride == 3) {
        // layer.mode can be anything from -1 to 1000, so it is limited to a valid table index
        // here; values without an entry use entry 0.
        const int mode = layer.mode < 1 || layer.mode >= MP_LAYER_MODE_COUNT ? 0 : layer.mode;
        const bool mix = layer.opacity < 1.0f;
        int done = 0;
#if MP_HAVE_AVX2_PATH
        // The AVX2 routine returns how many leading pixels it has stored. The table function
        // continues from there, so every pointer, including the per-pixel opacity, moves on by
        // that many; when done equals n it has nothing left to do.
        if (MP_useAvx2())
            done = MP_fusedFullAvx2(mode, mix, opacity != nullptr)(src, o, e, opacity, n, layer.opacity, dst);
#endif
        const std::size_t c = 3 * std::size_t(done);
        kFused[mix ? 1 : 0][opacity ? 1 : 0][static_cast<std::size_t>(mode)](
            src + c, o + c, e + c, opacity ? opacity + done : nullptr, n - done, layer.opacity, dst + c);
        return;
    }
    // The blended colours replace the effect in e, which is why e is not const and is then passed
    // to the store as the layer result.
    MP_calcLayerMethodOpacityRow(layer.mode, o, e, e, n, layer.opacity);
    storeFullStrided(src, srcStride, o, e, opacity, n, dst, dstStride);
}

int MP_beginOperator(MP_OperatorRun& run, const MP_KernelEntry& row, int width, int height, const unsigned short* src,
                     unsigned short* dst, int srcBpp, int dstBpp, MP_Params* params, const MP_OperatorOptions& options)
{
    // Clears whatever the caller's object held, so run.copy is null on each early return. The old
    // value is not freed, so a run that still owns a copy must be ended before it is reused.
    run = MP_OperatorRun{};
    const int layerRow = row.layerRow, geometryRow = row.geometryRow;
    // Has to come first: the strides and sizes below, and the division by height for the copy,
    // rely on checked values.
    if (const int status = MP_CheckDriverArguments(width, height, src, dst, srcBpp, dstBpp, params);
        status != MP_SUCCESS)
        return status;
    const int srcStride = srcBpp / 2, dstStride = dstBpp / 2;
    const std::size_t srcBytes = pictureBytes(width, height, srcStride);
    const std::size_t dstBytes = pictureBytes(width, height, dstStride);
    if (srcBytes == 0 || dstBytes == 0) return MP_NORESOLUTION;

    // Preparation rewrites the geometry row, so it must precede the read of geometry_needed below.
    // Preparing twice would process an already rewritten row, hence the option for drivers that
    // did it themselves.
    if (geometryRow >= 0 && !options.geometryPrepared) {
        const int status = MP_calcPrepareGeometry(width, height, geometryRow, params);
        if (status != MP_SUCCESS) return status;
    }
    run.width = width;
    run.height = height;
    run.source = src;
    run.destination = dst;
    run.sourceStride = srcStride;
    run.destinationStride = dstStride;
    run.params = params;
    run.layer = MP_readLayerRow(params, layerRow);
    // An operator without a geometry row ignores the flag, even if the record has it set.
    run.geometry = geometryRow >= 0 && geometryRow < MP_MAX_PARAMETER && params->geometry_needed != 0;
    run.full = MP_isFullTaskNeeded(run.layer, run.geometry);

    // Writing a span must never change a source pixel that is still to be read: identical buffers
    // are safe unless the kernel reads outside its span; any other overlap never is.
    if (overlaps(src, srcBytes, dst, dstBytes) &&
        (options.readsNeighbours || static_cast<const void*>(src) != static_cast<const void*>(dst))) {
        // new, not malloc: the failing-allocation hook of the tests reaches it.
        run.copy = new (std::nothrow) unsigned short[srcBytes / sizeof(unsigned short)];
        // Nothing is owned at this point, so the caller can return without MP_endOperator.
        if (!run.copy) return MP_OUTOFMEMORY;
        const std::size_t rowBytes = srcBytes / static_cast<std::size_t>(height);
        unsigned short* copy = run.copy;
        const int copied = MP_ForEachBand(height, [&](int y0, int y1, int) {
            std::memcpy(reinterpret_cast<char*>(copy) + rowBytes * static_cast<std::size_t>(y0),
                        reinterpret_cast<const char*>(src) + rowBytes * static_cast<std::size_t>(y0),
                        rowBytes * static_cast<std::size_t>(y1 - y0));
        });
        // From here on kernels and stores read the copy, while run.destination still names the
        // caller's buffer.
        run.source = run.copy;
        // A cancelled copy has gaps and must not be used as a source. It is freed here, so on
        // every failure the run holds no memory and callers need MP_endOperator only after
        // MP_SUCCESS.
        if (copied != MP_SUCCESS) {
            MP_endOperator(run);
            return copied;
        }
    }
    return MP_SUCCESS;
}

void MP_endOperator(MP_OperatorRun& run)
{
    // Nulling the pointer makes a second call harmless. If a copy was made, run.source still
    // points into the freed memory and must not be read any more.
    delete[] run.copy;
    run.copy = nullptr;
}

namespace {
// First row of batch i of the plan.
int keptBatchStart(const MP_KeptRows& kept, int height, int batch)
{
    // The 64-bit product avoids overflow, and batch == kept.batches yields height, so the batches
    // cover all rows without gaps. Height 100 in 3 batches starts at 0, 33 and 66 and ends at 100.
    return static_cast<int>(static_cast<std::int64_t>(height) * batch / kept.batches);
}
}  // namespace

// One allocation holds everything: two edge rows for each band of the pass, then two rolling rows
// for each slot of a batch. With 4 threads and 3 batches that is 24 + 8 = 32 rows. The edges are
// copied from the still unmodified picture, so this must finish before the first band writes.
int MP_keepBandEdges(MP_KeptRows& kept, const MP_OperatorRun& run)
{
    kept = MP_KeptRows{};
    // The thread count is stored in the plan, so the later pass cuts the same bands even if the
    // ideal count changes in between.
    kept.threads = std::max(1, MP_UI_GetIdealThreadCount());
    kept.batches = MP_BatchCount(run.height, kept.threads);
    kept.bands = kept.threads * kept.batches;
    kept.rowValues = static_cast<std::size_t>(run.width) * static_cast<std::size_t>(run.sourceStride);
    const std::size_t rows = 2 * static_cast<std::size_t>(kept.bands) + 2 * static_cast<std::size_t>(kept.threads);
    kept.memory = new (std::nothrow) unsigned short[rows * kept.rowValues];
    if (!kept.memory) return MP_OUTOFMEMORY;
    const std::size_t rowBytes = kept.rowValues * sizeof(unsigned short);
    for (int i = 0; i < kept.batches; ++i) {
        const int first = keptBatchStart(kept, run.height, i), count = keptBatchStart(kept, run.height, i + 1) - first;
        for (int j = 0; j < kept.threads; ++j) {
            const int y0 = first + MP_BandEndOneBatch(j, count, kept.threads);
            const int y1 = first + MP_BandEndOneBatch(j + 1, count, kept.threads);
            // A batch with fewer rows than threads leaves some bands empty; their edge slots stay
            // unfilled.
            if (y1 <= y0) continue;
            unsigned short* edges = kept.memory + 2 * static_cast<std::size_t>(i * kept.threads + j) * kept.rowValues;
            // The first row of the picture has no row above it and the last none below, so those
            // slots stay unset; MP_keepRow substitutes the current row there.
            if (y0 > 0) std::memcpy(edges, run.source + static_cast<std::size_t>(y0 - 1) * kept.rowValues, rowBytes);
            if (y1 < run.height)
                std::memcpy(edges + kept.rowValues, run.source + static_cast<std::size_t>(y1) * kept.rowValues,
                            rowBytes);
        }
    }
    return MP_SUCCESS;
}

void MP_releaseKeptRows(MP_KeptRows& kept)
{
    delete[] kept.memory;
    kept.memory = nullptr;
}

int MP_runKeptBands(const MP_KeptRows& kept, int height, bool reportProgress,
                    void (*band)(void* context, int y0, int y1, int bandIndex, int slot), void* context)
{
    // The band lambda captures nothing, so the callback, its context and the batch number travel
    // through vparams. pass is shared by the bands of a batch and changed between batches, which
    // relies on MP_RunBands returning only after its bands have ended.
    struct Pass {
        void (*band)(void*, int, int, int, int);
        void* context;
        int batch, threads;
    } pass{band, context, 0, kept.threads};
    TaskFuncParams base{};
    base.vparams = &pass;
    for (int i = 0; i < kept.batches; ++i) {
        pass.batch = i;
        const int first = keptBatchStart(kept, height, i), end = keptBatchStart(kept, height, i + 1);
        const int status = MP_RunBands(
            [](TaskFuncParams t) {
                const Pass& p = *static_cast<const Pass*>(t.vparams);
                // This numbering must match the one in MP_keepBandEdges, or a band would read
                // another band's edge rows. Batch 2 with 4 threads and task 1 gives band 9 in slot
                // 1.
                p.band(p.context, t.y_start, t.y_end, p.batch * p.threads + t.task_index, t.task_index);
            },
            base, end - first, kept.threads, first);
        // A failed or cancelled batch ends the pass: later batches do not start and no progress is
        // reported for this one.
        if (status != MP_SUCCESS) return status;
        if (reportProgress) MP_ReportProgress(static_cast<float>(end) / static_cast<float>(height));
    }
    return MP_SUCCESS;
}

// Must be called for every row of a band in ascending order, each time before that row is written.
// The current row is saved first because the next call needs it as its upper neighbour after the
// picture has been overwritten.
void MP_keepRow(const MP_KeptRows& kept, const MP_OperatorRun& run, int bandIndex, int slot, int y0, int y1, int y,
                const unsigned short* rows[3])
{
    const std::size_t n = kept.rowValues;
    const unsigned short* edges = kept.memory + 2 * static_cast<std::size_t>(bandIndex) * n;
    // Rolling rows belong to the slot, not the band, so each batch reuses those of the batch
    // before.
    unsigned short* rolling = kept.memory + (2 * static_cast<std::size_t>(kept.bands) + 2 * std::size_t(slot)) * n;
    // Two rolling rows alternate. With y0 = 10, row 10 goes to the first, 11 to the second and 12
    // to the first again; at y = 12 row 11 is still in the second, and that becomes rows[0].
    unsigned short* current = rolling + static_cast<std::size_t>((y - y0) & 1) * n;
    std::memcpy(current, run.source + static_cast<std::size_t>(y) * n, n * sizeof(unsigned short));
    // The picture's first row repeats itself, and the first row of a band uses the edge row kept
    // earlier, because the band above may already have overwritten it.
    rows[0] = y == 0 ? current : y == y0 ? edges : rolling + static_cast<std::size_t>((y - y0 + 1) & 1) * n;
    rows[1] = current;
    // Inside the band the next row has not been written yet and can be read in place. Past the
    // band's end another band may have changed it, so the kept lower edge is used; the last
    // picture row repeats itself.
    rows[2] = y + 1 >= run.height ? current : y + 1 < y1 ? run.source + static_cast<std::size_t>(y + 1) * n : edges + n;
}

bool MP_passIdleOperator(const MP_KernelEntry& row, int width, int height, const unsigned short* src,
                         unsigned short* dst, int srcBpp, int dstBpp, const MP_Params* params, int* status)
{
    *status = MP_CheckDriverArguments(width, height, src, dst, srcBpp, dstBpp, params);
    // True means the caller is finished and returns *status, which here carries the argument
    // error.
    if (*status != MP_SUCCESS) return true;
    if (MP_RowExecutionNeeded(&row, params) != 0) return false;
    // In place there is nothing to copy, and *status is already MP_SUCCESS.
    if (static_cast<const void*>(src) == static_cast<const void*>(dst)) return true;
    const int srcStride = srcBpp / 2, dstStride = dstBpp / 2;
    // Partly overlapping buffers go through the frame, which copies the source first.
    if (overlaps(src, pictureBytes(width, height, srcStride), dst, pictureBytes(width, height, dstStride)))
        return false;
    *status = MP_ForEachBand(height, [&](int y0, int y1, int) {
        for (int y = y0; y < y1; ++y) {
            // Counted in size_t pixels, so that the offset is not limited to the range of int.
            const std::size_t first = static_cast<std::size_t>(y) * static_cast<std::size_t>(width);
            MP_copySpanSource(src + first * srcStride, srcStride, dst + first * dstStride, dstStride, width);
        }
    });
    // Also reached when the copy was cancelled; *status then holds the band runner's result, so it
    // has to be checked even after true.
    return true;
}
