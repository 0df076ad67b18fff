// The exposure series as a document: loading rules and their messages, the rescaling table, the
// master, the change snapshot, and the faults a document must survive.
#include <sys/resource.h>
#include <unistd.h>

#include <cmath>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <FreeImage.h>
#include <gtest/gtest.h>

#include "CAlignmentScheduler.h"
#include "CExposureSeries.h"
#include "COptions.h"
#include "FailingAllocations.h"
#include "MP_DenoiseMinMax.h"
#include "MP_Params.h"
#include "MP_Settings.h"
#include "MP_Status.h"
#include "ModelTestSupport.h"
#include "TestSupport.h"

namespace {

// A textured picture whose brightness scales with `level` (0..1), as a 24-bit file.
std::string writePicture(const TestSupport::TempDir& dir, const std::string& name, int w, int h, double level)
{
    return ModelTest::WriteBracketPicture(dir.file(name).string(), w, h, level);
}

// The pixels are black and 24-bit. These tests hand the bitmap straight to the series and unload
// only what comes back from a rescale, so ownership goes with the call.
FIBITMAP* bitmapOf(int w, int h) { return FreeImage_Allocate(w, h, 24); }

// Matches a part of a message, not the whole text, and looks through everything recorded so far. A
// test with several phases therefore clears progress.messages in between, or an earlier hit would
// answer for a later phase.
bool posted(const ModelTest::RecordingProgress& p, const QString& text)
{
    for (const auto& m : p.messages)
        if (m.text.contains(text)) return true;
    return false;
}

// An exposure without pictures: only what the master choice and the snapshot read.
CExposure* bare(float luminance)
{
    // The caller owns the exposure until a series takes it. Tests delete by hand the ones that a
    // series refused or no longer holds.
    auto* e = new CExposure;
    e->m_fAvgLuminance = luminance;
    return e;
}

}  // namespace

// Shared ground for the series tests: engine set up once per suite, a recorder for messages and
// fixed load options. The fixture's members outlive any series local to a test body, so messages
// posted while such a series is destroyed still find the recorder.
class ExposureSeries : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ModelTest::InitEngine(); }
    ModelTest::RecordingProgress progress;
    ModelTest::ScopedWindowSettings settings{ModelTest::PlainLoadOptions()};
};

TEST_F(ExposureSeries, OneImageLoadsAsThreeExposuresWithTheSyntheticOnes)
{
    TestSupport::TempDir dir;
    // The null bitmap leaves the decoding to the series, which reads the file at the path. Both
    // sides are above the 500-pixel minimum checked further down.
    QVector<SExposure> list{{QString::fromStdString(writePicture(dir, "one.png", 520, 510, 0.6)), nullptr, -1}};
    CExposureSeries series;
    series.m_sKernelName = "MP_calcPixelHDRaverage";
    series.AddSeries(list);
    ASSERT_EQ(series.Count(), 3);
    EXPECT_TRUE(series.At(0)->m_bSynthetic);
    EXPECT_FLOAT_EQ(series.At(0)->m_fExposureValue, 0.0f);
    // The loaded picture must end up in the middle, with one synthetic exposure on either side of
    // it, and it is the master the two are derived from.
    EXPECT_EQ(series.At(1), series.Master());
    EXPECT_FALSE(series.At(1)->m_bSynthetic);
    EXPECT_TRUE(series.At(2)->m_bSynthetic);
    EXPECT_FLOAT_EQ(series.At(2)->m_fExposureValue, 0.75f);
    // Derived from the master: darker in front, brighter behind.
    EXPECT_LT(series.At(0)->m_fAvgLuminance, series.At(1)->m_fAvgLuminance);
    EXPECT_GT(series.At(2)->m_fAvgLuminance, series.At(1)->m_fAvgLuminance);
    EXPECT_NE(series.m_pusPreviewBuffer, nullptr);  // merged

    // A second set on the same series adds no synthetic exposures.
    QVector<SExposure> more{{QString::fromStdString(writePicture(dir, "two.png", 520, 510, 0.9)), nullptr, -1}};
    series.AddSeries(more);
    EXPECT_EQ(series.Count(), 4);
}

TEST_F(ExposureSeries, TwentyFilesLoadNineteenAndSayWhatWasLeftOut)
{
    TestSupport::TempDir dir;
    QVector<SExposure> list;
    // The levels run from 0.2 to 0.2 + 0.04 * 19 = 0.96, so all twenty pictures differ in
    // brightness and stay within the range of writePicture.
    for (int i = 0; i < 20; ++i)
        list.append(
            {QString::fromStdString(writePicture(dir, "p" + std::to_string(i) + ".png", 500, 500, 0.2 + 0.04 * i)),
             nullptr, -1});
    // Two separate messages: the first says that the limit is reached, the second that files were
    // left out. Twenty files give both, nineteen only the first.
    const QString full = "Die maximale Anzahl ladbarer Bilddateien ist erreicht.";
    const QString leftOut = "Es konnten nicht alle Bilder geladen werden.";
    {
        CExposureSeries series;
        series.AddSeries(list);
        EXPECT_EQ(series.Count(), 19);
        EXPECT_TRUE(posted(progress, full));
        EXPECT_TRUE(posted(progress, leftOut));
    }
    // Without this the second message of the first round would still be found and the last
    // expectation would fail.
    progress.messages.clear();
    // Nineteen files fill the series exactly: the limit is reached, yet nothing is left out.
    list.removeLast();
    CExposureSeries series;
    series.AddSeries(list);
    EXPECT_EQ(series.Count(), 19);
    EXPECT_TRUE(posted(progress, full));
    EXPECT_FALSE(posted(progress, leftOut));
}

TEST_F(ExposureSeries, FirstImageMustBeAtLeast500PixelsEachWay)
{
    struct Case {
        int w, h;
        bool accepted;
    };
    // Each refused case has one side a single pixel too short while its area, about 1.5
    // megapixels, is far above 500 x 500. The rule is thus tested per side and not by area.
    const Case cases[] = {{499, 3000, false}, {3000, 499, false}, {500, 500, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        progress.messages.clear();
        CExposureSeries series;
        // With a bitmap supplied the path need not exist; it only provides the name for the
        // message. The result tells whether the series is full, not whether the picture was
        // accepted, so it is false in all three cases and the count shows the outcome.
        const bool full = series.Add({"/pictures/small.png", bitmapOf(c.w, c.h), -1.0f});
        EXPECT_FALSE(full);
        EXPECT_EQ(series.Count(), c.accepted ? 1 : 0);
        EXPECT_EQ(posted(progress, "small.png: Die geladene Bilddatei hat eine zu geringe Auflösung."), !c.accepted);
    }
    // Later images must have the series' size exactly.
    CExposureSeries series;
    ASSERT_FALSE(series.Add({"/p/a.png", bitmapOf(600, 500), -1.0f}));
    // One row more than the first image is enough to be refused. The size of the first accepted
    // image binds those after it.
    series.Add({"/p/b.png", bitmapOf(600, 501), -1.0f});
    EXPECT_EQ(series.Count(), 1);
    EXPECT_TRUE(posted(progress, "b.png: Die geladene Bilddatei hat nicht die passene Auflösung."));
}

// Checks the resulting size for each way of asking for one: by share of the area, by linear scale
// or by exact target, together with the lower limit of 500 pixels and the upper limit in
// megapixels.
TEST_F(ExposureSeries, RescalingFollowsTheShareTheLimitsAndAnExactSize)
{
    struct Case {
        const char* name;
        int w, h;
        double share;  // the load options' area share in percent
        // Factor for each side, in contrast to the share, which applies to the area. -1 leaves the
        // decision to the share.
        float scale;
        // -1 in both means that no exact size is asked for.
        int targetW, targetH;
        int expectW, expectH;
        double maxMegapixels = Platform::kBuild.rescaleMaxMegapixels;
    };
    const double windows = Platform::kWindowsBuild.rescaleMaxMegapixels;
    // A share of 25 percent gives a side factor of sqrt(0.25) = 0.5, so 2000 x 1000 becomes 1000 x
    // 500. For 400 x 300 the factor is 500 / 300, and 400 * 1.667 rounds to 667. For 6000 x 4000
    // against 12 megapixels, 69 steps of 0.995 still leave about 12.02 megapixels; the 70th gives
    // 4224 x 2816, about 11.9.
    const Case cases[] = {
        {"a quarter of the area halves both sides", 2000, 1000, 25, -1, -1, -1, 1000, 500},
        {"the whole area keeps the picture", 2000, 1000, 100, -1, -1, -1, 2000, 1000},
        {"a small picture grows to 500 on its smaller side", 400, 300, 100, -1, -1, -1, 667, 500},
        {"above the Windows build's 12 megapixels: 70 steps of 0.995", 6000, 4000, 100, -1, -1, -1, 4224, 2816,
         windows},
        {"this build loads a 24-megapixel camera's full size", 6000, 4000, 100, -1, -1, -1, 6000, 4000},
        {"a linear scale replaces the share", 2000, 1200, 25, 0.5f, -1, -1, 1000, 600},
        {"an exact size wins", 2000, 1000, 25, -1, 1234, 567, 1234, 567},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SLoadOptions options = ModelTest::PlainLoadOptions();
        options.scalePercent = c.share;
        options.scaleFilter = 0;  // box: fast
        // Share and filter are not arguments of RescaleFreeImage, they reach it through these
        // settings, which must therefore be in place before the call.
        ModelTest::ScopedWindowSettings scoped(options);
        CExposureSeries series;
        FIBITMAP* source = bitmapOf(c.w, c.h);
        FIBITMAP* result = series.RescaleFreeImage(source, c.scale, c.targetW, c.targetH, c.maxMegapixels);
        ASSERT_NE(result, nullptr);
        EXPECT_EQ(int(FreeImage_GetWidth(result)), c.expectW);
        EXPECT_EQ(int(FreeImage_GetHeight(result)), c.expectH);
        if (c.expectW == c.w && c.expectH == c.h) EXPECT_EQ(result, source);  // no copy when nothing changes
        // One unload is enough in both cases: either the result is the source itself, or the
        // source was given up inside the call.
        FreeImage_Unload(result);
    }
}

TEST_F(ExposureSeries, APictureAboveTheLoadLimitWhoseRescaleFailsIsRefused)
{
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "the sanitizers' allocators do not live under an address-space limit";
#else
    // The address space is limited to what the process holds plus 8 MB while the picture is
    // rescaled, so that FreeImage cannot allocate its result (above 32 MB: the C library maps such
    // blocks anew, never from freed heap).
    auto rescaleWithoutMemory = [](CExposureSeries& series, FIBITMAP* source, double maxMegapixels) {
        long pages = 0;
        // The first number in statm is the total virtual size in pages, the same quantity that
        // RLIMIT_AS restricts.
        std::ifstream("/proc/self/statm") >> pages;
        rlimit saved{};
        getrlimit(RLIMIT_AS, &saved);
        rlimit tight = saved;
        // Only the soft limit is lowered. The hard limit keeps its value, so the process may raise
        // the soft one again without privileges.
        tight.rlim_cur = rlim_t(pages) * rlim_t(sysconf(_SC_PAGESIZE)) + (8u << 20);
        setrlimit(RLIMIT_AS, &tight);
        FIBITMAP* result = series.RescaleFreeImage(source, 1.0f, -1, -1, maxMegapixels);
        // The limit is lifted before the result is examined, because a failing expectation needs
        // memory for its own message.
        setrlimit(RLIMIT_AS, &saved);
        return result;
    };
    SLoadOptions options = ModelTest::PlainLoadOptions();
    options.scaleFilter = 0;
    ModelTest::ScopedWindowSettings scoped(options);
    CExposureSeries series;

    // 24 megapixels against a limit of 16: refused, the source unloaded (LeakSanitizer would tell).
    EXPECT_EQ(rescaleWithoutMemory(series, bitmapOf(6000, 4000), 16.0), nullptr);
    // Within the limit the picture needs no rescale and stays.
    FIBITMAP* small = bitmapOf(1000, 750);
    // 0.75 megapixels, with both sides above 500, need no new bitmap, so the tight limit does no
    // harm and the same pointer comes back. It still belongs to the test, which unloads it.
    EXPECT_EQ(rescaleWithoutMemory(series, small, 16.0), small);
    FreeImage_Unload(small);
    // With memory the large one comes down below the limit.
    FIBITMAP* fitted = series.RescaleFreeImage(bitmapOf(6000, 4000), 1.0f, -1, -1, 16.0);
    ASSERT_NE(fitted, nullptr);
    // The limit counts a megapixel as 1,000,000 pixels. The size is compared with the limit and
    // not with fixed numbers, since the steps may end somewhat below it.
    EXPECT_LE(double(FreeImage_GetWidth(fitted)) * FreeImage_GetHeight(fitted), 16.0e6);
    FreeImage_Unload(fitted);
#endif
}

TEST_F(ExposureSeries, MasterIsTheExposureNearestTheBaseLuminance)
{
    struct Case {
        const char* name;
        std::vector<float> luminances;
        int master;
    };
    // Third row traced: the base is 0.7 * 0.1 + 0.3 * 0.5 = 0.22, the distances are 0.12, 0.08 and
    // 0.28, so index 1 wins. In the first row the base 0.32 is 0.12 away from 0.2 and 0.28 away
    // from 0.6, so index 0 wins.
    const Case cases[] = {
        {"0.7 min + 0.3 max of those in range", {0.2f, 0.6f}, 0},       // base 0.32
        {"none in range: base 0.25", {0.01f, 0.95f, 0.99f}, 0},         // 0.24 from 0.01
        {"the nearest to the base wins", {0.1f, 0.3f, 0.5f}, 1},        // base 0.22
        {"only those in range set the base", {0.05f, 0.5f, 0.95f}, 1},  // base 0.5
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CExposureSeries series;
        for (float l : c.luminances) series.AddExposure(bare(l));
        series.UpdateMaster();
        ASSERT_NE(series.Master(), nullptr);
        // The luminances in each row ascend, so an index in the table is also the index in the
        // series, whether or not adding sorts.
        EXPECT_EQ(series.m_vExposures.indexOf(series.Master()), c.master);
        int flagged = 0;
        for (const CExposure* e : series.m_vExposures) flagged += e->m_bMaster ? 1 : 0;
        // The pointer and the flags must agree: exactly one exposure carries the master flag, and
        // a former master has to lose it.
        EXPECT_EQ(flagged, 1);
    }
}

TEST_F(ExposureSeries, SnapshotTellsWhetherTheMergeInputsChanged)
{
    CExposureSeries series;
    series.AddExposure(bare(0.3f));
    series.AddExposure(bare(0.6f));
    EXPECT_TRUE(series.HasStateChanged(false));  // a cleared snapshot differs from a filled series
    series.RememberState();
    EXPECT_FALSE(series.HasStateChanged(false));
    // Asked twice on purpose: with false the question must leave the snapshot as it is, so the
    // answer stays the same.
    EXPECT_FALSE(series.HasStateChanged(false));

    struct Case {
        const char* name;
        void (*change)(CExposureSeries&);
    };
    // Each row changes one thing in a freshly remembered series. NaN is a case of its own because
    // ordering comparisons with it are false, so a test of the form "differs by more than" would
    // miss it. The parameter row uses a tiny value far back in the array, which a tolerance or a
    // comparison of the leading values would miss.
    const Case cases[] = {
        {"global weight", [](CExposureSeries& s) { s.At(0)->m_fGlobalWeight = 0.7f; }},
        {"exposure value", [](CExposureSeries& s) { s.At(1)->m_fExposureValue = 0.6f; }},
        {"active flag", [](CExposureSeries& s) { s.At(1)->m_bActive = false; }},
        {"not a number", [](CExposureSeries& s) { s.At(0)->m_fAvgLuminance = std::nanf(""); }},
        {"kernel", [](CExposureSeries& s) { s.m_sKernelName = "MP_calcPixelHDRlinear"; }},
        {"a parameter deep in a row", [](CExposureSeries& s) { s.m_afParameters[10][255] = 1e-6f; }},
        {"an exposure less", [](CExposureSeries& s) { s.m_vExposures.removeLast(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CExposureSeries s;
        s.AddExposure(bare(0.3f));
        s.AddExposure(bare(0.6f));
        s.RememberState();
        // Fetched before the change, because removeLast() takes the pointer out of the vector
        // without deleting the exposure.
        CExposure* last = s.m_vExposures.last();
        c.change(s);
        EXPECT_TRUE(s.HasStateChanged(false));
        if (!s.m_vExposures.contains(last)) delete last;
    }

    // Clearing: the answer is given, then the next call reports a change.
    EXPECT_FALSE(series.HasStateChanged(true));
    EXPECT_TRUE(series.HasStateChanged(false));
}

TEST_F(ExposureSeries, SortKeepsEqualLuminancesInTheirOrder)
{
    CExposureSeries series;
    CExposure* a = bare(0.4f);
    CExposure* b = bare(0.4f);
    // The vector is set directly so that the unsorted order is known and no adding step can
    // arrange it first.
    series.m_vExposures = {bare(0.9f), a, bare(0.1f), b};
    series.Sort();
    EXPECT_FLOAT_EQ(series.At(0)->m_fAvgLuminance, 0.1f);
    // Both have luminance 0.4, so only the pointers can tell whether a stayed in front of b. A
    // sort that is not stable could swap them.
    EXPECT_EQ(series.At(1), a);
    EXPECT_EQ(series.At(2), b);
    EXPECT_FLOAT_EQ(series.At(3)->m_fAvgLuminance, 0.9f);
}

TEST_F(ExposureSeries, NeverMoreThanNineteenExposures)
{
    // Batch processing's way in may not fill the series past the merge record.
    CExposureSeries series;
    for (int i = 0; i < 19; ++i) series.AddExposure(bare(0.01f * i));
    CExposure* twentieth = bare(0.5f);
    series.AddExposure(twentieth);
    EXPECT_EQ(series.Count(), 19);
    // A refused exposure is not taken over: it stays the caller's, which is why the test deletes
    // it below.
    EXPECT_FALSE(series.Exists(twentieth));
    EXPECT_TRUE(posted(progress, "Die maximale Anzahl ladbarer Bilddateien ist erreicht."));
    delete twentieth;
    // Nor can a synthetic exposure be added to a full series.
    EXPECT_TRUE(series.AddSynthetic(nullptr, 0.3f, true, false));
    EXPECT_EQ(series.Count(), 19);
}

TEST_F(ExposureSeries, DocumentPointerSurvivesABatchSeries)
{
    // Held by a smart pointer so that the test can end the document's life itself and look at the
    // global pointer afterwards.
    auto document = std::make_unique<CExposureSeries>();
    EXPECT_EQ(g_pExposureSeries, document.get());
    {
        CExposureSeries batch;
        // The newest series takes over the global pointer, and its destruction hands it back to
        // the one before. Without the hand-back, code that reaches the document through the
        // pointer would find null or a dead object after a batch run.
        EXPECT_EQ(g_pExposureSeries, &batch);
    }
    EXPECT_EQ(g_pExposureSeries, document.get());
    document.reset();
    EXPECT_EQ(g_pExposureSeries, nullptr);
}

TEST_F(ExposureSeries, MemoryReserveIsCounted)
{
    CExposureSeries series;
    series.ClearDummyBuffer();  // nothing held: nothing happens
    // The count must not drop below zero. At -1 the next reserve would bring it to 0 and look as
    // if none were held.
    EXPECT_EQ(series.m_iMemoryReserveCount, 0);
    ASSERT_TRUE(series.CreateDummyBuffer());
    ASSERT_TRUE(series.CreateDummyBuffer());
    series.ClearDummyBuffer();
    // Two requests need two releases: after the first the count is 1 and the reserve is still
    // held.
    EXPECT_TRUE(series.HasMemoryReserve());
    series.ClearDummyBuffer();
    EXPECT_FALSE(series.HasMemoryReserve());
}

// Starts each test with three loaded and merged pictures of 520 x 504, so that the image, preview
// and result buffers are filled. The levels 0.25, 0.55 and 0.85 are far enough apart to make a
// real bracket.
class LoadedSeries : public ExposureSeries {
protected:
    void SetUp() override
    {
        // With the option off a merge produces the full-size result as well as the preview. It has
        // to be set before AddSeries(), which already merges.
        COptions::getInstance()->m_bPreviewBuffer = false;
        QVector<SExposure> list;
        for (int i = 0; i < 3; ++i)
            list.append(
                {QString::fromStdString(writePicture(dir, "e" + std::to_string(i) + ".png", 520, 504, 0.25 + 0.3 * i)),
                 nullptr, -1});
        // Kernel and parameter come before AddSeries() for the same reason: the merge at the end
        // of loading uses them.
        series.m_sKernelName = "MP_calcPixelFastHDRentropy";
        series.m_afParameters[4][0] = 0.2f;
        series.AddSeries(list);
        // A fatal failure in SetUp() keeps the test body from running, so the tests may index the
        // three exposures without checking. TearDown() runs all the same.
        ASSERT_EQ(series.Count(), 3);
    }
    void TearDown() override { COptions::getInstance()->m_bPreviewBuffer = savedPreview; }

    // Read while the fixture is constructed, before SetUp() overwrites the option.
    bool savedPreview = COptions::getInstance()->m_bPreviewBuffer;
    // Declared before the series and so destroyed after it: the files exist as long as the series
    // that was loaded from them.
    TestSupport::TempDir dir;
    CExposureSeries series;
};

TEST_F(LoadedSeries, MergeAndAlignmentPrintTheirTimingLines)
{
    testing::internal::CaptureStdout();
    // True forces the merge. Nothing has changed since loading, so without it there might be no
    // timing line to look for.
    ASSERT_TRUE(series.HDR(true));
    // The eleventh argument is the multi-pass switch. It is off, so the log must stop at pass 1.
    series.Align(1, true, false, false, false, false, 0.5f, 0.5f, false, 1, false, nullptr);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("ms HDR calculation time - MP_buffer_size:"), std::string::npos);
    EXPECT_NE(out.find("Megapixel/s)"), std::string::npos);
    EXPECT_NE(out.find("Alignment Pass 1 - avg.Improvement S:"), std::string::npos);
    EXPECT_NE(out.find("Overall Improvement:"), std::string::npos);
    EXPECT_EQ(out.find("Alignment Pass 2"), std::string::npos);  // one pass without multi-pass
}

TEST_F(LoadedSeries, AFrameNoSearchMovesIsNamedInTheAlignmentLog)
{
    const QString unmoved = "wurde nicht ausgerichtet: kein Suchschritt fand eine bessere Lage";
    auto namedUnmoved = [&](const CExposure* e) {
        // Compares the whole message, file name included, unlike posted(), so one frame's message
        // cannot count for another.
        for (const auto& m : progress.messages)
            if (m.text == e->m_sFileName + " " + unmoved) return true;
        return false;
    };
    // On a tripod every frame stays where it is, and the log says so for each; every picture comes
    // back exactly as it was (the master's temporary re-exposure is not undone up to rounding).
    const std::size_t values = std::size_t(series.m_uiWidth) * series.m_uiHeight * 3;
    std::vector<std::vector<unsigned short>> images;
    for (const CExposure* e : series.m_vExposures) images.emplace_back(e->m_pusBuffer, e->m_pusBuffer + values);
    progress.messages.clear();
    EXPECT_TRUE(series.Align(1, true, true, true, false, false, 0.5f, 0.5f, false, 1, true, nullptr));
    for (int i = 0; i < series.Count(); ++i) {
        const CExposure* e = series.At(i);
        // The master is the reference the others are searched against, so it alone must not be
        // named.
        EXPECT_EQ(namedUnmoved(e), e != series.Master()) << e->m_sFileName.toStdString();
        EXPECT_TRUE(std::equal(images[std::size_t(i)].begin(), images[std::size_t(i)].end(), e->m_pusBuffer)) << i;
    }

    // A frame moved by 6 pixels to the right is found and not named.
    CExposure* moved = series.At(0) == series.Master() ? series.At(1) : series.At(0);
    const std::size_t w = series.m_uiWidth, h = series.m_uiHeight;
    for (std::size_t y = 0; y < h; ++y) {
        unsigned short* row = moved->m_pusBuffer + y * w * 3;
        // Source and target overlap within the row, hence memmove. The row shifts by 18 values (6
        // pixels of 3 channels); its last 6 pixels drop out and the first 6 keep their old
        // content, so nothing is written past the end of the row.
        std::memmove(row + 6 * 3, row, (w - 6) * 3 * sizeof(unsigned short));
    }
    progress.messages.clear();
    series.Align(1, true, true, true, false, false, 0.5f, 0.5f, false, 1, false, nullptr);
    EXPECT_FALSE(namedUnmoved(moved));
    EXPECT_TRUE(posted(progress, moved->m_sFileName + " wurde erfolgreich ausgerichtet"));
}

TEST_F(ExposureSeries, ATripodBracketWithItsMasterAtOneEndComesBackUnchanged)
{
    // Only the brightest frame is bright enough for a master, so the darkest, two steps away, is
    // searched again against the middle one once its searches against the master found nothing; on
    // a tripod that finds nothing either: every picture comes back as it was, and the log names
    // both frames.
    TestSupport::TempDir dir;
    // Saved and restored by hand, because this fixture, unlike LoadedSeries, does not look after
    // the option.
    const bool savedPreview = COptions::getInstance()->m_bPreviewBuffer;
    COptions::getInstance()->m_bPreviewBuffer = false;
    QVector<SExposure> list;
    const double levels[3] = {0.06, 0.09, 0.3};
    for (int i = 0; i < 3; ++i)
        list.append({QString::fromStdString(writePicture(dir, "t" + std::to_string(i) + ".png", 520, 504, levels[i])),
                     nullptr, -1});
    CExposureSeries series;
    series.m_sKernelName = "MP_calcPixelFastHDRentropy";
    series.AddSeries(list);
    ASSERT_EQ(series.Count(), 3);
    // The chained search depends on this position: with the master at index 2, t1 is its neighbour
    // and t0 is two steps away. A master in the middle would leave no frame to chain.
    ASSERT_EQ(series.Master(), series.At(2));
    const std::size_t values = std::size_t(series.m_uiWidth) * series.m_uiHeight * 3;
    std::vector<std::vector<unsigned short>> images;
    for (const CExposure* e : series.m_vExposures) images.emplace_back(e->m_pusBuffer, e->m_pusBuffer + values);
    progress.messages.clear();
    testing::internal::CaptureStdout();
    EXPECT_TRUE(series.Align(1, true, true, true, false, false, 0.5f, 0.5f, false, 1, true, nullptr));
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("Chained alignment: t0.png on t1.png"), std::string::npos);
    // The neighbour of the master is searched against the master only, so no chained line may
    // begin with it.
    EXPECT_EQ(out.find("Chained alignment: t1.png"), std::string::npos);
    for (int i = 0; i < series.Count(); ++i) {
        const CExposure* e = series.At(i);
        EXPECT_TRUE(std::equal(images[std::size_t(i)].begin(), images[std::size_t(i)].end(), e->m_pusBuffer)) << i;
        EXPECT_EQ(posted(progress, e->m_sFileName + " wurde nicht ausgerichtet"), e != series.Master()) << i;
    }
    COptions::getInstance()->m_bPreviewBuffer = savedPreview;
}

TEST_F(LoadedSeries, AMergeWhosePreviewIsTheFullPictureFusesOnce)
{
    // Precondition of the test: at 520 x 504 the preview is not reduced, so the full-size result
    // can serve as the preview.
    ASSERT_EQ(series.m_uiPreviewWidth, series.m_uiWidth);
    ASSERT_EQ(series.m_uiPreviewHeight, series.m_uiHeight);
    const std::size_t values = std::size_t(series.m_uiWidth) * series.m_uiHeight * 3;
    // Each fusion prints one such line, so the number of hits is the number of passes. The search
    // goes on one character after the last hit and ends when none is left.
    auto fusions = [](const std::string& out) {
        int count = 0;
        for (std::size_t at = out.find("ms HDR fusion"); at != std::string::npos;
             at = out.find("ms HDR fusion", at + 1))
            ++count;
        return count;
    };

    // The preview alone, as a preview-only merge makes it: the reference.
    COptions::getInstance()->m_bPreviewBuffer = true;
    ASSERT_TRUE(series.HDR(true));
    const std::vector<unsigned short> preview(series.m_pusPreviewBuffer, series.m_pusPreviewBuffer + values);
    std::vector<std::vector<unsigned short>> weights;
    // The weight map has one value per pixel, a third of the number of colour values.
    for (const CExposure* e : series.m_vExposures)
        weights.emplace_back(e->m_pusAutoWeightPreview, e->m_pusAutoWeightPreview + values / 3);
    // Wiped so that the comparison below cannot succeed with the preview left over from the
    // reference merge.
    std::fill(series.m_pusPreviewBuffer, series.m_pusPreviewBuffer + values, 0);

    // Full size and preview: one fusion, the same preview and weights.
    COptions::getInstance()->m_bPreviewBuffer = false;
    testing::internal::CaptureStdout();
    ASSERT_TRUE(series.HDR(true));
    EXPECT_EQ(fusions(testing::internal::GetCapturedStdout()), 1);
    EXPECT_TRUE(std::equal(preview.begin(), preview.end(), series.m_pusPreviewBuffer));
    for (int i = 0; i < series.Count(); ++i)
        EXPECT_TRUE(std::equal(weights[std::size_t(i)].begin(), weights[std::size_t(i)].end(),
                               series.At(i)->m_pusAutoWeightPreview))
            << i;

    // A painted preview map differs from the full one: both passes run.
    series.At(0)->m_psManualWeightPreview[0] = 1000;
    testing::internal::CaptureStdout();
    ASSERT_TRUE(series.HDR(true));
    EXPECT_EQ(fusions(testing::internal::GetCapturedStdout()), 2);
}

TEST_F(LoadedSeries, EntrauschungRunsTheMinMaxDenoiseTwiceInPlace)
{
    const std::size_t values = std::size_t(series.m_uiWidth) * series.m_uiHeight * 3;
    // This merge gives the picture without denoising, from which the expected result is computed
    // by calling the kernel directly.
    series.m_afParameters[2][0] = 0.004f;  // below 0.005: no denoise
    ASSERT_TRUE(series.HDR(true));
    std::vector<unsigned short> expected(series.m_pusBuffer, series.m_pusBuffer + values);

    // What the merge does with "Entrauschung" 0.5: two in-place runs with a flat mask, normal blend
    // at 100 % and no selective areas.
    MP_Params params{};
    MP_UI_GetLuminanzConvRGB(&params.lumr, &params.lumg, &params.lumb);
    params.p[0][0] = 0.5f;
    // Six points of a curve as pairs: positions 0, 0.2, 0.4, 0.6, 0.8 and 1.0, each with the value
    // 1, which makes the mask flat.
    for (int k = 0; k < 6; ++k) {
        params.p[1][2 * k] = 0.2f * float(k);
        params.p[1][2 * k + 1] = 1.0f;
    }
    params.p[2][1] = 100.0f;
    // Input and output are the same buffer, so the second run works on the result of the first.
    for (int run = 0; run < 2; ++run)
        ASSERT_EQ(MP_calcPixelDeNoiseMinMax(int(series.m_uiWidth), int(series.m_uiHeight), expected.data(),
                                            expected.data(), 6, 6, &params),
                  MP_SUCCESS);

    series.m_afParameters[2][0] = 0.5f;
    ASSERT_TRUE(series.HDR(true));
    const std::vector<unsigned short> denoised(series.m_pusBuffer, series.m_pusBuffer + values);
    // Compared bit for bit: a different number of runs or a different parameter would show up as a
    // changed value.
    EXPECT_EQ(denoised, expected);
    series.m_afParameters[2][0] = 0.004f;
    ASSERT_TRUE(series.HDR(true));
    // Proves that the equality above means something: with denoising off again the picture
    // differs, so the kernel did change the pixels.
    EXPECT_NE(std::vector<unsigned short>(series.m_pusBuffer, series.m_pusBuffer + values), denoised);
}

TEST_F(LoadedSeries, RepeatedMergeRunsOnlyWhenSomethingChanged)
{
    series.RememberState();
    EXPECT_FALSE(series.HDR(false));
    // Remembered again so that the weight set next is the only difference the following call can
    // find.
    series.RememberState();
    series.At(0)->m_fGlobalWeight = 0.9f;
    EXPECT_TRUE(series.HDR(false));
}

TEST_F(LoadedSeries, AllocationFailuresKeepTheDocumentAsItWas)
{
    // Three channels of two bytes make 6 bytes per pixel. Half of this number is therefore the
    // count of 16-bit values used for the copies.
    const std::size_t bytes = std::size_t(series.m_uiWidth) * series.m_uiHeight * 6;
    std::vector<unsigned short> result(series.m_pusBuffer, series.m_pusBuffer + bytes / 2);
    std::vector<std::vector<unsigned short>> images;
    for (const CExposure* e : series.m_vExposures) images.emplace_back(e->m_pusBuffer, e->m_pusBuffer + bytes / 2);

    progress.messages.clear();
    // The switch is global, so it covers just the merge and the alignment and is turned off before
    // the results are checked.
    g_failNothrowArrays = true;
    const bool merged = series.HDR(true);
    series.Align(1, true, true, true, false, false, 0.5f, 0.5f, true, 1, false, nullptr);
    g_failNothrowArrays = false;

    EXPECT_FALSE(merged);
    EXPECT_TRUE(posted(progress, "Es steht nicht genug Arbeitsspeicher zur Verfügung."));
    EXPECT_EQ(std::memcmp(series.m_pusBuffer, result.data(), bytes), 0);
    for (int i = 0; i < series.Count(); ++i)
        EXPECT_EQ(std::memcmp(series.At(i)->m_pusBuffer, images[std::size_t(i)].data(), bytes), 0) << i;
    // With memory back the next request merges again.
    EXPECT_TRUE(series.HDR(false));
}

namespace {

// Refuses the start of the n-th alignment search job (1-based) as a system out of threads does;
// every other job starts as usual. Restores the real starter when it goes.
struct RefusedSearchStart {
    // The counters are static because the replacement lambda captures nothing and can reach only
    // statics. They are set anew for each instance, so one case does not inherit the count of
    // another, and two instances must not be alive together.
    explicit RefusedSearchStart(int n)
    {
        s_refused = n;
        s_started = 0;
        CAlignmentScheduler::s_pfnStartJob = [](CAlignmentThread* job) {
            const EAlignmentType t = job->m_eType;
            // The order of the conditions matters: the count goes up only for the three search
            // types, so other jobs do not shift the numbering. Returning without start() leaves
            // the job not running, which is what the scheduler sees when the system refuses a
            // thread.
            if ((t == eALIGN_ROTATE || t == eALIGN_SCROLL || t == eALIGN_ZOOM) && ++s_started == s_refused) return;
            job->start();
        };
    }
    ~RefusedSearchStart() { CAlignmentScheduler::s_pfnStartJob = m_saved; }
    RefusedSearchStart(const RefusedSearchStart&) = delete;
    RefusedSearchStart& operator=(const RefusedSearchStart&) = delete;

    static inline int s_refused = 0, s_started = 0;
    // The initialiser runs before the constructor body replaces the starter, so it holds the one
    // to put back.
    CAlignmentScheduler::JobStarter m_saved = CAlignmentScheduler::s_pfnStartJob;
};

}  // namespace

TEST_F(LoadedSeries, AnAlignmentJobThatCannotStartFailsTheRunAndPutsEveryPictureBack)
{
    // One frame moved by 6 pixels, so that the shift step really moves it before a later job fails.
    CExposure* moved = series.At(0) == series.Master() ? series.At(1) : series.At(0);
    const unsigned w = series.m_uiWidth, h = series.m_uiHeight;
    for (std::size_t y = 0; y < h; ++y) {
        unsigned short* row = moved->m_pusBuffer + y * w * 3;
        std::memmove(row + 6 * 3, row, (w - 6) * 3 * sizeof(unsigned short));
    }
    // The reference copies are taken after the frame was moved. Putting back therefore means the
    // shifted state, not the picture as loaded.
    const std::size_t values = std::size_t(w) * h * 3;
    std::vector<std::vector<unsigned short>> images;
    for (const CExposure* e : series.m_vExposures) images.emplace_back(e->m_pusBuffer, e->m_pusBuffer + values);

    // Two candidates: rotation jobs start first and second, shift third and fourth, zoom fifth and
    // sixth; with auto crop on, single pass and multi-pass.
    struct Case {
        const char* name;
        int refused;
        bool multiPass;
    };
    // Three exposures less the master leave two candidates, hence two jobs per step. With 5
    // refused, jobs 1 to 4 have run and the shift is already applied to the frame, so the failure
    // has to undo a real change; with 1 refused there is nothing to undo yet.
    const Case cases[] = {
        {"the first rotation job", 1, false},
        {"a zoom job after the shift moved the frame", 5, false},
        {"a zoom job of a multi-pass run", 6, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        progress.messages.clear();
        bool aligned = true;
        {
            // Limited to this block, so that the real starter is back before the results are
            // checked and before the next case.
            RefusedSearchStart refusal(c.refused);
            aligned = series.Align(1, true, true, true, false, false, 0.5f, 0.5f, true, 1, c.multiPass, nullptr);
            // The refused job is counted too. This makes sure that the run got as far as the
            // refusal and did not fail earlier for another reason.
            EXPECT_GE(RefusedSearchStart::s_started, c.refused);
        }
        EXPECT_FALSE(aligned);
        EXPECT_TRUE(posted(progress, "Es steht nicht genug Arbeitsspeicher zur Verfügung."));
        // The sizes are asserted first because the comparison below reads a full picture from each
        // buffer, and would run past the end if an auto crop had remained in force.
        ASSERT_EQ(series.m_uiWidth, w);
        ASSERT_EQ(series.m_uiHeight, h);
        for (int i = 0; i < series.Count(); ++i) {
            const CExposure* e = series.At(i);
            ASSERT_EQ(e->m_uiWidth, w);
            ASSERT_EQ(e->m_uiHeight, h);
            EXPECT_TRUE(std::equal(images[std::size_t(i)].begin(), images[std::size_t(i)].end(), e->m_pusBuffer)) << i;
        }
    }

    // With every thread available the same run aligns the frame.
    progress.messages.clear();
    EXPECT_TRUE(series.Align(1, true, true, true, false, false, 0.5f, 0.5f, true, 1, false, nullptr));
    EXPECT_TRUE(posted(progress, moved->m_sFileName + " wurde erfolgreich ausgerichtet"));
}

TEST_F(LoadedSeries, ExposureOptimisationWithTwoOrFewerExposuresReportsNoCompletion)
{
    const QString done = "Belichtungsreihen Optimierung abgeschlossen";
    // Three exposures are enough: the call reports success and posts the completion message. After
    // one is removed it must return false and post nothing.
    EXPECT_TRUE(series.OptimizeLatitudeExpose());
    EXPECT_TRUE(posted(progress, done));
    progress.messages.clear();
    series.Remove(series.At(0), true, false);
    ASSERT_EQ(series.Count(), 2);
    EXPECT_FALSE(series.OptimizeLatitudeExpose());
    EXPECT_FALSE(posted(progress, done));
}

TEST_F(LoadedSeries, RotationsAndCropKeepSizesInStep)
{
    const unsigned w = series.m_uiWidth, h = series.m_uiHeight;
    const unsigned pw = series.m_uiPreviewWidth, ph = series.m_uiPreviewHeight;
    std::vector<unsigned short> before(series.At(1)->m_pusBuffer, series.At(1)->m_pusBuffer + std::size_t(w) * h * 3);
    // A quarter turn swaps the sides, 520 x 504 becoming 504 x 520, and the series, its preview
    // and each exposure must follow together.
    series.RotateLeft();
    EXPECT_EQ(series.m_uiWidth, h);
    EXPECT_EQ(series.m_uiHeight, w);
    EXPECT_EQ(series.m_uiPreviewWidth, ph);
    EXPECT_EQ(series.At(1)->m_uiWidth, h);
    // Four quarter turns make a full circle, so sizes and pixels must come back exactly, without
    // loss.
    for (int i = 0; i < 3; ++i) series.RotateLeft();
    EXPECT_EQ(series.m_uiWidth, w);
    EXPECT_EQ(series.m_uiPreviewHeight, ph);
    EXPECT_EQ(series.m_uiPreviewWidth, pw);
    EXPECT_EQ(std::memcmp(series.At(1)->m_pusBuffer, before.data(), before.size() * 2), 0);

    // The arguments are left, top, right and bottom, the last two exclusive: 510 - 10 and 504 - 4
    // give 500 x 500.
    series.Resize(10, 4, 510, 504, false);
    EXPECT_EQ(series.m_uiWidth, 500u);
    EXPECT_EQ(series.m_uiHeight, 500u);
    for (const CExposure* e : series.m_vExposures) {
        EXPECT_EQ(e->m_uiWidth, 500u);
        EXPECT_EQ(e->m_uiPreviewWidth, series.m_uiPreviewWidth);
    }
    // The crop keeps the pixels of the rectangle.
    EXPECT_EQ(series.At(1)->m_pusBuffer[0], before[(std::size_t(4) * w + 10) * 3]);
    EXPECT_TRUE(series.HDR(true));
}

TEST_F(ExposureSeries, GlobalWeightPresets)
{
    struct Case {
        const char* name;
        int preset;
        std::vector<float> weights;
    };
    // Five exposures without pictures (every luminance reads 0), the master in the middle.
    const Case cases[] = {
        {"master dominant", 5, {0.4971f, 0.7009f, 1.0f, 0.7009f, 0.4971f}},
        {"dark dominant with equal luminances", 7, {1, 1, 1, 1, 1}},
        {"light dominant with equal luminances", 6, {0.1778f, 0.1778f, 0.1778f, 0.1778f, 0.1778f}},
        {"equal", 1, {0.5f, 0.5f, 0.5f, 0.5f, 0.5f}},
        {"preset 0 changes nothing", 0, {0.3f, 0.3f, 0.3f, 0.3f, 0.3f}},
        {"preset 8 changes nothing", 8, {0.3f, 0.3f, 0.3f, 0.3f, 0.3f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CExposureSeries series;
        for (int i = 0; i < 5; ++i) {
            series.AddExposure(bare(0.1f * i));
            // A start value that no other preset yields here, so an untouched weight can be told
            // from a computed one.
            series.At(i)->m_fGlobalWeight = 0.3f;
        }
        // Set by hand after the adding, since the choice by luminance need not fall on the middle
        // exposure, and before the weights, which are measured from the master.
        series.SetMaster(series.At(2));
        series.CalcGlobalHDRWeights(c.preset);
        for (int i = 0; i < 5; ++i) EXPECT_NEAR(series.At(i)->m_fGlobalWeight, c.weights[std::size_t(i)], 1e-3f) << i;
    }
}

TEST_F(LoadedSeries, CongruenceOfAnOutsideExposure)
{
    CExposure* inside = series.At(1);
    const float same = series.CalcCongruence(inside);
    EXPECT_GT(same, 0.3f);
    EXPECT_LE(same, 1.0f);

    // Taken 600 s after the series' last capture: scaled by the square root of one half.
    for (int i = 0; i < series.Count(); ++i) series.At(i)->m_iCaptureTime = 1000 + i;
    CExposure outside;
    outside.m_uiWidth = series.m_uiWidth;
    outside.m_uiHeight = series.m_uiHeight;
    // The same preview as the inside exposure, so that the picture content contributes equally and
    // the difference comes from the time alone. The pointer is cleared at the end, or two
    // exposures would hold one buffer when they are destroyed. The checks in between are
    // non-fatal, so the test does reach that line.
    outside.m_pusPreviewBuffer = inside->m_pusPreviewBuffer;
    outside.m_sFileName = "later.png";
    outside.m_iCaptureTime = 1002 + 600;
    EXPECT_NEAR(series.CalcCongruence(&outside), same * std::sqrt(0.5f), 1e-4f);
    // Another extension, case included, or another size does not fit at all.
    outside.m_sFileName = "later.PNG";
    EXPECT_EQ(series.CalcCongruence(&outside), 0.0f);
    // The fitting name is put back first, so that the extra column of width is the only reason for
    // the next zero.
    outside.m_sFileName = "later.png";
    outside.m_uiWidth += 1;
    EXPECT_EQ(series.CalcCongruence(&outside), 0.0f);
    outside.m_pusPreviewBuffer = nullptr;  // borrowed
}

TEST_F(ExposureSeries, SyntheticExposureTurnsBackAtTheSizeTheSeriesLoadedIt)
{
    SLoadOptions options = ModelTest::PlainLoadOptions();
    options.scalePercent = 25;  // loaded at half the side
    ModelTest::ScopedWindowSettings scoped(options);
    TestSupport::TempDir dir;
    QVector<SExposure> list;
    for (int i = 0; i < 3; ++i)
        list.append(
            {QString::fromStdString(writePicture(dir, "b" + std::to_string(i) + ".png", 1100, 1040, 0.25 + 0.3 * i)),
             nullptr, -1});
    CExposureSeries series;
    series.AddSeries(list);
    ASSERT_EQ(series.Count(), 3);
    ASSERT_EQ(series.m_uiWidth, 550u);
    // Any exposure but the master will do.
    CExposure* e = series.At(0) == series.Master() ? series.At(2) : series.At(0);
    // The same call works as a switch: the first makes the loaded exposure a synthetic one, the
    // second turns it back.
    series.AddSynthetic(e, -1.0f, true, false);
    ASSERT_TRUE(e->m_bSynthetic);
    series.AddSynthetic(e, -1.0f, true, false);  // decoded again from its file
    ASSERT_TRUE(series.Exists(e));
    EXPECT_FALSE(e->m_bSynthetic);
    // The file holds 1100 pixels, so decoding alone is not enough: the same 25 percent must be
    // applied again, or the exposure would no longer match the 550 pixels of the series.
    EXPECT_EQ(e->m_uiWidth, 550u);
    EXPECT_EQ(series.Count(), 3);
}

TEST_F(LoadedSeries, CropIsAllOrNothing)
{
    const unsigned w = series.m_uiWidth, h = series.m_uiHeight;
    // Rectangles the document cannot take, and one that an exposure of another size cannot:
    // nothing may change, or the merge would read past the smaller buffers.
    EXPECT_EQ(series.Resize(0, 0, int(w) + 80, int(h), true), MP_NORESOLUTION);
    EXPECT_EQ(series.Resize(20, 0, 10, int(h), true), MP_NORESOLUTION);
    // Only the recorded width changes, to 480, while the buffer stays as it is. The cut up to
    // column 510 then fits the series and the other exposures but not this one, so a crop that
    // worked one by one would have changed some already. The true width is put back afterwards.
    series.At(2)->m_uiWidth = w - 40;  // as if this exposure had failed an earlier cut
    EXPECT_NE(series.Resize(10, 0, int(w) - 10, int(h), true), MP_SUCCESS);
    series.At(2)->m_uiWidth = w;
    EXPECT_EQ(series.m_uiWidth, w);
    EXPECT_EQ(series.m_uiHeight, h);
    for (const CExposure* e : series.m_vExposures) {
        EXPECT_EQ(e->m_uiWidth, w);
        EXPECT_EQ(e->m_uiPreviewWidth, series.m_uiPreviewWidth);
    }
    // Two rows go at the top and two at the bottom, which leaves 504 - 4 = 500. The merge at the
    // end shows that the series still works after the refused crops.
    EXPECT_EQ(series.Resize(0, 2, int(w), int(h) - 2, true), MP_SUCCESS);
    for (const CExposure* e : series.m_vExposures) EXPECT_EQ(e->m_uiHeight, h - 4);
    EXPECT_TRUE(series.HDR(true));
}
