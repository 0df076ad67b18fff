/*
 * Tracks hover and drag for one handle and paints it, while the label supplies the geometry and
 * moves the position. A handle must be hovered before a press can make it active, and while it is
 * active its hover state is frozen. The release ends the drag and determines the hover state
 * afresh.
 */
#include "CLuminanceHandle.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPolygon>
#include <cstdlib>

#include "CCompareDivider.h"
#include "CLuminanceLabel.h"
#include "GuiDrawing.h"

void CLuminanceHandle::Reset()
{
    m_bMouseOver = m_bActive = false;
    m_iGrabOffset = 0;
}

int CLuminanceHandle::GetPos() const { return m_pLabel->GetPos(m_Pos); }

// The limit is inclusive: a handle at 100 is hit from 92 to 108.
bool CLuminanceHandle::IsHitting(int x) const { return std::abs(x - GetPos()) <= kHitDistance; }

void CLuminanceHandle::OnMouseMove(int x, bool noButton)
{
    if (!m_bActive && noButton) m_bMouseOver = IsHitting(x);
}

void CLuminanceHandle::OnMousePressEvent(const QMouseEvent* event)
{
    if (!GUI::IsActionButton(event->button()) || !m_bMouseOver) return;
    // Keeps the handle from jumping under the pointer: at 100 and pressed at 103 the offset is -3,
    // and the label adds it to later pointer positions, so a pointer at 120 means 117.
    m_iGrabOffset = GetPos() - event->position().toPoint().x();
    m_bActive = true;
}

void CLuminanceHandle::OnMouseMoveEvent(const QMouseEvent* event)
{
    OnMouseMove(event->position().toPoint().x(), event->buttons() == Qt::NoButton);
}

void CLuminanceHandle::OnMouseReleaseEvent(const QMouseEvent* event)
{
    if (!GUI::IsActionButton(event->button())) return;
    // The drag has to be cleared first, because OnMouseMove ignores an active handle.
    Reset();
    OnMouseMove(event->position().toPoint().x(), true);
}

void CLuminanceHandle::OnLeaveEvent() { Reset(); }

void CLuminanceHandle::DrawGrip(QPainter& painter, const QPoint& p) const
{
    const QPolygon triangle({p, QPoint(p.x() - 4, p.y() + 8), QPoint(p.x() + 4, p.y() + 8)});
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(QPen(CCompareDivider::LineColor(m_bMouseOver ? 1 : 0), 1));
    painter.setBrush(CCompareDivider::LineColor(m_bMouseOver ? 2 : 1));
    painter.drawPolygon(triangle);
    painter.setRenderHint(QPainter::Antialiasing, false);
}

void CLuminanceHandle::OnPaint(QPainter& painter) const
{
    const QRect g = m_pLabel->GetGradientRect();
    const int x = GetPos();
    painter.setPen(QPen(m_bMouseOver ? QColor(255, 0, 0) : QColor(192, 0, 0), 1));
    painter.drawLine(x, g.top(), x, g.bottom());
    // Drawn after the line because DrawGrip replaces the painter's pen and brush.
    DrawGrip(painter, QPoint(x, g.bottom()));
}
