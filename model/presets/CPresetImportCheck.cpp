/*
 * Reduces a preset file to the keys of its INI general section and turns them into one result
 * code. The checks that need only the file itself come first, so the preset folders are scanned
 * only once a file has passed them. A file's identity is a list of three texts; the set of
 * installed identities is filled on first need and then grows through Remember.
 */
#include "CPresetImportCheck.h"

#include <QHash>
#include <QSettings>

#include "CPathGuard.h"
#include "CPresetFolders.h"

namespace {

constexpr const char* kIdentityKeys[] = {"TimeStamp", "DisplayName", "Category"};

// The keys of a preset file's general section, by their lower-case names.
QHash<QString, QVariant> generalKeys(const QString& path)
{
    QSettings settings(CPathGuard::SettingsPath(path), QSettings::IniFormat);
    QHash<QString, QVariant> keys;
    // Keys that differ only in letter case fall together here, and the last one listed wins.
    for (const QString& key : settings.childKeys()) keys.insert(key.toLower(), settings.value(key));
    return keys;
}

QString lower(const char* key) { return QString::fromLatin1(key).toLower(); }

// The three identifying values, in the order compared; a missing key reads as empty text.
QStringList identityOf(const QHash<QString, QVariant>& keys)
{
    QStringList values;
    for (const char* key : kIdentityKeys) values.append(keys.value(lower(key)).toString());
    return values;
}

}  // namespace

CPresetImportCheck::CPresetImportCheck(const QString& systemFolder, const QString& userFolder)
    : m_sSystemFolder(systemFolder), m_sUserFolder(userFolder)
{}

int CPresetImportCheck::CheckSettingsImportable(const QString& path)
{
    const QHash<QString, QVariant> keys = generalKeys(path);
    // Each test below overwrites the code before it, the version test included: a file without
    // "Category" whose version is too high returns eINCOMPATIBLE.
    int code = eIMPORTABLE;
    if (!keys.contains(lower("TimeStamp"))) code = eNO_TIMESTAMP;
    if (!keys.contains(lower("DisplayName"))) code = eNO_DISPLAYNAME;
    if (!keys.contains(lower("Category"))) code = eNO_CATEGORY;

    const QString versionKeys[] = {lower("VersionFamily"), lower("VersionMajor"), lower("VersionMinor"),
                                   lower("VersionBuild")};
    bool versioned = true;
    for (const QString& key : versionKeys) versioned = versioned && keys.contains(key);
    if (versioned) {
        // 64 bits: a major version of 215 or more would overflow an int and pass as an old version.
        const qint64 version = keys.value(versionKeys[1]).toInt() * 10000000LL +
                               keys.value(versionKeys[2]).toInt() * 100000LL + keys.value(versionKeys[3]).toInt();
        // 5.52.2653 gives 50,000,000 + 5,200,000 + 2,653 = 55,202,653, equal to kVersion, and
        // passes; 5.53.0 gives 55,300,000 and is refused. A value that is no number reads as 0.
        if (keys.value(versionKeys[0]).toInt() != 0 || version > kVersion) code = eINCOMPATIBLE;
    }
    if (code != eIMPORTABLE) return code;

    if (path.contains(QLatin1String("pp_va_"))) return eADDON;

    readInstalled();
    return m_installed.contains(identityOf(keys)) ? eALREADY_PRESENT : eIMPORTABLE;
}

void CPresetImportCheck::Remember(const QString& path)
{
    readInstalled();
    m_installed.insert(identityOf(generalKeys(path)));
}

void CPresetImportCheck::readInstalled()
{
    if (m_bInstalledRead) return;
    // The folders are not scanned again: a preset that reaches them later is known only through
    // Remember.
    m_bInstalledRead = true;
    const QStringList folders[] = {
        CPresetFolders::List(m_sSystemFolder, QString::fromLatin1(CPresetFolders::kSystemPrefix)),
        CPresetFolders::List(m_sUserFolder, QString::fromLatin1(CPresetFolders::kUserPrefix))};
    for (const QStringList& paths : folders)
        for (const QString& path : paths) m_installed.insert(identityOf(generalKeys(path)));
}
