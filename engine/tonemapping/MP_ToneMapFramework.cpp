/*
 * Prepares everything a tone-mapping pass reads before its pixels are processed. MP_beginToneMap
 * checks the arguments, gathers buffers into the call, prepares the window, and then fills the
 * colour map, luminance plane, mask and member table, in that order where one depends on another.
 * The engine-wide tone tables come last. The destination is only checked here, not written, so a
 * failure or cancel at this stage leaves it as it was.
 */
#include "MP_ToneMapFramework.h"

#include <cmath>
#include <mutex>
#include <new>

#include "MP_Arguments.h"
#include "MP_ColorMap.h"
#include "MP_Geometry.h"
#include "MP_Task.h"

namespace {

// Range weight 1 / (i / 65535 + 0.001): a constant of the engine, built on first use.
float rangeTable[MP_TONE_TABLE_SIZE];
std::once_flag rangeBuilt;

const float* rangeWeights()
{
    // call_once lets concurrent first callers share one build. The 0.001 keeps entry 0 finite at
    // 1000; the last entry is about 0.999.
    std::call_once(rangeBuilt, [] {
        for (int i = 0; i < MP_TONE_TABLE_SIZE; ++i) rangeTable[i] = 1.0f / (static_cast<float>(i) * MP_UNIT + 0.001f);
    });
    return rangeTable;
}

// The luminance plane of the source: the colour map's weights in adaptive mode, else the window's
// fixed-weight plane.
int fillPlane(MP_ToneMapCall& call, const unsigned short* src, int stride, const MP_Params* params)
{
    if (!call.adaptive) return MP_fillLuminancePlane(src, stride, call.width, call.height, params, call.plane);
    return MP_ForEachBand(call.height, [&](int y0, int y1, int) {
        for (int y = y0; y < y1; ++y) {
            const std::size_t row = static_cast<std::size_t>(y) * static_cast<std::size_t>(call.width);
            for (int x = 0; x < call.width; ++x) {
                const std::size_t i = row + static_cast<std::size_t>(x);
                const unsigned short* p = src + i * static_cast<std::size_t>(stride);
                const unsigned short* m = call.colmap + i * 3;
                // Weights are fixed point with 32768 as 1, hence the shift by 15. Three products
                // of 16-bit values can pass 32 bits, so the sum is 64-bit. White under weights
                // summing to 40000 gives 79998, which would wrap to 14462 without the clamp below.
                const std::int64_t L = (static_cast<std::int64_t>(p[0]) * m[0] + static_cast<std::int64_t>(p[1]) * m[1] +
                                        static_cast<std::int64_t>(p[2]) * m[2]) >>
                                       15;
                // Weights that sum above 1 would carry bright pixels past 16 bits: they stay white.
                call.plane[i] = static_cast<unsigned short>(L < 0 ? 0 : (L > 65535 ? 65535 : L));
            }
        }
    });
}

}  // namespace

float MP_calcTMkernelWeight(int dx, int dy, float scale) { return MP_windowWeight(dx, dy, scale); }

// Takes its radius and step from MP_calcRadiusStep, as MP_beginToneMap does for the window, so
// both follow the same controls.
MP_TMGeometry MP_calcToneMapGeometry(const MP_Params* params, bool gaussian)
{
    const MP_RadiusStep rs = MP_calcRadiusStep(params);
    return {rs.raw, rs.step, rs.radius, MP_windowScale(rs.radius, gaussian)};
}

int MP_beginToneMap(MP_ToneMapCall& call, int width, int height, const unsigned short* src, const unsigned short* dst,
                    int srcBpp, int dstBpp, MP_Params* params, bool gaussian, MP_TMTableFill fill, const void* member,
                    unsigned short* plane, unsigned short* colmap)
{
    // Comes first because the lines below dereference params and size buffers from width and
    // height.
    const int check = MP_CheckDriverArguments(width, height, src, dst, srcBpp, dstBpp, params);
    if (check != MP_SUCCESS) return check;
    const std::size_t pixels = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    call.width = width;
    call.height = height;
    call.lightCompression = params->p[2][0];
    call.lum = {params->lumr, params->lumg, params->lumb};
    // Same threshold as in MP_Pre_calcPixelEPtable, which leaves its table alone below it. If the
    // two differed, workers could read a table built for other parameters.
    call.edgeProtect = params->tmedgeprotectmul >= 0.001f;
    // The colour map is written only when the mode names an exponent; without one the fixed
    // weights serve, never an unwritten map.
    const int mode = MP_UI_GetAdaptiveLumPerPixelMode();
    call.adaptive = mode > 0 && MP_ColmapExponent(mode) > 0;
    call.range = rangeWeights();

    // Buffers passed in by the caller take precedence; a colour map allocated here is owned by the
    // call and lives as long as it does.
    call.plane = plane ? plane : static_cast<unsigned short*>(MP_UpdateBuffer(pixels * 2));
    if (call.adaptive) {
        if (colmap) {
            call.colmap = colmap;
        } else {
            call.ownColmap.reset(new (std::nothrow) unsigned short[pixels * 3]);
            call.colmap = call.ownColmap.get();
        }
    }
    call.mask.reset(new (std::nothrow) float[MP_TONE_TABLE_SIZE]);
    // A member without a fill function gets no table, and its null pointer is not counted as a
    // failed allocation below.
    if (fill) call.member.reset(new (std::nothrow) float[MP_TONE_TABLE_SIZE]);
    if (!call.plane || (call.adaptive && !call.colmap) || !call.mask || (fill && !call.member))
        return MP_OUTOFMEMORY;

    // Only a lack of memory returns at once; other window statuses are carried into the list
    // below.
    const int window = call.window.prepare(width, height, MP_calcRadiusStep(params), params, gaussian);
    if (window == MP_OUTOFMEMORY) return window;
    // Must precede fillPlane, which reads the map's weights in adaptive mode.
    if (call.adaptive) MP_calcTMcalcColmap(src, call.colmap, width, height, srcBpp, dstBpp, params->p[0][0]);
    float* table = call.member.get();
    // Braced initialisers run left to right, and a failing step does not stop the later ones. The
    // loop then returns the first status that is not a success.
    const int passes[] = {
        window, fillPlane(call, src, srcBpp / 2, params), MP_maskTable(params->p[5], call.mask.get()),
        fill ? MP_ForEachBand(MP_TONE_TABLE_SIZE, [&](int i0, int i1, int) { fill(member, i0, i1, table); })
             : MP_SUCCESS};
    for (const int pass : passes)
        if (pass != MP_SUCCESS) return pass;  // an incomplete plane or table is never read
    // Asks for the request directly, since the colour map call above yields no status here.
    if (MP_UI_GetIsCalculatingCancelRequest() != 0) return MP_CANCELLED;
    // Both tables are brought up to date before either result is tested. They are shared by the
    // whole engine, so a second call with other parameters must not begin while workers still read
    // them.
    const bool li = MP_Pre_calcPixelLItable(params->p[2][0]);
    const bool ep = MP_Pre_calcPixelEPtable(params->tmedgeprotectexp, params->tmedgeprotectmul);
    if (!li || !ep) return MP_CANCELLED;
    return MP_SUCCESS;
}
