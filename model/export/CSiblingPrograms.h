#pragma once
// CSiblingPrograms: the installed programs of the family the result can be sent to, and the one the
// user chose last. Each program leaves one version file ("*.ini") in the family folder of the home
// folder with its program file ("Application"), its "Display_Name" (the file's base name without one),
// "Version_Family" and "Version_Version" (missing: 0). The choice lives in the settings folder's
// "selectedexternal.ini" (key "Selected").
#include <QString>
#include <QStringList>
#include <QVector>

class CSiblingPrograms {
public:
    CSiblingPrograms() = delete;

    struct SProgram {
        QString name;         // shown in the choice box
        QString application;  // the program file a send starts
    };

    // The installed programs: family 0 first, then 1 and up to the largest family number found; within a
    // family version 4 down to 0; within a version the files in name order. This program's own entry
    // (family 0, version 2), entries with a family below 0 or a version outside 0 to 4 and entries whose
    // program file is not an executable regular file (IsProgramFile) are left out. Prints the names
    // found between two lines of 61 underscores under "Looking for installed Quillon products".
    static QVector<SProgram> Installed(const QString& homePath);
    // True when path names an executable regular file (a link to one counts): the only kind of file a
    // send starts.
    static bool IsProgramFile(const QString& path);
    // The stored choice; empty when none is stored.
    static QString Selected(const QString& settingsPath);
    static void SetSelected(const QString& settingsPath, const QString& name);
};
