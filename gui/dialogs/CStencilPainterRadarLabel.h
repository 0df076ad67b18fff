#pragma once
// CStencilPainterRadarLabel: the overview of the clone-stencil retouch window. It shows the whole
// untouched picture with the part the edit view shows marked (a rectangle, or a cross once the
// rectangle is too small to see); pressing or dragging on it moves the edit view's zoom centre
// there, and the wheel over it zooms the edit view.
#include <QPoint>
#include <QPointF>
#include <QRectF>

#include "CBaseLabel.h"

class IStencilViewOwner;

class CStencilPainterRadarLabel : public GUI::CBaseLabel {
    Q_OBJECT
public:
    static constexpr float fCROSS_SIZE = 6.0f;
    static constexpr float fBORDER = 3.0f;
    static constexpr float fZOOM_RECT_MIN_SIZE = 5.0f;

    CStencilPainterRadarLabel(IStencilViewOwner* window, QWidget* parent = nullptr);

    // No drag, no rectangles.
    void Reset();
    // The picture fitted into the contents less the border on every side, centred.
    void CalcParam();
    // CalcParam, repaint.
    void Update();
    QRectF ImageArea() const { return m_ImageArea; }
    QPointF MapToImageAera(const QPointF& rel) const;
    QRectF MapToImageAera(const QRectF& rel) const;
    // The relative picture position of an overview position (clamped to the contents); (-1, -1)
    // without an area.
    QPointF GetImagePosRel(const QPoint& pos) const;
    bool IsDragging() const { return m_bDragging; }

signals:
    void SigSetZoomCenter(QPointF rfPosRel);
    void SigWheel(int iDelta, QPoint rPos);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    IStencilViewOwner* m_pWindow;
    bool m_bDragging = false;
    QRectF m_Contents, m_ImageRect, m_ImageArea;
};
