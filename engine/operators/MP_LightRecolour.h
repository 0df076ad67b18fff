#pragma once
// The recolouring of a light in HSV: its hue turned and its saturation shifted. Internal to
// MP_LightOverlays.cpp, MP_StructureLight.cpp and MP_DoubleExposure.cpp.
#include <cmath>

// Light (r, g, b) in the unit range. mx, mn its largest and smallest channel, d = mx - mn (0.001 when
// d <= 0), s = d / mx, v = mx limited to 1, hue h in degrees from the largest channel (a grey takes
// hue 0). h' = h + 360 hueTurn wrapped into 0..360; s' = s + saturationShift limited to 0.001..1; back
// to RGB by the six hexcone sectors. pullBack and saturationShift > 0: the coloured light moves back
// towards the uncoloured one by its mean brightness m = (r + g + b) 0.33333: c (1 - m) + light m.
// A light with no channel above 0 stays black.
inline void MP_recolourLight(const float light[3], float hueTurn, float saturationShift, bool pullBack, float out[3])
{
    const float r = light[0], g = light[1], b = light[2];
    const float mx = std::fmax(r, std::fmax(g, b)), mn = std::fmin(r, std::fmin(g, b));
    if (!(mx > 0.0f)) {
        out[0] = out[1] = out[2] = 0.0f;
        return;
    }
    float d = mx - mn;
    if (d <= 0.0f) d = 0.001f;
    const float s = d / mx, v = mx < 1.0f ? mx : 1.0f;
    float h;
    if (mx == r)
        h = 60.0f * ((g - b) / d);
    else if (mx == g)
        h = 60.0f * ((b - r) / d + 2.0f);
    else
        h = 60.0f * ((r - g) / d + 4.0f);
    if (h < 0.0f) h += 360.0f;
    h += 360.0f * hueTurn;
    if (h < 0.0f) h += 360.0f;
    if (h >= 360.0f) h -= 360.0f;
    if (!(h >= 0.0f && h < 360.0f)) h = 0.0f;  // a NaN turn from a damaged record
    float s2 = s + saturationShift;
    s2 = s2 < 0.001f ? 0.001f : (s2 > 1.0f ? 1.0f : s2);
    const float sector = h / 60.0f;
    int i = static_cast<int>(std::floor(sector));
    if (i > 5) i = 5;
    const float f = sector - static_cast<float>(i);
    const float p = v * (1.0f - s2), q = v * (1.0f - s2 * f), t = v * (1.0f - s2 * (1.0f - f));
    const float table[6][3] = {{v, t, p}, {q, v, p}, {p, v, t}, {p, q, v}, {t, p, v}, {v, p, q}};
    for (int c = 0; c < 3; ++c) out[c] = table[i][c];
    if (pullBack && saturationShift > 0.0f) {
        const float m = (r + g + b) * 0.33333f;
        for (int c = 0; c < 3; ++c) out[c] = out[c] * (1.0f - m) + light[c] * m;
    }
}
