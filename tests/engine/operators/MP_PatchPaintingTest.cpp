// Brush and baroque painting: the growth on its explicit stack visits exactly what the plain
// recursion visits, the painting is the exact patch mean, "Schärfe" 0 keeps the picture, panorama
// patches cross the side edges, the path limit follows the preview factor, long paths need no deep
// call stack, and the baroque painting is its wax pass over the patch painting.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "ColourOperatorRuns.h"
#include "FailingAllocations.h"
#include "MP_KernelParams.h"
#include "MP_LayerComposite.h"
#include "MP_KernelTable.h"
#include "MP_PatchPainting.h"
#include "MP_Relief.h"
#include "MP_Settings.h"
#include "MP_Status.h"
#include "OperatorRuns.h"
#include "TestImages.h"

namespace {

struct PanoramaMode {
    explicit PanoramaMode(int mode) { MP_UI_SetPanoramaMode(mode); }
    ~PanoramaMode() { MP_UI_SetPanoramaMode(0); }
};

// The growth routines as plain recursion, written from their rules.
struct RecursiveBrush {
    int W, H;
    const unsigned short* src;
    std::vector<int>& ids;
    int r0, g0, b0;
    bool panorama;
    int wrap(int x) const { return x < 0 ? x + W : (x >= W ? x - W : x); }
    bool free(int x, int y) const { return ids[std::size_t(y) * W + x] == -1; }
    void grow(int x, int y, int n, int d, int M, float t)
    {
        if (d >= M) return;
        for (;;) {
            const int T = static_cast<int>(t);
            const unsigned short* p = src + (std::size_t(y) * W + x) * 3;
            if (std::abs(r0 - p[0]) > T || std::abs(g0 - p[1]) > T || std::abs(b0 - p[2]) > T) return;
            ids[std::size_t(y) * W + x] = n;
            ++d;
            t = 0.998f * t;
            if (y > 0 && free(x, y - 1)) grow(x, y - 1, n, d, M, t);
            if (panorama) {
                if (free(wrap(x - 1), y)) grow(wrap(x - 1), y, n, d, M, t);
                if (free(wrap(x + 1), y)) grow(wrap(x + 1), y, n, d, M, t);
            } else {
                if (x > 0 && free(x - 1, y)) grow(x - 1, y, n, d, M, t);
                if (x + 1 < W && free(x + 1, y)) grow(x + 1, y, n, d, M, t);
            }
            ++y;
            if (y == H || !free(x, y) || d == M) return;
        }
    }
};

struct RecursiveBaroque {
    int W, H;
    const std::vector<unsigned short>& lum;
    std::vector<int>& ids;
    int M, K, n;
    bool panorama;
    void grow(int x, int y, int d, int v)
    {
        if (x < 0 || x >= W || y < 0 || y >= H || d >= M) return;
        if (ids[std::size_t(y) * W + x] != -1) return;
        const int L = lum[std::size_t(y) * W + x];
        if (std::abs(v - L) > K - d) return;
        ids[std::size_t(y) * W + x] = n;
        static const int dxs[8] = {-1, 0, 1, -1, 1, -1, 0, 1}, dys[8] = {-1, -1, -1, 0, 0, 1, 1, 1};
        struct N {
            int x, y, l;
        } list[8];
        int count = 0;
        for (int k = 0; k < 8; ++k) {
            int tx = x + dxs[k], ty = y + dys[k], gx = tx;
            if (panorama) {
                if (ty < 0 || ty >= H) continue;
                tx = gx = (tx + W) % W;
            } else {
                tx = std::min(std::max(tx, 0), W - 1);
                ty = std::min(std::max(ty, 0), H - 1);
            }
            if (ids[std::size_t(ty) * W + tx] != -1) continue;
            list[count++] = N{gx, panorama ? ty : y + dys[k], lum[std::size_t(ty) * W + tx]};
        }
        for (int i = 0; i < count; ++i)  // the exchange sort: swap only when the later one is darker
            for (int j = 0; j + 1 < count - i; ++j)
                if (list[j + 1].l < list[j].l) std::swap(list[j], list[j + 1]);
        for (int i = 0; i < count; ++i) grow(list[i].x, list[i].y, d + 1, L);
    }
};

// Seeds ring by ring from the centre, as documented; grow(x, y, id) grows one patch.
template <class Grow>
int seedInRings(int W, int H, std::vector<int>& ids, Grow grow)
{
    const int cx = W / 2, cy = H / 2;
    int n = 0;
    for (int i = 0; i <= std::max(W, H) / 2; ++i)
        for (int y = std::max(0, cy - i); y <= std::min(H - 1, cy + i); ++y)
            for (int x = std::max(0, cx - i); x <= std::min(W - 1, cx + i); ++x)
                if (std::max(std::abs(x - cx), std::abs(y - cy)) == i && ids[std::size_t(y) * W + x] == -1)
                    grow(x, y, n++);
    return n;
}

std::vector<int> brushReference(const TestImages::Image16& src, int M, float t0, bool panorama)
{
    std::vector<int> ids(src.pixels.size() / 3, -1);
    RecursiveBrush r{src.width, src.height, src.data(), ids, 0, 0, 0, panorama};
    seedInRings(src.width, src.height, ids, [&](int x, int y, int n) {
        r.r0 = src.at(x, y, 0), r.g0 = src.at(x, y, 1), r.b0 = src.at(x, y, 2);
        r.grow(x, y, n, 0, M, t0);
    });
    return ids;
}

std::vector<unsigned short> luminanceOf(const TestImages::Image16& src)
{
    std::vector<unsigned short> lum(src.pixels.size() / 3);
    for (std::size_t i = 0; i < lum.size(); ++i)
        lum[i] = static_cast<unsigned short>((src.pixels[3 * i] + 2 * src.pixels[3 * i + 1] + src.pixels[3 * i + 2]) >> 2);
    return lum;
}

std::vector<int> baroqueReference(const TestImages::Image16& src, int M, int K, bool panorama)
{
    const std::vector<unsigned short> lum = luminanceOf(src);
    std::vector<int> ids(lum.size(), -1);
    RecursiveBaroque r{src.width, src.height, lum, ids, M, K, 0, panorama};
    seedInRings(src.width, src.height, ids, [&](int x, int y, int n) {
        r.n = n;
        r.grow(x, y, 0, lum[std::size_t(y) * src.width + x]);
    });
    return ids;
}

// Every pixel painted trunc(sum / count) of its patch, with exact integer sums.
TestImages::Image16 patchMeans(const TestImages::Image16& src, const std::vector<int>& ids)
{
    std::map<int, std::array<std::int64_t, 4>> sums;
    for (std::size_t i = 0; i < ids.size(); ++i) {
        auto& s = sums[ids[i]];
        for (int c = 0; c < 3; ++c) s[c] += src.pixels[3 * i + c];
        ++s[3];
    }
    TestImages::Image16 out = src;
    for (std::size_t i = 0; i < ids.size(); ++i)
        for (int c = 0; c < 3; ++c) out.pixels[3 * i + c] = static_cast<unsigned short>(sums[ids[i]][c] / sums[ids[i]][3]);
    return out;
}

// Soft blobs over a ramp: patches of every size, paths that turn and end.
TestImages::Image16 blobs(int W, int H)
{
    return TestImages::Generated(W, H, [&](int x, int y) {
        const double v = 0.5 + 0.25 * std::sin(x * 0.7) * std::cos(y * 0.5) + 0.2 * x / W;
        return TestImages::Pixel{static_cast<unsigned short>(v * 60000), static_cast<unsigned short>(v * 50000 + 3000),
                                 static_cast<unsigned short>(40000 - v * 20000)};
    });
}

std::unique_ptr<MP_Params> recordFor(MP_KernelDriver driver, int W, int H)
{
    auto p = ColourOperatorRuns::RecordFor(driver);
    MP_CompleteKernelParams(&MP_KernelRowOf(driver), W, H, p.get());
    return p;
}

class PatchPainting : public testing::Test {
protected:
    void SetUp() override
    {
        threads = MP_UI_GetIdealThreadCount();
        MP_UI_SetIdealThreadCount(3);
    }
    void TearDown() override { MP_UI_SetIdealThreadCount(threads); }
    int threads = 1;
};

}  // namespace

// The explicit stacks visit the pixels in the recursion's order: the same patch ids, with and
// without panorama wrapping, for short and long paths and tight and loose tolerances.
TEST_F(PatchPainting, GrowthMatchesTheRecursion)
{
    const TestImages::Image16 soft = blobs(29, 23), noisy = TestImages::Noise(19, 17, 5);
    struct Case {
        const char* name;
        const TestImages::Image16* picture;
        int M;
        float tolerance;  // brush t0; baroque K = trunc(tolerance)
        bool panorama;
    } cases[] = {
        {"soft, long paths", &soft, 1001, 9000.0f, false},
        {"soft, short paths", &soft, 7, 9000.0f, false},
        {"soft, panorama", &soft, 60, 12000.0f, true},
        {"noise, loose", &noisy, 300, 40000.0f, false},
        {"noise, panorama", &noisy, 300, 40000.0f, true},
        {"soft, tight", &soft, 1001, 500.0f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const PanoramaMode mode(c.panorama ? 1 : 0);
        const TestImages::Image16& src = *c.picture;
        std::vector<int> ids(src.pixels.size() / 3, 7);
        int patches = 0;
        ASSERT_EQ(MP_growBrushPatches(src.width, src.height, src.data(), 3, c.M, c.tolerance, ids.data(), &patches),
                  MP_SUCCESS);
        const std::vector<int> brush = brushReference(src, c.M, c.tolerance, c.panorama);
        EXPECT_EQ(ids, brush);
        EXPECT_EQ(patches, *std::max_element(brush.begin(), brush.end()) + 1);

        const std::vector<unsigned short> lum = luminanceOf(src);
        const int K = static_cast<int>(c.tolerance);
        ASSERT_EQ(MP_growBaroquePatches(src.width, src.height, lum.data(), c.M, K, ids.data(), &patches), MP_SUCCESS);
        const std::vector<int> baroque = baroqueReference(src, c.M, K, c.panorama);
        EXPECT_EQ(ids, baroque);
        EXPECT_EQ(patches, *std::max_element(baroque.begin(), baroque.end()) + 1);
    }
}

// In panorama mode a patch that reaches one side continues on the other: a band of one colour cut
// by the picture's side edge is one patch there, two patches otherwise.
TEST_F(PatchPainting, PanoramaPatchesCrossTheSideEdges)
{
    const int W = 41, H = 9;
    const TestImages::Image16 src = TestImages::Generated(W, H, [](int x, int y) {
        if (x < 4 || x > 36) return TestImages::Pixel{20000, 30000, 40000};
        const unsigned short v = static_cast<unsigned short>(((x * 7 + y * 13) % 11) * 6000);  // far apart
        return TestImages::Pixel{v, static_cast<unsigned short>(65535 - v), v};
    });
    const std::vector<unsigned short> lum = luminanceOf(src);
    for (int panorama : {0, 1}) {
        SCOPED_TRACE(panorama);
        const PanoramaMode mode(panorama);
        std::vector<int> brush(W * H), baroque(W * H);
        int patches = 0;
        ASSERT_EQ(MP_growBrushPatches(W, H, src.data(), 3, 1001, 100.0f, brush.data(), &patches), MP_SUCCESS);
        ASSERT_EQ(MP_growBaroquePatches(W, H, lum.data(), 1001, 100, baroque.data(), &patches), MP_SUCCESS);
        for (int y = 0; y < H; ++y) {
            EXPECT_EQ(brush[y * W] == brush[y * W + W - 1], panorama == 1) << y;
            EXPECT_EQ(baroque[y * W] == baroque[y * W + W - 1], panorama == 1) << y;
        }
    }
}

// Layer normal at 100 % without selection: every pixel is trunc(sum / count) of its patch, the
// patches of the path limit M = trunc(1000 "Pinsel"^1.2 q^2 + 1): 1001 at full size, 251 in a half-size
// preview (so the preview paints differently). "Schärfe" 0 takes only the seed's own colour: the
// picture comes back unchanged.
TEST_F(PatchPainting, BrushPaintsExactPatchMeans)
{
    const int W = 90, H = 70;
    const TestImages::Image16 src = blobs(W, H);
    struct Case {
        const char* name;
        float brush, sharpness, q;
        int M;
    } cases[] = {
        {"full size", 1.0f, 0.2f, 1.0f, 1001},
        {"half-size preview", 1.0f, 0.2f, 0.5f, 251},
        {"short paths", 0.0f, 0.2f, 1.0f, 1},
    };
    std::vector<TestImages::Image16> results;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto p = recordFor(MP_calcPixelPainting, W, H);
        p->previewscalingfactor = c.q;
        p->p[0][0] = c.brush, p->p[1][0] = c.sharpness;
        const TestImages::Image16 out = TestSupport::RunOutOfPlace(MP_calcPixelPainting, src, *p);
        const float t0 = 0.6f * c.sharpness * 65535.0f;
        EXPECT_EQ(out.pixels, patchMeans(src, brushReference(src, c.M, t0, false)).pixels);
        results.push_back(out);
    }
    EXPECT_NE(results[0].pixels, results[1].pixels);

    const TestImages::Image16 blocks = TestImages::Generated(W, H, [](int x, int y) {
        const unsigned short v = static_cast<unsigned short>(((x / 3 + y / 4) % 3) * 30000 + 1);
        return TestImages::Pixel{v, static_cast<unsigned short>(v / 2), 777};
    });
    auto p = recordFor(MP_calcPixelPainting, W, H);
    p->p[0][0] = 0.7f, p->p[1][0] = 0.0f;
    EXPECT_EQ(TestSupport::RunOutOfPlace(MP_calcPixelPainting, blocks, *p).pixels, blocks.pixels);
}

// A layer blend mixes the patch mean with the source by the frame's rule: at 40 % normal each value
// lies 40 % of the way from the source to the mean (within the unit-range round trip).
TEST_F(PatchPainting, BrushBlendsThroughItsLayerRow)
{
    const int W = 40, H = 30;
    const TestImages::Image16 src = blobs(W, H);
    auto p = recordFor(MP_calcPixelPainting, W, H);
    p->p[0][0] = 0.5f, p->p[1][0] = 0.3f, p->p[2][1] = 40.0f;
    const TestImages::Image16 out = TestSupport::RunOutOfPlace(MP_calcPixelPainting, src, *p);
    p->p[2][1] = 100.0f;
    const TestImages::Image16 plain = TestSupport::RunOutOfPlace(MP_calcPixelPainting, src, *p);
    for (std::size_t i = 0; i < src.pixels.size(); ++i)
        ASSERT_NEAR(out.pixels[i], src.pixels[i] + 0.4 * (plain.pixels[i] - src.pixels[i]), 2.0) << i;
}

// "Schärfe" 0 makes every baroque patch a single pixel, so the patch painting is the source and the
// operator's result is its wax pass over the source, with "Relief" as the wax radius, "Schärfe" 0.5,
// the light at 0.35 + 0.3 "Lichtquelle" and the operator's layer row.
TEST_F(PatchPainting, BaroqueAtSharpnessZeroIsTheWaxPassOfTheSource)
{
    const int W = 48, H = 36;
    const TestImages::Image16 src = blobs(W, H);
    std::vector<int> ids(W * H);
    int patches = 0;
    const std::vector<unsigned short> lum = luminanceOf(src);
    ASSERT_EQ(MP_growBaroquePatches(W, H, lum.data(), 1001, 0, ids.data(), &patches), MP_SUCCESS);
    EXPECT_EQ(patches, W * H);

    for (const float opacity : {100.0f, 70.0f}) {
        SCOPED_TRACE(opacity);
        auto p = recordFor(MP_calcPixelOelbild, W, H);
        p->p[0][0] = 0.4f, p->p[1][0] = 0.5f, p->p[2][0] = 0.0f, p->p[3][0] = 0.1f, p->p[3][1] = 0.9f;
        p->p[4][1] = opacity;
        const TestImages::Image16 out = TestSupport::RunOutOfPlace(MP_calcPixelOelbild, src, *p);

        auto wax = recordFor(MP_calcPixelWaxPaint, W, H);
        std::memcpy(wax->lx, p->lx, sizeof(wax->lx));
        wax->lx_max = p->lx_max;
        wax->p[0][0] = 0.4f, wax->p[1][0] = 0.5f;
        wax->p[2][0] = 0.35f + 0.3f * 0.1f, wax->p[2][1] = 0.35f + 0.3f * 0.9f;
        wax->p[3][1] = opacity;
        // The patch painting (the source itself) is first laid over the source through the layer row.
        TestImages::Image16 painted = src;
        MP_Params layered = *p;
        ASSERT_EQ(MP_CompositeLayer(W, H, src.data(), src.data(), painted.data(), 6, 6, &layered, 4, 5), MP_SUCCESS);
        EXPECT_EQ(out.pixels, TestSupport::RunInPlace(MP_calcPixelWaxPaint, painted, *wax).pixels);
    }
}

// Paths of M = 1,001 on a flat 2000 x 2000 picture: one patch grows to the path limit along every
// branch without the call stack (the sanitizer build runs this too); the flat picture stays flat.
TEST_F(PatchPainting, LongPathsOnALargeFlatPicture)
{
    const int W = 2000, H = 2000;
    const TestImages::Image16 flat = TestImages::Filled(W, H, {31000, 42000, 12345});
    for (MP_KernelDriver driver : {MP_calcPixelPainting, MP_calcPixelOelbild}) {
        auto p = recordFor(driver, W, H);
        p->p[0][0] = driver == MP_calcPixelPainting ? 1.0f : 0.02f;  // "Pinsel" or "Relief"
        p->p[1][0] = 1.0f;                                           // "Schärfe" or "Pinsel"
        if (driver == MP_calcPixelOelbild) p->p[2][0] = 1.0f;        // "Schärfe"
        const TestImages::Image16 out = TestSupport::RunInPlace(driver, flat, *p);
        if (driver == MP_calcPixelPainting) {
            EXPECT_EQ(out.pixels, flat.pixels);
        } else {  // the wax relief of a flat picture is flat away from the border
            EXPECT_EQ(out.pixel(W / 2, H / 2), out.pixel(W / 3, H / 4));
        }
    }
}

// Each failing allocation gives an error (never success with a half-made picture) or, where the
// driver can do without it, the result with memory.
TEST_F(PatchPainting, FailedAllocationsAreReported)
{
    const int W = 31, H = 27;
    const TestImages::Image16 src = blobs(W, H);
    for (MP_KernelDriver driver : {MP_calcPixelPainting, MP_calcPixelOelbild}) {
        auto p = recordFor(driver, W, H);
        p->p[0][0] = 0.3f, p->p[1][0] = 0.4f;
        if (driver == MP_calcPixelOelbild) p->p[2][0] = 0.3f;
        const TestImages::Image16 reference = TestSupport::RunOutOfPlace(driver, src, *p);
        int failures = 0;
        for (long n = 1; n < 200; ++n) {
            MP_Params q = *p;
            TestImages::Image16 in = src, out = src;
            g_failAllocationCountdown = n;
            const int rc = driver(W, H, in.data(), out.data(), 6, 6, &q);
            const bool reached = g_failAllocationCountdown == 0;
            g_failAllocationCountdown = 0;
            if (!reached) break;
            if (rc == MP_SUCCESS) {
                EXPECT_EQ(out.pixels, reference.pixels) << n;
            } else {
                EXPECT_EQ(rc, MP_OUTOFMEMORY) << n;
                ++failures;
            }
        }
        EXPECT_GE(failures, 2);
    }
}
