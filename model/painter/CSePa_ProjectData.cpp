/*
 * Moves the mask and layer image containers between memory and one folder on disk. Saving and
 * keeping differ only in the callback they hand to writeFolder, which clears leftovers, lets the
 * callback fill a pending folder and passes the result to commitPending. In both directions the
 * containers deal with their keys first, and the buffer files they listed then run as one batch. A
 * folder that cannot be made comes back as a result value, while failures after that point travel
 * as exceptions.
 */
#include "CSePa_ProjectData.h"

#include <QDir>
#include <QRegularExpression>
#include <QFileInfo>
#include <QSettings>

#include "CBackgroundRemoval.h"
#include "CIniFloatVariants.h"
#include "CPathGuard.h"
#include "CProjectFile.h"
#include "CSafeFile.h"
#include "CSaveJournal.h"
#include "CSePa_ImageContainer.h"
#include "CSePa_MaskContainer.h"
#include "HelperExceptions.h"
#include "HelperLog.h"
#include "IProject.h"

namespace {

// Removes the painter folders earlier saves set aside and did not see removed (the program ended or
// was killed first): folders named exactly "SelectivePainter.old-<n>", never a link.
void removeAsideFolders(const QString& dataFolder)
{
    // Anchored at both ends: "SelectivePainter.old-12" matches, "SelectivePainter.old-" and
    // "SelectivePainter.old-1b" do not.
    static const QRegularExpression aside(QStringLiteral("^%1\\.old-[0-9]+$").arg(CSePa_ProjectData::STR_DIR_NAME));
    // A data folder that does not exist yet gives an empty list, so a first save passes through
    // here without effect.
    const QFileInfoList entries = QDir(dataFolder).entryInfoList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot);
    for (const QFileInfo& entry : entries)
        if (!entry.isSymLink() && entry.isDir() && aside.match(entry.fileName()).hasMatch())
            CBackgroundRemoval::Start(entry.absoluteFilePath());
}

// The files both containers listed, in one parallel run: the layer images' files do not wait for
// the last mask file, and the disk gets one stream of writes or reads.
template <class IO>
void appendList(Helper::CImageBufferIOBase& all, IO& list)
{
    // Skipping an empty list keeps NumIOBuffers at 0 when neither container has files, which is
    // what both callers test before starting a run.
    if (list.NumIOParams() == 0) return;
    list.tSetUpIOBuffer();
    all.AppendIOBuffers(list);
}

}  // namespace

const QString CSePa_ProjectData::STR_DIR_NAME = QStringLiteral("SelectivePainter");
const QString CSePa_ProjectData::ID_FILE_VERSION_MAJOR = QStringLiteral("VersionMajor");
const QString CSePa_ProjectData::ID_FILE_VERSION_MINOR = QStringLiteral("VersionMinor");

QString CSePa_ProjectData::SettingsFilepath(const QString& folder)
{
    return folder + QStringLiteral("/SelectivePainter.ini");
}

CSePa_ProjectData::ESaved CSePa_ProjectData::tSave(CSePa_MaskContainer& masks, CSePa_ImageContainer& images,
                                                   const QString& dataFolder)
{
    return writeFolder(dataFolder, [&](const QString& pending) {
        // Lives only inside the callback: its destructor writes out what is still unsaved before
        // commitPending syncs and renames the folder.
        QSettings settings(CPathGuard::SettingsPath(SettingsFilepath(pending)), QSettings::IniFormat);
        settings.setValue(ID_FILE_VERSION_MAJOR, kVersionMajor);
        settings.setValue(ID_FILE_VERSION_MINOR, kVersionMinor);
        Helper::WriteLine(QStringLiteral("CSelectivePainter::SaveProject() -> Saving data version  V%1.%2")
                              .arg(kVersionMajor)
                              .arg(kVersionMinor));
        // The key calls come before appendList, which reads the file lists of the containers.
        masks.tSaveKeys(settings, pending);
        images.tSaveKeys(settings, pending);
        Helper::CImageBufferIOBase files;
        appendList(files, masks.BufferIO());
        appendList(files, images.BufferIO());
        // The whole folder is synced when it is committed, before it replaces the old one.
        if (files.NumIOBuffers() > 0) files.tSaveIOBuffer(Helper::EFileSync::eByCaller);
        // Throwing here makes writeFolder drop the pending folder, so the commit is never reached.
        if (!CIniFloatVariants::Apply(settings)) throw Helper::CExceptionIOFailure();
    });
}

CSePa_ProjectData::ESaved CSePa_ProjectData::tKeep(const QString& unreadDataFolder, const QString& dataFolder)
{
    if (sameFolder(unreadDataFolder, dataFolder)) return ESaved::eSaved;  // it stays where it is
    const QString unread = PainterFolder(unreadDataFolder);
    return writeFolder(dataFolder, [&](const QString& pending) {
        if (!CProjectFile::CopyDir(unread, pending, true)) throw Helper::CExceptionIOFailure();
    });
}

CSePa_ProjectData::ESaved CSePa_ProjectData::writeFolder(const QString& dataFolder,
                                                         const std::function<void(const QString&)>& fill)
{
    // A sibling of the target, so replacing the old folder is a rename within one directory, not a
    // copy.
    const QString pending = PainterFolder(dataFolder) + QLatin1String(CSafeFile::kPendingSuffix);
    removeAsideFolders(dataFolder);
    // Left behind by a save that did not finish.
    if (QFileInfo::exists(pending) && !CProjectFile::RemoveDir(pending)) return ESaved::eNoFolder;
    // Also creates a missing data folder. It succeeds on an existing folder too, hence the removal
    // above: stale buffer files would otherwise be committed with the new ones.
    if (!QDir().mkpath(pending)) return ESaved::eNoFolder;
    try {
        fill(pending);
        commitPending(pending, dataFolder);
    } catch (...) {
        // Covers a failed commit as well as a failed fill. The result is ignored because the next
        // save removes a remnant before it writes.
        CProjectFile::RemoveDir(pending);
        throw;
    }
    return ESaved::eSaved;
}

bool CSePa_ProjectData::sameFolder(const QString& a, const QString& b)
{
    const QFileInfo x(a), y(b);
    // Canonical paths see through links but are empty for a missing folder, so two different
    // missing folders would compare equal. Unless both exist the cleaned absolute paths decide:
    // "/p/x/../data" equals "/p/data".
    if (x.exists() && y.exists()) return x.canonicalFilePath() == y.canonicalFilePath();
    return QDir::cleanPath(x.absoluteFilePath()) == QDir::cleanPath(y.absoluteFilePath());
}

void CSePa_ProjectData::commitPending(const QString& pending, const QString& dataFolder)
{
    const QString target = PainterFolder(dataFolder);
    // The buffer files were written without a sync of their own, so this must precede the rename;
    // otherwise the new name could reach the disk before the contents.
    if (!CSafeFile::SyncTree(pending)) throw Helper::CExceptionIOFailure();
    // Inside a project save the rename is only entered here, and eSaved then means ready to
    // commit, not yet replaced.
    if (CSaveJournal* journal = IProject::Journal()) {
        journal->Rename(pending, target, CSaveJournal::EOldFolder::eSetAside);
    } else {
        // The second argument is the directory that holds the data folder: "/p" for "/p/data".
        CSaveJournal own(IProject::JournalPath(dataFolder), QFileInfo(dataFolder).absolutePath());
        own.Rename(pending, target, CSaveJournal::EOldFolder::eSetAside);
        if (!own.Commit()) throw Helper::CExceptionIOFailure();
    }
}

CSePa_ProjectData::ELoaded CSePa_ProjectData::tLoad(CSePa_MaskContainer& masks, CSePa_ImageContainer& images,
                                                    const QString& dataFolder, QStringList* unread)
{
    const QString folder = PainterFolder(dataFolder);
    const QString file = SettingsFilepath(folder);
    // Cleared before the first return, so names from an earlier load never survive into this
    // result.
    if (unread) unread->clear();
    if (!QFileInfo(folder).isDir() || !QFileInfo(file).isFile()) return ELoaded::eNothing;
    // What a failure names: a file of the painter folder as "SelectivePainter/<name>".
    const auto named = [unread](const QString& path) {
        if (unread) *unread << STR_DIR_NAME + QLatin1Char('/') + QFileInfo(path).fileName();
    };
    QSettings settings(CPathGuard::SettingsPath(file), QSettings::IniFormat);
    // A missing key gives -1 and unreadable text gives 0; neither equals 1, so both end as
    // eOtherVersion. The minor number is only logged.
    const int major = settings.value(ID_FILE_VERSION_MAJOR, -1).toInt();
    const int minor = settings.value(ID_FILE_VERSION_MINOR, -1).toInt();
    Helper::WriteLine(
        QStringLiteral("CSelectivePainter::tLoadProject() -> Found data version  V%1.%2").arg(major).arg(minor));
    if (major != kVersionMajor) return ELoaded::eOtherVersion;
    try {
        masks.tLoadKeys(settings, folder);
        images.tLoadKeys(settings, folder);
        // Sizes are compared only when both containers were created, so a project with masks alone
        // or layer images alone passes. Thrown inside the try so that the settings file gets
        // named.
        if (masks.IsCreated() && images.IsCreated() && masks.GetResolution() != images.GetResolution())
            throw Helper::CExceptionIOFailure();
    } catch (const Helper::CExceptionIOFailure&) {
        named(file);  // the sizes the settings file states
        throw;
    }
    Helper::CImageBufferIOBase files;
    appendList(files, masks.BufferIO());
    appendList(files, images.BufferIO());
    // Separate from the try above because a failure here is blamed on the buffer files, not on the
    // settings file.
    try {
        if (files.NumIOBuffers() > 0) files.tLoadIOBuffer();
    } catch (const Helper::CExceptionIOFailure&) {
        for (const QString& path : files.FailedPaths()) named(path);
        // With no failed path reported the settings file stands in, so the caller always gets at
        // least one name from this handler.
        if (files.FailedPaths().isEmpty()) named(file);
        throw;
    }
    return ELoaded::eLoaded;
}
