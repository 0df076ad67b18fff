// Whether a preset file may be imported: the missing identifying keys, the version test, add-on
// presets by their path, and presets the user already has (system or own, and files taken earlier
// in the same import), with exported presets imported again.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <map>

#include "CPostProcessing.h"
#include "CPresetImportCheck.h"
#include "TestSupport.h"

namespace {

using Keys = std::map<QString, QString>;

// Writes an INI file holding exactly keys (in [General]).
void writeIni(const QString& path, const Keys& keys)
{
    // Some candidates lie in folders of their own, such as Addons/pp_va_glanz, which must exist
    // before the file can be written.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSettings ini(path, QSettings::IniFormat);
    // Drops keys an existing file at this path would bring along, so the file holds nothing but
    // the given ones.
    ini.clear();
    for (const auto& [key, value] : keys) ini.setValue(key, value);
    ini.sync();
}

// A system preset and an own preset installed, candidates beside them.
struct Installation {
    // Owns the temporary folder that all the paths below are built from. The constructor's body
    // can already use Root() because members are initialised before it runs.
    TestSupport::TempDir dir;
    QString Root() const { return QString::fromStdString(dir.path().string()) + "/"; }
    QString System() const { return Root() + "data/settings/"; }
    QString User() const { return Root() + "user/"; }
    // Installs two identities to collide with: stamp 500, "Natur", "natural" in the system folder
    // and stamp 600, "Mein", "user" in the user folder.
    Installation()
    {
        writeIni(System() + "pp_v2_natur.ini",
                 {{"TimeStamp", "500"}, {"DisplayName", "Natur"}, {"Category", "natural"}});
        writeIni(User() + "pp_vu_000000.ini", {{"TimeStamp", "600"}, {"DisplayName", "Mein"}, {"Category", "user"}});
    }
};

// The starting point of nearly all cases: every identifying key, all four version keys, and an
// identity that neither installed preset has. It gives code 0 as it stands, so any other code
// comes from what a case changes.
const Keys kComplete = {{"TimeStamp", "700"},   {"DisplayName", "Neu"},   {"Category", "user"},  {"VersionMajor", "5"},
                        {"VersionMinor", "52"}, {"VersionBuild", "2653"}, {"VersionFamily", "0"}};

// Works on its own copy of the keys, so kComplete stays as it is for the next case. Changes are
// applied before removals; a key named in both ends up absent.
Keys with(Keys keys, const Keys& changes, std::initializer_list<const char*> removed = {})
{
    for (const auto& [key, value] : changes) keys[key] = value;
    for (const char* key : removed) keys.erase(key);
    return keys;
}

}  // namespace

// The cases also fix which code wins when several apply. Incompatible (4) beats a missing key, a
// missing key (1 to 3) beats the add-on code (6), and among missing keys the last one counts:
// without TimeStamp and Category the answer is 3, not 1.
TEST(PresetImportCheck, CodesOfSmallFiles)
{
    struct Case {
        const char* name;
        Keys keys;
        const char* file;  // below the installation's root
        int code;
    };
    // Versions compare by major, then minor, then build: 5.53.0 is newer than 5.52.2653 despite
    // its lower build, and 4.99 is older. Another family is refused even with major version 1. The
    // test needs all four keys, so family 1 does no harm once VersionBuild is gone. A preset
    // counts as present only when stamp, name and category all agree: 601 instead of 600 makes
    // "Mein" importable.
    const Case cases[] = {
        {"complete, this version", kComplete, "in/a.ini", 0},
        {"no TimeStamp", with(kComplete, {}, {"TimeStamp"}), "in/a.ini", 1},
        {"no DisplayName", with(kComplete, {}, {"DisplayName"}), "in/a.ini", 2},
        {"no TimeStamp and no Category: the last missing key", with(kComplete, {}, {"TimeStamp", "Category"}),
         "in/a.ini", 3},
        {"a newer build", with(kComplete, {{"VersionBuild", "2654"}}), "in/a.ini", 4},
        {"a newer minor version", with(kComplete, {{"VersionMinor", "53"}, {"VersionBuild", "0"}}), "in/a.ini", 4},
        {"an older version", with(kComplete, {{"VersionMajor", "4"}, {"VersionMinor", "99"}}), "in/a.ini", 0},
        {"another family", with(kComplete, {{"VersionFamily", "1"}, {"VersionMajor", "1"}}), "in/a.ini", 4},
        {"a major version beyond an int's reach", with(kComplete, {{"VersionMajor", "300"}}), "in/a.ini", 4},
        {"no version keys", with(kComplete, {}, {"VersionMajor", "VersionMinor", "VersionBuild", "VersionFamily"}),
         "in/a.ini", 0},
        {"three version keys are no version", with(kComplete, {{"VersionFamily", "1"}}, {"VersionBuild"}), "in/a.ini",
         0},
        {"incompatible outranks a missing key", with(kComplete, {{"VersionBuild", "2654"}}, {"Category"}), "in/a.ini",
         4},
        {"key names in any case",
         {{"timestamp", "700"},
          {"DISPLAYNAME", "Neu"},
          {"category", "user"},
          {"versionbuild", "9999"},
          {"versionmajor", "5"},
          {"versionminor", "52"},
          {"versionfamily", "0"}},
         "in/a.ini",
         4},
        {"an add-on's folder", kComplete, "Addons/pp_va_glanz/eigen.ini", 6},
        {"an add-on's file", kComplete, "in/pp_va_glanz_1.ini", 6},
        {"add-on names count in their own case", kComplete, "in/PP_VA_glanz_1.ini", 0},
        {"a missing key outranks the add-on", with(kComplete, {}, {"TimeStamp"}), "Addons/pp_va_glanz/eigen.ini", 1},
        {"a system preset's identity",
         with(kComplete, {{"TimeStamp", "500"}, {"DisplayName", "Natur"}, {"Category", "natural"}}), "in/a.ini", 5},
        {"an own preset's identity", with(kComplete, {{"TimeStamp", "600"}, {"DisplayName", "Mein"}}), "in/a.ini", 5},
        {"same name and category, another stamp", with(kComplete, {{"TimeStamp", "601"}, {"DisplayName", "Mein"}}),
         "in/a.ini", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new installation for each case, so no candidate of an earlier case is left behind.
        // Candidates are written outside both preset folders and cannot be mistaken for installed
        // presets.
        Installation inst;
        writeIni(inst.Root() + c.file, c.keys);
        CPresetImportCheck check(inst.System(), inst.User());
        EXPECT_EQ(check.CheckSettingsImportable(inst.Root() + c.file), c.code);
    }
}

// None of these yields any of the identifying keys, so the last missing one, Category, decides the
// code. Unreadable input thus needs no code of its own.
TEST(PresetImportCheck, FilesThatAreNoPresetsAreFaulty)
{
    Installation inst;
    {
        QFile f(inst.Root() + "bild.ini");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The length is given because the data contains zero bytes, at which a plain string
        // literal would end: 8 bytes of PNG signature and 3 zeros. The surrounding block closes
        // the file, so the bytes are on disk before the check.
        f.write(QByteArray("\x89PNG\r\n\x1a\n\0\0\0", 11));
    }
    // A folder with a preset's extension. The third name in the loop, weg.ini, is never created.
    QDir().mkpath(inst.Root() + "ordner.ini");
    CPresetImportCheck check(inst.System(), inst.User());
    for (const char* name : {"bild.ini", "ordner.ini", "weg.ini"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(check.CheckSettingsImportable(inst.Root() + name), CPresetImportCheck::eNO_CATEGORY);
    }
}

TEST(PresetImportCheck, ExportedPresetsAndFilesTakenEarlierInTheImport)
{
    Installation inst;
    // One checker serves the whole test, as the last step depends on what it was told after its
    // construction.
    CPresetImportCheck check(inst.System(), inst.User());

    // Exported as the export button writes them: an own preset keeps stamp and category, a system
    // preset goes out stamped now as "user".
    CPostProcessing own;
    own.SetSettingsPath(inst.User() + "pp_vu_000000.ini");
    own.FromSettings();
    ASSERT_TRUE(own.ToSettings(inst.Root() + "out/mein.ini", true));
    CPostProcessing system;
    system.SetSettingsPath(inst.System() + "pp_v2_natur.ini");
    system.FromSettings();
    ASSERT_TRUE(system.ToSettings(inst.Root() + "out/natur.ini", true));
    // The export kept stamp 600, "Mein" and "user", which is exactly the identity of the installed
    // own preset.
    EXPECT_EQ(check.CheckSettingsImportable(inst.Root() + "out/mein.ini"), CPresetImportCheck::eALREADY_PRESENT);
    // The new stamp and the category "user" no longer match 500 and "natural", so an exported
    // system preset can come back as an own preset although the original is still installed.
    EXPECT_EQ(check.CheckSettingsImportable(inst.Root() + "out/natur.ini"), CPresetImportCheck::eIMPORTABLE);

    // Once taken, the same preset chosen a second time in the import is already present.
    ASSERT_TRUE(QFile::copy(inst.Root() + "out/natur.ini", inst.User() + "pp_vu_000001.ini"));
    // The copy was put into the user folder after the checker was built, so the checker has to be
    // told of it. It has another file name than the exported file; the match rests on the keys
    // inside.
    check.Remember(inst.User() + "pp_vu_000001.ini");
    EXPECT_EQ(check.CheckSettingsImportable(inst.Root() + "out/natur.ini"), CPresetImportCheck::eALREADY_PRESENT);
}
