// Exposure fusion: discrete, metric and integral fusion into 16-bit RGB or a float bitmap.
#include "MP_HDRFusion.h"

#include <FreeImage.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <limits>
#include <memory>
#include <mutex>
#include <new>
#include <type_traits>
#include <vector>

#include "MP_Blur.h"
#include "MP_Engine.h"
#include "MP_Maths.h"
#include "MP_Prepare.h"
#include "MP_Settings.h"
#include "MP_Status.h"
#include "MP_Task.h"

namespace {

constexpr float kToUnit = 1.5259022e-5f;  // 16-bit value to 0..1
constexpr int kMaxSamples16 = 1120;
constexpr int kMaxSamplesFloat = 1056;
constexpr int kMaxKnots = MP_MAX_HDR_IMAGES + 2;

template <class T>
std::unique_ptr<T[]> allocate(std::size_t count)
{
    return std::unique_ptr<T[]>(new (std::nothrow) T[count]);
}

inline std::size_t rowOffset(int y, int width) { return static_cast<std::size_t>(y) * static_cast<std::size_t>(width); }

// ---------------------------------------------------------------------------------------------
// Sigmoid

struct Sigmoid {
    float steepness, offset, lo, hi;
    float operator()(float v) const { return 1.0f / (1.0f + offset * MP_exp(-steepness * (10.0f * v - 5.0f))); }
};

Sigmoid makeSigmoid(float s)
{
    Sigmoid g{};
    MP_calcHDRSigmoidCoefficients(s, &g.steepness, &g.offset, &g.lo, &g.hi);
    return g;
}

// The curve tabulated over v = 0..1 in 16,384 steps (64 KiB, cache-resident) and read with linear
// interpolation: the error, about 3e-9 at the steepest curve, is far below one 16-bit output step
// and below the rounding of the curve's own single-precision evaluation. Values outside 0..1 are
// computed directly.
class SigmoidTable {
public:
    static constexpr int kSteps = 16384;
    explicit SigmoidTable(const Sigmoid& g) : m_sigmoid(g), m_y(kSteps + 2)
    {
        for (int i = 0; i <= kSteps + 1; ++i) m_y[i] = g(static_cast<float>(i) / static_cast<float>(kSteps));
    }
    const Sigmoid& sigmoid() const { return m_sigmoid; }
    float operator()(float v) const
    {
        const float p = v * static_cast<float>(kSteps);
        if (p >= 0.0f && p < static_cast<float>(kSteps)) {
            const int i = static_cast<int>(p);
            const float f = p - static_cast<float>(i);
            return m_y[i] + f * (m_y[i + 1] - m_y[i]);
        }
        return m_sigmoid(v);
    }

private:
    Sigmoid m_sigmoid;
    std::vector<float> m_y;
};

// One table per sigmoid value, shared by the concurrent fusion jobs of a merge.
std::shared_ptr<const SigmoidTable> sigmoidTable(const Sigmoid& g)
{
    static std::mutex lock;
    static std::shared_ptr<const SigmoidTable> cached;
    std::lock_guard<std::mutex> guard(lock);
    if (!cached || cached->sigmoid().steepness != g.steepness || cached->sigmoid().offset != g.offset) {
        try {
            cached = std::make_shared<const SigmoidTable>(g);
        } catch (const std::bad_alloc&) {
            cached.reset();
        }
    }
    return cached;
}

// 16-bit output of a sigmoid value: 0 below lo (and for a value that is not a number), 65535 above.
inline unsigned short outputValue(float y, float lo, float scale)
{
    const float q = (y - lo) * scale;
    if (!(q >= 0.0f)) return 0;
    if (q > 65535.0f) return 65535;
    return static_cast<unsigned short>(q);
}

float outputScale(const Sigmoid& g) { return g.hi == g.lo ? 65535.0f : (1.0f / (g.hi - g.lo)) * 65535.0f; }

// ---------------------------------------------------------------------------------------------
// Metric factors

inline float mean3(float r, float g, float b) { return 0.33333f * (r + g + b); }

// sqrt(0.99 m + 0.01) from MP_sqrt_table.
inline float tableRoot(float m)
{
    const float p = m * 64879.65f + 655.35f;
    const int i = p <= 0.0f ? 0 : (p >= 65535.0f ? 65535 : static_cast<int>(p));
    return MP_sqrt_table[i];
}

template <int Metric>
inline float metricValue(float r, float g, float b)
{
    const float m = mean3(r, g, b);
    if constexpr (Metric == 0) return 1.0f - m;
    if constexpr (Metric == 1) {
        const float k = 1.0f - r * g * b;
        return k * k;
    }
    if constexpr (Metric == 2) return 1.0f - std::min(r, std::min(g, b));
    if constexpr (Metric == 3) return (1.0f - MP_sqrt(0.99f * m + 0.01f)) * (1.0f - m);
    if constexpr (Metric == 4) return 0.1f * (1.0f - m) + 0.9f * MP_sqrt(0.99f * m + 0.01f) * (1.0f - r * g * b);
    if constexpr (Metric == 5) return 0.1f * (1.0f - m) + 0.9f * m * (1.0f - r * g * b);
    if constexpr (Metric == 6) return (1.0f - m) * (1.0f - m) * MP_sqrt(0.99f * m + 0.01f) * (1.0f - r * g * b);
    return 0.0f;
}

template <int Metric>
inline float metricFactor(float r, float g, float b)
{
    const float m = mean3(r, g, b);
    if constexpr (Metric == 0) return 1.0f - m;
    if constexpr (Metric == 1) {
        const float k = 1.0f - 0.999f * r * g * b;
        return k * k;
    }
    if constexpr (Metric == 2) return 1.0f - 0.999f * std::min(r, std::min(g, b));
    if constexpr (Metric == 3) return (1.0f - tableRoot(m)) * (1.0f - m);
    if constexpr (Metric == 4) return 0.1f * (1.0f - m) + 0.9f * tableRoot(m) * (1.0f - r * g * b);
    if constexpr (Metric == 5) return 0.1f * (1.0f - m) + 0.9f * m * (1.0f - r * g * b);
    if constexpr (Metric == 6) return (1.0f - m) * (1.0f - m) * (1.0f - 0.999f * r * g * b) * tableRoot(m);
    return 0.0f;
}

// Calls f(std::integral_constant<int, metric>) for metrics 0..6; returns false for any other.
template <class F>
bool withMetric(int metric, F&& f)
{
    switch (metric) {
    case 0: f(std::integral_constant<int, 0>{}); return true;
    case 1: f(std::integral_constant<int, 1>{}); return true;
    case 2: f(std::integral_constant<int, 2>{}); return true;
    case 3: f(std::integral_constant<int, 3>{}); return true;
    case 4: f(std::integral_constant<int, 4>{}); return true;
    case 5: f(std::integral_constant<int, 5>{}); return true;
    case 6: f(std::integral_constant<int, 6>{}); return true;
    default: return false;
    }
}

// ---------------------------------------------------------------------------------------------
// Natural cubic splines of the integral fusion

// The knots x_k = k / (n + 1) are the same for every pixel and a natural cubic spline is linear
// in its knot values, so each sample of a spline table is a fixed combination of the knot
// values: sample i = sum_k B[k][i] * y_k. The basis B is solved once per call (in double) at the
// sample positions of the N-point spline table (running sum of 1 / (M + 1) from 0); a pixel then
// costs (M + 1) * (n + 2) multiply-adds per table instead of four spline solutions.
class SplineBasis {
public:
    bool build(int exposures, int M)
    {
        m_knots = exposures + 2;
        m_samples = M + 1;
        m_B = allocate<float>(static_cast<std::size_t>(m_samples) * static_cast<std::size_t>(m_knots));
        if (!m_B) return false;
        const int K = m_knots;
        float xs[kMaxKnots];
        for (int k = 0; k < K; ++k) xs[k] = static_cast<float>(k) / static_cast<float>(exposures + 1);
        // Sample positions and segments exactly as the table fill walks them.
        // Built inside pool tasks: memory that is not there fails the build, it never throws.
        const std::unique_ptr<float[]> position = allocate<float>(static_cast<std::size_t>(m_samples));
        const std::unique_ptr<int[]> segment = allocate<int>(static_cast<std::size_t>(m_samples));
        if (!position || !segment) return false;
        const int count = M + 1;
        const float step = (1.0f / static_cast<float>(count)) * (1.0f - 0.0f);
        float x = 0.0f;
        int idx = 0;
        for (int i = 0; i < m_samples; ++i) {
            while (idx < K - 1 && x >= xs[idx + 1]) ++idx;
            position[static_cast<std::size_t>(i)] = x;
            segment[static_cast<std::size_t>(i)] = idx;
            x += step;
        }
        double h[kMaxKnots], a[kMaxKnots], b[kMaxKnots], c[kMaxKnots], d[kMaxKnots];
        for (int k = 0; k + 1 < K; ++k) h[k] = static_cast<double>(xs[k + 1]) - static_cast<double>(xs[k]);
        for (int unit = 0; unit < K; ++unit) {
            for (int k = 0; k < K; ++k) a[k] = k == unit ? 1.0 : 0.0;
            solveNatural(K, h, a, b, c, d);
            for (int i = 0; i < m_samples; ++i) {
                const int j = segment[static_cast<std::size_t>(i)];
                const double t = static_cast<double>(position[static_cast<std::size_t>(i)]) - xs[j];
                m_B[static_cast<std::size_t>(unit) * m_samples + i] =
                    static_cast<float>(((d[j] * t + c[j]) * t + b[j]) * t + a[j]);
            }
        }
        return true;
    }
    int knots() const { return m_knots; }
    int samples() const { return m_samples; }
    // Contribution of knot k to every sample (samples() values).
    const float* column(int k) const { return m_B.get() + static_cast<std::size_t>(k) * m_samples; }

private:
    // Natural cubic spline through (x_k, a_k): segment k is a + b t + c t^2 + d t^3.
    static void solveNatural(int K, const double* h, const double* a, double* b, double* c, double* d)
    {
        double l[kMaxKnots], mu[kMaxKnots], z[kMaxKnots];
        l[0] = 1.0;
        mu[0] = 0.0;
        z[0] = 0.0;
        for (int i = 1; i < K - 1; ++i) {
            const double alpha = 3.0 / h[i] * (a[i + 1] - a[i]) - 3.0 / h[i - 1] * (a[i] - a[i - 1]);
            l[i] = 2.0 * (h[i] + h[i - 1]) - h[i - 1] * mu[i - 1];
            mu[i] = h[i] / l[i];
            z[i] = (alpha - h[i - 1] * z[i - 1]) / l[i];
        }
        c[K - 1] = 0.0;
        b[K - 1] = 0.0;
        d[K - 1] = 0.0;
        for (int j = K - 2; j >= 0; --j) {
            c[j] = z[j] - mu[j] * c[j + 1];
            b[j] = (a[j + 1] - a[j]) / h[j] - h[j] * (c[j + 1] + 2.0 * c[j]) / 3.0;
            d[j] = (c[j + 1] - c[j]) / (3.0 * h[j]);
        }
    }

    int m_knots = 0;
    int m_samples = 0;
    std::unique_ptr<float[]> m_B;
};

// Sample count M of the integral fusion: min(trunc((n + 2) * multiplier), cap), in single precision.
int integralSamples(int n, float multiplier, int cap)
{
    const float product = static_cast<float>(n + 2) * multiplier;
    if (!(product < static_cast<float>(cap))) return cap;
    return std::max(0, static_cast<int>(product));
}

// Integral fusion of one pixel. w: the n weight knots before their division by
// F = max(0.001, largest); rgb: the n colours (0..1, 3 per exposure); work: 4 * samples floats.
// v receives the metric-weighted mean of the spline samples (the sums when their total is not
// positive). The loops run over the samples so that they vectorise; the sums are kept in eight
// lanes.
template <int Metric>
inline void integralPixel(const SplineBasis& basis, int n, const float* w, const float* rgb, float* work, float* v)
{
    const int K = n + 2;
    float Wk[kMaxKnots], Rk[kMaxKnots], Gk[kMaxKnots], Bk[kMaxKnots];
    float F = 0.001f;
    for (int j = 0; j < n; ++j) F = std::max(F, w[j]);
    Wk[0] = 0.0f;
    Wk[K - 1] = 0.0f;
    for (int j = 0; j < n; ++j) {
        Wk[j + 1] = w[j] / F;
        Rk[j + 1] = rgb[3 * j];
        Gk[j + 1] = rgb[3 * j + 1];
        Bk[j + 1] = rgb[3 * j + 2];
    }
    Rk[0] = rgb[0] * rgb[0];
    Gk[0] = rgb[1] * rgb[1];
    Bk[0] = rgb[2] * rgb[2];
    const float* last = rgb + 3 * (n - 1);
    Rk[K - 1] = MP_sqrt(last[0]);
    Gk[K - 1] = MP_sqrt(last[1]);
    Bk[K - 1] = MP_sqrt(last[2]);

    const int S = basis.samples();
    float* __restrict Ws = work;
    float* __restrict Rs = work + S;
    float* __restrict Gs = work + 2 * S;
    float* __restrict Bs = work + 3 * S;
    {
        const float* __restrict c = basis.column(0);
        for (int i = 0; i < S; ++i) {
            Ws[i] = c[i] * Wk[0];
            Rs[i] = c[i] * Rk[0];
            Gs[i] = c[i] * Gk[0];
            Bs[i] = c[i] * Bk[0];
        }
    }
    for (int k = 1; k < K; ++k) {
        const float* __restrict c = basis.column(k);
        const float wk = Wk[k], rk = Rk[k], gk = Gk[k], bk = Bk[k];
        for (int i = 0; i < S; ++i) {
            Ws[i] += c[i] * wk;
            Rs[i] += c[i] * rk;
            Gs[i] += c[i] * gk;
            Bs[i] += c[i] * bk;
        }
    }
    constexpr int L = 8;
    float total[L] = {}, vr[L] = {}, vg[L] = {}, vb[L] = {};
    int i = 0;
    auto sample = [&](int at, int lane) {
        const float W = std::max(Ws[at], 0.0f), R = std::max(Rs[at], 0.0f), G = std::max(Gs[at], 0.0f),
                    Bl = std::max(Bs[at], 0.0f);
        const float a = metricValue<Metric>(R, G, Bl) * W;
        total[lane] += a;
        vr[lane] += a * R;
        vg[lane] += a * G;
        vb[lane] += a * Bl;
    };
    for (; i + L <= S; i += L)
        for (int lane = 0; lane < L; ++lane) sample(i + lane, lane);
    for (int lane = 0; i < S; ++i, ++lane) sample(i, lane);
    float t = 0.0f, r = 0.0f, g = 0.0f, bl = 0.0f;
    for (int lane = 0; lane < L; ++lane) {
        t += total[lane];
        r += vr[lane];
        g += vg[lane];
        bl += vb[lane];
    }
    if (t > 0.0f) {
        r /= t;
        g /= t;
        bl /= t;
    }
    v[0] = r;
    v[1] = g;
    v[2] = bl;
}

// ---------------------------------------------------------------------------------------------
// Participants

struct Participants {
    int n = 0;
    const unsigned short* image[MP_MAX_HDR_IMAGES];
    const unsigned short* weight[MP_MAX_HDR_IMAGES];
    const short* manual[MP_MAX_HDR_IMAGES];
};

Participants collect(const MP_HDR_DATA* record)
{
    Participants p;
    int slots[MP_MAX_HDR_IMAGES];
    p.n = MP_HDRCollectParticipants(record, slots);
    for (int j = 0; j < p.n; ++j) {
        p.image[j] = record->image[slots[j]];
        p.weight[j] = record->weightmap[slots[j]];
        p.manual[j] = record->manualweightmap[slots[j]];
    }
    return p;
}

enum class Mode { None, Discrete, Metric, Integral };

Mode fusionMode(int n, float multiplier)
{
    if (n == 0) return Mode::None;
    if (n == 1 || multiplier <= 0.0f) return Mode::Discrete;
    if (multiplier == 1.0f) return Mode::Metric;
    return Mode::Integral;
}

// Limits a band to the picture; false when nothing is left.
bool clampRows(int height, int& first, int& end)
{
    first = std::max(first, 0);
    end = std::min(end, height);
    return first < end;
}

// ---------------------------------------------------------------------------------------------
// EV tracking of one row

// Running reduction of a row's fused values for the EV trackers, in the order of the values:
// every new running low of the positive values (each may lower EVmin, or EVmin2 when it stays
// above EVmin), the smallest positive value above the running low at its place (it always stays
// above EVmin, so it only competes for EVmin2) and the largest value (it only raises EVmax; as a
// positive value above the first low it competes for EVmin2 and loses to the smallest one).
// flush() hands exactly these to MP_HDRTrackEV, which leaves the trackers as the whole row would.
class RowTracker {
public:
    explicit RowTracker(float* scratch) : m_seq(scratch) {}
    void add(float y)
    {
        if (y > m_largest) m_largest = y;
        if (y > 0.0f) {
            if (y < m_low) {
                m_seq[m_count++] = y;
                m_low = y;
            } else if (y > m_low && y < m_other) {
                m_other = y;
            }
        }
    }
    void flush()
    {
        const int lows = m_count;
        if (m_other < kInf) m_seq[m_count++] = m_other;
        if (lows > 0 ? m_largest > m_seq[0] : m_largest > -kInf) m_seq[m_count++] = m_largest;
        MP_HDRTrackEV(m_seq, m_count);
        m_count = 0;
        m_low = kInf;
        m_other = kInf;
        m_largest = -kInf;
    }

private:
    static constexpr float kInf = std::numeric_limits<float>::infinity();
    float* m_seq;  // room for the row's values + 2
    int m_count = 0;
    float m_low = kInf;
    float m_other = kInf;
    float m_largest = -kInf;
};

// ---------------------------------------------------------------------------------------------
// 16-bit fusion of one band. The metric and integral paths make one pass per row (each pixel's
// weights, fused colour, sigmoid, EV tracking and output together); the discrete path, which is
// bound by memory rather than arithmetic, runs in vectorisable row loops (fuseRowDiscrete).

struct Row16 {
    const unsigned short* image[MP_MAX_HDR_IMAGES];
    const unsigned short* weight[MP_MAX_HDR_IMAGES];
    const short* manual[MP_MAX_HDR_IMAGES];
};

struct Band16 {
    const Participants* part;
    int width;
    const SplineBasis* basis;
    float* work;                // integral path: 4 floats per spline sample
    const SigmoidTable* table;  // null: the sigmoid is computed directly
    Sigmoid sig;
    float scale;
};

Row16 rowPointers(const Participants& part, int y, int width)
{
    Row16 r;
    for (int j = 0; j < part.n; ++j) {
        r.image[j] = part.image[j] + rowOffset(y, width) * 3;
        r.weight[j] = part.weight[j] + rowOffset(y, width);
        r.manual[j] = part.manual[j] + rowOffset(y, width);
    }
    return r;
}

// Effective weights max(32, W + 2t) of pixel x; returns their sum, ORs the offsets into flag.
inline int pixelWeights(const Row16& r, int n, int x, int* w, int& flag)
{
    int sum = 0;
    for (int j = 0; j < n; ++j) {
        const int t = MP_HDRManualWeightOffset(r.manual[j][x]);
        flag |= t;
        const int e = std::max(32, static_cast<int>(r.weight[j][x]) + 2 * t);
        w[j] = e;
        sum += e;
    }
    return sum;
}

enum class Path { None, Metric, Integral, Zero };

template <Path P, int Metric>
int fuseRow16(const Band16& b, int y, unsigned short* out, RowTracker& tracker)
{
    const int n = b.part->n;
    const Row16 r = rowPointers(*b.part, y, b.width);
    int flag = 0;
    int w[MP_MAX_HDR_IMAGES];
    float knots[MP_MAX_HDR_IMAGES], rgb[3 * MP_MAX_HDR_IMAGES];
    for (int x = 0; x < b.width; ++x) {
        float v[3] = {0.0f, 0.0f, 0.0f};
        if constexpr (P != Path::None) {
            pixelWeights(r, n, x, w, flag);
            if constexpr (P == Path::Metric) {
                float total = 0.0f;
                for (int j = 0; j < n; ++j) {
                    const unsigned short* p = r.image[j] + 3 * x;
                    const float cr = static_cast<float>(p[0]) * kToUnit, cg = static_cast<float>(p[1]) * kToUnit,
                                cb = static_cast<float>(p[2]) * kToUnit;
                    const float a = static_cast<float>(w[j]) * metricFactor<Metric>(cr, cg, cb);
                    total += a;
                    v[0] += a * cr;
                    v[1] += a * cg;
                    v[2] += a * cb;
                }
                if (total > 0.0f)
                    for (float& c : v) c /= total;
            } else if constexpr (P == Path::Integral) {
                for (int j = 0; j < n; ++j) {
                    knots[j] = static_cast<float>(w[j]) * kToUnit;
                    const unsigned short* p = r.image[j] + 3 * x;
                    rgb[3 * j] = static_cast<float>(p[0]) * kToUnit;
                    rgb[3 * j + 1] = static_cast<float>(p[1]) * kToUnit;
                    rgb[3 * j + 2] = static_cast<float>(p[2]) * kToUnit;
                }
                integralPixel<Metric>(*b.basis, n, knots, rgb, b.work, v);
            }
            // Path::Zero: a metric outside 0..6 leaves the pixel 0.
        }
        for (int c = 0; c < 3; ++c) {
            const float s = b.table != nullptr ? (*b.table)(v[c]) : b.sig(v[c]);
            tracker.add(s);
            out[3 * x + c] = outputValue(s, b.sig.lo, b.scale);
        }
    }
    tracker.flush();
    return flag;
}

// The discrete path row by row in loops the compiler vectorises: the weights of each exposure
// (with the manual-weight lookup skipped for rows without manual weights), 2^30 / sum per pixel
// (the quotient of two integers below 2^31 in double precision truncates to the integer
// quotient), the shares of each exposure, then sigmoid, tracking and output per value.
struct DiscreteRows {
    int* sum;      // width
    int* weights;  // width per exposure
    int* f3;       // 3 per pixel
    float* v;      // 3 per pixel
};

int fuseRowDiscrete(const Band16& b, const DiscreteRows& buf, int y, unsigned short* out, RowTracker& tracker)
{
    const int n = b.part->n;
    const int width = b.width;
    const Row16 r = rowPointers(*b.part, y, width);
    int flag = 0;
    int* sum = buf.sum;
    std::fill(sum, sum + width, 0);
    for (int j = 0; j < n; ++j) {
        const unsigned short* W = r.weight[j];
        const short* V = r.manual[j];
        int* wj = buf.weights + static_cast<std::size_t>(j) * width;
        int any = 0;
        for (int x = 0; x < width; ++x) any |= V[x];
        if (any == 0) {
            const int t = MP_HDRManualWeightOffset(0);
            flag |= t;
            for (int x = 0; x < width; ++x) {
                const int e = std::max(32, static_cast<int>(W[x]) + 2 * t);
                wj[x] = e;
                sum[x] += e;
            }
        } else {
            for (int x = 0; x < width; ++x) {
                const int t = MP_HDRManualWeightOffset(V[x]);
                flag |= t;
                const int e = std::max(32, static_cast<int>(W[x]) + 2 * t);
                wj[x] = e;
                sum[x] += e;
            }
        }
    }
    int* norm = sum;
    for (int x = 0; x < width; ++x) norm[x] = static_cast<int>(1073741824.0 / static_cast<double>(sum[x]));
    // Shares f of each exposure, repeated for the three channels, so that the accumulation runs
    // over the interleaved values with unit stride.
    const std::size_t values = 3 * static_cast<std::size_t>(width);
    float* v = buf.v;
    int* f3 = buf.f3;
    std::fill(v, v + values, 0.0f);
    for (int j = 0; j < n; ++j) {
        const unsigned short* p = r.image[j];
        const int* wj = buf.weights + static_cast<std::size_t>(j) * width;
        for (int x = 0; x < width; ++x) {
            const int f = ((norm[x] >> 1) * (wj[x] >> 1)) >> 15;
            f3[3 * x] = f;
            f3[3 * x + 1] = f;
            f3[3 * x + 2] = f;
        }
        for (std::size_t i = 0; i < values; ++i) v[i] += static_cast<float>(p[i] * f3[i]) * 1.8626451e-9f;
    }
    if (b.table != nullptr) {
        for (std::size_t i = 0; i < values; ++i) v[i] = (*b.table)(v[i]);
    } else {
        for (std::size_t i = 0; i < values; ++i) v[i] = b.sig(v[i]);
    }
    for (std::size_t i = 0; i < values; ++i) tracker.add(v[i]);
    const float lo = b.sig.lo, scale = b.scale;
    for (std::size_t i = 0; i < values; ++i) {
        // 0 below lo and for a value that is not a number, 65535 above.
        float q = (v[i] - lo) * scale;
        q = q > 0.0f ? q : 0.0f;
        q = q < 65535.0f ? q : 65535.0f;
        out[i] = static_cast<unsigned short>(static_cast<int>(q));
    }
    tracker.flush();
    return flag;
}

using RowFunction16 = int (*)(const Band16&, int, unsigned short*, RowTracker&);

template <Path P>
RowFunction16 rowFunctionForMetric(int metric)
{
    switch (metric) {
    case 0: return fuseRow16<P, 0>;
    case 1: return fuseRow16<P, 1>;
    case 2: return fuseRow16<P, 2>;
    case 3: return fuseRow16<P, 3>;
    case 4: return fuseRow16<P, 4>;
    case 5: return fuseRow16<P, 5>;
    case 6: return fuseRow16<P, 6>;
    default: return fuseRow16<Path::Zero, 0>;
    }
}

RowFunction16 rowFunction(Mode mode, int metric)
{
    switch (mode) {
    case Mode::None: return fuseRow16<Path::None, 0>;
    case Mode::Discrete: break;  // fuseRowDiscrete
    case Mode::Metric: return rowFunctionForMetric<Path::Metric>(metric);
    case Mode::Integral: return rowFunctionForMetric<Path::Integral>(metric);
    }
    return fuseRow16<Path::None, 0>;
}

// ---------------------------------------------------------------------------------------------
// Row bands on the pool for the float fusions

// Runs body(first, end, slot) over rows [rowFirst, rowEnd) in the pool's batches of row bands.
// slot is the band's place in its batch (0..T-1), so each slot's working memory is used by one
// band at a time. With a progress range, each finished batch posts
// C_AddMessage(category, start + done / rows * delta). MP_SUCCESS, or MP_CANCELLED when the
// cancel request dropped bands.
struct ProgressRange {
    bool post;
    int category;
    float start, delta;
};
constexpr ProgressRange kNoProgress{false, -1, 0.0f, 0.0f};

struct BandRun {
    void (*call)(void* body, int first, int end, int slot);
    void* body;
    int offset;
    int slots;
    int rows;
    ProgressRange progress;
};

void bandTrampoline(TaskFuncParams t)
{
    auto* run = static_cast<BandRun*>(t.vparams);
    run->call(run->body, t.y_start + run->offset, t.y_end + run->offset, t.task_index % run->slots);
}

void bandProgress(int, int end, void* context)
{
    const auto* run = static_cast<const BandRun*>(context);
    C_AddMessage(run->progress.category,
                 run->progress.start + static_cast<float>(end) / static_cast<float>(run->rows) * run->progress.delta);
}

int bandSlots() { return std::max(1, MP_UI_GetIdealThreadCount()); }

template <class Body>
int runRowBands(int rowFirst, int rowEnd, Body& body, ProgressRange progress)
{
    BandRun run;
    run.call = [](void* b, int first, int end, int slot) { (*static_cast<Body*>(b))(first, end, slot); };
    run.body = &body;
    run.offset = rowFirst;
    run.slots = bandSlots();
    run.rows = rowEnd - rowFirst;
    run.progress = progress;
    TaskFuncParams base{};
    base.vparams = &run;
    return MP_RunBandsInBatches(bandTrampoline, base, run.rows, MP_BatchCount(run.rows, run.slots),
                                progress.post ? bandProgress : nullptr, &run);
}

// ---------------------------------------------------------------------------------------------
// Ghost map of the float fusions

// g = max(0, min(N, 32767) - P) per pixel, N = sum of (-t) >> 1 over the negative manual offsets,
// P = the largest non-negative offset; then blurred with radius max(width, height) / 10. A map
// without any ghost stays 0 under the blur, which is then skipped.
int buildGhostMap(const Participants& part, int width, int height, short* map)
{
    std::atomic<bool> ghosts{false};
    auto body = [&](int first, int end, int) {
        bool any = false;
        for (int y = first; y < end; ++y) {
            short* g = map + rowOffset(y, width);
            for (int x = 0; x < width; ++x) {
                const std::size_t i = rowOffset(y, width) + static_cast<std::size_t>(x);
                int N = 0, P = 0;
                for (int j = 0; j < part.n; ++j) {
                    const int t = MP_HDRManualWeightOffset(part.manual[j][i]);
                    if (t < 0)
                        N += (-t) >> 1;
                    else
                        P = std::max(P, t);
                }
                g[x] = static_cast<short>(std::max(0, std::min(N, 32767) - P));
                any = any || g[x] != 0;
            }
        }
        if (any) ghosts.store(true, std::memory_order_relaxed);
    };
    int status = runRowBands(0, height, body, kNoProgress);
    if (status != MP_SUCCESS || !ghosts.load()) return status;
    const float R = static_cast<float>(std::max(width, height)) / 10.0f;
    if (MP_UI_GetPainterPanoramaMode() == 1) {
        MP_Params params{};
        params.p[0][0] = R;
        params.p[1][0] = 1.0f;
        return MP_BlurSignedShortBufferNoClip(width, height, map, map, 2, 2, &params);
    }
    return MP_MT_BlurSignedShortBufferKernelSize(static_cast<int>(R), 1, width, height, map, map, 2, 2);
}

// Brightness of the master image where the ghost map is strong.
inline void masterCorrection(const unsigned short* master, short ghost, float* v)
{
    const float sum = v[0] + v[1] + v[2];
    if (!(sum > 0.0f)) return;
    const float tau = std::max(0.0f, std::min(1.0f, static_cast<float>(ghost) / 16383.0f));
    const float m =
        (static_cast<float>(master[0]) + static_cast<float>(master[1]) + static_cast<float>(master[2])) / 65535.0f;
    const float factor = tau * m / sum + (1.0f - tau);
    v[0] *= factor;
    v[1] *= factor;
    v[2] *= factor;
}

int checkFloatBitmap(const MP_HDR_DATA* record)
{
    if (record == nullptr || record->floatbitmap == nullptr) return MP_ZEROPOINTER;
    if (MP_HDRPixelCount(record->width, record->height) < 0) return MP_NORESOLUTION;
    FIBITMAP* bitmap = record->floatbitmap;
    if (FreeImage_GetImageType(bitmap) != FIT_RGBF || static_cast<int>(FreeImage_GetWidth(bitmap)) != record->width ||
        static_cast<int>(FreeImage_GetHeight(bitmap)) != record->height)
        return MP_NORESOLUTION;
    return MP_SUCCESS;
}

inline float* scanLine(const MP_HDR_DATA* record, int row)
{
    return reinterpret_cast<float*>(FreeImage_GetScanLine(record->floatbitmap, record->height - 1 - row));
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Sigmoid and metric

void MP_calcHDRSigmoidCoefficients(float s, float* steepness, float* offset, float* lo, float* hi)
{
    const float st = MP_fabs(s - 0.5f) * 2.0f * 0.7f + 0.1f;
    const float off = s * -1.722f + 1.732f;
    if (steepness != nullptr) *steepness = st;
    if (offset != nullptr) *offset = off;
    if (lo != nullptr) *lo = 1.0f / (off * MP_exp(5.0f * st) + 1.0f);
    if (hi != nullptr) *hi = 1.0f / (off * MP_exp(-5.0f * st) + 1.0f);
}

float MP_calcHDRfusionMetricValue(int metric, float r, float g, float b)
{
    float value = 0.0f;
    withMetric(metric, [&](auto m) { value = metricValue<decltype(m)::value>(r, g, b); });
    return value;
}

float MP_HDRFusionMetricFactor(int metric, float r, float g, float b)
{
    float value = 0.0f;
    withMetric(metric, [&](auto m) { value = metricFactor<decltype(m)::value>(r, g, b); });
    return value;
}

// ---------------------------------------------------------------------------------------------
// EV trackers

void MP_HDRTrackEVRow(const float* values, int count, float* scratch)
{
    if (values == nullptr || scratch == nullptr || count <= 0) return;
    RowTracker tracker(scratch);
    for (int i = 0; i < count; ++i) tracker.add(values[i]);
    tracker.flush();
}

// ---------------------------------------------------------------------------------------------
// 16-bit fusion

int MP_UI_calcHDRfusionIntegral(MP_HDR_DATA* record, int firstRow, int endRow)
{
    if (record == nullptr || record->result == nullptr) return MP_ZEROPOINTER;
    const int width = record->width;
    if (MP_HDRPixelCount(width, record->height) < 0) return MP_NORESOLUTION;
    if (!clampRows(record->height, firstRow, endRow)) return MP_SUCCESS;

    const int metric = MP_UI_GetIntegralHDRFusionMetric();
    const float multiplier = MP_UI_GetIntegralHDRMultiplier();
    const Sigmoid sig = makeSigmoid(record->sigmoid);
    const float scale = outputScale(sig);
    const Participants part = collect(record);
    const Mode mode = fusionMode(part.n, multiplier);

    // Working rows: the EV reduction; for the discrete path also the weight rows (width ints per
    // exposure and their sums) and three float planes.
    const std::size_t w = static_cast<std::size_t>(width);
    auto scratch = allocate<float>(w * 3 + 2);
    if (!scratch) return MP_OUTOFMEMORY;
    std::unique_ptr<int[]> weightRows;
    std::unique_ptr<float[]> planes;
    if (mode == Mode::Discrete) {
        weightRows = allocate<int>(w * static_cast<std::size_t>(part.n + 4));
        planes = allocate<float>(w * 3);
        if (!weightRows || !planes) return MP_OUTOFMEMORY;
    }
    SplineBasis basis;
    std::unique_ptr<float[]> work;
    if (mode == Mode::Integral) {
        if (!basis.build(part.n, integralSamples(part.n, multiplier, kMaxSamples16))) return MP_OUTOFMEMORY;
        work = allocate<float>(4 * static_cast<std::size_t>(basis.samples()));
        if (!work) return MP_OUTOFMEMORY;
    }
    const std::shared_ptr<const SigmoidTable> table = sigmoidTable(sig);

    const Band16 band{&part, width, &basis, work.get(), table.get(), sig, scale};
    const RowFunction16 fuseRow = rowFunction(mode, metric);
    const DiscreteRows rows{weightRows.get(), weightRows.get() + w, weightRows.get() + w * (part.n + 1), planes.get()};
    RowTracker tracker(scratch.get());
    int flag = 0;
    for (int y = firstRow; y < endRow; ++y) {
        unsigned short* out = record->result + rowOffset(y, width) * 3;
        flag |= mode == Mode::Discrete ? fuseRowDiscrete(band, rows, y, out, tracker) : fuseRow(band, y, out, tracker);
    }
    if (flag != 0) MP_UI_SetIsHDRLuminanceBalanceNeeded(1);
    return MP_SUCCESS;
}

namespace {
struct FusionPass {
    MP_HDR_DATA* record;
    std::atomic<int> status;
};

void MP_Task_calcHDRfusionIntegral(TaskFuncParams t)
{
    auto* pass = static_cast<FusionPass*>(t.vparams);
    const int status = MP_UI_calcHDRfusionIntegral(pass->record, t.y_start, t.y_end);
    int expected = MP_SUCCESS;
    if (status != MP_SUCCESS) pass->status.compare_exchange_strong(expected, status);
}
}  // namespace

int MP_MT_calcHDRfusionIntegral(MP_HDR_DATA* record)
{
    if (record == nullptr || record->result == nullptr) return MP_ZEROPOINTER;
    if (MP_HDRPixelCount(record->width, record->height) < 0) return MP_NORESOLUTION;
    FusionPass pass{};  // the call's pass variables, read by its bands through their task record
    pass.record = record;
    pass.status.store(MP_SUCCESS);
    TaskFuncParams base{};
    base.vparams = &pass;
    const int run = MP_HDRRunBatched(MP_Task_calcHDRfusionIntegral, base, record->height);
    const int status = pass.status.load();
    if (status != MP_SUCCESS) return status;
    return run;
}

// ---------------------------------------------------------------------------------------------
// Float fusion

namespace {

// Working rows of one band slot of the float fusion.
struct FloatSlot {
    std::unique_ptr<float[]> weights;  // width per exposure
    std::unique_ptr<float[]> v;        // 3 per pixel
    std::unique_ptr<float[]> work;     // integral path: 4 floats per spline sample
    float minimum = 100000.0f;
    float maximum = 0.0f;
};

struct FloatFusion {
    MP_HDR_DATA* record;
    Participants part;
    int width;
    int metric;
    Mode mode;
    Sigmoid sig;
    const SplineBasis* basis;
    const short* ghost;
    std::vector<FloatSlot>* slots;

    template <int Metric>
    void fuseRow(FloatSlot& slot, int y) const;
    void row(FloatSlot& slot, int y) const;
};

template <int Metric>
void FloatFusion::fuseRow(FloatSlot& slot, int y) const
{
    const int n = part.n;
    const std::size_t w = static_cast<std::size_t>(width);
    float knots[MP_MAX_HDR_IMAGES], rgb[3 * MP_MAX_HDR_IMAGES];
    for (std::size_t x = 0; x < w; ++x) {
        float* v = slot.v.get() + 3 * x;
        float largest = 0.0f;
        for (int j = 0; j < n; ++j) {
            knots[j] = slot.weights[static_cast<std::size_t>(j) * w + x];
            largest = std::max(largest, knots[j]);
            const unsigned short* p = part.image[j] + (rowOffset(y, width) + x) * 3;
            rgb[3 * j] = static_cast<float>(p[0]) * kToUnit;
            rgb[3 * j + 1] = static_cast<float>(p[1]) * kToUnit;
            rgb[3 * j + 2] = static_cast<float>(p[2]) * kToUnit;
        }
        if (mode == Mode::Integral) {
            integralPixel<Metric>(*basis, n, knots, rgb, slot.work.get(), v);
            continue;
        }
        const float F = std::max(0.001f, largest);
        float total = 0.0f, vr = 0.0f, vg = 0.0f, vb = 0.0f;
        for (int j = 0; j < n; ++j) {
            const float a = metricValue<Metric>(rgb[3 * j], rgb[3 * j + 1], rgb[3 * j + 2]) * (knots[j] / F);
            total += a;
            vr += a * rgb[3 * j];
            vg += a * rgb[3 * j + 1];
            vb += a * rgb[3 * j + 2];
        }
        if (total > 0.0f) {
            vr /= total;
            vg /= total;
            vb /= total;
        }
        v[0] = vr;
        v[1] = vg;
        v[2] = vb;
    }
}

void FloatFusion::row(FloatSlot& slot, int y) const
{
    const int n = part.n;
    const std::size_t w = static_cast<std::size_t>(width);
    float* v = slot.v.get();
    float* weights = slot.weights.get();
    // Weights max(0, (W + 2t) / 65535); the weight sum of each pixel is kept in v[3x] for now.
    for (int j = 0; j < n; ++j) {
        const unsigned short* W = part.weight[j] + rowOffset(y, width);
        const short* V = part.manual[j] + rowOffset(y, width);
        float* wj = weights + static_cast<std::size_t>(j) * w;
        for (std::size_t x = 0; x < w; ++x)
            wj[x] = std::max(
                0.0f, static_cast<float>(static_cast<int>(W[x]) + 2 * MP_HDRManualWeightOffset(V[x])) / 65535.0f);
    }
    switch (mode) {
    case Mode::None: std::fill(v, v + 3 * w, 0.0f); break;
    case Mode::Discrete:
        for (std::size_t x = 0; x < w; ++x) {
            float sum = 0.0f;
            for (int j = 0; j < n; ++j) sum += weights[static_cast<std::size_t>(j) * w + x];
            const float inv = sum > 0.0f ? 1.0f / sum : 0.0f;
            float vr = 0.0f, vg = 0.0f, vb = 0.0f;
            for (int j = 0; j < n; ++j) {
                const unsigned short* p = part.image[j] + (rowOffset(y, width) + x) * 3;
                const float k = weights[static_cast<std::size_t>(j) * w + x] * inv;
                vr += static_cast<float>(p[0]) * kToUnit * k;
                vg += static_cast<float>(p[1]) * kToUnit * k;
                vb += static_cast<float>(p[2]) * kToUnit * k;
            }
            v[3 * x] = vr;
            v[3 * x + 1] = vg;
            v[3 * x + 2] = vb;
        }
        break;
    case Mode::Metric:
    case Mode::Integral:
        if (!withMetric(metric, [&](auto m) { fuseRow<decltype(m)::value>(slot, y); })) std::fill(v, v + 3 * w, 0.0f);
        break;
    }
    float* line = scanLine(record, y);
    const unsigned short* master = record->master != nullptr ? record->master + rowOffset(y, width) * 3 : nullptr;
    const short* ghostRow = ghost + rowOffset(y, width);
    for (std::size_t x = 0; x < w; ++x) {
        float* px = v + 3 * x;
        if (master != nullptr) masterCorrection(master + 3 * x, ghostRow[x], px);
        const float yr = sig(px[0]), yg = sig(px[1]), yb = sig(px[2]);
        line[3 * x] = yr;
        line[3 * x + 1] = yg;
        line[3 * x + 2] = yb;
        const float mean = (yr + yg + yb) / 3.0f;
        if (mean == mean) {
            if (mean < slot.minimum) slot.minimum = mean;
            if (mean > slot.maximum) slot.maximum = mean;
        }
    }
}

// Shared preparation of both float fusions: working memory, ghost map. On success the caller
// owns ghost and slots.
struct FloatSetup {
    std::unique_ptr<short[]> ghost;
    std::vector<FloatSlot> slots;
};

// The per-slot extremes of a pass at their start values; false when memory failed.
bool startExtremes(std::size_t slots, std::vector<double>& lows, std::vector<double>& highs)
{
    try {
        lows.assign(slots, 1e9);
        highs.assign(slots, 0.0);
    } catch (const std::bad_alloc&) {
        return false;
    }
    return true;
}

int prepareFloat(const MP_HDR_DATA* record, const Participants& part, int samples, FloatSetup& setup)
{
    const std::size_t pixels = static_cast<std::size_t>(MP_HDRPixelCount(record->width, record->height));
    const std::size_t w = static_cast<std::size_t>(record->width);
    setup.ghost = allocate<short>(pixels);
    if (!setup.ghost) return MP_OUTOFMEMORY;
    try {
        setup.slots.resize(static_cast<std::size_t>(bandSlots()));
    } catch (const std::bad_alloc&) {
        return MP_OUTOFMEMORY;
    }
    for (FloatSlot& slot : setup.slots) {
        slot.weights = allocate<float>(w * static_cast<std::size_t>(std::max(part.n, 1)));
        slot.v = allocate<float>(w * 3);
        if (!slot.weights || !slot.v) return MP_OUTOFMEMORY;
        if (samples > 0) {
            slot.work = allocate<float>(4 * static_cast<std::size_t>(samples));
            if (!slot.work) return MP_OUTOFMEMORY;
        }
    }
    return buildGhostMap(part, record->width, record->height, setup.ghost.get());
}

}  // namespace

int MP_UI_calcHDRfusionIntegralf32toFiBitmap(MP_HDR_DATA* record, int firstRow, int endRow, int progressCategory)
{
    int status = checkFloatBitmap(record);
    if (status != MP_SUCCESS) return status;
    const int width = record->width;
    const int height = record->height;
    if (!clampRows(height, firstRow, endRow)) return MP_SUCCESS;

    const int metric = MP_UI_GetIntegralHDRFusionMetric();
    const float multiplier = MP_UI_GetIntegralHDRMultiplier();
    const float gamma = MP_UI_GetHDRGammaValue();
    FloatFusion fusion{};
    fusion.record = record;
    fusion.part = collect(record);
    fusion.width = width;
    fusion.metric = metric;
    fusion.mode = fusionMode(fusion.part.n, multiplier);
    fusion.sig = makeSigmoid(record->sigmoid);

    SplineBasis basis;
    if (fusion.mode == Mode::Integral &&
        !basis.build(fusion.part.n, integralSamples(fusion.part.n, multiplier, kMaxSamplesFloat)))
        return MP_OUTOFMEMORY;
    fusion.basis = &basis;
    FloatSetup setup;
    status = prepareFloat(record, fusion.part, fusion.mode == Mode::Integral ? basis.samples() : 0, setup);
    if (status != MP_SUCCESS) return status;
    fusion.ghost = setup.ghost.get();
    fusion.slots = &setup.slots;

    // Fusion and sigmoid into the scan lines; each slot keeps the extremes of its bands' means.
    auto fuse = [&](int first, int end, int slot) {
        FloatSlot& s = setup.slots[static_cast<std::size_t>(slot)];
        for (int y = first; y < end; ++y) fusion.row(s, y);
    };
    // Progress as row / height: the band's rows map to their share of the picture.
    const float start = static_cast<float>(firstRow) / static_cast<float>(height) * 0.4f;
    const float span = static_cast<float>(endRow - firstRow) / static_cast<float>(height);
    status = runRowBands(firstRow, endRow, fuse, ProgressRange{true, progressCategory, start, 0.4f * span});
    if (status != MP_SUCCESS) return status;

    float minimum = 100000.0f, maximum = 0.0f;
    for (const FloatSlot& s : setup.slots) {
        minimum = std::min(minimum, s.minimum);
        maximum = std::max(maximum, s.maximum);
    }
    // A band without range (a uniform picture) has no stretch: 1 / (max - min) would be infinite.
    const bool stretch = maximum > minimum;
    const float scale = stretch ? 1.0f / (maximum - minimum) : 1.0f;
    const float offset = stretch ? minimum : 0.0f;
    C_AddMessage(progressCategory, 0.25f);

    auto finish = [&](int first, int end, int) {
        const std::size_t count = 3 * static_cast<std::size_t>(width);
        for (int y = first; y < end; ++y) {
            float* line = scanLine(record, y);
            for (std::size_t i = 0; i < count; ++i) {
                const float s = std::max(0.0f, (line[i] - offset) * scale);
                line[i] = gamma == 1.0f ? s : std::pow(s, gamma);
            }
        }
    };
    status = runRowBands(firstRow, endRow, finish, ProgressRange{true, progressCategory, start + 0.4f, 0.4f * span});
    if (status != MP_SUCCESS) return status;
    C_AddMessage(progressCategory, 0.8f);
    return MP_SUCCESS;
}

// ---------------------------------------------------------------------------------------------
// Sigmoid curve picture

int MP_UI_argb_paintHDRsigmoidCurve(std::uint32_t* pixels, int width, int height, int pitch, float s)
{
    if (pixels == nullptr) return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0 || pitch < width) return MP_NORESOLUTION;
    auto at = [&](int x, int y) -> std::uint32_t& { return pixels[rowOffset(y, pitch) + static_cast<std::size_t>(x)]; };
    const std::uint32_t background = 0xFF000000u | (static_cast<std::uint32_t>(MP_UI_GetBackgroundColor()) & 0xFFFFFFu);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) at(x, y) = background;
    constexpr std::uint32_t kDots = 0xFF808080u;
    for (int i = 0; i <= 4; ++i) {
        const int y = static_cast<int>(static_cast<float>(height - 1) -
                                       static_cast<float>(i) * static_cast<float>(height - 1) * 0.25f);
        for (int x = 0; x < width; x += 2) at(x, y) = kDots;
    }
    for (int i = 0; i <= 4; ++i) {
        const int x = static_cast<int>(static_cast<float>(i) * static_cast<float>(width - 1) * 0.25f);
        for (int y = 0; y < height; y += 2) at(x, y) = kDots;
    }
    const Sigmoid sig = makeSigmoid(s);
    const float range = sig.hi - sig.lo;
    for (int x = 0; x < width; ++x) {
        const float t = width > 1 ? static_cast<float>(x) / static_cast<float>(width - 1) : 0.0f;
        const float h = range != 0.0f ? (sig(t) - sig.lo) / range * static_cast<float>(height) : 0.0f;
        const int top =
            height -
            std::clamp(h == h ? static_cast<int>(std::clamp(h, 0.0f, static_cast<float>(height))) : 0, 0, height);
        const std::uint32_t g = static_cast<std::uint32_t>(static_cast<float>(x) / static_cast<float>(width) * 255.0f);
        for (int y = top; y < height; ++y) at(x, y) = 0xFF000000u + g * 0x010101u;
    }
    return MP_SUCCESS;
}

// ---------------------------------------------------------------------------------------------
// Variants the merge does not call

int MP_UI_calcHDRfusion(MP_HDR_DATA* record, int firstRow, int endRow)
{
    if (record == nullptr || record->result == nullptr) return MP_ZEROPOINTER;
    const int width = record->width;
    if (MP_HDRPixelCount(width, record->height) < 0) return MP_NORESOLUTION;
    if (!clampRows(record->height, firstRow, endRow)) return MP_SUCCESS;
    const Sigmoid sig = makeSigmoid(record->sigmoid);
    const float scale = outputScale(sig);
    const Participants part = collect(record);
    auto scratch = allocate<float>(static_cast<std::size_t>(width) * 3 + 2);
    if (!scratch) return MP_OUTOFMEMORY;
    RowTracker tracker(scratch.get());
    int flag = 0;
    int w[MP_MAX_HDR_IMAGES];
    for (int y = firstRow; y < endRow; ++y) {
        const Row16 r = rowPointers(part, y, width);
        unsigned short* out = record->result + rowOffset(y, width) * 3;
        for (int x = 0; x < width; ++x) {
            int A[3] = {0, 0, 0};  // sum of p * f per channel, 32-bit integers
            if (part.n > 0) {
                const int norm = (1 << 30) / pixelWeights(r, part.n, x, w, flag);
                for (int j = 0; j < part.n; ++j) {
                    const int f = ((norm >> 1) * (w[j] >> 1)) >> 15;
                    for (int c = 0; c < 3; ++c) A[c] += r.image[j][3 * x + c] * f;
                }
            }
            for (int c = 0; c < 3; ++c) {
                const float v =
                    1.0f /
                    (1.0f + sig.offset * MP_exp(-sig.steepness * (static_cast<float>(A[c]) * 1.8626451e-8f - 5.0f)));
                tracker.add(v);
                out[3 * x + c] = outputValue(v, sig.lo, scale);
            }
        }
        tracker.flush();
    }
    if (flag != 0) MP_UI_SetIsHDRLuminanceBalanceNeeded(1);
    return MP_SUCCESS;
}

int MP_UI_calcHDRfusionf64toFiBitmap(MP_HDR_DATA* record, int firstRow, int endRow, int progressCategory)
{
    int status = checkFloatBitmap(record);
    if (status != MP_SUCCESS) return status;
    const int width = record->width;
    const int height = record->height;
    if (!clampRows(height, firstRow, endRow)) return MP_SUCCESS;
    const float gamma = MP_UI_GetHDRGammaValue();
    const Sigmoid sig = makeSigmoid(record->sigmoid);
    const Participants part = collect(record);
    FloatSetup setup;
    status = prepareFloat(record, part, 0, setup);
    if (status != MP_SUCCESS) return status;
    const short* ghost = setup.ghost.get();
    const std::size_t w = static_cast<std::size_t>(width);
    // Both passes' extremes are taken before the first writes: a failure leaves the bitmap untouched.
    std::vector<double> lows, highs, positiveLows, positiveHighs;
    if (!startExtremes(setup.slots.size(), lows, highs) ||
        !startExtremes(setup.slots.size(), positiveLows, positiveHighs))
        return MP_OUTOFMEMORY;

    auto fuse = [&](int first, int end, int slot) {
        double& low = lows[static_cast<std::size_t>(slot)];
        double& high = highs[static_cast<std::size_t>(slot)];
        for (int y = first; y < end; ++y) {
            float* line = scanLine(record, y);
            for (std::size_t x = 0; x < w; ++x) {
                const std::size_t i = rowOffset(y, width) + x;
                double sum = 0.0, v[3] = {0.0, 0.0, 0.0};
                for (int j = 0; j < part.n; ++j) {
                    const int e = static_cast<int>(part.weight[j][i]) + 2 * MP_HDRManualWeightOffset(part.manual[j][i]);
                    const double k = (e < 1 ? 1.0 : static_cast<double>(e)) / 65535.0;
                    sum += k;
                    for (int c = 0; c < 3; ++c) v[c] += part.image[j][3 * i + c] / 65535.0 * k;
                }
                if (sum > 0.0)
                    for (double& c : v) c /= sum;
                if (record->master != nullptr) {
                    const double total = v[0] + v[1] + v[2];
                    if (total > 0.0) {
                        const double tau = std::clamp(ghost[i] / 16383.0, 0.0, 1.0);
                        const unsigned short* m = record->master + 3 * i;
                        const double factor = tau * ((m[0] + m[1] + m[2]) / 65535.0) / total + (1.0 - tau);
                        for (double& c : v) c *= factor;
                    }
                }
                for (int c = 0; c < 3; ++c) {
                    const double s = 1.0 / (1.0 + sig.offset * std::exp(-sig.steepness * (10.0 * v[c] - 5.0)));
                    line[3 * x + c] = static_cast<float>(s);
                    low = std::min(low, s);
                    high = std::max(high, s);
                }
            }
        }
    };
    // Progress as row / height: the band's rows map to their share of the picture.
    const float start = static_cast<float>(firstRow) / static_cast<float>(height) * 0.4f;
    const float span = static_cast<float>(endRow - firstRow) / static_cast<float>(height);
    status = runRowBands(firstRow, endRow, fuse, ProgressRange{true, progressCategory, start, 0.4f * span});
    if (status != MP_SUCCESS) return status;
    const double minimum = *std::min_element(lows.begin(), lows.end());
    const double maximum = *std::max_element(highs.begin(), highs.end());
    std::printf("Min: %40.38lf - Max: %40.38lf\r\n", minimum, maximum);
    const bool stretch = maximum > minimum;
    const double scale = stretch ? 1.0 / (maximum - minimum) : 1.0;
    const double offset = stretch ? minimum : 0.0;
    C_AddMessage(progressCategory, 0.25f);

    auto finish = [&](int first, int end, int slot) {
        double& low = positiveLows[static_cast<std::size_t>(slot)];
        double& high = positiveHighs[static_cast<std::size_t>(slot)];
        for (int y = first; y < end; ++y) {
            float* line = scanLine(record, y);
            for (std::size_t i = 0; i < 3 * w; ++i) {
                const double value = std::pow((line[i] - offset) * scale, static_cast<double>(gamma));
                line[i] = static_cast<float>(value);
                if (value > 0.0) {
                    low = std::min(low, value);
                    high = std::max(high, value);
                }
            }
        }
    };
    status = runRowBands(firstRow, endRow, finish, ProgressRange{true, progressCategory, start + 0.4f, 0.4f * span});
    if (status != MP_SUCCESS) return status;
    const double low = *std::min_element(positiveLows.begin(), positiveLows.end());
    const double high = *std::max_element(positiveHighs.begin(), positiveHighs.end());
    std::printf("Min: %40.38lf - Max: %40.38lf\r\n", low, high);
    // Without a positive value there is no contrast to report (the ratio would divide by zero).
    const double ratio = high > 0.0 && low < 1e9 ? high / low : 0.0;
    std::printf("Kontrast: %lf -> EV: %lf\r\n", ratio, ratio > 0.0 ? std::log2(ratio) : 0.0);
    C_AddMessage(progressCategory, 0.8f);
    return MP_SUCCESS;
}
