/*
 * Checks the geometry view, which fits a 16-bit picture into an ARGB view, fills the margins with
 * the background colour and shades the picture by the weights of a geometry row. The row is a
 * block of 256 floats whose first eight describe one area relative to the picture. Tests use flat
 * pictures, so a pixel's grey depends only on the picture value, the intensity and the weight at
 * that place. The engine's background colour and calculating mode are global, so the fixture sets
 * and restores them around each test.
 */
#include <gtest/gtest.h>

#include <vector>

#include "MP_Engine.h"
#include "MP_GeometryView.h"
#include "MP_Settings.h"

namespace {

class GeometryView : public ::testing::Test {
protected:
    static void SetUpTestSuite() { MP_UI_Init("", 4); }
    static void TearDownTestSuite() { MP_UI_Release(); }
    void SetUp() override
    {
        m_background = MP_UI_GetBackgroundColor();
        // Three different bytes, so a swapped channel in the margins would be noticed.
        MP_UI_SetBackgroundColor(0x0A0B0C);
    }
    void TearDown() override
    {
        MP_UI_SetBackgroundColor(m_background);
        // Ends the calculating mode even if a test stopped while it was on; otherwise the
        // following previews would all be refused.
        MP_UI_SetIsCalculatingMode(0);
    }

private:
    int m_background = 0;
};

std::vector<unsigned short> flatPicture(int w, int h, unsigned short v)
{
    return std::vector<unsigned short>(static_cast<std::size_t>(w) * h * 3, v);
}

// One area of a 256-float row: mode, half extents, sharpness, exponent, intensity, centre.
std::vector<float> rowWith(std::vector<float> area)
{
    // The rest of the row stays 0. The area must not hold more than 256 values, as the copy has no
    // bound of its own.
    std::vector<float> row(256, 0.0f);
    std::copy(area.begin(), area.end(), row.begin());
    return row;
}

// v must be at most 255, or its upper bits would spill into the next channel.
unsigned int grey(unsigned int v) { return 0xFF000000u | v << 16 | v << 8 | v; }

}  // namespace

TEST_F(GeometryView, PictureIsFittedWithBackgroundMargins)
{
    struct Case {
        const char* name;
        int vw, vh, pw, ph;
        int x0, x1, y0, y1;  // displayed columns and rows, end exclusive
    };
    // The picture keeps its aspect ratio. In the second case it is 20 wide in a view of 41, so 21
    // columns are left over: 10 on the left and 11 on the right.
    const Case cases[] = {{"same aspect fills the view", 40, 20, 80, 40, 0, 40, 0, 20},
                          {"square picture: the odd pixel goes right", 41, 20, 20, 20, 10, 30, 0, 20},
                          {"wide picture: margins top and bottom", 40, 30, 40, 10, 0, 40, 10, 20}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto picture = flatPicture(c.pw, c.ph, 0xFFFF);
        std::vector<unsigned int> view(static_cast<std::size_t>(c.vw) * c.vh, 0);
        ASSERT_EQ(
            MP_UI_previewGeometryViewGeometries(c.vw, c.vh, view.data(), c.pw, c.ph, picture.data(), 0.5f, nullptr, 0),
            1);
        for (int y = 0; y < c.vh; ++y)
            for (int x = 0; x < c.vw; ++x) {
                const bool inside = x >= c.x0 && x < c.x1 && y >= c.y0 && y < c.y1;
                ASSERT_EQ(view[static_cast<std::size_t>(y) * c.vw + x], inside ? grey(255) : 0xFF0A0B0Cu)
                    << x << ", " << y;
            }
        // The borders come back as fractions of the view, so they are scaled by its size. One
        // pixel of tolerance allows for the rounding to whole columns and rows.
        float l, t, r, b;
        EXPECT_EQ(MP_UI_previewGeometryViewCalcValues(c.vw, c.vh, c.pw, c.ph, &l, &t, &r, &b), 1);
        EXPECT_NEAR(l * c.vw, c.x0, 1.0f);
        EXPECT_NEAR(r * c.vw, c.x1, 1.0f);
        EXPECT_NEAR(t * c.vh, c.y0, 1.0f);
        EXPECT_NEAR(b * c.vh, c.y1, 1.0f);
    }
}

TEST_F(GeometryView, ShadingFollowsIntensityAndWeight)
{
    // A hard rectangle covering the whole picture at full intensity: weight 1 at the centre.
    const auto full = rowWith({1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 0.5f, 0.5f});
    const auto zeros = std::vector<float>(256, 0.0f);
    struct Case {
        const char* name;
        unsigned short value;
        float intensity;
        const float* row;
        unsigned int centre;
    };
    // With C as the intensity in 256ths, the grey is (C * weight * 65535 + (256 - C) * picture) >>
    // 17, so even white with full weight reaches only 127. For intensity 0.7, C is 179 and a zero
    // weight leaves (77 * 65535) >> 17 = 38. Without a row no shading takes place and white stays
    // 255.
    const Case cases[] = {
        {"no row: plain picture", 0xFFFF, 0.5f, nullptr, 255},
        {"weight 1, C = 128, black picture", 0x0000, 0.5f, full.data(), (128u * 65535u) >> 17},
        {"weight 1, C = 128, white picture", 0xFFFF, 0.5f, full.data(), (128u * 65535u + 128u * 65535u) >> 17},
        {"zero row dims to (256 - C) / 512", 0xFFFF, 0.7f, zeros.data(), (77u * 65535u) >> 17},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto picture = flatPicture(32, 32, c.value);
        std::vector<unsigned int> view(32 * 32, 0);
        ASSERT_EQ(MP_UI_previewGeometryViewGeometries(32, 32, view.data(), 32, 32, picture.data(), c.intensity, c.row,
                                                      c.row ? 256 : 0),
                  1);
        EXPECT_EQ(view[16 * 32 + 16], grey(c.centre));
    }
    EXPECT_EQ((128u * 65535u) >> 17, 63u);
    EXPECT_EQ((2u * 128u * 65535u) >> 17, 127u);
}

TEST_F(GeometryView, NegativeAreaTakesItsPlaceRelativeToThePicture)
{
    // A small hard negative square in the left half: inside it the weight drops to 0, elsewhere 1.
    const auto row = rowWith({2.0f, 0.1f, 0.1f, 1.0f, 1.0f, 1.0f, 0.25f, 0.5f});
    const auto picture = flatPicture(64, 32, 0xFFFF);
    // Both views have the picture's 2:1 shape, so there are no margins and a quarter of the view's
    // width is a quarter of the picture's. The hole must stay at that place when the view doubles
    // in size.
    for (int vw : {64, 128}) {
        SCOPED_TRACE(vw);
        const int vh = vw / 2;
        std::vector<unsigned int> view(static_cast<std::size_t>(vw) * vh, 0);
        ASSERT_EQ(
            MP_UI_previewGeometryViewGeometries(vw, vh, view.data(), 64, 32, picture.data(), 0.5f, row.data(), 256), 1);
        EXPECT_EQ(view[static_cast<std::size_t>(vh / 2) * vw + vw / 4], grey(63)) << "inside the hole";
        EXPECT_EQ(view[static_cast<std::size_t>(vh / 2) * vw + 3 * vw / 4], grey(127)) << "outside the hole";
    }
}

TEST_F(GeometryView, RefusesWhileTheEngineCalculates)
{
    const auto picture = flatPicture(8, 8, 0xFFFF);
    // A pattern the preview would not paint here shows that a refused call leaves the view alone.
    std::vector<unsigned int> view(64, 0xDEADBEEFu);
    MP_UI_SetIsCalculatingMode(1);
    EXPECT_EQ(MP_UI_previewGeometryViewGeometries(8, 8, view.data(), 8, 8, picture.data(), 0.5f, nullptr, 0), 0);
    EXPECT_EQ(view, std::vector<unsigned int>(64, 0xDEADBEEFu));
    // The mode has to be off again before the null check, or the 0 could come from the refusal
    // instead of the missing view.
    MP_UI_SetIsCalculatingMode(0);
    EXPECT_EQ(MP_UI_previewGeometryViewGeometries(8, 8, nullptr, 8, 8, picture.data(), 0.5f, nullptr, 0), 0);
}
