#pragma once
// CLuminanceHandle: one of the two handles on the compare dock's threshold bar (CLuminanceLabel),
// a position 0..1 on the bar's gradient with its hover and drag state and its grip.
#include <QPoint>

#include "HelperRanged.h"

class CLuminanceLabel;
class QMouseEvent;
class QPainter;

class CLuminanceHandle {
public:
    // Pixels either side of the handle within which the pointer hits it.
    static constexpr int kHitDistance = 8;

    explicit CLuminanceHandle(CLuminanceLabel* label) : m_pLabel(label) {}

    // Clears hover, drag and grab offset (the position stays).
    void Reset();
    // The handle's x in label pixels.
    int GetPos() const;
    float GetPosRel() const { return m_Pos.Get(); }
    void SetPosRel(float v) { m_Pos = v; }
    bool IsHitting(int x) const;
    bool IsMouseOver() const { return m_bMouseOver; }
    bool IsActive() const { return m_bActive; }
    int GetGrabOffset() const { return m_iGrabOffset; }

    void OnMouseMove(int x, bool noButton);
    void OnMousePressEvent(const QMouseEvent* event);
    void OnMouseMoveEvent(const QMouseEvent* event);
    void OnMouseReleaseEvent(const QMouseEvent* event);
    void OnLeaveEvent();

    // The triangle under the gradient with its tip at p.
    void DrawGrip(QPainter& painter, const QPoint& p) const;
    void OnPaint(QPainter& painter) const;

private:
    CLuminanceLabel* m_pLabel;
    Helper::SRangedValueRel m_Pos;
    bool m_bMouseOver = false;
    bool m_bActive = false;
    int m_iGrabOffset = 0;
};
