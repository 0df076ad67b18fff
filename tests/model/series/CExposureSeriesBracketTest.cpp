// Brackets made from a real radiance map, loaded, aligned, de-ghosted and merged through the
// series as the program does it, compared with the radiance the brackets were made from.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "BracketRuns.h"
#include "CExposureSeries.h"
#include "COptions.h"
#include "MP_Settings.h"
#include "ModelTestSupport.h"
#include "SharedData.h"
#include "TestSupport.h"

namespace fs = std::filesystem;

namespace {

// Runs the bracket tool once for each run, all in one process; the files each run wrote, in exposure
// order (none for every run when the tool failed).
std::vector<std::vector<std::string>> makeBrackets(const std::vector<TestSupport::BracketRun>& runs)
{
    if (!TestSupport::MakeBrackets(runs)) return std::vector<std::vector<std::string>>(runs.size());
    std::vector<std::vector<std::string>> files;
    for (const auto& run : runs) files.push_back(TestSupport::BracketFiles(run.folder));
    return files;
}

TestSupport::BracketRun atrium(const fs::path& folder, int w, int h, const std::string& words)
{
    return {folder, TestSupport::SharedPath("data/hdr/mpi_atrium_3.hdr"), w, h, words};
}

std::vector<std::string> makeBracket(const fs::path& out, int w, int h, const std::string& words)
{
    return makeBrackets({atrium(out, w, h, words)})[0];
}

// The radiance the tool saved: every 4th pixel, float32, blue-green-red.
struct Truth {
    int width = 0, height = 0;
    std::vector<float> bgr;
    float lum(int x, int y) const
    {
        const float* p = &bgr[(std::size_t(y) * width + x) * 3];
        return (p[0] + p[1] + p[2]) / 3.0f;
    }
};

Truth readTruth(const fs::path& file)
{
    Truth t;
    std::ifstream in(file, std::ios::binary);
    std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (all.size() < 16) return t;
    const std::size_t headerLength = std::size_t((unsigned char)all[8]) | (std::size_t((unsigned char)all[9]) << 8);
    const std::string header = all.substr(10, headerLength);
    const auto open = header.find("'shape': (");
    if (open == std::string::npos || header.find("<f4") == std::string::npos) return t;
    std::sscanf(header.c_str() + open + 10, "%d, %d", &t.height, &t.width);
    t.bgr.resize(std::size_t(t.width) * t.height * 3);
    std::memcpy(t.bgr.data(), all.data() + 10 + headerLength, t.bgr.size() * sizeof(float));
    return t;
}

struct PreviewFlag {
    bool saved = COptions::getInstance()->m_bPreviewBuffer;
    explicit PreviewFlag(bool on) { COptions::getInstance()->m_bPreviewBuffer = on; }
    ~PreviewFlag() { COptions::getInstance()->m_bPreviewBuffer = saved; }
};

std::unique_ptr<CExposureSeries> loadSeries(const std::vector<std::string>& files,
                                            const QString& kernel = "MP_calcPixelFastHDRentropy")
{
    auto series = std::make_unique<CExposureSeries>();
    series->m_sKernelName = kernel;
    series->m_afParameters[3][0] = 0.5f;  // the operator's defaults
    series->m_afParameters[4][0] = 0.2f;
    QVector<SExposure> list;
    for (const std::string& f : files) list.append({QString::fromStdString(f), nullptr, -1.0f});
    series->AddSeries(list);
    return series;
}

float resultLum(const CExposureSeries& s, int x, int y)
{
    const unsigned short* p = s.m_pusBuffer + (std::size_t(y) * s.m_uiWidth + x) * 3;
    return (float(p[0]) + p[1] + p[2]) / (3.0f * 65535.0f);
}

// Correlation of the gradient magnitudes of the result and of the log radiance on the truth grid:
// double edges of a misaligned merge lower it.
double edgeCorrelation(const CExposureSeries& s, const Truth& t)
{
    std::vector<double> a, b;
    for (int y = 1; y + 1 < t.height && 4 * (y + 1) < int(s.m_uiHeight); ++y)
        for (int x = 1; x + 1 < t.width && 4 * (x + 1) < int(s.m_uiWidth); ++x) {
            auto tl = [&](int xx, int yy) { return std::log(t.lum(xx, yy) + 1e-3f); };
            const double gt = std::hypot(tl(x + 1, y) - tl(x - 1, y), tl(x, y + 1) - tl(x, y - 1));
            const double gr = std::hypot(resultLum(s, 4 * (x + 1), 4 * y) - resultLum(s, 4 * (x - 1), 4 * y),
                                         resultLum(s, 4 * x, 4 * (y + 1)) - resultLum(s, 4 * x, 4 * (y - 1)));
            a.push_back(gt);
            b.push_back(gr);
        }
    return TestSupport::Correlation(a, b);
}

// The step of the grey difference between a merge and the merge of the same bracket without
// make_bracket.py's moving square (reference), across the outline of the square of exposure k of n
// (the tool's placement): at every point of the outline the mean of the difference 4 to 12 pixels
// inside against that 4 to 12 pixels outside (the edge itself left out), and of these the median.
// How much of the object stands there; changes of the tonal mix around painted weights, which
// cross the outline unbroken or follow the scene's structure, do not count.
double squareStep(const CExposureSeries& s, const std::vector<unsigned short>& reference, int k, int n)
{
    const int w = int(s.m_uiWidth), h = int(s.m_uiHeight);
    const int side = std::max(8, std::min(w, h) / 8);
    const int x0 = int((w - side) * (0.15 + 0.7 * k / std::max(1, n - 1)));
    const int y0 = (h - side) / 2;
    auto diff = [&](int x, int y) {
        x = std::clamp(x, 0, w - 1);
        y = std::clamp(y, 0, h - 1);
        double d = 0;
        for (int c = 0; c < 3; ++c) {
            const std::size_t i = (std::size_t(y) * w + x) * 3 + c;
            d += (double(s.m_pusBuffer[i]) - reference[i]) / (3 * 65535.0);
        }
        return d;
    };
    // Each side of the outline: its points and the inward normal.
    std::vector<double> steps;
    const int last = side - 1;
    for (int t = 12; t <= last - 12; ++t) {
        const int points[4][4] = {
            {x0 + t, y0, 0, 1}, {x0 + t, y0 + last, 0, -1}, {x0, y0 + t, 1, 0}, {x0 + last, y0 + t, -1, 0}};
        for (const auto& p : points) {
            double inside = 0, outside = 0;
            for (int a = 4; a <= 12; ++a) {
                inside += diff(p[0] + a * p[2], p[1] + a * p[3]);
                outside += diff(p[0] - a * p[2], p[1] - a * p[3]);
            }
            steps.push_back((inside - outside) / 9.0);
        }
    }
    std::nth_element(steps.begin(), steps.begin() + steps.size() / 2, steps.end());
    return std::fabs(steps[steps.size() / 2]);
}

// The shift of a picture against a reference of the same exposure at (cx, cy): the offset within
// +-radius pixels whose 128 x 128 block of the picture correlates best with the reference's block
// there. Both are compared as detail: the 5 x 5 box mean of the log of the green channel less its
// 17 x 17 box mean, so that neither brightness, nor the slow gradients of a dark sky, nor the
// noise of single pixels count, only edges and texture.
struct Offset {
    int dx = 0, dy = 0;
    double score = -2;
};

// The detail plane of a picture over the window [x0, x0 + w) x [y0, y0 + h), clamped at the border.
std::vector<double> detailWindow(const unsigned short* p, int width, int height, int x0, int y0, int w, int h)
{
    constexpr int kBox = 8, kFine = 2;
    const int bw = w + 2 * kBox, bh = h + 2 * kBox;
    std::vector<double> sum(std::size_t(bw + 1) * (bh + 1), 0.0), logs(std::size_t(bw) * bh);
    for (int y = 0; y < bh; ++y)
        for (int x = 0; x < bw; ++x) {
            const int xs = std::clamp(x0 - kBox + x, 0, width - 1), ys = std::clamp(y0 - kBox + y, 0, height - 1);
            logs[std::size_t(y) * bw + x] = std::log(double(p[(std::size_t(ys) * width + xs) * 3 + 1]) + 64.0);
        }
    for (int y = 0; y < bh; ++y)
        for (int x = 0; x < bw; ++x)
            sum[std::size_t(y + 1) * (bw + 1) + x + 1] =
                logs[std::size_t(y) * bw + x] + sum[std::size_t(y) * (bw + 1) + x + 1] +
                sum[std::size_t(y + 1) * (bw + 1) + x] - sum[std::size_t(y) * (bw + 1) + x];
    std::vector<double> out(std::size_t(w) * h);
    constexpr double kArea = (2 * kBox + 1) * (2 * kBox + 1), kFineArea = (2 * kFine + 1) * (2 * kFine + 1);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            auto at = [&](int xx, int yy) { return sum[std::size_t(yy) * (bw + 1) + xx]; };
            const double box =
                at(x + 2 * kBox + 1, y + 2 * kBox + 1) - at(x, y + 2 * kBox + 1) - at(x + 2 * kBox + 1, y) + at(x, y);
            const double fine = at(x + kBox + kFine + 1, y + kBox + kFine + 1) -
                                at(x + kBox - kFine, y + kBox + kFine + 1) -
                                at(x + kBox + kFine + 1, y + kBox - kFine) + at(x + kBox - kFine, y + kBox - kFine);
            out[std::size_t(y) * w + x] = fine / kFineArea - box / kArea;
        }
    return out;
}

Offset blockOffset(const unsigned short* image, const unsigned short* reference, int width, int height, int cx, int cy,
                   int radius)
{
    constexpr int kHalf = 64;
    const int x0 = std::max(0, cx - kHalf), x1 = std::min(width, cx + kHalf);
    const int y0 = std::max(0, cy - kHalf), y1 = std::min(height, cy + kHalf);
    const int wx0 = x0 - radius - 1, wy0 = y0 - radius - 1, ww = x1 - x0 + 2 * radius + 2,
              wh = y1 - y0 + 2 * radius + 2;
    const std::vector<double> a = detailWindow(image, width, height, wx0, wy0, ww, wh);
    const std::vector<double> b = detailWindow(reference, width, height, wx0, wy0, ww, wh);
    auto score = [&](int dx, int dy) {
        double sa = 0, sb = 0, saa = 0, sbb = 0, sab = 0;
        int n = 0;
        for (int y = y0; y < y1; y += 2)
            for (int x = x0; x < x1; x += 2) {
                const int xs = x + dx, ys = y + dy;
                if (xs < 0 || ys < 0 || xs >= width || ys >= height) continue;
                const double va = a[std::size_t(ys - wy0) * ww + (xs - wx0)];
                const double vb = b[std::size_t(y - wy0) * ww + (x - wx0)];
                sa += va;
                sb += vb;
                saa += va * va;
                sbb += vb * vb;
                sab += va * vb;
                ++n;
            }
        if (n < 16) return -2.0;
        const double va = saa - sa * sa / n, vb = sbb - sb * sb / n;
        return va > 0 && vb > 0 ? (sab - sa * sb / n) / std::sqrt(va * vb) : -2.0;
    };
    // Every second offset first (the detail is smoothed over 5 pixels), then every one around the best.
    Offset best;
    for (int dy = -radius; dy <= radius; dy += 2)
        for (int dx = -radius; dx <= radius; dx += 2)
            if (const double r = score(dx, dy); r > best.score) best = {dx, dy, r};
    const Offset coarse = best;
    for (int dy = coarse.dy - 1; dy <= coarse.dy + 1; ++dy)
        for (int dx = coarse.dx - 1; dx <= coarse.dx + 1; ++dx)
            if (const double r = score(dx, dy); r > best.score) best = {dx, dy, r};
    return best;
}

// Checks every frame of a series against where it belongs (truthOf: the same exposure without
// noise, placed as the master was taken) on a grid of 5 x 3 points: the best match within 80
// pixels, farther than any shake of the tests, must lie at most 2 pixels off. A point counts for a
// frame where its match stands out (correlation at least 0.5; flat or black areas of a dark frame
// are noise), and each frame must be told at 3 points at least.
void expectFramesInPlace(const CExposureSeries& s,
                         const std::function<const unsigned short*(const CExposure*)>& truthOf)
{
    const int w = int(s.m_uiWidth), h = int(s.m_uiHeight);
    for (int i = 0; i < s.Count(); ++i) {
        const CExposure* e = s.At(i);
        const unsigned short* truth = truthOf(e);
        ASSERT_NE(truth, nullptr) << e->m_sFilePath.toStdString();
        int told = 0;
        for (int gy = 0; gy < 3; ++gy)
            for (int gx = 0; gx < 5; ++gx) {
                const int x = 100 + (w - 200) * gx / 4, y = 100 + (h - 200) * gy / 2;
                const Offset o = blockOffset(e->m_pusBuffer, truth, w, h, x, y, 80);
                if (o.score < 0.5) continue;
                ++told;
                EXPECT_LE(std::max(std::abs(o.dx), std::abs(o.dy)), 2)
                    << e->m_sFilePath.toStdString() << " at " << x << "," << y << ": " << o.dx << "," << o.dy
                    << " (correlation " << o.score << ")";
            }
        EXPECT_GE(told, 3) << e->m_sFilePath.toStdString();
    }
}

}  // namespace

// The luminance weights the options window's sliders start with. Every merge makes the sliders'
// weights the engine's again (decoding may have derived others from a picture), as the program's
// options window does.
float g_sliderWeights[3];

class ProgramWindows : public ModelTest::ScopedWindowSettings {
public:
    using ModelTest::ScopedWindowSettings::ScopedWindowSettings;
    void SetLuminanceRGBBySliderValues() const override
    {
        MP_UI_SetLuminanzConvRGB(g_sliderWeights[0], g_sliderWeights[1], g_sliderWeights[2]);
    }
};

// The full-size merge of a bracket loaded with the load options given; empty when none was made.
std::vector<unsigned short> mergedPixels(const std::vector<std::string>& files, const SLoadOptions& options)
{
    ProgramWindows settings(options);
    auto series = loadSeries(files);
    if (!series->m_pusBuffer) return {};
    return {series->m_pusBuffer, series->m_pusBuffer + std::size_t(series->m_uiWidth) * series->m_uiHeight * 3};
}

// Loads the frames as a load with alignment (and no crop) does, the last one being the master, and
// checks that each ended where it belongs: truthFiles[k], loaded plainly, is frames[k] without
// noise, placed as the master was taken.
void expectAlignedInPlace(const std::vector<std::string>& frames, const std::vector<std::string>& truthFiles)
{
    PreviewFlag fullSize(false);
    SLoadOptions options = ModelTest::PlainLoadOptions();
    std::unique_ptr<CExposureSeries> truth;
    {
        ProgramWindows plain(options);
        truth = loadSeries(truthFiles);
    }
    ASSERT_EQ(truth->Count(), int(frames.size()));
    options.alignment = true;
    options.alignAutoCrop = false;
    ProgramWindows settings(options);
    auto series = loadSeries(frames);
    ASSERT_EQ(series->Count(), int(frames.size()));
    ASSERT_EQ(series->Master()->m_sFilePath.toStdString(), frames.back());
    ASSERT_EQ(series->m_uiWidth, truth->m_uiWidth);
    expectFramesInPlace(*series, [&](const CExposure* e) -> const unsigned short* {
        const std::size_t k = std::find(frames.begin(), frames.end(), e->m_sFilePath.toStdString()) - frames.begin();
        for (int i = 0; k < frames.size() && i < truth->Count(); ++i)
            if (truth->At(i)->m_sFilePath.toStdString() == truthFiles[k]) return truth->At(i)->m_pusBuffer;
        return nullptr;
    });
}

class BracketMerge : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        ModelTest::InitEngine();
        MP_UI_GetLuminanzConvRGB(&g_sliderWeights[0], &g_sliderWeights[1], &g_sliderWeights[2]);
    }
    void SetUp() override { BRELVIO_REQUIRE_SHARED("tools/make_bracket.py"); }
};

TEST_F(BracketMerge, HandHeldBracketIsAlignedBeforeTheMerge)
{
    TestSupport::TempDir dir;
    // Exposure 0 (EV 0) is the one the radiance was not moved for; the others drift and turn.
    const auto files = makeBracket(dir.path(), 680, 512, "0 -2 2 --shift 4,3 --rotate 0.4");
    ASSERT_EQ(files.size(), 3u);
    const Truth truth = readTruth(dir.file("truth.npy"));
    ASSERT_GT(truth.width, 0);
    PreviewFlag fullSize(false);
    ModelTest::RecordingProgress progress;

    SLoadOptions options = ModelTest::PlainLoadOptions();
    double unaligned = 0;
    {
        ProgramWindows settings(options);
        auto series = loadSeries(files);
        ASSERT_EQ(series->Count(), 3);
        unaligned = edgeCorrelation(*series, truth);
    }
    options.alignment = true;
    options.alignAutoCrop = false;
    ProgramWindows settings(options);
    auto series = loadSeries(files);
    ASSERT_EQ(series->Count(), 3);
    ASSERT_EQ(series->Master()->m_sFileName.toStdString(), fs::path(files[0]).filename().string());
    const double aligned = edgeCorrelation(*series, truth);
    std::printf("edge correlation: unaligned %f aligned %f\n", unaligned, aligned);
    EXPECT_GT(aligned, 0.85);
    EXPECT_GT(aligned, unaligned + 0.1);
}

TEST_F(BracketMerge, ShakenNightBracketEndsWithEveryFrameOnTheMaster)
{
    // A dark hand-held bracket as 8-bit JPEGs with noise: the brightest frame (EV -5) is the only
    // one whose mean luminance makes it a master (about 0.11; the others 0.055 and 0.03); the one
    // 2 stops below it is shaken by (+25, -15) px and +0.3 degrees, the darkest, 4 stops below, by
    // (-30, +20) px and -0.4 degrees. The tool moves exposure k by k times its shake, so each shaken
    // frame comes from a run of its own beside the master; a run without shake gives each frame in
    // place, the measure of where it belongs.
    constexpr int kW = 1024, kH = 676;
    TestSupport::TempDir middle, dark, still;
    const auto brackets =
        makeBrackets({atrium(middle.path(), kW, kH, "-5 -7 --jpeg --noise 3 --shift 25,-15 --rotate 0.3"),
                      atrium(dark.path(), kW, kH, "-5 -9 --jpeg --noise 3 --shift -30,20 --rotate -0.4"),
                      atrium(still.path(), kW, kH, "-5 -7 -9 --jpeg")});
    const auto& middleFiles = brackets[0];
    const auto& darkFiles = brackets[1];
    const auto& stillFiles = brackets[2];
    ASSERT_EQ(middleFiles.size(), 2u);
    ASSERT_EQ(darkFiles.size(), 2u);
    ASSERT_EQ(stillFiles.size(), 3u);
    ModelTest::RecordingProgress progress;
    expectAlignedInPlace({darkFiles[1], middleFiles[1], middleFiles[0]}, {stillFiles[2], stillFiles[1], stillFiles[0]});
}

TEST_F(BracketMerge, DarkestFrameOfAShakenNightBracketFollowsItsNeighbourOntoTheMaster)
{
    // A night bracket 2 stops apart (EV -9, -7, -5 of the atrium: means of 0.03, 0.06 and 0.11) as
    // JPEGs with the noise of a high ISO: the brightest frame is the master, the only one bright
    // enough, and was shaken by (-30, +20) px and -0.4 degrees; the darkest, 4 stops below it, by
    // (+25, -15) px and +0.3 degrees; the middle one was held still. The two shaken frames lie
    // 65 px apart at the centre, and against the master every search of the darkest ends "not
    // better". The tool moves exposure k by k times its shake, so each shaken frame is exposure 1
    // of a run of its own; runs with the master's shake and no noise give each frame where it
    // belongs on the master.
    constexpr int kW = 1024, kH = 676;
    const std::string masterShake = " --shift -30,20 --rotate -0.4";
    const std::string evs[3] = {"-9", "-7", "-5"};
    TestSupport::TempDir dark, master, truthDir;
    std::vector<TestSupport::BracketRun> runs = {
        atrium(master.path(), kW, kH, "-7 -5 --jpeg --noise 10" + masterShake),
        atrium(dark.path(), kW, kH, "-7 -9 --jpeg --noise 10 --shift 25,-15 --rotate 0.3")};
    for (const std::string& ev : evs)
        runs.push_back(atrium(truthDir.file(ev), kW, kH, "-5 " + ev + " --jpeg --no-exif" + masterShake));
    const auto brackets = makeBrackets(runs);
    const auto& masterFiles = brackets[0];
    const auto& darkFiles = brackets[1];
    ASSERT_EQ(masterFiles.size(), 2u);
    ASSERT_EQ(darkFiles.size(), 2u);
    std::vector<std::string> truthFiles;
    for (std::size_t i = 0; i < std::size(evs); ++i) {
        const auto& files = brackets[2 + i];
        ASSERT_EQ(files.size(), 2u);
        truthFiles.push_back(files[1]);
    }
    ModelTest::RecordingProgress progress;
    expectAlignedInPlace({darkFiles[1], masterFiles[0], masterFiles[1]}, truthFiles);
    for (const auto& m : progress.messages)
        EXPECT_FALSE(m.text.contains("wurde nicht ausgerichtet")) << m.text.toStdString();
}

TEST_F(BracketMerge, MovingObjectLeavesNoGhostAfterDeGhosting)
{
    TestSupport::TempDir clean, ghosted;
    const int w = 680, h = 512;
    const std::string evs = "0 -2 2";
    const auto brackets =
        makeBrackets({atrium(clean.path(), w, h, evs), atrium(ghosted.path(), w, h, evs + " --ghost")});
    const auto& cleanFiles = brackets[0];
    const auto& ghostFiles = brackets[1];
    ASSERT_EQ(cleanFiles.size(), 3u);
    ASSERT_EQ(ghostFiles.size(), 3u);
    PreviewFlag fullSize(false);
    ModelTest::RecordingProgress progress;

    SLoadOptions options = ModelTest::PlainLoadOptions();
    const std::vector<unsigned short> reference = mergedPixels(cleanFiles, options);
    ASSERT_EQ(reference.size(), std::size_t(w) * h * 3);
    // A ghost is the object's outline where it stood in another exposure (exposure 0, at EV 0, is
    // the master), over both such squares.
    auto ghostError = [&](const CExposureSeries& s) {
        return (squareStep(s, reference, 1, 3) + squareStep(s, reference, 2, 3)) / 2;
    };
    double withGhost = 0;
    {
        ProgramWindows settings(options);
        auto series = loadSeries(ghostFiles);
        withGhost = ghostError(*series);
    }
    options.deGhost = true;
    options.deGhostLocal = false;  // the square's flat inside is uncertain to the local comparison
    ProgramWindows settings(options);
    auto series = loadSeries(ghostFiles);
    ASSERT_EQ(series->Master()->m_sFileName.toStdString(), fs::path(ghostFiles[0]).filename().string());
    const double deGhosted = ghostError(*series);
    std::printf("ghost error: merged %f de-ghosted %f\n", withGhost, deGhosted);
    EXPECT_GT(withGhost, 0.04);
    EXPECT_LT(deGhosted, 0.3 * withGhost);
}

TEST_F(BracketMerge, LongBracketKeepsTheDetailOfEveryExposureInAnyLoadOrder)
{
    TestSupport::TempDir dir;
    std::string evs;
    for (int ev = -7; ev <= 7; ++ev) evs += std::to_string(ev) + " ";
    const auto files = makeBracket(dir.path(), 680, 512, evs);
    ASSERT_EQ(files.size(), 15u);
    PreviewFlag fullSize(false);
    ModelTest::RecordingProgress progress;
    ProgramWindows settings;  // the load options as they start

    auto series = loadSeries(files);
    ASSERT_EQ(series->Count(), 15);
    const std::size_t pixels = std::size_t(series->m_uiWidth) * series->m_uiHeight;
    // Where some exposure holds detail: neither black nor blown in it.
    std::vector<char> detail(pixels, 0);
    for (int i = 0; i < series->Count(); ++i)
        for (std::size_t p = 0; p < pixels; ++p) {
            const unsigned short* v = series->At(i)->m_pusBuffer + p * 3;
            const int lo = std::min({v[0], v[1], v[2]}), hi = std::max({v[0], v[1], v[2]});
            if (hi > 1300 && lo < 64200) detail[p] = 1;
        }
    long withDetail = 0, black = 0, blown = 0;
    double mean = 0;
    for (std::size_t p = 0; p < pixels; ++p) {
        const unsigned short* v = series->m_pusBuffer + p * 3;
        mean += (v[0] + v[1] + v[2]) / (3.0 * 65535.0);
        if (!detail[p]) continue;
        ++withDetail;
        if (std::max({v[0], v[1], v[2]}) <= 256) ++black;
        if (std::min({v[0], v[1], v[2]}) >= 65535 - 256) ++blown;
    }
    std::printf("long bracket: %ld pixels with detail, %ld black, %ld blown, mean %f, master %s\n", withDetail, black,
                blown, mean / double(pixels), series->Master()->m_sFileName.toStdString().c_str());
    ASSERT_GT(withDetail, long(pixels * 9 / 10));
    EXPECT_LE(black, withDetail / 100);
    EXPECT_LE(blown, withDetail / 100);

    // Loaded in another order the series sorts itself into the same one and merges the same.
    std::vector<std::string> shuffled(files.rbegin(), files.rend());
    std::rotate(shuffled.begin(), shuffled.begin() + 5, shuffled.end());
    auto again = loadSeries(shuffled);
    ASSERT_EQ(again->m_uiWidth, series->m_uiWidth);
    ASSERT_EQ(again->m_uiHeight, series->m_uiHeight);
    EXPECT_EQ(std::memcmp(again->m_pusBuffer, series->m_pusBuffer, pixels * 6), 0);
}

TEST_F(BracketMerge, FramesAreSortedByTheExposureTimeTheirFilesCarry)
{
    // The shortest frame is so noisy that its mean luminance lies above that of the next longer
    // one; the exposure times the files carry still put it first, in any load order.
    TestSupport::TempDir noisy, clean;
    const auto brackets =
        makeBrackets({atrium(noisy.path(), 680, 512, "-12 --noise 12"), atrium(clean.path(), 680, 512, "-10 -2 0 2")});
    const auto& shortest = brackets[0];
    const auto& others = brackets[1];
    ASSERT_EQ(shortest.size(), 1u);
    ASSERT_EQ(others.size(), 4u);
    PreviewFlag fullSize(false);
    ModelTest::RecordingProgress progress;
    ProgramWindows settings;
    std::vector<std::string> expected = {shortest[0]};
    expected.insert(expected.end(), others.begin(), others.end());
    for (const auto& order : {std::vector<std::string>{others[0], shortest[0], others[1], others[2], others[3]},
                              std::vector<std::string>{others[3], others[1], others[0], others[2], shortest[0]}}) {
        auto series = loadSeries(order);
        ASSERT_EQ(series->Count(), 5);
        CExposure* first = series->At(0);
        EXPECT_GT(first->m_fAvgLuminance, series->At(1)->m_fAvgLuminance);  // what the luminance alone says
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(series->At(i)->m_sFileName.toStdString(), fs::path(expected[std::size_t(i)]).filename().string())
                << "position " << i;
    }
}

TEST_F(BracketMerge, LocalDeGhostingCatchesEveryCopyOfAPlainMovingObject)
{
    // Five exposures, the square at a new place in each: with local detection "Menschen/Tiere" at
    // intensity 100 the square stands once, whole, where the master shows it, and no translucent
    // copy is left where the other exposures had it, though its plain inside gives the local
    // windows nothing to compare.
    TestSupport::TempDir clean, ghosted;
    const int w = 900, h = 600, n = 5;
    const std::string evs = "-2 -1 0 1 2";
    const auto brackets =
        makeBrackets({atrium(clean.path(), w, h, evs), atrium(ghosted.path(), w, h, evs + " --ghost")});
    const auto& cleanFiles = brackets[0];
    const auto& ghostFiles = brackets[1];
    ASSERT_EQ(cleanFiles.size(), 5u);
    ASSERT_EQ(ghostFiles.size(), 5u);
    PreviewFlag fullSize(false);
    ModelTest::RecordingProgress progress;
    SLoadOptions options = ModelTest::PlainLoadOptions();
    const std::vector<unsigned short> reference = mergedPixels(cleanFiles, options);
    ASSERT_EQ(reference.size(), std::size_t(w) * h * 3);
    options.deGhost = true;
    options.deGhostLocal = true;
    options.deGhostLocalMethod = 2;  // "Menschen/Tiere"
    options.deGhostStrength = 1.0f;  // intensity 100
    ProgramWindows settings(options);
    auto series = loadSeries(ghostFiles);
    const int master = series->m_vExposures.indexOf(series->Master());
    ASSERT_EQ(series->Master()->m_sFileName.toStdString(), fs::path(ghostFiles[2]).filename().string());
    for (int k = 0; k < n; ++k) {
        const double step = squareStep(*series, reference, k, n);
        std::printf("square %d: step %f\n", k, step);
        if (k == master)
            EXPECT_GT(step, 0.3) << "the object, whole";
        else
            EXPECT_LT(step, 0.02) << "a copy at exposure " << k;
    }
}

TEST_F(BracketMerge, LongTripodBracketKeepsEveryFrameWhereItIs)
{
    // Brackets of 16 frames over 15 EV as a tripod gives them, JPEGs with the noise of a camera: the frames
    // next to the darkest match the master (and their neighbours, when chained) mostly in noise and in broad
    // level areas, where a search finds "better" places tens of pixels off. Every frame must stay exactly
    // where it is: the aligned pictures are the pictures loaded without alignment, pixel for pixel.
    struct Case {
        const char* map;
        const char* noise;
    };
    const Case cases[] = {{"data/scenes/GoldenGate.exr", "6"}, {"data/scenes/CandleGlass.exr", "6"},
                          {"data/hdr/MtTamWest.exr", "6"}};
    constexpr int kW = 1024, kH = 676;
    std::string evs;
    for (int ev = -10; ev <= 5; ++ev) evs += std::to_string(ev) + " ";
    TestSupport::TempDir dirs[std::size(cases)];
    std::vector<TestSupport::BracketRun> runs;
    for (std::size_t i = 0; i < std::size(cases); ++i)
        runs.push_back({dirs[i].path(), TestSupport::SharedPath(cases[i].map), kW, kH,
                        evs + "--jpeg --noise " + cases[i].noise});
    const auto brackets = makeBrackets(runs);
    PreviewFlag fullSize(false);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].map);
        const auto& files = brackets[i];
        ASSERT_EQ(files.size(), 16u);
        SLoadOptions options = ModelTest::PlainLoadOptions();
        std::unique_ptr<CExposureSeries> plain;
        {
            ProgramWindows settings(options);
            plain = loadSeries(files);
        }
        options.alignment = true;
        options.alignAutoCrop = false;
        ProgramWindows settings(options);
        auto series = loadSeries(files);
        ASSERT_EQ(series->Count(), plain->Count());
        ASSERT_EQ(series->m_uiWidth, plain->m_uiWidth);
        ASSERT_EQ(series->m_uiHeight, plain->m_uiHeight);
        const std::size_t values = std::size_t(kW) * kH * 3;
        for (int k = 0; k < series->Count(); ++k) {
            const CExposure* e = series->At(k);
            const CExposure* p = nullptr;
            for (int j = 0; j < plain->Count(); ++j)
                if (plain->At(j)->m_sFilePath == e->m_sFilePath) p = plain->At(j);
            ASSERT_NE(p, nullptr) << e->m_sFileName.toStdString();
            EXPECT_TRUE(std::equal(p->m_pusBuffer, p->m_pusBuffer + values, e->m_pusBuffer))
                << e->m_sFileName.toStdString() << " was moved";
        }
    }
}
