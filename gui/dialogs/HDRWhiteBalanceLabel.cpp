/*
 * Turns a mouse position into a temperature: press and move both pass the pointer's x and the
 * label's current width to CWhiteBalanceStrip::KelvinAt and emit the result.
 */
#include "HDRWhiteBalanceLabel.h"

#include <QMouseEvent>

#include "CWhiteBalanceStrip.h"

HDRWhiteBalanceLabel::HDRWhiteBalanceLabel(QWidget* parent) : QLabel(parent) {}

void HDRWhiteBalanceLabel::mousePressEvent(QMouseEvent* event)
{
    QLabel::mousePressEvent(event);
    emit valueSelected(CWhiteBalanceStrip::KelvinAt(float(event->position().x()), float(width())));
}

void HDRWhiteBalanceLabel::mouseMoveEvent(QMouseEvent* event)
{
    QLabel::mouseMoveEvent(event);
    emit valueSelected(CWhiteBalanceStrip::KelvinAt(float(event->position().x()), float(width())));
}
