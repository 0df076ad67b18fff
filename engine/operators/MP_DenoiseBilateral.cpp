#include "MP_DenoiseBilateral.h"

#include <cmath>
#include <cstddef>
#include <memory>
#include <new>
#include <type_traits>

#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__)
#include <immintrin.h>
#endif

#include "MP_Arguments.h"
#include "MP_Avx2.h"
#include "MP_BilateralMean.h"
#include "MP_Maths.h"
#include "MP_OperatorTail.h"
#include "MP_RadiusWindow.h"
#include "MP_Simd.h"
#include "MP_TextureFamily.h"

namespace {

// Whether the scratch buffer can hold the result (destination bytes a pixel). Asked before any pass; the
// buffer only grows, so the run into it (MP_RunIntoScratch) then finds it in place.
bool scratchAvailable(int width, int height, int dstBpp)
{
    const std::size_t values = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) *
                               static_cast<std::size_t>(dstBpp / 2);
    return MP_UpdateBuffer(values * sizeof(unsigned short)) != nullptr;
}

inline void keep(const MP_OperatorSpan& s, int i)
{
    for (int c = 0; c < 3; ++c) s.e[3 * i + c] = s.o[3 * i + c];
}

inline float lumOf(const MP_Params* p, const float* c) { return p->lumr * c[0] + p->lumg * c[1] + p->lumb * c[2]; }

// Pixels of a middle-zone block: they share every sample offset, so the walk runs once for all of them
// and its loops over the lanes vectorise (the source is 16-bit RGB, three values a pixel).
constexpr int kLanes = 8;

// Weighted sums of one window: W, the second sum (the luminance spread of the colour clouds and the
// banding, the detail of the sky) and the three colour sums (16-bit units).
struct WindowSums {
    float W = 0.0f, D = 0.0f, c[3] = {0.0f, 0.0f, 0.0f};
};

// Calls block(x, first, clip) for the blocks of kLanes pixels from x in each zone of a frame span, first
// the index of x in the span and clip whether the zone's samples may lie outside the picture (the outer
// zones; with columns wrapped in panorama mode those go pixel by pixel); the rest of each zone goes to
// pixel(interior, x, i) one by one, skipping the pixels the frame keeps.
template <class Block, class Pixel>
void forEachBlockOrPixel(const MP_RadiusWindow& window, const MP_OperatorSpan& s, Block&& block, Pixel&& pixel)
{
    MP_forEachRadiusZoneIn(window.width, window.hmax, s.x0, s.x1, [&](int xa, int xb, bool interior) {
        int x = xa;
        if (interior || !window.panorama)
            for (; x + kLanes <= xb; x += kLanes) block(x, x - s.x0, !interior);
        for (; x < xb; ++x) {
            const int i = x - s.x0;
            if (s.opacity && !(s.opacity[i] > 0.0f)) continue;  // keeps its source
            if (interior)
                pixel(std::true_type{}, x, i);
            else
                pixel(std::false_type{}, x, i);
        }
    });
}

// The samples of one window offset for the kLanes pixels of a block: the lanes' plane values and their
// 24 colour values, read in place when every lane's column lies inside the picture, else from a copy
// with zeros for the lanes outside, whose weight the walk then sets to 0 (a sum plus 0 is the sum, so
// the lanes get the sums of the scalar walk, which leaves those samples out).
struct BlockSample {
    const unsigned short* n = nullptr;
    const unsigned short* q = nullptr;
    unsigned inside = 0xFFu;  // bit l: lane l's column lies inside the picture
    unsigned short nCopy[kLanes], qCopy[3 * kLanes];
};

// False when no lane's column column + l lies inside the picture (the offset is then left out).
inline bool blockSample(BlockSample& b, const unsigned short* plane, const unsigned short* rgb, std::size_t rowStart,
                        int column, int width, bool clip)
{
    if (!clip || (column >= 0 && column + kLanes <= width)) {
        const std::size_t at = rowStart + static_cast<std::size_t>(column);
        b.n = plane + at;
        b.q = rgb + 3 * at;
        b.inside = 0xFFu;
        return true;
    }
    if (column + kLanes <= 0 || column >= width) return false;
    b.inside = 0;
    for (int l = 0; l < kLanes; ++l) {
        const int xx = column + l;
        const bool in = xx >= 0 && xx < width;
        const std::size_t at = rowStart + static_cast<std::size_t>(in ? xx : 0);
        b.nCopy[l] = in ? plane[at] : 0;
        for (int ch = 0; ch < 3; ++ch) b.qCopy[3 * l + ch] = in ? rgb[3 * at + static_cast<std::size_t>(ch)] : 0;
        if (in) b.inside |= 1u << l;
    }
    b.n = b.nCopy;
    b.q = b.qCopy;
    return true;
}

#if MP_HAVE_AVX2_PATH
#pragma GCC push_options
#pragma GCC target("avx2")

inline __m256 floatsOf8(const unsigned short* p)
{
    return _mm256_cvtepi32_ps(_mm256_cvtepu16_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p))));
}

// blockSums (below) eight-wide: the same operations per lane in the same order, so the same sums.
template <bool Signed, bool Clip, class Second>
void blockSumsAvx2(const MP_RadiusWindow& window, const unsigned short* plane, const unsigned short* rgb, int x, int y,
                   const float* c, float floor, Second& second, WindowSums* sums)
{
    int dy0, dy1;
    window.rows(y, dy0, dy1);
    const __m256 unit = _mm256_set1_ps(MP_WINDOW_UNIT), lift = _mm256_set1_ps(floor), one = _mm256_set1_ps(1.0f);
    const __m256 sign = _mm256_set1_ps(-0.0f), centre = _mm256_loadu_ps(c);
    // Which pixel each of the 24 interleaved values belongs to.
    const __m256i lay0 = _mm256_setr_epi32(0, 0, 0, 1, 1, 1, 2, 2);
    const __m256i lay1 = _mm256_setr_epi32(2, 3, 3, 3, 4, 4, 4, 5);
    const __m256i lay2 = _mm256_setr_epi32(5, 5, 6, 6, 6, 7, 7, 7);
    const __m256i bits = _mm256_setr_epi32(1, 2, 4, 8, 16, 32, 64, 128);
    __m256 W = _mm256_setzero_ps(), D = W, S0 = W, S1 = W, S2 = W;
    BlockSample b;
    for (int dy = dy0; dy <= dy1; dy += window.step) {
        const int h = window.half[dy + window.radius];
        const float* wr = window.weightRow(dy);
        const std::size_t rowStart = static_cast<std::size_t>(y + dy) * static_cast<std::size_t>(window.width);
        for (int dx = -h; dx <= h; dx += window.step) {
            const unsigned short *n, *q;
            if (Clip) {
                if (!blockSample(b, plane, rgb, rowStart, x + dx, window.width, true)) continue;
                n = b.n;
                q = b.q;
            } else {
                const std::size_t at = rowStart + static_cast<std::size_t>(x + dx);
                n = plane + at;
                q = rgb + 3 * at;
            }
            const __m256 v = _mm256_sub_ps(floatsOf8(n), centre);
            __m256 k = _mm256_andnot_ps(sign, v);
            if (Signed) k = _mm256_sub_ps(k, _mm256_and_ps(_mm256_cmp_ps(v, _mm256_setzero_ps(), _CMP_LT_OQ), one));
            __m256 w =
                _mm256_mul_ps(_mm256_set1_ps(wr[dx]), _mm256_div_ps(one, _mm256_add_ps(_mm256_mul_ps(k, unit), lift)));
            if (Clip && b.inside != 0xFFu) {
                const __m256i inside = _mm256_set1_epi32(static_cast<int>(b.inside));
                w = _mm256_and_ps(w, _mm256_castsi256_ps(_mm256_cmpeq_epi32(_mm256_and_si256(inside, bits), bits)));
            }
            W = _mm256_add_ps(W, w);
            if (Signed) {
                k = _mm256_setr_ps(second(0, n[0]), second(1, n[1]), second(2, n[2]), second(3, n[3]), second(4, n[4]),
                                   second(5, n[5]), second(6, n[6]), second(7, n[7]));
            }
            D = _mm256_add_ps(D, _mm256_mul_ps(w, k));
            S0 = _mm256_add_ps(S0, _mm256_mul_ps(_mm256_permutevar8x32_ps(w, lay0), floatsOf8(q)));
            S1 = _mm256_add_ps(S1, _mm256_mul_ps(_mm256_permutevar8x32_ps(w, lay1), floatsOf8(q + 8)));
            S2 = _mm256_add_ps(S2, _mm256_mul_ps(_mm256_permutevar8x32_ps(w, lay2), floatsOf8(q + 16)));
        }
    }
    float w[kLanes], d[kLanes], rgbSums[3 * kLanes];
    _mm256_storeu_ps(w, W);
    _mm256_storeu_ps(d, D);
    _mm256_storeu_ps(rgbSums, S0);
    _mm256_storeu_ps(rgbSums + 8, S1);
    _mm256_storeu_ps(rgbSums + 16, S2);
    for (int l = 0; l < kLanes; ++l)
        sums[l] = WindowSums{w[l], d[l], {rgbSums[3 * l], rgbSums[3 * l + 1], rgbSums[3 * l + 2]}};
}

#pragma GCC pop_options
#endif

// The window sums of the kLanes pixels x.. of row y against the centre plane values c of the lanes; clip:
// the block lies in an outer zone (columns clipped, not wrapped), where samples outside are left out. Each sample of plane value n weighs g / (k / 65535 + floor), the luminance weight
// computed as its table holds it: k = |n - c|, or for a signed table (the sky) n - c when n >= c and
// c - n - 1 below. The second sum takes k (colour clouds, banding) or second(lane, n) (the sky's detail
// table). Every lane does the scalar walk's operations in its order, so both give the same sums.
template <bool Signed, bool Clip, class Second>
void blockSumsOf(const MP_RadiusWindow& window, const unsigned short* plane, const unsigned short* rgb, int x, int y,
                 const float* c, float floor, Second& second, WindowSums* sums)
{
#if MP_HAVE_AVX2_PATH
    if (MP_useAvx2()) return blockSumsAvx2<Signed, Clip>(window, plane, rgb, x, y, c, floor, second, sums);
#endif
    BlockSample b;
    int dy0, dy1;
    window.rows(y, dy0, dy1);
#if MP_SIMD
    const __m128 unit = _mm_set1_ps(MP_WINDOW_UNIT), lift = _mm_set1_ps(floor), one = _mm_set1_ps(1.0f);
    const __m128 sign = _mm_set1_ps(-0.0f), c0 = _mm_loadu_ps(c), c1 = _mm_loadu_ps(c + 4);
    const __m128i zero = _mm_setzero_si128();
    __m128 W0 = _mm_setzero_ps(), W1 = W0, D0 = W0, D1 = W0;
    __m128 S[6] = {W0, W0, W0, W0, W0, W0};  // R0 G0 B0 R1 | G1 B1 R2 G2 | ... as the pixels lie
    const auto weightOf = [&](__m128 n, __m128 centre, __m128 g, __m128& k) {
        const __m128 v = _mm_sub_ps(n, centre);
        k = _mm_andnot_ps(sign, v);
        if (Signed) k = _mm_sub_ps(k, _mm_and_ps(_mm_cmplt_ps(v, _mm_setzero_ps()), one));
        return _mm_mul_ps(g, _mm_div_ps(one, _mm_add_ps(_mm_mul_ps(k, unit), lift)));
    };
    const auto toFloats = [&](__m128i v, __m128& lo, __m128& hi) {
        lo = _mm_cvtepi32_ps(_mm_unpacklo_epi16(v, zero));
        hi = _mm_cvtepi32_ps(_mm_unpackhi_epi16(v, zero));
    };
    for (int dy = dy0; dy <= dy1; dy += window.step) {
        const int h = window.half[dy + window.radius];
        const float* wr = window.weightRow(dy);
        const std::size_t rowStart = static_cast<std::size_t>(y + dy) * static_cast<std::size_t>(window.width);
        for (int dx = -h; dx <= h; dx += window.step) {
            if (!blockSample(b, plane, rgb, rowStart, x + dx, window.width, Clip)) continue;
            const __m128 g = _mm_set1_ps(wr[dx]);
            __m128 n0, n1, k0, k1;
            toFloats(_mm_loadu_si128(reinterpret_cast<const __m128i*>(b.n)), n0, n1);
            __m128 w0 = weightOf(n0, c0, g, k0), w1 = weightOf(n1, c1, g, k1);
            if (Clip && b.inside != 0xFFu) {
                const __m128i inside = _mm_set1_epi32(static_cast<int>(b.inside));
                const __m128i low = _mm_setr_epi32(1, 2, 4, 8), high = _mm_setr_epi32(16, 32, 64, 128);
                w0 = _mm_and_ps(w0, _mm_castsi128_ps(_mm_cmpeq_epi32(_mm_and_si128(inside, low), low)));
                w1 = _mm_and_ps(w1, _mm_castsi128_ps(_mm_cmpeq_epi32(_mm_and_si128(inside, high), high)));
            }
            W0 = _mm_add_ps(W0, w0);
            W1 = _mm_add_ps(W1, w1);
            if (Signed) {
                const unsigned short* n = b.n;
                k0 = _mm_setr_ps(second(0, n[0]), second(1, n[1]), second(2, n[2]), second(3, n[3]));
                k1 = _mm_setr_ps(second(4, n[4]), second(5, n[5]), second(6, n[6]), second(7, n[7]));
            }
            D0 = _mm_add_ps(D0, _mm_mul_ps(w0, k0));
            D1 = _mm_add_ps(D1, _mm_mul_ps(w1, k1));
            // The 24 values of the eight pixels and each one's weight in the same layout.
            const __m128i* q = reinterpret_cast<const __m128i*>(b.q);
            __m128 v[6];
            toFloats(_mm_loadu_si128(q), v[0], v[1]);
            toFloats(_mm_loadu_si128(q + 1), v[2], v[3]);
            toFloats(_mm_loadu_si128(q + 2), v[4], v[5]);
            const __m128 spread[6] = {
                _mm_shuffle_ps(w0, w0, _MM_SHUFFLE(1, 0, 0, 0)), _mm_shuffle_ps(w0, w0, _MM_SHUFFLE(2, 2, 1, 1)),
                _mm_shuffle_ps(w0, w0, _MM_SHUFFLE(3, 3, 3, 2)), _mm_shuffle_ps(w1, w1, _MM_SHUFFLE(1, 0, 0, 0)),
                _mm_shuffle_ps(w1, w1, _MM_SHUFFLE(2, 2, 1, 1)), _mm_shuffle_ps(w1, w1, _MM_SHUFFLE(3, 3, 3, 2))};
            for (int j = 0; j < 6; ++j) S[j] = _mm_add_ps(S[j], _mm_mul_ps(spread[j], v[j]));
        }
    }
    float w[kLanes], d[kLanes], rgbSums[3 * kLanes];
    _mm_storeu_ps(w, W0);
    _mm_storeu_ps(w + 4, W1);
    _mm_storeu_ps(d, D0);
    _mm_storeu_ps(d + 4, D1);
    for (int j = 0; j < 6; ++j) _mm_storeu_ps(rgbSums + 4 * j, S[j]);
    for (int l = 0; l < kLanes; ++l)
        sums[l] = WindowSums{w[l], d[l], {rgbSums[3 * l], rgbSums[3 * l + 1], rgbSums[3 * l + 2]}};
#else
    for (int l = 0; l < kLanes; ++l) sums[l] = WindowSums{};
    for (int dy = dy0; dy <= dy1; dy += window.step) {
        const int h = window.half[dy + window.radius];
        const float* wr = window.weightRow(dy);
        const std::size_t rowStart = static_cast<std::size_t>(y + dy) * static_cast<std::size_t>(window.width);
        for (int dx = -h; dx <= h; dx += window.step) {
            if (!blockSample(b, plane, rgb, rowStart, x + dx, window.width, Clip)) continue;
            for (int l = 0; l < kLanes; ++l) {
                if (!(b.inside & (1u << l))) continue;
                const unsigned short n = b.n[l];
                const float v = static_cast<float>(n) - c[l];
                const float k = Signed && v < 0.0f ? -v - 1.0f : std::fabs(v);
                const float wl = wr[dx] * (1.0f / (k * MP_WINDOW_UNIT + floor));
                const unsigned short* q = b.q + 3 * l;
                WindowSums& sum = sums[l];
                sum.W += wl;
                sum.D += wl * (Signed ? second(l, n) : k);
                for (int ch = 0; ch < 3; ++ch) sum.c[ch] += wl * static_cast<float>(q[ch]);
            }
        }
    }
#endif
}

template <bool Signed, class Second>
void blockSums(const MP_RadiusWindow& window, const unsigned short* plane, const unsigned short* rgb, int x, int y,
               bool clip, const float* c, float floor, Second&& second, WindowSums* sums)
{
    if (clip)
        blockSumsOf<Signed, true>(window, plane, rgb, x, y, c, floor, second, sums);
    else
        blockSumsOf<Signed, false>(window, plane, rgb, x, y, c, floor, second, sums);
}

// The colour clouds and the banding: one walk, two finishes.
int runCloudsOrBanding(const MP_KernelEntry& row, bool restore, float exponentPerStrength, int width, int height,
                       unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp, MP_Params* params)
{
    if (const int status = MP_CheckDriverArguments(width, height, src, dst, srcBpp, dstBpp, params);
        status != MP_SUCCESS)
        return status;
    if (!scratchAvailable(width, height, dstBpp)) return MP_OUTOFMEMORY;
    MP_BilateralCall call;  // its plane and tables are allocated before any pass
    if (const int status = call.prepare(width, height, src, srcBpp, params, row.splineRow); status != MP_SUCCESS)
        return status;
    std::unique_ptr<float[]> protection;
    if (const int status = MP_PowerTable(1.0f, 0.05f + exponentPerStrength * params->p[1][0], protection);
        status != MP_SUCCESS)
        return status;
    const MP_RadiusWindow& window = call.bilateral.window;
    const MP_LuminanceWeights& weights = call.bilateral.weights;
    const unsigned short* P = call.plane.get();
    const float* mask = call.curve.get();
    const float* prot = protection.get();
    // Both tasks measure against the pixel's plane value, as its neighbours are measured: the float
    // luminance of the pixel sits a few levels above its plane value (the 14-bit weights sum short of
    // one), which would read as variation in a flat area.
    const auto finish = [&](const MP_OperatorSpan& s, int i, int i0, const WindowSums& sum) {
        if (!(sum.W > 0.0f)) return keep(s, i);  // no sample inside the picture
        const float* o = s.o + 3 * i;
        const float L0 = static_cast<float>(i0) * MP_WINDOW_UNIT;
        const float toUnit = 1.0f / sum.W * MP_WINDOW_UNIT;
        const float spread = sum.D * toUnit * 32.0f * 65535.0f;
        const int N = spread > 65535.0f ? 65535 : static_cast<int>(spread);
        float q = prot[N];
        if (restore) q *= q;
        float S[3];
        for (int c = 0; c < 3; ++c) S[c] = sum.c[c] * toUnit * (1.0f - q) + o[c] * q;
        if (restore) {
            // The guard is a thousandth of one 16-bit step: on the unit scale it would darken a flat
            // 1 % grey by a tenth.
            const float k = L0 / (lumOf(params, S) + 0.001f * MP_WINDOW_UNIT);
            for (float& v : S) v = v * k < 1.0f ? v * k : 1.0f;
        }
        const float v = mask[i0];
        for (int c = 0; c < 3; ++c) s.e[3 * i + c] = o[c] * (1.0f - v) + S[c] * v;
    };
    return MP_RunIntoScratch(row, width, height, src, dst, srcBpp, dstBpp, params, [&](const MP_OperatorSpan& s) {
        const std::size_t rowStart = static_cast<std::size_t>(s.y) * static_cast<std::size_t>(width);
        forEachBlockOrPixel(
            window, s,
            [&](int x, int first, bool clip) {
                float c0[kLanes];
                for (int l = 0; l < kLanes; ++l) c0[l] = static_cast<float>(P[rowStart + static_cast<std::size_t>(x + l)]);
                WindowSums sums[kLanes];
                blockSums<false>(window, P, s.source, x, s.y, clip, c0, MP_BILATERAL_FLOOR,
                                 [](int, unsigned short) { return 0.0f; }, sums);
                for (int l = 0; l < kLanes; ++l) finish(s, first + l, static_cast<int>(c0[l]), sums[l]);
            },
            [&](auto interior, int x, int i) {
                const int i0 = P[rowStart + static_cast<std::size_t>(x)];
                const float* rng = weights.against(i0);
                WindowSums sum;
                window.walk<decltype(interior)::value>(x, s.y, [&](std::size_t at, float spatial, int, int) {
                    const int n = P[at];
                    const float w = spatial * rng[n];
                    const unsigned short* q = s.source + 3 * at;
                    sum.W += w;
                    sum.D += w * static_cast<float>(n > i0 ? n - i0 : i0 - n);
                    sum.c[0] += w * static_cast<float>(q[0]);
                    sum.c[1] += w * static_cast<float>(q[1]);
                    sum.c[2] += w * static_cast<float>(q[2]);
                });
                finish(s, i, i0, sum);
            });
    });
}

}  // namespace

int MP_calcPixelColorClouds(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                            MP_Params* params)
{
    static const MP_KernelEntry& kRow = MP_KernelRowOf(MP_calcPixelColorClouds);
    return runCloudsOrBanding(kRow, true, 1.95f, width, height, src, dst, srcBpp, dstBpp, params);
}

int MP_calcPixelDeNoiseBanding(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp,
                               int dstBpp, MP_Params* params)
{
    static const MP_KernelEntry& kRow = MP_KernelRowOf(MP_calcPixelDeNoiseBanding);
    return runCloudsOrBanding(kRow, false, 1.45f, width, height, src, dst, srcBpp, dstBpp, params);
}

int MP_calcPixelSkySmooth(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                          MP_Params* params)
{
    static const MP_KernelEntry& kRow = MP_KernelRowOf(MP_calcPixelSkySmooth);
    if (const int status = MP_CheckDriverArguments(width, height, src, dst, srcBpp, dstBpp, params);
        status != MP_SUCCESS)
        return status;
    const std::unique_ptr<unsigned short[]> plane = MP_allocLuminancePlane(width, height);
    if (!plane || !scratchAvailable(width, height, dstBpp)) return MP_OUTOFMEMORY;
    const MP_RadiusStep rs = MP_calcRadiusStep(params);
    const float power = (params->p[1][0] * 0.999f + 0.001f) * 2.0f;
    const float3 sky = MP_normalize(
        float3{params->p[2][2] + 0.001f, params->p[2][3] + 0.001f, params->p[2][4] + 0.001f});
    MP_RadiusWindow window;
    MP_SignedDifferenceTable detail, range;
    std::unique_ptr<float[]> match;
    for (const int status :
         {window.prepare(width, height, rs, params, true),
          detail.prepare([power](int k) { return std::pow(static_cast<float>(k) * MP_WINDOW_UNIT, power); }),
          range.prepare([](int k) { return 1.0f / (static_cast<float>(k) * MP_WINDOW_UNIT + 0.05f); }),
          MP_PowerTable(1.0f, 24.0f, match), MP_fillLuminancePlane(src, srcBpp / 2, width, height, params, plane.get())})
        if (status != MP_SUCCESS) return status;
    const unsigned short* P = plane.get();
    const float* matchOf = match.get();
    const auto finish = [&](const MP_OperatorSpan& s, int i, const WindowSums& sum) {
        if (!(sum.W > 0.0f)) return keep(s, i);  // no sample inside the picture
        const float J = sum.D / sum.W;
        const float toUnit = MP_WINDOW_UNIT / sum.W;
        const float3 u = MP_normalize(float3{sum.c[0] + 0.001f, sum.c[1] + 0.001f, sum.c[2] + 0.001f});
        const float D = std::fabs(sky.r - u.r) + std::fabs(sky.g - u.g) + std::fabs(sky.b - u.b);
        const float Pm = matchOf[static_cast<unsigned short>(static_cast<int>((1.0f - 0.33333f * D) * 65535.0f))];
        const float* a = s.o + 3 * i;
        for (int c = 0; c < 3; ++c) {
            const float h = a[c] * J + (1.0f - J) * (sum.c[c] * toUnit);
            s.e[3 * i + c] = a[c] * (1.0f - Pm) + h * Pm;
        }
    };
    return MP_RunIntoScratch(kRow, width, height, src, dst, srcBpp, dstBpp, params, [&](const MP_OperatorSpan& s) {
        const std::size_t rowStart = static_cast<std::size_t>(s.y) * static_cast<std::size_t>(width);
        forEachBlockOrPixel(
            window, s,
            [&](int x, int first, bool clip) {
                float c0[kLanes];
                const float* det[kLanes];
                for (int l = 0; l < kLanes; ++l) {
                    const int c = P[rowStart + static_cast<std::size_t>(x + l)];
                    c0[l] = static_cast<float>(c);
                    det[l] = detail.against(c);
                }
                WindowSums sums[kLanes];
                blockSums<true>(window, P, s.source, x, s.y, clip, c0, 0.05f,
                                [&](int l, unsigned short n) { return det[l][n]; }, sums);
                for (int l = 0; l < kLanes; ++l) finish(s, first + l, sums[l]);
            },
            [&](auto interior, int x, int i) {
                const int c0 = P[rowStart + static_cast<std::size_t>(x)];
                const float* det = detail.against(c0);
                const float* rng = range.against(c0);
                WindowSums sum;
                window.walk<decltype(interior)::value>(x, s.y, [&](std::size_t at, float spatial, int, int) {
                    const int n = P[at];
                    const float w = spatial * rng[n];
                    const unsigned short* q = s.source + 3 * at;
                    sum.W += w;
                    sum.D += w * det[n];
                    sum.c[0] += w * static_cast<float>(q[0]);
                    sum.c[1] += w * static_cast<float>(q[1]);
                    sum.c[2] += w * static_cast<float>(q[2]);
                });
                finish(s, i, sum);
            });
    });
}
