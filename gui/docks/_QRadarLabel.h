#pragma once
// _QRadarLabel: the magnifier's picture label; a press of any mouse button runs the label's own press handling
// and then emits clicked().
#include <QLabel>

class _QRadarLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
};
