/*
 * Recolours pixels by looking up one gain per channel at the pixel's luminance and multiplying by
 * it. Both entry points copy their curve points to a local array, one of them squaring the points,
 * and hand it to a shared routine. That routine checks the arguments, fills the gain tables and
 * only then starts the pixel pass. After the fill the tables are only read, so bands can share
 * them.
 */
#include "MP_ColorGradation.h"

#include <memory>
#include <new>

#include "MP_ChannelPasses.h"
#include "MP_Spline.h"

namespace {

constexpr int kTable = 65536;

// The three gain tables (red, green, blue one after another) of three curves of twelve values each.
int fillGains(const float (*curves)[12], float* gains)
{
    return MP_ForEachBand(kTable, [&](int i0, int i1, int) {
        for (int c = 0; c < 3; ++c) {
            const float* k = curves[c];
            float* t = gains + c * kTable;
            // The rows hold x, y pairs, while the spline takes the six x values first and then the
            // six y values.
            MP_cubicSplineTable(i0, i1, t, k[0], k[2], k[4], k[6], k[8], k[10], k[1], k[3], k[5], k[7], k[9], k[11]);
            // At index 16384 x is about 0.25; a curve value of 0.5 there gives a gain of 2, so a
            // blue of 10000 in such a pixel becomes 20000. Index 0 is set apart because it would
            // divide by zero.
            for (int i = i0; i < i1; ++i) t[i] = i == 0 ? 0.0f : t[i] / (static_cast<float>(i) * 1.52590219e-5f);
        }
    });
}

int runGradation(const MP_KernelEntry& row, int width, int height, const unsigned short* src, unsigned short* dst,
                 int srcBpp, int dstBpp, MP_Params* params, const float (*curves)[12])
{
    if (const int status = MP_CheckDriverArguments(width, height, src, dst, srcBpp, dstBpp, params);
        status != MP_SUCCESS)
        return status;
    const std::unique_ptr<float[]> table(new (std::nothrow) float[3 * kTable]);
    if (!table) return MP_OUTOFMEMORY;
    if (const int status = fillGains(curves, table.get()); status != MP_SUCCESS) return status;
    const float* gain[3] = {table.get(), table.get() + kTable, table.get() + 2 * kTable};
    const float lum[3] = {params->lumr, params->lumg, params->lumb};
    return MP_runChannelOperator(
        row, width, height, src, dst, srcBpp, dstBpp, params,
        [&](const unsigned short* in, unsigned short* out, std::size_t) {
            const float r = in[0], g = in[1], b = in[2];
            const unsigned index =
                static_cast<unsigned>(static_cast<int>(lum[0] * r + lum[1] * g + lum[2] * b)) & 0xFFFFu;
            const float v[3] = {r * gain[0][index], g * gain[1][index], b * gain[2][index]};
            // The limit has to come before the cast, since converting a float too large for the
            // type is undefined; index 1 alone can have a gain of 65535.
            for (int c = 0; c < 3; ++c) out[c] = v[c] > 65535.0f ? 65535 : static_cast<unsigned short>(v[c]);
        },
        [&](const MP_OperatorSpan& s) {
            for (int i = 0; i < s.count(); ++i) {
                const float* o = s.o + 3 * i;
                const float Y = lum[0] * o[0] + lum[1] * o[1] + lum[2] * o[2];
                const unsigned index = static_cast<unsigned>(static_cast<int>(Y * 65535.0f)) & 0xFFFFu;
                for (int c = 0; c < 3; ++c) {
                    const float v = o[c] * gain[c][index];
                    s.e[3 * i + c] = v < 1.0f ? v : 1.0f;
                }
            }
        });
}

}  // namespace

int MP_calcPixelColorGradation(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                               MP_Params* params)
{
    static const MP_KernelEntry& kRow = MP_KernelRowOf(MP_calcPixelColorGradation);
    // The points are read before the shared argument check runs, so a null record has to be caught
    // here.
    if (!params) return MP_ZEROPOINTER;
    float curves[3][12];
    for (int c = 0; c < 3; ++c)
        for (int k = 0; k < 12; ++k) curves[c][k] = params->p[c][k];
    return runGradation(kRow, width, height, src, dst, srcBpp, dstBpp, params, curves);
}

int MP_calcPixelLogColorGradation(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp,
                                  int dstBpp, MP_Params* params)
{
    static const MP_KernelEntry& kRow = MP_KernelRowOf(MP_calcPixelLogColorGradation);
    if (!params) return MP_ZEROPOINTER;
    float curves[3][12];
    // A point on the diagonal stays on it, (0.5, 0.5) becoming (0.25, 0.25), while (0.5, 0.6)
    // becomes (0.25, 0.36).
    for (int c = 0; c < 3; ++c)
        for (int k = 0; k < 12; ++k) curves[c][k] = params->p[c][k] * params->p[c][k];
    return runGradation(kRow, width, height, src, dst, srcBpp, dstBpp, params, curves);
}
