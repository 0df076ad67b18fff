#include "MP_Mirrors.h"

#include <cmath>
#include <cstddef>
#include <memory>
#include <new>

#include "MP_BlackWhite.h"
#include "MP_Geometry.h"
#include "MP_GeometryMapping.h"
#include "MP_MappingFrame.h"
#include "MP_PassResult.h"

namespace {

constexpr float kTwoPi = 6.2831855f;

// One folded pixel: own and partner 16-bit colours mixed by the partner's weight (0 keeps own).
inline void fold(const unsigned short* own, const unsigned short* partner, float weight, unsigned short* out)
{
    for (int c = 0; c < 3; ++c) {
        const float v = static_cast<float>(own[c]) * (1.0f - weight) + static_cast<float>(partner[c]) * weight;
        out[c] = static_cast<unsigned short>(v < 0.0f ? 0.0f : (v > 65535.0f ? 65535.0f : v));
    }
}

// Direction e from the slider and the axis index from the position, limited to the picture first, so
// trunc(size * p) can neither overflow nor leave 0 .. size.
struct Fold {
    float e;
    int axis;
};
Fold foldOf(const MP_Params& p, int size, int positionChannel)
{
    const float s = p.p[0][0];
    const float e = s > 0.0f ? (s < 1.0f ? 2.0f * s - 1.0f : 1.0f) : -1.0f;
    return {e, static_cast<int>(static_cast<float>(size) * MP_unitPosition(p.p[1][positionChannel]))};
}

// The partner's weight for a pixel at index i of an axis of length n (0 keeps the own colour).
inline float partnerWeight(const Fold& f, int i, int n)
{
    const int k = 2 * f.axis - i;
    if (f.e < 0.0f && i < f.axis && k < n) return -f.e;
    if (f.e > 0.0f && i > f.axis && k >= 0) return f.e;
    return 0.0f;
}

// Kaleidoscope pass over rows [y0, y1): in -> out, both 16-bit RGB of the picture's size.
struct KaleidoscopePass {
    const unsigned short* in;
    unsigned short* out;
    int width, height;
    float cx, cy, A, T, shrink;
    const float* sine;

    // The band is walked in tiles of kTile columns: the turned reads of a tile stay within a small
    // turned square of the input, where a whole row's reads would cross a new cache line at every
    // pixel of a steep turn. Every pixel is computed alone, so the order changes no value.
    static constexpr int kTile = 64;
    void rows(int y0, int y1) const
    {
        for (int t0 = 0; t0 < width; t0 += kTile)
            tile(y0, y1, t0, t0 + kTile < width ? t0 + kTile : width);
    }
    void tile(int y0, int y1, int x0, int x1) const
    {
        for (int y = y0; y < y1; ++y) {
            const float dy = static_cast<float>(y) - cy;
            const std::size_t row = static_cast<std::size_t>(y) * static_cast<std::size_t>(width);
            for (int x = x0; x < x1; ++x) {
                // With phi the angle of (dx, dy) and B = A + T rho: sin(phi + B) d = dy cos B + dx sin B and
                // cos(phi + B) d = dx cos B - dy sin B, so the table gives B alone and no arc tangent is taken.
                const float dx = static_cast<float>(x) - cx;
                const float rho = std::sqrt(dx * dx + dy * dy) * shrink;
                const int k = MP_sineIndex(A + T * rho);
                const float sinB = sine[k], cosB = sine[(k + 16384) & 0xFFFF];
                const float X = cx - (dy * cosB + dx * sinB) * shrink, Y = cy + (dx * cosB - dy * sinB) * shrink;
                int turned[3];
                MP_tex2D16intBilinearSeemlessToInt(width, height, in, &turned[0], &turned[1], &turned[2], X, Y);
                const unsigned short* own = in + (row + static_cast<std::size_t>(x)) * 3;
                unsigned short* o = out + (row + static_cast<std::size_t>(x)) * 3;
                for (int c = 0; c < 3; ++c) o[c] = static_cast<unsigned short>(turned[c] > own[c] ? turned[c] : own[c]);
            }
        }
    }
};

// Runs a stage with the progress span [start + from * delta, start + (from + share) * delta].
template <class Stage>
int withProgressShare(float from, float share, Stage&& stage)
{
    const float start = _progressstart, delta = _progressdelta;
    _progressstart = start + from * delta;
    _progressdelta = share * delta;
    const int status = stage();
    _progressstart = start;
    _progressdelta = delta;
    return status;
}

}  // namespace

int MP_calcPixelHorMirror(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                          MP_Params* params)
{
    static const MP_KernelEntry& kRow = MP_KernelRowOf(MP_calcPixelHorMirror);
    if (const int status = MP_checkMappingArguments(width, height, src, dst, srcBpp, dstBpp, params);
        status != MP_SUCCESS)
        return status;
    const Fold f = foldOf(*params, width, 0);
    return MP_RunMapping(kRow, width, height, src, dst, srcBpp, dstBpp, params, [f](const MP_MappingSpan& s) {
        const unsigned short* row = s.source + static_cast<std::size_t>(s.y) * static_cast<std::size_t>(s.width) * 3;
        for (int i = 0; i < s.count(); ++i) {
            const int x = s.x0 + i;
            const float w = partnerWeight(f, x, s.width);
            const unsigned short* own = row + static_cast<std::size_t>(x) * 3;
            const unsigned short* partner = w > 0.0f ? row + static_cast<std::size_t>(2 * f.axis - x) * 3 : own;
            fold(own, partner, w, s.e + 3 * i);
        }
    });
}

int MP_calcPixelVerMirror(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                          MP_Params* params)
{
    static const MP_KernelEntry& kRow = MP_KernelRowOf(MP_calcPixelVerMirror);
    if (const int status = MP_checkMappingArguments(width, height, src, dst, srcBpp, dstBpp, params);
        status != MP_SUCCESS)
        return status;
    const Fold f = foldOf(*params, height, 1);
    return MP_RunMapping(kRow, width, height, src, dst, srcBpp, dstBpp, params, [f](const MP_MappingSpan& s) {
        const std::size_t rowValues = static_cast<std::size_t>(s.width) * 3;
        const float w = partnerWeight(f, s.y, s.height);
        const unsigned short* own = s.source + static_cast<std::size_t>(s.y) * rowValues;
        const unsigned short* partner =
            w > 0.0f ? s.source + static_cast<std::size_t>(2 * f.axis - s.y) * rowValues : own;
        for (int i = 0; i < s.count(); ++i) {
            const std::size_t at = static_cast<std::size_t>(s.x0 + i) * 3;
            fold(own + at, partner + at, w, s.e + 3 * i);
        }
    });
}

int MP_calcPixelKaleidoskop(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                            MP_Params* params)
{
    static const MP_KernelEntry& kRow = MP_KernelRowOf(MP_calcPixelKaleidoskop);
    if (const int status = MP_checkMappingArguments(width, height, src, dst, srcBpp, dstBpp, params);
        status != MP_SUCCESS)
        return status;
    const MP_Params& p = *params;
    const int N = static_cast<int>(13.0f * MP_unitPosition(p.p[0][0]) + 3.05f + 0.001f);
    const float scale = p.previewscalingfactor > 0.0f ? p.previewscalingfactor : 1.0f;
    const float zoom = 1.0f + std::pow(MP_unitPosition(p.p[2][0]), 1.8f);
    MP_Params stretch = p;  // the stretch's own record
    stretch.p[0][0] = 0.01f + 0.99f * MP_unitPosition(p.p[3][0]);
    stretch.p[1][0] = 0.0f;                  // normal blend
    stretch.p[1][1] = 100.0f;                // full opacity
    for (float& v : stretch.p[2]) v = 0.0f;  // no geometry set

    const std::size_t values = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 3;
    const std::unique_ptr<unsigned short[]> P(new (std::nothrow) unsigned short[values]);
    const std::unique_ptr<unsigned short[]> Q(new (std::nothrow) unsigned short[values]);
    if (!P || !Q) return MP_OUTOFMEMORY;

    KaleidoscopePass pass{nullptr,
                          nullptr,
                          width,
                          height,
                          static_cast<float>(width) * MP_unitPosition(p.p[4][0]),
                          static_cast<float>(height) * MP_unitPosition(p.p[4][1]),
                          (1.0f - (0.5f / static_cast<float>(N) * 2.0f + 0.5f) - 0.75f) * kTwoPi,
                          ((1.0f - p.p[1][0]) - 0.5f) * 0.0007f / scale,
                          0.9995f / zoom,
                          MP_rotationSineTable()};
    for (int j = 0; j < N; ++j) {
        pass.in = j == 0 ? src : (j % 2 == 1 ? Q.get() : P.get());
        pass.out = j % 2 == 1 ? P.get() : Q.get();
        if (const int status =
                MP_ForEachBandBatched(height, false, [&pass](int y0, int y1, int) { pass.rows(y0, y1); });
            status != MP_SUCCESS)
            return status;
        MP_ReportProgress(static_cast<float>(j + 1) * 0.8f / static_cast<float>(N));
    }
    unsigned short* last = N % 2 == 1 ? Q.get() : P.get();
    if (const int status = withProgressShare(
            0.8f, 0.1f, [&] { return MP_calcPixelWeighedBW(width, height, last, P.get(), 6, 6, &stretch); });
        status != MP_SUCCESS)
        return status;  // the stretch wrote nothing usable: the destination stays as it was
    MP_ReportProgress(0.9f);
    if (const int status = MP_calcPrepareGeometry(width, height, kRow.geometryRow, params); status != MP_SUCCESS)
        return status;
    const int status = MP_storePassResult(kRow, width, height, src, dst, srcBpp, dstBpp, params, P.get());
    if (status == MP_SUCCESS) MP_ReportProgress(1.0f);
    return status;
}
