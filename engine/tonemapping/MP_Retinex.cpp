/*
 * Blends a picture with a retinex image made from it, in which each pixel is weighed against its
 * blurred surroundings on a logarithmic scale. Each of the two operators turns its parameters into
 * scales, spread and intensity and passes runRetinex a step that fills the retinex image. The step
 * blurs a plane repeatedly with a recursive filter, sums the logarithms, combines them with the
 * pixel's own and maps the result to 16 bits. Only when that image is complete does the band pass
 * mix it in through a tonal mask.
 */
#include "MP_Retinex.h"

#include <cmath>
#include <cstdio>
#include <memory>
#include <new>
#include <vector>

#include "MP_Arguments.h"
#include "MP_ColorMap.h"
#include "MP_KernelTable.h"
#include "MP_OperatorTail.h"
#include "MP_RadiusWindow.h"
#include "MP_Settings.h"
#include "MP_Status.h"
#include "MP_Task.h"
#include "MP_ToneCurves.h"

namespace {

constexpr int kMaxTasks = 32;  // line-buffer pairs of the smoothing passes

bool cancelled() { return MP_UI_GetIsCalculatingCancelRequest() != 0; }

// f(start, end, task) over `bands` bands of [0, count) on the pool; waits.
template <class F>
void forEachBand(int count, int bands, F&& f)
{
    // Only the address of f travels to the pool, so the callable has to outlive every band;
    // waiting here guarantees that for the lambdas passed as temporaries.
    TaskFuncParams p{};
    p.vparams = &f;
    MP_RunBands(
        [](TaskFuncParams t) {
            (*static_cast<std::remove_reference_t<F>*>(t.vparams))(t.y_start, t.y_end, t.task_index);
        },
        p, count, bands);
}

void timing(const char* what, double stamp) { std::printf("%s: %f ms \r\n", what, MP_UI_CalcTimeDifference(stamp)); }

// The work of one multiscale step: planes, line buffers, accumulation (scratch buffer).
struct Multiscale {
    int width = 0, height = 0, tasks = 1;
    std::size_t pixels = 0;
    // Three interleaved floats per pixel. The memory comes from MP_UpdateBuffer and is not
    // released by this struct, unlike the planes and line buffers.
    float* acc = nullptr;
    std::unique_ptr<float[]> plane, middle;
    std::unique_ptr<double[]> lines;
    std::size_t lineLength = 0;

    bool allocate(int w, int h)
    {
        width = w;
        height = h;
        pixels = static_cast<std::size_t>(w) * static_cast<std::size_t>(h);
        // Serves both as the band count of the passes and as the number of line-buffer pairs; the
        // two must agree because smooth picks its pair by task index.
        tasks = MP_iclamp(MP_UI_GetIdealThreadCount(), 1, kMaxTasks);
        // The recursive filter keeps three history cells beside the samples, and one buffer serves
        // rows and columns alike: 6000 x 4000 needs 6003 doubles per line.
        lineLength = static_cast<std::size_t>(MP_imax(w, h) + 3);
        acc = static_cast<float*>(MP_UpdateBuffer(pixels * 3 * sizeof(float)));
        plane.reset(new (std::nothrow) float[pixels]);
        middle.reset(new (std::nothrow) float[pixels]);
        lines.reset(new (std::nothrow) double[lineLength * 2 * static_cast<std::size_t>(tasks)]);
        return acc && plane && middle && lines;
    }

    // One scale: rows of the plane into the middle plane, columns back into the plane.
    void smooth(float scale)
    {
        MP_RXCoefs c;
        MP_RX_compute_coefs3(&c, scale);
        const auto pass = [&](const float* in, float* out, int count, int length, int stride, std::size_t lineStep) {
            forEachBand(count, tasks, [&](int l0, int l1, int task) {
                // Each task works in its own pair of lines, forward half first, so bands running
                // at the same time don't overwrite each other's filter state.
                double* forward = lines.get() + lineLength * 2 * static_cast<std::size_t>(task);
                double* backward = forward + lineLength;
                for (int l = l0; l < l1; ++l) {
                    const std::size_t start = static_cast<std::size_t>(l) * lineStep;
                    MP_RX_gausssmooth(in + start, out + start, forward, backward, length, stride, c);
                }
            });
        };
        // Row pass: neighbouring samples are 1 apart and lines width apart; the column pass below
        // swaps the two. The result lands back in plane, so the next call blurs what this one
        // left, and a new channel has to fill plane again first.
        pass(plane.get(), middle.get(), height, width, 1, static_cast<std::size_t>(width));
        pass(middle.get(), plane.get(), width, height, width, 1);
    }

    // ln of the smoothed plane into (first) or onto slot `slot` of the accumulation.
    void sum(int slot, bool first)
    {
        forEachBand(static_cast<int>(pixels), tasks, [&](int p0, int p1, int) {
            for (int p = p0; p < p1; ++p) {
                const float v = std::log(plane[static_cast<std::size_t>(p)]);
                float& a = acc[static_cast<std::size_t>(p) * 3 + static_cast<std::size_t>(slot)];
                // The first scale overwrites instead of adding, so whatever the scratch buffer
                // held before needs no clearing.
                a = first ? v : a + v;
            }
        });
    }

    // Output window 20 -+ 3k into the retinex image.
    void finalize(unsigned short* retinex, float spread)
    {
        // With spread 1 the window is 17..23 and scale 10922.5, so an accumulated 20 becomes
        // 32767. Values outside the window are clipped to 0 or 65535.
        const float lower = 20.0f - 3.0f * spread;
        float range = (20.0f + 3.0f * spread) - lower;
        // Spread 0 collapses the window to a single point; a width of 1 avoids dividing by zero.
        if (range == 0.0f) range = 1.0f;
        const float scale = 65535.0f / range;
        forEachBand(static_cast<int>(pixels), tasks, [&](int p0, int p1, int) {
            // Bands are counted in pixels and tripled as size_t, since three times the pixel count
            // may not fit an int.
            for (std::size_t i = static_cast<std::size_t>(p0) * 3; i < static_cast<std::size_t>(p1) * 3; ++i) {
                const float y = (acc[i] - lower) * scale;
                retinex[i] = y < 0.0f ? 0 : (y > 65535.0f ? 65535 : static_cast<unsigned short>(static_cast<int>(y)));
            }
        });
    }
};

// The operator's band pass: mask mix of source and retinex image, layer blend and shape areas.
int blendRetinex(const MP_KernelEntry& row, int width, int height, unsigned short* src, unsigned short* dst, int srcBpp,
                 int dstBpp, MP_Params* params, const unsigned short* retinex, const float* mask)
{
    MP_OperatorOptions options;
    // The steps report progress up to 0.9 and runRetinex reports the end, so the band pass stays
    // silent.
    options.reportProgress = false;
    return MP_RunOperator(
        row, width, height, src, dst, srcBpp, dstBpp, params,
        [&](const MP_OperatorSpan& s) {
            for (int i = 0; i < s.count(); ++i) {
                const int x = s.x0 + i;
                const unsigned short* p = s.pixel(x, s.y);
                // The mask is looked up by the mean of the channels. The factor lies just below a
                // third, so white gives index 65534 and the index cannot run past 16 bits.
                const float m = mask[static_cast<int>(static_cast<float>(p[0] + p[1] + p[2]) * 0.33333f) & 0xFFFF];
                // The retinex image is packed, three values per pixel and no row padding, whatever
                // the pixel size of the source.
                const unsigned short* r =
                    retinex +
                    (static_cast<std::size_t>(s.y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 3;
                // In 16-bit units, divided at the end: a mask of 0 gives the exact source value.
                for (int c = 0; c < 3; ++c)
                    s.e[3 * i + c] = (static_cast<float>(p[c]) * (1.0f - m) + static_cast<float>(r[c]) * m) / 65535.0f;
            }
        },
        options);
}

// Shared driver of both operators: mask table, retinex image, band pass.
template <class Step>
int runRetinex(const MP_KernelEntry& row, int width, int height, unsigned short* src, unsigned short* dst, int srcBpp,
               int dstBpp, MP_Params* params, float intensity, Step&& step)
{
    const int check = MP_CheckDriverArguments(width, height, src, dst, srcBpp, dstBpp, params);
    if (check != MP_SUCCESS) return check;
    const std::size_t pixels = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    std::unique_ptr<unsigned short[]> retinex(new (std::nothrow) unsigned short[pixels * 3]);
    std::unique_ptr<float[]> mask(new (std::nothrow) float[MP_TONE_TABLE_SIZE]);
    // From here on a status is carried along instead of returned: each stage runs only if the one
    // before succeeded, and the final progress report is reached on failure and cancellation too.
    int status = retinex && mask ? MP_SUCCESS : MP_OUTOFMEMORY;
    if (status == MP_SUCCESS) {
        MP_maskTable(params->p[5], mask.get());
        // Folding the intensity into the table once spares the band pass a multiplication per
        // pixel; intensity 0 leaves the source values in the mix.
        MP_ForEachBand(MP_TONE_TABLE_SIZE, [&](int i0, int i1, int) {
            for (int i = i0; i < i1; ++i) mask[i] *= intensity;
        });
        status = cancelled() ? MP_CANCELLED : step(retinex.get());
    }
    if (status == MP_SUCCESS)
        status = blendRetinex(row, width, height, src, dst, srcBpp, dstBpp, params, retinex.get(), mask.get());
    MP_ReportProgress(1.0f);
    return status;
}

}  // namespace

// Derives the filter weights from the scale s: s is first mapped to q, then b0..b3 are cubic
// polynomials in q. gausssmooth divides b1..b3 by b0, which is at least 1.57825 because q is
// positive in every branch.
void MP_RX_compute_coefs3(MP_RXCoefs* c, float s)
{
    double q;
    if (s >= 2.5f) {
        q = 0.98711 * s - 0.96330;
    } else if (s >= 0.5f) {
        // The root stays real in this branch: its argument falls from about 0.87 at s = 0.5 to
        // about 0.33 near 2.5.
        q = 3.97156 - 4.14554 * std::sqrt(1.0 - 0.26891 * static_cast<double>(s));
    } else {
        // Equals what the middle branch gives at s = 0.5, so smaller scales continue from there
        // without a jump.
        q = 0.1147705;  // also for NaN
    }
    const double q2 = q * q, q3 = q2 * q;
    c->b0 = 1.57825 + 2.44413 * q + 1.4281 * q2 + 0.422205 * q3;
    c->b1 = 2.44413 * q + 2.85619 * q2 + 1.26661 * q3;
    c->b2 = -(1.4281 * q2 + 1.26661 * q3);
    c->b3 = 0.422205 * q3;
    // Makes B and the three normalised feedback weights add up to 1, so a constant line passes
    // through the filter unchanged and blurring does not shift the level.
    c->B = 1.0 - (c->b1 + c->b2 + c->b3) / c->b0;
}

// Spaces the scales quadratically, dense at the small end, up to 2 + S / 2. With n = 4 and S = 200
// they are 8.25, 27, 58.25 and 102.
void MP_RX_retinex_scales_distribution(float* scales, int n, int S)
{
    for (int i = 1; i <= n; ++i) {
        const float f = static_cast<float>(i) / static_cast<float>(n);
        scales[i - 1] = 2.0f + (static_cast<float>(S) * 0.5f) * (f * f);
    }
}

// Runs a third-order recursive filter forwards into F and then backwards into G, so the cost per
// sample does not depend on the scale. F and G need n + 3 cells each; stride applies to in and out
// alike. The input is read completely before the first output is written.
void MP_RX_gausssmooth(const float* in, float* out, double* F, double* G, int n, int stride, const MP_RXCoefs& c)
{
    if (n <= 0) return;
    const double inv = 1.0 / c.b0;
    const double n1 = c.b1 * inv, n2 = c.b2 * inv, n3 = c.b3 * inv;
    const std::size_t st = static_cast<std::size_t>(stride);
    // Sample i lives in F[i + 3]; the three cells before it act as if the first sample continued
    // beyond the edge.
    F[0] = F[1] = F[2] = in[0];
    for (int i = 0; i < n; ++i)
        F[i + 3] = c.B * in[static_cast<std::size_t>(i) * st] + n1 * F[i + 2] + n2 * F[i + 1] + n3 * F[i];
    // The backward run starts from the last forward value, F[n + 2], repeated past the end; it
    // must go downwards because G[i] needs the three cells after it.
    G[n] = G[n + 1] = G[n + 2] = F[n + 2];
    for (int i = n - 1; i >= 0; --i) {
        G[i] = c.B * F[i + 3] + n1 * G[i + 1] + n2 * G[i + 2] + n3 * G[i + 3];
        out[static_cast<std::size_t>(i) * st] = static_cast<float>(G[i]);
    }
}

// Treats each channel on its own: n blurs with their logarithms summed into the channel's slot,
// then one pass over the pixels and the output window. Stride counts 16-bit values per pixel, not
// bytes.
int MP_MultiscaleRetinex(const unsigned short* source, int stride, unsigned short* retinex, int width, int height,
                         int scales, float spread)
{
    const double started = MP_UI_GetActualTime();
    Multiscale ms;
    if (!ms.allocate(width, height)) {
        timing("FreeMem", started);
        return MP_OUTOFMEMORY;
    }
    timing("memset", MP_UI_GetActualTime());
    // The upper limit matches the size of distribution below.
    const int n = MP_iclamp(scales, 1, 16);
    // A twentieth of the longer side, within limits: 3000 pixels give 150, 300 give 20 and 6000
    // give 250.
    const int S = MP_iclamp(MP_imax(width, height) / 20, 20, 250);
    float distribution[16];
    MP_RX_retinex_scales_distribution(distribution, n, S);
    const float w = 1.0f / static_cast<float>(n);
    const std::size_t st = static_cast<std::size_t>(stride);
    double stamp = MP_UI_GetActualTime();
    int done = 0;
    for (int c = 0; c < 3; ++c) {
        // Stored as value / 256 + 1, so black becomes 1 with logarithm 0 rather than minus
        // infinity, and white about 257.
        forEachBand(static_cast<int>(ms.pixels), ms.tasks, [&](int p0, int p1, int) {
            for (int p = p0; p < p1; ++p)
                ms.plane[static_cast<std::size_t>(p)] =
                    static_cast<float>(source[static_cast<std::size_t>(p) * st + static_cast<std::size_t>(c)]) *
                        0.00390625f +
                    1.0f;
        });
        for (int j = 0; j < n; ++j) {
            ms.smooth(distribution[j]);
            ms.sum(c, j == 0);
            MP_ReportProgress(static_cast<float>(++done) * 0.7f / static_cast<float>(3 * n));
        }
    }
    MP_ReportProgress(0.7f);
    timing("Smooth&Sum", stamp);
    stamp = MP_UI_GetActualTime();
    forEachBand(static_cast<int>(ms.pixels), ms.tasks, [&](int p0, int p1, int) {
        for (int p = p0; p < p1; ++p) {
            const unsigned short* v = source + static_cast<std::size_t>(p) * st;
            const float L = std::log(static_cast<float>(v[0] + v[1] + v[2] + 3));
            float* a = ms.acc + static_cast<std::size_t>(p) * 3;
            for (int c = 0; c < 3; ++c) {
                const float v1 = static_cast<float>(v[c]) + 1.0f;
                // The first factor compares the channel with the pixel's sum and is ln(128 / 3),
                // about 3.75, for grey; the second compares it with the mean logarithm of the
                // blurs. A flat grey of 25599 gives 3.75 * (10.15 - 4.62), about 20.8, close to
                // the window centre 20. The sum in a[c] is replaced by the result.
                a[c] = (std::log(128.0f * v1) - L) * (std::log(v1) - w * a[c]);
            }
        }
    });
    MP_ReportProgress(0.8f);
    timing("Saturate", stamp);
    stamp = MP_UI_GetActualTime();
    timing("Variance", stamp);
    stamp = MP_UI_GetActualTime();
    ms.finalize(retinex, spread);
    MP_ReportProgress(0.9f);
    timing("Finalize", stamp);
    stamp = MP_UI_GetActualTime();
    const int status = cancelled() ? MP_CANCELLED : MP_SUCCESS;
    // Releases the planes and line buffers here so that the time printed next includes it; the
    // scratch buffer is merely let go of.
    ms = Multiscale();
    timing("FreeMem", stamp);
    return status;
}

// Blurs one luminance plane at two scales and uses it as the surroundings of all three channels, a
// third of the blurring that separate planes would take. The luminance weights come per pixel from
// colmap if given, otherwise from params.
int MP_MultiscaleLumRetinex(const unsigned short* source, int stride, unsigned short* retinex, int width, int height,
                            float scaleFactor, float spread, const MP_Params* params, const unsigned short* colmap)
{
    Multiscale ms;
    if (!ms.allocate(width, height)) return MP_OUTOFMEMORY;
    constexpr int n = 2;
    const float longer = static_cast<float>(MP_imax(width, height)) * scaleFactor / 20.0f;
    // Limits are tested before the conversion because a float too large for int must not be
    // converted; a NaN fails both tests and ends at 20.
    const int S = MP_iclamp(longer >= 250.0f ? 250 : (longer > 0.0f ? static_cast<int>(longer) : 0), 20, 250);
    float distribution[n];
    MP_RX_retinex_scales_distribution(distribution, n, S);
    const float w = 1.0f / static_cast<float>(n);
    const std::size_t st = static_cast<std::size_t>(stride);
    forEachBand(height, ms.tasks, [&](int y0, int y1, int) {
        for (std::size_t p = static_cast<std::size_t>(y0) * static_cast<std::size_t>(width);
             p < static_cast<std::size_t>(y1) * static_cast<std::size_t>(width); ++p) {
            const unsigned short* v = source + p * st;
            float L;
            if (colmap) {
                const unsigned short* m = colmap + p * 3;
                // A map weight of 32767 counts as 1.
                L = (static_cast<float>(v[0]) * m[0] + static_cast<float>(v[1]) * m[1] +
                     static_cast<float>(v[2]) * m[2]) *
                    (1.0f / 32767.0f);
            } else {
                L = static_cast<float>(v[0]) * params->lumr + static_cast<float>(v[1]) * params->lumg +
                    static_cast<float>(v[2]) * params->lumb;
            }
            ms.plane[p] = L * 0.00390625f + 1.0f;
        }
    });
    for (int j = 0; j < n; ++j) {
        ms.smooth(distribution[j]);
        ms.sum(2, j == 0);
        MP_ReportProgress(static_cast<float>(j + 1) * 0.7f / static_cast<float>(n));
    }
    forEachBand(static_cast<int>(ms.pixels), ms.tasks, [&](int p0, int p1, int) {
        for (int p = p0; p < p1; ++p) {
            const unsigned short* v = source + static_cast<std::size_t>(p) * st;
            const float L = std::log(static_cast<float>(v[0] + v[1] + v[2] + 3));
            float* a = ms.acc + static_cast<std::size_t>(p) * 3;
            // Slot 2 holds the luminance sum only up to here; the loop overwrites it with the
            // result of channel 2.
            const float s = a[2];
            for (int c = 0; c < 3; ++c) {
                // Raises the darkest values to 8: channel values 0 to 6 are treated like 7, which
                // keeps the logarithm from dropping steeply near black.
                const float v1 = static_cast<float>(v[c]) + 1.0f <= 7.0f ? 8.0f : static_cast<float>(v[c]) + 1.0f;
                a[c] = (std::log(128.0f * v1) - L) * (std::log(v1) - w * s);
            }
        }
    });
    MP_ReportProgress(0.8f);
    ms.finalize(retinex, spread);
    MP_ReportProgress(0.9f);
    return cancelled() ? MP_CANCELLED : MP_SUCCESS;
}

int MP_calcPixelRetinex(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                        MP_Params* params)
{
    // Needed before the driver's own argument check, since the parameters are read on the next
    // lines.
    if (!params) return MP_ZEROPOINTER;
    // Gives 1 to 5 scales: 0.5 yields 3, and 5 is reached only at 1.
    const int scales = static_cast<int>(1.0f + 4.0f * MP_clamp(params->p[0][0], 0.0f, 1.0f));
    const float spread = 1.0f + 1.5f * params->p[2][0];
    static const MP_KernelEntry& kRow = MP_KernelRowOf(MP_calcPixelRetinex);
    return runRetinex(kRow, width, height, src, dst, srcBpp, dstBpp, params, params->p[1][0],
                      [&](unsigned short* retinex) {
                          // Bytes per pixel become 16-bit values per pixel, so 6 gives a stride of
                          // 3.
                          return MP_MultiscaleRetinex(src, srcBpp / 2, retinex, width, height, scales, spread);
                      });
}

int MP_calcPixelLumRetinex(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                           MP_Params* params)
{
    if (!params) return MP_ZEROPOINTER;
    // Runs from 0.25 at 0 to 2 at 1. Negative input is cut off first, since a negative base with a
    // fractional exponent would give NaN; the same holds for the intensity below.
    const float factor = 1.75f * std::pow(MP_max(params->p[0][0], 0.0f), 1.5f) + 0.25f;
    const float spread = 2.25f * params->p[2][0] + 1.25f;
    static const MP_KernelEntry& kRow = MP_KernelRowOf(MP_calcPixelLumRetinex);
    return runRetinex(
        kRow, width, height, src, dst, srcBpp, dstBpp, params, std::pow(MP_max(params->p[1][0], 0.0f), 0.8f),
        [&](unsigned short* retinex) {
            std::unique_ptr<unsigned short[]> colmap;
            const int mode = MP_UI_GetAdaptiveLumPerPixelMode();
            // Otherwise colmap stays empty and the null pointer selects the fixed weights of
            // params.
            if (mode > 0 && MP_ColmapExponent(mode) > 0) {
                colmap.reset(new (std::nothrow) unsigned short[static_cast<std::size_t>(width) * height * 3]);
                // The cast keeps both returns of the lambda the same type, which its deduced
                // return type requires.
                if (!colmap) return static_cast<int>(MP_OUTOFMEMORY);
                MP_calcTMcalcColmap(src, colmap.get(), width, height, srcBpp, dstBpp, 0.25f);
            }
            return MP_MultiscaleLumRetinex(src, srcBpp / 2, retinex, width, height, factor, spread, params,
                                           colmap.get());
        });
}
