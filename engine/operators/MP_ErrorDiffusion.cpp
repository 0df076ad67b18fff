#include "MP_ErrorDiffusion.h"

#include <cmath>
#include <cstddef>
#include <memory>
#include <new>

#include "MP_Arguments.h"
#include "MP_Geometry.h"
#include "MP_OperatorTail.h"
#include "MP_RadiusWindow.h"
#include "MP_Settings.h"
#include "MP_Task.h"

namespace {

// Λ = (1 - Q^0.001) span + base, Q below 0 or NaN as 0, at least 1.
float levelsOf(float q, float span, float base)
{
    if (!(q > 0.0f)) q = 0.0f;
    const float levels = (1.0f - std::pow(q, 0.001f)) * span + base;
    return levels >= 1.0f ? levels : 1.0f;
}

struct Diffusion {
    int width = 0, height = 0;
    unsigned short* picture = nullptr;  // the input I, overwritten row by row with the output
    int stride = 3;
    const unsigned short* work = nullptr;  // initial working values (3 a pixel), or null: I itself
    const unsigned short* flatness = nullptr;  // share multiplier per pixel, or null: I's channel
    float levels = 65535.0f;
    int scale = 512;
    MP_OperatorLayer layer;
    const MP_Params* params = nullptr;  // selective opacity when geometry is in use, else null
};

// The working values of row y: from work, or from the picture when there is none.
void loadWorkingRow(const Diffusion& d, int y, unsigned short* row)
{
    const std::size_t first = static_cast<std::size_t>(y) * static_cast<std::size_t>(d.width);
    const unsigned short* p = d.work ? d.work + first * 3 : d.picture + first * static_cast<std::size_t>(d.stride);
    const std::size_t stride = d.work ? 3 : static_cast<std::size_t>(d.stride);
    for (int x = 0; x < d.width; ++x)
        for (int c = 0; c < 3; ++c) row[3 * x + c] = p[static_cast<std::size_t>(x) * stride + c];
}

// A share is never negative and a working value is clamped at 65535 after each one, so a pixel's
// value is min(start + every share, 65535) in whatever order its shares come, and it fits 16 bits.
inline void addShare(unsigned short& target, long long multiplier, int weight, int error)
{
    const long long v = target + ((multiplier * weight * error) >> 11);
    target = static_cast<unsigned short>(v < 65535 ? v : 65535);
}

// The diffusion runs on blocks of kBlockRows rows, each row of a block kBlockColumns pixels long and
// one pixel further left than the row above (row i of block (r, c) holds the columns
// c kBlockColumns - i .. c kBlockColumns + kBlockColumns - 1 - i). A pixel takes shares from its left
// neighbour and the three pixels above, and the pixel above right lies in the block above right or in
// its own block's row above: block (r, c) needs blocks (r, c - 1), (r - 1, c) and (r - 1, c + 1)
// done, and the blocks of one wave c + 2 r share no pixel they write or read, so each wave runs on
// the band runners with exactly the values of the row-by-row walk. A row's output overwrites the
// picture only where no later block still reads its input (the share multipliers of the row above).
constexpr int kBlockRows = 16;
constexpr int kBlockColumns = 256;
static_assert(kBlockColumns > kBlockRows + 1, "blocks of one wave must not reach each other");
static_assert(kBlockColumns <= MP_OPERATOR_SPAN, "a block row is one span");

// Block row i of block (r, c): the pixels x0 .. x1 - 1 of row y.
void diffuseSegment(const Diffusion& d, unsigned short* work, int y, int x0, int x1)
{
    const std::size_t w = static_cast<std::size_t>(d.width);
    const std::size_t stride = static_cast<std::size_t>(d.stride);
    unsigned short* current = work + static_cast<std::size_t>(y) * w * 3;
    const bool below = y + 1 < d.height;
    unsigned short* next = below ? current + 3 * w : nullptr;
    unsigned short* row = d.picture + static_cast<std::size_t>(y) * w * stride;
    const unsigned short* rowBelow = below ? row + w * stride : nullptr;
    const unsigned short* flat = d.flatness ? d.flatness + static_cast<std::size_t>(y) * w : nullptr;
    // The share multiplier of the pixel x of this row (dy 0) or the next (dy 1), channel c.
    const auto multiplier = [&](int x, int dy, int c) -> long long {
        if (flat) return flat[static_cast<std::size_t>(x) + (dy ? w : 0)];
        return (dy ? rowBelow : row)[static_cast<std::size_t>(x) * stride + static_cast<std::size_t>(c)];
    };
    alignas(64) float o[3 * kBlockColumns];
    alignas(64) float e[3 * kBlockColumns];
    alignas(64) float g[kBlockColumns];
    int cover = MP_GEO_COVER_SOME | MP_GEO_COVER_FULL;
    if (d.params) cover = MP_calcGeometryRowOpacity(y, x0, x1, d.params, g);
    for (int x = x0; x < x1; ++x) {
        const int i = x - x0;
        const unsigned short* p = row + static_cast<std::size_t>(x) * stride;
        for (int c = 0; c < 3; ++c) o[3 * i + c] = static_cast<float>(p[c]) * MP_WINDOW_UNIT;
        if (!(cover & MP_GEO_COVER_FULL) && !(g[i] > 0.0f)) {  // keeps its input, passes nothing
            for (int c = 0; c < 3; ++c) e[3 * i + c] = o[3 * i + c];
            continue;
        }
        for (int c = 0; c < 3; ++c) {
            const float v = static_cast<float>(current[3 * x + c]) * MP_WINDOW_UNIT;
            const float q = std::trunc(d.levels * v) / d.levels;
            e[3 * i + c] = q;
            const float scaled = (v - q) * static_cast<float>(d.scale);
            const int error = scaled > 0.0f ? static_cast<int>(scaled) : 0;
            if (error == 0) continue;
            if (x + 1 < d.width) addShare(current[3 * (x + 1) + c], multiplier(x + 1, 0, c), 7, error);
            if (!below) continue;
            if (x >= 1) addShare(next[3 * (x - 1) + c], multiplier(x - 1, 1, c), 3, error);
            addShare(next[3 * x + c], multiplier(x, 1, c), 5, error);
            if (x + 1 < d.width) addShare(next[3 * (x + 1) + c], multiplier(x + 1, 1, c), 1, error);
        }
    }
    unsigned short* span = row + static_cast<std::size_t>(x0) * stride;
    MP_storeSpanFull(span, d.stride, o, e, (cover & MP_GEO_COVER_FULL) ? nullptr : g, x1 - x0, d.layer, span, d.stride);
}

int diffuse(const Diffusion& d)
{
    const std::size_t values = static_cast<std::size_t>(d.width) * static_cast<std::size_t>(d.height) * 3;
    const std::unique_ptr<unsigned short[]> work(new (std::nothrow) unsigned short[values]);
    if (!work) return MP_OUTOFMEMORY;
    if (MP_UI_GetIsCalculatingCancelRequest()) return MP_CANCELLED;
    const std::size_t rowValues = static_cast<std::size_t>(d.width) * 3;
    int status = MP_ForEachBand(d.height, [&](int y0, int y1, int) {
        for (int y = y0; y < y1; ++y) loadWorkingRow(d, y, work.get() + static_cast<std::size_t>(y) * rowValues);
    });
    if (status != MP_SUCCESS) return status;
    const int groups = (d.height + kBlockRows - 1) / kBlockRows;
    const int columns = (d.width + kBlockRows - 1 + kBlockColumns - 1) / kBlockColumns;
    const int waves = columns + 2 * (groups - 1);
    int nextReport = 0;
    for (int k = 0; k < waves; ++k) {
        if (MP_UI_GetIsCalculatingCancelRequest()) return MP_CANCELLED;
        const int rFirst = k - (columns - 1) > 0 ? (k - (columns - 1) + 1) / 2 : 0;
        const int rLast = k / 2 < groups - 1 ? k / 2 : groups - 1;
        status = MP_ForEachBand(rLast - rFirst + 1, [&](int i0, int i1, int) {
            for (int r = rFirst + i0; r < rFirst + i1; ++r) {
                const int c = k - 2 * r;
                for (int i = 0; i < kBlockRows; ++i) {
                    const int y = r * kBlockRows + i;
                    if (y >= d.height) break;
                    const int a = c * kBlockColumns - i, b = a + kBlockColumns;
                    const int x0 = a > 0 ? a : 0, x1 = b < d.width ? b : d.width;
                    if (x0 < x1) diffuseSegment(d, work.get(), y, x0, x1);
                }
            }
        });
        if (status != MP_SUCCESS) return status;
        // Every 1024th row reports once it is done, as the row-by-row walk reports it.
        if (k < columns - 1) continue;
        const int groupsDone = (k - (columns - 1)) / 2 + 1;
        const int rowsDone = groupsDone * kBlockRows < d.height ? groupsDone * kBlockRows : d.height;
        for (; nextReport < rowsDone; nextReport += 1024)
            MP_ReportProgress(0.7f + 0.3f * static_cast<float>(nextReport) / static_cast<float>(d.height));
    }
    return MP_SUCCESS;
}

// The common start of both drivers: arguments, geometry, the diffusion's picture and finishing.
int beginDiffusion(const MP_KernelEntry& row, int width, int height, unsigned short* src, unsigned short* dst,
                   int srcBpp, int dstBpp, MP_Params* params, Diffusion& d)
{
    if (const int status = MP_CheckDriverArguments(width, height, src, dst, srcBpp, dstBpp, params);
        status != MP_SUCCESS)
        return status;
    if (const int status = MP_calcPrepareGeometry(width, height, row.geometryRow, params); status != MP_SUCCESS)
        return status;
    d.width = width;
    d.height = height;
    d.picture = dst;
    d.stride = dstBpp / 2;
    d.layer = MP_readLayerRow(params, row.layerRow);
    d.params = params->geometry_needed != 0 ? params : nullptr;
    return MP_SUCCESS;
}

// The level of radius rho samples every step-th offset: 1 up to 3, then doubling with the radius.
int levelStep(int rho)
{
    int step = 1;
    for (int limit = 3; rho > limit && step < 256; limit = 2 * limit + 1) step *= 2;
    return step;
}

struct ArtefactPass {
    int width = 0, height = 0;
    const unsigned short* in = nullptr;
    int stride = 3;
    unsigned short* A = nullptr;
    unsigned short* P = nullptr;
    int levelCount = 1;  // levels run: radii 0, 1, 3, ... 2^(levelCount - 1) - 1
    float f[10] = {};    // level weights

    void rows(int y0, int y1) const
    {
        constexpr float kThird = 5.085832e-06f;  // 0.3333 / 65535
        const std::size_t w = static_cast<std::size_t>(width);
        const std::size_t st = static_cast<std::size_t>(stride);
        for (int y = y0; y < y1; ++y)
            for (int x = 0; x < width; ++x) {
                const unsigned short* c = in + (static_cast<std::size_t>(y) * w + static_cast<std::size_t>(x)) * st;
                const float centre = static_cast<float>(c[0] + c[1] + c[2]) * kThird;
                float mean[3] = {0.0f, 0.0f, 0.0f}, weights = 0.0f, squares = 0.0f;
                long long samples = 0;
                for (int k = 0; k < levelCount; ++k) {
                    const int rho = (1 << k) - 1;
                    const int step = levelStep(rho);
                    long long sum[3] = {0, 0, 0};
                    int count = 0;
                    for (int dy = -rho; dy <= rho; dy += step) {
                        int yy = y + dy;
                        yy = yy < 0 ? 0 : (yy >= height ? height - 1 : yy);
                        const unsigned short* r = in + static_cast<std::size_t>(yy) * w * st;
                        for (int dx = -rho; dx <= rho; dx += step) {
                            int xx = x + dx;
                            xx = xx < 0 ? 0 : (xx >= width ? width - 1 : xx);
                            const unsigned short* s = r + static_cast<std::size_t>(xx) * st;
                            for (int ch = 0; ch < 3; ++ch) sum[ch] += s[ch];
                            const float X = static_cast<float>(s[0] + s[1] + s[2]) * kThird - centre;
                            squares += X * X;
                            ++count;
                        }
                    }
                    for (int ch = 0; ch < 3; ++ch)
                        mean[ch] += f[k] * (static_cast<float>(sum[ch]) / static_cast<float>(count));
                    weights += f[k];
                    samples += count;
                }
                const float V = squares / static_cast<float>(samples);
                const std::size_t at = static_cast<std::size_t>(y) * w + static_cast<std::size_t>(x);
                const float flat = (1.0f - V) * 65535.0f;
                P[at] = static_cast<unsigned short>(flat > 0.0f ? (flat < 65535.0f ? static_cast<int>(flat) : 65535) : 0);
                const float root = 1.5f * std::sqrt(V);
                const float keep = root < 1.0f ? root : 1.0f;
                for (int ch = 0; ch < 3; ++ch) {
                    const float v = static_cast<float>(c[ch]) * keep + mean[ch] / weights * (1.0f - keep);
                    A[at * 3 + ch] =
                        static_cast<unsigned short>(v > 0.0f ? (v < 65535.0f ? static_cast<int>(v) : 65535) : 0);
                }
            }
    }
};

}  // namespace

int MP_calcPixelDitherFS(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                         MP_Params* params)
{
    static const MP_KernelEntry& kRow = MP_KernelRowOf(MP_calcPixelDitherFS);
    Diffusion d;
    if (const int status = beginDiffusion(kRow, width, height, src, dst, srcBpp, dstBpp, params, d);
        status != MP_SUCCESS)
        return status;
    d.levels = levelsOf(params->p[0][0], 65503.0f, 32.0f);
    d.scale = 512;
    return diffuse(d);
}

int MP_calcPixelRemoveArtifacts(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp,
                                int dstBpp, MP_Params* params)
{
    static const MP_KernelEntry& kRow = MP_KernelRowOf(MP_calcPixelRemoveArtifacts);
    Diffusion d;
    if (const int status = beginDiffusion(kRow, width, height, src, dst, srcBpp, dstBpp, params, d);
        status != MP_SUCCESS)
        return status;
    const std::size_t pixels = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    const std::unique_ptr<unsigned short[]> A(new (std::nothrow) unsigned short[pixels * 3]);
    const std::unique_ptr<unsigned short[]> P(new (std::nothrow) unsigned short[pixels]);
    if (!A || !P) return MP_OUTOFMEMORY;

    ArtefactPass pass;
    pass.width = width;
    pass.height = height;
    pass.in = dst;
    pass.stride = dstBpp / 2;
    pass.A = A.get();
    pass.P = P.get();
    const float spread = 1.0f + 8.0f * params->p[1][0];
    const int n = spread >= 1.0f ? (spread < 9.0f ? static_cast<int>(spread) : 9) : 1;
    const float exponent = 1.0f + 8.0f * (1.0f - params->p[0][0]);
    pass.levelCount = 1;
    while (pass.levelCount <= n) {
        const int rho = (1 << pass.levelCount) - 1;
        if (rho > (1 << n) || rho >= width) break;
        ++pass.levelCount;
    }
    for (int k = 0; k < pass.levelCount; ++k)
        pass.f[k] = std::pow(1.0f - static_cast<float>(k) / static_cast<float>(2 * n + 1), exponent);

    TaskFuncParams base{};
    base.vparams = &pass;
    const int status = MP_RunBandsInBatches(
        [](TaskFuncParams t) { static_cast<const ArtefactPass*>(t.vparams)->rows(t.y_start, t.y_end); }, base, height,
        MP_BatchCount(height, MP_UI_GetIdealThreadCount()),
        [](int, int end, void* context) {
            MP_ReportProgress(0.7f * static_cast<float>(end) / static_cast<float>(*static_cast<const int*>(context)));
        },
        &height);
    if (status != MP_SUCCESS) return status;
    d.work = A.get();
    d.flatness = P.get();
    d.levels = levelsOf(params->p[2][0], 65521.0f, 14.0f);
    d.scale = 128;
    return diffuse(d);
}
