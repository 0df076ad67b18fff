// The panorama viewer offscreen over pictures of its own, with its render clock in the test's hands:
// the view fitted to the screen, the first frame and the timer interval it gives, the joystick drag
// and the wheel through the view area (the wheel ignored while the left button is held), the
// automatic swing switched off by every other control, the reset by a new document, idle ticks, the
// invert switches in "panorama.ini" (written, restored, missing, unreadable), and pictures that are
// missing, tiny or extremely wide.
#include <QIcon>
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>
#include <cmath>
#include <unistd.h>

#include "CDocumentSession.h"
#include "FlatResultPicture.h"
#include "HDRCursor.h"
#include "HDRPanoramaView.h"
#include "ResourcesInit.h"
#include "ScriptedPrompt.h"
#include "panoviewQLabel.h"
#include "panoviewQScrollArea.h"

namespace {

const QSize kScreen(1920, 1080);

// A viewer over a flat grey picture (0x8000: every view pixel 0x808080) whose renders take
// renderMs on the test's clock. Open shows it without its timer, so that only Tick moves it.
struct Viewer {
    explicit Viewer(const IResultPicture* picture = nullptr, QSize screen = kScreen)
        : session(dir.path() + "/"),
          grey(64, 32, 0x8000),
          window(session, prompt, nullptr, screen, picture ? picture : &grey)
    {
        window.SetClock([this] {
            const double t = now;
            now += renderMs;
            return t;
        });
    }
    void Open()
    {
        window.show();
        ASSERT_NE(window.Timer(), nullptr);
        window.Timer()->stop();
    }
    QWidget* Viewport() const { return window.ScrollArea()->viewport(); }
    void Wheel(int delta)
    {
        QWheelEvent e(QPointF(50, 50), Viewport()->mapToGlobal(QPointF(50, 50)), QPoint(), QPoint(0, delta),
                      QApplication::mouseButtons(), Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(Viewport(), &e);
    }
    void Drag(QPoint from, QPoint to)
    {
        QTest::mousePress(Viewport(), Qt::LeftButton, {}, from);
        QTest::mouseMove(Viewport(), to);
        QTest::mouseRelease(Viewport(), Qt::LeftButton, {}, to);
    }

    bool cursors = (HDRCursor::Init(), true);  // the view area's cursor is one of the program's
    QTemporaryDir dir;
    double now = 5000.0;
    double renderMs = 20.0;
    CDocumentSession session;
    ScriptedPrompt prompt;
    FlatResultPicture grey;
    HDRPanoramaView window;
};

bool allGrey(const QImage& image)
{
    for (int y = 0; y < image.height(); y += 7)
        for (int x = 0; x < image.width(); x += 5)
            if ((image.pixel(x, y) & 0xFFFFFFu) != 0x808080u) return false;
    return true;
}

}  // namespace

TEST(HDRPanoramaView, ViewFitsTheScreenWithItsButtons)
{
    // The program's resources and icon theme, as the main window has them before any tool window is built.
    BrelvioInitResources();
    const QString theme = QIcon::themeName();
    QIcon::setThemeName(QStringLiteral("silk"));
    Viewer v;
    EXPECT_EQ(v.window.ViewSize(), QSize(1728, 864));
    EXPECT_EQ(v.window.ScrollArea()->size(), QSize(1728, 864));
    EXPECT_EQ(v.window.Label()->size(), QSize(1728, 864));
    EXPECT_EQ(v.window.windowTitle(), "Panorama Viewer");
    EXPECT_EQ(v.window.ScrollArea()->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_TRUE(v.window.ScrollArea()->hasMouseTracking());
    EXPECT_EQ(v.window.Timer(), nullptr);
    struct Case {
        QPushButton* button;
        QSize size;
        bool checkable;
    } cases[] = {{v.window.ResetButton(), {106, 34}, false},
                 {v.window.VertikalInvertButton(), {34, 34}, true},
                 {v.window.HorizontalInvertButton(), {34, 34}, true},
                 {v.window.AutoButton(), {106, 34}, true},
                 {v.window.ExitButton(), {106, 34}, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button->text().toStdString());
        EXPECT_EQ(c.button->size(), c.size);
        EXPECT_EQ(c.button->isCheckable(), c.checkable);
        EXPECT_FALSE(c.button->isChecked());
        EXPECT_EQ(c.button->toolTip(), HDRInfoDialog::ToolTipFrame(c.button->toolTip().section("<p>", 1, 1).section("</p>", 0, 0)));
        EXPECT_TRUE(c.button->toolTip().contains("tooltip Panoramaview"));
    }
    EXPECT_FALSE(v.window.VertikalInvertButton()->icon().isNull());
    QIcon::setThemeName(theme);
    Viewer wide(nullptr, QSize(3840, 1000));
    EXPECT_EQ(wide.window.ViewSize(), QSize(1920, 960));
}

TEST(HDRPanoramaView, ShowRendersAFrameAndTimesTheTimerByIt)
{
    Viewer v;
    v.Open();
    // The first frame at once, timed at 20 ms: a timer of 1.5 x 20 + 1 = 31 ms.
    EXPECT_FLOAT_EQ(v.window.Label()->m_fRenderTime, 20.0f);
    EXPECT_FLOAT_EQ(v.window.TimerInterval(), 31.0f);
    EXPECT_EQ(v.window.Timer()->interval(), 31);
    const QImage frame = v.window.Label()->pixmap().toImage();
    ASSERT_EQ(frame.size(), QSize(1728, 864));
    EXPECT_TRUE(allGrey(frame));
    // The ticks move by the interval: the first one by the 1 ms the viewer starts with, the next by 31 ms.
    const double first = -1.57 + 0.003 / 30.0;
    EXPECT_NEAR(v.window.Motion().fYaw, first, 1e-6);
    v.window.calcView();
    EXPECT_NEAR(v.window.Motion().fYaw, first + 0.003 * (1 - 0.05 / 30.0) * 31 / 30.0, 1e-6);

    // A slower render gives a longer interval at the next show.
    v.window.done(QDialog::Rejected);
    EXPECT_EQ(v.window.Timer(), nullptr);
    v.renderMs = 100.0;
    v.Open();
    EXPECT_EQ(v.window.Timer()->interval(), 151);
    v.window.close();
    EXPECT_EQ(v.window.Timer(), nullptr);
}

TEST(HDRPanoramaView, DragAndWheelSteerThroughTheViewArea)
{
    Viewer v;
    v.Open();
    const float zoom = v.window.Motion().fZoom;
    // Pressed at (400, 300), dragged to (250, 375): the offset (150, -75) sets the speeds.
    v.Drag(QPoint(400, 300), QPoint(250, 375));
    EXPECT_NEAR(v.window.Motion().fYawSpeed, 150.0 / 15000 / std::sqrt(zoom) * 2, 1e-7);
    EXPECT_NEAR(v.window.Motion().fPitchSpeed, -75.0 / -7500 / std::sqrt(zoom) * 2, 1e-7);
    // Inverted both ways by the buttons.
    v.window.VertikalInvertButton()->click();
    v.window.HorizontalInvertButton()->click();
    v.Drag(QPoint(400, 300), QPoint(250, 375));
    EXPECT_NEAR(v.window.Motion().fYawSpeed, -150.0 / 15000 / std::sqrt(zoom) * 2, 1e-7);
    EXPECT_NEAR(v.window.Motion().fPitchSpeed, 75.0 / -7500 / std::sqrt(zoom) * 2, 1e-7);

    v.Wheel(120);
    EXPECT_FLOAT_EQ(v.window.Motion().fTargetZoom, 1.48f * zoom);
    v.Wheel(-120);
    EXPECT_FLOAT_EQ(v.window.Motion().fTargetZoom, 0.52f * zoom);
    // With the left button held the wheel changes nothing.
    QWindow* handle = v.window.windowHandle();
    ASSERT_NE(handle, nullptr);
    const QPoint inside = v.Viewport()->mapTo(&v.window, QPoint(20, 20));
    QTest::mousePress(handle, Qt::LeftButton, {}, inside);
    ASSERT_TRUE(QApplication::mouseButtons() & Qt::LeftButton);
    v.Wheel(120);
    EXPECT_FLOAT_EQ(v.window.Motion().fTargetZoom, 0.52f * zoom);
    QTest::mouseRelease(handle, Qt::LeftButton, {}, inside);
    v.window.close();
}

TEST(HDRPanoramaView, EveryOtherControlSwitchesTheSwingOff)
{
    struct Case {
        const char* name;
        void (*act)(Viewer&);
    } cases[] = {
        {"drag", [](Viewer& v) { v.Drag(QPoint(300, 300), QPoint(310, 290)); }},
        {"wheel", [](Viewer& v) { v.Wheel(120); }},
        {"reset", [](Viewer& v) { v.window.ResetButton()->click(); }},
        {"a new document", [](Viewer& v) { emit v.session.documentClosing(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Viewer v;
        v.Open();
        v.window.AutoButton()->click();
        ASSERT_TRUE(v.window.AutoButton()->isChecked());
        EXPECT_TRUE(v.window.Motion().bAutomatic);
        EXPECT_EQ(v.window.Motion().fYawSpeed, 0.0f);
        v.window.calcView();
        v.window.calcView();
        EXPECT_EQ(v.window.Motion().iAutoStep, 8);
        c.act(v);
        EXPECT_FALSE(v.window.AutoButton()->isChecked());
        EXPECT_FALSE(v.window.Motion().bAutomatic);
        v.window.close();
    }
    // Reset and a new document give the start values.
    Viewer v;
    v.window.cursorDrag(900, 900);
    v.window.wheelZoom(600);
    emit v.session.documentClosing();
    EXPECT_FLOAT_EQ(v.window.Motion().fYaw, -1.57f);
    EXPECT_FLOAT_EQ(v.window.Motion().fYawSpeed, 0.003f);
    EXPECT_FLOAT_EQ(v.window.Motion().fZoom, 1.3f);
    EXPECT_FLOAT_EQ(v.window.Motion().fTargetZoom, 1.0f);
}

TEST(HDRPanoramaView, SettledViewRendersNothing)
{
    Viewer v;
    v.Open();
    for (int i = 0; i < 2000 && v.window.Renders() < 1900; ++i) v.window.calcView();
    const int renders = v.window.Renders();
    EXPECT_LT(renders, 1900);  // it came to rest
    EXPECT_LT(std::fabs(v.window.Motion().fZoom - 1.0f), 0.01f);
    v.renderMs = 77.0;
    v.window.calcView();
    v.window.calcView();
    EXPECT_EQ(v.window.Renders(), renders);
    EXPECT_FLOAT_EQ(v.window.Label()->m_fRenderTime, 20.0f);  // not measured anew
    v.window.wheelZoom(120);
    v.window.calcView();
    EXPECT_EQ(v.window.Renders(), renders + 1);
    EXPECT_FLOAT_EQ(v.window.Label()->m_fRenderTime, 77.0f);
    v.window.close();
}

TEST(HDRPanoramaView, InvertSwitchesLiveInPanoramaIni)
{
    Viewer v;
    const QString file = v.session.SettingsPath() + "panorama.ini";
    EXPECT_EQ(v.window.SettingsFile(), file);
    // No file: the switches keep what they were.
    v.window.VertikalInvertButton()->setChecked(true);
    v.window.mouseVertikalInvertClicked();
    QFile::remove(file);
    v.Open();
    EXPECT_TRUE(v.window.VertikalInvertButton()->isChecked());
    EXPECT_TRUE(v.window.MouseVertikalInvert());
    v.window.close();

    // A click on one button writes both keys.
    v.window.HorizontalInvertButton()->click();
    {
        const QSettings ini(file, QSettings::IniFormat);
        EXPECT_EQ(ini.allKeys().size(), 2);
        EXPECT_TRUE(ini.value("mousevertikalinvert").toBool());
        EXPECT_TRUE(ini.value("mousehorizontalinvert").toBool());
    }
    QFile in(file);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly));
    const QByteArray text = in.readAll();
    EXPECT_TRUE(text.contains("[General]")) << text.toStdString();
    in.close();

    // The next show (of another viewer over the same folder) restores the buttons; a missing key is false.
    {
        QSettings ini(file, QSettings::IniFormat);
        ini.remove("mousevertikalinvert");
    }
    HDRPanoramaView other(v.session, v.prompt, nullptr, kScreen, &v.grey);
    other.VertikalInvertButton()->setChecked(true);
    other.show();
    EXPECT_FALSE(other.VertikalInvertButton()->isChecked());
    EXPECT_FALSE(other.MouseVertikalInvert());
    EXPECT_TRUE(other.HorizontalInvertButton()->isChecked());
    EXPECT_TRUE(other.MouseHorizontalInvert());
    other.close();

    // A file that cannot be read counts as missing: a folder in its place, or (for a user other than root,
    // who reads any file) one of mode 000.
    ASSERT_TRUE(QFile::remove(file));
    ASSERT_TRUE(QDir().mkdir(file));
    HDRPanoramaView blocked(v.session, v.prompt, nullptr, kScreen, &v.grey);
    blocked.HorizontalInvertButton()->setChecked(true);
    blocked.show();
    EXPECT_TRUE(blocked.HorizontalInvertButton()->isChecked());
    blocked.close();
    ASSERT_TRUE(QDir().rmdir(file));
    if (geteuid() != 0) {
        {
            QSettings ini(file, QSettings::IniFormat);
            ini.setValue("mousehorizontalinvert", false);
        }
        ASSERT_TRUE(QFile::setPermissions(file, QFileDevice::Permissions()));
        HDRPanoramaView locked(v.session, v.prompt, nullptr, kScreen, &v.grey);
        locked.HorizontalInvertButton()->setChecked(true);
        locked.show();
        EXPECT_TRUE(locked.HorizontalInvertButton()->isChecked());
        locked.close();
    }
}

TEST(HDRPanoramaView, MissingTinyAndExtremePictures)
{
    // No picture: an empty view that still moves and is timed.
    {
        HDRCursor::Init();
        QTemporaryDir dir;
        CDocumentSession session(dir.path() + "/");
        ScriptedPrompt prompt;
        HDRPanoramaView window(session, prompt, nullptr, kScreen);
        window.show();
        EXPECT_TRUE(window.Label()->pixmap().isNull());
        EXPECT_EQ(window.Renders(), 0);
        const float yaw = window.Motion().fYaw;
        window.calcView();
        EXPECT_GT(window.Motion().fYaw, yaw);
        window.close();
    }
    for (QSize size : {QSize(1, 1), QSize(20000, 10), QSize(10, 2000)}) {
        SCOPED_TRACE(size.width());
        FlatResultPicture picture(size.width(), size.height(), 0x8000);
        Viewer v(&picture);
        v.Open();
        EXPECT_EQ(v.window.Renders(), 1);
        EXPECT_TRUE(allGrey(v.window.Label()->pixmap().toImage()));
        v.window.close();
    }
}
