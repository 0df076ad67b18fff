/*
 * Computes weighted window means around each pixel and mixes them back by a mask, a channel
 * amount, a hue match, a distance or a bloom formula. Each operator fills a WindowCall through
 * prepareWindow, sets the terms and floor of its query, builds its tables and then starts the band
 * pass, which just reads them. Most go through runWindowed, which takes the sums of a whole span
 * at once and hands each pixel to the operator's lambda. The tilt-shift drives MP_RunOperator
 * itself, which lets it leave out the sums for spans that stay sharp.
 */
#include "MP_EdgeBlurs.h"

#include <cmath>
#include <cstddef>
#include <memory>
#include <new>

#include "MP_Arguments.h"
#include "MP_ColorMap.h"
#include "MP_Display.h"
#include "MP_Engine.h"
#include "MP_GaussSmooth.h"
#include "MP_Maths.h"
#include "MP_OperatorTail.h"
#include "MP_RadiusWindow.h"
#include "MP_WindowLanes.h"

namespace {

constexpr float kSmoothFloor = 0.05f;  // luminance-difference weight 1 / (|d| + 0.05) of the smoothing
// A higher floor respects edges less: differences of 0 and 0.75 weigh 4 and 1, a ratio of 4, where
// the smoothing floor gives 20 and 1.25, a ratio of 16.
constexpr float kFocusFloor = 0.25f;   // ... of the focus blur

// What the band pass of one call reads: the luminance plane of the source, the window and the
// operator's tables, all complete before the first band and then only read.
struct WindowCall {
    MP_RadiusStep rs;
    MP_RadiusWindow window;
    std::unique_ptr<unsigned short[]> plane;
    std::unique_ptr<float[]> mask, power;
    // Holds plain pointers into window, plane and power of the same call, so a WindowCall must not
    // be moved once prepared and has to outlive the band pass.
    MP_LaneQuery query;
};

// The spatial scale of a Gaussian exp(-(dx^2 + dy^2) / (divisor R^2)).
float gaussianScale(int radius, float divisor)
{
    // The exponent is scaled by 65535: radius 10 with divisor 2 gives 327.675, and a sample at
    // distance 10 reaches 32767.5, which corresponds to exp(-0.5). The radius must be above 0.
    const float r = static_cast<float>(radius);
    return 65535.0f / (divisor * r * r);
}

// The luminance plane of a call: filled with the standard weights, only allocated (the driver fills
// it), or none (the box mean of the tilt-shift).
enum class Plane { Standard, Own, None };

// Argument check, radius and step, plane, window with its spatial scale (divisor 0: every sample
// weighs 1). Every status other than MP_SUCCESS ends the call before a row is computed and before the
// destination is touched.
int prepareWindow(WindowCall& call, int width, int height, const unsigned short* src, const unsigned short* dst,
                  int srcBpp, int dstBpp, const MP_Params* params, float divisor, Plane use = Plane::Standard)
{
    // Comes first because the plane below is sized from width and height.
    if (const int status = MP_CheckDriverArguments(width, height, src, dst, srcBpp, dstBpp, params);
        status != MP_SUCCESS)
        return status;
    call.rs = MP_calcRadiusStep(params);
    if (use != Plane::None) {
        call.plane = MP_allocLuminancePlane(width, height);
        if (!call.plane) return MP_OUTOFMEMORY;
    }
    const float scale = divisor > 0.0f ? gaussianScale(call.rs.radius, divisor) : 0.0f;
    if (const int status = call.window.prepare(width, height, call.rs, params, scale); status != MP_SUCCESS)
        return status;
    // For Plane::None the plane pointer stays null, so the operator has to choose terms and a
    // floor that need no luminance.
    call.query.window = &call.window;
    call.query.plane = call.plane.get();
    // With Plane::Own the plane is allocated but holds no values yet; the driver must fill it
    // before the pass starts.
    if (use != Plane::Standard) return MP_SUCCESS;
    return MP_fillLuminancePlane(src, srcBpp / 2, width, height, params, call.plane.get());
}

// A table of 65,536 floats owned by the call; MP_OUTOFMEMORY when it cannot be had.
int allocTable(std::unique_ptr<float[]>& table)
{
    // The floats are left unset, so every caller has to fill the table before it is read.
    table.reset(new (std::nothrow) float[MP_MASK_TABLE_SIZE]);
    return table ? MP_SUCCESS : MP_OUTOFMEMORY;
}

// Returns on a failed allocation before the null table could reach MP_maskTable.
int maskOf(WindowCall& call, const MP_Params* params, int splineRow)
{
    if (const int status = allocTable(call.mask); status != MP_SUCCESS) return status;
    return MP_maskTable(params->p[splineRow], call.mask.get());
}

// The windowed pass: the frame's band pass with the window sums of every span (terms and floor of
// the query), then pixel(s, i, z, x) for every pixel the frame stores whose window holds a sample;
// a pixel with no sample keeps its source colour.
template <class Pixel>
int runWindowed(const MP_KernelEntry& row, const WindowCall& call, int width, int height, unsigned short* src,
                unsigned short* dst, int srcBpp, int dstBpp, MP_Params* params, Pixel&& pixel)
{
    MP_OperatorOptions options;
    // The window sums read source pixels around the one being written, so an in-place run must not
    // feed finished pixels into later windows; this flag tells the frame so.
    options.readsNeighbours = true;
    return MP_RunOperator(
        row, width, height, src, dst, srcBpp, dstBpp, params,
        [&](const MP_OperatorSpan& s) {
            // Each span works on its own copy, since bands share the call, and source and stride
            // have to come from the span and not from the caller's src.
            MP_LaneQuery query = call.query;
            query.source = s.source;
            query.stride = s.sourceStride;
            MP_LaneSums z;
            MP_windowLaneSums(query, s.x0, s.count(), s.y, z);
            for (int i = 0; i < s.count(); ++i) {
                if (s.opacity && !(s.opacity[i] > 0.0f)) continue;  // keeps its source
                // Written as a negated test so that a NaN sum is caught as well as 0; the lambdas
                // divide by W without checking it again.
                if (!(z.W[i] > 0.0f)) {                             // no sample inside the picture
                    for (int c = 0; c < 3; ++c) s.e[3 * i + c] = s.o[3 * i + c];
                    continue;
                }
                pixel(s, i, z, s.x0 + i);
            }
        },
        options);
}

// The image smoothing's e of one pixel (t from the power sum) into e.
inline void smoothed(const MP_OperatorSpan& s, int i, const MP_LaneSums& z, float e[3])
{
    // t is the weighted mean of the power terms and decides how much of the pixel is kept: a mean
    // of 0.6, a pixel of 0.2 and t = 0.25 give 0.45 + 0.05 = 0.5. The colour sums are on the
    // 16-bit scale and need MP_WINDOW_UNIT, t does not.
    const float inv = 1.0f / z.W[i];
    const float t = z.S[3][i] * inv;
    for (int c = 0; c < 3; ++c) {
        const float a = z.S[c][i] * inv * MP_WINDOW_UNIT;
        e[c] = a * (1.0f - t) + s.o[3 * i + c] * t;
    }
}

// The smoothing's window and tables: Gaussian of 2 R^2, floor 0.05, power table of "Schärfe".
int prepareSmoothing(WindowCall& call, int width, int height, unsigned short* src, unsigned short* dst, int srcBpp,
                     int dstBpp, const MP_Params* params, bool withPower)
{
    if (const int status = prepareWindow(call, width, height, src, dst, srcBpp, dstBpp, params, 2.0f);
        status != MP_SUCCESS)
        return status;
    call.query.floor = kSmoothFloor;
    // Without the power term no power table is set, so an operator that passes false must not call
    // smoothed, which reads S[3].
    call.query.terms = withPower ? MP_LaneTerms::ColourPower : MP_LaneTerms::Colour;
    if (!withPower) return MP_SUCCESS;
    if (const int status = allocTable(call.power); status != MP_SUCCESS) return status;
    call.query.power = call.power.get();
    // Maps the slider from 0..1 to an exponent from 0.002 to 2, with 0.5 giving 1.001; the small
    // offset keeps it off 0.
    const float q = (params->p[1][0] * 0.999f + 0.001f) * 2.0f;
    return MP_fillPowerTable(q, call.power.get());
}

// A number from a record limited to 0..1 (NaN as 0).
inline float unitClamped(float v) { return v > 0.0f ? (v < 1.0f ? v : 1.0f) : 0.0f; }

}  // namespace

// The edge-keeping mean is blended twice: by the local contrast term in smoothed, then by the mask
// spline.
int MP_calcPixelImageSmooth(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                            MP_Params* params)
{
    static const MP_KernelEntry& kRow = MP_KernelRowOf(MP_calcPixelImageSmooth);
    // A true result means that the call is already complete, so its status is returned before any
    // plane or table is built.
    if (int status = MP_SUCCESS; MP_passIdleOperator(kRow, width, height, src, dst, srcBpp, dstBpp, params, &status))
        return status;
    WindowCall call;
    if (const int status = prepareSmoothing(call, width, height, src, dst, srcBpp, dstBpp, params, true);
        status != MP_SUCCESS)
        return status;
    if (const int status = maskOf(call, params, kRow.splineRow); status != MP_SUCCESS) return status;
    const float* mask = call.mask.get();
    const unsigned short* plane = call.plane.get();
    return runWindowed(kRow, call, width, height, src, dst, srcBpp, dstBpp, params,
                       [&](const MP_OperatorSpan& s, int i, const MP_LaneSums& z, int x) {
                           float e[3];
                           smoothed(s, i, z, e);
                           // Looks up the luminance of the source at the centre pixel. The plane
                           // was filled before the pass, so pixels already written do not change
                           // the mask.
                           const float m = mask[plane[static_cast<std::size_t>(s.y) * width + x]];
                           for (int c = 0; c < 3; ++c) s.e[3 * i + c] = s.o[3 * i + c] * (1.0f - m) + e[c] * m;
                       });
}

// Mixes each channel with its own amount and needs no power table: amounts of 1, 0, 0 replace the
// first channel by its window mean and leave the other two as they are.
int MP_calcPixelChannelSmooth(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                              MP_Params* params)
{
    static const MP_KernelEntry& kRow = MP_KernelRowOf(MP_calcPixelChannelSmooth);
    WindowCall call;
    if (const int status = prepareSmoothing(call, width, height, src, dst, srcBpp, dstBpp, params, false);
        status != MP_SUCCESS)
        return status;
    const float k[3] = {params->p[1][0], params->p[2][0], params->p[3][0]};
    return runWindowed(kRow, call, width, height, src, dst, srcBpp, dstBpp, params,
                       [&](const MP_OperatorSpan& s, int i, const MP_LaneSums& z, int) {
                           const float inv = 1.0f / z.W[i];
                           for (int c = 0; c < 3; ++c) {
                               const float a = z.S[c][i] * inv * MP_WINDOW_UNIT;
                               s.e[3 * i + c] = s.o[3 * i + c] * (1.0f - k[c]) + a * k[c];
                           }
                       });
}

int MP_calcPixelColorSmooth(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                            MP_Params* params)
{
    static const MP_KernelEntry& kRow = MP_KernelRowOf(MP_calcPixelColorSmooth);
    WindowCall call;
    if (const int status = prepareSmoothing(call, width, height, src, dst, srcBpp, dstBpp, params, true);
        status != MP_SUCCESS)
        return status;
    // The small offset keeps a black reference colour from being normalised as a zero vector.
    const float3 hue =
        MP_normalize(float3{params->p[2][2] + 0.001f, params->p[2][3] + 0.001f, params->p[2][4] + 0.001f});
    return runWindowed(
        kRow, call, width, height, src, dst, srcBpp, dstBpp, params,
        [&](const MP_OperatorSpan& s, int i, const MP_LaneSums& z, int) {
            float e[3];
            smoothed(s, i, z, e);
            // Takes the sums without dividing by W, because normalising removes any common factor
            // and just the direction of the mean colour counts.
            const float3 n = MP_normalize(float3{z.S[0][i] + 0.001f, z.S[1][i] + 0.001f, z.S[2][i] + 0.001f});
            const float dmean = (std::fabs(hue.r - n.r) + std::fabs(hue.g - n.g) + std::fabs(hue.b - n.b)) * 0.33333f;
            const float near = unitClamped(1.0f - dmean);
            // The high power makes the match narrow: a mean difference of 0.05 still mixes in
            // about 0.29 of the smoothed colour, 0.1 just 0.08. near is limited to 0..1
            // beforehand, so the even power cannot turn a negative match into a strong one.
            const float n3 = near * near * near, n6 = n3 * n3, n12 = n6 * n6;
            const float v = n12 * n12;  // (1 - dmean)^24
            for (int c = 0; c < 3; ++c) s.e[3 * i + c] = s.o[3 * i + c] * (1.0f - v) + e[c] * v;
        });
}

// Keeps the source at the focus point and fades to the window mean with growing distance; the fade
// is smooth and has no hard border.
int MP_calcPixelFocus(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                      MP_Params* params)
{
    static const MP_KernelEntry& kRow = MP_KernelRowOf(MP_calcPixelFocus);
    WindowCall call;
    if (const int status = prepareWindow(call, width, height, src, dst, srcBpp, dstBpp, params, 2.0f);
        status != MP_SUCCESS)
        return status;
    call.query.floor = kFocusFloor;
    call.query.terms = MP_LaneTerms::Colour;
    // The argument is limited first, since a negative base would make the power NaN. Slider 0
    // gives a = 1 and sharp = 0.01, a tiny focus spot; slider 1 gives a = 0 and sharp = 2, which
    // keeps most of the picture.
    const float a = std::pow(unitClamped(1.0f - params->p[1][0]), 0.33f);
    const float sharp = 2.0f - 1.99f * a, s2 = sharp * sharp, s4 = s2 * s2;
    const float cx = params->p[2][0], cy = params->p[2][1];
    // Dividing by the shorter side makes the focus area round in pixels: 3000 x 2000 gives fw =
    // 1.5 and fh = 1.
    const float m = static_cast<float>(width < height ? width : height);
    const float fw = static_cast<float>(width) / m, fh = static_cast<float>(height) / m;
    const float iw = 1.0f / static_cast<float>(width), ih = 1.0f / static_cast<float>(height);
    return runWindowed(kRow, call, width, height, src, dst, srcBpp, dstBpp, params,
                       [&](const MP_OperatorSpan& s, int i, const MP_LaneSums& z, int x) {
                           const float u = (static_cast<float>(x) * iw - cx) * fw;
                           const float v = (static_cast<float>(s.y) * ih - cy) * fh;
                           const float d = u * u + v * v + s2;
                           // Equals (s2 / (r^2 + s2))^2 for the distance r: 1 at the focus point,
                           // 0.25 where r equals sharp. s2 is above 0, so d is too.
                           const float k = s4 / (d * d);
                           const float inv = 1.0f / z.W[i];
                           for (int c = 0; c < 3; ++c) {
                               const float b = z.S[c][i] * inv * MP_WINDOW_UNIT;
                               s.e[3 * i + c] = k * s.o[3 * i + c] + (1.0f - k) * b;
                           }
                       });
}

// Blurs by the distance from a line through two points and then reshapes the colours of every
// pixel, blurred or not, through the colour curve.
int MP_calcPixelTiltShift(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                          MP_Params* params)
{
    static const MP_KernelEntry& kRow = MP_KernelRowOf(MP_calcPixelTiltShift);
    WindowCall call;
    // Every sample weighs 1 (scale 0): the window's box mean.
    if (const int status = prepareWindow(call, width, height, src, dst, srcBpp, dstBpp, params, 0.0f, Plane::None);
        status != MP_SUCCESS)
        return status;
    call.query.terms = MP_LaneTerms::Colour;
    // Goes with the null plane: no luminance difference takes part in the weights.
    call.query.floor = 0.0f;
    std::unique_ptr<float[]> band, colour;
    for (std::unique_ptr<float[]>* table : {&band, &colour})
        if (const int status = allocTable(*table); status != MP_SUCCESS) return status;
    const float w = 3.99f * params->p[1][0] + 0.001f;
    const float f = params->p[2][0];
    // The two branches meet at f = 0.5 with 1.25. f = 0.4 gives exponent 1 and f = 1 gives 6.25; f
    // = 0 gives 0, which sets every curve entry to 1 and so turns the picture grey.
    const float gamma = f < 0.5f ? 10.0f * (f / 4.0f) : 10.0f * (f - 0.375f);
    if (const int status = MP_fillPowerTable(w, band.get()); status != MP_SUCCESS) return status;
    float* colourCurve = colour.get();
    // log2(1 + x) maps 0 to 0 and 1 to 1, so the exponent bends the curve between fixed ends.
    if (const int status = MP_ForEachBand(MP_MASK_TABLE_SIZE,
                                          [&](int j0, int j1, int) {
                                              for (int j = j0; j < j1; ++j)
                                                  colourCurve[j] = std::pow(
                                                      std::log2(1.0f + static_cast<float>(j) * MP_WINDOW_UNIT), gamma);
                                          });
        status != MP_SUCCESS)
        return status;
    const float* bandCurve = band.get();
    const float p1x = params->p[3][0], p1y = params->p[3][1];
    const float dx = params->p[3][2] - p1x, dy = params->p[3][3] - p1y;
    float L = dx * dx + dy * dy;
    if (!(L > 0.0f)) L = 0.001f;  // equal end points: the distance from P1
    const float iw = 1.0f / static_cast<float>(width), ih = 1.0f / static_cast<float>(height);
    MP_OperatorOptions options;
    options.readsNeighbours = true;
    return MP_RunOperator(
        kRow, width, height, src, dst, srcBpp, dstBpp, params,
        [&](const MP_OperatorSpan& s) {
            float H[MP_OPERATOR_SPAN];
            bool blur = false;
            const float qy = static_cast<float>(s.y) * ih - p1y;
            for (int i = 0; i < s.count(); ++i) {
                const float qx = static_cast<float>(s.x0 + i) * iw - p1x;
                // t is the position along the line and is not limited to 0..1, so the sharp strip
                // runs on past both end points. What is left in ex, ey is the part across the
                // line, measured in fractions of width and height.
                const float t = (qx * dx + qy * dy) / L;
                const float ex = qx - t * dx, ey = qy - t * dy;
                // Doubled, so a distance of 0.5 or more already reaches the end of the band table.
                const float d2 = 2.0f * std::sqrt(ex * ex + ey * ey);
                // A line from a file with NaN points counts as far away (full blur).
                H[i] = bandCurve[!(d2 < 1.0f) ? 65535 : static_cast<int>(d2 * 65535.0f)];
                // One blurred pixel is enough to compute the sums for the whole span. The limit
                // 0.025 has to match the one in the loop below, which otherwise would read sums
                // that were never computed.
                blur = blur || (H[i] > 0.025f && (!s.opacity || s.opacity[i] > 0.0f));
            }
            MP_LaneSums z;
            if (blur) {
                MP_LaneQuery query = call.query;
                query.source = s.source;
                query.stride = s.sourceStride;
                MP_windowLaneSums(query, s.x0, s.count(), s.y, z);
            }
            for (int i = 0; i < s.count(); ++i) {
                if (s.opacity && !(s.opacity[i] > 0.0f)) continue;  // keeps its source
                float v[3] = {s.o[3 * i], s.o[3 * i + 1], s.o[3 * i + 2]};
                if (H[i] > 0.025f && z.W[i] > 0.0f) {  // a window without a sample leaves the pixel unblurred
                    // The cube lets the blur set in quickly: H = 0.5 keeps just 0.125 of the
                    // pixel, while at the limit of 0.025 about 0.93 is kept, so the edge of the
                    // strip hardly shows.
                    const float keep = (1.0f - H[i]) * (1.0f - H[i]) * (1.0f - H[i]);
                    for (int c = 0; c < 3; ++c) {
                        const float mean = std::trunc(z.S[c][i] / z.W[i]) * MP_WINDOW_UNIT;
                        v[c] = v[c] * keep + mean * (1.0f - keep);
                    }
                }
                float cp[3];
                for (int c = 0; c < 3; ++c) {
                    const float x = v[c] * 65535.0f;
                    cp[c] = colourCurve[x > 0.0f ? (x < 65535.0f ? static_cast<int>(x) : 65535) : 0];
                }
                const float primed = cp[0] + cp[1] + cp[2];
                // Scales the curved channels back to the old channel sum, so the curve changes the
                // proportions and not the brightness. With exponent 1, the pixel 0.5, 0.25, 0.25
                // becomes about 0.476, 0.262, 0.262. If all curve values are 0, as for black, n =
                // 1 avoids the division.
                const float n = primed > 0.0f ? (v[0] + v[1] + v[2]) / primed : 1.0f;
                for (int c = 0; c < 3; ++c) {
                    const float out = n * cp[c];
                    // A strong curve can push one channel past 1 while the sum is kept, hence the
                    // limit.
                    s.e[3 * i + c] = out < 1.0f ? out : 1.0f;
                }
            }
        },
        options);
}

// Adds a tinted glow from the mean luminance of the window. Plane, mask and tint are ready before
// the pass, and the plane serves three uses: window sums, mask index and the pixel's own
// brightness.
int MP_calcPixelImageBloom(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                           MP_Params* params)
{
    static const MP_KernelEntry& kRow = MP_KernelRowOf(MP_calcPixelImageBloom);
    if (int status = MP_SUCCESS; MP_passIdleOperator(kRow, width, height, src, dst, srcBpp, dstBpp, params, &status))
        return status;
    WindowCall call;
    if (const int status = prepareWindow(call, width, height, src, dst, srcBpp, dstBpp, params, 1.0f, Plane::Own);
        status != MP_SUCCESS)
        return status;
    call.query.terms = MP_LaneTerms::Luminance;
    call.query.floor = 0.0f;
    int status = MP_SUCCESS;
    const std::unique_ptr<unsigned short[]> map =
        MP_AdaptiveColourMap(src, width, height, srcBpp, params->p[0][0], &status);
    // Tested before map, because a null map with MP_SUCCESS is a valid answer and selects the
    // standard luminance weights.
    if (status != MP_SUCCESS) return status;
    unsigned short* plane = call.plane.get();
    if (map) {
        const std::size_t st = static_cast<std::size_t>(srcBpp / 2);
        const unsigned short* weights = map.get();
        status = MP_ForEachBand(height, [&](int y0, int y1, int) {
            for (std::size_t i = static_cast<std::size_t>(y0) * width; i < static_cast<std::size_t>(y1) * width; ++i) {
                const unsigned short* p = src + i * st;
                const unsigned short* m = weights + 3 * i;
                // Summed in 64 bits, since even one product of two 16-bit values can exceed an
                // int. The shift by 15 means that map weights adding up to 32768 keep the scale;
                // larger sums are cut to 65535 below.
                const long long Y = (static_cast<long long>(m[0]) * p[0] + static_cast<long long>(m[1]) * p[1] +
                                     static_cast<long long>(m[2]) * p[2]) >>
                                    15;
                plane[i] = static_cast<unsigned short>(Y > 65535 ? 65535 : Y);
            }
        });
    } else {
        status = MP_fillLuminancePlane(src, srcBpp / 2, width, height, params, plane);
    }
    if (status != MP_SUCCESS) return status;
    if (status = maskOf(call, params, kRow.splineRow); status != MP_SUCCESS) return status;
    // At most half of the source is replaced when the slider is at 1.
    const float k = 0.5f * params->p[1][0];
    float tint[3];
    MP_UI_GetRGBFromTemperatur(&tint[0], &tint[1], &tint[2], 1000.0f + 15500.0f * params->p[2][0]);
    // V - tint turns the tint into factors with a mean of about 1: a tint of 1, 0.8, 0.6 gives V =
    // 1.8 and the factors 0.8, 1.0, 1.2, so the channel weakest in the tint glows most.
    const float V = 1.0f + (tint[0] + tint[1] + tint[2]) * 0.33333f;
    const float* mask = call.mask.get();
    return runWindowed(kRow, call, width, height, src, dst, srcBpp, dstBpp, params,
                       [&](const MP_OperatorSpan& s, int i, const MP_LaneSums& z, int x) {
                           const int Y0 = plane[static_cast<std::size_t>(s.y) * width + x];
                           const float A = z.S[0][i] / z.W[i] * MP_WINDOW_UNIT;
                           const float root = MP_sqrt_table[Y0];
                           // The offset avoids dividing by 0 for a black pixel.
                           const float n = 1.0f / (static_cast<float>(Y0) * MP_WINDOW_UNIT + 0.001f);
                           const float m = mask[Y0];
                           for (int c = 0; c < 3; ++c) {
                               const float o = s.o[3 * i + c];
                               // root sets how far the glow takes on the pixel's own colour: near
                               // black it stays neutral, in bright pixels it follows o * n. For a
                               // grey pixel o * n is about 1, so the bracket is about 1 whatever
                               // root is.
                               const float a = A * (o * root * n + (1.0f - root)) * (V - tint[c]);
                               // Squaring favours bright surroundings: with o = 0.4 and k = 0.5 a
                               // glow of 0.5 gives 0.2 + 0.2125 = 0.4125, while one of 0.1 gives
                               // about 0.21.
                               const float e = o * (1.0f - k) + 1.7f * a * a * k;
                               s.e[3 * i + c] = o * (1.0f - m) + e * m;
                           }
                       });
}
