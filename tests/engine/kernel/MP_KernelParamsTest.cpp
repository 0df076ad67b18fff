#include "MP_KernelParams.h"

#include <limits>
#include <vector>

#include <gtest/gtest.h>

#include "MP_KernelTable.h"
#include "MP_Params.h"
#include "MP_Settings.h"

namespace {
struct SettingsGuard {
    float quality = MP_UI_GetCalculationQuality(), rate = MP_UI_GetKernelSampleRate();
    int panorama = MP_UI_GetPanoramaMode();
    ~SettingsGuard()
    {
        MP_UI_SetCalculationQuality(quality);
        MP_UI_SetKernelSampleRate(rate);
        MP_UI_SetPanoramaMode(panorama);
    }
};
}  // namespace

TEST(KernelParams, CompletesTheRecordFromTheRowAndTheSettings)
{
    SettingsGuard guard;
    MP_UI_SetCalculationQuality(1.5f);
    MP_UI_SetKernelSampleRate(0.5f);
    MP_UI_SetPanoramaMode(1);

    // A merge weight: kernel size 50 * slider * scale = 50 * 0.4 * 0.5 = 10, radius trunc(10 * 1.5).
    MP_Params merge{};
    merge.p[0][0] = 0.4f;
    merge.previewscalingfactor = 0.5f;
    merge.y_offset = 77;
    const MP_KernelEntry* weights = MP_FindKernel("MP_calcPixelHDRlinear");
    ASSERT_NE(weights, nullptr);
    EXPECT_EQ(MP_CompleteKernelParams(weights, 640, 480, &merge), 15);
    EXPECT_EQ(merge.width, 640);
    EXPECT_EQ(merge.height, 480);
    EXPECT_EQ(merge.y_offset, 0);
    EXPECT_EQ(merge.panoramamode, 1);
    EXPECT_FLOAT_EQ(merge.unit_kernel_multiplier, 1.5f);
    EXPECT_FLOAT_EQ(merge.cpu_loopstep_mulitplier, weights->multiplier * 0.5f * 17.5f);
    EXPECT_FLOAT_EQ(merge.gpu_loopstep_mulitplier, merge.cpu_loopstep_mulitplier);
    EXPECT_GT(merge.lx_max, 0);

    // An operator with a geometry row: the count is the 1-based number of the last set in use, gaps
    // included; a kernel size of 0 counts as 1.
    const MP_KernelEntry& fractal = MP_KernelRowOf(MP_FindKernel("MP_calcPixelMandelbrot")->driver);
    MP_Params op{};
    op.p[fractal.geometryRow][8 * 1] = 1.0f;
    op.p[fractal.geometryRow][8 * 4] = 2.0f;
    EXPECT_EQ(MP_CompleteKernelParams(&fractal, 10, 10, &op), 1);
    EXPECT_EQ(op.geometry_needed, 5);

    // An unknown kernel: registry defaults (size 500, multiplier 1, no rows).
    MP_Params unknown{};
    EXPECT_EQ(MP_CompleteKernelParams(nullptr, 10, 10, &unknown), 750);
    EXPECT_EQ(unknown.geometry_needed, 0);
    EXPECT_FLOAT_EQ(unknown.cpu_loopstep_mulitplier, 0.5f * 17.5f);
}

// The merge walk the record carries for the device: R = trunc(50 * slider * scale * quality) held to
// 500, s = loopstep + R / trunc(multiplier) (at least 1), R rounded down to a multiple of s, R' =
// max(R, 1). Quality 1.5 and sample rate 0.5 give the loopstep divisor trunc(8.75) = 8.
TEST(KernelParams, StoresTheMergeWalkOfTheCpuDrivers)
{
    SettingsGuard guard;
    MP_UI_SetCalculationQuality(1.5f);
    MP_UI_SetKernelSampleRate(0.5f);
    const MP_KernelEntry* weights = MP_FindKernel("MP_calcPixelHDRlinear");
    ASSERT_NE(weights, nullptr);
    ASSERT_FLOAT_EQ(weights->multiplier, 1.0f);
    struct Case {
        const char* name;
        float slider, scale;
        int loopstep;
        int radius, step;
    };
    const Case cases[] = {
        {"R 15, s 2", 0.4f, 0.5f, 1, 14, 2},
        {"loop step 0", 0.4f, 0.5f, 0, 15, 1},
        {"past the largest kernel: 1500 held to 500 first", 20.0f, 1.0f, 1, 441, 63},
        {"negative", -1.0f, 1.0f, 1, 1, 1},
        {"not a number", std::numeric_limits<float>::quiet_NaN(), 1.0f, 1, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MP_Params p{};
        p.p[0][0] = c.slider;
        p.previewscalingfactor = c.scale;
        p.loopstep = c.loopstep;
        MP_CompleteKernelParams(weights, 64, 64, &p);
        EXPECT_EQ(p.hdr_radius, c.radius);
        EXPECT_EQ(p.hdr_loopstep, c.step);
    }
}

// Every row of both tables: sets 1 and 5 in use give the number of the last set in use, 5, where
// the row has a geometry row, and 0 where it has none (the same values then stand in its rows).
TEST(KernelParams, GeometryCountOfEveryRowIsTheLastSetInUse)
{
    std::vector<const MP_KernelEntry*> rows;
    for (const MP_KernelEntry& row : MP_kernelTable) rows.push_back(&row);
    for (const MP_KernelEntry& row : MP_registryOnlyKernels) rows.push_back(&row);
    int withGeometry = 0;
    for (const MP_KernelEntry* row : rows) {
        SCOPED_TRACE(row->name);
        MP_Params params{};
        for (auto& r : params.p) r[0] = r[8 * 4] = 1.0f;
        MP_CompleteKernelParams(row, 16, 12, &params);
        EXPECT_EQ(params.geometry_needed, row->geometryRow >= 0 ? 5 : 0);
        withGeometry += row->geometryRow >= 0;
    }
    EXPECT_GT(withGeometry, 200);
}
