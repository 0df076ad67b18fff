// Names and paths from files: plain file names, names taken in a folder, whether a path lies inside a folder
// with links followed and links that lead nowhere refused, and that the readers of such paths read regular files
// only: a FIFO, a link to /dev/zero and a socket are skipped at once with a log line.
#include "CPathGuard.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <FreeImage.h>

#include "BufferFileFormat.h"
#include "CIniStore.h"
#include "CLoadThread.h"
#include "CheckedDecode.h"
#include "OddFiles.h"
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

TEST(PathGuard, ReadersTakeRegularFilesOnly)
{
    TestSupport::TempDir dir;
    const QString root = QString::fromStdString(dir.path().string());
    ASSERT_TRUE(OddFiles::MakeFifo(dir.file("fifo.ini")));
    ASSERT_TRUE(OddFiles::LinkToDevZero(dir.file("zero.ini")));
    OddFiles::BoundSocket socket(dir.file("socket.ini"));
    ASSERT_TRUE(socket.Bound());
    {
        CIniStore ini(root + "/plain.ini");
        ini.SetValue("a", 1);
        ASSERT_TRUE(ini.Sync());
    }
    ASSERT_TRUE(QFile::link(root + "/plain.ini", root + "/linked.ini"));
    struct Case {
        const char* name;
        bool regular;
    };
    const Case cases[] = {
        {"fifo.ini", false}, {"zero.ini", false}, {"socket.ini", false}, {"plain.ini", true}, {"linked.ini", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = root + "/" + c.name;
        OddFiles::OpenWatch watch(dir.path(), {dir.file("fifo.ini")});
        QElapsedTimer clock;
        clock.start();
        testing::internal::CaptureStdout();
        EXPECT_EQ(CPathGuard::ReadableFile(path), c.regular);
        QFile file(path);
        EXPECT_EQ(CPathGuard::OpenRegular(file), c.regular);
        file.close();
        EXPECT_EQ(CIniStore(path).Value("a").toInt(), c.regular ? 1 : 0);
        // Pictures and buffer files by the same path: refused at once, never decoded.
        EXPECT_EQ(CLoadThread::ReadableFormat(path), FIF_UNKNOWN);
        EXPECT_EQ(CheckedDecode::DecodedBytesFromHeader(FIF_PPM, QFile::encodeName(path).constData(), 0), -1);
        EXPECT_EQ(CheckedDecode::Decode(FIF_PPM, QFile::encodeName(path).constData(), 0), nullptr);
        char buffer[16];
        EXPECT_FALSE(BufferFileFormat::Read(path, buffer, sizeof(buffer)));
        const std::string out = testing::internal::GetCapturedStdout();
        EXPECT_LT(clock.elapsed(), 5000);
        EXPECT_FALSE(watch.ReleasedAReader()) << "the FIFO was opened";
        if (!c.regular) {
            EXPECT_NE(out.find("Skipped, not a regular file: " + path.toStdString() + "\n"), std::string::npos) << out;
            EXPECT_TRUE(watch.Opened().empty()) << *watch.Opened().begin();
        }
        // Nothing is written in its place either. Not tried through the link to the device: a fault there
        // would replace the machine's /dev/zero when the tests run as root.
        if (!c.regular && std::string(c.name) != "zero.ini") {
            CIniStore ini(path);
            ini.SetValue("a", 2);
            EXPECT_FALSE(ini.Sync());
        }
    }
    EXPECT_EQ(CIniStore(root + "/plain.ini").Value("a").toInt(), 1);
}
