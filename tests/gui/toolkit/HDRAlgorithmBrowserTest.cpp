// The variants browser: grid tables, frame-time buckets, tiles on the canvas, hover and picking,
// zoom and pan limits and its shortcuts.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeySequence>
#include <QMouseEvent>
#include <QPushButton>
#include <QShortcut>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>
#include <cmath>
#include <functional>
#include <vector>

#include "BrelvioTestPaths.h"
#include "CEngineState.h"
#include "CShortcutHelper.h"
#include "HDRAlgorithmBrowser.h"
#include "HDRCursor.h"
#include "ResourcesInit.h"
#include "algorithmviewQLabel.h"
#include "algorithmviewQScrollArea.h"

namespace {

// Solid-coloured variants of one size, each its own colour.
struct SVariants {
    // Fills one packed buffer per variant, three bytes per pixel in red, green, blue order without
    // row padding: 120 x 80 pixels take 28800 bytes. The cast comes first so that the whole
    // product is computed in std::size_t.
    SVariants(int count, int width, int height) : w(width), h(height)
    {
        for (int i = 0; i < count; ++i) {
            pixels.emplace_back(std::size_t(width) * height * 3);
            const QColor c = colour(i);
            for (std::size_t p = 0; p < pixels.back().size(); p += 3) {
                pixels.back()[p] = uchar(c.red());
                pixels.back()[p + 1] = uchar(c.green());
                pixels.back()[p + 2] = uchar(c.blue());
            }
        }
    }
    // The remainders keep each channel within a byte: red 40 to 239, green 51 to 200, blue 60 to
    // 239. Variant 5 gives 40 + 185 = 225, 200 - 115 = 85 and 60 + 55 = 115. Green never falls to
    // 46, so no variant can be mistaken for the grey background (46, 46, 46).
    static QColor colour(int i) { return QColor(40 + (i * 37) % 200, 200 - (i * 23) % 150, 60 + (i * 11) % 180); }
    // Passes raw pointers into pixels, which this object owns, so keep it in scope as long as the
    // browser is used with these variants.
    void registerIn(HDRAlgorithmBrowser& b) const
    {
        // Captions are appended below; without clearing, a second registration would leave the old
        // ones in front and captions would no longer match their indices.
        b.Captions.clear();
        for (int i = 0; i < int(pixels.size()); ++i) {
            b.SetImageBufferPointer(pixels[i].data(), i, w, h);
            b.Captions << QString("Variante %1").arg(i);
        }
        b.VariantCount = int(pixels.size());
    }
    int w, h;
    std::vector<std::vector<uchar>> pixels;
};

// Delivers the event directly to w and returns once it is handled, so the caller can check the
// effect on the next line. button is the one that changed, buttons are those held afterwards: a
// move has no button, and a release leaves its own out of buttons.
void sendMouse(QWidget* w, QEvent::Type type, QPoint pos, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    QMouseEvent e(type, QPointF(pos), w->mapToGlobal(QPointF(pos)), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

// The members are public because the action lambdas in the tables get the fixture as a base-class
// reference, through which protected members could not be reached. GoogleTest builds a new
// fixture, and with it a new browser, for each test.
class HDRAlgorithmBrowserTest : public ::testing::Test {
public:
    // The view area's cursor is one of the program's drawn cursors, loaded as at start-up.
    static void SetUpTestSuite()
    {
        // The embedded images have to be registered before the cursors are loaded from them.
        BrelvioInitResources();
        HDRCursor::Init();
    }
    QWidget* viewport() const { return browser.ViewArea()->viewport(); }
    void hover(QPoint p) { sendMouse(viewport(), QEvent::MouseMove, p, Qt::NoButton, Qt::NoButton); }
    // Draws frames until every tile has grown in.
    void grow()
    {
        // Counts frames, not time: each call is one animation step, and no event loop runs in
        // between.
        for (int i = 0; i < 600; ++i) browser.calcView();
    }
    QImage canvas() const { return browser.PictureLabel()->pixmap().toImage(); }
    // Centre of cell (column, row) at zoom 1 and centred view.
    QPoint cellCentre(int column, int row) const
    {
        // Uses the grid as it is at the time of the call. In a 4 x 2 grid, cell (1, 1) lies at 1.5
        // / 4 = 37.5 % of the width and 1.5 / 2 = 75 % of the height.
        return QPoint(int(browser.ViewWidth() * (column + 0.5) / browser.Columns()),
                      int(browser.ViewHeight() * (row + 0.5) / browser.Rows()));
    }
    // Runs the browser modally; action acts once it is shown. A run the action leaves open fails.
    int run(const std::function<void()>& action)
    {
        // Queued before exec() because exec() blocks; the timer fires once the modal event loop is
        // running.
        QTimer::singleShot(0, action);
        // The browser is the context object, so this check is dropped when the browser is
        // destroyed and cannot run on a dead fixture.
        QTimer::singleShot(1000, &browser, [this] {
            if (browser.isVisible()) {
                ADD_FAILURE() << "the browser is still open";
                // Ends exec(), so a stuck case is reported as a failure instead of hanging the
                // test program.
                browser.done(-5);
            }
        });
        browser.exec();
        return browser.ResultIndex;
    }

    HDRAlgorithmBrowser browser{nullptr};
};

TEST(HDRAlgorithmBrowserGrid, TablesByCountAndOrientation)
{
    struct Case {
        int count;
        bool portrait;
        int columns, rows;
    };
    // Neighbouring counts pin the steps: 19 and 20 both fit 5 x 4 = 20 cells, 21 needs 6 x 4 = 24.
    // 450 fills 30 x 15 exactly, and 451 moves on to 32 x 16. Zero still gives one cell, and 600
    // stays at the 512 cells of the largest landscape grid.
    const Case cases[] = {
        {0, false, 1, 1},     {1, false, 1, 1},     {8, false, 4, 2},     {8, true, 4, 2},     {175, false, 20, 9},
        {3, true, 3, 1},      {19, false, 5, 4},    {20, false, 5, 4},    {21, false, 6, 4},   {450, false, 30, 15},
        {451, false, 32, 16}, {512, false, 32, 16}, {150, false, 18, 9},  {480, true, 40, 12}, {481, true, 42, 13},
        {512, true, 42, 13},  {0, true, 1, 1},      {600, false, 32, 16},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.count << (c.portrait ? " portrait" : " landscape"));
        int columns = 0, rows = 0;
        HDRAlgorithmBrowser::GridFor(c.count, c.portrait, columns, rows);
        EXPECT_EQ(columns, c.columns);
        EXPECT_EQ(rows, c.rows);
    }
    // Every count has a cell for each variant, and one variant more never shrinks the grid.
    for (bool portrait : {false, true}) {
        // Starts again for each orientation, because n returns to 1 and grids are compared only
        // within one orientation.
        int lastCells = 0;
        for (int n = 1; n <= 512; ++n) {
            int columns = 0, rows = 0;
            HDRAlgorithmBrowser::GridFor(n, portrait, columns, rows);
            ASSERT_GE(columns * rows, n) << n << (portrait ? " portrait" : " landscape");
            ASSERT_GE(columns * rows, lastCells) << n;
            lastCells = columns * rows;
        }
    }
}

TEST(HDRAlgorithmBrowserGrid, FrameTimeBuckets)
{
    // Values on both sides of each limit show that the limit itself belongs to the slower bucket:
    // 15.9 gives 16.66, 16 gives 33.33. NAN, which compares false with any number, has to end in
    // the slowest bucket.
    const std::pair<double, float> cases[] = {{0.2, 16.66f}, {15.9, 16.66f}, {16, 33.33f}, {31.9, 33.33f},
                                              {32, 50.f},    {48.9, 50.f},   {49, 66.66f}, {64.9, 66.66f},
                                              {65, 100.f},   {1000, 100.f},  {NAN, 100.f}};
    for (const auto& [ms, bucket] : cases) {
        SCOPED_TRACE(ms);
        EXPECT_FLOAT_EQ(HDRAlgorithmBrowser::QuantiseFrameInterval(ms), bucket);
    }
}

TEST_F(HDRAlgorithmBrowserTest, TilesGrowInAndShowTheirVariants)
{
    const SVariants variants(8, 120, 80);
    variants.registerIn(browser);
    EXPECT_EQ(browser.ViewHeight(), browser.ViewWidth() / 2);
    browser.calcView();
    EXPECT_EQ(browser.Columns(), 4);
    EXPECT_EQ(browser.Rows(), 2);
    // Growth is faster for earlier tiles and stops at full size.
    EXPECT_GT(browser.Appearance(0), browser.Appearance(7));
    // A tile starts from 0.05 after its registration, so a single frame must already have enlarged
    // the last tile too.
    EXPECT_GT(browser.Appearance(7), 0.05f);
    grow();
    for (int i = 0; i < 8; ++i) EXPECT_FLOAT_EQ(browser.Appearance(i), 1.0f) << i;
    const QImage image = canvas();
    ASSERT_EQ(image.size(), QSize(browser.ViewWidth(), browser.ViewHeight()));
    for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE(i);
        // Tiles are laid out row by row: tile 5 is in column 5 % 4 = 1 and row 5 / 4 = 1.
        const QPoint c = cellCentre(i % 4, i / 4);
        // Exact equality is possible because each picture is one solid colour, which scaling
        // leaves unchanged inside the tile.
        EXPECT_EQ(image.pixelColor(c), SVariants::colour(i));
    }
    // Between the cells lies the background.
    EXPECT_EQ(image.pixelColor(1, 1), QColor(46, 46, 46));
}

TEST_F(HDRAlgorithmBrowserTest, EmptyCellsForMissingImages)
{
    SVariants variants(5, 120, 80);
    variants.registerIn(browser);
    // The pointer is valid but the size is zero, so unlike a null pointer this replaces the
    // picture registered before. VariantCount stays 5.
    browser.SetImageBufferPointer(variants.pixels[2].data(), 2, 0, 0);  // an empty image
    grow();
    EXPECT_EQ(browser.Columns(), 3);
    const QImage image = canvas();
    // Cell 2 and the sixth cell (no variant) show the dimmed background, not a picture.
    for (QPoint p : {cellCentre(2, 0), cellCentre(2, 1)}) {
        const QColor c = image.pixelColor(p);
        EXPECT_LT(c.red(), 46);
        EXPECT_NEAR(c.red(), 41, 2);
    }
    EXPECT_EQ(image.pixelColor(cellCentre(1, 0)), SVariants::colour(1));
}

TEST_F(HDRAlgorithmBrowserTest, InvalidRegistrationsChangeNothing)
{
    const SVariants variants(1, 120, 80);
    variants.registerIn(browser);
    grow();
    // Index 0 has the same colour in both sets, so the picture would not reveal an accepted
    // registration; the growth value does.
    const SVariants other(1, 40, 40);
    // Each of the three calls breaks one condition: null data, an index below 0, and index 512,
    // the first one beyond 512 variants.
    browser.SetImageBufferPointer(nullptr, 0, 40, 40);
    browser.SetImageBufferPointer(other.pixels[0].data(), -1, 40, 40);
    browser.SetImageBufferPointer(other.pixels[0].data(), 512, 40, 40);
    EXPECT_FLOAT_EQ(browser.Appearance(0), 1.0f);
    browser.calcView();
    EXPECT_EQ(canvas().pixelColor(cellCentre(0, 0)), SVariants::colour(0));
    // A valid registration restarts the growth.
    browser.SetImageBufferPointer(other.pixels[0].data(), 0, 40, 40);
    EXPECT_FLOAT_EQ(browser.Appearance(0), 0.05f);
}

TEST_F(HDRAlgorithmBrowserTest, HoverFramesTheTileUnderTheMouse)
{
    const SVariants variants(8, 120, 80);
    variants.registerIn(browser);
    grow();
    // A point above and to the left of the viewport lies on no tile.
    hover(QPoint(-10, -10));
    browser.calcView();
    EXPECT_EQ(browser.HoveredIndex(), -1);
    hover(cellCentre(1, 1));
    browser.calcView();
    EXPECT_EQ(browser.HoveredIndex(), 5);
    // The frame: a white line at 75 % over the tile's edge.
    const QImage image = canvas();
    const QPoint c = cellCentre(1, 1);
    // Walks right from the centre until the colour changes; that pixel belongs to the frame at the
    // tile's edge.
    int x = c.x();
    while (x < image.width() && image.pixelColor(x, c.y()) == SVariants::colour(5)) ++x;
    // Stops the test if no frame was met, because the next read would lie outside the image.
    ASSERT_LT(x, image.width());
    EXPECT_GT(image.pixelColor(x, c.y()).lightness(), SVariants::colour(5).lightness());
    hover(cellCentre(2, 0));
    browser.calcView();
    EXPECT_EQ(browser.HoveredIndex(), 2);
}

TEST_F(HDRAlgorithmBrowserTest, PickingAndClosing)
{
    const SVariants variants(8, 120, 80);
    variants.registerIn(browser);
    struct Case {
        const char* name;
        std::function<void(HDRAlgorithmBrowserTest&)> action;
        int expected;
    };
    // A pick returns the tile's index: column 3, row 0 is 3, and column 0, row 1 is 4. Leaving
    // without a pick gives -1, and CloseControlled() gives -2, so a caller can tell the user's
    // choice from the program's.
    const Case cases[] = {
        {"double click on a tile",
         [](HDRAlgorithmBrowserTest& t) {
             t.hover(t.cellCentre(3, 0));
             t.browser.calcView();
             sendMouse(t.viewport(), QEvent::MouseButtonDblClick, t.cellCentre(3, 0), Qt::LeftButton, Qt::LeftButton);
         },
         3},
        {"select key on a tile",
         [](HDRAlgorithmBrowserTest& t) {
             // shortcutSelect() takes no position, so the tile has to be hovered, and a frame
             // drawn, before it is called.
             t.hover(t.cellCentre(0, 1));
             t.browser.calcView();
             t.browser.shortcutSelect();
         },
         4},
        {"Escape", [](HDRAlgorithmBrowserTest& t) { QTest::keyClick(&t.browser, Qt::Key_Escape); }, -1},
        {"close button", [](HDRAlgorithmBrowserTest& t) { t.browser.CloseButton()->click(); }, -1},
        {"close box", [](HDRAlgorithmBrowserTest& t) { t.browser.close(); }, -1},
        {"closed by program", [](HDRAlgorithmBrowserTest& t) { t.browser.CloseControlled(); }, -2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // 6 is none of the expected results, so a run that leaves ResultIndex untouched fails.
        browser.ResultIndex = 6;  // a value left from before the run
        EXPECT_EQ(run([&] {
                      // A failed ASSERT leaves only this lambda, without calling the action; the
                      // delayed check in run() then closes the browser.
                      ASSERT_NE(browser.FrameTimer(), nullptr);
                      EXPECT_TRUE(browser.FrameTimer()->isActive());
                      // The calibrated interval is one of the buckets.
                      const float f = browser.FrameInterval();
                      EXPECT_TRUE(f == 16.66f || f == 33.33f || f == 50.f || f == 66.66f || f == 100.f) << f;
                      c.action(*this);
                  }),
                  c.expected);
        EXPECT_FALSE(browser.isVisible());
        // The frame timer belongs to the run: it is there while the browser is open and gone after
        // each way of closing.
        EXPECT_EQ(browser.FrameTimer(), nullptr);
    }
    // A program close of a closed browser only sets the result.
    browser.ResultIndex = 1;
    browser.CloseControlled();
    EXPECT_EQ(browser.ResultIndex, -2);
    EXPECT_EQ(browser.FrameTimer(), nullptr);
}

TEST_F(HDRAlgorithmBrowserTest, DoubleClickOutsideTilesKeepsTheWindowOpen)
{
    // No variants at all: one empty cell, nothing to pick.
    browser.VariantCount = 0;
    // run() does not fit here, as the double click must leave the browser open. The lambda
    // therefore ends with exitClicked(); otherwise exec() would not return.
    QTimer::singleShot(0, [this] {
        hover(QPoint(browser.ViewWidth() / 2, browser.ViewHeight() / 2));
        browser.calcView();
        EXPECT_EQ(browser.Columns() * browser.Rows(), 1);
        browser.doubleClick();
        EXPECT_EQ(browser.ResultIndex, -1);
        EXPECT_TRUE(browser.isVisible());
        browser.exitClicked();
    });
    browser.exec();
    EXPECT_EQ(browser.ResultIndex, -1);
}

TEST_F(HDRAlgorithmBrowserTest, PlainClickSetsTheReference)
{
    const SVariants variants(8, 120, 80);
    variants.registerIn(browser);
    grow();
    const QPoint p = cellCentre(2, 1);
    hover(p);
    browser.calcView();
    ASSERT_EQ(browser.HoveredIndex(), 6);
    // The offset applies to both axes. A release at (5, -5) counts as the end of a drag and leaves
    // the reference at 0; at (4, -4) it is still a click and sets tile 6.
    for (const auto& [offset, expected] : {std::pair{5, 0}, std::pair{4, 6}}) {
        SCOPED_TRACE(offset);
        browser.ReferenceIndex = 0;
        sendMouse(viewport(), QEvent::MouseButtonPress, p, Qt::LeftButton, Qt::LeftButton);
        sendMouse(viewport(), QEvent::MouseButtonRelease, p + QPoint(offset, -offset), Qt::LeftButton, Qt::NoButton);
        EXPECT_EQ(browser.ReferenceIndex, expected);
    }
}

TEST_F(HDRAlgorithmBrowserTest, ZoomStepsAndLimits)
{
    // step is the share of the range from 1 to MaximumZoom() that one key press covers. With a
    // maximum of 3, the first press would lead to 1 + 2 * 0.5 = 2 for 150 variants and to 1 + 2 *
    // 0.25 = 1.5 for 151.
    for (const auto& [count, step] : {std::pair{150, 0.5f}, std::pair{151, 0.25f}}) {
        SCOPED_TRACE(count);
        const SVariants variants(count, 120, 80);  // larger than the cells: zooming in helps
        variants.registerIn(browser);
        browser.shortcutToStart();
        browser.calcView();
        const float maxZoom = browser.MaximumZoom();
        // With a maximum of 1, the checks below would compare 1 with 1 and prove nothing.
        ASSERT_GT(maxZoom, 1.5f);
        browser.shortcutZoomIn();
        EXPECT_FLOAT_EQ(browser.TargetZoom(), 1.0f + (maxZoom - 1.0f) * step);
        // Equal steps would need two presses at 0.5 or four at 0.25; ten show that the target
        // stops at the limit instead of passing it.
        for (int i = 0; i < 10; ++i) browser.shortcutZoomIn();
        EXPECT_FLOAT_EQ(browser.TargetZoom(), maxZoom);
        for (int i = 0; i < 10; ++i) browser.shortcutZoomOut();
        EXPECT_FLOAT_EQ(browser.TargetZoom(), 1.0f);
    }
}

TEST_F(HDRAlgorithmBrowserTest, PanFollowsTheMouseWithinHalfACell)
{
    const SVariants variants(8, 360, 240);
    variants.registerIn(browser);
    browser.calcView();
    // Keys move by one cell and stop half a cell inside the grid.
    browser.shortcutMoveLeft();
    // The centre is a fraction of the 4 x 2 grid. Moving left raises x by one column: 0.5 + 1 / 4
    // = 0.75.
    EXPECT_FLOAT_EQ(browser.TargetCentreX(), 0.75f);
    browser.shortcutMoveLeft();
    // A second full step would reach 1.0; the limit holds it at 0.875, half a column from the
    // edge.
    EXPECT_FLOAT_EQ(browser.TargetCentreX(), 1.0f - 0.125f);
    browser.shortcutMoveDown();
    // Moving down lowers y by one row: 0.5 - 1 / 2 = 0 is held at half a row, 0.25.
    EXPECT_FLOAT_EQ(browser.TargetCentreY(), 0.25f);
    browser.shortcutToCenter();
    EXPECT_FLOAT_EQ(browser.TargetCentreX(), 0.5f);
    // Dragging right by 20 pixels moves the grid with the mouse.
    const QPoint p = cellCentre(1, 0);
    sendMouse(viewport(), QEvent::MouseButtonPress, p, Qt::LeftButton, Qt::LeftButton);
    sendMouse(viewport(), QEvent::MouseMove, p + QPoint(20, 0), Qt::NoButton, Qt::LeftButton);
    sendMouse(viewport(), QEvent::MouseButtonRelease, p + QPoint(20, 0), Qt::LeftButton, Qt::NoButton);
    // At zoom 1 the grid spans the view, so the dragged pixels divided by the view width give the
    // shift. Its sign matches moveLeft.
    EXPECT_NEAR(browser.TargetCentreX(), 0.5f + 20.0f / browser.ViewWidth(), 1e-6);
    EXPECT_FLOAT_EQ(browser.TargetCentreY(), 0.5f);
    // The view eases towards the target.
    const float before = browser.CurrentZoom();
    browser.wheelZoom(120);
    EXPECT_GT(browser.TargetZoom(), before);
    browser.calcView();
    EXPECT_GT(browser.CurrentZoom(), before);
    // One frame covers only part of the way; arriving at once would mean no easing.
    EXPECT_LT(browser.CurrentZoom(), browser.TargetZoom());
}

TEST_F(HDRAlgorithmBrowserTest, WheelZoomsUnlessTheButtonIsHeld)
{
    const auto wheel = [this](int delta, Qt::MouseButtons buttons) {
        // The empty QPoint is the pixel delta and the next one the angle delta, where 120 is one
        // notch of an ordinary wheel.
        QWheelEvent e(QPointF(10, 10), viewport()->mapToGlobal(QPointF(10, 10)), QPoint(), QPoint(0, delta), buttons,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(viewport(), &e);
    };
    const SVariants variants(8, 360, 240);
    variants.registerIn(browser);
    browser.calcView();
    wheel(120, Qt::NoButton);
    // The step grows with the frame interval: at 16.66 ms, one notch adds 120 * 16.66 * 0.0001 =
    // 0.19992.
    EXPECT_NEAR(browser.TargetZoom(), 1.0f + 120 * browser.FrameInterval() * 0.0001f, 1e-6);
    const float zoom = browser.TargetZoom();
    wheel(120, Qt::LeftButton);
    EXPECT_FLOAT_EQ(browser.TargetZoom(), zoom);
    // Even at the shortest interval this would subtract 166.6, so the result shows the lower limit
    // at work.
    wheel(-100000, Qt::NoButton);
    EXPECT_FLOAT_EQ(browser.TargetZoom(), 1.0f);
}

TEST_F(HDRAlgorithmBrowserTest, WithoutScratchBufferOnlyTheViewEases)
{
    const SVariants variants(2, 360, 240);
    variants.registerIn(browser);
    browser.calcView();
    // A pixmap's cache key changes when its content is replaced, so an equal key later means that
    // no new picture was set.
    const qint64 key = browser.PictureLabel()->pixmap().cacheKey();
    // A request for 2^62 bytes cannot be met, which forces the failure.
    ASSERT_EQ(CEngineState::ScratchBuffer(std::uint64_t(1) << 62), nullptr);  // a failed growth stays recorded
    browser.wheelZoom(120);
    const float zoom = browser.CurrentZoom();
    browser.calcView();
    EXPECT_GT(browser.CurrentZoom(), zoom);
    EXPECT_EQ(browser.PictureLabel()->pixmap().cacheKey(), key);
    // The scratch buffer is reached through static calls and outlives this test, so the recorded
    // failure has to be cleared here.
    CEngineState::ClearScratchBuffer();
    browser.calcView();
    EXPECT_NE(browser.PictureLabel()->pixmap().cacheKey(), key);
}

TEST_F(HDRAlgorithmBrowserTest, ShortcutsFromTheShortcutFile)
{
    browser.CreateShortcuts(nullptr);
    EXPECT_EQ(browser.Shortcut("zoomIn"), nullptr);
    CShortcutHelper helper(QString(BRELVIO_DATA_DIR) + "/settings/shortcuts.ini");
    browser.CreateShortcuts(&helper);
    for (const char* name :
         {"zoomIn", "zoomOut", "moveLeft", "moveRight", "moveUp", "moveDown", "toStart", "toCenter", "select"}) {
        SCOPED_TRACE(name);
        ASSERT_NE(browser.Shortcut(name), nullptr);
        EXPECT_EQ(browser.Shortcut(name)->key(), helper.GetShortcut("HDRAlgorithmBrowser", name, 0));
        // Needed besides the comparison above: two empty key sequences are equal and would pass
        // it.
        EXPECT_FALSE(browser.Shortcut(name)->key().isEmpty());
    }
    EXPECT_EQ(browser.Shortcut("moveLeft")->key(), QKeySequence(Qt::Key_Left));
    // A shortcut drives its slot.
    const SVariants variants(8, 120, 80);
    variants.registerIn(browser);
    browser.calcView();
    // Emitting the signal runs the slot without a key event, so the browser needs neither to be
    // shown nor to have the focus.
    emit browser.Shortcut("moveLeft")->activated();
    EXPECT_FLOAT_EQ(browser.TargetCentreX(), 0.75f);
    emit browser.Shortcut("toStart")->activated();
    EXPECT_FLOAT_EQ(browser.TargetCentreX(), 0.5f);
}

}  // namespace
