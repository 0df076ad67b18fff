/*
 * Derives six-point tone curves and has MP_calcPixelGradationLagrange apply them through a private
 * copy of the caller's record. One operator takes its curve from a subsampled luminance histogram
 * and lets the callee write the destination directly. The other takes it from two sliders, renders
 * into an effect layer, runs the black and white point pass on that layer and composites it with
 * the source as the last step.
 */
#include "MP_DynamicLuminance.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <new>

#include "MP_Arguments.h"
#include "MP_BlackWhite.h"
#include "MP_Gradation.h"
#include "MP_LayerComposite.h"
#include "MP_OperatorTail.h"
#include "MP_TonalPasses.h"

namespace {
constexpr int kBins = 16384;
constexpr int kFirstBin = 10, kLastBin = 16374;  // the bins the equalising curve counts

// Row 1 of a private record as a callee's layer row: normal mode at full opacity; row 2 (the
// callee's geometry) cleared, so the callee writes its effect unmixed.
void plainCallee(MP_Params& record)
{
    // The clear has to come first, because the opacity in p[1][1] lies inside the cleared row.
    std::memset(record.p[1], 0, sizeof(record.p[1]));
    record.p[1][1] = 100.0f;
    std::memset(record.p[2], 0, sizeof(record.p[2]));
}

// Stores x, y pairs at x = 0, 0.2 .. 1 and so fills row[0] to row[11]; later entries of the row
// keep their values.
void writeCurve(float* row, const float ys[6])
{
    for (int k = 0; k < 6; ++k) {
        row[2 * k] = 0.2f * static_cast<float>(k);
        row[2 * k + 1] = ys[k];
    }
}
}  // namespace

int MP_calcPixelHistogramEqualize(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp,
                                  int dstBpp, MP_Params* params)
{
    if (const int status = MP_CheckDriverArguments(width, height, src, dst, srcBpp, dstBpp, params);
        status != MP_SUCCESS)
        return status;
    // The closing () zeroes the bins, which the counting relies on.
    const std::unique_ptr<std::uint64_t[]> bins(new (std::nothrow) std::uint64_t[kBins]());
    if (!bins) return MP_OUTOFMEMORY;
    std::uint64_t* histogram = bins.get();
    const MP_IntegerLuminance weights = MP_integerLuminance(params, 16383.0f);
    const std::size_t stride = static_cast<std::size_t>(srcBpp / 2);
    for (int y = 0; y < height; y += 3) {
        const unsigned short* row = src + static_cast<std::size_t>(y) * static_cast<std::size_t>(width) * stride;
        for (int x = 0; x < width; x += 3) {
            // The shift turns the weighted 16-bit sum into a 14-bit bin: weights adding up to
            // 16383 put white at 16382, beyond kLastBin. Other weights may fall outside the array,
            // hence the limits.
            std::int64_t bin = weights.of(row + static_cast<std::size_t>(x) * stride) >> 16;
            bin = bin < 0 ? 0 : (bin >= kBins ? kBins - 1 : bin);
            ++histogram[bin];
        }
    }
    std::uint64_t counted = 0;
    for (int k = kFirstBin; k <= kLastBin; ++k) counted += histogram[k];
    MP_Params copy = *params;
    if (counted == 0) {
        // No curve is defined: the identity keeps the picture (GradationLagrange copies it).
        const float identity[6] = {0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f};
        writeCurve(copy.p[0], identity);
    } else {
        // Called just where counted is above 0, so the division is defined; each call sums again
        // from kFirstBin.
        const auto F = [&](int bin) {
            std::uint64_t c = 0;
            for (int k = kFirstBin; k <= bin; ++k) c += histogram[k];
            return static_cast<float>(static_cast<double>(c) / static_cast<double>(counted));
        };
        const float s = params->p[0][0];
        // The inner points move from the diagonal towards the cumulative share. Bin 6553 is 0.4 of
        // the range: if 80 % of a dark picture lies up to there, s = 1 lifts that point to 0.4 +
        // 0.7 * 0.4 = 0.68.
        const float ys[6] = {0.0f,
                             0.2f + 0.35f * s * (F(3276) - 0.2f),
                             0.4f + 0.7f * s * (F(6553) - 0.4f),
                             0.6f + 0.7f * s * (F(9830) - 0.6f),
                             0.8f + 0.35f * s * (F(13107) - 0.8f),
                             1.0f};
        writeCurve(copy.p[0], ys);
    }
    // The callee gets the blend mode as a whole number; opacity and geometry pass through as the
    // caller set them.
    copy.p[1][0] = std::trunc(params->p[1][0]);
    return MP_calcPixelGradationLagrange(width, height, src, dst, srcBpp, dstBpp, &copy);
}

int MP_calcPixelDynamicLuminance(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp,
                                 int dstBpp, MP_Params* params)
{
    static const MP_KernelEntry& kRow = MP_KernelRowOf(MP_calcPixelDynamicLuminance);
    if (const int status = MP_CheckDriverArguments(width, height, src, dst, srcBpp, dstBpp, params);
        status != MP_SUCCESS)
        return status;
    MP_EffectLayer layer(width, height, dstBpp);
    if (!layer.pixels()) return MP_OUTOFMEMORY;
    const float a = params->p[0][0], c = params->p[1][0];
    // l shifts the whole curve, while s raises the two lower points and lowers the two upper ones.
    // a = 0.75 and c = 1 make both 0.5: the point at 0.2 goes to 0.36 and the one at 0.8 to 0.79.
    const float l = 2.0f * (a - 0.5f), s = 2.0f * std::fabs(a - 0.5f) * c;
    const bool up = l >= 0.0f;
    const float ys[6] = {0.0f,
                         0.2f + 0.16f * s + (up ? 0.16f : 0.15f) * l,
                         0.4f + 0.08f * s + (up ? 0.21f : 0.24f) * l,
                         0.6f - 0.08f * s + (up ? 0.19f : 0.26f) * l,
                         0.8f - 0.16f * s + (up ? 0.14f : 0.19f) * l,
                         1.0f};
    MP_Params copy = *params;
    writeCurve(copy.p[0], ys);
    plainCallee(copy);
    int status = MP_calcPixelGradationLagrange(width, height, src, layer.pixels(), srcBpp, dstBpp, &copy);
    if (status != MP_SUCCESS) return status;
    // Starts again from the caller's record, since the next callee reads row 0 in its own way and
    // must not find curve points there.
    copy = *params;
    copy.p[0][0] = 0.0f;  // WeighedBW's spread
    plainCallee(copy);
    status = MP_calcPixelWeighedBW(width, height, layer.pixels(), layer.pixels(), dstBpp, dstBpp, &copy);
    if (status != MP_SUCCESS) return status;
    // Uses params and not copy, whose layer and geometry rows were neutralised. This is the first
    // write to dst, so a failing stage above leaves it untouched.
    return MP_CompositeLayer(width, height, src, layer.pixels(), dst, srcBpp, dstBpp, params, kRow.layerRow,
                             kRow.geometryRow);
}
