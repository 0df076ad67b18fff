#include "MP_Painting.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <type_traits>

#include "MP_Settings.h"

int MP_stencil_rgb[MP_STENCIL_RGB_SIZE] = {};

unsigned int* MP_Brush_buffer = nullptr;
int MP_Brush_sx = 0;
int MP_Brush_sy = 0;
int MP_Brush_type = -1;
int MP_Brush_red = 0;
int MP_Brush_grn = 0;
int MP_Brush_blu = 0;
float MP_Brush_opacity = 0.0f;

void MP_StencilSetupTables()
{
    for (int r = 0; r < 32; ++r) {
        for (int g = 0; g < 32; ++g) {
            for (int b = 0; b < 32; ++b) {
                const float fr = static_cast<float>(r) * 0.03125f;
                const float fg = static_cast<float>(g) * 0.03125f;
                const float fb = static_cast<float>(b) * 0.03125f;
                const float n = 1.0f / (std::sqrt(fr * fr + fg * fg + fb * fb) + 0.001f);
                MP_stencil_rgb[r * 1024 + g * 32 + b] = (static_cast<int>(n * fr * 255.0f) << 16) +
                                                        (static_cast<int>(n * fg * 255.0f) << 8) +
                                                        static_cast<int>(n * fb * 255.0f);
            }
        }
    }
}

namespace {

// ---------------------------------------------------------------------------------------------
// Weight-map brush shapes.

// Coordinates and radii are truncated into +-2^31: no map is that large, and every offset of a
// visited pixel from the centre (at most the radius) then squares without overflow.
constexpr float kFar = 2147483648.0f;
constexpr int kSmoothMargin = 35;  // blur radius, and the margin of the copied window on each side

std::int64_t truncCoordinate(float v)
{
    if (v < -kFar) return -static_cast<std::int64_t>(kFar);
    if (v > kFar) return static_cast<std::int64_t>(kFar);
    return static_cast<std::int64_t>(v);
}

// floor(sqrt(v)) for 0 <= v < 2^63, exact where a double square root would round up.
std::int64_t isqrt(std::int64_t v)
{
    std::int64_t a = static_cast<std::int64_t>(std::sqrt(static_cast<double>(v)));
    while (a > 0 && a * a > v) --a;
    while ((a + 1) * (a + 1) <= v) ++a;
    return a;
}

// One placed brush: truncated centre (X, Y) and radius R, and the radius as given.
struct Dab {
    std::int64_t X = 0, Y = 0, R = 0;
    float radius = 0.0f;
};

// False for a brush that paints nowhere on the map: no map, a negative or NaN radius, an unknown
// shape, or a brush square X +- R, Y +- R that misses the map.
bool placeDab(int mode, int width, int height, const short* map, float x, float y, float radius, Dab& d)
{
    if (!map || width < 1 || height < 1 || mode < 0 || mode > 9 || !(radius >= 0.0f)) return false;
    if (!std::isfinite(x) || !std::isfinite(y)) return false;  // no place on (or near) any map
    d.X = truncCoordinate(x);
    d.Y = truncCoordinate(y);
    d.R = truncCoordinate(radius);
    d.radius = radius;
    return d.X + d.R >= 0 && d.X - d.R < width && d.Y + d.R >= 0 && d.Y - d.R < height;
}

// Row offsets dy (from Y) of the shape, first and last.
void shapeRows(int mode, std::int64_t R, std::int64_t& first, std::int64_t& last)
{
    const std::int64_t H = R / 2;
    switch (mode) {
    case 3: first = -R + 1, last = R - 1; break;  // |dx| + |dy| < R
    case 4: first = -H, last = H; break;
    case 6:
    case 7: first = -H, last = H - 1; break;
    case 8: first = -(R / 8), last = R / 8; break;
    default: first = -R, last = R; break;
    }
}

// Reach of the shape's row dy to either side of X: the columns X - reach .. X + reach (empty when
// below 0).
std::int64_t shapeReach(int mode, std::int64_t R, std::int64_t dy)
{
    const std::int64_t H = R / 2;
    switch (mode) {
    case 0: return isqrt(R * R - dy * dy);
    case 3: return R - (dy < 0 ? -dy : dy) - 1;
    case 5: return R / 2;
    case 6: return dy + H;
    case 7: return H - dy;
    case 9: return R / 8;
    default: return R;  // squares and the horizontal bars
    }
}

// Calls visit(row, dy, first column, last column) for every row of the shape that holds map
// pixels, with the columns clipped to the map. Rows and columns are clipped before the walk, so it
// never takes more steps than the map has rows. halfOpen leaves out the shape's last row and the
// last column of each row (the smoothing region of shapes 0 to 2).
template <class Visit>
void forEachShapeRow(int mode, int width, int height, const Dab& d, bool halfOpen, Visit visit)
{
    std::int64_t first = 0, last = 0;
    shapeRows(mode, d.R, first, last);
    if (halfOpen) --last;
    first = std::max<std::int64_t>(first, -d.Y);
    last = std::min<std::int64_t>(last, height - 1 - d.Y);
    for (std::int64_t dy = first; dy <= last; ++dy) {
        const std::int64_t reach = shapeReach(mode, d.R, dy);
        const std::int64_t c0 = std::max<std::int64_t>(d.X - reach, 0);
        const std::int64_t c1 = std::min<std::int64_t>(d.X + reach - (halfOpen ? 1 : 0), width - 1);
        if (c0 <= c1) visit(d.Y + dy, dy, c0, c1);
    }
}

// m / radius, with 0 for the centre of a brush of radius 0 (not 0 / 0).
inline float share(std::int64_t m, float radius) { return m == 0 ? 0.0f : static_cast<float>(m) / radius; }

inline std::int64_t absOf(std::int64_t v) { return v < 0 ? -v : v; }

// Paint amount of shape M at offset (dx, dy) for the clamped strength s, before truncation.
template <int M>
inline float paintAmount(const Dab& d, float s, std::int64_t dx, std::int64_t dy)
{
    const std::int64_t ax = absOf(dx), ay = absOf(dy);
    if constexpr (M == 0) {
        if (d.R == 0) return 0.0f;  // R^2 - dx^2 - dy^2 is 0, and radius^2 may be 0 as well
        return static_cast<float>(d.R * d.R - dy * dy - dx * dx) * s / (d.radius * d.radius) * 32767.0f;
    } else if constexpr (M == 1) {
        return (1.0f - share(std::max(ax, ay), d.radius)) * s * 32767.0f;
    } else if constexpr (M == 3) {
        return (1.0f - static_cast<float>(ax + ay) / static_cast<float>(d.R)) * s * 0.5f * 32767.0f;
    } else if constexpr (M == 4) {
        return (1.0f - share(std::max(ax, 2 * ay), d.radius)) * s * 32767.0f;
    } else if constexpr (M == 5) {
        return (1.0f - share(std::max(2 * ax, ay), d.radius)) * s * 32767.0f;
    } else if constexpr (M == 8) {
        return (1.0f - share(std::max(ax, 8 * ay), d.radius)) * s * 32767.0f;
    } else if constexpr (M == 9) {
        return (1.0f - share(std::max(8 * ax, ay), d.radius)) * s * 32767.0f;
    } else {
        return s * 0.25f * 32767.0f;  // 2, 6, 7: flat
    }
}

// Smoothing weight of shape M at offset (dx, dy).
template <int M>
inline float smoothWeight(const Dab& d, std::int64_t dx, std::int64_t dy)
{
    const std::int64_t ax = absOf(dx), ay = absOf(dy);
    if constexpr (M == 0) {
        return static_cast<float>(d.R * d.R - dy * dy - dx * dx) / (d.radius * d.radius);  // R >= 1 when visited
    } else if constexpr (M == 1) {
        return (1.0f - share(std::max(ax, ay), d.radius)) * 0.5f;
    } else if constexpr (M == 3) {
        return (1.0f - static_cast<float>(ax + ay) / static_cast<float>(d.R)) * 0.5f;
    } else if constexpr (M == 4) {
        return (1.0f - share(std::max(ax, 2 * ay), d.radius)) * 0.5f;
    } else if constexpr (M == 5) {
        return (1.0f - share(std::max(2 * ax, ay), d.radius)) * 0.5f;
    } else if constexpr (M == 8) {
        return (1.0f - share(std::max(ax, 8 * ay), d.radius)) * 0.5f;
    } else if constexpr (M == 9) {
        return (1.0f - share(std::max(8 * ax, ay), d.radius)) * 0.5f;
    } else {
        return 0.5f;  // 2, 6, 7
    }
}

// Calls f(std::integral_constant<int, mode>) for the shapes 0 to 9, so that each gets its own loop.
template <class F>
void withShape(int mode, F&& f)
{
    switch (mode) {
    case 0: f(std::integral_constant<int, 0>{}); break;
    case 1: f(std::integral_constant<int, 1>{}); break;
    case 2: f(std::integral_constant<int, 2>{}); break;
    case 3: f(std::integral_constant<int, 3>{}); break;
    case 4: f(std::integral_constant<int, 4>{}); break;
    case 5: f(std::integral_constant<int, 5>{}); break;
    case 6: f(std::integral_constant<int, 6>{}); break;
    case 7: f(std::integral_constant<int, 7>{}); break;
    case 8: f(std::integral_constant<int, 8>{}); break;
    case 9: f(std::integral_constant<int, 9>{}); break;
    default: break;
    }
}

// Copies the window of columns x0 .. x0 + n - 1 and rows y0 .. y0 + m - 1 of the map into window
// (n values a row): rows clamped to the map, columns clamped or, with wrap, taken modulo the width.
void copyWindow(const short* map, int width, int height, std::int64_t x0, std::int64_t y0, std::int64_t n,
                std::int64_t m, bool wrap, short* window)
{
    const bool inside = x0 >= 0 && x0 + n <= width;
    for (std::int64_t j = 0; j < m; ++j) {
        const std::int64_t row = std::clamp<std::int64_t>(y0 + j, 0, height - 1);
        const short* src = map + row * std::int64_t(width);
        short* dst = window + j * n;
        if (inside) {
            std::memcpy(dst, src + x0, std::size_t(n) * sizeof(short));
            continue;
        }
        for (std::int64_t i = 0; i < n; ++i) {
            const std::int64_t col = x0 + i;
            dst[i] = src[wrap ? ((col % width) + width) % width : std::clamp<std::int64_t>(col, 0, width - 1)];
        }
    }
}

}  // namespace

void MP_UI_BrushFlat(int width, int height, short* map, float x, float y, float radius)
{
    const int mode = MP_UI_GetBrushTypeMode();
    Dab d;
    if (!placeDab(mode, width, height, map, x, y, radius, d)) return;
    forEachShapeRow(
        mode, width, height, d, false, [&](std::int64_t row, std::int64_t, std::int64_t c0, std::int64_t c1) {
            std::fill(map + row * std::int64_t(width) + c0, map + row * std::int64_t(width) + c1 + 1, short(0));
        });
}

void MP_UI_BrushSmooth(int width, int height, short* map, float x, float y, float radius)
{
    MP_BrushSmoothType(MP_UI_GetBrushTypeMode(), MP_UI_GetPainterPanoramaMode(), width, height, map, x, y, radius);
}

void MP_BrushSmoothType(int brushType, int panorama, int width, int height, short* map, float x, float y, float radius)
{
    Dab d;
    if (!placeDab(brushType, width, height, map, x, y, radius, d)) return;
    withShape(brushType, [&](auto shape) {
        constexpr int M = decltype(shape)::value;
        constexpr bool halfOpen = M <= 2;
        // The visited rows and columns, clipped to the map.
        std::int64_t rowFirst = -1, rowLast = -1, colFirst = INT64_MAX, colLast = -1;
        forEachShapeRow(M, width, height, d, halfOpen,
                        [&](std::int64_t row, std::int64_t, std::int64_t c0, std::int64_t c1) {
                            if (rowFirst < 0) rowFirst = row;
                            rowLast = row;
                            colFirst = std::min(colFirst, c0);
                            colLast = std::max(colLast, c1);
                        });
        if (rowFirst < 0) return;
        // The n x n window (n = 2R + 70, top-left X - R - 35, Y - R - 35), trimmed to the visited
        // pixels plus the blur radius: nothing further away reaches a visited pixel through the
        // blur, and a brush far larger than the map allocates no more than the map and its margin.
        const std::int64_t x0 = std::max(d.X - d.R, colFirst) - kSmoothMargin;
        const std::int64_t y0 = std::max(d.Y - d.R, rowFirst) - kSmoothMargin;
        const std::int64_t n = std::min(d.X + d.R + kSmoothMargin - 1, colLast + kSmoothMargin) - x0 + 1;
        const std::int64_t m = std::min(d.Y + d.R + kSmoothMargin - 1, rowLast + kSmoothMargin) - y0 + 1;
        const std::int64_t cols = colLast - colFirst + 1;
        if (double(n + 2 * cols) * double(m) > double(PTRDIFF_MAX / 4)) return;
        // One block: the window, then a row of it (n values) and the column sums (cols values).
        // Both short parts are rounded up to 8 bytes, so that the sums behind them are aligned.
        const std::size_t windowBytes = (std::size_t(n) * std::size_t(m) * sizeof(short) + 7) / 8 * 8;
        const std::size_t lineBytes = (std::size_t(n) * sizeof(short) + 7) / 8 * 8;
        char* block =
            static_cast<char*>(std::malloc(windowBytes + lineBytes + std::size_t(cols) * sizeof(std::int32_t)));
        if (!block) return;
        short* window = reinterpret_cast<short*>(block);
        short* line = reinterpret_cast<short*>(block + windowBytes);
        std::int32_t* sums = reinterpret_cast<std::int32_t*>(block + windowBytes + lineBytes);
        copyWindow(map, width, height, x0, y0, n, m, panorama == 1, window);

        // One box-blur pass of radius r = 35 as the engine's signed blur (MP_BlurSignedShortBuffer)
        // computes it: horizontal then vertical window sums S of 2r + 1 samples, edge samples of the
        // window repeated, each half rounded as (D * (S >> 8)) >> 8 with D = 65536 / (2r + 1). Only
        // the visited columns are blurred, and the vertical half hands each visited row to the blend
        // instead of storing it.
        constexpr int r = kSmoothMargin;
        constexpr std::int32_t D = 65536 / (2 * r + 1);
        const auto fin = [](std::int32_t sum) { return static_cast<short>((D * (sum >> 8)) >> 8); };
        const std::int64_t cA = colFirst - x0, cB = colLast - x0;  // visited columns in the window
        for (std::int64_t j = 0; j < m; ++j) {
            short* row = window + j * n;
            std::memcpy(line, row, std::size_t(n) * sizeof(short));
            std::int32_t sum = 0;
            for (std::int64_t k = cA - r; k <= cA + r; ++k) sum += line[std::clamp<std::int64_t>(k, 0, n - 1)];
            for (std::int64_t c = cA; c <= cB; ++c) {
                row[c] = fin(sum);
                sum += line[std::min(c + r + 1, n - 1)] - line[std::max<std::int64_t>(c - r, 0)];
            }
        }
        std::int64_t at = rowFirst - y0;  // the window row whose vertical sums are in sums
        for (std::int64_t i = 0; i < cols; ++i) sums[i] = 0;
        for (std::int64_t k = at - r; k <= at + r; ++k) {
            const short* h = window + std::clamp<std::int64_t>(k, 0, m - 1) * n + cA;
            for (std::int64_t i = 0; i < cols; ++i) sums[i] += h[i];
        }
        forEachShapeRow(
            M, width, height, d, halfOpen, [&](std::int64_t row, std::int64_t dy, std::int64_t c0, std::int64_t c1) {
                for (; at < row - y0; ++at) {
                    const short* add = window + std::min(at + r + 1, m - 1) * n + cA;
                    const short* sub = window + std::max<std::int64_t>(at - r, 0) * n + cA;
                    for (std::int64_t i = 0; i < cols; ++i) sums[i] += add[i] - sub[i];
                }
                short* p = map + row * std::int64_t(width);
                const std::int32_t* q = sums - colFirst;
                for (std::int64_t col = c0; col <= c1; ++col) {
                    const float w = smoothWeight<M>(d, col - d.X, dy);
                    p[col] = static_cast<short>(static_cast<int>(float(p[col]) * (1.0f - w) + float(fin(q[col])) * w));
                }
            });
        std::free(block);
    });
}

float MP_BrushPaintType(int brushType, int width, int height, short* map, float x, float y, float radius, float value)
{
    Dab d;
    if (!placeDab(brushType, width, height, map, x, y, radius, d)) return 0.0f;
    if (!(value == value)) return 0.0f;  // a NaN strength has no amount to add
    const float s = value < -1.0f ? -1.0f : (value > 1.0f ? 1.0f : value);
    withShape(brushType, [&](auto shape) {
        constexpr int M = decltype(shape)::value;
        forEachShapeRow(M, width, height, d, false,
                        [&](std::int64_t row, std::int64_t dy, std::int64_t c0, std::int64_t c1) {
                            short* p = map + row * std::int64_t(width);
                            for (std::int64_t col = c0; col <= c1; ++col) {
                                const int delta = static_cast<int>(paintAmount<M>(d, s, col - d.X, dy));
                                p[col] = static_cast<short>(std::clamp(p[col] + delta, -32767, 32767));
                            }
                        });
    });
    return 0.0f;
}

namespace {

// Opacity value v of one cursor pixel of brush type t, see MP_UI_BrushGenerateToBuffer; -1 where
// the pixel stays cleared (outside the disc, unknown types, a ramp below 0).
int cursorValue(int t, int width, int height, int col, int row)
{
    const int cx = width / 2, cy = height / 2;
    const int dc = std::abs(col - cx), dr = std::abs(row - cy);
    const float fcx = cx > 0 ? static_cast<float>(cx) : 1.0f;  // a one-pixel cursor has no half width
    const auto ramp = [fcx](int distance) { return static_cast<int>((1.0f - distance / fcx) * 32.0f); };
    switch (t) {
    case 0: {
        const float r = std::max(width, height) * 0.5f;
        const float dx = col - width * 0.5f, dy = row - height * 0.5f;
        const float d2 = dx * dx + dy * dy;
        if (d2 >= r * r) return -1;
        return std::max(1, (255 - static_cast<int>(d2 / (r * r) * 255.0f)) >> 3);
    }
    case 1: return ramp(std::max(dc, dr));
    case 2: return 16;
    case 3: return dc + dr < cx ? ramp(dc + dr) : 0;
    case 4: return row >= height / 4 && row <= 3 * height / 4 ? ramp(std::max(dc, 2 * dr)) : 0;
    case 5: return col >= width / 4 && col <= 3 * width / 4 ? ramp(std::max(2 * dc, dr)) : 0;
    case 6: return row >= height / 4 && row < 3 * height / 4 && dc <= row - height / 4 ? 16 : 0;
    case 7: return row >= height / 4 && row < 3 * height / 4 && dc <= 3 * height / 4 - row ? 16 : 0;
    case 8: return row >= 7 * height / 16 && row <= 9 * height / 16 ? ramp(std::max(dc, 8 * dr)) : 0;
    case 9: return col >= 7 * width / 16 && col <= 9 * width / 16 ? ramp(std::max(8 * dc, dr)) : 0;
    default: return -1;
    }
}

}  // namespace

void MP_UI_BrushGenerateToBuffer(int width, int height, int red, unsigned green, unsigned blue, float opacity)
{
    const int type = MP_UI_GetBrushTypeMode();
    if (MP_Brush_buffer && MP_Brush_sx == width && MP_Brush_sy == height && MP_Brush_type == type &&
        MP_Brush_red == red && MP_Brush_grn == static_cast<int>(green) && MP_Brush_blu == static_cast<int>(blue) &&
        MP_Brush_opacity == opacity)
        return;
    std::free(MP_Brush_buffer);
    MP_Brush_buffer = nullptr;
    MP_Brush_type = -1;
    if (width < 1 || height < 1) return;
    const std::size_t count = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    MP_Brush_buffer = static_cast<unsigned int*>(std::calloc(count, sizeof(unsigned int)));
    if (!MP_Brush_buffer) return;
    MP_Brush_sx = width;
    MP_Brush_sy = height;
    MP_Brush_type = type;
    MP_Brush_red = red;
    MP_Brush_grn = static_cast<int>(green);
    MP_Brush_blu = static_cast<int>(blue);
    MP_Brush_opacity = opacity;
    const unsigned int colour = ((static_cast<unsigned>(red) & 0xFFu) << 16) | ((green & 0xFFu) << 8) | (blue & 0xFFu);
    for (int row = 0; row < height; ++row) {
        unsigned int* line = MP_Brush_buffer + static_cast<std::size_t>(row) * width;
        for (int col = 0; col < width; ++col) {
            const int v = cursorValue(type, width, height, col, row);
            if (v < 0) continue;
            // A ramp below 0 (a cursor wider than high) means no cover, not a wrapped alpha.
            const int alpha = std::clamp(static_cast<int>(v * opacity), 0, 255);
            line[col] = (static_cast<unsigned int>(alpha) << 24) | colour;
        }
    }
}

float MP_UI_BrushPaint(int width, int height, short* map, float x, float y, float radius, float value)
{
    return MP_BrushPaintType(MP_UI_GetBrushTypeMode(), width, height, map, x, y, radius, value);
}
