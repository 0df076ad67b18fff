// The custom cursors: every embedded image loads at 32 x 32 with its hot spot; and the other embedded
// pictures the theme's style sheet names.
#include <QImage>

#include <gtest/gtest.h>

#include "HDRCursor.h"
#include "ResourcesInit.h"

namespace {

TEST(HDRCursor, InitLoadsEveryCursorWithItsHotSpot)
{
    // The images are embedded, so they have to be registered before Init() loads the cursors.
    BrelvioInitResources();
    HDRCursor::Init();
    // Holds references to the static cursors, so the checks see what Init() stored. Hot spots
    // count from the top left of the 32 x 32 picture: (0, 31) is the bottom left corner and (16,
    // 16) the middle.
    struct Case {
        const char* name;
        const QCursor& cursor;
        QPoint hotSpot;
    } cases[] = {{"Arrow", HDRCursor::Arrow, {0, 0}},
                 {"Pipette", HDRCursor::Pipette, {0, 31}},
                 {"ClosedHand", HDRCursor::ClosedHand, {8, 8}},
                 {"OpenHand", HDRCursor::OpenHand, {8, 8}},
                 {"Cross", HDRCursor::Cross, {16, 16}},
                 {"Paint", HDRCursor::Paint, {0, 0}},
                 {"PaintStamp", HDRCursor::PaintStamp, {0, 0}},
                 {"Smooth", HDRCursor::Smooth, {0, 0}},
                 {"SmoothStamp", HDRCursor::SmoothStamp, {0, 0}},
                 {"DeGhost", HDRCursor::DeGhost, {0, 0}},
                 {"Clear", HDRCursor::Clear, {0, 0}},
                 {"ClearStamp", HDRCursor::ClearStamp, {0, 0}},
                 {"DragDirection", HDRCursor::DragDirection, {8, 8}},
                 {"Fill", HDRCursor::Fill, {10, 21}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A default-constructed QCursor has the arrow shape, so a cursor that was never loaded
        // fails here.
        EXPECT_EQ(c.cursor.shape(), Qt::BitmapCursor);
        EXPECT_EQ(c.cursor.pixmap().size(), QSize(32, 32));
        EXPECT_EQ(c.cursor.hotSpot(), c.hotSpot);
        // Converted so that each pixel carries an alpha value for qAlpha(), whatever format the
        // pixmap delivers.
        const QImage image = c.cursor.pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
        // One transparent corner out of three is enough. The top left one is left out; it is the
        // hot spot of eight of these cursors.
        EXPECT_EQ(
            qAlpha(image.pixel(31, 0)) == 0 || qAlpha(image.pixel(0, 31)) == 0 || qAlpha(image.pixel(31, 31)) == 0,
            true);  // transparent around the picture
    }
    // Read straight from the resource, because a trip through a pixmap need not keep the palette
    // format.
    EXPECT_EQ(QImage(":/cursor/Cursor_Fill.png").format(), QImage::Format_Indexed8);
}

TEST(EmbeddedPictures, IndicatorsArrowsAndSearchIcon)
{
    // Repeated here so that this test also works when it is run alone.
    BrelvioInitResources();
    struct Case {
        const char* path;
        QSize size;
    } cases[] = {{":/checkbox_checked.png", {15, 15}},
                 {":/checkbox_checked_hover.png", {15, 15}},
                 {":/checkbox_checked_pressed.png", {15, 15}},
                 {":/checkbox_checked_disabled.png", {15, 15}},
                 {":/checkbox_unchecked.png", {15, 15}},
                 {":/checkbox_unchecked_hover.png", {15, 15}},
                 {":/checkbox_unchecked_pressed.png", {15, 15}},
                 {":/checkbox_unchecked_disabled.png", {15, 15}},
                 {":/combobox_downarrow.png", {9, 9}},
                 {":/combobox_downarrow_on.png", {9, 9}},
                 {":/FilterSearch.png", {16, 16}}};
    for (const Case& c : cases) {
        const QImage image(c.path);
        // A picture that is missing or cannot be read gives a null QImage of size 0 x 0, so this
        // check covers loading as well.
        EXPECT_EQ(image.size(), c.size) << c.path;
    }
    // The check mark is what tells the two states apart.
    EXPECT_NE(QImage(":/checkbox_checked.png").pixel(7, 9), QImage(":/checkbox_unchecked.png").pixel(7, 9));
}

}  // namespace
