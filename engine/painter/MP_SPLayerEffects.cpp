/*
 * Blends image layers and lit textures into the result through their masks. Both effects come in
 * two stages: a preparation fills a 65536-entry engine table for one mask, and the pixel step
 * looks its values up there. The preparation therefore has to run for the same mask directly
 * before its pixel step, with no other user of the table between them. Textures also need a slope
 * map of the texture and the caller's luminance and gradient maps.
 */
#include "MP_SPLayerEffects.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <new>

#include "MP_Engine.h"
#include "MP_HDRData.h"
#include "MP_Sampling.h"
#include "MP_Settings.h"
#include "MP_Textures.h"

namespace {

constexpr int kTableSize = 65536;

// Runs f(first, end) over [0, 65536) in the engine's bands.
template <class F>
int fillTable(F&& f)
{
    return MP_SPRunRows(0, kTableSize, f);
}

// A checkerboard colour 0xRRGGBB widened to 16 bits per channel.
void widen(int rgb, int out[3])
{
    // Full channels become 0xFF * 256 = 65280, slightly below the 16-bit maximum.
    out[0] = ((rgb >> 16) & 0xFF) * 256;
    out[1] = ((rgb >> 8) & 0xFF) * 256;
    out[2] = (rgb & 0xFF) * 256;
}

// The texture of a slot when it is 8-bit RGB with a positive size, else null.
const unsigned char* texturePixels(int slot, int* width, int* height)
{
    const auto* t = static_cast<const unsigned char*>(MP_UI_GetTexturePointer(slot));
    *width = MP_UI_GetTextureSizeX(slot);
    *height = MP_UI_GetTextureSizeY(slot);
    if (!t || *width <= 0 || *height <= 0 || MP_UI_GetTextureItemsize(slot) != 3) return nullptr;
    return t;
}

int wrap(int v, int n)
{
    // The remainder keeps the sign of v: -1 with n = 512 stays -1 and is moved to 511.
    v %= n;
    return v < 0 ? v + n : v;
}

}  // namespace

int MP_Pre_CalcSPEffects_Composite(const SSePa_Data& rec, int mask)
{
    // Luminance 1 gives exponent 1 and leaves the layer unchanged. 1.9 gives p = 0.1 and exponent
    // 0.325, which brightens; 0.1 gives p = 1.9 and exponent 3.61, which darkens.
    const float p = 2.0f - rec.afCompositeLuminance[mask];
    const float e = p > 1.0f ? p * p : (p - 1.0f) * 0.75f + 1.0f;
    return fillTable([e](int first, int end) {
        for (int i = first; i < end; ++i)
            MP_itemp_table[i] = static_cast<int>(std::pow(static_cast<float>(i) * kSPInv65535, e) * 65535.0f);
    });
}

int MP_CalcSPEffects_Composite(const MP_SPCall& c, int mask)
{
    const SSePa_Data& r = *c.rec;
    const float zoom = r.afCompositeZoom[mask];
    // This scales the sampling position, so a large z shrinks the layer: zoom 0.5 gives 32, zoom
    // 1.5 about 0.13. The clamp in the caller keeps zoom away from 0.
    const float z = 1.0f / (zoom * zoom * zoom * zoom * zoom);
    float a;
    if (r.aiCompositeAutoAspect[mask] == 1) {
        // A layer whose original size is unknown (0 x 0) counts as 1 x 1.
        const float layer = static_cast<float>(std::max(1, c.Wm)) / static_cast<float>(std::max(1, c.Hm));
        const float original = static_cast<float>(std::max(1, r.aiCompositeOriginalWidth[mask])) /
                               static_cast<float>(std::max(1, r.aiCompositeOriginalHeight[mask]));
        // The root is needed because a multiplies one axis and divides the other. A 2000 x 1000
        // original stored as 1000 x 1000 gives a = 0.707, hence zx / zy = 0.5, which shows the
        // layer twice as wide again.
        a = std::sqrt(layer / original);
    } else {
        a = r.afCompositeAspect[mask];
        if (a > 1.0f) a = a * a;
        if (a < 1.0f) a = std::sqrt(a);
    }
    const float zx = z * a, zy = z / a;
    // Scaling the offset by zx makes scrolling independent of zoom: scroll 1 puts the layer's
    // centre on the picture's right edge, -1 on the left.
    const float offsetX = 0.5f * zx * r.afCompositeScrollH[mask];
    const float offsetY = 0.5f * zy * r.afCompositeScrollV[mask];
    int checkA[3], checkB[3];
    widen(MP_UI_GetCheckerBoardColor(50), checkA);
    widen(MP_UI_GetCheckerBoardColor(60), checkB);
    const bool tiling = r.aiCompositeTiling[mask] != 0;
    const unsigned short* layer = r.apusCompositeImage[mask];
    const unsigned short* maskData = r.apusCompositeMask[mask];
    const int k = static_cast<int>(16384.0f * r.afCompositeIntensity[mask]);
    const float invW = 1.0f / static_cast<float>(c.W);

    return MP_SPRunRows(c.y0, c.y1, [&](int ys, int ye) {
        for (int y = ys; y < ye; ++y) {
            const float ty = ((static_cast<float>(y) / static_cast<float>(c.H) - 0.5f) * zy + 0.5f - offsetY) *
                             static_cast<float>(c.Hm);
            const bool rowOutside = ty < 0.0f || ty > static_cast<float>(c.Hm - 1);
            const unsigned short* maskRow = maskData + static_cast<long long>(c.rowMap[y]) * c.Wm;
            unsigned short* px = r.pusResult + (static_cast<long long>(y) * c.W + c.x0) * 3;
            for (int x = c.x0; x < c.x1; ++x, px += 3) {
                const unsigned m = maskRow[c.colMap[x]];
                if (m == 0) continue;
                // Weights 16384 - u and u: a mask painted at zero weight leaves the pixel exactly.
                const int u = static_cast<int>((m * static_cast<unsigned>(k)) >> 16);
                const float tx =
                    ((static_cast<float>(x) * invW - 0.5f) * zx + 0.5f - offsetX) * static_cast<float>(c.Wm);
                int s[3];
                if (tiling) {
                    MP_tex2D16intBilinearSeemlessToInt(c.Wm, c.Hm, layer, &s[0], &s[1], &s[2], tx, ty);
                } else if (rowOutside || tx < 0.0f || tx > static_cast<float>(c.Wm - 1)) {
                    // The squares are 16 picture pixels wide and tied to picture coordinates, so
                    // they stay put when the layer is zoomed or scrolled.
                    const int* q = ((y >> 4) & 1) == ((x >> 4) & 1) ? checkA : checkB;
                    for (int ch = 0; ch < 3; ++ch)
                        px[ch] = static_cast<unsigned short>(((16384 - u) * px[ch] + u * q[ch]) >> 14);
                    continue;
                } else {
                    MP_tex2D16intBilinearToInt(c.Wm, c.Hm, layer, &s[0], &s[1], &s[2], tx, ty);
                }
                for (int ch = 0; ch < 3; ++ch)
                    px[ch] = static_cast<unsigned short>(((16384 - u) * px[ch] + u * MP_itemp_table[s[ch]]) >> 14);
            }
        }
    });
}

int MP_Pre_CalcSPEffects_Texture(const SSePa_Data& rec, int mask)
{
    const float ratio = static_cast<float>(static_cast<long long>(rec.iImageWidth) * rec.iImageHeight) /
                        static_cast<float>(static_cast<long long>(rec.iMaskWidth) * rec.iMaskHeight + 1);
    // With ratio near 1, specularity 1 gives an exponent of about 1.2 and 256 about 52.2. Values
    // below 1 would make pow return NaN; the caller's clamp rules them out.
    const float e =
        1.0f + 0.2f * ratio * (255.0f * std::pow((rec.afTextureSpecularity[mask] - 1.0f) / 255.0f, 1.5f) + 1.0f);
    // Entries run from 0.5 at index 0 to about 1.5 at the end, so the highlight factor both
    // darkens and brightens.
    return fillTable([e](int first, int end) {
        for (int i = first; i < end; ++i)
            MP_temp_table[i] = std::pow(static_cast<float>(i) * kSPInv65535, e) - 0.5f + 1.0f;
    });
}

unsigned char* MPPreUV_CalcSPEffects_Texture(const SSePa_Data& rec, int mask, int* status)
{
    int dummy;
    int& st = status ? *status : dummy;
    st = MP_SUCCESS;
    int WT, HT;
    const unsigned char* T = texturePixels(rec.aiTextureSlot[mask], &WT, &HT);
    if (!T) return nullptr;
    auto* uv = static_cast<unsigned char*>(MP_UpdateBuffer(static_cast<std::uint64_t>(WT) * HT * 3));
    if (!uv) {
        st = MP_OUTOFMEMORY;
        return nullptr;
    }
    // Luminance goes into the middle channel for the whole texture first, because the windows
    // below read rows outside their own band. The slopes go into the other two channels and leave
    // it intact.
    st = MP_SPRunRows(0, HT, [T, uv, WT](int ys, int ye) {
        for (long long i = static_cast<long long>(ys) * WT; i < static_cast<long long>(ye) * WT; ++i)
            uv[3 * i + 1] = static_cast<unsigned char>((T[3 * i] + T[3 * i + 1] + T[3 * i + 2]) / 3);
    });
    if (st != MP_SUCCESS) return nullptr;
    // Wide textures take a 9 x 9 window, narrower ones 7 x 7; both wrap around the edges.
    const int R = WT >= 500 ? 4 : 3;
    const int shift = WT >= 500 ? 5 : 4;
    std::unique_ptr<int[]> columns(new (std::nothrow) int[static_cast<std::size_t>(WT) + 2 * R]);
    if (!columns) {
        st = MP_OUTOFMEMORY;
        return nullptr;
    }
    for (int x = -R; x < WT + R; ++x) columns[x + R] = wrap(x, WT);
    const int* col = columns.get() + R;  // col[x] for x in -R .. WT + R - 1
    st = MP_SPRunRows(0, HT, [uv, WT, HT, R, shift, col](int ys, int ye) {
        auto lum = [uv, WT](int x, int y) {
            return static_cast<int>(uv[(static_cast<long long>(y) * WT + x) * 3 + 1]);
        };
        for (int y = ys; y < ye; ++y) {
            int rows[9];
            for (int d = -R; d <= R; ++d) rows[d + R] = wrap(y + d, HT);
            for (int x = 0; x < WT; ++x) {
                int gx = 0, gy = 0;
                // Sums right minus left and lower minus upper over the window without weights. At
                // R = 3 that is 21 differences, at most 5355, or 334 after the shift, hence the
                // clamp to 127.
                for (int i = 0; i <= 2 * R; ++i)
                    for (int d = 1; d <= R; ++d) {
                        gx += lum(col[x + d], rows[i]) - lum(col[x - d], rows[i]);
                        gy += lum(col[x - R + i], rows[R + d]) - lum(col[x - R + i], rows[R - d]);
                    }
                unsigned char* t = uv + (static_cast<long long>(y) * WT + x) * 3;
                t[0] = static_cast<unsigned char>(128 + std::clamp(gx >> shift, -127, 127));
                t[2] = static_cast<unsigned char>(128 + std::clamp(gy >> shift, -127, 127));
            }
        }
    });
    return st == MP_SUCCESS ? uv : nullptr;
}

int MP_CalcSPEffects_Texture(const MP_SPCall& c, int mask, const MP_SPMap& lum, const MP_SPMap& grad,
                             const unsigned char* uv)
{
    const SSePa_Data& r = *c.rec;
    int WT, HT;
    const unsigned char* T = texturePixels(r.aiTextureSlot[mask], &WT, &HT);
    if (!T || !uv) return MP_SUCCESS;
    const float M = static_cast<float>(std::max(c.W, c.H));
    const float scale = r.afTextureScale[mask];
    // Dividing both axes by the longer side keeps the texture's proportions. Scale 1 repeats it
    // twice along that side, scale 10 twenty times.
    const float sx = static_cast<float>(WT) / M * scale * 2.0f;
    const float sy = static_cast<float>(HT) / M * scale * 2.0f;
    const float dz = scale * 0.25f + 1.0f;
    const float dh = static_cast<float>(WT) / 65535.0f * r.afTextureDistortionH[mask] * dz;
    const float dv = static_cast<float>(HT) / 65535.0f * r.afTextureDistortionV[mask] * dz;
    const float sp = r.afTextureSpecularity[mask] / 2048.0f;
    const float st = r.afTextureStructure[mask] * 0.0152590219f;
    const float luminance = r.afTextureLuminance[mask];
    const float source = r.afTextureColorSource[mask];
    const int k = static_cast<int>(16384.0f * r.afTextureIntensity[mask]);

    return MP_SPForEachMasked(c, r.apusTextureMask[mask], [&](unsigned short* px, unsigned m, int x, int y) {
        // The shift by 14 instead of 16 keeps the full 16-bit range: full mask and intensity give
        // 65535 and a weight of about 1.
        const float w = static_cast<float>((m * static_cast<unsigned>(k)) >> 14) * kSPInv65535;
        float rgb[3];
        for (int ch = 0; ch < 3; ++ch) rgb[ch] = static_cast<float>(px[ch]) * kSPInv65535;
        const float lambda = static_cast<float>(*lum.at(x, y));
        const float tu = static_cast<float>(x) * sx + dh * lambda;
        const float tv = dv * lambda + static_cast<float>(y) * sy;
        float t[3], uvs[3] = {0.0f, 0.0f, 0.0f};
        MP_tex2D8intBilinearSeemlessRGBUV(WT, HT, T, uv, t, uvs, tu, tv);
        const float f = (lambda * kSPInv65535 * 1.5f + sp + std::max({rgb[0], rgb[1], rgb[2]})) * luminance;
        for (float& v : t) v *= f;
        float S = rgb[0] + rgb[1] + rgb[2];
        if (!(S > 0.0f)) S = 0.001f;  // keeps the tint of a black pixel finite
        // Colour source 0 keeps the pixel's hue at the texture's brightness: a pixel (0.4, 0.2,
        // 0.2) with texture sum 0.4 gives X = 0.5 and (0.2, 0.1, 0.1). Source 1 keeps the
        // texture's own colour.
        const float X = (t[0] + t[1] + t[2]) / S * (1.0f - source);
        for (int ch = 0; ch < 3; ++ch) t[ch] = t[ch] * source + rgb[ch] * X;
        const unsigned short* g = grad.at(x, y);
        const float nx = (static_cast<float>(g[0]) - 32768.0f) * st - (2.0f * uvs[0] - 1.0f);
        const float ny = (static_cast<float>(g[1]) - 32768.0f) * st - (2.0f * uvs[2] - 1.0f);
        // The divisor is at least 1, so the index stays within the table. A flat spot reads entry
        // 65535, the brightest; a squared slope of 1 reads 32767. The weight w is already included
        // in P.
        const float P = MP_temp_table[static_cast<int>(65535.0f / (nx * nx + ny * ny + 1.0f))] * w;
        for (int ch = 0; ch < 3; ++ch) px[ch] = MP_SPStore(rgb[ch] * (1.0f - w) + t[ch] * P);
    });
}
