/*
 * Keeps a fixed set of slots and carries the effects of an added or moved stencil through to the
 * others. UpdateStencilData sets the order: first the stencil's own source search, then a new
 * search for stencils whose source disc its destination touches, and sorting last, because sorting
 * changes what an index refers to. The valid slots must stay packed from 0, since a slot number is
 * handed to the engine as a place in the packed arrays.
 */
#include "CStencilList.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "IStencilListOwner.h"
#include "MP_Stencil.h"
#include "MP_Status.h"

CStencilList::CStencilList(IStencilListOwner* owner, QObject* parent) : QObject(parent), m_pOwner(owner)
{
    m_vStencils.reserve(kSlots);
    for (unsigned i = 0; i < kSlots; ++i) m_vStencils.push_back(std::make_unique<CStencil>(this));
}

CStencilList::~CStencilList() = default;

unsigned CStencilList::GetNumStencils() const
{
    unsigned n = 0;
    for (const auto& s : m_vStencils) n += s->IsValid() ? 1 : 0;
    return n;
}

SStencilData CStencilList::GetStencilData(unsigned index) const
{
    return IsStencilValid(index) ? m_vStencils[index]->GetData() : SStencilData();
}

void CStencilList::SetStencilData(unsigned index, const SStencilData& data)
{
    if (index >= kSlots) return;
    // Records come from project files: radius and positions are kept in their ranges (a value that
    // is not a number takes the default), so the engine's loops and the drawing stay bounded.
    SStencilData d = data;
    const SStencilData defaults;
    // The NaN test has to come before std::clamp, which would hand NaN back unchanged because
    // every comparison with it is false.
    d.fRadius = std::isnan(d.fRadius) ? defaults.fRadius
                                      : std::clamp(d.fRadius, SStencilData::fRADIUS_REL_MIN, SStencilData::fRADIUS_REL_MAX);
    for (double* p : {&d.dDstX, &d.dDstY, &d.dSrcX, &d.dSrcY}) *p = std::isnan(*p) ? 0.5 : std::clamp(*p, 0.0, 1.0);
    m_vStencils[index]->SetData(d);
}

void CStencilList::Clear()
{
    for (auto& s : m_vStencils) s->Reset();
}

const SStencilRawData& CStencilList::GetStencilRawData()
{
    m_Raw.Reset();
    for (const auto& s : m_vStencils) {
        if (!s->IsValid()) continue;
        const SStencilData& d = s->GetData();
        const unsigned i = m_Raw.uiCount++;
        m_Raw.afDstX[i] = static_cast<float>(d.dDstX);
        m_Raw.afDstY[i] = static_cast<float>(d.dDstY);
        m_Raw.afSrcX[i] = static_cast<float>(d.dSrcX);
        m_Raw.afSrcY[i] = static_cast<float>(d.dSrcY);
        m_Raw.afRadius[i] = d.fRadius;
    }
    return m_Raw;
}

bool CStencilList::Select(unsigned index)
{
    // Runs before the index is checked, so a bad index or a free slot leaves nothing selected.
    Deselect();
    if (index >= kSlots) return false;
    return m_vStencils[index]->Select(true);
}

void CStencilList::Deselect()
{
    for (auto& s : m_vStencils) s->Select(false);
}

unsigned CStencilList::SelectedIdx() const
{
    for (unsigned i = 0; i < kSlots; ++i)
        if (m_vStencils[i]->IsSelected()) return i;
    return kNone;
}

unsigned CStencilList::MouseOverIdx() const
{
    for (unsigned i = 0; i < kSlots; ++i)
        if (m_vStencils[i]->IsMouseOver()) return i;
    return kNone;
}

// Starts one step away and comes to `from` itself last, so a single valid stencil is found again.
// Going back from 0 continues at 199 and runs down to the last valid slot.
void CStencilList::SelectOther(int from, bool forward)
{
    int i = from;
    for (unsigned step = 0; step < kSlots; ++step) {
        if (forward)
            i = i >= static_cast<int>(kSlots) - 1 ? 0 : i + 1;
        else
            i = i <= 0 || i > static_cast<int>(kSlots) - 1 ? static_cast<int>(kSlots) - 1 : i - 1;
        if (Select(static_cast<unsigned>(i))) return;
    }
}

unsigned CStencilList::AddStencil(const QPointF& pos)
{
    const unsigned n = GetNumStencils();
    if (n >= kSlots) return kSlots;
    SStencilData data = m_pOwner->NewStencilTemplate();
    data.dDstX = pos.x();
    data.dDstY = pos.y();
    // The valid stencils fill 0..n-1, so slot n is free. The pointer is kept because sorting may
    // put the stencil in another slot; it still identifies the stencil there.
    CStencil* added = m_vStencils[n].get();
    added->SetData(data);
    UpdateStencilData(n, true);
    for (unsigned i = 0; i < kSlots; ++i)
        if (m_vStencils[i].get() == added) return i;
    return kSlots;
}

void CStencilList::DeleteSelected()
{
    const unsigned a = SelectedIdx();
    if (a == kNone) return;
    // Pulls each later record down one slot to close the gap. No selection survives the copying,
    // so a neighbour is selected afterwards: deleting slot 2 selects slot 1, and deleting slot 0
    // wraps round to the last valid one.
    for (unsigned i = a; i + 1 < kSlots; ++i) m_vStencils[i]->CopyData(*m_vStencils[i + 1]);
    m_vStencils[kSlots - 1]->Reset();
    SelectOther(static_cast<int>(a), false);
    emit SigCreatePixmap();
}

void CStencilList::MoveSelected(const QPoint& by)
{
    const unsigned a = SelectedIdx();
    if (a == kNone) return;
    m_vStencils[a]->Move(by);
    UpdateStencilData(a, false);
}

void CStencilList::SortStencils()
{
    for (unsigned i = 0; i + 1 < kSlots; ++i) {
        if (!m_vStencils[i]->IsValid()) continue;
        for (unsigned j = i + 1; j < kSlots; ++j)
            if (m_vStencils[j]->IsValid() && m_vStencils[j]->GetData().fRadius > m_vStencils[i]->GetData().fRadius)
                std::swap(m_vStencils[i], m_vStencils[j]);
    }
}

void CStencilList::DetectCollisions(unsigned index)
{
    if (!IsStencilValid(index)) return;
    const CStencil& moved = *m_vStencils[index];
    // Tests the sources of the others against the destination of the moved stencil, not the
    // reverse. FindBestMatch then leaves sources placed by hand alone.
    for (unsigned i = 0; i < kSlots; ++i)
        if (i != index && m_vStencils[i]->DetectCollision(moved)) FindBestMatch(i);
}

void CStencilList::FindBestMatch(unsigned index)
{
    if (!IsStencilValid(index)) return;
    const QSize size = m_pOwner->ImageSize();
    const unsigned short* image = m_pOwner->InputImage();
    if (!image || size.width() <= 0 || size.height() <= 0) return;
    CStencil& s = *m_vStencils[index];
    SStencilData data = s.GetData();
    if (!data.bFindBestMatch) return;
    const SStencilRawData& raw = GetStencilRawData();
    // From here on the index means a place in the packed arrays, which equals the slot only while
    // there are no gaps.
    if (index >= raw.uiCount) return;
    float x = 0, y = 0;
    const int status = MP_MT_StencilFindBestMatch(static_cast<int>(raw.uiCount), static_cast<int>(index), raw.afDstX,
                                                  raw.afDstY, raw.afRadius, size.width(), size.height(), image, 1.0f, &x, &y);
    if (status == MP_SUCCESS) {
        data.dSrcX = x;
        data.dSrcY = y;
    } else {
        // After a failed search the old source stays and the search is switched off for this
        // stencil, so later updates do not try again.
        data.bFindBestMatch = false;
    }
    SetStencilData(index, data);
    emit SigCreatePixmap();
}

bool CStencilList::UpdateStencilData(unsigned index, bool sort)
{
    if (!IsStencilValid(index)) return false;
    FindBestMatch(index);
    DetectCollisions(index);
    if (sort) SortStencils();
    return true;
}
