#pragma once
// "Blitz": a lightning bolt drawn as a seeded random walk with inertia from the first end of a
// line towards the second, stamping soft discs into a float plane and splitting into branches;
// the plane is added to the picture once sharp and once blurred into a wide aura.
#include "MP_Params.h"

// Controls: p[0][0] bolt radius c = (1 + 15 v) * previewscalingfactor pixels; p[1][0] starting
// energy d; p[2][0] branching growth g = v^1.5 * 0.00007 per step; p[3][0] aura: radius
// trunc(min(width, height) * 0.45 * v * previewscalingfactor) blurred in 8 box passes, added with
// 13 * v; p[4][0] jitter j = 2 v; p[5][0] variation: trunc(v * 1000) re-seeding steps after the
// seed 305419896; p[6][0..3] the line x1, y1, x2, y2 (fractions, stretched by 4 % about the
// centre); p[7][2..4] bolt colour; row 8 layer blend; row 9 selective geometry, which narrows the
// bolt (stamp radius c * opacity) and is not blended: the layer pass has no geometry.
// The radius, energy, branching, aura and variation sliders are limited to 0..1 first. A line whose
// ends coincide draws no bolt. Pixels the light does not reach keep their exact source values.
// Prints "%8.2f ms <stage>\r\n" for the stages "Clear Buffer", "Calc Streaks", "Add Streaks to
// Image", "gauss-soften Aura" and "Add Aura to Image" on every call that gets its buffers.
// Memory: the scratch buffer as a 12-byte-per-pixel float plane and a 6-byte-per-pixel effect
// picture. Bytes per pixel 6 and 6; in place allowed. MP_SUCCESS, the argument statuses,
// MP_OUTOFMEMORY (destination untouched) or MP_CANCELLED (destination untouched).
int MP_calcPixelFlash(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                      MP_Params* params);

// One bolt segment and, recursively (depth-first, at most 300 deep), its branches, stamped into
// plane (width x height x 3 floats). kind 1 is the main bolt (its first 5 % of energy fade in), 0 a
// branch. Steps while the energy E (from E0, minus delta per step) is at least 0.001: stamp a disc
// of radius c (times the geometry opacity of row 9 when geometry is prepared) weighted
// (1 - d^2 / U^2)^4 * E, move by the velocity, jitter the velocity with two MP_rand draws, and
// branch with probability B (from B0, plus g per step). Returns false when a cancel request
// stopped the walk.
bool MP_calcFlash(float* plane, int kind, int width, int height, MP_Params* params, float j, float c, float E0,
                  float delta, float B0, float g, float x, float y, float dx, float dy, float cr, float cg, float cb);

// Depth of the branch recursion of the running MP_calcFlash (0 between calls); the deepest it
// reached during the last driver call.
int MP_flashDepthReached();
