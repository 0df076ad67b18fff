#pragma once
// CSePa_Image: the selective painter's zoomable painting view. It shows the painter's result (the
// untouched source picture while the right button is held), the selected mask as a coloured
// overlay, the live pick preview in pick mode and the brush cursor in the draw modes; it turns mouse
// and wheel input into strokes, picks and fills of the painter and into zoom and pan, reports the
// visible part of the picture to the overview radar and takes zoom requests from the radar, the zoom
// slider, the 1:1 button and the zoom shortcuts. The layout is CSePa_ImageGeometry's. GUI thread only.
//
// Update flags (SigUpdate, Update): 1 rebuild the picture, 2 the source picture changed (the radar),
// 4 regenerate the brush (and commit it while a stroke runs), 8 recompute the pick preview, 16 only
// the brush moved (repaint the previous and current brush areas; ignored with 1).
#include <QCursor>
#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QRegion>

#include "CBaseLabel.h"
#include "CGrowingBuffer.h"
#include "CSePa_ImageGeometry.h"

class CShortcutHelper;
class ISePa_ViewOwner;
class ISePa_ViewPainter;

class CSePa_Image : public GUI::iCBaseLabel {
    Q_OBJECT
public:
    enum EUpdate : quint32 { eIMAGE = 1, eSOURCE = 2, eBRUSH = 4, ePICK = 8, eBRUSH_MOVED = 16 };

    explicit CSePa_Image(ISePa_ViewOwner* owner, QWidget* parent = nullptr);
    ~CSePa_Image() override;

    // Exit, then Reset.
    void Init();
    // Frees the picture buffer; no picture.
    void Exit();
    // Fitted view around (0.5, 0.5), no pan, no brush, no picture layout.
    void Reset();
    void Update(unsigned int flags);

    float GetZoomStrengthRel() const { return m_Geometry.GetZoomStrengthRel(); }
    void SetZoomStrengthRel(float strength);
    bool Is1To1Zoom() const { return m_Geometry.Is1To1Zoom(); }
    // Zoom to size view pixels per picture pixel around centre.
    void SetZoom(const QPointF& centre, float size);
    // Layout at the clamped factor around centre, then SigSetZoomAera and SigUpdate (4 in a draw
    // mode, 8 in pick mode, else 0).
    void SetZoomParam(const QPointF& centre, float zoom);
    void CalcParam();
    float GetZoomFactorMax() const { return m_Geometry.GetZoomFactorMax(); }
    float SizeToZoomFactor(float size) const { return m_Geometry.SizeToZoomFactor(size); }
    const CSePa_ImageGeometry& Geometry() const { return m_Geometry; }

    QPointF GetImagePosRel(const QPoint& p) const { return m_Geometry.GetImagePosRel(p); }
    QPoint GetImagePos(const QPoint& p) const { return m_Geometry.GetImagePos(p); }
    static bool IsOnImage(const QPointF& rel) { return CSePa_ImageGeometry::IsOnImage(rel); }
    void SetBrushPosition(const QPoint& p);
    QPoint BrushPosition() const { return m_BrushPos; }
    QRect iPaintingRect() const { return m_Geometry.PaintingRect(); }
    const QImage& Picture() const { return m_Picture; }
    bool IsShowingSource() const { return m_bShowSource; }

    // The picture from the source (while shown) or the painter's result, then the layout; unchanged
    // when that is not valid, none when its memory cannot be had.
    void UpdateImage();
    void DrawImage(QPainter& painter);
    void DrawBrush(QPainter& painter);
    void UpdatePartialRepaint();
    void ClearPartialRepaint();
    // The previous and current brush areas, each grown by 2 pixels; empty without a brush.
    QRegion GetPartialRepaintRegion() const;
    void UpdateCursor();
    void SetCursor(const QCursor& cursor);
    // "zoomIn", "zoomOut" and "zoom1To1" of the helper's current category on this view.
    void CreateShortcuts(CShortcutHelper* shortcuts);

signals:
    void SigUpdate(quint32 flags);
    void SigSetZoomAera(QRectF visibleArea);

public slots:
    void OnSetZoomCenter(QPointF rfPntCenterRel);
    void OnDoubleClick(QPointF rfPntImageRel);
    void OnWheel(int iDelta);
    void OnZoomIn();
    void OnZoomOut();
    void OnZoom1To1();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    ISePa_ViewPainter& painter() const;
    // The view's contents and the picture's size into the layout.
    void syncGeometry();
    void startPanning(const QPoint& p);
    void restoreCursor();

    ISePa_ViewOwner* m_pOwner;
    bool m_bPanning = false;
    bool m_bMovedWhileDrawing = false;
    bool m_bShowSource = false;
    CSePa_ImageGeometry m_Geometry;
    QPoint m_BrushPos{-1, -1};
    QPoint m_PressPos{0, 0};
    QPointF m_LastRel{0, 0};
    QRect m_PrevBrushArea, m_BrushArea;
    QImage m_Picture;
    Helper::CARGB32Buffer m_PictureBuffer;  // the picture wraps this memory
};
