// The preset copies of a project's data folder: which files count (patterns, links, folders) and which tile takes
// a copy back (file name for system presets, TimeStamp for user and add-on presets, the file name when the stamp
// cannot tell).
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "CPresetProjectCopies.h"

namespace {

using C = CPresetProjectCopies;

// The default text gives a copy the stamp 7. The function returns void because ASSERT_TRUE leaves
// by a plain return; it ends only this helper, not the calling test.
void touch(const QString& path, const QByteArray& text = "[General]\nTimeStamp=7\n")
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text);
}

}  // namespace

TEST(CPresetProjectCopies, OnlyRegularFilesOfTheFolderCount)
{
    QTemporaryDir dir, outside;
    const QString d = dir.path();
    for (const char* name : {"pp_v2_b.ini", "pp_v2_a.ini", "pp_vu_000003.ini", "P_va_glow.ini", "pp_v1_old.ini",
                             "pp_v2_a.ini.saving", "notes.txt", "timeline.ini"})
        touch(d + "/" + name);
    ASSERT_TRUE(QDir(d).mkdir("pp_v2_folder.ini"));
    touch(outside.filePath("victim.ini"));
    // The link has a valid copy's name and points to an existing regular file, so the only ground
    // for leaving it out is that it is a link.
    ASSERT_TRUE(QFile::link(outside.filePath("victim.ini"), d + "/pp_vu_000099.ini"));

    // Both lists come back sorted by name with capitals first, not in the order of creation. They
    // differ at the edges: Copies takes the add-on file and leaves out pp_v1_old.ini, OldCopies
    // does the reverse.
    EXPECT_EQ(C::Copies(d), QStringList({"P_va_glow.ini", "pp_v2_a.ini", "pp_v2_b.ini", "pp_vu_000003.ini"}));
    EXPECT_EQ(C::OldCopies(d), QStringList({"pp_v1_old.ini", "pp_v2_a.ini", "pp_v2_b.ini", "pp_vu_000003.ini"}))
        << "no link, no folder, no pending name";
    // A project without a data folder gives an empty list, not an error.
    EXPECT_TRUE(C::Copies(d + "/missing").isEmpty());

    EXPECT_EQ(C::TimeStampOf(d + "/pp_v2_a.ini"), 7u);
    touch(d + "/pp_v2_c.ini", "[General]\nDisplayName=x\n");
    EXPECT_EQ(C::TimeStampOf(d + "/pp_v2_c.ini"), 0u) << "a copy without TimeStamp compares as 0";
    EXPECT_EQ(C::FileNameOf("/a/b/pp_v2_x.ini"), "pp_v2_x.ini");
    EXPECT_EQ(C::FileNameOf("pp_v2_x.ini"), "pp_v2_x.ini");
}

// The file name selects the rule. A pp_v2_ name is looked up by name among the tiles not marked as
// user presets, and its stamp is ignored; other names go by stamp, with the name only settling
// ties and stamp 0. The result is an index into the list, or -1 when no tile may take the copy.
TEST(CPresetProjectCopies, TheTileThatTakesACopyBack)
{
    // 0, 1 system; 2 add-on; 3, 4 user presets; 5 a user preset with a system preset's name; 6, 7 combinations
    // (stamp 0); 8, 9 two user presets sharing a stamp.
    const QVector<C::STile> tiles = {{"pp_v2_a.ini", 10, false},      {"pp_v2_b.ini", 11, false},
                                     {"P_va_glow.ini", 500, false},   {"pp_vu_000009.ini", 300, true},
                                     {"pp_vu_000010.ini", 301, true}, {"pp_v2_b.ini", 12, true},
                                     {"pp_vu_000011.ini", 0, true},   {"pp_vu_000012.ini", 0, true},
                                     {"pp_vu_000013.ini", 700, true}, {"pp_vu_000014.ini", 700, true}};
    struct Case {
        const char* name;
        const char* file;
        quint32 stamp;
        int tile;
    };
    // Tile 5 matches "pp_v2_b.ini" with stamp 12 in both name and stamp, yet tile 1 is chosen
    // because 5 is a user preset. "pp_vu_000009.ini" with stamp 302 goes nowhere although tile 3
    // has that name, since a number alone does not identify a user preset. Stamp 700 fits tiles 8
    // and 9, so the name picks 9. With stamp 0 both stamp and name must fit: "pp_vu_000013.ini"
    // exists, but with stamp 700.
    const Case cases[] = {
        {"system copy by name", "pp_v2_b.ini", 999, 1},
        {"system copy not installed", "pp_v2_z.ini", 10, -1},
        {"system name matched only among non-user tiles", "pp_v2_b.ini", 12, 1},
        {"user copy by stamp, whatever its number", "pp_vu_000003.ini", 300, 3},
        {"user copy of a deleted preset", "pp_vu_000009.ini", 302, -1},
        {"user copies ignore system stamps", "pp_vu_000001.ini", 10, -1},
        {"add-on copy by stamp over all tiles", "Q_va_other.ini", 300, 3},
        {"add-on copy by its own stamp", "P_va_glow.ini", 500, 2},
        {"stamp 0 takes the tile of the same name", "pp_vu_000012.ini", 0, 7},
        {"stamp 0 without that name goes nowhere", "pp_vu_000013.ini", 0, -1},
        {"a shared stamp takes the tile of the same name", "pp_vu_000014.ini", 700, 9},
        {"a shared stamp without that name goes nowhere", "pp_vu_000003.ini", 700, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(C::ReceivingTile(c.file, c.stamp, tiles), c.tile);
    }
}
