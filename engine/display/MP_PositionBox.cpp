#include "MP_PositionBox.h"

#include <algorithm>
#include <cmath>

#include "MP_Display.h"
#include "MP_Status.h"
#include "MP_Task.h"

namespace {

constexpr unsigned kWhite = 0xffffffffu;
constexpr unsigned kBlack = 0xff000000u;
constexpr unsigned kMarker = 0xffffd040u;  // the point that a drag moves
constexpr float kPi = 3.1415927f;

unsigned argb(int r, int g, int b)
{
    return 0xff000000u | (static_cast<unsigned>(std::clamp(r, 0, 255)) << 16) |
           (static_cast<unsigned>(std::clamp(g, 0, 255)) << 8) | static_cast<unsigned>(std::clamp(b, 0, 255));
}

unsigned wheelColour(float x, float y)
{
    float r = 0, g = 0, b = 0;
    MP_UI_PostoRGB(&r, &g, &b, x, y);
    return argb(static_cast<int>(r * 255.0f), static_cast<int>(g * 255.0f), static_cast<int>(b * 255.0f));
}

// Distance of pixel centre p from the segment a-b, in pixels.
float segmentDistance(float px, float py, float ax, float ay, float bx, float by)
{
    const float dx = bx - ax, dy = by - ay;
    const float len2 = dx * dx + dy * dy;
    float t = len2 > 0.0f ? ((px - ax) * dx + (py - ay) * dy) / len2 : 0.0f;
    t = std::clamp(t, 0.0f, 1.0f);
    const float ex = ax + t * dx - px, ey = ay + t * dy - py;
    return std::sqrt(ex * ex + ey * ey);
}

// The curve through points 0 to 5 (y upwards) as straight pieces, at x.
float curveAt(const float* v, float x)
{
    if (x <= v[0]) return v[1];
    for (int i = 0; i < 5; ++i) {
        const float x0 = v[2 * i], x1 = v[2 * i + 2];
        if (x <= x1) {
            const float t = x1 > x0 ? (x - x0) / (x1 - x0) : 0.0f;
            return v[2 * i + 1] + t * (v[2 * i + 3] - v[2 * i + 1]);
        }
    }
    return v[11];
}

bool markerAt(float px, float py, float mx, float my, float half)
{
    return std::fabs(px - mx) <= half && std::fabs(py - my) <= half;
}

}  // namespace

int MP_UI_positionBox(unsigned* dst, int width, int height, const MP_PositionBoxInput& in)
{
    if (!dst || !in.values) return MP_ZEROPOINTER;
    if (width < 1 || height < 1) return MP_NORESOLUTION;
    const bool image = in.image && in.imageWidth > 0 && in.imageHeight > 0 && in.kind != MP_BOX_COLOR;
    const float W = static_cast<float>(width), H = static_cast<float>(height);
    const float* v = in.values;
    return MP_ForEachBand(height, [&](int y0, int y1, int) {
        for (int j = y0; j < y1; ++j) {
            unsigned* row = dst + static_cast<size_t>(j) * width;
            const float py = static_cast<float>(j) + 0.5f;
            for (int i = 0; i < width; ++i) {
                const float px = static_cast<float>(i) + 0.5f;
                unsigned c;
                if (in.kind == MP_BOX_COLOR) {
                    const float dx = px / W - 0.5f, dy = py / H - 0.5f;
                    c = dx * dx + dy * dy <= 0.25f ? wheelColour(px / W, py / H) : argb(in.grey >> 8, in.grey >> 8,
                                                                                          in.grey >> 8);
                } else if (image) {
                    const int sx = std::min(in.imageWidth - 1, static_cast<int>(px / W * in.imageWidth));
                    const int sy = std::min(in.imageHeight - 1, static_cast<int>(py / H * in.imageHeight));
                    const unsigned short* s = in.image + (static_cast<size_t>(sy) * in.imageWidth + sx) * 3;
                    c = argb(s[0] >> 8, s[1] >> 8, s[2] >> 8);
                } else {
                    c = argb(in.grey >> 8, in.grey >> 8, in.grey >> 8);
                }
                switch (in.kind) {
                case MP_BOX_POSITION: {
                    const float mx = v[0] * W, my = v[1] * H;
                    const float dx = px - mx, dy = py - my;
                    const float d = std::sqrt(dx * dx + dy * dy);
                    if (in.positionType == 3) {
                        if (std::fabs(dy) < 1.0f) c = kWhite;
                    } else if (in.positionType == 1) {
                        // Eight rays from 6 to 14 pixels around the point.
                        const float a = std::atan2(dy, dx) / (kPi / 4.0f);
                        if (d >= 6.0f && d <= 14.0f && std::fabs(a - std::round(a)) * d * (kPi / 4.0f) < 0.8f)
                            c = kWhite;
                    } else if ((std::fabs(dx) < 1.0f && std::fabs(dy) < 10.0f) ||
                               (std::fabs(dy) < 1.0f && std::fabs(dx) < 10.0f)) {
                        c = kWhite;
                    }
                    if (d < 2.5f) c = kBlack;
                    break;
                }
                case MP_BOX_LINE: {
                    const float ax = v[0] * W, ay = v[1] * H, bx = v[2] * W, by = v[3] * H;
                    if (segmentDistance(px, py, ax, ay, bx, by) < 1.0f) c = kWhite;
                    if (markerAt(px, py, ax, ay, 3.0f) || markerAt(px, py, bx, by, 3.0f)) c = kMarker;
                    break;
                }
                case MP_BOX_SPLINE: {
                    const float fx = px / W, fy = 1.0f - py / H;
                    const unsigned tone = in.colorMode >= 4 && py > H - 8.0f
                                              ? argb(static_cast<int>(fx * fx * 255.0f), static_cast<int>(fx * fx * 255.0f),
                                                     static_cast<int>(fx * fx * 255.0f))
                                              : 0u;
                    if (tone) c = tone;
                    // Quarter grid, the diagonal of gradation curves, the curve and its six points.
                    if (std::fmod(px, W / 4.0f) < 1.0f || std::fmod(py, H / 4.0f) < 1.0f) c = argb(90, 90, 90);
                    if (in.gradation && std::fabs(fx - fy) * W < 0.7f) c = argb(130, 130, 130);
                    const float cy = curveAt(v, fx);
                    if (std::fabs(cy - fy) * H < 1.2f) {
                        const unsigned m = in.colorMode % 4;
                        c = m == 1 ? argb(255, 64, 64) : m == 2 ? argb(64, 255, 64) : m == 3 ? argb(90, 90, 255) : kWhite;
                    }
                    for (int k = 0; k < 6; ++k)
                        if (markerAt(px, py, v[2 * k] * W, (1.0f - v[2 * k + 1]) * H, 3.0f)) c = kMarker;
                    break;
                }
                case MP_BOX_COLOR: {
                    const float dx = px - v[0] * W, dy = py - v[1] * H;
                    const float d = std::sqrt(dx * dx + dy * dy);
                    if (d >= 4.0f && d < 6.0f) c = kBlack;
                    if (d >= 6.0f && d < 7.5f) c = kWhite;
                    break;
                }
                default:
                    break;
                }
                row[i] = c;
            }
        }
    });
}

void MP_UI_RGBtoPos(float red, float green, float blue, float* x, float* y)
{
    // A search over the wheel: 96 directions x 64 distances, then four finer looks around the best of them. Greys
    // and colours the wheel cannot show exactly both get the nearest position.
    const auto error = [red, green, blue](float px, float py) {
        float r = 0, g = 0, b = 0;
        MP_UI_PostoRGB(&r, &g, &b, px, py);
        return (r - red) * (r - red) + (g - green) * (g - green) + (b - blue) * (b - blue);
    };
    float bestAngle = 0.0f, bestD = 0.0f, bestError = error(0.5f, 0.5f);
    const auto search = [&](float a0, float a1, int angles, float d0, float d1, int distances) {
        for (int ai = 0; ai <= angles; ++ai) {
            const float a = a0 + (a1 - a0) * static_cast<float>(ai) / static_cast<float>(angles);
            const float cx = std::cos(a), cy = std::sin(a);
            for (int di = 0; di <= distances; ++di) {
                const float d = std::clamp(d0 + (d1 - d0) * static_cast<float>(di) / static_cast<float>(distances),
                                           0.0f, 0.5f);
                const float e = error(0.5f + d * cx, 0.5f + d * cy);
                if (e < bestError) {
                    bestError = e;
                    bestAngle = a;
                    bestD = d;
                }
            }
        }
    };
    float da = 2.0f * kPi / 96.0f, dd = 0.5f / 64.0f;
    search(-kPi, kPi, 96, 0.0f, 0.5f, 64);
    for (int round = 0; round < 4; ++round) {  // each round looks closer around the best position so far
        search(bestAngle - da, bestAngle + da, 12, bestD - dd, bestD + dd, 12);
        da /= 6.0f;
        dd /= 6.0f;
    }
    if (x) *x = 0.5f + bestD * std::cos(bestAngle);
    if (y) *y = 0.5f + bestD * std::sin(bestAngle);
}
