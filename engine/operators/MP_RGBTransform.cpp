#include "MP_RGBTransform.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <new>

#include "MP_KernelTable.h"
#include "MP_Settings.h"
#include "MP_TonalPasses.h"

namespace {

constexpr int kLevels = 65536;

// Counts of the three channels (red, green, blue one after another, kLevels each) of every step-th
// pixel of every step-th row, starting at (0, 0).
class ChannelCounts {
public:
    // MP_SUCCESS or MP_OUTOFMEMORY; the counts of one band per task are kept apart until they are summed.
    int allocate()
    {
        m_tasks = std::max(1, MP_UI_GetIdealThreadCount());  // the band count of MP_ForEachBand
        m_counts.reset(new (std::nothrow) std::uint32_t[3 * kLevels]);
        m_partial.reset(new (std::nothrow) std::uint32_t[static_cast<std::size_t>(m_tasks) * 3 * kLevels]);
        return m_counts && m_partial ? MP_SUCCESS : MP_OUTOFMEMORY;
    }
    // The runner's status; the sample count in samples().
    int count(const unsigned short* picture, int width, int height, int stride, int step)
    {
        const int rows = (height + step - 1) / step, columns = (width + step - 1) / step;
        m_samples = static_cast<std::uint64_t>(rows) * static_cast<std::uint64_t>(columns);
        std::uint32_t* partial = m_partial.get();
        const int tasks = m_tasks;
        std::memset(partial, 0, static_cast<std::size_t>(tasks) * 3 * kLevels * sizeof(std::uint32_t));
        int status = MP_ForEachBand(rows, [&](int j0, int j1, int task) {
            std::uint32_t* h = partial + static_cast<std::size_t>(std::min(task, tasks - 1)) * 3 * kLevels;
            for (int j = j0; j < j1; ++j) {
                const unsigned short* p = picture + static_cast<std::size_t>(j) * step * width * stride;
                for (int x = 0; x < columns; ++x, p += static_cast<std::size_t>(step) * stride) {
                    ++h[p[0]];
                    ++h[kLevels + p[1]];
                    ++h[2 * kLevels + p[2]];
                }
            }
        });
        if (status != MP_SUCCESS) return status;
        std::uint32_t* counts = m_counts.get();
        return MP_ForEachBand(3 * kLevels, [&](int i0, int i1, int) {
            for (int i = i0; i < i1; ++i) {
                std::uint32_t sum = 0;
                for (int t = 0; t < tasks; ++t) sum += partial[static_cast<std::size_t>(t) * 3 * kLevels + i];
                counts[i] = sum;
            }
        });
    }
    const std::uint32_t* channel(int c) const { return m_counts.get() + c * kLevels; }
    std::uint64_t samples() const { return m_samples; }
    // The first level of channel c whose cumulative count reaches at least, kLevels when none does.
    int firstReaching(int c, std::uint64_t atLeast) const
    {
        const std::uint32_t* h = channel(c);
        std::uint64_t sum = 0;
        for (int i = 0; i < kLevels; ++i)
            if ((sum += h[i]) >= atLeast) return i;
        return kLevels;
    }

private:
    int m_tasks = 1;
    std::uint64_t m_samples = 0;
    std::unique_ptr<std::uint32_t[]> m_counts, m_partial;
};

// Where a driver renders its effect: straight into the destination when the layering test fails
// (the compositing pass would only copy), else into an effect layer that the pass finishes.
class EffectTarget {
public:
    // The argument check, the geometry row and the layering test; the effect layer when it is needed.
    // MP_SUCCESS, MP_OUTOFMEMORY or the argument statuses.
    int prepare(const MP_KernelEntry& row, int width, int height, const unsigned short* src, unsigned short* dst,
                int srcBpp, int dstBpp, MP_Params* params)
    {
        bool layering = false;
        if (const int status = MP_prepareTonalRun(row, width, height, src, dst, srcBpp, dstBpp, params, &layering);
            status != MP_SUCCESS)
            return status;
        if (layering) {
            m_layer.reset(new (std::nothrow) MP_EffectLayer(width, height, dstBpp));
            if (!m_layer || !m_layer->pixels()) return MP_OUTOFMEMORY;
        }
        m_pixels = m_layer ? m_layer->pixels() : dst;
        return MP_SUCCESS;
    }
    unsigned short* pixels() const { return m_pixels; }
    // The compositing pass over the rendered layer (the geometry is prepared already).
    int finish(const MP_KernelEntry& row, int width, int height, const unsigned short* src, unsigned short* dst,
               int srcBpp, int dstBpp, MP_Params* params) const
    {
        if (!m_layer) return MP_SUCCESS;
        return MP_CompositeLayer(width, height, src, m_layer->pixels(), dst, srcBpp, dstBpp, params, row.layerRow,
                                 row.geometryRow, true);
    }

private:
    std::unique_ptr<MP_EffectLayer> m_layer;
    unsigned short* m_pixels = nullptr;
};

// Each channel of every pixel through its own 16-bit table (red, green, blue one after another).
int applyTables(int width, int height, const unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                const unsigned short* table, bool progress)
{
    return MP_runPixelPass16(width, height, src, dst, srcBpp, dstBpp, progress,
                             [table](const unsigned short* in, unsigned short* out, std::size_t) {
                                 out[0] = table[in[0]];
                                 out[1] = table[kLevels + in[1]];
                                 out[2] = table[2 * kLevels + in[2]];
                             });
}

// The transform's three 16-bit tables (red, green, blue one after another) from rows 0 to 8 of a
// record; filled on the band runners, the runner's status.
int transformTables(const MP_Params& params, unsigned short* table)
{
    double offset[3], scale[3], gamma[3];
    for (int c = 0; c < 3; ++c) {
        const double sb = params.p[3 * c][0], sg = params.p[3 * c + 1][0], sw = params.p[3 * c + 2][0];
        double black = 0.999 * sb;
        const double white = 0.001 + 0.999 * sw;
        if (white < black) black = white - 0.001;
        const double u = 2.0 * (1.0 - sg) - 1.0;
        gamma[c] = 1.0 + 0.99 * (u > 0.0 ? 1.0 : (u < 0.0 ? -1.0 : 0.0)) * std::pow(std::fabs(u), 1.5);
        offset[c] = 0.975 * black;             // the black point enters with 0.975 in both places
        scale[c] = 1.0 / (white - offset[c]);  // white - 0.975 black >= 0.025 white > 0
    }
    return MP_ForEachBand(kLevels, [&](int i0, int i1, int) {
        for (int c = 0; c < 3; ++c)
            for (int i = i0; i < i1; ++i) {
                const double v = std::clamp((static_cast<double>(i) / 65535.0 - offset[c]) * scale[c], 0.0, 1.0);
                table[c * kLevels + i] = static_cast<unsigned short>(65535.0 * std::pow(v, gamma[c]));
            }
    });
}

}  // namespace

int MP_calcPixelWeighedRGB(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                           MP_Params* params)
{
    static const MP_KernelEntry& kRow = MP_KernelRowOf(MP_calcPixelWeighedRGB);
    EffectTarget target;
    if (const int status = target.prepare(kRow, width, height, src, dst, srcBpp, dstBpp, params); status != MP_SUCCESS)
        return status;
    ChannelCounts counts;
    const std::unique_ptr<unsigned short[]> table(new (std::nothrow) unsigned short[3 * kLevels]);
    if (counts.allocate() != MP_SUCCESS || !table) return MP_OUTOFMEMORY;
    if (const int status = counts.count(src, width, height, srcBpp / 2, 1); status != MP_SUCCESS) return status;
    const double share = 1.0 / static_cast<double>(counts.samples());
    for (int c = 0; c < 3; ++c) {
        const float theta = 0.0001f + 0.25f * std::pow(std::max(params->p[c][0], 0.0f), 1.5f);
        const std::uint32_t* h = counts.channel(c);
        int black = 0, lowest = -1, highest = 0;
        std::uint64_t sum = 0;
        for (int i = 0; i < kLevels; ++i) {
            if (h[i] == 0) continue;
            if (lowest < 0) lowest = i;
            highest = i;
        }
        for (int i = 0; i < kLevels; ++i) {
            sum += h[i];
            if (theta >= static_cast<double>(sum) * share) black = i;
        }
        // A channel of one level would be cut to nearly 0 (its black level lies just below it): kept.
        if (lowest == highest) black = 0;
        black = std::min(black, kLevels - 2);
        unsigned short* t = table.get() + c * kLevels;
        const double range = static_cast<double>(kLevels - 1 - black);
        for (int i = 0; i < kLevels; ++i) {
            const double v = static_cast<double>(i - black) / range;
            t[i] = v < 0.0 ? 0 : (v > 1.0 ? 65535 : static_cast<unsigned short>(65535.0 * v));
        }
    }
    if (const int status = applyTables(width, height, src, target.pixels(), srcBpp, dstBpp, table.get(), false);
        status != MP_SUCCESS)
        return status;
    MP_ReportProgress(0.5f);
    const int status = target.finish(kRow, width, height, src, dst, srcBpp, dstBpp, params);
    MP_ReportProgress(1.0f);
    return status;
}

int MP_calcPixelRGBTransform(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                             MP_Params* params)
{
    static const MP_KernelEntry& kRow = MP_KernelRowOf(MP_calcPixelRGBTransform);
    EffectTarget target;
    if (const int status = target.prepare(kRow, width, height, src, dst, srcBpp, dstBpp, params); status != MP_SUCCESS)
        return status;
    const std::unique_ptr<unsigned short[]> table(new (std::nothrow) unsigned short[3 * kLevels]);
    if (!table) return MP_OUTOFMEMORY;
    if (const int status = transformTables(*params, table.get()); status != MP_SUCCESS) return status;
    if (const int status = applyTables(width, height, src, target.pixels(), srcBpp, dstBpp, table.get(), true);
        status != MP_SUCCESS)
        return status;
    const int status = target.finish(kRow, width, height, src, dst, srcBpp, dstBpp, params);
    MP_ReportProgress(1.0f);
    return status;
}

int MP_calcPixelAutoRGBTransform(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp,
                                 int dstBpp, MP_Params* params)
{
    static const MP_KernelEntry& kRow = MP_KernelRowOf(MP_calcPixelAutoRGBTransform);
    EffectTarget target;
    if (const int status = target.prepare(kRow, width, height, src, dst, srcBpp, dstBpp, params); status != MP_SUCCESS)
        return status;
    ChannelCounts counts;
    std::unique_ptr<MP_Params> local(new (std::nothrow) MP_Params(*params));
    const std::unique_ptr<unsigned short[]> table(new (std::nothrow) unsigned short[3 * kLevels]);
    const std::unique_ptr<std::uint32_t[]> sampled(new (std::nothrow) std::uint32_t[3 * kLevels]);
    const std::unique_ptr<std::uint32_t[]> rendered(new (std::nothrow) std::uint32_t[kLevels]);
    if (counts.allocate() != MP_SUCCESS || !local || !table || !sampled || !rendered) return MP_OUTOFMEMORY;
    const int renders = static_cast<int>(6.0f * params->p[1][0]) + 5;
    const int targetLevel = static_cast<int>(65536.0f * params->p[0][0]);

    if (const int status = counts.count(src, width, height, srcBpp / 2, 1); status != MP_SUCCESS) return status;
    const double pixels = static_cast<double>(width) * static_cast<double>(height);
    float black[3], white[3];
    for (int c = 0; c < 3; ++c) {
        black[c] = static_cast<float>(counts.firstReaching(c, static_cast<std::uint64_t>(pixels * 0.0025))) / 65535.0f;
        white[c] = static_cast<float>(counts.firstReaching(c, static_cast<std::uint64_t>(pixels * 0.99999))) / 65535.0f;
    }
    // The medians are taken from every second pixel of every second row of each render. A render maps
    // each sample through its channel's table, so the counts of a render's sampled pixels are the
    // source's sampled counts moved through the tables: only the last render, the one that is kept,
    // runs over the picture, after every count of the source (so it may write the destination in
    // place when nothing is composited).
    if (const int status = counts.count(src, width, height, srcBpp / 2, 2); status != MP_SUCCESS) return status;
    for (int c = 0; c < 3; ++c)
        std::memcpy(sampled.get() + c * kLevels, counts.channel(c), kLevels * sizeof(std::uint32_t));
    // At least one sample: the median of a single sampled pixel is that pixel's level.
    const std::uint64_t half = std::max<std::uint64_t>(1, static_cast<std::uint64_t>(0.5 * counts.samples()));

    MP_Params& p = *local;
    float gamma[3] = {0.5f, 0.5f, 0.5f}, step[3] = {0.25f, 0.25f, 0.25f};
    _progressdelta /= static_cast<float>(renders);
    for (int n = 0; n < renders; ++n) {
        for (int c = 0; c < 3; ++c) {
            p.p[3 * c][0] = black[c];
            p.p[3 * c + 1][0] = gamma[c];
            p.p[3 * c + 2][0] = white[c];
        }
        p.p[9][0] = 0.0f;
        p.p[9][1] = 100.0f;
        std::memset(p.p[10], 0, sizeof(p.p[10]));
        if (n + 1 == renders) {  // the kept render; the gammas of its adjustment would not be rendered
            if (const int status = MP_calcPixelRGBTransform(width, height, src, target.pixels(), srcBpp, dstBpp, &p);
                status != MP_SUCCESS)
                return status;
            _progressstart += _progressdelta;
            break;
        }
        if (const int status = transformTables(p, table.get()); status != MP_SUCCESS) return status;
        for (int c = 0; c < 3; ++c) {
            std::uint32_t* h = rendered.get();
            std::memset(h, 0, kLevels * sizeof(std::uint32_t));
            const std::uint32_t* in = sampled.get() + c * kLevels;
            const unsigned short* t = table.get() + c * kLevels;
            for (int i = 0; i < kLevels; ++i) h[t[i]] += in[i];
            std::uint64_t sum = 0;
            int median = kLevels;
            for (int i = 0; i < kLevels; ++i)
                if ((sum += h[i]) >= half) {
                    median = i;
                    break;
                }
            gamma[c] += targetLevel < median ? -step[c] : step[c];
        }
        MP_ReportProgress(1.0f);
        _progressstart += _progressdelta;
        for (float& s : step) s *= 0.5f;
    }
    return target.finish(kRow, width, height, src, dst, srcBpp, dstBpp, params);
}
