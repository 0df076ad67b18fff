/*
 * Hands the windows' requests straight to the engine's MP_ functions and stores nothing itself:
 * what a setter writes lives in the engine, so it is seen by whoever asks next. On/off modes go in
 * as 1 or 0 and come back as true for a non-zero value, or for exactly 1 where a method compares
 * with 1. Modes kept as integers pass through unchanged and without a range check here.
 */
#include "CEngineState.h"

#include "MP_DrawPrimitives.h"
#include "MP_KernelRegistry.h"
#include "MP_Random.h"
#include "MP_Settings.h"
#include "MP_Task.h"
#include "MP_TextureView.h"
#include "MP_Textures.h"

double CEngineState::Now() { return MP_UI_GetActualTime(); }

// Takes a stamp from Now(), so a caller times a step by keeping Now() before it and passing that
// value here afterwards.
double CEngineState::Since(double stamp) { return MP_UI_CalcTimeDifference(stamp); }

// Stricter than IsAnimating(): the animation mode must be exactly 1 here, while any non-zero value
// counts there. A mode of 2 would give IsAnimating() true and leave this false.
bool CEngineState::IsBusy() { return MP_UI_GetAnimMode() == 1 || MP_UI_GetIsCalculatingMode() == 1; }

bool CEngineState::AskForSaveProject() { return MP_UI_GetAskForSaveProjectMode() != 0; }

void CEngineState::SetAskForSaveProject(bool on) { MP_UI_SetAskForSaveProjectMode(on ? 1 : 0); }

bool CEngineState::RawDevOnLoad() { return MP_UI_GetRawDevOnLoadMode() != 0; }

void CEngineState::SetRawDevOnLoad(bool on) { MP_UI_SetRawDevOnLoadMode(on ? 1 : 0); }


// A pointer obtained from ScratchBuffer() before this call must not be used after it.
void CEngineState::ClearScratchBuffer() { MP_ClearBuffer(); }

void* CEngineState::ScratchBuffer(std::uint64_t bytes) { return MP_UpdateBuffer(bytes); }

bool CEngineState::TimingOutput() { return MP_UI_GetShowExecuteKernelOutput() != 0; }

// Replaces all six colours, one engine call after another. To change a single colour, start from
// DisplayColors(); a fresh SEngineDisplayColors would put its default values into the other five.
void CEngineState::SetDisplayColors(const SEngineDisplayColors& c)
{
    MP_UI_SetBackgroundColor(c.background);
    MP_UI_SetHighlightColor(c.highlight);
    MP_UI_SetHighlightOpacity(c.highlightOpacity);
    MP_UI_SetLineColor(c.line);
    MP_UI_SetFillColor(c.fill);
    MP_UI_SetBorderColor(c.border);
}

SEngineDisplayColors CEngineState::DisplayColors()
{
    SEngineDisplayColors c;
    c.background = MP_UI_GetBackgroundColor();
    c.highlight = MP_UI_GetHighlightColor();
    c.highlightOpacity = MP_UI_GetHighlightOpacity();
    c.line = MP_UI_GetLineColor(1);
    c.fill = MP_UI_GetFillColor(1);
    c.border = MP_UI_GetBorderColor(1);
    return c;
}

int CEngineState::SliderIsChangedColor() { return MP_UI_GetSliderIsChangedColor(); }

int CEngineState::CreateHistoryMode() { return MP_UI_GetCreateHistoryMode(); }

void CEngineState::SetCreateHistoryMode(int mode) { MP_UI_SetCreateHistoryMode(mode); }

void CEngineState::SetDisplayGammaHDRMode(bool hdr) { MP_UI_SetDisplayGammaHDRMode(hdr ? 1 : 0); }

bool CEngineState::DisplayGammaHDRMode() { return MP_UI_GetDisplayGammaHDRMode() != 0; }

bool CEngineState::HeatmapMode() { return MP_UI_GetHeatmapMode() != 0; }

bool CEngineState::IsBatchMode() { return MP_UI_GetIsBatchMode() != 0; }

bool CEngineState::IsAnimating() { return MP_UI_GetAnimMode() != 0; }

void CEngineState::SetActualRadiusSize(float radius) { MP_UI_SetActualRadiusSize(radius); }

bool CEngineState::IsCalculating() { return MP_UI_GetIsCalculatingMode() == 1; }

void CEngineState::SetPanoramaMode(bool on) { MP_UI_SetPanoramaMode(on ? 1 : 0); }

bool CEngineState::PanoramaMode() { return MP_UI_GetPanoramaMode() != 0; }

void CEngineState::SetPainterPanoramaMode(int mode) { MP_UI_SetPainterPanoramaMode(mode); }

int CEngineState::PainterPanoramaMode() { return MP_UI_GetPainterPanoramaMode(); }

void CEngineState::SetRadiusDisplayMode(bool on) { MP_UI_SetRadiusDisplayMode(on ? 1 : 0); }

bool CEngineState::RadiusDisplayMode() { return MP_UI_GetRadiusDisplayMode() != 0; }

// Only raises the flag; this class has no call that lowers it again.
void CEngineState::SetTextureNeeded(int slot) { MP_UI_SetTextureNeeded(slot, 1); }

// The engine takes signed pixels. The cast changes only the type, so the 32 bits of each pixel
// stay as they are, and the caller provides room for width * height of them.
bool CEngineState::TextureThumbnail(int width, int height, unsigned int* argb, int slot)
{
    return MP_UI_previewTextureView(width, height, reinterpret_cast<int*>(argb), slot) == 1;
}

int CEngineState::KernelImportance(const char* kernel) { return MP_UI_getKernelImportance(kernel); }

int CEngineState::ImageSizeMode() { return MP_UI_GetImageSizeMode(); }

int CEngineState::LightEffectMode() { return MP_UI_GetTonemappingMultipleMode(); }

void CEngineState::SetLightEffectMode(int mode) { MP_UI_SetTonemappingMultipleMode(mode); }

// The setter takes the slider value but EdgeProtectExponent() returns the exponent derived from
// it, so the two don't round-trip. By the formula in the header, 0 gives 1 and 1 gives 0.3.
void CEngineState::SetDetailProtection(float value) { MP_UI_SetTMEdgeProtectExponentBySliderValue(value); }

float CEngineState::EdgeProtectExponent() { return MP_UI_GetTMEdgeProtectExponent(); }

int CEngineState::AdaptiveLuminanceFlags() { return MP_UI_GetAdaptiveLumPerPixelMode(); }

void CEngineState::SetAdaptiveLuminanceFlags(int flags) { MP_UI_SetAdaptiveLumPerPixelMode(flags); }

int CEngineState::FilmTypeAfterMode() { return MP_UI_GetFilmTypeAfterPPMode(); }

void CEngineState::SetFilmTypeAfterMode(int mode) { MP_UI_SetFilmTypeAfterPPMode(mode); }

void CEngineState::SetRandomSeed(int seed) { MP_UI_SetRandomSeed(seed); }

// Each draw moves the shared generator on, so an added draw shifts the values that later callers
// get. A repeatable sequence needs SetRandomSeed() first and the same order of draws.
int CEngineState::Rand() { return MP_rand(); }

int CEngineState::SelectiveCalcMode() { return MP_UI_GetPPSelectiveCalcMode(); }

void CEngineState::SetSelectiveCalcMode(int mode) { MP_UI_SetPPSelectiveCalcMode(mode); }

int CEngineState::StencilCopyMode() { return MP_UI_GetPPStencilCopyMode(); }

void CEngineState::SetStencilCopyMode(int mode) { MP_UI_SetPPStencilCopyMode(mode); }
