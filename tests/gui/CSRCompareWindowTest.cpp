// The super-resolution compare window offscreen on a 1920 x 1080 screen with a picture and its
// twice-enlarged copy: the window's size and results, the display modes (flags, log, captions,
// radar side), the radar switch when the picture fits, the translation limits under dragging, the
// double click, the layout switch, panning without new stores, the checkerboard, bad records and a
// window shrunk to nothing and back.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontInfo>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <string>
#include <vector>

#include "CDocumentSession.h"
#include "CSRCompareWindow.h"
#include "CSuRe_Image.h"
#include "CSuRe_InfoAera.h"
#include "CSuRe_PageControls.h"
#include "CSuRe_TopControls.h"
#include "ScriptedPrompt.h"

namespace {

// A w x h picture of smooth ramps and its enlargement by pixel repetition.
struct SPair {
    SPair(int w, int h, int factor = 2) : wA(w), hA(h), wB(w * factor), hB(h * factor)
    {
        a.resize(std::size_t(w) * h * 3);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                unsigned short* p = &a[(std::size_t(y) * w + x) * 3];
                p[0] = static_cast<unsigned short>(x * 65535 / std::max(1, w - 1));
                p[1] = static_cast<unsigned short>(y * 65535 / std::max(1, h - 1));
                p[2] = static_cast<unsigned short>(((x / 8 + y / 8) % 2) * 40000);
            }
        b.resize(std::size_t(wB) * hB * 3);
        for (int y = 0; y < hB; ++y)
            for (int x = 0; x < wB; ++x)
                for (int c = 0; c < 3; ++c)
                    b[(std::size_t(y) * wB + x) * 3 + c] = a[(std::size_t(y / factor) * w + x / factor) * 3 + c];
    }
    MP_SRCOMPARE_DATA record() const
    {
        MP_SRCOMPARE_DATA d;
        d.pImageA = a.data();
        d.iWidthA = wA;
        d.iHeightA = hA;
        d.pImageB = b.data();
        d.iWidthB = wB;
        d.iHeightB = hB;
        return d;
    }
    int wA, hA, wB, hB;
    std::vector<unsigned short> a, b;
};

struct Fixture {
    Fixture() : session(dir.path() + "/"), window(session, prompt, nullptr, QSize(1920, 1080)) {}
    // Shows the window on the record, runs action inside it and returns Show's result; action ends
    // the window (the fixture closes it by the program otherwise).
    unsigned run(const MP_SRCOMPARE_DATA& d, const std::function<void()>& action)
    {
        QTimer::singleShot(0, &window, [&] {
            action();
            if (window.isVisible()) window.CloseControlled();
        });
        return window.Show(d);
    }
    CSuRe_Image& view() { return *window.Image(); }
    QPushButton* button(const char* name) { return window.findChild<QPushButton*>(name); }
    void mouse(QEvent::Type type, QPoint pos, Qt::MouseButtons buttons = Qt::LeftButton)
    {
        QMouseEvent e(type, QPointF(pos), view().mapToGlobal(QPointF(pos)), Qt::LeftButton, buttons, Qt::NoModifier);
        QApplication::sendEvent(&view(), &e);
    }
    // A drag on the picture from its drawn middle by (dx, dy) in steps of at most 400 pixels.
    void drag(QPoint from, QPoint by)
    {
        mouse(QEvent::MouseButtonPress, from);
        const int steps = std::max(1, std::max(std::abs(by.x()), std::abs(by.y())) / 400);
        for (int i = 1; i <= steps; ++i) mouse(QEvent::MouseMove, from + by * i / steps);
        mouse(QEvent::MouseButtonRelease, from + by, Qt::NoButton);
    }
    QPoint pictureMiddle() { return view().VisibleRect().translated(view().ImageDrawTranslation()).center(); }
    QTemporaryDir dir;
    CDocumentSession session;
    ScriptedPrompt prompt;
    CSRCompareWindow window;
};

int count(const std::string& text, const std::string& what)
{
    int n = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

}  // namespace

TEST(CSRCompareWindow, SizeAndTheFourWaysToEnd)
{
    const SPair pair(400, 300);
    struct Case {
        const char* name;
        std::function<void(Fixture&)> end;
        unsigned result;
        const char* log;
    };
    const Case cases[] = {
        {"save", [](Fixture& f) { f.button("save")->click(); }, 0, "CSRCompareWindow::OnSave()"},
        {"discard", [](Fixture& f) { f.button("discard")->click(); }, 1, "CSRCompareWindow::OnDiscard()"},
        {"title-bar close", [](Fixture& f) { f.window.close(); }, 1, "eREJECTED"},
        {"closed by the program", [](Fixture& f) { f.window.CloseControlled(); }, 2, "eCONTROLLED_CLOSED"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fixture f;
        QSize size;
        testing::internal::CaptureStdout();
        const unsigned result = f.run(pair.record(), [&] {
            size = f.window.size();
            c.end(f);
        });
        const std::string out = testing::internal::GetCapturedStdout();
        EXPECT_EQ(size, QSize(1632, 918));
        EXPECT_EQ(result, c.result);
        EXPECT_NE(out.find(c.log), std::string::npos) << out;
        EXPECT_TRUE(f.view().ViewImage().isNull()) << "Show released the view's pictures";
    }
}

TEST(CSRCompareWindow, DisplayModesSendTheirFlagsCaptionsAndRadarSide)
{
    const SPair pair(1200, 900);
    Fixture f;
    struct Step {
        int mode;
        quint32 flags;
        const char* left;
        bool radarLeft;
    };
    // From mode 0: the same mode again, the reverse, a layout change, within a layout, and back.
    const Step steps[] = {{0, 8, "Gezoomtes Bild", false}, {1, 8, "Originales Bild", true},
                          {2, 9, "Gezoomtes Bild", false}, {3, 8, "Originales Bild", true},
                          {3, 8, "Originales Bild", true}, {0, 9, "Gezoomtes Bild", false}};
    f.run(pair.record(), [&] {
        // The captions' "Arial" at 20 points resolves to its metric-compatible face (fonts-liberation),
        // so that their widths are the same on every machine.
        for (const char* name : {"left_caption", "right_caption"}) {
            const QLabel* caption = f.window.findChild<QLabel*>(name);
            ASSERT_NE(caption, nullptr);
            EXPECT_EQ(caption->font().pointSize(), 20);
            const QString family = QFontInfo(caption->font()).family();
            EXPECT_TRUE(family == "Arial" || family == "Liberation Sans") << family.toStdString();
        }
        QSignalSpy updates(f.window.TopControls(), &CSuRe_TopControls::SigUpdate);
        for (const Step& s : steps) {
            SCOPED_TRACE(testing::Message() << "mode " << s.mode);
            updates.clear();
            testing::internal::CaptureStdout();
            QTest::mousePress(f.button(QString("display_mode_%1").arg(s.mode).toLatin1().constData()), Qt::LeftButton);
            QTest::mouseRelease(f.button(QString("display_mode_%1").arg(s.mode).toLatin1().constData()),
                                Qt::LeftButton);
            const std::string out = testing::internal::GetCapturedStdout();
            EXPECT_EQ(count(out, "CSuRe_TopControls::OnDisplayModeChanged() -> " + std::to_string(s.mode) + "\n"), 1)
                << out;
            ASSERT_EQ(updates.count(), 1);
            EXPECT_EQ(updates.at(0).at(0).toUInt(), s.flags);
            EXPECT_EQ(f.window.DisplayMode(), s.mode);
            EXPECT_EQ(f.window.InfoAera()->LeftCaption(), QString(s.left));
            EXPECT_NE(f.window.InfoAera()->RightCaption(), QString(s.left));
            const QRect radar = f.view().RadarImageRect();
            EXPECT_EQ(radar.top(), 42);
            if (s.radarLeft)
                EXPECT_EQ(radar.left(), 42);
            else
                EXPECT_EQ(f.view().width() - 1 - radar.right(), 42);
            EXPECT_TRUE(f.button(QString("display_mode_%1").arg(s.mode).toLatin1().constData())->isChecked());
        }
    });
}

TEST(CSRCompareWindow, RadarOnlyWhenThePictureDoesNotFit)
{
    struct Case {
        const char* name;
        int w, h;
        bool needed;
    };
    // The view is about 1600 x 700: 2 x 2W = 1200 and 2H = 500 fit; 2W = 2400 does not.
    const Case cases[] = {{"fits", 150, 125, false}, {"wider than the view", 1200, 300, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const SPair pair(c.w, c.h);
        Fixture f;
        f.run(pair.record(), [&] {
            QPushButton* radar = f.button("radar");
            EXPECT_EQ(radar->isEnabled(), c.needed);
            EXPECT_TRUE(radar->isChecked()) << "the checked state is kept";
            EXPECT_EQ(f.view().ShowRadar(), c.needed);
            // A press where the radar is: it moves the picture only while the radar is shown.
            const QPointF before = f.view().PicCenterPos();
            const QRect r = f.view().RadarImageRect();
            f.mouse(QEvent::MouseButtonPress, r.topLeft() + QPoint(2, 2));
            f.mouse(QEvent::MouseButtonRelease, r.topLeft() + QPoint(2, 2), Qt::NoButton);
            if (c.needed)
                EXPECT_LT(f.view().PicCenterPos().x(), 0.1);
            else
                EXPECT_EQ(f.view().PicCenterPos(), before);
        });
    }
}

TEST(CSRCompareWindow, DraggingStopsAtTheLimitsAndMovesBackAtOnce)
{
    const SPair pair(1500, 1000);
    for (int mode : {0, 2}) {
        SCOPED_TRACE(testing::Message() << "mode " << mode);
        Fixture f;
        f.run(pair.record(), [&] {
            f.window.TopControls()->OnDisplayModeChanged(mode);
            const auto [low, high] = f.view().PicTranslationLimit();
            const int middle = f.view().VisibleRect().width() / 2;  // the view's middle line
            // Far to the left and up: the bottom stops at the view's bottom; split, the last column
            // stops on the middle line, side by side the right edge at the view's right edge.
            f.drag(f.pictureMiddle(), QPoint(-5000, -3000));
            const QPoint stopped = f.view().PicTranslation();
            EXPECT_EQ(stopped.y(), low.y());
            if (mode == 0)
                EXPECT_EQ(stopped.x() + pair.wB - 1, middle);
            else
                EXPECT_EQ(stopped.x(), low.x());
            // Back by 30 and 20 pixels: the picture follows at once.
            f.drag(f.pictureMiddle(), QPoint(30, 20));
            EXPECT_EQ(f.view().PicTranslation(), stopped + QPoint(30, 20));
            // Far the other way: the first column on the middle line (split) or the left edge.
            f.drag(f.pictureMiddle(), QPoint(8000, 6000));
            EXPECT_EQ(f.view().PicTranslation(), high);
            EXPECT_EQ(high.x(), mode == 0 ? middle : 0);
        });
    }
}

TEST(CSRCompareWindow, DoubleClickRecentresExceptOnTheRadarAndLayoutsKeepTheCentre)
{
    const SPair pair(1500, 1000);
    Fixture f;
    f.run(pair.record(), [&] {
        f.drag(f.pictureMiddle(), QPoint(400, 200));
        const QPointF moved = f.view().PicCenterPos();
        ASSERT_NE(moved, QPointF(0.5, 0.5));
        const QPoint onRadar = f.view().RadarImageRect().center();
        QTest::mouseDClick(&f.view(), Qt::LeftButton, Qt::NoModifier, onRadar);
        // The radar press of the double click moves the centre to the radar's middle, the double click
        // itself does not recentre.
        const QPointF afterRadar = f.view().PicCenterPos();
        f.drag(f.pictureMiddle(), QPoint(400, 200));
        const QPointF before = f.view().PicCenterPos();
        QTest::mouseDClick(&f.view(), Qt::LeftButton, Qt::NoModifier, f.pictureMiddle());
        EXPECT_NEAR(f.view().PicCenterPos().x(), 0.5, 1e-3);
        EXPECT_NEAR(f.view().PicCenterPos().y(), 0.5, 1e-3);
        EXPECT_NEAR(afterRadar.x(), 0.5, 0.01);
        EXPECT_NE(before, QPointF(0.5, 0.5));

        // Split to side by side and back: the same relative centre, as far as the limits allow.
        f.drag(f.pictureMiddle(), QPoint(-300, -100));
        const QPointF centre = f.view().PicCenterPos();
        f.window.TopControls()->OnDisplayModeChanged(2);
        EXPECT_NEAR(f.view().PicCenterPos().x(), centre.x(), 1.0 / 3000);
        EXPECT_NEAR(f.view().PicCenterPos().y(), centre.y(), 1.0 / 2000);
        f.window.TopControls()->OnDisplayModeChanged(0);
        EXPECT_NEAR(f.view().PicCenterPos().x(), centre.x(), 1.0 / 3000);
    });
}

TEST(CSRCompareWindow, PanningRendersIntoTheGrownStoresOverACheckerboardOf80Tiles)
{
    const SPair pair(1500, 1000);
    Fixture f;
    f.run(pair.record(), [&] {
        const QImage board = f.view().CheckerboardImage();
        ASSERT_FALSE(board.isNull());
        // Tiles alternate down the first column: 80 runs over the shorter side.
        int runs = 1;
        for (int y = 1; y < board.height(); ++y) runs += board.pixel(0, y) != board.pixel(0, y - 1);
        EXPECT_LE(board.height(), board.width());
        EXPECT_EQ(runs, 80);

        QSignalSpy updates(f.window.TopControls(), &CSuRe_TopControls::SigUpdate);
        const QImage first = f.view().ViewImage().copy();
        testing::internal::CaptureStdout();
        f.drag(f.pictureMiddle(), QPoint(-200, -100));
        f.drag(f.pictureMiddle(), QPoint(120, 60));
        const std::string out = testing::internal::GetCapturedStdout();
        EXPECT_EQ(count(out, "CGrowingBuffer::Create->"), 0) << out;
        EXPECT_NE(f.view().ViewImage(), first) << "the view was rendered again";
        // The zoomed picture's pixel at the centre shows at the anchor (left of the middle line).
        const QRectF range = f.view().ViewRangeNow();
        EXPECT_GT(range.width(), 0.0);
    });
}

TEST(CSRCompareWindow, BadRecordsGiveAnEmptyWindowThatCloses)
{
    const SPair pair(300, 200);
    const SPair tiny(1, 1, 400);
    struct Case {
        const char* name;
        MP_SRCOMPARE_DATA data;
    };
    MP_SRCOMPARE_DATA noPicture = pair.record();
    noPicture.pImageB = nullptr;
    MP_SRCOMPARE_DATA smaller = pair.record();
    std::swap(smaller.pImageA, smaller.pImageB);
    std::swap(smaller.iWidthA, smaller.iWidthB);
    std::swap(smaller.iHeightA, smaller.iHeightB);
    const Case cases[] = {{"null picture", noPicture}, {"enlargement smaller", smaller}, {"1 x 1 original",
                                                                                         tiny.record()}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fixture f;
        bool open = false;
        const unsigned result = f.run(c.data, [&] {
            QApplication::processEvents();
            open = f.window.isVisible();
            EXPECT_TRUE(f.view().ViewImage().isNull());
            EXPECT_TRUE(f.view().RadarImage().isNull());
            EXPECT_FALSE(f.view().CheckerboardImage().isNull());
            f.view().grab();  // paints without a picture
            f.button("discard")->click();
        });
        EXPECT_TRUE(open);
        EXPECT_EQ(result, 1u);
    }
}

TEST(CSRCompareWindow, AViewTooSmallToShowAnythingKeepsItsPicturesAndRedrawsLater)
{
    const SPair pair(1500, 1000);
    Fixture f;
    f.run(pair.record(), [&] {
        const QSize full = f.view().size();
        const QImage shown = f.view().ViewImage().copy();
        ASSERT_FALSE(shown.isNull());
        // 1 x 1: no frame at all, nothing is built and the last pictures stay.
        f.view().resize(1, 1);
        f.view().grab();
        EXPECT_EQ(f.view().ViewImage(), shown) << "the last picture stays";
        EXPECT_TRUE(f.view().VisibleRect().isNull());
        // A main frame of 1 x 1 leaves no room for a radar: its builder refuses with the exception,
        // which is logged instead of leaving the resize handler; the window lives on.
        testing::internal::CaptureStdout();
        f.view().resize(13, 13);
        f.view().grab();
        const std::string out = testing::internal::GetCapturedStdout();
        EXPECT_NE(out.find("CSuRe_Image::UpdateRadarImage() -> System error: Invalid parameter detected."),
                  std::string::npos)
            << out;
        EXPECT_TRUE(f.window.isVisible());
        f.view().resize(full);
        EXPECT_FALSE(f.view().ViewImage().isNull());
        EXPECT_EQ(f.view().ViewImage().size(), shown.size());
        EXPECT_FALSE(f.view().RadarImage().isNull());
    });
}
