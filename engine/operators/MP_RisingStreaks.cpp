#include "MP_RisingStreaks.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstddef>
#include <memory>
#include <new>

#include "MP_Geometry.h"
#include "MP_KirlianStreaks.h"
#include "MP_Settings.h"
#include "MP_Status.h"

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

// The seeds of a task in order (rows, then columns), handed out one at a time.
struct SeedCursor {
    int row, rowStep, rowEnd, column, firstColumn, columnStep, width;
    bool next(int& seedColumn, int& seedRow)
    {
        while (row < rowEnd) {
            if (column < width) {
                seedColumn = column;
                seedRow = row;
                column += columnStep;
                return true;
            }
            row += rowStep;
            column = firstColumn;
        }
        return false;
    }
};

// Streaks walked eight at a time, one step each in turn: every step waits for the cells its position
// points at, and the other walks fill that wait. start(lane) takes the next seed that starts a
// streak (false when none is left); step(lane) makes one step (false when the streak has ended).
template <class Lane, class Start, class Step>
void walkLanes(Start&& start, Step&& step)
{
    constexpr int kLanes = 8;
    Lane lanes[kLanes];
    bool live[kLanes];
    int alive = 0;
    for (int l = 0; l < kLanes; ++l) alive += live[l] = start(lanes[l]);
    while (alive > 0)
        for (int l = 0; l < kLanes; ++l)
            if (live[l] && !step(lanes[l]) && !(live[l] = start(lanes[l]))) --alive;
}

struct SmokeLane {
    float G, K, H, I, J, L, ageStep;
    int k, n;
};

struct FireLane {
    float colour[3], step[3], weight;
    int k, n;
    std::int64_t P, Q, vc, vr;  // fixed-point walk
    float N, U, fc, fr;         // float walk
};

}  // namespace

void MP_Task_calcPixelSmokeStreaks(TaskFuncParams t)
{
    const MP_RisingStreaks& p = passOf(t);
    const int Wt = p.width, Ht = p.height;
    const int m = MP_risingStepLimit(p.g0, p.lambda, Ht);
    if (m == 0) return;
    const float u = sizeRoot(p);
    // Even rows of the whole task image, wherever a pass starts: the same seeds for any split.
    const int first = t.y_start + (t.y_start & 1);
    SeedCursor seeds{first, 2, t.y_end, 2 * seedSet(t), 2 * seedSet(t), 2 * seedSets(t), Wt};
    Deposits deposits(p, 1, t.y_start, t.y_end);
    const auto start = [&](SmokeLane& s) {
        int B, j;
        while (seeds.next(B, j)) {
            const float v = opacityAt(p, B, j);
            const unsigned short* g = p.gradient + 3 * cellOf(B, j, Wt);
            const float E = (std::fabs(g[1] * kToUnit - 0.5f) * 2.0f - 0.001f) * u * static_cast<float>(Ht) * v;
            if (!(E >= 1.0f)) continue;
            const float length = std::min(static_cast<float>(m), E);
            const int n = static_cast<int>(length);
            if (n <= 0) continue;
            s = {static_cast<float>(B) + 0.5f, static_cast<float>(j) + 0.5f, g[0] * kToUnit - 0.5f + p.wind, -0.8f,
                 0.0f, p.g0, 1.0f / length, 0, n};
            return true;
        }
        return false;
    };
    const auto step = [&](SmokeLane& s) {
        const int column = static_cast<int>(s.G), row = static_cast<int>(s.K);
        deposits.add(column, row, 0, s.J * s.L);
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
        return true;
    };
    walkLanes<SmokeLane>(start, step);
}

void MP_Task_calcPixelFireStreaks(TaskFuncParams t)
{
    const MP_RisingStreaks& p = passOf(t);
    const int Wt = p.width, Ht = p.height;
    const int m = MP_risingStepLimit(p.g0, p.lambda, Ht);
    if (m == 0) return;
    const float u = sizeRoot(p);
    SeedCursor seeds{t.y_start, 1, t.y_end, seedSet(t), seedSet(t), seedSets(t), Wt};
    Deposits deposits(p, 3, t.y_start, t.y_end);
    const float gain = p.scale * kToUnit;
    // A position above or left of the picture has left it, however little.
    const auto inside = [](float at, int side) { return at >= 0.0f && static_cast<int>(at) < side; };
    const auto start = [&](FireLane& f) {
        int D, j;
        while (seeds.next(D, j)) {
            const float v = opacityAt(p, D, j);
            const std::size_t seed = cellOf(D, j, Wt);
            const unsigned short* g = p.gradient + 3 * seed;
            const float length = (std::fabs(g[1] * kToUnit - 0.5f) * 2.0f - 0.005f) * u * static_cast<float>(Ht) * v;
            if (!(length >= 1.0f)) continue;
            const float l = std::min(static_cast<float>(m), length);
            const int n = static_cast<int>(l);
            if (n <= 0) continue;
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
            f.P = static_cast<std::int64_t>(D) << 15;
            f.Q = static_cast<std::int64_t>(j) << 15;
            f.vc = -26213;
            f.vr = static_cast<std::int64_t>(O * 32767.0f);
            f.N = static_cast<float>(D);
            f.U = static_cast<float>(j);
            f.fc = -0.8f;
            f.fr = O;
            return true;
        }
        return false;
    };
    // One deposit at the cell; false once the streak has made its n deposits.
    const auto deposit = [&](FireLane& f, int column, int row) {
        for (int c = 0; c < 3; ++c) deposits.add(column, row, c, f.colour[c] * f.weight);
        f.weight *= p.lambda;
        for (int c = 0; c < 3; ++c) f.colour[c] += f.step[c];
        return ++f.k < f.n;
    };
    if (p.fixedPoint) {
        walkLanes<FireLane>(start, [&](FireLane& f) {
            const int column = static_cast<int>(f.P >> 15), row = static_cast<int>(f.Q >> 15);
            const unsigned short* a = p.gradient + 3 * cellOf(column, row, Wt);
            const int ar = a[0] - 32767, ab = a[2] - 32767;
            if (!deposit(f, column, row)) return false;
            f.vc += ab;
            f.P += f.vc;
            if ((f.P >> 15) < 0 || (f.P >> 15) >= Wt) return false;
            f.vr += ar;
            f.Q += f.vr;
            return (f.Q >> 15) >= 0 && (f.Q >> 15) < Ht;
        });
    } else {
        walkLanes<FireLane>(start, [&](FireLane& f) {
            if (!inside(f.N, Wt) || !inside(f.U, Ht)) return false;
            const int column = static_cast<int>(f.N), row = static_cast<int>(f.U);
            const unsigned short* a = p.gradient + 3 * cellOf(column, row, Wt);
            const float ar = static_cast<float>(a[0]) - 32767.0f, ab = static_cast<float>(a[2]) - 32767.0f;
            if (!deposit(f, column, row)) return false;
            f.fc += ab * gain;
            f.N += f.fc;
            if (!inside(f.N, Wt)) return false;
            f.fr += ar * gain;
            f.U += f.fr;
            return true;
        });
    }
}

int MP_runRisingStreaks(MP_TaskFunc task, MP_RisingStreaks& pass)
{
    // Row bands (every seed column of their rows), so that each task's streaks keep to rows of its own.
    return MP_runStreakWalk(task, &pass, pass.height, 32);
}
