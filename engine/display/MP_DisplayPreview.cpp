/*
 * Renders pictures and weight maps into 32-bit display pixels. The two colour previews and the
 * grey weight map pass their nine floats through prepareSampling, which rejects unusable geometry
 * before anything is written, and then read each destination pixel's source through sampleRow and
 * sampleColumn. The fusion view takes integer sizes, does its own checks and float sampling, and
 * hands its rows to MP_ForEachBand unless limit mode is on. A gamma table is built once per call,
 * before the pixel loops, so a changed gamma setting shows at the next call. The pixel grid
 * samples nothing and paints blocks from a small colour array.
 */
#include "MP_DisplayPreview.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>

#include "MP_Prepare.h"
#include "MP_Settings.h"
#include "MP_Task.h"

namespace {

constexpr unsigned int kOpaque = 0xFF000000u;

// The nine rescale floats as integers and nearest-neighbour steps; false when nothing is drawn.
struct Sampling {
    int W, H, Pd, Ps, Hs;
    float x0, y0, sy;
    std::int64_t a, d;  // column start and step, 14-bit fixed point
};

// Pd must be at least W, or one destination row would run into the next. With x0 = 0, x1 = 100 and
// W = 200, the step d is 0.5 * 16384 = 8192, so each source column serves two destination columns.
bool prepareSampling(float W, float H, float Pd, float Ps, float Hs, float x0, float y0, float x1, float y1,
                     Sampling& s)
{
    // A NaN fails both comparisons and is rejected; the upper bound keeps the casts to int below
    // within range.
    const auto fits = [](float v) { return v >= 1.0f && v < 1e9f; };
    if (!fits(W) || !fits(H) || !fits(Ps) || !fits(Hs) || !(Pd >= W) || !(Pd < 1e9f) || !std::isfinite(x0) ||
        !std::isfinite(y0) || !std::isfinite(x1) || !std::isfinite(y1))
        return false;
    s.W = static_cast<int>(W);
    s.H = static_cast<int>(H);
    s.Pd = static_cast<int>(Pd);
    s.Ps = static_cast<int>(Ps);
    s.Hs = static_cast<int>(Hs);
    s.x0 = x0;
    s.y0 = y0;
    s.sy = (y1 - y0) / H;
    s.a = static_cast<std::int64_t>(x0 * 16384.0f);
    s.d = static_cast<std::int64_t>((x1 - x0) / W * 16384.0f);
    return true;
}

// Source row and column of destination (i, j), kept inside the source.
inline int sampleRow(const Sampling& s, int j)
{
    return std::clamp(static_cast<int>(s.y0 + static_cast<float>(j) * s.sy), 0, s.Hs - 1);
}
inline int sampleColumn(const Sampling& s, int i)
{
    // The 64-bit product leaves room for wide pictures. With a = 0 and d = 8192, columns 0 to 3
    // read source columns 0, 0, 1, 1; a negative position shifts to a negative column and is
    // clamped to 0.
    return static_cast<int>(std::clamp<std::int64_t>((s.a + i * s.d) >> 14, 0, s.Ps - 1));
}

inline std::size_t index(int x, int y, int pitch)
{
    // Both factors are widened before the multiplication, so a large picture does not overflow
    // int.
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(pitch) + static_cast<std::size_t>(x);
}

// The display gamma table of this call; null when memory is short.
std::unique_ptr<unsigned short[]> gammaTable()
{
    // The nothrow form turns an allocation failure into a null table, which the callers answer
    // with the ungraded picture.
    std::unique_ptr<unsigned short[]> t(new (std::nothrow) unsigned short[65536]);
    if (!t) return t;
    const double g = MP_UI_GetHDRGammaValue();
    // For a positive g, entries 0 and 65535 map to themselves. With g = 2, entry 32768 becomes
    // 16384.
    for (int k = 0; k < 65536; ++k)
        t[k] = static_cast<unsigned short>(std::pow(static_cast<double>(k) / 65535.0, g) * 65535.0);
    return t;
}

// The arguments are not masked: a value above 255 would spill into the neighbouring channel.
inline unsigned int rgb(unsigned int r, unsigned int g, unsigned int b) { return kOpaque | r << 16 | g << 8 | b; }

// The offset of 32768 turns the signed manual value into a table index from 0 to 65535. The sum is
// not limited to 16 bits here, so each caller handles results below 0 or above 65535.
inline int adjustedWeight(unsigned short w, const short* manual, std::size_t at)
{
    return manual ? static_cast<int>(w) + 2 * MP_mwtemp_table[manual[at] + 32768] : static_cast<int>(w);
}

}  // namespace

// Expects 16-bit channels; larger ones could make the green subtraction wrap. In the bright band
// green falls from 255 at L = 57344 (L4 >> 7 = 1792) to 0 at full white (2047), so the colour runs
// from yellow to red. The dark band runs from blue at 0 to magenta at L = 8191.
unsigned int MP_LimitPixelColour(unsigned int r, unsigned int g, unsigned int b)
{
    const unsigned int l4 = r + 2 * g + b;
    const unsigned int l = l4 >> 2;
    if (l > 57343) return rgb(255, 2047 - (l4 >> 7), 0);
    if (l > 8191) {
        const unsigned int grey = l4 >> 10;
        return rgb(grey, grey, grey);
    }
    return rgb(l4 >> 7, 0, 255);
}

void MP_UI_previewColor(const unsigned short* src, unsigned int* dst, bool gamma, float W, float H, float Pd, float Ps,
                        float Hs, float x0, float y0, float x1, float y1)
{
    Sampling s;
    if (!src || !dst || !prepareSampling(W, H, Pd, Ps, Hs, x0, y0, x1, y1, s)) return;
    const bool limit = MP_UI_GetLimitPixelMode() != 0;
    std::unique_ptr<unsigned short[]> table;
    // Limit mode wins over gamma, so no table is built for it. If the allocation fails, the loop
    // falls through to the plain high bytes.
    if (!limit && gamma) table = gammaTable();
    for (int j = 0; j < s.H; ++j) {
        // Ps counts pixels, and each source pixel holds three consecutive values, hence the factor
        // 3.
        const unsigned short* row = src + index(0, sampleRow(s, j), s.Ps) * 3;
        unsigned int* out = dst + index(0, j, s.Pd);
        for (int i = 0; i < s.W; ++i) {
            const unsigned short* p = row + static_cast<std::size_t>(sampleColumn(s, i)) * 3;
            if (limit)
                out[i] = MP_LimitPixelColour(p[0], p[1], p[2]);
            else if (table)
                out[i] = rgb(table[p[0]] >> 8, table[p[1]] >> 8, table[p[2]] >> 8);
            else
                out[i] = rgb(p[0] >> 8, p[1] >> 8, p[2] >> 8);
        }
    }
}

// Reads neither the limit-pixel mode nor the gamma value, so its result depends on the arguments
// alone.
void MP_UI_previewColorSimple(const unsigned short* src, unsigned int* dst, float W, float H, float Pd, float Ps,
                              float Hs, float x0, float y0, float x1, float y1)
{
    Sampling s;
    if (!src || !dst || !prepareSampling(W, H, Pd, Ps, Hs, x0, y0, x1, y1, s)) return;
    for (int j = 0; j < s.H; ++j) {
        const unsigned short* row = src + index(0, sampleRow(s, j), s.Ps) * 3;
        unsigned int* out = dst + index(0, j, s.Pd);
        for (int i = 0; i < s.W; ++i) {
            const unsigned short* p = row + static_cast<std::size_t>(sampleColumn(s, i)) * 3;
            out[i] = rgb(p[0] >> 8, p[1] >> 8, p[2] >> 8);
        }
    }
}

void MP_UI_previewWeightmap(const unsigned short* weights, const short* manual, unsigned int* dst, float W, float H,
                            float Pd, float Ps, float Hs, float x0, float y0, float x1, float y1)
{
    Sampling s;
    if (!weights || !dst || !prepareSampling(W, H, Pd, Ps, Hs, x0, y0, x1, y1, s)) return;
    for (int j = 0; j < s.H; ++j) {
        const int y = sampleRow(s, j);
        unsigned int* out = dst + index(0, j, s.Pd);
        for (int i = 0; i < s.W; ++i) {
            const std::size_t at = index(sampleColumn(s, i), y, s.Ps);
            // The shift keeps the sign: a sum of -1 gives -1 and is drawn black, while 65536 gives
            // 256 and is drawn white.
            const int u = adjustedWeight(weights[at], manual, at) >> 8;
            out[i] = u < 0 ? kOpaque : u > 255 ? 0xFFFFFFFFu : rgb(u, u, u);
        }
    }
}

void MP_UI_previewWeightmapFusion(int width, int height, int pitch, int srcWidth, int srcHeight,
                                  const unsigned short* src, float x0, float y0, float x1, float y1, float blend,
                                  const unsigned short* weights1, const unsigned short* weights2,
                                  const unsigned short* weights3, const short* manual1, const short* manual2,
                                  const short* manual3, unsigned int* dst, bool gamma)
{
    if (!src || !dst || width <= 0 || height <= 0 || pitch < width || srcWidth <= 0 || srcHeight <= 0 ||
        !std::isfinite(x0) || !std::isfinite(y0) || !std::isfinite(x1) || !std::isfinite(y1))
        return;
    const bool limit = MP_UI_GetLimitPixelMode() != 0;
    std::unique_ptr<unsigned short[]> table;
    if (!limit && gamma) table = gammaTable();
    // The blend factor has 14 fractional bits, so 1.0 becomes 16384 and the two shares used below
    // add up to exactly that.
    const std::int64_t b = static_cast<std::int64_t>(std::clamp(blend, 0.0f, 1.0f) * 16384.0f);
    const unsigned short* weights[3] = {weights1, weights2, weights3};
    const short* manual[3] = {manual1, manual2, manual3};
    const float stepX = (x1 - x0) / static_cast<float>(width);
    const float stepY = (y1 - y0) / static_cast<float>(height);
    // Draws rows yStart up to but not including yEnd. A band writes only its own destination rows
    // and only reads the shared inputs, so bands do not disturb each other. The captures are
    // references to locals, valid only while this call runs.
    const auto rows = [&](int yStart, int yEnd, int) {
        for (int j = yStart; j < yEnd; ++j) {
            const float v = std::min(static_cast<float>(srcHeight - 1), y0 + static_cast<float>(j) * stepY);
            const int y = std::clamp(static_cast<int>(v), 0, srcHeight - 1);
            unsigned int* out = dst + index(0, j, pitch);
            for (int i = 0; i < width; ++i) {
                const int x = std::clamp(static_cast<int>(x0 + static_cast<float>(i) * stepX), 0, srcWidth - 1);
                const std::size_t at = index(x, y, srcWidth);
                std::int64_t image[3];
                if (limit) {
                    const unsigned int c = MP_LimitPixelColour(src[3 * at], src[3 * at + 1], src[3 * at + 2]);
                    // Times 256 lifts the colour byte to the 16-bit scale that the shift by 22
                    // expects: 255 becomes 65280 and returns as 255 at blend 0.
                    image[0] = ((c >> 16) & 0xFF) * 256;
                    image[1] = ((c >> 8) & 0xFF) * 256;
                    image[2] = (c & 0xFF) * 256;
                } else {
                    for (int k = 0; k < 3; ++k) image[k] = table ? table[src[3 * at + k]] : src[3 * at + k];
                }
                unsigned int channel[3];
                for (int k = 0; k < 3; ++k) {
                    // A manual map without its automatic map has no effect: the weight stays 0,
                    // and a higher blend darkens that channel.
                    const std::int64_t w =
                        weights[k] ? std::clamp(adjustedWeight(weights[k][at], manual[k], at), 0, 65535) : 0;
                    // The shift removes the 14 blend bits and the low 8 bits of the 16-bit value.
                    // With blend 0.5, weight 65535 and image 0, 8192 * 65535 >> 22 gives 127. Both
                    // inputs stay within 65535, so the result fits a byte.
                    channel[k] = static_cast<unsigned int>((b * w + (16384 - b) * image[k]) >> 22);
                }
                out[i] = rgb(channel[0], channel[1], channel[2]);
            }
        }
    };
    if (limit)
        rows(0, height, 0);  // the limit path runs on the calling thread
    else
        MP_ForEachBand(height, rows);
}

void MP_UI_previewPixelGrid(int width, int height, int cellsX, int cellsY, const unsigned int* colours,
                            unsigned int* dst)
{
    if (!colours || !dst || width <= 0 || height <= 0 || cellsX <= 0 || cellsY <= 0) return;
    // Division remainders stay unpainted: a width of 100 with 7 cells gives cells of 14 pixels,
    // and columns 98 and 99 keep their old content. More cells than pixels gives size 0 and paints
    // nothing.
    const int cw = width / cellsX;
    const int ch = height / cellsY;
    const int centreX = cellsX / 2;
    const int centreY = cellsY / 2;
    for (int r = 0; r < cellsY; ++r) {
        for (int c = 0; c < cellsX; ++c) {
            const unsigned int fill = colours[index(c, r, cellsX)] | kOpaque;
            const bool centre = c == centreX && r == centreY;
            for (int y = r * ch; y < (r + 1) * ch; ++y) {
                for (int x = c * cw; x < (c + 1) * cw; ++x) {
                    // Each cell draws its own ring, so the line between two neighbours is two
                    // pixels thick.
                    const bool ring = x == c * cw || x == (c + 1) * cw - 1 || y == r * ch || y == (r + 1) * ch - 1;
                    unsigned int value = fill;
                    if (ring) {
                        const bool outerEdge = x == 0 || x == width - 1 || y == 0 || y == height - 1;
                        value = outerEdge || centre ? 0xFFFFFFFFu : 0xFF2E2E2Eu;
                    }
                    dst[index(x, y, width)] = value;
                }
            }
        }
    }
}
