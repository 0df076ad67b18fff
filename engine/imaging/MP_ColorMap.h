#pragma once
// Colour map: a per-pixel set of channel weights that follows each pixel's dominant colour.
//
// When the adaptive luminance-per-pixel mode (MP_UI_GetAdaptiveLumPerPixelMode) is on, operators
// compute luminance as (R * mR + G * mG + B * mB) >> 15 with the map's weights of the pixel
// instead of the fixed luminance weights. The map is a 16-bit RGB buffer (three values a pixel)
// whose three weights sum to at most 32,767.
//
// Bits of the adaptive mode read here:
//   0x100, 0x200, 0x400, 0x800  exponent 1, 2, 3 or 4 of the channel weights (the largest set
//                               bit wins; with none set the map is not written at all);
//   0x20, 0x40, 0x80            2, 3 or 4 smoothing passes (0x80 before 0x40 before 0x20; else 1);
//   0x1000, 0x2000              smoothing radius 0.05 or 0.1 of the smaller side (0x2000 first;
//                               else 0.2), times the caller's size factor.
//
// Both pool functions keep their pass record per call.

#include <memory>

#include "MP_Status.h"

struct TaskFuncParams;

// Pass record of this file's task bodies (handed over in TaskFuncParams::vparams).
struct MP_ColmapVars {
    int width = 0;
    int height = 0;
    int exponent = 0;  // colour map: 1..4
    int radius = 0;    // box blur: r
    const unsigned short* src = nullptr;
    unsigned short* dst = nullptr;
};

inline constexpr int MP_COLMAP_WEIGHT_ONE = 32767;  // sum of the three weights of a pixel

// Exponent 1..4 chosen by the mode's bits 0x100..0x800 (the largest set one), 0 when none is set.
int MP_ColmapExponent(int mode);

// Smoothing of a width x height map: passes P (bits 0x80/0x40/0x20: 4/3/2, else 1), fraction
// f (bits 0x2000/0x1000: 0.1/0.05, else 0.2) and radius max(P, trunc(min(width, height) *
// (f * sizeFactor))). A size factor that is not a finite positive number gives radius P.
struct MP_ColmapSmoothing {
    int radius;
    int passes;
};
MP_ColmapSmoothing MP_ColmapCalcSmoothing(int mode, int width, int height, float sizeFactor);

// Builds the colour map of a 16-bit RGB source (three values a pixel) with the current adaptive
// mode, then blurs it in place with MP_MT_BlurUnsignedShort3BufferKernelSize(radius, passes,
// width, height, map, map, sourceBytesPerPixel, destinationBytesPerPixel).
// Per pixel: c = channel * (1 / 65535) + 0.001; weight = trunc(c^n * 32767 / (r^n + g^n + b^n)).
// No result: null buffers or an empty picture leave the map untouched; a failing blur leaves the
// map unsmoothed. source and colourMap may be the same buffer.
void MP_calcTMcalcColmap(const unsigned short* source, unsigned short* colourMap, int width, int height,
                         int sourceBytesPerPixel, int destinationBytesPerPixel, float sizeFactor);

// The colour map of an operator whose luminance follows the adaptive mode: null outside the mode
// (MP_UI_GetAdaptiveLumPerPixelMode() <= 0, *status MP_SUCCESS); in the mode a map of the picture's
// size (three 16-bit weights a pixel) filled by MP_calcTMcalcColmap with sizeFactor (0.25 for the
// gradation curves and light and shadow, the first slider for the soft and local contrast drivers),
// or null with *status MP_OUTOFMEMORY when it cannot be had. The caller owns the map.
std::unique_ptr<unsigned short[]> MP_AdaptiveColourMap(const unsigned short* source, int width, int height,
                                                       int sourceBytesPerPixel, float sizeFactor, int* status);

// Box blur of a colour map: passes of radius r = radius / passes (limited to width - 1), each a
// horizontal average of the three channels over the 2r pixels x - r .. x + r - 1 (edge pixels
// repeated) from source into a temporary in row bands, then the same vertically into destination
// in column bands, divided by 2r as ((65536 / 2r) * (sum >> 8)) >> 8. Every pass reads source
// again, so passes only compound when source and destination are the same buffer.
// bytesPerPixel is kept for the callers' sake: the temporary always holds three 16-bit values a
// pixel. Results: MP_SUCCESS (also when r or passes is not positive: nothing happens);
// MP_OUTOFMEMORY when the temporary cannot be allocated or the size is not representable;
// MP_ZEROPOINTER for a null buffer; MP_NORESOLUTION for width or height <= 0; MP_CANCELLED when
// the cancel request dropped bands (destination then incomplete).
int MP_MT_BlurColmap(int radius, int passes, int width, int height, const unsigned short* source,
                     unsigned short* destination, int unused, int bytesPerPixel);

// Task bodies (rows y_start..y_end - 1; the vertical blur columns x_start..x_end - 1).
void MP_task_calcTMcalcColmap(TaskFuncParams t);
void MP_hor_BlurColmap(TaskFuncParams t);
void MP_vert_BlurColmap(TaskFuncParams t);
