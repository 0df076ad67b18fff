/*
 * Stretches the label's pixmap over its full area without keeping the aspect ratio, and paints
 * nothing while the pixmap is null.
 */
#include "panoviewQLabel.h"

#include <QPainter>
#include <QPixmap>

panoviewQLabel::panoviewQLabel(QWidget* parent) : QLabel(parent) {}

void panoviewQLabel::paintEvent(QPaintEvent*)
{
    const QPixmap picture = pixmap();
    if (picture.isNull()) return;
    QPainter painter(this);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawPixmap(QRect(0, 0, width(), height()), picture, picture.rect());
}
