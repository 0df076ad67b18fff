/*
 * Draws the scaled source picture with a marker for the visible part over it, and turns mouse and
 * wheel input into signals. Update rebuilds the pixmap on flag 2 and asks for a repaint. Painting
 * works out the thumbnail rectangle anew, and both the marker and the pointer positions are mapped
 * through that stored rectangle, so mouse input relies on the layout of the last paint.
 */
#include "CSePa_Radar.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>
#include <vector>

#include "CRawModulePictures.h"
#include "CSePa_ImageGeometry.h"
#include "GuiDrawing.h"
#include "HDRPixmapCreator.h"
#include "HelperMath.h"
#include "ISePa_ViewOwner.h"

namespace {

constexpr int kBorder = 3;
constexpr int kMarkerMin = 5;  // a smaller visible area is marked by a cross
constexpr float kCrossSize = 6.0f;

}  // namespace

CSePa_Radar::CSePa_Radar(ISePa_ViewOwner* owner, QWidget* parent) : GUI::iCBaseLabel(parent), m_pOwner(owner)
{
    // Tracking delivers moves with no button held too, which is why mouseMoveEvent has to test
    // m_bDragging.
    setMouseTracking(true);
    iSetBorderSize(kBorder);
    Reset();
}

void CSePa_Radar::Init()
{
    Exit();
    Reset();
}

void CSePa_Radar::Exit() { setPixmap(QPixmap()); }

void CSePa_Radar::Reset()
{
    m_bDragging = false;
    m_ThumbRect = QRect();
    m_ZoomArea = QRectF(0, 0, 1, 1);
}

void CSePa_Radar::Update(unsigned int flags)
{
    if (flags & 2u) UpdateImage();
    update();
}

// Only stores the area; the marker moves with the next paint, for instance after Update(0).
void CSePa_Radar::OnSetZoomAera(QRectF fRectZoomAeraRel) { m_ZoomArea = fRectZoomAeraRel; }

void CSePa_Radar::UpdateImage()
{
    const Helper::SImageMetric source = m_pOwner->SourceImage();
    const QRect contents = iContentsRect();
    if (!source.IsValid() || contents.isEmpty()) return;
    const QSize thumb = Helper::MathAdjustAspect(contents.size(), QSize(source.Size()));
    // A picture far wider or taller than the radar rounds to no row or no column: no thumbnail then
    // (the scaler is never handed an empty target), and so no marker either.
    if (thumb.isEmpty()) {
        setPixmap(QPixmap());
        return;
    }
    const int tw = thumb.width(), th = thumb.height();
    std::vector<unsigned short> rgb(static_cast<std::size_t>(tw) * static_cast<std::size_t>(th) * 3, 0);
    CRawModulePictures::ScalePicture(source.Data(), source.Size().width(), source.Size().height(), rgb.data(), tw, th);
    // The image owns its pixels, so the pixmap may go on sharing them after the conversion.
    QImage image(tw, th, QImage::Format_ARGB32);
    // Null when the pixels could not be allocated; bits() would then give ConvertToARGB nowhere to
    // write.
    if (image.isNull()) return;
    CRawModulePictures::ConvertToARGB(rgb.data(), tw, th, reinterpret_cast<unsigned int*>(image.bits()));
    setPixmap(HDRPixmapCreator(&image).m_Pixmap);
}

void CSePa_Radar::CalcParam()
{
    // Cleared first so that an early return leaves it empty, which paintEvent tests before it
    // draws anything.
    m_ThumbRect = QRect();
    const QRect safe = iSafeContentsRect(), pixmapRect = iPixmapRect();
    if (safe.isEmpty() || pixmapRect.isEmpty()) return;
    const QSize size = Helper::MathAdjustAspect(safe.size(), pixmapRect.size());
    m_ThumbRect = QRect(safe.topLeft(), size);
    m_ThumbRect.translate(
        Helper::MathRound(static_cast<float>(Helper::MathMax(safe.width() - size.width(), 0)) * 0.5f),
        Helper::MathRound(static_cast<float>(Helper::MathMax(safe.height() - size.height(), 0)) * 0.5f));
}

QPointF CSePa_Radar::GetImagePosRel(const QPoint& p) const
{
    return CSePa_ImageGeometry::sPosRelTo(m_ThumbRect, iContentsRect(), p);
}

QPoint CSePa_Radar::iMapToImageAera(const QPointF& p) const
{
    const QRect& t = m_ThumbRect;
    if (t.width() < 2 || t.height() < 2) return QPoint(0, 0);
    // right() - left() is the width less one, so 1.0 lands on the last column, not beyond it: with
    // left 3 and width 201, 0.5 gives 103 and 1.0 gives 203.
    return QPoint(t.left() + Helper::MathRound(static_cast<float>((t.right() - t.left()) * p.x())),
                  t.top() + Helper::MathRound(static_cast<float>((t.bottom() - t.top()) * p.y())));
}

QRect CSePa_Radar::iMapToImageAera(const QRectF& r) const
{
    return QRect(iMapToImageAera(r.topLeft()), iMapToImageAera(QPointF(r.x() + r.width(), r.y() + r.height())));
}

void CSePa_Radar::paintEvent(QPaintEvent*)
{
    CalcParam();
    const QRect contents = iContentsRect();
    if (m_ThumbRect.isEmpty() || contents.isEmpty()) return;
    QPainter painter(this);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter.fillRect(contents, iBackgroundColor());
    const QPixmap thumb = pixmap();
    if (!thumb.isNull()) painter.drawPixmap(m_ThumbRect, thumb);
    painter.setPen(QPen(QColor(255, 255, 255), 1, Qt::SolidLine));
    const QRect r = iMapToImageAera(m_ZoomArea);
    // The corners are inclusive: on a thumbnail 201 wide, an area from 0.5 to 0.52 covers 5
    // columns, just wide enough for the rectangle; up to 0.51 it covers 3 and gets the cross.
    if (r.width() >= kMarkerMin && r.height() >= kMarkerMin) {
        // With a one pixel pen drawRect reaches one pixel past its rectangle, so one is taken off
        // to end the outline on r's last row and column.
        painter.drawRect(QRect(r.topLeft(), r.bottomRight() - QPoint(1, 1)));
    } else {
        const QPoint c((r.left() + r.right()) / 2, (r.top() + r.bottom()) / 2);
        GUI::DrawCross(painter, QPointF(c), kCrossSize);
    }
}

void CSePa_Radar::mousePressEvent(QMouseEvent* event)
{
    m_bDragging = true;
    // The position is not clamped: pressing beside the thumbnail sends values outside 0..1.
    emit SigSetZoomCenter(GetImagePosRel(event->position().toPoint()));
    GUI::iCBaseLabel::mousePressEvent(event);
}

void CSePa_Radar::mouseMoveEvent(QMouseEvent* event)
{
    if (m_bDragging) emit SigSetZoomCenter(GetImagePosRel(event->position().toPoint()));
    GUI::iCBaseLabel::mouseMoveEvent(event);
}

void CSePa_Radar::mouseReleaseEvent(QMouseEvent* event)
{
    m_bDragging = false;
    GUI::iCBaseLabel::mouseReleaseEvent(event);
}

void CSePa_Radar::wheelEvent(QWheelEvent* event)
{
    emit SigWheel(event->angleDelta().y());
    GUI::iCBaseLabel::wheelEvent(event);
}
