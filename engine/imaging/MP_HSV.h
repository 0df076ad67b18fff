#pragma once
// The engine's one HSV (hexcone) colour model: hue in degrees, saturation and value in the unit
// range, converted from and to working colours (16-bit sample * 1.52590219e-5). Inline, because
// every hue operator converts each pixel both ways.
#include <cmath>
#include <limits>

struct MP_HSV {
    float h;  // degrees, 0 <= h < 360
    float s;  // 0..1 for colours in 0..1, except a grey darker than 0.001 (S = 0.001 / v above 1)
    float v;
};

// Forward: V = max(r, g, b), d = V - min(r, g, b), S = d / V, and the hue of the sextant whose
// largest channel is V (red tested first, then green): 60 * (g - b) / d, 60 * ((b - r) / d + 2) or
// 60 * ((r - g) / d + 4), plus 360 when negative.
// - d not above 0 (a grey) is taken as 0.001, for the saturation as well as the hue: a grey of value
//   v > 0 has H = 0 and S = 0.001 / v, and comes back from MP_HSVToRGB as (v, v - 0.001, v - 0.001).
// - V not above 0 (black, or no positive channel) gives H = S = V = 0.
inline MP_HSV MP_RGBToHSV(float r, float g, float b)
{
    // Selects instead of branches, so that loops over pixels vectorise.
    const float V = r > g ? (r > b ? r : b) : (g > b ? g : b);
    const float m = r < g ? (r < b ? r : b) : (g < b ? g : b);
    const float d = V - m;
    const float q = d > 0.0f ? d : 0.001f;
    // One division after the selects (a division inside a select would keep the loop scalar).
    const float num = r == V ? g - b : (g == V ? b - r : r - g);
    const float sextant = r == V ? 0.0f : (g == V ? 2.0f : 4.0f);
    float H = num / q + sextant;
    H *= 60.0f;
    H = H < 0.0f ? H + 360.0f : H;
    const bool lit = V > 0.0f;
    return {lit ? H : 0.0f, lit ? q / (lit ? V : 1.0f) : 0.0f, lit ? V : 0.0f};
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
// (t,p,V), (V,p,q) for i = 0..5, computed without branches as channel = V - V S w(k) with
// k = (n + H / 60) mod 6 (n = 5, 3, 1 for red, green, blue) and w(k) = min(k, 4 - k, 1) limited to
// 0..1. A hue outside 0..360 (only a NaN reaches here) with S not 0 leaves rgb as it was and returns
// false: callers fill rgb with the pixel's own colour first.
inline bool MP_HSVToRGB(float H, float S, float V, float* rgb)
{
    const float h = H / 60.0f;  // a division: multiples of 60 land exactly on their sector
    const bool valid = (h >= 0.0f && h < 6.0f) || S == 0.0f;
    const float hh = h >= 0.0f && h < 6.0f ? h : 0.0f;
    const float VS = V * S;
    for (int c = 0; c < 3; ++c) {
        float k = static_cast<float>(5 - 2 * c) + hh;
        k = k >= 6.0f ? k - 6.0f : k;
        float w = 4.0f - k < k ? 4.0f - k : k;
        w = w < 1.0f ? w : 1.0f;
        w = w > 0.0f ? w : 0.0f;
        rgb[c] = valid ? V - VS * w : rgb[c];
    }
    return valid;
}
