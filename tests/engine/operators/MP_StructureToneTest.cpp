// "Struktur (Tonung)" against its per-pixel promises, computed here in double precision from the
// pixel alone: no intensity and no bleach give (o + 0.001) 0.999, full shadow bleach lifts dark
// pixels to luminance 0.4995, a black pixel becomes the bleach grey, a mask of 0 keeps the pixel;
// and the window of the turned texture at the angles that matter.
#include <cmath>

#include <gtest/gtest.h>

#include "ColourOperatorRuns.h"
#include "MP_Settings.h"
#include "MP_StructureTone.h"
#include "OperatorRuns.h"
#include "TestImages.h"
#include "TextureSlots.h"

namespace {

constexpr double kLum[3] = {0.299, 0.587, 0.114};

double unit(unsigned short v) { return v / 65535.0; }

}  // namespace

TEST(StructureTone, IntensityBleachAndMaskActPerPixel)
{
    MP_UI_SetIdealThreadCount(4);
    TextureSlots::ScopedTextureSlots slots;
    slots.FillGenerated(140, 140, 16, 16, 6, 17);  // any colours: at intensity 0 they must not matter
    const TestImages::Image16 source = TestImages::Generated(33, 9, [](int x, int y) {
        return TestImages::Pixel{static_cast<unsigned short>(x * 1900), static_cast<unsigned short>(y * 7000 + x * 300),
                                 static_cast<unsigned short>(65535 - x * 1500)};
    });
    struct Case {
        const char* name;
        float shadows, mask;
        double (*expected)(const double o[3], int c);  // unit value of channel c
    } cases[] = {
        {"no intensity, no bleach: (o + 0.001) 0.999", 0.0f, 1.0f,
         [](const double o[3], int c) { return std::min(1.0, (o[c] + 0.001) * 0.999); }},
        {"shadow bleach 100 %: luminance 0.4995 below 0.5", 1.0f, 1.0f,
         [](const double o[3], int c) {
             const double L = kLum[0] * o[0] + kLum[1] * o[1] + kLum[2] * o[2] + 0.001;
             const double k = L < 0.5 ? 0.5 * 0.999 / L : 0.999;
             return std::min(1.0, (o[c] + 0.001) * k);
         }},
        {"mask 0: the pixel as it was", 1.0f, 0.0f, [](const double o[3], int c) { return o[c]; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto p = ColourOperatorRuns::RecordFor(MP_calcPixelStructureTone);
        p->p[0][0] = 0.0f;
        p->p[1][0] = 0.0f;  // Intensität
        p->p[2][0] = p->p[3][0] = p->p[4][0] = 0.5f;
        p->p[5][0] = c.shadows;
        p->p[6][0] = 0.0f;
        TestSupport::SetFlatMask(*p, 7, c.mask);
        const TestImages::Image16 out = TestSupport::RunOutOfPlace(MP_calcPixelStructureTone, source, *p);
        for (int y = 0; y < source.height; ++y)
            for (int x = 0; x < source.width; ++x) {
                const double o[3] = {unit(source.at(x, y, 0)), unit(source.at(x, y, 1)), unit(source.at(x, y, 2))};
                for (int ch = 0; ch < 3; ++ch)
                    ASSERT_NEAR(out.at(x, y, ch), 65535.0 * c.expected(o, ch), 2.0) << x << "," << y << "/" << ch;
            }
    }
}

// A black pixel has no tone colour: at the default "Schatten" of 10 % it becomes the grey
// (0.9 * 0.001 + 0.05) * 0.999, about 5 %, in all three channels, whatever the texture and intensity.
TEST(StructureTone, BlackBecomesTheBleachGrey)
{
    TextureSlots::ScopedTextureSlots slots;
    slots.FillGenerated(140, 171, 16, 16, 6, 23);
    const TestImages::Image16 black = TestImages::Filled(12, 8, {0, 0, 0});
    auto p = ColourOperatorRuns::RecordFor(MP_calcPixelStructureTone);
    p->p[0][0] = 0.7f;
    p->p[1][0] = 0.5f;
    p->p[2][0] = 0.3f, p->p[3][0] = 0.8f, p->p[4][0] = 0.9f;
    p->p[5][0] = p->p[6][0] = 0.1f;
    TestSupport::SetFlatMask(*p, 7, 1.0f);
    const TestImages::Image16 out = TestSupport::RunInPlace(MP_calcPixelStructureTone, black, *p);
    const double grey = 65535.0 * (0.9 * 0.001 + 0.05) * 0.999;
    for (unsigned short v : out.pixels) ASSERT_NEAR(v, grey, 1.0);
}

// The central fraction of the turned texture that spans the picture: 95 % at 0, 90 and 180 degrees
// (w = 0.5, 0.25 or 0.75, 0 or 1), 52.5 % at 45 degrees either way (w = 0.375, 0.625).
TEST(StructureTone, WindowKeepsTheTurnedCornersOutOfView)
{
    struct Case {
        float w;
        float z;
    } cases[] = {{0.5f, 0.95f}, {0.25f, 0.95f},   {0.75f, 0.95f},   {0.0f, 0.95f},
                 {1.0f, 0.95f}, {0.375f, 0.525f}, {0.625f, 0.525f}, {0.4375f, 0.7375f}};
    for (const Case& c : cases) EXPECT_NEAR(MP_StructureToneWindow(c.w), c.z, 1e-5) << c.w;
}
