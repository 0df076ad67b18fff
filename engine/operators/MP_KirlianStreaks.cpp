#include "MP_KirlianStreaks.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstddef>
#include <memory>
#include <new>

#include "MP_Blur.h"
#include "MP_KernelOutline.h"
#include "MP_LocalContrast.h"
#include "MP_Params.h"
#include "MP_Settings.h"
#include "MP_StreakLanes.h"
#include "MP_StreakTiles.h"

namespace {

constexpr float kToUnit = 1.5259022e-5f;  // 1 / 65535
constexpr float kWeightOne = 16384.0f;
constexpr int kMaxBands = 256;  // result slots of the glow maximum

const MP_StreakPass& passOf(const TaskFuncParams& t) { return *static_cast<const MP_StreakPass*>(t.vparams); }

std::size_t pixelIndex(int x, int y, int width)
{
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x);
}

unsigned short toSample(float v)
{
    if (!(v > 0.0f)) return 0;
    if (v > 1.0f) return 65535;
    return static_cast<unsigned short>(static_cast<int>(65535.0f * v));
}

int hMaxOf(const MP_StreakPass& pass)
{
    int h = 0;
    for (int dy = -pass.radius; dy <= pass.radius; ++dy) h = std::max(h, pass.halfWidth[dy + MP_STREAK_MAX_RADIUS]);
    return h;
}

float weightOf(const MP_StreakPass& pass, int j) { return pass.weight[j + MP_STREAK_MAX_HALFWIDTH]; }

// Row-independent sums over the window rows dy0..dy1 of the column x: the weights and absolute
// weights of the clipped columns, and the clipped sample counts (plain and weighted by w(dy)).
struct ColumnTerms {
    float* sumW;     // sum of w(dx)
    float* sumAbsW;  // sum of |w(dx)|
    float* countW;   // sum of count(dy) w(dy)
    float* countAbsW;
    float* count;
};

void fillColumnTerms(const MP_StreakPass& pass, const float* prefix, int dy0, int dy1, const ColumnTerms& out)
{
    const int W = pass.width;
    for (int x = 0; x < W; ++x) {
        float sw = 0.0f, sa = 0.0f, cw = 0.0f, ca = 0.0f, n = 0.0f;
        for (int dy = dy0; dy <= dy1; ++dy) {
            const int h = pass.halfWidth[dy + MP_STREAK_MAX_RADIUS];
            const int l = std::min(h, x), r = std::min(h, W - 1 - x);
            sw += prefix[r] - prefix[l];
            sa += prefix[r] + prefix[l];
            const float cnt = static_cast<float>(l + r + 1);
            const float wy = weightOf(pass, dy);
            cw += cnt * wy;
            ca += cnt * std::fabs(wy);
            n += cnt;
        }
        out.sumW[x] = sw;
        out.sumAbsW[x] = sa;
        out.countW[x] = cw;
        out.countAbsW[x] = ca;
        out.count[x] = n;
    }
}

}  // namespace

void MP_setStreakWindow(MP_StreakPass& pass, int radius, const MP_Params* params)
{
    const int R = std::clamp(radius, 1, MP_STREAK_MAX_RADIUS);  // the tables hold offsets up to 51
    pass.radius = R;
    MP_Params window = *params;  // the caller's window stays as the kernel call filled it
    MP_setKernelSuperquadricTable(R, &window);
    for (int dy = -MP_STREAK_MAX_RADIUS; dy <= MP_STREAK_MAX_RADIUS; ++dy)
        pass.halfWidth[dy + MP_STREAK_MAX_RADIUS] =
            std::abs(dy) > R ? 0 : std::clamp<int>(window.lx[MP_MAX_KERNEL_HEIGHT + dy], 0, R + 1);
    for (int j = -MP_STREAK_MAX_HALFWIDTH; j <= MP_STREAK_MAX_HALFWIDTH; ++j)
        pass.weight[j + MP_STREAK_MAX_HALFWIDTH] =
            j == 0 ? 0.0f : (j > 0 ? 1.0f : -1.0f) * static_cast<float>(R) / static_cast<float>(std::abs(j) + 1);
}

std::uint64_t MP_streakWorkFloats(const MP_StreakPass& pass)
{
    const std::uint64_t W = static_cast<std::uint64_t>(std::max(pass.width, 0));
    const std::uint64_t hRows = static_cast<std::uint64_t>(MP_STREAK_MAX_HALFWIDTH + 1);
    const std::uint64_t ring = static_cast<std::uint64_t>(2 * pass.radius + 1);
    return W * (2 * hRows + 3 * ring + 10);
}

void MP_TaskPre2_calcPixelKirlian(TaskFuncParams t)
{
    const MP_StreakPass& p = passOf(t);
    const int wr = static_cast<int>(p.lumr * kWeightOne), wg = static_cast<int>(p.lumg * kWeightOne),
              wb = static_cast<int>(p.lumb * kWeightOne);
    const std::size_t first = pixelIndex(0, t.y_start, p.width), end = pixelIndex(0, t.y_end, p.width);
    for (std::size_t i = first; i < end; ++i) {
        const unsigned short* b = p.base + 3 * i;
        p.plane[i] = static_cast<float>((wg * b[1] + wr * b[0] + wb * b[2]) >> 14) * kToUnit;
    }
}

void MP_Task_calcPixelKirlianData(TaskFuncParams t)
{
    const MP_StreakPass& p = passOf(t);
    const int W = p.width, H = p.height, R = p.radius, hMax = hMaxOf(p);
    const int y0 = t.y_start, y1 = t.y_end, ringRows = 2 * R + 1;
    const std::size_t Ws = static_cast<std::size_t>(W);
    float* work = p.work + static_cast<std::size_t>(t.task_index % std::max(1, p.workSlots)) * MP_streakWorkFloats(p);
    float* cRows = work;                                        // C_h(x): sum of plane w(dx), |dx| <= h
    float* bRows = cRows + Ws * (MP_STREAK_MAX_HALFWIDTH + 1);  // B_h(x): sum of plane, |dx| <= h
    float* ringC = bRows + Ws * (MP_STREAK_MAX_HALFWIDTH + 1);  // per output row: sum of C_h(dy)
    float* ringBw = ringC + Ws * ringRows;                      // sum of B_h(dy) w(dy)
    float* ringB = ringBw + Ws * ringRows;                      // sum of B_h(dy)
    float* terms = ringB + Ws * ringRows;
    const ColumnTerms full{terms, terms + Ws, terms + 2 * Ws, terms + 3 * Ws, terms + 4 * Ws};
    const ColumnTerms edge{terms + 5 * Ws, terms + 6 * Ws, terms + 7 * Ws, terms + 8 * Ws, terms + 9 * Ws};
    float prefix[MP_STREAK_MAX_HALFWIDTH + 1];
    prefix[0] = 0.0f;
    for (int j = 1; j <= MP_STREAK_MAX_HALFWIDTH; ++j) prefix[j] = prefix[j - 1] + weightOf(p, j);
    bool fullFilled = false;

    const auto finishRow = [&](int y) {
        const int dy0 = std::max(-R, -y), dy1 = std::min(R, H - 1 - y);
        const ColumnTerms* ct = &full;
        if (dy0 == -R && dy1 == R) {
            if (!fullFilled) fillColumnTerms(p, prefix, dy0, dy1, full);
            fullFilled = true;
        } else {
            fillColumnTerms(p, prefix, dy0, dy1, edge);
            ct = &edge;
        }
        const std::size_t ring = Ws * static_cast<std::size_t>(y % ringRows);
        const unsigned short* b = p.base + 3 * pixelIndex(0, y, W);
        unsigned short* g = p.gradient + 3 * pixelIndex(0, y, W);
        for (int x = 0; x < W; ++x, b += 3, g += 3) {
            const float D = p.lumr * (b[0] * kToUnit) + p.lumg * (b[1] * kToUnit) + p.lumb * (b[2] * kToUnit);
            const float gx = D * ct->sumW[x] - ringC[ring + x];
            const float gy = D * ct->countW[x] - ringBw[ring + x];
            const float S = D * ct->count[x] - ringB[ring + x];
            const float ax = ct->sumAbsW[x], ay = ct->countAbsW[x], n = ct->count[x];
            const float red = ax > 0.0f ? 10.0f * gx / ax + 0.5f : gx + 0.5f;
            const float blue = ay > 0.0f ? 10.0f * gy / ay + 0.5f : gy + 0.5f;
            const float green = n > 0.0f ? S / (D + 0.001f) * (1.0f / n) * 0.5f + 0.5f : 0.5f;
            g[0] = toSample(red);
            g[1] = toSample(green);
            g[2] = toSample(blue);
        }
    };

    const int first = std::max(0, y0 - R), last = std::min(H - 1, y1 - 1 + R);
    for (int yy = first; yy <= last; ++yy) {
        const float* P = p.plane + pixelIndex(0, yy, W);
        for (int x = 0; x < W; ++x) {
            cRows[x] = 0.0f;
            bRows[x] = P[x];
        }
        for (int h = 1; h <= hMax; ++h) {
            const float wr = weightOf(p, h), wl = weightOf(p, -h);
            const float* cPrev = cRows + Ws * static_cast<std::size_t>(h - 1);
            const float* bPrev = bRows + Ws * static_cast<std::size_t>(h - 1);
            float* c = cRows + Ws * static_cast<std::size_t>(h);
            float* bb = bRows + Ws * static_cast<std::size_t>(h);
            for (int x = 0; x < W; ++x) {
                float cv = cPrev[x], bv = bPrev[x];
                if (x + h < W) {
                    cv += P[x + h] * wr;
                    bv += P[x + h];
                }
                if (x - h >= 0) {
                    cv += P[x - h] * wl;
                    bv += P[x - h];
                }
                c[x] = cv;
                bb[x] = bv;
            }
        }
        for (int dy = -R; dy <= R; ++dy) {
            const int y = yy - dy;
            if (y < y0 || y >= y1) continue;
            const int h = p.halfWidth[dy + MP_STREAK_MAX_RADIUS];
            const float wy = weightOf(p, dy);
            const std::size_t ring = Ws * static_cast<std::size_t>(y % ringRows);
            const float* c = cRows + Ws * static_cast<std::size_t>(h);
            const float* bb = bRows + Ws * static_cast<std::size_t>(h);
            if (yy == std::max(0, y - R)) {  // the row's first window row: its sums start here
                for (int x = 0; x < W; ++x) {
                    ringC[ring + x] = c[x];
                    ringBw[ring + x] = bb[x] * wy;
                    ringB[ring + x] = bb[x];
                }
            } else {
                for (int x = 0; x < W; ++x) {
                    ringC[ring + x] += c[x];
                    ringBw[ring + x] += bb[x] * wy;
                    ringB[ring + x] += bb[x];
                }
            }
        }
        if (yy < H - 1) {
            if (yy - R >= y0 && yy - R < y1) finishRow(yy - R);
        } else {
            for (int y = std::max(y0, H - 1 - R); y < y1; ++y) finishRow(y);
        }
    }
}

namespace {

// One glow streak in flight: position, direction, colour and weight, deposits made and due.
struct GlowStreak {
    float px, py, dx, dy, K[3], step[3], I;
    int k, n;
};

// The glow streaks of a pass, whoever walks them: start() sets a streak up from its seed pixel
// (false when the pixel sends none); cell() is the cell of the streak's next deposit (false when that
// stands outside the picture: the streak ends there); stepAt() makes the deposit there through
// add(channel, value) and the move after it, false when the streak has ended. With step() it is the
// walk of the tiled runner (MP_StreakTiles.h); the task walks it with its own deposits.
struct GlowWalk {
    using Lane = GlowStreak;
    // Curved streaks wait for their slopes at every step: sixteen walk in turn.
    static constexpr int kChannels = 3, seedStep = 1, kLanes = 16;
    const MP_StreakPass& p;
    int M = 0;
    float spread = 0.0f;
    bool curved = false;

    explicit GlowWalk(const MP_StreakPass& pass)
        : p(pass),
          spread(std::pow(static_cast<float>(pass.width) * static_cast<float>(pass.height), 0.25f) * 0.5f * 5000.0f),
          curved(std::fabs(pass.c) >= 0.001f || pass.u >= 0.001f)
    {
        if (p.I0 >= 0.0001f)
            for (float v = p.I0; v >= 0.0001f && M < 5000; v *= p.q) ++M;
    }
    int width() const { return p.width; }
    int height() const { return p.height; }
    std::uint64_t* glow() const { return p.glow; }
    bool idle() const { return M == 0; }

    bool start(int x, int y, GlowStreak& s) const
    {
        const std::size_t i = pixelIndex(x, y, p.width);
        const unsigned short* g = p.gradient + 3 * i;
        const float L = (2.0f * std::fabs(g[1] * kToUnit - 0.5f) - 0.005f) * spread;
        if (L < 1.0f) return false;
        const float steps = std::min(L, static_cast<float>(M));
        s.n = static_cast<int>(steps);
        s.k = 0;
        const unsigned short* b = p.base + 3 * i;
        for (int c = 0; c < 3; ++c) {
            s.K[c] = b[c] * kToUnit;
            s.step[c] = (p.tint[c] - s.K[c]) / steps;
        }
        s.I = p.I0;
        s.dx = (g[0] * kToUnit - 0.5f) * p.s * 2.0f;
        s.dy = (g[2] * kToUnit - 0.5f) * p.s * 2.0f;
        s.px = static_cast<float>(x);
        s.py = static_cast<float>(y);
        return true;
    }
    // Curved walk: the cell under the position. Straight walk: the seed plus k times the direction,
    // the column tested first.
    bool cell(const GlowStreak& s, int& X, int& Y) const
    {
        if (curved) {
            X = static_cast<int>(s.px);
            Y = static_cast<int>(s.py);
            return true;  // every move out of the picture has ended the streak
        }
        X = static_cast<int>(s.px + static_cast<float>(s.k) * s.dx);
        if (X < 0 || X > p.width - 1) return false;
        Y = static_cast<int>(s.py + static_cast<float>(s.k) * s.dy);
        return Y >= 0 && Y <= p.height - 1;
    }
    template <class Deposit>
    void deposit(GlowStreak& s, Deposit& add) const
    {
        for (int c = 0; c < 3; ++c) {
            add(c, s.K[c] * s.I);
            s.K[c] += s.step[c];
        }
        s.I *= p.q;
    }
    // The step at the cell (X, Y) that cell() gave.
    template <class Deposit>
    bool stepAt(GlowStreak& s, int X, int Y, Deposit&& add) const
    {
        deposit(s, add);
        if (++s.k >= s.n) return false;
        if (!curved) return true;
        // Curved walk: after the deposit turn along the slopes and the random field and move.
        const int W = p.width, H = p.height;
        const std::size_t at = pixelIndex(X, Y, W);
        const unsigned short* gp = p.gradient + 3 * at;
        s.dx += (static_cast<float>(gp[0]) - 32767.0f) * p.c * kToUnit + p.random[2 * at] * p.u * kToUnit;
        s.px += s.dx;
        if (static_cast<int>(s.px) < 0 || static_cast<int>(s.px) > W - 1) return false;
        s.dy += (static_cast<float>(gp[2]) - 32767.0f) * p.c * kToUnit + p.random[2 * at + 1] * p.u * kToUnit;
        s.py += s.dy;
        if (static_cast<int>(s.py) < 0 || static_cast<int>(s.py) > H - 1) return false;
        // The next step's slopes and random values, asked for now: the other lanes come first.
        const std::size_t next = pixelIndex(static_cast<int>(s.px), static_cast<int>(s.py), W);
        __builtin_prefetch(p.gradient + 3 * next, 0, 3);
        __builtin_prefetch(p.random + 2 * next, 0, 3);
        return true;
    }
    // The tile's streaks eight at a time in vector registers, where the processor has them; false,
    // having walked none, otherwise.
    template <class Start, class Leave>
    bool walkTile(Start& start, Leave& leave, const MP_StreakTileBounds& bounds) const;
    template <class Add>
    bool step(GlowStreak& s, Add&& add) const
    {
        int X = 0, Y = 0;
        cell(s, X, Y);  // inside: the runner asked before the step
        return stepAt(s, X, Y, [&](int c, float value) { add(X, Y, c, value); });
    }
};

// Eight glow streaks, a step each at once: the arithmetic of cell() and stepAt() lane by lane in the same
// order (the file is built without contraction, so no product and sum fuse), the deposits converted
// as MP_fixedStreakGlow does and added one lane after the other.
struct GlowVectors {
    using Lane = GlowStreak;
    const MP_StreakPass& p;
    MP_StreakTileBounds b;
    alignas(64) std::int64_t cell[8];
    alignas(32) float px[8], py[8], dx[8], dy[8], K[3][8], step[3][8], I[8];
    alignas(32) int k[8], n[8], column[8], row[8];

    bool curved;

    GlowVectors(const MP_StreakPass& pass, const MP_StreakTileBounds& bounds, bool curvedWalk)
        : p(pass), b(bounds), curved(curvedWalk)
    {
    }
    void put(int l, const GlowStreak& s)
    {
        px[l] = s.px;
        py[l] = s.py;
        dx[l] = s.dx;
        dy[l] = s.dy;
        for (int c = 0; c < 3; ++c) {
            K[c][l] = s.K[c];
            step[c][l] = s.step[c];
        }
        I[l] = s.I;
        k[l] = s.k;
        n[l] = s.n;
    }
    GlowStreak get(int l) const
    {
        GlowStreak s;
        s.px = px[l];
        s.py = py[l];
        s.dx = dx[l];
        s.dy = dy[l];
        for (int c = 0; c < 3; ++c) {
            s.K[c] = K[c][l];
            s.step[c] = step[c][l];
        }
        s.I = I[l];
        s.k = k[l];
        s.n = n[l];
        return s;
    }
    __attribute__((target("avx512f,avx512dq,avx512vl"))) void advance(unsigned live, unsigned& ended, unsigned& away)
    {
        constexpr __mmask8 kAll = 0xFF;  // the masked forms of the shifts and the widening leave no lane undefined
        const __mmask8 m = static_cast<__mmask8>(live);
        const __m256i X = _mm256_cvttps_epi32(curved ? _mm256_load_ps(px) : straightAt(px, dx)),
                      Y = _mm256_cvttps_epi32(curved ? _mm256_load_ps(py) : straightAt(py, dy));
        const __m512i at = _mm512_add_epi64(
            _mm512_mullo_epi64(_mm512_maskz_cvtepi32_epi64(kAll, Y), _mm512_set1_epi64(p.width)),
            _mm512_maskz_cvtepi32_epi64(kAll, X));
        _mm512_store_si512(cell, at);
        __mmask8 done = MP_wideStreakDeposit(K, step, I, p.q, cell, p.glow, k, n, m);
        const __m256i zero = _mm256_setzero_si256(), right = _mm256_set1_epi32(p.width - 1),
                      bottom = _mm256_set1_epi32(p.height - 1);
        __m256i x, y;
        if (curved) {
            move(m, at, x, y);
        } else {  // the next deposit's cell
            x = _mm256_cvttps_epi32(straightAt(px, dx));
            y = _mm256_cvttps_epi32(straightAt(py, dy));
        }
        done |= _mm256_cmplt_epi32_mask(x, zero) | _mm256_cmpgt_epi32_mask(x, right) |
                _mm256_cmplt_epi32_mask(y, zero) | _mm256_cmpgt_epi32_mask(y, bottom);
        done &= m;
        const __mmask8 out = m & ~done &
                             (_mm256_cmplt_epi32_mask(x, _mm256_set1_epi32(b.c0)) |
                              _mm256_cmpge_epi32_mask(x, _mm256_set1_epi32(b.c1)) |
                              _mm256_cmplt_epi32_mask(y, _mm256_set1_epi32(b.r0)) |
                              _mm256_cmpge_epi32_mask(y, _mm256_set1_epi32(b.r1)));
        if (out) {
            _mm256_store_si256(reinterpret_cast<__m256i*>(column), x);
            _mm256_store_si256(reinterpret_cast<__m256i*>(row), y);
        }
        ended = done;
        away = out;
    }
    // Straight walk: the seed plus k times the direction.
    __attribute__((target("avx512f,avx512dq,avx512vl"))) __m256 straightAt(const float (&at)[8],
                                                                          const float (&d)[8]) const
    {
        const __m256 kf = _mm256_cvtepi32_ps(_mm256_load_si256(reinterpret_cast<const __m256i*>(k)));
        return _mm256_add_ps(_mm256_load_ps(at), _mm256_mul_ps(kf, _mm256_load_ps(d)));
    }
    // Curved walk: turn along the slopes and the random field and move; the new cells in x, y (a
    // lane that left the picture across the columns keeps its rows: it has ended either way).
    __attribute__((target("avx512f,avx512dq,avx512vl"))) void move(__mmask8 m, __m512i at, __m256i& x, __m256i& y)
    {
        constexpr __mmask8 kAll = 0xFF;
        // Slopes (red: low half of the word at byte 6 at, blue: high half at 6 at + 2) and the random
        // field (x: low half of the word at 4 at, y: high half), both signed ones widened.
        const __m512i bytes =
            _mm512_add_epi64(_mm512_maskz_slli_epi64(kAll, at, 2), _mm512_maskz_slli_epi64(kAll, at, 1));
        const __m256i gr = _mm512_mask_i64gather_epi32(_mm256_setzero_si256(), m, bytes, p.gradient, 1);
        const __m256i gb = _mm512_mask_i64gather_epi32(_mm256_setzero_si256(), m,
                                                       _mm512_add_epi64(bytes, _mm512_set1_epi64(2)), p.gradient, 1);
        const __m256i rr = _mm512_mask_i64gather_epi32(_mm256_setzero_si256(), m, _mm512_maskz_slli_epi64(kAll, at, 2),
                                                       p.random, 1);
        const __m256 red = _mm256_cvtepi32_ps(_mm256_and_si256(gr, _mm256_set1_epi32(0xFFFF)));
        const __m256 blue = _mm256_cvtepi32_ps(_mm256_srli_epi32(gb, 16));
        const __m256 rx = _mm256_cvtepi32_ps(_mm256_srai_epi32(_mm256_slli_epi32(rr, 16), 16));
        const __m256 ry = _mm256_cvtepi32_ps(_mm256_srai_epi32(rr, 16));
        const __m256 neutral = _mm256_set1_ps(32767.0f), c = _mm256_set1_ps(p.c), u = _mm256_set1_ps(p.u),
                     unit = _mm256_set1_ps(kToUnit);
        const __m256 turnX = _mm256_add_ps(_mm256_mul_ps(_mm256_mul_ps(_mm256_sub_ps(red, neutral), c), unit),
                                           _mm256_mul_ps(_mm256_mul_ps(rx, u), unit));
        const __m256 vdx = _mm256_add_ps(_mm256_load_ps(dx), turnX);
        const __m256 vpx = _mm256_add_ps(_mm256_load_ps(px), vdx);
        x = _mm256_cvttps_epi32(vpx);
        const __m256 turnY = _mm256_add_ps(_mm256_mul_ps(_mm256_mul_ps(_mm256_sub_ps(blue, neutral), c), unit),
                                           _mm256_mul_ps(_mm256_mul_ps(ry, u), unit));
        const __m256 vdy = _mm256_add_ps(_mm256_load_ps(dy), turnY);
        const __m256 vpy = _mm256_add_ps(_mm256_load_ps(py), vdy);
        y = _mm256_cvttps_epi32(vpy);
        _mm256_store_ps(dx, vdx);
        _mm256_store_ps(px, vpx);
        _mm256_store_ps(dy, vdy);
        _mm256_store_ps(py, vpy);
    }
};

template <class Start, class Leave>
bool GlowWalk::walkTile(Start& start, Leave& leave, const MP_StreakTileBounds& bounds) const
{
    if (!p.wideLanes || !MP_hasWideStreakLanes()) return false;
    GlowVectors lanes(p, bounds, curved);
    MP_walkWideStreakLanes(lanes, start, leave);
    return true;
}

// A streak of the task walk, with the sums of its deposits into the cell it stands on (pending),
// added at once when it moves on.
struct KirlianLane : GlowStreak {
    std::uint64_t* pending;
    std::uint64_t sum[3];
};

}  // namespace

void MP_Task_calcPixelKirlianStreaks(TaskFuncParams t)
{
    const MP_StreakPass& p = passOf(t);
    const GlowWalk walk(p);
    if (walk.idle()) return;
    const int W = p.width;
    // Each streak is one chain of dependent steps; several walk in turn so that one waits for its
    // cells while the others compute. Deposits into one cell in a row are summed in the lane and
    // added at once when the walk moves on: each is still converted on its own, so the sums stay exact
    // and the layer does not depend on how the streaks interleave.
    const auto flush = [](KirlianLane& s) {
        if (s.pending)
            for (int c = 0; c < 3; ++c)
                if (s.sum[c]) std::atomic_ref<std::uint64_t>(s.pending[c]).fetch_add(s.sum[c], std::memory_order_relaxed);
        s.sum[0] = s.sum[1] = s.sum[2] = 0;
    };
    int y = t.y_start, x = 0;
    const auto start = [&](KirlianLane& s) {
        for (; y < t.y_end; ++y, x = 0)
            while (x < W)
                if (walk.start(x++, y, s)) {
                    s.pending = nullptr;
                    s.sum[0] = s.sum[1] = s.sum[2] = 0;
                    return true;
                }
        return false;
    };
    const auto step = [&](KirlianLane& s) {
        int X, Y;
        bool on = walk.cell(s, X, Y);
        if (on) {
            std::uint64_t* cell = p.glow + 3 * pixelIndex(X, Y, W);
            if (cell != s.pending) {
                flush(s);
                s.pending = cell;
                __builtin_prefetch(cell, 1, 3);  // its sums are added when the streak moves on: have the cell by then
            }
            on = walk.stepAt(s, X, Y, [&s](int c, float value) { s.sum[c] += MP_fixedStreakGlow(value); });
        }
        if (!on) flush(s);
        return on;
    };
    if (walk.curved)
        MP_walkStreakLanes<KirlianLane, 16>(start, step);
    else
        MP_walkStreakLanes<KirlianLane>(start, step);
}

int MP_runKirlianStreaks(const MP_StreakPass& pass)
{
    const GlowWalk walk(pass);
    // One at a time, straight streaks lose more to their adds into the layer than the tiles save:
    // without the vector lanes they keep the row-band tasks, which sum a cell's deposits in the lane.
    if (!walk.curved && !(pass.wideLanes && MP_hasWideStreakLanes()))
        return MP_runStreakWalk(MP_Task_calcPixelKirlianStreaks, const_cast<MP_StreakPass*>(&pass), pass.height, 8);
    return MP_StreakTiles<GlowWalk>(walk, pass.tileColumns, pass.tileRows).run();
}

namespace {

// The rows of a merge: per span the source in the unit range, the effect from effect(x, y, o, e, n)
// and the store (full: layer blend with the geometry opacity when in use; reduced: clamped).
template <class Effect>
void mergeRows(const TaskFuncParams& t, bool full, bool withGeometry, Effect&& effect)
{
    const MP_StreakPass& p = passOf(t);
    alignas(64) float o[3 * MP_OPERATOR_SPAN];
    alignas(64) float e[3 * MP_OPERATOR_SPAN];
    alignas(64) float g[MP_OPERATOR_SPAN];
    const std::size_t ss = static_cast<std::size_t>(p.sourceStride), ds = static_cast<std::size_t>(p.destinationStride);
    for (int y = t.y_start; y < t.y_end; ++y)
        for (int x0 = 0; x0 < p.width; x0 += MP_OPERATOR_SPAN) {
            const int n = std::min(MP_OPERATOR_SPAN, p.width - x0);
            const std::size_t i = pixelIndex(x0, y, p.width);
            const unsigned short* s = p.source + i * ss;
            unsigned short* d = p.destination + i * ds;
            int cover = MP_GEO_COVER_SOME | MP_GEO_COVER_FULL;
            if (withGeometry) {
                cover = MP_calcGeometryRowOpacity(y, x0, x0 + n, p.params, g);
                if (!(cover & MP_GEO_COVER_SOME)) {
                    MP_copySpanSource(s, p.sourceStride, d, p.destinationStride, n);
                    continue;
                }
            }
            MP_loadSpan(s, p.sourceStride, n, o);
            effect(x0, y, o, e, n);
            if (full)
                MP_storeSpanFull(s, p.sourceStride, o, e, (cover & MP_GEO_COVER_FULL) ? nullptr : g, n, p.layer, d,
                                 p.destinationStride);
            else
                MP_storeSpanReduced(e, n, d, p.destinationStride);
        }
}

template <bool Clamp>
void additiveEffect(const MP_StreakPass& p, int x0, int y, float* e, int n)
{
    const std::size_t i = pixelIndex(x0, y, p.width);
    const unsigned short* b = p.base + 3 * i;
    const std::uint64_t* glow = p.glow + 3 * i;
    for (int k = 0; k < 3 * n; ++k) {
        const float v = p.f * (b[k] * kToUnit) + static_cast<float>(glow[k]) * p.glowScale;
        e[k] = Clamp ? std::min(1.0f, v) : v;
    }
}

void alphaEffect(const MP_StreakPass& p, int x0, int y, const float* o, float* e, int n)
{
    for (int k = 0; k < n; ++k) {
        const float* g = p.columnGlow + 3 * pixelIndex(y, x0 + k, p.height);
        const float* S = o + 3 * k;
        const float a = (p.f * (g[0] + g[1] + g[2]) + 1.0f) / (S[0] + S[1] + S[2] + 1.0f);
        for (int c = 0; c < 3; ++c) e[3 * k + c] = S[c] + p.f * g[c] * a;
    }
}

}  // namespace

void MP_Task_calcPixelKirlianMergeAdditive(TaskFuncParams t)
{
    const MP_StreakPass& p = passOf(t);
    mergeRows(t, true, p.geometry,
              [&p](int x0, int y, const float*, float* e, int n) { additiveEffect<true>(p, x0, y, e, n); });
}

void MP_Task_calcPixelKirlianMergeAdditiveReduced(TaskFuncParams t)
{
    const MP_StreakPass& p = passOf(t);
    mergeRows(t, false, false,
              [&p](int x0, int y, const float*, float* e, int n) { additiveEffect<false>(p, x0, y, e, n); });
}

void MP_Task_calcPixelKirlianMergeAlpha(TaskFuncParams t)
{
    const MP_StreakPass& p = passOf(t);
    mergeRows(t, true, false, [&p](int x0, int y, const float* o, float* e, int n) { alphaEffect(p, x0, y, o, e, n); });
}

void MP_Task_calcPixelKirlianMergeAlphaReduced(TaskFuncParams t)
{
    const MP_StreakPass& p = passOf(t);
    mergeRows(t, false, false,
              [&p](int x0, int y, const float* o, float* e, int n) { alphaEffect(p, x0, y, o, e, n); });
}

void MP_Task_calcPixelKirlianMergeDarkenReduced(TaskFuncParams t)
{
    const MP_StreakPass& p = passOf(t);
    mergeRows(t, true, false, [&p](int x0, int y, const float* o, float* e, int n) {
        for (int k = 0; k < n; ++k) {
            const float a = p.columnGlow[pixelIndex(y, x0 + k, p.height)];
            float keep = 1.0f - std::sqrt(3.0f * a);
            float w = 1.0f - keep;
            if (!(keep >= 0.0f)) {  // dense smoke (or a negative density's NaN) shows the colour alone
                keep = 0.0f;
                w = 1.0f;
            }
            for (int c = 0; c < 3; ++c) e[3 * k + c] = o[3 * k + c] * keep + p.colour[c] * w;
        }
    });
}

int MP_runStreakRows(MP_TaskFunc task, MP_StreakPass& pass)
{
    return MP_RunBandsOneBatch(task, MP_PassRecord(pass), pass.height);
}

int MP_runStreakData(MP_StreakPass& pass)
{
    const int slots = std::max(1, MP_UI_GetIdealThreadCount());
    const std::uint64_t floats = MP_streakWorkFloats(pass) * static_cast<std::uint64_t>(slots);
    const std::unique_ptr<float[]> work(new (std::nothrow) float[floats]);
    if (!work) return MP_OUTOFMEMORY;
    pass.work = work.get();
    pass.workSlots = slots;
    const int status = MP_RunBandsInBatches(MP_Task_calcPixelKirlianData, MP_PassRecord(pass), pass.height,
                                            MP_BatchCount(pass.height, slots), nullptr, nullptr);
    pass.work = nullptr;
    pass.workSlots = 0;
    return status;
}

int MP_runStreakWalk(MP_TaskFunc task, void* record, int rows, int rowsPerTask)
{
    const int threads = std::max(1, MP_UI_GetIdealThreadCount());
    const int batches = std::max(1, rows / (threads * std::max(1, rowsPerTask)));
    TaskFuncParams base{};
    base.vparams = record;
    // Walks differ in length from row to row: four bands a thread keep every thread busy to a batch's end.
    int start = 0;
    for (int i = 1; i <= batches; ++i) {
        const int end = i == batches ? rows : static_cast<int>(static_cast<double>(i) / batches * rows);
        if (end <= start) continue;
        if (const int status = MP_RunBands(task, base, end - start, 4 * threads, start); status != MP_SUCCESS)
            return status;
        MP_ReportProgress(static_cast<float>(end) / static_cast<float>(rows));
        start = end;
    }
    return MP_SUCCESS;
}

int MP_streakGlowMaximum(const MP_StreakPass& pass, std::uint64_t* maximum)
{
    std::uint64_t largest[kMaxBands] = {};
    const int bands = std::clamp(MP_UI_GetIdealThreadCount(), 1, kMaxBands);
    const TaskFuncParams base = MP_PassRecord(const_cast<MP_StreakPass&>(pass), largest);
    const int status = MP_RunBands(
        [](TaskFuncParams t) {
            const MP_StreakPass& p = passOf(t);
            std::uint64_t m = 0;
            const std::size_t end = 3 * pixelIndex(0, t.y_end, p.width);
            for (std::size_t i = 3 * pixelIndex(0, t.y_start, p.width); i < end; ++i) m = std::max(m, p.glow[i]);
            static_cast<std::uint64_t*>(t.src)[t.task_index] = m;
        },
        base, pass.height, bands);
    *maximum = *std::max_element(largest, largest + bands);
    return status;
}

int MP_reduceStreakContrast(int width, int height, const unsigned short* src, int srcBpp, unsigned short* base,
                            const MP_Params* params)
{
    const std::unique_ptr<MP_Params> lc(new (std::nothrow) MP_Params(*params));
    if (!lc) return MP_OUTOFMEMORY;
    lc->p[0][0] = 0.2f;
    lc->p[1][0] = 0.0f;
    for (int i = 0; i < 6; ++i) {
        lc->p[2][2 * i] = 0.2f * static_cast<float>(i);
        lc->p[2][2 * i + 1] = 1.0f;
    }
    lc->p[3][0] = 0.0f;
    lc->p[3][1] = 100.0f;
    std::fill(std::begin(lc->p[4]), std::end(lc->p[4]), 0.0f);
    MP_setKernelSuperquadricTable(
        static_cast<int>(500.0f * 0.2f * params->previewscalingfactor * params->unit_kernel_multiplier), lc.get());
    return MP_calcPixelLocalContrast(width, height, const_cast<unsigned short*>(src), base, srcBpp, 6, lc.get());
}

int MP_runStreakGradient(MP_StreakPass& pass, const MP_Params* params, int k, bool print, double& stamp)
{
    if (const int status = MP_runStreakRows(MP_TaskPre2_calcPixelKirlian, pass); status != MP_SUCCESS) return status;
    const int radius = static_cast<int>(25.0f * params->previewscalingfactor * params->unit_kernel_multiplier);
    MP_setStreakWindow(pass, std::clamp(radius, 1, MP_STREAK_MAX_RADIUS), params);
    if (print) MP_PrintStageTime(stamp, "create tables");
    stamp = MP_UI_GetActualTime();
    if (const int status = MP_runStreakData(pass); status != MP_SUCCESS) return status;
    if (print) MP_PrintStageTime(stamp, "create gradient data");
    stamp = MP_UI_GetActualTime();
    if (k > 0)
        if (const int status = MP_MT_BlurUnsignedShort3RBBufferKernelSize(5 * k, 5, pass.width, pass.height,
                                                                          pass.gradient, pass.gradient, 6, 6);
            status != MP_SUCCESS)
            return status;
    if (print) MP_PrintStageTime(stamp, "smooth gradient data");
    return MP_SUCCESS;
}
