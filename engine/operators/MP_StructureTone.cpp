/*
 * Colours a picture with a turned texture while keeping its brightness structure. The texture is
 * turned once as a whole, and each pixel then samples it through a centred window whose size
 * follows from the same angle. The sampled colour is shifted in hue and saturation, scaled to the
 * pixel's luminance and blended in by intensity. Shadow and light controls then pull the result
 * towards middle grey, and the mask mixes it with the original.
 */
#include "MP_StructureTone.h"

#include <cmath>
#include <cstddef>
#include <memory>
#include <new>

#include "MP_RadiusWindow.h"
#include "MP_Sampling.h"
#include "MP_TextureFamily.h"

namespace {

// The texel's hue and saturation turned by the user's shifts, back in RGB at the texel's value.
void turnedColour(float R, float G, float B, float hueShift, float satShift, float out[3])
{
    const float mx = std::fmax(R, std::fmax(G, B)), mn = std::fmin(R, std::fmin(G, B));
    float delta = mx - mn;
    // A grey texel would divide by zero below; with 0.001 its hue comes out as 0 and its
    // saturation nearly 0.
    if (delta <= 0.0f) delta = 0.001f;
    float S = 0.0f, hue = 0.0f, V = 0.0f;
    if (mx != 0.0f) {
        S = delta / mx;
        float h;
        if (R == mx)
            h = (G - B) / delta;
        else if (G == mx)
            h = (B - R) / delta + 2.0f;
        else
            h = (R - G) / delta + 4.0f;
        hue = 60.0f * h;
        // Red as the largest channel with more blue than green gives a negative angle: (1, 0, 0.5)
        // yields -30, stored as 330.
        if (hue < 0.0f) hue += 360.0f;
        V = mx > 1.0f ? 1.0f : mx;
    }
    float s = S + satShift;
    s = s < 0.001f ? 0.001f : (s > 1.0f ? 1.0f : s);
    float h = hue + hueShift;
    // One wrap each way is enough, since the hue lies in 0 to 360 and the caller's shift within
    // 180 either way.
    if (h < 0.0f) h += 360.0f;
    if (h >= 360.0f) h -= 360.0f;
    const float sector = std::floor(h / 60.0f);
    const float f = h / 60.0f - sector;
    // For h = 90 with s and V at 1, sector is 1 and f is 0.5, so q is 0.5, p is 0 and the colour
    // is (0.5, 1, 0).
    const float p = V * (1.0f - s), q = V * (1.0f - s * f), t = V * (1.0f - s * (1.0f - f));
    switch (static_cast<int>(sector)) {
    case 0: out[0] = V, out[1] = t, out[2] = p; break;
    case 1: out[0] = q, out[1] = V, out[2] = p; break;
    case 2: out[0] = p, out[1] = V, out[2] = t; break;
    case 3: out[0] = p, out[1] = q, out[2] = V; break;
    case 4: out[0] = t, out[1] = p, out[2] = V; break;
    default: out[0] = V, out[1] = p, out[2] = q; break;
    }
}

}  // namespace

// Gives the share of the turned texture's width and height that is sampled, as a triangle wave
// repeating every 0.25 of w. It is 0.95 at w = 0, 0.25 or 0.5 and falls to 0.525 halfway between,
// for example at 0.125.
float MP_StructureToneWindow(float w)
{
    return 0.95f - 0.85f * (0.5f - std::fabs(0.5f - 4.0f * std::fmod(std::fabs(0.5f - w), 0.25f)));
}

int MP_calcPixelStructureTone(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                              MP_Params* params)
{
    static const MP_KernelEntry& kRow = MP_KernelRowOf(MP_calcPixelStructureTone);
    MP_TextureView tex;
    if (const int status = MP_BeginTextureOperator(width, height, src, dst, srcBpp, dstBpp, params, 140, 171, 6, &tex);
        status != MP_SUCCESS)
        return status;
    // Used for both the turn and the window size, which have to agree.
    const float w = MP_unitControl(params->p[2][0]);
    std::unique_ptr<unsigned short[]> turned;
    if (const int status = MP_TurnedTexture(tex, 6, 0, 1.0f - w, turned); status != MP_SUCCESS) return status;
    const std::unique_ptr<float[]> maskTable(new (std::nothrow) float[MP_MASK_TABLE_SIZE]);
    if (!maskTable) return MP_OUTOFMEMORY;
    if (const int status = MP_maskTable(params->p[7], maskTable.get()); status != MP_SUCCESS) return status;

    const float I = MP_unitControl(params->p[1][0]);
    const float hueShift = 360.0f * (MP_unitControl(params->p[3][0]) - 0.5f);
    const float satShift = 2.0f * MP_unitControl(params->p[4][0]) - 1.0f;
    const float Sh = MP_unitControl(params->p[5][0]), Li = MP_unitControl(params->p[6][0]);
    const float z = MP_StructureToneWindow(w);
    const float lw[3] = {params->lumr, params->lumg, params->lumb};
    const float W = static_cast<float>(width), H = static_cast<float>(height);
    const float tw = static_cast<float>(tex.width), th = static_cast<float>(tex.height);
    const unsigned short* copy = turned.get();
    const float* mask = maskTable.get();
    return MP_RunOperator(kRow, width, height, src, dst, srcBpp, dstBpp, params, [&](const MP_OperatorSpan& s) {
        // Centres the window: with z = 0.95 the rows run from 0.025 to just under 0.975 of the
        // texture height.
        const float ty = (static_cast<float>(s.y) / H * z + 0.5f * (1.0f - z)) * th;
        for (int i = 0; i < s.count(); ++i) {
            const float* o = s.o + 3 * i;
            const float tx = (static_cast<float>(s.x0 + i) / W * z + 0.5f * (1.0f - z)) * tw;
            const float3 texel = MP_tex2D16intBilinear(tex.width, tex.height, copy, tx, ty);
            const float lum = lw[0] * o[0] + lw[1] * o[1] + lw[2] * o[2];
            float T[3];
            turnedColour(texel.r, texel.g, texel.b, hueShift, satShift, T);
            for (float& v : T) v *= lum;
            const float X = lw[0] * T[0] + lw[1] * T[1] + lw[2] * T[2];
            // Scales T so that its luminance becomes lum times I, which keeps the blend Z at the
            // pixel's luminance. With lum 0.4, X 0.1 and I 0.5, Y is 2: T brings 0.2 and the
            // original the other 0.2. The first case avoids dividing by zero for black.
            const float Y = X <= 0.0f ? I : lum / X * I;
            float Z[3];
            for (int c = 0; c < 3; ++c) Z[c] = o[c] * (1.0f - I) + T[c] * Y;
            // The 0.001 keeps black pixels from dividing by zero in k; the same amount is added to
            // Z below.
            const float L = lw[0] * Z[0] + lw[1] * Z[1] + lw[2] * Z[2] + 0.001f;
            // Moves L towards 0.5 from either side: L = 0.2 with Sh = 0.5 aims at 0.35, so k is
            // about 1.75. Both branches meet at 0.5, so there is no jump.
            const float k =
                L < 0.5f ? ((1.0f - Sh) * L + 0.5f * Sh) * 0.999f / L : ((1.0f - Li) * L + 0.5f * Li) * 0.999f / L;
            // The bit mask keeps the index within the 65536 entries by wrapping, not by limiting.
            const float m = mask[static_cast<int>(lum * 65535.0f) & 0xFFFF];
            for (int c = 0; c < 3; ++c) {
                const float e = o[c] * (1.0f - m) + (Z[c] + 0.001f) * k * m;
                s.e[3 * i + c] = e > 1.0f ? 1.0f : e;
            }
        }
    });
}
