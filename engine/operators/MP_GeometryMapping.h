#pragma once
// Mappings shared by the geometry operators and the geometry step of the RAW adjustment: the radial
// lens model, the perspective correction, the keystone and the stretches, and the sine table of the
// rotations. Internal to the geometry operator families (MP_RAWGeometry.cpp, MP_Straighten.cpp,
// MP_LensCorrection.cpp and the distortion families that take the same mappings).
//
// All mappings are inverse: they take a destination position (x, y) to the source position
// (X, Y) whose colour it shows. They are pure, so every band of a pass may use one instance.
#include <cmath>

// The radial lens model of a lens value s in 0..1 (0.5 none, above "Kissen", below "Tonne"):
// strength k = 9.5 * (2 |s - 0.5|)^(1/8), F = 10 - k (0.5 .. 10); zoom compensation c = 1 / t
// above 0.5 and t below, t = 1 / (0.4 (2 |s - 0.5|)^4 + 1) (so c = 1/1.4 at s = 0, 1.4 at s = 1).
// A point whose offsets from the reference point, divided by m = min(width, height), are (dx, dy)
// gets R = sqrt(dx^2 + dy^2 + F^2) and the factor L = F / R ("Kissen"), R / F ("Tonne"), 1 at 0.5;
// it is then scaled about the picture's middle: X = (x - W/2) L c + W/2, Y likewise. The
// distortion is measured from the reference point, the scaling is about the middle.
struct MP_LensModel {
    bool active = false;      // s != 0.5
    bool pincushion = false;  // s > 0.5
    float F = 10.0f;
    float c = 1.0f;
    float m = 1.0f;  // min(width, height)
    float halfW = 0.0f, halfH = 0.0f;

    MP_LensModel(float s, int width, int height);

    // The part of R^2 that one row shares: dy^2 + F^2, dy the row's offset / m.
    float rowTerm(float dy) const { return dy * dy + F * F; }
    // L * c for a pixel of a row: dx its offset / m.
    float scale(float rowTerm, float dx) const
    {
        if (!active) return c;
        const float R = std::sqrt(dx * dx + rowTerm);
        return (pincushion ? F / R : R / F) * c;
    }
    float mapX(float x, float scale) const { return (x - halfW) * scale + halfW; }
    float mapY(float y, float scale) const { return (y - halfH) * scale + halfH; }
};

// Perspective correction about (cx, cy) with kv = V / H and kh = Hz / W (V, Hz the vertical and
// horizontal amounts, -0.5 .. 0.5): the row factor f = ln(kv (v - cy) + 1) narrows or widens the
// row and moves it, U = u - (u - cx) f, V = v - (v - cy) f; then g = ln(kh (U - cx) + 1) and
// X = U - (U - cx) g, Y = V - (V - cy) g. Natural logarithms; their arguments stay positive (0.5 ..
// 1.5 for f, above 0.15 for g) while the amounts stay in range and the centre lies in the picture.
// An argument at or below 0 gives a position that is not a number, which callers treat as outside.
struct MP_PerspectiveMapping {
    float cx = 0.0f, cy = 0.0f;
    float kv = 0.0f, kh = 0.0f;

    float rowFactor(float v) const { return kv != 0.0f ? std::log(kv * (v - cy) + 1.0f) : 0.0f; }
    void map(float u, float v, float f, float* X, float* Y) const
    {
        const float U = u - (u - cx) * f;
        const float V = v - (v - cy) * f;
        const float g = kh != 0.0f ? std::log(kh * (U - cx) + 1.0f) : 0.0f;
        *X = U - (U - cx) * g;
        *Y = V - (V - cy) * g;
    }
};

// Keystone of a W x H picture, rows first (h), then columns (v), each -1 .. 1 (0 none). The rows
// are warped non-linearly and each row's source span is squeezed symmetrically by o at both ends
// (o = W/4 at the top row for h = -1, at the bottom row for h = 1); the columns likewise.
inline void MP_keystoneMap(float h, float v, float W, float H, float* X, float* Y)
{
    float x = *X, y = *Y;
    if (h < 0.0f) {
        y = (2.0f / (2.0f - y / H) - 1.0f) * -h * H + (1.0f + h) * y;
        const float o = (1.0f - y / H) * -h * W / 4.0f;
        x = (x / W) * (W - 2.0f * o) + o;
    } else if (h > 0.0f) {
        y = (1.0f - (2.0f / (y / H + 1.0f) - 1.0f)) * h * H + (1.0f - h) * y;
        const float o = (y / H) * (W / 4.0f) * h;
        x = (x / W) * (W - 2.0f * o) + o;
    }
    if (v < 0.0f) {
        x = (2.0f / (2.0f - x / W) - 1.0f) * -v * W + (1.0f + v) * x;
        const float o = (1.0f - x / W) * -v * H / 4.0f;
        y = (y / H) * (H - 2.0f * o) + o;
    } else if (v > 0.0f) {
        x = (1.0f - (2.0f / (x / W + 1.0f) - 1.0f)) * v * W + (1.0f - v) * x;
        const float o = (x / W) * (H / 4.0f) * v;
        y = (y / H) * (H - 2.0f * o) + o;
    }
    *X = x;
    *Y = y;
}

// Stretches along one axis of length size, s in -1 .. 1: below 0 towards the far edge
// (p = size - (size - p)(1 + s/2)), above 0 towards the near edge (p = p (1 - s/2)).
inline float MP_stretchFar(float s, float size, float p)
{
    return s < 0.0f ? size - (size - p) * (1.0f + 0.5f * s) : p;
}
inline float MP_stretchNear(float s, float p) { return s > 0.0f ? p * (1.0f - 0.5f * s) : p; }

// The rotations' sine table: 65,536 entries, entry i = sin(2 pi i / 65535) (65535, not 65536, in
// the divisor). Filled once on first use and never written again, so bands may read it at once.
const float* MP_rotationSineTable();

// Table index of an angle a in radians: trunc(a * 10430.378) (65536 / 2 pi), low 16 bits, so
// negative angles wrap; sin a is entry k and cos a entry (k + 16384) & 0xFFFF. An angle that is not a
// number or too large for an integer gives 0.
inline int MP_sineIndex(float a)
{
    const float k = a * 10430.378f;
    if (!(k > -2.0e9f && k < 2.0e9f)) return 0;
    return static_cast<int>(k) & 0xFFFF;
}

// A position row (x, y as fractions of width and height) limited to 0 .. 1, as positions read from
// files may lie anywhere; not a number gives 0.
inline float MP_unitPosition(float v) { return v > 0.0f ? (v < 1.0f ? v : 1.0f) : 0.0f; }
