#include <algorithm>
#include <chrono>
#include <climits>
#include <cmath>
#include <cstdint>
#include <random>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "MP_FlipRotate.h"
#include "MP_Settings.h"

namespace {

using Picture = std::vector<unsigned short>;

Picture randomPicture(int w, int h, unsigned seed)
{
    std::mt19937 rng(seed);
    Picture p(std::size_t(w) * h * 3);
    for (auto& v : p) v = static_cast<unsigned short>(rng());
    return p;
}

// Smooth, with a different slope per channel and axis, so a wrong turn, a wrong direction or a
// channel swap shows as a large difference while resampling errors stay small.
Picture smoothPicture(int w, int h)
{
    Picture p(std::size_t(w) * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            unsigned short* px = &p[(std::size_t(y) * w + x) * 3];
            px[0] = static_cast<unsigned short>(2000 + 400 * x + 150 * y);
            px[1] = static_cast<unsigned short>(40000 - 250 * x + 300 * y);
            px[2] = static_cast<unsigned short>(20000 + 6 * (x - w / 2) * (x - w / 2) + 90 * y);
        }
    return p;
}

// Out(x, y) = in(map(x, y)) with an exact pixel mapping.
template <class Map>
Picture remap(const Picture& in, int w, int h, Map map)
{
    Picture out(in.size());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            auto [sx, sy] = map(x, y);
            for (int c = 0; c < 3; ++c) out[(std::size_t(y) * w + x) * 3 + c] = in[(std::size_t(sy) * w + sx) * 3 + c];
        }
    return out;
}

int maxDifference(const Picture& a, const Picture& b)
{
    int m = 0;
    for (std::size_t i = 0; i < a.size(); ++i) m = std::max(m, std::abs(int(a[i]) - int(b[i])));
    return m;
}

// Centre fractions that put the turning point on (w - 1) / 2, (h - 1) / 2, where a quarter or
// half turn maps pixels onto pixels.
float gridCentre(int n) { return float(n - 1) / (2.0f * float(n)); }

int rotate(Picture& p, int w, int h, float angle, int wrap = 0)
{
    return MP_UI_RotateBuffer(w, h, p.data(), p.data(), wrap, angle, 0.5f, 0.0f, gridCentre(w), gridCentre(h));
}

class FlipRotateTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        MP_UI_SetIsCalculatingCancelRequest(0);
        MP_UI_SetIdealThreadCount(4);
    }
};

// ---------------------------------------------------------------------------------------------
// Flip and mirror

TEST_F(FlipRotateTest, FlipAndMirrorMoveWholePixels)
{
    const std::pair<int, int> sizes[] = {{1, 1}, {1, 5}, {5, 1}, {7, 5}, {6, 4}, {33, 17}, {2, 70}};
    unsigned seed = 1;
    for (auto [w, h] : sizes)
        for (int threads : {1, 3, 32}) {
            SCOPED_TRACE(testing::Message() << w << "x" << h << " threads=" << threads);
            MP_UI_SetIdealThreadCount(threads);
            const Picture original = randomPicture(w, h, seed++);
            const Picture flipped = remap(original, w, h, [&](int x, int y) { return std::pair{x, h - 1 - y}; });
            const Picture mirrored = remap(original, w, h, [&](int x, int y) { return std::pair{w - 1 - x, y}; });

            Picture p = original;
            MP_MT_FlipImageBuffer_ushort3(p.data(), w, h);
            EXPECT_EQ(p, flipped);
            MP_MT_FlipImageBuffer_ushort3(p.data(), w, h);
            EXPECT_EQ(p, original);
            MP_MT_MirrorImageBuffer_ushort3(p.data(), w, h);
            EXPECT_EQ(p, mirrored);

            // The 8-bit form on a one-byte-a-pixel bitmap of the same size.
            std::vector<unsigned char> bytes(std::size_t(w) * h), flippedBytes(bytes.size()),
                mirroredBytes(bytes.size());
            for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<unsigned char>(original[i] >> 8);
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x) {
                    flippedBytes[std::size_t(y) * w + x] = bytes[std::size_t(h - 1 - y) * w + x];
                    mirroredBytes[std::size_t(y) * w + x] = bytes[std::size_t(y) * w + (w - 1 - x)];
                }
            std::vector<unsigned char> b = bytes;
            MP_MT_FlipImageBuffer_uchar(b.data(), w, h);
            EXPECT_EQ(b, flippedBytes);
            b = bytes;
            MP_MT_MirrorImageBuffer_uchar(b.data(), w, h);
            EXPECT_EQ(b, mirroredBytes);
        }
}

TEST_F(FlipRotateTest, FlipIgnoresNullBuffersAndHonoursCancel)
{
    MP_MT_FlipImageBuffer_ushort3(nullptr, 4, 4);
    MP_MT_MirrorImageBuffer_uchar(nullptr, 4, 4);
    Picture p = randomPicture(9, 6, 5);
    const Picture before = p;
    MP_UI_SetIsCalculatingCancelRequest(1);
    MP_MT_FlipImageBuffer_ushort3(p.data(), 9, 6);
    MP_MT_MirrorImageBuffer_ushort3(p.data(), 9, 6);
    MP_UI_SetIsCalculatingCancelRequest(0);
    EXPECT_EQ(p, before);
}

// ---------------------------------------------------------------------------------------------
// Rotation

// Continuous reference of one rotation: the source of output pixel (x, y) lies at radius
// r * 0.9995 / (1 + zoom) and angle phi + (angle - 0.5) * 2 pi + t * that radius around the centre,
// read bilinearly (in double precision) with clamped edges, black outside. Pixels whose source
// lies within a hair of the picture border may fall either side of it: they are marked.
struct Reference {
    Picture picture;
    std::vector<bool> onBorder;
};

Reference referenceRotation(const Picture& in, int w, int h, float angle, float twist, float zoom, float fx, float fy)
{
    const double cx = w * double(fx), cy = h * double(fy);
    const double alpha = (angle - 0.5) * 2.0 * M_PI;
    const double t = (1.0 - twist - 0.5) * 0.01;
    Reference ref{Picture(in.size(), 0), std::vector<bool>(std::size_t(w) * h, false)};
    auto at = [&](int x, int y, int c) {
        x = std::clamp(x, 0, w - 1);
        y = std::clamp(y, 0, h - 1);
        return double(in[(std::size_t(y) * w + x) * 3 + c]);
    };
    constexpr double hair = 0.01;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const double dx = x - cx, dy = y - cy;
            const double r = std::sqrt(dx * dx + dy * dy) * 0.9995 / (1.0 + zoom);
            const double a = std::atan2(dy, dx) + alpha + t * r;
            const double sx = cx + r * std::cos(a), sy = cy + r * std::sin(a);
            ref.onBorder[std::size_t(y) * w + x] =
                std::abs(sx) < hair || std::abs(sx - w) < hair || std::abs(sy) < hair || std::abs(sy - h) < hair;
            if (sx < 0 || sx >= w || sy < 0 || sy >= h) continue;
            const int ix = int(sx), iy = int(sy);
            const double fx0 = sx - ix, fy0 = sy - iy;
            for (int c = 0; c < 3; ++c) {
                const double top = at(ix, iy, c) * (1 - fx0) + at(ix + 1, iy, c) * fx0;
                const double bottom = at(ix, iy + 1, c) * (1 - fx0) + at(ix + 1, iy + 1, c) * fx0;
                ref.picture[(std::size_t(y) * w + x) * 3 + c] =
                    static_cast<unsigned short>(top * (1 - fy0) + bottom * fy0);
            }
        }
    return ref;
}

TEST_F(FlipRotateTest, RotationFollowsItsGeometry)
{
    struct Case {
        float angle, twist, zoom, fx, fy;
    };
    const Case cases[] = {
        {0.5f, 0.5f, 0.0f, 0.5f, 0.5f},   // no turn (a 0.05 % magnification)
        {0.75f, 0.5f, 0.0f, 0.5f, 0.5f},  // quarter turn counter-clockwise
        {0.25f, 0.5f, 0.0f, 0.5f, 0.5f},  // quarter turn clockwise
        {0.62f, 0.5f, 0.0f, 0.3f, 0.6f},  // any angle about any centre
        {0.5f, 0.5f, 1.0f, 0.5f, 0.5f},   // middle half, twice as large
        {0.5f, 0.0f, 0.0f, 0.5f, 0.5f},   // swirl
        {0.9f, 0.2f, 0.5f, 0.5f, 0.4f},
    };
    constexpr int W = 64, H = 40;
    const Picture original = smoothPicture(W, H);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "angle " << c.angle << " twist " << c.twist << " zoom " << c.zoom);
        const Reference ref = referenceRotation(original, W, H, c.angle, c.twist, c.zoom, c.fx, c.fy);
        Picture out(original.size(), 12345);
        ASSERT_EQ(MP_UI_RotateBuffer(W, H, original.data(), out.data(), 0, c.angle, c.twist, c.zoom, c.fx, c.fy),
                  MP_SUCCESS);
        int inside = 0;
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) {
                if (ref.onBorder[std::size_t(y) * W + x]) continue;
                const std::size_t i = (std::size_t(y) * W + x) * 3;
                for (int ch = 0; ch < 3; ++ch)
                    ASSERT_NEAR(out[i + ch], ref.picture[i + ch], 40) << "at " << x << "," << y << " channel " << ch;
                inside += ref.picture[i] != 0;
            }
        EXPECT_GT(inside, W * H / 3);
    }
}

TEST_F(FlipRotateTest, QuarterTurnMovesWhatLayBelowTheCentreToItsRight)
{
    constexpr int N = 21;  // centre pixel (10, 10)
    Picture p(std::size_t(N) * N * 3, 0);
    auto px = [&](Picture& q, int x, int y) { return &q[(std::size_t(y) * N + x) * 3]; };
    std::fill(px(p, 10, 15), px(p, 10, 15) + 3, 60000);  // below the centre
    ASSERT_EQ(rotate(p, N, N, 0.75f), MP_SUCCESS);
    EXPECT_GT(px(p, 15, 10)[0], 50000);  // now right of it
    EXPECT_EQ(px(p, 10, 15)[0], 0);
    ASSERT_EQ(rotate(p, N, N, 0.25f), MP_SUCCESS);  // and back
    EXPECT_GT(px(p, 10, 15)[0], 50000);
}

TEST_F(FlipRotateTest, FourQuarterTurnsGiveTheOriginal)
{
    // Sides of equal parity, so that a quarter turn about the middle maps pixels onto pixels.
    for (auto [w, h] : {std::pair{48, 48}, std::pair{41, 41}, std::pair{60, 36}, std::pair{31, 51}}) {
        SCOPED_TRACE(testing::Message() << w << "x" << h);
        const Picture original = smoothPicture(w, h);
        Picture p = original;
        for (int i = 0; i < 4; ++i) ASSERT_EQ(rotate(p, w, h, 0.75f), MP_SUCCESS);
        // The central square survives; on a non-square picture what the first turn carried
        // outside the frame is gone (black). Positions within the last pixel of the frame read
        // the edge pixel, so the column (row) just past the square may keep a value.
        const int side = std::min(w, h);
        const int x0 = (w - side) / 2, y0 = (h - side) / 2;
        int worst = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const std::size_t i = (std::size_t(y) * w + x) * 3;
                const bool inside = x >= x0 && x < x0 + side && y >= y0 && y < y0 + side;
                const bool outside = x < x0 - 1 || x > x0 + side || y < y0 - 1 || y > y0 + side;
                for (int c = 0; c < 3; ++c) {
                    if (inside) {
                        worst = std::max(worst, std::abs(int(p[i + c]) - int(original[i + c])));
                    } else if (outside) {
                        ASSERT_EQ(p[i + c], 0) << "at " << x << "," << y;
                    }
                }
            }
        // Four resamplings, each magnifying by 0.05 %: a few tens of units on this picture.
        EXPECT_LE(worst, 80);
    }
}

TEST_F(FlipRotateTest, MirrorPlusFlipEqualsHalfTurn)
{
    for (auto [w, h] : {std::pair{40, 26}, std::pair{17, 33}}) {
        SCOPED_TRACE(testing::Message() << w << "x" << h);
        const Picture original = smoothPicture(w, h);
        Picture turned = original;
        MP_MT_MirrorImageBuffer_ushort3(turned.data(), w, h);
        MP_MT_FlipImageBuffer_ushort3(turned.data(), w, h);
        EXPECT_EQ(turned, remap(original, w, h, [&](int x, int y) { return std::pair{w - 1 - x, h - 1 - y}; }));
        Picture rotated = original;
        ASSERT_EQ(rotate(rotated, w, h, 1.0f), MP_SUCCESS);
        EXPECT_LE(maxDifference(rotated, turned), 30);
    }
}

TEST_F(FlipRotateTest, CornersFromOutsideAreBlackWhenClampedAndWrappedOtherwise)
{
    constexpr int W = 30, H = 18;
    const Picture flat(std::size_t(W) * H * 3, 40000);
    for (int wrap : {0, 1}) {
        Picture p = flat;
        ASSERT_EQ(rotate(p, W, H, 0.75f, wrap), MP_SUCCESS);
        for (auto [x, y] : {std::pair{0, 0}, std::pair{W - 1, H - 1}, std::pair{W / 2, H / 2}}) {
            const unsigned short v = p[(std::size_t(y) * W + x) * 3];
            const bool corner = x != W / 2;
            if (corner && !wrap)
                EXPECT_EQ(v, 0) << x << "," << y;
            else
                EXPECT_NEAR(v, 40000, 1) << x << "," << y << " wrap " << wrap;
        }
    }
}

TEST_F(FlipRotateTest, ValuesReturnThroughTheFloatSampleTruncated)
{
    // 257 * 1.5259022e-5 * 65535 lies just below 257 (in single precision; 512 values do so).
    for (auto [in, out] : {std::pair{257, 256}, std::pair{65535, 65535}, std::pair{0, 0}, std::pair{256, 256},
                           std::pair{40000, 40000}}) {
        Picture p(std::size_t(12) * 12 * 3, static_cast<unsigned short>(in));
        ASSERT_EQ(rotate(p, 12, 12, 0.5f), MP_SUCCESS);
        EXPECT_EQ(p[(6 * 12 + 6) * 3], out) << "from " << in;
    }
}

TEST_F(FlipRotateTest, FailuresLeaveTheDestinationAsItWas)
{
    Picture src = randomPicture(8, 8, 3);
    Picture dst = randomPicture(8, 8, 4);
    const Picture before = dst;
    // Working pictures beyond any address space, or not even representable.
    EXPECT_EQ(MP_UI_RotateBuffer(1 << 30, 1 << 20, src.data(), dst.data(), 0, 0.7f, 0.5f, 0, 0.5f, 0.5f),
              MP_OUTOFMEMORY);
    EXPECT_EQ(MP_UI_RotateBuffer(INT_MAX, INT_MAX, src.data(), dst.data(), 1, 0.7f, 0.5f, 0, 0.5f, 0.5f),
              MP_OUTOFMEMORY);
    EXPECT_EQ(MP_UI_RotateBuffer(0, 8, src.data(), dst.data(), 0, 0.7f, 0.5f, 0, 0.5f, 0.5f), MP_NORESOLUTION);
    EXPECT_EQ(MP_UI_RotateBuffer(8, 8, nullptr, dst.data(), 0, 0.7f, 0.5f, 0, 0.5f, 0.5f), MP_ZEROPOINTER);
    MP_UI_SetIsCalculatingCancelRequest(1);
    EXPECT_EQ(MP_UI_RotateBuffer(8, 8, src.data(), dst.data(), 0, 0.7f, 0.5f, 0, 0.5f, 0.5f), MP_CANCELLED);
    MP_UI_SetIsCalculatingCancelRequest(0);
    EXPECT_EQ(dst, before);
}

// A cancel at any moment gives either the whole rotation or an untouched destination.
TEST_F(FlipRotateTest, CancelDuringRotationNeverLeavesRowsUnwritten)
{
    constexpr int W = 900, H = 700;
    MP_UI_SetIdealThreadCount(4);
    const Picture src = randomPicture(W, H, 11);
    const Picture untouched = randomPicture(W, H, 12);
    Picture full = untouched;
    auto t0 = std::chrono::steady_clock::now();
    ASSERT_EQ(MP_UI_RotateBuffer(W, H, src.data(), full.data(), 1, 0.6f, 0.4f, 0.2f, 0.5f, 0.5f), MP_SUCCESS);
    const auto whole = std::chrono::steady_clock::now() - t0;

    int cancelled = 0;
    for (int attempt = 0; attempt < 12; ++attempt) {
        Picture dst = untouched;
        std::thread canceller([&] {
            std::this_thread::sleep_for(whole * attempt / 12);
            MP_UI_SetIsCalculatingCancelRequest(1);
        });
        const int status = MP_UI_RotateBuffer(W, H, src.data(), dst.data(), 1, 0.6f, 0.4f, 0.2f, 0.5f, 0.5f);
        canceller.join();
        MP_UI_SetIsCalculatingCancelRequest(0);
        SCOPED_TRACE(testing::Message() << "attempt " << attempt << " status " << status);
        if (status == MP_SUCCESS) {
            ASSERT_TRUE(dst == full);
        } else {
            ASSERT_EQ(status, MP_CANCELLED);
            ASSERT_TRUE(dst == untouched);
            ++cancelled;
        }
    }
    RecordProperty("cancelled", cancelled);
}

}  // namespace
