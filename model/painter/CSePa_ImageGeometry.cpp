/*
 * Computes where a zoomed picture lies in the view and converts positions between the two. The
 * view, picture size, zoom and centre are the inputs; CalcParam() derives the image rectangle, fit
 * ratios, visible area and display scale from them, and the mapping methods read those stored
 * results. SetView() and SetImageSize() do not recalculate, so CalcParam() or SetZoomParam() has
 * to follow them. Panning works in a loop: PanCentre() proposes a centre, SetZoomParam() stores it
 * and CalcParam() pulls it back within its limits.
 */
#include "CSePa_ImageGeometry.h"

#include <cmath>

#include "HelperMath.h"

namespace {

// The limits of the zoom centre along one axis: a zoomed picture wider than the view (slack < 0)
// keeps its edges at or beyond the view's; one that fits stays centred.
void centreLimits(int slack, int half, double& lo, double& hi)
{
    // Slack is the view length minus the zoomed length. With a view of 100 and a zoomed size of
    // 200, slack is -100, half is 50 and span is 200, so the centre may run from 0.25 to 0.75.
    lo = hi = 0.5;
    if (slack >= 0) return;
    const double span = 2.0 * half - slack;
    lo = Helper::MathClamp(half / span, 0.0, 1.0);
    hi = Helper::MathClamp((half - slack) / span, 0.0, 1.0);
}

// The visible part along one axis: start and length relative to the zoomed size.
void visibleSpan(int imageStart, int viewStart, int viewEnd, int zoomed, double& start, double& length)
{
    // The view end is an inclusive pixel, hence the + 1 below. A view of 0..99 with a 200 wide
    // picture starting at -50 gives start 0.25 and length 0.5. A centred 60 wide picture starts at
    // 20; taking the margin off twice leaves end 59 and length 1.
    const int d = imageStart - viewStart;
    int end = viewEnd;
    start = 0.0;
    if (d < 0)
        start = -static_cast<double>(d) / zoomed;
    else
        end = viewEnd - 2 * d;
    length = static_cast<double>(end - viewStart + 1) / zoomed;
}

}  // namespace

void CSePa_ImageGeometry::Reset()
{
    // The view and the picture size are kept, so a later CalcParam() can rebuild the layout from
    // them.
    m_fZoom = fZOOM_FACTOR_MIN;
    m_fScale = 1.0f;
    m_ZoomCenter = QPointF(0.5, 0.5);
    m_FitRatio = QPointF(1.0, 1.0);
    m_ImageRect = QRect();
    m_VisibleArea = QRectF(0, 0, 0, 0);
}

float CSePa_ImageGeometry::GetZoomFactorMax() const
{
    if (empty()) return 0.0f;
    // The axis with the larger ratio is the one that limits the fit, so it sets the result. A 4000
    // x 3000 picture in a 1000 x 1000 view gives 40 and 30, and thus 40: fitted it is shown at
    // 0.25, and 40 times that is 10.
    const float w = fZOOM_SIZE_MAX * static_cast<float>(m_ImageSize.width()) / static_cast<float>(m_View.width());
    const float h = fZOOM_SIZE_MAX * static_cast<float>(m_ImageSize.height()) / static_cast<float>(m_View.height());
    return Helper::MathMax(Helper::MathMax(w, h), fZOOM_FACTOR_MIN);
}

float CSePa_ImageGeometry::SizeToZoomFactor(float size) const
{
    if (empty()) return fZOOM_FACTOR_MIN;
    const float w = size * static_cast<float>(m_ImageSize.width()) / static_cast<float>(m_View.width());
    const float h = size * static_cast<float>(m_ImageSize.height()) / static_cast<float>(m_View.height());
    return Helper::MathMax(Helper::MathMax(w, h), fZOOM_FACTOR_MIN);
}

float CSePa_ImageGeometry::GetZoomStrengthRel() const
{
    const float l = Helper::MathLogB(fZOOM_DELTA, GetZoomFactorMax());
    // Written as a negated test so that a NaN is caught along with zero and negative values; it
    // also guards the division below.
    if (!(l > 0.0f)) return 0.0f;
    return Helper::MathClamp(Helper::MathLogB(fZOOM_DELTA, m_fZoom) / l, 0.0f, 1.0f);
}

float CSePa_ImageGeometry::StrengthToZoomFactor(float strength) const
{
    const float l = Helper::MathLogB(fZOOM_DELTA, GetZoomFactorMax());
    // Equal slider steps multiply the zoom by equal factors: with a largest zoom of 40, strength
    // 0.5 gives about 6.32, the square root of 40.
    return std::pow(fZOOM_DELTA, Helper::MathClamp(strength * l, 0.0f, l));
}

float CSePa_ImageGeometry::WheelZoomFactor(int delta) const
{
    // The result is not limited here; SetZoomParam() does that when the factor is handed to it.
    return m_fZoom * (delta < 0 ? fZOOM_DELTA_OUT : fZOOM_DELTA);
}

bool CSePa_ImageGeometry::Is1To1Zoom() const
{
    return Helper::MathIsEqualFlt(m_fZoom, SizeToZoomFactor(fZOOM_SIZE_1TO1));
}

void CSePa_ImageGeometry::SetZoomParam(const QPointF& centre, float zoom)
{
    m_ZoomCenter = centre;
    m_fZoom = Helper::MathClamp(zoom, fZOOM_FACTOR_MIN, GetZoomFactorMax());
    CalcParam();
}

void CSePa_ImageGeometry::CalcParam()
{
    // The results are set to "nothing shown" first, so each early return below leaves a consistent
    // empty layout instead of the previous one.
    m_ImageRect = QRect();
    m_FitRatio = QPointF(1.0, 1.0);
    m_fScale = 1.0f;
    m_VisibleArea = QRectF(0, 0, 0, 0);
    if (empty() || !(m_fZoom > 0.0f)) return;
    const int vw = m_View.width(), vh = m_View.height();
    const QSize fitted = Helper::MathAdjustAspect(m_View.size(), m_ImageSize);
    if (fitted.isEmpty()) return;
    // How much longer the view is than the fitted picture on each axis. A 4000 x 3000 picture
    // fitted into 1000 x 1000 takes 1000 x 750, which gives ratios of 1 and 1.333.
    m_FitRatio = QPointF(static_cast<double>(vw) / fitted.width(), static_cast<double>(vh) / fitted.height());
    const int zw = Helper::MathRound(m_fZoom * static_cast<float>(fitted.width()));
    const int zh = Helper::MathRound(m_fZoom * static_cast<float>(fitted.height()));
    QRect rect(m_View.topLeft(), QSize(zw, zh));
    const int dw = vw - zw, dh = vh - zh;
    const int hw = Helper::MathRound(static_cast<float>(vw) / 2.0f);
    const int hh = Helper::MathRound(static_cast<float>(vh) / 2.0f);
    double loX, hiX, loY, hiY;
    centreLimits(dw, hw, loX, hiX);
    centreLimits(dh, hh, loY, hiY);
    // The limited centre is stored back, so the next pan starts from what is really shown and not
    // from a point beyond the edge.
    m_ZoomCenter =
        QPointF(Helper::MathClamp(m_ZoomCenter.x(), loX, hiX), Helper::MathClamp(m_ZoomCenter.y(), loY, hiY));
    // For a view of 100 and a zoomed width of 200 this runs between -150 and 50. Centre 0.25 gives
    // offset 0, the left edges meeting; centre 0.75 gives -100, the right edges meeting; 0.5 gives
    // half the slack.
    const int ox = Helper::MathLerp(dw - hw, hw, static_cast<float>(1.0 - m_ZoomCenter.x()));
    const int oy = Helper::MathLerp(dh - hh, hh, static_cast<float>(1.0 - m_ZoomCenter.y()));
    rect.translate(ox, oy);
    if (rect.isEmpty()) return;
    double x, w, y, h;
    visibleSpan(rect.left(), m_View.left(), m_View.right(), zw, x, w);
    visibleSpan(rect.top(), m_View.top(), m_View.bottom(), zh, y, h);
    m_VisibleArea = QRectF(x, y, w, h);
    m_ImageRect = rect;
    // The mean of both axes, because rounding zw and zh to whole pixels can make the two scales
    // differ slightly.
    m_fScale = (static_cast<float>(zw) / static_cast<float>(m_ImageSize.width()) +
                static_cast<float>(zh) / static_cast<float>(m_ImageSize.height())) /
               2.0f;
}

QPointF CSePa_ImageGeometry::sPosRelTo(const QRect& target, const QRect& contents, const QPoint& p)
{
    if (target.isEmpty() || contents.isEmpty()) return QPointF(-1, -1);
    const int cw = contents.width(), ch = contents.height();
    const float rx = Helper::MathClamp(static_cast<float>(p.x()) / static_cast<float>(cw), 0.0f, 1.0f);
    const float ry = Helper::MathClamp(static_cast<float>(p.y()) / static_cast<float>(ch), 0.0f, 1.0f);
    // With target left -50 and width 200, contents 100 wide and p.x 50, this is 50 + 49.5, rounded
    // to 100, so the result is 0.5. A target that starts at 20 gives -20 for p.x 0, and so a
    // negative position beside the picture.
    const int x =
        Helper::MathClamp(Helper::MathRound(static_cast<float>(-target.left()) + static_cast<float>(cw - 1) * rx),
                          -target.left(), -target.left() + cw - 1);
    const int y =
        Helper::MathClamp(Helper::MathRound(static_cast<float>(-target.top()) + static_cast<float>(ch - 1) * ry),
                          -target.top(), -target.top() + ch - 1);
    return QPointF(static_cast<double>(x) / target.width(), static_cast<double>(y) / target.height());
}

QPointF CSePa_ImageGeometry::GetImagePosRel(const QPoint& p) const
{
    // Has to be tested here, since sPosRelTo() would clamp a negative point to the edge and return
    // a normal position.
    if (p.x() < 0 || p.y() < 0) return QPointF(-1, -1);
    return sPosRelTo(m_ImageRect, m_View, p);
}

QPoint CSePa_ImageGeometry::GetImagePos(const QPoint& p) const
{
    if (p.x() < 0 || p.y() < 0 || m_ImageSize.isEmpty()) return QPoint(-1, -1);
    const QPointF rel = GetImagePosRel(p);
    const int w = m_ImageSize.width(), h = m_ImageSize.height();
    // Rounding can reach the size itself: 0.999 of 200 pixels rounds to 200, which the clamp
    // brings back to 199, the last pixel.
    return QPoint(Helper::MathClamp(Helper::MathRound(static_cast<float>(w * rel.x())), 0, w - 1),
                  Helper::MathClamp(Helper::MathRound(static_cast<float>(h * rel.y())), 0, h - 1));
}

QRect CSePa_ImageGeometry::PaintingRect() const
{
    if (m_View.isEmpty() || m_ImageRect.isEmpty()) return QRect();
    return m_View.intersected(m_ImageRect);
}

QPoint CSePa_ImageGeometry::BrushPosition(const QPoint& pointer, bool stroke) const
{
    const QRect paint = PaintingRect();
    // An empty painting rectangle has no pixel to clamp into: no brush then, stroke or not.
    if (paint.isEmpty() || !(stroke || paint.contains(pointer))) return QPoint(-1, -1);
    return Helper::MathClamp(pointer, paint.topLeft(), paint.bottomRight());
}

QPointF CSePa_ImageGeometry::PanCentre(const QPointF& rel, const QPointF& lastRel) const
{
    // Pointer movement is a fraction of the view; ratio over zoom turns it into a fraction of the
    // zoomed picture. At ratio 1 and zoom 4, a move of 0.2 to the right lowers the centre by 0.05.
    // The result may lie outside the limits until CalcParam() has run.
    return QPointF(m_ZoomCenter.x() - (rel.x() - lastRel.x()) * m_FitRatio.x() / m_fZoom,
                   m_ZoomCenter.y() - (rel.y() - lastRel.y()) * m_FitRatio.y() / m_fZoom);
}

QRect CSePa_ImageGeometry::BrushArea(const QPoint& viewPos, int diameter) const
{
    const float side = static_cast<float>(diameter + 40) * m_fScale;
    const int s = Helper::MathRound(side);
    // Half is taken from the unrounded side. Diameter 60 at scale 0.5 gives side 50 and half 25.
    const int half = Helper::MathRound(side * 0.5f);
    return QRect(viewPos - QPoint(half, half), QSize(s, s));
}
