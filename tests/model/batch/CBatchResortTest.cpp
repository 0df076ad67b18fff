// The resort mode without windows: names from the mask (fields, padding, more fields than values, no
// field), the mask's character filter, series titles as folder names, and the copies of three series of
// make_bracket.py files into a target folder: names, sub-folders, byte-equal copies, a target that
// exists, bad titles, a read-only target, an undeletable source, a copy that stops part-way and a target
// folder that is missing. Every failure is reported and every source a failure touches stays.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "BatchFolders.h"
#include "CBatchResort.h"
#include "ModelTestSupport.h"
#include "SharedData.h"
#include "TestSupport.h"

namespace fs = std::filesystem;
using EFailure = CBatchResort::EFailure;

namespace {

QString q(const fs::path& p) { return QString::fromStdString(p.string()); }

// Binary mode keeps the bytes as they are. A file that cannot be opened reads as an empty string.
std::string readAll(const fs::path& p)
{
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// cmp -s prints nothing and exits with 0 only for equal files, so a missing copy counts as
// different. The paths stand in single quotes for the shell and must not contain one themselves.
bool sameBytes(const fs::path& a, const fs::path& b)
{
    return ModelTest::Run("cmp -s '" + a.string() + "' '" + b.string() + "'") == 0;
}

}  // namespace

TEST(CBatchResort, NamesFromTheMaskPadEveryFieldAndAppendWhatAMaskWithoutFieldsLacks)
{
    struct Case {
        const char* mask;
        int series, image;
        const char* name;
    };
    // The first run of "#" takes the series number, the second the image number, and every further
    // run shows 0 at its own width. What the mask has no run for is appended: "Shot#" lacks the
    // image and becomes "Shot1_01", an empty mask lacks both and becomes "_001_01". Appended
    // numbers are padded to three digits for the series and two for the image.
    const Case cases[] = {
        {"Name_###_##", 1, 1, "Name_001_01"},
        {"Name_###_##", 3, 2, "Name_003_02"},
        {"Name_###_##", 1234, 100, "Name_1234_100"},  // a run is a minimum width, never a cut
        {"A#B#C#", 2, 3, "A2B3C0"},
        {"#-#-#-#-#-#-#-#", 4, 5, "4-5-0-0-0-0-0-0"},  // the seventh and eighth fields show 0
        {"##_##_###_#_#_#_##_####", 7, 8, "07_08_000_0_0_0_00_0000"},
        {"", 1, 1, "_001_01"},
        {"", 12, 3, "_012_03"},
        {"Shot#", 1, 1, "Shot1_01"},
        {"Shot###", 5, 12, "Shot005_12"},
        {"Trip (2024) & $ +-", 2, 9, "Trip (2024) & $ +-_002_09"},
        {"%d%s/%n", 2, 9, "_d_s__n_002_09"},  // printf directives and a slash are mere characters, filtered
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mask);
        EXPECT_EQ(CBatchResort::NameFromMask(QString::fromUtf8(c.mask), c.series, c.image), QString::fromUtf8(c.name));
    }
}

TEST(CBatchResort, TheMaskFilterTurnsEveryCharacterOutsideTheSetIntoAnUnderscore)
{
    struct Case {
        const char* typed;
        const char* kept;
    };
    // A dot is outside the set, so a mask cannot bring its own file ending. The emoji takes two
    // UTF-16 units in a QString, and a filter working unit by unit would give "foto__".
    const Case cases[] = {
        {"Name_###_##", "Name_###_##"},
        {"ABCXYZabcxyz0189-+()_ #&$", "ABCXYZabcxyz0189-+()_ #&$"},
        {"Grün", "Gr_n"},
        {"50%", "50_"},
        {"a/b\\c", "a_b_c"},
        {"ÄÖÜüß", "_____"},
        {"x.y:z*?\"<>|~", "x_y_z_______"},
        {"tab\there", "tab_here"},
        {"foto😀", "foto_"},  // one character outside the set, one "_"
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(CBatchResort::FilterMask(QString::fromUtf8(c.typed)), QString::fromUtf8(c.kept));
    }
    // The first row above shows that the default mask passes the filter unchanged.
    EXPECT_EQ(CBatchResort::DefaultMask(), QStringLiteral("Name_###_##"));
}

TEST(CBatchResort, ATitleBecomesOnePlainFolderName)
{
    struct Case {
        const char* title;
        const char* folder;
    };
    // Separators and line breaks become "_", while spaces, umlauts and dots beside other
    // characters stay. A title made only of dots loses every one of them, since "." and ".." name
    // existing folders to the file system: "..." becomes "___". An empty title still needs a name
    // and gets "_".
    const Case cases[] = {
        {"Atrium_0_1_2_jpg", "Atrium_0_1_2_jpg"},
        {"../escape", ".._escape"},
        {"..", "__"},
        {".", "_"},
        {"...", "___"},
        {"", "_"},
        {"a/b/c", "a_b_c"},
        {"a\\..\\b", "a_.._b"},
        {"/abs", "_abs"},
        {"Büro 1", "Büro 1"},
        {"line\nbreak", "line_break"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        EXPECT_EQ(CBatchResort::FolderName(QString::fromUtf8(c.title)), QString::fromUtf8(c.folder));
    }
}

class CBatchResortFiles : public testing::Test {
protected:
    // The bracket is made once for all tests of the class, because it starts outside tools; each
    // test then works on its own copies.
    static void SetUpTestSuite()
    {
        s_bracket = new TestSupport::TempDir;
        s_files = BatchFolders::WriteBracket(s_bracket->path(), "data/hdr/mpi_atrium_3.hdr", "exp", "12:00", 640, 480);
    }
    // Deleting the TempDir object also removes the folder, so the paths in s_files are valid only
    // until here.
    static void TearDownTestSuite()
    {
        delete s_bracket;
        s_bracket = nullptr;
    }

    // Three series in source/: series 1 (the top of the list) a.jpg and b.jpg, series 2 c.jpg, d.jpg and
    // e.jpg, series 3 f.jpg; the bracket's three pictures in turn.
    void SetUp() override
    {
        BRELVIO_REQUIRE_SHARED("tools/make_bracket.py");
        // An incomplete bracket stops the setup here, before the copies below index into s_files.
        ASSERT_EQ(s_files.size(), 3u) << "make_bracket.py needs python3-numpy and python3-opencv, and exiftool";
        fs::create_directory(source);
        fs::create_directory(target);
        const std::vector<std::vector<std::string>> series = {
            {"a.jpg", "b.jpg"}, {"c.jpg", "d.jpg", "e.jpg"}, {"f.jpg"}};
        // k runs on across the series, so a to f get pictures 0, 1, 2, 0, 1, 2. No series holds
        // the same picture twice, and two swapped images inside a series would show in the byte
        // comparison.
        int k = 0;
        for (const auto& names : series) {
            QStringList files;
            for (const std::string& name : names) {
                fs::copy_file(s_files[std::size_t(k++ % 3)], source / name);
                files << q(source / name);
            }
            // The lists are appended, so whoever calls SetUp() a second time must empty m_series
            // first.
            m_series.push_back(files);
        }
    }

    // Copies the three series with their titles; all failures in order.
    QVector<CBatchResort::SFailure> Resort(const CBatchResort& resort, int* copied = nullptr, int* deleted = nullptr)
    {
        QVector<CBatchResort::SFailure> failures;
        const char* titles[] = {"Top", "Middle", "Low"};
        for (int n = 1; n <= 3; ++n) {
            const CBatchResort::SResult r = resort.CopySeries(n, QString::fromLatin1(titles[n - 1]), m_series[n - 1]);
            failures += r.failures;
            if (copied) *copied += r.copied;
            if (deleted) *deleted += r.deleted;
        }
        return failures;
    }

public:
    // These members are public because the prepare functions of the failure test reach them
    // through a CBatchResortFiles&, which C++ does not allow for protected members from a derived
    // test class.
    static TestSupport::TempDir* s_bracket;
    static std::vector<fs::path> s_files;
    TestSupport::TempDir dir;
    // Members are initialised in the order of declaration, so dir has to stand before the two
    // paths built from it.
    fs::path source = dir.file("source");
    fs::path target = dir.file("target");
    std::vector<QStringList> m_series;
};

TestSupport::TempDir* CBatchResortFiles::s_bracket = nullptr;
std::vector<fs::path> CBatchResortFiles::s_files;

TEST_F(CBatchResortFiles, EachSeriesIsCopiedUnderTheNamesOfTheMaskByteForByte)
{
    struct Case {
        const char* name;
        const char* mask;
        bool subfolder;
        std::vector<std::pair<std::string, std::string>> copies;  // source name -> path below the target
    };
    // The image number starts again at 01 in each series. The three tables cover a full mask, a
    // mask with one field too many and a mask without fields, the last together with sub-folders
    // named after the titles.
    const Case cases[] = {
        {"default mask, one folder",
         "Name_###_##",
         false,
         {{"a.jpg", "Name_001_01.jpg"},
          {"b.jpg", "Name_001_02.jpg"},
          {"c.jpg", "Name_002_01.jpg"},
          {"d.jpg", "Name_002_02.jpg"},
          {"e.jpg", "Name_002_03.jpg"},
          {"f.jpg", "Name_003_01.jpg"}}},
        {"three fields",
         "A#B#C#",
         false,
         {{"a.jpg", "A1B1C0.jpg"},
          {"b.jpg", "A1B2C0.jpg"},
          {"c.jpg", "A2B1C0.jpg"},
          {"d.jpg", "A2B2C0.jpg"},
          {"e.jpg", "A2B3C0.jpg"},
          {"f.jpg", "A3B1C0.jpg"}}},
        {"empty mask, a folder per series",
         "",
         true,
         {{"a.jpg", "Top/_001_01.jpg"},
          {"b.jpg", "Top/_001_02.jpg"},
          {"c.jpg", "Middle/_002_01.jpg"},
          {"d.jpg", "Middle/_002_02.jpg"},
          {"e.jpg", "Middle/_002_03.jpg"},
          {"f.jpg", "Low/_003_01.jpg"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The target is emptied for each case; files left from the one before would appear in the
        // tree compared at the end.
        fs::remove_all(target);
        fs::create_directory(target);
        int copied = 0, deleted = 0;
        // The settings are the target folder, the mask, a folder per series, and whether the
        // originals are deleted; here they stay, so the sources can be compared and used again by
        // the next case.
        const CBatchResort resort({q(target), QString::fromUtf8(c.mask), c.subfolder, false});
        EXPECT_TRUE(Resort(resort, &copied, &deleted).isEmpty());
        EXPECT_EQ(copied, 6);
        EXPECT_EQ(deleted, 0);
        std::set<std::string> expected;
        for (const auto& [from, to] : c.copies) {
            expected.insert(to);
            // The tree lists folders as entries of their own, so "Top/_001_01.jpg" also calls for
            // "Top". The set absorbs the repeats from further files of the same series.
            if (c.subfolder) expected.insert(to.substr(0, to.find('/')));
            EXPECT_TRUE(sameBytes(source / from, target / to)) << from << " -> " << to;
            EXPECT_TRUE(fs::exists(source / from)) << from;
        }
        EXPECT_EQ(BatchFolders::Tree(target), expected);  // no temporary file is left
    }
}

TEST_F(CBatchResortFiles, FailuresAreReportedByNameAndNoSourceOfAFailedStepIsDeleted)
{
    const std::string keep = "an earlier file of the same name";
    // Each case prepares the folders, runs with "delete originals" and names the failures it expects
    // (kind, source name); the sources it expects gone; what the target holds afterwards.
    struct Case {
        const char* name;
        std::function<void(CBatchResortFiles&)> prepare;
        bool subfolder;
        // An empty step leaves the copying to CBatchResort itself; only the two half-copy cases
        // put their own function in its place.
        CBatchResort::CopyStep copy;
        std::vector<std::pair<EFailure, std::string>> failures;
        std::set<std::string> deleted;
        std::set<std::string> targetTree;
        // Set for the cases that depend on a folder refusing changes, which cannot be arranged
        // under every account.
        bool needsLock = false;
        bool earlierFileKept = false;  // the earlier Name_002_02.jpg still holds its own text
    };
    // Copies the first half of the bytes and fails, as a full disk does; or reports success nevertheless.
    auto halfCopy = [](bool reportSuccess) {
        return [reportSuccess](const QString& from, const QString& to) {
            const std::string bytes = readAll(from.toStdString());
            std::ofstream(to.toStdString(), std::ios::binary) << bytes.substr(0, bytes.size() / 2);
            return reportSuccess;
        };
    };
    // The lock lives outside the table because the prepare functions fill it by reference, and it
    // must last until the copying is over.
    std::unique_ptr<TestSupport::LockedFolder> lock;
    const std::set<std::string> all = {"a.jpg", "b.jpg", "c.jpg", "d.jpg", "e.jpg", "f.jpg"};
    // One failure does not stop the rest. With Name_002_02.jpg taken, only d.jpg fails, and e.jpg
    // still becomes Name_002_03.jpg: the number follows the place in the series, not the count of
    // copies made. In the locked source folder the copies succeed and stay, so each picture then
    // exists twice. A folder that cannot be made is reported once for every file of its series.
    const Case cases[] = {
        {"a target that exists stays, and so does its source",
         [&](CBatchResortFiles& t) { std::ofstream(t.target / "Name_002_02.jpg") << keep; },
         false,
         {},
         {{EFailure::eTargetExists, "d.jpg"}},
         {"a.jpg", "b.jpg", "c.jpg", "e.jpg", "f.jpg"},
         {"Name_001_01.jpg", "Name_001_02.jpg", "Name_002_01.jpg", "Name_002_02.jpg", "Name_002_03.jpg",
          "Name_003_01.jpg"},
         false,
         true},
        {"a read-only target folder: no copy, no deletion",
         [&](CBatchResortFiles& t) { lock = std::make_unique<TestSupport::LockedFolder>(t.target); },
         false,
         {},
         {{EFailure::eCopy, "a.jpg"},
          {EFailure::eCopy, "b.jpg"},
          {EFailure::eCopy, "c.jpg"},
          {EFailure::eCopy, "d.jpg"},
          {EFailure::eCopy, "e.jpg"},
          {EFailure::eCopy, "f.jpg"}},
         {},
         {},
         true},
        {"a source folder where nothing can be deleted",
         [&](CBatchResortFiles& t) { lock = std::make_unique<TestSupport::LockedFolder>(t.source); },
         false,
         {},
         {{EFailure::eDelete, "a.jpg"},
          {EFailure::eDelete, "b.jpg"},
          {EFailure::eDelete, "c.jpg"},
          {EFailure::eDelete, "d.jpg"},
          {EFailure::eDelete, "e.jpg"},
          {EFailure::eDelete, "f.jpg"}},
         {},
         {"Name_001_01.jpg", "Name_001_02.jpg", "Name_002_01.jpg", "Name_002_02.jpg", "Name_002_03.jpg",
          "Name_003_01.jpg"},
         true},
        {"a copy that stops after half its bytes",
         [](CBatchResortFiles&) {},
         false,
         halfCopy(false),
         {{EFailure::eCopy, "a.jpg"},
          {EFailure::eCopy, "b.jpg"},
          {EFailure::eCopy, "c.jpg"},
          {EFailure::eCopy, "d.jpg"},
          {EFailure::eCopy, "e.jpg"},
          {EFailure::eCopy, "f.jpg"}},
         {},
         {}},
        {"a copy of half the bytes that claims success",
         [](CBatchResortFiles&) {},
         false,
         halfCopy(true),
         {{EFailure::eIncomplete, "a.jpg"},
          {EFailure::eIncomplete, "b.jpg"},
          {EFailure::eIncomplete, "c.jpg"},
          {EFailure::eIncomplete, "d.jpg"},
          {EFailure::eIncomplete, "e.jpg"},
          {EFailure::eIncomplete, "f.jpg"}},
         {},
         {}},
        {"a series folder that cannot be made (a file holds its name)",
         [&](CBatchResortFiles& t) { std::ofstream(t.target / "Middle") << keep; },
         true,
         {},
         {{EFailure::eFolder, "c.jpg"}, {EFailure::eFolder, "d.jpg"}, {EFailure::eFolder, "e.jpg"}},
         {"a.jpg", "b.jpg", "f.jpg"},
         {"Top", "Top/_001_01.jpg", "Top/_001_02.jpg", "Middle", "Low", "Low/_003_01.jpg"}},
        {"a target folder that does not exist",
         [](CBatchResortFiles& t) { fs::remove_all(t.target); },
         false,
         {},
         {{EFailure::eFolder, "a.jpg"},
          {EFailure::eFolder, "b.jpg"},
          {EFailure::eFolder, "c.jpg"},
          {EFailure::eFolder, "d.jpg"},
          {EFailure::eFolder, "e.jpg"},
          {EFailure::eFolder, "f.jpg"}},
         {},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The lock must go before the folders are removed, since a locked folder would not let its
        // files be deleted. This also covers a case left early by the continue below.
        lock.reset();
        fs::remove_all(dir.path());
        fs::create_directory(dir.path());
        m_series.clear();
        // The framework has already run SetUp() once, but each case may delete or lock sources, so
        // the whole arrangement is built anew. The bracket lies in a different temporary folder
        // and survives the removal.
        SetUp();
        c.prepare(*this);
        // If the lock has no effect, as under the superuser, the expected failures would not
        // occur, so the case is passed over.
        if (c.needsLock && !lock->Locked()) {
            std::cout << "skipped: the folder cannot be locked here" << std::endl;
            continue;
        }
        // The mask of the subfolder case is empty, as the table's names say.
        const CBatchResort resort({q(target), QString::fromLatin1(c.subfolder ? "" : "Name_###_##"), c.subfolder, true},
                                  c.copy);
        const QVector<CBatchResort::SFailure> failures = Resort(resort);
        std::vector<std::pair<EFailure, std::string>> got;
        for (const CBatchResort::SFailure& f : failures) {
            // Only the bare file name is kept, as in the table. The vector comparison below also
            // fixes the order of the failures: by series, then by place in the series.
            got.emplace_back(f.kind, fs::path(f.source.toStdString()).filename().string());
            // The line of the progress window names the file.
            EXPECT_TRUE(CBatchResort::Describe(f).contains(f.source)) << CBatchResort::Describe(f).toStdString();
        }
        EXPECT_EQ(got, c.failures);
        // The folder is opened again before the checks, so they do not depend on its access
        // rights.
        lock.reset();
        // This works in both directions: a source listed as deleted must be gone, and one that is
        // not listed must still be there.
        for (const std::string& name : all) EXPECT_EQ(fs::exists(source / name), !c.deleted.count(name)) << name;
        EXPECT_EQ(BatchFolders::Tree(target), c.targetTree);
        if (c.earlierFileKept) {
            // The name in the tree alone would not show an overwrite, so the text of the earlier
            // file is compared as well.
            EXPECT_EQ(readAll(target / "Name_002_02.jpg"), keep);
        }
    }
}

TEST_F(CBatchResortFiles, BadTitlesMakeOneFolderInsideTheTargetAndNoneOutsideIt)
{
    // The extra level makes an escape visible: a title that climbs one folder would land in target
    // and appear in its tree, one that climbs two would land beside source and target.
    const fs::path inner = target / "inner";
    fs::create_directory(inner);
    const CBatchResort resort({q(inner), QString(), true, false});
    const char* titles[] = {"../escape", "..", "...", "a/../../b", "."};
    int n = 0;
    for (const char* title : titles) {
        SCOPED_TRACE(title);
        // The same single file serves all five titles because the originals are kept. The rising
        // series number, _001_01 to _005_01, ties each copy to its title.
        const CBatchResort::SResult r = resort.CopySeries(++n, QString::fromLatin1(title), m_series[2]);
        EXPECT_TRUE(r.failures.isEmpty());
        EXPECT_EQ(r.copied, 1);
    }
    // The three titles made of dots end in different folders, "__", "___" and "_", one underscore
    // for each dot, so none of them falls together with another.
    EXPECT_EQ(BatchFolders::Tree(target),
              std::set<std::string>({"inner", "inner/.._escape", "inner/.._escape/_001_01.jpg", "inner/__",
                                     "inner/__/_002_01.jpg", "inner/___", "inner/___/_003_01.jpg", "inner/a_.._.._b",
                                     "inner/a_.._.._b/_004_01.jpg", "inner/_", "inner/_/_005_01.jpg"}));
    // This looks one level above the target, where a tree of the target could not show a stray
    // folder.
    std::set<std::string> top;
    for (const auto& entry : fs::directory_iterator(dir.path())) top.insert(entry.path().filename().string());
    EXPECT_EQ(top, std::set<std::string>({"source", "target"}));
}
