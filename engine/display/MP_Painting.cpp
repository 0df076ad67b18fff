#include "MP_Painting.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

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

// Type 0: the circular soft brush, a paraboloid over the disc of radius trunc(radius).
void paintDisc(int width, int height, short* map, float x, float y, float radius, float value)
{
    if (!(radius >= 0.0f) || radius > 1.0e6f)  // negative (or NaN) radius: an empty disc
        return;
    const std::int64_t R = static_cast<std::int64_t>(radius);
    const std::int64_t cx = truncCoordinate(x);
    const std::int64_t cy = truncCoordinate(y);
    // The brush square must meet the map.
    if (cx + R < 0 || cx - R >= width || cy + R < 0 || cy - R >= height) return;

    const float v = value < -1.0f ? -1.0f : (value > 1.0f ? 1.0f : value);
    const float k = radius > 0.0f ? v * 32767.0f / (radius * radius) : v * 32767.0f;
    const std::int64_t R2 = R * R;

    const std::int64_t yFirst = cy - R < 0 ? 0 : cy - R;
    const std::int64_t yLast = cy + R >= height ? height - 1 : cy + R;
    for (std::int64_t py = yFirst; py <= yLast; ++py) {
        const std::int64_t dy = py - cy;
        const std::int64_t reach = static_cast<std::int64_t>(std::sqrt(static_cast<double>(R2 - dy * dy)));
        const std::int64_t xFirst = cx - reach < 0 ? 0 : cx - reach;
        const std::int64_t xLast = cx + reach >= width ? width - 1 : cx + reach;
        short* row = map + py * static_cast<std::int64_t>(width);
        for (std::int64_t px = xFirst; px <= xLast; ++px) {
            const std::int64_t dx = px - cx;
            const int delta = static_cast<int>(static_cast<float>(R2 - dx * dx - dy * dy) * k);
            int sum = row[px] + delta;
            if (sum < -32767)
                sum = -32767;
            else if (sum > 32767)
                sum = 32767;
            row[px] = static_cast<short>(sum);
        }
    }
}

}  // namespace

float MP_BrushPaintType(int brushType, int width, int height, short* map, float x, float y, float radius, float value)
{
    if (!map || width < 1 || height < 1) return 0.0f;
    if (brushType == 0) paintDisc(width, height, map, x, y, radius, value);
    return 0.0f;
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
