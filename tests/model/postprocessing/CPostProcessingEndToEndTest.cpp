// A bracket made from a real radiance map is loaded and merged through the series, finished by
// installed preset files through the pipeline with the real kernels, and written to a file. A
// recording environment passes every kernel run on to the kernel runner and keeps its name and
// rows, so the order of the stack and the rows each kernel received are checked.
#include <gtest/gtest.h>

#include <FreeImage.h>

#include <QDir>
#include <QString>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "BracketRuns.h"
#include "BrelvioTestPaths.h"
#include "CExposureSeries.h"
#include "COptions.h"
#include "CPostProcessing.h"
#include "CPostProcessingBuffers.h"
#include "IPostProcessingEnvironment.h"
#include "MP_ImageBridge.h"
#include "MP_Params.h"
#include "MP_Settings.h"
#include "ModelTestSupport.h"
#include "SharedData.h"
#include "TestImages.h"
#include "TestSupport.h"

namespace fs = std::filesystem;

namespace {

struct Seen {
    std::string kernel;
    float rows[MP_MAX_PARAMETER][2];
};

class RecordingForwarder : public IPostProcessingEnvironment {
public:
    std::vector<Seen> runs;
    int runKernel(const char* name, unsigned width, unsigned height, void* source, void* destination,
                  unsigned sourceBytesPerPixel, unsigned destinationBytesPerPixel, MP_Params* params, int category,
                  float start, float share, bool upload, bool download) override
    {
        Seen s{name, {}};
        for (int r = 0; r < MP_MAX_PARAMETER; ++r) {
            s.rows[r][0] = params->p[r][0];
            s.rows[r][1] = params->p[r][1];
        }
        runs.push_back(s);
        return IPostProcessingEnvironment::runKernel(name, width, height, source, destination, sourceBytesPerPixel,
                                                     destinationBytesPerPixel, params, category, start, share, upload,
                                                     download);
    }
};

std::vector<std::string> makeBracket(const fs::path& out)
{
    if (!TestSupport::KeptBracket(
            {out, TestSupport::SharedPath("data/hdr/mpi_atrium_3.hdr"), 300, 200, "-3 0 3 --no-exif"}))
        return {};
    return {(out / "exp_0_-3.0.tif").string(), (out / "exp_1_+0.0.tif").string(), (out / "exp_2_+3.0.tif").string()};
}

// The bracket merged into its full-size result as the program merges it.
void mergeFullSize(CExposureSeries& series, const std::vector<std::string>& files)
{
    COptions::getInstance()->m_bPreviewBuffer = false;
    series.m_sKernelName = "MP_calcPixelFastHDRentropy";
    series.m_afParameters[3][0] = 0.5f;
    series.m_afParameters[4][0] = 0.2f;
    QVector<SExposure> list;
    for (const std::string& f : files) list.append({QString::fromStdString(f), nullptr, -1.0f});
    series.AddSeries(list);
}

struct Tones {
    double median, spread;  // Rec. 709 luminance 0..1: median, 1st to 99th percentile
};

Tones tonesOf(const unsigned short* rgb, std::size_t pixels)
{
    std::vector<double> y(pixels);
    for (std::size_t i = 0; i < pixels; ++i)
        y[i] = (0.2126 * rgb[3 * i] + 0.7152 * rgb[3 * i + 1] + 0.0722 * rgb[3 * i + 2]) / 65535.0;
    std::sort(y.begin(), y.end());
    return {y[pixels / 2], y[pixels * 99 / 100] - y[pixels / 100]};
}

// The preset file at path run on a copy of picture in buffers: the finished picture, or null when
// the preset cannot be read or run.
const unsigned short* finishWithPreset(const QString& path, const std::vector<unsigned short>& picture,
                                       CPostProcessingBuffers& buffers, int width, int height)
{
    CPostProcessing preset;
    preset.SetSettingsPath(path);
    if (!preset.FromSettings()) return nullptr;
    std::copy(picture.begin(), picture.end(), buffers.Buffer(false));
    return preset.Process(buffers, width, height, false) ? buffers.Buffer(false) : nullptr;
}

// Mean luminance and chroma (B - Y, R - Y) of every whole 8 x 8 block of an RGB picture of values
// 0..1, rows top to bottom.
struct Blocks {
    int columns = 0, rows = 0;
    std::vector<double> y, cb, cr;
};

Blocks blocksOf(const std::vector<double>& rgb, int width, int height)
{
    Blocks b;
    b.columns = width / 8;
    b.rows = height / 8;
    const std::size_t n = std::size_t(b.columns) * b.rows;
    b.y.assign(n, 0.0);
    b.cb.assign(n, 0.0);
    b.cr.assign(n, 0.0);
    for (int y = 0; y < b.rows * 8; ++y)
        for (int x = 0; x < b.columns * 8; ++x) {
            const double* p = &rgb[(std::size_t(y) * width + x) * 3];
            const double l = 0.2126 * p[0] + 0.7152 * p[1] + 0.0722 * p[2];
            const std::size_t k = std::size_t(y / 8) * b.columns + x / 8;
            b.y[k] += l / 64;
            b.cb[k] += (p[2] - l) / 64;
            b.cr[k] += (p[0] - l) / 64;
        }
    return b;
}

// Neighbouring blocks whose chroma differs by more than 0.08 where the input's differs by less than
// 0.02, both as it is and with each input block's chroma scaled by its brightness gain: a colour
// the input does not have there. Brightening one pane more than its neighbour of the same colour,
// as every tone curve that keeps colour ratios does, is no blotch.
int colourBlotches(const Blocks& input, const Blocks& out)
{
    const auto gain = [&](std::size_t k) { return out.y[k] / std::max(input.y[k], 1e-3); };
    const auto distance = [](double cb0, double cr0, double cb1, double cr1) { return std::hypot(cb0 - cb1, cr0 - cr1); };
    int blotches = 0;
    for (int r = 0; r < out.rows; ++r)
        for (int c = 0; c < out.columns; ++c)
            for (const auto& [dr, dc] : {std::pair{0, 1}, std::pair{1, 0}}) {
                if (r + dr >= out.rows || c + dc >= out.columns) continue;
                const std::size_t a = std::size_t(r) * out.columns + c, b = std::size_t(r + dr) * out.columns + c + dc;
                const double jump = distance(out.cb[a], out.cr[a], out.cb[b], out.cr[b]);
                const double before = distance(input.cb[a], input.cr[a], input.cb[b], input.cr[b]);
                const double brought = distance(input.cb[a] * gain(a), input.cr[a] * gain(a), input.cb[b] * gain(b),
                                                input.cr[b] * gain(b));
                blotches += jump > 0.08 && before < 0.02 && brought < 0.02 ? 1 : 0;
            }
    return blotches;
}

// The colour optimiser switched on, at full opacity, as the post-processing dock starts with it.
class ColourOptimizerOn : public IPostProcessingEnvironment {
public:
    OptimizerState optimizerState() const override
    {
        OptimizerState s;
        s.amount = 1.0f;
        s.enabled[OptColor] = true;
        return s;
    }
};

// A scene of three areas for a bracket of 750 x 500 (the series' smallest size): a textured wall, a
// skylight whose blue reaches white in every frame first (radiance 3.0, 3.4, 4.4 against white at 4 in
// the darkest frame) and a white area that clips in all three channels; radiance per channel at (x, y).
void bracketScene(int x, int y, double rad[3])
{
    if (x >= 500) {
        rad[0] = rad[1] = rad[2] = 6.0;
    } else if (x >= 250) {
        rad[0] = 3.0;
        rad[1] = 3.4;
        rad[2] = 4.4;
    } else {
        const double v = 0.15 + 0.1 * ((x / 6 + y / 5) % 3) + 0.0006 * x;
        rad[0] = v;
        rad[1] = v * 1.05;
        rad[2] = v * 0.95;
    }
}

// The exposures of bracketScene at EV -2, 0 and +2 as 16-bit TIFF files: (radiance 2^EV) clipped to 1,
// gamma 1 / 2.2, as the bracket tool makes them.
std::vector<std::string> writeClippingBracket(const fs::path& folder, int width, int height)
{
    std::vector<std::string> files;
    for (const int ev : {-2, 0, 2}) {
        FIBITMAP* bitmap = FreeImage_AllocateT(FIT_RGB16, width, height);
        if (!bitmap) return {};
        for (int y = 0; y < height; ++y) {
            auto* line = reinterpret_cast<FIRGB16*>(FreeImage_GetScanLine(bitmap, height - 1 - y));
            for (int x = 0; x < width; ++x) {
                double rad[3];
                bracketScene(x, y, rad);
                unsigned short v[3];
                for (int c = 0; c < 3; ++c)
                    v[c] = static_cast<unsigned short>(
                        std::lround(65535.0 * std::pow(std::min(1.0, rad[c] * std::pow(2.0, ev)), 1 / 2.2)));
                line[x] = {v[0], v[1], v[2]};
            }
        }
        const std::string name = (folder / ("exp_" + std::to_string(ev + 2) + ".tif")).string();
        const bool saved = FreeImage_Save(FIF_TIFF, bitmap, name.c_str(), TIFF_DEFAULT) != 0;
        FreeImage_Unload(bitmap);
        if (!saved) return {};
        files.push_back(name);
    }
    return files;
}

// Mean colour (0..1) of the rectangle [x0, x1) x [y0, y1) of an RGB picture of width w.
std::array<double, 3> meanColour(const unsigned short* rgb, int w, int x0, int x1, int y0, int y1)
{
    std::array<double, 3> m{0, 0, 0};
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            for (int c = 0; c < 3; ++c) m[c] += rgb[(std::size_t(y) * w + x) * 3 + c] / 65535.0;
    for (double& v : m) v /= double(x1 - x0) * (y1 - y0);
    return m;
}

double hueOf(const std::array<double, 3>& c)
{
    const double mx = std::max({c[0], c[1], c[2]}), mn = std::min({c[0], c[1], c[2]}), d = mx - mn;
    if (d <= 0) return 0;
    double h = mx == c[0]   ? std::fmod((c[1] - c[2]) / d, 6.0)
               : mx == c[1] ? (c[2] - c[0]) / d + 2
                            : (c[0] - c[1]) / d + 4;
    h *= 60;
    return h < 0 ? h + 360 : h;
}

}  // namespace

TEST(CPostProcessingEndToEnd, BracketMergedAndFinishedByPresetFiles)
{
    BRELVIO_REQUIRE_SHARED("tools/make_bracket.py");
    ModelTest::InitEngine();
    TestSupport::TempDir dir;
    const std::vector<std::string> files = makeBracket(dir.path());
    ASSERT_EQ(files.size(), 3u) << "make_bracket.py needs python3-numpy and python3-opencv";
    for (const std::string& f : files) ASSERT_TRUE(fs::exists(f)) << f;

    ModelTest::ScopedWindowSettings settings(ModelTest::PlainLoadOptions());
    CExposureSeries series;
    mergeFullSize(series, files);
    ASSERT_EQ(series.Count(), 3);
    ASSERT_NE(series.m_pusBuffer, nullptr);
    const QSize size(static_cast<int>(series.m_uiWidth), static_cast<int>(series.m_uiHeight));

    // Two installed presets, the second appended to the first.
    const QString settingsFolder = QString(BRELVIO_DATA_DIR) + "/settings/";
    CPostProcessing preset;
    preset.SetSettingsPath(settingsFolder + "pp_v2_dramatisch.ini");
    ASSERT_TRUE(preset.FromSettings());
    preset.FromSettings(settingsFolder + "pp_v2_0_natuerlich.ini");
    ASSERT_EQ(preset.m_vOperators.size(), 16);  // eleven of the drama preset, five of the natural one

    RecordingForwarder env;
    IPostProcessingEnvironment::install(&env);
    preset.SetAccordingExposureSeries(&series);
    CPostProcessingBuffers buffers;
    ASSERT_TRUE(buffers.Init(series.m_pusBuffer, size, size, false));
    const std::vector<unsigned short> merged(buffers.Buffer(false),
                                             buffers.Buffer(false) + std::size_t(size.width()) * size.height() * 3);
    MP_UI_SetShowExecuteKernelOutput(1);
    TestSupport::StdoutCapture capture;
    const bool done = preset.Process(buffers, size.width(), size.height(), false);
    const std::string log = capture.finish();
    MP_UI_SetShowExecuteKernelOutput(0);
    IPostProcessingEnvironment::install(nullptr);
    ASSERT_TRUE(done);

    // The stack's order, and each kernel's rows as the preset files hold them.
    ASSERT_EQ(env.runs.size(), 16u);
    for (int i = 0; i < 16; ++i) {
        SCOPED_TRACE(i);
        const SOperator& op = preset.m_vOperators[i];
        EXPECT_EQ(env.runs[i].kernel, op.m_sKernel.toStdString());
        for (int r = 0; r < op.m_vParameters.size() && r < MP_MAX_PARAMETER; ++r) {
            EXPECT_FLOAT_EQ(env.runs[i].rows[r][0], op.m_vParameters[r].m_afValues[0]) << r;
            EXPECT_FLOAT_EQ(env.runs[i].rows[r][1], op.m_vParameters[r].m_afValues[1]) << r;
        }
    }
    // The timing lines frame the run.
    const auto begin = log.find("BEGIN\n");
    const auto stack = log.find("Post-Processing ---");
    const auto end = log.find("END\n");
    EXPECT_NE(begin, std::string::npos);
    EXPECT_LT(begin, stack);
    EXPECT_LT(stack, end);
    EXPECT_NE(log.find(" ms Process()"), std::string::npos);

    // A finished picture: changed by the stack, spread over the output range.
    const unsigned short* out = buffers.Buffer(false);
    std::vector<unsigned short> luminance;
    std::size_t changed = 0;
    for (std::size_t i = 0; i < merged.size(); i += 3) {
        luminance.push_back(static_cast<unsigned short>((out[i] + 2 * out[i + 1] + out[i + 2]) / 4));
        changed += out[i] != merged[i] ? 1 : 0;
    }
    std::sort(luminance.begin(), luminance.end());
    EXPECT_GT(changed, merged.size() / 6);
    // The presets end in a black and white point and a percentile stretch: the 1st to 99th
    // percentile lie about 54,400 apart on this bracket, at least three quarters of the range.
    EXPECT_GT(luminance[luminance.size() * 99 / 100] - luminance[luminance.size() / 100], 49151);

    // Written as a 16-bit file and read back.
    FIBITMAP* bitmap = FreeImage_AllocateT(FIT_RGB16, size.width(), size.height());
    ASSERT_NE(bitmap, nullptr);
    for (int y = 0; y < size.height(); ++y) {
        auto* line = reinterpret_cast<FIRGB16*>(FreeImage_GetScanLine(bitmap, size.height() - 1 - y));
        for (int x = 0; x < size.width(); ++x) {
            const unsigned short* p = out + (std::size_t(y) * size.width() + x) * 3;
            line[x] = {p[0], p[1], p[2]};
        }
    }
    const std::string written = dir.file("result.tif").string();
    EXPECT_TRUE(FreeImage_Save(FIF_TIFF, bitmap, written.c_str(), TIFF_DEFAULT));
    FreeImage_Unload(bitmap);
    FIBITMAP* back = FreeImage_Load(FIF_TIFF, written.c_str(), 0);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(int(FreeImage_GetWidth(back)), size.width());
    FreeImage_Unload(back);
    buffers.Free();
}

// Every shipped preset finishes a merged bracket at a usable level: not darker than the merged
// result, its median in the middle of the range and most of the range in use. (The tone mappers
// alone left this bracket at medians of 0.33 to 0.41 and spreads of 0.54 to 0.76.) Every category
// of the presets dock has at least three presets, the monochrome ones leave no colour, and no
// two are the same look (bench/presets_vs_mantiuk.sh measures how far apart they are).
TEST(CPostProcessingEndToEnd, ShippedPresetsUseTheRangeAndDoNotDarken)
{
    BRELVIO_REQUIRE_SHARED("tools/make_bracket.py");
    ModelTest::InitEngine();
    TestSupport::TempDir dir;
    const std::vector<std::string> files = makeBracket(dir.path());
    ASSERT_EQ(files.size(), 3u) << "make_bracket.py needs python3-numpy and python3-opencv";
    ModelTest::ScopedWindowSettings settings(ModelTest::PlainLoadOptions());
    CExposureSeries series;
    mergeFullSize(series, files);
    ASSERT_NE(series.m_pusBuffer, nullptr);
    const QSize size(static_cast<int>(series.m_uiWidth), static_cast<int>(series.m_uiHeight));
    const std::size_t pixels = std::size_t(size.width()) * size.height();
    CPostProcessingBuffers buffers;
    ASSERT_TRUE(buffers.Init(series.m_pusBuffer, size, size, false));
    const std::vector<unsigned short> merged(buffers.Buffer(false), buffers.Buffer(false) + pixels * 3);
    const Tones input = tonesOf(merged.data(), pixels);

    const QDir folder(QString(BRELVIO_DATA_DIR) + "/settings");
    const QStringList presets = folder.entryList({"pp_v2_*.ini"}, QDir::Files);
    ASSERT_GE(presets.size(), 24);
    std::map<std::string, int> perCategory;
    std::vector<std::vector<unsigned short>> looks;
    for (const QString& file : presets) {
        SCOPED_TRACE(file.toStdString());
        CPostProcessing preset;
        preset.SetSettingsPath(folder.filePath(file));
        ASSERT_TRUE(preset.FromSettings());
        ++perCategory[preset.m_sCategory.toStdString()];
        const unsigned short* finished =
            finishWithPreset(folder.filePath(file), merged, buffers, size.width(), size.height());
        ASSERT_NE(finished, nullptr);
        looks.emplace_back(finished, finished + pixels * 3);
        const Tones out = tonesOf(finished, pixels);
        EXPECT_GE(out.median, input.median);
        EXPECT_GE(out.median, 0.35);
        EXPECT_LE(out.median, 0.60);
        // A soft preset, one whose search tag says "weich", keeps the tonal range gentle and may
        // use less of it; every other one is held to three quarters.
        const bool soft = preset.m_sSearchTag.split(' ').contains("weich");
        EXPECT_GE(out.spread, soft ? 0.6 : 0.75);
        if (preset.m_sCategory == "monochrome") {
            int coloured = 0;
            for (std::size_t i = 0; i < pixels * 3; i += 3) {
                const auto [lo, hi] = std::minmax({finished[i], finished[i + 1], finished[i + 2]});
                coloured += hi - lo > 655 ? 1 : 0;  // a hundredth of the range
            }
            EXPECT_EQ(coloured, 0);
        }
    }
    for (const char* category :
         {"natural", "surreal", "landscape", "architecture", "monochrome", "artistic", "retinex", "glow"})
        EXPECT_GE(perCategory[category], 3) << category;
    // Mean absolute difference over pixels and channels, 0..1: the nearest two presets are 0.025
    // apart on this small bracket, 262 of the 276 pairs more than 0.04.
    for (std::size_t a = 0; a < looks.size(); ++a)
        for (std::size_t b = a + 1; b < looks.size(); ++b) {
            double sum = 0.0;
            for (std::size_t i = 0; i < looks[a].size(); ++i) sum += std::abs(int(looks[a][i]) - int(looks[b][i]));
            EXPECT_GE(sum / double(looks[a].size()) / 65535.0, 0.02)
                << presets[int(a)].toStdString() << " and " << presets[int(b)].toStdString();
        }
    buffers.Free();
}

// No shipped preset paints a colour where the picture has none: a stained-glass window and a
// mountain view (radiance maps kept in the repository), finished as a merged result, keep the
// input's colour relations block by block. Colour bands that follow the luminance too steeply (two
// hue turns over the tonal range) made 17 and 22 such blocks here.
TEST(CPostProcessingEndToEnd, ShippedPresetsPaintNoColourTheInputLacks)
{
    ModelTest::InitEngine();
    const QDir folder(QString(BRELVIO_DATA_DIR) + "/settings");
    const QStringList presets = folder.entryList({"pp_v2_*.ini"}, QDir::Files);
    ASSERT_GE(presets.size(), 24);
    for (const char* map : {"data/hdr/Desk.exr", "data/hdr/MtTamWest.exr"}) {
        SCOPED_TRACE(map);
        const TestImages::Bitmap radiance = TestImages::LoadSharedFloatRGB(map, 384);
        ASSERT_TRUE(radiance) << map;
        const int width = static_cast<int>(FreeImage_GetWidth(radiance.get()));
        const int height = static_cast<int>(FreeImage_GetHeight(radiance.get()));
        const std::size_t pixels = std::size_t(width) * height;
        // The input as a viewer sees it: white at its 99th luminance percentile, gamma 2.2.
        std::vector<double> linear(pixels * 3), luminance(pixels);
        for (int y = 0; y < height; ++y) {
            const auto* row = reinterpret_cast<const float*>(FreeImage_GetScanLine(radiance.get(), height - 1 - y));
            for (int x = 0; x < width; ++x) {
                double* p = &linear[(std::size_t(y) * width + x) * 3];
                for (int c = 0; c < 3; ++c) p[c] = std::max(0.0f, row[3 * x + c]);
                luminance[std::size_t(y) * width + x] = 0.2126 * p[0] + 0.7152 * p[1] + 0.0722 * p[2];
            }
        }
        std::nth_element(luminance.begin(), luminance.begin() + pixels * 99 / 100, luminance.end());
        const double white = luminance[pixels * 99 / 100];
        for (double& v : linear) v = std::pow(std::min(1.0, v / white), 1 / 2.2);
        const Blocks input = blocksOf(linear, width, height);

        std::vector<unsigned short> merged(pixels * 3);
        MP_own_FreeImage_fromrgbf(width, height, radiance.get(), static_cast<int>(FreeImage_GetPitch(radiance.get())),
                                  merged.data());
        const QSize size(width, height);
        CPostProcessingBuffers buffers;
        ASSERT_TRUE(buffers.Init(merged.data(), size, size, false));
        for (const QString& file : presets) {
            SCOPED_TRACE(file.toStdString());
            const unsigned short* out = finishWithPreset(folder.filePath(file), merged, buffers, width, height);
            ASSERT_NE(out, nullptr);
            std::vector<double> finished(out, out + pixels * 3);
            for (double& v : finished) v /= 65535.0;
            EXPECT_EQ(colourBlotches(input, blocksOf(finished, width, height)), 0);
        }
        buffers.Free();
    }
}

// Every optimiser switched on at full opacity, type "natürlich", no trends: the post-processing dock
// as the program starts.
class AllOptimizersOn : public IPostProcessingEnvironment {
public:
    OptimizerState optimizerState() const override
    {
        OptimizerState s;
        s.amount = 1.0f;
        for (bool& on : s.enabled) on = true;
        return s;
    }
};

// A candle-lit room at night (a real radiance map, median far below its flame) keeps its night
// through every shipped preset, with the optimisers off and as the program starts them: the
// result's median stays at most 0.30 and its deepest tenth below 0.08. The percentile points of
// every preset mapped the median to mid grey whatever the scene, and made the room a lit one
// (medians 0.42 to 0.55).
TEST(CPostProcessingEndToEnd, ShippedPresetsKeepANightSceneNight)
{
    BRELVIO_REQUIRE_SHARED("data/scenes/CandleGlass.exr");
    ModelTest::InitEngine();
    const QDir folder(QString(BRELVIO_DATA_DIR) + "/settings");
    const QStringList presets = folder.entryList({"pp_v2_*.ini"}, QDir::Files);
    ASSERT_GE(presets.size(), 24);
    const TestImages::Bitmap radiance = TestImages::LoadSharedFloatRGB("data/scenes/CandleGlass.exr", 0);
    ASSERT_TRUE(radiance);
    const int width = static_cast<int>(FreeImage_GetWidth(radiance.get()));
    const int height = static_cast<int>(FreeImage_GetHeight(radiance.get()));
    const std::size_t pixels = std::size_t(width) * height;
    std::vector<unsigned short> merged(pixels * 3);
    MP_own_FreeImage_fromrgbf(width, height, radiance.get(), static_cast<int>(FreeImage_GetPitch(radiance.get())),
                              merged.data());
    ASSERT_LT(tonesOf(merged.data(), pixels).median, 0.05);  // a night picture as the presets receive it
    const QSize size(width, height);
    CPostProcessingBuffers buffers;
    ASSERT_TRUE(buffers.Init(merged.data(), size, size, false));
    AllOptimizersOn optimizers;
    for (const bool on : {false, true}) {
        SCOPED_TRACE(on ? "optimisers on" : "optimisers off");
        const struct Installed {
            explicit Installed(IPostProcessingEnvironment* e) { IPostProcessingEnvironment::install(e); }
            ~Installed() { IPostProcessingEnvironment::install(nullptr); }
        } installed(on ? &optimizers : nullptr);
        for (const QString& file : presets) {
            SCOPED_TRACE(file.toStdString());
            const unsigned short* out = finishWithPreset(folder.filePath(file), merged, buffers, width, height);
            ASSERT_NE(out, nullptr);
            std::vector<double> y(pixels);
            for (std::size_t i = 0; i < pixels; ++i)
                y[i] = (0.2126 * out[3 * i] + 0.7152 * out[3 * i + 1] + 0.0722 * out[3 * i + 2]) / 65535.0;
            std::nth_element(y.begin(), y.begin() + pixels / 10, y.end());
            EXPECT_LT(y[pixels / 10], 0.08);
            std::nth_element(y.begin(), y.begin() + pixels / 2, y.end());
            EXPECT_LE(y[pixels / 2], 0.30);
        }
    }
    buffers.Free();
}

// A bracket whose skylight has its blue at white in every frame: the merge keeps the skylight's hue
// (one weight per pixel for all three channels, so the clipped channel tints nothing), the white
// area stays white, and the colour optimiser at the strength it gives this nearly grey picture keeps
// both. Its vibrance clipped each channel on its own and handed the blue's share to green: the
// skylight turned from a hue of 215 degrees to 205, towards cyan.
TEST(CPostProcessingEndToEnd, ClippedHighlightsOfABracketStayNeutral)
{
    ModelTest::InitEngine();
    TestSupport::TempDir dir;
    const int W = 750, H = 500;
    const std::vector<std::string> files = writeClippingBracket(dir.path(), W, H);
    ASSERT_EQ(files.size(), 3u);
    ModelTest::ScopedWindowSettings settings(ModelTest::PlainLoadOptions());
    CExposureSeries series;
    mergeFullSize(series, files);
    ASSERT_EQ(series.Count(), 3);
    ASSERT_NE(series.m_pusBuffer, nullptr);
    ASSERT_EQ(int(series.m_uiWidth), W);
    const std::size_t pixels = std::size_t(W) * H;
    const std::vector<unsigned short> merged(series.m_pusBuffer, series.m_pusBuffer + pixels * 3);

    // The darkest frame's skylight, as the camera saw it: (0.88, 0.93, 1).
    double sky[3];
    bracketScene(300, 250, sky);
    std::array<double, 3> seen;
    for (int c = 0; c < 3; ++c) seen[c] = std::pow(std::min(1.0, sky[c] / 4), 1 / 2.2);
    const std::array<double, 3> mergedSky = meanColour(merged.data(), W, 290, 460, 60, 440);
    const std::array<double, 3> mergedWhite = meanColour(merged.data(), W, 540, 710, 60, 440);
    EXPECT_NEAR(hueOf(mergedSky), hueOf(seen), 3.0);
    EXPECT_NEAR(mergedWhite[0], mergedWhite[2], 0.005);
    EXPECT_NEAR(mergedWhite[1], mergedWhite[2], 0.005);

    const QString preset = QString::fromStdString(dir.file("empty.ini").string());
    {
        FILE* f = std::fopen(preset.toLocal8Bit().constData(), "w");
        ASSERT_NE(f, nullptr);
        std::fputs("[General]\nDisplayName=leer\n", f);
        std::fclose(f);
    }
    ColourOptimizerOn env;
    IPostProcessingEnvironment::install(&env);
    CPostProcessingBuffers buffers;
    ASSERT_TRUE(buffers.Init(series.m_pusBuffer, QSize(W, H), QSize(W, H), false));
    const unsigned short* finished = finishWithPreset(preset, merged, buffers, W, H);
    IPostProcessingEnvironment::install(nullptr);
    ASSERT_NE(finished, nullptr);
    const std::array<double, 3> finishedSky = meanColour(finished, W, 290, 460, 60, 440);
    const std::array<double, 3> finishedWall = meanColour(finished, W, 40, 210, 60, 440);
    const std::array<double, 3> mergedWall = meanColour(merged.data(), W, 40, 210, 60, 440);
    const std::array<double, 3> finishedWhite = meanColour(finished, W, 540, 710, 60, 440);
    EXPECT_NEAR(hueOf(finishedSky), hueOf(mergedSky), 2.0);
    for (int c = 0; c < 3; ++c) EXPECT_NEAR(finishedWhite[c], mergedWhite[c], 0.005) << c;
    // The optimiser did run: the wall's colour is stronger.
    EXPECT_GT(finishedWall[1] - finishedWall[2], 1.2 * (mergedWall[1] - mergedWall[2]));
    buffers.Free();
}
