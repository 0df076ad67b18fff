/*
 * Checks that grey masks survive a trip to disk and back, and what a caller sees when a read, a
 * write or a dialog goes wrong. Each test works in its own temporary folder, which goes away with
 * its QTemporaryDir. Masks are written with Save and read with Load into a buffer the caller has
 * sized as width times height, then compared sample by sample. The dialog test scripts the user's
 * answers in a prompt object and afterwards reads from it which questions were put.
 */
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>
#include <cstdlib>
#include <vector>

#include "CGrey16ImageFile.h"
#include "MP_Status.h"
#include "ScriptedPrompt.h"

namespace {

using Values = std::vector<unsigned short>;

// A horizontal ramp over the full 16-bit range, at half height in row 1 (so that rows turned upside
// down show).
Values ramp(int width, int height)
{
    Values v(std::size_t(width) * height);
    // The width must be at least 2, because the ramp divides by width - 1. At width 64, x = 1
    // gives 65535 / 63 = 1040, or 520 in row 1; the last column reaches 65535, or 32767 in row 1.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            v[std::size_t(y) * width + x] = static_cast<unsigned short>(x * 65535 / (width - 1) / (y == 1 ? 2 : 1));
    return v;
}

int largestDifference(const Values& a, const Values& b)
{
    // The length of a sets the number of comparisons, so b must be at least as long; two empty
    // sets differ by 0.
    int d = 0;
    for (std::size_t i = 0; i < a.size(); ++i) d = std::max(d, std::abs(int(a[i]) - int(b[i])));
    return d;
}

TEST(CGrey16ImageFile, EveryFormatReadsBackAtItsDepth)
{
    QTemporaryDir dir;
    const int w = 64, h = 9;
    const Values mask = ramp(w, h);
    const struct {
        CGrey16ImageFile::EFormat format;
        const char* file;
        int tolerance;  // 16 bits exact; 8 bits within a step of 257, JPEG's ringing at the row edge a few more
    } cases[] = {{CGrey16ImageFile::eTIFF16, "m.tiff", 0},
                 {CGrey16ImageFile::ePNG16, "m.png", 0},
                 {CGrey16ImageFile::eTIF8, "m.tif", 257},
                 {CGrey16ImageFile::eJPEG8, "m.jpg", 8 * 257}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const QString path = dir.filePath(c.file);
        ASSERT_EQ(CGrey16ImageFile::Save(path, c.format, w, h, mask.data()), MP_SUCCESS);
        // The 1s differ from the ramp's last column by 65534, far beyond the widest tolerance, so
        // a Load that reports success without writing is noticed.
        Values back(mask.size(), 1);
        ASSERT_EQ(CGrey16ImageFile::Load(path, w, h, back.data()), MP_SUCCESS);
        EXPECT_LE(largestDifference(back, mask), c.tolerance);
    }
}

TEST(CGrey16ImageFile, LoadingScalesToTheMaskAndRefusesWhatItCannotRead)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("flat.png");
    const Values flat(20 * 10, 40000);
    ASSERT_EQ(CGrey16ImageFile::Save(path, CGrey16ImageFile::ePNG16, 20, 10, flat.data()), MP_SUCCESS);
    // Going from 20 x 10 to 7 x 13 shrinks one axis and stretches the other, so the aspect is not
    // kept; a flat grey has to stay flat all the same.
    Values scaled(7 * 13, 0);
    ASSERT_EQ(CGrey16ImageFile::Load(path, 7, 13, scaled.data()), MP_SUCCESS);
    EXPECT_LE(largestDifference(scaled, Values(7 * 13, 40000)), 1);

    // A picture written by another library: white top row, black bottom row, a red pixel (grey 1/3).
    QImage picture(3, 2, QImage::Format_RGB32);
    picture.fill(Qt::white);
    for (int x = 0; x < 3; ++x) picture.setPixel(x, 1, qRgb(0, 0, 0));
    picture.setPixel(2, 0, qRgb(255, 0, 0));
    const QString other = dir.filePath("other.png");
    ASSERT_TRUE(picture.save(other));
    Values grey(6, 0);
    ASSERT_EQ(CGrey16ImageFile::Load(other, 3, 2, grey.data()), MP_SUCCESS);
    // Pure red gives 65535 / 3 = 21845, so the three channels carry equal weight.
    EXPECT_EQ(grey, (Values{65535, 65535, 21845, 0, 0, 0}));

    const QString text = dir.filePath("notes.png");
    {
        // The block closes the file, which flushes the text before Load opens it.
        QFile f(text);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("not a picture");
    }
    const struct {
        const char* name;
        QString path;
        int width, height;
        bool buffer;
        int expected;
    } cases[] = {{"no buffer", path, 4, 4, false, MP_ZEROPOINTER},
                 {"no width", path, 0, 4, true, MP_NORESOLUTION},
                 {"no path", QString(), 4, 4, true, MP_NOPATH},
                 {"missing file", dir.filePath("x.png"), 4, 4, true, MP_OUTOFMEMORY},
                 {"not a picture", text, 4, 4, true, MP_OUTOFMEMORY}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The 16 samples fit the 4 x 4 requests, and the value 77 shows whether a refused load
        // wrote even part of a picture.
        Values untouched(16, 77);
        EXPECT_EQ(CGrey16ImageFile::Load(c.path, c.width, c.height, c.buffer ? untouched.data() : nullptr), c.expected);
        EXPECT_EQ(untouched, Values(16, 77));
    }
}

TEST(CGrey16ImageFile, TheSaveDialogProposesTheMaskNameAndAddsTheChosenExtension)
{
    QTemporaryDir dir;
    const Values mask = ramp(16, 4);
    ScriptedPrompt prompt;
    prompt.files.push_back({dir.filePath("first")});
    const QString written = CGrey16ImageFile::AskAndSave(prompt, dir.path(), "atrium", 16, 4, mask.data());
    ASSERT_EQ(prompt.fileAsked.size(), 1u);
    const IPrompt::SFileQuestion& q = prompt.fileAsked[0];
    EXPECT_EQ(q.title, "Maske speichern");
    EXPECT_EQ(q.path, dir.path() + "/atrium_mask");
    EXPECT_EQ(q.filter, "TIF 8-Bit (*.tif);;Jpeg 8-Bit (*.jpg);;TIFF 16-Bit (*.tiff);;PNG 16-Bit (*.png)");
    EXPECT_EQ(q.selectedFilter, "TIFF 16-Bit (*.tiff)");
    // The scripted answer has no extension, so the preselected filter supplies it.
    EXPECT_EQ(written, dir.filePath("first.tiff"));
    EXPECT_TRUE(QFileInfo::exists(written));

    EXPECT_TRUE(
        CGrey16ImageFile::AskAndSave(prompt, dir.path(), QString(), 16, 4, mask.data()).isEmpty());  // cancelled
    EXPECT_EQ(prompt.fileAsked.back().path, dir.path() + "/MyImage_mask");

    prompt.files.push_back({dir.filePath("missing/folder/m.png")});
    EXPECT_TRUE(CGrey16ImageFile::AskAndSave(prompt, dir.path(), "a", 16, 4, mask.data()).isEmpty());
    // A single message in total: the failed write names its path, while the successful save and
    // the cancelled dialog raised none.
    ASSERT_EQ(prompt.asked.size(), 1u);
    EXPECT_TRUE(prompt.asked[0].text.contains("missing/folder/m.png"));
}

}  // namespace
