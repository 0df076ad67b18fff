// Row sampling of the alignment resamplers: bilinear samples with the MP_izoomtable weights, the
// same values as MP_tex2D16intAlignToUShort per pixel. Runs of eight pixels that read one row pair
// at consecutive columns (the common case of small rotations, zooms and mesh cells) are computed
// eight at a time with AVX2 when the processor has it; every other pixel goes the scalar way.
#include <algorithm>
#include <cstddef>

#include "MP_AlignFrame.h"
#include "MP_Avx2.h"

#if MP_HAVE_AVX2_PATH
#include <immintrin.h>

#pragma GCC push_options
#pragma GCC target("avx2")

namespace {

// Table indices trunc(f * 65535.0) & 0xFFFF of eight fractions, computed in double as the scalar
// path does.
inline __m256i weightIndex(__m256 f)
{
    // The product is truncated, not rounded: f = 0.5 gives 32767.5 and so index 32767. In single
    // precision the product could round across an integer and pick a neighbouring table entry,
    // which would break equality with the scalar path. AVX2 holds four doubles per register, so
    // the eight lanes go in two halves and are joined again in their old order.
    const __m256d scale = _mm256_set1_pd(65535.0);
    const __m128i lo = _mm256_cvttpd_epi32(_mm256_mul_pd(_mm256_cvtps_pd(_mm256_castps256_ps128(f)), scale));
    const __m128i hi = _mm256_cvttpd_epi32(_mm256_mul_pd(_mm256_cvtps_pd(_mm256_extractf128_ps(f, 1)), scale));
    return _mm256_and_si256(_mm256_set_m128i(hi, lo), _mm256_set1_epi32(0xFFFF));
}

// Sixteen-bit values p[0..7] widened.
inline __m256i load8(const unsigned short* p)
{
    // Unaligned load of exactly 16 bytes, so p may start at any channel value but needs eight
    // readable ones.
    return _mm256_cvtepu16_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p)));
}

// (w * b + (16384 - w) * a) >> 14 on eight lanes, as (16384 * a + w * (b - a)) >> 14: the same
// integer with one multiplication.
inline __m256i blend(__m256i a, __m256i b, __m256i w)
{
    // With 16-bit a and b and w in 0..16384, the sum lies between 0 and 16384 * 65535 =
    // 1073725440, which fits a signed 32-bit lane. Example: a = 100, b = 200, w = 4096 gives
    // (1638400 + 409600) >> 14 = 125.
    return _mm256_srai_epi32(_mm256_add_epi32(_mm256_slli_epi32(a, 14), _mm256_mullo_epi32(w, _mm256_sub_epi32(b, a))),
                             14);
}

// Whether the eight positions read consecutive columns ix0 .. ix0 + 8 of one row pair, or of two
// neighbouring row pairs (a rotation's source crossing a row), inside the picture; then writes the
// eight samples.
__attribute__((always_inline)) inline bool sampleRun8(const unsigned short* texture, int width, int height, __m256 x,
                                                      __m256 y, unsigned short* rgb)
{
    // Truncation goes toward zero, so -0.3 also becomes column 0; the sign therefore has to be
    // tested on the float positions below, not on these integers.
    const __m256i ix = _mm256_cvttps_epi32(x), iy = _mm256_cvttps_epi32(y);
    const int ix0 = _mm256_cvtsi256_si32(ix);
    // Smallest and largest row of the eight.
    __m256i lo = _mm256_min_epi32(iy, _mm256_permute4x64_epi64(iy, 0x4E));
    __m256i hi = _mm256_max_epi32(iy, _mm256_permute4x64_epi64(iy, 0x4E));
    // Folding by halves, then pairs, then neighbours leaves the extreme of all eight in every
    // lane, so lane 0 can be read out.
    lo = _mm256_min_epi32(lo, _mm256_shuffle_epi32(lo, 0x4E));
    hi = _mm256_max_epi32(hi, _mm256_shuffle_epi32(hi, 0x4E));
    lo = _mm256_min_epi32(lo, _mm256_shuffle_epi32(lo, 0xB1));
    hi = _mm256_max_epi32(hi, _mm256_shuffle_epi32(hi, 0xB1));
    const int iyLo = _mm256_cvtsi256_si32(lo), iyHi = _mm256_cvtsi256_si32(hi);
    const __m256 zero = _mm256_setzero_ps();
    const __m256i consecutive =
        _mm256_cmpeq_epi32(ix, _mm256_add_epi32(_mm256_set1_epi32(ix0), _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7)));
    // Strictly greater than zero: a position of exactly 0 is left to the scalar path. The ordered
    // compare is false for NaN, which sends such a run there too.
    const __m256 positive = _mm256_and_ps(_mm256_cmp_ps(x, zero, _CMP_GT_OQ), _mm256_cmp_ps(y, zero, _CMP_GT_OQ));
    if (_mm256_movemask_ps(_mm256_and_ps(positive, _mm256_castsi256_ps(consecutive))) != 0xFF) return false;
    // The last pixel also reads column ix0 + 8 and the lowest row pair also reads row iyHi + 1,
    // and both must exist. With width 100 the largest accepted ix0 is 91, which reads up to column
    // 99. Nothing has been written to rgb when this returns false, so the caller can redo the run
    // pixel by pixel.
    if (ix0 + 7 >= width - 1 || iyHi >= height - 1 || iyHi - iyLo > 1) return false;

    const __m256 fx = _mm256_sub_ps(x, _mm256_cvtepi32_ps(ix)), fy = _mm256_sub_ps(y, _mm256_cvtepi32_ps(iy));
    // The gather scale of 4 is the byte size of a table entry, so the lanes of weightIndex are
    // plain element numbers.
    const __m256i wx = _mm256_i32gather_epi32(MP_izoomtable, weightIndex(fx), 4);
    const __m256i wy = _mm256_i32gather_epi32(MP_izoomtable, weightIndex(fy), 4);
    // Each pixel's weight spread over its three channels.
    const __m256i spread[3] = {_mm256_setr_epi32(0, 0, 0, 1, 1, 1, 2, 2), _mm256_setr_epi32(2, 3, 3, 3, 4, 4, 4, 5),
                               _mm256_setr_epi32(5, 5, 6, 6, 6, 7, 7, 7)};
    const std::size_t row = static_cast<std::size_t>(width) * 3;
    // First channel of pixel ix0 in the upper row. From here the loads cover nine pixels per row,
    // 27 values, and not one value more.
    const unsigned short* r0 =
        texture +
        (static_cast<std::size_t>(iyLo) * static_cast<std::size_t>(width) + static_cast<std::size_t>(ix0)) * 3;
    const unsigned short* r1 = r0 + row;
    __m256i out[3];
    // All eight pixels share one row pair, so no choice per lane is needed.
    if (iyHi == iyLo) {
        for (int k = 0; k < 3; ++k) {
            const __m256i wxk = _mm256_permutevar8x32_epi32(wx, spread[k]);
            const __m256i wyk = _mm256_permutevar8x32_epi32(wy, spread[k]);
            // Step k handles channel values 8k to 8k + 7 of the run, and an offset of 3 is the
            // same channel one pixel to the right. For k = 1 these are values 8 to 15, from the
            // last channel of pixel 2 to the first of pixel 5, which is the pattern in spread[1].
            // Rows are blended before columns; each blend truncates, so swapping the order could
            // change the last bit.
            const __m256i left = blend(load8(r0 + 8 * k), load8(r1 + 8 * k), wyk);
            const __m256i right = blend(load8(r0 + 8 * k + 3), load8(r1 + 8 * k + 3), wyk);
            out[k] = blend(left, right, wxk);
        }
    } else {
        // Pixels on the lower row pair read rows iyLo + 1 and iyLo + 2.
        const unsigned short* r2 = r1 + row;
        // All ones in the lanes whose pixel lies on row iyLo + 1. Row iyLo + 2 exists, because
        // iyHi = iyLo + 1 passed the height test.
        const __m256i lower = _mm256_cmpgt_epi32(iy, _mm256_set1_epi32(iyLo));
        for (int k = 0; k < 3; ++k) {
            const __m256i wxk = _mm256_permutevar8x32_epi32(wx, spread[k]);
            const __m256i wyk = _mm256_permutevar8x32_epi32(wy, spread[k]);
            const __m256i m = _mm256_permutevar8x32_epi32(lower, spread[k]);
            // The byte-wise blend picks whole 32-bit lanes here, since each mask lane is all ones
            // or all zeros.
            auto pick = [&](const unsigned short* upper, const unsigned short* below) {
                return _mm256_blendv_epi8(load8(upper), load8(below), m);
            };
            const __m256i left = blend(pick(r0 + 8 * k, r1 + 8 * k), pick(r1 + 8 * k, r2 + 8 * k), wyk);
            const __m256i right =
                blend(pick(r0 + 8 * k + 3, r1 + 8 * k + 3), pick(r1 + 8 * k + 3, r2 + 8 * k + 3), wyk);
            out[k] = blend(left, right, wxk);
        }
    }
    // The pack works within each 128-bit half and yields the quarters out[0] low, out[1] low,
    // out[0] high, out[1] high; 0xD8 swaps the middle two back into sequence. The unsigned
    // saturation changes nothing, as the blends stay within 0..65535.
    const __m256i packed = _mm256_permute4x64_epi64(_mm256_packus_epi32(out[0], out[1]), 0xD8);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(rgb), packed);
    const __m128i last = _mm_packus_epi32(_mm256_castsi256_si128(out[2]), _mm256_extracti128_si256(out[2], 1));
    // 16 + 8 values fill exactly the 24 channel values of eight pixels, so nothing after the run
    // is overwritten.
    _mm_storeu_si128(reinterpret_cast<__m128i*>(rgb + 16), last);
    return true;
}

// RowOfY is fixed at compile time: if false, ys is not read and may be null, and yConst serves all
// pixels.
template <bool RowOfY>
void sampleRowAvx2(const unsigned short* texture, int width, int height, const float* xs, const float* ys, float yConst,
                   int n, unsigned short* rgb)
{
    auto yAt = [&](int i) { return RowOfY ? ys[i] : yConst; };
    int i = 0;
    for (; i + 8 <= n; i += 8) {
        const __m256 x = _mm256_loadu_ps(xs + i);
        const __m256 y = RowOfY ? _mm256_loadu_ps(ys + i) : _mm256_set1_ps(yConst);
        unsigned short* out = rgb + static_cast<std::size_t>(i) * 3;
        // A refused run costs only the test; its eight pixels are then sampled one by one into the
        // same place.
        if (sampleRun8(texture, width, height, x, y, out)) continue;
        for (int k = 0; k < 8; ++k)
            MP_AlignFrame::alignSample(texture, width, height, xs[i + k], yAt(i + k), out + 3 * k);
    }
    // The remaining 0 to 7 pixels, as a vector load here would read past the end of xs.
    for (; i < n; ++i)
        MP_AlignFrame::alignSample(texture, width, height, xs[i], yAt(i), rgb + static_cast<std::size_t>(i) * 3);
}

// v[j] = (wy * r1[j] + (16384 - wy) * r0[j]) >> 14 for j = 0 .. n - 1; returns how many were done.
int verticalAvx2(const unsigned short* r0, const unsigned short* r1, int wy, int n, unsigned short* v)
{
    // One weight serves the whole row. Only full blocks of 16 are done, so n = 40 returns 32 and
    // the caller has to finish the other 8.
    const __m256i w = _mm256_set1_epi32(wy);
    int j = 0;
    for (; j + 16 <= n; j += 16) {
        const __m256i lo = blend(load8(r0 + j), load8(r1 + j), w);
        const __m256i hi = blend(load8(r0 + j + 8), load8(r1 + j + 8), w);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(v + j),
                            _mm256_permute4x64_epi64(_mm256_packus_epi32(lo, hi), 0xD8));
    }
    return j;
}

// Horizontal step of a zoom row over the blended source row v: pixels whose eight columns are
// consecutive go eight at a time. Returns nothing; every pixel of first .. end - 1 is written.
void horizontalAvx2(const unsigned short* v, const int* i0, const int* i1, const int* wx, int first, int end,
                    unsigned short* out)
{
    const __m256i spread[3] = {_mm256_setr_epi32(0, 0, 0, 1, 1, 1, 2, 2), _mm256_setr_epi32(2, 3, 3, 3, 4, 4, 4, 5),
                               _mm256_setr_epi32(5, 5, 6, 6, 6, 7, 7, 7)};
    const __m256i iota = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
    int i = first;
    for (; i + 8 <= end; i += 8) {
        const __m256i a = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(i0 + i));
        const __m256i b = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(i1 + i));
        const int a0 = i0[i];
        const __m256i run = _mm256_add_epi32(_mm256_set1_epi32(a0), iota);
        unsigned short* o = out + static_cast<std::size_t>(i) * 3;
        // Both column lists must match: i0 rising by one from a0, and i1 one further in each lane.
        // Pixels that repeat or skip a source column, or whose second column is not i0 + 1, fail
        // and take the loop below.
        if (_mm256_movemask_epi8(_mm256_and_si256(
                _mm256_cmpeq_epi32(a, run), _mm256_cmpeq_epi32(b, _mm256_add_epi32(run, _mm256_set1_epi32(1))))) ==
            -1) {
            const __m256i w = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(wx + i));
            // Reads columns a0 to a0 + 8 of v. These are i0 and i1 entries of this very run, so
            // zoomRow has already blended them.
            const unsigned short* p = v + static_cast<std::size_t>(a0) * 3;
            __m256i r[3];
            for (int k = 0; k < 3; ++k)
                r[k] = blend(load8(p + 8 * k), load8(p + 8 * k + 3), _mm256_permutevar8x32_epi32(w, spread[k]));
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(o),
                                _mm256_permute4x64_epi64(_mm256_packus_epi32(r[0], r[1]), 0xD8));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(o + 16),
                             _mm_packus_epi32(_mm256_castsi256_si128(r[2]), _mm256_extracti128_si256(r[2], 1)));
            continue;
        }
        // Same formula with separate indices per pixel, so any column pattern is allowed.
        for (int k = 0; k < 8; ++k)
            for (int c = 0; c < 3; ++c)
                o[3 * k + c] = static_cast<unsigned short>(
                    (wx[i + k] * v[static_cast<std::size_t>(i1[i + k]) * 3 + c] +
                     (16384 - wx[i + k]) * v[static_cast<std::size_t>(i0[i + k]) * 3 + c]) >>
                    14);
    }
    for (; i < end; ++i)
        for (int c = 0; c < 3; ++c)
            out[static_cast<std::size_t>(i) * 3 + c] =
                static_cast<unsigned short>((wx[i] * v[static_cast<std::size_t>(i1[i]) * 3 + c] +
                                             (16384 - wx[i]) * v[static_cast<std::size_t>(i0[i]) * 3 + c]) >>
                                            14);
}

}  // namespace

#pragma GCC pop_options
#endif

namespace MP_AlignFrame {

// A null ys selects yConst for the whole row. Both paths write 3 * n values to rgb.
void alignSampleRow(const unsigned short* texture, int width, int height, const float* xs, const float* ys,
                    float yConst, int n, unsigned short* rgb)
{
#if MP_HAVE_AVX2_PATH
    if (MP_useAvx2()) {
        if (ys)
            sampleRowAvx2<true>(texture, width, height, xs, ys, yConst, n, rgb);
        else
            sampleRowAvx2<false>(texture, width, height, xs, ys, yConst, n, rgb);
        return;
    }
#endif
    for (int i = 0; i < n; ++i)
        alignSample(texture, width, height, xs[i], ys ? ys[i] : yConst, rgb + static_cast<std::size_t>(i) * 3);
}

}  // namespace MP_AlignFrame

namespace MP_AlignFrame {

// The result depends only on xs and width, so one call can serve every zoomRow call that uses the
// same columns.
void zoomColumns(const float* xs, int n, int width, int* i0, int* i1, int* wx)
{
    for (int i = 0; i < n; ++i) {
        const MP_SamplingDetail::Axis a = MP_SamplingDetail::clampAxis(xs[i], width);
        i0[i] = a.i0;
        i1[i] = a.i1;
        wx[i] = MP_SamplingDetail::zoomWeight(a.f);
    }
}

// Splits the bilinear sample into a vertical pass into blended and a horizontal pass into out, so
// source columns shared by several pixels are blended once. blended is indexed by source column
// and out by pixel number i, not by i - first; both must be large enough for those positions.
void zoomRow(const unsigned short* texture, int width, int height, float y, const int* i0, const int* i1, const int* wx,
             int first, int end, unsigned short* blended, unsigned short* out)
{
    // An empty range must leave here, because i0[first] is read next.
    if (end <= first) return;
    const MP_SamplingDetail::Axis ay = MP_SamplingDetail::clampAxis(y, height);
    const int wy = MP_SamplingDetail::zoomWeight(ay.f);
    // The source columns the row reads, blended vertically once.
    int lo = i0[first], hi = i1[first];
    // The whole range is searched, so columns need not ascend. Taking the minimum from i0 and the
    // maximum from i1 relies on i0[i] <= i1[i].
    for (int i = first; i < end; ++i) {
        lo = std::min(lo, i0[i]);
        hi = std::max(hi, i1[i]);
    }
    const std::size_t w = static_cast<std::size_t>(width);
    const unsigned short* r0 = texture + static_cast<std::size_t>(ay.i0) * w * 3;
    const unsigned short* r1 = texture + static_cast<std::size_t>(ay.i1) * w * 3;
    // Counted in channel values: lo = 10 and hi = 14 give from = 30 and count = 15.
    const int from = lo * 3, count = (hi - lo + 1) * 3;
    int j = 0;
#if MP_HAVE_AVX2_PATH
    const bool avx2 = MP_useAvx2();
    if (avx2) j = verticalAvx2(r0 + from, r1 + from, wy, count, blended + from);
#endif
    // Continues where the vector part stopped, or does the whole span when j is still 0.
    for (; j < count; ++j)
        blended[from + j] = static_cast<unsigned short>((wy * r1[from + j] + (16384 - wy) * r0[from + j]) >> 14);
#if MP_HAVE_AVX2_PATH
    if (avx2) {
        horizontalAvx2(blended, i0, i1, wx, first, end, out);
        return;
    }
#endif
    for (int i = first; i < end; ++i)
        for (int c = 0; c < 3; ++c)
            out[static_cast<std::size_t>(i) * 3 + c] =
                static_cast<unsigned short>((wx[i] * blended[static_cast<std::size_t>(i1[i]) * 3 + c] +
                                             (16384 - wx[i]) * blended[static_cast<std::size_t>(i0[i]) * 3 + c]) >>
                                            14);
}

}  // namespace MP_AlignFrame
