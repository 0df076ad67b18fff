/*
 * Remaps tones in two ways. Three operators build a 65,536-entry table from a black and a white
 * point, taken from the record or from two sliders, and look up the three channels of a pixel in
 * it. The fourth counts a luminance histogram of the source, turns three controls into thresholds
 * and bends luminance with a curve between them. In the table route the table is complete before
 * the pixel pass starts, and its owner stays alive in the calling function while the pass uses the
 * raw pointer.
 */
#include "MP_BlackWhitePoint.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <new>

#include "MP_OperatorTail.h"
#include "MP_TonalPasses.h"

namespace {
// One slot per 16-bit value, so an unsigned short sample can index a table of this size without a
// bounds check.
constexpr int kTable = 65536;
constexpr float kToUnit = 1.5259022e-5f;

// Returns null instead of throwing, and the entries start uninitialised, so the table has to be
// filled before a pass reads it.
std::unique_ptr<unsigned short[]> allocTable()
{
    return std::unique_ptr<unsigned short[]>(new (std::nothrow) unsigned short[kTable]);
}

// Every pixel through the range table: the exact 16-bit lookup when no layer, opacity or geometry
// applies (one round of T bands), else the frame with the entries as effect colour.
int runRangeTable(const MP_KernelEntry& row, int width, int height, const unsigned short* src, unsigned short* dst,
                  int srcBpp, int dstBpp, MP_Params* params, const unsigned short* table)
{
    bool full = false;
    // The preparation decides through full whether the plain lookup is enough. It has to run
    // before the frame below, which is told that the geometry is already prepared.
    if (const int status = MP_prepareTonalRun(row, width, height, src, dst, srcBpp, dstBpp, params, &full);
        status != MP_SUCCESS)
        return status;
    if (!full)
        return MP_runPixelPass16(width, height, src, dst, srcBpp, dstBpp, false,
                                 [table](const unsigned short* in, unsigned short* out, std::size_t) {
                                     out[0] = table[in[0]];
                                     out[1] = table[in[1]];
                                     out[2] = table[in[2]];
                                 });
    MP_OperatorOptions options;
    options.geometryPrepared = true;
    options.reportProgress = false;
    return MP_RunOperator(
        row, width, height, src, dst, srcBpp, dstBpp, params,
        [table](const MP_OperatorSpan& s) {
            // The index comes from the 16-bit source samples, not from the span's float copy, so
            // no rounding can pick a neighbouring entry. The source advances by its own stride
            // while the effect colours are packed three to a pixel.
            const unsigned short* in = s.pixel(s.x0, s.y);
            for (int i = 0; i < s.count(); ++i, in += s.sourceStride)
                for (int c = 0; c < 3; ++c) s.e[3 * i + c] = static_cast<float>(table[in[c]]) * kToUnit;
        },
        options);
}

// The stretch between the record's lummin and lummax (the range stretch and the automatic points).
int stretchBetweenRecordPoints(const MP_KernelEntry& row, int width, int height, const unsigned short* src,
                               unsigned short* dst, int srcBpp, int dstBpp, MP_Params* params)
{
    // The argument check comes first because the lines below read lummin and lummax through the
    // record.
    if (const int status = MP_CheckDriverArguments(width, height, src, dst, srcBpp, dstBpp, params);
        status != MP_SUCCESS)
        return status;
    const auto table = allocTable();
    if (!table) return MP_OUTOFMEMORY;
    if (const int s = MP_fillRangeTable(params->lummin, params->lummax, table.get()); s != MP_SUCCESS) return s;
    return runRangeTable(row, width, height, src, dst, srcBpp, dstBpp, params, table.get());
}

// First bin whose running count reaches target (cumulative counts), or -1.
int thresholdBin(const std::uint64_t* cumulative, std::uint64_t target)
{
    // Binary search works because running counts never fall. With counts 0, 0, 5, 5, 9 a target of
    // 5 gives bin 2, and a target of 0 gives bin 0 even when that bin is empty.
    const std::uint64_t* at = std::lower_bound(cumulative, cumulative + kTable, target);
    return at == cumulative + kTable ? -1 : static_cast<int>(at - cumulative);
}
}  // namespace

int MP_fillRangeTable(float black, float white, unsigned short* table)
{
    // Points 0.25 and 0.75 give k = 2: entry 16383 falls just below the black point and becomes 0,
    // entry 49152 lies just above the white point and becomes 65535. With equal points of 0.5 the
    // factor 1 leaves a plain shift, so entry 65535 becomes 32767.
    const float k = white - black > 0.0f ? 1.0f / (white - black) : 1.0f;
    return MP_ForEachBand(kTable, [&](int i0, int i1, int) {
        for (int i = i0; i < i1; ++i) {
            const float t = (static_cast<float>(i) / 65535.0f - black) * k;
            // Both limits are tested before the conversion, so the product that is truncated lies
            // within 0..65535.
            table[i] = static_cast<unsigned short>(t < 0.0f ? 0 : (t > 1.0f ? 65535 : static_cast<int>(65535.0f * t)));
        }
    });
}

int MP_calcPixelbwpoint(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                        MP_Params* params)
{
    static const MP_KernelEntry& kRow = MP_KernelRowOf(MP_calcPixelbwpoint);
    return stretchBetweenRecordPoints(kRow, width, height, src, dst, srcBpp, dstBpp, params);
}

int MP_calcPixelmanualbwpoint(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                              MP_Params* params)
{
    static const MP_KernelEntry& kRow = MP_KernelRowOf(MP_calcPixelmanualbwpoint);
    // An idle run returns here, before the points are stored, so lummin and lummax keep their
    // earlier values.
    if (int status = MP_SUCCESS; MP_passIdleOperator(kRow, width, height, src, dst, srcBpp, dstBpp, params, &status))
        return status;
    const auto table = allocTable();
    if (!table) return MP_OUTOFMEMORY;  // before the points are stored: the record stays as it was
    // With sliders in 0..1, B stays at or below 0.499 and W at or above 0.501, so the points
    // cannot cross and the factor is at most about 500. Sliders 0.2 and 0.8 give 0.0998 and
    // 0.9002.
    const float B = 0.499f * params->p[0][0];
    const float W = 0.499f * params->p[1][0] + 0.501f;
    params->lummin = B;
    params->lummax = W;
    if (const int s = MP_fillRangeTable(B, W, table.get()); s != MP_SUCCESS) return s;
    return runRangeTable(kRow, width, height, src, dst, srcBpp, dstBpp, params, table.get());
}

int MP_calcPixelautomaticbwpoint(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp,
                                 int dstBpp, MP_Params* params)
{
    static const MP_KernelEntry& kRow = MP_KernelRowOf(MP_calcPixelautomaticbwpoint);
    return stretchBetweenRecordPoints(kRow, width, height, src, dst, srcBpp, dstBpp, params);
}

int MP_calcPixelpercentbwpoint(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                               MP_Params* params)
{
    static const MP_KernelEntry& kRow = MP_KernelRowOf(MP_calcPixelpercentbwpoint);
    if (const int status = MP_CheckDriverArguments(width, height, src, dst, srcBpp, dstBpp, params);
        status != MP_SUCCESS)
        return status;
    // The trailing parentheses set the bins to zero, which the counting loop depends on.
    const std::unique_ptr<std::uint64_t[]> cumulative(new (std::nothrow) std::uint64_t[kTable]());
    if (!cumulative) return MP_OUTOFMEMORY;
    const MP_IntegerLuminance weights = MP_integerLuminance(params, 16383.0f);
    const std::size_t stride = static_cast<std::size_t>(srcBpp / 2);
    const std::uint64_t N = static_cast<std::uint64_t>(width) * static_cast<std::uint64_t>(height);
    const unsigned short* in = src;
    for (std::uint64_t i = 0; i < N; ++i, in += stride) {
        // With integer weights summing to 16383, a white pixel lands in bin 65531. The clamp keeps
        // the increment inside the array for weights that are negative or sum higher.
        const std::int64_t bin = weights.of(in) >> 14;
        ++cumulative[static_cast<std::size_t>(std::clamp<std::int64_t>(bin, 0, kTable - 1))];
    }
    // Turns counts into running counts in place, so the last bin holds N. The histogram is
    // finished before the frame writes, so an in-place run still measures the original tones.
    for (int b = 1; b < kTable; ++b) cumulative[b] += cumulative[b - 1];
    // Targets in double precision and whole counts, limited to N: the last occupied bin always
    // reaches the highest one, however many pixels the picture has.
    const double n = static_cast<double>(N);
    const auto target = [&](double fraction) {
        const double t = std::floor(std::max(0.0, fraction) * n);
        return t >= n ? N : static_cast<std::uint64_t>(t);
    };
    // With controls in 0..1 the three shares span 0..0.33, 0.335..0.665 and 0.67..1, which keeps S
    // <= M <= L. For 1001 pixels and all controls at 0.5 the targets are 20, 500 and 948.
    const double s0 = params->p[0][0], s1 = params->p[1][0], s2 = params->p[2][0];
    const float S = static_cast<float>(thresholdBin(cumulative.get(), target(s0 * s0 * s0 * s0 * 0.33))) / 65536.0f;
    const float M = static_cast<float>(thresholdBin(cumulative.get(), target((1.0 - s1) * 0.33 + 0.335))) / 65536.0f;
    // The limit at 0 keeps pow from returning NaN for a negative base with a fractional exponent.
    const float L =
        static_cast<float>(thresholdBin(cumulative.get(), target(0.33 * std::pow(std::max(s2, 0.0), 0.25) + 0.67))) /
        65536.0f;
    const float lum[3] = {params->lumr, params->lumg, params->lumb};
    // The added 0.001 keeps both divisors above 0 when thresholds coincide, as in a flat picture.
    const float kM = 1.0f / (L - M + 0.001f), kS = 1.0f / (M - S + 0.001f);
    return MP_RunOperator(kRow, width, height, src, dst, srcBpp, dstBpp, params, [&](const MP_OperatorSpan& s) {
        for (int i = 0; i < s.count(); ++i) {
            const float* o = s.o + 3 * i;
            const float Y = lum[0] * o[0] + lum[1] * o[1] + lum[2] * o[2];
            float t;
            // The tests run from bright to dark, so each branch relies on the ones before it
            // having failed. The curve is 0.5 at M, 1 at L and bends down slightly above it: L =
            // 0.9 and Y = 1 give 0.995. With S = 0.1 and M = 0.5, Y = 0.3 gives u = 0.499 and t =
            // 0.124.
            if (Y >= L) {
                t = 0.5f + 0.5f * (1.0f - (Y - L) * (Y - L));
            } else if (Y >= M) {
                const float u = (Y - M) * kM;
                t = 0.5f + 0.5f * (1.0f - (1.0f - u) * (1.0f - u));
            } else if (Y >= S) {
                const float u = (Y - S) * kS;
                t = 0.5f * u * u;
            } else {
                t = 0.0f;
            }
            // One factor for the three channels keeps their ratios, and the 0.001 avoids a
            // division by zero on black. A strongly coloured pixel can leave here with a channel
            // above 1.
            const float gain = t / (Y + 0.001f);
            for (int c = 0; c < 3; ++c) s.e[3 * i + c] = o[c] * gain;
        }
    });
}
