/*
 * Holds one clone stencil's record and passes mouse events on to its two handles. The handles keep
 * only hover and grab state and read or write their positions through the record, while picture
 * size and view scale come from the list's owner. Mouse events, moves and selection have no effect
 * on a free slot.
 */
#include "CStencil.h"

#include <algorithm>
#include <cmath>

#include "CStencilList.h"
#include "IStencilListOwner.h"

// Both handles keep a pointer back to this object, so it must stay at its address; the list sorts
// pointers to stencils, not the stencils themselves.
CStencil::CStencil(CStencilList* list)
    : m_pList(list), m_Destination(this, CStencilElement::eDestination), m_Source(this, CStencilElement::eSource)
{
    Reset();
}

void CStencil::Reset()
{
    m_bValid = false;
    m_Data.Reset();
    m_Destination.Reset();
    m_Source.Reset();
}

void CStencil::SetData(const SStencilData& data)
{
    m_Data = data;
    m_bValid = true;
}

// Reset also drops hover and grab, so a selection does not pass to the copied record. The other
// stencil must not be this one, as Reset would empty it before the copy.
void CStencil::CopyData(const CStencil& other)
{
    Reset();
    m_Data = other.m_Data;
    m_bValid = other.m_bValid;
}

void CStencil::SetDstPosRel(const QPointF& pos)
{
    m_Data.dDstX = pos.x();
    m_Data.dDstY = pos.y();
}

void CStencil::SetSrcPosRel(const QPointF& pos)
{
    m_Data.dSrcX = pos.x();
    m_Data.dSrcY = pos.y();
    // Results of the search arrive through SetData instead, which leaves this flag as the record
    // gives it.
    m_Data.bFindBestMatch = false;
}

void CStencil::Move(const QPoint& by)
{
    const QSize size = m_pList->Owner().ImageSize();
    if (!m_bValid || size.width() <= 0 || size.height() <= 0) return;
    m_Data.dDstX += static_cast<double>(by.x()) / size.width();
    m_Data.dDstY += static_cast<double>(by.y()) / size.height();
}

double CStencil::Radius() const { return m_pList->Owner().ViewRadius(m_Data.fRadius); }

int CStencil::MouseOverElement() const
{
    if (!m_bValid) return 0;
    if (m_Source.IsMouseOver()) return 2;
    return m_Destination.IsMouseOver() ? 1 : 0;
}

void CStencil::ClrMouseOver()
{
    if (!m_bValid) return;
    m_Destination.ClrMouseOver();
    m_Source.ClrMouseOver();
}

// The result tells whether the slot is in use; SelectOther relies on it to step over free slots.
bool CStencil::Select(bool on)
{
    if (!m_bValid) return false;
    m_Destination.SetGrabbed(on);
    m_Source.SetGrabbed(false);
    return true;
}

bool CStencil::IsSelected() const { return m_bValid && (m_Destination.IsGrabbed() || m_Source.IsGrabbed()); }

void CStencil::OnMousePress(const CImagePosRel& mouse, bool pressed)
{
    if (!m_bValid) return;
    // At most one handle of the list is grabbed; the destination wins over the source.
    if (!m_pList->IsSelected()) m_Destination.OnMousePress(mouse, pressed);
    // Asked anew, because the destination may have been grabbed just now.
    if (!m_pList->IsSelected()) m_Source.OnMousePress(mouse, pressed);
}

void CStencil::OnMouseMove(const QPoint& viewPos, const CImagePosRel& mouse, bool pressed)
{
    if (!m_bValid) return;
    m_Destination.OnMouseMove(viewPos, mouse, pressed);
    m_Source.OnMouseMove(viewPos, mouse, pressed);
}

void CStencil::Update()
{
    if (!m_bValid) return;
    const QSize size = m_pList->Owner().ImageSize();
    const float W = static_cast<float>(std::max(1, size.width())), H = static_cast<float>(std::max(1, size.height()));
    m_Data.fRadius = std::clamp(m_Data.fRadius, SStencilData::fRADIUS_REL_MIN, SStencilData::fRADIUS_REL_MAX);
    m_Data.dDstX = std::clamp(static_cast<float>(m_Data.dDstX), 0.0f, (W - 1.0f) / W);
    m_Data.dDstY = std::clamp(static_cast<float>(m_Data.dDstY), 0.0f, (H - 1.0f) / H);
    const float shorter = std::min(W, H);
    // The radius is a fraction of the shorter side, so it is rescaled for each axis: in a 6000 x
    // 4000 picture 0.05 is 200 pixels, which keeps the source x in 0.033..0.967 and y in
    // 0.05..0.95.
    const float rx = m_Data.fRadius * shorter / W, ry = m_Data.fRadius * shorter / H;
    m_Data.dSrcX = std::clamp(static_cast<float>(m_Data.dSrcX), rx, 1.0f - rx);
    m_Data.dSrcY = std::clamp(static_cast<float>(m_Data.dSrcY), ry, 1.0f - ry);
}

bool CStencil::DetectCollision(const CStencil& other) const
{
    if (!m_bValid || !other.m_bValid) return false;
    const QPointF s = SrcPos(), d = other.DstPos();
    return std::hypot(s.x() - d.x(), s.y() - d.y()) <= Radius() + other.Radius();
}
