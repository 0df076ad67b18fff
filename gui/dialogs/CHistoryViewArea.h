#pragma once
// CHistoryViewArea: the history browser's view area. It turns the pointer into the browser's moves:
// a press reports its place, a drag reports the distance moved since the last move and then the
// place, a double click asks to open the entry under the pointer; the wheel is swallowed, so it never
// scrolls the view. Internal to CHistoryView.
#include <QPoint>
#include <QScrollArea>

class CHistoryViewArea : public QScrollArea {
    Q_OBJECT
public:
    using QScrollArea::QScrollArea;
    QPoint MousePos() const { return m_MousePos; }

signals:
    void doubleClick();
    void wheelZoom(qint32 delta);
    void cursorDrag(qint32 dx, qint32 dy);
    void mousePressed(qint32 x, qint32 y);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    QPoint m_MousePos;
    QPoint m_LastPos;
    bool m_bPressed = false;
};
