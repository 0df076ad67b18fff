/*
 * Checks the stencil tool of the painter, which copies soft discs within a picture or from another
 * one, and also the search for a good source position and the picture that shows specks and
 * scratches. Copies are compared bit for bit with a slow per-pixel model written here, so a change
 * to the rounding, weighting or clipping of the engine has to be made in that model too. The
 * search is run through a helper that captures the line it prints together with its status and
 * position. Pictures are seeded noise, so a test can build the same picture again instead of
 * keeping a copy.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <regex>
#include <string>
#include <vector>

#include "FailingAllocations.h"
#include "MP_Painting.h"
#include "MP_Settings.h"
#include "MP_Status.h"
#include "MP_Stencil.h"
#include "TestImages.h"

namespace {

using TestImages::Image16;

// A new stencil test should use this fixture through TEST_F, because the set-up call for the
// tables runs once, before the first test of the suite.
class Stencil : public ::testing::Test {
protected:
    static void SetUpTestSuite() { MP_StencilSetupTables(); }
};

// One stencil copied by the rule, pixel by pixel, reading the source buffer just before each write.
void referenceCopy(Image16& dst, const Image16* srcImage, float dx, float dy, float radius, float sx, float sy)
{
    // A null source means copying within one buffer: src then refers to dst itself, so pixels
    // written earlier in the loop are read again when the two discs overlap. Taking a copy here
    // would change the expected result.
    const Image16& src = srcImage ? *srcImage : dst;
    const int w = dst.width, h = dst.height;
    // Positions are relative and cut down to whole pixels: 0.3 of 64 columns is 19.2, so column
    // 19. A position of 1.0 gives column 64, one past the last, and then only the part of the disc
    // left of it can be written.
    const int cxd = int(dx * w), cyd = int(dy * h), cxs = int(sx * w), cys = int(sy * h);
    // The radius is relative to the shorter side: 0.2 of a 64 x 48 picture is 9.6 pixels, and
    // offsets run from -9 to 9.
    const float r = float(std::min(w, h)) * radius;
    // For radius 0 a tiny r2 lets the centre (d2 = 0) pass the strict test below, and a finite k
    // avoids dividing by zero. The centre then gets t = 0 and the full weight 4096.
    const float r2 = r > 0 ? r * r : 1.0000001e-6f, k = r > 0 ? (1 / r) * (1 / r) : 999999.9f;
    const int irad = int(r);
    for (int oy = -irad; oy <= irad; ++oy)
        for (int ox = -irad; ox <= irad; ++ox) {
            const int xd = cxd + ox, yd = cyd + oy, xs = cxs + ox, ys = cys + oy;
            // Target and source pixel must both lie inside the picture; otherwise the target keeps
            // its value, with no source pixel clamped or mirrored in its place.
            if (xd < 0 || yd < 0 || xd >= w || yd >= h || xs < 0 || ys < 0 || xs >= w || ys >= h) continue;
            const float d2 = float(ox * ox + oy * oy);
            if (!(r2 > d2)) continue;
            const float t = (d2 * k) * (d2 * k);
            // The weight falls from 4096 at the centre towards 0 at the rim with the fourth power
            // of the distance. Where d2 is half of r2, t is 0.25 and the weight 3072, so three
            // quarters of the source. The cut-off above keeps t from exceeding 1 by more than
            // rounding.
            const int wt = int((1 - t) * 4096);
            // The shift by 12 divides by 4096 and drops the fraction: target 1000, source 2001 and
            // weight 3072 give 1750.75, stored as 1750. An engine that rounds to nearest would
            // fail the exact comparison.
            for (int c = 0; c < 3; ++c)
                dst.at(xd, yd, c) =
                    static_cast<unsigned short>((dst.at(xd, yd, c) * (4096 - wt) + src.at(xs, ys, c) * wt) >> 12);
        }
}

TEST_F(Stencil, CopyBlendsTheDiscAndClipsAtTheBorders)
{
    const Image16 source = TestImages::Noise(64, 48, 3);
    struct Case {
        const char* name;
        float dx, dy, radius, sx, sy;
    };
    const Case cases[] = {
        {"inside", 0.3f, 0.4f, 0.2f, 0.7f, 0.6f},
        {"source partly outside", 0.5f, 0.5f, 0.2f, 0.02f, 0.97f},
        {"destination at x = 1.0", 1.0f, 0.5f, 0.2f, 0.6f, 0.5f},
        {"wide disc over all", 0.5f, 0.5f, 3.0f, 0.5f, 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Image16 dst = TestImages::Noise(64, 48, 9), expected = dst;
        referenceCopy(expected, &source, c.dx, c.dy, c.radius, c.sx, c.sy);
        ASSERT_EQ(MP_UI_StencilCopy(64, 48, dst.data(), source.data(), c.dx, c.dy, c.radius, c.sx, c.sy), MP_SUCCESS);
        EXPECT_EQ(dst.pixels, expected.pixels);
        // Without this check an engine and a model that both wrote nothing would agree and pass.
        EXPECT_NE(dst.pixels, TestImages::Noise(64, 48, 9).pixels);
    }
    // Radius 0 copies the centre pixel alone; a partly outside source writes no pixel whose source is outside.
    Image16 dst = TestImages::Noise(64, 48, 9);
    const Image16 before = dst;
    MP_UI_StencilCopy(64, 48, dst.data(), source.data(), 0.25f, 0.5f, 0.0f, 0.75f, 0.25f);
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 64; ++x)
            ASSERT_EQ(dst.pixel(x, y), x == 16 && y == 24 ? source.pixel(48, 12) : before.pixel(x, y)) << x << "," << y;
    dst = before;
    MP_UI_StencilCopy(64, 48, dst.data(), source.data(), 0.5f, 0.5f, 0.2f, 0.0f, 0.5f);  // source centre column 0
    // The target centre is column 32 and the source centre column 0, so a target left of 32 would
    // need a source column below 0 and has to keep its pixel.
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 32; ++x) ASSERT_EQ(dst.pixel(x, y), before.pixel(x, y)) << x << "," << y;

    EXPECT_EQ(MP_UI_StencilCopy(64, 48, nullptr, source.data(), 0.5f, 0.5f, 0.1f, 0.5f, 0.5f), MP_ZEROPOINTER);
    EXPECT_EQ(MP_UI_StencilCopy(64, 48, dst.data(), nullptr, 0.5f, 0.5f, 0.1f, 0.5f, 0.5f), MP_ZEROPOINTER);
}

TEST_F(Stencil, CopyAllInOrderWithinOneBuffer)
{
    const int w = 80, h = 60;
    // Three stencils in one buffer: the second copies from where the first wrote.
    float dstx[] = {0.5f, 0.8f, 1.0f}, dsty[] = {0.5f, 0.5f, 0.2f}, rad[] = {0.05f, 0.05f, 0.03f};
    float srcx[] = {0.2f, 0.5f, 0.9f}, srcy[] = {0.5f, 0.5f, 0.8f};
    // Source and destination are the same buffer in the call below, so the order of the stencils
    // shows in the result. The first copies (16, 30) to (40, 30), and the second copies (40, 30)
    // on to (64, 30). Both centres have full weight, so the pixel arrives unchanged.
    Image16 picture = TestImages::Noise(w, h, 4), expected = picture;
    for (int i = 0; i < 3; ++i) referenceCopy(expected, nullptr, dstx[i], dsty[i], rad[i], srcx[i], srcy[i]);
    MP_UI_StencilCopyAll(3, dstx, dsty, rad, srcx, srcy, w, h, picture.data(), picture.data());
    EXPECT_EQ(picture.pixels, expected.pixels);
    // The second disc's centre holds the first source's centre pixel.
    EXPECT_EQ(picture.pixel(64, 30), TestImages::Noise(w, h, 4).pixel(16, 30));

    const Image16 original = TestImages::Noise(w, h, 4);
    for (int count : {0, -1}) {
        Image16 untouched = original;
        MP_UI_StencilCopyAll(count, dstx, dsty, rad, srcx, srcy, w, h, untouched.data(), untouched.data());
        EXPECT_EQ(untouched.pixels, original.pixels);
    }
    Image16 untouched = original;
    // One missing array stops the whole call: no stencil is applied, although the other arrays and
    // the buffers are valid.
    MP_UI_StencilCopyAll(3, dstx, dsty, nullptr, srcx, srcy, w, h, untouched.data(), untouched.data());
    MP_UI_StencilCopyAll(3, dstx, dsty, rad, srcx, nullptr, w, h, untouched.data(), untouched.data());
    EXPECT_EQ(untouched.pixels, original.pixels);
}

TEST_F(Stencil, CopyAllSkipsBadStencilsAndBoundsTheRadius)
{
    const int w = 90, h = 70;
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        const char* name;
        float dx, dy, radius, sx, sy;
        float appliedRadius;  // < 0: skipped
    };
    // Two kinds of bad input are told apart. A NaN or a position outside 0 to 1 drops the stencil,
    // whereas a radius that is too large, even infinite, is lowered to the maximum and still
    // applied.
    const Case cases[] = {
        {"NaN radius", 0.5f, 0.5f, nan, 0.2f, 0.2f, -1},
        {"NaN position", nan, 0.5f, 0.03f, 0.2f, 0.2f, -1},
        {"source below 0", 0.5f, 0.5f, 0.03f, -0.01f, 0.2f, -1},
        {"destination above 1", 0.5f, 1.01f, 0.03f, 0.2f, 0.2f, -1},
        {"huge radius from a file", 0.5f, 0.5f, 1e30f, 0.2f, 0.3f, MP_STENCIL_RADIUS_MAX},
        {"infinite radius", 0.4f, 0.5f, std::numeric_limits<float>::infinity(), 0.7f, 0.3f, MP_STENCIL_RADIUS_MAX},
        {"radius in range", 0.5f, 0.5f, 0.03f, 0.2f, 0.3f, 0.03f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Image16 picture = TestImages::Noise(w, h, 6), expected = picture;
        // For a skipped stencil the expected picture stays equal to the input, so the comparison
        // below then demands that no pixel changed.
        if (c.appliedRadius >= 0) referenceCopy(expected, nullptr, c.dx, c.dy, c.appliedRadius, c.sx, c.sy);
        MP_UI_StencilCopyAll(1, &c.dx, &c.dy, &c.radius, &c.sx, &c.sy, w, h, picture.data(), picture.data());
        EXPECT_EQ(picture.pixels, expected.pixels);
    }
}

TEST_F(Stencil, ForbiddenDisc)
{
    const int w = 30, h = 20;
    std::vector<unsigned char> map(w * h, 0);
    ASSERT_EQ(MP_StencilSetForbidden(w, h, map.data(), 0.5f, 0.5f, 0.25f), MP_SUCCESS);  // r = 5 at (15, 10)
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int d2 = (x - 15) * (x - 15) + (y - 10) * (y - 10);
            ASSERT_EQ(map[y * w + x], d2 < 25 ? 1 : 0) << x << "," << y;  // strict: (20, 10) stays free
        }
    // The map starts at 7, so a 1 found in it must have been written by the call. The centre is
    // column 0 and row int(0.99 * 20) = 19, the last row.
    std::vector<unsigned char> edge(w * h, 7);
    MP_StencilSetForbidden(w, h, edge.data(), 0.0f, 0.99f, 0.0f);  // radius 0: the centre alone
    EXPECT_EQ(std::count(edge.begin(), edge.end(), 1), 1);
    EXPECT_EQ(edge[19 * w], 1);
    std::vector<unsigned char> none(w * h, 0);
    MP_StencilSetForbidden(w, h, none.data(), std::nanf(""), 0.5f, 0.2f);
    MP_StencilSetForbidden(w, h, none.data(), 0.5f, 0.5f, std::nanf(""));
    // The centre would be column 1200 of 30 with a radius of 4 pixels, so the disc reaches no
    // pixel of the map. The NaN calls before it must leave the map without a 1 as well.
    MP_StencilSetForbidden(w, h, none.data(), 40.0f, 0.5f, 0.2f);
    EXPECT_EQ(std::count(none.begin(), none.end(), 1), 0);
    EXPECT_EQ(MP_StencilSetForbidden(w, h, nullptr, 0.5f, 0.5f, 0.2f), MP_ZEROPOINTER);
}

// ---------------------------------------------------------------------------------------------
// Best match

struct Search {
    int status;
    float x, y;
    std::string line;
};

Search findBestMatch(const Image16& picture, std::vector<float> dx, std::vector<float> dy, std::vector<float> r,
                     int index)
{
    // The odd start values make a position that was not written visible, since they match neither
    // a relative position nor one of the failure values.
    Search s{0, 123.0f, 456.0f, {}};
    // GoogleTest allows one stdout capture at a time, so the capture has to be fetched before this
    // helper runs again or a test starts its own.
    testing::internal::CaptureStdout();
    s.status = MP_MT_StencilFindBestMatch(int(dx.size()), index, dx.data(), dy.data(), r.data(), picture.width,
                                          picture.height, picture.data(), 1.0f, &s.x, &s.y);
    s.line = testing::internal::GetCapturedStdout();
    return s;
}

bool logLine(const std::string& line, const std::string& error)
{
    // The whole text must match, so a second printed line fails too. The error argument is a piece
    // of a regular expression: its dots need escaping, and alternatives need their own parentheses
    // or they would split the whole pattern.
    return std::regex_match(line,
                            std::regex(" *[0-9]+\\.[0-9]{2} ms - MP_StencilFindBestMatch - ME: +" + error + "\n"));
}

TEST_F(Stencil, BestMatchFindsAPlantedCopyOutsideEveryDestinationDisc)
{
    const int w = 160, h = 120;
    Image16 picture = TestImages::Noise(w, h, 11);
    // The destination's surroundings planted around (120, 30): a perfect match there.
    const int cx = 40, cy = 80, px = 120, py = 30, R = 12;  // radius 0.1 of 120
    // The square from -12 to 12 holds the whole disc and its rim. It is copied far from its
    // origin, so the two squares do not overlap and the loop reads no pixel it has already
    // written.
    for (int oy = -R; oy <= R; ++oy)
        for (int ox = -R; ox <= R; ++ox)
            for (int c = 0; c < 3; ++c) picture.at(px + ox, py + oy, c) = picture.at(cx + ox, cy + oy, c);
    const std::vector<float> dx = {0.25f, 0.6f, 0.9f}, dy = {0.6667f, 0.5f, 0.8f}, r = {0.1f, 0.05f, 0.08f};
    for (int threads : {1, 3, 8}) {
        SCOPED_TRACE(threads);
        // The same position is expected for 1, 3 and 8 threads, so splitting up the work must not
        // influence the match.
        MP_UI_SetIdealThreadCount(threads);
        const Search s = findBestMatch(picture, dx, dy, r, 0);
        ASSERT_EQ(s.status, MP_SUCCESS);
        EXPECT_FLOAT_EQ(s.x, px / float(w));
        EXPECT_FLOAT_EQ(s.y, py / float(h));
        EXPECT_TRUE(logLine(s.line, "0\\.000000")) << s.line;
    }
    // Without the planted copy (noise everywhere) the chosen disc still overlaps no destination disc.
    const Image16 noise = TestImages::Noise(w, h, 12);
    for (int index = 0; index < 3; ++index) {
        SCOPED_TRACE(index);
        const Search s = findBestMatch(noise, dx, dy, r, index);
        ASSERT_EQ(s.status, MP_SUCCESS);
        // Rounding undoes the division by the picture size; plain truncation could land one pixel
        // too low when the float quotient is slightly small.
        const int bx = int(std::lround(s.x * w)), by = int(std::lround(s.y * h));
        for (std::size_t i = 0; i < dx.size(); ++i) {
            const double distance = std::hypot(bx - int(dx[i] * w), by - int(dy[i] * h));
            // The chosen disc has to clear each destination disc, its own included, by one pixel
            // more than the sum of the radii. For index 0 against itself that is 12 + 12 + 1 = 25
            // pixels. The height is used because it is the shorter side, and 1e-3 allows for float
            // rounding.
            EXPECT_GE(distance, (r[i] + r[index]) * h + 1.0 - 1e-3) << i;
        }
        EXPECT_TRUE(logLine(s.line, "[0-9]+\\.[0-9]{6}")) << s.line;
    }
}

TEST_F(Stencil, BestMatchTiesGoToTheLowerTask)
{
    // A flat picture: every candidate scores 0. Each task's first candidate in row order wins its task,
    // and task 0 (columns 0, 4, 8, ...) beats the others although column 5 comes first in the row.
    const int w = 60, h = 50;
    const Image16 flat = TestImages::Filled(w, h, {9000, 20000, 40000});
    MP_UI_SetIdealThreadCount(4);
    const Search s = findBestMatch(flat, {0.5f}, {0.5f}, {0.1f}, 0);  // irad 5, forbidden within 11 of (30, 25)
    ASSERT_EQ(s.status, MP_SUCCESS);
    // The disc reaches 5 pixels each way, so columns 0 and 4 of task 0 are too close to the edge
    // and 8 is its first usable one; row 5 is the first usable row for the same reason.
    EXPECT_FLOAT_EQ(s.x, 8.0f / w);
    EXPECT_FLOAT_EQ(s.y, 5.0f / h);
    EXPECT_TRUE(logLine(s.line, "0\\.000000")) << s.line;
}

TEST_F(Stencil, BestMatchFailures)
{
    const int w = 40, h = 40;
    const Image16 picture = TestImages::Noise(w, h, 2);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        const char* name;
        std::vector<float> dx, dy, r;
        int index, status;
        float x, y;
    };
    // The position tells two failures apart. A destination or index that is refused gives -1
    // exactly, while a search that ends without a candidate gives pixel -1 divided by the picture
    // size, here -1 / 40 = -0.025. In the "every position forbidden" case a radius of 10 leaves
    // centres at most about 14 pixels from (20, 20), inside the forbidden 10 + 10 + 1 = 21.
    const Case cases[] = {
        {"destination x = 1", {1.0f}, {0.5f}, {0.05f}, 0, MP_STENCIL_NOTFOUND, -1, -1},
        {"destination below 0", {0.5f}, {-0.01f}, {0.05f}, 0, MP_STENCIL_NOTFOUND, -1, -1},
        {"destination NaN", {nan}, {0.5f}, {0.05f}, 0, MP_STENCIL_NOTFOUND, -1, -1},
        {"index outside", {0.5f}, {0.5f}, {0.05f}, 1, MP_STENCIL_NOTFOUND, -1, -1},
        {"every position forbidden",
         {0.5f, 0.1f},
         {0.5f, 0.9f},
         {0.25f, 0.6f},
         0,
         MP_STENCIL_NOTFOUND,
         -1.0f / w,
         -1.0f / h},
        {"disc wider than the picture", {0.5f}, {0.5f}, {0.6f}, 0, MP_STENCIL_NOTFOUND, -1.0f / w, -1.0f / h},
        {"NaN radius", {0.5f}, {0.5f}, {nan}, 0, MP_STENCIL_NOTFOUND, -1.0f / w, -1.0f / h},
        // One ray (R = 1.2), pointing below the last row: no sample, so no candidate can be scored.
        {"no usable ray", {0.5f}, {0.99f}, {0.03f}, 0, MP_STENCIL_NOTFOUND, -1.0f / w, -1.0f / h},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Search s = findBestMatch(picture, c.dx, c.dy, c.r, c.index);
        EXPECT_EQ(s.status, c.status);
        EXPECT_FLOAT_EQ(s.x, c.x);
        EXPECT_FLOAT_EQ(s.y, c.y);
        EXPECT_TRUE(logLine(s.line, "(inf|[0-9]+\\.[0-9]{6})")) << s.line;
    }
    // The same destination one row higher has its ray inside: found.
    EXPECT_EQ(findBestMatch(picture, {0.5f}, {0.9f}, {0.03f}, 0).status, MP_SUCCESS);

    // Missing arguments: nothing written.
    float x = 5, y = 6, d = 0.5f, r = 0.05f;
    testing::internal::CaptureStdout();
    EXPECT_EQ(MP_MT_StencilFindBestMatch(1, 0, &d, &d, nullptr, w, h, picture.data(), 1, &x, &y), MP_ZEROPOINTER);
    EXPECT_EQ(MP_MT_StencilFindBestMatch(1, 0, &d, &d, &r, w, h, nullptr, 1, &x, &y), MP_ZEROPOINTER);
    EXPECT_EQ(MP_MT_StencilFindBestMatch(1, 0, &d, &d, &r, w, h, picture.data(), 1, nullptr, &y), MP_ZEROPOINTER);
    const std::string lines = testing::internal::GetCapturedStdout();
    // The timing line is printed even when an argument is missing, once for each of the three
    // calls.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), '\n'), 3);
    EXPECT_EQ(x, 5);
    EXPECT_EQ(y, 6);

    // The search copy or the map cannot be had.
    for (std::size_t from : {std::size_t(w * h), std::size_t(w * h * 6)}) {
        // The two limits are 1,600 bytes, one byte per pixel, and 9,600 bytes, three 16-bit
        // channels per pixel. Unlike a missing argument, failing memory does set the position, to
        // -1.
        ScopedFailingAllocations fail(from);
        EXPECT_EQ(MP_MT_StencilFindBestMatch(1, 0, &d, &d, &r, w, h, picture.data(), 1, &x, &y), MP_OUTOFMEMORY);
        EXPECT_EQ(x, -1);
        EXPECT_EQ(y, -1);
    }
}

// ---------------------------------------------------------------------------------------------
// Variation picture

TEST_F(Stencil, VariationIsBrightAtSpecksAndScratchesAndStretched)
{
    const int w = 64, h = 48;
    Image16 picture = TestImages::Filled(w, h, {20000, 22000, 21000});
    for (int c = 0; c < 3; ++c) {
        picture.at(10, 10, c) = 60000;                              // a speck
        for (int x = 30; x < 60; ++x) picture.at(x, 35, c) = 2000;  // a dark scratch
    }
    Image16 out = picture;
    MP_UI_StencilCalcVariationToBuffer(w, h, picture.data(), out.data(), 1.0f);
    int lo = 65535, hi = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            ASSERT_EQ(out.at(x, y, 0), out.at(x, y, 1));  // a = 256: a grey picture
            ASSERT_EQ(out.at(x, y, 0), out.at(x, y, 2));
            lo = std::min<int>(lo, out.at(x, y, 0));
            hi = std::max<int>(hi, out.at(x, y, 0));
        }
    EXPECT_LE(lo, 1);  // stretched to the full range
    EXPECT_GE(hi, 65534);
    // The strongest response may lie beside a defect rather than on it, so a window of 13 x 13
    // pixels is searched. The centre must be at least 6 pixels from each border, as the window is
    // not clipped.
    auto brightest = [&](int cx, int cy) {
        int v = 0;
        for (int y = cy - 6; y <= cy + 6; ++y)
            for (int x = cx - 6; x <= cx + 6; ++x) v = std::max<int>(v, out.at(x, y, 0));
        return v;
    };
    EXPECT_GT(brightest(10, 10), 30000);
    EXPECT_GT(brightest(45, 35), 30000);
    // Flat areas have no variation and form the minimum, which the stretch maps to 0.
    EXPECT_EQ(out.at(50, 10, 0), 0);  // flat far away
}

TEST_F(Stencil, VariationAtIntensityOneReplacesTheDestination)
{
    const Image16 source = TestImages::Noise(40, 30, 1);
    // The two destinations start with different contents, so any share of the old picture that
    // survives the call shows up as a difference between them.
    Image16 a = source, b = TestImages::Noise(40, 30, 99);
    MP_UI_StencilCalcVariationToBuffer(40, 30, source.data(), a.data(), 1.0f);
    MP_UI_StencilCalcVariationToBuffer(40, 30, source.data(), b.data(), 1.0f);
    EXPECT_EQ(a.pixels, b.pixels);  // a = 256: nothing of the destination's own picture is left
    Image16 c = source, d = TestImages::Noise(40, 30, 99);
    MP_UI_StencilCalcVariationToBuffer(40, 30, source.data(), c.data(), 0.5f);
    MP_UI_StencilCalcVariationToBuffer(40, 30, source.data(), d.data(), 0.5f);
    // A difference of 20000 between the two destinations, for example, still leaves about 20000 *
    // 6 / 256 = 469 in the results.
    EXPECT_NE(c.pixels, d.pixels);  // a = 250: 6/256 of it remains

    // Nothing happens without an image or without memory for the grey plane.
    Image16 untouched = source;
    MP_UI_StencilCalcVariationToBuffer(40, 30, nullptr, untouched.data(), 1.0f);
    {
        // 2,400 bytes is one 16-bit value per pixel, the size of the grey plane. The guard sits in
        // its own block so that allocations work again before the comparison.
        ScopedFailingAllocations fail(40 * 30 * 2);
        MP_UI_StencilCalcVariationToBuffer(40, 30, source.data(), untouched.data(), 1.0f);
    }
    EXPECT_EQ(untouched.pixels, source.pixels);
}

}  // namespace
