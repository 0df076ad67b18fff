#include "MP_Painting.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <algorithm>
#include <cstdlib>

#include "MP_Blur.h"
#include "MP_Params.h"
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

unsigned short* MP_CreateMask_buffer = nullptr;
int MP_CreateMask_sx = 0;
int MP_CreateMask_sy = -1;
int MP_CreateMask_mode = -1;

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

// Truncates a brush coordinate; values beyond any map (and NaN) are pushed far outside it.
std::int64_t truncCoordinate(float v)
{
    constexpr float kFar = 1.0e12f;
    if (!(v > -kFar)) return static_cast<std::int64_t>(-kFar);
    if (v > kFar) return static_cast<std::int64_t>(kFar);
    return static_cast<std::int64_t>(v);
}

// Calls visit(row, column) for every map pixel of the disc of radius trunc(radius) around the
// truncated centre, the disc MP_UI_BrushPaint paints.
template <class Visit>
void forEachDiscPixel(int width, int height, float x, float y, float radius, Visit visit)
{
    if (!(radius >= 0.0f) || radius > 1.0e6f) return;
    const std::int64_t R = static_cast<std::int64_t>(radius);
    const std::int64_t cx = truncCoordinate(x);
    const std::int64_t cy = truncCoordinate(y);
    if (cx + R < 0 || cx - R >= width || cy + R < 0 || cy - R >= height) return;
    const std::int64_t R2 = R * R;
    const std::int64_t yFirst = cy - R < 0 ? 0 : cy - R;
    const std::int64_t yLast = cy + R >= height ? height - 1 : cy + R;
    for (std::int64_t py = yFirst; py <= yLast; ++py) {
        const std::int64_t dy = py - cy;
        const std::int64_t reach = static_cast<std::int64_t>(std::sqrt(static_cast<double>(R2 - dy * dy)));
        const std::int64_t xFirst = cx - reach < 0 ? 0 : cx - reach;
        const std::int64_t xLast = cx + reach >= width ? width - 1 : cx + reach;
        for (std::int64_t px = xFirst; px <= xLast; ++px) visit(py, px);
    }
}

// Type 0: the circular soft brush, a paraboloid over the disc of radius trunc(radius).
void paintDisc(int width, int height, short* map, float x, float y, float radius, float value)
{
    if (!(radius >= 0.0f) || radius > 1.0e6f)  // negative (or NaN) radius: an empty disc
        return;
    const float v = value < -1.0f ? -1.0f : (value > 1.0f ? 1.0f : value);
    const float k = radius > 0.0f ? v * 32767.0f / (radius * radius) : v * 32767.0f;
    const std::int64_t R = static_cast<std::int64_t>(radius);
    const std::int64_t R2 = R * R;
    const std::int64_t cx = truncCoordinate(x);
    const std::int64_t cy = truncCoordinate(y);
    forEachDiscPixel(width, height, x, y, radius, [&](std::int64_t py, std::int64_t px) {
        const std::int64_t dx = px - cx, dy = py - cy;
        short& m = map[py * static_cast<std::int64_t>(width) + px];
        int sum = m + static_cast<int>(static_cast<float>(R2 - dx * dx - dy * dy) * k);
        if (sum < -32767)
            sum = -32767;
        else if (sum > 32767)
            sum = 32767;
        m = static_cast<short>(sum);
    });
}

constexpr int kSmoothMargin = 35;  // blur radius, and the margin of the copied window on each side

}  // namespace

void MP_UI_BrushFlat(int width, int height, short* map, float x, float y, float radius)
{
    if (!map || width < 1 || height < 1 || MP_UI_GetBrushTypeMode() != 0) return;
    forEachDiscPixel(width, height, x, y, radius,
                     [&](std::int64_t row, std::int64_t col) { map[row * std::int64_t(width) + col] = 0; });
}

void MP_UI_BrushSmooth(int width, int height, short* map, float x, float y, float radius)
{
    MP_BrushSmoothType(MP_UI_GetBrushTypeMode(), MP_UI_GetPainterPanoramaMode(), width, height, map, x, y, radius);
}

void MP_BrushSmoothType(int brushType, int panorama, int width, int height, short* map, float x, float y, float radius)
{
    if (!map || width < 1 || height < 1 || brushType != 0) return;
    if (!(radius >= 1.0f) || radius > 1.0e5f) return;
    const std::int64_t R = static_cast<std::int64_t>(radius);
    const std::int64_t cx = truncCoordinate(x);
    const std::int64_t cy = truncCoordinate(y);
    if (cx + R < 0 || cx - R >= width || cy + R < 0 || cy - R >= height) return;

    const std::int64_t n = 2 * R + 2 * kSmoothMargin;
    const std::int64_t left = cx - R - kSmoothMargin, top = cy - R - kSmoothMargin;
    short* window = static_cast<short*>(std::malloc(std::size_t(n * n) * sizeof(short)));
    short* blurred = static_cast<short*>(std::malloc(std::size_t(n * n) * sizeof(short)));
    if (!window || !blurred) {
        std::free(window);
        std::free(blurred);
        return;
    }
    for (std::int64_t j = 0; j < n; ++j) {
        std::int64_t row = top + j;
        row = row < 0 ? 0 : (row >= height ? height - 1 : row);
        const short* src = map + row * std::int64_t(width);
        for (std::int64_t i = 0; i < n; ++i) {
            std::int64_t col = left + i;
            if (panorama == 1)
                col = ((col % width) + width) % width;
            else
                col = col < 0 ? 0 : (col >= width ? width - 1 : col);
            window[j * n + i] = src[col];
        }
    }
    MP_Params params{};
    params.p[0][0] = float(kSmoothMargin);
    params.p[1][0] = 1.0f;
    const int status = MP_BlurSignedShortBuffer(int(n), int(n), window, blurred, 0, 2, &params);
    if (status == MP_SUCCESS) {
        const float r2 = radius * radius;
        const std::int64_t R2 = R * R;
        const std::int64_t rowEnd = std::min<std::int64_t>(cy + R, height - 1);
        for (std::int64_t py = std::max<std::int64_t>(cy - R, 0); py < rowEnd; ++py) {
            const std::int64_t dy = py - cy;
            const std::int64_t reach = static_cast<std::int64_t>(std::sqrt(static_cast<double>(R2 - dy * dy)));
            const std::int64_t colEnd = std::min<std::int64_t>(cx + reach, width - 1);
            short* row = map + py * std::int64_t(width);
            const short* q = blurred + (py - top) * n - left;
            for (std::int64_t px = std::max<std::int64_t>(cx - reach, 0); px < colEnd; ++px) {
                const std::int64_t dx = px - cx;
                const float w = float(R2 - dx * dx - dy * dy) / r2;
                row[px] = static_cast<short>(static_cast<int>(float(row[px]) * (1.0f - w) + float(q[px]) * w));
            }
        }
    }
    std::free(window);
    std::free(blurred);
}

float MP_BrushPaintType(int brushType, int width, int height, short* map, float x, float y, float radius, float value)
{
    if (!map || width < 1 || height < 1) return 0.0f;
    if (brushType == 0) paintDisc(width, height, map, x, y, radius, value);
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

void MP_UI_ReleaseCreateMaskBuffer()
{
    std::free(MP_CreateMask_buffer);
    MP_CreateMask_buffer = nullptr;
    MP_CreateMask_sx = 0;
    MP_CreateMask_sy = -1;
    MP_CreateMask_mode = -1;
    if (MP_UI_GetShowExecuteKernelOutput() == 1) std::puts("MP ---> MP_UI_ReleaseCreateMaskBuffer \r");
}
