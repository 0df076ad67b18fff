/*
 * Keeps a splitting line as one relative position along a rail and derives its pixels on demand.
 * The mouse handlers turn the pointer's signed distance from the line into a change of that
 * position, and GetDividerPoints turns the position back into end points for painting, hit tests
 * and the renderer. The line needs both a frame and an orientation; without either the rail length
 * is 0. A drag goes from hover through Activate to release or leave.
 */
#include "CCompareDivider.h"

#include <QMouseEvent>
#include <QPainter>
#include <QRect>
#include <algorithm>
#include <cmath>
#include <limits>

#include "CCompareViewLink.h"
#include "GuiDrawing.h"
#include "HelperMath.h"

QColor CCompareDivider::LineColor(int variant)
{
    return QColor::fromRgb(static_cast<QRgb>(CCompareViewLink::LineColor(variant)) | 0xFF000000u);
}

void CCompareDivider::Reset()
{
    m_bMouseOver = false;
    m_bActive = false;
    m_GrabOffset = QPoint();
    m_eOrientation = eNONE;
    m_Pos = 0.0f;
    clearFrame();
}

void CCompareDivider::clearFrame()
{
    m_ImageFrame.SetRange(Helper::SRange<int>(), Helper::SRange<int>());
    m_ImageFrame.Clr();
}

void CCompareDivider::SetOrientation(EOrientation orientation)
{
    m_eOrientation = orientation;
    m_Pos = 0.5f;
}

void CCompareDivider::SetImageFrame(const Helper::SRangedRect<int>& frame)
{
    // Cleared first, so a frame refused as too small leaves nothing of the old one behind.
    clearFrame();
    if (frame.Right() - frame.Left() <= 9 || frame.Bottom() - frame.Top() <= 9) return;
    // Exclusive edges become inclusive: left 0 and right 10 are kept as columns 0 to 9, while
    // right 9 was refused above.
    const int L = frame.Left(), T = frame.Top(), R = frame.Right() - 1, B = frame.Bottom() - 1;
    m_ImageFrame.SetRange(Helper::SRange<int>(L, R), Helper::SRange<int>(T, B));
    m_ImageFrame.Set(L, T, R, B);
}

void CCompareDivider::GetDividerBase(double& x1, double& y1, double& x2, double& y2) const
{
    x1 = y1 = x2 = y2 = 0.0;
    if (!IsAvailable()) return;
    const double L = m_ImageFrame.Left(), T = m_ImageFrame.Top(), R = m_ImageFrame.Right(), B = m_ImageFrame.Bottom();
    const double Wf = R - L, Hf = B - T;
    switch (m_eOrientation) {
    case eVERTICAL: x1 = x2 = L + 0.5 * Wf, y1 = T, y2 = B; break;
    case eHORIZONTAL: x1 = L, x2 = R, y1 = y2 = T + 0.5 * Hf; break;
    // The order of the end points matters: it sets the rail's direction in GetDividerPoints and
    // the sign in GetDistance.
    case eDIAGONAL1: x1 = R, y1 = T, x2 = L, y2 = B; break;
    case eDIAGONAL2: x1 = L, y1 = T, x2 = R, y2 = B; break;
    default: break;
    }
}

float CCompareDivider::GetDividerRailLen() const
{
    if (!IsAvailable()) return 0.0f;
    const float Wf = static_cast<float>(m_ImageFrame.Width()), Hf = static_cast<float>(m_ImageFrame.Height());
    switch (m_eOrientation) {
    case eVERTICAL: return Wf;
    case eHORIZONTAL: return Hf;
    case eDIAGONAL1:
    // Twice the distance of a corner from the diagonal, which is the frame's extent across the
    // line: 300 by 400 gives 2 * 300 * 400 / 500 = 480.
    case eDIAGONAL2: return Wf > 0 && Hf > 0 ? 2.0f * Wf * Hf / std::sqrt(Wf * Wf + Hf * Hf) : 0.0f;
    default: return 0.0f;
    }
}

QLine CCompareDivider::GetDividerPoints() const
{
    const float rail = GetDividerRailLen();
    if (!IsAvailable() || rail <= 0.0f) return QLine();
    double x1, y1, x2, y2;
    GetDividerBase(x1, y1, x2, y2);
    const double cx = 0.5 * (x1 + x2), cy = 0.5 * (y1 + y2);
    // The base line turned by a quarter gives the rail's direction: rightwards for a vertical
    // line, upwards for a horizontal one, so position 0 lies at the left or the bottom edge.
    double ux = y2 - y1, uy = -(x2 - x1);
    const double len = std::sqrt(ux * ux + uy * uy);
    if (len <= 0.0) return QLine();
    ux /= len;
    uy /= len;
    const double sx = cx - ux * rail / 2, sy = cy - uy * rail / 2;
    const float m = m_eOrientation == eDIAGONAL1 || m_eOrientation == eDIAGONAL2 ? 20.0f : 10.0f;
    // The margin limits the drawn line, not m_Pos: on a rail of 300 with margin 10, position 0
    // draws at 10 and position 1 at 290. A rail no longer than both margins keeps the line in the
    // middle.
    const float d = rail > 2 * m ? std::clamp(m_Pos.Get() * rail, m, std::max(rail - m, m)) : rail / 2;
    const double dx = sx + ux * d - cx, dy = sy + uy * d - cy;
    const QLine moved(Helper::MathRound(static_cast<float>(x1 + dx)), Helper::MathRound(static_cast<float>(y1 + dy)),
                      Helper::MathRound(static_cast<float>(x2 + dx)), Helper::MathRound(static_cast<float>(y2 + dy)));
    // A diagonal shifted sideways keeps its full length and sticks out of the frame, so its ends
    // are brought back here.
    return ClipToRect(moved, QRect(m_ImageFrame));
}

QLine CCompareDivider::ClipToRect(const QLine& line, const QRect& rect)
{
    const float dx = static_cast<float>(line.dx()), dy = static_cast<float>(line.dy());
    const float kx = dy != 0.0f ? dx / dy : 0.0f, ky = dx != 0.0f ? dy / dx : 0.0f;
    const int L = rect.left(), T = rect.top(), R = rect.right(), B = rect.bottom();
    auto clip = [&](QPoint p) {
        int x = p.x(), y = p.y();
        // With left edge 0 and slope ky 2, the point (-10, 0) becomes (0, 20). The later tests
        // work on the point as already moved.
        if (x < L) {
            y -= static_cast<int>(static_cast<float>(x - L) * ky);
            x = L;
        }
        if (y < T) {
            x -= static_cast<int>(static_cast<float>(y - T) * kx);
            y = T;
        }
        if (x > R) {
            y -= static_cast<int>(static_cast<float>(x - R) * ky);
            x = R;
        }
        if (y > B) {
            x -= static_cast<int>(static_cast<float>(y - B) * kx);
            y = B;
        }
        return QPoint(x, y);
    };
    return QLine(clip(line.p1()), clip(line.p2()));
}

void CCompareDivider::GetDividerPointsRel(Helper::SRangedPointRel& p1, Helper::SRangedPointRel& p2) const
{
    p1.Set(0.0f, 0.0f);
    p2.Set(0.0f, 0.0f);
    const float Wf = static_cast<float>(m_ImageFrame.Width()), Hf = static_cast<float>(m_ImageFrame.Height());
    if (!IsAvailable() || Wf <= 0 || Hf <= 0) return;
    const QLine l = GetDividerPoints();
    const float L = static_cast<float>(m_ImageFrame.Left()), T = static_cast<float>(m_ImageFrame.Top());
    p1.Set((static_cast<float>(l.x1()) - L) / Wf, (static_cast<float>(l.y1()) - T) / Hf);
    p2.Set((static_cast<float>(l.x2()) - L) / Wf, (static_cast<float>(l.y2()) - T) / Hf);
}

QPoint CCompareDivider::GetDividerCenterPos() const
{
    const QLine l = GetDividerPoints();
    return QPoint(Helper::MathRound(static_cast<float>(l.x1() + l.x2()) / 2.0f),
                  Helper::MathRound(static_cast<float>(l.y1() + l.y2()) / 2.0f));
}

float CCompareDivider::GetDistance(const QPoint& p) const
{
    const QLine l = GetDividerPoints();
    const float x1 = static_cast<float>(l.x1()), y1 = static_cast<float>(l.y1());
    const float x2 = static_cast<float>(l.x2()), y2 = static_cast<float>(l.y2());
    const float len = std::sqrt((x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1));
    if (len <= 0.0f) return std::numeric_limits<float>::max();
    const float px = static_cast<float>(p.x()), py = static_cast<float>(p.y());
    // The sign runs against the rail's direction: a vertical line at x 100 and a pointer at x 90
    // give +10.
    return ((y1 - py) * (x1 - x2) - (y1 - y2) * (x1 - px)) / len;
}

bool CCompareDivider::IsHittingDivider(const QPoint& p) const
{
    // |trunc(d)| <= kHitDistance, without converting a line-less distance (the largest float).
    return std::fabs(GetDistance(p)) < static_cast<float>(kHitDistance + 1);
}

bool CCompareDivider::IsHittingFrame(const QPoint& p) const
{
    return m_ImageFrame.Left() <= p.x() && p.x() <= m_ImageFrame.Right() && m_ImageFrame.Top() <= p.y() &&
           p.y() <= m_ImageFrame.Bottom();
}

bool CCompareDivider::Activate(const QPoint& p)
{
    if (!m_bMouseOver || m_bActive) return false;
    // The offset is taken from the line's middle, so the first move of a drag starts without a
    // jump.
    m_GrabOffset = p - GetDividerCenterPos();
    m_bActive = true;
    return true;
}

void CCompareDivider::moveBy(float distance)
{
    const float rail = GetDividerRailLen();
    // Subtracting carries the line towards the pointer, as a positive distance points against the
    // rail: 40 pixels on a rail of 400 lower the position by 0.1.
    if (rail > 0.0f) m_Pos = m_Pos.Get() - distance / rail;
}

void CCompareDivider::OnMousePressEvent(const QMouseEvent* event)
{
    const QPoint p = event->position().toPoint();
    if (!IsAvailable() || !IsHittingFrame(p) || !GUI::IsActionButton(event->button())) return;
    if (Activate(p)) return;
    if (GetDividerRailLen() <= 0.0f) return;
    moveBy(GetDistance(p));
    // Passing true although a button is down makes OnMouseMove refresh the hover flag at the
    // line's new place, which Activate requires.
    OnMouseMove(p, true);
    Activate(p);
}

void CCompareDivider::OnMouseMoveEvent(const QMouseEvent* event)
{
    OnMouseMove(event->position().toPoint(), event->buttons() == Qt::NoButton);
}

void CCompareDivider::OnMouseMove(const QPoint& p, bool noButton)
{
    if (m_bActive) {
        moveBy(GetDistance(p - m_GrabOffset));
        return;
    }
    // With a button held the hover flag is frozen, so a drag begun elsewhere does not pick up the
    // line in passing.
    if (noButton) m_bMouseOver = IsHittingFrame(p) && IsHittingDivider(p);
}

void CCompareDivider::OnMouseReleaseEvent(const QMouseEvent* event)
{
    if (!IsAvailable() || !GUI::IsActionButton(event->button())) return;
    m_bMouseOver = m_bActive = false;
    m_GrabOffset = QPoint();
    // Both flags must be cleared before this call: a drag still active would move the line instead
    // of testing the hover.
    OnMouseMove(event->position().toPoint(), true);
}

void CCompareDivider::OnLeaveEvent()
{
    if (!IsAvailable()) return;
    m_bMouseOver = m_bActive = false;
    m_GrabOffset = QPoint();
}

void CCompareDivider::DrawDivider(QPainter& painter) const
{
    const QLine l = GetDividerPoints();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(QPen(LineColor(m_bMouseOver ? 1 : 0), 3, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(l);
    painter.setPen(QPen(LineColor(m_bMouseOver ? 2 : 1), 1));
    painter.drawLine(l);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setBrush(Qt::NoBrush);
    const int L = m_ImageFrame.Left(), T = m_ImageFrame.Top(), R = m_ImageFrame.Right(), B = m_ImageFrame.Bottom();
    painter.setPen(QPen(LineColor(0), 1));
    painter.drawRect(QRect(QPoint(L + 1, T + 1), QPoint(R - 2, B - 2)));
    painter.setPen(QPen(LineColor(1), 1));
    // drawRect with a one pixel pen reaches one pixel beyond the rectangle, so the corner at R - 1
    // puts the outline on the frame's last column R.
    painter.drawRect(QRect(QPoint(L, T), QPoint(R - 1, B - 1)));
}

void CCompareDivider::OnPaint(QPainter& painter) const
{
    if (!IsAvailable()) return;
    painter.save();
    painter.setClipRect(QRect(m_ImageFrame));
    DrawDivider(painter);
    painter.restore();
}
