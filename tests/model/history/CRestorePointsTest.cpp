// Restore points on disk and in the timeline's list: folders prepared empty, thumbnails and dates,
// deletion that renames the later folders down, the sweep of the program's own folders, the
// automatic deletion against a given free-space figure, and the pictures' fit.
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "CRestorePoints.h"
#include "ModelTestSupport.h"
#include "TestSupport.h"

namespace fs = std::filesystem;

namespace {

QString q(const fs::path& p) { return QString::fromStdString(p.string()); }

void touch(const fs::path& p, std::size_t bytes = 1)
{
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << std::string(bytes, 'x');
}

constexpr qint64 kGiB = qint64(1) << 30;

// The free-space figure the restore points see, restored afterwards.
struct FakeFreeSpace {
    explicit FakeFreeSpace(qint64 bytes)
    {
        CRestorePoints::SetFreeSpaceSource([this](const QString&) { return free; });
        free = bytes;
    }
    ~FakeFreeSpace() { CRestorePoints::SetFreeSpaceSource({}); }
    qint64 free;
};

// n restore points of `bytes` bytes each in dir, listed like the timeline lists them; point i holds
// the file "mark<i>" and is dated "<i>".
void fill(CRestorePoints& points, const TestSupport::TempDir& dir, int n, std::size_t bytes = 1000)
{
    for (int i = 0; i < n; ++i) {
        ASSERT_TRUE(points.PrepareFolder(i));
        touch(dir.file("temp" + std::to_string(i)) / "undo.data" / "CMap0000.dat", bytes);
        touch(dir.file("temp" + std::to_string(i)) / ("mark" + std::to_string(i)));
        points.AddItem(nullptr, i, QString::number(i));
    }
}

}  // namespace

class RestorePoints : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ModelTest::InitEngine(); }
    void make(int n, std::size_t bytes = 1000) { fill(points, dir, n, bytes); }
    TestSupport::TempDir dir;
    CRestorePoints points{q(dir.path()) + "/"};
    ModelTest::RecordingProgress progress;
};

TEST_F(RestorePoints, ReusedFolderIsEmptiedAndThumbnailAndDateRoundTrip)
{
    touch(dir.file("temp0") / "undo.data" / "left-by-a-crash.dat");
    ASSERT_TRUE(points.PrepareFolder(0));
    EXPECT_TRUE(fs::is_empty(dir.file("temp0")));
    EXPECT_FALSE(points.PrepareFolder(-1));

    std::vector<unsigned short> thumb(CRestorePoints::kThumbValues);
    for (std::size_t i = 0; i < thumb.size(); ++i) thumb[i] = static_cast<unsigned short>(i * 7);
    ASSERT_TRUE(points.WriteThumbnail(0, thumb.data()));
    EXPECT_EQ(fs::file_size(dir.file("temp0") / "undo.dat"), 115200u);
    std::vector<unsigned short> back(CRestorePoints::kThumbValues, 1);
    ASSERT_TRUE(CRestorePoints::ReadThumbnail(q(dir.file("temp0")), back.data()));
    EXPECT_EQ(back, thumb);
    EXPECT_FALSE(CRestorePoints::ReadThumbnail(q(dir.file("temp9")), back.data()));

    // The entry's date in the program's language.
    const QDateTime when(QDate(2026, 3, 4), QTime(5, 6, 7));
    for (const auto& [locale, expected] : {std::pair{"en_GB", "Wed Mar 4 2026 - 05:06:07"},
                                           std::pair{"de_DE", "Mi. März 4 2026 - 05:06:07"},
                                           std::pair{"fr_FR", "mer. mars 4 2026 - 05:06:07"}})
        EXPECT_EQ(CRestorePoints::DateTimeText(when, QLocale(QString::fromLatin1(locale))), QString::fromUtf8(expected))
            << locale;
    const QString text = CRestorePoints::DateTimeText(when, QLocale(QStringLiteral("de_DE")));
    ASSERT_TRUE(points.WriteDateTime(0, text));
    EXPECT_EQ(CRestorePoints::ReadDateTime(q(dir.file("temp0"))), text);
    EXPECT_EQ(CRestorePoints::ReadDateTime(q(dir.file("temp9"))), "");
}

TEST_F(RestorePoints, DeletingOneRenamesTheLaterFoldersDown)
{
    make(3);
    ASSERT_TRUE(points.DeleteItem(1));
    EXPECT_EQ(points.EntryAmount(), 2);
    EXPECT_EQ(points.NewestIndex(), 1);
    EXPECT_TRUE(fs::exists(dir.file("temp0") / "mark0"));
    EXPECT_TRUE(fs::exists(dir.file("temp1") / "mark2"));
    EXPECT_FALSE(fs::exists(dir.file("temp2")));
    EXPECT_EQ(points.Entry(1).dateTime, "2");
    EXPECT_EQ(points.Entry(1).index, 1);
    EXPECT_FALSE(points.DeleteItem(5));

    points.SetKeep(true);
    points.Reset();
    EXPECT_EQ(points.EntryAmount(), 2);  // kept, only the newest index forgotten
    EXPECT_EQ(points.NewestIndex(), -1);
    EXPECT_FALSE(points.Keep());
    points.Reset();
    EXPECT_EQ(points.EntryAmount(), 0);
}

// A deletion changes nothing unless all of it can be done: otherwise a folder half emptied, or the later
// folders renamed only in part, would leave an entry that loads another entry's snapshot.
TEST_F(RestorePoints, ADeletionThatCannotBeDoneInFullChangesNothing)
{
    enum Fault { kLockedEntry, kLockedSettings, kNewerFolderMissing };
    const std::pair<const char*, Fault> cases[] = {{"its folder locked", kLockedEntry},
                                                   {"the settings folder locked", kLockedSettings},
                                                   {"a newer folder missing", kNewerFolderMissing}};
    for (const auto& [name, fault] : cases) {
        SCOPED_TRACE(name);
        TestSupport::TempDir own;
        CRestorePoints list(q(own.path()) + "/");
        fill(list, own, 4);
        std::unique_ptr<TestSupport::LockedFolder> lock;
        if (fault == kNewerFolderMissing) fs::remove_all(own.file("temp3"));
        if (fault != kNewerFolderMissing) {
            lock = std::make_unique<TestSupport::LockedFolder>(own.file(fault == kLockedEntry ? "temp1" : ""));
            if (!lock->Locked()) {
                ADD_FAILURE() << "the folder could not be locked for the test";
                continue;
            }
        }
        EXPECT_FALSE(list.DeleteItem(1));
        lock.reset();
        EXPECT_EQ(list.EntryAmount(), 4);
        EXPECT_EQ(list.NewestIndex(), 3);
        for (int k = 0; k < 4; ++k) {
            EXPECT_EQ(list.Entry(k).dateTime, QString::number(k));
            if (fault == kNewerFolderMissing && k == 3) continue;
            const fs::path folder = own.file("temp" + std::to_string(k));
            EXPECT_TRUE(fs::exists(folder / ("mark" + std::to_string(k)))) << k;
            EXPECT_TRUE(fs::exists(folder / "undo.data" / "CMap0000.dat")) << k;
        }
        std::size_t names = 0;
        for (const fs::directory_entry& e : fs::directory_iterator(own.path())) names += e.is_directory() ? 1 : 0;
        EXPECT_EQ(names, fault == kNewerFolderMissing ? 3u : 4u);  // nothing set aside left behind
    }
}

// A link inside a restore point (to a large file, to a folder outside) is no part of it: the disk
// space leaves it out, and the deletion removes the link and never what it points at.
TEST_F(RestorePoints, ALinkInsideIsNeitherCountedNorFollowed)
{
    make(2, 1000);
    const qint64 used = points.UsedBytes();
    touch(dir.file("outside") / "precious.txt");
    fs::resize_file(dir.file("outside") / "precious.txt", std::uintmax_t(3) << 30);  // sparse: takes no disk
    fs::create_symlink(dir.file("outside") / "precious.txt", dir.file("temp1") / "big");
    fs::create_directory_symlink(dir.file("outside"), dir.file("temp1") / "undo.data" / "outside");
    EXPECT_EQ(points.UsedBytes(), used);

    ASSERT_TRUE(points.DeleteItem(1));
    EXPECT_FALSE(fs::exists(fs::symlink_status(dir.file("temp1"))));
    EXPECT_EQ(fs::file_size(dir.file("outside") / "precious.txt"), std::uintmax_t(3) << 30);
    EXPECT_EQ(points.EntryAmount(), 1);
}

TEST_F(RestorePoints, SweepTakesOnlyTheProgramsOwnFoldersAndNeverFollowsLinks)
{
    make(2);
    touch(dir.file("templates") / "mine.txt");
    touch(dir.file("temp1x") / "mine.txt");
    touch(dir.file("temp4.deleted") / "undo.data" / "left-by-a-deletion.dat");
    touch(dir.file("outside") / "precious.txt");
    fs::create_directory_symlink(dir.file("outside"), dir.file("temp7"));
    fs::create_directory_symlink(dir.file("outside"), dir.file("temp0") / "link");

    const QStringList deleted = points.DeleteAllFolders();
    EXPECT_EQ(deleted.size(), 3);
    EXPECT_FALSE(fs::exists(dir.file("temp4.deleted")));
    EXPECT_FALSE(fs::exists(dir.file("temp0")));
    EXPECT_FALSE(fs::exists(dir.file("temp1")));
    EXPECT_TRUE(fs::exists(dir.file("templates") / "mine.txt"));
    EXPECT_TRUE(fs::exists(dir.file("temp1x") / "mine.txt"));
    EXPECT_TRUE(fs::is_symlink(dir.file("temp7")));
    EXPECT_TRUE(fs::exists(dir.file("outside") / "precious.txt"));
}

TEST_F(RestorePoints, AutomaticDeletionFollowsTheLimitAndTheFreeSpace)
{
    struct Case {
        const char* name;
        int points;
        int limit;
        double minFreeGB;
        qint64 free;
        int amount;  // what must go
        int left;    // what DeleteOldest leaves
    } cases[] = {
        {"limit 1, second point", 2, 1, 0.0, 100 * kGiB, 1, 1},
        {"under the limit, space enough", 3, 5, 1.0, 100 * kGiB, -1, 3},
        {"only one point", 1, 1, 200.0, kGiB, -1, 1},
        {"over the limit by two", 6, 4, 0.0, 100 * kGiB, 2, 4},
        {"space short keeps one", 4, 50, 200.0, kGiB, 2147483647, 1},
        {"no free space figure", 3, 1, 1.0, 0, -1, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        points.DeleteAllFolders();
        points.Reset();
        make(c.points);
        FakeFreeSpace free(c.free);
        const int amount = points.AutoDeleteAmount(c.limit, c.minFreeGB);
        if (c.amount == 2147483647)
            EXPECT_GE(amount, c.points);  // (M - F) / (U / n) is far above the number of points
        else
            EXPECT_EQ(amount, c.amount);
        int calls = 0;
        const int done = points.DeleteOldest(c.limit, c.minFreeGB, std::max(amount, 0), [&] { ++calls; });
        EXPECT_EQ(points.EntryAmount(), c.left);
        EXPECT_EQ(done, c.points - c.left);
        EXPECT_EQ(calls, done);
        if (c.left < c.points) {  // the oldest went, the newest stayed, now under the last index
            EXPECT_TRUE(
                fs::exists(dir.file("temp" + std::to_string(c.left - 1)) / ("mark" + std::to_string(c.points - 1))));
        }
    }
}

TEST_F(RestorePoints, LevelsLimitsAndPictureFit)
{
    const std::pair<int, const char*> icons[] = {{-1, "UndoLaden"},  {0, "UndoLaden01"},   {1, "UndoLaden02"},
                                                 {9, "UndoLaden10"}, {10, "UndoLaden10p"}, {500, "UndoLaden10p"}};
    for (const auto& [level, name] : icons) EXPECT_EQ(CRestorePoints::IconName(level), name) << level;
    const std::pair<int, int> limits[] = {{0, 1}, {1, 5}, {2, 10}, {3, 20}, {4, 50}, {5, 134217727}, {6, 1}, {-1, 1}};
    for (const auto& [index, limit] : limits) EXPECT_EQ(CRestorePoints::LimitFromIndex(index), limit) << index;

    // "undo.png" takes a third of the screen's height in width, at 4 : 3.
    EXPECT_EQ(CRestorePoints::PictureSize(QSize(1920, 1080)), QSize(360, 270));
    EXPECT_EQ(CRestorePoints::PictureSize(QSize(1280, 1024)), QSize(341, 255));
    EXPECT_EQ(CRestorePoints::PictureSize(QSize()), QSize(0, 0));

    EXPECT_EQ(CRestorePoints::FitSize(100, 50, 360, 270), QSize(100, 50));  // never enlarged
    const QSize big = CRestorePoints::FitSize(6000, 4000, 360, 270);
    EXPECT_LE(big.width(), 360);
    EXPECT_GE(big.width(), 359);
    EXPECT_NEAR(double(big.width()) / big.height(), 1.5, 0.01);
    // Far from the box's aspect, or without sides: at least one pixel a side, never negative.
    struct Fit {
        int w, h, W, H;
        QSize fitted;
    };
    const Fit fits[] = {{1, 65536, 160, 120, QSize(1, 120)},
                        {65536, 1, 160, 120, QSize(160, 1)},
                        {-1, -1, 160, 120, QSize(1, 1)},
                        {0, 40, 160, 120, QSize(1, 1)},
                        {100, 50, 0, -4, QSize(1, 1)}};
    for (const Fit& c : fits)
        EXPECT_EQ(CRestorePoints::FitSize(c.w, c.h, c.W, c.H), c.fitted)
            << c.w << " x " << c.h << " in " << c.W << " x " << c.H;

    // A white 4 x 2 picture centred in 8 x 6 on the background colour; its thumbnail is scaled up.
    std::vector<unsigned short> white(4 * 2 * 3, 0xFFFF), boxed;
    std::vector<unsigned short> thumb(CRestorePoints::kThumbValues, 7);
    ASSERT_TRUE(CRestorePoints::ComposePictures(white.data(), 4, 2, 8, 6, 0x102030, boxed, thumb.data()));
    ASSERT_EQ(boxed.size(), 8u * 6 * 3);
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 8; ++x) {
            const bool inside = x >= 2 && x < 6 && y >= 2 && y < 4;
            const unsigned short* p = &boxed[(y * 8 + x) * 3];
            EXPECT_EQ(p[0], inside ? 0xFFFF : 0x1000) << x << "," << y;
            EXPECT_EQ(p[2], inside ? 0xFFFF : 0x3000) << x << "," << y;
        }
    EXPECT_EQ(thumb[0], 0x1000);                    // top left: background
    EXPECT_EQ(thumb[(60 * 160 + 80) * 3], 0xFFFF);  // centre: the picture
    EXPECT_FALSE(CRestorePoints::ComposePictures(nullptr, 4, 2, 8, 6, 0, boxed, thumb.data()));
}
