// Names and paths from files: plain file names, names taken in a folder, and whether a path lies inside a
// folder with links followed and links that lead nowhere refused.
#include "CPathGuard.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "TestSupport.h"

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

TEST(PathGuard, PlainFileNamesAndNamesInAFolder)
{
    const std::pair<QString, QString> plain[] = {{"a.tif", "a.tif"},
                                                 {"../../x.tif", "x.tif"},
                                                 {"..\\x.tif", "x.tif"},
                                                 {"/etc/passwd", "passwd"},
                                                 {"C:\\a\\b.jpg", "b.jpg"},
                                                 {"dir/", ""},
                                                 {"..", ""},
                                                 {".", ""},
                                                 {"", ""},
                                                 {"...", "..."}};
    for (const auto& [name, expect] : plain) EXPECT_EQ(CPathGuard::PlainFileName(name), expect) << name.toStdString();
    EXPECT_EQ(CPathGuard::Resolve("/t", "in/../a.jpg"), "/t/a.jpg");
    EXPECT_EQ(CPathGuard::Resolve("/t", "..\\a.jpg"), "/a.jpg");
    EXPECT_EQ(CPathGuard::Resolve("/t", "/x/y"), "/x/y");
}

TEST(PathGuard, PathsInsideAFolder)
{
    TestSupport::TempDir dir;
    const QString root = QDir(QString::fromStdString(dir.path().string())).canonicalPath();
    const QString f = root + "/f", outside = root + "/outside";
    ASSERT_TRUE(QDir().mkpath(f + "/sub"));
    ASSERT_TRUE(QDir().mkpath(outside));
    ASSERT_TRUE(QFile::link(outside, f + "/out"));
    ASSERT_TRUE(QFile::link(outside + "/later.tif", f + "/dangling.tif"));
    ASSERT_TRUE(QFile::link(f + "/sub", root + "/alias"));
    struct Case {
        QString folder, path;
        bool folderItself, inside;
    };
    const Case cases[] = {
        {f, f + "/a.tif", false, true},
        {f, f + "/sub/new/a.tif", false, true},
        {f, f, false, false},
        {f, f + "/", true, true},
        {f, f + "/../outside/a.tif", false, false},
        {f, f + "/out/a.tif", false, false},
        {f, f + "/dangling.tif", false, false},
        {f, outside + "/a.tif", false, false},
        {f, root + "/fa.tif", false, false},
        {root + "/alias", f + "/sub/a.tif", false, true},
        {f, "a.tif", false, false},
        {"f", "f/a.tif", false, false},
        {f + "/", f + "\\a.tif", false, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CPathGuard::Contains(c.folder, c.path, c.folderItself), c.inside)
            << c.folder.toStdString() << " / " << c.path.toStdString();
}

// A name the file system would refuse is shortened before its tail, by whole characters, to 255 bytes of the
// file-name encoding (UTF-8 here); the tail (number, stamp, ending) stays whole.
TEST(CPathGuard, LongNamesAreFittedToTheFileSystemsLimitKeepingTheirTail)
{
    const QString umlauts(200, QChar(0x00E4));  // 2 bytes each
    const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80");  // 4 bytes, a surrogate pair
    QString pairs;
    for (int i = 0; i < 70; ++i) pairs += emoji;
    struct Case {
        const char* name;
        QString stem, tail, expected;
    };
    const Case cases[] = {
        {"short", "IMG_1_2", "_03.tif", "IMG_1_2_03.tif"},
        {"exactly 255 bytes", QString(248, 'a'), "_03.tif", QString(248, 'a') + "_03.tif"},
        {"one byte over", QString(249, 'a'), "_03.tif", QString(248, 'a') + "_03.tif"},
        {"two-byte characters are not split", umlauts, "_1.jpg", umlauts.left(124) + "_1.jpg"},
        {"surrogate pairs are not split", pairs, "_20261218_080910.tiff", pairs.left(2 * 58) + "_20261218_080910.tiff"},
        {"a tail over the limit on its own", "x", QString(300, 'b'), QString(300, 'b')},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString fitted = CPathGuard::FitFileName(c.stem, c.tail);
        EXPECT_EQ(fitted, c.expected);
        if (c.tail.size() < 255 && (c.stem + c.tail).toUtf8().size() > 255) {
            EXPECT_LE(fitted.toUtf8().size(), 255);
            EXPECT_GT(fitted.toUtf8().size(), 255 - 4);  // nothing shorter than it has to be
        }
    }
}

