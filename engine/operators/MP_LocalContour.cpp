#include "MP_LocalContour.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <vector>

#include "MP_Arguments.h"
#include "MP_Avx2.h"
#include "MP_BilateralMean.h"
#include "MP_OperatorTail.h"
#include "MP_Task.h"

namespace {

constexpr int kTable = 65536;
constexpr float kUnit = 1.5259022e-05f;  // 1 / 65535 in single precision
constexpr int kTunerReach = 50;          // largest light tuner radius

inline int tableIndex(float v)
{
    const int i = static_cast<int>(v);
    return i < 0 ? 0 : (i > 65535 ? 65535 : i);
}

// The light tuner's slope sums from prefix sums of the 14-bit luminance plane L. Row ky of the
// window holds the columns |kx| <= h(ky) (clipped, or wrapped in panorama mode); since the outline's
// half-widths do not grow away from the centre row, the rows holding column kx form the interval
// |ky| <= v(|kx|). So with d = L(x, y) - J:
//   Sx = sum over kx of g(kx) (n(kx) L(x, y) - column sum of J over its rows), Nx = sum |g(kx)| n(kx),
//   Sy = sum over ky of g(ky) (m(ky) L(x, y) - row sum of J over its columns), Ny = sum |g(ky)| m(ky),
// n and m the counts; every sum of J is a difference of two prefix sums, so a pixel costs O(K) rather
// than O(K^2). The sums are exact integers, divided by 65535 at the end.
class TunerSums {
public:
    bool allocate(int width, int height)
    {
        m_width = width;
        m_height = height;
        const std::size_t w = static_cast<std::size_t>(width), h = static_cast<std::size_t>(height);
        m_rows.reset(new (std::nothrow) std::uint32_t[(w + 1) * h]);
        m_columns.reset(new (std::nothrow) std::uint32_t[w * (h + 1)]);
        return m_rows && m_columns;
    }
    // Weights and the row reach v(|kx|) of each column offset; false when out of memory.
    bool prepareWindow(const MP_RadiusWindow& window)
    {
        m_reach = window.reach;
        m_panorama = window.panorama;
        try {
            m_g.assign(static_cast<std::size_t>(2 * m_reach + 1), 0.0f);
            m_v.assign(static_cast<std::size_t>(m_reach + 1), -1);
        } catch (const std::bad_alloc&) {
            return false;
        }
        const int K = window.radius;
        const float K2 = static_cast<float>(K) * static_cast<float>(K);
        for (int j = -m_reach; j <= m_reach; ++j) {
            const float sign = j > 0 ? 1.0f : (j < 0 ? -1.0f : 0.0f);
            m_g[static_cast<std::size_t>(j + m_reach)] = sign / (3.14159265f * K2) * std::exp(-static_cast<float>(j * j) / K2);
        }
        // A row with a wider half-width than one nearer the centre would make a column's rows no
        // interval: such an outline takes the whole window's rows per column (v = K) and tests each.
        m_monotone = true;
        for (int ky = 0; ky < K; ++ky)
            if (window.half[K + ky + 1] > window.half[K + ky] || window.half[K - ky - 1] != window.half[K + ky + 1])
                m_monotone = false;
        for (int ky = 0; ky <= K; ++ky)
            for (int kx = 0; kx <= window.half[K + ky]; ++kx) m_v[static_cast<std::size_t>(kx)] = ky;
        return true;
    }
    // Prefix sums of L along each row and down each column; the band runner's status.
    int fill(const unsigned short* src, int stride, const MP_Params* params)
    {
        const int wr = static_cast<int>(params->lumr * 16384.0f), wg = static_cast<int>(params->lumg * 16384.0f),
                  wb = static_cast<int>(params->lumb * 16384.0f);
        const std::size_t W = static_cast<std::size_t>(m_width);
        std::uint32_t* rows = m_rows.get();
        std::uint32_t* columns = m_columns.get();
        const int filled = MP_ForEachBand(m_height, [&](int y0, int y1, int) {
            for (int y = y0; y < y1; ++y) {
                std::uint32_t* r = rows + static_cast<std::size_t>(y) * (W + 1);
                const unsigned short* px = src + static_cast<std::size_t>(y) * W * static_cast<std::size_t>(stride);
                r[0] = 0;
                for (std::size_t x = 0; x < W; ++x)
                    r[x + 1] = r[x] + static_cast<std::uint32_t>(MP_luminanceOf(px + x * stride, wr, wg, wb));
            }
        });
        if (filled != MP_SUCCESS) return filled;
        // Column sums row after row, the columns split over the bands.
        return MP_ForEachBand(m_width, [&](int x0, int x1, int) {
            std::fill(columns + x0, columns + x1, 0u);
            for (int y = 0; y < m_height; ++y) {
                const std::uint32_t* r = rows + static_cast<std::size_t>(y) * (W + 1);
                const std::uint32_t* above = columns + static_cast<std::size_t>(y) * W;
                std::uint32_t* below = columns + static_cast<std::size_t>(y + 1) * W;
                for (int x = x0; x < x1; ++x) below[x] = above[x] + (r[x + 1] - r[x]);
            }
        });
    }
    // gx = Sx / Nx and gy = Sy / Ny (the sums themselves when a count is 0) of pixel (x, y).
    // The rows of the window at picture row y and their largest half-width.
    struct Rows {
        int dy0, dy1, hmax;
    };
    static Rows rowsAt(const MP_RadiusWindow& window, int y)
    {
        Rows r{};
        window.rows(y, r.dy0, r.dy1);
        for (int ky = r.dy0; ky <= r.dy1; ++ky) r.hmax = std::max(r.hmax, window.half[ky + window.radius]);
        return r;
    }
    void slopes(const MP_RadiusWindow& window, const Rows& wr, int x, int y, float& gx, float& gy) const
    {
        const std::size_t W = static_cast<std::size_t>(m_width);
        const std::uint32_t* rows = m_rows.get();
        const std::uint32_t* columns = m_columns.get();
        const std::int64_t C = rows[static_cast<std::size_t>(y) * (W + 1) + x + 1] - rows[static_cast<std::size_t>(y) * (W + 1) + x];
        const int K = window.radius;
        const int dy0 = wr.dy0, dy1 = wr.dy1, hmax = wr.hmax;
        double Sx = 0, Nx = 0, Sy = 0, Ny = 0;
        for (int ky = dy0; ky <= dy1; ++ky) {
            const int h = window.half[ky + K];
            const std::uint32_t* r = rows + static_cast<std::size_t>(y + ky) * (W + 1);
            std::int64_t m, sum;
            if (m_panorama) {
                m = 2 * h + 1;
                sum = wrappedSum(r, x - h, m);
            } else {
                const int a = -h > -x ? -h : -x, b = h < m_width - 1 - x ? h : m_width - 1 - x;
                m = b - a + 1;
                sum = static_cast<std::int64_t>(r[x + b + 1]) - r[x + a];
            }
            const double g = m_g[static_cast<std::size_t>(ky + m_reach)];
            Sy += g * static_cast<double>(m * C - sum);
            Ny += static_cast<double>(m) * std::fabs(g);
        }
        const int kx0 = m_panorama ? -hmax : std::max(-hmax, -x), kx1 = m_panorama ? hmax : std::min(hmax, m_width - 1 - x);
        for (int kx = kx0; kx <= kx1; ++kx) {
            int xx = x + kx;
            if (m_panorama) {
                xx %= m_width;
                if (xx < 0) xx += m_width;
            }
            const int ax = kx < 0 ? -kx : kx;
            std::int64_t n = 0, sum = 0;
            if (m_monotone) {
                const int v = m_v[static_cast<std::size_t>(ax)];
                const int lo = std::max(-v, dy0), hi = std::min(v, dy1);
                if (hi >= lo) {
                    n = hi - lo + 1;
                    sum = static_cast<std::int64_t>(columns[static_cast<std::size_t>(y + hi + 1) * W + xx]) -
                          columns[static_cast<std::size_t>(y + lo) * W + xx];
                }
            } else {
                for (int ky = dy0; ky <= dy1; ++ky)
                    if (window.half[ky + K] >= ax) {
                        ++n;
                        const std::size_t at = static_cast<std::size_t>(y + ky) * W + xx;
                        sum += columns[at + W] - columns[at];
                    }
            }
            const double g = m_g[static_cast<std::size_t>(kx + m_reach)];
            Sx += g * static_cast<double>(n * C - sum);
            Nx += static_cast<double>(n) * std::fabs(g);
        }
        Sx /= 65535.0;
        Sy /= 65535.0;
        gx = static_cast<float>(Nx > 0 ? Sx / Nx : Sx);
        gy = static_cast<float>(Ny > 0 ? Sy / Ny : Sy);
    }

    static constexpr int kLanes = 8;
    // The slopes of the kLanes pixels x .. x + kLanes - 1 of row y, all of whose window columns lie
    // inside the picture (the middle zone: x >= hmax and x + kLanes - 1 < width - hmax): every lane
    // has the same counts and weights, only the sums differ; single-precision sums of the exact
    // integer terms.
    inline __attribute__((always_inline)) void slopeLanes(const MP_RadiusWindow& window, const Rows& wr, int x, int y,
                                                          float* gx, float* gy) const
    {
        const std::size_t W = static_cast<std::size_t>(m_width);
        const std::uint32_t* rows = m_rows.get();
        const std::uint32_t* columns = m_columns.get();
        const std::uint32_t* own = rows + static_cast<std::size_t>(y) * (W + 1) + x;
        std::int32_t C[kLanes];
        float Sx[kLanes] = {}, Sy[kLanes] = {};
        for (int j = 0; j < kLanes; ++j) C[j] = static_cast<std::int32_t>(own[j + 1] - own[j]);
        const int K = window.radius;
        float Nx = 0.0f, Ny = 0.0f;
        for (int ky = wr.dy0; ky <= wr.dy1; ++ky) {
            const int h = window.half[ky + K], m = 2 * h + 1;
            const std::uint32_t* r = rows + static_cast<std::size_t>(y + ky) * (W + 1) + x;
            const float g = m_g[static_cast<std::size_t>(ky + m_reach)];
            for (int j = 0; j < kLanes; ++j)
                Sy[j] += g * static_cast<float>(m * C[j] - static_cast<std::int32_t>(r[j + h + 1] - r[j - h]));
            Ny += static_cast<float>(m) * std::fabs(g);
        }
        for (int kx = -wr.hmax; kx <= wr.hmax; ++kx) {
            const int ax = kx < 0 ? -kx : kx;
            int lo, hi;
            if (m_monotone) {
                const int v = m_v[static_cast<std::size_t>(ax)];
                lo = std::max(-v, wr.dy0);
                hi = std::min(v, wr.dy1);
            } else {
                lo = wr.dy1 + 1, hi = wr.dy1;  // counted below row by row
            }
            const float g = m_g[static_cast<std::size_t>(kx + m_reach)];
            if (m_monotone) {
                if (hi < lo) continue;
                const std::int32_t n = hi - lo + 1;
                const std::uint32_t* top = columns + static_cast<std::size_t>(y + lo) * W + x + kx;
                const std::uint32_t* bottom = columns + static_cast<std::size_t>(y + hi + 1) * W + x + kx;
                for (int j = 0; j < kLanes; ++j)
                    Sx[j] += g * static_cast<float>(n * C[j] - static_cast<std::int32_t>(bottom[j] - top[j]));
                Nx += static_cast<float>(n) * std::fabs(g);
            } else {
                std::int32_t n = 0;
                std::int32_t sum[kLanes] = {};
                for (int ky = wr.dy0; ky <= wr.dy1; ++ky) {
                    if (window.half[ky + K] < ax) continue;
                    ++n;
                    const std::uint32_t* at = columns + static_cast<std::size_t>(y + ky) * W + x + kx;
                    for (int j = 0; j < kLanes; ++j) sum[j] += static_cast<std::int32_t>(at[j + W] - at[j]);
                }
                for (int j = 0; j < kLanes; ++j) Sx[j] += g * static_cast<float>(n * C[j] - sum[j]);
                Nx += static_cast<float>(n) * std::fabs(g);
            }
        }
        for (int j = 0; j < kLanes; ++j) {
            const float sx = Sx[j] / 65535.0f, sy = Sy[j] / 65535.0f;
            gx[j] = Nx > 0.0f ? sx / Nx : sx;
            gy[j] = Ny > 0.0f ? sy / Ny : sy;
        }
    }

private:
    // The sum of count values of a row from column start on, wrapping around (a count above the width
    // takes whole rows more than once, as the direct walk would).
    std::int64_t wrappedSum(const std::uint32_t* r, int start, std::int64_t count) const
    {
        const int W = m_width;
        int s = start % W;
        if (s < 0) s += W;
        const std::int64_t whole = count / W, rest = count % W;
        std::int64_t sum = whole * r[W];
        if (s + rest <= W)
            sum += static_cast<std::int64_t>(r[s + rest]) - r[s];
        else
            sum += static_cast<std::int64_t>(r[W]) - r[s] + r[s + rest - W];
        return sum;
    }

    int m_width = 0, m_height = 0, m_reach = 0;
    bool m_panorama = false, m_monotone = true;
    std::unique_ptr<std::uint32_t[]> m_rows;     // (width + 1) per row
    std::unique_ptr<std::uint32_t[]> m_columns;  // width per row, height + 1 rows
    std::vector<float> m_g;                      // g(j) at j + reach
    std::vector<int> m_v;                        // v(|kx|), -1 when no row holds the column
};

constexpr int kLanes = TunerSums::kLanes;

#if MP_HAVE_AVX2_PATH
__attribute__((target_clones("avx2", "default")))
#endif
void slopeLanes(const TunerSums& sums, const MP_RadiusWindow& window, const TunerSums::Rows& rows, int x, int y,
                float* gx, float* gy)
{
    sums.slopeLanes(window, rows, x, y, gx, gy);
}

}  // namespace

int MP_calcPixelLocalContour(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                             MP_Params* params)
{
    static const MP_KernelEntry& kRow = MP_KernelRowOf(MP_calcPixelLocalContour);
    if (int status = MP_SUCCESS; MP_passIdleOperator(kRow, width, height, src, dst, srcBpp, dstBpp, params, &status))
        return status;
    MP_BilateralCall call;
    if (const int status = call.prepare(width, height, src, srcBpp, params, 2); status != MP_SUCCESS) return status;
    const float k = (params->p[1][0] - 0.5f) * 3.0f;
    const unsigned short* L = call.plane.get();
    const float* curve = call.curve.get();
    return MP_RunOperator(kRow, width, height, src, dst, srcBpp, dstBpp, params, [&](const MP_OperatorSpan& s) {
        const std::size_t at = static_cast<std::size_t>(s.y) * static_cast<std::size_t>(width);
        MP_forEachStoredPixel(s, [&](int x, const float* o, float* e) {
            const int C = L[at + x];
            const MP_BilateralSums sums = MP_bilateralSumsAt<false>(call.bilateral, L, nullptr, 0, x, s.y, C);
            if (!(sums.W > 0.0f)) return;  // no neighbour visited: the pixel is its own mean
            const float a = std::fabs(static_cast<float>(C) * kUnit - sums.S[0] / sums.W * kUnit) * 20.0f * k;
            const float F = curve[C];
            for (int c = 0; c < 3; ++c)
                e[c] = o[c] * (1.0f - F) + F * std::clamp(o[c] + a * o[c] * o[c], 0.0f, 1.0f);
        });
    });
}

int MP_calcPixelVeilingGlare(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                             MP_Params* params)
{
    static const MP_KernelEntry& kRow = MP_KernelRowOf(MP_calcPixelVeilingGlare);
    if (const int status = MP_CheckDriverArguments(width, height, src, dst, srcBpp, dstBpp, params);
        status != MP_SUCCESS)
        return status;
    MP_BilateralCall call;
    if (const int status = call.prepare(width, height, src, srcBpp, params, 2); status != MP_SUCCESS) return status;
    const float strength = std::clamp(params->p[1][0], 0.0f, 1.0f);
    const float exponent = 1.0f - 0.5f * strength;
    std::unique_ptr<float[]> glare(new (std::nothrow) float[kTable]);
    if (!glare) return MP_OUTOFMEMORY;
    float* P = glare.get();
    if (const int status = MP_ForEachBand(kTable, [&](int i0, int i1, int) {
            for (int i = i0; i < i1; ++i) P[i] = std::pow(static_cast<float>(i) / 65535.0f, exponent);
        });
        status != MP_SUCCESS)
        return status;
    const unsigned short* L = call.plane.get();
    const float* curve = call.curve.get();
    MP_OperatorOptions options;
    options.readsNeighbours = true;
    return MP_RunOperator(
        kRow, width, height, src, dst, srcBpp, dstBpp, params,
        [&](const MP_OperatorSpan& s) {
            const std::size_t at = static_cast<std::size_t>(s.y) * static_cast<std::size_t>(width);
            MP_forEachStoredPixel(s, [&](int x, const float* o, float* e) {
                const int C = L[at + x];
                const MP_BilateralSums sums =
                    MP_bilateralSumsAt<true>(call.bilateral, L, s.source, s.sourceStride, x, s.y, C);
                if (!(sums.W > 0.0f)) return;  // no neighbour visited: the mean is undefined, the pixel stays
                const float F = curve[C];
                for (int c = 0; c < 3; ++c) {
                    const float M = sums.S[c] / sums.W * kUnit;
                    const float step = P[tableIndex(std::fabs(M - o[c]) * 65535.0f)];
                    const float g = M > o[c] ? o[c] - step : o[c] + step;
                    const float v = std::clamp(o[c] * (1.0f - strength) + g * strength, 0.0f, 1.0f);
                    e[c] = o[c] * (1.0f - F) + F * v;
                }
            });
        },
        options);
}

int MP_calcPixelLightTuner(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                           MP_Params* params)
{
    static const MP_KernelEntry& kRow = MP_KernelRowOf(MP_calcPixelLightTuner);
    if (const int status = MP_CheckDriverArguments(width, height, src, dst, srcBpp, dstBpp, params);
        status != MP_SUCCESS)
        return status;
    const MP_Params& p = *params;
    MP_RadiusStep rs = MP_calcRadiusStep(params, kTunerReach);
    rs.step = 1;  // every neighbour is visited
    rs.radius = rs.raw > 1 ? rs.raw : 1;
    const float e = 2.0f * std::clamp(p.p[1][0], 0.0f, 1.0f) + 0.001f;
    const float vx = (p.p[2][0] - 0.5f) * 0.5f, vy = (p.p[2][1] - 0.5f) * 0.5f, vz = 0.1f;
    const float length = std::sqrt(vx * vx + vy * vy + vz * vz);

    TunerSums sums;
    MP_RadiusWindow window;  // rows and half-widths only; its spatial weights are not read
    std::unique_ptr<float[]> factor(new (std::nothrow) float[kTable]);
    if (!factor || !sums.allocate(width, height)) return MP_OUTOFMEMORY;
    if (const int status = window.prepare(width, height, rs, params, 1.0f); status != MP_SUCCESS) return status;
    if (!sums.prepareWindow(window)) return MP_OUTOFMEMORY;
    float* T = factor.get();
    for (const int status :
         {sums.fill(src, srcBpp / 2, params), MP_ForEachBand(kTable, [&](int i0, int i1, int) {
              for (int i = i0; i < i1; ++i) T[i] = std::pow(static_cast<float>(i) / 65535.0f, e) * (1.0f + e / 2.0f);
          })})
        if (status != MP_SUCCESS) return status;

    return MP_RunOperator(kRow, width, height, src, dst, srcBpp, dstBpp, params, [&](const MP_OperatorSpan& s) {
        const TunerSums::Rows rows = TunerSums::rowsAt(window, s.y);
        // The middle zone of the row, where every window column lies inside the picture: groups of
        // kLanes pixels from its start share one call.
        const int laneStart = rows.hmax, laneCount = width - 2 * rows.hmax;
        float laneX[kLanes], laneY[kLanes];
        int laneGroup = -1;
        MP_forEachStoredPixel(s, [&](int x, const float* o, float* out) {
            float gx, gy;
            const int lane = x - laneStart;
            if (lane >= 0 && (lane / kLanes + 1) * kLanes <= laneCount) {
                if (lane / kLanes != laneGroup) {
                    laneGroup = lane / kLanes;
                    slopeLanes(sums, window, rows, laneStart + laneGroup * kLanes, s.y, laneX, laneY);
                }
                gx = laneX[lane % kLanes];
                gy = laneY[lane % kLanes];
            } else {
                sums.slopes(window, rows, x, s.y, gx, gy);
            }
            const float c = (vx * gx + vy * gy + vz) / (std::sqrt(gx * gx + gy * gy + 1.0f) * length);
            const float f = T[tableIndex(std::fabs(c) * 65535.0f)];
            for (int ch = 0; ch < 3; ++ch) out[ch] = o[ch] * f;
        });
    });
}
