// Engine settings: the globals, their accessors and the machine queries.
#include "MP_Settings.h"

#include <sys/statvfs.h>
#include <sys/sysinfo.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <limits>

#include "MP_AvailableMemory.h"
#include "MP_Random.h"
#include "MP_Textures.h"

// ---------------------------------------------------------------------------------------------
// Values at load time

int MP_calcmode = 0;
int MP_calcforcemode = 0;
// Limit in bytes per calculation mode. MP_UI_SetCalcMode takes an OpenCL limit of 0 as "device not
// usable", so an OpenCL mode can be selected only after a limit above 0 has been stored.
double MP_maxmemallocsize[MP_CALCMODE_COUNT] = {0.0, 0.0, 0.0, 0.0};
int MP_idealThreadCount = 32;
int MP_useMultithreadingMode = 0;
int MP_pixelperkernelpack = 8192;
int MP_isCalculatingMode = 0;
// Atomic, so that one thread can request the cancel while others poll it.
std::atomic<int> MP_isCalculatingCancelRequest{0};
int MP_isBatchMode = 0;
int MP_show_executeKernel_output = 1;
std::atomic<float> MP_GlobalCalculationProgress{0.0f};

int MP_loopstep = 1;
// Several load-time values differ from the start state: this one becomes 4.0 and the HDR gamma
// goes from 1.0 to 2.2 in MP_InitSettingsDefaults. Change both places when a default is meant to
// hold before and after start-up.
float MP_kernel_exponent = 1.0f;
float MP_calculationquality = 0.5f;
float MP_kernelsamplerate = 0.5f;
float MP_latitude_optimize_exponent = 1.7f;
int MP_blurmode = 0;

float MP_PreviewSize = 1.0f;
int MP_PreviewScaleMode = 0;
float MP_previewscalefactor = 1.0f;
// Reduction factor of the last counted picture, a power of two: 1 for full size, 4 after two
// halvings. limitImageSize writes it.
int MP_imagesizemode = 1;
int MP_displayqualitymode = 0;
int MP_limitpixelmode = 0;
int MP_heatmapmode = 0;
int MP_radiusdisplaymode = 0;
float MP_actualradiussize = 1.0f;
int MP_displayHDRGammaMode = 0;
int MP_panoramamode = 0;
int MP_PainterPanoramaMode = 0;
int MP_BrushTypeMode = 0;
int MP_ShowPreviewGenerationMode = 0;
float MP_PreviewGenerationProgress = 0.0f;
float MP_PreviewGenerationProgressTime = 0.0f;
int MP_ShowNoiseAreaMode = 0;
int MP_ShowSmartNoiseTextMode = 0;

// Colours are packed as 0xRRGGBB: red in bits 16..23, green in 8..15, blue in 0..7.
int MP_backgroundcolor = 0x2E2E2E;
int MP_highlightcolor = 0xFFFFFF;
float MP_highlightopacity = 0.0f;
int MP_sliderischangedcolor = 0xFF8528;
int MP_linecolor = 0x8F8F8F;
int MP_fillcolor = 0x9F9F9F;
int MP_bordercolor = 0x3F3F3F;

float MP_LuminanzConv[3] = {0.2125f, 0.7154f, 0.0721f};
int MP_loadedishdrmode = 1;
float MP_hdrgammavalue = 1.0f;
int MP_hdrnormalizemode = 0;
int MP_deghostlocalmode = 0;
int MP_deghostlocalmethod = 0;
std::atomic<int> MP_isHDRLuminanceBalanceNeeded{0};
float MP_IntegralHDRMultiplier = 1.0f;
int MP_IntegralHDRFusionMetric = 0;
int MP_tm3diterations = 0;
int MP_TonemappingMultipleMode = 0;
float MP_TMEdgeProtectExponent = 1.0f;
float MP_TMEdgeProtectExponentSlider = 0.0f;
int MP_AdaptiveLumPerPixelMode = 0;
int MP_filmTypeAfterPPMode = 0;

int MP_compressionLevel = 0;
int MP_bufferCompressionMode = 0;
int MP_showRawDevOnLoad = 0;
int MP_askForSaveProjectMode = 0;
int MP_suppressAutoSyntheticsMode = 0;
int MP_SaveTimeLineMode = 0;
int MP_CreateHistoryMode = 1;
int MP_PPStencilCopyMode = 0;
int MP_PPSelectiveCalcMode = 0;
int MP_ppFinishedMode = 0;

int MP_animMode = 0;
float MP_lastAnimModeTime = 0.0f;
float MP_animcount = 0.0f;
int MP_blockUserMode = 0;
int MP_keyPressedMode = 0;
int MP_alignmeshsmooth = 1;
int MP_alignmultipassmode = 0;
int MP_POIAllowMode = 0;
int MP_POIactive = 0;
float MP_POIposx = 0.5f;
float MP_POIposy = 0.5f;
float MP_POIsize = 0.1f;

// ---------------------------------------------------------------------------------------------
// Computation settings key

namespace {

// 64-bit FNV-1a over the bytes of each value.
class SettingsKey {
public:
    // T is deduced from the variable itself, so an array is hashed whole: the three floats of
    // MP_LuminanzConv add 12 bytes, the 1,024 array seeds 4,096. A pointer would add its address,
    // not the data behind it.
    template <class T>
    SettingsKey& operator<<(const T& value)
    {
        const auto* bytes = reinterpret_cast<const unsigned char*>(&value);
        // Each byte is mixed in before the multiplication, which makes the key depend on order:
        // swapping two settings in the chain gives a different key for the same state.
        for (std::size_t i = 0; i < sizeof(T); ++i) m_key = (m_key ^ bytes[i]) * 1099511628211ull;
        return *this;
    }
    std::uint64_t Value() const { return m_key; }

private:
    std::uint64_t m_key = 14695981039346656037ull;
};

}  // namespace

// Condenses the settings into one number, so a caller can detect a change by comparing keys.
// Progress values, the cancel request and the interface colours are left out, and changing them
// keeps the key. A new setting that influences results needs its own << here, or a change to it
// goes unnoticed. Equal keys are a very strong hint of equal settings, not a proof.
std::uint64_t MP_UI_GetComputationSettingsKey()
{
    SettingsKey key;
    key << MP_calcforcemode << MP_maxmemallocsize << MP_idealThreadCount << MP_useMultithreadingMode
        << MP_pixelperkernelpack << MP_isBatchMode;
    key << MP_loopstep << MP_kernel_exponent << MP_calculationquality << MP_kernelsamplerate
        << MP_latitude_optimize_exponent << MP_blurmode;
    key << MP_PreviewSize << MP_PreviewScaleMode << MP_previewscalefactor << MP_imagesizemode << MP_displayqualitymode
        << MP_limitpixelmode << MP_heatmapmode << MP_radiusdisplaymode << MP_actualradiussize
        << MP_displayHDRGammaMode << MP_panoramamode << MP_PainterPanoramaMode << MP_BrushTypeMode
        << MP_ShowPreviewGenerationMode << MP_ShowNoiseAreaMode << MP_ShowSmartNoiseTextMode;
    // The atomic flag goes in through load(), so the plain int is hashed and not the bytes of the
    // atomic object.
    key << MP_LuminanzConv << MP_loadedishdrmode << MP_hdrgammavalue << MP_hdrnormalizemode << MP_deghostlocalmode
        << MP_deghostlocalmethod << MP_isHDRLuminanceBalanceNeeded.load() << MP_IntegralHDRMultiplier
        << MP_IntegralHDRFusionMetric << MP_tm3diterations << MP_TonemappingMultipleMode << MP_TMEdgeProtectExponent
        << MP_TMEdgeProtectExponentSlider << MP_AdaptiveLumPerPixelMode << MP_filmTypeAfterPPMode;
    key << MP_PPStencilCopyMode << MP_PPSelectiveCalcMode << MP_ppFinishedMode << MP_animMode << MP_animcount
        << MP_alignmeshsmooth << MP_alignmultipassmode << MP_POIAllowMode << MP_POIactive << MP_POIposx << MP_POIposy
        << MP_POIsize;
    // The seeds are part of the key, so a draw with MP_rand or MP_ArrayRand between two calls
    // normally changes it even when no setting was touched.
    key << MP_randomseed << MP_arrayrandomseed;
    key << MP_texturePointer << MP_textureSizeX << MP_textureSizeY << MP_textureItemsize << MP_textureTyp;
    return key.Value();
}

// ---------------------------------------------------------------------------------------------
// Plain accessor pairs: the setter stores, the getter returns.

#define MP_PLAIN_ACCESSORS(type, var, setter, getter) \
    void setter(type value) { var = value; }          \
    type getter() { return var; }

// These pairs store what they are given, without a range check or a lock. A setting that needs a
// clamp, a fallback or an atomic access has hand-written functions instead; move it out of this
// list when it gains such a rule.
MP_PLAIN_ACCESSORS(int, MP_calcforcemode, MP_UI_SetCalcForceMode, MP_UI_GetCalcForceMode)
MP_PLAIN_ACCESSORS(int, MP_useMultithreadingMode, MP_UI_SetUseMultithreadingMode, MP_UI_GetUseMultithreadingMode)
MP_PLAIN_ACCESSORS(int, MP_pixelperkernelpack, MP_UI_SetPixelPerKernelPack, MP_UI_GetPixelPerKernelPack)
MP_PLAIN_ACCESSORS(int, MP_isCalculatingMode, MP_UI_SetIsCalculatingMode, MP_UI_GetIsCalculatingMode)
MP_PLAIN_ACCESSORS(int, MP_isBatchMode, MP_UI_SetIsBatchMode, MP_UI_GetIsBatchMode)
MP_PLAIN_ACCESSORS(int, MP_show_executeKernel_output, MP_UI_SetShowExecuteKernelOutput,
                   MP_UI_GetShowExecuteKernelOutput)

MP_PLAIN_ACCESSORS(int, MP_loopstep, MP_UI_SetLoopstep, MP_UI_GetLoopstep)
MP_PLAIN_ACCESSORS(float, MP_kernel_exponent, MP_UI_SetKernelExponent, MP_UI_GetKernelExponent)
MP_PLAIN_ACCESSORS(float, MP_calculationquality, MP_UI_SetCalculationQuality, MP_UI_GetCalculationQuality)
MP_PLAIN_ACCESSORS(float, MP_kernelsamplerate, MP_UI_SetKernelSampleRate, MP_UI_GetKernelSampleRate)
MP_PLAIN_ACCESSORS(float, MP_latitude_optimize_exponent, MP_UI_SetLatitudeOptimizeExponent,
                   MP_UI_GetLatitudeOptimizeExponent)
MP_PLAIN_ACCESSORS(int, MP_blurmode, MP_UI_SetBlurMode, MP_UI_GetBlurMode)

MP_PLAIN_ACCESSORS(int, MP_PreviewScaleMode, MP_UI_SetPreviewScaleMode, MP_UI_GetPreviewScaleMode)
MP_PLAIN_ACCESSORS(int, MP_imagesizemode, MP_UI_SetImageSizeMode, MP_UI_GetImageSizeMode)
MP_PLAIN_ACCESSORS(int, MP_displayqualitymode, MP_UI_SetDisplayQualityMode, MP_UI_GetDisplayQualityMode)
MP_PLAIN_ACCESSORS(int, MP_limitpixelmode, MP_UI_SetLimitPixelMode, MP_UI_GetLimitPixelMode)
MP_PLAIN_ACCESSORS(int, MP_heatmapmode, MP_UI_SetHeatmapMode, MP_UI_GetHeatmapMode)
MP_PLAIN_ACCESSORS(int, MP_radiusdisplaymode, MP_UI_SetRadiusDisplayMode, MP_UI_GetRadiusDisplayMode)
MP_PLAIN_ACCESSORS(float, MP_actualradiussize, MP_UI_SetActualRadiusSize, MP_UI_GetActualRadiusSize)
MP_PLAIN_ACCESSORS(int, MP_displayHDRGammaMode, MP_UI_SetDisplayGammaHDRMode, MP_UI_GetDisplayGammaHDRMode)
MP_PLAIN_ACCESSORS(int, MP_panoramamode, MP_UI_SetPanoramaMode, MP_UI_GetPanoramaMode)
MP_PLAIN_ACCESSORS(int, MP_PainterPanoramaMode, MP_UI_SetPainterPanoramaMode, MP_UI_GetPainterPanoramaMode)
MP_PLAIN_ACCESSORS(int, MP_BrushTypeMode, MP_UI_SetBrushTypeMode, MP_UI_GetBrushTypeMode)
MP_PLAIN_ACCESSORS(int, MP_ShowPreviewGenerationMode, MP_UI_SetShowPreviewGenerationMode,
                   MP_UI_GetShowPreviewGenerationMode)
MP_PLAIN_ACCESSORS(float, MP_PreviewGenerationProgress, MP_UI_SetPreviewGenerationProgress,
                   MP_UI_GetPreviewGenerationProgress)
MP_PLAIN_ACCESSORS(float, MP_PreviewGenerationProgressTime, MP_UI_SetPreviewGenerationProgressTime,
                   MP_UI_GetPreviewGenerationProgressTime)
MP_PLAIN_ACCESSORS(int, MP_ShowNoiseAreaMode, MP_UI_SetShowNoiseAreaMode, MP_UI_GetShowNoiseAreaMode)
MP_PLAIN_ACCESSORS(int, MP_ShowSmartNoiseTextMode, MP_UI_SetShowSmartNoiseTextMode, MP_UI_GetShowSmartNoiseTextMode)

MP_PLAIN_ACCESSORS(int, MP_backgroundcolor, MP_UI_SetBackgroundColor, MP_UI_GetBackgroundColor)
MP_PLAIN_ACCESSORS(int, MP_highlightcolor, MP_UI_SetHighlightColor, MP_UI_GetHighlightColor)
MP_PLAIN_ACCESSORS(float, MP_highlightopacity, MP_UI_SetHighlightOpacity, MP_UI_GetHighlightOpacity)

MP_PLAIN_ACCESSORS(int, MP_loadedishdrmode, MP_UI_SetLoadedIsHDRMode, MP_UI_GetLoadedIsHDRMode)
MP_PLAIN_ACCESSORS(int, MP_hdrnormalizemode, MP_UI_SetHDRNormalizeMode, MP_UI_GetHDRNormalizeMode)
MP_PLAIN_ACCESSORS(int, MP_deghostlocalmode, MP_UI_SetDeGhostLocalMode, MP_UI_GetDeGhostLocalMode)
void MP_UI_SetIsHDRLuminanceBalanceNeeded(int needed)
{
    // Relaxed order keeps the flag itself consistent between threads but orders no other memory:
    // data written before this store is not published by it.
    MP_isHDRLuminanceBalanceNeeded.store(needed, std::memory_order_relaxed);
}
int MP_UI_GetIsHDRLuminanceBalanceNeeded() { return MP_isHDRLuminanceBalanceNeeded.load(std::memory_order_relaxed); }
MP_PLAIN_ACCESSORS(int, MP_IntegralHDRFusionMetric, MP_UI_SetIntegralHDRFusionMetric, MP_UI_GetIntegralHDRFusionMetric)
MP_PLAIN_ACCESSORS(int, MP_TonemappingMultipleMode, MP_UI_SetTonemappingMultipleMode, MP_UI_GetTonemappingMultipleMode)
MP_PLAIN_ACCESSORS(float, MP_TMEdgeProtectExponent, MP_UI_SetTMEdgeProtectExponent, MP_UI_GetTMEdgeProtectExponent)
MP_PLAIN_ACCESSORS(float, MP_TMEdgeProtectExponentSlider, MP_UI_SetTMEdgeProtectExponentSliderValue,
                   MP_UI_GetTMEdgeProtectExponentSlider)
MP_PLAIN_ACCESSORS(int, MP_AdaptiveLumPerPixelMode, MP_UI_SetAdaptiveLumPerPixelMode, MP_UI_GetAdaptiveLumPerPixelMode)
MP_PLAIN_ACCESSORS(int, MP_filmTypeAfterPPMode, MP_UI_SetFilmTypeAfterPPMode, MP_UI_GetFilmTypeAfterPPMode)

MP_PLAIN_ACCESSORS(int, MP_bufferCompressionMode, MP_UI_SetBufferCompressionMode, MP_UI_GetBufferCompressionMode)
MP_PLAIN_ACCESSORS(int, MP_showRawDevOnLoad, MP_UI_SetRawDevOnLoadMode, MP_UI_GetRawDevOnLoadMode)
MP_PLAIN_ACCESSORS(int, MP_askForSaveProjectMode, MP_UI_SetAskForSaveProjectMode, MP_UI_GetAskForSaveProjectMode)
MP_PLAIN_ACCESSORS(int, MP_suppressAutoSyntheticsMode, MP_UI_SetSuppressAutoSyntheticsMode,
                   MP_UI_GetSuppressAutoSyntheticsMode)
MP_PLAIN_ACCESSORS(int, MP_SaveTimeLineMode, MP_UI_SetSaveTimeLineMode, MP_UI_GetSaveTimeLineMode)
MP_PLAIN_ACCESSORS(int, MP_CreateHistoryMode, MP_UI_SetCreateHistoryMode, MP_UI_GetCreateHistoryMode)
MP_PLAIN_ACCESSORS(int, MP_PPStencilCopyMode, MP_UI_SetPPStencilCopyMode, MP_UI_GetPPStencilCopyMode)
MP_PLAIN_ACCESSORS(int, MP_PPSelectiveCalcMode, MP_UI_SetPPSelectiveCalcMode, MP_UI_GetPPSelectiveCalcMode)
MP_PLAIN_ACCESSORS(int, MP_ppFinishedMode, MP_UI_SetPPFinishedMode, MP_UI_GetPPFinishedMode)

MP_PLAIN_ACCESSORS(int, MP_animMode, MP_UI_SetAnimMode, MP_UI_GetAnimMode)
MP_PLAIN_ACCESSORS(float, MP_lastAnimModeTime, MP_UI_SetAnimModeFrameTime, MP_UI_GetAnimModeFrameTime)
MP_PLAIN_ACCESSORS(float, MP_animcount, MP_UI_SetAnimCount, MP_UI_GetAnimCount)
MP_PLAIN_ACCESSORS(int, MP_blockUserMode, MP_UI_SetBlockUserMode, MP_UI_GetBlockUserMode)
MP_PLAIN_ACCESSORS(int, MP_keyPressedMode, MP_UI_SetKeyPressedMode, MP_UI_GetKeyPressedMode)
MP_PLAIN_ACCESSORS(int, MP_alignmeshsmooth, MP_UI_SetAlignMeshSmooth, MP_UI_GetAlignMeshSmooth)
MP_PLAIN_ACCESSORS(int, MP_alignmultipassmode, MP_UI_SetAlignMultiPassMode, MP_UI_GetAlignMultiPassMode)
MP_PLAIN_ACCESSORS(int, MP_POIAllowMode, MP_UI_SetPOIAllowMode, MP_UI_GetPOIAllowMode)

#undef MP_PLAIN_ACCESSORS

// ---------------------------------------------------------------------------------------------
// Accessors with rules

namespace {

// Clamp that keeps NaN out of a stored value: a NaN comparison is false both ways, so it would
// slip through std::clamp; it is stored as the lower bound instead.
float clampFloat(float v, float lo, float hi)
{
    if (!(v >= lo)) return lo;
    if (v > hi) return hi;
    return v;
}

// Guards the index into MP_maxmemallocsize, which has MP_CALCMODE_COUNT entries.
bool validCalcMode(int mode) { return mode >= 0 && mode < MP_CALCMODE_COUNT; }

}  // namespace

// Selects the best device that has a memory limit, so the limits must be stored before this call.
// A GPU request falls back to OpenCL on the CPU, and that to the plain CPU mode. With a GPU limit
// of 0 and an OpenCL CPU limit of 1e9, a GPU request ends in MP_CALCMODE_OPENCL_CPU; with both at
// 0 it ends in MP_CALCMODE_CPU. Read the mode back afterwards, since it may differ from the
// request.
void MP_UI_SetCalcMode(int mode)
{
    switch (mode) {
    case MP_CALCMODE_CPU: MP_calcmode = MP_CALCMODE_CPU; break;
    case MP_CALCMODE_OPENCL_GPU:
        if (MP_maxmemallocsize[MP_CALCMODE_OPENCL_GPU] > 0.0) {
            MP_calcmode = MP_CALCMODE_OPENCL_GPU;
            break;
        }
        // Reached when the GPU has no limit: the request goes on as one for OpenCL on the CPU.
        [[fallthrough]];
    case MP_CALCMODE_OPENCL_CPU:
        MP_calcmode = MP_maxmemallocsize[MP_CALCMODE_OPENCL_CPU] > 0.0 ? MP_CALCMODE_OPENCL_CPU : MP_CALCMODE_CPU;
        break;
    default: break;  // unknown request: keep the current device
    }
}

int MP_UI_GetCalcMode() { return MP_calcmode; }

void MP_UI_SetMaxMemAllocSize(int mode, double bytes)
{
    if (validCalcMode(mode)) MP_maxmemallocsize[mode] = bytes;
}

// An unknown mode answers 0.0, the same as a device without a stored limit.
double MP_UI_GetMaxMemAllocSize(int mode) { return validCalcMode(mode) ? MP_maxmemallocsize[mode] : 0.0; }

// Counts 12 bytes per pixel: a limit of 1,200,000,000 bytes gives 100 megapixels.
double MP_UI_GetMegapixelMaxMemAllocSize(int mode) { return MP_UI_GetMaxMemAllocSize(mode) / 12.0 / 1000000.0; }

// Zero and negative counts become 1, so code that divides work by the count has at least one
// thread.
void MP_UI_SetIdealThreadCount(int count) { MP_idealThreadCount = count <= 0 ? 1 : count; }
int MP_UI_GetIdealThreadCount() { return MP_idealThreadCount; }

void MP_UI_SetIsCalculatingCancelRequest(int request)
{
    MP_isCalculatingCancelRequest.store(request, std::memory_order_relaxed);
}

int MP_UI_GetIsCalculatingCancelRequest() { return MP_isCalculatingCancelRequest.load(std::memory_order_relaxed); }

// Progress can rise here but not fall: with 0.4 stored, a call with 0.3 changes nothing. Tasks
// that finish out of order therefore cannot move the display backwards. NaN is clamped to 0 and
// raises nothing. A new calculation has to start with MP_UI_ResetGlobalCalculationProgress, or it
// keeps showing the old maximum.
void MP_UI_SetGlobalCalculationProgress(float progress)
{
    const float v = clampFloat(progress, 0.0f, 1.0f);
    // A failed compare_exchange_weak reloads cur, so the loop tests v against the newest value
    // each time round. The weak form may also fail without a change by another thread, which the
    // loop absorbs.
    float cur = MP_GlobalCalculationProgress.load(std::memory_order_relaxed);
    // Raise only: a concurrent caller with a larger value wins, a smaller one gives up.
    while (v > cur && !MP_GlobalCalculationProgress.compare_exchange_weak(cur, v, std::memory_order_relaxed)) {
    }
}

float MP_UI_GetGlobalCalculationProgress()
{
    return clampFloat(MP_GlobalCalculationProgress.load(std::memory_order_relaxed), 0.0f, 1.0f);
}

void MP_UI_ResetGlobalCalculationProgress() { MP_GlobalCalculationProgress.store(0.0f, std::memory_order_relaxed); }

void MP_UI_SetPreviewSize(float megapixels) { MP_PreviewSize = megapixels < 0.1f ? 0.1f : megapixels; }
float MP_UI_GetPreviewSize() { return MP_PreviewSize; }

// The stored factor can shrink but not enlarge: 2.0 is stored as 1.0.
// MP_UI_GetPreviewScalingFactorFromResolution can return more than 1, so its result may be cut
// here.
void MP_UI_SetPreviewScalingFactor(float factor) { MP_previewscalefactor = clampFloat(factor, 0.0f, 1.0f); }
float MP_UI_GetPreviewScalingFactor() { return MP_previewscalefactor; }

// The lower bound keeps the gamma above zero; a NaN is stored as 0.01.
void MP_UI_SetHDRGammaValue(float gamma) { MP_hdrgammavalue = clampFloat(gamma, 0.01f, 9.99f); }
float MP_UI_GetHDRGammaValue() { return MP_hdrgammavalue; }

void MP_UI_SetDeGhostLocalMethod(int method)
{
    MP_deghostlocalmethod = method;
    std::printf("DeGhostLocalMethod: %d\n", method);
}
int MP_UI_GetDeGhostLocalMethod() { return MP_deghostlocalmethod; }

void MP_UI_SetIntegralHDRMultiplier(float multiplier)
{
    MP_IntegralHDRMultiplier = clampFloat(multiplier, 0.0f, 31.0f);
}
float MP_UI_GetIntegralHDRMultiplier() { return MP_IntegralHDRMultiplier; }

void MP_UI_SetTM3dIterations(int iterations) { MP_tm3diterations = iterations < 0 ? 0 : iterations; }
int MP_UI_GetTM3dIterations() { return MP_tm3diterations; }

// Levels outside 0..5 are moved to the nearer end: 7 becomes 5 and -1 becomes 0.
void MP_UI_SetCompressionLevel(int level) { MP_compressionLevel = std::clamp(level, 0, 5); }
int MP_UI_GetCompressionLevel() { return MP_compressionLevel; }

// The flag is stored as given, while position and size are held in 0..1: x = 1.4 is stored as 1.0,
// and a NaN as 0.0.
void MP_UI_SetPOIData(int active, float x, float y, float size)
{
    MP_POIactive = active;
    MP_POIposx = clampFloat(x, 0.0f, 1.0f);
    MP_POIposy = clampFloat(y, 0.0f, 1.0f);
    MP_POIsize = clampFloat(size, 0.0f, 1.0f);
}

// Each output is optional; a null pointer skips that value.
void MP_UI_GetPOIData(int* active, float* x, float* y, float* size)
{
    if (active) *active = MP_POIactive;
    if (x) *x = MP_POIposx;
    if (y) *y = MP_POIposy;
    if (size) *size = MP_POIsize;
}

// ---------------------------------------------------------------------------------------------
// Derived colours

namespace {

// Example: 0xFF8528 with shift 8 gives 0x85. The mask also removes the sign bits that a negative
// colour would bring in.
int channel(int color, int shift) { return (color >> shift) & 0xFF; }

// Each channel must be in 0..255, because a larger value would spill into the neighbouring
// channel. The functions passed to mapChannels therefore limit their results.
int pack(int r, int g, int b) { return (r << 16) | (g << 8) | b; }

// Applies f to each of the three channels of color and packs the results.
template <typename F>
int mapChannels(int color, F f)
{
    return pack(f(channel(color, 16)), f(channel(color, 8)), f(channel(color, 0)));
}

int half(int c) { return c >> 1; }
// Integer arithmetic rounds down: 159 gives 238, and 171 gives 256, which is cut to 255.
int oneAndHalf(int c) { return std::min(255, c * 150 / 100); }
int triple(int c) { return std::min(255, c * 3); }

// Variant 0 is the darker shade, 2 the brighter one, and other numbers give the stored colour.
// With 0x9F9F9F, variant 0 gives 0x4F4F4F and variant 2 gives 0xEEEEEE. The unchanged colour keeps
// bits above 23, unlike the default of MP_UI_GetLineColor.
int fillOrBorderVariant(int color, int variant)
{
    switch (variant) {
    case 0: return mapChannels(color, half);
    case 2: return mapChannels(color, oneAndHalf);
    default: return color;
    }
}

}  // namespace

void MP_UI_SetLineColor(int color) { MP_linecolor = color; }

// Has one more variant than the fill and border colours: 3 triples each channel. From 0x8F8F8F,
// variant 0 gives 0x474747, 2 gives 0xD6D6D6, and 3 reaches the limit 0xFFFFFF.
int MP_UI_GetLineColor(int variant)
{
    switch (variant) {
    case 0: return mapChannels(MP_linecolor, half);
    case 2: return mapChannels(MP_linecolor, oneAndHalf);
    case 3: return mapChannels(MP_linecolor, triple);
    default: return MP_linecolor & 0xFFFFFF;
    }
}

void MP_UI_SetFillColor(int color) { MP_fillcolor = color; }
int MP_UI_GetFillColor(int variant) { return fillOrBorderVariant(MP_fillcolor, variant); }

void MP_UI_SetBorderColor(int color) { MP_bordercolor = color; }
int MP_UI_GetBorderColor(int variant) { return fillOrBorderVariant(MP_bordercolor, variant); }

int MP_UI_GetSliderIsChangedColor()
{
    const int s = MP_sliderischangedcolor;
    const int k = MP_backgroundcolor;
    // Blends 70 % marker colour with 30 % background. The weights add up to 100, so the result
    // stays in 0..255 without a clamp. With 0xFF8528 on 0x2E2E2E, red is (255 * 70 + 46 * 30) /
    // 100 = 192, and the whole colour is 0xC06A29.
    auto mix = [&](int shift) { return (channel(s, shift) * 70 + channel(k, shift) * 30) / 100; };
    return pack(mix(16), mix(8), mix(0));
}

int MP_UI_GetCheckerBoardColor(int level)
{
    // Limiting the level before the multiplication keeps the product in shade small: the first
    // factor is at most 157, so it cannot exceed 157,000.
    level = std::clamp(level, 0, 1000);
    // Moves the background channel towards a mid tone and scales it by level percent. The first
    // division truncates before the level is applied: channel 46 gives 5300 / 100 = 53, so level
    // 100 yields 53, level 200 yields 106 and level 1000 is cut from 530 to 255.
    auto shade = [level](int k) { return std::clamp((k * 50 + 3000) / 100 * level / 100, 0, 255); };
    return mapChannels(MP_backgroundcolor, shade);
}

// ---------------------------------------------------------------------------------------------
// Luminance weights

void MP_UI_SetLuminanzConv(int type)
{
    // An unknown type keeps the current weights, including ones set by MP_UI_SetLuminanzConvRGB.
    switch (type) {
    case 1:
        MP_LuminanzConv[0] = 0.3333f;
        // The middle weight is slightly larger so that the three add up to 1 and a grey value
        // keeps its brightness.
        MP_LuminanzConv[1] = 0.3334f;
        MP_LuminanzConv[2] = 0.3333f;
        break;
    case 2:
        MP_LuminanzConv[0] = 0.2125f;
        MP_LuminanzConv[1] = 0.7154f;
        MP_LuminanzConv[2] = 0.0721f;
        break;
    case 3:
        // The familiar BT.601 luma weights.
        MP_LuminanzConv[0] = 0.299f;
        MP_LuminanzConv[1] = 0.587f;
        MP_LuminanzConv[2] = 0.114f;
        break;
    default: break;
    }
}

// Pure lookup: the active weights in MP_LuminanzConv are neither read nor changed.
void MP_UI_GetLuminanzConvFromType(int type, float* r, float* g, float* b)
{
    float w[3];
    switch (type) {
    case 1:
        w[0] = 0.3333f;
        w[1] = 0.3333f;
        w[2] = 0.3333f;
        break;
    case 2:
        w[0] = 0.2125f;
        w[1] = 0.7154f;
        w[2] = 0.0721f;
        break;
    case 3:
        w[0] = 0.299f;
        w[1] = 0.587f;
        w[2] = 0.114f;
        break;
    // An unknown type returns before anything is written, so the caller's variables keep their
    // contents and should be preset.
    default: return;
    }
    if (r) *r = w[0];
    if (g) *g = w[1];
    if (b) *b = w[2];
}

void MP_UI_SetLuminanzConvRGB(float r, float g, float b)
{
    const float sum = r + g + b;
    // Scales the weights to a sum of 1: (2, 1, 1) is stored as (0.5, 0.25, 0.25). Without a
    // positive sum there is nothing sensible to divide by, and the values are stored as given.
    // MP_UI_GetLuminanzConvRGB returns the scaled weights, not the arguments.
    if (sum > 0.0f) {
        r /= sum;
        g /= sum;
        b /= sum;
    }
    MP_LuminanzConv[0] = r;
    MP_LuminanzConv[1] = g;
    MP_LuminanzConv[2] = b;
}

void MP_UI_GetLuminanzConvRGB(float* r, float* g, float* b)
{
    if (r) *r = MP_LuminanzConv[0];
    if (g) *g = MP_LuminanzConv[1];
    if (b) *b = MP_LuminanzConv[2];
}

// ---------------------------------------------------------------------------------------------
// Picture sizes

float MP_UI_GetPreviewScalingFactorFromResolution(int width1, int height1, int width2, int height2)
{
    // The longer sides are compared, so a rotated picture gives the same factor: 4000 x 3000
    // against 1000 x 750 gives 0.25, and so does 750 x 1000.
    const int full = std::max(width1, height1);
    if (full <= 0) return 1.0f;  // no reference size: no scaling rather than inf / NaN
    return static_cast<float>(std::max(width2, height2)) / static_cast<float>(full);
}

namespace {

// Halves both sides together until the size is within the limits, which keeps the aspect ratio up
// to rounding. Example: 40000 x 30000 goes through 20000 x 15000 to 10000 x 7500 and sets
// MP_imagesizemode to 4.
void limitImageSize(int& w, int& h)
{
    // Decided once from the incoming size, before any halving. A picture below 500 on both sides
    // leaves MP_imagesizemode alone, so sizing a thumbnail does not overwrite the factor of the
    // large picture.
    const bool counting = w >= 500 || h >= 500;
    if (counting) MP_imagesizemode = 1;
    while (w > 16383 || h > 16383 || static_cast<double>(w) * static_cast<double>(h) > 536870911.0) {
        if (counting) MP_imagesizemode *= 2;
        // Integer division drops the remainder: a side of 16385 becomes 8192.
        w /= 2;
        h /= 2;
    }
}

}  // namespace

// Besides filling the outputs, this may change MP_imagesizemode and with it the computation
// settings key, even when both output pointers are null.
void MP_UI_CalcImageSize(int width, int height, unsigned* outWidth, unsigned* outHeight)
{
    limitImageSize(width, height);
    if (outWidth) *outWidth = static_cast<unsigned>(width);
    if (outHeight) *outHeight = static_cast<unsigned>(height);
}

// Follows the same limits and has the same effect on MP_imagesizemode as MP_UI_CalcImageSize; the
// output type is the difference.
void MP_UI_CalcImageSizeSigned(int width, int height, int* outWidth, int* outHeight)
{
    limitImageSize(width, height);
    if (outWidth) *outWidth = width;
    if (outHeight) *outHeight = height;
}

// ---------------------------------------------------------------------------------------------
// Machine queries

int MP_UI_getPossibleThreadsFromMemorySize(unsigned width, unsigned height, unsigned bytesPerPixel)
{
    constexpr std::uint64_t kReserve = 65536;
    const std::uint64_t available = MP_SystemAvailableMemoryBytes();
    // Tested before the subtraction, because the unsigned difference would otherwise wrap to a
    // huge budget.
    if (available < kReserve) return 1;
    const std::uint64_t budget = available - kReserve;

    // w * h fits in 64 bits; the third factor may not: a job that large fits nowhere.
    const std::uint64_t pixels = static_cast<std::uint64_t>(width) * height;
    // The division checks for overflow without causing one; the test for 0 protects the division.
    if (bytesPerPixel != 0 && pixels > std::numeric_limits<std::uint64_t>::max() / bytesPerPixel) return 1;
    const std::uint64_t jobBytes = pixels * bytesPerPixel;

    // Starts at 1, so the caller gets a usable thread count even when a single job does not fit in
    // the budget.
    int possible = 1;
    for (int n = 2; n <= 32; ++n) {
        // Compares with a share of the budget instead of multiplying the job size by n, which
        // could overflow. For a budget of 1,000,000,000 bytes and a 4000 x 3000 picture with 12
        // bytes per pixel (144,000,000), n = 6 allows 166,666,666 and passes, n = 7 allows
        // 142,857,142 and stops, so the result is 6. An empty job runs through to 32.
        if (jobBytes != 0 && jobBytes > budget / static_cast<std::uint64_t>(n)) break;
        possible = n;
    }
    return possible;
}

void MP_UI_GetDiskSpaceInformationInGB(const char* path, double* totalGB, double* freeGB)
{
    // A null path or a failed query reports -1 for both values, which cannot be mistaken for a
    // full disk.
    double total = -1.0;
    double free = -1.0;
    struct statvfs st;
    if (path && statvfs(path, &st) == 0) {
        const double gib = 1024.0 * 1024.0 * 1024.0;
        // statvfs counts its blocks in units of f_frsize, not f_bsize. The conversion to double
        // comes before the multiplication, so large disks do not overflow an integer.
        const double block = static_cast<double>(st.f_frsize);
        total = block * static_cast<double>(st.f_blocks) / gib;
        // f_bfree includes blocks reserved for privileged processes, so an ordinary user may be
        // able to write less than this.
        free = block * static_cast<double>(st.f_bfree) / gib;
    }
    if (totalGB) *totalGB = total;
    if (freeGB) *freeGB = free;
}

int MP_UI_GetMemoryInformation(float* totalMB, float* usableMB)
{
    // The defaults are written first, so the outputs hold usable numbers when the query below
    // fails.
    if (totalMB) *totalMB = 4095.0f;
    if (usableMB) *usableMB = 2047.0f;

    struct sysinfo si;
    const int rc = sysinfo(&si);
    if (rc != 0) return rc;  // -1: the defaults stay

    // sysinfo reports totalram in units of mem_unit bytes, so both factors are needed.
    const double bytes = static_cast<double>(si.totalram) * static_cast<double>(si.mem_unit);
    // A caller that asks for the usable share alone therefore receives the default 2047.
    if (!totalMB) return 0;  // the usable share is derived from the total
    *totalMB = static_cast<float>(bytes / (1024.0 * 1024.0));

    const float total = *totalMB;
    // Larger machines may use a larger share: 16384 MB gives 0.75 and thus 12288 MB, 4000 MB gives
    // 0.5 and 2000 MB. The kernel keeps some memory out of totalram, so a nominal 16 GB machine
    // reporting 15900 MB lands in the 0.65 step with 10335 MB.
    float factor = 0.5f;
    if (total >= 65536.0f)
        factor = 0.92f;
    else if (total >= 32768.0f)
        factor = 0.85f;
    else if (total >= 16384.0f)
        factor = 0.75f;
    else if (total >= 8192.0f)
        factor = 0.65f;
    // The floor applies to small machines: 1500 MB would give 750 and is raised to 1024.
    if (usableMB) *usableMB = std::max(1024.0f, total * factor);
    return 0;
}

// ---------------------------------------------------------------------------------------------
// Start state

void MP_InitSettingsDefaults()
{
    // No device is chosen yet; MP_UI_SetCalcMode has to select one. MP_idealThreadCount is not
    // reset in this function, so a thread count stored earlier survives.
    MP_calcmode = MP_CALCMODE_NONE;
    MP_calcforcemode = MP_CALCMODE_NONE;
    // With all limits at 0, OpenCL requests end in the plain CPU mode until
    // MP_UI_SetMaxMemAllocSize has stored a limit.
    for (double& bytes : MP_maxmemallocsize) bytes = 0.0;
    MP_useMultithreadingMode = 1;
    MP_pixelperkernelpack = 8192;
    MP_isCalculatingMode = 0;
    MP_UI_SetIsCalculatingCancelRequest(0);
    MP_isBatchMode = 0;
    MP_show_executeKernel_output = 1;
    // A plain store of 0 is needed, since MP_UI_SetGlobalCalculationProgress cannot lower the
    // value.
    MP_UI_ResetGlobalCalculationProgress();

    MP_loopstep = 1;
    MP_kernel_exponent = 4.0f;
    MP_calculationquality = 0.5f;
    MP_kernelsamplerate = 0.65f;
    MP_latitude_optimize_exponent = 1.7f;
    MP_blurmode = 1;

    MP_PreviewSize = 1.0f;
    MP_PreviewScaleMode = 0;
    MP_previewscalefactor = 1.0f;
    MP_imagesizemode = 1;
    MP_displayqualitymode = 0;
    MP_limitpixelmode = 0;
    MP_heatmapmode = 0;
    MP_radiusdisplaymode = 0;
    MP_actualradiussize = 1.0f;
    MP_displayHDRGammaMode = 0;
    MP_panoramamode = 0;
    MP_PainterPanoramaMode = 0;
    MP_BrushTypeMode = 0;
    MP_ShowPreviewGenerationMode = 0;
    MP_PreviewGenerationProgress = 0.0f;
    MP_PreviewGenerationProgressTime = 0.0f;
    MP_ShowNoiseAreaMode = 0;
    MP_ShowSmartNoiseTextMode = 0;

    MP_backgroundcolor = 0x2E2E2E;
    MP_highlightcolor = 0xFFFFFF;
    MP_highlightopacity = 0.0f;
    MP_linecolor = 0x8F8F8F;
    MP_fillcolor = 0x9F9F9F;
    MP_bordercolor = 0x3F3F3F;

    // Replaces the load-time weights with the equal weights of type 1, so MP_dotLum gives
    // different results before and after this call.
    MP_UI_SetLuminanzConv(1);
    MP_loadedishdrmode = 0;
    MP_hdrgammavalue = 2.2f;
    MP_hdrnormalizemode = 0;
    MP_deghostlocalmode = 1;
    MP_deghostlocalmethod = 0;
    // Assigning to the atomic is itself an atomic store, with stronger ordering than the accessor
    // uses.
    MP_isHDRLuminanceBalanceNeeded = 0;
    MP_IntegralHDRMultiplier = 1.0f;
    MP_IntegralHDRFusionMetric = 0;
    MP_tm3diterations = 0;
    MP_TonemappingMultipleMode = 0;
    MP_TMEdgeProtectExponent = 1.0f;
    MP_TMEdgeProtectExponentSlider = 0.0f;
    MP_AdaptiveLumPerPixelMode = 0;
    MP_filmTypeAfterPPMode = 1;

    MP_compressionLevel = 1;
    MP_bufferCompressionMode = 1;
    MP_showRawDevOnLoad = 1;
    MP_askForSaveProjectMode = 1;
    MP_suppressAutoSyntheticsMode = 0;
    MP_SaveTimeLineMode = 1;
    MP_CreateHistoryMode = 1;
    MP_PPStencilCopyMode = 1;
    MP_PPSelectiveCalcMode = 0;
    MP_ppFinishedMode = 0;

    MP_animMode = 0;
    MP_lastAnimModeTime = 0.0f;
    MP_animcount = 0.0f;
    MP_blockUserMode = 0;
    MP_keyPressedMode = 0;
    MP_alignmeshsmooth = 1;
    MP_alignmultipassmode = 0;
    MP_POIAllowMode = 0;
    MP_POIactive = 0;
    // Centre of the unit square; these direct writes bypass the clamps of MP_UI_SetPOIData, so new
    // values must lie in 0..1.
    MP_POIposx = 0.5f;
    MP_POIposy = 0.5f;
    MP_POIsize = 0.1f;
}
