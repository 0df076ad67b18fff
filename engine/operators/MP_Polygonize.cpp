/*
 * Turns a picture into flat facets by way of a per-pixel map of facet ids. The edge map steers the
 * lattice nodes, the nodes form triangles, the triangles are filled into the id map, and the map
 * then drives averaging, merging, painting and outlining. The painting grows in a work picture
 * while the source stays readable, because the averages, the structure pass and the final
 * composite still need it. Buffers are released as soon as their last reader is done, so the order
 * of the stages matters. Each stage returns a status that ends the call at once.
 */
#include "MP_Polygonize.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <unordered_map>

#include "MP_Arguments.h"
#include "MP_Engine.h"
#include "MP_GradientTasks.h"
#include "MP_KernelOutline.h"
#include "MP_KernelTable.h"
#include "MP_LayerComposite.h"
#include "MP_LightPasses.h"
#include "MP_OperatorTail.h"
#include "MP_ProgressSpan.h"
#include "MP_Random.h"
#include "MP_Relief.h"
#include "MP_Settings.h"

namespace {

// The finest lattice has 200 cells per side, which makes 201 * 201 = 40401 nodes and 2 * 200 * 200
// = 80000 triangles, so both limits leave room. Raising the range of F means raising these too.
constexpr int kMaxNodes = 44000;
constexpr int kMaxTriangles = 88000;
constexpr int kSeed = 305419896;
constexpr int kLayerRow = 8;
// Has to stay a power of two, since the loops test their index with & (kCancelEvery - 1).
constexpr int kCancelEvery = 4096;  // rows or items between two looks at the cancel request

bool cancelRequested() { return MP_UI_GetIsCalculatingCancelRequest() != 0; }

// Position as a fraction of the picture, 0 at the first and 1 at the last pixel of a side.
struct Node {
    float x, y;
};
struct Triangle {
    int v[3];
};
// Doubles keep the integer sums exact; a float would start rounding after some 256 white pixels.
struct Sums {
    double r, g, b, n;
};

// Everything one call allocates; null members after a failed allocation.
struct Buffers {
    std::unique_ptr<float[]> plane;
    std::unique_ptr<unsigned short[]> edges;
    // Facet id of each pixel, row by row without padding; it indexes sums, colours and remap.
    std::unique_ptr<int[]> ids;
    std::unique_ptr<Node[]> nodes;
    std::unique_ptr<Triangle[]> triangles;
    std::unique_ptr<Sums[]> sums;
    std::unique_ptr<unsigned short[]> colours;
    std::unique_ptr<int[]> remap;
};

int clampInt(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }

// The node search window of lattice index g of n along a side of `size` pixels: [first, end).
void searchWindow(int g, int n, int size, int& first, int& end)
{
    // A border node may search only its own border column or row, so the lattice keeps covering
    // the picture to its edges.
    if (g == n) {
        first = size - 1, end = size;
    } else if (g == 0) {
        first = 0, end = 1;
    } else {
        // Reaching 0.49 cells each way keeps neighbouring windows apart: with 10 cells on 1011
        // pixels, index 3 searches 253..351 and index 4 starts at 354. When cells are smaller than
        // a few pixels the window can be empty, and the node then keeps its jittered place.
        const float span = static_cast<float>(size - 1);
        first = static_cast<int>((static_cast<float>(g) - 0.49f) / static_cast<float>(n) * span);
        end = static_cast<int>((static_cast<float>(g) + 0.49f) / static_cast<float>(n) * span);
    }
    first = clampInt(first, 0, size);
    end = clampInt(end, 0, size);
}

// Jitter of an interior node coordinate by the engine's generator.
int jittered(int v, int range)
{
    // The first draw chooses the direction, the second the distance as a remainder by range, so
    // range must be at least 1 and a range of 1 moves nothing.
    if (MP_rand() & 1) return v + MP_rand() % range;
    return v - MP_rand() % range;
}

// Nodes of the lattice, row by row; MP_CANCELLED or the number stored.
int placeNodes(int W, int H, int nx, int ny, const unsigned short* edges, Node* nodes, int& count)
{
    // Two fifths of a cell: 1001 pixels and 10 cells give 40. The lower limit of 1 keeps the
    // divisor in jittered() from being zero on dense lattices.
    const int jx = std::max(1, static_cast<int>(static_cast<float>(W - 1) / static_cast<float>(nx) * 0.4f));
    const int jy = std::max(1, static_cast<int>(static_cast<float>(H - 1) / static_cast<float>(ny) * 0.4f));
    count = 0;
    for (int gy = 0; gy <= ny; ++gy) {
        if (cancelRequested()) return MP_CANCELLED;
        int wy0, wy1;
        searchWindow(gy, ny, H, wy0, wy1);
        for (int gx = 0; gx <= nx; ++gx) {
            int wx0, wx1;
            searchWindow(gx, nx, W, wx0, wx1);
            int bx = clampInt(static_cast<int>(static_cast<float>(gx) / static_cast<float>(nx) * static_cast<float>(W - 1)), 0, W - 1);
            int by = clampInt(static_cast<int>(static_cast<float>(gy) / static_cast<float>(ny) * static_cast<float>(H - 1)), 0, H - 1);
            // The value to beat is read at the lattice point before the jitter. On an even edge
            // map no pixel is strictly stronger, so the jittered position stands and flat areas
            // still get irregular facets.
            unsigned short best = edges[static_cast<std::size_t>(by) * W + bx];
            // The draws come from one seeded sequence, x before y and node by node; adding,
            // dropping or reordering a draw changes the layout of every later jittered node.
            if (gx != 0 && gx != nx) bx = jittered(bx, jx);
            if (gy != 0 && gy != ny) by = jittered(by, jy);
            bx = clampInt(bx, 0, W - 1);
            by = clampInt(by, 0, H - 1);
            for (int y = wy0; y < wy1; ++y)
                for (int x = wx0; x < wx1; ++x) {
                    const unsigned short e = edges[static_cast<std::size_t>(y) * W + x];
                    if (e > best) best = e, bx = x, by = y;
                }
            if (count < kMaxNodes) {
                // A one-pixel side has no span to divide by: its nodes keep their lattice position.
                nodes[count].x = W > 1 ? static_cast<float>(bx) / static_cast<float>(W - 1)
                                       : static_cast<float>(gx) / static_cast<float>(nx);
                nodes[count].y = H > 1 ? static_cast<float>(by) / static_cast<float>(H - 1)
                                       : static_cast<float>(gy) / static_cast<float>(ny);
                ++count;
            }
        }
    }
    // The number of nodes leaves through count; the return value is only a status.
    return MP_SUCCESS;
}

// Scanline fill of every triangle's facet id; the largest id given (-1 for none).
int fillFacets(int W, int H, const Node* nodes, const Triangle* triangles, int triangleCount, int corners, int* ids,
               int& largest)
{
    largest = -1;
    for (int t = 0; t < triangleCount; ++t) {
        if ((t & (kCancelEvery - 1)) == 0 && cancelRequested()) return MP_CANCELLED;
        // The two triangles of a cell are stored next to each other, so halving the index joins
        // them: triangles 6 and 7 both become facet 3.
        const int id = corners == 3 ? t : t / 2;
        int X[3], Y[3];
        for (int k = 0; k < 3; ++k) {
            // Scaling by W rather than W - 1 puts a node at x = 1 on column W, one past the end,
            // so the exclusive right limit below still fills the last column.
            X[k] = static_cast<int>(static_cast<float>(W) * nodes[triangles[t].v[k]].x);
            Y[k] = static_cast<int>(static_cast<float>(H) * nodes[triangles[t].v[k]].y);
        }
        const int y0 = clampInt(std::min({Y[0], Y[1], Y[2]}), 0, H);
        const int y1 = clampInt(std::max({Y[0], Y[1], Y[2]}), 0, H);
        for (int y = y0; y < y1; ++y) {
            // Start values that any crossing replaces. If no edge crosses the row, they clamp to
            // lo = W and hi = 0 and nothing is filled.
            int lo = 100000000, hi = -100000000;
            for (int k = 0; k < 3; ++k) {
                int a = k, b = (k + 1) % 3;
                // A level edge would divide by zero and is not needed, as the other two edges
                // supply its end points.
                if (Y[a] == Y[b]) continue;
                // Walking each edge from its upper end gives both triangles that share it the same
                // x, so they meet without a gap. From (10, 0) to (20, 4), row 1 gives 12.5, cut to
                // 12.
                if (Y[a] > Y[b]) std::swap(a, b);
                if (y < Y[a] || y > Y[b]) continue;
                const int x = static_cast<int>(static_cast<float>(X[a]) + static_cast<float>((y - Y[a]) * (X[b] - X[a])) /
                                                                              static_cast<float>(Y[b] - Y[a]));
                lo = std::min(lo, x);
                hi = std::max(hi, x);
            }
            lo = clampInt(lo, 0, W);
            hi = clampInt(hi, 0, W);
            int* row = ids + static_cast<std::size_t>(y) * W;
            for (int x = lo; x < hi; ++x) row[x] = id;
            // Only ids that filled at least one pixel count, which bounds the later loops over
            // facets.
            if (lo < hi && id > largest) largest = id;
        }
    }
    return MP_SUCCESS;
}

// Sums of every facet 0..largest and their means (0 for an empty facet).
int facetColours(int W, int H, const unsigned short* in, int stride, const int* ids, int largest, Sums* sums,
                 unsigned short* colours)
{
    // Cleared on each call, because a merge makes this function run a second time on the same
    // buffers.
    for (int i = 0; i <= largest; ++i) sums[i] = Sums{0.0, 0.0, 0.0, 0.0};
    for (int y = 0; y < H; ++y) {
        if ((y & 255) == 0 && cancelRequested()) return MP_CANCELLED;
        const std::size_t row = static_cast<std::size_t>(y) * W;
        const unsigned short* s = in + row * static_cast<std::size_t>(stride);
        for (int x = 0; x < W; ++x, s += stride) {
            Sums& f = sums[ids[row + x]];
            f.r += s[0], f.g += s[1], f.b += s[2], f.n += 1.0;
        }
    }
    for (int i = 0; i <= largest; ++i) {
        const Sums& f = sums[i];
        unsigned short* c = colours + 3 * static_cast<std::size_t>(i);
        // A facet can be empty when it was too thin to fill, was covered by later triangles, or
        // gave its pixels to another facet in the merge.
        if (f.n > 0.0) {
            c[0] = static_cast<unsigned short>(f.r / f.n), c[1] = static_cast<unsigned short>(f.g / f.n),
            c[2] = static_cast<unsigned short>(f.b / f.n);
        } else {
            c[0] = c[1] = c[2] = 0;
        }
    }
    return MP_SUCCESS;
}

// Shared by the painting passes. Strides count 16-bit samples, not bytes, and strength is refilled
// before each pass that reads it.
struct TaskVars {
    int width, height, stride, inStride;
    const unsigned short* in;
    unsigned short* work;
    const int* ids;
    const unsigned short* colours;
    float strength;  // S or O
    float outline[3];
    float lumr, lumg, lumb;
};

}  // namespace

int MP_mergePolygonFacets(const unsigned short* colours, int count, int threshold, int* remap)
{
    // The threshold is a divisor below; at 1 only identical colours join.
    if (threshold < 1) threshold = 1;
    // Colours are 16-bit, so a stored cell index is at most 65535 and fits its own 16-bit field;
    // two stored cells cannot share a key.
    const auto cellKey = [](const int* k) {
        return (static_cast<std::uint64_t>(k[0]) << 32) | (static_cast<std::uint64_t>(k[1]) << 16) |
               static_cast<std::uint64_t>(k[2]);
    };
    std::unordered_map<std::uint64_t, int> roots;  // at most one root per cell: two would be closer than T
    try {
        roots.reserve(static_cast<std::size_t>(count));
        for (int j = 0; j < count; ++j) {
            if ((j & (kCancelEvery - 1)) == 0 && cancelRequested()) return MP_CANCELLED;
            const unsigned short* c = colours + 3 * static_cast<std::size_t>(j);
            // Any colour within the threshold lies in this cell or a direct neighbour, so 27
            // lookups are enough: at threshold 1000, 2500 is in cell 2, and its partners
            // 1501..3499 fall in cells 1..3.
            const int cell[3] = {c[0] / threshold, c[1] / threshold, c[2] / threshold};
            int root = j;
            for (int dr = -1; dr <= 1; ++dr)
                for (int dg = -1; dg <= 1; ++dg)
                    for (int db = -1; db <= 1; ++db) {
                        const int k[3] = {cell[0] + dr, cell[1] + dg, cell[2] + db};
                        if (k[0] < 0 || k[1] < 0 || k[2] < 0) continue;
                        const auto it = roots.find(cellKey(k));
                        // Keeping the lowest matching index makes the result independent of the
                        // order in which the cells are visited.
                        if (it == roots.end() || it->second >= root) continue;
                        const unsigned short* o = colours + 3 * static_cast<std::size_t>(it->second);
                        if (std::abs(o[0] - c[0]) < threshold && std::abs(o[1] - c[1]) < threshold &&
                            std::abs(o[2] - c[2]) < threshold)
                            root = it->second;
                    }
            remap[j] = root;
            // Only roots enter the grid, so facets do not join through a chain. With threshold 100
            // and greys 0, 60 and 120, the second joins the first, but the third is 120 away from
            // that root and becomes a root itself.
            if (root == j) roots.emplace(cellKey(cell), j);
        }
    } catch (const std::bad_alloc&) {
        return MP_OUTOFMEMORY;
    }
    return MP_SUCCESS;
}

int MP_calcPixelPolygonize(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                           MP_Params* params)
{
    static const MP_KernelEntry& kRow = MP_KernelRowOf(MP_calcPixelPolygonize);
    if (const int status = MP_CheckDriverArguments(width, height, src, dst, srcBpp, dstBpp, params);
        status != MP_SUCCESS)
        return status;
    const int W = width, H = height;
    const float q = params->previewscalingfactor;
    // The preview factor shrinks the radius with the picture: a slider at 0.25 and a multiplier of
    // 1 give 12 at full size and 6 at half size.
    int R = static_cast<int>(50.0f * MP_unitSlider(params->p[0][0]) * q * params->unit_kernel_multiplier);
    R = R < 1 ? 1 : (R > MP_GRADIENT_MAX_RADIUS ? MP_GRADIENT_MAX_RADIUS : R);
    const float fine = MP_unitSlider(params->p[1][0]);
    // Squaring the slider spreads out the coarse settings: 0.5 gives 53 cells, where a linear
    // scale would give 102.
    const int F = static_cast<int>(195.0f * fine * fine + 5.0f);
    const float relief = MP_unitSlider(params->p[2][0]);
    // The extra 0.01 makes sure that a full slider truncates to 4; up to 0.98 the result is still
    // 3.
    const int corners = static_cast<int>(3.01f + MP_unitSlider(params->p[3][0]));
    const float O = q * MP_unitSlider(params->p[4][0]);
    const float S = MP_unitSlider(params->p[5][0]);
    const int T = static_cast<int>(MP_unitSlider(params->p[6][0]) * 16.0f * 256.0f);
    const float outline[3] = {MP_unitSlider(params->p[7][2]), MP_unitSlider(params->p[7][3]),
                              MP_unitSlider(params->p[7][4])};
    const int inStride = srcBpp / 2, stride = dstBpp / 2;
    const std::size_t pixels = static_cast<std::size_t>(W) * static_cast<std::size_t>(H);

    MP_EffectLayer work(W, H, dstBpp);
    Buffers b;
    b.plane.reset(new (std::nothrow) float[pixels]);
    b.edges.reset(new (std::nothrow) unsigned short[pixels]);
    b.ids.reset(new (std::nothrow) int[pixels]);
    b.nodes.reset(new (std::nothrow) Node[kMaxNodes]);
    b.triangles.reset(new (std::nothrow) Triangle[kMaxTriangles]);
    b.sums.reset(new (std::nothrow) Sums[kMaxTriangles]);
    b.colours.reset(new (std::nothrow) unsigned short[3 * kMaxTriangles]);
    b.remap.reset(new (std::nothrow) int[kMaxTriangles]);
    // The wax pass expects its own controls in the same rows, so they are written into this copy
    // and the caller's parameters stay as they were.
    std::unique_ptr<MP_Params> copy(new (std::nothrow) MP_Params(*params));
    if (!work.pixels() || !b.plane || !b.edges || !b.ids || !b.nodes || !b.triangles || !b.sums || !b.colours ||
        !b.remap || !copy)
        return MP_OUTOFMEMORY;
    unsigned short* painting = work.pixels();

    // Edge map of the source.
    {
        MP_GradientPass pass;
        pass.width = W, pass.height = H;
        pass.exponent = 0.5f;
        pass.source = src, pass.sourceStride = inStride;
        pass.table = MP_temp_table;
        pass.plane = b.plane.get();
        pass.map = b.edges.get();
        pass.params = params;
        MP_fillGradientWeights(pass, R);
        if (const int status = MP_runGradientTasks(pass); status != MP_SUCCESS) return status;
    }
    b.plane.reset();
    MP_ReportProgress(0.25f);

    // Lattice and nodes; a narrow picture still gets one cell per axis.
    const float longer = static_cast<float>(W > H ? W : H);
    // For 3000 by 2000 pixels and F = 53 this gives 53 by 35 cells, nearly square.
    const int nx = std::max(1, static_cast<int>(static_cast<float>(W) / longer * static_cast<float>(F)));
    const int ny = std::max(1, static_cast<int>(static_cast<float>(F) * (static_cast<float>(H) / longer)));
    // Seeded directly before the nodes are placed, so equal pictures and settings give equal
    // facets.
    MP_UI_SetRandomSeed(kSeed);
    int nodeCount = 0;
    if (const int status = placeNodes(W, H, nx, ny, b.edges.get(), b.nodes.get(), nodeCount); status != MP_SUCCESS)
        return status;
    b.edges.reset();
    MP_ReportProgress(0.3f);

    int triangleCount = 0;
    for (int j = 0; j < ny; ++j)
        for (int i = 0; i < nx; ++i) {
            // Node a is the cell's upper left corner and c the one below it; a node row holds nx +
            // 1 entries. With nx = 4, cell (2, 1) has a = 7 and c = 12, giving triangles (7, 8,
            // 12) and (8, 13, 12).
            const int a = j * (nx + 1) + i, c = a + nx + 1;
            if (triangleCount >= kMaxTriangles - 2 || c + 1 >= nodeCount) continue;
            b.triangles[triangleCount++] = Triangle{{a, a + 1, c}};
            b.triangles[triangleCount++] = Triangle{{a + 1, c + 1, c}};
        }
    // Pixels that no triangle reaches keep id 0, a valid index for the sums and colours.
    std::memset(b.ids.get(), 0, pixels * sizeof(int));
    int largest = -1;
    if (const int status =
            fillFacets(W, H, b.nodes.get(), b.triangles.get(), triangleCount, corners, b.ids.get(), largest);
        status != MP_SUCCESS)
        return status;
    if (largest < 0) largest = 0;  // nothing filled: every pixel is in facet 0
    MP_ReportProgress(0.35f);
    if (const int status = facetColours(W, H, src, inStride, b.ids.get(), largest, b.sums.get(), b.colours.get());
        status != MP_SUCCESS)
        return status;
    MP_ReportProgress(0.4f);

    if (T > 0) {
        if (const int status = MP_mergePolygonFacets(b.colours.get(), largest + 1, T, b.remap.get());
            status != MP_SUCCESS)
            return status;
        int* ids = b.ids.get();
        const int* remap = b.remap.get();
        // Each pixel is looked up on its own and remap is only read, so the bands do not depend on
        // each other. A root's index is never above the facet's own, so largest still bounds the
        // ids.
        if (const int status = MP_ForEachBand(H, [&](int y0, int y1, int) {
                for (std::size_t i = static_cast<std::size_t>(y0) * W; i < static_cast<std::size_t>(y1) * W; ++i)
                    ids[i] = remap[ids[i]];
            });
            status != MP_SUCCESS)
            return status;
        // Averaging the pixels again weights each merged facet by its area: 100 pixels of 1000 and
        // 300 of 1200 give 1150.
        if (const int status = facetColours(W, H, src, inStride, ids, largest, b.sums.get(), b.colours.get());
            status != MP_SUCCESS)
            return status;
    }

    TaskVars v{W, H, stride, inStride, src, painting, b.ids.get(), b.colours.get(), 0.0f,
               {outline[0], outline[1], outline[2]}, params->lumr, params->lumg, params->lumb};
    int status = MP_ForEachBand(H, [&v](int y0, int y1, int) {
        for (int y = y0; y < y1; ++y) {
            const std::size_t row = static_cast<std::size_t>(y) * v.width;
            unsigned short* d = v.work + row * v.stride;
            for (int x = 0; x < v.width; ++x, d += v.stride) {
                const unsigned short* c = v.colours + 3 * static_cast<std::size_t>(v.ids[row + x]);
                d[0] = c[0], d[1] = c[1], d[2] = c[2];
            }
        }
    });
    if (status != MP_SUCCESS) return status;
    MP_ReportProgress(0.43f);

    if (S > 0.0f) {
        v.strength = S;
        status = MP_ForEachBandBatched(H, false, [&v](int y0, int y1, int) {
            for (int y = y0; y < y1; ++y) {
                const std::size_t row = static_cast<std::size_t>(y) * v.width;
                unsigned short* d = v.work + row * v.stride;
                const unsigned short* s = v.in + row * v.inStride;
                for (int x = 0; x < v.width; ++x, d += v.stride, s += v.inStride) {
                    const float Lw = v.lumr * d[0] + v.lumg * d[1] + v.lumb * d[2];
                    const float Lo = v.lumr * s[0] + v.lumg * s[1] + v.lumb * s[2];
                    // One factor for all three channels shifts the luminance and keeps their
                    // ratio: Lw = 20000, Lo = 30000 and S = 0.5 give 1.25. The 0.001 only avoids a
                    // division by zero; a black facet stays black because its channels are 0.
                    const float f = (Lo * v.strength + Lw * (1.0f - v.strength)) / (Lw > 0.0f ? Lw : 0.001f);
                    for (int c = 0; c < 3; ++c) {
                        const float e = static_cast<float>(d[c]) * f;
                        // Limited before the cast, as converting a float beyond the 16-bit range
                        // is undefined.
                        d[c] = e > 65535.0f ? 65535 : static_cast<unsigned short>(e);
                    }
                }
            }
        });
        if (status != MP_SUCCESS) return status;
    }
    MP_ReportProgress(0.47f);

    if (O > 0.0f) {
        v.strength = O;
        status = MP_ForEachBand(H, [&v](int y0, int y1, int) {
            // The painting's weight in 14-bit fixed point. At O = 0.25 it is 12288, so 40000 under
            // a black line becomes 30000. Both weights add up to 16384, which keeps the sum of
            // products within an int.
            const int k = static_cast<int>((1.0f - v.strength) * 16384.0f);
            const int line[3] = {static_cast<int>(v.outline[0] * 65535.0f), static_cast<int>(v.outline[1] * 65535.0f),
                                 static_cast<int>(v.outline[2] * 65535.0f)};
            for (int y = y0; y < y1; ++y) {
                const int* row = v.ids + static_cast<std::size_t>(y) * v.width;
                // At the picture's border a pixel is compared with itself, so no line is drawn
                // along the frame.
                const int* up = v.ids + static_cast<std::size_t>(y > 0 ? y - 1 : y) * v.width;
                const int* down = v.ids + static_cast<std::size_t>(y + 1 < v.height ? y + 1 : y) * v.width;
                unsigned short* d = v.work + static_cast<std::size_t>(y) * v.width * v.stride;
                for (int x = 0; x < v.width; ++x, d += v.stride) {
                    const int id = row[x];
                    const int left = row[x > 0 ? x - 1 : x], right = row[x + 1 < v.width ? x + 1 : x];
                    // Pixels on both sides of a boundary differ from a neighbour, so the line is
                    // two pixels wide. The test reads ids and not the painting, so pixels already
                    // outlined do not affect it.
                    if (id == up[x] && id == down[x] && id == left && id == right) continue;
                    for (int c = 0; c < 3; ++c) d[c] = static_cast<unsigned short>((d[c] * k + line[c] * (16384 - k)) >> 14);
                }
            }
        });
        if (status != MP_SUCCESS) return status;
    }
    MP_ReportProgress(0.5f);
    // Frees the facet data before the wax pass allocates its own; v.ids and v.colours point into
    // it and must not be used from here on.
    b = Buffers{};

    if (relief > 0.0f) {
        // From here the rows of the copy carry the wax pass's meaning, not that of this operator's
        // sliders.
        copy->p[0][0] = 0.25f;
        copy->p[1][0] = relief;
        copy->p[2][0] = copy->p[2][1] = 0.42f;
        copy->p[3][0] = 0.0f;
        copy->p[3][1] = 100.0f;
        for (float& g : copy->p[4]) g = 0.0f;
        // Receives the copy, so the assignments above have to come first.
        MP_setKernelSuperquadricTable(static_cast<int>(q * 12.5f * params->unit_kernel_multiplier), copy.get());
        status = MP_WithinProgress(0.5f, 0.85f, [&] {
            return MP_calcPixelWaxPaint(W, H, painting, painting, dstBpp, dstBpp, copy.get());
        });
        if (status != MP_SUCCESS) return status;
    }
    MP_ReportProgress(0.85f);

    // The first write to the destination. It takes the caller's params, not the altered copy, and
    // still reads the untouched source, which is what allows both to be the same picture.
    status = MP_CompositeLayer(W, H, src, painting, dst, srcBpp, dstBpp, params, kLayerRow, kRow.geometryRow);
    if (status != MP_SUCCESS) return status;
    MP_ReportProgress(1.0f);
    return MP_SUCCESS;
}
