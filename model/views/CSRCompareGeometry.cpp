/*
 * Computes how two compared pictures are placed and clipped in a view and how the visible part
 * maps onto an overview picture. Place turns a relative centre into a translation within
 * TranslationLimit; ViewRange expresses what is then visible as fractions, which RadarNeeded tests
 * and RadarViewBox turns into a box. No state is kept, and invalid rectangles yield null or zero
 * results before any division.
 */
#include "CSRCompareGeometry.h"

#include <algorithm>
#include <cmath>

#include <QSize>


namespace SRCompareGeometry {

namespace {

constexpr int kBorder = 6;
constexpr int kRadarMargin = 42;
// Relative positions are formed in single precision as the view has always done; the fit test
// compares in the same precision so that 19 of 20 pixels (0.95f) counts as fitting.
constexpr float kFitting = 0.95f;

QRect nullRect() { return QRect(); }

// Half away from zero, in single precision (the rounding of the Helper types, which lie above this layer).
int roundHalfAway(float x) { return static_cast<int>(std::trunc(x >= 0.0f ? x + 0.5f : x - 0.5f)); }

int roundProduct(double a, double b) { return roundHalfAway(static_cast<float>(a * b)); }

}  // namespace

bool IsComparable(bool original, int widthA, int heightA, bool zoomed, int widthB, int heightB)
{
    return original && zoomed && widthA >= 2 && heightA >= 2 && widthB >= widthA && heightB >= heightA;
}

QRect MainFrame(int widgetWidth, int widgetHeight)
{
    // A widget under 13 pixels in either direction gives an invalid rectangle, which the functions
    // taking a main frame answer with null or zero.
    return QRect(QPoint(kBorder, kBorder), QPoint(widgetWidth - 1 - kBorder, widgetHeight - 1 - kBorder));
}

QRect PicRect(int W, int H, ELayout layout)
{
    if (W < 1 || H < 1) return nullRect();
    return QRect(QPoint(0, 0), QPoint((layout == eSIDE_BY_SIDE ? 2 * W : W) - 1, H - 1));
}

QRect ViewRect(int W, int H, const QRect& mainFrame)
{
    if (!mainFrame.isValid() || W < 1 || H < 1) return nullRect();
    return QRect(QPoint(0, 0), QPoint(std::min(2 * W, mainFrame.width()) - 1, std::min(H, mainFrame.height()) - 1));
}

int PictureWidth(const QRect& pic, ELayout layout)
{
    if (!pic.isValid()) return 0;
    return layout == eSIDE_BY_SIDE ? pic.width() / 2 : pic.width();
}

QPoint Anchor(const QRect& view, ELayout layout)
{
    if (!view.isValid()) return QPoint();
    return QPoint(layout == eSIDE_BY_SIDE ? view.width() / 4 : view.width() / 2, view.height() / 2);
}

std::pair<QPoint, QPoint> TranslationLimit(const QRect& pic, const QRect& view, ELayout layout)
{
    if (!pic.isValid() || !view.isValid()) return {QPoint(), QPoint()};
    const int P = PictureWidth(pic, layout);
    const int vw = view.width(), vh = view.height();
    const int maxX = layout == eSIDE_BY_SIDE ? 0 : vw / 2;
    // P is one picture's width even side by side, because each copy gets only half of the view.
    // For a 1000 x 900 picture in an 800 x 600 view x runs from -600 to 400 split and from -600 to
    // 0 side by side, y from -300 to 0.
    const QPoint low(vw / 2 - P, vh - pic.height());
    // A view larger than the picture (not built by ViewRect) would give a minimum above the maximum.
    return {QPoint(std::min(low.x(), maxX), std::min(low.y(), 0)), QPoint(maxX, 0)};
}

QPoint ClampTranslation(const QPoint& t, const QRect& pic, const QRect& view, ELayout layout)
{
    const auto [low, high] = TranslationLimit(pic, view, layout);
    return QPoint(std::clamp(t.x(), low.x(), high.x()), std::clamp(t.y(), low.y(), high.y()));
}

SPlacement Place(const QPointF& c, const QRect& pic, const QRect& view, ELayout layout)
{
    SPlacement out;
    if (!pic.isValid() || !view.isValid()) return out;
    const int P = PictureWidth(pic, layout), H = pic.height();
    const QPoint anchor = Anchor(view, layout);
    if (P < 1 || H < 1 || anchor.isNull()) return out;
    // A centre of 1.0 would round to P, one past the last column, hence the limit P - 1.
    const QPoint p(std::clamp(roundProduct(P, c.x()), 0, P - 1), std::clamp(roundProduct(H, c.y()), 0, H - 1));
    out.translation = ClampTranslation(anchor - p, pic, view, layout);
    // The centre is worked back from the clamped translation. With a 1000 x 900 picture split in
    // an 800 x 600 view, (0.1, 0.1) is point (100, 90) and asks for (300, 210); y is cut to 0, so
    // row 300 lies at the anchor and the centre becomes (0.1, 0.333).
    const QPoint q = anchor - out.translation;
    const QPoint shown(std::clamp(q.x(), 0, P - 1), std::clamp(q.y(), 0, H - 1));
    out.centre = QPointF(float(shown.x()) / float(P), float(shown.y()) / float(H));
    out.bValid = true;
    return out;
}

QRectF ViewRange(const QRect& r, const QRect& pic, const QRect& visible, bool exclusiveEnd)
{
    if (!r.isValid() || !pic.isValid() || !visible.isValid()) return QRectF();
    const int pw = pic.width(), ph = pic.height();
    // Both ends shift by e: a fully visible picture 20 pixels wide ends at 19 and gives 0.95, or
    // at 20 and gives 1.0 with exclusiveEnd.
    const int e = exclusiveEnd ? 0 : -1;
    const int x0 = std::clamp(-std::min(r.left(), 0), 0, pw + e);
    const int y0 = std::clamp(-std::min(r.top(), 0), 0, ph + e);
    const int x1 = std::clamp(x0 + visible.width() + e, 0, pw + e);
    const int y1 = std::clamp(y0 + visible.height() + e, 0, ph + e);
    const float x = std::clamp(float(x0) / float(pw), 0.0f, 1.0f);
    const float y = std::clamp(float(y0) / float(ph), 0.0f, 1.0f);
    const float w = std::clamp(float(x1) / float(pw), 0.0f, 1.0f) - x;
    const float h = std::clamp(float(y1) / float(ph), 0.0f, 1.0f) - y;
    return QRectF(x, y, w, h);
}

bool RadarNeeded(const QRect& pic, const QRect& view, ELayout layout)
{
    if (!pic.isValid() || !view.isValid()) return false;
    const auto [low, high] = TranslationLimit(pic, view, layout);
    float smallest = 1.0f;
    // Both ends are tested because an odd view width favours one of them. Split, a picture 20 wide
    // in a view 39 wide runs from -1 to 19: at 19 all of it shows (0.95), at -1 one column is lost
    // (0.9), so the radar is needed.
    for (const QPoint& t : {low, high}) {
        const QRect drawn = pic.translated(t);
        const QRectF range = ViewRange(drawn, pic, drawn & view, false);
        smallest = std::min({smallest, float(range.width()), float(range.height())});
    }
    return smallest < kFitting;
}

QPoint DrawTranslation(const QRect& mainFrame, const QRect& view)
{
    if (!mainFrame.isValid() || !view.isValid()) return QPoint();
    // The main frame starts at the border, so the border is added back to get widget coordinates.
    return QPoint(std::max(0, (mainFrame.width() - view.width()) / 2 + kBorder),
                  std::max(0, (mainFrame.height() - view.height()) / 2 + kBorder));
}

int SplitColumn(const QRect& view, const QRect& visible, const QRect& pic)
{
    if (!view.isValid() || !visible.isValid() || !pic.isValid()) return 0;
    // Subtracting visible.left() turns view coordinates into bitmap columns: in a view 0..799 the
    // middle is 399, and with the visible part starting at 300 the split is column 99.
    return std::clamp((view.left() + view.right()) / 2 - visible.left(), 0, pic.right() - pic.left());
}

QSize RadarWantedSize(const QRect& mainFrame)
{
    if (!mainFrame.isValid()) return QSize(0, 0);
    return QSize(roundHalfAway(mainFrame.width() / 4.0f), roundHalfAway(mainFrame.height() / 4.0f));
}

QRect RadarImageRect(const QSize& size, int widgetWidth, int displayMode)
{
    if (size.width() < 1 || size.height() < 1) return nullRect();
    QPoint corner(0, 0);
    if (displayMode == 1 || displayMode == 3)
        corner = QPoint(kRadarMargin, kRadarMargin);
    else if (displayMode == 0 || displayMode == 2)
        corner = QPoint(widgetWidth - kRadarMargin - size.width(), kRadarMargin);
    return QRect(corner, size);
}

QRect RadarViewBox(const QRect& radar, const QRectF& r, ELayout layout)
{
    if (!radar.isValid() || r.isNull()) return nullRect();
    // Side by side r is a fraction of both copies, while the radar shows one, so the offset
    // doubles. The width does not, as each copy has half of the view. For W 1000, a view 800 wide
    // and translation -300, r has x 0.15 and width 0.4; a radar 200 wide gets a box 80 wide at 60.
    const double f = layout == eSIDE_BY_SIDE ? 2.0 : 1.0;
    const QSize box(roundProduct(radar.width(), r.width()), roundProduct(radar.height(), r.height()));
    const int dx = std::clamp(roundProduct(radar.width(), r.x() * f), 0, std::max(0, radar.width() - box.width()));
    const int dy = std::clamp(roundProduct(radar.height(), r.y()), 0, std::max(0, radar.height() - box.height()));
    return QRect(radar.topLeft() + QPoint(dx, dy), box);
}

}  // namespace SRCompareGeometry
