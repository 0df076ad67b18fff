/*
 * Shows the large preview and turns mouse input into zooming, panning, colour picking and a look
 * at the source picture. The mouse mode decides what an event means: panning and the pipette both
 * start from idle, and the wheel works in idle alone. Handlers change the zoom or mode and emit
 * SigUpdate rather than painting. Painting goes through a back buffer, so the last finished
 * picture stays on display while a new one is pending. Zoom geometry is refreshed through Zoom(),
 * which drawing and position lookups share.
 */
#include "CRawModuleImage.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QShortcut>
#include <QWheelEvent>

#include "CRawModule.h"
#include "CRawModuleGrid.h"
#include "CRawModuleOptions.h"
#include "CRawModuleTopControls.h"
#include "CShortcutHelper.h"
#include "GuiDrawing.h"
#include "HDRCursor.h"
#include "HelperMath.h"
#include "IRawModulePanels.h"

CRawModuleImage::CRawModuleImage(CRawModule& dialog, QWidget* parent) : CRawModuleLabel(dialog, parent, false)
{
    setAttribute(Qt::WA_MouseTracking);
    // Move events are needed without a pressed button too, as the pipette cursor depends on
    // whether the mouse is over the picture.
    setMouseTracking(true);
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    SetBorderSize(fBORDER_SIZE);
    Init();
}

void CRawModuleImage::Init()
{
    Exit();
    CRawModuleLabel::Init();
    m_iMouseMode = eIDLE;
    m_bOverImage = m_bResetZoom = m_bGridDrawn = false;
    m_Zoom.Reset();
    m_LastMousePos = QPointF(0, 0);
}

void CRawModuleImage::Exit()
{
    m_BackBuffer = QImage();
    setPixmap(QPixmap());
}

CRawModuleZoom& CRawModuleImage::Zoom()
{
    const QPixmap p = pixmap();
    // Set at each access, so a new picture or a resized widget cannot leave the zoom working on
    // old geometry. Without a pixmap the picture size is empty.
    m_Zoom.SetGeometry(fSafeContentsRect(), p.isNull() ? QSizeF() : QSizeF(p.size()));
    return m_Zoom;
}

Helper::CGrowingBuffer<unsigned short>* CRawModuleImage::GetCalcBuffer() { return &m_Dialog.PreviewBuffer(); }

void CRawModuleImage::SpecialUpdate(const SRawModuleImageParam& picture)
{
    if (m_Dialog.TopControls()) m_Dialog.TopControls()->UpdateHistogramm(picture);
    // A one-shot request: the picture that meets it clears it, and later pictures keep the user's
    // zoom.
    if (!m_bResetZoom) return;
    // Preview mode sets just the factor to 1.0; otherwise the position goes to 0.5 / 0.5 as well.
    if (m_Dialog.PreviewMode())
        Zoom().SetZoomFactor(1.0f);
    else
        Zoom().SetZoom(QPointF(0.5, 0.5), 1.0f);
    m_bResetZoom = false;
}

void CRawModuleImage::Update(bool force, unsigned int index, const SRawModuleData& data)
{
    // A forced update makes the picture pending even if it was finished. Without force a finished
    // picture is repainted and a pending one is started.
    if (force) {
        SetNeedsCalc(true);
        StartCalc(index, data);
        return;
    }
    if (NeedsCalc()) {
        StartCalc(index, data);
        // While the calculation runs, the cursor is left alone; otherwise the pipette cursor is
        // brought up to date below.
        if (IsCalculating()) return;
    } else {
        repaint();
    }
    if (m_iMouseMode == ePIPETTE) UpdateCursor();
}

void CRawModuleImage::UpdateCursor()
{
    // changeOverrideCursor replaces the current override cursor and has no effect when none is
    // set, so one must have been set before.
    QApplication::changeOverrideCursor(m_bOverImage ? HDRCursor::Pipette : QCursor(Qt::ForbiddenCursor));
}

void CRawModuleImage::CreateShortcuts(CShortcutHelper* helper)
{
    if (!helper) return;
    if (QShortcut* s = helper->CreateShortcut(this, "zoomIn"))
        connect(s, &QShortcut::activated, this, &CRawModuleImage::OnZoomIn);
    if (QShortcut* s = helper->CreateShortcut(this, "zoomOut"))
        connect(s, &QShortcut::activated, this, &CRawModuleImage::OnZoomOut);
}

QPointF CRawModuleImage::GetImagePosRel(const QPoint& pos)
{
    CRawModuleZoom& zoom = Zoom();
    // The parameters must be computed for the geometry that Zoom() has just set before a position
    // is mapped with them.
    zoom.CalcParam();
    return zoom.ImagePosRel(MousePosToRel(pos), fBORDER_SIZE);
}

bool CRawModuleImage::PickColor(QColor& colour, const QPointF& p) const
{
    colour = QColor(0, 0, 0);
    const QPixmap pm = pixmap();
    if (pm.isNull() || pm.width() < 1 || pm.height() < 1) return false;
    // The far edge needs the clamp: 1.0 on a picture 800 wide gives 800, while the last column is
    // 799.
    const int x = Helper::MathClamp(Helper::MathRound(static_cast<float>(pm.width() * p.x())), 0, pm.width() - 1);
    const int y = Helper::MathClamp(Helper::MathRound(static_cast<float>(pm.height() * p.y())), 0, pm.height() - 1);
    // Copying a single pixel first avoids converting the whole pixmap to an image.
    colour = pm.copy(x, y, 1, 1).toImage().pixelColor(0, 0);
    return true;
}

void CRawModuleImage::OnWheel(int iDelta)
{
    // Zooming is blocked during a pan or while the pipette is armed.
    if (m_iMouseMode != eIDLE) return;
    Zoom().Wheel(iDelta);
    emit SigUpdate(4);
}

void CRawModuleImage::OnPipette(bool bState)
{
    if (bState) {
        // Arming is refused during a pan, and a repeated request does not disable the controls a
        // second time.
        if (m_iMouseMode != eIDLE) return;
        m_Dialog.DisableControls(this);
        m_iMouseMode = ePIPETTE;
        return;
    }
    m_Dialog.EnableControls();
    if (QWidget* w = QApplication::widgetAt(QCursor::pos())) w->update();
    m_iMouseMode = eIDLE;
}

void CRawModuleImage::mousePressEvent(QMouseEvent* event)
{
    const QPoint pos = event->position().toPoint();
    const QPointF p = GetImagePosRel(pos);
    // A press beside the picture neither starts a pan nor picks a colour, so an armed pipette
    // stays armed.
    if (CRawModuleZoom::IsOnImage(p) && GUI::IsActionButton(event->button())) {
        if (m_iMouseMode == eIDLE) {
            // Reference point for the first pan step.
            m_LastMousePos = MousePosToRel(pos);
            m_iMouseMode = ePANNING;
        } else if (m_iMouseMode == ePIPETTE) {
            QColor colour;
            if (PickColor(colour, p)) {
                // The end of the pipette is signalled before the colour. If the pick fails,
                // neither signal goes out and the black default is not passed on.
                emit SigPipette(false);
                emit SigSetColor(colour);
            }
        }
    }
    // The source picture shows while the context button is held; the release handler brings the
    // calculated one back.
    if (GUI::IsContextButton(event->button()) && m_iMouseMode == eIDLE) ShowSourceImage();
    emit SigUpdate(4);
    QLabel::mousePressEvent(event);
    event->accept();  // an ignored event would go on to the dialog: a press there aborts the pipette
}

void CRawModuleImage::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint pos = event->position().toPoint();
    const QPointF r = MousePosToRel(pos);
    m_bOverImage = CRawModuleZoom::IsOnImage(GetImagePosRel(pos));
    if (m_iMouseMode == ePANNING) {
        // Panning is incremental: moving from 0.2 over 0.3 to 0.35 passes the pairs 0.2, 0.3 and
        // 0.3, 0.35, so the last position must advance after each step.
        Zoom().Pan(m_LastMousePos, r);
        m_LastMousePos = r;
    }
    emit SigUpdate(0);
    QLabel::mouseMoveEvent(event);
    event->accept();  // an ignored event would go on to the dialog: a press there aborts the pipette
}

void CRawModuleImage::mouseReleaseEvent(QMouseEvent* event)
{
    // Tests what is shown rather than the mouse mode, so the calculated picture returns whatever
    // the mode is by then.
    if (GUI::IsContextButton(event->button()) && ShownImage() != eSHOWN_CALC) ShowCalcImage();
    // A release while the pipette is armed (after a press beside the picture) leaves it armed: the
    // panel's button and the blocked input end together through SigPipette(false) only.
    if (m_iMouseMode == ePANNING) m_iMouseMode = eIDLE;
    m_LastMousePos = QPointF(0, 0);
    emit SigUpdate(4);
    QLabel::mouseReleaseEvent(event);
    event->accept();  // an ignored event would go on to the dialog: a press there aborts the pipette
}

void CRawModuleImage::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (GUI::IsActionButton(event->button())) {
        const QPointF p = GetImagePosRel(event->position().toPoint());
        Zoom().DoubleClick(p);
        emit SigUpdate(4);
    }
    QLabel::mouseDoubleClickEvent(event);
    event->accept();  // an ignored event would go on to the dialog: a press there aborts the pipette
}

void CRawModuleImage::wheelEvent(QWheelEvent* event)
{
    OnWheel(event->angleDelta().y());
    // Unlike the other mouse events, the wheel event is left to propagate to the parent.
    event->ignore();
}

void CRawModuleImage::leaveEvent(QEvent* event)
{
    // No move event arrives outside the widget, so the flag is cleared here; an armed pipette then
    // gets the forbidden cursor at the next Update.
    m_bOverImage = false;
    emit SigUpdate(0);
    QLabel::leaveEvent(event);
}

void CRawModuleImage::paintEvent(QPaintEvent* event)
{
    CRawModuleZoom& zoom = Zoom();
    const QRectF imageRect = zoom.CalcParam();
    const QRect contents = contentsRect();
    // The buffer is replaced when the contents size changes; otherwise its old pixels are kept on
    // purpose, see the pending case below.
    if (m_BackBuffer.isNull() || m_BackBuffer.size() != contents.size()) {
        m_BackBuffer = QImage(contents.size(), QImage::Format_RGB32);
        m_BackBuffer.fill(BackgroundColor());
    }
    // Empty contents give a null image, on which no painter may be opened. The block also ends the
    // painter before the buffer is drawn to the widget.
    if (!m_BackBuffer.isNull()) {
        QPainter painter(&m_BackBuffer);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        // Lets the code below use widget coordinates: contents starting at 10,10 land at 0,0 of
        // the buffer.
        painter.translate(-contents.topLeft());
        DrawBorder(painter);
        m_bGridDrawn = false;
        const QRectF S = fSafeContentsRect();
        const QPixmap pm = pixmap();
        // While a calculation is pending the picture area is not redrawn, so the buffer still
        // holds the previous picture instead of flashing empty.
        if (!NeedsCalc() && S.width() > 0 && S.height() > 0 && !pm.isNull()) {
            painter.fillRect(S, BackgroundColor());
            painter.save();
            const bool smooth = m_Dialog.Options() ? m_Dialog.Options()->m_bSmoothTransform : true;
            painter.setRenderHint(QPainter::SmoothPixmapTransform, smooth);
            // A zoomed picture can be larger than the area inside the border and must not paint
            // over it.
            painter.setClipRect(S);
            painter.drawPixmap(imageRect, pm, QRectF(pm.rect()));
            // Drops the clip before the grid, which spans the whole contents rectangle.
            painter.restore();
            DrawGrid(painter);
        }
    }
    if (!m_BackBuffer.isNull()) {
        QPainter widget(this);
        widget.drawImage(contents.topLeft(), m_BackBuffer);
    }
    CRawModuleLabel::paintEvent(event);
}

void CRawModuleImage::DrawGrid(QPainter& painter)
{
    const QRect contents = contentsRect();
    IRawModuleControlPanel* panel = m_Dialog.ControlPanel();
    if (contents.isEmpty() || !panel || !panel->IsGridEnabled()) return;
    painter.save();
    const int d = CRawModuleGrid::Spacing(contents, panel->GridSize());
    // The caller paints in Source mode, which would replace pixels; the grid's opacity needs
    // blending with the picture below.
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.setOpacity(panel->GridOpacity());
    painter.setPen(QPen(Qt::white, 1, Qt::SolidLine));
    for (int x : CRawModuleGrid::Columns(contents, d))
        GUI::DrawShadowedLine(painter, QLine(x, contents.top(), x, contents.bottom()), -1);
    for (int y : CRawModuleGrid::Rows(contents, d))
        GUI::DrawShadowedLine(painter, QLine(contents.left(), y, contents.right(), y), -1);
    // Cleared at the start of each paint into the buffer, so it tells whether the latest one
    // included the grid.
    m_bGridDrawn = true;
    painter.restore();
}
