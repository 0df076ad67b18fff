#pragma once
// The window of the radius operators (edge enhancers, denoisers and the local tone-mapping members):
// radius and sampling step from the first slider, the 14-bit luminance plane, the "Maskierung"
// table of a spline row, the spatial weight table and the walk over the window's lattice, with the
// three-zone split of a row that lets the middle zone skip every column test.
//
// Radius and step (MP_calcRadiusStep):
//   raw  = trunc(maxRadius * p[0][0] * previewscalingfactor * unit_kernel_multiplier), single
//          precision in that order; NaN or below 0 gives 0, above maxRadius gives maxRadius.
//   step = MP_calcLoopstep(loopstep, raw) = loopstep + raw / trunc(cpu_loopstep_mulitplier); at
//          least 1 (a step of 0 would never advance a walk).
//   r    = raw - raw mod step; 1 when that is 0.
//   With the engine's settings (multiplier 11.375, loopstep 1): raw 25 -> step 3, r 24; raw 175 ->
//   step 16, r 160; raw 0 -> step 1, r 1.
//
// Window rows and columns (MP_RadiusWindow::walk), for the pixel (x, y):
//   rows dy from the first of -r, -r + s, ... with y + dy >= 0 (panorama mode: max(-r, -y), so
//   near the top the rows start at image row 0 off the lattice) up to min(r, height - 1 - y), in
//   steps of s; rows never wrap.
//   In row dy the half-width h = lx[500 + dy] of the caller's outline (limited to 0..500; the
//   outline is filled for the kernel size of the registry, so h may exceed r: a raw radius of 175
//   with r 160 samples the columns -175, -159 ... 161 of the centre row). Columns dx from the first
//   of -h, -h + s, ... with x + dx >= 0 up to min(h, width - 1 - x); in panorama mode every dx of
//   -h..h (step s) with the column taken modulo the width, for any half-width.
//   Each sample carries the spatial weight exp(-min(65535, trunc((dx^2 + dy^2) * scale)) / 65535)
//   from MP_exp_table, scale the Gaussian 65535 / (r * 2r) (exp(-(dx^2 + dy^2) / (2 r^2))) or the
//   flat 1 / (r * r). The index limit holds every weight at exp(-1) or above; a window prepared with
//   MP_WindowFalloff::Unlimited takes exp(-(dx^2 + dy^2) * scale / 65535) for every offset instead,
//   so the weight keeps falling outside the circle where the limit would set in.
//   A pixel may get no sample at all (a step of 3 or more at radius 1 skips row and column 0; a
//   picture smaller than the step): the walk then calls nothing, and the operators keep the source
//   pixel rather than divide 0 by 0.
//
// Zones of a row (MP_forEachRadiusZone): [0, hmax), [hmax, e), [e, width) with
// e = max(hmax, width - hmax - 1) and hmax the largest half-width of the window; in the middle zone
// every column of the window lies inside the picture, so the walk tests no column and wraps none.
// A picture narrower than hmax is zone one alone. The split changes no result.
//
// The bilateral members (the local white balance and the fringe correction, MP_ColourFringes.cpp, and
// the edge-preserving and focus blurs, MP_EdgeBlurs.cpp) give each sample the spatial weight times a
// luminance-difference weight 1 / (|Ln - L0| / 65535 + floor), as MP_LuminanceWeights holds it, and
// pass their own spatial scale to prepare; MP_WindowLanes.h sums their windows sixteen pixels at once.
//
// The internal operators of the tone-mapping rounds work on the 16-bit scale without the unit-range
// round trip: MP_RunIntegerOperator is their band pass (see there).
//
// Everything here is prepared once per call before the band pass and only read by the bands.
//
// A radius operator's driver, in outline (MP_EdgeEnhance.cpp has three):
//   const MP_RadiusStep rs = MP_calcRadiusStep(params);             // r, step
//   auto plane = MP_allocLuminancePlane(width, height);             // null: MP_OUTOFMEMORY
//   MP_RadiusWindow window;
//   status = window.prepare(width, height, rs, params, true);       // Gaussian spatial weights
//   status = MP_fillLuminancePlane(src, srcBpp / 2, width, height, params, plane.get());
//   status = MP_maskTable(params->p[maskRow], mask);                // its own tables likewise
//   return MP_RunOperator(row, ..., [&](const MP_OperatorSpan& s) {
//       MP_forEachRadiusZoneIn(width, window.hmax, s.x0, s.x1, [&](int xa, int xb, bool interior) {
//           for (int x = xa; x < xb; ++x)   // walk<true> in the middle zone, walk<false> elsewhere
//               window.walk<false>(x, s.y, [&](std::size_t at, float w, int dx, int dy) { ... });
//       });
//   });
// Every status other than MP_SUCCESS is returned at once: no row is computed from an incomplete
// plane or table.
#include <cstddef>
#include <memory>
#include <new>
#include <type_traits>

#include "MP_Engine.h"
#include "MP_OperatorTail.h"
#include "MP_Params.h"
#include "MP_Status.h"
#include "MP_Task.h"

inline constexpr int MP_MAX_EH_KERNELSIZE = 500;  // largest radius of the edge enhancers
inline constexpr float MP_WINDOW_UNIT = 1.5259022e-05f;  // 1 / 65535 in single precision

struct MP_RadiusStep {
    int raw = 0;     // radius before the lattice rounding
    int step = 1;    // sampling step
    int radius = 1;  // kernel radius r (a multiple of step, at least 1)
};
MP_RadiusStep MP_calcRadiusStep(const MP_Params* params, int maxRadius = MP_MAX_EH_KERNELSIZE);
// Step and r of a given raw radius (limited to 0..500).
MP_RadiusStep MP_radiusStepOfRaw(int raw, const MP_Params* params);
// The spatial scale of a radius: Gaussian 65535 / (r * 2r), else flat 1 / (r * r).
float MP_windowScale(int radius, bool gaussian);
// exp(-min(65535, trunc((dx^2 + dy^2) * scale)) / 65535).
float MP_windowWeight(int dx, int dy, float scale);
// exp(-(dx^2 + dy^2) * scale / 65535), computed in single precision without the index limit.
float MP_windowWeightUnlimited(int dx, int dy, float scale);

// How the spatial weight of a window falls off: from MP_exp_table, held at exp(-1) or above
// (MP_windowWeight), or computed for every offset (MP_windowWeightUnlimited).
enum class MP_WindowFalloff { Limited, Unlimited };

// The luminance plane: plane[i] = (R wr + G wg + B wb) >> 14 with w = trunc(16384 * lumr / lumg /
// lumb), limited to 0..65535 (weights that sum above 1 keep bright pixels white rather than wrap).
// stride: 16-bit values per source pixel. Filled on the band runners: MP_SUCCESS or MP_CANCELLED
// (the plane is then incomplete and must not be read).
int MP_fillLuminancePlane(const unsigned short* src, int stride, int width, int height, const MP_Params* params,
                          unsigned short* plane);
// The same value for one source pixel.
inline int MP_luminanceOf(const unsigned short* p, int wr, int wg, int wb)
{
    const long long L = (static_cast<long long>(p[0]) * wr + static_cast<long long>(p[1]) * wg +
                         static_cast<long long>(p[2]) * wb) >>
                        14;
    return L < 0 ? 0 : (L > 65535 ? 65535 : static_cast<int>(L));
}

// The "Maskierung" table of a spline row (x0, y0 ... x5, y5): entry i (0..65535) is the natural
// cubic spline through (-0.01, y0), (x1, y1) ... (x4, y4), (1.01, y5) at i / 65535, limited to
// 0..1 (MP_cubicSplineTable). Filled on the band runners: MP_SUCCESS or MP_CANCELLED.
inline constexpr int MP_MASK_TABLE_SIZE = 65536;
int MP_maskTable(const float* splineRow, float* table);

// The window of one call: radius, step, row half-widths, spatial weights.
class MP_RadiusWindow {
public:
    // Takes the radius and step, the half-widths of the rows -r..r from params->lx, the panorama
    // flag (MP_UI_GetPanoramaMode), and fills the spatial table over max(r, hmax) columns on the band
    // runners. MP_SUCCESS, MP_OUTOFMEMORY (the table), MP_CANCELLED (table incomplete).
    int prepare(int width, int height, const MP_RadiusStep& rs, const MP_Params* params, bool gaussian);
    // The same with the operator's own spatial scale: weight exp(-min(65535, trunc((dx^2 + dy^2) *
    // scale)) / 65535), so scale 65535 / e^2 gives exp(-(dx^2 + dy^2) / e^2) down to exp(-1); with
    // MP_WindowFalloff::Unlimited exp(-(dx^2 + dy^2) / e^2) at every offset of the window.
    int prepare(int width, int height, const MP_RadiusStep& rs, const MP_Params* params, float scale,
                MP_WindowFalloff falloff = MP_WindowFalloff::Limited);

    int width = 0, height = 0;
    int radius = 1, step = 1;
    int hmax = 0;    // largest half-width of the rows -r..r
    int reach = 0;   // columns of the spatial table each side: max(r, hmax)
    float scale = 1.0f;
    bool panorama = false;
    int half[2 * MP_MAX_KERNEL_HEIGHT + 1] = {};  // half-width of row dy at dy + radius

    float weight(int dx, int dy) const { return weightRow(dy)[dx]; }
    // The spatial weights of row dy, indexed by dx (-reach..reach).
    const float* weightRow(int dy) const
    {
        return m_spatial.get() + static_cast<std::size_t>(dy + radius) * static_cast<std::size_t>(2 * reach + 1) +
               static_cast<std::size_t>(reach);
    }

    // First and last row offset of the window at row y (first > last: no row).
    void rows(int y, int& first, int& last) const
    {
        last = radius < height - 1 - y ? radius : height - 1 - y;
        first = -radius;
        if (panorama)
            first = first > -y ? first : -y;
        else if (y + first < 0)
            first += (-(y + first) + step - 1) / step * step;
    }

    // Calls f(index, weight, dx, dy) for every sample of the pixel (x, y), index = yy * width + xx
    // the sample's pixel. Interior: the caller guarantees hmax <= x < width - hmax (middle zone).
    template <bool Interior, class F>
    void walk(int x, int y, F&& f) const
    {
        int dy0, dy1;
        rows(y, dy0, dy1);
        const int s = step, w = width;
        for (int dy = dy0; dy <= dy1; dy += s) {
            const int h = half[dy + radius];
            const std::size_t rowStart = static_cast<std::size_t>(y + dy) * static_cast<std::size_t>(w);
            const float* wr = weightRow(dy);
            if (Interior) {
                for (int dx = -h; dx <= h; dx += s) f(rowStart + static_cast<std::size_t>(x + dx), wr[dx], dx, dy);
            } else if (!panorama) {
                int dx0 = -h;
                if (x + dx0 < 0) dx0 += (-(x + dx0) + s - 1) / s * s;
                const int dx1 = h < w - 1 - x ? h : w - 1 - x;
                for (int dx = dx0; dx <= dx1; dx += s)
                    f(rowStart + static_cast<std::size_t>(x + dx), wr[dx], dx, dy);
            } else {
                for (int dx = -h; dx <= h; dx += s) {
                    int xx = (x + dx) % w;
                    if (xx < 0) xx += w;
                    f(rowStart + static_cast<std::size_t>(xx), wr[dx], dx, dy);
                }
            }
        }
    }

private:
    std::unique_ptr<float[]> m_spatial;  // (2r + 1) rows x (2 reach + 1) columns
};

// Calls zone(x0, x1, interior) for the three zones of a row (empty zones left out), in order.
template <class Z>
void MP_forEachRadiusZone(int width, int hmax, Z&& zone)
{
    const int a = hmax < width ? hmax : width;
    int e = width - hmax - 1;
    if (e < hmax) e = hmax;
    if (e > width) e = width;
    if (a > 0) zone(0, a, false);
    if (e > a) zone(a, e, true);
    if (width > e) zone(e, width, false);
}

// The zones of a row restricted to the columns [x0, x1) of a span: zone(xa, xb, interior).
template <class Z>
void MP_forEachRadiusZoneIn(int width, int hmax, int x0, int x1, Z&& zone)
{
    MP_forEachRadiusZone(width, hmax, [&](int a, int b, bool interior) {
        const int xa = a > x0 ? a : x0, xb = b < x1 ? b : x1;
        if (xa < xb) zone(xa, xb, interior);
    });
}

// Calls pixel(interior, x, i) for every pixel of a frame span that the frame will store (selective
// opacity above 0), zone by zone; interior is std::true_type in the middle zone (walk<true>), else
// std::false_type, and i = x - s.x0.
template <class Pixel>
void MP_forEachWindowPixel(const MP_RadiusWindow& window, const MP_OperatorSpan& s, Pixel&& pixel)
{
    MP_forEachRadiusZoneIn(window.width, window.hmax, s.x0, s.x1, [&](int xa, int xb, bool interior) {
        for (int x = xa; x < xb; ++x) {
            const int i = x - s.x0;
            if (s.opacity && !(s.opacity[i] > 0.0f)) continue;  // keeps its source
            if (interior)
                pixel(std::true_type{}, x, i);
            else
                pixel(std::false_type{}, x, i);
        }
    });
}

// A luminance plane of width x height owned by the call; null when it cannot be had.
std::unique_ptr<unsigned short[]> MP_allocLuminancePlane(int width, int height);

// The luminance-difference weight of the bilateral window operators: a neighbour of plane value n
// seen from a centre of plane value c weighs 1 / (|n - c| / 65535 + floor), so equal differences
// above and below the centre weigh alike and the centre itself weighs 1 / floor. One table of
// 2 x 65536 floats, indexed 65536 + n - c, filled once per call on the band runners and then only
// read.
class MP_LuminanceWeights {
public:
    // MP_SUCCESS, MP_OUTOFMEMORY (the table), MP_CANCELLED (table incomplete: must not be read).
    int prepare(float floor);
    // The weights as seen from centre c (0..65535): row[n] for every neighbour value n (0..65535).
    const float* against(int c) const { return m_table.get() + kCentre - c; }

private:
    static constexpr int kCentre = 65536;
    std::unique_ptr<float[]> m_table;
};

// A signed-difference table of the radius operators (edge enhancers, variance denoise): 2 x 65536
// floats around the centre 65536, entry 65536 + k holding f(k) and entry 65535 - k holding
// below * f(k) for k = 0..65535. Read at 65536 + n - c, n a sample's plane value and c the
// reference: a sample brighter by k reads f(k), one darker by k + 1 reads below * f(k) (so a
// neighbour one step darker than the centre reads f(0), as an equal one does). Filled once per call
// on the band runners, then only read.
class MP_SignedDifferenceTable {
public:
    // f(k) for k = 0..65535. MP_SUCCESS, MP_OUTOFMEMORY (the table), MP_CANCELLED (table
    // incomplete: must not be read).
    template <class F>
    int prepare(F&& f, float below = 1.0f)
    {
        m_table.reset(new (std::nothrow) float[2 * static_cast<std::size_t>(kCentre)]);
        if (!m_table) return MP_OUTOFMEMORY;
        float* table = m_table.get();
        return MP_ForEachBand(kCentre, [&](int k0, int k1, int) {
            for (int k = k0; k < k1; ++k) {
                const float v = f(k);
                table[kCentre + k] = v;
                table[kCentre - 1 - k] = below * v;
            }
        });
    }
    // The entries as seen from the reference c (0..65535): row[n] for every sample value n (0..65535).
    const float* against(int c) const { return m_table.get() + kCentre - c; }
    // The entry of the difference 0: centre()[n - c] is against(c)[n].
    const float* centre() const { return m_table.get() + kCentre; }

private:
    static constexpr int kCentre = 65536;
    std::unique_ptr<float[]> m_table;
};

// The row an internal operator of the tone-mapping rounds hands the frame: its kernel table row
// (no definition entry, no geometry row) with the selective areas its caller puts into row 2.
MP_KernelEntry MP_internalOperatorRow(MP_KernelDriver driver);

// The band pass of an operator that computes 16-bit values directly (no unit-range round trip, no
// layer row): the frame's argument check, geometry preparation (the row's geometryRow) and source
// copy (options.readsNeighbours) of MP_beginOperator, then for every pixel
// kernel(source, stride, x, y, out) with source the whole source picture (the copy in place) and
// out three values on the 0..65535 scale. Without selective areas each is written as trunc(v),
// limited to 0..65535; with them a pixel whose opacity a is not above 0 keeps its exact source
// value and is not computed, and below 1 the value becomes v a + source (1 - a) before the
// truncation. The status of MP_beginOperator or of the band runner (MP_CANCELLED).
template <class Kernel>
int MP_RunIntegerOperator(const MP_KernelEntry& row, int width, int height, const unsigned short* src,
                          unsigned short* dst, int srcBpp, int dstBpp, MP_Params* params, Kernel&& kernel,
                          const MP_OperatorOptions& options = {})
{
    MP_OperatorRun run;
    int status = MP_beginOperator(run, row, width, height, src, dst, srcBpp, dstBpp, params, options);
    if (status != MP_SUCCESS) return status;
    const auto store = [](float v) {
        return static_cast<unsigned short>(v > 0.0f ? (v < 65535.0f ? static_cast<int>(v) : 65535) : 0);
    };
    status = MP_ForEachBandBatched(height, options.reportProgress, [&](int y0, int y1, int) {
        float g[MP_OPERATOR_SPAN];
        const std::size_t ss = static_cast<std::size_t>(run.sourceStride);
        const std::size_t ds = static_cast<std::size_t>(run.destinationStride);
        for (int y = y0; y < y1; ++y) {
            const std::size_t rowIndex = static_cast<std::size_t>(y) * static_cast<std::size_t>(width);
            for (int x0 = 0; x0 < width; x0 += MP_OPERATOR_SPAN) {
                const int x1 = width - x0 > MP_OPERATOR_SPAN ? x0 + MP_OPERATOR_SPAN : width;
                int cover = MP_GEO_COVER_SOME | MP_GEO_COVER_FULL;
                if (run.geometry) cover = MP_calcGeometryRowOpacity(y, x0, x1, params, g);
                for (int x = x0; x < x1; ++x) {
                    const unsigned short* s = run.source + (rowIndex + static_cast<std::size_t>(x)) * ss;
                    unsigned short* d = run.destination + (rowIndex + static_cast<std::size_t>(x)) * ds;
                    const float a = (cover & MP_GEO_COVER_FULL) ? 1.0f : g[x - x0];
                    if (!(a > 0.0f)) {
                        for (int c = 0; c < 3; ++c) d[c] = s[c];
                        continue;
                    }
                    float out[3];
                    kernel(run.source, run.sourceStride, x, y, out);
                    for (int c = 0; c < 3; ++c) {
                        float v = out[c] < 65535.0f ? out[c] : 65535.0f;
                        if (a < 1.0f) v = v * a + static_cast<float>(s[c]) * (1.0f - a);
                        d[c] = store(v);
                    }
                }
            }
        }
    });
    MP_endOperator(run);
    return status;
}

// The columns x0 - 1 .. x1 of the 3 x 3 neighbourhoods of the span [x0, x1) (x1 - x0 + 2 entries):
// a column outside the picture repeats the edge column, or in panorama mode wraps around.
inline void MP_neighbourColumns(int x0, int x1, int width, bool panorama, int* out)
{
    for (int x = x0 - 1; x <= x1; ++x) {
        int c = x;
        if (c < 0) c = panorama ? width - 1 : 0;
        if (c >= width) c = panorama ? 0 : width - 1;
        out[x - x0 + 1] = c;
    }
}
