// The image label bases: safe rectangles, relative mouse positions, pixmap rectangles and the
// themed frame, for the floating-point and the integer twin.
#include <QImage>
#include <QPainter>
#include <QPixmap>

#include <gtest/gtest.h>

#include "CBaseLabel.h"
#include "CStyleSheetCodes.h"

using namespace GUI;

namespace {

// Installs a theme for one test and restores the previous replacer afterwards.
class Theme {
public:
    Theme(const QString& background, const QString& border)
    {
        // The strings are captured by value because the replacer is called after the constructor's
        // references have ended. SetReplacer hands back the former replacer, which the destructor
        // needs.
        m_Previous = CStyleSheetCodes::SetReplacer([background, border](const QString& text) {
            QString t = text;
            return t.replace("STYLE_BACKGROUND", background).replace("STYLE_BORDERCOLOR", border);
        });
    }
    ~Theme() { CStyleSheetCodes::SetReplacer(m_Previous); }

private:
    CStyleSheetCodes::Replacer m_Previous;
};

TEST(CBaseLabel, GeometryOfBothTwins)
{
    CBaseLabel f;
    iCBaseLabel i;
    f.resize(100, 50);
    i.resize(100, 50);
    f.SetBorderSize(3);
    i.iSetBorderSize(3);
    // The border comes off both sides: 100 - 2 * 3 = 94 and 50 - 2 * 3 = 44.
    EXPECT_EQ(f.fSafeContentsRect(), QRectF(3, 3, 94, 44));
    EXPECT_EQ(i.iSafeContentsRect(), QRect(3, 3, 94, 44));
    // Twice 25 uses up the height of 50, and the whole rectangle becomes empty although 50 pixels
    // of width would be left.
    f.SetBorderSize(25);
    i.iSetBorderSize(25);
    EXPECT_EQ(f.fSafeContentsRect(), QRectF(0, 0, 0, 0));  // 50 is not more than 50
    EXPECT_TRUE(i.iSafeContentsRect().isNull());
    // A negative border is stored as 0.
    f.SetBorderSize(-2);
    i.iSetBorderSize(-2);
    EXPECT_EQ(f.GetBorderSize(), 0.0f);
    EXPECT_EQ(i.iGetBorderSize(), 0);

    EXPECT_EQ(f.fPixmapRect(), QRectF(0, 0, 0, 0));
    EXPECT_TRUE(i.iPixmapRect().isNull());
    QPixmap pm(640, 480);
    pm.fill(Qt::gray);
    // The pixmap rectangle follows the picture's own size, not the label's 100 x 50.
    f.setPixmap(pm);
    i.setPixmap(pm);
    EXPECT_EQ(f.fPixmapRect(), QRectF(0, 0, 640, 480));
    EXPECT_EQ(i.iPixmapRect(), QRect(0, 0, 640, 480));
}

TEST(CBaseLabel, MousePositionsAreRelativeAndClamped)
{
    CBaseLabel f;
    iCBaseLabel i;
    f.resize(200, 100);
    i.resize(200, 100);
    struct Case {
        // The positions are divided by the label's size and then limited to 0 to 1: (50, 150) on
        // 200 x 100 gives 0.25 and 1.5, which becomes 1.0, and x = -10 becomes 0.
        QPoint pos;
        QPointF expected;
    } cases[] = {{{50, 150}, {0.25, 1.0}}, {{-10, 20}, {0.0, 0.2}}, {{100, 50}, {0.5, 0.5}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.pos.x() << "," << c.pos.y());
        EXPECT_NEAR(f.MousePosToRel(c.pos).x(), c.expected.x(), 1e-6);
        EXPECT_NEAR(f.MousePosToRel(c.pos).y(), c.expected.y(), 1e-6);
        EXPECT_NEAR(i.iMousePosToRel(c.pos).x(), c.expected.x(), 1e-6);
        EXPECT_NEAR(i.iMousePosToRel(c.pos).y(), c.expected.y(), 1e-6);
    }
    // A label without area has nothing to divide by and must answer (0, 0).
    f.resize(0, 0);
    i.resize(0, 0);
    EXPECT_EQ(f.MousePosToRel(QPoint(5, 5)), QPointF(0, 0));
    EXPECT_EQ(i.iMousePosToRel(QPoint(5, 5)), QPointF(0, 0));
}

TEST(CBaseLabel, ThemedFrameOnTheEdgePixels)
{
    const QRgb white = qRgb(255, 255, 255), orange = qRgb(0xFF, 0x80, 0x00);
    CBaseLabel f;
    iCBaseLabel i;
    QLabel* labels[] = {&f, &i};
    for (QLabel* label : labels) {
        SCOPED_TRACE(label->metaObject()->className());
        label->resize(30, 20);
        // 30 - 2 - 4 = 24 columns and 20 - 3 - 5 = 12 rows remain, so the last contents pixels are
        // x = 25 and y = 14.
        label->setContentsMargins(2, 3, 4, 5);  // contents (2, 3)-(25, 14)
        QImage image(30, 20, QImage::Format_RGB32);
        image.fill(white);
        {
            Theme theme("202020", "ff8000");
            // Painter and theme live only in this block: the painter has ended before the pixels
            // are read, and each label gets a fresh theme.
            QPainter p(&image);
            p.setPen(Qt::blue);
            if (label == &f)
                f.DrawBorder(p);
            else
                i.iDrawBorder(p);
            EXPECT_EQ(p.pen().color(), QColor(Qt::blue));  // painter state restored
            EXPECT_EQ(label == &f ? f.BackgroundColor() : i.iBackgroundColor(), QColor(0x20, 0x20, 0x20));
        }
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 30; ++x) {
                // The frame is one pixel wide and lies on the contents' outermost pixels. Margins
                // and interior must stay white, so a frame shifted by one pixel fails.
                const bool edge = (x == 2 || x == 25) && y >= 3 && y <= 14 || (y == 3 || y == 14) && x >= 2 && x <= 25;
                ASSERT_EQ(image.pixel(x, y), edge ? orange : white) << x << "," << y;
            }
    }
}

TEST(CBaseLabel, UnreadableThemeGivesBlackAndNoFrame)
{
    // Neither text can be read as a colour, so the background falls back to black and the frame is
    // left out.
    Theme theme("not a colour", "#zz");
    CBaseLabel f;
    iCBaseLabel i;
    f.resize(10, 10);
    i.resize(10, 10);
    EXPECT_EQ(f.BackgroundColor(), QColor(Qt::black));
    EXPECT_EQ(i.iBackgroundColor(), QColor(Qt::black));
    QImage image(10, 10, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter p(&image);
        // Both twins draw on the same image, so a single pixel changed by either one fails the
        // check below.
        f.DrawBorder(p);
        i.iDrawBorder(p);
    }
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x) ASSERT_EQ(image.pixel(x, y), qRgb(255, 255, 255));
}

}  // namespace
