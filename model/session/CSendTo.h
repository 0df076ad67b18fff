#pragma once
// CSendTo: where a send-to writes the result before another program opens it, and the hand-back to the
// application that handed the pictures over. Outside the host's filter mode the file goes to the temporary
// export folder (emptied of the previous sends' pictures first), or beside the master picture with the
// export prefix and suffix when the options say so, never over an existing file (a time stamp is added);
// in filter mode it goes to the export folder and name of the transfer file, overwriting, and the program
// closes afterwards so that the waiting plug-in reads it back.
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
    struct STarget {
        QString path;       // empty when refused
        bool write = true;  // false in filter mode with an empty export folder or when refused: nothing is written
    };

    // The ending of the export format option: 0 ".tif", 1 ".jpg", anything else ".tiff".
    static QString Extension(int exportFormat);
    // The editor slot (COptionsStore::EExternals) that sends back to an import application: 1 "Photoshop",
    // 2 "Lightroom", 3 "Photoshop Elements" (exact names); -1 for any other.
    static int SlotOf(const QString& importApplication);
    // The system's temporary folder + "/BrelvioExport/".
    static QString TempFolder();

    // The file a send writes: name is the series' merged name ("MyImage" when empty); masterPath the master
    // picture's path; now the time of the send for the time stamp "_YYYYMMDD_hhmmss". Without the source
    // folder option (and outside filter mode) the temporary folder is emptied of "*.ti*" and "*.jp*" files
    // or created. Prints "MasterPath: ", "MasterName: " and "Remove File: " lines. The merged name and
    // the export name are taken as plain file names; a target that would not lie inside its folder (a
    // folder that is not absolute, a link of that name leading out of it) is refused: path empty, write
    // false, and a "Refused target outside its folder: " line.
    static STarget Target(const SHandOver& handOver, const QString& name, const QString& masterPath,
                          const SExportOptions& options, const QString& extension, const QDateTime& now,
                          const QString& tempFolder = TempFolder());
    // The path handed to the program: ".tif32" written as ".tif", in native separators.
    static QString SentFile(const QString& path);
};
