#pragma once
// A one-line label that shortens its text in the middle ("/Fotos/…/IMG_0001.JPG - 6000x4000 pixels")
// when it is narrower than the text, instead of clipping its end, and shows the whole text as its
// tool tip then. It asks for no more width than an ellipsis, so a long text never widens its window.
#include <QLabel>

class CElidedLabel : public QLabel {
public:
    explicit CElidedLabel(QWidget* parent = nullptr);

    // The text as it is drawn at the current width.
    QString ShownText() const;
    QSize minimumSizeHint() const override;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};
