/*
 * Edits 16-bit grey masks in place: selects pixels that resemble the spot under the cursor,
 * flood-fills a region, and erodes or dilates. A pick compares the mean colour around the cursor
 * with a blurred copy of the picture, kept in globals between calls, and turns each distance into
 * a mask value through MP_itemp_table. The fill settles its region in a flag map before it writes
 * the mask. Erosion and dilation alternate between the mask and a scratch buffer and leave the
 * result in the mask.
 */
#include "MP_MaskTools.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <utility>
#include <vector>

#include "MP_Avx2.h"
#include "MP_Blur.h"
#include "MP_HDRData.h"
#include "MP_Settings.h"
#include "MP_Status.h"
#include "MP_Task.h"

// The blurred copy made for the latest pick, owned here, with the size and mode it was made for.
// The reset values match no valid request.
unsigned short* MP_SP_CreateMaskBuffer = nullptr;
int MP_SP_CreateMaskBufferSizeX = 0;
int MP_SP_CreateMaskBufferSizeY = -1;
int MP_SP_CreateMaskBufferMode = -1;

namespace {

constexpr int kPickWindow = 3;         // the reference is the mean of the 7 x 7 window under the cursor
constexpr int kDistanceRange = 16384;  // both distances lie in 0..16383
static_assert(kDistanceRange <= MP_HDR_DIFFERENCE_TABLE_SIZE);

bool kernelOutput() { return MP_UI_GetShowExecuteKernelOutput() == 1; }

// Widens before multiplying, as width * height can pass the int range. Callers also pass a row
// number as height to get the offset where that row starts.
std::size_t pixelCount(int width, int height)
{
    return static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
}

// Fills MP_itemp_table[0 .. B - 1] with the tolerance ramp and returns B.
int fillToleranceTable(float tolerance)
{
    // NaN and values outside 0..1 would make B meaningless (or its conversion undefined).
    const float t = std::isnan(tolerance) ? 0.0f : std::clamp(tolerance, 0.0f, 1.0f);
    // The square gives finer control at low tolerance: 0.5 gives 0.25 * 16383, cut to 4095. At
    // least 1 keeps the division below defined and lets a tolerance of 0 still select distance 0.
    const int bound = std::max(1, static_cast<int>(t * t * 16383.0f));
    // With bound 4 the entries are 65535, 49151, 32767 and 16383. The largest product, 16383 *
    // 65535, still fits an int. Entries from bound on are not written, so readers must test
    // against the returned bound.
    for (int i = 0; i < bound; ++i) MP_itemp_table[i] = (bound - i) * 65535 / bound;
    return bound;
}

// Green counts twice, so the largest sum is 4 * 65535 = 262140; shifted right by 4 that is 16383,
// the top of the distance range.
int colourDistance(const unsigned short* reference, const unsigned short* p)
{
    return (std::abs(reference[0] - p[0]) + 2 * std::abs(reference[1] - p[1]) + std::abs(reference[2] - p[2])) >> 4;
}

int luminanceOf(const unsigned short* p) { return (p[0] + 2 * p[1] + p[2]) >> 2; }

// Shared by both picks: mode 1 colour, 0 luminance.
int pickMask(int mode, int kind, int x, int y, int width, int height, unsigned short* mask, float tolerance,
             const unsigned short* image)
{
    const double start = MP_UI_GetActualTime();
    if (!mask || !image) return MP_ZEROPOINTER;
    if (width < 1 || height < 1) return MP_NORESOLUTION;
    if (!MP_UpdateBuffer(static_cast<std::uint64_t>(pixelCount(width, height)) * 6u)) return MP_OUTOFMEMORY;
    // The ramp is complete before the bands start, and they only read it.
    const int bound = fillToleranceTable(tolerance);
    const unsigned short* pick = MP_UI_AllocCreateMaskBuffer(width, height, image, mode);
    if (!pick) return MP_OUTOFMEMORY;

    int r0 = 0, g0 = 0, b0 = 0;
    MP_CreateBlurredRGBFromPos(x, y, width, height, pick, kPickWindow, &r0, &g0, &b0);
    const unsigned short reference[3] = {static_cast<unsigned short>(r0), static_cast<unsigned short>(g0),
                                         static_cast<unsigned short>(b0)};
    const int referenceLuminance = luminanceOf(reference);
    // kind 1 rebuilds the mask from this pick alone; with any other value, pixels out of tolerance
    // keep what they had.
    const bool overwrite = kind == 1;
    const int status = MP_ForEachBand(height, [&](int y0, int y1, int) {
        for (int row = y0; row < y1; ++row) {
            const unsigned short* p = pick + pixelCount(width, row) * 3;
            unsigned short* m = mask + pixelCount(width, row);
            for (int col = 0; col < width; ++col, p += 3) {
                // A luminance difference can reach 65535, so it is shifted by 2 to share the range
                // 0..16383; the shift applies to that branch alone.
                const int d =
                    mode == 1 ? colourDistance(reference, p) : std::abs(referenceLuminance - luminanceOf(p)) >> 2;
                if (d < bound) {
                    const int v = MP_itemp_table[d];
                    // The larger value wins when merging, so a weak match does not lower a strong
                    // one and repeating the same pick changes nothing.
                    m[col] = static_cast<unsigned short>(overwrite ? v : std::max<int>(m[col], v));
                } else if (overwrite) {
                    m[col] = 0;
                }
            }
        }
    });
    if (kernelOutput())
        std::printf(mode == 1 ? "MP_UI_CreateMaskAtPosFromColor %10.4f ms \r\n"
                              : "MP_UI_CreateMaskAtPosFromLuminance %10.4f ms \r\n",
                    MP_UI_CalcTimeDifference(start));
    return status;
}

// Colour direction of every pixel of one band, in place.
void storeColourDirections(unsigned short* buffer, int width, int y0, int y1)
{
    for (int row = y0; row < y1; ++row) {
        unsigned short* p = buffer + pixelCount(width, row) * 3;
        for (int col = 0; col < width; ++col, p += 3) {
            float c[3];
            for (int k = 0; k < 3; ++k) {
                const float v = static_cast<float>(p[k]) * (1.0f / 65535.0f);
                // The 0.001 keeps the vector's length above zero: a black pixel gives three equal
                // values, 65535 / sqrt(3) cut to 37836, rather than a division by zero.
                c[k] = v * v + 0.001f;
            }
            // Scaling to length 65535 removes most of the brightness and leaves the ratio of the
            // channels. No component is longer than the vector, so the results fit 16 bits.
            const float scale = 65535.0f / std::sqrt(c[0] * c[0] + c[1] * c[1] + c[2] * c[2]);
            for (int k = 0; k < 3; ++k) p[k] = static_cast<unsigned short>(c[k] * scale);
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Erosion and dilation.

// One output row: S / W of the centre and its eight neighbours on the rows above, at and below
// (each clamped already). The quotient is taken in single precision: S < 2^23 and W <= 97, so the
// true quotient lies at least 1 / 97 below the next integer, far more than the float's rounding
// error at 65535, and truncation gives the integer quotient exactly.
template <bool Erode>
inline void morphRow(const unsigned short* up, const unsigned short* mid, const unsigned short* down, unsigned short* out,
              int width)
{
    // Handles the first and last column, where a neighbour outside the row is replaced by the
    // nearest column inside it.
    auto at = [&](int col) {
        const int l = col > 0 ? col - 1 : 0;
        const int r = col < width - 1 ? col + 1 : width - 1;
        const unsigned u = mid[col];
        unsigned s = u, w = 1;
        auto add = [&](unsigned n, unsigned k) {
            // Erosion counts only darker neighbours and dilation only lighter ones, so a pixel
            // without any keeps its value. Eroding 1000 with a single 0 above gives 1000 / 17, cut
            // to 58; a single 0 on a diagonal gives 1000 / 9, cut to 111.
            const bool take = Erode ? n < u : n > u;
            s += take ? n * k : 0u;
            w += take ? k : 0u;
        };
        add(up[col], 16);
        add(down[col], 16);
        add(mid[l], 16);
        add(mid[r], 16);
        add(up[l], 8);
        add(up[r], 8);
        add(down[l], 8);
        add(down[r], 8);
        return static_cast<unsigned short>(static_cast<float>(s) / static_cast<float>(w));
    };
    out[0] = at(0);
    // Same sums as at() without the column clamps, as inner pixels have both side neighbours. The
    // order of n matters: the first four are the straight neighbours with weight 16, the last four
    // the diagonals with weight 8.
    for (int col = 1; col < width - 1; ++col) {
        const unsigned u = mid[col];
        unsigned s = u, w = 1;
        const unsigned n[8] = {up[col],     down[col],   mid[col - 1],  mid[col + 1],
                               up[col - 1], up[col + 1], down[col - 1], down[col + 1]};
        for (int i = 0; i < 8; ++i) {
            const unsigned k = i < 4 ? 16u : 8u;
            const bool take = Erode ? n[i] < u : n[i] > u;
            s += take ? n[i] * k : 0u;
            w += take ? k : 0u;
        }
        out[col] = static_cast<unsigned short>(static_cast<float>(s) / static_cast<float>(w));
    }
    if (width > 1) out[width - 1] = at(width - 1);
}

// The rows [y0, y1) of one pass, in AVX2 where the processor has it (the same integer sums and the
// same single-precision quotient, so the same mask). Not in the thread checker's build: its
// instrumented clone resolver would run before the checker is up.
#if MP_HAVE_AVX2_PATH && !defined(__SANITIZE_THREAD__)
__attribute__((target_clones("avx2", "default")))
#endif
void morphRows(bool erode, const unsigned short* in, unsigned short* out, int width, int height, int y0, int y1)
{
    for (int row = y0; row < y1; ++row) {
        // Beyond the first and last row the border row stands in. Reading rows that belong to
        // another band is possible because a pass does not write its input.
        const unsigned short* up = in + pixelCount(width, row > 0 ? row - 1 : 0);
        const unsigned short* mid = in + pixelCount(width, row);
        const unsigned short* down = in + pixelCount(width, row < height - 1 ? row + 1 : height - 1);
        if (erode)
            morphRow<true>(up, mid, down, out + pixelCount(width, row), width);
        else
            morphRow<false>(up, mid, down, out + pixelCount(width, row), width);
    }
}

template <bool Erode>
int morphMask(int passes, int width, int height, unsigned short* mask)
{
    const double start = MP_UI_GetActualTime();
    const char* line = Erode ? "MP_MT_CalcSPGrey16Erode: %11.4f ms \r\n" : "MP_MT_CalcSPGrey16Dilate: %11.4f ms \r\n";
    auto finish = [&](int status) {
        if (kernelOutput()) std::printf(line, MP_UI_CalcTimeDifference(start));
        return status;
    };
    if (width < 1 || height < 1) return finish(MP_NORESOLUTION);
    if (!mask) return finish(MP_ZEROPOINTER);
    auto* scratch =
        static_cast<unsigned short*>(MP_UpdateBuffer(static_cast<std::uint64_t>(pixelCount(width, height)) * 2u));
    if (!scratch) return finish(MP_OUTOFMEMORY);

    // Pass p reads buffers[p % 2] and writes the other.
    unsigned short* const buffers[2] = {mask, scratch};
    // Zero or negative passes leave the mask as it is. A pass must finish all rows before the next
    // starts, since that one reads neighbours across band borders.
    for (int pass = 0; pass < passes; ++pass) {
        const unsigned short* in = buffers[pass % 2];
        unsigned short* out = buffers[(pass + 1) % 2];
        const int status = MP_ForEachBand(
            height, [&](int y0, int y1, int) { morphRows(Erode, in, out, width, height, y0, y1); });
        // If the failed pass was writing the scratch buffer, the mask still holds the last
        // complete pass and needs no copy.
        if (status != MP_SUCCESS) {
            // A pass that wrote the mask was cut short: put back the last complete pass, which the
            // scratch buffer still holds.
            if (out == mask) std::memcpy(mask, scratch, pixelCount(width, height) * 2u);
            return finish(status);
        }
    }
    // An odd count ends in the scratch buffer: 3 passes go from mask to scratch, to mask, to
    // scratch. An even count has already ended in the mask.
    if (passes > 0 && passes % 2 == 1) std::memcpy(mask, scratch, pixelCount(width, height) * 2u);
    return finish(MP_SUCCESS);
}

// ---------------------------------------------------------------------------------------------
// Flood fill.

constexpr unsigned char kFree = 0;
// Pixels the fill must not enter: the frame and those already at the fill value or above.
constexpr unsigned char kBlocked = 1;
// Set when a pixel is listed, not when it is visited, so no pixel is listed twice.
constexpr unsigned char kFilled = 2;

struct FillPoint {
    std::int32_t x, y;
};

// Grows the region from the listed seed over free flags; false when a list could not grow.
bool spreadFill(unsigned char* flags, std::size_t stride, std::vector<FillPoint>& current, std::vector<FillPoint>& next,
                std::int64_t passLimit, int& passes, std::size_t& largest)
{
    try {
        // Each listed pixel is new, so a region cannot need more passes than it has pixels; with
        // the pixel count as passLimit no fill is cut short.
        while (!current.empty() && passes < passLimit) {
            next.clear();
            for (const FillPoint p : current) {
                unsigned char* f =
                    flags + (static_cast<std::size_t>(p.y) + 1) * stride + static_cast<std::size_t>(p.x) + 1;
                auto take = [&](unsigned char* q, std::int32_t x, std::int32_t y) {
                    *q = kFilled;
                    next.push_back({x, y});
                };
                // One step up and down, but whole runs left and right: a seed in the middle of an
                // open row of 5 fills the other 4 in the first pass, and the next pass looks above
                // and below each of them. Touching at a corner alone does not connect.
                if (*(f - stride) == kFree) take(f - stride, p.x, p.y - 1);
                if (*(f + stride) == kFree) take(f + stride, p.x, p.y + 1);
                // The blocked frame stops both runs at the mask's edges.
                for (std::int32_t x = p.x - 1; *(f - (p.x - x)) == kFree; --x) take(f - (p.x - x), x, p.y);
                for (std::int32_t x = p.x + 1; *(f + (x - p.x)) == kFree; ++x) take(f + (x - p.x), x, p.y);
            }
            std::swap(current, next);
            ++passes;
            largest = std::max(largest, current.size());
        }
    } catch (const std::bad_alloc&) {
        // Only flags have changed so far, so the caller can give up with the mask intact.
        return false;
    }
    return true;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Pick buffer

unsigned short* MP_UI_AllocCreateMaskBuffer(int width, int height, const unsigned short* image, int mode)
{
    // The picture is not part of the key: after its pixels change, or for another picture of equal
    // size, MP_UI_ReleaseCreateMaskBuffer must be called first, or the old copy is used. Callers
    // must not free the result; it is valid until the next release.
    if (MP_SP_CreateMaskBuffer && width == MP_SP_CreateMaskBufferSizeX && height == MP_SP_CreateMaskBufferSizeY &&
        mode == MP_SP_CreateMaskBufferMode)
        return MP_SP_CreateMaskBuffer;
    // Comes before the argument check and the new allocation, so a refused call also drops the
    // kept copy, and the old and new copies never exist together.
    MP_UI_ReleaseCreateMaskBuffer();
    if (!image || width < 1 || height < 1 || (mode != 0 && mode != 1)) return nullptr;
    const std::size_t values = pixelCount(width, height) * 3;
    auto* buffer = new (std::nothrow) unsigned short[values];
    if (!buffer) return nullptr;
    std::memcpy(buffer, image, values * sizeof(unsigned short));
    int status = MP_SUCCESS;
    // Colour mode stores directions, so light and dark parts of one colour compare as close;
    // luminance mode keeps the picture's values. It precedes the blur so that directions are what
    // gets averaged.
    if (mode == 1)
        status = MP_ForEachBand(height, [&](int y0, int y1, int) { storeColourDirections(buffer, width, y0, y1); });
    const double megapixels = static_cast<double>(pixelCount(width, height)) / 1000000.0;
    const int blur = megapixels < 3.0 ? 2 : megapixels < 18.0 ? 4 : 6;
    if (status == MP_SUCCESS)
        status = MP_MT_BlurUnsignedShort3BufferKernelSize(blur, 2, width, height, buffer, buffer, 0, 6);
    if (status != MP_SUCCESS) {
        // A buffer without its blur would be kept under a valid key and spoil every later pick.
        delete[] buffer;
        return nullptr;
    }
    if (kernelOutput()) std::printf("MP ---> MP_UI_AllocCreateMaskBuffer - Blursize: %d \r\n", blur);
    // Stored only once complete, so after a failure the next pick builds the copy again.
    MP_SP_CreateMaskBuffer = buffer;
    MP_SP_CreateMaskBufferSizeX = width;
    MP_SP_CreateMaskBufferSizeY = height;
    MP_SP_CreateMaskBufferMode = mode;
    return buffer;
}

void MP_UI_ReleaseCreateMaskBuffer()
{
    delete[] MP_SP_CreateMaskBuffer;
    MP_SP_CreateMaskBuffer = nullptr;
    MP_SP_CreateMaskBufferSizeX = 0;
    MP_SP_CreateMaskBufferSizeY = -1;
    MP_SP_CreateMaskBufferMode = -1;
    if (kernelOutput()) std::puts("MP ---> MP_UI_ReleaseCreateMaskBuffer \r");
}

// Takes the mean over a square of 2 * radius + 1 pixels a side. A missing buffer or an empty size
// gives 0 for all three channels, and each output pointer may be null.
void MP_CreateBlurredRGBFromPos(int x, int y, int width, int height, const unsigned short* buffer, int radius, int* red,
                                int* green, int* blue)
{
    std::int64_t sum[3] = {0, 0, 0};
    if (buffer && width > 0 && height > 0) {
        // No window is larger than the buffer needs: a wider one only repeats clamped edge pixels, so
        // the radius is bounded to keep the count and the sums in range.
        const int r = std::clamp(radius, 0, 1 << 14);
        for (int dy = -r; dy <= r; ++dy) {
            // Added in 64 bits, since y near the int limits would overflow. With y = 0 and r = 3
            // the rows read are 0, 0, 0, 0, 1, 2, 3 (in a picture of at least 4 rows).
            const int row = static_cast<int>(std::clamp<std::int64_t>(std::int64_t{y} + dy, 0, height - 1));
            for (int dx = -r; dx <= r; ++dx) {
                const int col = static_cast<int>(std::clamp<std::int64_t>(std::int64_t{x} + dx, 0, width - 1));
                const unsigned short* p = buffer + (pixelCount(width, row) + static_cast<std::size_t>(col)) * 3;
                for (int k = 0; k < 3; ++k) sum[k] += p[k];
            }
        }
        // Repeated edge pixels count too, so the divisor is the full window even at a corner, 49
        // for radius 3; the division truncates.
        const std::int64_t n = (2 * std::int64_t{r} + 1) * (2 * std::int64_t{r} + 1);
        for (std::int64_t& s : sum) s /= n;
    }
    if (red) *red = static_cast<int>(sum[0]);
    if (green) *green = static_cast<int>(sum[1]);
    if (blue) *blue = static_cast<int>(sum[2]);
}

// ---------------------------------------------------------------------------------------------
// Picks

int MP_CreateMaskAtPosFromColor(int kind, int x, int y, int width, int height, unsigned short* mask, float tolerance,
                                const unsigned short* image)
{
    return pickMask(1, kind, x, y, width, height, mask, tolerance, image);
}

int MP_CreateMaskAtPosFromLuminance(int kind, int x, int y, int width, int height, unsigned short* mask,
                                    float tolerance, const unsigned short* image)
{
    return pickMask(0, kind, x, y, width, height, mask, tolerance, image);
}

// commit 1 merges the pick into the mask; any other value replaces the mask with it.
int MP_UI_CreateMaskAtPos(int mode, int commit, int x, int y, int width, int height, float tolerance,
                          unsigned short* mask, const unsigned short* image)
{
    if (mode != 0 && mode != 1) return MP_PICK_BADMODE;
    const int kind = commit == 1 ? 0 : 1;
    return pickMask(mode, kind, x, y, width, height, mask, tolerance, image);
}

int MP_UI_CreateMaskAtPosFromColor(int x, int y, int width, int height, unsigned short* mask,
                                   const unsigned short* image, float tolerance)
{
    return pickMask(1, 0, x, y, width, height, mask, tolerance, image);
}

int MP_UI_CreateMaskAtPosFromLuminance(int x, int y, int width, int height, unsigned short* mask,
                                       const unsigned short* image, float tolerance)
{
    return pickMask(0, 0, x, y, width, height, mask, tolerance, image);
}

// ---------------------------------------------------------------------------------------------
// Flood fill

int MP_UI_FillMaskAtPos(int x, int y, int width, int height, unsigned short* mask, int opacity)
{
    double stamp = MP_UI_GetActualTime();
    const bool output = kernelOutput();
    if (output)
        std::printf("MP_UI_FillMaskAtPos(ipx=%d, ipy=%d, isizex=%d, isizey=%d, *mask=%d, opacity=%d) \r\n", x, y, width,
                    height, static_cast<int>(reinterpret_cast<std::uintptr_t>(mask)), opacity);
    if (!mask) return MP_ZEROPOINTER;
    if (width < 1 || height < 1) return MP_NORESOLUTION;
    if (x < 0 || x >= width || y < 0 || y >= height) return MP_NOPATH;
    // One flag byte a pixel plus a frame one pixel wide: a 4 x 3 mask takes 6 x 5 = 30 bytes. The
    // frame lets spreadFill step to a neighbour without testing bounds.
    const std::size_t stride = static_cast<std::size_t>(width) + 2;
    auto* flags = static_cast<unsigned char*>(MP_UpdateBuffer(stride * (static_cast<std::uint64_t>(height) + 2)));
    if (!flags) return MP_OUTOFMEMORY;
    std::vector<FillPoint> current, next;
    try {
        const std::size_t start = 4 * (static_cast<std::size_t>(width) + static_cast<std::size_t>(height) + 1);
        current.reserve(start);
        next.reserve(start);
    } catch (const std::bad_alloc&) {
        return MP_OUTOFMEMORY;
    }
    // At an opacity of 192 or less the fill value is 0, every pixel counts as blocked and only the
    // seed is set, to 0.
    const int fill = std::max(0, opacity - 192);

    // Prepare: blocked where the mask already reaches the fill value, and the frame.
    std::memset(flags, kBlocked, stride);
    std::memset(flags + (static_cast<std::size_t>(height) + 1) * stride, kBlocked, stride);
    int status = MP_ForEachBand(height, [&](int y0, int y1, int) {
        for (int row = y0; row < y1; ++row) {
            unsigned char* f = flags + (static_cast<std::size_t>(row) + 1) * stride;
            const unsigned short* m = mask + pixelCount(width, row);
            f[0] = kBlocked;
            f[width + 1] = kBlocked;
            for (int col = 0; col < width; ++col) f[col + 1] = m[col] >= fill ? kBlocked : kFree;
        }
    });
    if (output) std::printf("Prepare Buffer.. %10.4f ms \r\n", MP_UI_CalcTimeDifference(stamp));
    // Must stop here on failure, as the flags of skipped rows were not set.
    if (status != MP_SUCCESS) return status;

    // Spread from the seed; a blocked seed takes the fill value alone.
    stamp = MP_UI_GetActualTime();
    unsigned char& seed = flags[(static_cast<std::size_t>(y) + 1) * stride + static_cast<std::size_t>(x) + 1];
    if (seed == kFree) current.push_back({x, y});
    // Marked even if it was blocked, so the seed pixel is written in either case; with an empty
    // list spreadFill then returns without a pass.
    seed = kFilled;
    int passes = 0;
    std::size_t largest = current.size();
    const bool spread =
        spreadFill(flags, stride, current, next, static_cast<std::int64_t>(pixelCount(width, height)), passes, largest);
    if (output)
        std::printf("Flood fill...... %10.4f ms - Iterations: %d  MaxAm: %d\r\n", MP_UI_CalcTimeDifference(stamp),
                    passes, static_cast<int>(std::min<std::size_t>(largest, 0x7FFFFFFF)));
    if (!spread) return MP_OUTOFMEMORY;

    stamp = MP_UI_GetActualTime();
    const auto value = static_cast<unsigned short>(fill);
    // First write to the mask: failures before this leave it unchanged, while a failure here can
    // leave the region partly filled.
    status = MP_ForEachBand(height, [&](int y0, int y1, int) {
        for (int row = y0; row < y1; ++row) {
            const unsigned char* f = flags + (static_cast<std::size_t>(row) + 1) * stride + 1;
            unsigned short* m = mask + pixelCount(width, row);
            for (int col = 0; col < width; ++col)
                if (f[col] == kFilled) m[col] = value;
        }
    });
    if (output) std::printf("Finalize Buffer. %10.4f ms \r\n", MP_UI_CalcTimeDifference(stamp));

    stamp = MP_UI_GetActualTime();
    // Swapping with an empty vector releases the memory, which clear() need not do, so the printed
    // time covers the release.
    std::vector<FillPoint>().swap(current);
    std::vector<FillPoint>().swap(next);
    if (output) std::printf("Free Memory..... %10.4f ms \r\n", MP_UI_CalcTimeDifference(stamp));
    return status;
}

// ---------------------------------------------------------------------------------------------
// Erosion and dilation

int MP_MT_CalcSPGrey16Erode(int passes, int width, int height, unsigned short* mask)
{
    return morphMask<true>(passes, width, height, mask);
}

// Light areas reach one pixel further with each pass: a 0 whose only lighter neighbour is a
// straight one at 65535 becomes 65535 * 16 / 17 = 61680.
int MP_MT_CalcSPGrey16Dilate(int passes, int width, int height, unsigned short* mask)
{
    return morphMask<false>(passes, width, height, mask);
}
