/*
 * Shows the picture with its masks and brush, and turns mouse input into painter blocks, panning
 * and zooming. The handlers change the local state and emit SigUpdate with flags, while Update
 * takes such flags, has the painter refresh its brush or pick, reconverts the picture if asked and
 * repaints. Positions and zoom are worked out by m_Geometry, which has to be given the current
 * view and picture size before it calculates. m_Picture is a view onto the memory of
 * m_PictureBuffer, so the two are always released in that order.
 */
#include "CSePa_Image.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QShortcut>
#include <QWheelEvent>

#include "CRawModulePictures.h"
#include "CSePa_MaskContainer.h"
#include "CShortcutHelper.h"
#include "GuiDrawing.h"
#include "HDRCursor.h"
#include "HelperLog.h"
#include "HelperMath.h"
#include "ISePa_ViewOwner.h"
#include "ISePa_ViewPainter.h"

namespace {

// Compared with the squared distance: a move of (2, 2) gives 8 and still keeps the brush visible,
// while (3, 0) gives 9 and hides it.
constexpr int kPanSlackSquared = 8;  // a right-button pan further than sqrt(8) pixels hides the brush
constexpr int kRepaintMargin = 2;

}  // namespace

CSePa_Image::CSePa_Image(ISePa_ViewOwner* owner, QWidget* parent) : GUI::iCBaseLabel(parent), m_pOwner(owner)
{
    // Without tracking, Qt sends move events only while a button is held, and the brush and the
    // pick preview could not follow a hovering mouse.
    setMouseTracking(true);
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    iSetBorderSize(0);
    Reset();
}

CSePa_Image::~CSePa_Image() = default;

// The owner is used unchecked here, so it must be non-null and outlive the view's use of it.
ISePa_ViewPainter& CSePa_Image::painter() const { return m_pOwner->ViewPainter(); }

void CSePa_Image::Init()
{
    Exit();
    Reset();
}

void CSePa_Image::Exit()
{
    // The image wraps the buffer's memory without owning it, so it is dropped before that memory
    // goes.
    m_Picture = QImage();
    m_PictureBuffer.Destroy();
}

void CSePa_Image::Reset()
{
    m_bPanning = m_bMovedWhileDrawing = m_bShowSource = false;
    m_Geometry.Reset();
    m_BrushPos = QPoint(-1, -1);
    m_PressPos = QPoint(0, 0);
    m_LastRel = QPointF(0, 0);
    ClearPartialRepaint();
}

// The order matters: the brush and pick steps run first, so that the picture conversion, the
// cursor and the brush rectangles are based on the painter's state after them. A partial repaint
// happens only for a brush move without an image change; an empty region falls back to repainting
// the whole widget.
void CSePa_Image::Update(unsigned int flags)
{
    ISePa_ViewPainter& p = painter();
    if (p.IsDrawMode() && (flags & eBRUSH)) {
        p.GenerateBrush(m_BrushPos, GetImagePos(m_BrushPos));
        p.CommitBrush();
    }
    if (p.IsPickMode() && (flags & ePICK)) p.Pick(GetImagePos(m_BrushPos), true);
    if (flags & eIMAGE) UpdateImage();
    UpdateCursor();
    UpdatePartialRepaint();
    QRegion region;
    if ((flags & eBRUSH_MOVED) && !(flags & eIMAGE)) region = GetPartialRepaintRegion();
    if (region.isEmpty())
        repaint();
    else
        repaint(region);
}

void CSePa_Image::SetZoomStrengthRel(float strength)
{
    SetZoomParam(m_Geometry.ZoomCenter(), m_Geometry.StrengthToZoomFactor(strength));
}

void CSePa_Image::SetZoom(const QPointF& centre, float size) { SetZoomParam(centre, SizeToZoomFactor(size)); }

// Every zoom and pan ends here. The brush or pick is requested again because another image point
// now lies under an unmoved mouse. eBRUSH_MOVED is left out on purpose of the flags, since the
// whole picture shifts and a partial repaint would leave old pixels around the brush.
void CSePa_Image::SetZoomParam(const QPointF& centre, float zoom)
{
    syncGeometry();
    m_Geometry.SetZoomParam(centre, zoom);
    emit SigSetZoomAera(m_Geometry.VisibleArea());
    const ISePa_ViewPainter& p = painter();
    emit SigUpdate(p.IsDrawMode() ? eBRUSH : p.IsPickMode() ? ePICK : 0u);
}

void CSePa_Image::syncGeometry()
{
    m_Geometry.SetView(iSafeContentsRect());
    m_Geometry.SetImageSize(m_Picture.size());
}

void CSePa_Image::CalcParam()
{
    syncGeometry();
    m_Geometry.CalcParam();
}

void CSePa_Image::SetBrushPosition(const QPoint& p)
{
    m_BrushPos = m_Geometry.BrushPosition(p, painter().BlockState() == ISePa_ViewPainter::eDRAW_BLOCK);
}

// Converts the source picture while m_bShowSource is set, otherwise the painter's result. An
// invalid image leaves the previous picture on screen.
void CSePa_Image::UpdateImage()
{
    const Helper::SImageMetric image = m_bShowSource ? m_pOwner->SourceImage() : painter().GetDestImage();
    if (!image.IsValid()) return;
    // The picture wraps the buffer: it lets go before the buffer may be reallocated, and stays null
    // when the memory cannot be had (a grown buffer has released its old storage then).
    m_Picture = QImage();
    if (!m_PictureBuffer.Create(image.Size())) {
        m_PictureBuffer.Destroy();
        CalcParam();
        return;
    }
    const int w = image.Size().width(), h = image.Size().height();
    CRawModulePictures::ConvertToARGB(image.Data(), w, h, m_PictureBuffer.Data());
    // QImage does not copy this memory. Rows are packed at four bytes a pixel, so a width of 100
    // gives a stride of 400, and Format_RGB32 treats each pixel as opaque whatever its fourth byte
    // holds.
    m_Picture = QImage(reinterpret_cast<uchar*>(m_PictureBuffer.Data()), w, h, w * 4, QImage::Format_RGB32);
    CalcParam();
}

void CSePa_Image::DrawImage(QPainter& painter)
{
    const QRect imageRect = m_Geometry.ImageRect(), view = m_Geometry.View();
    if (imageRect.isEmpty() || view.isEmpty() || m_Picture.isNull()) return;
    painter.save();
    painter.setClipRect(view);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.setOpacity(1.0);
    painter.drawImage(imageRect, m_Picture);
    const CSePa_MaskContainer& masks = m_pOwner->MaskContainer();
    const QImage& mask = masks.GetSelectedMaskImage();
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    // A mask is drawn only when its size equals the picture's; one of another size would be
    // stretched over the wrong pixels.
    if (!mask.isNull() && mask.rect() == m_Picture.rect()) {
        painter.setOpacity(m_pOwner->MaskOpacity());
        painter.drawImage(imageRect, mask);
    }
    const QImage& preview = masks.GetOverlayMaskImage();
    // The parameter hides the painter() method, hence the explicit this.
    if (this->painter().IsPickMode() && !preview.isNull() && preview.rect() == m_Picture.rect()) {
        painter.setOpacity(1.0);
        painter.drawImage(imageRect, preview);
    }
    painter.restore();
}

// Sizes are in image pixels scaled to the screen. At a display scale of 0.5, the brush image fills
// a square of 512 pixels, starting 256 left of and above the centre, and a brush of size 100 gets
// a disc of radius 25. The faint disc goes under the brush image.
void CSePa_Image::DrawBrush(QPainter& painter)
{
    const QRect paint = iPaintingRect();
    const SSePa_Brush& brush = this->painter().GetBrush();
    if (m_Geometry.ImageRect().isEmpty() || paint.isEmpty() || m_Picture.isNull() || !brush.IsValid()) return;
    const float s = m_Geometry.DisplayScale();
    const int side = Helper::MathRound(1024.0f * s), half = Helper::MathRound(512.0f * s);
    const int r = Helper::MathRound(static_cast<float>(brush.iSize) * 0.5f * s);
    const QPoint c = brush.ViewPos;
    painter.save();
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.setClipRect(paint);
    painter.setPen(QPen(QColor(210, 210, 210), 1, Qt::SolidLine));
    painter.setBrush(QBrush(QColor(0x2E2E2E), Qt::SolidPattern));
    painter.setOpacity(0.25);
    painter.drawEllipse(QRect(c.x() - r, c.y() - r, 2 * r, 2 * r));
    painter.setOpacity(1.0);
    painter.drawImage(QRect(c.x() - half, c.y() - half, side, side), brush.Image);
    painter.restore();
}

void CSePa_Image::UpdatePartialRepaint()
{
    const SSePa_Brush& brush = painter().GetBrush();
    if (!painter().IsDrawMode() || !brush.IsValid()) {
        ClearPartialRepaint();
        return;
    }
    // The former rectangle is kept because the brush must be erased there as well as drawn at its
    // new place.
    m_PrevBrushArea = m_BrushArea;
    m_BrushArea = m_Geometry.BrushArea(brush.ViewPos, brush.iSize);
}

void CSePa_Image::ClearPartialRepaint() { m_PrevBrushArea = m_BrushArea = QRect(); }

QRegion CSePa_Image::GetPartialRepaintRegion() const
{
    QRegion region;
    // The margin leaves room for the outline and for rounding: a 10 by 10 rectangle at (20, 20)
    // grows to 14 by 14 at (18, 18).
    for (const QRect& r : {m_PrevBrushArea, m_BrushArea})
        if (!r.isEmpty()) region += r.adjusted(-kRepaintMargin, -kRepaintMargin, kRepaintMargin, kRepaintMargin);
    return region;
}

void CSePa_Image::UpdateCursor()
{
    const ISePa_ViewPainter& p = painter();
    // The global cursor position is asked for because Update can run without a mouse event to take
    // one from.
    if ((p.IsPickMode() || p.IsFillMode()) && iPaintingRect().contains(mapFromGlobal(QCursor::pos()))) {
        SetCursor(p.IsPickMode() ? HDRCursor::Pipette : HDRCursor::Fill);
        return;
    }
    if (QApplication::overrideCursor()) {
        QApplication::restoreOverrideCursor();
        Helper::WriteLine("CSePa_Image::UpdateCursor() -> Cursor restored.");
    }
}

// Override cursors form an application-wide stack. Pushing only when it is empty and otherwise
// replacing the top entry means that one restore is enough to undo what was set here.
void CSePa_Image::SetCursor(const QCursor& cursor)
{
    const QCursor* current = QApplication::overrideCursor();
    if (!current) {
        QApplication::setOverrideCursor(cursor);
        Helper::WriteLine("CSePa_Image::UpdateCursor() -> Cursor set.");
    } else if (!(*current == cursor)) {
        QApplication::changeOverrideCursor(cursor);
        Helper::WriteLine("CSePa_Image::UpdateCursor() -> Cursor changed.");
    }
}

void CSePa_Image::restoreCursor()
{
    if (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
}

void CSePa_Image::CreateShortcuts(CShortcutHelper* shortcuts)
{
    if (!shortcuts) return;
    // A null result just leaves that shortcut unconnected; the other two are still tried.
    if (QShortcut* s = shortcuts->CreateShortcut(this, QStringLiteral("zoomIn")))
        connect(s, &QShortcut::activated, this, &CSePa_Image::OnZoomIn);
    if (QShortcut* s = shortcuts->CreateShortcut(this, QStringLiteral("zoomOut")))
        connect(s, &QShortcut::activated, this, &CSePa_Image::OnZoomOut);
    if (QShortcut* s = shortcuts->CreateShortcut(this, QStringLiteral("zoom1To1")))
        connect(s, &QShortcut::activated, this, &CSePa_Image::OnZoom1To1);
}

void CSePa_Image::OnSetZoomCenter(QPointF rfPntCenterRel)
{
    if (isVisible()) SetZoomParam(rfPntCenterRel, m_Geometry.ZoomFactor());
}

// Toggles the zoom: from any other factor it goes back to the minimum and keeps the centre, and
// from the minimum it goes to 1:1 around the clicked point, provided that this lies on the image.
void CSePa_Image::OnDoubleClick(QPointF rfPntImageRel)
{
    if (!isVisible()) return;
    if (!Helper::MathIsEqualFlt(m_Geometry.ZoomFactor(), CSePa_ImageGeometry::fZOOM_FACTOR_MIN))
        SetZoomParam(m_Geometry.ZoomCenter(), CSePa_ImageGeometry::fZOOM_FACTOR_MIN);
    else if (IsOnImage(rfPntImageRel))
        SetZoom(rfPntImageRel, CSePa_ImageGeometry::fZOOM_SIZE_1TO1);
}

void CSePa_Image::OnWheel(int iDelta)
{
    if (isVisible()) SetZoomParam(m_Geometry.ZoomCenter(), m_Geometry.WheelZoomFactor(iDelta));
}

void CSePa_Image::OnZoomIn()
{
    if (isVisible()) OnWheel(1);
}

void CSePa_Image::OnZoomOut()
{
    if (isVisible()) OnWheel(-1);
}

void CSePa_Image::OnZoom1To1()
{
    if (!isVisible()) return;
    // A centre off the image would show 1:1 with nothing useful in the middle, so the picture's
    // centre (0.5, 0.5) replaces it.
    const QPointF centre = IsOnImage(m_Geometry.ZoomCenter()) ? m_Geometry.ZoomCenter() : QPointF(0.5, 0.5);
    SetZoom(centre, CSePa_ImageGeometry::fZOOM_SIZE_1TO1);
}

void CSePa_Image::startPanning(const QPoint& p)
{
    m_PressPos = p;
    m_LastRel = iMousePosToRel(p);
    m_bPanning = true;
}

void CSePa_Image::mousePressEvent(QMouseEvent* event)
{
    const QPoint pos = event->position().toPoint();
    ISePa_ViewPainter& p = painter();
    if (m_bPanning) {
        // a second button during a pan changes nothing
    } else if (!iPaintingRect().contains(pos)) {
        emit SigUpdate(0);
    } else if (GUI::IsActionButton(event->button())) {
        if (p.IsDrawMode()) {
            p.BeginDrawBlock();
            // Committing right after the block begins lets a click without movement apply the
            // brush that the last update generated.
            p.CommitBrush();
        } else if (p.IsPickMode()) {
            p.BeginPickBlock();
            p.Pick(GetImagePos(pos), false);
        } else if (p.IsFillMode()) {
            p.BeginFillBlock();
            p.Fill(GetImagePos(pos));
        } else {
            startPanning(pos);
        }
        emit SigUpdate(0);
    } else if (GUI::IsContextButton(event->button())) {
        // The source picture shows for as long as the context button is held; eIMAGE makes Update
        // convert it.
        m_bShowSource = true;
        startPanning(pos);
        emit SigUpdate(eIMAGE);
    }
    GUI::iCBaseLabel::mousePressEvent(event);
}

void CSePa_Image::mouseReleaseEvent(QMouseEvent* event)
{
    if (GUI::IsActionButton(event->button()) || GUI::IsContextButton(event->button())) {
        ISePa_ViewPainter& p = painter();
        const int block = p.BlockState();
        quint32 flags = 0;
        // A pan is tested first, since it may have been started in any mode and has no painter
        // block to end. Otherwise the mode and the open block must match, and the picture is
        // reconverted only if ending the block returns true.
        if (m_bPanning) {
            m_bPanning = m_bMovedWhileDrawing = false;
            flags = eBRUSH;
        } else if (p.IsDrawMode() && block == ISePa_ViewPainter::eDRAW_BLOCK) {
            flags = p.EndDrawBlock() ? eIMAGE : 0u;
        } else if (p.IsPickMode() && block == ISePa_ViewPainter::ePICK_BLOCK) {
            flags = p.EndPickBlock() ? eIMAGE : 0u;
        } else if (p.IsFillMode() && block == ISePa_ViewPainter::eFILL_BLOCK) {
            flags = p.EndFillBlock() ? eIMAGE : 0u;
        }
        if (m_bShowSource) {
            m_bShowSource = false;
            flags |= eIMAGE;
        }
        emit SigUpdate(flags);
    }
    GUI::iCBaseLabel::mouseReleaseEvent(event);
}

void CSePa_Image::mouseDoubleClickEvent(QMouseEvent* event)
{
    const Qt::MouseButton b = event->button();
    // In draw mode the action button paints, so two quick strokes must not change the zoom; only
    // the context button toggles there.
    const bool toggles =
        painter().IsDrawMode() ? GUI::IsContextButton(b) : GUI::IsActionButton(b) || GUI::IsContextButton(b);
    if (toggles) OnDoubleClick(GetImagePosRel(event->position().toPoint()));
    GUI::iCBaseLabel::mouseDoubleClickEvent(event);
}

void CSePa_Image::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint pos = event->position().toPoint();
    // Set before any signal, because Update reads m_BrushPos and not the event.
    SetBrushPosition(pos);
    const ISePa_ViewPainter& p = painter();
    if (!m_bPanning) {
        if (p.IsDrawMode())
            emit SigUpdate(eBRUSH | eBRUSH_MOVED);
        else if (p.IsPickMode())
            emit SigUpdate(ePICK);
        else if (p.IsFillMode())
            emit SigUpdate(0);
    } else if (m_Geometry.ZoomFactor() > 0.0f) {
        if (p.IsDrawMode() && !m_bMovedWhileDrawing) {
            const QPoint d = pos - m_PressPos;
            // Once past the slack the brush stays hidden until the release, even if the mouse
            // returns to where it was pressed.
            m_bMovedWhileDrawing = d.x() * d.x() + d.y() * d.y() > kPanSlackSquared;
        }
        const QPointF rel = iMousePosToRel(pos);
        const QPointF centre = m_Geometry.PanCentre(rel, m_LastRel);
        // Advancing the reference point gives PanCentre just the step since the last move, not the
        // whole way from the press.
        m_LastRel = rel;
        SetZoomParam(centre, m_Geometry.ZoomFactor());
    }
    GUI::iCBaseLabel::mouseMoveEvent(event);
}

void CSePa_Image::wheelEvent(QWheelEvent* event)
{
    // The zoom below asks for a new brush or pick, which must use the wheel event's position.
    SetBrushPosition(event->position().toPoint());
    OnWheel(event->angleDelta().y());
    GUI::iCBaseLabel::wheelEvent(event);
}

void CSePa_Image::leaveEvent(QEvent* event)
{
    if (painter().IsPickMode()) m_pOwner->MaskContainer().ClearOverlayMask();
    // An open stroke keeps its brush position when the mouse leaves; otherwise the brush is moved
    // to (-1, -1), as after Reset.
    if (painter().BlockState() != ISePa_ViewPainter::eDRAW_BLOCK) {
        SetBrushPosition(QPoint(-1, -1));
        emit SigUpdate(eBRUSH);
    }
    restoreCursor();
    GUI::iCBaseLabel::leaveEvent(event);
}

void CSePa_Image::paintEvent(QPaintEvent*)
{
    if (iContentsRect().isEmpty()) return;
    QPainter painter(this);
    // The full picture is drawn even for a partial repaint, as Qt clips the painter to the
    // requested region.
    DrawImage(painter);
    if (this->painter().IsDrawMode() && !m_bMovedWhileDrawing) DrawBrush(painter);
}

void CSePa_Image::hideEvent(QHideEvent* event)
{
    // The override cursor applies to the whole application and would otherwise outlast the hidden
    // view.
    restoreCursor();
    GUI::iCBaseLabel::hideEvent(event);
}
