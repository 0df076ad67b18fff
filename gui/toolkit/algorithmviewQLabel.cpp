/*
 * Scales the pixmap to the widget's rectangle without keeping its aspect ratio; a null pixmap
 * paints nothing.
 */
#include "algorithmviewQLabel.h"

#include <QPainter>

algorithmviewQLabel::algorithmviewQLabel(QWidget* parent) : QLabel(parent) {}

void algorithmviewQLabel::paintEvent(QPaintEvent*)
{
    const QPixmap picture = pixmap();
    if (picture.isNull()) return;
    QPainter painter(this);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawPixmap(rect(), picture);
}
