/*
 * Two radial lens effects done by inverse mapping: for a destination pixel a source position is
 * computed and sampled. The first only hands a position function to the record-driven mapping
 * runner. The second moves the three colour planes separately, so one position per pixel is not
 * enough; it reads its controls itself and samples inside the span callback.
 */
#include "MP_LensCorrection.h"

#include <cmath>

#include "MP_GeometryMapping.h"
#include "MP_MappingFrame.h"

int MP_calcPixelLensCorrection(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                               MP_Params* params)
{
    static const MP_KernelEntry& kRow = MP_KernelRowOf(MP_calcPixelLensCorrection);
    // The inner function copies lens, rx and ry, so it no longer needs the record p once it is
    // built. y is constant over a span, so the row's share of the lens scale is worked out once
    // and only the x share per pixel.
    const auto lensMap = [=](const MP_Params& p) {
        const MP_LensModel lens(p.p[0][0], width, height);
        const float rx = static_cast<float>(width) * MP_unitPosition(p.p[1][0]);
        const float ry = static_cast<float>(height) * MP_unitPosition(p.p[1][1]);
        return [lens, rx, ry](const MP_MappingSpan& s, float* X, float* Y) {
            const float y = static_cast<float>(s.y);
            const float rowTerm = lens.rowTerm((y - ry) / lens.m);
            for (int i = 0; i < s.count(); ++i) {
                const float x = static_cast<float>(s.x0 + i);
                const float L = lens.scale(rowTerm, (x - rx) / lens.m);
                X[i] = lens.mapX(x, L);
                Y[i] = lens.mapY(y, L);
            }
        };
    };
    // Only positions before the last column and row are inside: those in them turn black.
    return MP_RunRecordMapping(kRow, width, height, src, dst, srcBpp, dstBpp, params, lensMap,
                               MP_MappedArea::WithoutLastColumnAndRow);
}

int MP_calcPixelChromaticMove(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                              MP_Params* params)
{
    static const MP_KernelEntry& kRow = MP_KernelRowOf(MP_calcPixelChromaticMove);
    // Must come before the controls are read, since params may be null until this check has
    // passed.
    if (const int status = MP_checkMappingArguments(width, height, src, dst, srcBpp, dstBpp, params);
        status != MP_SUCCESS)
        return status;
    const MP_Params& p = *params;
    // The added 0.001 keeps r away from 0, because the offsets are divided by it: a control of 0
    // gives r = 0.422 and base = 6.63.
    const float r = std::pow(p.p[0][0] + 0.001f, 0.125f);
    const float base = 10.0f - 8.0f * r;  // 10 - k, at least 1.999
    const float numerator[3] = {p.p[1][0] * 0.25f / r + base, p.p[2][0] * 0.25f / r + base,
                                p.p[3][0] * 0.25f / r + base};
    const float m = static_cast<float>(width < height ? width : height);
    const float rx = static_cast<float>(width) * MP_unitPosition(p.p[4][0]);
    const float ry = static_cast<float>(height) * MP_unitPosition(p.p[4][1]);
    const float halfW = static_cast<float>(width) * 0.5f, halfH = static_cast<float>(height) * 0.5f;
    return MP_RunMapping(kRow, width, height, src, dst, srcBpp, dstBpp, params, [&](const MP_MappingSpan& s) {
        namespace d = MP_SamplingDetail;
        const float y = static_cast<float>(s.y);
        const float dy = (y - ry) / m;
        for (int i = 0; i < s.count(); ++i) {
            const float x = static_cast<float>(s.x0 + i);
            const float dx = (x - rx) / m;
            const float M = dx * dx + dy * dy;
            for (int c = 0; c < 3; ++c) {
                // M is measured from the reference position, yet the scaling is about the
                // picture's middle: a numerator of 2 with M = 0.25 gives K = 2 / sqrt(4.25) =
                // 0.970.
                const float K = numerator[c] / std::sqrt(numerator[c] * numerator[c] + M);
                const float X = (x - halfW) * K + halfW, Y = (y - halfH) * K + halfH;
                s.e[3 * i + c] = MP_isMappedInside(X, Y, s.width, s.height)
                                     ? static_cast<unsigned short>(
                                           d::channel<14>(s.source, d::linearClamp(s.width, s.height, X, Y), c))
                                     : 0;
            }
        }
    });
}
