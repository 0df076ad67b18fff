// The kernel table. One row per kernel; a row names only what differs from the defaults of
// MP_KernelEntry (importance 3, multiplier 1, no geometry or spline row, kernel size 0, no flags,
// CPU only, always executed, no slow-GPU demand).
//
// Wiring a CPU driver: include its header below and turn MP_UNBUILT(Name) into MP_BUILT(Name).
#include "MP_KernelTable.h"

#include <cstring>
#include <iterator>

#include "MP_KernelRegistry.h"
#include "MP_KernelSpeedFlags.h"

// Kernel drivers built so far.
#include "MP_AbstractPainting.h"
#include "MP_AdaptiveSharpen.h"
#include "MP_BasicTools.h"
#include "MP_BlackWhite.h"
#include "MP_BlackWhitePoint.h"
#include "MP_BlendBack.h"
#include "MP_Bokeh.h"
#include "MP_Border.h"
#include "MP_BrushStrokes.h"
#include "MP_BubbleTea.h"
#include "MP_Bubbles.h"
#include "MP_ChalkDrawing.h"
#include "MP_ChrominanceHD.h"
#include "MP_ColorBalance.h"
#include "MP_ColorGradation.h"
#include "MP_ColorFilter.h"
#include "MP_ColorPalette.h"
#include "MP_ColorTemperature.h"
#include "MP_ColorVibrance.h"
#include "MP_ColourFringes.h"
#include "MP_ColourKey.h"
#include "MP_ColourLooks.h"
#include "MP_Cubify.h"
#include "MP_Denoise.h"
#include "MP_DenoiseAverage.h"
#include "MP_DenoiseBilateral.h"
#include "MP_DenoiseGapFill.h"
#include "MP_DenoiseMinMax.h"
#include "MP_DenoiseRescale.h"
#include "MP_DenoiseVariance.h"
#include "MP_DetailMerge.h"
#include "MP_Dissolve.h"
#include "MP_Distortions.h"
#include "MP_Doppler.h"
#include "MP_DoubleExposureDust.h"
#include "MP_DynamicLuminance.h"
#include "MP_EdgeBlurs.h"
#include "MP_EdgeEnhance.h"
#include "MP_ErrorDiffusion.h"
#include "MP_FlattenFog.h"
#include "MP_FocusStack.h"
#include "MP_GaussSmooth.h"
#include "MP_Hatching.h"
#include "MP_Glows.h"
#include "MP_GradientGuided.h"
#include "MP_Grain.h"
#include "MP_Gradation.h"
#include "MP_Highlights.h"
#include "MP_HDRNeighbourhood.h"
#include "MP_HDRWeights.h"
#include "MP_HueSaturation.h"
#include "MP_Kirlian.h"
#include "MP_LensCorrection.h"
#include "MP_LensFlare.h"
#include "MP_LightDrawing.h"
#include "MP_LightOverlays.h"
#include "MP_LightShadow.h"
#include "MP_LightningFlash.h"
#include "MP_LocalContour.h"
#include "MP_LocalContrast.h"
#include "MP_LuminanceHD.h"
#include "MP_Mandelbrot.h"
#include "MP_MaskedLuminanceHD.h"
#include "MP_Mirrors.h"
#include "MP_Moon.h"
#include "MP_Morphology.h"
#include "MP_Mosaics.h"
#include "MP_MotionBlur.h"
#include "MP_MotionDeblur.h"
#include "MP_Ornament.h"
#include "MP_OverlayGain.h"
#include "MP_PaintLooks.h"
#include "MP_PatchPainting.h"
#include "MP_PencilDrawing.h"
#include "MP_PhotoStyles.h"
#include "MP_PolarLightRainbow.h"
#include "MP_Polfilter.h"
#include "MP_Polygonize.h"
#include "MP_PositionExposure.h"
#include "MP_RGBTransform.h"
#include "MP_Prepare.h"
#include "MP_RAWGeometry.h"
#include "MP_Rain.h"
#include "MP_Reflection.h"
#include "MP_Relief.h"
#include "MP_Retinex.h"
#include "MP_ShakeReduction.h"
#include "MP_Sharpen.h"
#include "MP_SmokeFire.h"
#include "MP_Snow.h"
#include "MP_SoftContrast.h"
#include "MP_Stars.h"
#include "MP_Straighten.h"
#include "MP_StructureLight.h"
#include "MP_StructureTone.h"
#include "MP_TexturePictures.h"
#include "MP_TextureRelief.h"
#include "MP_TiltFog.h"
#include "MP_TimeLooks.h"
#include "MP_ToneCalibration.h"
#include "MP_ToneMapFattal.h"
#include "MP_ToneMapGradient.h"
#include "MP_ToneMapIterative.h"
#include "MP_ToneMapMean.h"
#include "MP_WhiteBalance.h"

#define MP_BUILT(kernel) .name = "MP_calcPixel" #kernel, .driver = MP_calcPixel##kernel
#define MP_UNBUILT(kernel) .name = "MP_calcPixel" #kernel, .driver = nullptr
// Sets the name alone and leaves .driver at the member's default. No function name is pasted
// together, so no driver has to be declared for such a row. The argument may begin with a digit,
// because # turns the token it gets into text as it stands: MP_NAME_ONLY(3ddof) gives
// "MP_calcPixel3ddof".
#define MP_NAME_ONLY(kernel) .name = "MP_calcPixel" #kernel

namespace {

// Each rule below uses this limit for the layer row as well, so raising it makes more kernels skip
// their run: at 0.01 a slider at 0.005, which now brings a run about, would count as off. A value
// below zero counts as off too; a NaN does not, because its comparison is false.
constexpr float kOff = 0.001f;  // a slider at or below this is off

// Idle rules: the kernel would leave the picture unchanged when all conditions hold. The last
// condition of each is the layer row (blend mode 0).
constexpr MP_IdleCondition kIdleRows0And1[] = {{0, MP_IDLE_AT_MOST, kOff}, {1, MP_IDLE_AT_MOST, kOff}};
// Shared by DeNoiseAverage, DeNoiseMedian, DeNoiseMinMax, Sharpen and ColorTint, which all have
// layer row 2. p[0][0] and p[2][0] must both be off: 0 and 0 skip the run, 0 and 0.3 bring it
// about. Row 1 is the spline row of all five and is not tested, so a changed curve alone does not
// make them run. A null record reads 0 in both places and skips.
constexpr MP_IdleCondition kIdleRows0And2[] = {{0, MP_IDLE_AT_MOST, kOff}, {2, MP_IDLE_AT_MOST, kOff}};
// For AddGrain, whose layer row is 3. Rows 1 and 2 are not tested: with rows 0 and 3 at 0 the run
// is skipped even when row 1 stands at 0.8. Row 0 at 0.002 is already enough to run.
constexpr MP_IdleCondition kIdleRows0And3[] = {{0, MP_IDLE_AT_MOST, kOff}, {3, MP_IDLE_AT_MOST, kOff}};
// For LocalWhitebalance. Its row 0 is the slider of the kernel size (500 * slider * scale) and is
// left out here, so a size alone does not bring a run about: row 0 at 0.5 gives size 250 at scale
// 1, yet with rows 1 and 2 at 0 the run is skipped.
constexpr MP_IdleCondition kIdleRows1And2[] = {{1, MP_IDLE_AT_MOST, kOff}, {2, MP_IDLE_AT_MOST, kOff}};
// For ImageSmooth. Row 0 is its size slider and row 2 its spline row; neither is tested, as they
// shape a run but do not call for one. Row 1 at 0.4 with row 3 at 0 runs, because a single
// condition that fails is enough.
constexpr MP_IdleCondition kIdleRows1And3[] = {{1, MP_IDLE_AT_MOST, kOff}, {3, MP_IDLE_AT_MOST, kOff}};
// For ImageBloom, whose layer row is 4 and spline row 3. Besides the spline row, the size slider
// in row 0 and the value in row 2 go untested: row 2 at 0.7 with rows 1 and 4 at 0 still skips the
// run.
constexpr MP_IdleCondition kIdleRows1And4[] = {{1, MP_IDLE_AT_MOST, kOff}, {4, MP_IDLE_AT_MOST, kOff}};
// For ColorMix. Row 0 is held against 0 itself instead of kOff, so the smallest positive value
// counts: 0.0005 in row 0 runs the kernel, while the same 0.0005 in layer row 2 still counts as
// off. Using kIdleRows0And2 here would lose those small amounts.
constexpr MP_IdleCondition kIdleColorMix[] = {{0, MP_IDLE_AT_MOST, 0.0f}, {2, MP_IDLE_AT_MOST, kOff}};
// For ColorTemperature. Row 0 rests at a point inside its range, not at an end, and MP_IDLE_NEAR
// accepts 0.001 to either side: 0.354 rests, 0.35 is about 0.004 away and runs. A null record
// reads 0 there and so needs the run. The number has to match the slider position at which the
// driver leaves the picture as it is; with another one, runs that do change the picture would be
// skipped.
constexpr MP_IdleCondition kIdleColorTemperature[] = {{0, MP_IDLE_NEAR, 0.35385185f}, {2, MP_IDLE_AT_MOST, kOff}};
// Shared by ColorContrast and LocalContrast. Row 1 rests at 0.25, so 0.2505 with layer row 3 at 0
// is skipped and 0.26 runs. A slider at 0 is not at rest here: it lies 0.25 away, so a record of
// zeros runs both kernels. Row 0, the size slider, and row 2, the spline row, are not tested.
constexpr MP_IdleCondition kIdleContrastAtQuarter[] = {{1, MP_IDLE_NEAR, 0.25f}, {3, MP_IDLE_AT_MOST, kOff}};
// Shared by LocalContour, SoftContrast and SoftDetail, whose row 1 rests in the middle: 0.4995 is
// skipped, 0.49 runs, and so does 0. This differs from kIdleContrastAtQuarter in the resting point
// alone. A kernel given the wrong one of the two would skip at a setting that changes the picture
// and run at the one that does not.
constexpr MP_IdleCondition kIdleContrastAtHalf[] = {{1, MP_IDLE_NEAR, 0.5f}, {3, MP_IDLE_AT_MOST, kOff}};
constexpr MP_IdleCondition kIdleSoftRGBContrast[] = {{1, MP_IDLE_NEAR, 0.0f}, {3, MP_IDLE_AT_MOST, kOff}};
// For manualbwpoint, where rows 0 and 1 rest at opposite ends: row 0 at the bottom, row 1 at the
// top. The values 0, 1 and 0 in rows 0 to 2 skip the run; with row 1 at 0.98 it is needed. A
// record of zeros passes the first condition and fails the second, so a null record runs the
// kernel.
constexpr MP_IdleCondition kIdleManualBWPoint[] = {
    {0, MP_IDLE_AT_MOST, kOff}, {1, MP_IDLE_AT_LEAST, 0.999f}, {2, MP_IDLE_AT_MOST, kOff}};
// For RadialBlur. Row 0 is its size slider as well: at 0.001 and scale 1 the size is 200 * 0.001 =
// 0.2, cut to 0. Row 1 must lie in 0.499..0.501. The third member of an MP_IDLE_NEUTRAL condition
// is not read by the test, whose limits are fixed in conditionHolds; the 0.0f written here and in
// the rules below is a filler, not a resting point.
constexpr MP_IdleCondition kIdleRadialBlur[] = {
    {0, MP_IDLE_AT_MOST, kOff}, {1, MP_IDLE_NEUTRAL, 0.0f}, {2, MP_IDLE_AT_MOST, kOff}};
// For LightShadow. Rows 0 and 1 rest the other way round from kIdleManualBWPoint: row 0 at the
// top, row 1 at the bottom. Rows 2 and 3 rest in the middle and row 4 is the layer row. The values
// 1, 0, 0.5, 0.5 and 0 skip the run; changing row 2 to 0.6 is enough to need it. A record of zeros
// fails at the first condition and runs.
constexpr MP_IdleCondition kIdleLightShadow[] = {{0, MP_IDLE_AT_LEAST, 0.999f},
                                                 {1, MP_IDLE_AT_MOST, kOff},
                                                 {2, MP_IDLE_NEUTRAL, 0.0f},
                                                 {3, MP_IDLE_NEUTRAL, 0.0f},
                                                 {4, MP_IDLE_AT_MOST, kOff}};
// For ColorLightShadow: two middle sliders, then layer row 2. With 0.5, 0.5 and 0 the run is
// skipped, with 0.5, 0.51 and 0 it is needed. A null record reads 0 in the sliders, which is far
// from the middle, and so runs the kernel.
constexpr MP_IdleCondition kIdleColorLightShadow[] = {
    {0, MP_IDLE_NEUTRAL, 0.0f}, {1, MP_IDLE_NEUTRAL, 0.0f}, {2, MP_IDLE_AT_MOST, kOff}};
// For ColorBalance. Each of the three sliders is judged alone, so shifts that add up to nothing
// still run: 0.4, 0.5 and 0.6 fail at row 0 although their mean is 0.5. Row 3 is the layer row.
constexpr MP_IdleCondition kIdleColorBalance[] = {
    {0, MP_IDLE_NEUTRAL, 0.0f}, {1, MP_IDLE_NEUTRAL, 0.0f}, {2, MP_IDLE_NEUTRAL, 0.0f}, {3, MP_IDLE_AT_MOST, kOff}};
// Shared by BasicTools and HSL. The step from row 2 to row 4 is deliberate in effect: row 3 is the
// spline row of both kernels and row 4 their layer row. With the three sliders at 0.5 and row 4 at
// 0 the run is skipped whatever the curve in row 3. kIdleColorBalance cannot stand in for this
// rule, because it would test the spline row as if it were the layer row.
constexpr MP_IdleCondition kIdleNeutral3Blend4[] = {
    {0, MP_IDLE_NEUTRAL, 0.0f}, {1, MP_IDLE_NEUTRAL, 0.0f}, {2, MP_IDLE_NEUTRAL, 0.0f}, {4, MP_IDLE_AT_MOST, kOff}};
// Shared by HueExpose and HueShift, with sliders in rows 0 to 5 and the layer row in 6. The
// conditions are tried in this order and the first that fails ends the search, so row 5 at 0.51 is
// found only after five passes, and the run is then needed just as with row 0 at 0.51.
constexpr MP_IdleCondition kIdleNeutral6[] = {
    {0, MP_IDLE_NEUTRAL, 0.0f}, {1, MP_IDLE_NEUTRAL, 0.0f}, {2, MP_IDLE_NEUTRAL, 0.0f}, {3, MP_IDLE_NEUTRAL, 0.0f},
    {4, MP_IDLE_NEUTRAL, 0.0f}, {5, MP_IDLE_NEUTRAL, 0.0f}, {6, MP_IDLE_AT_MOST, kOff}};
// Shared by ColorPalette and ColorSpectrum, with sliders in rows 0 to 7 and the layer row in 8.
// The band around the middle allows for small rounding in stored values: 0.5005 in a slider still
// rests, 0.502 does not. Only the first value of each row is looked at.
constexpr MP_IdleCondition kIdleNeutral8[] = {
    {0, MP_IDLE_NEUTRAL, 0.0f}, {1, MP_IDLE_NEUTRAL, 0.0f}, {2, MP_IDLE_NEUTRAL, 0.0f},
    {3, MP_IDLE_NEUTRAL, 0.0f}, {4, MP_IDLE_NEUTRAL, 0.0f}, {5, MP_IDLE_NEUTRAL, 0.0f},
    {6, MP_IDLE_NEUTRAL, 0.0f}, {7, MP_IDLE_NEUTRAL, 0.0f}, {8, MP_IDLE_AT_MOST, kOff}};
// For BWcorrection. The rows are those of kIdleNeutral8, but MP_IDLE_CENTRED is ten times
// narrower, 0.4999 to 0.5001. A slider at 0.5005 therefore runs this kernel, while it would rest
// under kIdleNeutral8; sharing that array would drop such fine settings.
constexpr MP_IdleCondition kIdleBWcorrection[] = {
    {0, MP_IDLE_CENTRED, 0.0f}, {1, MP_IDLE_CENTRED, 0.0f}, {2, MP_IDLE_CENTRED, 0.0f},
    {3, MP_IDLE_CENTRED, 0.0f}, {4, MP_IDLE_CENTRED, 0.0f}, {5, MP_IDLE_CENTRED, 0.0f},
    {6, MP_IDLE_CENTRED, 0.0f}, {7, MP_IDLE_CENTRED, 0.0f}, {8, MP_IDLE_AT_MOST, kOff}};
// Shared by GradationLagrange and LogGradationLagrange, whose spline row is 0. The row is read as
// six pairs, value 0 against 1, 2 against 3 and so on to 10 against 11, and each pair must agree
// within 0.001. Points such as (0.2, 0.2) and (0.7, 0.7) lie on the diagonal wherever they are
// placed along it; one point at (0.4, 0.45) needs the run. Twelve zeros agree as well, so a null
// record skips.
constexpr MP_IdleCondition kIdleDiagonalSpline[] = {{0, MP_IDLE_DIAGONAL, 0.0f}, {1, MP_IDLE_AT_MOST, kOff}};
// For Whitebalance. Values 2, 3 and 4 of row 0 must agree with one another, whatever their level:
// 0.6 three times skips the run, just as 0.2 three times does. All three pairs are compared, since
// closeness does not carry over: with 0.6, 0.6008 and 0.6016 the neighbours agree, but the outer
// two are 0.0016 apart and the kernel runs. Values 0 and 1 of the row are not tested.
constexpr MP_IdleCondition kIdleGreyColour[] = {{0, MP_IDLE_GREY, 0.0f}, {1, MP_IDLE_AT_MOST, kOff}};

}  // namespace

// Lookups scan from the top and take the first match, so a name must stand here once. constinit
// makes the compiler reject a table that needs start-up code, so code running before main can
// already read it. Where a row names a layer row, its geometry row is the next number, and the
// last condition of its idle rule must name that layer row. The second value in .speed, 1 to 14,
// sets the place in kernel.ini, whatever the row's place here. The table is const, but the
// integers its .speed pointers lead to are not.
constinit const MP_KernelEntry MP_kernelTable[] = {
    // Preparation of exposures (4)
    {MP_BUILT(ColorSpaceConversion), .cpu = MP_CPU_BENCHMARK, .device = MP_DEVICE_BUILT, .speed = {MP_SPEED_COLORSPACE, 6, &forceCPU_MP_calcPixelColorSpaceConversion}},
    {MP_BUILT(CombinedPrePass), .size = {MP_KSIZE_FIXED, 2}},
    {MP_BUILT(ReExposePicture), .cpu = MP_CPU_BENCHMARK, .device = MP_DEVICE_BUILT, .speed = {MP_SPEED_REEXPOSE, 1, &forceCPU_MP_calcPixelReExposePicture}},
    {MP_BUILT(SyntheticExposePicture), .cpu = MP_CPU_BENCHMARK, .device = MP_DEVICE_BUILT, .speed = {MP_SPEED_SYNTHETIC, 2, &forceCPU_MP_calcPixelSyntheticExposePicture}},
    // Merge weights per pixel (weight-map destination) (7)
    {MP_BUILT(FastHDRabsdist), .device = MP_DEVICE_BUILT},
    {MP_BUILT(FastHDRdistance), .device = MP_DEVICE_BUILT},
    {MP_BUILT(FastHDRentropy), .device = MP_DEVICE_BUILT},
    {MP_BUILT(FastHDRmaxentropy), .device = MP_DEVICE_BUILT},
    {MP_BUILT(FastHDRrgbabsdist), .device = MP_DEVICE_BUILT},
    {MP_BUILT(FastHDRrgrbgb), .device = MP_DEVICE_BUILT},
    {MP_BUILT(HDRaverage), .device = MP_DEVICE_BUILT},
    // Merge weights from a neighbourhood (weight-map destination) (8)
    {MP_BUILT(HDRdetail), .size = {MP_KSIZE_SLIDER_SCALED, 50}},
    {MP_BUILT(HDRlinear), .size = {MP_KSIZE_SLIDER_SCALED, 50}, .cpu = MP_CPU_BENCHMARK, .device = MP_DEVICE_BUILT, .speed = {MP_SPEED_MERGE, 11, &forceCPU_MP_calcPixelHDRlinear}},
    {MP_BUILT(HDRloglinear), .size = {MP_KSIZE_SLIDER_SCALED, 50}, .cpu = MP_CPU_BENCHMARK, .device = MP_DEVICE_BUILT, .speed = {MP_SPEED_NOT_MEASURED, 12, &forceCPU_MP_calcPixelHDRloglinear}},
    {MP_BUILT(HDRlumentropy), .size = {MP_KSIZE_SLIDER_SCALED, 50}, .cpu = MP_CPU_BENCHMARK, .device = MP_DEVICE_BUILT, .speed = {MP_SPEED_MERGE, 9, &forceCPU_MP_calcPixelHDRlumentropy}},
    {MP_BUILT(HDRlumrgb), .size = {MP_KSIZE_SLIDER_SCALED, 50}, .cpu = MP_CPU_BENCHMARK, .device = MP_DEVICE_BUILT, .speed = {MP_SPEED_MERGE, 10, &forceCPU_MP_calcPixelHDRlumrgb}},
    {MP_BUILT(HDRquadriclinear), .size = {MP_KSIZE_SLIDER_SCALED, 50}, .cpu = MP_CPU_BENCHMARK, .device = MP_DEVICE_BUILT, .speed = {MP_SPEED_MERGE, 13, &forceCPU_MP_calcPixelHDRquadriclinear}},
    {MP_BUILT(HDRrgbdetail), .size = {MP_KSIZE_SLIDER_SCALED, 50}},
    {MP_BUILT(HDRsatlig), .size = {MP_KSIZE_SLIDER_SCALED, 50}, .cpu = MP_CPU_BENCHMARK, .device = MP_DEVICE_BUILT, .speed = {MP_SPEED_MERGE, 14, &forceCPU_MP_calcPixelHDRsatlig}},
    // Detail merge (1)
    {MP_BUILT(HDRlinBlurHorVer), .size = {MP_KSIZE_SLIDER}},
    // Focus stacking (weight-map destination) (8)
    {MP_BUILT(HDRfocusstacklin), .size = {MP_KSIZE_SLIDER_SCALED, 50}, .flags = MP_KFLAG_FOCUSSTACKING,
     .cpu = MP_CPU_NEVER, .device = MP_DEVICE_DISABLED},
    {MP_BUILT(HDRfocusstacklum), .size = {MP_KSIZE_SLIDER_SCALED, 50}, .flags = MP_KFLAG_FOCUSSTACKING,
     .cpu = MP_CPU_NEVER, .device = MP_DEVICE_DISABLED},
    {MP_BUILT(HDRfocusstackmce), .size = {MP_KSIZE_SLIDER_SCALED, 50}, .flags = MP_KFLAG_FOCUSSTACKING,
     .cpu = MP_CPU_NEVER, .device = MP_DEVICE_DISABLED},
    {MP_BUILT(HDRfocusstackmse), .size = {MP_KSIZE_SLIDER_SCALED, 50}, .flags = MP_KFLAG_FOCUSSTACKING,
     .cpu = MP_CPU_NEVER, .device = MP_DEVICE_DISABLED},
    {MP_BUILT(HDRfocusstackpyramidmce), .size = {MP_KSIZE_SLIDER_SCALED, 50}, .flags = MP_KFLAG_FOCUSSTACKING, .device = MP_DEVICE_DISABLED},
    {MP_BUILT(HDRfocusstackpyramidmse), .size = {MP_KSIZE_SLIDER_SCALED, 50}, .flags = MP_KFLAG_FOCUSSTACKING, .device = MP_DEVICE_DISABLED},
    {MP_BUILT(HDRfocusstackrgb), .size = {MP_KSIZE_SLIDER_SCALED, 50}, .flags = MP_KFLAG_FOCUSSTACKING,
     .cpu = MP_CPU_NEVER, .device = MP_DEVICE_DISABLED},
    {MP_BUILT(HDRfocusstackvar), .size = {MP_KSIZE_SLIDER_SCALED, 50}, .flags = MP_KFLAG_FOCUSSTACKING,
     .cpu = MP_CPU_NEVER, .device = MP_DEVICE_DISABLED},
    // Tone mapping (16)
    {MP_BUILT(LumRetinex), .layerRow = 6, .geometryRow = 7, .splineRow = 5, .flags = MP_KFLAG_TONEMAPPING},
    {MP_BUILT(Retinex), .layerRow = 6, .geometryRow = 7, .splineRow = 5, .flags = MP_KFLAG_TONEMAPPING},
    {MP_BUILT(TMconstgradlum), .multiplier = 0.9f, .layerRow = 6, .geometryRow = 7, .splineRow = 5,
     .size = {MP_KSIZE_SLIDER_SCALED, 500}, .flags = MP_KFLAG_TONEMAPPING, .device = MP_DEVICE_DISABLED, .preludeLine = 38},
    {MP_BUILT(TMfattal), .multiplier = 0.9f, .layerRow = 6, .geometryRow = 7, .splineRow = 5, .size = {MP_KSIZE_SLIDER_SCALED, 500},
     .flags = MP_KFLAG_TONEMAPPING, .device = MP_DEVICE_DISABLED, .preludeLine = 44},
    {MP_BUILT(TMgradlum), .multiplier = 0.9f, .layerRow = 6, .geometryRow = 7, .splineRow = 5, .size = {MP_KSIZE_SLIDER_SCALED, 500},
     .flags = MP_KFLAG_TONEMAPPING, .device = MP_DEVICE_DISABLED, .preludeLine = 39},
    {MP_BUILT(TMintense), .layerRow = 6, .geometryRow = 7, .splineRow = 5, .size = {MP_KSIZE_SLIDER_SCALED, 500},
     .flags = MP_KFLAG_TONEMAPPING, .cpu = MP_CPU_ADAPTIVELUM, .device = MP_DEVICE_BUILT},
    {MP_BUILT(TMiterbrillance), .multiplier = 0.9f, .layerRow = 6, .geometryRow = 7, .splineRow = 5,
     .size = {MP_KSIZE_SLIDER_SCALED, 500}, .flags = MP_KFLAG_TONEMAPPING},
    {MP_BUILT(TMitercontrast), .multiplier = 0.9f, .layerRow = 6, .geometryRow = 7, .splineRow = 5,
     .size = {MP_KSIZE_SLIDER_SCALED, 500}, .flags = MP_KFLAG_TONEMAPPING},
    {MP_BUILT(TMiterHDbrillance), .multiplier = 0.9f, .layerRow = 6, .geometryRow = 7, .splineRow = 5,
     .size = {MP_KSIZE_SLIDER_SCALED, 500}, .flags = MP_KFLAG_TONEMAPPING},
    {MP_BUILT(TMiterHDcontrast), .multiplier = 0.9f, .layerRow = 6, .geometryRow = 7, .splineRow = 5,
     .size = {MP_KSIZE_SLIDER_SCALED, 500}, .flags = MP_KFLAG_TONEMAPPING},
    {MP_BUILT(TMlummeangrad), .multiplier = 0.9f, .layerRow = 6, .geometryRow = 7, .splineRow = 5,
     .size = {MP_KSIZE_SLIDER_SCALED, 500}, .flags = MP_KFLAG_TONEMAPPING, .device = MP_DEVICE_DISABLED, .preludeLine = 37},
    {MP_BUILT(TMmeandiff), .multiplier = 0.9f, .layerRow = 6, .geometryRow = 7, .splineRow = 5,
     .size = {MP_KSIZE_SLIDER_SCALED, 500}, .flags = MP_KFLAG_TONEMAPPING, .device = MP_DEVICE_DISABLED, .preludeLine = 41},
    {MP_BUILT(TMmeanexp), .multiplier = 0.9f, .layerRow = 6, .geometryRow = 7, .splineRow = 5, .size = {MP_KSIZE_SLIDER_SCALED, 500},
     .flags = MP_KFLAG_TONEMAPPING, .device = MP_DEVICE_DISABLED, .preludeLine = 43},
    {MP_BUILT(TMmeanlin), .multiplier = 0.9f, .layerRow = 6, .geometryRow = 7, .splineRow = 5, .size = {MP_KSIZE_SLIDER_SCALED, 500},
     .flags = MP_KFLAG_TONEMAPPING, .device = MP_DEVICE_DISABLED, .preludeLine = 40},
    {MP_BUILT(TMmeanlog), .multiplier = 0.9f, .layerRow = 6, .geometryRow = 7, .splineRow = 5, .size = {MP_KSIZE_SLIDER_SCALED, 500},
     .flags = MP_KFLAG_TONEMAPPING, .cpu = MP_CPU_ADAPTIVELUM, .device = MP_DEVICE_BUILT},
    {MP_BUILT(TMsigmoid), .layerRow = 6, .geometryRow = 7, .splineRow = 5, .size = {MP_KSIZE_SLIDER_SCALED, 500},
     .flags = MP_KFLAG_TONEMAPPING, .device = MP_DEVICE_DISABLED, .preludeLine = 42},
    // Denoise and sharpen (37)
    {MP_BUILT(ArtworkEnhance), .layerRow = 2, .geometryRow = 3, .size = {MP_KSIZE_SLIDER_SCALED, 500}, .device = MP_DEVICE_DISABLED, .preludeLine = 3},
    {MP_BUILT(ColorClouds), .importance = 1, .layerRow = 3, .geometryRow = 4, .splineRow = 2, .size = {MP_KSIZE_SLIDER_SCALED, 500},
     .cpu = MP_CPU_NEVER, .device = MP_DEVICE_BUILT},
    {MP_BUILT(ColorEnhance), .importance = 2, .layerRow = 4, .geometryRow = 5, .size = {MP_KSIZE_SLIDER_SCALED, 500}, .device = MP_DEVICE_DISABLED, .preludeLine = 2},
    {MP_BUILT(DeNoiseAverage), .importance = 2, .layerRow = 2, .geometryRow = 3, .splineRow = 1, .size = {MP_KSIZE_FIXED, 2},
     .flags = MP_KFLAG_NOSCALING, .idle = MP_Idle(kIdleRows0And2)},
    {MP_BUILT(DeNoiseBanding), .importance = 1, .layerRow = 3, .geometryRow = 4, .splineRow = 2,
     .size = {MP_KSIZE_SLIDER_SCALED, 500}, .cpu = MP_CPU_NEVER, .device = MP_DEVICE_BUILT},
    {MP_BUILT(DeNoiseColor), .importance = 2, .layerRow = 3, .geometryRow = 4, .splineRow = 2,
     .size = {MP_KSIZE_SLIDER_THIRD_SCALED, 50}, .device = MP_DEVICE_DISABLED, .preludeLine = 20},
    {MP_BUILT(DeNoiseFlatten), .layerRow = 3, .geometryRow = 4, .splineRow = 2, .size = {MP_KSIZE_SLIDER_SCALED, 50}, .device = MP_DEVICE_DISABLED, .preludeLine = 21},
    {MP_BUILT(DeNoiseGapfill), .importance = 2, .layerRow = 4, .geometryRow = 5, .splineRow = 3, .size = {MP_KSIZE_FIXED, 1},
     .flags = MP_KFLAG_NOSCALING},
    {MP_BUILT(DeNoiseHD), .importance = 2, .layerRow = 3, .geometryRow = 4, .splineRow = 2, .size = {MP_KSIZE_FIXED, 80},
     .slowGPU = MP_SLOWGPU_QUALITY, .device = MP_DEVICE_DISABLED, .preludeLine = 5},
    {MP_BUILT(DeNoiseIterative), .importance = 2, .layerRow = 4, .geometryRow = 5, .splineRow = 3,
     .size = {MP_KSIZE_SLIDER_SCALED, 50}},
    {MP_BUILT(DeNoiseLumHD), .importance = 1, .layerRow = 3, .geometryRow = 4, .splineRow = 2, .size = {MP_KSIZE_FIXED, 80},
     .cpu = MP_CPU_BENCHMARK, .slowGPU = MP_SLOWGPU_QUALITY, .device = MP_DEVICE_BUILT, .speed = {MP_SPEED_DETAIL, 7, &forceCPU_MP_calcPixelDeNoiseLumHD}},
    {MP_BUILT(DeNoiseLumIterHD), .importance = 2, .layerRow = 4, .geometryRow = 5, .splineRow = 3, .size = {MP_KSIZE_FIXED, 80},
     .slowGPU = MP_SLOWGPU_QUALITY, .device = MP_DEVICE_DISABLED, .preludeLine = 6},
    {MP_BUILT(DeNoiseLumUHD), .layerRow = 3, .geometryRow = 4, .splineRow = 2, .size = {MP_KSIZE_FIXED, 80},
     .slowGPU = MP_SLOWGPU_TWO, .device = MP_DEVICE_DISABLED, .preludeLine = 7},
    {MP_BUILT(DeNoiseMedian), .importance = 1, .layerRow = 2, .geometryRow = 3, .splineRow = 1, .size = {MP_KSIZE_FIXED, 1},
     .flags = MP_KFLAG_NOSCALING, .cpu = MP_CPU_BENCHMARK,
     .idle = MP_Idle(kIdleRows0And2), .device = MP_DEVICE_BUILT, .speed = {MP_SPEED_HALF, 4, &forceCPU_MP_calcPixelDeNoiseMedian}},
    {MP_BUILT(DeNoiseMinMax), .importance = 1, .layerRow = 2, .geometryRow = 3, .splineRow = 1, .size = {MP_KSIZE_FIXED, 1},
     .flags = MP_KFLAG_NOSCALING, .idle = MP_Idle(kIdleRows0And2)},
    {MP_BUILT(DeNoiseRecover), .layerRow = 3, .geometryRow = 4, .splineRow = 2, .size = {MP_KSIZE_SLIDER_SCALED, 50},
     .flags = MP_KFLAG_ORIGINALBLEND},
    {MP_BUILT(DeNoiseVariance), .layerRow = 3, .geometryRow = 4, .splineRow = 2, .size = {MP_KSIZE_SLIDER_SCALED, 50}, .device = MP_DEVICE_DISABLED, .preludeLine = 8},
    {MP_BUILT(Dilate), .layerRow = 3, .geometryRow = 4, .splineRow = 2, .size = {MP_KSIZE_FIXED, 10}},
    {MP_BUILT(DirSharpen), .layerRow = 3, .geometryRow = 4, .splineRow = 2, .size = {MP_KSIZE_SCALED, 500},
     .flags = MP_KFLAG_NOSCALING | MP_KFLAG_FULLSIZE, .device = MP_DEVICE_DISABLED, .preludeLine = 35},
    {MP_BUILT(DitherFS), .layerRow = 1, .geometryRow = 2, .flags = MP_KFLAG_DESTINATIONINPUT},
    {MP_BUILT(Doppler), .layerRow = 3, .geometryRow = 4, .splineRow = 2, .size = {MP_KSIZE_FIXED, 10}},
    {MP_BUILT(Enhance), .importance = 2, .layerRow = 4, .geometryRow = 5, .splineRow = 3, .size = {MP_KSIZE_SLIDER_SCALED, 500}, .device = MP_DEVICE_DISABLED, .preludeLine = 1},
    {MP_BUILT(Erode), .layerRow = 3, .geometryRow = 4, .splineRow = 2, .size = {MP_KSIZE_FIXED, 10}},
    {MP_BUILT(GradientHDSharpen), .layerRow = 5, .geometryRow = 6, .splineRow = 4, .size = {MP_KSIZE_SLIDER_SCALED, 50}},
    {MP_BUILT(GradientSharpen), .importance = 2, .layerRow = 6, .geometryRow = 7, .size = {MP_KSIZE_FIXED, 25},
     .flags = MP_KFLAG_NOSCALING | MP_KFLAG_FULLSIZE},
    {MP_BUILT(GradientSoften), .layerRow = 5, .geometryRow = 6, .splineRow = 4, .size = {MP_KSIZE_SLIDER_SCALED, 50}},
    {MP_BUILT(HDLumSharpen), .importance = 1, .layerRow = 3, .geometryRow = 4, .splineRow = 2, .size = {MP_KSIZE_FIXED, 80},
     .cpu = MP_CPU_BENCHMARK, .slowGPU = MP_SLOWGPU_QUALITY, .device = MP_DEVICE_BUILT, .speed = {MP_SPEED_SAME_AS_ABOVE, 8, &forceCPU_MP_calcPixelHDLumSharpen}},
    {MP_BUILT(HDSharpen), .importance = 2, .layerRow = 3, .geometryRow = 4, .splineRow = 2, .size = {MP_KSIZE_FIXED, 80},
     .slowGPU = MP_SLOWGPU_QUALITY, .device = MP_DEVICE_DISABLED, .preludeLine = 25},
    {MP_BUILT(KernelSharpen), .importance = 2, .layerRow = 7, .geometryRow = 8, .size = {MP_KSIZE_FIXED, 25},
     .flags = MP_KFLAG_NOSCALING | MP_KFLAG_FULLSIZE},
    {MP_BUILT(MaskDeNoiseLumHD), .importance = 1, .layerRow = 8, .geometryRow = 9, .splineRow = 7, .size = {MP_KSIZE_FIXED, 80}},
    {MP_BUILT(MaskHDLumSharpen), .importance = 1, .layerRow = 8, .geometryRow = 9, .splineRow = 7, .size = {MP_KSIZE_FIXED, 80}},
    {MP_BUILT(RemoveArtifacts), .layerRow = 3, .geometryRow = 4, .flags = MP_KFLAG_DESTINATIONINPUT},
    {MP_BUILT(Sharpen), .importance = 2, .layerRow = 2, .geometryRow = 3, .splineRow = 1, .size = {MP_KSIZE_FIXED, 1},
     .idle = MP_Idle(kIdleRows0And2), .device = MP_DEVICE_DISABLED, .preludeLine = 24, .speed = {MP_SPEED_HALF, 5, &forceCPU_MP_calcPixelSharpen}},
    {MP_BUILT(SkySmooth), .importance = 1, .layerRow = 3, .geometryRow = 4, .size = {MP_KSIZE_SLIDER_SCALED, 500},
     .cpu = MP_CPU_NEVER, .device = MP_DEVICE_BUILT},
    {MP_BUILT(SubDeNoiseAverage), .size = {MP_KSIZE_FIXED, 2}, .flags = MP_KFLAG_NOSCALING},
    {MP_BUILT(SubSharpen), .size = {MP_KSIZE_FIXED, 1}},
    {MP_BUILT(UHDLumSharpen), .layerRow = 3, .geometryRow = 4, .splineRow = 2, .size = {MP_KSIZE_FIXED, 80},
     .slowGPU = MP_SLOWGPU_TWO, .device = MP_DEVICE_DISABLED, .preludeLine = 26},
    // Contrast, tonal values and structure (62)
    {MP_BUILT(AddGrain), .importance = 1, .layerRow = 3, .geometryRow = 4, .idle = MP_Idle(kIdleRows0And3)},
    {MP_BUILT(AdjustLuminance), .layerRow = 8, .geometryRow = 9},
    {MP_BUILT(AnalogGrain), .importance = 2, .layerRow = 6, .geometryRow = 7},
    {MP_BUILT(automaticbwpoint), .importance = 2, .layerRow = 0, .geometryRow = 1},
    {MP_BUILT(BasicTools), .importance = 1, .layerRow = 4, .geometryRow = 5, .splineRow = 3, .idle = MP_Idle(kIdleNeutral3Blend4)},
    {MP_BUILT(BlackWhite), .layerRow = 3, .geometryRow = 4, .size = {MP_KSIZE_SLIDER_SCALED, 500}},
    {MP_BUILT(BleachBypass), .layerRow = 3, .geometryRow = 4, .splineRow = 2},
    {MP_BUILT(Border), .importance = 1, .layerRow = 3, .geometryRow = 4, .flags = MP_KFLAG_FULLSIZE},
    {MP_BUILT(BWcorrection), .importance = 1, .layerRow = 8, .geometryRow = 9, .idle = MP_Idle(kIdleBWcorrection)},
    {MP_BUILT(bwpoint), .importance = 2, .device = MP_DEVICE_BUILT},
    {MP_BUILT(CenterLight), .layerRow = 4, .geometryRow = 5, .flags = MP_KFLAG_FULLSIZE},
    {MP_BUILT(ColorContrast), .importance = 2, .layerRow = 3, .geometryRow = 4, .splineRow = 2,
     .size = {MP_KSIZE_SLIDER_SCALED, 500}, .idle = MP_Idle(kIdleContrastAtQuarter), .device = MP_DEVICE_DISABLED, .preludeLine = 19},
    {MP_BUILT(DynamicLuminance), .importance = 1, .layerRow = 2, .geometryRow = 3},
    {MP_BUILT(FaultExposure), .layerRow = 8, .geometryRow = 9, .splineRow = 7},
    {MP_BUILT(Flags), .layerRow = 2, .geometryRow = 3},
    {MP_BUILT(FlattenLuminance), .importance = 2, .layerRow = 4, .geometryRow = 5},
    {MP_BUILT(FractalGrain), .layerRow = 4, .geometryRow = 5},
    {MP_BUILT(GradationLagrange), .importance = 1, .layerRow = 1, .geometryRow = 2, .splineRow = 0,
     .idle = MP_Idle(kIdleDiagonalSpline)},
    {MP_BUILT(Greyscale), .importance = 2, .layerRow = 6, .geometryRow = 7},
    {MP_BUILT(HighlightProtect), .layerRow = 3, .geometryRow = 4},
    {MP_BUILT(HighlightRecover), .importance = 1, .layerRow = 3, .geometryRow = 4, .flags = MP_KFLAG_DESTINATIONINPUT},
    {MP_BUILT(HistogramEqualize), .layerRow = 1, .geometryRow = 2},
    {MP_BUILT(HWMotiv), .layerRow = 2, .geometryRow = 3},
    {MP_BUILT(LightBorder), .layerRow = 8, .geometryRow = 9, .splineRow = 7},
    {MP_BUILT(LightShadow), .importance = 1, .layerRow = 4, .geometryRow = 5, .idle = MP_Idle(kIdleLightShadow)},
    {MP_BUILT(LightTuner), .importance = 2, .layerRow = 3, .geometryRow = 4, .size = {MP_KSIZE_SLIDER_SCALED, 50}, .device = MP_DEVICE_DISABLED, .preludeLine = 29},
    {MP_BUILT(LocalContour), .layerRow = 3, .geometryRow = 4, .splineRow = 2, .size = {MP_KSIZE_SLIDER_SCALED, 500},
     .idle = MP_Idle(kIdleContrastAtHalf), .device = MP_DEVICE_DISABLED, .preludeLine = 18},
    {MP_BUILT(LocalContrast), .importance = 1, .layerRow = 3, .geometryRow = 4, .splineRow = 2,
     .size = {MP_KSIZE_SLIDER_SCALED, 500}, .idle = MP_Idle(kIdleContrastAtQuarter), .device = MP_DEVICE_DISABLED, .preludeLine = 16},
    {MP_BUILT(LogGradationLagrange), .importance = 2, .layerRow = 1, .geometryRow = 2, .splineRow = 0,
     .idle = MP_Idle(kIdleDiagonalSpline)},
    {MP_BUILT(LuminanceContrast), .importance = 2, .layerRow = 4, .geometryRow = 5, .splineRow = 3, .flags = MP_KFLAG_DESTINATIONINPUT},
    {MP_BUILT(manualbwpoint), .importance = 1, .layerRow = 2, .geometryRow = 3, .idle = MP_Idle(kIdleManualBWPoint)},
    {MP_BUILT(MaskLocalContrast), .importance = 1, .layerRow = 8, .geometryRow = 9, .splineRow = 2,
     .size = {MP_KSIZE_SLIDER_SCALED, 500}},
    {MP_BUILT(Motiv), .layerRow = 2, .geometryRow = 3},
    {MP_BUILT(percentbwpoint), .layerRow = 3, .geometryRow = 4},
    {MP_BUILT(ReduceFog), .importance = 1, .layerRow = 1, .geometryRow = 2, .size = {MP_KSIZE_SLIDER_SCALED, 500}},
    {MP_BUILT(SoftBorderlight), .importance = 2, .layerRow = 7, .geometryRow = 8, .splineRow = 2, .flags = MP_KFLAG_DESTINATIONINPUT},
    {MP_BUILT(SoftContour), .layerRow = 3, .geometryRow = 4, .splineRow = 2, .flags = MP_KFLAG_DESTINATIONINPUT},
    {MP_BUILT(SoftContrast), .importance = 1, .layerRow = 3, .geometryRow = 4, .splineRow = 2, .flags = MP_KFLAG_DESTINATIONINPUT, .idle = MP_Idle(kIdleContrastAtHalf)},
    {MP_BUILT(SoftDetail), .importance = 1, .layerRow = 3, .geometryRow = 4, .splineRow = 2, .flags = MP_KFLAG_DESTINATIONINPUT, .idle = MP_Idle(kIdleContrastAtHalf)},
    {MP_BUILT(StructureCloth), .layerRow = 4, .geometryRow = 5},
    {MP_BUILT(StructureCrack), .layerRow = 4, .geometryRow = 5},
    {MP_BUILT(StructureDouble), .layerRow = 6, .geometryRow = 7, .splineRow = 5},
    {MP_BUILT(StructureDust), .layerRow = 6, .geometryRow = 7},
    {MP_BUILT(StructureFilmframe), .layerRow = 2, .geometryRow = 3},
    {MP_BUILT(StructureFirework), .layerRow = 8, .geometryRow = 9},
    {MP_BUILT(StructureGlow), .layerRow = 8, .geometryRow = 9, .splineRow = 7},
    {MP_BUILT(StructureLight), .layerRow = 6, .geometryRow = 7, .splineRow = 5},
    {MP_BUILT(StructureLinen), .layerRow = 4, .geometryRow = 5},
    {MP_BUILT(StructureMetal), .layerRow = 5, .geometryRow = 6},
    {MP_BUILT(StructurePaper), .layerRow = 4, .geometryRow = 5},
    {MP_BUILT(StructureProjection), .layerRow = 4, .geometryRow = 5},
    {MP_BUILT(StructurePuzzle), .layerRow = 4, .geometryRow = 5},
    {MP_BUILT(StructureSpot), .layerRow = 7, .geometryRow = 8},
    {MP_BUILT(StructureStone), .layerRow = 6, .geometryRow = 7},
    {MP_BUILT(StructureTone), .layerRow = 8, .geometryRow = 9, .splineRow = 7},
    {MP_BUILT(StructureVignette), .layerRow = 4, .geometryRow = 5},
    {MP_BUILT(StructureWave), .layerRow = 4, .geometryRow = 5},
    {MP_BUILT(TiltGamma), .importance = 2, .layerRow = 3, .geometryRow = 4, .flags = MP_KFLAG_FULLSIZE},
    {MP_BUILT(ToneCalibrate), .importance = 1, .layerRow = 7, .geometryRow = 8},
    {MP_BUILT(VeilingGlare), .importance = 2, .layerRow = 3, .geometryRow = 4, .splineRow = 2,
     .size = {MP_KSIZE_SLIDER_SCALED, 500}, .device = MP_DEVICE_DISABLED, .preludeLine = 15},
    {MP_BUILT(Vignette), .importance = 1, .layerRow = 5, .geometryRow = 6, .flags = MP_KFLAG_FULLSIZE},
    {MP_BUILT(WeighedBW), .importance = 1, .layerRow = 1, .geometryRow = 2},
    // Colour and photo styles (49)
    {MP_BUILT(AdjustHSL), .importance = 2, .layerRow = 5, .geometryRow = 6},
    {MP_BUILT(AutoRGBTransform), .importance = 1, .layerRow = 2, .geometryRow = 3},
    {MP_BUILT(BalanceChroma), .layerRow = 3, .geometryRow = 4, .splineRow = 2, .device = MP_DEVICE_DISABLED, .preludeLine = 17},
    {MP_BUILT(C64), .layerRow = 1, .geometryRow = 2},
    {MP_BUILT(ChromaticAberration), .importance = 1, .layerRow = 2, .geometryRow = 3, .size = {MP_KSIZE_SLIDER_SCALED, 30},
     .cpu = MP_CPU_NEVER, .device = MP_DEVICE_BUILT},
    {MP_BUILT(ChromaticZoom), .importance = 2, .layerRow = 5, .geometryRow = 6, .flags = MP_KFLAG_NOSCALING | MP_KFLAG_FULLSIZE},
    {MP_BUILT(ColorBalance), .importance = 1, .layerRow = 3, .geometryRow = 4, .idle = MP_Idle(kIdleColorBalance)},
    {MP_BUILT(ColorExchange), .importance = 2, .layerRow = 3, .geometryRow = 4},
    {MP_BUILT(ColorFilter), .importance = 2, .layerRow = 3, .geometryRow = 4},
    {MP_BUILT(ColorGradation), .importance = 1, .layerRow = 3, .geometryRow = 4, .splineRow = 0},
    {MP_BUILT(ColorIntensity), .importance = 1, .layerRow = 2, .geometryRow = 3, .splineRow = 1, .device = MP_DEVICE_DISABLED, .preludeLine = 10, .speed = {MP_SPEED_STANDARD, 3, &forceCPU_MP_calcPixelColorIntensity}},
    {MP_BUILT(ColorLightShadow), .importance = 1, .layerRow = 2, .geometryRow = 3, .idle = MP_Idle(kIdleColorLightShadow)},
    {MP_BUILT(ColorMix), .layerRow = 2, .geometryRow = 3, .idle = MP_Idle(kIdleColorMix)},
    {MP_BUILT(ColorPalette), .importance = 2, .layerRow = 8, .geometryRow = 9, .idle = MP_Idle(kIdleNeutral8)},
    {MP_BUILT(ColorSolarize), .layerRow = 1, .geometryRow = 2},
    {MP_BUILT(ColorSpectrum), .layerRow = 8, .geometryRow = 9, .idle = MP_Idle(kIdleNeutral8)},
    {MP_BUILT(ColorTemperature), .importance = 1, .layerRow = 2, .geometryRow = 3, .splineRow = 1,
     .idle = MP_Idle(kIdleColorTemperature)},
    {MP_BUILT(ColorTint), .layerRow = 2, .geometryRow = 3, .splineRow = 1, .idle = MP_Idle(kIdleRows0And2)},
    {MP_BUILT(ColorVibrance), .importance = 1, .layerRow = 2, .geometryRow = 3, .splineRow = 1},
    {MP_BUILT(Daytime), .layerRow = 2, .geometryRow = 3, .splineRow = 1},
    {MP_BUILT(GammaColor), .layerRow = 3, .geometryRow = 4},
    {MP_BUILT(HSL), .importance = 1, .layerRow = 4, .geometryRow = 5, .splineRow = 3, .idle = MP_Idle(kIdleNeutral3Blend4)},
    {MP_BUILT(HueExpose), .importance = 2, .layerRow = 6, .geometryRow = 7, .idle = MP_Idle(kIdleNeutral6)},
    {MP_BUILT(HueShift), .importance = 2, .layerRow = 6, .geometryRow = 7, .idle = MP_Idle(kIdleNeutral6)},
    {MP_BUILT(LocalWhitebalance), .importance = 2, .layerRow = 2, .geometryRow = 3, .size = {MP_KSIZE_SLIDER_SCALED, 500},
     .idle = MP_Idle(kIdleRows1And2), .device = MP_DEVICE_DISABLED, .preludeLine = 9},
    {MP_BUILT(LogColorGradation), .importance = 2, .layerRow = 3, .geometryRow = 4, .splineRow = 0},
    {MP_BUILT(ManualRGBpoint), .importance = 2, .layerRow = 6, .geometryRow = 7},
    {MP_BUILT(Negative), .importance = 2, .layerRow = 0, .geometryRow = 1},
    {MP_BUILT(OriginalBlend), .importance = 2, .layerRow = 2, .geometryRow = 3, .splineRow = 1,
     .flags = MP_KFLAG_ORIGINALBLEND | MP_KFLAG_DESTINATIONINPUT},
    {MP_BUILT(Polfilter), .importance = 2, .layerRow = 3, .geometryRow = 4, .size = {MP_KSIZE_SLIDER_SCALED, 500}},
    {MP_BUILT(RedEyes), .importance = 2, .layerRow = 1, .geometryRow = 2, .idle = MP_Idle(kIdleRows0And1)},
    {MP_BUILT(RGBTransform), .importance = 1, .layerRow = 9, .geometryRow = 10},
    {MP_BUILT(Sepia), .importance = 1, .layerRow = 2, .geometryRow = 3, .splineRow = 0},
    {MP_BUILT(SigmoidColor), .layerRow = 6, .geometryRow = 7},
    {MP_BUILT(StyleButtercream), .layerRow = 4, .geometryRow = 5, .size = {MP_KSIZE_SCALED, 50}},
    {MP_BUILT(StyleCross), .layerRow = 6, .geometryRow = 7, .size = {MP_KSIZE_SCALED, 500}},
    {MP_BUILT(StyleDragan), .layerRow = 4, .geometryRow = 5, .size = {MP_KSIZE_SCALED, 500}},
    {MP_BUILT(StyleHighKey), .layerRow = 5, .geometryRow = 6, .size = {MP_KSIZE_SCALED, 500}},
    {MP_BUILT(StyleHolga), .layerRow = 4, .geometryRow = 5, .size = {MP_KSIZE_SCALED, 80}},
    {MP_BUILT(StyleIndianSummer), .layerRow = 5, .geometryRow = 6, .size = {MP_KSIZE_SCALED, 500}},
    {MP_BUILT(StyleInfrared), .layerRow = 3, .geometryRow = 4, .size = {MP_KSIZE_SCALED, 500}},
    {MP_BUILT(StyleLithPrint), .layerRow = 4, .geometryRow = 5, .size = {MP_KSIZE_SCALED, 500}},
    {MP_BUILT(StyleLomo), .layerRow = 4, .geometryRow = 5, .size = {MP_KSIZE_SCALED, 100}},
    {MP_BUILT(StyleLowKey), .layerRow = 4, .geometryRow = 5, .size = {MP_KSIZE_SCALED, 500}},
    {MP_BUILT(StyleOrton), .layerRow = 3, .geometryRow = 4, .size = {MP_KSIZE_SCALED, 100}},
    {MP_BUILT(TiltColor), .importance = 2, .layerRow = 4, .geometryRow = 5, .flags = MP_KFLAG_FULLSIZE},
    {MP_BUILT(WeighedRGB), .importance = 2, .layerRow = 3, .geometryRow = 4},
    {MP_BUILT(Whitebalance), .importance = 2, .layerRow = 1, .geometryRow = 2, .idle = MP_Idle(kIdleGreyColour)},
    {MP_BUILT(Yeartime), .layerRow = 1, .geometryRow = 2},
    // Smoothing and geometry (35)
    {MP_BUILT(AddFrame), .layerRow = 2, .geometryRow = 3, .flags = MP_KFLAG_NOSCALING | MP_KFLAG_FULLSIZE},
    {MP_BUILT(Airbag), .layerRow = 3, .geometryRow = 4, .flags = MP_KFLAG_NOSCALING | MP_KFLAG_FULLSIZE},
    {MP_BUILT(BokehBlur), .layerRow = 6, .geometryRow = 7, .size = {MP_KSIZE_FIXED, 256}},
    {MP_BUILT(BokehLight), .layerRow = 6, .geometryRow = 7, .size = {MP_KSIZE_FIXED, 256}},
    {MP_BUILT(ChannelSmooth), .layerRow = 4, .geometryRow = 5, .size = {MP_KSIZE_SLIDER_SCALED, 500}, .device = MP_DEVICE_DISABLED, .preludeLine = 13},
    {MP_BUILT(ChromaticMove), .layerRow = 5, .geometryRow = 6, .flags = MP_KFLAG_FULLSIZE},
    {MP_BUILT(ColorSmooth), .layerRow = 3, .geometryRow = 4, .size = {MP_KSIZE_SLIDER_SCALED, 500}, .device = MP_DEVICE_DISABLED, .preludeLine = 22},
    {MP_BUILT(DirBlur), .layerRow = 3, .geometryRow = 4, .splineRow = 2, .size = {MP_KSIZE_SCALED, 500},
     .flags = MP_KFLAG_NOSCALING | MP_KFLAG_FULLSIZE, .device = MP_DEVICE_DISABLED, .preludeLine = 34},
    {MP_BUILT(Dissolve), .layerRow = 3, .geometryRow = 4, .flags = MP_KFLAG_NOSCALING | MP_KFLAG_FULLSIZE},
    {MP_BUILT(FluidKirlian), .layerRow = 3, .geometryRow = 4, .size = {MP_KSIZE_SCALED, 25}, .flags = MP_KFLAG_FULLSIZE},
    {MP_BUILT(Focus), .importance = 2, .layerRow = 3, .geometryRow = 4, .size = {MP_KSIZE_SLIDER_SCALED, 500},
     .flags = MP_KFLAG_FULLSIZE, .device = MP_DEVICE_DISABLED, .preludeLine = 27},
    {MP_BUILT(GaussAura), .importance = 1, .layerRow = 3, .geometryRow = 4, .flags = MP_KFLAG_FULLSIZE},
    {MP_BUILT(GaussSmooth), .importance = 2, .layerRow = 1, .geometryRow = 2, .flags = MP_KFLAG_FULLSIZE},
    {MP_BUILT(GlasStruct), .layerRow = 3, .geometryRow = 4},
    {MP_BUILT(Horizon), .importance = 2, .layerRow = 3, .geometryRow = 4, .flags = MP_KFLAG_NOSCALING | MP_KFLAG_FULLSIZE},
    {MP_BUILT(HorMirror), .importance = 2, .layerRow = 2, .geometryRow = 3, .flags = MP_KFLAG_NOSCALING | MP_KFLAG_FULLSIZE},
    {MP_BUILT(ImageBloom), .importance = 1, .layerRow = 4, .geometryRow = 5, .splineRow = 3, .size = {MP_KSIZE_SLIDER_SCALED, 500},
     .idle = MP_Idle(kIdleRows1And4), .device = MP_DEVICE_DISABLED, .preludeLine = 23},
    {MP_BUILT(ImageSmooth), .layerRow = 3, .geometryRow = 4, .splineRow = 2, .size = {MP_KSIZE_SLIDER_SCALED, 500},
     .idle = MP_Idle(kIdleRows1And3), .device = MP_DEVICE_DISABLED, .preludeLine = 14},
    {MP_BUILT(Kaleidoskop), .layerRow = 5, .geometryRow = 6, .flags = MP_KFLAG_NOSCALING | MP_KFLAG_FULLSIZE},
    {MP_BUILT(Kirlian), .layerRow = 8, .geometryRow = 9, .size = {MP_KSIZE_SCALED, 25}, .flags = MP_KFLAG_FULLSIZE},
    {MP_BUILT(LensCorrection), .importance = 2, .layerRow = 2, .geometryRow = 3, .flags = MP_KFLAG_FULLSIZE},
    {MP_BUILT(Magnet), .layerRow = 4, .geometryRow = 5, .flags = MP_KFLAG_NOSCALING | MP_KFLAG_FULLSIZE},
    {MP_BUILT(NeonLight), .layerRow = 4, .geometryRow = 5},
    {MP_BUILT(Perspective), .importance = 2, .layerRow = 4, .geometryRow = 5, .flags = MP_KFLAG_NOSCALING | MP_KFLAG_FULLSIZE},
    {MP_BUILT(RadialBlur), .layerRow = 2, .geometryRow = 3, .size = {MP_KSIZE_SLIDER_SCALED, 200},
     .flags = MP_KFLAG_NOSCALING | MP_KFLAG_FULLSIZE, .idle = MP_Idle(kIdleRadialBlur), .device = MP_DEVICE_DISABLED, .preludeLine = 36},
    {MP_BUILT(RAWGeometry), .flags = MP_KFLAG_NOSCALING | MP_KFLAG_FULLSIZE},
    {MP_BUILT(Rotate), .importance = 2, .layerRow = 4, .geometryRow = 5, .flags = MP_KFLAG_NOSCALING | MP_KFLAG_FULLSIZE, .device = MP_DEVICE_DISABLED, .preludeLine = 33},
    {MP_BUILT(SoftKirlian), .layerRow = 3, .geometryRow = 4, .size = {MP_KSIZE_SCALED, 25}, .flags = MP_KFLAG_FULLSIZE},
    {MP_BUILT(SoftRGBContrast), .layerRow = 3, .geometryRow = 4, .splineRow = 2, .flags = MP_KFLAG_DESTINATIONINPUT,
     .idle = MP_Idle(kIdleSoftRGBContrast)},
    {MP_BUILT(TiltShift), .layerRow = 4, .geometryRow = 5, .size = {MP_KSIZE_SLIDER_SCALED, 500}, .flags = MP_KFLAG_FULLSIZE, .device = MP_DEVICE_DISABLED, .preludeLine = 28},
    {MP_BUILT(Trapez), .importance = 2, .layerRow = 4, .geometryRow = 5, .flags = MP_KFLAG_NOSCALING | MP_KFLAG_FULLSIZE},
    {MP_BUILT(Twirl), .layerRow = 4, .geometryRow = 5, .flags = MP_KFLAG_NOSCALING | MP_KFLAG_FULLSIZE},
    {MP_BUILT(VerMirror), .importance = 2, .layerRow = 2, .geometryRow = 3, .flags = MP_KFLAG_NOSCALING | MP_KFLAG_FULLSIZE},
    {MP_BUILT(Warp), .layerRow = 4, .geometryRow = 5, .splineRow = 3, .size = {MP_KSIZE_SLIDER_SCALED, 500},
     .flags = MP_KFLAG_NOSCALING | MP_KFLAG_FULLSIZE, .cpu = MP_CPU_NEVER, .device = MP_DEVICE_BUILT},
    {MP_BUILT(WaveDistort), .layerRow = 6, .geometryRow = 7, .splineRow = 5, .flags = MP_KFLAG_FULLSIZE},
    // Painting and light effects (44)
    {MP_BUILT(AddReflector), .importance = 2, .layerRow = 2, .geometryRow = 3, .size = {MP_KSIZE_SCALED, 25}, .device = MP_DEVICE_DISABLED, .preludeLine = 32},
    {MP_BUILT(AirBubbles), .layerRow = 5, .geometryRow = 6},
    {MP_BUILT(Bubble), .layerRow = 3, .geometryRow = 4},
    {MP_BUILT(ChalkPaint), .layerRow = 6, .geometryRow = 7, .flags = MP_KFLAG_FULLSIZE},
    {MP_BUILT(ColorPencilPaint), .importance = 2, .layerRow = 3, .geometryRow = 4, .splineRow = 2, .size = {MP_KSIZE_SCALED, 25}, .device = MP_DEVICE_DISABLED, .preludeLine = 12},
    {MP_BUILT(ComicPaint), .importance = 2, .layerRow = 5, .geometryRow = 6, .size = {MP_KSIZE_SLIDER_SCALED, 50}, .device = MP_DEVICE_DISABLED, .preludeLine = 11},
    {MP_BUILT(Cubify), .layerRow = 4, .geometryRow = 5},
    {MP_BUILT(Fire), .layerRow = 8, .geometryRow = 9, .size = {MP_KSIZE_SCALED, 25}, .flags = MP_KFLAG_FULLSIZE},
    {MP_BUILT(Flash), .layerRow = 8, .geometryRow = 9, .flags = MP_KFLAG_FULLSIZE},
    {MP_BUILT(FotoMosaik), .layerRow = 3, .geometryRow = 4, .flags = MP_KFLAG_FULLSIZE},
    {MP_BUILT(Halftone), .layerRow = 3, .geometryRow = 4},
    {MP_BUILT(Hatching), .layerRow = 4, .geometryRow = 5},
    {MP_BUILT(InvSinCity), .layerRow = 2, .geometryRow = 3},
    {MP_BUILT(LensFlare), .layerRow = 7, .geometryRow = 8},
    {MP_BUILT(LensGlow), .layerRow = 7, .geometryRow = 8},
    {MP_BUILT(LightPaint), .layerRow = 5, .geometryRow = 6, .flags = MP_KFLAG_FULLSIZE},
    {MP_BUILT(Mandelbrot), .layerRow = 5, .geometryRow = 6, .flags = MP_KFLAG_FULLSIZE},
    {MP_BUILT(Moon), .layerRow = 6, .geometryRow = 7},
    {MP_BUILT(Oelbild), .layerRow = 4, .geometryRow = 5, .size = {MP_KSIZE_SLIDER_SCALED, 50}, .flags = MP_KFLAG_FULLSIZE},
    {MP_BUILT(Oilpaint), .layerRow = 1, .geometryRow = 2, .size = {MP_KSIZE_SLIDER_SCALED, 500}, .device = MP_DEVICE_DISABLED, .preludeLine = 4},
    {MP_BUILT(Ornament), .layerRow = 8, .geometryRow = 9},
    {MP_BUILT(Paintbrush), .layerRow = 7, .geometryRow = 8, .size = {MP_KSIZE_SCALED, 5}, .flags = MP_KFLAG_FULLSIZE},
    {MP_BUILT(Painting), .layerRow = 2, .geometryRow = 3},
    {MP_BUILT(PencilPaint), .importance = 2, .layerRow = 3, .geometryRow = 4, .splineRow = 2, .size = {MP_KSIZE_SCALED, 25},
     .cpu = MP_CPU_NEVER, .device = MP_DEVICE_BUILT},
    {MP_BUILT(Plastics), .layerRow = 3, .geometryRow = 4, .size = {MP_KSIZE_SLIDER_SCALED, 50}, .device = MP_DEVICE_DISABLED, .preludeLine = 31},
    {MP_BUILT(Pointilize), .layerRow = 2, .geometryRow = 3, .flags = MP_KFLAG_NOSCALING | MP_KFLAG_FULLSIZE},
    {MP_BUILT(PolarLight), .layerRow = 6, .geometryRow = 7},
    {MP_BUILT(Polygonize), .layerRow = 8, .geometryRow = 9, .size = {MP_KSIZE_SLIDER_SCALED, 50}},
    {MP_BUILT(Popart), .layerRow = 5, .geometryRow = 6, .flags = MP_KFLAG_FULLSIZE},
    {MP_BUILT(Posterize), .layerRow = 1, .geometryRow = 2},
    {MP_BUILT(Psycho), .layerRow = 4, .geometryRow = 5, .splineRow = 3},
    {MP_BUILT(Rain), .layerRow = 4, .geometryRow = 5},
    {MP_BUILT(Reflection), .layerRow = 4, .geometryRow = 5},
    {MP_BUILT(Regenbogen), .layerRow = 6, .geometryRow = 7},
    {MP_BUILT(SinCity), .layerRow = 2, .geometryRow = 3},
    {MP_BUILT(Smoke), .layerRow = 8, .geometryRow = 9, .size = {MP_KSIZE_SCALED, 25}, .flags = MP_KFLAG_FULLSIZE},
    {MP_BUILT(Snow), .layerRow = 3, .geometryRow = 4},
    {MP_BUILT(SoapBubbles), .layerRow = 5, .geometryRow = 6},
    {MP_BUILT(SoftRelief), .layerRow = 6, .geometryRow = 7, .size = {MP_KSIZE_SLIDER_SCALED, 50}},
    {MP_BUILT(Stars), .layerRow = 5, .geometryRow = 6},
    {MP_BUILT(ThemeMosaik), .layerRow = 3, .geometryRow = 4, .flags = MP_KFLAG_FULLSIZE},
    {MP_BUILT(TiltFog), .layerRow = 6, .geometryRow = 7, .flags = MP_KFLAG_FULLSIZE},
    {MP_BUILT(UnderWater), .layerRow = 1, .geometryRow = 2, .flags = MP_KFLAG_FULLSIZE},
    {MP_BUILT(WaxPaint), .layerRow = 3, .geometryRow = 4, .size = {MP_KSIZE_SLIDER_SCALED, 50}, .device = MP_DEVICE_DISABLED, .preludeLine = 30},
};
// The array takes its length from its rows, while MP_FindKernel searches up to MP_KERNEL_COUNT and
// other loops walk the array itself, so the two lengths must agree. A count too high would let the
// search read past the end, one too low would hide the last rows from it. Adding or removing a row
// therefore goes together with a change of the constant.
static_assert(std::size(MP_kernelTable) == MP_KERNEL_COUNT);

// Kernels that can be asked about by name but have no driver here; MP_FindKernel and
// MP_KernelRowOf do not look in this table. Each row states size 500 and MP_CPU_NEVER because the
// member defaults, size 0 and CPU only, would answer differently from an unknown name. What a row
// adds is its geometry row or its flag: "MP_calcPixel3dshowz" gives geometry index 2 instead of
// -1, and "MP_calcPixelDetailMedian" makes MP_UI_checkKernelIsDetailRemove return 1. A kernel that
// gets a driver belongs in the main table, which is searched first.
constinit const MP_KernelEntry MP_registryOnlyKernels[] = {
    // Hidden 3D operators of the post-processing definitions
    {MP_NAME_ONLY(3ddepthfog), .geometryRow = 4, .size = {MP_KSIZE_FIXED, 500}, .cpu = MP_CPU_NEVER},
    {MP_NAME_ONLY(3ddof), .geometryRow = 9, .size = {MP_KSIZE_FIXED, 500}, .cpu = MP_CPU_NEVER},
    {MP_NAME_ONLY(3dfocallength), .geometryRow = 4, .size = {MP_KSIZE_FIXED, 500}, .cpu = MP_CPU_NEVER},
    {MP_NAME_ONLY(3dlight), .geometryRow = 6, .size = {MP_KSIZE_FIXED, 500}, .cpu = MP_CPU_NEVER},
    {MP_NAME_ONLY(3draytrace), .geometryRow = 9, .size = {MP_KSIZE_FIXED, 500}, .cpu = MP_CPU_NEVER},
    {MP_NAME_ONLY(3drotation), .geometryRow = 9, .size = {MP_KSIZE_FIXED, 500}, .cpu = MP_CPU_NEVER},
    {MP_NAME_ONLY(3dshowz), .geometryRow = 2, .size = {MP_KSIZE_FIXED, 500}, .cpu = MP_CPU_NEVER},
    {MP_NAME_ONLY(3dsnowcover), .geometryRow = 6, .size = {MP_KSIZE_FIXED, 500}, .cpu = MP_CPU_NEVER},
    {MP_NAME_ONLY(3dstereo), .geometryRow = 3, .size = {MP_KSIZE_FIXED, 500}, .cpu = MP_CPU_NEVER},
    {MP_NAME_ONLY(3dstructure), .geometryRow = 7, .size = {MP_KSIZE_FIXED, 500}, .cpu = MP_CPU_NEVER},
    // Detail-removal merge operators, run by the merge itself
    {MP_NAME_ONLY(DetailCreateLUM), .size = {MP_KSIZE_FIXED, 500}, .flags = MP_KFLAG_DETAILREMOVE, .cpu = MP_CPU_NEVER},
    {MP_NAME_ONLY(DetailLumBubble), .size = {MP_KSIZE_FIXED, 500}, .flags = MP_KFLAG_DETAILREMOVE, .cpu = MP_CPU_NEVER},
    {MP_NAME_ONLY(DetailMedian), .size = {MP_KSIZE_FIXED, 500}, .flags = MP_KFLAG_DETAILREMOVE, .cpu = MP_CPU_NEVER},
    {MP_NAME_ONLY(DetailMultiMedian), .size = {MP_KSIZE_FIXED, 500}, .flags = MP_KFLAG_DETAILREMOVE,
     .cpu = MP_CPU_NEVER},
    {MP_NAME_ONLY(DetailRGBMedian), .size = {MP_KSIZE_FIXED, 500}, .flags = MP_KFLAG_DETAILREMOVE, .cpu = MP_CPU_NEVER},
};
// MP_FindRegistryKernel passes this constant as the bound of its second search, so it has to
// follow the rows just as MP_KERNEL_COUNT follows the main table. The fifteen rows are ten with a
// geometry row and five with the detail-removal flag.
static_assert(std::size(MP_registryOnlyKernels) == MP_REGISTRY_ONLY_KERNEL_COUNT);

#undef MP_BUILT
#undef MP_UNBUILT
#undef MP_NAME_ONLY

// Compares whole names from the first row on, with upper and lower case kept apart and the prefix
// included: "MP_calcPixelSharpen" is found, "Sharpen" and "mp_calcpixelsharpen" are not. A count
// of 0 or less gives null without reading the table. count must not exceed the rows present, and
// each of those rows needs a name, because strcmp reads it unchecked. The result points into the
// table itself, so it stays valid as long as the table does and the caller has nothing to free.
const MP_KernelEntry* MP_FindKernelIn(const MP_KernelEntry* table, int count, const char* name)
{
    if (table == nullptr || name == nullptr) return nullptr;
    // strcmp stops at the first difference, so a name of any length is read only as far as the
    // table's (short) names.
    for (int i = 0; i < count; ++i)
        if (std::strcmp(table[i].name, name) == 0) return &table[i];
    return nullptr;
}

// Searches the main table alone, whose rows are all written with MP_BUILT, so a row found here has
// a driver to run. For "MP_calcPixel3ddof" the answer is null, although MP_FindRegistryKernel
// finds it: use this one to run a kernel and the other to ask about one.
const MP_KernelEntry* MP_FindKernel(const char* name) { return MP_FindKernelIn(MP_kernelTable, MP_KERNEL_COUNT, name); }

// The search behind the registry's name functions. A null answer covers both an unknown and a null
// name, and the MP_Row functions turn it into their defaults, so callers can pass it on without a
// test of their own.
const MP_KernelEntry* MP_FindRegistryKernel(const char* name)
{
    const MP_KernelEntry* kernel = MP_FindKernel(name);
    // The second table is searched only after a miss, so a name present in both would answer from
    // the main table, with its driver. An unknown name costs both scans in full, which is one
    // reason to look a row up once per run and keep the pointer.
    if (kernel == nullptr) kernel = MP_FindKernelIn(MP_registryOnlyKernels, MP_REGISTRY_ONLY_KERNEL_COUNT, name);
    return kernel;
}

// Goes from a driver back to its row, for code that holds the function and not the name: for
// MP_calcPixelWarp the row returned has layerRow 4 and splineRow 3. The answer is a reference, so
// there is always a row to read. A driver that no row carries gets a row of member defaults, and a
// caller that must tell the two apart has to look at the row's driver instead of testing for null.
const MP_KernelEntry& MP_KernelRowOf(MP_KernelDriver driver)
{
    // static because a reference to it leaves the function; an ordinary local would be gone by the
    // time the caller reads it. constexpr has it built by the compiler, so there is no first-call
    // set-up, and as a constant it can be shared by all callers and threads.
    static constexpr MP_KernelEntry kNoRow{};
    // An empty driver is turned away before the search. It would compare equal to the first row
    // that holds no driver, and the caller would then work with the layer and geometry rows of an
    // unrelated kernel.
    if (driver)
        for (const MP_KernelEntry& row : MP_kernelTable)
            if (row.driver == driver) return row;
    return kNoRow;
}

// Lists the rows that are disabled on the device and carry a prelude line, in the order of that
// line. The return value is the number of such rows, not of those written, so a caller can ask
// with a null out first, make room and call again. A result above capacity means the list was cut,
// and only the first capacity entries of out were set. The entries point into the table and stay
// valid after the call.
int MP_DevicePreludeDisables(const MP_KernelEntry* out[], int capacity)
{
    int count = 0;
    // Walking the line numbers outside and the table inside gives sorted output without touching
    // the table: Enhance (1), ColorEnhance (2) and ArtworkEnhance (3) come out first, although
    // TMconstgradlum (38) stands above them in the table. The numbers given there run from 1 to 44
    // without a gap or a repeat. Two rows with the same number would both be listed, in table
    // order. A disabled row whose number lies outside 1..127 is left out of both the list and the
    // count, so a higher line needs a higher bound here.
    for (int line = 1; line <= 127; ++line)
        for (const MP_KernelEntry& row : MP_kernelTable)
            if (row.device == MP_DEVICE_DISABLED && row.preludeLine == line) {
                // Both tests guard the write alone. A null out with a positive capacity writes
                // nothing, and neither does a capacity of 0 or below, since count starts at 0.
                if (out != nullptr && count < capacity) out[count] = &row;
                ++count;
            }
    return count;
}
