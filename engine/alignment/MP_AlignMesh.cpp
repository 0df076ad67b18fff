// Local mesh alignment: a grid of nodes, each moved to the best match of a sparse diamond template of
// the reference bitmap, then the exposure warped cell by cell (two triangles a cell).
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <new>
#include <vector>

#include "MP_AlignFrame.h"
#include "MP_AlignSettings.h"
#include "MP_Alignment.h"
#include "MP_Arguments.h"
#include "MP_Sampling.h"
#include "MP_Settings.h"
#include "MP_Status.h"

using MP_AlignFrame::alternating;
using std::size_t;

namespace {

constexpr int kMaxNodes = MP_ALIGN_MESH_MAX_NODES;

inline int clampi(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }

struct Point {
    float x, y;
};

// grid and found are parallel row-major arrays of n * n points, so n has to be set before at() is
// used. found minus grid is the displacement of a node: the output at the grid point is filled
// from the exposure at the found point.
struct Mesh {
    int n = 0;                 // nodes per side
    std::vector<Point> grid;   // grid positions
    std::vector<Point> found;  // matched exposure positions
    Point& at(std::vector<Point>& v, int r, int c) { return v[static_cast<size_t>(r) * n + c]; }
};

struct Diamond {
    int K = 0;
    std::vector<int> dx, dy;                    // offsets of the template positions, row by row
    std::vector<int> rowQ, rowStart, rowCount;  // per row (dy = -K + 4 i): half-width, first position, count
    int size() const { return static_cast<int>(dx.size()); }
};

// K = 10 gives rows at -10, -6, -2, 2, 6, 10 with half-widths 0, 4, 8, 8, 4, 0, so 1 + 3 + 5 + 5 +
// 3 + 1 = 18 positions. A row runs from -q to q, which makes it symmetric about the centre.
Diamond makeDiamond(int K)
{
    Diamond d;
    d.K = K;
    for (int oy = -K; oy <= K; oy += 4) {
        const int q = K - std::abs(oy);
        d.rowQ.push_back(q);
        d.rowStart.push_back(d.size());
        for (int ox = -q; ox <= q; ox += 4) {
            d.dx.push_back(ox);
            d.dy.push_back(oy);
        }
        d.rowCount.push_back(d.size() - d.rowStart.back());
    }
    return d;
}

// The bitmap split into its 16 sub-lattices of every fourth column and row: the diamond's positions
// of one candidate lie on one or two of them, so each diamond row becomes a run of adjacent bytes.
struct PhasePlanes {
    // Pixel (x, y) lies in data[x & 3][y & 3] at (y >> 2) * cols[x & 3] + (x >> 2). The pointers
    // lead into the storage given to build, which has to outlive the searches.
    const unsigned char* data[4][4] = {};  // [column phase][row phase]
    size_t cols[4] = {};

    // storage: width * height bytes (the sub-lattices together hold every pixel once).
    void build(const unsigned char* bitmap, int width, int height, unsigned char* storage)
    {
        size_t rows[4];
        for (int p = 0; p < 4; ++p) {
            // Counts the columns x with x % 4 == p. Width 10 gives 3, 3, 2, 2, which adds up to 10
            // again.
            cols[p] = width > p ? static_cast<size_t>(width - p + 3) / 4 : 0;
            rows[p] = height > p ? static_cast<size_t>(height - p + 3) / 4 : 0;
        }
        unsigned char* next = storage;
        unsigned char* plane[4][4];
        for (int py = 0; py < 4; ++py)
            for (int px = 0; px < 4; ++px) {
                plane[px][py] = next;
                data[px][py] = next;
                next += cols[px] * rows[py];
            }
        const size_t w = static_cast<size_t>(width);
        for (int y = 0; y < height; ++y) {
            const unsigned char* in = bitmap + static_cast<size_t>(y) * w;
            const size_t r = static_cast<size_t>(y >> 2);
            unsigned char* out[4];
            for (int px = 0; px < 4; ++px) out[px] = plane[px][y & 3] + r * cols[px];
            int x = 0;
            for (size_t j = 0; x + 3 < width; ++j, x += 4) {
                out[0][j] = in[x];
                out[1][j] = in[x + 1];
                out[2][j] = in[x + 2];
                out[3][j] = in[x + 3];
            }
            for (; x < width; ++x) out[x & 3][x >> 2] = in[x];
        }
    }
};

// One search setup shared by the nodes of a mesh; it borrows its pointers and frees nothing. A
// match is a reference byte equal to the exposure byte at the same diamond position. refAt and
// bmpAt clamp coordinates, so positions past the edge repeat the border pixel.
struct MeshSearch {
    const unsigned char* ref;
    const unsigned char* bmp;
    int width, height;
    const Diamond* diamond;
    int required;               // m0
    int stopAfter;              // MP_align_detail_equallines_stop
    const PhasePlanes* planes;  // null: the positions are read one by one

    unsigned char refAt(int x, int y) const
    {
        return ref[static_cast<size_t>(clampi(y, 0, height - 1)) * static_cast<size_t>(width) +
                   static_cast<size_t>(clampi(x, 0, width - 1))];
    }
    unsigned char bmpAt(int x, int y) const
    {
        return bmp[static_cast<size_t>(clampi(y, 0, height - 1)) * static_cast<size_t>(width) +
                   static_cast<size_t>(clampi(x, 0, width - 1))];
    }

    // Moves `node` (grid position `g`) to the best candidate within +-rx, +-ry.
    void searchNode(Point g, Point& node, int rx, int ry, std::vector<unsigned char>& tmpl,
                    std::vector<std::ptrdiff_t>& offsets) const
    {
        const int X = static_cast<int>(g.x), Y = static_cast<int>(g.y);
        const int T = diamond->size();
        tmpl.resize(static_cast<size_t>(T));
        offsets.resize(static_cast<size_t>(T));
        for (int i = 0; i < T; ++i) {
            tmpl[static_cast<size_t>(i)] =
                refAt(X + diamond->dx[static_cast<size_t>(i)], Y + diamond->dy[static_cast<size_t>(i)]);
            offsets[static_cast<size_t>(i)] = static_cast<std::ptrdiff_t>(diamond->dy[static_cast<size_t>(i)]) * width +
                                              diamond->dx[static_cast<size_t>(i)];
        }
        const int K = diamond->K;
        // Five pixels, the centre and its neighbours two pixels away, act as a cheap first test: a
        // candidate that differs in one of them is dropped before the diamond is counted.
        const unsigned char c0 = refAt(X, Y), cl = refAt(X - 2, Y), cr = refAt(X + 2, Y), cu = refAt(X, Y - 2),
                            cd = refAt(X, Y + 2);
        const int maxMisses = T - required;
        // Starting at required means that a candidate has to beat the threshold, not just reach
        // it. With T = 18 and required = 16, maxMisses is 2, so 17 or 18 matches are needed. If no
        // candidate qualifies, node keeps the value it came with.
        int best = required;
        int unchanged = 0;
        // Rows and columns are tried from the centre outwards, and a later candidate has to score
        // strictly higher, so among equal scores the one with the smaller vertical, then the
        // smaller horizontal shift stays. A perfect score ends the search.
        for (int k = 0; k <= 2 * ry && best < T; ++k) {
            const int dy = alternating(k);
            const int cy = Y + dy;
            bool improved = false;
            if (cy >= 0 && cy < height) {
                for (int j = 0; j <= 2 * rx && best < T; ++j) {
                    const int dx = alternating(j);
                    const int cx = X + dx;
                    if (cx < 0 || cx >= width) continue;
                    if (bmpAt(cx, cy) != c0 || bmpAt(cx - 2, cy) != cl || bmpAt(cx + 2, cy) != cr ||
                        bmpAt(cx, cy - 2) != cu || bmpAt(cx, cy + 2) != cd)
                        continue;
                    int misses = 0;
                    // The diamond can be read without clamping only when it lies wholly inside the
                    // picture; near the edge the slower loop below goes through bmpAt.
                    if (cx - K >= 0 && cx + K < width && cy - K >= 0 && cy + K < height) {
                        if (planes) {
                            // Row by row over adjacent bytes; a candidate that reached maxMisses
                            // loses whatever the rest would add.
                            const int py = (cy - K) & 3;
                            // Template rows are 4 pixels apart, so they share the row phase py and
                            // sit on consecutive rows of a plane. The column phase is taken anew
                            // per row, as the half-widths can differ modulo 4.
                            const size_t prow = static_cast<size_t>((cy - K) >> 2);
                            const int rows = static_cast<int>(diamond->rowQ.size());
                            for (int i = 0; i < rows && misses < maxMisses; ++i) {
                                const int x0 = cx - diamond->rowQ[static_cast<size_t>(i)];
                                const int px = x0 & 3;
                                const unsigned char* a = planes->data[px][py] +
                                                         (prow + static_cast<size_t>(i)) * planes->cols[px] +
                                                         static_cast<size_t>(x0 >> 2);
                                const unsigned char* b = tmpl.data() + diamond->rowStart[static_cast<size_t>(i)];
                                const int n = diamond->rowCount[static_cast<size_t>(i)];
                                int m = 0;
                                for (int q = 0; q < n; ++q) m += a[q] != b[q];
                                // The limit is checked between rows, so misses can overshoot
                                // maxMisses here. That changes nothing: such a candidate is
                                // refused below, and one that passes was counted in full,
                                // whichever of the three loops did it.
                                misses += m;
                            }
                        } else {
                            const unsigned char* centre =
                                bmp + static_cast<size_t>(cy) * static_cast<size_t>(width) + cx;
                            for (int i = 0; i < T && misses < maxMisses; ++i)
                                misses += centre[offsets[static_cast<size_t>(i)]] != tmpl[static_cast<size_t>(i)];
                        }
                    } else {
                        for (int i = 0; i < T && misses < maxMisses; ++i)
                            misses += bmpAt(cx + diamond->dx[static_cast<size_t>(i)],
                                            cy + diamond->dy[static_cast<size_t>(i)]) != tmpl[static_cast<size_t>(i)];
                    }
                    const int score = T - misses;
                    if (misses < maxMisses && score > best) {
                        best = score;
                        node = {g.x + static_cast<float>(dx), g.y + static_cast<float>(dy)};
                        improved = true;
                    }
                }
            }
            // A candidate row outside the picture counts as unchanged too. The search gives up
            // after stopAfter + 1 successive rows without improvement; with stopAfter = 2 the
            // third one ends it.
            if (improved) {
                unchanged = 0;
            } else if (++unchanged > stopAfter) {
                break;
            }
        }
    }
};

// Draws the triangle whose output corners are d[0..2] (grid positions) from the exposure at the
// source corners s[0..2].
void warpTriangle(const unsigned short* in, unsigned short* out, int width, int height, const Point d[3],
                  const Point s[3], int interpolation)
{
    // Corners sorted by output y.
    int o[3] = {0, 1, 2};
    // Sorting indices instead of points lets the source corners follow the same order, so a corner
    // keeps its match. Afterwards D0.y <= D1.y <= D2.y.
    std::sort(o, o + 3, [&](int a, int b) { return d[a].y < d[b].y; });
    const Point D0 = d[o[0]], D1 = d[o[1]], D2 = d[o[2]];
    const Point S0 = s[o[0]], S1 = s[o[1]], S2 = s[o[2]];
    if (!(D2.y > D0.y)) return;

    // Position along an edge (a -> b) at output row y: output x and source point.
    struct EdgePoint {
        float x;
        Point src;
    };
    auto along = [](Point da, Point db, Point sa, Point sb, float y) {
        const float t = db.y != da.y ? (y - da.y) / (db.y - da.y) : 0.0f;
        return EdgePoint{da.x + (db.x - da.x) * t, {sa.x + (sb.x - sa.x) * t, sa.y + (sb.y - sa.y) * t}};
    };

    const size_t w = static_cast<size_t>(width);
    // Both end rows are included, as are the columns xStart and xEnd, so that neighbouring
    // triangles leave no gap between them. Pixels on a common edge can be written twice.
    const int yTop = static_cast<int>(D0.y), yBottom = static_cast<int>(D2.y);
    for (int y = std::max(0, yTop); y <= yBottom && y < height; ++y) {
        const float fy = static_cast<float>(y);
        // The long edge D0 -> D2 and the short edge of this half.
        const EdgePoint a = along(D0, D2, S0, S2, fy);
        const EdgePoint b = fy < D1.y ? along(D0, D1, S0, S1, fy) : along(D1, D2, S1, S2, fy);
        const EdgePoint& l = a.x <= b.x ? a : b;
        const EdgePoint& r = a.x <= b.x ? b : a;
        const int xStart = std::max(0, static_cast<int>(l.x));
        const int xEnd = std::min(static_cast<int>(r.x), width - 1);
        if (xEnd < xStart) continue;
        const float span = r.x - l.x;
        const float stepX = span > 0.0f ? (r.src.x - l.src.x) / span : 0.0f;
        const float stepY = span > 0.0f ? (r.src.y - l.src.y) / span : 0.0f;
        // The row starts at a whole pixel, not at the edge itself, and the source point is moved
        // by the same amount. With l.x = 12.75, xStart is 12 and off is -0.75; with l.x = -3,
        // xStart is 0 and off is 3.
        const float off = static_cast<float>(xStart) - l.x;
        const float sx = l.src.x + stepX * off, sy = l.src.y + stepY * off;
        const int rowY = static_cast<int>(sy);
        if (rowY < 0 || rowY >= height || !(sy > -1.0f)) continue;  // source row at the left end outside
        unsigned short* dst = out + static_cast<size_t>(y) * w * 3;
        if (interpolation > 0) {
            constexpr int kChunk = 256;
            float xs[kChunk], ys[kChunk];
            for (int x0 = xStart; x0 <= xEnd; x0 += kChunk) {
                const int n = std::min(kChunk, xEnd + 1 - x0);
                for (int k = 0; k < n; ++k) {
                    // Computed from the start of the row instead of by repeated addition, so
                    // rounding errors do not pile up along the row.
                    const float t = static_cast<float>(x0 + k - xStart);
                    xs[k] = sx + stepX * t;
                    ys[k] = sy + stepY * t;
                }
                MP_AlignFrame::alignSampleRow(in, width, height, xs, ys, 0.0f, n, dst + static_cast<size_t>(x0) * 3);
            }
        } else {
            // Fixed point with 14 fraction bits, offset by one half so that the shift gives the nearest pixel.
            std::int64_t fx = static_cast<std::int64_t>(std::floor(sx * 16384.0f)) + 8192;
            std::int64_t fyy = static_cast<std::int64_t>(std::floor(sy * 16384.0f)) + 8192;
            const std::int64_t dfx = static_cast<std::int64_t>(stepX * 16384.0f);
            const std::int64_t dfy = static_cast<std::int64_t>(stepY * 16384.0f);
            for (int x = xStart; x <= xEnd; ++x, fx += dfx, fyy += dfy) {
                // For sx = 10.6 the start value is floor(173670.4) + 8192 = 181862, and 181862 >>
                // 14 is 11, the nearest column.
                const std::int64_t ix = fx >> 14, iy = fyy >> 14;
                // Pixels whose source lies outside keep what out already holds, which is the
                // exposure copied in by MP_UI_buildAlignmentDetail.
                if (ix < 0 || ix >= width || iy < 0 || iy >= height) continue;
                const unsigned short* p = in + (static_cast<size_t>(iy) * w + static_cast<size_t>(ix)) * 3;
                unsigned short* q = dst + static_cast<size_t>(x) * 3;
                q[0] = p[0];
                q[1] = p[1];
                q[2] = p[2];
            }
        }
    }
}

// Parameters, node search and smoothing of the mesh alignment.
// planeStorage: width * height bytes for the sub-lattices of the bitmap, or null.
int buildMeshNodes(const unsigned char* reference, const unsigned char* bitmap, int width, int height, float quality,
                   float radius, float share, int spacing, unsigned char* planeStorage, Mesh& mesh)
{
    // radius is a percentage of the mean side length: 6000 x 4000 with radius 1 gives a span of 50
    // and an rMax of 54. The limit of 1e8 keeps the cast within int range, and a NaN or negative
    // radius falls back to 4.
    const float span = (static_cast<float>(width) + static_cast<float>(height)) * 0.5f * 0.01f * radius;
    const int rMax = (span > 0.0f ? static_cast<int>(std::min(span, 1.0e8f)) : 0) + 4;
    const int K = std::min(64, static_cast<int>(std::max(0.0f, quality) * 54.0f) + 10);
    // The cap just under 1 keeps required below the template size, so that a perfect match can
    // still exceed it: with 18 positions the product is cut to 17.
    const float acceptShare = share >= 0.8f ? std::min(share, 0.9999999f) : 0.8f;  // NaN counts as 0.8
    // Aims at one node per spacing x spacing pixels, with the same count on both axes. 6000 x 4000
    // at spacing 100 gives sqrt(2401) = 49, before the limit of kMaxNodes. The lower limit of 2
    // keeps n - 1 from being 0, and the 64-bit area keeps large pictures from overflowing.
    const std::int64_t sp = std::max(1, spacing);
    const std::int64_t area = static_cast<std::int64_t>(width) * height;
    const int n = std::clamp(static_cast<int>(std::sqrt(static_cast<double>(area / (sp * sp) + 1))), 2, kMaxNodes);

    mesh.n = n;
    mesh.grid.resize(static_cast<size_t>(n) * n);
    mesh.found.resize(static_cast<size_t>(n) * n);
    for (int r = 0; r < n; ++r)
        for (int c = 0; c < n; ++c) {
            // The last row and column lie on the picture's last pixels.
            float x = static_cast<float>(c) * static_cast<float>(width) / static_cast<float>(n - 1);
            float y = static_cast<float>(r) * static_cast<float>(height) / static_cast<float>(n - 1);
            if (x >= static_cast<float>(width)) x = static_cast<float>(width - 1);
            if (y >= static_cast<float>(height)) y = static_cast<float>(height - 1);
            mesh.at(mesh.grid, r, c) = {x, y};
        }
    mesh.found = mesh.grid;

    // Node search, row by row; nodes of the frame move only along it.
    const Diamond diamond = makeDiamond(K);
    PhasePlanes planes;
    if (planeStorage) planes.build(bitmap, width, height, planeStorage);
    const MeshSearch search{reference,
                            bitmap,
                            width,
                            height,
                            &diamond,
                            static_cast<int>(static_cast<float>(diamond.size()) * acceptShare),
                            MP_align_detail_equallines_stop,
                            planeStorage ? &planes : nullptr};
    const int cellW = width / n, cellH = height / n;
    // With a reach of a quarter cell, two neighbours can close at most half the distance between
    // them, so they stay in order. 6000 columns and 49 nodes give a cell of 122 and a reach of 30.
    const int rxInner = std::min(cellW / 4, rMax), ryInner = std::min(cellH / 4, rMax);
    std::vector<unsigned char> tmpl;
    std::vector<std::ptrdiff_t> offsets;
    for (int r = 0; r < n; ++r)
        for (int c = 0; c < n; ++c) {
            // The outer columns keep their x and the outer rows their y, so the corners stay fixed
            // and the warped picture still reaches its borders.
            const int rx = (c == 0 || c == n - 1) ? 0 : rxInner;
            const int ry = (r == 0 || r == n - 1) ? 0 : ryInner;
            search.searchNode(mesh.at(mesh.grid, r, c), mesh.at(mesh.found, r, c), rx, ry, tmpl, offsets);
        }

    // Smoothing: inner nodes take the weighted mean displacement of their 3 x 3 neighbourhood.
    if (MP_UI_GetAlignMeshSmooth() != 0) {
        // A copy of the unsmoothed positions, so that a node does not see neighbours already
        // smoothed in this loop.
        const std::vector<Point> raw = mesh.found;
        auto disp = [&](int r, int c) {
            const size_t i = static_cast<size_t>(r) * n + c;
            return Point{raw[i].x - mesh.grid[i].x, raw[i].y - mesh.grid[i].y};
        };
        for (int r = 1; r < n - 1; ++r)
            for (int c = 1; c < n - 1; ++c) {
                float sx = 0.0f, sy = 0.0f;
                for (int i = -1; i <= 1; ++i)
                    for (int j = -1; j <= 1; ++j) {
                        // The weights add up to 8 + 4 * 2 + 4 * 1 = 20, the divisor below. A node
                        // moved by 5 pixels among unmoved neighbours ends up moved by 5 * 8 / 20 =
                        // 2.
                        const float wgt = (i == 0 && j == 0) ? 8.0f : (i == 0 || j == 0) ? 2.0f : 1.0f;
                        const Point d = disp(r + i, c + j);
                        sx += wgt * d.x;
                        sy += wgt * d.y;
                    }
                const Point g = mesh.at(mesh.grid, r, c);
                mesh.at(mesh.found, r, c) = {g.x + sx / 20.0f, g.y + sy / 20.0f};
            }
    }
    return MP_SUCCESS;
}

// The node tables are small, but a job must not let an allocation failure escape.
int buildMesh(const unsigned char* reference, const unsigned char* bitmap, int width, int height, float quality,
              float radius, float share, int spacing, unsigned char* planeStorage, Mesh& mesh)
{
    try {
        return buildMeshNodes(reference, bitmap, width, height, quality, radius, share, spacing, planeStorage, mesh);
    } catch (const std::bad_alloc&) {
        return MP_OUTOFMEMORY;
    }
}

}  // namespace

// Returns the matched nodes without warping anything. nodes receives the count per side; nodeX and
// nodeY receive the square of that count, row by row, and need room for kMaxNodes * kMaxNodes
// values unless the caller works out the count beforehand. The outputs are written only on
// MP_SUCCESS.
int MP_findAlignmentMesh(const unsigned char* reference, const unsigned char* bitmap, int width, int height,
                         float quality, float radius, float share, int spacing, int* nodes, float* nodeX, float* nodeY)
{
    if (!reference || !bitmap || !nodes || !nodeX || !nodeY) return MP_ZEROPOINTER;
    if (const int status = MP_CheckPicture(width, height); status != MP_SUCCESS) return status;
    Mesh mesh;
    // If this allocation fails the search still runs: without storage it reads the bitmap position
    // by position, slower but with the same result.
    std::unique_ptr<unsigned char[]> planes(new (std::nothrow) unsigned char[MP_AlignFrame::pixels(width, height)]);
    const int status = buildMesh(reference, bitmap, width, height, quality, radius, share, spacing, planes.get(), mesh);
    if (status != MP_SUCCESS) return status;
    *nodes = mesh.n;
    for (size_t i = 0; i < mesh.found.size(); ++i) {
        nodeX[i] = mesh.found[i].x;
        nodeY[i] = mesh.found[i].y;
    }
    return MP_SUCCESS;
}

// Runs the whole job: begin prepares the bitmap, buildMesh finds the nodes, the exposure is warped
// into areas.image, and finish puts that image over the exposure when the congruence has improved
// enough. The exposure stays unchanged until then. master only has to be non-null; the matching
// uses reference.
int MP_UI_buildAlignmentDetail(unsigned char* work, const unsigned short* master, unsigned short* exposure, int width,
                               int height, int interpolation, float quality, float radius, float share, int spacing,
                               float* before, float* after, const unsigned char* reference)
{
    if (!exposure || !master) return MP_ZEROPOINTER;
    MP_AlignFrame::Work areas;
    float b = 0.0f, a = 0.0f;
    int status = MP_AlignFrame::begin(areas, work, exposure, width, height, reference, false, b, before);
    if (status != MP_SUCCESS) return status;
    Mesh mesh;
    // The sub-lattices go to the smoothing scratch, free until the measurement after.
    status = buildMesh(reference, areas.bitmap, width, height, quality, radius, share, spacing, areas.scratch, mesh);
    if (status != MP_SUCCESS) return status;
    const int n = mesh.n;

    // An exact comparison works, since an unmoved node holds a copy of its grid point or that
    // point plus 0.
    auto kept = [&](int r, int c) {
        const size_t i = static_cast<size_t>(r) * n + c;
        return mesh.found[i].x == mesh.grid[i].x && mesh.found[i].y == mesh.grid[i].y;
    };
    bool identity = true;
    for (int r = 0; r < n && identity; ++r)
        for (int c = 0; c < n && identity; ++c) identity = kept(r, c);
    // With no node moved the warp would reproduce the exposure, so it is skipped along with the
    // second measurement; after is not written.
    if (identity) return MP_NOTBETTER;

    // Warp: cells whose corners all stayed keep the exposure's pixels.
    std::memcpy(areas.image, exposure, MP_AlignFrame::pixels(width, height) * 3 * sizeof(unsigned short));
    for (int r = 0; r + 1 < n; ++r)
        for (int c = 0; c + 1 < n; ++c) {
            if (kept(r, c) && kept(r, c + 1) && kept(r + 1, c) && kept(r + 1, c + 1)) continue;
            const Point tl = mesh.at(mesh.grid, r, c), tr = mesh.at(mesh.grid, r, c + 1);
            const Point bl = mesh.at(mesh.grid, r + 1, c), br = mesh.at(mesh.grid, r + 1, c + 1);
            const Point stl = mesh.at(mesh.found, r, c), str = mesh.at(mesh.found, r, c + 1);
            const Point sbl = mesh.at(mesh.found, r + 1, c), sbr = mesh.at(mesh.found, r + 1, c + 1);
            // Both triangles contain the diagonal from tl to br, so together they fill the cell.
            // The source corners must be listed in the same order as the output corners.
            const Point upper[3] = {tl, tr, br}, upperSrc[3] = {stl, str, sbr};
            const Point lower[3] = {tl, bl, br}, lowerSrc[3] = {stl, sbl, sbr};
            warpTriangle(exposure, areas.image, width, height, upper, upperSrc, interpolation);
            warpTriangle(exposure, areas.image, width, height, lower, lowerSrc, interpolation);
        }

    return MP_AlignFrame::finish(areas, exposure, width, height, reference, b, a, after);
}

// The fixed arguments choose the smallest template and reach: quality 0 means K = 10 with 18
// positions, of which 17 must match at a share of 0.9, radius 0 limits the shift to 4 pixels, and
// a spacing of 10 asks for a dense mesh.
int MP_UI_buildAlignmentMicroDetail(unsigned char* work, const unsigned short* master, unsigned short* exposure,
                                    int width, int height, int interpolation, float* before, float* after,
                                    const unsigned char* reference)
{
    return MP_UI_buildAlignmentDetail(work, master, exposure, width, height, interpolation, 0.0f, 0.0f, 0.9f, 10,
                                      before, after, reference);
}
