/*
 * Turns a mouse press into clicked(), after QLabel's own handling.
 */
#include "_QRadarLabel.h"

void _QRadarLabel::mousePressEvent(QMouseEvent* event)
{
    QLabel::mousePressEvent(event);
    emit clicked();
}
