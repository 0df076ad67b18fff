/*
 * Renders the result picture into a pixel buffer, shows it as a pixmap and paints the areas over
 * it. Mouse and leave events go to m_Areas first and then emit SigUpdate, which CGeometryPainter
 * answers by calling Update here, so each event ends in a new render. The pixmap also serves as
 * the on switch: until one Update has succeeded, the event handlers pass events only to the base
 * class, and the timer and painting do nothing. SetWorkingSize has to come before Update, which
 * rejects a result of another size.
 */
#include "CGeometryLabel.h"

#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QVector>
#include <cmath>

#include "CEditViewLink.h"
#include "CGeometryPainter.h"
#include "GuiDrawing.h"
#include "HelperMath.h"
#include "IResultPicture.h"

namespace {

// The second field tells whether the left button caused this event, the third whether any button
// is still down. For a move Qt reports no causing button, so the second is false even during a
// drag.
CGeometryArea::SMouse mouseOf(const QMouseEvent* e)
{
    return {e->position().toPoint(), e->button() == Qt::LeftButton, e->buttons() != Qt::NoButton};
}

QColor areaColour(const CGeometryArea& a)
{
    switch (a.GetData().m_iMode) {
    case 1: return QColor(128, 255, 128);
    case 2: return QColor(255, 128, 128);
    default: return QColor(0, 0, 0);
    }
}

}  // namespace

CGeometryLabel::CGeometryLabel(CGeometryPainter* painter, const IResultPicture& picture)
    : GUI::CBaseLabel(painter), m_pPainter(painter), m_picture(picture)
{
    // Without tracking Qt sends moves only while a button is held, and the areas could not react
    // to hovering.
    setMouseTracking(true);
}

void CGeometryLabel::Update()
{
    int w = 0, h = 0;
    const unsigned short* pic = m_picture.ResultPicture(&w, &h);
    // Each early return leaves the old pixmap in place. A working size of 0 x 0, as set while the
    // dialog is hidden, stops here too.
    if (m_WorkingSize.width() <= 0 || m_WorkingSize.height() <= 0 || !pic || QSize(w, h) != m_WorkingSize) return;
    const QRect contents = contentsRect();
    const int W = contents.width(), H = contents.height();
    // A label of 10 pixels or less in either direction leaves no room between the two margins.
    if (W <= 2 * kMargin || H <= 2 * kMargin) return;
    const int vw = W - 2 * kMargin, vh = H - 2 * kMargin;
    float l = 0, t = 0, r = 1, b = 1;
    CEditViewLink::GeometryViewFrame(vw, vh, w, h, &l, &t, &r, &b);
    // The view's pixels run from kMargin to kMargin + size - 1: the relative frame maps onto them.
    const auto x = [&](float rel) {
        // With vw = 200, rel 0 gives pixel 5 and rel 1 gives 5 + 199 = 204, the last view pixel.
        // The clamp holds rounded or outlying values inside that range.
        return Helper::MathClamp(kMargin + Helper::MathRound(rel * float(vw - 1)), kMargin, vw + kMargin - 1);
    };
    const auto y = [&](float rel) {
        return Helper::MathClamp(kMargin + Helper::MathRound(rel * float(vh - 1)), kMargin, vh + kMargin - 1);
    };
    const CGeometryArea::SEdges image{x(l), y(t), x(r), y(b)};
    // The hit frame is wider than the picture by kMargin, so handles on the picture's edge can be
    // grabbed from outside, but it stays inside the label.
    const CGeometryArea::SEdges hit{std::max(image.left - kMargin, 0), std::max(image.top - kMargin, 0),
                                    std::min(image.right + kMargin, W - 1), std::min(image.bottom + kMargin, H - 1)};
    m_Areas.SetFrames(image, hit);
    m_Areas.SetDisplayMode(m_pPainter ? m_pPainter->DisplayGeometriesMode() : 0);
    m_Areas.Update();
    // Shading needs both the show flag and a display mode other than 0; otherwise the engine gets
    // a null row of length 0 and m_afValues is left as it was.
    const bool shaded = m_pPainter && m_pPainter->ShowGeometries() && m_pPainter->DisplayGeometriesMode() != 0;
    if (shaded) m_Areas.GetRow(m_afValues);
    const std::size_t need = static_cast<std::size_t>(vw) * static_cast<std::size_t>(vh);
    // The buffer only grows. A smaller view uses its front part, which works because rows are
    // packed at 4 * vw bytes.
    if (m_Pixels.size() < need) m_Pixels.assign(need, 0u);
    const float intensity = m_pPainter ? m_pPainter->DisplayGeometriesIntensity() : 0.5f;
    if (CEditViewLink::GeometryView(vw, vh, m_Pixels.data(), w, h, pic, intensity, shaded ? m_afValues : nullptr,
                                    shaded ? CGeometryAreas::kCount * SGeometryData::kFloats : 0) != 1)
        return;
    // QImage only wraps m_Pixels, so the buffer must stay unchanged until fromImage has made the
    // pixmap.
    const QImage view(reinterpret_cast<const uchar*>(m_Pixels.data()), vw, vh, 4 * vw, QImage::Format_ARGB32);
    setPixmap(QPixmap::fromImage(view));
}

void CGeometryLabel::OnTimer(float elapsedMs)
{
    if (!hasPicture()) return;
    const float p = m_fPhase + elapsedMs;
    // Keeps the phase within a 2000 ms period: 1950 + 100 = 2050 becomes 50. The max catches a
    // tiny negative rounding result.
    m_fPhase = std::max(p - std::floor(p / 2000.0f) * 2000.0f, 0.0f);
}

// The areas take the press before SigUpdate, so the redraw it triggers already shows their new
// state. The other handlers keep the same order.
void CGeometryLabel::mousePressEvent(QMouseEvent* event)
{
    if (hasPicture()) {
        m_Areas.MousePress(mouseOf(event));
        emit SigUpdate();
    }
    GUI::CBaseLabel::mousePressEvent(event);
}

void CGeometryLabel::mouseMoveEvent(QMouseEvent* event)
{
    if (hasPicture()) {
        m_Areas.MouseMove(mouseOf(event));
        emit SigUpdate();
    }
    GUI::CBaseLabel::mouseMoveEvent(event);
}

void CGeometryLabel::mouseReleaseEvent(QMouseEvent* event)
{
    if (hasPicture()) {
        m_Areas.MouseRelease(mouseOf(event));
        emit SigUpdate();
    }
    GUI::CBaseLabel::mouseReleaseEvent(event);
}

void CGeometryLabel::leaveEvent(QEvent* event)
{
    // No further move arrives once the cursor is outside, so the areas must be told here to drop
    // their hover state.
    if (hasPicture()) {
        m_Areas.Leave();
        emit SigUpdate();
    }
    GUI::CBaseLabel::leaveEvent(event);
}

void CGeometryLabel::paintEvent(QPaintEvent*)
{
    if (!hasPicture()) return;
    QPainter painter(this);
    // Source mode replaces the pixels under the pixmap instead of blending by its alpha. paintArea
    // inherits this mode for unselected outlines.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawPixmap(kMargin, kMargin, pixmap());
    if (!m_pPainter || !m_pPainter->ShowGeometries()) return;
    for (unsigned i = 0; i < CGeometryAreas::kCount; ++i) paintArea(painter, m_Areas.Area(i));
}

void CGeometryLabel::paintArea(QPainter& painter, const CGeometryArea& a) const
{
    if (!a.IsInUse()) return;
    const CGeometryArea::EState state = a.State();
    // Black doubles as the mark for "no outline": an idle area skips the whole line block below
    // and shows just its centre.
    const QColor line = state == CGeometryArea::eIDLE ? QColor(0, 0, 0) : QColor(255, 255, 255);
    // Relies on the order of EState. White in Difference mode inverts what lies below, so the
    // outline stays visible on bright and dark pictures.
    const auto lineMode =
        state >= CGeometryArea::eSELECTED ? QPainter::CompositionMode_Difference : painter.compositionMode();
    const CGeometryArea::SEdges d = a.GetDimension();
    const QPoint c = a.GetCenter();
    if (line != QColor(0, 0, 0)) {
        painter.save();
        painter.setCompositionMode(lineMode);
        painter.setBrush(Qt::NoBrush);
        // Each edge shows the same number of dashes: dash L / 64 and gap L / 32 pen widths.
        const auto dashed = [&](int length) {
            // A 640 pixel edge gets dashes of 10 and gaps of 20. Up to 32 pixels both are held at
            // 1, so short edges show fewer dashes.
            QPen pen(line, 1);
            const qreal unit = std::max<qreal>(length, 1);
            pen.setDashPattern({std::max<qreal>(unit / 64.0, 1.0), std::max<qreal>(unit / 32.0, 1.0)});
            return pen;
        };
        painter.setPen(dashed(d.right - d.left));
        painter.drawLine(d.left, d.top, d.right, d.top);
        painter.drawLine(d.left, d.bottom, d.right, d.bottom);
        painter.setPen(dashed(d.bottom - d.top));
        painter.drawLine(d.left, d.top, d.left, d.bottom);
        painter.drawLine(d.right, d.top, d.right, d.bottom);
        painter.restore();
        painter.save();
        painter.setCompositionMode(lineMode);
        painter.setPen(QPen(line, 1, Qt::DotLine));
        painter.drawLine(c, QPoint((d.left + d.right) / 2, d.top));
        painter.drawLine(c, QPoint((d.left + d.right) / 2, d.bottom));
        painter.drawLine(c, QPoint(d.left, (d.top + d.bottom) / 2));
        painter.drawLine(c, QPoint(d.right, (d.top + d.bottom) / 2));
        painter.restore();
    }
    QColor inner = areaColour(a), outer(0, 0, 0);
    if (state == CGeometryArea::eIDLE) {
        const float p = m_fPhase / 2000.0f;
        // Idle centres pulse with the timer's phase. The ring runs half a period apart from the
        // core: at phase 1500, p is 0.75 and q wraps from 1.25 to 0.25.
        inner = Helper::MathCycle(QColor(64, 64, 64), areaColour(a), p);
        const float q = p + 0.5f;
        outer = Helper::MathCycle(QColor(0, 0, 0), QColor(128, 128, 128), q - std::floor(q));
    }
    painter.save();
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(Qt::NoPen);
    painter.setBrush(outer);
    // Drawn from large to small, so each smaller disc leaves a ring of the one before.
    painter.drawEllipse(QPointF(c), 5, 5);
    painter.setBrush(inner);
    painter.drawEllipse(QPointF(c), 4, 4);
    painter.setBrush(inner.lighter(120));
    painter.drawEllipse(QPointF(c), 2, 2);
    painter.restore();
    if (state != CGeometryArea::eSELECTED && state != CGeometryArea::eRESIZING) return;
    // An L for the top left corner, as offsets from the handle's position with arms to the right
    // and down. The other corners mirror it by sign.
    static constexpr int kCornerX[11] = {-1, 7, 9, 9, 7, 3, 3, 1, -1, -3, -3};
    static constexpr int kCornerY[11] = {-3, -3, -1, 1, 3, 3, 7, 9, 9, 7, -1};
    static constexpr int kUprightX[8] = {-3, -1, 1, 3, 3, 1, -1, -3}, kUprightY[8] = {-7, -9, -9, -7, 7, 9, 9, 7};
    static constexpr int kFlatX[8] = {-9, -7, 7, 9, 9, 7, -7, -9}, kFlatY[8] = {-1, -3, -3, -1, 1, 3, 3, 1};
    painter.save();
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.setPen(QPen(QColor(32, 32, 32), 1, Qt::SolidLine));
    for (int i = 0; i < CGeometryArea::kHandleCount; ++i) {
        const CGeometryArea::SHandle& h = a.Handle(i);
        if (!h.visible) continue;
        QVector<QPoint> pts;
        const unsigned al = h.alignment;
        const bool horizontalBit = al & (CGeometryArea::eLEFT | CGeometryArea::eRIGHT);
        const bool verticalBit = al & (CGeometryArea::eTOP | CGeometryArea::eBOTTOM);
        if (horizontalBit && verticalBit) {
            // For the bottom right corner both signs are -1, so the point (9, 1) becomes (-9, -1)
            // and the arms again point into the area.
            const int sx = (al & CGeometryArea::eRIGHT) ? -1 : 1, sy = (al & CGeometryArea::eBOTTOM) ? -1 : 1;
            for (int k = 0; k < 11; ++k) pts.append(h.pos + QPoint(sx * kCornerX[k], sy * kCornerY[k]));
        } else if (horizontalBit) {
            for (int k = 0; k < 8; ++k) pts.append(h.pos + QPoint(kUprightX[k], kUprightY[k]));
        } else {
            // Reached for top and bottom handles, and also if no alignment bit is set.
            for (int k = 0; k < 8; ++k) pts.append(h.pos + QPoint(kFlatX[k], kFlatY[k]));
        }
        painter.setBrush(h.mouseOver ? QColor(255, 255, 255) : QColor(160, 160, 160));
        GUI::DrawPolygon(painter, pts.constData(), static_cast<int>(pts.size()));
    }
    painter.restore();
}
