#pragma once
// CSendTo: where a send-to writes the result before another program opens it, and the hand-back to the
// application that handed the pictures over. Outside the host's filter mode the file goes to the user's
// private export folder (emptied of the previous sends' pictures first), or beside the master picture with
// the export prefix and suffix when the options say so, never over an existing file (a time stamp is
// added, and a counter after it when that name is taken too); in filter mode it goes to the export folder
// and name of the transfer file, overwriting, and the program closes afterwards so that the waiting
// plug-in reads it back.
#include <QDateTime>
#include <QString>

class CSendTo {
public:
    CSendTo() = delete;

    // What the transfer file of a hand-over said (all empty without one).
    struct SHandOver {
        QString pluginType;  // "FILTER": filter mode
        QString exportPath;
        QString exportImage;
        QString sourcePath;  // with "/" appended; empty for "NA"
        bool FilterMode() const { return pluginType == QLatin1String("FILTER"); }
    };
    struct SExportOptions {
        bool sourceFolder = false;  // "Exportdateien im Originalpfad speichern"
        QString prefix;
        QString suffix;
    };
    // Why nothing may be written.
    enum class ERefusal {
        eNone,
        eOutsideFolder,   // the target would not lie inside its folder
        eExportFolder,    // the export folder is not a private folder of this user (a link, another owner)
        eNoExportFolder,  // filter mode, and the transfer file named no export folder
    };
    struct STarget {
        QString path;       // empty when refused
        bool write = true;  // false when refused: nothing is written
        ERefusal refusal = ERefusal::eNone;
        QString folder;  // the folder the target lies in (or would have)
    };

    // The ending of the export format option: 0 ".tif", 1 ".jpg", anything else ".tiff".
    static QString Extension(int exportFormat);
    // The editor slot (COptionsStore::EExternals) that sends back to an import application: 1 "Photoshop",
    // 2 "Lightroom", 3 "Photoshop Elements" (exact names); -1 for any other.
    static int SlotOf(const QString& importApplication);
    // The user's private export folder: the system's temporary folder + "/BrelvioExport-<user id>/".
    static QString TempFolder();
    // Makes folder (with or without its trailing "/") the private export folder: created with mode 0700
    // when missing, else taken only when it is a real folder (no link) owned by this user, then emptied
    // of the regular files named "*.ti*" or "*.jp*" in name order ("Remove File: " lines); links, folders
    // and other files in it stay. False, with nothing removed, when it is refused.
    static bool PrepareExportFolder(const QString& folder);

    // The file a send writes: name is the series' merged name ("MyImage" when empty); masterPath the master
    // picture's path; now the time of the send for the time stamp "_YYYYMMDD_hhmmss", followed by "_1",
    // "_2", ... while that name is taken as well. Without the source folder option, and with it when the
    // source names no folder, the export folder is prepared (PrepareExportFolder; refused: eExportFolder)
    // outside filter mode. Prints "MasterPath: ", "MasterName: " and "Remove File: " lines. The merged
    // name and the export name are taken as plain file names; a target that would not lie inside its
    // folder (a folder that is not absolute, a link of that name leading out of it) is refused:
    // eOutsideFolder and a "Refused target outside its folder: " line. Refused targets have an empty
    // path and write false.
    static STarget Target(const SHandOver& handOver, const QString& name, const QString& masterPath,
                          const SExportOptions& options, const QString& extension, const QDateTime& now,
                          const QString& tempFolder = TempFolder());
    // The path handed to the program: ".tif32" written as ".tif", in native separators.
    static QString SentFile(const QString& path);
};
