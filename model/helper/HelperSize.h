#pragma once
// Integer and floating sizes, an integer rectangle with size tests, and the description of a
// 16-bit image buffer that another object owns.
#include <QRect>
#include <QSize>
#include <QSizeF>

#include "HelperMath.h"

namespace Helper {

// A QSize: passed wherever a QSize is expected.
class CSize : public QSize {
public:
    using QSize::QSize;
    CSize() = default;
    CSize(const QSize& s) : QSize(s) {}
};

class CSizeF : public QSizeF {
public:
    using QSizeF::QSizeF;
    CSizeF() = default;
    CSizeF(const QSizeF& s) : QSizeF(s) {}

    bool IsGreater(const CSizeF& o) const { return width() > o.width() && height() > o.height(); }
    bool IsGreaterOrEqual(const CSizeF& o) const { return width() >= o.width() && height() >= o.height(); }
    // Rounded half away from zero (in single precision) with the flag, truncated toward zero without.
    CSize ToCSize(bool round) const
    {
        if (round) return CSize(MathRound(static_cast<float>(width())), MathRound(static_cast<float>(height())));
        return CSize(static_cast<int>(width()), static_cast<int>(height()));
    }
};

// A QRect: corners inclusive, pixel width right - left + 1.
class CRect : public QRect {
public:
    using QRect::QRect;
    CRect() = default;
    CRect(const QRect& r) : QRect(r) {}

    // Never true for a rectangle with left > right or top > bottom.
    bool IsGreater(const QSize& s) const
    {
        return isWellOrdered() && right() - left() + 1 > s.width() && bottom() - top() + 1 > s.height();
    }
    bool IsGreaterOrEqual(const QSize& s) const
    {
        return isWellOrdered() && right() - left() + 1 >= s.width() && bottom() - top() + 1 >= s.height();
    }
    // Each edge clamped into bounds, in the order left, top, right, bottom.
    void Clamp(const QRect& bounds)
    {
        setLeft(MathClamp(left(), bounds.left(), bounds.right()));
        setTop(MathClamp(top(), bounds.top(), bounds.bottom()));
        setRight(MathClamp(right(), bounds.left(), bounds.right()));
        setBottom(MathClamp(bottom(), bounds.top(), bounds.bottom()));
    }

private:
    bool isWellOrdered() const { return left() <= right() && top() <= bottom(); }
};

// An RGB48 or 16-bit grey buffer described, not owned.
struct SImageMetric {
    SImageMetric() = default;
    SImageMetric(unsigned short* data, const CSize& size) { Set(data, size); }

    void Reset()
    {
        m_pData = nullptr;
        m_Size = CSize(0, 0);
    }
    void Set(unsigned short* data, const CSize& size)
    {
        Reset();
        m_pData = data;
        m_Size = size;
    }
    bool IsValid() const { return m_pData != nullptr && m_Size.width() > 0 && m_Size.height() > 0; }
    unsigned short* Data() const { return m_pData; }
    const CSize& Size() const { return m_Size; }

    bool operator==(const SImageMetric& o) const { return m_pData == o.m_pData && m_Size == o.m_Size; }
    bool operator!=(const SImageMetric& o) const { return !(*this == o); }

private:
    unsigned short* m_pData = nullptr;
    CSize m_Size{0, 0};
};

}  // namespace Helper
