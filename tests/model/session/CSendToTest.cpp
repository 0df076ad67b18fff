// Where a send-to writes: the temporary export folder emptied of earlier sends, the master's folder with
// prefix and suffix and a time stamp instead of overwriting, the host's export file in filter mode.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "CSendTo.h"
#include "TestSupport.h"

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
    t = CSendTo::Target(none, "IMG", "IMG_1.jpg", {true, "", "Brelvio"}, ".jpg", now, temp);
    EXPECT_EQ(t.path, "IMG_Brelvio.jpg");  // a master path without a folder writes beside the working folder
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

}  // namespace
