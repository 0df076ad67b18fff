/*
 * Changes each colour channel independently of the other two, once by a constant factor and once
 * through a lookup table. Both operators prepare their per-channel values first and then pass a
 * small kernel to a shared runner, which calls it on the pixels.
 */
#include "MP_WhiteBalance.h"

#include <memory>
#include <new>

#include "MP_ChannelPasses.h"

int MP_calcPixelWhitebalance(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                             MP_Params* params)
{
    static const MP_KernelEntry& kRow = MP_KernelRowOf(MP_calcPixelWhitebalance);
    if (int status = MP_SUCCESS; MP_passIdleOperator(kRow, width, height, src, dst, srcBpp, dstBpp, params, &status))
        return status;
    const float* colour = &params->p[0][2];
    // A picked (0.8, 0.5, 0.2) has mean 0.5, so f = 1.5 and the factors are 0.49, 1 and 1.69.
    const float f = (colour[0] + colour[1] + colour[2]) / 3.0f + 1.0f;
    const float k[3] = {(f - colour[0]) * (f - colour[0]), (f - colour[1]) * (f - colour[1]),
                        (f - colour[2]) * (f - colour[2])};
    return MP_RunOperator(kRow, width, height, src, dst, srcBpp, dstBpp, params, [&k](const MP_OperatorSpan& s) {
        // Three interleaved floats per pixel, so i % 3 selects the channel.
        for (int i = 0; i < 3 * s.count(); ++i) s.e[i] = s.o[i] * k[i % 3];
    });
}

int MP_calcPixelManualRGBpoint(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                               MP_Params* params)
{
    static const MP_KernelEntry& kRow = MP_KernelRowOf(MP_calcPixelManualRGBpoint);
    constexpr int kTable = 65536;
    if (const int status = MP_CheckDriverArguments(width, height, src, dst, srcBpp, dstBpp, params);
        status != MP_SUCCESS)
        return status;
    const std::unique_ptr<unsigned short[]> tables(new (std::nothrow) unsigned short[3 * kTable]);
    if (!tables) return MP_OUTOFMEMORY;
    // In sample units and double precision: (i - L) * 65535 / (H - L) is exact where the stretch is
    // the identity (L = 0, H = 65535), so the defaults change no sample.
    double L[3], span[3];
    for (int c = 0; c < 3; ++c) {
        L[c] = 65535.0 * (0.499 * params->p[2 * c][0]);
        const double H = 65535.0 * (0.501 + 0.499 * params->p[2 * c + 1][0]);
        // With sliders in 0..1 the span is at least 0.002 * 65535, about 131; the fallback
        // prevents a division by zero or a reversed stretch for values beyond that.
        span[c] = H - L[c] > 0.0 ? H - L[c] : 65535.0;
    }
    unsigned short* t = tables.get();
    if (const int status = MP_ForEachBand(
            kTable,
            [&](int i0, int i1, int) {
                for (int c = 0; c < 3; ++c)
                    for (int i = i0; i < i1; ++i) {
                        // Dark 0.5 and light 1 give L of about 16351, so sample 32768 becomes
                        // 21874 after truncation.
                        const double d = (i - L[c]) * 65535.0 / span[c];
                        t[c * kTable + i] = d < 0.0 ? 0 : (d > 65535.0 ? 65535 : static_cast<unsigned short>(d));
                    }
            });
        status != MP_SUCCESS)
        return status;
    // Both kernels read the same tables, one staying in 16 bits, the other scaling 65535 to 1 for
    // the float effect. They hold a raw pointer, so the tables must outlive this call.
    return MP_runChannelOperator(
        kRow, width, height, src, dst, srcBpp, dstBpp, params,
        [t](const unsigned short* in, unsigned short* out, std::size_t) {
            for (int c = 0; c < 3; ++c) out[c] = t[c * kTable + in[c]];
        },
        [t](const MP_OperatorSpan& s) {
            const unsigned short* in = s.pixel(s.x0, s.y);
            for (int i = 0; i < s.count(); ++i, in += s.sourceStride)
                for (int c = 0; c < 3; ++c) s.e[3 * i + c] = t[c * kTable + in[c]] * 1.52590219e-5f;
        });
}
