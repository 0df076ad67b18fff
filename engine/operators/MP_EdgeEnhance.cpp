/*
 * Scales each pixel by a gain taken from how its luminance, or its window's mean, differs from the
 * surrounding samples. The three operators share one path: prepareCall checks the arguments and
 * builds the luminance plane, the window and two tables indexed by luminance difference, then
 * MP_RunOperator hands out spans whose pixels walk that window. detailSums supplies the weighted
 * signed difference, and each operator turns it into its own gain. Preparation must finish first,
 * since the spans only read the shared EnhanceCall.
 */
#include "MP_EdgeEnhance.h"

#include <cmath>
#include <memory>
#include <new>

#include "MP_Arguments.h"
#include "MP_Maths.h"
#include "MP_OperatorTail.h"
#include "MP_RadiusWindow.h"

namespace {

// Gain per unit of the mean detail F, independent of the pixel's brightness: F = 0.1 gives a
// factor of 1.13.
constexpr float kMacro = 1.3f;           // MP_TM_MAKRO_MUL
// Divided by the length of the pixel's colour vector before use, so the same detail lifts a dark
// pixel by a larger factor than a bright one.
constexpr float kMicro = 5.0f;           // MP_TM_MIKRO_MUL

// What the passes of one call share: the plane, the window and the signed-difference tables
// (range weight and detail term, MP_SignedDifferenceTable). Written before the band pass, then
// only read.
struct EnhanceCall {
    // One 16-bit luminance per pixel, row after row, read at y * width + x. Its values index the
    // difference tables directly.
    std::unique_ptr<unsigned short[]> plane;
    MP_RadiusWindow window;
    MP_SignedDifferenceTable range, detail;
    int width = 0;
};

// The detail term of the difference index i (0..65535): sqrt(u) for the root, else u^q.
float detailTerm(int i, float power)
{
    const float u = static_cast<float>(i) * MP_WINDOW_UNIT;
    // A negative power is only a selector for the root. Real exponents must stay above 0, because
    // pow(0, 0) is 1 and would report detail between equal luminances. Example: u = 0.25 gives 0.5
    // by the root and 0.25 with q = 1.
    return power < 0.0f ? std::sqrt(u) : std::pow(u, power);
}

// Argument check, radius, plane, window and tables. power < 0: the root detail term.
int prepareCall(EnhanceCall& call, int width, int height, const unsigned short* src, const unsigned short* dst,
                int srcBpp, int dstBpp, const MP_Params* params, bool gaussian, float power)
{
    // Has to come first, as the steps below read params and the picture size. Both buffers are
    // const here, so a failure in this function leaves the destination untouched.
    if (const int status = MP_CheckDriverArguments(width, height, src, dst, srcBpp, dstBpp, params);
        status != MP_SUCCESS)
        return status;
    call.width = width;
    const MP_RadiusStep rs = MP_calcRadiusStep(params);
    call.plane = MP_allocLuminancePlane(width, height);
    if (!call.plane) return MP_OUTOFMEMORY;
    if (const int status = call.window.prepare(width, height, rs, params, gaussian); status != MP_SUCCESS)
        return status;
    // srcBpp counts bytes while the plane filler steps in 16-bit values, so 6 bytes per pixel
    // become 3.
    if (const int status = MP_fillLuminancePlane(src, srcBpp / 2, width, height, params, call.plane.get());
        status != MP_SUCCESS)
        return status;
    // Similar samples dominate: equal luminance weighs 1000, a difference of 0.1 about 9.9 and the
    // full range about 1. The 0.001 avoids a division by zero and sets that upper limit.
    if (const int status =
            call.range.prepare([](int i) { return 1.0f / (static_cast<float>(i) * MP_WINDOW_UNIT + 0.001f); });
        status != MP_SUCCESS)
        return status;
    // The detail term is positive where the sample is darker than the reference.
    return call.detail.prepare([power](int i) { return -detailTerm(i, power); }, -1.0f);
}

// Range-weighted sums of the window of (x, y) against the reference c: W = sum(w), T = sum(w D).
template <bool Interior>
inline void detailSums(const EnhanceCall& call, int x, int y, int c, float& W, float& T)
{
    const unsigned short* plane = call.plane.get();
    // The rows are picked for the reference once, then indexed by the sample's own luminance, so
    // the inner loop needs no subtraction. The reference must lie in 0..65535.
    const float* range = call.range.against(c);
    const float* detail = call.detail.against(c);
    call.window.walk<Interior>(x, y, [&](std::size_t at, float spatial, int, int) {
        const int n = plane[at];
        const float w = spatial * range[n];
        // W and T are added to, not reset, so the caller chooses their starting values; the colour
        // operator relies on this for its floor.
        W += w;
        T += w * detail[n];
    });
}

// Copies the source pixel into the effect buffer. Callers return its void result to leave the
// per-pixel lambda early, which still leaves the pixel's effect written.
inline void keep(const MP_OperatorSpan& s, int i)
{
    for (int c = 0; c < 3; ++c) s.e[3 * i + c] = s.o[3 * i + c];
}

}  // namespace

// Local contrast by the root detail term, blended from a brightness-independent and a
// brightness-dependent gain, then faded by strength and mask. One factor scales all three
// channels, so their ratios hold.
int MP_calcPixelEnhance(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                        MP_Params* params)
{
    static const MP_KernelEntry& kRow = MP_KernelRowOf(MP_calcPixelEnhance);
    EnhanceCall call;
    if (const int status = prepareCall(call, width, height, src, dst, srcBpp, dstBpp, params, true, -1.0f);
        status != MP_SUCCESS)
        return status;
    const float a = params->p[1][0], b = params->p[2][0];
    const std::unique_ptr<float[]> mask(new (std::nothrow) float[MP_MASK_TABLE_SIZE]);
    if (!mask) return MP_OUTOFMEMORY;
    if (const int status = MP_maskTable(params->p[kRow.splineRow], mask.get()); status != MP_SUCCESS) return status;
    const float* m = mask.get();
    return MP_RunOperator(kRow, width, height, src, dst, srcBpp, dstBpp, params, [&](const MP_OperatorSpan& s) {
        const std::size_t rowStart = static_cast<std::size_t>(s.y) * static_cast<std::size_t>(width);
        // x is the picture column used for the plane, i the pixel's place in the span buffers;
        // they must not be swapped. The interior flag arrives as a type, so the walk is chosen at
        // compile time.
        MP_forEachWindowPixel(call.window, s, [&](auto interior, int x, int i) {
            const int c = call.plane[rowStart + static_cast<std::size_t>(x)];
            float W = 0.0f, T = 0.0f;
            detailSums<decltype(interior)::value>(call, x, s.y, c, W, T);
            if (!(W > 0.0f)) return keep(s, i);  // no sample inside the picture
            const float* o = s.o + 3 * i;
            const float F = (1.0f / W) * T;
            const float Q = kMacro * F + 1.0f;
            // Multiplied by o, this adds nearly a fixed amount along the pixel's colour: grey 0.5
            // with F = 0.1 has length 0.866, so V is about 1.58 and each channel gains about 0.29.
            // The 0.001 keeps black finite.
            const float V = F * (kMicro / (std::sqrt(o[0] * o[0] + o[1] * o[1] + o[2] * o[2]) + 0.001f)) + 1.0f;
            // b moves from Q to V and a sets the strength; a = 0 gives K = 1 whatever b is.
            const float K = ((1.0f - b) * Q + V * b) * a + (1.0f - a);
            // The full worker reads the mask at the centre value after the unit-range round trip.
            const int maskAt = s.full ? static_cast<int>(static_cast<float>(c) * MP_WINDOW_UNIT * 65535.0f) : c;
            const float k = m[maskAt & 0xFFFF];
            for (int ch = 0; ch < 3; ++ch) s.e[3 * i + ch] = o[ch] * (1.0f - k) + o[ch] * K * k;
        });
    });
}

// Enhances only pixels whose colour direction is close to the chosen one, with the gain fading out
// as the match weakens.
int MP_calcPixelColorEnhance(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                             MP_Params* params)
{
    static const MP_KernelEntry& kRow = MP_KernelRowOf(MP_calcPixelColorEnhance);
    // Needed ahead of prepareCall's own check, because the exponent is read from params first.
    if (!params) return MP_ZEROPOINTER;
    // The exponent runs from 1 at a control value of 0 down to 0.5 at 1; a lower exponent raises
    // small differences more.
    const float q = 1.0f - 0.5f * params->p[1][0];
    EnhanceCall call;
    if (const int status = prepareCall(call, width, height, src, dst, srcBpp, dstBpp, params, true, q);
        status != MP_SUCCESS)
        return status;
    const float b = params->p[2][0];
    // The offset gives black a direction, the same grey one as white, instead of a zero vector.
    const float3 target =
        MP_normalize({params->p[3][2] + 0.001f, params->p[3][3] + 0.001f, params->p[3][4] + 0.001f});
    const std::unique_ptr<float[]> curve(new (std::nothrow) float[MP_MASK_TABLE_SIZE]);  // colour match (i / 65535)^24
    if (!curve) return MP_OUTOFMEMORY;
    float* cv = curve.get();
    // The array starts uninitialised, so a failed or cancelled fill must end the call before the
    // curve is read.
    if (const int status = MP_ForEachBand(MP_MASK_TABLE_SIZE,
                                          [&](int i0, int i1, int) {
                                              for (int i = i0; i < i1; ++i)
                                                  cv[i] = std::pow(static_cast<float>(i) * MP_WINDOW_UNIT, 24.0f);
                                          });
        status != MP_SUCCESS)
        return status;
    return MP_RunOperator(kRow, width, height, src, dst, srcBpp, dstBpp, params, [&](const MP_OperatorSpan& s) {
        const std::size_t rowStart = static_cast<std::size_t>(s.y) * static_cast<std::size_t>(width);
        MP_forEachWindowPixel(call.window, s, [&](auto interior, int x, int i) {
            const float* o = s.o + 3 * i;
            const float k = 1.0f / (std::sqrt(o[0] * o[0] + o[1] * o[1] + o[2] * o[2]) + 0.001f);
            const float dsum =
                std::fabs(target.r - o[0] * k) + std::fabs(target.g - o[1] * k) + std::fabs(target.b - o[2] * k);
            // Two unit directions without negative parts differ by at most 2 in sum, so the index
            // stays positive. A sum of 0.15 reads 0.95^24 = 0.29.
            const int at = static_cast<int>((dsum * -0.333333f + 1.0f) * 65535.0f) & 0xFFFF;
            // Matches up to 0.1 are cut and the rest stretched to 0..1: 0.29 becomes about 0.21,
            // while a sum above roughly 0.27 drops out. Testing this before the window walk spares
            // its cost for unmatched pixels.
            const float t = (cv[at] - 0.1f) / 0.9f;
            if (t <= 0.0f) return keep(s, i);  // another hue: left alone
            const int c = call.plane[rowStart + static_cast<std::size_t>(x)];
            float W = 0.0001f, T = 0.0f;  // the floor keeps a window without samples at J = 0
            detailSums<decltype(interior)::value>(call, x, s.y, c, W, T);
            const float J = (1.0f / W) * T;
            // t blends from a factor of 1 to the full gain. With J = 0.1, k = 1 and b = 0.5 the
            // full gain is 1.3, and t = 0.21 leaves about 1.06.
            const float H = (1.0f - t) + ((k * kMicro * J + 1.0f) * b + (J + 1.0f) * (1.0f - b)) * t;
            for (int ch = 0; ch < 3; ++ch) s.e[3 * i + ch] = o[ch] * H;
        });
    });
}

// Walks the window twice: first for a mean weighted towards the pixel's luminance, then for the
// detail around that mean. The gain thus follows how the samples spread about their mean, not the
// pixel's own offset from it.
int MP_calcPixelArtworkEnhance(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp,
                               int dstBpp, MP_Params* params)
{
    static const MP_KernelEntry& kRow = MP_KernelRowOf(MP_calcPixelArtworkEnhance);
    if (!params) return MP_ZEROPOINTER;
    // Falls from 0.501 to 0.001 as the control goes from 0 to 1. The added 0.001 keeps the
    // exponent above 0, so a zero difference still yields no detail.
    const float q = (0.5f - 0.5f * params->p[1][0]) + 0.001f;
    EnhanceCall call;
    if (const int status = prepareCall(call, width, height, src, dst, srcBpp, dstBpp, params, false, q);
        status != MP_SUCCESS)
        return status;
    return MP_RunOperator(kRow, width, height, src, dst, srcBpp, dstBpp, params, [&](const MP_OperatorSpan& s) {
        const std::size_t rowStart = static_cast<std::size_t>(s.y) * static_cast<std::size_t>(width);
        const unsigned short* plane = call.plane.get();
        MP_forEachWindowPixel(call.window, s, [&](auto interior, int x, int i) {
            constexpr bool kInterior = decltype(interior)::value;
            const int c = plane[rowStart + static_cast<std::size_t>(x)];
            // The window's range-weighted mean luminance.
            const float* range = call.range.against(c);
            float W = 0.0f, S = 0.0f;
            call.window.walk<kInterior>(x, s.y, [&](std::size_t at, float spatial, int, int) {
                const int n = plane[at];
                const float w = spatial * range[n];
                W += w;
                S += static_cast<float>(n) * w;
            });
            if (!(W > 0.0f)) return keep(s, i);  // no sample inside the picture
            // Rounded, not truncated: a mean one below a flat area's value would read the detail of
            // a difference of 1, which at "Detail" 1 (u^0.001 = 0.99) turns a flat area black.
            int mean = static_cast<int>(S / W + 0.5f);
            // Float rounding in the sums could carry the mean past the last luminance, and it
            // selects the table rows next.
            if (mean > 65535) mean = 65535;
            // The detail against that mean.
            float W2 = 0.0f, T = 0.0f;
            detailSums<kInterior>(call, x, s.y, mean, W2, T);
            // W2 needs no test: the same samples are visited and range weights are positive, so W
            // > 0 carries over. Detail terms lie in -1..1, which holds g to 0..2.
            const float g = T / W2 + 1.0f;
            for (int ch = 0; ch < 3; ++ch) s.e[3 * i + ch] = s.o[3 * i + ch] * g;
        });
    });
}
