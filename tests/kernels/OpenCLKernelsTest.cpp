// The OpenCL kernels of the embedded program against their CPU twins, on the OpenCL CPU device
// (PoCL in CI): whole pictures and 500-row stripes with halos, on a picture whose height is not
// a multiple of the stripe height. Also the program's prelude and the kernels it holds, and the
// device helpers (selective geometry, layer blend modes, gradation spline) against their CPU
// forms.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <map>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "MP_BlendModes.h"
#include "MP_Geometry.h"
#include "MP_Maths.h"
#include "MP_Prepare.h"
#include "MP_OperatorTail.h"
#include "MP_Spline.h"
#include "OpenCLTestSupport.h"
#include "TestImages.h"

using namespace OpenCLTest;

namespace {

constexpr int kHeight = 1234;  // three stripes: 500, 500 and 234 rows

struct KernelCase {
    const char* label;
    const char* name;
    int width;
    int destinationBytes;
    int tolerance;  // largest difference to the CPU twin, in 16-bit units
    void (*setup)(MP_Params&);
    bool panorama = false;  // run with the engine's panorama mode on (columns wrap)
};

void reExpose(MP_Params& p)
{
    p.p[0][0] = 0.5f;  // old exposure
    p.p[1][0] = 0.2f;  // new exposure: darker (exponent 1.41)
}
void syntheticBright(MP_Params& p) { p.p[0][0] = 0.8f; }
void syntheticDark(MP_Params& p) { p.p[0][0] = 0.2f; }
void colourSpaceIdentity(MP_Params& p)
{
    std::memcpy(p.p[3], ColorSpacesRGBXYZ[0], sizeof(float) * 9);  // sRGB (D50) to XYZ and back
    std::memcpy(p.p[4], ColorSpacesXYZRGB[0], sizeof(float) * 9);
}
void colourSpace(MP_Params& p)
{
    std::memcpy(p.p[3], ColorSpacesRGBXYZ[1], sizeof(float) * 9);   // Adobe RGB (D50) to XYZ
    std::memcpy(p.p[4], ColorSpacesXYZRGB[16], sizeof(float) * 9);  // XYZ to sRGB (D65)
}
void mergeWeights(MP_Params& p)
{
    p.p[0][0] = 0.25f;   // radius fraction: R = 50 * 0.25 * 0.5 = 6
    p.p[1][0] = 0.3f;    // halo value
    p.p[2][0] = 0.625f;  // exposure weight of a global weight 0.5
    p.p[3][0] = 0.4f;    // day-night target
    p.p[5][0] = 1.3f;    // luminance exponent
}
// The median denoise: a flat "Maskierung" curve at level y (x, y pairs).
void medianRows(MP_Params& p, float s, float y)
{
    p.p[0][0] = s;
    for (int k = 0; k < 6; ++k) {
        p.p[1][2 * k] = 0.2f * static_cast<float>(k);
        p.p[1][2 * k + 1] = y;
    }
    p.p[2][1] = 100.0f;
}
void medianFull(MP_Params& p) { medianRows(p, 1.0f, 1.0f); }
void medianMixedMasked(MP_Params& p) { medianRows(p, 0.6f, 0.5f); }
void medianLayerAndShape(MP_Params& p)
{
    medianRows(p, 0.8f, 1.0f);
    p.p[2][0] = 3.0f;  // multiply
    p.p[2][1] = 70.0f;
    OpenCLManager::SetGeometryToParams(&p, 3, 0, 1.0f, 0.4f, 0.3f, 0.5f, 0.5f, 1.0f, 0.5f, 0.5f);
}

// The luminance HD denoise and sharpen: strength, quality, a flat "Maskierung" at 1, normal 100 %.
void lumHDRows(MP_Params& p, float s, float q)
{
    p.p[0][0] = s;
    p.p[1][0] = q;
    for (int k = 0; k < 6; ++k) {
        p.p[2][2 * k] = 0.2f * static_cast<float>(k);
        p.p[2][2 * k + 1] = 1.0f;
    }
    p.p[3][1] = 100.0f;
}
void lumHDQuality2(MP_Params& p) { lumHDRows(p, 0.6f, 0.223f); }
void lumHDQuality9(MP_Params& p) { lumHDRows(p, 0.6f, 1.0f); }
void lumHDBeyondTheSlider(MP_Params& p) { lumHDRows(p, 0.6f, 4.0f); }  // a preset's value: level 9
void lumHDLayerAndShape(MP_Params& p)
{
    lumHDRows(p, 0.6f, 0.223f);
    p.p[3][0] = 3.0f;  // multiply
    p.p[3][1] = 70.0f;
    OpenCLManager::SetGeometryToParams(&p, 4, 0, 1.0f, 0.4f, 0.3f, 0.5f, 0.5f, 1.0f, 0.5f, 0.5f);
}

// The pencil at its defaults ("Linienstärke" 0.75, "Linienhärte" 0.5) with a "Maskierung" curve that
// rises from 0.2 to 1 over the tones.
void pencilRows(MP_Params& p)
{
    p.p[0][0] = 0.75f;
    p.p[1][0] = 0.5f;
    for (int k = 0; k < 6; ++k) {
        p.p[2][2 * k] = 0.2f * static_cast<float>(k);
        p.p[2][2 * k + 1] = 0.2f + 0.16f * static_cast<float>(k);
    }
    p.p[3][1] = 100.0f;
}

// The fringe correction at its default radius (12 at full size, 6 at quality 0.5) and a strength
// that leaves part of the picture alone.
void fringes(MP_Params& p)
{
    p.p[0][0] = 0.4f;
    p.p[1][0] = 0.15f;
    p.p[2][1] = 100.0f;
}
void fringesPanorama(MP_Params& p)
{
    fringes(p);
    MP_UI_SetPanoramaMode(1);  // the record is completed from the setting; the test's guard restores it
}
void fringesLayerAndShape(MP_Params& p)
{
    fringes(p);
    p.p[2][0] = 3.0f;  // multiply
    p.p[2][1] = 70.0f;
    OpenCLManager::SetGeometryToParams(&p, 3, 0, 1.0f, 0.4f, 0.3f, 0.5f, 0.5f, 1.0f, 0.5f, 0.5f);
}

// The wide bilateral denoisers: "Radius" 0.1 (raw radius 25 at quality 0.5: step 3, radius 24), the
// strength or "Schärfe" s, a flat "Maskierung" at 1 (the sky's row 2 is its colour), normal 100 %.
void wideRows(MP_Params& p, float s)
{
    p.p[0][0] = 0.1f;
    p.p[1][0] = s;
    for (int k = 0; k < 6; ++k) {
        p.p[2][2 * k] = 0.2f * static_cast<float>(k);
        p.p[2][2 * k + 1] = 1.0f;
    }
    p.p[3][1] = 100.0f;
}
void wideLayerAndShape(MP_Params& p)
{
    p.p[3][0] = 3.0f;  // multiply
    p.p[3][1] = 70.0f;
    OpenCLManager::SetGeometryToParams(&p, 4, 0, 1.0f, 0.4f, 0.3f, 0.5f, 0.5f, 1.0f, 0.5f, 0.5f);
}
void cloudsDefault(MP_Params& p) { wideRows(p, 0.5f); }
void cloudsLayerAndShape(MP_Params& p)
{
    wideRows(p, 0.5f);
    wideLayerAndShape(p);
}
void skyRows(MP_Params& p, float s)
{
    wideRows(p, s);
    p.p[2][0] = p.p[2][1] = 0.0f;
    p.p[2][2] = 0.39f;  // the default sky colour
    p.p[2][3] = 0.50f;
    p.p[2][4] = 0.74f;
}
void skyDefault(MP_Params& p) { skyRows(p, 0.5f); }
void skySoft(MP_Params& p) { skyRows(p, 1.0f); }
void skyLayerAndShape(MP_Params& p)
{
    skyRows(p, 0.5f);
    wideLayerAndShape(p);
}

void mergeWeightsCross(MP_Params& p)
{
    mergeWeights(p);
    p.p[0][0] = 0.03f;  // R = trunc(0.75) = 0: R' = 1, the small cross
}
void mergeWeightsBrightExposure(MP_Params& p)
{
    mergeWeights(p);
    p.p[1][0] = 0.7f;
    p.p[2][0] = 0.85f;
    p.p[3][0] = 0.6f;
    p.p[5][0] = 0.6f;
}

// Kernels whose CPU twin computes the same formula (tables and integers on the CPU, direct
// floats on the device). Tolerances in 16-bit units:
// - synthetic exposure: the CPU looks L^(k - 1) up at trunc(L * 65535); brighter exposures have a
//   negative exponent, steep for dark pixels (measured 24); darker ones differ only where
//   L = luminance + 0.001 passes 1 (near-white pixels): the CPU table ends at L = 1, the device
//   raises 1.001 (r * (1.001^1.2 - 1) * 65535 = 79 for white);
// - colour-space conversion: the CPU truncates every coefficient to 1/1024 and the products
//   twice (measured up to 160, 0.25 % of the range; 145 on white for the sRGB round trip).
const KernelCase kPerPixelCases[] = {
    {"ReExposePicture", "MP_calcPixelReExposePicture", 300, 6, 1, reExpose},
    {"SyntheticBrighter", "MP_calcPixelSyntheticExposePicture", 300, 6, 24, syntheticBright},
    {"SyntheticDarker", "MP_calcPixelSyntheticExposePicture", 300, 6, 80, syntheticDark},
    {"ColorSpaceRoundTrip", "MP_calcPixelColorSpaceConversion", 300, 6, 170, colourSpaceIdentity},
    {"ColorSpaceConversion", "MP_calcPixelColorSpaceConversion", 300, 6, 170, colourSpace},
    {"HDRaverage", "MP_calcPixelHDRaverage", 300, 2, 0, mergeWeights},
    {"FastHDRentropy", "MP_calcPixelFastHDRentropy", 300, 2, 2, mergeWeights},
    {"FastHDRentropyBright", "MP_calcPixelFastHDRentropy", 300, 2, 2, mergeWeightsBrightExposure},
    {"FastHDRmaxentropy", "MP_calcPixelFastHDRmaxentropy", 300, 2, 2, mergeWeights},
    {"FastHDRabsdist", "MP_calcPixelFastHDRabsdist", 300, 2, 2, mergeWeights},
    {"FastHDRrgbabsdist", "MP_calcPixelFastHDRrgbabsdist", 300, 2, 2, mergeWeightsBrightExposure},
    {"FastHDRdistance", "MP_calcPixelFastHDRdistance", 300, 2, 2, mergeWeights},
    {"FastHDRdistanceBright", "MP_calcPixelFastHDRdistance", 300, 2, 2, mergeWeightsBrightExposure},
    {"FastHDRrgrbgb", "MP_calcPixelFastHDRrgrbgb", 300, 2, 2, mergeWeights},
};

// Neighbourhood merge kernels. Their device twins compute the same quantities as the CPU
// (integer luminances and channel ratios, gamma indices trunc((L / 65535)^e * 65535), truncated
// table indices, the difference tables' f(|d| - 1) for negative differences, quantised spatial
// weights, the cross of four for R' = 1), only each table entry in float directly: they differ by
// the float rounding of pow, log, exp and sqrt of the device's library, where a truncated index
// (gamma index, value index, 524,288-entry log index) lands one step apart. Measured for R = 6 /
// for the cross: HDRlumrgb 1 / 1, HDRloglinear 1 / 3, HDRsatlig 1 / 1 (asserted within 4);
// HDRlinear 1 / 24 and HDRlumentropy 0 (bright exposure) / 24, asserted within 4 / 32: a gamma
// index one step apart moves every difference of a cross pixel, and the cross has few terms
// (HDRlinear's sum / 16383 weighs a value step 16 times more than the mean of a full walk; one step
// changes HDRlumentropy's range weight near difference 0 by 1.5 % in a mean of five terms);
// HDRquadriclinear 12 / 12, asserted within 16: the eighth root spreads small differences of
// weights near 0.
const KernelCase kNeighbourhoodCases[] = {
    {"HDRlinear", "MP_calcPixelHDRlinear", 48, 2, 4, mergeWeights},
    {"HDRlinearCross", "MP_calcPixelHDRlinear", 48, 2, 32, mergeWeightsCross},
    {"HDRlumrgb", "MP_calcPixelHDRlumrgb", 48, 2, 4, mergeWeights},
    {"HDRlumrgbCross", "MP_calcPixelHDRlumrgb", 48, 2, 4, mergeWeightsCross},
    {"HDRloglinear", "MP_calcPixelHDRloglinear", 48, 2, 4, mergeWeights},
    {"HDRloglinearCross", "MP_calcPixelHDRloglinear", 48, 2, 4, mergeWeightsCross},
    {"HDRquadriclinear", "MP_calcPixelHDRquadriclinear", 48, 2, 16, mergeWeights},
    {"HDRquadriclinearCross", "MP_calcPixelHDRquadriclinear", 48, 2, 16, mergeWeightsCross},
    {"HDRsatlig", "MP_calcPixelHDRsatlig", 48, 2, 4, mergeWeights},
    {"HDRsatligCross", "MP_calcPixelHDRsatlig", 48, 2, 4, mergeWeightsCross},
    {"HDRlumentropy", "MP_calcPixelHDRlumentropy", 48, 2, 4, mergeWeightsBrightExposure},
    {"HDRlumentropyCross", "MP_calcPixelHDRlumentropy", 48, 2, 32, mergeWeightsCross},
    // The median denoise: the same median and mix on both; the CPU rounds through the unit range
    // and reads its mask from a 65,536-entry table, the device from the spline (measured 1, also
    // with a layer blend). With a shape area the CPU's opacity comes from its exponent tables, the
    // device's from pow directly; the opacity difference is multiplied by the distance between
    // median and source, large on this noisy picture (measured 314, like the tone-mapping kernels'
    // shape cases relative to their effect).
    {"DeNoiseMedian", "MP_calcPixelDeNoiseMedian", 48, 6, 2, medianFull},
    {"DeNoiseMedianMixedMasked", "MP_calcPixelDeNoiseMedian", 48, 6, 2, medianMixedMasked},
    {"DeNoiseMedianLayerAndShape", "MP_calcPixelDeNoiseMedian", 48, 6, 384, medianLayerAndShape},
    // Panorama mode: both wrap the columns and repeat the first and last rows.
    {"DeNoiseMedianPanorama", "MP_calcPixelDeNoiseMedian", 48, 6, 2, medianFull, true},
    {"DeNoiseMedianPanoramaMixedMasked", "MP_calcPixelDeNoiseMedian", 48, 6, 2, medianMixedMasked, true},
    // The luminance HD denoise and sharpen: the same search and the same quantised distance on both;
    // the CPU reads 16-bit values times 1.5259022e-05 and looks weight and mask up in its tables, the
    // device divides by 65535 and computes them (measured 3 and 1 for the denoise, 1 for the
    // sharpen). The shape cases add the opacity difference of the geometry tables times the effect,
    // as for the median (measured 141 and 79).
    {"DeNoiseLumHDQuality2", "MP_calcPixelDeNoiseLumHD", 48, 6, 4, lumHDQuality2},
    {"DeNoiseLumHDQuality9", "MP_calcPixelDeNoiseLumHD", 48, 6, 4, lumHDQuality9},
    {"DeNoiseLumHDLayerAndShape", "MP_calcPixelDeNoiseLumHD", 48, 6, 192, lumHDLayerAndShape},
    {"DeNoiseLumHDBeyondTheSlider", "MP_calcPixelDeNoiseLumHD", 48, 6, 4, lumHDBeyondTheSlider},
    {"HDLumSharpenQuality2", "MP_calcPixelHDLumSharpen", 48, 6, 4, lumHDQuality2},
    {"HDLumSharpenQuality9", "MP_calcPixelHDLumSharpen", 48, 6, 4, lumHDQuality9},
    {"HDLumSharpenLayerAndShape", "MP_calcPixelHDLumSharpen", 48, 6, 192, lumHDLayerAndShape},
    // The pencil: the CPU walks a 14-bit luminance plane and reads tables, the device takes float
    // luminances and direct powers (see kernels/MP_PencilDrawing.cl): measured 226 on this noisy
    // picture, asserted within 320 (the atrium test below measures a natural picture).
    {"PencilPaint", "MP_calcPixelPencilPaint", 48, 6, 320, pencilRows},
    // The fringe correction: both weigh every offset of the outline by exp(-(dx^2 + dy^2) / k^2), also
    // the offsets past the circle of radius k that the odd outline reaches. The CPU takes the 14-bit
    // luminance plane, luminance weights from a table of whole 16-bit differences, and sums whole-level
    // channel distances; the device computes each in floats. A luminance one level apart moves a
    // luminance weight by up to 3e-4 of itself, and the strength (3 here, 20 x "Schärfe") multiplies
    // the mean distance it weighs: measured 8, also in panorama mode, and 79 with the multiply layer
    // and the shape area (the opacity of the geometry tables against pow, as for the median).
    {"ChromaticAberration", "MP_calcPixelChromaticAberration", 48, 6, 12, fringes},
    {"ChromaticAberrationPanorama", "MP_calcPixelChromaticAberration", 48, 6, 12, fringesPanorama},
    {"ChromaticAberrationLayerAndShape", "MP_calcPixelChromaticAberration", 48, 6, 128, fringesLayerAndShape},
    // The wide bilateral denoisers (kernels/MP_Denoise.cl lists how the device differs). The device's
    // spatial weight exp(-d^2 / K^2) is narrower than the CPU's exp(-d^2 / (2 r^2)): on this picture,
    // a ramp across the whole range in 48 columns with noise of +-2048 to +-6144, the window's mean
    // colour and its measured variation move with the width (measured 3762 for the colour clouds, 1588
    // for the banding, 1657 and 2278 for the sky at "Schärfe" 0.5 and 1; with the CPU's Gaussian on the
    // device the same runs differ by 11, 30 and 5). The shape cases add the opacity of the geometry
    // tables against pow, as for the median, and the multiply layer shrinks the rest (measured 1664,
    // 708 and 189; 74 to 76 with the CPU's Gaussian). In panorama mode the CPU's first row near the top
    // is the picture's top row and the device's stays on the lattice, and the wrap joins the ramp's
    // black and white ends: the top 24 rows part most (measured 12336, 5284 and 4624; 63, 25 and 4 with
    // the CPU's Gaussian and first row). OpenCLWideDenoise below holds them to a close tolerance where
    // neither matters.
    {"ColorClouds", "MP_calcPixelColorClouds", 48, 6, 4096, cloudsDefault},
    {"ColorCloudsPanorama", "MP_calcPixelColorClouds", 48, 6, 13312, cloudsDefault, true},
    {"ColorCloudsLayerAndShape", "MP_calcPixelColorClouds", 48, 6, 2048, cloudsLayerAndShape},
    {"DeNoiseBanding", "MP_calcPixelDeNoiseBanding", 48, 6, 2048, cloudsDefault},
    {"DeNoiseBandingPanorama", "MP_calcPixelDeNoiseBanding", 48, 6, 6144, cloudsDefault, true},
    {"DeNoiseBandingLayerAndShape", "MP_calcPixelDeNoiseBanding", 48, 6, 1024, cloudsLayerAndShape},
    {"SkySmooth", "MP_calcPixelSkySmooth", 48, 6, 2048, skyDefault},
    {"SkySmoothSoft", "MP_calcPixelSkySmooth", 48, 6, 2560, skySoft},
    {"SkySmoothPanorama", "MP_calcPixelSkySmooth", 48, 6, 5120, skyDefault, true},
    {"SkySmoothLayerAndShape", "MP_calcPixelSkySmooth", 48, 6, 256, skyLayerAndShape},
};

void PrintTo(const KernelCase& c, std::ostream* os) { *os << c.label; }

class OpenCLKernels : public testing::TestWithParam<KernelCase> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(deviceReady()) << "no usable OpenCL CPU device (PoCL)";
        MP_UI_SetCalculationQuality(0.5f);
        // The seven per-pixel merge kernels are kept on the CPU code by the registry; the
        // comparison runs their device twins anyway.
        OpenCLManager::setIgnoreKernelForcesCPU(true);
    }
    void TearDown() override { OpenCLManager::setIgnoreKernelForcesCPU(false); }

    struct Results {
        KernelRun cpu, whole, bands;
    };

    Results runAll(const KernelCase& c)
    {
        const std::vector<unsigned short> picture = makePicture(c.width, kHeight, 7);
        MP_Params params = makeParams();
        c.setup(params);
        const int panorama = MP_UI_GetPanoramaMode();
        MP_UI_SetPanoramaMode(c.panorama ? 1 : 0);
        Results r;
        r.cpu = runKernel(c.name, c.width, kHeight, picture, c.destinationBytes, params, Path::CPU);
        r.whole = runKernel(c.name, c.width, kHeight, picture, c.destinationBytes, params, Path::Whole);
        r.bands = runKernel(c.name, c.width, kHeight, picture, c.destinationBytes, params, Path::Bands, 0xBEEF);
        MP_UI_SetPanoramaMode(panorama);
        return r;
    }

    static void expectDevicePaths(const KernelCase& c, const Results& r)
    {
        EXPECT_EQ(r.whole.status, 0);
        EXPECT_EQ(r.bands.status, 0);
        EXPECT_NE(r.whole.log.find(std::string(c.name) + "/OCL_CPU/komplett("), std::string::npos) << r.whole.log;
        EXPECT_NE(r.bands.log.find(std::string(c.name) + "/OCL_CPU/zerlegt("), std::string::npos) << r.bands.log;
        EXPECT_EQ(r.whole.log.find("ERROR"), std::string::npos) << r.whole.log;
        EXPECT_EQ(r.bands.log.find("ERROR"), std::string::npos) << r.bands.log;
        // The stripes with their halos compute exactly what the whole picture gives.
        const Difference stripes = compare(r.whole.pixels, r.bands.pixels);
        EXPECT_EQ(stripes.largest, 0) << stripes.count << " samples differ, first largest at sample " << stripes.where
                                      << " (row " << stripes.where / (c.width * c.destinationBytes / 2) << ")";
    }
};

class OpenCLPerPixelKernels : public OpenCLKernels {};
class OpenCLNeighbourhoodKernels : public OpenCLKernels {};

TEST_P(OpenCLPerPixelKernels, DeviceMatchesCpuTwinWholeAndInStripes)
{
    const KernelCase& c = GetParam();
    const Results r = runAll(c);
    expectDevicePaths(c, r);
    if (!cpuDriverBuilt(c.name)) GTEST_SKIP() << c.name << ": CPU twin not built yet; device runs checked";
    EXPECT_EQ(r.cpu.status, 0);
    EXPECT_NE(r.cpu.log.find("/CPU/komplett("), std::string::npos) << r.cpu.log;
    const Difference d = compare(r.cpu.pixels, r.whole.pixels);
    EXPECT_LE(d.largest, c.tolerance) << c.name << ": " << d.count << " of " << r.cpu.pixels.size()
                                      << " samples differ; largest at sample " << d.where << ": CPU "
                                      << r.cpu.pixels[d.where] << ", device " << r.whole.pixels[d.where];
}

// A record whose radius reaches past the largest kernel: the device walks the neighbourhood the CPU
// driver walks (radius held to 500 before it is rounded to the step), not one of its own.
class OpenCLMergeWalk : public OpenCLKernels {};
TEST_F(OpenCLMergeWalk, DeviceWalksTheCpuGeometryBeyondTheLargestKernel)
{
    const std::vector<unsigned short> picture = makePicture(48, kHeight, 7);
    MP_Params params = makeParams();
    mergeWeights(params);
    params.p[0][0] = 30.0f;  // 50 * 30 * 0.5 = 750 before the cap
    const KernelRun cpu = runKernel("MP_calcPixelHDRlinear", 48, kHeight, picture, 2, params, Path::CPU);
    const KernelRun device = runKernel("MP_calcPixelHDRlinear", 48, kHeight, picture, 2, params, Path::Whole);
    ASSERT_EQ(cpu.status, 0);
    ASSERT_EQ(device.status, 0);
    const Difference d = compare(cpu.pixels, device.pixels);
    EXPECT_LE(d.largest, 4) << d.count << " weights differ; largest at " << d.where << ": CPU " << cpu.pixels[d.where]
                            << ", device " << device.pixels[d.where];
}

// The wide bilateral denoisers where the two spatial weights cannot part much: a gentle planar ramp of
// colour under noise of +-256, away from the borders (and so from the first rows the two start
// differently in panorama mode). The window of a plane is symmetric about its centre whatever its
// width, so what remains is the noise averaged under the narrower device Gaussian, the protection it
// measures and the float luminances. The effect itself moves the pixels several times further.
class OpenCLWideDenoise : public OpenCLKernels {};
TEST_F(OpenCLWideDenoise, DeviceFollowsTheCpuAwayFromTheBordersOfASmoothPicture)
{
    constexpr int kW = 96;
    std::vector<unsigned short> picture(static_cast<std::size_t>(kW) * kHeight * 3);
    std::uint32_t state = 99;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kW; ++x)
            for (int c = 0; c < 3; ++c) {
                state = state * 1664525u + 1013904223u;
                const int noise = static_cast<int>((state >> 16) % 513) - 256;
                picture[(static_cast<std::size_t>(y) * kW + x) * 3 + c] =
                    static_cast<unsigned short>(12000 + 5000 * c + 20 * x + 3 * y + noise);
            }
    struct Case {
        const char* name;
        void (*setup)(MP_Params&);
        int tolerance;
    } cases[] = {
        // Measured 9, 8 and 7 against a mean effect of about 100, 108 and 83.
        {"MP_calcPixelColorClouds", cloudsDefault, 16},
        {"MP_calcPixelDeNoiseBanding", cloudsDefault, 16},
        {"MP_calcPixelSkySmooth", skySoft, 16},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MP_Params params = makeParams();
        c.setup(params);
        if (std::string(c.name) == "MP_calcPixelSkySmooth") {
            params.p[2][2] = 0.35f;  // the ramp's own hue, so that the sky match smooths it
            params.p[2][3] = 0.5f;
            params.p[2][4] = 0.65f;
        }
        const KernelRun cpu = runKernel(c.name, kW, kHeight, picture, 6, params, Path::CPU);
        const KernelRun device = runKernel(c.name, kW, kHeight, picture, 6, params, Path::Bands);
        ASSERT_EQ(cpu.status, 0);
        ASSERT_EQ(device.status, 0);
        ASSERT_NE(device.log.find("/OCL_CPU/zerlegt("), std::string::npos) << device.log;
        constexpr int kMargin = 30;  // beyond the radius 24 and the outline's 25 columns
        int largest = 0;
        double effect = 0.0;
        std::size_t n = 0;
        for (int y = kMargin; y < kHeight - kMargin; ++y)
            for (int x = kMargin; x < kW - kMargin; ++x)
                for (int ch = 0; ch < 3; ++ch) {
                    const std::size_t i = (static_cast<std::size_t>(y) * kW + x) * 3 + ch;
                    largest = std::max(largest, std::abs(cpu.pixels[i] - device.pixels[i]));
                    effect += std::abs(cpu.pixels[i] - picture[i]);
                    ++n;
                }
        effect /= static_cast<double>(n);
        std::printf("%s: device vs CPU twin inside: largest difference %d; mean effect %.1f\n", c.name, largest,
                    effect);
        EXPECT_LE(largest, c.tolerance);
        EXPECT_GT(effect, 2.0 * c.tolerance);
    }
}

// A flat dark grey keeps its value on the device too, at opacity 99 and under a shape area: the
// restoration's guard is a thousandth of one 16-bit step (on the unit scale it would take a 1 % grey
// down by about 59 levels).
TEST_F(OpenCLWideDenoise, ColourCloudsKeepAFlatDarkGrey)
{
    for (const unsigned short grey : {655, 3277}) {
        const std::vector<unsigned short> picture(static_cast<std::size_t>(64) * 600 * 3, grey);
        for (const bool shape : {false, true}) {
            SCOPED_TRACE(std::to_string(grey) + (shape ? " with a shape area" : " at opacity 99"));
            MP_Params params = makeParams();
            cloudsDefault(params);
            params.p[3][1] = shape ? 100.0f : 99.0f;
            if (shape) OpenCLManager::SetGeometryToParams(&params, 4, 0, 1.0f, 2.0f, 2.0f, 0.0f, 1.0f, 1.0f, 0.5f, 0.5f);
            const KernelRun device = runKernel("MP_calcPixelColorClouds", 64, 600, picture, 6, params, Path::Whole);
            ASSERT_EQ(device.status, 0);
            ASSERT_NE(device.log.find("/OCL_CPU/komplett("), std::string::npos) << device.log;
            EXPECT_LE(compare(device.pixels, picture).largest, 1);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Kernels, OpenCLPerPixelKernels, testing::ValuesIn(kPerPixelCases),
                         [](const testing::TestParamInfo<KernelCase>& info) { return info.param.label; });

TEST_P(OpenCLNeighbourhoodKernels, DeviceMatchesCpuTwinWholeAndInStripes)
{
    const KernelCase& c = GetParam();
    const Results r = runAll(c);
    expectDevicePaths(c, r);
    // Every weight is written, and the weights are not all alike.
    size_t low = 0, high = 0;
    for (unsigned short v : r.whole.pixels) {
        if (v <= 1) ++low;
        if (v >= 65535) ++high;
    }
    EXPECT_LT(low + high, r.whole.pixels.size()) << "every weight saturated";
    if (!cpuDriverBuilt(c.name)) GTEST_SKIP() << c.name << ": CPU twin not built yet; device runs checked";
    EXPECT_EQ(r.cpu.status, 0);
    const Difference d = compare(r.cpu.pixels, r.whole.pixels);
    RecordProperty("largest_difference_to_cpu", d.largest);
    std::printf("%s: device vs CPU twin: largest difference %d, %zu of %zu weights differ\n", c.name, d.largest,
                d.count, r.cpu.pixels.size());
    EXPECT_LE(d.largest, c.tolerance) << "largest at weight " << d.where << ": CPU " << r.cpu.pixels[d.where]
                                      << ", device " << r.whole.pixels[d.where];
}

INSTANTIATE_TEST_SUITE_P(Kernels, OpenCLNeighbourhoodKernels, testing::ValuesIn(kNeighbourhoodCases),
                         [](const testing::TestParamInfo<KernelCase>& info) { return info.param.label; });

// The pencil on the atrium, a natural picture: the device's float luminances and direct powers
// against the CPU's plane and tables stay within 2 % of the range per value and 0.2 % on average
// (measured at 640 pixels: largest 815, mean 8 of 65535).
TEST_F(OpenCLKernels, PencilOnTheAtriumMatchesTheCpuDriver)
{
    const TestImages::Image16 atrium = TestImages::LoadSharedHDR16("data/hdr/mpi_atrium_3.hdr", 640);
    ASSERT_GT(atrium.width, 0);
    MP_Params params = makeParams();
    pencilRows(params);
    const KernelRun cpu =
        runKernel("MP_calcPixelPencilPaint", atrium.width, atrium.height, atrium.pixels, 6, params, Path::CPU);
    const KernelRun device =
        runKernel("MP_calcPixelPencilPaint", atrium.width, atrium.height, atrium.pixels, 6, params, Path::Whole);
    ASSERT_EQ(cpu.status, 0);
    ASSERT_EQ(device.status, 0);
    const Difference d = compare(cpu.pixels, device.pixels);
    double sum = 0.0;
    for (std::size_t i = 0; i < cpu.pixels.size(); ++i)
        sum += std::abs(static_cast<int>(cpu.pixels[i]) - static_cast<int>(device.pixels[i]));
    const double mean = sum / static_cast<double>(cpu.pixels.size());
    std::printf("pencil on the atrium: device vs CPU largest %d, mean %.2f (16-bit units)\n", d.largest, mean);
    EXPECT_LE(d.largest, 1311) << "at value " << d.where << ": CPU " << cpu.pixels[d.where] << ", device "
                               << device.pixels[d.where];
    EXPECT_LT(mean, 0.002 * 65535);
}

// The fringe correction on the atrium, a natural picture, at its default strength and at the strength
// of the noisy picture above: both twins weigh every offset of the outline by exp(-(dx^2 + dy^2) / k^2),
// also the offsets past the circle of radius k. What remains is the CPU's 14-bit luminance plane against
// the device's float luminance (see the table above): measured 8 at both strengths, about 8 % of the
// values apart.
TEST_F(OpenCLKernels, FringesOnTheAtriumMatchTheCpuDriver)
{
    const TestImages::Image16 atrium = TestImages::LoadSharedHDR16("data/hdr/mpi_atrium_3.hdr", 640);
    ASSERT_GT(atrium.width, 0);
    for (const float strength : {0.5f, 0.15f}) {
        SCOPED_TRACE(strength);
        MP_Params params = makeParams();
        fringes(params);
        params.p[1][0] = strength;
        const KernelRun cpu = runKernel("MP_calcPixelChromaticAberration", atrium.width, atrium.height, atrium.pixels,
                                        6, params, Path::CPU);
        const KernelRun device = runKernel("MP_calcPixelChromaticAberration", atrium.width, atrium.height,
                                           atrium.pixels, 6, params, Path::Bands);
        ASSERT_EQ(cpu.status, 0);
        ASSERT_EQ(device.status, 0);
        ASSERT_NE(device.log.find("/OCL_CPU/"), std::string::npos) << device.log;
        const Difference d = compare(cpu.pixels, device.pixels);
        std::printf("fringes on the atrium at %.2f: device vs CPU largest %d, %zu of %zu values differ\n", strength,
                    d.largest, d.count, cpu.pixels.size());
        EXPECT_LE(d.largest, 12) << "at value " << d.where << ": CPU " << cpu.pixels[d.where] << ", device "
                                 << device.pixels[d.where];
    }
}

// The warp needs the whole picture (every ray runs to the centre), so it has no stripe path. The
// device takes the "Maskierung" curve from its spline coefficients where the CPU reads a 65,536-entry
// table, and divides by 65535 where the CPU multiplies by 1.5259022e-05; the float steps of the ray
// are the same. Measured on this noisy picture with a rising curve, a glow and a layer blend: largest
// 1 for every centre (about 5 % of the values differ), asserted within 2.
TEST_F(OpenCLKernels, WarpMatchesItsCpuTwinWithTheCentreInsideAndAtAnEdge)
{
    const int width = 96, height = 80;
    const std::vector<unsigned short> picture = makePicture(width, height, 7);
    struct Centre {
        const char* name;
        float x, y;
    } centres[] = {{"inside", 0.4f, 0.55f}, {"left edge", 0.0f, 0.3f}, {"bottom right, beyond", 1.2f, 1.0f}};
    for (const Centre& c : centres) {
        SCOPED_TRACE(c.name);
        MP_Params params = makeParams();
        params.p[0][0] = 0.6f;  // ray length 301
        params.p[1][0] = 0.5f;
        params.p[2][0] = c.x;
        params.p[2][1] = c.y;
        for (int k = 0; k < 6; ++k) {
            params.p[3][2 * k] = 0.2f * static_cast<float>(k);
            params.p[3][2 * k + 1] = 0.3f + 0.14f * static_cast<float>(k);
        }
        params.p[4][0] = 1.0f;
        params.p[4][1] = 80.0f;
        const KernelRun cpu = runKernel("MP_calcPixelWarp", width, height, picture, 6, params, Path::CPU);
        const KernelRun device = runKernel("MP_calcPixelWarp", width, height, picture, 6, params, Path::Whole);
        ASSERT_EQ(cpu.status, 0);
        ASSERT_EQ(device.status, 0);
        EXPECT_NE(device.log.find("MP_calcPixelWarp/OCL_CPU/komplett("), std::string::npos) << device.log;
        const Difference d = compare(cpu.pixels, device.pixels);
        std::printf("warp, centre %s: device vs CPU largest %d, %zu of %zu values differ\n", c.name, d.largest,
                    d.count, cpu.pixels.size());
        EXPECT_LE(d.largest, 2) << "at value " << d.where << ": CPU " << cpu.pixels[d.where] << ", device "
                                << device.pixels[d.where];
        EXPECT_NE(cpu.pixels, picture);
    }
}

// ---------------------------------------------------------------------------------------------
// The program text and the kernels it holds

std::vector<std::string> splitLines(const QByteArray& text, int count)
{
    std::vector<std::string> lines;
    int start = 0;
    while (static_cast<int>(lines.size()) < count) {
        const int end = text.indexOf('\n', start);
        if (end < 0) break;
        lines.emplace_back(text.constData() + start, static_cast<size_t>(end - start + 1));
        start = end + 1;
    }
    return lines;
}

TEST(OpenCLProgram, PreludePrecedesTheEmbeddedSource)
{
    bool ok = false;
    const QByteArray text = OpenCLManager::programText(&ok);
    ASSERT_TRUE(ok) << "kernel source resource missing";
    const std::vector<std::string> lines = splitLines(text, 49);
    ASSERT_EQ(lines.size(), 49u);
    // The disable lines are the kernel table's (their list is checked in the registry suite).
    const MP_KernelEntry* disabled[MP_KERNEL_COUNT];
    ASSERT_EQ(MP_DevicePreludeDisables(disabled, MP_KERNEL_COUNT), 44);
    for (int i = 0; i < 44; ++i)
        EXPECT_EQ(lines[i], std::string("#define CL_DISABLE_Pixel") + (disabled[i]->name + 12) + " \r\n") << i;
    EXPECT_EQ(lines[0], "#define CL_DISABLE_PixelEnhance \r\n");
    EXPECT_EQ(lines[44], "#define CL_COMPILE_ALG_TONEMAPPING \r\n");
    EXPECT_EQ(lines[45], "#define CL_COMPILE_ALG_HDR \r\n");
    EXPECT_EQ(lines[46], "#define FEATURE_FILTERLIST_GEOMETRY \r\n");
    EXPECT_EQ(lines[47], "#define FEATURE_FILTERLIST_LAYEREFFECT \r\n");
    EXPECT_EQ(lines[48].rfind("// OpenCL kernels of the engine.", 0), 0u) << lines[48];
    EXPECT_EQ(text.indexOf("CL_COMPILE_ALG_FOCUS \r\n"), -1);
}

// The row constants of the program are the kernel table's, and every kernel of the source that
// ends in the operator tail reads its layer and geometry rows by its own name, never as numbers.
TEST(OpenCLProgram, KernelsReadTheirRowsFromTheKernelTable)
{
    bool ok = false;
    const QByteArray bytes = OpenCLManager::programText(&ok);
    ASSERT_TRUE(ok) << "kernel source resource missing";
    const std::string text = bytes.toStdString();

    std::map<std::string, int> constants;
    const std::regex define(R"(#define MP_ROWS_(\w+)_(LAYER|GEOMETRY|SPLINE) (-?\d+))");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), define); it != std::sregex_iterator(); ++it)
        constants[(*it)[1].str() + "_" + (*it)[2].str()] = std::stoi((*it)[3].str());
    const auto checkRows = [&constants](const MP_KernelEntry& row) {
        const std::string name = std::string(row.name).substr(std::strlen("MP_calcPixel"));
        SCOPED_TRACE(name);
        const struct {
            const char* field;
            int value;
        } fields[] = {{"LAYER", row.layerRow}, {"GEOMETRY", row.geometryRow}, {"SPLINE", row.splineRow}};
        for (const auto& f : fields) {
            const auto found = constants.find(name + "_" + f.field);
            ASSERT_NE(found, constants.end()) << f.field;
            EXPECT_EQ(found->second, f.value) << f.field;
        }
    };
    for (const MP_KernelEntry& row : MP_kernelTable) checkRows(row);
    for (const MP_KernelEntry& row : MP_registryOnlyKernels) checkRows(row);

    // Each kernel's body runs from its signature to its closing brace in the first column.
    const std::regex kernel(R"(__kernel void MP_calcPixel(\w+)\()");
    const std::regex named(R"(MP_(LAYER|GEOMETRY|SPLINE)_ROW\((\w+)\))");
    const std::regex literalRows(R"(MP_(operatorTail|tmFinish)\([^;]*,\s*-?\d+\s*,\s*-?\d+\s*,\s*params\s*\))");
    std::vector<std::pair<std::string, std::size_t>> kernels;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), kernel); it != std::sregex_iterator(); ++it)
        kernels.emplace_back((*it)[1].str(), static_cast<std::size_t>(it->position()));
    ASSERT_FALSE(kernels.empty());
    int tails = 0;
    for (std::size_t k = 0; k < kernels.size(); ++k) {
        const std::string& name = kernels[k].first;
        SCOPED_TRACE(name);
        const std::size_t end = std::min(text.find("\n}", kernels[k].second), text.size());
        const std::string body = text.substr(kernels[k].second, end - kernels[k].second);
        EXPECT_FALSE(std::regex_search(body, literalRows)) << "row numbers written into the kernel";
        for (auto it = std::sregex_iterator(body.begin(), body.end(), named); it != std::sregex_iterator(); ++it)
            EXPECT_EQ((*it)[2].str(), name) << "reads the rows of another kernel";
        const bool tail = body.find("MP_operatorTail(") != std::string::npos ||
                          body.find("MP_tmFinish(") != std::string::npos;
        if (!tail) continue;
        ++tails;
        EXPECT_NE(body.find("MP_LAYER_ROW(" + name + ")"), std::string::npos);
        EXPECT_NE(body.find("MP_GEOMETRY_ROW(" + name + ")"), std::string::npos);
    }
    EXPECT_GE(tails, 2);  // at least the tone-mapping kernels end in the tail
}

TEST(OpenCLProgram, HoldsTheBuiltKernelsAndNoOthers)
{
    ASSERT_TRUE(deviceReady());
    OpenCLManager* cl = OpenCLManager::getInstance();
    cl_program program = cl->program(MP_CALCMODE_OPENCL_CPU);
    ASSERT_NE(program, nullptr);
    const OpenCLApi& api = OpenCLManager::api();
    const char* const present[] = {
        "MP_calcPixelColorSpaceConversion",
        "MP_calcPixelSyntheticExposePicture",
        "MP_calcPixelReExposePicture",
        "MP_calcPixelHDRaverage",
        "MP_calcPixelFastHDRentropy",
        "MP_calcPixelFastHDRmaxentropy",
        "MP_calcPixelFastHDRabsdist",
        "MP_calcPixelFastHDRrgbabsdist",
        "MP_calcPixelFastHDRrgrbgb",
        "MP_calcPixelFastHDRdistance",
        "MP_calcPixelHDRlinear",
        "MP_calcPixelHDRlumrgb",
        "MP_calcPixelHDRloglinear",
        "MP_calcPixelHDRquadriclinear",
        "MP_calcPixelHDRsatlig",
        "MP_calcPixelHDRlumentropy",
        "MP_calcPixelDeNoiseLumHD",
        "MP_calcPixelHDLumSharpen",
        "MP_calcPixelPencilPaint",
        "MP_calcPixelChromaticAberration",
        "MP_calcPixelWarp",
        "MP_calcPixelColorClouds",
        "MP_calcPixelDeNoiseBanding",
        "MP_calcPixelSkySmooth",
    };
    for (const char* name : present) {
        cl_int err = CL_SUCCESS;
        cl_kernel kernel = api.clCreateKernel(program, name, &err);
        EXPECT_EQ(err, CL_SUCCESS) << name;
        if (kernel != nullptr) api.clReleaseKernel(kernel);
    }
    const char* const absent[] = {"MP_calcPixelRotate",          "MP_calcPixelSharpen",
                                  "MP_calcPixelColorIntensity",  "MP_calcPixelHDRfocusstacklin",
                                  "MP_calcPixelHDRdetail",       "MP_calcPixelCombinedPrePass",
                                  "MP_calcPixelColorPencilPaint"};
    for (const char* name : absent) {
        cl_int err = CL_SUCCESS;
        cl_kernel kernel = api.clCreateKernel(program, name, &err);
        EXPECT_EQ(err, CL_INVALID_KERNEL_NAME) << name;
        if (kernel != nullptr) api.clReleaseKernel(kernel);
    }
}

// ---------------------------------------------------------------------------------------------
// Device helpers against their CPU forms. A small program of test kernels is appended to the
// program text and built on the same device.

const char* const kHelperKernels = R"CL(
__kernel void test_geometry(__global const struct Params* params, __global float* out, int width, int height,
                            int row)
{
    const int x = get_global_id(0);
    const int y = get_global_id(1);
    out[y * width + x] = MP_calcGeometryMethodOpacity(x, y, width, height, row, params);
}

__kernel void test_layer(__global const float* o, __global const float* e, __global float* out, int mode,
                         float opacity)
{
    const int i = get_global_id(0);
    const float3 source = (float3)(o[3 * i], o[3 * i + 1], o[3 * i + 2]);
    const float3 effect = (float3)(e[3 * i], e[3 * i + 1], e[3 * i + 2]);
    const float3 r = MP_calcLayerMethodOpacity(source, effect, mode, opacity);
    out[3 * i] = r.x;
    out[3 * i + 1] = r.y;
    out[3 * i + 2] = r.z;
}

__kernel void test_tail(const uint sizex, const uint sizey, __global const ushort* source, __global ushort* dest,
                        __global const struct Params* params, int layerRow, int geometryRow)
{
    MP_KERNEL_PROLOGUE
    const size_t pixel = (size_t)y * sizex + x;
    const float3 o = MP_readRGB(source, pixel);
    MP_operatorTail(source, dest, pixel, (int)x, (int)y, o, (float3)(1.0f) - o, layerRow, geometryRow, params);
}

__kernel void test_spline(__global const struct Params* params, __global float* out)
{
    const int i = get_global_id(0);
    out[i] = MP_cubicSplineFromCoefficients((float)i * 1.5259022e-5f, params);
}
)CL";

class OpenCLHelpers : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        if (!deviceReady()) return;
        OpenCLManager* cl = OpenCLManager::getInstance();
        const OpenCLApi& api = OpenCLManager::api();
        QByteArray text = OpenCLManager::programText();
        text += kHelperKernels;
        const char* strings[1] = {text.constData()};
        cl_int err = CL_SUCCESS;
        s_program = api.clCreateProgramWithSource(cl->context(MP_CALCMODE_OPENCL_CPU), 1, strings, nullptr, &err);
        if (err != CL_SUCCESS) return;
        cl_platform_id platform = nullptr;
        api.clGetPlatformIDs(1, &platform, nullptr);
        api.clGetDeviceIDs(platform, CL_DEVICE_TYPE_CPU, 1, &s_device, nullptr);
        err = api.clBuildProgram(s_program, 1, &s_device, "-cl-mad-enable", nullptr, nullptr);
        if (err != CL_SUCCESS) {
            cl->checkBuildErr(err, "clBuildProgram", s_device, s_program);
            api.clReleaseProgram(s_program);
            s_program = nullptr;
        }
    }
    static void TearDownTestSuite()
    {
        if (s_program != nullptr) OpenCLManager::api().clReleaseProgram(s_program);
        s_program = nullptr;
    }
    void SetUp() override { ASSERT_NE(s_program, nullptr) << "helper program did not build"; }

    cl_mem buffer(const void* data, size_t bytes, cl_mem_flags flags)
    {
        const OpenCLApi& api = OpenCLManager::api();
        cl_int err = CL_SUCCESS;
        cl_mem mem = api.clCreateBuffer(OpenCLManager::getInstance()->context(MP_CALCMODE_OPENCL_CPU),
                                        flags | (data != nullptr ? CL_MEM_COPY_HOST_PTR : 0), bytes,
                                        const_cast<void*>(data), &err);
        EXPECT_EQ(err, CL_SUCCESS);
        m_buffers.push_back(mem);
        return mem;
    }
    // Runs a kernel of the helper program over a 1- or 2-dimensional range and reads out back.
    template <class... Args>
    void run(const char* name, size_t globalX, size_t globalY, cl_mem out, void* result, size_t bytes,
             const Args&... args)
    {
        const OpenCLApi& api = OpenCLManager::api();
        cl_int err = CL_SUCCESS;
        cl_kernel kernel = api.clCreateKernel(s_program, name, &err);
        ASSERT_EQ(err, CL_SUCCESS) << name;
        cl_uint index = 0;
        ((err |= api.clSetKernelArg(kernel, index++, sizeof(Args), &args)), ...);
        ASSERT_EQ(err, CL_SUCCESS);
        cl_command_queue queue = OpenCLManager::getInstance()->queue(MP_CALCMODE_OPENCL_CPU);
        const size_t global[2] = {globalX, globalY};
        ASSERT_EQ(api.clEnqueueNDRangeKernel(queue, kernel, globalY > 0 ? 2 : 1, nullptr, global, nullptr, 0, nullptr,
                                             nullptr),
                  CL_SUCCESS);
        ASSERT_EQ(api.clFinish(queue), CL_SUCCESS);
        ASSERT_EQ(api.clEnqueueReadBuffer(queue, out, CL_TRUE, 0, bytes, result, 0, nullptr, nullptr), CL_SUCCESS);
        api.clReleaseKernel(kernel);
    }
    void TearDown() override
    {
        for (cl_mem mem : m_buffers) OpenCLManager::api().clReleaseMemObject(mem);
    }

    static cl_program s_program;
    static cl_device_id s_device;
    std::vector<cl_mem> m_buffers;
};

cl_program OpenCLHelpers::s_program = nullptr;
cl_device_id OpenCLHelpers::s_device = nullptr;

TEST_F(OpenCLHelpers, GeometryOpacityMatchesCpuTables)
{
    const int width = 160, height = 120, row = 4;
    MP_Params params = makeParams();
    params.width = width;
    params.height = height;
    // Additive ellipse, additive rounded rectangle at half opacity, subtractive hole.
    OpenCLManager::SetGeometryToParams(&params, row, 0, 1.0f, 0.3f, 0.25f, 0.4f, 0.45f, 1.0f, 0.4f, 0.5f);
    OpenCLManager::SetGeometryToParams(&params, row, 1, 1.0f, 0.2f, 0.3f, 0.7f, 0.9f, 0.5f, 0.75f, 0.35f);
    OpenCLManager::SetGeometryToParams(&params, row, 2, 2.0f, 0.1f, 0.12f, 0.2f, 0.3f, 0.8f, 0.38f, 0.52f);
    params.geometry_needed = 3;

    std::vector<float> device(static_cast<size_t>(width) * height, -1.0f);
    cl_mem p = buffer(&params, sizeof(params), CL_MEM_READ_ONLY);
    cl_mem out = buffer(nullptr, device.size() * sizeof(float), CL_MEM_WRITE_ONLY);
    run("test_geometry", width, height, out, device.data(), device.size() * sizeof(float), p, out, width, height, row);

    MP_Params cpuParams = params;
    ASSERT_EQ(MP_calcPrepareGeometry(width, height, row, &cpuParams), 0);
    ASSERT_EQ(cpuParams.geometry_needed, 3);
    double sum = 0.0;
    float largest = 0.0f;
    size_t inside = 0;
    size_t apart = 0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const float cpu = MP_calcGeometryMethodOpacity(x, y, width, height, row, &cpuParams);
            const float d = std::fabs(cpu - device[static_cast<size_t>(y) * width + x]);
            largest = std::max(largest, d);
            sum += d;
            if (d > 0.01f) ++apart;
            if (cpu > 0.0f) ++inside;
        }
    }
    EXPECT_GT(inside, static_cast<size_t>(width * height / 10));
    // The CPU quantises distances and falloff and widens each radius r to 0.999 r + 0.001, so the
    // two differ only along the shapes' edges, most where a soft edge falls off steeply.
    EXPECT_LT(largest, 0.06f);
    EXPECT_LT(sum / (width * height), 0.002);
    EXPECT_LT(apart, static_cast<size_t>(width * height / 50));
}

TEST_F(OpenCLHelpers, LayerBlendModesMatchCpu)
{
    const int n = 400;
    std::vector<float> o(3 * n), e(3 * n);
    for (int i = 0; i < 3 * n; ++i) {
        o[i] = static_cast<float>((i * 37) % 101) / 100.0f;
        e[i] = static_cast<float>((i * 53 + 11) % 103) / 102.0f;
    }
    cl_mem ob = buffer(o.data(), o.size() * sizeof(float), CL_MEM_READ_ONLY);
    cl_mem eb = buffer(e.data(), e.size() * sizeof(float), CL_MEM_READ_ONLY);
    cl_mem out = buffer(nullptr, o.size() * sizeof(float), CL_MEM_WRITE_ONLY);
    for (int mode = 0; mode <= 31; ++mode) {
        for (float opacity : {1.0f, 0.4f}) {
            std::vector<float> device(3 * n, -1.0f);
            run("test_layer", n, 0, out, device.data(), device.size() * sizeof(float), ob, eb, out, mode, opacity);
            for (int i = 0; i < n; ++i) {
                const float3 cpu = MP_calcLayerMethodOpacity(mode, float3{o[3 * i], o[3 * i + 1], o[3 * i + 2]},
                                                             float3{e[3 * i], e[3 * i + 1], e[3 * i + 2]}, opacity);
                const float c[3] = {cpu.r, cpu.g, cpu.b};
                for (int k = 0; k < 3; ++k) {
                    // Modes 28 to 30 take the effect's mean with 0.3333 on the device.
                    const float tolerance = mode >= 28 && mode <= 30 ? 2e-3f : 2e-5f;
                    const float d = std::fabs(c[k] - device[3 * i + k]);
                    const float mean = (e[3 * i] + e[3 * i + 1] + e[3 * i + 2]) * 0.3333f;
                    if (mode == 30 && std::fabs(mean - 0.5f) < 1e-3f) continue;  // either branch
                    // Mode 21 rounds the mode-19 value on the device (0/1 thresholding on the CPU):
                    // equal after the final clamp only at full opacity.
                    if (mode == 21 && opacity < 1.0f) continue;
                    ASSERT_LE(d, tolerance) << "mode " << mode << " opacity " << opacity << " pixel " << i
                                            << " channel " << k << ": o " << o[3 * i + k] << " e " << e[3 * i + k];
                }
            }
        }
    }
}

TEST_F(OpenCLHelpers, GradationSplineMatchesCpuTable)
{
    MP_Params params = makeParams();
    MP_cubicSplineCoefficients(&params, 0.0f, 0.15f, 0.4f, 0.6f, 0.85f, 1.0f, 0.05f, 0.3f, 0.45f, 0.7f, 0.8f, 1.0f);
    std::vector<float> device(65536, -1.0f);
    cl_mem p = buffer(&params, sizeof(params), CL_MEM_READ_ONLY);
    cl_mem out = buffer(nullptr, device.size() * sizeof(float), CL_MEM_WRITE_ONLY);
    run("test_spline", device.size(), 0, out, device.data(), device.size() * sizeof(float), p, out);
    std::vector<float> cpu(65536);
    MP_cubicSplineTable(0, 65536, cpu.data(), 0.0f, 0.15f, 0.4f, 0.6f, 0.85f, 1.0f, 0.05f, 0.3f, 0.45f, 0.7f, 0.8f,
                        1.0f);
    for (int i = 0; i < 65536; i += 1) ASSERT_NEAR(device[i], cpu[i], 2e-6f) << "entry " << i;
}

}  // namespace

// The record's layout as the device compiler lays it out equals the host's.
TEST_F(OpenCLHelpers, ParamsLayoutMatchesTheHost)
{
    MP_Params params = makeParams();
    cl_uint layout[4] = {0, 0, 0, 0};
    cl_mem p = buffer(&params, sizeof(params), CL_MEM_READ_ONLY);
    cl_mem out = buffer(nullptr, sizeof(layout), CL_MEM_WRITE_ONLY);
    run("MP_reportParamsLayout", 1, 0, out, layout, sizeof(layout), p, out);
    EXPECT_EQ(layout[0], sizeof(MP_Params));
    EXPECT_EQ(layout[1], offsetof(MP_Params, p));
    EXPECT_EQ(layout[2], offsetof(MP_Params, lx));
    EXPECT_EQ(layout[3], offsetof(MP_Params, hdr_radius));
}

// The device tail (layer blend, geometry mix, store) against the CPU frame on the same effect.
TEST_F(OpenCLHelpers, OperatorTailMatchesTheCpuFrame)
{
    const int width = 96, height = 64, layerRow = 1, geometryRow = 2;
    const std::vector<unsigned short> source = makePicture(width, height, 7);
    struct Case {
        const char* name;
        bool geometry;
        int largest;  // largest difference of a value
        double mean;  // mean difference over all values
    };
    // Without geometry the two differ by rounding steps; the CPU quantises the geometry falloff
    // (see GeometryOpacityMatchesCpuTables), so with it they also differ along the soft edge.
    const Case cases[] = {{"layer only", false, 2, 0.5}, {"layer and geometry", true, 4600, 0.002 * 65535}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MP_Params params = makeParams();
        params.width = width;
        params.height = height;
        params.p[layerRow][0] = 3.0f;   // multiply
        params.p[layerRow][1] = 80.0f;  // 80 %
        if (c.geometry) {
            OpenCLManager::SetGeometryToParams(&params, geometryRow, 0, 1.0f, 0.3f, 0.35f, 0.5f, 0.45f, 1.0f, 0.45f,
                                               0.5f);
            params.geometry_needed = 1;
        }
        std::vector<unsigned short> device(source.size(), 0);
        cl_mem src = buffer(source.data(), source.size() * 2, CL_MEM_READ_ONLY);
        cl_mem dst = buffer(nullptr, device.size() * 2, CL_MEM_WRITE_ONLY);
        cl_mem p = buffer(&params, sizeof(params), CL_MEM_READ_ONLY);
        run("test_tail", static_cast<size_t>(width), static_cast<size_t>(height), dst, device.data(), device.size() * 2,
            static_cast<cl_uint>(width), static_cast<cl_uint>(height), src, dst, p, layerRow,
            c.geometry ? geometryRow : -1);

        MP_KernelEntry row{.name = "MP_calcPixelTailTwin"};
        row.layerRow = layerRow;
        row.geometryRow = c.geometry ? geometryRow : -1;
        MP_Params cpuParams = params;
        std::vector<unsigned short> cpu(source.size(), 0);
        ASSERT_EQ(MP_RunOperator(row, width, height, source.data(), cpu.data(), 6, 6, &cpuParams,
                                 [](const MP_OperatorSpan& s) {
                                     for (int i = 0; i < 3 * s.count(); ++i) s.e[i] = 1.0f - s.o[i];
                                 }),
                  MP_SUCCESS);
        const Difference d = compare(cpu, device);
        EXPECT_LE(d.largest, c.largest) << "at value " << d.where;
        double sum = 0.0;
        for (size_t i = 0; i < source.size(); ++i) sum += std::abs(int(cpu[i]) - int(device[i]));
        EXPECT_LT(sum / static_cast<double>(source.size()), c.mean);
        if (c.geometry) {
            size_t untouched = 0;
            for (size_t i = 0; i < source.size(); ++i) untouched += device[i] == source[i];
            EXPECT_GT(untouched, source.size() / 10);  // outside the shape the source stays exactly
        }
    }
}
