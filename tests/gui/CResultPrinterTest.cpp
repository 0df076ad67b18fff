// Printing the result on one page, into PDF files whose pages are rasterised by poppler: the orientation
// follows the picture, the picture sits 15 device units in from the printable area's top left and is 30
// units smaller than its fitted size, a cancelled dialog prints nothing, a missing picture is reported
// only after the dialog was accepted.
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "CResultPrinter.h"
#include "ScriptedPrompt.h"

namespace {

// One region of page 1 at dpi dots per inch, as poppler draws it; null when it cannot.
QImage rasterise(const QString& pdf, int dpi, const QRect& region, const QString& folder)
{
    const QString stem = folder + "/page";
    QProcess p;
    p.start("pdftoppm", {"-r", QString::number(dpi), "-x", QString::number(region.x()), "-y",
                         QString::number(region.y()), "-W", QString::number(region.width()), "-H",
                         QString::number(region.height()), "-f", "1", "-l", "1", "-singlefile", "-png", pdf, stem});
    if (!p.waitForFinished(60000) || p.exitCode() != 0) return {};
    return QImage(stem + ".png");
}

// The first dark column of row y and the first dark row of column x; -1 where there is none.
int firstDarkColumn(const QImage& image, int y)
{
    for (int x = 0; x < image.width(); ++x)
        if (qGray(image.pixel(x, y)) < 128) return x;
    return -1;
}

int firstDarkRow(const QImage& image, int x)
{
    for (int y = 0; y < image.height(); ++y)
        if (qGray(image.pixel(x, y)) < 128) return y;
    return -1;
}

int lastDarkColumn(const QImage& image, int y)
{
    for (int x = image.width() - 1; x >= 0; --x)
        if (qGray(image.pixel(x, y)) < 128) return x;
    return -1;
}

}  // namespace

TEST(ResultPrinter, ThePictureIsFittedInsideTheInsetInTheOrientationItNeeds)
{
    if (QStandardPaths::findExecutable("pdftoppm").isEmpty()) GTEST_SKIP() << "pdftoppm (poppler-utils) missing";
    QTemporaryDir dir;
    struct Case {
        const char* name;
        int width, height;
        QPageLayout::Orientation orientation;
    };
    const Case cases[] = {
        {"landscape", 2000, 1000, QPageLayout::Landscape},
        {"portrait", 300, 600, QPageLayout::Portrait},
        {"square", 400, 400, QPageLayout::Portrait},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<unsigned short> black(std::size_t(c.width) * c.height * 3, 0);
        const QString pdf = dir.filePath(QString(c.name) + ".pdf");
        ScriptedPrompt prompt;
        QPageLayout::Orientation seen = QPageLayout::Portrait;
        QRect paper, paint;
        int resolution = 0;
        prompt.onPrint = [&](QPrinter* printer) {
            seen = printer->pageLayout().orientation();
            printer->setOutputFormat(QPrinter::PdfFormat);
            printer->setOutputFileName(pdf);
            resolution = printer->resolution();
            paper = printer->pageLayout().fullRectPixels(resolution);
            paint = printer->pageLayout().paintRectPixels(resolution);
            return true;
        };
        ASSERT_TRUE(CResultPrinter::Print(prompt, black.data(), c.width, c.height));
        EXPECT_EQ(seen, c.orientation);
        EXPECT_GE(resolution, 300);  // the printer's own high resolution, not a screen's or 2 dpi
        ASSERT_TRUE(QFile::exists(pdf));

        // The expected picture in device units of the page.
        const QRect expected = CResultPrinter::PictureRect(QRect(QPoint(0, 0), paint.size()), QSize(c.width, c.height))
                                   .translated(paint.topLeft());
        const QSize fitted = QSize(c.width, c.height).scaled(paint.size(), Qt::KeepAspectRatio);
        EXPECT_EQ(expected.topLeft(), paint.topLeft() + QPoint(15, 15));
        EXPECT_EQ(expected.size(), fitted - QSize(30, 30));

        // Measured at the device resolution around the top left corner and the right edge.
        const QRect corner(expected.x() - 40, expected.y() - 40, 120, 120);
        const QImage top = rasterise(pdf, resolution, corner, dir.path());
        ASSERT_FALSE(top.isNull());
        EXPECT_NEAR(firstDarkColumn(top, 80) + corner.x(), expected.x(), 1);
        EXPECT_NEAR(firstDarkRow(top, 80) + corner.y(), expected.y(), 1);
        const QRect edge(expected.right() - 60, expected.y() + 20, 120, 40);
        const QImage right = rasterise(pdf, resolution, edge, dir.path());
        ASSERT_FALSE(right.isNull());
        EXPECT_NEAR(lastDarkColumn(right, 20) + edge.x(), expected.right(), 1);
        EXPECT_LE(expected.right(), paper.width());
    }
}

TEST(ResultPrinter, ACancelledDialogPrintsNothingAndAMissingPictureIsReportedAfterIt)
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath("none.pdf");
    const std::vector<unsigned short> black(10 * 10 * 3, 0);
    ScriptedPrompt prompt;
    prompt.onPrint = [&](QPrinter* printer) {
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(pdf);
        return false;
    };
    EXPECT_FALSE(CResultPrinter::Print(prompt, black.data(), 10, 10));
    EXPECT_EQ(prompt.printAsked, 1);
    EXPECT_TRUE(prompt.asked.empty());
    EXPECT_FALSE(QFile::exists(pdf));

    // Without a picture the dialog still comes first; the warning only after it was accepted.
    prompt.onPrint = [&](QPrinter* printer) {
        EXPECT_TRUE(prompt.asked.empty());
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(pdf);
        return true;
    };
    EXPECT_FALSE(CResultPrinter::Print(prompt, nullptr, 0, 0));
    EXPECT_EQ(prompt.printAsked, 2);
    ASSERT_EQ(prompt.asked.size(), 1u);
    EXPECT_EQ(prompt.asked[0].title, "Warnung");
    EXPECT_EQ(prompt.asked[0].text, "Nicht genug Arbeitsspeicher vorhanden.");
    EXPECT_EQ(prompt.asked[0].buttons, QStringList{"Ok"});
    EXPECT_EQ(prompt.asked[0].styleSheet, "QPushButton{min-width:50px; min-height: 20px}");
    EXPECT_FALSE(QFile::exists(pdf));
}
