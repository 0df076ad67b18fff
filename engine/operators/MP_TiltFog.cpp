/*
 * Mixes each pixel towards one fog colour, by an amount worked out from its place and its own
 * brightness. The operator checks its arguments, looks up the fog texture and turns the sliders
 * into constants once; a lambda then fills the effect values of one span at a time from them. No
 * state passes between pixels, and an unusable texture ends the call before the lambda runs.
 */
#include "MP_TiltFog.h"

#include <cmath>

#include "MP_Arguments.h"
#include "MP_KernelTable.h"
#include "MP_LightPasses.h"
#include "MP_Maths.h"
#include "MP_Sampling.h"
#include "MP_Status.h"
#include "MP_Textures.h"

int MP_calcPixelTiltFog(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                        MP_Params* params)
{
    static const MP_KernelEntry& kRow = MP_KernelRowOf(MP_calcPixelTiltFog);
    if (const int status = MP_CheckDriverArguments(width, height, src, dst, srcBpp, dstBpp, params);
        status != MP_SUCCESS)
        return status;
    // The 0.05 absorbs rounding: a slider at 3/7 may give a product just below 3, which would
    // otherwise truncate to 2.
    const int slot = MP_FOG_FIRST_SLOT + static_cast<int>(7.0f * MP_unitSlider(params->p[0][0]) + 0.05f);
    const auto* picture = static_cast<const unsigned char*>(MP_UI_GetTexturePointer(slot));
    const int tw = MP_UI_GetTextureSizeX(slot), th = MP_UI_GetTextureSizeY(slot);
    // No fog picture (the slot empty or not 8-bit): no fog, the picture passes as it is; a separate
    // destination gets the source, so it never holds a stale picture reported as the result.
    if (!picture || tw <= 0 || th <= 0 || MP_UI_GetTextureItemsize(slot) != 3)
        return MP_copyPictureBands(src, srcBpp / 2, dst, dstBpp / 2, width, height);

    // The band ends at a distance of 1 / (2c): 0.125 at slider 0, 0.25 at 0.5. At slider 1, c is 0
    // and the band is 1 everywhere.
    const float c = 4.0f - 4.0f * MP_unitSlider(params->p[1][0]);
    const float D = MP_unitSlider(params->p[2][0]);
    const float S = MP_unitSlider(params->p[3][0]);
    const float x1 = params->p[4][0], y1 = params->p[4][1];
    const float dx = params->p[4][2] - x1, dy = params->p[4][3] - y1;
    float L2 = dx * dx + dy * dy;
    // Equal end points would divide by zero; with this value t becomes 0 and the distance is
    // measured from the point itself.
    if (!(L2 > 0.0f)) L2 = 0.001f;
    const float colour[3] = {params->p[5][2], params->p[5][3], params->p[5][4]};
    const float lum[3] = {params->lumr, params->lumg, params->lumb};
    const float W = static_cast<float>(width), H = static_cast<float>(height);
    const float tx = static_cast<float>(tw) / W, ty = static_cast<float>(th) / H;

    return MP_RunOperator(kRow, width, height, src, dst, srcBpp, dstBpp, params, [&](const MP_OperatorSpan& s) {
        const float fy = static_cast<float>(s.y);
        const float yn = fy / H;
        for (int i = 0; i < s.count(); ++i) {
            const float fx = static_cast<float>(s.x0 + i);
            const float xn = fx / W;
            const float t = ((xn - x1) * dx + (yn - y1) * dy) / L2;
            const float ex = xn - (x1 + t * dx), ey = yn - (y1 + t * dy);
            const float delta = std::sqrt(ex * ex + ey * ey) * 2.0f * c;
            const float band = delta > 1.0f ? 0.0f : 1.0f - delta * delta;
            const float* o = s.o + 3 * i;
            float* e = s.e + 3 * i;
            float U = 0.0f;
            if (band > 0.0f) {
                const float T = MP_tex2D8intBilinearSeemlessG(tw, th, picture, fx * tx, fy * ty);
                // On the line with D = 0.8, luminance 0.5, S = 1 and T = 0.5, U is 0.8 * 0.5 * 0.5
                // = 0.2, a fifth fog colour.
                U = band * D * (1.0f - (lum[0] * o[0] + lum[1] * o[1] + lum[2] * o[2]) * S) * T;
            }
            for (int k = 0; k < 3; ++k) e[k] = o[k] * (1.0f - U) + colour[k] * U;
        }
    });
}
