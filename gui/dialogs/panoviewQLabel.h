#pragma once
// panoviewQLabel: the panorama viewer's picture, its pixmap stretched over the whole label (composition
// mode Source, nothing else drawn), with the duration of the last render that the viewer measured.
#include <QLabel>

class panoviewQLabel : public QLabel {
    Q_OBJECT
public:
    explicit panoviewQLabel(QWidget* parent = nullptr);

    float m_fRenderTime = 1000.0f;  // ms, written by the viewer's tick

protected:
    void paintEvent(QPaintEvent* event) override;
};
