/*
 * Passes the image view's reads and writes straight to the engine's functions, one engine call for
 * each method. The class keeps no state and checks no argument, so range checks are up to the
 * caller or the engine. BrushCursor alone does more: it has the engine render and then hands out
 * the engine's own buffer.
 */
#include "CViewEngineLink.h"

#include "MP_DisplayPreview.h"
#include "MP_Painting.h"
#include "MP_Settings.h"

int CViewEngineLink::DisplayQualityMode() { return MP_UI_GetDisplayQualityMode(); }

void CViewEngineLink::SetDisplayQualityMode(int mode) { MP_UI_SetDisplayQualityMode(mode); }

int CViewEngineLink::LimitPixelMode() { return MP_UI_GetLimitPixelMode(); }

void CViewEngineLink::SetLimitPixelMode(int mode) { MP_UI_SetLimitPixelMode(mode); }

int CViewEngineLink::RadiusDisplayMode() { return MP_UI_GetRadiusDisplayMode(); }

float CViewEngineLink::ActualRadiusSize() { return MP_UI_GetActualRadiusSize(); }

float CViewEngineLink::PreviewScalingFactor() { return MP_UI_GetPreviewScalingFactor(); }

int CViewEngineLink::AnimMode() { return MP_UI_GetAnimMode(); }

int CViewEngineLink::BlockUserMode() { return MP_UI_GetBlockUserMode(); }

void CViewEngineLink::SetBlockUserMode(int mode) { MP_UI_SetBlockUserMode(mode); }

int CViewEngineLink::ShowPreviewGenerationMode() { return MP_UI_GetShowPreviewGenerationMode(); }

float CViewEngineLink::PreviewGenerationProgress() { return MP_UI_GetPreviewGenerationProgress(); }

float CViewEngineLink::PreviewGenerationProgressTime() { return MP_UI_GetPreviewGenerationProgressTime(); }

void CViewEngineLink::SetShowPreviewGenerationMode(int mode) { MP_UI_SetShowPreviewGenerationMode(mode); }

void CViewEngineLink::SetPreviewGenerationProgress(float progress) { MP_UI_SetPreviewGenerationProgress(progress); }

void CViewEngineLink::SetPreviewGenerationProgressTime(float ms) { MP_UI_SetPreviewGenerationProgressTime(ms); }

int CViewEngineLink::KeyPressedMode() { return MP_UI_GetKeyPressedMode(); }

void CViewEngineLink::SetKeyPressedMode(int mode) { MP_UI_SetKeyPressedMode(mode); }

int CViewEngineLink::ImageSizeMode() { return MP_UI_GetImageSizeMode(); }

int CViewEngineLink::PainterPanoramaMode() { return MP_UI_GetPainterPanoramaMode(); }

int CViewEngineLink::BrushTypeMode() { return MP_UI_GetBrushTypeMode(); }

void CViewEngineLink::SetBrushTypeMode(int type) { MP_UI_SetBrushTypeMode(type); }

// Neither buffer carries its size, so the caller must match them to the counts: 11 x 11 cells in a
// 220 x 220 picture need 121 colours and room for 48400 pixels.
void CViewEngineLink::PixelGrid(int width, int height, int cellsX, int cellsY, const unsigned int* colours,
                                unsigned int* destination)
{
    MP_UI_previewPixelGrid(width, height, cellsX, cellsY, colours, destination);
}

const unsigned int* CViewEngineLink::BrushCursor(int width, int height, unsigned red, unsigned green, unsigned blue,
                                                 float opacity)
{
    // The pixels come back through the global MP_Brush_buffer, not through the call. It is read
    // only after the call, because rendering may replace the buffer and leave an earlier pointer
    // stale. The engine keeps ownership, so the caller must not free it.
    MP_UI_BrushGenerateToBuffer(width, height, static_cast<int>(red), green, blue, opacity);
    return MP_Brush_buffer;
}
