/*
 * Lays a light texture over the picture in several passes. One routine serves four operators, each
 * described by a constant look: it turns the texture, draws it scaled into a light layer of the
 * picture's size and blends that layer over the source. It then blurs the same layer and blends it
 * again for the surrounding glow. The passes gather in a scratch picture that is copied to the
 * destination last. The power and mask tables are built once and shared by the passes, while each
 * pass gets a fresh copy of the record.
 */
#include "MP_LightOverlays.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <memory>
#include <new>

#include "MP_BoxBlurInPlace.h"
#include "MP_LightRecolour.h"
#include "MP_OperatorTail.h"
#include "MP_RadiusWindow.h"
#include "MP_Random.h"
#include "MP_Sampling.h"
#include "MP_TextureFamily.h"

namespace {

// What tells the four overlays apart.
struct LightLook {
    int first, last;        // texture slots
    int hueRow, satRow;     // "Farbton", "Sättigung"
    bool halfTurn;          // turn argument 1 - (0.5 + Winkel), else 1 - Winkel
    bool placed;            // one scale about "Position" (glow, fireworks), else stretched and centred
    float scaleBase, scaleSpan;  // placed: s = max(W, H) (base + span Größe) / tw
    int positionRow;
    bool guardColumns;      // texels drawn only inside 0 < tx < tw - 1 as well
    int maskRow;            // "Maskierung", -1: w = 1
    float strength;         // k0 = strength "Intensität"
    bool firework;
};

// The values follow the field order of LightLook, so a new field must be added at the same place
// here. The stretched looks carry 0 scales and position row -1, which are not read while placed is
// false.
constexpr LightLook kFaultExposure{680, 689, 5, 6, true, false, 0.0f, 0.0f, -1, false, 7, 1.0f, false};
constexpr LightLook kLightBorder{630, 639, 5, 6, true, false, 0.0f, 0.0f, -1, true, 7, 1.0f, false};
// The scale runs from 0.01 to 2 times the picture's longer side; the middle setting gives 1.005.
constexpr LightLook kGlow{600, 611, 4, 5, false, true, 0.01f, 1.99f, 6, true, 7, 1.0f, false};
// Mask row -1 means no mask table is built, and the strength lets k0 reach 1.9.
constexpr LightLook kFirework{720, 737, 4, 5, false, true, 0.01f, 0.29f, 7, true, -1, 1.9f, true};

// A pass after the first: the blur radius applied to the light layer before it, its strength and
// opacity in percent.
struct LaterPass {
    int radius;
    float k, opacity;
};

// The light blend of one pass: result of src (pass 1: the picture) into dst under the record's layer
// row and geometry. light: the 16-bit RGB layer, 3 values per pixel.
struct BlendInputs {
    const unsigned short* light;
    // Indexed by a 16-bit channel value, like mask, so both need 65536 entries.
    const float* power;
    const float* mask;  // null: w = 1
    // hueTurn lies in -0.5..0.5 and saturationShift in -1..1; 0 is the centred control for both.
    float k, hueTurn, saturationShift;
    float lr, lg, lb;
};

// src and dst may be the same buffer: the later passes blend the scratch picture onto itself.
int blendPass(const MP_KernelEntry& row, int width, int height, const unsigned short* src, unsigned short* dst,
              int srcBpp, int dstBpp, MP_Params* params, const BlendInputs& in)
{
    MP_OperatorOptions options;
    // Several blends run in one call, so the caller reports the overall progress in fixed steps
    // instead.
    options.reportProgress = false;
    return MP_RunOperator(
        row, width, height, src, dst, srcBpp, dstBpp, params,
        [&](const MP_OperatorSpan& s) {
            const unsigned short* l =
                in.light + (static_cast<std::size_t>(s.y) * static_cast<std::size_t>(width) + s.x0) * 3;
            for (int i = 0; i < s.count(); ++i) {
                const float* o = s.o + 3 * i;
                float* e = s.e + 3 * i;
                const unsigned short* li = l + 3 * i;
                // With kc = 0 the formula below would reduce to o, so an unlit pixel skips the
                // recolouring and the table look-ups.
                if (li[0] == 0 && li[1] == 0 && li[2] == 0) {
                    const unsigned short* p = s.pixel(s.x0 + i, s.y);
                    for (int c = 0; c < 3; ++c) e[c] = MP_unchangedEffect(p[c]);
                    continue;
                }
                const float L[3] = {li[0] * (1.0f / 65535.0f), li[1] * (1.0f / 65535.0f), li[2] * (1.0f / 65535.0f)};
                float C[3];
                MP_recolourLight(L, in.hueTurn, in.saturationShift, true, C);
                float w = 1.0f;
                if (in.mask) {
                    const float lum = in.lr * o[0] + in.lg * o[1] + in.lb * o[2];
                    // The three weights may add up to more than 1, so the index is limited to the
                    // table.
                    w = in.mask[std::clamp(static_cast<int>(lum * 65535.0f), 0, 65535)];
                }
                for (int c = 0; c < 3; ++c) {
                    const float kc = in.k * C[c];
                    const float P = in.power[std::clamp(static_cast<int>(o[c] * 65535.0f), 0, 65535)];
                    // With w = 1, o = 0.5, kc = 0.4 and P = 0.25 this gives 0.3 + 0.1 + 0.4 = 0.8;
                    // w = 0.5 goes halfway, to 0.65. A w of 0 keeps the input.
                    const float out = o[c] * (1.0f - w) + w * ((1.0f - kc) * o[c] + kc * P + kc);
                    e[c] = out < 1.0f ? out : 1.0f;
                }
            }
        },
        options);
}

// The firework jitter map: two 16-bit values per texel (a third unused), 16384 +- the jitter.
int fireworkJitter(int tw, int th, int N, std::unique_ptr<unsigned short[]>& jitter)
{
    const std::size_t texels = static_cast<std::size_t>(tw) * static_cast<std::size_t>(th);
    jitter.reset(new (std::nothrow) unsigned short[texels * 3]);
    if (!jitter) return MP_OUTOFMEMORY;
    // The fixed seed lets the same N and texture size give the same map again. The N rounds below
    // then reseed the generator from its own output, so the strength also changes the pattern.
    MP_UI_SetRandomSeed(305419896);
    for (int i = 0; i < N; ++i) {
        const int a = MP_rand(), b = MP_rand();
        MP_UI_SetRandomSeed(((b & 0xFFFF) << 15) + (a & 0xFFFF));
    }
    for (std::size_t t = 0; t < texels; ++t) {
        for (int c = 0; c < 2; ++c) {
            // N is at most 1000, so d is at most 16383 and 16384 +- d stays within 1..32767. A
            // random 8000 with N = 500 gives d = 4000; N = 0 leaves every value at 16384, meaning
            // no shift.
            int d = ((MP_rand() & 0x3FFF) * N) / 1000;
            if (MP_rand() & 1) d = -d;
            jitter[3 * t + c] = static_cast<unsigned short>(16384 + d);
        }
        // The bilinear sampler reads three channels, so the unused one is given a defined value.
        jitter[3 * t + 2] = 0;
    }
    return MP_SUCCESS;
}

// Order matters throughout: the texture must be turned before it is drawn, the layer drawn before
// the first blend, and each blur done after the blend that needs the sharper layer.
int lightOverlay(const LightLook& look, const MP_KernelEntry& row, int width, int height, unsigned short* src,
                 unsigned short* dst, int srcBpp, int dstBpp, MP_Params* params)
{
    MP_TextureView tex;
    // Comes before anything reads the record or the texture size, and a failed status ends the
    // call at once.
    int status =
        MP_BeginTextureOperator(width, height, src, dst, srcBpp, dstBpp, params, look.first, look.last, 3, &tex);
    if (status != MP_SUCCESS) return status;
    const float* p[MP_MAX_PARAMETER];
    for (int r = 0; r < MP_MAX_PARAMETER; ++r) p[r] = params->p[r];
    const float size = MP_unitControl(p[1][0]), angle = MP_unitControl(p[2][0]);
    const float intensity = MP_unitControl(p[3][0]);
    const float k0 = look.strength * intensity;
    const float hueTurn = MP_unitControl(p[look.hueRow][0]) - 0.5f;
    const float saturationShift = 2.0f * MP_unitControl(p[look.satRow][0]) - 1.0f;
    const int tw = tex.width, th = tex.height;
    const int shorter = std::min(width, height);
    const MP_OperatorLayer layer = MP_readLayerRow(params, row.layerRow);

    LaterPass later[2];
    int laterCount = 1;
    if (look.firework) {
        // The layer is blurred in place, so the second radius acts on light already blurred by the
        // first. A shorter side of 1000 gives radii of 20 and 60.
        later[0] = {static_cast<int>(static_cast<float>(shorter) * 0.02f), k0, layer.opacity * 100.0f};
        later[1] = {static_cast<int>(static_cast<float>(shorter) * 0.06f), k0, layer.opacity * 100.0f};
        laterCount = 2;
    } else if (look.placed) {
        later[0] = {static_cast<int>(static_cast<float>(shorter) * 0.48f), k0, layer.opacity * 100.0f};
    } else {
        const float aura = MP_unitControl(p[4][0]);
        // At aura 0 both radius and strength are 0 and the pass changes nothing. At 0.5 with a
        // shorter side of 1000 the radius is 225 and the strength 1.5. The opacity is fixed at 100
        // because this pass does not take the layer's own.
        later[0] = {static_cast<int>(static_cast<float>(shorter) * 0.3f * 0.5f * (3.0f * aura)), 3.0f * aura, 100.0f};
    }

    const std::size_t pixels = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    std::unique_ptr<unsigned short[]> light(new (std::nothrow) unsigned short[pixels * 3]);
    if (!light) return MP_OUTOFMEMORY;
    std::unique_ptr<unsigned short[]> turned, jitter;
    // The whole texture is turned once up front, so drawing needs only scaling along the axes. An
    // angle of 0.25 passes 0.25 with halfTurn and 0.75 without.
    if ((status = MP_TurnedTexture(tex, 3, 0, look.halfTurn ? 1.0f - (0.5f + angle) : 1.0f - angle, turned)) !=
        MP_SUCCESS)
        return status;
    if (look.firework &&
        (status = fireworkJitter(tw, th, static_cast<int>(1000.0f * MP_unitControl(p[6][0])), jitter)) != MP_SUCCESS)
        return status;
    std::unique_ptr<float[]> power, mask;
    // Built from k0 alone and kept for the later passes, even where those use another strength.
    // The second argument reaches 2.2 at full intensity, or 3.28 for the firework.
    if ((status = MP_PowerTable(1.0f, 1.0f + 1.2f * k0, power)) != MP_SUCCESS) return status;
    if (look.maskRow >= 0 && (status = MP_MaskTableOf(p[look.maskRow], mask)) != MP_SUCCESS) return status;
    const int dstStride = dstBpp / 2;
    // Sized with the destination's pixel stride, because the first pass writes it as dstBpp and
    // the later ones read it the same way.
    auto* scratch = static_cast<unsigned short*>(
        MP_UpdateBuffer(pixels * static_cast<std::size_t>(dstStride) * sizeof(unsigned short)));
    if (!scratch) return MP_OUTOFMEMORY;

    // Placement: the drawn rectangle [X0, X1) x [Y0, Y1) and the texel scales.
    float cx = 0.5f * static_cast<float>(width), cy = 0.5f * static_cast<float>(height), sx, sy;
    if (look.placed) {
        cx = static_cast<float>(width) * MP_unitControl(p[look.positionRow][0]);
        cy = static_cast<float>(height) * MP_unitControl(p[look.positionRow][1]);
        // One scale for both axes keeps the texture's proportions.
        sx = sy = static_cast<float>(std::max(width, height)) * (look.scaleBase + look.scaleSpan * size) /
                  static_cast<float>(tw);
    } else {
        // Width and height are stretched separately, so the texture covers the picture at size 0
        // and hangs over by half at size 1.
        const float z = 1.0f + 0.5f * size;
        sx = static_cast<float>(width) * z / static_cast<float>(tw);
        sy = static_cast<float>(height) * z / static_cast<float>(th);
    }
    // tw cancels out: a width of 1000 with z = 1.25 gives X0 = -125 and X1 = 1125, centred on the
    // picture.
    const int X0 = static_cast<int>(cx - 0.5f * static_cast<float>(tw) * sx);
    const int X1 = static_cast<int>(cx + 0.5f * static_cast<float>(tw) * sx);
    const int Y0 = static_cast<int>(cy - 0.5f * static_cast<float>(th) * sy);
    const int Y1 = static_cast<int>(cy + 0.5f * static_cast<float>(th) * sy);
    // Pixels that the drawing below does not reach must be 0, since the blend treats black as
    // unlit.
    std::memset(light.get(), 0, pixels * 3 * sizeof(unsigned short));
    if (X1 > X0 && Y1 > Y0) {  // a texture smaller than a pixel draws nothing
        // Clips the rectangle to the picture. If it lies wholly outside, x1 or y1 falls below its
        // start and the loops do not run.
        const int x0 = std::max(0, X0), x1 = std::min(width, X1), y0 = std::max(0, Y0), y1 = std::min(height, Y1);
        const float ftw = static_cast<float>(tw), fth = static_cast<float>(th);
        const unsigned short* t = turned.get();
        unsigned short* layerPixels = light.get();
        // Bands count from 0, hence y0 is added to their bounds.
        status = MP_ForEachBand(std::max(0, y1 - y0), [&](int r0, int r1, int) {
            for (int y = y0 + r0; y < y0 + r1; ++y) {
                // The position is taken from the unclipped rectangle, so clipping does not shift
                // the texture: with Y0 = -125 and Y1 = 1125, row 500 reads the texture's middle.
                const float ty = static_cast<float>(y - Y0) / static_cast<float>(Y1 - Y0) * fth;
                // Drops the texture's outermost rows; row Y0 itself gives ty = 0 and stays unlit.
                if (!(ty > 0.0f && ty < fth - 1.0f)) continue;
                for (int x = x0; x < x1; ++x) {
                    float tx = static_cast<float>(x - X0) * ftw / static_cast<float>(X1 - X0);
                    if (look.guardColumns && !(tx > 0.0f && tx < ftw - 1.0f)) continue;
                    float txy = ty;
                    if (look.firework) {
                        unsigned short j[3];
                        // The jitter is read at the undisturbed position and interpolated, so
                        // neighbouring pixels shift by similar amounts.
                        MP_tex2D16intBilinearToUShort(tw, th, jitter.get(), &j[0], &j[1], &j[2], tx, ty);
                        // Turns the stored value into a shift of -5 to +5 texels; 16384 comes out
                        // as practically 0.
                        tx = static_cast<float>(j[0]) / 32767.0f * 10.0f - 5.0f + tx;
                        // Kept apart from ty, which the remaining pixels of the row still need
                        // unshifted.
                        txy = static_cast<float>(j[1]) / 32767.0f * 10.0f - 5.0f + ty;
                        // The shift can push a position out of the texture, so the bounds are
                        // tested again on both axes.
                        if (!(tx > 0.0f && tx < ftw - 1.0f && txy > 0.0f && txy < fth - 1.0f)) continue;
                    }
                    unsigned short* out = layerPixels + (static_cast<std::size_t>(y) * width + x) * 3;
                    MP_tex2D16intBilinearToUShort(tw, th, t, out, out + 1, out + 2, tx, txy);
                }
            }
        });
        if (status != MP_SUCCESS) return status;
    }
    MP_ReportProgress(0.25f);

    // Every pass prepares the geometry from the row as it came.
    const MP_Params original = *params;
    // Holds plain pointers into the buffers above. The light pointer stays the same while the
    // blurs change what it points to, and a look without a mask passes null.
    BlendInputs in{light.get(), power.get(), mask.get(), k0, hueTurn, saturationShift,
                   MP_unitControl(params->lumr), MP_unitControl(params->lumg), MP_unitControl(params->lumb)};
    MP_Params record = original;
    // The first blend uses the user's own layer mode and opacity and writes to scratch, so the
    // source is still intact if it is also the destination.
    if ((status = blendPass(row, width, height, src, scratch, srcBpp, dstBpp, &record, in)) != MP_SUCCESS)
        return status;
    // Radii below 4 would give a box radius of 0 and are not blurred at all; 20 gives four passes
    // of radius 5, which together come close to a smooth bell shape.
    for (int i = 0; i < laterCount; ++i) {
        MP_ReportProgress(i == 0 ? 0.5f : 0.75f);
        // Four box passes of radius / 4, in place: the light layer is as large as the picture.
        for (int pass = 0; pass < 4 && later[i].radius >= 4; ++pass)
            if ((status = MP_boxBlurInPlace<unsigned short, 3>(light.get(), width, height, later[i].radius / 4,
                                                                false)) != MP_SUCCESS)
                return status;
        if (laterCount == 1) MP_ReportProgress(0.75f);
        record = original;
        // Later passes use mode 0 with their own opacity, so the chosen layer mode takes effect in
        // the first pass only.
        if (row.layerRow >= 0) record.p[row.layerRow][0] = 0.0f, record.p[row.layerRow][1] = later[i].opacity;
        in.k = later[i].k;
        // Blends over the result so far, which makes the blurred light add to the sharp one.
        if ((status = blendPass(row, width, height, scratch, scratch, dstBpp, dstBpp, &record, in)) != MP_SUCCESS)
            return status;
    }
    // Reached only when the passes have all succeeded; a cancelled or failed blend returns before
    // this copy.
    MP_copyScratchResult(scratch, dstStride, dst, dstStride, width, height);
    MP_ReportProgress(1.0f);
    return MP_SUCCESS;
}

}  // namespace

int MP_calcPixelFaultExposure(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                              MP_Params* params)
{
    // The four entry points differ only in their look and their kernel row; the row supplies the
    // layer position that the shared routine reads.
    static const MP_KernelEntry& kRow = MP_KernelRowOf(MP_calcPixelFaultExposure);
    return lightOverlay(kFaultExposure, kRow, width, height, src, dst, srcBpp, dstBpp, params);
}

int MP_calcPixelLightBorder(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                            MP_Params* params)
{
    static const MP_KernelEntry& kRow = MP_KernelRowOf(MP_calcPixelLightBorder);
    return lightOverlay(kLightBorder, kRow, width, height, src, dst, srcBpp, dstBpp, params);
}

int MP_calcPixelStructureGlow(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                              MP_Params* params)
{
    static const MP_KernelEntry& kRow = MP_KernelRowOf(MP_calcPixelStructureGlow);
    return lightOverlay(kGlow, kRow, width, height, src, dst, srcBpp, dstBpp, params);
}

int MP_calcPixelStructureFirework(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp,
                                  int dstBpp, MP_Params* params)
{
    static const MP_KernelEntry& kRow = MP_KernelRowOf(MP_calcPixelStructureFirework);
    return lightOverlay(kFirework, kRow, width, height, src, dst, srcBpp, dstBpp, params);
}
