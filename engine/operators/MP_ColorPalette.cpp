/*
 * Reduces blocks of pixels to a fixed palette, shifts saturation and value by closeness to
 * reference hues, and bends channels through tabled S-curves. The block effect needs whole cells,
 * so it opens the operator run itself, hands out one row of cells per band and closes the run
 * afterwards. The other effects look at one pixel at a time and give the shared runner a lambda
 * that fills the effect colours. The two hue operators are one routine with a flag that decides
 * whether the value changes too.
 */
#include "MP_ColorPalette.h"

#include <cmath>
#include <cstddef>
#include <memory>
#include <new>

#include "MP_Arguments.h"
#include "MP_HSV.h"
#include "MP_Maths.h"
#include "MP_OperatorTail.h"

// The search for the nearest entry has the count of 16 written into its loop and settles ties by
// position, so adding or reordering rows here affects it.
const unsigned char MP_C64_PALETTE[16][3] = {
    {0, 0, 0},       {255, 255, 255}, {104, 55, 43},  {112, 164, 178}, {111, 61, 134}, {88, 141, 67},
    {53, 40, 121},   {184, 199, 111}, {111, 79, 37},  {67, 57, 0},     {154, 103, 89}, {68, 68, 68},
    {108, 108, 108}, {154, 210, 132}, {108, 94, 181}, {149, 149, 149},
};

namespace {

constexpr int kTable = 65536;
constexpr float kUnit = 1.52590219e-5f;  // 1 / 65535

// Limits v to lo..hi; NaN gives lo.
inline float limit(float v, float lo, float hi) { return v > lo ? (v < hi ? v : hi) : lo; }

// ---------------------------------------------------------------------------------------------
// C64

// Cell height from the "Raster" row; a value from a file outside 0..1 (or NaN) stays in 1..10.
int cellHeight(float raster)
{
    // The extra 0.05 makes up for rounded slider values before the truncation: 0.2222 gives 2.9998
    // without it, which would cut to 2 instead of 3.
    const float m = limit(9.0f * raster + 1.0f + 0.05f, 1.0f, 10.0f);
    return static_cast<int>(m);
}

// The entry nearest to an 8-bit colour; the lower index wins a tie.
int nearestEntry(int r, int g, int b)
{
    // The start value lies above the largest possible distance, 3 * 255^2 = 195075, so entry 0 is
    // accepted first.
    int best = 0, bestDistance = 134217727;
    for (int k = 0; k < 16; ++k) {
        const int dr = r - MP_C64_PALETTE[k][0], dg = g - MP_C64_PALETTE[k][1], db = b - MP_C64_PALETTE[k][2];
        const int distance = dr * dr + dg * dg + db * db;
        if (distance < bestDistance) {
            bestDistance = distance;
            best = k;
        }
    }
    return best;
}

// One band of cells: rows [y0, y1), cells cellWidth wide. Cells are taken in chunks of at most one
// span; each chunk's cells are read completely before any of them is written (in-place runs).
void c64Band(const MP_OperatorRun& run, int y0, int y1, int cellWidth)
{
    // Cells are at least 2 pixels wide, because the height is at least 1 and the width twice that;
    // a narrower cell would overrun the entry array.
    constexpr int kCellsPerChunkMax = MP_OPERATOR_SPAN / 2;
    alignas(64) float o[3 * MP_OPERATOR_SPAN];
    alignas(64) float e[3 * MP_OPERATOR_SPAN];
    alignas(64) float g[MP_OPERATOR_SPAN];
    unsigned char entry[kCellsPerChunkMax];
    const std::size_t ss = static_cast<std::size_t>(run.sourceStride);
    const std::size_t ds = static_cast<std::size_t>(run.destinationStride);
    const std::size_t W = static_cast<std::size_t>(run.width);
    const int cellsPerChunk = MP_OPERATOR_SPAN / cellWidth;
    for (int xa = 0; xa < run.width; xa += cellsPerChunk * cellWidth) {
        // Comparing the remaining width, rather than xa plus the chunk, avoids an int overflow
        // near the right edge of a very wide picture.
        const int xb = run.width - xa > cellsPerChunk * cellWidth ? xa + cellsPerChunk * cellWidth : run.width;
        int cells = 0;
        for (int x0 = xa; x0 < xb; x0 += cellWidth, ++cells) {
            const int x1 = xb - x0 > cellWidth ? x0 + cellWidth : xb;
            // A cell has at most 10 * 20 = 200 pixels, so a sum reaches 13,107,000 at most and
            // fits easily.
            unsigned sum[3] = {0, 0, 0};
            for (int y = y0; y < y1; ++y) {
                const unsigned short* p = run.source + (static_cast<std::size_t>(y) * W + std::size_t(x0)) * ss;
                for (int x = x0; x < x1; ++x, p += ss)
                    for (int c = 0; c < 3; ++c) sum[c] += p[c];
            }
            const unsigned count = static_cast<unsigned>((y1 - y0) * (x1 - x0));
            entry[cells] = static_cast<unsigned char>(
                nearestEntry(int(sum[0] / count) >> 8, int(sum[1] / count) >> 8, int(sum[2] / count) >> 8));
        }
        const int n = xb - xa;
        for (int y = y0; y < y1; ++y) {
            const std::size_t first = static_cast<std::size_t>(y) * W + std::size_t(xa);
            const unsigned short* s = run.source + first * ss;
            unsigned short* d = run.destination + first * ds;
            if (!run.full) {
                for (int i = 0; i < n; ++i) {
                    // A chunk starts on a cell boundary, so i / cellWidth is the cell's position
                    // in the entry array.
                    const unsigned char* colour = MP_C64_PALETTE[entry[i / cellWidth]];
                    for (int c = 0; c < 3; ++c)
                        d[std::size_t(i) * ds + c] = static_cast<unsigned short>(colour[c] * 256);
                }
                continue;
            }
            int cover = MP_GEO_COVER_SOME | MP_GEO_COVER_FULL;
            if (run.geometry) {
                cover = MP_calcGeometryRowOpacity(y, xa, xb, run.params, g);
                // Where the geometry leaves the whole span uncovered, the source still has to be
                // copied, as the destination may be a different buffer.
                if (!(cover & MP_GEO_COVER_SOME)) {
                    MP_copySpanSource(s, run.sourceStride, d, run.destinationStride, n);
                    continue;
                }
            }
            MP_loadSpan(s, run.sourceStride, n, o);
            for (int i = 0; i < n; ++i) {
                const unsigned char* colour = MP_C64_PALETTE[entry[i / cellWidth]];
                // Half a level up: the store truncates, and component * 256 must come back as itself.
                for (int c = 0; c < 3; ++c) e[3 * i + c] = (float(colour[c] * 256) + 0.5f) * kUnit;
            }
            // With full cover the per-pixel opacities are not needed, and a null mask is passed in
            // place of g.
            MP_storeSpanFull(s, run.sourceStride, o, e, (cover & MP_GEO_COVER_FULL) ? nullptr : g, n, run.layer, d,
                             run.destinationStride);
        }
    }
}

// ---------------------------------------------------------------------------------------------
// ColorPalette and ColorSpectrum

// w^e by repeated squaring (the exponents of the references).
inline float powInt(float w, int exponent)
{
    // The exponents in the reference table each have a case here; a new one would still work
    // through the loop.
    const float w2 = w * w, w4 = w2 * w2;
    switch (exponent) {
    case 2: return w2;
    case 3: return w2 * w;
    case 4: return w4;
    case 7: return w4 * w2 * w;
    case 12: return w4 * w4 * w4;
    default: {
        float r = 1.0f;
        for (int k = 0; k < exponent; ++k) r *= w;
        return r;
    }
    }
}

int runPalette(const MP_KernelEntry& row, int width, int height, unsigned short* src, unsigned short* dst, int srcBpp,
               int dstBpp, MP_Params* params, bool spectrum)
{
    if (!params) return MP_ZEROPOINTER;
    float amount[8];
    float3 reference[8];
    for (int k = 0; k < 8; ++k) {
        // The slider's middle, 0.5, becomes 0, so that hue then adds nothing to M; the ends become
        // -1 and 1.
        amount[k] = 2.0f * params->p[k][0] - 1.0f;
        const MP_PaletteReference& r = MP_PALETTE_REFERENCES[k];
        reference[k] = MP_normalize(float3{r.r, r.g, r.b});
    }
    return MP_RunOperator(row, width, height, src, dst, srcBpp, dstBpp, params, [&](const MP_OperatorSpan& s) {
        for (int i = 0; i < s.count(); ++i) {
            const float* o = s.o + 3 * i;
            float* e = s.e + 3 * i;
            // The small offset gives black a direction, that of grey, instead of a division by
            // zero.
            const float x[3] = {o[0] + 0.001f, o[1] + 0.001f, o[2] + 0.001f};
            const float scale = 1.0f / std::sqrt(x[0] * x[0] + x[1] * x[1] + x[2] * x[2]);
            const float3 n{x[0] * scale, x[1] * scale, x[2] * scale};
            float M = 0.0f;
            for (int k = 0; k < 8; ++k) {  // unrolled: the exponents are constants
                const float3& r = reference[k];
                // Both directions have unit length and no negative part, so the distance is at
                // most about 2.41 and w at least about 0.195. Hues therefore overlap: a pure red
                // pixel has w of about 0.33 to the blue reference, and with exponent 2 still takes
                // some 0.11 of the blue slider.
                const float w = 1.0f - 0.3333f * (std::fabs(n.r - r.r) + std::fabs(n.g - r.g) + std::fabs(n.b - r.b));
                M += amount[k] * powInt(w, MP_PALETTE_REFERENCES[k].exponent);
            }
            const MP_HSV c = MP_RGBToHSV(o[0], o[1], o[2]);
            // The square root makes the change small for pale colours: S = 0.25 with M = 0.5 rises
            // by 0.25 to 0.5, while S = 0.01 rises by only 0.05.
            const float S = limit(c.s + std::sqrt(c.s) * M, 0.001f, 1.0f);
            // The opposite sign makes a hue darker as it gains saturation and brighter as it loses
            // it.
            const float V = spectrum ? limit(c.v - 0.5f * M, 0.001f, 1.0f) : c.v;
            e[0] = o[0];
            e[1] = o[1];
            e[2] = o[2];
            MP_HSVToRGB(c.h, S, V, e);
        }
    });
}

}  // namespace

int MP_calcPixelC64(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                    MP_Params* params)
{
    static const MP_KernelEntry& kRow = MP_KernelRowOf(MP_calcPixelC64);
    MP_OperatorRun run;
    int status = MP_beginOperator(run, kRow, width, height, src, dst, srcBpp, dstBpp, params, {});
    if (status != MP_SUCCESS) return status;
    const int m = cellHeight(params->p[0][0]);
    // Rounds up so that leftover rows get a band: height 10 with m = 3 gives four bands, the last
    // one row high.
    const int bands = height / m + (height % m != 0 ? 1 : 0);
    status = MP_ForEachBandBatched(bands, true, [&](int b0, int b1, int) {
        for (int b = b0; b < b1; ++b) {
            const int y0 = b * m;
            // A band is exactly one row of cells, so no cell is split between bands and each can
            // be read and written in place independently of the others.
            c64Band(run, y0, height - y0 > m ? y0 + m : height, 2 * m);
        }
    });
    // The run is closed whatever status the bands gave, so a cancelled call ends it too; only a
    // failed begin returns without coming here.
    MP_endOperator(run);
    return status;
}

int MP_calcPixelColorPalette(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                             MP_Params* params)
{
    static const MP_KernelEntry& kRow = MP_KernelRowOf(MP_calcPixelColorPalette);
    return runPalette(kRow, width, height, src, dst, srcBpp, dstBpp, params, false);
}

int MP_calcPixelColorSpectrum(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                              MP_Params* params)
{
    static const MP_KernelEntry& kRow = MP_KernelRowOf(MP_calcPixelColorSpectrum);
    return runPalette(kRow, width, height, src, dst, srcBpp, dstBpp, params, true);
}

int MP_calcPixelSigmoidColor(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                             MP_Params* params)
{
    static const MP_KernelEntry& kRow = MP_KernelRowOf(MP_calcPixelSigmoidColor);
    if (const int status = MP_CheckDriverArguments(width, height, src, dst, srcBpp, dstBpp, params);
        status != MP_SUCCESS)
        return status;
    double exponent[3], steepness[3];
    for (int c = 0; c < 3; ++c) {
        // A higher slider means a lower exponent and a brighter channel: at 1 the exponent is 0.5
        // and x = 0.25 becomes 0.5, at 0 it is 1.5 and x becomes 0.125.
        exponent[c] = 1.5 - static_cast<double>(limit(params->p[2 * c][0], 0.0f, 1.0f));
        steepness[c] = 1.0 + 3.0 * static_cast<double>(limit(params->p[2 * c + 1][0], 0.0f, 1.0f));
    }
    // The curve of every 16-bit level of each channel, in the unit range.
    const std::unique_ptr<float[]> tables(new (std::nothrow) float[3 * kTable]);
    if (!tables) return MP_OUTOFMEMORY;
    float* curve = tables.get();
    const int filled = MP_ForEachBand(kTable, [&](int i0, int i1, int) {
        for (int c = 0; c < 3; ++c) {
            const double k = steepness[c];
            // These are the sigmoid's values at both ends of the range. Since k is at least 1,
            // they differ by at least 0.46 and the division below is well defined.
            const double low = 1.0 / (1.0 + std::exp(k)), high = 1.0 / (1.0 + std::exp(-k));
            for (int i = i0; i < i1; ++i) {
                const double y = std::pow(static_cast<double>(i) / 65535.0, exponent[c]);
                // With k = 4 and y = 0.75 sigma is 0.881; with the ends at 0.018 and 0.982 the
                // stored value is about 0.895.
                const double sigma = 1.0 / (1.0 + std::exp(-k * (2.0 * y - 1.0)));
                curve[c * kTable + i] = static_cast<float>((sigma - low) / (high - low));
            }
        }
    });
    // A failed or cancelled fill leaves gaps in the uninitialised tables, so the pixel pass must
    // not start.
    if (filled != MP_SUCCESS) return filled;
    return MP_RunOperator(kRow, width, height, src, dst, srcBpp, dstBpp, params, [&](const MP_OperatorSpan& s) {
        // The curves are indexed by the raw 16-bit samples, not by the unit-range colours of the
        // span, so this pointer has to advance with the source stride.
        const unsigned short* in = s.pixel(s.x0, s.y);
        for (int i = 0; i < s.count(); ++i, in += s.sourceStride)
            for (int c = 0; c < 3; ++c) s.e[3 * i + c] = curve[c * kTable + in[c]];
    });
}
