#pragma once
// SRawDevState: every value of the load-options dialog in the controls' own terms (button states, combo
// indices, slider positions as fractions of their range), starting at the dialog's defaults. It carries the
// dialog's state to rawdev.ini and from there back, and gives the loader's snapshot (SLoadOptions).
#include <array>

#include "IWindowSettings.h"

struct SRawDevState {
    // Kelvin range of the white-balance strip and box.
    static constexpr float kMinKelvin = 1000.0f;
    static constexpr float kMaxKelvin = 16500.0f;
    // Entries of the combo boxes: colour space, scaling filter, alignment interpolation, local de-ghosting.
    static constexpr int kColorSpaces = 9;
    static constexpr int kScaleFilters = 6;
    static constexpr int kInterpolations = 7;
    static constexpr int kDeGhostMethods = 4;

    std::array<bool, 9> imageTypes{};  // Typ1Button .. Typ9Button
    bool colorSpaceGroup = false;
    int colorSpace = 1;  // "Colorspace Adobe RGB"
    bool orientation = false;
    bool rawOptimize = false;
    double scale = 100.0;  // percent of the picture area, 10..400
    int scaleFilter = 4;   // "O-Spline"
    bool whiteBalanceGroup = false;
    bool denoiseGroup = false;
    std::array<bool, 3> denoiseQuality{false, true, false};  // "normal", "hoch", "ultra"
    float denoiseSlider = 24.0f / 99.0f;                     // 1..100, centre 25
    bool denoiseDark = true;
    bool denoiseHotPixel = false;
    bool optimizeGroup = false;
    bool optimizeExposure = true;
    bool optimizeDarkGrey = false;
    bool optimizeLights = false;
    bool optimizeSensorData = true;
    bool alignmentGroup = true;
    std::array<bool, 4> alignQuality{false, true, false, false};  // "schnell", "normal", "hoch", "ultra"
    bool alignAutoCrop = true;
    int alignInterpolation = 6;  // "Interpolation S-Kurve kubisch"
    bool alignShift = true;
    bool alignRotate = true;
    bool alignZoom = true;
    bool alignDetail = false;
    bool alignMicroDetails = false;
    bool alignGenetic = true;
    bool deGhostGroup = false;
    bool deGhostLocal = true;
    int deGhostMethod = 2;               // "Menschen/Tiere"
    float deGhostBlend = 0.5f;           // 0..200, centre 100
    float deGhostSlider = 49.0f / 99.0f;  // 1..100, centre 50
    bool panorama = false;
    bool showAgain = true;
    // The white-balance choice in kelvin; negative for "automatisch".
    float whiteBalanceTemperature = -1.0f;
    // Alignment sliders of stacking and the manual alignment; never stored.
    float alignAccuracy = 49.0f / 99.0f;  // 1..100, centre 50
    float alignSearchRadius = 0.5f;       // 0..100, centre 50

    // Alignment quality 0..3: the highest checked button; 1 when none is checked.
    int AlignQuality() const;
    // Denoise quality 0..2: the highest checked button; 1 when none is checked.
    int DenoiseQuality() const;
    // 1..9: the first checked image-type button; 0 when none is checked.
    int ImageTypeIndex() const;
    // What loading, alignment, de-ghosting and merging read.
    SLoadOptions Snapshot() const;

    bool operator==(const SRawDevState&) const = default;
};
