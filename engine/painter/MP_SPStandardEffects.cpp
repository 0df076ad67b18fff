/*
 * Changes the masked pixels of the result picture in place, one function per effect. Each driver
 * turns its mask's intensity into a fixed-point factor and hands MP_SPForEachMasked a per-pixel
 * function that combines this factor with the mask value into a weight. The effects read the pixel
 * they overwrite, so the order of the calls matters. Sharpen, blur and the two detail effects also
 * read a map that must be ready before the call and cover the pixels visited.
 */
#include "MP_SPStandardEffects.h"

#include <algorithm>
#include <cmath>

#include "MP_Engine.h"
#include "MP_HSV.h"

namespace {

// 16384 stands for 1.0. The intensity is expected in 0..1: the result is later cast to unsigned,
// where a negative one would wrap to a huge weight.
int intensityWeight(float intensity) { return static_cast<int>(16384.0f * intensity); }

// Linear blend of every channel towards the value b(channel): (16384 - h) c + h b >> 14.
template <class Target>
int blendTowards(const MP_SPCall& c, const unsigned short* mask, int k, Target&& target)
{
    return MP_SPForEachMasked(c, mask, [k, &target](unsigned short* px, unsigned m, int x, int y) {
        // At full mask and intensity h is 16383, not 16384, so the target is nearly but not
        // exactly reached: from 0 towards 65535 the result is 65531.
        const int h = static_cast<int>((m * static_cast<unsigned>(k)) >> 16);
        if (h <= 0) return;
        const unsigned short* b = target(x, y);
        for (int ch = 0; ch < 3; ++ch) px[ch] = static_cast<unsigned short>(((16384 - h) * px[ch] + h * b[ch]) >> 14);
    });
}

// Shifting by 14 rather than 16 keeps the full range 0..65535: 65535 * 16384 >> 14 is 65535, and
// half the intensity gives 32767.
float floatWeight(unsigned m, int k) { return static_cast<float>((m * static_cast<unsigned>(k)) >> 14) * kSPInv65535; }

// Contrast about mid-grey with the factor 16384 + sign * h.
int contrast(const MP_SPCall& c, int mask, int sign)
{
    const int k = intensityWeight(c.rec->afIntensity[mask]);
    return MP_SPForEachMasked(c, c.rec->apusMask[mask], [k, sign](unsigned short* px, unsigned m, int, int) {
        // With h = 8192 a channel of 49151, 16384 above the centre, becomes 57343 for sign 1 and
        // 40959 for sign -1. The factor never falls below 1.
        const int f = 16384 + sign * static_cast<int>((m * static_cast<unsigned>(k)) >> 16);
        for (int ch = 0; ch < 3; ++ch)
            px[ch] = static_cast<unsigned short>(std::clamp((((px[ch] - 32767) * f) >> 14) + 32767, 0, 65535));
    });
}

// The shared tail of both detail effects: every channel scaled by one factor so that the hue
// stays; rgb are the channels raised to at least 1 / 65535, L their mean.
void scaleByLocalFactor(unsigned short* px, const float rgb[3], float L, float A)
{
    // Clamping each channel before the mean limits what a bright one adds. For 0.8, 0.4, 0.3 and A
    // = 1.5 the clamped mean is about 0.683, so s is about 1.36.
    const float s =
        (std::clamp(rgb[1] * A, 0.0f, 1.0f) + std::clamp(rgb[0] * A, 0.0f, 1.0f) + std::clamp(rgb[2] * A, 0.0f, 1.0f)) *
        0.33333f / (L + 0.001f);
    for (int ch = 0; ch < 3; ++ch) px[ch] = MP_SPStore(rgb[ch] * s);
}

void raisedChannels(const unsigned short* px, float rgb[3])
{
    for (int ch = 0; ch < 3; ++ch) rgb[ch] = std::max(static_cast<float>(px[ch]) * kSPInv65535, kSPInv65535);
}

}  // namespace

int MP_CalcSPEffects_OriginalBlend(const MP_SPCall& c, int mask)
{
    const unsigned short* original = c.rec->pusOriginal;
    const long long W = c.W;
    return blendTowards(c, c.rec->apusMask[mask], intensityWeight(c.rec->afIntensity[mask]),
                        [original, W](int x, int y) { return original + (y * W + x) * 3; });
}

int MP_CalcSPEffects_Expose_Neg(const MP_SPCall& c, int mask)
{
    const int k = intensityWeight(c.rec->afIntensity[mask]);
    return MP_SPForEachMasked(c, c.rec->apusMask[mask], [k](unsigned short* px, unsigned m, int, int) {
        const float w = floatWeight(m, k);
        for (int ch = 0; ch < 3; ++ch) {
            const float u = static_cast<float>(px[ch]) * kSPInv65535;
            const float p = (0.999f * u) * (0.999f * u);
            px[ch] = MP_SPStore(p * p * w + u * (1.0f - w));
        }
    });
}

int MP_CalcSPEffects_Expose(const MP_SPCall& c, int mask)
{
    const int k = intensityWeight(c.rec->afIntensity[mask]);
    return MP_SPForEachMasked(c, c.rec->apusMask[mask], [k](unsigned short* px, unsigned m, int, int) {
        const float w = floatWeight(m, k);
        for (int ch = 0; ch < 3; ++ch) {
            const float u = static_cast<float>(px[ch]) * kSPInv65535;
            // The added 0.001 makes black read entry 65 instead of entry 0, so black is brightened
            // too.
            const int i = static_cast<int>((u * 0.999f + 0.001f) * 65535.0f);
            px[ch] = MP_SPStore(w * MP_qurt_table[i] + u * (1.0f - w));
        }
    });
}

int MP_CalcSPEffects_ColorIntensity(const MP_SPCall& c, int mask)
{
    const int k = intensityWeight(c.rec->afIntensity[mask]);
    return MP_SPForEachMasked(c, c.rec->apusMask[mask], [k](unsigned short* px, unsigned m, int, int) {
        const int h = static_cast<int>((m * static_cast<unsigned>(k)) >> 16);
        // The distances from this mean are stretched below: with h = 8192 the pixel (40000, 30000,
        // 20000) has mean 30000 and becomes (50000, 30000, 10000).
        const int mean = (px[0] + px[1] + px[2]) / 3;
        for (int ch = 0; ch < 3; ++ch)
            px[ch] = static_cast<unsigned short>(std::clamp(px[ch] + 2 * ((h * (px[ch] - mean)) >> 14), 0, 65535));
    });
}

int MP_CalcSPEffects_ColorIntensity_Neg(const MP_SPCall& c, int mask)
{
    const int k = intensityWeight(c.rec->afIntensity[mask]);
    return MP_SPForEachMasked(c, c.rec->apusMask[mask], [k](unsigned short* px, unsigned m, int, int) {
        const int h = static_cast<int>((m * static_cast<unsigned>(k)) >> 16);
        const int mean = (px[0] + px[1] + px[2]) / 3;
        for (int ch = 0; ch < 3; ++ch) px[ch] = static_cast<unsigned short>((mean * h + px[ch] * (16384 - h)) >> 14);
    });
}

int MP_CalcSPEffects_OriginalColor(const MP_SPCall& c, int mask)
{
    const int k = intensityWeight(c.rec->afIntensity[mask]);
    const unsigned short* original = c.rec->pusOriginal;
    const long long W = c.W;
    return MP_SPForEachMasked(c, c.rec->apusMask[mask], [k, original, W](unsigned short* px, unsigned m, int x, int y) {
        const int h = static_cast<int>((m * static_cast<unsigned>(k)) >> 16);
        if (h <= 0) return;
        const unsigned short* o = original + (y * W + x) * 3;
        // h ends at 16383, so E ends just under 1. F brings the original to the pixel's
        // brightness: with E near 1, a grey of 40000 over an original (10000, 20000, 30000)
        // becomes about (20000, 40000, 60000).
        const float E = 4.0f * static_cast<float>(h) / 65535.0f;
        // The 0.001 keeps a black original finite: the result is then c (1 - E).
        const float F = (static_cast<float>(px[0]) + px[1] + px[2] + 0.001f) /
                        (static_cast<float>(o[0]) + o[1] + o[2] + 0.001f) * E;
        for (int ch = 0; ch < 3; ++ch) {
            const float v = static_cast<float>(o[ch]) * F + static_cast<float>(px[ch]) * (1.0f - E);
            px[ch] = v > 65535.0f ? 65535 : static_cast<unsigned short>(std::max(0, static_cast<int>(v)));
        }
    });
}

int MP_CalcSPEffects_Sharpen(const MP_SPCall& c, int mask, const MP_SPMap& lum)
{
    const int k = intensityWeight(c.rec->afIntensity[mask]);
    return MP_SPForEachMasked(c, c.rec->apusMask[mask], [k, &lum](unsigned short* px, unsigned m, int x, int y) {
        // The 3 x 3 neighbourhood, clamped to the window (which reaches one pixel beyond the
        // square wherever the picture goes on).
        const int top = lum.y0, bottom = lum.y0 + lum.h - 1, left = lum.x0, right = lum.x0 + lum.w - 1;
        const int xs[3] = {(x > left ? x - 1 : x) - left, x - left, (x < right ? x + 1 : x) - left};
        int mx = 0, mn = 65535;
        for (int yy : {y > top ? y - 1 : y, y, y < bottom ? y + 1 : y}) {
            const unsigned short* row = lum.at(left, yy);
            for (int xx : xs) {
                mx = std::max<int>(mx, row[xx]);
                mn = std::min<int>(mn, row[xx]);
            }
        }
        const int l = *lum.at(x, y);
        // A flat neighbourhood changes nothing; neither does a black map value, where q would
        // divide by zero.
        if (mx - mn <= 0 || l == 0) return;
        // The factor is 30 / 65535, so the cap applies from a range of 3277 on. a equals 1 - s in
        // both branches, which makes a + q s equal 1 whenever q is 1.
        float s = static_cast<float>(mx - mn) * 0.000457770657f, a;
        if (s > 1.5f) {
            s = 1.5f;
            a = -0.5f;
        } else {
            a = 1.0f - s;
        }
        // For mn = 20000, mx = 40000 and l = 30000, q is 20000 / (42768 * 0.458), about 1.02; with
        // s = 1.5 the factor at full weight is about 1.03.
        const float q = static_cast<float>(l - (mn >> 1)) /
                        (static_cast<float>((mx >> 1) + 32768 - (mn >> 1)) * (static_cast<float>(l) / 65535.0f));
        const float w = floatWeight(m, k);
        const float f = (1.0f - w) + (a + q * s) * w;
        for (int ch = 0; ch < 3; ++ch) px[ch] = MP_SPStore(static_cast<float>(px[ch]) * kSPInv65535 * f);
    });
}

int MP_CalcSPEffects_Blur(const MP_SPCall& c, int mask, const MP_SPMap& blurred)
{
    return blendTowards(c, c.rec->apusMask[mask], intensityWeight(c.rec->afIntensity[mask]),
                        [&blurred](int x, int y) { return blurred.at(x, y); });
}

int MP_CalcSPEffects_Details(const MP_SPCall& c, int mask, const MP_SPMap& lum)
{
    const int k = intensityWeight(c.rec->afIntensity[mask]);
    return MP_SPForEachMasked(c, c.rec->apusMask[mask], [k, &lum](unsigned short* px, unsigned m, int x, int y) {
        const float w = floatWeight(m, k);
        float rgb[3];
        raisedChannels(px, rgb);
        const float L = (rgb[1] + rgb[0] + rgb[2]) * 0.333330005f;
        const float inv = 1.0f / (static_cast<float>(*lum.at(x, y)) * kSPInv65535 + 0.001f);
        // t0 is the ratio of the pixel's mean to the map value, faded by w; t1 applies the ratio
        // again to the mean t0 has moved. L = 0.5, map value 0.4 and w = 1 give about 1.25 and
        // 1.94.
        const float t0 = L * inv * w + (1.0f - w);
        const float t1 = (L * t0 * inv * w + (1.0f - w)) * t0;
        const float d = std::min(1.0f, t1 * L);
        // The further t1 would move the mean, the smaller E becomes, which holds strong changes
        // back: in that example E is 0.53 and f about 1.50.
        const float E = 1.0f - std::fabs(L - d);
        const float f = (1.0f - E) + E * t1;
        // g is 1 at L = 0.5 and 0 at black and white, where the factor falls back to 1.
        const float g = 1.0f - 4.0f * (0.5f - L) * (0.5f - L);
        scaleByLocalFactor(px, rgb, L, (1.0f - g) + g * f);
    });
}

int MP_CalcSPEffects_Details_Neg(const MP_SPCall& c, int mask, const MP_SPMap& lum)
{
    const int k = static_cast<int>(0.75f * c.rec->afIntensity[mask] * 16384.0f);
    return MP_SPForEachMasked(c, c.rec->apusMask[mask], [k, &lum](unsigned short* px, unsigned m, int x, int y) {
        const float w = floatWeight(m, k);
        float rgb[3];
        raisedChannels(px, rgb);
        const float L = (rgb[1] + rgb[0] + rgb[2]) * 0.333332986f;
        const float inv = 1.0f / (static_cast<float>(*lum.at(x, y)) * kSPInv65535 + 0.001f);
        const float p = 1.0f + w;
        // D drops below 1 where the pixel is clearly brighter than the map value and exceeds 1
        // where it is darker. L = 0.5, map value 0.4 and w = 0.75 give D = 0.815 and t = 0.805, so
        // the mean drops to about 0.40.
        const float D = p - L * inv * w;
        const float g = 1.0f - 2.0f * std::fabs(0.5f - L);
        const float t = (p - D * L * inv * w) * D * g;
        scaleByLocalFactor(px, rgb, L, (1.0f - g) + t);
    });
}

int MP_CalcSPEffects_Contrast(const MP_SPCall& c, int mask) { return contrast(c, mask, 1); }

int MP_CalcSPEffects_Contrast_Neg(const MP_SPCall& c, int mask) { return contrast(c, mask, -1); }

int MP_CalcSPEffects_ColorShift(const MP_SPCall& c, int mask)
{
    const int k = intensityWeight(c.rec->afIntensity[mask]);
    return MP_SPForEachMasked(c, c.rec->apusMask[mask], [k](unsigned short* px, unsigned m, int, int) {
        float rgb[3];
        for (int ch = 0; ch < 3; ++ch) rgb[ch] = static_cast<float>(px[ch]) * kSPInv65535;
        const MP_HSV hsv = MP_RGBToHSV(rgb[0], rgb[1], rgb[2]);
        // The saturation of the colour's own chroma (a grey's is 0), at least 0.001.
        const float least = std::min({rgb[0], rgb[1], rgb[2]});
        const float saturation = hsv.v > 0.0f ? (hsv.v - least) / hsv.v : 0.0f;
        // The turned colour comes back in rgb; a false result leaves the pixel as it was. A weight
        // of 0.25 turns the hue by 90 degrees.
        if (!MP_HSVToRGB(MP_wrapHue(hsv.h + floatWeight(m, k) * 360.0f), std::max(saturation, 0.001f), hsv.v, rgb))
            return;
        for (int ch = 0; ch < 3; ++ch) px[ch] = MP_SPStore(rgb[ch]);
    });
}
