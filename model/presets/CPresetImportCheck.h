#pragma once
// CPresetImportCheck: whether a preset file from elsewhere may become a new own preset. One object
// serves one import: the three identifying keys (TimeStamp, DisplayName, Category) of the installed
// system and own presets are read once, at the first file that needs them, and every file taken
// during the import is added with Remember, so a file chosen twice is taken once.
//
// Codes of CheckSettingsImportable, in the order the steps decide:
//   1 no "TimeStamp", 2 no "DisplayName", 3 no "Category" (the last missing key of the three decides;
//     an unreadable file or one that is no INI file has none of them);
//   4 all four keys VersionFamily, VersionMajor, VersionMinor, VersionBuild present and the family is
//     not 0 or Major * 10,000,000 + Minor * 100,000 + Build exceeds this program's 5.52.2653
//     (a file without one of the four passes);
//   6 the path holds "pp_va_" anywhere (an add-on's preset; letter case counts);
//   5 an installed system or own preset has the same three values, compared as text;
//   0 importable.
// Key names are matched without regard to case, as the preset reader matches them.
//
// Threading: GUI thread only.
#include <QSet>
#include <QString>
#include <QStringList>

class CPresetImportCheck {
public:
    enum ECode {
        eIMPORTABLE = 0,
        eNO_TIMESTAMP = 1,
        eNO_DISPLAYNAME = 2,
        eNO_CATEGORY = 3,
        eINCOMPATIBLE = 4,
        eALREADY_PRESENT = 5,
        eADDON = 6
    };
    // The version this program writes into its presets.
    static constexpr qint64 kVersion = 5 * 10000000LL + 52 * 100000LL + 2653;

    // systemFolder: the installation's "settings/" folder; userFolder: the per-user folder; both
    // with a trailing "/".
    CPresetImportCheck(const QString& systemFolder, const QString& userFolder);

    // The code for the preset file at path; only reads.
    int CheckSettingsImportable(const QString& path);
    // The preset file at path is installed from now on (a file just imported).
    void Remember(const QString& path);

private:
    void readInstalled();

    QString m_sSystemFolder;
    QString m_sUserFolder;
    bool m_bInstalledRead = false;
    QSet<QStringList> m_installed;
};
