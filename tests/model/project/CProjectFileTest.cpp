// The project file's frame: names derived from the path, the four keys written and checked on
// reading, a failed save that leaves the previous project readable, the restore points carried in
// the data folder, and folder copies and deletes that never follow links.
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <QFile>
#include <QSettings>
#include <gtest/gtest.h>

#include "CProjectFile.h"
#include "IProject.h"
#include "ModelTestSupport.h"
#include "TestSupport.h"

namespace fs = std::filesystem;

namespace {

// Saves small projects into a temporary folder through CProjectFile and inspects the files left
// behind, then reads them back. A save writes the frame keys and the participants' parts into the
// settings file and their bulk data into the data folder next to it; a timeline, if carried, adds
// the temp folders and timeline.ini. Opening goes the other way: ReadFrame judges the frame first,
// then LoadParticipants and RestoreTimelineFolders bring back the rest. FakeParticipant stands in
// for a real part of the project, and the recorded progress messages show what the user would be
// told.
QString q(const fs::path& p) { return QString::fromStdString(p.string()); }

void touch(const fs::path& p, const std::string& text = "x")
{
    fs::create_directories(p.parent_path());
    std::ofstream(p) << text;
}

std::string read(const fs::path& p)
{
    std::ifstream in(p);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// A participant with one key and one file in the data folder; it fails when told to.
class FakeParticipant : public IProject {
public:
    // The tests never hand this object to CProjectFile: that it exists during Write is enough for
    // it to be called, so it must be constructed before the save and outlive it. QFile creates no
    // folders, so dataFolder has to exist by the time this runs.
    void SaveProject(QSettings& settings, const QString& dataFolder) const override
    {
        // Fails before the key or the file is written. The failure reaches Write through
        // ReportFailure, as the method itself returns nothing.
        if (fail) {
            CProgress::AddMessage(9, "part failed", 2);
            ReportFailure();
            return;
        }
        settings.setValue("Fake/Value", value);
        QFile f(dataFolder + "/fake.dat");
        f.open(QIODevice::WriteOnly);
        f.write(value.toUtf8());
    }
    void LoadProject(QSettings& settings, const QString&) override { loaded = settings.value("Fake/Value").toString(); }
    QString value = "first";
    // Kept apart from value and empty at first, so finding "first" here proves that LoadProject
    // ran and read the stored key.
    QString loaded;
    bool fail = false;
};

}  // namespace

class ProjectFile : public ::testing::Test {
protected:
    QString project() const { return q(dir.file("X.brelvio")); }
    // Spelled out instead of taken from SProjectPaths, so a change to the naming rule shows up as
    // a failing test.
    fs::path data() const { return dir.file("X.data"); }
    TestSupport::TempDir dir;
    ModelTest::RecordingProgress progress;
};

TEST_F(ProjectFile, NamesFollowTheLastSlashAndTheLastDot)
{
    // In "/a/b.c/name" the dot lies before the last slash, so it belongs to the folder and the
    // base name stays whole. "my.shot.brelvio" loses only what follows its last dot.
    struct Case {
        const char* path;
        const char* folder;
        const char* base;
        const char* dataFolder;
    } cases[] = {
        {"/a/b/X.brelvio", "/a/b", "X", "/a/b/X.data"},
        {"/a/b.c/name", "/a/b.c", "name", "/a/b.c/name.data"},
        {"/a/my.shot.brelvio", "/a", "my.shot", "/a/my.shot.data"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        const SProjectPaths p(c.path);
        EXPECT_EQ(p.folder, c.folder);
        EXPECT_EQ(p.baseName, c.base);
        EXPECT_EQ(p.dataFolder, c.dataFolder);
    }
}

TEST_F(ProjectFile, WrittenFrameReadsBackWithTheParticipantsPart)
{
    FakeParticipant part;
    CProjectFile::SFrame frame;
    frame.postProcessing = true;
    frame.isActualProjectUndo = true;
    ASSERT_TRUE(CProjectFile::Write(project(), frame, {}));
    EXPECT_FALSE(fs::exists(dir.file("X.brelvio.saving")));
    EXPECT_EQ(read(data() / "fake.dat"), "first");
    const std::string text = read(dir.file("X.brelvio"));
    // QSettings puts keys without a group under [General] in an INI file, and "Fake/Value" becomes
    // Value under [Fake].
    for (const char* line : {"[General]", "Version=200", "PostProcessing=true", "SaveMode=1",
                             "IsActualProjectUndo=true", "[Fake]", "Value=first"})
        EXPECT_NE(text.find(line), std::string::npos) << line;
    EXPECT_FALSE(fs::exists(data() / "timeline.ini"));  // restore points were not asked for

    const CProjectFile::SOpened opened = CProjectFile::ReadFrame(project());
    ASSERT_EQ(opened.status, CProjectFile::EStatus::eOk);
    EXPECT_TRUE(opened.frame.postProcessing);
    // The test never sets saveMode, so this is the default of a new SFrame. A file that lacks the
    // key reads as 3 instead, as the table in ReaderChecksEveryFrameKey shows.
    EXPECT_EQ(opened.frame.saveMode, 1);
    EXPECT_FALSE(opened.hasTimeline);
    ASSERT_TRUE(CProjectFile::LoadParticipants(project()));
    EXPECT_EQ(part.loaded, "first");
}

TEST_F(ProjectFile, FailedSaveKeepsThePreviousProjectAndSaysNothingWasSaved)
{
    FakeParticipant part;
    ASSERT_TRUE(CProjectFile::Write(project(), {}, {}));
    const std::string before = read(dir.file("X.brelvio"));
    part.value = "second";
    part.fail = true;
    // Drops what the successful save recorded, so the errors examined below come from the failing
    // one.
    progress.messages.clear();
    EXPECT_FALSE(CProjectFile::Write(project(), {}, {}));
    EXPECT_EQ(read(dir.file("X.brelvio")), before);
    EXPECT_FALSE(fs::exists(dir.file("X.brelvio.saving")));
    const auto errors = progress.Texts(2);
    ASSERT_FALSE(errors.empty());
    // Looks at the last error because the participant adds a message of its own, "part failed",
    // before the save gives up.
    EXPECT_TRUE(errors.back().contains("konnte nicht erstellt werden")) << errors.back().toStdString();

    // A data folder that cannot be made: the error names the project's folder.
    touch(dir.file("Y.data"));  // a file where the folder belongs
    part.fail = false;
    progress.messages.clear();
    EXPECT_FALSE(CProjectFile::Write(q(dir.file("Y.brelvio")), {}, {}));
    ASSERT_EQ(progress.Texts(2).size(), 1u);
    EXPECT_EQ(progress.Texts(2)[0], "Dateifehler: " + q(dir.path()) + " konnte nicht erstellt werden");
    EXPECT_FALSE(fs::exists(dir.file("Y.brelvio")));
}

TEST_F(ProjectFile, ReaderChecksEveryFrameKey)
{
    struct Case {
        const char* name;
        const char* general;   // lines of [General]
        const char* timeline;  // timeline.ini, or null
        int folders;           // temp0 .. temp<folders - 1> in the data folder
        CProjectFile::EStatus status;
        int saveMode;
        // The index of the newest restore point, or -1 for none. It is bounded by the folders
        // present: undolevel=4 with only temp0 and temp1 gives 1, and a missing key with temp0
        // alone gives 0.
        int undoLevel;
    } cases[] = {
        {"current version", "Version=200\nSaveMode=8\n", nullptr, 0, CProjectFile::EStatus::eOk, 8, -1},
        {"no version, no save mode", "PostProcessing=false\n", nullptr, 0, CProjectFile::EStatus::eOk, 3, -1},
        {"newer version", "Version=201\n", nullptr, 0, CProjectFile::EStatus::eIncompatible, 3, -1},
        {"save mode out of range", "SaveMode=99\n", nullptr, 0, CProjectFile::EStatus::eDamaged, 99, -1},
        {"save mode not a number", "SaveMode=eight\n", nullptr, 0, CProjectFile::EStatus::eDamaged, 0, -1},
        {"undo level -1", "", "undolevel=-1\n", 0, CProjectFile::EStatus::eOk, 3, -1},
        {"undo level without key", "", "", 1, CProjectFile::EStatus::eOk, 3, 0},
        {"undo level bounded by folders", "", "undolevel=4\n", 2, CProjectFile::EStatus::eOk, 3, 1},
        {"undo level huge", "", "undolevel=2147483647\n", 0, CProjectFile::EStatus::eDamaged, 3, -1},
        {"undo level below -1", "", "undolevel=-5\n", 0, CProjectFile::EStatus::eDamaged, 3, -1},
        {"undo level not a number", "", "undolevel=lots\n", 0, CProjectFile::EStatus::eDamaged, 3, -1},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A file of its own per case: settings files are cached by path within a process.
        std::string base(1, 'P');
        base += std::to_string(n++);
        const fs::path folder = dir.file(base + ".data");
        // Needed even for rows with no temp folders, since a project without its data folder is
        // reported as eIncomplete before any key could matter to the result.
        fs::create_directories(folder);
        touch(dir.file(base + ".brelvio"), std::string("[General]\n") + c.general);
        // A null timeline means no file at all, while an empty string still creates one holding
        // just the section header, so hasTimeline is expected to be true for it.
        if (c.timeline) touch(folder / "timeline.ini", std::string("[General]\n") + c.timeline);
        for (int i = 0; i < c.folders; ++i) fs::create_directories(folder / ("temp" + std::to_string(i)));
        const CProjectFile::SOpened opened = CProjectFile::ReadFrame(q(dir.file(base + ".brelvio")));
        EXPECT_EQ(opened.status, c.status);
        // The frame values are compared for accepted files alone; in the other rows the status is
        // what counts.
        if (c.status == CProjectFile::EStatus::eOk) {
            EXPECT_EQ(opened.frame.saveMode, c.saveMode);
            EXPECT_EQ(opened.hasTimeline, c.timeline != nullptr);
            EXPECT_EQ(opened.undoLevel, c.undoLevel);
        }
    }
    touch(dir.file("X.brelvio"), "[General]\nVersion=200\n");
    fs::remove_all(data());
    // Both halves are required: here the settings file has no data folder, and below the data
    // folder has no settings file.
    EXPECT_EQ(CProjectFile::ReadFrame(project()).status, CProjectFile::EStatus::eIncomplete);
    fs::create_directories(data());
    fs::remove(dir.file("X.brelvio"));
    EXPECT_EQ(CProjectFile::ReadFrame(project()).status, CProjectFile::EStatus::eIncomplete);
}

TEST_F(ProjectFile, CarriedRestorePointsReplaceExactlyTheEarlierOnes)
{
    const fs::path settings = dir.file("settings");
    for (int i = 0; i <= 2; ++i) touch(settings / ("temp" + std::to_string(i)) / "undo.data" / "CMap0000.dat", "new");
    // An earlier save of the same project left temp0 .. temp3 and, after a gap, temp5.
    for (int i : {0, 1, 2, 3, 5}) touch(data() / ("temp" + std::to_string(i)) / "old.txt", "old");
    CProjectFile::STimeline timeline;
    timeline.carry = true;
    // This is an index, not a count: 2 carries the three folders temp0, temp1 and temp2.
    timeline.undoLevel = 2;
    timeline.settingsPath = q(settings) + "/";
    ASSERT_TRUE(CProjectFile::Write(project(), {}, timeline));
    for (int i = 0; i <= 2; ++i) {
        const fs::path t = data() / ("temp" + std::to_string(i));
        EXPECT_EQ(read(t / "undo.data" / "CMap0000.dat"), "new");
        // The old folder has to be replaced as a whole; copying over it would leave this file
        // among the new ones.
        EXPECT_FALSE(fs::exists(t / "old.txt"));
        EXPECT_FALSE(fs::exists(data() / ("temp" + std::to_string(i) + ".saving")));
    }
    // Folders above the new level are deleted upwards from temp3 until an index is missing. temp4
    // does not exist, so the sweep stops there and never reaches temp5.
    EXPECT_FALSE(fs::exists(data() / "temp3"));
    EXPECT_TRUE(fs::exists(data() / "temp5"));  // the gap ends the sweep
    EXPECT_EQ(QSettings(q(data() / "timeline.ini"), QSettings::IniFormat).value("undolevel").toInt(), 2);

    // Back into an emptied settings folder, replacing what lies there.
    fs::remove_all(settings);
    touch(settings / "temp1" / "stale.txt");
    const CProjectFile::SOpened opened = CProjectFile::ReadFrame(project());
    ASSERT_EQ(opened.undoLevel, 2);
    ASSERT_TRUE(CProjectFile::RestoreTimelineFolders(q(data()), q(settings) + "/", opened.undoLevel));
    for (int i = 0; i <= 2; ++i)
        EXPECT_EQ(read(settings / ("temp" + std::to_string(i)) / "undo.data" / "CMap0000.dat"), "new");
    EXPECT_FALSE(fs::exists(settings / "temp1" / "stale.txt"));
}

TEST_F(ProjectFile, CopyAndDeleteNeverFollowLinks)
{
    const fs::path outside = dir.file("outside");
    touch(outside / "precious.txt", "keep");
    const fs::path tree = dir.file("tree");
    touch(tree / "a.txt", "a");
    touch(tree / "sub" / ".hidden", "h");
    fs::create_directory_symlink(outside, tree / "link");
    fs::create_symlink(outside / "precious.txt", tree / "sub" / "file-link");

    ASSERT_TRUE(CProjectFile::CopyDir(q(tree), q(dir.file("copy")), true));
    EXPECT_EQ(read(dir.file("copy") / "a.txt"), "a");
    EXPECT_EQ(read(dir.file("copy") / "sub" / ".hidden"), "h");
    // fs::exists on a plain path follows links, so symlink_status is used to see the entry itself.
    // Links are left out of the copy, neither recreated nor replaced by what they point to.
    EXPECT_FALSE(fs::exists(fs::symlink_status(dir.file("copy") / "link")));
    EXPECT_FALSE(fs::exists(fs::symlink_status(dir.file("copy") / "sub" / "file-link")));

    // A link given as the folder is refused; links inside go as links.
    fs::create_directory_symlink(outside, dir.file("alias"));
    EXPECT_FALSE(CProjectFile::RemoveDir(q(dir.file("alias"))));
    EXPECT_TRUE(CProjectFile::RemoveDir(q(tree)));
    EXPECT_FALSE(fs::exists(tree));
    // Covers both calls above: neither the refused alias nor the link inside tree may lead the
    // deletion into the outside folder.
    EXPECT_EQ(read(outside / "precious.txt"), "keep");
    // A folder that is already absent counts as removed.
    EXPECT_TRUE(CProjectFile::RemoveDir(q(dir.file("never-there"))));

    // A folder that cannot be emptied reports it.
    if (::geteuid() != 0) {
        touch(dir.file("locked") / "inner" / "f.txt");
        ::chmod(dir.file("locked").c_str(), 0500);
        // With mode 0500 the owner can list and enter the folder but not remove its entries, so
        // inner can be emptied but not deleted. The mode is restored afterwards so that the folder
        // can be cleaned up.
        EXPECT_FALSE(CProjectFile::RemoveDir(q(dir.file("locked"))));
        ::chmod(dir.file("locked").c_str(), 0700);
    }
}
