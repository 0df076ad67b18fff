/*
 * Holds colour operators of three kinds. Colour balance and gamma turn sliders into exponents and
 * read each channel from a power table; exchange and negative supply one kernel for 16-bit values
 * and one for floats, between which MP_runChannelOperator chooses; sepia blends towards a tinted
 * luminance under a mask curve. Tables are filled before the frame runs and live until it returns.
 */
#include "MP_ColorBalance.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <new>

#include "MP_ChannelPasses.h"

namespace {

// One entry for each possible 16-bit sample, so raw samples index a table without a range check.
constexpr int kTable = 65536;
constexpr float kUnit = 1.52590219e-5f;  // 1 / 65535

// An exponent limited to 0 turns its channel white in every pixel (0^0 = 1).
float limitExponent(float v) { return v > 0.0f ? (v < 4.0f ? v : 4.0f) : 0.0f; }

// Each channel through its own 65,536-entry table, indexed by its 16-bit sample.
int runPowerTables(const MP_KernelEntry& row, int width, int height, unsigned short* src, unsigned short* dst,
                   int srcBpp, int dstBpp, MP_Params* params, const float exponent[3])
{
    const std::unique_ptr<float[]> tables(new (std::nothrow) float[3 * kTable]());  // red, green, blue curves
    if (!tables) return MP_OUTOFMEMORY;
    // The fill can itself end early; its status is then returned before the picture pass starts.
    if (const int tabled = MP_powerTables(exponent, tables.get()); tabled != MP_SUCCESS) return tabled;
    const float* t = tables.get();
    return MP_RunOperator(row, width, height, src, dst, srcBpp, dstBpp, params, [t](const MP_OperatorSpan& s) {
        // Walks the raw source with its own stride, whereas the effect values are packed three to
        // a pixel.
        const unsigned short* in = s.pixel(s.x0, s.y);  // the 16-bit samples index the tables
        for (int i = 0; i < s.count(); ++i, in += s.sourceStride)
            for (int c = 0; c < 3; ++c) s.e[3 * i + c] = t[c * kTable + in[c]];
    });
}

}  // namespace

// Shifts each exponent by half the difference between the other two channels' distances from the
// neutral 1. For k = (1.5, 1, 1) the distances are (0.5, 0, 0) and the result is (1.5, 0.75,
// 0.75): red gets darker while green and blue get lighter.
void MP_coupledExponents(const float k[3], float exponent[3])
{
    const float d[3] = {std::fabs(1.0f - k[0]), std::fabs(1.0f - k[1]), std::fabs(1.0f - k[2])};
    exponent[0] = limitExponent(k[0] - (d[1] - d[2]) / 2.0f);
    exponent[1] = limitExponent(k[1] - (d[0] - d[2]) / 2.0f);
    exponent[2] = limitExponent(k[2] - (d[0] - d[1]) / 2.0f);
}

// Expects room for 3 * 65536 floats, with the curve of channel c starting at c * 65536. Exponent 2
// maps sample 32768 to about 0.25. The bands split the index range, so no two write the same
// entry.
int MP_powerTables(const float exponent[3], float* tables)
{
    return MP_ForEachBand(kTable, [&](int i0, int i1, int) {
        for (int i = i0; i < i1; ++i)
            for (int c = 0; c < 3; ++c) tables[c * kTable + i] = std::pow(static_cast<float>(i) * kUnit, exponent[c]);
    });
}

int MP_calcPixelColorBalance(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                             MP_Params* params)
{
    static const MP_KernelEntry& kRow = MP_KernelRowOf(MP_calcPixelColorBalance);
    if (int status = MP_SUCCESS; MP_passIdleOperator(kRow, width, height, src, dst, srcBpp, dstBpp, params, &status))
        return status;
    float k[3];
    // The middle of the slider, 0.5, gives exponent 1 and changes nothing; 0 gives 1.995 (darker)
    // and 1 gives 0.005 (almost white).
    for (int c = 0; c < 3; ++c) k[c] = (1.0f - params->p[c][0]) * 1.99f + 0.005f;
    float exponent[3];
    MP_coupledExponents(k, exponent);
    return runPowerTables(kRow, width, height, src, dst, srcBpp, dstBpp, params, exponent);
}

int MP_calcPixelGammaColor(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                           MP_Params* params)
{
    static const MP_KernelEntry& kRow = MP_KernelRowOf(MP_calcPixelGammaColor);
    // The sliders are read before the frame checks its arguments, so null has to be caught here.
    if (!params) return MP_ZEROPOINTER;
    float exponent[3];
    // Same slider mapping as the colour balance, but each channel keeps its own exponent without
    // coupling.
    for (int c = 0; c < 3; ++c) exponent[c] = (1.0f - params->p[c][0]) * 1.99f + 0.005f;
    return runPowerTables(kRow, width, height, src, dst, srcBpp, dstBpp, params, exponent);
}

int MP_calcPixelColorExchange(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                              MP_Params* params)
{
    static const MP_KernelEntry& kRow = MP_KernelRowOf(MP_calcPixelColorExchange);
    if (!params) return MP_ZEROPOINTER;
    const float a = params->p[0][0], b = params->p[1][0], c = params->p[2][0];
    // Three blends in sequence, each working on the result of the one before: red with green by a,
    // red with blue by b, green with blue by c. With a = 1 and the others 0, red and green swap;
    // with all three at 1, the output is (B, G, R). Being linear, it serves 0..65535 and 0..1
    // alike.
    const auto mix = [a, b, c](float R, float G, float B, float out[3]) {
        const float R1 = (1.0f - a) * R + a * G, G1 = (1.0f - a) * G + a * R;
        const float B2 = (1.0f - b) * B + b * R1;
        out[0] = (1.0f - b) * R1 + b * B;
        out[1] = (1.0f - c) * G1 + c * B2;
        out[2] = (1.0f - c) * B2 + c * G1;
    };
    return MP_runChannelOperator(
        kRow, width, height, src, dst, srcBpp, dstBpp, params,
        [&mix](const unsigned short* in, unsigned short* out, std::size_t) {
            // Mixed into a local first, so the values can be limited as floats before they are
            // narrowed to 16 bits.
            float v[3];
            mix(in[0], in[1], in[2], v);
            // Slider values outside 0..1 would leave the sample range: limited before the truncation.
            for (int k = 0; k < 3; ++k) out[k] = static_cast<unsigned short>(std::clamp(v[k], 0.0f, 65535.0f));
        },
        [&mix](const MP_OperatorSpan& s) {
            for (int i = 0; i < s.count(); ++i) mix(s.o[3 * i], s.o[3 * i + 1], s.o[3 * i + 2], s.e + 3 * i);
        });
}

int MP_calcPixelNegative(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                         MP_Params* params)
{
    static const MP_KernelEntry& kRow = MP_KernelRowOf(MP_calcPixelNegative);
    return MP_runChannelOperator(
        kRow, width, height, src, dst, srcBpp, dstBpp, params,
        [](const unsigned short* in, unsigned short* out, std::size_t) {
            // Exact in integers: 1000 becomes 64535. The float kernel below does the same on the
            // 0..1 scale.
            for (int c = 0; c < 3; ++c) out[c] = static_cast<unsigned short>(65535 - in[c]);
        },
        [](const MP_OperatorSpan& s) {
            for (int i = 0; i < 3 * s.count(); ++i) s.e[i] = 1.0f - s.o[i];
        });
}

int MP_calcPixelSepia(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                      MP_Params* params)
{
    static const MP_KernelEntry& kRow = MP_KernelRowOf(MP_calcPixelSepia);
    if (!src || !dst || !params) return MP_ZEROPOINTER;
    const float* tint = &params->p[1][2];
    const float mean = (tint[0] + tint[1] + tint[2]) / 3.0f;
    // Moves the tint so that its mean is 1, keeping only its colour cast. (0.9, 0.6, 0.3) becomes
    // (1.3, 1.0, 0.7), and a grey tint of any brightness becomes (1, 1, 1).
    const float t[3] = {tint[0] - mean + 1.0f, tint[1] - mean + 1.0f, tint[2] - mean + 1.0f};
    const float lum[3] = {params->lumr, params->lumg, params->lumb};
    const std::unique_ptr<float[]> mask(new (std::nothrow) float[kTable]());
    if (!mask) return MP_OUTOFMEMORY;
    if (const int tabled = MP_curveTable(params->p[0], mask.get()); tabled != MP_SUCCESS) return tabled;
    const float* m = mask.get();
    return MP_RunOperator(kRow, width, height, src, dst, srcBpp, dstBpp, params, [&](const MP_OperatorSpan& s) {
        for (int i = 0; i < s.count(); ++i) {
            const float* o = s.o + 3 * i;
            const float D = lum[0] * o[0] + lum[1] * o[1] + lum[2] * o[2];
            // The bit mask keeps the index inside the 65536 entries; 65536 itself would wrap to
            // entry 0.
            const float M = m[static_cast<unsigned>(static_cast<int>(65535.0f * D)) & 0xFFFFu];
            // M = 0 keeps the pixel and M = 1 replaces it by the tinted luminance: D = 0.5 with
            // the factors (1.3, 1.0, 0.7) gives (0.65, 0.5, 0.35).
            for (int c = 0; c < 3; ++c) s.e[3 * i + c] = o[c] * (1.0f - M) + t[c] * D * M;
        }
    });
}
