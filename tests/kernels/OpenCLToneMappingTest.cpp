// The tone-mapping device kernels (MP_calcPixelTMintense, MP_calcPixelTMmeanlog) against their CPU
// twins on the OpenCL CPU device (PoCL in CI), whole pictures and 500-row stripes with halos.
// The two paths compute the same operator in different ways (device: float luminances, per-sample
// spatial weight exp(-(dx^2 + dy^2) / r^2), direct curves; CPU: 14-bit luminance plane, flat or
// wider Gaussian weights, 65,536-entry tables), so they are compared within stated tolerances.
#include <cstdio>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "MP_DrawPrimitives.h"
#include "OpenCLTestSupport.h"

using namespace OpenCLTest;

namespace {

constexpr int kWidth = 64;
constexpr int kHeight = 1234;  // three stripes: 500, 500 and 234 rows

struct ToneCase {
    const char* label;
    const char* name;
    float radius;      // p[0][0]
    float edgeSlider;  // edge-protection slider (multiplier; exponent 1 - 0.7 v^0.4)
    int mode;          // layer blend mode
    float opacity;     // percent
    bool shape;        // one additive shape area
    int tolerance;     // largest difference to the CPU twin, 16-bit units
};

// Tolerances, as measured on the test picture (gradients, noise, saturated colours, black and
// white pixels) and rounded up:
// - Intensiv without edge protection: the colour step depends on the pixel alone; the paths differ
//   by the float against the 14-bit luminance and the intensity's +0.001 (measured 63 where
//   (k t)^(1.5 - l) is steep for dark pixels; 61 with layer blend and shape area).
// - With edge protection the local contrast enters, and the device's Gaussian weighs the window
//   unlike the CPU's flat window (measured 259 at radius 25 on this noisy picture).
// - Mittelwert: the local mean itself comes from the two different windows (radius 1: 1 /
//   0.6065 / 0.3679 on the CPU against 1 / 0.3679 / 0.1353 on the device): measured 101 at
//   radius 1, 351 at radius 25 with edge protection, 71 with layer blend and shape area.
const ToneCase kCases[] = {
    {"IntenseRadius0", "MP_calcPixelTMintense", 0.0f, 0.0f, 0, 100.0f, false, 64},
    {"IntenseEdgeProtected", "MP_calcPixelTMintense", 0.1f, 0.6f, 0, 100.0f, false, 320},
    {"IntenseLayerAndShape", "MP_calcPixelTMintense", 0.1f, 0.0f, 3, 60.0f, true, 64},
    {"MeanlogRadius0", "MP_calcPixelTMmeanlog", 0.0f, 0.0f, 0, 100.0f, false, 128},
    {"MeanlogRadius25", "MP_calcPixelTMmeanlog", 0.1f, 0.6f, 0, 100.0f, false, 384},
    {"MeanlogLayerAndShape", "MP_calcPixelTMmeanlog", 0.1f, 0.0f, 9, 80.0f, true, 96},
};

void PrintTo(const ToneCase& c, std::ostream* os) { *os << c.label; }

MP_Params toneParams(const ToneCase& c)
{
    MP_Params p = makeParams();
    p.p[0][0] = c.radius;
    p.p[1][0] = 0.501f;
    p.p[2][0] = 0.25f;
    const float curve[12] = {0.0f, 0.0f, 0.2f, 0.4f, 0.4f, 0.8f, 0.6f, 1.0f, 0.8f, 1.0f, 1.0f, 1.0f};
    for (int k = 0; k < 12; ++k) p.p[5][k] = curve[k];
    p.p[6][0] = static_cast<float>(c.mode);
    p.p[6][1] = c.opacity;
    if (c.shape) OpenCLManager::SetGeometryToParams(&p, 7, 0, 1.0f, 0.4f, 0.3f, 0.5f, 0.5f, 1.0f, 0.5f, 0.5f);
    return p;
}

class OpenCLToneMapping : public testing::TestWithParam<ToneCase> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(deviceReady()) << "no usable OpenCL CPU device (PoCL)";
        MP_UI_SetCalculationQuality(0.5f);
    }
};

TEST_P(OpenCLToneMapping, DeviceMatchesCpuTwinWholeAndInStripes)
{
    const ToneCase& c = GetParam();
    MP_UI_SetTMEdgeProtectExponentBySliderValue(c.edgeSlider);  // the settings guard puts it back
    const std::vector<unsigned short> picture = makePicture(kWidth, kHeight, 5);
    const MP_Params params = toneParams(c);
    const KernelRun cpu = runKernel(c.name, kWidth, kHeight, picture, 6, params, Path::CPU);
    const KernelRun whole = runKernel(c.name, kWidth, kHeight, picture, 6, params, Path::Whole);
    const KernelRun bands = runKernel(c.name, kWidth, kHeight, picture, 6, params, Path::Bands, 0xBEEF);
    ASSERT_EQ(cpu.status, 0);
    ASSERT_EQ(whole.status, 0);
    ASSERT_EQ(bands.status, 0);
    EXPECT_NE(cpu.log.find(std::string(c.name) + "/CPU/komplett("), std::string::npos) << cpu.log;
    EXPECT_NE(whole.log.find(std::string(c.name) + "/OCL_CPU/komplett("), std::string::npos) << whole.log;
    EXPECT_NE(bands.log.find(std::string(c.name) + "/OCL_CPU/zerlegt("), std::string::npos) << bands.log;
    const Difference stripes = compare(whole.pixels, bands.pixels);
    EXPECT_EQ(stripes.largest, 0) << stripes.count << " samples differ between whole and stripes";
    const Difference d = compare(cpu.pixels, whole.pixels);
    std::printf("%s: device vs CPU twin: largest difference %d, %zu of %zu samples differ\n", c.label, d.largest,
                d.count, cpu.pixels.size());
    EXPECT_LE(d.largest, c.tolerance) << "largest at sample " << d.where << ": CPU " << cpu.pixels[d.where]
                                      << ", device " << whole.pixels[d.where] << ", source " << picture[d.where];
    // The operator changed the picture; outside the shape area (the first rows) it kept every
    // source value exactly.
    EXPECT_GT(compare(picture, whole.pixels).count, picture.size() / (c.shape ? 10 : 2));
    if (c.shape) {
        for (size_t i = 0; i < static_cast<size_t>(kWidth) * 3 * 50; ++i)
            ASSERT_EQ(whole.pixels[i], picture[i]) << "sample " << i << " outside the shape area";
    }
}

INSTANTIATE_TEST_SUITE_P(Kernels, OpenCLToneMapping, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<ToneCase>& info) { return info.param.label; });

// The engine and the device are started once per process, and every test, the first or a later
// one, runs on that state: the equal luminance weights and gamma 2.2 of the started engine (not the
// weights and gamma an engine never started holds) and the measured device budget. The same case
// run alone under ctest and after others in one run then gives the same pixels.
class OpenCLEngineStart : public testing::TestWithParam<int> {};

TEST_P(OpenCLEngineStart, EveryTestRunsOnTheStartedEngine)
{
    ASSERT_TRUE(deviceReady()) << "no usable OpenCL CPU device (PoCL)";
    float started[3] = {0.0f, 0.0f, 0.0f}, current[3];
    MP_UI_GetLuminanzConvFromType(1, &started[0], &started[1], &started[2]);
    MP_UI_GetLuminanzConvRGB(&current[0], &current[1], &current[2]);
    for (int k = 0; k < 3; ++k) EXPECT_NEAR(current[k], started[k], 2e-4f) << "weight " << k;  // 0.3334 for green
    EXPECT_FLOAT_EQ(MP_UI_GetHDRGammaValue(), 2.2f);
    EXPECT_EQ(MP_UI_GetTMEdgeProtectExponentSlider(), 0.0f);
    EXPECT_GT(measuredBudget(), 0.0);
    EXPECT_EQ(MP_UI_GetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU), measuredBudget());
    // What a test changes is gone for the next one.
    MP_UI_SetLuminanzConv(2);
    MP_UI_SetHDRGammaValue(1.0f);
    MP_UI_SetTMEdgeProtectExponentSliderValue(0.6f);
    MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU, 1.0);
}

INSTANTIATE_TEST_SUITE_P(Twice, OpenCLEngineStart, testing::Values(1, 2));

// A black neighbourhood has the local mean 0: the device's log2(1 + M) divisor is floored like the
// CPU's table, so black stays exactly black instead of becoming 0 * infinity.
TEST(OpenCLToneMappingEdges, BlackNeighbourhoodStaysBlackOnTheDevice)
{
    ASSERT_TRUE(deviceReady()) << "no usable OpenCL CPU device (PoCL)";
    constexpr int w = 40, h = 30;
    std::vector<unsigned short> picture(static_cast<size_t>(w) * h * 3, 30000);
    for (int y = 10; y < 20; ++y)
        for (int x = 10; x < 25; ++x)
            for (int c = 0; c < 3; ++c) picture[(static_cast<size_t>(y) * w + x) * 3 + c] = 0;
    for (const char* name : {"MP_calcPixelTMmeanlog", "MP_calcPixelTMintense"}) {
        SCOPED_TRACE(name);
        ToneCase c{"", name, 0.0f, 0.0f, 0, 100.0f, false, 0};
        const KernelRun whole = runKernel(name, w, h, picture, 6, toneParams(c), Path::Whole);
        ASSERT_EQ(whole.status, 0);
        for (int y = 12; y < 18; ++y)
            for (int x = 12; x < 23; ++x)
                for (int k = 0; k < 3; ++k) EXPECT_EQ(whole.pixels[(static_cast<size_t>(y) * w + x) * 3 + k], 0);
    }
}

}  // namespace
