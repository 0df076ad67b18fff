/*
 * Turns mouse presses and drags into fractions of the label's size, emitted after QLabel has
 * handled the event.
 */
#include "HDRStyleColorLabel.h"

#include <QMouseEvent>
#include <algorithm>

HDRStyleColorLabel::HDRStyleColorLabel(QWidget* parent) : QLabel(parent) {}

void HDRStyleColorLabel::mousePressEvent(QMouseEvent* event)
{
    QLabel::mousePressEvent(event);
    report(event);
}

void HDRStyleColorLabel::mouseMoveEvent(QMouseEvent* event)
{
    QLabel::mouseMoveEvent(event);
    report(event);
}

void HDRStyleColorLabel::report(QMouseEvent* event)
{
    // Guards the divisions below against a label without extent.
    if (width() <= 0 || height() <= 0) return;
    const QPointF at = event->position();
    // A drag can leave the label while the button is held: at width 350, x = 175 gives 0.5 and x =
    // -20 gives 0.001.
    const float x = std::clamp(static_cast<float>(at.x() / width()), 0.001f, 0.999f);
    const float y = std::clamp(static_cast<float>(at.y() / height()), 0.001f, 0.999f);
    emit valueSelected(x, y);
}
