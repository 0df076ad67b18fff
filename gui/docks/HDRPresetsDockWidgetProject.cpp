// HDRPresetsDockWidget: the dock's share of a project file: the selected tile (by its position in the list),
// the scroll position, the category buttons and a copy of every changed preset in the data folder
// (CPresetProjectCopies). The selection and the scroll position take effect at the next preview start.
#include <QCoreApplication>
#include <QFile>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>

#include "CExposureLabel.h"
#include "CPostProcessing.h"
#include "CPresetCategories.h"
#include "CPresetProjectCopies.h"
#include "CProgress.h"
#include "CSafeFile.h"
#include "CSaveJournal.h"
#include "HDRPresetGroupBox.h"
#include "HDRPresetsDockWidget.h"
#include "_QPushButton.h"

namespace {

// Positions in the tile list, not preset names, are stored here, so a project read with another
// set of tiles can point at a different preset.
const QString kSelectedKey = QStringLiteral("PresetsDock/Selected");
const QString kScrollVerKey = QStringLiteral("PresetsDock/ScrollVerPos");
const QString kScrollHorKey = QStringLiteral("PresetsDock/ScrollHorPos");

// The number is the button's position in m_apCategoryButtons, for example "Filter/Button3" for
// index 3; SaveProject and LoadProject must agree on that order.
QString filterKey(int i) { return QStringLiteral("Filter/Button%1").arg(i); }

// An int key; a missing key or a text that is no whole number gives fallback.
int intValue(const QSettings& settings, const QString& key, int fallback)
{
    // A missing key reads as an empty text, which toInt rejects. " 12 " gives 12, while "1.5"
    // gives the fallback.
    bool ok = false;
    const int v = settings.value(key).toString().trimmed().toInt(&ok);
    return ok ? v : fallback;
}

}  // namespace

void HDRPresetsDockWidget::SaveProject(QSettings& settings, const QString& dataFolder) const
{
    // Without a highlighted tile -1 is stored, which matches no position in LoadProject, so no
    // tile becomes current there. With several highlighted tiles the last one wins.
    int selected = -1;
    for (int j = 0; j < m_vPresetGroupBoxes.size(); ++j)
        if (m_vPresetGroupBoxes[j]->IsLabelHighlighted()) selected = j;
    settings.setValue(kSelectedKey, selected);
    settings.setValue(kScrollVerKey, m_pPresetScrollArea->verticalScrollBar()->value());
    settings.setValue(kScrollHorKey, m_pPresetScrollArea->horizontalScrollBar()->value());
    for (int i = 0; i < m_apCategoryButtons.size(); ++i)
        settings.setValue(filterKey(i), m_apCategoryButtons[i]->isChecked());

    // Inside a project save every copy is written under a pending name and replaces the old one when the save
    // commits, and the old copies go then; alone, each copy replaces its file at once.
    CSaveJournal* journal = IProject::Journal();
    // written holds bare file names for the comparison with OldCopies, pending holds full paths
    // for the cleanup after a failure.
    QStringList written, pending;
    bool failed = false;
    for (const HDRPresetGroupBox* tile : m_vPresetGroupBoxes) {
        // The enabled reload button is the mark of a changed preset. LoadProject enables it after
        // reading a copy, so the next save writes that preset again.
        if (!tile->ReloadButton()->isEnabled()) continue;
        CPostProcessing* preset = tile->m_pPostProcessing;
        const QString name = CPresetProjectCopies::FileNameOf(preset->m_sSettingsPath);
        const QString target = dataFolder + "/" + name;
        bool ok = false;
        if (journal) {
            const QString fresh = target + CSafeFile::kPendingSuffix;
            QFile::remove(fresh);
            ok = preset->ToSettings(fresh, false) && CSafeFile::SyncPath(fresh);
            // Listed even when writing failed, because a partly written file may exist and has to
            // go in the cleanup below.
            pending.append(fresh);
            if (ok) journal->Rename(fresh, target);
        } else {
            ok =
                CSafeFile::Replace(target, [preset](const QString& fresh) { return preset->ToSettings(fresh, false); });
        }
        if (!ok) {
            // The project writer's own message for a file it could not create.
            CProgress::AddMessage(
                9,
                QCoreApplication::translate("CProjectFile", "Dateifehler:") + " " + target + " " +
                    QCoreApplication::translate("CProjectFile", "konnte nicht erstellt werden"),
                2);
            // The first failure ends the loop, and the return below keeps the removal of old
            // copies from running.
            failed = true;
            break;
        }
        written.append(name);
    }
    if (failed) {
        for (const QString& fresh : pending) QFile::remove(fresh);
        IProject::ReportFailure();
        return;
    }
    // A copy that is no longer backed by a changed preset goes here. Names written above are
    // skipped, otherwise the fresh copy would be removed along with the outdated ones.
    for (const QString& name : CPresetProjectCopies::OldCopies(dataFolder)) {
        if (written.contains(name)) continue;
        if (journal)
            journal->Remove(dataFolder + "/" + name);
        else
            QFile::remove(dataFolder + "/" + name);
    }
}

void HDRPresetsDockWidget::LoadProject(QSettings& settings, const QString& dataFolder)
{
    // A project without this key selects the first tile, whereas a stored -1 selects none.
    const int selected = intValue(settings, kSelectedKey, 0);
    for (int j = 0; j < m_vPresetGroupBoxes.size(); ++j) {
        m_vPresetGroupBoxes[j]->m_bCurrentPreset = j == selected;
        // The highlight is cleared on every tile; until the preview starts, m_bCurrentPreset alone
        // carries the selection, and the favourites check below reads it.
        m_vPresetGroupBoxes[j]->SetLabelHighlight(false);
    }
    SetScrollPositionsToRestore(intValue(settings, kScrollVerKey, 0), intValue(settings, kScrollHorKey, 0));

    // Built in the order of m_vPresetGroupBoxes, so the index ReceivingTile returns can be used on
    // that list directly.
    QVector<CPresetProjectCopies::STile> tiles;
    tiles.reserve(m_vPresetGroupBoxes.size());
    for (const HDRPresetGroupBox* tile : std::as_const(m_vPresetGroupBoxes))
        tiles.append({CPresetProjectCopies::FileNameOf(tile->m_pPostProcessing->m_sSettingsPath),
                      tile->m_pPostProcessing->m_uiTimeStamp, tile->m_bUserPreset});
    for (const QString& name : CPresetProjectCopies::Copies(dataFolder)) {
        const QString copy = dataFolder + "/" + name;
        const int i = CPresetProjectCopies::ReceivingTile(name, CPresetProjectCopies::TimeStampOf(copy), tiles);
        // A negative index means that no tile takes this copy, which is then left unread.
        if (i < 0) continue;
        HDRPresetGroupBox* tile = m_vPresetGroupBoxes[i];
        CPostProcessing* preset = tile->m_pPostProcessing;
        const QString own = preset->m_sSettingsPath;
        // FromSettings reads from the preset's current path, so the path points at the copy just
        // for the reading. Without putting the own path back, the preset would stay tied to the
        // project's data folder.
        preset->SetSettingsPath(copy);
        preset->FromSettings();
        preset->SetSettingsPath(own);
        tile->ReloadButton()->setEnabled(true);
        if (tile->SaveButton()) tile->SaveButton()->setEnabled(true);
    }

    for (int i = 0; i < m_apCategoryButtons.size(); ++i)
        m_apCategoryButtons[i]->setChecked(settings.value(filterKey(i), false).toBool());
    // Comes after the buttons are checked and before the tests below, which ask isEnabled to find
    // a checked filter that cannot be used.
    EnableFilterButtons();
    _QPushButton* all = CategoryButton(CPresetCategories::kAll);
    _QPushButton* user = CategoryButton(CPresetCategories::kUser);
    const auto showAll = [all, user] {
        if (all) all->setChecked(true);
        if (user) user->setChecked(false);
    };
    if (_QPushButton* favourites = CategoryButton(m_iFavouritesButtonIndex); favourites && favourites->isChecked()) {
        // The favourites filter is given up when its button is disabled or when the current preset
        // is not a favourite, since the filter would then hide the selected tile.
        bool uncheck = !favourites->isEnabled();
        for (const HDRPresetGroupBox* tile : std::as_const(m_vPresetGroupBoxes))
            if (tile->m_bCurrentPreset && !tile->IsInFavouritesList(tile->m_pPostProcessing->m_sSettingsPath))
                uncheck = true;
        if (uncheck) {
            favourites->setChecked(false);
            showAll();
        }
    }
    if (user && !user->isEnabled() && user->isChecked()) showAll();
    // Runs last, because the corrections above may still have changed which category is checked.
    setAllVisibleStates();
}
