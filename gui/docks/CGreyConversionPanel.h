#pragma once
// CGreyConversionPanel: the group "Grauwandlung" of the post-processing dock, built hidden. The hue and the
// intensity of a black-and-white filter, set freely by two sliders or by eight filter buttons (white, red,
// orange, yellow, green, cyan, blue, violet) and a reset to neutral (hue 0.5, intensity 0). The presets only
// store the two values; every change hands them over (greyScaleChanged) for the dock to pass to every preset.
#include <QGroupBox>
#include <array>

class HDRSlider;
class QPushButton;

class CGreyConversionPanel : public QGroupBox {
    Q_OBJECT
public:
    // One filter button: its icon, tool-tip key and the hue and intensity a click sets.
    struct SFilter {
        const char* icon;
        const char* toolTipKey;
        float hue;
        float intensity;
    };
    static constexpr int kFilters = 8;
    static const std::array<SFilter, kFilters>& Filters();

    explicit CGreyConversionPanel(QWidget* parent);

    QPushButton* ResetButton() const { return m_pFarbfilterResetButton; }
    QPushButton* FilterButton(int i) const { return m_apFilterButtons[static_cast<size_t>(i)]; }
    HDRSlider* HueSlider() const { return m_pGreyScaleHueSlider; }
    HDRSlider* IntensitySlider() const { return m_pGreyScaleIntensitySlider; }

    // The reset button is enabled unless the sliders stand at neutral (within 0.001 each).
    void SetGreyScaleResetEnabled();

signals:
    // The filter's hue and intensity (the sliders' 0..1 values) after any change.
    void greyScaleChanged(float hue, float intensity);

public slots:
    void farbfilterButtonClicked();
    void GreyScaleChanged();

private:
    QPushButton* m_pFarbfilterResetButton = nullptr;
    std::array<QPushButton*, kFilters> m_apFilterButtons{};
    HDRSlider* m_pGreyScaleHueSlider = nullptr;
    HDRSlider* m_pGreyScaleIntensitySlider = nullptr;
};
