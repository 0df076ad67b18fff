/*
 * Checks the kernel tables and the lookup functions that answer questions about a kernel by its
 * name, such as its size, its importance, whether it must run on the CPU and whether it has work
 * to do. Most tests loop over a list of cases, build a parameter record with the values a case
 * names, and compare the answer with a fixed expectation. Some answers also depend on process-wide
 * settings and speed flags, so those tests share a fixture that sets known values first and puts
 * the settings back afterwards. The table tests read the rows directly and need no fixture. The
 * last test covers the bounded name copy, whose shortened results must be unknown to the lookups
 * as well.
 */
#include <climits>
#include <cmath>
#include <cstring>
#include <initializer_list>
#include <iterator>
#include <limits>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "MP_KernelRegistry.h"
#include "MP_KernelSpeedFlags.h"
#include "MP_KernelTable.h"
#include "MP_Params.h"
#include "MP_Settings.h"
#include "MP_Status.h"

namespace {

// The result is a temporary string, so a c_str() taken from it inside a call is valid only until
// that call's statement ends. Code that needs the pointer for longer keeps the string in a
// variable first.
std::string K(const char* op) { return std::string("MP_calcPixel") + op; }

// A 300-character name that begins with a real kernel name.
std::string longName() { return K("Enhance") + std::string(300 - K("Enhance").size(), 'x'); }

// Registry inputs outside the record start from their defaults and are restored afterwards.
class KernelRegistry : public testing::Test {
protected:
    // The old values are read before the defaults are written; in the other order TearDown would
    // restore the defaults instead of what was there. Adaptive mode 0 and a pack of 1 are the
    // baseline that the expected numbers assume.
    void SetUp() override
    {
        m_adaptive = MP_UI_GetAdaptiveLumPerPixelMode();
        m_pack = MP_UI_GetPixelPerKernelPack();
        MP_UI_SetAdaptiveLumPerPixelMode(0);
        MP_UI_SetPixelPerKernelPack(1);
    }
    // Runs after a failed assertion too, so a test may change the settings and return early. The
    // two speed flags are not saved: they go back to 0, the value that the benchmark row test
    // expects to find.
    void TearDown() override
    {
        MP_UI_SetAdaptiveLumPerPixelMode(m_adaptive);
        MP_UI_SetPixelPerKernelPack(m_pack);
        forceCPU_MP_calcPixelHDRlinear = 0;
        forceCPU_MP_calcPixelSharpen = 0;
    }

    // A record with the given first values of parameter rows, everything else zero.
    static MP_Params record(std::initializer_list<std::pair<int, float>> rows, float scale = 1.0f)
    {
        // Value initialisation zeroes all sliders, so a case only has to list the rows it cares
        // about. The scale defaults to 1 because a scale of 0 would turn the sizes that are
        // multiplied by it into 0.
        MP_Params p{};
        p.previewscalingfactor = scale;
        for (auto [row, value] : rows) p.p[row][0] = value;
        return p;
    }

private:
    int m_adaptive = 0;
    int m_pack = 0;
};

}  // namespace

TEST(KernelTable, HoldsTheDispatchListOnceWithoutPrefixClashes)
{
    // A set drops repeats, so the count below is one of distinct names: a row entered twice in
    // place of another gives 270 and fails.
    std::set<std::string> names;
    for (const MP_KernelEntry& e : MP_kernelTable) {
        // Fatal, because the lines below hand the name to strncmp and to std::string, and neither
        // accepts null.
        ASSERT_NE(e.name, nullptr);
        // 12 is the length of the prefix, so the comparison stops right before the operator part
        // of the name.
        EXPECT_EQ(std::strncmp(e.name, "MP_calcPixel", 12), 0) << e.name;
        names.insert(e.name);
    }
    EXPECT_EQ(names.size(), 271u);

    // Starts from the dispatch names, so the sum of 271 and 15 further down also fails if a
    // registry-only name repeats one of them.
    std::set<std::string> all = names;
    for (const MP_KernelEntry& e : MP_registryOnlyKernels) {
        ASSERT_NE(e.name, nullptr);
        // A registry-only row has properties but nothing to run, hence the null driver and the
        // failed dispatcher lookup on the next line.
        EXPECT_EQ(e.driver, nullptr) << e.name;
        EXPECT_EQ(MP_FindKernel(e.name), nullptr) << e.name << " must not reach the dispatcher";
        all.insert(e.name);
    }
    EXPECT_EQ(all.size(), 271u + 15u);

    // Exact matching relies on no name being a leading part of another.
    for (const std::string& a : all)
        for (const std::string& b : all) {
            if (a != b) {
                // rfind with position 0 tests only the start of b: it returns 0 if b begins with
                // a, and npos otherwise. Both orders of a pair come up in the two loops, so one
                // direction per step is enough.
                EXPECT_NE(b.rfind(a, 0), 0u) << a << " is a prefix of " << b;
            }
        }
}

TEST_F(KernelRegistry, NamesOutsideTheTablesGetTheDefaults)
{
    const std::string longest = longName();
    // Near misses of real names: a shared beginning (HDR), one letter too many (SharpenX), wrong
    // case (sharpen) and a missing prefix (Enhance). A lookup that matched prefixes or ignored
    // case would find a row for some of them.
    const std::string outside[] = {K("Unknown"), K("3duv"), K("HDR"), K("HDRfocusstack"), K("SharpenX"), K("sharpen"),
                                   "Enhance",    "",        longest};
    // With zero sliders a known kernel can answer differently: Sharpen reports no work and Enhance
    // has size 0. The 1 and the 500 expected below therefore show that no row was found.
    const MP_Params p = record({{0, 0.0f}, {1, 0.0f}, {2, 0.0f}});
    // This mode sends some tone mapping kernels to the CPU; an unknown name must still answer 0
    // while it is on.
    MP_UI_SetAdaptiveLumPerPixelMode(1);
    // The pointers borrow from the strings in outside, which must stay alive and unchanged until
    // the loop is done.
    std::vector<const char*> names;
    for (const std::string& n : outside) names.push_back(n.c_str());
    // A null name counts as an unknown one and gets the same answers as the empty string.
    names.push_back(nullptr);
    for (const char* n : names) {
        SCOPED_TRACE(n ? n : "(null)");
        EXPECT_EQ(MP_UI_getKernelImportance(n), 3);
        EXPECT_EQ(MP_UI_getSpecificKernelMultiplier(n), 1.0f);
        EXPECT_EQ(MP_UI_getKernelGeometryIndex(n), -1);
        EXPECT_EQ(MP_UI_getKernelSplineIndex(n), -1);
        EXPECT_EQ(MP_UI_getKernelSize(n, &p), 500);
        EXPECT_EQ(MP_UI_checkKernelAllowsScaling(n), 1);
        EXPECT_EQ(MP_UI_checkKernelIsDetailRemove(n), 0);
        EXPECT_EQ(MP_UI_checkKernelIsFocusStacking(n), 0);
        EXPECT_EQ(MP_UI_checkKernelIsOriginalBlend(n), 0);
        EXPECT_EQ(MP_UI_checkKernelIsTonemapping(n), 0);
        EXPECT_EQ(MP_UI_checkKernelForcesCPU(n), 0);
        EXPECT_EQ(MP_UI_checkKernelNeedFullSize(n), 0);
        EXPECT_EQ(MP_UI_isKernelExecutionNeeded(n, &p), 1);
        EXPECT_EQ(MP_UI_checkKernelForcesSlowGPUExecution(n, &p), 0);
    }
}

TEST_F(KernelRegistry, PerKernelProperties)
{
    // geometry and spline are row numbers in the parameter record, with -1 for a kernel that has
    // no such row. The six fields on the last line are yes or no answers, written as 1 and 0.
    struct Case {
        const char* op;
        int importance;
        float multiplier;
        int geometry, spline;
        int scaling, fullSize, detail, focus, originalBlend, tonemapping;
    };
    const Case cases[] = {
        {"Enhance", 2, 1.0f, 5, 3, 1, 0, 0, 0, 0, 0},
        {"TMfattal", 3, 0.9f, 7, 5, 1, 0, 0, 0, 0, 1},
        {"TMintense", 3, 1.0f, 7, 5, 1, 0, 0, 0, 0, 1},
        {"Retinex", 3, 1.0f, 7, 5, 1, 0, 0, 0, 0, 1},
        {"manualbwpoint", 1, 1.0f, 3, -1, 1, 0, 0, 0, 0, 0},
        {"ManualRGBpoint", 2, 1.0f, 7, -1, 1, 0, 0, 0, 0, 0},
        {"bwpoint", 2, 1.0f, -1, -1, 1, 0, 0, 0, 0, 0},
        {"MaskLocalContrast", 1, 1.0f, 9, 2, 1, 0, 0, 0, 0, 0},
        {"SoftBorderlight", 2, 1.0f, 8, 2, 1, 0, 0, 0, 0, 0},
        {"AddGrain", 1, 1.0f, 4, -1, 1, 0, 0, 0, 0, 0},
        // Spline controls that the drivers read themselves: no spline row for the run.
        {"Cubify", 3, 1.0f, 5, -1, 1, 0, 0, 0, 0, 0},
        {"SinCity", 3, 1.0f, 3, -1, 1, 0, 0, 0, 0, 0},
        {"InvSinCity", 3, 1.0f, 3, -1, 1, 0, 0, 0, 0, 0},
        {"RGBTransform", 1, 1.0f, 10, -1, 1, 0, 0, 0, 0, 0},
        {"Warp", 3, 1.0f, 5, 3, 0, 1, 0, 0, 0, 0},
        {"Rotate", 2, 1.0f, 5, -1, 0, 1, 0, 0, 0, 0},
        {"Border", 1, 1.0f, 4, -1, 1, 1, 0, 0, 0, 0},
        {"DeNoiseRecover", 3, 1.0f, 4, 2, 1, 0, 0, 0, 1, 0},
        {"OriginalBlend", 2, 1.0f, 3, 1, 1, 0, 0, 0, 1, 0},
        {"HDRfocusstackpyramidmse", 3, 1.0f, -1, -1, 1, 0, 0, 1, 0, 0},
        {"HDRaverage", 3, 1.0f, -1, -1, 1, 0, 0, 0, 0, 0},
        {"Mandelbrot", 3, 1.0f, 6, -1, 1, 1, 0, 0, 0, 0},
        {"3dshowz", 3, 1.0f, 2, -1, 1, 0, 0, 0, 0, 0},
        {"3drotation", 3, 1.0f, 9, -1, 1, 0, 0, 0, 0, 0},
        {"DetailMedian", 3, 1.0f, -1, -1, 1, 0, 1, 0, 0, 0},
    };
    for (const Case& c : cases) {
        // Held in a variable because the ten lookups below all take a pointer into it.
        const std::string n = K(c.op);
        SCOPED_TRACE(n);
        EXPECT_EQ(MP_UI_getKernelImportance(n.c_str()), c.importance);
        // An exact float comparison: it holds because the table value and the 0.9f of the case are
        // the same literal value, with no arithmetic in between.
        EXPECT_EQ(MP_UI_getSpecificKernelMultiplier(n.c_str()), c.multiplier);
        EXPECT_EQ(MP_UI_getKernelGeometryIndex(n.c_str()), c.geometry);
        EXPECT_EQ(MP_UI_getKernelSplineIndex(n.c_str()), c.spline);
        EXPECT_EQ(MP_UI_checkKernelAllowsScaling(n.c_str()), c.scaling);
        EXPECT_EQ(MP_UI_checkKernelNeedFullSize(n.c_str()), c.fullSize);
        EXPECT_EQ(MP_UI_checkKernelIsDetailRemove(n.c_str()), c.detail);
        EXPECT_EQ(MP_UI_checkKernelIsFocusStacking(n.c_str()), c.focus);
        EXPECT_EQ(MP_UI_checkKernelIsOriginalBlend(n.c_str()), c.originalBlend);
        EXPECT_EQ(MP_UI_checkKernelIsTonemapping(n.c_str()), c.tonemapping);
    }
}

TEST_F(KernelRegistry, KernelSize)
{
    // The NaN case expects size 0. Converting a NaN to int directly is undefined in C++, so the
    // result has to come from an explicit rule.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        const char* op;
        float slider, scale;
        int size;
    };
    // Where the slider counts, the size is a factor times slider times scale, cut toward zero:
    // HDRlinear gives 50 * 0.5 * 0.5 = 12.5, so 12. Other kernels ignore the slider: StyleLomo
    // gives 100 * 0.5 = 50 here at slider 0.1, and the pack cases further down rely on 100 at
    // slider 0 and scale 1.
    const Case cases[] = {
        {"Enhance", 0.5f, 0.25f, 62},  // 62.5 truncated
        {"Enhance", 0.0f, 0.25f, 0},
        {"Enhance", -0.5f, 0.25f, -62},  // toward zero
        {"TMmeanlog", 0.5f, 1.0f, 250},
        {"RadialBlur", 0.5f, 1.0f, 100},
        {"HDRlinear", 0.5f, 0.5f, 12},
        {"DeNoiseColor", 0.9f, 0.5f, 7},
        {"ChromaticAberration", 1.0f, 1.0f, 30},
        {"DirBlur", 0.1f, 0.5f, 250},
        {"StyleLomo", 0.1f, 0.5f, 50},
        {"StyleHolga", 0.1f, 0.5f, 40},
        {"StyleButtercream", 0.1f, 0.5f, 25},
        {"AddReflector", 0.1f, 0.5f, 12},
        {"Paintbrush", 0.1f, 0.5f, 2},
        {"HDRlinBlurHorVer", 7.9f, 0.5f, 7},
        {"BokehLight", 0.1f, 0.5f, 256},
        {"MaskHDLumSharpen", 0.1f, 0.5f, 80},
        {"KernelSharpen", 0.1f, 0.5f, 25},
        {"Erode", 0.1f, 0.5f, 10},
        {"SubDeNoiseAverage", 0.1f, 0.5f, 2},
        {"SubSharpen", 0.1f, 0.5f, 1},
        {"ManualRGBpoint", 0.9f, 1.0f, 0},
        {"HDRaverage", 0.9f, 1.0f, 0},
        {"3ddof", 0.9f, 1.0f, 500},
        {"DetailRGBMedian", 0.9f, 1.0f, 500},
        {"Enhance", 1e30f, 1.0f, INT_MAX},  // saturates instead of overflowing
        {"Enhance", -1e30f, 1.0f, INT_MIN},
        {"Enhance", nan, 1.0f, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.op << " slider " << c.slider << " scale " << c.scale);
        // The slider under test goes into row 0, and the scale takes the place of the default 1.
        const MP_Params p = record({{0, c.slider}}, c.scale);
        EXPECT_EQ(MP_UI_getKernelSize(K(c.op).c_str(), &p), c.size);
    }
    // A null record reads as zeros.
    EXPECT_EQ(MP_UI_getKernelSize(K("Enhance").c_str(), nullptr), 0);
    // This size does not come from the sliders or the scale, so it stays 256 where the
    // slider-driven Enhance drops to 0.
    EXPECT_EQ(MP_UI_getKernelSize(K("BokehBlur").c_str(), nullptr), 256);
}

TEST_F(KernelRegistry, ForcesCPU)
{
    // The temporary name lives until the call has returned, which is long enough because only the
    // int result leaves the lambda.
    const auto forces = [](const char* op) { return MP_UI_checkKernelForcesCPU(K(op).c_str()); };
    EXPECT_EQ(forces("TMmeanlog"), 0);
    EXPECT_EQ(forces("TMintense"), 0);
    EXPECT_EQ(forces("TMfattal"), 1);
    // The mode is read on each call, so the same two kernels change their answer from 0 to 1 with
    // no table change. TMfattal answers 1 even with the mode off.
    MP_UI_SetAdaptiveLumPerPixelMode(1);
    EXPECT_EQ(forces("TMmeanlog"), 1);
    EXPECT_EQ(forces("TMintense"), 1);
    // Back to 0 so that the checks below depend on the speed flags and the rows alone.
    MP_UI_SetAdaptiveLumPerPixelMode(0);

    EXPECT_EQ(forces("HDRlinear"), 0);
    // Only the flag of HDRlinear is raised. HDRloglinear, whose name is close, must stay at 0,
    // which would fail if the flags were looked up by a part of the name.
    forceCPU_MP_calcPixelHDRlinear = 1;
    EXPECT_EQ(forces("HDRlinear"), 1);
    EXPECT_EQ(forces("HDRloglinear"), 0);  // each kernel reads its own flag

    // Sharpen is CPU-only whatever its benchmark flag says.
    forceCPU_MP_calcPixelSharpen = 0;
    EXPECT_EQ(forces("Sharpen"), 1);

    // Kernels that may leave the CPU under the default settings; the second list holds ones that
    // may not. ColorIntensity is in the second list although the speed-flag table has an entry for
    // it.
    for (const char* op : {"Warp", "PencilPaint", "HDRfocusstacklin", "HDRfocusstackvar", "ChromaticAberration",
                           "3drotation", "DetailLumBubble"})
        EXPECT_EQ(forces(op), 0) << op;
    for (const char* op : {"HDRfocusstackpyramidmce", "HDRaverage", "FastHDRentropy", "bwpoint", "ColorIntensity",
                           "DeNoiseLumIterHD", "ManualRGBpoint"})
        EXPECT_EQ(forces(op), 1) << op;
}

// Each benchmark row is steered by its own entry of the speed-flag table, and each entry names a
// kernel the registry knows under the key kernel.ini stores it with.
TEST_F(KernelRegistry, EveryBenchmarkRowReadsItsOwnSpeedFlag)
{
    // Filled in the loop below, where insert reports false in second if the key is already there,
    // so the failure appears at the repeated entry and not just in the final count.
    std::set<std::string> keys;
    for (const MP_KernelSpeedFlag& f : MP_KernelSpeedFlags()) {
        SCOPED_TRACE(f.kernel);
        EXPECT_NE(MP_FindRegistryKernel(f.kernel), nullptr);
        EXPECT_EQ(std::string(f.iniKey), std::string("forceCPU_") + f.kernel);
        EXPECT_TRUE(keys.insert(f.iniKey).second) << "listed twice";
    }
    EXPECT_EQ(keys.size(), 14u);

    int benchmarkRows = 0;
    for (const MP_KernelEntry& row : MP_kernelTable) {
        // Rows with another CPU rule do not follow a speed flag and are skipped. The count after
        // the loop guards against a table in which too few rows reach the checks.
        if (row.cpu != MP_CPU_BENCHMARK) continue;
        SCOPED_TRACE(row.name);
        ++benchmarkRows;
        const MP_KernelSpeedFlag* f = MP_FindKernelSpeedFlag(row.name);
        // Fatal, since the flag is read and written through f below.
        ASSERT_NE(f, nullptr);
        // Expects the flag to be 0 on entry. The flags are globals shared by the tests, so a test
        // that leaves one raised makes this line fail; for the same reason the loop lowers each
        // flag again after use.
        EXPECT_EQ(MP_RowForcesCPU(&row), 0);
        *f->flag = 1;
        EXPECT_EQ(MP_RowForcesCPU(&row), 1);
        *f->flag = 0;
    }
    EXPECT_EQ(benchmarkRows, 12);
}

// The device program as the rows describe it: the prelude's 44 disable lines in their order, and
// the 28 kernels the built program holds.
TEST(KernelTableDevice, PreludeAndProgramFollowFromTheRows)
{
    // The order matters here: entry i is compared with line i of the derived prelude, so a new
    // disable line has to be added at its own place and the count of 44 raised with it.
    const char* const preludeLines[] = {
        "Enhance", "ColorEnhance", "ArtworkEnhance", "Oilpaint", "DeNoiseHD", "DeNoiseLumIterHD",
        "DeNoiseLumUHD", "DeNoiseVariance", "LocalWhitebalance", "ColorIntensity", "ComicPaint",
        "ColorPencilPaint", "ChannelSmooth", "ImageSmooth", "VeilingGlare", "LocalContrast", "BalanceChroma",
        "LocalContour", "ColorContrast", "DeNoiseColor", "DeNoiseFlatten", "ColorSmooth", "ImageBloom", "Sharpen",
        "HDSharpen", "UHDLumSharpen", "Focus", "TiltShift", "LightTuner", "WaxPaint", "Plastics", "AddReflector",
        "Rotate", "DirBlur", "DirSharpen", "RadialBlur", "TMlummeangrad", "TMconstgradlum", "TMgradlum",
        "TMmeanlin", "TMmeandiff", "TMsigmoid", "TMmeanexp", "TMfattal"};
    // Left uninitialised and filled by the call below, which gets the array's capacity along with
    // it. Only as many entries as the call returns may be read.
    const MP_KernelEntry* derived[MP_KERNEL_COUNT];
    // Fatal, because the loop that follows reads entries 0 to 43; with a smaller count it would
    // follow pointers that were not set.
    ASSERT_EQ(MP_DevicePreludeDisables(derived, MP_KERNEL_COUNT), 44);
    for (int i = 0; i < 44; ++i) EXPECT_EQ(derived[i]->name, K(preludeLines[i])) << "line " << i + 1;

    // Kept as a set because only membership counts, not order. The final comparison of the two
    // sets catches a missing kernel as well as an extra one.
    const std::set<std::string> program = {
        K("ColorSpaceConversion"), K("SyntheticExposePicture"), K("ReExposePicture"), K("TMmeanlog"),
        K("TMintense"), K("HDRaverage"), K("FastHDRentropy"), K("FastHDRmaxentropy"), K("FastHDRabsdist"),
        K("FastHDRrgbabsdist"), K("FastHDRrgrbgb"), K("FastHDRdistance"), K("HDRlinear"), K("HDRlumrgb"),
        K("HDRloglinear"), K("HDRquadriclinear"), K("HDRsatlig"), K("HDRlumentropy"), K("DeNoiseMedian"),
        K("DeNoiseLumHD"), K("bwpoint"), K("ChromaticAberration"), K("PencilPaint"), K("ColorClouds"),
        K("DeNoiseBanding"), K("SkySmooth"), K("HDLumSharpen"), K("Warp")};
    std::set<std::string> built;
    for (const MP_KernelEntry& row : MP_kernelTable) {
        SCOPED_TRACE(row.name);
        if (row.device == MP_DEVICE_BUILT) built.insert(row.name);
        // A row the registry lets onto the device either has a built twin or is a focus-stacking
        // kernel, whose family the program leaves out (the runner then falls back to the CPU).
        if (row.cpu != MP_CPU_ALWAYS && row.device != MP_DEVICE_BUILT) {
            EXPECT_EQ(row.device, MP_DEVICE_DISABLED);
            EXPECT_NE(row.flags & MP_KFLAG_FOCUSSTACKING, 0u);
        }
        // Line number 0 means that the row has no line in the prelude. A row that has one must be
        // disabled, or the prelude would switch off a kernel that the program is meant to hold.
        if (row.preludeLine != 0) EXPECT_EQ(row.device, MP_DEVICE_DISABLED);
    }
    EXPECT_EQ(built, program);

    // The speed flags follow the rows' kernel.ini places.
    const char* const iniOrder[] = {"ReExposePicture", "SyntheticExposePicture", "ColorIntensity", "DeNoiseMedian",
                                    "Sharpen", "ColorSpaceConversion", "DeNoiseLumHD", "HDLumSharpen",
                                    "HDRlumentropy", "HDRlumrgb", "HDRlinear", "HDRloglinear",
                                    "HDRquadriclinear", "HDRsatlig"};
    // Fatal, since the loop below indexes the flag list up to the length of iniOrder.
    ASSERT_EQ(MP_KernelSpeedFlags().size(), std::size(iniOrder));
    for (std::size_t i = 0; i < std::size(iniOrder); ++i)
        EXPECT_EQ(MP_KernelSpeedFlags()[i].kernel, K(iniOrder[i])) << "place " << i + 1;
    EXPECT_EQ(MP_FindKernelSpeedFlag(K("HDLumSharpen").c_str())->check, MP_SPEED_SAME_AS_ABOVE);
}

TEST_F(KernelRegistry, ExecutionNeeded)
{
    // needed is 0 when the record leaves the picture as it is, so that the run can be left out,
    // and 1 when the kernel has to run.
    struct Case {
        const char* what;
        const char* op;
        MP_Params params;
        int needed;
    };
    auto with = [](std::initializer_list<std::pair<int, float>> rows) { return record(rows); };
    // Sets the first value of rows 0 to count - 1 and leaves the rest at zero, which is the layout
    // of the kernels with several sliders centred on 0.5.
    auto neutralRows = [](int count, float value) {
        MP_Params p{};
        for (int r = 0; r < count; ++r) p.p[r][0] = value;
        return p;
    };
    // 0.5005 passes as neutral for the three sliders of ColorBalance but not for the eight of
    // BWcorrection, so the two kernels cannot share one idle rule.
    MP_Params bw = neutralRows(8, 0.5005f);
    MP_Params diagonal{};
    // Six points stored as x, y pairs in one row, with x equal to y: (0, 0), (0.2, 0.2) and so on
    // up to (1, 1). Such a curve maps each value to itself, so the kernel is idle.
    for (int k = 0; k < 6; ++k) diagonal.p[0][2 * k] = diagonal.p[0][2 * k + 1] = 0.2f * k;
    MP_Params bentSpline = diagonal;
    // Index 9 is the y of the fifth point (2 * 4 + 1), which moves from 0.8 to 0.802 and leaves
    // the diagonal.
    bentSpline.p[0][9] += 0.002f;
    MP_Params grey{};
    // The picked colour lies in values 2 to 4 of row 0. The largest difference here is 0.3009 -
    // 0.3 = 0.0009 and still counts as grey; in tinted it is 0.0016 and the kernel runs.
    grey.p[0][2] = 0.3f, grey.p[0][3] = 0.3005f, grey.p[0][4] = 0.3009f;
    MP_Params tinted = grey;
    tinted.p[0][4] = 0.3016f;
    MP_Params hueOff = neutralRows(6, 0.5f);
    // Moves the last of the six sliders, so a rule that looked only at the earlier ones would
    // wrongly call the kernel idle.
    hueOff.p[5][0] = 0.6f;

    // Several pairs enclose a limit from both sides: strength 0.0005 is idle and 0.002 runs. A NaN
    // strength runs because comparisons with NaN are false, so it never passes as neutral. Kernels
    // without an idle rule, and names found only in the registry, always run.
    const Case cases[] = {
        {"strength 0, blend mode 0", "Sharpen", with({}), 0},
        {"strength 0.0005", "Sharpen", with({{0, 0.0005f}}), 0},
        {"strength 0.002", "Sharpen", with({{0, 0.002f}}), 1},
        {"blend mode set", "Sharpen", with({{2, 0.5f}}), 1},
        {"NaN strength runs", "Sharpen", with({{0, std::numeric_limits<float>::quiet_NaN()}}), 1},
        {"blend row 3", "AddGrain", with({{3, 0.5f}}), 1},
        {"rows 1 and 4 off", "ImageBloom", with({{0, 0.9f}}), 0},
        {"0.0005 is not <= 0", "ColorMix", with({{0, 0.0005f}}), 1},
        {"0 is <= 0", "ColorMix", with({}), 0},
        {"neutral temperature", "ColorTemperature", with({{0, 0.35385185f}}), 0},
        {"warmer", "ColorTemperature", with({{0, 0.36f}}), 1},
        {"contrast at 0.25", "LocalContrast", with({{1, 0.25f}}), 0},
        {"contrast at 0.5", "LocalContrast", with({{1, 0.5f}}), 1},
        {"detail at 0.5", "SoftDetail", with({{1, 0.5f}}), 0},
        {"glow near 0", "SoftRGBContrast", with({{1, -0.0009f}}), 0},
        {"full range", "manualbwpoint", with({{1, 1.0f}}), 0},
        {"white point lowered", "manualbwpoint", with({{1, 0.99f}}), 1},
        {"angle neutral", "RadialBlur", with({{1, 0.5f}}), 0},
        {"untouched", "LightShadow", with({{0, 1.0f}, {2, 0.5f}, {3, 0.5f}}), 0},
        {"shadow raised", "LightShadow", with({{0, 1.0f}, {1, 0.1f}, {2, 0.5f}, {3, 0.5f}}), 1},
        {"two neutral sliders", "ColorLightShadow", with({{0, 0.5f}, {1, 0.5008f}}), 0},
        {"three at 0.5005 count as neutral", "ColorBalance", neutralRows(3, 0.5005f), 0},
        {"one at 0.502", "ColorBalance", with({{0, 0.5f}, {1, 0.5f}, {2, 0.502f}}), 1},
        {"three neutral, blend row 4", "HSL", neutralRows(3, 0.5f), 0},
        {"six neutral", "HueShift", neutralRows(6, 0.5f), 0},
        {"one hue slider moved", "HueExpose", hueOff, 1},
        {"eight neutral", "ColorSpectrum", neutralRows(8, 0.5f), 0},
        {"eight at 0.5005 are not centred", "BWcorrection", bw, 1},
        {"eight at 0.5", "BWcorrection", neutralRows(8, 0.5f), 0},
        {"diagonal spline", "GradationLagrange", diagonal, 0},
        {"bent spline", "LogGradationLagrange", bentSpline, 1},
        {"grey picked colour", "Whitebalance", grey, 0},
        {"tinted picked colour", "Whitebalance", tinted, 1},
        {"kernel without idle rule", "Enhance", with({}), 1},
        {"registry-only name", "3ddof", with({}), 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MP_UI_isKernelExecutionNeeded(K(c.op).c_str(), &c.params), c.needed) << c.op << ": " << c.what;
}

TEST_F(KernelRegistry, SlowGPUDemandAndPixelsPerPack)
{
    struct SlowCase {
        const char* op;
        float quality;
        int pack;
    };
    // The demand falls as the quality in row 1 rises: 64 at 0.2, 32 at 0.3, 16 at 0.5, 8 at 0.7
    // and 4 at 1. A negative quality gets the 64 of the lowest step, the two UHD kernels give 2 at
    // either end, and 0 means that the kernel makes no demand.
    const SlowCase slow[] = {
        {"DeNoiseLumHD", 0.2f, 64}, {"DeNoiseLumHD", 0.3f, 32}, {"DeNoiseHD", 0.5f, 16},
        {"HDSharpen", 0.7f, 8},     {"HDLumSharpen", 1.0f, 4},  {"DeNoiseLumIterHD", -3.0f, 64},
        {"DeNoiseLumUHD", 0.2f, 2}, {"UHDLumSharpen", 1.0f, 2}, {"Sharpen", 0.5f, 0},
    };
    for (const SlowCase& c : slow) {
        const MP_Params p = record({{1, c.quality}});
        EXPECT_EQ(MP_UI_checkKernelForcesSlowGPUExecution(K(c.op).c_str(), &p), c.pack)
            << c.op << " quality " << c.quality;
    }

    struct PackCase {
        const char* what;
        const char* op;
        float slider, quality, unit, exponent;
        int pixelsPerPack;
        int pixels;
    };
    // A larger reach means fewer pixels: 128 at size 0, 32 at size 100 and 16 at size 500. The
    // result is held to 2 to 256 before it is multiplied by the pack, which is why 160 * 8192 =
    // 1310720 is allowed. The product itself stops at INT_MAX.
    const PackCase packs[] = {
        {"size 100, exponent 4", "StyleLomo", 0.0f, 0.0f, 1.0f, 4.0f, 1, 160},
        {"size 100, exponent 0", "StyleLomo", 0.0f, 0.0f, 1.0f, 0.0f, 1, 32},
        {"size 0 ignores the exponent", "Enhance", 0.0f, 0.0f, 1.0f, 4.0f, 1, 128},
        {"unit multiplier halves the reach", "StyleLomo", 0.0f, 0.0f, 0.5f, 1.0f, 1, 80},
        {"unknown name reaches 500", "Unknown", 0.0f, 0.0f, 1.0f, 0.0f, 1, 16},
        {"clamped to 256", "StyleLomo", 0.0f, 0.0f, 1.0f, 100.0f, 1, 256},
        {"clamped to 2", "StyleLomo", 0.0f, 0.0f, 1.0f, -1.0f, 1, 2},
        {"slow demand replaces", "DeNoiseLumHD", 0.0f, 0.3f, 1.0f, 4.0f, 1, 32},
        {"times the pack", "StyleLomo", 0.0f, 0.0f, 1.0f, 4.0f, 8192, 160 * 8192},
        {"saturates", "StyleLomo", 0.0f, 0.0f, 1.0f, 4.0f, INT_MAX, INT_MAX},
    };
    for (const PackCase& c : packs) {
        MP_Params p = record({{0, c.slider}, {1, c.quality}});
        // record() leaves both fields at zero, so each case has to set them before the call.
        p.unit_kernel_multiplier = c.unit;
        p.kernel_exponent = c.exponent;
        MP_UI_SetPixelPerKernelPack(c.pixelsPerPack);
        EXPECT_EQ(MP_UI_getMaxPixelPerKernel(K(c.op).c_str(), &p), c.pixels) << c.what;
    }
}

TEST(KernelName, CopiesAreBoundedAndTerminated)
{
    // The guard lies directly behind the name in memory, as char arrays need no padding, so a copy
    // that runs past the name changes the guard.
    struct Guarded {
        char name[MP_KERNEL_NAME_SIZE];
        char guard[16];
    } g;
    // The fill byte is not zero, so even a single terminator written one place too far is noticed.
    const auto fillGuard = [&] { std::memset(g.guard, 0x5A, sizeof g.guard); };
    const auto guardIntact = [&] {
        for (char c : g.guard)
            if (c != 0x5A) return false;
        return true;
    };

    const std::string tooLong = longName();
    fillGuard();
    // A return of 0 reports that the name was cut. The buffer still holds a terminated string, the
    // first MP_KERNEL_NAME_SIZE - 1 characters of the source.
    EXPECT_EQ(MP_CopyKernelName(g.name, tooLong.c_str()), 0);
    EXPECT_TRUE(guardIntact());
    EXPECT_EQ(std::strlen(g.name), MP_KERNEL_NAME_SIZE - 1);
    EXPECT_EQ(std::string(g.name), tooLong.substr(0, MP_KERNEL_NAME_SIZE - 1));
    // The cut name is no kernel name either.
    EXPECT_EQ(MP_UI_getKernelImportance(g.name), 3);
    EXPECT_EQ(MP_FindKernel(g.name), nullptr);

    // The longest name that fits, because one place is needed for the terminator. One more
    // character is cut to the very same text, so only the return value tells the two apart.
    const std::string fits(MP_KERNEL_NAME_SIZE - 1, 'a');
    const std::string oneOver(MP_KERNEL_NAME_SIZE, 'a');
    fillGuard();
    EXPECT_EQ(MP_CopyKernelName(g.name, fits.c_str()), 1);
    EXPECT_EQ(std::string(g.name), fits);
    EXPECT_EQ(MP_CopyKernelName(g.name, oneOver.c_str()), 0);
    EXPECT_EQ(std::string(g.name), fits);
    EXPECT_TRUE(guardIntact());

    EXPECT_EQ(MP_CopyKernelName(g.name, K("Enhance").c_str()), 1);
    // Enhance has importance 2 and unknown names get 3, so this shows that the copied name is
    // found and nothing of the longer text before it remains.
    EXPECT_EQ(MP_UI_getKernelImportance(g.name), 2);
    // A null source also returns 0 but empties the buffer, so the earlier name cannot be taken for
    // the new one.
    EXPECT_EQ(MP_CopyKernelName(g.name, nullptr), 0);
    EXPECT_STREQ(g.name, "");

    // The call without a size takes it from the array type: 4 places hold three characters and the
    // terminator.
    char small[4];
    EXPECT_EQ(MP_CopyKernelName(small, "abcdef"), 0);
    EXPECT_STREQ(small, "abc");
    // Without a destination, or with size 0, there is no room even for a terminator, so the call
    // returns an error code and not the 0 of a cut name.
    EXPECT_EQ(MP_CopyKernelName(nullptr, 16, "abc"), MP_ZEROPOINTER);
    EXPECT_EQ(MP_CopyKernelName(small, 0, "abc"), MP_ZEROPOINTER);
}
