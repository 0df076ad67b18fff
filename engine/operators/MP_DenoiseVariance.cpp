#include "MP_DenoiseVariance.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <new>

#include "MP_Arguments.h"
#include "MP_DenoiseMinMax.h"
#include "MP_OperatorTail.h"
#include "MP_RadiusWindow.h"
#include "MP_Settings.h"
#include "MP_WindowLanes.h"

namespace {

constexpr int kMaxRadius = 50;  // MP_MAX_DN_KERNELSIZE
constexpr float kRangeFloor = 0.05f;  // range weight 1 / (k / 65535 + 0.05)

}  // namespace

int MP_calcPixelDeNoiseVariance(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp,
                                int dstBpp, MP_Params* params)
{
    static const MP_KernelEntry& kRow = MP_KernelRowOf(MP_calcPixelDeNoiseVariance);
    if (const int status = MP_CheckDriverArguments(width, height, src, dst, srcBpp, dstBpp, params);
        status != MP_SUCCESS)
        return status;
    // Every row and column offset is visited: the step is 1 whatever loopstep says.
    MP_RadiusStep rs = MP_calcRadiusStep(params, kMaxRadius);
    rs.step = 1;
    rs.radius = rs.raw > 0 ? rs.raw : 1;
    const float power = params->p[1][0] * 0.999f + 0.001f;
    const std::unique_ptr<unsigned short[]> plane = MP_allocLuminancePlane(width, height);
    const std::unique_ptr<float[]> mask(new (std::nothrow) float[MP_MASK_TABLE_SIZE]);
    if (!plane || !mask) return MP_OUTOFMEMORY;
    MP_RadiusWindow window;
    MP_SignedDifferenceTable detail;
    if (const int status = window.prepare(width, height, rs, params, true); status != MP_SUCCESS) return status;
    if (const int status = MP_fillLuminancePlane(src, srcBpp / 2, width, height, params, plane.get());
        status != MP_SUCCESS)
        return status;
    if (const int status = MP_maskTable(params->p[kRow.splineRow], mask.get()); status != MP_SUCCESS) return status;
    if (const int status =
            detail.prepare([power](int k) { return std::pow(static_cast<float>(k) * MP_WINDOW_UNIT, power); });
        status != MP_SUCCESS)
        return status;
    const unsigned short* P = plane.get();
    const float* m = mask.get();
    MP_OperatorOptions options;
    options.readsNeighbours = true;  // the neighbours' colours come from the source
    // The lanes sum the window sixteen pixels at once, each sample weighed by the range weight
    // 1 / (k / 65535 + 0.05) of its signed difference k (a neighbour one step darker than the centre
    // reads k = 0, as an equal one does), computed as a table of it would hold it, and carrying the
    // detail of its table.
    return MP_RunOperator(
        kRow, width, height, src, dst, srcBpp, dstBpp, params,
        [&](const MP_OperatorSpan& s) {
            const std::size_t rowStart = static_cast<std::size_t>(s.y) * static_cast<std::size_t>(width);
            MP_LaneQuery query;
            query.window = &window;
            query.plane = P;
            query.source = s.source;
            query.stride = s.sourceStride;
            query.terms = MP_LaneTerms::SignedColour;
            query.floor = kRangeFloor;
            query.table = detail.centre();
            MP_LaneSums z;
            MP_windowLaneSums(query, s.x0, s.count(), s.y, z);
            for (int i = 0; i < s.count(); ++i) {
                if (s.opacity && !(s.opacity[i] > 0.0f)) continue;  // keeps its source
                const int c = P[rowStart + static_cast<std::size_t>(s.x0 + i)];
                const float W = z.W[i];
                // The centre is a sample, so W > 0 with the engine's tables in place; a window that
                // still weighs nothing keeps its source rather than divide 0 by 0.
                if (!(W > 0.0f)) {
                    for (int ch = 0; ch < 3; ++ch) s.e[3 * i + ch] = s.o[3 * i + ch];
                    continue;
                }
                const float E = z.S[3][i] / W;
                const float toUnit = MP_WINDOW_UNIT / W;
                const float v = m[c];
                const float* o = s.o + 3 * i;
                for (int ch = 0; ch < 3; ++ch) {
                    const float F = o[ch] * E + (1.0f - E) * (z.S[ch][i] * toUnit);
                    s.e[3 * i + ch] = o[ch] * (1.0f - v) + F * v;
                }
            }
        },
        options);
}

int MP_calcPixelDeNoiseIterative(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp,
                                 int dstBpp, MP_Params* params)
{
    static const MP_KernelEntry& kRow = MP_KernelRowOf(MP_calcPixelDeNoiseIterative);
    if (const int status = MP_CheckDriverArguments(width, height, src, dst, srcBpp, dstBpp, params);
        status != MP_SUCCESS)
        return status;
    const std::size_t pixels = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    // Pictures A and B (3 values a pixel each) and the plane of A.
    const std::unique_ptr<unsigned short[]> block(new (std::nothrow) unsigned short[7 * pixels]);
    const std::unique_ptr<float[]> mask(new (std::nothrow) float[MP_MASK_TABLE_SIZE]);
    const std::unique_ptr<float[]> ninth(new (std::nothrow) float[MP_MASK_TABLE_SIZE]);
    if (!block || !mask || !ninth) return MP_OUTOFMEMORY;
    unsigned short* A = block.get();
    unsigned short* B = A + 3 * pixels;
    unsigned short* plane = B + 3 * pixels;

    // The variance run on a copy of the record: "Schärfe" and "Maskierung" moved to its rows, Normal
    // at 100 %, no selective areas; the radius row stays.
    const std::unique_ptr<MP_Params> inner(new (std::nothrow) MP_Params(*params));
    if (!inner) return MP_OUTOFMEMORY;
    inner->p[1][0] = params->p[2][0];
    std::memcpy(inner->p[2], params->p[3], sizeof(inner->p[2]));
    std::fill(std::begin(inner->p[3]), std::end(inner->p[3]), 0.0f);
    inner->p[3][1] = 100.0f;
    std::fill(std::begin(inner->p[4]), std::end(inner->p[4]), 0.0f);
    const float start = _progressstart, delta = _progressdelta;
    _progressdelta = delta * 0.5f;
    int status = MP_calcPixelDeNoiseVariance(width, height, src, A, srcBpp, 6, inner.get());
    _progressstart = start + delta * 0.5f;
    const auto restoreProgress = [&] {
        _progressstart = start;
        _progressdelta = delta;
    };
    if (status != MP_SUCCESS) {
        restoreProgress();
        return status;
    }

    if ((status = MP_maskTable(params->p[kRow.splineRow], mask.get())) != MP_SUCCESS ||
        (status = MP_minMaxReciprocals(ninth.get())) != MP_SUCCESS) {
        restoreProgress();
        return status;
    }
    const float* m = mask.get();
    MP_MinMaxStep step;
    step.plane = plane;
    step.reciprocal = ninth.get();
    step.width = width;
    step.height = height;
    step.panorama = MP_UI_GetPanoramaMode() != 0;
    const float v = 0.99f * params->p[2][0];
    const float slider = 9.0f * params->p[1][0] + 1.0f;
    const int passes = slider >= 10.0f ? 10 : (slider > 1.0f ? static_cast<int>(slider) : 1);
    for (int i = 0; i < passes; ++i) {
        if ((status = MP_fillLuminancePlane(A, 3, width, height, params, plane)) != MP_SUCCESS) break;
        step.setStrength(v - static_cast<float>(i) * v / static_cast<float>(passes));
        status = MP_ForEachBand(height, [&](int y0, int y1, int) {
            for (int y = y0; y < y1; ++y)
                for (int x = 0; x < width; ++x) {
                    const std::size_t at = static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                                           static_cast<std::size_t>(x);
                    const float k = m[plane[at]];
                    const float f = step.factor(x, y);
                    for (int ch = 0; ch < 3; ++ch) {
                        const float C = static_cast<float>(A[3 * at + ch]);
                        const float r = C * (1.0f - k) + C * f * k;
                        B[3 * at + ch] = static_cast<unsigned short>(r > 0.0f ? (r < 65535.0f ? r : 65535.0f) : 0.0f);
                    }
                }
        });
        if (status != MP_SUCCESS) break;
        std::swap(A, B);
        MP_ReportProgress(static_cast<float>(i + 1) / static_cast<float>(passes));
    }
    restoreProgress();
    if (status != MP_SUCCESS) return status;

    // Layer effect and selective areas once, against the source.
    const unsigned short* result = A;
    MP_OperatorOptions options;
    options.reportProgress = false;
    return MP_RunOperator(kRow, width, height, src, dst, srcBpp, dstBpp, params, [&](const MP_OperatorSpan& s) {
        const unsigned short* a =
            result + 3 * (static_cast<std::size_t>(s.y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(s.x0));
        for (int i = 0; i < 3 * s.count(); ++i) s.e[i] = static_cast<float>(a[i]) * MP_WINDOW_UNIT;
    });
}
