/*
 * Computes the helper shapes drawn over a crop selection (centre point, portion lines, spiral) and
 * the layout of its caption, all as plain values without painting. The spiral picks a start
 * direction from the selection's proportions, then cuts off one segment after another, adds an arc
 * for each and continues in the rest. Nothing is stored between calls; the caller keeps the
 * spiral's orientation and passes it back in. The spiral code treats right and bottom as belonging
 * to the rectangle, while the portion lines take the plain difference as the size.
 */
#include "CCropHelpLines.h"

#include <algorithm>
#include <cmath>

#include "EditGeometryMath.h"

namespace {

// Portions outside 0.1..0.9 would collapse a part of the spiral; NaN counts as the lower bound.
float clampPortion(float p) { return p >= 0.1f ? std::min(p, 0.9f) : 0.1f; }

// Where an edge range a..b is split at fraction f; the cut belongs to both parts.
int cutAt(int a, int b, float f)
{
    // The upper bound is max(a, b) because std::clamp needs ordered limits; an inverted range
    // yields a. For 0 to 100 and 0.62 the cut is 62.
    return std::clamp(a + EditGeometry::RoundHalfAway(static_cast<float>(std::max(b - a, 0)) * f), a, std::max(a, b));
}

// Equal edges are not inverted: they still stand for one pixel.
bool inverted(const CCropSelection::SRect& r) { return r.right < r.left || r.bottom < r.top; }

}  // namespace

bool CCropHelpLines::CenterVisible(const SRect& s, int helperType)
{
    // The absolute values make the order of the edges irrelevant, as while a selection is dragged
    // across itself.
    const int shorter = std::min(std::abs(s.right - s.left), std::abs(s.bottom - s.top));
    return helperType == 0 || shorter > kCenterThreshold;
}

QPoint CCropHelpLines::Center(const SRect& s)
{
    // Halves go up for negative sums too, 50.5 to 51 and -2.5 to -2, so moving the selection by
    // whole pixels moves its centre by the same amount.
    return {static_cast<int>(std::floor((s.left + s.right) / 2.0 + 0.5)),
            static_cast<int>(std::floor((s.top + s.bottom) / 2.0 + 0.5))};
}

QVector<QLine> CCropHelpLines::Lines(const SRect& s, float portion)
{
    // Written as a negation so that NaN also gives no lines.
    if (!(portion > 0.0f)) return {};
    const float a = clampPortion(portion), b = clampPortion(1.0f - portion);
    const float W = static_cast<float>(std::max(s.right - s.left, 0)),
                H = static_cast<float>(std::max(s.bottom - s.top, 0));
    QVector<QLine> lines;
    for (float f : {a, b}) {
        const int x = s.left + EditGeometry::RoundHalfAway(f * W);
        lines.append(QLine(x, s.top, x, s.bottom));
    }
    for (float f : {a, b}) {
        const int y = s.top + EditGeometry::RoundHalfAway(f * H);
        lines.append(QLine(s.left, y, s.right, y));
    }
    return lines;
}

// The fraction counts from the left for either part, so the right part holds the remaining 1 - f.
CCropHelpLines::SRect CCropHelpLines::VerticalPortion(const SRect& r, float f, bool leftPart)
{
    SRect out = r;
    (leftPart ? out.right : out.left) = cutAt(r.left, r.right, f);
    return out;
}

CCropHelpLines::SRect CCropHelpLines::HorizontalPortion(const SRect& r, float f, bool upperPart)
{
    SRect out = r;
    (upperPart ? out.bottom : out.top) = cutAt(r.top, r.bottom, f);
    return out;
}

int CCropHelpLines::SpiralOrientation(int previous, float ratio)
{
    // The margin around 1 keeps the spiral from flipping back and forth while a nearly square
    // selection is resized. Any previous value other than 0 or 1 means no orientation yet and
    // decides at exactly 1.
    if (previous == 0) return ratio < 1.0f - fSPIRAL_FLIP_MARGIN ? 1 : 0;
    if (previous == 1) return ratio > 1.0f + fSPIRAL_FLIP_MARGIN ? 0 : 1;
    return ratio < 1.0f ? 1 : 0;
}

CCropHelpLines::SSpiral CCropHelpLines::Spiral(const SRect& s, const SCropData& data, int& orientation)
{
    SSpiral out;
    const int w = s.right - s.left, h = s.bottom - s.top;
    // Returns before the orientation is touched, so an empty selection does not lose the caller's
    // last one.
    if (w < 1 || h < 1) return out;
    orientation = SpiralOrientation(orientation, static_cast<float>(w) / static_cast<float>(h));
    QVector<int> linesX, linesY;
    spiralSegment(orientation, s, data, 0, out, linesX, linesY);
    return out;
}

void CCropHelpLines::spiralSegment(int d, const SRect& r, const SCropData& data, int level, SSpiral& out,
                                   QVector<int>& linesX, QVector<int>& linesY)
{
    // Recursion ends after 32 levels at the latest, so its depth is bounded whatever the input.
    if (inverted(r) || !(data.fHelperPortion > 0.0f) || level >= kSpiralLevels) return;
    if (std::min(r.right - r.left + 1, r.bottom - r.top + 1) < static_cast<int>(fSPIRAL_SEGMENT_MIN)) return;
    // In each case below, a takes the share q and receives the arc, while b takes p and is divided
    // further. With a portion of 0.38, direction 0 splits 0 to 100 at 62 with a on the left;
    // mirrored it splits at 38 with a on the right.
    const float p = clampPortion(data.fHelperPortion), q = clampPortion(1.0f - data.fHelperPortion);
    // Directions 0 and 2 cut along x, the others along y, so only the flip of that axis swaps the
    // sides.
    const bool mirrored = (d == 0 || d == 2) ? data.bHelperFlipX : data.bHelperFlipY;
    SRect a, b;
    switch (d) {
    case 0:
        a = mirrored ? VerticalPortion(r, p, false) : VerticalPortion(r, q, true);
        b = mirrored ? VerticalPortion(r, p, true) : VerticalPortion(r, q, false);
        break;
    case 1:
        a = mirrored ? HorizontalPortion(r, p, false) : HorizontalPortion(r, q, true);
        b = mirrored ? HorizontalPortion(r, p, true) : HorizontalPortion(r, q, false);
        break;
    case 2:
        a = mirrored ? VerticalPortion(r, q, true) : VerticalPortion(r, p, false);
        b = mirrored ? VerticalPortion(r, q, false) : VerticalPortion(r, p, true);
        break;
    default:
        a = mirrored ? HorizontalPortion(r, q, true) : HorizontalPortion(r, p, false);
        b = mirrored ? HorizontalPortion(r, q, false) : HorizontalPortion(r, p, true);
        break;
    }
    if (inverted(a)) return;
    // b goes first because a coordinate is drawn only once: an edge shared by both gets the extent
    // of b.
    if (data.bHelperFrames) {
        segmentFrame(b, out, linesX, linesY);
        segmentFrame(a, out, linesX, linesY);
    }
    const bool fx = data.bHelperFlipX, fy = data.bHelperFlipY;
    // Quarter turns that adapt the arc to the flips: both flips together are a half turn, a single
    // one moves to a neighbouring quarter whose side depends on the direction.
    int e = 0;
    if (fx && fy)
        e = 2;
    else if (d == 1 || d == 3)
        e = fx ? -1 : (fy ? 1 : 0);
    else
        e = fx ? 1 : (fy ? -1 : 0);
    // Adding 4 keeps the index from going negative: d = 0 with e = -1 gives 3.
    const int k = ((d + e) % 4 + 4) % 4;
    const int w = a.right - a.left + 1, h = a.bottom - a.top + 1;
    // The arc is a quarter of an ellipse about twice the segment's size, and k selects the quarter
    // the segment fills. For k = 0 it is the upper left one: a segment from 0 to 61 has w = 62,
    // and its box runs from 0 to 122 with the start angle 90 at the top.
    static constexpr int kDx[4] = {0, -1, -1, 0}, kDy[4] = {0, 0, -1, -1}, kStart[4] = {90, 0, 270, 180};
    const QPoint topLeft(a.left + kDx[k] * w, a.top + kDy[k] * h);
    const QPoint bottomRight(topLeft.x() + 2 * w - 2, topLeft.y() + 2 * h - 2);
    out.arcs.append({QRect(topLeft, bottomRight), kStart[k]});
    // Only the remainder b goes on, with the direction advancing 0, 1, 2, 3 and back to 0, which
    // winds the spiral inwards.
    spiralSegment((d + 1) % 4, b, data, level + 1, out, linesX, linesY);
}

void CCropHelpLines::segmentFrame(const SRect& r, SSpiral& out, QVector<int>& linesX, QVector<int>& linesY)
{
    // The two lists are shared by all levels of one spiral, so a coordinate used by an outer
    // segment is not drawn again further in.
    const auto once = [](QVector<int>& list, int v) {
        if (list.contains(v)) return false;
        list.append(v);
        return true;
    };
    if (once(linesY, r.top)) out.frames.append(QLine(r.left, r.top, r.right, r.top));
    if (once(linesX, r.right)) out.frames.append(QLine(r.right, r.top, r.right, r.bottom));
    if (once(linesY, r.bottom)) out.frames.append(QLine(r.right, r.bottom, r.left, r.bottom));
    if (once(linesX, r.left)) out.frames.append(QLine(r.left, r.bottom, r.left, r.top));
}

CCropHelpLines::SCaption CCropHelpLines::Caption(const QRect& rect, int deviceWidth, int deviceHeight,
                                                 const SCropData& data)
{
    SCaption c;
    const int W = rect.width(), H = rect.height();
    // The size class indexes the divisor table, so it has to be checked before use.
    if (W <= 0 || H <= 0 || data.iTextSize < 0 || data.iTextSize > 2) return c;
    static constexpr float kDivisor[3] = {40.0f, 30.0f, 20.0f};
    c.valid = true;
    // The type follows the shorter side: 800 x 600 with class 1 gives 600 / 30 = 20, a margin of
    // 600 / 20 = 30 and a text height of 540.
    c.pointSize = std::max(static_cast<float>(std::min(W, H)) / kDivisor[data.iTextSize], 0.01f);
    c.margin = std::max(H / 20, 1);
    c.textRect =
        QRect(rect.left(), rect.top() + c.margin, std::min(W, deviceWidth), std::min(H - 2 * c.margin, deviceHeight));
    c.bottom = data.bTextBottom;
    return c;
}

QRect CCropHelpLines::CaptionBox(const QRect& b, float size, const QRect& rect)
{
    // The padding grows with the type size: size 20 adds 7 on the left, 4 above, 5 on the right
    // and 3 below. The cut with rect keeps the box inside the picture.
    QRect box(QPoint(b.left() - EditGeometry::RoundHalfAway(size * 0.35f),
                     b.top() - EditGeometry::RoundHalfAway(size * 0.2f)),
              QPoint(b.right() + EditGeometry::RoundHalfAway(size * 0.25f),
                     b.bottom() + EditGeometry::RoundHalfAway(size * 0.15f)));
    return box.intersected(rect);
}
