/*
 * Keeps the zoom factor and centre of a picture within a safe area and turns them into the
 * rectangle where the zoomed picture lies. The zoom setters, panning and double-clicks change only
 * the factor and centre; CalcParam then derives the fit scale and picture rectangle and pulls the
 * centre into range. Pan reads the fit scale and ImagePosRel the rectangle of the last CalcParam,
 * so it must run after a change before either gives matching results.
 */
#include "CRawModuleZoom.h"

#include <algorithm>
#include <cmath>

namespace {

// ln x / ln base for base > 1 and x >= 1, else 0.
float logB(float base, float x) { return base > 1.0f && x >= 1.0f ? std::log(x) / std::log(base) : 0.0f; }

// Orders the bounds first, as std::clamp is undefined when the lower one exceeds the upper.
float clampBetween(float v, float a, float b) { return std::clamp(v, std::min(a, b), std::max(a, b)); }

}  // namespace

void CRawModuleZoom::SetGeometry(const QRectF& safeArea, const QSizeF& picture)
{
    m_Safe = safeArea;
    m_Picture = picture;
}

void CRawModuleZoom::Reset()
{
    m_fZoomFactor = fZOOM_FACTOR_MIN;
    m_Center = QPointF(0.5, 0.5);
    m_FitScale = QSizeF(1.0, 1.0);
    m_ImageRect = QRectF();
}

bool CRawModuleZoom::HasGeometry() const
{
    return m_Safe.width() > 0 && m_Safe.height() > 0 && m_Picture.width() > 0 && m_Picture.height() > 0;
}

float CRawModuleZoom::ZoomFactorMax() const
{
    if (!HasGeometry()) return 0.0f;
    const float w = fZOOM_SIZE_MAX * static_cast<float>(m_Picture.width() / m_Safe.width());
    const float h = fZOOM_SIZE_MAX * static_cast<float>(m_Picture.height() / m_Safe.height());
    // The larger ratio belongs to the axis that limits the fit: S 1000 x 500 and P 4000 x 3000
    // give 40 and 60, and at 60 the fitted height 500 grows to 30000, ten times 3000.
    return std::max({w, h, fZOOM_FACTOR_MIN});
}

bool CRawModuleZoom::IsZoomEnabled() const
{
    if (!HasGeometry()) return false;
    const double fit = std::min(m_Safe.width() / m_Picture.width(), m_Safe.height() / m_Picture.height());
    return fit < fZOOM_ENABLE_MAGNIFICATION;
}

void CRawModuleZoom::SetZoomFactor(float f)
{
    if (!HasGeometry()) return;
    m_fZoomFactor = clampBetween(f, fZOOM_FACTOR_MIN, ZoomFactorMax());
}

void CRawModuleZoom::SetZoom(const QPointF& center, float size)
{
    if (!HasGeometry()) return;
    const float w = static_cast<float>(m_Picture.width() / m_Safe.width()) * size;
    const float h = static_cast<float>(m_Picture.height() / m_Safe.height()) * size;
    SetZoomFactor(std::max(w, h));
    m_Center = center;  // CalcParam clamps it
}

float CRawModuleZoom::ZoomStrengthRel() const
{
    const float top = logB(fZOOM_DELTA, ZoomFactorMax());
    if (top <= 0.0f) return 0.0f;
    return std::clamp(logB(fZOOM_DELTA, m_fZoomFactor) / top, 0.0f, 1.0f);
}

void CRawModuleZoom::SetZoomStrengthRel(float s)
{
    const float top = logB(fZOOM_DELTA, ZoomFactorMax());
    // Equal slider steps multiply the zoom by equal ratios: with a maximum of 60, s = 0.5 gives
    // about 7.75, the square root.
    SetZoomFactor(std::pow(fZOOM_DELTA, top * std::clamp(s, 0.0f, 1.0f)));
}

void CRawModuleZoom::DoubleClick(const QPointF& picturePos)
{
    if (std::fabs(m_fZoomFactor - 1.0f) < 1.1920929e-6f) {
        if (IsOnImage(picturePos)) SetZoom(picturePos, fDOUBLE_CLICK_ZOOM_SIZE);
    } else {
        SetZoomFactor(1.0f);
    }
}

void CRawModuleZoom::Pan(const QPointF& last, const QPointF& now)
{
    if (m_fZoomFactor <= 0.0f) return;
    // Dragging right shows what lies further left, hence the minus. A move of 0.1 at fit scale 1.5
    // and zoom 6 shifts the centre by 0.025. The centre may leave its range here until CalcParam
    // clamps it.
    m_Center.rx() -= (now.x() - last.x()) * m_FitScale.width() / m_fZoomFactor;
    m_Center.ry() -= (now.y() - last.y()) * m_FitScale.height() / m_fZoomFactor;
}

QSizeF CRawModuleZoom::AdjustAspect(const QSizeF& box, const QSizeF& shape)
{
    if (box.width() <= 0 || box.height() <= 0 || shape.width() <= 0 || shape.height() <= 0) return box;
    const float r = static_cast<float>(shape.width()) / static_cast<float>(shape.height());
    // A box wider than the shape is limited by its height: 1000 x 500 with aspect 4:3 gives about
    // 667 x 500.
    if (box.width() / box.height() > r) return QSizeF(r * box.height(), box.height());
    return QSizeF(box.width(), box.width() / r);
}

QRectF CRawModuleZoom::CalcParam()
{
    m_ImageRect = QRectF();
    if (!HasGeometry() || m_fZoomFactor <= 0.0f) return m_ImageRect;
    const QSizeF fit = AdjustAspect(m_Safe.size(), m_Picture);
    m_FitScale = QSizeF(m_Safe.width() / fit.width(), m_Safe.height() / fit.height());
    const double tw = m_fZoomFactor * fit.width(), th = m_fZoomFactor * fit.height();
    // A picture larger than S keeps covering S: its centre may not come nearer than half of S to an edge.
    const auto clampCentre = [](double c, double view, double size) {
        if (size <= view) return 0.5;
        // With S 1000 wide and the picture 4000, lo is 0.125 and the centre stays within
        // 0.125..0.875.
        const double lo = std::clamp(0.5 * view / size, 0.0, 1.0);
        return std::clamp(c, lo, std::max(lo, 1.0 - lo));
    };
    m_Center = QPointF(clampCentre(m_Center.x(), m_Safe.width(), tw), clampCentre(m_Center.y(), m_Safe.height(), th));
    m_ImageRect = QRectF(m_Safe.x() + 0.5 * m_Safe.width() - m_Center.x() * tw,
                         m_Safe.y() + 0.5 * m_Safe.height() - m_Center.y() * th, tw, th);
    return m_ImageRect;
}

QPointF CRawModuleZoom::ImagePosRel(const QPointF& mouseRel, float border) const
{
    if (m_Safe.width() <= 0 || m_Safe.height() <= 0 || m_ImageRect.width() <= 0 || m_ImageRect.height() <= 0)
        return QPointF(-1, -1);
    const auto axis = [border](double r, double start, double view, double size) {
        // a and b are the contents' two edges measured from the picture's start, so a mouse
        // outside 0..1 counts as on the edge. The quotient can still leave 0..1 beside the
        // picture, which IsOnImage detects.
        const double a = -start, b = -start + view + 2.0 * border;
        return clampBetween(static_cast<float>(a + (b - a) * r), static_cast<float>(a), static_cast<float>(b)) /
               size;
    };
    return QPointF(axis(mouseRel.x(), m_ImageRect.x(), m_Safe.width(), m_ImageRect.width()),
                   axis(mouseRel.y(), m_ImageRect.y(), m_Safe.height(), m_ImageRect.height()));
}
