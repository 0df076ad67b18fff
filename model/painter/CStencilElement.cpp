/*
 * Tracks hover and grab for one handle and turns mouse movement into changes of its stencil's
 * record. A move sets the hover flag, a press grabs the handle if that flag is set, and further
 * moves with the button down drag it. The grab flag also serves as the stencil's selection.
 */
#include "CStencilElement.h"

#include <cmath>

#include "CStencil.h"
#include "CStencilList.h"
#include "IStencilListOwner.h"

CImagePosRel CStencilElement::PosRel() const
{
    const SStencilData& d = m_pStencil->GetData();
    return m_eType == eDestination ? CImagePosRel(d.dDstX, d.dDstY) : CImagePosRel(d.dSrcX, d.dSrcY);
}

QPointF CStencilElement::Pos() const { return m_pStencil->List().Owner().ViewPos(PosRel()); }

double CStencilElement::Radius() const { return m_pStencil->Radius(); }

void CStencilElement::SetPosRel(const QPointF& pos)
{
    if (m_eType == eDestination)
        m_pStencil->SetDstPosRel(pos);
    else
        m_pStencil->SetSrcPosRel(pos);
}

void CStencilElement::Reset()
{
    m_bMouseOver = m_bGrabbed = false;
    m_dOffsetX = m_dOffsetY = 0.0;
}

// A release over the handle matches neither branch, so the grab, and with it the selection,
// outlasts the button.
void CStencilElement::OnMousePress(const CImagePosRel& mouse, bool pressed)
{
    if (m_bMouseOver && pressed) {
        m_bGrabbed = true;
        const CImagePosRel p = PosRel();
        // The offset keeps the handle from jumping to the mouse: grabbed at 0.51 while standing at
        // 0.50, it goes to 0.60 when the mouse reaches 0.61.
        m_dOffsetX = mouse.x - p.x;
        m_dOffsetY = mouse.y - p.y;
    } else if (!m_bMouseOver) {
        m_bGrabbed = false;
        m_dOffsetX = m_dOffsetY = 0.0;
    }
}

void CStencilElement::OnMouseMove(const QPoint& viewPos, const CImagePosRel& mouse, bool pressed)
{
    const bool tested = mouse.IsHittingImage() &&
                        (m_eType == eDestination || m_pStencil->List().Owner().ShowsAllSources() || m_pStencil->IsSelected());
    if (tested) {
        const QPointF p = Pos();
        m_bMouseOver = std::hypot(viewPos.x() - p.x(), viewPos.y() - p.y()) <= Radius();
    }
    if (m_bGrabbed && pressed) SetPosRel(QPointF(mouse.x - m_dOffsetX, mouse.y - m_dOffsetY));
}
