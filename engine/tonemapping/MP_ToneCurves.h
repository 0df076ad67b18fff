#pragma once
// The three curves that finish every pixel of the local tone-mapping operators: highlight
// compression through the light-compression table, damping of the new colour towards the
// compressed one, and edge protection through the edge-protection table.
//
// Colours are three floats 0..1, luminances floats 0..1. A table index is formed from f as
// trunc(f * 65535) reduced to its low 16 bits.
#include "MP_Maths.h"

inline constexpr int MP_TONE_TABLE_SIZE = 65536;
inline constexpr float MP_UNIT = 1.5259022e-05f;  // 1 / 65535 in single precision

// The two tables, engine-wide. They are rebuilt only by the Pre functions below, which run on the
// driver's thread between passes; band workers only read them. One engine operation at a time.
extern float MP_litemp_table[MP_TONE_TABLE_SIZE];  // LI[i] = (i / 65535)^q, q = 1.001 + 0.999 v
extern float MP_eptemp_table[MP_TONE_TABLE_SIZE];  // EP[i] = 1 - (i / 65535)^x * m

// Makes the LI table current for light compression v (rebuilt only when v differs from the value
// of the last complete build; the first request always builds). Returns false when a cancel
// request dropped part of the build: the table is then marked stale and rebuilt next time.
bool MP_Pre_calcPixelLItable(float v);
// Makes the EP table current for exponent x and multiplier m when m >= 0.001 (rebuilt when x or m
// differ from the last request); with m below 0.001 the table is left as it is, and the workers
// skip edge protection. Returns false as MP_Pre_calcPixelLItable does.
bool MP_Pre_calcPixelEPtable(float x, float m);
// Forgets both tables (the next requests rebuild them).
void MP_ResetToneTables();

inline int MP_toneIndex(float f) { return static_cast<int>(f * 65535.0f) & 0xFFFF; }

// Highlight compression: v' = 0.99 v + 0.01, u = l - (1 - v'); u <= 0 returns c; otherwise with
// f = u / v' each channel becomes f * LI[c] + (1 - f) * c.
inline float3 MP_calcTMtonecompressionfromtable(float3 c, float l, float v)
{
    const float vv = v * 0.99f + 0.01f;
    const float u = l - (1.0f - vv);
    if (!(u > 0.0f)) return c;
    const float f = u / vv;
    const float g = 1.0f - f;
    return {f * MP_litemp_table[MP_toneIndex(c.r)] + g * c.r, f * MP_litemp_table[MP_toneIndex(c.g)] + g * c.g,
            f * MP_litemp_table[MP_toneIndex(c.b)] + g * c.b};
}
inline void MP_calcTMtonecompressionfromtable_Pointer(const float* c, float* out, float l, float v)
{
    const float3 t = MP_calcTMtonecompressionfromtable({c[0], c[1], c[2]}, l, v);
    out[0] = t.r;
    out[1] = t.g;
    out[2] = t.b;
}

// Damping: a = clamp(n . w, 0, 1), h = ((0.5 - l) * 2)^6, wn = (1 - a k)(1 - h); t (1 - wn) + n wn.
// Near black and white (h -> 1) and for bright new colours more of t is kept.
inline float3 MP_calcTMdampdark(float3 t, float3 n, float3 w, float k, float l)
{
    const float a = MP_clamp(n.r * w.r + n.g * w.g + n.b * w.b, 0.0f, 1.0f);
    const float q = (0.5f - l) * 2.0f;
    const float q2 = q * q;
    const float h = q2 * q2 * q2;
    const float wn = (1.0f - a * k) * (1.0f - h);
    const float wt = 1.0f - wn;
    return {t.r * wt + n.r * wn, t.g * wt + n.g * wn, t.b * wt + n.b * wn};
}
inline void MP_calcTMdampdark_Pointer(const float* t, float* n, const float* w, float k, float l)
{
    const float3 d = MP_calcTMdampdark({t[0], t[1], t[2]}, {n[0], n[1], n[2]}, {w[0], w[1], w[2]}, k, l);
    n[0] = d.r;
    n[1] = d.g;
    n[2] = d.b;
}

// Edge protection: e = EP[a * s]; t (1 - e) + d e. A large local contrast a keeps t at edges.
inline float3 MP_calcTMedgeprotect_table(float3 t, float3 d, float a, float s)
{
    const float e = MP_eptemp_table[MP_toneIndex(a * s)];
    const float g = 1.0f - e;
    return {t.r * g + d.r * e, t.g * g + d.g * e, t.b * g + d.b * e};
}
