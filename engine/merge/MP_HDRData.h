#pragma once
// The merge record and the framework shared by every weight operator of the merge.
//
// A merge fills one MP_HDR_DATA, runs one weight kernel per exposure (source: the exposure,
// destination: its 16-bit weight map), normalises the maps against each other, smooths them and
// fuses the exposures. This header holds what those steps share:
//   - the record itself and the collection of its present slots;
//   - the weight encoding (a weight w in 0..1 is stored as trunc(w * 65534 + 1));
//   - the weight parameters a driver reads from MP_Params (radius, bilateral exponent, gain);
//   - the integer luminances L14 / L16 of the pixel passes;
//   - a pass runner that fans a task body out in bands and tells the driver whether every band
//     ran (a cancel request drops bands; a driver then reports MP_CANCELLED, never success);
//   - the shared work tables and the spatial weights of the neighbourhood operators;
//   - the merge's per-exposure parameters, weight kernel choice, progress steps and smoothing;
//   - the split of a picture into the 32 row-band jobs of the class layer's job runner;
//   - the fusion's three EV trackers, updated under one lock.
#include <cstddef>
#include <cstdint>

#include "MP_Status.h"
#include "MP_Engine.h"
#include "MP_Params.h"
#include "MP_Prepare.h"
#include "MP_Task.h"

struct FIBITMAP;  // image-library bitmap of the float fusions

inline constexpr int MP_MAX_HDR_IMAGES = 19;  // exposure slots of a merge
inline constexpr int MP_HDR_MUL = 65534;      // weight encoding: trunc(w * MUL + ADD)
inline constexpr int MP_HDR_ADD = 1;
inline constexpr int MP_MAX_HDR_KERNELSIZE = 50;  // radius of the "Radius" control at 1.0
inline constexpr int HDR_WEIGHT_POWER = 3;        // exposure gain G = (2 * p[2][0])^3
inline constexpr int MP_HDR_JOBS = 32;            // row-band jobs of the job runner per pass

// ---------------------------------------------------------------------------------------------
// The merge record. The merge zeroes it, fills it and hands its address to the normalisation,
// fusion, detail merges, de-ghosting balance and read-outs. Slot i of image, weightmap,
// manualweightmap, synthetic, globalweight and ev describe one exposure; the merge packs the
// active exposures into slots 0..n-1 and leaves the remaining pointers null.
struct MP_HDR_DATA {
    int width;                                        // picture width in pixels
    int height;                                       // picture height in pixels
    unsigned short* image[MP_MAX_HDR_IMAGES];         // 16-bit RGB exposures
    unsigned short* weightmap[MP_MAX_HDR_IMAGES];     // 16-bit automatic weight maps
    short* manualweightmap[MP_MAX_HDR_IMAGES];        // 16-bit signed manual weights, 0 neutral
    int synthetic[MP_MAX_HDR_IMAGES];                 // 1: derived from another by an EV shift
    float globalweight[MP_MAX_HDR_IMAGES];            // 0..1, 0.5 unless the user changes it
    float ev[MP_MAX_HDR_IMAGES];                      // exposure value
    int reserved[MP_MAX_HDR_IMAGES];                  // not read by the engine
    unsigned short* master;                           // master exposure's image (16-bit RGB)
    unsigned short* result;                           // merged picture (16-bit RGB)
    unsigned short* depthmap;                         // written by the depth-map fusion
    std::int64_t reserved2;                           // not read by the engine
    float p[MP_MAX_PARAMETER][MP_MAX_PARAMETERSETS];  // merge operator rows, laid out as MP_Params.p
    float previewscalingfactor;                       // preview width / full width (1 on full size)
    float sigmoid;                                    // the merge's sigmoid value, 0..1
    FIBITMAP* floatbitmap;                            // destination of the float fusions
};

// Clears every byte of the record (what the merge does before filling it).
void MP_HDRClearData(MP_HDR_DATA* record);

// Slots whose weight map is present, in slot order; returns their number (0 for a null record).
// maps (and slots, when not null) receive up to MP_MAX_HDR_IMAGES entries.
int MP_HDRCollectWeightmaps(const MP_HDR_DATA* record, unsigned short** maps, int* slots);
// Slots whose image, weight map and manual weight map are all present (the exposures that take
// part in a fusion), in slot order; returns their number.
int MP_HDRCollectParticipants(const MP_HDR_DATA* record, int* slots);
// Number of slots holding an image.
int MP_HDRCountImages(const MP_HDR_DATA* record);

// Pixels of a width x height picture, or -1 when MP_CheckPicture refuses the size (a side below 1
// or more than MP_MAX_PIXELS pixels). Every buffer size is derived from it.
std::int64_t MP_HDRPixelCount(int width, int height);

// ---------------------------------------------------------------------------------------------
// Weight encoding: 65535 for w > 1, else trunc(w * 65534 + 1). A negative weight is stored as 1
// (no weight in 0..1 is stored as 0) and a weight that is not a number as 0.
inline unsigned short MP_HDREncodeWeight(float w)
{
    if (w > 1.0f) return 65535;
    if (w >= 0.0f)
        return static_cast<unsigned short>(w * static_cast<float>(MP_HDR_MUL) + static_cast<float>(MP_HDR_ADD));
    if (w < 0.0f) return 1;
    return 0;  // not a number
}

// ---------------------------------------------------------------------------------------------
// Weight parameters of MP_Params (rows 0, 1, 3 from the operator, 2 and 5 set per exposure)

// G = (2 * p[2][0])^3: 0.125 for an exposure weight of 0.25, 1 for 0.5, 8 for 1.
float MP_HDRExposureGain(const MP_Params* params);
// b = (1 - p[1][0]) * span + 0.001; span is 1.99 for every operator but one (1.999).
float MP_HDRBilateralExponent(const MP_Params* params, float span = 1.99f);

// Radius, loop step and effective radius of a neighbourhood operator.
struct MP_HDRKernelGeometry {
    int radius;     // R = trunc(50 * p[0][0] * previewscalingfactor * unit_kernel_multiplier),
                    //     rounded down to a multiple of the step
    int loopstep;   // s = MP_calcLoopstep(loopstep, R, params), at least 1
    int effective;  // R' = max(R, 1), at most MP_MAX_KERNEL_HEIGHT
};
// The one merge-walk geometry: the CPU drivers call it per run, and MP_CompleteKernelParams stores
// it in the record (hdr_radius, hdr_loopstep) for the device kernels.
MP_HDRKernelGeometry MP_HDRCalcKernelGeometry(const MP_Params* params);

// Integer luminance weights: trunc(lum * one) per channel, one = 16383 (L14) or 16384 (L16).
struct MP_HDRLumWeights {
    std::int64_t r, g, b;
};
MP_HDRLumWeights MP_HDRMakeLumWeights(const MP_Params* params, int one);
// (r * R + g * G + b * B) >> 14, masked to the 16 bits of a table index.
inline int MP_HDRLuminance(const MP_HDRLumWeights& w, unsigned R, unsigned G, unsigned B)
{
    return static_cast<int>((w.r * R + w.g * G + w.b * B) >> 14) & 0xFFFF;
}

// ---------------------------------------------------------------------------------------------
// Pass runner. The task body receives base with its band (y_start, y_end) and base.vparams;
// the result is MP_SUCCESS when every band of [0, count) ran, MP_CANCELLED when the cancel
// request dropped bands (their rows or entries keep what they held), MP_NORESOLUTION for a
// negative count.

// The task record of a weight pass over a call's pass variables v (with members src and dst).
template <class Vars>
TaskFuncParams MP_HDRPassRecord(Vars& v, MP_Params* params)
{
    return MP_PassRecord(v, const_cast<unsigned short*>(v.src), v.dst, params);
}

// One batch of T bands over count rows or table entries (tables: count = 65536).
int MP_HDRRunOneBatch(MP_TaskFunc body, TaskFuncParams base, int count);
// Batches of T bands of about 64 rows, waiting after each batch; no progress message.
int MP_HDRRunBatched(MP_TaskFunc body, TaskFuncParams base, int rows);

// ---------------------------------------------------------------------------------------------
// Work tables, shared scratch of the weight operators: filled at the start of every driver
// call and meaningless after it. A difference table f over d = -65535..65535 is stored at entry
// 65536 + d; its fill writes f(k) at 65536 + k and at 65535 - k for k = 0..65535.
// MP_temp_table (131,072 floats) is the engine's (MP_Engine.h); the others live here.
inline constexpr int MP_HDR_DIFFERENCE_TABLE_SIZE = 131072;
inline constexpr int MP_HDR_TABLE_SIZE = 65536;
inline constexpr int MP_LOCALEXP_SIDE = 2 * MP_MAX_KERNEL_HEIGHT + 1;  // 1001
static_assert(MP_TEMP_TABLE_SIZE >= MP_HDR_DIFFERENCE_TABLE_SIZE, "MP_temp_table holds difference tables");

extern int MP_itemp_table[MP_HDR_DIFFERENCE_TABLE_SIZE];
extern int MP_itemp2_table[MP_HDR_TABLE_SIZE];
extern float MP_temp2_table[MP_HDR_TABLE_SIZE];
extern float MP_temp3_table[MP_HDR_TABLE_SIZE];
extern float MP_temp4_table[MP_HDR_DIFFERENCE_TABLE_SIZE];
extern float MP_temp5_table[MP_HDR_TABLE_SIZE];
// Spatial weights: entry (dy + 500) * 1001 + (dx + 500) for offsets -500..500.
extern float localexp[MP_LOCALEXP_SIDE * MP_LOCALEXP_SIDE];

template <class T>
inline void MP_HDRSetDifferenceEntry(T* table, int k, T value)
{
    table[65536 + k] = value;
    table[65535 - k] = value;
}
inline float MP_HDRLocalExp(int dx, int dy)
{
    return localexp[(dy + MP_MAX_KERNEL_HEIGHT) * MP_LOCALEXP_SIDE + (dx + MP_MAX_KERNEL_HEIGHT)];
}
// Fills localexp for dx, dy = -R'..R' (R' limited to 1..500) with MP_exp_table[q] = e^(-q / 65535),
// q = min(65535, trunc(65535 * (dx^2 + dy^2) / R'^2)): e^(-(dx^2 + dy^2) / R'^2) inside the
// circle of radius R', e^(-1) in the corners. Runs in the calling thread; needs MP_UI_Init.
void MP_HDRFillSpatialWeights(int effectiveRadius);

// Manual weights enter a fusion as W + 2 * offset: the offset of a signed manual-weight value v
// is entry v + 32768 of the manual-weight curve (filled by MP_Pre_calcPixelMWtable).
inline int MP_HDRManualWeightOffset(short v) { return MP_mwtemp_table[32768 + v]; }

// ---------------------------------------------------------------------------------------------
// The merge's weight stage (driven by the class layer)

// Fills params for the weight kernels of a merge: clears it, then previewscalingfactor from the
// record, loopstep and kernel exponent from the engine settings, the luminance weights of the
// engine's conversion and a copy of the record's rows p.
void MP_HDRInitWeightParams(const MP_HDR_DATA* record, MP_Params* params);
// Exposure weight p[2][0] = 0.75 * globalweight + 0.25.
float MP_HDRExposureWeight(float globalweight);
// Luminance exponent p[5][0] from the master EV and the exposure's EV:
// x = masterEV / ((1 + ev) * 0.5), at least 0.1. The quotient is undefined for ev = -1 (and
// not a number when an input is); such exposures get the floor 0.1, like every exposure whose
// x falls below it.
float MP_HDRLuminanceExponent(float masterEV, float ev);
// Master EV: the EV of the last exposure marked master among n; 1.0 when none is marked.
float MP_HDRMasterEV(const int* marked, const float* ev, int n);
// Slot of the master image: the last marked exposure; otherwise the last whose EV is below 0.5;
// otherwise n / 2. -1 when n is not positive.
int MP_HDRMasterSlot(const int* marked, const float* ev, int n);
// Sets p[2][0] and p[5][0] for the exposure in slot.
void MP_HDRSetExposureWeightParams(MP_Params* params, const MP_HDR_DATA* record, int slot, float masterEV);
// Kernel of the weight stage: "MP_calcPixelHDRaverage" for a single exposure, else the series'.
const char* MP_HDRWeightKernelName(int exposures, const char* seriesKernel);
// Progress step per exposure: (0.5 - o) / n, o = 0.4 when the integral fusion multiplier is at
// least 1, else 0. Progress starts at 0.01.
float MP_HDRWeightProgressStep(int exposures, float integralMultiplier);

// Smoothing of the weight maps after normalisation.
enum MP_HDRKernelKind : int {
    MP_HDRKERNEL_WEIGHT = 0,         // any weight operator
    MP_HDRKERNEL_FOCUSSTACKING = 1,  // focus-stacking operator
    MP_HDRKERNEL_DETAILREMOVE = 2,   // detail merge
};
struct MP_HDRSmoothing {
    float radius;  // blur radius (callers pass trunc(radius))
    int passes;    // blur passes
};
// glaettung: first value of the series' row 4; blurMode: MP_UI_GetBlurMode().
MP_HDRSmoothing MP_HDRCalcSmoothing(float glaettung, int width, int height, int kernelKind, float integralMultiplier,
                                    int blurMode);

// ---------------------------------------------------------------------------------------------
// Row bands of the class layer's job runner: job k = 1..32 ends at
// min(height, trunc(k * height * 0.03125)) and starts where job k - 1 ended (job 0 ends at 0).
int MP_HDRJobRowEnd(int job, int height);

// ---------------------------------------------------------------------------------------------
// EV trackers of the fusion: the smallest, second-smallest and largest fused channel value of a
// merge. The merge resets them before a fusion; the fusion jobs update them concurrently through
// MP_HDRTrackEV; the dynamic-range read-out reads them after the last band.
extern float EVmax;
extern float EVmin;
extern float EVmin2;

// EVmin = EVmin2 = 1e10, EVmax = 1e-8.
void MP_HDRResetEVTrackers();
// Updates the trackers with count values in their order, under one lock for the whole call:
// y > EVmax raises EVmax; for y > 0, y < EVmin lowers EVmin, then y < EVmin2 and y > EVmin
// lowers EVmin2.
void MP_HDRTrackEV(const float* values, int count);
