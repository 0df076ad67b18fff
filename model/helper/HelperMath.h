#pragma once
// Maths templates of the Helper types: clamping (reversed ranges clamp into max..min), rounding half
// away from zero in single precision, interpolation, wrapping and index tests. Stateless.
#include <cmath>
#include <cstdint>
#include <limits>

#include <QColor>
#include <QPoint>
#include <QPointF>
#include <QSize>
#include <QSizeF>

namespace Helper {

// Half away from zero; the sum is rounded to single precision before the truncation, so the
// float just below 0.5 (0.49999997) gives 1. Results beyond the int range saturate.
inline int MathRound(float x)
{
    const float s = x >= 0.0f ? x + 0.5f : x - 0.5f;
    const float t = std::trunc(s);
    if (!(t == t)) return 0;  // NaN has no integer: report 0 instead of undefined conversion
    if (t >= 2147483648.0f) return std::numeric_limits<int>::max();
    if (t < -2147483648.0f) return std::numeric_limits<int>::min();
    return static_cast<int>(t);
}

// Rounds to n decimal places (half away from zero); n = 0 is the integer rounding, n > 8 returns x.
inline float MathRound(float x, unsigned n)
{
    if (n > 8) return x;
    if (n == 0) return static_cast<float>(MathRound(x));
    float p = 1.0f;
    for (unsigned i = 0; i < n; ++i) p *= 10.0f;
    const float s = x >= 0.0f ? x * p + 0.5f : x * p - 0.5f;
    return std::trunc(s) / p;
}

// v limited to min..max; with min > max (a reversed range) v is limited to max..min instead.
template <typename T>
inline T MathClamp(T v, T min, T max)
{
    if (min > max) {
        const T t = min;
        min = max;
        max = t;
    }
    if (v < min) return min;
    if (v > max) return max;
    return v;
}

inline QPoint MathClamp(const QPoint& v, const QPoint& min, const QPoint& max)
{
    return {MathClamp(v.x(), min.x(), max.x()), MathClamp(v.y(), min.y(), max.y())};
}

inline QPointF MathClamp(const QPointF& v, const QPointF& min, const QPointF& max)
{
    return {MathClamp(v.x(), min.x(), max.x()), MathClamp(v.y(), min.y(), max.y())};
}

inline QSize MathClamp(const QSize& v, const QSize& min, const QSize& max)
{
    return {MathClamp(v.width(), min.width(), max.width()), MathClamp(v.height(), min.height(), max.height())};
}

inline int MathMax(int a, int b) { return a > b ? a : b; }
inline float MathMax(float a, float b) { return a > b ? a : b; }
inline QPoint MathMax(const QPoint& a, const QPoint& b) { return {MathMax(a.x(), b.x()), MathMax(a.y(), b.y())}; }
// Also takes Helper::CSize, which is a QSize.
inline QSize MathMax(const QSize& a, const QSize& b)
{
    return {MathMax(a.width(), b.width()), MathMax(a.height(), b.height())};
}

inline int MathMin(int a, int b) { return a < b ? a : b; }
inline unsigned int MathMin(unsigned int a, unsigned int b) { return a < b ? a : b; }
inline QSize MathMin(const QSize& a, const QSize& b)
{
    return {MathMin(a.width(), b.width()), MathMin(a.height(), b.height())};
}

// (a + b) / 2 truncated toward zero; the sum is formed in 64 bits so it cannot overflow.
inline int MathMean(int a, int b) { return static_cast<int>((static_cast<std::int64_t>(a) + b) / 2); }

inline int MathAbs(int v) { return v < 0 ? -v : v; }
inline float MathAbs(float v) { return std::fabs(v); }

// a + (b - a) * t rounded half away from zero in single precision, then limited to the two ends
// (either order), so t outside 0..1 never leaves a..b.
inline int MathLerp(int a, int b, float t)
{
    const int r = MathRound(static_cast<float>(a) + static_cast<float>(b - a) * t);
    return MathClamp(r, a, b);
}

inline unsigned short MathLerp(unsigned short a, unsigned short b, float t)
{
    return static_cast<unsigned short>(MathLerp(static_cast<int>(a), static_cast<int>(b), t));
}

inline QColor MathLerp(const QColor& c1, const QColor& c2, float t)
{
    const int a = MathLerp(c1.alpha(), c2.alpha(), t);
    const int b = MathLerp(c1.blue(), c2.blue(), t);
    const int g = MathLerp(c1.green(), c2.green(), t);
    const int r = MathLerp(c1.red(), c2.red(), t);
    return QColor(r, g, b, a);
}

// There and back: a at t = 0, b at t = 0.5, a again at t = 1 (t clamped to 0..1).
inline int MathCycle(int a, int b, float t)
{
    t = MathClamp(t, 0.0f, 1.0f);
    const float s = t <= 0.5f ? 2.0f * t : (t - 0.5f) * -2.0f + 1.0f;
    return MathLerp(a, b, s);
}

inline QColor MathCycle(const QColor& c1, const QColor& c2, float t)
{
    return QColor(MathCycle(c1.red(), c2.red(), t), MathCycle(c1.green(), c2.green(), t),
                  MathCycle(c1.blue(), c2.blue(), t), MathCycle(c1.alpha(), c2.alpha(), t));
}

// Equal within ten single-precision epsilons (strictly below 1.1920929e-6).
inline bool MathIsEqualFlt(float a, float b) { return std::fabs(a - b) < 1.1920929e-6f; }

inline bool MathIsInRange(int v, int min, int max) { return min <= max && min <= v && v <= max; }

// 0 <= index < count; false whenever count <= 0.
inline bool MathIsIndexValid(int index, int count) { return count > 0 && MathIsInRange(index, 0, count - 1); }

// Wraps v into min..max by whole periods of max - min + 1, then clamps (a reversed range only
// clamps).
inline int MathLoop(int v, int min, int max)
{
    const int n = max - min + 1;
    int offset = 0;
    if (n > 0 && v < min)
        offset = n * static_cast<int>(std::ceil(static_cast<float>(min - v) / static_cast<float>(n)));
    else if (n > 0 && v > max)
        offset = n * static_cast<int>(std::floor(static_cast<float>(max - v) / static_cast<float>(n)));
    return MathClamp(v + offset, min, max);
}

// a / b in 0..1 (0 unless both are positive); with offset > 0 the fractional part of a / b + offset.
inline float MathLimitToMax(float a, float b, float offset)
{
    if (!(a > 0.0f && b > 0.0f)) return 0.0f;
    float r = a / b;
    if (offset > 0.0f) {
        const float s = r + offset;
        r = s - std::floor(s);
    }
    return MathClamp(r, 0.0f, 1.0f);
}

// Logarithm of x to base; 0 unless base > 1 and x >= 1.
inline float MathLogB(float base, float x)
{
    if (base > 1.0f && x >= 1.0f) return std::log(x) / std::log(base);
    return 0.0f;
}

// The largest size with target's aspect that fits in s; s unchanged when any side is <= 0.
inline QSizeF MathAdjustAspect(const QSizeF& s, const QSizeF& target)
{
    if (s.width() <= 0 || s.height() <= 0 || target.width() <= 0 || target.height() <= 0) return s;
    const float a = static_cast<float>(s.width() / s.height());
    const float r = static_cast<float>(target.width() / target.height());
    if (a > r) return {r * s.height(), s.height()};
    if (a < r) return {s.width(), s.width() / r};
    return s;
}

inline QSize MathAdjustAspect(const QSize& s, const QSize& target)
{
    return MathAdjustAspect(QSizeF(s), QSizeF(target)).toSize();
}

// Position of v in lo..hi as 0..1; 0 for an empty or reversed range.
inline float MathPos(int lo, int hi, int v)
{
    if (hi - lo <= 0) return 0.0f;
    return MathClamp(static_cast<float>(v - lo) / static_cast<float>(hi - lo), 0.0f, 1.0f);
}

// x rounded to the nearest multiple of q (halves away from zero); x itself when q <= 0.
inline int MathQuantise(int x, int q)
{
    if (q <= 0) return x;
    return MathRound(static_cast<float>(x) / static_cast<float>(q)) * q;
}

}  // namespace Helper
