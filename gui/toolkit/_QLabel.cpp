/*
 * Lets QLabel handle the press first, then emits clicked().
 */
#include "_QLabel.h"

void _QLabel::mousePressEvent(QMouseEvent* event)
{
    QLabel::mousePressEvent(event);
    emit clicked();
}
