// Listing the preset folders: the system and own-preset patterns without regard to letter case and
// in character-code order, other versions left out, and the add-on slots with their prefixes.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <map>

#include "CPresetFolders.h"
#include "IAddonPresets.h"
#include "TestSupport.h"

namespace {

// Fills temporary folders with empty files and checks which of them CPresetFolders lists, and in
// which order. As the files have no content, a listing can go only by folder, name and kind of
// entry. The add-on test also passes in a scripted registry, whose prefix for a slot decides which
// files of the one shared add-on folder belong to it.
void touch(const QString& path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
}

QStringList names(const QStringList& paths)
{
    QStringList n;
    for (const QString& p : paths) n.append(QFileInfo(p).fileName());
    return n;
}

// One map gives both answers: a slot in it is valid even when its prefix is empty, so "valid
// without a prefix" can be told from "invalid".
class ScriptedAddons : public IAddonPresets {
public:
    std::map<int, QString> prefixes;  // valid slots
    bool AddonIsValid(int slot) const override { return prefixes.count(slot) > 0; }
    QString AddonGetPresetPrefix(int slot) const override
    {
        const auto it = prefixes.find(slot);
        return it == prefixes.end() ? QString() : it->second;
    }
};

}  // namespace

TEST(PresetFolders, SystemAndOwnPresetsMatchTheirPatternInAnyCaseSortedByCharacterCode)
{
    TestSupport::TempDir dir;
    const QString data = QString::fromStdString(dir.path().string());
    const QString system = CPresetFolders::SystemFolder(data);
    EXPECT_EQ(system, data + "/settings/");
    for (const char* n : {"pp_v2_b.ini", "pp_v2_a.ini", "pp_v1_x.ini", "PP_V2_C.INI", "pp_v2_d.txt", "pp_v2.ini"})
        touch(system + n);
    // The name fits the pattern but belongs to a folder, which must not be listed as a preset.
    QDir().mkpath(system + "pp_v2_folder.ini");
    // Capital P (80) sorts before small p (112), so PP_V2_C.INI comes first; an order ignoring
    // case would put it last. The name pp_v2.ini is left out because it lacks the underscore after
    // the version.
    EXPECT_EQ(names(CPresetFolders::List(system, CPresetFolders::kSystemPrefix)),
              QStringList({"PP_V2_C.INI", "pp_v2_a.ini", "pp_v2_b.ini"}));
    // The list holds full paths; names() cut them down for the comparison above.
    EXPECT_EQ(CPresetFolders::List(system, CPresetFolders::kSystemPrefix).first(), system + "PP_V2_C.INI");

    const QString user = data + "/user/";
    // The favourites list lies among the own presets here and must not be taken for one.
    for (const char* n : {"pp_vu_000002.ini", "pp_vu_000001.ini", "pp_vu_x.ini", "favourites.ini", "pp_v2_y.ini"})
        touch(user + n);
    EXPECT_EQ(names(CPresetFolders::List(user, CPresetFolders::kUserPrefix)),
              QStringList({"pp_vu_000001.ini", "pp_vu_000002.ini", "pp_vu_x.ini"}));
    EXPECT_TRUE(CPresetFolders::List(data + "/missing/", CPresetFolders::kUserPrefix).isEmpty());
}

TEST(PresetFolders, AddonSlotsListByTheirPrefixOnly)
{
    TestSupport::TempDir dir;
    const QString user = QString::fromStdString(dir.path().string()) + "/";
    const QString addons = CPresetFolders::AddonFolder(user);
    EXPECT_EQ(addons, user + "Addons/settings/");
    for (const char* n : {"P1.ini", "P2.ini", "PX1.ini", "Q1.ini", "R1.ini", "S1.ini", "p3.INI"}) touch(addons + n);
    ScriptedAddons registry;
    // Slot 7 is left out and so is invalid. PX1.ini starts with both P and PX and is listed for
    // slots 5 and 6. Slots 8 and 9 would return every file if an empty prefix or "*" were used as
    // a pattern.
    registry.prefixes = {{5, "P"}, {6, "PX"}, {8, ""}, {9, "*"}};
    struct Case {
        const char* name;
        int slot;
        QStringList files;
    };
    const Case cases[] = {
        {"prefix P, any case", 5, {"P1.ini", "P2.ini", "PX1.ini", "p3.INI"}},
        {"a prefix extending another", 6, {"PX1.ini"}},
        {"invalid add-on", 7, {}},
        {"valid add-on without a prefix", 8, {}},
        {"a wildcard prefix is plain text", 9, {}},
        {"slot past the last", 128, {}},
        {"negative slot", -1, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(names(CPresetFolders::AddonPresets(user, registry, c.slot)), c.files);
    }
    // The files are still on disk, so the empty lists come from the registry alone.
    for (int slot = 0; slot < IAddonPresets::kSlots; ++slot)
        EXPECT_TRUE(CPresetFolders::AddonPresets(user, IAddonPresets::None(), slot).isEmpty());
}
