/*
 * Renders the film strip once per request and otherwise only moves the marker over the stored
 * pixmap. OnUpdateTimeline raises a flag; the next Update with a usable area takes the strip
 * rectangle, renders through CSequenceViewLink::Timeline into the reusable buffer and keeps the
 * result as a pixmap for paintEvent. In the other direction, mouse presses and drags become
 * relative positions sent out by SigSequencePosRel, while the marker is read back from the
 * player's fPosRel. Hit test, marker and painting share m_StripRect, so they stay inactive until
 * Update has set it.
 */
#include "CSequenceTimelineLabel.h"

#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <array>

#include "CExposureSeries.h"
#include "CSequencePlayer.h"
#include "CSequenceViewLink.h"
#include "GuiDrawing.h"
#include "HDRPixmapCreator.h"
#include "HelperMath.h"

namespace {
constexpr int kSlots = 33;  // more than a series may hold
}

CSequenceTimelineLabel::CSequenceTimelineLabel(CSequencePlayer* player) : GUI::CBaseLabel(player), m_pPlayer(player)
{
    SetBorderSize(fBORDER_SIZE);
    Reset();
}

// Drops a pending request as well, so after a reset the strip comes back only through
// OnUpdateTimeline followed by Update. The render counters keep running.
void CSequenceTimelineLabel::Reset()
{
    m_bRenderNeeded = false;
    m_bDragging = false;
    m_StripRect = QRectF();
    m_Pixmap = QPixmap();
    update();
}

void CSequenceTimelineLabel::OnUpdateTimeline() { m_bRenderNeeded = true; }

void CSequenceTimelineLabel::Update()
{
    m_StripRect = QRectF();
    const QRectF safe = fSafeContentsRect();
    // Returning here leaves m_bRenderNeeded set, so a request made while the label has no area is
    // served by a later Update.
    if (safe.width() <= 0.0 || safe.height() <= 0.0) return;
    m_StripRect = safe;
    const int W = Helper::MathRound(static_cast<float>(safe.width()));
    const int H = Helper::MathRound(static_cast<float>(safe.height()));
    if (m_bRenderNeeded && W > 0 && H > 0 && m_Buffer.Create(static_cast<unsigned int>(W) * static_cast<unsigned int>(H))) {
        const CExposureSeries* series = m_pPlayer->Series();
        const QSize source = m_pPlayer->SourceSize();
        const int n = std::min(m_pPlayer->ExposureCount(), kSlots);
        if (series && n > 1 && !source.isEmpty()) {
            std::array<const unsigned short*, kSlots> exposures{};
            bool complete = true;
            for (int i = 0; i < n; ++i) {
                exposures[static_cast<std::size_t>(i)] = series->GetExposureBuffer(i);
                complete = complete && exposures[static_cast<std::size_t>(i)];
            }
            // Exposures without their pictures (dropped buffers) give no strip rather than a failed render.
            if (complete) {
                const int status = CSequenceViewLink::Timeline(source.width(), source.height(), W, H, n,
                                                               exposures.data(), m_pPlayer->PlayParam().bImageBlend,
                                                               m_Buffer.Data());
                if (status == 0) {
                    // QImage wraps m_Buffer without copying it, so the buffer must stay untouched
                    // until the pixmap is made. Rows are packed, hence the stride of W * 4 bytes.
                    QImage image(reinterpret_cast<const uchar*>(m_Buffer.Data()), W, H, W * 4, QImage::Format_ARGB32);
                    HDRPixmapCreator creator(&image);
                    m_Pixmap = creator.m_Pixmap;
                    ++m_iRenders;
                } else {
                    ++m_iFailedRenders;
                }
            }
        }
    }
    // Cleared whether or not a picture came out, so a failed render is not repeated at each Update
    // but waits for the next request.
    m_bRenderNeeded = false;
    update();
}

float CSequenceTimelineLabel::GetTimelinePosRel(const QPoint& p) const
{
    if (m_StripRect.isEmpty()) return 0.0f;
    // With a strip at x = 3 and 200 wide, p.x() = 103 gives 0.5. The clamp lets a drag run past
    // either end and stay at 0 or 1.
    return std::clamp(static_cast<float>((p.x() - m_StripRect.x()) / m_StripRect.width()), 0.0f, 1.0f);
}

float CSequenceTimelineLabel::GetTimelinePos() const
{
    if (m_StripRect.isEmpty()) return -1.0f;
    const float x0 = static_cast<float>(m_StripRect.x()), w = static_cast<float>(m_StripRect.width());
    // Inverse of GetTimelinePosRel: for the same strip, fPosRel 0.25 gives x = 53.
    return std::clamp(m_pPlayer->PlayParam().fPosRel * w + x0, x0, x0 + w);
}

bool CSequenceTimelineLabel::IsHitting(const QPoint& p) const
{
    if (m_StripRect.isEmpty()) return false;
    const QRect r = m_StripRect.toRect();
    return r.x() <= p.x() && p.x() < r.x() + r.width() - 1 && r.y() <= p.y() && p.y() < r.y() + r.height() - 1;
}

void CSequenceTimelineLabel::mousePressEvent(QMouseEvent* event)
{
    const QPoint p = event->position().toPoint();
    if (IsHitting(p)) {
        m_bDragging = true;
        emit SigSequencePosRel(GetTimelinePosRel(p));
    }
    GUI::CBaseLabel::mousePressEvent(event);
}

void CSequenceTimelineLabel::mouseMoveEvent(QMouseEvent* event)
{
    // Qt keeps sending moves to the pressed widget even outside it, so there is no hit test here.
    if (m_bDragging) emit SigSequencePosRel(GetTimelinePosRel(event->position().toPoint()));
    GUI::CBaseLabel::mouseMoveEvent(event);
}

void CSequenceTimelineLabel::mouseReleaseEvent(QMouseEvent* event)
{
    m_bDragging = false;
    GUI::CBaseLabel::mouseReleaseEvent(event);
}

void CSequenceTimelineLabel::enterEvent(QEnterEvent* event)
{
    emit SigShowFileName(true);
    GUI::CBaseLabel::enterEvent(event);
}

void CSequenceTimelineLabel::leaveEvent(QEvent* event)
{
    emit SigShowFileName(false);
    GUI::CBaseLabel::leaveEvent(event);
}

void CSequenceTimelineLabel::DrawTimePos(QPainter& painter)
{
    const float x = GetTimelinePos();
    if (x < 0.0f) return;
    painter.setPen(QColor(255, 255, 255, 255));
    const qreal y0 = m_StripRect.y(), y1 = m_StripRect.y() + m_StripRect.height();
    painter.drawLine(QPointF(x, y0), QPointF(x, y1));
}

void CSequenceTimelineLabel::paintEvent(QPaintEvent*)
{
    // Without a picture nothing is painted, neither border nor marker.
    if (!GUI::IsPixmapValid(&m_Pixmap)) return;
    QPainter painter(this);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    DrawBorder(painter);
    if (!m_StripRect.isEmpty()) painter.drawPixmap(m_StripRect.toRect(), m_Pixmap);
    // Has to come last, since the strip is drawn in Source mode and would overwrite the marker.
    DrawTimePos(painter);
}
