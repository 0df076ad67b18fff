/*
 * Turns slider values into rows of six spline points and has the gradation operators render them
 * into an effect layer, which is then composited with the input. Both operators follow the same
 * path: check the arguments, allocate the layer and a working copy of the parameters, write curves
 * into that copy, run the stages, composite. The caller's parameters stay as they are during
 * rendering because the compositing still reads its blend and geometry rows from them. The
 * destination is handed over only in that last step, so a stage that fails has not touched it.
 */
#include "MP_ToneCalibration.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <iterator>
#include <memory>
#include <new>

#include "MP_Arguments.h"
#include "MP_ColorGradation.h"
#include "MP_Gradation.h"
#include "MP_LayerComposite.h"
#include "MP_RadiusWindow.h"
#include "MP_Task.h"

namespace {

// One entry for each 16-bit sample value.
constexpr int kTable = 65536;
constexpr int kBins = 16384;

// The working copy starts with the operator's own sliders, and a gradation stage would read those
// rows with another meaning. Each stage therefore clears everything before it writes its curves.
void clearRows(MP_Params& p)
{
    for (auto& row : p.p) std::fill(std::begin(row), std::end(row), 0.0f);
}

// Mode 0 at 100 % opacity for a stage's own blend row, so that the user's blend is applied once,
// at the final compositing, and not at every stage too.
void plainLayer(MP_Params& p, int row)
{
    p.p[row][0] = 0.0f;
    p.p[row][1] = 100.0f;
}

// Keeps the six x positions of a curve apart: at m = 0 the first three points would all fall on 0,
// at m = 1 the last three on 1.
float limitComponent(float v) { return v < 0.01f ? 0.01f : (v > 0.99f ? 0.99f : v); }

// Draws the curves of the four spline rows (red, green, blue, luminance) into the picture.
int drawCurves(unsigned short* img, int stride, int width, int height, const float* const rows[4], float* tables)
{
    // All four tables are built before the first pixel is drawn, so a failing one leaves the
    // picture without half a drawing.
    for (int c = 0; c < 4; ++c)
        if (const int status = MP_maskTable(rows[c], tables + static_cast<std::size_t>(c) * kTable);
            status != MP_SUCCESS)
            return status;
    // Below 3 the clamp bounds 1 and width - 2 (or height - 2) would cross, which std::clamp does
    // not allow.
    if (width < 3 || height < 3) return MP_SUCCESS;  // no inner pixel to draw on
    const auto put = [&](int x, int y, int channel, unsigned short v) {
        unsigned short* p =
            img + (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) *
                      static_cast<std::size_t>(stride);
        if (channel < 3) {
            p[channel] = v;
        } else {
            p[0] = p[1] = p[2] = v;
        }
    };
    for (int i = 0; i < kTable; ++i) {
        const float f = static_cast<float>(i) / 65536.0f;
        const int x = std::clamp(static_cast<int>(static_cast<float>(width) * f), 1, width - 2);
        // The plotted value rises from mid-level at the left to nearly full at the right: f = 0.5
        // gives 0.75 * 65535 = 49151.
        const unsigned short plot = static_cast<unsigned short>((f * 0.5f + 0.5f) * 65535.0f);
        // Luminance comes last and sets all three channels, so it covers the channel curves where
        // they meet.
        for (int c = 0; c < 4; ++c) {
            const float t = tables[static_cast<std::size_t>(c) * kTable + static_cast<std::size_t>(i)];
            // Rows count downward, so the curve is flipped: height 100 and t = 0.25 give 99 - 25 =
            // 74. The clamp keeps one pixel free at each border for the arms of the cross drawn
            // below.
            const int y = std::clamp((height - 1) - static_cast<int>(static_cast<float>(height) * t), 1, height - 2);
            put(x, y, c, plot);
            put(x, y - 1, c, plot);
            put(x - 1, y, c, plot);
            put(x + 1, y, c, plot);
            put(x, y + 1, c, plot);
        }
    }
    return MP_SUCCESS;
}

// The first three values of every pixel.
void copyPicture(const unsigned short* from, int fromStride, unsigned short* to, int toStride, int width, int height)
{
    // Widened before multiplying, so a large picture does not overflow int. Strides count 16-bit
    // values, not bytes; values after the third in a target pixel are not written.
    const std::size_t pixels = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    for (std::size_t p = 0; p < pixels; ++p)
        for (int c = 0; c < 3; ++c)
            to[p * static_cast<std::size_t>(toStride) + c] = from[p * static_cast<std::size_t>(fromStride) + c];
}

// Runs body and reports the whole span afterwards, whatever it returns.
template <class Body>
int reportingEnd(Body&& body)
{
    // A return inside body leaves only the lambda, so early failures also reach the progress
    // report.
    const int status = body();
    MP_ReportProgress(1.0f);
    return status;
}

}  // namespace

void MP_colourPointCurve(float m, float v, float s, float* row)
{
    const float x[6] = {0.0f, 0.54f * m, 0.9f * m, m + 0.1f * (1.0f - m), m + 0.46f * (1.0f - m), 1.0f};
    const float e = 2.0f * v - 1.0f;
    // The reach of the bend depends on the colour. For m = 0.2, v = 1 gives C = 0.2 and q = 0.1,
    // while v = 0 gives C = 0.8 and q = -0.4.
    float C = e > 0.0f ? m : (e < 0.0f ? 1.0f - m : 1.0f);
    if (m == 0.5f) C = 1.0f;
    // The outer points follow the inner ones by a share set by the smoothing: 0.1 of q at s = 0,
    // 0.5 of q at s = 1.
    const float d = (s * 0.4f + 0.1f) * 0.5f * e * C;
    const float q = 0.5f * e * C;
    const float amount[6] = {0.0f, d, q, q, d, 0.0f};
    for (int k = 0; k < 6; ++k) {
        row[2 * k] = x[k];
        // With m = 0.5, v = 0.75, s = 0.5: q = 0.25 and d = 0.075, so x = 0.45 rises to 0.5875 and
        // x = 0.27 to about 0.325. For e < 0 the amounts are negative, hence the plus sign that
        // shrinks x.
        row[2 * k + 1] = e >= 0.0f ? x[k] * (1.0f - amount[k]) + amount[k] : x[k] * (1.0f + amount[k]);
    }
    row[1] = 0.0f;
    row[11] = 1.0f;
}

int MP_calcPixelToneCalibrate(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                              MP_Params* params)
{
    static const MP_KernelEntry& kRow = MP_KernelRowOf(MP_calcPixelToneCalibrate);
    if (const int status = MP_CheckDriverArguments(width, height, src, dst, srcBpp, dstBpp, params);
        status != MP_SUCCESS)
        return status;
    return reportingEnd([&] {
        const bool display = params->p[5][0] >= 0.5f;
        MP_EffectLayer layer(width, height, dstBpp);
        // About 1 MiB, requested only for the display and before any rendering.
        const std::unique_ptr<float[]> tables(display ? new (std::nothrow) float[4 * kTable] : nullptr);
        if (!layer.pixels() || (display && !tables)) return static_cast<int>(MP_OUTOFMEMORY);
        const float smoothing = params->p[4][0];
        const float colour[3] = {limitComponent(params->p[6][2]), limitComponent(params->p[6][3]),
                                 limitComponent(params->p[6][4])};
        const std::unique_ptr<MP_Params> copy(new (std::nothrow) MP_Params(*params));
        if (!copy) return static_cast<int>(MP_OUTOFMEMORY);
        float curves[4][12];
        for (int c = 0; c < 3; ++c) MP_colourPointCurve(colour[c], params->p[c][0], smoothing, curves[c]);
        // The mean of limited components stays within 0.01..0.99 itself, so it needs no limit of
        // its own.
        MP_colourPointCurve((colour[0] + colour[1] + colour[2]) / 3.0f, params->p[3][0], smoothing, curves[3]);

        int status = MP_SUCCESS;
        // One slider away from 0.5 sends all three channels through the stage.
        if (params->p[0][0] == 0.5f && params->p[1][0] == 0.5f && params->p[2][0] == 0.5f) {
            // Three identity curves: the spline's end points (-0.01, 0) and (1.01, 1) would still bend
            // them in the shadows, so the stage is left out.
            copyPicture(src, srcBpp / 2, layer.pixels(), dstBpp / 2, width, height);
        } else {
            clearRows(*copy);
            for (int c = 0; c < 3; ++c) std::copy(std::begin(curves[c]), std::end(curves[c]), copy->p[c]);
            plainLayer(*copy, 3);
            status = MP_calcPixelColorGradation(width, height, src, layer.pixels(), srcBpp, dstBpp, copy.get());
            if (status != MP_SUCCESS) return status;
        }
        // Row 0 still holds the red curve at this point. The luminance stage takes its single
        // curve there and its blend from row 1; unlike the channel stage it also runs with its
        // slider at 0.5.
        clearRows(*copy);
        std::copy(std::begin(curves[3]), std::end(curves[3]), copy->p[0]);
        plainLayer(*copy, 1);
        status =
            MP_calcPixelGradationLagrange(width, height, layer.pixels(), layer.pixels(), dstBpp, dstBpp, copy.get());
        if (status != MP_SUCCESS) return status;
        // Drawn into the layer before compositing, so the curves pass through the same blend and
        // geometry as the effect.
        if (display) {
            const float* const rows[4] = {curves[0], curves[1], curves[2], curves[3]};
            status = drawCurves(layer.pixels(), dstBpp / 2, width, height, rows, tables.get());
            if (status != MP_SUCCESS) return status;
        }
        MP_ReportProgress(0.9f);
        return MP_CompositeLayer(width, height, src, layer.pixels(), dst, srcBpp, dstBpp, params, kRow.layerRow,
                                 kRow.geometryRow);
    });
}

int MP_medianPosition(const unsigned short* img, int stride, int width, int height, const MP_Params* params,
                      float* position)
{
    // 64-bit because three weighted samples can add up to more than 32 bits hold: each product may
    // reach about 1.07e9.
    const long long wr = static_cast<long long>(params->lumr * 16383.0f),
                    wg = static_cast<long long>(params->lumg * 16383.0f),
                    wb = static_cast<long long>(params->lumb * 16383.0f);
    // The trailing () zeroes the bins; the counting relies on it.
    const std::unique_ptr<long long[]> bins(new (std::nothrow) long long[kBins]());
    if (!bins) return MP_OUTOFMEMORY;
    long long n = 0;
    for (int y = 0; y < height; y += 3)
        for (int x = 0; x < width; x += 3) {
            const unsigned short* p =
                img + (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) *
                          static_cast<std::size_t>(stride);
            long long bin = (wr * p[0] + wg * p[1] + wb * p[2]) >> 16;
            bin = bin < 0 ? 0 : (bin >= kBins ? kBins - 1 : bin);  // weights above 1 in sum
            ++bins[static_cast<std::size_t>(bin)];
            ++n;
        }
    // A 10 x 10 picture gives 16 samples, so the search stops at the bin holding the eighth. Bin
    // 12288 would yield (0.75 - 0.5) * 2 = 0.5.
    const long long half = n / 2;
    long long running = 0;
    for (int j = 0; j < kBins; ++j) {
        running += bins[static_cast<std::size_t>(j)];
        if (running >= half) {
            *position = (static_cast<float>(j) / 16384.0f - 0.5f) * 2.0f;
            return MP_SUCCESS;
        }
    }
    *position = 0.0f;
    return MP_SUCCESS;
}

// The weights grow toward the highlights and are 0 at both ends, so black and white stay fixed. A
// brighter picture moves the bend upward: the third point lies at 0.38 for Mp = -1 and at 0.62 for
// Mp = 1.
void MP_lightCurve(float Mp, float a, float* row)
{
    const float x[6] = {0.0f, 0.2f + 0.05f * Mp, 0.5f + 0.12f * Mp, 0.65f + 0.09f * Mp, 0.8f + 0.04f * Mp, 1.0f};
    const float f[6] = {0.0f, 0.02f, 0.05f, 0.1f, 0.15f, 0.0f};
    for (int k = 0; k < 6; ++k) {
        row[2 * k] = x[k];
        row[2 * k + 1] = x[k] + f[k] * a;
    }
}

// Counterpart with the weights falling from the shadows: at Mp = 0 and a = 1.1, x = 0.2 becomes
// 0.365 but x = 0.8 only 0.822. A brighter picture moves these points down.
void MP_darkCurve(float Mp, float a, float* row)
{
    const float x[6] = {0.0f, 0.2f - 0.04f * Mp, 0.35f - 0.09f * Mp, 0.5f - 0.12f * Mp, 0.8f - 0.05f * Mp, 1.0f};
    const float f[6] = {0.0f, 0.15f, 0.1f, 0.05f, 0.02f, 0.0f};
    for (int k = 0; k < 6; ++k) {
        row[2 * k] = x[k];
        row[2 * k + 1] = x[k] + f[k] * a;
    }
}

int MP_calcPixelBWcorrection(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                             MP_Params* params)
{
    static const MP_KernelEntry& kRow = MP_KernelRowOf(MP_calcPixelBWcorrection);
    if (const int status = MP_CheckDriverArguments(width, height, src, dst, srcBpp, dstBpp, params);
        status != MP_SUCCESS)
        return status;
    return reportingEnd([&] {
        MP_EffectLayer layer(width, height, dstBpp);
        const std::unique_ptr<MP_Params> copy(new (std::nothrow) MP_Params(*params));
        if (!layer.pixels() || !copy) return static_cast<int>(MP_OUTOFMEMORY);
        // Runs opposite to the brightness: a slider at 1 gives -1.1, at 0 it gives 1.1, and 0.5 is
        // neutral in both.
        const auto cast = [params](int row) { return 1.1f * (1.0f - 2.0f * params->p[row][0]); };
        const auto brightness = [params](int row) { return 1.1f * (2.0f * params->p[row][0] - 1.0f); };
        const float cw = cast(1), mw = cast(2), yw = cast(3), tw = brightness(0);
        const float cb = cast(5), mb = cast(6), yb = cast(7), tb = brightness(4);
        // An amount of 0.001 corresponds to a slider about 0.00045 away from 0.5.
        const auto active = [](float a) { return std::fabs(a) > 0.001f; };
        float Mp = 0.0f;
        // Measured once on the source, so all stages place their points by the same median even
        // after earlier ones have changed the layer.
        if (const int status = MP_medianPosition(src, srcBpp / 2, width, height, params, &Mp); status != MP_SUCCESS)
            return status;

        bool ran = false;
        // One stage: the first reads the source, later ones the effect layer in place.
        const auto castStage = [&](void (*curve)(float, float, float*), float r, float g, float b) {
            clearRows(*copy);
            curve(Mp, r, copy->p[0]);
            curve(Mp, g, copy->p[1]);
            curve(Mp, b, copy->p[2]);
            plainLayer(*copy, 3);
            // Picture and pixel size must switch together, since source and layer may have
            // different strides.
            const int status = MP_calcPixelColorGradation(width, height, ran ? layer.pixels() : src, layer.pixels(),
                                                          ran ? dstBpp : srcBpp, dstBpp, copy.get());
            ran = true;
            return status;
        };
        const auto brightnessStage = [&](void (*curve)(float, float, float*), float amount) {
            clearRows(*copy);
            curve(Mp, amount, copy->p[0]);
            plainLayer(*copy, 1);
            const int status = MP_calcPixelGradationLagrange(width, height, ran ? layer.pixels() : src, layer.pixels(),
                                                             ran ? dstBpp : srcBpp, dstBpp, copy.get());
            ran = true;
            return status;
        };
        int status = MP_SUCCESS;
        // Tested on the sliders, not on the channel means: cw = 1.1, mw = -1.1, yw = 0 gives red
        // -0.55, green 0.55 and blue 0.
        if (active(cw) || active(mw) || active(yw))
            status = castStage(MP_lightCurve, (mw + yw) / 2.0f, (cw + yw) / 2.0f, (cw + mw) / 2.0f);
        if (status != MP_SUCCESS) return status;
        MP_ReportProgress(0.3f);
        // A skipped stage leaves status at MP_SUCCESS from before, so the check after it passes.
        if (active(tw)) status = brightnessStage(MP_lightCurve, tw);
        if (status != MP_SUCCESS) return status;
        MP_ReportProgress(0.5f);
        if (active(cb) || active(mb) || active(yb))
            status = castStage(MP_darkCurve, (mb + yb) / 2.0f, (yb + cb) / 2.0f, (cb + mb) / 2.0f);
        if (status != MP_SUCCESS) return status;
        MP_ReportProgress(0.8f);
        if (active(tb)) status = brightnessStage(MP_darkCurve, tb);
        if (status != MP_SUCCESS) return status;
        MP_ReportProgress(0.9f);
        // Without a stage the source is the effect (an exact copy without layering).
        if (!ran) copyPicture(src, srcBpp / 2, layer.pixels(), dstBpp / 2, width, height);
        return MP_CompositeLayer(width, height, src, layer.pixels(), dst, srcBpp, dstBpp, params, kRow.layerRow,
                                 kRow.geometryRow);
    });
}
