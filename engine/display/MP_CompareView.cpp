/*
 * Renders two equally sized 16-bit pictures into one view, divided by a line, and draws the
 * matching threshold bar. Both renderers take their decision about marked luminance from one
 * shared predicate; the split view caches its answers in a table, the bar asks it once per column.
 * A split draw fits the picture, paints the background, computes a divider column per view row,
 * refreshes the cached tables under their lock and then hands the rows to bands that only read the
 * shared record. The lock stays held until the bands are done, so concurrent split draws run that
 * part one after another.
 */
#include "MP_CompareView.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <mutex>
#include <vector>

#include "MP_Settings.h"
#include "MP_Status.h"
#include "MP_Task.h"

namespace {

constexpr unsigned int kOpaque = 0xFF000000u;
constexpr float kBand = 0.045454547f;  // 1/22

int truncToInt(float v) { return static_cast<int>(v); }

struct PictureRect {
    int left = 0, top = 0, right = 0, bottom = 0;
};

// The picture's rectangle inside W x H in single precision, truncated; edges clamped to the view.
PictureRect pictureRect(int W, int H, int imageWidth, int imageHeight)
{
    PictureRect r;
    // Width the picture would take at full view height; if it is too wide, the view width decides
    // instead. Example: 3000 x 2000 in 800 x 600 gives fw 900, so fh becomes 533, top 33 and
    // bottom 566, leaving 33 rows above and 34 below. A very narrow picture can truncate to width
    // 0 and yield an empty rectangle.
    const int fw = truncToInt(static_cast<float>(imageWidth) * static_cast<float>(H) / static_cast<float>(imageHeight));
    if (fw > W) {
        const int fh =
            truncToInt(static_cast<float>(imageHeight) * static_cast<float>(W) / static_cast<float>(imageWidth));
        r.top = std::max((H - fh) / 2, 0);
        r.bottom = (H - fh) / 2 + fh;
        r.left = 0;
        r.right = W;
    } else {
        r.left = std::max((W - fw) / 2, 0);
        r.right = (W - fw) / 2 + fw;
        r.top = 0;
        r.bottom = H;
    }
    r.left = std::min(r.left, W);
    r.top = std::min(r.top, H);
    r.right = std::clamp(r.right, 0, W);
    r.bottom = std::clamp(r.bottom, 0, H);
    return r;
}

bool validSizes(int W, int H, int imageWidth, int imageHeight)
{
    return W > 0 && H > 0 && imageWidth > 0 && imageHeight > 0;
}

// Whether luminance v (0..scale) is marked in mode. The split picture and the bar differ in one
// bound (the bar's mode 2 and 3 exclude the lower threshold itself), as their grids differ.
bool marked(int mode, int v, float lower, float upper, int scale, bool bar)
{
    const float s = static_cast<float>(scale);
    switch (mode) {
    case 1: {
        // Both ends are exclusive after truncation. Example: lower 0.25 at scale 255 gives limits
        // 52 and 75, so 53..74 are marked.
        const bool nearLower = truncToInt((lower - kBand) * s) < v && v < truncToInt((lower + kBand) * s);
        const bool nearUpper = truncToInt((upper - kBand) * s) < v && v < truncToInt((upper + kBand) * s);
        return nearLower || nearUpper;
    }
    case 2:
        // Example with thresholds 0.25 and 0.75: the bar marks 64..191, the split picture
        // 16383..49151.
        return (bar ? truncToInt(s * lower) < v : truncToInt(s * lower) <= v) && v <= truncToInt(s * upper);
    case 3:
        // The upper threshold value itself is marked here as well as in mode 2: with 0.75 on the
        // bar, 191 belongs to both.
        return (bar ? v < truncToInt(s * lower) : v <= truncToInt(s * lower)) || v >= truncToInt(s * upper);
    default:
        return false;
    }
}

// Tables of the split picture, rebuilt only when their inputs change (every mouse move over the
// dock renders again with the same thresholds and gamma).
struct Tables {
    // Guards the tables both while they are rebuilt and while bands read them through raw
    // pointers.
    std::mutex lock;
    // All zero is the correct table for mode 0, which matches the initial markMode, so the first
    // such draw can skip the build.
    std::vector<unsigned char> mark = std::vector<unsigned char>(65536, 0);
    int markMode = 0;
    float markLower = 0.0f, markUpper = 0.0f;
    std::vector<unsigned short> gamma;
    float gammaValue = 0.0f;

    void updateMarks(int mode, float lower, float upper)
    {
        if (mode == markMode && lower == markLower && upper == markUpper) return;
        for (int v = 0; v < 65536; ++v) mark[v] = marked(mode, v, lower, upper, 65535, false) ? 1 : 0;
        markMode = mode;
        markLower = lower;
        markUpper = upper;
    }
    void updateGamma(float g)
    {
        // The emptiness test is needed because gammaValue starts at 0 and a first request for 0
        // would otherwise look already built.
        if (!gamma.empty() && g == gammaValue) return;
        gamma.resize(65536);
        gamma[0] = static_cast<unsigned short>(std::clamp(truncToInt(std::pow(0.0f, g) * 65535.0f), 0, 65535));
        for (int k = 1; k < 65536; ++k)
            gamma[k] = static_cast<unsigned short>(
                std::clamp(truncToInt(std::pow(static_cast<float>(k) / 65535.0f, g) * 65535.0f), 0, 65535));
        gammaValue = g;
    }
};

Tables& tables()
{
    // One instance serves all calls; the language makes its first construction thread-safe.
    static Tables t;
    return t;
}

// The gamma flag is stored beside its picture, so swapping two sides moves both together.
struct Side {
    const unsigned short* image;
    bool gamma;
};

// Borrows every pointer it holds. Bands share one record and write different rows of output, so
// they need no locking among themselves.
struct Split {
    unsigned int* output;
    int W;
    PictureRect rect;
    int imageWidth, imageHeight;
    Side left, right;
    const int* columns;
    const unsigned char* mark;
    const unsigned short* gamma;

    void row(int y) const
    {
        const int dw = rect.right - rect.left, dh = rect.bottom - rect.top;
        // Picks the source row by truncation; the minimum guards against float rounding landing on
        // imageHeight, one row past the end.
        const int sy = std::min(truncToInt(static_cast<float>(y - rect.top) / static_cast<float>(dh) *
                                           static_cast<float>(imageHeight)),
                                imageHeight - 1);
        const float step = (1.0f / static_cast<float>(dw)) * static_cast<float>(imageWidth);
        // The divider may lie outside the picture, so it is limited here. With a rectangle of
        // 0..800, a column value of 800 becomes split 799, which leaves column 799 to the right
        // side.
        const int m = std::max(columns[y], rect.left);
        const int split = m < rect.right ? m : rect.right - 1;
        unsigned int* out = output + static_cast<long long>(y) * W;
        for (int x = rect.left; x < rect.right; ++x) {
            const Side& side = x < split ? left : right;
            const int sx = std::min(truncToInt(static_cast<float>(x - rect.left) * step), imageWidth - 1);
            const unsigned short* p = side.image + (static_cast<long long>(sy) * imageWidth + sx) * 3;
            unsigned int c[3] = {p[0], p[1], p[2]};
            // The weighted sum is at most 4 x 65535, so the index stays within the table. It uses
            // raw values, before gamma, so switching gamma does not move the marks. Hatched
            // columns modulo 4 are 0 and 2 in rows 0 and 2, 1 in row 1, and 3 in row 3.
            const bool hatch = mark[(c[0] + 2 * c[1] + c[2]) >> 2] != 0 &&
                               ((x % 4 == y % 4) || (x + y + 2) % 4 == 0);
            for (unsigned int& v : c) {
                // Gamma needs the full 16-bit value as its index, so it comes before the shift;
                // the inversion works on the 8-bit result.
                if (side.gamma) v = gamma[v];
                v >>= 8;
                if (hatch) v = 255 - v;
            }
            out[x] = kOpaque | (c[0] << 16) | (c[1] << 8) | c[2];
        }
    }
};

}  // namespace

int MP_UI_previewCompareViewCalcValues(int W, int H, int imageWidth, int imageHeight, float* left, float* top,
                                       float* right, float* bottom)
{
    float l = 0.0f, t = 0.0f, r = 0.0f, b = 0.0f;
    if (validSizes(W, H, imageWidth, imageHeight)) {
        const PictureRect rect = pictureRect(W, H, imageWidth, imageHeight);
        l = static_cast<float>(rect.left) / static_cast<float>(W);
        t = static_cast<float>(rect.top) / static_cast<float>(H);
        r = static_cast<float>(rect.right) / static_cast<float>(W);
        b = static_cast<float>(rect.bottom) / static_cast<float>(H);
    }
    if (left) *left = l;
    if (top) *top = t;
    if (right) *right = r;
    if (bottom) *bottom = b;
    return 1;
}

int MP_UI_previewCompareViewLumMode(int W, int H, unsigned int* output, int imageWidth, int imageHeight,
                                    const unsigned short* leftImage, float x1, float y1, float x2, float y2,
                                    float lower, float upper, const unsigned short* rightImage, int leftGamma,
                                    int rightGamma, int flip, int lumMode)
{
    if (!output || !leftImage || !rightImage || !validSizes(W, H, imageWidth, imageHeight)) return 0;
    std::vector<int> columns(static_cast<std::size_t>(H), 0);
    // Orders the end points top to bottom, so the row distance used for the slope below is not
    // negative for a reversed line.
    if (y1 > y2) {
        std::swap(y1, y2);
        std::swap(x1, x2);
    }
    const PictureRect rect = pictureRect(W, H, imageWidth, imageHeight);
    const unsigned int background = (static_cast<unsigned int>(MP_UI_GetBackgroundColor()) & 0xFFFFFFu) | kOpaque;
    for (int y = 0; y < H; ++y) {
        unsigned int* out = output + static_cast<long long>(y) * W;
        if (y < rect.top || y >= rect.bottom) {
            std::fill(out, out + W, background);
        } else {
            // Only the side bands are filled here, as the bands paint the rest. If the rectangle
            // is empty, these fills already cover the whole view.
            std::fill(out, out + rect.left, background);
            std::fill(out + rect.right, out + W, background);
        }
    }

    // The first column of each row that shows the right picture.
    const float I = static_cast<float>(rect.bottom - rect.top - 1), J = static_cast<float>(rect.right - rect.left - 1);
    const int y1p = rect.top + truncToInt(I * y1);
    if (std::fabs(y2 - y1) > 0.01f) {
        if (std::fabs(x2 - x1) <= 0.01f) {
            std::fill(columns.begin(), columns.end(), rect.left + truncToInt(J * x1));
        } else {
            const float x1p = static_cast<float>(rect.left + truncToInt(J * x1));
            const float x2p = static_cast<float>(rect.left + truncToInt(J * x2));
            const int den = rect.top + truncToInt(I * y2) - 1 - y1p;
            // A line whose ends fall on nearly the same row gives den 0 or less; the factor 1
            // avoids dividing by it.
            const float f = den > 0 ? 1.0f / static_cast<float>(den) : 1.0f;
            for (int y = 0; y < H; ++y) {
                // t is deliberately left unlimited: values below 0 or above 1 extend the line past
                // its end points, and Split::row limits the resulting column.
                const float t = static_cast<float>(y - y1p) * f;
                columns[y] = truncToInt((1.0f - t) * x1p + t * x2p);
            }
        }
    } else {
        for (int y = rect.top; y < rect.bottom; ++y) columns[y] = y < y1p ? rect.right : rect.left;
    }

    Tables& t = tables();
    std::lock_guard<std::mutex> hold(t.lock);
    t.updateMarks(lumMode, lower, upper);
    // Without a gamma flag the table may still be empty and its pointer unusable, which is fine
    // because row reads it only for a flagged side.
    if (leftGamma || rightGamma) t.updateGamma(MP_hdrgammavalue);

    // Taken after the updates, since resizing the gamma vector can move its storage.
    Split s{output,
            W,
            rect,
            imageWidth,
            imageHeight,
            {leftImage, leftGamma != 0},
            {rightImage, rightGamma != 0},
            columns.data(),
            t.mark.data(),
            t.gamma.data()};
    if (flip) std::swap(s.left, s.right);
    if (rect.right - rect.left <= 0 || rect.bottom - rect.top <= 0) return 1;
    // Band rows count from 0 and are shifted by rect.top. The lambda refers to locals, so every
    // band must finish before this function returns.
    MP_ForEachBand(rect.bottom - rect.top, [&s](int ys, int ye, int) {
        for (int y = ys; y < ye; ++y) s.row(s.rect.top + y);
    });
    return 1;
}

int MP_UI_previewCompareViewBarLumMode(int width, int height, unsigned int* output, int lumMode, int phase,
                                       float lower, float upper)
{
    if (!output || width <= 0 || height <= 0) return 0;
    const float d = static_cast<float>(width) / 11.0f;
    std::vector<unsigned char> tick(static_cast<std::size_t>(width), 0);
    for (int k = 1; k <= 10; ++k) {
        // Ten ticks cut the bar into eleven parts: width 1100 puts them at 100, 200 up to 1000. On
        // tiny bars, ticks falling on the first or last column are dropped.
        const int i = truncToInt(static_cast<float>(k) * d);
        if (i > 0 && i < width - 1) tick[i] = 1;
    }
    // Multiplying by 0x010101 copies the value into all three channels, which requires g to be at
    // most 255.
    auto grey = [](unsigned int g) { return kOpaque | g * 0x010101u; };
    for (int i = 0; i < width; ++i) {
        const unsigned int A = static_cast<unsigned int>((255 * i) / width);
        const unsigned int Bc = lumMode == 0 ? grey((A >> 2) + 63) : grey(A);
        const unsigned int C = tick[i] ? grey((303 - A) >> 1) : Bc;
        unsigned int E = Bc;
        if (marked(lumMode, static_cast<int>(A), lower, upper, 255, true)) {
            const unsigned int D = grey(255 - A);
            E = kOpaque;
            // The weights add up to 256, so each channel stays within a byte. Example: A = 200
            // without a tick mixes 200 and 55 to (35200 + 4400) >> 8 = 154.
            for (int shift : {16, 8, 0})
                E |= ((((C >> shift) & 0xFF) * 176 + ((D >> shift) & 0xFF) * 80) >> 8) << shift;
        }
        for (int j = 0; j < height; ++j) {
            // The second modulo keeps F in 0..5 for a negative phase: -1 becomes 5.
            const int F = (((phase + j) % 6) + 6) % 6;
            // The two tests draw opposite diagonals: for i % 6 = 0 they hit F 0 and 4, for 5 only
            // F 5. In an unmarked tick column E is the plain ramp, which makes the tick dashed; in
            // other unmarked columns E equals C and no pattern shows.
            output[static_cast<long long>(j) * width + i] = (F == i % 6 || F == 5 - ((i + 1) % 6)) ? E : C;
        }
    }
    return 1;
}
