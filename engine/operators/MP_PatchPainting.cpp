/*
 * Paints a picture as flat patches of colour. Seeds are tried in square rings from the centre
 * outwards; a free seed grows depth first into similar free pixels, which record the patch number
 * in a shared id map. One painter measures similarity against the seed's colour, the other against
 * the luminance of the pixel it came from. Once growth has given every pixel an id, the patches
 * are summed, and their means are written or blended into the destination. The second painter then
 * runs a wax pass over that result.
 */
#include "MP_PatchPainting.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>

#include "MP_Arguments.h"
#include "MP_KernelTable.h"
#include "MP_LayerComposite.h"
#include "MP_LightPasses.h"
#include "MP_OperatorTail.h"
#include "MP_ProgressSpan.h"
#include "MP_Relief.h"
#include "MP_Settings.h"

namespace {

std::size_t at(int x, int y, int width) { return static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + x; }

// Handles a single step across an edge: with width 100, -1 becomes 99 and 100 becomes 0.
int wrapColumn(int x, int width) { return x < 0 ? x + width : (x >= width ? x - width : x); }

// Path limit of the "Pinsel" slider: M = trunc(1000 p^1.2 q^2 + 1).
int pathLimit(float brush, float q)
{
    // At full slider, q = 1 gives 1001 and q = 0.5 gives 251. The added 1 keeps the limit at 1 or
    // more, which the seed itself needs to be taken.
    return static_cast<int>(1000.0f * std::pow(MP_unitSlider(brush), 1.2f) * q * q + 1.0f);
}

// One level of the depth-first brush growth: its locals and where it resumes (its loop head, or
// after the child above, to the left or to the right).
struct BrushFrame {
    // The downward step reuses the frame, so x, y, d and t change while it is on the stack.
    int x, y, d;
    float t;
    int stage;
};
enum : int { kEntry, kHead, kAfterUp, kAfterLeft, kAfterRight };

struct BrushContext {
    int W, H;
    const unsigned short* src;
    int stride;
    // Patch number per pixel, -1 while the pixel is free.
    int* ids;
    int M;
    bool panorama;
    // Colour of the current seed. Growth compares with it and not with the neighbour, so a patch
    // cannot drift along a gradient.
    int r0, g0, b0;
    BrushFrame* stack;
};

// All three channels must lie within the truncated tolerance, limit included; at tolerance 0 just
// the seed's exact colour passes. Bounds and ids are the caller's task.
bool brushTakes(const BrushContext& c, int x, int y, float t)
{
    const int T = static_cast<int>(t);
    const unsigned short* p = c.src + at(x, y, c.W) * static_cast<std::size_t>(c.stride);
    return std::abs(c.r0 - p[0]) <= T && std::abs(c.g0 - p[1]) <= T && std::abs(c.b0 - p[2]) <= T;
}

// Runs the recursion up, left, right on an explicit stack, so a long path cannot exhaust the
// thread's own. A child's d is at least its stack index and pushing stops at d = M, so index M is
// the highest reached.
void growBrush(const BrushContext& c, int x, int y, int n, float t0)
{
    int top = 0;
    c.stack[0] = BrushFrame{x, y, 0, t0, kEntry};
    auto push = [&](int px, int py, int d, float t) { c.stack[++top] = BrushFrame{px, py, d, t, kEntry}; };
    while (top >= 0) {
        BrushFrame& f = c.stack[top];
        switch (f.stage) {
        case kEntry:
            if (f.d >= c.M) {
                --top;
                break;
            }
            f.stage = kHead;
            [[fallthrough]];
        case kHead:
            if (!brushTakes(c, f.x, f.y, f.t)) {
                --top;
                break;
            }
            // Marked before any child is pushed, so the growth cannot come back to this pixel.
            c.ids[at(f.x, f.y, c.W)] = n;
            ++f.d;
            // The tolerance shrinks along the path and children inherit the reduced value; after
            // 100 steps about 82 % is left.
            f.t = 0.998f * f.t;
            // The resume point is set before the push, because the child runs to its end before
            // this frame is looked at again.
            f.stage = kAfterUp;
            if (f.y > 0 && c.ids[at(f.x, f.y - 1, c.W)] == -1) push(f.x, f.y - 1, f.d, f.t);
            break;
        case kAfterUp: {
            f.stage = kAfterLeft;
            if (c.panorama) {
                // Columns wrap in a panorama, so a patch can continue across the seam; rows do
                // not.
                const int l = wrapColumn(f.x - 1, c.W);
                if (c.ids[at(l, f.y, c.W)] == -1) push(l, f.y, f.d, f.t);
            } else if (f.x > 0 && c.ids[at(f.x - 1, f.y, c.W)] == -1) {
                push(f.x - 1, f.y, f.d, f.t);
            }
            break;
        }
        case kAfterLeft: {
            f.stage = kAfterRight;
            if (c.panorama) {
                const int r = wrapColumn(f.x + 1, c.W);
                if (c.ids[at(r, f.y, c.W)] == -1) push(r, f.y, f.d, f.t);
            } else if (f.x + 1 < c.W && c.ids[at(f.x + 1, f.y, c.W)] == -1) {
                push(f.x + 1, f.y, f.d, f.t);
            }
            break;
        }
        case kAfterRight:
            // Down is a loop within the same frame and costs no stack. The test against H comes
            // first, since the id lookup would otherwise read past the last row.
            ++f.y;
            if (f.y == c.H || c.ids[at(f.x, f.y, c.W)] != -1 || f.d == c.M) {
                --top;
                break;
            }
            f.stage = kHead;
            break;
        }
    }
}

struct BaroqueFrame {
    int x, y, d;
    // Luminance of the frame's own pixel, the reference for its neighbours. nx and ny hold count
    // candidates, and next is the first one not tried yet.
    int L;
    int count, next;
    int nx[8], ny[8];
};
// The order of this table decides between neighbours of equal luminance.
constexpr int kNeighbourX[8] = {-1, 0, 1, -1, 1, -1, 0, 1};
constexpr int kNeighbourY[8] = {-1, -1, -1, 0, 0, 1, 1, 1};

struct BaroqueContext {
    int W, H;
    const unsigned short* lum;
    int* ids;
    int M, K;
    bool panorama;
    BaroqueFrame* stack;
};

// Whether the growth takes (x, y) coming with path length d from luminance v.
bool baroqueTakes(const BaroqueContext& c, int x, int y, int d, int v)
{
    // Bounds are checked before the map is read, because candidates may lie outside the picture.
    if (x < 0 || x >= c.W || y < 0 || y >= c.H || d >= c.M) return false;
    if (c.ids[at(x, y, c.W)] != -1) return false;
    // The allowed difference falls by 1 with each step: K = 100 at d = 10 admits 90. Beyond d = K
    // nothing is taken.
    return std::abs(v - c.lum[at(x, y, c.W)]) <= c.K - d;
}

// Takes (x, y) into frame f and lists its free neighbours darkest first (stable).
void enterBaroque(const BaroqueContext& c, BaroqueFrame& f, int x, int y, int d, int n)
{
    f.x = x, f.y = y, f.d = d;
    f.L = c.lum[at(x, y, c.W)];
    // Set before the listing: in a corner a clamped neighbour can be the pixel itself, and its id
    // then excludes it.
    c.ids[at(x, y, c.W)] = n;
    f.count = f.next = 0;
    int lum[8];
    for (int k = 0; k < 8; ++k) {
        int tx, ty, gx, gy;
        if (c.panorama) {
            ty = y + kNeighbourY[k];
            if (ty < 0 || ty >= c.H) continue;
            tx = gx = wrapColumn(x + kNeighbourX[k], c.W);
            gy = ty;
        } else {
            // The clamped position supplies the luminance for sorting, while the unclamped step is
            // stored. A step over the edge thus takes a place in the list and is rejected later by
            // baroqueTakes.
            tx = x + kNeighbourX[k] < 0 ? 0 : (x + kNeighbourX[k] >= c.W ? c.W - 1 : x + kNeighbourX[k]);
            ty = y + kNeighbourY[k] < 0 ? 0 : (y + kNeighbourY[k] >= c.H ? c.H - 1 : y + kNeighbourY[k]);
            gx = x + kNeighbourX[k], gy = y + kNeighbourY[k];  // the step itself is not clamped
        }
        if (c.ids[at(tx, ty, c.W)] != -1) continue;
        // Insert after every neighbour that is not brighter: ascending, ties keep the table order.
        const int l = c.lum[at(tx, ty, c.W)];
        int i = f.count;
        while (i > 0 && lum[i - 1] > l) {
            lum[i] = lum[i - 1], f.nx[i] = f.nx[i - 1], f.ny[i] = f.ny[i - 1];
            --i;
        }
        lum[i] = l, f.nx[i] = gx, f.ny[i] = gy;
        ++f.count;
    }
}

void growBaroque(const BaroqueContext& c, int x, int y, int n)
{
    int top = 0;
    // The seed is taken without a test; seedRings has made sure that it is free.
    enterBaroque(c, c.stack[0], x, y, 0, n);
    while (top >= 0) {
        BaroqueFrame& f = c.stack[top];
        if (f.next == f.count) {
            --top;
            continue;
        }
        const int k = f.next++;
        // The list dates from when the frame was entered. A branch grown since then may have taken
        // the candidate, so its id is checked again.
        if (baroqueTakes(c, f.nx[k], f.ny[k], f.d + 1, f.L)) {
            ++top;
            enterBaroque(c, c.stack[top], f.nx[k], f.ny[k], f.d + 1, n);
        }
    }
}

// The seeds in ring order; grow(x, y, id) grows one patch. Progress start + delta * scale * i / rings
// after rings 0, 511, 1022, ...; MP_CANCELLED when a cancel request comes between rings.
template <class Grow>
int seedRings(int W, int H, int* ids, float progressScale, int* patches, Grow&& grow)
{
    const int cx = W / 2, cy = H / 2;
    // Half the longer side reaches all pixels: width 5 has centre 2 and needs rings 0 to 2. Since
    // a visited free seed always takes at least itself, no id stays -1 after a complete run.
    const int last = (W > H ? W : H) / 2;
    int n = 0;
    for (int i = 0; i <= last; ++i) {
        if (MP_UI_GetIsCalculatingCancelRequest()) return MP_CANCELLED;
        const int ya = cy - i > 0 ? cy - i : 0, yb = cy + i < H - 1 ? cy + i : H - 1;
        const int xa = cx - i > 0 ? cx - i : 0, xb = cx + i < W - 1 ? cx + i : W - 1;
        auto visit = [&](int x, int y) {
            const int dx = x > cx ? x - cx : cx - x, dy = y > cy ? y - cy : cy - y;
            // The larger of the two offsets is the ring number. Where the picture's edge cuts the
            // ring, the scanned rows also hold pixels of inner rings, and this test drops them.
            // Numbers run from 0 without gaps.
            if (ids[at(x, y, W)] == -1 && (dx > dy ? dx : dy) == i) grow(x, y, n++);
        };
        for (int y = ya; y <= yb; ++y) {
            if (y == ya || y == yb) {
                for (int x = xa; x <= xb; ++x) visit(x, y);
            } else {
                visit(xa, y);
                // Rows between the top and bottom of the ring have just two pixels on it. The
                // minimum step of 1 keeps the second column apart from the first.
                const int x2 = xa + (2 * i > 1 ? 2 * i : 1);
                if (x2 <= xb) visit(x2, y);
            }
        }
        if (i % 511 == 0) MP_ReportProgress(progressScale * static_cast<float>(i) / static_cast<float>(last + 1));
    }
    *patches = n;
    return MP_SUCCESS;
}

int growBrushPatches(int W, int H, const unsigned short* src, int stride, int M, float t0, int* ids, int* patches,
                     float progressScale)
{
    std::fill(ids, ids + static_cast<std::size_t>(W) * H, -1);
    std::unique_ptr<BrushFrame[]> stack(new (std::nothrow) BrushFrame[static_cast<std::size_t>(M) + 2]);
    if (!stack) return MP_OUTOFMEMORY;
    BrushContext c{W, H, src, stride, ids, M, false, 0, 0, 0, stack.get()};
    return seedRings(W, H, ids, progressScale, patches, [&](int x, int y, int n) {
        const unsigned short* p = src + at(x, y, W) * static_cast<std::size_t>(stride);
        // The seed colour must be in the context before growBrush compares with it; the zeros
        // given at construction are never used.
        c.r0 = p[0], c.g0 = p[1], c.b0 = p[2];
        c.panorama = MP_UI_GetPanoramaMode() != 0;
        growBrush(c, x, y, n, t0);
    });
}

int growBaroquePatches(int W, int H, const unsigned short* lum, int M, int K, int* ids, int* patches,
                       float progressScale)
{
    std::fill(ids, ids + static_cast<std::size_t>(W) * H, -1);
    // A path ends at M pixels or when K - d turns negative, whichever comes first, so the smaller
    // of M and K + 1 bounds the depth. At most K is 7864 from the slider, which keeps the stack
    // short even for a large M.
    const int depth = (M < K + 1 ? M : K + 1) + 2;
    std::unique_ptr<BaroqueFrame[]> stack(new (std::nothrow) BaroqueFrame[static_cast<std::size_t>(depth)]);
    if (!stack) return MP_OUTOFMEMORY;
    BaroqueContext c{W, H, lum, ids, M, K, false, stack.get()};
    return seedRings(W, H, ids, progressScale, patches, [&](int x, int y, int n) {
        c.panorama = MP_UI_GetPanoramaMode() != 0;
        growBaroque(c, x, y, n);
    });
}

// Per-call buffers of both painters.
struct PatchBuffers {
    std::unique_ptr<int[]> ids;
    std::unique_ptr<int[]> counts;
    double* sums = nullptr;  // in the scratch buffer
};

// Sums and counts of every patch, taken after the growth (the scratch buffer is sized for the
// patches found and, when given, for what a later pass needs: minScratch bytes).
int sumPatches(int W, int H, const unsigned short* src, int stride, int patches, std::uint64_t minScratch,
               PatchBuffers& b)
{
    const std::uint64_t need = static_cast<std::uint64_t>(patches) * 3 * sizeof(double);
    b.sums = static_cast<double*>(MP_UpdateBuffer(need > minScratch ? need : minScratch));
    if (!b.sums) return MP_OUTOFMEMORY;
    // The scratch buffer may hold earlier data, so the part used for sums is cleared; all-zero
    // bytes are 0.0 as a double.
    std::memset(b.sums, 0, need);
    std::memset(b.counts.get(), 0, static_cast<std::size_t>(patches) * sizeof(int));
    const std::size_t pixels = static_cast<std::size_t>(W) * H;
    for (std::size_t i = 0; i < pixels; ++i) {
        const int id = b.ids[i];
        const unsigned short* p = src + i * static_cast<std::size_t>(stride);
        // Relies on a finished growth: an id of -1 would index before the buffer.
        double* s = b.sums + 3 * static_cast<std::size_t>(id);
        s[0] += p[0], s[1] += p[1], s[2] += p[2];
        ++b.counts[id];
    }
    return MP_SUCCESS;
}

// The patch means over the source through the layer and geometry rows: a plain integer write of
// trunc(sum / count) when no layering is needed, the frame's full blend otherwise.
int paintPatches(const MP_KernelEntry& row, int W, int H, unsigned short* src, unsigned short* dst, int srcBpp,
                 int dstBpp, MP_Params* params, const PatchBuffers& b)
{
    if (MP_calcPrepareGeometry(W, H, row.geometryRow, params) != MP_SUCCESS) return MP_OUTOFMEMORY;
    const int* ids = b.ids.get();
    const int* counts = b.counts.get();
    const double* sums = b.sums;
    // The sums are complete by now, so both ways below may overwrite the source in an in-place
    // run.
    if (!MP_IsLayeringNeeded(params, row.layerRow, row.geometryRow)) {
        const int stride = dstBpp / 2;
        return MP_ForEachBandBatched(H, false, [&](int y0, int y1, int) {
            for (std::size_t i = static_cast<std::size_t>(y0) * W; i < static_cast<std::size_t>(y1) * W; ++i) {
                const double* s = sums + 3 * static_cast<std::size_t>(ids[i]);
                const double n = counts[ids[i]];  // exact sums over an exact count: trunc(sum / count) exactly
                unsigned short* d = dst + i * static_cast<std::size_t>(stride);
                for (int c = 0; c < 3; ++c) d[c] = static_cast<unsigned short>(s[c] / n);
            }
        });
    }
    MP_OperatorOptions options;
    options.reportProgress = false;
    options.geometryPrepared = true;
    return MP_RunOperator(
        row, W, H, src, dst, srcBpp, dstBpp, params,
        [&](const MP_OperatorSpan& s) {
            for (int i = 0; i < s.count(); ++i) {
                const int id = ids[at(s.x0 + i, s.y, W)];
                const double n = counts[id];
                // The factor is 1 / 65535 and brings the mean to the 0..1 range of the blend.
                // Unlike the integer write above, the mean keeps its fraction here.
                for (int c = 0; c < 3; ++c)
                    s.e[3 * i + c] = static_cast<float>(sums[3 * static_cast<std::size_t>(id) + c] / n) * 1.5259022e-05f;
            }
        },
        options);
}

bool allocatePatchBuffers(std::size_t pixels, PatchBuffers& b)
{
    b.ids.reset(new (std::nothrow) int[pixels]);
    // The number of patches is unknown before the growth, so there is room for the extreme case of
    // one patch per pixel.
    b.counts.reset(new (std::nothrow) int[pixels]);
    return b.ids && b.counts;
}

}  // namespace

int MP_growBrushPatches(int width, int height, const unsigned short* source, int stride, int M, float t0, int* ids,
                        int* patches)
{
    // With M = 0 the seed would be dropped without an id, so M is raised to 1.
    return growBrushPatches(width, height, source, stride, M < 1 ? 1 : M, t0, ids, patches, 1.0f);
}

int MP_growBaroquePatches(int width, int height, const unsigned short* luminance, int M, int K, int* ids,
                          int* patches)
{
    return growBaroquePatches(width, height, luminance, M < 1 ? 1 : M, K < 0 ? 0 : K, ids, patches, 1.0f);
}

int MP_calcPixelPainting(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                         MP_Params* params)
{
    static const MP_KernelEntry& kRow = MP_KernelRowOf(MP_calcPixelPainting);
    if (const int status = MP_CheckDriverArguments(width, height, src, dst, srcBpp, dstBpp, params);
        status != MP_SUCCESS)
        return status;
    const int M = pathLimit(params->p[0][0], params->previewscalingfactor);
    // Slider 0.5 gives 19660.5, so a channel may differ by up to 19660 from the seed at the start
    // of a path.
    const float t0 = 0.6f * MP_unitSlider(params->p[1][0]) * 65535.0f;
    PatchBuffers b;
    if (!allocatePatchBuffers(static_cast<std::size_t>(width) * height, b)) return MP_OUTOFMEMORY;
    int patches = 0;
    int status = growBrushPatches(width, height, src, srcBpp / 2, M, t0, b.ids.get(), &patches, 1.0f);
    // Growth and sums read just the source; a failure up to here leaves the destination untouched.
    if (status == MP_SUCCESS) status = sumPatches(width, height, src, srcBpp / 2, patches, 0, b);
    if (status != MP_SUCCESS) return status;
    return paintPatches(kRow, width, height, src, dst, srcBpp, dstBpp, params, b);
}

int MP_calcPixelOelbild(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                        MP_Params* params)
{
    static const MP_KernelEntry& kRow = MP_KernelRowOf(MP_calcPixelOelbild);
    if (const int status = MP_CheckDriverArguments(width, height, src, dst, srcBpp, dstBpp, params);
        status != MP_SUCCESS)
        return status;
    const int M = pathLimit(params->p[1][0], params->previewscalingfactor);
    // The full slider gives 7864, about 12 % of the 16-bit range, as the largest luminance step at
    // the start of a path.
    const int K = static_cast<int>(((0.04f * MP_unitSlider(params->p[2][0])) * 3.0f) * 65535.0f);
    const std::size_t pixels = static_cast<std::size_t>(width) * height;
    PatchBuffers b;
    std::unique_ptr<unsigned short[]> lum(new (std::nothrow) unsigned short[pixels]);
    // Copied before paintPatches prepares the geometry in params, so the wax pass starts from the
    // incoming state.
    std::unique_ptr<MP_Params> wax(new (std::nothrow) MP_Params(*params));
    if (!allocatePatchBuffers(pixels, b) || !lum || !wax) return MP_OUTOFMEMORY;

    const int stride = srcBpp / 2;
    int status = MP_ForEachBand(height, [&](int y0, int y1, int) {
        for (std::size_t i = static_cast<std::size_t>(y0) * width; i < static_cast<std::size_t>(y1) * width; ++i) {
            const unsigned short* p = src + i * static_cast<std::size_t>(stride);
            // The weights add up to 4, so white gives 262140 >> 2 = 65535 and fits the 16-bit
            // value.
            lum[i] = static_cast<unsigned short>((p[0] + 2 * p[1] + p[2]) >> 2);
        }
    });
    int patches = 0;
    if (status == MP_SUCCESS) status = growBaroquePatches(width, height, lum.get(), M, K, b.ids.get(), &patches, 0.5f);
    // Luminance is not needed after the growth; it is released before the scratch buffer is
    // requested.
    lum.reset();
    // The wax pass's summed-area table comes from the same scratch buffer: had now, before any
    // destination pixel is written.
    const std::uint64_t waxScratch = (static_cast<std::uint64_t>(width) + 1) * (static_cast<std::uint64_t>(height) + 1) * 4;
    // The larger of the two needs is requested. For 6000 x 4000 pixels the table takes 6001 * 4001
    // * 4 = 96040004 bytes, the sums 24 bytes per patch.
    if (status == MP_SUCCESS) status = sumPatches(width, height, src, stride, patches, waxScratch, b);
    if (status != MP_SUCCESS) return status;

    // The wax pass's record: its rows from this operator's, geometry as it came in.
    const MP_OperatorLayer layer = MP_readLayerRow(params, kRow.layerRow);
    wax->p[0][0] = params->p[0][0];
    wax->p[1][0] = 0.5f;
    // The 0..1 slider is mapped to 0.35..0.65, so the wax pass gets a narrowed range around the
    // middle.
    wax->p[2][0] = 0.35f + 0.3f * MP_unitSlider(params->p[3][0]);
    wax->p[2][1] = 0.35f + 0.3f * MP_unitSlider(params->p[3][1]);
    wax->p[3][0] = static_cast<float>(layer.mode);
    // The layer row is read as a fraction but stored in percent, hence the factor 100.
    wax->p[3][1] = layer.opacity * 100.0f;
    std::memcpy(wax->p[4], params->p[kRow.geometryRow], sizeof(wax->p[4]));

    status = paintPatches(kRow, width, height, src, dst, srcBpp, dstBpp, params, b);
    // Releases the id map and the counts before the wax pass runs. The sums belong to the scratch
    // buffer, so just the pointer to them is dropped.
    b = PatchBuffers{};
    if (status != MP_SUCCESS) return status;
    MP_ReportProgress(0.75f);
    // The wax pass works in place on the painted result, hence dst and dstBpp twice. If it fails,
    // its status is returned and the destination already holds the patches.
    return MP_WithinProgress(0.75f, 1.0f,
                             [&] { return MP_calcPixelWaxPaint(width, height, dst, dst, dstBpp, dstBpp, wax.get()); });
}
