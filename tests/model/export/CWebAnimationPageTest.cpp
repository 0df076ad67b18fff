// The player page: the whole page against a golden file under a fixed clock, the headline for a title, an
// author, both or neither, and outside text that cannot open an element or a script.
#include <gtest/gtest.h>

#include <algorithm>

#include <QFile>
#include <QProcess>
#include <QStandardPaths>

#include "BrelvioTestPaths.h"
#include "CWebAnimationPage.h"
#include "TestSupport.h"

namespace {

// The translations of resources/translations (en_GB) the golden file was made with.
CWebAnimationPage::STexts pinned()
{
    // Filled by position: the page prints the fourth text, then a link whose target uses the third
    // and whose label starts with the first and second.
    return {QStringLiteral("Brelvio 5"), QStringLiteral("Standard"), QStringLiteral("standard"),
            QStringLiteral("Erstellt mit")};
}

// The time is handed to the page as an argument, so the output can be compared byte for byte on
// any day.
const QDateTime kWhen(QDate(2024, 1, 31), QTime(14, 25, 7));

QByteArray golden(const char* name)
{
    QFile f(QString::fromStdString(BRELVIO_TEST_DATA + "/") + QLatin1String(name));
    // A file that cannot be opened gives a text no page equals, so the comparison fails with a
    // readable reason.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("missing golden file");
}

// The page's lines between the body's font line and the frame block.
QList<QByteArray> headlines(const QByteArray& page)
{
    QList<QByteArray> lines = page.split('\n');
    // indexOf gives -1 for a line that is not found. With the font line at 5 and the frame at 7,
    // mid(6, 1) returns the single line between them. A missing or misplaced marker gives a text
    // of its own, because an empty list is the valid result for a page with no headline.
    const int body = int(lines.indexOf("<font face=Arial,Verdana>"));
    const int frame = int(lines.indexOf("<div id=\"frame\">"));
    return body >= 0 && frame > body ? lines.mid(body + 1, frame - body - 1) : QList<QByteArray>{"layout broken"};
}

TEST(WebAnimationPage, EightFramesWithTitleAndAuthorMatchTheGoldenPage)
{
    const QByteArray page = CWebAnimationPage::Page(8, QStringLiteral("Abendlicht"), QStringLiteral("Mara Keller"),
                                                    pinned(), kWhen);
    EXPECT_EQ(page, golden("web_animation.html"));
    // The frame count appears as 8 while images and ids count from 0, so the last is 0007.jpg with
    // id FP7 and FP8 must not occur.
    EXPECT_TRUE(page.contains("    AnimationArr[0][1] = 8;\n"));
    EXPECT_TRUE(page.contains(" <img src=\"ImageSequence/0007.jpg\" id=\"FP7\"/></div>\n"));
    EXPECT_FALSE(page.contains("FP8"));
    EXPECT_TRUE(page.contains(" <font size=\"5\" color=\"#cfcfcf\">Erstellt mit <a href=\"http://standard\">"
                              "Brelvio 5 Standard - V5.52.02653</a></font></br>\n"));
    EXPECT_TRUE(page.endsWith("</html>\n"));
}

TEST(WebAnimationPage, TheHeadlineNamesWhatIsGiven)
{
    struct Case {
        const char* name;
        const char* title;
        const char* author;
        // The dash appears only between two given texts, and with neither the whole line is
        // dropped rather than left empty.
        QList<QByteArray> lines;
    };
    const Case cases[] = {
        {"both", "Abendlicht", "Mara", {" <font size=\"6\" color=\"#cfcfcf\"> Abendlicht - Mara</br>"}},
        {"title alone", "Abendlicht", "", {" <font size=\"6\" color=\"#cfcfcf\"> Abendlicht</br>"}},
        {"author alone", "", "Mara", {" <font size=\"6\" color=\"#cfcfcf\"> Mara</br>"}},
        {"neither", "", "", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QByteArray page = CWebAnimationPage::Page(
            8, QString::fromUtf8(c.title), QString::fromUtf8(c.author), pinned(), kWhen);
        EXPECT_EQ(headlines(page), c.lines);
    }
}

// Title and author contain markup that must reach the page as text. The checks on the bytes run
// first, so they still take place where python3 is missing and the parser part is skipped.
TEST(WebAnimationPage, OutsideTextIsEscapedAndAddsNoElement)
{
    const QString title = QStringLiteral("<script>alert(1)</script> & \"x\"");
    const QByteArray page = CWebAnimationPage::Page(3, title, QStringLiteral("a<b>"), pinned(), kWhen);
    EXPECT_EQ(headlines(page), QList<QByteArray>{" <font size=\"6\" color=\"#cfcfcf\"> &lt;script&gt;alert(1)&lt;/"
                                                 "script&gt; &amp; &quot;x&quot; - a&lt;b&gt;</br>"});
    // The page's own two script elements are in capitals and this count is case-sensitive. The
    // lower-cased count below must also be 2, so the title added none in any spelling.
    EXPECT_EQ(page.count("<SCRIPT"), 2);
    EXPECT_EQ(page.toLower().count("<script"), 2);
    // The apostrophe stays as it is. The last four bytes are one character, U+1F4F7, which QString
    // holds as two surrogates; they must become the single reference 128247 and not two.
    EXPECT_EQ(CWebAnimationPage::Escaped(QString::fromUtf8("Ä'&\xF0\x9F\x93\xB7")), "&#196;'&amp;&#128247;");
    // Without a declared character set the page stays ASCII: other characters go in as references.
    const QByteArray german = CWebAnimationPage::Page(3, QString::fromUtf8("Straße"), {}, pinned(), kWhen);
    EXPECT_TRUE(german.contains(" Stra&#223;e</br>"));
    // The cast matters where char is signed: a byte such as 0xC4 would be negative there and pass
    // as smaller than 0x80.
    EXPECT_TRUE(std::all_of(german.begin(), german.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; }));

    // An HTML parser finds the page's two script elements only, and the title as text.
    if (QStandardPaths::findExecutable("python3").isEmpty()) GTEST_SKIP() << "skipped: python3 is not installed";
    QProcess python;
    // The parser hands over tag names in lower case and decodes character references in text, so
    // the escaped title and author must come back exactly as they were given.
    python.start("python3", {"-c", "import sys, html.parser\n"
                                   "class P(html.parser.HTMLParser):\n"
                                   "    scripts = 0\n"
                                   "    text = ''\n"
                                   "    def handle_starttag(self, tag, attrs):\n"
                                   "        P.scripts += tag == 'script'\n"
                                   "    def handle_data(self, data):\n"
                                   "        P.text += data\n"
                                   "p = P()\n"
                                   "p.feed(sys.stdin.read())\n"
                                   "print(P.scripts)\n"
                                   "print('<script>alert(1)</script> & \"x\" - a<b>' in P.text)\n"});
    ASSERT_TRUE(python.waitForStarted());
    python.write(page);
    // sys.stdin.read() returns only at the end of input, so without this the script would keep
    // waiting and waitForFinished would time out.
    python.closeWriteChannel();
    ASSERT_TRUE(python.waitForFinished());
    EXPECT_EQ(python.readAllStandardOutput(), "2\nTrue\n");
}

// A successful write puts exactly the bytes of Page into the file. The missing parent folder is
// not created; the call returns false.
TEST(WebAnimationPage, WriteReportsAFolderThatIsNotThere)
{
    TestSupport::TempDir dir;
    const QString path = QString::fromStdString(dir.file("Web.html").string());
    ASSERT_TRUE(CWebAnimationPage::Write(path, 8, {}, {}, pinned(), kWhen));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), CWebAnimationPage::Page(8, {}, {}, pinned(), kWhen));
    EXPECT_FALSE(CWebAnimationPage::Write(QString::fromStdString(dir.file("missing/Web.html").string()), 8, {}, {},
                                          pinned(), kWhen));
}

}  // namespace
