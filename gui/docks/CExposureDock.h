#pragma once
// CExposureDock: the exposures of the open series, one CExposureGroupBox each in series order, the
// slot that adds a synthetic exposure (while the series holds at most 17), the weight preset that
// distributes the merge's global weights, and the three weight colours that choose the exposures
// whose weight maps are painted. The colours are kept per exposure in the session (CWeightColors), so
// they stay with their exposures when the series is re-sorted. The chosen preset is saved with
// project files ("ExposureDock/Preset"). The dock follows the session by itself: a new document, other
// exposures or weight colours rebuild the boxes, any other change of what is shown (a merge) redraws
// only their thumbnails.
#include <QVector>
#include <array>

#include "CWeightColors.h"
#include "HDRDockWidget.h"
#include "IProject.h"

class CDocumentSession;
class CExposure;
class CExposureGroupBox;
class IPrompt;
class QGroupBox;

namespace GUI {
class CComboBox;
}

class CExposureDock : public HDRDockWidget, public IProject {
    Q_OBJECT
public:
    static constexpr int kBoxes = 19;
    // The synthetic slot is offered while the series holds at most this many exposures.
    static constexpr int kMaxForSyntheticSlot = 17;

    CExposureDock(CDocumentSession& session, IPrompt& prompt, const QString& title, QWidget* parent = nullptr);

    // Rebuilds the boxes from the open series; refreshOnly redraws only the thumbnails.
    void UpdateDisplay(bool refreshOnly);
    // What the session changed decides: the boxes are rebuilt when the series' exposures (in order,
    // with their switch, master and synthetic marks and weight colours) differ from the ones shown,
    // else only the thumbnails are redrawn.
    void Follow();
    CExposure* GetExposureByWeightColor(EWeightColor::EWeightColor color) const;
    void ClearAllWeightColors();
    void AutoSelectWeightColors();
    void ClearAllSelectedStates();
    void ScrollToCenter();
    void GetInfoText(QString& text) override;
    void SaveProject(QSettings& settings, const QString& dataFolder) const override;
    void LoadProject(QSettings& settings, const QString& dataFolder) override;

    int ShownCount() const { return m_iShownCount; }
    CExposureGroupBox* Box(int i) const { return m_apBoxes[std::size_t(i)]; }
    GUI::CComboBox* PresetCombo() const { return m_pPresetCombo; }
    QGroupBox* PresetBox() const { return m_pPresetBox; }
    QString TitleText() const { return m_sTitle; }

signals:
    void weightColorSelected();
    // The group boxes' actions, for the main window.
    void activateExposure(CExposure* exposure, bool active);
    void syntheticExposure(CExposure* exposure);
    void deleteExposure(CExposure* exposure);
    void displayExposureColour(CExposure* exposure);
    void displayExposureWeightmap(CExposure* exposure);
    void globalWeightChanged(CExposure* exposure, float weight);
    void synExposureValueChanged(CExposure* exposure, float value);
    // A new master was set and the weights recomputed: the series is to be merged again.
    void masterChanged();

public slots:
    void resetLabelHighlights();
    void selectWeightColor();
    void comboBoxIndexChanged(int index);
    void ResetPresetToIndex(int idx);

private:
    void weightChangedByBox(CExposure* exposure, float weight);
    void masterChosen(CExposure* exposure);
    // Every box shows its exposure's colour.
    void showWeightColors();
    int exposureCount() const;
    // The exposures of the series as the boxes show them: each with its switch, master and
    // synthetic marks and its weight colour.
    struct SShown {
        const CExposure* exposure;
        bool active, master, synthetic;
        int colour;
        bool operator==(const SShown&) const = default;
    };
    QVector<SShown> seriesState() const;

    CDocumentSession& m_session;
    std::array<CExposureGroupBox*, kBoxes> m_apBoxes{};
    GUI::CComboBox* m_pPresetCombo;
    QGroupBox* m_pPresetBox;
    int m_iShownCount = 0;
    QVector<SShown> m_shown;  // what the boxes were built from
};
