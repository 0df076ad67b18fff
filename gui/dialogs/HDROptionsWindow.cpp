/*
 * Shows the stored options on tabbed pages and passes the user's changes on to the rules in
 * COptionsEdits. A change is written to the store first, then the rules run on it, and the
 * controls are refreshed from the store. Load fills the controls as a whole, while ShowDerived and
 * ShowLuminance refresh just the parts that depend on other values. All three set m_bLoading
 * meanwhile, because setting a control emits the same signals as a user's edit. Apply, Cancel and
 * Defaults are likewise carried out by COptionsEdits, after which the window shows the result.
 */
#include "HDROptionsWindow.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "CComboBox.h"
#include "CDocumentSession.h"
#include "HDRInputDialog.h"
#include "HDRSlider.h"
#include "IPrompt.h"
#include "QLineEditExt.h"

namespace {

// The languages the list may offer, in its order: locale and display name.
struct SLanguage {
    const char* locale;
    const char* name;
};
// QT_TRANSLATE_NOOP only marks the names for translation; the lookup happens in languageName. The
// context given here must stay the class name, or tr() finds no match.
constexpr SLanguage kLanguages[] = {{"de_DE", QT_TRANSLATE_NOOP("HDROptionsWindow", "Deutsch")},
                                    {"en_GB", QT_TRANSLATE_NOOP("HDROptionsWindow", "English GB")},
                                    {"en_US", QT_TRANSLATE_NOOP("HDROptionsWindow", "English US")},
                                    {"fr_FR", QT_TRANSLATE_NOOP("HDROptionsWindow", "French")},
                                    {"it_IT", QT_TRANSLATE_NOOP("HDROptionsWindow", "Italian")},
                                    {"es_ES", QT_TRANSLATE_NOOP("HDROptionsWindow", "Espanol")}};

QString languageName(const QString& locale)
{
    for (const SLanguage& l : kLanguages)
        if (locale == QLatin1String(l.locale)) return HDROptionsWindow::tr(l.name);
    // A locale without an entry in the table is shown by its code, so "pt_PT" appears as "pt_PT".
    return locale;
}

// The index of the widget that sent a signal in a row of widgets; 0 when it is none of them.
template <class Row>
int senderRow(const Row& row, const QObject* sender)
{
    for (std::size_t i = 0; i < row.size(); ++i)
        if (row[i] == sender) return int(i);
    // Callers use the result as an index without a check, so a slot called directly, with no
    // sender, works on the first row.
    return 0;
}

QPushButton* frameButton(const QString& text, const char* tip)
{
    auto* button = new QPushButton(text);
    button->setFixedSize(106, 34);
    button->setToolTip(HDRInfoDialog::ToolTipFrame(HDROptionsWindow::tr(tip)));
    return button;
}

}  // namespace

HDROptionsWindow::HDROptionsWindow(CDocumentSession& session, IPrompt& prompt, QWidget* parent,
                                   const QString& ownProgram)
    : HDRInfoDialog(parent),
      m_session(session),
      m_options(session.Options()),
      m_prompt(prompt),
      m_pEdits(std::make_unique<COptionsEdits>(
          m_options, prompt, ownProgram.isEmpty() ? QCoreApplication::applicationFilePath() : ownProgram))
{
    setWindowIcon(QIcon::fromTheme(QStringLiteral("properties")));
    setWindowTitle(tr("Einstellungen"));
    m_pContent = new QVBoxLayout;
    m_pContent->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    RowLayout()->addLayout(m_pContent);

    BuildProgramPage();
    BuildExportPage();
    BuildCalcPage();
    BuildFileformatPage();
    BuildAutomaticsPage();

    m_pTabWidget = new QTabWidget;
    m_pContent->addWidget(m_pTabWidget);
    m_pTabWidget->addTab(m_apPages[ePAGE_PROGRAM], tr("Programm"));
    m_pTabWidget->addTab(m_apPages[ePAGE_EXPORT], tr("Export"));
    m_pTabWidget->addTab(m_apPages[ePAGE_FILEFORMAT], tr("Speicherformate"));
    m_pTabWidget->addTab(m_apPages[ePAGE_AUTOMATICS], tr("Automatiken"));
    m_pTabWidget->setObjectName(QStringLiteral("options_programm_tab"));
    // Connected only after the tabs are added: the first addTab on an empty tab widget already
    // emits currentChanged, which would run tabChanged during construction.
    connect(m_pTabWidget, &QTabWidget::currentChanged, this, &HDROptionsWindow::tabChanged);

    // Has to come before the loop below, which must find these buttons too, and before Load, which
    // ends up setting the state of the Apply button.
    BuildButtons();
    // Return anywhere (a typed value is taken first) means OK; no other button stands in for it.
    for (QPushButton* button : findChildren<QPushButton*>()) button->setAutoDefault(false);
    m_pConfirmButton->setDefault(true);
    Load();
    m_pConfirmButton->setFocus();
    CreateInfoArea();
}

HDROptionsWindow::~HDROptionsWindow() = default;

void HDROptionsWindow::BuildButtons()
{
    auto* row = new QHBoxLayout;
    m_pContent->addLayout(row);
    m_pDefaultButton = new QPushButton;
    m_pDefaultButton->setIcon(QIcon::fromTheme(QStringLiteral("SetDefault")));
    m_pDefaultButton->setFixedSize(34, 34);
    m_pDefaultButton->setToolTip(ToolTipFrame(tr("Einstellungen auf Standardwerte zurücksetzen")));
    row->addWidget(m_pDefaultButton, 0, Qt::AlignLeft | Qt::AlignBottom);
    row->addStretch();
    m_pConfirmButton = frameButton(tr("OK"), "Einstellungen Bestätigen");
    m_pCancelButton = frameButton(tr("Abbrechen"), "Einstellungen Abbrechen");
    m_pApplyButton = frameButton(tr("Übernehmen"), "Einstellungen Übernehmen");
    for (QPushButton* b : {m_pConfirmButton, m_pCancelButton, m_pApplyButton}) row->addWidget(b);
    connect(m_pDefaultButton, &QPushButton::clicked, this, &HDROptionsWindow::defaultClicked);
    connect(m_pConfirmButton, &QPushButton::clicked, this, &HDROptionsWindow::confirmClicked);
    connect(m_pCancelButton, &QPushButton::clicked, this, &HDROptionsWindow::cancelClicked);
    connect(m_pApplyButton, &QPushButton::clicked, this, &HDROptionsWindow::applyClicked);
}

// The write is dropped while the window itself fills the controls; otherwise a half-finished load
// would store values back. It runs before Edited so that the change rules already see the new
// value.
void HDROptionsWindow::UserEdit(const std::function<void()>& write, COptionsEdits::EControl control)
{
    if (m_bLoading) return;
    write();
    Edited(control);
}

// The rules may alter options other than the edited one, so the dependent controls are read back
// from the store afterwards.
void HDROptionsWindow::Edited(COptionsEdits::EControl control)
{
    m_pEdits->Changed(control);
    ShowDerived();
}

void HDROptionsWindow::Load()
{
    m_bLoading = true;
    // Each list pairs a control with the option it shows, so an entry in the list is enough for a
    // control to be loaded here.
    for (auto& [box, member] : m_checkBoxes) box->setChecked(m_options.*member);
    for (auto& [box, member] : m_comboBoxes) box->setCurrentIndex(m_options.*member);
    for (auto& [edit, value] : m_lineEdits)
        if (edit->text() != *value) edit->setText(*value);

    m_pHDRGammaSpinBox->setValue(m_options.m_dHDRGamma);
    m_pLanguageComboBox->clear();
    for (const QString& locale : m_options.m_slLanguages) m_pLanguageComboBox->addItem(languageName(locale), locale);
    if (m_pLanguageComboBox->count() == 0) m_pLanguageComboBox->addItem(tr("English GB"), QStringLiteral("en_GB"));
    // findData gives -1 for a stored language that is not in the list, and max turns that into the
    // first entry. That entry exists, since an empty list has just received English.
    m_pLanguageComboBox->setCurrentIndex(std::max(0, m_pLanguageComboBox->findData(m_options.m_sLanguage)));

    // The switch is offered while the engine may use OpenCL; a forced calculation mode hides the group.
    m_pOpenCLCheckBox->setEnabled(m_options.m_bOpenCLEnabled);
    m_pGPUGroup->setTitle(m_options.m_bOpenCLEnabled
                              ? tr("GPU Beschleunigung")
                              : tr("GPU Beschleunigung") + " (" + tr("OpenCL nicht verfügbar") + ")");
    m_pGPUGroup->setVisible(m_options.m_bOpenCLEnabled);

    m_pUndoSaveCheckBox->setChecked(m_options.m_bUndoSave);
    // The range is set before the value because a spin box clamps to the range in force: with an
    // old maximum of 16, a stored 24 would become 16 even if the new maximum were 32.
    m_pUndoSafetyMemSpinBox->setRange(1, m_options.UndoSafetyMemMax());
    m_pUndoSafetyMemSpinBox->setValue(m_options.m_dUndoSafetyMemGB);
    m_pPreviewSizeSpinBox->setValue(m_options.m_dPreviewSize);
    m_pUseOriginalPathCheckBox->setChecked(m_options.m_bUseOriginalPath);
    m_pFFjpgQualitySlider->SetValueInt(m_options.m_iJpgQuality);
    // Cleared before the two calls below, which set the flag again for themselves and restore what
    // they found.
    m_bLoading = false;
    ShowDerived();
    ShowLuminance();
}

void HDROptionsWindow::ShowDerived()
{
    // The former state is put back at the end instead of false, so a call made during a load does
    // not lift the guard too early.
    const bool loading = m_bLoading;
    m_bLoading = true;
    const bool naming = m_options.m_bUseOriginalPath;
    for (QWidget* w :
         std::initializer_list<QWidget*>{m_pExportPrefixLabel, m_pExportPrefixLineEdit, m_pExportSuffixLabel,
                                         m_pExportSuffixLineEdit, m_pExportExampleLabel})
        w->setVisible(naming);
    // Edited brings us here while the user may still be typing. setText moves the cursor to the
    // end, so a field that already shows the stored text is left alone.
    for (auto& [edit, value] : m_lineEdits)
        if (edit->text() != *value) edit->setText(*value);
    m_pExportExampleLabel->setText(m_pEdits->ExampleName());
    for (std::size_t i = 0; i < m_pExternalCheckBox.size(); ++i)
        m_pExternalCheckBox[i]->setChecked(m_options.m_abExternalChecked[i]);
    m_pPreview1to1Button->setChecked(m_options.m_bPreview1to1);
    m_pPreviewFastButton->setChecked(m_options.m_bPreviewFast);
    m_pPreviewSizeSpinBox->setEnabled(m_options.m_bPreviewSizeEnabled);
    m_pApplyButton->setEnabled(m_pEdits->ApplyEnabled());
    m_bLoading = loading;
}

void HDROptionsWindow::ShowLuminance()
{
    const bool loading = m_bLoading;
    m_bLoading = true;
    m_pLuminanceAutoCheckBox->setChecked(m_options.m_bLuminanceAuto);
    m_pLuminanceAutoPerPixelCheckBox->setChecked(m_options.m_bLuminanceAutoPerPixel);
    m_pLuminanceAutoPerPixelCheckBox->setEnabled(m_options.m_bLuminanceAuto);
    {
        // Showing the stored preset is no choice of one: its weights are in the store already.
        const QSignalBlocker quiet(m_pLuminancePresetsComboBox);
        m_pLuminancePresetsComboBox->setCurrentIndex(m_options.m_iLuminancePreset);
    }
    m_pLuminancePresetsComboBox->setEnabled(m_options.m_bLuminanceControlsEnabled);
    for (std::size_t c = 0; c < m_apLuminanceSliders.size(); ++c) {
        m_apLuminanceSliders[c]->SetValueInt(m_options.m_aiLuminance[c]);
        m_apLuminanceSliders[c]->SetEnabled(m_options.m_bLuminanceControlsEnabled);
    }
    m_bLoading = loading;
}

// Writes to the store directly and refreshes only the luminance controls; the change rules are not
// called from here, and the Apply button is not refreshed.
void HDROptionsWindow::SetLuminanceAutoMode(bool bAuto, bool bPerPixel)
{
    m_options.SetLuminanceAutoMode(bAuto, bPerPixel);
    ShowLuminance();
}

void HDROptionsWindow::SetLuminanceRGBSliderValues(float r, float g, float b)
{
    m_options.SetLuminanceRGBSliderValues(r, g, b);
    ShowLuminance();
}

void HDROptionsWindow::luminancePresetSelected()
{
    // The index must be stored first, as the call below takes no argument and can learn of the
    // choice only from the store. ShowLuminance then brings the sliders in line.
    m_options.m_iLuminancePreset = m_pLuminancePresetsComboBox->currentIndex();
    m_options.luminancePresetSelected();
    ShowLuminance();
}

void HDROptionsWindow::tabChanged(int index)
{
    const QString help = COptionsEdits::TabHelp(index);
    GUI::IInfoHost* host = GUI::IInfoHost::Get();
    if (host) host->ShowInfoText(help);
    // With a host, the text is read back from it after being set, so the info area shows what the
    // host holds; without one, the plain help is shown.
    if (InfoArea()) InfoArea()->setHtml(host ? host->InfoText() : help);
}

void HDROptionsWindow::anythingChanged()
{
    if (!m_bLoading) Edited();
}

void HDROptionsWindow::selectPathClicked()
{
    const int row = senderRow(m_pPathSelectButton, sender());
    IPrompt::SFileQuestion q;
    q.mode = IPrompt::EFileMode::eFolder;
    q.title = tr("Pfad auswählen");
    // The question starts from the folder now in the row's field, and a cancelled one leaves that
    // field unchanged.
    q.path = m_pPathLineEdit[std::size_t(row)]->text();
    const QStringList chosen = m_prompt.AskFiles(q);
    // The edit's own signal stores the folder and runs the change rules.
    if (!chosen.isEmpty() && !chosen.first().isEmpty()) m_pPathLineEdit[std::size_t(row)]->setText(chosen.first());
}

void HDROptionsWindow::previewSizeClicked()
{
    auto* button = qobject_cast<QPushButton*>(sender());
    if (!button) return;
    // Qt toggles a checkable button before it emits clicked, so isChecked() is already the new
    // state. Any sender other than the 1:1 button is passed on as the other mode.
    m_pEdits->PreviewModeClicked(button == m_pPreview1to1Button, button->isChecked());
    ShowDerived();
}

void HDROptionsWindow::UndoSaveChanged()
{
    m_pEdits->UndoSaveClicked(m_pUndoSaveCheckBox->isChecked());
    ShowDerived();
}

void HDROptionsWindow::selectExternalCheckboxClicked()
{
    const int row = senderRow(m_pExternalCheckBox, sender());
    m_pEdits->EditorBoxClicked(row, m_pExternalCheckBox[std::size_t(row)]->isChecked());
    // Sets every editor box from the store, so what stays visible is the outcome of the rules and
    // not the bare click.
    ShowDerived();
}

void HDROptionsWindow::selectExternalClicked()
{
    int row = -1;
    for (std::size_t i = 0; i < m_pExternalSelectButton.size(); ++i)
        if (m_pExternalSelectButton[i] == sender()) row = int(i);
    // Here -1 keeps "no button sent this" apart from the first row, unlike senderRow. Such a call
    // picks the program for the editor row that the options name as current.
    if (row < 0) row = m_options.m_iExternal;
    IPrompt::SFileQuestion q;
    q.mode = IPrompt::EFileMode::eOpenFile;
    q.title = tr("Programm auswählen");
    q.path = m_pExternalLineEdit[std::size_t(row)]->text();
    const QStringList chosen = m_prompt.AskFiles(q);
    if (chosen.isEmpty()) return;
    m_pEdits->ChooseEditor(row, QDir::toNativeSeparators(chosen.first()));
    ShowDerived();
}

void HDROptionsWindow::defaultClicked()
{
    // The tab index is cast straight to ETab, so the order of the addTab calls must match that
    // enum. Load follows because defaults can change any control of the page, not just the derived
    // ones.
    m_pEdits->Defaults(COptionsEdits::ETab(m_pTabWidget->currentIndex()));
    Load();
}

void HDROptionsWindow::confirmClicked()
{
    // Applied before accept(), which ends in done() and closes the window. It runs even when the
    // Apply button is disabled.
    applyClicked();
    accept();
}

void HDROptionsWindow::cancelClicked()
{
    // The edits are taken back first, so that Load fills the controls with the store's values
    // after the cancel.
    m_pEdits->Cancel();
    Load();
    reject();
}

void HDROptionsWindow::applyClicked()
{
    m_pEdits->Apply();
    ShowDerived();
}

void HDROptionsWindow::showEvent(QShowEvent* event)
{
    m_pEdits->Shown();
    Load();
    GUI::IInfoHost* host = GUI::IInfoHost::Get();
    // Saved before the tab handling below, since tabChanged replaces the host's text; done() puts
    // this one back.
    m_sSavedInfoText = host ? host->InfoText() : QString();
    // setCurrentIndex emits currentChanged only on a real change. Coming from tab 2 the signal
    // runs tabChanged, but if tab 0 is already current nothing would be emitted and the help would
    // be missing, hence the direct call.
    if (m_pTabWidget->currentIndex() != 0)
        m_pTabWidget->setCurrentIndex(0);
    else
        tabChanged(0);
    HDRInfoDialog::showEvent(event);
}

// OK and Cancel both end here through accept() and reject(), so the host gets its earlier text
// back on either way out.
void HDROptionsWindow::done(int r)
{
    if (GUI::IInfoHost* host = GUI::IInfoHost::Get()) host->ShowInfoText(m_sSavedInfoText);
    HDRInfoDialog::done(r);
}
