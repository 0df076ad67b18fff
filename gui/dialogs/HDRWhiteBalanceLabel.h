#pragma once
// HDRWhiteBalanceLabel: the white-balance colour strip of the load-options dialog. A press, and a move while a
// button is held, report the kelvin under the mouse (1000 K at the left edge, 16500 K at the right edge,
// not clamped).
#include <QLabel>

class HDRWhiteBalanceLabel : public QLabel {
    Q_OBJECT
public:
    explicit HDRWhiteBalanceLabel(QWidget* parent = nullptr);

signals:
    void valueSelected(float kelvin);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
};
