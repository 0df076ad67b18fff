#pragma once
// HDRPositionPickerLabel: the box of a parameter picker. Reports the mouse as fractions 0..1 of its size: presses,
// releases, drags (left button held) and moves without a button (mouse tracking).
#include <QLabel>


class HDRPositionPickerLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;

signals:
    void mouseMove(float fx, float fy);
    void mouseDrag(float fx, float fy);
    void mousePress(float fx, float fy);
    void mouseRelease(float fx, float fy);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    // The event's position as fractions of the label, each limited to 0..1.
    void fractions(const QMouseEvent* event, float& fx, float& fy) const;
};
