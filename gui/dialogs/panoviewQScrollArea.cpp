/*
 * Turns mouse input into signals: a press stores the anchor and a move reports its offset from it,
 * so the deltas are totals since the press, not steps between moves.
 */
#include "panoviewQScrollArea.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWheelEvent>

panoviewQScrollArea::panoviewQScrollArea(QWidget* parent) : QScrollArea(parent) {}

void panoviewQScrollArea::mousePressEvent(QMouseEvent* event)
{
    m_PressPos = event->position().toPoint();
    QScrollArea::mousePressEvent(event);
}

void panoviewQScrollArea::mouseReleaseEvent(QMouseEvent* event) { QScrollArea::mouseReleaseEvent(event); }

void panoviewQScrollArea::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    emit cursorDrag(m_PressPos.x() - at.x(), m_PressPos.y() - at.y());
    QScrollArea::mouseMoveEvent(event);
}

void panoviewQScrollArea::wheelEvent(QWheelEvent* event)
{
    // Accepted before the button test, so a wheel turn during a left drag is swallowed and does
    // not reach the parent.
    event->accept();
    if (QApplication::mouseButtons() & Qt::LeftButton) return;
    emit wheelZoom(event->angleDelta().y());
}

void panoviewQScrollArea::resizeEvent(QResizeEvent* event) { QScrollArea::resizeEvent(event); }
