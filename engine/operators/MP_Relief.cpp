#include "MP_Relief.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <vector>

#include "MP_Arguments.h"
#include "MP_Blur.h"
#include "MP_Engine.h"
#include "MP_OperatorTail.h"
#include "MP_RadiusWindow.h"
#include "MP_Settings.h"
#include "MP_Task.h"

namespace {

constexpr int kMaxRadius = 50;  // the weight tables hold offsets -50..50
constexpr int kTableSize = 65536;

float unitValue(float v) { return v > 0.0f ? (v < 1.0f ? v : 1.0f) : 0.0f; }  // NaN as 0

// The relief radius of a radius slider: max(1, trunc(50 p previewscalingfactor unit_kernel_multiplier)),
// at most 50 (a quality multiplier above 1 would reach past the weight tables).
int reliefRadius(const MP_Params* params, float factor, float slider)
{
    const float raw = factor * slider * params->previewscalingfactor * params->unit_kernel_multiplier;
    if (!(raw >= 1.0f)) return 1;
    return raw >= static_cast<float>(kMaxRadius) ? kMaxRadius : static_cast<int>(raw);
}

// The summed-area table of a 16-bit plane: S[y][x] = sum of the plane over rows < y and columns < x,
// (width + 1) x (height + 1) values. Sums are taken modulo 2^32; a rectangle sum is exact while it
// stays below 2^32 (65535 times fewer than 65,537 pixels always does).
struct AreaSums {
    const std::uint32_t* table = nullptr;
    int width = 0, height = 0;
    std::size_t stride = 0;  // width + 1

    // Columns x0..x1 and rows y0..y1, inclusive and inside the picture.
    std::uint32_t rect(int x0, int x1, int y0, int y1) const
    {
        const std::uint32_t* a = table + static_cast<std::size_t>(y0) * stride;
        const std::uint32_t* b = table + static_cast<std::size_t>(y1 + 1) * stride;
        return b[x1 + 1] - b[x0] - a[x1 + 1] + a[x0];
    }
    // Row y over len columns from column start, wrapped modulo the width (len may exceed it).
    double wrappedRow(int start, int len, int y) const
    {
        int s = start % width;
        if (s < 0) s += width;
        const int whole = len / width, rest = len % width;
        double sum = whole > 0 ? static_cast<double>(whole) * rect(0, width - 1, y, y) : 0.0;
        if (rest > 0) {
            if (s + rest <= width)
                sum += rect(s, s + rest - 1, y, y);
            else
                sum += static_cast<double>(rect(s, width - 1, y, y)) + rect(0, s + rest - width - 1, y, y);
        }
        return sum;
    }
};

// Builds the table in table from value(x, y) (0..65535) on the band runners: rows first, then the
// columns. The runner's status.
template <class Value>
int buildAreaSums(int width, int height, std::uint32_t* table, AreaSums& sums, Value&& value)
{
    const std::size_t stride = static_cast<std::size_t>(width) + 1;
    for (std::size_t x = 0; x < stride; ++x) table[x] = 0;
    int status = MP_ForEachBand(height, [&](int y0, int y1, int) {
        for (int y = y0; y < y1; ++y) {
            std::uint32_t* row = table + (static_cast<std::size_t>(y) + 1) * stride;
            std::uint32_t acc = 0;
            row[0] = 0;
            for (int x = 0; x < width; ++x) row[x + 1] = acc += value(x, y);
        }
    });
    if (status != MP_SUCCESS) return status;
    status = MP_ForEachBand(width + 1, [&](int x0, int x1, int) {
        for (int y = 1; y <= height; ++y) {
            const std::uint32_t* above = table + (static_cast<std::size_t>(y) - 1) * stride;
            std::uint32_t* row = table + static_cast<std::size_t>(y) * stride;
            for (int x = x0; x < x1; ++x) row[x] += above[x];
        }
    });
    sums = {table, width, height, stride};
    return status;
}

// The window of one call: offset weights, row half-widths and, per column offset |k|, the runs of
// rows whose half-width reaches it (one run for the superquadric outline, any number otherwise).
struct ReliefWindow {
    static constexpr int kReach = MP_MAX_KERNEL_HEIGHT + 1;  // widest half-width of an outline row
    int radius = 1;
    int hmax = 0;
    bool panorama = false;
    float w[2 * kReach + 1] = {};       // w(k) at k + kReach, for rows and columns alike
    float aw[2 * kReach + 1] = {};      // |w(k)|
    int half[2 * kMaxRadius + 1] = {};  // lx[500 + d] of the rows -R..R at d + 50, limited to 0..500
    std::vector<int> runFirst;          // runs of |k| are runs[runFirst[k] .. runFirst[k + 1])
    std::vector<int> runs;              // pairs (first row, last row)

    float wOf(int k) const { return w[k + kReach]; }
    float awOf(int k) const { return aw[k + kReach]; }
};

// Fills the window for radius R with weights weight(k); the outline's rows may reach past R columns
// (an odd half-width of R + 1), so the weights cover every column offset of an outline row.
// MP_OUTOFMEMORY when the run lists cannot be had.
template <class Weight>
int prepareWindow(ReliefWindow& win, int radius, const MP_Params* params, Weight&& weight)
{
    win.radius = radius;
    win.panorama = MP_UI_GetPanoramaMode() != 0;
    win.hmax = 0;
    for (int k = -ReliefWindow::kReach; k <= ReliefWindow::kReach; ++k) {
        const float v = weight(k);
        win.w[k + ReliefWindow::kReach] = v;
        win.aw[k + ReliefWindow::kReach] = std::fabs(v);
    }
    for (int d = -kMaxRadius; d <= kMaxRadius; ++d) {
        int h = 0;
        if (d >= -radius && d <= radius) {
            h = params->lx[MP_MAX_KERNEL_HEIGHT + d];
            h = h < 0 ? 0 : (h > MP_MAX_KERNEL_HEIGHT ? MP_MAX_KERNEL_HEIGHT : h);
            if (h > win.hmax) win.hmax = h;
        }
        win.half[d + kMaxRadius] = h;
    }
    try {
        win.runFirst.assign(static_cast<std::size_t>(win.hmax) + 2, 0);
        win.runs.clear();
        win.runs.reserve(static_cast<std::size_t>(win.hmax + 1) * 2);
        for (int k = 0; k <= win.hmax; ++k) {
            win.runFirst[k] = static_cast<int>(win.runs.size() / 2);
            for (int d = -radius; d <= radius; ++d) {
                if (win.half[d + kMaxRadius] < k) continue;
                int e = d;
                while (e + 1 <= radius && win.half[e + 1 + kMaxRadius] >= k) ++e;
                win.runs.push_back(d);
                win.runs.push_back(e);
                d = e;
            }
        }
        win.runFirst[win.hmax + 1] = static_cast<int>(win.runs.size() / 2);
    } catch (const std::bad_alloc&) {
        return MP_OUTOFMEMORY;
    }
    return MP_SUCCESS;
}

// The window sums of the pixels x0 .. x0 + n - 1 (n <= MP_OPERATOR_SPAN) of row y for their centre
// values c (plane units): gx = Gx / Ax, gy = Gy / Ay in plane units (before the factor F and the
// plane's unit). The window's rows and columns are the outer loops and the pixels the inner one, so
// every inner loop walks two rows of the table from left to right.
void reliefSlopeSpan(const ReliefWindow& win, const AreaSums& sums, int y, int x0, int n, const double* c, double* gx,
                     double* gy)
{
    const int W = sums.width, H = sums.height, R = win.radius;
    const int dlo = -R > -y ? -R : -y;
    const int dhi = R < H - 1 - y ? R : H - 1 - y;
    double Gx[MP_OPERATOR_SPAN], Ax[MP_OPERATOR_SPAN], Ay[MP_OPERATOR_SPAN];
    for (int i = 0; i < n; ++i) Gx[i] = Ax[i] = Ay[i] = gy[i] = 0.0;
    // Rows: the row sum over x - h .. x + h (clipped, or wrapped) of row y + d.
    for (int d = dlo; d <= dhi; ++d) {
        const int h = win.half[d + kMaxRadius];
        const double wd = win.wOf(d), awd = win.awOf(d);
        const std::uint32_t* top = sums.table + static_cast<std::size_t>(y + d) * sums.stride;
        const std::uint32_t* bottom = top + sums.stride;
        for (int i = 0; i < n; ++i) {
            const int x = x0 + i;
            double count, sum;
            if (!win.panorama) {
                const int a = x - h > 0 ? x - h : 0;
                const int b = x + h < W - 1 ? x + h : W - 1;
                count = b - a + 1;
                sum = static_cast<std::uint32_t>((bottom[b + 1] - top[b + 1]) - (bottom[a] - top[a]));
            } else {
                count = 2 * h + 1;
                sum = sums.wrappedRow(x - h, 2 * h + 1, y + d);
            }
            gy[i] += wd * (c[i] * count - sum);
            Ay[i] += count * awd;
        }
    }
    // Columns: per offset k, the column sum of x + k over each run of rows whose half-width reaches |k|.
    for (int k = -win.hmax; k <= win.hmax; ++k) {
        if (k == 0) continue;  // w(0) = 0
        const int ak = k < 0 ? -k : k;
        const double wk = win.wOf(k), awk = win.awOf(k);
        int i0 = 0, i1 = n;
        if (!win.panorama) {  // columns outside the picture are left out
            i0 = -k - x0 > 0 ? -k - x0 : 0;
            i1 = W - k - x0 < n ? W - k - x0 : n;
        }
        for (int r = win.runFirst[ak]; r < win.runFirst[ak + 1]; ++r) {
            const int lo = win.runs[2 * r] > dlo ? win.runs[2 * r] : dlo;
            const int hi = win.runs[2 * r + 1] < dhi ? win.runs[2 * r + 1] : dhi;
            if (lo > hi) continue;
            const double rows = hi - lo + 1;
            const std::uint32_t* A = sums.table + static_cast<std::size_t>(y + lo) * sums.stride;
            const std::uint32_t* B = sums.table + static_cast<std::size_t>(y + hi + 1) * sums.stride;
            if (!win.panorama) {
                for (int i = i0; i < i1; ++i) {
                    const int col = x0 + i + k;
                    const double sum = static_cast<std::uint32_t>((B[col + 1] - B[col]) - (A[col + 1] - A[col]));
                    Gx[i] += wk * (c[i] * rows - sum);
                    Ax[i] += rows * awk;
                }
            } else {
                int col = (x0 + k) % W;
                if (col < 0) col += W;
                for (int i = 0; i < n; ++i, col = col + 1 < W ? col + 1 : 0) {
                    const double sum = static_cast<std::uint32_t>((B[col + 1] - B[col]) - (A[col + 1] - A[col]));
                    Gx[i] += wk * (c[i] * rows - sum);
                    Ax[i] += rows * awk;
                }
            }
        }
    }
    for (int i = 0; i < n; ++i) {
        gx[i] = Ax[i] > 0.0 ? Gx[i] / Ax[i] : Gx[i];
        gy[i] = Ay[i] > 0.0 ? gy[i] / Ay[i] : gy[i];
    }
}

// The shading table T[i] = (i / 65535)^e (0.5 e + 1) in MP_temp_table, on the band runners.
int fillShadingTable(float e)
{
    const float gain = 0.5f * e + 1.0f;
    return MP_ForEachBand(kTableSize, [e, gain](int i0, int i1, int) {
        for (int i = i0; i < i1; ++i)
            MP_temp_table[i] = std::pow(static_cast<float>(i) * MP_WINDOW_UNIT, e) * gain;
    });
}

// m = T[min(65535, |trunc(65535 q)|)] for the normal (gx, gy, 1) and the light l of length ll.
float shadeOf(double gx, double gy, const float* l, float ll)
{
    const double q = (gx * l[0] + gy * l[1] + l[2]) / (std::sqrt(gx * gx + gy * gy + 1.0) * ll);
    long long i = static_cast<long long>(q * 65535.0);
    if (i < 0) i = -i;
    return MP_temp_table[i < kTableSize - 1 ? i : kTableSize - 1];
}

struct Light {
    float l[3];
    float length;
};
Light lightOf(float x, float y, float scale, float z)
{
    Light L{{scale * (unitValue(x) - 0.5f), scale * (unitValue(y) - 0.5f), z}, 0.0f};
    L.length = std::sqrt(L.l[0] * L.l[0] + L.l[1] * L.l[1] + L.l[2] * L.l[2]);
    return L;
}

// The summed-area table of the 14-bit luminance plane of src in the scratch buffer.
int luminanceSums(int width, int height, const unsigned short* src, int stride, const MP_Params* params,
                  AreaSums& sums)
{
    const std::size_t values = (static_cast<std::size_t>(width) + 1) * (static_cast<std::size_t>(height) + 1);
    auto* table = static_cast<std::uint32_t*>(MP_UpdateBuffer(values * sizeof(std::uint32_t)));
    if (table == nullptr) return MP_OUTOFMEMORY;
    const int wr = static_cast<int>(16384.0f * params->lumr), wg = static_cast<int>(16384.0f * params->lumg),
              wb = static_cast<int>(16384.0f * params->lumb);
    return buildAreaSums(width, height, table, sums, [&](int x, int y) {
        const std::size_t i = static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x);
        return static_cast<std::uint32_t>(MP_luminanceOf(src + i * static_cast<std::size_t>(stride), wr, wg, wb));
    });
}

float lumOf(const MP_Params* params, const float* v)
{
    return params->lumr * v[0] + params->lumg * v[1] + params->lumb * v[2];
}

// The wax and foil drivers: plane, window with w(d) = sign(d) R / (|d| + 1), table, band pass.
// effect(o, centre taken from the pixel's colour, shade m, e).
template <bool WaxCentre, class Effect>
int runWaxOrFoil(const MP_KernelEntry& row, int width, int height, unsigned short* src, unsigned short* dst, int srcBpp,
                 int dstBpp, MP_Params* params, Effect&& effect)
{
    if (const int status = MP_CheckDriverArguments(width, height, src, dst, srcBpp, dstBpp, params);
        status != MP_SUCCESS)
        return status;
    const int R = reliefRadius(params, 50.0f, unitValue(params->p[0][0]));
    const float e = 2.0f * unitValue(params->p[1][0]) + 0.001f;
    const Light L = lightOf(params->p[2][0], params->p[2][1], 1.0f, 0.1f);
    ReliefWindow win;
    int status = prepareWindow(win, R, params, [R](int d) {
        return d == 0 ? 0.0f : (d > 0 ? 1.0f : -1.0f) * static_cast<float>(R) / static_cast<float>((d < 0 ? -d : d) + 1);
    });
    AreaSums sums;
    if (status == MP_SUCCESS) status = luminanceSums(width, height, src, srcBpp / 2, params, sums);
    if (status == MP_SUCCESS) status = fillShadingTable(e);
    if (status != MP_SUCCESS) return status;
    constexpr double kF = 10.0 / 65535.0;  // F over the plane's unit
    return MP_RunOperator(row, width, height, src, dst, srcBpp, dstBpp, params, [&](const MP_OperatorSpan& s) {
        double c[MP_OPERATOR_SPAN], gx[MP_OPERATOR_SPAN], gy[MP_OPERATOR_SPAN];
        for (int i = 0; i < s.count(); ++i)
            c[i] = WaxCentre && s.full ? static_cast<double>(lumOf(params, s.o + 3 * i)) * 65535.0
                                       : static_cast<double>(sums.rect(s.x0 + i, s.x0 + i, s.y, s.y));
        reliefSlopeSpan(win, sums, s.y, s.x0, s.count(), c, gx, gy);
        for (int i = 0; i < s.count(); ++i)
            effect(s.o + 3 * i, shadeOf(gx[i] * kF, gy[i] * kF, L.l, L.length), s.e + 3 * i);
    });
}

}  // namespace

int MP_calcPixelWaxPaint(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                         MP_Params* params)
{
    static const MP_KernelEntry& kRow = MP_KernelRowOf(MP_calcPixelWaxPaint);
    return runWaxOrFoil<true>(kRow, width, height, src, dst, srcBpp, dstBpp, params,
                              [](const float* o, float m, float* e) {
                                  for (int c = 0; c < 3; ++c) e[c] = o[c] * m;
                              });
}

int MP_calcPixelPlastics(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                         MP_Params* params)
{
    static const MP_KernelEntry& kRow = MP_KernelRowOf(MP_calcPixelPlastics);
    return runWaxOrFoil<false>(kRow, width, height, src, dst, srcBpp, dstBpp, params,
                               [](const float* o, float m, float* e) {
                                   for (int c = 0; c < 3; ++c) e[c] = o[c] > m ? o[c] : m;
                               });
}

int MP_calcPixelSoftRelief(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                           MP_Params* params)
{
    static const MP_KernelEntry& kRow = MP_KernelRowOf(MP_calcPixelSoftRelief);
    if (const int status = MP_CheckDriverArguments(width, height, src, dst, srcBpp, dstBpp, params);
        status != MP_SUCCESS)
        return status;
    const int R = reliefRadius(params, 50.0f, unitValue(params->p[0][0]));
    const float e = 0.001f + 1.5f * unitValue(params->p[1][0]);
    const float smoothing = unitValue(params->p[2][0]);
    const float t = unitValue(params->p[3][0]);
    const Light L = lightOf(params->p[4][0], params->p[4][1], 0.95f, 0.1f);
    const float tone[3] = {unitValue(params->p[5][2]), unitValue(params->p[5][3]), unitValue(params->p[5][4])};

    const std::size_t pixels = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    std::unique_ptr<short[]> half(new (std::nothrow) short[pixels]);
    if (!half) return MP_OUTOFMEMORY;
    const int stride = srcBpp / 2;
    const int wr = static_cast<int>(16384.0f * params->lumr), wg = static_cast<int>(16384.0f * params->lumg),
              wb = static_cast<int>(16384.0f * params->lumb);
    int status = MP_ForEachBand(height, [&](int y0, int y1, int) {
        for (std::size_t i = static_cast<std::size_t>(y0) * width; i < static_cast<std::size_t>(y1) * width; ++i)
            half[i] = static_cast<short>(MP_luminanceOf(src + i * static_cast<std::size_t>(stride), wr, wg, wb) >> 1);
    });
    if (status != MP_SUCCESS) return status;
    const int longer = width > height ? width : height;
    const int blurHalf = static_cast<int>(0.5f * static_cast<float>(longer) * (0.001f + 0.05f * smoothing));
    MP_Params blur{};
    blur.p[0][0] = static_cast<float>(2 * blurHalf);
    blur.p[1][0] = 2.0f;
    status = MP_BlurSignedShortBufferNoClip(width, height, half.get(), half.get(), 2, 2, &blur);
    if (status != MP_SUCCESS) return status;  // an unsmoothed relief is not the operator's result

    ReliefWindow win;
    status = prepareWindow(win, R, params, [R](int d) {
        return d == 0 ? 0.0f : (d > 0 ? 1.0f : -1.0f) * static_cast<float>(R) / static_cast<float>((d < 0 ? -d : d) + 1);
    });
    AreaSums sums;
    if (status == MP_SUCCESS) {
        const std::size_t values = (static_cast<std::size_t>(width) + 1) * (static_cast<std::size_t>(height) + 1);
        auto* table = static_cast<std::uint32_t*>(MP_UpdateBuffer(values * sizeof(std::uint32_t)));
        status = table == nullptr ? MP_OUTOFMEMORY
                                  : buildAreaSums(width, height, table, sums, [&](int x, int y) {
                                        const short v = half[static_cast<std::size_t>(y) * width + x];
                                        return static_cast<std::uint32_t>(v > 0 ? v : 0);
                                    });
    }
    if (status == MP_SUCCESS) status = fillShadingTable(e);
    if (status != MP_SUCCESS) return status;
    constexpr double kF = 40.0 / 32768.0;
    const auto normalised = [](const float* v, float* u) {
        const float q = v[0] * v[0] + v[1] * v[1] + v[2] * v[2];
        if (!(q > 0.0f)) {
            u[0] = u[1] = u[2] = 0.57734996f;
            return;
        }
        const float k = 1.0f / std::sqrt(q);
        for (int c = 0; c < 3; ++c) u[c] = v[c] * k;
    };
    return MP_RunOperator(kRow, width, height, src, dst, srcBpp, dstBpp, params, [&](const MP_OperatorSpan& s) {
        double c[MP_OPERATOR_SPAN], gx[MP_OPERATOR_SPAN], gy[MP_OPERATOR_SPAN];
        for (int i = 0; i < s.count(); ++i) c[i] = static_cast<double>(lumOf(params, s.o + 3 * i)) * 32768.0;
        reliefSlopeSpan(win, sums, s.y, s.x0, s.count(), c, gx, gy);
        for (int i = 0; i < s.count(); ++i) {
            const float* o = s.o + 3 * i;
            const float m = shadeOf(gx[i] * kF, gy[i] * kF, L.l, L.length);
            float sh[3], v[3], u[3], s1[3];
            for (int c = 0; c < 3; ++c) {
                sh[c] = o[c] * m;
                v[c] = tone[c] + sh[c];
            }
            normalised(v, u);
            const float a1 = lumOf(params, sh) / (lumOf(params, u) + 0.001f) * t;
            for (int c = 0; c < 3; ++c) {
                s1[c] = u[c] * a1 + (1.0f - t) * sh[c];
                v[c] = tone[c] + s1[c];
            }
            normalised(v, u);
            const float a2 = lumOf(params, s1) / (lumOf(params, u) + 0.001f) * t;
            float* out = s.e + 3 * i;
            for (int c = 0; c < 3; ++c) {
                const float r = u[c] * a2 + (1.0f - t) * sh[c];
                out[c] = r > 0.0f ? (r < 1.0f ? r : 1.0f) : 0.0f;
            }
        }
    });
}

int MP_calcPixelAddReflector(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                             MP_Params* params)
{
    static const MP_KernelEntry& kRow = MP_KernelRowOf(MP_calcPixelAddReflector);
    if (const int status = MP_CheckDriverArguments(width, height, src, dst, srcBpp, dstBpp, params);
        status != MP_SUCCESS)
        return status;
    int r = reliefRadius(params, 25.0f, 1.0f);
    const float k = static_cast<float>(r * r);
    const Light L = lightOf(params->p[0][0], params->p[0][1], 0.5f, 0.15f);
    const float* farbe = &params->p[1][2];
    const float colour[3] = {unitValue(farbe[0]), unitValue(farbe[1]), unitValue(farbe[2])};
    float top = colour[0] > colour[1] ? colour[0] : colour[1];
    top = top > colour[2] ? top : colour[2];
    const float kc[3] = {colour[0] / (top + 0.001f), colour[1] / (top + 0.001f), colour[2] / (top + 0.001f)};

    ReliefWindow win;
    int status = prepareWindow(win, r, params, [k](int d) {
        const float fd = static_cast<float>(d);
        return d == 0 ? 0.0f : (d > 0 ? 1.0f : -1.0f) / (k * 3.1415927f) * std::exp(-fd * fd / k);
    });
    AreaSums sums;
    if (status == MP_SUCCESS) status = luminanceSums(width, height, src, srcBpp / 2, params, sums);
    if (status != MP_SUCCESS) return status;
    constexpr double kUnit = 1.0 / 65535.0;
    constexpr float kExponent = 4.001f;
    const float gain = 0.95f * (1.0f + 0.5f * kExponent) * L.length;
    return MP_RunOperator(kRow, width, height, src, dst, srcBpp, dstBpp, params, [&](const MP_OperatorSpan& s) {
        double c[MP_OPERATOR_SPAN], sx[MP_OPERATOR_SPAN], sy[MP_OPERATOR_SPAN];
        for (int i = 0; i < s.count(); ++i) c[i] = sums.rect(s.x0 + i, s.x0 + i, s.y, s.y);
        reliefSlopeSpan(win, sums, s.y, s.x0, s.count(), c, sx, sy);
        for (int i = 0; i < s.count(); ++i) {
            const double gx = sx[i] * kUnit, gy = sy[i] * kUnit;
            const double q = (gx * L.l[0] + gy * L.l[1] + 0.125 * L.l[2]) /
                             (std::sqrt(gx * gx + gy * gy + 0.015625) * L.length);
            const float M =
                gain * static_cast<float>(c[i] * kUnit) * std::pow(std::fabs(static_cast<float>(q)), kExponent);
            const float* o = s.o + 3 * i;
            float* out = s.e + 3 * i;
            for (int ch = 0; ch < 3; ++ch) out[ch] = o[ch] + kc[ch] * M;
        }
    });
}
