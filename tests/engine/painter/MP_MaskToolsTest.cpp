/*
 * Tests picking a mask by colour or luminance, flood filling it, and eroding or dilating it.
 * Expected values are worked out by hand or come from small, plain reference routines that the
 * engine's results are compared with. The pick buffer and the scratch buffer are engine globals
 * that outlive a call, so helpers plant or block them before a call and the fixture drops both
 * after each test. Out-of-memory paths are reached by blocking one buffer at a time, and the mask
 * must then come back unchanged. Printed lines are checked by capturing stdout around a call, with
 * the kernel output switch set first.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <regex>
#include <string>
#include <vector>

#include "FailingAllocations.h"
#include "MP_Blur.h"
#include "MP_MaskTools.h"
#include "MP_Settings.h"
#include "MP_Status.h"
#include "MP_Task.h"
#include "TestImages.h"

namespace {

using Mask = std::vector<unsigned short>;
using TestImages::Image16;

// Puts a hand-made pick buffer in place under the key (width, height, mode): a pick of that size and
// mode uses it as it is.
void installPickBuffer(const Image16& buffer, int mode)
{
    // Frees the buffer of an earlier pick before the global pointer is overwritten. The new array
    // then belongs to the engine global, and the fixture's TearDown releases it.
    MP_UI_ReleaseCreateMaskBuffer();
    MP_SP_CreateMaskBuffer = new unsigned short[buffer.pixels.size()];
    std::copy(buffer.pixels.begin(), buffer.pixels.end(), MP_SP_CreateMaskBuffer);
    MP_SP_CreateMaskBufferSizeX = buffer.width;
    MP_SP_CreateMaskBufferSizeY = buffer.height;
    MP_SP_CreateMaskBufferMode = mode;
}

// Makes every scratch buffer request fail until MP_ClearBuffer (a failed growth stays recorded).
void failScratchBuffer()
{
    // Starts from an empty scratch buffer, so that the request below has to grow it.
    MP_ClearBuffer();
    // A size of 2^62 cannot be met, which gives the failed growth. ASSERT returns from this helper
    // only, so the calling test runs on even if the check fails.
    ASSERT_EQ(MP_UpdateBuffer(std::uint64_t(1) << 62), nullptr);
}

// Drops both global buffers after each test, so that no pick buffer with a matching key and no
// recorded scratch failure reaches the next one. The kernel output switch is not reset here: a
// test that captures stdout sets it itself.
class MaskTools : public ::testing::Test {
protected:
    void TearDown() override
    {
        MP_UI_ReleaseCreateMaskBuffer();
        MP_ClearBuffer();
    }
};

// Independent reference of the 7 x 7 window mean with clamped coordinates.
std::array<int, 3> windowMean(const Image16& b, int x, int y)
{
    // Clamping repeats border pixels instead of dropping them, so there are 49 samples at any
    // position and the divisor is fixed. The division truncates.
    std::array<long, 3> sum{};
    for (int dy = -3; dy <= 3; ++dy)
        for (int dx = -3; dx <= 3; ++dx)
            for (int c = 0; c < 3; ++c)
                sum[c] += b.at(std::clamp(x + dx, 0, b.width - 1), std::clamp(y + dy, 0, b.height - 1), c);
    return {int(sum[0] / 49), int(sum[1] / 49), int(sum[2] / 49)};
}

TEST_F(MaskTools, CornerReferenceAveragesTheClampedWindow)
{
    const Image16 b = TestImages::Noise(9, 6, 17);
    // Two opposite corners, an inner point and one far outside. Even (4,2) needs clamping: its
    // window covers rows -1 to 5 of a picture 6 rows high.
    for (auto [x, y] : {std::pair{0, 0}, std::pair{8, 5}, std::pair{4, 2}, std::pair{-20, 40}}) {
        // No mean can be -1, so an output that the call failed to write would show.
        int r = -1, g = -1, bl = -1;
        MP_CreateBlurredRGBFromPos(x, y, b.width, b.height, b.data(), 3, &r, &g, &bl);
        const auto expected = windowMean(b, x, y);  // each sample clamped: far outside, the corner alone
        EXPECT_EQ((std::array<int, 3>{r, g, bl}), expected) << x << "," << y;
    }
    // With a null picture the one output asked for must still be written, as 0 in place of the -1
    // set here.
    int r = -1;
    MP_CreateBlurredRGBFromPos(1, 1, 9, 6, nullptr, 3, &r, nullptr, nullptr);  // null outputs are skipped
    EXPECT_EQ(r, 0);
}

// Luminance picks on a hand-made buffer whose distances to the reference (black, under the cursor)
// are known: luminance L = (R + 2G + B) >> 2, distance L >> 2.
TEST_F(MaskTools, ToleranceRampAndItsBounds)
{
    // The pick is made at (2,4), whose window covers columns -1 to 5. The probes start at column
    // 12, so they cannot tint the black reference.
    const int w = 20, h = 9;
    Image16 buffer = TestImages::Filled(w, h, {0, 0, 0});
    struct Probe {
        int x;
        unsigned short grey;  // R = G = B, so L = grey
    };
    // The greys 4, 8, 32768, 65528 and 65535 lie at distances 1, 2, 8192, 16382 and 16383, which
    // is both ends of the ramp and its middle.
    const Probe probes[] = {{12, 4}, {13, 8}, {14, 32768}, {15, 65528}, {16, 65535}};
    for (const Probe& p : probes)
        for (int c = 0; c < 3; ++c) buffer.at(p.x, 4, c) = p.grey;
    installPickBuffer(buffer, 0);
    const Image16 image = TestImages::Filled(w, h, {1, 2, 3});  // not read: the buffer is kept

    struct Case {
        const char* name;
        float tolerance;
        int commit;
        // Value of the whole mask before the pick. A preview must replace it even where the result
        // is 0; a commit keeps it wherever the pick is lower. With 40000, the probe at distance
        // 8192 would give 32765 and so stays at 40000.
        unsigned short before;
        int expected[5];
        // Expected at pixel (0,0), which is black like the reference. Distance 0 gives the full
        // 65535 even at tolerance 0.
        int elsewhere;
    };
    // Tolerance 0: B = 1, distance 0 only. Tolerance 1: B = 16383, 65535 (16383 - d) / 16383.
    // Tolerance 0.5: B = 4095.
    const Case cases[] = {
        {"tolerance 0 preview", 0.0f, 0, 777, {0, 0, 0, 0, 0}, 65535},
        {"tolerance 1 preview",
         1.0f,
         0,
         777,
         {65535 * 16382 / 16383, 65535 * 16381 / 16383, 65535 * 8191 / 16383, 4, 0},
         65535},
        {"tolerance 0.5 preview", 0.5f, 0, 777, {65535 * 4094 / 4095, 65535 * 4093 / 4095, 0, 0, 0}, 65535},
        {"tolerance 1 commit never lowers",
         1.0f,
         1,
         40000,
         {65535 * 16382 / 16383, 65535 * 16381 / 16383, 40000, 40000, 40000},
         65535},
        {"NaN tolerance counts as 0", std::nanf(""), 0, 777, {0, 0, 0, 0, 0}, 65535},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Mask mask(w * h, c.before);
        ASSERT_EQ(MP_UI_CreateMaskAtPos(0, c.commit, 2, 4, w, h, c.tolerance, mask.data(), image.data()), MP_SUCCESS);
        for (int i = 0; i < 5; ++i) EXPECT_EQ(mask[4 * w + probes[i].x], c.expected[i]) << probes[i].grey;
        EXPECT_EQ(mask[0], c.elsewhere);
    }
    // The probe pixel still holds its planted value. A rebuild from the picture {1, 2, 3} would
    // have replaced it.
    EXPECT_EQ(MP_SP_CreateMaskBuffer[(4 * w + 16) * 3], 65535);  // the buffer was reused, not rebuilt
}

// Colour picks over a whole noisy picture against a per-pixel computation on the pick buffer the call
// built: the colour directions of the picture, blurred.
TEST_F(MaskTools, ColourPickOfAPictureFollowsItsDistances)
{
    // The channels peak at 60006, 61200 and 30096, so the casts lose nothing. Red and green grow
    // along different axes, which gives a wide spread of colour directions.
    const Image16 image = TestImages::Generated(61, 37, [](int x, int y) {
        return TestImages::Pixel{static_cast<unsigned short>(x * 1000 + (x * y) % 7),
                                 static_cast<unsigned short>(y * 1700),
                                 static_cast<unsigned short>(30000 + (x * 31) % 97)};
    });
    Mask mask(image.width * image.height, 1234);
    ASSERT_EQ(MP_UI_CreateMaskAtPos(1, 0, 60, 0, image.width, image.height, 0.4f, mask.data(), image.data()),
              MP_SUCCESS);

    // Repeats the buffer's construction in double precision: square each channel, add 0.001, scale
    // the triple to length 1, then blur. The order matters, as the blur works on directions and
    // not on the picture's colours.
    Image16 directions = image;
    for (std::size_t i = 0; i < directions.pixels.size(); i += 3) {
        double c[3], n = 0;
        for (int k = 0; k < 3; ++k) {
            const double v = image.pixels[i + k] / 65535.0;
            // The 0.001 keeps the length above zero for black pixels. Black becomes three equal
            // parts, each 65535 / sqrt(3), stored as 37836.
            c[k] = v * v + 0.001;
            n += c[k] * c[k];
        }
        for (int k = 0; k < 3; ++k)
            directions.pixels[i + k] = static_cast<unsigned short>(c[k] * 65535.0 / std::sqrt(n));
    }
    // Source and target are the same buffer. This is the engine's own blur, so the comparison
    // below checks the directions and the order of steps, not the blur itself.
    ASSERT_EQ(MP_MT_BlurUnsignedShort3BufferKernelSize(2, 2, image.width, image.height, directions.data(),
                                                       directions.data(), 0, 6),
              MP_SUCCESS);
    // Single against double precision in the directions: a value may differ by one.
    const std::vector<unsigned short> built(MP_SP_CreateMaskBuffer, MP_SP_CreateMaskBuffer + directions.pixels.size());
    for (std::size_t i = 0; i < built.size(); ++i) ASSERT_NEAR(built[i], directions.pixels[i], 1) << i;

    // The mask is computed from the buffer the engine built, not from the double precision copy.
    // The allowed difference of one therefore cannot leak into the exact comparison below.
    Image16 b{image.width, image.height, built};
    const auto ref = windowMean(b, 60, 0);
    // The tolerance acts squared: 0.4 gives B = int(0.16 * 16383) = 2621. A pixel at distance 1310
    // then gets 1311 * 65535 / 2621 = 32780.
    const int B = int(0.4f * 0.4f * 16383.0f);
    int picked = 0;
    for (int y = 0; y < b.height; ++y)
        for (int x = 0; x < b.width; ++x) {
            // The weights 1, 2, 1 add up to 4, so the largest sum is 4 * 65535 and the shift by 4
            // brings it to 16383, the same range as the luminance distance.
            const int d = (std::abs(ref[0] - b.at(x, y, 0)) + 2 * std::abs(ref[1] - b.at(x, y, 1)) +
                           std::abs(ref[2] - b.at(x, y, 2))) >>
                          4;
            const int expected = d < B ? (B - d) * 65535 / B : 0;
            picked += expected > 0;
            ASSERT_EQ(mask[y * b.width + x], expected) << x << "," << y;
        }
    // Some pixels must be picked and some not; otherwise the exact comparison could pass on a mask
    // that is all zero or all above zero.
    EXPECT_GT(picked, 0);
    EXPECT_LT(picked, b.width * b.height);
}

TEST_F(MaskTools, PickBufferIsKeptForTheSameSizeAndModeAndBlurredBySize)
{
    MP_UI_SetShowExecuteKernelOutput(1);
    Image16 image = TestImages::Noise(40, 30, 3);
    const unsigned short* first = MP_UI_AllocCreateMaskBuffer(40, 30, image.data(), 0);
    ASSERT_NE(first, nullptr);
    // A copy, because the switch to another mode further down releases the memory that first
    // points to.
    const std::vector<unsigned short> kept(first, first + image.pixels.size());
    image.pixels.assign(image.pixels.size(), 9);  // another picture of the same size
    // The key holds size and mode but not the picture's content. New pixels of the same size
    // therefore do not cause a rebuild; a caller that wants them used has to release the buffer
    // first.
    EXPECT_EQ(MP_UI_AllocCreateMaskBuffer(40, 30, image.data(), 0), first);
    EXPECT_EQ(std::vector<unsigned short>(first, first + kept.size()), kept);
    // Another mode rebuilds from the new picture (a constant one stays nearly constant).
    const unsigned short* colour = MP_UI_AllocCreateMaskBuffer(40, 30, image.data(), 1);
    ASSERT_NE(colour, nullptr);
    EXPECT_EQ(MP_SP_CreateMaskBufferMode, 1);
    EXPECT_NE(std::vector<unsigned short>(colour, colour + kept.size()), kept);

    struct Case {
        int width, height, blur;
    };
    // The blur size follows the pixel count: 2,998,500 pixels still get 2, 3,000,000 get 4 and
    // 18,000,000 get 6.
    for (const Case c : {Case{1999, 1500, 2}, Case{2000, 1500, 4}, Case{4000, 4500, 6}}) {
        const Image16 flat = TestImages::Filled(c.width, c.height, {100, 200, 300});
        testing::internal::CaptureStdout();
        ASSERT_NE(MP_UI_AllocCreateMaskBuffer(c.width, c.height, flat.data(), 0), nullptr);
        // The release line comes first each time, since a buffer from the step before is still
        // held when the size changes.
        EXPECT_EQ(testing::internal::GetCapturedStdout(),
                  "MP ---> MP_UI_ReleaseCreateMaskBuffer \r\nMP ---> MP_UI_AllocCreateMaskBuffer - Blursize: " +
                      std::to_string(c.blur) + " \r\n");
    }
    MP_UI_ReleaseCreateMaskBuffer();
}

TEST_F(MaskTools, ReleaseFreesAndResetsTheKey)
{
    MP_UI_SetShowExecuteKernelOutput(1);
    const Image16 image = TestImages::Noise(8, 8, 1);
    // Built before the capture starts, so that only the line of the release is caught.
    ASSERT_NE(MP_UI_AllocCreateMaskBuffer(8, 8, image.data(), 1), nullptr);
    testing::internal::CaptureStdout();
    MP_UI_ReleaseCreateMaskBuffer();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "MP ---> MP_UI_ReleaseCreateMaskBuffer \r\n");
    // The key is reset along with the pointer. No picture has height -1, so the stale key cannot
    // match a later request.
    EXPECT_EQ(MP_SP_CreateMaskBuffer, nullptr);
    EXPECT_EQ(MP_SP_CreateMaskBufferSizeX, 0);
    EXPECT_EQ(MP_SP_CreateMaskBufferSizeY, -1);
    EXPECT_EQ(MP_SP_CreateMaskBufferMode, -1);
    MP_UI_SetShowExecuteKernelOutput(0);
    testing::internal::CaptureStdout();
    MP_UI_ReleaseCreateMaskBuffer();  // safe without a buffer, silent with kernel output off
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
}

TEST_F(MaskTools, PickLinesFollowTheSwitch)
{
    const Image16 image = TestImages::Noise(16, 8, 4);
    Mask mask(16 * 8, 0);
    struct Case {
        int mode, output;
        const char* expected;
    };
    // The build lines are optional in the patterns, as they appear only when the call has to
    // rebuild the buffer. The last case changes the mode again with output off, so the rebuild has
    // to be silent too.
    const Case cases[] = {
        {1, 1, "(MP ---> MP_UI_ReleaseCreateMaskBuffer \r\nMP ---> MP_UI_AllocCreateMaskBuffer - Blursize: 2 \r\n)?"
               "MP_UI_CreateMaskAtPosFromColor +[0-9]+\\.[0-9]{4} ms \r\n"},
        {0, 1, "(MP ---> MP_UI_ReleaseCreateMaskBuffer \r\nMP ---> MP_UI_AllocCreateMaskBuffer - Blursize: 2 \r\n)?"
               "MP_UI_CreateMaskAtPosFromLuminance +[0-9]+\\.[0-9]{4} ms \r\n"},
        {1, 0, ""},
    };
    for (const Case& c : cases) {
        MP_UI_SetShowExecuteKernelOutput(c.output);
        testing::internal::CaptureStdout();
        ASSERT_EQ(MP_UI_CreateMaskAtPos(c.mode, 0, 3, 3, 16, 8, 0.5f, mask.data(), image.data()), MP_SUCCESS);
        const std::string out = testing::internal::GetCapturedStdout();
        EXPECT_TRUE(std::regex_match(out, std::regex(c.expected))) << out;
    }
}

TEST_F(MaskTools, FailedPicksLeaveTheMask)
{
    const Image16 image = TestImages::Noise(32, 16, 2);
    Mask mask(32 * 16, 321);
    const Mask before = mask;
    // Mode 2 does not exist. The calls with commit 1 and the later previews share one mask, which
    // is compared once after the last failure.
    EXPECT_EQ(MP_UI_CreateMaskAtPos(2, 1, 0, 0, 32, 16, 0.5f, mask.data(), image.data()), MP_PICK_BADMODE);
    EXPECT_EQ(MP_UI_CreateMaskAtPos(1, 1, 0, 0, 32, 16, 0.5f, nullptr, image.data()), MP_ZEROPOINTER);
    EXPECT_EQ(MP_UI_CreateMaskAtPos(0, 1, 0, 0, 32, 16, 0.5f, mask.data(), nullptr), MP_ZEROPOINTER);
    EXPECT_EQ(MP_UI_CreateMaskAtPos(0, 1, 0, 0, 0, 16, 0.5f, mask.data(), image.data()), MP_NORESOLUTION);
    // The scratch buffer, then the pick buffer (3,072 bytes) cannot be had.
    failScratchBuffer();
    EXPECT_EQ(MP_UI_CreateMaskAtPos(1, 0, 3, 3, 32, 16, 0.5f, mask.data(), image.data()), MP_OUTOFMEMORY);
    // Lifts the scratch failure. Without this the next call would return the same status for the
    // old reason and say nothing about the pick buffer.
    MP_ClearBuffer();
    {
        // 32 * 16 pixels * 3 channels * 2 bytes = 3072.
        ScopedFailingAllocations fail(3072);
        EXPECT_EQ(MP_UI_CreateMaskAtPos(1, 0, 3, 3, 32, 16, 0.5f, mask.data(), image.data()), MP_OUTOFMEMORY);
        EXPECT_EQ(MP_SP_CreateMaskBuffer, nullptr);
    }
    EXPECT_EQ(mask, before);
}

// ---------------------------------------------------------------------------------------------
// Flood fill

// Reference fill: breadth-first over the 4-connected pixels below F from the seed.
Mask referenceFill(Mask m, int w, int h, int x, int y, int opacity)
{
    // The fill value lies 192 below the opacity and stops at 0: 1000 gives 808, 150 gives 0.
    const int F = std::max(0, opacity - 192);
    // Read before the seed is overwritten. The seed takes F in any case, even when that lowers it
    // (500 becomes 300 at opacity 492), but the fill spreads only from a seed that was below F.
    const bool grows = m[y * w + x] < F;
    m[y * w + x] = static_cast<unsigned short>(F);
    if (!grows) return m;
    std::vector<char> seen(m.size(), 0);
    std::deque<std::pair<int, int>> queue{{x, y}};
    seen[y * w + x] = 1;
    while (!queue.empty()) {
        auto [px, py] = queue.front();
        queue.pop_front();
        m[py * w + px] = static_cast<unsigned short>(F);
        for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
            const int nx = px + dx, ny = py + dy;
            // Pixels are marked when queued, not when taken out, so each enters the queue once. A
            // pixel at F or above is a wall.
            if (nx < 0 || ny < 0 || nx >= w || ny >= h || seen[ny * w + nx] || m[ny * w + nx] >= F) continue;
            seen[ny * w + nx] = 1;
            queue.push_back({nx, ny});
        }
    }
    return m;
}

// A grid drawn as text: '#' 60000, '+' 500, '.' 0.
Mask drawn(const std::vector<std::string>& rows)
{
    // Rows are joined without padding, so they must all have the same length for y * w + x to
    // hold.
    Mask m;
    for (const std::string& row : rows)
        for (char c : row) m.push_back(c == '#' ? 60000 : c == '+' ? 500 : 0);
    return m;
}

TEST_F(MaskTools, FillRaisesTheConnectedRegionBelowTheFillValue)
{
    const std::vector<std::string> grid = {
        "....#.....", "....#.+...", "#####.....", ".....#####", "..+..#....", "....#.....",
    };
    const int w = 10, h = 6;
    struct Case {
        const char* name;
        int x, y, opacity;
    };
    // Two cases by number. Seed (0,5) at opacity 492 has F = 300: 13 pixels rise to 300 and the
    // 500 at (2,4) stays. Seed (9,5) at 20000 has F = 19808: nine pixels are filled, and (4,4)
    // stays 0 because it touches the region at (5,5) only by a corner.
    const Case cases[] = {
        {"opacity below 192: F = 0, the seed alone", 1, 1, 150},
        {"seed at the fill value or above: that pixel alone", 4, 0, 60000 + 192},
        {"seed above a low fill value", 6, 1, 192 + 300},
        {"region bounded by walls, diagonals not connected", 0, 0, 65535},
        {"region through a gap, the lower value raised", 7, 4, 65535},
        {"fill value 300 stops at 500", 0, 5, 492},
        {"seed in the last row and column", 9, 5, 20000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Mask mask = drawn(grid);
        const Mask expected = referenceFill(mask, w, h, c.x, c.y, c.opacity);
        ASSERT_EQ(MP_UI_FillMaskAtPos(c.x, c.y, w, h, mask.data(), c.opacity), MP_SUCCESS);
        EXPECT_EQ(mask, expected);
    }
    // The first case, spelt out: nothing but the seed changed.
    Mask mask = drawn(grid);
    Mask expected = mask;
    // The seed starts at 77 because the drawn grid already holds 0 there, which would hide the
    // write of F = 0.
    expected[1 * w + 1] = 0;
    mask[1 * w + 1] = 77;
    MP_UI_FillMaskAtPos(1, 1, w, h, mask.data(), 150);
    EXPECT_EQ(mask, expected);
}

// An H-shaped tree of corridors: every branch of a level is reached in the same pass, so a pass
// lists far more points than 4 (width + height + 1).
void drawTree(Mask& m, int w, int x, int y, int half, bool horizontal, int depth)
{
    // There are no bounds checks, so the caller must choose a start that fits. From (257,257) with
    // half 128 the arms add up to 128 + 64 + ... + 2 = 254 each way, which spans 3 to 511 of 515.
    if (depth == 0 || half < 2) return;
    for (int t = -half; t <= half; ++t) m[horizontal ? y * w + x + t : (y + t) * w + x] = 0;
    // The length halves only after a vertical bar, so each length serves two levels: 128, 128, 64,
    // 64, down to 2, 2 at depth 14.
    const int next = horizontal ? half : half / 2;
    if (horizontal) {
        drawTree(m, w, x - half, y, next, false, depth - 1);
        drawTree(m, w, x + half, y, next, false, depth - 1);
    } else {
        drawTree(m, w, x, y - half, next, true, depth - 1);
        drawTree(m, w, x, y + half, next, true, depth - 1);
    }
}

TEST_F(MaskTools, FillOfAMazeWithLongFrontiers)
{
    const int w = 515, h = 515;
    Mask mask(w * h, 65535);
    drawTree(mask, w, 257, 257, 128, true, 14);
    // A comb along the bottom: teeth every other column hanging from one spine row.
    for (int x = 0; x < w; ++x) mask[(h - 40) * w + x] = 0;
    for (int x = 0; x < w; x += 2)
        for (int y = h - 39; y < h; ++y) mask[y * w + x] = 0;
    // One seed in the middle of the tree, one at the foot of the comb's first tooth. Both fills
    // start from a fresh copy of the maze.
    for (auto seed : {std::pair{257, 257}, std::pair{0, h - 1}}) {
        SCOPED_TRACE(seed.first);
        Mask filled = mask;
        const Mask expected = referenceFill(mask, w, h, seed.first, seed.second, 30000);
        MP_UI_SetShowExecuteKernelOutput(1);
        testing::internal::CaptureStdout();
        ASSERT_EQ(MP_UI_FillMaskAtPos(seed.first, seed.second, w, h, filled.data(), 30000), MP_SUCCESS);
        const std::string out = testing::internal::GetCapturedStdout();
        MP_UI_SetShowExecuteKernelOutput(0);
        EXPECT_EQ(filled, expected);
        std::smatch most;
        ASSERT_TRUE(std::regex_search(out, most, std::regex("MaxAm: (\\d+)")));
        // Makes sure the maze does its job: from the centre, a pass must list more than 4 * (515 +
        // 515 + 1) = 4124 points.
        if (seed.first == 257) EXPECT_GT(std::stoi(most[1]), 4 * (w + h + 1));
    }
}

TEST_F(MaskTools, FillLinesAndFailures)
{
    Mask mask(6 * 4, 0);
    const Mask before = mask;
    MP_UI_SetShowExecuteKernelOutput(1);
    testing::internal::CaptureStdout();
    ASSERT_EQ(MP_UI_FillMaskAtPos(2, 1, 6, 4, mask.data(), 1000), MP_SUCCESS);
    const std::string out = testing::internal::GetCapturedStdout();
    // The line prints the mask's address as an int, so on a 64-bit platform only its low 32 bits
    // are expected here.
    const std::string address = std::to_string(static_cast<int>(reinterpret_cast<std::uintptr_t>(mask.data())));
    EXPECT_TRUE(std::regex_match(
        out, std::regex("MP_UI_FillMaskAtPos\\(ipx=2, ipy=1, isizex=6, isizey=4, \\*mask=" + address +
                        ", opacity=1000\\) \r\n"
                        "Prepare Buffer\\.\\. +[0-9.]+ ms \r\n"
                        "Flood fill\\.\\.\\.\\.\\.\\. +[0-9.]+ ms - Iterations: [0-9]+  MaxAm: [0-9]+\r\n"
                        "Finalize Buffer\\. +[0-9.]+ ms \r\n"
                        "Free Memory\\.\\.\\.\\.\\. +[0-9.]+ ms \r\n")))
        << out;
    EXPECT_EQ(mask, Mask(6 * 4, 808));
    MP_UI_SetShowExecuteKernelOutput(0);

    // Column 6 is the first one outside a mask 6 wide. Seeds outside the mask are refused, not
    // clamped.
    EXPECT_EQ(MP_UI_FillMaskAtPos(6, 1, 6, 4, mask.data(), 1000), MP_NOPATH);
    EXPECT_EQ(MP_UI_FillMaskAtPos(-1, 1, 6, 4, mask.data(), 1000), MP_NOPATH);
    EXPECT_EQ(MP_UI_FillMaskAtPos(0, 0, 6, 4, nullptr, 1000), MP_ZEROPOINTER);
    EXPECT_EQ(MP_UI_FillMaskAtPos(0, 0, 0, 4, mask.data(), 1000), MP_NORESOLUTION);
    // A fresh copy of the zeros, as the successful fill above has set mask to 808.
    Mask untouched = before;
    failScratchBuffer();  // the flags
    EXPECT_EQ(MP_UI_FillMaskAtPos(2, 1, 6, 4, untouched.data(), 1000), MP_OUTOFMEMORY);
    MP_ClearBuffer();
    {
        // 4 * 11 points of 8 bytes, 352 bytes in all. The scratch buffer was cleared just before,
        // so the lists are the only thing that can fail.
        ScopedFailingAllocations fail(4 * (6 + 4 + 1) * 8);  // the lists
        EXPECT_EQ(MP_UI_FillMaskAtPos(2, 1, 6, 4, untouched.data(), 1000), MP_OUTOFMEMORY);
    }
    EXPECT_EQ(untouched, before);
}

// ---------------------------------------------------------------------------------------------
// Erosion and dilation

// Reference of one pass, straight from the rule.
Mask referencePass(const Mask& m, int w, int h, bool erode)
{
    // Written to a second mask so that each pixel sees its neighbours' values from before the
    // pass.
    Mask out(m.size());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const long u = m[y * w + x];
            long s = u, wt = 1;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    if (!dx && !dy) continue;
                    // Clamping can map several neighbours to one pixel. In a mask one column wide
                    // the pixel above counts 8 + 16 + 8 = 32 times; one clamped back to the pixel
                    // itself equals u and drops out below.
                    const long n = m[std::clamp(y + dy, 0, h - 1) * w + std::clamp(x + dx, 0, w - 1)];
                    const long k = dx && dy ? 8 : 16;
                    // Only strictly lower (erode) or higher (dilate) neighbours join the mean.
                    // Erosion thus never raises a pixel, dilation never lowers one, and a constant
                    // area stays as it is.
                    if (erode ? n < u : n > u) {
                        s += n * k;
                        wt += k;
                    }
                }
            out[y * w + x] = static_cast<unsigned short>(s / wt);
        }
    return out;
}

TEST_F(MaskTools, ErodeAndDilateFollowTheRule)
{
    // A lone full pixel erodes to 65535 / 97; a constant mask stays; 0 passes change nothing.
    Mask lone(5 * 5, 0);
    // Index 12 is the centre of 5 x 5, where all eight neighbours are real pixels: 4 * 16 + 4 * 8
    // + 1 = 97 is the full weight.
    lone[12] = 65535;
    ASSERT_EQ(MP_MT_CalcSPGrey16Erode(1, 5, 5, lone.data()), MP_SUCCESS);
    EXPECT_EQ(lone[12], 675);
    for (int pass : {0, 1, 4}) {
        Mask flat(7 * 3, 4321);
        EXPECT_EQ(MP_MT_CalcSPGrey16Erode(pass, 7, 3, flat.data()), MP_SUCCESS);
        EXPECT_EQ(MP_MT_CalcSPGrey16Dilate(pass, 7, 3, flat.data()), MP_SUCCESS);
        EXPECT_EQ(flat, Mask(7 * 3, 4321));
    }
    const std::vector<unsigned short> noise = TestImages::NoiseValues(33 * 19, 8);
    Mask zero(noise.begin(), noise.end());
    EXPECT_EQ(MP_MT_CalcSPGrey16Dilate(0, 33, 19, zero.data()), MP_SUCCESS);
    EXPECT_EQ(zero, Mask(noise.begin(), noise.end()));

    struct Case {
        const char* name;
        bool erode;
        int passes, w, h;
    };
    const Case cases[] = {
        {"erode 1", true, 1, 33, 19},   {"erode 5", true, 5, 33, 19},  {"dilate 2", false, 2, 33, 19},
        {"dilate 5", false, 5, 33, 19}, {"one column", true, 3, 1, 9}, {"one row", false, 3, 9, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Takes the first w * h noise values, so a case may not be larger than 33 x 19.
        Mask mask(noise.begin(), noise.begin() + c.w * c.h);
        Mask expected = mask;
        // Each pass works on the result of the one before, so the truncation of every pass carries
        // over.
        for (int p = 0; p < c.passes; ++p) expected = referencePass(expected, c.w, c.h, c.erode);
        const int status = c.erode ? MP_MT_CalcSPGrey16Erode(c.passes, c.w, c.h, mask.data())
                                   : MP_MT_CalcSPGrey16Dilate(c.passes, c.w, c.h, mask.data());
        ASSERT_EQ(status, MP_SUCCESS);
        EXPECT_EQ(mask, expected);
    }
}

TEST_F(MaskTools, ErodeAndDilateStatusesAndLines)
{
    // A constant mask is left alone by a successful erosion as well, so one comparison serves the
    // failing cases and the one that succeeds.
    Mask mask(4 * 4, 100);
    MP_UI_SetShowExecuteKernelOutput(1);
    struct Case {
        const char* name;
        bool erode;
        int w, h;
        bool nullMask;
        int failScratch;
        int status;
    };
    const Case cases[] = {
        {"no resolution", true, 0, 4, false, 0, MP_NORESOLUTION},
        {"negative height", false, 4, -1, false, 0, MP_NORESOLUTION},
        {"missing mask", true, 4, 4, true, 0, MP_ZEROPOINTER},
        {"no scratch buffer", false, 4, 4, false, 1, MP_OUTOFMEMORY},
        {"done", true, 4, 4, false, 0, MP_SUCCESS},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Removes the failure recorded by the case before; otherwise the last case could not
        // succeed.
        MP_ClearBuffer();
        if (c.failScratch) failScratchBuffer();
        testing::internal::CaptureStdout();
        unsigned short* m = c.nullMask ? nullptr : mask.data();
        const int status = c.erode ? MP_MT_CalcSPGrey16Erode(2, c.w, c.h, m) : MP_MT_CalcSPGrey16Dilate(2, c.w, c.h, m);
        const std::string out = testing::internal::GetCapturedStdout();
        EXPECT_EQ(status, c.status);
        // The timing line is expected for every status, including calls refused for their
        // arguments.
        EXPECT_TRUE(std::regex_match(
            out, std::regex(std::string(c.erode ? "MP_MT_CalcSPGrey16Erode" : "MP_MT_CalcSPGrey16Dilate") +
                            ": +[0-9.]+ ms \r\n")))
            << out;
        EXPECT_EQ(mask, Mask(4 * 4, 100));
    }
    MP_UI_SetShowExecuteKernelOutput(0);
}

}  // namespace
