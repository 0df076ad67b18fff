/*
 * Builds clamped coordinates in layers: a range holds two limits, a ranged value pairs a number
 * with a range, a point holds two such values and a rectangle two points. Setting a value or a
 * range at any layer ends in SRangedValue::Normalise, which does the clamping. Ranges start as
 * 0..0, so they have to be set before the values, or the values collapse to 0. The Rel types wrap
 * the float forms with ranges of 0..1, and CombineRects turns such fractions into integer edges
 * inside a frame.
 */
#pragma once
// Values that always lie inside their own closed range (reversed ranges clamp into max..min and are
// never swapped), points and rectangles built from them, their relative 0..1 forms and the mapping
// of a relative rectangle into an absolute one. T is int or float.
#include <type_traits>

#include <QPoint>
#include <QRect>

#include "HelperMath.h"

namespace Helper {

template <typename T>
struct SRange {
    SRange() = default;
    SRange(T min, T max) : m_Min(min), m_Max(max) {}
    SRange(const SRange& other) = default;
    SRange& operator=(const SRange& other)
    {
        Clr();
        Set(other);
        return *this;
    }

    void Set(T min, T max)
    {
        m_Min = min;
        m_Max = max;
    }
    void Set(const SRange& other) { Set(other.m_Min, other.m_Max); }
    void Clr() { Set(T(0), T(0)); }
    T Min() const { return m_Min; }
    T Max() const { return m_Max; }

private:
    T m_Min = T(0);
    T m_Max = T(0);
};

template <typename T>
struct SRangedValue {
    SRangedValue() = default;
    // The range is in place before Set clamps v: 12 with the range 5..10 is stored as 10.
    SRangedValue(T v, const SRange<T>& range) : m_Range(range) { Set(v); }

    T Get() const { return m_Value; }
    // Lets the value stand wherever a plain T is expected; the range is not carried along.
    operator T() const { return m_Value; }
    const SRange<T>& GetRange() const { return m_Range; }

    T Normalise()
    {
        // The limits may come in either order: 3 with the range 10..5 becomes 5.
        m_Value = MathClamp(m_Value, m_Range.Min(), m_Range.Max());
        return m_Value;
    }
    void Set(T v)
    {
        m_Value = v;
        Normalise();
    }
    // Assigning a plain T keeps the present range, whereas assigning another SRangedValue takes
    // over that one's range too.
    SRangedValue& operator=(T v)
    {
        Clr();
        Set(v);
        return *this;
    }
    // 0 clamped into the range: a range 5..10 gives 5.
    void Clr() { Set(T(0)); }
    // The value from before is not remembered: 80 in 0..100 becomes 50 when the range shrinks to
    // 0..50, and stays 50 when the range grows again.
    void SetRange(const SRange<T>& range)
    {
        m_Range = range;
        Normalise();
    }

private:
    T m_Value = T(0);
    SRange<T> m_Range;
};

// Two independent ranged values; clamping x never affects y.
template <typename T>
struct SRangedPoint {
    SRangedPoint() = default;

    T X() const { return m_X.Get(); }
    T Y() const { return m_Y.Get(); }
    const SRange<T>& GetXRange() const { return m_X.GetRange(); }
    const SRange<T>& GetYRange() const { return m_Y.GetRange(); }

    void SetX(T x) { m_X = x; }
    void SetY(T y) { m_Y = y; }
    void Set(T x, T y)
    {
        SetX(x);
        SetY(y);
    }
    void Clr() { Set(T(0), T(0)); }
    void SetXRange(const SRange<T>& r) { m_X.SetRange(r); }
    void SetYRange(const SRange<T>& r) { m_Y.SetRange(r); }

    // Offered for integer T only, since QPoint holds int coordinates.
    operator QPoint() const requires std::is_integral_v<T> { return QPoint(X(), Y()); }
    // Compares the values only, not the ranges.
    bool operator==(const SRangedPoint& o) const requires std::is_integral_v<T> { return X() == o.X() && Y() == o.Y(); }

private:
    SRangedValue<T> m_X;
    SRangedValue<T> m_Y;
};

// Each edge is clamped on its own and nothing keeps Left below Right or Top below Bottom. Reversed
// edges are stored as they are and show up as a zero Width or Height.
template <typename T>
struct SRangedRect {
    SRangedRect() = default;

    T Left() const { return m_TopLeft.X(); }
    T Top() const { return m_TopLeft.Y(); }
    T Right() const { return m_BottomRight.X(); }
    T Bottom() const { return m_BottomRight.Y(); }

    void SetLeft(T v) { m_TopLeft.SetX(v); }
    void SetTop(T v) { m_TopLeft.SetY(v); }
    void SetRight(T v) { m_BottomRight.SetX(v); }
    void SetBottom(T v) { m_BottomRight.SetY(v); }
    void Set(T left, T top, T right, T bottom)
    {
        SetLeft(left);
        SetTop(top);
        SetRight(right);
        SetBottom(bottom);
    }
    void Clr() { Set(T(0), T(0), T(0), T(0)); }

    // Both corners get the same range, which is what allows GetXRange to answer from the top-left
    // corner alone; SetYRange does the same for GetYRange.
    void SetXRange(const SRange<T>& r)
    {
        m_TopLeft.SetXRange(r);
        m_BottomRight.SetXRange(r);
    }
    void SetYRange(const SRange<T>& r)
    {
        m_TopLeft.SetYRange(r);
        m_BottomRight.SetYRange(r);
    }
    void SetRange(const SRange<T>& x, const SRange<T>& y)
    {
        SetXRange(x);
        SetYRange(y);
    }
    const SRange<T>& GetXRange() const { return m_TopLeft.GetXRange(); }
    const SRange<T>& GetYRange() const { return m_TopLeft.GetYRange(); }

    // Edge differences without +1; 0 when the edges are reversed.
    T Width() const requires std::is_integral_v<T> { return Right() - Left() > 0 ? Right() - Left() : T(0); }
    T Height() const requires std::is_integral_v<T> { return Bottom() - Top() > 0 ? Bottom() - Top() : T(0); }
    // Coinciding edges count as empty: Left 5 and Right 5 give Width 0, although the QRect made
    // from them is one pixel wide.
    bool IsEmpty() const requires std::is_integral_v<T> { return Width() == 0 || Height() == 0; }
    // Moves the edges out to their limits. Taking the smaller limit for left and top and the
    // larger for right and bottom also handles a reversed range: 100..0 gives the edges 0 and 100.
    void Maximise() requires std::is_integral_v<T>
    {
        const SRange<T> tx = m_TopLeft.GetXRange(), ty = m_TopLeft.GetYRange();
        const SRange<T> bx = m_BottomRight.GetXRange(), by = m_BottomRight.GetYRange();
        Set(MathMin(tx.Min(), tx.Max()), MathMin(ty.Min(), ty.Max()), MathMax(bx.Min(), bx.Max()),
            MathMax(by.Min(), by.Max()));
    }
    // Takes over the ranges but not the edges; this rectangle's own edges are clamped into the new
    // ranges.
    void CopyRange(const SRangedRect& other) requires std::is_integral_v<T>
    {
        SetXRange(other.GetXRange());
        SetYRange(other.GetYRange());
    }
    // The current rectangle becomes the limit of later edits.
    void InheritRange() requires std::is_integral_v<T>
    {
        const T l = Left(), t = Top(), r = Right(), b = Bottom();
        SetRange(SRange<T>(l, r), SRange<T>(t, b));
    }
    // Corners (Left, Top) and (Right, Bottom): the QRect is Width() + 1 pixels wide.
    operator QRect() const requires std::is_integral_v<T>
    {
        return QRect(QPoint(Left(), Top()), QPoint(Right(), Bottom()));
    }
    bool operator==(const SRangedRect& o) const requires std::is_integral_v<T>
    {
        return m_TopLeft == o.m_TopLeft && m_BottomRight == o.m_BottomRight;
    }
    bool operator!=(const SRangedRect& o) const requires std::is_integral_v<T> { return !(*this == o); }

private:
    SRangedPoint<T> m_TopLeft;
    SRangedPoint<T> m_BottomRight;
};

// A fraction of a reference rectangle's width or height, always within 0..1.
struct SRangedValueRel {
    SRangedValueRel() : m_Value(0.0f, SRange<float>(0.0f, 1.0f)) {}
    // Not explicit, so a plain float can be passed where a fraction is expected; 1.3 is stored as
    // 1.
    SRangedValueRel(float v) : m_Value(v, SRange<float>(0.0f, 1.0f)) {}
    // Goes through the float assignment of SRangedValue, which keeps the range 0..1.
    SRangedValueRel& operator=(float v)
    {
        m_Value = v;
        return *this;
    }
    const SRangedValue<float>& Value() const { return m_Value; }
    float Get() const { return m_Value.Get(); }

private:
    SRangedValue<float> m_Value;
};

struct SRangedPointRel {
    SRangedPointRel() : SRangedPointRel(0.0f, 0.0f) {}
    SRangedPointRel(float x, float y)
    {
        // Both ranges must be set before the values, because the default range 0..0 would turn x
        // and y into 0.
        m_Point.SetXRange(SRange<float>(0.0f, 1.0f));
        m_Point.SetYRange(SRange<float>(0.0f, 1.0f));
        m_Point.Set(x, y);
    }
    float X() const { return m_Point.X(); }
    float Y() const { return m_Point.Y(); }
    void SetX(float x) { m_Point.SetX(x); }
    void SetY(float y) { m_Point.SetY(y); }
    void Set(float x, float y) { m_Point.Set(x, y); }
    const SRangedPoint<float>& Point() const { return m_Point; }

private:
    SRangedPoint<float> m_Point;
};

struct SRangedRectRel {
    // The edges stay at 0, so a default rectangle is empty and sits at the frame's top-left corner
    // rather than covering the frame.
    SRangedRectRel() { m_Rect.SetRange(SRange<float>(0.0f, 1.0f), SRange<float>(0.0f, 1.0f)); }
    // Delegating to the default constructor puts the ranges in place before the edges are clamped.
    SRangedRectRel(float left, float top, float right, float bottom) : SRangedRectRel()
    {
        m_Rect.Set(left, top, right, bottom);
    }
    float Left() const { return m_Rect.Left(); }
    float Top() const { return m_Rect.Top(); }
    float Right() const { return m_Rect.Right(); }
    float Bottom() const { return m_Rect.Bottom(); }
    void SetLeft(float v) { m_Rect.SetLeft(v); }
    void SetTop(float v) { m_Rect.SetTop(v); }
    void SetRight(float v) { m_Rect.SetRight(v); }
    void SetBottom(float v) { m_Rect.SetBottom(v); }
    void Set(float left, float top, float right, float bottom) { m_Rect.Set(left, top, right, bottom); }
    void Clr() { m_Rect.Clr(); }
    const SRangedRect<float>& Rect() const { return m_Rect; }

private:
    SRangedRect<float> m_Rect;
};

// rel mapped into frame: each edge is frame's left (top) plus the relative edge times frame's
// Width (Height), rounded half away from zero, then clamped into frame's ranges.
inline SRangedRect<int> CombineRects(const SRangedRect<int>& frame, const SRangedRectRel& rel)
{
    SRangedRect<int> r;
    // A new rectangle has the range 0..0, so without this step all four edges below would be
    // clamped to 0.
    r.CopyRange(frame);
    // Width is Right minus Left, so a relative edge of 1 lands exactly on the frame's right edge.
    // With Left 10 and Right 110 the width is 100: 0.25 gives 10 + 25 = 35, and 1 gives 110. A
    // frame with reversed edges has width 0, which puts both results on its Left.
    const float w = static_cast<float>(frame.Width());
    const float h = static_cast<float>(frame.Height());
    r.SetLeft(frame.Left() + MathRound(rel.Left() * w));
    r.SetTop(frame.Top() + MathRound(rel.Top() * h));
    r.SetRight(frame.Left() + MathRound(rel.Right() * w));
    r.SetBottom(frame.Top() + MathRound(rel.Bottom() * h));
    return r;
}

}  // namespace Helper
