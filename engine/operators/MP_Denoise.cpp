/*
 * Mixes each channel with the median of its 3 x 3 window and fades the result by a mask looked up
 * from the centre's luminance. The mask table and the geometry are prepared before any row is
 * computed, so a failure there leaves the destination unwritten. Two routes follow: a per-pixel
 * callback on the 16-bit scale when neither layer blend nor selective areas are needed, otherwise
 * a span callback on unit values. Both repeat the same formula, so a change to one belongs in the
 * other too.
 */
#include "MP_Denoise.h"

#include <cstddef>
#include <memory>
#include <new>

#include "MP_Geometry.h"
#include "MP_Median9.h"
#include "MP_OperatorTail.h"
#include "MP_RadiusWindow.h"
#include "MP_Settings.h"

namespace {

// The mask table's entry of a luminance on the 16-bit scale (limited to the table).
inline float maskAt(const float* mask, float lum)
{
    // A NaN fails the first test and lands on entry 0; 0.9 also reads entry 0, and 70000 reads
    // entry 65535.
    const int i = lum > 0.0f ? (lum < 65535.0f ? static_cast<int>(lum) : 65535) : 0;
    return mask[i];
}

// The median of channel c of the window with rows (three pixel rows from column 0) and columns.
inline int windowMedian(const unsigned short* const rows[3], const int columns[3], int stride, int c, bool wrapped)
{
    int v[9];
    // columns[k] counts pixels, hence the factor stride; v fills row by row, so v[4] is the
    // centre.
    for (int r = 0; r < 3; ++r)
        for (int k = 0; k < 3; ++k) v[3 * r + k] = rows[r][static_cast<std::size_t>(columns[k]) * stride + c];
    return wrapped ? MP_median9Network(v) : MP_median9Rows(v);
}

}  // namespace

int MP_calcPixelDeNoiseMedian(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                              MP_Params* params)
{
    static const MP_KernelEntry& kRow = MP_KernelRowOf(MP_calcPixelDeNoiseMedian);
    if (int status = MP_SUCCESS; MP_passIdleOperator(kRow, width, height, src, dst, srcBpp, dstBpp, params, &status))
        return status;
    const float s = params->p[0][0];
    const std::unique_ptr<float[]> table(new (std::nothrow) float[MP_MASK_TABLE_SIZE]);
    if (!table) return MP_OUTOFMEMORY;
    // Runs ahead of the choice of route, which reads geometry_needed; geometryPrepared tells the
    // run that this step is done.
    if (const int status = MP_calcPrepareGeometry(width, height, kRow.geometryRow, params); status != MP_SUCCESS)
        return status;
    if (const int status = MP_maskTable(params->p[kRow.splineRow], table.get()); status != MP_SUCCESS) return status;
    const float* mask = table.get();
    const float lum[3] = {params->lumr, params->lumg, params->lumb};
    const bool panorama = MP_UI_GetPanoramaMode() != 0;
    MP_OperatorOptions options;
    options.geometryPrepared = true;
    const bool full = MP_isFullTaskNeeded(MP_readLayerRow(params, kRow.layerRow), params->geometry_needed != 0);
    if (!full) {  // on the 16-bit scale: s = 0 or a mask of 0 keeps every value exactly
        options.readsNeighbours = true;
        return MP_RunIntegerOperator(
            kRow, width, height, src, dst, srcBpp, dstBpp, params,
            [&](const unsigned short* source, int stride, int x, int y, float out[3]) {
                const std::size_t rowValues = static_cast<std::size_t>(width) * static_cast<std::size_t>(stride);
                // At y = 0 the rows are 0, 0, 1; in a picture one row high all three are the same
                // row.
                const unsigned short* rows[3] = {
                    source + static_cast<std::size_t>(y > 0 ? y - 1 : 0) * rowValues,
                    source + static_cast<std::size_t>(y) * rowValues,
                    source + static_cast<std::size_t>(y + 1 < height ? y + 1 : y) * rowValues};
                int columns[3];
                MP_neighbourColumns(x, x + 1, width, panorama, columns);
                const unsigned short* c = rows[1] + static_cast<std::size_t>(x) * stride;
                const float w = maskAt(mask, lum[0] * c[0] + lum[1] * c[1] + lum[2] * c[2]);
                for (int ch = 0; ch < 3; ++ch) {
                    const float centre = static_cast<float>(c[ch]);
                    float v = static_cast<float>(windowMedian(rows, columns, stride, ch, panorama)) * s +
                              centre * (1.0f - s);
                    // Skipped for w >= 1, so a larger mask value never overshoots the filtered
                    // one. Centre 1000, median 800 and s = 0.5 give v = 900; w = 0.5 brings it to
                    // 950.
                    if (w < 1.0f) v = v * w + centre * (1.0f - w);
                    out[ch] = v;
                }
            },
            options);
    }
    options.readsAdjacentRows = true;
    return MP_RunOperator(
        kRow, width, height, src, dst, srcBpp, dstBpp, params,
        [&](const MP_OperatorSpan& sp) {
            // Two extra entries hold the columns beside the span: pixel i uses columns[i] ..
            // columns[i + 2], its own in the middle.
            int columns[MP_OPERATOR_SPAN + 2];
            MP_neighbourColumns(sp.x0, sp.x1, width, panorama, columns);
            for (int i = 0; i < sp.count(); ++i) {
                if (sp.opacity && !(sp.opacity[i] > 0.0f)) continue;  // keeps its source
                const float* o = &sp.o[3 * i];
                const float w = maskAt(mask, (lum[0] * o[0] + lum[1] * o[1] + lum[2] * o[2]) * 65535.0f);
                for (int ch = 0; ch < 3; ++ch) {
                    // The samples are 16-bit but o is in the unit range, so only the median takes
                    // MP_WINDOW_UNIT.
                    float e = static_cast<float>(windowMedian(sp.rows, columns + i, sp.sourceStride, ch, panorama)) *
                                  s * MP_WINDOW_UNIT +
                              o[ch] * (1.0f - s);
                    if (w < 1.0f) e = e * w + o[ch] * (1.0f - w);
                    sp.e[3 * i + ch] = e;
                }
            }
        },
        options);
}
