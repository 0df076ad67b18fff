/*
 * Scatters pixels by chaining passes in which each output pixel is taken from a spot up to three
 * pixels away and optionally mixed with its own input value. The entry point derives the pass
 * count, re-seedings and mix weight, then alternates between two work pictures, so a pass never
 * reads what it is writing. Before each pass the calling thread draws one seed per band into the
 * shared Iteration; the bands only read it. The destination is touched only after the last pass,
 * when the finished work picture goes through the layer and geometry store.
 */
#include "MP_Dissolve.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>

#include "MP_Geometry.h"
#include "MP_GeometryMapping.h"
#include "MP_MappingFrame.h"
#include "MP_PassResult.h"

namespace {

constexpr int kSlots = 16;
constexpr std::uint32_t kSeed = 305419896;  // 0x12345678
// Eight entries match the three bits used as index. Zero appears twice and the rest are symmetric,
// so the picture has no drift in either direction.
constexpr int kOffsets[8] = {-3, -2, -1, 0, 0, 1, 2, 3};

// Unsigned arithmetic wraps modulo 2^32, which the recurrence relies on.
inline std::uint32_t step(std::uint32_t s) { return s * 214013u + 2531011u; }

// One draw of a call-local generator: 0..32767.
inline std::uint32_t draw(std::uint32_t& s)
{
    s = step(s);
    return (s >> 16) & 0x7FFF;
}

inline std::uint32_t seedOf(std::uint32_t& generator)
{
    // Separate statements fix the order of the two draws; inside one expression the compiler could
    // choose it, and the seeds would differ.
    const std::uint32_t h = draw(generator);
    const std::uint32_t l = draw(generator);
    return (h << 16) + l;
}

struct Iteration {
    const unsigned short* in;
    unsigned short* out;
    int width, height, keep;
    std::uint32_t seed[kSlots];

    void band(int y0, int y1, int slot) const
    {
        // The state lives in a local copy, so bands running at the same time share nothing they
        // write.
        std::uint32_t s = seed[slot];
        const int own = keep, moved = 256 - keep;
        for (int y = y0; y < y1; ++y)
            for (int x = 0; x < width; ++x) {
                const std::uint32_t r1 = step(s);
                const std::uint32_t r2 = step(r1);
                s = r2;
                int sx = x + kOffsets[(r1 >> 16) & 7], sy = y + kOffsets[(r2 >> 16) & 7];
                // Clamping repeats the border pixels: x = 1 with offset -3 gives -2 and reads
                // column 0.
                sx = sx < 0 ? 0 : (sx >= width ? width - 1 : sx);
                sy = sy < 0 ? 0 : (sy >= height ? height - 1 : sy);
                const unsigned short* m = in + (static_cast<std::size_t>(sy) * width + sx) * 3;
                const std::size_t at = (static_cast<std::size_t>(y) * width + x) * 3;
                unsigned short* o = out + at;
                if (keep == 0) {
                    o[0] = m[0];
                    o[1] = m[1];
                    o[2] = m[2];
                } else {
                    const unsigned short* p = in + at;
                    // The two weights add up to 256, so the result stays within 16 bits. With keep
                    // = 32, a moved value of 1000 and an own value of 2000 give (1000 * 224 + 2000
                    // * 32) >> 8 = 1125.
                    for (int c = 0; c < 3; ++c) o[c] = static_cast<unsigned short>((m[c] * moved + p[c] * own) >> 8);
                }
            }
    }
};

}  // namespace

int MP_calcPixelDissolve(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                         MP_Params* params)
{
    static const MP_KernelEntry& kRow = MP_KernelRowOf(MP_calcPixelDissolve);
    if (const int status = MP_checkMappingArguments(width, height, src, dst, srcBpp, dstBpp, params);
        status != MP_SUCCESS)
        return status;
    const MP_Params& p = *params;
    // A factor above 1 or a radius above its end would only multiply the iterations: both are limited.
    const float scale = p.previewscalingfactor > 0.0f ? MP_unitPosition(p.previewscalingfactor) : 1.0f;
    // At slider 0.5 and factor 1 this is trunc(25.5) = 25; at least one pass runs.
    const int N = static_cast<int>(1.0f + 49.0f * MP_unitPosition(p.p[0][0]) * scale);
    const int R = static_cast<int>(100.0f * MP_unitPosition(p.p[1][0]));
    const int keep = static_cast<int>(256.0f * 0.25f * MP_unitPosition(p.p[2][0]));

    const std::size_t values = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 3;
    const std::unique_ptr<unsigned short[]> P(new (std::nothrow) unsigned short[values]);
    const std::unique_ptr<unsigned short[]> Q(new (std::nothrow) unsigned short[values]);
    if (!P || !Q) return MP_OUTOFMEMORY;

    std::uint32_t first = kSeed;
    std::uint32_t second[kSlots];
    Iteration it{nullptr, nullptr, width, height, keep, {}};
    for (int i = 0; i < N; ++i) {
        for (int j = 0; j < kSlots; ++j) {
            it.seed[j] = seedOf(first);
            // The second generators are started once and then carry on through all passes, so
            // later passes do not repeat the seeds of earlier ones.
            if (i == 0) second[j] = it.seed[j];
            // Each round overwrites the seed, so only the last one counts, yet all of them advance
            // second[j]. With R = 0 the seed from the first generator stands.
            for (int r = 0; r < R; ++r) it.seed[j] = seedOf(second[j]);
        }
        it.in = i == 0 ? src : (i % 2 == 1 ? Q.get() : P.get());
        it.out = i % 2 == 1 ? P.get() : Q.get();
        TaskFuncParams base{};
        base.vparams = &it;
        if (const int status = MP_RunBands(
                [](TaskFuncParams t) {
                    static_cast<const Iteration*>(t.vparams)->band(t.y_start, t.y_end, t.task_index);
                },
                base, height, kSlots);
            status != MP_SUCCESS)
            return status;
        // The last tenth of the progress is left for the geometry and the store.
        MP_ReportProgress(static_cast<float>(i + 1) * 0.9f / static_cast<float>(N));
    }
    // The last pass has index N - 1 and even passes write Q, so an odd N ends in Q: N = 1 in Q, N
    // = 2 in P.
    const unsigned short* dissolved = N % 2 == 1 ? Q.get() : P.get();
    if (const int status = MP_calcPrepareGeometry(width, height, kRow.geometryRow, params); status != MP_SUCCESS)
        return status;
    const int status = MP_storePassResult(kRow, width, height, src, dst, srcBpp, dstBpp, params, dissolved);
    if (status == MP_SUCCESS) MP_ReportProgress(1.0f);
    return status;
}
