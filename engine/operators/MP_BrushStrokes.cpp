#include "MP_BrushStrokes.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <new>

#include "MP_Arguments.h"
#include "MP_HDRData.h"
#include "MP_KernelTable.h"
#include "MP_LayerComposite.h"
#include "MP_LightPasses.h"
#include "MP_ProgressSpan.h"
#include "MP_Random.h"
#include "MP_Relief.h"
#include "MP_Settings.h"
#include "MP_Status.h"
#include "MP_Textures.h"

namespace {

constexpr int kFirstBrush = 440, kLastBrush = 471;
constexpr float kReliefThreshold = 0.01f;

// What the stamp tasks of one layer read; refilled only between layers.
struct StampBlock {
    int width, height;
    int tw, th;
    int B;
    int k;  // opacity in 14 bits
    const unsigned short* source;
    int sourceStride;
    unsigned short* canvas;
    int canvasStride;
    const unsigned short* brush;
    const int* offset;            // 65,536 jitter offsets
    int lowest = 0, highest = 0;  // smallest and largest of them
    int columns = 0, rows = 0;    // stamps of the grid: x from -B in steps of 2B below W + B, y likewise
    // Per stamp of the grid, in row order: the mean colour under its brush (red, green, blue) and
    // 1 when any texel of the brush was inside the picture, else 0.
    unsigned short* means = nullptr;
};

// Texel index of each stamp offset 0 .. 2B - 1 along a side of n texels: trunc(k n / 2B) (for rows
// trunc(k / 2B n)), kept below n where single-precision rounding reaches it on large stamps.
inline int texelOf(int k, float inv, int n, bool rows)
{
    const float t = rows ? static_cast<float>(k) * inv * static_cast<float>(n)
                         : static_cast<float>(k) * static_cast<float>(n) * inv;
    const int i = static_cast<int>(t);
    return i < n ? i : n - 1;
}

constexpr int kTexelTable = 4096;  // stamp sides up to this use tables of texel offsets

// Where the stamp of the grid point (gx, gy) lies: its centre jittered by the layer's offsets.
struct Stamp {
    int top, left, y0, y1, x0, x1;
};
inline Stamp stampAt(const StampBlock& b, int gx, int gy)
{
    const int B = b.B;
    const int n =
        static_cast<int>(static_cast<float>(gx) * 0.1415926f * 17.0f + static_cast<float>(gy) * 0.71281826f * 31.0f);
    const int cx = gx + b.offset[n & 65535], cy = gy + b.offset[~n & 65535];
    Stamp st;
    st.top = cy - B;
    st.left = cx - B;
    st.y0 = std::max(0, st.top);
    st.y1 = std::min(b.height, cy + B);
    st.x0 = std::max(0, st.left);
    st.x1 = std::min(b.width, cx + B);
    return st;
}

// The brush texels of one layer: offsets of the green value of each stamp column within a texture
// row, and of each stamp row's texture row; the same for every stamp of the layer.
struct BrushTexels {
    const StampBlock& b;
    float inv;
    bool tables;
    int columnOffset[kTexelTable], rowOffset[kTexelTable];
    explicit BrushTexels(const StampBlock& block)
        : b(block), inv(1.0f / static_cast<float>(2 * block.B)), tables(2 * block.B <= kTexelTable)
    {
        if (tables)
            for (int k = 0; k < 2 * b.B; ++k) {
                columnOffset[k] = 3 * texelOf(k, inv, b.tw, false) + 1;
                rowOffset[k] = 3 * b.tw * texelOf(k, inv, b.th, true);
            }
    }
    const unsigned short* row(int k) const
    {
        return b.brush + (tables ? rowOffset[k] : 3 * b.tw * texelOf(k, inv, b.th, true));
    }
    int at(const unsigned short* r, int k) const
    {
        return r[tables ? columnOffset[k] : 3 * texelOf(k, inv, b.tw, false) + 1] >> 8;
    }
};

// The means of the stamps y_start .. y_end - 1 of the grid (counted in row order): the source under
// the brush's texels above 3, each value >> 3, averaged, times 8.
void meanTask(TaskFuncParams t)
{
    const StampBlock& b = *static_cast<const StampBlock*>(t.vparams);
    const BrushTexels texels(b);
    const std::size_t ss = static_cast<std::size_t>(b.sourceStride);
    for (int k = t.y_start; k < t.y_end; ++k) {
        const int gy = -b.B + 2 * b.B * (k / b.columns), gx = -b.B + 2 * b.B * (k % b.columns);
        const Stamp st = stampAt(b, gx, gy);
        std::int64_t sum[3] = {0, 0, 0}, count = 0;
        for (int y = st.y0; y < st.y1; ++y) {
            const unsigned short* mask = texels.row(y - st.top);
            const unsigned short* s =
                b.source + (static_cast<std::size_t>(y) * b.width + static_cast<std::size_t>(st.x0)) * ss;
            for (int x = st.x0; x < st.x1; ++x, s += ss)
                if (texels.at(mask, x - st.left) > 3) {
                    for (int c = 0; c < 3; ++c) sum[c] += s[c] >> 3;
                    ++count;
                }
        }
        unsigned short* m = b.means + 4 * static_cast<std::size_t>(k);
        for (int c = 0; c < 3; ++c) m[c] = count ? static_cast<unsigned short>(sum[c] / count * 8) : 0;
        m[3] = count ? 1 : 0;
    }
}

// Paints the rows y_start .. y_end - 1 of the canvas: every stamp of the grid in order, each mixing
// its mean into the canvas under its brush.
void stampTask(TaskFuncParams t)
{
    const StampBlock& b = *static_cast<const StampBlock*>(t.vparams);
    const BrushTexels texels(b);
    const int B = b.B;
    const std::size_t cs = static_cast<std::size_t>(b.canvasStride);
    const int keep = 16384 - b.k;
    for (int row = 0; row < b.rows; ++row) {
        const int gy = -B + 2 * B * row;
        // Rows of the grid whose stamps, jittered as far as the offsets reach, miss the band.
        if (gy + b.highest + B <= t.y_start || gy + b.lowest - B >= t.y_end) continue;
        for (int column = 0; column < b.columns; ++column) {
            const unsigned short* m = b.means + 4 * (static_cast<std::size_t>(row) * b.columns + column);
            if (m[3] == 0) continue;  // no texel of the brush is inside: nothing to paint
            const Stamp st = stampAt(b, -B + 2 * B * column, gy);
            const int p0 = std::max(st.y0, t.y_start), p1 = std::min(st.y1, t.y_end);
            if (p0 >= p1 || st.x0 >= st.x1) continue;
            for (int y = p0; y < p1; ++y) {
                const unsigned short* mask = texels.row(y - st.top);
                unsigned short* w =
                    b.canvas + (static_cast<std::size_t>(y) * b.width + static_cast<std::size_t>(st.x0)) * cs;
                for (int x = st.x0; x < st.x1; ++x, w += cs) {
                    const int a = texels.at(mask, x - st.left);
                    if (a <= 3) continue;
                    for (int c = 0; c < 3; ++c) {
                        const int v = (keep * w[c] + m[c] * b.k) >> 14;
                        w[c] = static_cast<unsigned short>((v * a + w[c] * (256 - a)) >> 8);
                    }
                }
            }
        }
    }
}

}  // namespace

int MP_calcPixelPaintbrush(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                           MP_Params* params)
{
    static const MP_KernelEntry& kRow = MP_KernelRowOf(MP_calcPixelPaintbrush);
    if (const int status = MP_CheckDriverArguments(width, height, src, dst, srcBpp, dstBpp, params);
        status != MP_SUCCESS)
        return status;
    const int slot = std::clamp(kFirstBrush + static_cast<int>(31.0f * MP_unitSlider(params->p[0][0]) + 0.05f),
                                kFirstBrush, kLastBrush);
    const auto* brush = static_cast<const unsigned short*>(MP_UI_GetTexturePointer(slot));
    const int tw = MP_UI_GetTextureSizeX(slot), th = MP_UI_GetTextureSizeY(slot);
    if (!brush || tw <= 0 || th <= 0 || MP_UI_GetTextureItemsize(slot) != 6) return MP_OUTOFMEMORY;
    const int layers = static_cast<int>(95.0f * MP_unitSlider(params->p[1][0]) + 5.0f);
    const float size = MP_unitSlider(params->p[2][0]);
    const float opacity = MP_unitSlider(params->p[3][0]);
    const int steps = static_cast<int>(MP_unitSlider(params->p[4][0]) * 1000.0f);
    const float relief = MP_unitSlider(params->p[5][0]);

    // The relief's record (the rows as they came in, before the finish prepares the areas) and the
    // canvas; the relief's scratch is had before anything is written.
    const std::uint64_t pixels = static_cast<std::uint64_t>(width) * static_cast<std::uint64_t>(height);
    const int srcStride = srcBpp / 2, dstStride = dstBpp / 2;
    std::unique_ptr<MP_Params> wax(relief > kReliefThreshold ? new (std::nothrow) MP_Params(*params) : nullptr);
    std::unique_ptr<unsigned short[]> canvas(
        new (std::nothrow) unsigned short[pixels * static_cast<std::uint64_t>(dstStride)]);
    if (!canvas || (relief > kReliefThreshold && !wax)) return MP_OUTOFMEMORY;
    if (wax) {
        const float position[2] = {params->p[6][0], params->p[6][1]};
        std::memcpy(wax->p[4], params->p[kRow.geometryRow], sizeof(wax->p[4]));
        wax->p[0][0] = 0.1f;
        wax->p[1][0] = 0.5f;
        wax->p[2][0] = position[0];
        wax->p[2][1] = position[1];
        wax->p[3][0] = 0.0f;
        wax->p[3][1] = relief * 100.0f;
        const std::uint64_t sums =
            (static_cast<std::uint64_t>(width) + 1) * (static_cast<std::uint64_t>(height) + 1) * 4;
        if (!MP_UpdateBuffer(sums)) return MP_OUTOFMEMORY;
    }
    if (const int status = MP_copyPictureBands(src, srcStride, canvas.get(), dstStride, width, height);
        status != MP_SUCCESS)
        return status;

    MP_UI_SetRandomSeed(305419896);
    for (int i = 0; i < steps; ++i) {
        const int r = MP_rand();
        MP_UI_SetRandomSeed(r * 65536 + MP_rand());
    }
    const float S = size * params->previewscalingfactor * static_cast<float>(tw) * 3.0f;
    StampBlock b{width, height, tw, th, 1, static_cast<int>(16384.0f * opacity), src, srcStride, canvas.get(),
                 dstStride, brush, MP_itemp_table};
    const auto halfSide = [&](int i) {
        const float raw = (1.0f - 0.8f * static_cast<float>(i - 1) / static_cast<float>(layers)) * S;
        return raw < 1.0f ? 1 : (raw < 1.0e6f ? static_cast<int>(raw) : 1000000);
    };
    const auto gridSide = [](int n, int B) { return (n + 2 * B - 1) / (2 * B) + 1; };  // points -B + 2Bk < n + B
    // The means of the layer with the most stamps (the smallest half-side) fit every layer's.
    int smallest = halfSide(1);
    for (int i = 2; i <= layers; ++i) smallest = std::min(smallest, halfSide(i));
    const std::uint64_t stamps =
        static_cast<std::uint64_t>(gridSide(width, smallest)) * static_cast<std::uint64_t>(gridSide(height, smallest));
    if (stamps > static_cast<std::uint64_t>(INT32_MAX)) return MP_OUTOFMEMORY;
    std::unique_ptr<unsigned short[]> means(new (std::nothrow) unsigned short[4 * stamps]);
    if (!means) return MP_OUTOFMEMORY;
    b.means = means.get();
    const TaskFuncParams record = MP_PassRecord(b, nullptr, nullptr, params);
    for (int i = 1; i <= layers; ++i) {
        if (MP_isCalculatingCancelRequest.load() != 0) return MP_CANCELLED;
        b.B = halfSide(i);
        for (int j = 0; j < 65536; ++j) MP_itemp_table[j] = MP_rand() % (2 * b.B) - b.B;
        const auto [lowest, highest] = std::minmax_element(MP_itemp_table, MP_itemp_table + 65536);
        b.lowest = *lowest;
        b.highest = *highest;
        b.columns = gridSide(width, b.B);
        b.rows = gridSide(height, b.B);
        if (const int status = MP_RunBandsOneBatch(meanTask, record, b.columns * b.rows); status != MP_SUCCESS)
            return status;
        if (const int status = MP_RunBandsOneBatch(stampTask, record, height); status != MP_SUCCESS) return status;
        if ((i - 1) % 4 == 0) MP_ReportProgress(static_cast<float>(i) / static_cast<float>(layers) * 0.9f);
    }

    if (const int status = MP_CompositeLayer(width, height, src, canvas.get(), dst, srcBpp, dstBpp, params,
                                             kRow.layerRow, kRow.geometryRow);
        status != MP_SUCCESS)
        return status;
    canvas.reset();
    if (!wax) return MP_SUCCESS;
    return MP_WithinProgress(0.9f, 1.0f,
                             [&] { return MP_calcPixelWaxPaint(width, height, dst, dst, dstBpp, dstBpp, wax.get()); });
}
