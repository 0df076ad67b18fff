#pragma once
// Detail mask of the masked operators (masked luminance sharpening, masked luminance denoise and
// masked local contrast): a 16-bit grey plane that is high where the picture has fine structure
// and low in flat areas. The operator applies its effect in proportion to the mask and can lay
// the mask over its result for the user to see.
//
// All three operators read the same controls (rows of their MP_Params):
//   p[0][0]  size factor of the colour map (adaptive luminance mode only)
//   p[2][0]  details d          shapes the variance curve
//   p[3][0]  mask smoothing     blur radius b = p[3][0] * 50 * previewscalingfactor
//   p[4][0]  luminance add      e = sign(p - 0.5) * (2 (p - 0.5))^2: brightens the mask in the
//                               highlights (e > 0) or in the shadows (e < 0)
//   p[5][0]  mask inversion     on when trunc(p + 0.4) != 0
//   p[6][0]  mask display       strength trunc(16384 * p), shown when above 2
//
// The chain (MP_MT_calcPixelMaskDetail), each pass one batch of row bands on the task pool:
//   colour map (adaptive mode) -> luminance plane -> detail measure -> min/max -> normalise ->
//   blur (b >= 1) -> min/max -> normalise -> invert (when on).
// The operator then applies its effect and, last, MP_MT_calcPixelMaskShow paints the mask.
//
// The passes use this file's static pass record: only one chain runs at a time, from one thread.
// Operators that interleave passes of their own may also run the task bodies themselves with a
// record of their own (MP_DetailMaskVars) handed over in TaskFuncParams::vparams.
#include "MP_Status.h"

struct MP_Params;
struct TaskFuncParams;

inline constexpr int MP_DETAILMASK_MINMAX_BANDS = 32;  // most bands of a min/max pass
inline constexpr int MP_DETAILMASK_GEOMETRY_ROW = 9;   // geometry row of the three operators
inline constexpr int MP_DETAILMASK_SHOW_ONE = 16384;   // show strength of a fully opaque overlay

// Pass variables read by the task bodies (through TaskFuncParams::vparams); the MP_Params
// record comes from TaskFuncParams::params.
struct MP_DetailMaskVars {
    int width = 0;
    int height = 0;
    const unsigned short* source = nullptr;  // 16-bit RGB, sourceStride values a pixel
    int sourceStride = 3;
    unsigned short* destination = nullptr;  // 16-bit RGB, destinationStride values a pixel
    int destinationStride = 3;
    unsigned short* luminance = nullptr;        // width * height
    unsigned short* mask = nullptr;             // width * height
    const unsigned short* colourMap = nullptr;  // 3 weights a pixel, or null
    float details = 0.0f;                       // d, 0..1
    float luminanceAdd = 0.0f;                  // e, -1..1
    float signValue = 1.0f;                     // below 0: the detail pass stores 65535 - v
    int normMin = 0;
    int normMax = 0;
    int bandMin[MP_DETAILMASK_MINMAX_BANDS] = {};
    int bandMax[MP_DETAILMASK_MINMAX_BANDS] = {};
    int showStrength = 0;  // 0..16384
    int geometryRow = MP_DETAILMASK_GEOMETRY_ROW;
};

// Values the chain derives from the rows (see the top of this file). details is limited to
// 0..1, luminanceAdd to -1..1 and showStrength to 0..16384; a control that is not a number
// counts as 0.
struct MP_DetailMaskControls {
    float details;
    float luminanceAdd;
    float smoothing;  // b; the mask is blurred when b >= 1 (radius trunc(b), 2 passes when b > 1)
    bool invert;
    int showStrength;
};
MP_DetailMaskControls MP_DetailMaskReadControls(const MP_Params* params);
// Sign value of masked local contrast: (p[1][0] - 0.25) * 5 (the two other operators use 1).
float MP_DetailMaskLocalContrastSign(const MP_Params* params);

// The planes of one chain, owned for the duration of the operator's call.
struct MP_DetailMaskPlanes {
    int width = 0;
    int height = 0;
    unsigned short* luminance = nullptr;
    unsigned short* mask = nullptr;
    unsigned short* colourMap = nullptr;  // only in adaptive mode, and only when it could be had

    MP_DetailMaskPlanes() = default;
    MP_DetailMaskPlanes(const MP_DetailMaskPlanes&) = delete;
    MP_DetailMaskPlanes& operator=(const MP_DetailMaskPlanes&) = delete;
    ~MP_DetailMaskPlanes() { release(); }

    // Luminance plane and mask (and the colour map when asked for; failing that, none is used).
    // MP_SUCCESS, MP_NORESOLUTION for an empty picture, MP_OUTOFMEMORY (nothing kept) when the
    // size is not representable or a plane cannot be allocated.
    int allocate(int width, int height, bool withColourMap);
    void release();
};

// Steps up to the inversion, on the source of an operator call (bytes per pixel as the driver
// got them; even numbers of at least 6). Allocates the planes (colour map when the adaptive
// luminance mode is above 0, the source has three values a pixel and one of the exponent bits is
// set; otherwise the fixed luminance weights of params are used). Results: MP_SUCCESS;
// MP_ZEROPOINTER for a null buffer, record or planes; MP_NORESOLUTION for an empty picture or
// unusable bytes per pixel; MP_OUTOFMEMORY when the planes cannot be allocated (nothing is run) or
// the mask blur cannot get its memory (an unsmoothed mask is no result to go on with);
// MP_CANCELLED when the cancel request stopped it.
int MP_MT_calcPixelMaskDetail(int width, int height, const unsigned short* source, int sourceBytesPerPixel,
                              int destinationBytesPerPixel, MP_Params* params, float signValue,
                              MP_DetailMaskPlanes* planes);
// The same chain with the controls given rather than read from rows 2 to 6 (plain local contrast
// fixes them: details 0.8, no luminance term, smoothing 20 * previewscalingfactor, no inversion).
int MP_MT_calcPixelMaskDetail(int width, int height, const unsigned short* source, int sourceBytesPerPixel,
                              int destinationBytesPerPixel, MP_Params* params, float signValue,
                              const MP_DetailMaskControls& controls, MP_DetailMaskPlanes* planes);

// Lays the effective mask (mask times the masking curve MP_temp2_table of the luminance, which
// the operator fills first) over the destination with strength showStrength / 16384; only when
// showStrength > 2 (else nothing happens). With params->geometry_needed set, the selective
// opacity of geometryRow limits it; the operator must have prepared that row
// (MP_calcPrepareGeometry). Results as MP_MT_calcPixelMaskDetail.
int MP_MT_calcPixelMaskShow(const MP_DetailMaskPlanes* planes, unsigned short* destination,
                            int destinationBytesPerPixel, MP_Params* params, int showStrength, int geometryRow);

// Task bodies (rows y_start..y_end - 1 of the band).
// Luminance plane: (R wR + G wG + B wB) >> 14 with w = trunc(16384 * lum) of params, or
// (R mR + G mG + B mB) >> 15 with the colour map's weights when one is given and the adaptive
// mode is on; limited to 65535.
void MP_TaskPreLumPic_calcPixelMask(TaskFuncParams t);
// Detail measure: weighted variance of the 3 x 3 neighbourhood through the details curve, plus
// the luminance term; see MP_DetailMask.cpp.
void MP_TaskPreDetf323x3_calcPixelMask(TaskFuncParams t);
// Smallest and largest non-zero mask value of the band into bandMin/bandMax[task_index]
// (65535 and 0 when there is none); task_index must be below 32.
void MP_TaskPreDetMinMax_calcPixelMask(TaskFuncParams t);
// v' = ((v - lo) * 16383 / (hi - lo)) * 4 limited to 0..65535 (hi = lo + 1 when hi <= lo).
void MP_TaskPreDetNorm_calcPixelMask(TaskFuncParams t);
// v' = 65535 - v.
void MP_TaskPreDetInvert_calcPixelMask(TaskFuncParams t);
// The overlay of MP_MT_calcPixelMaskShow on the destination.
void MP_TaskPreDetShow_calcPixelMask(TaskFuncParams t);
