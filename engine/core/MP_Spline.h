#pragma once
// Splines and interpolation polynomials of the tone and gradation curves.
//
// Six-point natural cubic spline: the six control points of an operator's spline control
// (x1..x6, y1..y6; callers pass the six x first, then the six y). The end nodes are pinned to
// x = -0.01 and x = 1.01 (x1 and x6 are ignored, y1 and y6 are their values); x2..x5 are the
// inner nodes and must increase strictly. The N-point and Lagrange forms use the points as given.
//
// All functions are pure single-precision computations on their arguments; several pool tasks
// may fill disjoint ranges of one table at once.

struct MP_Params;

// Entries of a curve table; entry i stands for the input i * 1.5259022e-5 (i / 65535).
inline constexpr int MP_CURVE_TABLE_SIZE = 65536;
// Largest point count of the N-point spline.
inline constexpr int MP_NPT_SPLINE_MAX_POINTS = 503;

// table[i] for first <= i < stop (limited to 0..65535): the curve at i / 65535, clamped to 0..1.
void MP_cubicSplineTable(int first, int stop, float* table, float x1, float x2, float x3, float x4, float x5, float x6,
                         float y1, float y2, float y3, float y4, float y5, float y6);
// As MP_cubicSplineTable with 16-bit entries: below 0 -> 0, above 1 -> 65535, else trunc(v * 65535).
void MP_cubicSplineTableUShort(int first, int stop, unsigned short* table, float x1, float x2, float x3, float x4,
                               float x5, float x6, float y1, float y2, float y3, float y4, float y5, float y6);
// Fills params' a, b, c, d, xp (index 0: zeros and xp[0] = -0.02; 1..6 the segments; index 6
// constant y6) for MP_cubicSplineFromCoefficients and the device kernels.
void MP_cubicSplineCoefficients(MP_Params* params, float x1, float x2, float x3, float x4, float x5, float x6, float y1,
                                float y2, float y3, float y4, float y5, float y6);
// The curve at x from the coefficients of MP_cubicSplineCoefficients, clamped to 0..1; matches
// MP_cubicSplineTable entry for entry (the host form of the device function of that name).
float MP_cubicSplineFromCoefficients(float x, const MP_Params* params);
// The curve at x; clamped to 0..1 when clampResult is not 0. When y1..y6 are all equal the
// result is y1 unclamped.
float MP_cubicSpline(int clampResult, float x, float x1, float x2, float x3, float x4, float x5, float x6, float y1,
                     float y2, float y3, float y4, float y5, float y6);

// Natural cubic spline through n points (xs strictly increasing, 1 <= n <= 503). Writes
// table[0..count] at x0 + k * (x1 - x0) / count (running sum), negative values raised to 0;
// nothing for count < 0. With n outside 1..503 or missing points the values are 0.
void MP_CubicNPtSplineTable(int count, float* table, int n, const float* xs, const float* ys, float x0, float x1);
// One value of that spline, negative values raised to 0; 0 for invalid input as above.
float MP_CubicNPtSpline(int n, const float* xs, const float* ys, float x);

// Lagrange polynomial through n points. Points whose x repeats an earlier point's x are left
// out (the polynomial through the distinct nodes); 0 for n <= 0.
// Table of count + 1 values at x0 + (i / count) * (x1 - x0), negative values raised to 0.
void MP_LagrangeNPtSplineTable(int count, float* table, int n, const float* xs, const float* ys, float x0, float x1);
float MP_LagrangeNPtSpline(int n, const float* xs, const float* ys, float x);   // raised to at least 0
float MP_NptLagrangePolynom(int n, const float* xs, const float* ys, float x);  // unclamped
// Six-point Lagrange polynomial through the points as passed, clamped to 0..1.
float MP_lagrangePolynom(float x, float x1, float x2, float x3, float x4, float x5, float x6, float y1, float y2,
                         float y3, float y4, float y5, float y6);
// Blend of the four parabolas through three consecutive points; 0 outside [x1, x6]; clamped to 0..1.
float MP_parabelPolynom(float x, float x1, float x2, float x3, float x4, float x5, float x6, float y1, float y2,
                        float y3, float y4, float y5, float y6);
