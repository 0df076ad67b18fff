/*
 * Draws markers, lines and a grid into 16-bit RGB buffers, and control graphics into 32-bit
 * display buffers. The line functions share one walker, forEachLineSample, which clips the line
 * and calls back for each pixel; they differ in what the callback writes. The two point markers
 * share paintSquare in the same way, with a blend function. The style colour painter and its
 * inverse search both use fieldColour, so a change there moves both together. Control painters
 * check the buffer and sizes first and fill the background before the shape, as later writes cover
 * earlier ones.
 */
#include "MP_DrawPrimitives.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>

#include "MP_Display.h"
#include "MP_Settings.h"
#include "MP_Status.h"

namespace {

constexpr unsigned int kGrey46 = 0xFF2E2E2Eu;

inline std::size_t at(int x, int y, int pitch)
{
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(pitch) + static_cast<std::size_t>(x);
}

// Takes channels on a 0 to 1 scale. The clamp comes before the cast because converting a negative
// or oversized float to an unsigned integer is undefined.
inline unsigned int argb(float r, float g, float b)
{
    const auto byte = [](float v) { return static_cast<unsigned int>(std::clamp(255.0f * v, 0.0f, 255.0f)); };
    return 0xFF000000u | byte(r) << 16 | byte(g) << 8 | byte(b);
}

void fill(unsigned int* buffer, int width, int height, int pitch, unsigned int colour)
{
    // Filling row by row leaves the padding between width and pitch untouched.
    for (int y = 0; y < height; ++y) std::fill_n(buffer + at(0, y, pitch), width, colour);
}

// The square marker; blend(old, colour) gives each channel's new value.
template <class Blend>
void paintSquare(int x, int y, int width, int height, int pitch, int radius, unsigned short* buffer, Blend blend)
{
    if (!buffer || width <= 0 || height <= 0) return;
    // The minimum is taken first so that the lower bound wins when width is below 3; std::clamp
    // would be undefined there, as its bounds would be reversed. With width 1 this gives x = 1,
    // outside the buffer, and the column test below skips it.
    x = std::max(1, std::min(x, width - 2));
    y = std::max(1, std::min(y, height - 2));
    radius = std::max(radius, 0);
    for (int v = y - radius; v <= y + radius; ++v) {
        if (v < 0 || v >= height) continue;
        for (int u = x - radius; u <= x + radius; ++u) {
            if (u < 0 || u >= width) continue;
            // The outline belongs to the unclipped square, so a side that falls outside the buffer
            // is not redrawn along the buffer's edge. With radius 0 the single pixel counts as
            // outline.
            const bool outline = u == x - radius || u == x + radius || v == y - radius || v == y + radius;
            unsigned short* p = buffer + at(u, v, pitch) * 3;
            const unsigned int colour = outline ? 0x3FFF : 0xFFFF;
            for (int c = 0; c < 3; ++c) p[c] = static_cast<unsigned short>(blend(p[c], colour));
        }
    }
}

// Channels of the style colour field at column l, row j (before the factor 255).
void fieldColour(int l, int j, int width, int height, bool bright, float out[3])
{
    // Seven anchors bound six segments, one row per channel. The last anchor repeats the first, so
    // the hue closes on itself from the right edge to the left.
    static const float kAnchors[3][7] = {
        {100, 100, 54, 54, 54, 100, 100}, {54, 100, 100, 100, 54, 54, 54}, {54, 54, 54, 100, 100, 100, 54}};
    const float u = static_cast<float>(l) / static_cast<float>(width) * 6.0f;
    // At l = width, u is 6; the limit of 5 keeps k + 1 inside the table and makes f = 1, which
    // selects the last anchor.
    const int k = std::min(static_cast<int>(u), 5);
    const float f = u - static_cast<float>(k);
    const float down = static_cast<float>(j) / static_cast<float>(height);
    for (int c = 0; c < 3; ++c) {
        // Each channel fades from its hue value at the top to 0.4 at the bottom. At the top left,
        // red is 100 / 256 = 0.39, or about 0.74 when bright.
        float v = (kAnchors[c][k] * (1.0f - f) + kAnchors[c][k + 1] * f) / 256.0f * (1.0f - down) + 0.4f * down;
        if (bright) v *= 1.9f;
        out[c] = v;
    }
}

// Calls plot(x, y) for every sample of the line from (x0, y0) towards (x1, y1) whose pixel lies in
// the box -margin <= x < width + margin, -margin <= y < height + margin (see MP_lineToBuffer).
template <class Plot>
void forEachLineSample(int width, int height, int margin, float x0, float y0, float x1, float y1, Plot plot)
{
    // Non-finite coordinates are turned away here, since the conversions to int further down would
    // be undefined for them.
    if (!std::isfinite(x0) || !std::isfinite(y0) || !std::isfinite(x1) || !std::isfinite(y1)) return;
    const float length = std::sqrt((x1 - x0) * (x1 - x0) + (y1 - y0) * (y1 - y0));
    if (!std::isfinite(length)) return;  // the ends lie more than 10^38 apart
    // Doubles hold every int exactly, so adding the margin cannot overflow.
    const double lowX = -margin, highX = double(width) + margin, lowY = -margin, highY = double(height) + margin;
    // A zero length must be handled before the division that forms the direction.
    if (length == 0.0f) {
        const double x = std::floor(x0), y = std::floor(y0);
        if (x >= lowX && x < highX && y >= lowY && y < highY) plot(int(x), int(y));
        return;
    }
    const float dx = (x1 - x0) / length, dy = (y1 - y0) / length;
    // The span of t = i + 0.5 over which the line crosses the box, widened by a sample for rounding.
    double tLow = 0.0, tHigh = double(static_cast<std::int64_t>(length));
    // Narrows the span to the part where one coordinate is inside its range. Calling it for x and
    // then y intersects both ranges, because tLow only rises and tHigh only falls.
    const auto clip = [&](float p0, float d, double low, double high) {
        if (d == 0.0f) {
            // A line parallel to this axis range is either inside it for its whole length or not
            // at all; -1 makes the span empty, as tLow is at least 0.
            if (!(std::floor(p0) >= low && std::floor(p0) < high)) tHigh = -1.0;
            return;
        }
        // The line may run in either direction, so a can be the exit and b the entry; min and max
        // sort them.
        const double a = (low - p0) / d, b = (high - p0) / d;
        tLow = std::max(tLow, std::min(a, b) - 1.0);
        tHigh = std::min(tHigh, std::max(a, b) + 1.0);
    };
    clip(x0, dx, lowX, highX);
    clip(y0, dy, lowY, highY);
    if (tHigh < tLow) return;
    // For a horizontal line from x = -1000 to 1000 over a buffer 100 wide, the crossing is t =
    // 1000 to 1100, so i runs from 999 to 1101 rather than over 2000 samples.
    const std::int64_t first = std::max<std::int64_t>(0, static_cast<std::int64_t>(tLow));
    const std::int64_t end =
        std::min<std::int64_t>(static_cast<std::int64_t>(length), static_cast<std::int64_t>(tHigh) + 1);
    for (std::int64_t i = first; i < end; ++i) {
        const float t = static_cast<float>(i) + 0.5f;
        // Floor, unlike a cast, puts -0.5 at -1 and so outside, instead of folding it onto column
        // 0.
        const float x = std::floor(x0 + t * dx), y = std::floor(y0 + t * dy);
        // The span was widened, so this test still decides for each sample; the callbacks rely on
        // it for valid coordinates.
        if (x >= lowX && x < highX && y >= lowY && y < highY) plot(int(x), int(y));
    }
}

inline unsigned short* rgbAt(unsigned short* buffer, int width, int x, int y)
{
    return buffer + (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 3;
}

// A line colour as three 16-bit values.
struct Rgb16 {
    unsigned short r, g, b;
    void put(unsigned short* p) const { p[0] = r, p[1] = g, p[2] = b; }
};

inline Rgb16 rgb16(int red, int green, int blue)
{
    // Values outside 16 bits wrap: 65536 becomes 0 and -1 becomes 65535.
    return {static_cast<unsigned short>(red), static_cast<unsigned short>(green), static_cast<unsigned short>(blue)};
}

}  // namespace

int MP_lineToBuffer(unsigned short* buffer, int width, int height, int red, int green, int blue, float x0, float y0,
                    float x1, float y1)
{
    if (!buffer) return MP_ZEROPOINTER;
    const Rgb16 colour = rgb16(red, green, blue);
    // Margin 0 means that the callback receives only pixels inside the buffer and can write
    // without a test.
    forEachLineSample(width, height, 0, x0, y0, x1, y1, [&](int x, int y) { colour.put(rgbAt(buffer, width, x, y)); });
    return MP_SUCCESS;
}

int MP_lineToBufferOpacity(unsigned short* buffer, int width, int height, int red, int green, int blue, float x0,
                           float y0, float x1, float y1, float opacity)
{
    if (!buffer) return MP_ZEROPOINTER;
    // Passing through rgb16 first gives the same colour as the plain line for values beyond 16
    // bits.
    const Rgb16 c16 = rgb16(red, green, blue);
    const float colour[3] = {float(c16.r), float(c16.g), float(c16.b)};
    const float keep = 1.0f - opacity;
    forEachLineSample(width, height, 0, x0, y0, x1, y1, [&](int x, int y) {
        unsigned short* p = rgbAt(buffer, width, x, y);
        for (int c = 0; c < 3; ++c) {
            // An opacity outside 0..1 would leave the 16-bit range: kept to it, not wrapped.
            const float v = std::clamp(float(p[c]) * keep + colour[c] * opacity, 0.0f, 65535.0f);
            p[c] = static_cast<unsigned short>(v);
        }
    });
    return MP_SUCCESS;
}

int MP_lineToBuffer3x3(unsigned short* buffer, int width, int height, int red, int green, int blue, float x0, float y0,
                       float x1, float y1)
{
    if (!buffer) return MP_ZEROPOINTER;
    const Rgb16 colour = rgb16(red, green, blue);
    // Margin 1 also admits centres one pixel outside the buffer, whose dots still reach its
    // border; the loop bounds then cut each dot to the buffer.
    forEachLineSample(width, height, 1, x0, y0, x1, y1, [&](int x, int y) {
        for (int v = std::max(y - 1, 0); v <= std::min(y + 1, height - 1); ++v)
            for (int u = std::max(x - 1, 0); u <= std::min(x + 1, width - 1); ++u)
                colour.put(rgbAt(buffer, width, u, v));
    });
    return MP_SUCCESS;
}

void MP_paintPoint(int x, int y, int width, int height, int pitch, int radius, unsigned short* buffer)
{
    // The old value is ignored, so the marker replaces what lies below it.
    paintSquare(x, y, width, height, pitch, radius, buffer, [](unsigned int, unsigned int colour) { return colour; });
}

void MP_paintPointOpacity(int x, int y, int width, int height, int pitch, int radius, float opacity,
                          unsigned short* buffer)
{
    // The scale runs to 256, not 255, so that opacity 1 replaces the old value exactly: 256 *
    // 65535 >> 8 is 65535. At 0.5 over black, the inside becomes 32767.
    const unsigned int a = static_cast<unsigned int>(std::clamp(opacity, 0.0f, 1.0f) * 256.0f);
    paintSquare(x, y, width, height, pitch, radius, buffer,
                [a](unsigned int old, unsigned int colour) { return (a * colour + old * (256 - a)) >> 8; });
}

void MP_paintPixel(int x, int y, int width, int height, int pitch, unsigned short* buffer, int red, int green, int blue)
{
    // The test comes before the address is formed, so callers may pass positions outside the
    // picture.
    if (!buffer || x < 0 || x >= width || y < 0 || y >= height) return;
    unsigned short* p = buffer + at(x, y, pitch) * 3;
    p[0] = static_cast<unsigned short>(red);
    p[1] = static_cast<unsigned short>(green);
    p[2] = static_cast<unsigned short>(blue);
}

void MP_UI_paintGrid(unsigned short* buffer, int width, int height, int pitch, int divisions)
{
    if (!buffer || width <= 0 || height <= 0 || divisions < 0) return;
    // Inner lines move each channel halfway towards the border value of 49151: 0 becomes 24575 and
    // 65535 becomes 57343, so the picture stays visible through them.
    const auto mark = [&](int x, int y, bool border) {
        unsigned short* p = buffer + at(x, y, pitch) * 3;
        for (int c = 0; c < 3; ++c)
            p[c] = border ? 0xBFFF : static_cast<unsigned short>(static_cast<float>(p[c]) * 0.5f + 24575.625f);
    };
    // A grid of 0 divisions draws its single line at the bottom and the left.
    const int n = std::max(divisions, 1);
    // Rows are laid out from the bottom up: height 101 with 4 divisions gives rows 100, 75, 50, 25
    // and 0.
    for (int k = 0; k <= divisions; ++k) {
        const int row =
            static_cast<int>(static_cast<float>(height - 1) -
                             static_cast<float>(k) * static_cast<float>(height - 1) / static_cast<float>(n));
        const bool border = row == 0 || row == height - 1;
        for (int x = 0; x < width; x += 2) mark(x, row, border);
    }
    for (int k = 0; k <= divisions; ++k) {
        const int column =
            static_cast<int>(static_cast<float>(k) * static_cast<float>(width - 1) / static_cast<float>(n));
        const bool border = column == 0 || column == width - 1;
        for (int y = 0; y < height; y += 2) mark(column, y, border);
    }
}

int MP_UI_paintStyleColorSelect(unsigned int* buffer, int width, int height, int pitch, bool bright, float selectionX,
                                float selectionY)
{
    if (!buffer || width <= 0 || height <= 0) return 0x5F5F5F;
    float c[3];
    for (int j = 0; j < height; ++j) {
        for (int l = 0; l < width; ++l) {
            fieldColour(l, j, width, height, bright, c);
            buffer[at(l, j, pitch)] = argb(c[0], c[1], c[2]);
        }
    }
    // A selection of 1.0 lands one past the last column or row.
    const int sx = static_cast<int>(selectionX * static_cast<float>(width));
    const int sy = static_cast<int>(selectionY * static_cast<float>(height));
    // The colour is computed anew rather than read from the buffer, so it also exists for a
    // selection just past the edge, where no pixel was painted.
    fieldColour(sx, sy, width, height, bright, c);
    const int selected = static_cast<int>(argb(c[0], c[1], c[2]) & 0xFFFFFFu);
    for (int v = sy - 3; v <= sy + 3; ++v) {
        for (int u = sx - 3; u <= sx + 3; ++u) {
            // Only the marker is clipped at the edges; the returned colour does not depend on it.
            if (u < 0 || u >= width || v < 0 || v >= height) continue;
            const bool ring = u == sx - 3 || u == sx + 3 || v == sy - 3 || v == sy + 3;
            buffer[at(u, v, pitch)] = ring ? 0xFF191919u : 0xFFE5E5E5u;
        }
    }
    return selected;
}

void MP_UI_getStyleColorSelectPos(int width, int height, int colour, bool bright, float* outX, float* outY)
{
    if (!outX || !outY) return;
    // Channel distances add up to less than 3, so the first cell already replaces these defaults;
    // they remain only for an empty grid.
    float bestX = 0.5f, bestY = 0.5f, best = 100.0f;
    const float want[3] = {static_cast<float>((colour >> 16) & 0xFF) / 256.0f,
                           static_cast<float>((colour >> 8) & 0xFF) / 256.0f,
                           static_cast<float>(colour & 0xFF) / 256.0f};
    float c[3];
    for (int j = 0; j < height; ++j) {
        for (int l = 0; l < width; ++l) {
            // The flag must match the one used for painting, or the search runs over a different
            // field.
            fieldColour(l, j, width, height, bright, c);
            const float distance = std::fabs(c[0] - want[0]) + std::fabs(c[1] - want[1]) + std::fabs(c[2] - want[2]);
            // The strict comparison keeps the first of equally near cells, in order of rows from
            // the top and then columns from the left.
            if (distance < best) {
                best = distance;
                bestX = static_cast<float>(l) / static_cast<float>(width);
                bestY = static_cast<float>(j) / static_cast<float>(height);
            }
        }
    }
    *outX = bestX;
    *outY = bestY;
}

float MP_UI_paintColorTemperatur(unsigned int* buffer, int width, int height, int pitch, float lowest, float highest,
                                 float position)
{
    // The value is computed before the buffer check, so a call with a null buffer still returns
    // the temperature.
    const float result = lowest + (highest - lowest) * position;
    if (!buffer || width <= 0 || height <= 0) return result;
    // At -100 the marker and its two neighbours on either side all miss the bar. Position 1 is
    // pulled back to the last column.
    const int marker =
        position < 0.0f ? -100 : std::min(static_cast<int>(static_cast<float>(width) * position), width - 1);
    for (int j = 0; j < width; ++j) {
        float f[3];
        MP_UI_GetRGBFromTemperatur(&f[0], &f[1], &f[2],
                                   static_cast<float>(j) / static_cast<float>(width) * (highest - lowest) + lowest);
        // The marker column is inverted, the two columns to its left are drawn towards light and
        // the two to its right towards dark. A channel of 1.0 becomes 0 at the marker, 0.85 on the
        // left and 0.65 on the right.
        for (float& v : f) {
            if (j == marker)
                v = 1.0f - v;
            else if (j == marker - 2 || j == marker - 1)
                v = (0.7f + v) / 2.0f;
            else if (j == marker + 1 || j == marker + 2)
                v = (0.3f + v) / 2.0f;
        }
        const unsigned int colour = argb(f[0], f[1], f[2]);
        for (int y = 0; y < height; ++y) buffer[at(j, y, pitch)] = colour;
    }
    return result;
}

int MP_UI_argb_paintOptimizeLatitudeExponent(unsigned int* buffer, int width, int height, int pitch, float exponent)
{
    if (!buffer) return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    fill(buffer, width, height, pitch, kGrey46);
    for (int i = 0; i < width; ++i) {
        const float x = static_cast<float>(i) / static_cast<float>(width);
        const float fromTop = (1.0f - std::pow(x, exponent)) * static_cast<float>(height);
        // A NaN fails the comparison and gives 0, as does a negative result such as x = 0 with a
        // negative exponent, so the whole column is filled. With width 200, height 100 and
        // exponent 2, column 100 has x = 0.5 and is filled from row 75 down.
        const int top = fromTop >= 0.0f ? static_cast<int>(std::min(fromTop, static_cast<float>(height))) : 0;
        const unsigned int grey = static_cast<unsigned int>(x * 255.0f);
        // The multiplication copies the grey byte into red, green and blue.
        for (int y = top; y < height; ++y) buffer[at(i, y, pitch)] = 0xFF000000u | grey * 0x010101u;
    }
    return MP_SUCCESS;
}

int MP_UI_argb_paintSuperquadricKernel(unsigned int* buffer, int width, int height, int pitch, float exponent)
{
    if (!buffer) return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    fill(buffer, width, height, pitch, kGrey46);
    const double n = exponent;
    const double halfHeight = static_cast<double>(height) / 2.0;
    const int centre = width / 2;
    for (int i = 0; i < height; ++i) {
        // Distance of the row from the middle, from 1 at the top row to 0 at half height.
        const double r = std::fabs(static_cast<double>(i) - halfHeight) / halfHeight;
        const double inner = 1.0 - std::pow(r, 2.0 / n);
        // Solves r^(2/n) + d^(2/n) = 1 for the half width d: n = 1 gives an ellipse and n = 2 a
        // diamond. With n = 2, r = 0.5 and width 100, d is 0.5 and columns 25 to 74 are filled.
        // The test keeps a negative base out of pow, which could return NaN.
        const double d = inner > 0.0 ? std::pow(inner, n / 2.0) : 0.0;
        const int half = static_cast<int>(static_cast<double>(width) / 2.0 * d);
        for (int x = std::max(0, centre - half); x < std::min(width, centre + half); ++x)
            buffer[at(x, i, pitch)] = 0xFFFFFFFFu;
    }
    // The axes are drawn after the shape and show where it is narrower than the picture.
    for (int y = 0; y < height; ++y) buffer[at(centre, y, pitch)] = 0xFFFFFFFFu;
    if (width >= 2)
        for (int x = 0; x <= width - 2; ++x) buffer[at(x, height / 2, pitch)] = 0xFFFFFFFFu;
    return MP_SUCCESS;
}

void MP_UI_SetTMEdgeProtectExponentBySliderValue(float value)
{
    MP_UI_SetTMEdgeProtectExponentSliderValue(value);
    // Slider 0 gives exponent 1 and slider 1 gives 0.3; the power 0.4 makes the drop steepest near
    // 0, with about 0.47 at 0.5. The value must not be negative, as pow would then return NaN.
    MP_UI_SetTMEdgeProtectExponent(1.0f - 0.7f * std::pow(value, 0.4f));
}
