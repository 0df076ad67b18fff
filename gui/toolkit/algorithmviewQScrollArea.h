#pragma once
// algorithmviewQScrollArea: the view area of the variants browser and the history browser. It never
// scrolls by itself; it turns the mouse into signals: drags (movement since the last position), plain
// clicks (press and release within 4 pixels), double clicks and wheel turns. Positions are those of
// its viewport, which the browser's canvas fills exactly.
#include <QPoint>
#include <QScrollArea>

class algorithmviewQScrollArea : public QScrollArea {
    Q_OBJECT
public:
    explicit algorithmviewQScrollArea(QWidget* parent = nullptr);

    // The last mouse position seen (buttons held or not); (-1, -1) before the first move.
    QPoint MousePosition() const { return m_CurrentPosition; }

signals:
    void doubleClick();
    void wheelZoom(qint32 delta);
    void cursorDrag(qint32 dx, qint32 dy);
    void mousePressed(qint32 x, qint32 y);
    void mouseReferenceReleased(qint32 x, qint32 y);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QPoint m_CurrentPosition{-1, -1};
    QPoint m_LastPosition;
    QPoint m_PressPosition;
    bool m_bDragging = false;
};
