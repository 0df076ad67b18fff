// The crop window offscreen on a picture of its own: size from the screen, the preset list, what
// accepting, saving and closing hand back, and the help-line controls.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QDoubleSpinBox>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>
#include <string>
#include <vector>

#include "CComboBox.h"
#include "CCropLabel.h"
#include "CCropWindow.h"
#include "CDocumentSession.h"
#include "FlatResultPicture.h"
#include "ScriptedPrompt.h"

namespace {

// Works a real crop window without a user: a queued action operates the controls while the
// window's own Show() runs, then ends it by accepting, rejecting or closing. What the action reads
// in the open window is mostly copied into outer variables and checked after the run, next to the
// result that Show() hands back. The size test builds its windows directly because it only varies
// the screen, and the caption test paints straight into an image without opening a window.
struct Fixture {
    explicit Fixture(int w = 1200, int h = 800, CCropWindow::EMode mode = CCropWindow::eMODE_RESULT)
        : session(dir.path() + "/"),
          picture(w, h, 0x8000),
          window(session, prompt, mode, nullptr, QSize(1000, 800), &picture)
    {}
    // Runs the window; action runs once it is open and ends it.
    SCropResult run(const std::function<void()>& action)
    {
        // The zero timeout only queues the action, so it starts once Show() processes events. An
        // action that leaves the window open would keep this call from returning.
        QTimer::singleShot(0, &window, action);
        return window.Show();
    }
    // The order of these members matters: the session takes the folder's path, and the window
    // takes the session, the prompt and the picture. They are built from top to bottom and
    // destroyed in reverse, so the window goes first.
    QTemporaryDir dir;
    CDocumentSession session;
    ScriptedPrompt prompt;
    FlatResultPicture picture;
    CCropWindow window;
};

}  // namespace

TEST(CCropWindow, SizeAndHandlesFollowTheScreen)
{
    QTemporaryDir dir;
    CDocumentSession session(dir.path() + "/");
    ScriptedPrompt prompt;
    struct Case {
        QSize screen, window;
        int handle;
    };
    // The expected window is 80 percent of the screen in both directions, for example 2560 x 0.8 =
    // 2048 and 1440 x 0.8 = 1152.
    for (const Case& c : {Case{{2560, 1440}, {2048, 1152}, 5}, Case{{1440, 900}, {1152, 720}, 3},
                          Case{{2880, 1800}, {2304, 1440}, 6}}) {
        SCOPED_TRACE(c.screen.width());
        CCropWindow w(session, prompt, CCropWindow::eMODE_RESULT, nullptr, c.screen);
        // Equal minimum and maximum sizes mean that the window cannot be resized.
        EXPECT_EQ(w.minimumSize(), c.window);
        EXPECT_EQ(w.maximumSize(), c.window);
        EXPECT_EQ(w.HandleSize(), c.handle);
    }
}

TEST(CCropWindow, PresetListFollowsThePictureSize)
{
    struct Case {
        int w, h;
        const char* line;
        int index, count;
    };
    for (const Case& c : {Case{1200, 800, "CCropWindow::SetUpAspectRatios() -> 80 Item(s) available.", 1, 80},
                          Case{79, 800, "CCropWindow::SetUpAspectRatios() -> 1 Item(s) available.", 0, 1}}) {
        SCOPED_TRACE(c.w);
        Fixture f(c.w, c.h);
        // A combo box without a selection reports -1, so -2 shows that the action never ran.
        int index = -2, count = -1;
        bool comboEnabled = true;
        // Capturing starts after the fixture is built, so the line must be printed while the
        // window opens. The checks wait until capturing has ended, which keeps their failure
        // messages out of the captured text.
        testing::internal::CaptureStdout();
        f.run([&] {
            index = f.window.AspectBox()->currentIndex();
            count = f.window.AspectBox()->count();
            comboEnabled = f.window.AspectBox()->isEnabled();
            f.window.OnReject();
        });
        const std::string out = testing::internal::GetCapturedStdout();
        EXPECT_NE(out.find(c.line), std::string::npos) << out;
        EXPECT_EQ(index, c.index);
        EXPECT_EQ(count, c.count);
        // With a single entry there is nothing to choose, so the box is disabled.
        EXPECT_EQ(comboEnabled, c.count > 1);
    }
}

TEST(CCropWindow, AcceptingSavingAndClosing)
{
    // Mode 1 cannot be accepted without a selection; with one it hands back its relative rectangle.
    Fixture series(1200, 800, CCropWindow::eMODE_EXPOSURE_SERIES);
    // Both flags start with the opposite of the expected value, so an action that never ran fails
    // the test.
    bool enabledBefore = true, enabledAfter = false;
    const SCropResult cropped = series.run([&] {
        series.window.AspectBox()->setCurrentIndex(0);  // free aspect: the whole frame is no selection
        enabledBefore = series.window.AcceptButton()->isEnabled();
        CCropSelection& s = series.window.Label()->Selection();
        const CCropSelection::SRect fr = s.Frame();
        // Cutting a quarter off the left side gives a relative left edge of about 0.25, give or
        // take the rounding to whole pixels, while the right edge stays exactly 1.
        s.SetSelection(fr.left + fr.Width() / 4, fr.top, fr.right, fr.bottom);
        // The selection was set directly and not with the mouse, so the window is updated before
        // the button's state is read.
        series.window.Update(1);
        enabledAfter = series.window.AcceptButton()->isEnabled();
        series.window.AcceptButton()->click();
    });
    EXPECT_FALSE(enabledBefore);
    EXPECT_TRUE(enabledAfter);
    ASSERT_FALSE(cropped.bCancelled);
    EXPECT_TRUE(cropped.cropData.bCropUsed);
    EXPECT_NEAR(cropped.cropData.rectRel.left, 0.25f, 0.01f);
    EXPECT_EQ(cropped.cropData.rectRel.right, 1.0f);

    // Mode 0 saves without a selection and carries the caption.
    Fixture result;
    const SCropResult saved = result.run([&] {
        result.window.AspectBox()->setCurrentIndex(0);
        result.window.CaptionEdit()->setText(QStringLiteral("Hallo"));
        result.window.OnAccept();
    });
    ASSERT_FALSE(saved.bCancelled);
    EXPECT_FALSE(saved.cropData.bCropUsed);
    EXPECT_EQ(saved.cropData.rectRel.left, 0.0f);
    EXPECT_EQ(saved.cropData.rectRel.bottom, 1.0f);
    EXPECT_EQ(saved.cropData.strText, QStringLiteral("Hallo"));
    EXPECT_EQ(saved.cropData.iHelperType, 0) << "help-line settings are not handed back";

    // The same window is opened a second time, after a run that left "Hallo" in the caption field.
    const SCropResult closed = result.run([&] { result.window.close(); });
    EXPECT_TRUE(closed.bCancelled);
    EXPECT_TRUE(result.window.CaptionEdit()->text().isEmpty()) << "every opening starts afresh";
}

TEST(CCropWindow, HelpLineControlsAndTypedRatio)
{
    Fixture f;
    bool flipAfterThirds = true, flipAfterSpiral = false;
    float typedHeight = 0;
    f.run([&] {
        f.window.HelperButton(2)->click();
        flipAfterThirds = f.window.FlipButton(0)->isEnabled();
        f.window.HelperButton(3)->click();
        flipAfterSpiral = f.window.FlipButton(0)->isEnabled() && f.window.FlipButton(1)->isEnabled();
        // The third helper button stands for type 2, so the type is not the button's index. It is
        // read from the open window because the accepted result does not carry it.
        EXPECT_EQ(f.window.GetCropData().iHelperType, 2);
        // A typed width far above what the frame allows over height 1 raises the height.
        f.window.AspectBox()->setCurrentIndex(4);  // a fixed preset: its values can be typed
        const float ratioMax = f.window.Label()->Selection().RatioMax();
        // The height has to be typed first. With a largest ratio R, the width 2R over height 1
        // gives the ratio 2R, twice what is allowed, so the height must rise to 2R / R = 2.
        f.window.RatioField(1)->setValue(1.0);
        f.window.RatioField(0)->setValue(static_cast<double>(2.0f * ratioMax));
        typedHeight = static_cast<float>(f.window.RatioField(1)->value());
        f.window.OnReject();
    });
    EXPECT_FALSE(flipAfterThirds);
    EXPECT_TRUE(flipAfterSpiral);
    EXPECT_NEAR(typedHeight, 2.0f, 0.011f);
}

TEST(CCropWindow, KeyMovesStepOneFiveAndTenPixels)
{
    Fixture f;
    struct Case {
        int id;
        QPoint delta;
    };
    std::vector<QPoint> moved;
    f.run([&] {
        f.window.AspectBox()->setCurrentIndex(0);
        CCropSelection& s = f.window.Label()->Selection();
        const CCropSelection::SRect fr = s.Frame();
        for (const Case& c : {Case{0, {-1, 0}}, Case{5, {5, 0}}, Case{6, {0, -5}}, Case{11, {0, 10}}}) {
            // Each move starts from the same 100 x 100 square, set 100 pixels in from the frame's
            // left and top, so even the ten-pixel step does not meet those edges.
            s.SetSelection(fr.left + 100, fr.top + 100, fr.left + 200, fr.top + 200);
            f.window.Label()->OnMoveSelection(c.id);
            // Stores the deviation from the expected step. For id 5 the left edge goes from 100 to
            // 105, and 105 - 100 - 5 leaves 0.
            moved.push_back(QPoint(s.Selection().left - fr.left - 100, s.Selection().top - fr.top - 100) - c.delta);
            EXPECT_EQ(s.Selection().right - s.Selection().left, 100) << c.id;
        }
        f.window.OnReject();
    });
    // Four zero points also prove that all four moves ran.
    EXPECT_EQ(moved, std::vector<QPoint>(4, QPoint(0, 0)));
}

TEST(CCropWindow, CaptionLiesAtItsEdgeWithoutABox)
{
    // Glyphs differ between fonts: only where the caption lies is compared, never its pixels.
    struct Case {
        bool bottom;
        // The picture has 2000 rows. A bottom caption may use rows 1000 to 1899 and a top one rows
        // 100 to 999, which leaves 100 rows free at the outer edge.
        int rowsFrom, rowsTo;  // the band of rows the caption must stay in
    };
    for (const Case& c : {Case{true, 1000, 1900}, Case{false, 100, 1000}}) {
        SCOPED_TRACE(c.bottom);
        QImage picture(3000, 2000, QImage::Format_RGB32);
        picture.fill(Qt::black);
        SCropData data;
        data.strText = QStringLiteral("Brelvio");
        data.bTextBottom = c.bottom;
        data.bTextBackground = true;  // the saved picture never gets the box
        {
            // The block ends the painter before the pixels are read.
            QPainter painter(&picture);
            CCropWindow::DrawText(painter, data);
        }
        int white = 0, outside = 0, other = 0;
        // Every second row and column is sampled, about a quarter of the pixels, so the counts
        // below are of samples.
        for (int y = 0; y < picture.height(); y += 2)
            for (int x = 0; x < picture.width(); x += 2) {
                const QRgb p = picture.pixel(x, y);
                if (p == qRgb(0, 0, 0)) continue;
                if (p == qRgb(255, 255, 255))
                    ++white;
                else
                    ++other;
                if (y < c.rowsFrom || y >= c.rowsTo) ++outside;
            }
        EXPECT_GT(white, 500);
        EXPECT_EQ(outside, 0) << "nothing within the 100-pixel margin or on the other half";
        EXPECT_LT(other, white) << "glyph edges only: a box would fill the space around the text";
    }
}
