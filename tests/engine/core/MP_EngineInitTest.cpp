/*
 * Runs the engine's start-up and release and checks what they leave behind in process-wide state:
 * settings, lookup tables, built-in pictures, texture slots and owned buffers. The fixture's init
 * helper captures the start-up text for the tests to read, and its tear-down releases the engine
 * again. Settings are checked through a table that pairs a change with a test for the start value:
 * all are changed, confirmed as changed, and only then initialised. Expected table and picture
 * values are worked out from their formulas at points that are easy to calculate by hand.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <numbers>
#include <string>

#include "MP_AlignSettings.h"
#include "MP_Engine.h"
#include "MP_Geometry.h"
#include "MP_MaskTools.h"
#include "MP_Painting.h"
#include "MP_Settings.h"
#include "MP_Status.h"
#include "MP_Task.h"
#include "MP_Textures.h"

namespace {

// Every engine object that MP_UI_Init touches is process-wide, so each test starts from a
// released engine and leaves one behind.
class EngineInit : public ::testing::Test {
protected:
    // Runs even when an ASSERT has ended the test early. After the release test it is the second
    // release in a row, so releasing an already released engine has to work.
    void TearDown() override
    {
        // Keeps the release message out of the test log. GoogleTest allows one stdout capture at a
        // time, so each capture must be fetched before the next begins.
        testing::internal::CaptureStdout();
        MP_UI_Release();
        testing::internal::GetCapturedStdout();
    }

    // Returns the status rather than checking it, so that a caller can stop its own test with
    // ASSERT_EQ. Each call replaces output, which therefore holds the text of the latest start-up
    // only.
    static int init(const char* path = "/data/textures/", int threads = 3)
    {
        testing::internal::CaptureStdout();
        const int status = MP_UI_Init(path, threads);
        output = testing::internal::GetCapturedStdout();
        return status;
    }

    static std::string output;
};

// The static member needs this one definition outside the class. It is static because init is.
std::string EngineInit::output;

// One row per setting. Both functions reach the engine's global state, so they need no captures.
// The scramble value must differ from the start value, or the settings test stops before it
// initialises anything.
struct Setting {
    const char* name;
    std::function<void()> scramble;  // puts a value other than the start value
    std::function<bool()> isStartValue;
};

// The start value of every setting after MP_UI_Init (the column "After MP_UI_Init").
const Setting kSettings[] = {
    {"calc mode", [] { MP_calcmode = 3; }, [] { return MP_UI_GetCalcMode() == 0; }},
    {"calc force mode", [] { MP_UI_SetCalcForceMode(1); }, [] { return MP_UI_GetCalcForceMode() == 0; }},
    {"max mem alloc size", [] { MP_UI_SetMaxMemAllocSize(3, 1e9); },
     [] { return MP_UI_GetMaxMemAllocSize(1) == 0.0 && MP_UI_GetMaxMemAllocSize(3) == 0.0; }},
    {"multithreading", [] { MP_UI_SetUseMultithreadingMode(0); }, [] { return MP_UI_GetUseMultithreadingMode() == 1; }},
    {"pixel per kernel pack", [] { MP_UI_SetPixelPerKernelPack(5); },
     [] { return MP_UI_GetPixelPerKernelPack() == 8192; }},
    {"calculating", [] { MP_UI_SetIsCalculatingMode(1); }, [] { return MP_UI_GetIsCalculatingMode() == 0; }},
    {"cancel request", [] { MP_UI_SetIsCalculatingCancelRequest(1); },
     [] { return MP_UI_GetIsCalculatingCancelRequest() == 0; }},
    {"batch mode", [] { MP_UI_SetIsBatchMode(1); }, [] { return MP_UI_GetIsBatchMode() == 0; }},
    {"kernel output", [] { MP_UI_SetShowExecuteKernelOutput(0); },
     [] { return MP_UI_GetShowExecuteKernelOutput() == 1; }},
    {"global progress", [] { MP_UI_SetGlobalCalculationProgress(0.7f); },
     [] { return MP_UI_GetGlobalCalculationProgress() == 0.0f; }},
    {"loopstep", [] { MP_UI_SetLoopstep(3); }, [] { return MP_UI_GetLoopstep() == 1; }},
    {"kernel exponent", [] { MP_UI_SetKernelExponent(1.0f); }, [] { return MP_UI_GetKernelExponent() == 4.0f; }},
    {"calculation quality", [] { MP_UI_SetCalculationQuality(0.9f); },
     [] { return MP_UI_GetCalculationQuality() == 0.5f; }},
    {"kernel sample rate", [] { MP_UI_SetKernelSampleRate(0.5f); },
     [] { return MP_UI_GetKernelSampleRate() == 0.65f; }},
    {"latitude exponent", [] { MP_UI_SetLatitudeOptimizeExponent(1.0f); },
     [] { return MP_UI_GetLatitudeOptimizeExponent() == 1.7f; }},
    {"blur mode", [] { MP_UI_SetBlurMode(0); }, [] { return MP_UI_GetBlurMode() == 1; }},
    {"preview size", [] { MP_UI_SetPreviewSize(4.0f); }, [] { return MP_UI_GetPreviewSize() == 1.0f; }},
    {"preview scale mode", [] { MP_UI_SetPreviewScaleMode(2); }, [] { return MP_UI_GetPreviewScaleMode() == 0; }},
    {"preview scaling factor", [] { MP_UI_SetPreviewScalingFactor(0.25f); },
     [] { return MP_UI_GetPreviewScalingFactor() == 1.0f; }},
    {"image size mode", [] { MP_UI_SetImageSizeMode(4); }, [] { return MP_UI_GetImageSizeMode() == 1; }},
    {"display quality", [] { MP_UI_SetDisplayQualityMode(1); }, [] { return MP_UI_GetDisplayQualityMode() == 0; }},
    {"limit pixel", [] { MP_UI_SetLimitPixelMode(1); }, [] { return MP_UI_GetLimitPixelMode() == 0; }},
    {"heat map", [] { MP_UI_SetHeatmapMode(1); }, [] { return MP_UI_GetHeatmapMode() == 0; }},
    {"radius display", [] { MP_UI_SetRadiusDisplayMode(1); }, [] { return MP_UI_GetRadiusDisplayMode() == 0; }},
    {"radius size", [] { MP_UI_SetActualRadiusSize(9.0f); }, [] { return MP_UI_GetActualRadiusSize() == 1.0f; }},
    {"HDR display gamma", [] { MP_UI_SetDisplayGammaHDRMode(1); }, [] { return MP_UI_GetDisplayGammaHDRMode() == 0; }},
    {"panorama", [] { MP_UI_SetPanoramaMode(1); }, [] { return MP_UI_GetPanoramaMode() == 0; }},
    {"painter panorama", [] { MP_UI_SetPainterPanoramaMode(1); }, [] { return MP_UI_GetPainterPanoramaMode() == 0; }},
    {"brush type", [] { MP_UI_SetBrushTypeMode(4); }, [] { return MP_UI_GetBrushTypeMode() == 0; }},
    {"preview generation", [] { MP_UI_SetShowPreviewGenerationMode(1); },
     [] { return MP_UI_GetShowPreviewGenerationMode() == 0; }},
    {"noise area", [] { MP_UI_SetShowNoiseAreaMode(1); }, [] { return MP_UI_GetShowNoiseAreaMode() == 0; }},
    {"smart noise text", [] { MP_UI_SetShowSmartNoiseTextMode(1); },
     [] { return MP_UI_GetShowSmartNoiseTextMode() == 0; }},
    {"background colour", [] { MP_UI_SetBackgroundColor(0x123456); },
     [] { return MP_UI_GetBackgroundColor() == 0x2E2E2E; }},
    {"highlight colour", [] { MP_UI_SetHighlightColor(0x123456); },
     [] { return MP_UI_GetHighlightColor() == 0xFFFFFF; }},
    {"highlight opacity", [] { MP_UI_SetHighlightOpacity(0.5f); }, [] { return MP_UI_GetHighlightOpacity() == 0.0f; }},
    {"luminance weights", [] { MP_UI_SetLuminanzConv(2); },
     [] {
         float r, g, b;
         MP_UI_GetLuminanzConvRGB(&r, &g, &b);
         // Exact float comparison, so the weights must be stored just as these literals. The
         // middle one takes the remainder: 0.3333 + 0.3334 + 0.3333 = 1.
         return r == 0.3333f && g == 0.3334f && b == 0.3333f;
     }},
    {"loaded is HDR", [] { MP_UI_SetLoadedIsHDRMode(1); }, [] { return MP_UI_GetLoadedIsHDRMode() == 0; }},
    {"HDR gamma", [] { MP_UI_SetHDRGammaValue(1.0f); }, [] { return MP_UI_GetHDRGammaValue() == 2.2f; }},
    {"HDR normalise", [] { MP_UI_SetHDRNormalizeMode(1); }, [] { return MP_UI_GetHDRNormalizeMode() == 0; }},
    {"de-ghost local", [] { MP_UI_SetDeGhostLocalMode(0); }, [] { return MP_UI_GetDeGhostLocalMode() == 1; }},
    {"3-D iterations", [] { MP_UI_SetTM3dIterations(5); }, [] { return MP_UI_GetTM3dIterations() == 0; }},
    {"multiple tone mapping", [] { MP_UI_SetTonemappingMultipleMode(1); },
     [] { return MP_UI_GetTonemappingMultipleMode() == 0; }},
    {"adaptive luminance", [] { MP_UI_SetAdaptiveLumPerPixelMode(3); },
     [] { return MP_UI_GetAdaptiveLumPerPixelMode() == 0; }},
    {"film type after PP", [] { MP_UI_SetFilmTypeAfterPPMode(0); }, [] { return MP_UI_GetFilmTypeAfterPPMode() == 1; }},
    {"compression level", [] { MP_UI_SetCompressionLevel(4); }, [] { return MP_UI_GetCompressionLevel() == 1; }},
    {"buffer compression", [] { MP_UI_SetBufferCompressionMode(0); },
     [] { return MP_UI_GetBufferCompressionMode() == 1; }},
    {"RAW options on load", [] { MP_UI_SetRawDevOnLoadMode(0); }, [] { return MP_UI_GetRawDevOnLoadMode() == 1; }},
    {"ask for save", [] { MP_UI_SetAskForSaveProjectMode(0); }, [] { return MP_UI_GetAskForSaveProjectMode() == 1; }},
    {"suppress synthetics", [] { MP_UI_SetSuppressAutoSyntheticsMode(1); },
     [] { return MP_UI_GetSuppressAutoSyntheticsMode() == 0; }},
    {"save timeline", [] { MP_UI_SetSaveTimeLineMode(0); }, [] { return MP_UI_GetSaveTimeLineMode() == 1; }},
    {"create history", [] { MP_UI_SetCreateHistoryMode(0); }, [] { return MP_UI_GetCreateHistoryMode() == 1; }},
    {"stencil copy", [] { MP_UI_SetPPStencilCopyMode(0); }, [] { return MP_UI_GetPPStencilCopyMode() == 1; }},
    {"selective calc", [] { MP_UI_SetPPSelectiveCalcMode(1); }, [] { return MP_UI_GetPPSelectiveCalcMode() == 0; }},
    {"animation", [] { MP_UI_SetAnimMode(1); }, [] { return MP_UI_GetAnimMode() == 0; }},
    {"block user", [] { MP_UI_SetBlockUserMode(1); }, [] { return MP_UI_GetBlockUserMode() == 0; }},
    {"align mesh smooth", [] { MP_UI_SetAlignMeshSmooth(0); }, [] { return MP_UI_GetAlignMeshSmooth() == 1; }},
};

TEST_F(EngineInit, EverySettingGetsItsStartValue)
{
    // All settings are changed before any is looked at, so a setter that puts another setting back
    // to its start value is noticed too.
    for (const Setting& s : kSettings) s.scramble();
    // Without this check a setter that does nothing would let its row pass after init without
    // proving anything.
    for (const Setting& s : kSettings) ASSERT_FALSE(s.isStartValue()) << s.name << " was not changed by the test";
    ASSERT_EQ(init("/data/textures/", 3), MP_SUCCESS);
    for (const Setting& s : kSettings) EXPECT_TRUE(s.isStartValue()) << s.name;
    EXPECT_EQ(MP_UI_GetIdealThreadCount(), 3);
    EXPECT_STREQ(MP_texturePath, "/data/textures/");

    // A second init without a release in between must replace the path and the thread count of the
    // first.
    ASSERT_EQ(init("/other/", 0), MP_SUCCESS);
    EXPECT_EQ(MP_UI_GetIdealThreadCount(), 1);  // a count <= 0 is stored as 1
    EXPECT_STREQ(MP_texturePath, "/other/");
}

TEST_F(EngineInit, LongTexturePathIsCut)
{
    const std::string longPath(3000, 'p');
    ASSERT_EQ(init(longPath.c_str()), MP_SUCCESS);
    // Of 3000 characters 2047 remain, which with the terminating zero makes 2048 bytes. strlen
    // also depends on that zero being written after the cut.
    EXPECT_EQ(std::strlen(MP_texturePath), 2047u);
    EXPECT_EQ(std::string(MP_texturePath), longPath.substr(0, 2047));
}

TEST_F(EngineInit, LookupTables)
{
    ASSERT_EQ(init(), MP_SUCCESS);
    // The formula log2(1 + i / 65535) would give 0 here; the table holds 0.001 instead, so the
    // first entry is checked on its own.
    EXPECT_EQ(MP_log2_table[0], 0.001f);
    EXPECT_FLOAT_EQ(MP_log2_table[65535], 1.0f);
    // The index is scaled by 65535 and not 65536: 32768 / 65535 is just over 0.5, and log2 of 1.5
    // is about 0.585.
    EXPECT_NEAR(MP_log2_table[32768], std::log2(1.0 + 32768 / 65535.0), 1e-6);
    EXPECT_FLOAT_EQ(MP_exp_table[0], 1.0f);
    // The exponent is negative, so the table falls from 1 at index 0 to exp(-1), about 0.368, at
    // the last regular index.
    EXPECT_NEAR(MP_exp_table[65535], std::exp(-1.0), 1e-6);
    EXPECT_EQ(MP_sqrt_table[0], 0.0f);
    // 16384 / 65535 is slightly more than a quarter, so the root misses 0.5 by about 4e-6; hence
    // the wider tolerance.
    EXPECT_NEAR(MP_sqrt_table[16384], 0.5, 1e-5);
    // Fourth root: 4096 / 65535 is about 1/16, whose fourth root is 0.5.
    EXPECT_NEAR(MP_qurt_table[4096], 0.5, 1e-5);
    EXPECT_FLOAT_EQ(MP_qurt_table[65535], 1.0f);
    // The spare entries behind the regular table belong to the array and must read as zero, not as
    // a continuation of the curve.
    for (int i = 0; i < MP_LOOKUP_TABLE_SPARE; ++i) ASSERT_EQ(MP_exp_table[MP_LOOKUP_TABLE_SIZE + i], 0.0f);

    EXPECT_EQ(MP_sin_table[0], 0.0f);
    EXPECT_EQ(MP_cos_table[0], 1.0f);
    // A full turn has 16384 steps, so 4096, 8192 and 12288 are a quarter, a half and three
    // quarters of it.
    EXPECT_NEAR(MP_sin_table[4096], 1.0, 1e-6);  // a quarter turn
    EXPECT_NEAR(MP_cos_table[8192], -1.0, 1e-6);
    EXPECT_NEAR(MP_sin_table[12288], -1.0, 1e-6);
    // A point off the axes, about 0.383 radians with a sine near 0.374, shows that the steps
    // between the quarter turns are right as well.
    EXPECT_NEAR(MP_sin_table[1000], std::sin(1000 / 16384.0 * 2 * std::numbers::pi), 1e-5);

    // The table is read with i + 65536, so that negative i can be looked up. It returns i limited
    // to -32767..32767.
    EXPECT_EQ(MP_brtemp_table[0], -32767);  // i = -65536
    // The limit is symmetric: -32768 would fit in a short but still becomes -32767.
    EXPECT_EQ(MP_brtemp_table[65536 - 32768], -32767);
    EXPECT_EQ(MP_brtemp_table[65536 - 32767], -32767);
    // Inside the limits the value passes unchanged, here index 65531 for -5.
    EXPECT_EQ(MP_brtemp_table[65536 - 5], -5);
    EXPECT_EQ(MP_brtemp_table[65536 + 32767], 32767);
    // 40000 lies above the upper limit and is cut to 32767.
    EXPECT_EQ(MP_brtemp_table[65536 + 40000], 32767);
    EXPECT_EQ(MP_brtemp_table[MP_BRTEMP_TABLE_SIZE - 1], 32767);

    // Stencil directions, zoom weights and alignment preset 1.
    EXPECT_EQ(MP_stencil_rgb[31 * 1024 + 31 * 32 + 31], 0x939393);
    EXPECT_EQ(MP_izoomtable[0], 0);
    // The zoom weights end at 16384 = 2^14, not at the 65535 of the index.
    EXPECT_EQ(MP_izoomtable[65535], 16384);
    EXPECT_EQ(MP_align_mulitpass_maxpasses, 5);
}

TEST_F(EngineInit, BuiltInPictures)
{
    ASSERT_EQ(init(), MP_SUCCESS);
    // Rows are 80 pixels wide with three interleaved channels. Row 20, column 40 starts at (20 *
    // 80 + 40) * 3 = 4920.
    auto wheel = [](int row, int col, int c) { return MP_pic_colorcicle[(row * 80 + col) * 3 + c]; };
    for (int c = 0; c < 3; ++c) {
        EXPECT_EQ(wheel(40, 40, c), 65535) << "centre is white";
        EXPECT_EQ(wheel(0, 0, c), 0) << "corner is black";
    }
    // Row 20, column 40: (0.5, 0.25), hue 0 at half saturation and value.
    EXPECT_EQ(wheel(20, 40, 0), 32767);
    // Results are cut, not rounded. Red is 0.5 * 65535 = 32767.5, stored as 32767. Half saturation
    // leaves green and blue half of that, 0.25 * 65535 = 16383.75, stored as 16383.
    EXPECT_EQ(wheel(20, 40, 1), 16383);
    EXPECT_EQ(wheel(20, 40, 2), 16383);

    // Same layout with 250 pixels per row, so the centre pixel (125, 125) starts at (125 * 250 +
    // 125) * 3 = 94125.
    auto fractal = [](int row, int col, int c) { return MP_pic_mandelbrot[(row * 250 + col) * 3 + c]; };
    for (int c = 0; c < 3; ++c) EXPECT_EQ(fractal(125, 125, c), 0) << "(-0.65, 0) lies in the set";
    // Corner (-2.3, -1.3) escapes after one iteration: T = 1 - (1/256 + 0.5), colour / 0.701.
    const float t = 1.0f - (1.0f / 256.0f + 0.5f);
    // t is 0.49609375, so red is about 0.7147 * 0.4961 * 65535, or 23235. The tolerance of 1
    // allows for float rounding that tips the cut to a neighbouring value.
    EXPECT_NEAR(fractal(0, 0, 0), std::trunc(0.501f / 0.701f * t * 65535.0f), 1.0);
    // Green has the full factor 0.701 / 0.701 = 1, which gives 32511. Blue has the same factor, so
    // the next line can ask for exact equality.
    EXPECT_NEAR(fractal(0, 0, 1), std::trunc(t * 65535.0f), 1.0);
    EXPECT_EQ(fractal(0, 0, 2), fractal(0, 0, 1));
}

TEST_F(EngineInit, PrintsTheStartUpLines)
{
    ASSERT_EQ(init(), MP_SUCCESS);
    // The line end is part of the search text, so that a longer number such as 10 does not pass
    // for 1.
    EXPECT_NE(output.find("Align Quality: 1\r\n"), std::string::npos) << output;
    EXPECT_NE(output.find("MP_align_zoom_steps: 20\r\n"), std::string::npos) << output;
    // The order check below needs both texts to be present, because find returns the largest
    // possible position for a missing one.
    EXPECT_NE(output.find("MP_UI_CalcZoomTable: 1\r\n"), std::string::npos) << output;
    // The alignment block comes before the zoom table line.
    EXPECT_LT(output.find("Align Quality"), output.find("MP_UI_CalcZoomTable"));
}

TEST_F(EngineInit, InitEmptiesTheTextureSlots)
{
    // The slot is filled before init, so init itself has to empty it and clear its needed flag;
    // the release in the tear-down comes too late for these checks.
    ASSERT_EQ(MP_UI_AllocTextureData(5, 4, 4, 6, 1), MP_SUCCESS);
    MP_UI_SetTextureNeeded(5, 1);
    ASSERT_EQ(init(), MP_SUCCESS);
    EXPECT_EQ(MP_UI_GetTexturePointer(5), nullptr);
    EXPECT_EQ(MP_UI_GetTextureNeeded(5), 0);
}

TEST_F(EngineInit, ReleaseFreesEverythingTheEngineOwns)
{
    ASSERT_EQ(init(), MP_SUCCESS);
    // Each resource is first brought to a state other than the released one. Otherwise the checks
    // for null and zero below could pass without the release doing anything.
    ASSERT_NE(MP_UpdateBuffer(1 << 20), nullptr);
    ASSERT_EQ(MP_UI_AllocTextureData(7, 8, 8, 6, 1), MP_SUCCESS);
    ASSERT_EQ(MP_geometryAllocBuffers(64, 48), MP_SUCCESS);
    // This buffer comes from malloc and the next from new[]. The engine takes over both, and each
    // must go back to its own allocator, as mixing them is undefined behaviour. The test must not
    // free them itself.
    MP_Brush_buffer = static_cast<unsigned int*>(std::malloc(129 * 129 * 4));
    MP_SP_CreateMaskBuffer = new unsigned short[32 * 3];
    // The sizes describe the buffer just allocated: 32 x 1 pixels with three values each.
    MP_SP_CreateMaskBufferSizeX = 32;
    MP_SP_CreateMaskBufferSizeY = 1;

    // Released here and not left to the tear-down, which throws the text away and runs after the
    // checks.
    testing::internal::CaptureStdout();
    MP_UI_Release();
    const std::string released = testing::internal::GetCapturedStdout();

    EXPECT_EQ(MP_GetBufferSize(), 0u);
    EXPECT_EQ(MP_UI_GetTexturePointer(7), nullptr);
    EXPECT_EQ(MP_geo_table[0], nullptr);
    EXPECT_EQ(MP_geo_size[0], 0);
    EXPECT_EQ(MP_geo_lineaddsize, 0);
    EXPECT_EQ(MP_Brush_buffer, nullptr);
    EXPECT_EQ(MP_SP_CreateMaskBuffer, nullptr);
    EXPECT_EQ(MP_SP_CreateMaskBufferSizeX, 0);
    // The two sizes do not share an empty value: X goes to 0 and Y to -1.
    EXPECT_EQ(MP_SP_CreateMaskBufferSizeY, -1);
    // Compared as a whole, so any further line printed during the release fails the test.
    EXPECT_EQ(released, "MP ---> MP_UI_ReleaseCreateMaskBuffer \r\n");
    // Leaks would be reported by the sanitizer build.
}

}  // namespace
