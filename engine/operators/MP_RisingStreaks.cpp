#include "MP_RisingStreaks.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>

#include <immintrin.h>

#include "MP_Geometry.h"
#include "MP_KirlianStreaks.h"
#include "MP_Settings.h"
#include "MP_Status.h"
#include "MP_StreakLanes.h"
#include "MP_StreakTiles.h"

namespace {

constexpr float kToUnit = 1.5259022e-5f;  // 1 / 65535

const MP_RisingStreaks& passOf(const TaskFuncParams& t) { return *static_cast<const MP_RisingStreaks*>(t.vparams); }

std::size_t cellOf(int column, int row, int width)
{
    return static_cast<std::size_t>(row) * static_cast<std::size_t>(width) + static_cast<std::size_t>(column);
}

// The deposits of one task. Its streaks stay near their seed rows for long stretches: deposits on the
// task's rows and a margin of kMargin rows on either side go into a private strip with plain adds,
// which is added into the shared layer (atomically, for neighbouring tasks overlap) when the task
// ends; deposits farther away go into the layer atomically at once. Integer sums do not depend on
// their order, so the layer is the same however the streaks are split.
class Deposits {
public:
    static constexpr int kMargin = 16;

    Deposits(const MP_RisingStreaks& p, int channels, int y0, int y1)
        : glow_(p.glow), width_(static_cast<std::size_t>(p.width)), channels_(channels),
          first_(std::max(0, y0 - kMargin)), end_(std::min(p.height, y1 + kMargin))
    {
        if (end_ > first_)
            strip_.reset(new (std::nothrow) std::uint64_t[size()]());  // without it every deposit is shared
    }
    Deposits(const Deposits&) = delete;
    Deposits& operator=(const Deposits&) = delete;
    ~Deposits()
    {
        if (!strip_) return;
        std::uint64_t* to = glow_ + static_cast<std::size_t>(first_) * width_ * channels_;
        for (std::size_t i = 0, n = size(); i < n; ++i)
            if (strip_[i]) std::atomic_ref<std::uint64_t>(to[i]).fetch_add(strip_[i], std::memory_order_relaxed);
    }
    // value into channel c of the pixel at (column, row).
    void add(int column, int row, int c, float value)
    {
        const std::uint64_t v = MP_fixedStreakGlow(value);
        if (!v) return;
        if (strip_ && row >= first_ && row < end_) {
            strip_[(static_cast<std::size_t>(row - first_) * width_ + static_cast<std::size_t>(column)) * channels_ +
                   c] += v;
            return;
        }
        std::uint64_t& cell = glow_[cellOf(column, row, static_cast<int>(width_)) * channels_ + c];
        std::atomic_ref<std::uint64_t>(cell).fetch_add(v, std::memory_order_relaxed);
    }

private:
    std::size_t size() const { return static_cast<std::size_t>(end_ - first_) * width_ * channels_; }

    std::uint64_t* glow_;
    std::size_t width_;
    std::size_t channels_;
    int first_, end_;
    std::unique_ptr<std::uint64_t[]> strip_;
};

// The seed columns of a task: the k-th (x_start) of K (x_end, 0 counting as 1) interleaved sets.
int seedSet(const TaskFuncParams& t) { return std::max(0, t.x_start); }
int seedSets(const TaskFuncParams& t) { return std::max(1, t.x_end); }

float sizeRoot(const MP_RisingStreaks& p)
{
    return std::sqrt(std::sqrt(static_cast<float>(p.width) * static_cast<float>(p.height)));
}

float opacityAt(const MP_RisingStreaks& p, int column, int row)
{
    return p.geometry ? MP_calcGeometryMethodOpacity(row, column, p.height, p.width, p.geometryRow, p.params) : 1.0f;
}

}  // namespace

int MP_risingStepLimit(float g0, float lambda, int height)
{
    if (g0 < 0.0001f) return 0;
    int m = 0;
    float w = g0;
    do {
        w *= lambda;
        ++m;
    } while (w >= 0.0001f && m < height);
    return m;
}

namespace {

struct SmokeLane {
    float G, K, H, I, J, L, ageStep;
    int k, n;
};

struct FireLane {
    float colour[3], step[3], weight;
    int k, n;
    union {  // position and velocity of the pass's walk
        struct {
            std::int64_t P, Q, vc, vr;
        } fixed;
        struct {
            float N, U, fc, fr;
        } real;
    };
};

// The streak of one seed, step by step, whoever walks it: start() sets a lane up from its seed (false
// when the seed starts nothing), cell() is the cell the lane's next step deposits into (false when it
// stands outside the picture: that step would end it), step() makes the step with add(column, row,
// channel, value) and returns false when the streak has ended. seedStep: seeds on every seedStep-th
// row and column; kLanes: streaks walked at once.
struct SmokeWalk {
    using Lane = SmokeLane;
    // Smoke streaks roam fast and far: most steps wait for memory, and many lanes keep many cells
    // on their way at once.
    static constexpr int kChannels = 1, seedStep = 2, kLanes = 32;
    const MP_RisingStreaks& p;
    int m;
    float u;

    explicit SmokeWalk(const MP_RisingStreaks& pass)
        : p(pass), m(MP_risingStepLimit(pass.g0, pass.lambda, pass.height)), u(sizeRoot(pass))
    {
    }
    int width() const { return p.width; }
    int height() const { return p.height; }
    std::uint64_t* glow() const { return p.glow; }
    bool idle() const { return m == 0; }
    bool start(int B, int j, SmokeLane& s) const
    {
        const float v = opacityAt(p, B, j);
        const unsigned short* g = p.gradient + 3 * cellOf(B, j, p.width);
        const float E = (std::fabs(g[1] * kToUnit - 0.5f) * 2.0f - 0.001f) * u * static_cast<float>(p.height) * v;
        if (!(E >= 1.0f)) return false;
        const float length = std::min(static_cast<float>(m), E);
        const int n = static_cast<int>(length);
        if (n <= 0) return false;
        s = {static_cast<float>(B) + 0.5f, static_cast<float>(j) + 0.5f, g[0] * kToUnit - 0.5f + p.wind, -0.8f,
             0.0f, p.g0, 1.0f / length, 0, n};
        return true;
    }
    static bool cell(const SmokeLane& s, int& column, int& row)
    {
        column = static_cast<int>(s.G);
        row = static_cast<int>(s.K);
        return true;  // every step that left the picture has ended the streak
    }
    template <class Add>
    bool step(SmokeLane& s, Add&& add) const
    {
        const int Wt = p.width, Ht = p.height;
        const int column = static_cast<int>(s.G), row = static_cast<int>(s.K);
        add(column, row, 0, s.J * s.L);
        const float* a = p.field + 4 * cellOf(column, row, Wt);
        s.L *= p.lambda;
        if (++s.k >= s.n) return false;
        const float U = s.J * s.J, U2 = U * U;
        s.I = (1.0f - U) * -0.008f + (a[3] * U2 + a[1] + s.I) * 0.998f;
        s.G += s.I;
        if (s.G < 0.0f || s.G >= static_cast<float>(Wt)) return false;
        s.H = (a[2] * U2 + a[0] + s.H) * 0.998f;
        s.K += s.H;
        if (s.K < 0.0f || s.K >= static_cast<float>(Ht)) return false;
        s.J += s.ageStep;
        // The next step's cell, asked for now: the other lanes' steps come first.
        const std::size_t next = cellOf(static_cast<int>(s.G), static_cast<int>(s.K), Wt);
        __builtin_prefetch(p.glow + next, 1, 3);
        __builtin_prefetch(p.field + 4 * next, 0, 3);
        return true;
    }
};

struct FireWalk {
    using Lane = FireLane;
    static constexpr int kChannels = 3, seedStep = 1, kLanes = 8;
    const MP_RisingStreaks& p;
    int m;
    float u, gain;

    explicit FireWalk(const MP_RisingStreaks& pass)
        : p(pass), m(MP_risingStepLimit(pass.g0, pass.lambda, pass.height)), u(sizeRoot(pass)),
          gain(pass.scale * kToUnit)
    {
    }
    int width() const { return p.width; }
    int height() const { return p.height; }
    std::uint64_t* glow() const { return p.glow; }
    bool idle() const { return m == 0; }
    // A position above or left of the picture has left it, however little.
    static bool inside(float at, int side) { return at >= 0.0f && static_cast<int>(at) < side; }

    bool start(int D, int j, FireLane& f) const
    {
        const float v = opacityAt(p, D, j);
        const std::size_t seed = cellOf(D, j, p.width);
        const unsigned short* g = p.gradient + 3 * seed;
        const float length = (std::fabs(g[1] * kToUnit - 0.5f) * 2.0f - 0.005f) * u * static_cast<float>(p.height) * v;
        if (!(length >= 1.0f)) return false;
        const float l = std::min(static_cast<float>(m), length);
        const int n = static_cast<int>(l);
        if (n <= 0) return false;
        const unsigned short* s = p.image + 3 * seed;
        for (int c = 0; c < 3; ++c) {
            f.colour[c] = s[c] * kToUnit;
            f.step[c] = (p.flame[c] - f.colour[c]) / l;
        }
        f.weight = p.g0;
        f.k = 0;
        f.n = n;
        const float O = g[0] * kToUnit - 0.5f + p.wind;
        // From the seed pixel itself in both walks: 32768 units a pixel in fixed point.
        if (p.fixedPoint)
            f.fixed = {static_cast<std::int64_t>(D) << 15, static_cast<std::int64_t>(j) << 15, -26213,
                       static_cast<std::int64_t>(O * 32767.0f)};
        else
            f.real = {static_cast<float>(D), static_cast<float>(j), -0.8f, O};
        return true;
    }
    bool cell(const FireLane& f, int& column, int& row) const
    {
        if (p.fixedPoint) {
            column = static_cast<int>(f.fixed.P >> 15);
            row = static_cast<int>(f.fixed.Q >> 15);
            return true;  // every move out of the picture has ended the streak
        }
        if (!inside(f.real.N, p.width) || !inside(f.real.U, p.height)) return false;
        column = static_cast<int>(f.real.N);
        row = static_cast<int>(f.real.U);
        return true;
    }
    // The tile's streaks eight at a time in vector registers (fixed-point walk, where the processor
    // has them); false, having walked none, otherwise.
    template <class Start, class Leave>
    bool walkTile(Start& start, Leave& leave, const MP_StreakTileBounds& bounds) const;
    // One deposit at the cell; false once the streak has made its n deposits.
    template <class Add>
    bool deposit(FireLane& f, int column, int row, Add& add) const
    {
        for (int c = 0; c < 3; ++c) add(column, row, c, f.colour[c] * f.weight);
        f.weight *= p.lambda;
        for (int c = 0; c < 3; ++c) f.colour[c] += f.step[c];
        return ++f.k < f.n;
    }
    template <class Add>
    bool step(FireLane& f, Add&& add) const
    {
        const int Wt = p.width, Ht = p.height;
        if (p.fixedPoint) {
            const int column = static_cast<int>(f.fixed.P >> 15), row = static_cast<int>(f.fixed.Q >> 15);
            const unsigned short* a = p.gradient + 3 * cellOf(column, row, Wt);
            const int ar = a[0] - 32767, ab = a[2] - 32767;
            if (!deposit(f, column, row, add)) return false;
            f.fixed.vc += ab;
            f.fixed.P += f.fixed.vc;
            if ((f.fixed.P >> 15) < 0 || (f.fixed.P >> 15) >= Wt) return false;
            f.fixed.vr += ar;
            f.fixed.Q += f.fixed.vr;
            return (f.fixed.Q >> 15) >= 0 && (f.fixed.Q >> 15) < Ht;
        }
        if (!inside(f.real.N, Wt) || !inside(f.real.U, Ht)) return false;
        const int column = static_cast<int>(f.real.N), row = static_cast<int>(f.real.U);
        const unsigned short* a = p.gradient + 3 * cellOf(column, row, Wt);
        const float ar = static_cast<float>(a[0]) - 32767.0f, ab = static_cast<float>(a[2]) - 32767.0f;
        if (!deposit(f, column, row, add)) return false;
        f.real.fc += ab * gain;
        f.real.N += f.real.fc;
        if (!inside(f.real.N, Wt)) return false;
        f.real.fr += ar * gain;
        f.real.U += f.real.fr;
        return true;
    }
};

// Eight fixed-point fire streaks, a step each at once: the integer walk and the colour and weight
// arithmetic are the scalar step's operations lane by lane (no product is added to anything, so
// nothing fuses), the deposits are converted as MP_fixedStreakGlow does and added one lane after the
// other, so two lanes on one cell both count.
struct FireVectors {
    using Lane = FireLane;
    const MP_RisingStreaks& p;
    MP_StreakTileBounds b;
    alignas(64) std::int64_t P[8], Q[8], vc[8], vr[8], cell[8];
    alignas(32) float colour[3][8], step[3][8], weight[8];
    alignas(32) int k[8], n[8], column[8], row[8];

    FireVectors(const MP_RisingStreaks& pass, const MP_StreakTileBounds& bounds) : p(pass), b(bounds) {}
    void put(int l, const FireLane& f)
    {
        for (int c = 0; c < 3; ++c) {
            colour[c][l] = f.colour[c];
            step[c][l] = f.step[c];
        }
        weight[l] = f.weight;
        k[l] = f.k;
        n[l] = f.n;
        P[l] = f.fixed.P;
        Q[l] = f.fixed.Q;
        vc[l] = f.fixed.vc;
        vr[l] = f.fixed.vr;
    }
    FireLane get(int l) const
    {
        FireLane f;
        for (int c = 0; c < 3; ++c) {
            f.colour[c] = colour[c][l];
            f.step[c] = step[c][l];
        }
        f.weight = weight[l];
        f.k = k[l];
        f.n = n[l];
        f.fixed = {P[l], Q[l], vc[l], vr[l]};
        return f;
    }
    __attribute__((target("avx512f,avx512dq,avx512vl"))) void advance(unsigned live, unsigned& ended, unsigned& away)
    {
        constexpr __mmask8 kAll = 0xFF;  // the masked forms of the shifts and the widening leave no lane undefined
        const __mmask8 m = static_cast<__mmask8>(live);
        const __m512i width = _mm512_set1_epi64(p.width), height = _mm512_set1_epi64(p.height),
                      zero = _mm512_setzero_si512();
        const __m256i neutral = _mm256_set1_epi32(32767);
        __m512i vP = _mm512_load_si512(P), vQ = _mm512_load_si512(Q);
        const __m512i at = _mm512_add_epi64(_mm512_mullo_epi64(_mm512_maskz_srai_epi64(kAll, vQ, 15), width),
                                            _mm512_maskz_srai_epi64(kAll, vP, 15));
        _mm512_store_si512(cell, at);
        // Byte offsets of the cell's red (low half of the word at 0) and blue (high half at 2).
        const __m512i bytes =
            _mm512_add_epi64(_mm512_maskz_slli_epi64(kAll, at, 2), _mm512_maskz_slli_epi64(kAll, at, 1));
        const __m256i gr = _mm512_mask_i64gather_epi32(_mm256_setzero_si256(), m, bytes, p.gradient, 1);
        const __m256i gb = _mm512_mask_i64gather_epi32(_mm256_setzero_si256(), m,
                                                       _mm512_add_epi64(bytes, _mm512_set1_epi64(2)), p.gradient, 1);
        const __m256i ar = _mm256_sub_epi32(_mm256_and_si256(gr, _mm256_set1_epi32(0xFFFF)), neutral);
        const __m256i ab = _mm256_sub_epi32(_mm256_srli_epi32(gb, 16), neutral);
        __mmask8 done = MP_wideStreakDeposit(colour, step, weight, p.lambda, cell, p.glow, k, n, m);
        // The move: columns first, then rows, each ending the streak when it leaves the picture.
        const __m512i vvc = _mm512_add_epi64(_mm512_load_si512(vc), _mm512_maskz_cvtepi32_epi64(kAll, ab));
        vP = _mm512_add_epi64(vP, vvc);
        const __m512i x = _mm512_maskz_srai_epi64(kAll, vP, 15);
        done |= _mm512_cmplt_epi64_mask(x, zero) | _mm512_cmpge_epi64_mask(x, width);
        const __m512i vvr = _mm512_add_epi64(_mm512_load_si512(vr), _mm512_maskz_cvtepi32_epi64(kAll, ar));
        vQ = _mm512_add_epi64(vQ, vvr);
        const __m512i y = _mm512_maskz_srai_epi64(kAll, vQ, 15);
        done |= _mm512_cmplt_epi64_mask(y, zero) | _mm512_cmpge_epi64_mask(y, height);
        _mm512_store_si512(vc, vvc);
        _mm512_store_si512(vr, vvr);
        _mm512_store_si512(P, vP);
        _mm512_store_si512(Q, vQ);
        done &= m;
        const __mmask8 out = m & ~done &
                             (_mm512_cmplt_epi64_mask(x, _mm512_set1_epi64(b.c0)) |
                              _mm512_cmpge_epi64_mask(x, _mm512_set1_epi64(b.c1)) |
                              _mm512_cmplt_epi64_mask(y, _mm512_set1_epi64(b.r0)) |
                              _mm512_cmpge_epi64_mask(y, _mm512_set1_epi64(b.r1)));
        if (out) {  // inside the picture: the positions fit the cell numbers
            _mm256_store_si256(reinterpret_cast<__m256i*>(column), _mm512_maskz_cvtepi64_epi32(kAll, x));
            _mm256_store_si256(reinterpret_cast<__m256i*>(row), _mm512_maskz_cvtepi64_epi32(kAll, y));
        }
        ended = done;
        away = out;
    }
};

template <class Start, class Leave>
bool FireWalk::walkTile(Start& start, Leave& leave, const MP_StreakTileBounds& bounds) const
{
    if (!p.fixedPoint || !p.wideLanes || !MP_hasWideStreakLanes()) return false;
    FireVectors lanes(p, bounds);
    MP_walkWideStreakLanes(lanes, start, leave);
    return true;
}

// A task's seeds walked to their ends, deposits through the task's strip.
template <class Walk>
void walkTask(const TaskFuncParams& t)
{
    const Walk walk(passOf(t));
    if (walk.m == 0) return;
    const int S = Walk::seedStep;
    // Rows of the whole task image's seed pattern, wherever a pass starts: the same seeds for any split.
    const int first = (t.y_start + S - 1) / S * S;
    MP_StreakSeeds seeds{first, S, t.y_end, S * seedSet(t), S * seedSet(t), S * seedSets(t), walk.p.width};
    Deposits deposits(walk.p, Walk::kChannels, t.y_start, t.y_end);
    const auto add = [&](int column, int row, int c, float value) { deposits.add(column, row, c, value); };
    MP_walkStreakLanes<typename Walk::Lane, Walk::kLanes>(
        [&](typename Walk::Lane& lane) {
            int column, row;
            while (seeds.next(column, row))
                if (walk.start(column, row, lane)) return true;
            return false;
        },
        [&](typename Walk::Lane& lane) { return walk.step(lane, add); });
}

}  // namespace

void MP_Task_calcPixelSmokeStreaks(TaskFuncParams t) { walkTask<SmokeWalk>(t); }

void MP_Task_calcPixelFireStreaks(TaskFuncParams t) { walkTask<FireWalk>(t); }

int MP_runSmokeStreaks(const MP_RisingStreaks& pass)
{
    return MP_StreakTiles<SmokeWalk>(SmokeWalk(pass), pass.tileColumns, pass.tileRows).run();
}

int MP_runFireStreaks(const MP_RisingStreaks& pass)
{
    return MP_StreakTiles<FireWalk>(FireWalk(pass), pass.tileColumns, pass.tileRows).run();
}
