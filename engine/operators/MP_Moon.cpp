/*
 * Draws a lit, textured disc into a cleared scratch layer, adds a glow to that layer and then
 * mixes the layer into the picture. The disc and the glow share centre, phase and tint, so both
 * are lit from the same side. The destination is first handed on in the closing mix, so a failure
 * or cancel before it leaves the picture unchanged. The layer uses the destination's stride, which
 * the glow and the mix must also use to index it.
 */
#include "MP_Moon.h"

#include <cmath>
#include <cstddef>
#include <cstring>

#include "MP_Arguments.h"
#include "MP_LightPasses.h"
#include "MP_Maths.h"
#include "MP_MoonOverlays.h"
#include "MP_Sampling.h"
#include "MP_Settings.h"
#include "MP_Status.h"
#include "MP_Textures.h"

namespace {

constexpr float kTwoPi = 2.0f * 3.1415927f;

}  // namespace

int MP_calcPixelMoon(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                     MP_Params* params)
{
    if (const int status = MP_CheckDriverArguments(width, height, src, dst, srcBpp, dstBpp, params);
        status != MP_SUCCESS)
        return status;
    // The texture must be loaded with three bytes a texel before the call; a missing or different
    // one ends the run before the layer is requested.
    const auto* picture = static_cast<const unsigned char*>(MP_UI_GetTexturePointer(MP_MOON_SLOT));
    const int tw = MP_UI_GetTextureSizeX(MP_MOON_SLOT), th = MP_UI_GetTextureSizeY(MP_MOON_SLOT);
    if (!picture || tw <= 0 || th <= 0 || MP_UI_GetTextureItemsize(MP_MOON_SLOT) != 3) return MP_OUTOFMEMORY;
    const int stride = dstBpp / 2;
    const std::size_t values = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * stride;
    auto* layer = static_cast<unsigned short*>(MP_UpdateBuffer(values * sizeof(unsigned short)));
    if (!layer) return MP_OUTOFMEMORY;
    // Pixels outside the disc are skipped, not written, so they must start at zero to add nothing
    // in the mix.
    std::memset(layer, 0, values * sizeof(unsigned short));

    // R is at least 1, which keeps invR finite. A 1000 pixel short side with the slider at 0.5
    // gives R = 251 and L = 252.
    const float R = 1.0f + 0.5f * static_cast<float>(MP_imin(width, height)) * MP_unitSlider(params->p[0][0]);
    const int L = static_cast<int>(1.0f + R);
    const float phase = MP_unitSlider(params->p[1][0]);
    const float theta = kTwoPi * phase;
    const float lx = 2.0f * std::sin(theta), ly = -0.4f * std::sin(theta), lz = 2.0f * std::cos(theta);
    // Stays between 4 and 4.16 for every phase, so the division by its root below is never by
    // zero.
    const float light2 = lx * lx + ly * ly + lz * lz;
    const float f = 2.0f * MP_unitSlider(params->p[3][0]);
    float colour[3] = {1.0f, 0.0f, 0.0f};
    // The two branches meet at f = 1, so the tint has no jump: f = 0 gives white, f = 1 gives (1,
    // 240/255, 96/255) and f = 2 gives (1, 96/255, 32/255).
    if (f < 1.0f) {
        colour[1] = (240.0f * f + 255.0f * (1.0f - f)) / 255.0f;
        colour[2] = (96.0f * f + 255.0f * (1.0f - f)) / 255.0f;
    } else {
        const float g = f - 1.0f;
        colour[1] = (240.0f * (1.0f - g) + 96.0f * g) / 255.0f;
        colour[2] = (96.0f * (1.0f - g) + 32.0f * g) / 255.0f;
    }
    const float glowAmount = MP_unitSlider(params->p[4][0]);
    // The limits let the centre lie outside the picture while keeping the conversion to int below
    // in range.
    const float px = MP_clamp(params->p[5][0], -4.0f, 4.0f), py = MP_clamp(params->p[5][1], -4.0f, 4.0f);
    const int cx = static_cast<int>(static_cast<float>(width) * px);
    const int cy = static_cast<int>(static_cast<float>(height) * py);
    const bool panorama = MP_UI_GetPanoramaMode() != 0;
    const float invR = 1.0f / R, invL = 1.0f / static_cast<float>(L);

    // Bands divide the 2 L disc rows, not the picture's rows. Each i maps to its own y, so two
    // bands never write the same layer row.
    int status = MP_ForEachBand(2 * L, [&](int i0, int i1, int) {
        for (int i = i0 - L; i < i1 - L; ++i) {
            const int y = cy + i;
            if (y < 0 || y >= height) continue;
            unsigned short* row = layer + static_cast<std::size_t>(y) * static_cast<std::size_t>(width) * stride;
            const float ny = static_cast<float>(i) * invR;
            for (int k = -L; k < L; ++k) {
                int x = cx + k;
                if (panorama) x = x < 0 ? x + width : (x >= width ? x - width : x);
                if (x < 0 || x >= width) continue;
                const float r = std::sqrt(static_cast<float>(i * i + k * k)) * invR;
                // Leaving here keeps 1 - r positive, so nz is real and the normal's length is
                // above zero.
                if (r >= 1.0f) continue;
                const float nx = static_cast<float>(k) * invR, nz = std::sqrt(1.0f - r);
                const float V = lx * nx + ly * ny + lz * nz;
                // Negative V means lit. At phase 0.5 the light is (0, 0, -2), so the whole disc
                // passes; at phase 0 it is (0, 0, 2) and no pixel does.
                if (!(V < 0.0f)) continue;
                // The normal is not of unit length, since nz is the root of 1 - r, not of 1 - r *
                // r, hence the division by both lengths. The disc's centre at phase 0.5 has V = -2
                // and light2 = 4, which gives s = 1.
                const float s = -(V / std::sqrt((nx * nx + ny * ny + nz * nz) * light2)) * nz * 0.99f + 0.01f;
                const float3 P = MP_tex2D8intBilinear(tw, th, picture, static_cast<float>(tw) * (0.5f + 0.5f * static_cast<float>(k) * invL),
                                                      static_cast<float>(th) * (0.5f + 0.5f * static_cast<float>(i) * invL));
                const float sample[3] = {P.r, P.g, P.b};
                unsigned short* p = row + static_cast<std::size_t>(x) * stride;
                for (int c = 0; c < 3; ++c) p[c] = static_cast<unsigned short>(MP_min(65535.0f, colour[c] * 65535.0f * sample[c] * s));
            }
        }
    });
    if (status != MP_SUCCESS) return status;

    MP_MoonGlow glow;
    glow.centreX = px;
    glow.centreY = py;
    glow.radius = (6.0f * glowAmount + 1.0f) * R;
    glow.phase = phase;
    glow.strength = 3.0f * glowAmount;
    for (int c = 0; c < 3; ++c) glow.colour[c] = colour[c];
    // With the glow slider at 0 the strength is 0 and the glow pass is skipped.
    if (glow.strength > 0.0f) {
        status = MP_MT_addMoonGlow(width, height, layer, stride, glow);
        if (status != MP_SUCCESS) return status;
    }
    return MP_MT_mixMoon(width, height, src, layer, dst, srcBpp, dstBpp, params);
}
