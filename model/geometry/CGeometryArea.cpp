/*
 * Holds one area as a centre and two radii, stored as fractions of the owner's image frame, and
 * lets the mouse select, move and resize it. The state decides what an event does: moves without a
 * button switch between idle and hovered, a press on a hovered area selects it and starts a drag
 * or a resize, and a release ends that. Pixel values are computed from the fractions at each call,
 * so they follow a changed frame. Handle positions and visibility are worked out only in Update,
 * which has to run after the area or the frame changes.
 */
#include "CGeometryArea.h"

#include <algorithm>
#include <cmath>

#include "CGeometryAreas.h"
#include "EditGeometryMath.h"
#include "IGeometryPicker.h"

namespace {

constexpr unsigned kAlignments[CGeometryArea::kHandleCount] = {3, 6, 12, 9, 1, 2, 4, 8};

}  // namespace

// The owner is kept by reference and must outlive the area.
CGeometryArea::CGeometryArea(CGeometryAreas& owner, unsigned index) : m_owner(owner), m_uiIndex(index)
{
    for (int i = 0; i < kHandleCount; ++i) m_aHandles[static_cast<std::size_t>(i)].alignment = kAlignments[i];
    Reset();
}

void CGeometryArea::Reset()
{
    m_eState = eIDLE;
    m_GrabOffset = QPoint();
    m_Data.Reset();
    for (SHandle& h : m_aHandles) {
        const unsigned alignment = h.alignment;
        h = SHandle();
        h.alignment = alignment;
    }
}

// The radii are a quarter of each frame side, so in a frame of 800 x 600 at the origin the area
// starts at 400, 300 with radii 200 and 150.
void CGeometryArea::SetDefaults(bool positive)
{
    Reset();
    m_Data.m_iMode = positive ? 1 : 2;
    m_Data.m_fRadiusX = 0.25f;
    m_Data.m_fRadiusY = 0.25f;
    m_Data.m_fSharpness = 0.5f;
    m_Data.m_fExponent = 0.5f;
    m_Data.m_fIntensity = 1.0f;
    SetDefaultPosition();
}

void CGeometryArea::SetDefaultPosition()
{
    m_Data.m_fCenterX = 0.5f;
    m_Data.m_fCenterY = 0.5f;
}

// Writes the slot that begins at m_uiIndex x kFloats. Unless all areas are displayed, an idle one
// leaves its slot untouched, so the caller has to fill the row beforehand.
void CGeometryArea::GetData(float* row) const
{
    if (!row) return;
    if (m_owner.DisplayMode() != CGeometryAreas::eDISPLAY_ALL && m_eState == eIDLE) return;
    m_Data.ToFloats(row + static_cast<std::size_t>(m_uiIndex) * SGeometryData::kFloats);
}

void CGeometryArea::GetData(IGeometryPicker* picker) const
{
    if (!picker) return;
    float v[SGeometryData::kFloats];
    m_Data.ToFloats(v);
    picker->SetGeometry(m_uiIndex, v);
}

void CGeometryArea::SetData(const IGeometryPicker* picker)
{
    // Comes before the null test, so a null picker clears the area.
    Reset();
    if (!picker) return;
    float v[SGeometryData::kFloats];
    picker->GetGeometry(v, m_uiIndex);
    m_Data.FromFloats(v);
}

// State, grab offset and handle marks are not taken over. The other area must not be this one,
// since Reset clears the data before it is read.
void CGeometryArea::CopyData(const CGeometryArea& other)
{
    Reset();
    m_Data = other.m_Data;
}

void CGeometryArea::Invert()
{
    if (m_Data.m_iMode == 1)
        m_Data.m_iMode = 2;
    else if (m_Data.m_iMode == 2)
        m_Data.m_iMode = 1;
}

// Only selecting is announced, and the state is set first so that directly connected slots already
// see it.
void CGeometryArea::Select(bool select)
{
    if (select) {
        m_eState = eSELECTED;
        emit m_owner.selectionChanged();
    } else
        m_eState = eIDLE;
}

void CGeometryArea::Select()
{
    if (m_eState == eIDLE) Select(true);
}

void CGeometryArea::Deselect()
{
    if (m_eState != eIDLE) m_eState = eIDLE;
}

void CGeometryArea::Drag(bool start, const QPoint& cursor)
{
    if (start) {
        m_eState = eMOVING;
        m_GrabOffset = cursor - GetCenter();
    } else {
        m_eState = eSELECTED;
        m_GrabOffset = QPoint();
    }
}

// Only the returned pixel is clamped, not the stored fraction. In a frame from 10 to 810 the
// fraction 0.5 gives 10 + 400 = 410, and 1.05 gives 810 instead of 850.
QPoint CGeometryArea::GetCenter() const
{
    const SEdges& f = m_owner.ImageFrame();
    const int W = f.right - f.left, H = f.bottom - f.top;
    if (W <= 0 || H <= 0) return {};
    return {
        std::clamp(f.left + EditGeometry::RoundHalfAway(m_Data.m_fCenterX * static_cast<float>(W)), f.left, f.right),
        std::clamp(f.top + EditGeometry::RoundHalfAway(m_Data.m_fCenterY * static_cast<float>(H)), f.top, f.bottom)};
}

QPoint CGeometryArea::GetRadius() const
{
    const SEdges& f = m_owner.ImageFrame();
    const int W = f.right - f.left, H = f.bottom - f.top;
    if (W <= 0 || H <= 0) return {};
    return {std::clamp(EditGeometry::RoundHalfAway(m_Data.m_fRadiusX * static_cast<float>(W)), 0, W),
            std::clamp(EditGeometry::RoundHalfAway(m_Data.m_fRadiusY * static_cast<float>(H)), 0, H)};
}

// The box is cut at the frame, so it need not be symmetrical about the centre: in a frame from 0
// to 800, centre 100 and radius 200 give 0 to 300.
CGeometryArea::SEdges CGeometryArea::GetDimension() const
{
    const SEdges& f = m_owner.ImageFrame();
    if (f.right - f.left <= 0 || f.bottom - f.top <= 0) return {};
    const QPoint c = GetCenter(), r = GetRadius();
    return {std::clamp(c.x() - r.x(), f.left, f.right), std::clamp(c.y() - r.y(), f.top, f.bottom),
            std::clamp(c.x() + r.x(), f.left, f.right), std::clamp(c.y() + r.y(), f.top, f.bottom)};
}

void CGeometryArea::SetPos(const QPoint& p)
{
    const SEdges& f = m_owner.ImageFrame();
    const int W = f.right - f.left, H = f.bottom - f.top;
    if (W <= 0 || H <= 0) return;
    m_Data.m_fCenterX = static_cast<float>(p.x() - f.left) / static_cast<float>(W);
    m_Data.m_fCenterY = static_cast<float>(p.y() - f.top) / static_cast<float>(H);
}

void CGeometryArea::Move(const QPoint& offset)
{
    if (m_eState == eSELECTED) SetPos(GetCenter() + offset);
}

// Negative radii become 0. There is no upper limit here; GetRadius caps the pixels at the frame
// size.
void CGeometryArea::SetRadius(const QPoint& r)
{
    const SEdges& f = m_owner.ImageFrame();
    const int W = f.right - f.left, H = f.bottom - f.top;
    if (W <= 0 || H <= 0) return;
    m_Data.m_fRadiusX = std::max(static_cast<float>(r.x()) / static_cast<float>(W), 0.0f);
    m_Data.m_fRadiusY = std::max(static_cast<float>(r.y()) / static_cast<float>(H), 0.0f);
}

bool CGeometryArea::IsHittingCenter(const QPoint& p) const
{
    return m_owner.IsHittingFrame(p) && IsCenterHitEnabled() && EditGeometry::Distance(p, GetCenter()) <= kCenterReach;
}

// Handles count by their mark from the last move, so one on the border can also be hit from
// outside the box.
bool CGeometryArea::IsHitting(const QPoint& p) const
{
    for (const SHandle& h : m_aHandles)
        if (h.visible && h.mouseOver) return true;
    return IsHittingDimension(p);
}

bool CGeometryArea::IsHandleActive() const
{
    return std::any_of(m_aHandles.begin(), m_aHandles.end(), [](const SHandle& h) { return h.visible && h.active; });
}

void CGeometryArea::OnMousePressEvent(const SMouse& e, bool force)
{
    if (!IsInUse() || !e.leftButton) return;
    if (m_eState == eHOVERED) {
        // Deselecting through the owner comes first so that it cannot undo the selection made
        // next. The repeated call then meets the selected state, and force makes it accept the
        // press without a hit test.
        m_owner.DeselectGeometries();
        Select(true);
        OnMousePressEvent(e, true);
        return;
    }
    if (m_eState != eSELECTED) return;
    if (IsHitting(e.pos) || force) {
        // Handles go first; the whole area is dragged only if none was grabbed.
        handlesPress(e);
        if (IsHandleActive())
            Resizing(true);
        else
            Drag(true, e.pos);
    } else
        Deselect();
}

void CGeometryArea::OnMouseMoveEvent(const SMouse& e)
{
    if (!IsInUse()) return;
    switch (m_eState) {
    case eIDLE:
    case eHOVERED:
        if (!e.buttonsHeld) m_eState = IsHittingCenter(e.pos) ? eHOVERED : eIDLE;
        break;
    case eSELECTED:
    case eRESIZING: handlesMove(e); break;
    case eMOVING: SetPos(e.pos - m_GrabOffset); break;
    }
}

void CGeometryArea::OnMouseReleaseEvent(const SMouse& e)
{
    if (!IsInUse()) return;
    handlesRelease(e);
    // Must be read before Drag and Resizing change the state.
    const bool finished = e.leftButton && (m_eState == eMOVING || m_eState == eRESIZING);
    if (e.leftButton && m_eState == eMOVING) Drag(false, e.pos);
    if (e.leftButton && m_eState == eRESIZING) Resizing(false);
    OnMouseMoveEvent(SMouse{e.pos, e.leftButton, false});
    if (finished) emit m_owner.geometryFinished();
}

void CGeometryArea::OnLeaveEvent()
{
    // Grabs and the state stay, so a drag or resize is not ended by leaving.
    for (SHandle& h : m_aHandles) h.mouseOver = false;
}

void CGeometryArea::Update()
{
    if (!IsInUse()) return;
    const SEdges d = GetDimension();
    const SEdges& f = m_owner.ImageFrame();
    const QPoint c = GetCenter();
    for (SHandle& h : m_aHandles) {
        const unsigned a = h.alignment;
        h.visible = false;
        if (!d.IsValid() || !f.IsValid() || f.right - f.left <= 0 || f.bottom - f.top <= 0) continue;
        h.pos = QPoint((a & eLEFT) ? d.left : ((a & eRIGHT) ? d.right : c.x()),
                       (a & eTOP) ? d.top : ((a & eBOTTOM) ? d.bottom : c.y()));
        // An edge on the frame border needs 22 pixels to the centre instead of 10. In a frame
        // starting at 0, centre 100 with left 85 shows the handle at 15 pixels; centre 15 with
        // left cut to 0 has the same 15 and hides it.
        const int tLeft = d.left == f.left ? 22 : 10, tRight = d.right == f.right ? 22 : 10;
        const int tTop = d.top == f.top ? 22 : 10, tBottom = d.bottom == f.bottom ? 22 : 10;
        // A side handle has no edge on one axis; there the longer half of the box must exceed
        // kSideHandleExtent.
        bool horizontal, vertical;
        if (a & eLEFT)
            horizontal = c.x() - d.left >= tLeft;
        else if (a & eRIGHT)
            horizontal = d.right - c.x() >= tRight;
        else
            horizontal = std::max(d.right - c.x(), c.x() - d.left) > kSideHandleExtent;
        if (a & eTOP)
            vertical = c.y() - d.top >= tTop;
        else if (a & eBOTTOM)
            vertical = d.bottom - c.y() >= tBottom;
        else
            vertical = std::max(d.bottom - c.y(), c.y() - d.top) > kSideHandleExtent;
        h.visible = horizontal && vertical;
        if (!h.visible) h.mouseOver = h.active = false;
    }
}

// The smallest gap from the handle to its visible neighbours, by x within a row and by y within a
// column; diagonal ones are skipped. Side handles also count their distance to the centre. Without
// a visible handle of this alignment the result is INT_MAX.
int CGeometryArea::GetMinHandleDistance(unsigned alignment) const
{
    int best = INT_MAX;
    const QPoint c = GetCenter();
    for (const SHandle& h : m_aHandles) {
        if (h.alignment != alignment || !h.visible) continue;
        if (alignment == eLEFT || alignment == eRIGHT) best = std::min(best, std::abs(h.pos.x() - c.x()));
        if (alignment == eTOP || alignment == eBOTTOM) best = std::min(best, std::abs(h.pos.y() - c.y()));
        for (const SHandle& o : m_aHandles) {
            if (&o == &h || !o.visible) continue;
            if ((o.alignment & (eTOP | eBOTTOM)) == (alignment & (eTOP | eBOTTOM)))
                best = std::min(best, std::abs(o.pos.x() - h.pos.x()));
            else if ((o.alignment & (eLEFT | eRIGHT)) == (alignment & (eLEFT | eRIGHT)))
                best = std::min(best, std::abs(o.pos.y() - h.pos.y()));
        }
    }
    return std::max(best, 0);
}

// Half the gap less 1 keeps the circles of two neighbours apart: a gap of 50 gives 24. Small gaps
// are held at 10, where circles can overlap, and INT_MAX ends at 30.
int CGeometryArea::HandleHitDistance(int i) const
{
    const int d = GetMinHandleDistance(m_aHandles[static_cast<std::size_t>(i)].alignment);
    return std::clamp(d / 2 - 1, 10, 30);
}

bool CGeometryArea::IsHittingHandle(int i, const QPoint& p) const
{
    const SHandle& h = m_aHandles[static_cast<std::size_t>(i)];
    return h.visible && EditGeometry::Distance(p, h.pos) <= HandleHitDistance(i);
}

void CGeometryArea::handlesMove(const SMouse& e)
{
    const SEdges& f = m_owner.ImageFrame();
    if (!f.IsValid()) return;
    for (int i = 0; i < kHandleCount; ++i) {
        SHandle& h = m_aHandles[static_cast<std::size_t>(i)];
        if (!h.visible) continue;
        const QPoint p = e.pos - h.grabOffset;
        if (h.active) {
            // The centre stays fixed, so opposite edges move together: with the centre at 400,
            // pulling the left edge to 250 sets rx to 150 and puts the right edge at 550. A
            // pointer beyond the centre gives a negative difference, which kMinRadius replaces, so
            // the box does not flip over.
            const QPoint c = GetCenter(), r = GetRadius();
            int rx = r.x(), ry = r.y();
            if (h.alignment & eLEFT) rx = std::max(c.x() - p.x(), kMinRadius);
            if (h.alignment & eRIGHT) rx = std::max(p.x() - c.x(), kMinRadius);
            if (h.alignment & eTOP) ry = std::max(c.y() - p.y(), kMinRadius);
            if (h.alignment & eBOTTOM) ry = std::max(p.y() - c.y(), kMinRadius);
            SetRadius(QPoint(rx, ry));
        } else if (!e.buttonsHeld)
            h.mouseOver = m_owner.IsHittingFrame(p) && IsHittingHandle(i, p);
    }
}

// Measures the distance anew instead of using mouseOver, and grabs every handle within reach.
void CGeometryArea::handlesPress(const SMouse& e)
{
    if (!e.leftButton) return;
    for (int i = 0; i < kHandleCount; ++i) {
        SHandle& h = m_aHandles[static_cast<std::size_t>(i)];
        if (!h.visible || !IsHittingHandle(i, e.pos)) continue;
        h.grabOffset = e.pos - h.pos;
        h.active = true;
    }
}

void CGeometryArea::handlesRelease(const SMouse& e)
{
    if (!e.leftButton) return;
    for (SHandle& h : m_aHandles) {
        if (!h.visible) continue;
        h.mouseOver = h.active = false;
        h.grabOffset = QPoint();
    }
}
