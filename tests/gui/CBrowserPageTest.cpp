// The list windows' page: the text area's size for several screens, and the file written as UTF-8
// with its mark, replaced at every write, refused where it cannot be written.
#include "CBrowserPage.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

TEST(CBrowserPage, TextAreaFollowsTheScreen)
{
    struct Case {
        QSize screen, text;
    };
    // The factor and its products are single precision: 0.7 - 3 x 0.05 is a little below 0.55.
    const Case cases[] = {
        {{1920, 1080}, {1344, 672}},  {{1440, 900}, {1008, 504}}, {{1024, 768}, {716, 358}},
        {{3840, 1100}, {2111, 1055}}, {{10000, 100}, {999, 499}},  // never fits: the thirteenth try (about 0.1) stands
    };
    for (const Case& c : cases)
        EXPECT_EQ(CBrowserPage::TextSize(c.screen), c.text) << c.screen.width() << "x" << c.screen.height();
}

TEST(CBrowserPage, PageIsUtf8WithItsMarkAndReplacedAtEveryWrite)
{
    QTemporaryDir dir;
    const QString path = dir.path() + "/page.html";
    ASSERT_TRUE(CBrowserPage::Write(path, QStringLiteral("<b>Größe</b> lang") + QString(5000, QChar('x'))));
    ASSERT_TRUE(CBrowserPage::Write(path, QStringLiteral("<b>Größe</b>")));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("\xEF\xBB\xBF<font face=Arial,Verdana><b>Gr\xC3\xB6\xC3\x9F"
                                      "e</b>\n"));
    EXPECT_FALSE(CBrowserPage::Write(dir.path() + "/missing/folder/page.html", "x"));
}
