#pragma once
// Rounding and pixel distances of the editing geometry (crop selection, help lines, shape areas).
// Internal to CCropSelection.cpp, CCropHelpLines.cpp and CGeometryArea.cpp.
#include <QPoint>
#include <algorithm>
#include <cmath>

namespace EditGeometry {

// Half away from zero in single precision; NaN gives 0 and values beyond the int range saturate,
// so no out-of-range float reaches the conversion.
inline int RoundHalfAway(float x)
{
    if (!(x == x)) return 0;
    const float t = std::trunc(x >= 0.0f ? x + 0.5f : x - 0.5f);
    return static_cast<int>(std::clamp(t, -2147483520.0f, 2147483520.0f));
}

// The Euclidean distance truncated to whole pixels.
inline int Distance(const QPoint& a, const QPoint& b)
{
    const double dx = a.x() - b.x(), dy = a.y() - b.y();
    return static_cast<int>(std::sqrt(dx * dx + dy * dy));
}

}  // namespace EditGeometry
