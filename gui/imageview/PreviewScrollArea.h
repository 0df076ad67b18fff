#pragma once
// _QScrollArea: the scroll area of the central image view. It drags the picture with the mouse
// (the picture follows the hand), swaps to the source picture while the right button is held,
// turns a left double click into the fit / 1:1 toggle and reports its resizes. In weight-painting
// mode it neither drags nor double-clicks. Positions are those of its viewport.
#include <QPoint>
#include <QScrollArea>

class _QScrollArea : public QScrollArea {
    Q_OBJECT
public:
    explicit _QScrollArea(QWidget* parent = nullptr);

    QPoint m_pointPress;                // viewport position of the last press outside paint mode
    unsigned int m_uiScrollStartX = 0;  // scroll values at that press
    unsigned int m_uiScrollStartY = 0;
    bool m_bPaintMode = false;       // weight painting is on (set by the preview)
    bool m_bMousePressed = false;    // a press outside paint mode is in progress
    int m_iDragDistance2 = 0;        // squared distance of the mouse from the press position
    bool m_bLeftButtonDrag = false;  // that press was made with the left button

signals:
    void cursorDrag(qint32 iDeltaX, qint32 iDeltaY, quint32 uiScrollStartX, quint32 uiScrollStartY);
    void sizeUpdated();
    void doubleClick();
    void SigSwapImage(bool bOriginal);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
};
