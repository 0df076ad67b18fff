// The gradient preset chooser: its grid of 56 picture buttons and the index a run hands back.
#include <gtest/gtest.h>

#include <QApplication>
#include <QIcon>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>

#include "HDRGradientWindow.h"
#include "ResourcesInit.h"

namespace {

class HDRGradientWindowTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        BrelvioInitResources();
        QIcon::setThemeName("silk");
    }

    // Runs the window modally; action acts on it once it is shown. Returns the selected index.
    int run(const std::function<void(HDRGradientWindow&)>& action)
    {
        QTimer::singleShot(0, &window, [this, action] {
            EXPECT_TRUE(window.isVisible());
            action(window);
            // Whatever the action did, the run must end. The check goes with the window: it must
            // not fire in a later test's event loop.
            QTimer::singleShot(200, &window, [this] {
                if (window.isVisible()) {
                    ADD_FAILURE() << "the window is still open";
                    window.reject();
                }
            });
        });
        window.exec();
        return window.SelectedIndex;
    }

    HDRGradientWindow window{nullptr};
};

TEST_F(HDRGradientWindowTest, SevenRowsOfEightButtonsWithTheirIcons)
{
    window.show();
    QApplication::processEvents();
    const QPushButton* first = window.PresetButton(0);
    ASSERT_NE(first, nullptr);
    for (int i = 0; i < HDRGradientWindow::kPresetCount; ++i) {
        SCOPED_TRACE(i);
        const QPushButton* b = window.PresetButton(i);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->size(), QSize(72, 72));
        // Rows of eight: same row, same top; a new row starts below the one before.
        EXPECT_EQ(b->y() > first->y(), i >= 8);
        if (i % 8) {
            EXPECT_EQ(b->y(), window.PresetButton(i - 1)->y());
            EXPECT_GT(b->x(), window.PresetButton(i - 1)->x());
        } else if (i) {
            EXPECT_GT(b->y(), window.PresetButton(i - 8)->y());
        }
        // Every preset has its own drawn picture.
        const QIcon expected = QIcon::fromTheme(QString::asprintf("Gradient%02d", i + 1));
        ASSERT_FALSE(expected.isNull());
        EXPECT_FALSE(b->icon().isNull());
        EXPECT_EQ(b->icon().pixmap(64, 64).toImage(), expected.pixmap(64, 64).toImage());
        EXPECT_TRUE(b->toolTip().contains("Tooltip GradientButtonPreset auswählen"));
    }
    EXPECT_EQ(window.PresetButton(HDRGradientWindow::kPresetCount), nullptr);
    EXPECT_GT(window.CloseButton()->y(), window.PresetButton(55)->y());
    // Neighbouring presets differ (each icon is drawn from its own mask).
    EXPECT_NE(window.PresetButton(0)->icon().pixmap(64, 64).toImage(),
              window.PresetButton(1)->icon().pixmap(64, 64).toImage());
    window.hide();
}

TEST_F(HDRGradientWindowTest, PickedIndexOrMinusOneAfterEveryRun)
{
    struct Case {
        const char* name;
        std::function<void(HDRGradientWindow&)> action;
        int expected;
    };
    const Case cases[] = {
        {"first button of the third row", [](HDRGradientWindow& w) { w.PresetButton(16)->click(); }, 16},
        {"last button", [](HDRGradientWindow& w) { w.PresetButton(55)->click(); }, 55},
        {"first button", [](HDRGradientWindow& w) { w.PresetButton(0)->click(); }, 0},
        {"close button", [](HDRGradientWindow& w) { w.CloseButton()->click(); }, -1},
        {"Escape", [](HDRGradientWindow& w) { QTest::keyClick(&w, Qt::Key_Escape); }, -1},
        {"close box", [](HDRGradientWindow& w) { w.close(); }, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each run follows a pick, so a leftover index would show.
        run([](HDRGradientWindow& w) { w.PresetButton(7)->click(); });
        ASSERT_EQ(window.SelectedIndex, 7);
        EXPECT_EQ(run(c.action), c.expected);
        EXPECT_FALSE(window.isVisible());
    }
}

TEST_F(HDRGradientWindowTest, ClosedByProgramKeepsTheIndex)
{
    EXPECT_EQ(run([](HDRGradientWindow& w) { w.CloseControlled(); }), -1);
    EXPECT_EQ(window.result(), QDialog::Rejected);
    window.SelectedIndex = 12;
    window.CloseControlled();  // on a closed window: nothing to close, nothing changed
    EXPECT_EQ(window.SelectedIndex, 12);
}

}  // namespace
