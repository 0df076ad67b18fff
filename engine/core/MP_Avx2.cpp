// AVX2 paths of the operator frame's full store and of the geometry accumulation, compiled for
// AVX2 and chosen at run time. The store uses the same formula templates as everywhere else
// (MP_BlendKernels.inc) and only correctly rounded IEEE operations without fused multiply-add, so
// its results equal the four-wide and scalar paths; the accumulation is integer arithmetic and
// table reads.
#include "MP_Avx2.h"

#include <atomic>

namespace {
#if MP_HAVE_AVX2_PATH
bool cpuHasAvx2()
{
    __builtin_cpu_init();  // this runs during static initialisation
    return __builtin_cpu_supports("avx2");
}
#else
bool cpuHasAvx2() { return false; }
#endif
// Set once from the processor during static initialisation, atomic because threads may read it
// while it is switched. Relaxed order is enough, as no other data is published through the flag.
std::atomic<bool> g_useAvx2{cpuHasAvx2()};
}  // namespace

bool MP_useAvx2() { return g_useAvx2.load(std::memory_order_relaxed); }
// The request is combined with the processor test before the exchange, so the flag can never
// become true on a machine without AVX2.
bool MP_setUseAvx2(bool enable) { return g_useAvx2.exchange(enable && cpuHasAvx2()); }

#if MP_HAVE_AVX2_PATH

#include <array>
#include <cstddef>
#include <utility>

#include <immintrin.h>

#include "MP_BlendModes.h"
#include "MP_Simd.h"

#pragma GCC push_options
#pragma GCC target("avx2")

namespace MP_Avx2 {

// Eight float lanes. The operators and helpers below mirror the float ones, so the shared formula
// templates included further down compile for this type unchanged.
struct MP_f8 {
    __m256 v;
};
// Result of a comparison: all bits set in a true lane, none in a false one. A type of its own
// keeps a mask from being used as numbers.
struct MP_m8 {
    __m256 v;
};

inline MP_f8 splat(float x) { return {_mm256_set1_ps(x)}; }
inline MP_f8 MP_load8(const float* p) { return {_mm256_loadu_ps(p)}; }

inline MP_f8 operator+(MP_f8 a, MP_f8 b) { return {_mm256_add_ps(a.v, b.v)}; }
inline MP_f8 operator-(MP_f8 a, MP_f8 b) { return {_mm256_sub_ps(a.v, b.v)}; }
inline MP_f8 operator*(MP_f8 a, MP_f8 b) { return {_mm256_mul_ps(a.v, b.v)}; }
inline MP_f8 operator/(MP_f8 a, MP_f8 b) { return {_mm256_div_ps(a.v, b.v)}; }
inline MP_f8 operator+(MP_f8 a, float b) { return a + splat(b); }
inline MP_f8 operator-(MP_f8 a, float b) { return a - splat(b); }
inline MP_f8 operator*(MP_f8 a, float b) { return a * splat(b); }
inline MP_f8 operator/(MP_f8 a, float b) { return a / splat(b); }
inline MP_f8 operator+(float a, MP_f8 b) { return splat(a) + b; }
inline MP_f8 operator-(float a, MP_f8 b) { return splat(a) - b; }
inline MP_f8 operator*(float a, MP_f8 b) { return splat(a) * b; }
inline MP_f8 operator/(float a, MP_f8 b) { return splat(a) / b; }

// Ordered, signalling-free comparisons: false for NaN, like the float operators.
inline MP_m8 operator<(MP_f8 a, MP_f8 b) { return {_mm256_cmp_ps(a.v, b.v, _CMP_LT_OQ)}; }
inline MP_m8 operator<=(MP_f8 a, MP_f8 b) { return {_mm256_cmp_ps(a.v, b.v, _CMP_LE_OQ)}; }
inline MP_m8 operator>(MP_f8 a, MP_f8 b) { return {_mm256_cmp_ps(a.v, b.v, _CMP_GT_OQ)}; }
inline MP_m8 operator>=(MP_f8 a, MP_f8 b) { return {_mm256_cmp_ps(a.v, b.v, _CMP_GE_OQ)}; }
inline MP_m8 operator<(MP_f8 a, float b) { return a < splat(b); }
inline MP_m8 operator<=(MP_f8 a, float b) { return a <= splat(b); }
inline MP_m8 operator>(MP_f8 a, float b) { return a > splat(b); }
inline MP_m8 operator>=(MP_f8 a, float b) { return a >= splat(b); }
inline MP_m8 operator<(float a, MP_f8 b) { return splat(a) < b; }

// blendv takes its second operand where the mask is set, so b goes first and a second to give m ?
// a : b.
inline MP_f8 MP_select(MP_m8 m, MP_f8 a, MP_f8 b) { return {_mm256_blendv_ps(b.v, a.v, m.v)}; }
inline MP_f8 MP_select(MP_m8 m, float a, MP_f8 b) { return MP_select(m, splat(a), b); }
inline MP_f8 MP_select(MP_m8 m, MP_f8 a, float b) { return MP_select(m, a, splat(b)); }
inline MP_f8 MP_select(MP_m8 m, float a, float b) { return MP_select(m, splat(a), splat(b)); }
inline MP_f8 MP_vsqrt(MP_f8 a) { return {_mm256_sqrt_ps(a.v)}; }
// -0.0f has only the sign bit set; andnot clears that bit and leaves the rest of the value alone.
inline MP_f8 MP_vabs(MP_f8 a) { return {_mm256_andnot_ps(_mm256_set1_ps(-0.0f), a.v)}; }
// maxps(x, y) is x > y ? x : y, minps(x, y) is x < y ? x : y: swapped, they are the float forms
// MP_vmax(a, b) = a < b ? b : a and MP_vmin(a, b) = b < a ? b : a.
inline MP_f8 MP_vmax(MP_f8 a, MP_f8 b) { return {_mm256_max_ps(b.v, a.v)}; }
inline MP_f8 MP_vmin(MP_f8 a, MP_f8 b) { return {_mm256_min_ps(b.v, a.v)}; }
inline MP_f8 MP_vmax(float a, MP_f8 b) { return MP_vmax(splat(a), b); }
inline MP_f8 MP_vmax(MP_f8 a, float b) { return MP_vmax(a, splat(b)); }
inline MP_f8 MP_vmin(MP_f8 a, float b) { return MP_vmin(a, splat(b)); }

#include "MP_BlendKernels.inc"

// Eight values limited to 0..1 (NaN -> 0) as trunc(v * 65535) in unsigned 16 bits.
inline __m128i toUShort8(MP_f8 a)
{
    // The value must be the first operand of maxps, which returns its second operand when either
    // is NaN; that is how NaN becomes 0. The limit also keeps the product within 0..65535, so the
    // conversion cannot overflow.
    const __m256 v = _mm256_mul_ps(_mm256_min_ps(_mm256_max_ps(a.v, _mm256_setzero_ps()), _mm256_set1_ps(1.0f)),
                                   _mm256_set1_ps(65535.0f));
    const __m256i i = _mm256_cvttps_epi32(v);
    // The halves are packed as two 128-bit registers because the 256-bit pack works per lane and
    // would mix up the channel order.
    return _mm_packus_epi32(_mm256_castsi256_si128(i), _mm256_extracti128_si256(i, 1));
}

// The values of eight pixels spread over their 24 channels, eight channels per vector.
inline void spreadToChannels(__m256 v, MP_f8* out)
{
    // Channel c belongs to pixel c / 3, so each pixel index appears three times in a row. Pixel 2
    // straddles the first two vectors (channels 6, 7 and 8), pixel 5 the last two (15, 16 and 17).
    out[0].v = _mm256_permutevar8x32_ps(v, _mm256_setr_epi32(0, 0, 0, 1, 1, 1, 2, 2));
    out[1].v = _mm256_permutevar8x32_ps(v, _mm256_setr_epi32(2, 3, 3, 3, 4, 4, 4, 5));
    out[2].v = _mm256_permutevar8x32_ps(v, _mm256_setr_epi32(5, 5, 6, 6, 6, 7, 7, 7));
}

// Mode, mixing and geometry are template parameters, so the pixel loop holds no run-time branch on
// them. g is read only when Geo is set and may be null otherwise.
template <int M, bool Mix, bool Geo>
int fusedFull(const unsigned short* src, const float* o, const float* e, const float* g, int n, float opacity,
              unsigned short* dst)
{
    int p = 0;
    // Only whole groups of eight are handled: with n = 20 the groups at 0 and 8 are stored and 16
    // is returned, leaving the last 4 pixels untouched for the caller.
    for (; p + 8 <= n; p += 8) {
        const std::size_t i = 3 * std::size_t(p);
        MP_f8 gs[3], ms[3];
        if constexpr (Geo) spreadToChannels(_mm256_loadu_ps(g + p), gs);
        if constexpr (usesMean<M>) {
            alignas(32) float m[8];
            // One mean per pixel from its three interleaved effect channels, computed by the
            // scalar helper and then repeated over the channels, so that all three channels of a
            // pixel blend with the same mean.
            for (int k = 0; k < 8; ++k) m[k] = effectMean<M>(e[i + 3 * k], e[i + 3 * k + 1], e[i + 3 * k + 2]);
            spreadToChannels(_mm256_load_ps(m), ms);
        } else {
            for (MP_f8& v : ms) v.v = _mm256_setzero_ps();
        }
        for (int h = 0; h < 3; ++h) {
            // Pass h covers channels 8h .. 8h + 7 of the group's 24; vector borders fall inside
            // pixels, which is why gs and ms are spread per channel.
            const std::size_t j = i + 8 * std::size_t(h);
            const MP_f8 oj = MP_load8(o + j);
            MP_f8 l = mixClamp<Mix>(blend<M>(oj, MP_load8(e + j), ms[h]), oj, opacity);
            __m128i r;
            if constexpr (Geo) {
                r = toUShort8(geometryBlend(oj, l, gs[h]));
                // Channels whose geometry opacity is not above 0 (NaN included) take the source's
                // 16 bits directly, so pixels outside the geometry stay bit-exact instead of
                // passing through float and truncation.
                const __m256i inside = _mm256_castps_si256(_mm256_cmp_ps(gs[h].v, _mm256_setzero_ps(), _CMP_GT_OQ));
                // The signed pack is needed here: it keeps -1 as 0xFFFF, whereas the unsigned pack
                // used for the colours would turn a true lane into 0.
                const __m128i mask =
                    _mm_packs_epi32(_mm256_castsi256_si128(inside), _mm256_extracti128_si256(inside, 1));
                const __m128i keep = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + j));
                r = _mm_blendv_epi8(keep, r, mask);
            } else {
                r = toUShort8(l);
            }
            _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + j), r);
        }
    }
    return p;
}

// Geometry accumulation, eight columns per step: the column terms are every other value.
int accumulate(const std::int32_t* terms, std::int32_t rowTerm, const float* curve, int n, float* v)
{
    const __m256i row = _mm256_set1_epi32(rowTerm);
    const __m256i one = _mm256_set1_epi32(1 << 28);
    const __m256i last = _mm256_set1_epi32((1 << 28) - 1);
    const __m256i even = _mm256_setr_epi32(0, 2, 4, 6, 1, 3, 5, 7);
    const __m256 outside = _mm256_set1_ps(-1.0f);
    int x = 0;
    for (; x + 8 <= n; x += 8) {
        const __m256i a = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(terms + 2 * x));
        const __m256i b = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(terms + 2 * x + 8));
        // Columns x..x+3 from a and x+4..x+7 from b, each at its even positions.
        const __m256i ca = _mm256_permutevar8x32_epi32(a, even), cb = _mm256_permutevar8x32_epi32(b, even);
        // After the permutation the wanted terms sit in the low half of ca and of cb; 0x20 joins
        // these two halves in column order.
        const __m256i cols = _mm256_permute2x128_si256(ca, cb, 0x20);
        const __m256i sum = _mm256_add_epi32(cols, row);
        const __m256i inside = _mm256_cmpgt_epi32(one, sum);
        // The gather reads the curve for every lane, outside ones too, so the sum is limited
        // first. A sum of 2^28 is outside: it is cut to 2^28 - 1, reads entry 16383 and is then
        // replaced by -1. A sum of 32768 reads entry 2.
        const __m256i index = _mm256_srli_epi32(_mm256_min_epi32(sum, last), 14);
        const __m256 f = _mm256_blendv_ps(outside, _mm256_i32gather_ps(curve, index, 4), _mm256_castsi256_ps(inside));
        const __m256 old = _mm256_loadu_ps(v + x);
        // slot < value ? value : slot, as the scalar loop
        _mm256_storeu_ps(v + x, _mm256_max_ps(f, old));
    }
    return x;
}

// The last steps of the geometry opacity, eight pixels per step (see finish in MP_Geometry.cpp).
int finish(const float* a, const float* s, int n, float uncovered, float* out, bool* some, bool* full)
{
    const __m256 zero = _mm256_setzero_ps(), one = _mm256_set1_ps(1.0f), low = _mm256_set1_ps(0.0025f);
    const __m256 none = _mm256_set1_ps(-1.0f), fill = _mm256_set1_ps(uncovered);
    // Comparing zero with itself sets all bits, the start value for the AND. When n is below 8 the
    // loop never runs and some = false, full = true come out, which are neutral when the caller
    // combines them with the remaining pixels.
    __m256 someMask = zero, fullMask = _mm256_cmp_ps(zero, zero, _CMP_EQ_OQ);
    int x = 0;
    for (; x + 8 <= n; x += 8) {
        __m256 av = _mm256_loadu_ps(a + x);
        const __m256 sv = s ? _mm256_loadu_ps(s + x) : none;
        // This must precede the subtraction, so that a subtractive set also cuts into uncovered
        // pixels: a = -1, uncovered = 1 and s = 0.25 give 0.75.
        av = _mm256_blendv_ps(av, fill, _mm256_cmp_ps(av, zero, _CMP_LT_OQ));
        const __m256 o = _mm256_blendv_ps(av, _mm256_sub_ps(av, sv), _mm256_cmp_ps(sv, zero, _CMP_GE_OQ));
        const __m256 limited = _mm256_blendv_ps(one, o, _mm256_cmp_ps(o, one, _CMP_LT_OQ));
        // Tests the unlimited difference o, so negative results vanish together with tiny ones: a
        // = 0.2, s = 0.5 gives -0.3 and is written as 0.
        const __m256 r = _mm256_blendv_ps(limited, zero, _mm256_cmp_ps(o, low, _CMP_LT_OQ));
        someMask = _mm256_or_ps(someMask, _mm256_cmp_ps(r, zero, _CMP_GT_OQ));
        fullMask = _mm256_and_ps(fullMask, _mm256_cmp_ps(r, one, _CMP_GE_OQ));
        _mm256_storeu_ps(out + x, r);
    }
    *some = _mm256_movemask_ps(someMask) != 0;
    *full = _mm256_movemask_ps(fullMask) == 0xFF;
    return x;
}

template <bool Mix, bool Geo, std::size_t... I>
constexpr std::array<MP_FusedFullFunc, sizeof...(I)> makeTable(std::index_sequence<I...>)
{
    return {&fusedFull<static_cast<int>(I), Mix, Geo>...};
}

}  // namespace MP_Avx2

#pragma GCC pop_options

namespace {
constexpr auto kSeq = std::make_index_sequence<MP_LAYER_MODE_COUNT>{};
// First index: mixing; second: geometry. MP_fusedFullAvx2 relies on this order.
constexpr std::array<MP_FusedFullFunc, MP_LAYER_MODE_COUNT> kTable[2][2] = {
    {MP_Avx2::makeTable<false, false>(kSeq), MP_Avx2::makeTable<false, true>(kSeq)},
    {MP_Avx2::makeTable<true, false>(kSeq), MP_Avx2::makeTable<true, true>(kSeq)}};
}  // namespace

MP_FusedFullFunc MP_fusedFullAvx2(int mode, bool mix, bool geometry)
{
    // mode is used as an index without a check and must lie in 0 .. MP_LAYER_MODE_COUNT - 1. The
    // function returned runs AVX2 instructions, so it may be called only on a processor that has
    // them.
    return kTable[mix ? 1 : 0][geometry ? 1 : 0][static_cast<std::size_t>(mode)];
}

int MP_geoAccumulateAvx2(const std::int32_t* terms, std::int32_t rowTerm, const float* curve, int n, float* v)
{
    return MP_Avx2::accumulate(terms, rowTerm, curve, n, v);
}

int MP_geoFinishAvx2(const float* a, const float* s, int n, float uncovered, float* out, bool* some, bool* full)
{
    return MP_Avx2::finish(a, s, n, uncovered, out, some, full);
}

#endif
