#pragma once
// CFilmTypePanel: the group "Filmtyp" of the post-processing dock, built hidden and live all the same. The list
// of film types read once from "filmtypes.xml", how strongly the look is applied (intensity) and how much grain
// it adds (graining), and whether the look comes before the post-processing operators (the pre button) or after
// them. The pipeline reads the chosen index, the two fractions and the film types' records; choosing a type
// hands its index over (filmTypeChosen) for every preset, then asks for a recalculation with the preset
// previews stopped around it.
#include <iosfwd>

#include "CFilmTypes.h"
#include "CPanelSection.h"

class HDRSlider;
class QPushButton;
namespace GUI {
class CComboBox;
}

class CFilmTypePanel : public CPanelSection {
    Q_OBJECT
public:
    // Reads the film type file at path, writing its lines to out.
    CFilmTypePanel(const QString& path, std::ostream& out, QWidget* parent);

    const CFilmTypes& FilmTypes() const { return m_FilmTypes; }
    // The user data of the list's current row; 0 without a current row.
    int FilmTypeIndex() const;
    float Intensity() const;
    float Graining() const;

    GUI::CComboBox* ComboBox() const { return m_pFilmTypComboBox; }
    QPushButton* ResetButton() const { return m_pFilmTypResetButton; }
    QPushButton* PreButton() const { return m_pFilmTypPreButton; }
    QPushButton* PostButton() const { return m_pFilmTypPostButton; }
    HDRSlider* IntensitySlider() const { return m_pFilmTypIntensitySlider; }
    HDRSlider* GrainingSlider() const { return m_pFilmTypGrainingSlider; }

    // Applies the current row: reset button, intensity back to 100 %, graining to the type's "grainstrength",
    // and the hand-over; no recalculation.
    void handleFilmTypIndexChanged();
    // The engine's film-type-after mode from the pre button; a recalculation when a film type is chosen.
    void SetFilmTypPrePost();
    // A project opens: row 0 without the list's signal, reset button and graining as for a chosen row, and the
    // hand-over; the intensity slider keeps its value.
    void ResetToFirstEntry();

signals:
    void filmTypeChosen(int index);
    void recalculationRequested(bool previews);

public slots:
    void filmTypIndexChanged();
    void filmTypResetButtonClicked();
    void filmTypPreButtonClicked();
    void filmTypPostButtonClicked();
    void filmTypIntensitySliderChanged();
    void filmTypGrainingSliderChanged();

private:
    // The graining slider's centre and value: the grain strength of film type type.
    void grainingToTypeStrength(int type);
    CFilmTypes m_FilmTypes;
    QPushButton* m_pFilmTypBrowserButton = nullptr;
    QPushButton* m_pFilmTypResetButton = nullptr;
    GUI::CComboBox* m_pFilmTypComboBox = nullptr;
    QPushButton* m_pFilmTypPreButton = nullptr;
    QPushButton* m_pFilmTypPostButton = nullptr;
    HDRSlider* m_pFilmTypIntensitySlider = nullptr;
    HDRSlider* m_pFilmTypGrainingSlider = nullptr;
};
