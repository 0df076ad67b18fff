#pragma once
// "Linsenreflexion" and "Lichtschein": light-source effects that add tinted superellipse elements
// (discs, rings, rayed glows) onto the picture. The flare strings 20 elements along the axis from
// the light through the picture centre; the glow puts a rayed disc and a soft glow on the light.
#include "MP_Params.h"

// Controls (both operators): p[0][0] brightness A (flare 2 * value, glow value); p[1][0] size
// S (element radius R = S * min(width, height) * z); p[2][0] shape e = (0.5 + 0.8 * (v - 0.5)) * 4
// (0.4 diamond .. 2 circle .. 3.6 rounded square); p[3][0] rays (flare trunc((v + 0.01) * 47) + 3,
// glow v * 47 + 3, not truncated); p[4][0] ray depth s; p[5][0..1] light position (fractions);
// p[6][2..4] tint (normalised to length A after adding 0.001 per channel); row 7 layer blend, row 8
// selective geometry.
// A pixel takes from an element when H = |dx|^e + |dy|^e < R^e (the flare also H > (0.85 R)^e for
// its thin rims, so a flare element's exact centre gets nothing from it). Falloff
// f = 1 - sqrt(H / R^e); rays I = ((s sin(n atan2(dy, dx)) / 2 + 1/2) m + 1 - m) f; the element's
// kind shapes I into a weight K (ring, soft disc I^2, bright-rimmed disc, thin rim, peaked glow I^4)
// that scales its tinted colour, summed over the elements and clamped to 0..1. The effect is
// quantised to 16 bits before the layer blend. Bytes per pixel 6 and 6; in place allowed.
// MP_SUCCESS, the frame's argument statuses, MP_OUTOFMEMORY or MP_CANCELLED.
int MP_calcPixelLensFlare(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                          MP_Params* params);
int MP_calcPixelLensGlow(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                         MP_Params* params);

// One element of the flare chain: axis position t (0 the light, 1 the picture centre), relative
// size z, shape kind (1 ring, 2 soft disc, 3 bright-rimmed disc, 4 thin rim, 5 peaked glow), ray
// share m and colour.
struct MP_FlareElement {
    float t, z;
    int kind;
    float m;
    float colour[3];
};
inline constexpr int MP_FLARE_ELEMENTS = 20;
extern const MP_FlareElement MP_flareElements[MP_FLARE_ELEMENTS];
inline constexpr int MP_GLOW_ELEMENTS = 2;
extern const MP_FlareElement MP_glowElements[MP_GLOW_ELEMENTS];

// Weight K of an element of the given kind at ray-modulated falloff I (0 for an unknown kind or
// outside a thin rim).
float MP_flareWeight(int kind, float I);
