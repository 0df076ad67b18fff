#pragma once
// _QLabel: a label that emits clicked() on every mouse press, after its own press handling (so a
// double click, whose handling passes through the press, emits it twice).
#include <QLabel>

class _QLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
};
