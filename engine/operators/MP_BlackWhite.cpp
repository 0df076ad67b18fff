/*
 * Turns colour pictures into black and white by a local threshold or a hue-weighted grey, and
 * stretches contrast between two levels found from a histogram. The threshold first builds a full
 * map of 8-bit levels and then slides a window count along each span; the grey needs nothing but
 * its own pixel. Both give their effect colours to MP_RunOperator. The stretch instead runs a
 * histogram pass, leaves its black and white levels in params for MP_calcPixelbwpoint, and does
 * its own layer handling afterwards.
 */
#include "MP_BlackWhite.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <new>

#include "MP_Arguments.h"
#include "MP_BlackWhitePoint.h"
#include "MP_ColorBalance.h"
#include "MP_LayerComposite.h"
#include "MP_OperatorTail.h"
#include "MP_RadiusWindow.h"
#include "MP_TonalPasses.h"

namespace {
constexpr int kLevels = 65536;
// Sizes the histogram allocation and is also the band count given to MP_RunBands; the two must
// agree, because task_index selects the histogram a band writes.
constexpr int kHistogramBands = 8;
constexpr float kToUnit = 1.5259022e-5f;

// Hue weight for H in 0..360 from the six weights 60 degrees apart (red at 0).
inline float hueWeight(float H, const float* w)
{
    // H = 360 would give sector 6; held at 5, it lands on the far end of the last sector and so
    // takes the red weight w[0], the same as H = 0.
    int sector = static_cast<int>(H * 0.016666668f);
    if (sector < 0) sector = 0;
    if (sector > 5) sector = 5;
    const float start = 60.0f * static_cast<float>(sector);
    const float a = w[sector], b = w[(sector + 1) % 6];
    // Linear between the two neighbours: H = 90 lies in sector 1, start = 60, and gives (30 w[1] +
    // 30 w[2]) / 60, half of each.
    return ((start + 60.0f - H) * a + (H - start) * b) * 0.016666668f;
}

// The rows of a pixel's threshold window: each row's 8-bit levels and its lattice columns dx =
// first, first + t, ... last (first = -D, last the largest lattice offset not above D). The window
// of x + t holds the columns of the window of x shifted by one lattice step, so sliding drops the
// column x + first of each row and adds x + t + last.
struct WindowRows {
    // Number of filled entries in the three arrays, which hold one entry per lattice row inside
    // the picture, at most one for each dy from -radius to radius.
    int count = 0;
    const unsigned char* level[2 * MP_MAX_KERNEL_HEIGHT + 1];
    int first[2 * MP_MAX_KERNEL_HEIGHT + 1];
    int last[2 * MP_MAX_KERNEL_HEIGHT + 1];
};

// Level counts of a window, with 16 coarse bins so the count below a level takes at most 31 adds.
struct LevelCounts {
    int bins[256] = {};
    int coarse[16] = {};
    int n = 0;
    void add(unsigned char v)
    {
        ++bins[v];
        ++coarse[v >> 4];
        ++n;
    }
    // Only for a level added before; otherwise the counts go negative and below() is wrong for the
    // rest of the slide.
    void remove(unsigned char v)
    {
        --bins[v];
        --coarse[v >> 4];
        --n;
    }
    // Samples with a level below T (0..256).
    int below(int T) const
    {
        int sum = 0;
        // T = 200 adds coarse bins 0..11 and then the single levels 192..199. T = 256 gives block
        // 16, so the coarse bins cover everything and the second loop does not run.
        const int block = T >> 4;
        for (int b = 0; b < block; ++b) sum += coarse[b];
        for (int v = block << 4; v < T; ++v) sum += bins[v];
        return sum;
    }
};

// Grey of one pixel on the 0..65535 scale.
inline float greyOf(float r, float g, float b, const float* w)
{
    const float mx = std::max({r, g, b});
    // Leaves before the division by mx below; black has neither hue nor saturation.
    if (mx <= 0.0f) return 0.0f;
    float C = mx - std::min({r, g, b});
    // A neutral pixel would divide 0 by 0 in the hue. With 0.001 the hue becomes 0 and, on the
    // 0..65535 scale, S is at most 0.001, so the red weight has next to no influence.
    if (!(C > 0.0f)) C = 0.001f;
    const float S = C / mx;
    float h6;
    if (r == mx)
        h6 = (g - b) / C;
    else if (g == mx)
        h6 = (b - r) / C + 2.0f;
    else
        h6 = (r - g) / C + 4.0f;
    float H = 60.0f * h6;
    // Red as the maximum with more blue than green gives a negative hue: -30 becomes 330.
    if (H < 0.0f) H += 360.0f;
    // The hue weight counts in proportion to saturation, and the unsaturated share has weight 1,
    // so greys keep their tone whatever the six weights are. Pure red of 65535 with w[0] = 1 gives
    // 65535 * 0.3333, about 21843.
    return (S * hueWeight(H, w) + (1.0f - S)) * (r + g + b) * 0.3333f;
}
}  // namespace

// Decides white or black for each pixel by its rank among the levels of its window: white needs
// more than the share q of the samples below it. With 100 samples and q = 0.5, k0 is 50 and at
// least 51 must lie below. The mask curve then mixes that decision with the source colour.
int MP_calcPixelBlackWhite(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                           MP_Params* params)
{
    static const MP_KernelEntry& kRow = MP_KernelRowOf(MP_calcPixelBlackWhite);
    if (const int status = MP_CheckDriverArguments(width, height, src, dst, srcBpp, dstBpp, params);
        status != MP_SUCCESS)
        return status;
    const MP_RadiusStep rs = MP_calcRadiusStep(params, MP_MAX_EH_KERNELSIZE);
    const float q = params->p[1][0];
    const std::size_t pixels = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    const std::unique_ptr<unsigned char[]> map(new (std::nothrow) unsigned char[pixels]);
    const std::unique_ptr<float[]> mask(new (std::nothrow) float[MP_MASK_TABLE_SIZE]);
    if (!map || !mask) return MP_OUTOFMEMORY;
    MP_RadiusWindow window;
    int status = window.prepare(width, height, rs, params, false);
    if (status != MP_SUCCESS) return status;
    const MP_IntegerLuminance weights = MP_integerLuminance(params, 16384.0f);
    const std::size_t stride = static_cast<std::size_t>(srcBpp / 2);
    unsigned char* levels = map.get();
    // The map has to be finished for the whole picture before the operator runs, since a window
    // reads rows that belong to other bands.
    status = MP_ForEachBand(height, [&](int y0, int y1, int) {
        const std::size_t end = static_cast<std::size_t>(y1) * static_cast<std::size_t>(width);
        for (std::size_t i = static_cast<std::size_t>(y0) * static_cast<std::size_t>(width); i < end; ++i) {
            const std::int64_t m = weights.of(src + i * stride) >> 14;
            levels[i] = static_cast<unsigned char>((m & 65535) >> 8);
        }
    });
    if (status != MP_SUCCESS) return status;
    if ((status = MP_curveTable(params->p[2], mask.get())) != MP_SUCCESS) return status;
    const float lum[3] = {params->lumr, params->lumg, params->lumb};
    const float* k = mask.get();
    // White when L >= A, A = (k0-th smallest level + 1) / 256: that is when more than k0 samples lie
    // below T = floor(256 L), T counted as a level. The window's levels are counted once per span and
    // lattice phase and then slid along the row (see WindowRows).
    const int W = width, t = window.step;
    const bool panorama = window.panorama;
    // Maps a window column to a picture column, or -1 where there is none. The remainder of a
    // negative number is negative in C++, so panorama adds W: -3 becomes W - 3.
    const auto column = [W, panorama](int c) {
        if (panorama) {
            c %= W;
            return c < 0 ? c + W : c;
        }
        return c < 0 || c >= W ? -1 : c;
    };
    return MP_RunOperator(kRow, width, height, src, dst, srcBpp, dstBpp, params, [&](const MP_OperatorSpan& s) {
        WindowRows rows;
        int dy0, dy1;
        window.rows(s.y, dy0, dy1);
        for (int dy = dy0; dy <= dy1; dy += t) {
            const int D = window.half[dy + window.radius];
            rows.level[rows.count] = levels + static_cast<std::size_t>(s.y + dy) * static_cast<std::size_t>(W);
            rows.first[rows.count] = -D;
            // Largest lattice offset within D: D = 5, t = 3 gives -5 + 3 * 3 = 4, the columns -5,
            // -2, 1, 4.
            rows.last[rows.count] = -D + (2 * D / t) * t;
            ++rows.count;
        }
        // Pixels t apart share a lattice, so each of the t phases slides its own count and every
        // pixel of the span is visited once. The second test covers spans shorter than t.
        for (int phase = s.x0; phase < s.x0 + t && phase < s.x1; ++phase) {
            LevelCounts counts;
            for (int r = 0; r < rows.count; ++r)
                for (int dx = rows.first[r]; dx <= rows.last[r]; dx += t)
                    if (const int c = column(phase + dx); c >= 0) counts.add(rows.level[r][c]);
            for (int x = phase; x < s.x1; x += t) {
                // The first pixel of a phase has its full window counted already; later ones only
                // swap one column per row.
                if (x != phase)
                    for (int r = 0; r < rows.count; ++r) {
                        // Goes through the same column() mapping as the add did, so clipped
                        // columns are skipped on both sides and a panorama column met twice by a
                        // wide window is also removed twice.
                        if (const int c = column(x - t + rows.first[r]); c >= 0) counts.remove(rows.level[r][c]);
                        if (const int c = column(x + rows.last[r]); c >= 0) counts.add(rows.level[r][c]);
                    }
                const int i = x - s.x0;
                const float* o = s.o + 3 * i;
                const float L = lum[0] * o[0] + lum[1] * o[1] + lum[2] * o[2];
                const float fT = std::floor(L * 256.0f);
                const int T = fT < 0.0f ? 0 : (fT > 256.0f ? 256 : static_cast<int>(fT));
                // Taken from the count, not from the window size, because clipping at the borders
                // leaves fewer samples there.
                const int n = counts.n;
                const int k0 = static_cast<int>(static_cast<float>(n) * q);
                bool white;
                // Shares outside the usual range get fixed thresholds: a negative k0 makes every L
                // from 0 up white, and k0 >= n, which can never be exceeded, asks for full
                // luminance. An empty window has k0 = 0 = n and takes the second case.
                if (k0 < 0)
                    white = L >= 0.0f;
                else if (k0 >= n)
                    white = L >= 1.0f;
                else
                    white = counts.below(T) > k0;
                const int index = static_cast<int>(L * 65535.0f);
                const float m = k[index < 0 ? 0 : (index > 65535 ? 65535 : index)];
                const float tone = white ? m : 0.0f;
                // Mask 1 gives pure white or black, mask 0 keeps the source; at 0.5 a source of
                // 0.6 becomes 0.8 when white and 0.3 when black.
                for (int c = 0; c < 3; ++c) s.e[3 * i + c] = o[c] * (1.0f - m) + tone;
            }
        }
    });
}

int MP_calcPixelGreyscale(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                          MP_Params* params)
{
    static const MP_KernelEntry& kRow = MP_KernelRowOf(MP_calcPixelGreyscale);
    // The weights are read from params before MP_RunOperator gets the arguments, so null has to be
    // caught here.
    if (!params) return MP_ZEROPOINTER;
    float w[6];
    // A control of 0.5 is the neutral weight 1; the range 0..1 spans 0 to 2.
    for (int k = 0; k < 6; ++k) w[k] = 2.0f * params->p[k][0];
    return MP_RunOperator(kRow, width, height, src, dst, srcBpp, dstBpp, params, [&w](const MP_OperatorSpan& s) {
        // Reads the stored samples, not s.o, because greyOf works on the 0..65535 scale; kToUnit
        // brings the result back to 0..1.
        const unsigned short* in = s.pixel(s.x0, s.y);
        for (int i = 0; i < s.count(); ++i, in += s.sourceStride) {
            const float grey = greyOf(in[0], in[1], in[2], w) * kToUnit;
            s.e[3 * i] = s.e[3 * i + 1] = s.e[3 * i + 2] = grey;
        }
    });
}

int MP_calcPixelWeighedBW(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                          MP_Params* params)
{
    static const MP_KernelEntry& kRow = MP_KernelRowOf(MP_calcPixelWeighedBW);
    if (const int status = MP_CheckDriverArguments(width, height, src, dst, srcBpp, dstBpp, params);
        status != MP_SUCCESS)
        return status;
    const float spread = params->p[0][0];
    // The small constant keeps e above 0 even without spread, so highShare stays below 1 and a
    // white level is found. A spread of 1 gives 0.25005.
    const float e = std::clamp(0.25f * spread * spread + 0.00005f, 0.0f, 1.0f);
    const std::unique_ptr<std::uint64_t[]> counts(new (std::nothrow) std::uint64_t[kHistogramBands * kLevels]());
    if (!counts) return MP_OUTOFMEMORY;
    const std::size_t stride = static_cast<std::size_t>(srcBpp / 2);
    struct Pass {
        std::uint64_t* counts;
        const unsigned short* src;
        std::size_t stride;
        int width;
    } pass{counts.get(), src, stride, width};
    TaskFuncParams base{};
    base.vparams = &pass;
    int status = MP_RunBands(
        [](TaskFuncParams t) {
            const Pass& p = *static_cast<const Pass*>(t.vparams);
            // Each band writes only to its own 65536 counters, so no atomics are needed; the sums
            // are joined after the pass.
            std::uint64_t* h = p.counts + static_cast<std::size_t>(t.task_index) * kLevels;
            const std::size_t end = static_cast<std::size_t>(t.y_end) * static_cast<std::size_t>(p.width);
            for (std::size_t i = static_cast<std::size_t>(t.y_start) * static_cast<std::size_t>(p.width); i < end;
                 ++i) {
                const unsigned short* px = p.src + i * p.stride;
                ++h[px[0]];
                ++h[px[1]];
                ++h[px[2]];
            }
        },
        base, height, kHistogramBands);
    if (status != MP_SUCCESS) return status;
    // Each band counted into its own zeroed histogram (a band without rows is not queued and adds 0).
    std::uint64_t* total = counts.get();
    for (int b = 1; b < kHistogramBands; ++b)
        for (int j = 0; j < kLevels; ++j) total[j] += counts[static_cast<std::size_t>(b) * kLevels + j];
    // The three channels are counted together, which yields one black and one white level for all
    // of them and three samples a pixel.
    const double samples = 3.0 * static_cast<double>(width) * static_cast<double>(height);
    const double lowShare = e, highShare = 1.0 - 0.25 * static_cast<double>(e);
    float black = 0.0f, white = 1.0f;
    bool whiteFound = false;
    std::uint64_t cumulative = 0;
    for (int j = 0; j < kLevels; ++j) {
        cumulative += total[j];
        const double f = static_cast<double>(cumulative) / samples;
        const float v = static_cast<float>(j) / 65535.0f;
        // Keeps the last level that still fits the low share. Empty levels leave f unchanged, so
        // black moves up to just below the level that crosses the share; it stays 0 when level 0
        // alone exceeds it.
        if (f <= lowShare) black = v;
        if (!whiteFound && f > highShare) {
            white = v;
            whiteFound = true;
        }
    }
    MP_ReportProgress(0.5f);
    if ((status = MP_calcPrepareGeometry(width, height, kRow.geometryRow, params)) != MP_SUCCESS) return status;
    // The levels travel to MP_calcPixelbwpoint through the caller's record, so they must be set
    // before either call below and remain there after the return.
    params->lummin = black;
    params->lummax = white;
    if (!MP_IsLayeringNeeded(params, kRow.layerRow, kRow.geometryRow)) {
        status = MP_calcPixelbwpoint(width, height, src, dst, srcBpp, dstBpp, params);
    } else {
        // The stretch goes to a separate layer because the blend still needs the source, which a
        // direct write would destroy when src and dst are one buffer.
        MP_EffectLayer layer(width, height, dstBpp);
        if (!layer.pixels()) return MP_OUTOFMEMORY;
        status = MP_calcPixelbwpoint(width, height, src, layer.pixels(), srcBpp, dstBpp, params);
        const MP_OperatorLayer blend = MP_readLayerRow(params, kRow.layerRow);
        if (status == MP_SUCCESS && (blend.mode != 0 || params->geometry_needed != 0)) {
            status = MP_CompositeLayer(width, height, src, layer.pixels(), dst, srcBpp, dstBpp, params, kRow.layerRow,
                                       kRow.geometryRow, true);
        } else if (status == MP_SUCCESS) {
            // Opacity alone: the fixed-point mix of source and stretch, d = trunc(16384 opacity).
            const float op = blend.opacity > -1.0f ? (blend.opacity < 1.0f ? blend.opacity : 1.0f) : -1.0f;
            const int d = static_cast<int>(op * 16384.0f);
            const std::size_t ss = static_cast<std::size_t>(srcBpp / 2), ds = static_cast<std::size_t>(dstBpp / 2);
            const unsigned short* effect = layer.pixels();
            status = MP_ForEachBand(height, [&](int y0, int y1, int) {
                for (std::size_t i = static_cast<std::size_t>(y0) * static_cast<std::size_t>(width);
                     i < static_cast<std::size_t>(y1) * static_cast<std::size_t>(width); ++i)
                    for (std::size_t c = 0; c < 3; ++c) {
                        // With d = 8192, a source of 1000 and an effect of 3000 give 2000. Holding
                        // the opacity to -1..1 also keeps the sum in an int: at d = -16384 the
                        // source term reaches 65535 * 32768, just under the limit.
                        const int v = (src[i * ss + c] * (16384 - d) + d * effect[i * ds + c]) >> 14;
                        // A negative opacity (from a file) would leave the sample range.
                        dst[i * ds + c] = static_cast<unsigned short>(std::clamp(v, 0, 65535));
                    }
            });
        }
    }
    MP_ReportProgress(1.0f);
    return status;
}
