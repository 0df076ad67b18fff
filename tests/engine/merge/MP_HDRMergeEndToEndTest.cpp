// The merge's engine road on a real bracket: three 16-bit TIFF exposures made from a radiance map,
// loaded through the image library, weighted by a merge operator (run by kernel name), normalised,
// smoothed and fused, written as a 16-bit TIFF and read back. The result must keep the shadows
// that only the brightest exposure shows and the highlights that only the darkest one shows, and
// must be the fusion of exactly the weights that were handed to it.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include <FreeImage.h>
#include <gtest/gtest.h>

#include "MP_Blur.h"
#include "MP_Engine.h"
#include "MP_HDRData.h"
#include "MP_HDRFusion.h"
#include "MP_HDRNormalize.h"
#include "MP_ImageBridge.h"
#include "MP_KernelDispatcher.h"
#include "MP_KernelOutline.h"
#include "MP_Prepare.h"
#include "MP_Settings.h"
#include "MP_Status.h"
#include "SharedData.h"
#include "TestSupport.h"

namespace {

constexpr int kWidth = 240;
constexpr int kHeight = 160;
const float kEV[3] = {-4.0f, 0.0f, 4.0f};

struct Image {
    std::vector<unsigned short> rgb;
    double lum(std::size_t i) const
    {
        return (0.2125 * rgb[3 * i] + 0.7154 * rgb[3 * i + 1] + 0.0721 * rgb[3 * i + 2]) / 65535.0;
    }
};

// The bracket, made once for all cases by the bracket tool. Its failure (a missing python3-numpy,
// python3-opencv or exiftool included) fails every case with the tool's own output.
struct Bracket {
    TestSupport::TempDir dir;
    std::vector<std::filesystem::path> files;
    std::string error;
};

void makeBracket(Bracket& made)
{
    const std::string command = TestSupport::SharedPath("tools/make_bracket.py").string() + " " +
                                TestSupport::SharedPath("data/hdr/mpi_atrium_3.hdr").string() + " " +
                                made.dir.path().string() + " " + std::to_string(kWidth) + " " +
                                std::to_string(kHeight) + " -4 0 4 --no-exif 2>&1";
    std::string output;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) {
        made.error = "cannot start " + command;
        return;
    }
    char buffer[256];
    while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) output += buffer;
    if (pclose(pipe) != 0) {
        made.error = "make_bracket.py failed (it needs python3-numpy and python3-opencv):\n" + command + "\n" + output;
        return;
    }
    for (const char* name : {"exp_0_-4.0.tif", "exp_1_+0.0.tif", "exp_2_+4.0.tif"}) {
        if (!std::filesystem::exists(made.dir.file(name))) {
            made.error = std::string("make_bracket.py wrote no ") + name + ":\n" + output;
            return;
        }
        made.files.push_back(made.dir.file(name));
    }
}

const Bracket& bracket()
{
    static Bracket b;
    static const bool made = (makeBracket(b), true);
    (void)made;
    return b;
}

bool loadTiff(const std::filesystem::path& file, Image& image)
{
    FIBITMAP* bitmap = FreeImage_Load(FIF_TIFF, file.c_str(), 0);
    if (bitmap == nullptr) return false;
    const bool ok = FreeImage_GetImageType(bitmap) == FIT_RGB16 && FreeImage_GetWidth(bitmap) == unsigned(kWidth) &&
                    FreeImage_GetHeight(bitmap) == unsigned(kHeight);
    if (ok) {
        image.rgb.assign(static_cast<std::size_t>(kWidth) * kHeight * 3, 0);
        MP_own_FreeImage_fromrgb16(kWidth, kHeight, bitmap, static_cast<int>(FreeImage_GetPitch(bitmap)),
                                   image.rgb.data());
    }
    FreeImage_Unload(bitmap);
    return ok;
}

bool saveTiff16(const std::filesystem::path& file, const std::vector<unsigned short>& rgb)
{
    FIBITMAP* bitmap = FreeImage_AllocateT(FIT_RGB16, kWidth, kHeight);
    if (bitmap == nullptr) return false;
    for (int y = 0; y < kHeight; ++y) {
        auto* line = reinterpret_cast<FIRGB16*>(FreeImage_GetScanLine(bitmap, kHeight - 1 - y));
        for (int x = 0; x < kWidth; ++x) {
            const unsigned short* p = &rgb[(static_cast<std::size_t>(y) * kWidth + x) * 3];
            line[x] = FIRGB16{p[0], p[1], p[2]};
        }
    }
    const bool ok = FreeImage_Save(FIF_TIFF, bitmap, file.c_str(), TIFF_NONE) != 0;
    FreeImage_Unload(bitmap);
    return ok;
}

struct Case {
    const char* kernel;
    float radius;     // p[0][0]
    float glaettung;  // the operator's smoothing default
};

void PrintTo(const Case& c, std::ostream* os)
{
    *os << c.kernel << " radius " << c.radius << " smoothing " << c.glaettung;
}

class HDRMergeEndToEnd : public testing::TestWithParam<Case> {
protected:
    static void SetUpTestSuite()
    {
        MP_UI_Init("", 2);
        FreeImage_Initialise(FALSE);
    }
    static void TearDownTestSuite()
    {
        FreeImage_DeInitialise();
        MP_UI_Release();
    }
    void SetUp() override
    {
        MP_UI_SetIdealThreadCount(2);
        MP_UI_SetShowExecuteKernelOutput(0);
        MP_UI_SetIsCalculatingCancelRequest(0);
    }
};

}  // namespace

TEST_P(HDRMergeEndToEnd, FusesARealBracketKeepingShadowsAndHighlights)
{
    BRELVIO_REQUIRE_SHARED("tools/make_bracket.py");
    const Case c = GetParam();
    const Bracket& made = bracket();
    ASSERT_TRUE(made.error.empty()) << made.error;
    const auto& files = made.files;
    ASSERT_EQ(files.size(), 3u);
    TestSupport::TempDir dir;
    Image images[3];
    for (int k = 0; k < 3; ++k) ASSERT_TRUE(loadTiff(files[k], images[k])) << files[k];

    // The record as the merge fills it.
    const std::size_t pixels = static_cast<std::size_t>(kWidth) * kHeight;
    std::vector<unsigned short> maps[3], result(pixels * 3, 0);
    std::vector<short> manual[3];
    MP_HDR_DATA record;
    MP_HDRClearData(&record);
    record.width = kWidth;
    record.height = kHeight;
    record.previewscalingfactor = 1.0f;
    record.sigmoid = 0.5f;
    record.p[0][0] = c.radius;
    record.p[1][0] = 0.5f;
    record.p[3][0] = 0.5f;
    for (int k = 0; k < 3; ++k) {
        maps[k].assign(pixels, 0);
        manual[k].assign(pixels, 0);
        record.image[k] = images[k].rgb.data();
        record.weightmap[k] = maps[k].data();
        record.manualweightmap[k] = manual[k].data();
        record.globalweight[k] = 0.5f;
        record.ev[k] = kEV[k];
    }
    const int marked[3] = {0, 0, 0};
    record.master = images[MP_HDRMasterSlot(marked, kEV, 3)].rgb.data();
    record.result = result.data();
    MP_Pre_calcPixelMWtable(0.5f);

    // Weights: one kernel call per exposure, with what the kernel call completes.
    MP_Params params;
    MP_HDRInitWeightParams(&record, &params);
    params.unit_kernel_multiplier = MP_UI_GetCalculationQuality();
    params.cpu_loopstep_mulitplier = params.gpu_loopstep_mulitplier = MP_UI_GetKernelSampleRate() * 17.5f;
    MP_setKernelSuperquadricTable(std::max(1, static_cast<int>(50.0f * c.radius * params.unit_kernel_multiplier)),
                                  &params);
    const float masterEV = MP_HDRMasterEV(marked, kEV, 3);
    for (int k = 0; k < 3; ++k) {
        MP_HDRSetExposureWeightParams(&params, &record, k, masterEV);
        ASSERT_EQ(MP_UI_executeKernel(c.kernel, kWidth, kHeight, record.image[k], record.weightmap[k], 6, 2, &params,
                                      -1, 0.0f, 0.0f),
                  MP_SUCCESS)
            << c.kernel;
    }
    // Normalisation in the 32 row-band jobs, then the smoothing.
    MP_UI_SetHDRNormalizeMode(0);
    int start = 0;
    for (int job = 1; job <= MP_HDR_JOBS; ++job) {
        const int end = MP_HDRJobRowEnd(job, kHeight);
        ASSERT_EQ(MP_UI_normalizeWeightmaps(&record, start, end, 0), MP_SUCCESS);
        start = end;
    }
    const MP_HDRSmoothing smoothing =
        MP_HDRCalcSmoothing(c.glaettung, kWidth, kHeight, MP_HDRKERNEL_WEIGHT, 0.0f, MP_UI_GetBlurMode());
    for (auto& map : maps)
        ASSERT_EQ(MP_MT_BlurUnsignedShortBufferKernelSizeNoAlloc(static_cast<int>(smoothing.radius), smoothing.passes,
                                                                 kWidth, kHeight, map.data(), map.data(), 2, 2),
                  MP_SUCCESS);

    // Discrete fusion ("Diskrete Fusion (standard)").
    MP_UI_SetIntegralHDRMultiplier(0.0f);
    MP_UI_SetIsHDRLuminanceBalanceNeeded(0);
    MP_HDRResetEVTrackers();
    ASSERT_EQ(MP_MT_calcHDRfusionIntegral(&record), MP_SUCCESS);
    EXPECT_EQ(MP_UI_GetIsHDRLuminanceBalanceNeeded(), 0);
    EXPECT_GT(EVmax, EVmin);

    // The result is the fusion of the weights it was given: the weighted mean of the exposures by
    // the smoothed maps, through the sigmoid.
    float steepness, offset, lo, hi;
    MP_calcHDRSigmoidCoefficients(0.5f, &steepness, &offset, &lo, &hi);
    int mismatches = 0;
    for (std::size_t i = 0; i < pixels; ++i) {
        int w[3], sum = 0;
        for (int k = 0; k < 3; ++k) sum += (w[k] = std::max(32, static_cast<int>(maps[k][i])));
        const int norm = (1 << 30) / sum;
        for (int ch = 0; ch < 3; ++ch) {
            double v = 0;
            for (int k = 0; k < 3; ++k)
                v += images[k].rgb[3 * i + ch] * double(((norm >> 1) * (w[k] >> 1)) >> 15) * std::ldexp(1.0, -29);
            const double y = 1 / (1 + offset * std::exp(-steepness * (10 * v - 5)));
            const double q = std::clamp((y - lo) / (hi - lo) * 65535, 0.0, 65535.0);
            if (std::abs(result[3 * i + ch] - q) > 1.5 && ++mismatches <= 5)
                ADD_FAILURE() << "pixel " << i << " channel " << ch << ": " << result[3 * i + ch] << " expected " << q;
        }
    }
    EXPECT_EQ(mismatches, 0);

    // Shadows that only the brightest exposure shows (the darkest is near black there) and
    // highlights that only the darkest shows (the brightest is blown there).
    const Image fused{result};
    const Image& dark = images[0];
    const Image& bright = images[2];
    std::vector<double> shadowResult, shadowBright, highResult, highDark;
    int blackShadows = 0, blownHighlights = 0;
    for (std::size_t i = 0; i < pixels; ++i) {
        if (dark.lum(i) < 0.05 && bright.lum(i) > 0.15 && bright.lum(i) < 0.85) {
            shadowResult.push_back(fused.lum(i));
            shadowBright.push_back(bright.lum(i));
            // Black, or no brighter than the darkest exposure: the shadow detail of the brighter
            // exposures did not reach the result (a good merge lifts these pixels 3 to 8 times).
            if (fused.lum(i) < std::max(0.02, 2.0 * dark.lum(i))) ++blackShadows;
        }
        if (bright.lum(i) > 0.98 && dark.lum(i) > 0.1 && dark.lum(i) < 0.9) {
            highResult.push_back(fused.lum(i));
            highDark.push_back(dark.lum(i));
            const unsigned short* p = &result[3 * i];
            if (std::max({p[0], p[1], p[2]}) >= 65535 || fused.lum(i) > 0.98) ++blownHighlights;
        }
    }
    ASSERT_GT(shadowResult.size(), pixels / 100) << "the bracket holds too few deep shadows to judge";
    ASSERT_GT(highResult.size(), pixels / 100) << "the bracket holds too few bright highlights to judge";
    EXPECT_LE(blackShadows, static_cast<int>(shadowResult.size() / 100)) << c.kernel;
    EXPECT_LE(blownHighlights, static_cast<int>(highResult.size() / 100)) << c.kernel;
    // Detail: the result follows the exposure that shows it (a result that flattened these regions
    // to a constant would not correlate at all).
    auto correlation = TestSupport::Correlation;
    EXPECT_GT(correlation(shadowResult, shadowBright), 0.6) << c.kernel;
    EXPECT_GT(correlation(highResult, highDark), 0.6) << c.kernel;

    // Written as a 16-bit TIFF and read back unchanged.
    const auto out = dir.file("merged.tif");
    ASSERT_TRUE(saveTiff16(out, result));
    Image reread;
    ASSERT_TRUE(loadTiff(out, reread));
    EXPECT_EQ(reread.rgb, result);

    // The float fusion of the same record: finite, non-negative values.
    FIBITMAP* floatBitmap = FreeImage_AllocateT(FIT_RGBF, kWidth, kHeight);
    ASSERT_NE(floatBitmap, nullptr);
    record.floatbitmap = floatBitmap;
    EXPECT_EQ(MP_UI_calcHDRfusionIntegralf32toFiBitmap(&record, 0, kHeight, -1), MP_SUCCESS);
    int bad = 0;
    for (int y = 0; y < kHeight; ++y) {
        const float* line = reinterpret_cast<const float*>(FreeImage_GetScanLine(floatBitmap, y));
        for (int i = 0; i < kWidth * 3; ++i)
            if (!(std::isfinite(line[i]) && line[i] >= 0.0f)) ++bad;
    }
    EXPECT_EQ(bad, 0);
    FreeImage_Unload(floatBitmap);
}

INSTANTIATE_TEST_SUITE_P(Operators, HDRMergeEndToEnd,
                         testing::Values(Case{"MP_calcPixelFastHDRentropy", 0.01f, 0.2f},  // the default operator
                                         Case{"MP_calcPixelHDRlinear", 0.01f, 0.5f},
                                         Case{"MP_calcPixelHDRlumentropy", 0.2f, 0.5f},
                                         Case{"MP_calcPixelHDRrgbdetail", 0.1f, 0.5f}),
                         [](const testing::TestParamInfo<Case>& info) {
                             return std::string(info.param.kernel).substr(12);
                         });
