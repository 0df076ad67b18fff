/*
 * Four operators change colours through a round trip from RGB to HSV and back. Each turns its
 * controls into constants or lookup tables first and then gives MP_RunOperator a function that
 * reads a span of source colours from s.o and writes the effect to s.e. Two of them work on the
 * colour itself and weight the change by a luminance mask or by the distance to a picked colour.
 * The other two take hue and saturation from the squared channels and sort each pixel into one of
 * six hue families. The functions capture locals and tables by reference, so these must live until
 * the run has returned.
 */
#include "MP_HueSaturation.h"

#include <cmath>
#include <memory>
#include <new>

#include "MP_ColorBalance.h"
#include "MP_HSV.h"
#include "MP_OperatorTail.h"

namespace {

constexpr int kTable = 65536;
constexpr float kUnit = 1.52590219e-5f;  // 1 / 65535
// Limits v to lo..hi; NaN gives lo. Selects, so that loops over pixels vectorise.
inline float limit(float v, float lo, float hi) { return v > lo ? (v < hi ? v : hi) : lo; }

// Truncates instead of rounding. The limit comes first, so an out-of-range value or a NaN still
// gives an index within 0..65535.
inline int tableIndex(float v) { return static_cast<int>(65535.0f * limit(v, 0.0f, 1.0f)); }

// Family 0..5 (red, yellow, green, cyan, blue, violet) of hue H and its linear weight l.
struct Family {
    int index;
    float linear;
};
// The callers pass their own constant for 1/30, and the two differ in the last digits. H = 100
// gives k = 2 with centre 120 and weight 1 - 20 / 30 = 0.33; H = 345 lies in the red range across
// 360 and gives 1 - 15 / 30 = 0.5.
inline Family familyOf(float H, float inverse30)
{
    if (H < 30.0f || H >= 330.0f) return {0, 1.0f - (H >= 330.0f ? 360.0f - H : H) * inverse30};
    int k = static_cast<int>((H - 30.0f) * (1.0f / 60.0f)) + 1;
    // Just below 330 degrees the product may round up to 5, which would make k 6 and index past
    // the callers' six entries.
    k = k > 5 ? 5 : k;
    return {k, 1.0f - std::fabs(60.0f * static_cast<float>(k) - H) * inverse30};
}

inline float luminanceIndexed(const float* mask, const float lum[3], const float* o)
{
    const float L = lum[0] * o[0] + lum[1] * o[1] + lum[2] * o[2];
    // The low 16 bits keep the index inside the table for whatever int the product gives; a
    // luminance above 1 wraps around instead of stopping at the end.
    return mask[static_cast<unsigned>(static_cast<int>(L * 65535.0f)) & 0xFFFFu];
}

}  // namespace

int MP_calcPixelHSL(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                    MP_Params* params)
{
    static const MP_KernelEntry& kRow = MP_KernelRowOf(MP_calcPixelHSL);
    // The controls are read before MP_RunOperator is called, so the record has to be tested here.
    if (!params) return MP_ZEROPOINTER;
    const float turn = MP_wrapHue(360.0f * (params->p[0][0] - 0.5f));  // 0..360 (NaN keeps every pixel)
    const float sat = 2.0f * params->p[1][0] - 1.0f;
    const float val = 2.0f * params->p[2][0] - 1.0f;
    const std::unique_ptr<float[]> mask(new (std::nothrow) float[kTable]);
    if (!mask) return MP_OUTOFMEMORY;
    if (const int s = MP_curveTable(params->p[3], mask.get()); s != MP_SUCCESS) return s;
    const float lum[3] = {params->lumr, params->lumg, params->lumb};
    const float* k = mask.get();
    return MP_RunOperator(kRow, width, height, src, dst, srcBpp, dstBpp, params, [&](const MP_OperatorSpan& s) {
        const int n = s.count();
        alignas(64) float m[MP_OPERATOR_SPAN];  // table lookups apart: the loop below vectorises
        for (int i = 0; i < n; ++i) m[i] = luminanceIndexed(k, lum, s.o + 3 * i);
        for (int i = 0; i < n; ++i) {
            const float* o = s.o + 3 * i;
            float* e = s.e + 3 * i;
            const MP_HSV c = MP_RGBToHSV(o[0], o[1], o[2]);
            // Saturation stops at 0.001 and not at 0, so a pixel taken down to grey keeps a trace
            // of its hue.
            const float S = limit(c.s + sat, 0.001f, 1.0f);
            float H = c.h + turn;
            // Hue and turn are each at most 360, so one subtraction brings the sum back into the
            // circle.
            H = H >= 360.0f ? H - 360.0f : H;
            // Starts as the source colour, so that a pixel for which the conversion sets nothing
            // keeps its colour.
            float rgb[3] = {o[0], o[1], o[2]};
            MP_HSVToRGB(H, S, limit(c.v + val, 0.0f, 1.0f), rgb);
            for (int ch = 0; ch < 3; ++ch) e[ch] = o[ch] * (1.0f - m[i]) + rgb[ch] * m[i];
        }
    });
}

int MP_calcPixelAdjustHSL(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                          MP_Params* params)
{
    static const MP_KernelEntry& kRow = MP_KernelRowOf(MP_calcPixelAdjustHSL);
    if (!params) return MP_ZEROPOINTER;
    const float hue = 360.0f * (params->p[0][0] - 0.5f);
    // The ranges differ by control: at the ends of the sliders saturation moves by up to 2 times
    // its own value, and value by at most 0.25.
    const float sat = 2.0f * (2.0f * params->p[1][0] - 1.0f);
    const float val = 0.25f * (2.0f * params->p[2][0] - 1.0f);
    // A tolerance row outside 0..1 would make the power undefined or T reach 1 (a division by 0).
    const float T = 0.4f * std::pow(limit(params->p[3][0], 0.0f, 1.0f), 0.1f) + 0.55f;
    // This is the value of near at equal hue, so near / window runs from 1 there down to 0 at the
    // edge of the tolerance. T is at most 0.95, which keeps the divisor at about 0.05 or more.
    const float window = 1.0f - T;
    const MP_HSV picked = MP_RGBToHSV(limit(params->p[4][2], 0.0f, 1.0f), limit(params->p[4][3], 0.0f, 1.0f),
                                      limit(params->p[4][4], 0.0f, 1.0f));
    return MP_RunOperator(kRow, width, height, src, dst, srcBpp, dstBpp, params, [&](const MP_OperatorSpan& s) {
        for (int i = 0; i < s.count(); ++i) {
            const float* o = s.o + 3 * i;
            float* e = s.e + 3 * i;
            const MP_HSV c = MP_RGBToHSV(o[0], o[1], o[2]);
            float d = std::fabs(picked.h - c.h);
            // Takes the shorter way round the circle: hues 350 and 10 differ by 340, which becomes
            // 20.
            d = d > 180.0f ? 360.0f - d : d;
            // At T = 0.95 a hue 9 degrees away gives 1 - 0.025 - 0.95 = 0.025, half of the window,
            // so the weight is 0.5 before the saturation and value factors.
            const float near = 1.0f - d * (1.0f / 360.0f) - T;
            float w = 0.0f;
            if (near > 0.0f)
                w = near / window * (1.0f - std::fabs(picked.s - c.s)) * (1.0f - std::fabs(picked.v - c.v));
            // Every pixel goes back through the conversion, also at weight 0 (a grey then comes back as
            // (v, v - 0.001, v - 0.001)).
            e[0] = o[0];
            e[1] = o[1];
            e[2] = o[2];
            // The hue offset can be negative here, unlike the wrapped turns of the other
            // operators, so the sum needs the full wrap. The saturation step is multiplied by c.s,
            // so weakly coloured pixels gain little.
            MP_HSVToRGB(MP_wrapHue(c.h + hue * w), limit(c.s + sat * w * c.s, 0.001f, 1.0f),
                        limit(c.v + val * w, 0.0f, 1.0f), e);
        }
    });
}

int MP_calcPixelHueShift(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                         MP_Params* params)
{
    static const MP_KernelEntry& kRow = MP_KernelRowOf(MP_calcPixelHueShift);
    if (!params) return MP_ZEROPOINTER;
    float shift[6];  // 0..360 (NaN keeps the family's pixels)
    // Slider 0.5 gives no turn, 0.75 gives 90 degrees, and 0.25 gives -90, stored as 270. Keeping
    // the shifts positive lets the pixel loop wrap with one subtraction.
    for (int k = 0; k < 6; ++k) shift[k] = MP_wrapHue(params->p[k][0] * 360.0f - 180.0f);
    // Powers 0.1 (saturation weight), 0.6 and 0.8 (family weights) of i / 65535.
    const std::unique_ptr<float[]> tables(new (std::nothrow) float[3 * kTable]);
    if (!tables) return MP_OUTOFMEMORY;
    // One allocation holds the three tables end to end, so a single test covers them.
    float* pow01 = tables.get();
    float* pow06 = pow01 + kTable;
    float* pow08 = pow06 + kTable;
    const int filled = MP_ForEachBand(kTable, [&](int i0, int i1, int) {
        for (int i = i0; i < i1; ++i) {
            const float x = static_cast<float>(i) * kUnit;
            pow01[i] = std::pow(x, 0.1f);
            pow06[i] = std::pow(x, 0.6f);
            pow08[i] = std::pow(x, 0.8f);
        }
    });
    if (filled != MP_SUCCESS) return filled;
    return MP_RunOperator(kRow, width, height, src, dst, srcBpp, dstBpp, params, [&](const MP_OperatorSpan& s) {
        // Three loops, so that the two without table lookups vectorise: the HSV of the squares, the
        // family weights from the tables, the turned colours.
        const int n = s.count();
        alignas(64) float H[MP_OPERATOR_SPAN], S[MP_OPERATOR_SPAN], V[MP_OPERATOR_SPAN];
        alignas(64) float a[MP_OPERATOR_SPAN], turn[MP_OPERATOR_SPAN];
        for (int i = 0; i < n; ++i) {
            const float* o = s.o + 3 * i;
            const MP_HSV c = MP_RGBToHSV(o[0] * o[0], o[1] * o[1], o[2] * o[2]);
            H[i] = c.h;
            // A grey of value v has saturation 0.001 / v, which passes 1 once v is below 0.001.
            S[i] = c.s < 1.0f ? c.s : 1.0f;
            V[i] = c.v;
        }
        for (int i = 0; i < n; ++i) {
            Family f{0, 1.0f};  // black counts as red at full weight (its saturation 0 makes a = 0)
            if (V[i] > 0.0f) f = familyOf(H[i], 0.0333333351f);
            float L = f.linear;
            // Powers below 1 widen a family's reach. A linear weight of 0.25 stays 0.25 for red
            // and yellow and becomes about 0.33 for green, 0.44 for cyan and violet and 0.5 for
            // blue.
            switch (f.index) {
            case 2: L = pow08[tableIndex(f.linear)]; break;
            case 3:
            case 5: L = pow06[tableIndex(f.linear)]; break;
            case 4: L = std::sqrt(static_cast<float>(tableIndex(f.linear)) * kUnit); break;
            default: break;
            }
            // The power 0.1 falls off very late: saturation 0.5 still gives 0.93 and saturation
            // 0.001 about 0.5.
            a[i] = L * pow01[tableIndex(S[i])];
            turn[i] = shift[f.index];
        }
        for (int i = 0; i < n; ++i) {
            const float* o = s.o + 3 * i;
            float* e = s.e + 3 * i;
            // On a family border rounding can leave the linear weight of red or yellow slightly
            // below 0; such a weight, or a NaN, counts as no change.
            const float w = a[i] > 0.0f ? a[i] : 0.0f;
            float h = H[i] + turn[i];
            h = h >= 360.0f ? h - 360.0f : h;
            float turned[3] = {o[0] * o[0], o[1] * o[1], o[2] * o[2]};
            MP_HSVToRGB(h, S[i], V[i], turned);
            // The root of the turned square from its 65,536-entry table (index truncated).
            for (int ch = 0; ch < 3; ++ch)
                e[ch] = o[ch] * (1.0f - w) + w * std::sqrt(static_cast<float>(tableIndex(turned[ch])) * kUnit);
        }
    });
}

int MP_calcPixelHueExpose(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                          MP_Params* params)
{
    static const MP_KernelEntry& kRow = MP_KernelRowOf(MP_calcPixelHueExpose);
    if (!params) return MP_ZEROPOINTER;
    float exposure[6];
    // For a saturated colour at a family centre, slider 1 about doubles the channels and slider 0
    // takes them to about black.
    for (int k = 0; k < 6; ++k) exposure[k] = 2.0f * params->p[k][0] - 1.0f;
    const float lum[3] = {params->lumr, params->lumg, params->lumb};
    return MP_RunOperator(kRow, width, height, src, dst, srcBpp, dstBpp, params, [&](const MP_OperatorSpan& s) {
        for (int i = 0; i < s.count(); ++i) {
            const float* o = s.o + 3 * i;
            float* e = s.e + 3 * i;
            // Measured on the plain colour, whereas hue and saturation below come from the
            // squares.
            const float lambda = lum[0] * o[0] + lum[1] * o[1] + lum[2] * o[2];
            const MP_HSV c = MP_RGBToHSV(o[0] * o[0], o[1] * o[1], o[2] * o[2]);
            Family f{0, 1.0f};
            if (c.v > 0.0f) f = familyOf(c.h, 0.0333333f);
            // The factor lambda / (lambda + 0.001) scales the whole gain: at neutral sliders a pixel of
            // luminance 0.001 is halved.
            const float gain =
                (1.0f + std::sqrt(std::fmax(f.linear, 0.0f)) * c.s * exposure[f.index]) * (lambda / (lambda + 0.001f));
            for (int ch = 0; ch < 3; ++ch) e[ch] = limit(o[ch] * gain, 0.0f, 1.0f);
        }
    });
}
