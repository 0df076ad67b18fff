#pragma once
// The engine state the windows read and set: its millisecond clock, its busy and ask-to-save
// modes, the scratch buffer and the display colours themes hand to it. Windows reach the engine
// only through this class.
#include <cstdint>

struct SEngineDisplayColors {
    int background = 0x2E2E2E;  // 0xRRGGBB
    int highlight = 0xFFFFFF;
    float highlightOpacity = 0.09f;
    int line = 0xAFAFAF;
    int fill = 0x9F9F9F;
    int border = 0x2F2F2F;
};

class CEngineState {
public:
    CEngineState() = delete;
    // Wall-clock time in milliseconds, and the milliseconds elapsed since such a stamp.
    static double Now();
    static double Since(double stamp);
    // True while an animation or an HDR calculation runs.
    static bool IsBusy();
    // True while a changed document is to be offered for saving before it is discarded.
    static bool AskForSaveProject();
    static void SetAskForSaveProject(bool on);
    // True while a load that creates a new document may show the load-options dialog.
    static bool RawDevOnLoad();
    static void SetRawDevOnLoad(bool on);
    // Frees the engine's scratch buffer; it grows again on its next use.
    static void ClearScratchBuffer();
    // The engine's scratch buffer grown to at least bytes, or null when memory is short. Only for
    // the GUI thread while no engine operation runs; the next request may move it.
    static void* ScratchBuffer(std::uint64_t bytes);
    // True while the engine writes its timing lines to the console.
    static bool TimingOutput();
    static void SetDisplayColors(const SEngineDisplayColors& colors);
    static SEngineDisplayColors DisplayColors();
    // The frame colour of a control away from its neutral value (0xRRGGBB), mixed into the background.
    static int SliderIsChangedColor();
    // Whether loading and saving add entries to the history store (1 on, 0 off).
    static int CreateHistoryMode();
    static void SetCreateHistoryMode(int mode);

    // Display gamma of the merge view (HDR, true) or the tone-mapping view (false).
    static void SetDisplayGammaHDRMode(bool hdr);
    static bool DisplayGammaHDRMode();
    // The merge result is shown with its depth heat map.
    static bool HeatmapMode();
    // A batch run processes series.
    static bool IsBatchMode();
    // A slider animation of the post-processing dock plays.
    static bool IsAnimating();
    // Panorama mode (operators wrap around the left and right edges) and the radius display of radius sliders.
    static void SetPanoramaMode(bool on);
    static bool PanoramaMode();
    // The painter's panorama mode (1 on; the load-options dialog shows it and sets it on confirming).
    static void SetPainterPanoramaMode(int mode);
    static int PainterPanoramaMode();
    static void SetRadiusDisplayMode(bool on);
    static bool RadiusDisplayMode();
    // The radius the preview draws while the radius display is on (0: none).
    static void SetActualRadiusSize(float radius);
    // True while an engine calculation runs.
    static bool IsCalculating();
    // Flags a texture slot as needed by an operator page; slots outside the texture table are ignored.
    static void SetTextureNeeded(int slot);
    // Draws texture slot into a width x height 0xAARRGGBB buffer, fitted with its aspect kept on the
    // background colour and shown by the slot's type; false (nothing drawn) for an empty slot.
    static bool TextureThumbnail(int width, int height, unsigned int* argb, int slot);
    // The list importance 1..3 of a post-processing kernel (3 for a kernel the engine does not know).
    static int KernelImportance(const char* kernel);
    // The down-scaling factor of the loaded picture (1: none).
    static int ImageSizeMode();
    // The light effect of the tone mapping: 0 daylight, 1 dusk, 2 night.
    static int LightEffectMode();
    static void SetLightEffectMode(int mode);
    // The detail protection slider value v (0..1); the tone mapping's edge-protection exponent becomes
    // 1 - 0.7 v^0.4.
    static void SetDetailProtection(float value);
    static float EdgeProtectExponent();
    // The adaptive-luminance flags of the tone mapping (0: no adaption map; 4641: per-pixel supersampling).
    static int AdaptiveLuminanceFlags();
    static void SetAdaptiveLuminanceFlags(int flags);
    // Where the pipeline applies a preset's film look: 0 before the post-processing operators, 1 after them.
    static int FilmTypeAfterMode();
    static void SetFilmTypeAfterMode(int mode);
    // The engine's one random generator: its seed, and one draw (0..32767) that advances it.
    static void SetRandomSeed(int seed);
    // Whether post-processing applies the selective painting / the clone stencils (1) or not (0).
    static int SelectiveCalcMode();
    static void SetSelectiveCalcMode(int mode);
    static int StencilCopyMode();
    static void SetStencilCopyMode(int mode);
    static int Rand();
};
