/*
 * Shows the picture to be cropped and draws the caption preview, selection, help lines and handles
 * over it. Mouse events and shortcuts go to m_Selection, which holds the geometry, and SigUpdate
 * then tells the listeners; without a pixmap this input leaves the selection alone.
 * SetImageFrameRel sets the frame that the selection and the caption preview are both measured
 * against. Painting only reads this state, and it stops after the picture while the selection's
 * frame is empty.
 */
#include "CCropLabel.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QShortcut>
#include <QVector>
#include <cmath>

#include "CCropHelpLines.h"
#include "CCropWindow.h"
#include "CShortcutHelper.h"
#include "CEditViewLink.h"
#include "GuiDrawing.h"
#include "HelperMath.h"

namespace {

// The colour comes packed as 0xRRGGBB: 0xFF8000 gives red 255, green 128 and blue 0. It is fetched
// at each paint, so a changed setting shows with the next repaint.
QColor lineColour()
{
    const int c = CEditViewLink::LineColor(1);
    return QColor((c >> 16) & 0xFF, (c >> 8) & 0xFF, c & 0xFF);
}

}  // namespace

// The window may be null: the handle size is then 3, and painting leaves out the caption and the
// help lines.
CCropLabel::CCropLabel(CCropWindow* window)
    : GUI::CBaseLabel(window), m_pWindow(window), m_Selection(window ? window->HandleSize() : 3)
{
    // Without tracking, Qt sends move events only while a button is down, and the selection would
    // not learn of plain hovering.
    setMouseTracking(true);
    Reset();
}

void CCropLabel::Reset()
{
    m_Selection.Reset();
    m_rectImageFrame = {};
}

bool CCropLabel::hasPicture() const
{
    const QPixmap p = pixmap();
    return !p.isNull();
}

// Turns fractions of the area inside the border into label pixels. With a border of 10 and a width
// of 420 the area runs from 10 to 410, so 0.25 becomes 110, and 1.2 is held at 410. Width and
// height are read only here, so the label needs its final size before the call, and a resize calls
// for a new one.
void CCropLabel::SetImageFrameRel(float left, float top, float right, float bottom)
{
    const int b = m_Selection.BorderSize();
    const int vl = b, vt = b, vr = width() - b, vb = height() - b;
    const float w = static_cast<float>(vr - vl), h = static_cast<float>(vb - vt);
    const auto x = [&](float rel) { return Helper::MathClamp(vl + Helper::MathRound(rel * w), vl, vr); };
    const auto y = [&](float rel) { return Helper::MathClamp(vt + Helper::MathRound(rel * h), vt, vb); };
    m_rectImageFrame = {x(left), y(top), x(right), y(bottom)};
    m_Selection.SetFrame(m_rectImageFrame);
}

void CCropLabel::CreateShortcuts(CShortcutHelper* helper)
{
    if (!helper) return;
    helper->SetCategory(QStringLiteral("CropWindow"));
    const CShortcutHelper::EModifier modifiers[] = {CShortcutHelper::eNONE, CShortcutHelper::eSHIFT,
                                                    CShortcutHelper::eCONTROL};
    const char* names[] = {"moveLeft", "moveRight", "moveUp", "moveDown"};
    // Modifier and direction are packed into one id from 0 to 11: shift with up is 4 * 1 + 2 = 6.
    // The order of both arrays must match the tables in OnMoveSelection.
    for (int m = 0; m < 3; ++m)
        for (int n = 0; n < 4; ++n) {
            QShortcut* s = helper->CreateShortcut(this, QString::fromLatin1(names[n]), modifiers[m]);
            if (!s) continue;  // no key configured for this entry
            // Holding the key down moves the selection once, not repeatedly.
            s->setAutoRepeat(false);
            const int id = 4 * m + n;
            // The id is captured by value because it differs for each shortcut; naming this as the
            // context ends the connection together with the label.
            connect(s, &QShortcut::activated, this, [this, id] { OnMoveSelection(id); });
        }
}

void CCropLabel::OnMoveSelection(int id)
{
    // The range test also protects the table lookups below, which have 3 steps and 4 directions.
    if (!hasPicture() || id < 0 || id > 11) return;
    static constexpr int kStep[3] = {1, 5, 10};
    static constexpr int kDx[4] = {-1, 1, 0, 0}, kDy[4] = {0, 0, -1, 1};
    // Id 6 gives 6 / 4 = 1, a step of 5 pixels, and 6 % 4 = 2, which is up, so the selection moves
    // by (0, -5).
    const int step = kStep[id / 4];
    m_Selection.OnMoveSelection(QPoint(kDx[id % 4] * step, kDy[id % 4] * step));
    m_Selection.Update();
    emit SigUpdate(0);
}

void CCropLabel::mousePressEvent(QMouseEvent* event)
{
    if (hasPicture()) {
        // Other buttons are reported as well, with false, so it is the selection that decides what
        // they do.
        m_Selection.OnMousePress(event->position().toPoint(), event->button() == Qt::LeftButton);
        emit SigUpdate(3);
    }
    GUI::CBaseLabel::mousePressEvent(event);
}

void CCropLabel::mouseReleaseEvent(QMouseEvent* event)
{
    if (hasPicture()) {
        m_Selection.OnMouseRelease(event->position().toPoint(), event->button() == Qt::LeftButton);
        emit SigUpdate(3);
    }
    GUI::CBaseLabel::mouseReleaseEvent(event);
}

void CCropLabel::mouseDoubleClickEvent(QMouseEvent* event)
{
    // Only a double click the selection accepts is signalled, whereas press and release are
    // signalled each time.
    if (hasPicture() && m_Selection.OnDoubleClick(event->position().toPoint())) emit SigUpdate(3);
    GUI::CBaseLabel::mouseDoubleClickEvent(event);
}

void CCropLabel::mouseMoveEvent(QMouseEvent* event)
{
    if (hasPicture()) {
        // For a move event button() is always NoButton, so the held buttons are asked instead;
        // here any button counts, not just the left one.
        m_Selection.OnMouseMove(event->position().toPoint(), event->buttons() != Qt::NoButton);
        emit SigUpdate(0);
    }
    GUI::CBaseLabel::mouseMoveEvent(event);
}

void CCropLabel::leaveEvent(QEvent* event)
{
    if (hasPicture()) {
        m_Selection.OnLeave();
        emit SigUpdate(3);
    }
    GUI::CBaseLabel::leaveEvent(event);
}

void CCropLabel::paintEvent(QPaintEvent*)
{
    if (!hasPicture()) return;
    QPainter painter(this);
    // Source mode copies the picture's pixels with their alpha instead of blending them with the
    // background. The overlays need blending, so the mode is set back right after.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    const int b = m_Selection.BorderSize();
    // The picture starts one border in, the same offset SetImageFrameRel uses, which keeps the
    // frame and the visible picture aligned.
    painter.drawPixmap(b, b, pixmap());
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    if (m_Selection.Frame().IsEmpty()) return;
    // The caption preview lies in the selection mapped back onto the picture frame.
    const SCropData::SRect rel = m_Selection.GetRel();
    const CCropSelection::SRect& f = m_rectImageFrame;
    const float fw = static_cast<float>(f.Width()), fh = static_cast<float>(f.Height());
    // The relative values count from the frame, not from the label: a frame starting at 10 and 400
    // wide puts a relative left of 0.5 at 210.
    const int l = f.left + Helper::MathRound(rel.left * fw), t = f.top + Helper::MathRound(rel.top * fh);
    const int r = f.left + Helper::MathRound(rel.right * fw), bt = f.top + Helper::MathRound(rel.bottom * fh);
    if (m_pWindow) DrawText(painter, QRect(l, t, r - l, bt - t), m_pWindow->GetCropData(), true);
    // Drawn after the caption, so lines and handles stay visible on top of it.
    paintSelection(painter);
}

void CCropLabel::paintSelection(QPainter& painter)
{
    const CCropSelection::SRect& s = m_Selection.Selection();
    painter.save();
    painter.setPen(QPen(lineColour(), 1, Qt::DashDotLine));
    // Separate lines start the dash pattern anew at the left or top end of each side.
    painter.drawLine(s.left, s.top, s.right, s.top);
    painter.drawLine(s.left, s.top, s.left, s.bottom);
    painter.drawLine(s.right, s.top, s.right, s.bottom);
    painter.drawLine(s.left, s.bottom, s.right, s.bottom);
    painter.restore();
    if (m_pWindow) paintHelpers(painter, s, m_pWindow->GetCropData());
    // While a handle is active none are drawn, which leaves the view of the selection's edges
    // free.
    if (m_Selection.IsHandleActive()) return;
    // The loop stops before the centre handle, so that one gets no mark; handles to be painted
    // must stand before it in the enum.
    for (int i = 0; i < CCropSelection::eCENTER_HANDLE; ++i) paintHandle(painter, m_Selection.Handle(i));
}

void CCropLabel::paintHelpers(QPainter& painter, const CCropSelection::SRect& s, const SCropData& data)
{
    painter.save();
    // The centre mark does not depend on the branch below and can appear together with either kind
    // of help lines.
    if (data.bHelperCenter && CCropHelpLines::CenterVisible(s, data.iHelperType)) {
        painter.setPen(QPen(Qt::lightGray, 1, Qt::SolidLine));
        GUI::DrawShadowedEllipse(painter, CCropHelpLines::Center(s), CCropHelpLines::kCenterRadius, 2.0f);
    }
    if (data.iHelperType == 1) {
        painter.setPen(QPen(Qt::lightGray, 1, Qt::DashLine));
        for (const QLine& line : CCropHelpLines::Lines(s, data.fHelperPortion))
            GUI::DrawShadowedLine(painter, line, 0.0f);
    } else if (data.iHelperType == 2) {
        const CCropHelpLines::SSpiral spiral = CCropHelpLines::Spiral(s, data, m_Selection.SpiralOrientation());
        painter.setPen(QPen(Qt::gray, 1, Qt::DotLine));
        // The frames come first, so the arcs lie over them; each arc spans a quarter turn from its
        // start angle.
        for (const QLine& line : spiral.frames) painter.drawLine(line);
        painter.setPen(QPen(Qt::lightGray, 1, Qt::DashLine));
        for (const CCropHelpLines::SArc& arc : spiral.arcs)
            GUI::DrawShadowedArc(painter, arc.ellipse, static_cast<float>(arc.startAngle), 90.0f, 0.0f);
    }
    painter.restore();
}

void CCropLabel::paintHandle(QPainter& painter, const CCropSelection::SHandle& h)
{
    if (!h.enabled) return;
    const int s = m_Selection.HandleSize(), l = m_Selection.HandleSizeLarge();
    QVector<QPoint> pts;
    const unsigned a = h.alignment;
    // A corner needs a horizontal and a vertical flag at once; a single flag means the handle of a
    // side.
    const bool corner = (a & (CCropSelection::eALIGN_LEFT | CCropSelection::eALIGN_RIGHT)) &&
                        (a & (CCropSelection::eALIGN_TOP | CCropSelection::eALIGN_BOTTOM));
    if (corner) {
        // The points below describe the top left corner. A right handle mirrors them in x and a
        // bottom one in y, so one table serves all four corners.
        const int sx = (a & CCropSelection::eALIGN_RIGHT) ? -1 : 1, sy = (a & CCropSelection::eALIGN_BOTTOM) ? -1 : 1;
        // An L whose arms point into the selection. With s = 3 and l = 10 it reaches from -3 to 10
        // both ways, each arm is 6 wide, and (3, 3) is the inner bend; the offsets of 2 cut the
        // outer corners.
        const QPoint base[] = {{-(s - 2), -s}, {l - 2, -s}, {l, -(s - 2)}, {l, s - 2},  {l - 2, s},    {s, s},
                               {s, l - 2},     {s - 2, l},  {-(s - 2), l}, {-s, l - 2}, {-s, -(s - 2)}};
        for (const QPoint& p : base) pts.append(h.pos + QPoint(sx * p.x(), sy * p.y()));
    } else if (a & (CCropSelection::eALIGN_LEFT | CCropSelection::eALIGN_RIGHT)) {
        // An upright bar for the left and right sides, 2 * s wide and 2 * l high; the last branch
        // draws the same shape lying down.
        for (const QPoint& p : {QPoint(-s, -(l - 2)), QPoint(-(s - 2), -l), QPoint(s - 2, -l), QPoint(s, -(l - 2)),
                                QPoint(s, l - 2), QPoint(s - 2, l), QPoint(-(s - 2), l), QPoint(-s, l - 2)})
            pts.append(h.pos + p);
    } else {
        for (const QPoint& p : {QPoint(-l, -(s - 2)), QPoint(-(l - 2), -s), QPoint(l - 2, -s), QPoint(l, -(s - 2)),
                                QPoint(l, s - 2), QPoint(l - 2, s), QPoint(-(l - 2), s), QPoint(-l, s - 2)})
            pts.append(h.pos + p);
    }
    painter.save();
    painter.setPen(QPen(h.hover ? QColor(64, 64, 64) : QColor(32, 32, 32), 1, Qt::SolidLine));
    painter.setBrush(h.hover ? QColor(255, 255, 255) : QColor(160, 160, 160));
    GUI::DrawPolygon(painter, pts.constData(), static_cast<int>(pts.size()));
    painter.restore();
}

// Draws the caption into rect at the place and size CCropHelpLines::Caption works out, and does
// nothing when that layout is not valid. With withBox false the shaded box is left out even if the
// data asks for it.
void CCropLabel::DrawText(QPainter& painter, const QRect& rect, const SCropData& data, bool withBox)
{
    QPaintDevice* device = painter.device();
    // The layout also gets the size of the whole paint device; without a device the rectangle's
    // own size stands in.
    const int dw = device ? device->width() : rect.width(), dh = device ? device->height() : rect.height();
    const CCropHelpLines::SCaption c = CCropHelpLines::Caption(rect, dw, dh, data);
    if (!c.valid) return;
    painter.save();
    // The same alignment serves for measuring and for drawing, otherwise the box would not lie
    // behind the text.
    const int align = Qt::AlignHCenter | (c.bottom ? Qt::AlignBottom : Qt::AlignTop);
    QFont font(data.strFont);
    font.setPointSizeF(c.pointSize);
    font.setItalic(false);
    painter.setFont(font);
    painter.setRenderHint(QPainter::Antialiasing, false);
    if (withBox && !data.strText.isEmpty() && data.bTextBackground) {
        // The metrics are taken for the painter's device, because its resolution decides how many
        // pixels a point size covers.
        const QRect bounds = QFontMetrics(font, device).boundingRect(c.textRect, align, data.strText);
        // The box colour is half transparent and needs blending; in Source mode it would replace
        // the picture instead of darkening it.
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(64, 64, 64, 128));
        painter.drawRect(CCropHelpLines::CaptionBox(bounds, c.pointSize, rect));
    }
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.setPen(QColor(255, 255, 255, 255));
    painter.drawText(c.textRect, align, data.strText);
    painter.restore();
}
