/*
 * Loads the stored profiles into a list, offers them in a combo box and writes the dialog's
 * settings back to the selected one. Init fills m_Profiles and the box, whose entries carry their
 * index into that list; a selection copies the profile to m_CurrentProfile and signals the dialog.
 * Edits then live in the dialog's m_Data, and its difference from m_CurrentProfile decides whether
 * reset and save are offered. Saving updates file, m_CurrentProfile and list entry together, and
 * nothing in memory changes if the write fails.
 */
#include "CRawModuleProfileControls.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <iostream>
#include <utility>
#include <vector>

#include "CComboBox.h"
#include "CDocumentSession.h"
#include "CExposureSeries.h"
#include "COptionsStore.h"
#include "CRawModule.h"
#include "CResultNames.h"
#include "GuiDrawing.h"
#include "IPrompt.h"

namespace {

// The key arrives as a variable, which the translation tools cannot collect, so the callers mark
// their literals with QT_TR_NOOP.
QString tipText(const char* key) { return GUI::ToolTipHeading(CRawModuleProfileControls::tr(key)); }

QPushButton* iconButton(const char* icon, const char* tip)
{
    // Created without a parent: the widget takes ownership once the row joins the layout installed
    // on it.
    auto* b = new QPushButton;
    b->setFixedSize(CRawModuleProfileControls::kButtonSize, CRawModuleProfileControls::kButtonSize);
    b->setIcon(QIcon::fromTheme(QString::fromLatin1(icon)));
    b->setToolTip(tipText(tip));
    return b;
}

// The automatic profile name of the open series' master exposure; "Unknown" without one.
QString automaticName(const CDocumentSession& session)
{
    QVector<const CExposure*> exposures;
    if (const CExposureSeries* series = session.Series())
        for (const CExposure* e : series->m_vExposures) exposures.append(e);
    return CResultNames::GetProfileName(exposures, true);
}

}  // namespace

CRawModuleProfileControls::CRawModuleProfileControls(CRawModule& dialog, QWidget* parent)
    : GUI::CSectionFrame(parent), m_Dialog(dialog)
{
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
    m_pLayout = new QVBoxLayout(this);
    GUI::AdjustLayout(m_pLayout);
    auto* row = new QHBoxLayout;
    GUI::AdjustLayout(row);
    m_pProfileLabel = new QLabel(tr("Profile (%1):").arg(0));
    m_pResetToProfileButton = iconButton("Reset", QT_TR_NOOP("tooltip Raw Adjust Window Reset To Profile"));
    m_pProfileComboBox = new GUI::CComboBox;
    m_pProfileComboBox->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_pProfileComboBox->setSizeAdjustPolicy(QComboBox::AdjustToContentsOnFirstShow);
    m_pProfileComboBox->setMaxVisibleItems(30);
    m_pProfileComboBox->setToolTip(tipText(QT_TR_NOOP("tooltip Raw Adjust Window List Of Profiles")));
    m_pSaveButton = iconButton("Save", QT_TR_NOOP("tooltip Raw Adjust Window Save Profile"));
    m_pAutoProfileButton = iconButton("AutoProfile", QT_TR_NOOP("tooltip Raw Adjust Window Set Auto Profile"));
    row->addStretch(1);
    row->addWidget(m_pProfileLabel);
    row->addSpacing(GUI::AdjustWidth(13));
    row->addWidget(m_pResetToProfileButton);
    row->addWidget(m_pProfileComboBox);
    row->addWidget(m_pSaveButton);
    row->addSpacing(GUI::AdjustWidth(52));
    row->addWidget(m_pAutoProfileButton);
    row->addStretch(1);
    m_pLayout->addLayout(row);

    connect(m_pResetToProfileButton, &QPushButton::clicked, this, &CRawModuleProfileControls::OnResetToProfile);
    connect(m_pProfileComboBox, &QComboBox::currentIndexChanged, this, &CRawModuleProfileControls::OnProfileSelected);
    connect(m_pSaveButton, &QPushButton::clicked, this, &CRawModuleProfileControls::OnSaveProfile);
    connect(m_pAutoProfileButton, &QPushButton::clicked, this, &CRawModuleProfileControls::OnSetAutoProfile);
}

// Rebuilds everything from the files and ends with no row selected and m_CurrentProfile cleared,
// so a profile has to be selected before saving can work.
void CRawModuleProfileControls::Init()
{
    m_CurrentProfile.Clr();
    m_iAutoProfileIdx = -1;
    const SRawModuleData& defaults = m_Dialog.DefaultData();
    const CRawModuleValueContainer* container = m_Dialog.ValueContainer();
    const QString autoName = automaticName(m_Dialog.Session());

    m_Profiles.clear();
    for (const QString& fileName : CRawModuleProfile::ListFileNames()) {
        CRawModuleProfile profile;
        if (profile.Load(fileName, defaults, container))
            m_Profiles.append(profile);
        else
            std::cout << "Profile isn't valid: " << fileName.toStdString() << std::endl;
    }
    // The search goes by the name inside the profile, not by file name. If the automatic profile
    // is missing it is created from the defaults and written at once. If that write fails it stays
    // out of the list, m_iAutoProfileIdx stays -1 and the automatic button stays disabled.
    if (FindProfile(autoName) < 0) {
        CRawModuleProfile profile;
        profile.m_strFileName = autoName + CRawModuleProfile::pcPROFILE_EXTENSION;
        profile.m_ProfileData.CopySettings(defaults);
        profile.m_ProfileData.m_iVersionMajor = defaults.m_iVersionMajor;
        profile.m_ProfileData.m_iVersionMinor = defaults.m_iVersionMinor;
        profile.m_ProfileData.m_strName = autoName;
        // The check value is built from the file name including its extension, so m_strFileName
        // has to be set first.
        profile.m_ProfileData.m_strHash = HashFilename(profile.m_strFileName);
        if (Store(profile)) m_Profiles.append(profile);
    }
    m_pProfileLabel->setText(tr("Profile (%1):").arg(m_Profiles.size()));

    // Each entry carries its own profile; equal names keep the order of the listing.
    std::vector<std::pair<QString, int>> entries;
    // Sorting moves these pairs and leaves m_Profiles in place. Profiles B (0) and A (1) give the
    // rows A with data 1 and B with data 0, so a row number must not be used as an index into
    // m_Profiles.
    for (int i = 0; i < m_Profiles.size(); ++i) entries.emplace_back(m_Profiles[i].m_ProfileData.m_strName, i);
    std::stable_sort(entries.begin(), entries.end(),
                     [](const auto& a, const auto& b) { return QString::compare(a.first, b.first) < 0; });
    // Adding the first item to an empty combo box makes it current, which would run
    // OnProfileSelected in the middle of filling. The box stays blocked until the selection is
    // back at -1; from there, choosing even row 0 counts as a change.
    m_pProfileComboBox->blockSignals(true);
    m_pProfileComboBox->clear();
    for (const auto& [name, index] : entries) {
        // This is a row of the box, not an index into m_Profiles; among equal names the first row
        // wins.
        if (name == autoName && m_iAutoProfileIdx < 0) m_iAutoProfileIdx = m_pProfileComboBox->count();
        m_pProfileComboBox->addItem(QIcon(), name, index);
    }
    m_pProfileComboBox->setCurrentIndex(-1);
    m_pProfileComboBox->blockSignals(false);
}

int CRawModuleProfileControls::FindProfile(const QString& name) const
{
    for (int i = 0; i < m_Profiles.size(); ++i)
        if (m_Profiles[i].m_ProfileData.m_strName == name) return i;
    return -1;
}

bool CRawModuleProfileControls::HasValidEntry() const
{
    const int i = m_pProfileComboBox->currentIndex();
    return i >= 0 && i < m_pProfileComboBox->count();
}

// Without a selected row all three buttons are off. Reset and save also need settings that differ
// from the selected profile, the automatic button a known automatic row that is not the current
// one.
void CRawModuleProfileControls::UpdateControls()
{
    const bool selected = HasValidEntry();
    const bool changed = selected && !m_Dialog.m_Data.AreSettingsEqual(m_CurrentProfile.m_ProfileData);
    m_pResetToProfileButton->setEnabled(changed);
    m_pSaveButton->setEnabled(changed);
    m_pAutoProfileButton->setEnabled(selected && m_iAutoProfileIdx >= 0 &&
                                     m_iAutoProfileIdx < m_pProfileComboBox->count() &&
                                     m_pProfileComboBox->currentIndex() != m_iAutoProfileIdx);
}

void CRawModuleProfileControls::OnProfileSelected(int iCBIdx)
{
    // The default data goes in first, so a row of -1 or an unusable item index leaves the defaults
    // in place of the previous profile's values. The signal is sent in either case.
    m_CurrentProfile.Clr();
    m_CurrentProfile.m_ProfileData = m_Dialog.DefaultData();
    if (iCBIdx >= 0 && iCBIdx < m_pProfileComboBox->count()) {
        bool ok = false;
        const int index = m_pProfileComboBox->itemData(iCBIdx).toInt(&ok);
        if (ok && index >= 0 && index < m_Profiles.size()) m_CurrentProfile = m_Profiles[index];
    }
    emit SigProfileDataSet(true, true);
}

void CRawModuleProfileControls::OnSetAutoProfile()
{
    if (m_iAutoProfileIdx < 0 || m_iAutoProfileIdx >= m_pProfileComboBox->count()) return;
    // Setting the row that is already current emits nothing, so edited settings are kept; going
    // back to the stored values is the job of OnResetToProfile.
    m_pProfileComboBox->setCurrentIndex(m_iAutoProfileIdx);  // runs OnProfileSelected when it changes
}

// True means go ahead. With the option off it answers yes without asking, so callers then save or
// reset at once. Otherwise only button 0 counts as yes; Enter and Escape both lead to button 1,
// the refusal.
bool CRawModuleProfileControls::Confirm(const char* method, const QString& title, const QString& text)
{
    if (!m_Dialog.Session().Options().m_bAutoSafeBox) {  // "Sicherheitsabfragen immer anzeigen"
        std::cout << "CRawModuleProfileControls::" << method << "() -> Security query suppressed." << std::endl;
        return true;
    }
    IPrompt::SQuestion q;
    q.icon = IPrompt::EIcon::eQuestion;
    q.title = title;
    q.text = text;
    q.buttons = {tr("Ja"), tr("Nein")};
    q.defaultButton = 1;
    q.escapeButton = 1;
    return m_Dialog.Prompt().Ask(q) == 0;
}

// m_CurrentProfile still holds the values as loaded or last saved, because edits go to the
// dialog's m_Data. The signal alone is enough, and the file is not read again.
void CRawModuleProfileControls::OnResetToProfile()
{
    if (!Confirm("OnResetToProfile", tr("Einstellungen zurücksetzen"),
                 tr("Sollen die Einstellungen auf die gespeicherten Werte zurückgesetzt werden?")))
        return;
    emit SigProfileDataSet(true, true);
}

void CRawModuleProfileControls::OnSaveProfile()
{
    if (!Confirm("OnSaveProfile", tr("Einstellungen speichern"), tr("Sollen die Einstellungen gespeichert werden?")))
        return;
    // After a failed write the dialog keeps its values: handing back the profile would lose them.
    if (SaveProfile()) emit SigProfileDataSet(false, false);
}

// Asks only if a profile is set and the settings differ from it. Unlike OnSaveProfile it sends no
// signal, even after a successful save.
void CRawModuleProfileControls::SaveProfileQuestion()
{
    if (!m_CurrentProfile.IsSet() || m_Dialog.m_Data.AreSettingsEqual(m_CurrentProfile.m_ProfileData)) return;
    if (!Confirm("SaveProfileQuestion", tr("Profil speichern"), tr("Soll das Profil gespeichert werden?"))) return;
    SaveProfile();
}

// Works on a copy and takes it over only after Store succeeds. After a failure m_CurrentProfile
// still differs from the dialog's data, so UpdateControls keeps offering the save.
bool CRawModuleProfileControls::SaveProfile()
{
    if (!m_CurrentProfile.IsSet()) return false;
    // The header stays the one the dialog received with the profile: name and check value of the
    // selected file.
    CRawModuleProfile profile = m_CurrentProfile;
    profile.m_ProfileData = m_Dialog.m_Data;
    if (!Store(profile)) return false;
    m_CurrentProfile = profile;
    // The list entry is refreshed too, or selecting this row again would bring back the values
    // from before the save. It is matched by file name because profile names may repeat.
    for (CRawModuleProfile& p : m_Profiles)
        if (p.m_strFileName == profile.m_strFileName) p = profile;
    return true;
}

bool CRawModuleProfileControls::Store(const CRawModuleProfile& profile)
{
    // Success takes both a true result from the profile and a regular file found at the target
    // path afterwards. In any other case the user gets a warning naming file and directory, and
    // the caller gets false.
    if (profile.Store(m_Dialog.ValueContainer()) &&
        QFileInfo(CRawModuleProfile::GetDirName() + profile.m_strFileName).isFile())
        return true;
    IPrompt::SQuestion q;
    q.icon = IPrompt::EIcon::eWarning;
    q.title = tr("Profil speichern");
    q.text = tr("Das Profil \"%1\" konnte nicht gespeichert werden.").arg(profile.m_strFileName);
    q.informativeText = CRawModuleProfile::GetDirName();
    q.buttons = {tr("OK")};
    q.defaultButton = 0;
    q.escapeButton = 0;
    m_Dialog.Prompt().Ask(q);
    return false;
}
