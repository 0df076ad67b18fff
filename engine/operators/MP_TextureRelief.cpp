/*
 * Makes the image look as if it lay on a textured material, by displacing and shading it according
 * to a tiled texture. Each operator fetches its slot's texture, turns sliders into a strength, a
 * displacement and a tiling, and starts a kernel through MP_RunIntoScratch, which is needed
 * because displaced pixels read the source at other positions. Two shared kernels do most of the
 * work: one treats the green texel as a height, the other treats red and blue as a surface normal
 * lit from a chosen position. Paper and puzzle have kernels of their own.
 */
#include "MP_TextureRelief.h"

#include <cmath>
#include <cstddef>
#include <memory>
#include <new>

#include "MP_Sampling.h"
#include "MP_TextureFamily.h"

namespace {

// Texel position of pixel x (or y) in a tiling of density k about the picture's centre.
struct Tiling {
    // kx and ky are texels per pixel; ox and oy are in texels, not pixels.
    float kx, ky, ox, oy;  // texel = (x kx - ox, y ky - oy)
};
// One tile covers a square of m / S pixels, m being the shorter picture side, whatever the
// texture's proportions. A 3000 x 2000 picture with a 512 x 512 texture and S = 2 has kx = 0.512,
// so a tile is 1000 pixels wide, and ox = 768 puts texel 0 at the picture's centre. Positions left
// of or above the centre are negative, so the texture has to be read with a wrapping sampler.
Tiling centredTiling(int width, int height, const MP_TextureView& t, float S)
{
    const float m = static_cast<float>(width < height ? width : height);
    const float kx = static_cast<float>(t.width) * S / m, ky = static_cast<float>(t.height) * S / m;
    return {kx, ky, 0.5f * static_cast<float>(width) * kx, 0.5f * static_cast<float>(height) * ky};
}

// Stoffe, Risse, Leinen and Stein: the green texel t at the tiling's position (green(x, y)) as a
// height that shifts the picture by (2t - 1) B and shades it by gain t E + 1 - E.
template <class Green>
int runHeightRelief(const MP_KernelEntry& row, int width, int height, unsigned short* src, unsigned short* dst,
                    int srcBpp, int dstBpp, MP_Params* params, float E, float B, float gain, Green green)
{
    // The kernel reads s.source at displaced positions, so it must not write into the picture it
    // is reading.
    return MP_RunIntoScratch(row, width, height, src, dst, srcBpp, dstBpp, params, [&](const MP_OperatorSpan& s) {
        const float y = static_cast<float>(s.y);
        for (int i = 0; i < s.count(); ++i) {
            const float x = static_cast<float>(s.x0 + i);
            const float t = green(x, y);
            // A mid-grey texel moves nothing; brighter and darker ones move the sample in opposite
            // directions along a diagonal. With t = 0.75 and B = 10, d is 5 and the colour comes
            // from (x - 5, y + 5).
            const float d = (2.0f * t - 1.0f) * B;
            const float3 c = MP_tex2D16intBilinear(width, height, s.source, x - d, y + d);
            // Texels of 1 / gain leave the brightness alone at any E: about 0.56 for gain 1.8, 0.4
            // for 2.5. E = 0 makes f = 1 but does not stop the displacement, which depends on B
            // alone.
            const float f = gain * t * E + (1.0f - E);
            s.e[3 * i] = f * c.r;
            s.e[3 * i + 1] = f * c.g;
            s.e[3 * i + 2] = f * c.b;
        }
    });
}

// Stoffe, Risse and Leinen: the 8-bit texture in the centred tiling, gain 1.8.
int heightRelief(const MP_KernelEntry& row, int first, int last, int width, int height, unsigned short* src,
                 unsigned short* dst, int srcBpp, int dstBpp, MP_Params* params)
{
    MP_TextureView tex;
    if (const int status =
            MP_BeginTextureOperator(width, height, src, dst, srcBpp, dstBpp, params, first, last, 3, &tex);
        status != MP_SUCCESS)
        return status;
    // Between 1 and 6 tiles along the shorter picture side.
    const float S = 1.0f + 5.0f * MP_unitControl(params->p[1][0]);
    const float E = MP_unitControl(params->p[2][0]);
    // B is a distance in pixels and so has to follow the preview's scale. The tiling is derived
    // from the picture's size and needs no such factor.
    const float B = 20.0f * MP_unitControl(params->p[3][0]) * params->previewscalingfactor;
    const Tiling k = centredTiling(width, height, tex, S);
    return runHeightRelief(row, width, height, src, dst, srcBpp, dstBpp, params, E, B, 1.8f, [&](float x, float y) {
        return MP_tex2D8intBilinearSeemlessG(tex.width, tex.height, tex.texels8(), x * k.kx - k.ox, y * k.ky - k.oy);
    });
}

// Metalle and Wellen: red and blue as a normal map, lit from the light position.
struct NormalRelief {
    // E is the strength and B the displacement per unit of slope; lx and ly are the light's
    // offsets from the centre, -0.5..0.5 as the callers set them.
    float E, B, lx, ly;
    bool waves;  // height from the shifted picture, not from the texture's green
};
// Displaces, lights and tints one pixel, writing three values to e. With E = 0 the displacement
// and s vanish and F is 1, so the pixel comes back as sampled at its own position.
void normalReliefPixel(const NormalRelief& k, const float3& texel, int width, int height, const unsigned short* src,
                       float x, float y, float* e)
{
    // A channel of 0.5 means a flat surface; the slopes span -8..8.
    const float nx = 8.0f - 16.0f * texel.r, ny = 8.0f - 16.0f * texel.b;
    const float3 c = MP_tex2D16intBilinear(width, height, src, x - k.E * k.B * nx, y + k.E * k.B * ny);
    // Dot product of the normal (nx, ny, 1) and the light direction (lx, ly, 1), not yet divided
    // by their lengths.
    float q = k.lx * nx + k.ly * ny + 1.0f;
    // Surfaces turned away from the light must be set to 0 here, because squaring would make a
    // negative value bright again.
    if (q > 0.0f) {
        // Gives the cosine between normal and light; the root is at least 1, so the division is
        // always defined. For nx = 2, ny = 0, lx = 0.5, ly = 0 it is 2 / 2.5 = 0.8, squared 0.64.
        q = q / std::sqrt((nx * nx + ny * ny + 1.0f) * (k.lx * k.lx + k.ly * k.ly + 1.0f));
        q *= q;
    } else {
        q = 0.0f;
    }
    // Signed height, about -1..1. Waves take it from the displaced colour c, so the sample above
    // has to be read first.
    const float h = k.waves ? 2.0f * 0.33333f * (c.r + c.g + c.b) - 1.0f : 2.0f * texel.g - 1.0f;
    const float rootE = std::sqrt(k.E);
    // A positive s mixes the colour towards white, a negative one pushes it down: c = 0.5 becomes
    // 0.75 for s = 0.5 and 0.25 for s = -0.5.
    const float s = h * rootE;
    // Both callers limit E to 0.4, where the light term reaches full weight. With E = 0.4, q =
    // 0.64 and h = 0, F is 0.64 + 0.6 = 1.24.
    const float F = q * std::sqrt(k.E / 0.4f) + (1.0f - k.E) + k.E * h;
    e[0] = ((1.0f - s) * c.r + s) * F;
    e[1] = ((1.0f - s) * c.g + s) * F;
    e[2] = ((1.0f - s) * c.b + s) * F;
}

// Metalle and Wellen: the texel at the tiling's position as a normal map.
int runNormalRelief(const MP_KernelEntry& row, int width, int height, unsigned short* src, unsigned short* dst,
                    int srcBpp, int dstBpp, MP_Params* params, const MP_TextureView& tex, const Tiling& k,
                    const NormalRelief& n)
{
    // The texture row ty is constant along a span and is computed once outside the pixel loop.
    return MP_RunIntoScratch(row, width, height, src, dst, srcBpp, dstBpp, params, [&](const MP_OperatorSpan& s) {
        const float y = static_cast<float>(s.y), ty = y * k.ky - k.oy;
        for (int i = 0; i < s.count(); ++i) {
            const float x = static_cast<float>(s.x0 + i);
            const float3 t = MP_tex2D8intBilinearSeemless(tex.width, tex.height, tex.texels8(), x * k.kx - k.ox, ty);
            normalReliefPixel(n, t, width, height, s.source, x, y, s.e + 3 * i);
        }
    });
}

}  // namespace

int MP_calcPixelStructureCloth(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                               MP_Params* params)
{
    static const MP_KernelEntry& kRow = MP_KernelRowOf(MP_calcPixelStructureCloth);
    // Cloth, cracks and linen differ in kernel row and slot range alone; a change to heightRelief
    // affects all three.
    return heightRelief(kRow, 4, 10, width, height, src, dst, srcBpp, dstBpp, params);
}

int MP_calcPixelStructureCrack(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                               MP_Params* params)
{
    static const MP_KernelEntry& kRow = MP_KernelRowOf(MP_calcPixelStructureCrack);
    return heightRelief(kRow, 11, 17, width, height, src, dst, srcBpp, dstBpp, params);
}

int MP_calcPixelStructureLinen(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                               MP_Params* params)
{
    static const MP_KernelEntry& kRow = MP_KernelRowOf(MP_calcPixelStructureLinen);
    return heightRelief(kRow, 46, 52, width, height, src, dst, srcBpp, dstBpp, params);
}

int MP_calcPixelStructureStone(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                               MP_Params* params)
{
    static const MP_KernelEntry& kRow = MP_KernelRowOf(MP_calcPixelStructureStone);
    MP_TextureView tex;
    if (const int status = MP_BeginTextureOperator(width, height, src, dst, srcBpp, dstBpp, params, 200, 227, 3, &tex);
        status != MP_SUCCESS)
        return status;
    // Owns the turned texels that the kernel reads through rotated, so it has to live until the
    // run has returned.
    std::unique_ptr<unsigned short[]> turned;
    // The angle argument covers 0.5..1. The copy keeps the texture's width and height, so tex
    // still supplies the sizes for the tiling and the sampler.
    if (const int status = MP_TurnedTexture(tex, 3, 1, 0.5f + 0.5f * MP_unitControl(params->p[4][0]), turned);
        status != MP_SUCCESS)
        return status;

    const float S = 1.0f + 3.0f * MP_unitControl(params->p[1][0]);
    const float E = MP_unitControl(params->p[2][0]);
    const float B = 20.0f * MP_unitControl(params->p[3][0]) * params->previewscalingfactor;
    // The middle of the position control is 0 and leaves the tiling centred.
    const float px = MP_unitControl(params->p[5][0]) - 0.5f, py = MP_unitControl(params->p[5][1]) - 0.5f;
    // Half the density used by the other height reliefs: 0.5..2 tiles along the shorter side, so
    // at the lowest setting one tile is twice as long as that side.
    Tiling k = centredTiling(width, height, tex, 0.5f * S);
    // Moves the pattern by up to half a tile either way, in texels: a 1000-texel width with px =
    // 0.5 adds 500. This must follow centredTiling, which sets the base offsets.
    k.ox += static_cast<float>(tex.width) * px;
    k.oy += static_cast<float>(tex.height) * py;
    const unsigned short* rotated = turned.get();
    return runHeightRelief(kRow, width, height, src, dst, srcBpp, dstBpp, params, E, B, 2.5f, [&](float x, float y) {
        return MP_tex2D16intBilinearSeemlessG(tex.width, tex.height, rotated, x * k.kx - k.ox, y * k.ky - k.oy);
    });
}

int MP_calcPixelStructurePaper(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                               MP_Params* params)
{
    static const MP_KernelEntry& kRow = MP_KernelRowOf(MP_calcPixelStructurePaper);
    MP_TextureView tex;
    if (const int status = MP_BeginTextureOperator(width, height, src, dst, srcBpp, dstBpp, params, 18, 24, 3, &tex);
        status != MP_SUCCESS)
        return status;
    const float S = 1.0f + 5.0f * MP_unitControl(params->p[1][0]);
    const float E = MP_unitControl(params->p[2][0]);
    // The displacement grows with the same slider as the shading, so E = 0 switches off both and
    // returns the picture.
    const float B = 30.0f * E * params->previewscalingfactor;
    float tint[3], largest = 0.0f;
    for (int c = 0; c < 3; ++c) {
        const float v = MP_unitControl(params->p[3][2 + c]);
        // The floor keeps largest above 0, so black as the paper colour does not divide by zero;
        // it then acts like any neutral grey.
        tint[c] = v < 0.001f ? 0.001f : v;
        if (tint[c] > largest) largest = tint[c];
    }
    float k3[3];
    // Dividing by the largest channel keeps the tint's hue and drops its brightness. A tint of (1,
    // 0.5, 0) gives factors of about (1.5, 1, 0.5) times E.
    for (int c = 0; c < 3; ++c) k3[c] = (tint[c] / largest + 0.5f) * E;
    const Tiling k = centredTiling(width, height, tex, S);
    return MP_RunIntoScratch(kRow, width, height, src, dst, srcBpp, dstBpp, params, [&](const MP_OperatorSpan& s) {
        const float y = static_cast<float>(s.y), ty = y * k.ky - k.oy;
        for (int i = 0; i < s.count(); ++i) {
            const float x = static_cast<float>(s.x0 + i);
            const float3 t = MP_tex2D8intBilinearSeemless(tex.width, tex.height, tex.texels8(), x * k.kx - k.ox, ty);
            // Red displaces horizontally and blue vertically, independently of each other, while
            // green below supplies the shading.
            const float3 c = MP_tex2D16intBilinear(width, height, s.source, x + (2.0f * t.r - 1.0f) * B,
                                                   y - (2.0f * t.b - 1.0f) * B);
            s.e[3 * i] = (k3[0] * t.g + (1.0f - E)) * c.r;
            s.e[3 * i + 1] = (k3[1] * t.g + (1.0f - E)) * c.g;
            s.e[3 * i + 2] = (k3[2] * t.g + (1.0f - E)) * c.b;
        }
    });
}

int MP_calcPixelStructureMetal(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                               MP_Params* params)
{
    static const MP_KernelEntry& kRow = MP_KernelRowOf(MP_calcPixelStructureMetal);
    MP_TextureView tex;
    if (const int status = MP_BeginTextureOperator(width, height, src, dst, srcBpp, dstBpp, params, 25, 31, 3, &tex);
        status != MP_SUCCESS)
        return status;
    const float S = 1.0f + 1.5f * MP_unitControl(params->p[1][0]);
    // Fields in order: strength up to 0.4, displacement, light position, and false so that the
    // height comes from the texture's green. At full sliders and a preview factor of 1 the
    // displacement reaches 0.4 x 16 x 8 = 51.2 pixels.
    const NormalRelief n{0.4f * MP_unitControl(params->p[2][0]),
                         16.0f * MP_unitControl(params->p[3][0]) * params->previewscalingfactor,
                         MP_unitControl(params->p[4][0]) - 0.5f, MP_unitControl(params->p[4][1]) - 0.5f, false};
    return runNormalRelief(kRow, width, height, src, dst, srcBpp, dstBpp, params, tex,
                           centredTiling(width, height, tex, S), n);
}

int MP_calcPixelStructureWave(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                              MP_Params* params)
{
    static const MP_KernelEntry& kRow = MP_KernelRowOf(MP_calcPixelStructureWave);
    MP_TextureView tex;
    if (const int status = MP_BeginTextureOperator(width, height, src, dst, srcBpp, dstBpp, params, 400, 403, 3, &tex);
        status != MP_SUCCESS)
        return status;
    // There is no density slider, so strength, displacement and light sit one row earlier than in
    // the metal operator. True takes the height from the picture itself, which makes bright areas
    // swell and dark ones sink.
    const NormalRelief n{0.4f * MP_unitControl(params->p[1][0]),
                         256.0f * MP_unitControl(params->p[2][0]) * params->previewscalingfactor,
                         MP_unitControl(params->p[3][0]) - 0.5f, MP_unitControl(params->p[3][1]) - 0.5f, true};
    // The texture stretched once over the picture.
    const Tiling k{static_cast<float>(tex.width) / static_cast<float>(width),
                   static_cast<float>(tex.height) / static_cast<float>(height), 0.0f, 0.0f};
    return runNormalRelief(kRow, width, height, src, dst, srcBpp, dstBpp, params, tex, k, n);
}

int MP_calcPixelStructurePuzzle(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                                MP_Params* params)
{
    static const MP_KernelEntry& kRow = MP_KernelRowOf(MP_calcPixelStructurePuzzle);
    MP_TextureView tex;
    if (const int status = MP_BeginTextureOperator(width, height, src, dst, srcBpp, dstBpp, params, 33, 39, 3, &tex);
        status != MP_SUCCESS)
        return status;
    const float S = 1.0f + 3.0f * MP_unitControl(params->p[1][0]);
    const float E = MP_unitControl(params->p[2][0]);
    const float lx = MP_unitControl(params->p[3][0]) - 0.5f, ly = MP_unitControl(params->p[3][1]) - 0.5f;
    std::unique_ptr<float[]> shading;
    // E = 0 gives exponent 0 and a table of 1.2 throughout, a uniform brightening; a larger E
    // darkens slanted parts more strongly.
    if (const int status = MP_PowerTable(1.2f, 4.0f * E, shading); status != MP_SUCCESS) return status;
    const float* table = shading.get();
    // S repeats of the texture across the width and S down the height, starting at the top left
    // corner instead of the centre.
    const float kx = S * static_cast<float>(tex.width) / static_cast<float>(width);
    const float ky = S * static_cast<float>(tex.height) / static_cast<float>(height);
    // Squared length of the light direction (lx, ly, 1), the same for the whole picture.
    const float light = lx * lx + ly * ly + 1.0f;
    return MP_RunIntoScratch(kRow, width, height, src, dst, srcBpp, dstBpp, params, [&](const MP_OperatorSpan& s) {
        const float ty = static_cast<float>(s.y) * ky;
        for (int i = 0; i < s.count(); ++i) {
            const float3 t = MP_tex2D8intBilinearSeemless(tex.width, tex.height, tex.texels8(),
                                                          static_cast<float>(s.x0 + i) * kx, ty);
            const float a = t.r - 0.5f, b = t.b - 0.5f;
            // Dot product of the normal (a, b, 2) and the light. With all four offsets within 0.5
            // of zero it is at least 1.5, so no test for surfaces facing away is needed.
            const float q = lx * a + ly * b + 2.0f;
            // The cosine, at most 1, becomes a table index and the mask keeps it within the 65,536
            // entries. A flat texel under a centred light gives 2 / 2 = 1, index 65535 and D =
            // 1.2; with a = 0.5 and E = 1 the cosine is about 0.97 and D about 1.06.
            const int index = static_cast<int>(65535.0f * q / std::sqrt((a * a + b * b + 4.0f) * light)) & 0xFFFF;
            const float D = table[index];
            // The pixel's own colour is scaled without any displacement.
            s.e[3 * i] = D * s.o[3 * i];
            s.e[3 * i + 1] = D * s.o[3 * i + 1];
            s.e[3 * i + 2] = D * s.o[3 * i + 2];
        }
    });
}
