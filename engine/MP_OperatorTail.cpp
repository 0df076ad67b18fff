/*
 * Does the start and the end that an operator's pixel loop needs: checking the picture, turning
 * 16-bit pixels into floats and writing results back through layer and geometry opacity.
 * MP_beginOperator fills an MP_OperatorRun, the span functions then work on runs of pixels, and
 * MP_endOperator releases what the begin allocated. Spans hold three packed floats per pixel
 * whatever the picture's own stride. A reduced store writes the effect as it is; the full store
 * first mixes it with the source according to the layer mode and the two opacities.
 */
#include "MP_OperatorTail.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>

#include "MP_Simd.h"

namespace {

constexpr float kToUnit = 1.5259022e-5f;

// trunc(v * 65535) after limiting v to 0..1; NaN gives 0.
inline unsigned short toUShort(float v)
{
    // NaN fails both comparisons, so their order matters: tested against 1 first, it would end up
    // as 65535 instead of 0. An input of 0.5 gives 32767.5 and is cut to 32767.
    v = v > 0.0f ? v : 0.0f;
    v = v < 1.0f ? v : 1.0f;
    return static_cast<unsigned short>(static_cast<int>(v * 65535.0f));
}

template <int Stride>
void loadSpan(const unsigned short* pixels, int stride, int n, float* o)
{
    // With a stride of 3 there are no gaps between pixels, so the span is one flat run of 3 * n
    // values. The other branch, chosen with Stride 0, uses the runtime stride and skips further
    // channels of a pixel.
    if constexpr (Stride == 3) {
        (void)stride;
        for (int i = 0; i < 3 * n; ++i) o[i] = static_cast<float>(pixels[i]) * kToUnit;
    } else {
        for (int i = 0; i < n; ++i)
            for (int c = 0; c < 3; ++c) o[3 * i + c] = static_cast<float>(pixels[std::size_t(i) * stride + c]) * kToUnit;
    }
}

#if MP_SIMD
// Eight values: limited to 0..1 (NaN -> 0), trunc(v * 65535), packed to unsigned 16 bits.
inline __m128i toUShort8(MP_f4 a, MP_f4 b)
{
    const MP_f4 zero{_mm_setzero_ps()};
    a = MP_select(a > zero, a, zero);
    b = MP_select(b > zero, b, zero);
    a = MP_select(a < 1.0f, a, 1.0f) * 65535.0f;
    b = MP_select(b < 1.0f, b, 1.0f) * 65535.0f;
    // 0..65535 as int32; shift into the signed range for the saturating pack and back.
    const __m128i bias = _mm_set1_epi32(32768);
    const __m128i ia = _mm_sub_epi32(_mm_cvttps_epi32(a.v), bias);
    const __m128i ib = _mm_sub_epi32(_mm_cvttps_epi32(b.v), bias);
    // Flipping the top bit adds the 32768 back: 65535 became 32767 (0x7FFF) and turns into 0xFFFF,
    // 0 became -32768 (0x8000) and turns into 0.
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
        for (; i + 8 <= count; i += 8)
            _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), toUShort8(MP_load4(e + i), MP_load4(e + i + 4)));
#endif
        for (; i < count; ++i) dst[i] = toUShort(e[i]);
    } else {
        for (int i = 0; i < n; ++i)
            for (int c = 0; c < 3; ++c) dst[std::size_t(i) * stride + c] = toUShort(e[3 * i + c]);
    }
}

// One channel of the full store: a pixel with opacity <= 0 keeps its source value, one below 1
// is blended with the source colour by the opacity.
template <class T>
inline T geometryBlend(T o, T l, T g)
{
    // With o = 0.2, l = 0.6 and g = 0.25 the result is 0.3. From g = 1 upwards l is taken
    // directly, which avoids the rounding of o + (l - o).
    return MP_select(g < 1.0f, o + (l - o) * g, l);
}

// l already holds the layer result (0..1 or NaN).
template <int Stride>
void storeFull(const unsigned short* src, int srcStride, const float* o, const float* l, const float* opacity, int n,
               unsigned short* dst, int dstStride)
{
    if (!opacity) {
        storeReduced<Stride>(l, n, dst, dstStride);
        return;
    }
    if constexpr (Stride == 3) {
        (void)srcStride;
        (void)srcStride;
        (void)dstStride;
        // In place, src and dst hold the same values: each group is read before it is written.
        int p = 0;
#if MP_SIMD
        const __m128 zero = _mm_setzero_ps();
        // Eight pixels, 24 channels, per step; the opacity of pixel k is spread to its channels.
        for (; p + 8 <= n; p += 8) {
            const __m128 ga = _mm_loadu_ps(opacity + p), gb = _mm_loadu_ps(opacity + p + 4);
            // For each half the lanes take opacities 0 0 0 1, then 1 1 2 2, then 2 3 3 3, matching
            // the twelve channels of four packed pixels.
            const MP_f4 g[6] = {{_mm_shuffle_ps(ga, ga, _MM_SHUFFLE(1, 0, 0, 0))},
                                {_mm_shuffle_ps(ga, ga, _MM_SHUFFLE(2, 2, 1, 1))},
                                {_mm_shuffle_ps(ga, ga, _MM_SHUFFLE(3, 3, 3, 2))},
                                {_mm_shuffle_ps(gb, gb, _MM_SHUFFLE(1, 0, 0, 0))},
                                {_mm_shuffle_ps(gb, gb, _MM_SHUFFLE(2, 2, 1, 1))},
                                {_mm_shuffle_ps(gb, gb, _MM_SHUFFLE(3, 3, 3, 2))}};
            const std::size_t i = 3 * std::size_t(p);
            for (int h = 0; h < 3; ++h) {
                const std::size_t j = i + 8 * std::size_t(h);
                const MP_f4 g0 = g[2 * h], g1 = g[2 * h + 1];
                const __m128i r = toUShort8(geometryBlend(MP_load4(o + j), MP_load4(l + j), g0),
                                            geometryBlend(MP_load4(o + j + 4), MP_load4(l + j + 4), g1));
                // Packing turns the 32-bit masks of ones or zeros into 16-bit masks, one per
                // channel. Where the opacity is not above 0, the source bits are copied unchanged,
                // with no detour through float.
                const __m128i inside = _mm_packs_epi32(_mm_castps_si128(_mm_cmpgt_ps(g0.v, zero)),
                                                       _mm_castps_si128(_mm_cmpgt_ps(g1.v, zero)));
                const __m128i keep = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + j));
                _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + j),
                                 _mm_or_si128(_mm_and_si128(inside, r), _mm_andnot_si128(inside, keep)));
            }
        }
#endif
        for (; p < n; ++p) {
            const float g = opacity[p];
            for (int c = 0; c < 3; ++c) {
                const int i = 3 * p + c;
                dst[i] = g > 0.0f ? toUShort(geometryBlend(o[i], l[i], g)) : src[i];
            }
        }
    } else {
        for (int i = 0; i < n; ++i) {
            const float g = opacity[i];
            for (int c = 0; c < 3; ++c) {
                const std::size_t si = std::size_t(i) * srcStride + c, di = std::size_t(i) * dstStride + c;
                dst[di] = g > 0.0f ? toUShort(geometryBlend(o[3 * i + c], l[3 * i + c], g)) : src[si];
            }
        }
    }
}

bool overlaps(const void* a, std::size_t aBytes, const void* b, std::size_t bBytes)
{
    const auto pa = reinterpret_cast<std::uintptr_t>(a), pb = reinterpret_cast<std::uintptr_t>(b);
    return pa < pb + bBytes && pb < pa + aBytes;
}

// Bytes of a width x height picture of `stride` 16-bit values per pixel; 0 when not representable.
std::size_t pictureBytes(int width, int height, int stride)
{
    // Two positive ints multiply to less than 2^62, so this product cannot overflow; the factor
    // per pixel can, hence the check by division. Callers must have ruled out negative sizes. A
    // real picture has more than 0 bytes, which leaves 0 free to report failure.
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
    if (!params || layerRow < 0 || layerRow >= MP_MAX_PARAMETER) return layer;
    float mode = params->p[layerRow][0];
    if (!(mode > -1.0f)) mode = mode < 0.0f ? -1.0f : 0.0f;  // NaN -> 0, very negative -> -1
    if (mode > 1000.0f) mode = 1000.0f;
    // The limits come before this cast, since converting a float outside the int range is
    // undefined. A mode of -5 gives -1, -0.5 is cut to 0 and 2.7 to 2.
    layer.mode = static_cast<int>(mode);
    // The parameter is a percentage: 50 becomes 0.5. It is not limited to 0..1 here.
    layer.opacity = params->p[layerRow][1] * 0.01f;
    return layer;
}

bool MP_isFullTaskNeeded(const MP_OperatorLayer& layer, bool geometryInUse)
{
    // The reduced store is enough only when the effect replaces the source completely: mode 0 or
    // below, full opacity and no geometry.
    return layer.mode > 0 || layer.opacity < 1.0f || geometryInUse;
}

void MP_loadSpan(const unsigned short* pixels, int stride, int n, float* o)
{
    if (stride == 3) loadSpan<3>(pixels, stride, n, o);
    else loadSpan<0>(pixels, stride, n, o);
}

int MP_spanCoverage(const float* opacity, int n)
{
    bool any = false, all = true;
    for (int i = 0; i < n; ++i) {
        any |= opacity[i] > 0.0f;
        all &= opacity[i] >= 1.0f;
    }
    // An empty span counts as MP_SPAN_ALL, as no pixel contradicts it. {1, 1} gives ALL, {1, 0}
    // and {0.5, 0.5} give PART, {0, 0} gives NONE.
    return all ? MP_SPAN_ALL : (any ? MP_SPAN_PART : MP_SPAN_NONE);
}

void MP_copySpanSource(const unsigned short* src, int srcStride, unsigned short* dst, int dstStride, int n)
{
    if (src == dst) return;
    if (srcStride == 3 && dstStride == 3) {
        std::memmove(dst, src, 3 * sizeof(unsigned short) * std::size_t(n));
        return;
    }
    for (int i = 0; i < n; ++i)
        for (int c = 0; c < 3; ++c) dst[std::size_t(i) * dstStride + c] = src[std::size_t(i) * srcStride + c];
}

void MP_storeSpanReduced(const float* e, int n, unsigned short* dst, int dstStride)
{
    if (dstStride == 3) storeReduced<3>(e, n, dst, dstStride);
    else storeReduced<0>(e, n, dst, dstStride);
}

void MP_storeSpanFull(const unsigned short* src, int srcStride, const float* o, float* e, const float* opacity, int n,
                      const MP_OperatorLayer& layer, unsigned short* dst, int dstStride)
{
    // Writes the layer result over e, so the caller loses its effect values; storeFull relies on
    // this for its l.
    MP_calcLayerMethodOpacityRow(layer.mode, o, e, e, n, layer.opacity);
    if (srcStride == 3 && dstStride == 3) storeFull<3>(src, srcStride, o, e, opacity, n, dst, dstStride);
    else storeFull<0>(src, srcStride, o, e, opacity, n, dst, dstStride);
}

int MP_beginOperator(MP_OperatorRun& run, int width, int height, const unsigned short* src, unsigned short* dst,
                     int srcBpp, int dstBpp, MP_Params* params, int layerRow, int geometryRow,
                     const MP_OperatorOptions& options)
{
    // Resetting forgets an earlier copy without freeing it, so a run has to pass through
    // MP_endOperator before it is started again. The error returns below leave copy null, which
    // MP_endOperator accepts.
    run = MP_OperatorRun{};
    if (!src || !dst || !params) return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0) return MP_NORESOLUTION;
    // Sizes are in bytes per pixel: 6 is three 16-bit channels, and an odd count could not be
    // split into 16-bit values. A size of 8 gives a stride of 4.
    if (srcBpp < 6 || dstBpp < 6 || srcBpp % 2 != 0 || dstBpp % 2 != 0) return MP_NORESOLUTION;
    const int srcStride = srcBpp / 2, dstStride = dstBpp / 2;
    const std::size_t srcBytes = pictureBytes(width, height, srcStride);
    const std::size_t dstBytes = pictureBytes(width, height, dstStride);
    if (srcBytes == 0 || dstBytes == 0) return MP_NORESOLUTION;

    // The preparation converts params in place, so callers that have done it already must set
    // geometryPrepared. It also sets geometry_needed, which is read below.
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
    run.geometry = geometryRow >= 0 && geometryRow < MP_MAX_PARAMETER && params->geometry_needed != 0;
    run.full = MP_isFullTaskNeeded(run.layer, run.geometry);

    // Writing a span must never change a source pixel that is still to be read: identical buffers
    // are safe unless the kernel reads outside its span; any other overlap never is.
    if (overlaps(src, srcBytes, dst, dstBytes) &&
        (options.readsNeighbours || static_cast<const void*>(src) != static_cast<const void*>(dst))) {
        run.copy = static_cast<unsigned short*>(std::malloc(srcBytes));
        if (!run.copy) return MP_OUTOFMEMORY;
        const std::size_t rowBytes = srcBytes / static_cast<std::size_t>(height);
        unsigned short* copy = run.copy;
        MP_ForEachBand(height, [&](int y0, int y1, int) {
            std::memcpy(reinterpret_cast<char*>(copy) + rowBytes * static_cast<std::size_t>(y0),
                        reinterpret_cast<const char*>(src) + rowBytes * static_cast<std::size_t>(y0),
                        rowBytes * static_cast<std::size_t>(y1 - y0));
        });
        run.source = run.copy;
    }
    return MP_SUCCESS;
}

// Call it once the last span has been read, since run.source may point into the copy. A second
// call does nothing, because copy is null by then.
void MP_endOperator(MP_OperatorRun& run)
{
    std::free(run.copy);
    run.copy = nullptr;
}
