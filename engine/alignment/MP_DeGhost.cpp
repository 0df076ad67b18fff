// De-ghosting: 3-level bitmaps, the block search that paints the manual weight maps, the
// luminance balance after the fusion and the motion map.
#include "MP_DeGhost.h"

#include "MP_Arguments.h"
#include "MP_Painting.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <new>

#include "MP_Blur.h"
#include "MP_Params.h"
#include "MP_Prepare.h"
#include "MP_Settings.h"
#include "MP_Status.h"

namespace {

// Number of luminance indices, 0 to 16383. It sizes the histogram and level tables that the global
// conversion keeps on the stack, about 80 KB together.
constexpr int kLumBins = 16384;  // 14-bit luminance index

// ---------------------------------------------------------------------------------------------
// Luminance weights of the bitmaps: the engine's conversion weights times 16384, truncated.
struct LumWeights {
    // 64 bits wide because a weight near 16384 times a 16-bit sample already fills 30 bits, and
    // unnormalised weights can push the sum of three products past 32.
    std::int64_t r, g, b;
};

// Read once per conversion, so one bitmap uses one set of weights. Truncation can leave the sum a
// little under 16384: 0.299, 0.587 and 0.114 become 4898, 9617 and 1867, together 16382, and pure
// white then lands on index 16381.
LumWeights readLumWeights()
{
    float r = 0.0f, g = 0.0f, b = 0.0f;
    MP_UI_GetLuminanzConvRGB(&r, &g, &b);
    return {static_cast<std::int64_t>(r * 16384.0f), static_cast<std::int64_t>(g * 16384.0f),
            static_cast<std::int64_t>(b * 16384.0f)};
}

// R kR + G kG + B kB, not below 0 (weights stored unnormalised may be negative).
inline std::int64_t lumSum(const LumWeights& w, const unsigned short* px)
{
    const std::int64_t s = w.r * px[0] + w.g * px[1] + w.b * px[2];
    // A negative sum would become a negative table index after the shift.
    return s < 0 ? 0 : s;
}

// 14-bit luminance index; weights that sum to more than one saturate at the top bin.
inline int lumIndex14(const LumWeights& w, const unsigned short* px)
{
    // 14 weight bits plus 16 sample bits, less 16, leave a 14-bit index. The limit is applied in
    // 64 bits, before the cast could cut off high bits.
    return static_cast<int>(std::min<std::int64_t>(lumSum(w, px) >> 16, kLumBins - 1));
}

// ---------------------------------------------------------------------------------------------
// Local bitmap: 8-bit value of a pixel per method.
inline int localValue(int method, const LumWeights& w, const unsigned short* px)
{
    // Each method ends in 0..255. Method 0 is the weighted luminance, 1 counts green twice, 2
    // takes the largest channel and 3 the spread between the channels.
    switch (method) {
    case 0: return static_cast<int>(std::min<std::int64_t>(lumSum(w, px) >> 22, 255));
    // The largest sum is 4 * 65535 = 262140, which the shift by 10 brings to 255.
    case 1: return (px[0] + 2 * px[1] + px[2]) >> 10;
    case 2: return std::max(px[0], std::max(px[1], px[2])) >> 8;
    default: {
        // The spread is 0 for any grey, dark or light, so this method reacts to colour differences
        // and not to brightness alone.
        const int hi = std::max(px[0], std::max(px[1], px[2]));
        const int lo = std::min(px[0], std::min(px[1], px[2]));
        return (hi - lo) >> 8;
    }
    }
}

// The method indexes a table of four entries without a check, so the caller must have limited it
// to 0..3.
inline int localRadius(int method)
{
    // A full diamond of radius K holds 2K(K + 1) + 1 pixels: 41 for radius 4, 61 for 5 and 85 for
    // 6.
    static constexpr int radius[4] = {4, 6, 5, 4};
    return radius[method];
}

// Level of value v among the u values of its window, given how many are below v and how many
// at most v. lo is the first value whose running count exceeds u * 45 / 100, so v < lo exactly
// when at most that many values are <= v; likewise v > hi when more than u * 55 / 100 are < v.
inline unsigned char localLevel(int method, int v, int below, int atMost, int u)
{
    // With a full window of 41 pixels, dark needs at most 18 values <= v and bright needs more
    // than 22 values below v. A flat window has below = 0 and atMost = u, so it is neither. Both
    // cannot hold at once, because below is never larger than atMost.
    const bool dark = atMost <= u * 45 / 100;
    const bool bright = below > u * 55 / 100;
    if (method == 0) {
        // Method 0 leaves values under 9 out of dark and values over 247 out of bright, so pixels
        // close to the ends of the range count as uncertain.
        if (dark && v >= 9) return MP_DEGHOST_DARK;
        if (bright && v <= 247) return MP_DEGHOST_BRIGHT;
        return MP_DEGHOST_UNCERTAIN;
    }
    if (bright) return MP_DEGHOST_BRIGHT;
    if (dark) return MP_DEGHOST_DARK;
    return MP_DEGHOST_UNCERTAIN;
}

// Classifies every pixel against its diamond window; value(x, y) gives a pixel's 8-bit value.
template <class Value>
void classifyLocal(int method, int width, int height, unsigned char* bitmap, Value value)
{
    // The window is counted afresh for every pixel, so the cost grows with the square of this
    // radius and value() must be cheap.
    const int K = localRadius(method);
    for (int y = 0; y < height; ++y) {
        unsigned char* out = bitmap + static_cast<std::size_t>(y) * static_cast<std::size_t>(width);
        const int yFirst = std::max(0, y - K);
        const int yLast = std::min(height - 1, y + K);
        for (int x = 0; x < width; ++x) {
            const int v = value(x, y);
            int below = 0, atMost = 0, u = 0;
            for (int yy = yFirst; yy <= yLast; ++yy) {
                // Rows further from the centre get a shorter reach, which makes the window a
                // diamond: K pixels to either side in the middle row, only one pixel at distance
                // K.
                const int reach = K - std::abs(yy - y);
                const int xFirst = std::max(0, x - reach);
                const int xLast = std::min(width - 1, x + reach);
                for (int xx = xFirst; xx <= xLast; ++xx) {
                    const int w = value(xx, yy);
                    below += w < v;
                    atMost += w <= v;
                }
                // Only positions inside the picture count, so the percentages stay right at the
                // borders. A corner pixel with radius 4 sees 5 + 4 + 3 + 2 + 1 = 15 pixels, and
                // its limits become 6 and 8.
                u += xLast - xFirst + 1;
            }
            out[x] = localLevel(method, v, below, atMost, u);
        }
    }
}

// One stroke into a map, repeated one map width to either side in the painter's panorama mode.
void paintStroke(int width, int height, short* map, float x, float y, float radius, float value, bool panorama)
{
    constexpr int kSoftBrush = 0;
    MP_DeGhostBrushPaint(kSoftBrush, width, height, map, x, y, radius, value);
    // A centre at x = 10 is also painted at width + 10, just beyond the right edge, so a stroke
    // that leaves the map on the left comes back in on the right.
    if (panorama) {
        MP_DeGhostBrushPaint(kSoftBrush, width, height, map, x - static_cast<float>(width), y, radius, value);
        MP_DeGhostBrushPaint(kSoftBrush, width, height, map, x + static_cast<float>(width), y, radius, value);
    }
}

// ---------------------------------------------------------------------------------------------
// Pass record of the luminance balance (one balance at a time).
struct TaskParamsV {
    int width;
    int height;
    // The balance pass reads the master from here and rewrites the result in place.
    MP_HDR_DATA* record;
    // Filled by the summing pass, blurred in place, then read by the balance pass, so these three
    // steps must run in this order.
    short* plane;                          // summed removal, width x height
    // Packed without gaps: the first mapCount entries are set, and an index here is not the
    // image's slot in the record.
    const short* maps[MP_MAX_HDR_IMAGES];  // present manual weight maps
    int mapCount;
};

// The cast is unchecked, so a task may use this only when its record was built from a TaskParamsV
// that is still alive.
inline const TaskParamsV& vars(const TaskFuncParams& t) { return *static_cast<const TaskParamsV*>(t.vparams); }

}  // namespace

// =============================================================================================
// Bitmaps

void MP_convertToDeGhostMTB(const unsigned short* exposure, unsigned char* bitmap, int width, int height,
                            float* lowerFraction, float* upperFraction)
{
    // These values stand when the input is unusable or a cut is not found. MP_CalcDeGhost takes 0
    // or 1 as a cut at black or white and then paints nothing.
    float lower = 0.0f;
    float upper = 1.0f;
    const bool usable = exposure != nullptr && bitmap != nullptr && MP_HDRPixelCount(width, height) > 0;
    if (usable) {
        const LumWeights w = readLumWeights();
        const std::size_t W = static_cast<std::size_t>(width);

        // Histogram over a grid of at most about 400 x 400 samples.
        std::uint32_t histogram[kLumBins] = {};
        // Integer division: a width of 1000 gives step 2 and 500 sampled columns, while widths
        // under 800 are sampled at every column.
        const int xs = std::max(1, width / 400);
        const int ys = std::max(1, height / 400);
        std::int64_t n = 0;
        for (int y = 0; y < height; y += ys) {
            const unsigned short* row = exposure + static_cast<std::size_t>(y) * W * 3;
            for (int x = 0; x < width; x += xs) {
                ++histogram[lumIndex14(w, row + static_cast<std::size_t>(x) * 3)];
                ++n;
            }
        }

        // Cuts: the bin i with sum(0..i) < count <= sum(0..i + 1).
        const std::int64_t b = n * 45 / 100;
        const std::int64_t a = n * 55 / 100;
        bool lowerFound = false, upperFound = false;
        std::int64_t sum = histogram[0];
        for (int i = 0; i + 1 < kLumBins && !(lowerFound && upperFound); ++i) {
            const std::int64_t next = sum + histogram[i + 1];
            // The recorded bin is the one before the bin that reaches the count. With b = 450, 400
            // samples in bins 0..4 and 100 in bin 5, lower is 4 / 16383. If bin 0 alone already
            // holds b samples, the test never succeeds and lower stays 0, so no pixel is dark.
            if (!lowerFound && sum < b && b <= next) {
                lower = static_cast<float>(i) / 16383.0f;
                lowerFound = true;
            }
            if (!upperFound && sum < a && a <= next) {
                upper = static_cast<float>(i) / 16383.0f;
                upperFound = true;
            }
            sum = next;
        }

        // Level of every index, then of every pixel.
        const int lo = static_cast<int>(lower * 16383.0f);
        const int hi = static_cast<int>(16383.0f * upper);
        unsigned char levels[kLumBins];
        for (int i = 0; i < kLumBins; ++i)
            levels[i] = i > hi ? MP_DEGHOST_BRIGHT : (i < lo ? MP_DEGHOST_DARK : MP_DEGHOST_UNCERTAIN);
        for (int y = 0; y < height; ++y) {
            const unsigned short* row = exposure + static_cast<std::size_t>(y) * W * 3;
            unsigned char* out = bitmap + static_cast<std::size_t>(y) * W;
            for (std::size_t x = 0; x < W; ++x) out[x] = levels[lumIndex14(w, row + x * 3)];
        }
    }
    // Written for unusable input too, so the caller gets defined values in either case.
    if (lowerFraction) *lowerFraction = lower;
    if (upperFraction) *upperFraction = upper;
}

// Judges each pixel against its neighbourhood instead of the whole picture, so a brightness change
// across the frame does not shift the levels. The two fractions are fixed shares, not measured
// cuts, and they are written even when the input is unusable.
void MP_convertToDeGhostMTBlocal(const unsigned short* exposure, unsigned char* bitmap, int width, int height,
                                 float* lowerFraction, float* upperFraction)
{
    if (lowerFraction) *lowerFraction = 0.45f;
    if (upperFraction) *upperFraction = 0.55f;
    const std::int64_t count = MP_HDRPixelCount(width, height);
    if (exposure == nullptr || bitmap == nullptr || count <= 0) return;

    // The load options give 0..3; a stored file is checked when it is read.
    assert(MP_UI_GetDeGhostLocalMethod() >= 0 && MP_UI_GetDeGhostLocalMethod() <= 3);
    // The limit also holds in builds where assert is compiled out, and keeps the radius table
    // index in range.
    const int method = std::clamp(MP_UI_GetDeGhostLocalMethod(), 0, 3);
    const LumWeights w = readLumWeights();
    const std::size_t W = static_cast<std::size_t>(width);

    // The 8-bit values are worked out once and kept here, because a pixel is looked up by up to 85
    // windows. The plane is only a speed-up; a failed allocation is not an error.
    unsigned short* plane = nullptr;
    if (static_cast<std::uint64_t>(count) <= SIZE_MAX / sizeof(unsigned short))
        plane = new (std::nothrow) unsigned short[static_cast<std::size_t>(count)];
    if (plane != nullptr) {
        for (int y = 0; y < height; ++y) {
            const unsigned short* row = exposure + static_cast<std::size_t>(y) * W * 3;
            unsigned short* out = plane + static_cast<std::size_t>(y) * W;
            for (std::size_t x = 0; x < W; ++x)
                out[x] = static_cast<unsigned short>(localValue(method, w, row + x * 3));
        }
        classifyLocal(method, width, height, bitmap, [plane, W](int x, int y) {
            return static_cast<int>(plane[static_cast<std::size_t>(y) * W + static_cast<std::size_t>(x)]);
        });
        delete[] plane;
    } else {
        // Without the plane each lookup computes the value from the RGB samples again. That is
        // slower but gives the same bitmap.
        classifyLocal(method, width, height, bitmap, [&](int x, int y) {
            return localValue(method, w,
                              exposure + (static_cast<std::size_t>(y) * W + static_cast<std::size_t>(x)) * 3);
        });
    }
}

// =============================================================================================
// Search

void MP_DeGhostBrushPaint(int brushType, int width, int height, short* map, float x, float y, float radius, float value)
{
    MP_BrushPaintType(brushType, width, height, map, x, y, radius, value);
}

// Compares the exposure's bitmap with the master's block by block, for several block sizes, and
// paints a negative stroke where enough decided pixels disagree. Returns 1 when a stroke was
// painted and 0 when none was; error codes are returned before any painting. masterBitmap must
// have the preview size and come from the same conversion, local or global, as the current mode
// selects.
int MP_CalcDeGhost(int previewWidth, int previewHeight, int fullWidth, int fullHeight,
                   const unsigned short* exposurePreview, const unsigned char* masterBitmap, float strength,
                   short* previewMap, short* fullMap, const unsigned char* masterGlobalBitmap)
{
    if (exposurePreview == nullptr || masterBitmap == nullptr) return MP_ZEROPOINTER;
    const std::int64_t count = MP_HDRPixelCount(previewWidth, previewHeight);
    if (count <= 0) return MP_NORESOLUTION;
    // The full size matters only when there is a full-size map to paint.
    if (fullMap != nullptr && MP_HDRPixelCount(fullWidth, fullHeight) <= 0) return MP_NORESOLUTION;

    // The settings are read once: jobs of one de-ghosting run see the same values.
    const bool localMode = MP_UI_GetDeGhostLocalMode() != 0;
    // The block size table must hold at least nine entries, as method 3 uses two more than the
    // others. The method counts here even when the local mode is off.
    const int blockSizes = MP_UI_GetDeGhostLocalMethod() == 3 ? 9 : 7;
    const bool panorama = MP_UI_GetPainterPanoramaMode() == 1;
    float scaling = MP_UI_GetPreviewScalingFactor();
    // Written as a negated test so that NaN is caught as well as zero and negative values. The
    // factor is preview size over full size, and it is a divisor further down.
    if (!(scaling > 0.0f))
        scaling = MP_UI_GetPreviewScalingFactorFromResolution(fullWidth, fullHeight, previewWidth, previewHeight);
    if (!(scaling > 0.0f)) scaling = 1.0f;

    if (static_cast<std::uint64_t>(count) > SIZE_MAX) return MP_OUTOFMEMORY;
    unsigned char* own = new (std::nothrow) unsigned char[static_cast<std::size_t>(count)];
    if (own == nullptr) return MP_OUTOFMEMORY;

    float lower = 0.0f, upper = 1.0f, base = 0.14f;
    // Local mode with the master's global bitmap: the global bitmaps judge the pixels that one
    // local bitmap leaves uncertain and the other does not (flat in both stays uncertain).
    std::unique_ptr<unsigned char[]> ownGlobal;
    // Stays null in global mode, which switches off the second opinion in the block loop.
    const unsigned char* masterGlobal = localMode ? masterGlobalBitmap : nullptr;
    if (masterGlobal) {
        ownGlobal.reset(new (std::nothrow) unsigned char[static_cast<std::size_t>(count)]);
        if (!ownGlobal) {
            // own is a plain pointer, so each exit after its allocation has to free it; ownGlobal
            // frees itself.
            delete[] own;
            return MP_OUTOFMEMORY;
        }
        // These two cuts are dropped. Only those of the main bitmap are printed and tested for
        // black or white.
        float globalLower = 0.0f, globalUpper = 1.0f;
        MP_convertToDeGhostMTB(exposurePreview, ownGlobal.get(), previewWidth, previewHeight, &globalLower,
                               &globalUpper);
    }
    if (localMode) {
        MP_convertToDeGhostMTBlocal(exposurePreview, own, previewWidth, previewHeight, &lower, &upper);
        base = 0.18f;
    } else {
        MP_convertToDeGhostMTB(exposurePreview, own, previewWidth, previewHeight, &lower, &upper);
    }
    // Share of differing pixels a block must exceed. A higher strength lowers it: strength 1 gives
    // 0.08 in global mode and 0.12 in local mode, strength 0 leaves 0.14 and 0.18.
    const float minError = base - 0.06f * strength;
    std::printf("DeGhost MinError: %f - mtb45: %f / mtb55: %f \r\n", static_cast<double>(minError),
                static_cast<double>(lower), static_cast<double>(upper));
    std::fflush(stdout);

    auto nearBlackOrWhite = [](float f) { return f <= 0.02f || f >= 0.98f; };
    // A cut this close to an end means that a large part of the picture is nearly black or nearly
    // white, or that no cut was found, so its levels say little about motion. The fixed 0.45 and
    // 0.55 of the local mode pass this test.
    if (nearBlackOrWhite(lower) || nearBlackOrWhite(upper)) {
        delete[] own;
        return 0;
    }

    const std::size_t W = static_cast<std::size_t>(previewWidth);
    int result = 0;
    // The sizes share one bitmap: what one size has painted is blanked for the sizes after it, so
    // their order affects the result.
    for (int s = 0; s < blockSizes; ++s) {
        const int B = MP_DEGHOST_BLOCKSIZES[s];
        // The stroke grows more slowly than the block: 16 gives 66 pixels, 32 about 115 and 8
        // about 38.
        const float radius = std::pow(static_cast<float>(B) / 16.0f, 0.8f) * 66.0f;
        for (int y = 0; y < previewHeight; y += B) {
            const int yEnd = std::min(previewHeight, y + B);
            for (int x = 0; x < previewWidth; x += B) {
                const int xEnd = std::min(previewWidth, x + B);
                int nDiff = 0, nUnc = 0;
                for (int yy = y; yy < yEnd; ++yy) {
                    const std::size_t row = static_cast<std::size_t>(yy) * W;
                    const unsigned char* e = own + row;
                    const unsigned char* m = masterBitmap + row;
                    const unsigned char* eg = masterGlobal ? ownGlobal.get() + row : nullptr;
                    const unsigned char* mg = masterGlobal ? masterGlobal + row : nullptr;
                    for (int xx = x; xx < xEnd; ++xx) {
                        // Copies, so that swapping in the global levels below leaves the bitmaps
                        // as they are.
                        unsigned char a = e[xx], b = m[xx];
                        // Flat on one side only: something plain covers, or uncovers, structure.
                        if (eg && (a == MP_DEGHOST_UNCERTAIN) != (b == MP_DEGHOST_UNCERTAIN)) {
                            // Both sides change together, so a level is compared only with one
                            // from the same kind of bitmap. The global levels may be uncertain
                            // too, and the pixel then counts as such.
                            a = eg[xx];
                            b = mg[xx];
                        }
                        if (a == MP_DEGHOST_UNCERTAIN || b == MP_DEGHOST_UNCERTAIN)
                            ++nUnc;
                        else if (a != b)
                            ++nDiff;
                    }
                }
                // Area after clipping at the right and bottom edges, so narrow edge blocks are
                // judged by their real pixel count.
                const float total = static_cast<float>((xEnd - x) * (yEnd - y));
                const float diffShare = static_cast<float>(nDiff) / total;
                const float uncShare = static_cast<float>(nUnc) / total;
                // In a 16 x 16 block, 40 differing pixels give 0.156 and pass a limit of 0.08.
                // With 167 uncertain pixels (0.652) the block is skipped, because too few decided
                // pixels are left to judge it.
                if (!(diffShare > minError && uncShare < 0.65f)) continue;

                // Blanks the painted block so that later block sizes do not count the same pixels
                // as different again and stack more strokes on them.
                for (int yy = y; yy < yEnd; ++yy) {
                    const std::size_t at = static_cast<std::size_t>(yy) * W + static_cast<std::size_t>(x);
                    std::memset(own + at, MP_DEGHOST_UNCERTAIN, static_cast<std::size_t>(xEnd - x));
                    // The global copy must be blanked as well. An uncertain local level against a
                    // decided master level switches to the global bitmaps, which would bring the
                    // painted difference back.
                    if (ownGlobal)
                        std::memset(ownGlobal.get() + at, MP_DEGHOST_UNCERTAIN, static_cast<std::size_t>(xEnd - x));
                }
                // Negative, so it lowers the exposure's weight. The fourth root keeps small shares
                // effective: at strength 1 a share of 0.0625 still gives -0.5, and a share of 1
                // gives -1.
                const float value = -strength * std::pow(diffShare, 0.25f);
                // Centre of the unclipped block, so for a block cut off at the right or bottom
                // edge it can lie outside the picture.
                const float cx = static_cast<float>(x + B / 2);
                const float cy = static_cast<float>(y + B / 2);
                paintStroke(previewWidth, previewHeight, previewMap, cx, cy, radius, value, panorama);
                // Dividing by the factor leads from preview to full size: with 0.25, x = 100
                // becomes 400 and a radius of 66 becomes 264. The value stays the same.
                if (fullMap != nullptr)
                    paintStroke(fullWidth, fullHeight, fullMap, cx / scaling, cy / scaling, radius / scaling, value,
                                panorama);
                result = 1;
            }
        }
    }
    delete[] own;
    return result;
}

// =============================================================================================
// Luminance balance

void MP_task_CalcDeGhostSumManualWeights(TaskFuncParams t)
{
    // Touches only the rows of its band, so bands can run side by side.
    const TaskParamsV& v = vars(t);
    const std::size_t W = static_cast<std::size_t>(v.width);
    for (int y = t.y_start; y < t.y_end; ++y) {
        const std::size_t rowStart = static_cast<std::size_t>(y) * W;
        short* out = v.plane + rowStart;
        for (std::size_t x = 0; x < W; ++x) {
            int largest = 0;  // largest offset >= 0
            int removed = 0;  // sum of -offset over the negative offsets
            for (int k = 0; k < v.mapCount; ++k) {
                // Adding 32768 maps the signed range -32768..32767 to the table index 0..65535.
                const int offset = MP_mwtemp_table[32768 + v.maps[k][rowStart + x]];
                if (offset >= 0)
                    largest = std::max(largest, offset);
                else
                    removed -= offset;
            }
            // Offsets of -20000, -10000 and 4000 give removed = 30000, halved to 15000, less the
            // largest gain of 4000: 11000 is stored. The cap keeps the value within a short, and a
            // gain larger than the removal gives 0.
            const int s = std::min(removed >> 1, 32767);
            out[x] = static_cast<short>(std::max(0, s - largest));
        }
    }
}

void MP_task_CalcDeGhostLuminanceBalance(TaskFuncParams t)
{
    const TaskParamsV& v = vars(t);
    const std::size_t W = static_cast<std::size_t>(v.width);
    const unsigned short* master = v.record->master;
    unsigned short* result = v.record->result;
    for (int y = t.y_start; y < t.y_end; ++y) {
        const std::size_t rowStart = static_cast<std::size_t>(y) * W;
        for (std::size_t x = 0; x < W; ++x) {
            unsigned short* r = result + (rowStart + x) * 3;
            const int sr = r[0] + r[1] + r[2];
            // A black pixel would divide by zero below, and scaling could not brighten it anyway.
            if (sr == 0) continue;
            const unsigned short* m = master + (rowStart + x) * 3;
            const int sm = m[0] + m[1] + m[2];
            // Strength of the correction: 0 keeps the result's brightness, and 16383 or more moves
            // it fully to the master's.
            const float tau = std::min(1.0f, static_cast<float>(v.plane[rowStart + x]) / 16383.0f);
            // Blends the brightness ratio with 1. With tau 0.5, a master sum of 60000 and a result
            // sum of 30000, the factor is 0.5 * 2 + 0.5 = 1.5. One factor for all three channels
            // keeps their proportions.
            const float factor = tau * (static_cast<float>(sm) / static_cast<float>(sr)) + (1.0f - tau);
            for (int c = 0; c < 3; ++c) {
                const float scaled = static_cast<float>(r[c]) * factor;
                // Limited before the cast, since converting a float beyond the range of unsigned
                // short is undefined.
                r[c] = scaled > 65535.0f ? 65535 : static_cast<unsigned short>(scaled);
            }
        }
    }
}

// Pulls the brightness of the fused result towards the master where the manual maps removed
// exposures. It sums the removal into a plane, blurs the plane so that the correction fades out
// softly, then scales the result in place. A second call would scale the already corrected pixels
// again.
int MP_CalcDeGhostLuminanceBalance(MP_HDR_DATA* record, int width, int height)
{
    if (record == nullptr || record->result == nullptr) return MP_ZEROPOINTER;
    if (const int status = MP_CheckPicture(width, height); status != MP_SUCCESS) return status;
    // The weight maps, master and result hold the record's pixels: any other size reads past them.
    if (width != record->width || height != record->height) return MP_NORESOLUTION;
    const std::int64_t count = MP_HDRPixelCount(width, height);
    if (record->master == nullptr || count < 0 || static_cast<std::uint64_t>(count) > SIZE_MAX / sizeof(short))
        return MP_OUTOFMEMORY;
    short* plane = new (std::nothrow) short[static_cast<std::size_t>(count)];
    if (plane == nullptr) return MP_OUTOFMEMORY;

    // The call's pass variables; its bands read them through their task record.
    TaskParamsV v{};
    v.width = width;
    v.height = height;
    v.record = record;
    v.plane = plane;
    // Relies on mapCount starting at 0 from the value initialisation of v.
    for (int k = 0; k < MP_MAX_HDR_IMAGES; ++k)
        if (record->manualweightmap[k] != nullptr) v.maps[v.mapCount++] = record->manualweightmap[k];
    // The record refers to v and plane, which belong to this call, so the passes must have ended
    // before it returns.
    const TaskFuncParams base = MP_PassRecord(v, plane, record->result);

    // Each stage runs only after the one before succeeded, so a failure in the sum or the blur
    // leaves the result picture unchanged.
    int status = MP_HDRRunBatched(MP_task_CalcDeGhostSumManualWeights, base, height);
    if (status == MP_SUCCESS) {
        // The blur size follows the longer side: a tenth of it, so 600 for a picture 6000 pixels
        // wide.
        const int side = std::max(width, height);
        // The panorama branch hands the same size to a different blur through a parameter block;
        // both branches read and write the plane in place.
        if (MP_UI_GetPanoramaMode() != 0) {
            MP_Params* params = new (std::nothrow) MP_Params{};
            if (params == nullptr) {
                status = MP_OUTOFMEMORY;
            } else {
                params->p[0][0] = static_cast<float>(side / 10);
                params->p[1][0] = 1.0f;
                status = MP_BlurSignedShortBufferNoClip(width, height, plane, plane, 0, 2, params);
                delete params;
            }
        } else {
            status = MP_MT_BlurSignedShortBufferKernelSize(side / 10, 1, width, height, plane, plane, 0, 2);
        }
    }
    if (status == MP_SUCCESS) status = MP_HDRRunBatched(MP_task_CalcDeGhostLuminanceBalance, base, height);

    // Reached on failure as well, so the plane is freed on every path after its allocation.
    delete[] plane;
    return status;
}

// =============================================================================================
// Motion map

void MP_DeGhostMotionRamp(unsigned short* ramp)
{
    // Colours from no motion (first) to strongest motion (last), as RGB shares of full scale.
    static const float keys[6][3] = {{0.7f, 0.5f, 0.7f}, {0.4f, 0.4f, 0.8f}, {0.3f, 0.9f, 0.9f},
                                     {0.2f, 1.0f, 0.0f}, {1.0f, 1.0f, 0.1f}, {1.0f, 0.0f, 0.0f}};
    for (int i = 0; i < 256; ++i) {
        const float position = static_cast<float>(i) * 5.0f / 256.0f;
        // position runs from 0 to about 4.98, and the limit of 4 keeps keys[k + 1] inside the
        // table. Index 128 gives 2.5, halfway between the third and fourth colours: 0.25, 0.95,
        // 0.45.
        const int k = std::min(4, static_cast<int>(position));
        const float f = position - static_cast<float>(k);
        for (int c = 0; c < 3; ++c)
            ramp[i * 3 + c] = static_cast<unsigned short>(((1.0f - f) * keys[k][c] + f * keys[k + 1][c]) * 65535.0f);
    }
}

// Overwrites rows firstRow to endRow - 1 of the result with a colour for how far the images differ
// in brightness at each pixel. Calls for separate row ranges write separate rows. The images are
// read with the record's width and must already be in register, or edges show up as motion.
int MP_UI_calcMotionMap(MP_HDR_DATA* record, int firstRow, int endRow)
{
    if (record == nullptr || record->result == nullptr) return MP_ZEROPOINTER;
    if (record->width < 1 || record->height < 1) return MP_SUCCESS;
    // After both limits an empty or reversed range simply runs no rows and still returns
    // MP_SUCCESS.
    firstRow = std::max(firstRow, 0);
    endRow = std::min(endRow, record->height);

    unsigned short ramp[256 * 3];
    MP_DeGhostMotionRamp(ramp);
    const unsigned short* images[MP_MAX_HDR_IMAGES];
    int n = 0;
    for (int k = 0; k < MP_MAX_HDR_IMAGES; ++k)
        if (record->image[k] != nullptr) images[n++] = record->image[k];

    const std::size_t W = static_cast<std::size_t>(record->width);
    for (int y = firstRow; y < endRow; ++y) {
        const std::size_t rowStart = static_cast<std::size_t>(y) * W * 3;
        unsigned short* out = record->result + rowStart;
        for (std::size_t x = 0; x < W; ++x) {
            // Without images the whole range gets the first colour, as it does with a single
            // image, whose spread is 0.
            int index = 0;
            if (n > 0) {
                // lo starts at the largest possible sum and hi at the smallest, so the first image
                // sets both.
                int lo = 3 * 65535, hi = 0;
                for (int k = 0; k < n; ++k) {
                    const unsigned short* p = images[k] + rowStart + x * 3;
                    const int s = p[0] + p[1] + p[2];
                    lo = std::min(lo, s);
                    hi = std::max(hi, s);
                }
                // Brings the spread of the channel sums to about 0..1. The square root lifts small
                // differences: a spread of 49151 gives d near 0.25 and index 127, where a linear
                // scale would give 63. The full spread of 196605 ends at 254, as 0.33333 is
                // slightly under a third.
                const float d = static_cast<float>(hi - lo) / 65535.0f * 0.33333f;
                index = std::clamp(static_cast<int>(std::sqrt(d) * 255.0f), 0, 255);
            }
            out[x * 3 + 0] = ramp[index * 3 + 0];
            out[x * 3 + 1] = ramp[index * 3 + 1];
            out[x * 3 + 2] = ramp[index * 3 + 2];
        }
    }
    return MP_SUCCESS;
}
