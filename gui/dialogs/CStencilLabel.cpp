/*
 * Turns mouse input into changes of the view geometry and the stencil list, and paints both over
 * the window's pixmap. Each handler first converts the pointer to picture coordinates, then pans,
 * zooms or passes the event to a stencil, and ends with SigUpdate rather than repainting itself.
 * Moves set the hover flags that a later press or double-click relies on, and a release asks for
 * the new retouched picture through SigCreatePixmap. Whether handles can be edited depends on the
 * zoom, so the handlers and the drawing code both ask IsStencilEditEnabled.
 */
#include "CStencilLabel.h"

#include <QCursor>
#include <QEnterEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPen>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

#include "GuiDrawing.h"
#include "HelperMath.h"
#include "IStencilViewOwner.h"

namespace {

constexpr float kShadowWidth = 2.0f;
// The source handle is a dashed circle: 8 arcs of 22 degrees, the first starting at -11 degrees.
constexpr int kSourceArcs = 8;
constexpr float kSourceArcStart = -11.0f;
// Eight steps of 45 degrees close the circle. The arcs run from -11 to 11, 34 to 56 and so on,
// which leaves gaps of 23 degrees.
constexpr float kSourceArcStep = 45.0f;
constexpr float kSourceArcSpan = 22.0f;

QPoint rounded(const QPointF& p) { return QPoint(Helper::MathRound(float(p.x())), Helper::MathRound(float(p.y()))); }

// Written as a negation so that a NaN width or height counts as empty too.
bool isEmpty(const QRectF& r) { return !(r.width() > 0.0 && r.height() > 0.0); }

}  // namespace

CStencilLabel::CStencilLabel(IStencilViewOwner* window, QWidget* parent)
    : GUI::CBaseLabel(parent), m_pWindow(window), m_List(this)
{
    // Without tracking Qt reports moves only while a button is held, and neither hover flags nor
    // the new-stencil cursor would follow the pointer.
    setMouseTracking(true);
    SetBorderSize(fBORDER_SIZE);
    connect(&m_List, &CStencilList::SigCreatePixmap, this, &CStencilLabel::SigCreatePixmap);
    Reset();
}

CStencilLabel::~CStencilLabel() = default;

const unsigned short* CStencilLabel::InputImage() const { return m_pWindow ? m_pWindow->Image() : nullptr; }

QSize CStencilLabel::ImageSize() const
{
    // Without the picture itself there is nothing to map: the size counts as empty too.
    if (!InputImage()) return QSize();
    const QSize size = m_pWindow->ImageSize();
    return size.width() > 0 && size.height() > 0 ? size : QSize();
}

QPointF CStencilLabel::ViewPos(const CImagePosRel& pos) const { return m_Geometry.GetImagePos(pos.ToPointF()); }

double CStencilLabel::ViewRadius(float radiusRel) const { return m_Geometry.RadiusRelToRadius(radiusRel); }

bool CStencilLabel::ShowsAllSources() const { return m_pWindow && m_pWindow->ShowsAllSources(); }

SStencilData CStencilLabel::NewStencilTemplate() const
{
    return m_pWindow ? m_pWindow->NewStencilTemplate() : SStencilData();
}

// Hands the geometry the label's present contents and picture size. The zoom setters, CalcParam
// and panning call it first, so that they never work with sizes from before a resize or a change
// of picture.
void CStencilLabel::setGeometryInputs()
{
    m_Geometry.SetContents(fContentsRect());
    m_Geometry.SetImageSize(ImageSize());
}

void CStencilLabel::CalcParam()
{
    setGeometryInputs();
    m_Geometry.CalcParam();
}

// The geometry is computed before the slots are updated, because stencils get their view positions
// and radii through it. This repaints directly and emits no SigUpdate, whereas the mouse handlers
// emit that signal and leave the recomputing to the window.
void CStencilLabel::Update()
{
    CalcParam();
    for (unsigned i = 0; i < CStencilList::kSlots; ++i) m_List.Slot(i).Update();
    update();
}

void CStencilLabel::Reset()
{
    m_Geometry.Reset();
    m_bPanning = false;
    m_bMouseInside = false;
    m_MousePos = m_LastMousePos = QPointF(0, 0);
    m_MouseViewPos = QPoint(0, 0);
    m_MouseImagePos.Reset();
}

// Like the other zoom setters below, this changes the geometry only; the caller has to emit
// SigUpdate or recompute the view.
void CStencilLabel::SetZoomFactor(float zoom)
{
    setGeometryInputs();
    m_Geometry.SetZoomFactor(zoom);
}

void CStencilLabel::SetInitialZoom()
{
    setGeometryInputs();
    m_Geometry.SetInitialZoom();
}

void CStencilLabel::Zoom(float factor)
{
    setGeometryInputs();
    m_Geometry.Zoom(factor);
}

void CStencilLabel::SetZoomStrengthRel(float strength)
{
    setGeometryInputs();
    m_Geometry.SetZoomStrengthRel(strength);
}

void CStencilLabel::OnSetZoomCenter(QPointF rfPosRel)
{
    m_Geometry.SetZoomCenter(rfPosRel);
    emit SigUpdate();
}

// Only the sign of iDelta matters, not its size, which is why OnZoomIn and OnZoomOut can pass 1
// and -1.
void CStencilLabel::OnWheel(int iDelta, QPoint rPos)
{
    Zoom(iDelta < 0 ? 1.0f / fZOOM_DELTA : fZOOM_DELTA);
    updateMousePos(rPos);
    // Zooming out can make the handles too small to edit, and a new stencil could not be placed
    // then.
    if (!IsStencilEditEnabled()) emit SigSetNewStencil(false);
    emit SigUpdate();
}

// No mouse event supplies a position here, so the global cursor is mapped into the label.
void CStencilLabel::OnZoomIn() { OnWheel(1, mapFromGlobal(QCursor::pos())); }

void CStencilLabel::OnZoomOut() { OnWheel(-1, mapFromGlobal(QCursor::pos())); }

// Stores one pointer position in three forms: view pixels, relative to the contents for panning,
// and relative to the picture for stencils. It must run before hitTest, which passes
// m_MouseImagePos on.
void CStencilLabel::updateMousePos(const QPoint& pos)
{
    m_MouseViewPos = pos;
    m_MousePos = MousePosToRel(pos);
    m_MouseImagePos = GetImagePosRel(pos);
}

void CStencilLabel::hitTest(const QPoint& pos, bool pressed)
{
    for (unsigned i = 0; i < CStencilList::kSlots; ++i) m_List.Slot(i).ClrMouseOver();
    const unsigned selected = m_List.SelectedIdx();
    // The selected stencil gets the move first, so a handle being dragged keeps it even when
    // another stencil lies under the pointer. If it reports a hit, the loop below does not run at
    // all.
    if (selected != CStencilList::kNone) m_List.Slot(selected).OnMouseMove(pos, m_MouseImagePos, pressed);
    // Small stencils stand behind large ones (sorted by radius): scanning down reaches them first.
    for (int i = int(CStencilList::kSlots) - 1; i >= 0 && !m_List.IsMouseOver(); --i)
        m_List.Slot(unsigned(i)).OnMouseMove(pos, m_MouseImagePos, pressed);
}

// Outside new-stencil mode no hit test is made here: the press goes to the stencil that the last
// move marked as hovered. A press on free picture area with the action button starts panning, and
// a press outside the picture only deselects.
void CStencilLabel::mousePressEvent(QMouseEvent* event)
{
    const QPoint pos = event->position().toPoint();
    const bool action = GUI::IsActionButton(event->button());
    updateMousePos(pos);
    m_List.Deselect();
    if (m_MouseImagePos.IsHittingImage()) {
        if (m_pWindow && m_pWindow->IsNewStencilMode()) {
            emit SigSetNewStencil(false);  // the mode ends with this click
            if (IsStencilEditEnabled() && action) {
                const unsigned added = m_List.AddStencil(m_MouseImagePos.ToPointF());
                // An index outside the slots means there is no new stencil to grab, so the press
                // ends without one.
                if (added < CStencilList::kSlots) {
                    hitTest(pos, true);
                    // A smaller stencil under the pointer ends the scan before it reaches the new one;
                    // the new one still takes the press, so that it can be dragged at once.
                    CStencil& stencil = m_List.Slot(added);
                    if (!stencil.IsMouseOver()) stencil.OnMouseMove(pos, m_MouseImagePos, true);
                    stencil.OnMousePress(m_MouseImagePos, true);
                }
            }
        } else if (m_List.IsMouseOver() && IsStencilEditEnabled()) {
            m_List.Slot(m_List.MouseOverIdx()).OnMousePress(m_MouseImagePos, action);
        } else if (!m_List.IsSelected() && action) {
            m_bPanning = true;
            m_LastMousePos = m_MousePos;
        }
    }
    emit SigUpdate();
}

void CStencilLabel::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint pos = event->position().toPoint();
    updateMousePos(pos);
    if (m_bPanning) {
        if (GetZoomFactor() > 0.0f) {
            setGeometryInputs();
            // Pans by the step since the last event, not since the press: pointer positions 0.40,
            // 0.45 and 0.47 give steps of 0.05 and 0.02. Hence m_LastMousePos moves along each
            // time.
            m_Geometry.Pan(m_MousePos - m_LastMousePos);
            m_LastMousePos = m_MousePos;
        }
    } else if (IsStencilEditEnabled()) {
        // A move event carries no single button, so the held state comes from buttons().
        hitTest(pos, GUI::IsActionButtonPressed(event->buttons()));
    }
    emit SigUpdate();
}

void CStencilLabel::mouseReleaseEvent(QMouseEvent*)
{
    // A pan leaves the stencils alone, so it costs no search and no new picture.
    if (!m_bPanning) {
        const unsigned selected = m_List.SelectedIdx();
        // The retouched picture follows a drag once, here: the source is searched again and the
        // stencils whose sources the destination now covers search theirs.
        if (selected != CStencilList::kNone) {
            m_List.UpdateStencilData(selected, false);
            emit SigCreatePixmap();
        }
    }
    m_bPanning = false;
    m_LastMousePos = QPointF(0, 0);
    emit SigUpdate();
}

// Qt delivers this instead of the second press, so mousePressEvent does not run for it. On a
// stencil's source handle it toggles best match, on its destination it does nothing, and elsewhere
// it returns to zoom 1.
void CStencilLabel::mouseDoubleClickEvent(QMouseEvent* event)
{
    updateMousePos(event->position().toPoint());
    if (IsStencilEditEnabled() && m_List.IsMouseOver()) {
        if (m_List.Slot(m_List.MouseOverIdx()).MouseOverElement() == CStencilElement::eSource)
            emit SigToggleBestMatch();
        return;
    }
    SetZoomFactor(1.0f);
    // SetZoomFactor has already passed in the current sizes, so the geometry can be recomputed
    // directly.
    m_Geometry.CalcParam();
    emit SigUpdate();
}

void CStencilLabel::wheelEvent(QWheelEvent* event)
{
    OnWheel(event->angleDelta().y(), event->position().toPoint());
    // Accepting keeps the wheel event from travelling on to the parent widget.
    event->accept();
}

void CStencilLabel::enterEvent(QEnterEvent* event)
{
    m_bMouseInside = true;
    emit SigUpdate();
    GUI::CBaseLabel::enterEvent(event);
}

void CStencilLabel::leaveEvent(QEvent* event)
{
    m_bMouseInside = false;
    emit SigUpdate();
    GUI::CBaseLabel::leaveEvent(event);
}

void CStencilLabel::paintEvent(QPaintEvent*)
{
    if (!m_pWindow) return;
    const QPixmap pixmap = m_pWindow->GetPixmap(0);
    const QRectF safe = fSafeContentsRect(), area = m_Geometry.ImageArea();
    if (pixmap.isNull() || isEmpty(safe) || isEmpty(area) || ImageSize().isEmpty()) return;
    QPainter painter(this);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.fillRect(contentsRect(), BackgroundColor());
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    DrawBorder(painter);
    // When zoomed in, the picture area is larger than the view; the clip keeps it off the border.
    painter.setClipRect(safe);
    painter.drawPixmap(area, pixmap, QRectF(pixmap.rect()));
    // With the pointer outside the window the plain picture is shown, without handles.
    if (!m_pWindow->IsMouseInWindow()) return;
    // Narrowed to the visible picture, so handles near its edge do not spill into the free margin.
    painter.setClipRect(safe.intersected(area));
    drawStencils(painter);
    drawNewStencilCursor(painter);
}

void CStencilLabel::drawStencils(QPainter& painter) const
{
    // Idle stencils first, then the one under the mouse, the selected one on top.
    for (int pass = 0; pass < 3; ++pass)
        for (unsigned i = 0; i < CStencilList::kSlots; ++i) {
            const CStencil& s = m_List.Slot(i);
            // Selection outranks hover, so a stencil that is both is drawn once, in the last pass.
            const int kind = s.IsSelected() ? 2 : s.IsMouseOver() ? 1 : 0;
            if (kind == pass) drawStencil(painter, s);
        }
}

namespace {

// Idle grey; while editing is allowed white for the selected stencil, yellow for the one under the mouse.
QPen stencilPen(const CStencil& s, bool editing)
{
    QRgb colour = CStencil::RGB_IDLE;
    if (editing && s.IsSelected())
        colour = CStencil::RGB_SELECTED;
    else if (editing && s.IsMouseOver())
        colour = CStencil::RGB_MOUSE_OVER;
    return QPen(QColor(colour), 1, Qt::SolidLine);
}

}  // namespace

void CStencilLabel::drawStencil(QPainter& painter, const CStencil& s) const
{
    if (!s.IsValid()) return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    const bool editing = IsStencilEditEnabled();
    const QPointF src = s.SrcPos(), dst = s.DstPos();
    const double r = s.Radius();
    QPointF from = src, to = dst;
    if (editing) {
        // From rim to rim: the line leaves the source circle towards the destination and stops at
        // the destination circle (nothing left of it when the circles overlap).
        const QPointF d = dst - src;
        const double length = std::hypot(d.x(), d.y());
        // Coinciding centres have no direction, and dividing by the zero length must be avoided.
        if (length > 0.0) {
            const QPointF u = d / length;
            from = src + u * r;
            const double rest = std::hypot(dst.x() - from.x(), dst.y() - from.y());
            // With centres at x = 100 and 200 and r = 20, the line starts at 120, rest is 80, and
            // it ends at 180. With the second centre at 130, rest is 10 and the maximum with 0
            // leaves a line of no length.
            to = from + u * std::max(0.0, rest - r);
        } else {
            to = from;
        }
    }
    // The destination is drawn for each valid stencil, the source and its line only on request or
    // while the stencil is hovered or selected.
    if (ShowsAllSources() || s.IsMouseOver() || s.IsSelected()) {
        painter.setPen(stencilPen(s, editing));
        GUI::DrawShadowedLine(painter, QLine(rounded(from), rounded(to)), kShadowWidth);
        drawElement(painter, s.Source());
    }
    drawElement(painter, s.Destination());
    painter.restore();
}

void CStencilLabel::drawElement(QPainter& painter, const CStencilElement& e) const
{
    const CStencil& s = e.Stencil();
    painter.setPen(stencilPen(s, IsStencilEditEnabled()));
    const QPoint c = rounded(e.Pos());
    // Below the editing size a circle would be too small to read, so source and destination both
    // become crosses of fixed size.
    if (!IsStencilEditEnabled()) {
        GUI::DrawShadowedCross(painter, QPointF(c), float(CStencilElement::fCROSS_SIZE), kShadowWidth);
        return;
    }
    const int r = Helper::MathRound(float(e.Radius()));
    if (e.Type() == CStencilElement::eDestination) {
        GUI::DrawShadowedEllipse(painter, c, r, kShadowWidth);
        return;
    }
    for (int k = 0; k < kSourceArcs; ++k)
        GUI::DrawShadowedArc(painter, c, r, kSourceArcStart + kSourceArcStep * float(k), kSourceArcSpan, kShadowWidth);
    if (s.GetData().bFindBestMatch) return;
    // A source placed by hand: four strokes from the corners of the circle's square half-way in.
    const int half = Helper::MathRound(float(e.Radius()) * 0.5f);
    // For r = 20 the upper left stroke runs from (-20, -20) to (-10, -10) relative to the centre,
    // crossing the circle on its way in.
    for (const QPoint sign : {QPoint(-1, -1), QPoint(1, -1), QPoint(-1, 1), QPoint(1, 1)})
        GUI::DrawShadowedLine(
            painter, QLine(c + QPoint(sign.x() * r, sign.y() * r), c + QPoint(sign.x() * half, sign.y() * half)),
            kShadowWidth);
}

void CStencilLabel::drawNewStencilCursor(QPainter& painter) const
{
    // m_pWindow needs no test because paintEvent has already returned without one.
    if (!m_pWindow->IsNewStencilMode() || !m_bMouseInside || !m_MouseImagePos.IsHittingImage()) return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(QPen(QColor(CStencil::RGB_NEW), 1, Qt::SolidLine));
    const int r = Helper::MathRound(float(RadiusRelToRadius(NewStencilTemplate().fRadius)));
    // The centre is mapped back from the picture position, so the circle marks the spot where a
    // click would place the stencil, at the template's radius for the current zoom.
    GUI::DrawShadowedEllipse(painter, rounded(GetImagePos(m_MouseImagePos.ToPointF())), r, kShadowWidth);
    painter.restore();
}
