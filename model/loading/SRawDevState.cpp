/*
 * Turns the dialog's checkable buttons into the numbers the loader works with and copies the
 * dialog values into one options struct. Snapshot calls AlignQuality and DenoiseQuality, which
 * share one search over the button arrays; the image type is not part of the snapshot and comes
 * from ImageTypeIndex. Nothing here changes the state.
 */
#include "SRawDevState.h"

namespace {

// Index of the last checked button, or fallback when none is.
template <std::size_t N>
int highestChecked(const std::array<bool, N>& buttons, int fallback)
{
    // Counting down in a signed int lets the loop end at -1. Buttons {false, true, false, true}
    // give 3, as the search starts from the highest index.
    for (int i = int(N) - 1; i >= 0; --i)
        if (buttons[std::size_t(i)]) return i;
    return fallback;
}

}  // namespace

int SRawDevState::AlignQuality() const { return highestChecked(alignQuality, 1); }

int SRawDevState::DenoiseQuality() const { return highestChecked(denoiseQuality, 1); }

int SRawDevState::ImageTypeIndex() const
{
    // The search runs upwards here, so of several checked buttons the lowest wins; buttons 2 and 5
    // checked give 3 and not 6.
    for (std::size_t i = 0; i < imageTypes.size(); ++i)
        if (imageTypes[i]) return int(i) + 1;
    return 0;
}

SLoadOptions SRawDevState::Snapshot() const
{
    SLoadOptions o;
    o.scalePercent = scale;
    o.scaleFilter = scaleFilter;
    o.rotateByOrientation = orientation;
    o.rawAutoOptimize = rawOptimize;
    o.denoise = denoiseGroup;
    o.denoiseQuality = DenoiseQuality();
    // Sliders travel as fractions: the default 24/99 is position 25 of 1..100.
    o.denoiseStrength = denoiseSlider;
    o.denoiseDarkStronger = denoiseDark;
    o.denoiseHotPixels = denoiseHotPixel;
    o.optimize = optimizeGroup;
    o.optimizeExposure = optimizeExposure;
    o.optimizeDarkAreas = optimizeDarkGrey;
    o.whiteBalance = whiteBalanceGroup;
    o.whiteBalanceTemperature = whiteBalanceTemperature;
    o.colorSpace = colorSpaceGroup;
    o.colorSpaceIndex = colorSpace;
    o.alignment = alignmentGroup;
    o.alignQuality = AlignQuality();
    o.alignShift = alignShift;
    o.alignRotate = alignRotate;
    o.alignZoom = alignZoom;
    o.alignDetail = alignDetail;
    o.alignMicroDetails = alignMicroDetails;
    o.alignAutoCrop = alignAutoCrop;
    o.alignGenetic = alignGenetic;
    o.alignAccuracy = alignAccuracy;
    o.alignSearchRadius = alignSearchRadius;
    o.alignCurveType = alignInterpolation;
    o.deGhost = deGhostGroup;
    o.deGhostLocal = deGhostLocal;
    o.deGhostLocalMethod = deGhostMethod;
    o.deGhostBlend = deGhostBlend;
    o.deGhostStrength = deGhostSlider;
    return o;
}
