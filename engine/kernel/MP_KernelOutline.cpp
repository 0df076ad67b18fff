#include "MP_KernelOutline.h"

#include <cmath>
#include <cstring>

#include "MP_Params.h"

void MP_setKernelSuperquadricTable(int radius, MP_Params* params)
{
    if (params == nullptr) return;
    std::memset(params->lx, 0, sizeof(params->lx));
    if (radius > MP_MAX_KERNEL_HEIGHT) {
        params->lx_max = MP_MAX_KERNEL_HEIGHT + 1;
        return;
    }
    if (radius < 0) {
        params->lx_max = 0;
        return;
    }
    const float e = params->kernel_exponent;
    const float r = static_cast<float>(radius);
    const float inverse = 1.0f / static_cast<float>(radius > 1 ? radius : 1);
    const float shape = 2.0f / e;
    const float outer = e / 2.0f;
    short largest = 0;
    for (int i = 0; i <= radius; ++i) {
        const float q = static_cast<float>(i) * inverse;
        float base = 1.0f - std::pow(q, shape);
        if (!(base > 0.0f)) base = 0.0f;  // i = r may round just above 1; NaN counts as outside
        float v = r * std::pow(base, outer);
        if (!(v >= 0.0f)) v = 0.0f;
        if (v > r) v = r;
        int w = static_cast<int>(v);
        if ((w & 1) == 0) ++w;
        const short s = static_cast<short>(w);
        params->lx[MP_MAX_KERNEL_HEIGHT + i] = s;
        params->lx[MP_MAX_KERNEL_HEIGHT - i] = s;
        if (s > largest) largest = s;
    }
    params->lx_max = largest;
}
