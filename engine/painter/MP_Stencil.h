#pragma once
// Clone stencils: soft-edged discs of pixels copied from a source position to a destination
// position over scratches and sensor dust, the search for a good source position (the best match),
// and the variation picture that makes specks and scratches visible. Images are interleaved 16-bit
// RGB. Positions are fractions of the picture, (0, 0) top-left: pixel column trunc(x * width), row
// trunc(y * height). A radius is a fraction of the shorter side: r = min(width, height) * radius
// pixels, irad = trunc(r). One engine operation at a time: the search's result slots are shared.

// Largest stencil radius the stencil model produces; applying all stencils bounds stored radii by it.
inline constexpr float MP_STENCIL_RADIUS_MAX = 0.05f;
// Results of the best-match search, one per column share: best column / width, best row / height, error.
inline constexpr int MP_STENCIL_MAX_TASKS = 32;
extern float stencil_bestx[MP_STENCIL_MAX_TASKS];
extern float stencil_besty[MP_STENCIL_MAX_TASKS];
extern float stencil_bestdist[MP_STENCIL_MAX_TASKS];

// Marks the disc around (x, y) in a one-byte-per-pixel map: with r^2 = r * r (1.0000001e-6 for
// r <= 0), every byte at offset (dx, dy), |dx|, |dy| <= irad, inside the map with dx^2 < r^2 - dy^2
// becomes 1; the others keep their values. A position or radius that is not a number marks nothing.
// MP_SUCCESS, MP_ZEROPOINTER without a map.
int MP_StencilSetForbidden(int width, int height, unsigned char* map, float x, float y, float radius);

// Copies the disc around the source position (sx, sy) over the one around the destination (dx, dy):
// for offsets within irad whose source and destination pixels both lie inside the picture, with
// d^2 = dx^2 + dy^2 < r^2, t = (d^2 / r^2)^2 and w = trunc((1 - t) * 4096), each channel becomes
// (destination * (4096 - w) + source * w) >> 12: a full copy at the centre falling with the fourth
// power of the distance to nothing at the rim. Radius 0 copies the centre pixel alone. Offsets are
// visited row by row and each source pixel is read just before its destination is written, so with
// one buffer as both the copy reads what it already wrote. Positions or radii that are not numbers
// copy nothing. MP_SUCCESS, MP_ZEROPOINTER (an image missing), MP_NORESOLUTION (a size below 1).
int MP_UI_StencilCopy(int width, int height, unsigned short* destination, const unsigned short* source, float dx,
                      float dy, float radius, float sx, float sy);

// Applies count stencils in array order (destination and source may be one buffer: later discs then
// read what earlier ones wrote). A stencil is skipped when a position lies outside 0..1 (1 included)
// or is not a number, or its radius is not a number; radii above MP_STENCIL_RADIUS_MAX (they come
// from project files) count as that. Nothing happens for count <= 0 or a missing array or image.
void MP_UI_StencilCopyAll(int count, const float* dstx, const float* dsty, const float* radius, const float* srcx,
                          const float* srcy, int width, int height, unsigned short* destination,
                          const unsigned short* source);

// Best source position for stencil `index` of `count`, searched over the whole picture (quality is
// accepted for the callers' sake and not read: the search always runs at full resolution).
// Every destination disc i is forbidden for candidate centres with the radius radius[i] +
// radius[index] + 1 / min(width, height), so no admissible source disc overlaps a destination disc.
// A candidate (its disc inside the picture) is scored on about r * pi / 2 rays with five points each
// on the outer quarter of the disc (distances r, 15r/16, 7r/8, 13r/16, 3r/4): the sum over the
// usable rays (their outer point inside the picture around the destination) of |dR| + |dG| + |dB| +
// 256 * the difference of the two pixels' colour directions (MP_stencil_rgb). A candidate is
// abandoned when its running sum reaches the best so far; the best is the lowest sum (the first in
// row order on ties), its error sum / 65535 / 3 / samples. The best is kept per column share k (the
// columns k, k + n, ..., n = min(ideal thread count, 32)); of the shares the lowest error wins, the
// lower share on equal errors. The search runs in row bands on the pool.
// With no usable ray no candidate qualifies. Writes the chosen position to (resultX, resultY) and
// prints "%6.2f ms - MP_StencilFindBestMatch - ME: %8.6f\n" on every exit (error 0 before a search).
// MP_SUCCESS; MP_ZEROPOINTER (an array, the image or a result missing: nothing written);
// MP_STENCIL_NOTFOUND with (-1, -1) for a destination off the picture (x or y below 0, not below 1,
// or not a number), an index outside 0..count-1, a searched radius that is not a number or whose
// disc cannot fit, and with (-1 / width, -1 / height) when no candidate qualified;
// MP_OUTOFMEMORY with (-1, -1) when the search copy (w x h x 6 bytes) or the map (w x h bytes)
// cannot be had; MP_CANCELLED with (-1, -1) when a cancel request dropped a task.
inline constexpr int MP_STENCIL_NOTFOUND = -3;
int MP_MT_StencilFindBestMatch(int count, int index, const float* dstx, const float* dsty, const float* radius,
                               int width, int height, const unsigned short* image, float quality, float* resultX,
                               float* resultY);

// Variation picture, written over the destination (which must already hold the picture to work on;
// the stencil window passes one buffer as both). Grey plane (R + 2G + B) >> 3 of the source, two box
// passes of radius 3 (the engine's signed blur); per pixel v = sqrt(sum (c - n)^2 / (8 * 32767^2)) *
// 65535 over the 8 neighbours n of the grey value c (edges repeated), g = trunc(65535 (v / 65535)^e)
// with e = 2 (0.8 - 0.5 i) (MP_temp_table), a = trunc(256 (0.96 + 0.04 i)); each destination channel
// becomes (g a + channel (256 - a)) >> 8; then the picture's luminance range is stretched to 0..65535
// by the automatic black and white point. Intensity i is limited to 0..1 (NaN counts as 0). Nothing
// happens for a missing image, a size below 1 or when the plane cannot be had; a cancel request
// leaves the destination partly blended.
void MP_UI_StencilCalcVariationToBuffer(int width, int height, const unsigned short* source,
                                        unsigned short* destination, float intensity);
