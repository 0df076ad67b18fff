/*
 * Evaluates curves through control points, as single values or as filled tables, in two ways. The
 * spline functions first solve a tridiagonal system for the cubic coefficients of the segments,
 * then find the segment that holds x and evaluate its polynomial from the left node. The Lagrange
 * functions solve nothing: they sum weighted point values anew for each x, after one check whether
 * repeated x values have to be skipped. The six-point coefficients can also be stored in
 * MP_Params, which must be done before a curve is evaluated from there. No state is kept between
 * calls, and clamping is applied to the finished value.
 */
#include "MP_Spline.h"

#include "MP_Params.h"

namespace {

constexpr float kIndexToUnit = 1.5259022e-5f;  // 1 / 65535 in single precision
// The end nodes lie just outside 0..1, so table inputs never reach node 6: x = 1 is still below
// 1.01 and is evaluated in an inner segment.
constexpr float kLeftNode = -0.01f;
constexpr float kRightNode = 1.01f;
// Used by the N-point solver only. The six-point solver divides by 3 instead, so the two can
// differ slightly for the same points.
constexpr float kThird = 0.333333f;

// Coefficients of the six-point spline, indices 1..6 (index 0 unused).
struct SixPointSpline {
    float a[7];
    float b[7];
    float c[7];
    float d[7];
    float xp[7];
};

// Right-hand side of the tridiagonal system at inner node i. A zero-width neighbouring interval
// (repeated x) would divide by zero; such a node then contributes no curvature.
inline float rightHandSide(const float* a, const float* xp, const float* h, int i)
{
    // The quotient below equals 3 * (right slope - left slope). With both widths 0.25 and values
    // 0, 0.5, 0.5 the slopes are 2 and 0, and the result is 3 * (-0.125) / 0.0625 = -6. Points on
    // a straight line give 0.
    const float den = h[i] * h[i - 1];
    if (den == 0.0f) return 0.0f;
    return 3.0f * (a[i + 1] * h[i - 1] - a[i] * (xp[i + 1] - xp[i - 1]) + a[i - 1] * h[i]) / den;
}

// Solves for c by forward elimination and back substitution, then derives b and d from c. The
// natural end condition is c = 0 at nodes 1 and 6.
SixPointSpline solveSixPoint(float x2, float x3, float x4, float x5, float y1, float y2, float y3, float y4, float y5,
                             float y6)
{
    // The zero fill matters: b[6] and d[6] are not assigned below, so from x = 1.01 onwards the
    // curve stays at y6.
    SixPointSpline s{};
    s.xp[1] = kLeftNode;
    s.xp[2] = x2;
    s.xp[3] = x3;
    s.xp[4] = x4;
    s.xp[5] = x5;
    s.xp[6] = kRightNode;
    s.a[1] = y1;
    s.a[2] = y2;
    s.a[3] = y3;
    s.a[4] = y4;
    s.a[5] = y5;
    s.a[6] = y6;

    float h[7] = {};
    for (int i = 1; i <= 5; ++i) h[i] = s.xp[i + 1] - s.xp[i];

    float r[7] = {};
    for (int i = 2; i <= 5; ++i) r[i] = rightHandSide(s.a, s.xp, h, i);

    float l[7] = {};
    float u[7] = {};
    float z[7] = {};
    // With u[1] and z[1] left at zero, this first row makes c[1] come out as 0 in the back
    // substitution.
    l[1] = 1.0f;
    for (int i = 2; i <= 5; ++i) {
        l[i] = 2.0f * (s.xp[i + 1] - s.xp[i - 1]) - h[i - 1] * u[i - 1];
        // The pivot becomes zero when nodes i - 1, i and i + 1 coincide; the small substitute
        // keeps the divisions below finite.
        if (l[i] == 0.0f) l[i] = 0.001f;
        u[i] = h[i] / l[i];
        z[i] = (r[i] - h[i - 1] * z[i - 1]) / l[i];
    }

    s.c[6] = 0.0f;
    // Runs downwards because c[j] needs the finished c[j + 1].
    for (int j = 5; j >= 1; --j) {
        s.c[j] = z[j] - u[j] * s.c[j + 1];
        // A zero width is replaced only here, after the elimination has used the true widths. The
        // segment gets finite coefficients, and segmentOf passes over it for any x at or beyond
        // the repeated node.
        if (h[j] == 0.0f) h[j] = 0.001f;
        s.b[j] = (s.a[j + 1] - s.a[j]) / h[j] + (2.0f * s.c[j] + s.c[j + 1]) * h[j] / (-3.0f);
        s.d[j] = (s.c[j + 1] - s.c[j]) / (h[j] * 3.0f);
    }
    return s;
}

// Segment of x: the largest i in 2..6 with x >= xp[i], else 1.
inline int segmentOf(const float* xp, float x)
{
    // Any x left of node 2, even left of node 1, stays in segment 1 and extends its polynomial.
    // With nodes at -0.01, 0.2, 0.4, 0.6, 0.8 and 1.01, x = 0.5 gives 3. For repeated nodes the
    // last one wins.
    int idx = 1;
    for (int i = 2; i <= 6; ++i)
        if (x >= xp[i]) idx = i;
    return idx;
}

// Horner form of the segment polynomial.
inline float hornerAt(const float* a, const float* b, const float* c, const float* d, const float* xp, int idx, float x)
{
    // The offset is taken from the segment's left node, so at a node t is 0 and the result is
    // exactly a[idx].
    const float t = x - xp[idx];
    return ((d[idx] * t + c[idx]) * t + b[idx]) * t + a[idx];
}

inline float clampUnit(float v)
{
    if (v < 0.0f) return 0.0f;
    if (v > 1.0f) return 1.0f;
    return v;
}

inline void limitTableRange(int& first, int& stop)
{
    // Narrows the caller's range in place. If first ends up at or above stop, the table loops
    // write nothing.
    if (first < 0) first = 0;
    if (stop > MP_CURVE_TABLE_SIZE) stop = MP_CURVE_TABLE_SIZE;
}

// ---------------------------------------------------------------------------------------------
// N-point natural cubic spline, indices 1..n.
struct NPointSpline {
    // Only n has an initial value. The arrays are filled by solveNPoint for 1..n alone, so they
    // must not be read after it returns false.
    int n = 0;
    float a[MP_NPT_SPLINE_MAX_POINTS + 1];
    float b[MP_NPT_SPLINE_MAX_POINTS + 1];
    float c[MP_NPT_SPLINE_MAX_POINTS + 1];
    float d[MP_NPT_SPLINE_MAX_POINTS + 1];
    float xp[MP_NPT_SPLINE_MAX_POINTS + 1];
};

// False (and nothing solved) for point counts outside 1..503 or missing points.
bool solveNPoint(NPointSpline& s, int n, const float* xs, const float* ys)
{
    if (n < 1 || n > MP_NPT_SPLINE_MAX_POINTS || !xs || !ys) return false;
    s.n = n;
    for (int i = 1; i <= n; ++i) {
        s.xp[i] = xs[i - 1];
        s.a[i] = ys[i - 1];
    }

    // These five arrays take 5 * 504 * 4 = 10080 bytes of stack per call, and the caller's
    // NPointSpline takes about as much again.
    float h[MP_NPT_SPLINE_MAX_POINTS + 1] = {};
    float r[MP_NPT_SPLINE_MAX_POINTS + 1] = {};
    float l[MP_NPT_SPLINE_MAX_POINTS + 1] = {};
    float u[MP_NPT_SPLINE_MAX_POINTS + 1] = {};
    float z[MP_NPT_SPLINE_MAX_POINTS + 1] = {};
    // For n = 1 this loop and the solving loops are skipped, leaving a constant curve at ys[0].
    for (int i = 1; i <= n - 1; ++i) h[i] = s.xp[i + 1] - s.xp[i];
    for (int i = 2; i <= n - 1; ++i) r[i] = rightHandSide(s.a, s.xp, h, i);

    l[1] = 1.0f;
    for (int i = 2; i <= n - 1; ++i) {
        l[i] = 2.0f * (s.xp[i + 1] - s.xp[i - 1]) - h[i - 1] * u[i - 1];
        if (l[i] == 0.0f) l[i] = 0.001f;
        const float q = 1.0f / l[i];
        u[i] = h[i] * q;
        z[i] = (r[i] - h[i - 1] * z[i - 1]) * q;
    }

    // The last node has no segment to its right. Zero coefficients hold the curve at the last y
    // value for any x at or beyond it.
    s.b[n] = 0.0f;
    s.c[n] = 0.0f;
    s.d[n] = 0.0f;
    for (int j = n - 1; j >= 1; --j) {
        s.c[j] = z[j] - u[j] * s.c[j + 1];
        if (h[j] == 0.0f) h[j] = 0.001f;
        const float q = 1.0f / h[j];
        s.b[j] = (s.a[j + 1] - s.a[j]) * q + h[j] * (2.0f * s.c[j] + s.c[j + 1]) * (-kThird);
        s.d[j] = (s.c[j + 1] - s.c[j]) * q * kThird;
    }
    return true;
}

// ---------------------------------------------------------------------------------------------
// Lagrange form

bool hasRepeatedX(int n, const float* xs)
{
    // The comparison is exact, so x values that are merely close count as distinct. Callers run
    // this once and pass the answer on, which spares lagrangeSum its repeated searches when all x
    // differ.
    for (int i = 1; i < n; ++i)
        for (int k = 0; k < i; ++k)
            if (xs[k] == xs[i]) return true;
    return false;
}

// Whether point i repeats the x of an earlier point.
inline bool repeatsEarlier(const float* xs, int i)
{
    for (int k = 0; k < i; ++k)
        if (xs[k] == xs[i]) return true;
    return false;
}

// L(x). divideAfterMultiply selects the factor form: (x - xk) then / (xi - xk), or the
// quotient (x - xk) / (xi - xk) multiplied in as one factor.
float lagrangeSum(int n, const float* xs, const float* ys, float x, bool divideAfterMultiply, bool skipRepeats)
{
    // With xs 0, 1, 1 and ys 0, 1, 5 and skipRepeats set, the third point is left out. At x = 0.5
    // the sum is 0 * 0.5 + 1 * 0.5 = 0.5, on the line through the first two points. Without the
    // skip, equal x values would divide by zero.
    float sum = 0.0f;
    for (int i = 0; i < n; ++i) {
        if (skipRepeats && repeatsEarlier(xs, i)) continue;
        float product = 1.0f;
        for (int k = 0; k < n; ++k) {
            if (k == i || (skipRepeats && (xs[k] == xs[i] || repeatsEarlier(xs, k)))) continue;
            // Both forms are the same in exact arithmetic but round differently, so switching a
            // caller's form can change the last bits of its results.
            if (divideAfterMultiply) {
                product *= (x - xs[k]);
                product /= (xs[i] - xs[k]);
            } else {
                product *= (x - xs[k]) / (xs[i] - xs[k]);
            }
        }
        sum += ys[i] * product;
    }
    return sum;
}

inline float atLeastZero(float v) { return v < 0.0f ? 0.0f : v; }

}  // namespace

// ---------------------------------------------------------------------------------------------
// Six-point spline

void MP_cubicSplineTable(int first, int stop, float* table, float /*x1*/, float x2, float x3, float x4, float x5,
                         float /*x6*/, float y1, float y2, float y3, float y4, float y5, float y6)
{
    if (!table) return;
    limitTableRange(first, stop);
    // Every call solves the spline for itself, so calls that fill separate ranges share nothing
    // but the table.
    const SixPointSpline s = solveSixPoint(x2, x3, x4, x5, y1, y2, y3, y4, y5, y6);
    for (int i = first; i < stop; ++i) {
        // x comes from the index, not from a running sum, so an entry has the same value however
        // the range is split. The index is absolute: table must point to entry 0, not to entry
        // first.
        const float x = static_cast<float>(i) * kIndexToUnit;
        table[i] = clampUnit(hornerAt(s.a, s.b, s.c, s.d, s.xp, segmentOf(s.xp, x), x));
    }
}

void MP_cubicSplineTableUShort(int first, int stop, unsigned short* table, float /*x1*/, float x2, float x3, float x4,
                               float x5, float /*x6*/, float y1, float y2, float y3, float y4, float y5, float y6)
{
    if (!table) return;
    limitTableRange(first, stop);
    const SixPointSpline s = solveSixPoint(x2, x3, x4, x5, y1, y2, y3, y4, y5, y6);
    for (int i = first; i < stop; ++i) {
        const float x = static_cast<float>(i) * kIndexToUnit;
        const float v = hornerAt(s.a, s.b, s.c, s.d, s.xp, segmentOf(s.xp, x), x);
        // The limits are tested before the conversion because a float outside the target's range
        // has no defined integer value. Inside it the fraction is cut: 0.5 gives 32767.5 and is
        // stored as 32767.
        if (v < 0.0f)
            table[i] = 0;
        else if (v > 1.0f)
            table[i] = 65535;
        else
            table[i] = static_cast<unsigned short>(v * 65535.0f);
    }
}

void MP_cubicSplineCoefficients(MP_Params* params, float /*x1*/, float x2, float x3, float x4, float x5, float /*x6*/,
                                float y1, float y2, float y3, float y4, float y5, float y6)
{
    if (!params) return;
    const SixPointSpline s = solveSixPoint(x2, x3, x4, x5, y1, y2, y3, y4, y5, y6);
    for (int i = 1; i <= 6; ++i) {
        params->a[i] = s.a[i];
        params->b[i] = s.b[i];
        params->c[i] = s.c[i];
        params->d[i] = s.d[i];
        params->xp[i] = s.xp[i];
    }
    params->a[0] = params->b[0] = params->c[0] = params->d[0] = 0.0f;
    // The lookup starts comparing at index 2, so entry 0 is never selected by it.
    params->xp[0] = -0.02f;
    params->b[6] = params->c[6] = params->d[6] = 0.0f;
}

float MP_cubicSplineFromCoefficients(float x, const MP_Params* params)
{
    if (!params) return 0.0f;
    // Uses the same lookup and Horner form as the table functions; another order of operations
    // could round differently.
    const int idx = segmentOf(params->xp, x);
    return clampUnit(hornerAt(params->a, params->b, params->c, params->d, params->xp, idx, x));
}

float MP_cubicSpline(int clampResult, float x, float /*x1*/, float x2, float x3, float x4, float x5, float /*x6*/,
                     float y1, float y2, float y3, float y4, float y5, float y6)
{
    // This shortcut comes before the clamp, so six values of 1.2 return 1.2 even when clampResult
    // is set.
    if (y1 == y2 && y1 == y3 && y1 == y4 && y1 == y5 && y1 == y6) return y1;
    const SixPointSpline s = solveSixPoint(x2, x3, x4, x5, y1, y2, y3, y4, y5, y6);
    const int idx = segmentOf(s.xp, x);
    const float t = x - s.xp[idx];
    // Sums the powers separately instead of using hornerAt, so the last bits may differ from a
    // table entry at the same x.
    const float v = (s.a[idx] + s.b[idx] * t) + (s.c[idx] * t) * t + t * ((s.d[idx] * t) * t);
    return clampResult != 0 ? clampUnit(v) : v;
}

// ---------------------------------------------------------------------------------------------
// N-point spline

void MP_CubicNPtSplineTable(int count, float* table, int n, const float* xs, const float* ys, float x0, float x1)
{
    if (!table || count < 0) return;
    NPointSpline s;
    if (!solveNPoint(s, n, xs, ys)) {
        for (int k = 0; k <= count; ++k) table[k] = 0.0f;
        return;
    }
    // A count of 0 writes the single value at x0 and must not divide. With count = 4 over 0..1 the
    // step is 0.25 and five entries are written.
    const float step = count > 0 ? (1.0f / static_cast<float>(count)) * (x1 - x0) : 0.0f;
    float x = x0;
    // The segment index is carried from entry to entry and only moves forward, which relies on x1
    // not being below x0.
    int idx = 1;
    for (int k = 0; k <= count; ++k) {
        while (idx < n && x >= s.xp[idx + 1]) ++idx;
        table[k] = atLeastZero(hornerAt(s.a, s.b, s.c, s.d, s.xp, idx, x));
        // Rounding adds up in this sum, so the last x may miss x1 slightly.
        x += step;
    }
}

float MP_CubicNPtSpline(int n, const float* xs, const float* ys, float x)
{
    NPointSpline s;
    if (!solveNPoint(s, n, xs, ys)) return 0.0f;
    int idx = 1;
    for (int i = 2; i <= n; ++i)
        if (x >= s.xp[i]) idx = i;
    const float t = x - s.xp[idx];
    const float v = (s.a[idx] + s.b[idx] * t) + (s.c[idx] * t) * t + t * ((s.d[idx] * t) * t);
    return atLeastZero(v);
}

// ---------------------------------------------------------------------------------------------
// Lagrange forms

void MP_LagrangeNPtSplineTable(int count, float* table, int n, const float* xs, const float* ys, float x0, float x1)
{
    if (!table || count < 0) return;
    if (n <= 0 || !xs || !ys) {
        for (int i = 0; i <= count; ++i) table[i] = 0.0f;
        return;
    }
    const bool repeats = hasRepeatedX(n, xs);
    for (int i = 0; i <= count; ++i) {
        // Computed afresh for each entry, so no error builds up and the last fraction is exactly
        // 1.
        const float fraction = count > 0 ? static_cast<float>(i) / static_cast<float>(count) : 0.0f;
        const float x = fraction * (x1 - x0) + x0;
        table[i] = atLeastZero(lagrangeSum(n, xs, ys, x, true, repeats));
    }
}

float MP_LagrangeNPtSpline(int n, const float* xs, const float* ys, float x)
{
    if (n <= 0 || !xs || !ys) return 0.0f;
    return atLeastZero(lagrangeSum(n, xs, ys, x, true, hasRepeatedX(n, xs)));
}

float MP_NptLagrangePolynom(int n, const float* xs, const float* ys, float x)
{
    if (n <= 0 || !xs || !ys) return 0.0f;
    return lagrangeSum(n, xs, ys, x, false, hasRepeatedX(n, xs));
}

float MP_lagrangePolynom(float x, float x1, float x2, float x3, float x4, float x5, float x6, float y1, float y2,
                         float y3, float y4, float y5, float y6)
{
    const float xs[6] = {x1, x2, x3, x4, x5, x6};
    const float ys[6] = {y1, y2, y3, y4, y5, y6};
    return clampUnit(MP_NptLagrangePolynom(6, xs, ys, x));
}

float MP_parabelPolynom(float x, float x1, float x2, float x3, float x4, float x5, float x6, float y1, float y2,
                        float y3, float y4, float y5, float y6)
{
    const float xs[6] = {x1, x2, x3, x4, x5, x6};
    const float ys[6] = {y1, y2, y3, y4, y5, y6};
    // Parabola k (0..3) through points k, k + 1, k + 2.
    auto parabola = [&](int k) { return MP_NptLagrangePolynom(3, xs + k, ys + k, x); };

    // Stays 0 when no interval matches. The last interval includes x6, while the others exclude
    // their right end, so a shared node belongs to the interval on its right.
    float v = 0.0f;
    if (x >= x1 && x < x2)
        v = parabola(0);
    else if (x >= x2 && x < x3)
        v = (1.0f - (x - x2)) * parabola(0) + (x - x2) * parabola(1);
    else if (x >= x3 && x < x4)
        v = (1.0f - (x - x3)) * parabola(1) + (x - x3) * parabola(2);
    else if (x >= x4 && x < x5)
        v = (1.0f - (x - x4)) * parabola(2) + (x - x4) * parabola(3);
    else if (x >= x5 && x <= x6)
        v = parabola(3);
    return clampUnit(v);
}
