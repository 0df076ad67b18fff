// The save journal: a committed journal applied whole and removed, an interrupted apply finished by
// Recover, and journals that are damaged or name paths outside their folder refused untouched.
#include <filesystem>
#include <fstream>
#include <string>

#include <QString>
#include <gtest/gtest.h>

#include "CSafeFile.h"
#include "CSaveJournal.h"
#include "TestSupport.h"

namespace fs = std::filesystem;

namespace {

// Drives the journal and the file replacement against real files in a temporary folder and reads
// the results back from disk. The journal tests share one starting layout, in which new versions
// wait under names ending in .saving beside the old ones; Commit or Recover then runs, and the
// folder is compared with what a finished or a refused save must leave. Recover is fed journals
// written here as text, so these tests also fix the line format. The last test follows a single
// file through a good, a failed and a second good replacement.
QString q(const fs::path& p) { return QString::fromStdString(p.string()); }

// Creates the parent folders because ofstream does not, and writes in binary mode so that line
// ends reach the disk unchanged. The stream is a temporary, closed at the end of the statement, so
// the file is complete before the caller renames or reads it.
void put(const fs::path& p, const std::string& text)
{
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary | std::ios::trunc) << text;
}

// A file that cannot be opened gives an empty string, so a comparison with expected text fails for
// a missing file just as for wrong contents.
std::string get(const fs::path& p)
{
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// A project folder with an old file, an old restore-point folder and a stale file, and the new
// versions of the first two under their pending names.
struct Folder {
    Folder()
    {
        put(base() / "p.data/a.dat", "old a");
        put(base() / "p.data/temp0/undo.dat", "old point");
        put(base() / "p.data/stale.dat", "stale");
        put(base() / "p.data/a.dat.saving", "new a");
        // A pending folder, not a file: its target temp0 exists and has contents, and a plain
        // rename onto such a folder fails, so the journal has to clear the old one away first.
        put(base() / "p.data/temp0.saving/undo.dat", "new point");
    }
    fs::path base() const { return dir.path() / "project"; }
    // A sibling of base(), the place that "p.data/../../outside" leads to.
    fs::path outside() const { return dir.path() / "outside"; }
    QString journal() const { return q(base() / "p.data/save.journal"); }
    TestSupport::TempDir dir;
};

}  // namespace

TEST(SaveJournal, CommitReplacesEverythingAndLeavesNoJournal)
{
    Folder f;
    CSaveJournal journal(f.journal(), q(f.base()));
    journal.Rename(q(f.base() / "p.data/a.dat.saving"), q(f.base() / "p.data/a.dat"));
    journal.Rename(q(f.base() / "p.data/temp0.saving"), q(f.base() / "p.data/temp0"));
    journal.Remove(q(f.base() / "p.data/stale.dat"));
    ASSERT_TRUE(journal.Commit());
    EXPECT_EQ(get(f.base() / "p.data/a.dat"), "new a");
    EXPECT_EQ(get(f.base() / "p.data/temp0/undo.dat"), "new point");
    EXPECT_FALSE(fs::exists(f.base() / "p.data/stale.dat"));
    EXPECT_FALSE(fs::exists(f.base() / "p.data/a.dat.saving"));
    EXPECT_FALSE(fs::exists(f.base() / "p.data/temp0.saving"));
    EXPECT_FALSE(fs::exists(f.base() / "p.data/save.journal"));
    EXPECT_TRUE(CSaveJournal::Recover(f.journal(), q(f.base())));  // nothing left to do
}

TEST(SaveJournal, RecoverFinishesAJournalWhoseApplyWasCutShort)
{
    Folder f;
    // The journal was in place and the first rename done when the save was killed.
    put(f.base() / "p.data/save.journal",
        "brelvio save journal 1\nR\tp.data/a.dat.saving\tp.data/a.dat\nR\tp.data/temp0.saving\tp.data/temp0\n"
        "D\tp.data/stale.dat\nend\n");
    // From here the source of the first R entry is missing and its target is already new. Recover
    // must take that as a step done and go on with the other two entries.
    fs::rename(f.base() / "p.data/a.dat.saving", f.base() / "p.data/a.dat");
    ASSERT_TRUE(CSaveJournal::Recover(f.journal(), q(f.base())));
    EXPECT_EQ(get(f.base() / "p.data/a.dat"), "new a");
    EXPECT_EQ(get(f.base() / "p.data/temp0/undo.dat"), "new point");
    EXPECT_FALSE(fs::exists(f.base() / "p.data/stale.dat"));
    EXPECT_FALSE(fs::exists(f.base() / "p.data/save.journal"));
}

TEST(SaveJournal, DamagedOrEscapingJournalsAreRefusedAndChangeNothing)
{
    struct Case {
        const char* name;
        std::string text;
    };
    // Encodes the separators too, so "/tmp/x" becomes "%2Ftmp%2Fx" and stands in the journal as
    // one field, like "..%2Fescaped" below.
    const auto absolute = [](const fs::path& p) {
        return QString::fromStdString(p.string()).toUtf8().toPercentEncoding().toStdString();
    };
    // The first three break the format, the last three are well formed but name a target outside
    // base(). Without its end line a journal counts as incomplete, even though the entry it holds
    // is valid.
    const Case cases[] = {
        {"no end line", "brelvio save journal 1\nR\tp.data/a.dat.saving\tp.data/a.dat\n"},
        {"other header", "journal\nR\tp.data/a.dat.saving\tp.data/a.dat\nend\n"},
        {"unknown entry", "brelvio save journal 1\nX\tp.data/a.dat\nend\n"},
        {"target above the folder", "brelvio save journal 1\nR\tp.data/a.dat.saving\t..%2Fescaped\nend\n"},
        {"absolute removal", "brelvio save journal 1\nD\t@OUTSIDE@\nend\n"},
        {"dot-dot removal", "brelvio save journal 1\nD\tp.data/../../outside\nend\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Folder f;
        put(f.outside(), "keep");
        std::string text = c.text;
        // The temporary path is known only once f exists, so the table holds a marker of 9
        // characters that is replaced here.
        if (const size_t at = text.find("@OUTSIDE@"); at != std::string::npos)
            text.replace(at, 9, absolute(f.outside()));
        put(f.base() / "p.data/save.journal", text);
        EXPECT_FALSE(CSaveJournal::Recover(f.journal(), q(f.base())));
        // An entry applied before the refusal would show here as "new a", or in the next line as a
        // pending file that is gone.
        EXPECT_EQ(get(f.base() / "p.data/a.dat"), "old a");
        EXPECT_EQ(get(f.base() / "p.data/a.dat.saving"), "new a");
        EXPECT_TRUE(fs::exists(f.base() / "p.data/save.journal"));
        EXPECT_FALSE(fs::exists(f.base().parent_path() / "escaped"));
        EXPECT_EQ(get(f.outside()), "keep");
    }
}

TEST(SafeFile, ReplaceKeepsTheOldFileWhenTheWriterFails)
{
    TestSupport::TempDir dir;
    const QString path = q(dir.file("f.dat"));
    ASSERT_TRUE(CSafeFile::Replace(path, "first", 5));
    EXPECT_EQ(get(dir.file("f.dat")), "first");
    // The writer gets the pending path and reports through its result. It leaves half a file there
    // and returns false, so Replace must drop that file and keep the target.
    EXPECT_FALSE(CSafeFile::Replace(path, [](const QString& pending) {
        put(pending.toStdString(), "half");
        return false;
    }));
    EXPECT_EQ(get(dir.file("f.dat")), "first");
    EXPECT_FALSE(fs::exists(dir.file("f.dat.saving")));
    ASSERT_TRUE(CSafeFile::Replace(path, "second", 6));
    EXPECT_EQ(get(dir.file("f.dat")), "second");
}
