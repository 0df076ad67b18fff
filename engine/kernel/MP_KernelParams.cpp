#include "MP_KernelParams.h"

#include <algorithm>
#include <climits>

#include "MP_HDRData.h"
#include "MP_KernelOutline.h"
#include "MP_KernelRegistry.h"
#include "MP_KernelTable.h"
#include "MP_Params.h"
#include "MP_Settings.h"
#include "MP_Spline.h"

int MP_KernelRunRadius(const MP_KernelEntry* row, const MP_Params* params)
{
    int size = MP_RowKernelSize(row, params);
    if (size <= 0) size = 1;
    const int radius = static_cast<int>(static_cast<float>(size) * params->unit_kernel_multiplier);
    return radius > 0 ? radius : 1;
}

int MP_CompleteKernelParams(const MP_KernelEntry* row, int width, int height, MP_Params* params)
{
    params->geometry_needed = 0;
    const int geometryRow = row ? row->geometryRow : -1;
    if (geometryRow >= 0 && geometryRow < MP_MAX_PARAMETER)
        for (int set = 1; set <= MP_MAX_GEOMETRYSETS; ++set)
            if (params->p[geometryRow][8 * (set - 1)] != 0.0f) params->geometry_needed = set;

    const int splineRow = row ? row->splineRow : -1;
    if (splineRow >= 0 && splineRow < MP_MAX_PARAMETER) {
        const float* s = params->p[splineRow];
        MP_cubicSplineCoefficients(params, s[0], s[2], s[4], s[6], s[8], s[10], s[1], s[3], s[5], s[7], s[9], s[11]);
    }

    params->panoramamode = MP_UI_GetPanoramaMode();
    params->tmedgeprotectexp = MP_UI_GetTMEdgeProtectExponent();
    params->tmedgeprotectmul = MP_UI_GetTMEdgeProtectExponentSlider();
    params->width = width;
    params->height = height;
    params->y_offset = 0;

    params->unit_kernel_multiplier = MP_UI_GetCalculationQuality();
    params->anim_count = MP_UI_GetAnimCount();
    const float multiplier = (row ? row->multiplier : 1.0f) * MP_UI_GetKernelSampleRate() * 17.5f;
    params->gpu_loopstep_mulitplier = multiplier;
    params->cpu_loopstep_mulitplier = multiplier;

    const MP_HDRKernelGeometry walk = MP_HDRCalcKernelGeometry(params);
    params->hdr_radius = static_cast<short>(walk.effective);
    params->hdr_loopstep = static_cast<short>(std::min(walk.loopstep, static_cast<int>(SHRT_MAX)));

    const int radius = MP_KernelRunRadius(row, params);
    MP_setKernelSuperquadricTable(radius, params);
    return radius;
}
