/*
 * Turns pointer events into signals, using the last position and a pressed flag kept between
 * events.
 */
#include "CHistoryViewArea.h"

#include <QMouseEvent>
#include <QWheelEvent>

void CHistoryViewArea::mousePressEvent(QMouseEvent* event)
{
    m_LastPos = event->position().toPoint();
    m_bPressed = true;
    emit mousePressed(m_LastPos.x(), m_LastPos.y());
    QScrollArea::mousePressEvent(event);
}

void CHistoryViewArea::mouseReleaseEvent(QMouseEvent* event)
{
    m_bPressed = false;
    QScrollArea::mouseReleaseEvent(event);
}

void CHistoryViewArea::mouseDoubleClickEvent(QMouseEvent* event)
{
    emit doubleClick();
    QScrollArea::mouseDoubleClickEvent(event);
}

void CHistoryViewArea::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint pos = event->position().toPoint();
    m_MousePos = pos;
    if (m_bPressed) {
        // The distance is old minus new: moving from x = 100 to 90 reports +10, so pulling the
        // strip left moves forward. m_LastPos is updated only afterwards, which makes each report
        // relative to the previous move.
        emit cursorDrag(m_LastPos.x() - pos.x(), m_LastPos.y() - pos.y());
        emit mousePressed(pos.x(), pos.y());
    }
    m_LastPos = pos;
    QScrollArea::mouseMoveEvent(event);
}

void CHistoryViewArea::wheelEvent(QWheelEvent* event)
{
    if (!(event->buttons() & Qt::LeftButton)) emit wheelZoom(event->angleDelta().y());
    event->accept();
}
