/*
 * Keeps a crop rectangle inside a picture frame and turns mouse input into changes to it. SetFrame
 * takes the picture, Update places and enables the handles, and from then on moves mark handles as
 * hovered, a press grabs the marked ones and further moves drag the rectangle through
 * SetSelection. SetFrame, SetSelection and OnMoveSelection leave the handles where they were, so
 * Update has to follow them; a drag calls it itself. Reset empties the frame and disables the
 * handles, and no handle can be hovered or grabbed until SetFrame and Update have run again.
 */
#include "CCropSelection.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "EditGeometryMath.h"

namespace {

// Clamp with the bounds in either order.
int clampEither(int v, int a, int b) { return a <= b ? std::clamp(v, a, b) : std::clamp(v, b, a); }

// Half away from zero; NaN and values beyond the int range are kept out of the conversion.

constexpr unsigned kAlign[CCropSelection::eHANDLE_COUNT] = {
    CCropSelection::eALIGN_LEFT | CCropSelection::eALIGN_TOP,
    CCropSelection::eALIGN_TOP | CCropSelection::eALIGN_RIGHT,
    CCropSelection::eALIGN_RIGHT | CCropSelection::eALIGN_BOTTOM,
    CCropSelection::eALIGN_LEFT | CCropSelection::eALIGN_BOTTOM,
    CCropSelection::eALIGN_TOP,
    CCropSelection::eALIGN_BOTTOM,
    CCropSelection::eALIGN_LEFT,
    CCropSelection::eALIGN_RIGHT,
    CCropSelection::eALIGN_CENTER};

bool isSingleEdge(unsigned a)
{
    return a == CCropSelection::eALIGN_LEFT || a == CCropSelection::eALIGN_TOP || a == CCropSelection::eALIGN_RIGHT ||
           a == CCropSelection::eALIGN_BOTTOM;
}

}  // namespace

// The alignments must be in place before Reset, which carries them over from the handles and does
// not read the table.
CCropSelection::CCropSelection(int handleSize) : m_iHandleSize(handleSize < 1 ? 1 : handleSize)
{
    for (int i = 0; i < eHANDLE_COUNT; ++i) m_aHandles[static_cast<std::size_t>(i)].alignment = kAlign[i];
    Reset();
}

// A screen 1920 pixels wide gives 1920 / 1440 x 3 = 4, while 1440 and anything narrower end at 3.
int CCropSelection::HandleSizeForScreen(int screenWidth)
{
    return std::max(3, EditGeometry::RoundHalfAway(static_cast<float>(screenWidth) / 1440.0f * 3.0f));
}

// Corrects only the side that was not typed. With SizeMin 40 and a given frame of 800 x 600 the
// bounds are about 0.067 and 20, so a typed width of 30 against a height of 1 raises the height to
// 30 / 20 = 1.5.
bool CCropSelection::FitTypedRatio(int changed, float& a, float& b) const
{
    if (!(m_fRatioMin > 0.0f && m_fRatioMax > 0.0f) || (changed != 0 && changed != 1)) return false;
    const auto round2 = [](float v) { return static_cast<float>(EditGeometry::RoundHalfAway(v * 100.0f)) / 100.0f; };
    const auto clampF = [](float v, float lo, float hi) {
        return lo <= hi ? std::clamp(v, lo, hi) : std::clamp(v, hi, lo);
    };
    if (changed == 0)
        b = round2(clampF(b, a / m_fRatioMax, a / m_fRatioMin));
    else
        a = round2(clampF(a, b * m_fRatioMin, b * m_fRatioMax));
    return true;
}

// Handle size, aspect, preset kind and the enabled flag survive, so the next SetFrame builds its
// default from the same aspect.
void CCropSelection::Reset()
{
    m_fRatioMin = m_fRatioMax = 1.0f;
    m_iSpiralOrientation = -1;
    m_rectFrame = m_rectDefault = m_rectSelection = SRect();
    for (SHandle& h : m_aHandles) {
        const unsigned alignment = h.alignment;
        h = SHandle();
        h.alignment = alignment;
    }
}

void CCropSelection::SetFrame(const SRect& given)
{
    // A call is ignored while a frame is held, so repeating it does not overwrite the user's
    // selection.
    if (!m_rectFrame.IsEmpty()) return;
    m_rectFrame = {given.left, given.top, given.right - 1, given.bottom - 1};
    m_rectDefault = GetDefaultSelection(m_rectFrame);
    m_rectSelection = m_rectDefault;
    // The bounds use the given size, not the reduced frame. SizeMin is at least 16, because the
    // handle size never falls below 1, so only the height needs a test for zero.
    const int gw = given.right - given.left, gh = given.bottom - given.top;
    m_fRatioMin = gh > 0 ? static_cast<float>(SizeMin()) / static_cast<float>(gh) : 1.0f;
    m_fRatioMax = static_cast<float>(gw) / static_cast<float>(SizeMin());
    std::printf("CCropSelection::SetFrame(): %d / %d\n", gw, gh);
}

// The largest centred rectangle of the aspect. In a frame 0, 0, 799, 599 with aspect 1 the height
// is the limit: both sides are 599, dx is (799 - 599) / 2 = 100 and the result is 100, 0, 699,
// 599.
CCropSelection::SRect CCropSelection::GetDefaultSelection(const SRect& frame) const
{
    if (!KeepAspect()) return frame;
    const float W = static_cast<float>(frame.Width()), H = static_cast<float>(frame.Height());
    float width = W, height = H;
    if (H > 0.0f && W / H >= m_fAspect) {
        width = H * m_fAspect;
        height = H;
    } else {
        width = W;
        height = W / m_fAspect;
    }
    const float dx = std::max((W - width) * 0.5f, 0.0f), dy = std::max((H - height) * 0.5f, 0.0f);
    const auto inX = [&](float v) { return clampEither(EditGeometry::RoundHalfAway(v), frame.left, frame.right); };
    const auto inY = [&](float v) { return clampEither(EditGeometry::RoundHalfAway(v), frame.top, frame.bottom); };
    return {inX(static_cast<float>(frame.left) + dx), inY(static_cast<float>(frame.top) + dy),
            inX(static_cast<float>(frame.left) + width + dx), inY(static_cast<float>(frame.top) + height + dy)};
}

// For preset kinds other than 1 an untouched default of a fixed aspect counts as a selection
// whenever it leaves out part of the picture.
bool CCropSelection::HasSelection() const
{
    if (m_rectFrame.IsEmpty()) return false;
    if (m_iPresetKind == 1) return !(m_rectSelection == m_rectDefault);
    return !(m_rectSelection == m_rectFrame);
}

SCropData::SRect CCropSelection::GetRel() const
{
    SCropData::SRect r;
    // An empty frame ends here too, so w and h are above zero in the divisions below.
    if (!HasSelection()) return r;
    const float w = static_cast<float>(m_rectFrame.Width()), h = static_cast<float>(m_rectFrame.Height());
    const auto rel = [](int v, float size) {
        return std::clamp(static_cast<float>(std::max(v, 0)) / size, 0.0f, 1.0f);
    };
    r.left = rel(m_rectSelection.left - m_rectFrame.left, w);
    r.right = rel(m_rectSelection.right - m_rectFrame.left, w);
    r.top = rel(m_rectSelection.top - m_rectFrame.top, h);
    r.bottom = rel(m_rectSelection.bottom - m_rectFrame.top, h);
    return r;
}

// False everywhere without a selection, so a rectangle covering the whole picture can be neither
// dragged by its centre nor reset by a double click.
bool CCropSelection::IsHitting(const QPoint& p) const
{
    return HasSelection() && p.x() >= m_rectSelection.left && p.x() <= m_rectSelection.right &&
           p.y() >= m_rectSelection.top && p.y() <= m_rectSelection.bottom;
}

void CCropSelection::SetSelection(int left, int top, int right, int bottom)
{
    m_rectSelection = {clampEither(left, m_rectFrame.left, m_rectFrame.right),
                       clampEither(top, m_rectFrame.top, m_rectFrame.bottom),
                       clampEither(right, m_rectFrame.left, m_rectFrame.right),
                       clampEither(bottom, m_rectFrame.top, m_rectFrame.bottom)};
}

void CCropSelection::Update()
{
    if (m_rectFrame.IsEmpty()) return;
    const SRect& s = m_rectSelection;
    const int cx = (s.left + s.right) / 2, cy = (s.top + s.bottom) / 2;
    const QPoint pos[eHANDLE_COUNT] = {{s.left, s.top},    {s.right, s.top}, {s.right, s.bottom},
                                       {s.left, s.bottom}, {cx, s.top},      {cx, s.bottom},
                                       {s.left, cy},       {s.right, cy},    {cx, cy}};
    // An edge handle depends on the side it changes: top and bottom need enough height, left and
    // right enough width.
    const bool wide = s.Width() >= SizeMin(), high = s.Height() >= SizeMin();
    for (int i = 0; i < eHANDLE_COUNT; ++i) {
        SHandle& h = m_aHandles[static_cast<std::size_t>(i)];
        h.pos = pos[i];
        if (i < 4)
            h.enabled = wide && high && !KeepAspect();
        else if (i == 4 || i == 5)
            h.enabled = high;
        else if (i == 6 || i == 7)
            h.enabled = wide;
        else
            h.enabled = true;
    }
}

// The lowest index wins when several handles are grabbed. A press just inside an edge grabs that
// edge and the centre together, and this order makes it resize the selection instead of moving it.
int CCropSelection::GetActiveHandle() const
{
    for (int i = 0; i < eHANDLE_COUNT; ++i)
        if (m_aHandles[static_cast<std::size_t>(i)].enabled && m_aHandles[static_cast<std::size_t>(i)].active) return i;
    return -1;
}

void CCropSelection::updateHover(const QPoint& pos, bool buttonsHeld)
{
    for (int i = 0; i < eHANDLE_COUNT; ++i) {
        SHandle& h = m_aHandles[static_cast<std::size_t>(i)];
        if (!h.enabled || h.active || buttonsHeld) continue;
        h.hover = i == eCENTER_HANDLE ? IsHitting(pos) : EditGeometry::Distance(pos, h.pos) <= HitDistance();
    }
}

void CCropSelection::OnMouseMove(const QPoint& pos, bool buttonsHeld)
{
    const int active = GetActiveHandle();
    if (active < 0)
        updateHover(pos, buttonsHeld);
    else
        dragHandle(active, pos);
}

// Picks the handles by the hover marks left by the last move or release; pos only supplies the
// grab offset.
void CCropSelection::OnMousePress(const QPoint& pos, bool leftButton)
{
    if (!leftButton) return;
    for (SHandle& h : m_aHandles) {
        if (!h.enabled || !h.hover) continue;
        h.active = true;
        h.offset = pos - h.pos;
    }
}

void CCropSelection::OnMouseRelease(const QPoint& pos, bool leftButton)
{
    if (!leftButton) return;
    for (SHandle& h : m_aHandles) {
        if (!h.enabled) continue;
        h.hover = h.active = false;
        h.offset = QPoint();
    }
    updateHover(pos, false);
}

void CCropSelection::OnLeave()
{
    if (m_rectFrame.IsEmpty()) return;
    for (SHandle& h : m_aHandles) {
        if (!h.enabled) continue;
        h.hover = h.active = false;
        h.offset = QPoint();
    }
}

bool CCropSelection::OnDoubleClick(const QPoint& pos)
{
    if (!IsHitting(pos)) return false;
    Reset();
    return true;
}

void CCropSelection::dragHandle(int index, const QPoint& pointer)
{
    const SHandle& h = m_aHandles[static_cast<std::size_t>(index)];
    const SRect& f = m_rectFrame;
    // Taking off the grab offset keeps the handle from jumping to the pointer at the first move.
    const QPoint target(clampEither(pointer.x() - h.offset.x(), f.left, f.right),
                        clampEither(pointer.y() - h.offset.y(), f.top, f.bottom));
    if (index == eCENTER_HANDLE) {
        // The delta counts from the centre placed by the last Update, so the Update after the move
        // is needed to keep the next delta right.
        OnMoveSelection(target - h.pos);
        Update();
        return;
    }
    const SRect s = m_rectSelection;
    // The dragged edge stops SizeMin short of the opposite one: with SizeMin 40 and right at 300,
    // left goes no further than 260.
    const int maxLeft = clampEither(s.right - SizeMin(), f.left, f.right);
    const int maxTop = clampEither(s.bottom - SizeMin(), f.top, f.bottom);
    const int minRight = clampEither(s.left + SizeMin(), f.left, f.right);
    const int minBottom = clampEither(s.top + SizeMin(), f.top, f.bottom);
    const unsigned a = h.alignment;
    SRect r = s;
    if (a & eALIGN_LEFT) r.left = clampEither(target.x(), f.left, maxLeft);
    if (a & eALIGN_TOP) r.top = clampEither(target.y(), f.top, maxTop);
    if (a & eALIGN_RIGHT) r.right = clampEither(target.x(), minRight, f.right);
    if (a & eALIGN_BOTTOM) r.bottom = clampEither(target.y(), minBottom, f.bottom);
    if (!KeepAspect()) {
        SetSelection(r.left, r.top, r.right, r.bottom);
    } else {
        if (!isSingleEdge(a) || !AdjustAspectOnEdge(a, r)) return;  // a corner keeps the aspect by doing nothing
        // The completed rectangle may reach beyond these limits, so every edge is limited again;
        // the limits then win over the aspect.
        SetSelection(clampEither(r.left, f.left, maxLeft), clampEither(r.top, f.top, maxTop),
                     clampEither(r.right, minRight, f.right), clampEither(r.bottom, minBottom, f.bottom));
    }
    Update();
}

// The dragged side determines the other one, spread evenly about the centre line, and is then
// computed back from it. With aspect 1.5 and r made 300 pixels wide by its left edge, half is 300
// / 3 = 100, the height counts 201 pixels and left ends at right - round(301.5) = right - 302.
bool CCropSelection::AdjustAspectOnEdge(unsigned edge, SRect& r) const
{
    const float a = m_fAspect;
    if (!(a > 0.0f) || !isSingleEdge(edge)) return false;
    const SRect& s = m_rectSelection;
    const SRect& f = m_rectFrame;
    const int cx = (s.left + s.right) / 2, cy = (s.top + s.bottom) / 2;
    if (edge == eALIGN_LEFT || edge == eALIGN_RIGHT) {
        const int maxHalf = std::min(cy - f.top, f.bottom - cy);
        const int half = clampEither(EditGeometry::RoundHalfAway(static_cast<float>(r.right - r.left + 1) / (2.0f * a)),
                                     SizeMin() / 2, maxHalf);
        r.top = cy - half;
        r.bottom = cy + half;
        // Half may have been clamped, so the width has to follow it: a half cut to 60 allows only
        // round(121 x 1.5) = 182.
        const int w = EditGeometry::RoundHalfAway(static_cast<float>(2 * half + 1) * a);
        if (edge == eALIGN_LEFT)
            r.left = r.right - w;
        else
            r.right = r.left + w;
    } else {
        const int maxHalf = std::min(cx - f.left, f.right - cx);
        const int half = clampEither(EditGeometry::RoundHalfAway(0.5f * a * static_cast<float>(r.bottom - r.top + 1)),
                                     SizeMin() / 2, maxHalf);
        r.left = cx - half;
        r.right = cx + half;
        const int h = EditGeometry::RoundHalfAway(static_cast<float>(2 * half + 1) / a);
        if (edge == eALIGN_TOP)
            r.top = r.bottom - h;
        else
            r.bottom = r.top + h;
    }
    return true;
}

// Shifts the whole rectangle back at a border, because clamping single edges would shrink it. In a
// frame ending at 799, a selection from 700 to 760 moved by 100 reaches 800 to 860 and is put back
// to 739 to 799.
void CCropSelection::OnMoveSelection(const QPoint& delta)
{
    if (delta.isNull() || m_rectSelection.IsEmpty() || m_rectFrame.IsEmpty()) return;
    const SRect& f = m_rectFrame;
    SRect s = m_rectSelection;
    const int width = s.right - s.left, height = s.bottom - s.top;
    s.left += delta.x();
    s.right += delta.x();
    if (s.left < f.left) {
        s.left = f.left;
        s.right = s.left + width;
    }
    s.top += delta.y();
    s.bottom += delta.y();
    if (s.top < f.top) {
        s.top = f.top;
        s.bottom = s.top + height;
    }
    if (s.right > f.right) {
        s.right = f.right;
        s.left = s.right - width;
    }
    if (s.bottom > f.bottom) {
        s.bottom = f.bottom;
        s.top = s.bottom - height;
    }
    SetSelection(s.left, s.top, s.right, s.bottom);
}
