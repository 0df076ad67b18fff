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
    if (int status = MP_SUCCESS; MP_passIdleOperator(kRow, width, height, src, dst, srcBpp, dstBpp, params, &status))
        return status;
    const float s0 = 0.99f * std::pow(params->p[0][0], 0.25f);
    const float gain = 1.0f + (1.0f - std::pow(s0, 4.0f)) * 10.0f;
    const float blend = std::pow(s0, 0.25f);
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
    float* reciprocal = ninth.get();
    if (const int status = MP_ForEachBand(MP_MASK_TABLE_SIZE,
                                          [&](int i0, int i1, int) {
                                              for (int i = i0; i < i1; ++i)
                                                  reciprocal[i] = 0.111111f / (static_cast<float>(i) + 0.001f);
                                          });
        status != MP_SUCCESS)
        return status;
    const bool panorama = MP_UI_GetPanoramaMode() != 0;
    const unsigned short* P = plane.get();
    // The factor of the pixel (x, y).
    const auto factor = [&](int x, int y) {
        const std::size_t w = static_cast<std::size_t>(width);
        const int c = P[static_cast<std::size_t>(y) * w + static_cast<std::size_t>(x)];
        if (c == 0) return 1.0f;
        int left = x - 1, right = x + 1;
        if (left < 0) left = panorama ? width - 1 : 0;
        if (right >= width) right = panorama ? 0 : width - 1;
        const int rows[3] = {y > 0 ? y - 1 : 0, y, y + 1 < height ? y + 1 : height - 1};
        int mn = 65535, mx = 0, sum = 0;
        for (const int r : rows) {
            const unsigned short* row = P + static_cast<std::size_t>(r) * w;
            for (const int col : {left, x, right}) {
                const int v = row[col];
                mn = v < mn ? v : mn;
                mx = v > mx ? v : mx;
                sum += v;
            }
        }
        if (mx - mn <= 0) return 1.0f;
        float t = static_cast<float>(mx - mn) * MP_WINDOW_UNIT * gain;
        if (t > 1.0f) t = 1.0f;
        const float q = static_cast<float>(sum) * reciprocal[c];
        return (1.0f - blend) + blend * (q * (1.0f - t) + t);
    };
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
