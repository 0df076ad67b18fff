#pragma once
// CLightEffectPanel: the group "Lichtwirkung" of the post-processing dock. Three exclusive buttons choose the
// tone mapping's light effect, the engine's only store of it: "Tageslicht" 0, "Dämmerung" 1, "Nacht" 2. The
// detail protection slider (0..1, built hidden) sets the edge-protection exponent 1 - 0.7 v^0.4. A change of
// the effect asks for a recalculation with the preset previews stopped around it; the slider asks for a plain
// one; a click on the current effect asks for nothing.
#include <QGroupBox>
#include <array>

class HDRSlider;
class QPushButton;

class CLightEffectPanel : public QGroupBox {
    Q_OBJECT
public:
    explicit CLightEffectPanel(QWidget* parent);

    // Writes the buttons into the engine: the checked ones in the order daylight, dusk, night, the last
    // winning; with none checked the engine keeps its effect.
    void setTonemappingMultipleModeByButtonState();
    // Reads the engine's effect into the buttons: dusk for 1, night for 2, daylight for anything else.
    void setTonemappingMultipleButtonStateByMode();

    // The buttons by effect 0..2, and the detail protection slider.
    QPushButton* Button(int mode) const { return m_apButtons[static_cast<size_t>(mode)]; }
    HDRSlider* DetailProtectionSlider() const { return m_pEdgeProtectSlider; }

signals:
    // A change that needs the post-processing again; previews: stop the preset tiles' previews before it and
    // start them again after it.
    void recalculationRequested(bool previews);

public slots:
    void tonemappingMultipleButtonClicked();
    void tonemappingEdgeProtectSliderClicked();

private:
    std::array<QPushButton*, 3> m_apButtons{};
    HDRSlider* m_pEdgeProtectSlider = nullptr;
};
