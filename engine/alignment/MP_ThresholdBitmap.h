#pragma once
// Threshold bitmaps of exposures and their congruence.
//
// An exposure (interleaved 16-bit RGB) becomes a bitmap of one byte per pixel (row-major, no row
// gaps) holding a level 0 .. L - 1: the exposure's own luminance histogram is cut at fixed
// quantiles, so that two exposures of one scene give nearly equal bitmaps wherever they are in
// register, however different their brightness. The congruence of two bitmaps is the share of
// positions holding the same level.
//
// Luminance index of a pixel: (R * kR + G * kG + B * kB) >> 16 with k = trunc(weight * 16384) of
// the current luminance weights (MP_UI_GetLuminanzConvRGB, read at each call), limited to 0..16383.
//
// Quantile fractions: bin / 16383 of the first histogram bin whose cumulative count exceeds the
// quantile's count; 1.0 for a quantile never exceeded (and for an empty exposure).
//
// Everything here except MP_MT_calcMTBcongruenceFull keeps its tables per call and touches no
// engine state but the read-only luminance weights, so any number of alignment jobs may call it at
// once on different buffers. MP_MT_calcMTBcongruenceFull runs on the task pool (one at a time,
// never from inside a job).
#include "MP_Task.h"

// 4-level bitmap (quantiles 17 %, 50 %, 83 %); the form every alignment uses. The quantile
// fraction outputs may be null. The histogram counts every pixel while both sides are below 800
// pixels, else a grid of steps max(1, width / 400) x max(1, height / 400).
void MP_convertToMTB(const unsigned short* exposure, unsigned char* bitmap, int width, int height, float* q17,
                     float* q50, float* q83);
void MP_convertToMTB4(const unsigned short* exposure, unsigned char* bitmap, int width, int height, float* q17,
                      float* q50, float* q83);
// 2-level bitmap: 1 from the 95 % quantile up (highlights); reports 17 %, 50 %, 95 %. Its histogram
// always counts every pixel.
void MP_convertToMTB2(const unsigned short* exposure, unsigned char* bitmap, int width, int height, float* q17,
                      float* q50, float* q95);
// 6-level (17, 33, 50, 66, 83 %) and 12-level (8, 17, 25, 33, 42, 50, 58, 66, 74, 83, 92 %)
// bitmaps; both report the 17 %, 50 % and 83 % fractions.
void MP_convertToMTB6(const unsigned short* exposure, unsigned char* bitmap, int width, int height, float* q17,
                      float* q50, float* q83);
void MP_convertToMTB12(const unsigned short* exposure, unsigned char* bitmap, int width, int height, float* q17,
                       float* q50, float* q83);

// Box smoothing in place (scratch: a second bitmap of the same size). Size 2 on a bitmap wider and
// higher than 4 pixels runs the 4 x 4 form, anything else the 2N x 2N form.
void MP_smoothMTB(int size, int width, int height, unsigned char* bitmap, unsigned char* scratch);
// Window x - 1 .. x + 2 and y - 1 .. y + 2, edges repeated, floor of the mean.
void MP_smoothMTB4x4(int width, int height, unsigned char* bitmap, unsigned char* scratch);
// MP_convertToMTB followed by MP_smoothMTB with size 2 in one sweep (the unsmoothed bitmap is never
// written whole): the same bitmap and fractions. scratch: a bitmap of the same size.
void MP_convertToSmoothedMTB(const unsigned short* exposure, unsigned char* bitmap, unsigned char* scratch, int width,
                             int height, float* q17, float* q50, float* q83);
// n = size (width - 1 when size >= width); window x - n + 1 .. x + n in both directions, edges
// repeated; each pass writes (sum * floor(2^20 / 2n)) >> 20. n <= 0 (size <= 0, or a bitmap one
// pixel wide) leaves the bitmap as it is, as does a failed allocation of the column sums.
void MP_smoothMTBNxN(int size, int width, int height, unsigned char* bitmap, unsigned char* scratch);
// 3 x 3 median, edges repeated.
void MP_smoothmedianMTB3x3(int width, int height, unsigned char* bitmap, unsigned char* scratch);

// Share of equal levels at rows 0, 4, 8, ... and columns 0, 4, 8, ...: matches / positions
// compared, so identical bitmaps give exactly 1 whatever the size. 0 when a bitmap is null or
// the size is empty.
float MP_calcMTBcongruence(const unsigned char* a, const unsigned char* b, int width, int height);
// Share of equal levels over every pixel; 0 when a bitmap is null or the size is empty.
float MP_calcMTBcongruenceFull(const unsigned char* a, const unsigned char* b, int width, int height);
// The same count in row bands on the task pool (MP_idealThreadCount bands); 0 as above or when the
// band counters cannot be allocated; MP_CANCELLED (-10, below every share) when a cancel request
// dropped bands, so a cancelled score never wins a comparison.
float MP_MT_calcMTBcongruenceFull(const unsigned char* a, const unsigned char* b, int width, int height);
// Task body of the pool form: src = bitmap a, dst = bitmap b, x_end = width, vparams = the pass's
// counter array; counts the equal levels of rows y_start .. y_end - 1 into slot task_index.
void MP_task_calcMTBcongruenceFull(TaskFuncParams params);

// Colour congruence of two 16-bit RGB pictures: D = mean length of the difference of the pixels'
// colour directions (each pixel scaled to 0..1 and normalised to length 1).
struct MP_RGBCongruence {
    float congruence;  // 1 - D
    float distance;    // D
};
MP_RGBCongruence MP_calcRGBcongruenceFull(const unsigned short* a, const unsigned short* b, int width, int height);

// Converts the exposure (4 levels) into bitmapOut, smooths it with size 2 (scratch) and returns its
// full congruence with the reference bitmap. 0 when a buffer is null or the size is empty.
float MP_UI_CalcImageCongruenceConstantSrc(const unsigned char* reference, unsigned char* scratch,
                                           unsigned char* bitmapOut, const unsigned short* exposure, int width,
                                           int height);
// Both exposures converted and smoothed, compared in full; 0 on a null input, an empty size or a
// failed allocation.
float MP_UI_CalcImageCongruence(const unsigned short* a, const unsigned short* b, int width, int height);
// 1 when the exposure holds enough structure to be aligned (17 % fraction at most 0.97 and 83 %
// fraction at least 0.03), else 0 (also for a null exposure or an empty size).
int MP_UI_CalcImageCongruencePossible(const unsigned short* exposure, int width, int height);
