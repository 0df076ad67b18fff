/*
 * Finds preset copies by file name pattern and pairs each with a tile by name or time stamp.
 * ReceivingTile works on the values passed in and reads no file; TimeStampOf supplies the stamp
 * from a path.
 */
#include "CPresetProjectCopies.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

#include "CPathGuard.h"

namespace {

// Regular files of folder (links excluded) matching any of patterns, sorted by name.
QStringList regularFiles(const QString& folder, const QStringList& patterns)
{
    QStringList names;
    const QDir dir(folder);
    for (const QFileInfo& info : dir.entryInfoList(patterns, QDir::Files | QDir::Hidden | QDir::NoSymLinks, QDir::Name))
        if (info.isFile() && !info.isSymLink()) names.append(info.fileName());
    names.removeDuplicates();
    names.sort();
    return names;
}

}  // namespace

QStringList CPresetProjectCopies::Copies(const QString& dataFolder)
{
    return regularFiles(dataFolder,
                        {QStringLiteral("pp_v2_*.ini"), QStringLiteral("pp_vu_*.ini"), QStringLiteral("*_va_*.ini")});
}

QStringList CPresetProjectCopies::OldCopies(const QString& dataFolder)
{
    return regularFiles(dataFolder, {QStringLiteral("pp_*.ini")});
}

QString CPresetProjectCopies::FileNameOf(const QString& path)
{
    return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
}

quint32 CPresetProjectCopies::TimeStampOf(const QString& path)
{
    const QSettings ini(CPathGuard::SettingsPath(path), QSettings::IniFormat);
    // A missing or non-numeric value gives 0, which ReceivingTile treats as no unique stamp. The
    // 64-bit read keeps stamps above 2,147,483,647 intact.
    return static_cast<quint32>(ini.value(QStringLiteral("TimeStamp")).toLongLong());
}

int CPresetProjectCopies::ReceivingTile(const QString& name, quint32 stamp, const QVector<STile>& tiles)
{
    // "_vu_" is tested first, so a name holding both marks counts as a user copy.
    const bool user = name.contains(QLatin1String("_vu_"));
    const bool addon = !user && name.contains(QLatin1String("_va_"));
    if (!user && !addon) {
        for (int i = 0; i < tiles.size(); ++i)
            if (!tiles[i].user && tiles[i].fileName == name) return i;
        return -1;
    }
    QVector<int> stamped;
    for (int i = 0; i < tiles.size(); ++i)
        if ((addon || tiles[i].user) && tiles[i].timeStamp == stamp) stamped.append(i);
    if (stamp != 0 && stamped.size() == 1) return stamped.first();
    // Only tiles with the same stamp are compared by name: one with the right name but another
    // stamp does not take the copy.
    for (int i : stamped)
        if (tiles[i].fileName == name) return i;
    return -1;
}
