/*
 * Turns Qt mouse events into signals carrying fractions of the label's size, after QLabel has
 * handled each event itself.
 */
#include "HDRPositionPickerLabel.h"

#include <QMouseEvent>
#include <algorithm>

// At width 200, x = 50 gives 0.25; a drag that leaves the label on the left, x = -10, gives 0.
void HDRPositionPickerLabel::fractions(const QMouseEvent* event, float& fx, float& fy) const
{
    // A label without size (hidden, not laid out) reports the origin instead of dividing by zero.
    fx = width() > 0 ? std::clamp(static_cast<float>(event->position().x()) / width(), 0.0f, 1.0f) : 0.0f;
    fy = height() > 0 ? std::clamp(static_cast<float>(event->position().y()) / height(), 0.0f, 1.0f) : 0.0f;
}

void HDRPositionPickerLabel::mousePressEvent(QMouseEvent* event)
{
    QLabel::mousePressEvent(event);
    float fx = 0, fy = 0;
    fractions(event, fx, fy);
    emit mousePress(fx, fy);
}

void HDRPositionPickerLabel::mouseReleaseEvent(QMouseEvent* event)
{
    QLabel::mouseReleaseEvent(event);
    float fx = 0, fy = 0;
    fractions(event, fx, fy);
    emit mouseRelease(fx, fy);
}

void HDRPositionPickerLabel::mouseMoveEvent(QMouseEvent* event)
{
    QLabel::mouseMoveEvent(event);
    float fx = 0, fy = 0;
    fractions(event, fx, fy);
    // Tests buttons(), the held state, because button() is always NoButton in a move event.
    if (event->buttons() & Qt::LeftButton)
        emit mouseDrag(fx, fy);
    else
        emit mouseMove(fx, fy);
}
