#pragma once
// Non-local means: the patch-similarity search over a float copy of the picture that the luminance
// HD denoise and sharpen families, their masked variants and the chrominance filters share, with the
// per-call tables it reads (quality level, noise width, similarity table, float copy).
//
// The search, for the pixel P = (x, y) of a width x height picture, patch radius K and search
// radius L:
// - candidates: the diamond |u - x| + |v - y| <= L, rows top to bottom, each row left to right,
//   limited so that every candidate's patch (taken with P's clipped extent) lies inside the
//   picture; P itself is always a candidate (distance 0);
// - patch: the diamond |dx| + |dy| <= K around P, clipped to the picture (rows -min(K, y) ..
//   min(K, height - 1 - y), in row dy the columns max(-(K - |dy|), -min(K, x)) ..
//   min(K - |dy|, min(K, width - 1 - x))), each offset weighted k(dx, dy) = exp(-(dx^2 + dy^2));
// - distance of a candidate Q, per guide value g (an entry of the copy's pixels: the luminance for
//   the luminance families, each colour for the chrominance filters):
//   D = trunc(Sum k (F_g(Q + d) - F_g(P + d))^2 * (65535 / Sum k)), an index 0..65535 of the
//   similarity table. Distances beyond the table (guide values outside 0..1, luminance weights
//   that sum above 1) are limited to 65535, the last entry; NaN also gives 65535.
// - fast path: a pixel whose whole window lies inside the picture (x - L - K >= 0,
//   x + L + K < width, likewise for y) uses the full diamond with weights pre-normalised to sum
//   65535, D = trunc(Sum w (difference)^2): the same distance up to single-precision rounding (one
//   index step at most, checked by the tests against the clipped formulation).
// The caller weighs the candidates: weigh(i, candidate, D) for pixel x0 + i of the row, candidate
// the candidate's pixel in the copy (stride floats) and D its G distances; per pixel the candidates
// come in the order above. The patch radius is limited to 0..5 and the search radius to 0..40.
//
// The copy and the tables are prepared once per call before the band pass and only read by the
// bands; a search object is read only and serves every band of the call at once. row()'s fast path
// keeps its window block and distances on the band's stack (about 60 KB); rowSums' lanes gather
// their window into a block of 256 KB that each thread allocates once and keeps.
//
// A driver, in outline (MP_LuminanceHD.cpp is the luminance form; a chrominance filter guides by
// the three colours of a 3-float copy, MP_NlmSearch<3> with the guide {0, 1, 2}, one weight each):
//   float* copy = MP_UpdateBuffer(width * height * 4 * sizeof(float));   // null: MP_OUTOFMEMORY
//   status = MP_nlmSimilarityTable(MP_nlmNoiseWidth(s, f, 0.09f), table);
//   status = MP_nlmFloatCopy(src, srcBpp / 2, width, height, params, 4, copy);
//   const MP_NlmSearch<1> search(copy, width, height, 4, {3}, K, L);
//   return MP_RunOperator(row, ..., [&](const MP_OperatorSpan& s) {
//       search.rowSums(s.y, s.x0, s.x1, table, sums, weights, MP_OPERATOR_SPAN);  // zeroed planes
//       // then the effect of each pixel from its sums, into s.e
//   });
// The bands read only the copy, so the driver runs in place without a source copy.
#include <cmath>
#include <cstddef>

#include "MP_Params.h"

inline constexpr int MP_NLM_TABLE_SIZE = 65536;
inline constexpr int MP_NLM_MAX_PATCH = 5;
inline constexpr int MP_NLM_MAX_SEARCH = 40;
inline constexpr float MP_NLM_UNIT = 1.5259022e-05f;  // 1 / 65535 in single precision

// Quality level trunc(9 q + 0.1) limited to 0..9: presets and projects can hold values outside the
// slider's 0..1, and the level tables end at 9 (NaN gives 0).
int MP_nlmQualityLevel(float q);

// Noise width (1 - (1 - f)^0.5) (s s f factor) + 0.000001 in single precision, s the first slider,
// f the preview scale: factor 0.09 for the luminance families (0.09 s^2 + 0.000001 at full size;
// at f = 0.25 about 0.0335 of that). A scale outside 0..1 is limited to it (the power of a
// negative base is not a number).
float MP_nlmNoiseWidth(float s, float f, float factor);

// Similarity table: entry i = exp(-(i c i c) / h^2), c = 1 / 65535, entry 0 is 1; filled on the
// band runners. MP_SUCCESS or MP_CANCELLED (the table is then incomplete).
int MP_nlmSimilarityTable(float h, float* table);

// Float copy of the picture: per pixel R c, G c, B c (c = 1 / 65535) and, when floats is 4, the
// luminance lumr R c + lumg G c + lumb B c. stride: 16-bit values per source pixel. On the band
// runners: MP_SUCCESS or MP_CANCELLED.
int MP_nlmFloatCopy(const unsigned short* src, int stride, int width, int height, const MP_Params* params, int floats,
                    float* copy);

// The tables and the copy of one call, in this order: the similarity table for the noise width of
// the record's first slider (MP_nlmNoiseWidth with factor and previewscalingfactor), the
// "Maskierung" table of splineRow (MP_maskTable) and the float copy (MP_nlmFloatCopy, floats a
// pixel). MP_SUCCESS or MP_CANCELLED.
int MP_nlmPrepare(const unsigned short* src, int stride, int width, int height, const MP_Params* params, float factor,
                  const float* splineRow, int floats, float* similarity, float* mask, float* copy);

// A 0..1 value as a table index: trunc(v 65535) limited to 0..65535 (NaN gives 0).
inline int MP_nlmIndex(float v)
{
    const float s = v * 65535.0f;
    return s > 0.0f ? (s < 65535.0f ? static_cast<int>(s) : 65535) : 0;
}

// One chunk of the summed search (MP_NlmSearch::rowSums): the pixels x0 .. x0 + n - 1 of row y, n at
// most MP_nlmChunkWidth, whose window columns lie inside the picture. With scale 0 the whole window
// lies inside (the fast path's weights); otherwise, for a row near the top or bottom whose own patch
// is whole, the candidate rows are y + vLow .. y + vHigh and the distance is the clipped form's,
// trunc(Sum k d^2 scale) with the taps' plain kernel weights in tapW.
struct MP_NlmChunk {
    const float* copy;
    std::size_t width;
    int height;
    int stride;
    int guides;  // 1 or 3
    const int* guide;
    int patch, search;
    int taps;
    const int* tapX;
    const int* tapY;
    const float* tapW;
    int y, x0, n;
    const float* similarity;
    float* sums;     // plane k (0..2) of the colour sums at sums + k pitch
    float* weights;  // plane g of the weight sums at weights + g pitch
    int pitch;
    int vLow = 0, vHigh = 0;  // with scale only
    float scale = 0.0f;
};
// Pixels per chunk for this shape (a multiple of 16; 0 when the window block does not fit).
int MP_nlmChunkWidth(int guides, const int* guide, int patch, int search);
// Whether the three guide values are the colours R, G, B themselves (their planes serve both).
bool MP_nlmGuidesAreColours(int guides, const int* guide);
// Adds the chunk's candidates to its sums on sixteen lanes; false (nothing added) when the shape
// has no chunk form or the thread's window block could not be had.
bool MP_nlmChunkSums(const MP_NlmChunk& chunk);

// The search of one call (see above) with G guide values per pixel.
template <int G>
class MP_NlmSearch {
public:
    // copy: stride floats a pixel; guide: the offsets of the G guide values within a pixel.
    MP_NlmSearch(const float* copy, int width, int height, int stride, const int (&guide)[G], int patch, int search);

    int patch() const { return m_patch; }
    int search() const { return m_search; }

    // The pixels [x0, x1) of row y; interior runs take the fast path.
    template <class Weigh>
    void row(int y, int x0, int x1, Weigh&& weigh) const;
    // One pixel by the clipped formulation (the reference of the fast path), weigh(0, candidate, D).
    template <class Weigh>
    void pixelClipped(int x, int y, Weigh&& weigh) const;
    // The weighted sums of the pixels [x0, x1) of row y (G is 1 or 3; the copy holds R, G, B at
    // offsets 0..2): for each candidate in the order of row(), with W_g = similarity[D_g],
    //   sums[k pitch + i] += q_k W_(G == 1 ? 0 : k) for the colours k = 0..2, weights[g pitch + i] += W_g,
    // the same operations in the same order as adding row()'s candidates one by one, so the same sums
    // to the bit; interior chunks run on sixteen lanes.
    void rowSums(int y, int x0, int x1, const float* similarity, float* sums, float* weights, int pitch) const;

private:
    template <class Weigh>
    void interiorRun(int y, int x0, int x1, int first, Weigh& weigh) const;

    const float* m_copy;
    int m_width, m_height, m_stride;
    int m_guide[G];
    int m_patch, m_search;
    float m_kernel[2 * MP_NLM_MAX_PATCH + 1][2 * MP_NLM_MAX_PATCH + 1];  // k(dx, dy) at [dy + 5][dx + 5]
    // The full diamond of the fast path: offsets and pre-normalised weights.
    int m_taps = 0;
    int m_tapX[(2 * MP_NLM_MAX_PATCH + 1) * (2 * MP_NLM_MAX_PATCH + 1)];
    int m_tapY[(2 * MP_NLM_MAX_PATCH + 1) * (2 * MP_NLM_MAX_PATCH + 1)];
    float m_tapW[(2 * MP_NLM_MAX_PATCH + 1) * (2 * MP_NLM_MAX_PATCH + 1)];
    // The clipped form of a whole patch: the taps' kernel weights and 65535 over their sum.
    float m_tapK[(2 * MP_NLM_MAX_PATCH + 1) * (2 * MP_NLM_MAX_PATCH + 1)];
    float m_wholeScale = 0.0f;
};

namespace MP_NlmDetail {
// Pixels of one fast-path chunk and the floats of its guide block (rows y - R .. y + R, columns
// x - R .. x + n - 1 + R per guide value, R = K + L), held on the band's stack.
inline constexpr int kChunk = 256;
inline constexpr int kBlockFloats = 12288;
inline int distanceIndex(float d) { return d < 65535.0f ? static_cast<int>(d) : 65535; }
}  // namespace MP_NlmDetail

template <int G>
MP_NlmSearch<G>::MP_NlmSearch(const float* copy, int width, int height, int stride, const int (&guide)[G], int patch,
                              int search)
    : m_copy(copy), m_width(width), m_height(height), m_stride(stride)
{
    for (int g = 0; g < G; ++g) m_guide[g] = guide[g];
    m_patch = patch < 0 ? 0 : (patch > MP_NLM_MAX_PATCH ? MP_NLM_MAX_PATCH : patch);
    m_search = search < 0 ? 0 : (search > MP_NLM_MAX_SEARCH ? MP_NLM_MAX_SEARCH : search);
    const int K = m_patch;
    float sum = 0.0f;
    for (int dy = -MP_NLM_MAX_PATCH; dy <= MP_NLM_MAX_PATCH; ++dy)
        for (int dx = -MP_NLM_MAX_PATCH; dx <= MP_NLM_MAX_PATCH; ++dx) {
            const float k = std::exp(-static_cast<float>(dx * dx + dy * dy));
            m_kernel[dy + MP_NLM_MAX_PATCH][dx + MP_NLM_MAX_PATCH] = k;
            const int ady = dy < 0 ? -dy : dy, adx = dx < 0 ? -dx : dx;
            if (adx + ady <= K) sum += k;
        }
    for (int dy = -K; dy <= K; ++dy) {
        const int r = K - (dy < 0 ? -dy : dy);
        for (int dx = -r; dx <= r; ++dx) {
            m_tapX[m_taps] = dx;
            m_tapY[m_taps] = dy;
            m_tapW[m_taps] = m_kernel[dy + MP_NLM_MAX_PATCH][dx + MP_NLM_MAX_PATCH] * 65535.0f / sum;
            m_tapK[m_taps] = m_kernel[dy + MP_NLM_MAX_PATCH][dx + MP_NLM_MAX_PATCH];
            ++m_taps;
        }
    }
    // As pixelClipped sums the kernel of a patch that no edge clips.
    float whole = 0.0f;
    for (int t = 0; t < m_taps; ++t) whole += m_tapK[t];
    m_wholeScale = 65535.0f / whole;
}

template <int G>
template <class Weigh>
void MP_NlmSearch<G>::pixelClipped(int x, int y, Weigh&& weigh) const
{
    const int K = m_patch, L = m_search, w = m_width, h = m_height;
    const int top = -(y < K ? y : K), bottom = (h - 1 - y < K ? h - 1 - y : K);
    const int left = -(x < K ? x : K), right = (w - 1 - x < K ? w - 1 - x : K);
    float sk = 0.0f;
    for (int dy = top; dy <= bottom; ++dy) {
        const int r = K - (dy < 0 ? -dy : dy);
        for (int dx = (left > -r ? left : -r); dx <= (right < r ? right : r); ++dx)
            sk += m_kernel[dy + MP_NLM_MAX_PATCH][dx + MP_NLM_MAX_PATCH];
    }
    const float scale = 65535.0f / sk;
    const std::size_t s = static_cast<std::size_t>(m_stride);
    const auto at = [&](int xx, int yy) {
        return m_copy + (static_cast<std::size_t>(yy) * static_cast<std::size_t>(w) + static_cast<std::size_t>(xx)) * s;
    };
    // The clipped patch, the same for every candidate: its taps in their order, as float offsets
    // from the patch centre and their weights.
    constexpr int kMaxTaps = (2 * MP_NLM_MAX_PATCH + 1) * (2 * MP_NLM_MAX_PATCH + 1);
    std::ptrdiff_t offset[kMaxTaps];
    float weight[kMaxTaps];
    int taps = 0;
    for (int dy = top; dy <= bottom; ++dy) {
        const int pr = K - (dy < 0 ? -dy : dy);
        for (int dx = (left > -pr ? left : -pr); dx <= (right < pr ? right : pr); ++dx) {
            offset[taps] = (static_cast<std::ptrdiff_t>(dy) * w + dx) * static_cast<std::ptrdiff_t>(s);
            weight[taps] = m_kernel[dy + MP_NLM_MAX_PATCH][dx + MP_NLM_MAX_PATCH];
            ++taps;
        }
    }
    const float* p = at(x, y);
    const int v0 = (y - L > -top ? y - L : -top), v1 = (y + L < h - 1 - bottom ? y + L : h - 1 - bottom);
    for (int v = v0; v <= v1; ++v) {
        const int r = L - (v < y ? y - v : v - y);
        const int u0 = (x - r > -left ? x - r : -left), u1 = (x + r < w - 1 - right ? x + r : w - 1 - right);
        for (int u = u0; u <= u1; ++u) {
            const float* q = at(u, v);
            float sl[G] = {};
            for (int t = 0; t < taps; ++t) {
                const float k = weight[t];
                for (int g = 0; g < G; ++g) {
                    const float d = q[offset[t] + m_guide[g]] - p[offset[t] + m_guide[g]];
                    sl[g] += k * (d * d);
                }
            }
            int D[G];
            for (int g = 0; g < G; ++g) D[g] = MP_NlmDetail::distanceIndex(sl[g] * scale);
            weigh(0, q, static_cast<const int*>(D));
        }
    }
}

// The fast path over the interior columns [x0, x1) of row y (at most kChunk of them): the guide
// values of the window are gathered into a contiguous block, and the distances of one candidate
// offset are formed for the whole run at once (tap after tap, pixel after pixel).
template <int G>
template <class Weigh>
void MP_NlmSearch<G>::interiorRun(int y, int x0, int x1, int first, Weigh& weigh) const
{
    const int L = m_search, R = m_patch + L;
    const int rows = 2 * R + 1;
    const std::size_t s = static_cast<std::size_t>(m_stride);
    float block[MP_NlmDetail::kBlockFloats];
    const int n = x1 - x0, cols = n + 2 * R;
    // The guide values of the chunk's window, row after row, contiguous per guide value.
    for (int g = 0; g < G; ++g)
        for (int r = 0; r < rows; ++r) {
            const float* src = m_copy + (static_cast<std::size_t>(y - R + r) * static_cast<std::size_t>(m_width) +
                                         static_cast<std::size_t>(x0 - R)) *
                                            s +
                               static_cast<std::size_t>(m_guide[g]);
            float* out = block + (g * rows + r) * cols;
            for (int c = 0; c < cols; ++c) out[c] = src[static_cast<std::size_t>(c) * s];
        }
    float dist[G][MP_NlmDetail::kChunk];
    // The squared differences of one candidate offset over the patch rows, each row n + 2K wide: every
    // difference is formed once and shared by the patches that hold it.
    float square[2 * MP_NLM_MAX_PATCH + 1][MP_NlmDetail::kChunk + 2 * MP_NLM_MAX_PATCH];
    const int K = m_patch, taps = m_taps, span = n + 2 * K;
    for (int v = -L; v <= L; ++v) {
        const int hw = L - (v < 0 ? -v : v);
        for (int u = -hw; u <= hw; ++u) {
            for (int g = 0; g < G; ++g) {
                for (int dy = -K; dy <= K; ++dy) {
                    const float* p = block + (g * rows + R + dy) * cols + R - K;
                    const float* q = p + v * cols + u;
                    float* e = square[dy + K];
                    for (int j = 0; j < span; ++j) {
                        const float d = q[j] - p[j];
                        e[j] = d * d;
                    }
                }
                float* d = dist[g];
                for (int i = 0; i < n; ++i) d[i] = 0.0f;
                for (int t = 0; t < taps; ++t) {
                    const float wt = m_tapW[t];
                    const float* e = square[m_tapY[t] + K] + K + m_tapX[t];
                    for (int i = 0; i < n; ++i) d[i] += wt * e[i];
                }
            }
            const float* cand = m_copy + (static_cast<std::size_t>(y + v) * static_cast<std::size_t>(m_width) +
                                          static_cast<std::size_t>(x0 + u)) *
                                             s;
            for (int i = 0; i < n; ++i) {
                int D[G];
                for (int g = 0; g < G; ++g) D[g] = MP_NlmDetail::distanceIndex(dist[g][i]);
                weigh(first + i, cand + static_cast<std::size_t>(i) * s, static_cast<const int*>(D));
            }
        }
    }
}

template <int G>
void MP_NlmSearch<G>::rowSums(int y, int x0, int x1, const float* similarity, float* sums, float* weights,
                              int pitch) const
{
    static_assert(G == 1 || G == 3, "the summed search weighs the colours by one guide or by their own");
    const auto add = [&](int i, const float* q, const int* D) {
        for (int k = 0; k < 3; ++k) {
            const float W = similarity[D[G == 1 ? 0 : k]];
            sums[k * pitch + i] += q[k] * W;
        }
        for (int g = 0; g < G; ++g) weights[g * pitch + i] += similarity[D[g]];
    };
    const int R = m_patch + m_search, K = m_patch;
    int a = x0, b = x0;  // the columns [a, b) on lanes: row()'s interior, or a near row's
    int chunk = MP_NlmDetail::kBlockFloats / (G * (2 * R + 1)) - 2 * R;
    const int lanes = MP_nlmChunkWidth(G, m_guide, m_patch, m_search);
    const bool inside = y - R >= 0 && y + R < m_height && chunk >= 16;
    // A row near the top or bottom whose own patch is whole: its interior columns take the clipped
    // form on lanes, with the candidate rows the picture holds.
    const bool near = !inside && lanes > 0 && y >= K && y + K < m_height;
    if (inside || near) {
        a = x0 > R ? x0 : R;
        if (a > x1) a = x1;
        b = x1 < m_width - R ? x1 : m_width - R;
        if (b < a) b = a;
    }
    for (int x = x0; x < a; ++x) pixelClipped(x, y, [&](int, const float* q, const int* D) { add(x - x0, q, D); });
    if (chunk > MP_NlmDetail::kChunk) chunk = MP_NlmDetail::kChunk;
    for (int c = a; c < b;) {
        const int step = lanes > 0 ? lanes : chunk;
        const int e = b - c > step ? c + step : b;
        MP_NlmChunk job{};
        job.copy = m_copy, job.width = static_cast<std::size_t>(m_width), job.height = m_height;
        job.stride = m_stride;
        job.guides = G, job.guide = m_guide, job.patch = m_patch, job.search = m_search;
        job.taps = m_taps, job.tapX = m_tapX, job.tapY = m_tapY, job.tapW = near ? m_tapK : m_tapW;
        job.y = y, job.x0 = c, job.n = e - c, job.similarity = similarity;
        job.sums = sums + (c - x0), job.weights = weights + (c - x0), job.pitch = pitch;
        if (near) {
            job.vLow = K - y > -m_search ? K - y : -m_search;
            job.vHigh = m_height - 1 - K - y < m_search ? m_height - 1 - K - y : m_search;
            job.scale = m_wholeScale;
            if (!MP_nlmChunkSums(job))
                for (int x = c; x < e; ++x)
                    pixelClipped(x, y, [&](int, const float* q, const int* D) { add(x - x0, q, D); });
            c = e;
            continue;
        }
        if (lanes == 0 || !MP_nlmChunkSums(job))
            for (int f = c; f < e; f += chunk) {
                const int g = e - f > chunk ? f + chunk : e;
                interiorRun(y, f, g, f - x0, add);
            }
        c = e;
    }
    for (int x = b; x < x1; ++x) pixelClipped(x, y, [&](int, const float* q, const int* D) { add(x - x0, q, D); });
}

template <int G>
template <class Weigh>
void MP_NlmSearch<G>::row(int y, int x0, int x1, Weigh&& weigh) const
{
    const int R = m_patch + m_search;
    int a = x0, b = x0;  // the interior columns [a, b) of the run
    const bool rowInside = y - R >= 0 && y + R < m_height;
    int chunk = MP_NlmDetail::kBlockFloats / (G * (2 * R + 1)) - 2 * R;
    if (chunk > MP_NlmDetail::kChunk) chunk = MP_NlmDetail::kChunk;
    if (rowInside && chunk >= 16) {
        a = x0 > R ? x0 : R;
        if (a > x1) a = x1;
        b = x1 < m_width - R ? x1 : m_width - R;
        if (b < a) b = a;
    }
    for (int x = x0; x < a; ++x) pixelClipped(x, y, [&](int, const float* q, const int* D) { weigh(x - x0, q, D); });
    for (int c = a; c < b; c += chunk) {
        const int e = b - c > chunk ? c + chunk : b;
        interiorRun(y, c, e, c - x0, weigh);
    }
    for (int x = b; x < x1; ++x) pixelClipped(x, y, [&](int, const float* q, const int* D) { weigh(x - x0, q, D); });
}
