#pragma once
// algorithmviewQLabel: the variants browser's picture; paints its pixmap stretched over its whole
// rectangle, replacing what was there (the canvas is opaque).
#include <QLabel>

class algorithmviewQLabel : public QLabel {
    Q_OBJECT
public:
    explicit algorithmviewQLabel(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};
