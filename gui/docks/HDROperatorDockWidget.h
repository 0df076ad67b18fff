#pragma once
// HDROperatorDockWidget: the dock "HDR Algorithmen" in which the user picks the merge operator and its
// sliders (from the merge operator definition document, CMergeOperatorFile), and which carries the other
// merge settings: fusion profiles and fusion mode, smoothing and the dynamics curve, the black and white
// point, de-ghosting, a depth-map panel that stays hidden, and the export area of a hand-over from a
// host application. The merge reads GetKernelName, GetParameterValues and MergeState; every change
// emits operatorUpdated (merge when the series' state changed) or operatorUpdatedForced (merge now).
// The dock asks the user through the prompt, reaches the main window through IOperatorDockHost, and
// mirrors de-ghosting into the load-options dialog (IDeGhostMirror) and the fusion choices into the
// post-processing dock (IFusionMirror); each of the three may be missing. GUI thread only.
#include <array>
#include <functional>
#include <vector>

#include "CMergeOperatorFile.h"
#include "HDRDockWidget.h"
#include "IDeGhostDock.h"
#include "IProject.h"
#include "ISeriesWindows.h"
#include "SOperatorDockSettings.h"

class CDocumentSession;
class CExportToHostPanel;
class HDRSlider;
class CDeGhostPanel;
class IDeGhostMirror;
class IFusionMirror;
class IOperatorDockHost;
class IPrompt;
class QCheckBox;
class QGroupBox;
class QLabel;
class QListWidgetItem;
class QPushButton;
class QStackedWidget;
class _QListWidgetWithContextMenu;
namespace GUI {
class CComboBox;
}

class HDROperatorDockWidget : public HDRDockWidget, public IProject, public IDeGhostDock {
    Q_OBJECT
public:
    static constexpr int kBlockFloats = CMergeOperatorFile::kSlots * 256;
    using ButtonStyler = std::function<void(QPushButton*, bool green)>;

    // operators: the offered merge operators (the embedded document when none are given).
    HDROperatorDockWidget(CDocumentSession& session, IPrompt& prompt, QWidget* parent,
                          std::vector<SMergeOperator> operators = CMergeOperatorFile::ReadResource());
    ~HDROperatorDockWidget() override;

    void SetHost(IOperatorDockHost* host);
    void SetDeGhostMirror(IDeGhostMirror* mirror) { m_pDeGhostMirror = mirror; }
    void SetFusionMirror(IFusionMirror* mirror) { m_pFusionMirror = mirror; }
    void SetButtonStyler(ButtonStyler styler);

    // ----- What the merge and other windows read -----
    QString GetKernelName() const;
    // The 11 x 256 floats of the merge: float i x 256 = fraction of slot i's slider, all else 0.
    void GetParameterValues(float* block) const;
    QString GetOperatorName(int row) const;
    QString GetHDRAlgorithmText(int row) const;
    int GetCurrentHDRAlgorithmIndex() const;
    int GetHDRAlgorithmAmount() const;
    SMergeDockState MergeState() const;
    // Hands the chosen operator's kernel name and parameter rows to the session, which gives them to
    // the open series and to every document loaded later. False (nothing handed) without operators.
    bool CopyToSession() const;
    // The HDR preset choice (entry 0 "HDR Preset custom", then the built-in presets); the batch window
    // offers the same presets and sets this one with the dock's signals blocked.
    GUI::CComboBox* PresetComboBox() const { return m_pPresetComboBox; }
    // All merge settings as profiles and projects keep them.
    SOperatorDockSettings Settings() const;

    // ----- Operators and presets -----
    // Selects a row silently: page, smoothing combo and title follow; no signal, the preset stays.
    void SetOperatorByIndex(int row);
    void ResetValues(unsigned int row);
    void ResetAllValues();
    bool IsChangedToPreset() const;
    void ResetPreset();
    void FusionProfileComboBoxSetToIndexZero();
    void SetDynamicStylesheets();
    void SetOperatorStackedWidgetStylesheet();
    void SetDepthmapGroupboxVisible(bool visible);
    void GetInfoText(QString& text) override;

    // ----- Dynamics and smoothing -----
    void UpdateHDRSigmoidLabel();
    void UpdateHDRContrastLabel();
    void ResetHDRWeighedBW();

    // ----- De-ghosting -----
    void SetDeGhostValuesFromRAWDevelopment() override;
    void SetDeGhostComboBoxTypeDisabledState();

    // ----- Fusion and profiles -----
    void SetHdrFusionButtonState();
    // Writes the profile; false (reported to the user) when it could not be written.
    bool SaveProfile(const QString& path);
    // Loads a profile silently (no signal, no merge); returns the operator row. A missing or unreadable
    // file is reported, changes nothing and returns -1.
    int LoadProfile(const QString& path);
    int IsProfileCompatible(const QString& path) const;
    void FillFusionProfileComboBox();
    QString ProfilesFolder() const;
    // What the post-processing dock's copy of the fusion choices shows: the two mode buttons' tool tips, the
    // metric label's text, the metric entries and their tool tip, every profile entry (0 "Profil auswählen", 1 the
    // separator, then the names), and whether de-ghosting is on.
    QString FusionButtonToolTip(bool integral) const;
    QString MetricLabelText() const;
    QStringList MetricEntries() const;
    QString MetricToolTip() const;
    QStringList ProfileEntries() const;
    bool DeGhostOn() const;
    // The fusion combo (0 discrete, 1 integral), the metric and the profile entry, set without this dock's
    // signals.
    void SetFusionIndexSilently(int index);
    void SetMetricIndexSilently(int index);
    void SetProfileIndexSilently(int index);

    // ----- Projects and the export area -----
    void SaveProject(QSettings& settings, const QString& dataFolder) const override;
    void LoadProject(QSettings& settings, const QString& dataFolder) override;
    void SetExportAreaByImportApplication(const QString& application, const QString& pluginType);

signals:
    void operatorUpdated();
    void operatorUpdatedForced();

public slots:
    void deGhostGroupBoxClicked();
    void deGhostLocalCheckBoxClicked();
    void deGhostLocalComboBoxIndexChanged(int index);
    void deGhostPanoramaCheckBoxClicked();
    void deGhostSliderValueChanged();
    void deGhostBlendSliderValueChanged();
    void deghostOptimizeButtonClicked();
    void hdrFusionButtonClicked();
    void fusionMetricComboBoxIndexChanged(int index);
    void fusionComboBoxIndexChanged(int index);
    void comboBoxIndexChanged(int entry);
    void operatorSelected(int row);
    void parameterSliderValueChanged();
    void depthmapSmoothSliderValueChanged();
    void depthmapInvertButtonClicked();
    void depthmapSaveButtonClicked();
    void sigmoidSliderValueChanged();
    void sigmoidDarkButtonClicked();
    void sigmoidOptimalButtonClicked();
    void sigmoidBrightButtonClicked();
    void bwCheckBoxChanged();
    void itemDoubleClicked(QListWidgetItem* item);
    void listItemEntered(QListWidgetItem* item);
    void smoothingSelected(int index);
    void fusionProfileDeleteButtonClicked();
    void fusionProfileSaveButtonClicked();
    void fusionProfileComboBoxIndexChanged(int index);
    void importFusionProfileClicked();
    void exportFusionProfileClicked();

private:
    // Construction steps, in the dock's top-to-bottom order.
    void InitializeExportArea();
    void buildProfileGroup();
    void buildFusionGroup();
    void buildOperatorList();
    void buildPresetGroup();
    void buildSmoothingGroup();
    void buildParameterPages();
    void buildBWGroup();
    void buildDeGhostGroup();
    void buildDepthmapGroup();
    void buildDynamicsGroup();

    void updateSmoothingComboBox();
    void optimizeSigmoidByValue(float exponent);
    // Drops the preset combo to "HDR Preset custom" when the sliders left the preset.
    void presetFollowsSliders();
    // The preset combo entry of a preset table row; -1 when it is not offered.
    int presetEntryOf(int tableRow) const;
    int presetTableRow() const;
    HDRSlider* slider(int row, int slot) const;
    // Puts settings into the controls silently; the preset entry's own reaction runs when it changes.
    void applySettings(const SOperatorDockSettings& s, bool project);
    // The base a profile or project is read over: the load defaults and what stays when a key is missing.
    SOperatorDockSettings loadBase() const;
    void mirrorDeGhost();
    bool askYesNo(const QString& title, const QString& text);
    // A box with "Ok"; plain text unless richText (outside values in it escaped).
    void inform(const QString& title, const QString& text, const QString& style, bool richText = false);
    // Switches preview mode on for a run of merges when the user agrees; true when it was switched here.
    bool offerPreviewMode(const char* title, const char* text);
    void selectProfileByName(const QString& name);
    void fillMirroredProfiles();
    QString tip(const char* key) const;

    CDocumentSession& m_session;
    IPrompt& m_prompt;
    IOperatorDockHost* m_pHost = nullptr;
    IDeGhostMirror* m_pDeGhostMirror = nullptr;
    IFusionMirror* m_pFusionMirror = nullptr;
    ButtonStyler m_buttonStyler;
    std::vector<SMergeOperator> m_vOperators;

    QGroupBox* m_pPresetsGroupBox = nullptr;
    GUI::CComboBox* m_pPresetComboBox = nullptr;
    _QListWidgetWithContextMenu* m_pOperatorList = nullptr;
    QGroupBox* m_pSmoothingGroupBox = nullptr;
    GUI::CComboBox* m_pSmoothingComboBox = nullptr;
    QGroupBox* m_pParameterGroupBox = nullptr;
    QStackedWidget* m_pParameterPages = nullptr;
    std::vector<std::array<HDRSlider*, CMergeOperatorFile::kSlots>> m_vSliders;
    QGroupBox* m_pBWGroupBox = nullptr;
    QCheckBox* m_pBWCheckBox = nullptr;
    CExportToHostPanel* m_pExportPanel = nullptr;
    QGroupBox* m_pFusionProfileGroupBox = nullptr;
    GUI::CComboBox* m_pFusionProfileComboBox = nullptr;
    QPushButton* m_pFusionProfileSaveButton = nullptr;
    QPushButton* m_pFusionProfileDeleteButton = nullptr;
    QPushButton* m_pFusionProfileImportButton = nullptr;
    QPushButton* m_pFusionProfileExportButton = nullptr;
    QGroupBox* m_pFusionGroupBox = nullptr;
    GUI::CComboBox* m_pFusionComboBox = nullptr;
    QPushButton* m_pHDR32Button = nullptr;
    QPushButton* m_pHDR64Button = nullptr;
    QLabel* m_pScenarioLabel = nullptr;
    GUI::CComboBox* m_pMetricComboBox = nullptr;
    QGroupBox* m_pDynamicGroupBox = nullptr;
    HDRSlider* m_pSigmoidSlider = nullptr;
    QLabel* m_pSigmoidLabel = nullptr;
    QPushButton* m_pSigmoidDarkButton = nullptr;
    QPushButton* m_pSigmoidOptimalButton = nullptr;
    QPushButton* m_pSigmoidBrightButton = nullptr;
    QLabel* m_pDynamicLabel = nullptr;
    CDeGhostPanel* m_pDeGhostPanel = nullptr;  // the de-ghosting group; the pointers below are its controls
    QGroupBox* m_pDeGhostGroupBox = nullptr;
    QCheckBox* m_pDeGhostLocalCheckBox = nullptr;
    GUI::CComboBox* m_pDeGhostLocalComboBox = nullptr;
    QPushButton* m_pDeghostOptimizeButton = nullptr;
    HDRSlider* m_pDeGhostBlendSlider = nullptr;
    HDRSlider* m_pDeGhostSlider = nullptr;
    QCheckBox* m_pDeGhostPanoramaCheckBox = nullptr;
    QGroupBox* m_pDepthmapGroupBox = nullptr;
    HDRSlider* m_pDepthmapSmoothSlider = nullptr;
    QPushButton* m_pDepthmapInvertButton = nullptr;
    QPushButton* m_pDepthmapSaveButton = nullptr;
};
