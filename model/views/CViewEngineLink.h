#pragma once
// The engine settings and renderers the central image view reads and sets: display quality,
// limit pixels, the radius gauge, playback, busy and preview-generation states, the image size
// mode, the painter's brush and panorama modes, the magnifier grid and the brush cursor. The
// windows reach them here without including engine headers. GUI thread only.

class CViewEngineLink {
public:
    CViewEngineLink() = delete;

    // 1 smooths the scaled picture, 0 draws it with the fast transformation.
    static int DisplayQualityMode();
    static void SetDisplayQualityMode(int mode);
    // 1 renders over- and under-exposed pixels in their limit colours.
    static int LimitPixelMode();
    static void SetLimitPixelMode(int mode);
    // Radius gauge: shown while the mode is not 0; the size is the radius slider's last value.
    static int RadiusDisplayMode();
    static float ActualRadiusSize();
    // Preview size over full size (0..1).
    static float PreviewScalingFactor();
    // Slider playback (not 0 while it runs) and the user block of ghost optimisation (1).
    static int AnimMode();
    static int BlockUserMode();
    static void SetBlockUserMode(int mode);
    // Preview generation: 1 preset previews, 2 a gallery; progress 0..1 and the milliseconds since
    // the generation started.
    static int ShowPreviewGenerationMode();
    static float PreviewGenerationProgress();
    static float PreviewGenerationProgressTime();
    static void SetShowPreviewGenerationMode(int mode);
    static void SetPreviewGenerationProgress(float progress);
    static void SetPreviewGenerationProgressTime(float ms);
    // Set (not 0) when Escape was pressed while user input is blocked; cleared with 0.
    static int KeyPressedMode();
    static void SetKeyPressedMode(int mode);
    // Integer factor (1, 2, 4 ...) by which the loaded picture was reduced.
    static int ImageSizeMode();
    // 1 while painted strokes wrap around the left and right edges of a panorama.
    static int PainterPanoramaMode();
    // Brush shape 0..9 of weight painting and of the brush cursor.
    static int BrushTypeMode();
    static void SetBrushTypeMode(int type);

    // The magnifier: cellsX x cellsY colours (0xAARRGGBB, row by row) drawn as framed cells into a
    // width x height picture (pitch = width), the centre cell framed white.
    static void PixelGrid(int width, int height, int cellsX, int cellsY, const unsigned int* colours,
                          unsigned int* destination);
    // The brush cursor of the current brush type (width x height pixels 0xAARRGGBB, not
    // premultiplied) in the engine's cursor cache, rendered anew only when something changed;
    // null when it could not be allocated. Valid until the next call or the engine's release.
    static const unsigned int* BrushCursor(int width, int height, unsigned red, unsigned green, unsigned blue,
                                           float opacity);
};
