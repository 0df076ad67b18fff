#include "MP_GradientTasks.h"

#include <cmath>
#include <cstring>

#include "MP_Avx2.h"

namespace {

constexpr float kUnit = 1.5259022e-05f;

const MP_GradientPass& passOf(const TaskFuncParams& t) { return *static_cast<const MP_GradientPass*>(t.vparams); }

}  // namespace

void MP_fillGradientWeights(MP_GradientPass& pass, int radius)
{
    radius = radius < 1 ? 1 : (radius > MP_GRADIENT_MAX_RADIUS ? MP_GRADIENT_MAX_RADIUS : radius);
    pass.radius = radius;
    for (int k = -MP_GRADIENT_REACH; k <= MP_GRADIENT_REACH; ++k) {
        const int a = k < 0 ? -k : k;
        const float w = k == 0 || a > radius
                            ? 0.0f
                            : (k > 0 ? 1.0f : -1.0f) * static_cast<float>(radius) / static_cast<float>(a + 1);
        pass.weight[k + MP_GRADIENT_REACH] = w;
        pass.absWeight[k + MP_GRADIENT_REACH] = std::fabs(w);
    }
}

void MP_TaskPre1_calcPixelGradient(TaskFuncParams t)
{
    const MP_GradientPass& p = passOf(t);
    for (int i = t.y_start; i < t.y_end; ++i) p.table[i] = std::pow(static_cast<float>(i) * kUnit, p.exponent);
}

void MP_TaskPre2_calcPixelGradient(TaskFuncParams t)
{
    const MP_GradientPass& p = passOf(t);
    const int wr = static_cast<int>(16384.0f * p.params->lumr), wg = static_cast<int>(16384.0f * p.params->lumg),
              wb = static_cast<int>(16384.0f * p.params->lumb);
    for (int y = t.y_start; y < t.y_end; ++y) {
        const std::size_t row = static_cast<std::size_t>(y) * static_cast<std::size_t>(p.width);
        const unsigned short* s = p.source + row * static_cast<std::size_t>(p.sourceStride);
        for (int x = 0; x < p.width; ++x, s += p.sourceStride)
            p.plane[row + x] = static_cast<float>((wg * s[1] + wr * s[0] + wb * s[2]) >> 14) * kUnit;
    }
}

namespace {

constexpr int kLanes = 16;
typedef float Lanes __attribute__((vector_size(4 * kLanes)));

inline __attribute__((always_inline)) Lanes loadLanes(const float* p)
{
    Lanes v;
    std::memcpy(&v, p, sizeof(v));
    return v;
}

// The map value of the pixel (x, y) from its window sums.
template <bool Inverted>
inline __attribute__((always_inline)) unsigned short mapValue(const MP_GradientPass& p, float gx, float gy, float nx,
                                                              float ny)
{
    if (nx > 0.0f) gx = gx * 5.0f / nx;
    if (ny > 0.0f) gy = gy * 5.0f / ny;
    const float D = std::fabs(gx) + std::fabs(gy);
    int index;
    if (Inverted)
        index = D > 1.0f ? 0 : static_cast<int>((1.0f - D) * 65535.0f);
    else
        index = D > 1.0f ? 65535 : static_cast<int>(D * 65535.0f);
    return static_cast<unsigned short>(p.table[index] * 65535.0f);
}

// The window rows of one map pass: half-widths, weights, the centre's luminance weights.
struct MapWindow {
    const MP_GradientPass& p;
    int r;
    float lr, lg, lb;
    const float* w;
    const float* aw;
    int half[2 * MP_GRADIENT_MAX_RADIUS + 1];
    int reach = 0;  // the widest half-width of a row

    explicit MapWindow(const MP_GradientPass& pass)
        : p(pass),
          r(pass.radius),
          lr(pass.params->lumr),
          lg(pass.params->lumg),
          lb(pass.params->lumb),
          w(pass.weight + MP_GRADIENT_REACH),
          aw(pass.absWeight + MP_GRADIENT_REACH)
    {
        for (int d = -r; d <= r; ++d) {
            const int h = p.params->lx[MP_MAX_KERNEL_HEIGHT + d];
            half[d + MP_GRADIENT_MAX_RADIUS] = h < 0 ? 0 : (h > MP_MAX_KERNEL_HEIGHT ? MP_MAX_KERNEL_HEIGHT : h);
            reach = half[d + MP_GRADIENT_MAX_RADIUS] > reach ? half[d + MP_GRADIENT_MAX_RADIUS] : reach;
        }
    }

    float centre(const unsigned short* s) const { return s[0] * kUnit * lr + s[1] * kUnit * lg + s[2] * kUnit * lb; }

    // The pixel (x, y) with its window clipped to the picture.
    template <bool Inverted>
    unsigned short at(int x, int y, const unsigned short* s) const
    {
        const int W = p.width, H = p.height;
        const int dy0 = -r > -y ? -r : -y;
        const int dy1 = r < H - 1 - y ? r : H - 1 - y;
        const float C = centre(s);
        float gx = 0.0f, gy = 0.0f, nx = 0.0f, ny = 0.0f;
        for (int dy = dy0; dy <= dy1; ++dy) {
            const int h = half[dy + MP_GRADIENT_MAX_RADIUS];
            const int dx0 = -h > -x ? -h : -x;
            const int dx1 = h < W - 1 - x ? h : W - 1 - x;
            const float* plane = p.plane + static_cast<std::size_t>(y + dy) * static_cast<std::size_t>(W) + x;
            float rowSum = 0.0f;
            for (int dx = dx0; dx <= dx1; ++dx) {
                const float d = C - plane[dx];
                gx += d * w[dx];
                nx += aw[dx];
                rowSum += d;
            }
            gy += rowSum * w[dy];
            ny += static_cast<float>(dx1 - dx0 + 1) * aw[dy];
        }
        return mapValue<Inverted>(p, gx, gy, nx, ny);
    }

    // The pixels x0 .. x0 + 15 of row y, whose window rows all lie inside the picture's columns: each
    // lane adds its samples in at()'s order (nx and ny are every lane's).
    template <bool Inverted>
    inline __attribute__((always_inline)) void lanesAt(int x0, int y, const unsigned short* s,
                                                       unsigned short* out) const
    {
        const int W = p.width, H = p.height;
        const int dy0 = -r > -y ? -r : -y;
        const int dy1 = r < H - 1 - y ? r : H - 1 - y;
        alignas(64) float c[kLanes];
        for (int l = 0; l < kLanes; ++l) c[l] = centre(s + static_cast<std::size_t>(l) * p.sourceStride);
        const Lanes C = loadLanes(c);
        Lanes gx = Lanes{}, gy = Lanes{};
        float nx = 0.0f, ny = 0.0f;
        for (int dy = dy0; dy <= dy1; ++dy) {
            const int h = half[dy + MP_GRADIENT_MAX_RADIUS];
            const float* plane = p.plane + static_cast<std::size_t>(y + dy) * static_cast<std::size_t>(W) + x0;
            Lanes rowSum = Lanes{};
            for (int dx = -h; dx <= h; ++dx) {
                const Lanes d = C - loadLanes(plane + dx);
                gx = gx + d * w[dx];
                nx += aw[dx];
                rowSum = rowSum + d;
            }
            gy = gy + rowSum * w[dy];
            ny += static_cast<float>(2 * h + 1) * aw[dy];
        }
        alignas(64) float gxs[kLanes], gys[kLanes];
        std::memcpy(gxs, &gx, sizeof(gx));
        std::memcpy(gys, &gy, sizeof(gy));
        for (int l = 0; l < kLanes; ++l) out[l] = mapValue<Inverted>(p, gxs[l], gys[l], nx, ny);
    }
};

template <bool Inverted>
inline __attribute__((always_inline)) void mapRows(const MapWindow& m, int y0, int y1, bool lanes)
{
    const MP_GradientPass& p = m.p;
    const int W = p.width;
    for (int y = y0; y < y1; ++y) {
        const std::size_t row = static_cast<std::size_t>(y) * static_cast<std::size_t>(W);
        const unsigned short* s = p.source + row * static_cast<std::size_t>(p.sourceStride);
        const auto src = [&](int x) { return s + static_cast<std::size_t>(x) * p.sourceStride; };
        int x = 0;
        if (lanes) {
            for (; x < m.reach && x < W; ++x) p.map[row + x] = m.at<Inverted>(x, y, src(x));
            for (; x + kLanes + m.reach <= W; x += kLanes) m.lanesAt<Inverted>(x, y, src(x), p.map + row + x);
        }
        for (; x < W; ++x) p.map[row + x] = m.at<Inverted>(x, y, src(x));
    }
}

#if MP_HAVE_AVX2_PATH
__attribute__((target_clones("avx512f", "avx2", "default")))
#endif
void mapRowsOf(const MapWindow& m, int y0, int y1, bool inverted, bool lanes)
{
    if (inverted) return mapRows<true>(m, y0, y1, lanes);
    mapRows<false>(m, y0, y1, lanes);
}

template <bool Inverted>
void gradientMap(const TaskFuncParams& t)
{
    const MapWindow m(passOf(t));
    mapRowsOf(m, t.y_start, t.y_end, Inverted, MP_useAvx2());
}

}  // namespace

void MP_Task_calcPixelCalcGradient(TaskFuncParams t) { gradientMap<false>(t); }

void MP_Task_calcPixelCalcInvertedGradient(TaskFuncParams t) { gradientMap<true>(t); }

int MP_runGradientTasks(MP_GradientPass& pass)
{
    TaskFuncParams base{};
    base.vparams = &pass;
    int status = MP_RunBandsOneBatch(MP_TaskPre1_calcPixelGradient, base, 65536);
    if (status == MP_SUCCESS) status = MP_RunBandsOneBatch(MP_TaskPre2_calcPixelGradient, base, pass.height);
    if (status == MP_SUCCESS)
        status = MP_RunBandsBatched(pass.inverted ? MP_Task_calcPixelCalcInvertedGradient : MP_Task_calcPixelCalcGradient,
                                    base, pass.height, pass.reportProgress);
    return status;
}
