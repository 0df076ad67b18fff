/*
 * Carries out the editing operations by scanning the slots for an index and then calling the area
 * found there. The selection is not stored here: it is read from the areas' states on each call,
 * the lowest selected slot winning. Adding, deleting and duplicating therefore deselect everything
 * before they select the new area. A scan that finds nothing gives kNone, which SelectGeometry()
 * and InvertGeometry() ignore as out of range.
 */
#include "CGeometryAreas.h"

#include <algorithm>

#include "IGeometryPicker.h"

CGeometryAreas::CGeometryAreas(QObject* parent) : QObject(parent)
{
    for (unsigned i = 0; i < kCount; ++i) m_apAreas[i] = std::make_unique<CGeometryArea>(*this, i);
}

CGeometryAreas::~CGeometryAreas() = default;

void CGeometryAreas::SetFrames(const CGeometryArea::SEdges& imageFrame, const CGeometryArea::SEdges& hitFrame)
{
    m_ImageFrame = imageFrame;
    m_HitFrame = hitFrame;
}

unsigned CGeometryAreas::GetNumGeometries() const
{
    return static_cast<unsigned>(
        std::count_if(m_apAreas.begin(), m_apAreas.end(), [](const auto& a) { return a->IsInUse(); }));
}

unsigned CGeometryAreas::GetUnusedGeometry() const
{
    for (unsigned i = 0; i < kCount; ++i)
        if (!m_apAreas[i]->IsInUse()) return i;
    return kNone;
}

unsigned CGeometryAreas::GetHighestUsedGeometry() const
{
    // The test runs before the decrement, so the body sees 31 down to 0 and the unsigned counter
    // still ends the loop.
    for (unsigned i = kCount; i-- > 0;)
        if (m_apAreas[i]->IsInUse()) return i;
    return kNone;
}

unsigned CGeometryAreas::GetSelectedGeometry() const
{
    for (unsigned i = 0; i < kCount; ++i)
        if (m_apAreas[i]->IsSelected()) return i;
    return kNone;
}

SGeometryData CGeometryAreas::GetSelectedData() const
{
    const unsigned s = GetSelectedGeometry();
    return s == kNone ? SGeometryData() : m_apAreas[s]->GetData();
}

void CGeometryAreas::SetGeometries(const IGeometryPicker* picker)
{
    for (auto& a : m_apAreas) a->SetData(picker);
}

void CGeometryAreas::GetGeometries(IGeometryPicker* picker) const
{
    if (!picker) return;
    picker->ResetToDefaultValues(true);
    for (const auto& a : m_apAreas) a->GetData(picker);
}

void CGeometryAreas::GetRow(float* row) const
{
    // The row must hold 256 floats. Clearing it first matters because an area that does not show
    // leaves its eight floats alone, and mode 0 then marks them unused.
    std::fill(row, row + kCount * SGeometryData::kFloats, 0.0f);
    for (const auto& a : m_apAreas) a->GetData(row);
}

void CGeometryAreas::DeselectGeometries()
{
    for (auto& a : m_apAreas) a->Deselect();
}

void CGeometryAreas::SelectGeometry(unsigned index)
{
    // Checked before deselecting, so a bad index or an unused slot leaves the current selection as
    // it was.
    if (index >= kCount || !m_apAreas[index]->IsInUse()) return;
    DeselectGeometries();
    m_apAreas[index]->Select(true);
}

void CGeometryAreas::SelectOther(bool next)
{
    if (!IsGeometryInUse()) return;
    const unsigned selected = GetSelectedGeometry();
    // Areas need not be packed (a preset may hold slots 0, 5 and 9): walk to the next area in use,
    // wrapping around, so that every area can be reached.
    unsigned target = kNone;
    // With slots 0, 5 and 9 in use and 9 selected, next reaches slot 0 at step 23, as (9 + 23) %
    // 32 = 0. Step 32 comes back to the selected slot, so a single area in use selects itself
    // again.
    for (unsigned step = 1; step <= kCount && target == kNone; ++step) {
        unsigned i;
        if (selected == kNone)
            i = next ? step - 1 : kCount - step;
        else
            i = next ? (selected + step) % kCount : (selected + kCount - step) % kCount;
        if (m_apAreas[i]->IsInUse()) target = i;
    }
    SelectGeometry(target);
}

void CGeometryAreas::AddGeometry(bool positive)
{
    const unsigned free = GetUnusedGeometry();
    if (free == kNone) return;
    DeselectGeometries();
    m_apAreas[free]->SetDefaults(positive);
    m_apAreas[free]->Select(true);
}

void CGeometryAreas::SetSelectedData(const SGeometryData& data)
{
    const unsigned s = GetSelectedGeometry();
    if (s != kNone) m_apAreas[s]->SetData(data);
}

void CGeometryAreas::MoveSelectedGeometry(const QPoint& offset)
{
    const unsigned s = GetSelectedGeometry();
    if (s != kNone) m_apAreas[s]->Move(offset);
}

void CGeometryAreas::InvertGeometry(unsigned index)
{
    if (index < kCount) m_apAreas[index]->Invert();
}

void CGeometryAreas::InvertAll()
{
    for (auto& a : m_apAreas) a->Invert();
}

void CGeometryAreas::InvertSelectedGeometry() { InvertGeometry(GetSelectedGeometry()); }

void CGeometryAreas::DeleteSelectedGeometry()
{
    const unsigned s = GetSelectedGeometry();
    if (s == kNone) return;
    DeselectGeometries();
    // Ascending order reads each slot before it is overwritten. Gaps move along: deleting 5 from
    // slots 0, 5 and 9 leaves 0 and 8, and 8 is selected.
    for (unsigned i = s; i + 1 < kCount; ++i) m_apAreas[i]->CopyData(*m_apAreas[i + 1]);
    m_apAreas[kCount - 1]->Reset();
    const unsigned h = GetHighestUsedGeometry();
    if (h != kNone) SelectGeometry(h);
}

void CGeometryAreas::DuplicateSelectedGeometry()
{
    const unsigned s = GetSelectedGeometry(), free = GetUnusedGeometry();
    // Both indices are taken before deselecting, since afterwards the source could no longer be
    // found by its state.
    if (s == kNone || free == kNone) return;
    DeselectGeometries();
    m_apAreas[free]->CopyData(*m_apAreas[s]);
    // Without this the copy would lie exactly over its source.
    m_apAreas[free]->SetDefaultPosition();
    m_apAreas[free]->Select(true);
}

void CGeometryAreas::Update()
{
    for (auto& a : m_apAreas) a->Update();
}

void CGeometryAreas::MousePress(const CGeometryArea::SMouse& e)
{
    for (auto& a : m_apAreas) a->OnMousePressEvent(e);
}

void CGeometryAreas::MouseMove(const CGeometryArea::SMouse& e)
{
    for (auto& a : m_apAreas) a->OnMouseMoveEvent(e);
}

void CGeometryAreas::MouseRelease(const CGeometryArea::SMouse& e)
{
    for (auto& a : m_apAreas) a->OnMouseReleaseEvent(e);
}

void CGeometryAreas::Leave()
{
    for (auto& a : m_apAreas) a->OnLeaveEvent();
}
