#pragma once
// CSePa_Radar: the selective painter's overview radar. It shows a thumbnail of the whole source
// picture and, over it, the part the painting view shows: a white rectangle, or a small cross when
// that part maps to less than 5 x 5 pixels. Pressing or dragging on it moves the view's zoom centre
// to the pointer (SigSetZoomCenter), the wheel over it zooms the view (SigWheel). The thumbnail is
// rebuilt only when the update flags say the source picture changed (2). GUI thread only.
#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QSize>

#include "CBaseLabel.h"

class ISePa_ViewOwner;

class CSePa_Radar : public GUI::iCBaseLabel {
    Q_OBJECT
public:
    // The fixed size the main panel gives it.
    static constexpr int kWidth = 226;
    static constexpr int kHeight = 169;

    explicit CSePa_Radar(ISePa_ViewOwner* owner, QWidget* parent = nullptr);

    // Exit, then Reset.
    void Init();
    // No thumbnail.
    void Exit();
    // Not dragging, no thumbnail rectangle, the zoom area the whole picture.
    void Reset();
    void Update(unsigned int flags);

    // The thumbnail of the source picture fitted into the contents. A picture whose thumbnail would
    // round below one pixel in width or height gets none (no thumbnail, no marker).
    void UpdateImage();
    // Where the thumbnail is drawn: fitted into the safe contents and centred; empty without one.
    void CalcParam();
    QRect ThumbnailRect() const { return m_ThumbRect; }
    QRectF ZoomArea() const { return m_ZoomArea; }
    // The relative picture position under a widget point (outside 0..1 beside the thumbnail);
    // (-1, -1) without a thumbnail rectangle or contents.
    QPointF GetImagePosRel(const QPoint& p) const;
    // A relative picture position on the thumbnail; (0, 0) when the thumbnail rectangle is smaller
    // than 2 x 2.
    QPoint iMapToImageAera(const QPointF& p) const;
    // The rectangle between the mapped corners (x, y) and (x + w, y + h), both inclusive.
    QRect iMapToImageAera(const QRectF& r) const;

signals:
    void SigSetZoomCenter(QPointF centreRel);
    void SigWheel(int delta);
    void SigUpdate(quint32 flags);

public slots:
    void OnSetZoomAera(QRectF fRectZoomAeraRel);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    ISePa_ViewOwner* m_pOwner;
    bool m_bDragging = false;
    QRect m_ThumbRect;
    QRectF m_ZoomArea{0, 0, 1, 1};
};
