#pragma once
// One of the two handles of a clone stencil (CStencil): its destination or its source, with the
// hover and grab state of the edit view's mouse handling.
#include <QPoint>
#include <QPointF>

#include "SStencilData.h"

class CStencil;

class CStencilElement {
public:
    enum EType { eDestination = 1, eSource = 2 };
    static constexpr int fCROSS_SIZE = 6;

    CStencilElement(CStencil* stencil, EType type) : m_pStencil(stencil), m_eType(type) {}

    EType Type() const { return m_eType; }
    const CStencil& Stencil() const { return *m_pStencil; }
    CImagePosRel PosRel() const;
    // Position and radius in view pixels.
    QPointF Pos() const;
    double Radius() const;
    void SetPosRel(const QPointF& pos);
    void Reset();
    bool IsMouseOver() const { return m_bMouseOver; }
    bool IsGrabbed() const { return m_bGrabbed; }
    void SetGrabbed(bool on) { m_bGrabbed = on; }
    void ClrMouseOver() { m_bMouseOver = false; }
    // Under the mouse and pressed: grabbed, with the offset of the mouse from the handle; not
    // under the mouse: released.
    void OnMousePress(const CImagePosRel& mouse, bool pressed);
    // The hover test (on the picture, for destinations, or sources when all are shown or the
    // stencil is selected), then a grabbed handle follows the pressed mouse.
    void OnMouseMove(const QPoint& viewPos, const CImagePosRel& mouse, bool pressed);

private:
    CStencil* m_pStencil;
    EType m_eType;
    bool m_bMouseOver = false;
    bool m_bGrabbed = false;
    double m_dOffsetX = 0.0, m_dOffsetY = 0.0;
};
