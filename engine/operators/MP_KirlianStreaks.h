#pragma once
// The streak machinery of the glow, flow, smoke and fire operators: a luminance plane, the gradient
// data (direction and relative contrast of every pixel against its neighbourhood), glow streaks
// sent along that direction into a shared glow layer, and the merges of a glow layer with a picture.
// Tasks only: a driver owns every buffer, fills one MP_StreakPass and queues the tasks with it as
// their pass record (MP_PassRecord(pass)); the runners below queue them as the drivers do.
//
// Pictures are 16-bit RGB. The base image has three values a pixel; the source and destination of a
// merge have sourceStride and destinationStride values a pixel (the first three are read and written).
//
// Luminance plane (MP_TaskPre2_calcPixelKirlian, row bands): one float a pixel,
//   ((trunc(16384 lumg) G + trunc(16384 lumr) R + trunc(16384 lumb) B) >> 14) / 65535 of the base.
//
// Gradient data (MP_Task_calcPixelKirlianData, row bands; needs one work slot per concurrent band,
// see MP_runStreakData). For pixel (x, y) with D = (lumr R + lumg G + lumb B) / 65535 of the base (a
// float sum, not the plane's value) and d = D - plane(x + dx, y + dy) over the window rows dy = -Rk
// .. Rk and columns dx = -h(dy) .. h(dy), both clipped to the picture (h the superquadric half-width
// of row dy, at most Rk + 1), with the weight w(j) = sign(j) Rk / (|j| + 1) (0 at j = 0, so the
// centre counts only in S and N):
//   Gx = sum d w(dx), Ax = sum |w(dx)|, Gy = sum over rows (row sum of d) w(dy),
//   Ay = sum over rows (row sample count) |w(dy)|, S = sum d, N = sample count;
//   red = 10 Gx / Ax + 0.5 (Gx + 0.5 when Ax <= 0), blue likewise from Gy, Ay, green = S / (D + 0.001)
//   / N * 0.5 + 0.5; each clamped to 0..1 and stored as trunc(65535 v). 0.5 is neutral; a streak
//   starts along (red - 0.5, blue - 0.5) * 2s, which for s = 1 points towards darker neighbours.
// The sums are formed per row as running sums over the half-widths (a few operations per window
// row and pixel instead of one per window sample); a pixel's value does not depend on the bands.
//
// Glow streaks (MP_Task_calcPixelKirlianStreaks, row bands): M = the number of multiplications of I0
// by q until it drops below 0.0001 (at most 5000; 0 when I0 < 0.0001). From every pixel with gradient
// data r, g, b (/ 65535): L = (2 |g - 0.5| - 0.005) (width height)^(1/4) 0.5 * 5000; no streak when
// L < 1; n = trunc(min(L, M)) deposits of K I, K starting at the base colour and moving by (tint - K) /
// min(L, M) per deposit, I starting at I0 and multiplied by q per deposit; start direction (dx, dy) =
// ((r - 0.5) 2s, (b - 0.5) 2s).
//   Curved walk (|c| >= 0.001 or u >= 0.001): from p = (x, y): deposit at P = trunc(p); after it dx +=
//   (red(P) - 32767) c / 65535 + randx(P) u / 65535, p.x += dx, stop when trunc(p.x) leaves the
//   picture; then the same for y with blue and randy. red, blue are the raw 16-bit gradient values.
//   Straight walk otherwise: deposits at trunc(x + k dx), trunc(y + k dy), k = 0 .. n - 1, stopping at
//   the first one outside (column tested first).
// Deposits go into the glow layer in fixed point (MP_STREAK_GLOW_ONE per unit, truncated) with
// atomic adds: streaks of different bands may reach one pixel at once, none is lost, and integer sums
// do not depend on their order, so the layer is the same for any number of threads.
//
// Merges (row bands), per pixel with source S and base B in the unit range:
//   MP_Task_calcPixelKirlianMergeAdditive: E = min(1, f B + glow glowScale); geometry (when
//     pass.geometry: opacity <= 0 keeps the source exactly), layer blend, geometry blend; trunc(65535 v).
//   MP_Task_calcPixelKirlianMergeAdditiveReduced: E = f B + glow glowScale, 0 below 0, 65535 above 1.
//   MP_Task_calcPixelKirlianMergeAlpha: with the float glow g of the column-stored layer (index x height
//     + y), a = (f (gR + gG + gB) + 1) / (R + G + B + 1), E = S + f g a; layer blend, no geometry.
//   MP_Task_calcPixelKirlianMergeAlphaReduced: the same E clamped to 0..1.
//   MP_Task_calcPixelKirlianMergeDarkenReduced: with the density a of the column-stored plane (index
//     x height + y): k = 1 - sqrt(3 a), k < 0 gives k = 0 and w = 1, else w = 1 - k; E = S k + colour w;
//     layer blend, no geometry. Density 0 returns the source, 1/3 or more the merge colour.
// Each merge reads of the source only the pixel it writes, so source and destination may be one
// buffer (not the base image or a glow layer).
//
// Concurrency: tasks of one pass read the pass record and the buffers prepared before it, write only
// their own rows (streaks: only through the atomic adds). One driver call at a time per record.
#include <cstdint>

#include "MP_OperatorTail.h"
#include "MP_Task.h"

struct MP_Params;

inline constexpr int MP_STREAK_MAX_RADIUS = 50;                           // largest table radius Rk
inline constexpr int MP_STREAK_MAX_HALFWIDTH = MP_STREAK_MAX_RADIUS + 1;  // odd half-widths reach Rk + 1
inline constexpr double MP_STREAK_GLOW_ONE = 4294967296.0;                // fixed-point glow of one unit

struct MP_StreakPass {
    int width = 0, height = 0;
    float lumr = 0.299f, lumg = 0.587f, lumb = 0.114f;

    const unsigned short* base = nullptr;  // base image, three values a pixel
    float* plane = nullptr;                // luminance plane, width * height
    unsigned short* gradient = nullptr;    // gradient data, three values a pixel

    // Window of the gradient data (MP_setStreakWindow).
    int radius = 1;                                      // Rk, 1 .. MP_STREAK_MAX_RADIUS
    int halfWidth[2 * MP_STREAK_MAX_RADIUS + 1] = {};    // h(dy) at dy + MP_STREAK_MAX_RADIUS
    float weight[2 * MP_STREAK_MAX_HALFWIDTH + 1] = {};  // w(j) at j + MP_STREAK_MAX_HALFWIDTH
    float* work = nullptr;  // work slots of the gradient-data bands (MP_streakWorkFloats each)
    int workSlots = 0;

    // Glow streaks.
    float I0 = 0.0f, q = 0.0f, c = 0.0f, s = 1.0f, u = 0.0f;
    float tint[3] = {1.0f, 1.0f, 1.0f};
    const short* random = nullptr;  // random field: x, y per pixel, row by row
    std::uint64_t* glow = nullptr;  // fixed-point glow layer, three values a pixel, row by row
    int tileColumns = 128, tileRows = 128;  // tiles of MP_runKirlianStreaks
    bool wideLanes = true;  // MP_runKirlianStreaks: eight curved streaks a step where the processor can

    // Merges.
    const unsigned short* source = nullptr;
    unsigned short* destination = nullptr;
    int sourceStride = 3, destinationStride = 3;
    float f = 1.0f;          // share of the base (additive) or of the glow (alpha)
    float glowScale = 0.0f;  // additive merges: unit glow of one fixed-point step
    MP_OperatorLayer layer;
    bool geometry = false;                 // additive merge: geometry sets in use, read from params
    const MP_Params* params = nullptr;     // with its geometry row prepared
    const float* columnGlow = nullptr;     // alpha merges: three floats a pixel; darken merge: one
    float colour[3] = {0.0f, 0.0f, 0.0f};  // darken merge colour
};

// Rk = clamp(radius, 1, 50); the half-widths of MP_setKernelSuperquadricTable(Rk) with the record's
// kernel exponent (capped at Rk + 1) and the weights w(j) for |j| <= Rk + 1.
void MP_setStreakWindow(MP_StreakPass& pass, int radius, const MP_Params* params);
// Floats of one gradient-data work slot for the pass's width and radius.
std::uint64_t MP_streakWorkFloats(const MP_StreakPass& pass);

// Task bodies (vparams: the MP_StreakPass).
void MP_TaskPre2_calcPixelKirlian(TaskFuncParams t);
void MP_Task_calcPixelKirlianData(TaskFuncParams t);
void MP_Task_calcPixelKirlianStreaks(TaskFuncParams t);
void MP_Task_calcPixelKirlianMergeAdditive(TaskFuncParams t);
void MP_Task_calcPixelKirlianMergeAdditiveReduced(TaskFuncParams t);
void MP_Task_calcPixelKirlianMergeAlpha(TaskFuncParams t);
void MP_Task_calcPixelKirlianMergeAlphaReduced(TaskFuncParams t);
void MP_Task_calcPixelKirlianMergeDarkenReduced(TaskFuncParams t);

// Runners; each returns the band runner's status (MP_CANCELLED when a cancel dropped bands).
// The luminance plane, and any merge task, in one batch of row bands.
int MP_runStreakRows(MP_TaskFunc task, MP_StreakPass& pass);
// The gradient data in batched bands without progress. Allocates its work slots (one per thread);
// MP_OUTOFMEMORY when they cannot be had (nothing written).
int MP_runStreakData(MP_StreakPass& pass);
// The glow streaks of every pixel, walked tile by tile (pass.tileColumns x pass.tileRows pixels) with
// plain adds into the tile a task owns, reporting progress as the seeds' rows start: the layer of
// MP_Task_calcPixelKirlianStreaks over all rows, for any tiles and threads. Straight streaks without
// the vector lanes run as those tasks (MP_runStreakWalk, 8 rows a task). MP_CANCELLED when a cancel
// dropped tiles, MP_OUTOFMEMORY when the streaks' queues could not grow (the layer is then incomplete).
int MP_runKirlianStreaks(const MP_StreakPass& pass);
// A walk task (streaks, or a driver's own) in max(1, trunc(rows / (threads * rowsPerTask))) batches of
// four bands a thread, reporting progress rows done / rows after each.
int MP_runStreakWalk(MP_TaskFunc task, void* record, int rows, int rowsPerTask);
// The largest value of the fixed-point glow layer into *maximum, in one batch of row bands.
int MP_streakGlowMaximum(const MP_StreakPass& pass, std::uint64_t* maximum);

// The drivers' shared first steps.
// The base image of the streak operators: MP_calcPixelLocalContrast of src (srcBpp bytes a pixel)
// into base (three values a pixel) with "Radius" 0.2, "Stärke" 0, a flat mask at 1, no layer and
// no geometry, on a copy of params. Its status; MP_OUTOFMEMORY without the copy.
int MP_reduceStreakContrast(int width, int height, const unsigned short* src, int srcBpp, unsigned short* base,
                            const MP_Params* params);
// The luminance plane of pass.base, the window (Rk = clamp(trunc(25 psf unit_kernel_multiplier), 1,
// 50)) and the gradient data, whose red and blue get MP_MT_BlurUnsignedShort3RBBufferKernelSize(5 k,
// 5 passes) in place when k > 0. When print, the stage lines "create tables", "create gradient
// data" and "smooth gradient data", each timed from stamp, which is left at the last line.
int MP_runStreakGradient(MP_StreakPass& pass, const MP_Params* params, int k, bool print, double& stamp);
// One fixed-point deposit (MP_STREAK_GLOW_ONE a unit, truncated); 0 for a value that is not positive.
inline std::uint64_t MP_fixedStreakGlow(float value)
{
    // Below 2^31 units the scaled value, exact in float as in double, converts through the signed
    // 64-bit integer: the same truncation in one instruction (the streak walks convert every deposit).
    if (value > 0.0f && value < 2147483648.0f)
        return static_cast<std::uint64_t>(static_cast<std::int64_t>(value * 4294967296.0f));
    return value > 0.0f ? static_cast<std::uint64_t>(static_cast<double>(value) * MP_STREAK_GLOW_ONE) : 0;
}
