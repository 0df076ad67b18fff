#include "MP_Recipes.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "MP_KernelRegistry.h"
#include "MP_KernelTable.h"
#include "MP_Settings.h"

namespace {

// The layer row of a kernel at blend mode normal and the given opacity in percent.
void normalLayer(MP_Params& params, int layerRow, float opacity)
{
    if (layerRow < 0 || layerRow >= MP_MAX_PARAMETER) return;
    std::memset(params.p[layerRow], 0, sizeof(params.p[layerRow]));
    params.p[layerRow][1] = opacity;
}

int layerRowOf(const char* kernel)
{
    const MP_KernelEntry* row = MP_FindKernel(kernel);
    return row != nullptr ? row->layerRow : -1;
}

void runToneMapping(const char* kernel, MP_Params& P, const MP_RecipeRunner& run)
{
    constexpr int kAreasRow = 7;
    float areas[MP_MAX_PARAMETERSETS];
    std::memcpy(areas, P.p[kAreasRow], sizeof(areas));
    const int t = MP_UI_GetTM3dIterations();
    const int m = MP_UI_GetTonemappingMultipleMode();
    const float steps = static_cast<float>(2 * t + 21);
    const float unit = 1.0f / steps;
    const float edge = std::max(P.p[3][0], P.p[4][0]);
    if (m > 0) {
        const float x = P.p[1][0];
        P.p[1][0] = x * (1.0f - x) + x * std::pow(x, 2.71f);
    }
    run({kernel, &P, 0.0f, static_cast<float>(20 - m) * unit});
    // The repeats run without the adaptive luminance per pixel; the setting is back before the
    // sharpening passes.
    const int adaptive = MP_UI_GetAdaptiveLumPerPixelMode();
    MP_UI_SetAdaptiveLumPerPixelMode(0);
    for (int l = 0; l < m; ++l) {
        P.p[0][0] = 0.0f;
        P.p[1][0] = 0.5f * P.p[1][0] + 0.25f;
        P.p[3][0] = 0.0f;
        P.p[4][0] = 0.0f;
        std::memcpy(P.p[kAreasRow], areas, sizeof(areas));
        run({kernel, &P, static_cast<float>(20 - m + l) * unit, unit});
    }
    MP_UI_SetAdaptiveLumPerPixelMode(adaptive);
    if (t <= 0) return;
    const float f = static_cast<float>(t) * ((static_cast<float>(t) - 2.0f) / -18.0f + 1.7f);
    for (int j = 1; j <= t; ++j) {
        P.p[0][0] = edge;
        P.p[1][0] = static_cast<float>(j) / f;
        std::memcpy(P.p[2], areas, sizeof(areas));
        run({"MP_calcPixelSubSharpen", &P, static_cast<float>(20 + 2 * (j - 1)) * unit, unit});
        std::memcpy(P.p[2], areas, sizeof(areas));
        run({"MP_calcPixelSubDeNoiseAverage", &P, static_cast<float>(21 + 2 * (j - 1)) * unit, unit});
    }
    std::memcpy(P.p[2], areas, sizeof(areas));
    run({"MP_calcPixelSubSharpen", &P, steps * unit, unit});
}

// The HD denoise's two passes: first over 3/4 of the share at normal 100 % on its layer row, then
// the HD kernel over the last 1/4 with a third of the noise, the quality given by secondQuality,
// on the layer row as given.
void runTwoPasses(const char* first, float (*secondQuality)(float), MP_Params& P, const MP_RecipeRunner& run)
{
    const char* hd = "MP_calcPixelDeNoiseLumHD";
    const MP_Params given = P;
    normalLayer(P, layerRowOf(first), 100.0f);
    run({first, &P, 0.0f, 0.75f});
    P = given;
    P.p[0][0] *= 0.33333f;
    P.p[1][0] = secondQuality(P.p[1][0]);
    run({hd, &P, 0.75f, 0.25f});
}

float halfQuality(float q) { return q * 0.5f; }
float uhdQuality(float q) { return 0.75f * q + 0.25f; }

void runDeNoiseTwoPass(const char*, MP_Params& P, const MP_RecipeRunner& run) { MP_RunDeNoiseTwoPass(P, run); }

void runDeNoiseUHD(const char* kernel, MP_Params& P, const MP_RecipeRunner& run)
{
    runTwoPasses(kernel, uhdQuality, P, run);
}

void runDeNoiseIterated(const char* kernel, MP_Params& P, const MP_RecipeRunner& run)
{
    const MP_Params given = P;
    const int layerRow = layerRowOf(kernel);
    const int most = static_cast<int>(199.0f * P.p[2][0] + 1.0f);
    // Run j's noise is s 0.9659^(j - 1) and its quality q 0.5^(j - 1), each power formed by repeated
    // single-precision multiplication (a library power rounds differently and can move the count).
    float noise = P.p[0][0];
    int runs = 1;
    for (int j = 1; j <= most; ++j, noise *= 0.9659f)
        if (noise > 0.001f) runs = j;
    const float step = 1.0f / static_cast<float>(runs + 1);
    noise = P.p[0][0];
    float quality = P.p[1][0];
    for (int j = 1; j <= runs; ++j, noise *= 0.9659f, quality *= 0.5f) {
        P = given;
        P.p[0][0] = noise;
        P.p[1][0] = quality;
        if (j < runs) normalLayer(P, layerRow, 100.0f);
        run({kernel, &P, static_cast<float>(j) * step, step, true});
    }
}

// The operators that run as several calls at full size and once in a preview.
struct FullSizeRecipe {
    const char* kernel;
    void (*recipe)(const char* kernel, MP_Params& params, const MP_RecipeRunner& run);
};
constexpr FullSizeRecipe kFullSizeRecipes[] = {
    {"MP_calcPixelDeNoiseLumHD", runDeNoiseTwoPass},
    {"MP_calcPixelDeNoiseLumUHD", runDeNoiseUHD},
    {"MP_calcPixelDeNoiseLumIterHD", runDeNoiseIterated},
};

}  // namespace

void MP_RunDeNoiseTwoPass(MP_Params& P, const MP_RecipeRunner& run)
{
    runTwoPasses("MP_calcPixelDeNoiseLumHD", halfQuality, P, run);
}

void MP_RunRecipe(const char* kernel, MP_Params& params, bool fullSize, const MP_RecipeRunner& run)
{
    if (kernel == nullptr) return;
    const MP_KernelEntry* row = MP_FindRegistryKernel(kernel);
    if (row != nullptr && (row->flags & MP_KFLAG_TONEMAPPING) != 0) return runToneMapping(kernel, params, run);
    if (fullSize)
        for (const FullSizeRecipe& r : kFullSizeRecipes)
            if (std::strcmp(kernel, r.kernel) == 0) return r.recipe(kernel, params, run);
    run({kernel, &params, 0.0f, 1.0f});
}

MP_RunStep MP_RunStepOf(const char* kernel, const MP_Params* params, bool otherSource)
{
    if (MP_UI_isKernelExecutionNeeded(kernel, params) == 0) return MP_STEP_IDLE;
    const MP_KernelEntry* row = MP_FindRegistryKernel(kernel);
    if (row == nullptr || row->device != MP_DEVICE_BUILT || MP_RowForcesCPU(row) != 0) return MP_STEP_CPU;
    return otherSource ? MP_STEP_DEVICE_OTHER : MP_STEP_DEVICE;
}

std::vector<MP_Handover> MP_PlanHandover(const std::vector<MP_RunStep>& steps)
{
    const std::size_t none = steps.size();
    // The step that works on the picture before (after) step i: idle calls leave it where it is.
    const auto neighbour = [&steps, none](std::size_t i, bool after) {
        for (std::size_t k = i;;) {
            if (after ? ++k >= steps.size() : k-- == 0) return none;
            if (steps[k] != MP_STEP_IDLE) return k;
        }
    };
    // Two calls share the device picture only when both work on the picture itself.
    const auto chained = [&steps, none](std::size_t a, std::size_t b) {
        return a != none && b != none && steps[a] == MP_STEP_DEVICE && steps[b] == MP_STEP_DEVICE;
    };
    std::vector<MP_Handover> plan(steps.size());
    for (std::size_t i = 0; i < steps.size(); ++i) {
        if (steps[i] == MP_STEP_IDLE) continue;
        plan[i].upload = !chained(neighbour(i, false), i);
        plan[i].download = !chained(i, neighbour(i, true));
    }
    return plan;
}
