/*
 * Translates mouse input on the image area into signals and leaves the drag scrolling to their
 * receivers. A press stores its position and the scroll bar values, moves report their distance
 * from that stored state, and a release ends the press. Every event handler also passes its event
 * on to QScrollArea.
 */
#include "PreviewScrollArea.h"

#include <QApplication>
#include <QMouseEvent>
#include <QScrollBar>

#include "GuiDrawing.h"
#include "HDRCursor.h"

_QScrollArea::_QScrollArea(QWidget* parent) : QScrollArea(parent) {}

void _QScrollArea::mousePressEvent(QMouseEvent* event)
{
    if (!m_bPaintMode) {
        setCursor(HDRCursor::ClosedHand);
        m_pointPress = event->position().toPoint();
        m_iDragDistance2 = 0;
        m_bLeftButtonDrag = GUI::IsActionButton(event->button());
        // Moves are measured from these fixed start values, so nothing accumulates over a drag.
        m_uiScrollStartX = static_cast<unsigned>(horizontalScrollBar()->value());
        m_uiScrollStartY = static_cast<unsigned>(verticalScrollBar()->value());
        if (!m_bMousePressed) {
            m_bMousePressed = true;
            widget() ? widget()->update() : update();
        }
    }
    if (event->button() == Qt::RightButton) emit SigSwapImage(true);
    QScrollArea::mousePressEvent(event);
}

void _QScrollArea::mouseMoveEvent(QMouseEvent* event)
{
    // A picker's override cursor (pipette, cross) owns the mouse: no dragging then.
    if (!m_bPaintMode && !QApplication::overrideCursor()) {
        const QPoint p = event->position().toPoint();
        // Press minus current position: pressed at x 100 and moved to 70 gives dx 30, so a
        // receiver adding it to a start value of 200 scrolls to 230.
        const int dx = m_pointPress.x() - p.x(), dy = m_pointPress.y() - p.y();
        m_iDragDistance2 = dx * dx + dy * dy;
        emit cursorDrag(dx, dy, m_uiScrollStartX, m_uiScrollStartY);
    }
    QScrollArea::mouseMoveEvent(event);
}

void _QScrollArea::mouseReleaseEvent(QMouseEvent* event)
{
    if (!m_bPaintMode) setCursor(HDRCursor::OpenHand);
    // Independent of paint mode, so a press begun before painting was switched on still ends.
    if (m_bMousePressed) {
        m_bMousePressed = false;
        widget() ? widget()->update() : update();
    }
    if (event->button() == Qt::RightButton) emit SigSwapImage(false);
    QScrollArea::mouseReleaseEvent(event);
}

void _QScrollArea::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (!m_bPaintMode && GUI::IsActionButton(event->button())) emit doubleClick();
    QScrollArea::mouseDoubleClickEvent(event);
}

void _QScrollArea::resizeEvent(QResizeEvent* event)
{
    emit sizeUpdated();
    QScrollArea::resizeEvent(event);
}
