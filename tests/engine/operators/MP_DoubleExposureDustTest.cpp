// Double exposure and dust: neutral controls keep the picture exactly, the flat second picture and
// the picture's own centre window mix as their formulas say, the slots stay as loaded, a particle
// lands where its draws put it and is cut at the picture's edge, sheets that do not fit are refused.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include <gtest/gtest.h>

#include "ColourOperatorRuns.h"
#include "MP_DoubleExposureDust.h"
#include "MP_Random.h"
#include "MP_Settings.h"
#include "MP_Status.h"
#include "MP_Textures.h"
#include "OperatorRuns.h"
#include "OverlayRuns.h"
#include "TestImages.h"
#include "TextureSlots.h"

namespace {

void flatMask(float* row)
{
    for (int k = 0; k < 6; ++k) row[2 * k] = 0.2f * k, row[2 * k + 1] = 1.0f;
}

struct SeedGuard {
    int seed = MP_UI_GetRandomSeed();
    ~SeedGuard() { MP_UI_SetRandomSeed(seed); }
};

}  // namespace

// "Intensität" 0 keeps every value; "Kontrast" at its minimum mixes flat grey: 0.25 c + 0.375 at full
// "Intensität" (k = 0.75), whatever the texture.
TEST(DoubleExposure, NoIntensityKeepsAndNoContrastMixesGrey)
{
    MP_UI_SetIdealThreadCount(4);
    TextureSlots::ScopedTextureSlots slots;
    slots.FillGenerated(280, 291, 23, 19, 3, 5);
    const TestImages::Image16 source = TestImages::Noise(41, 29, 7);
    struct Case {
        const char* name;
        float intensity, contrast, type;
        double scale, offset;  // expected c scale + offset 65535
        double tolerance;
    } cases[] = {
        {"Intensität 0", 0.0f, 0.8f, 0.4f, 1.0, 0.0, 0.0},
        {"Kontrast minimum", 1.0f, 0.0f, 0.4f, 0.25, 0.375, 1.5},
        {"Kontrast minimum, the picture itself", 1.0f, 0.0f, 0.0f, 0.25, 0.375, 1.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto p = ColourOperatorRuns::RecordFor(MP_calcPixelStructureDouble);
        p->p[0][0] = c.type, p->p[1][0] = c.intensity, p->p[2][0] = c.contrast, p->p[3][0] = 0.7f;
        p->p[4][0] = 0.3f, p->p[4][1] = 0.6f;
        flatMask(p->p[5]);
        const TestImages::Image16 out = TestSupport::RunOutOfPlace(MP_calcPixelStructureDouble, source, *p);
        for (std::size_t i = 0; i < out.pixels.size(); ++i)
            ASSERT_NEAR(out.pixels[i], c.scale * source.pixels[i] + c.offset * 65535.0, c.tolerance + 1e-9) << i;
    }
}

// The first "Typ" mixes the picture with its own centre half, scaled: at full "Intensität", neutral
// contrast and saturation each value is 0.25 c + 0.75 of the picture at (W / 4 + x / 2, H / 4 + y / 2).
// The slot keeps its texels.
TEST(DoubleExposure, FirstTypeMixesTheCentreOfThePictureItself)
{
    MP_UI_SetIdealThreadCount(3);
    TextureSlots::ScopedTextureSlots slots;
    slots.FillGenerated(280, 291, 64, 48, 3, 9);
    const std::vector<unsigned char> slotBefore(static_cast<const unsigned char*>(MP_UI_GetTexturePointer(280)),
                                                static_cast<const unsigned char*>(MP_UI_GetTexturePointer(280)) +
                                                    64 * 48 * 3);
    const int W = 128, H = 96;
    const TestImages::Image16 ramp = TestImages::Generated(W, H, [&](int x, int y) {
        return TestImages::Pixel{static_cast<unsigned short>(x * 60000 / W), static_cast<unsigned short>(y * 60000 / H),
                                 20000};
    });
    auto p = ColourOperatorRuns::RecordFor(MP_calcPixelStructureDouble);
    p->p[0][0] = 0.0f, p->p[1][0] = 1.0f, p->p[2][0] = 0.5f, p->p[3][0] = 0.5f, p->p[4][0] = p->p[4][1] = 0.5f;
    flatMask(p->p[5]);
    const TestImages::Image16 out = TestSupport::RunInPlace(MP_calcPixelStructureDouble, ramp, *p);
    for (int y = 4; y < H - 4; ++y)
        for (int x = 4; x < W - 4; ++x) {
            const double second[2] = {(W / 4.0 + x / 2.0) * 60000.0 / W, (H / 4.0 + y / 2.0) * 60000.0 / H};
            for (int c = 0; c < 2; ++c)
                ASSERT_NEAR(out.at(x, y, c), 0.25 * ramp.at(x, y, c) + 0.75 * second[c], 0.01 * 65535)
                    << x << ", " << y << ", channel " << c;
        }
    EXPECT_EQ(std::memcmp(MP_UI_GetTexturePointer(280), slotBefore.data(), slotBefore.size()), 0);
}

// Neutral dust settings change nothing ("Größe" 0, "Intensität" at its middle); the same controls
// give the same dust. One particle of a sheet that is dust everywhere, as black dust, blackens exactly
// its square of side trunc(128 max(W, H) "Größe" / 640) about the place its two draws give; a place
// that wraps to column 1 cuts the square at the left edge instead of wrapping it.
TEST(Dust, ParticlesLandWhereTheirDrawsSayAndAreCutAtTheEdge)
{
    MP_UI_SetIdealThreadCount(4);
    SeedGuard guard;
    TextureSlots::ScopedTextureSlots slots;
    for (int slot = 61; slot <= 67; ++slot)
        slots.Fill(slot, 512, 512, 6, [](int, int, unsigned rgb[3]) { rgb[0] = rgb[1] = rgb[2] = 0; });
    const int W = 120, H = 80;
    TestImages::Image16 source = TestImages::Noise(W, H, 3);
    for (unsigned short& v : source.pixels) v = static_cast<unsigned short>(1000 + v / 2);
    auto record = [](float density, float size, float intensity, float chance, float px, float py) {
        auto p = ColourOperatorRuns::RecordFor(MP_calcPixelStructureDust);
        p->p[1][0] = density, p->p[2][0] = size, p->p[3][0] = intensity, p->p[4][0] = chance;
        p->p[5][0] = px, p->p[5][1] = py;
        return p;
    };
    EXPECT_EQ(TestSupport::RunInPlace(MP_calcPixelStructureDust, source, *record(1, 0, 1, 0.3f, 0.5f, 0.5f)).pixels,
              source.pixels);
    EXPECT_EQ(TestSupport::RunInPlace(MP_calcPixelStructureDust, source, *record(1, 0.6f, 0.5f, 0.3f, 0.5f, 0.5f)).pixels,
              source.pixels);
    const auto busy = record(0.8f, 0.4f, 0.9f, 0.3f, 0.2f, 0.7f);
    const TestImages::Image16 first = TestSupport::RunOutOfPlace(MP_calcPixelStructureDust, source, *busy);
    EXPECT_NE(first.pixels, source.pixels);
    EXPECT_EQ(TestSupport::RunInPlace(MP_calcPixelStructureDust, source, *busy).pixels, first.pixels);

    // The draws after the seed 305419896 ("Zufall" 0: no re-seeding).
    std::uint32_t state = 305419896u;
    auto draw = [&] {
        state = state * 214013u + 2531011u;
        return static_cast<int>((state >> 16) & 0x7FFFu);
    };
    const float r1 = static_cast<float>(draw()) / 32767.0f, r2 = static_cast<float>(draw()) / 32767.0f;
    ASSERT_GT(r1, 3.0f / W);
    const float px = (static_cast<float>(W) + 1.5f) / W - r1;  // x = trunc(r1 W + W px) - W = 1
    int y = static_cast<int>(r2 * H + H * 0.5f);
    if (y >= H) y -= H;
    const int n = static_cast<int>(static_cast<float>(W) * 0.5f / 640.0f * 128.0f);
    const TestImages::Image16 out =
        TestSupport::RunInPlace(MP_calcPixelStructureDust, source, *record(0.0f, 0.5f, 1.0f, 0.0f, px, 0.5f));
    int black = 0;
    for (int yy = 0; yy < H; ++yy)
        for (int xx = 0; xx < W; ++xx) {
            const bool inside = xx >= 1 - n / 2 && xx < 1 - n / 2 + n && yy >= y - n / 2 && yy < y - n / 2 + n;
            for (int c = 0; c < 3; ++c)
                ASSERT_EQ(out.at(xx, yy, c), inside ? 0 : source.at(xx, yy, c)) << xx << ", " << yy;
            black += inside;
        }
    EXPECT_GT(black, n);
}

// Sheets that do not fit are refused with the destination untouched: an empty slot (-1), a dust sheet
// below 512 x 512 texels, 8-bit dust texels; and the double exposure's empty slot.
TEST(Dust, SheetsThatDoNotFitAreRefused)
{
    const OverlayRuns::RefusedSlots cases[] = {
        {"empty dust slot", MP_calcPixelStructureDust, 61, 67, 0, 6, MP_OUTOFMEMORY},
        {"dust sheet of 511 texels", MP_calcPixelStructureDust, 61, 67, 511, 6, MP_NORESOLUTION},
        {"8-bit dust", MP_calcPixelStructureDust, 61, 67, 512, 3, MP_NORESOLUTION},
        {"empty double exposure slot", MP_calcPixelStructureDouble, 280, 291, 0, 3, MP_OUTOFMEMORY},
    };
    for (const OverlayRuns::RefusedSlots& c : cases) OverlayRuns::ExpectRefused(c);
}
