// "Rahmen": the frame is Bw * max(W, H) pixels wide on all four sides of landscape and portrait
// pictures, "Breite" 0 still draws a thin frame, "Rundung" 0 keeps square corners and more rounds
// them into the frame colour.
#include <gtest/gtest.h>

#include "ColourOperatorRuns.h"
#include "MP_Border.h"
#include "MP_Settings.h"
#include "OperatorRuns.h"
#include "TestImages.h"

namespace {

constexpr TestImages::Pixel kGrey{30000, 30000, 30000};
constexpr TestImages::Pixel kRed{65535, 0, 0};

TestImages::Image16 framed(int width, int height, float breite, float rundung)
{
    auto p = ColourOperatorRuns::RecordFor(MP_calcPixelBorder);
    p->p[0][0] = rundung;
    p->p[1][0] = breite;
    p->p[2][2] = 1.0f, p->p[2][3] = 0.0f, p->p[2][4] = 0.0f;
    return TestSupport::RunInPlace(MP_calcPixelBorder, TestImages::Filled(width, height, kGrey), *p);
}

// Frame pixels along the middle row (left, right) and the middle column (top, bottom).
struct Sides {
    int left = 0, right = 0, top = 0, bottom = 0;
};
Sides frameWidths(const TestImages::Image16& img)
{
    Sides s;
    const int my = img.height / 2, mx = img.width / 2;
    while (s.left < img.width && img.pixel(s.left, my) == kRed) ++s.left;
    while (s.right < img.width && img.pixel(img.width - 1 - s.right, my) == kRed) ++s.right;
    while (s.top < img.height && img.pixel(mx, s.top) == kRed) ++s.top;
    while (s.bottom < img.height && img.pixel(mx, img.height - 1 - s.bottom) == kRed) ++s.bottom;
    return s;
}

}  // namespace

TEST(Border, FrameIsEquallyWideOnEverySide)
{
    MP_UI_SetIdealThreadCount(4);
    struct Case {
        const char* name;
        int width, height;
        float breite;
        double pixels;  // Bw max(W, H), Bw = 0.32 Breite + 0.001
    } cases[] = {
        {"landscape", 400, 250, 0.1f, 0.033 * 400},
        {"portrait", 250, 400, 0.1f, 0.033 * 400},
        {"Breite 0: 0.001 of the longer side", 3000, 1200, 0.0f, 3.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Sides s = frameWidths(framed(c.width, c.height, c.breite, 0.0f));
        for (int side : {s.left, s.right, s.top, s.bottom}) EXPECT_NEAR(side, c.pixels, 1.0);
        EXPECT_GE(s.left, 1);
    }
}

// Just inside the frame's corner: with "Rundung" 0 the picture, fully rounded nearly the frame colour
// (the corner fades into it over the u^8 ramp).
TEST(Border, RundungZeroKeepsSquareCorners)
{
    const int inset = static_cast<int>(0.033 * 400) + 2;
    const TestImages::Image16 square = framed(400, 250, 0.1f, 0.0f), round = framed(400, 250, 0.1f, 1.0f);
    for (auto [x, y] : {std::pair{inset, inset}, std::pair{399 - inset, 249 - inset}}) {
        EXPECT_EQ(square.pixel(x, y), kGrey);
        EXPECT_LT(round.at(x, y, 1), 1000);
        EXPECT_GT(round.at(x, y, 0), 60000);
    }
    EXPECT_EQ(round.pixel(200, 125), kGrey);  // the middle stays the picture
}
