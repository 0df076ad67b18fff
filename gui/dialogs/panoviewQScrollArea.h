#pragma once
// panoviewQScrollArea: the panorama viewer's view area. It never scrolls: a move reports the offset
// from the last press point (cursorDrag, press point minus position, whatever buttons are down) and
// the wheel its delta (wheelZoom, 120 a notch), except while the left button is held.
#include <QPoint>
#include <QScrollArea>

class panoviewQScrollArea : public QScrollArea {
    Q_OBJECT
public:
    explicit panoviewQScrollArea(QWidget* parent = nullptr);

    QPoint m_PressPos;  // the last press, in the area's coordinates; (0, 0) before the first

signals:
    void wheelZoom(qint32 iDelta);
    void cursorDrag(qint32 iDeltaX, qint32 iDeltaY);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
};
