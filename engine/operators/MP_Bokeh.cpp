/*
 * Blurs a picture with the shape of an aperture texture. The texture is turned into a byte mask,
 * the picture is reduced to a working copy, and every working pixel becomes the mean of its
 * neighbours under the mask, weighted by a power of their luminance. A second pass enlarges that
 * result and mixes it over the full-size source. The function bokeh owns all buffers and runs the
 * steps in order, while BokehPass lends pointers to the two banded passes, so the buffers have to
 * outlive both. Geometry is prepared twice on the same record, first for the working size and then
 * for the full size.
 */
#include "MP_Bokeh.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <new>
#include <vector>

#include "MP_Arguments.h"
#include "MP_Avx2.h"
#include "MP_Display.h"
#include "MP_FlipRotate.h"
#include "MP_Geometry.h"
#include "MP_KernelTable.h"
#include "MP_OperatorTail.h"
#include "MP_ProgressSpan.h"
#include "MP_Sampling.h"
#include "MP_Task.h"
#include "MP_Textures.h"

namespace {

constexpr float kToUnit = 1.5259022e-5f;
constexpr int kTable = 65536;
constexpr int kMaskThreshold = 9;    // mask bytes from here on bound a mask row's extent
// The limit also keeps the fixed-point column step above 0: a mask one texel wide stretched to
// 8192 columns still has a step of 8, and that step is used as a divisor.
constexpr int kLargestStamp = 8192;  // stamps beyond this many working pixels would only cost time

template <class T>
std::unique_ptr<T[]> allocate(std::uint64_t count)
{
    // The count is in elements, not bytes. Failure gives null, and the contents start
    // uninitialised.
    return std::unique_ptr<T[]>(new (std::nothrow) T[static_cast<std::size_t>(count)]);
}

unsigned short toSample(float v)
{
    // The negated test sends NaN to 0 along with zero and negative values, so the conversion below
    // sees numbers in 0..1. A value of 0.5 gives 32767.
    if (!(v > 0.0f)) return 0;
    if (v > 1.0f) return 65535;
    return static_cast<unsigned short>(static_cast<int>(65535.0f * v));
}

// The mask of one call: tw x th bytes (the turned texture's green high byte, turned by 180 degrees)
// and per mask row the first and last column of 9 or more (tw and 0 when there is none).
struct ApertureMask {
    int width = 0, height = 0;
    const unsigned char* bytes = nullptr;
    const int* left = nullptr;
    const int* right = nullptr;
};

void buildMask(const unsigned short* turned, int tw, int th, unsigned char* bytes, int* left, int* right)
{
    const std::size_t n = static_cast<std::size_t>(tw) * static_cast<std::size_t>(th);
    // Writing the texels in reverse order flips both axes: in a 3 x 2 mask texel 0 goes to place
    // 5. Pixels gather from their neighbours, which spreads a lone bright point in the mirrored
    // shape of the mask, so this turn restores the orientation of the turned texture.
    for (std::size_t k = 0; k < n; ++k) bytes[n - 1 - k] = static_cast<unsigned char>(turned[3 * k + 1] >> 8);
    for (int r = 0; r < th; ++r) {
        const unsigned char* row = bytes + static_cast<std::size_t>(r) * static_cast<std::size_t>(tw);
        // A row with no byte of 9 or more keeps left at tw, and the stamp code skips rows by that
        // value. A row 0, 3, 20, 0, 15, 8 gives left 2 and right 4; the 0 between them stays
        // inside the extent.
        left[r] = tw;
        right[r] = 0;
        for (int x = 0; x < tw; ++x)
            if (row[x] >= kMaskThreshold) {
                if (left[r] == tw) left[r] = x;
                right[r] = x;
            }
    }
}

// The stamp of a pixel whose stamp lies wholly inside the working copy at the full size L (no
// geometry): per stamp row j the samples (stamp column, mask byte) of the mask bytes above 0, in the
// order the stamp reads them. A byte of 0 adds a weight of 0 to every sum, which leaves each exactly
// as it was, so leaving it out changes no result.
struct InteriorStamp {
    int L = 0;
    // Holds L + 1 entries, because a row without samples still adds its end position.
    std::vector<int> rowStart;  // entries of row j: rowStart[j] .. rowStart[j + 1] - 1
    // Columns of the stamp, counted from x - J in the working copy, not columns of the mask
    // texture.
    std::vector<int> column;
    std::vector<float> weight;
};

// Everything the two passes share. The bands read it without changing it and write to their own
// rows of the blurred copy or the destination, so no locking is needed.
struct BokehPass {
    int width = 0, height = 0;  // full size
    int w = 0, h = 0;           // working size
    const unsigned short* source = nullptr;
    unsigned short* destination = nullptr;
    int sourceStride = 3, destinationStride = 3;
    const unsigned short* working = nullptr;
    // Planes of w x h: R, G, B (0..65535) and the highlight weight of every working pixel.
    const float* weighted[4] = {nullptr, nullptr, nullptr, nullptr};
    const InteriorStamp* interior = nullptr;  // null: every pixel takes the clipped stamp
    unsigned short* bokeh = nullptr;
    ApertureMask mask;
    float rf = 0.0f, grey = 0.0f, lightShare = 0.0f;
    bool light = false;
    const float* lightTable = nullptr;
    // Describes the geometry preparation in force at the moment: the working size while stamping,
    // the full size while composing. It is set again between the passes.
    bool geometry = false;
    int geometryRow = 7;
    const MP_Params* params = nullptr;
    MP_OperatorLayer layer;
};

// The stamp of the working pixel (x, y), clipped to the working copy, into the blurred copy.
void stampPixel(const BokehPass& b, int x, int y)
{
    const ApertureMask& m = b.mask;
    const int w = b.w, h = b.h, tw = m.width, th = m.height;
    const std::size_t at = static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x);
    const unsigned short* own = b.working + 3 * at;
    // The local opacity acts twice: squared on the stamp size, then linearly in the final mix with
    // the pixel's own colour. At E = 0.5 the stamp has a quarter of its full side length.
    const float E = b.geometry ? MP_calcGeometryMethodOpacity(x, y, w, h, b.geometryRow, b.params) : 1.0f;
    int L = static_cast<int>(static_cast<float>(tw) * E * E * b.rf);
    // Clearing the lowest bit makes L even, so J = L / 2 splits the stamp equally. A mask 256 wide
    // with rf = 0.1 gives 25.6, then 25, then 24.
    L = std::min(L, kLargestStamp) & ~1;
    // The pixel's own colour is the fallback when the stamp has no size or the weights add up to
    // 0.
    float result[3] = {own[0] * kToUnit, own[1] * kToUnit, own[2] * kToUnit};
    if (L > 0) {
        const int J = L / 2;
        const float O = static_cast<float>(tw) / static_cast<float>(L);
        const float V = static_cast<float>(th) / static_cast<float>(L);
        // Texture columns per stamp column in 16.16 fixed point: 256 texels over 24 columns give
        // 10.667, stored as 699050. Integer steps make the range limits below exact for the
        // columns that are read.
        const std::int64_t step = static_cast<std::int64_t>(65536.0f * O);
        // Stamp row j reads working row y - J + j, and these limits keep that inside the copy.
        // With J = 12, y = 5 starts at j = 7, which is row 0; with h = 100, y = 95 ends before j =
        // 17, so the last row read is 99.
        const int jFirst = std::max(0, J - y), jEnd = std::min(L, h + J - y);
        const int iFirst = std::max(0, J - x), iEnd = std::min(L, w + J - x);
        // The column walk of a stamp clipped on the left starts on a whole texture column. With
        // iFirst = 0 it starts at 0, which matches the column choice in buildInteriorStamp.
        const std::int64_t startColumn = static_cast<std::int64_t>(static_cast<float>(iFirst) * O);
        float A = 0.0f, sum[3] = {0.0f, 0.0f, 0.0f};
        for (int j = jFirst; j < jEnd; ++j) {
            const int r = std::min(th - 1, static_cast<int>(static_cast<float>(j) * V));
            const int le = m.left[r], re = m.right[r];
            if (le >= tw) continue;
            // The stamp columns whose texture column lies within [le, re].
            int i0 = iFirst, i1 = iEnd;
            // Rounds up to the first stamp column whose texture column is at least le. With start
            // 0, step 699050 and le = 20 the result is 2, which reads texture column 21; column 1
            // would read 10.
            if (le > startColumn)
                i0 = std::max(i0, iFirst + static_cast<int>(((le - startColumn) * 65536 + step - 1) / step));
            if (re < startColumn) continue;
            // One past the last stamp column that still reads at or before re. In the same example
            // re = 200 gives 19: stamp column 18 reads texture column 191, and 19 would read 202.
            i1 = std::min<std::int64_t>(i1, iFirst + ((re - startColumn) * 65536 + 65535) / step + 1);
            const unsigned char* maskRow = m.bytes + static_cast<std::size_t>(r) * static_cast<std::size_t>(tw);
            const std::size_t row =
                static_cast<std::size_t>(y - J + j) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x - J);
            const float *R = b.weighted[0] + row, *G = b.weighted[1] + row, *B = b.weighted[2] + row,
                        *H = b.weighted[3] + row;
            std::int64_t column = startColumn * 65536 + static_cast<std::int64_t>(i0 - iFirst) * step;
            for (int i = i0; i < i1; ++i, column += step) {
                // The mask byte is multiplied by the highlight weight of the neighbour, so bright
                // neighbours dominate. Two samples under equal mask bytes with weights 1 and 0.25
                // and values 60000 and 20000 average to 52000.
                const float a = static_cast<float>(maskRow[column >> 16]) * H[i];
                A += a;
                sum[0] += a * R[i];
                sum[1] += a * G[i];
                sum[2] += a * B[i];
            }
        }
        // The total weight can be 0, for instance over black neighbours with a highlight exponent
        // above 0, and the pixel then keeps its own colour instead of dividing by zero.
        if (A > 0.0f)
            for (int c = 0; c < 3; ++c) result[c] = sum[c] * kToUnit / A;
    }
    unsigned short* out = b.bokeh + 3 * at;
    for (int c = 0; c < 3; ++c) {
        const float o = own[c] * kToUnit;
        out[c] = toSample(E < 1.0f ? o + (result[c] - o) * E : result[c]);
    }
}

// Sixteen neighbouring pixels as one value; each clone splits it into its own vectors.
constexpr int kLanes = 16;
typedef float Lanes __attribute__((vector_size(4 * kLanes)));

// The copy through memcpy allows a load from any float address, which is needed because stamp
// columns start at arbitrary offsets. Inlining makes the load part of each clone and its
// instruction set.
inline __attribute__((always_inline)) Lanes lanesAt(const float* p)
{
    Lanes v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

// The pixels x .. x + 15 of row y, whose stamps lie wholly inside the working copy in their columns
// (rows may still be clipped): every lane adds the samples of its stamp in the order stampPixel adds
// them, with the same operations, so the sums are those of sixteen stampPixel calls.
#if MP_HAVE_AVX2_PATH
__attribute__((target_clones("avx512f", "avx2", "default")))
#endif
void stampLanes(const BokehPass& b, int x, int y)
{
    // Needs a non-null interior stamp, x >= J and x + 15 + J <= w. The furthest column a lane then
    // reads is x + J + 14, which is at most w - 1.
    const InteriorStamp& st = *b.interior;
    const int w = b.w, h = b.h, L = st.L, J = L / 2;
    const int jFirst = std::max(0, J - y), jEnd = std::min(L, h + J - y);
    Lanes A = {}, S0 = {}, S1 = {}, S2 = {};
    for (int j = jFirst; j < jEnd; ++j) {
        const std::size_t row =
            static_cast<std::size_t>(y - J + j) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x - J);
        const float *R = b.weighted[0] + row, *G = b.weighted[1] + row, *B = b.weighted[2] + row,
                    *H = b.weighted[3] + row;
        for (int k = st.rowStart[j]; k < st.rowStart[j + 1]; ++k) {
            const int i = st.column[k];
            // Neighbouring pixels see the same stamp shifted by one column, so one weight applies
            // to sixteen consecutive values in the plane.
            const Lanes a = st.weight[k] * lanesAt(H + i);
            A += a;
            S0 += a * lanesAt(R + i);
            S1 += a * lanesAt(G + i);
            S2 += a * lanesAt(B + i);
        }
    }
    float a[kLanes], s[3][kLanes];
    std::memcpy(a, &A, sizeof a);
    std::memcpy(s[0], &S0, sizeof a);
    std::memcpy(s[1], &S1, sizeof a);
    std::memcpy(s[2], &S2, sizeof a);
    for (int k = 0; k < kLanes; ++k) {
        const std::size_t at =
            static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x + k);
        const unsigned short* own = b.working + 3 * at;
        unsigned short* out = b.bokeh + 3 * at;
        // Repeats the fallback and the order of operations of stampPixel. There is no opacity mix
        // because interior stamps are built only when no geometry is active.
        for (int c = 0; c < 3; ++c) out[c] = toSample(a[k] > 0.0f ? s[c][k] * kToUnit / a[k] : own[c] * kToUnit);
    }
}

void stampRows(TaskFuncParams t)
{
    const BokehPass& b = *static_cast<const BokehPass*>(t.vparams);
    const int w = b.w;
    // Pixels x with J <= x and x + J <= w have unclipped stamp columns.
    const int J = b.interior ? b.interior->L / 2 : 0;
    for (int y = t.y_start; y < t.y_end; ++y) {
        int x = 0;
        if (b.interior) {
            // The left margin, and whatever is left after the last full group of sixteen, go pixel
            // by pixel. With w = 100 and J = 12, pixels 0..11 are single, groups start at 12, 28,
            // 44 and 60, and 76..99 are single again.
            for (; x < J && x < w; ++x) stampPixel(b, x, y);
            for (; x + kLanes - 1 + J <= w; x += kLanes) stampLanes(b, x, y);
        }
        for (; x < w; ++x) stampPixel(b, x, y);
    }
}

// The interior stamp of size L (the row and column choice of stampPixel with nothing clipped), or
// false when its entries cannot be had.
bool buildInteriorStamp(const ApertureMask& m, int L, InteriorStamp& st)
{
    // The scale, step and rounding have to stay the same as in stampPixel, or a visible seam could
    // appear where the margin pixels meet the grouped ones.
    const int tw = m.width, th = m.height;
    const float O = static_cast<float>(tw) / static_cast<float>(L);
    const float V = static_cast<float>(th) / static_cast<float>(L);
    const std::int64_t step = static_cast<std::int64_t>(65536.0f * O);
    try {
        st.L = L;
        st.rowStart.assign(1, 0);
        for (int j = 0; j < L; ++j) {
            const int r = std::min(th - 1, static_cast<int>(static_cast<float>(j) * V));
            const int le = m.left[r], re = m.right[r];
            if (le < tw) {
                int i0 = 0, i1 = L;
                if (le > 0)
                    i0 = std::max(i0, static_cast<int>((static_cast<std::int64_t>(le) * 65536 + step - 1) / step));
                i1 = static_cast<int>(
                    std::min<std::int64_t>(i1, (static_cast<std::int64_t>(re) * 65536 + 65535) / step + 1));
                const unsigned char* maskRow = m.bytes + static_cast<std::size_t>(r) * static_cast<std::size_t>(tw);
                std::int64_t column = static_cast<std::int64_t>(i0) * step;
                for (int i = i0; i < i1; ++i, column += step)
                    if (const unsigned char byte = maskRow[column >> 16]; byte != 0) {
                        st.column.push_back(i);
                        st.weight.push_back(static_cast<float>(byte));
                    }
            }
            // Pushed for skipped rows too, so that the range of row j is defined for all j below
            // L.
            st.rowStart.push_back(static_cast<int>(st.column.size()));
        }
    } catch (const std::bad_alloc&) {
        // Growing the vectors can throw. The caller then leaves the interior pointer null and all
        // pixels take stampPixel, which costs time but no accuracy.
        return false;
    }
    return true;
}

void composeRows(TaskFuncParams t)
{
    const BokehPass& b = *static_cast<const BokehPass*>(t.vparams);
    alignas(64) float o[3 * MP_OPERATOR_SPAN];
    alignas(64) float e[3 * MP_OPERATOR_SPAN];
    alignas(64) float g[MP_OPERATOR_SPAN];
    // Maps a full-size position to the working copy: with 1000 columns reduced to 300, column 500
    // reads at 150. The bilinear read fills in the positions between working pixels.
    const float sx = static_cast<float>(b.w) / static_cast<float>(b.width);
    const float sy = static_cast<float>(b.h) / static_cast<float>(b.height);
    for (int y = t.y_start; y < t.y_end; ++y)
        for (int x0 = 0; x0 < b.width; x0 += MP_OPERATOR_SPAN) {
            const int n = std::min(MP_OPERATOR_SPAN, b.width - x0);
            const std::size_t i =
                static_cast<std::size_t>(y) * static_cast<std::size_t>(b.width) + static_cast<std::size_t>(x0);
            const unsigned short* s = b.source + i * static_cast<std::size_t>(b.sourceStride);
            unsigned short* d = b.destination + i * static_cast<std::size_t>(b.destinationStride);
            // Without geometry both flags are set, so the opacity buffer g is neither filled nor
            // read.
            int cover = MP_GEO_COVER_SOME | MP_GEO_COVER_FULL;
            if (b.geometry) {
                cover = MP_calcGeometryRowOpacity(y, x0, x0 + n, b.params, g);
                if (!(cover & MP_GEO_COVER_SOME)) {
                    // An uncovered span still has to be written, since the destination may be a
                    // different buffer that does not hold the picture yet.
                    MP_copySpanSource(s, b.sourceStride, d, b.destinationStride, n);
                    continue;
                }
            }
            MP_loadSpan(s, b.sourceStride, n, o);
            for (int k = 0; k < n; ++k) {
                const float U = (cover & MP_GEO_COVER_FULL) ? 1.0f : g[k];
                const float3 blurred = MP_tex2D16intBilinear(b.w, b.h, b.bokeh, static_cast<float>(x0 + k) * sx,
                                                             static_cast<float>(y) * sy);
                const float bc[3] = {blurred.r, blurred.g, blurred.b};
                // Pulls the colour toward its mean by the grey share. With grey = 0.5, (0.9, 0.6,
                // 0.3) becomes (0.75, 0.6, 0.45); a negative share pushes the channels away from
                // the mean instead.
                const float mean = (bc[0] + bc[1] + bc[2]) * 0.3333f * b.grey;
                for (int c = 0; c < 3; ++c) {
                    const float src = o[3 * k + c];
                    const float p = src * (1.0f - U) + (bc[c] * (1.0f - b.grey) + mean) * U;
                    float effect = p;
                    if (b.light) {
                        const float lit = b.lightTable[static_cast<int>(65535.0f * src)];
                        // The middle term is a screen blend of blur and source, to which the blur
                        // times the light curve is added. With p = 0.4, a source of 0.5, a share
                        // of 0.5 and lit = 0.022, the bracket is 0.709 and the effect 0.604. The
                        // upper limit is needed because the sum can exceed 1.
                        effect = std::min(
                            1.0f, src * (1.0f - b.lightShare) + (p + (1.0f - p) * src + p * lit) * b.lightShare);
                    }
                    e[3 * k + c] = effect;
                }
            }
            MP_storeSpanFull(s, b.sourceStride, o, e, (cover & MP_GEO_COVER_FULL) ? nullptr : g, n, b.layer, d,
                             b.destinationStride);
        }
}

int bokeh(const MP_KernelEntry& row, bool light, int width, int height, unsigned short* src, unsigned short* dst,
          int srcBpp, int dstBpp, MP_Params* params)
{
    if (const int status = MP_CheckDriverArguments(width, height, src, dst, srcBpp, dstBpp, params);
        status != MP_SUCCESS)
        return status;
    // The control picks a texture slot: 660..677 for the light variant and 68..99 for the plain
    // one. The added 0.05 keeps a product that falls just short of a whole number from being
    // truncated to the slot below.
    const int slot = light ? static_cast<int>(17.0f * params->p[0][0] + 0.05f) + 660
                           : static_cast<int>(31.0f * params->p[0][0] + 0.05f) + 68;
    const auto* texture = static_cast<const unsigned short*>(MP_UI_GetTexturePointer(slot));
    const int tw = MP_UI_GetTextureSizeX(slot), th = MP_UI_GetTextureSizeY(slot);
    // The mask builder reads three 16-bit values per texel, so an item size other than 6 is
    // refused along with an absent or empty texture.
    if (!texture || tw < 1 || th < 1 || MP_UI_GetTextureItemsize(slot) != 6) return MP_OUTOFMEMORY;
    // The control sets the working size between 0.3 and 0.5 of the picture, so 4000 columns become
    // about 1200 to 2000. The lower limits of 1 below keep tiny pictures from getting an empty
    // copy.
    const float s = std::clamp(0.2f * params->p[5][0] + 0.3f, 0.01f, 1.0f);
    const int w = std::max(1, static_cast<int>(s * static_cast<float>(width)));
    const int h = std::max(1, static_cast<int>(s * static_cast<float>(height)));
    const float glowControl = params->p[3][0];
    // At control 0 the exponent is 0, all weights are 1 and the stamp gives a plain mean under the
    // mask. At control 1 the light variant uses exponent 4, so a luminance of 0.5 weighs 0.0625.
    const float highlight = (light ? 4.0f : 2.0f) * glowControl;
    const std::uint64_t texels = static_cast<std::uint64_t>(tw) * static_cast<std::uint64_t>(th);
    const std::uint64_t workPixels = static_cast<std::uint64_t>(w) * static_cast<std::uint64_t>(h);
    const int stride = srcBpp / 2;

    const auto turned = allocate<unsigned short>(3 * texels);
    const auto maskBytes = allocate<unsigned char>(texels);
    // One block for both extents: the first th entries are the left ends, the next th the right
    // ends.
    const auto extents = allocate<int>(2 * static_cast<std::uint64_t>(th));
    const auto working = allocate<unsigned short>(3 * workPixels);
    const auto weighted = allocate<float>(4 * workPixels);
    const auto blurred = allocate<unsigned short>(3 * workPixels);
    const auto tables = allocate<float>(light ? 2 * kTable : kTable);
    std::unique_ptr<unsigned short[]> packed;  // the rescaler reads three values a pixel
    if (stride != 3) packed = allocate<unsigned short>(3 * static_cast<std::uint64_t>(width) * height);
    // All buffers are tested together before any work starts, so a failed allocation leaves the
    // destination untouched.
    if (!turned || !maskBytes || !extents || !working || !weighted || !blurred || !tables || (stride != 3 && !packed))
        return MP_OUTOFMEMORY;

    if (const int status = MP_UI_RotateBuffer(tw, th, texture, turned.get(), 0, 1.0f - params->p[2][0] - 0.0166f, 0.0f,
                                              0.0f, 0.5f, 0.5f);
        status != MP_SUCCESS)
        return status;
    buildMask(turned.get(), tw, th, maskBytes.get(), extents.get(), extents.get() + th);
    const unsigned short* whole = src;
    if (packed) {
        if (const int status = MP_ForEachBand(height,
                                              [&](int y0, int y1, int) {
                                                  const std::size_t at = static_cast<std::size_t>(y0) * width;
                                                  MP_copySpanSource(src + at * stride, stride, packed.get() + 3 * at, 3,
                                                                    (y1 - y0) * width);
                                              });
            status != MP_SUCCESS)
            return status;
        whole = packed.get();
    }
    if (const int status =
            MP_MT_zoomPreviewPicture(whole, working.get(), static_cast<float>(w), static_cast<float>(h),
                                     static_cast<float>(w), static_cast<float>(width), static_cast<float>(height), 0.0f,
                                     0.0f, static_cast<float>(width), static_cast<float>(height));
        status != MP_SUCCESS)
        return status;

    float* highlightTable = tables.get();
    float* lightTable = light ? tables.get() + kTable : nullptr;
    const float lightExponent = 9.0f * glowControl + 1.0f;
    if (const int status = MP_ForEachBand(kTable,
                                          [&](int i0, int i1, int) {
                                              for (int i = i0; i < i1; ++i) {
                                                  const float v = static_cast<float>(i) * kToUnit;
                                                  highlightTable[i] = std::pow(v, highlight);  // 0^0 = 1
                                                  if (lightTable) lightTable[i] = std::pow(v, lightExponent);
                                              }
                                          });
        status != MP_SUCCESS)
        return status;

    float savedGeometry[MP_MAX_PARAMETERSETS];
    // The geometry row is saved before the first preparation and put back before the second, so
    // both start from the same numbers.
    std::copy(std::begin(params->p[row.geometryRow]), std::end(params->p[row.geometryRow]), savedGeometry);
    if (const int status = MP_calcPrepareGeometry(w, h, row.geometryRow, params); status != MP_SUCCESS) return status;
    // Weights in 14-bit fixed point. The table index below relies on them being non-negative with
    // a sum of at most 16384; a white pixel then reaches entry 65535, and the sum stays within a
    // signed 32-bit int.
    const int wr = static_cast<int>(params->lumr * 16384.0f), wg = static_cast<int>(params->lumg * 16384.0f),
              wb = static_cast<int>(params->lumb * 16384.0f);
    if (const int status = MP_ForEachBand(h,
                                          [&](int y0, int y1, int) {
                                              const std::size_t end = static_cast<std::size_t>(y1) * w;
                                              for (std::size_t i = static_cast<std::size_t>(y0) * w; i < end; ++i) {
                                                  const unsigned short* p = working.get() + 3 * i;
                                                  float* q = weighted.get() + i;
                                                  // Separate planes put the sixteen neighbours of one
                                                  // channel next to each other in memory, which is
                                                  // what the vector loads in stampLanes need.
                                                  q[0] = p[0];
                                                  q[workPixels] = p[1];
                                                  q[2 * workPixels] = p[2];
                                                  q[3 * workPixels] =
                                                      highlightTable[(wr * p[0] + wg * p[1] + wb * p[2]) >> 14];
                                              }
                                          });
        status != MP_SUCCESS)
        return status;

    BokehPass pass;
    pass.width = width;
    pass.height = height;
    pass.w = w;
    pass.h = h;
    pass.source = src;
    pass.destination = dst;
    pass.sourceStride = stride;
    pass.destinationStride = dstBpp / 2;
    pass.working = working.get();
    for (int c = 0; c < 4; ++c) pass.weighted[c] = weighted.get() + static_cast<std::size_t>(c) * workPixels;
    pass.bokeh = blurred.get();
    pass.mask = {tw, th, maskBytes.get(), extents.get(), extents.get() + th};
    // The factor s shrinks the stamp together with the working copy, so the blur covers the same
    // part of the picture at any working size. A control of 0.5 with s = 0.4 and a preview factor
    // of 1 gives 1: the stamp is as wide as the mask.
    pass.rf = params->p[1][0] * params->previewscalingfactor * 5.0f * s;
    // Runs from 1 at control 0 (fully grey) through 0 at 0.5 (colour unchanged) to -1 at control 1
    // (stronger colour).
    pass.grey = (1.0f - params->p[4][0]) * 2.0f - 1.0f;
    pass.light = light;
    pass.lightShare = glowControl;
    pass.lightTable = lightTable;
    pass.geometryRow = row.geometryRow;
    pass.params = params;
    pass.layer = MP_readLayerRow(params, row.layerRow);
    pass.geometry = params->geometry_needed > 0;
    // Without geometry every stamp has one size: pixels whose stamp columns stay inside the copy
    // share one list of samples.
    InteriorStamp interior;
    if (!pass.geometry) {
        // The same size formula as in stampPixel with E = 1, so both routes agree on L. A stamp
        // wider than the copy is clipped for every pixel, and the shared list would have no use.
        const int L = std::min(static_cast<int>(static_cast<float>(tw) * pass.rf), kLargestStamp) & ~1;
        if (L > 0 && L <= w && buildInteriorStamp(pass.mask, L, interior)) pass.interior = &interior;
    }
    // First half of the progress range. This pass reads the working copy and planes and writes the
    // blurred copy, so the order of the bands does not matter and the destination is still
    // unwritten.
    if (const int status =
            MP_WithinProgress(0.0f, 0.5f, [&] { return MP_RunBandsBatched(stampRows, MP_PassRecord(pass), h, true); });
        status != MP_SUCCESS)
        return status;

    std::copy(savedGeometry, savedGeometry + MP_MAX_PARAMETERSETS, params->p[row.geometryRow]);
    if (const int status = MP_calcPrepareGeometry(width, height, row.geometryRow, params); status != MP_SUCCESS)
        return status;
    // Read again after the full-size preparation, because composeRows looks up geometry in picture
    // coordinates.
    pass.geometry = params->geometry_needed > 0;
    // The destination is written from here on. Neighbours come from the blurred copy, and a span
    // of the source is loaded before the same span is stored, so source and destination may be one
    // buffer.
    return MP_WithinProgress(0.5f, 1.0f,
                             [&] { return MP_RunBandsBatched(composeRows, MP_PassRecord(pass), height, true); });
}

}  // namespace

int MP_calcPixelBokehBlur(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                          MP_Params* params)
{
    static const MP_KernelEntry& kRow = MP_KernelRowOf(MP_calcPixelBokehBlur);
    return bokeh(kRow, false, width, height, src, dst, srcBpp, dstBpp, params);
}

int MP_calcPixelBokehLight(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                           MP_Params* params)
{
    static const MP_KernelEntry& kRow = MP_KernelRowOf(MP_calcPixelBokehLight);
    // The true flag selects the other texture slots, doubles the highlight exponent and adds the
    // light table with its screen blend.
    return bokeh(kRow, true, width, height, src, dst, srcBpp, dstBpp, params);
}
