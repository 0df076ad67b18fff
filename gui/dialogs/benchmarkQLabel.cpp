/*
 * Paints the benchmark picture stretched over the label, then the dial and its needle on top,
 * advancing the needle's smoothing by one step per paint.
 */
#include "benchmarkQLabel.h"

#include <QPainter>
#include <QPolygonF>

#include "CBenchmarkScore.h"

benchmarkQLabel::benchmarkQLabel(QWidget* parent) : QLabel(parent) {}

void benchmarkQLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QPixmap picture = pixmap();
    if (!picture.isNull()) {
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawPixmap(rect(), picture, picture.rect());
    }
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.drawImage(QPoint(4, 4), m_TachoImage);

    m_fNeedleTarget = CBenchmarkScore::NeedleTarget(m_fFrameTime);
    // The smoothed angle is the start of the next step, so an extra repaint also moves the needle.
    m_fNeedleAngle = CBenchmarkScore::SmoothNeedle(m_fNeedleAngle, m_fNeedleTarget);
    const QColor colour = QColor::fromRgb(CBenchmarkScore::NeedleColour(m_fNeedleAngle));
    painter.setPen(QPen(QColor(16, 16, 16), 1, Qt::SolidLine));
    painter.setBrush(QBrush(colour, Qt::SolidPattern));
    // The origin moves to the dial's centre, so the needle turns about it: 63 / 2 + 4 = 35 for a
    // 63 pixel dial.
    painter.translate(m_TachoImage.width() / 2 + 4, m_TachoImage.height() / 2 + 4);
    painter.rotate(m_fNeedleAngle);
    const QPolygonF needle({QPointF(-26, 0), QPointF(10, -5), QPointF(5, 0), QPointF(10, 5)});
    painter.drawPolygon(needle, Qt::OddEvenFill);
}
