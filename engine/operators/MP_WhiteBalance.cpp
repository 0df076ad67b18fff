#include "MP_WhiteBalance.h"

#include "MP_OperatorTail.h"

int MP_calcPixelWhitebalance(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                             MP_Params* params)
{
    static const MP_KernelEntry& kRow = MP_KernelRowOf(MP_calcPixelWhitebalance);
    if (int status = MP_SUCCESS; MP_passIdleOperator(kRow, width, height, src, dst, srcBpp, dstBpp, params, &status))
        return status;
    const float* colour = &params->p[0][2];
    const float f = (colour[0] + colour[1] + colour[2]) / 3.0f + 1.0f;
    const float k[3] = {(f - colour[0]) * (f - colour[0]), (f - colour[1]) * (f - colour[1]),
                        (f - colour[2]) * (f - colour[2])};
    return MP_RunOperator(kRow, width, height, src, dst, srcBpp, dstBpp, params, [&k](const MP_OperatorSpan& s) {
        for (int i = 0; i < 3 * s.count(); ++i) s.e[i] = s.o[i] * k[i % 3];
    });
}
