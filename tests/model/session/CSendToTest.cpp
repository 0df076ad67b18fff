// Where a send-to writes: the user's private export folder emptied of earlier sends, the master's folder
// with prefix and suffix and a time stamp (and a counter) instead of overwriting, the host's export file in
// filter mode.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "CSendTo.h"
#include "TestSupport.h"

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {

void touch(const QString& path)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("x");
}

TEST(SendTo, EndingsAndHostSlots)
{
    EXPECT_EQ(CSendTo::Extension(0), ".tif");
    EXPECT_EQ(CSendTo::Extension(1), ".jpg");
    EXPECT_EQ(CSendTo::Extension(2), ".tiff");
    EXPECT_EQ(CSendTo::Extension(7), ".tiff");
    EXPECT_EQ(CSendTo::SlotOf("Photoshop"), 1);
    EXPECT_EQ(CSendTo::SlotOf("Lightroom"), 2);
    EXPECT_EQ(CSendTo::SlotOf("Photoshop Elements"), 3);
    EXPECT_EQ(CSendTo::SlotOf("photoshop"), -1);
    EXPECT_EQ(CSendTo::SlotOf("none"), -1);
    EXPECT_EQ(CSendTo::SentFile("/a/b.tif32"), "/a/b.tif");
}

TEST(SendTo, TheTargetOfEachKindOfSend)
{
    TestSupport::TempDir dir;
    const QString root = QString::fromStdString(dir.path().string());
    const QString temp = root + "/export/";
    const QString shoot = root + "/shoot";
    QDir().mkpath(shoot);
    const QDateTime now(QDate(2026, 12, 18), QTime(8, 9, 10));
    const CSendTo::SHandOver none;

    // Temporary folder: created, then emptied of the pictures of earlier sends (other files stay), no stamp.
    CSendTo::STarget t = CSendTo::Target(none, "IMG_1_2", shoot + "/IMG_1.jpg", {}, ".tiff", now, temp);
    EXPECT_EQ(t.path, temp + "IMG_1_2.tiff");
    EXPECT_TRUE(t.write);
    EXPECT_TRUE(QDir(temp).exists());
    for (const char* name : {"IMG_1_2.tiff", "old.jpg", "old.jp2", "keep.png"}) touch(temp + name);
    t = CSendTo::Target(none, "", shoot + "/IMG_1.jpg", {}, ".jpg", now, temp);
    EXPECT_EQ(t.path, temp + "MyImage.jpg");
    EXPECT_EQ(QDir(temp).entryList(QDir::Files), QStringList{"keep.png"});

    // Beside the master: prefix and suffix, and a time stamp once the plain name exists.
    const CSendTo::SExportOptions beside{true, "Export", ""};
    t = CSendTo::Target(none, "IMG_1_2", shoot + "/IMG_1.jpg", beside, ".tiff", now, temp);
    EXPECT_EQ(t.path, shoot + "/Export_IMG_1_2.tiff");
    touch(t.path);
    t = CSendTo::Target(none, "IMG_1_2", shoot + "/IMG_1.jpg", beside, ".tiff", now, temp);
    EXPECT_EQ(t.path, shoot + "/Export_IMG_1_2_20261218_080910.tiff");
    // A third send within the same second: a counter after the stamp, nothing overwritten.
    touch(t.path);
    t = CSendTo::Target(none, "IMG_1_2", shoot + "/IMG_1.jpg", beside, ".tiff", now, temp);
    EXPECT_EQ(t.path, shoot + "/Export_IMG_1_2_20261218_080910_1.tiff");
    touch(t.path);
    EXPECT_EQ(CSendTo::Target(none, "IMG_1_2", shoot + "/IMG_1.jpg", beside, ".tiff", now, temp).path,
              shoot + "/Export_IMG_1_2_20261218_080910_2.tiff");
    // Long exposure names: shortened to 255 bytes, the stamp, the counter and the ending kept, and written.
    const QString longName(300, 'n');
    t = CSendTo::Target(none, longName, shoot + "/IMG_1.jpg", beside, ".tiff", now, temp);
    EXPECT_EQ(t.path, shoot + "/Export_" + QString(243, 'n') + ".tiff");
    touch(t.path);
    t = CSendTo::Target(none, longName, shoot + "/IMG_1.jpg", beside, ".tiff", now, temp);
    EXPECT_EQ(t.path, shoot + "/Export_" + QString(227, 'n') + "_20261218_080910.tiff");
    touch(t.path);
    EXPECT_EQ(CSendTo::Target(none, longName, shoot + "/IMG_1.jpg", beside, ".tiff", now, temp).path,
              shoot + "/Export_" + QString(225, 'n') + "_20261218_080910_1.tiff");
    // A master path without a folder names no folder: the export folder instead of the working folder.
    t = CSendTo::Target(none, "IMG", "IMG_1.jpg", {true, "", "Brelvio"}, ".jpg", now, temp);
    EXPECT_EQ(t.path, temp + "IMG_Brelvio.jpg");
    EXPECT_TRUE(t.write);
    // The hand-over's source folder wins over the master's.
    CSendTo::SHandOver source;
    source.sourcePath = root + "/host/";
    t = CSendTo::Target(source, "IMG", shoot + "/IMG_1.jpg", {true, "", ""}, ".tif", now, temp);
    EXPECT_EQ(t.path, root + "/host/IMG.tif");

    // Filter mode: the export folder and name of the transfer file, overwritten; no folder, nothing written.
    CSendTo::SHandOver filter;
    filter.pluginType = "FILTER";
    filter.exportPath = root + "\\back";
    filter.exportImage = "result.tif32";
    touch(shoot + "/IMG_1_2.tiff");
    t = CSendTo::Target(filter, "IMG_1_2", shoot + "/IMG_1.jpg", {}, ".tiff", now, temp);
    EXPECT_EQ(t.path, root + "/back/result.tif32");
    EXPECT_TRUE(t.write);
    QDir().mkpath(root + "/back");
    touch(root + "/back/result.tif");
    EXPECT_EQ(CSendTo::Target(filter, "IMG_1_2", "", {}, ".tiff", now, temp).path, root + "/back/result.tif32");
    filter.exportPath.clear();
    EXPECT_FALSE(CSendTo::Target(filter, "IMG_1_2", "", {}, ".tiff", now, temp).write);
}

// Names with folder parts are taken as plain file names; a target that a link of its name would lead out
// of its folder is refused (nothing written), and one that leads nowhere counts as taken.
TEST(SendTo, EveryTargetLiesInsideItsFolder)
{
    TestSupport::TempDir dir;
    const QString root = QString::fromStdString(dir.path().string());
    const QString temp = root + "/a/b/c/d/export/", shoot = root + "/a/b/c/d/shoot", back = root + "/a/b/c/d/back";
    const QString outside = root + "/outside";
    for (const QString& folder : {temp, shoot, back, outside}) ASSERT_TRUE(QDir().mkpath(folder));
    const QDateTime now(QDate(2026, 12, 18), QTime(8, 9, 10));
    const CSendTo::SHandOver none;
    const CSendTo::SExportOptions beside{true, "", ""};
    CSendTo::SHandOver filter;
    filter.pluginType = "FILTER";
    filter.exportPath = back;

    struct Case {
        const char* name;
        QString merged, exportImage;
        QString inTemp, beside, inFilter;  // the expected targets; empty: refused
    };
    const Case cases[] = {
        {"parent steps", "../../../../x", "../../../../r.tif", temp + "x.tiff", shoot + "/x.tiff", back + "/r.tif"},
        {"backslashes", "..\\..\\x", "..\\r.tif", temp + "x.tiff", shoot + "/x.tiff", back + "/r.tif"},
        {"absolute", outside + "/x", outside + "/r.tif", temp + "x.tiff", shoot + "/x.tiff", back + "/r.tif"},
        {"empty and dot-dot", "", "..", temp + "MyImage.tiff", shoot + "/MyImage.tiff", QString()},
        {"a folder name", "x/", "r/", temp + "MyImage.tiff", shoot + "/MyImage.tiff", QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CSendTo::Target(none, c.merged, shoot + "/IMG_1.jpg", {}, ".tiff", now, temp).path, c.inTemp);
        EXPECT_EQ(CSendTo::Target(none, c.merged, shoot + "/IMG_1.jpg", beside, ".tiff", now, temp).path, c.beside);
        filter.exportImage = c.exportImage;
        const CSendTo::STarget t = CSendTo::Target(filter, c.merged, "", {}, ".tiff", now, temp);
        EXPECT_EQ(t.path, c.inFilter);
        EXPECT_EQ(t.write, !t.path.isEmpty());
    }

    // Links of the target's name in its folder.
    ASSERT_TRUE(QFile::link(outside + "/there.tiff", shoot + "/IMG.tiff"));  // leads nowhere yet
    ASSERT_TRUE(QFile::link(outside, shoot + "/IMG_20261218_080910.tiff"));
    EXPECT_EQ(CSendTo::Target(none, "IMG", shoot + "/IMG_1.jpg", beside, ".tiff", now, temp).path,
              shoot + "/IMG_20261218_080910_1.tiff")
        << "the stamped name is a link as well: the counter passes it";
    touch(outside + "/r.tif");
    ASSERT_TRUE(QFile::link(outside + "/r.tif", back + "/r.tif"));
    filter.exportImage = "r.tif";
    const CSendTo::STarget t = CSendTo::Target(filter, "IMG", "", {}, ".tiff", now, temp);
    EXPECT_TRUE(t.path.isEmpty());
    EXPECT_FALSE(t.write);
    QFile::remove(shoot + "/IMG_20261218_080910.tiff");
    EXPECT_EQ(CSendTo::Target(none, "IMG", shoot + "/IMG_1.jpg", beside, ".tiff", now, temp).path,
              shoot + "/IMG_20261218_080910.tiff")
        << "a link that leads nowhere counts as taken: the stamped name is written";
    // A link in the export folder is no earlier send's picture: it stays, and its name counts as taken.
    ASSERT_TRUE(QFile::link(outside + "/r.tif", temp + "IMG.tiff"));
    EXPECT_EQ(CSendTo::Target(none, "IMG", shoot + "/IMG_1.jpg", {}, ".tiff", now, temp).path,
              temp + "IMG_20261218_080910.tiff");
    EXPECT_TRUE(QFileInfo(temp + "IMG.tiff").isSymLink());
    EXPECT_EQ(QDir(outside).entryList(QDir::Files), QStringList{"r.tif"}) << "nothing was created outside";
}

// The export folder lies in the temporary folder every user shares: it is made private to this user, one
// that is a link or belongs to someone else is refused with nothing deleted, and only the regular picture
// files in it are emptied.
TEST(SendTo, TheExportFolderIsPrivateAndOnlyItsPicturesAreEmptied)
{
    TestSupport::TempDir dir;
    const QString root = QString::fromStdString(dir.path().string());
    const QDateTime now(QDate(2026, 12, 18), QTime(8, 9, 10));
    const CSendTo::SHandOver none;
    const QString shoot = root + "/shoot/IMG_1.jpg";

    EXPECT_TRUE(CSendTo::TempFolder().endsWith(QString("/BrelvioExport-%1/").arg(::getuid())));
    const QString temp = root + "/export/";
    EXPECT_TRUE(CSendTo::Target(none, "IMG", shoot, {}, ".tiff", now, temp).write);
    struct stat info {};
    ASSERT_EQ(::lstat(QFile::encodeName(root + "/export").constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u);

    // Only regular files named like pictures go; a folder and a link of such a name stay.
    for (const char* name : {"a.tif", "b.jpeg", "c.txt"}) touch(temp + name);
    ASSERT_TRUE(QDir().mkpath(temp + "d.tiff"));
    touch(root + "/kept.jpg");
    ASSERT_TRUE(QFile::link(root + "/kept.jpg", temp + "e.jpg"));
    testing::internal::CaptureStdout();
    CSendTo::STarget t = CSendTo::Target(none, "IMG", shoot, {}, ".tiff", now, temp);
    const std::string log = testing::internal::GetCapturedStdout();
    EXPECT_EQ(t.path, temp + "IMG.tiff");
    EXPECT_EQ(log, "Remove File: " + (temp + "a.tif").toStdString() +
                       "\nRemove File: " + (temp + "b.jpeg").toStdString() + "\n");
    EXPECT_EQ(QDir(temp).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot),
              (QStringList{"c.txt", "d.tiff", "e.jpg"}));
    EXPECT_TRUE(QFile::exists(root + "/kept.jpg"));

    // A link at the export folder's place, and a folder of another user: nothing deleted or written there.
    const QString real = root + "/real";
    ASSERT_TRUE(QDir().mkpath(real));
    touch(real + "/old.tif");
    ASSERT_TRUE(QFile::link(real, root + "/linked"));
    struct Case {
        const char* name;
        QString folder;
    };
    std::vector<Case> cases = {{"a link", root + "/linked/"}};
    if (::getuid() == 0) {
        // Only the super-user can hand a folder to someone else.
        const QString foreign = root + "/foreign";
        ASSERT_TRUE(QDir().mkpath(foreign));
        touch(foreign + "/old.tif");
        ASSERT_EQ(::chown(QFile::encodeName(foreign).constData(), 65534, 65534), 0);
        cases.push_back({"another user's folder", foreign + "/"});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        t = CSendTo::Target(none, "IMG", shoot, {}, ".tiff", now, c.folder);
        EXPECT_FALSE(t.write);
        EXPECT_TRUE(t.path.isEmpty());
        EXPECT_EQ(t.refusal, CSendTo::ERefusal::eExportFolder);
        EXPECT_TRUE(QFile::exists(c.folder + "old.tif"));
        // The same folder is refused when the source names no folder of its own.
        EXPECT_EQ(CSendTo::Target(none, "IMG", "IMG_1.jpg", {true, "", ""}, ".tiff", now, c.folder).refusal,
                  CSendTo::ERefusal::eExportFolder);
    }
    EXPECT_TRUE(QFile::exists(real + "/old.tif"));
}

}  // namespace
