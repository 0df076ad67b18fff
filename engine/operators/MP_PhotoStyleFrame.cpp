/*
 * Runs a photo style as a chain of existing operator drivers on a private work picture, then
 * composes the result with the source. Before each step that runs, a private copy of the caller's
 * record receives that step's presets, while preset values and skip conditions are read from the
 * caller's own record. The copy lives for the whole chain, so a row one step has written stays in
 * force for later steps until they overwrite it. The progress globals and the driver table are
 * shared state, so a chain depends on nobody else changing them while it runs.
 */
#include "MP_PhotoStyleFrame.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <new>

#include "MP_Arguments.h"
#include "MP_BasicTools.h"
#include "MP_BlackWhite.h"
#include "MP_BlackWhitePoint.h"
#include "MP_ColorBalance.h"
#include "MP_ColorFilter.h"
#include "MP_ColorGradation.h"
#include "MP_ColorTemperature.h"
#include "MP_ColorVibrance.h"
#include "MP_DenoiseAverage.h"
#include "MP_DynamicLuminance.h"
#include "MP_EdgeBlurs.h"
#include "MP_EdgeEnhance.h"
#include "MP_Glows.h"
#include "MP_Gradation.h"
#include "MP_Grain.h"
#include "MP_IndianSummerMap.h"
#include "MP_KernelOutline.h"
#include "MP_LayerComposite.h"
#include "MP_LensCorrection.h"
#include "MP_LightShadow.h"
#include "MP_LocalContrast.h"
#include "MP_LuminanceStats.h"
#include "MP_OverlayGain.h"
#include "MP_PositionExposure.h"
#include "MP_Settings.h"
#include "MP_Sharpen.h"
#include "MP_SoftContrast.h"
#include "MP_Status.h"
#include "MP_Task.h"

namespace {

// The colour stage as a driver: A, B and C in p[0][0], p[1][0] and p[2][0] of the record.
int indianSummerStage(int width, int height, unsigned short* src, unsigned short* dst, int, int, MP_Params* params)
{
    // Adapts the colour stage to the common driver signature so that it can sit in the table
    // beside the others; presetStep has to have filled the three rows first.
    return MP_TaskMap_calcPixelStyleIndianSummer(width, height, src, dst, params->p[0][0], params->p[1][0],
                                                 params->p[2][0]);
}

// In the order of MP_StyleDriver.
constexpr const char* kNames[MP_STYLE_DRIVER_COUNT] = {
    "MP_calcPixelCenterLight",
    "MP_calcPixelBasicTools",
    "MP_calcPixelFocus",
    "MP_calcPixelGammaColor",
    "MP_calcPixelGradationLagrange",
    "MP_calcPixelDynamicLuminance",
    "MP_calcPixelAddGrain",
    "MP_calcPixelColorIntensity",
    "MP_calcPixelLocalContrast",
    "MP_calcPixelWeighedBW",
    "MP_calcPixelColorTint",
    "MP_calcPixelBleachBypass",
    "MP_calcPixelEnhance",
    "MP_calcPixelSharpen",
    "MP_calcPixelDeNoiseAverage",
    "MP_calcPixelChromaticMove",
    "MP_calcPixelLightShadow",
    "MP_calcPixelColorGradation",
    "MP_calcPixelSoftBorderlight",
    "MP_calcPixelImageSmooth",
    "MP_calcPixelSoftRGBContrast",
    "MP_calcPixelColorMix",
    "MP_calcPixelSepia",
    "MP_TaskMap_calcPixelStyleIndianSummer",
    "MP_calcPixelImageBloom",
    "MP_calcPixelColorFilter",
    "MP_calcPixelSoftContrast",
    "MP_calcPixelColorLightShadow",
    "MP_calcPixelautomaticbwpoint",
};

// Indexed by the same number as kNames, so enum, names and drivers must be extended at the same
// position. The fixed size rejects surplus entries, but a forgotten one compiles and leaves a null
// pointer at the end, and swapped entries go unnoticed.
constexpr MP_KernelDriver kEngineDrivers[MP_STYLE_DRIVER_COUNT] = {
    MP_calcPixelCenterLight,
    MP_calcPixelBasicTools,
    MP_calcPixelFocus,
    MP_calcPixelGammaColor,
    MP_calcPixelGradationLagrange,
    MP_calcPixelDynamicLuminance,
    MP_calcPixelAddGrain,
    MP_calcPixelColorIntensity,
    MP_calcPixelLocalContrast,
    MP_calcPixelWeighedBW,
    MP_calcPixelColorTint,
    MP_calcPixelBleachBypass,
    MP_calcPixelEnhance,
    MP_calcPixelSharpen,
    MP_calcPixelDeNoiseAverage,
    MP_calcPixelChromaticMove,
    MP_calcPixelLightShadow,
    MP_calcPixelColorGradation,
    MP_calcPixelSoftBorderlight,
    MP_calcPixelImageSmooth,
    MP_calcPixelSoftRGBContrast,
    MP_calcPixelColorMix,
    MP_calcPixelSepia,
    indianSummerStage,
    MP_calcPixelImageBloom,
    MP_calcPixelColorFilter,
    MP_calcPixelSoftContrast,
    MP_calcPixelColorLightShadow,
    MP_calcPixelautomaticbwpoint,
};

// Read by the chains, replaced only by suites between runs.
const MP_KernelDriver* g_drivers = kEngineDrivers;

constexpr float kOff = 0.001f;  // a conditional step's slider at or below this: the step is skipped
constexpr int kLargestWindow = 500;

float valueOf(const MP_StyleValue& v, const MP_Params& caller)
{
    float x = v.constant;
    for (const MP_StyleTerm& t : v.terms)
        if (t.row >= 0) x += t.factor * caller.p[t.row][t.element];
    return x;
}

// The step's rows in the copy: presets, curves, layer, cleared geometry and the window.
void presetStep(const MP_StyleStep& step, const MP_KernelEntry* chained, const MP_Params& caller, MP_Params& copy,
                const unsigned short* work, int width, int height)
{
    // An entry with a negative row is passed over, and entries after it still apply.
    for (const MP_StyleSet& s : step.sets)
        if (s.row >= 0) copy.p[s.row][s.element] = valueOf(s.value, caller);
    // Only elements 0 to 11 of the row are written; the others keep what the copy held before.
    for (const MP_StyleCurve& c : step.curves) {
        if (c.row < 0) continue;
        for (int k = 0; k < 6; ++k) {
            copy.p[c.row][2 * k] = 0.2f * static_cast<float>(k);
            copy.p[c.row][2 * k + 1] = valueOf(c.y[k], caller);
        }
    }
    // Without a kernel entry the positions of the layer and geometry rows are unknown, so both
    // stay as the copy has them.
    if (chained && chained->layerRow >= 0) {
        copy.p[chained->layerRow][0] = valueOf(step.layerType, caller);
        copy.p[chained->layerRow][1] = valueOf(step.opacity, caller);
    }
    // Clearing the selective areas makes the step work on the whole picture; the caller's geometry
    // then takes effect once, in the final composite, instead of once per step.
    if (chained && chained->geometryRow >= 0)
        std::fill(copy.p[chained->geometryRow], copy.p[chained->geometryRow] + MP_MAX_PARAMETERSETS, 0.0f);
    // A step without a window inherits the half-widths of the caller or of the last step that set
    // one. A window of 25 at scale 0.5 and multiplier 1 gives radius 12.
    if (step.window > 0.0f) {
        const int radius = static_cast<int>(step.window * caller.previewscalingfactor * caller.unit_kernel_multiplier);
        MP_setKernelSuperquadricTable(std::min(radius, kLargestWindow), &copy);
    }
    // Measured before the step's driver runs, so the range describes the output of the steps
    // before it. Both values remain in the copy for later steps.
    if (step.measureBlackWhite)
        MP_UI_GetMinMaxLuminance(work, &copy.lummin, &copy.lummax, static_cast<float>(width),
                                 static_cast<float>(height));
}

}  // namespace

// Count and other values outside the table give an empty name instead of an out-of-range read.
const char* MP_PhotoStyleDriverName(MP_StyleDriver driver)
{
    const int i = static_cast<int>(driver);
    return i >= 0 && i < MP_STYLE_DRIVER_COUNT ? kNames[i] : "";
}

// Stores the pointer, not a copy, so a replacement table must outlive its use.
const MP_KernelDriver* MP_SetPhotoStyleDrivers(const MP_KernelDriver* drivers)
{
    const MP_KernelDriver* previous = g_drivers;
    g_drivers = drivers ? drivers : kEngineDrivers;
    return previous;
}

int MP_RunPhotoStyle(const MP_KernelEntry& row, const MP_StyleStep* steps, int count, int width, int height,
                     unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp, MP_Params* params)
{
    if (const int status = MP_CheckDriverArguments(width, height, src, dst, srcBpp, dstBpp, params);
        status != MP_SUCCESS)
        return status;
    if (!steps || count < 1) return MP_ZEROPOINTER;
    // Allocated at the destination's pixel size, because every step writes its result in that
    // format.
    const MP_EffectLayer work(width, height, dstBpp);
    const std::unique_ptr<MP_Params> copy(new (std::nothrow) MP_Params);
    if (!work.pixels() || !copy) return MP_OUTOFMEMORY;
    // Starts from the caller's complete record, so settings that no step presets, such as the
    // scaling factors, reach the drivers unchanged.
    std::memcpy(copy.get(), params, sizeof(MP_Params));

    // Saved before the loop overwrites the globals. With a range of 0 to 1 and four steps, step 2
    // reports from 0.5 over a span of 0.25.
    const float start = _progressstart, share = _progressdelta / static_cast<float>(count);
    for (int i = 0; i < count; ++i) {
        const MP_StyleStep& step = steps[i];
        _progressstart = start + static_cast<float>(i) * share;
        // The range is already set when a step is skipped, so later steps keep their places. The
        // negated comparison also skips the step when the slider is NaN.
        _progressdelta = share;
        // the first step always runs: it fills the work picture
        if (i > 0 && step.onlyAboveRow >= 0 && !(params->p[step.onlyAboveRow][0] > kOff)) continue;
        const int d = static_cast<int>(step.driver);
        // The lookup goes by name because the kernel entry is what tells which rows hold the
        // operator's layer and geometry; presetStep accepts null.
        const MP_KernelEntry* chained = MP_FindKernel(kNames[d]);
        presetStep(step, chained, *params, *copy, work.pixels(), width, height);
        // From the second step on, input and output are the same buffer, so a driver used there
        // must be able to work in place.
        unsigned short* input = i == 0 ? src : work.pixels();
        const int inputBpp = i == 0 ? srcBpp : dstBpp;
        // A failing step ends the chain at once, before the composite, and the progress globals
        // keep that step's range.
        if (const int status = g_drivers[d](width, height, input, work.pixels(), inputBpp, dstBpp, copy.get());
            status != MP_SUCCESS)
            return status;
    }
    _progressstart = start + static_cast<float>(count) * share;
    _progressdelta = share;
    // Last chance to stop before the destination is written.
    if (MP_UI_GetIsCalculatingCancelRequest() != 0) return MP_CANCELLED;
    // Takes the caller's record rather than the copy, whose layer and geometry rows may hold
    // presets of the steps.
    return MP_CompositeLayer(width, height, src, work.pixels(), dst, srcBpp, dstBpp, params, row.layerRow,
                             row.geometryRow);
}
