/*
 * Lets the user set two ordered thresholds by dragging handles over a rendered bar. Mouse events
 * go to the handles, which decide about hover and grabbing, while the label converts pixels to
 * relative positions and moves the handles through SetHandlePos. The label does not render by
 * itself on input: it emits SigUpdate, and Update then has to be called to produce a new pixmap,
 * which paintEvent overlays with lines and handles.
 */
#include "CLuminanceLabel.h"

#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

#include "CCompareDivider.h"
#include "CCompareViewLink.h"
#include "GuiDrawing.h"
#include "HDRPixmapCreator.h"
#include "HelperMath.h"
#include "Platform.h"

namespace {

constexpr int kHatchPhase = 2;

}  // namespace

CLuminanceLabel::CLuminanceLabel(QWidget* parent) : GUI::CBaseLabel(parent)
{
    m_handles[0] = std::make_unique<CLuminanceHandle>(this);
    m_handles[1] = std::make_unique<CLuminanceHandle>(this);
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    // Without tracking, Qt sends move events only while a button is down, and the handles could
    // never become hovered.
    setMouseTracking(true);
    Reset();
}

CLuminanceLabel::~CLuminanceLabel() = default;

void CLuminanceLabel::Reset()
{
    for (unsigned i = 0; i < 2; ++i) {
        m_handles[i]->Reset();
        m_handles[i]->SetPosRel(pfHANDLE_DEFAULT_POS[i]);
    }
}

Helper::SRangedValueRel CLuminanceLabel::GetPosRel(unsigned index) const
{
    return index < 2 ? Helper::SRangedValueRel(m_handles[index]->GetPosRel()) : Helper::SRangedValueRel();
}

void CLuminanceLabel::SetHandlePos(unsigned index, float v)
{
    if (index > 1) return;
    v = std::clamp(v, 0.0f, 1.0f);
    if (index == 0) {
        m_handles[0]->SetPosRel(v);
        // The other handle moves only if it is too close: with the handles at 0.3 and 0.4, moving
        // the lower one to 0.38 pushes the upper one to 0.43, while moving it to 0.32 leaves 0.4
        // as it is.
        m_handles[1]->SetPosRel(std::clamp(m_handles[1]->GetPosRel(), v + fHANDLE_MIN_DIST_REL, 1.0f));
    } else {
        m_handles[1]->SetPosRel(v);
        m_handles[0]->SetPosRel(std::clamp(m_handles[0]->GetPosRel(), 0.0f, v - fHANDLE_MIN_DIST_REL));
    }
}

QRect CLuminanceLabel::GetGradientRect() const
{
    const int W = width(), H = height();
    // The margin of 4 pixels left and right is half the width of a grip, so a grip at either end
    // still fits into the label; the space below the gradient holds the grips.
    return Platform::kWindowsSizes ? QRect(QPoint(4, 0), QPoint(W - 5, H - 8)) : QRect(QPoint(4, 1), QPoint(W - 5, H - 12));
}

float CLuminanceLabel::GetXPosRel(int x) const
{
    // For a label 108 wide the gradient runs from 4 to 103, 100 pixels: x = 54 gives 0.5 and the
    // last pixel 0.99. The std::max calls keep the clamp range ordered and the divisor at least 1
    // when the label is too narrow for a gradient.
    const QRect g = GetGradientRect();
    return static_cast<float>(std::clamp(x, g.left(), std::max(g.left(), g.right())) - g.left()) /
           static_cast<float>(std::max(1, g.right() - g.left() + 1));
}

int CLuminanceLabel::GetPos(const Helper::SRangedValueRel& rel) const
{
    const QRect g = GetGradientRect();
    // The reverse of GetXPosRel, on the same 100 pixels: 0.5 gives 54, and 1.0 gives 104, which
    // the clamp brings back to the last pixel, 103.
    const int x = Helper::MathRound(static_cast<float>(g.left()) + static_cast<float>(g.right() - g.left() + 1) * rel.Get());
    return std::clamp(x, g.left(), std::max(g.left(), g.right()));
}

int CLuminanceLabel::GetMouseOverHandle() const
{
    for (int i = 0; i < 2; ++i)
        if (m_handles[i]->IsMouseOver()) return i;
    return -1;
}

int CLuminanceLabel::GetActiveHandle() const
{
    for (int i = 0; i < 2; ++i)
        if (m_handles[i]->IsActive()) return i;
    return -1;
}

QColor CLuminanceLabel::AdjustColor(const QColor& c) const { return isEnabled() ? c : c.darker(255); }

void CLuminanceLabel::Update(unsigned mode)
{
    const QRect g = GetGradientRect();
    const int w = g.width(), h = g.height();
    // An empty gradient or a buffer that cannot grow leaves the previous pixmap in place, as does
    // a failed rendering below.
    if (w <= 0 || h <= 0 || !m_buffer.Grow(static_cast<unsigned>(w * h))) return;
    if (!CCompareViewLink::ThresholdBar(w, h, m_buffer.Data(), static_cast<int>(mode), kHatchPhase,
                                        m_handles[0]->GetPosRel(), m_handles[1]->GetPosRel()))
        return;
    // The image wraps the buffer without copying, with w * 4 bytes per row, so the buffer must
    // stay untouched until the pixmap is made.
    QImage image(reinterpret_cast<const uchar*>(m_buffer.Data()), w, h, w * 4, QImage::Format_ARGB32);
    HDRPixmapCreator creator(&image);
    setPixmap(creator.m_Pixmap);
}

void CLuminanceLabel::paintEvent(QPaintEvent*)
{
    const QPixmap p = pixmap();
    if (!GUI::IsPixmapValid(&p)) return;
    QPainter painter(this);
    const QRect g = GetGradientRect();
    // Source mode writes the bar's pixels as they are, alpha included, instead of blending them
    // with the background; the lines and grips after it need the normal mode again.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawPixmap(g.topLeft(), p);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    if (isEnabled()) {
        painter.setPen(QColor(192, 0, 255));
        const int a = GetPos(Helper::SRangedValueRel(pfHANDLE_DEFAULT_POS[0]));
        painter.drawLine(a, g.top(), a, g.bottom());
        painter.setPen(QColor(255, 192, 0));
        const int b = GetPos(Helper::SRangedValueRel(pfHANDLE_DEFAULT_POS[1]));
        painter.drawLine(b, g.top(), b, g.bottom());
    }
    painter.setPen(AdjustColor(CCompareDivider::LineColor(1)));
    painter.setBrush(Qt::NoBrush);
    // A one-pixel outline reaches one pixel beyond the rectangle's width and height, so the
    // reduced corner puts it on the gradient's last column and row.
    painter.drawRect(QRect(g.topLeft(), QPoint(g.right() - 1, g.bottom() - 1)));
    if (isEnabled())
        for (const auto& handle : m_handles) handle->OnPaint(painter);
}

void CLuminanceLabel::emitIfShown()
{
    const QPixmap p = pixmap();
    // Before the first successful Update there is no bar, so mouse input requests no rendering.
    if (GUI::IsPixmapValid(&p)) emit SigUpdate();
}

void CLuminanceLabel::mousePressEvent(QMouseEvent* event)
{
    for (auto& handle : m_handles) {
        handle->OnMousePressEvent(event);
        // The hit ranges of close handles overlap, and both can be hovered; stopping at the first
        // active one ensures that a press grabs a single handle, the lower one in doubt.
        if (handle->IsActive()) break;
    }
    emitIfShown();
}

void CLuminanceLabel::mouseMoveEvent(QMouseEvent* event)
{
    const int active = GetActiveHandle();
    if (active >= 0) {
        const CLuminanceHandle& h = *m_handles[active];
        float v = GetXPosRel(event->position().toPoint().x() + h.GetGrabOffset());
        // Leaves room for the other handle: the lower one stops at 0.95 and the upper one at 0.05.
        // SetHandlePos relies on this, since its std::clamp needs a lower bound that does not
        // exceed the upper one.
        v = active == 0 ? std::clamp(v, 0.0f, 1.0f - fHANDLE_MIN_DIST_REL) : std::clamp(v, fHANDLE_MIN_DIST_REL, 1.0f);
        SetHandlePos(static_cast<unsigned>(active), v);
    } else {
        for (auto& handle : m_handles) handle->OnMouseMoveEvent(event);
    }
    emitIfShown();
}

void CLuminanceLabel::mouseReleaseEvent(QMouseEvent* event)
{
    for (auto& handle : m_handles)
        if (handle->IsActive()) handle->OnMouseReleaseEvent(event);
    emitIfShown();
}

void CLuminanceLabel::mouseDoubleClickEvent(QMouseEvent*)
{
    // Qt sends the double click in place of the second press, so no drag starts; the first click's
    // release has left the hover state up to date.
    const int over = GetMouseOverHandle();
    if (over < 0) return;
    SetHandlePos(static_cast<unsigned>(over), pfHANDLE_DEFAULT_POS[over]);
    emit SigUpdate();
}

void CLuminanceLabel::leaveEvent(QEvent*)
{
    for (auto& handle : m_handles) handle->OnLeaveEvent();
    emitIfShown();
}
