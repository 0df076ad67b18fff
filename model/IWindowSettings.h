#pragma once
// The state of windows that the document model reads: the load-options dialog and the options
// window. The windows implement IWindowSettings; until one is installed the model reads the
// controls' default values. Callers take one snapshot on the GUI thread at the start of an
// operation and hand it to worker code, so no window is touched off the GUI thread.

// Load-options dialog. Slider values are fractions of their range, (value - min) / (max - min).
struct SLoadOptions {
    // Rescaling on loading: share of the picture area in percent, and the filter
    // (0 box, 1 bilinear, 2 B-spline, 3 bicubic, 4 Catmull-Rom, 5 Lanczos 3).
    double scalePercent = 100.0;
    int scaleFilter = 4;
    // Turn loaded pictures by their EXIF orientation.
    bool rotateByOrientation = false;
    // Weighted black and white point after a RAW file was re-exposed to its preview.
    bool rawAutoOptimize = false;

    // Denoising (slider 1..100, centre 25; quality buttons 0..2).
    bool denoise = false;
    int denoiseQuality = 1;
    float denoiseStrength = 24.0f / 99.0f;
    bool denoiseDarkStronger = true;
    bool denoiseHotPixels = false;

    // Exposure optimisation.
    bool optimize = false;
    bool optimizeExposure = true;
    bool optimizeDarkAreas = false;

    // White balance; temperature in kelvin (1000..16500), negative = automatic.
    bool whiteBalance = false;
    float whiteBalanceTemperature = -1.0f;

    // Colour space: index of the dialog's list (0 sRGB, 1 Adobe RGB, 2 ProPhoto RGB, 3 Apple RGB,
    // 4 Best RGB, 5 Wide Gamut RGB, 6 Colormatch RGB, 7 NTSC RGB, 8 PAL/SECAM RGB).
    bool colorSpace = false;
    int colorSpaceIndex = 1;

    // Alignment (quality 0..3; sliders 1..100 and 0..100, centre 50; curve type 0..6).
    bool alignment = true;
    int alignQuality = 1;
    bool alignShift = true;
    bool alignRotate = true;
    bool alignZoom = true;
    bool alignDetail = false;
    bool alignMicroDetails = false;
    bool alignAutoCrop = true;
    bool alignGenetic = true;
    float alignAccuracy = 49.0f / 99.0f;
    float alignSearchRadius = 0.5f;
    int alignCurveType = 6;

    // De-ghosting (blend slider 0..200, centre 100; strength 1..100, centre 50).
    bool deGhost = false;
    bool deGhostLocal = true;
    int deGhostLocalMethod = 2;
    float deGhostBlend = 0.5f;
    float deGhostStrength = 49.0f / 99.0f;
};

// The options window's file-format group boxes ("Jpeg", "Tiff", "Png"), read at every save.
struct SFileFormatSettings {
    int jpgQuality = 95;  // the quality slider's value, 10..100
    bool jpgOptimize = false;
    bool jpgProgressive = false;
    int tifCompression = 3;  // 0 none, 1 PackBits, 2 Deflate, 3 LZW
    int pngCompression = 2;  // 0 none, 1 fast, 2 normal, 3 maximal
    bool pngInterlace = false;
};

// Options window.
struct SOptionsWindowState {
    // "HDR-Gamma in der Bildanzeige": exposure pictures through the HDR display gamma.
    bool hdrGammaDisplay = false;
    // "SCA (Smart Colorspace Adaption) verwenden": luminance weights derived from each picture.
    bool smartColorspace = true;
    // Automatic luminance.
    bool autoLuminance = false;
    SFileFormatSettings fileFormats;
};

class IWindowSettings {
public:
    virtual ~IWindowSettings() = default;
    virtual SLoadOptions LoadOptions() const { return {}; }
    virtual SOptionsWindowState OptionsWindow() const { return {}; }
    // Makes the options window's luminance slider values the engine's luminance weights. Without
    // an options window the engine keeps its current weights, which are the sliders' start values.
    virtual void SetLuminanceRGBBySliderValues() const {}

    // The installed settings, or the defaults when none is installed.
    static const IWindowSettings& Get();
    // Installs the window's settings (null restores the defaults); returns the previous ones.
    // Called on the GUI thread while no model operation runs.
    static IWindowSettings* Set(IWindowSettings* settings);
};
