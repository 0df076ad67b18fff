// File helpers, formatting, the checkerboard and the growing buffers' release.
#include <cstring>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "CGrowingBuffer.h"
#include "HelperCheckerboard.h"
#include "HelperExceptions.h"
#include "HelperUtils.h"

using namespace Helper;

namespace {

// ASSERT_TRUE returns from the function it stands in, so a failed open ends only this helper. The
// failure is recorded and the calling test goes on without the file.
void writeText(const QString& path, const QByteArray& text)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text);
}

// An unreadable file yields a marker text instead of an empty array, so a comparison tells a
// missing file from an empty one.
QByteArray readText(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

TEST(CopyPath, FilesKeepOrReplaceTheDestination)
{
    QTemporaryDir dir;
    writeText(dir.filePath("new"), "new");
    writeText(dir.filePath("old"), "old");
    // With replacing switched off, an existing destination still counts as success: the result is
    // true although nothing was copied, and the old text stays.
    EXPECT_TRUE(CopyPath(dir.filePath("new"), dir.filePath("old"), false));
    EXPECT_EQ(readText(dir.filePath("old")), "old");
    EXPECT_TRUE(CopyPath(dir.filePath("new"), dir.filePath("old"), true));
    EXPECT_EQ(readText(dir.filePath("old")), "new");
    EXPECT_TRUE(CopyPath(dir.filePath("new"), dir.filePath("fresh"), false));
    EXPECT_EQ(readText(dir.filePath("fresh")), "new");
    // A missing source fails even when replacing is allowed.
    EXPECT_FALSE(CopyPath(dir.filePath("absent"), dir.filePath("other"), true));
}

TEST(CopyPath, FoldersAreCopiedWithHiddenEntries)
{
    QTemporaryDir dir;
    QDir root(dir.path());
    ASSERT_TRUE(root.mkpath("src/sub/deeper"));
    ASSERT_TRUE(root.mkpath("empty"));
    writeText(dir.filePath("src/a.txt"), "a");
    writeText(dir.filePath("src/.hidden"), "h");
    writeText(dir.filePath("src/sub/deeper/b.txt"), "b");

    EXPECT_TRUE(CopyPath(dir.filePath("src"), dir.filePath("dst"), false));
    EXPECT_EQ(readText(dir.filePath("dst/a.txt")), "a");
    EXPECT_EQ(readText(dir.filePath("dst/.hidden")), "h");
    EXPECT_EQ(readText(dir.filePath("dst/sub/deeper/b.txt")), "b");

    EXPECT_TRUE(CopyPath(dir.filePath("empty"), dir.filePath("empty-copy"), false));
    EXPECT_TRUE(QFileInfo(dir.filePath("empty-copy")).isDir());
    // The destination folder itself is created, but not a missing chain of parents above it.
    EXPECT_FALSE(CopyPath(dir.filePath("src"), dir.filePath("no/such/parent/dst"), false));
}

TEST(StrPrintF, BoundedByTheCapacity)
{
    char buffer[8];
    std::memset(buffer, 'x', sizeof buffer);
    // The full text "1234-abc" has 8 characters, and that length is returned even though it does
    // not fit. A capacity of 6 leaves room for 5 characters and the terminator at index 5, so the
    // byte at index 6 must keep its 'x'.
    EXPECT_EQ(StrPrintF(buffer, 6, "%d-%s", 1234, "abc"), 8);
    EXPECT_STREQ(buffer, "1234-");
    EXPECT_EQ(buffer[6], 'x');
    // Capacity 0 writes nothing, not even a terminator: the first byte is still the '1' of the
    // call before, while the needed length 1 is returned.
    EXPECT_EQ(StrPrintF(buffer, 0, "%d", 5), 1);
    EXPECT_EQ(buffer[0], '1');
    EXPECT_EQ(StrPrintF(nullptr, 10, "%s", "abc"), 3);
}

TEST(Exceptions, Texts)
{
    EXPECT_STREQ(CExceptionIOFailure().what(), "System error: Failure during IO process detected.");
    EXPECT_STREQ(CExceptionInvalidParameter().what(), "System error: Invalid parameter detected.");
}

TEST(Checkerboard, CellsAlternateAndNeverShrinkBelowSixteen)
{
    const QColor bg(0x585858), sq(0xA8A8A8);
    // With 24 cells a side, 960 / 24 gives 40 pixels, and 200 / 24 gives 8, which is raised to 16.
    // Cells are square, so 480 pixels of height hold 12 rows of 40.
    struct Case {
        int w, h, cell;
    } cases[] = {{960, 480, 40}, {200, 100, 16}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.w);
        QImage image(c.w, c.h, QImage::Format_RGB32);
        image.fill(Qt::red);
        ASSERT_TRUE(DrawCheckerboard(image, 24, bg, sq));
        // Per-cell reference: cell (row i, column j) shows squares when i + j is odd.
        for (int y = 0; y < c.h; y += 7)
            for (int x = 0; x < c.w; x += 5) {
                const int i = y / c.cell, j = x / c.cell;
                // For example x = 45, y = 0 with 40-pixel cells gives i = 0 and j = 1; the sum is
                // odd, so the square colour is expected.
                const bool square = i < 24 && j < 24 && (i + j) % 2 == 1;
                ASSERT_EQ(image.pixelColor(x, y), square ? sq : bg) << x << "," << y;
            }
    }
    QImage image(10, 10, QImage::Format_RGB32);
    image.fill(Qt::red);
    QImage null;
    // A null image, a cell count of zero and an invalid colour are each refused before any pixel
    // is painted, which is why the image is still red at the end.
    EXPECT_FALSE(DrawCheckerboard(null, 24, bg, sq));
    EXPECT_FALSE(DrawCheckerboard(image, 0, bg, sq));
    EXPECT_FALSE(DrawCheckerboard(image, 24, QColor(), sq));
    EXPECT_EQ(image.pixelColor(0, 0), QColor(Qt::red));
}

TEST(Checkerboard, WidensToRGB48AndFillsTheBuffer)
{
    const unsigned int src[2] = {0xFF8000u, 0x000102u};
    unsigned short dst[6] = {};
    // Each 8-bit channel is multiplied by 257, so that 255 reaches the full 65535: 0x80 becomes
    // 128 * 257 = 32896, and 1 and 2 become 257 and 514. Red comes first in the output.
    ConvertRGB888toRGB48(QSize(2, 1), dst, src);
    const unsigned short expected[6] = {65535, 32896, 0, 0, 257, 514};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(dst[i], expected[i]) << i;
    ConvertRGB888toRGB48(QSize(2, 1), nullptr, src);  // must not crash

    CRGB48Buffer buffer;
    testing::internal::CaptureStdout();
    // The buffer has no storage yet, so the call fails, but it logs its line all the same; hence
    // two equal lines in the captured text.
    EXPECT_FALSE(buffer.SetCheckerboard());
    ASSERT_TRUE(buffer.Create(CSize(64, 20)));
    ASSERT_TRUE(buffer.SetCheckerboard());
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "CRGB48Buffer::SetCheckerboard()\nCRGB48Buffer::SetCheckerboard()\n");
    const unsigned short* d = buffer.Data();
    EXPECT_EQ(d[0], 0x58 * 257);       // top-left cell: background
    EXPECT_EQ(d[16 * 3], 0xA8 * 257);  // cell to its right (16-pixel cells): squares
}

TEST(GrowingBuffer, DestroyLogsOnlyWhenItHoldsStorage)
{
    CGrowingBuffer<unsigned int> buffer;
    testing::internal::CaptureStdout();
    buffer.Destroy();
    ASSERT_TRUE(buffer.Grow(300));
    // Only this call finds storage and logs the element count. The Destroy before Grow and the
    // repeated one after it print nothing.
    buffer.Destroy();
    buffer.Destroy();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "CGrowingBuffer::Destroy-> 300\n");
    EXPECT_EQ(buffer.Data(), nullptr);

    CImageBuffer<unsigned short, 1> mask;
    ASSERT_TRUE(mask.Create(CSize(4, 3)));
    // 4 x 3 pixels of one channel make 12 elements. Destroy logs that count and also resets the
    // size to 0 x 0.
    EXPECT_EQ(mask.Count(), 12u);
    testing::internal::CaptureStdout();
    mask.Destroy();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "CGrowingBuffer::Destroy-> 12\n");
    EXPECT_EQ(mask.Size(), CSize(0, 0));
}

}  // namespace
