// The history browser's state on entry files of a temporary store with fixed day numbers: view size,
// day filter, the first opening at the newest entry, moves, easing, frame periods, titles and the
// background rows.
#include <gtest/gtest.h>

#include <QSettings>
#include <QTemporaryDir>
#include <vector>

#include "CHistoryBrowser.h"
#include "ModelTestSupport.h"

namespace {

// Tests pass this day to Filter themselves, so the results do not depend on the date of the run.
constexpr std::int64_t kToday = 2461393;  // a fixed date as a Julian day number

class HistoryBrowser : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ModelTest::InitEngine(); }

    // An entry file n with its day number (negative: the key is missing).
    QString entry(int n, std::int64_t day, const QStringList& images = {"/photos/a.jpg"}, const QString& project = {})
    {
        // The number decides the file name, so each entry of a test needs its own: a second call
        // with the same n would open the same file and keep old keys, such as ProjectPath, that it
        // does not set itself.
        const QString path = tmp.path() + QString::asprintf("/hist_%09d.ini", n);
        // The keys are written out at the latest when this object is destroyed on return, so the
        // caller gets the path of a finished file.
        QSettings s(path, QSettings::IniFormat);
        if (day >= 0) s.setValue("NumberOfDay", qint64(day));
        s.setValue("IsProject", !project.isEmpty());
        if (!project.isEmpty()) s.setValue("ProjectPath", project);
        s.setValue("Images", images.size());
        for (int i = 0; i < images.size(); ++i) s.setValue(QString::asprintf("ImagePath_%05d", i), images[i]);
        return path;
    }

    // n image entries of today.
    QStringList today(int n)
    {
        // The list runs from oldest to newest, which makes index n - 1 the newest entry. Numbers
        // from 100 up leave the lower ones free for entries a test adds itself.
        QStringList list;
        for (int i = 0; i < n; ++i) list << entry(100 + i, kToday);
        return list;
    }

    QTemporaryDir tmp;
    CHistoryBrowser b;
};

}  // namespace

TEST_F(HistoryBrowser, ViewSizeOfTheScreen)
{
    // The view is twice as wide as high. 1728 is 0.9 of 1920; on the 1280 x 400 screen 0.7 would
    // need 896 x 448, too high, so 0.6 gives 768 x 384.
    EXPECT_EQ(CHistoryBrowser::ViewSize({1920, 1080}), QSize(1728, 864));
    EXPECT_EQ(CHistoryBrowser::ViewSize({1280, 400}), QSize(768, 384));
    EXPECT_EQ(CHistoryBrowser::ViewSize({100, 4}), QSize(10, 5));  // no factor fits: the smallest stays
}

TEST_F(HistoryBrowser, DayFilter)
{
    // The ages lie on both sides of the limits: 7 days against 8, and for the projects 90 against
    // 91. The last two images, one dated in the future and one without a day, pass every filter.
    const QStringList images = {entry(1, kToday - 400), entry(2, kToday - 31), entry(3, kToday - 8),
                                entry(4, kToday - 7),   entry(5, kToday - 1),  entry(6, kToday),
                                entry(7, kToday + 3),   entry(8, -1)};
    const QStringList projects = {entry(9, kToday - 90, {}, "/p/a.brelvio"), entry(10, kToday - 91, {}, "/p/b.brelvio")};
    b.SetEntries(images, projects);
    struct Case {
        int combo;
        int images, projects;
    };
    // Choice 1 shows five images: the three of choice 0 and those 1 and 7 days old, but not the
    // one of 8 days. An unknown choice such as 17 filters like choice 5, which lets everything
    // through.
    const Case cases[] = {{0, 3, 0}, {1, 5, 0}, {2, 6, 0}, {3, 7, 1}, {4, 7, 2}, {5, 8, 2}, {17, 8, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.combo);
        // SetEntries ran only once, so each filtering has to start from the full lists and not
        // from the last result; otherwise the counts could not grow from 3 to 8 here.
        b.Filter(CHistoryBrowser::DayLimit(c.combo), kToday);
        EXPECT_EQ(b.Entries(CHistoryBrowser::eImages).size(), c.images);
        EXPECT_EQ(b.Entries(CHistoryBrowser::eProjects).size(), c.projects);
        EXPECT_EQ(b.MaxIndex(CHistoryBrowser::eImages), float(c.images - 1));
    }
    b.Filter(CHistoryBrowser::DayLimit(0), kToday);
    EXPECT_EQ(b.Entries(CHistoryBrowser::eImages), QStringList({images[5], images[6], images[7]}));
}

TEST_F(HistoryBrowser, FirstOpeningAtTheNewestAndEachKindKeepsItsPlace)
{
    b.SetEntries(today(6), {entry(50, kToday, {}, "/p/a.brelvio"), entry(51, kToday, {}, "/p/b.brelvio")});
    b.Filter(CHistoryBrowser::kAllDays, kToday);
    // The first opening puts the position a quarter of an entry before the newest and the target
    // on it, so the list slides into place: 4.75 towards 5, and 0.75 towards 1 for the two
    // projects.
    EXPECT_FLOAT_EQ(b.Position(CHistoryBrowser::eImages), 4.75f);
    EXPECT_FLOAT_EQ(b.Target(CHistoryBrowser::eImages), 5.0f);
    EXPECT_FLOAT_EQ(b.Position(CHistoryBrowser::eProjects), 0.75f);

    b.SetFrameTime(30.0f);
    // The remaining way is 5 - 4.75 = 0.25; a tenth of it is 0.025, which gives 4.775.
    EXPECT_FLOAT_EQ(b.Step(false), 4.775f);  // a tenth of the way per 30 ms
    // ToStart acts on the kind shown at the moment, so it must come before the switch to the
    // projects. The images keep the target 0 while hidden, as the check after switching back
    // shows.
    b.ToStart();
    b.ShowKind(CHistoryBrowser::eProjects);
    b.Step(false);
    EXPECT_FLOAT_EQ(b.Position(CHistoryBrowser::eImages), 4.775f);  // only the shown list moves
    EXPECT_FLOAT_EQ(b.Position(CHistoryBrowser::eProjects), 0.775f);
    b.ShowKind(CHistoryBrowser::eImages);
    EXPECT_FLOAT_EQ(b.Target(CHistoryBrowser::eImages), 0.0f);

    // A later filtering keeps set positions; a reset one goes to the newest again.
    b.Filter(CHistoryBrowser::kAllDays, kToday);
    EXPECT_FLOAT_EQ(b.Position(CHistoryBrowser::eImages), 4.775f);
    // The reset takes effect with the next filtering, which then treats the list as if opened for
    // the first time.
    b.ResetPosition(CHistoryBrowser::eImages);
    b.Filter(CHistoryBrowser::kAllDays, kToday);
    EXPECT_FLOAT_EQ(b.Position(CHistoryBrowser::eImages), 4.75f);
}

TEST_F(HistoryBrowser, Moves)
{
    b.SetEntries(today(6), {});
    b.Filter(CHistoryBrowser::kAllDays, kToday);
    struct Case {
        const char* name;
        float from;
        void (CHistoryBrowser::*move)();
        float to;
    };
    // Single moves go one entry and page moves three. The fraction is dropped, so 4.5 goes back to
    // 1 and 1.2 goes forward to 4, and the result is held between 0 and the last index 5.
    const Case cases[] = {
        {"toPrev 0.3", 0.3f, &CHistoryBrowser::ToPrev, 0.0f},
        {"toPrev 3", 3.0f, &CHistoryBrowser::ToPrev, 2.0f},
        {"previousPage 2", 2.0f, &CHistoryBrowser::PreviousPage, 0.0f},
        {"previousPage 4.5", 4.5f, &CHistoryBrowser::PreviousPage, 1.0f},
        {"toNext 2.5", 2.5f, &CHistoryBrowser::ToNext, 3.0f},
        {"nextPage 1.2", 1.2f, &CHistoryBrowser::NextPage, 4.0f},
        {"nextPage at the last", 5.0f, &CHistoryBrowser::NextPage, 5.0f},
        {"toEnd", 1.0f, &CHistoryBrowser::ToEnd, 5.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case sets its own start, so no case depends on where the one before ended.
        b.SetTarget(CHistoryBrowser::eImages, c.from);
        (b.*c.move)();
        EXPECT_FLOAT_EQ(b.Target(CHistoryBrowser::eImages), c.to);
    }
    b.SetTarget(CHistoryBrowser::eImages, 1.0f);
    // A drag shifts the target by a fraction and does not round to a whole entry: 350 adds 1.5
    // here.
    b.Drag(350);
    EXPECT_FLOAT_EQ(b.Target(CHistoryBrowser::eImages), 2.5f);
    // Left, top, right and bottom of the band. A press at y = 800 lies above it and is not taken.
    // Inside, x is mapped onto the index range: 864 / 1728 * 5 = 2.5, and an x beyond the right
    // edge ends at the last entry.
    const std::array<int, 4> band{0, 819, 1728, 874};
    EXPECT_FALSE(b.Press(864, 800, band));
    EXPECT_FLOAT_EQ(b.Target(CHistoryBrowser::eImages), 2.5f);
    EXPECT_TRUE(b.Press(864, 830, band));
    EXPECT_FLOAT_EQ(b.Target(CHistoryBrowser::eImages), 2.5f * 1.0f);
    EXPECT_TRUE(b.Press(5000, 830, band));
    EXPECT_FLOAT_EQ(b.Target(CHistoryBrowser::eImages), 5.0f);
}

TEST_F(HistoryBrowser, AnEmptyListKeepsEveryPlaceAtMostZero)
{
    b.SetEntries({}, {});
    b.Filter(CHistoryBrowser::kAllDays, kToday);
    // The last index of an empty list is -1, which lies below the usual lower bound 0. The checks
    // therefore accept any value up to 0 and only demand that no move, press or step goes above
    // it.
    EXPECT_FLOAT_EQ(b.MaxIndex(CHistoryBrowser::eImages), -1.0f);
    b.ToNext();
    EXPECT_LE(b.Target(CHistoryBrowser::eImages), 0.0f);
    b.Press(1000, 830, {0, 819, 1728, 874});
    EXPECT_LE(b.Target(CHistoryBrowser::eImages), 0.0f);
    b.SetFrameTime(100.0f);
    EXPECT_LE(b.Step(true), 0.0f);
}

TEST_F(HistoryBrowser, TheSweepStartsAtTheNewestAndTurnsAtTheOldest)
{
    b.SetEntries(today(11), {});
    b.Filter(CHistoryBrowser::kAllDays, kToday);
    b.SetFrameTime(33.33f);
    b.ResetSweep();
    b.Step(true);
    EXPECT_NEAR(b.Target(CHistoryBrowser::eImages), 10.0f, 0.03f);
    float lowest = 10.0f;
    // No real time passes: 20,000 steps of 33.33 ms stand for about 11 minutes of sweeping. The
    // lowest target is recorded on the way because the sweep turns round at the oldest entry and
    // may be anywhere when the loop ends.
    for (int i = 0; i < 20000; ++i) {
        b.Step(true);
        lowest = std::min(lowest, b.Target(CHistoryBrowser::eImages));
    }
    EXPECT_LT(lowest, 0.01f);
}

TEST_F(HistoryBrowser, FramePeriodsAndTitles)
{
    struct Period {
        float measured, period;
    };
    // The values lie just below and exactly on each border; 16, 32, 49 and 65 already belong to
    // the longer period. However long a frame took, its period stays at 100 ms.
    for (const Period& p : {Period{1, 16.66f}, Period{15.9f, 16.66f}, Period{16, 33.33f}, Period{31.9f, 33.33f},
                            Period{32, 50}, Period{48.9f, 50}, Period{49, 66.66f}, Period{64.9f, 66.66f},
                            Period{65, 100}, Period{900, 100}}) {
        SCOPED_TRACE(p.measured);
        EXPECT_FLOAT_EQ(CHistoryBrowser::QuantiseFrameTime(p.measured), p.period);
    }

    // 1 + 61 + 62 = 124 characters, one more than a width of 1728 allows. Shortening keeps 59 on
    // each side of the 5-character gap, 123 in all, so a title of exactly 123 stays whole.
    const QString long124 = "/" + QString(61, 'a') + QString(62, 'b');
    const QString shortened = CHistoryBrowser::ShortTitle(long124, 1728);
    EXPECT_EQ(shortened, "/" + QString(58, 'a') + " ... " + QString(59, 'b'));
    EXPECT_EQ(CHistoryBrowser::ShortTitle(long124.left(123), 1728), long124.left(123));
    EXPECT_EQ(CHistoryBrowser::ShortTitle("abcdefghij", 100), "abc ... hij");  // at least three a side

    EXPECT_EQ(CHistoryBrowser::EntryTitle(entry(1, kToday, {"/x/1.jpg", "/x/2.jpg", "/x/3.jpg"}), 1728),
              "/x/1.jpg (+2)");
    // The project path becomes the title even though the entry also lists an image.
    EXPECT_EQ(CHistoryBrowser::EntryTitle(entry(2, kToday, {"/x/1.jpg"}, "/p/a.brelvio"), 1728), "/p/a.brelvio");
}

TEST_F(HistoryBrowser, BackgroundRows)
{
    const int w = 7, h = 864;
    std::vector<std::uint32_t> canvas(std::size_t(w) * h, 0);
    CHistoryBrowser::FillBackground(canvas.data(), w, h);
    const auto grey = [&](int y) { return canvas[std::size_t(y) * w + 3]; };
    EXPECT_EQ(grey(0), 0xFF171717u);
    EXPECT_EQ(grey(431), 0xFF171717u);
    EXPECT_EQ(grey(432), 0xFF171717u);
    // The upper half is flat; the lower half brightens row by row, by 52 at its middle and by 0x7E
    // - 0x17 = 103 in the last row. The factor 0x010101 adds the same step to the three colour
    // bytes and leaves the alpha byte alone.
    EXPECT_EQ(grey(648), 0xFF171717u + 52u * 0x010101u);
    EXPECT_EQ(grey(863), 0xFF7E7E7Eu);
    EXPECT_EQ(canvas[std::size_t(863) * w + 6], 0xFF7E7E7Eu);
}
