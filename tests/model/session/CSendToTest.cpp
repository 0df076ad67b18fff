// Where a send-to writes: the temporary export folder emptied of earlier sends, the master's folder with
// prefix and suffix and a time stamp instead of overwriting, the host's export file in filter mode.
#include <gtest/gtest.h>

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
    // A master path without a folder names no folder: nothing is written into the working folder.
    t = CSendTo::Target(none, "IMG", "IMG_1.jpg", {true, "", "Brelvio"}, ".jpg", now, temp);
    EXPECT_TRUE(t.path.isEmpty());
    EXPECT_FALSE(t.write);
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
    EXPECT_TRUE(CSendTo::Target(none, "IMG", shoot + "/IMG_1.jpg", beside, ".tiff", now, temp).path.isEmpty())
        << "the stamped name leads out as well";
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
    // The temporary folder is emptied of earlier sends, links among them, before a name is chosen.
    ASSERT_TRUE(QFile::link(outside + "/r.tif", temp + "IMG.tiff"));
    EXPECT_EQ(CSendTo::Target(none, "IMG", shoot + "/IMG_1.jpg", {}, ".tiff", now, temp).path, temp + "IMG.tiff");
    EXPECT_FALSE(QFileInfo(temp + "IMG.tiff").isSymLink());
    EXPECT_EQ(QDir(outside).entryList(QDir::Files), QStringList{"r.tif"}) << "nothing was created outside";
}

}  // namespace
