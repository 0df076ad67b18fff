/*
 * Turns mouse events into signals for the view's owner. A left press starts a drag, moves report
 * their distance from the last position, and the release ends the drag and is compared with the
 * press to find a click.
 */
#include "algorithmviewQScrollArea.h"

#include <QMouseEvent>
#include <QWheelEvent>
#include <cstdlib>

namespace {
constexpr int kClickTolerance = 4;  // a release this close to its press (each axis) is a click
}

algorithmviewQScrollArea::algorithmviewQScrollArea(QWidget* parent) : QScrollArea(parent) {}

void algorithmviewQScrollArea::mouseMoveEvent(QMouseEvent* event)
{
    m_CurrentPosition = event->position().toPoint();
    if (m_bDragging) {
        // Last minus current: moving the pointer from x = 100 to 90 gives dx = 10.
        emit cursorDrag(m_LastPosition.x() - m_CurrentPosition.x(), m_LastPosition.y() - m_CurrentPosition.y());
        emit mousePressed(m_CurrentPosition.x(), m_CurrentPosition.y());
    }
    m_LastPosition = m_CurrentPosition;
}

void algorithmviewQScrollArea::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) return;
    const QPoint p = event->position().toPoint();
    m_LastPosition = p;
    // A further press during a drag keeps the first press position as the reference for the click
    // test.
    if (!m_bDragging) {
        m_PressPosition = p;
        m_bDragging = true;
    }
    emit mousePressed(p.x(), p.y());
}

void algorithmviewQScrollArea::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) return;
    m_bDragging = false;
    const QPoint p = event->position().toPoint();
    // Example: a press at (10, 10) and a release at (14, 6) is a click; a release at (15, 10) is
    // not.
    if (std::abs(p.x() - m_PressPosition.x()) <= kClickTolerance &&
        std::abs(p.y() - m_PressPosition.y()) <= kClickTolerance)
        emit mouseReferenceReleased(p.x(), p.y());
}

void algorithmviewQScrollArea::mouseDoubleClickEvent(QMouseEvent* event)
{
    emit doubleClick();
    QScrollArea::mouseDoubleClickEvent(event);
}

void algorithmviewQScrollArea::wheelEvent(QWheelEvent* event)
{
    event->accept();  // the browser zooms; the area itself never scrolls
    // No zoom while the left button is held, so it cannot mix with a drag.
    if (event->buttons() & Qt::LeftButton) return;
    emit wheelZoom(event->angleDelta().y());
}

void algorithmviewQScrollArea::resizeEvent(QResizeEvent* event) { QScrollArea::resizeEvent(event); }
