/*
 * Builds the list of sibling programs from their version files and keeps the user's last pick in a
 * small settings file. Installed first reads the files into entries, then picks them out by family
 * and version, with IsProgramFile as the gate for each program path. Nothing is held in memory
 * between calls.
 */
#include "CSiblingPrograms.h"

#include <algorithm>
#include <iostream>
#include <string>

#include <QDir>
#include <QFileInfo>
#include <QSettings>

#include "CPathGuard.h"
#include "Platform.h"

namespace {

// This program's own version file, which the family folder holds too.
constexpr int kOwnFamily = 0;
constexpr int kOwnVersion = 2;
constexpr int kHighestVersion = 4;

struct SEntry {
    CSiblingPrograms::SProgram program;
    int family = 0;
    int version = 0;
};

}  // namespace

QVector<CSiblingPrograms::SProgram> CSiblingPrograms::Installed(const QString& homePath)
{
    QVector<SEntry> entries;
    int largestFamily = 0;
    const QDir familyFolder(homePath + "/" + Platform::kFamilyFolderName);
    for (const QFileInfo& file : familyFolder.entryInfoList({QStringLiteral("*.ini")}, QDir::Files, QDir::Name)) {
        const QSettings ini(CPathGuard::SettingsPath(file.filePath()), QSettings::IniFormat);
        SEntry e;
        e.program.application = ini.value("Application").toString();
        e.program.name = ini.value("Display_Name").toString();
        if (e.program.name.isEmpty()) e.program.name = file.completeBaseName();
        e.family = ini.value("Version_Family").toInt();
        e.version = ini.value("Version_Version").toInt();
        // Starts at 0, so a negative family cannot shorten the loop below and is never matched by
        // it.
        largestFamily = std::max(largestFamily, e.family);
        entries << e;
    }
    QVector<SProgram> installed;
    // Orders by scanning the entries once per family and version pair: a.ini (1, 0), b.ini (0, 3)
    // and c.ini (0, 4) come out as c, b, a.
    for (int family = 0; family <= largestFamily; ++family)
        for (int version = kHighestVersion; version >= 0; --version) {
            if (family == kOwnFamily && version == kOwnVersion) continue;
            for (const SEntry& e : entries)
                if (e.family == family && e.version == version && IsProgramFile(e.program.application))
                    installed << e.program;
        }
    const std::string line(61, '_');
    std::cout << line << "\nLooking for installed Quillon products\n";
    for (const SProgram& p : installed) std::cout << p.name.toLocal8Bit().constData() << "\n";
    std::cout << line << std::endl;
    return installed;
}

bool CSiblingPrograms::IsProgramFile(const QString& path)
{
    if (path.isEmpty()) return false;
    const QFileInfo file(path);
    // A relative path would depend on the current folder, so it is refused even if a file is
    // there.
    return file.isAbsolute() && file.isFile() && file.isExecutable();
}

QString CSiblingPrograms::Selected(const QString& settingsPath)
{
    // The file name is joined on directly, so settingsPath must already end with a separator.
    const QSettings settings(CPathGuard::SettingsPath(settingsPath + "selectedexternal.ini"), QSettings::IniFormat);
    return settings.value("Selected").toString();
}

void CSiblingPrograms::SetSelected(const QString& settingsPath, const QString& name)
{
    QSettings settings(CPathGuard::SettingsPath(settingsPath + "selectedexternal.ini"), QSettings::IniFormat);
    settings.setValue("Selected", name);
}
