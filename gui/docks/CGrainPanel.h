#pragma once
// CGrainPanel: the group "Filmkorn" of the post-processing dock, shown in finalise mode. The analogue grain:
// on/off, six grain forms, ISO, size, four tonal ranges and a new random pattern; the fractal grain: on/off,
// ISO, quality and its own random pattern, built hidden (only a project switches it on). The pipeline reads
// both through State(). Every change asks for a recalculation without restarting the preset previews; a click on
// the selected form or range, or a reset of a switched-off grain, asks for none.
#include <array>

#include "CPanelSection.h"
#include "IPostProcessingEnvironment.h"

class HDRSlider;
class QLabel;
class QPushButton;

class CGrainPanel : public CPanelSection {
    Q_OBJECT
public:
    explicit CGrainPanel(QWidget* parent);

    // What the pipeline's grain steps read.
    IPostProcessingEnvironment::GrainState State() const;

    // Each panel's defaults (off, form and range 1, random value 0.5, sliders at their centres) without a
    // recalculation; the centres themselves stay.
    void GrainAnalogReset();
    void GrainFraktalReset();
    // Visibility and enabled states from the values.
    void GrainAreaUpdate();

    // The next random value of r: the engine's generator seeded from r, one draw.
    static float NextRandomValue(float r);

    QPushButton* AnalogResetButton() const { return m_pGrainAnalogResetButton; }
    QPushButton* AnalogButton() const { return m_pGrainAnalogButton; }
    QPushButton* AnalogRandomButton() const { return m_pGrainAnalogRandomButton; }
    QPushButton* FormButton(int i) const { return m_apGrainAnalogFormButtons[static_cast<size_t>(i)]; }
    QPushButton* MaskButton(int i) const { return m_apGrainAnalogMaskButtons[static_cast<size_t>(i)]; }
    HDRSlider* AnalogISOSlider() const { return m_pGrainAnalogISOSlider; }
    HDRSlider* AnalogSizeSlider() const { return m_pGrainAnalogSizeSlider; }
    QPushButton* FraktalResetButton() const { return m_pGrainFraktalResetButton; }
    QPushButton* FraktalButton() const { return m_pGrainFraktalButton; }
    QPushButton* FraktalRandomButton() const { return m_pGrainFraktalRandomButton; }
    HDRSlider* FraktalISOSlider() const { return m_pGrainFraktalISOSlider; }
    HDRSlider* FraktalIterationSlider() const { return m_pGrainFraktalIterationSlider; }
    float AnalogRandomValue() const { return m_pGrainAnalogRandomValue; }
    float FraktalRandomValue() const { return m_pGrainFraktalRandomValue; }
    // A project's random values.
    void SetRandomValues(float analog, float fraktal);

signals:
    // A recalculation of the result; the preset previews are not restarted.
    void recalculationRequested(bool previews);

public slots:
    void GrainAnalogButtonClicked();
    void GrainAnalogRandomButtonClicked();
    void GrainAnalogResetButtonClicked();
    void GrainAnalogFormButtonClicked();
    void GrainAnalogMaskButtonClicked();
    void GrainAnalogISOSliderChanged();
    void GrainAnalogSizeSliderChanged();
    void GrainFraktalButtonClicked();
    void GrainFraktalRandomButtonClicked();
    void GrainFraktalResetButtonClicked();
    void GrainFraktalISOSliderChanged();
    void GrainFraktalIterationSliderChanged();

private:
    void GrainRecalcImage();
    void changed();
    // The clicked button alone checked in its group; true when the click chose a button not chosen before.
    bool chooseExclusive(QPushButton* const* group, int count);

    QPushButton* m_pGrainAnalogResetButton = nullptr;
    QPushButton* m_pGrainAnalogButton = nullptr;
    QPushButton* m_pGrainAnalogRandomButton = nullptr;
    float m_pGrainAnalogRandomValue = 0.5f;
    QLabel* m_pGrainAnalogFormLabel = nullptr;
    std::array<QPushButton*, 6> m_apGrainAnalogFormButtons{};
    HDRSlider* m_pGrainAnalogISOSlider = nullptr;
    HDRSlider* m_pGrainAnalogSizeSlider = nullptr;
    QLabel* m_pGrainAnalogMaskLabel = nullptr;
    std::array<QPushButton*, 4> m_apGrainAnalogMaskButtons{};
    QPushButton* m_pGrainFraktalResetButton = nullptr;
    QPushButton* m_pGrainFraktalButton = nullptr;
    QPushButton* m_pGrainFraktalRandomButton = nullptr;
    float m_pGrainFraktalRandomValue = 0.5f;
    HDRSlider* m_pGrainFraktalISOSlider = nullptr;
    HDRSlider* m_pGrainFraktalIterationSlider = nullptr;
};
