#pragma once
// Automatic optimisation estimates: small statistics of a 16-bit RGB picture (interleaved, rows
// without gaps) from which the optimiser chooses slider values, the re-exposure of one exposure
// towards a target brightness, and the noise-region family (test rectangles, multi-scale noise
// estimate, detail value).
//
// Grey of a pixel: R + G + B. Masks on the grey: noise N3 = 1 -2 1 / -2 4 -2 / 1 -2 1, Laplacian
// L3 = -1 -1 -1 / -1 8 -1 / -1 -1 -1; their absolute responses are summed over a sampling grid.
//
// The band estimates split the rows into T = min(ideal thread count, 32) bands on the task pool.
// Their sampling grid is counted from the picture's top-left pixel, not from each band's first
// row, and each sampled row's sum is kept and the rows added in order afterwards, so an estimate
// is the same for every thread count (the samples one band takes). Sums are kept in double
// precision.
//
// Pictures too small for an estimate's divisor: each divisor approximates the number of samples
// from the picture size and can be 0 or negative for small pictures. Then the sharpen, denoise,
// contrast and multi-scale noise estimates return 0 (nothing measured), and the gamma and colour
// estimates divide by the number of samples actually taken instead (0 without samples). No
// estimate divides by zero. Null pictures and sides below 1 give 0.
//
// With kernel output on (MP_UI_GetShowExecuteKernelOutput) and the animation mode not 1 each
// estimate prints its timing line. An estimate whose passes lost bands to a cancel request returns
// MP_CANCELLED (-10), below every real estimate.
#include <atomic>

struct MP_Params;
struct TaskFuncParams;

// Sharpness: |L3| over rows 1, 1 + step, ... and columns 1, 1 + step, ... (interior only), times
// 0.33333 / 65535 * 1.2533141 / (6 ((W - 2) / 3 - 2) ((H - 2) / 3 - 2)); the divisor is that of
// step 3, the step the optimiser passes. A step below 1 counts as 1.
float MP_UI_CalcOptimizeSharpenValue(int width, int height, int step, const unsigned short* image);
// Mean brightness: R + G + B over every second pixel of every second row, times 0.33333 / 65535 /
// (H (W / 2) / 2).
float MP_UI_CalcOptimizeGammaValue(int width, int height, const unsigned short* image);
// Colourfulness: over every third pixel of every third row (|t - R| + |t - G| + |t - B|) /
// (m + 0.001) with m = 0.33333 (R + G + B), t = trunc(m); the sum times 0.33333 / (W H / 9).
float MP_UI_CalcOptimizeColorValue(int width, int height, const unsigned short* image);
// Noise: |N3| over the grid of the sharpen estimate with the caller's step, times
// 10 * 0.33333 / 65535 * 1.2533141 / ((6 ((W - 2) / s) - 12) ((H - 2) / s - 2)). The printed
// value is the estimate before the factor 10.
float MP_UI_CalcOptimizeDeNoiseValue(int width, int height, const unsigned short* image, int step);
// Contrast: the picture reduced (both sides times 0.95 until at most 400,000 pixels) into the
// scratch buffer, |N3| over its interior, times 0.33333 / 65535 * 1.2533141 / ((h - 4)(6 w - 24)).
// 0.01 when the scratch buffer cannot be had. Uses the scratch buffer (one at a time).
float MP_UI_CalcOptimizeContrastValue(int width, int height, const unsigned short* image);

// Re-exposure: every channel of src passes through the curve (v / 65535)^e * 65535 (truncated,
// limited to 0..65535) into dst (may be src), e = (1.5 - p[1][0])^1.3 / (1.5 - p[0][0])^1.3.
// Runs in the calling thread and uses neither the pool nor the scratch buffer. MP_SUCCESS;
// MP_OUTOFMEMORY without the 65,536-entry table (picture untouched); MP_ZEROPOINTER for a null
// buffer or record; MP_NORESOLUTION for a side below 1.
int MP_calcOptimizeReExposePicture(int width, int height, const unsigned short* src, unsigned short* dst, int unused1,
                                   int unused2, MP_Params* params);

// Re-exposes an exposure (full picture and its preview, in place) so that the preview's mean
// luminance approaches target: a binary search over the exposure slider b (a = 0.5) on a copy of
// the preview reduced to max(2, pw / 4) x max(2, ph / 4), at most seven tries; the best b is then
// applied to both pictures when it differs from 0.5. current is the exposure's present mean
// luminance. Runs in the calling thread with its own buffers (several exposures may be optimised
// at once). MP_SUCCESS; MP_OUTOFMEMORY when the working pictures or the curve cannot be had
// (nothing changed); MP_ZEROPOINTER for a null picture; MP_NORESOLUTION for a side below 1.
int MP_UI_OptimizeSingleExpose(int width, int height, int previewWidth, int previewHeight, unsigned short* full,
                               unsigned short* unused, float current, float target, unsigned short* preview);

// ---------------------------------------------------------------------------------------------
// Noise regions

inline constexpr int MP_NOISEGRID_MAX = 3000;
extern int NoiseGridam;                      // number of stored rectangles
extern int NoiseGridk[MP_NOISEGRID_MAX];     // category 1..7 (0: none)
extern int NoiseGridkmin;                    // smallest category found
extern int NoiseGridkspread;                 // category spread holding more than 15 rectangles
extern float NoiseGridv[MP_NOISEGRID_MAX];   // noise estimate of each rectangle
extern float NoiseGridx1[MP_NOISEGRID_MAX];  // corners as fractions of width and height
extern float NoiseGridx2[MP_NOISEGRID_MAX];
extern float NoiseGridy1[MP_NOISEGRID_MAX];
extern float NoiseGridy2[MP_NOISEGRID_MAX];
extern std::atomic<double> VarianceSum;  // the last multi-scale estimate's sum, its rows added in order

// Finds flat, mid-grey test blocks on a grid of pitch b = max(20, max(W, H) / 50) and stores
// them with their categories (1 flattest .. 7) in the NoiseGrid globals; with none found one
// category-1 rectangle around the centre is stored.
void MP_UI_FindBestDeNoiseRectangles(int width, int height, const unsigned short* image);
// The noise estimate restricted to rectangle `index` (rows and columns inside it, one pixel from
// the picture border), stored in NoiseGridv[index] and returned (0 for an index out of range).
float MP_CalcOptimizeDeNoiseValuePattern3x3(int width, int height, const unsigned short* image, int step, int index);
// Task form: the rectangle is t.task_index, the picture and step those of the running
// MP_MT_GetOptimizeDeNoiseValue.
void MP_MT_CalcOptimizeDeNoiseValuePattern3x3(TaskFuncParams t);
// Multi-scale noise estimate with a 3 x 3, 5 x 5 or 7 x 7 noise mask (size 5 and 7; anything else
// 3): 10 * 0.33333 * VarianceSum / 65535 * 1.2533141 / ((6 ((W - 6) / step) - 12) ((H - 6) / step - 2)).
float MP_MT_CalcOptimizeDeNoiseValue(int width, int height, const unsigned short* image, int step, int size);
// Noise estimate of the stored rectangles (weighted by their categories; a third-size copy
// refines it on large pictures), else of the whole picture; clamp(sqrt(clamp(W H / 1,102,500,
// 0, 1)) g 0.5, 0, 1.999).
float MP_MT_GetOptimizeDeNoiseValue(int width, int height, const unsigned short* image, int step);
// Marks the chosen rectangles in the picture: grey outside them, a light border around them.
// MP_SUCCESS; MP_ZEROPOINTER, MP_NORESOLUTION or MP_OUTOFMEMORY (nothing marked); MP_CANCELLED.
int MP_UI_ShowDeNoiseRectangles(int width, int height, unsigned short* image);
// Detail value: mean |N3| / 196605 over every step-th pixel of every step-th interior row;
// 0 when the picture has no interior pixel.
float MP_UI_CalcDetailValue(int width, int height, const unsigned short* image, int step);
