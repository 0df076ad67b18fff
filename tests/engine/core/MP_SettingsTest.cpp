// Engine settings: start values, clamps, derived values and machine queries.
#include "MP_Settings.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <string>
#include <thread>
#include <vector>

namespace {

// One row per setting: how to read and write it, its load-time value, its start value and a
// probe value that differs from both, used to dirty the setting.
struct Setting {
    const char* name;
    // Integers and floats both fit a double without loss, so one signature serves all settings.
    // Being plain function pointers, the getters and setters accept only lambdas without captures.
    double (*get)();
    void (*set)(double);  // null where the value has no plain setter
    double atLoad;
    double afterInit;
    double probe;
    // Rows that leave out this last initialiser get true, so only the exception has to spell it
    // out.
    bool initResets = true;  // false: the start state leaves the value alone
};

// Builds both function names from the setting's name: INT_SETTING(Loopstep, 1, 1, 3) reads through
// MP_UI_GetLoopstep and writes through MP_UI_SetLoopstep. Settings whose getter needs an argument
// or whose two names differ cannot use it and are written out in the table.
#define INT_SETTING(Name, load, init, probe)                                                                            \
    Setting                                                                                                             \
    {                                                                                                                   \
#Name,                                                                                                          \
            [] { return static_cast<double>(MP_UI_Get##Name()); },                                                      \
                                                                [](double                                               \
                                                                       v) { MP_UI_Set##Name(static_cast<int>(v)); },    \
                                                                                                                  load, \
                                                                                                                  init, \
                                                                                                                  probe \
    }
// Differs from INT_SETTING only in the cast: the setter receives a float, so a fractional probe
// such as 0.65 keeps its fraction but is rounded to single precision.
#define FLOAT_SETTING(Name, load, init, probe)                                                                            \
    Setting                                                                                                               \
    {                                                                                                                     \
#Name,                                                                                                            \
            [] { return static_cast<double>(MP_UI_Get##Name()); },                                                        \
                                                                [](double                                                 \
                                                                       v) { MP_UI_Set##Name(static_cast<float>(v)); },    \
                                                                                                                    load, \
                                                                                                                    init, \
                                                                                                                    probe \
    }
// The mode is pasted into the lambda bodies as a constant, which keeps them free of captures. Each
// mode gets its own row and its own probe, 1e9 + mode, so a write that lands in another mode's
// slot shows up as a change in that row.
#define MEM_SETTING(mode)                                                            \
    Setting                                                                          \
    {                                                                                \
        "MaxMemAllocSize[" #mode "]", [] { return MP_UI_GetMaxMemAllocSize(mode); }, \
            [](double v) { MP_UI_SetMaxMemAllocSize(mode, v); }, 0, 0, 1e9 + (mode)  \
    }

float lum(int i)
{
    // The -1 start values are not weights that the table expects, so a getter that fails to write
    // an output is noticed. The index must be 0, 1 or 2.
    float w[3] = {-1, -1, -1};
    MP_UI_GetLuminanzConvRGB(&w[0], &w[1], &w[2]);
    return w[i];
}

struct Poi {
    int active;
    float x, y, size;
};
Poi poi()
{
    // All four fields start at -1, which differs from the load, start and probe values used here,
    // so an output that was not written stands out.
    Poi p{-1, -1, -1, -1};
    MP_UI_GetPOIData(&p.active, &p.x, &p.y, &p.size);
    return p;
}

// The table is a local static, built on the first call. That matters because g_valuesAtLoad is
// filled during static initialisation and needs the rows by then. The colour rows read variant 1,
// which returns the stored colour without scaling. Rows with a null setter belong to values that
// are written together, the luminance weights and the point of interest; dirtyAll changes those
// separately.
const std::vector<Setting>& settings()
{
    static const std::vector<Setting> table = {
        // calculation, devices and run control
        {"CalcMode", [] { return double(MP_UI_GetCalcMode()); }, [](double v) { MP_UI_SetCalcMode(int(v)); }, 0, 0,
         MP_CALCMODE_CPU},
        INT_SETTING(CalcForceMode, 0, 0, 3),
        MEM_SETTING(0),
        MEM_SETTING(1),
        MEM_SETTING(2),
        MEM_SETTING(3),
        {"IdealThreadCount", [] { return double(MP_UI_GetIdealThreadCount()); },
         [](double v) { MP_UI_SetIdealThreadCount(int(v)); }, 32, 32, 7, false},
        INT_SETTING(UseMultithreadingMode, 0, 1, 2),
        INT_SETTING(PixelPerKernelPack, 8192, 8192, 1024),
        INT_SETTING(IsCalculatingMode, 0, 0, 1),
        INT_SETTING(IsCalculatingCancelRequest, 0, 0, 1),
        INT_SETTING(IsBatchMode, 0, 0, 1),
        INT_SETTING(ShowExecuteKernelOutput, 1, 1, 0),
        {"GlobalCalculationProgress", [] { return double(MP_UI_GetGlobalCalculationProgress()); },
         [](double v) { MP_UI_SetGlobalCalculationProgress(float(v)); }, 0, 0, 0.75},
        // quality and kernel geometry
        INT_SETTING(Loopstep, 1, 1, 3),
        FLOAT_SETTING(KernelExponent, 1.0, 4.0, 2.5),
        FLOAT_SETTING(CalculationQuality, 0.5, 0.5, 0.8),
        FLOAT_SETTING(KernelSampleRate, 0.5, 0.65, 0.3),
        FLOAT_SETTING(LatitudeOptimizeExponent, 1.7, 1.7, 2.0),
        INT_SETTING(BlurMode, 0, 1, 3),
        // preview and display
        FLOAT_SETTING(PreviewSize, 1.0, 1.0, 4.0),
        INT_SETTING(PreviewScaleMode, 0, 0, 2),
        FLOAT_SETTING(PreviewScalingFactor, 1.0, 1.0, 0.25),
        INT_SETTING(ImageSizeMode, 1, 1, 8),
        INT_SETTING(DisplayQualityMode, 0, 0, 1),
        INT_SETTING(LimitPixelMode, 0, 0, 1),
        INT_SETTING(HeatmapMode, 0, 0, 1),
        INT_SETTING(RadiusDisplayMode, 0, 0, 1),
        FLOAT_SETTING(ActualRadiusSize, 1.0, 1.0, 12.5),
        INT_SETTING(DisplayGammaHDRMode, 0, 0, 1),
        INT_SETTING(PanoramaMode, 0, 0, 1),
        INT_SETTING(PainterPanoramaMode, 0, 0, 1),
        INT_SETTING(BrushTypeMode, 0, 0, 2),
        INT_SETTING(ShowPreviewGenerationMode, 0, 0, 1),
        FLOAT_SETTING(PreviewGenerationProgress, 0, 0, 0.4),
        FLOAT_SETTING(PreviewGenerationProgressTime, 0, 0, 1234.5),
        INT_SETTING(ShowNoiseAreaMode, 0, 0, 1),
        INT_SETTING(ShowSmartNoiseTextMode, 0, 0, 1),
        // colours
        INT_SETTING(BackgroundColor, 0x2E2E2E, 0x2E2E2E, 0x101010),
        INT_SETTING(HighlightColor, 0xFFFFFF, 0xFFFFFF, 0x123456),
        FLOAT_SETTING(HighlightOpacity, 0.0, 0.0, 0.5),
        {"LineColor", [] { return double(MP_UI_GetLineColor(1)); }, [](double v) { MP_UI_SetLineColor(int(v)); },
         0x8F8F8F, 0x8F8F8F, 0x202020},
        {"FillColor", [] { return double(MP_UI_GetFillColor(1)); }, [](double v) { MP_UI_SetFillColor(int(v)); },
         0x9F9F9F, 0x9F9F9F, 0x303030},
        {"BorderColor", [] { return double(MP_UI_GetBorderColor(1)); }, [](double v) { MP_UI_SetBorderColor(int(v)); },
         0x3F3F3F, 0x3F3F3F, 0x404040},
        // merge, tone mapping and luminance
        {"LuminanzConv.r", [] { return double(lum(0)); }, nullptr, 0.2125f, 0.3333f, 0},
        {"LuminanzConv.g", [] { return double(lum(1)); }, nullptr, 0.7154f, 0.3334f, 0},
        {"LuminanzConv.b", [] { return double(lum(2)); }, nullptr, 0.0721f, 0.3333f, 0},
        INT_SETTING(LoadedIsHDRMode, 1, 0, 2),
        FLOAT_SETTING(HDRGammaValue, 1.0, 2.2, 1.8),
        INT_SETTING(HDRNormalizeMode, 0, 0, 1),
        INT_SETTING(DeGhostLocalMode, 0, 1, 2),
        INT_SETTING(DeGhostLocalMethod, 0, 0, 3),
        INT_SETTING(IsHDRLuminanceBalanceNeeded, 0, 0, 1),
        FLOAT_SETTING(IntegralHDRMultiplier, 1.0, 1.0, 7.5),
        INT_SETTING(IntegralHDRFusionMetric, 0, 0, 2),
        INT_SETTING(TM3dIterations, 0, 0, 5),
        INT_SETTING(TonemappingMultipleMode, 0, 0, 1),
        FLOAT_SETTING(TMEdgeProtectExponent, 1.0, 1.0, 3.0),
        {"TMEdgeProtectExponentSlider", [] { return double(MP_UI_GetTMEdgeProtectExponentSlider()); },
         [](double v) { MP_UI_SetTMEdgeProtectExponentSliderValue(float(v)); }, 0, 0, 0.6},
        INT_SETTING(AdaptiveLumPerPixelMode, 0, 0, 6),
        INT_SETTING(FilmTypeAfterPPMode, 0, 1, 2),
        // document and workflow options
        INT_SETTING(CompressionLevel, 0, 1, 4),
        INT_SETTING(BufferCompressionMode, 0, 1, 2),
        INT_SETTING(RawDevOnLoadMode, 0, 1, 2),
        INT_SETTING(AskForSaveProjectMode, 0, 1, 2),
        INT_SETTING(SuppressAutoSyntheticsMode, 0, 0, 1),
        INT_SETTING(SaveTimeLineMode, 0, 1, 2),
        INT_SETTING(CreateHistoryMode, 1, 1, 0),
        INT_SETTING(PPStencilCopyMode, 0, 1, 2),
        INT_SETTING(PPSelectiveCalcMode, 0, 0, 1),
        INT_SETTING(PPFinishedMode, 0, 0, 1),
        // interaction
        INT_SETTING(AnimMode, 0, 0, 1),
        FLOAT_SETTING(AnimModeFrameTime, 0, 0, 42.0),
        FLOAT_SETTING(AnimCount, 0, 0, 17.0),
        INT_SETTING(BlockUserMode, 0, 0, 1),
        INT_SETTING(KeyPressedMode, 0, 0, 1),
        INT_SETTING(AlignMeshSmooth, 1, 1, 0),
        INT_SETTING(AlignMultiPassMode, 0, 0, 1),
        INT_SETTING(POIAllowMode, 0, 0, 1),
        {"POI.active", [] { return double(poi().active); }, nullptr, 0, 0, 0},
        {"POI.x", [] { return double(poi().x); }, nullptr, 0.5, 0.5, 0},
        {"POI.y", [] { return double(poi().y); }, nullptr, 0.5, 0.5, 0},
        {"POI.size", [] { return double(poi().size); }, nullptr, 0.1, 0.1, 0},
    };
    return table;
}

// Values come back in table order, so index i of a snapshot always belongs to row i. The tests
// rely on this when they compare snapshots with the table or with each other.
std::vector<double> readAll()
{
    std::vector<double> values;
    for (const Setting& s : settings()) values.push_back(s.get());
    return values;
}

// Taken during static initialisation, before any test has touched a setting.
const std::vector<double> g_valuesAtLoad = readAll();

void expectSame(const char* name, double expected, double actual)
{
    // Both sides are narrowed first because many settings are stored as float: 0.65 read back
    // through a float is not equal to the double 0.65 in the table.
    EXPECT_FLOAT_EQ(static_cast<float>(expected), static_cast<float>(actual)) << name;
}

// Every setting away from its start value, including those without a plain setter.
void dirtyAll()
{
    for (const Setting& s : settings())
        if (s.set) s.set(s.probe);
    // Type 3 stores 0.299, 0.587, 0.114, and the next call stores 1, 0.2, 0.9, 0.3. All seven
    // differ from their start values, which the check after dirtyAll requires.
    MP_UI_SetLuminanzConv(3);
    MP_UI_SetPOIData(1, 0.2f, 0.9f, 0.3f);
}

class SettingsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The start state leaves the thread count alone, so it has to be set by hand. Otherwise a
        // test could inherit the 7 that an earlier test wrote.
        MP_UI_SetIdealThreadCount(32);
        MP_InitSettingsDefaults();
    }
};

TEST(SettingsStartTest, LoadTimeValues)
{
    const auto& table = settings();
    // Stops the test on a mismatch, because the loop below indexes both containers with the same
    // i.
    ASSERT_EQ(table.size(), g_valuesAtLoad.size());
    for (size_t i = 0; i < table.size(); ++i) expectSame(table[i].name, table[i].atLoad, g_valuesAtLoad[i]);
    // The colour has no row in the table and is therefore checked here by reading the global
    // directly.
    EXPECT_EQ(MP_sliderischangedcolor, 0xFF8528);
}

TEST(SettingsStartTest, InitDefaultsResetsEverySettingButThreadCount)
{
    dirtyAll();
    for (const Setting& s : settings()) {
        // A probe equal to the start value would let the check after the reset pass even if the
        // reset forgot that setting. This guard also catches a setter that does nothing or clamps
        // the probe back to the start value.
        ASSERT_NE(static_cast<float>(s.get()), static_cast<float>(s.afterInit))
            << s.name << " was not moved away from its start value";
    }
    // From here each value must have returned to its afterInit column, except the thread count,
    // which must still hold its probe 7.
    MP_InitSettingsDefaults();
    for (const Setting& s : settings()) {
        if (s.initResets)
            expectSame(s.name, s.afterInit, s.get());
        else
            expectSame(s.name, s.probe, s.get());
    }
    // Calling it again changes nothing.
    const auto once = readAll();
    MP_InitSettingsDefaults();
    // Compares the doubles exactly, since repeating the same stores must give identical bits and
    // not merely close values.
    EXPECT_EQ(once, readAll());
}

TEST_F(SettingsTest, EachSetterWritesOnlyItsOwnSetting)
{
    const auto& table = settings();
    for (size_t i = 0; i < table.size(); ++i) {
        if (!table[i].set) continue;
        // Resets before each row so that the probe of the previous row is not mistaken for a side
        // effect. The progress setter also depends on it: it accepts only rising values, so 0.75
        // is stored because the reset took it back to 0.
        MP_InitSettingsDefaults();
        MP_UI_SetIdealThreadCount(32);
        const auto before = readAll();
        table[i].set(table[i].probe);
        // Comparing the two full snapshots checks each setter against all rows, including those
        // without a setter. Unchanged rows are compared exactly; only the written one goes through
        // the float comparison.
        const auto after = readAll();
        for (size_t j = 0; j < table.size(); ++j) {
            if (j == i)
                expectSame(table[i].name, table[i].probe, after[j]);
            else
                EXPECT_EQ(before[j], after[j]) << "setting " << table[i].name << " changed " << table[j].name;
        }
    }
}

TEST_F(SettingsTest, ClampingSetters)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // One signature takes float for all setters, so the integer settings convert the input back
    // with int(v). Each function sets and then reads back, and its result is what the clamp left
    // in the store.
    struct Case {
        const char* what;
        double (*apply)(float);
        float input;
        float expected;
    };
    auto idealThreads = [](float v) {
        MP_UI_SetIdealThreadCount(int(v));
        return double(MP_UI_GetIdealThreadCount());
    };
    // The factor stays within 0..1. NaN must end as 0: it fails every ordered comparison, so a
    // clamp that only tests for too low and too high would let it through.
    auto scaling = [](float v) {
        MP_UI_SetPreviewScalingFactor(v);
        return double(MP_UI_GetPreviewScalingFactor());
    };
    auto previewSize = [](float v) {
        MP_UI_SetPreviewSize(v);
        return double(MP_UI_GetPreviewSize());
    };
    // The range ends are 0.01 and 9.99, so an input of 0.001 or 12 is pulled to the nearer end. A
    // gamma of 0 therefore cannot be stored, which matters wherever its reciprocal is used.
    auto gamma = [](float v) {
        MP_UI_SetHDRGammaValue(v);
        return double(MP_UI_GetHDRGammaValue());
    };
    auto compression = [](float v) {
        MP_UI_SetCompressionLevel(int(v));
        return double(MP_UI_GetCompressionLevel());
    };
    auto integral = [](float v) {
        MP_UI_SetIntegralHDRMultiplier(v);
        return double(MP_UI_GetIntegralHDRMultiplier());
    };
    // Only a lower bound of 0 is checked here. The largest input tried is 6, so the rows say
    // nothing about an upper limit.
    auto tm3d = [](float v) {
        MP_UI_SetTM3dIterations(int(v));
        return double(MP_UI_GetTM3dIterations());
    };
    const Case cases[] = {
        {"ideal threads", idealThreads, 0, 1},
        {"ideal threads", idealThreads, -5, 1},
        {"ideal threads", idealThreads, 12, 12},
        {"scaling", scaling, 1.5f, 1.0f},
        {"scaling", scaling, -0.2f, 0.0f},
        {"scaling", scaling, 0.37f, 0.37f},
        {"scaling", scaling, nan, 0.0f},
        {"preview size", previewSize, 0.05f, 0.1f},
        {"preview size", previewSize, 0.1f, 0.1f},
        {"preview size", previewSize, 25.0f, 25.0f},
        {"gamma", gamma, 0.001f, 0.01f},
        {"gamma", gamma, 12.0f, 9.99f},
        {"gamma", gamma, 1.8f, 1.8f},
        {"compression", compression, 9, 5},
        {"compression", compression, -1, 0},
        {"compression", compression, 3, 3},
        {"integral", integral, 40.0f, 31.0f},
        {"integral", integral, -2.0f, 0.0f},
        {"integral", integral, 12.5f, 12.5f},
        {"tm3d", tm3d, -3, 0},
        {"tm3d", tm3d, 6, 6},
    };
    for (const Case& c : cases) EXPECT_FLOAT_EQ(c.expected, float(c.apply(c.input))) << c.what << " " << c.input;
}

TEST_F(SettingsTest, CalcModeFollowsDeviceBudgets)
{
    struct Case {
        double cpuBudget, gpuBudget;
        int start, request, expected;
    };
    // A device with a budget of 0 cannot be chosen. A GPU request falls back to OpenCL on the CPU
    // if that has a budget, as in the first row, and otherwise to the plain CPU mode. An OpenCL
    // CPU request never moves to the GPU, even when only the GPU has a budget. MP_CALCMODE_NONE
    // and the unknown requests 7 and -1 keep the mode that was active before.
    const Case cases[] = {
        {1e9, 0, 0, MP_CALCMODE_OPENCL_GPU, MP_CALCMODE_OPENCL_CPU},
        {0, 0, 0, MP_CALCMODE_OPENCL_GPU, MP_CALCMODE_CPU},
        {1e9, 2e9, 0, MP_CALCMODE_OPENCL_GPU, MP_CALCMODE_OPENCL_GPU},
        {1e9, 2e9, 0, MP_CALCMODE_OPENCL_CPU, MP_CALCMODE_OPENCL_CPU},
        {0, 2e9, 0, MP_CALCMODE_OPENCL_CPU, MP_CALCMODE_CPU},
        {1e9, 2e9, 3, MP_CALCMODE_CPU, MP_CALCMODE_CPU},
        {1e9, 2e9, 2, 7, 2},
        {1e9, 2e9, 3, MP_CALCMODE_NONE, 3},
        {1e9, 2e9, 2, -1, 2},
    };
    for (const Case& c : cases) {
        MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU, c.cpuBudget);
        MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_GPU, c.gpuBudget);
        // Writes the global directly because the setter would apply the fallback rules to the
        // start value too. The start matters for the last three rows, where the request must be
        // ignored.
        MP_calcmode = c.start;
        MP_UI_SetCalcMode(c.request);
        EXPECT_EQ(c.expected, MP_UI_GetCalcMode())
            << "request " << c.request << " budgets " << c.cpuBudget << "/" << c.gpuBudget;
    }
}

TEST_F(SettingsTest, MaxMemAllocSizeByMode)
{
    MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_GPU, 24e6);
    EXPECT_DOUBLE_EQ(24e6, MP_UI_GetMaxMemAllocSize(MP_CALCMODE_OPENCL_GPU));
    // 24e6 bytes give 2.0, so the conversion counts 12 bytes per pixel and a million pixels per
    // megapixel.
    EXPECT_DOUBLE_EQ(2.0, MP_UI_GetMegapixelMaxMemAllocSize(MP_CALCMODE_OPENCL_GPU));
    // Out-of-range modes neither write outside the table nor read from it.
    MP_UI_SetMaxMemAllocSize(4, 5e9);
    MP_UI_SetMaxMemAllocSize(-1, 5e9);
    EXPECT_DOUBLE_EQ(0.0, MP_UI_GetMaxMemAllocSize(4));
    EXPECT_DOUBLE_EQ(0.0, MP_UI_GetMegapixelMaxMemAllocSize(-1));
    EXPECT_DOUBLE_EQ(24e6, MP_UI_GetMaxMemAllocSize(MP_CALCMODE_OPENCL_GPU));
    EXPECT_DOUBLE_EQ(0.0, MP_UI_GetMaxMemAllocSize(MP_CALCMODE_NONE));
}

TEST_F(SettingsTest, ImageSizeLimiter)
{
    struct Case {
        int w, h, startMode;
        int ow, oh, mode;
    };
    // Both sides are halved until neither exceeds 16383, and the mode doubles with each step:
    // 40000x30000 goes to 20000x15000 in mode 2, then to 10000x7500 in mode 4. The row 101x70001
    // needs three steps, 101 -> 50 -> 25 -> 12, and ends in mode 8. The negative width comes back
    // unchanged and leaves the mode at 2.
    const Case cases[] = {
        {40000, 30000, 1, 10000, 7500, 4},  {20000, 400, 1, 10000, 200, 2},
        {400, 300, 8, 400, 300, 8},  // small picture: mode untouched
        {600, 400, 8, 600, 400, 1},  // large enough: mode restarts at 1
        {16383, 16383, 4, 16383, 16383, 1}, {16384, 100, 1, 8192, 50, 2},
        {101, 70001, 1, 12, 8750, 8},  // odd sizes halve towards zero
        {-40000, 300, 2, -40000, 300, 2},
    };
    for (const Case& c : cases) {
        MP_UI_SetImageSizeMode(c.startMode);
        unsigned uw = 0, uh = 0;
        MP_UI_CalcImageSize(c.w, c.h, &uw, &uh);
        // The expected value is cast like the output, so the row with -40000 compares as
        // 4294927296 for a 32-bit unsigned.
        EXPECT_EQ(static_cast<unsigned>(c.ow), uw) << c.w << "x" << c.h;
        EXPECT_EQ(static_cast<unsigned>(c.oh), uh) << c.w << "x" << c.h;
        EXPECT_EQ(c.mode, MP_UI_GetImageSizeMode()) << c.w << "x" << c.h;

        // The first call may have changed the mode, and for small pictures the result depends on
        // the mode found. Without this line the signed call would start from a different state
        // than the unsigned one.
        MP_UI_SetImageSizeMode(c.startMode);
        int sw = 0, sh = 0;
        MP_UI_CalcImageSizeSigned(c.w, c.h, &sw, &sh);
        EXPECT_EQ(c.ow, sw);
        EXPECT_EQ(c.oh, sh);
        EXPECT_EQ(c.mode, MP_UI_GetImageSizeMode());
    }
    // The mode is still updated when both outputs are null. The last row left it at 2, so the 4
    // comes from this call, and it also shows that counting restarts at 1, since doubling twice
    // from 2 would give 8.
    MP_UI_CalcImageSizeSigned(40000, 30000, nullptr, nullptr);
    EXPECT_EQ(4, MP_UI_GetImageSizeMode());
}

TEST_F(SettingsTest, PreviewScalingFactorFromResolution)
{
    EXPECT_FLOAT_EQ(0.25f, MP_UI_GetPreviewScalingFactorFromResolution(4000, 3000, 1000, 750));
    // A portrait picture in a landscape view is matched longer side to longer side: 800/4000 =
    // 0.2, the same as 600/3000. Dividing width by width would give 0.267 and height by height
    // 0.15.
    EXPECT_FLOAT_EQ(0.2f, MP_UI_GetPreviewScalingFactorFromResolution(3000, 4000, 800, 600));
    // A picture without size has nothing to scale and would lead to a division by zero, so the
    // neutral factor 1 is expected.
    EXPECT_FLOAT_EQ(1.0f, MP_UI_GetPreviewScalingFactorFromResolution(0, 0, 800, 600));
}

TEST_F(SettingsTest, DerivedColours)
{
    struct Case {
        const char* what;
        int (*get)(int);
        void (*set)(int);
        int stored, variant, expected;
    };
    // Each channel is scaled on its own and cut down to a whole number. Variant 0 halves it, 0x8F
    // = 143 -> 71 = 0x47, and variant 2 multiplies by 1.5, 143 -> 214 = 0xD6. Variant 3 triples
    // line colours only, capped at 255, while fill and border return the stored colour. The row
    // with 0x01FF4080 shows that bits above the 24 colour bits are dropped.
    const Case cases[] = {
        {"line", MP_UI_GetLineColor, MP_UI_SetLineColor, 0x8F8F8F, 3, 0xFFFFFF},
        {"line", MP_UI_GetLineColor, MP_UI_SetLineColor, 0x8F8F8F, 0, 0x474747},
        {"line", MP_UI_GetLineColor, MP_UI_SetLineColor, 0x8F8F8F, 2, 0xD6D6D6},
        {"line", MP_UI_GetLineColor, MP_UI_SetLineColor, 0x102030, 3, 0x306090},
        {"line", MP_UI_GetLineColor, MP_UI_SetLineColor, 0x7F8F9F, 5, 0x7F8F9F},
        {"line", MP_UI_GetLineColor, MP_UI_SetLineColor, 0x01FF4080, 1, 0xFF4080},
        {"fill", MP_UI_GetFillColor, MP_UI_SetFillColor, 0x9F9F9F, 2, 0xEEEEEE},
        {"fill", MP_UI_GetFillColor, MP_UI_SetFillColor, 0x9F9F9F, 3, 0x9F9F9F},
        {"fill", MP_UI_GetFillColor, MP_UI_SetFillColor, 0xFF0080, 0, 0x7F0040},
        {"fill", MP_UI_GetFillColor, MP_UI_SetFillColor, 0xB01020, 2, 0xFF1830},
        {"border", MP_UI_GetBorderColor, MP_UI_SetBorderColor, 0x3F3F3F, 0, 0x1F1F1F},
        {"border", MP_UI_GetBorderColor, MP_UI_SetBorderColor, 0x3F3F3F, 2, 0x5E5E5E},
        {"border", MP_UI_GetBorderColor, MP_UI_SetBorderColor, 0x3F3F3F, 3, 0x3F3F3F},
    };
    for (const Case& c : cases) {
        c.set(c.stored);
        EXPECT_EQ(c.expected, c.get(c.variant)) << c.what << " " << std::hex << c.stored << " variant " << c.variant;
    }
}

TEST_F(SettingsTest, SliderAndCheckerBoardColoursFollowBackground)
{
    // The slider colour mixes 70 % of 0xFF8528 with 30 % of the start background 0x2E2E2E. For red
    // this is (255 * 70 + 46 * 30) / 100 = 192 = 0xC0. The sum must be formed before the integer
    // division, or the fractions would be lost twice.
    EXPECT_EQ(0xC06A29, MP_UI_GetSliderIsChangedColor());
    EXPECT_EQ(0x353535, MP_UI_GetCheckerBoardColor(100));
    // Each background channel of 46 becomes 46 / 2 + 30 = 53 = 0x35 at 100 %. Half of that is
    // 26.5, cut to 26 = 0x1A. The negative percentage below must end at black and not produce
    // negative channels.
    EXPECT_EQ(0x1A1A1A, MP_UI_GetCheckerBoardColor(50));
    EXPECT_EQ(0x000000, MP_UI_GetCheckerBoardColor(-20));
    EXPECT_EQ(MP_UI_GetCheckerBoardColor(1000), MP_UI_GetCheckerBoardColor(2000));

    MP_UI_SetBackgroundColor(0x00FF00);
    // r: 255*70/100 = 178, g: (133*70 + 255*30)/100 = 169, b: 40*70/100 = 28
    EXPECT_EQ(0xB2A91C, MP_UI_GetSliderIsChangedColor());
    // channels (k/2 + 30) at 100 % and 200 %, the latter capped at 255
    EXPECT_EQ(0x1E9D1E, MP_UI_GetCheckerBoardColor(100));
    EXPECT_EQ(0x3CFF3C, MP_UI_GetCheckerBoardColor(200));
}

TEST_F(SettingsTest, LuminanceWeightsByType)
{
    struct Case {
        int type;
        float set[3];    // stored by MP_UI_SetLuminanzConv
        float shown[3];  // given by MP_UI_GetLuminanzConvFromType
    };
    // Type 1 differs between the two functions only in green: the store gets 0.3334 so that the
    // three weights add up to 1, while the query reports 0.3333 for all channels.
    const Case cases[] = {
        {1, {0.3333f, 0.3334f, 0.3333f}, {0.3333f, 0.3333f, 0.3333f}},
        {2, {0.2125f, 0.7154f, 0.0721f}, {0.2125f, 0.7154f, 0.0721f}},
        {3, {0.299f, 0.587f, 0.114f}, {0.299f, 0.587f, 0.114f}},
    };
    for (const Case& c : cases) {
        // Starts from weights that match none of the three types, so a setter that ignored the
        // type could not pass with values left by the previous row.
        MP_UI_SetLuminanzConvRGB(0.5f, 0.25f, 0.25f);
        MP_UI_SetLuminanzConv(c.type);
        float r, g, b;
        MP_UI_GetLuminanzConvRGB(&r, &g, &b);
        EXPECT_FLOAT_EQ(c.set[0], r) << c.type;
        EXPECT_FLOAT_EQ(c.set[1], g) << c.type;
        EXPECT_FLOAT_EQ(c.set[2], b) << c.type;

        // The variables still hold the weights just read. Setting them to -1 makes sure that the
        // next values come from MP_UI_GetLuminanzConvFromType.
        r = g = b = -1;
        MP_UI_GetLuminanzConvFromType(c.type, &r, &g, &b);
        EXPECT_FLOAT_EQ(c.shown[0], r) << c.type;
        EXPECT_FLOAT_EQ(c.shown[1], g) << c.type;
        EXPECT_FLOAT_EQ(c.shown[2], b) << c.type;
    }
    // Unknown types change nothing, in the store or in the outputs.
    MP_UI_SetLuminanzConv(2);
    // Type 2 was stored first, so the green and blue weights of neither call may replace it; red
    // is read back as 0.2125 further down.
    MP_UI_SetLuminanzConv(0);
    MP_UI_SetLuminanzConv(4);
    float r = -1, g = -1, b = -1;
    MP_UI_GetLuminanzConvFromType(4, &r, &g, &b);
    EXPECT_EQ(-1.0f, r);
    EXPECT_EQ(-1.0f, g);
    EXPECT_EQ(-1.0f, b);
    MP_UI_GetLuminanzConvRGB(&r, nullptr, nullptr);  // null outputs are skipped
    EXPECT_FLOAT_EQ(0.2125f, r);
    MP_UI_GetLuminanzConvFromType(3, nullptr, &g, nullptr);
    EXPECT_FLOAT_EQ(0.587f, g);
}

TEST_F(SettingsTest, LuminanceWeightsFromRGBAreNormalised)
{
    struct Case {
        float in[3], stored[3];
    };
    // The weights are divided by their sum: 2, 1, 1 add up to 4 and are stored as 0.5, 0.25, 0.25.
    // Three zeros stay zero, since dividing by their sum would give NaN.
    const Case cases[] = {
        {{0.3333f, 0.3333f, 0.3333f}, {1 / 3.0f, 1 / 3.0f, 1 / 3.0f}},
        {{2.0f, 1.0f, 1.0f}, {0.5f, 0.25f, 0.25f}},
        {{0, 0, 0}, {0, 0, 0}},
        {{-1.0f, 0.5f, 0.25f}, {-1.0f, 0.5f, 0.25f}},  // sum <= 0: stored unscaled
    };
    for (const Case& c : cases) {
        MP_UI_SetLuminanzConvRGB(c.in[0], c.in[1], c.in[2]);
        for (int i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(c.stored[i], lum(i)) << c.in[0] << "," << c.in[1] << "," << c.in[2];
        // Other code may read the global array directly, so it must hold the scaled weights too
        // and not the raw input.
        for (int i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(c.stored[i], MP_LuminanzConv[i]);
    }
}

TEST_F(SettingsTest, GlobalProgressOnlyRises)
{
    MP_UI_SetGlobalCalculationProgress(0.6f);
    // A lower value is dropped without an error, so callers that report out of order cannot make
    // the progress run backwards.
    MP_UI_SetGlobalCalculationProgress(0.4f);
    EXPECT_FLOAT_EQ(0.6f, MP_UI_GetGlobalCalculationProgress());
    // NaN has to be ignored as well. If it were stored, later comparisons with it would all be
    // false and the progress could get stuck.
    MP_UI_SetGlobalCalculationProgress(std::numeric_limits<float>::quiet_NaN());
    EXPECT_FLOAT_EQ(0.6f, MP_UI_GetGlobalCalculationProgress());
    MP_UI_SetGlobalCalculationProgress(1.5f);
    EXPECT_FLOAT_EQ(1.0f, MP_UI_GetGlobalCalculationProgress());

    // A new calculation has to reset first: after 1.0 has been reached, no value passed to the
    // setter can lower the progress again.
    MP_UI_ResetGlobalCalculationProgress();
    EXPECT_FLOAT_EQ(0.0f, MP_UI_GetGlobalCalculationProgress());
    MP_UI_SetGlobalCalculationProgress(-0.3f);
    EXPECT_FLOAT_EQ(0.0f, MP_UI_GetGlobalCalculationProgress());
    MP_UI_SetGlobalCalculationProgress(0.4f);
    EXPECT_FLOAT_EQ(0.4f, MP_UI_GetGlobalCalculationProgress());
}

TEST_F(SettingsTest, GlobalProgressKeepsMaximumUnderConcurrentCallers)
{
    constexpr int kThreads = 4;
    constexpr int kSteps = 20000;
    // A lost update depends on the timing of the threads, so several rounds raise the chance of
    // hitting one.
    for (int round = 0; round < 5; ++round) {
        MP_UI_ResetGlobalCalculationProgress();
        std::vector<std::thread> threads;
        for (int t = 0; t < kThreads; ++t) {
            // Captures t by value because the loop variable changes while the threads run. With k
            // = 19999 and t = 3 the numerator is 79999, equal to the denominator, so exactly one
            // call in each round passes 1.0. If testing and storing were two separate steps, a
            // slower thread could overwrite that maximum with a smaller value.
            threads.emplace_back([t] {
                // Interleaved rising values; the overall maximum comes from the last thread.
                for (int k = 0; k < kSteps; ++k)
                    MP_UI_SetGlobalCalculationProgress(float(k * kThreads + t) / float(kSteps * kThreads - 1));
            });
        }
        // Joining waits for the last store, so the value read below is final and no thread of this
        // round can write after the next reset.
        for (auto& th : threads) th.join();
        EXPECT_FLOAT_EQ(1.0f, MP_UI_GetGlobalCalculationProgress());
    }
}

TEST_F(SettingsTest, PointOfInterestClampedAndNullOutputsSkipped)
{
    // Each of the three values is clamped to 0..1 on its own: -0.5 -> 0, 1.5 -> 1 and size 2 -> 1.
    MP_UI_SetPOIData(1, -0.5f, 1.5f, 2.0f);
    Poi p = poi();
    EXPECT_EQ(1, p.active);
    EXPECT_FLOAT_EQ(0.0f, p.x);
    EXPECT_FLOAT_EQ(1.0f, p.y);
    EXPECT_FLOAT_EQ(1.0f, p.size);

    MP_UI_SetPOIData(0, 0.25f, 0.75f, 0.2f);
    float x = -1;
    // Only x is asked for. Its start value -1 shows that the one output given is still written
    // when the others are null.
    MP_UI_GetPOIData(nullptr, &x, nullptr, nullptr);
    EXPECT_FLOAT_EQ(0.25f, x);
    p = poi();
    EXPECT_EQ(0, p.active);
    EXPECT_FLOAT_EQ(0.75f, p.y);
    EXPECT_FLOAT_EQ(0.2f, p.size);
}

TEST_F(SettingsTest, DeGhostLocalMethodIsAnnounced)
{
    testing::internal::CaptureStdout();
    MP_UI_SetDeGhostLocalMethod(2);
    // The announcement may still sit in the stdio buffer, so it is flushed before the captured
    // text is fetched.
    std::fflush(stdout);
    EXPECT_EQ("DeGhostLocalMethod: 2\n", testing::internal::GetCapturedStdout());
    EXPECT_EQ(2, MP_UI_GetDeGhostLocalMethod());
}

TEST_F(SettingsTest, CancelRequestVisibleThroughGlobal)
{
    MP_UI_SetIsCalculatingCancelRequest(1);
    // Reads and writes the atomic directly to show that it and the accessors share one value. A
    // loop polling the global thus sees a request made through the setter, and clearing the global
    // is visible to the getter.
    EXPECT_EQ(1, MP_isCalculatingCancelRequest.load());
    MP_isCalculatingCancelRequest = 0;
    EXPECT_EQ(0, MP_UI_GetIsCalculatingCancelRequest());
}

// ---------------------------------------------------------------------------------------------
// Machine queries

std::uint64_t meminfoBytes(const char* key)
{
    // Reads the Linux memory table. The result is 0 if the file cannot be opened or the key does
    // not occur, so callers check for a plausible value before using it.
    std::FILE* f = std::fopen("/proc/meminfo", "r");
    if (!f) return 0;
    char line[256];
    unsigned long long kb = 0;
    // The colon ends the key, so a name that merely begins with the same letters does not match.
    const std::string prefix = std::string(key) + ":";
    while (std::fgets(line, sizeof line, f)) {
        // rfind with position 0 can only match at the start of the line, which makes it a test for
        // the prefix.
        if (std::string(line).rfind(prefix, 0) == 0) {
            std::sscanf(line + prefix.size(), "%llu", &kb);
            break;
        }
    }
    std::fclose(f);
    // The table gives its sizes in units of 1024 bytes.
    return static_cast<std::uint64_t>(kb) * 1024;
}

TEST(SettingsMachineTest, DiskSpace)
{
    double total = 0, free = 0;
    MP_UI_GetDiskSpaceInformationInGB("/", &total, &free);
    EXPECT_GT(total, 0.0);
    EXPECT_GE(free, 0.0);
    EXPECT_LE(free, total);

    MP_UI_GetDiskSpaceInformationInGB("/nonexistent/brelvio/folder", &total, &free);
    EXPECT_EQ(-1.0, total);
    EXPECT_EQ(-1.0, free);

    // The failed query above left -1 in both variables. Clearing them makes sure that the null
    // path writes its own error values.
    total = free = 0;
    MP_UI_GetDiskSpaceInformationInGB(nullptr, &total, &free);
    EXPECT_EQ(-1.0, total);
    EXPECT_EQ(-1.0, free);
    // Nothing is left to compare here; the call only has to return with both outputs null.
    MP_UI_GetDiskSpaceInformationInGB("/", nullptr, nullptr);
}

TEST(SettingsMachineTest, MemoryInformation)
{
    float total = 0, usable = 0;
    ASSERT_EQ(0, MP_UI_GetMemoryInformation(&total, &usable));
    const double installedMB = double(meminfoBytes("MemTotal")) / (1024.0 * 1024.0);
    ASSERT_GT(installedMB, 0.0);
    // The total is a float in units of 1024 * 1024 bytes, so a difference of up to 1 allows for
    // rounding.
    EXPECT_NEAR(installedMB, total, 1.0);
    EXPECT_GE(usable, 1024.0f);
    // The usable share has a floor of 1024. On a machine with less memory than that it may exceed
    // the total, which is why the limit is at least 1025.
    EXPECT_LT(usable, std::max(total, 1025.0f));

    // The usable share needs the total; without it the default stays.
    usable = 0;
    EXPECT_EQ(0, MP_UI_GetMemoryInformation(nullptr, &usable));
    EXPECT_EQ(2047.0f, usable);
    EXPECT_EQ(0, MP_UI_GetMemoryInformation(&total, nullptr));
    EXPECT_NEAR(installedMB, total, 1.0);
}

TEST(SettingsMachineTest, ThreadsFromMemorySize)
{
    // The arguments multiply to the bytes of one job. Zero bytes must not end in a division by
    // zero, and both this row and the small 64 * 64 * 6 = 24576 bytes give the upper limit of 32.
    EXPECT_EQ(32, MP_UI_getPossibleThreadsFromMemorySize(6000, 4000, 0));
    EXPECT_EQ(32, MP_UI_getPossibleThreadsFromMemorySize(64, 64, 6));
    // Far beyond any memory; the last two wrap around 64 bits when multiplied naively
    // (2^31 * 2^31 * 16 wraps to 0 bytes).
    EXPECT_EQ(1, MP_UI_getPossibleThreadsFromMemorySize(65535, 65535, 65535));
    // Even a job that can never fit gets one thread, so the result is never 0.
    EXPECT_EQ(1, MP_UI_getPossibleThreadsFromMemorySize(0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu));
    EXPECT_EQ(1, MP_UI_getPossibleThreadsFromMemorySize(0x80000000u, 0x80000000u, 16));

    // A job of available / 4.5 bytes fits four times (with room for the memory to move a bit).
    const std::uint64_t available = meminfoBytes("MemAvailable");
    ASSERT_GT(available, 64u << 20);
    // Four jobs take 4 / 4.5 = 89 % of the available memory and five would take 111 %. The answer
    // stays 4 while the available amount drifts by less than about a tenth between this reading
    // and the call.
    const std::uint64_t job = static_cast<std::uint64_t>(double(available) / 4.5);
    // Turns the job size back into a width for 1024 rows and a factor of 6. With 9 GiB available
    // the job is 2 GiB and the width 2147483648 / 6144 = 349525; cutting the fraction loses less
    // than 6144 bytes.
    const unsigned width = static_cast<unsigned>(job / (1024 * 6));
    EXPECT_EQ(4, MP_UI_getPossibleThreadsFromMemorySize(width, 1024, 6));
}

}  // namespace
