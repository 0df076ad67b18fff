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
