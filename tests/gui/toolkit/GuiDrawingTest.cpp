// Drawing helpers checked on image pixels, and the size, spacing and text helpers.
#include <QBoxLayout>
#include <QGridLayout>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include "GuiDrawing.h"

using namespace GUI;

namespace {

// Paints with the drawing helpers on small white images and reads the pixels back, then checks the
// helpers that only return values or adjust a layout. White marks untouched pixels, red is the pen
// the tests set, and the dark grey is the shadow the helpers add. Each painter lives in an inner
// block, so painting has ended before the image is read.
const QRgb kWhite = qRgb(255, 255, 255);
const QRgb kShadow = qRgb(0x2E, 0x2E, 0x2E);
const QRgb kRed = qRgb(255, 0, 0);

QImage blank(int w = 40, int h = 40)
{
    // This format has no transparency, so pixel() reports full alpha and can be compared directly
    // with the qRgb constants.
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(kWhite);
    return image;
}

int countColour(const QImage& image, QRgb colour)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) n += image.pixel(x, y) == colour;
    return n;
}

TEST(GuiDrawing, RectangleCoversExactlyItsPixels)
{
    QImage image = blank();
    {
        QPainter p(&image);
        p.setPen(QPen(Qt::red, 1));
        DrawRectange(p, QRect(5, 6, 10, 4));
        DrawRectange(p, QRect(20, 20, 0, 5));  // empty: nothing
    }
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x) {
            // The rectangle covers columns 5 to 14 and rows 6 to 9. QPainter::drawRect with a
            // one-pixel pen would reach column 15 and row 10, one too far.
            const bool edge = (x == 5 || x == 14) && y >= 6 && y <= 9 || (y == 6 || y == 9) && x >= 5 && x <= 14;
            // ASSERT stops at the first wrong pixel, where EXPECT could report up to 1600.
            ASSERT_EQ(image.pixel(x, y), edge ? kRed : kWhite) << x << "," << y;
        }
}

TEST(GuiDrawing, ShadowLiesOnePixelDownAndRight)
{
    QImage image = blank();
    {
        QPainter p(&image);
        p.setPen(QPen(Qt::red, 1));
        DrawShadowedLine(p, QLine(5, 10, 30, 10), 0);
    }
    for (int x = 5; x <= 30; ++x) {
        EXPECT_EQ(image.pixel(x, 10), kRed) << x;
        EXPECT_EQ(image.pixel(x + 1, 11), kShadow) << x;
    }
    // Columns 5 to 30 are 26 pixels. The totals show that neither line nor shadow left pixels
    // beyond those checked in the loop.
    EXPECT_EQ(countColour(image, kRed), 26);
    EXPECT_EQ(countColour(image, kShadow), 26);

    QImage circles = blank();
    {
        QPainter p(&circles);
        p.setPen(QPen(Qt::red, 1));
        DrawShadowedEllipse(p, QPoint(20, 20), 8, 1);
        // The shadow needs another colour; if that stayed in the pen, the caller's next shape
        // would come out grey.
        EXPECT_EQ(p.pen().color(), QColor(Qt::red));  // the painter's pen is restored
    }
    EXPECT_EQ(circles.pixel(20, 12), kRed);     // top of the circle
    EXPECT_EQ(circles.pixel(30, 21), kShadow);  // right of the circle's right edge (29)
    EXPECT_EQ(circles.pixel(31, 21), kWhite);
    EXPECT_GT(countColour(circles, kShadow), 0);
}

TEST(GuiDrawing, ZeroRadiiDrawNothing)
{
    QImage image = blank();
    {
        QPainter p(&image);
        p.setPen(QPen(Qt::red, 1));
        DrawEllipse(p, QPoint(20, 20), 0);
        DrawArc(p, QPoint(20, 20), 0, 0, 360);
        DrawShadowedArc(p, QPoint(20, 20), -1, 0, 360, 1);
    }
    // Even a single dot at the centre would lower the count from 1600.
    EXPECT_EQ(countColour(image, kWhite), 40 * 40);
}

TEST(GuiDrawing, CrossIsCentredOnWholePixels)
{
    QImage image = blank();
    {
        QPainter p(&image);
        p.setPen(QPen(Qt::red, 1));
        // The centre is rounded to the nearest whole pixel, 19.6 up and 20.4 down. Its arms run
        // diagonally, so (16, 16) is red while (20, 16), straight above the centre, stays white.
        DrawCross(p, QPointF(19.6, 20.4), 10);  // centre (20, 20)
    }
    EXPECT_EQ(image.pixel(20, 20), kRed);
    EXPECT_EQ(image.pixel(16, 16), kRed);
    EXPECT_EQ(image.pixel(24, 16), kRed);
    EXPECT_EQ(image.pixel(20, 16), kWhite);
}

TEST(GuiDrawing, PolygonFillStaysInsideItsOutline)
{
    QImage image = blank();
    const QPoint square[4] = {QPoint(5, 5), QPoint(25, 5), QPoint(25, 25), QPoint(5, 25)};
    {
        QPainter p(&image);
        p.setPen(QPen(Qt::red, 1));
        p.setBrush(QColor(0, 0, 255));
        DrawPolygon(p, square, 4);
        EXPECT_EQ(p.brush().color(), QColor(0, 0, 255));  // brush restored
        // With a count of 0 the points are ignored, and the pixels below must still show the first
        // polygon.
        DrawPolygon(p, square, 0);
    }
    const QRgb blue = qRgb(0, 0, 255);
    EXPECT_EQ(image.pixel(15, 15), blue);
    EXPECT_EQ(image.pixel(5, 15), kRed);
    EXPECT_EQ(image.pixel(25, 15), kRed);
    // Row and column 27 lie two pixels beyond the far edges at 25, where a fill or outline drawn
    // too large would show.
    for (int i = 0; i < 40; ++i) {  // nothing outside the outline
        EXPECT_EQ(image.pixel(i, 27), kWhite) << i;
        EXPECT_EQ(image.pixel(27, i), kWhite) << i;
    }
}

TEST(GuiDrawing, SizesAndSpacing)
{
    EXPECT_EQ(AdjustWidth(100), 136);
    EXPECT_EQ(AdjustHeight(100), 130);
    // 5 times 1.3 is 6.5, rounded up to 7.
    EXPECT_EQ(AdjustHeight(5), 7);
    QGridLayout grid;
    QHBoxLayout row;
    QVBoxLayout column;
    // The direction decides: the grid and the row get 20, the column only 4.
    AdjustLayout(&grid);
    AdjustLayout(&row);
    AdjustLayout(&column);
    EXPECT_EQ(grid.spacing(), 20);
    EXPECT_EQ(row.spacing(), 20);
    EXPECT_EQ(column.spacing(), 4);
    EXPECT_TRUE(IsActionButton(Qt::LeftButton));
    EXPECT_FALSE(IsActionButton(Qt::RightButton));
    EXPECT_TRUE(IsContextButtonPressed(Qt::LeftButton | Qt::RightButton));
    EXPECT_FALSE(IsActionButtonPressed(Qt::RightButton));
    QPixmap empty, filled(4, 4);
    // A null pointer and a pixmap without pixels both count as invalid.
    EXPECT_FALSE(IsPixmapValid(nullptr));
    EXPECT_FALSE(IsPixmapValid(&empty));
    EXPECT_TRUE(IsPixmapValid(&filled));
}

TEST(GuiDrawing, TextShortening)
{
    // The number counts the characters kept, without the dots. Of 5, two stay in front and three
    // at the end, so an odd one goes to the end. A single character gives an empty result, as
    // there is none for the front, and a number at or above the length returns the text whole.
    struct Case {
        int n;
        const char* expected;
    } cases[] = {{5, "AB...HIJ"}, {1, ""}, {2, "A...J"}, {10, "ABCDEFGHIJ"}, {12, "ABCDEFGHIJ"}, {-1, ""}};
    for (const Case& c : cases) EXPECT_EQ(SplitString("ABCDEFGHIJ", "...", c.n), c.expected) << c.n;

    QFont font;
    const QFontMetrics metrics(font);
    const QString text = "A rather long file name for a small label.tif";
    // Half the text's own width forces a cut whatever font the platform supplies.
    const int width = metrics.horizontalAdvance(text) / 2;
    const QString shortened = TruncateString(text, "...", font, width);
    // The result has to leave two average character widths of the label free.
    const int available = width - 2 * metrics.averageCharWidth();
    EXPECT_LE(metrics.horizontalAdvance(shortened), available);
    EXPECT_TRUE(shortened.contains("..."));
    // One more character would not fit.
    const int n = static_cast<int>(shortened.length()) - 3;
    EXPECT_GT(metrics.horizontalAdvance(SplitString(text, "...", n + 1)), available);
    EXPECT_EQ(TruncateString(text, "...", font, 10 * metrics.horizontalAdvance(text)), text);
    // A width of 1 is less than the margin, so nothing is left to show.
    EXPECT_EQ(TruncateString(text, "...", font, 1), "");
}

TEST(GuiDrawing, MemorySizes)
{
    // The unit changes at 1000 MB, not 1024: 999.96 MB is still below and rounds to "1000 MB",
    // while exactly 1000 MB is 0.98 GB and shows as "1 GB".
    struct Case {
        unsigned long bytes;
        const char* expected;
    } cases[] = {{0, "0 MB"},
                 {1048576, "1 MB"},
                 {1610612736, "1.5 GB"},
                 {static_cast<unsigned long>(999.96 * 1048576), "1000 MB"},
                 {1000ul * 1048576, "1 GB"},
                 {1572864, "1.5 MB"}};
    for (const Case& c : cases) EXPECT_EQ(CreateMemorySizeString(c.bytes), c.expected) << c.bytes;
}

}  // namespace
