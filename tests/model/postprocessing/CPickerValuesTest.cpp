// The picker's values without widgets: constraints by kind, hit test, colour wheel round trips, spin-box scales,
// box heights and the box picture.
#include "CPickerValues.h"
#include "MP_Engine.h"
#include "MP_Settings.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "MP_Display.h"

namespace {

// Squared distance in RGB with channels from 0 to 1. The root is left out because results are only
// compared with each other, so a tolerance added to them is in squared units too.
float colourError(float x, float y, float r, float g, float b)
{
    float pr = 0, pg = 0, pb = 0;
    MP_UI_PostoRGB(&pr, &pg, &pb, x, y);
    return (pr - r) * (pr - r) + (pg - g) * (pg - g) + (pb - b) * (pb - b);
}

}  // namespace

TEST(CPickerValuesTest, ProposedPointsAreConstrainedByKind)
{
    struct Case {
        const char* name;
        CPickerValues::EMode mode;
        unsigned point;
        float x, y;            // proposed
        float wantX, wantY;    // stored
    };
    // Line from (0.5, 0.5) to (0.9, 0.5); curve points at 0, 0.2, 0.4, 0.6, 0.8, 1.
    const Case cases[] = {
        {"line end within 0.05 of the other stays", CPickerValues::eMODE_LINE, 1, 0.5499f, 0.5f, 0.9f, 0.5f},
        {"line end at 0.0501 moves", CPickerValues::eMODE_LINE, 1, 0.5501f, 0.5f, 0.5501f, 0.5f},
        {"colour outside the wheel lands on the rim", CPickerValues::eMODE_COLOR, 0, 1.0f, 0.5f, 1.0f, 0.5f},
        {"colour far outside, diagonal", CPickerValues::eMODE_COLOR, 0, 2.0f, 2.0f, 0.5f + 0.5f / std::sqrt(2.0f),
         0.5f + 0.5f / std::sqrt(2.0f)},
        {"colour inside is kept", CPickerValues::eMODE_COLOR, 0, 0.6f, 0.3f, 0.6f, 0.3f},
        {"curve point too close to its left neighbour keeps x", CPickerValues::eMODE_SPLINE, 2, 0.22f, 0.9f, 0.4f,
         0.9f},
        {"curve point between its neighbours moves", CPickerValues::eMODE_SPLINE, 2, 0.3f, 0.1f, 0.3f, 0.1f},
        {"first curve point stays at x 0", CPickerValues::eMODE_SPLINE, 0, 0.1f, 0.3f, 0.0f, 0.3f},
        {"last curve point stays at x 1", CPickerValues::eMODE_SPLINE, 5, 0.97f, 0.3f, 1.0f, 0.3f},
        {"positions are free", CPickerValues::eMODE_POSITION, 0, 1.0f, 0.0f, 1.0f, 0.0f},
    };
    // The diagonal colour row proposes (2, 2), which is (1.5, 1.5) from the centre. Pulled back
    // along that direction to radius 0.5, it lands at about 0.854 in both coordinates.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CPickerValues v(c.mode);
        v.SetPos(0.5f, 0.5f, 0);
        v.SetPos(0.9f, 0.5f, 1);
        // In spline mode the two points set above are overwritten here, so the curve starts evenly
        // spaced.
        if (c.mode == CPickerValues::eMODE_SPLINE)
            for (unsigned i = 0; i < 6; ++i) v.SetPos(0.2f * i, 0.2f * i, i);
        v.MovePoint(c.x, c.y, c.point);
        // Starting at -1, outside the expected range, shows a GetPos that writes nothing.
        float x = -1, y = -1;
        v.GetPos(&x, &y, c.point);
        EXPECT_NEAR(x, c.wantX, 1e-6f);
        EXPECT_NEAR(y, c.wantY, 1e-6f);
    }
}

// SetPos stores the line's ends 0.02 apart, closer than MovePoint would let them come, which is
// what makes an overlap possible.
TEST(CPickerValuesTest, HitTestSelectsTheFirstPointWithinSixPixels)
{
    CPickerValues line(CPickerValues::eMODE_LINE);
    line.SetPos(0.5f, 0.5f, 0);
    line.SetPos(0.52f, 0.5f, 1);  // both within reach of a press between them
    // The press is 0.01 * 262 = 2.62 pixels from both points, so the lower index wins.
    EXPECT_EQ(line.HitTest(0.51f, 0.5f, 262, 262), 0);
    // This press is 6 pixels from point 0 but only about 0.76 from point 1, which lies 5.24 pixels
    // to the right of point 0.
    EXPECT_EQ(line.HitTest(0.5f + 6.0f / 262.0f, 0.5f, 262, 262), 1);  // the edge of point 0 is outside (strict)
    EXPECT_EQ(line.HitTest(0.1f, 0.1f, 262, 262), -1);
    CPickerValues curve(CPickerValues::eMODE_SPLINE);
    curve.SetPos(0.2f, 0.8f, 1);  // y upwards: drawn at 0.2 from the top
    EXPECT_EQ(curve.HitTest(0.2f, 0.2f, 262, 196), 1);
    // A hit test that forgot to turn y round would find the point here.
    EXPECT_EQ(curve.HitTest(0.2f, 0.8f, 262, 196), -1);
}

// Two things are checked for each colour: that it comes back unchanged to the last unit, and that
// the point shown for it is about as near in colour as the wheel allows.
TEST(CPickerValuesTest, ColoursGoToTheNearestWheelPositionAndBack)
{
    const int colours[][3] = {{255, 0, 0}, {229, 204, 153}, {0, 128, 255}, {255, 255, 255}, {40, 40, 40}};
    for (const auto& c : colours) {
        SCOPED_TRACE(testing::Message() << c[0] << "," << c[1] << "," << c[2]);
        CPickerValues v(CPickerValues::eMODE_COLOR);
        v.SetColor(c[0], c[1], c[2]);
        int r = 0, g = 0, b = 0;
        v.Color(r, g, b);
        EXPECT_EQ(r, c[0]);
        EXPECT_EQ(g, c[1]);
        EXPECT_EQ(b, c[2]);
        // No wheel position on a fine grid is clearly nearer in colour.
        float x = 0, y = 0;
        v.GetPos(&x, &y, 0);
        const float fr = c[0] / 255.0f, fg = c[1] / 255.0f, fb = c[2] / 255.0f;
        float best = 1e9f;
        // The search tries 401 by 401 positions, 0.0025 apart, over the whole square.
        for (int i = 0; i <= 400; ++i)
            for (int j = 0; j <= 400; ++j) best = std::min(best, colourError(i / 400.0f, j / 400.0f, fr, fg, fb));
        // The stored position may be slightly worse than the best grid point, by 0.002 in squared
        // distance.
        EXPECT_LE(colourError(x, y, fr, fg, fb), best + 2e-3f);
    }
    CPickerValues red(CPickerValues::eMODE_COLOR);
    red.SetColor(255, 0, 0);
    float x = 0, y = 0;
    red.GetPos(&x, &y, 0);
    EXPECT_NEAR(x, 0.5f, 2e-3f);  // red lies straight up from the centre
    EXPECT_LT(y, 0.5f);
    // A position picks the wheel's colour: the centre is white.
    red.SetPos(0.5f, 0.5f, 0);
    // SetPos after SetColor must replace the red; Color now follows the position.
    int r = 0, g = 0, b = 0;
    red.Color(r, g, b);
    // With channels of at most 255, this sum is reached only if all three are 255.
    EXPECT_EQ(r + g + b, 3 * 255);
}

// The SpinValue results fit a scale of 4001 steps cut to a whole number: 0.5 * 4001 = 2000.5 gives
// 2000, and 1.0 gives 4001, one more than the maximum passed in.
TEST(CPickerValuesTest, SpinBoxScalesAndBoxHeights)
{
    EXPECT_FLOAT_EQ(CPickerValues::SpinFraction(2000, 4000), 0.5f);
    EXPECT_EQ(CPickerValues::SpinValue(0.5f, 4000), 2000);
    EXPECT_EQ(CPickerValues::SpinValue(1.0f, 4000), 4001);
    // A maximum of 0 must give 0 and not a division by zero.
    EXPECT_FLOAT_EQ(CPickerValues::SpinFraction(5, 0), 0.0f);
    // Rows are width, height and expected box height for a box 262 wide. 4000x2000 would give 131
    // and is raised to 196, 1000x2000 would give 524 and is held at 262, and 1000x900 gives 235.8,
    // cut to 235. An empty picture gets the full 262.
    const int heights[][3] = {{4000, 2000, 196}, {1000, 1000, 262}, {1000, 2000, 262}, {1000, 900, 235}, {0, 0, 262}};
    for (const auto& h : heights) EXPECT_EQ(CPickerValues::BoxHeight(h[0], h[1]), h[2]) << h[0] << "x" << h[1];
}

TEST(CPickerValuesTest, BoxShowsTheWheelThePointAndThePicture)
{
    MP_UI_Init("", 2);  // the engine's wheel picture
    MP_UI_SetShowExecuteKernelOutput(0);
    CPickerValues colour(CPickerValues::eMODE_COLOR);
    colour.SetPos(0.5f, 0.1f, 0);
    const std::vector<unsigned> wheel = colour.Render(262, 262, nullptr, 0, 0, 0, 0, false);
    ASSERT_EQ(wheel.size(), 262u * 262u);
    const auto at = [](const std::vector<unsigned>& box, int width, int x, int y) { return box[y * width + x]; };
    // The point at y 0.1 is drawn in row 26 (0.1 * 262 = 26.2), about 105 pixels above the centre,
    // so its marker does not cover this pixel.
    const unsigned centre = at(wheel, 262, 131, 131);  // the wheel's centre is white
    for (int shift : {0, 8, 16}) EXPECT_GE((centre >> shift) & 0xffu, 250u) << shift;
    EXPECT_EQ(at(wheel, 262, 131, 26), 0xffffffffu);      // the point
    EXPECT_EQ(at(wheel, 262, 131 + 6, 26), 0xffffffffu);  // its cross
    int r = 0, g = 0, b = 0;  // the corners show the chosen colour
    colour.Color(r, g, b);
    const unsigned corner = at(wheel, 262, 0, 0);
    EXPECT_NEAR(static_cast<int>((corner >> 16) & 0xffu), r, 1);
    EXPECT_NEAR(static_cast<int>((corner >> 8) & 0xffu), g, 1);
    EXPECT_NEAR(static_cast<int>(corner & 0xffu), b, 1);
    CPickerValues position(CPickerValues::eMODE_POSITION);
    position.SetPos(0.25f, 0.25f, 0);
    // 8 by 4 pixels with three 16-bit channels each, red first.
    std::vector<unsigned short> picture(8 * 4 * 3, 0);
    for (size_t i = 0; i < picture.size(); i += 3) picture[i] = 65535;  // red
    const std::vector<unsigned> box = position.Render(262, 196, picture.data(), 8, 4, 0, 0, false);
    // This pixel is far from the marker at (65, 49), so it shows the picture alone; 65535 becomes
    // 255 in an opaque pixel.
    EXPECT_EQ(at(box, 262, 200, 150), 0xffff0000u);    // the picture
    EXPECT_EQ(at(box, 262, 65, 49), 0xffffffffu);      // the point
    EXPECT_EQ(at(box, 262, 65 + 4, 49), 0xff3f3f3fu);  // its outline
    EXPECT_EQ(at(box, 262, 65 + 6, 49), 0xffffffffu);  // its cross
    // Geometry mode has no box picture and answers with an empty vector.
    EXPECT_TRUE(CPickerValues(CPickerValues::eMODE_GEOMETRY).Render(262, 262, nullptr, 0, 0, 0, 0, false).empty());
}
