#include "MP_NonLocalMeans.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <new>

#include "MP_Avx2.h"
#include "MP_RadiusWindow.h"
#include "MP_Task.h"

int MP_nlmQualityLevel(float q)
{
    const float level = q * 9.0f + 0.1f;
    if (!(level > 0.0f)) return 0;  // NaN and negative values: the lowest level
    return level < 9.0f ? static_cast<int>(level) : 9;
}

float MP_nlmNoiseWidth(float s, float f, float factor)
{
    if (!(f > 0.0f)) f = 0.0f;  // (1 - f)^0.5 needs 1 - f >= 0, and NaN has no level
    if (f > 1.0f) f = 1.0f;
    return (1.0f - std::pow(1.0f - f, 0.5f)) * (s * s * f * factor) + 0.000001f;
}

int MP_nlmSimilarityTable(float h, float* table)
{
    const float inverse = 1.0f / (h * h);
    return MP_ForEachBand(MP_NLM_TABLE_SIZE, [=](int i0, int i1, int) {
        for (int i = i0; i < i1; ++i) {
            const float v = static_cast<float>(i);
            const float t = v * (v * MP_NLM_UNIT) * MP_NLM_UNIT;
            table[i] = std::exp(-t * inverse);
        }
    });
}

int MP_nlmFloatCopy(const unsigned short* src, int stride, int width, int height, const MP_Params* params, int floats,
                    float* copy)
{
    const float lr = params->lumr, lg = params->lumg, lb = params->lumb;
    const std::size_t w = static_cast<std::size_t>(width);
    return MP_ForEachBand(height, [=](int y0, int y1, int) {
        for (int y = y0; y < y1; ++y) {
            const unsigned short* s = src + static_cast<std::size_t>(y) * w * static_cast<std::size_t>(stride);
            float* out = copy + static_cast<std::size_t>(y) * w * static_cast<std::size_t>(floats);
            for (std::size_t x = 0; x < w; ++x, s += stride, out += floats) {
                const float r = static_cast<float>(s[0]) * MP_NLM_UNIT;
                const float g = static_cast<float>(s[1]) * MP_NLM_UNIT;
                const float b = static_cast<float>(s[2]) * MP_NLM_UNIT;
                out[0] = r;
                out[1] = g;
                out[2] = b;
                if (floats > 3) out[3] = lr * r + lg * g + lb * b;
            }
        }
    });
}

int MP_nlmPrepare(const unsigned short* src, int stride, int width, int height, const MP_Params* params, float factor,
                  const float* splineRow, int floats, float* similarity, float* mask, float* copy)
{
    int status =
        MP_nlmSimilarityTable(MP_nlmNoiseWidth(params->p[0][0], params->previewscalingfactor, factor), similarity);
    if (status == MP_SUCCESS) status = MP_maskTable(splineRow, mask);
    if (status == MP_SUCCESS) status = MP_nlmFloatCopy(src, stride, width, height, params, floats, copy);
    return status;
}

namespace {

constexpr int kLanes = 16;
typedef float Lanes __attribute__((vector_size(4 * kLanes)));
typedef int LaneIndices __attribute__((vector_size(4 * kLanes)));

// Floats of the per-thread window block: the guide planes and the colour planes of one chunk.
constexpr int kScratchFloats = 65536;
constexpr int kMaxChunk = 256;
constexpr int kGroup = 4 * kLanes;  // chunks are padded to whole groups of four vectors

inline __attribute__((always_inline)) Lanes loadLanes(const float* p)
{
    Lanes v;
    std::memcpy(&v, p, sizeof(v));
    return v;
}

inline __attribute__((always_inline)) void storeLanes(float* p, Lanes v) { std::memcpy(p, &v, sizeof(v)); }

// Lane picks of two vectors a, b (index i < 16 takes a[i], i >= 16 takes b[i - 16]) for the split of
// four-float pixels into planes; the indices are constants, as both compilers' shuffle built-in needs them.
// pickLow: floats 0 and 1 of eight pixels, pickHigh: floats 2 and 3; pickFirst and pickSecond join
// the first and second halves of two such picks.
inline __attribute__((always_inline)) Lanes pickLow(Lanes a, Lanes b)
{
    return __builtin_shufflevector(a, b, 0, 4, 8, 12, 16, 20, 24, 28, 1, 5, 9, 13, 17, 21, 25, 29);
}
inline __attribute__((always_inline)) Lanes pickHigh(Lanes a, Lanes b)
{
    return __builtin_shufflevector(a, b, 2, 6, 10, 14, 18, 22, 26, 30, 3, 7, 11, 15, 19, 23, 27, 31);
}
inline __attribute__((always_inline)) Lanes pickFirst(Lanes a, Lanes b)
{
    return __builtin_shufflevector(a, b, 0, 1, 2, 3, 4, 5, 6, 7, 16, 17, 18, 19, 20, 21, 22, 23);
}
inline __attribute__((always_inline)) Lanes pickSecond(Lanes a, Lanes b)
{
    return __builtin_shufflevector(a, b, 8, 9, 10, 11, 12, 13, 14, 15, 24, 25, 26, 27, 28, 29, 30, 31);
}

float* threadScratch()
{
    thread_local std::unique_ptr<float[]> scratch;
    if (!scratch) scratch.reset(new (std::nothrow) float[kScratchFloats]);
    return scratch.get();
}

// The planes of the chunk's window: G guide planes, then (when the guides are not the colours
// themselves) three colour planes, each rows x cols, columns from x0 - R; columns past the picture's
// run (the last group's spare lanes) hold 0. S and P: the copy's floats a pixel and the planes,
// known for the drivers' two layouts (0: as the call says).
template <int S, int P>
inline __attribute__((always_inline)) void gatherBlock(const MP_NlmChunk& c, int planes, int rows, int cols, int R,
                                                       float* block)
{
    const std::size_t s = static_cast<std::size_t>(S > 0 ? S : c.stride);
    const int np = P > 0 ? P : planes;
    const int used = c.n + 2 * R;
    const std::size_t plane = static_cast<std::size_t>(rows) * static_cast<std::size_t>(cols);
    int offset[7];
    for (int p = 0; p < np; ++p) offset[p] = p < c.guides ? c.guide[p] : p - c.guides;
    for (int r = 0; r < rows; ++r) {
        if (c.y - R + r < 0 || c.y - R + r >= c.height) {  // a near row's window: never read
            for (int p = 0; p < np; ++p)
                for (int k = 0; k < cols; ++k) block[p * plane + static_cast<std::size_t>(r) * cols + k] = 0.0f;
            continue;
        }
        const float* src =
            c.copy + (static_cast<std::size_t>(c.y - R + r) * c.width + static_cast<std::size_t>(c.x0 - R)) * s;
        float* out = block + static_cast<std::size_t>(r) * cols;
        int k = 0;
        if constexpr (S == 4 && P == 4) {
            // Sixteen pixels from four vectors, split into the four planes (offsets 3, 0, 1, 2).
            for (; k + kLanes <= used; k += kLanes) {
                const float* px = src + static_cast<std::size_t>(k) * 4;
                const Lanes a = loadLanes(px), b = loadLanes(px + kLanes), c2 = loadLanes(px + 2 * kLanes),
                            d = loadLanes(px + 3 * kLanes);
                const Lanes ab01 = pickLow(a, b), ab23 = pickHigh(a, b);
                const Lanes cd01 = pickLow(c2, d), cd23 = pickHigh(c2, d);
                const std::size_t at = static_cast<std::size_t>(k);
                storeLanes(out + at, pickSecond(ab23, cd23));  // luminance
                storeLanes(out + plane + at, pickFirst(ab01, cd01));
                storeLanes(out + 2 * plane + at, pickSecond(ab01, cd01));
                storeLanes(out + 3 * plane + at, pickFirst(ab23, cd23));
            }
        }
        // Every plane of a pixel from one read of it.
        for (; k < used; ++k) {
            const float* px = src + static_cast<std::size_t>(k) * s;
            for (int p = 0; p < np; ++p) out[p * plane + static_cast<std::size_t>(k)] = px[offset[p]];
        }
        for (int p = 0; p < np; ++p)
            for (int k = used; k < cols; ++k) out[p * plane + static_cast<std::size_t>(k)] = 0.0f;
    }
}

// Inlined into each clone of chunkSumsOf, so each is compiled for its clone's lanes. Group after
// group of 64 pixels, every candidate of the group in turn: the group's sums stay in registers.
template <int G>
inline __attribute__((always_inline)) void chunkSums(const MP_NlmChunk& c, const float* block, int rows, int cols,
                                                     bool ownColours)
{
    constexpr int V = kGroup / kLanes;  // vectors a group
    const int K = c.patch, L = c.search, R = K + L, n = c.n;
    // The squared differences of a patch row that a group reads (64 + 2K), in whole vectors.
    const int span = kGroup + kLanes;
    const std::size_t plane = static_cast<std::size_t>(rows) * static_cast<std::size_t>(cols);
    const float* colour = ownColours ? block + static_cast<std::size_t>(G) * plane : block;
    const float* table = c.similarity;
    const int taps = c.taps;
    alignas(64) float square[2 * MP_NLM_MAX_PATCH + 1][kGroup + kLanes];
    static_assert(2 * MP_NLM_MAX_PATCH <= kLanes, "a group's squared differences fit whole vectors");
    alignas(64) int D[G][kGroup];
    // Where each tap reads its squared differences.
    const float* tap[(2 * MP_NLM_MAX_PATCH + 1) * (2 * MP_NLM_MAX_PATCH + 1)];
    for (int t = 0; t < taps; ++t) tap[t] = square[c.tapY[t] + K] + K + c.tapX[t];
    const LaneIndices last = LaneIndices{} + 65535;
    const Lanes limit = Lanes{} + 65535.0f;
    const float scale = c.scale;
    const bool clipped = scale != 0.0f;  // the clipped form: plain weights, then the scale
    const int vLow = clipped ? c.vLow : -L, vHigh = clipped ? c.vHigh : L;
    for (int i = 0; i < n; i += kGroup) {
        const int valid = n - i < kGroup ? n - i : kGroup;
        // The group's sums as they stand (the lanes past the run start at 0 and are not stored).
        alignas(64) float held[3 + G][kGroup];
        for (int k = 0; k < 3 + G; ++k) {
            const float* from = k < 3 ? c.sums + k * c.pitch + i : c.weights + (k - 3) * c.pitch + i;
            for (int j = 0; j < kGroup; ++j) held[k][j] = j < valid ? from[j] : 0.0f;
        }
        Lanes S[3][V], Z[G][V];
#pragma GCC unroll 4
        for (int e = 0; e < V; ++e) {
            for (int k = 0; k < 3; ++k) S[k][e] = loadLanes(held[k] + e * kLanes);
            for (int g = 0; g < G; ++g) Z[g][e] = loadLanes(held[3 + g] + e * kLanes);
        }
        for (int v = vLow; v <= vHigh; ++v) {
            const int hw = L - (v < 0 ? -v : v);
            for (int u = -hw; u <= hw; ++u) {
                for (int g = 0; g < G; ++g) {
                    // The squared differences of this candidate offset over the patch rows, shared by
                    // the taps.
                    for (int dy = -K; dy <= K; ++dy) {
                        const float* p = block + (static_cast<std::size_t>(g) * rows + R + dy) * cols + R - K + i;
                        const float* q = p + v * cols + u;
                        float* e = square[dy + K];
                        for (int j = 0; j < span; ++j) {
                            const float d = q[j] - p[j];
                            e[j] = d * d;
                        }
                    }
                    // Four vectors at once: each lane still adds its taps in their order.
                    Lanes d0 = Lanes{}, d1 = Lanes{}, d2 = Lanes{}, d3 = Lanes{};
                    for (int t = 0; t < taps; ++t) {
                        const float* e = tap[t];
                        const float w = c.tapW[t];
                        d0 = d0 + w * loadLanes(e);
                        d1 = d1 + w * loadLanes(e + kLanes);
                        d2 = d2 + w * loadLanes(e + 2 * kLanes);
                        d3 = d3 + w * loadLanes(e + 3 * kLanes);
                    }
                    if (clipped) {
                        d0 = d0 * scale;
                        d1 = d1 * scale;
                        d2 = d2 * scale;
                        d3 = d3 * scale;
                    }
                    // trunc below the table's end, else its last entry (NaN too)
                    const LaneIndices i0 = d0 < limit ? __builtin_convertvector(d0, LaneIndices) : last;
                    const LaneIndices i1 = d1 < limit ? __builtin_convertvector(d1, LaneIndices) : last;
                    const LaneIndices i2 = d2 < limit ? __builtin_convertvector(d2, LaneIndices) : last;
                    const LaneIndices i3 = d3 < limit ? __builtin_convertvector(d3, LaneIndices) : last;
                    std::memcpy(D[g], &i0, sizeof(i0));
                    std::memcpy(D[g] + kLanes, &i1, sizeof(i1));
                    std::memcpy(D[g] + 2 * kLanes, &i2, sizeof(i2));
                    std::memcpy(D[g] + 3 * kLanes, &i3, sizeof(i3));
                }
                const float* q = colour + static_cast<std::size_t>(R + v) * cols + static_cast<std::size_t>(R + u + i);
#pragma GCC unroll 4
                for (int e = 0; e < V; ++e) {
                    Lanes W[G];
                    for (int g = 0; g < G; ++g) {
                        alignas(64) float w[kLanes];
#pragma GCC unroll 1
                        for (int l = 0; l < kLanes; ++l) w[l] = table[D[g][e * kLanes + l]];
                        W[g] = loadLanes(w);
                    }
                    for (int k = 0; k < 3; ++k)
                        S[k][e] = S[k][e] + loadLanes(q + k * plane + e * kLanes) * W[G == 1 ? 0 : k];
                    for (int g = 0; g < G; ++g) Z[g][e] = Z[g][e] + W[g];
                }
            }
        }
#pragma GCC unroll 4
        for (int e = 0; e < V; ++e) {
            for (int k = 0; k < 3; ++k) storeLanes(held[k] + e * kLanes, S[k][e]);
            for (int g = 0; g < G; ++g) storeLanes(held[3 + g] + e * kLanes, Z[g][e]);
        }
        for (int k = 0; k < 3 + G; ++k) {
            float* to = k < 3 ? c.sums + k * c.pitch + i : c.weights + (k - 3) * c.pitch + i;
            for (int j = 0; j < valid; ++j) to[j] = held[k][j];
        }
    }
}

#if MP_HAVE_AVX2_PATH
__attribute__((target_clones("avx512f", "avx2", "default")))
#endif
void chunkSumsOf(const MP_NlmChunk& c, float* block, int planes, int rows, int cols, bool ownColours)
{
    const int R = c.patch + c.search;
    if (c.stride == 4 && planes == 4 && c.guide[0] == 3)
        gatherBlock<4, 4>(c, planes, rows, cols, R, block);  // luminance, then R, G, B
    else if (c.stride == 3 && planes == 3)
        gatherBlock<3, 3>(c, planes, rows, cols, R, block);  // the colours as their own guides
    else
        gatherBlock<0, 0>(c, planes, rows, cols, R, block);
    if (c.guides == 1) return chunkSums<1>(c, block, rows, cols, ownColours);
    chunkSums<3>(c, block, rows, cols, ownColours);
}

}  // namespace

int MP_nlmChunkWidth(int guides, const int* guide, int patch, int search)
{
    const int R = patch + search, rows = 2 * R + 1;
    const int planes = guides + (MP_nlmGuidesAreColours(guides, guide) ? 0 : 3);
    int chunk = kScratchFloats / (planes * rows) - 2 * R - kLanes;
    if (chunk > kMaxChunk) chunk = kMaxChunk;
    return chunk < kGroup ? 0 : chunk - chunk % kGroup;
}

bool MP_nlmGuidesAreColours(int guides, const int* guide)
{
    return guides == 3 && guide[0] == 0 && guide[1] == 1 && guide[2] == 2;
}

bool MP_nlmChunkSums(const MP_NlmChunk& c)
{
    if ((c.guides != 1 && c.guides != 3) || c.n <= 0 || c.n > kMaxChunk) return false;
    float* block = threadScratch();
    if (!block) return false;
    const int R = c.patch + c.search, rows = 2 * R + 1;
    // Whole groups, and a vector more for the squared differences of the last one.
    const int cols = (c.n + kGroup - 1) / kGroup * kGroup + 2 * R + kLanes;
    const bool ownColours = !MP_nlmGuidesAreColours(c.guides, c.guide);
    const int planes = c.guides + (ownColours ? 3 : 0);
    if (static_cast<long long>(planes) * rows * cols > kScratchFloats) return false;
    chunkSumsOf(c, block, planes, rows, cols, ownColours);
    return true;
}
