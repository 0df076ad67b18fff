/*
 * Rescales 16-bit images between caller-owned buffers, computes colour-wheel and light-temperature
 * colours, and draws lines into 32-bit pictures. A rescale starts with prepare(), which turns the
 * nine floats into one ZoomArgs; when it refuses, the call ends before a pixel is written. The
 * pixels are then produced by copyRows, interpolateRows or averageRows, called directly for the
 * whole height or per row band through runBands and the task bodies. The ZoomArgs stays on the
 * entry point's stack and the row functions only read it, so bands have nothing in common that
 * changes except the destination, where each writes its own rows.
 */
#include "MP_Display.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "MP_Status.h"
#include "MP_Task.h"

void MP_UI_PostoRGB(float* red, float* green, float* blue, float x, float y)
{
    // Moves the unit square to -1..1 around the centre, so d is 1 on the rim of the wheel and up
    // to about 1.41 in the corners, where v turns negative and the colour stays black.
    const float xp = (x - 0.5f) * 2.0f;
    const float yp = (y - 0.5f) * 2.0f;
    const float d = std::sqrt(xp * xp + yp * yp);
    const float s = d;
    const float v = 1.0f - d;

    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    if (v >= 0.0f) {  // inside the wheel (NaN counts as outside)
        // atan2 gives -180..180 with 0 pointing right; adding 90 puts hue 0 at the top, because y
        // grows downwards. Example: (0.5, 0.25) has xp = 0, yp = -0.5, angle -90, so h = 0; with s
        // = v = 0.5 the result is (0.5, 0.25, 0.25), a dull red.
        float h = std::atan2(yp, xp) * 180.0f / 3.1415927f + 90.0f;
        if (h < 0.0f) h += 360.0f;
        // A tiny negative angle plus 360 can round to exactly 360. Without this wrap it would be
        // sector 6 with f = 0, fall into the default case and come out magenta instead of red.
        if (h >= 360.0f) h -= 360.0f;
        // At zero saturation p, q and t would all equal v, so the angle of the exact centre does
        // not matter.
        if (s == 0.0f) {
            r = g = b = v;
        } else {
            const float sector = std::floor(h / 60.0f);
            const float f = h / 60.0f - sector;
            const float p = v * (1.0f - s);
            const float q = v * (1.0f - s * f);
            const float t = v * (1.0f - s * (1.0f - f));
            // h is in 0..360 (360 excluded), so the sector is 0..5 and the default case stands for
            // sector 5. In each sector one channel holds v, one holds p, and the third ramps
            // through t (rising) or q (falling).
            switch (static_cast<int>(sector)) {
            case 0:
                r = v;
                g = t;
                b = p;
                break;
            case 1:
                r = q;
                g = v;
                b = p;
                break;
            case 2:
                r = p;
                g = v;
                b = t;
                break;
            case 3:
                r = p;
                g = q;
                b = v;
                break;
            case 4:
                r = t;
                g = p;
                b = v;
                break;
            default:
                r = v;
                g = p;
                b = q;
                break;
            }
        }
    }
    if (red) *red = r;
    if (green) *green = g;
    if (blue) *blue = b;
}

namespace {

// The arguments of one rescale, validated and truncated.
struct ZoomArgs {
    const unsigned short* src;
    unsigned short* dst;
    int channels;  // 3 for RGB images, 1 for weight maps
    // Pitches count pixels, not bytes or channel values. Ps also serves as the source width when
    // positions are clamped.
    int W, H, Pd, Ps, Hs;
    float x0, y0, x1, y1;
    // Source distance between neighbouring destination pixels, taken from W and H before they are
    // truncated.
    float sx, sy;
};

// Largest magnitude accepted for a rectangle coordinate, so that every truncation fits an int.
constexpr float kMaxCoordinate = 1.0e9f;

bool toSize(float v, int& out)
{
    if (!(v >= 1.0f) || !(v <= kMaxCoordinate)) return false;
    out = static_cast<int>(v);
    return true;
}

bool validCoordinate(float v)
{
    return v >= -kMaxCoordinate && v <= kMaxCoordinate;  // false for NaN
}

// Fills a only after every check has passed for the whole call; after a false result a may be half
// filled and must not be used.
bool prepare(const unsigned short* src, unsigned short* dst, int channels, float W, float H, float Pd, float Ps,
             float Hs, float x0, float y0, float x1, float y1, ZoomArgs& a)
{
    if (!src || !dst) return false;
    if (!toSize(W, a.W) || !toSize(H, a.H) || !toSize(Pd, a.Pd) || !toSize(Ps, a.Ps) || !toSize(Hs, a.Hs)) return false;
    // A pitch below the width would make each destination row run into the next one, which may
    // belong to another band.
    if (a.Pd < a.W) return false;
    if (!validCoordinate(x0) || !validCoordinate(y0) || !validCoordinate(x1) || !validCoordinate(y1)) return false;
    a.src = src;
    a.dst = dst;
    a.channels = channels;
    a.x0 = x0;
    a.y0 = y0;
    a.x1 = x1;
    a.y1 = y1;
    a.sx = (x1 - x0) / W;
    a.sy = (y1 - y0) / H;
    return true;
}

// Index of the first channel value of pixel (x, y). The factors are widened before multiplying, so
// big pictures do not overflow an int; x and y must not be negative, as they would turn into huge
// offsets.
inline std::size_t at(int x, int y, int pitch, int channels)
{
    return (static_cast<std::size_t>(y) * static_cast<std::size_t>(pitch) + static_cast<std::size_t>(x)) *
           static_cast<std::size_t>(channels);
}

// Interpolation position v along an axis of `size` samples: the two neighbours, clamped to the
// axis, and the 14-bit fraction (0 for positions before the first sample).
struct Sample {
    int a, b;
    std::uint32_t f;
};

// Examples with size 4: v = 2.75 gives a = 2, b = 3, f = 12288; v = 3.5 gives a = b = 3, so the
// fraction has no effect; v = -1.5 gives a = 0, f = 0; v = 9 gives a = b = 3. Both indices are
// therefore inside the axis for any position.
Sample samplePosition(float v, int size)
{
    const float tv = std::trunc(v);
    Sample s;
    s.a = tv <= 0.0f ? 0 : (tv >= static_cast<float>(size) ? size - 1 : static_cast<int>(tv));
    s.b = s.a + 1 >= size ? size - 1 : s.a + 1;
    const int f = static_cast<int>((v - tv) * 16384.0f);
    s.f = static_cast<std::uint32_t>(f < 0 ? 0 : (f > 16384 ? 16384 : f));
    return s;
}

// Column positions are the same for every row, so they are worked out once and reused. The caller
// owns the table and releases it with free; null means the allocation failed.
Sample* buildColumnTable(const ZoomArgs& a)
{
    auto* table = static_cast<Sample*>(std::malloc(static_cast<std::size_t>(a.W) * sizeof(Sample)));
    if (!table) return nullptr;
    // Each position is computed from i instead of being summed up step by step, so rounding does
    // not accumulate and the tables of different bands are identical.
    for (int i = 0; i < a.W; ++i) table[i] = samplePosition(a.x0 + static_cast<float>(i) * a.sx, a.Ps);
    return table;
}

// Writes rows yStart up to yEnd (exclusive). Row positions depend on j alone, so the result does
// not change with the way the rows are split into bands.
void interpolateRows(const ZoomArgs& a, const Sample* columns, int yStart, int yEnd)
{
    const int ch = a.channels;
    for (int j = yStart; j < yEnd; ++j) {
        const Sample row = samplePosition(a.y0 + static_cast<float>(j) * a.sy, a.Hs);
        const std::uint32_t fy = row.f;
        const std::uint32_t gy = 16384 - fy;
        unsigned short* out = a.dst + at(0, j, a.Pd, ch);
        for (int i = 0; i < a.W; ++i) {
            const Sample& col = columns[i];
            const unsigned short* pAA = a.src + at(col.a, row.a, a.Ps, ch);
            const unsigned short* pAB = a.src + at(col.a, row.b, a.Ps, ch);
            const unsigned short* pBA = a.src + at(col.b, row.a, a.Ps, ch);
            const unsigned short* pBB = a.src + at(col.b, row.b, a.Ps, ch);
            const std::uint32_t fx = col.f;
            const std::uint32_t gx = 16384 - fx;
            for (int c = 0; c < ch; ++c) {
                // Blends vertically first, then horizontally. The two weights add up to 16384, so
                // a sum is at most 65535 * 16384, which fits 32 bits; the shift by 14 must come
                // before the horizontal weighting to keep that bound. Example: 100 above, 200
                // below and fy = 4096 give (200 * 4096 + 100 * 12288) >> 14 = 125.
                const std::uint32_t left = pAB[c] * fy + pAA[c] * gy;
                const std::uint32_t right = pBB[c] * fy + pBA[c] * gy;
                out[static_cast<std::size_t>(i) * ch + c] =
                    static_cast<unsigned short>(((right >> 14) * fx + (left >> 14) * gx) >> 14);
            }
        }
    }
}

void averageRows(const ZoomArgs& a, int yStart, int yEnd)
{
    // Half the box size, truncated: a step of 4 gives 2. With left = 0, pixel 0 then covers
    // columns -2..1, clipped to 0..1, and pixel 1 covers columns 2..5.
    const int hx = static_cast<int>(a.sx * 0.5f);
    const int hy = static_cast<int>(a.sy * 0.5f);
    const int left = static_cast<int>(a.x0);
    const int top = static_cast<int>(a.y0);
    for (int j = yStart; j < yEnd; ++j) {
        const int cy = static_cast<int>(static_cast<float>(j) * a.sy);
        const int ys = top - hy + cy < 0 ? 0 : top - hy + cy;
        const int ye = top + hy + cy > a.Hs ? a.Hs : top + hy + cy;
        unsigned short* out = a.dst + at(0, j, a.Pd, 3);
        for (int i = 0; i < a.W; ++i) {
            const int cx = static_cast<int>(static_cast<float>(i) * a.sx);
            const int xs = left - hx + cx < 0 ? 0 : left - hx + cx;
            const int xe = left + hx + cx > a.Ps ? a.Ps : left + hx + cx;
            unsigned short* o = out + static_cast<std::size_t>(i) * 3;
            // A step below 2 has a half size of 0, which makes every box empty and the output 0.
            // chooseMethod therefore picks averaging only when both steps are at least 2. Boxes
            // wholly outside the source end here as well, before the division by their pixel
            // count.
            if (xe <= xs || ye <= ys) {
                o[0] = o[1] = o[2] = 0;
                continue;
            }
            // 64 bits, because about 65,538 full-scale pixels already exceed a 32-bit sum.
            std::uint64_t sum[3] = {0, 0, 0};
            for (int y = ys; y < ye; ++y) {
                const unsigned short* p = a.src + at(xs, y, a.Ps, 3);
                for (int x = xs; x < xe; ++x, p += 3) {
                    sum[0] += p[0];
                    sum[1] += p[1];
                    sum[2] += p[2];
                }
            }
            // Counts the clipped box, so pixels at the border are averaged over what they really
            // cover and do not darken.
            const std::int64_t count = static_cast<std::int64_t>(xe - xs) * static_cast<std::int64_t>(ye - ys);
            const float reciprocal = 1.0f / static_cast<float>(count);
            for (int c = 0; c < 3; ++c) {
                const double mean = static_cast<double>(sum[c]) * static_cast<double>(reciprocal);
                // The single-precision reciprocal can be slightly too large: three pixels of 65535
                // give about 65535.002, which is held at 65535.
                o[c] = mean >= 65535.0 ? 65535 : static_cast<unsigned short>(mean);
            }
        }
    }
}

void copyRows(const ZoomArgs& a)
{
    const int left = static_cast<int>(a.x0);
    const int top = static_cast<int>(a.y0);
    // Columns of the rectangle that lie inside the source.
    const int first = left < 0 ? -left : 0;
    // Example: left = -3, W = 10, Ps = 20 gives first = 3 and end = 10, so source columns 0..6 go
    // to destination columns 3..9. The sum left + W stays below 2^31 because both are limited to
    // 1e9.
    const int end = left + a.W > a.Ps ? a.Ps - left : a.W;
    // Also keeps a negative column count from becoming an enormous memcpy length.
    if (end <= first) return;
    for (int row = 0; row < a.H; ++row) {
        const int y = top + row;
        if (y < 0 || y >= a.Hs) continue;
        std::memcpy(a.dst + at(first, row, a.Pd, 3), a.src + at(left + first, y, a.Ps, 3),
                    static_cast<std::size_t>(end - first) * 3 * sizeof(unsigned short));
    }
}

enum class ZoomMethod { Copy, Interpolate, Average };

// Example: an 800 x 600 rectangle into 400 x 300 has both steps at 2 and is averaged; into 500 x
// 300 sx is 1.6, so it is interpolated.
ZoomMethod chooseMethod(const ZoomArgs& a, float W, float H)
{
    // Compares the extent only, not the position: a rectangle from 10.5 to 110.5 with W = 100 is
    // copied starting at column 10.
    if (a.x1 - a.x0 == W && a.y1 - a.y0 == H) return ZoomMethod::Copy;
    if (a.sx < 2.0f || a.sy < 2.0f) return ZoomMethod::Interpolate;
    return ZoomMethod::Average;
}

// Task bodies: one band of destination rows each; vparams points at the call's ZoomArgs.
void MP_task_zoomPreviewPictureInterpolate(TaskFuncParams p)
{
    const ZoomArgs& a = *static_cast<const ZoomArgs*>(p.vparams);
    // Each band builds and frees its own column table, so no table has to outlive a task or be
    // shared between threads.
    Sample* columns = buildColumnTable(a);
    if (!columns) return;
    interpolateRows(a, columns, p.y_start, p.y_end);
    std::free(columns);
}

void MP_task_zoomPreviewPictureInterpolateLowQuantize(TaskFuncParams p)
{
    averageRows(*static_cast<const ZoomArgs*>(p.vparams), p.y_start, p.y_end);
}

// The one-channel form shares the interpolation of the RGB form (ZoomArgs::channels is 1).
void MP_task_zoomWeightBufferInterpolate(TaskFuncParams p) { MP_task_zoomPreviewPictureInterpolate(p); }

// vparams points at the caller's local ZoomArgs, so this must not return while a band is still
// running. The const_casts only fit the parameter record; the tasks read the source and the
// arguments through const access.
int runBands(MP_TaskFunc task, const ZoomArgs& a)
{
    TaskFuncParams base{};
    base.src = const_cast<unsigned short*>(a.src);
    base.dst = a.dst;
    base.vparams = const_cast<ZoomArgs*>(&a);
    return MP_RunBandsOneBatch(task, base, a.H);
}

}  // namespace

int MP_UI_zoomPreviewPictureSimple(const unsigned short* src, unsigned short* dst, float W, float H, float Pd, float Ps,
                                   float Hs, float x0, float y0, float x1, float y1)
{
    ZoomArgs a;
    if (prepare(src, dst, 3, W, H, Pd, Ps, Hs, x0, y0, x1, y1, a)) copyRows(a);
    return MP_SUCCESS;
}

int MP_UI_zoomPreviewPictureInterpolate(const unsigned short* src, unsigned short* dst, float W, float H, float Pd,
                                        float Ps, float Hs, float x0, float y0, float x1, float y1)
{
    ZoomArgs a;
    if (!prepare(src, dst, 3, W, H, Pd, Ps, Hs, x0, y0, x1, y1, a)) return MP_SUCCESS;
    Sample* columns = buildColumnTable(a);
    // Checked before the first row, so a failed allocation leaves the destination untouched.
    if (!columns) return MP_OUTOFMEMORY;
    interpolateRows(a, columns, 0, a.H);
    std::free(columns);
    return MP_SUCCESS;
}

int MP_MT_zoomPreviewPictureInterpolate(const unsigned short* src, unsigned short* dst, float W, float H, float Pd,
                                        float Ps, float Hs, float x0, float y0, float x1, float y1)
{
    ZoomArgs a;
    return prepare(src, dst, 3, W, H, Pd, Ps, Hs, x0, y0, x1, y1, a)
               ? runBands(MP_task_zoomPreviewPictureInterpolate, a)
               : MP_SUCCESS;
}

int MP_UI_zoomPreviewPictureInterpolateLowQuantize(const unsigned short* src, unsigned short* dst, float W, float H,
                                                   float Pd, float Ps, float Hs, float x0, float y0, float x1, float y1)
{
    ZoomArgs a;
    if (prepare(src, dst, 3, W, H, Pd, Ps, Hs, x0, y0, x1, y1, a)) averageRows(a, 0, a.H);
    return MP_SUCCESS;
}

int MP_MT_zoomPreviewPictureInterpolateLowQuantize(const unsigned short* src, unsigned short* dst, float W, float H,
                                                   float Pd, float Ps, float Hs, float x0, float y0, float x1, float y1)
{
    ZoomArgs a;
    return prepare(src, dst, 3, W, H, Pd, Ps, Hs, x0, y0, x1, y1, a)
               ? runBands(MP_task_zoomPreviewPictureInterpolateLowQuantize, a)
               : MP_SUCCESS;
}

int MP_UI_zoomPreviewPicture(const unsigned short* src, unsigned short* dst, float W, float H, float Pd, float Ps,
                             float Hs, float x0, float y0, float x1, float y1)
{
    ZoomArgs a;
    if (!prepare(src, dst, 3, W, H, Pd, Ps, Hs, x0, y0, x1, y1, a)) return MP_SUCCESS;
    switch (chooseMethod(a, W, H)) {
    case ZoomMethod::Copy: copyRows(a); break;
    case ZoomMethod::Interpolate:
        // Goes through the public form with the original floats, which repeats the validation and
        // brings its table handling and MP_OUTOFMEMORY along.
        return MP_UI_zoomPreviewPictureInterpolate(src, dst, W, H, Pd, Ps, Hs, x0, y0, x1, y1);
    case ZoomMethod::Average: averageRows(a, 0, a.H); break;
    }
    return MP_SUCCESS;
}

int MP_MT_zoomPreviewPicture(const unsigned short* src, unsigned short* dst, float W, float H, float Pd, float Ps,
                             float Hs, float x0, float y0, float x1, float y1)
{
    ZoomArgs a;
    if (!prepare(src, dst, 3, W, H, Pd, Ps, Hs, x0, y0, x1, y1, a)) return MP_SUCCESS;
    switch (chooseMethod(a, W, H)) {
    // A plain copy stays on the calling thread even here; only the other two methods are split
    // into bands.
    case ZoomMethod::Copy: copyRows(a); break;
    case ZoomMethod::Interpolate: return runBands(MP_task_zoomPreviewPictureInterpolate, a);
    case ZoomMethod::Average: return runBands(MP_task_zoomPreviewPictureInterpolateLowQuantize, a);
    }
    return MP_SUCCESS;
}

// One channel makes at() and the inner loop of interpolateRows step by single values. copyRows and
// averageRows have 3 channels built in and must not be given such a map.
int MP_MT_zoomWeightBufferInterpolate(const unsigned short* src, unsigned short* dst, float W, float H, float Pd,
                                      float Ps, float Hs, float x0, float y0, float x1, float y1)
{
    ZoomArgs a;
    return prepare(src, dst, 1, W, H, Pd, Ps, Hs, x0, y0, x1, y1, a) ? runBands(MP_task_zoomWeightBufferInterpolate, a)
                                                                     : MP_SUCCESS;
}

void MP_UI_GetRGBFromTemperatur(float* red, float* green, float* blue, float kelvin)
{
    const float a = static_cast<float>(std::pow(static_cast<double>(kelvin), -1.5));
    const float l = std::log(kelvin);
    const float r = kelvin >= 800.0f ? 5.61e7f * a + 148.0f : 36.09f * l - 2204.0f;
    const float g = kelvin > 6500.0f ? 3.52e7f * a + 184.0f : 100.04f * l - 623.6f;
    const float b = 194.18f * l - 1448.6f;
    // Clamps to 0..255, scales to 0..1 and squares. Example: 3000 gives about (489, 177, 106)
    // before clamping and factors near (1, 0.48, 0.17); 6500 gives almost exactly (1, 1, 1).
    const auto factor = [](float v) {
        const float c = v < 0.0f ? 0.0f : (v > 255.0f ? 255.0f : v);
        const double q = static_cast<double>(c / 255.0f);
        return static_cast<float>(q * q);
    };
    if (red) *red = factor(r);
    if (green) *green = factor(g);
    if (blue) *blue = factor(b);
}

// Note the argument order: blue comes last, after the coordinates, apart from red and green.
int MP_lineToArgbPitchBuffer(unsigned int* picture, int pitch, int width, int height, int red, int green, float x0,
                             float y0, float x1, float y1, int blue)
{
    if (!picture) return MP_ZEROPOINTER;
    // Channels are masked, not clamped: 256 becomes 0.
    const unsigned int colour = 0xFF000000u | ((static_cast<unsigned int>(red) & 0xFF) << 16) |
                                ((static_cast<unsigned int>(green) & 0xFF) << 8) |
                                (static_cast<unsigned int>(blue) & 0xFF);
    float len = std::sqrt((x1 - x0) * (x1 - x0) + (y1 - y0) * (y1 - y0));
    // Coinciding end points would divide by zero below; a length of 1 gives one sample on the
    // point itself.
    if (!(len > 0.0f)) len = 1.0f;
    // Every sample along the whole length: a line longer than the picture is high is not cut short.
    const int samples = len < 1e8f ? static_cast<int>(len) : 100000000;
    // Example: (0, 0) to (3, 4) has length 5 and samples at 0.5..4.5, which set (0, 0), (0, 1),
    // (1, 2), (2, 2) and (2, 3).
    for (int k = 0; k < samples; ++k) {
        const float t = static_cast<float>(k) + 0.5f;
        const int x = static_cast<int>(x0 + (x1 - x0) / len * t);
        const int y = static_cast<int>(y0 + (y1 - y0) / len * t);
        if (x >= 0 && x < width && y >= 0 && y < height)
            picture[static_cast<std::size_t>(y) * static_cast<std::size_t>(pitch) + static_cast<std::size_t>(x)] =
                colour;
    }
    return MP_SUCCESS;
}
