/*
 * Blends a picture texture with the image in one of three ways: as a plain overlay, as a vignette
 * factor, or as a scene into which the image is projected. Each operator first obtains its texture
 * view, then turns the sliders into constants, then hands a span kernel to a runner that calls it
 * with source values s.o and takes the effect from s.e. Four operators share pictureOverlay and
 * differ in slot range and three flags. The projection reads the image away from the current pixel
 * and therefore runs through the scratch buffer, while the others write to the destination
 * directly.
 */
#include "MP_TexturePictures.h"

#include <cmath>
#include <memory>
#include <new>

#include "MP_Sampling.h"
#include "MP_TextureFamily.h"

namespace {

// Filmrahmen, motifs and flags: the texel of pixel (x, y) is (x ax + bx, y ay + by); the texel
// multiplies the picture (frames, motifs) or is laid over it (flags). Each pixel reads only its own
// colour, so the frame writes the destination directly.
struct PictureMix {
    // Slope and offset of the pixel-to-texel mapping, worked out once so that the kernel needs one
    // multiplication and one addition per axis.
    float ax, bx, ay, by;
    bool wrap;      // the texture repeats (motifs, flags) or its edges are clamped (frames)
    bool multiply;  // o tex I + o (1 - I), else I tex + (1 - I) o
};

// The caller passes its own kernel row and slot range. Since the kernel touches no pixel but its
// own, src and dst may be the same buffer.
int pictureOverlay(const MP_KernelEntry& row, int first, int last, int width, int height, unsigned short* src,
                   unsigned short* dst, int srcBpp, int dstBpp, MP_Params* params, bool keepAspect, bool wrap,
                   bool multiply)
{
    MP_TextureView tex;
    if (const int status =
            MP_BeginTextureOperator(width, height, src, dst, srcBpp, dstBpp, params, first, last, 3, &tex);
        status != MP_SUCCESS)
        return status;
    const float I = MP_unitControl(params->p[1][0]);
    const float W = static_cast<float>(width), H = static_cast<float>(height);
    const float tw = static_cast<float>(tex.width), th = static_cast<float>(tex.height);
    float kx = 1.0f, ky = 1.0f;
    if (keepAspect) {
        // The axis on which the texture would overhang gets a factor below 1, which cuts equal
        // parts off both ends. A 3000 x 2000 picture with a 1000 x 1000 texture has a = 1.5, b = 1
        // and ky = 0.667, so texel rows run from about 167 to 833 while all columns are used.
        const float a = W / H, b = tw / th;
        if (a >= b)
            ky = b / a;
        else
            kx = a / b;
    }
    // ((x / W - 0.5) k + 0.5) tw = x (k tw / W) + (0.5 - 0.5 k) tw
    const PictureMix m{kx * tw / W, (0.5f - 0.5f * kx) * tw, ky * th / H, (0.5f - 0.5f * ky) * th, wrap, multiply};
    return MP_RunOperator(row, width, height, src, dst, srcBpp, dstBpp, params, [&](const MP_OperatorSpan& s) {
        const float ty = static_cast<float>(s.y) * m.ay + m.by;
        for (int i = 0; i < s.count(); ++i) {
            const float tx = static_cast<float>(s.x0 + i) * m.ax + m.bx;
            const float3 t = m.wrap ? MP_tex2D8intBilinearSeemless(tex.width, tex.height, tex.texels8(), tx, ty)
                                    : MP_tex2D8intBilinear(tex.width, tex.height, tex.texels8(), tx, ty);
            const float tc[3] = {t.r, t.g, t.b};
            for (int c = 0; c < 3; ++c) {
                // With o = 0.5, a texel of 0.4 and I = 0.5, multiplying gives 0.1 + 0.25 = 0.35
                // and laying over gives 0.2 + 0.25 = 0.45.
                const float o = s.o[3 * i + c];
                s.e[3 * i + c] = m.multiply ? o * tc[c] * I + o * (1.0f - I) : I * tc[c] + (1.0f - I) * o;
            }
        }
    });
}

}  // namespace

int MP_calcPixelStructureVignette(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp,
                                  int dstBpp, MP_Params* params)
{
    // The static reference looks the kernel row up on the first call and keeps it for later ones.
    static const MP_KernelEntry& kRow = MP_KernelRowOf(MP_calcPixelStructureVignette);
    MP_TextureView tex;
    if (const int status = MP_BeginTextureOperator(width, height, src, dst, srcBpp, dstBpp, params, 240, 260, 3, &tex);
        status != MP_SUCCESS)
        return status;
    // V runs from -2 to 2: above 0 the texture darkens, below 0 it brightens, and the slider's
    // middle is neutral.
    const float V = 4.0f * MP_unitControl(params->p[1][0]) - 2.0f;
    const float P = 1.0f + MP_unitControl(params->p[2][0]);
    const float px = MP_unitControl(params->p[3][0]), py = MP_unitControl(params->p[3][1]);
    std::unique_ptr<float[]> powers;
    // Built before the run starts, so a failure here returns with the destination unwritten.
    if (const int status = MP_PowerTable(1.0f, P, powers); status != MP_SUCCESS) return status;
    const float* table = powers.get();
    const float W = static_cast<float>(width), H = static_cast<float>(height);
    const float tw = static_cast<float>(tex.width), th = static_cast<float>(tex.height);
    return MP_RunOperator(kRow, width, height, src, dst, srcBpp, dstBpp, params, [&](const MP_OperatorSpan& s) {
        const float v = (static_cast<float>(s.y) / H - 0.5f) * 2.0f;
        // The sign is taken out because pow of a negative base with a fractional exponent is NaN.
        // One pow per row is cheap; the columns, evaluated for each pixel, use the table instead.
        const float vy = v >= 0.0f ? std::pow(v, P) : -std::pow(-v, P);
        // The picture covers three quarters of the texture and py slides that window: rows start
        // at 0.25 th for py = 0, at 0.125 th for 0.5 and at 0 for 1.
        const float ty = ((0.5f * vy + 0.5f) * 0.75f + (1.0f - py) * 0.25f) * th;
        for (int i = 0; i < s.count(); ++i) {
            const float u = (static_cast<float>(s.x0 + i) / W - 0.5f) * 2.0f;
            // |u| reaches 1 at x = 0, which is index 65535, the last entry; the mask keeps the
            // index inside the table. For P = 2, u = 0.5 reads index 32767 and gives about 0.25.
            const float vx = u >= 0.0f ? table[static_cast<int>(u * 65535.0f) & 0xFFFF]
                                       : -table[static_cast<int>(-u * 65535.0f) & 0xFFFF];
            const float tx = ((0.5f * vx + 0.5f) * 0.75f + (1.0f - px) * 0.25f) * tw;
            const float g =
                static_cast<float>(MP_tex2D8intBilinearGreenToInt(tex.width, tex.height, tex.texels8(), tx, ty)) *
                (1.0f / 65535.0f);
            // For g = 0.25, V = 2 gives f = -0.5, which is why negative results are cut to 0
            // below; V = -2 gives f = 2.5, which needs the upper limit. With V at or above 0, f
            // does not exceed 1 for g up to 1.
            const float f = V >= 0.0f ? g * V + 1.0f - V : (2.0f - g) * (-V) + 1.0f + V;
            for (int c = 0; c < 3; ++c) {
                float e = f * s.o[3 * i + c];
                if (e < 0.0f) e = 0.0f;
                if (V < 0.0f && e > 1.0f) e = 1.0f;
                s.e[3 * i + c] = e;
            }
        }
    });
}

// The texture serves as a description of a room: green controls how far the image is magnified and
// how dark the spot is, red is the grey of the surface.
int MP_calcPixelStructureProjection(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp,
                                    int dstBpp, MP_Params* params)
{
    static const MP_KernelEntry& kRow = MP_KernelRowOf(MP_calcPixelStructureProjection);
    MP_TextureView tex;
    if (const int status = MP_BeginTextureOperator(width, height, src, dst, srcBpp, dstBpp, params, 340, 345, 3, &tex);
        status != MP_SUCCESS)
        return status;
    // Kept within 0.1..0.9, so both the image and the surface remain part of the mix at either end
    // of the slider.
    const float I = 0.8f * MP_unitControl(params->p[1][0]) + 0.1f;
    const float Q = 1.0f - std::sqrt(0.1f + 0.9f * MP_unitControl(params->p[2][0]));
    const bool mirror = MP_unitControl(params->p[3][0]) > 0.5f;
    const float W = static_cast<float>(width), H = static_cast<float>(height);
    const float tw = static_cast<float>(tex.width), th = static_cast<float>(tex.height);
    return MP_RunIntoScratch(kRow, width, height, src, dst, srcBpp, dstBpp, params, [&](const MP_OperatorSpan& s) {
        const float sy = static_cast<float>(s.y) / H;
        for (int i = 0; i < s.count(); ++i) {
            const float t = static_cast<float>(s.x0 + i) * (1.0f / W);
            const MP_RG room = MP_tex2D8intBilinearRG(tex.width, tex.height, tex.texels8(), tw * t, th * sy);
            // A = 1 shows the image at full extent; a smaller A magnifies it about its centre.
            // With Q = 0, green 1 gives A = 0.5, so the whole width would span u from 0.25 to
            // 0.75.
            const float A = 1.0f / (room.g + 1.0f + Q);
            float u = (t - 0.5f) * A + 0.5f, w = (sy - 0.5f) * A + 0.5f;
            // Both axes are flipped, which amounts to a half turn of the image.
            if (mirror) u = 1.0f - u, w = 1.0f - w;
            float3 c{0.0f, 0.0f, 0.0f};
            if (u >= 0.0f && u < 1.0f && w >= 0.0f && w < 1.0f)
                c = MP_tex2D16intBilinear(width, height, s.source, W * u, H * w);
            // Green 0 leaves full brightness, green 1 halves it. With I = 0.9, c.r = 0.5, red 0.2
            // and green 1 the result is (0.45 + 0.02) 0.5 = 0.235.
            const float L = (1.0f - room.g) * 0.5f + 0.5f;
            s.e[3 * i] = (c.r * I + (1.0f - I) * room.r) * L;
            s.e[3 * i + 1] = (c.g * I + (1.0f - I) * room.r) * L;
            s.e[3 * i + 2] = (c.b * I + (1.0f - I) * room.r) * L;
        }
    });
}

int MP_calcPixelStructureFilmframe(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp,
                                   int dstBpp, MP_Params* params)
{
    static const MP_KernelEntry& kRow = MP_KernelRowOf(MP_calcPixelStructureFilmframe);
    // The flags are keepAspect, wrap and multiply, in that order: stretched to the picture,
    // clamped at the edges, multiplied.
    return pictureOverlay(kRow, 300, 329, width, height, src, dst, srcBpp, dstBpp, params, false, false, true);
}

int MP_calcPixelHWMotiv(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                        MP_Params* params)
{
    static const MP_KernelEntry& kRow = MP_KernelRowOf(MP_calcPixelHWMotiv);
    // Keeping the aspect crops the motif instead of distorting it.
    return pictureOverlay(kRow, 480, 497, width, height, src, dst, srcBpp, dstBpp, params, true, true, true);
}

int MP_calcPixelMotiv(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                      MP_Params* params)
{
    static const MP_KernelEntry& kRow = MP_KernelRowOf(MP_calcPixelMotiv);
    return pictureOverlay(kRow, 420, 429, width, height, src, dst, srcBpp, dstBpp, params, true, true, true);
}

int MP_calcPixelFlags(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                      MP_Params* params)
{
    static const MP_KernelEntry& kRow = MP_KernelRowOf(MP_calcPixelFlags);
    // With multiply off, I = 1 replaces the picture by the flag completely.
    return pictureOverlay(kRow, 360, 391, width, height, src, dst, srcBpp, dstBpp, params, false, true, false);
}
