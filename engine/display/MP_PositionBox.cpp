/*
 * Draws a parameter picker's box in a private 16-bit RGB picture and packs it to ARGB at the end.
 * Background and image come first, then each mode whose flag is set draws over what is there; the
 * curve mode also reads those pixels, so this order matters. The gradation curve can be painted on
 * its own into a caller's buffer, and the box uses the same function. The wheel painters and the
 * search for a colour's position both rest on MP_UI_PostoRGB, which ties painted wheel and found
 * position together.
 */
#include "MP_PositionBox.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <vector>

#include "MP_Display.h"
#include "MP_DrawPrimitives.h"
#include "MP_Engine.h"
#include "MP_Settings.h"
#include "MP_Spline.h"
#include "MP_Status.h"

namespace {

constexpr int kRampRows = 12;
constexpr int kLineGrey = 52000;
constexpr float kPi = 3.1415927f;

struct Tint {
    int r, g, b;
};

// The remainder folds kinds 4 to 7 onto 0 to 3, so 5 is tinted red like 1. A negative remainder
// falls to the neutral default.
Tint tintOf(int kind)
{
    switch (kind % 4) {
    case 1: return {255, 96, 64};
    case 2: return {96, 255, 96};
    case 3: return {96, 96, 255};
    default: return {255, 255, 255};
    }
}

// The working picture: boxWidth x boxHeight pixels of three 16-bit values.
struct Box {
    unsigned short* px;
    int w, h;

    // No range check: callers keep x and y inside the box. The long long keeps the row offset from
    // overflowing int.
    unsigned short* at(int x, int y) const { return px + (static_cast<long long>(y) * w + x) * 3; }
    void line(int r, int g, int b, float x0, float y0, float x1, float y1) const
    {
        MP_lineToBuffer(px, w, h, r, g, b, x0, y0, x1, y1);
    }
    void crosshair(float x, float y) const
    {
        line(0xFFFF, 0xFFFF, 0xFFFF, x, y - 8, x, y + 8);
        line(0xFFFF, 0xFFFF, 0xFFFF, x - 8, y, x + 8, y);
    }
    void point(float x, float y) const { MP_paintPoint(static_cast<int>(x), static_cast<int>(y), w, h, w, 4, px); }
    // A picture of iw x ih stretched into the whole box.
    void stretch(const unsigned short* image, int iw, int ih) const
    {
        MP_UI_zoomPreviewPicture(image, px, static_cast<float>(w), static_cast<float>(h), static_cast<float>(w),
                                 static_cast<float>(iw), static_cast<float>(ih), 0.0f, 0.0f, static_cast<float>(iw),
                                 static_cast<float>(ih));
    }
};

// Rays run from a circle of radius 9 to the centre. The 64 black ones cover the full turn in steps
// of pi / 32 and must come first, since the 16 yellow ones are drawn over them.
void lightSource(const Box& box, float x, float y)
{
    for (int i = 0; i < 64; ++i) {
        const float a = static_cast<float>(i) * kPi / 32.0f;
        box.line(0, 0, 0, x + std::trunc(9.0f * std::sin(a)), y + std::trunc(9.0f * std::cos(a)), x, y);
    }
    for (int i = 0; i < 16; ++i) {
        const float a = static_cast<float>(i) * kPi / 8.0f;
        box.line(0xFFFF, 0xFFFF, 0, x + std::trunc(9.0f * std::sin(a)), y + std::trunc(9.0f * std::cos(a)), x, y);
    }
}

// Needs the background or image already in the box, as it replaces those pixels by their curved
// brightness. The ramp, the diagonal and the curve follow on top, in that order.
void curve(const Box& box, const float* v, int kind, bool diagonal)
{
    float table[256];
    // The spline is evaluated once for each of 256 brightness steps instead of once per pixel.
    // Knots are stored as x, y pairs, so the even entries are passed first and the odd ones after
    // them.
    for (int i = 0; i < 256; ++i)
        table[i] = MP_cubicSpline(1, static_cast<float>(i) / 255.0f, v[0], v[2], v[4], v[6], v[8], v[10], v[1], v[3],
                                  v[5], v[7], v[9], v[11]);
    float lr = 0, lg = 0, lb = 0;
    MP_UI_GetLuminanzConvRGB(&lr, &lg, &lb);
    // Weights in 14-bit fixed point, undone by the shift by 14 below. The clamp there keeps L >> 8
    // within the 256 table entries.
    const int Lr = static_cast<int>(lr * 16384.0f), Lg = static_cast<int>(lg * 16384.0f),
              Lb = static_cast<int>(lb * 16384.0f);
    for (int y = 0; y < box.h; ++y)
        for (int x = 0; x < box.w; ++x) {
            unsigned short* p = box.at(x, y);
            const int L = std::clamp((Lr * p[0] + Lg * p[1] + Lb * p[2]) >> 14, 0, 65535);
            // One tenth of the original brightness stays mixed in, and full brightness maps to
            // 32767, half the range. With L 32768 and a table value of 0.8, shown is about 0.77
            // and the pixel becomes 25230.
            const float shown = static_cast<float>(L) / 65535.0f * 0.1f + table[L >> 8] * 0.9f;
            p[0] = p[1] = p[2] = static_cast<unsigned short>(static_cast<int>(shown * 32767.0f));
        }

    // The ramp strip; a box lower than the strip gets the rows it has.
    const Tint tint = tintOf(kind);
    const float W = static_cast<float>(box.w);
    const int first = std::max(0, box.h - kRampRows);
    std::vector<unsigned char> tick(static_cast<std::size_t>(box.w), 0);
    // Ten separators cut the linear ramp into eleven fields: in a box 220 wide they stand at
    // columns 20, 40 and so on to 200. Kinds from 4 on get none.
    if (kind < 4)
        for (int k = 1; k <= 10; ++k) {
            const int x = static_cast<int>(static_cast<float>(k) * (W / 11.0f));
            if (x >= 0 && x < box.w) tick[x] = 1;
        }
    for (int x = 0; x < box.w; ++x) {
        const float fx = static_cast<float>(x) / W;
        // The linear ramp grows with fx, the other with its square: the middle column gives about
        // 32767 in the first case and 16383 in the second.
        const int v = kind < 4 ? static_cast<int>(fx * 65535.0f) : static_cast<int>(static_cast<float>(x) * fx / W * 65535.0f);
        // The separator grey runs against the ramp, from 38911 at the dark left end down to about
        // 6144 at the right.
        const int sep = (77823 - v) >> 1;
        for (int y = first; y < box.h; ++y) {
            unsigned short* p = box.at(x, y);
            // The strip's top row is a separator too. In a box lower than 12 rows this value is
            // negative, so no row matches.
            if (y == box.h - kRampRows || tick[x]) {
                p[0] = p[1] = p[2] = static_cast<unsigned short>(sep);
            } else {
                // Tints count in parts of 256, so 255 at a full ramp gives 65279, which still fits
                // 16 bits.
                p[0] = static_cast<unsigned short>((tint.r * v) >> 8);
                p[1] = static_cast<unsigned short>((tint.g * v) >> 8);
                p[2] = static_cast<unsigned short>((tint.b * v) >> 8);
            }
        }
    }
    // The diagonal from bottom left to top right is where a curve that changes nothing would run.
    if (diagonal)
        MP_lineToBufferOpacity(box.px, box.w, box.h, 0xFFFF, 0xFFFF, 0xFFFF, 0.0f, static_cast<float>(box.h), W, 0.0f,
                               0.4f);
    MP_UI_paintGradationsSpline(box.px, box.w, box.h, box.w, v, kind);
}

// Paints a diamond around each corner, of which about a quarter lies inside the box and shows as a
// triangle. MP_paintPixel is relied on to drop the rest. The colour floats must be within 0 to 1.
void colourCorners(const Box& box, const float* v)
{
    const int r = static_cast<int>(65535.0f * v[2]), g = static_cast<int>(65535.0f * v[3]),
              b = static_cast<int>(65535.0f * v[4]);
    for (const auto& [cx, cy] : {std::pair{0, 0}, {box.w, 0}, {0, box.h}, {box.w, box.h}})
        for (int i = -30; i <= 30; ++i)
            for (int j = -30; j <= 30; ++j)
                if (std::abs(i) + std::abs(j) <= 30) MP_paintPixel(cx + j, cy + i, box.w, box.h, box.w, box.px, r, g, b);
}

float squaredError(float x, float y, float red, float green, float blue)
{
    float r = 0, g = 0, b = 0;
    MP_UI_PostoRGB(&r, &g, &b, x, y);
    return (r - red) * (r - red) + (g - green) * (g - green) + (b - blue) * (b - blue);
}

// The channels are added, not masked, so each must be within 0 to 1; a larger value would carry
// into the next channel.
unsigned argb8(float r, float g, float b)
{
    return 0xFF000000u + (static_cast<unsigned>(static_cast<int>(255.0f * r)) << 16) +
           (static_cast<unsigned>(static_cast<int>(255.0f * g)) << 8) + static_cast<unsigned>(static_cast<int>(255.0f * b));
}

// Every pixel (j, i) of the buffer from the wheel's colour at (j / width, i / height).
template <class Pixel>
int paintWheel(unsigned int* buffer, int width, int height, int stride, Pixel&& pixel)
{
    if (!buffer) return MP_ZEROPOINTER;
    for (int i = 0; i < height; ++i)
        for (int j = 0; j < width; ++j) {
            float r = 0, g = 0, b = 0;
            MP_UI_PostoRGB(&r, &g, &b, static_cast<float>(j) / static_cast<float>(width),
                           static_cast<float>(i) / static_cast<float>(height));
            buffer[static_cast<long long>(i) * stride + j] = pixel(r, g, b);
        }
    return 0;
}

}  // namespace

int MP_UI_positionBox(int imageWidth, int imageHeight, const unsigned short* image, int boxWidth, int boxHeight,
                      unsigned int* output, const float* values, unsigned short backgroundRed,
                      unsigned short backgroundGreen, unsigned short backgroundBlue, int flags, int positionType,
                      int colorKind, int diagonal)
{
    if (!output || !values) return MP_ZEROPOINTER;
    if (boxWidth < 1 || boxHeight < 1) return MP_NORESOLUTION;
    std::vector<unsigned short> working;
    try {
        // Zeroed, so a box without background or image starts out black.
        working.assign(static_cast<std::size_t>(boxWidth) * static_cast<std::size_t>(boxHeight) * 3, 0);
    } catch (const std::bad_alloc&) {
        return MP_OUTOFMEMORY;
    }
    const Box box{working.data(), boxWidth, boxHeight};
    const float W = static_cast<float>(boxWidth), H = static_cast<float>(boxHeight);
    const float* v = values;
    // Turns value pair i into box pixels: in a box 200 wide, an x of 0.25 becomes 50.
    const auto P = [W, H, v](int i) { return std::pair{W * v[2 * i], H * v[2 * i + 1]}; };

    if (flags & MP_BOX_FILL_BACKGROUND)
        for (int i = 0; i < boxWidth * boxHeight; ++i) {
            working[3 * i] = backgroundRed;
            working[3 * i + 1] = backgroundGreen;
            working[3 * i + 2] = backgroundBlue;
        }
    if ((flags & MP_BOX_DRAW_IMAGE) && image && imageWidth > 0 && imageHeight > 0) box.stretch(image, imageWidth, imageHeight);

    // The mode flags are tested one by one, not as alternatives, so several set together draw over
    // each other in this order.
    if (flags & MP_BOX_POSITION_MODE) {
        MP_UI_paintGrid(box.px, boxWidth, boxHeight, boxWidth, 4);
        const auto [x, y] = P(0);
        switch (positionType) {
        case 0:
            box.crosshair(x, y);
            box.point(x, y);
            break;
        case 1: lightSource(box, x, y); break;
        case 2:
            // The fractal picture is stretched over the whole box and so replaces the grid and
            // image drawn before; the crosshair must follow it.
            box.stretch(MP_pic_mandelbrot, MP_PIC_MANDELBROT_SIZE, MP_PIC_MANDELBROT_SIZE);
            box.crosshair(x, y);
            box.point(x, y);
            break;
        case 3:
            MP_lineToBuffer3x3(box.px, boxWidth, boxHeight, kLineGrey, kLineGrey, kLineGrey, 0.0f, y, W, y);
            box.crosshair(x, y);
            box.point(x, y);
            break;
        default: break;
        }
    }
    if (flags & MP_BOX_LINE_MODE) {
        MP_UI_paintGrid(box.px, boxWidth, boxHeight, boxWidth, 4);
        const auto [x0, y0] = P(0);
        const auto [x1, y1] = P(1);
        const float dx = x1 - x0, dy = y1 - y0, len = std::sqrt(dx * dx + dy * dy);
        // Two equal points give no direction: only the points are drawn.
        if (len > 0.0f && std::isfinite(len)) {
            // Extends the line by 1000 pixels beyond both points along its direction. Points (100,
            // 50) and (130, 90) are 50 apart, so ux is 600 and uy 800, and the line runs from
            // (-500, -750) to (730, 890).
            const float ux = dx / len * 1000.0f, uy = dy / len * 1000.0f;
            MP_lineToBuffer3x3(box.px, boxWidth, boxHeight, kLineGrey, kLineGrey, kLineGrey, x0 - ux, y0 - uy,
                               x1 + ux, y1 + uy);
        }
        box.point(x0, y0);
        box.point(x1, y1);
    }
    if (flags & MP_BOX_THREE_POINT_MODE) {
        for (int i = 0; i < 3; ++i) {
            const auto [xa, ya] = P(i);
            // The remainder joins the third point back to the first and closes the triangle.
            const auto [xb, yb] = P((i + 1) % 3);
            box.line(kLineGrey, kLineGrey, kLineGrey, xa, ya, xb, yb);
        }
        // A loop of its own, so that no side is drawn over a point.
        for (int i = 0; i < 3; ++i) {
            const auto [x, y] = P(i);
            box.point(x, y);
        }
    }
    if (flags & MP_BOX_CURVE_MODE) curve(box, v, colorKind, diagonal != 0);
    if (flags & MP_BOX_COLOR_MODE) {
        // The wheel picture covers whatever was drawn before, so the corners and the marker come
        // after it.
        box.stretch(MP_pic_colorcicle, MP_PIC_COLORCICLE_SIZE, MP_PIC_COLORCICLE_SIZE);
        colourCorners(box, v);
        const auto [x, y] = P(0);
        box.crosshair(x, y);
        box.point(x, y);
    }

    for (int i = 0; i < boxWidth * boxHeight; ++i) {
        const unsigned r = working[3 * i], g = working[3 * i + 1], b = working[3 * i + 2];
        // Keeps the high byte of each channel and moves it to its place: a red of 0x1234
        // contributes 0x120000.
        output[i] = 0xFF000000u | (r & 0xFF00u) << 8 | (g & 0xFF00u) | (b >> 8);
    }
    return 0;
}

// Expects twelve floats, six x, y pairs with y upwards. A buffer without pixels is not an error
// and returns 0 with nothing drawn.
int MP_UI_paintGradationsSpline(unsigned short* buffer, int width, int height, int stride, const float* k, int colorKind)
{
    if (!buffer || !k) return MP_ZEROPOINTER;
    if (width < 1 || height < 1) return 0;
    MP_UI_paintGrid(buffer, width, height, stride, 5);
    const int m = colorKind % 4;
    for (int i = 0; i < width; ++i) {
        const float v = MP_cubicSpline(0, static_cast<float>(i) / static_cast<float>(width), k[0], k[2], k[4], k[6],
                                       k[8], k[10], k[1], k[3], k[5], k[7], k[9], k[11]);
        int c[3] = {kLineGrey, kLineGrey, kLineGrey};
        // Parts of the curve outside 0 to 1 are held at the border rows below, so the colour tells
        // that they left the range.
        if (v < 0.0f) c[0] = 16000, c[1] = 16000, c[2] = 52000;
        if (v > 1.0f) c[0] = 52000, c[1] = 22000, c[2] = 16000;
        // A tinted curve keeps its own channel and halves the others: red turns the grey into
        // 52000, 26000, 26000.
        if (m != 0)
            for (int ch = 0; ch < 3; ++ch)
                if (ch != m - 1) c[ch] >>= 1;
        // Rows count downwards while v counts upwards: with height 200, v 0.25 gives row 150. A
        // value that is not finite goes to the top row. The clamp comes before the conversion,
        // since a float outside int's range has no defined result there.
        const float rows = std::isfinite(v) ? static_cast<float>(height) - std::trunc(v * static_cast<float>(height)) : 0.0f;
        const int o = static_cast<int>(std::clamp(rows, 0.0f, static_cast<float>(height - 1)));
        // At a border the clamp folds two of the three rows into one, so the curve is two pixels
        // high there.
        for (int r : {o - 1, o, o + 1}) {
            unsigned short* p = buffer + (static_cast<long long>(std::clamp(r, 0, height - 1)) * stride + i) * 3;
            for (int ch = 0; ch < 3; ++ch) p[ch] = static_cast<unsigned short>(c[ch]);
        }
    }
    for (int i = 0; i < 6; ++i)
        MP_paintPointOpacity(static_cast<int>(static_cast<float>(width) * k[2 * i]),
                             height - static_cast<int>(static_cast<float>(height) * k[2 * i + 1]), width, height, stride, 4,
                             0.5f, buffer);
    return 0;
}

void MP_UI_RGBtoPos(float red, float green, float blue, float* x, float* y)
{
    // The start error lies far above the largest possible for channels within 0 to 1, which is 3.
    // If no comparison succeeds, as with NaN input, the centre is returned.
    float best = 1e8f, bx = 0.5f, by = 0.5f;
    const auto look = [&](int xi, int yi) {
        const float px = static_cast<float>(xi) / 256.0f, py = static_cast<float>(yi) / 256.0f;
        const float e = squaredError(px, py, red, green, blue);
        if (e < best) {
            best = e;
            bx = px;
            by = py;
        }
    };
    // Tries 64 x 64 positions instead of 256 x 256. The fine search looks just around the winner,
    // so a better match elsewhere between the coarse steps can be missed.
    for (int yi = 0; yi <= 252; yi += 4)
        for (int xi = 0; xi <= 252; xi += 4) look(xi, yi);
    // Positions are multiples of 1/256, which float holds exactly, so the grid indices come back
    // without rounding loss.
    const int cx = static_cast<int>(bx * 256.0f), cy = static_cast<int>(by * 256.0f);
    // The window reaches up to 255 although the coarse grid stops at 252: a winner at 252 is
    // refined from 248 to 255.
    const int x0 = std::clamp(cx - 4, 0, 255), x1 = std::clamp(cx + 4, 0, 255);
    const int y0 = std::clamp(cy - 4, 0, 255), y1 = std::clamp(cy + 4, 0, 255);
    for (int yi = y0; yi <= y1; ++yi)
        for (int xi = x0; xi <= x1; ++xi) look(xi, yi);
    if (x) *x = bx;
    if (y) *y = by;
}

int MP_UI_argb_paintColorCircle(unsigned int* buffer, int width, int height, int stride)
{
    return paintWheel(buffer, width, height, stride, argb8);
}

int MP_UI_argb_paintColorCircleGreyscale(unsigned int* buffer, int width, int height, int stride, float weightRed,
                                         float weightGreen, float weightBlue)
{
    return paintWheel(buffer, width, height, stride, [=](float r, float g, float b) {
        // The clamp keeps weights that add up to more than 1 from spilling over. Multiplying by
        // 0x010101 copies the byte into all three channels: 0x80 becomes 0x808080.
        const unsigned grey = static_cast<unsigned>(
            std::clamp(static_cast<int>((weightRed * r + weightGreen * g + weightBlue * b) * 255.0f), 0, 255));
        return 0xFF000000u + grey * 0x010101u;
    });
}
