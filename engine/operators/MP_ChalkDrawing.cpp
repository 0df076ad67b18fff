/*
 * Builds a chalk drawing from four planes in a fixed chain. The smoothed copy A yields the colour
 * map B and the detail map C, C is stamped as dabs into the chalk map D, and D is grained,
 * stretched and finally used as the mixing weight between B and the board. B and C must be
 * complete before the last mix, because that step reuses A for the finished drawing. Each stage
 * returns its status at once on failure. The source is read again in the mix and in the closing
 * composite.
 */
#include "MP_ChalkDrawing.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>

#include "MP_Arguments.h"
#include "MP_DenoiseMinMax.h"
#include "MP_Engine.h"
#include "MP_KernelTable.h"
#include "MP_LayerComposite.h"
#include "MP_LightPasses.h"
#include "MP_ProgressSpan.h"
#include "MP_Sampling.h"
#include "MP_StampMax.h"
#include "MP_Status.h"
#include "MP_Textures.h"

namespace {

constexpr int kFirstPaper = 510, kLastPaper = 513;
constexpr float kUnit = 1.0f / 65535.0f;

// The record of the smoothing step: "Schärfe" 1, a flat mask at 1, normal mode at 100 %, no areas.
void smoothingRecord(MP_Params& p)
{
    // Only rows 0 to 3 are overwritten; all other settings stay as they came in with the caller's
    // record.
    p.p[0][0] = 1.0f;
    // The row holds x, y pairs, so the six points lie at x = 0, 0.2 .. 1.0, all with y = 1.
    for (int k = 0; k < 6; ++k) {
        p.p[1][2 * k] = 0.2f * static_cast<float>(k);
        p.p[1][2 * k + 1] = 1.0f;
    }
    p.p[2][0] = 0.0f;
    p.p[2][1] = 100.0f;
    std::memset(p.p[3], 0, sizeof(p.p[3]));
}

// Owns the working planes of one call and frees them on every return path. The arrays start
// uninitialised.
struct Planes {
    std::size_t pixels = 0;
    std::unique_ptr<unsigned short[]> drawing, colours, detail, chalk;  // A, B, C, D
    bool allocate(std::size_t n, int drawingStride)
    {
        pixels = n;
        // Each allocation is tried only if the one before succeeded, so a non-null last plane
        // proves that all four exist.
        drawing.reset(new (std::nothrow) unsigned short[n * static_cast<std::size_t>(drawingStride)]);
        colours.reset(drawing ? new (std::nothrow) unsigned short[n * 3] : nullptr);
        detail.reset(colours ? new (std::nothrow) unsigned short[n] : nullptr);
        chalk.reset(detail ? new (std::nothrow) unsigned short[n] : nullptr);
        return chalk != nullptr;
    }
};

// The colour brought to full brightness after the mix towards white by k / 16384.
void colourMapPixel(const unsigned short* in, int k, unsigned short* out)
{
    // The + 1 keeps every component above 0, so the length below is never 0 and black comes out
    // white. The sum before the shift is at most 16384 * 65535 = 1073725440, which fits an int.
    // With k = 0, (32768, 16384, 0) becomes about (65535, 32768, 1).
    float f[3];
    for (int c = 0; c < 3; ++c)
        f[c] = static_cast<float>(((k * 65535 + in[c] * (16384 - k)) >> 14) + 1) * kUnit;
    const float l = 1.0f / std::sqrt(f[0] * f[0] + f[1] * f[1] + f[2] * f[2]);
    const float m = 65535.0f / std::max({f[0] * l, f[1] * l, f[2] * l});
    for (int c = 0; c < 3; ++c) {
        const float v = f[c] * l * m;
        // Float rounding may land just above 65535, which the 16-bit conversion could not hold.
        out[c] = static_cast<unsigned short>(v < 65535.0f ? v : 65535.0f);
    }
}

// One dab of height o and radius r at (x, y) into the chalk map.
void stampDab(unsigned short* chalk, int width, int height, int x, int y, int r, int o)
{
    // Needs r > 0, which the caller checks before stamping.
    const float inv = 1.0f / static_cast<float>(r * r);
    const int y0 = std::max(0, y - r), y1 = std::min(height - 1, y + r);
    for (int yy = y0; yy <= y1; ++yy) {
        const int dy = yy - y;
        const int rest = r * r - dy * dy;
        // The rows at distance r have nothing inside the circle. Skipping them also leaves rest >=
        // 1, so the loop that lowers reach stops at 0 at the latest.
        if (rest <= 0) continue;
        // The root is only a first guess that the two loops correct to the largest whole reach
        // inside the circle. For r = 5 and dy = 3, rest is 16, the root gives 4, and 4 * 4 >= 16
        // lowers it to 3.
        int reach = static_cast<int>(std::sqrt(static_cast<float>(rest)));
        while (reach * reach >= rest) --reach;  // d^2 < r^2 strictly
        while ((reach + 1) * (reach + 1) < rest) ++reach;
        const int x0 = std::max(0, x - reach), x1 = std::min(width - 1, x + reach);
        unsigned short* row = chalk + static_cast<std::size_t>(yy) * static_cast<std::size_t>(width);
        for (int xx = x0; xx <= x1; ++xx) {
            const int dx = xx - x;
            const float d2 = static_cast<float>(dx * dx + dy * dy);
            // Falls from o at the centre towards 0 at the rim: with r = 5 and o = 40000, a pixel 3
            // away gets about 25600.
            const auto v = static_cast<unsigned short>((1.0f - d2 * inv) * static_cast<float>(o));
            // The plain comparison spares the costlier update when the entry is already high
            // enough. Entries only grow while stamping, so an outdated reading costs at most one
            // needless update.
            if (v > MP_stampedValue(row, static_cast<std::size_t>(xx))) MP_stampMax(row, static_cast<std::size_t>(xx), v);
        }
    }
}

}  // namespace

int MP_calcPixelChalkPaint(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                           MP_Params* params)
{
    static const MP_KernelEntry& kRow = MP_KernelRowOf(MP_calcPixelChalkPaint);
    if (const int status = MP_CheckDriverArguments(width, height, src, dst, srcBpp, dstBpp, params);
        status != MP_SUCCESS)
        return status;
    // The 0.05 lets a slider slightly under a third still count: 0.32 gives 1.01 and so type 1.
    const int type = std::clamp(static_cast<int>(3.0f * MP_unitSlider(params->p[0][0]) + 0.05f), 0, 3);
    const int slot = std::clamp(kFirstPaper + type, kFirstPaper, kLastPaper);
    const auto* paper = static_cast<const unsigned char*>(MP_UI_GetTexturePointer(slot));
    const int Wt = MP_UI_GetTextureSizeX(slot), Ht = MP_UI_GetTextureSizeY(slot);
    if (!paper || Wt <= 0 || Ht <= 0 || MP_UI_GetTextureItemsize(slot) != 3) return MP_OUTOFMEMORY;
    const float details = MP_unitSlider(params->p[1][0]);
    const float fineness = MP_unitSlider(params->p[2][0]);
    const float bleach = MP_unitSlider(params->p[3][0]);
    const float blend = MP_unitSlider(params->p[4][0]);
    const float board[3] = {params->p[5][2], params->p[5][3], params->p[5][4]};

    const std::size_t W = static_cast<std::size_t>(width);
    const int srcStride = srcBpp / 2, drawStride = dstBpp / 2;
    Planes planes;
    // A copy, so that preparing the smoothing step leaves the caller's record as it is for the
    // final composite.
    std::unique_ptr<MP_Params> smoothing(new (std::nothrow) MP_Params(*params));
    if (!smoothing || !planes.allocate(W * static_cast<std::size_t>(height), drawStride)) return MP_OUTOFMEMORY;
    // A uses the destination's stride, while B always has three values a pixel and C and D one.
    unsigned short* A = planes.drawing.get();
    unsigned short* B = planes.colours.get();
    unsigned short* C = planes.detail.get();
    unsigned short* D = planes.chalk.get();

    smoothingRecord(*smoothing);
    int status = MP_WithinProgress(0.0f, 0.1f, [&] {
        return MP_calcPixelDeNoiseMinMax(width, height, src, A, srcBpp, dstBpp, smoothing.get());
    });
    if (status != MP_SUCCESS) return status;

    // Colour map.
    const int k = static_cast<int>(16384.0f * bleach);
    status = MP_ForEachBand(height, [&](int y0, int y1, int) {
        for (std::size_t i = static_cast<std::size_t>(y0) * W; i < static_cast<std::size_t>(y1) * W; ++i)
            colourMapPixel(A + i * drawStride, k, B + 3 * i);
    });
    if (status != MP_SUCCESS) return status;

    // Detail curve and detail map.
    const float e = (1.0f - std::sqrt(details)) * 0.65f + 0.25f;
    // The curve lies in the engine's shared table and not in this call's memory, so nothing may
    // overwrite it before the detail pass has finished.
    float* curve = MP_temp_table;
    status = MP_ForEachBand(65536, [&](int i0, int i1, int) {
        for (int i = i0; i < i1; ++i) {
            // Subtracting 0.2 silences weak differences. An index of 4096 gives about 24576 at
            // full details (0.0625^0.25 = 0.5), but 0 at details 0.
            const float v = std::pow(static_cast<float>(i) * kUnit, e) - 0.2f;
            curve[i] = v < 0.0f ? 0.0f : v / 0.8f * 65535.0f;
        }
    });
    if (status != MP_SUCCESS) return status;
    status = MP_ForEachBand(height, [&](int y0, int y1, int) {
        auto sum = [&](int x, int y) {
            const unsigned short* p = A + (static_cast<std::size_t>(y) * W + static_cast<std::size_t>(x)) * drawStride;
            return p[0] + p[1] + p[2];
        };
        for (int y = y0; y < y1; ++y)
            for (int x = 0; x < width; ++x) {
                const int s = sum(x, y);
                // Largest possible total is 8 * 196605; the shift and the division bring it to
                // 65535, exactly the last table index. If all eight neighbours differ by 100 in
                // each channel, 2400 becomes 300 and then 100.
                int total = 0;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx)
                        if (dx != 0 || dy != 0)
                            total += std::abs(s - sum(std::clamp(x + dx, 0, width - 1), std::clamp(y + dy, 0, height - 1)));
                const float v = curve[(total >> 3) / 3];
                C[static_cast<std::size_t>(y) * W + static_cast<std::size_t>(x)] =
                    static_cast<unsigned short>(v < 65535.0f ? v : 65535.0f);
            }
    });
    if (status != MP_SUCCESS) return status;

    // Chalk map: dabs stamped across band borders, combined by maximum.
    std::memset(D, 0, planes.pixels * sizeof(unsigned short));
    // The floor of 7 holds up to a longer side of 350 pixels. At 4000 pixels E is 80, and c runs
    // from 80 at fineness 0 down to 40 at 1.
    const float E = std::max(7.0f, 0.02f * static_cast<float>(std::max(width, height)));
    const float c = ((1.0f - fineness) * 0.5f + 0.5f) * E;
    status = MP_WithinProgress(0.1f, 0.8f, [&] {
        return MP_ForEachBandBatched(height, true, [&](int y0, int y1, int) {
            for (int y = y0; y < y1; ++y)
                for (int x = 0; x < width; ++x) {
                    const int o = C[static_cast<std::size_t>(y) * W + static_cast<std::size_t>(x)];
                    const int r = static_cast<int>(static_cast<float>(o) * kUnit * c);
                    // Radius 0 leaves flat areas without chalk and keeps stampDab from dividing by
                    // 0. With c = 80, a pixel needs a detail value of at least 820.
                    if (r > 0) stampDab(D, width, height, x, y, r, o);
                }
        });
    });
    if (status != MP_SUCCESS) return status;

    // Paper grain.
    const float scale = (fineness * 20.0f + 2.0f) * (type == 1 || type == 2 ? 0.4f : 1.0f);
    const float m = static_cast<float>(std::max(width, height));
    status = MP_ForEachBand(height, [&](int y0, int y1, int) {
        for (int y = y0; y < y1; ++y) {
            // Both axes divide by the longer side, so the grain keeps its proportions in pictures
            // that are not square. Coordinates left of or above the middle are negative and rely
            // on the sampler's wrapping.
            const float v = (static_cast<float>(y) / m - 0.5f) * static_cast<float>(Ht) * scale;
            unsigned short* row = D + static_cast<std::size_t>(y) * W;
            for (int x = 0; x < width; ++x) {
                const float u = (static_cast<float>(x) / m - 0.5f) * static_cast<float>(Wt) * scale;
                const int g = MP_tex2D8intBilinearSeemlessGToInt(Wt, Ht, paper, u, v);
                // Shifting g first keeps the product within an int: 16320 * 65535 fits, 65280 *
                // 65535 would not.
                row[x] = static_cast<unsigned short>(((g >> 2) * row[x]) >> 14);
            }
        }
    });
    if (status != MP_SUCCESS) return status;

    // Stretch to a largest value of 65535.
    std::atomic<int> largest{0};
    status = MP_ForEachBand(height, [&](int y0, int y1, int) {
        int most = 0;
        for (std::size_t i = static_cast<std::size_t>(y0) * W; i < static_cast<std::size_t>(y1) * W; ++i)
            most = std::max<int>(most, D[i]);
        // Each band merges its own maximum once. A failed exchange reloads seen, so the loop ends
        // when the value is stored or another band's is at least as large.
        int seen = largest.load();
        while (most > seen && !largest.compare_exchange_weak(seen, most)) {
        }
    });
    if (status != MP_SUCCESS) return status;
    const int M = largest.load();
    // With M = 0 every entry is 0 and stays 0 under the finite factor, leaving only the board. M =
    // 13107 gives a factor of 5.
    const float stretch = M == 0 ? 999.99994f : 1.0f / (static_cast<float>(M) / 65535.0f);
    status = MP_ForEachBand(height, [&](int y0, int y1, int) {
        for (std::size_t i = static_cast<std::size_t>(y0) * W; i < static_cast<std::size_t>(y1) * W; ++i) {
            const float v = static_cast<float>(D[i]) * stretch;
            D[i] = static_cast<unsigned short>(v < 65535.0f ? v : 65535.0f);  // rounding must not wrap to 0
        }
    });
    if (status != MP_SUCCESS) return status;

    // Chalk on the board, into A.
    const float background[3] = {board[0] * 65535.0f * (1.0f - blend), board[1] * 65535.0f * (1.0f - blend),
                                 board[2] * 65535.0f * (1.0f - blend)};
    status = MP_ForEachBand(height, [&](int y0, int y1, int) {
        for (std::size_t i = static_cast<std::size_t>(y0) * W; i < static_cast<std::size_t>(y1) * W; ++i) {
            const float a = static_cast<float>(D[i]) * kUnit;
            const unsigned short* s = src + i * srcStride;
            unsigned short* out = A + i * drawStride;
            for (int ch = 0; ch < 3; ++ch) {
                // With B = 60000, S = 20000, a blend of 0.25 and a black board, a = 0.5 gives
                // 30000 + 2500 = 32500.
                const float v = static_cast<float>(B[3 * i + ch]) * a +
                                (static_cast<float>(s[ch]) * blend + background[ch]) * (1.0f - a);
                // The board colour is not limited on reading, so this clamp at both ends is what
                // keeps the channel in range.
                out[ch] = static_cast<unsigned short>(v > 0.0f ? (v < 65535.0f ? v : 65535.0f) : 0.0f);
            }
        }
    });
    if (status != MP_SUCCESS) return status;
    MP_ReportProgress(0.9f);
    return MP_CompositeLayer(width, height, src, A, dst, srcBpp, dstBpp, params, kRow.layerRow, kRow.geometryRow);
}
