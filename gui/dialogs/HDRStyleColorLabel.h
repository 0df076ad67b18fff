#pragma once
// HDRStyleColorLabel: a label that reports where the mouse presses or drags inside it (valueSelected
// with the horizontal and vertical fractions of its width and height, each within 0.001..0.999).
#include <QLabel>

class HDRStyleColorLabel : public QLabel {
    Q_OBJECT
public:
    explicit HDRStyleColorLabel(QWidget* parent = nullptr);

signals:
    void valueSelected(float x, float y);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void report(QMouseEvent* event);
};
