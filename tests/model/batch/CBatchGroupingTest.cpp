// The rules of the batch scan without windows: which files a file type and a text filter keep, the
// scan's order and folder walk (names without a dot, folders, links and link loops), the load waves,
// the brightness limits and threshold with the choice of a series from given scores, the placement
// of fixed groups, and the decoding for the grouping (the shrink of large pictures with their
// metadata, damaged and unreadable files, names beyond ASCII).
#include <gtest/gtest.h>

#include <FreeImage.h>
#include <QDir>
#include <QFile>
#include <cmath>
#include <filesystem>
#include <limits>
#include <unistd.h>

#include "BatchFolders.h"
#include "CBatchGrouping.h"
#include "TestSupport.h"

namespace fs = std::filesystem;
using namespace CBatchGrouping;

namespace {

// On Linux a path is a string of bytes, and fromStdString() reads them as UTF-8, so names such as
// "Bild_ß.jpg" reach the scan and the decoder unchanged.
QString q(const fs::path& p) { return QString::fromStdString(p.string()); }

// For a path without a slash lastIndexOf() gives -1, so mid(0) keeps the whole text.
QStringList names(const QStringList& paths)
{
    QStringList out;
    for (const QString& p : paths) out << p.mid(p.lastIndexOf('/') + 1);
    return out;
}

}  // namespace

TEST(CBatchGrouping, FileTypesKeepTheirEndingsInAnyCase)
{
    struct Case {
        const char* file;
        int bits;
        bool kept;
    };
    // "/s/jpg" and "/s.jpg/noext" show that an ending needs its dot and must stand in the file
    // name, "/s/a.jpg.txt" that it must come last. The ".bmp" row is refused with five types set
    // together but kept by eALL, so eALL is more than the sum of those five.
    const Case cases[] = {
        {"/s/IMG_1.JPG", eJPEG, true},       {"/s/IMG_1.jpeg", eJPEG, true},   {"/s/a.jif", eJPEG, true},
        {"/s/a.tif32", eTIFF, true},         {"/s/a.tif32", eALL, true},       {"/s/a.tif32", eHDR, false},
        {"/s/a.jp2", eALL, true},            {"/s/a.bmp", eALL, true},         {"/s/a.psd", eALL, true},
        {"/s/a.jp2", eJPEG, false},          {"/s/a.bmp", eTIFF | ePNG | eHDR | eRAW | eJPEG, false},
        {"/s/a.psd", eRAW, false},           {"/s/a.NEF", eRAW, true},         {"/s/a.exr", eHDR, true},
        {"/s/a.png", ePNG, true},            {"/s/a.png", eJPEG, false},       {"/s/jpg", eALL, false},
        {"/s.jpg/noext", eALL, false},       {"/s/a.jpg.txt", eALL, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.file) + " bits " + std::to_string(c.bits));
        // The null filter lets every name through, so the ending alone decides here.
        EXPECT_EQ(Accepts(QString::fromLatin1(c.file), Extensions(c.bits), QString()), c.kept);
    }
    // Every bit's group in the fixed order of the bits.
    EXPECT_EQ(Extensions(eALL).mid(0, 7),
              QStringList({".jpg", ".jpeg", ".jif", ".tif", ".tiff", ".tif32", ".png"}));
    // The sum is 47, one term for each group of endings. The first three groups, 3 + 3 + 1, are
    // the seven endings compared above; an ending added to a group must be counted here as well.
    EXPECT_EQ(Extensions(eALL).size(), 3 + 3 + 1 + 14 + 3 + 23);
}

TEST(CBatchGrouping, TheTextFilterSearchesTheFileNameOnlyAsPlainText)
{
    struct Case {
        const char* file;
        const char* filter;
        bool kept;
    };
    // The searched text begins with the slash before the file name. A filter "/IMG" therefore fits
    // only names that start with it: "/IMG_1.jpg" matches, "/X_IMG.jpg" does not. "*" and "?"
    // stand for themselves, and case is ignored for letters such as "Ü" too.
    const Case cases[] = {
        {"/photos/IMG_1.jpg", "img", true},    {"/photos/img/a.jpg", "img", false},
        {"/photos/IMG_1.jpg", "/IMG", true},   {"/photos/X_IMG.jpg", "/IMG", false},
        {"/photos/a*b.jpg", "*", true},        {"/photos/ab.jpg", "*", false},
        {"/photos/ab.jpg", "a?b", false},      {"/photos/Ümlaut.jpg", "ümla", true},
        {"/photos/IMG_1.jpg", "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.file) + " filter " + c.filter);
        EXPECT_EQ(Accepts(QString::fromUtf8(c.file), Extensions(eALL), QString::fromUtf8(c.filter)), c.kept);
    }
}

TEST(CBatchGrouping, TheScanListsDescendingWithoutRegardToCaseAndSkipsNamesWithoutADotAndHiddenFiles)
{
    TestSupport::TempDir dir;
    for (const char* n : {"b.jpg", "A.jpg", "c.jpg", "noext", ".hidden.jpg"}) BatchFolders::WriteText(dir.file(n), "x");
    // The folder's name has a dot on purpose: a scan that judged by the name alone would list
    // "sub.d" as a file.
    fs::create_directory(dir.file("sub.d"));
    BatchFolders::WriteText(dir.file("sub.d") / "z.jpg", "x");

    const QStringList flat = ListCandidates(q(dir.path()), false);
    EXPECT_EQ(names(flat), QStringList({"c.jpg", "b.jpg", "A.jpg"}));
    // The entries are full paths, the scanned folder included, which the decoder can open as they
    // are.
    EXPECT_EQ(flat.front(), q(dir.path()) + "/c.jpg");

    // With sub-folders: every file below, no folder, names without a dot too; the folder part sorts first.
    EXPECT_EQ(names(ListCandidates(q(dir.path()), true)), QStringList({"z.jpg", "noext", "c.jpg", "b.jpg", "A.jpg"}));
    // Qt takes an empty directory path as the working directory, so without a rule of its own an
    // unset folder would list whatever lies there.
    EXPECT_TRUE(ListCandidates(QString(), true).isEmpty());
    // By character code "Z" (90) lies below "a" (97), so only a comparison that folds case gives
    // these two answers. "A" and "a" are equal and neither is greater, as a strict order for
    // sorting demands.
    EXPECT_TRUE(CaseInsensitiveGreaterThan("Z", "a"));
    EXPECT_FALSE(CaseInsensitiveGreaterThan("a", "Z"));
    EXPECT_FALSE(CaseInsensitiveGreaterThan("A", "a"));
}

TEST(CBatchGrouping, TheWalkFollowsNoLinkToAFolderSoALoopEnds)
{
    TestSupport::TempDir dir;
    fs::create_directories(dir.file("a/b"));
    BatchFolders::WriteText(dir.file("a/b/1.jpg"), "x");
    // A walk that followed this link would meet 1.jpg again as a/b/loop/b/1.jpg, then one level
    // deeper each time.
    fs::create_directory_symlink(dir.file("a"), dir.file("a/b/loop"));  // a/b/loop -> a
    TestSupport::TempDir outside;
    BatchFolders::WriteText(outside.file("far.jpg"), "x");
    // The second folder lies outside the scanned one, so far.jpg could only appear in the list by
    // way of this link.
    fs::create_directory_symlink(outside.path(), dir.file("elsewhere"));
    fs::create_symlink(dir.file("a/b/1.jpg"), dir.file("link.jpg"));  // a link to a file is a file

    const QStringList found = ListCandidates(q(dir.path()), true);
    // 1.jpg stands here once, which also rules out a single turn through the loop. "link.jpg"
    // comes first because "l" sorts above the "a" of "a/b/1.jpg".
    EXPECT_EQ(names(found), QStringList({"link.jpg", "1.jpg"}));
}

TEST(CBatchGrouping, WavesLoadOneFixedGroupAtATimeAndAtMostFourAutomatically)
{
    struct Case {
        int perSeries;
        int ideal;
        int limit;
    };
    // With 0 per series the ideal is held between 1 and 4: 16 gives 4, 2 stays 2 and 0 becomes 1.
    // With a fixed size every limit in the table divides that size, so a group fills up in whole
    // waves: 6 loads as two waves of 3, 8 as two of 4, while 5, 7 and 9 go one by one. The row {3,
    // 1, 3} shows that a small ideal does not cut a fixed group.
    const Case cases[] = {{0, 16, 4}, {0, 2, 2}, {0, 0, 1}, {1, 16, 1}, {2, 16, 2}, {3, 1, 3}, {4, 16, 4},
                          {5, 16, 1}, {6, 16, 3}, {7, 16, 1}, {8, 16, 4}, {9, 16, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.perSeries) + " per series, ideal " + std::to_string(c.ideal));
        EXPECT_EQ(WaveLimit(c.perSeries, c.ideal), c.limit);
    }
}

TEST(CBatchGrouping, AutomaticGroupingTakesTheSeriesByBrightnessAndScore)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Brightness: dropped outside [0.01, 0.95); the threshold falls for dark and bright images.
    struct Light {
        float l;
        bool usable;
        float threshold;
    };
    // The expected thresholds follow 0.3 + l at the dark end (0.1 gives 0.4) and 1.3 - l at the
    // bright end (0.85 gives 0.45), with 0.5 in the middle. The lower brightness limit 0.01 is
    // still usable, the upper limit 0.95 is not.
    const Light lights[] = {{0.005f, false, 0.305f}, {0.01f, true, 0.31f}, {0.1f, true, 0.4f}, {0.5f, true, 0.5f},
                            {0.85f, true, 0.45f},    {0.94f, true, 0.36f}, {0.95f, false, 0.35f}, {0.96f, false, 0.34f},
                            {nan, false, 0.5f}};
    for (const Light& c : lights) {
        SCOPED_TRACE("luminance " + std::to_string(c.l));
        EXPECT_EQ(BrightnessUsable(c.l), c.usable);
        // The threshold is also checked for brightness that is not usable, since Threshold()
        // itself rejects nothing. The value in the NaN row is never compared.
        if (!std::isnan(c.l)) EXPECT_NEAR(Threshold(c.l), c.threshold, 1e-5f);
    }

    // Scores of series 0, 1, 2 (examined 2, 1, 0) and their image counts.
    struct Case {
        const char* name;
        std::vector<int> counts;
        std::vector<float> scores;
        float threshold;
        int chosen;
        std::vector<int> examined;
    };
    // The search runs from the last series to the first, and a score must exceed both the
    // threshold and the best score so far. In the tie, series 1 is met first with 0.7 and the
    // equal 0.7 of series 0 does not replace it. In the 0.99 row series 2 wins although series 0
    // would score 1.0, because series 0 is never asked. A count of -1 or 19 is passed over without
    // asking for a score; 18 still has room.
    const Case cases[] = {
        {"dark image needs more than 0.4", {3, 3, 3}, {0.39f, 0.40f, 0.3f}, Threshold(0.1f), -1, {2, 1, 0}},
        {"dark image joins above 0.4", {3, 3, 3}, {0.39f, 0.41f, 0.3f}, Threshold(0.1f), 1, {2, 1, 0}},
        {"the highest score wins", {3, 3, 3}, {0.8f, 0.6f, 0.7f}, 0.5f, 0, {2, 1, 0}},
        {"0.99 ends the search at the first series examined", {3, 3, 3}, {1.0f, 0.2f, 0.99f}, 0.5f, 2, {2}},
        {"a tie goes to the later series", {3, 3, 3}, {0.7f, 0.7f, 0.1f}, 0.5f, 1, {2, 1, 0}},
        {"a series of 19 takes no more", {19, 18, -1}, {1.0f, 0.6f, 1.0f}, 0.5f, 1, {1}},
        {"no series at all", {-1, -1}, {1.0f, 1.0f}, 0.5f, -1, {}},
        {"another size or ending scores 0", {3, 3}, {0.0f, 0.0f}, 0.31f, -1, {1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<SSeriesSlot> shapes;
        // All slots get the same size, so only the counts and the given scores can decide.
        for (int n : c.counts) shapes.push_back({n, 100, 100});
        std::vector<int> asked;
        // The callback records each index, so the test sees which series cost a comparison, not
        // just which one won.
        const int chosen = ChooseSeries(shapes, c.threshold, [&](int i) {
            asked.push_back(i);
            return c.scores[std::size_t(i)];
        });
        EXPECT_EQ(chosen, c.chosen);
        EXPECT_EQ(asked, c.examined);
    }
}

TEST(CBatchGrouping, FixedGroupsFillTheLastShortSeriesOfTheSameSize)
{
    const std::vector<SSeriesSlot> shapes = {{2, 600, 500}, {3, 600, 500}, {1, 800, 500}, {-1, 0, 0}};
    // From the end: slot 3 holds no series, slot 2 has another size, slot 1 already has its 3
    // images, slot 0 has 2 and takes the next.
    EXPECT_EQ(FixedGroupTarget(shapes, 3, 600, 500), 0);  // the full one and the other size are passed
    EXPECT_EQ(FixedGroupTarget(shapes, 3, 800, 500), 2);
    EXPECT_EQ(FixedGroupTarget(shapes, 3, 700, 500), -1);
    EXPECT_EQ(FixedGroupTarget(shapes, 1, 600, 500), -1);  // single images: always a new series
    EXPECT_EQ(FixedGroupTarget({}, 3, 600, 500), -1);
}

TEST(CBatchGrouping, LargePicturesShrinkToAbout10Point8MegapixelsBySquareRootOfTheFactor)
{
    struct Case {
        unsigned w, h;
        int nw, nh;
    };
    // The pair 4000 x 3000 and 4000 x 3001 brackets the limit: exactly 12,000,000 pixels stay as
    // they are, 12,004,000 shrink. For 6000 x 4000 each side is multiplied by sqrt(10.8 / 24) =
    // 0.6708, and 4024.9 x 2683.3 is cut down to 4024 x 2683.
    const Case cases[] = {{6000, 4000, 4024, 2683}, {4000, 3000, 4000, 3000}, {4000, 3001, 3794, 2846},
                          {12000, 1001, 11378, 949}, {12000, 1000, 12000, 1000}, {500, 500, 500, 500}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + " x " + std::to_string(c.h));
        const QSize s = ShrunkSize(c.w, c.h);
        EXPECT_EQ(s, QSize(c.nw, c.nh));
        if (double(c.w) * c.h > kShrinkAbove) {
            // Cutting the fractions loses a few pixels: 4024 x 2683 is 10,796,392, about 3,600
            // short of the goal and inside the tolerance of 10,000.
            EXPECT_NEAR(double(s.width()) * s.height(), 10.8e6, 0.01e6);
            EXPECT_NEAR(double(s.width()) / s.height(), double(c.w) / c.h, 0.01);
        }
    }
}

TEST(CBatchGrouping, A24MegapixelJpegArrivesAt10Point8MegapixelsWithItsMetadataAndTheLogOfItsSize)
{
    TestSupport::TempDir dir;
    const fs::path file = dir.file("groß_24mp.jpg");
    ASSERT_TRUE(BatchFolders::WriteJpeg(file, 6000, 4000));
    ASSERT_TRUE(BatchFolders::SetCaptureTime(file, "2026:01:01 12:00:00")) << "exiftool is missing";

    TestSupport::StdoutCapture out;
    FIBITMAP* bitmap = DecodeForGrouping(q(file), false);
    const std::string log = out.finish();
    ASSERT_NE(bitmap, nullptr);
    EXPECT_EQ(FreeImage_GetWidth(bitmap), 4024u);
    EXPECT_EQ(FreeImage_GetHeight(bitmap), 2683u);
    // The log carries the size after the shrink, printed with six decimals although both numbers
    // are whole.
    EXPECT_NE(log.find("4024.000000 - 2683.000000\n"), std::string::npos) << log;
    FITAG* tag = nullptr;
    // FreeImage keeps the tag inside the bitmap, so it has to be read before the bitmap is
    // released and must not be freed separately.
    ASSERT_TRUE(FreeImage_GetMetadata(FIMD_EXIF_MAIN, bitmap, "DateTime", &tag));
    EXPECT_STREQ(FreeImage_TagToString(FIMD_EXIF_MAIN, tag), "2026:01:01 12:00:00");
    // ReleaseBitmap() also clears the caller's pointer, so a second release cannot reach the freed
    // picture.
    ReleaseBitmap(bitmap);
    EXPECT_EQ(bitmap, nullptr);
}

TEST(CBatchGrouping, DamagedUnreadableAndForeignFilesDecodeToNothingAndNamesBeyondAsciiLoad)
{
    TestSupport::TempDir dir;
    const fs::path folder = dir.file("Ordner_äöü");
    fs::create_directory(folder);
    ASSERT_TRUE(BatchFolders::WriteJpeg(folder / "Bild_ß.jpg", 640, 520));
    ASSERT_TRUE(BatchFolders::WriteTruncatedJpeg(folder / "cut.jpg", 640, 520));
    // The name consists of the ending alone, with nothing before the dot.
    BatchFolders::WriteText(folder / ".jpg", "this is text, not a picture\n");
    BatchFolders::WriteText(folder / "text.jpg", "this is text, not a picture\n");
    BatchFolders::WriteHugeHeader(folder / "huge.ppm");
    ASSERT_TRUE(BatchFolders::WriteJpeg(folder / "locked.jpg", 640, 520));
    // The mode is taken away only after the picture is written; the file itself is a valid JPEG,
    // so a failure to load comes from the access rights.
    fs::permissions(folder / "locked.jpg", fs::perms::none);

    FIBITMAP* good = DecodeForGrouping(q(folder / "Bild_ß.jpg"), false);
    ASSERT_NE(good, nullptr);
    EXPECT_EQ(FreeImage_GetWidth(good), 640u);
    ReleaseBitmap(good);
    // "missing.jpg" is never created: a file that vanished after the scan gives the same null as a
    // damaged one.
    for (const char* bad : {"cut.jpg", ".jpg", "text.jpg", "huge.ppm", "missing.jpg"}) {
        SCOPED_TRACE(bad);
        FIBITMAP* bitmap = DecodeForGrouping(q(folder / bad), false);
        EXPECT_EQ(bitmap, nullptr);
        // Normally this releases a null pointer, which must do no harm; if the check above failed,
        // it frees the unexpected picture.
        ReleaseBitmap(bitmap);
    }
    // The superuser reads a file of mode 000 anyway.
    FIBITMAP* locked = DecodeForGrouping(q(folder / "locked.jpg"), false);
    // Both sides are false for an ordinary user and true for the superuser, so the test holds
    // under either account.
    EXPECT_EQ(locked != nullptr, ::access((folder / "locked.jpg").c_str(), R_OK) == 0);
    ReleaseBitmap(locked);
    fs::permissions(folder / "locked.jpg", fs::perms::owner_all);
}

TEST(CBatchGrouping, ThePictureIsTurnedUprightByItsOrientationOnlyWhenTheLoadOptionSaysSo)
{
    TestSupport::TempDir dir;
    const fs::path file = dir.file("turned.jpg");
    ASSERT_TRUE(BatchFolders::WriteJpeg(file, 640, 520));
    // The "#" makes exiftool take 6 as the raw EXIF value, which means a quarter turn clockwise
    // for display. The option -overwrite_original keeps exiftool from leaving a backup beside the
    // picture.
    ASSERT_EQ(ModelTest::Run("exiftool -q -overwrite_original '-Orientation#=6' '" + file.string() + "'"), 0)
        << "exiftool is missing";
    for (const bool rotate : {false, true}) {
        SCOPED_TRACE(rotate ? "turned" : "as stored");
        FIBITMAP* bitmap = DecodeForGrouping(q(file), rotate);
        ASSERT_NE(bitmap, nullptr);
        // A quarter turn swaps the sides, so 640 x 520 becomes 520 x 640; unequal sides are what
        // makes the turn visible here.
        EXPECT_EQ(FreeImage_GetWidth(bitmap), rotate ? 520u : 640u);
        EXPECT_EQ(FreeImage_GetHeight(bitmap), rotate ? 640u : 520u);
        ReleaseBitmap(bitmap);
    }
}
