// The Doppler operator at a hard vertical edge (each side takes on the other side's colour within
// the window radius), on a uniform picture, and with the panorama wrap.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "MP_Doppler.h"
#include "MP_Params.h"
#include "MP_Settings.h"
#include "MP_Status.h"
#include "OperatorRuns.h"

namespace {

constexpr int kW = 48, kH = 9, kEdge = 24;  // columns below kEdge dark, from kEdge on bright
constexpr unsigned short kDark = 10000, kBright = 50000;

MP_Params record(float quality, float sharpness)
{
    MP_Params p;
    std::memset(&p, 0, sizeof(p));
    MP_UI_GetLuminanzConvRGB(&p.lumr, &p.lumg, &p.lumb);
    p.p[0][0] = quality;
    p.p[1][0] = sharpness;
    TestSupport::SetFlatMask(p, 2, 1.0f);
    p.p[3][1] = 100.0f;
    return p;
}

std::vector<unsigned short> edge()
{
    std::vector<unsigned short> pic(kW * kH * 3);
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x)
            for (int c = 0; c < 3; ++c) pic[(y * kW + x) * 3 + c] = x < kEdge ? kDark : kBright;
    return pic;
}

}  // namespace

TEST(Doppler, PixelsWithinTheRadiusOfAnEdgeTakeTheOtherSide)
{
    MP_UI_SetIdealThreadCount(4);
    const int panorama = MP_UI_GetPanoramaMode();
    MP_UI_SetPanoramaMode(0);
    struct Case {
        float quality, sharpness;
        int radius;
    } cases[] = {{0.0f, 0.3f, 1}, {0.223f, 0.3f, 3}, {0.5f, 0.0f, 5}, {1.0f, 1.0f, 10}};
    const std::vector<unsigned short> picture = edge();
    for (const Case& c : cases) {
        SCOPED_TRACE("radius " + std::to_string(c.radius));
        MP_Params p = record(c.quality, c.sharpness);
        std::vector<unsigned short> out = picture;
        ASSERT_EQ(MP_calcPixelDoppler(kW, kH, out.data(), out.data(), 6, 6, &p), MP_SUCCESS);
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) {
                const bool near = x >= kEdge - c.radius && x < kEdge + c.radius;
                const unsigned short own = x < kEdge ? kDark : kBright, other = x < kEdge ? kBright : kDark;
                // Near the edge "nearly" (within 1 % of the step): the own side's samples weigh the few
                // units by which the 14-bit plane and the float centre luminance differ.
                if (near)
                    EXPECT_NEAR(out[(y * kW + x) * 3 + 1], other, (kBright - kDark) / 100) << x << ", " << y;
                else
                    EXPECT_EQ(out[(y * kW + x) * 3 + 1], TestSupport::Requantised(own)) << x << ", " << y;
            }
    }
    MP_UI_SetPanoramaMode(panorama);
}

TEST(Doppler, UniformPictureStaysAndPanoramaWrapsTheColumns)
{
    MP_UI_SetIdealThreadCount(4);
    const int panorama = MP_UI_GetPanoramaMode();
    MP_UI_SetPanoramaMode(1);
    std::vector<unsigned short> uniform(kW * kH * 3);
    for (size_t i = 0; i < uniform.size(); ++i) uniform[i] = static_cast<unsigned short>(12000 + 9000 * (i % 3));
    MP_Params p = record(1.0f, 0.5f);
    std::vector<unsigned short> out = uniform;
    ASSERT_EQ(MP_calcPixelDoppler(kW, kH, out.data(), out.data(), 6, 6, &p), MP_SUCCESS);
    for (size_t i = 0; i < out.size(); ++i) ASSERT_EQ(out[i], TestSupport::Requantised(uniform[i])) << i;

    // Wrapped, the picture's left edge meets its right one: column 0 (dark) takes the bright colour.
    MP_Params q = record(0.0f, 0.3f);
    out = edge();
    ASSERT_EQ(MP_calcPixelDoppler(kW, kH, out.data(), out.data(), 6, 6, &q), MP_SUCCESS);
    EXPECT_NEAR(out[1], kBright, (kBright - kDark) / 100);
    EXPECT_NEAR(out[(kW - 1) * 3 + 1], kDark, (kBright - kDark) / 100);
    MP_UI_SetPanoramaMode(panorama);
}
