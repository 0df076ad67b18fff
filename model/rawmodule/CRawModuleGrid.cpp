/*
 * Derives a line spacing from the view and the size setting, then places lines outward from the
 * centre in both directions.
 */
#include "CRawModuleGrid.h"

#include <algorithm>
#include <cmath>

namespace {

// Lines at centre -/+ (spacing / 2 + k x spacing) within lo..hi, in increasing order.
QVector<int> lines(int lo, int hi, int spacing)
{
    QVector<int> out;
    if (hi < lo || spacing < 1) return out;  // a spacing of 0 would never advance
    // For 0..99 and spacing 10, c is 49 and h is 5, giving 4, 14 ... 44 and 54, 64 ... 94.
    const int c = (lo + hi) / 2, h = spacing / 2;
    for (int x = c - h; x >= lo; x -= spacing) out.prepend(x);
    for (int x = c + h; x <= hi; x += spacing) out.append(x);
    return out;
}

}  // namespace

int CRawModuleGrid::Spacing(const QRect& contents, float gridSize)
{
    const float g = std::clamp(gridSize, 0.0f, 1.0f);
    const float t = 0.15f + (1.0f - 0.15f) * g;
    const int m = std::min(contents.width(), contents.height());
    // For 600 x 400, a is 6 and b is 80; at size 0, s is 6 + 74 x 0.0225 = 7.665, which rounds to
    // 8.
    const int a = std::max(m / 60, 3), b = std::max(m / 5, 3);
    const float s = static_cast<float>(a) + static_cast<float>(b - a) * t * t;
    return std::clamp(static_cast<int>(std::trunc(s + 0.5f)), a, b);
}

QVector<int> CRawModuleGrid::Columns(const QRect& contents, int spacing)
{
    return contents.isEmpty() ? QVector<int>() : lines(contents.left(), contents.right(), spacing);
}

QVector<int> CRawModuleGrid::Rows(const QRect& contents, int spacing)
{
    return contents.isEmpty() ? QVector<int>() : lines(contents.top(), contents.bottom(), spacing);
}
