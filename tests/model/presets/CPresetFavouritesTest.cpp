// The favourites list: one full path per line, added without regard to letter case, removed by
// exact match with every duplicate, and never emptied by a write that fails.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "CPresetFavourites.h"
#include "TestSupport.h"

namespace {

// Runs CPresetFavourites on a list file in a temporary folder and compares the file's bytes after
// the calls. The helpers read and write that file directly, so the expected content does not
// depend on the class's own reading. The text "<missing>" stands for an absent file, both in the
// case table and in what readAll returns, which keeps it apart from an empty one.
QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

void writeAll(const QString& path, const QByteArray& text)
{
    QFile f(path);
    // ASSERT_TRUE leaves only this helper, which must return void for it; the calling test goes
    // on.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text);
}

}  // namespace

TEST(PresetFavourites, AddsIgnoringCaseAndRemovesExactMatchesWithTheirDuplicates)
{
    struct Case {
        const char* name;
        QByteArray before;
        bool add;
        QString path;
        QByteArray after;
        bool listed;  // Contains, letter case ignored, afterwards
    };
    // Removing from a missing file expects "" and not "<missing>", so the call has to leave an
    // empty file behind. Removing "/s/a.ini" next to "/s/A.ini" keeps the second line, and
    // Contains still finds the path through it.
    const Case cases[] = {
        {"add to a missing file", "<missing>", true, "/s/pp_v2_a.ini", "/s/pp_v2_a.ini\n", true},
        {"add a new path", "/s/a.ini\n", true, "/u/pp_vu_000001.ini", "/s/a.ini\n/u/pp_vu_000001.ini\n", true},
        {"add a path listed in other case", "/s/A.ini\n", true, "/s/a.ini", "/s/A.ini\n", true},
        {"remove every duplicate", "/s/a.ini\n/s/b.ini\n/s/a.ini\n", false, "/s/a.ini", "/s/b.ini\n", false},
        {"remove keeps a line in other case", "/s/A.ini\n/s/a.ini\n", false, "/s/a.ini", "/s/A.ini\n", true},
        {"remove from a missing file", "<missing>", false, "/s/a.ini", "", false},
        {"a path with umlauts", "", true, "/home/jörg/pp_vu_000000.ini", "/home/jörg/pp_vu_000000.ini\n", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestSupport::TempDir dir;
        CPresetFavourites favourites(QString::fromStdString(dir.path().string()) + "/");
        if (c.before != "<missing>") writeAll(favourites.FilePath(), c.before);
        // Success is expected even when the list does not change, as when the path is already
        // listed in other case.
        EXPECT_TRUE(c.add ? favourites.Add(c.path) : favourites.Remove(c.path));
        EXPECT_EQ(readAll(favourites.FilePath()), c.after);
        // The upper-case path would miss under an exact comparison; in the umlaut case ö has to
        // match Ö too.
        EXPECT_EQ(favourites.Contains(c.path.toUpper()), c.listed);
    }
}

TEST(PresetFavourites, FailedWriteKeepsTheList)
{
    TestSupport::TempDir dir;
    const QString folder = QString::fromStdString(dir.path().string()) + "/";
    CPresetFavourites favourites(folder);
    writeAll(favourites.FilePath(), "/s/a.ini\n/s/b.ini\n");
    // A folder where the new list would be written first: the write cannot happen.
    ASSERT_TRUE(QDir().mkpath(favourites.FilePath() + ".saving/blocked"));
    // The blocking folder is not empty, so a plain remove cannot clear it out of the way.
    EXPECT_FALSE(favourites.Add("/s/c.ini"));
    EXPECT_FALSE(favourites.Remove("/s/a.ini"));
    EXPECT_EQ(readAll(favourites.FilePath()), "/s/a.ini\n/s/b.ini\n");
    // The object must report the old list as well, so a failed Add or Remove may not show in
    // Paths.
    EXPECT_EQ(favourites.Paths(), QStringList({"/s/a.ini", "/s/b.ini"}));
}
