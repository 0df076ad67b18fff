#pragma once
// The guide map of the overlay-gain operators: a 15-bit plane (0..32767 in signed 16-bit samples)
// that is filled from the picture or from fixed values, blurred widely, and compared with each
// pixel's own luminance through an overlay blend. Internal to MP_SoftContrast.cpp,
// MP_OverlayGain.cpp and MP_Highlights.cpp.
//
// Shared notation: Y the pixel's luminance (unit range), m = blurred guide value / 32767,
// overlay o(Y, m) = 2 Y m when Y < 0.5, else 1 - 2 (1 - Y) (1 - m), and the gain
// E = max(0, 1 - |s| + |s| o / (0.001 + Y)) for a strength s. With s = 0 the gain is exactly 1.
#include <cmath>
#include <memory>

#include "MP_Params.h"

// The colour map of the adaptive luminance mode for a picture (bytesPerPixel per pixel), filled by
// MP_calcTMcalcColmap with sizeFactor: null with *status MP_SUCCESS outside the mode (or in a mode
// that writes no map), null with MP_OUTOFMEMORY when it cannot be had.
std::unique_ptr<unsigned short[]> MP_softColourMap(const unsigned short* img, int width, int height,
                                                  int bytesPerPixel, float sizeFactor, int* status);
// Whether the adaptive luminance mode writes a colour map (a mode without exponent bits writes none).
bool MP_softColourMapInUse();

// A guide plane of width x height samples, null when the memory cannot be had or the process could
// not also take the blur's work plane of the same size (MP_MemoryAvailableFor), before any is taken.
std::unique_ptr<short[]> MP_allocGuide(int width, int height);

// The luminance guide of the picture img (stride 16-bit values per pixel): per pixel
// L15 = (wr R + wg G + wb B) >> 15 with w = trunc(16384 * lumr / lumg / lumb), or with a colour map
// (cr R >> 1 + cg G >> 1 + cb B >> 1) >> 15; stored as 32767 - L15 when invert. Band runners:
// MP_SUCCESS or MP_CANCELLED.
int MP_fillLuminanceGuide(const unsigned short* img, int stride, int width, int height, const MP_Params* params,
                          const unsigned short* colourMap, bool invert, short* guide);

// Blurs the guide in place: kernel size K in `passes` box passes of radius K / passes, through the
// wrapping blur in panorama mode when wrapAllowed, else the task-pool blur. The blur's status: a
// blur that cannot have its work buffer gives MP_OUTOFMEMORY (the guide is then not blurred and
// must not be used).
int MP_blurGuide(short* guide, int width, int height, int kernelSize, int passes, bool wrapAllowed);

inline float MP_overlayOf(float Y, float m) { return Y < 0.5f ? 2.0f * Y * m : 1.0f - 2.0f * (1.0f - Y) * (1.0f - m); }

inline float MP_overlayGain(float Y, float m, float strength)
{
    const float a = std::fabs(strength);
    const float E = 1.0f - a + a * MP_overlayOf(Y, m) / (0.001f + Y);
    return E > 0.0f ? E : 0.0f;
}

// Index of a unit-range value in a 65,536-entry table, truncated and limited to 0..65535.
inline int MP_guideTableIndex(float v)
{
    const float f = v * 65535.0f;
    return f >= 65535.0f ? 65535 : (f > 0.0f ? static_cast<int>(f) : 0);
}

// Kernel size 2 trunc(0.5 max(width, height) factor), in single precision in that order.
inline int MP_guideKernelSize(int width, int height, float factor)
{
    const float side = static_cast<float>(width > height ? width : height);
    return 2 * static_cast<int>(0.5f * side * factor);
}
