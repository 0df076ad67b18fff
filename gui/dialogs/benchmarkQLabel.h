#pragma once
// benchmarkQLabel: the benchmark's picture with a speedometer drawn over its top left corner; the
// needle follows the last frame time, smoothed once per paint.
#include <QImage>
#include <QLabel>

class benchmarkQLabel : public QLabel {
    Q_OBJECT
public:
    explicit benchmarkQLabel(QWidget* parent);

    float m_fFrameTime = 1000.0f;     // ms, the last frame time
    QImage m_TachoImage;              // the dial (":/images/Tacho.png", 63 x 63)
    float m_fNeedleTarget = -120.0f;  // degrees, the angle of the last frame time
    float m_fNeedleAngle = -120.0f;   // degrees, the drawn, smoothed angle

protected:
    void paintEvent(QPaintEvent* event) override;
};
