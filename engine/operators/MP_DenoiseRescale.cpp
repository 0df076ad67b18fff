/*
 * Rescales pixels by luminance ratios measured over a radius window. The three drivers share
 * prepareCall, which checks the arguments and builds the plane, mask table and window; each then
 * hands MP_RunOperator a step that walks the window, forms its effect and mixes it with the pixel
 * through the mask. The plane is filled before the run writes anything, so window luminances stay
 * those of the unmodified picture even in place. The colour driver also reads neighbours' colours
 * from the source, while the recovery driver takes its plane from the destination and uses the
 * source as reference.
 */
#include "MP_DenoiseRescale.h"

#include <cmath>
#include <cstdint>
#include <memory>
#include <new>

#include "MP_Arguments.h"
#include "MP_OperatorTail.h"
#include "MP_RadiusWindow.h"

namespace {

constexpr int kMaxRadius = 50;  // MP_MAX_DN_KERNELSIZE

// trunc(size) for a raw radius computed in single precision: NaN or below 0 gives 0, the cap at most.
int rawRadius(float size)
{
    const float cap = static_cast<float>(kMaxRadius);
    // The cap is tested first, so the conversion to int only sees values between 0 and 50 and
    // cannot overflow; NaN fails both comparisons and ends at 0.
    return size >= cap ? kMaxRadius : (size > 0.0f ? static_cast<int>(size) : 0);
}

// The fixed lattice of the colour denoise and the detail recovery: radius d0 - d0 mod 4 with step 4;
// below 4 radius 1 with step stepBelow.
MP_RadiusStep latticeOfFour(int raw, int stepBelow)
{
    MP_RadiusStep rs;
    rs.raw = raw;
    rs.radius = raw - raw % 4;
    rs.step = 4;
    // Raw values 0 to 3 round down to 0 and land here, so the radius is never below 1. A raw 18
    // skips this and gives radius 16, step 4; the cap of 50 gives 48.
    if (rs.radius < 1) {
        rs.radius = 1;
        rs.step = stepBelow;
    }
    return rs;
}

// What the three drivers share before their band pass: the argument check, the plane of the picture
// given, the mask table of row 2 and the window.
struct RescaleCall {
    // One 16-bit luminance per pixel at y * width + x, the same index the window walk hands to its
    // callback.
    std::unique_ptr<unsigned short[]> plane;
    std::unique_ptr<float[]> mask;
    MP_RadiusWindow window;
};

// Returns the first failure, and writes nothing to the destination, so a driver can pass the
// status straight on. radiusOf runs only after the argument check because it dereferences params;
// being a plain function pointer, it accepts only lambdas without captures.
int prepareCall(RescaleCall& call, int width, int height, const unsigned short* src, const unsigned short* dst,
                int srcBpp, int dstBpp, const MP_Params* params, const MP_KernelEntry& row, bool planeOfDestination,
                MP_RadiusStep (*radiusOf)(const MP_Params*))
{
    if (const int status = MP_CheckDriverArguments(width, height, src, dst, srcBpp, dstBpp, params);
        status != MP_SUCCESS)
        return status;
    call.plane = MP_allocLuminancePlane(width, height);
    call.mask.reset(new (std::nothrow) float[MP_MASK_TABLE_SIZE]);
    if (!call.plane || !call.mask) return MP_OUTOFMEMORY;
    if (const int status = call.window.prepare(width, height, radiusOf(params), params, true); status != MP_SUCCESS)
        return status;
    const unsigned short* picture = planeOfDestination ? dst : src;
    // Strides count 16-bit values, not bytes: 6 bytes per pixel give 3, 8 give 4.
    const int stride = (planeOfDestination ? dstBpp : srcBpp) / 2;
    if (const int status = MP_fillLuminancePlane(picture, stride, width, height, params, call.plane.get());
        status != MP_SUCCESS)
        return status;
    return MP_maskTable(params->p[row.splineRow], call.mask.get());
}

// Makes the effect equal to the pixel's own colour, so a window without weight never leads to a
// division by zero. The index i counts from the start of the span, not from column 0.
inline void keep(const MP_OperatorSpan& s, int i)
{
    for (int c = 0; c < 3; ++c) s.e[3 * i + c] = s.o[3 * i + c];
}

inline float lumOf(const MP_Params* p, const float* c) { return p->lumr * c[0] + p->lumg * c[1] + p->lumb * c[2]; }

// trunc(65535 v) limited to 0..65535 (a table index).
inline int indexOf(float v)
{
    // The limits keep the result a valid index into the 65536-entry tables; NaN fails the first
    // comparison and gives 0.
    const float x = v * 65535.0f;
    return x > 0.0f ? (x < 65535.0f ? static_cast<int>(x) : 65535) : 0;
}

}  // namespace

int MP_calcPixelDeNoiseColor(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                             MP_Params* params)
{
    static const MP_KernelEntry& kRow = MP_KernelRowOf(MP_calcPixelDeNoiseColor);
    RescaleCall call;
    MP_LuminanceWeights weights;
    int status = prepareCall(call, width, height, src, dst, srcBpp, dstBpp, params, kRow, false, [](const MP_Params* p) {
        return latticeOfFour(rawRadius(50.0f * p->p[0][0] / 3.0f * p->previewscalingfactor * p->unit_kernel_multiplier),
                             1);
    });
    // Runs only when prepareCall succeeded, so the first error is the one returned.
    if (status == MP_SUCCESS) status = weights.prepare(0.001f);
    if (status != MP_SUCCESS) return status;
    const float s = params->p[1][0];
    const unsigned short* P = call.plane.get();
    const float* mask = call.mask.get();
    MP_OperatorOptions options;
    options.readsNeighbours = true;  // the neighbours' colours come from the source
    return MP_RunOperator(
        kRow, width, height, src, dst, srcBpp, dstBpp, params,
        [&](const MP_OperatorSpan& sp) {
            const std::size_t rowStart = static_cast<std::size_t>(sp.y) * static_cast<std::size_t>(width);
            const std::size_t stride = static_cast<std::size_t>(sp.sourceStride);
            // The type of interior carries a compile-time constant that becomes the template
            // argument of walk, so the choice of variant is settled before the sample loop rather
            // than inside it.
            MP_forEachWindowPixel(call.window, sp, [&](auto interior, int x, int i) {
                const int c = P[rowStart + static_cast<std::size_t>(x)];
                // Fetched once per centre value, which leaves a single lookup by the neighbour's
                // plane value for each sample.
                const float* rng = weights.against(c);
                float W = 0.0f, sum[3] = {0.0f, 0.0f, 0.0f};
                call.window.walk<decltype(interior)::value>(x, sp.y, [&](std::size_t at, float spatial, int, int) {
                    const float w = spatial * rng[P[at]];
                    const unsigned short* q = sp.source + at * stride;
                    W += w;
                    sum[0] += w * static_cast<float>(q[0]);
                    sum[1] += w * static_cast<float>(q[1]);
                    sum[2] += w * static_cast<float>(q[2]);
                });
                if (!(W > 0.0f)) return keep(sp, i);  // no sample inside the picture
                // Folds two divisions into one factor: by the total weight, and from the 16-bit
                // scale to the unit range.
                const float toUnit = MP_WINDOW_UNIT / W;
                const float m[3] = {sum[0] * toUnit, sum[1] * toUnit, sum[2] * toUnit};
                // The 0.001 of the luminance guard is one 16-bit step's thousandth: in unit terms it
                // would darken a pixel whose mean equals itself by c / (c + 65.5).
                const float k = (static_cast<float>(c) * MP_WINDOW_UNIT) / (lumOf(params, m) + 0.001f * MP_WINDOW_UNIT) * s;
                const float v = mask[c];
                const float* o = sp.o + 3 * i;
                for (int ch = 0; ch < 3; ++ch) {
                    float e = m[ch] * k + o[ch] * (1.0f - s);
                    if (e > 1.0f) e = 1.0f;
                    sp.e[3 * i + ch] = o[ch] * (1.0f - v) + e * v;
                }
            });
        },
        options);
}

int MP_calcPixelDeNoiseFlatten(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp,
                               int dstBpp, MP_Params* params)
{
    static const MP_KernelEntry& kRow = MP_KernelRowOf(MP_calcPixelDeNoiseFlatten);
    RescaleCall call;
    int status = prepareCall(call, width, height, src, dst, srcBpp, dstBpp, params, kRow, false,
                             [](const MP_Params* p) { return MP_calcRadiusStep(p, kMaxRadius); });
    if (status != MP_SUCCESS) return status;
    const std::unique_ptr<float[]> protection(new (std::nothrow) float[MP_MASK_TABLE_SIZE]);
    if (!protection) return MP_OUTOFMEMORY;
    // The exponent runs from 0.01 to 1.5. Near 0.01 almost any spread protects the pixel (entry 1
    // is already about 0.895); at 1.5 a quarter of full scale protects only 0.125. Entry 0 is 0 at
    // every strength, so a perfectly flat window has no protection.
    const float exponent = 0.01f + 1.49f * params->p[1][0];
    float* q = protection.get();
    status = MP_ForEachBand(MP_MASK_TABLE_SIZE, [&](int i0, int i1, int) {
        for (int i = i0; i < i1; ++i) q[i] = std::pow(static_cast<float>(i) * MP_WINDOW_UNIT, exponent);
    });
    if (status != MP_SUCCESS) return status;
    const unsigned short* P = call.plane.get();
    const float* mask = call.mask.get();
    return MP_RunOperator(kRow, width, height, src, dst, srcBpp, dstBpp, params, [&](const MP_OperatorSpan& sp) {
        const std::size_t rowStart = static_cast<std::size_t>(sp.y) * static_cast<std::size_t>(width);
        MP_forEachWindowPixel(call.window, sp, [&](auto interior, int x, int i) {
            const float* o = sp.o + 3 * i;
            // The full task measures against the pixel's own luminance, the reduced one against its
            // plane value.
            float L0;
            int i0;
            if (sp.full) {
                L0 = lumOf(params, o);
                i0 = indexOf(L0);
            } else {
                i0 = P[rowStart + static_cast<std::size_t>(x)];
                L0 = static_cast<float>(i0) * MP_WINDOW_UNIT;
            }
            // Integer sums stay exact whatever the order of the samples; rounding enters only with
            // the division by n.
            std::int64_t n = 0, sum = 0, diff = 0;
            call.window.walk<decltype(interior)::value>(x, sp.y, [&](std::size_t at, float, int, int) {
                const int Pn = P[at];
                ++n;
                sum += Pn;
                diff += i0 > Pn ? i0 - Pn : Pn - i0;
            });
            if (n == 0) return keep(sp, i);  // no sample inside the picture
            const float perSample = MP_WINDOW_UNIT / static_cast<float>(n);
            // A mean difference of 256 steps gives E of about 4096, which at full strength
            // protects by only about 0.016. From about 4096 steps, a sixteenth of full scale, E is
            // capped, the protection is 1 and the pixel keeps its colour.
            const float spread = static_cast<float>(diff) * perSample * 1048560.0f;  // 16 x the mean difference
            const int E = spread > 65535.0f ? 65535 : static_cast<int>(spread);
            const float F = perSample * static_cast<float>(sum);
            const float prot = q[E], v = mask[i0];
            // With F = 0.55, L0 = 0.5, protection 0.2 and mask 1, the factor is about 1.098 * 0.8
            // + 0.2 = 1.08. The added 0.001 keeps the quotient finite for a black pixel.
            const float f = 1.0f - v + v * (F / (L0 + 0.001f) * (1.0f - prot) + prot);
            for (int ch = 0; ch < 3; ++ch) {
                const float e = o[ch] * f;
                sp.e[3 * i + ch] = e > 1.0f ? 1.0f : e;
            }
        });
    });
}

int MP_calcPixelDeNoiseRecover(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp,
                               int dstBpp, MP_Params* params)
{
    static const MP_KernelEntry& kRow = MP_KernelRowOf(MP_calcPixelDeNoiseRecover);
    RescaleCall call;
    if (const int status =
            prepareCall(call, width, height, src, dst, srcBpp, dstBpp, params, kRow, true, [](const MP_Params* p) {
                return latticeOfFour(rawRadius(50.0f * p->p[0][0] * p->previewscalingfactor * p->unit_kernel_multiplier),
                                     4);
            });
        status != MP_SUCCESS)
        return status;
    const float s = params->p[1][0];
    const unsigned short* P = call.plane.get();
    const float* mask = call.mask.get();
    // The reference may have a different pixel size from the picture being run, so it needs its
    // own stride.
    const std::size_t refStride = static_cast<std::size_t>(srcBpp / 2);
    // The frame runs on the current picture in place; the window reads only the plane made before,
    // the reference only the pixel being written.
    return MP_RunOperator(kRow, width, height, dst, dst, dstBpp, dstBpp, params, [&](const MP_OperatorSpan& sp) {
        const std::size_t rowStart = static_cast<std::size_t>(sp.y) * static_cast<std::size_t>(width);
        MP_forEachWindowPixel(call.window, sp, [&](auto interior, int x, int i) {
            const float* o = sp.o + 3 * i;
            // Taken from the current pixel, not the reference; the same value serves the
            // differences, the ratio k and the mask lookup.
            const float Lc = lumOf(params, o);
            const int i0 = indexOf(Lc);
            float W = 0.0f, S = 0.0f;
            call.window.walk<decltype(interior)::value>(x, sp.y, [&](std::size_t at, float spatial, int, int) {
                const int Pn = P[at];
                W += spatial;
                S += spatial * static_cast<float>(i0 > Pn ? i0 - Pn : Pn - i0);
            });
            if (!(W > 0.0f)) return keep(sp, i);  // no sample inside the picture
            // The weighted mean difference times 4, so structure counts fully from a quarter of
            // full scale; a mean of 3277 steps gives about 0.2.
            float q = (1.0f / W) * MP_WINDOW_UNIT * S * 4.0f;
            q = q < 0.0f ? 0.0f : (q > 1.0f ? 1.0f : q);
            const unsigned short* r = src + (rowStart + static_cast<std::size_t>(x)) * refStride;
            const float ref[3] = {static_cast<float>(r[0]) * MP_WINDOW_UNIT, static_cast<float>(r[1]) * MP_WINDOW_UNIT,
                                  static_cast<float>(r[2]) * MP_WINDOW_UNIT};
            const float Lr = lumOf(params, ref);
            // The fallback only avoids a division by zero; a channel of 0 stays 0 whatever k is,
            // since every term below is multiplied by it.
            const float k = Lc > 0.0f ? Lr / Lc : Lr;
            const float h = s * q, m = mask[i0];
            for (int ch = 0; ch < 3; ++ch) {
                const float c = o[ch], a = c * h;
                // Because a grows with the channel, bright channels move further than dark ones.
                // With h = 0.4 and k = 1.5, a channel of 0.5 has a = 0.2 and becomes 0.55, a gain
                // of 10 %, while 0.1 has a = 0.04 and becomes 0.102, a gain of 2 %.
                float e = (1.0f - a) * c + a * c * k;
                if (e > 1.0f) e = 1.0f;
                sp.e[3 * i + ch] = c * (1.0f - m) + e * m;
            }
        });
    });
}
