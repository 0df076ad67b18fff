// HDROperatorDockWidget: the export area, the fusion profile and fusion mode panels, de-ghosting with its
// automatic optimisation, the settings record and the project keys.
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <algorithm>
#include <cstdio>

#include "CComboBox.h"
#include "CDeGhostOptimizer.h"
#include "CDeGhostPanel.h"
#include "CDocumentSession.h"
#include "CEngineState.h"
#include "CExportToHostPanel.h"
#include "CFusionProfiles.h"
#include "GuiDrawing.h"
#include "HDROperatorDockWidget.h"
#include "HDRSlider.h"
#include "IDeGhostMirror.h"
#include "IFusionMirror.h"
#include "IOperatorDockHost.h"
#include "IPrompt.h"
#include "_QListWidgetWithContextMenu.h"

namespace {

// Style sheets for the message and question boxes; they only set a minimum button size, 50 by 20
// or 80 by 25 pixels.
const QString kSmallButtons = QStringLiteral("QPushButton{min-width:50px; min-height: 20px}");
const QString kLargeButtons = QStringLiteral("QPushButton{min-width:80px; min-height: 25px}");

}  // namespace

// ----- Export area ------------------------------------------------------------------------------------

void HDROperatorDockWidget::InitializeExportArea()
{
    // The panel is a child of the dock, so Qt deletes it with the dock.
    // SetExportAreaByImportApplication() uses the pointer without a test, so this has to run
    // before it.
    m_pExportPanel = new CExportToHostPanel(this);
    ContentLayout()->addWidget(m_pExportPanel);
}

void HDROperatorDockWidget::SetExportAreaByImportApplication(const QString& application, const QString& pluginType)
{
    m_pExportPanel->SetExportAreaByImportApplication(application, pluginType);
}

// ----- Fusion profiles and fusion mode ---------------------------------------------------------------

void HDROperatorDockWidget::buildProfileGroup()
{
    // Builds two rows: the combo with the save and delete icons, and below them the import and
    // export buttons. The combo is filled before its signal is connected, so building the dock
    // loads no profile and sends no index to the mirror.
    m_pFusionProfileGroupBox = new QGroupBox(tr("HDR-Fusions Profile"), this);
    auto* layout = new QVBoxLayout(m_pFusionProfileGroupBox);
    layout->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    auto* row1 = new QHBoxLayout;
    auto* row2 = new QHBoxLayout;
    m_pFusionProfileComboBox = new GUI::CComboBox(m_pFusionProfileGroupBox);
    m_pFusionProfileComboBox->setObjectName(QStringLiteral("profileCombo"));
    m_pFusionProfileComboBox->setToolTip(tip("tooltip Fusion Profile Combobox"));
    m_pFusionProfileComboBox->setMaxVisibleItems(30);
    m_pFusionProfileComboBox->setFixedSize(172, 26);
    // Makes a square icon button or, when icon is null, a text button of free width. The texts
    // arrive wrapped in QT_TR_NOOP because tr(text) with a variable gives the translation tools no
    // literal to collect.
    const auto button = [this](const char* icon, const char* text, const char* key, const char* name) {
        auto* b = new QPushButton(m_pFusionProfileGroupBox);
        b->setObjectName(QLatin1String(name));
        if (icon) {
            b->setIcon(QIcon::fromTheme(QLatin1String(icon)));
            b->setFixedSize(26, 26);
        } else {
            b->setText(tr(text));
            b->setFixedHeight(26);
        }
        b->setToolTip(tip(key));
        return b;
    };
    m_pFusionProfileSaveButton = button("HDRProfileSave", nullptr, "tooltip Fusion Profile Save Button", "profileSave");
    m_pFusionProfileDeleteButton =
        button("HDRProfileDelete", nullptr, "tooltip Fusion Profile Delete Button", "profileDelete");
    m_pFusionProfileImportButton =
        button(nullptr, QT_TR_NOOP("Profil importieren"), "tooltip Fusion Profile Import Button", "profileImport");
    m_pFusionProfileExportButton =
        button(nullptr, QT_TR_NOOP("Profil exportieren"), "tooltip Fusion Profile Export Button", "profileExport");
    row1->addWidget(m_pFusionProfileComboBox);
    row1->addWidget(m_pFusionProfileSaveButton);
    row1->addWidget(m_pFusionProfileDeleteButton);
    row2->addWidget(m_pFusionProfileImportButton);
    row2->addWidget(m_pFusionProfileExportButton);
    layout->addLayout(row1);
    layout->addLayout(row2);
    ContentLayout()->addWidget(m_pFusionProfileGroupBox);
    FillFusionProfileComboBox();
    connect(m_pFusionProfileComboBox, &QComboBox::currentIndexChanged, this,
            &HDROperatorDockWidget::fusionProfileComboBoxIndexChanged);
    connect(m_pFusionProfileSaveButton, &QPushButton::clicked, this,
            &HDROperatorDockWidget::fusionProfileSaveButtonClicked);
    connect(m_pFusionProfileDeleteButton, &QPushButton::clicked, this,
            &HDROperatorDockWidget::fusionProfileDeleteButtonClicked);
    connect(m_pFusionProfileImportButton, &QPushButton::clicked, this,
            &HDROperatorDockWidget::importFusionProfileClicked);
    connect(m_pFusionProfileExportButton, &QPushButton::clicked, this,
            &HDROperatorDockWidget::exportFusionProfileClicked);
}

void HDROperatorDockWidget::buildFusionGroup()
{
    // The state of this group lives in m_pFusionComboBox, which stays hidden: index 0 stands for
    // the first button, index 1 for the second one with the scenario label and the metric combo.
    // The buttons only show and change that index.
    m_pFusionGroupBox = new QGroupBox(tr("HDR Methode"), this);
    m_pFusionGroupBox->setToolTip(tip("tooltip HDRFusion Groupbox"));
    auto* layout = new QVBoxLayout(m_pFusionGroupBox);
    layout->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    auto* row1 = new QHBoxLayout;
    auto* row2 = new QHBoxLayout;
    // Both buttons share one slot, wired to clicked and not to toggled, so setChecked() in
    // SetHdrFusionButtonState() changes their look without running the slot again.
    const auto mode = [this](const char* icon, const char* key, bool checked, const char* name) {
        auto* b = new QPushButton(QIcon::fromTheme(QLatin1String(icon)), QString(), m_pFusionGroupBox);
        b->setObjectName(QLatin1String(name));
        b->setToolTip(tip(key));
        b->setFixedSize(110, 32);
        b->setCheckable(true);
        b->setChecked(checked);
        connect(b, &QPushButton::clicked, this, &HDROperatorDockWidget::hdrFusionButtonClicked);
        return b;
    };
    m_pHDR32Button = mode("HDRMode1", "tooltip 32-Bit HDR", false, "hdr32");
    m_pHDR64Button = mode("HDRMode2", "tooltip 64-Bit ultra HDR", true, "hdr64");
    m_pScenarioLabel = new QLabel(tr("Szenario"), m_pFusionGroupBox);
    m_pScenarioLabel->setFixedWidth(80);
    m_pMetricComboBox = new GUI::CComboBox(m_pFusionGroupBox);
    m_pMetricComboBox->setObjectName(QStringLiteral("metricCombo"));
    m_pMetricComboBox->setToolTip(tip("tooltip HDRFusion Metric Combobox"));
    m_pMetricComboBox->setMaxVisibleItems(20);
    // The combo has a row of its own below its label, as wide as the dock allows, so that the longest
    // metric of every language fits; its entries do not widen the fixed-width dock.
    m_pMetricComboBox->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    m_pMetricComboBox->setMinimumContentsLength(12);
    m_pMetricComboBox->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // Settings() records the metric by its position in this list and applySettings() selects it by
    // position, so inserting an entry anywhere but at the end would shift the meaning of stored
    // indexes.
    for (const char* metric :
         {QT_TR_NOOP("Metrik: Tageslicht"), QT_TR_NOOP("Metrik: Landschaft"), QT_TR_NOOP("Metrik: blaue Stunde"),
          QT_TR_NOOP("Metrik: Architektur"), QT_TR_NOOP("Metrik: Innenraum"), QT_TR_NOOP("Metrik: Nachtaufnahme"),
          QT_TR_NOOP("Metrik: Innen & Außen")})
        m_pMetricComboBox->addItem(tr(metric));
    m_pFusionComboBox = new GUI::CComboBox(m_pFusionGroupBox);
    m_pFusionComboBox->setObjectName(QStringLiteral("fusionCombo"));
    m_pFusionComboBox->addItem(tr("Diskrete Fusion (standard)"));
    m_pFusionComboBox->addItem(tr("Integrale Fusion (Ultra HDR)"));
    // Has to agree with the checked flag given to m_pHDR64Button above. It is set before the
    // connects, so no update is requested while the group is being built.
    m_pFusionComboBox->setCurrentIndex(1);
    m_pFusionComboBox->setFixedWidth(226);
    m_pFusionComboBox->setToolTip(tip("tooltip HDRFusion Combobox"));
    m_pFusionComboBox->setMaxVisibleItems(10);
    row1->addWidget(m_pHDR32Button);
    row1->addWidget(m_pHDR64Button);
    row2->addWidget(m_pScenarioLabel, 0, Qt::AlignLeft | Qt::AlignVCenter);
    layout->addLayout(row1);
    layout->addLayout(row2);
    layout->addWidget(m_pMetricComboBox);
    layout->addWidget(m_pFusionComboBox);
    m_pFusionComboBox->hide();
    ContentLayout()->addWidget(m_pFusionGroupBox);
    connect(m_pMetricComboBox, &QComboBox::currentIndexChanged, this,
            &HDROperatorDockWidget::fusionMetricComboBoxIndexChanged);
    connect(m_pFusionComboBox, &QComboBox::currentIndexChanged, this,
            &HDROperatorDockWidget::fusionComboBoxIndexChanged);
}

// Brings the widgets that depend on the hidden combo in line with it. Index 0 checks the 32-bit
// button and hides label and metric; any other index counts as integral, checks the 64-bit button
// and shows both. The mirror is told on every call, even when nothing has changed.
void HDROperatorDockWidget::SetHdrFusionButtonState()
{
    const bool integral = m_pFusionComboBox->currentIndex() != 0;
    m_pHDR32Button->setChecked(!integral);
    m_pHDR64Button->setChecked(integral);
    m_pScenarioLabel->setVisible(integral);
    m_pMetricComboBox->setVisible(integral);
    if (m_pFusionMirror) m_pFusionMirror->SetFusionState(integral);
}

// Writes the choice into the hidden combo, whose index change runs fusionComboBoxIndexChanged()
// and so forces an update. A click on the button that is already active leaves the index alone and
// forces none, but it has unchecked that button; SetHdrFusionButtonState() checks it again.
void HDROperatorDockWidget::hdrFusionButtonClicked()
{
    if (sender() == m_pHDR32Button) m_pFusionComboBox->setCurrentIndex(0);
    if (sender() == m_pHDR64Button) m_pFusionComboBox->setCurrentIndex(1);
    SetHdrFusionButtonState();
}

void HDROperatorDockWidget::fusionComboBoxIndexChanged(int index)
{
    if (CEngineState::TimingOutput()) std::printf("fusionComboBoxIndexChanged: %d\n", index);
    emit operatorUpdatedForced();
}

// The mirror gets the new metric before the signal goes out, so a receiver that looks at the
// mirror finds the current index.
void HDROperatorDockWidget::fusionMetricComboBoxIndexChanged(int index)
{
    if (CEngineState::TimingOutput()) std::printf("fusionMetricComboBoxIndexChanged: %d\n", index);
    if (m_pFusionMirror) m_pFusionMirror->SetMetricIndex(m_pMetricComboBox->currentIndex());
    emit operatorUpdatedForced();
}

QString HDROperatorDockWidget::ProfilesFolder() const { return CFusionProfiles::Folder(m_session.SettingsPath()); }

// Entry 0 is the prompt, entry 1 the separator, and profiles begin at entry 2; this is why the
// slots test for index > 1 or < 2. Clearing loses the selection, so a caller that wants a profile
// shown has to select it afterwards.
void HDROperatorDockWidget::FillFusionProfileComboBox()
{
    m_pFusionProfileComboBox->clear();
    m_pFusionProfileComboBox->addItem(tr("Profil auswählen"));
    m_pFusionProfileComboBox->insertSeparator(1);
    m_pFusionProfileComboBox->addItems(CFusionProfiles::Names(ProfilesFolder()));
}

void HDROperatorDockWidget::fillMirroredProfiles()
{
    if (m_pFusionMirror) m_pFusionMirror->FillProfiles();
}

// Loads the chosen profile into the dock. An unreadable file leaves the settings as they were and
// shows a message; the prompt and an empty selection load nothing. The mirror receives the index
// in each of these cases, so it keeps pace with the combo.
void HDROperatorDockWidget::fusionProfileComboBoxIndexChanged(int index)
{
    if (index > 1) {
        const bool before = m_pDeGhostGroupBox->isChecked();
        const QString path = CFusionProfiles::PathOf(ProfilesFolder(), m_pFusionProfileComboBox->itemText(index));
        SOperatorDockSettings s;
        if (CFusionProfiles::Load(path, m_vOperators, loadBase(), &s)) {
            {
                // Silences only the signals that the dock itself emits; child widgets still call
                // their slots, whose update requests end here. The inner scope has to close before
                // operatorUpdatedForced() below, or that one update would be lost as well.
                const QSignalBlocker block(this);
                applySettings(s, false);
            }
            const bool now = m_pDeGhostGroupBox->isChecked();
            // The state from before the load decides with the new one. Off to on and on to on both
            // run the full correction, since the profile may bring another method or strength; on
            // to off erases it; off to off needs no call.
            if (m_pHost && (before || now)) {
                if (now)
                    m_pHost->DeGhostFull(false);
                else
                    m_pHost->DeGhostErase(false);
            }
            emit operatorUpdatedForced();
        } else {
            inform(tr("Profil laden"), tr("Das Profil '%1' kann nicht gelesen werden.").arg(path), kSmallButtons);
        }
    }
    if (m_pFusionMirror) m_pFusionMirror->SetProfileIndex(index);
}

// Loads a profile by its path. The profile combo keeps its entry and the dock's update signal is
// blocked, so the caller has to start any recalculation. The result is the operator row now
// selected, or -1 after the message about an unreadable file.
int HDROperatorDockWidget::LoadProfile(const QString& path)
{
    SOperatorDockSettings s;
    if (CFusionProfiles::Load(path, m_vOperators, loadBase(), &s)) {
        const QSignalBlocker block(this);
        applySettings(s, false);
    } else {
        inform(tr("Profil laden"), tr("Das Profil '%1' kann nicht gelesen werden.").arg(path), kSmallButtons);
        return -1;
    }
    return m_pOperatorList->currentRow();
}

QString HDROperatorDockWidget::FusionButtonToolTip(bool integral) const
{
    return (integral ? m_pHDR64Button : m_pHDR32Button)->toolTip();
}

QString HDROperatorDockWidget::MetricLabelText() const { return m_pScenarioLabel->text(); }

QStringList HDROperatorDockWidget::MetricEntries() const
{
    QStringList entries;
    for (int i = 0; i < m_pMetricComboBox->count(); ++i) entries << m_pMetricComboBox->itemText(i);
    return entries;
}

QString HDROperatorDockWidget::MetricToolTip() const { return m_pMetricComboBox->toolTip(); }

// Includes the prompt and the separator, so the position of a text here equals the combo index
// that SetProfileIndexSilently() takes.
QStringList HDROperatorDockWidget::ProfileEntries() const
{
    QStringList entries;
    for (int i = 0; i < m_pFusionProfileComboBox->count(); ++i) entries << m_pFusionProfileComboBox->itemText(i);
    return entries;
}

bool HDROperatorDockWidget::DeGhostOn() const { return m_pDeGhostGroupBox->isChecked(); }

// With the combo's signals blocked the slot forces no update. The two buttons, the scenario label
// and the metric combo follow only once SetHdrFusionButtonState() runs.
void HDROperatorDockWidget::SetFusionIndexSilently(int index)
{
    const QSignalBlocker block(m_pFusionComboBox);
    m_pFusionComboBox->setCurrentIndex(index);
}

// Without the blocker the slot would send the index back to the mirror and force an update for a
// change that came from outside.
void HDROperatorDockWidget::SetMetricIndexSilently(int index)
{
    const QSignalBlocker block(m_pMetricComboBox);
    m_pMetricComboBox->setCurrentIndex(index);
}

// Unblocked, this would load the profile at that index, with its de-ghosting and its update; here
// only the shown entry changes.
void HDROperatorDockWidget::SetProfileIndexSilently(int index)
{
    const QSignalBlocker block(m_pFusionProfileComboBox);
    m_pFusionProfileComboBox->setCurrentIndex(index);
}

// Writes the dock's present state as taken by Settings(). The message about a failure is shown
// here, so callers need not report it again.
bool HDROperatorDockWidget::SaveProfile(const QString& path)
{
    if (CFusionProfiles::Save(path, Settings(), m_vOperators)) return true;
    inform(tr("Profil speichern"), tr("Das Profil '%1' konnte nicht geschrieben werden.").arg(path), kSmallButtons);
    return false;
}

// The int is the code from Compatibility(), passed on unchanged, not a yes or no.
int HDROperatorDockWidget::IsProfileCompatible(const QString& path) const
{
    return CFusionProfiles::Compatibility(path);
}

// Shows a profile without loading it. A name that is not in the list selects entry 0, the prompt;
// if several entries carry the name the last one wins, because the loop does not stop at a match.
void HDROperatorDockWidget::selectProfileByName(const QString& name)
{
    int entry = 0;
    for (int i = 0; i < m_pFusionProfileComboBox->count(); ++i)
        if (m_pFusionProfileComboBox->itemText(i) == name) entry = i;
    const QSignalBlocker block(m_pFusionProfileComboBox);
    m_pFusionProfileComboBox->setCurrentIndex(entry);
}

// Stores the present settings under a name the user is asked for and selects that profile in the
// dock and the mirror. Cancelling or leaving the text empty ends the method before anything is
// written.
void HDROperatorDockWidget::fusionProfileSaveButtonClicked()
{
    IPrompt::STextQuestion q;
    q.title = tr("Profilme benennen");
    q.label = tr("Vergeben Sie einen Profil-Namen:");
    q.text =
        m_pFusionProfileComboBox->currentIndex() > 0 ? m_pFusionProfileComboBox->currentText() : tr("Neues Profil");
    q.buttons = {tr("OK"), tr("Abbrechen")};
    q.styleSheet = kLargeButtons;
    QString text;
    if (!m_prompt.AskText(q, &text) || text.isEmpty()) return;
    // From here on only the name returned by SafeName() counts: the file is written under it, and
    // the list is searched for it instead of the typed text.
    const QString name = CFusionProfiles::SafeName(text);
    QDir().mkpath(ProfilesFolder());
    SaveProfile(CFusionProfiles::PathOf(ProfilesFolder(), name));
    // The order matters: refilling drops the selection, so the name is selected afterwards, and
    // the mirror needs its new list before it is given an index into it.
    FillFusionProfileComboBox();
    fillMirroredProfiles();
    selectProfileByName(name);
    // selectProfileByName() blocks the combo's signal, so the slot has not passed the index on and
    // it is sent by hand.
    if (m_pFusionMirror) m_pFusionMirror->SetProfileIndex(m_pFusionProfileComboBox->currentIndex());
}

void HDROperatorDockWidget::fusionProfileDeleteButtonClicked()
{
    // Below 2 lie the prompt (0), the separator (1) and an empty selection (-1), none of which has
    // a file to delete.
    if (m_pFusionProfileComboBox->currentIndex() < 2) {
        inform(tr("Keine Profile aktiv"), tr("Es ist kein Profil zum Löschen aktiviert."), kSmallButtons);
        return;
    }
    const QString name = m_pFusionProfileComboBox->currentText();
    // Without a host, or with its safety questions switched off, the profile is deleted without
    // asking.
    if (m_pHost && m_pHost->SafetyQuestions() &&
        !askYesNo(tr("Löschen eines Profiles"), tr("Wollen Sie das Profil '%1' löschen?").arg(name)))
        return;
    const QString path = CFusionProfiles::PathOf(ProfilesFolder(), name);
    // A failed removal is only reported. The list is then read from the folder again just as after
    // a success, so it is not edited on the assumption that the file is gone.
    if (!QFile::remove(path))
        inform(tr("Löschen eines Profiles"), tr("Das Profil '%1' konnte nicht gelöscht werden.").arg(path),
               kSmallButtons);
    FillFusionProfileComboBox();
    fillMirroredProfiles();
    {
        // The blocker keeps the slot out, so the mirror gets index 0 from the direct call below.
        const QSignalBlocker block(m_pFusionProfileComboBox);
        m_pFusionProfileComboBox->setCurrentIndex(0);
    }
    if (m_pFusionMirror) m_pFusionMirror->SetProfileIndex(0);
}

// Hands the chosen files to Import() and reports the outcome in one message made of two lists,
// imported and not imported. Nothing happens when the dialog returns no files.
void HDROperatorDockWidget::importFusionProfileClicked()
{
    IPrompt::SFileQuestion q;
    q.mode = IPrompt::EFileMode::eOpenFiles;
    q.title = tr("Profile importieren");
    q.path = m_pHost ? m_pHost->DialogStartFolder() : QString();
    q.filter = QStringLiteral("pfp (*.pfp)");
    q.selectedFilter = q.filter;
    const QStringList files = m_prompt.AskFiles(q);
    if (files.isEmpty()) return;
    const CFusionProfiles::SImport r = CFusionProfiles::Import(files, ProfilesFolder());
    for (const QString& line : r.lines) std::printf("%s\n", qPrintable(line));
    // Both headings are prepared in advance, but a list joins the message only if it has entries.
    // The text is HTML, so every name is escaped; one containing a less-than sign could otherwise
    // be read as a tag.
    QString imported = QStringLiteral("<u>") + tr("Importierte Profile") + QStringLiteral("</u><br/>");
    QString refused = QStringLiteral("<br/><u>") + tr("Nicht importierte Profile") + QStringLiteral("</u><br/>");
    for (const QString& name : r.imported)
        imported += QStringLiteral("- ") + name.toHtmlEscaped() + QStringLiteral("<br/>");
    // A file refused with code 3, for example, becomes the line '- name (Fehlercode: 3)'.
    for (const auto& [name, code] : r.refused)
        refused += QStringLiteral("- ") + name.toHtmlEscaped() + QStringLiteral(" (") + tr("Fehlercode") +
                   QStringLiteral(": ") + QString::asprintf("%d", code) + QStringLiteral(")<br/>");
    for (const QString& name : r.existing)
        refused += QStringLiteral("- ") + name.toHtmlEscaped() + QStringLiteral(" (") + tr("Profil existiert bereits") +
                   QStringLiteral(")<br/>");
    for (const QString& name : r.failed)
        refused += QStringLiteral("- ") + name.toHtmlEscaped() + QStringLiteral(" (") + tr("Kopieren fehlgeschlagen") +
                   QStringLiteral(")<br/>");
    QString text;
    if (!r.imported.isEmpty()) text += imported;
    if (!r.refused.isEmpty() || !r.existing.isEmpty() || !r.failed.isEmpty()) text += refused;
    inform(tr("FusionProfile Import Messagetitle"), text, kLargeButtons, true);
    FillFusionProfileComboBox();
    fillMirroredProfiles();
}

// Exports the present dock settings through SaveProfile(). The selected profile supplies just the
// suggested file name, so sliders moved since it was loaded go into the exported file with their
// new values.
void HDROperatorDockWidget::exportFusionProfileClicked()
{
    if (m_pFusionProfileComboBox->currentIndex() < 2) {
        inform(tr("Keine Profil aktiv"), tr("Es ist kein Profil zum Export aktiviert."), kSmallButtons);
        return;
    }
    QString name = m_pFusionProfileComboBox->currentText();
    if (name.isEmpty()) name = tr("MyProfile");
    IPrompt::SFileQuestion q;
    q.mode = IPrompt::EFileMode::eSaveFile;
    q.title = tr("FusionProfile exportieren");
    q.path = (m_pHost ? m_pHost->DialogStartFolder() : QString()) + QLatin1Char('/') + name;
    q.filter = QStringLiteral("pfp (*.pfp)");
    q.selectedFilter = q.filter;
    const QStringList files = m_prompt.AskFiles(q);
    // An empty list and an empty first entry both count as cancelled.
    if (!files.isEmpty() && !files.first().isEmpty()) SaveProfile(files.first());
}

// ----- De-ghosting ------------------------------------------------------------------------------------

void HDROperatorDockWidget::buildDeGhostGroup()
{
    // The panel is itself the group box and hands out its controls; the dock keeps these pointers
    // as shortcuts for its slots, for the optimisation and for loadBase().
    m_pDeGhostPanel = new CDeGhostPanel(CDeGhostPanel::EHost::eOperatorDock, this);
    m_pDeGhostGroupBox = m_pDeGhostPanel;
    m_pDeghostOptimizeButton = m_pDeGhostPanel->OptimizeButton();
    m_pDeGhostLocalCheckBox = m_pDeGhostPanel->LocalCheckBox();
    m_pDeGhostLocalComboBox = m_pDeGhostPanel->MethodComboBox();
    m_pDeGhostBlendSlider = m_pDeGhostPanel->BlendSlider();
    m_pDeGhostSlider = m_pDeGhostPanel->StrengthSlider();
    m_pDeGhostPanoramaCheckBox = m_pDeGhostPanel->PanoramaCheckBox();
    ContentLayout()->addWidget(m_pDeGhostGroupBox);

    // The group box and the check boxes are wired to clicked, which setChecked() does not emit, so
    // setting them from code starts no correction. The method combo reports every index change,
    // also one made by code, unless its signals are blocked.
    connect(m_pDeGhostGroupBox, &QGroupBox::clicked, this, &HDROperatorDockWidget::deGhostGroupBoxClicked);
    connect(m_pDeghostOptimizeButton, &QPushButton::clicked, this,
            &HDROperatorDockWidget::deghostOptimizeButtonClicked);
    connect(m_pDeGhostLocalCheckBox, &QCheckBox::clicked, this, &HDROperatorDockWidget::deGhostLocalCheckBoxClicked);
    connect(m_pDeGhostLocalComboBox, &QComboBox::currentIndexChanged, this,
            &HDROperatorDockWidget::deGhostLocalComboBoxIndexChanged);
    connect(m_pDeGhostBlendSlider, &HDRSlider::valueUpdated, this,
            &HDROperatorDockWidget::deGhostBlendSliderValueChanged);
    connect(m_pDeGhostSlider, &HDRSlider::valueUpdated, this, &HDROperatorDockWidget::deGhostSliderValueChanged);
    connect(m_pDeGhostPanoramaCheckBox, &QCheckBox::clicked, this,
            &HDROperatorDockWidget::deGhostPanoramaCheckBoxClicked);
}

// Settings() takes the de-ghosting values from the panel, so the panel has to be up to date before
// this call.
void HDROperatorDockWidget::mirrorDeGhost()
{
    if (m_pDeGhostMirror) m_pDeGhostMirror->SetDeGhost(Settings().deGhost);
}

void HDROperatorDockWidget::SetDeGhostComboBoxTypeDisabledState() { m_pDeGhostPanel->UpdateMethodEnabled(); }

// The opposite direction to mirrorDeGhost(): the mirror's values go into the panel. Without a
// mirror the panel stays as it is.
void HDROperatorDockWidget::SetDeGhostValuesFromRAWDevelopment()
{
    if (m_pDeGhostMirror) m_pDeGhostPanel->SetValues(m_pDeGhostMirror->DeGhost());
}

// Switching de-ghosting on or off discards the current weights, so the user is asked first if the
// host wants safety questions. The click has already changed the box when this runs and the mirror
// has been told, so a refusal has to undo both.
void HDROperatorDockWidget::deGhostGroupBoxClicked()
{
    mirrorDeGhost();
    SetDeGhostComboBoxTypeDisabledState();
    // A click that arrives while the box is not visible stops here: the mirror has the new state,
    // but no question is asked and the host is not called.
    if (!m_pDeGhostGroupBox->isVisible()) return;
    const bool on = m_pDeGhostGroupBox->isChecked();
    const bool ask = m_pHost && m_pHost->SafetyQuestions();
    if (ask && !askYesNo(on ? tr("automatische Geisterbildkorrektur aktivieren?")
                            : tr("automatische Geisterbildkorrektur deaktivieren?"),
                         on ? tr("Sollen die aktuellen Gewichte wirklich gelöscht und die automatische "
                                 "Geisterbildkorrektur aktiviert werden?")
                            : tr("Sollen die aktuellen Gewichte wirklich gelöscht und die Geisterbildkorrektur "
                                 "deaktiviert werden?"))) {
        // setChecked() does not emit clicked, so the undo does not lead back into this slot. The
        // mirror and the method combo's enabled state therefore have to be restored by hand.
        m_pDeGhostGroupBox->setChecked(!on);
        mirrorDeGhost();
        SetDeGhostComboBoxTypeDisabledState();
        return;
    }
    if (!m_pHost) return;
    if (on)
        m_pHost->DeGhostFull(true);
    else
        m_pHost->DeGhostErase(true);
}

// The method combo can be used only while this box is checked. Like a change of method, the switch
// asks the host for a full run.
void HDROperatorDockWidget::deGhostLocalCheckBoxClicked()
{
    mirrorDeGhost();
    m_pDeGhostLocalComboBox->setEnabled(m_pDeGhostLocalCheckBox->isChecked());
    if (m_pHost) m_pHost->DeGhostFull(true);
}

// Common path for method, strength and panorama: mirror first, then a full run. The index is not
// used because mirrorDeGhost() reads the panel, which is why the other two slots can simply pass
// 0.
void HDROperatorDockWidget::deGhostLocalComboBoxIndexChanged(int)
{
    mirrorDeGhost();
    if (m_pHost) m_pHost->DeGhostFull(true);
}

void HDROperatorDockWidget::deGhostSliderValueChanged() { deGhostLocalComboBoxIndexChanged(0); }

void HDROperatorDockWidget::deGhostPanoramaCheckBoxClicked() { deGhostLocalComboBoxIndexChanged(0); }

// Unlike method and strength, a new blend value asks the host for DeGhostHDROnly() instead of a
// full run. The optimisation calls this slot for each blend value it tries.
void HDROperatorDockWidget::deGhostBlendSliderValueChanged()
{
    mirrorDeGhost();
    if (m_pHost) m_pHost->DeGhostHDROnly();
}

// Optimises by driving the same controls the user has. The sequence is: offer the preview mode,
// block input, force an update, switch local correction on, run the trials, unblock, and finally
// leave the preview mode or force another update.
void HDROperatorDockWidget::deghostOptimizeButtonClicked()
{
    const bool switched = offerPreviewMode(
        QT_TR_NOOP("Automatische Geisterbild-Optimierung"),
        QT_TR_NOOP("Es wird empfohlen die Optimierung der Geisterbildkorektur im Vorschau-Modus durchzuführen. Soll "
                   "dieser zwischenzeitlich aktiviert werden?"));
    if (m_pHost) m_pHost->BlockUserInput(true);
    emit operatorUpdatedForced();
    // click() and not setChecked(), because the slot has to run too: it enables the method combo,
    // updates the mirror and starts the full run.
    if (!m_pDeGhostLocalCheckBox->isChecked()) m_pDeGhostLocalCheckBox->click();
    CDeGhostOptimizer::STrials trials;
    trials.methods = m_pDeGhostLocalComboBox->count();
    trials.selectMethod = [this](int i) { m_pDeGhostLocalComboBox->SetCurrentIndex(i, false); };
    // The merged picture is asked for anew after every merge: a merge may replace its buffer.
    trials.luminanceAt = [this](float b) {
        // The slot is called directly after the slider is set, so the host has been asked to merge
        // with this blend value before its luminance is read. Without a host each trial yields 0.
        m_pDeGhostBlendSlider->SetValueF(b);
        deGhostBlendSliderValueChanged();
        return m_pHost ? m_pHost->MergedLuminance() : 0.0f;
    };
    if (CEngineState::TimingOutput()) trials.log = [](const QString& line) { std::printf("%s\n", qPrintable(line)); };
    CDeGhostOptimizer::Run(trials);
    if (m_pHost) m_pHost->BlockUserInput(false);
    // If the preview mode was switched on for this run, toggling it again goes back to the earlier
    // mode; otherwise an update is forced with the final values.
    if (switched)
        m_pHost->TogglePreviewMode();
    else
        emit operatorUpdatedForced();
}

// ----- Settings record and project keys -------------------------------------------------------------

SOperatorDockSettings HDROperatorDockWidget::Settings() const
{
    // Takes a snapshot of the widgets. An empty selection reports row -1, which is raised to 0, so
    // the record never carries a negative preset or operator.
    SOperatorDockSettings s;
    s.preset = std::max(0, presetTableRow());
    s.op = std::max(0, m_pOperatorList->currentRow());
    // One row for each operator with kSlots values. A slot without a slider keeps its initial
    // value, so parameters[i][j] stays in step with m_vSliders[i][j].
    s.parameters.assign(m_vSliders.size(), {});
    for (std::size_t i = 0; i < m_vSliders.size(); ++i)
        for (int j = 0; j < CMergeOperatorFile::kSlots; ++j)
            if (m_vSliders[i][j]) s.parameters[i][j] = m_vSliders[i][j]->GetValueF();
    // The text is stored and not the index, as list positions shift when profiles are added or
    // deleted. With no profile chosen this is the text of the prompt.
    s.profileName = m_pFusionProfileComboBox->currentText();
    s.sigmoid = m_pSigmoidSlider->GetValueF();
    s.depthSmooth = m_pDepthmapSmoothSlider->GetValueF();
    s.depthInverted = m_pDepthmapInvertButton->isChecked();
    s.bwMode = m_pBWCheckBox->isChecked();
    s.fusion = m_pFusionComboBox->currentIndex();
    s.metric = m_pMetricComboBox->currentIndex();
    s.deGhost = m_pDeGhostPanel->Values();
    return s;
}

// Makes the base record that is handed to the loaders. It starts from the current dock state and
// puts the fields below to fixed or centre values; the operator parameters, the profile name and
// bwMode keep what the dock shows.
SOperatorDockSettings HDROperatorDockWidget::loadBase() const
{
    SOperatorDockSettings s = Settings();
    s.preset = 0;
    s.op = 0;
    s.sigmoid = m_pSigmoidSlider->GetCenterValueF();
    s.depthSmooth = m_pDepthmapSmoothSlider->GetCenterValueF();
    s.depthInverted = false;
    s.fusion = 0;
    s.metric = 0;
    s.deGhost.on = false;
    s.deGhost.local = true;
    s.deGhost.method = 2;
    s.deGhost.blend = m_pDeGhostBlendSlider->GetCenterValueF();
    s.deGhost.strength = m_pDeGhostSlider->GetCenterValueF();
    return s;
}

// Puts a record into the widgets. With project set, the profile name is shown as well and a preset
// already on display is not selected anew. The mirrors are updated here, but the callers block the
// dock's own signals around this method, so each decides itself about an update.
void HDROperatorDockWidget::applySettings(const SOperatorDockSettings& s, bool project)
{
    // Read before the operator row changes, since that selection can move the preset combo.
    const int shownEntry = m_pPresetComboBox->currentIndex();
    // Both bounds are needed because record and dock may differ in their number of operators: with
    // 12 operators and 10 stored rows the last two keep their sliders, and surplus rows are
    // ignored.
    for (std::size_t i = 0; i < m_vSliders.size() && i < s.parameters.size(); ++i)
        for (int j = 0; j < CMergeOperatorFile::kSlots; ++j)
            if (m_vSliders[i][j]) m_vSliders[i][j]->SetValueF(s.parameters[i][j]);
    // A row beyond the end of the list is ignored and the current operator stays selected.
    if (s.op < m_pOperatorList->count()) m_pOperatorList->setCurrentRow(s.op);
    const int entry = std::max(0, presetEntryOf(s.preset));
    if (project && entry == shownEntry) {
        // The project's preset is the one shown before the load: the stored row and sliders stay, also when
        // the row was chosen without the preset following it (the post-processing dock's algorithm list)
        // and the row's selection above has just dropped the preset to "custom".
        const QSignalBlocker block(m_pPresetComboBox);
        m_pPresetComboBox->setCurrentIndex(entry);
    } else {
        m_pPresetComboBox->setCurrentIndex(entry);
    }
    if (project) selectProfileByName(s.profileName);
    m_pSigmoidSlider->SetValueF(s.sigmoid);
    UpdateHDRSigmoidLabel();
    m_pDepthmapSmoothSlider->SetValueF(s.depthSmooth);
    m_pDepthmapInvertButton->setChecked(s.depthInverted);
    {
        const QSignalBlocker block(m_pBWCheckBox);
        m_pBWCheckBox->setChecked(s.bwMode);
    }
    {
        // The slot sees neither step, so no update is forced and the mirror gets the index from
        // the direct call below.
        const QSignalBlocker block(m_pMetricComboBox);
        m_pMetricComboBox->setCurrentIndex(0);
        m_pMetricComboBox->setCurrentIndex(s.metric);
    }
    if (m_pFusionMirror) m_pFusionMirror->SetMetricIndex(s.metric);
    {
        const QSignalBlocker block(m_pFusionComboBox);
        m_pFusionComboBox->setCurrentIndex(0);
        m_pFusionComboBox->setCurrentIndex(s.fusion);
    }
    // The fusion combo was changed silently, so the buttons, the visibility of label and metric,
    // and the mirror are brought in line here.
    SetHdrFusionButtonState();
    m_pDeGhostPanel->SetValues(s.deGhost);
    // Has to follow SetValues(), because the mirror is fed from the panel.
    mirrorDeGhost();
}

// Writes the same kind of record as a profile, with eProject choosing the project's keys.
void HDROperatorDockWidget::SaveProject(QSettings& settings, const QString&) const
{
    CFusionProfiles::Write(settings, Settings(), m_vOperators, CFusionProfiles::EKeys::eProject);
}

void HDROperatorDockWidget::LoadProject(QSettings& settings, const QString&)
{
    SOperatorDockSettings base = loadBase();
    // Whether the project holds a profile name decides how its record is applied. Without the key
    // it is treated like a profile: the profile combo stays as it is and the preset is selected
    // with its signals on. The dock emits no update during the load, which leaves the
    // recalculation to the caller.
    const bool named = settings.contains(QStringLiteral("OperatorDock/FusionProfileName"));
    const SOperatorDockSettings s = CFusionProfiles::Read(settings, m_vOperators, base);
    const QSignalBlocker block(this);
    applySettings(s, named);
}
