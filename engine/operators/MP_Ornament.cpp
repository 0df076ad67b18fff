/*
 * Draws up to forty wavy paths as soft dots into a 16-bit coverage plane, then mixes one colour
 * into the picture by that plane. The driver seeds the generator, draws six frequencies and fills
 * the per-step profiles and the falloff table before it starts the tasks, which read these and
 * write the plane. The plane lies in the engine's scratch buffer, so that buffer must not be
 * reused between stamping and mixing. The mix goes through the operator frame when a layer or
 * geometry needs it, otherwise through a short integer loop.
 */
#include "MP_Ornament.h"

#include <cmath>
#include <cstring>
#include <memory>
#include <new>

#include "MP_Arguments.h"
#include "MP_HDRData.h"
#include "MP_LightPasses.h"
#include "MP_Random.h"
#include "MP_Settings.h"
#include "MP_StampMax.h"

namespace {

constexpr float kPi = 3.14159265f;
constexpr int kRangesPerBatch = 16;  // step ranges per quarter of the path, whatever the pool's size
const unsigned short* lastCoverage = nullptr;

// What the dot tasks read; prepared by the driver.
struct OrnamentBlock {
    int width, height;
    float w, nr;
    // Even entries drive the three horizontal waves, odd entries the three vertical ones.
    float f[6];
    const float* radius;  // per step
    const float* pull;    // per step
    unsigned short* plane;
};

// Needs rho above zero, since the falloff scale divides by its square; dotTask tests this before
// calling.
void stampDot(const OrnamentBlock& b, float X, float Y, float rho)
{
    const int W = b.width, H = b.height;
    const int reach = MP_imax(W, H);  // a pixel beyond both sides is written by neither test
    const int Z = static_cast<int>(rho + 0.5f);
    // The clamp comes before the cast because converting a float outside the range of int is
    // undefined.
    const int cx = static_cast<int>(MP_clamp(X, -1.0e8f, 1.0e8f)), cy = static_cast<int>(MP_clamp(Y, -1.0e8f, 1.0e8f));
    // Turns a squared distance into a table index, so no root is taken per pixel. With rho 10 and
    // d2 25 the index is 16383 and the value about 46340, some 71% of full coverage.
    const float invRho2 = 65535.0f / (rho * rho);
    auto at = [W](int x, int y) { return static_cast<std::size_t>(y) * static_cast<std::size_t>(W) + x; };
    for (int y = MP_imax(0, cy - Z); y <= cy + Z && y < reach; ++y) {
        const float ey = static_cast<float>(y) - Y;
        for (int x = MP_imax(0, cx - Z); x <= cx + Z && x < reach; ++x) {
            const float ex = static_cast<float>(x) - X;
            const float d2 = ex * ex + ey * ey;
            if (!(d2 < rho * rho)) continue;
            const unsigned short v = static_cast<unsigned short>(MP_itemp_table[static_cast<int>(d2 * invRho2)]);
            // One read stands for all four mirrors, because every stamp gives the four the same
            // value. If another task has raised this entry but not yet the rest, it will still
            // raise them itself.
            if (x < W && y < H && v > MP_stampedValue(b.plane, at(x, y))) {
                MP_stampMax(b.plane, at(x, y), v);
                MP_stampMax(b.plane, at(W - 1 - x, y), v);
                MP_stampMax(b.plane, at(x, H - 1 - y), v);
                MP_stampMax(b.plane, at(W - 1 - x, H - 1 - y), v);
            }
            // Across the diagonal x becomes the row and y the column, so the limits swap as well.
            // In a 6 by 4 picture, x 1 and y 5 fails the first test but lands here on column 5,
            // row 1.
            if (x < H && y < W && v > MP_stampedValue(b.plane, at(y, x))) {
                MP_stampMax(b.plane, at(y, x), v);
                MP_stampMax(b.plane, at(W - 1 - y, x), v);
                MP_stampMax(b.plane, at(y, H - 1 - x), v);
                MP_stampMax(b.plane, at(W - 1 - y, H - 1 - x), v);
            }
        }
    }
}

// The dots of steps [first, end) of every ray.
void dotTask(TaskFuncParams t)
{
    const OrnamentBlock& b = *static_cast<const OrnamentBlock*>(t.vparams);
    const int rays = static_cast<int>(b.nr);
    for (int r = 0; r < rays; ++r) {
        // nr is at least 1.1, so share stays below 1. Later rays get higher frequencies and a
        // wider swing.
        const float share = static_cast<float>(r) / b.nr;
        const float e = (0.5f * static_cast<float>(r) + 1.9f) * share + 1.0f;
        float omega[6];
        for (int k = 0; k < 6; ++k) omega[k] = b.f[k] * e * 0.00002f * kPi;
        const float a = (0.5f + share) * b.w;
        // The far-off start makes the first step of a range count as moved, so a range needs
        // nothing from the one before it. The cut points therefore influence which dots are drawn,
        // which is why the number of ranges is fixed.
        float lastX = -1.0e8f, lastY = -1.0e8f;
        for (int s = t.y_start; s < t.y_end; ++s) {
            const float fs = static_cast<float>(s);
            const float X = 0.5f * a *
                            (0.4f * std::sin(fs * omega[0]) + 0.00002f * fs + 0.2f * std::sin(fs * omega[2]) +
                             0.1f * std::sin(fs * omega[4])) *
                            static_cast<float>(b.width);
            const float Y = 0.25f * a *
                            (0.4f * std::sin(fs * omega[1]) + 0.2f * std::sin(fs * omega[3]) +
                             0.1f * std::sin(fs * omega[5])) *
                            b.pull[s] * static_cast<float>(b.height);
            // Steps within half a pixel of the last kept position on both axes are skipped. The
            // position is kept even when the radius is zero and nothing is stamped.
            if (std::fabs(X - lastX) > 0.5f || std::fabs(Y - lastY) > 0.5f) {
                if (b.radius[s] > 0.0f) stampDot(b, X, Y, b.radius[s]);
                lastX = X;
                lastY = Y;
            }
        }
    }
}

}  // namespace

const unsigned short* MP_ornamentCoverage() { return lastCoverage; }

int MP_calcPixelOrnament(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                         MP_Params* params)
{
    static const MP_KernelEntry& kRow = MP_KernelRowOf(MP_calcPixelOrnament);
    if (const int status = MP_CheckDriverArguments(width, height, src, dst, srcBpp, dstBpp, params);
        status != MP_SUCCESS)
        return status;
    const float length = MP_unitSlider(params->p[0][0]);
    const float maxRadius = (1.0f + 49.0f * MP_unitSlider(params->p[1][0])) * params->previewscalingfactor;
    const float spread = MP_unitSlider(params->p[2][0]);
    // Lp is at least 1, so both profiles have a first entry. Length and spread of 0.5 give 18751
    // steps.
    const float Lp = 1.0f + length * 50000.0f * 1.5f * spread;
    const int n = static_cast<int>(Lp);
    const float h = (2.0f * params->p[4][0] + 0.05f) * 2.0f;
    const float P = params->p[5][0];
    const int reseeds = static_cast<int>(MP_unitSlider(params->p[6][0]) * 10000.0f) + 1;
    const float colour[3] = {params->p[7][2], params->p[7][3], params->p[7][4]};
    const std::size_t pixels = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);

    auto* plane = static_cast<unsigned short*>(MP_UpdateBuffer(pixels * sizeof(unsigned short)));
    // Each allocation is tried only if the one before it worked, so the single test of pull covers
    // all three buffers.
    std::unique_ptr<float[]> radius(plane ? new (std::nothrow) float[n] : nullptr);
    std::unique_ptr<float[]> pull(radius ? new (std::nothrow) float[n] : nullptr);
    if (!pull) return MP_OUTOFMEMORY;
    lastCoverage = plane;

    MP_UI_SetRandomSeed(static_cast<int>(2271560481u));
    // Each round seeds from the previous one's draws, so the chain must be replayed from the
    // start, a before b. The largest seed, 2147450879, still fits an int.
    for (int i = 0; i < reseeds; ++i) {
        const int a = MP_rand(), b = MP_rand();
        MP_UI_SetRandomSeed(((a & 0x7FFF) << 16) + (b & 0x7FFF));
    }
    if (const int status = MP_calcPrepareGeometry(width, height, kRow.geometryRow, params); status != MP_SUCCESS)
        return status;
    // Stamping only ever raises entries, so old contents would show through without this.
    std::memset(plane, 0, pixels * sizeof(unsigned short));

    OrnamentBlock b{};
    b.width = width;
    b.height = height;
    b.w = 1.5f * spread;
    b.nr = MP_unitSlider(params->p[3][0]) * 39.0f + 1.1f;
    constexpr float kSpan[6][2] = {{0.75f, 0.25f}, {0.75f, 0.25f}, {1.5f, 0.5f}, {1.5f, 0.5f}, {2.0f, 1.0f}, {2.0f, 1.0f}};
    for (int k = 0; k < 6; ++k) {
        const float draw = static_cast<float>(MP_rand() & 0x7FFF) / 32767.0f;
        b.f[k] = (draw * kSpan[k][0] + kSpan[k][1]) * h;
    }
    for (int i = 0; i < n; ++i) {
        // Dividing by Lp keeps sigma below 1 and the sine under the root from going negative. The
        // radius peaks halfway; pull amounts to 1 - P * sigma^0.25, so sigma 0.0625 with P 1 gives
        // 0.5.
        const float sigma = static_cast<float>(i) / Lp;
        radius[i] = maxRadius * std::sqrt(std::sin(kPi * sigma));
        pull[i] = (1.0f - P) + (1.0f - std::pow(sigma, 0.25f)) * P;
    }
    radius[0] = 0.0f;  // sin(pi * 0) is 0 exactly; kept exact whatever the maths library gives
    b.radius = radius.get();
    b.pull = pull.get();
    b.plane = plane;
    // The table is shared, so it must be complete before the tasks start. The inner root recovers
    // the relative distance from its square; the outer one shapes the fade, which reaches 0 at the
    // last entry.
    MP_itemp_table[0] = 65535;
    for (int i = 1; i < 65536; ++i)
        MP_itemp_table[i] =
            static_cast<int>(std::sqrt(1.0f - std::sqrt(static_cast<float>(i) / 65535.0f)) * 65535.0f);

    const TaskFuncParams base = MP_PassRecord(b, nullptr, nullptr, params);
    for (int quarter = 0; quarter < 4; ++quarter) {
        // Neighbouring quarters compute their common bound alike, so no step is lost or repeated:
        // n 10 cuts at 0, 2, 5, 7 and 10. With n 1 the first three quarters are empty and skipped.
        const int first = static_cast<int>(static_cast<float>(quarter) * 0.25f * static_cast<float>(n));
        const int end = quarter == 3 ? n : static_cast<int>(static_cast<float>(quarter + 1) * 0.25f * static_cast<float>(n));
        if (end > first)
            if (const int status = MP_RunBands(dotTask, base, end - first, kRangesPerBatch, first); status != MP_SUCCESS)
                return status;
        MP_ReportProgress(static_cast<float>(quarter + 1) * 0.25f);
    }

    const MP_OperatorLayer layer = MP_readLayerRow(params, kRow.layerRow);
    if (MP_isFullTaskNeeded(layer, params->geometry_needed != 0)) {
        MP_OperatorOptions options;
        options.reportProgress = false;
        options.geometryPrepared = true;
        return MP_RunOperator(
            kRow, width, height, src, dst, srcBpp, dstBpp, params,
            [&](const MP_OperatorSpan& s) {
                const unsigned short* coverage = plane + static_cast<std::size_t>(s.y) * width + s.x0;
                for (int i = 0; i < s.count(); ++i) {
                    const float c = static_cast<float>(coverage[i]) * (1.0f / 65535.0f);
                    for (int k = 0; k < 3; ++k) s.e[3 * i + k] = s.o[3 * i + k] * (1.0f - c) + colour[k] * c;
                }
            },
            options);
    }
    int tint[3];
    for (int k = 0; k < 3; ++k) tint[k] = static_cast<int>(MP_unitSlider(colour[k]) * 65535.0f);
    const int srcStride = srcBpp / 2, dstStride = dstBpp / 2;
    return MP_ForEachBandBatched(height, false, [&](int y0, int y1, int) {
        for (std::size_t i = static_cast<std::size_t>(y0) * width; i < static_cast<std::size_t>(y1) * width; ++i) {
            // m reaches 16383 at most, so a trace of the source remains: full coverage of tint
            // 65535 over 0 gives 65531. The weights add up to 16384, which keeps the sum within an
            // int.
            const int m = plane[i] >> 2;
            for (int k = 0; k < 3; ++k)
                dst[i * dstStride + k] =
                    static_cast<unsigned short>((src[i * srcStride + k] * (16384 - m) + tint[k] * m) >> 14);
        }
    });
}
