// The history store in a temporary folder: the files and keys of an entry, the thumbnail size,
// the validity rules, duplicates, the limits and the accessors' defaults.
#include <climits>
#include <FreeImage.h>
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <vector>

#include "CExposureSeries.h"
#include "CHistoryStore.h"
#include "MP_Settings.h"
#include "ModelTestSupport.h"

namespace {

// Creates a one-byte file and returns its path. The folder must exist already, since opening a
// file for writing does not create it.
QString touch(const QDir& dir, const QString& name)
{
    QFile f(dir.filePath(name));
    f.open(QIODevice::WriteOnly);
    f.write("x");
    return f.fileName();
}

// The tests hand the new exposure to a series and never delete it themselves. Its 1000 x 500 size
// matches the result buffer used with it.
CExposure* fromFile(const QString& path, float luminance, bool synthetic)
{
    auto* e = new CExposure;
    e->m_sFilePath = path;
    e->m_fAvgLuminance = luminance;
    e->m_bSynthetic = synthetic;
    e->m_uiWidth = 1000;
    e->m_uiHeight = 500;
    return e;
}

}  // namespace

class HistoryStore : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ModelTest::InitEngine(); }
    // The creation mode outlives a single test, and one test switches it off, so it is set again
    // before each.
    void SetUp() override { MP_UI_SetCreateHistoryMode(1); }
    // This member has to stay above the next two: members are initialised in the order of
    // declaration, and both of the others read its path.
    QTemporaryDir tmp;
    QDir files{tmp.path()};
    // The trailing slash matters because the tests build file paths by appending names directly to
    // Folder().
    CHistoryStore store{tmp.path() + "/History/"};
};

TEST_F(HistoryStore, AnImageEntryHasTheKeysAndAThumbnailOfTheResult)
{
    CExposureSeries series(false);
    series.AddExposure(fromFile(touch(files, "a.jpg"), 0.2f, false));
    series.AddExposure(fromFile(QString(), 0.4f, true));
    series.AddExposure(fromFile(touch(files, "b.jpg"), 0.6f, false));
    // The brightness values rise in the order of adding, so index 1 is the synthetic exposure,
    // whether or not the series sorts them.
    series.SetMaster(series.At(1));
    std::vector<unsigned short> result(1000 * 500 * 3, 0x8000);

    // The return value is the number of the new entry, which also appears in both file names;
    // index.ini remembers the last number given out.
    EXPECT_EQ(store.CreateEntry(false, QString(), &series, result.data(), 1000, 500), 1);
    EXPECT_EQ(QSettings(store.Folder() + "index.ini", QSettings::IniFormat).value("Index").toInt(), 1);
    const QString entry = store.Folder() + "hist_000000001.ini";
    ASSERT_TRUE(QFileInfo::exists(entry));
    QSettings s(entry, QSettings::IniFormat);
    EXPECT_FALSE(s.value("IsProject").toBool());
    EXPECT_FALSE(s.contains("ProjectPath"));
    EXPECT_EQ(s.value("ProductFamily").toInt(), 0);
    EXPECT_EQ(s.value("NumberOfDay").toLongLong(), QDate::currentDate().toJulianDay());
    EXPECT_FALSE(s.value("Date").toString().isEmpty());
    // The synthetic exposure between the two files gets no path.
    EXPECT_EQ(s.value("Images").toInt(), 2);
    EXPECT_EQ(s.value("ImagePath_00000").toString(), files.filePath("a.jpg"));
    EXPECT_EQ(s.value("ImagePath_00001").toString(), files.filePath("b.jpg"));
    EXPECT_EQ(s.value("Width").toInt(), 1000);
    EXPECT_EQ(s.value("Height").toInt(), 500);
    EXPECT_TRUE(s.contains("CameraData"));
    EXPECT_TRUE(store.IsEntryValid(1));
    EXPECT_EQ(CHistoryStore::GetEntryFilePaths(entry), QStringList({files.filePath("a.jpg"), files.filePath("b.jpg")}));

    FIBITMAP* thumb = FreeImage_Load(FIF_PNG, QFile::encodeName(store.Folder() + "image_000000001.png").constData());
    // An assertion and not an expectation, because the calls below use the bitmap.
    ASSERT_NE(thumb, nullptr);
    // sqrt(50000 * 1000 / 500) = 316.2 and sqrt(50000 * 500 / 1000) = 158.1, both cut to whole
    // pixels.
    EXPECT_EQ(FreeImage_GetWidth(thumb), 316u);
    EXPECT_EQ(FreeImage_GetHeight(thumb), 158u);
    EXPECT_EQ(FreeImage_GetBPP(thumb), 24u);
    // The 16-bit value 0x8000 becomes 0x80 in 8 bits. The result is a uniform grey, so it does not
    // matter which row or channel is read.
    EXPECT_EQ(FreeImage_GetScanLine(thumb, 0)[0], 0x80);
    FreeImage_Unload(thumb);

    // About 50,000 pixels in the result's aspect; far from square or without sides, every side within
    // 1 .. 50,000.
    struct Size {
        int w, h, tw, th;
    };
    // 6000 x 4000 gives sqrt(50000 * 1.5) = 273.9, cut to 273. For 1 x 65536 the computed height
    // of about 57,243 is held at 50,000 and the width, below one pixel, is raised to 1.
    const Size sizes[] = {{6000, 4000, 273, 182}, {1000, 500, 316, 158},       {-1, -1, 1, 1},
                          {0, 500, 1, 1},         {INT_MAX, 2, 50000, 1},      {1, 65536, 1, 50000},
                          {1, 1, 223, 223},       {INT_MAX, INT_MAX, 223, 223}};
    for (const Size& c : sizes) {
        // The odd start values show that both outputs are written for every input, even for one
        // without sides.
        int tw = -5, th = -5;
        CHistoryStore::ThumbnailSize(c.w, c.h, tw, th);
        EXPECT_EQ(tw, c.tw) << c.w << " x " << c.h;
        EXPECT_EQ(th, c.th) << c.w << " x " << c.h;
    }

    // A file that goes makes the entry invalid; re-loading the same images replaces it.
    EXPECT_EQ(store.CreateEntry(false, QString(), &series, nullptr, 0, 0), 2);
    // The replacement gets a new number and the old entry file is deleted; numbers are not reused.
    // The call also shows that an entry can be made without result pixels.
    EXPECT_FALSE(QFileInfo::exists(entry));
    EXPECT_TRUE(QFileInfo::exists(store.Folder() + "image_000000001.png"));  // thumbnails stay
    // One lost image of the two is enough to make the whole entry invalid.
    QFile::remove(files.filePath("b.jpg"));
    EXPECT_FALSE(store.IsEntryValid(2));
}

TEST_F(HistoryStore, ValidityRules)
{
    QDir().mkpath(store.Folder());
    const QString project = touch(files, "p.brelvio");
    struct Case {
        const char* name;
        std::vector<std::pair<QString, QVariant>> keys;
        bool valid;
    };
    // The keys IsProject and ProductFamily must be present, and image entries need Images as well:
    // an existing ImagePath_00000 does not make up for it. With Images at 0 there is no path to
    // check, so that entry is valid.
    const std::vector<Case> cases = {
        {"project", {{"IsProject", true}, {"ProductFamily", 0}, {"ProjectPath", project}}, true},
        {"project file gone", {{"IsProject", true}, {"ProductFamily", 0}, {"ProjectPath", project + "x"}}, false},
        {"another family", {{"IsProject", true}, {"ProductFamily", 1}, {"ProjectPath", project}}, false},
        {"no family", {{"IsProject", true}, {"ProjectPath", project}}, false},
        {"no IsProject", {{"ProductFamily", 0}, {"ProjectPath", project}}, false},
        {"images without Images", {{"IsProject", false}, {"ProductFamily", 0}, {"ImagePath_00000", project}}, false},
        {"no images", {{"IsProject", false}, {"ProductFamily", 0}, {"Images", 0}}, true},
        {"a path missing",
         {{"IsProject", false}, {"ProductFamily", 0}, {"Images", 2}, {"ImagePath_00000", project}},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = store.Folder() + "case.ini";
        // QSettings adds to an existing file, so without this removal keys of the case before
        // would remain and change the outcome.
        QFile::remove(path);
        {
            // The inner block destroys the settings object, which writes the keys to disk before
            // the store reads the file.
            QSettings s(path, QSettings::IniFormat);
            for (const auto& kv : c.keys) s.setValue(kv.first, kv.second);
        }
        EXPECT_EQ(store.IsEntryValid(path), c.valid);
    }
    // This file is never created, so the values below are the defaults for missing keys. The
    // default day lies far beyond any real day number, and the time and date text is just the
    // separator between two empty parts.
    const QString empty = store.Folder() + "empty.ini";
    EXPECT_EQ(CHistoryStore::GetEntryImages(empty), 1);
    EXPECT_EQ(CHistoryStore::GetEntryWidth(empty), -1);
    EXPECT_EQ(CHistoryStore::GetEntryJulianDay(empty), 134217727u);
    EXPECT_EQ(CHistoryStore::GetEntryTimeDate(empty), ", ");
    EXPECT_TRUE(CHistoryStore::GetEntryFilePaths(empty).isEmpty());
}

TEST_F(HistoryStore, OnlyTheNewestHundredProjectsStay)
{
    // 100 distinct valid projects, then one more: the oldest goes with its thumbnail.
    QDir().mkpath(store.Folder());
    // Every entry names a different project file, because entries of the same project replace each
    // other and the count would never reach the limit.
    for (int n = 1; n <= 100; ++n) {
        QSettings s(store.EntryPath(n), QSettings::IniFormat);
        s.setValue("IsProject", true);
        s.setValue("ProductFamily", 0);
        s.setValue("ProjectPath", touch(files, QString("p%1.brelvio").arg(n)));
    }
    touch(QDir(store.Folder()), "image_000000001.png");
    // The entries were written past the store, so its counter is set by hand; the next entry then
    // gets number 101 and does not collide with them.
    store.SetIndex(100);
    testing::internal::CaptureStdout();
    EXPECT_EQ(store.CreateEntry(true, touch(files, "new.brelvio"), nullptr, nullptr, 0, 0), 101);
    const std::string out = testing::internal::GetCapturedStdout();
    // The count is 101 because the new entry is already written when the limit is applied.
    EXPECT_NE(out.find("Project entries found: 101 - 100 allowed"), std::string::npos) << out;
    EXPECT_NE(out.find("Image entries found: 0 - 250 allowed"), std::string::npos);
    EXPECT_FALSE(QFileInfo::exists(store.EntryPath(1)));
    // An entry dropped by the limit takes its thumbnail along, unlike one replaced by a duplicate.
    EXPECT_FALSE(QFileInfo::exists(store.Folder() + "image_000000001.png"));
    QStringList projects, images;
    store.CreateLists(&projects, &images, true, true, false);
    EXPECT_EQ(projects.size(), 100);
    // The lists run from the oldest entry to the newest.
    EXPECT_EQ(projects.first(), store.EntryPath(2));
    EXPECT_EQ(projects.last(), store.EntryPath(101));

    // Saving the same project again leaves one entry; clearing starts the numbers anew.
    EXPECT_EQ(store.CreateEntry(true, files.filePath("new.brelvio"), nullptr, nullptr, 0, 0), 102);
    EXPECT_FALSE(QFileInfo::exists(store.EntryPath(101)));
    store.ClearAll();
    EXPECT_EQ(store.GetIndex(), 0);
    EXPECT_TRUE(QDir(store.Folder()).entryList(QDir::Files).isEmpty());
}

TEST_F(HistoryStore, ClearingDeletesOnlyTheStoresOwnFiles)
{
    QDir().mkpath(store.Folder());
    QDir folder(store.Folder());
    // Storing the number creates index.ini, so the clearing has that file to delete too; it is
    // absent from the remaining names below.
    store.SetIndex(3);
    for (const char* name : {"hist_000000001.ini", "image_000000001.png", "hist_000000002.ini"}) touch(folder, name);
    // hist_1.ini lacks the nine-digit number of the store's own names and therefore has to
    // survive, like the unrelated files.
    for (const char* name : {"notes.txt", "hist_1.ini", "photo.png"}) touch(folder, name);
    store.ClearAll();
    QStringList left = folder.entryList(QDir::Files);
    left.sort();
    EXPECT_EQ(left, QStringList({"hist_1.ini", "notes.txt", "photo.png"}));

    // A store without a folder name leaves the working folder alone.
    const QString cwd = QDir::currentPath();
    // Relative names resolve against the working folder, so the test moves into its temporary
    // folder and puts files there under the very names a clearing deletes.
    QDir::setCurrent(files.path());
    touch(files, "index.ini");
    touch(files, "hist_000000001.ini");
    CHistoryStore("").ClearAll();
    // The working folder belongs to the whole process and is put back before the checks, which use
    // full paths.
    QDir::setCurrent(cwd);
    EXPECT_TRUE(QFileInfo::exists(files.filePath("index.ini")));
    EXPECT_TRUE(QFileInfo::exists(files.filePath("hist_000000001.ini")));
}

TEST_F(HistoryStore, BatchModeAndSwitchedOffCreationAddNothing)
{
    MP_UI_SetCreateHistoryMode(0);
    EXPECT_EQ(store.CreateEntry(false, QString(), nullptr, nullptr, 0, 0), 0);
    // Creation is switched on again so that batch mode alone can be what stops the second call.
    MP_UI_SetCreateHistoryMode(1);
    MP_UI_SetIsBatchMode(1);
    EXPECT_EQ(store.CreateEntry(false, QString(), nullptr, nullptr, 0, 0), 0);
    // SetUp does not reset this flag; left on, it would make CreateEntry return 0 in tests that
    // run later in the same process.
    MP_UI_SetIsBatchMode(0);
    EXPECT_EQ(store.GetIndex(), 0);
}
