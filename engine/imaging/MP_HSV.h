#pragma once
// The engine's one HSV (hexcone) colour model: hue in degrees, saturation and value in the unit
// range, converted from and to working colours (16-bit sample * 1.52590219e-5). Inline, because
// every hue operator converts each pixel both ways.
#include <cmath>
#include <limits>

struct MP_HSV {
    float h;  // degrees, 0 <= h < 360
    float s;  // 0..1 for colours in 0..1
    float v;
};

// Forward: V = max(r, g, b), d = V - min(r, g, b), S = d / V, and the hue of the sextant whose
// largest channel is V (red tested first, then green): 60 * (g - b) / d, 60 * ((b - r) / d + 2) or
// 60 * ((r - g) / d + 4), plus 360 when negative.
// - A grey (d = 0) has H = 0 and S = 0 exactly: the 0.001 that stands in for d there only guards
//   the hue division, so every grey comes back from MP_HSVToRGB unchanged.
// - V not above 0 (black, or no positive channel) gives H = S = V = 0.
inline MP_HSV MP_RGBToHSV(float r, float g, float b)
{
    const float V = std::fmax(r, std::fmax(g, b));
    if (!(V > 0.0f)) return {0.0f, 0.0f, 0.0f};
    const float d = V - std::fmin(r, std::fmin(g, b));
    const float q = d > 0.0f ? d : 0.001f;  // hue division only
    float H = r == V ? (g - b) / q : (g == V ? (b - r) / q + 2.0f : (r - g) / q + 4.0f);
    H *= 60.0f;
    if (H < 0.0f) H += 360.0f;
    return {H, d / V, V};
}

// Brings any finite hue into 0 <= h < 360 (a shift may be many turns when a slider value from a
// file lies far outside 0..1); NaN and infinities give NaN.
inline float MP_wrapHue(float h)
{
    if (h >= 0.0f && h < 360.0f) return h;
    if (h < 0.0f && h >= -360.0f) return h + 360.0f;
    if (h >= 360.0f && h < 720.0f) return h - 360.0f;
    if (!std::isfinite(h)) return std::numeric_limits<float>::quiet_NaN();
    h -= 360.0f * std::floor(h * (1.0f / 360.0f));
    return h >= 0.0f && h < 360.0f ? h : 0.0f;  // rounding at the very edges of a turn
}

// Back: S = 0 gives (V, V, V). Otherwise sector i = floor(H / 60), f = H / 60 - i,
// p = (1 - S) V, q = (1 - S f) V, t = (1 - S (1 - f)) V and (V,t,p), (q,V,p), (p,V,t), (p,q,V),
// (t,p,V), (V,p,q) for i = 0..5. A hue outside 0..360 (only a NaN reaches here) leaves rgb as it
// was and returns false: callers fill rgb with the pixel's own colour first.
inline bool MP_HSVToRGB(float H, float S, float V, float* rgb)
{
    if (S == 0.0f) {
        rgb[0] = rgb[1] = rgb[2] = V;
        return true;
    }
    const float h = H / 60.0f;  // a division: multiples of 60 land exactly on their sector
    if (!(h >= 0.0f && h < 6.0f)) return false;
    const int i = static_cast<int>(h);
    const float f = h - static_cast<float>(i);
    const float p = (1.0f - S) * V;
    const float q = (1.0f - S * f) * V;
    const float t = (1.0f - (1.0f - f) * S) * V;
    switch (i) {
    case 0: rgb[0] = V, rgb[1] = t, rgb[2] = p; break;
    case 1: rgb[0] = q, rgb[1] = V, rgb[2] = p; break;
    case 2: rgb[0] = p, rgb[1] = V, rgb[2] = t; break;
    case 3: rgb[0] = p, rgb[1] = q, rgb[2] = V; break;
    case 4: rgb[0] = t, rgb[1] = p, rgb[2] = V; break;
    default: rgb[0] = V, rgb[1] = p, rgb[2] = q; break;
    }
    return true;
}
