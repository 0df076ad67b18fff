#pragma once
// CCompareDivider: the movable line that splits the compare dock's picture between its two
// pictures. The picture label gives it the rectangle the rendered picture occupies, forwards its
// mouse events and asks it for the line's end points, relative to that rectangle, for the
// renderer. The divider moves along a rail perpendicular to itself, kept 10 pixels (diagonals 20)
// from the frame's edges; a press on the line grabs it, a press elsewhere in the frame moves the
// line through the pointer and grabs it at once.
#include <QColor>
#include <QLine>
#include <QPoint>

#include "HelperRanged.h"

class QMouseEvent;
class QPainter;
class QRect;

class CCompareDivider {
public:
    enum EOrientation { eNONE = 0, eVERTICAL = 1, eHORIZONTAL = 2, eDIAGONAL1 = 3, eDIAGONAL2 = 4 };

    // Pixels from the line within which the pointer hits it.
    static constexpr int kHitDistance = 12;

    CCompareDivider() { Reset(); }

    // No orientation, position 0, no frame, no hover or drag.
    void Reset();
    // The orientation, with the divider back in the middle of its rail.
    void SetOrientation(EOrientation orientation);
    EOrientation GetOrientation() const { return m_eOrientation; }
    // The picture's rectangle in label pixels, right and bottom one beyond its last column and row
    // (the divider keeps the last ones). A frame of 9 pixels or less in either direction leaves the
    // divider unavailable.
    void SetImageFrame(const Helper::SRangedRect<int>& frame);
    const Helper::SRangedRect<int>& GetImageFrame() const { return m_ImageFrame; }
    bool IsAvailable() const { return !m_ImageFrame.IsEmpty(); }
    float GetPos() const { return m_Pos.Get(); }

    // The line through the frame's middle in the orientation, as x1, y1, x2, y2.
    void GetDividerBase(double& x1, double& y1, double& x2, double& y2) const;
    // The frame's extent across the line.
    float GetDividerRailLen() const;
    // The line at the current position, clipped to the frame.
    QLine GetDividerPoints() const;
    void GetDividerPointsRel(Helper::SRangedPointRel& p1, Helper::SRangedPointRel& p2) const;
    QPoint GetDividerCenterPos() const;
    // Moves end points beyond the rectangle's edges back onto them along the line.
    static QLine ClipToRect(const QLine& line, const QRect& rect);
    // Signed distance of p from the line (positive on the side the rail's direction points away
    // from); the largest float for a line without length.
    float GetDistance(const QPoint& p) const;
    bool IsHittingDivider(const QPoint& p) const;
    bool IsHittingFrame(const QPoint& p) const;
    // Starts a drag when the pointer hovers over the line and none is under way.
    bool Activate(const QPoint& p);

    void OnMousePressEvent(const QMouseEvent* event);
    void OnMouseMoveEvent(const QMouseEvent* event);
    void OnMouseReleaseEvent(const QMouseEvent* event);
    void OnMouseMove(const QPoint& p, bool noButton);
    void OnLeaveEvent();

    bool IsMouseOver() const { return m_bMouseOver; }
    bool IsActive() const { return m_bActive; }

    // The engine's line colour of a variant (0..3), which the compare dock's lines and grips use.
    static QColor LineColor(int variant);

    void DrawDivider(QPainter& painter) const;
    void OnPaint(QPainter& painter) const;

private:
    void moveBy(float distance);
    void clearFrame();

    bool m_bMouseOver = false;
    bool m_bActive = false;
    QPoint m_GrabOffset;
    EOrientation m_eOrientation = eNONE;
    Helper::SRangedValueRel m_Pos;
    Helper::SRangedRect<int> m_ImageFrame;
};
