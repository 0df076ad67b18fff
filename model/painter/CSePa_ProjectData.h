#pragma once
// The selective painter's share of a project: the folder "SelectivePainter" inside the project's data
// folder with the settings file "SelectivePainter.ini" ("VersionMajor" 1, "VersionMinor" 3, then the
// mask and layer image containers' keys) and one buffer file per occupied mask or layer image.
//
// A save writes the whole folder beside the old one, as "SelectivePainter.saving", and enters it into
// the project save's journal (IProject::Journal; outside a project save a journal of its own), so the
// old folder is replaced only when the save commits: a save that fails midway leaves the previous
// masks as they were. The old folder is renamed aside and removed off the saving thread
// (CSaveJournal::EOldFolder::eSetAside); each save first removes what earlier ones set aside and did
// not see removed ("SelectivePainter.old-<n>" folders only, never through a link). A load accepts major version 1 of any minor version and trusts no size in the
// file (CSePa_BufferContainerBase::tReadResolution, the buffer files' exact lengths); a folder it could
// not read is kept for the saves that follow (tKeep) rather than replaced by an empty one. GUI thread only.
#include <functional>

#include <QString>
#include <QStringList>

class CSePa_ImageContainer;
class CSePa_MaskContainer;

class CSePa_ProjectData {
public:
    static const QString STR_DIR_NAME;           // "SelectivePainter"
    static const QString ID_FILE_VERSION_MAJOR;  // "VersionMajor"
    static const QString ID_FILE_VERSION_MINOR;  // "VersionMinor"
    static constexpr int kVersionMajor = 1;
    static constexpr int kVersionMinor = 3;

    enum class ESaved { eSaved, eNoFolder };
    enum class ELoaded { eNothing, eLoaded, eOtherVersion };

    // folder + "/" + "SelectivePainter.ini".
    static QString SettingsFilepath(const QString& folder);
    static QString PainterFolder(const QString& dataFolder) { return dataFolder + QLatin1Char('/') + STR_DIR_NAME; }

    // Writes the containers into the painter folder of dataFolder (nothing in them changes). eNoFolder
    // when the new folder cannot be created (nothing written); std::exception (CExceptionIOFailure
    // for a file) with the new folder removed and the old one untouched.
    static ESaved tSave(CSePa_MaskContainer& masks, CSePa_ImageContainer& images, const QString& dataFolder);
    // Fills the containers from the painter folder of dataFolder. eNothing without a folder or settings
    // file, eOtherVersion for a major version other than 1 (nothing read), eLoaded otherwise. Throws
    // what the containers' tLoad throw, and CExceptionIOFailure when masks and layer images are stored
    // at different sizes (the effects read both at the masks' size). On a CExceptionIOFailure unread
    // (when given) names what could not be read, each as "SelectivePainter/<file>": the settings file
    // for sizes it cannot state, else every buffer file that was missing, short or damaged.
    static ELoaded tLoad(CSePa_MaskContainer& masks, CSePa_ImageContainer& images, const QString& dataFolder,
                         QStringList* unread = nullptr);
    // The painter folder of unreadDataFolder, which a load could not read, kept for the project saved
    // into dataFolder: left as it is when both are the same folder, otherwise copied there as a save
    // writes it (beside the old folder, replacing it when the save commits). Results and throws as tSave.
    static ESaved tKeep(const QString& unreadDataFolder, const QString& dataFolder);

private:
    static bool sameFolder(const QString& a, const QString& b);
    // A new painter folder for dataFolder: fill writes it under its pending name (std::exception on a
    // failure, the pending folder then removed), which then replaces the old one as commitPending does.
    static ESaved writeFolder(const QString& dataFolder, const std::function<void(const QString& pending)>& fill);
    // Syncs the pending folder and enters it into the save's journal to replace the painter folder of
    // dataFolder (a journal of its own, committed here, outside a project save). CExceptionIOFailure.
    static void commitPending(const QString& pending, const QString& dataFolder);
};
