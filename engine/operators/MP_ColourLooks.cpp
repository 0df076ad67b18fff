/*
 * Computes four stylised looks, each as an effect colour per pixel that the operator frame takes
 * from the span. Every driver follows the same order: check the arguments, turn the sliders into
 * constants, fill lookup tables over the 16-bit range, then run a per-pixel lambda that only reads
 * those tables. The comic look also needs a luminance plane of the whole picture and a window
 * around each pixel, and the copy grid samples distant pixels, so these two tell the frame that
 * they read neighbours. The other two read just the pixel itself.
 */
#include "MP_ColourLooks.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>

#include "MP_Arguments.h"
#include "MP_DrawingWindow.h"
#include "MP_HSV.h"
#include "MP_OperatorTail.h"
#include "MP_RadiusWindow.h"

namespace {

constexpr int kHalf = 65536;     // centre of the signed-difference table
constexpr int kEntries = 65536;  // entries of a table over the 16-bit range

inline int tableIndex(float v)
{
    const int i = static_cast<int>(v * 65535.0f);
    return i < 0 ? 0 : (i < kEntries ? i : kEntries - 1);
}

// The 14-bit luminance weights trunc(16384 * lumr / lumg / lumb).
struct LumWeights {
    int r, g, b;
};
LumWeights lumWeights(const MP_Params* params)
{
    return {static_cast<int>(16384.0f * params->lumr), static_cast<int>(16384.0f * params->lumg),
            static_cast<int>(16384.0f * params->lumb)};
}

// The level ratios of the step size s (see the header) over 0..65535, on the band runners.
int fillStepTable(float s, float* table)
{
    // Entry 0 is set apart because the ratio divides by v. With s = 0.302, v = 0.5 rounds down to
    // 0.302 and gets the ratio 0.603; every v below s rounds down to 0 and keeps only 0.005.
    return MP_ForEachBand(kEntries, [s, table](int i0, int i1, int) {
        for (int i = i0; i < i1; ++i) {
            const float v = static_cast<float>(i) * MP_WINDOW_UNIT;
            table[i] = i == 0 ? 0.0f : (v - std::fmod(v, s)) / v * 0.99f + 0.005f;
        }
    });
}

// The hue and saturation turn of Pop-Art and Psychedelic: rgb (unit range) turned by shift
// degrees, its saturation moved by s0 and limited to 0.001..1. A grey of value v has hue 0 and
// saturation 0.001 / v (MP_HSV.h), so it comes back tinted towards red, the more the darker it is.
inline void turnColour(const float in[3], float shift, float s0, float out[3])
{
    const MP_HSV c = MP_RGBToHSV(in[0], in[1], in[2]);
    // Only saturation and value are limited here. The hue sum can lie many turns away from the
    // circle (Pop-Art reaches over 3000 degrees), which is why it goes through MP_wrapHue before
    // the conversion.
    float sat = c.s + s0;
    sat = sat > 0.001f ? (sat < 1.0f ? sat : 1.0f) : 0.001f;
    const float v = c.v < 1.0f ? c.v : 1.0f;
    for (int k = 0; k < 3; ++k) out[k] = in[k];
    MP_HSVToRGB(MP_wrapHue(c.h + shift), sat, v, out);
}

// ---------------------------------------------------------------------------------------------
// Comic

struct ComicCall {
    // Filled once by the driver before the frame runs and only read while pixels are computed, so
    // the spans share one instance.
    MP_DrawingWindow window;
    // One luminance per pixel, row after row with no padding, indexed y * width + x.
    std::unique_ptr<unsigned short[]> plane;
    std::unique_ptr<float[]> difference;  // Td at kHalf + D
    std::unique_ptr<float[]> logs;        // Tl
    std::unique_ptr<float[]> solarise;    // Ts
    std::unique_ptr<float[]> steps;       // Tp
    float line[3] = {};
};

// The sums of one pixel's window. The channel sums stay in 16-bit units until comicColour divides
// them; n = 0 is a valid state there.
struct ComicSums {
    float t = 0.0f;
    double r = 0.0, g = 0.0, b = 0.0;
    int n = 0;
};

// The samples of the comic window of (x, y) on its grid of step 2 against the centre Lc.
template <bool Interior>
void comicSamples(const ComicCall& call, const MP_OperatorSpan& s, int x, int y, int Lc, ComicSums& sums)
{
    const MP_DrawingWindow& win = call.window;
    // Shifts the table so that t[L] is the weight of the difference L - Lc without a subtraction
    // per sample. The extremes stay inside: L = 0 with Lc = 65535 reads entry 1, L = 65535 with Lc
    // = 0 the last entry, 131071.
    const float* t = call.difference.get() + kHalf - Lc;
    const int w = win.width;
    const std::size_t stride = static_cast<std::size_t>(s.sourceStride);
    int d0, d1;
    win.rows(y, d0, d1);
    float tsum = 0.0f;
    // Integer sums are exact whatever the sample order. They need 64 bits because more than 65537
    // white samples would overflow 32.
    std::uint64_t r = 0, g = 0, b = 0;
    int n = 0;
    const auto add = [&](const unsigned short* plane, const unsigned short* source, int xx) {
        tsum += t[plane[xx]];
        const unsigned short* p = source + static_cast<std::size_t>(xx) * stride;
        r += p[0];
        g += p[1];
        b += p[2];
        ++n;
    };
    for (int d = d0; d <= d1; d += 2) {
        const int h = win.half[d + win.K];
        // Counts pixels, so it indexes the plane directly but must be multiplied by the stride for
        // the interleaved source.
        const std::size_t rowIndex = static_cast<std::size_t>(y + d) * static_cast<std::size_t>(w);
        const unsigned short* plane = call.plane.get() + rowIndex;
        const unsigned short* source = s.source + rowIndex * stride;
        // Runs without edge tests: the caller must pick this instantiation only for columns whose
        // widest window row stays within the picture.
        if (Interior) {
            for (int e = -h; e <= h; e += 2) add(plane, source, x + e);
        } else if (!win.panorama) {
            // The cut moves the start of the lattice, not just its end. With x = 3 and h = 6 the
            // samples begin at e = -3 and take columns 0, 2, 4 and so on, so the centre column is
            // not among them.
            const int e0 = -h > -x ? -h : -x;
            const int e1 = h < w - 1 - x ? h : w - 1 - x;
            for (int e = e0; e <= e1; e += 2) add(plane, source, x + e);
        } else {
            // The column table is indexed by the offset e, negative ones included, and wraps
            // horizontally only; the row offsets come from win.rows in every mode.
            const int* col = win.wrapped(x);
            for (int e = -h; e <= h; e += 2) add(plane, source, col[e]);
        }
    }
    sums.t = tsum;
    sums.r = static_cast<double>(r);
    sums.g = static_cast<double>(g);
    sums.b = static_cast<double>(b);
    sums.n = n;
}

// The comic colour of a pixel from its window sums and its luminance Lc.
void comicColour(const ComicCall& call, const ComicSums& sums, int Lc, float* e)
{
    float m[3] = {0.0f, 0.0f, 0.0f};
    // Starts below 0 so that a window without samples draws no line and keeps a black mean.
    float S = -1.0f;
    if (sums.n > 0) {
        const double k = 1.0 / (65535.0 * sums.n);
        m[0] = static_cast<float>(sums.r * k);
        m[1] = static_cast<float>(sums.g * k);
        m[2] = static_cast<float>(sums.b * k);
        // Maps the mean weight from 0..1 to -1..1. A uniform window has t = 0 and S = -1; a line
        // starts once the mean weight reaches 0.5.
        S = 2.0f * (sums.t / static_cast<float>(sums.n) - 0.5f);
    }
    const float sol = call.solarise[Lc];
    if (sol > 0.0f && Lc > 0) {
        // One factor for all three channels keeps the hue of the mean while its brightness follows
        // the solarised centre: (0.4, 0.2, 0.1) with sol = 0.8 becomes (0.8, 0.4, 0.2).
        const float largest = m[0] > m[1] ? (m[0] > m[2] ? m[0] : m[2]) : (m[1] > m[2] ? m[1] : m[2]);
        const float k = largest > 0.0f ? sol / largest : 0.0f;  // a black mean stays black
        for (float& v : m) v *= k;
    }
    float fill = 1.0f, line = 0.0f;
    if (S >= 0.0f) {
        const float q = 1.0f - std::sqrt(std::sqrt(S));
        fill = q * q;
        line = 1.0f - fill;
    }
    // The level ratio scales the line colour as well as the fill, so lines darken with the
    // centre's brightness step.
    const float step = call.steps[Lc];
    for (int c = 0; c < 3; ++c) e[c] = (line * call.line[c] + fill * call.logs[tableIndex(m[c])]) * step;
}

}  // namespace

int MP_calcPixelComicPaint(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                           MP_Params* params)
{
    static const MP_KernelEntry& kRow = MP_KernelRowOf(MP_calcPixelComicPaint);
    if (const int status = MP_CheckDriverArguments(width, height, src, dst, srcBpp, dstBpp, params);
        status != MP_SUCCESS)
        return status;
    // A smaller exponent lifts small differences, which strengthens lines. If all samples differ
    // by 0.01, the slider at 0 gives a weight of 0.43 and no line, at 1 it gives 0.63 and S =
    // 0.26.
    const float a = 0.18f - 0.08f * MP_unitSlider(params->p[1][0]) + 0.001f;
    const float d = 1.0f + 2.0f * MP_unitSlider(params->p[2][0]);
    const float step = (0.3f - 0.3f * MP_unitSlider(params->p[3][0])) * 0.99f + 0.005f;
    const int K = MP_drawingHalfHeight(
        50.0f * MP_unitSlider(params->p[0][0]) * params->previewscalingfactor * params->unit_kernel_multiplier, 1);

    ComicCall call;
    for (int c = 0; c < 3; ++c) call.line[c] = params->p[4][2 + c];
    // Must come before the frame runs, since the zone split reads window.hmax and the sampling
    // reads the half-widths.
    if (const int status = call.window.prepare(width, height, K, params); status != MP_SUCCESS) return status;
    call.plane = MP_allocLuminancePlane(width, height);
    call.difference.reset(new (std::nothrow) float[2 * kHalf]);
    call.logs.reset(new (std::nothrow) float[kEntries]);
    call.solarise.reset(new (std::nothrow) float[kEntries]);
    call.steps.reset(new (std::nothrow) float[kEntries]);
    if (!call.plane || !call.difference || !call.logs || !call.solarise || !call.steps) return MP_OUTOFMEMORY;
    // The whole plane is filled first because a pixel's window reaches into rows that other spans
    // handle.
    if (const int status = MP_fillLuminancePlane(src, srcBpp / 2, width, height, params, call.plane.get());
        status != MP_SUCCESS)
        return status;
    const float ln2 = std::log(2.0f);
    if (const int status = MP_ForEachBand(kEntries,
                                          [&](int i0, int i1, int) {
                                              for (int i = i0; i < i1; ++i) {
                                                  const float v = static_cast<float>(i) * MP_WINDOW_UNIT;
                                                  const float t = std::pow(v, a);
                                                  // A negative difference D reads the entry of |D| - 1.
                                                  call.difference[kHalf + i] = t;
                                                  // Each i writes its own mirrored pair, so bands
                                                  // never touch the same entry and together fill all
                                                  // 131072.
                                                  call.difference[kHalf - 1 - i] = t;
                                                  call.logs[i] = std::log(v + 1.0f) / ln2;
                                                  const float g = std::fmod(v * d, 2.0f);
                                                  // Folds the brightness back down above 1: with d =
                                                  // 2, v = 0.75 gives g = 1.5 and the result 0.5. With
                                                  // d = 1 the table is the identity.
                                                  call.solarise[i] = g <= 1.0f ? g : 2.0f - g;
                                                  // The same floor in numerator and denominator avoids
                                                  // 0 / 0 and gives black the ratio 1. Other values
                                                  // below one step turn nearly black: v = 0.1 with
                                                  // step 0.302 gets 0.01.
                                                  const float lv = v > 0.001f ? v : 0.001f;
                                                  const float below = v - std::fmod(v, step);
                                                  call.steps[i] = (below > 0.001f ? below : 0.001f) / lv;
                                              }
                                          });
        status != MP_SUCCESS)
        return status;
    const float lr = params->lumr, lg = params->lumg, lb = params->lumb;
    MP_OperatorOptions options;
    // Windows read source pixels around the current one, which in place could already hold
    // results; the flag makes the frame keep a separate source.
    options.readsNeighbours = true;
    return MP_RunOperator(
        kRow, width, height, src, dst, srcBpp, dstBpp, params,
        [&](const MP_OperatorSpan& s) {
            const std::size_t rowStart = static_cast<std::size_t>(s.y) * static_cast<std::size_t>(width);
            // Splits the span into edge and interior columns by the widest half-width, so the test
            // is made once per pixel and not once per sample.
            MP_forEachRadiusZoneIn(width, call.window.hmax, s.x0, s.x1, [&](int xa, int xb, bool interior) {
                for (int x = xa; x < xb; ++x) {
                    const int i = x - s.x0;
                    if (s.opacity && !(s.opacity[i] > 0.0f)) continue;  // keeps its source
                    const float* o = s.o + 3 * i;
                    // The full task takes the centre's luminance in float, the reduced one from the plane.
                    const int Lc = s.full ? tableIndex(lr * o[0] + lg * o[1] + lb * o[2])
                                          : call.plane[rowStart + static_cast<std::size_t>(x)];
                    ComicSums sums;
                    if (interior)
                        comicSamples<true>(call, s, x, s.y, Lc, sums);
                    else
                        comicSamples<false>(call, s, x, s.y, Lc, sums);
                    comicColour(call, sums, Lc, s.e + 3 * i);
                }
            });
        },
        options);
}

int MP_calcPixelPosterize(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                          MP_Params* params)
{
    static const MP_KernelEntry& kRow = MP_KernelRowOf(MP_calcPixelPosterize);
    if (const int status = MP_CheckDriverArguments(width, height, src, dst, srcBpp, dstBpp, params);
        status != MP_SUCCESS)
        return status;
    const std::unique_ptr<float[]> table(new (std::nothrow) float[kEntries]);
    if (!table) return MP_OUTOFMEMORY;
    if (const int status = fillStepTable((0.3f - 0.3f * MP_unitSlider(params->p[0][0])) * 0.99f + 0.005f, table.get());
        status != MP_SUCCESS)
        return status;
    const LumWeights lw = lumWeights(params);
    const float* T = table.get();
    return MP_RunOperator(kRow, width, height, src, dst, srcBpp, dstBpp, params, [&](const MP_OperatorSpan& s) {
        for (int i = 0; i < s.count(); ++i) {
            // One ratio, taken from the 16-bit source luminance, scales all three channels, so the
            // proportions between them and thus the hue stay.
            const float ratio = T[MP_luminanceOf(s.pixel(s.x0 + i, s.y), lw.r, lw.g, lw.b)];
            for (int c = 0; c < 3; ++c) s.e[3 * i + c] = s.o[3 * i + c] * ratio;
        }
    });
}

int MP_calcPixelPopart(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                       MP_Params* params)
{
    static const MP_KernelEntry& kRow = MP_KernelRowOf(MP_calcPixelPopart);
    if (const int status = MP_CheckDriverArguments(width, height, src, dst, srcBpp, dstBpp, params);
        status != MP_SUCCESS)
        return status;
    // The factor 9.01 lets the full slider reach 10 after truncation (10.01), and 0.5 gives 5. N
    // never exceeds 10, which the 100 entries of turn rely on.
    const int N = static_cast<int>(MP_unitSlider(params->p[0][0]) * 9.01f + 1.0f);
    const float h0 = MP_unitSlider(params->p[1][0]) - 0.5f;
    const float s0 = 2.0f * MP_unitSlider(params->p[2][0]) - 1.0f;
    const float c0 = 1.0f + 10.0f * MP_unitSlider(params->p[3][0]);
    const std::unique_ptr<float[]> table(new (std::nothrow) float[kEntries]);
    if (!table) return MP_OUTOFMEMORY;
    if (const int status = fillStepTable((0.5f - 0.5f * MP_unitSlider(params->p[4][0])) * 0.99f + 0.005f, table.get());
        status != MP_SUCCESS)
        return status;
    const float* T = table.get();
    const float lr = params->lumr, lg = params->lumg, lb = params->lumb;
    // The hue turn of copy M in degrees.
    float turn[100];
    // Spreads the hue turns evenly over the copies. With N = 2, c0 = 1 and h0 = 0 the four copies
    // turn by -144, -72, 0 and 72 degrees.
    for (int M = 0; M < N * N; ++M)
        turn[M] = ((c0 * 0.8f * static_cast<float>(M) / static_cast<float>(N * N)) - 0.4f) * 360.0f + 360.0f * h0;
    // A position reduced into 0..size (size itself wraps to 0) and its copy index (at most 9).
    const auto reduce = [N](int p, int size, int& copy) {
        // With size 100 and N = 3, p = 40 gives q = 120, so copy 1 and position 20. A q of exactly
        // 200 reduces to 100 first and then to 0, the start of copy 2.
        int q = p * N;
        copy = q / size < 9 ? q / size : 9;
        if (q > size) q = (q - 1) % size + 1;
        return q == size ? 0 : q;
    };
    MP_OperatorOptions options;
    options.readsNeighbours = true;
    return MP_RunOperator(
        kRow, width, height, src, dst, srcBpp, dstBpp, params,
        [&](const MP_OperatorSpan& s) {
            int cy = 0;
            // A span covers a single row, so the source row and the vertical copy index hold for
            // all its pixels.
            const int ys = reduce(s.y, height, cy);
            for (int i = 0; i < s.count(); ++i) {
                if (s.opacity && !(s.opacity[i] > 0.0f)) continue;  // keeps its source
                int cx = 0;
                const int xs = reduce(s.x0 + i, width, cx);
                const unsigned short* p = s.pixel(xs, ys);
                const float in[3] = {p[0] * MP_WINDOW_UNIT, p[1] * MP_WINDOW_UNIT, p[2] * MP_WINDOW_UNIT};
                float out[3];
                // As x < width and y < height, cx and cy stay below N and the index below N * N,
                // within the filled part of turn.
                turnColour(in, turn[cx + cy * N], s0, out);
                // The ratio comes from the sample before its hue turn, so the brightness steps
                // follow the source picture and not the new colours.
                const float k = T[static_cast<int>((lr * in[0] + lg * in[1] + lb * in[2]) * 65535.0f) & 0xFFFF];
                for (int c = 0; c < 3; ++c) {
                    const float v = out[c] * k;
                    s.e[3 * i + c] = v < 1.0f ? v : 1.0f;
                }
            }
        },
        options);
}

int MP_calcPixelPsycho(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                       MP_Params* params)
{
    static const MP_KernelEntry& kRow = MP_KernelRowOf(MP_calcPixelPsycho);
    if (const int status = MP_CheckDriverArguments(width, height, src, dst, srcBpp, dstBpp, params);
        status != MP_SUCCESS)
        return status;
    const float h0 = MP_unitSlider(params->p[0][0]) - 0.5f;
    const float s0 = 2.0f * MP_unitSlider(params->p[1][0]) - 1.0f;
    const float k = 10.0f * MP_unitSlider(params->p[2][0]);
    const std::unique_ptr<float[]> mask(new (std::nothrow) float[MP_MASK_TABLE_SIZE]);
    if (!mask) return MP_OUTOFMEMORY;
    // The spline's row number comes from the operator's kernel row, not from a constant here, so
    // the two must agree with the layout of the controls.
    if (const int status = MP_maskTable(params->p[kRow.splineRow], mask.get()); status != MP_SUCCESS) return status;
    const float* m = mask.get();
    const float lr = params->lumr, lg = params->lumg, lb = params->lumb;
    return MP_RunOperator(kRow, width, height, src, dst, srcBpp, dstBpp, params, [&](const MP_OperatorSpan& s) {
        for (int i = 0; i < s.count(); ++i) {
            const float* o = s.o + 3 * i;
            const float Y = lr * o[0] + lg * o[1] + lb * o[2];
            float colour[3];
            // Luminance 0.5 turns by h0 alone. With k = 10 a luminance change of 0.1 is one full
            // turn, so a smooth gradient runs through the whole hue circle several times.
            turnColour(o, ((Y - 0.5f) * k + h0) * 360.0f, s0, colour);
            // The mask is read at the source luminance: 0 keeps the source colour, 1 takes the
            // turned one, and values between mix them linearly.
            const float w = m[static_cast<int>(Y * 65535.0f) & 0xFFFF];
            for (int c = 0; c < 3; ++c) s.e[3 * i + c] = o[c] * (1.0f - w) + colour[c] * w;
        }
    });
}
