/*
 * Sharpens against motion along a drawn line: each treated pixel is compared with the mean of the
 * source along a segment centred on it and pushed away from that mean. MP_motionSegment turns the
 * line into a start offset, an advance and a sample count, which MP_calcPixelDirSharpen computes
 * once and applies to the whole picture. Two tables of 65,536 entries, one for the push and one
 * for the mask by luminance, are filled before MP_RunOperator starts and only read by its lambda.
 */
#include "MP_MotionDeblur.h"

#include <cmath>
#include <cstddef>
#include <memory>
#include <new>

#include "MP_Arguments.h"
#include "MP_KernelTable.h"
#include "MP_OperatorTail.h"
#include "MP_RadiusWindow.h"
#include "MP_Settings.h"
#include "MP_Status.h"
#include "MP_Task.h"

namespace {

constexpr float kUnit = 1.5259022e-05f;
constexpr int kTable = 65536;

}  // namespace

// The segment is a quarter of the line, starting an eighth before the pixel. For dx = 8000, dy = 0
// and scale 1: length 2000, excess 1000, step 2, w = 500, 250 samples, advance 8 and start -1000,
// so the last sample is at +992.
MP_MotionSegment MP_motionSegment(float dx, float dy, float previewScale)
{
    MP_MotionSegment g;
    const float vx = 0.25f * dx, vy = 0.25f * dy;
    g.length = static_cast<int>(std::sqrt(vx * vx + vy * vy));
    const int excess = g.length > 1000 ? g.length - 1000 : 0;
    g.step = static_cast<int>(std::pow(static_cast<float>(excess), 0.125f));
    if (g.step < 1) g.step = 1;
    int w = static_cast<int>(500.0f * previewScale);
    if (g.length < w) w = g.length;
    // A line without length or a tiny preview scale would give w = 0; the limit keeps the division
    // below defined and yields one sample.
    if (w < 1) w = 1;
    g.samples = (w + g.step - 1) / g.step;
    const float f = static_cast<float>(g.step) / static_cast<float>(w);
    g.advanceX = vx * f, g.advanceY = vy * f;
    g.startX = -0.125f * dx, g.startY = -0.125f * dy;
    return g;
}

int MP_calcPixelDirSharpen(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                           MP_Params* params)
{
    static const MP_KernelEntry& kRow = MP_KernelRowOf(MP_calcPixelDirSharpen);
    if (const int status = MP_CheckDriverArguments(width, height, src, dst, srcBpp, dstBpp, params);
        status != MP_SUCCESS)
        return status;
    // The strength is used as it comes: 0 keeps the source, 1 applies the full push.
    const float d = params->p[0][0];
    const float* line = params->p[1];
    const MP_MotionSegment g =
        MP_motionSegment((line[2] - line[0]) * static_cast<float>(width),
                         (line[3] - line[1]) * static_cast<float>(height), params->previewscalingfactor);
    const bool panorama = MP_UI_GetPanoramaMode() != 0;
    const float lr = params->lumr, lg = params->lumg, lb = params->lumb;

    std::unique_ptr<float[]> push(new (std::nothrow) float[kTable]);
    std::unique_ptr<float[]> mask(new (std::nothrow) float[kTable]);
    if (!push || !mask) return MP_OUTOFMEMORY;
    if (const int status = MP_maskTable(params->p[kRow.splineRow], mask.get()); status != MP_SUCCESS) return status;
    float* T = push.get();
    if (const int status = MP_ForEachBand(kTable,
                                          [T](int i0, int i1, int) {
                                              for (int i = i0; i < i1; ++i)
                                                  T[i] = std::pow(static_cast<float>(i) * kUnit, 0.65f);
                                          });
        status != MP_SUCCESS)
        return status;

    const float* M = mask.get();
    const float meanScale = kUnit / static_cast<float>(g.samples);
    MP_OperatorOptions options;
    options.readsNeighbours = true;
    return MP_RunOperator(
        kRow, width, height, src, dst, srcBpp, dstBpp, params,
        [&](const MP_OperatorSpan& s) {
            for (int i = 0; i < s.count(); ++i) {
                // Written as a negated comparison so that a NaN opacity is skipped as well; s.e is
                // left unwritten for skipped pixels.
                if (s.opacity && !(s.opacity[i] > 0.0f)) continue;  // keeps its source
                const int x = s.x0 + i;
                const float* c = s.o + 3 * i;
                float px = static_cast<float>(x) + g.startX, py = static_cast<float>(s.y) + g.startY;
                long long sum[3] = {0, 0, 0};
                for (int k = 0; k < g.samples; ++k, px += g.advanceX, py += g.advanceY) {
                    // Truncation is towards zero, so positions between -1 and 0 count as column or
                    // row 0.
                    int sx = static_cast<int>(px), sy = static_cast<int>(py);
                    if (panorama) {
                        if (sx < 0)
                            sx += width;
                        else if (sx >= width)
                            sx -= width;
                    }
                    sx = sx < 0 ? 0 : (sx >= width ? width - 1 : sx);  // beyond one wrap: the edge
                    sy = sy < 0 ? 0 : (sy >= s.height ? s.height - 1 : sy);
                    const unsigned short* q = s.pixel(sx, sy);
                    sum[0] += q[0], sum[1] += q[1], sum[2] += q[2];
                }
                float* e = s.e + 3 * i;
                int li = static_cast<int>((lr * c[0] + lg * c[1] + lb * c[2]) * 65535.0f);
                // Luminance weights adding up to more than 1 could pass the end of the mask table;
                // the index is limited first.
                li = li < 0 ? 0 : (li > 65535 ? 65535 : li);
                const float v = M[li];
                for (int ch = 0; ch < 3; ++ch) {
                    const float m = static_cast<float>(sum[ch]) * meanScale;
                    const float diff = std::fabs(m - c[ch]) * 65535.0f;
                    // A NaN difference fails the comparison and takes the last entry, so the index
                    // stays in the table.
                    const float t = T[diff < 65535.0f ? static_cast<int>(diff) : 65535];
                    // For c = 0.4 and a mean of 0.5 the push is 0.1^0.65, about 0.224, giving
                    // 0.176; at d = 0.5 the result is 0.288. A pixel equal to its mean gets a push
                    // of 0 and does not change.
                    const float p = c[ch] <= m ? c[ch] - t : c[ch] + t;
                    e[ch] = c[ch] * (1.0f - v) + (p * d + c[ch] * (1.0f - d)) * v;
                }
            }
        },
        options);
}
