// The RAW adjustment: which steps a record switches on, the rows and progress shares each kernel
// run gets, the brilliance blend, the preview size, and the series' adjustment of its exposures,
// the painter's masks and the manual weight maps through the real geometry kernel.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include <QCoreApplication>
#include <gtest/gtest.h>

#include "AllocationSweep.h"
#include "CDocumentSession.h"
#include "CExposureSeries.h"
#include "CRawModuleValueContainer.h"
#include "FailingAllocations.h"
#include "ISelectivePainter.h"
#include "InMemorySeries.h"
#include "MP_LuminanceStats.h"
#include "MP_Params.h"
#include "MP_Settings.h"
#include "ModelTestSupport.h"
#include "SRawModuleData.h"
#include "TestSupport.h"

namespace {

using V = SRawModuleData;

// One kernel run as the chain asked for it.
struct SRun {
    std::string kernel;
    float start, span;
    int category;
    float rows[10][12];
};
std::vector<SRun> g_runs;
// What the recorded "kernel" does to the picture: nothing, or set every sample to a value.
int g_fill = -1;

int recordRun(const char* kernel, unsigned width, unsigned height, unsigned short* image, MP_Params* params,
              int category, float start, float span)
{
    SRun r{kernel, start, span, category, {}};
    for (int row = 0; row < 10; ++row)
        for (int i = 0; i < 12; ++i) r.rows[row][i] = params->p[row][i];
    g_runs.push_back(r);
    if (g_fill >= 0) std::fill(image, image + std::size_t(width) * height * 3, static_cast<unsigned short>(g_fill));
    return 0;
}

// Installs the recorder in place of the kernel runner for its lifetime.
struct ScopedRecorder {
    ScopedRecorder() : m_previous(CExposureSeries::s_pfnRAWAdjustKernel)
    {
        CExposureSeries::s_pfnRAWAdjustKernel = recordRun;
        g_runs.clear();
        g_fill = -1;
    }
    ~ScopedRecorder() { CExposureSeries::s_pfnRAWAdjustKernel = m_previous; }
    CExposureSeries::RAWAdjustKernelRunner m_previous;
};

constexpr int kW = 40, kH = 30;

std::vector<unsigned short> grey(unsigned short v, int w = kW, int h = kH)
{
    return std::vector<unsigned short>(std::size_t(w) * h * 3, v);
}

// A series of the test size without exposures: the chain's scale factor is 1.
struct SizedSeries : CExposureSeries {
    SizedSeries() : CExposureSeries(false)
    {
        m_uiWidth = kW;
        m_uiHeight = kH;
        m_uiPreviewWidth = kW / 2;
        m_uiPreviewHeight = kH / 2;
    }
};

std::vector<SRun> adjust(const MP_RAWADJUST_DATA& d, std::vector<unsigned short> picture = grey(32768))
{
    SizedSeries series;
    g_runs.clear();
    series.CalcRAWAdjustOnBuffer(d, kW, kH, picture.data(), picture.data(), -1, 0.0f, 1.0f, 1.0f);
    return g_runs;
}

}  // namespace

class RAWAdjust : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ModelTest::InitEngine(); }
    void SetUp() override { MP_UI_SetLuminanzConvRGB(0.299f, 0.587f, 0.114f); }
    ScopedRecorder recorder;
    ModelTest::RecordingProgress progress;
    // Luminance weights from the sliders, so that the recorded rows do not depend on the picture.
    ModelTest::ScopedWindowSettings window{ModelTest::PlainLoadOptions(), SOptionsWindowState{false, false, false}};
};

TEST_F(RAWAdjust, PreviewSizeShrinksToJustAbove160By120)
{
    struct Case {
        unsigned w, h, ew, eh;
    } cases[] = {{6000, 4000, 180, 120}, {4000, 6000, 160, 240}, {150, 100, 150, 100},
                 {160, 4000, 160, 4000}, {4000, 120, 4000, 120}, {161, 121, 160, 120}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << " x " << c.h);
        unsigned w = 0, h = 0;
        CExposureSeries::CalcRAWAdjustMinimumSize(c.w, c.h, &w, &h);
        EXPECT_EQ(w, c.ew);
        EXPECT_EQ(h, c.eh);
    }
    unsigned h = 0;
    CExposureSeries::CalcRAWAdjustMinimumSize(6000, 4000, nullptr, &h);
    EXPECT_EQ(h, 120u);
}

TEST_F(RAWAdjust, DistortionCountsOnlyTheGeometricValues)
{
    struct Case {
        V::EValueFloat v;
        float value;
        bool active;
    } cases[] = {
        {V::eDISTORTION_LENS, 0.50005f, false},   {V::eDISTORTION_LENS, 0.5002f, true},
        {V::eDISTORTION_ROTATE, 0.4998f, true},   {V::eDISTORTION_VERTICAL, 0.5009f, false},
        {V::eDISTORTION_VERTICAL, 0.5011f, true}, {V::eDISTORTION_HORIZONTAL, 0.4f, true},
        {V::eDISTORTION_ZOOM, 0.6f, true},        {V::eDISTORTION_ASPECT, 0.6f, true},
        {V::eDISTORTION_SCROLLH, 0.6f, true},     {V::eDISTORTION_SCROLLV, 0.6f, true},
        {V::eDISTORTION_TRAPEZH, 0.6f, true},     {V::eDISTORTION_TRAPEZV, 0.6f, true},
        {V::eDISTORTION_STRETCHH, 0.6f, true},    {V::eDISTORTION_STRETCHV, 0.6f, true},
        {V::eDISTORTION_VIGNETTE, 0.9f, false},   {V::eFX_ND_TOP, 0.9f, false},
    };
    EXPECT_FALSE(CExposureSeries::IsRAWAdjustDistortionActive(V::Neutral()));
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "value " << c.v << " at " << c.value);
        MP_RAWADJUST_DATA d = V::Neutral();
        V::Set(d, c.v, c.value);
        EXPECT_EQ(CExposureSeries::IsRAWAdjustDistortionActive(d), c.active);
    }
    MP_RAWADJUST_DATA d = V::Neutral();
    V::Set(d, V::eDISTORTION_AUTOFIT, true);
    EXPECT_FALSE(CExposureSeries::IsRAWAdjustDistortionActive(d));
}

// A record at its defaults runs no kernel and leaves the picture as it was, even when source and
// destination differ; the three luminance updates still happen. The dialog's defaults come from
// its descriptor tables.
TEST_F(RAWAdjust, NeutralRecordRunsNoKernel)
{
    TestSupport::TempDir settings;
    CDocumentSession session(QString::fromStdString(settings.path().string()));
    const struct {
        const char* name;
        MP_RAWADJUST_DATA data;
    } records[] = {{"the neutral record", V::Neutral()},
                   {"the tables' defaults", CRawModuleValueContainer(session).DefaultData().m_Values}};
    for (const auto& [name, neutral] : records) {
        SCOPED_TRACE(name);
        SizedSeries series;
        std::vector<unsigned short> source(std::size_t(kW) * kH * 3), destination(source.size(), 7);
        for (std::size_t i = 0; i < source.size(); ++i) source[i] = static_cast<unsigned short>(i * 37);
        const auto original = source;
        MP_UI_SetPanoramaMode(0);
        g_runs.clear();
        window.sliderCalls = 0;
        series.CalcRAWAdjustOnBuffer(neutral, kW, kH, source.data(), destination.data(), -1, 0.0f, 1.0f, 1.0f);
        EXPECT_TRUE(g_runs.empty());
        EXPECT_EQ(destination, original);
        EXPECT_EQ(source, original);
        EXPECT_EQ(window.sliderCalls, 3);
        EXPECT_EQ(MP_UI_GetPanoramaMode(), 0);
    }

    // Values within 0.001 of neutral stay off.
    MP_RAWADJUST_DATA d = V::Neutral();
    V::Set(d, V::eDENOISE_NOISE, 0.0009f);
    V::Set(d, V::eEXPOSE_GAMMA, 0.5009f);
    V::Set(d, V::eWHITEBALANCE_RED, 0.5009f);
    V::Set(d, V::ePANORAMA_MODE, true);
    EXPECT_TRUE(adjust(d).empty());
}

// The two chromatic steps run in the engine: the lateral colour step pushes green outwards on a
// horizontal ramp (green above red on the right, below it on the left), and the fringe step greys
// columns that alternate between two colours of one luminance.
TEST_F(RAWAdjust, ChromaticStepsRunInTheEngine)
{
    CExposureSeries::s_pfnRAWAdjustKernel = recorder.m_previous;  // the engine's runner (the recorder restores it)
    SizedSeries series;
    MP_RAWADJUST_DATA lateral = V::Neutral();
    V::Set(lateral, V::eCOLOR_CA_GREEN, 1.0f);
    std::vector<unsigned short> ramp(std::size_t(kW) * kH * 3);
    for (int i = 0; i < kW * kH; ++i)
        for (int c = 0; c < 3; ++c) ramp[3 * i + c] = static_cast<unsigned short>(5000 + 1400 * (i % kW));
    series.CalcRAWAdjustOnBuffer(lateral, kW, kH, ramp.data(), ramp.data(), -1, 0.0f, 1.0f, 1.0f);
    const std::size_t right = (std::size_t(kH / 2) * kW + kW - 3) * 3, left = (std::size_t(kH / 2) * kW + 2) * 3;
    EXPECT_GT(ramp[right + 1], ramp[right] + 100);  // 0.14 pixels further out on a ramp of 1400 a column
    EXPECT_LT(ramp[left + 1] + 100, ramp[left]);

    MP_RAWADJUST_DATA fringes = V::Neutral();
    V::Set(fringes, V::eCOLOR_ABERRATION, 1.0f);
    std::vector<unsigned short> stripes(std::size_t(kW) * kH * 3);
    for (int i = 0; i < kW * kH; ++i) {
        const bool odd = (i % kW) % 2 != 0;
        stripes[3 * i] = odd ? 44000 : 20000;
        stripes[3 * i + 1] = odd ? 27777 : 40000;
        stripes[3 * i + 2] = 30000;
    }
    series.CalcRAWAdjustOnBuffer(fringes, kW, kH, stripes.data(), stripes.data(), -1, 0.0f, 1.0f, 1.0f);
    const std::size_t middle = (std::size_t(kH / 2) * kW + kW / 2) * 3;
    EXPECT_LT(std::abs(stripes[middle] - stripes[middle + 1]), 500);
    EXPECT_LT(std::abs(stripes[middle + 3] - stripes[middle + 4]), 500);
}

// The local-contrast steps run in the engine: clarity (step 20) widens the checker of the left half;
// smoothing (step 5, a negative strength whose mask favours flat areas and whose luminance comes
// from a denoised copy) changes the picture without widening the checker.
TEST_F(RAWAdjust, LocalContrastStepsRunInTheEngine)
{
    CExposureSeries::s_pfnRAWAdjustKernel = recorder.m_previous;  // the engine's runner (the recorder restores it)
    std::vector<unsigned short> texture(std::size_t(kW) * kH * 3);
    for (int i = 0; i < kW * kH; ++i) {
        const int x = i % kW, y = i / kW;
        const int v = x < kW / 2 ? 26000 + (x / 2 + y / 2) % 2 * 9000 : 30000 + static_cast<int>((i * 7919u) % 801) - 400;
        for (int c = 0; c < 3; ++c) texture[3 * i + c] = static_cast<unsigned short>(v + c * 500);
    }
    const auto spread = [](const std::vector<unsigned short>& p, int x0, int x1) {
        double sum = 0;
        for (int y = 0; y < kH; ++y)
            for (int x = x0 + 1; x < x1; ++x) sum += std::abs(p[3 * (y * kW + x)] - p[3 * (y * kW + x - 1)]);
        return sum;
    };
    struct Case {
        V::EValueFloat value;
        bool wider;
    } cases[] = {{V::eDENOISE_SMOOTH, false}, {V::eDETAIL_CLARITY, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        MP_RAWADJUST_DATA d = V::Neutral();
        V::Set(d, c.value, 1.0f);
        std::vector<unsigned short> picture = texture;
        SizedSeries series;
        series.CalcRAWAdjustOnBuffer(d, kW, kH, picture.data(), picture.data(), -1, 0.0f, 1.0f, 1.0f);
        EXPECT_NE(picture, texture);
        if (c.wider)
            EXPECT_GT(spread(picture, 0, kW / 2 - 4), 1.05 * spread(texture, 0, kW / 2 - 4));
        else
            EXPECT_LE(spread(picture, 0, kW / 2 - 4), 1.01 * spread(texture, 0, kW / 2 - 4));
    }
}

// One value moved from neutral switches on its step: the kernels in order, the slice of the
// progress each run spans (a lone step spans 0..1), and the rows they receive.
// The palette step runs in the engine, not only by name: with magenta weakened a magenta pixel
// loses saturation while a grey one keeps its value and only its hexcone chroma of 0.001 (green and
// blue at most 0.001 of full scale lower).
TEST_F(RAWAdjust, PaletteStepRunsInTheEngine)
{
    CExposureSeries::s_pfnRAWAdjustKernel = recorder.m_previous;  // the engine's runner (the recorder restores it)
    MP_RAWADJUST_DATA d = V::Neutral();
    V::Set(d, V::ePALETTE_MAGENTA, 0.1f);
    std::vector<unsigned short> picture = grey(32768);
    for (int i = 0; i < kW * kH / 2; ++i) {
        picture[3 * i] = 50000;
        picture[3 * i + 1] = 5000;
        picture[3 * i + 2] = 30000;
    }
    const std::vector<unsigned short> before = picture;
    SizedSeries series;
    series.CalcRAWAdjustOnBuffer(d, kW, kH, picture.data(), picture.data(), -1, 0.0f, 1.0f, 1.0f);
    EXPECT_GT(picture[1], before[1] + 1000);
    EXPECT_EQ(picture[0], before[0]);  // the value stays
    for (std::size_t i = 3 * (kW * kH / 2); i < picture.size(); i += 3) {
        ASSERT_EQ(picture[i], before[i]) << i;
        ASSERT_LE(before[i + 1] - picture[i + 1], 67) << i;
        ASSERT_GE(before[i + 1] - picture[i + 1], 0) << i;
        ASSERT_EQ(picture[i + 2], picture[i + 1]) << i;
    }
}

// The colour-cloud step (3) takes the blotches of colour out of an evenly bright picture and the
// banding step (4) flattens bands of brightness, both in the engine (a picture large enough for their
// wide sparse windows: radius 120 on a step of 12 and radius 230 on a step of 23 at full size).
TEST_F(RAWAdjust, ColourCloudAndBandingStepsRunInTheEngine)
{
    CExposureSeries::s_pfnRAWAdjustKernel = recorder.m_previous;  // the engine's runner (the recorder restores it)
    constexpr int w = 240, h = 180;
    struct LargeSeries : CExposureSeries {
        LargeSeries() : CExposureSeries(false)
        {
            m_uiWidth = m_uiPreviewWidth = w;
            m_uiHeight = m_uiPreviewHeight = h;
        }
    } series;
    // Blotches of 8 x 6 pixels of red against blue at one luminance (green keeps it), and bands of 5
    // rows one step of 100 apart.
    std::vector<unsigned short> blotches(std::size_t(w) * h * 3), bands(std::size_t(w) * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const std::size_t i = (std::size_t(y) * w + x) * 3;
            const int a = ((x / 8 + y / 6) % 2) ? 3000 : -3000;
            blotches[i] = static_cast<unsigned short>(20000 + a);
            blotches[i + 1] = static_cast<unsigned short>(20000 - (a * 4898 - a * 1867) / 9617);
            blotches[i + 2] = static_cast<unsigned short>(20000 - a);
            for (int c = 0; c < 3; ++c) bands[i + c] = static_cast<unsigned short>(20000 + 100 * ((y / 5) % 2));
        }
    // Mean distance of a channel from its mean over the picture, the largest of the three.
    const auto spread = [](const std::vector<unsigned short>& p) {
        double worst = 0;
        const std::size_t n = p.size() / 3;
        for (int c = 0; c < 3; ++c) {
            double mean = 0, dev = 0;
            for (std::size_t i = c; i < p.size(); i += 3) mean += p[i];
            mean /= static_cast<double>(n);
            for (std::size_t i = c; i < p.size(); i += 3) dev += std::fabs(p[i] - mean);
            worst = std::max(worst, dev / static_cast<double>(n));
        }
        return worst;
    };
    struct Case {
        const char* name;
        V::EValueFloat value;
        std::vector<unsigned short>& picture;
    } cases[] = {{"colour clouds", V::eDENOISE_COLORCLOUDS, blotches}, {"banding", V::eDENOISE_BANDING, bands}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MP_RAWADJUST_DATA d = V::Neutral();
        V::Set(d, c.value, 1.0f);
        const double before = spread(c.picture);
        series.CalcRAWAdjustOnBuffer(d, w, h, c.picture.data(), c.picture.data(), -1, 0.0f, 1.0f, 1.0f);
        EXPECT_LT(spread(c.picture), before / 4);
    }
}

TEST_F(RAWAdjust, EachValueSwitchesOnItsStepWithItsRows)
{
    struct Row {
        int run, row, element;
        float value;
    };
    struct Case {
        const char* name;
        V::EValueFloat v;
        float value;
        std::vector<std::string> kernels;
        std::vector<std::pair<float, float>> slices;  // start, span per run
        std::vector<Row> rows;
    };
    // The mean luminance of the grey test picture, as the engine measures it.
    const std::vector<unsigned short> greyPicture = grey(32768);
    const float greyLuminance = MP_UI_GetAverageLuminance(greyPicture.data(), kW, kH);
    const float flat[12] = {0, 1, 0.2f, 1, 0.4f, 1, 0.6f, 1, 0.8f, 1, 1, 1};
    const std::vector<Case> cases = {
        {"noise",
         V::eDENOISE_NOISE,
         0.5f,
         {"MP_calcPixelDeNoiseLumHD", "MP_calcPixelDeNoiseLumHD"},
         {{0.0f, 0.75f}, {0.75f, 0.25f}},
         {{0, 0, 0, 0.43527528f},
          {0, 1, 0, 0.501f},
          {0, 3, 0, 0.0f},
          {0, 3, 1, 100.0f},
          {1, 0, 0, 0.43527528f * 0.33333f},
          {1, 1, 0, 0.2505f}}},
        {"smooth",
         V::eDENOISE_SMOOTH,
         1.0f,
         {"MP_calcPixelLocalContrast", "MP_calcPixelLocalContrast"},
         {{0.0f, 0.5f}, {0.5f, 0.5f}},
         {{0, 0, 0, 0.1f}, {0, 1, 0, 0.0625f}, {1, 1, 0, 0.0625f}}},
        {"hot pixels",
         V::eDENOISE_HOTPIXEL,
         0.3f,
         {"MP_calcPixelDeNoiseMedian"},
         {{0.0f, 1.0f}},
         {{0, 0, 0, 0.3f}, {0, 1, 1, 0.0f}, {0, 1, 3, 0.8f}, {0, 1, 5, 1.0f}, {0, 1, 11, 0.0f}, {0, 2, 1, 100}}},
        {"temperature",
         V::eWHITEBALANCE_TEMPERATURE,
         0.6f,
         {"MP_calcPixelColorTemperature"},
         {{0, 1}},
         {{0, 0, 0, 0.6f}, {0, 2, 1, 100}}},
        {"white balance",
         V::eWHITEBALANCE_RED,
         0.6f,
         {"MP_calcPixelWhitebalance"},
         {{0, 1}},
         {{0, 0, 2, 0.6f}, {0, 0, 3, 0.5f}, {0, 0, 4, 0.5f}, {0, 1, 1, 100}}},
        {"lateral colour",
         V::eCOLOR_CA_GREEN,
         1.2f,
         {"MP_calcPixelChromaticZoom"},
         {{0, 1}},
         {{0, 0, 0, 1.0f}, {0, 1, 0, 0.5f}, {0, 4, 0, 0.5f}, {0, 4, 1, 0.5f}, {0, 5, 1, 100}}},
        {"colour balance",
         V::eCOLORBALANCE_CR,
         0.7f,
         {"MP_calcPixelColorBalance"},
         {{0, 1}},
         {{0, 0, 0, 0.6f}, {0, 1, 0, 0.5f}}},
        {"black level",
         V::eCOLORBALANCE_BLACK_YB,
         0.3f,
         {"MP_calcPixelBWcorrection"},
         {{0, 1}},
         {{0, 7, 0, 0.3f}, {0, 8, 1, 100}}},
        {"brilliance",
         V::eEXPOSE_BRILLIANCE,
         0.5f,
         {"MP_calcPixelWeighedBW"},
         {{0, 1}},
         {{0, 0, 0, std::pow(greyLuminance, 1.5f) * 0.5f}}},  // a^1.5 * brilliance
        {"gamma",
         V::eEXPOSE_GAMMA,
         0.9f,
         {"MP_calcPixelBasicTools"},
         {{0, 1}},
         {{0, 0, 0, 0.5f}, {0, 1, 0, 0.5f}, {0, 2, 0, 0.7f}, {0, 4, 1, 100}}},
        {"dynamic brightness",
         V::eEXPOSE_DYN_BRIGHTNESS,
         0.8f,
         {"MP_calcPixelDynamicLuminance"},
         {{0, 1}},
         {{0, 0, 0, 0.8f}, {0, 2, 1, 60.0f}}},
        {"shadows",
         V::eEXPOSE_SHADOWS,
         0.3f,
         {"MP_calcPixelLightShadow"},
         {{0, 1}},
         {{0, 0, 0, 1.0f}, {0, 2, 0, 0.5f}, {0, 3, 0, 0.3f}}},
        {"white point",
         V::eEXPOSE_WHITEPOINT,
         0.9f,
         {"MP_calcPixelmanualbwpoint"},
         {{0, 1}},
         {{0, 0, 0, 0.0f}, {0, 1, 0, 0.9f}}},
        {"clarity",
         V::eDETAIL_CLARITY,
         0.5f,
         {"MP_calcPixelLocalContrast"},
         {{0, 1}},
         {{0, 0, 0, 1.0f}, {0, 1, 0, 0.5f}, {0, 2, 1, 0.5f}, {0, 2, 3, 0.625f}, {0, 2, 7, 0.625f}, {0, 2, 11, 0.5f}}},
        {"micro detail",
         V::eDETAIL_MICRODETAIL,
         0.2f,
         {"MP_calcPixelLocalContrast"},
         {{0, 1}},
         {{0, 0, 0, 0.1f}, {0, 1, 0, 0.2f}}},
        {"palette",
         V::ePALETTE_MAGENTA,
         0.1f,
         {"MP_calcPixelColorPalette"},
         {{0, 1}},
         {{0, 7, 0, 0.1f}, {0, 0, 0, 0.5f}, {0, 8, 1, 100}}},
        {"vignette",
         V::eDISTORTION_VIGNETTE,
         1.0f,
         {"MP_calcPixelVignette"},
         {{0, 1}},
         {{0, 0, 0, 0.85f}, {0, 2, 0, 1.0f}, {0, 3, 1, 0.5f}, {0, 4, 2, 1.0f}, {0, 5, 1, 100}}},
        {"rotation",
         V::eDISTORTION_ROTATE,
         0.6f,
         {"MP_calcPixelRAWGeometry"},
         {{0, 1}},
         {{0, 3, 0, 0.6f}, {0, 4, 0, 0.0f}, {0, 7, 0, 0.5f}, {0, 7, 1, 0.5f}, {0, 8, 0, 0.0f}, {0, 9, 3, 0.5f}}},
        {"sepia",
         V::eFX_SEPIA,
         0.3f,
         {"MP_calcPixelSepia"},
         {{0, 1}},
         {{0, 0, 1, 0.3f}, {0, 0, 11, 0.3f}, {0, 1, 2, 237.0f / 255.0f}}},
        {"grain", V::eFX_GRAIN, 0.4f, {"MP_calcPixelAddGrain"}, {{0.0f, 0.5f}}, {{0, 0, 0, 0.4f}}},
        {"filter from the top",
         V::eFX_ND_TOP,
         0.7f,
         {"MP_calcPixelTiltGamma"},
         {{0, 1}},
         {{0, 0, 0, 0.7f}, {0, 2, 0, 0.25f}, {0, 2, 1, 1.0f}, {0, 2, 3, 1.0f}}},
        {"filter from the right",
         V::eFX_ND_RIGHT,
         0.7f,
         {"MP_calcPixelTiltGamma"},
         {{0, 1}},
         {{0, 2, 0, 0.0f}, {0, 2, 1, 0.25f}, {0, 2, 3, 0.75f}}},
        {"sharpen",
         V::eDENOISE_SHARPEN,
         0.5f,
         {"MP_calcPixelHDLumSharpen"},
         {{0, 1}},
         {{0, 0, 0, 0.5f}, {0, 1, 0, 0.501f}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MP_RAWADJUST_DATA d = V::Neutral();
        V::Set(d, c.v, c.value);
        const std::vector<SRun> runs = adjust(d);
        ASSERT_EQ(runs.size(), c.kernels.size());
        for (std::size_t i = 0; i < runs.size(); ++i) {
            EXPECT_EQ(runs[i].kernel, c.kernels[i]);
            EXPECT_NEAR(runs[i].start, c.slices[i].first, 1e-6f);
            EXPECT_NEAR(runs[i].span, c.slices[i].second, 1e-6f);
            EXPECT_EQ(runs[i].category, -1);
        }
        for (const Row& r : c.rows)
            EXPECT_NEAR(runs[r.run].rows[r.row][r.element], r.value, 1e-5f)
                << "run " << r.run << " p[" << r.row << "][" << r.element << "]";
        // The masking curve, where the step has one, is flat at 1 (the geometry row after the
        // layer row is cleared): checked on the steps that use row 2 for it.
        if (c.kernels[0] == "MP_calcPixelDeNoiseLumHD" || c.kernels[0] == "MP_calcPixelHDLumSharpen") {
            for (int i = 0; i < 12; ++i) EXPECT_FLOAT_EQ(runs[0].rows[2][i], flat[i]);
            for (int i = 0; i < 12; ++i) EXPECT_EQ(runs[0].rows[4][i], 0.0f);
        }
    }
}

// Every value moved: the fixed sequence of 35 runs, each slice following the last, by weight.
TEST_F(RAWAdjust, FullRecordRunsTheWholeChainInOrderAndFillsTheProgress)
{
    MP_RAWADJUST_DATA d = V::Neutral();
    for (int v = 0; v < V::eVALUE_FLOAT_COUNT; ++v) V::Set(d, V::EValueFloat(v), V::Get(d, V::EValueFloat(v)) + 0.1f);
    const std::vector<std::string> expected = {"MP_calcPixelDeNoiseLumHD",
                                               "MP_calcPixelDeNoiseLumHD",
                                               "MP_calcPixelColorClouds",
                                               "MP_calcPixelDeNoiseBanding",
                                               "MP_calcPixelLocalContrast",
                                               "MP_calcPixelLocalContrast",
                                               "MP_calcPixelDeNoiseMedian",
                                               "MP_calcPixelColorTemperature",
                                               "MP_calcPixelWhitebalance",
                                               "MP_calcPixelChromaticZoom",
                                               "MP_calcPixelChromaticAberration",
                                               "MP_calcPixelColorBalance",
                                               "MP_calcPixelBWcorrection",
                                               "MP_calcPixelWeighedBW",
                                               "MP_calcPixelHighlightRecover",
                                               "MP_calcPixelBasicTools",
                                               "MP_calcPixelDynamicLuminance",
                                               "MP_calcPixelLightShadow",
                                               "MP_calcPixelmanualbwpoint",
                                               "MP_calcPixelLocalContrast",
                                               "MP_calcPixelLocalContrast",
                                               "MP_calcPixelColorVibrance",
                                               "MP_calcPixelColorIntensity",
                                               "MP_calcPixelColorPalette",
                                               "MP_calcPixelColorLightShadow",
                                               "MP_calcPixelVignette",
                                               "MP_calcPixelRAWGeometry",
                                               "MP_calcPixelReduceFog",
                                               "MP_calcPixelSepia",
                                               "MP_calcPixelAddGrain",
                                               "MP_calcPixelTiltGamma",
                                               "MP_calcPixelTiltGamma",
                                               "MP_calcPixelTiltGamma",
                                               "MP_calcPixelTiltGamma",
                                               "MP_calcPixelHDLumSharpen"};
    // Every value moved, but white balance red = green = blue stays off: move one channel.
    V::Set(d, V::eWHITEBALANCE_RED, 0.8f);
    std::vector<unsigned short> picture = grey(20000);
    SizedSeries series;
    g_runs.clear();
    // The second of two exposures: starts at 0.5, range 0.5, divisor 2.
    series.CalcRAWAdjustOnBuffer(d, kW, kH, picture.data(), picture.data(), 22, 0.5f, 0.5f, 2.0f);
    std::vector<std::string> kernels;
    for (const SRun& r : g_runs) kernels.push_back(r.kernel);
    EXPECT_EQ(kernels, expected);
    ASSERT_EQ(g_runs.size(), expected.size());

    // Weights: q = 0.6 * 3 + 0.1 = 1.9 scales the two denoise steps.
    const float q = 1.9f;
    const float total = q * 995.8f + 1285.4f + 1360.8f + 1050.1f + 208.7f + 24.7f + 14.5f + 130.0f + 660.1f + 17.7f +
                        138.6f + 16.8f + 131.0f + 72.9f + 110.5f + 62.4f + 9.4f + 845.1f + 496.2f + 65.8f + 35.4f +
                        149.1f + 32.8f + 68.4f + 361.2f + 219.5f + 10.2f + 41.9f + 4 * 37.3f + q * 678.6f;
    EXPECT_NEAR(g_runs[0].start, 0.5f, 1e-6f);
    EXPECT_NEAR(g_runs[0].span, 0.75f * q * 995.8f / total * 0.5f, 1e-5f);
    EXPECT_NEAR(g_runs[2].start, 0.5f + q * 995.8f / total / 2.0f, 1e-5f);  // colour clouds after denoise
    EXPECT_NEAR(g_runs[2].span, 1285.4f / total * 0.5f, 1e-5f);
    const SRun& last = g_runs.back();
    EXPECT_NEAR(last.start + last.span, 1.0f, 1e-4f);
    for (std::size_t i = 1; i < g_runs.size(); ++i) {
        EXPECT_EQ(g_runs[i].category, 22);
        EXPECT_GE(g_runs[i].start, g_runs[i - 1].start) << i;
    }
}

// The brilliance result is mixed with the picture before it: k = sqrt(b) * 16384 in 14 bits.
TEST_F(RAWAdjust, BrillianceMixesTheKernelResultWithThePictureBefore)
{
    struct Case {
        float brilliance;
        unsigned short before, kernelResult, expected;
    } cases[] = {
        {0.25f, 40000, 0, 20000},    // k = 8192: half of each
        {0.25f, 40001, 0, 20000},    // floored
        {1.0f, 40000, 1234, 1234},   // k = 16384: the kernel's result whole
        {0.0625f, 0, 65535, 16383},  // k = 4096: 65535 * 4096 >> 14
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.brilliance);
        MP_RAWADJUST_DATA d = V::Neutral();
        V::Set(d, V::eEXPOSE_BRILLIANCE, c.brilliance);
        std::vector<unsigned short> picture = grey(c.before);
        g_fill = c.kernelResult;
        SizedSeries series;
        series.CalcRAWAdjustOnBuffer(d, kW, kH, picture.data(), picture.data(), -1, 0.0f, 1.0f, 1.0f);
        EXPECT_EQ(picture, grey(c.expected));
    }
    g_fill = -1;
}

// ----- The series -----

namespace {

// Horizontal shift by a tenth of the width to the right: the columns x < 4 of a 40-wide picture
// come from outside (black), the others from x - 4 (scaled by 0.9995 about the centre).
MP_RAWADJUST_DATA shiftRight()
{
    MP_RAWADJUST_DATA d = V::Neutral();
    V::Set(d, V::eDISTORTION_SCROLLH, 0.75f);
    return d;
}

CExposure* exposure(unsigned short level, short mapValue)
{
    auto* e = new CExposure;
    e->m_uiWidth = kW;
    e->m_uiHeight = kH;
    e->m_uiPreviewWidth = kW / 2;
    e->m_uiPreviewHeight = kH / 2;
    e->m_sFilePath = "/photos/x.tif";
    EXPECT_TRUE(e->CreateBuffer());
    std::fill(e->m_pusBuffer, e->m_pusBuffer + kW * kH * 3, level);
    std::fill(e->m_pusPreviewBuffer, e->m_pusPreviewBuffer + (kW / 2) * (kH / 2) * 3, level);
    std::fill(e->m_psManualWeight, e->m_psManualWeight + kW * kH, mapValue);
    if (e->m_psManualWeightPreview)
        std::fill(e->m_psManualWeightPreview, e->m_psManualWeightPreview + (kW / 2) * (kH / 2), mapValue);
    e->m_fExposureValue = 0.5f;
    return e;
}

// A painter with two standard masks, one composite mask and its image at half the series' size.
struct Painter : ISelectivePainter {
    static constexpr int kMW = kW / 2, kMH = kH / 2;
    Painter() : mask0(kMW * kMH, 50000), mask5(kMW * kMH, 0), composite(kMW * kMH, 1000), image(kMW * kMH * 3, 30000)
    {
        m_previous = ISelectivePainter::Set(this);
    }
    ~Painter() override { ISelectivePainter::Set(m_previous); }
    SSePa_Data GetData() const override
    {
        SSePa_Data d;
        d.iMaskWidth = kMW;
        d.iMaskHeight = kMH;
        d.apusMask[0] = const_cast<unsigned short*>(mask0.data());
        d.apusMask[5] = const_cast<unsigned short*>(mask5.data());
        d.apusCompositeMask[2] = const_cast<unsigned short*>(composite.data());
        d.apusCompositeImage[2] = const_cast<unsigned short*>(image.data());
        return d;
    }
    std::vector<unsigned short> mask0, mask5, composite, image;
    ISelectivePainter* m_previous;
};

}  // namespace

class RAWAdjustSeries : public RAWAdjust {
protected:
    void SetUp() override
    {
        RAWAdjust::SetUp();
        CExposureSeries::s_pfnRAWAdjustKernel = recorder.m_previous;  // the real kernels
        series.m_uiWidth = kW;
        series.m_uiHeight = kH;
        series.m_uiPreviewWidth = kW / 2;
        series.m_uiPreviewHeight = kH / 2;
        series.m_vExposures.append(exposure(20000, 0));
        series.m_vExposures.append(exposure(40000, 1000));
        series.SetMaster(series.m_vExposures[1]);
        series.AddSynthetic(nullptr, 0.75f, true, false);
        ASSERT_EQ(series.Count(), 3);
        ASSERT_TRUE(series.At(2)->m_bSynthetic);
    }
    CExposureSeries series{false};
};

TEST_F(RAWAdjustSeries, GeometryMovesPicturesMasksAndWeightMapsAlike)
{
    Painter painter;
    series.CalcRAWAdjust(shiftRight());

    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        const CExposure* e = series.At(i);
        const unsigned short level = i == 0 ? 20000 : 40000;
        for (int y = 0; y < kH; ++y) {
            for (int x = 0; x < 3; ++x) ASSERT_EQ(e->m_pusBuffer[(y * kW + x) * 3], 0) << x << "," << y;
            for (int x = 5; x < kW; ++x) ASSERT_EQ(e->m_pusBuffer[(y * kW + x) * 3 + 1], level) << x << "," << y;
        }
        // The preview follows: its first column is dark, its last is the level.
        EXPECT_LT(e->m_pusPreviewBuffer[0], level / 2);
        EXPECT_EQ(e->m_pusPreviewBuffer[(kW / 2 - 1) * 3], level);
    }
    // An all-zero map stays as it was; a painted one moves with the picture (outside: -32768).
    EXPECT_TRUE(std::all_of(series.At(0)->m_psManualWeight, series.At(0)->m_psManualWeight + kW * kH,
                            [](short v) { return v == 0; }));
    const short* map = series.At(1)->m_psManualWeight;
    EXPECT_EQ(map[0], -32768);
    EXPECT_EQ(map[10 * kW + 20], 1000);
    EXPECT_LT(series.At(1)->m_psManualWeightPreview[0], 0);
    // Masks and composite image at their own resolution: shifted by a tenth of 20 columns.
    EXPECT_EQ(painter.mask0[0], 0);
    EXPECT_EQ(painter.mask0[5 * Painter::kMW + 10], 50000);
    EXPECT_EQ(painter.mask5, std::vector<unsigned short>(Painter::kMW * Painter::kMH, 0));
    EXPECT_EQ(painter.composite[0], 0);
    EXPECT_EQ(painter.composite[5 * Painter::kMW + 10], 1000);
    EXPECT_EQ(painter.image[0], 0);
    EXPECT_EQ(painter.image[(5 * Painter::kMW + 10) * 3 + 2], 30000);

    // The synthetic exposure was derived again from the adjusted master.
    CExposure fresh;
    ASSERT_TRUE(fresh.Synthetic(series.At(1), 0.75f));
    EXPECT_TRUE(std::equal(fresh.m_pusBuffer, fresh.m_pusBuffer + kW * kH * 3, series.At(2)->m_pusBuffer));

    // Titles per real exposure and progress: exposures to 0.7, masks to 0.9, maps to 1.0.
    const QString title = QCoreApplication::translate("ProgressWindowTitle", "RAW-Entwicklung");
    EXPECT_EQ(progress.titles, (std::vector<QString>{title + " 1/2", title + " 1/2", title + " 2/2", title + " 2/2"}));
    const std::vector<float>& p = progress.progress_;
    ASSERT_FALSE(p.empty());
    for (std::size_t i = 1; i < p.size(); ++i) EXPECT_GE(p[i], p[i - 1] - 1e-6f) << i;  // never backwards
    for (float mark : {0.35f, 0.7f, 0.7f + 0.1f / 12.0f, 0.9f, 0.9f + 0.1f / 3.0f, 1.0f})
        EXPECT_TRUE(std::any_of(p.begin(), p.end(), [mark](float v) { return std::fabs(v - mark) < 1e-5f; })) << mark;
    EXPECT_FLOAT_EQ(p.back(), 1.0f);
}

TEST_F(RAWAdjustSeries, WithoutGeometryOnlyThePicturesChange)
{
    Painter painter;
    const auto masksBefore = painter.mask0;
    const std::vector<short> mapBefore(series.At(1)->m_psManualWeight, series.At(1)->m_psManualWeight + kW * kH);
    ScopedRecorder kernels;
    g_fill = 12345;
    MP_RAWADJUST_DATA d = V::Neutral();
    V::Set(d, V::eFX_FOG, 0.5f);
    series.CalcRAWAdjust(d);
    g_fill = -1;

    ASSERT_EQ(g_runs.size(), 2u);  // one fog run per real exposure, none for the synthetic one
    EXPECT_NEAR(g_runs[0].start, 0.0f, 1e-6f);
    EXPECT_NEAR(g_runs[0].span, 0.5f, 1e-6f);
    EXPECT_NEAR(g_runs[1].start, 0.5f, 1e-6f);
    EXPECT_NEAR(g_runs[1].span, 0.5f, 1e-6f);
    EXPECT_EQ(series.At(0)->m_pusBuffer[0], 12345);
    EXPECT_EQ(series.At(0)->m_pusPreviewBuffer[0], 12345);
    EXPECT_EQ(progress.progress_, (std::vector<float>{0.5f, 1.0f}));
    EXPECT_EQ(painter.mask0, masksBefore);
    EXPECT_TRUE(std::equal(mapBefore.begin(), mapBefore.end(), series.At(1)->m_psManualWeight));
}

// A map holding only 0 and the most negative offset is a painted map: it is corrected too.
TEST_F(RAWAdjustSeries, AMapOfZerosAndFullNegativeOffsetsIsCorrected)
{
    std::vector<short> map(std::size_t(kW) * kH, 0);
    for (int y = 0; y < kH; ++y)
        for (int x = 20; x < kW; ++x) map[y * kW + x] = -32768;
    std::vector<unsigned short> scratch(map.size() * 3);
    series.CalcRAWAdjustDistortionOnManualWeightmap(shiftRight(), kW, kH, map.data(), scratch.data());
    EXPECT_EQ(map[10 * kW + 21], 0);       // column 21 now shows column 17
    EXPECT_EQ(map[10 * kW + 30], -32768);  // column 30 shows column 26
}

// The chain with a geometric correction, on a series with painted weight maps, with every
// allocation of 64 KiB and more failing in turn: the development either gives exactly the pictures and
// maps of one with memory or fails, says so and leaves everything as it was.
TEST_F(RAWAdjust, EveryFailedLargeAllocationGivesTheExactDevelopmentOrLeavesTheSeries)
{
    CExposureSeries::s_pfnRAWAdjustKernel = recorder.m_previous;  // the engine's runner (the recorder restores it)
    // A step of each kind: denoise, white balance, the brilliance blend, clarity, colour, the lens
    // correction (which also corrects the maps), the vignette and the sharpening.
    MP_RAWADJUST_DATA d = V::Neutral();
    for (V::EValueFloat v : {V::eDENOISE_NOISE, V::eEXPOSE_BRILLIANCE, V::eDETAIL_CLARITY, V::eCOLOR_INTENSITY,
                             V::eDISTORTION_LENS, V::eDISTORTION_VIGNETTE, V::eDENOISE_SHARPEN})
        V::Set(d, v, V::Get(d, v) + 0.1f);
    V::Set(d, V::eWHITEBALANCE_RED, 0.8f);
    ASSERT_TRUE(CExposureSeries::IsRAWAdjustDistortionActive(d));

    constexpr int w = 128, h = 96;
    struct State {
        std::vector<std::vector<unsigned short>> pictures;
        std::vector<std::vector<short>> maps;
        bool operator==(const State&) const = default;
    };
    std::unique_ptr<CExposureSeries> series;
    const auto state = [&] {
        State s;
        for (const CExposure* e : series->m_vExposures) {
            s.pictures.emplace_back(e->m_pusBuffer, e->m_pusBuffer + std::size_t(w) * h * 3);
            s.pictures.emplace_back(e->m_pusPreviewBuffer, e->m_pusPreviewBuffer + std::size_t(e->m_uiPreviewWidth) *
                                                                                       e->m_uiPreviewHeight * 3);
            s.maps.emplace_back(e->m_psManualWeight, e->m_psManualWeight + std::size_t(w) * h);
        }
        return s;
    };
    State start;
    const auto fresh = [&] {
        series = std::make_unique<CExposureSeries>(false);
        ASSERT_TRUE(ModelTest::FillInMemorySeries(*series, w, h, 2));
        for (CExposure* e : series->m_vExposures)
            for (int i = 0; i < w * h; i += 7) e->m_psManualWeight[i] = static_cast<short>((i % 2001) - 1000);
        start = state();
    };
    fresh();
    ASSERT_TRUE(series->CalcRAWAdjust(d));
    const State developed = state();
    ASSERT_NE(developed, start);

    int failed = 0;
    const long runs = TestSupport::SweepLargeAllocations(
        [&] {
            progress.messages.clear();
            return series->CalcRAWAdjust(d);
        },
        [&](long, bool done) {
            if (done) {
                EXPECT_TRUE(state() == developed);
                return;
            }
            ++failed;
            EXPECT_TRUE(state() == start) << "every picture and map as it was";
            EXPECT_FALSE(progress.Texts(2).empty()) << "a failed development says why";
        },
        fresh);
    RecordProperty("sweep", std::to_string(runs) + " runs, " + std::to_string(failed) + " failed");
    // The sanitizers' allocators take the C forms: there only new and new[] fail.
    if (kFailsCAllocations) {
        EXPECT_GT(failed, 10);
    }
}
