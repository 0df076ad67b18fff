#pragma once
// HDROptionsWindow: the settings window: four tabs "Programm", "Export", "Speicherformate" and
// "Automatiken" with defaults, OK, Cancel and Apply, and the help text of the tab beside them. The
// options store (the session's) is the truth: every edit goes into it at once, so the rest of the
// program sees it at its next action; the controls are loaded from it whenever the window is shown and
// after defaults or cancel. The change rules live in COptionsEdits. A fifth page, the calculation page
// with the luminance conversion group, is built but never shown. Every question goes to the prompt.
//
// Threading: GUI thread only.
#include <QString>
#include <array>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "COptionsEdits.h"
#include "COptionsStore.h"
#include "HDRInfoDialog.h"
#include "ILuminanceAutoMode.h"

class CDocumentSession;
class HDRSlider;
class IPrompt;
class QBoxLayout;
class QCheckBox;
class QDoubleSpinBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QTabWidget;
class QVBoxLayout;
namespace GUI {
class CComboBox;
class QLineEditExt;
}  // namespace GUI

class HDROptionsWindow : public HDRInfoDialog, public ILuminanceAutoMode {
    Q_OBJECT
public:
    static constexpr int kPageWidth = 798;

    // ownProgram: this program's executable (no editor may name it); empty: the running program's.
    HDROptionsWindow(CDocumentSession& session, IPrompt& prompt, QWidget* parent,
                     const QString& ownProgram = QString());
    ~HDROptionsWindow() override;

    // The caption of an external editor (COptionsStore::EExternals), translated.
    static QString ExternalName(int editor);

    // Sets the controls from the store, without running the change rules.
    void Load();

    // The luminance services: into the store, then shown on the (hidden) group.
    void SetLuminanceAutoMode(bool bAuto, bool bPerPixel) override;
    void SetLuminanceRGBSliderValues(float r, float g, float b);

    QTabWidget* TabWidget() const { return m_pTabWidget; }
    QWidget* Page(int index) const { return m_apPages[std::size_t(index)]; }
    QPushButton* ApplyButton() const { return m_pApplyButton; }
    QPushButton* DefaultButton() const { return m_pDefaultButton; }
    QPushButton* ConfirmButton() const { return m_pConfirmButton; }
    QPushButton* CancelButton() const { return m_pCancelButton; }
    const COptionsEdits& Edits() const { return *m_pEdits; }

public slots:
    void tabChanged(int index);
    void anythingChanged();
    void selectPathClicked();
    void previewSizeClicked();
    void UndoSaveChanged();
    void selectExternalCheckboxClicked();
    void selectExternalClicked();
    void luminancePresetSelected();
    void defaultClicked();
    void confirmClicked();
    void cancelClicked();
    void applyClicked();
    void done(int r) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    // The pages, in the order they are built.
    enum EPage { ePAGE_PROGRAM = 0, ePAGE_EXPORT, ePAGE_CALC, ePAGE_FILEFORMAT, ePAGE_AUTOMATICS, ePAGE_COUNT };

    QWidget* NewPage(EPage page, const char* objectName);
    QGroupBox* NewGroup(EPage page, const QString& title, QBoxLayout* content);
    void BuildProgramPage();
    void BuildExportPage();
    void BuildCalcPage();
    void BuildFileformatPage();
    void BuildAutomaticsPage();
    void BuildButtons();
    // Runs the change rules for an edit already in the store and shows what they changed.
    void Edited(COptionsEdits::EControl control = COptionsEdits::EControl::eOther);
    // Shows what the change rules may have changed: names, editors, apply switch.
    void ShowDerived();
    void ShowLuminance();
    // Connected handlers call this: outside Load, write runs, then the change rules.
    void UserEdit(const std::function<void()>& write,
                  COptionsEdits::EControl control = COptionsEdits::EControl::eOther);
    // A check box, a combo box and a line edit wired to store members; each edit runs the change rules.
    QCheckBox* CheckBox(const QString& text, const char* toolTip, bool COptionsStore::*member, const char* objectName,
                        COptionsEdits::EControl control = COptionsEdits::EControl::eOther);
    GUI::CComboBox* ComboBox(int width, const QStringList& items, const char* toolTip, int COptionsStore::*member,
                             const char* objectName);
    GUI::QLineEditExt* LineEdit(int width, const char* toolTip, QString* value, const char* objectName);

    CDocumentSession& m_session;
    COptionsStore& m_options;
    IPrompt& m_prompt;
    std::unique_ptr<COptionsEdits> m_pEdits;
    QVBoxLayout* m_pContent = nullptr;
    std::array<QWidget*, ePAGE_COUNT> m_apPages{};
    QTabWidget* m_pTabWidget = nullptr;
    QPushButton* m_pDefaultButton = nullptr;
    QPushButton* m_pConfirmButton = nullptr;
    QPushButton* m_pCancelButton = nullptr;
    QPushButton* m_pApplyButton = nullptr;
    QString m_sSavedInfoText;  // the info dock's text while the window shows its own
    bool m_bLoading = false;   // Load is setting the controls: their signals are no edits

    // The plain controls and the store members they show.
    std::vector<std::pair<QCheckBox*, bool COptionsStore::*>> m_checkBoxes;
    std::vector<std::pair<GUI::CComboBox*, int COptionsStore::*>> m_comboBoxes;
    std::vector<std::pair<GUI::QLineEditExt*, QString*>> m_lineEdits;

    // Program page.
    std::array<GUI::QLineEditExt*, COptionsStore::ePATH_COUNT> m_pPathLineEdit{};
    std::array<QPushButton*, COptionsStore::ePATH_COUNT> m_pPathSelectButton{};
    QDoubleSpinBox* m_pHDRGammaSpinBox = nullptr;
    QCheckBox* m_pHDRGammaViewCheckBox = nullptr;
    GUI::CComboBox* m_pLanguageComboBox = nullptr;
    QGroupBox* m_pGPUGroup = nullptr;
    QCheckBox* m_pOpenCLCheckBox = nullptr;
    QCheckBox* m_pToolTipsCheckBox = nullptr;
    QCheckBox* m_pUndoSaveCheckBox = nullptr;
    GUI::CComboBox* m_pUndoMaxAmount = nullptr;
    QDoubleSpinBox* m_pUndoSafetyMemSpinBox = nullptr;
    QPushButton* m_pPreview1to1Button = nullptr;
    QPushButton* m_pPreviewFastButton = nullptr;
    QDoubleSpinBox* m_pPreviewSizeSpinBox = nullptr;

    // Export page.
    GUI::CComboBox* m_pSaveFormatComboBox = nullptr;
    QCheckBox* m_pUseOriginalPathCheckBox = nullptr;
    QLabel* m_pExportPrefixLabel = nullptr;
    QLabel* m_pExportSuffixLabel = nullptr;
    GUI::QLineEditExt* m_pExportPrefixLineEdit = nullptr;
    GUI::QLineEditExt* m_pExportSuffixLineEdit = nullptr;
    QLabel* m_pExportExampleLabel = nullptr;
    std::array<QCheckBox*, COptionsStore::eEXTERNAL_COUNT> m_pExternalCheckBox{};
    std::array<GUI::QLineEditExt*, COptionsStore::eEXTERNAL_COUNT> m_pExternalLineEdit{};
    std::array<QPushButton*, COptionsStore::eEXTERNAL_COUNT> m_pExternalSelectButton{};

    // Calculation page: the luminance conversion group.
    QCheckBox* m_pLuminanceAutoCheckBox = nullptr;
    QCheckBox* m_pLuminanceAutoPerPixelCheckBox = nullptr;
    GUI::CComboBox* m_pLuminancePresetsComboBox = nullptr;
    std::array<HDRSlider*, 3> m_apLuminanceSliders{};

    // File-format page.
    HDRSlider* m_pFFjpgQualitySlider = nullptr;

    // Automatics page.
    QGroupBox* m_pGrainGroup = nullptr;
};
