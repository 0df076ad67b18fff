#pragma once
// The bilateral neighbourhood mean of the contrast family: one walk over the radius window whose
// samples weigh the spatial Gaussian times 1 / (|Ln - L0| / 65535 + 0.01), summing either the
// neighbours' luminance or their three channels. Internal to MP_LocalContrast.cpp,
// MP_LocalContour.cpp and MP_DenoiseBilateral.cpp.
//
// Window: MP_RadiusWindow with the Gaussian scale 65535 / (r * 2r) (32767.5 at r = 1), so the
// spatial weight is exp(-(dx^2 + dy^2) / (2 r^2)) on the 1/65535 grid; rows and columns as its walk
// gives them (lattice of the sampling step, clipped at the borders, columns wrapped modulo the width
// in panorama mode without any per-band table). A pixel may get no sample (W = 0): the callers then
// keep the source pixel rather than divide 0 by 0.
#include <cstddef>
#include <memory>
#include <new>

#include "MP_OperatorTail.h"
#include "MP_RadiusWindow.h"
#include "MP_WindowLanes.h"

inline constexpr float MP_BILATERAL_FLOOR = 0.01f;  // luminance-difference weight 1 / (|d| + 0.01)

// A number no earlier prepared window had.
unsigned MP_nextBilateralCall();

// The window and luminance weights of one call; prepared before the band pass and then only read.
struct MP_BilateralWindow {
    MP_RadiusStep rs;
    MP_RadiusWindow window;
    MP_LuminanceWeights weights;
    int zoneStart = 0, zoneEnd = 0;  // the middle zone [zoneStart, zoneEnd) of MP_forEachRadiusZone
    unsigned call = 0;               // distinct for every prepared window: keys the lane rows of a call

    // MP_SUCCESS, MP_OUTOFMEMORY (tables), MP_CANCELLED (a table incomplete: must not be read).
    int prepare(int width, int height, const MP_Params* params)
    {
        rs = MP_calcRadiusStep(params);
        call = MP_nextBilateralCall();
        if (const int status = window.prepare(width, height, rs, params, MP_windowScale(rs.radius, true));
            status != MP_SUCCESS)
            return status;
        zoneStart = zoneEnd = 0;
        MP_forEachRadiusZone(width, window.hmax, [this](int a, int b, bool interior) {
            if (interior) {
                zoneStart = a;
                zoneEnd = b;
            }
        });
        return weights.prepare(MP_BILATERAL_FLOOR);
    }
    bool interior(int x) const { return x >= zoneStart && x < zoneEnd; }
};

// Sums of one pixel: W = sum(w), S = sum(w L) (luminance) or sum(w C) per channel (colour).
struct MP_BilateralSums {
    float W = 0.0f;
    float S[3] = {0.0f, 0.0f, 0.0f};
};

// The sums of pixel (x, y) with centre luminance index centre (0..65535) against the plane;
// Colour sums the channels of rgb (stride values a pixel), else the plane values.
template <bool Colour, bool Interior>
inline MP_BilateralSums MP_bilateralSums(const MP_BilateralWindow& b, const unsigned short* plane,
                                         const unsigned short* rgb, int stride, int x, int y, int centre)
{
    const float* lw = b.weights.against(centre);
    MP_BilateralSums s;
    b.window.walk<Interior>(x, y, [&](std::size_t at, float spatial, int, int) {
        const float w = spatial * lw[plane[at]];
        s.W += w;
        if (Colour) {
            const unsigned short* n = rgb + at * static_cast<std::size_t>(stride);
            s.S[0] += w * static_cast<float>(n[0]);
            s.S[1] += w * static_cast<float>(n[1]);
            s.S[2] += w * static_cast<float>(n[2]);
        } else {
            s.S[0] += w * static_cast<float>(plane[at]);
        }
    });
    return s;
}

// The sums of the whole row segment of MP_OPERATOR_SPAN pixels that holds x, summed sixteen pixels at
// once by the window lanes (MP_WindowLanes.h) against each pixel's own plane value, and kept for the
// calling thread until it asks for another segment, call or kind: the bands ask pixel after pixel
// along a row, so each segment is summed once. The lanes add the samples in the walk's order with
// the weights the table holds, so the sums equal MP_bilateralSums exactly. The plane and picture must
// stay as they are while the prepared window is in use (a window prepared again draws a new call).
const MP_LaneSums& MP_bilateralLaneSums(const MP_BilateralWindow& b, const unsigned short* plane,
                                        const unsigned short* rgb, int stride, bool colour, int x, int y, int& index);

template <bool Colour>
inline MP_BilateralSums MP_bilateralSumsAt(const MP_BilateralWindow& b, const unsigned short* plane,
                                           const unsigned short* rgb, int stride, int x, int y, int centre)
{
    // A centre other than the pixel's own plane value is walked alone.
    if (centre == plane[static_cast<std::size_t>(y) * static_cast<std::size_t>(b.window.width) +
                        static_cast<std::size_t>(x)]) {
        int i = 0;
        const MP_LaneSums& z = MP_bilateralLaneSums(b, plane, rgb, stride, Colour, x, y, i);
        MP_BilateralSums s;
        s.W = z.W[i];
        for (int c = 0; c < (Colour ? 3 : 1); ++c) s.S[c] = z.S[c][i];
        return s;
    }
    return b.interior(x) ? MP_bilateralSums<Colour, true>(b, plane, rgb, stride, x, y, centre)
                         : MP_bilateralSums<Colour, false>(b, plane, rgb, stride, x, y, centre);
}

// What the bands of a bilateral operator read: the 14-bit luminance plane of its source, its
// "Maskierung" curve and the window; complete before any band and then only read.
struct MP_BilateralCall {
    std::unique_ptr<unsigned short[]> plane;
    std::unique_ptr<float[]> curve;
    MP_BilateralWindow bilateral;

    // Plane, curve (spline row maskRow) and window: MP_SUCCESS, MP_OUTOFMEMORY or MP_CANCELLED.
    int prepare(int width, int height, const unsigned short* src, int srcBpp, const MP_Params* params, int maskRow)
    {
        plane = MP_allocLuminancePlane(width, height);
        curve.reset(new (std::nothrow) float[MP_MASK_TABLE_SIZE]);
        if (!plane || !curve) return MP_OUTOFMEMORY;
        for (const int status : {MP_maskTable(params->p[maskRow], curve.get()), bilateral.prepare(width, height, params),
                                 MP_fillLuminancePlane(src, srcBpp / 2, width, height, params, plane.get())})
            if (status != MP_SUCCESS) return status;
        return MP_SUCCESS;
    }
};

// Calls pixel(x, o, e) for every pixel of a frame span that the frame stores, x its column, o its
// source colour and e its effect colour, preset to o (what a pixel the operator leaves keeps).
template <class Pixel>
inline void MP_forEachStoredPixel(const MP_OperatorSpan& s, Pixel&& pixel)
{
    for (int i = 0; i < s.count(); ++i) {
        const float* o = s.o + 3 * i;
        float* e = s.e + 3 * i;
        e[0] = o[0], e[1] = o[1], e[2] = o[2];
        if (s.opacity && !(s.opacity[i] > 0.0f)) continue;  // keeps its source
        pixel(s.x0 + i, o, e);
    }
}

// (i / 65535) raised to 1 + 4 i / 65535 for i = 0..65535 (0 at 0, 1 at 65535), times scale: the
// contrast power of the family. Filled on the band runners: MP_SUCCESS or MP_CANCELLED.
int MP_fillContrastPower(float* table, float scale);
