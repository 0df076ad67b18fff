#pragma once
// Process-wide engine settings and run-time state.
//
// Every setting is a global named MP_...; the class layer reads and writes it through the
// MP_UI_Set... / MP_UI_Get... pair, engine code may read the globals directly. Setters store
// their argument unchanged unless a clamp is documented below. Settings are written by the GUI
// thread between engine operations; the two values written while pool tasks run (cancel request
// and global calculation progress) are atomics.
#include <atomic>
#include <cstdint>

// Device of a kernel call (index of MP_maxmemallocsize).
inline constexpr int MP_CALCMODE_NONE = 0;        // calc force mode: choose per kernel
inline constexpr int MP_CALCMODE_CPU = 1;         // the engine's own CPU code
inline constexpr int MP_CALCMODE_OPENCL_CPU = 2;  // OpenCL CPU device
inline constexpr int MP_CALCMODE_OPENCL_GPU = 3;  // OpenCL GPU device
inline constexpr int MP_CALCMODE_COUNT = 4;

// ---------------------------------------------------------------------------------------------
// Calculation, devices and run control
extern int MP_calcmode;
extern int MP_calcforcemode;
extern double MP_maxmemallocsize[MP_CALCMODE_COUNT];
extern int MP_idealThreadCount;
extern int MP_useMultithreadingMode;
extern int MP_pixelperkernelpack;
extern int MP_isCalculatingMode;
extern std::atomic<int> MP_isCalculatingCancelRequest;
extern int MP_isBatchMode;
extern int MP_show_executeKernel_output;
extern std::atomic<float> MP_GlobalCalculationProgress;

// mode 1 -> CPU; mode 3 -> GPU if its budget > 0, else as mode 2; mode 2 -> OpenCL CPU if its
// budget > 0, else CPU; any other value leaves the calc mode unchanged.
void MP_UI_SetCalcMode(int mode);
int MP_UI_GetCalcMode();
void MP_UI_SetCalcForceMode(int mode);
int MP_UI_GetCalcForceMode();
// Largest single buffer (bytes) the device of a calc mode accepts; 0 = device not available.
// Modes outside 0..3 are ignored by the setter and give 0 from the getters.
void MP_UI_SetMaxMemAllocSize(int mode, double bytes);
double MP_UI_GetMaxMemAllocSize(int mode);
double MP_UI_GetMegapixelMaxMemAllocSize(int mode);  // bytes / 12 / 1e6 (12 bytes per pixel)
void MP_UI_SetIdealThreadCount(int count);           // count <= 0 is stored as 1
int MP_UI_GetIdealThreadCount();
void MP_UI_SetUseMultithreadingMode(int mode);
int MP_UI_GetUseMultithreadingMode();
void MP_UI_SetPixelPerKernelPack(int pixels);
int MP_UI_GetPixelPerKernelPack();
void MP_UI_SetIsCalculatingMode(int mode);
int MP_UI_GetIsCalculatingMode();
void MP_UI_SetIsCalculatingCancelRequest(int request);
int MP_UI_GetIsCalculatingCancelRequest();
void MP_UI_SetIsBatchMode(int mode);
int MP_UI_GetIsBatchMode();
void MP_UI_SetShowExecuteKernelOutput(int mode);
int MP_UI_GetShowExecuteKernelOutput();

// Progress 0..1 of the running calculation. The setter clamps to 0..1 and only ever raises the
// stored value (safe for concurrent callers); Reset sets 0.
void MP_UI_SetGlobalCalculationProgress(float progress);
float MP_UI_GetGlobalCalculationProgress();
void MP_UI_ResetGlobalCalculationProgress();

// ---------------------------------------------------------------------------------------------
// Quality and kernel geometry
extern int MP_loopstep;
extern float MP_kernel_exponent;
extern float MP_calculationquality;
extern float MP_kernelsamplerate;
extern float MP_latitude_optimize_exponent;
extern int MP_blurmode;

void MP_UI_SetLoopstep(int loopstep);
int MP_UI_GetLoopstep();
void MP_UI_SetKernelExponent(float exponent);
float MP_UI_GetKernelExponent();
void MP_UI_SetCalculationQuality(float quality);
float MP_UI_GetCalculationQuality();
void MP_UI_SetKernelSampleRate(float rate);
float MP_UI_GetKernelSampleRate();
void MP_UI_SetLatitudeOptimizeExponent(float exponent);
float MP_UI_GetLatitudeOptimizeExponent();
void MP_UI_SetBlurMode(int mode);
int MP_UI_GetBlurMode();

// ---------------------------------------------------------------------------------------------
// Preview and display
extern float MP_PreviewSize;
extern int MP_PreviewScaleMode;
extern float MP_previewscalefactor;
extern int MP_imagesizemode;
extern int MP_displayqualitymode;
extern int MP_limitpixelmode;
extern int MP_heatmapmode;
extern int MP_radiusdisplaymode;
extern float MP_actualradiussize;
extern int MP_displayHDRGammaMode;
extern int MP_panoramamode;
extern int MP_PainterPanoramaMode;
extern int MP_BrushTypeMode;
extern int MP_ShowPreviewGenerationMode;
extern float MP_PreviewGenerationProgress;
extern float MP_PreviewGenerationProgressTime;
extern int MP_ShowNoiseAreaMode;
extern int MP_ShowSmartNoiseTextMode;

void MP_UI_SetPreviewSize(float megapixels);  // below 0.1 stored as 0.1
float MP_UI_GetPreviewSize();
void MP_UI_SetPreviewScaleMode(int mode);
int MP_UI_GetPreviewScaleMode();
void MP_UI_SetPreviewScalingFactor(float factor);  // clamped to 0..1
float MP_UI_GetPreviewScalingFactor();
void MP_UI_SetImageSizeMode(int mode);
int MP_UI_GetImageSizeMode();
void MP_UI_SetDisplayQualityMode(int mode);
int MP_UI_GetDisplayQualityMode();
void MP_UI_SetLimitPixelMode(int mode);
int MP_UI_GetLimitPixelMode();
void MP_UI_SetHeatmapMode(int mode);
int MP_UI_GetHeatmapMode();
void MP_UI_SetRadiusDisplayMode(int mode);
int MP_UI_GetRadiusDisplayMode();
void MP_UI_SetActualRadiusSize(float radius);
float MP_UI_GetActualRadiusSize();
void MP_UI_SetDisplayGammaHDRMode(int mode);
int MP_UI_GetDisplayGammaHDRMode();
void MP_UI_SetPanoramaMode(int mode);
int MP_UI_GetPanoramaMode();
void MP_UI_SetPainterPanoramaMode(int mode);
int MP_UI_GetPainterPanoramaMode();
void MP_UI_SetBrushTypeMode(int mode);
int MP_UI_GetBrushTypeMode();
void MP_UI_SetShowPreviewGenerationMode(int mode);
int MP_UI_GetShowPreviewGenerationMode();
void MP_UI_SetPreviewGenerationProgress(float progress);
float MP_UI_GetPreviewGenerationProgress();
void MP_UI_SetPreviewGenerationProgressTime(float time);
float MP_UI_GetPreviewGenerationProgressTime();
void MP_UI_SetShowNoiseAreaMode(int mode);
int MP_UI_GetShowNoiseAreaMode();
void MP_UI_SetShowSmartNoiseTextMode(int mode);
int MP_UI_GetShowSmartNoiseTextMode();

// Preview resolution: max(width2, height2) / max(width1, height1); 1 when the first size is empty.
float MP_UI_GetPreviewScalingFactorFromResolution(int width1, int height1, int width2, int height2);

// Image size limiter: halves width and height until both are <= 16383 and their product is
// <= 536870911. For pictures with a side >= 500 MP_imagesizemode becomes 1 and doubles per
// halving; for smaller ones it stays as it is. Null outputs are skipped.
void MP_UI_CalcImageSize(int width, int height, unsigned* outWidth, unsigned* outHeight);
void MP_UI_CalcImageSizeSigned(int width, int height, int* outWidth, int* outHeight);

// ---------------------------------------------------------------------------------------------
// Colours of engine-drawn pictures, 0xRRGGBB
extern int MP_backgroundcolor;
extern int MP_highlightcolor;
extern float MP_highlightopacity;
extern int MP_sliderischangedcolor;
extern int MP_linecolor;
extern int MP_fillcolor;
extern int MP_bordercolor;

void MP_UI_SetBackgroundColor(int color);
int MP_UI_GetBackgroundColor();
void MP_UI_SetHighlightColor(int color);
int MP_UI_GetHighlightColor();
void MP_UI_SetHighlightOpacity(float opacity);
float MP_UI_GetHighlightOpacity();
void MP_UI_SetLineColor(int color);
// variant 0: half, 2: x1.5, 3: x3 (channels capped at 255), other: the stored colour
int MP_UI_GetLineColor(int variant);
void MP_UI_SetFillColor(int color);
int MP_UI_GetFillColor(int variant);  // variant 0: half, 2: x1.5, other: the stored colour
void MP_UI_SetBorderColor(int color);
int MP_UI_GetBorderColor(int variant);  // as MP_UI_GetFillColor
// 70 % changed-slider colour + 30 % background, per channel
int MP_UI_GetSliderIsChangedColor();
// (background / 2 + 30) per channel, scaled by level / 100; level clamped to 0..1000
int MP_UI_GetCheckerBoardColor(int level);

// ---------------------------------------------------------------------------------------------
// Merge, tone mapping and luminance
extern float MP_LuminanzConv[3];  // r, g, b weights of every luminance computation
extern int MP_loadedishdrmode;
extern float MP_hdrgammavalue;
extern int MP_hdrnormalizemode;
extern int MP_deghostlocalmode;
extern int MP_deghostlocalmethod;
// Set by fusion bands running at the same time, read after they have finished.
extern std::atomic<int> MP_isHDRLuminanceBalanceNeeded;
extern float MP_IntegralHDRMultiplier;
extern int MP_IntegralHDRFusionMetric;
extern int MP_tm3diterations;
extern int MP_TonemappingMultipleMode;
extern float MP_TMEdgeProtectExponent;
extern float MP_TMEdgeProtectExponentSlider;
extern int MP_AdaptiveLumPerPixelMode;
extern int MP_filmTypeAfterPPMode;

// Type 1: 0.3333/0.3334/0.3333, 2: 0.2125/0.7154/0.0721, 3: 0.299/0.587/0.114; other: unchanged.
void MP_UI_SetLuminanzConv(int type);
// Weights of a type without setting them (type 1 gives 0.3333 each); other types and null
// outputs leave the outputs untouched.
void MP_UI_GetLuminanzConvFromType(int type, float* r, float* g, float* b);
// Stores r, g, b divided by their sum when the sum is > 0, unscaled otherwise.
void MP_UI_SetLuminanzConvRGB(float r, float g, float b);
void MP_UI_GetLuminanzConvRGB(float* r, float* g, float* b);  // null outputs are skipped
void MP_UI_SetLoadedIsHDRMode(int mode);
int MP_UI_GetLoadedIsHDRMode();
void MP_UI_SetHDRGammaValue(float gamma);  // clamped to 0.01..9.99
float MP_UI_GetHDRGammaValue();
void MP_UI_SetHDRNormalizeMode(int mode);
int MP_UI_GetHDRNormalizeMode();
void MP_UI_SetDeGhostLocalMode(int mode);
int MP_UI_GetDeGhostLocalMode();
void MP_UI_SetDeGhostLocalMethod(int method);  // also prints "DeGhostLocalMethod: %d\n"
int MP_UI_GetDeGhostLocalMethod();
void MP_UI_SetIsHDRLuminanceBalanceNeeded(int needed);
int MP_UI_GetIsHDRLuminanceBalanceNeeded();
void MP_UI_SetIntegralHDRMultiplier(float multiplier);  // clamped to 0..31
float MP_UI_GetIntegralHDRMultiplier();
void MP_UI_SetIntegralHDRFusionMetric(int metric);
int MP_UI_GetIntegralHDRFusionMetric();
void MP_UI_SetTM3dIterations(int iterations);  // negative stored as 0
int MP_UI_GetTM3dIterations();
void MP_UI_SetTonemappingMultipleMode(int mode);
int MP_UI_GetTonemappingMultipleMode();
void MP_UI_SetTMEdgeProtectExponent(float exponent);
float MP_UI_GetTMEdgeProtectExponent();
void MP_UI_SetTMEdgeProtectExponentSliderValue(float value);
float MP_UI_GetTMEdgeProtectExponentSlider();
void MP_UI_SetAdaptiveLumPerPixelMode(int flags);
int MP_UI_GetAdaptiveLumPerPixelMode();
void MP_UI_SetFilmTypeAfterPPMode(int mode);
int MP_UI_GetFilmTypeAfterPPMode();

// ---------------------------------------------------------------------------------------------
// Document and workflow options
extern int MP_compressionLevel;
extern int MP_bufferCompressionMode;
extern int MP_showRawDevOnLoad;
extern int MP_askForSaveProjectMode;
extern int MP_suppressAutoSyntheticsMode;
extern int MP_SaveTimeLineMode;
extern int MP_CreateHistoryMode;
extern int MP_PPStencilCopyMode;
extern int MP_PPSelectiveCalcMode;
extern int MP_ppFinishedMode;

void MP_UI_SetCompressionLevel(int level);  // clamped to 0..5
int MP_UI_GetCompressionLevel();
void MP_UI_SetBufferCompressionMode(int mode);
int MP_UI_GetBufferCompressionMode();
void MP_UI_SetRawDevOnLoadMode(int mode);
int MP_UI_GetRawDevOnLoadMode();
void MP_UI_SetAskForSaveProjectMode(int mode);
int MP_UI_GetAskForSaveProjectMode();
void MP_UI_SetSuppressAutoSyntheticsMode(int mode);
int MP_UI_GetSuppressAutoSyntheticsMode();
void MP_UI_SetSaveTimeLineMode(int mode);
int MP_UI_GetSaveTimeLineMode();
void MP_UI_SetCreateHistoryMode(int mode);
int MP_UI_GetCreateHistoryMode();
void MP_UI_SetPPStencilCopyMode(int mode);
int MP_UI_GetPPStencilCopyMode();
void MP_UI_SetPPSelectiveCalcMode(int mode);
int MP_UI_GetPPSelectiveCalcMode();
void MP_UI_SetPPFinishedMode(int mode);
int MP_UI_GetPPFinishedMode();

// ---------------------------------------------------------------------------------------------
// Interaction
extern int MP_animMode;
extern float MP_lastAnimModeTime;
extern float MP_animcount;
extern int MP_blockUserMode;
extern int MP_keyPressedMode;
extern int MP_alignmeshsmooth;
extern int MP_alignmultipassmode;
extern int MP_POIAllowMode;
extern int MP_POIactive;
extern float MP_POIposx;
extern float MP_POIposy;
extern float MP_POIsize;

void MP_UI_SetAnimMode(int mode);
int MP_UI_GetAnimMode();
void MP_UI_SetAnimModeFrameTime(float time);
float MP_UI_GetAnimModeFrameTime();
void MP_UI_SetAnimCount(float count);
float MP_UI_GetAnimCount();
void MP_UI_SetBlockUserMode(int mode);
int MP_UI_GetBlockUserMode();
void MP_UI_SetKeyPressedMode(int mode);
int MP_UI_GetKeyPressedMode();
void MP_UI_SetAlignMeshSmooth(int mode);
int MP_UI_GetAlignMeshSmooth();
void MP_UI_SetAlignMultiPassMode(int mode);
int MP_UI_GetAlignMultiPassMode();
void MP_UI_SetPOIAllowMode(int mode);
int MP_UI_GetPOIAllowMode();
// Point of interest: flag, centre x, y and size as fractions of the picture (x, y and size are
// clamped to 0..1). The getter skips null outputs.
void MP_UI_SetPOIData(int active, float x, float y, float size);
void MP_UI_GetPOIData(int* active, float* x, float* y, float* size);

// ---------------------------------------------------------------------------------------------
// Machine queries

// Jobs (1..32) of w x h x bytesPerPixel bytes each that the currently available memory holds at
// once: the largest n in 2..32 with n * size + 65536 <= available bytes, 1 if two do not fit.
int MP_UI_getPossibleThreadsFromMemorySize(unsigned width, unsigned height, unsigned bytesPerPixel);
// Size and free space (GiB) of the volume holding path; both -1 when the query fails.
void MP_UI_GetDiskSpaceInformationInGB(const char* path, double* totalGB, double* freeGB);
// Installed memory and the share usable for pictures, in MiB. Writes 4095 / 2047 first; returns
// 0, or the failed query's negative result with those defaults left in place. The usable value
// is derived from the total and is only written when totalMB is given.
int MP_UI_GetMemoryInformation(float* totalMB, float* usableMB);

// ---------------------------------------------------------------------------------------------
// Key of every setting above a kernel may read, with the state of the random generators
// (MP_Random.h) and the texture slots (MP_Textures.h): two calls give the same key while none of
// them changed. The device a kernel runs on is chosen per call from the force mode and the devices'
// budgets, which the key holds (the calc mode is the last call's). Left out: the run state
// (calculating mode, cancel request, progress, timing output, animation clock), the view colours
// and the program switches no kernel reads (saving, history, compression, keys, user block).
std::uint64_t MP_UI_GetComputationSettingsKey();

// ---------------------------------------------------------------------------------------------
// Engine-internal: puts every setting above into its start state (the values engine start-up
// establishes). The ideal thread count is left alone: start-up sets it from its argument.
void MP_InitSettingsDefaults();
