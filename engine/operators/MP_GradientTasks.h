#pragma once
// The three gradient tasks of the contour-guided operators: a power table, a float luminance plane
// and the edge-strength map that reads both over the superquadric window. Polygonize runs them for
// its node snapping; the contour-guided soften and sharpen drivers (MP_GradientGuided.cpp) run the
// same tasks, soften with the inverted map.
//
// Every task takes a TaskFuncParams whose vparams is the caller's MP_GradientPass (one per call, only
// read by the tasks) and whose y_start .. y_end is its range: table entries for the table task, rows
// for the two others. Run them on the band runners (MP_RunBandsOneBatch, MP_RunBandsBatched).
//
// MP_TaskPre1_calcPixelGradient, entries i of [first, end) (0..65535):
//   table[i] = (i * 1.5259022e-5)^exponent in single precision.
// MP_TaskPre2_calcPixelGradient, rows:
//   plane = ((trunc(16384 lumg) G + trunc(16384 lumr) R + trunc(16384 lumb) B) >> 14) * 1.5259022e-5.
// MP_Task_calcPixelCalcGradient, rows; for the pixel (x, y):
//   C = (lumr R + lumg G + lumb B) * 1.5259022e-5 of the source pixel itself (not the plane);
//   window rows dy = max(-r, -y) .. min(r, height - 1 - y), in row dy the columns
//   dx = max(-h, -x) .. min(h, width - 1 - x) with h = lx[500 + dy] (limited to 0..500); clipped
//   at the border, never mirrored or wrapped;
//   gx = sum (C - plane) w(dx), gy = sum (C - plane) w(dy), nx = sum |w(dx)|, ny = sum |w(dy)| per
//   sample; gx *= 5 / nx and gy *= 5 / ny where the sums are above 0;
//   D = |gx| + |gy|; index = 65535 when D > 1, else trunc(65535 D) (inverted map, pass.inverted:
//   0 when D > 1, else trunc(65535 (1 - D)));
//   map = trunc(65535 table[index]) (unsigned 16-bit).
//   Weights w(k) = sign(k) r / (|k| + 1) for |k| <= r (w(0) = 0), filled by MP_fillGradientWeights.
//   An outline row's half-width may exceed r (the outline's half-widths are odd, so for an even r
//   the centre row reaches r + 1 columns): a column offset beyond r weighs 0, so such a cell adds
//   nothing to gx and nx; it still counts in its row's sum for gy and ny.
#include <cstddef>

#include "MP_Params.h"
#include "MP_Task.h"

inline constexpr int MP_GRADIENT_MAX_RADIUS = 50;    // r above it is limited to it
inline constexpr int MP_GRADIENT_REACH = 501;        // widest column offset of an outline row

struct MP_GradientPass {
    int width = 0, height = 0;
    int radius = 1;                           // r, 1..50
    float exponent = 0.5f;                    // of the power table
    const unsigned short* source = nullptr;   // 16-bit RGB
    int sourceStride = 3;                     // 16-bit values per source pixel
    float* table = nullptr;                   // 65,536 entries (MP_temp_table)
    float* plane = nullptr;                   // width x height
    unsigned short* map = nullptr;            // width x height
    const MP_Params* params = nullptr;        // lumr, lumg, lumb and the outline lx
    bool inverted = false;                    // MP_runGradientTasks: the inverted map
    bool reportProgress = false;              // MP_runGradientTasks: progress after each batch of the map
    float weight[2 * MP_GRADIENT_REACH + 1] = {};  // w(k) at k + MP_GRADIENT_REACH
    float absWeight[2 * MP_GRADIENT_REACH + 1] = {};
};

// Limits the radius to 1..50 and fills both weight tables for it.
void MP_fillGradientWeights(MP_GradientPass& pass, int radius);

void MP_TaskPre1_calcPixelGradient(TaskFuncParams t);
void MP_TaskPre2_calcPixelGradient(TaskFuncParams t);
void MP_Task_calcPixelCalcGradient(TaskFuncParams t);
void MP_Task_calcPixelCalcInvertedGradient(TaskFuncParams t);

// The three in order: table (one batch over the 65,536 entries), plane (one batch over the rows),
// map (plain or inverted; batched rows, progress as pass.reportProgress). The band runners' status
// (MP_CANCELLED when bands were dropped).
int MP_runGradientTasks(MP_GradientPass& pass);
