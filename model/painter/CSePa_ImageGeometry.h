#pragma once
// The layout of the selective painter's painting view: where the picture is drawn in the view at a
// zoom factor (1 = the whole picture fitted into the view) around a zoom centre that never lets the
// view show background beside a picture larger than it, the zoom limits (10 view pixels per picture
// pixel at most) and the slider's logarithmic zoom strength, the visible part of the picture, and
// the mappings between view pixels, relative picture positions and picture pixels. The view widget
// holds one and hands it its contents rectangle and the picture's size. All zoom values in single
// precision; rounding is half away from zero.
#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QSize>

class CSePa_ImageGeometry {
public:
    static constexpr float fZOOM_DELTA = 1.1f;             // one zoom step in, and the strength's base
    static constexpr float fZOOM_DELTA_OUT = 1.0f / 1.1f;  // one step out: 0.9090909
    static constexpr float fZOOM_FACTOR_MIN = 1.0f;        // the whole picture fitted
    static constexpr float fZOOM_SIZE_MAX = 10.0f;         // view pixels per picture pixel at the largest zoom
    static constexpr float fZOOM_SIZE_1TO1 = 1.0f;

    CSePa_ImageGeometry() { Reset(); }
    // Zoom 1, centre (0.5, 0.5), fit ratios 1, display scale 1, no image rectangle or visible area.
    void Reset();
    void SetView(const QRect& view) { m_View = view; }
    void SetImageSize(const QSize& size) { m_ImageSize = size; }

    // max(10 Iw / Vw, 10 Ih / Vh, 1); 0 for an empty view or picture.
    float GetZoomFactorMax() const;
    // The zoom at which one picture pixel covers size view pixels: max(size Iw / Vw, size Ih / Vh, 1);
    // 1 for an empty view or picture (a picture smaller than the view is 1:1 when fitted).
    float SizeToZoomFactor(float size) const;
    // log1.1(zoom) / log1.1(max zoom) clamped to 0..1; 0 when the largest zoom is not above 1.
    float GetZoomStrengthRel() const;
    // The zoom factor of a strength: 1.1 ^ (strength x log1.1(max zoom)), the exponent clamped.
    float StrengthToZoomFactor(float strength) const;
    // The zoom factor one wheel step away: x 0.9090909 for a negative delta, else (0 too) x 1.1.
    float WheelZoomFactor(int delta) const;
    bool Is1To1Zoom() const;

    // The centre as given, the factor clamped to 1..max zoom (either order: with max 0 it ends in
    // 0..1 and nothing is shown), then CalcParam.
    void SetZoomParam(const QPointF& centre, float zoom);
    // Image rectangle, fit ratios, centre clamp, visible area and display scale from the view, the
    // picture's size, the zoom factor and the centre.
    void CalcParam();

    // The relative picture position under a view point; outside 0..1 beside the picture; (-1, -1) for
    // a negative point, an empty image rectangle or an empty view.
    QPointF GetImagePosRel(const QPoint& p) const;
    // The picture pixel under a view point, clamped into the picture; (-1, -1) for a negative point or
    // an empty picture.
    QPoint GetImagePos(const QPoint& p) const;
    static bool IsOnImage(const QPointF& rel) { return rel.x() >= 0 && rel.x() < 1 && rel.y() >= 0 && rel.y() < 1; }
    // The view rectangle cut to the image rectangle; empty when either is.
    QRect PaintingRect() const;
    // The brush cursor for a pointer: the pointer clamped into the painting rectangle while a stroke
    // runs or while it lies inside it; else (-1, -1) (also whenever the painting rectangle is empty).
    QPoint BrushPosition(const QPoint& pointer, bool stroke) const;
    // The zoom centre after the pointer moved from lastRel to rel (both relative to the view) while
    // panning: the picture follows the pointer.
    QPointF PanCentre(const QPointF& rel, const QPointF& lastRel) const;
    // The repaint square around a brush of diameter (picture pixels) at a view position: side
    // round((diameter + 40) x display scale), its top-left the position minus round(side / 2).
    QRect BrushArea(const QPoint& viewPos, int diameter) const;

    // The pointer relative to contents (p / size, each clamped to 0..1), mapped into target: the
    // pixel offset from target's left (top) edge, rounded and clamped to the contents' pixels, over
    // target's width (height). (-1, -1) when target or contents is empty. Shared with the radar.
    static QPointF sPosRelTo(const QRect& target, const QRect& contents, const QPoint& p);

    float ZoomFactor() const { return m_fZoom; }
    float DisplayScale() const { return m_fScale; }
    QPointF ZoomCenter() const { return m_ZoomCenter; }
    QPointF FitRatio() const { return m_FitRatio; }
    QRect ImageRect() const { return m_ImageRect; }
    QRectF VisibleArea() const { return m_VisibleArea; }
    QRect View() const { return m_View; }
    QSize ImageSize() const { return m_ImageSize; }

private:
    bool empty() const { return m_View.isEmpty() || m_ImageSize.isEmpty(); }

    QRect m_View;
    QSize m_ImageSize;
    float m_fZoom = 1.0f;
    float m_fScale = 1.0f;
    QPointF m_ZoomCenter{0.5, 0.5};
    QPointF m_FitRatio{1.0, 1.0};
    QRect m_ImageRect;
    QRectF m_VisibleArea;
};
