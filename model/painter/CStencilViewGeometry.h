#pragma once
// The geometry of the stencil retouch edit view: where the picture is drawn at a zoom (1 = the
// picture fits the view) around a zoom centre that never lets the view scroll past the picture's
// edges, the mappings between view pixels and relative picture positions, the zoom limits and the
// zoom at which stencils can be edited (the smallest stencil at least 6 view pixels in radius).
// The view widget holds one and hands it its safe contents and the picture's size.
#include <QPointF>
#include <QRectF>
#include <QSize>

class CStencilViewGeometry {
public:
    static constexpr float fZOOM_DELTA = 1.1f;
    static constexpr float fZOOM_MAX = 10.0f;
    static constexpr float fRADIUS_MIN = 6.0f;

    CStencilViewGeometry() { Reset(); }
    // Zoom 1, centre (0.5, 0.5), aspect transform (1, 1), no picture rectangle or area, no limits.
    void Reset();
    // The view's contents rectangle; the safe contents is it inset by the border of 3 pixels.
    void SetContents(const QRectF& contents);
    void SetImageSize(const QSize& size) { m_ImageSize = size; }

    // Picture rectangle, area, aspect transform and limits, and the zoom centre clamped.
    void CalcParam();
    QPointF GetImagePos(const QPointF& rel) const;
    // The relative picture position of a view position (clamped to the contents); (-1, -1) without
    // a safe contents or an area.
    QPointF GetImagePosRel(const QPointF& viewPos) const;
    double RadiusRelToRadius(float radius) const;
    bool IsStencilEditEnabled() const;
    float GetZoomFactorMax() const;
    void SetZoomFactor(float zoom);
    float GetZoomFactor() const { return m_fZoom; }
    float CalcEnableZoomFactor() const;
    void SetInitialZoom();
    void Zoom(float factor);
    float GetZoomStrengthRel() const;
    void SetZoomStrengthRel(float strength);
    // The visible part of the picture in relative coordinates.
    QRectF GetZoomRect() const;
    void SetZoomCenter(const QPointF& centre) { m_ZoomCenter = centre; }
    QPointF ZoomCenter() const { return m_ZoomCenter; }
    // Panning: the picture follows the pointer by the change of its position relative to the contents.
    void Pan(const QPointF& deltaRel);
    QRectF SafeContents() const { return m_Safe; }
    QRectF ImageArea() const { return m_Area; }
    QPointF AspectTransform() const { return m_Aspect; }

private:
    QRectF m_Contents, m_Safe;
    QSize m_ImageSize;
    float m_fZoom = 1.0f;
    QPointF m_ZoomCenter{0.5, 0.5};
    QPointF m_Aspect{1.0, 1.0};
    QRectF m_ImageRect, m_Area;
    double m_dLimitLeft = 0, m_dLimitWidth = 0, m_dLimitTop = 0, m_dLimitHeight = 0;
};
