/*
 * Builds the preset folder paths and lists the matching files in them. AddonPresets checks the
 * slot and its prefix first and then leaves the listing to List, which compares the names itself
 * instead of giving QDir a wildcard filter.
 */
#include "CPresetFolders.h"

#include <QDir>

#include "IAddonPresets.h"

QString CPresetFolders::SystemFolder(const QString& dataFolder) { return dataFolder + QStringLiteral("/settings/"); }

QString CPresetFolders::AddonFolder(const QString& userFolder)
{
    return userFolder + QStringLiteral("Addons/settings/");
}

QStringList CPresetFolders::List(const QString& folder, const QString& prefix)
{
    const QString suffix = QStringLiteral(".ini");
    QStringList paths;
    const QStringList names = QDir(folder).entryList(QDir::Files, QDir::Name);
    for (const QString& name : names) {
        // With prefix "x.ini" the name "x.ini" would pass both tests below, but its 5 characters
        // are fewer than the 9 required.
        if (name.size() < prefix.size() + suffix.size()) continue;  // the prefix and suffix may not overlap
        if (name.startsWith(prefix, Qt::CaseInsensitive) && name.endsWith(suffix, Qt::CaseInsensitive))
            paths.append(folder + name);
    }
    return paths;
}

QStringList CPresetFolders::AddonPresets(const QString& userFolder, const IAddonPresets& addons, int slot)
{
    // The range is tested first, so the add-on object is not asked about a slot outside it.
    if (slot < 0 || slot >= IAddonPresets::kSlots || !addons.AddonIsValid(slot)) return {};
    const QString prefix = addons.AddonGetPresetPrefix(slot);
    // An empty prefix would match every ".ini" file in the folder.
    if (prefix.isEmpty()) return {};
    return List(AddonFolder(userFolder), prefix);
}
