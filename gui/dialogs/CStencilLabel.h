#pragma once
// CStencilLabel: the zoomable edit view of the clone-stencil retouch window. It shows the
// retouched picture around a zoom centre (zoom 1 fits the whole picture), holds the list of 200
// stencils, places, grabs and drags their handles with the mouse, pans the picture on free area and
// draws the handles: circles while the smallest stencil is at least 6 view pixels in radius
// (editing allowed), crosses below that. The retouched picture is rebuilt after a release, never
// during a drag. The window (IStencilViewOwner) gives the picture, the template, the flags and the
// pixmaps, and recomputes the view on SigUpdate.
#include <QPoint>
#include <QPointF>
#include <QRectF>

#include "CBaseLabel.h"
#include "CStencilList.h"
#include "CStencilViewGeometry.h"
#include "IStencilListOwner.h"

class IStencilViewOwner;
class QPainter;

class CStencilLabel : public GUI::CBaseLabel, public IStencilListOwner {
    Q_OBJECT
public:
    static constexpr float fBORDER_SIZE = 3.0f;
    static constexpr float fZOOM_DELTA = CStencilViewGeometry::fZOOM_DELTA;
    static constexpr float fZOOM_MAX = CStencilViewGeometry::fZOOM_MAX;
    static constexpr float fRADIUS_MIN = CStencilViewGeometry::fRADIUS_MIN;

    CStencilLabel(IStencilViewOwner* window, QWidget* parent = nullptr);
    ~CStencilLabel() override;

    CStencilList& Stencils() { return m_List; }
    const CStencilList& Stencils() const { return m_List; }
    const CStencilViewGeometry& Geometry() const { return m_Geometry; }

    // The view's geometry from its contents and the window's picture, the zoom centre clamped.
    void CalcParam();
    // CalcParam, every stencil clamped to the picture, repaint.
    void Update();
    // Zoom 1, centre, no panning, pointer outside; the stencils stay.
    void Reset();

    QPointF GetImagePos(const QPointF& rel) const { return m_Geometry.GetImagePos(rel); }
    QPointF GetImagePosRel(const QPoint& pos) const { return m_Geometry.GetImagePosRel(QPointF(pos)); }
    double RadiusRelToRadius(float radius) const { return m_Geometry.RadiusRelToRadius(radius); }
    bool IsStencilEditEnabled() const { return m_Geometry.IsStencilEditEnabled(); }
    float GetZoomFactor() const { return m_Geometry.GetZoomFactor(); }
    float GetZoomFactorMax() const { return m_Geometry.GetZoomFactorMax(); }
    void SetZoomFactor(float zoom);
    float CalcEnableZoomFactor() const { return m_Geometry.CalcEnableZoomFactor(); }
    void SetInitialZoom();
    void Zoom(float factor);
    float GetZoomStrengthRel() const { return m_Geometry.GetZoomStrengthRel(); }
    void SetZoomStrengthRel(float strength);
    QRectF GetZoomRect() const { return m_Geometry.GetZoomRect(); }
    bool IsPanning() const { return m_bPanning; }
    bool IsMouseInside() const { return m_bMouseInside; }

    // IStencilListOwner: the window's picture, the view's mapping and the window's template and flags.
    const unsigned short* InputImage() const override;
    QSize ImageSize() const override;
    QPointF ViewPos(const CImagePosRel& pos) const override;
    double ViewRadius(float radiusRel) const override;
    bool ShowsAllSources() const override;
    SStencilData NewStencilTemplate() const override;

signals:
    void SigUpdate();
    void SigSetNewStencil(bool on);
    void SigToggleBestMatch();
    void SigCreatePixmap();

public slots:
    void OnSetZoomCenter(QPointF rfPosRel);
    // Zooms by 1.1 (out by 1 / 1.1 for a negative delta) around the zoom centre; leaves new-stencil
    // mode when editing is no longer allowed.
    void OnWheel(int iDelta, QPoint rPos);
    void OnZoomIn();
    void OnZoomOut();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void setGeometryInputs();
    void updateMousePos(const QPoint& pos);
    // Clears every hover flag; the selected stencil, then the slots from 199 down, take the move
    // until one is under the mouse; a grabbed handle follows the pointer.
    void hitTest(const QPoint& pos, bool pressed);
    void drawStencils(QPainter& painter) const;
    void drawStencil(QPainter& painter, const CStencil& stencil) const;
    void drawElement(QPainter& painter, const CStencilElement& element) const;
    void drawNewStencilCursor(QPainter& painter) const;

    IStencilViewOwner* m_pWindow;
    CStencilViewGeometry m_Geometry;
    bool m_bPanning = false;
    bool m_bMouseInside = false;
    QPointF m_MousePos{0, 0};      // relative to the contents, 0..1
    QPointF m_LastMousePos{0, 0};  // the previous one while panning
    QPoint m_MouseViewPos{0, 0};
    CImagePosRel m_MouseImagePos;
    CStencilList m_List;
};
