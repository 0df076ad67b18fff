/*
 * Fills shared stroke tables chunk by chunk from a seeded generator and draws the strokes straight
 * into the destination. In each chunk the driver writes the tables first, then four band tasks
 * take the strokes that fit inside their rows, and a single task takes what is left. The pending
 * flags carry the state between the two runs, so a stroke is not drawn twice. Strokes sample and
 * change the same picture, so their order affects the result. After the last chunk the drawn
 * picture is composited over a copy kept from before drawing.
 */
#include "MP_Hatching.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstddef>
#include <cstdint>

#include "MP_Arguments.h"
#include "MP_Engine.h"
#include "MP_HDRData.h"
#include "MP_KernelTable.h"
#include "MP_LayerComposite.h"
#include "MP_LightPasses.h"
#include "MP_Random.h"
#include "MP_Settings.h"
#include "MP_Status.h"

namespace {

// Start rows sweep from top to bottom once per chunk, so another chunk size changes the picture as
// well as the table space needed.
constexpr int kChunk = 65536;
constexpr int kBands = 4;

// What the stroke tasks read; the stroke tables of the chunk are filled on the driver's thread
// before the tasks run.
struct StrokeBlock {
    int width, height;
    int stride;  // 16-bit values per pixel of the picture drawn into
    float slant;
    int count;   // strokes of the chunk
    unsigned short* picture;
};

// (p (16384 - w) + c w) >> 14: a weight of 0 keeps the pixel exactly.
inline unsigned short mixed(int p, int c, int w) { return static_cast<unsigned short>((p * (16384 - w) + c * w) >> 14); }

void strokeTask(TaskFuncParams t)
{
    const StrokeBlock& b = *static_cast<const StrokeBlock*>(t.vparams);
    MP_drawHatchingStrokes(b.picture, b.width, b.height, b.stride, b.slant, b.count, t.y_start, t.y_end);
}

}  // namespace

// A stroke's midpoint lies within its own rows, so a band task reads and writes only inside its
// band and needs no locks.
void MP_drawHatchingStrokes(unsigned short* picture, int width, int height, int stride, float slant, int count,
                            int firstRow, int endRow)
{
    const float* xs = MP_temp_table;
    const float* ys = MP_temp2_table;
    const float* strengths = MP_temp3_table;
    const float* halves = MP_temp4_table;
    int* pending = MP_itemp_table;
    const int W = width, H = height;
    const std::size_t values = static_cast<std::size_t>(stride);
    for (int i = 0; i < count; ++i) {
        const int y0 = static_cast<int>(ys[i]);
        if (y0 < firstRow) continue;
        const float length = 2.0f * halves[i];
        const int y1 = y0 + static_cast<int>(length);
        if (y1 >= endRow || pending[i] != MP_HATCHING_PENDING) continue;  // only the drawing task touches the flag
        pending[i] = 0;
        if (y0 >= H || y1 < 0) continue;
        // A midpoint outside the picture takes the colour of the nearest edge pixel.
        const int cx = std::clamp(static_cast<int>(slant * length * 0.5f + xs[i]), 0, W - 1);
        const int cy = std::clamp(static_cast<int>(length * 0.5f + ys[i]), 0, H - 1);
        const unsigned short* cp = picture + (static_cast<std::size_t>(cy) * W + static_cast<std::size_t>(cx)) * values;
        const int c[3] = {cp[0], cp[1], cp[2]};
        const float strength = strengths[i];
        // The driver keeps half lengths at 1 or more, so the length is at least 2 and the division
        // is defined.
        const float step = 1.0f / length;
        float x = xs[i];
        const int last = std::min(y1, H - 1);
        // x advances in the loop header, so rows skipped by the continue still move the stroke
        // sideways and its visible part stays in line.
        for (int y = y0; y < last; ++y, x += slant) {
            const int xi = static_cast<int>(x);
            if (y < 0 || xi < 0 || xi >= W) continue;
            float taper = static_cast<float>(y - y0) * step;
            // For a length of 10, row 0 gives 0, row 4 gives 0.5, row 8 gives 1 and row 9 gives
            // 0.5: a slow rise and a quick fall.
            taper = taper < 0.8f ? taper * 1.25f : (taper - 0.8f) * -5.0f + 1.0f;
            // The strength is below 0.4 and the taper at most 1, so D stays below 1 and both
            // weights lie in 0..16383, as the mix requires.
            const float D = (1.0f - (x - static_cast<float>(xi))) * strength * taper;
            unsigned short* p = picture + (static_cast<std::size_t>(y) * W + static_cast<std::size_t>(xi)) * values;
            const int w1 = static_cast<int>(D * 16383.0f);
            for (int ch = 0; ch < 3; ++ch) p[ch] = mixed(p[ch], c[ch], w1);
            // Without this test the right-hand neighbour of the last column would be the first
            // pixel of the next row.
            if (xi + 1 < W) {
                const int w2 = static_cast<int>((1.0f - D) * strength * taper * 16383.0f);
                for (int ch = 0; ch < 3; ++ch) p[values + ch] = mixed(p[values + ch], c[ch], w2);
            }
        }
    }
}

int MP_calcPixelHatching(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                         MP_Params* params)
{
    static const MP_KernelEntry& kRow = MP_KernelRowOf(MP_calcPixelHatching);
    if (const int status = MP_CheckDriverArguments(width, height, src, dst, srcBpp, dstBpp, params);
        status != MP_SUCCESS)
        return status;
    if (height > INT_MAX / 3) return MP_NORESOLUTION;  // the final task spans three heights
    const float density = MP_unitSlider(params->p[0][0]);
    const float length = MP_unitSlider(params->p[1][0]);
    const float slant = (MP_unitSlider(params->p[2][0]) - 0.5f) * 4.0f;
    const float intensity = MP_unitSlider(params->p[3][0]);

    // The untouched picture, for the finish; nothing is written before it is had.
    const std::uint64_t pixels = static_cast<std::uint64_t>(width) * static_cast<std::uint64_t>(height);
    auto* untouched = static_cast<unsigned short*>(MP_UpdateBuffer(pixels * static_cast<std::uint64_t>(srcBpp)));
    if (!untouched) return MP_OUTOFMEMORY;
    const int srcStride = srcBpp / 2, dstStride = dstBpp / 2;
    // Must come before any drawing: in place, src and dst are the same memory and the strokes
    // overwrite it.
    if (const int status = MP_copyPictureBands(src, srcStride, untouched, srcStride, width, height);
        status != MP_SUCCESS)
        return status;
    if (const int status = MP_copyPictureBands(src, srcStride, dst, dstStride, width, height); status != MP_SUCCESS)
        return status;

    MP_UI_SetRandomSeed(305419896);
    // Sizes bounded whatever the record holds: at most 2^30 strokes, half lengths of at most 10^6 rows.
    const float strokes = (static_cast<float>(height) + static_cast<float>(width)) * 250.0f * (0.01f + 0.99f * density);
    // The comparison also keeps the float within int range before the cast. At 1000 x 1000,
    // density 0 gives about 5,000 strokes and density 1 about 500,000, which is eight chunks.
    const int N = strokes < 1073741824.0f ? static_cast<int>(strokes) : 1073741824;
    // With a height of 1024, preview scale 1 and length 1 this is 64, so strokes span about 64 to
    // 128 rows.
    float base = std::sqrt(params->previewscalingfactor) * std::pow(static_cast<float>(height), 0.6f) *
                 (0.01f + 0.99f * length);
    if (!(base >= 1.0f)) base = 1.0f;  // NaN or a non-positive preview scale
    if (base > 1.0e6f) base = 1.0e6f;
    // The count is set anew for each chunk after the record is built, so b must outlive the runs.
    StrokeBlock b{width, height, dstStride, slant, 0, dst};
    const TaskFuncParams record = MP_PassRecord(b, nullptr, nullptr, params);
    for (int c0 = 0; c0 < N; c0 += kChunk) {
        if (MP_isCalculatingCancelRequest.load() != 0) return MP_CANCELLED;
        const int c1 = std::min(c0 + kChunk, N);
        // In a chunk of 3, t is 4 and the start rows are -0.2, 0.15 and 0.5 times the height.
        const float t = static_cast<float>(c1 - c0 + 1);
        for (int j = 0; j < c1 - c0; ++j) {
            // Separate initialisers fix the order of the draws; calls placed inside one argument
            // list could run in any order.
            const int r1 = MP_rand(), r2 = MP_rand(), r3 = MP_rand();
            MP_temp_table[j] = (static_cast<float>(r1) / 32768.0f * 1.2f - 0.1f) * static_cast<float>(width);
            MP_temp2_table[j] = (static_cast<float>(j) / t * 1.4f - 0.2f) * static_cast<float>(height);
            MP_temp3_table[j] = static_cast<float>(r2) / 32768.0f * 0.4f * intensity;
            MP_temp4_table[j] = std::max(1.0f, base * (static_cast<float>(r3) / 32768.0f * 0.5f + 0.5f));
            MP_itemp_table[j] = MP_HATCHING_PENDING;
        }
        b.count = c1 - c0;
        if (const int status = MP_RunBands(strokeTask, record, height, kBands); status != MP_SUCCESS) return status;
        // Runs after the bands have finished, so strokes crossing a band border or the picture
        // edge are drawn by one task, on top of the chunk's other strokes.
        if (const int status = MP_RunBands(strokeTask, record, 3 * height, 1, -height); status != MP_SUCCESS)
            return status;
        MP_ReportProgress(static_cast<float>(c0) / static_cast<float>(N) * 0.9f);
    }
    return MP_CompositeLayer(width, height, untouched, dst, dst, srcBpp, dstBpp, params, kRow.layerRow,
                             kRow.geometryRow);
}
