/*
 * Reads the family's version files and keeps the user's choice in an INI file, with a fresh
 * QSettings object for each access. The stored choice is not checked against the installed list.
 */
#include "CSiblingPrograms.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

#include "Platform.h"

QStringList CSiblingPrograms::Installed(const QString& homePath)
{
    QStringList names;
    const QDir family(homePath + "/" + Platform::kFamilyFolderName);
    for (const QFileInfo& file : family.entryInfoList({QStringLiteral("*.ini")}, QDir::Files, QDir::Name)) {
        const QSettings version(file.filePath(), QSettings::IniFormat);
        const QString application = version.value("Application").toString();
        if (application.isEmpty() || !QFileInfo::exists(application)) continue;
        const QString name = version.value("Display_Name").toString();
        // Names are not made unique: two version files with the same display name give two
        // entries.
        names << (name.isEmpty() ? file.completeBaseName() : name);
    }
    return names;
}

QString CSiblingPrograms::Selected(const QString& settingsPath)
{
    // The file name is appended directly, so settingsPath must end with a separator.
    const QSettings settings(settingsPath + "selectedexternal.ini", QSettings::IniFormat);
    return settings.value("Selected").toString();
}

void CSiblingPrograms::SetSelected(const QString& settingsPath, const QString& name)
{
    QSettings settings(settingsPath + "selectedexternal.ini", QSettings::IniFormat);
    settings.setValue("Selected", name);
}
