// The preset gallery's names and page: the whole page against a stored file (seven pictures in tables
// of four and three, texts from files and pictures escaped, links percent-encoded), the camera line's
// four forms, names that cannot leave the image folder, and a page that cannot be written.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "BrelvioTestPaths.h"
#include "CPresetGalleryPage.h"
#include "TestSupport.h"

namespace {

// Gives the file's raw bytes, or an empty array when it cannot be opened. A stored page that is
// absent therefore shows up as a failed comparison against the generated page, not as a crash.
QByteArray bytesOf(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// One complete set of page data, built anew on each call so that a test can change fields without
// touching another's. The quotes, angle brackets, ampersands, spaces and the # and % signs are
// there on purpose: each has a meaning in HTML or in a URL and must come out escaped or encoded.
CPresetGalleryPage::SContent content()
{
    CPresetGalleryPage::SContent c;
    c.title = "Brelvio 5";
    c.galleryWord = "Gallery";
    c.category = CPresetGalleryPage::CategoryName("Alle & <Co>");
    c.cameraWord = "Kamera";
    c.cameraModel = "EOS \"R5\" <x>";
    c.isoWord = "ISO";
    c.iso = 400;
    c.imageNames = {CPresetGalleryPage::ImageName(0, "HDR Ergebnis")};
    const char* presets[] = {"natürlich Morgen", "Berge #1", "50% Nebel", "<script>alert(1)</script>",
                             "../../Stadt", "Tal & See"};
    int n = 0;
    // The counter rises before each name is built, so the presets get 1 to 6 and 0 stays with the
    // HDR result: seven pictures in all. "../../Stadt" is the fifth and becomes
    // "005_____Stadt.jpg", each ".." and each slash turning into one underscore.
    for (const char* p : presets) c.imageNames << CPresetGalleryPage::ImageName(++n, QString::fromUtf8(p));
    c.createdWith = "created with";
    c.webAddress = "https://www.brelvio.example/a b";
    c.version = "V5.52.02653";
    c.date = "Sat Dec 19 2026";
    return c;
}

}  // namespace

TEST(CPresetGalleryPage, PageMatchesTheStoredFile)
{
    const QString html = CPresetGalleryPage::Html(content());
    EXPECT_EQ(html.toUtf8(), bytesOf(QString::fromStdString(BRELVIO_TEST_DATA + "/preset_gallery.html")));
    // Without the character-set line the page is otherwise the same.
    CPresetGalleryPage::SContent noCharset = content();
    noCharset.charset = false;
    QString expected = html;
    // The pattern includes the indentation and the line break, so the expected page has no blank
    // line where the tag was.
    expected.remove(QStringLiteral("        <meta charset=\"utf-8\">\n"));
    EXPECT_EQ(CPresetGalleryPage::Html(noCharset), expected);
}

// The table fixes when each part counts: a model needs more than one character and an ISO must be
// above 0. "X" with ISO 200 therefore gives "Kamera: ISO 200" without the model, and "X" with ISO
// 0 gives no line at all.
TEST(CPresetGalleryPage, CameraLineShowsWhatThePictureKnows)
{
    struct Case {
        const char* name;
        const char* model;
        int iso;
        const char* line;  // null: no camera line
    };
    const Case cases[] = {
        {"nothing", "", 0, nullptr},
        {"unknown ISO", "", -1, nullptr},
        {"one-character model, no ISO", "X", 0, nullptr},
        {"ISO only", "X", 200, "    <p align=\"center\">Kamera: ISO 200</p>\n\n"},
        {"model only", "EOS", 0, "    <p align=\"center\">Kamera: EOS</p>\n\n"},
        {"both", "EOS", 100, "    <p align=\"center\">Kamera: EOS - ISO 100</p>\n\n"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        CPresetGalleryPage::SContent c = content();
        c.cameraModel = k.model;
        c.iso = k.iso;
        const QString html = CPresetGalleryPage::Html(c);
        // The camera word stays set in every case, so its absence from the page means that the
        // whole line was dropped, not just its values.
        EXPECT_EQ(html.contains("Kamera"), k.line != nullptr);
        if (k.line) EXPECT_TRUE(html.contains(QString::fromUtf8(k.line))) << html.toStdString();
    }
}

// Two dots in a row, a slash, a backslash, a control character and the text-direction mark U+202E
// each become one underscore. So "a\..\b" turns into "a___b", and "..." into "_." because only the
// first two dots form a pair. Empty text becomes "_", so a name is never blank.
TEST(CPresetGalleryPage, NamesStayInsideTheImageFolder)
{
    struct Case {
        QString text;
        QString safe;
    };
    const Case cases[] = {
        {"Landschaft Berge", "Landschaft Berge"},
        {"../../etc/passwd", "____etc_passwd"},
        {"a\\..\\b", "a___b"},
        {"...", "_."},
        {QString("x") + QChar(0x0a) + "y" + QChar(0x1b) + QChar(0x202e), "x_y__"},
        {"", "_"},
    };
    // cleanPath drops the slash at the end, since absolutePath below returns the folder without
    // one.
    const QString folder = QDir::cleanPath("/tmp/gallery/" + CPresetGalleryPage::RelativeFolder("c"));
    for (const Case& k : cases) {
        SCOPED_TRACE(k.text.toStdString());
        EXPECT_EQ(CPresetGalleryPage::SafeName(k.text), k.safe);
        const QString name = CPresetGalleryPage::ImageName(7, k.text);
        EXPECT_EQ(name, "007_" + k.safe + ".jpg");
        EXPECT_EQ(QFileInfo("/tmp/gallery/" + CPresetGalleryPage::RelativeFolder("c") + name).absolutePath(), folder);
        // Caption undoes ImageName: it takes off the number prefix and the extension, so
        // "007_a___b.jpg" is shown as "a___b".
        EXPECT_EQ(CPresetGalleryPage::Caption(name), k.safe);
    }
    // A category shorter than two characters falls back to "gallery". ".." is long enough to pass
    // that test and is then made safe like any other name.
    EXPECT_EQ(CPresetGalleryPage::CategoryName(""), "gallery");
    EXPECT_EQ(CPresetGalleryPage::CategoryName("A"), "gallery");
    EXPECT_EQ(CPresetGalleryPage::CategoryName(".."), "_");
    EXPECT_EQ(CPresetGalleryPage::CategoryName("Alle/.."), "Alle__");
    EXPECT_EQ(CPresetGalleryPage::FolderName("Brelvio", QDateTime(QDate(2026, 3, 4), QTime(5, 6, 7))),
              "Brelvio Gallery 20260304_050607");
}

TEST(CPresetGalleryPage, WritesUtf8AndReportsAPageThatCannotBeWritten)
{
    TestSupport::TempDir dir;
    const QString path = QString::fromStdString(dir.file("page.html").string());
    ASSERT_TRUE(CPresetGalleryPage::Write(path, content()));
    EXPECT_EQ(bytesOf(path), CPresetGalleryPage::Html(content()).toUtf8());
    // The page just written is a regular file, so nothing can be created below it. This makes the
    // write fail whatever rights the user running the test has.
    EXPECT_FALSE(CPresetGalleryPage::Write(path + "/below-a-file.html", content()));
}
