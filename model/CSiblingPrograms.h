#pragma once
// CSiblingPrograms: the installed programs of the family the result can be sent to, and the one the
// user chose last. Each program leaves one version file ("*.ini") in the family folder of the home
// folder; it counts while its program file (key "Application") exists and is shown under its
// "Display_Name" (the file's base name without one). The choice lives in the settings folder's
// "selectedexternal.ini" (key "Selected").
#include <QString>
#include <QStringList>

class CSiblingPrograms {
public:
    CSiblingPrograms() = delete;

    // The installed programs' names in the order of their version files' names.
    static QStringList Installed(const QString& homePath);
    // The stored choice; empty when none is stored.
    static QString Selected(const QString& settingsPath);
    static void SetSelected(const QString& settingsPath, const QString& name);
};
