// The history browser offscreen on a temporary store of a dozen entries with a fixed date and a
// 1920 x 1080 screen: the view size, the first opening at the newest entry, the frame period, the
// empty store's text, the wheel, opening an entry by double click, and clearing.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>

#include "CDocumentSession.h"
#include "CHistoryStore.h"
#include "CHistoryView.h"
#include "ScriptedPrompt.h"
#include "algorithmviewQScrollArea.h"

namespace {

// Runs a CHistoryView on a temporary store, steps its rendering with calcView, and reads the
// outcome from the browser's target and position, the drawn canvas and the files on disk. Tests
// that need entries call fill before open; the empty store skips fill. This day number is written
// into the entries and also handed to the view, so they count as today's whatever the real date
// is.
constexpr std::int64_t kToday = 2461393;

// The members are built in the order they are declared, so the folder, session and prompt exist
// before the view that uses them. The constructor body runs after all of them and creates the
// history folder that fill writes into.
class HistoryView : public ::testing::Test {
protected:
    HistoryView() { QDir().mkpath(session.History().Folder()); }

    // n image entries of today, each with an image file and a thumbnail; the newest last.
    void fill(int n)
    {
        CHistoryStore store = session.History();
        for (int i = 1; i <= n; ++i) {
            const QString image = dir.path() + QString::asprintf("/IMG_%04d.jpg", i);
            QFile f(image);
            f.open(QIODevice::WriteOnly);
            f.write("x");
            // The settings object lives for one round of the loop, and its destructor writes the
            // entry to disk. All entries are therefore complete when fill returns.
            QSettings s(store.EntryPath(i), QSettings::IniFormat);
            s.setValue("IsProject", false);
            s.setValue("ProductFamily", 0);
            s.setValue("NumberOfDay", qint64(kToday));
            s.setValue("Images", 1);
            s.setValue("ImagePath_00000", image);
            s.setValue("Width", 6000);
            s.setValue("Height", 4000);
            s.setValue("Date", "18.12.2026");
            s.setValue("Time", "05:00:00");
            QImage thumb(273, 182, QImage::Format_RGB32);
            // The hue steps by 25, so a dozen entries get the distinct hues 25 to 300. Even pure
            // yellow at this saturation and value has a grey of only about 193, below the 200 that
            // brightBetween looks for, so the fill colours do not pass for text.
            thumb.fill(QColor::fromHsv(i * 25 % 360, 200, 220));
            thumb.save(CHistoryStore::ThumbnailPath(store.EntryPath(i)));
        }
        store.SetIndex(n);
    }
    void open()
    {
        view.SetToday(kToday);
        view.show();
        QApplication::processEvents();
    }
    // Whether any pixel of the rows [y0, y1) of the shown frame is brighter than grey 200.
    bool brightBetween(int y0, int y1) const
    {
        // Looks at the last frame drawn and does not render a new one. The rows must lie within
        // the canvas, because QImage::pixel needs a valid position.
        const QImage& frame = view.Frame().Canvas();
        for (int y = y0; y < y1; ++y)
            for (int x = 0; x < frame.width(); ++x)
                if (qGray(frame.pixel(x, y)) > 200) return true;
        return false;
    }

    QTemporaryDir dir;
    CDocumentSession session{dir.path() + "/"};
    ScriptedPrompt prompt;
    CHistoryView view{session, prompt, nullptr, QSize(1920, 1080)};
};

}  // namespace

TEST_F(HistoryView, OpensAtTheNewestOfADozenWithAQuantisedFramePeriod)
{
    EXPECT_EQ(view.ViewSize(), QSize(1728, 864));
    EXPECT_EQ(view.ViewArea()->size(), QSize(1728, 864));
    fill(12);
    open();
    EXPECT_EQ(view.ImageButton()->text(), "Bilder (12)");
    EXPECT_EQ(view.ProjectButton()->text(), "Projekte (0)");
    // Targets count from 0, so the newest of 12 entries is 11.
    EXPECT_FLOAT_EQ(view.Browser().Target(CHistoryBrowser::eImages), 11.0f);
    EXPECT_GE(view.Browser().Position(CHistoryBrowser::eImages), 10.75f);
    const float period = view.Browser().FrameTime();
    EXPECT_TRUE(period == 16.66f || period == 33.33f || period == 50.0f || period == 66.66f || period == 100.0f)
        << period;
    ASSERT_NE(view.FrameTimer(), nullptr);
    // The timer takes whole milliseconds, so the period is cut off: 16.66 becomes 16.
    EXPECT_EQ(view.FrameTimer()->interval(), int(period));
    // The thumbnails were read once into the cache.
    EXPECT_GE(view.Frame().GetImageCacheIndex(CHistoryStore::ThumbnailPath(session.History().EntryPath(12))), 0);

    // The wheel moves nothing.
    const float target = view.Browser().Target(CHistoryBrowser::eImages);
    // An angle delta of 120 is one notch of an ordinary wheel.
    QWheelEvent wheel(QPointF(100, 100), QPointF(100, 100), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(view.ViewArea()->viewport(), &wheel);
    EXPECT_FLOAT_EQ(view.Browser().Target(CHistoryBrowser::eImages), target);
}

TEST_F(HistoryView, ADoubleClickOnAThumbnailChoosesItsEntryAndCloses)
{
    fill(12);
    open();
    // Beside the thumbnails a double click chooses nothing.
    QTest::mouseMove(view.ViewArea()->viewport(), QPoint(10, 10));
    // Renders once after the move, so that the entry under the mouse is worked out before the
    // double click uses it.
    view.calcView();
    QTest::mouseDClick(view.ViewArea()->viewport(), Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_TRUE(view.SelectedEntry().isEmpty());
    EXPECT_TRUE(view.isVisible());

    const QPoint centre(864, int(0.6 * 864));
    QTest::mouseMove(view.ViewArea()->viewport(), centre);
    view.calcView();
    const QString hovered = view.HoveredEntry();
    ASSERT_FALSE(hovered.isEmpty());
    // The position may still be gliding towards the newest entry, so its neighbour is accepted as
    // well.
    EXPECT_TRUE(hovered == session.History().EntryPath(12) || hovered == session.History().EntryPath(11))
        << hovered.toStdString();
    // The texts fade in over about 200 ms of rendering.
    EXPECT_FLOAT_EQ(view.Frame().TitleOpacity(), 0.0f);
    // The limit of 2000 rounds ends the loop should the opacity never reach 1.
    for (int i = 0; i < 2000 && view.Frame().TitleOpacity() < 1.0f; ++i) view.calcView();
    EXPECT_FLOAT_EQ(view.Frame().TitleOpacity(), 1.0f);
    EXPECT_TRUE(brightBetween(int(0.08 * 864), int(0.13 * 864)));  // the title
    // Read again, because the entry under the mouse can change while the loop renders.
    const QString chosen = view.HoveredEntry();
    QTest::mouseDClick(view.ViewArea()->viewport(), Qt::LeftButton, {}, centre);
    EXPECT_FALSE(chosen.isEmpty());
    EXPECT_EQ(view.SelectedEntry(), chosen);
    EXPECT_EQ(view.property("entryPath").toString(), chosen);
    EXPECT_FALSE(view.isVisible());
    EXPECT_EQ(view.FrameTimer(), nullptr);
}

TEST_F(HistoryView, AnEmptyStoreSaysSo)
{
    open();
    EXPECT_EQ(view.ImageButton()->text(), "Bilder (0)");
    // Rows 388 to 474 of 864, around the middle, must hold the text, while rows 86 to 344 above it
    // stay dark.
    EXPECT_TRUE(brightBetween(int(0.45 * 864), int(0.55 * 864)));  // "keine Einträge gefunden"
    EXPECT_FALSE(brightBetween(int(0.1 * 864), int(0.4 * 864)));
    view.mousePressed(800, 860);
    // With no entries there is no index to move to, so a press near the lower edge must not raise
    // the target above 0.
    EXPECT_LE(view.Browser().Target(CHistoryBrowser::eImages), 0.0f);
    view.doubleClick();
    EXPECT_TRUE(view.isVisible());
    view.close();
}

TEST_F(HistoryView, ClearingAsksAndDeletesOnlyTheStoresFiles)
{
    fill(3);
    // A file the store did not write, in the same folder, shows that clearing does not empty the
    // whole folder.
    const QString other = session.History().Folder() + "notes.txt";
    QFile(other).open(QIODevice::WriteOnly);
    open();
    prompt.Script({1});  // "Nein"
    view.ClearButton()->click();
    // Stops the test here if nothing was asked, since the next line reads the first question.
    ASSERT_EQ(prompt.asked.size(), 1u);
    EXPECT_EQ(prompt.asked[0].title, "History löschen?");
    EXPECT_TRUE(QFile::exists(session.History().EntryPath(1)));
    EXPECT_TRUE(view.isVisible());

    prompt.Script({0});  // "Ja"
    view.ClearButton()->click();
    EXPECT_FALSE(QFile::exists(session.History().EntryPath(1)));
    EXPECT_FALSE(QFile::exists(CHistoryStore::ThumbnailPath(session.History().EntryPath(3))));
    EXPECT_TRUE(QFile::exists(other));
    EXPECT_FALSE(view.isVisible());
    // -1 means not cached: the thumbnail has to leave the memory cache as well as the disk.
    EXPECT_EQ(view.Frame().GetImageCacheIndex(CHistoryStore::ThumbnailPath(session.History().EntryPath(3))), -1);
}
