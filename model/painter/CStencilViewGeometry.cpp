/*
 * Maps between view pixels and picture fractions for a zoomed, panned picture. CalcParam derives
 * the picture's rectangle in the view from contents, image size, zoom and centre, and the
 * conversions read that rectangle. Zoom and Pan call CalcParam themselves; after SetContents,
 * SetZoomFactor, SetInitialZoom or SetZoomStrengthRel the caller has to.
 */
#include "CStencilViewGeometry.h"

#include <algorithm>
#include <cmath>

#include "HelperMath.h"

namespace {

constexpr double kBorder = 3.0;

// Written as a negation so that a NaN side counts as empty too.
bool empty(const QRectF& r) { return !(r.width() > 0.0 && r.height() > 0.0); }

}  // namespace

void CStencilViewGeometry::Reset()
{
    m_fZoom = 1.0f;
    m_ZoomCenter = QPointF(0.5, 0.5);
    m_Aspect = QPointF(1.0, 1.0);
    m_ImageRect = m_Area = QRectF();
    m_dLimitLeft = m_dLimitWidth = m_dLimitTop = m_dLimitHeight = 0.0;
}

void CStencilViewGeometry::SetContents(const QRectF& contents)
{
    m_Contents = contents;
    m_Safe = contents.adjusted(kBorder, kBorder, -kBorder, -kBorder);
    if (empty(m_Safe)) m_Safe = QRectF();
}

void CStencilViewGeometry::CalcParam()
{
    // Cleared first, so that after an early return the conversions find an empty area and give
    // their fallback values instead of using old geometry.
    m_ImageRect = m_Area = QRectF();
    if (empty(m_Safe) || m_ImageSize.width() <= 0 || m_ImageSize.height() <= 0 || !(m_fZoom > 0.0f)) return;
    m_ImageRect = QRectF(0, 0, m_ImageSize.width(), m_ImageSize.height());
    const double cw = m_Safe.width(), ch = m_Safe.height();
    const QSizeF fitted = Helper::MathAdjustAspect(QSizeF(cw, ch), QSizeF(m_ImageSize));
    m_Aspect = QPointF(cw / fitted.width(), ch / fitted.height());
    const double dw = fitted.width() * m_fZoom, dh = fitted.height() * m_fZoom;
    if (dw > cw) {
        // Limits the centre so that no picture edge comes inside the view: 800 pixels of view on a
        // 1600 pixel wide picture allow 0.25..0.75. An axis that fits is pinned to 0.5, which
        // centres it.
        m_dLimitLeft = 0.5 * cw / dw;
        m_dLimitWidth = 1.0 - cw / dw;
    } else {
        m_dLimitLeft = 0.5;
        m_dLimitWidth = 0.0;
    }
    if (dh > ch) {
        m_dLimitTop = 0.5 * ch / dh;
        m_dLimitHeight = 1.0 - ch / dh;
    } else {
        m_dLimitTop = 0.5;
        m_dLimitHeight = 0.0;
    }
    m_ZoomCenter.setX(std::clamp(m_ZoomCenter.x(), m_dLimitLeft, m_dLimitLeft + m_dLimitWidth));
    m_ZoomCenter.setY(std::clamp(m_ZoomCenter.y(), m_dLimitTop, m_dLimitTop + m_dLimitHeight));
    // Puts the picture point at the zoom centre in the middle of the view; in the example above,
    // centre 0.25 sets the left edge flush with the view.
    m_Area = QRectF(m_Safe.x() + 0.5 * cw - dw * m_ZoomCenter.x(), m_Safe.y() + 0.5 * ch - dh * m_ZoomCenter.y(), dw, dh);
}

QPointF CStencilViewGeometry::GetImagePos(const QPointF& rel) const
{
    if (empty(m_Area)) return QPointF(0, 0);
    return QPointF(static_cast<float>(m_Area.x() + m_Area.width() * rel.x()),
                   static_cast<float>(m_Area.y() + m_Area.height() * rel.y()));
}

QPointF CStencilViewGeometry::GetImagePosRel(const QPointF& viewPos) const
{
    if (empty(m_Safe) || empty(m_Area)) return QPointF(-1, -1);
    // Limited to the full contents, not to the area inside the border, so a result may lie
    // slightly outside 0..1. Without geometry (-1, -1) stands for off the picture.
    const double x = std::clamp(viewPos.x(), m_Contents.left(), m_Contents.right());
    const double y = std::clamp(viewPos.y(), m_Contents.top(), m_Contents.bottom());
    return QPointF((x - m_Area.x()) / m_Area.width(), (y - m_Area.y()) / m_Area.height());
}

double CStencilViewGeometry::RadiusRelToRadius(float radius) const
{
    if (empty(m_Area)) return 0.0;
    return radius * std::min(m_Area.width(), m_Area.height());
}

bool CStencilViewGeometry::IsStencilEditEnabled() const { return RadiusRelToRadius(0.009f) >= fRADIUS_MIN; }

float CStencilViewGeometry::GetZoomFactorMax() const
{
    if (empty(m_Safe) || m_ImageSize.width() <= 0 || m_ImageSize.height() <= 0) return 1.0f;
    // The ratio is picture pixels per view pixel, and the axis with the larger one decides. The 1
    // keeps SetZoomFactor's range valid for pictures smaller than the view.
    return std::max({1.0f, static_cast<float>(m_ImageSize.width() / m_Safe.width()) * fZOOM_MAX,
                     static_cast<float>(m_ImageSize.height() / m_Safe.height()) * fZOOM_MAX});
}

void CStencilViewGeometry::SetZoomFactor(float zoom)
{
    const float z = std::isnan(zoom) ? 1.0f : zoom;
    m_fZoom = std::clamp(z, 1.0f, GetZoomFactorMax());
}

float CStencilViewGeometry::CalcEnableZoomFactor() const
{
    if (empty(m_Safe) || m_ImageSize.width() <= 0 || m_ImageSize.height() <= 0) return 1.0f;
    const QSizeF fitted = Helper::MathAdjustAspect(m_Safe.size(), QSizeF(m_ImageSize));
    const double s = std::min(fitted.width(), fitted.height());
    if (!(s > 0.0)) return 1.0f;
    // The zoom that brings the picture's shorter side to 666.6667 view pixels, where a radius of
    // 0.009 measures 6. A fitted side of 400 gives about 1.67.
    return std::max(1.0f, static_cast<float>(666.6667 / s));
}

void CStencilViewGeometry::SetInitialZoom()
{
    const float enable = CalcEnableZoomFactor();
    SetZoomFactor(enable > 1.0f ? 1.1f * enable : 1.0f);
}

void CStencilViewGeometry::Zoom(float factor)
{
    if (empty(m_Safe) || m_ImageSize.width() <= 0 || m_ImageSize.height() <= 0) return;
    SetZoomFactor(factor * m_fZoom);
    CalcParam();
}

float CStencilViewGeometry::GetZoomStrengthRel() const
{
    const float maxZoom = GetZoomFactorMax();
    if (maxZoom <= 1.0f) return 0.0f;
    // Logarithmic, so equal steps of strength multiply the zoom by equal factors: with a maximum
    // of 16, zoom 4 is strength 0.5. A maximum of 1 is handled before, as its logarithm is a zero
    // divisor.
    return std::clamp(std::log(m_fZoom) / std::log(maxZoom), 0.0f, 1.0f);
}

void CStencilViewGeometry::SetZoomStrengthRel(float strength)
{
    SetZoomFactor(std::pow(GetZoomFactorMax(), strength));
}

QRectF CStencilViewGeometry::GetZoomRect() const
{
    if (empty(m_Safe) || empty(m_Area)) return QRectF();
    const auto axis = [](double areaOrigin, double safeOrigin, double safeSize, double areaSize, double& start,
                         double& extent) {
        // A positive d is the margin of a centred picture, the same on both sides, so the whole
        // axis is visible. With d = -400, a view of 800 and a picture of 1600, the visible part
        // starts at 0.25 and extends 0.5.
        const double d = areaOrigin - safeOrigin;
        if (d >= 0.0) {
            start = 0.0;
            extent = (safeSize - 2.0 * d) / areaSize;
        } else {
            start = -d / areaSize;
            extent = safeSize / areaSize;
        }
    };
    double x, w, y, h;
    axis(m_Area.x(), m_Safe.x(), m_Safe.width(), m_Area.width(), x, w);
    axis(m_Area.y(), m_Safe.y(), m_Safe.height(), m_Area.height(), y, h);
    return QRectF(x, y, w, h);
}

void CStencilViewGeometry::Pan(const QPointF& deltaRel)
{
    if (!(m_fZoom > 0.0f)) return;
    // The delta is a fraction of the view, and aspect / zoom turns it into a fraction of the
    // picture: 0.1 of an 800 pixel view is 0.05 of a 1600 pixel picture. Subtracting makes the
    // picture follow the movement.
    m_ZoomCenter -= QPointF(deltaRel.x() * m_Aspect.x() / m_fZoom, deltaRel.y() * m_Aspect.y() / m_fZoom);
    CalcParam();
}
