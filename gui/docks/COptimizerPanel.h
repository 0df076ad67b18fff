#pragma once
// COptimizerPanel: the group "Optimierungs-Assistent" of the post-processing dock. Five optimizers (DeNoise,
// Gamma, Contrast, Color, Sharpen) are switched by their buttons; the pipeline pushes each switched-on optimizer's
// optimum into its value setter, which puts the slider at optimum + trend (clamped to 0..1) and marks the optimum
// and the position in the groove (CalcOptimizeSliderStylesheet). A drag changes only the trend; switching an
// optimizer on gives it its learned trend again. Below the type combo (eight optimizer types, read by the
// pipeline), "Alle aktivieren" / "Alle abschalten" (the pair shows whether some optimizer is on), the overall
// opacity slider (shown while some optimizer is on) and the reset button, enabled while there is something to
// forget, which after the scripted question "Alle Trends löschen?" deletes optimizer.ini and puts every slider on
// its optimum. The numbers live in COptimizerAssistant, which the dock owns. Setting values or check states by
// program emits no signal, so pushes and batch restores never run the slots. GUI thread.
#include <QString>
#include <array>

#include "CPanelSection.h"
#include "IPostProcessingEnvironment.h"

class CDocumentSession;
class COptimizerAssistant;
class HDRSlider;
class IPrompt;
class QPushButton;
namespace GUI {
class CComboBox;
}

class COptimizerPanel : public CPanelSection {
    Q_OBJECT
public:
    static constexpr int kOptimizers = 5;

    // Builds the panel on the dock's records (set up before), switches every optimizer on with its learned trend.
    COptimizerPanel(COptimizerAssistant& records, CDocumentSession& session, IPrompt& prompt, QWidget* parent);

    QPushButton* Button(int i) const { return m_apButtons[static_cast<size_t>(i)]; }
    HDRSlider* Slider(int i) const { return m_apSliders[static_cast<size_t>(i)]; }
    HDRSlider* OpacitySlider() const { return m_pOpacitySlider; }
    GUI::CComboBox* TypeComboBox() const { return m_pTypeComboBox; }
    QPushButton* ResetButton() const { return m_pResetButton; }
    QPushButton* AllActiveButton() const { return m_pAllActiveButton; }
    QPushButton* AllInActiveButton() const { return m_pAllInActiveButton; }

    // What the pipeline reads: switches, trends, opacity and type.
    IPostProcessingEnvironment::OptimizerState State() const;
    // The pipeline's push of optimizer i's optimum (0..1): the slider goes to optimum + trend.
    void SetOptimizeSliderValueF(int i, float optimum);

    // Every optimizer on with its learned trend / every one off with its trend kept; no recalculation.
    void SetAllOptimizerButtonsActive();
    void SetAllOptimizerButtonsInActive();
    // Each slider shown while its optimizer is on, the opacity slider while any is; then the reset button.
    void SetupOptimizeSlidersByButtons();
    // "Alle aktivieren" checked while some optimizer is on, "Alle abschalten" while none is.
    void SetAllActiveInactiveButtonState();
    void EnableOptimizerResetButton();
    // Forgets every trend: optimizer.ini deleted, sliders on their optima, opacity 100 %, no recalculation.
    void OptimizeReset();
    // The batch window: switches and both trends kept while it is open and put back (without a recalculation)
    // when it closes.
    void RememberOptimizerForBatchProcessing();
    void RecoverOptimizerForBatchProcessing();
    // A saved result: appends the trends of the switched-on optimizers to optimizer.ini (now: seconds since 1970
    // UTC, the current time when 0) and reads the learned trends again.
    void OptimizerDataToSettings(quint32 now = 0);

signals:
    // A change that needs the post-processing again.
    void recalculationRequested();
    // After a confirmed reset: the dock recalculates, with the preset previews stopped around it, while the
    // post-processed result is shown.
    void resetDone();

public slots:
    void optimizeButtonClicked();
    void optimizeSliderChanged();
    void optimizeOpacitySliderChanged();
    void optimizeAllActiveButtonClicked();
    void optimizeAllInActiveButtonClicked();
    void optimizeResetButtonClicked();
    void optimizeTypComboBoxChanged(int index);

private:
    int indexOf(QObject* control) const;

    COptimizerAssistant& m_records;
    CDocumentSession& m_session;
    IPrompt& m_prompt;
    GUI::CComboBox* m_pTypeComboBox = nullptr;
    QPushButton* m_pResetButton = nullptr;
    QPushButton* m_pAllActiveButton = nullptr;
    QPushButton* m_pAllInActiveButton = nullptr;
    HDRSlider* m_pOpacitySlider = nullptr;
    std::array<QPushButton*, kOptimizers> m_apButtons{};
    std::array<HDRSlider*, kOptimizers> m_apSliders{};
};
