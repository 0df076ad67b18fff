/*
 * Blends a second picture into the source under a luminance mask, or scatters dust particles from
 * a texture sheet over it. Both operators start with MP_BeginTextureOperator, which checks the
 * call and hands back the texture view. The blend computes its effect pixel by pixel in a callback
 * of MP_RunIntoScratch. The dust fixes its particles in a Dust record on the calling thread, lets
 * the bands draw them into a scratch copy, and then either copies that to the destination or feeds
 * it as a finished effect to MP_RunOperator.
 */
#include "MP_DoubleExposureDust.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <memory>
#include <new>

#include "MP_Display.h"
#include "MP_LightRecolour.h"
#include "MP_OperatorTail.h"
#include "MP_RadiusWindow.h"
#include "MP_Random.h"
#include "MP_Sampling.h"
#include "MP_TextureFamily.h"

namespace {

constexpr int kCell = 128;        // dust cell side in texels
constexpr int kCells = 16;        // cells of a sheet, 4 x 4
constexpr int kMaxParticles = 128;
// Four cells of 128 texels span 512 in each direction; the cell scan indexes that far with no
// bound test of its own.
constexpr int kDustSheet = 512;   // smallest sheet side
constexpr int kDustGreen = 64999;  // texels at or below this green are dust

// The particles of one run, fixed before any band starts.
struct Dust {
    int count = 0, side = 0;  // particles, pixels per particle side
    // 128 / side: a particle 256 pixels wide advances 0.5 texel a pixel, one of 64 pixels advances
    // 2.
    float step = 0.0f;        // texels per pixel
    int x[kMaxParticles], y[kMaxParticles];
    bool rows[kCells][kCell];  // cell row (or the row below it) holds dust
    // At most one of the two is above 0; the scale is 1024 for full strength.
    int black = 0, white = 0;  // C of the black or the white dust
};

// Draws every particle row that falls into [y0, y1) into the 16-bit RGB picture (3 values a pixel).
void drawDust(const Dust& d, const MP_TextureView& sheet, int width, int y0, int y1, unsigned short* picture)
{
    const int half = d.side / 2;
    for (int i = 0; i < d.count; ++i) {
        const int cell = i % kCells;
        // i % 4 is also the column of the cell because 16 is a multiple of 4: particle 21 takes
        // cell 5, column 1 and row 1, so A = 128 and B = 128.
        const float A = static_cast<float>((i % 4) * kCell), B = static_cast<float>((cell / 4) * kCell);
        for (int k = 0; k < d.side; ++k) {
            const int y = d.y[i] - half + k;
            // Each band walks all particles but writes just its own rows, so two bands never touch
            // the same pixel and overlaps follow the particle order however the picture is split.
            // k stays below side, which keeps k * step below 128 and inside the cell.
            if (y < y0 || y >= y1 || !d.rows[cell][static_cast<int>(static_cast<float>(k) * d.step)]) continue;
            const float ty = static_cast<float>(k) / static_cast<float>(d.side) * kCell + B;
            for (int m = 0; m < d.side; ++m) {
                const int x = d.x[i] - half + m;
                if (x < 0 || x >= width) continue;  // particles are cut at the edges, never wrapped
                const int g = MP_tex2D16intBilinearGreenToInt(sheet.width, sheet.height, sheet.texels16(),
                                                              static_cast<float>(m) * d.step + A, ty);
                if (g > kDustGreen) continue;
                unsigned short* p = picture + (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + x) * 3;
                if (d.white == 0) {
                    // Dark texels darken most: with black = 512 and g = 32768 the factor is 256 -
                    // 512 + 1024 = 768, so the channel keeps three quarters. The factor lies
                    // between 0 and 1024, so the product fits an int and the result 16 bits.
                    const int factor = ((d.black * g) >> 16) - d.black + 1024;
                    for (int c = 0; c < 3; ++c) p[c] = static_cast<unsigned short>((p[c] * factor) >> 10);
                } else {
                    for (int c = 0; c < 3; ++c) {
                        // 65000 - g is at least 1 here because greener texels were skipped. With
                        // white = 1024 and g = 60000 a channel of 20000 becomes 5000 + 20000 =
                        // 25000; a bright channel can pass 65535, hence the limit below.
                        const int v = ((((65000 - g) + p[c]) * d.white) >> 10) + ((p[c] * (1024 - d.white)) >> 10);
                        p[c] = static_cast<unsigned short>(std::min(v, 65535));
                    }
                }
            }
        }
    }
}

}  // namespace

// Everything the span callback reads (the texture view, the scaled copy, the mask table) is
// complete before the run starts and is not changed in it, so spans do not depend on each other.
int MP_calcPixelStructureDouble(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp,
                                int dstBpp, MP_Params* params)
{
    static const MP_KernelEntry& kRow = MP_KernelRowOf(MP_calcPixelStructureDouble);
    MP_TextureView tex;
    int status = MP_BeginTextureOperator(width, height, src, dst, srcBpp, dstBpp, params, 280, 291, 3, &tex);
    if (status != MP_SUCCESS) return status;
    if (srcBpp != 6) return MP_NORESOLUTION;  // the picture itself is scaled as 16-bit RGB
    const bool itself = MP_TextureSlotOf(280, 291, params->p[0][0]) == 280;
    const float k = 0.75f * MP_unitControl(params->p[1][0]), d = 2.0f * MP_unitControl(params->p[2][0]);
    const float saturationShift = 2.0f * MP_unitControl(params->p[3][0]) - 1.0f;
    const float px = MP_unitControl(params->p[4][0]), py = MP_unitControl(params->p[4][1]);
    const float lr = MP_unitControl(params->lumr), lg = MP_unitControl(params->lumg), lb = MP_unitControl(params->lumb);
    const int tw = tex.width, th = tex.height;
    // Stays null for the other slots, so the callback must test itself before it reads the buffer.
    // As a private copy it holds the unprocessed picture in an in-place run too.
    std::unique_ptr<unsigned short[]> scaled;
    if (itself) {
        scaled.reset(new (std::nothrow) unsigned short[static_cast<std::size_t>(tw) * static_cast<std::size_t>(th) * 3]);
        if (!scaled) return MP_OUTOFMEMORY;
        const float W = static_cast<float>(width), H = static_cast<float>(height);
        if ((status = MP_MT_zoomPreviewPicture(src, scaled.get(), static_cast<float>(tw), static_cast<float>(th),
                                               static_cast<float>(tw), W, H, 0.0f, 0.0f, W, H)) != MP_SUCCESS)
            return status;
    }
    std::unique_ptr<float[]> mask;
    if ((status = MP_MaskTableOf(params->p[5], mask)) != MP_SUCCESS) return status;
    const float* m = mask.get();
    const float W = static_cast<float>(width), H = static_cast<float>(height);
    return MP_RunIntoScratch(kRow, width, height, src, dst, srcBpp, dstBpp, params, [&](const MP_OperatorSpan& s) {
        // The rows cover half of the texture: py = 0.5 runs v from 0.25 to just below 0.75, py = 0
        // from 0.5 to just below 1, py = 1 from 0 to just below 0.5. No position leaves the
        // texture, so nothing has to be wrapped.
        const float v = 0.5f * static_cast<float>(s.y) / H + 0.5f * (1.0f - py);
        for (int i = 0; i < s.count(); ++i) {
            const float* o = s.o + 3 * i;
            float* e = s.e + 3 * i;
            // Each luminance weight is limited to 1 but their sum is not: three weights of 1 on a
            // white pixel would index 196605, hence the clamp to the table's last entry.
            const float w = m[std::clamp(static_cast<int>((lr * o[0] + lg * o[1] + lb * o[2]) * 65535.0f), 0, 65535)];
            // With k or w at 0 the formula below would return o anyway, so the sampling is skipped
            // and the stored 16-bit values are passed on.
            if (k <= 0.0f || w <= 0.0f) {
                const unsigned short* p = s.pixel(s.x0 + i, s.y);
                for (int c = 0; c < 3; ++c) e[c] = MP_unchangedEffect(p[c]);
                continue;
            }
            const float u = 0.5f * static_cast<float>(s.x0 + i) / W + 0.5f * (1.0f - px);
            const float3 t = itself ? MP_tex2D16intBilinear(tw, th, scaled.get(), u * tw, v * th)
                                    : MP_tex2D8intBilinear(tw, th, tex.texels8(), u * tw, v * th);
            const float second[3] = {t.r, t.g, t.b};
            float T[3];
            MP_recolourLight(second, 0.0f, saturationShift, false, T);
            for (int c = 0; c < 3; ++c) {
                // Contrast turns about 0.5: o = 0.4, k = 0.75, T = 0.75 and d = 2 give 0.1 + 1.0 *
                // 0.75 = 0.85. The clamp is needed because d = 2 stretches T from 0..1 to
                // -0.5..1.5.
                const float mix = std::clamp(o[c] * (1.0f - k) + ((T[c] - 0.5f) * d + 0.5f) * k, 0.0f, 1.0f);
                e[c] = o[c] * (1.0f - w) + mix * w;
            }
        }
    });
}

// The cell flags, the seed, the positions and the drawing follow in this order. All random draws
// happen before the bands start, since each one depends on those before it.
int MP_calcPixelStructureDust(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                              MP_Params* params)
{
    static const MP_KernelEntry& kRow = MP_KernelRowOf(MP_calcPixelStructureDust);
    MP_TextureView sheet;
    int status = MP_BeginTextureOperator(width, height, src, dst, srcBpp, dstBpp, params, 61, 67, 6, &sheet);
    if (status != MP_SUCCESS) return status;
    if (sheet.width < kDustSheet || sheet.height < kDustSheet) return MP_NORESOLUTION;  // cells would be read beyond it

    auto dust = std::make_unique<Dust>();
    const float density = MP_unitControl(params->p[1][0]), size = MP_unitControl(params->p[2][0]);
    const float strength = 2.0f * MP_unitControl(params->p[3][0]) - 1.0f;
    const float px = MP_unitControl(params->p[5][0]), py = MP_unitControl(params->p[5][1]);
    // Gives 1 to 128 particles, so the arrays of kMaxParticles entries are never overrun.
    dust->count = static_cast<int>(1.0f + 127.0f * density);
    // Tied to the longer picture side, so the particles keep their relative size at another
    // resolution: 6400 pixels at size 0.5 give 5 * 128 = 640 pixels.
    dust->side = static_cast<int>(static_cast<float>(std::max(width, height)) * size / 640.0f * kCell);
    // A small size can truncate side to 0; the test avoids the division, and drawDust is not
    // called then.
    dust->step = dust->side > 0 ? static_cast<float>(kCell) / static_cast<float>(dust->side) : 0.0f;
    if (strength >= 0.0f)
        dust->black = static_cast<int>(strength * 1024.0f);
    else
        dust->white = static_cast<int>(-strength * 1024.0f);
    const unsigned short* t = sheet.texels16();
    auto isDust = [&](int x, int y) { return t[(static_cast<std::size_t>(y) * sheet.width + x) * 3 + 1] <= kDustGreen; };
    for (int i = 0; i < kCells; ++i)
        for (int j = 0; j < kCell; ++j) {
            const int x0 = (i % 4) * kCell, y = (i / 4) * kCell + j;
            bool any = false;
            // The next row counts as well because the bilinear sample for a truncated row can
            // blend in texels from the row below; without it the rim of a speck could be skipped.
            // The last row of a cell looks at itself alone.
            for (int x = x0; x < x0 + kCell && !any; ++x) any = isDust(x, y) || (j + 1 < kCell && isDust(x, y + 1));
            dust->rows[i][j] = any;
        }
    // A fixed start makes the pattern independent of random numbers drawn earlier in the program.
    MP_UI_SetRandomSeed(305419896);
    const int draws = static_cast<int>(1000.0f * MP_unitControl(params->p[4][0]));
    for (int i = 0; i < draws; ++i) {
        // Separate declarators fix the order, a before b. a fills bits 16 to 30 of the new seed
        // and b bits 0 to 14, so the seed is never negative.
        const int a = MP_rand(), b = MP_rand();
        MP_UI_SetRandomSeed(((a & 0x7FFF) << 16) + (b & 0x7FFF));
    }
    for (int i = 0; i < dust->count; ++i) {
        // Width 1000, a draw of 0.8 and px = 0.5 give 1300, wrapped to 300. The largest draw with
        // px = 1 gives 2 * width, which one subtraction leaves at width; the clamp below then
        // makes it width - 1.
        int x = static_cast<int>(static_cast<float>(MP_rand() & 0x7FFF) / 32767.0f * width + width * px);
        if (x >= width) x -= width;
        int y = static_cast<int>(static_cast<float>(MP_rand() & 0x7FFF) / 32767.0f * height + height * py);
        if (y >= height) y -= height;
        dust->x[i] = std::clamp(x, 0, width - 1), dust->y[i] = std::clamp(y, 0, height - 1);
    }

    // The dust is drawn into a copy of the source, which then is the effect of the layer pass (or,
    // without layer, opacity or geometry, the result).
    const std::size_t pixels = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    // The scratch memory belongs to the engine and is not released here on any path.
    auto* dusted = static_cast<unsigned short*>(MP_UpdateBuffer(pixels * 3 * sizeof(unsigned short)));
    if (!dusted) return MP_OUTOFMEMORY;
    const int srcStride = srcBpp / 2;
    // A band copies its rows before it draws on them, so no copy can wipe out dust that is already
    // drawn.
    status = MP_ForEachBand(height, [&](int y0, int y1, int) {
        for (int y = y0; y < y1; ++y) {
            const std::size_t first = static_cast<std::size_t>(y) * static_cast<std::size_t>(width);
            MP_copySpanSource(src + first * srcStride, srcStride, dusted + first * 3, 3, width);
        }
        if (dust->side > 0) drawDust(*dust, sheet, width, y0, y1, dusted);
    });
    if (status != MP_SUCCESS) return status;
    // Has to run before the test below, which reads geometry_needed; options.geometryPrepared
    // later tells MP_RunOperator that this step is done.
    if ((status = MP_calcPrepareGeometry(width, height, kRow.geometryRow, params)) != MP_SUCCESS) return status;
    if (!MP_isFullTaskNeeded(MP_readLayerRow(params, kRow.layerRow), params->geometry_needed != 0)) {
        MP_copyScratchResult(dusted, 3, dst, dstBpp / 2, width, height);
        return MP_SUCCESS;
    }
    MP_OperatorOptions options;
    options.reportProgress = false;
    options.geometryPrepared = true;
    // src has not been written up to this point, so the layer pass mixes the dusted picture with
    // the original one even in an in-place run.
    return MP_RunOperator(
        kRow, width, height, src, dst, srcBpp, dstBpp, params,
        [&](const MP_OperatorSpan& s) {
            const unsigned short* p =
                dusted + (static_cast<std::size_t>(s.y) * static_cast<std::size_t>(width) + s.x0) * 3;
            for (int i = 0; i < 3 * s.count(); ++i) s.e[i] = MP_unchangedEffect(p[i]);
        },
        options);
}
