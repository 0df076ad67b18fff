// The pipeline: buffers, the run's steps and their order, the operator stack with its passes and
// device flags, the optimiser passes, the film type, grain, painting and cancel. A recording
// environment stands in for the windows and the kernel runner, so every kernel run is seen with
// its rows, progress and flags.
#include <gtest/gtest.h>

#include <QString>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "AllocationSweep.h"
#include "CPostProcessing.h"
#include "CPostProcessingBuffers.h"
#include "FailingAllocations.h"
#include "IPostProcessingEnvironment.h"
#include "MP_ColorMap.h"
#include "MP_Engine.h"
#include "MP_KernelDispatcher.h"
#include "MP_KernelRegistry.h"
#include "MP_LuminanceStats.h"
#include "MP_Params.h"
#include "MP_Settings.h"
#include "ModelTestSupport.h"
#include "TestImages.h"

namespace {

struct KernelRun {
    std::string kernel;
    MP_Params params;
    int category;
    float start, share;
    bool upload, download;
    int panorama;       // the engine's panorama mode while the kernel ran
    bool fromOriginal;  // the source was not the work buffer
};

// Records every kernel run and every call to the windows, in order.
class Recorder : public IPostProcessingEnvironment {
public:
    std::vector<KernelRun> runs;
    std::vector<std::string> events;  // kernels, painting, stencils, estimates, window calls
    OptimizerState optimizer;
    GrainState grain;
    bool painterOptimizer = false;
    bool catalogue = false;
    int film = 0;
    float filmValues[25] = {};
    float intensity = 1.0f, graining = 0.0f;
    std::function<void(KernelRun&, unsigned short*)> onRun;  // optional effect of a kernel
    bool forward = false;                                    // runs go on to the real kernel runner, unrecorded

    bool hasOperatorCatalogue() const override { return catalogue; }
    int filmTypeIndex() const override { return film; }
    float filmTypeIntensity() const override { return intensity; }
    float filmTypeGraining() const override { return graining; }
    bool filmType(int index, float values[25]) const override
    {
        if (index != film) return false;
        std::memcpy(values, filmValues, sizeof(filmValues));
        return true;
    }
    OptimizerState optimizerState() const override { return optimizer; }
    void showOptimizerEstimate(Optimizer which, float) override
    {
        events.push_back("estimate " + std::to_string(which));
    }
    GrainState grainState() const override { return grain; }
    bool selectivePainterOptimizerOn() const override { return painterOptimizer; }
    bool colourSpaceView = false;
    bool colourSpaceViewOn() const override { return colourSpaceView; }
    void fullSizeRunStarted() override { events.push_back("started"); }
    void fullSizeRunCancelled() override { events.push_back("cancelled"); }
    bool applySelectivePainting(unsigned short*, QSize) override
    {
        events.push_back("paint");
        return true;
    }
    int runKernel(const char* name, unsigned width, unsigned height, void* source, void* destination, unsigned,
                  unsigned, MP_Params* params, int category, float start, float share, bool upload,
                  bool download) override
    {
        KernelRun r{
            name, *params, category, start, share, upload, download, MP_UI_GetPanoramaMode(), source != destination};
        // Forwarded runs are not recorded: the test's own lists must not take the memory a sweep fails.
        if (forward)
            return IPostProcessingEnvironment::runKernel(name, width, height, source, destination, 6, 6, params,
                                                         category, start, share, upload, download);
        if (onRun) onRun(r, static_cast<unsigned short*>(destination));
        runs.push_back(r);
        events.push_back(name);
        return source ? 0 : -2;
    }

    std::vector<std::string> kernels() const
    {
        std::vector<std::string> names;
        for (const KernelRun& r : runs) names.push_back(r.kernel);
        return names;
    }
};

SParameter slider(float v)
{
    SParameter p;
    p.m_eType = eSLIDER;
    p.m_afValues[0] = v;
    return p;
}

SParameter layer(float mode, float opacity)
{
    SParameter p;
    p.m_eType = eCOMBO;
    p.m_afValues[0] = mode;
    p.m_afValues[1] = opacity;
    return p;
}

SParameter areas()
{
    SParameter p;
    p.m_eType = eGEO;
    return p;
}

using ModelTest::makeOperator;

// A tone-mapping operator's rows: radius, intensity, compression, macro, micro, masking, layer, areas.
SOperator toneMapping(const char* kernel, float intensity)
{
    SParameter masking;
    masking.m_eType = eSPLINE;
    for (int k = 0; k < 6; ++k) {
        masking.m_afValues[2 * k] = 0.2f * k;
        masking.m_afValues[2 * k + 1] = 1.0f;
    }
    return makeOperator(kernel, {slider(0.0f), slider(intensity), slider(0.3f), slider(0.0f), slider(0.0f), masking,
                                 layer(0, 100), areas()});
}

class CPostProcessingPipelineTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { MP_UI_Init("", 4); }
    static void TearDownTestSuite() { MP_UI_Release(); }
    void SetUp() override
    {
        IPostProcessingEnvironment::install(&env);
        image = TestImages::Noise(64, 48, 7);
        ASSERT_TRUE(buffers.Init(image.data(), QSize(64, 48), QSize(64, 48), false));
        MP_UI_SetFilmTypeAfterPPMode(0);
        MP_UI_SetPPStencilCopyMode(0);
        MP_UI_SetPPSelectiveCalcMode(1);
        MP_UI_SetIsBatchMode(0);
        MP_UI_SetIsCalculatingCancelRequest(0);
    }
    void TearDown() override { IPostProcessingEnvironment::install(nullptr); }

    Recorder env;
    TestImages::Image16 image;
    CPostProcessingBuffers buffers;
};

}  // namespace

TEST_F(CPostProcessingPipelineTest, BuffersAreFittedAndKeptAcrossRuns)
{
    // A target larger than the source gives the source size; a smaller one keeps the aspect ratio.
    ASSERT_TRUE(buffers.Init(image.data(), QSize(64, 48), QSize(640, 480), true));
    EXPECT_EQ(buffers.Size(true), QSize(64, 48));
    EXPECT_EQ(std::memcmp(buffers.Buffer(true), image.data(), image.pixels.size() * 2), 0);
    ASSERT_TRUE(buffers.Init(image.data(), QSize(64, 48), QSize(32, 32), true));
    EXPECT_EQ(buffers.Size(true), QSize(32, 24));
    unsigned short* kept = buffers.Buffer(true);
    ASSERT_TRUE(buffers.Init(image.data(), QSize(64, 48), QSize(32, 24), true));
    EXPECT_EQ(buffers.Buffer(true), kept);

    // Memory that cannot be had: the critical error, and the last buffer stays as it was.
    g_failNothrowArrays = true;
    const bool ok = buffers.Init(image.data(), QSize(64, 48), QSize(16, 12), true);
    g_failNothrowArrays = false;
    EXPECT_FALSE(ok);
    EXPECT_EQ(buffers.Buffer(true), kept);
    EXPECT_EQ(buffers.Size(true), QSize(32, 24));

    // Without a buffer a run does nothing.
    buffers.Free();
    CPostProcessing preset;
    preset.m_vOperators = {makeOperator("MP_calcPixelSharpen", {slider(0.5f), layer(0, 100), areas()})};
    EXPECT_FALSE(preset.Process(buffers, 64, 48, false));
    EXPECT_TRUE(env.runs.empty());
    EXPECT_TRUE(env.events.empty());
}

TEST_F(CPostProcessingPipelineTest, OperatorsRunInStackOrderWithTheirRowsAndProgress)
{
    CPostProcessing preset;
    preset.m_vOperators = {makeOperator("MP_calcPixelSharpen", {slider(0.5f), layer(0, 100), areas()}),
                           makeOperator("MP_calcPixelNegative", {layer(0, 100), areas()}, false),
                           toneMapping("MP_calcPixelTMfattal", 0.7f),
                           makeOperator("MP_calcPixelColorVibrance", {slider(0.8f), layer(1, 50), areas()})};
    preset.m_bParametersChanged = true;
    ASSERT_TRUE(preset.Process(buffers, 128, 96, false));
    ASSERT_EQ(env.kernels(),
              (std::vector<std::string>{"MP_calcPixelSharpen", "MP_calcPixelTMfattal", "MP_calcPixelColorVibrance"}));
    const float third = 1.0f / 3.0f;
    const struct {
        float start, share;
    } progress[] = {{0.0f, third}, {third, third * 20.0f / 21.0f}, {2 * third, third}};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(env.runs[i].kernel);
        EXPECT_EQ(env.runs[i].category, 5);
        EXPECT_NEAR(env.runs[i].start, progress[i].start, 1e-6);
        EXPECT_NEAR(env.runs[i].share, progress[i].share, 1e-6);
        EXPECT_FLOAT_EQ(env.runs[i].params.previewscalingfactor, 0.5f);
    }
    EXPECT_FLOAT_EQ(env.runs[0].params.p[0][0], 0.5f);
    EXPECT_FLOAT_EQ(env.runs[1].params.p[1][0], 0.7f);
    EXPECT_FLOAT_EQ(env.runs[1].params.p[5][11], 1.0f);
    EXPECT_FLOAT_EQ(env.runs[2].params.p[1][0], 1.0f);
    EXPECT_FLOAT_EQ(env.runs[2].params.p[1][1], 50.0f);
    EXPECT_FALSE(preset.m_bParametersChanged);
    EXPECT_EQ(env.events.front(), "started");
}

TEST_F(CPostProcessingPipelineTest, PrePassesAndBlackWhitePoint)
{
    CPostProcessing preset;
    // The comic operator with its layer and shape-area rows where its kernel reads them.
    const int gi = MP_UI_getKernelGeometryIndex("MP_calcPixelComicPaint");
    ASSERT_GT(gi, 0);
    SOperator comic = makeOperator("MP_calcPixelComicPaint", {});
    for (int r = 0; r < gi - 1; ++r) comic.m_vParameters.append(slider(0.3f));
    comic.m_vParameters.append(layer(0, 60));
    comic.m_vParameters.append(areas());
    comic.m_vParameters[gi].m_afValues[0] = 1.0f;  // one shape area
    comic.m_iPrecalcSmooth = 95;
    SOperator bw = makeOperator("MP_calcPixelWhitebalance", {layer(0, 100), areas()});
    bw.m_bCalcBW = true;
    SOperator read = makeOperator("MP_calcPixelautomaticbwpoint", {layer(0, 100), areas()});
    read.m_bReadBWPoint = true;
    preset.m_vOperators = {comic, bw, read};
    ASSERT_TRUE(preset.Process(buffers, 64, 48, false));
    ASSERT_EQ(env.kernels(), (std::vector<std::string>{"MP_calcPixelLocalContrast", "MP_calcPixelComicPaint",
                                                       "MP_calcPixelWhitebalance", "MP_calcPixelbwpoint",
                                                       "MP_calcPixelautomaticbwpoint"}));
    const KernelRun& smooth = env.runs[0];
    EXPECT_FLOAT_EQ(smooth.params.p[0][0], 0.05f);
    EXPECT_FLOAT_EQ(smooth.params.p[2][9], 0.8f);
    EXPECT_FLOAT_EQ(smooth.params.p[3][1], 60.0f);  // the operator's own opacity
    EXPECT_FLOAT_EQ(smooth.params.p[4][0], 1.0f);   // and its shape areas
    EXPECT_NEAR(smooth.start, 0.0f, 1e-6);
    EXPECT_NEAR(smooth.share, 0.5f / 3.0f, 1e-6);
    EXPECT_NEAR(env.runs[1].start, 0.5f / 3.0f, 1e-6);
    EXPECT_EQ(env.runs[3].category, -1);
    EXPECT_LE(env.runs[3].params.lummin, env.runs[3].params.lummax);
    EXPECT_GT(env.runs[3].params.lummax, 0.0f);
    EXPECT_EQ(env.runs[3].params.p[0][1], 0.0f);  // rows cleared for the point kernel
    EXPECT_GT(env.runs[4].params.lummax, 0.0f);   // read before the operator
}

TEST_F(CPostProcessingPipelineTest, DenoiseVariantsSplitTheirRuns)
{
    CPostProcessing preset;
    SParameter masking;
    masking.m_eType = eSPLINE;
    preset.m_vOperators = {
        makeOperator("MP_calcPixelDeNoiseLumHD", {slider(0.6f), slider(0.4f), masking, layer(2, 40), areas()})};
    ASSERT_TRUE(preset.Process(buffers, 64, 48, false));
    ASSERT_EQ(env.runs.size(), 2u);
    EXPECT_FLOAT_EQ(env.runs[0].params.p[0][0], 0.6f);
    EXPECT_FLOAT_EQ(env.runs[0].params.p[3][0], 0.0f);  // first run at full opacity, normal mode
    EXPECT_FLOAT_EQ(env.runs[0].params.p[3][1], 100.0f);
    EXPECT_NEAR(env.runs[0].share, 0.75f, 1e-6);
    EXPECT_FLOAT_EQ(env.runs[1].params.p[0][0], 0.6f * 0.33333f);
    EXPECT_FLOAT_EQ(env.runs[1].params.p[1][0], 0.2f);
    EXPECT_FLOAT_EQ(env.runs[1].params.p[3][0], 2.0f);  // second run through the operator's layer
    EXPECT_FALSE(env.runs[0].download);
    EXPECT_FALSE(env.runs[1].upload);

    // In a preview run the same operator runs once with its own values.
    env.runs.clear();
    ASSERT_TRUE(buffers.Init(image.data(), QSize(64, 48), QSize(64, 48), true));
    ASSERT_TRUE(preset.Process(buffers, 64, 48, true));
    ASSERT_EQ(env.runs.size(), 1u);
    EXPECT_FLOAT_EQ(env.runs[0].params.p[3][0], 2.0f);
    EXPECT_EQ(env.runs[0].category, -1);

    // The iterated denoise: sharpness 0.01 decays by 0.9659 per run while above 0.001 (67 runs of
    // at most 200); the iterations slider at 0 gives one run through the operator's own layer.
    const struct {
        float sharpness, iterations;
        size_t runs;
    } cases[] = {{0.01f, 1.0f, 67}, {0.5f, 0.0f, 1}, {0.5f, 0.01f, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.runs);
        env.runs.clear();
        preset.m_vOperators = {
            makeOperator("MP_calcPixelDeNoiseLumIterHD",
                         {slider(c.sharpness), slider(0.8f), slider(c.iterations), masking, layer(3, 50), areas()})};
        ASSERT_TRUE(preset.Process(buffers, 64, 48, false));
        ASSERT_EQ(env.runs.size(), c.runs);
        EXPECT_FLOAT_EQ(env.runs.back().params.p[4][0], 3.0f);
        if (c.runs > 1) {
            EXPECT_FLOAT_EQ(env.runs[0].params.p[4][0], 0.0f);
            EXPECT_FLOAT_EQ(env.runs[1].params.p[0][0], c.sharpness * 0.9659f);
            EXPECT_FLOAT_EQ(env.runs[1].params.p[1][0], 0.4f);
        }
    }
}

TEST_F(CPostProcessingPipelineTest, CpuKernelsAlwaysUploadAndDownload)
{
    // Neither kernel has a device form: every run hands the picture over in host memory.
    ASSERT_EQ(MP_UI_checkKernelForcesCPU("MP_calcPixelSharpen"), 1);
    ASSERT_EQ(MP_UI_checkKernelForcesCPU("MP_calcPixelNegative"), 1);
    CPostProcessing preset;
    preset.m_vOperators = {makeOperator("MP_calcPixelSharpen", {slider(0.5f), layer(0, 100), areas()}),
                           makeOperator("MP_calcPixelSharpen", {slider(0.5f), layer(0, 100), areas()}, false),
                           makeOperator("MP_calcPixelNegative", {layer(0, 100), areas()})};
    ASSERT_TRUE(preset.Process(buffers, 64, 48, false));
    ASSERT_EQ(env.runs.size(), 2u);
    for (const KernelRun& r : env.runs) {
        SCOPED_TRACE(r.kernel);
        EXPECT_TRUE(r.upload);
        EXPECT_TRUE(r.download);
    }
}

TEST_F(CPostProcessingPipelineTest, OriginalBlendReadsTheUnprocessedCopy)
{
    CPostProcessing preset;
    SParameter masking;
    masking.m_eType = eSPLINE;
    preset.m_vOperators = {makeOperator("MP_calcPixelSharpen", {slider(0.5f), layer(0, 100), areas()}),
                           makeOperator("MP_calcPixelOriginalBlend", {slider(0.5f), masking, layer(0, 100), areas()})};
    env.onRun = [](KernelRun& r, unsigned short* dst) {
        if (r.kernel == "MP_calcPixelSharpen") dst[0] = 1;
    };
    ASSERT_TRUE(preset.Process(buffers, 64, 48, false));
    ASSERT_EQ(env.runs.size(), 2u);
    EXPECT_TRUE(env.runs[1].fromOriginal);
    EXPECT_FALSE(env.runs[0].fromOriginal);
}

TEST_F(CPostProcessingPipelineTest, OptimiserPassesFollowSwitchesAmountAndType)
{
    CPostProcessing preset;
    // Only sharpen: the whole share of category 13.
    env.optimizer.enabled[IPostProcessingEnvironment::OptSharpen] = true;
    ASSERT_TRUE(preset.Process(buffers, 64, 48, false));
    ASSERT_EQ(env.kernels(), std::vector<std::string>{"MP_calcPixelMaskHDLumSharpen"});
    EXPECT_EQ(env.runs[0].category, 13);
    EXPECT_NEAR(env.runs[0].share, 1.0f, 1e-6);
    EXPECT_FLOAT_EQ(env.runs[0].params.p[1][0], 0.112f);

    // Every switch off: no kernel. A preview run: no optimiser even with switches on.
    env.runs.clear();
    env.optimizer = {};
    ASSERT_TRUE(preset.Process(buffers, 64, 48, false));
    EXPECT_TRUE(env.runs.empty());

    // Gamma: a low value takes the dynamic-brightness path, a high one brightness-contrast-gamma;
    // amount 0 makes every curve flat at 0 and the gamma layers transparent.
    const struct {
        float offset;
        const char* kernel;
    } gammaCases[] = {{-1.0f, "MP_calcPixelDynamicLuminance"}, {1.0f, "MP_calcPixelBasicTools"}};
    for (const auto& c : gammaCases) {
        SCOPED_TRACE(c.kernel);
        env.runs.clear();
        env.optimizer = {};
        env.optimizer.amount = 0.0f;
        env.optimizer.enabled[IPostProcessingEnvironment::OptGamma] = true;
        env.optimizer.offset[IPostProcessingEnvironment::OptGamma] = c.offset;
        ASSERT_TRUE(preset.Process(buffers, 64, 48, false));
        ASSERT_EQ(env.kernels(), (std::vector<std::string>{"MP_calcPixelautomaticbwpoint", c.kernel}));
        EXPECT_EQ(env.runs[0].params.p[0][1], 0.0f);
        if (std::string(c.kernel) == "MP_calcPixelBasicTools") {
            for (int k = 0; k < 6; ++k) EXPECT_EQ(env.runs[1].params.p[3][2 * k + 1], 0.0f);
            EXPECT_NEAR(env.runs[1].params.p[2][0], std::pow(0.7f, 1.07f), 1e-5);
        } else {
            EXPECT_EQ(env.runs[1].params.p[2][1], 0.0f);
            EXPECT_NEAR(env.runs[1].params.p[0][0], 0.5f + 2.0f * (std::pow(0.3f, 1.07f) - 0.5f), 1e-5);
        }
    }

    // Types choose the contrast runs; each optimiser's share is its weight over the total.
    const struct {
        int type;
        std::vector<std::string> kernels;
    } typeCases[] = {{0, {"MP_calcPixelLocalContrast"}},
                     {1, {"MP_calcPixelSoftDetail"}},
                     {2, {"MP_calcPixelLocalContrast", "MP_calcPixelSoftDetail"}}};
    for (const auto& c : typeCases) {
        SCOPED_TRACE(c.type);
        env.runs.clear();
        env.optimizer = {};
        env.optimizer.type = c.type;
        env.optimizer.enabled[IPostProcessingEnvironment::OptContrast] = true;
        env.optimizer.enabled[IPostProcessingEnvironment::OptColor] = true;
        ASSERT_TRUE(preset.Process(buffers, 64, 48, false));
        std::vector<std::string> expected = c.kernels;
        expected.push_back("MP_calcPixelColorVibrance");
        ASSERT_EQ(env.kernels(), expected);
        EXPECT_NEAR(env.runs[0].share, 0.2f / 0.3f, 1e-5);
        EXPECT_NEAR(env.runs.back().start, 0.2f / 0.3f, 1e-5);
        EXPECT_NEAR(env.runs.back().share, 0.1f / 0.3f, 1e-5);
    }

    // Pass 1 (denoise) runs before the stack; estimates are shown except in batch mode.
    env.runs.clear();
    env.events.clear();
    env.optimizer = {};
    env.optimizer.enabled[IPostProcessingEnvironment::OptDenoise] = true;
    preset.m_vOperators = {makeOperator("MP_calcPixelSharpen", {slider(0.5f), layer(0, 100), areas()})};
    ASSERT_TRUE(preset.Process(buffers, 64, 48, false));
    ASSERT_EQ(env.kernels(),
              (std::vector<std::string>{"MP_calcPixelDeNoiseLumHD", "MP_calcPixelColorClouds", "MP_calcPixelSharpen"}));
    EXPECT_EQ(env.runs[0].category, 12);
    EXPECT_NE(std::find(env.events.begin(), env.events.end(), "estimate 0"), env.events.end());
    env.events.clear();
    MP_UI_SetIsBatchMode(1);
    ASSERT_TRUE(preset.Process(buffers, 64, 48, false));
    MP_UI_SetIsBatchMode(0);
    EXPECT_EQ(std::find(env.events.begin(), env.events.end(), "estimate 0"), env.events.end());
}

TEST_F(CPostProcessingPipelineTest, FilmTypeRecipe)
{
    CPostProcessing preset;
    env.catalogue = true;  // the dock exists: the run takes the panel's film type
    float neutral[25] = {0,    0.5f, 0.5f, 0, 0.5f, 0.36f, 0, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f,
                         0.5f, 0.5f, 0.5f, 0, 0,    1,     1, 1,    0,    0,    0,    1};
    const auto setFilm = [&](std::initializer_list<std::pair<int, float>> values) {
        std::memcpy(env.filmValues, neutral, sizeof(neutral));
        for (const auto& [i, v] : values) env.filmValues[i] = v;
    };
    struct Case {
        const char* name;
        int film;
        float intensity, graining;
        std::initializer_list<std::pair<int, float>> values;
        std::vector<std::string> kernels;
    };
    const Case cases[] = {
        {"no film type", 0, 1.0f, 0.5f, {{16, 0.9f}}, {}},
        {"neutral film", 1, 1.0f, 0.0f, {}, {}},
        {"intensity 0 keeps grain and points",
         1,
         0.0f,
         0.3f,
         {{16, 0.9f}, {23, 0.05f}, {2, 0.9f}},
         {"MP_calcPixelAddGrain", "MP_calcPixelmanualbwpoint"}},
        {"negative infrared never runs", 1, 1.0f, 0.0f, {{16, -0.5f}}, {}},
        {"softening", 1, 1.0f, 0.0f, {{3, -0.3f}}, {"MP_calcPixelDeNoiseAverage"}},
        {"full recipe order",
         1,
         1.0f,
         0.2f,
         {{16, 0.5f},
          {8, 0.7f},
          {17, 0.3f},
          {22, 0.4f},
          {0, 0.1f},
          {1, 0.6f},
          {3, 0.2f},
          {4, 0.2f},
          {5, 0.5f},
          {21, 0.3f},
          {24, 0.9f}},
         {"MP_calcPixelHueExpose", "MP_calcPixelColorPalette", "MP_calcPixelColorMix", "MP_calcPixelVignette",
          "MP_calcPixelGradationLagrange", "MP_calcPixelBasicTools", "MP_calcPixelSharpen",
          "MP_calcPixelColorIntensity", "MP_calcPixelColorTemperature", "MP_calcPixelAddGrain", "MP_calcPixelGaussAura",
          "MP_calcPixelmanualbwpoint"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        env.runs.clear();
        env.film = c.film;
        env.intensity = c.intensity;
        env.graining = c.graining;
        setFilm(c.values);
        ASSERT_TRUE(preset.Process(buffers, 64, 48, false));
        EXPECT_EQ(env.kernels(), c.kernels);
        for (const KernelRun& r : env.runs) {
            EXPECT_EQ(r.category, -1);
            EXPECT_TRUE(r.upload && r.download);
        }
    }
    // Softening takes the absolute strength.
    env.runs.clear();
    env.intensity = 1.0f;
    env.graining = 0.0f;
    setFilm({{3, -0.3f}});
    preset.Process(buffers, 64, 48, false);
    ASSERT_EQ(env.runs.size(), 1u);
    EXPECT_FLOAT_EQ(env.runs[0].params.p[0][0], 0.3f);
    EXPECT_FLOAT_EQ(env.runs[0].params.p[2][1], 100.0f);
}

// The film type's colour steps (infrared through the hue families, then the palette) run in the
// engine with the records the pass hands them.
TEST_F(CPostProcessingPipelineTest, FilmTypeColourStepsRunInTheEngine)
{
    CPostProcessing preset;
    env.catalogue = true;
    const float neutral[25] = {0,    0.5f, 0.5f, 0, 0.5f, 0.36f, 0, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f,
                               0.5f, 0.5f, 0.5f, 0, 0,    1,     1, 1,    0,    0,    0,    1};
    std::memcpy(env.filmValues, neutral, sizeof(neutral));
    env.filmValues[16] = 0.5f;  // infrared
    env.filmValues[8] = 0.9f;   // palette red
    env.film = 1;
    env.intensity = 1.0f;
    env.graining = 0.0f;
    std::vector<std::pair<std::string, int>> statuses;
    env.onRun = [&statuses](KernelRun& r, unsigned short* picture) {
        for (int i = 0; i < 64 * 48; ++i) {  // a picture with every hue
            picture[3 * i] = static_cast<unsigned short>(i * 977 % 65536);
            picture[3 * i + 1] = static_cast<unsigned short>(i * 3301 % 65536);
            picture[3 * i + 2] = static_cast<unsigned short>(i * 6007 % 65536);
        }
        const std::vector<unsigned short> before(picture, picture + 64 * 48 * 3);
        MP_Params p = r.params;
        const int status = MP_UI_executeKernel(r.kernel.c_str(), 64, 48, picture, picture, 6, 6, &p, -1, 0.0f, 0.0f);
        EXPECT_FALSE(std::equal(before.begin(), before.end(), picture)) << r.kernel;
        statuses.emplace_back(r.kernel, status);
    };
    ASSERT_TRUE(preset.Process(buffers, 64, 48, false));
    const std::vector<std::pair<std::string, int>> expected = {{"MP_calcPixelHueExpose", MP_SUCCESS},
                                                               {"MP_calcPixelColorPalette", MP_SUCCESS}};
    EXPECT_EQ(statuses, expected);
}

// After an operator whose definition says calcBW="1" the engine's range stretch runs on the result:
// the darkest luminance becomes 0 and the brightest 65535.
TEST_F(CPostProcessingPipelineTest, CalcBWStretchesTheResultInTheEngine)
{
    CPostProcessing preset;
    SParameter grey;
    grey.m_eType = eCOLOR;
    grey.m_afValues[2] = grey.m_afValues[3] = grey.m_afValues[4] = 0.5f;  // a neutral white balance
    SOperator balance = makeOperator("MP_calcPixelWhitebalance", {grey, layer(0, 100), areas()});
    balance.m_bCalcBW = true;
    preset.m_vOperators = {balance};
    std::vector<std::pair<std::string, int>> statuses;
    float low = -1.0f, high = -1.0f;
    env.onRun = [&](KernelRun& r, unsigned short* picture) {
        if (r.kernel == "MP_calcPixelWhitebalance")
            for (int i = 0; i < 64 * 48 * 3; ++i)  // grey levels 20000 .. 40000 only
                picture[i] = static_cast<unsigned short>(20000 + (i / 3) * 20000 / (64 * 48 - 1));
        MP_Params p = r.params;
        if (r.kernel == "MP_calcPixelbwpoint") {  // the range the pipeline measured on the result
            EXPECT_NEAR(p.lummin, 20000.0f / 65535.0f, 1e-3);
            EXPECT_NEAR(p.lummax, 40000.0f / 65535.0f, 1e-3);
        }
        statuses.emplace_back(r.kernel, MP_UI_executeKernel(r.kernel.c_str(), 64, 48, picture, picture, 6, 6, &p,
                                                            -1, 0.0f, 0.0f));
        if (r.kernel == "MP_calcPixelbwpoint") MP_UI_GetMinMaxLuminance(picture, &low, &high, 64.0f, 48.0f);
    };
    ASSERT_TRUE(preset.Process(buffers, 64, 48, false));
    const std::vector<std::pair<std::string, int>> expected = {{"MP_calcPixelWhitebalance", MP_SUCCESS},
                                                               {"MP_calcPixelbwpoint", MP_SUCCESS}};
    EXPECT_EQ(statuses, expected);
    EXPECT_NEAR(low, 0.0f, 1e-3);
    EXPECT_NEAR(high, 1.0f, 1e-3);
}

// The local white balance of a preset runs in the engine on the document's result with the stack's
// rows: a picture with a red cast comes out nearly grey.
TEST_F(CPostProcessingPipelineTest, LocalWhitebalanceRunsOnTheResult)
{
    TestImages::Image16 cast = TestImages::Noise(64, 48, 11);
    for (std::size_t i = 0; i < cast.pixels.size(); ++i)
        cast.pixels[i] = static_cast<unsigned short>((i % 3 == 0 ? 30000 : 15000) + cast.pixels[i] % 2000);
    ASSERT_TRUE(buffers.Init(cast.data(), QSize(64, 48), QSize(64, 48), false));
    CPostProcessing preset;
    preset.m_vOperators = {
        makeOperator("MP_calcPixelLocalWhitebalance", {slider(0.1f), slider(1.0f), layer(0, 100), areas()})};
    std::vector<std::pair<std::string, int>> statuses;
    env.onRun = [&statuses](KernelRun& r, unsigned short* picture) {
        MP_Params p = r.params;
        statuses.emplace_back(r.kernel, MP_UI_executeKernel(r.kernel.c_str(), 64, 48, picture, picture, 6, 6, &p,
                                                            -1, 0.0f, 0.0f));
    };
    ASSERT_TRUE(preset.Process(buffers, 64, 48, false));
    const std::vector<std::pair<std::string, int>> expected = {{"MP_calcPixelLocalWhitebalance", MP_SUCCESS}};
    EXPECT_EQ(statuses, expected);
    // Red twice green and blue: the cast (1, 1/4, 1/4) at full strength scales red by about 0.66 and
    // green and blue by 1.25, so red over green falls from 2 to about 1.06.
    double sum[3] = {0, 0, 0};
    const unsigned short* result = buffers.Buffer(false);
    for (int i = 0; i < 64 * 48 * 3; ++i) sum[i % 3] += result[i];
    EXPECT_NEAR(sum[0] / sum[1], 1.06, 0.05);
    EXPECT_NEAR(sum[2] / sum[1], 1.0, 0.02);
}

TEST_F(CPostProcessingPipelineTest, GrainPaintingAndFilmTypeOrder)
{
    CPostProcessing preset;
    env.catalogue = true;
    env.film = 1;
    env.intensity = 1.0f;
    // A film that changes only the saturation.
    float neutral[25] = {0,    0.5f, 0.5f, 0, 0.8f, 0.36f, 0, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f,
                         0.5f, 0.5f, 0.5f, 0, 0,    1,     1, 1,    0,    0,    0,    1};
    std::memcpy(env.filmValues, neutral, sizeof(neutral));
    env.grain.analogOn = true;
    env.grain.fractalOn = true;
    env.grain.analogFormButtons[3] = true;
    MP_UI_SetFilmTypeAfterPPMode(1);
    const auto order = [&]() {
        std::vector<std::string> seen;
        for (const std::string& e : env.events)
            if (e == "paint" || e == "MP_calcPixelColorIntensity" || e == "MP_calcPixelAnalogGrain" ||
                e == "MP_calcPixelFractalGrain")
                seen.push_back(e);
        return seen;
    };
    env.painterOptimizer = true;
    ASSERT_TRUE(preset.Process(buffers, 64, 48, false));
    EXPECT_EQ(order(), (std::vector<std::string>{"paint", "MP_calcPixelColorIntensity", "MP_calcPixelAnalogGrain",
                                                 "MP_calcPixelFractalGrain"}));
    const KernelRun& analog = *std::find_if(env.runs.begin(), env.runs.end(),
                                            [](const KernelRun& r) { return r.kernel == "MP_calcPixelAnalogGrain"; });
    EXPECT_NEAR(analog.params.p[0][0], 9.0f / 17.0f + 0.000001f, 1e-6);
    EXPECT_NEAR(analog.start, 0.25f, 1e-6);
    env.events.clear();
    env.painterOptimizer = false;
    ASSERT_TRUE(preset.Process(buffers, 64, 48, false));
    EXPECT_EQ(order(), (std::vector<std::string>{"MP_calcPixelColorIntensity", "MP_calcPixelAnalogGrain",
                                                 "MP_calcPixelFractalGrain", "paint"}));
    MP_UI_SetFilmTypeAfterPPMode(0);
}

TEST_F(CPostProcessingPipelineTest, SmallPreviewRunsWithoutPanorama)
{
    CPostProcessing preset;
    preset.m_vOperators = {makeOperator("MP_calcPixelSharpen", {slider(0.5f), layer(0, 100), areas()})};
    ASSERT_TRUE(buffers.Init(image.data(), QSize(64, 48), QSize(64, 48), true));
    MP_UI_SetPanoramaMode(1);
    ASSERT_TRUE(preset.Process(buffers, 400, 300, true));
    ASSERT_EQ(env.runs.size(), 1u);
    EXPECT_EQ(env.runs[0].panorama, 0);
    EXPECT_EQ(MP_UI_GetPanoramaMode(), 1);
    MP_UI_SetPanoramaMode(0);
    EXPECT_TRUE(std::find(env.events.begin(), env.events.end(), "started") == env.events.end());
}

TEST_F(CPostProcessingPipelineTest, CancelledRunHandsBackItsInput)
{
    CPostProcessing preset;
    preset.m_vOperators = {makeOperator("MP_calcPixelSharpen", {slider(0.5f), layer(0, 100), areas()}),
                           makeOperator("MP_calcPixelNegative", {layer(0, 100), areas()})};
    preset.m_bParametersChanged = true;
    const std::vector<unsigned short> input(buffers.Buffer(false), buffers.Buffer(false) + image.pixels.size());
    // The first kernel writes half the picture, then the user cancels.
    env.onRun = [&](KernelRun& r, unsigned short* dst) {
        if (r.kernel == "MP_calcPixelSharpen") {
            std::memset(dst, 0, image.pixels.size());
            MP_UI_SetIsCalculatingCancelRequest(1);
        }
    };
    EXPECT_FALSE(preset.Process(buffers, 64, 48, false));
    EXPECT_EQ(std::memcmp(buffers.Buffer(false), input.data(), input.size() * 2), 0);
    EXPECT_EQ(MP_UI_GetIsCalculatingCancelRequest(), 0);
    EXPECT_EQ(MP_UI_GetIsCalculatingMode(), 0);
    EXPECT_TRUE(preset.m_bParametersChanged);
    EXPECT_EQ(env.events.back(), "cancelled");
}

TEST_F(CPostProcessingPipelineTest, ColourSpaceViewShowsTheLuminanceWeights)
{
    CPostProcessing preset;
    env.colourSpaceView = true;
    MP_UI_SetAdaptiveLumPerPixelMode(0);
    ASSERT_TRUE(preset.Process(buffers, 64, 48, false));
    float r = 0, g = 0, b = 0;
    MP_UI_GetLuminanzConvRGB(&r, &g, &b);
    const unsigned short* out = buffers.Buffer(false);
    for (int i = 0; i < 64 * 48; i += 97) {
        EXPECT_EQ(out[3 * i], static_cast<unsigned short>(r * 65555.0f));
        EXPECT_EQ(out[3 * i + 1], static_cast<unsigned short>(g * 65555.0f));
        EXPECT_EQ(out[3 * i + 2], static_cast<unsigned short>(b * 65555.0f));
    }
}

// An operator whose texture slot is empty (its files not installed) reports -1 as for memory: it leaves
// the picture as it was and the run completes without it.
TEST_F(CPostProcessingPipelineTest, AnOperatorWithoutItsTextureLeavesThePictureAndTheRunGoesOn)
{
    env.forward = true;
    CPostProcessing preset;
    preset.m_vOperators = {makeOperator("MP_calcPixelSharpen", {slider(0.5f), layer(0, 100), areas()})};
    const auto run = [&] {
        EXPECT_TRUE(buffers.Init(image.data(), QSize(64, 48), QSize(64, 48), false));
        return preset.Process(buffers, 64, 48, false);
    };
    ASSERT_TRUE(run());
    const std::vector<unsigned short> sharpened(buffers.Buffer(false), buffers.Buffer(false) + 64 * 48 * 3);
    env.grain.analogOn = true;  // slots 900 .. 917, which this suite leaves empty
    ModelTest::RecordingProgress progress;
    EXPECT_TRUE(run());
    EXPECT_EQ(std::memcmp(buffers.Buffer(false), sharpened.data(), sharpened.size() * 2), 0);
    EXPECT_TRUE(progress.Texts(2).empty());
}

// A full-size run of real kernels (the optimiser's five passes, a stack with a pre-pass, a black and white
// point and an original blend, the fractal grain) with every allocation of 64 KiB and more failing in turn: it
// either gives exactly the picture of a run with memory or fails, says so and hands back its input.
TEST_F(CPostProcessingPipelineTest, EveryFailedLargeAllocationGivesTheExactPictureOrAFailedRun)
{
    env.forward = true;
    for (bool& on : env.optimizer.enabled) on = true;
    env.grain.fractalOn = true;  // the analog grain needs the texture library
    image = TestImages::Noise(160, 120, 11);
    CPostProcessing preset;
    SParameter masking;
    masking.m_eType = eSPLINE;
    preset.m_vOperators = {makeOperator("MP_calcPixelSharpen", {slider(0.5f), layer(0, 100), areas()}),
                           makeOperator("MP_calcPixelNegative", {layer(0, 60), areas()}),
                           makeOperator("MP_calcPixelOriginalBlend", {slider(0.5f), masking, layer(0, 100), areas()})};
    preset.m_vOperators[0].m_iPrecalcSmooth = 1;
    preset.m_vOperators[1].m_bCalcBW = true;
    const auto run = [&] {
        EXPECT_TRUE(buffers.Init(image.data(), QSize(160, 120), QSize(160, 120), false));
        return preset.Process(buffers, 160, 120, false);
    };
    const auto picture = [&] {
        return std::vector<unsigned short>(buffers.Buffer(false), buffers.Buffer(false) + 160 * 120 * 3);
    };
    ASSERT_TRUE(run());
    const std::vector<unsigned short> processed = picture();
    ASSERT_NE(processed, image.pixels);

    ModelTest::RecordingProgress progress;
    int failed = 0;
    const long runs = TestSupport::SweepLargeAllocations(
        [&] {
            progress.messages.clear();
            return run();
        },
        [&](long, bool done) {
            if (done) {
                EXPECT_EQ(picture(), processed);
                return;
            }
            ++failed;
            EXPECT_EQ(picture(), image.pixels);
            EXPECT_FALSE(progress.Texts(2).empty()) << "a failed run says why";
        });
    RecordProperty("sweep", std::to_string(runs) + " runs, " + std::to_string(failed) + " failed");
    // The sanitizers' allocators take the C forms: there only new and new[] fail.
    if (kFailsCAllocations) {
        EXPECT_GT(failed, 5);
    }
    EXPECT_TRUE(run()) << "with memory back the run completes";
    EXPECT_EQ(picture(), processed);
}
