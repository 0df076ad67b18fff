/*
 * Checks the picture zoom functions, the colour wheel, the colour temperature formula and the ARGB
 * line. The zoom functions share one signature, so a test can loop over function pointers and hold
 * the calling-thread and thread-pool forms to the same result. Expected values are either worked
 * out by hand on tiny ramps or taken from a second function that has to agree on noise.
 * Destinations are often filled with a sentinel first, which reveals both skipped pixels and
 * writes outside the requested area.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "MP_Display.h"
#include "MP_Status.h"
#include "MP_Settings.h"

namespace {

using Picture = std::vector<unsigned short>;
using Zoom = int (*)(const unsigned short*, unsigned short*, float, float, float, float, float, float, float, float,
                     float);

// Differs from every value the tests expect to be written, so finding it afterwards means the
// pixel was left alone.
constexpr unsigned short kSentinel = 4242;

// A w x h RGB picture whose pixel (x, y) holds (1000x + 100y, 2 * that, 3 * that).
Picture ramp(int w, int h)
{
    Picture pic(static_cast<std::size_t>(w) * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // The ramp is linear in x and y, so the mean over a box equals the value at the box's
            // mean position. In the largest picture used, 8 x 8, v reaches 7700 and 3 * v = 23100,
            // which still fits 16 bits.
            const unsigned short v = static_cast<unsigned short>(1000 * x + 100 * y);
            unsigned short* p = &pic[(static_cast<std::size_t>(y) * w + x) * 3];
            p[0] = v;
            p[1] = static_cast<unsigned short>(2 * v);
            p[2] = static_cast<unsigned short>(3 * v);
        }
    return pic;
}

Picture noise(std::size_t n, unsigned seed)
{
    Picture pic(n);
    unsigned s = seed;
    for (auto& v : pic) {
        // The unsigned arithmetic wraps modulo 2^32 by definition, and the upper 16 bits become
        // the value. The same seed therefore gives the same picture in each run.
        s = s * 1664525u + 1013904223u;
        v = static_cast<unsigned short>(s >> 16);
    }
    return pic;
}

class Display : public ::testing::Test {
protected:
    // Set before each test because the thread count is global and one test below changes it up to
    // 32.
    void SetUp() override { MP_UI_SetIdealThreadCount(3); }
};

TEST(ColourWheel, PositionsGiveTheirColours)
{
    // Saturation is twice the distance from the centre and value is 1 minus that, with hue running
    // clockwise from the top. At (0.75, 0.5) both are 0.5 and hue 90 lies halfway between yellow
    // and green, so red is 0.5 * (1 - 0.5 * 0.5) = 0.375, green 0.5 and blue 0.25.
    struct Case {
        float x, y, r, g, b;
    } cases[] = {
        {0.5f, 0.5f, 1.0f, 1.0f, 1.0f},      // centre: white
        {0.5f, 0.25f, 0.5f, 0.25f, 0.25f},   // above the centre: hue 0, red
        {0.75f, 0.5f, 0.375f, 0.5f, 0.25f},  // right: hue 90
        {0.5f, 0.75f, 0.25f, 0.5f, 0.5f},    // below: hue 180, cyan
        {0.25f, 0.5f, 0.375f, 0.25f, 0.5f},  // left: hue 270
        {0.5f, 0.0f, 0.0f, 0.0f, 0.0f},      // on the rim: value 0
        {0.0f, 0.0f, 0.0f, 0.0f, 0.0f},      // outside the wheel: black
        {1.0f, 0.9f, 0.0f, 0.0f, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "(" << c.x << ", " << c.y << ")");
        // Starting at -1, outside the valid range, exposes an output that was never written.
        float r = -1, g = -1, b = -1;
        MP_UI_PostoRGB(&r, &g, &b, c.x, c.y);
        EXPECT_NEAR(r, c.r, 1e-5f);
        EXPECT_NEAR(g, c.g, 1e-5f);
        EXPECT_NEAR(b, c.b, 1e-5f);
    }
    // Null outputs are skipped.
    float g = -1;
    MP_UI_PostoRGB(nullptr, &g, nullptr, 0.5f, 0.5f);
    EXPECT_EQ(g, 1.0f);
}

TEST(ColourWheel, EveryColourLiesInTheUnitRange)
{
    // Steps of 1/64 are exact in float, so the grid hits the centre, the rim points on the axes
    // and the corners outside the wheel exactly.
    for (int i = 0; i <= 64; ++i)
        for (int j = 0; j <= 64; ++j) {
            float rgb[3];
            MP_UI_PostoRGB(&rgb[0], &rgb[1], &rgb[2], i / 64.0f, j / 64.0f);
            for (float v : rgb) {
                ASSERT_GE(v, 0.0f);
                ASSERT_LE(v, 1.0f);
            }
        }
}

TEST_F(Display, CopyTakesTheRectangleAtItsOffset)
{
    const Picture src = ramp(4, 3);
    for (Zoom zoom : {MP_UI_zoomPreviewPicture, MP_MT_zoomPreviewPicture, MP_UI_zoomPreviewPictureSimple}) {
        Picture dst(3 * 2 * 3, kSentinel);  // pitch 3: the third column stays untouched
        // After the buffers come destination width, height and pitch, then source pitch and
        // height, then the rectangle with exclusive right and lower ends. Pitches count pixels,
        // not shorts. The 2 x 2 rectangle at (1, 1) goes to a 2 x 2 destination, so both steps are
        // 1 and pixels are copied unchanged.
        zoom(src.data(), dst.data(), 2, 2, 3, 4, 3, 1, 1, 3, 3);
        const Picture expected = {1100, 2200, 3300, 2100, 4200, 6300, kSentinel, kSentinel, kSentinel,
                                  1200, 2400, 3600, 2200, 4400, 6600, kSentinel, kSentinel, kSentinel};
        EXPECT_EQ(dst, expected);
    }
}

TEST_F(Display, BilinearEnlargementClampsAtTheLastColumn)
{
    // 2 x 2 grey picture [0, 65535] per row, enlarged to 4 x 2: positions 0, 0.5, 1, 1.5.
    const Picture src = {0, 0, 0, 65535, 65535, 65535, 0, 0, 0, 65535, 65535, 65535};
    for (Zoom zoom : {MP_UI_zoomPreviewPicture, MP_MT_zoomPreviewPicture, MP_UI_zoomPreviewPictureInterpolate,
                      MP_MT_zoomPreviewPictureInterpolate}) {
        Picture dst(4 * 2 * 3, kSentinel);
        zoom(src.data(), dst.data(), 4, 2, 4, 2, 2, 0, 0, 2, 2);
        for (int y = 0; y < 2; ++y) {
            // A row is 4 pixels of 3 channels, hence 12 shorts. The height doesn't change, so both
            // rows must come out equal.
            const unsigned short* row = &dst[y * 12];
            EXPECT_EQ(row[0], 0);
            EXPECT_EQ(row[3], 32767);  // (65535 * 8192) >> 14
            EXPECT_EQ(row[6], 65535);
            // Without the clamp, position 1.5 would blend column 1 with the black pixel that
            // starts the next row and give 32767.
            EXPECT_EQ(row[9], 65535);  // both neighbours clamped to the last column
        }
    }
}

TEST_F(Display, BilinearReductionBelowTwoUsesFractions)
{
    // 3 x 1 to 2 x 1: sx = 1.5, positions 0 and 1.5 (halfway between columns 1 and 2).
    const Picture src = {100, 200, 300, 1100, 1200, 1300, 3100, 3200, 3300};
    Picture dst(2 * 3);
    MP_UI_zoomPreviewPicture(src.data(), dst.data(), 2, 1, 2, 3, 1, 0, 0, 3, 1);
    // (3100 * 8192 + 1100 * 8192) >> 14 for the first channel of the second pixel.
    EXPECT_EQ(dst, (Picture{100, 200, 300, 2100, 2200, 2300}));
}

TEST_F(Display, AreaAverageTakesTheBoxAroundEachSample)
{
    // 8 x 8 to 2 x 2: step 4, half window 2; sample 0 sees columns [0, 2), sample 1 [2, 6).
    const Picture src = ramp(8, 8);
    // The first two functions choose the method themselves and the last two are the area average
    // called directly. A step of 4 in both directions must lead all of them to the same picture.
    for (Zoom zoom : {MP_UI_zoomPreviewPicture, MP_MT_zoomPreviewPicture,
                      MP_UI_zoomPreviewPictureInterpolateLowQuantize, MP_MT_zoomPreviewPictureInterpolateLowQuantize}) {
        Picture dst(2 * 2 * 3, kSentinel);
        zoom(src.data(), dst.data(), 2, 2, 2, 8, 8, 0, 0, 8, 8);
        // Means of x and y over the boxes: 0.5 and 3.5.
        const unsigned short v00 = 1000 * 0.5 + 100 * 0.5, v10 = 1000 * 3.5 + 100 * 0.5;
        // Sample 1 averages columns 2 to 5, whose mean is 3.5. With the ramp this gives v00 = 550,
        // v10 = 3550, v01 = 850 and v11 = 3850.
        const unsigned short v01 = 1000 * 0.5 + 100 * 3.5, v11 = 1000 * 3.5 + 100 * 3.5;
        EXPECT_EQ(dst, (Picture{v00, static_cast<unsigned short>(2 * v00), static_cast<unsigned short>(3 * v00), v10,
                                static_cast<unsigned short>(2 * v10), static_cast<unsigned short>(3 * v10), v01,
                                static_cast<unsigned short>(2 * v01), static_cast<unsigned short>(3 * v01), v11,
                                static_cast<unsigned short>(2 * v11), static_cast<unsigned short>(3 * v11)}));
    }
}

// Pins the rule for choosing between the methods: the area average is used only when both steps
// are at least 2, otherwise the picture is interpolated.
TEST_F(Display, MethodChoiceFollowsTheSteps)
{
    const int w = 24, h = 18;
    const Picture src = noise(static_cast<std::size_t>(w) * h * 3, 7);
    struct Case {
        int dw, dh;
        bool average;
    } cases[] = {{12, 12, false}, {12, 9, true}, {8, 6, true}, {30, 9, false}, {16, 9, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dw << " x " << c.dh);
        const std::size_t n = static_cast<std::size_t>(c.dw) * c.dh * 3;
        Picture chosen(n), chosenMT(n), interp(n), area(n);
        MP_UI_zoomPreviewPicture(src.data(), chosen.data(), c.dw, c.dh, c.dw, w, h, 0, 0, w, h);
        MP_MT_zoomPreviewPicture(src.data(), chosenMT.data(), c.dw, c.dh, c.dw, w, h, 0, 0, w, h);
        MP_UI_zoomPreviewPictureInterpolate(src.data(), interp.data(), c.dw, c.dh, c.dw, w, h, 0, 0, w, h);
        MP_UI_zoomPreviewPictureInterpolateLowQuantize(src.data(), area.data(), c.dw, c.dh, c.dw, w, h, 0, 0, w, h);
        // If both methods gave the same picture, the next comparison could not tell which one was
        // chosen, so the test stops here.
        ASSERT_NE(interp, area);
        EXPECT_EQ(chosen, c.average ? area : interp);
        EXPECT_EQ(chosenMT, chosen);
    }
}

TEST_F(Display, PoolFormsMatchTheCallingThreadForms)
{
    const int w = 53, h = 41;
    const Picture src = noise(static_cast<std::size_t>(w) * h * 3, 11);
    // One thread is the plain case, 4 doesn't divide 13 rows evenly, and 32 is more threads than
    // the smaller outputs have rows.
    for (int threads : {1, 4, 32}) {
        MP_UI_SetIdealThreadCount(threads);
        // The source rectangle is 49 x 34, so these sizes reduce in both directions, enlarge in
        // both, and reduce strongly in height only.
        for (auto [dw, dh] : {std::pair{17, 13}, std::pair{90, 70}, std::pair{40, 5}}) {
            const std::size_t n = static_cast<std::size_t>(dw) * dh * 3;
            Picture a(n), b(n), c(n), d(n);
            // The rectangle starts at (3, 2) and ends before the source's edges, so a band that
            // drops the offset would differ from the single-thread result.
            MP_UI_zoomPreviewPictureInterpolate(src.data(), a.data(), dw, dh, dw, w, h, 3, 2, w - 1, h - 5);
            MP_MT_zoomPreviewPictureInterpolate(src.data(), b.data(), dw, dh, dw, w, h, 3, 2, w - 1, h - 5);
            MP_UI_zoomPreviewPictureInterpolateLowQuantize(src.data(), c.data(), dw, dh, dw, w, h, 3, 2, w - 1, h - 5);
            MP_MT_zoomPreviewPictureInterpolateLowQuantize(src.data(), d.data(), dw, dh, dw, w, h, 3, 2, w - 1, h - 5);
            EXPECT_EQ(a, b) << threads << " threads, " << dw << " x " << dh;
            EXPECT_EQ(c, d) << threads << " threads, " << dw << " x " << dh;
        }
    }
}

TEST_F(Display, WeightMapInterpolationIsTheOneChannelForm)
{
    // Enlarging: 2 x 1 -> 4 x 1 as in the RGB case.
    const Picture map = {0, 65535};
    Picture out(4, kSentinel);
    MP_MT_zoomWeightBufferInterpolate(map.data(), out.data(), 4, 1, 4, 2, 1, 0, 0, 2, 1);
    EXPECT_EQ(out, (Picture{0, 32767, 65535, 65535}));

    // Reducing by more than two still interpolates (no area average for maps), and a grey RGB
    // picture built from the map gives the same values in each channel.
    const int w = 31, h = 22, dw = 9, dh = 7;
    const Picture grey = noise(static_cast<std::size_t>(w) * h, 5);
    Picture rgb(grey.size() * 3);
    for (std::size_t i = 0; i < grey.size(); ++i) rgb[3 * i] = rgb[3 * i + 1] = rgb[3 * i + 2] = grey[i];
    Picture small(static_cast<std::size_t>(dw) * dh), smallRGB(small.size() * 3);
    MP_MT_zoomWeightBufferInterpolate(grey.data(), small.data(), dw, dh, dw, w, h, 0, 0, w, h);
    // Both steps are above 3, where the choosing function would average. The interpolating form is
    // therefore called directly as the reference.
    MP_UI_zoomPreviewPictureInterpolate(rgb.data(), smallRGB.data(), dw, dh, dw, w, h, 0, 0, w, h);
    for (std::size_t i = 0; i < small.size(); ++i) ASSERT_EQ(small[i], smallRGB[3 * i]) << i;
}

TEST_F(Display, InvalidArgumentsWriteNothing)
{
    const Picture src = ramp(4, 4);
    // Ordinary comparisons with NaN are false, so a range check that only looks for values too
    // small or too large would let it through.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        const char* what;
        bool nullSource;
        float W, H, Pd, Ps, Hs, x0, y0, x1, y1;
    } cases[] = {
        {"null source", true, 2, 2, 2, 4, 4, 0, 0, 4, 4},       {"zero width", false, 0, 2, 2, 4, 4, 0, 0, 4, 4},
        {"negative height", false, 2, -1, 2, 4, 4, 0, 0, 4, 4}, {"pitch below width", false, 2, 2, 1, 4, 4, 0, 0, 4, 4},
        {"empty source", false, 2, 2, 2, 0, 4, 0, 0, 4, 4},     {"NaN rectangle", false, 2, 2, 2, 4, 4, nan, 0, 4, 4},
    };
    // Each case breaks one precondition of an otherwise valid 2 x 2 reduction from 4 x 4, so an
    // untouched destination can be put down to that single argument.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (Zoom zoom : {MP_UI_zoomPreviewPicture, MP_MT_zoomPreviewPicture, MP_MT_zoomWeightBufferInterpolate}) {
            Picture dst(4 * 3, kSentinel);
            zoom(c.nullSource ? nullptr : src.data(), dst.data(), c.W, c.H, c.Pd, c.Ps, c.Hs, c.x0, c.y0, c.x1, c.y1);
            EXPECT_EQ(dst, Picture(4 * 3, kSentinel));
        }
    }
}

TEST_F(Display, CopyOfARectangleReachingOutsideTheSourceSkipsThatPart)
{
    const Picture src = ramp(3, 2);
    Picture dst(2 * 2 * 3, kSentinel);
    // The rectangle covers columns 2 and 3 and rows 1 and 2 of a 3 x 2 picture. Pixel (3, 1) would
    // have index 1 * 3 + 3 = 6 in a buffer of six pixels, so it must be skipped rather than read.
    MP_UI_zoomPreviewPicture(src.data(), dst.data(), 2, 2, 2, 3, 2, 2, 1, 4, 3);
    // Only source pixel (2, 1) exists; it lands at destination (0, 0).
    EXPECT_EQ(Picture(dst.begin(), dst.begin() + 3), (Picture{2100, 4200, 6300}));
    EXPECT_EQ(Picture(dst.begin() + 3, dst.end()), Picture(9, kSentinel));
}

}  // namespace

TEST(DisplayServices, TemperatureColourAndArgbLine)
{
    // 1000 K: red saturates, green from the logarithmic branch, blue clamps to 0.
    float r = -1, g = -1, b = -1;
    MP_UI_GetRGBFromTemperatur(&r, &g, &b, 1000.0f);
    const double green = (100.04 * std::log(1000.0) - 623.6) / 255.0;
    EXPECT_FLOAT_EQ(r, 1.0f);
    // The formula's result is squared: at 1000 K it is about 0.264, which gives a green of about
    // 0.070.
    EXPECT_NEAR(g, green * green, 1e-5);
    EXPECT_FLOAT_EQ(b, 0.0f);
    MP_UI_GetRGBFromTemperatur(nullptr, nullptr, &b, 10000.0f);  // null outputs skipped
    EXPECT_GT(b, 0.0f);

    // A horizontal line of length 4 sets the pixels at x + 0.5 = 0.5 .. 3.5 of row 1, nothing else.
    std::vector<unsigned int> argb(4 * 4, 0);
    EXPECT_EQ(MP_lineToArgbPitchBuffer(argb.data(), 4, 4, 4, 10, 20, 0.0f, 1.0f, 4.0f, 1.0f, 30), MP_SUCCESS);
    // Red and green are passed before the coordinates and blue after them: 10, 20 and 30 become
    // 0x0A, 0x14 and 0x1E. Index i / 4 is the row.
    for (int i = 0; i < 16; ++i) EXPECT_EQ(argb[i], i / 4 == 1 ? 0xFF0A141Eu : 0u) << i;
    // A line longer than the picture is high is drawn to its end (a 2-row picture, 8 samples).
    std::vector<unsigned int> wide(8 * 2, 0);
    MP_lineToArgbPitchBuffer(wide.data(), 8, 8, 2, 255, 255, 0.0f, 0.0f, 8.0f, 0.0f, 255);
    for (int x = 0; x < 8; ++x) EXPECT_EQ(wide[x], 0xFFFFFFFFu) << x;
    // First pixel of the second row; it would change if the line ran past x = 7.
    EXPECT_EQ(wide[8], 0u);
    EXPECT_EQ(MP_lineToArgbPitchBuffer(nullptr, 4, 4, 4, 0, 0, 0, 0, 1, 1, 0), MP_ZEROPOINTER);
}
