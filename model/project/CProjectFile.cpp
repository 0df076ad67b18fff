/*
 * Saves a project as an INI file with a data folder beside it, and opens such a pair again. Write
 * puts its new files under pending names, records the renames and removals in a CSaveJournal and
 * commits them together. Write and ReadFrame both begin by recovering an interrupted save, so they
 * work on a settled state. For opening, ReadFrame checks the project and counts the usable restore
 * points; LoadParticipants and RestoreTimelineFolders do no such checks and rely on it having
 * accepted the project first.
 */
#include "CProjectFile.h"

#include <cstdio>
#include <iostream>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include "CBackgroundRemoval.h"
#include "CIniFloatVariants.h"
#include "CIniStore.h"
#include "CPathGuard.h"
#include "CProgress.h"
#include "CSafeFile.h"
#include "CSaveJournal.h"
#include "IProject.h"
#include "MP_BufferPrecoding.h"

// The frame names the mode the series codes its buffers with.
static_assert(CProjectFile::kSaveMode == MP_PRECODE_DEFAULT_SAVEMODE);
static_assert(CProjectFile::kLegacySaveMode == MP_PRECODE_LEGACY_SAVEMODE);

namespace {

// The same name is used in the settings folder and in the data folder, so index 3 is "temp3" on
// both sides of a copy.
QString restorePointName(int i) { return QString::asprintf("temp%d", i); }

QString timelineFile(const QString& dataFolder) { return dataFolder + "/timeline.ini"; }

bool isLink(const QString& path) { return QFileInfo(path).isSymLink(); }

// Removes the entries of folder matching pattern; folders as trees, links as links.
void removeMatching(const QString& folder, const QString& pattern)
{
    const QDir dir(folder);
    // A linked folder is not listed at all, so the cleanup cannot delete files in the place the
    // link points to.
    if (isLink(folder) || !dir.exists()) return;
    const QFileInfoList entries =
        dir.entryInfoList({pattern}, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo& entry : entries) {
        // isDir follows links, so a link to a folder passes it too; the second test sends that
        // link to QFile::remove instead of a tree removal.
        if (entry.isDir() && !entry.isSymLink())
            CProjectFile::RemoveDir(entry.absoluteFilePath());
        else
            QFile::remove(entry.absoluteFilePath());
    }
}

// Finishes a save of the project that was killed after its commit point, then removes what one
// killed before it left: the pending project file and every pending name in the data folder, with
// the lock and temporary files the INI writer keeps beside a file it writes ("<name>.lock",
// "<name>.XXXXXX").
void recoverInterruptedSave(const QString& path, const SProjectPaths& names)
{
    // When recovery fails nothing is cleaned up: the pending files may be the only copies of what
    // the journal still has to move into place.
    if (!CSaveJournal::Recover(IProject::JournalPath(names.dataFolder), QFileInfo(path).absolutePath())) return;
    const QString suffix = CSafeFile::kPendingSuffix;
    removeMatching(QFileInfo(path).absolutePath(), names.fileName + suffix + "*");
    removeMatching(names.dataFolder, "*" + suffix + "*");
}

}  // namespace

// Splits at the last slash and the last dot: "/p/a.b.x" gives folder "/p", file name "a.b.x", base
// name "a.b" and data folder "/p/a.b.data". Only '/' counts as a separator.
SProjectPaths::SProjectPaths(const QString& projectPath)
{
    const int slash = projectPath.lastIndexOf('/');
    folder = slash >= 0 ? projectPath.left(slash) : QString();
    fileName = slash >= 0 ? projectPath.mid(slash + 1) : projectPath;
    const int dot = fileName.lastIndexOf('.');
    baseName = dot >= 0 ? fileName.left(dot) : fileName;
    // The test is on slash, not on an empty folder: "/a.x" has an empty folder yet needs
    // "/a.data", while a bare "a.x" needs the relative "a.data".
    dataFolder = (slash >= 0 ? folder + "/" : QString()) + baseName + ".data";
}

void CProjectFile::postError(int category, const QString& what)
{
    CProgress::AddMessage(category, tr("Dateifehler:") + " " + what + " " + tr("konnte nicht erstellt werden"), 2);
}

// True is returned only after the commit has succeeded; each false return has posted an error
// first.
bool CProjectFile::Write(const QString& path, const SFrame& frame, const STimeline& timeline)
{
    CProgress::OpenCategory(9);
    CProgress::SetTitle(QCoreApplication::translate("ProgressWindowTitle", "Projekt speichern"));
    CProgress::AddMessage(9, 0.001f);

    const SProjectPaths names(path);
    recoverInterruptedSave(path, names);
    // Every new file goes under a pending name first; the journal replaces the old ones at once.
    CSaveJournal journal(IProject::JournalPath(names.dataFolder), QFileInfo(path).absolutePath());
    // Undoes an uncommitted save by deleting the pending entries the journal knows of. It takes
    // the final name, which is what the message shows, and returns false so that a caller can
    // return its result directly.
    const auto discard = [&](const QString& what) {
        for (const QString& pending : journal.Pending()) {
            if (QFileInfo(pending).isDir() && !isLink(pending))
                RemoveDir(pending);
            else
                QFile::remove(pending);
        }
        // The project file enters the journal only just before the commit, so until then it has to
        // be removed by name.
        QFile::remove(path + kPendingSuffix);
        postError(9, what);
        return false;
    };
    const QString pending = path + kPendingSuffix;
    QFile::remove(pending);
    {
        // The enclosing block ends the QSettings object, and with it any outstanding write, before
        // the pending file is synced and renamed further down.
        QSettings settings(CPathGuard::SettingsPath(pending), QSettings::IniFormat);
        settings.clear();
        settings.setValue("Version", kVersion);
        settings.setValue("PostProcessing", frame.postProcessing);
        settings.setValue("SaveMode", frame.saveMode);
        settings.setValue("IsActualProjectUndo", frame.isActualProjectUndo);
        // QSettings holds its keys in memory; syncing now makes status() show an unwritable target
        // before the participants write their data.
        settings.sync();
        if (settings.status() != QSettings::NoError) return discard(path);
        const QFileInfo data(names.dataFolder);
        if (!data.isDir() && !QDir().mkpath(names.dataFolder)) return discard(names.folder);
        bool ok = IProject::Save(settings, names.dataFolder, &journal);
        if (!CIniFloatVariants::Apply(settings)) ok = false;
        if (!ok || settings.status() != QSettings::NoError) return discard(path);
    }

    // Without carry this function leaves the restore points and timeline.ini already in the data
    // folder as they are.
    if (timeline.carry) {
        // The level is the index of the newest restore point, not a count: 3 copies temp0 to
        // temp3, and -1 copies none, so that the loop for stale folders starts at temp0.
        const int level = std::min(timeline.undoLevel, kMaxUndoLevel);
        for (int i = 0; i <= level; ++i) {
            const QString source = timeline.settingsPath + restorePointName(i);
            const QString target = names.dataFolder + "/" + restorePointName(i);
            std::cout << "copyDir: " << source.toLocal8Bit().constData() << " -> " << target.toLocal8Bit().constData()
                      << std::endl;
            // Copied beside the old copy, which it replaces when the save commits.
            const QString fresh = target + kPendingSuffix;
            // The copy has to start from an empty folder, because CopyDir merges into its target
            // and keeps files there that the source lacks.
            RemoveDir(fresh);
            if (!QDir().mkpath(fresh) || !CopyDir(source, fresh, true) || !CSafeFile::SyncTree(fresh)) {
                // The folder is not in the journal yet, so discard would not find it.
                RemoveDir(fresh);
                return discard(target);
            }
            journal.Rename(fresh, target);
            // The restore points fill the last quarter of the bar: with level 3 the first copy
            // reports 0.8125 and the fourth 1.0.
            CProgress::AddMessage(9, 0.75f + 0.25f * float(i + 1) / float(level + 1));
        }
        // Restore points of an earlier save of this project beyond the new newest one.
        for (int i = level + 1; i <= kMaxUndoLevel; ++i) {
            const QString stale = names.dataFolder + "/" + restorePointName(i);
            // Restore points are numbered without gaps, so the first missing one ends the search;
            // a link in its place ends it too and is left alone.
            if (!QFileInfo(stale).isDir() || isLink(stale)) break;
            std::cout << "removeDir: " << stale.toLocal8Bit().constData() << std::endl;
            journal.Remove(stale);
        }
        const QString timelinePending = timelineFile(names.dataFolder) + kPendingSuffix;
        QFile::remove(timelinePending);
        {
            CIniStore ini(timelinePending);
            // The capped level is stored, matching the folders copied above; ReadFrame treats a
            // number over kMaxUndoLevel as damage.
            ini.SetValue("undolevel", level);
            if (!ini.Sync()) return discard(timelineFile(names.dataFolder));
        }
        journal.Rename(timelinePending, timelineFile(names.dataFolder));
    }
    // The project file last: a reader that knows no journal sees the new keys only with the new files.
    if (!CSafeFile::SyncPath(pending)) return discard(path);
    journal.Rename(pending, path);
    if (!journal.Commit()) {
        // With the journal in place the save is done and the next open finishes it; without, nothing changed.
        if (QFileInfo::exists(IProject::JournalPath(names.dataFolder))) {
            // No discard here: it would delete the pending files that the next recovery still has
            // to rename.
            postError(9, path);
            return false;
        }
        return discard(path);
    }
    CProgress::AddMessage(9, 1.0f);
    return true;
}

// Status becomes eOk only at the very end. An early return leaves frame possibly half filled, and
// a missing project file or data folder returns the default status of SOpened.
CProjectFile::SOpened CProjectFile::ReadFrame(const QString& path)
{
    SOpened opened;
    const SProjectPaths names(path);
    recoverInterruptedSave(path, names);
    if (!QFileInfo(path).isFile() || !QFileInfo(names.dataFolder).isDir()) return opened;

    const QSettings settings(CPathGuard::SettingsPath(path), QSettings::IniFormat);
    if (settings.status() != QSettings::NoError) {
        opened.status = EStatus::eDamaged;
        return opened;
    }
    bool okNumber = true;
    // A file without the key counts as legacy. A value that is not a number clears okNumber, which
    // is looked at only after the version check.
    opened.frame.saveMode = kLegacySaveMode;
    if (settings.contains("SaveMode")) opened.frame.saveMode = settings.value("SaveMode").toInt(&okNumber);
    std::cout << "Loading with Mode: " << opened.frame.saveMode << std::endl;
    opened.version = settings.value("Version", 0).toInt();
    // Tested before the save mode, so a newer project with a mode beyond kMaxSaveMode is reported
    // as incompatible and not as damaged. A missing version reads as 0 and passes.
    if (opened.version > kVersion) {
        opened.status = EStatus::eIncompatible;
        return opened;
    }
    opened.frame.postProcessing = settings.value("PostProcessing", false).toBool();
    if (!okNumber || opened.frame.saveMode < 0 || opened.frame.saveMode > kMaxSaveMode) {
        opened.status = EStatus::eDamaged;
        return opened;
    }

    opened.hasTimeline = QFileInfo(timelineFile(names.dataFolder)).isFile();
    if (opened.hasTimeline) {
        const QVariant stored = CIniStore(timelineFile(names.dataFolder)).Value("undolevel", 0);
        okNumber = true;
        const int level = stored.toInt(&okNumber);
        // -1 is valid and means a timeline without restore points.
        if (!okNumber || level < -1 || level > kMaxUndoLevel) {
            opened.status = EStatus::eDamaged;
            return opened;
        }
        // Only the restore points that are there, without a gap, can be restored.
        int present = 0;
        while (present <= level && QFileInfo(names.dataFolder + "/" + restorePointName(present)).isDir()) ++present;
        // Turns the count back into an index: with a stored level of 3 and temp2 missing, counting
        // stops at 2 and the level becomes 1; with temp0 missing it becomes -1.
        opened.undoLevel = present - 1;
    }
    opened.status = EStatus::eOk;
    return opened;
}

bool CProjectFile::LoadParticipants(const QString& path)
{
    CProgress::OpenCategory(10);
    CProgress::SetTitle(QCoreApplication::translate("ProgressWindowTitle", "Projekt laden"));
    CProgress::AddMessage(10, 0.001f);
    QSettings settings(CPathGuard::SettingsPath(path), QSettings::IniFormat);
    return IProject::Load(settings, SProjectPaths(path).dataFolder);
}

// A failed restore point does not stop the loop, so the others are still copied and false means
// that at least one is incomplete. settingsPath must end with a separator, as the folder name is
// appended directly.
bool CProjectFile::RestoreTimelineFolders(const QString& dataFolder, const QString& settingsPath, int undoLevel)
{
    CProgress::OpenCategory(16);
    CProgress::SetTitle(QCoreApplication::translate("ProgressWindowTitle", "Undo recovery"));
    CProgress::AddMessage(16, 0.0f);
    bool ok = true;
    const int level = std::min(undoLevel, kMaxUndoLevel);
    for (int i = 0; i <= level; ++i) {
        const QString source = dataFolder + "/" + restorePointName(i);
        const QString target = settingsPath + restorePointName(i);
        std::cout << "copyDir: " << source.toLocal8Bit().constData() << " -> " << target.toLocal8Bit().constData()
                  << std::endl;
        // The old target goes first, so that files of another timeline do not mix with the
        // restored ones.
        if (!RemoveDir(target) || !QDir().mkpath(target) || !CopyDir(source, target, true)) ok = false;
        CProgress::AddMessage(16, 0.8f * float(i + 1) / float(level + 1));
    }
    return ok;
}

bool CProjectFile::CopyDir(const QString& source, const QString& target, bool overwrite)
{
    // A folder a save set aside may lie inside: it is gone before the copy lists the tree.
    CBackgroundRemoval::Wait();
    // The recursion lives in copyTree, so the wait happens once per copy and not for each
    // subfolder.
    return copyTree(source, target, overwrite);
}

// Merges source into target, going on after a failure and reporting it at the end. An empty,
// missing or linked source is refused. The callers create the top target folder; subfolders are
// created here.
bool CProjectFile::copyTree(const QString& source, const QString& target, bool overwrite)
{
    const QDir from(source);
    if (source.isEmpty() || !from.exists() || isLink(source)) return false;
    bool ok = true;
    // Leaving out links keeps the copy inside the source tree and free of cycles; leaving out the
    // dot entries keeps the recursion from entering the folder itself or its parent.
    const QDir::Filters common = QDir::Hidden | QDir::System | QDir::NoDotAndDotDot | QDir::NoSymLinks;
    for (const QString& name : from.entryList(QDir::Dirs | common, QDir::Unsorted)) {
        const QString to = target + "/" + name;
        if (!QDir().mkpath(to) || !copyTree(source + "/" + name, to, overwrite)) ok = false;
    }
    for (const QString& name : from.entryList(QDir::Files | common, QDir::Unsorted)) {
        const QString to = target + "/" + name;
        // exists() follows links and is false for a dangling one, so the link test is needed to
        // catch it. QFile::copy does not overwrite, hence the removal first.
        if (QFileInfo(to).exists() || isLink(to)) {
            if (!overwrite || !QFile::remove(to)) {
                ok = false;
                continue;
            }
        }
        if (!QFile::copy(source + "/" + name, to)) ok = false;
    }
    return ok;
}

// Callers create a folder at the same path right afterwards, so the name must be free again when
// this returns true, even if the deletion itself is still running.
bool CProjectFile::RemoveDir(const QString& path) { return CBackgroundRemoval::RemoveDir(path); }
