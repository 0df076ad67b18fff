#pragma once
// HDRRAWDevelopmentWindow: the load-options dialog "RAW-Entwicklung". The user chooses once how a bracket is
// scaled, colour-converted, white-balanced, denoised, optimised, aligned and de-ghosted; the choice is kept in
// rawdev.ini (read at construction, written at every close) and answers IWindowSettings::LoadOptions() as one
// snapshot, so no reader touches the controls. Hidden controls (image type, scaling, quality buttons, the
// extra alignment switches and sliders, the panorama box) take part in defaults, the file and the snapshot.
//
// The de-ghosting controls are mirrored with the merge operator dock: the dock reads and sets them through
// IDeGhostMirror, the dialog hands them over through IDeGhostDock when it closes. Every control carries its
// rawdev.ini key as its object name. GUI thread only.
#include <array>

#include <QString>

#include "HDRInfoDialog.h"
#include "IDeGhostMirror.h"
#include "IWindowSettings.h"
#include "SRawDevState.h"

class CDocumentSession;
class HDRSlider;
class HDRWhiteBalanceLabel;
class HDRWhiteBalanceSpinBox;
class CDeGhostPanel;
class IDeGhostDock;
class IPrompt;
class QCheckBox;
class QDoubleSpinBox;
class QGroupBox;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QVBoxLayout;
namespace GUI {
class CComboBox;
}

class HDRRAWDevelopmentWindow : public HDRInfoDialog, public IDeGhostMirror, public IWindowSettings {
    Q_OBJECT
public:
    // settingsFolder: where rawdev.ini lives (with its trailing "/"); the prompt reports a failed write.
    HDRRAWDevelopmentWindow(CDocumentSession& session, IPrompt& prompt, QWidget* parent,
                            const QString& settingsFolder);
    ~HDRRAWDevelopmentWindow() override;

    // Makes this dialog the installed window settings, answering the load options and passing the options
    // window's questions on to the settings installed before; Uninstall puts those back.
    void InstallAsWindowSettings();
    void UninstallWindowSettings();
    // Lets go of the operator dock and of the installed window settings (the main window's end).
    void Detach();

    SLoadOptions LoadOptions() const override { return State().Snapshot(); }
    SOptionsWindowState OptionsWindow() const override;
    void SetLuminanceRGBBySliderValues() const override;

    // The controls' values.
    SRawDevState State() const;
    // True after the confirm button, until the next show.
    bool Confirmed() const { return m_bConfirmed; }
    float WhiteBalanceTemperature() const { return m_fWhiteBalanceTemperature; }
    int GetAlignQualityByCheckdState() const { return State().AlignQuality(); }
    int GetDenoiseQualityByCheckdState() const { return State().DenoiseQuality(); }
    int getImageTypeIndex() const { return State().ImageTypeIndex(); }
    // The usage counter of the chosen image type, "m_iRawDevMotiv0" (none) to "m_iRawDevMotiv9".
    const char* ImageTypeUsageKey() const;
    bool ShowOnLoading() const;
    QString SettingsPath() const { return m_sSettingsFolder + QStringLiteral("rawdev.ini"); }

    void SetDeGhostDock(IDeGhostDock* dock) { m_pDeGhostDock = dock; }
    // The de-ghosting controls as the operator dock sees them; SetDeGhost runs no slot of the dialog.
    SDeGhostSettings DeGhost() const override;
    void SetDeGhost(const SDeGhostSettings& settings) override { SetDeGhostValuesFromHDROperator(settings); }
    void SetDeGhostValuesFromHDROperator(const SDeGhostSettings& settings);

    // Hand-over loads: the checked states of the seven optional groups (colour space, white balance, RAW
    // options, denoise, optimisation, alignment, de-ghosting), switched off and back without their contents.
    void rememberGroupboxStates();
    void disableAllGroupboxStates();
    void recoverGroupboxStates();

    // Runs the dialog modally; true when it was left with the confirm button. Prints "rawDevelopment: " and 1 or
    // 0 while kernel output is on.
    bool Run();
    // Before a new series: runs the dialog when the engine asks for it on loading and "Fenster immer anzeigen" is
    // checked; false when it ran and was not confirmed (the load is abandoned). The operator dock then takes the
    // de-ghosting settings.
    bool ConfirmLoading();
    // A load handed over by message. "-rawdevelopment " in it asks for the dialog on loading and is removed;
    // without it the dialog is asked for when askOnImport is on. While askOnImport is off the optional groups are
    // remembered, and without the prefix they are off for the load; EndHandOver brings them back.
    QString BeginHandOver(QString message, bool askOnImport);
    void EndHandOver();

    void FromSettings();
    void ToSettings();

signals:
    void closed();

public slots:
    void whiteBalanceSelected(int row);
    void whiteBalanceSelected(float kelvin);
    void whiteBalanceSpinboxUpdated();
    void whiteBalanceSpinboxChanged();
    void alignmentAlgorithmSelected();
    void confirmClicked();
    void defaultClicked();
    void imageTypeClicked();
    void deGhostLocalClicked();
    void denoiseQualityClicked();
    void alignQualityClicked();
    void done(int r) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void createControls(QVBoxLayout* column);
    // Widens the option groups (never below their standard width) until every text of the language fits.
    void fitGroupWidths();
    QGroupBox* group(const QString& title, const char* toolTip, bool checkable, const char* name);
    QCheckBox* checkBox(QGroupBox* parent, const QString& text, const char* toolTip, const char* name);
    HDRSlider* slider(QGroupBox* parent, const QString& name, const QString& low, const QString& high,
                      const QString& unit, int minimum, int maximum, const char* toolTip, const char* objectName);
    void fillWhiteBalanceList();
    static QListWidgetItem* createListWidgetItem(const QString& text, int kelvin);
    void updateWhiteBalanceColorLabel(float kelvin);
    void restoreWhiteBalance(float kelvin);
    void applyState(const SRawDevState& s);
    std::array<QGroupBox*, 7> optionalGroups() const;

    IPrompt& m_prompt;
    CDocumentSession& m_session;
    QString m_sSettingsFolder;
    IDeGhostDock* m_pDeGhostDock = nullptr;
    IWindowSettings* m_pOuterSettings = nullptr;
    bool m_bInstalled = false;
    bool m_bWriteFailureReported = false;
    bool m_bHandOver = false;
    QString m_sSavedInfoText;

    float m_fWhiteBalanceTemperature = -1.0f;
    bool m_bConfirmed = false;
    std::array<bool, 7> m_abRememberedGroups{};

    QGroupBox* m_pImageTypeGroupBox = nullptr;
    std::array<QPushButton*, 9> m_apTypeButtons{};
    QGroupBox* m_pScaleGroupBox = nullptr;
    QDoubleSpinBox* m_pScaleSpinBox = nullptr;
    GUI::CComboBox* m_pScaleComboBox = nullptr;
    QGroupBox* m_pColorspaceGroupBox = nullptr;
    GUI::CComboBox* m_pColorspaceComboBox = nullptr;
    QGroupBox* m_pWhiteBalanceGroupBox = nullptr;
    QListWidget* m_pWhiteBalanceListWidget = nullptr;
    HDRWhiteBalanceSpinBox* m_pWhiteBalanceSpinBox = nullptr;
    HDRWhiteBalanceLabel* m_pWhiteBalanceColorLabel = nullptr;
    QGroupBox* m_pRAWOptionsGroupBox = nullptr;
    QCheckBox* m_pRAWOptimizeCheckBox = nullptr;
    QCheckBox* m_pOrientationCheckBox = nullptr;
    QGroupBox* m_pDenoiseGroupBox = nullptr;
    std::array<QPushButton*, 3> m_apDenoiseQualityButtons{};
    HDRSlider* m_pDenoiseSlider = nullptr;
    QCheckBox* m_pDenoiseDarkCheckBox = nullptr;
    QCheckBox* m_pDenoiseHotPixelCheckBox = nullptr;
    QGroupBox* m_pOptimizeGroupBox = nullptr;
    QCheckBox* m_pOptimizeExposureCheckBox = nullptr;
    QCheckBox* m_pOptimizeDarkGreyCheckBox = nullptr;
    QCheckBox* m_pOptimizeLightsCheckBox = nullptr;
    QCheckBox* m_pOptimizeUseSensorDataCheckBox = nullptr;
    QGroupBox* m_pAlignmentGroupBox = nullptr;
    std::array<QPushButton*, 4> m_apAlignmentQualityButtons{};
    QCheckBox* m_pAlignmentAutoCropCheckBox = nullptr;
    GUI::CComboBox* m_pAlignmentReduceArtifactsComboBox = nullptr;
    QCheckBox* m_pAlignmentDisplacementCheckBox = nullptr;
    QCheckBox* m_pAlignmentRotateCheckBox = nullptr;
    QCheckBox* m_pAlignmentZoomCheckBox = nullptr;
    QCheckBox* m_pAlignmentDetailCheckBox = nullptr;
    QCheckBox* m_pAlignmentMicroDetailsCheckBox = nullptr;
    HDRSlider* m_pAlignmentAccuracySlider = nullptr;
    HDRSlider* m_pAlignmentSearchRadiusSlider = nullptr;
    QCheckBox* m_pAlignmentAlignGeneticCheckBox = nullptr;
    CDeGhostPanel* m_pDeGhostPanel = nullptr;  // the de-ghosting group; the pointers below are its controls
    QGroupBox* m_pDeGhostGroupBox = nullptr;
    QCheckBox* m_pDeGhostLocalCheckBox = nullptr;
    GUI::CComboBox* m_pDeGhostLocalComboBox = nullptr;
    HDRSlider* m_pDeGhostBlendSlider = nullptr;
    HDRSlider* m_pDeGhostSlider = nullptr;
    QCheckBox* m_pDeGhostPanoramaCheckBox = nullptr;
    QPushButton* m_pDefaultButton = nullptr;
    QCheckBox* m_pShowAgainCheckBox = nullptr;
    QPushButton* m_pConfirmButton = nullptr;
};
