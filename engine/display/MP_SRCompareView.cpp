/*
 * Draws the compare view by mapping each output pixel to a fraction of the picture size and
 * sampling one of the two pictures there. Since the region is held in fractions, the same position
 * fits both pictures whatever their sizes. The mode is reduced to two flags before the rows are
 * fanned out, and the bands share only read-only values.
 */
#include "MP_SRCompareView.h"

#include <algorithm>

#include "MP_Sampling.h"
#include "MP_Status.h"
#include "MP_Task.h"

int MP_UI_CalcSRCompareViewBitmap(MP_SRCOMPARE_DATA* data)
{
    if (!data || !data->pImageA || !data->pImageB || !data->pView) return MP_ZEROPOINTER;
    // The bands work on this copy, so all of them use the same region and mode even if the record
    // changes later; the pixel buffers are still the caller's.
    const MP_SRCOMPARE_DATA d = *data;
    if (d.iWidthA <= 0 || d.iHeightA <= 0 || d.iWidthB <= 0 || d.iHeightB <= 0 || d.iViewWidth <= 0 ||
        d.iViewHeight <= 0)
        return MP_NORESOLUTION;
    if (d.iDisplayMode < 0 || d.iDisplayMode > 3) return MP_SUCCESS;
    const float sx = (d.fViewRight - d.fViewLeft) / static_cast<float>(d.iViewWidth);
    const float sy = (d.fViewBottom - d.fViewTop) / static_cast<float>(d.iViewHeight);
    const bool restart = d.iDisplayMode >= 2;
    const bool bFirst = d.iDisplayMode == 0 || d.iDisplayMode == 2;
    return MP_ForEachBand(d.iViewHeight, [&d, sx, sy, restart, bFirst](int ys, int ye, int) {
        for (int r = ys; r < ye; ++r) {
            const float fy = d.fViewTop + static_cast<float>(r) * sy;
            unsigned int* out = d.pView + static_cast<long long>(r) * d.iViewWidth;
            for (int c = 0; c < d.iViewWidth; ++c) {
                const bool beforeSplit = c < d.iSplitColumn;
                // With the split at 400, output column 450 samples like column 50. The step still
                // spans the full view width, so in a view 800 wide showing 0 to 1 each part covers
                // only the first half of the region.
                const int column = restart && !beforeSplit ? c - d.iSplitColumn : c;
                const float fx = d.fViewLeft + static_cast<float>(column) * sx;
                unsigned int rgb[3];
                // True for B on either side: before the split when B comes first, after it
                // otherwise. A split at or below 0, or at or beyond the view width, leaves one
                // picture alone.
                if (beforeSplit == bFirst) {
                    int v[3];
                    MP_ui64_tex2D16intBilinearToInt(d.iWidthB, d.iHeightB, d.pImageB, &v[0], &v[1], &v[2],
                                                    static_cast<float>(d.iWidthB) * fx,
                                                    static_cast<float>(d.iHeightB) * fy);
                    // Clamped while still signed, as a negative value would become huge when made
                    // unsigned.
                    for (int ch = 0; ch < 3; ++ch) rgb[ch] = static_cast<unsigned int>(std::clamp(v[ch], 0, 65535));
                } else if (d.iQuality == 1) {
                    unsigned short v[3];
                    MP_tex2D16intAlignToUShort(d.iWidthA, d.iHeightA, d.pImageA, v,
                                               static_cast<float>(d.iWidthA) * fx - 0.5f,
                                               static_cast<float>(d.iHeightA) * fy - 0.5f);
                    for (int ch = 0; ch < 3; ++ch) rgb[ch] = v[ch];
                } else {
                    // A fraction of 1 gives iWidthA, one past the last column, so the clamp is
                    // needed at the region's far edge.
                    const int x = std::clamp(static_cast<int>(static_cast<float>(d.iWidthA) * fx), 0, d.iWidthA - 1);
                    const int y = std::clamp(static_cast<int>(static_cast<float>(d.iHeightA) * fy), 0, d.iHeightA - 1);
                    const unsigned short* p = d.pImageA + (static_cast<long long>(y) * d.iWidthA + x) * 3;
                    for (int ch = 0; ch < 3; ++ch) rgb[ch] = p[ch];
                }
                out[c] = 0xFF000000u | (rgb[0] >> 8) << 16 | (rgb[1] >> 8) << 8 | (rgb[2] >> 8);
            }
        }
    });
}
