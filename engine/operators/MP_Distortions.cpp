/*
 * Computes, for each destination pixel, the source position or colour of five local distortions.
 * Magnet, twirl and airbag only fill position arrays X and Y for a span and leave sampling and
 * blending to the shared mapping drivers. The wave and the glass pane also change brightness, so
 * they sample the source themselves and write colours through the general operator driver. Entry
 * points that need a table or texture check the arguments first, get that resource next and start
 * the driver last, so a failure there returns before the driver runs. The span code only reads its
 * constants and tables.
 */
#include "MP_Distortions.h"

#include <array>
#include <cmath>
#include <memory>
#include <new>

#include "MP_GeometryMapping.h"
#include "MP_MappingFrame.h"
#include "MP_RadiusWindow.h"
#include "MP_Sampling.h"
#include "MP_Textures.h"

namespace {

constexpr float kTwoPi = 6.2831855f;
constexpr float kShrink = 0.9995f;
constexpr int kTable = 65536;
constexpr int kStructureSlot = 2;

// A slider that sizes something, limited to 0..1 (not a number: 0), as values read from files may
// lie anywhere.
float unitSlider(float v) { return MP_unitPosition(v); }

// The comparison also fails for a value that is not a number, so the result is always positive and
// can be divided by.
float previewScale(const MP_Params& p) { return p.previewscalingfactor > 0.0f ? p.previewscalingfactor : 1.0f; }

// The wave tables: entry i = sin(2 pi i / 65535), cos(2 pi i / 65535). Built by the first caller
// under the guard of the static; read-only afterwards.
const float* waveCosineTable()
{
    // 65536 entries cover every value a masked 16-bit index can take, so lookups need no range
    // check.
    static const std::array<float, kTable> table = [] {
        std::array<float, kTable> t{};
        for (int i = 0; i < kTable; ++i)
            t[static_cast<std::size_t>(i)] = std::cos(static_cast<float>(i) * 9.5875264e-05f);
        return t;
    }();
    return table.data();
}

// Table index of the angle f v (trunc(v f / 2 pi * 65535), low 16 bits); far-away or undefined
// arguments (a huge animation phase) read entry 0.
int waveIndex(float v, float f)
{
    const float k = v * (f / kTwoPi) * 65535.0f;
    // Converting a float outside the int range is undefined, so such values are caught before the
    // cast; the negated form catches not-a-number too.
    if (!(k > -2.0e9f && k < 2.0e9f)) return 0;
    // The mask wraps negative angles as well: a quarter turn back gives -16383, which becomes
    // 49153, about three quarters of a full turn.
    return static_cast<int>(k) & 0xFFFF;
}

// Constants and borrowed tables for the wave span code. The entry point fills it by position, so
// the order of the fields must match its initialiser. The reflection table belongs to the caller
// and must outlive the run.
struct Wave {
    const float* sine;
    const float* cosine;
    const float* reflection;  // the spline at luminance i / 65535
    float W, H, fx, fy, ax, ay, s, t;
    float lum[3];

    float sn(float v, float f) const { return sine[waveIndex(v, f)]; }
    float cs(float v, float f) const { return cosine[waveIndex(v, f)]; }

    void operator()(const MP_OperatorSpan& sp) const
    {
        const float y = static_cast<float>(sp.y);
        for (int i = 0; i < sp.count(); ++i) {
            float* e = sp.e + 3 * i;
            const float x = static_cast<float>(sp.x0 + i);
            // ((W ax sn + x) / W - 0.5) s + 0.5) W written without the divisions: s (W ax sn + x - W/2) + W/2.
            const float X1 = s * (W * ax * sn(x + y + 5.0f * t, fx / W) + x - 0.5f * W) + 0.5f * W;
            const float Y1 = s * (H * ay * cs(y - x - 6.7f * t, fy / H) + y - 0.5f * H) + 0.5f * H;
            // Tested before sampling, because a position outside has to turn black instead of
            // taking a border colour.
            if (!MP_isMappedInside(X1, Y1, sp.width, sp.height)) {
                e[0] = e[1] = e[2] = 0.0f;
                continue;
            }
            const float3 c = MP_tex2D16intBilinear(sp.width, sp.height, sp.source, X1, Y1);
            const float L = lum[0] * c.r + lum[1] * c.g + lum[2] * c.b;
            // Brightness moves the point at which the second wave is evaluated, by up to a tenth
            // of the width and height, so the shading follows the picture content.
            const float U = W * L * 0.1f + x, V = -H * L * 0.1f + y;
            // This second position is used only as a phase for the shading and is never sampled,
            // so it needs no inside test.
            const float X2 = s * (W * ax * sn(U + V + 2.1f * t, 3.0f * fx / W) * 1.5f + U - 0.5f * W) + 0.5f * W;
            const float Y2 = s * (H * ay * cs(V - U - 2.5f * t, 3.0f * fy / H) * 1.5f + V - 0.5f * H) + 0.5f * H;
            float q =
                1.0f - 0.5f * std::fabs(sn(X2 + Y2 - 1.3f * t, 1.7f * fx / W) + cs(Y2 - X2 + 1.9f * t, 2.1f * fy / H));
            // The fourth power keeps the highlight narrow. A wave sum of 0 gives 1.501, a sum of 1
            // gives 1.03225 and a sum of 2 gives 1.001, so the factor only brightens.
            q = q * q * q * q * 0.5f + 0.001f + 1.0f;
            const int li = static_cast<int>(L * 65535.0f);
            // The index is limited at both ends because the luminance weights come from the record
            // and may push L outside 0..1.
            const float m = reflection[li < 0 ? 0 : (li > 65535 ? 65535 : li)];
            // Blends between no change and the full factor: m = 0.5 with q = 1.501 gives 1.2505.
            const float k = (1.0f - m) + q * m;
            e[0] = std::fmin(c.r * k, 1.0f);
            e[1] = std::fmin(c.g * k, 1.0f);
            e[2] = std::fmin(c.b * k, 1.0f);
        }
    }
};

// Constants for the glass span code. The light field holds the squared length of the light vector
// (lx, ly, 1), computed once as it is the same for every pixel.
struct Glass {
    const unsigned short* texture;
    int tw, th;
    float wx, wy, halfW, halfH, b, lx, ly, light;

    void operator()(const MP_OperatorSpan& sp) const
    {
        const float W = static_cast<float>(sp.width), H = static_cast<float>(sp.height);
        // The vertical texture position is constant along a row. Measuring from the picture centre
        // keeps the pattern centred when the number of repeats changes.
        const float ty = (static_cast<float>(sp.y) - halfH) * wy;
        for (int i = 0; i < sp.count(); ++i) {
            const float x = static_cast<float>(sp.x0 + i);
            const float3 n = MP_tex2D16intBilinearSeemless(tw, th, texture, (x - halfW) * wx, ty);
            // A texel of 0.5 gives a slope of 0, and the range 0..1 maps to 2..-2.
            const float nx = 2.0f - 4.0f * n.r, ny = 2.0f - 4.0f * n.b;
            const float e = lx * nx + ly * ny + 1.0f;
            // This is the cosine between normal and light, less 0.5, with surfaces turned away
            // held at -0.5. Both squared lengths are at least 1, so the root is never zero. A flat
            // texel under a centred light gives 1 - 0.5 = 0.5.
            const float M = e > 0.0f ? e / std::sqrt((nx * nx + ny * ny + 1.0f) * light) - 0.5f : -0.5f;
            // The shift is at most 2.5 % of the picture size either way: at W = 4000, b = 1 and
            // n.r = 1 it is 100 pixels.
            const float3 c = MP_tex2D16intBilinear(sp.width, sp.height, sp.source, x + W * 0.05f * b * (n.r - 0.5f),
                                                   static_cast<float>(sp.y) + b * H * 0.05f * (n.b - 0.5f));
            // M lies within -0.5..0.5, so the factor lies within 0.5..1.5. The square makes
            // shading grow later than refraction: b = 0.5 gives half the shift but a quarter of
            // the shading.
            const float k = b * b * M + 1.0f;
            float* out = sp.e + 3 * i;
            out[0] = c.r * k;
            out[1] = c.g * k;
            out[2] = c.b * k;
        }
    }
};

// A per-call table of 65,536 floats filled on the band runners by fill(first, end).
template <class Fill>
int fillTable(std::unique_ptr<float[]>& table, Fill&& fill)
{
    // The new floats are uninitialised, so the caller may use the table only when the returned
    // status is MP_SUCCESS.
    table.reset(new (std::nothrow) float[kTable]);
    if (!table) return MP_OUTOFMEMORY;
    return MP_ForEachBand(kTable, [&](int i0, int i1, int) { fill(table.get(), i0, i1); });
}

}  // namespace

int MP_calcPixelMagnet(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                       MP_Params* params)
{
    static const MP_KernelEntry& kRow = MP_KernelRowOf(MP_calcPixelMagnet);
    // The outer lambda turns the record into constants, and the mapper it returns holds them by
    // value for use on every span.
    return MP_RunRecordMapping(kRow, width, height, src, dst, srcBpp, dstBpp, params, [=](const MP_Params& p) {
        const float S = (2.0f * unitSlider(p.p[0][0]) - 1.0f) * 0.05f;
        const float R = static_cast<float>(width < height ? width : height) * unitSlider(p.p[1][0]);
        const float invZ = 1.0f / (1.0f + unitSlider(p.p[2][0]));
        const float cx = static_cast<float>(width) * MP_unitPosition(p.p[3][0]);
        const float cy = static_cast<float>(height) * MP_unitPosition(p.p[3][1]);
        return [=](const MP_MappingSpan& s, float* X, float* Y) {
            const float y = static_cast<float>(s.y);
            const float dy = cy - y;
            for (int i = 0; i < s.count(); ++i) {
                const float x = static_cast<float>(s.x0 + i);
                const float dx = cx - x;
                const float d2 = dx * dx + dy * dy;
                float u = x, v = y;
                // A size of 0 makes R zero, and the two conditions then exclude each other, so d /
                // R is never formed with a zero radius.
                if (d2 <= R * R && d2 > 0.0f) {  // at the centre itself the direction is undefined: no shift
                    const float d = std::sqrt(d2);
                    const float n = std::fabs(2.0f * (d / R - 0.5f));
                    const float n2 = n * n, n4 = n2 * n2;
                    // The eighth power keeps the shift almost constant over the middle of the
                    // ring. With R = 400 and S = 0.025 it is 10 pixels at d = 200 and still about
                    // 9.96 at d = 100.
                    const float shift = (1.0f - n4 * n4) * R * S;
                    u = x + dx / d * shift;
                    v = y + dy / d * shift;
                }
                // The zoom pulls the source position towards the centre, which enlarges the
                // picture; it applies outside the radius too.
                X[i] = (u - cx) * invZ + cx;
                Y[i] = (v - cy) * invZ + cy;
            }
        };
    });
}

int MP_calcPixelTwirl(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                      MP_Params* params)
{
    static const MP_KernelEntry& kRow = MP_KernelRowOf(MP_calcPixelTwirl);
    return MP_RunRecordMapping(kRow, width, height, src, dst, srcBpp, dstBpp, params, [=](const MP_Params& p) {
        const float R = static_cast<float>(width < height ? width : height) * (unitSlider(p.p[0][0]) + 0.001f) * 0.5f;
        // Distances shrink with the preview, so T grows by the same factor to keep the angle: d =
        // 200 at factor 1 and d = 100 at factor 0.5 turn alike.
        const float T = ((1.0f - p.p[1][0]) - 0.5f) * 0.01f / previewScale(p);
        const float shrink = kShrink / (1.0f + unitSlider(p.p[2][0]));
        const float cx = static_cast<float>(width) * MP_unitPosition(p.p[3][0]);
        const float cy = static_cast<float>(height) * MP_unitPosition(p.p[3][1]);
        const float* sine = MP_rotationSineTable();
        // With phi the angle of (dx, dy): sin(phi - pi/2 + t) d = -(dx cos t - dy sin t) and cos(phi - pi/2 + t) d
        // = dy cos t + dx sin t, so only the twist t needs the table, and no arc tangent is taken.
        return [=](const MP_MappingSpan& s, float* X, float* Y) {
            const float dy = static_cast<float>(s.y) - cy;
            for (int i = 0; i < s.count(); ++i) {
                const float dx = static_cast<float>(s.x0 + i) - cx;
                float c = 1.0f, n = 0.0f;
                if (const float d = std::sqrt(dx * dx + dy * dy); d < R) {
                    // The squared falloff reaches zero at the rim, so the twist joins the
                    // untouched surroundings without a seam. With R = 400, d = 200 and T = 0.005
                    // the angle is 0.005 * 200 * 0.25 = 0.25 rad.
                    const float f = 1.0f - d / R;
                    const int k = MP_sineIndex(T * d * f * f);
                    n = sine[k];
                    // The cosine is the sine a quarter turn ahead, 16384 of 65536 entries; the
                    // mask wraps the index past the end.
                    c = sine[(k + 16384) & 0xFFFF];
                }
                X[i] = cx + (dx * c - dy * n) * shrink;
                Y[i] = cy + (dy * c + dx * n) * shrink;
            }
        };
    });
}

int MP_calcPixelWaveDistort(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                            MP_Params* params)
{
    static const MP_KernelEntry& kRow = MP_KernelRowOf(MP_calcPixelWaveDistort);
    if (const int status = MP_checkMappingArguments(width, height, src, dst, srcBpp, dstBpp, params);
        status != MP_SUCCESS)
        return status;
    const MP_Params& p = *params;
    std::unique_ptr<float[]> reflection(new (std::nothrow) float[MP_MASK_TABLE_SIZE]);
    if (!reflection) return MP_OUTOFMEMORY;
    // The spline table has to be complete before the driver starts, as every pixel inside the
    // picture looks it up.
    if (const int status = MP_maskTable(p.p[5], reflection.get()); status != MP_SUCCESS) return status;
    Wave wave{MP_rotationSineTable(),
              waveCosineTable(),
              reflection.get(),
              static_cast<float>(width),
              static_cast<float>(height),
              p.p[0][0] * 3.0f * kTwoPi,
              3.0f * p.p[1][0] * kTwoPi,
              p.p[2][0] * 0.1f,
              0.1f * p.p[3][0],
              1.0f / (unitSlider(p.p[4][0]) + 1.0f),
              p.anim_count,
              {p.lumr, p.lumg, p.lumb}};
    MP_OperatorOptions options;
    options.readsNeighbours = true;  // the waves sample the source anywhere
    return MP_RunOperator(kRow, width, height, src, dst, srcBpp, dstBpp, params, wave, options);
}

int MP_calcPixelAirbag(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                       MP_Params* params)
{
    static const MP_KernelEntry& kRow = MP_KernelRowOf(MP_calcPixelAirbag);
    if (const int status = MP_checkMappingArguments(width, height, src, dst, srcBpp, dstBpp, params);
        status != MP_SUCCESS)
        return status;
    const float P = 1.0f + 0.5f * unitSlider(params->p[0][0]);
    const float invZ = 1.0f / (1.0f + unitSlider(params->p[1][0]));
    std::unique_ptr<float[]> radius;
    if (const int status = fillTable(radius,
                                     [P, invZ](float* t, int i0, int i1) {
                                         for (int i = i0; i < i1; ++i)
                                             t[i] =
                                                 std::pow(2.0f * static_cast<float>(i) * (1.0f / 65535.0f), P) * invZ;
                                     });
        status != MP_SUCCESS)
        return status;
    const float W = static_cast<float>(width), H = static_cast<float>(height);
    const float qx = MP_unitPosition(params->p[2][0]), qy = MP_unitPosition(params->p[2][1]);
    const float* table = radius.get();
    return MP_RunPositionMapping(kRow, width, height, src, dst, srcBpp, dstBpp, params,
                                 [=](const MP_MappingSpan& s, float* X, float* Y) {
                                     const float dy = (static_cast<float>(s.y) - H * qy) / H;
                                     for (int i = 0; i < s.count(); ++i) {
                                         const float dx = (static_cast<float>(s.x0 + i) - W * qx) / W;
                                         const float r = std::sqrt(dx * dx + dy * dy);  // at most sqrt(2)
                                         // Index 32767 r makes 2 i / 65535 come out as r, so the
                                         // largest r reaches about entry 46339. The small addend
                                         // avoids 0 / 0 at the centre. With P = 1.5, no zoom and r
                                         // = 0.25 the entry is about 0.125 and f about 0.5: the
                                         // source lies half as far out, which enlarges the middle.
                                         const float f = table[static_cast<int>(32767.0f * r) & 0xFFFF] / (r + 0.0001f);
                                         // Offsets were divided by width and height separately, so
                                         // the bulge is an ellipse in the proportions of the
                                         // picture.
                                         X[i] = dx * f * W + W * qx;
                                         Y[i] = dy * f * H + H * qy;
                                     }
                                 });
}

int MP_calcPixelGlasStruct(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                           MP_Params* params)
{
    static const MP_KernelEntry& kRow = MP_KernelRowOf(MP_calcPixelGlasStruct);
    if (const int status = MP_checkMappingArguments(width, height, src, dst, srcBpp, dstBpp, params);
        status != MP_SUCCESS)
        return status;
    const auto* texture = static_cast<const unsigned short*>(MP_UI_GetTexturePointer(kStructureSlot));
    const int tw = MP_UI_GetTextureSizeX(kStructureSlot), th = MP_UI_GetTextureSizeY(kStructureSlot);
    // The structure must be there as 16-bit RGB: the sampler reads three 16-bit values a texel.
    if (!texture || tw < 1 || th < 1 || MP_UI_GetTextureItemsize(kStructureSlot) != 6) return MP_OUTOFMEMORY;
    const MP_Params& p = *params;
    // The addend keeps the texture from being stretched to a single point at slider 0; slider 0.5
    // gives 1.35 repeats.
    const float c = 2.5f * unitSlider(p.p[0][0]) + 0.1f;
    const float lx = MP_unitPosition(p.p[2][0]) - 0.5f, ly = MP_unitPosition(p.p[2][1]) - 0.5f;
    const Glass glass{texture,
                      tw,
                      th,
                      static_cast<float>(tw) * c / static_cast<float>(width),
                      static_cast<float>(th) * c / static_cast<float>(height),
                      0.5f * static_cast<float>(width),
                      0.5f * static_cast<float>(height),
                      unitSlider(p.p[1][0]),
                      lx,
                      ly,
                      lx * lx + ly * ly + 1.0f};
    MP_OperatorOptions options;
    options.readsNeighbours = true;  // the refraction samples next to the pixel
    return MP_RunOperator(kRow, width, height, src, dst, srcBpp, dstBpp, params, glass, options);
}
