#pragma once
// CStructurePanel: the group "Struktur-Assistent" of the post-processing dock, built hidden. Ten structure
// types split the picture into up to four named classes, each with an amount slider; one smoothing slider acts
// on all classes and a show toggle asks for the classes in their marking colours. Every type keeps the amounts
// it was left with. Each change hands the whole state over (structureDataChanged) and then asks for a
// recalculation (recalculationRequested), with the preset previews stopped around it unless the classes are
// being shown.
#include <QGroupBox>
#include <array>

#include "IPostProcessingDockHost.h"

class HDRSlider;
class QPushButton;
class QWidget;

class CStructurePanel : public QGroupBox {
    Q_OBJECT
public:
    static constexpr int kTypes = 11;  // 0: none, 1..10 the structure types
    static constexpr int kClasses = 4;

    // One class of a type: its name (translation key), the end colour of its slider's groove (null: left as
    // it is) and its marking colour 0xRRGGBB; hidden classes keep their slider hidden.
    struct SClass {
        const char* name;
        const char* gradientEnd;
        int marking;
        bool hidden;
    };
    // One type: its button's icon (null: the text "-"), its tool-tip key and its four classes.
    struct SType {
        const char* icon;
        const char* toolTipKey;
        std::array<SClass, kClasses> classes;
    };
    static const std::array<SType, kTypes>& Types();

    explicit CStructurePanel(QWidget* parent);

    // The highest index of a checked type button, 0 when none is checked.
    int getStructureType() const;
    // Shows type 0..10 (buttons, sliders, names, gradients, marking colours); anything else leaves no type
    // button checked. Sets no slider value, hands nothing over, recalculates nothing.
    void setStructureType(int type);
    // Sets the smoothing and the four class sliders silently; the remembered amounts stay as they are.
    void setStructureSliderValues(float smoothing, float c1, float c2, float c3, float c4);
    // What the presets get: type, smoothing, the four amounts, the show flag and the four marking colours.
    SStructureHandOver HandOver() const;
    // The remembered amounts of a type (row 0..10).
    const std::array<float, kClasses>& RememberedAmounts(int type) const
    {
        return m_afStructureTypeValues[static_cast<size_t>(type)];
    }

    QPushButton* TypeButton(int type) const { return m_apStructureTypeButtons[static_cast<size_t>(type)]; }
    QPushButton* ShowButton() const { return m_pStructureShowButton; }
    QPushButton* ToZeroButton() const { return m_pStructureToZeroButton; }
    QPushButton* ToFullButton() const { return m_pStructureToFullButton; }
    HDRSlider* ClassSlider(int i) const { return m_apStructureSliders[static_cast<size_t>(i)]; }
    HDRSlider* SmoothSlider() const { return m_pStructureSmoothSlider; }
    QWidget* SeparatorTop() const { return m_pStructureSeparatorTop; }
    QWidget* SeparatorBottom() const { return m_pStructureSeparatorBottom; }

signals:
    void structureDataChanged(const SStructureHandOver& data);
    // previews: stop the preset previews before the recalculation and start them again after it.
    void recalculationRequested(bool previews);

public slots:
    void structureTypButtonClicked();
    void structureSliderChanged();
    void structureTypToZeroButtonClicked();
    void structureTypToFullButtonClicked();

private:
    std::array<float, kClasses> classValues() const;
    void setClassValues(const std::array<float, kClasses>& values);
    void setAllClassValues(float value);

    std::array<QPushButton*, kTypes> m_apStructureTypeButtons{};
    QPushButton* m_pStructureShowButton = nullptr;
    QPushButton* m_pStructureToZeroButton = nullptr;
    QPushButton* m_pStructureToFullButton = nullptr;
    QWidget* m_pStructureSeparatorTop = nullptr;
    QWidget* m_pStructureSeparatorBottom = nullptr;
    std::array<HDRSlider*, kClasses> m_apStructureSliders{};
    HDRSlider* m_pStructureSmoothSlider = nullptr;
    std::array<int, kClasses> m_aiStructureColors{0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF};
    std::array<std::array<float, kClasses>, kTypes> m_afStructureTypeValues{};
};
