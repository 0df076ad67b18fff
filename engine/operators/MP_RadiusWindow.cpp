/*
 * Turns the radius slider into a radius and sampling step and fills the tables that the window
 * operators read for every pixel. The radius step comes first, since it fixes the size of the
 * spatial table; luminance plane, mask table and luminance weights do not depend on it. Each fill
 * is spread over bands that write separate entries, and its status has to be checked before the
 * table is read. Failed allocations come back as MP_OUTOFMEMORY or a null pointer, not as
 * exceptions.
 */
#include "MP_RadiusWindow.h"

#include <cmath>
#include <new>

#include "MP_Settings.h"
#include "MP_Spline.h"
#include "MP_Task.h"

MP_RadiusStep MP_radiusStepOfRaw(int raw, const MP_Params* params)
{
    MP_RadiusStep rs;
    rs.raw = raw < 0 ? 0 : (raw > MP_MAX_KERNEL_HEIGHT ? MP_MAX_KERNEL_HEIGHT : raw);
    rs.step = MP_calcLoopstep(params->loopstep, rs.raw, params);
    if (rs.step < 1) rs.step = 1;  // a loop step of 0 would never advance a walk
    rs.radius = rs.raw - rs.raw % rs.step;
    // Raw 0 ends here; a radius of 0 would make MP_windowScale divide by zero.
    if (rs.radius <= 0) rs.radius = 1;
    return rs;
}

MP_RadiusStep MP_calcRadiusStep(const MP_Params* params, int maxRadius)
{
    const float size = static_cast<float>(maxRadius) * params->p[0][0] * params->previewscalingfactor *
                       params->unit_kernel_multiplier;
    // Every factor is at most 1 from the caller; a record outside that (or NaN) must still not
    // reach past the 500-row outline.
    const float cap = static_cast<float>(maxRadius);
    // The range is tested before the cast, because converting a float that int cannot hold is
    // undefined. NaN fails both comparisons and gives 0.
    return MP_radiusStepOfRaw(size >= cap ? maxRadius : (size > 0.0f ? static_cast<int>(size) : 0), params);
}

float MP_windowScale(int radius, bool gaussian)
{
    const float r = static_cast<float>(radius);
    // For r = 10 the Gaussian scale is 65535 / 200 = 327.675, so offset (10, 0) gives 32767.5,
    // index 32767 and a weight of about exp(-0.5).
    return gaussian ? 65535.0f / (r * (r + r)) : 1.0f / static_cast<float>(radius * radius);
}

float MP_windowWeight(int dx, int dy, float scale)
{
    const float q = static_cast<float>(dx * dx + dy * dy) * scale;
    const int index = q >= 65535.0f ? 65535 : (q > 0.0f ? static_cast<int>(q) : 0);
    return MP_exp_table[index];
}

float MP_windowWeightUnlimited(int dx, int dy, float scale)
{
    return std::exp(-static_cast<float>(dx * dx + dy * dy) * scale * (1.0f / 65535.0f));
}

int MP_fillLuminancePlane(const unsigned short* src, int stride, int width, int height, const MP_Params* params,
                          unsigned short* plane)
{
    // Each weight is truncated on its own, so shares that sum to 1 can fall just short of 16384:
    // 0.3, 0.59 and 0.11 give 4915 + 9666 + 1802 = 16383, and white lands at 65531.
    const int wr = static_cast<int>(16384.0f * params->lumr);
    const int wg = static_cast<int>(16384.0f * params->lumg);
    const int wb = static_cast<int>(16384.0f * params->lumb);
    const std::size_t w = static_cast<std::size_t>(width);
    const std::size_t st = static_cast<std::size_t>(stride);
    return MP_ForEachBand(height, [&](int y0, int y1, int) {
        for (std::size_t i = static_cast<std::size_t>(y0) * w; i < static_cast<std::size_t>(y1) * w; ++i)
            plane[i] = static_cast<unsigned short>(MP_luminanceOf(src + i * st, wr, wg, wb));
    });
}

int MP_maskTable(const float* c, float* table)
{
    return MP_ForEachBand(MP_MASK_TABLE_SIZE, [&](int i0, int i1, int) {
        // The row interleaves x and y, while the spline call takes the six x values first and then
        // the six y values.
        MP_cubicSplineTable(i0, i1, table, c[0], c[2], c[4], c[6], c[8], c[10], c[1], c[3], c[5], c[7], c[9], c[11]);
    });
}

int MP_RadiusWindow::prepare(int w, int h, const MP_RadiusStep& rs, const MP_Params* params, bool gaussian)
{
    return prepare(w, h, rs, params, MP_windowScale(rs.radius, gaussian));
}

int MP_RadiusWindow::prepare(int w, int h, const MP_RadiusStep& rs, const MP_Params* params, float spatialScale,
                             MP_WindowFalloff falloff)
{
    width = w;
    height = h;
    radius = rs.radius;
    step = rs.step;
    scale = spatialScale;
    panorama = MP_UI_GetPanoramaMode() != 0;
    hmax = 0;
    for (int dy = -radius; dy <= radius; ++dy) {
        // The outline is centred on entry MP_MAX_KERNEL_HEIGHT, so the radius must not exceed that
        // value or the index leaves the outline.
        int hw = params->lx[MP_MAX_KERNEL_HEIGHT + dy];
        hw = hw < 0 ? 0 : (hw > MP_MAX_KERNEL_HEIGHT ? MP_MAX_KERNEL_HEIGHT : hw);
        half[dy + radius] = hw;
        if (hw > hmax) hmax = hw;
    }
    // The half-widths must all be known before the table is sized. With r 160 and hmax 175 it has
    // 321 rows of 351 columns.
    reach = radius > hmax ? radius : hmax;
    const std::size_t columns = static_cast<std::size_t>(2 * reach + 1);
    m_spatial.reset(new (std::nothrow) float[static_cast<std::size_t>(2 * radius + 1) * columns]);
    if (!m_spatial) return MP_OUTOFMEMORY;
    float* table = m_spatial.get();
    const auto weight = falloff == MP_WindowFalloff::Unlimited ? MP_windowWeightUnlimited : MP_windowWeight;
    return MP_ForEachBand(2 * radius + 1, [&](int j0, int j1, int) {
        for (int j = j0; j < j1; ++j) {
            float* row = table + static_cast<std::size_t>(j) * columns;
            for (int i = 0; i <= 2 * reach; ++i) row[i] = weight(i - reach, j - radius, scale);
        }
    });
}

std::unique_ptr<unsigned short[]> MP_allocLuminancePlane(int width, int height)
{
    return std::unique_ptr<unsigned short[]>(
        new (std::nothrow) unsigned short[static_cast<std::size_t>(width) * static_cast<std::size_t>(height)]);
}

int MP_LuminanceWeights::prepare(float floor)
{
    m_table.reset(new (std::nothrow) float[2 * static_cast<std::size_t>(kCentre)]);
    if (!m_table) return MP_OUTOFMEMORY;
    float* table = m_table.get();
    table[0] = 0.0f;  // a difference of -65536 does not occur
    return MP_ForEachBand(kCentre, [&](int i0, int i1, int) {
        // Index i fills both signs of the difference, down to entry 1, which is why entry 0 is set
        // separately. The floor must be above 0, as i = 0 divides by it alone.
        for (int i = i0; i < i1; ++i)
            table[kCentre + i] = table[kCentre - i] = 1.0f / (static_cast<float>(i) * MP_WINDOW_UNIT + floor);
    });
}

MP_KernelEntry MP_internalOperatorRow(MP_KernelDriver driver)
{
    MP_KernelEntry row = MP_KernelRowOf(driver);
    row.geometryRow = 2;
    return row;
}
