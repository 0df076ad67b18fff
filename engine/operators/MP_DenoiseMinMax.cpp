/*
 * Scales pixels by a factor taken from their 3 x 3 luminance neighbourhood, after building a
 * luminance plane, a mask table and a reciprocal table that the per-pixel steps only read. The
 * layer row then picks the run: an integer one producing scaled 16-bit channels, or a float one
 * whose unit-range effect goes on to the layer blend. Both take neighbours from the plane, so the
 * order in which rows are written does not change the result.
 */
#include "MP_DenoiseMinMax.h"

#include <cmath>
#include <memory>
#include <new>

#include "MP_Geometry.h"
#include "MP_OperatorTail.h"
#include "MP_RadiusWindow.h"
#include "MP_Settings.h"

int MP_calcPixelDeNoiseMinMax(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                              MP_Params* params)
{
    static const MP_KernelEntry& kRow = MP_KernelRowOf(MP_calcPixelDeNoiseMinMax);
    // A true return ends the call here, with whatever status the idle pass stored.
    if (int status = MP_SUCCESS; MP_passIdleOperator(kRow, width, height, src, dst, srcBpp, dstBpp, params, &status))
        return status;
    const std::unique_ptr<unsigned short[]> plane = MP_allocLuminancePlane(width, height);
    const std::unique_ptr<float[]> mask(new (std::nothrow) float[MP_MASK_TABLE_SIZE]);
    const std::unique_ptr<float[]> ninth(new (std::nothrow) float[MP_MASK_TABLE_SIZE]);  // 1 / (9 c)
    if (!plane || !mask || !ninth) return MP_OUTOFMEMORY;
    if (const int status = MP_calcPrepareGeometry(width, height, kRow.geometryRow, params); status != MP_SUCCESS)
        return status;
    if (const int status = MP_fillLuminancePlane(src, srcBpp / 2, width, height, params, plane.get());
        status != MP_SUCCESS)
        return status;
    if (const int status = MP_maskTable(params->p[kRow.splineRow], mask.get()); status != MP_SUCCESS) return status;
    if (const int status = MP_minMaxReciprocals(ninth.get()); status != MP_SUCCESS) return status;
    MP_MinMaxStep step;
    step.plane = plane.get();
    step.reciprocal = ninth.get();
    step.width = width;
    step.height = height;
    step.panorama = MP_UI_GetPanoramaMode() != 0;
    // The fourth root makes the low end of the slider steep: p[0][0] = 0.0625 already gives s0 =
    // 0.495, hence a gain of about 10.4 and a blend of about 0.84.
    step.setStrength(0.99f * std::pow(params->p[0][0], 0.25f));
    const unsigned short* P = plane.get();
    const auto factor = [&step](int x, int y) { return step.factor(x, y); };
    const float* m = mask.get();
    MP_OperatorOptions options;
    options.geometryPrepared = true;
    const bool full = MP_isFullTaskNeeded(MP_readLayerRow(params, kRow.layerRow), params->geometry_needed != 0);
    if (!full)  // on the 16-bit scale: a factor of 1 keeps the value exactly
        return MP_RunIntegerOperator(
            kRow, width, height, src, dst, srcBpp, dstBpp, params,
            [&](const unsigned short* source, int stride, int x, int y, float out[3]) {
                const std::size_t at = static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + x;
                const float v = m[P[at]];
                const float k = 1.0f - v + v * factor(x, y);
                const unsigned short* p = source + at * static_cast<std::size_t>(stride);
                for (int ch = 0; ch < 3; ++ch) out[ch] = static_cast<float>(p[ch]) * k;
            },
            options);
    return MP_RunOperator(
        kRow, width, height, src, dst, srcBpp, dstBpp, params,
        [&](const MP_OperatorSpan& s) {
            const std::size_t rowStart = static_cast<std::size_t>(s.y) * static_cast<std::size_t>(width);
            for (int x = s.x0; x < s.x1; ++x) {
                const int i = x - s.x0;
                if (s.opacity && !(s.opacity[i] > 0.0f)) continue;  // keeps its source
                const float v = m[P[rowStart + static_cast<std::size_t>(x)]];
                const float f = factor(x, s.y);
                const float* o = s.o + 3 * i;
                for (int ch = 0; ch < 3; ++ch) s.e[3 * i + ch] = o[ch] * (1.0f - v) + o[ch] * f * v;
            }
        },
        options);
}

// A larger s0 raises the blend and lowers the gain, so more contrast is tolerated before t reaches
// 1 in factor() and the pixel is left alone: about 5958 steps of max - min at s0 = 0, about 47000
// at 0.99. Must run before factor(), since the default blend of 0 makes every factor 1.
void MP_MinMaxStep::setStrength(float s0)
{
    gain = 1.0f + (1.0f - std::pow(s0, 4.0f)) * 10.0f;
    blend = std::pow(s0, 0.25f);
}

int MP_minMaxReciprocals(float* reciprocal)
{
    return MP_ForEachBand(MP_MASK_TABLE_SIZE, [&](int i0, int i1, int) {
        // The 0.001 keeps entry 0 finite. For c = 100 and a neighbourhood sum of 990 the product
        // is about 1.1, the mean over the centre.
        for (int i = i0; i < i1; ++i) reciprocal[i] = 0.111111f / (static_cast<float>(i) + 0.001f);
    });
}
