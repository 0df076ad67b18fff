#pragma once
// Selective geometry: up to 32 soft superellipses in one geometry row of MP_Params turn into a
// per-pixel opacity 0..1 that limits where an operator acts.
//
// A set k of row g is p[g][8k .. 8k + 7]: direction (0 off, 1 additive, 2 subtractive, any other
// non-zero value counts as in use but belongs to neither list), x radius, y radius (fractions of
// width and height), softness, exponent, opacity, centre x, centre y (fractions).
// With no additive set the whole picture is selected; subtractive sets cut holes.
//
// CPU use, once per kernel call:
//   MP_calcPrepareGeometry(width, height, g, params);   // rewrites row g in place (see below)
//   ... per pixel (only when params->geometry_needed != 0):
//   float t = MP_calcGeometryMethodOpacity(x, y, width, height, g, params);
// or, for a run of pixels of one row, MP_calcGeometryRowOpacity (same values, much cheaper).
//
// The preparation fills engine-wide tables (below), so only one kernel call with selective
// geometry may run at a time; the tasks of that call only read them.
#include <cstdint>

#include "MP_Maths.h"

struct MP_Params;

inline constexpr float MP_GEOMETRY_SHARPNESS_EXP = 0.08f;   // falloff: L^(1 / (E * 0.08 + 0.92))
inline constexpr float MP_GEOMETRY_LOW_CLIPPING = 0.0025f;  // opacities below this are 0
inline constexpr int MP_GEO_CURVE_SIZE = 16384;             // entries of one falloff curve
inline constexpr int MP_GEO_FRACTION_BITS = 28;             // fixed point of the distance terms
inline constexpr std::int32_t MP_GEO_ONE = std::int32_t(1) << MP_GEO_FRACTION_BITS;
inline constexpr std::int32_t MP_GEO_OUTSIDE = std::int32_t(1) << (MP_GEO_FRACTION_BITS + 1);

// ---------------------------------------------------------------------------------------------
// Engine tables (allocated on first use, grown with the largest picture, kept between calls).
//
// MP_geo_table[k]: per coordinate i of 0 .. max(width, height) - 1 one pair of terms, the column
//   term at 2i and the row term at 2i + 1: trunc(d^E * 2^28) for the normalised distance d <= 1
//   along that axis, MP_GEO_OUTSIDE when d > 1. A term (or a sum of two) is inside when it is
//   below MP_GEO_ONE.
// MP_geo_exponent2[k][i]: falloff curve of set k at L = i * 16385 / 2^28,
//   F(L) = (1 - L^(1 / (E * 0.08 + 0.92)))^P * opacity.
// MP_geo_exponent2_par[k]: P, E and opacity the curve was computed from (recomputed on change).
// MP_geo_lineaddidx / MP_geo_linesubidx: 32 bytes per row: the additive (subtractive) sets whose
//   row term is inside at that row, in set order; MP_geo_lineaddam / MP_geo_linesubam: their counts.
extern std::int32_t* MP_geo_table[32];
extern int MP_geo_size[32];
extern float MP_geo_exponent2[32][MP_GEO_CURVE_SIZE];
extern float MP_geo_exponent2_par[32][3];
extern unsigned char* MP_geo_lineaddidx;
extern unsigned char* MP_geo_linesubidx;
extern int* MP_geo_lineaddam;
extern int* MP_geo_linesubam;
extern int MP_geo_lineaddsize;

// Grows the tables to max(width, height) terms per set and height rows. Returns MP_SUCCESS or
// MP_OUTOFMEMORY (the tables are then all released).
int MP_geometryAllocBuffers(int width, int height);
// Releases every table and resets the recorded sizes to 0 (engine start and release).
void MP_geometryFreeBuffers();

// Prepares row `row` of params for a width x height picture:
// - fills geometry_addidx/addam (direction exactly 1) and geometry_subidx/subam (exactly 2);
//   geometry_needed = number of sets with a non-zero direction (0: no selective geometry);
// - rewrites every set in use in place: x radius -> 1 / ((0.999 r + 0.001) * width), y radius
//   -> 1 / ((0.999 r + 0.001) * height), softness -> P = (1 - s) * 1.999 + 0.001, exponent ->
//   E (e' = 0.999 e + 0.001; 2e' + 1 below 0.5, else ((e' - 0.5) * 8)^2 + 2), centres -> pixels.
//   The record is therefore meant for this one kernel call: preparing it twice is wrong.
// - computes the term tables (panorama setting on: the column distance is the shortest way
//   around the picture's left/right edge), the falloff curves whose P, E, opacity changed and
//   the per-row set lists, each pass on the task pool.
// Returns MP_SUCCESS, MP_OUTOFMEMORY when the tables cannot be allocated, or MP_CANCELLED when a
// cancel request dropped bands of a table pass; in both failures the index fields are still
// filled, and every opacity query answers 0 (the operator then changes nothing) until a later
// preparation succeeds. A row outside 0..10, a null record or an empty
// picture give geometry_needed = 0 (records fields only when params is not null).
int MP_calcPrepareGeometry(int width, int height, int row, MP_Params* params);

// Opacity 0..1 of pixel (x, y) from the prepared tables. width, height and row are not read (the
// tables carry them); pixels outside the prepared picture count as covered by no set.
float MP_calcGeometryMethodOpacity(int x, int y, int width, int height, int row, const MP_Params* params);

// out[i] = MP_calcGeometryMethodOpacity(x0 + i, y, ...) for x0 <= x < x1, without per-pixel
// list walks: each listed set only visits the columns its shape covers at that row, and columns
// no set reaches are filled directly. Returns flags of the values written: MP_GEO_COVER_SOME when
// one or more is above 0, MP_GEO_COVER_FULL when every one is 1 or more (an empty range gives
// MP_GEO_COVER_FULL only); MP_GEO_COVER_NONE when none is above 0.
enum : int { MP_GEO_COVER_NONE = 0, MP_GEO_COVER_SOME = 1, MP_GEO_COVER_FULL = 2 };
int MP_calcGeometryRowOpacity(int y, int x0, int x1, const MP_Params* params, float* out);

// source + (result - source) * opacity, per channel.
inline float3 MP_calcGeometryMethodBlend(float3 source, float3 result, float opacity)
{
    return float3{source.r + (result.r - source.r) * opacity, source.g + (result.g - source.g) * opacity,
                  source.b + (result.b - source.b) * opacity};
}

// The blend of source and result by the opacity at (x, y).
float3 MP_calcGeometryMethod(int x, int y, int width, int height, int row, const MP_Params* params, float3 source,
                             float3 result);
