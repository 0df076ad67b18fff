#include "MP_ToneMapFramework.h"

#include <cmath>
#include <mutex>
#include <new>

#include "MP_ColorMap.h"
#include "MP_Geometry.h"
#include "MP_Spline.h"
#include "MP_Task.h"

namespace {

// Range weight 1 / (i / 65535 + 0.001): a constant of the engine, built on first use.
float rangeTable[MP_TONE_TABLE_SIZE];
std::once_flag rangeBuilt;

const float* rangeWeights()
{
    std::call_once(rangeBuilt, [] {
        for (int i = 0; i < MP_TONE_TABLE_SIZE; ++i) rangeTable[i] = 1.0f / (static_cast<float>(i) * MP_UNIT + 0.001f);
    });
    return rangeTable;
}

bool badPixelSize(int bpp) { return bpp < 6 || bpp % 2 != 0; }

// The luminance plane of the source (fixed weights or the colour map's).
void fillPlane(MP_ToneMapCall& call, const unsigned short* src, int stride, const MP_Params* params)
{
    const int wr = static_cast<int>(16384.0f * params->lumr);
    const int wg = static_cast<int>(16384.0f * params->lumg);
    const int wb = static_cast<int>(16384.0f * params->lumb);
    MP_ForEachBand(call.height, [&](int y0, int y1, int) {
        for (int y = y0; y < y1; ++y) {
            const std::size_t row = static_cast<std::size_t>(y) * static_cast<std::size_t>(call.width);
            for (int x = 0; x < call.width; ++x) {
                const std::size_t i = row + static_cast<std::size_t>(x);
                const unsigned short* p = src + i * static_cast<std::size_t>(stride);
                std::int64_t L;
                if (call.adaptive) {
                    const unsigned short* m = call.colmap + i * 3;
                    L = (static_cast<std::int64_t>(p[0]) * m[0] + static_cast<std::int64_t>(p[1]) * m[1] +
                         static_cast<std::int64_t>(p[2]) * m[2]) >>
                        15;
                } else {
                    L = (static_cast<std::int64_t>(p[0]) * wr + static_cast<std::int64_t>(p[1]) * wg +
                         static_cast<std::int64_t>(p[2]) * wb) >>
                        14;
                }
                // Weights that sum above 1 would carry bright pixels past 16 bits: they stay white.
                call.plane[i] = static_cast<unsigned short>(L < 0 ? 0 : (L > 65535 ? 65535 : L));
            }
        }
    });
}

// Spatial weights of every offset the window can sample.
void fillSpatial(MP_ToneMapCall& call)
{
    const int columns = 2 * call.hmax + 1;
    MP_ForEachBand(2 * call.radius + 1, [&](int j0, int j1, int) {
        for (int j = j0; j < j1; ++j) {
            float* row = call.spatial.get() + static_cast<std::size_t>(j) * static_cast<std::size_t>(columns);
            for (int i = 0; i < columns; ++i)
                row[i] = MP_calcTMkernelWeight(i - call.hmax, j - call.radius, call.scale);
        }
    });
}

}  // namespace

float MP_calcTMkernelWeight(int dx, int dy, float scale)
{
    const float q = static_cast<float>(dx * dx + dy * dy) * scale;
    const int index = q >= 65535.0f ? 65535 : (q > 0.0f ? static_cast<int>(q) : 0);
    return MP_exp_table[index];
}

MP_TMGeometry MP_calcToneMapGeometry(const MP_Params* params, bool gaussian)
{
    MP_TMGeometry g{};
    const float size = 500.0f * params->p[0][0] * params->previewscalingfactor * params->unit_kernel_multiplier;
    // Every factor is at most 1 from the caller; a record outside that (or NaN) must still not
    // reach past the 500-row outline.
    g.r0 = size >= 500.0f ? 500 : (size > 0.0f ? static_cast<int>(size) : 0);
    g.step = MP_calcLoopstep(params->loopstep, g.r0, params);
    if (g.step < 1) g.step = 1;  // a loop step of 0 would never advance a walk
    g.radius = g.r0 - g.r0 % g.step;
    if (g.radius <= 0) {
        g.radius = 1;
        g.scale = gaussian ? 32767.5f : 1.0f;
    } else {
        const float r = static_cast<float>(g.radius);
        g.scale = gaussian ? 65535.0f / (r * (2.0f * r)) : 1.0f / (r * r);
    }
    return g;
}

int MP_beginToneMap(MP_ToneMapCall& call, int width, int height, const unsigned short* src, int srcBpp, int dstBpp,
                    MP_Params* params, bool gaussian, MP_TMTableFill fill, const void* member, unsigned short* plane,
                    unsigned short* colmap)
{
    if (!src || !params) return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0 || badPixelSize(srcBpp) || badPixelSize(dstBpp)) return MP_NORESOLUTION;
    const std::size_t pixels = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    call.width = width;
    call.height = height;
    const MP_TMGeometry g = MP_calcToneMapGeometry(params, gaussian);
    call.radius = g.radius;
    call.step = g.step;
    call.scale = g.scale;
    call.lightCompression = params->p[2][0];
    call.lum = {params->lumr, params->lumg, params->lumb};
    call.panorama = MP_UI_GetPanoramaMode() != 0;
    call.edgeProtect = params->tmedgeprotectmul >= 0.001f;
    // The colour map is written only when the mode names an exponent; without one the fixed
    // weights serve, never an unwritten map.
    const int mode = MP_UI_GetAdaptiveLumPerPixelMode();
    call.adaptive = mode > 0 && MP_ColmapExponent(mode) > 0;
    call.range = rangeWeights();

    // Half-widths of the window rows from the caller's outline, kept inside the weight table.
    call.hmax = 1;
    for (int dy = -call.radius; dy <= call.radius; ++dy) {
        int h = params->lx[MP_MAX_KERNEL_HEIGHT + dy];
        h = h < 0 ? 0 : (h > MP_MAX_KERNEL_HEIGHT ? MP_MAX_KERNEL_HEIGHT : h);
        call.half[dy + call.radius] = h;
        call.hmax = MP_imax(call.hmax, h);
    }

    call.plane = plane ? plane : static_cast<unsigned short*>(MP_UpdateBuffer(pixels * 2));
    if (call.adaptive) {
        if (colmap) {
            call.colmap = colmap;
        } else {
            call.ownColmap.reset(new (std::nothrow) unsigned short[pixels * 3]);
            call.colmap = call.ownColmap.get();
        }
    }
    call.spatial.reset(new (std::nothrow) float[static_cast<std::size_t>(2 * call.radius + 1) *
                                                static_cast<std::size_t>(2 * call.hmax + 1)]);
    call.mask.reset(new (std::nothrow) float[MP_TONE_TABLE_SIZE]);
    if (fill) call.member.reset(new (std::nothrow) float[MP_TONE_TABLE_SIZE]);
    if (!call.plane || (call.adaptive && !call.colmap) || !call.spatial || !call.mask || (fill && !call.member))
        return MP_OUTOFMEMORY;

    const int stride = srcBpp / 2;
    if (call.adaptive) MP_calcTMcalcColmap(src, call.colmap, width, height, srcBpp, dstBpp, params->p[0][0]);
    fillPlane(call, src, stride, params);
    fillSpatial(call);
    const float* spline = params->p[5];
    float* mask = call.mask.get();
    float* table = call.member.get();
    MP_ForEachBand(MP_TONE_TABLE_SIZE, [&](int i0, int i1, int) {
        MP_cubicSplineTable(i0, i1, mask, spline[0], spline[2], spline[4], spline[6], spline[8], spline[10], spline[1],
                            spline[3], spline[5], spline[7], spline[9], spline[11]);
        if (fill) fill(member, i0, i1, table);
    });
    if (MP_UI_GetIsCalculatingCancelRequest() != 0) return MP_CANCELLED;
    const bool li = MP_Pre_calcPixelLItable(params->p[2][0]);
    const bool ep = MP_Pre_calcPixelEPtable(params->tmedgeprotectexp, params->tmedgeprotectmul);
    if (!li || !ep) return MP_CANCELLED;
    return MP_SUCCESS;
}
