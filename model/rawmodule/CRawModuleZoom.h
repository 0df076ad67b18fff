#pragma once
// CRawModuleZoom: the zoom model of the RAW adjust dialog's large preview, without a widget. The
// picture (P, its size in pixels) is fitted into the view's safe area (S, widget coordinates); the
// zoom factor z runs from 1 (fitted) up to ten screen pixels per picture pixel, and the centre is
// the relative picture point (0..1 each) shown at the middle of S. Set the geometry before every
// operation: an empty S or P (a side not above 0) makes every zoom operation do nothing.
//
// Wheel steps and the logarithmic zoom slider use the base 1.1; zooming is enabled only while the
// fitted picture is magnified by less than 7.5.
#include <QPointF>
#include <QRectF>
#include <QSizeF>

class CRawModuleZoom {
public:
    static constexpr float fZOOM_DELTA = 1.1f;
    static constexpr float fZOOM_FACTOR_MIN = 1.0f;
    static constexpr float fZOOM_SIZE_MAX = 10.0f;
    static constexpr float fDOUBLE_CLICK_ZOOM_SIZE = 1.0f;
    static constexpr float fZOOM_ENABLE_MAGNIFICATION = 7.5f;

    void SetGeometry(const QRectF& safeArea, const QSizeF& picture);
    // Back to fitted and centred.
    void Reset();

    // max(10 P.w / S.w, 10 P.h / S.h, 1); 0 without geometry.
    float ZoomFactorMax() const;
    bool IsZoomEnabled() const;
    float ZoomFactor() const { return m_fZoomFactor; }
    QPointF Center() const { return m_Center; }
    void SetZoomFactor(float f);
    void Zoom(float f) { SetZoomFactor(f * m_fZoomFactor); }
    // size 1: one picture pixel per screen pixel in the tighter axis, centred on the relative point.
    void SetZoom(const QPointF& center, float size);
    // ln z / ln zmax clamped to 0..1 (0 when zmax <= 1), and its inverse z = zmax^s.
    float ZoomStrengthRel() const;
    void SetZoomStrengthRel(float s);
    // One wheel notch or shortcut: in by 1.1 for delta >= 0, out by 1 / 1.1 otherwise.
    void Wheel(int delta) { Zoom(delta >= 0 ? fZOOM_DELTA : 1.0f / fZOOM_DELTA); }
    // A double-click at the relative picture point: at zoom 1 on the picture 1:1 around it; at any
    // other zoom back to fitted.
    void DoubleClick(const QPointF& picturePos);
    // Panning: the mouse moved from last to now (positions relative to the contents, 0..1).
    void Pan(const QPointF& last, const QPointF& now);

    // Fits the picture, clamps the centre so that a picture larger than S keeps covering S, and
    // returns where the whole zoomed picture lies; an empty rectangle without geometry.
    QRectF CalcParam();
    QRectF ImageRect() const { return m_ImageRect; }
    QSizeF FitScale() const { return m_FitScale; }
    // The relative picture position under the mouse (its position relative to the contents,
    // 0..1 each) with the border around S; (-1, -1) without geometry or picture rectangle.
    QPointF ImagePosRel(const QPointF& mouseRel, float border) const;
    static bool IsOnImage(const QPointF& p) { return p.x() >= 0 && p.x() < 1 && p.y() >= 0 && p.y() < 1; }

    // The largest size of the shape's aspect inside box; box unchanged when a side is not above 0.
    static QSizeF AdjustAspect(const QSizeF& box, const QSizeF& shape);

private:
    bool HasGeometry() const;

    QRectF m_Safe;
    QSizeF m_Picture;
    float m_fZoomFactor = 1.0f;
    QPointF m_Center{0.5, 0.5};
    QSizeF m_FitScale{1.0, 1.0};
    QRectF m_ImageRect;
};
