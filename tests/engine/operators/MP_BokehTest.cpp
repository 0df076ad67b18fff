#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "AllocationSweep.h"
#include "KernelRecords.h"
#include "MP_Bokeh.h"
#include "MP_Display.h"
#include "MP_FlipRotate.h"
#include "MP_Params.h"
#include "MP_Sampling.h"
#include "MP_Settings.h"
#include "MP_Status.h"
#include "MP_Textures.h"
#include "OperatorRuns.h"
#include "TestImages.h"
#include "TextureSlots.h"

namespace {

using TestImages::Image16;

constexpr int kTexture = 24;  // aperture texture size

// Defaults with the first slot of each operator, the texture turned by 0 degrees.
std::unique_ptr<MP_Params> defaults(float blur, float glow, float saturation, float precision)
{
    auto p = KernelRecords::CpuRecord();
    p->p[0][0] = 0.0f;
    p->p[1][0] = blur;
    p->p[2][0] = 0.5f - 0.0166f;
    p->p[3][0] = glow;
    p->p[4][0] = saturation;
    p->p[5][0] = precision;
    p->p[6][1] = 100.0f;
    return p;
}

// A round opening of radius 10 texels whose green high byte is 255 inside; rows from firstDark on
// carry lowByte instead (0, or 8: below the extent threshold), after four dark rows (so that the
// turn's interpolation never mixes the two).
void fillAperture(TextureSlots::ScopedTextureSlots& slots, int slot, int firstDark = kTexture, unsigned lowByte = 0)
{
    slots.Fill(slot, kTexture, kTexture, 6, [=](int x, int y, unsigned rgb[3]) {
        const double r = std::hypot(x - 11.5, y - 11.5);
        unsigned g = r < 10.0 ? 255 : 0;
        if (y >= firstDark - 4) g = 0;
        if (y >= firstDark) g = lowByte;
        rgb[0] = rgb[2] = 0;
        rgb[1] = g << 8 | 0x80;
    });
}

int run(bool light, const Image16& source, const MP_Params& controls, Image16& out)
{
    auto p = std::make_unique<MP_Params>(controls);
    out = TestImages::Filled(source.width, source.height, {1, 2, 3});
    Image16 input = source;
    const int rc = (light ? MP_calcPixelBokehLight : MP_calcPixelBokehBlur)(source.width, source.height, input.data(),
                                                                            out.data(), 6, 6, p.get());
    EXPECT_EQ(input.pixels, source.pixels);
    return rc;
}

// The working copy of scale s, as the stamp pass leaves it untouched (each value through the
// unit-range conversion), sampled back to full size.
struct Upsampled {
    int w = 0, h = 0;
    Image16 small;
    float3 at(int x, int y, int width, int height) const
    {
        return MP_tex2D16intBilinear(w, h, small.data(), static_cast<float>(x) * w / width,
                                     static_cast<float>(y) * h / height);
    }
};
Upsampled scaledDownAndUp(const Image16& source, float s)
{
    Upsampled u;
    u.w = static_cast<int>(s * source.width);
    u.h = static_cast<int>(s * source.height);
    u.small = TestImages::Filled(u.w, u.h, {0, 0, 0});
    EXPECT_EQ(MP_MT_zoomPreviewPicture(source.data(), u.small.data(), u.w, u.h, u.w, source.width, source.height, 0, 0,
                                       source.width, source.height),
              MP_SUCCESS);
    u.small = TestSupport::Requantised(u.small);
    return u;
}

class Bokeh : public testing::Test {
protected:
    void SetUp() override
    {
        MP_UI_SetIdealThreadCount(4);
        fillAperture(slots, 68);
        fillAperture(slots, 660);
    }
    TextureSlots::ScopedTextureSlots slots;
    const Image16 picture = TestImages::Generated(90, 70, [](int x, int y) {
        return TestImages::Pixel{static_cast<unsigned short>(700 * x), static_cast<unsigned short>(30000 + 400 * y),
                                 static_cast<unsigned short>(60000 - 300 * x - 200 * y)};
    });
};

}  // namespace

TEST_F(Bokeh, WithoutBlurThePictureIsScaledDownAndUpAndItsSaturationSet)
{
    struct Case {
        const char* name;
        float precision, saturation;
    };
    const Case cases[] = {{"precision 0: scale 0.3", 0.0f, 0.5f},
                          {"precision 1: scale 0.5", 1.0f, 0.5f},
                          {"saturation 0: grey", 0.5f, 0.0f},
                          {"saturation 1: doubled colour", 0.5f, 1.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const float s = 0.2f * c.precision + 0.3f;
        const Upsampled up = scaledDownAndUp(picture, s);
        const float g = (1.0f - c.saturation) * 2.0f - 1.0f;
        Image16 out;
        ASSERT_EQ(run(false, picture, *defaults(0.0f, 0.25f, c.saturation, c.precision), out), MP_SUCCESS);
        for (int y = 0; y < picture.height; ++y)
            for (int x = 0; x < picture.width; ++x) {
                const float3 b = up.at(x, y, picture.width, picture.height);
                const float mean = (b.r + b.g + b.b) * 0.3333f;
                const float want[3] = {b.r * (1 - g) + mean * g, b.g * (1 - g) + mean * g, b.b * (1 - g) + mean * g};
                for (int k = 0; k < 3; ++k)
                    ASSERT_NEAR(out.at(x, y, k), std::clamp(want[k], 0.0f, 1.0f) * 65535.0f, 1.0)
                        << x << ", " << y << ", " << k;
            }
    }
}

TEST_F(Bokeh, EveryPixelIsTheApertureShapedMeanWeightedByItsHighlights)
{
    // A working pixel becomes the mean of its stamp weighted by the mask and each neighbour's
    // highlight weight (luminance / 65535)^(2 "Leuchten"); "Leuchten" 0 makes every highlight weight
    // 1. The reference walks the stamp texel by texel on the turned texture. The narrow picture's
    // stamps are clipped at every pixel; the wide one's middle pixels have whole stamp rows.
    struct Case {
        const char* name;
        int width, height;
        float glow;
    };
    const Case cases[] = {{"80 x 60, no glow", 80, 60, 0.0f},
                          {"200 x 60, no glow", 200, 60, 0.0f},
                          {"200 x 60, glow 0.5", 200, 60, 0.5f}};
    constexpr float kBlur = 0.5f, kScale = 0.4f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Image16 source = TestImages::Noise(c.width, c.height, 3);
        Image16 out;
        const auto controls = defaults(kBlur, c.glow, 0.5f, 0.5f);
        ASSERT_EQ(run(false, source, *controls, out), MP_SUCCESS);

        const Upsampled up = scaledDownAndUp(source, kScale);
        std::vector<unsigned short> turned(3 * kTexture * kTexture);
        ASSERT_EQ(
            MP_UI_RotateBuffer(kTexture, kTexture, static_cast<const unsigned short*>(MP_UI_GetTexturePointer(68)),
                               turned.data(), 0, 0.5f, 0.0f, 0.0f, 0.5f, 0.5f),
            MP_SUCCESS);
        const auto mask = [&](int col, int row) {  // the turned texture turned by 180 degrees
            return turned[3 * ((kTexture - 1 - row) * kTexture + (kTexture - 1 - col)) + 1] >> 8;
        };
        const int wr = static_cast<int>(controls->lumr * 16384.0f), wg = static_cast<int>(controls->lumg * 16384.0f),
                  wb = static_cast<int>(controls->lumb * 16384.0f);
        const auto highlight = [&](int x, int y) {
            const int L = (wr * up.small.at(x, y, 0) + wg * up.small.at(x, y, 1) + wb * up.small.at(x, y, 2)) >> 14;
            return c.glow > 0.0f ? std::pow(L / 65535.0, 2.0 * c.glow) : 1.0;
        };
        const int L = static_cast<int>(kTexture * (kBlur * 5.0f * kScale)) & ~1, J = L / 2;
        Upsampled want = up;
        for (int y = 0; y < up.h; ++y)
            for (int x = 0; x < up.w; ++x) {
                double A = 0, sum[3] = {0, 0, 0};
                for (int j = 0; j < L; ++j) {
                    const int row = static_cast<int>(j * static_cast<float>(kTexture) / L);
                    int first = kTexture, last = -1;
                    for (int col = 0; col < kTexture; ++col)
                        if (mask(col, row) >= 9) first = std::min(first, col), last = col;
                    for (int i = 0; i < L; ++i) {
                        const int xx = x - J + i, yy = y - J + j,
                                  col = static_cast<int>(i * static_cast<float>(kTexture) / L);
                        if (xx < 0 || yy < 0 || xx >= up.w || yy >= up.h || col < first || col > last) continue;
                        const double a = mask(col, row) * highlight(xx, yy);
                        A += a;
                        for (int k = 0; k < 3; ++k) sum[k] += a * up.small.at(xx, yy, k);
                    }
                }
                for (int k = 0; k < 3; ++k)
                    want.small.at(x, y, k) = static_cast<unsigned short>(A > 0 ? sum[k] / A : up.small.at(x, y, k));
            }
        int worst = 0;
        for (int y = 0; y < source.height; ++y)
            for (int x = 0; x < source.width; ++x) {
                const float3 b = want.at(x, y, source.width, source.height);
                const float v[3] = {b.r, b.g, b.b};
                for (int k = 0; k < 3; ++k)
                    worst = std::max(worst, static_cast<int>(std::fabs(out.at(x, y, k) - v[k] * 65535.0f)));
            }
        // The 16.16 texture walk against the float walk, and float sums against double sums.
        EXPECT_LE(worst, 2);
        EXPECT_NE(out.pixels, source.pixels);
    }
}

TEST_F(Bokeh, BokehLightWithoutGlowReturnsTheSource)
{
    Image16 out;
    ASSERT_EQ(run(true, picture, *defaults(0.5f, 0.0f, 0.5f, 0.5f), out), MP_SUCCESS);
    EXPECT_EQ(out.pixels, TestSupport::Requantised(picture).pixels);
}

TEST_F(Bokeh, MaskRowsBelowTheThresholdAreSkipped)
{
    // A texture whose lower rows hold mask bytes of 8 gives the same picture as one whose lower rows
    // are dark: those rows carry no extent. A texture of nothing but such rows leaves the working copy.
    Image16 halfDark, halfFaint, allFaint, unblurred;
    fillAperture(slots, 68, 14, 0);
    ASSERT_EQ(run(false, picture, *defaults(0.5f, 0.25f, 0.5f, 0.5f), halfDark), MP_SUCCESS);
    fillAperture(slots, 68, 14, 8);
    ASSERT_EQ(run(false, picture, *defaults(0.5f, 0.25f, 0.5f, 0.5f), halfFaint), MP_SUCCESS);
    fillAperture(slots, 68, 0, 8);
    ASSERT_EQ(run(false, picture, *defaults(0.5f, 0.25f, 0.5f, 0.5f), allFaint), MP_SUCCESS);
    ASSERT_EQ(run(false, picture, *defaults(0.0f, 0.25f, 0.5f, 0.5f), unblurred), MP_SUCCESS);
    EXPECT_EQ(halfFaint.pixels, halfDark.pixels);
    EXPECT_NE(halfDark.pixels, unblurred.pixels);
    EXPECT_EQ(allFaint.pixels, unblurred.pixels);
}

TEST_F(Bokeh, AnEmptySlotLeavesTheDestination)
{
    MP_UI_FreeTextureData(68);
    MP_UI_FreeTextureData(677);
    auto light = defaults(0.5f, 0.6f, 0.5f, 0.5f);
    light->p[0][0] = 1.0f;  // slot 677
    for (bool isLight : {false, true}) {
        SCOPED_TRACE(isLight ? "light" : "blur");
        Image16 out;
        EXPECT_EQ(run(isLight, picture, isLight ? *light : *defaults(0.5f, 0.25f, 0.5f, 0.5f), out), MP_OUTOFMEMORY);
        EXPECT_EQ(out.pixels, TestImages::Filled(picture.width, picture.height, {1, 2, 3}).pixels);
    }
}

TEST_F(Bokeh, EveryFailedAllocationLeavesTheDestination)
{
    for (auto driver : {MP_calcPixelBokehBlur, MP_calcPixelBokehLight}) {
        TestSupport::ExpectEveryFailedAllocationLeavesTheDestination(driver, picture, *defaults(0.5f, 0.5f, 0.5f, 0.5f),
                                                                     5);
    }
}

TEST_F(Bokeh, BrightPointsSpreadIntoTheApertureShape)
{
    // One bright point on black with a strong glow: the blurred light covers about the stamp's
    // disc (radius L / 2 working pixels, 10 / 12 of it lit), upright and centred on the point.
    const Image16 point = TestImages::Generated(100, 100, [](int x, int y) {
        const unsigned short v = std::abs(x - 50) <= 1 && std::abs(y - 50) <= 1 ? 65535 : 0;
        return TestImages::Pixel{v, v, v};
    });
    Image16 out;
    ASSERT_EQ(run(false, point, *defaults(0.5f, 1.0f, 0.5f, 0.5f), out), MP_SUCCESS);
    int lit = 0, minX = 100, maxX = 0;
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 100; ++x)
            if (out.at(x, y, 1) > 0) {
                ++lit;
                minX = std::min(minX, x);
                maxX = std::max(maxX, x);
            }
    // L = trunc(24 * 1.0) = 24 working pixels at scale 0.4: a disc of 20 working pixels across, with
    // the point's own width and a pixel of interpolation on each side about 23, 57 at full size.
    EXPECT_NEAR((minX + maxX) / 2.0, 50.0, 3.0);
    EXPECT_NEAR(maxX - minX, 57.0, 5.0);
    EXPECT_NEAR(lit, 3.14159 * 28.5 * 28.5, 0.2 * 3.14159 * 28.5 * 28.5);
}

TEST_F(Bokeh, AperturesWiderThan255TexelsKeepTheirWholeRows)
{
    // A ring 300 texels wide (turning keeps a ring a ring): its mask rows reach column 298, so a
    // row extent held in one byte would lose the ring's far side and the light would lean to one side.
    slots.Fill(68, 300, 300, 6, [](int x, int y, unsigned rgb[3]) {
        const double r = std::hypot(x - 149.5, y - 149.5);
        rgb[0] = rgb[2] = 0;
        rgb[1] = r > 120.0 && r < 148.0 ? 0xFF80 : 0;
    });
    const Image16 point = TestImages::Generated(240, 240, [](int x, int y) {
        const unsigned short v = std::abs(x - 120) <= 1 && std::abs(y - 120) <= 1 ? 65535 : 0;
        return TestImages::Pixel{v, v, v};
    });
    Image16 out;
    // L = trunc(300 * 0.1 * 5 * 0.4) = 60 working pixels: a ring of about 24 to 30 working pixels radius.
    ASSERT_EQ(run(false, point, *defaults(0.1f, 1.0f, 0.5f, 0.5f), out), MP_SUCCESS);
    int minX = 240, maxX = 0, minY = 240, maxY = 0;
    for (int y = 0; y < 240; ++y)
        for (int x = 0; x < 240; ++x)
            if (out.at(x, y, 1) > 0) {
                minX = std::min(minX, x), maxX = std::max(maxX, x);
                minY = std::min(minY, y), maxY = std::max(maxY, y);
            }
    EXPECT_NEAR((minX + maxX) / 2.0, 120.0, 4.0);
    EXPECT_NEAR((minY + maxY) / 2.0, 120.0, 4.0);
    EXPECT_NEAR(maxX - minX, maxY - minY, 6.0);
    EXPECT_GT(maxX - minX, 120);
    EXPECT_EQ(out.at(135, 120, 1), 0);  // within the ring's hole, away from the point itself
}
