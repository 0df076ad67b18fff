#pragma once
// Sampling of pictures at fractional or out-of-range positions: bilinear samplers of 16-bit and
// 8-bit RGB buffers with clamped or wrapping edges, nearest-pixel fetches, and the row fetches of
// the alignment zoom.
//
// Layout: interleaved RGB, rows without gaps, channel c of pixel (i, j) at (j * width + i) * 3 + c.
// Pixel (i, j) sits exactly at x = i, y = j (no half-pixel offset). Weights are 14-bit fixed point
// (16384 = 1); the vertical step is interpolated first, then the horizontal one, each flooring.
// Float results are the integer result * 1.5259022e-5 (65535 -> 1.0); 8-bit textures are
// interpolated onto the 16-bit scale (v stands for v * 256).
//
// Edges:
// - clamp: positions at or beyond the last column (row) read the last one; positions below 0
//   read the first one. Results of every sampler therefore stay within 0..65535 for any position.
// - unsigned clamp (MP_ui64_...): as clamp, but a negative position reads the last column (row).
// - wrap ("Seemless"): both directions wrap around the picture.
// NaN and infinite positions are read as 0.
//
// All functions are pure (they read the texture and MP_izoomtable and write only their outputs),
// so any number of pool tasks may call them at once. Width and height must be at least 1 and the
// texture must hold width * height pixels. The per-pixel samplers are inline: they sit in the
// innermost loops of the operator kernels.
#include <cmath>
#include <cstddef>

#include "MP_AlignSettings.h"  // MP_izoomtable
#include "MP_Maths.h"          // float3

inline constexpr float MP_USHORT_TO_FLOAT = 1.5259022e-5f;  // 1 / 65535 in single precision

// Two-channel results.
struct MP_RG {
    float r, g;
};
struct MP_RB {
    float r, b;
};

namespace MP_SamplingDetail {

inline constexpr int ONE = 16384;  // weight 1.0

// Neighbour indices and weight along one axis.
struct Axis {
    int i0, i1;
    float f;  // fraction 0..1 towards i1
};

// Truncation toward zero that stays defined for NaN and far-away positions.
inline int truncSafe(float v)
{
    if (!(v == v)) return 0;
    if (v >= 1073741824.0f) return 1073741824;
    if (v <= -1073741824.0f) return -1073741824;
    return static_cast<int>(v);
}

inline Axis clampAxis(float x, int n)
{
    if (!(x > 0.0f)) return {0, n > 1 ? 1 : 0, 0.0f};  // below the first pixel (and NaN): first pixel
    if (x >= static_cast<float>(n - 1)) return {n - 1, n - 1, 0.0f};
    const int i = static_cast<int>(x);
    return {i, i + 1, x - static_cast<float>(i)};
}

inline Axis unsignedClampAxis(float x, int n)
{
    if (!(x >= 0.0f)) return {n - 1, n - 1, 0.0f};  // a negative position selects the last pixel
    if (x >= static_cast<float>(n - 1)) return {n - 1, n - 1, 0.0f};
    const int i = static_cast<int>(x);
    return {i, i + 1, x - static_cast<float>(i)};
}

inline Axis wrapAxis(float x, int n)
{
    const float fn = static_cast<float>(n);
    if (!std::isfinite(x)) x = 0.0f;
    // Far-away positions are first brought within one picture size, so the loops below stay short.
    if (x < -64.0f * fn || x >= 64.0f * fn)
        x = static_cast<float>(std::fmod(static_cast<double>(x), static_cast<double>(n)));
    while (x < 0.0f) x += fn;
    int i = static_cast<int>(x);
    const float f = x - static_cast<float>(i);
    while (i >= n) i -= n;
    return {i, i + 1 >= n ? 0 : i + 1, f};
}

inline int nearestClamp(float x, int n)
{
    const int i = truncSafe(x);
    return i < 0 ? 0 : (i >= n ? n - 1 : i);
}

inline int nearestWrap(float x, int n)
{
    int i = truncSafe(x) % n;
    if (i < 0) i += n;
    return i;
}

// Offset of the first channel of pixel (i, j).
inline std::size_t offset(int width, int i, int j)
{
    return (static_cast<std::size_t>(j) * static_cast<std::size_t>(width) + static_cast<std::size_t>(i)) * 3;
}

inline int linearWeight(float f) { return static_cast<int>(f * 16384.0f); }
inline int zoomWeight(float f) { return MP_izoomtable[static_cast<int>(f * 65535.0) & 0xFFFF]; }

// The four taps of a bilinear sample: offsets of the first channel and the two weights.
struct Taps {
    std::size_t o00, o10, o01, o11;  // (i0, j0), (i1, j0), (i0, j1), (i1, j1)
    int wx, wy;
};

inline Taps makeTaps(int width, const Axis& ax, const Axis& ay, int wx, int wy)
{
    const std::size_t r0 = static_cast<std::size_t>(ay.i0) * static_cast<std::size_t>(width);
    const std::size_t r1 = static_cast<std::size_t>(ay.i1) * static_cast<std::size_t>(width);
    return {(r0 + ax.i0) * 3, (r0 + ax.i1) * 3, (r1 + ax.i0) * 3, (r1 + ax.i1) * 3, wx, wy};
}

// One channel: vertical steps shift by SHIFT (14 for 16-bit, 6 for 8-bit textures), then the
// horizontal step by 14.
template <int SHIFT, class T>
inline int channel(const T* tex, const Taps& t, int c)
{
    const int a = (t.wy * static_cast<int>(tex[t.o01 + c]) + (ONE - t.wy) * static_cast<int>(tex[t.o00 + c])) >> SHIFT;
    const int b = (t.wy * static_cast<int>(tex[t.o11 + c]) + (ONE - t.wy) * static_cast<int>(tex[t.o10 + c])) >> SHIFT;
    return (t.wx * b + (ONE - t.wx) * a) >> 14;
}

inline Taps linearClamp(int width, int height, float x, float y)
{
    const Axis ax = clampAxis(x, width), ay = clampAxis(y, height);
    return makeTaps(width, ax, ay, linearWeight(ax.f), linearWeight(ay.f));
}

inline Taps linearWrap(int width, int height, float x, float y)
{
    const Axis ax = wrapAxis(x, width), ay = wrapAxis(y, height);
    return makeTaps(width, ax, ay, linearWeight(ax.f), linearWeight(ay.f));
}

inline float toFloat(int v) { return static_cast<float>(v) * MP_USHORT_TO_FLOAT; }

inline float3 float3Of(const int v[3]) { return float3{toFloat(v[0]), toFloat(v[1]), toFloat(v[2])}; }

template <int SHIFT, class T>
inline void all(const T* tex, const Taps& t, int v[3])
{
    v[0] = channel<SHIFT>(tex, t, 0);
    v[1] = channel<SHIFT>(tex, t, 1);
    v[2] = channel<SHIFT>(tex, t, 2);
}

// Squared deviation of the channel mean from `mean`: ((b + (r + g)) * 0.3333 - mean)^2.
inline float deviation(float r, float g, float b, float mean)
{
    const float d = (b + (r + g)) * 0.3333f - mean;
    return d * d;
}

}  // namespace MP_SamplingDetail

// ---------------------------------------------------------------------------------------------
// 16-bit RGB, clamped edges, linear weights

inline float3 MP_tex2D16intBilinear(int width, int height, const unsigned short* texture, float x, float y)
{
    namespace d = MP_SamplingDetail;
    int v[3];
    d::all<14>(texture, d::linearClamp(width, height, x, y), v);
    return d::float3Of(v);
}

inline float MP_tex2D16intBilinearR(int width, int height, const unsigned short* texture, float x, float y)
{
    namespace d = MP_SamplingDetail;
    return d::toFloat(d::channel<14>(texture, d::linearClamp(width, height, x, y), 0));
}

inline float MP_tex2D16intBilinearG(int width, int height, const unsigned short* texture, float x, float y)
{
    namespace d = MP_SamplingDetail;
    return d::toFloat(d::channel<14>(texture, d::linearClamp(width, height, x, y), 1));
}

inline float MP_tex2D16intBilinearB(int width, int height, const unsigned short* texture, float x, float y)
{
    namespace d = MP_SamplingDetail;
    return d::toFloat(d::channel<14>(texture, d::linearClamp(width, height, x, y), 2));
}

inline MP_RG MP_tex2D16intBilinearRG(int width, int height, const unsigned short* texture, float x, float y)
{
    namespace d = MP_SamplingDetail;
    const d::Taps t = d::linearClamp(width, height, x, y);
    return MP_RG{d::toFloat(d::channel<14>(texture, t, 0)), d::toFloat(d::channel<14>(texture, t, 1))};
}

inline void MP_tex2D16intBilinearToInt(int width, int height, const unsigned short* texture, int* r, int* g, int* b,
                                       float x, float y)
{
    namespace d = MP_SamplingDetail;
    const d::Taps t = d::linearClamp(width, height, x, y);
    *r = d::channel<14>(texture, t, 0);
    *g = d::channel<14>(texture, t, 1);
    *b = d::channel<14>(texture, t, 2);
}

// Unsigned clamp: a negative position reads the last column (row).
inline void MP_ui64_tex2D16intBilinearToInt(int width, int height, const unsigned short* texture, int* r, int* g,
                                            int* b, float x, float y)
{
    namespace d = MP_SamplingDetail;
    const d::Axis ax = d::unsignedClampAxis(x, width), ay = d::unsignedClampAxis(y, height);
    const d::Taps t = d::makeTaps(width, ax, ay, d::linearWeight(ax.f), d::linearWeight(ay.f));
    *r = d::channel<14>(texture, t, 0);
    *g = d::channel<14>(texture, t, 1);
    *b = d::channel<14>(texture, t, 2);
}

// Adds the sample to the three accumulators.
inline void MP_tex2D16intBilinearAddToInt(int width, int height, const unsigned short* texture, int* r, int* g, int* b,
                                          float x, float y)
{
    namespace d = MP_SamplingDetail;
    const d::Taps t = d::linearClamp(width, height, x, y);
    *r += d::channel<14>(texture, t, 0);
    *g += d::channel<14>(texture, t, 1);
    *b += d::channel<14>(texture, t, 2);
}

inline void MP_tex2D16intBilinearToUShort(int width, int height, const unsigned short* texture, unsigned short* r,
                                          unsigned short* g, unsigned short* b, float x, float y)
{
    namespace d = MP_SamplingDetail;
    const d::Taps t = d::linearClamp(width, height, x, y);
    *r = static_cast<unsigned short>(d::channel<14>(texture, t, 0));
    *g = static_cast<unsigned short>(d::channel<14>(texture, t, 1));
    *b = static_cast<unsigned short>(d::channel<14>(texture, t, 2));
}

inline int MP_tex2D16intBilinearGreenToInt(int width, int height, const unsigned short* texture, float x, float y)
{
    namespace d = MP_SamplingDetail;
    return d::channel<14>(texture, d::linearClamp(width, height, x, y), 1);
}

// ((r + g + b) * 0.3333 - mean)^2 of the sample, channels as floats 0..1.
inline float MP_tex2D16intBilinearAddVar(int width, int height, const unsigned short* texture, float mean, float x,
                                         float y)
{
    namespace d = MP_SamplingDetail;
    int v[3];
    d::all<14>(texture, d::linearClamp(width, height, x, y), v);
    return d::deviation(d::toFloat(v[0]), d::toFloat(v[1]), d::toFloat(v[2]), mean);
}

// Clamped edges with the weights of the interpolation table MP_izoomtable; rgb receives three values.
inline void MP_tex2D16intAlignToUShort(int width, int height, const unsigned short* texture, unsigned short* rgb,
                                       float x, float y)
{
    namespace d = MP_SamplingDetail;
    const d::Axis ax = d::clampAxis(x, width), ay = d::clampAxis(y, height);
    const d::Taps t = d::makeTaps(width, ax, ay, d::zoomWeight(ax.f), d::zoomWeight(ay.f));
    rgb[0] = static_cast<unsigned short>(d::channel<14>(texture, t, 0));
    rgb[1] = static_cast<unsigned short>(d::channel<14>(texture, t, 1));
    rgb[2] = static_cast<unsigned short>(d::channel<14>(texture, t, 2));
}

// ---------------------------------------------------------------------------------------------
// 16-bit RGB, wrapping edges, linear weights

inline float3 MP_tex2D16intBilinearSeemless(int width, int height, const unsigned short* texture, float x, float y)
{
    namespace d = MP_SamplingDetail;
    int v[3];
    d::all<14>(texture, d::linearWrap(width, height, x, y), v);
    return d::float3Of(v);
}

inline void MP_tex2D16intBilinearSeemlessToInt(int width, int height, const unsigned short* texture, int* r, int* g,
                                               int* b, float x, float y)
{
    namespace d = MP_SamplingDetail;
    const d::Taps t = d::linearWrap(width, height, x, y);
    *r = d::channel<14>(texture, t, 0);
    *g = d::channel<14>(texture, t, 1);
    *b = d::channel<14>(texture, t, 2);
}

inline float MP_tex2D16intBilinearSeemlessG(int width, int height, const unsigned short* texture, float x, float y)
{
    namespace d = MP_SamplingDetail;
    return d::toFloat(d::channel<14>(texture, d::linearWrap(width, height, x, y), 1));
}

inline MP_RB MP_tex2D16intBilinearSeemlessRB(int width, int height, const unsigned short* texture, float x, float y)
{
    namespace d = MP_SamplingDetail;
    const d::Taps t = d::linearWrap(width, height, x, y);
    return MP_RB{d::toFloat(d::channel<14>(texture, t, 0)), d::toFloat(d::channel<14>(texture, t, 2))};
}

// ---------------------------------------------------------------------------------------------
// 8-bit RGB, linear weights, results on the 16-bit scale (255 -> 65280)

inline float3 MP_tex2D8intBilinear(int width, int height, const unsigned char* texture, float x, float y)
{
    namespace d = MP_SamplingDetail;
    int v[3];
    d::all<6>(texture, d::linearClamp(width, height, x, y), v);
    return d::float3Of(v);
}

inline MP_RG MP_tex2D8intBilinearRG(int width, int height, const unsigned char* texture, float x, float y)
{
    namespace d = MP_SamplingDetail;
    const d::Taps t = d::linearClamp(width, height, x, y);
    return MP_RG{d::toFloat(d::channel<6>(texture, t, 0)), d::toFloat(d::channel<6>(texture, t, 1))};
}

inline int MP_tex2D8intBilinearGreenToInt(int width, int height, const unsigned char* texture, float x, float y)
{
    namespace d = MP_SamplingDetail;
    return d::channel<6>(texture, d::linearClamp(width, height, x, y), 1);
}

inline float3 MP_tex2D8intBilinearSeemless(int width, int height, const unsigned char* texture, float x, float y)
{
    namespace d = MP_SamplingDetail;
    int v[3];
    d::all<6>(texture, d::linearWrap(width, height, x, y), v);
    return d::float3Of(v);
}

inline float MP_tex2D8intBilinearSeemlessG(int width, int height, const unsigned char* texture, float x, float y)
{
    namespace d = MP_SamplingDetail;
    return d::toFloat(d::channel<6>(texture, d::linearWrap(width, height, x, y), 1));
}

inline int MP_tex2D8intBilinearSeemlessGToInt(int width, int height, const unsigned char* texture, float x, float y)
{
    namespace d = MP_SamplingDetail;
    return d::channel<6>(texture, d::linearWrap(width, height, x, y), 1);
}

inline MP_RB MP_tex2D8intBilinearSeemlessRB(int width, int height, const unsigned char* texture, float x, float y)
{
    namespace d = MP_SamplingDetail;
    const d::Taps t = d::linearWrap(width, height, x, y);
    return MP_RB{d::toFloat(d::channel<6>(texture, t, 0)), d::toFloat(d::channel<6>(texture, t, 2))};
}

// Two 8-bit textures of one size sampled at the same position: rgb[0..2] from the first,
// uv[0] and uv[2] (channels 0 and 2) from the second; uv[1] is left as it is.
inline void MP_tex2D8intBilinearSeemlessRGBUV(int width, int height, const unsigned char* texture,
                                              const unsigned char* texture2, float* rgb, float* uv, float x, float y)
{
    namespace d = MP_SamplingDetail;
    const d::Taps t = d::linearWrap(width, height, x, y);
    rgb[0] = d::toFloat(d::channel<6>(texture, t, 0));
    rgb[1] = d::toFloat(d::channel<6>(texture, t, 1));
    rgb[2] = d::toFloat(d::channel<6>(texture, t, 2));
    uv[0] = d::toFloat(d::channel<6>(texture2, t, 0));
    uv[2] = d::toFloat(d::channel<6>(texture2, t, 2));
}

// ---------------------------------------------------------------------------------------------
// Row fetches of the alignment zoom (clamped edges, MP_izoomtable weights). Destination pixel i
// (i = 0 .. width - 1) samples x_i = x0 + i steps of dx (summed in single precision) on the row
// pair of y; source and destination rows have the same width.

void MP_line2D16intAlignToUShort(int width, int height, const unsigned short* texture, unsigned short* destination,
                                 float x0, float dx, float y);
// As above, but writes destination pixel i only when 0 <= (int)x_i < width; the others keep
// their contents.
void MP_lineclip2D16intAlignToUShort(int width, int height, const unsigned short* texture, unsigned short* destination,
                                     float x0, float dx, float y);

// ---------------------------------------------------------------------------------------------
// Nearest pixel

// Wrapping edges.
inline float3 MP_tex2D16intSeemless(int width, int height, const unsigned short* texture, float x, float y)
{
    namespace d = MP_SamplingDetail;
    const std::size_t o = d::offset(width, d::nearestWrap(x, width), d::nearestWrap(y, height));
    return float3{d::toFloat(texture[o]), d::toFloat(texture[o + 1]), d::toFloat(texture[o + 2])};
}

namespace MP_SamplingDetail {
inline std::size_t nearestOffset(int width, int height, float x, float y)
{
    return offset(width, nearestClamp(x, width), nearestClamp(y, height));
}
inline std::size_t clipOffset(int x, int y, int width, int height)
{
    x = x < 0 ? 0 : (x >= width ? width - 1 : x);
    y = y < 0 ? 0 : (y >= height ? height - 1 : y);
    return offset(width, x, y);
}
}  // namespace MP_SamplingDetail

inline void MP_tex2D16intToInt(int width, int height, const unsigned short* texture, int* r, int* g, int* b, float x,
                               float y)
{
    const std::size_t o = MP_SamplingDetail::nearestOffset(width, height, x, y);
    *r = texture[o];
    *g = texture[o + 1];
    *b = texture[o + 2];
}

// 8-bit values on the 16-bit scale (v << 8).
inline void MP_tex2D8intToInt(int width, int height, const unsigned char* texture, int* r, int* g, int* b, float x,
                              float y)
{
    const std::size_t o = MP_SamplingDetail::nearestOffset(width, height, x, y);
    *r = texture[o] << 8;
    *g = texture[o + 1] << 8;
    *b = texture[o + 2] << 8;
}

inline int MP_tex2D16intGreenToInt(int width, int height, const unsigned short* texture, float x, float y)
{
    return texture[MP_SamplingDetail::nearestOffset(width, height, x, y) + 1];
}

// Integer position, clamped.
inline float3 MP_tex2D16intClip(int x, int y, int width, int height, const unsigned short* texture)
{
    namespace d = MP_SamplingDetail;
    const std::size_t o = d::clipOffset(x, y, width, height);
    return float3{d::toFloat(texture[o]), d::toFloat(texture[o + 1]), d::toFloat(texture[o + 2])};
}

inline float MP_tex2D16intClipAddVar(int x, int y, int width, int height, const unsigned short* texture, float mean)
{
    namespace d = MP_SamplingDetail;
    const std::size_t o = d::clipOffset(x, y, width, height);
    return d::deviation(d::toFloat(texture[o]), d::toFloat(texture[o + 1]), d::toFloat(texture[o + 2]), mean);
}

// Float buffers (three floats or one float a pixel), nearest pixel, clamped; sizes as floats.
inline float3 MP_tex2D(const float* buffer, float x, float y, float width, float height)
{
    namespace d = MP_SamplingDetail;
    const int w = d::truncSafe(width), h = d::truncSafe(height);
    const std::size_t o = d::offset(w, d::nearestClamp(x, w), d::nearestClamp(y, h));
    return float3{buffer[o], buffer[o + 1], buffer[o + 2]};
}

inline float MP_val2D(const float* buffer, float x, float y, float width, float height)
{
    namespace d = MP_SamplingDetail;
    const int w = d::truncSafe(width), h = d::truncSafe(height);
    return buffer[static_cast<std::size_t>(d::nearestClamp(y, h)) * static_cast<std::size_t>(w) +
                  static_cast<std::size_t>(d::nearestClamp(x, w))];
}
