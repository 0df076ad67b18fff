/*
 * Shows a picture scaled into a label with a marker for the zoomed part, and turns mouse input
 * into signals. CalcParam derives the cached rectangles from the label's contents and the owner's
 * image size; painting and both mappings rely on them, so Update has to run after the picture or
 * the label size changes. Positions are exchanged with the owner as fractions of the picture:
 * GetImagePosRel converts from label pixels, MapToImageAera back to them.
 */
#include "CStencilPainterRadarLabel.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPen>
#include <QWheelEvent>
#include <algorithm>

#include "GuiDrawing.h"
#include "HelperMath.h"
#include "IStencilViewOwner.h"

namespace {

// The negated test also counts a NaN size as empty, because a comparison with NaN is false.
bool isEmpty(const QRectF& r) { return !(r.width() > 0.0 && r.height() > 0.0); }

}  // namespace

CStencilPainterRadarLabel::CStencilPainterRadarLabel(IStencilViewOwner* window, QWidget* parent)
    : GUI::CBaseLabel(parent), m_pWindow(window)
{
    setMouseTracking(true);
    Reset();
}

void CStencilPainterRadarLabel::Reset()
{
    m_bDragging = false;
    m_Contents = m_ImageRect = m_ImageArea = QRectF();
}

void CStencilPainterRadarLabel::CalcParam()
{
    m_Contents = fContentsRect();
    // Cleared before the early returns, so that without a picture or enough room the area stays
    // empty, which the mappings and paintEvent test for.
    m_ImageRect = m_ImageArea = QRectF();
    // A default QSize is -1 x -1, so a missing window or image ends at the next check.
    const QSize size = m_pWindow && m_pWindow->Image() ? m_pWindow->ImageSize() : QSize();
    if (size.width() <= 0 || size.height() <= 0) return;
    m_ImageRect = QRectF(0, 0, size.width(), size.height());
    const QSizeF room(m_Contents.width() - 2.0 * fBORDER, m_Contents.height() - 2.0 * fBORDER);
    if (room.width() <= 0.0 || room.height() <= 0.0) return;
    const QSizeF fitted = Helper::MathAdjustAspect(room, QSizeF(size));
    // Centred in the contents, not in the reduced room: contents of 206 x 106 at the origin and a
    // fitted size of 100 x 100 give the offset (53, 3).
    m_ImageArea = QRectF(m_Contents.x() + std::max(0.0, 0.5 * (m_Contents.width() - fitted.width())),
                         m_Contents.y() + std::max(0.0, 0.5 * (m_Contents.height() - fitted.height())), fitted.width(),
                         fitted.height());
}

void CStencilPainterRadarLabel::Update()
{
    CalcParam();
    update();
}

QPointF CStencilPainterRadarLabel::MapToImageAera(const QPointF& rel) const
{
    if (isEmpty(m_ImageArea)) return QPointF(0, 0);
    return QPointF(m_ImageArea.x() + m_ImageArea.width() * rel.x(), m_ImageArea.y() + m_ImageArea.height() * rel.y());
}

QRectF CStencilPainterRadarLabel::MapToImageAera(const QRectF& rel) const
{
    return QRectF(MapToImageAera(rel.topLeft()), MapToImageAera(rel.bottomRight()));
}

QPointF CStencilPainterRadarLabel::GetImagePosRel(const QPoint& pos) const
{
    if (isEmpty(m_ImageArea)) return QPointF(-1, -1);
    // The clamp is to the contents, not the picture, so fractions outside 0 to 1 are possible:
    // with an area at x = 53 of width 100, position 3 gives -0.5.
    const double x = std::clamp(double(pos.x()), m_Contents.left(), m_Contents.right());
    const double y = std::clamp(double(pos.y()), m_Contents.top(), m_Contents.bottom());
    return QPointF((x - m_ImageArea.x()) / m_ImageArea.width(), (y - m_ImageArea.y()) / m_ImageArea.height());
}

void CStencilPainterRadarLabel::mousePressEvent(QMouseEvent* event)
{
    m_bDragging = true;
    emit SigSetZoomCenter(GetImagePosRel(event->position().toPoint()));
}

void CStencilPainterRadarLabel::mouseMoveEvent(QMouseEvent* event)
{
    // Mouse tracking also delivers moves without a pressed button, hence the check.
    if (m_bDragging) emit SigSetZoomCenter(GetImagePosRel(event->position().toPoint()));
}

void CStencilPainterRadarLabel::mouseReleaseEvent(QMouseEvent*) { m_bDragging = false; }

void CStencilPainterRadarLabel::wheelEvent(QWheelEvent* event)
{
    emit SigWheel(event->angleDelta().y(), event->position().toPoint());
    event->accept();
}

void CStencilPainterRadarLabel::paintEvent(QPaintEvent*)
{
    if (!m_pWindow) return;
    const QPixmap pixmap = m_pWindow->GetPixmap(1);
    if (pixmap.isNull() || isEmpty(m_ImageRect) || isEmpty(m_ImageArea)) return;
    QPainter painter(this);
    // Source mode replaces pixels instead of blending them, so transparent pixmap parts do not
    // show the fill beneath.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter.fillRect(m_Contents, BackgroundColor());
    painter.drawPixmap(m_ImageArea, pixmap, QRectF(pixmap.rect()));
    painter.setPen(QPen(QColor(255, 255, 255), 1, Qt::SolidLine));
    const QRectF r = MapToImageAera(m_pWindow->GetZoomRect());
    // A one pixel outline extends one pixel past the rectangle's size, hence the subtraction. A
    // mapped width of 6 gives 5 and can still be a rectangle, while 5.9 leads to the cross.
    const double w = r.width() - 1.0, h = r.height() - 1.0;
    // A rectangle too thin to read as one is marked by a cross at its centre.
    if (w >= fZOOM_RECT_MIN_SIZE && h >= fZOOM_RECT_MIN_SIZE)
        painter.drawRect(QRectF(r.x(), r.y(), w, h));
    else
        GUI::DrawCross(painter, QPointF(r.x() + 0.5 * w, r.y() + 0.5 * h), fCROSS_SIZE);
}
