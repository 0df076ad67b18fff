// The pictures the full-size runs on one pair of work buffers keep between runs: after every change
// a run on the kept buffers gives, value for value, the picture (and the random generators' state)
// of a run from scratch on fresh buffers with the same settings, while it passes over the work that
// did not change. The kernels run in the engine; an environment counts them.
#include <gtest/gtest.h>

#include <QSize>
#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "CPostProcessing.h"
#include "CPostProcessingBuffers.h"
#include "IPostProcessingEnvironment.h"
#include "MP_Engine.h"
#include "MP_Random.h"
#include "MP_Settings.h"
#include "ModelTestSupport.h"
#include "TestImages.h"

namespace {

using ModelTest::makeOperator;

// The windows with every optimiser on and a film type before the stack whose grain reseeds the
// random generators; every kernel goes on to the engine and is listed.
class Windows : public IPostProcessingEnvironment {
public:
    OptimizerState optimizer;
    float filmValues[25] = {0,    0.5f, 0.9f, 0, 0.5f, 0.36f, 0,     0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f,
                            0.5f, 0.5f, 0.5f, 0.9f, 0,   1,     1,     1,    0,    0,    0.05f, 1};
    std::vector<std::string> kernels;
    int denoiseEstimates = 0;
    std::string cancelAt;  // a cancel request arrives when this kernel is called

    Windows()
    {
        std::fill(std::begin(optimizer.enabled), std::end(optimizer.enabled), true);
        optimizer.offset[OptDenoise] = 0.3f;
    }
    bool hasOperatorCatalogue() const override { return true; }
    int filmTypeIndex() const override { return 1; }
    float filmTypeIntensity() const override { return 0.0f; }
    float filmTypeGraining() const override { return 0.3f; }
    bool filmType(int index, float values[25]) const override
    {
        if (index != 1) return false;
        std::memcpy(values, filmValues, sizeof(filmValues));
        return true;
    }
    OptimizerState optimizerState() const override { return optimizer; }
    void showOptimizerEstimate(Optimizer which, float) override { denoiseEstimates += which == OptDenoise ? 1 : 0; }
    int runKernel(const char* name, unsigned width, unsigned height, void* source, void* destination, unsigned,
                  unsigned, MP_Params* params, int category, float start, float share, bool upload,
                  bool download) override
    {
        kernels.emplace_back(name);
        if (name == cancelAt) MP_UI_SetIsCalculatingCancelRequest(1);
        return IPostProcessingEnvironment::runKernel(name, width, height, source, destination, 6, 6, params, category,
                                                     start, share, upload, download);
    }
};

SParameter value(float v, EParameterType type = eSLIDER)
{
    SParameter p;
    p.m_eType = type;
    p.m_afValues[0] = v;
    return p;
}

SParameter curve(float y)
{
    SParameter p;
    p.m_eType = eSPLINE;
    for (int k = 0; k < 6; ++k) {
        p.m_afValues[2 * k] = 0.2f * float(k);
        p.m_afValues[2 * k + 1] = y;
    }
    return p;
}

SParameter layer()
{
    SParameter p = value(0.0f, eCOMBO);
    p.m_afValues[1] = 100.0f;
    return p;
}

SOperator toneMapping(const char* kernel, float radius, float intensity)
{
    return makeOperator(kernel, {value(radius), value(intensity), value(0.3f), value(0.0f), value(0.0f), curve(1.0f),
                                 layer(), value(0.0f, eGEO)});
}

struct SRun {
    std::vector<unsigned short> picture;
    std::vector<std::string> kernels;
    int denoiseEstimates = 0;
    std::string cancelAt;  // a cancel request arrives when this kernel is called
    int seed = 0;
    std::vector<int> arraySeeds;
};

class CPostProcessingCheckpointsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { MP_UI_Init("", 4); }
    static void TearDownTestSuite() { MP_UI_Release(); }
    void SetUp() override
    {
        IPostProcessingEnvironment::install(&windows);
        MP_UI_SetFilmTypeAfterPPMode(0);
        MP_UI_SetIsBatchMode(0);
        MP_UI_SetIsCalculatingCancelRequest(0);
        preset.m_vOperators = {toneMapping("MP_calcPixelTMmeanlog", 0.05f, 0.6f),
                               // grain that seeds and draws from the random generators
                               makeOperator("MP_calcPixelFractalGrain", {value(0.5f), value(0.3f), value(0.2f),
                                                                         curve(1.0f), layer(), value(0.0f, eGEO)}),
                               toneMapping("MP_calcPixelTMsigmoid", 0.02f, 0.4f),
                               toneMapping("MP_calcPixelTMmeanexp", 0.03f, 0.5f)};
    }
    void TearDown() override { IPostProcessingEnvironment::install(nullptr); }

    // One full-size run of the preset on buffers, from the same random state every time.
    SRun run(CPostProcessingBuffers& on)
    {
        windows.kernels.clear();
        windows.denoiseEstimates = 0;
        MP_UI_SetRandomSeed(4711);
        for (int i = 0; i < MP_ARRAY_RANDOM_SEEDS; ++i) MP_UI_SetArrayRandomSeed(i, i);
        EXPECT_TRUE(on.Init(picture.pixels.data(), kSize, kSize, false));
        EXPECT_TRUE(preset.Process(on, kSize.width(), kSize.height(), false));
        SRun r;
        r.picture.assign(on.Buffer(false), on.Buffer(false) + picture.pixels.size());
        r.kernels = windows.kernels;
        r.denoiseEstimates = windows.denoiseEstimates;
        r.seed = MP_UI_GetRandomSeed();
        for (int i = 0; i < MP_ARRAY_RANDOM_SEEDS; ++i) r.arraySeeds.push_back(MP_UI_GetArrayRandomSeed(i));
        return r;
    }

    static constexpr QSize kSize{96, 72};
    Windows windows;
    CPostProcessing preset;
    TestImages::Image16 picture = TestImages::Noise(96, 72, 3);
    CPostProcessingBuffers kept;  // the session's buffers: every run of the sequence
};

}  // namespace

TEST_F(CPostProcessingCheckpointsTest, AfterEveryChangeTheRunGivesThePictureOfARunFromScratch)
{
    const float exponent = MP_UI_GetKernelExponent();  // the engine's, put back at the end
    const std::vector<std::string> pass1AndFilm = {"MP_calcPixelDeNoiseLumHD", "MP_calcPixelColorClouds",
                                                   "MP_calcPixelAddGrain", "MP_calcPixelmanualbwpoint"};
    const auto plus = [](std::vector<std::string> a, std::initializer_list<const char*> b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    struct Case {
        const char* name;
        std::function<void()> change;
        std::vector<std::string> passedOver;  // kernels a run from scratch runs and this one does not
    };
    const std::vector<Case> cases = {
        {"first run", [] {}, {}},
        {"the first operator", [&] { preset.m_vOperators[0].m_vParameters[0].m_afValues[0] = 0.08f; }, pass1AndFilm},
        {"the second operator", [&] { preset.m_vOperators[1].m_vParameters[0].m_afValues[0] = 0.7f; }, pass1AndFilm},
        {"the second operator again", [&] { preset.m_vOperators[1].m_vParameters[0].m_afValues[0] = 0.2f; },
         plus(pass1AndFilm, {"MP_calcPixelTMmeanlog"})},
        {"the last operator", [&] { preset.m_vOperators[3].m_vParameters[1].m_afValues[0] = 0.8f; },
         plus(pass1AndFilm, {"MP_calcPixelTMmeanlog"})},
        {"the last operator again", [&] { preset.m_vOperators[3].m_vParameters[1].m_afValues[0] = 0.2f; },
         plus(pass1AndFilm, {"MP_calcPixelTMmeanlog", "MP_calcPixelFractalGrain", "MP_calcPixelTMsigmoid"})},
        {"an optimiser of the second pass",
         [&] { windows.optimizer.offset[IPostProcessingEnvironment::OptGamma] = 0.2f; },
         plus(pass1AndFilm, {"MP_calcPixelTMmeanlog", "MP_calcPixelFractalGrain", "MP_calcPixelTMsigmoid"})},
        {"that optimiser again", [&] { windows.optimizer.offset[IPostProcessingEnvironment::OptGamma] = -0.1f; },
         plus(pass1AndFilm,
              {"MP_calcPixelTMmeanlog", "MP_calcPixelFractalGrain", "MP_calcPixelTMsigmoid", "MP_calcPixelTMmeanexp"})},
        {"the denoise optimiser", [&] { windows.optimizer.offset[IPostProcessingEnvironment::OptDenoise] = 0.1f; },
         {}},
        {"an engine setting", [] { MP_UI_SetKernelExponent(1.2f); }, {}},
        {"the film type", [&] { windows.filmValues[23] = 0.1f; }, {}},
        {"a new picture", [&] { picture = TestImages::Noise(96, 72, 4); }, {}},
        {"the first operator switched off", [&] { preset.m_vOperators[0].m_bActive = false; }, pass1AndFilm},
        {"an operator added", [&] { preset.m_vOperators.append(preset.m_vOperators[1]); }, pass1AndFilm},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.change();
        const SRun again = run(kept);
        CPostProcessingBuffers fresh;
        const SRun scratch = run(fresh);
        EXPECT_TRUE(again.picture == scratch.picture);
        EXPECT_EQ(again.seed, scratch.seed);
        EXPECT_TRUE(again.arraySeeds == scratch.arraySeeds);
        EXPECT_EQ(again.denoiseEstimates, scratch.denoiseEstimates);
        std::vector<std::string> expected;
        for (const std::string& k : scratch.kernels)
            if (std::find(c.passedOver.begin(), c.passedOver.end(), k) == c.passedOver.end()) expected.push_back(k);
        EXPECT_EQ(again.kernels, expected);
    }
    MP_UI_SetKernelExponent(exponent);
}

TEST_F(CPostProcessingCheckpointsTest, OnlyCompletedShownRunsKeepPictures)
{
    const SRun first = run(kept);
    // A cancelled run keeps nothing (its kernels did not run): the next one starts from what the
    // completed run kept.
    preset.m_vOperators[1].m_vParameters[0].m_afValues[0] = 0.7f;
    windows.optimizer.offset[IPostProcessingEnvironment::OptDenoise] = 0.1f;  // the stack's input changes too
    windows.cancelAt = "MP_calcPixelDeNoiseLumHD";
    ASSERT_TRUE(kept.Init(picture.pixels.data(), kSize, kSize, false));
    EXPECT_FALSE(preset.Process(kept, kSize.width(), kSize.height(), false));
    windows.cancelAt.clear();
    preset.m_vOperators[1].m_vParameters[0].m_afValues[0] = 0.5f;
    windows.optimizer.offset[IPostProcessingEnvironment::OptDenoise] = 0.3f;
    const SRun unchanged = run(kept);
    EXPECT_TRUE(unchanged.picture == first.picture);
    EXPECT_EQ(std::count(unchanged.kernels.begin(), unchanged.kernels.end(), "MP_calcPixelDeNoiseLumHD"), 0);

    // Freeing the buffers forgets what was kept.
    kept.Free();
    const SRun afterFree = run(kept);
    EXPECT_TRUE(afterFree.picture == first.picture);
    EXPECT_EQ(afterFree.kernels, first.kernels);

    // Batch runs neither keep nor use pictures.
    MP_UI_SetIsBatchMode(1);
    const SRun batch = run(kept);
    EXPECT_EQ(run(kept).kernels, batch.kernels);
    MP_UI_SetIsBatchMode(0);

    // Preview runs neither keep nor use pictures.
    windows.kernels.clear();
    ASSERT_TRUE(kept.Init(picture.pixels.data(), kSize, kSize, true));
    ASSERT_TRUE(preset.Process(kept, kSize.width(), kSize.height(), true));
    const std::vector<std::string> preview = windows.kernels;
    windows.kernels.clear();
    ASSERT_TRUE(preset.Process(kept, kSize.width(), kSize.height(), true));
    EXPECT_EQ(windows.kernels, preview);
}
