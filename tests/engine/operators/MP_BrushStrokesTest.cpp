#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "KernelRecords.h"
#include "MP_BrushStrokes.h"
#include "MP_HDRData.h"
#include "MP_Params.h"
#include "MP_Random.h"
#include "MP_Settings.h"
#include "MP_Status.h"
#include "MP_Task.h"
#include "MP_Textures.h"
#include "OperatorRuns.h"
#include "TestImages.h"
#include "TextureSlots.h"

namespace {

using TestImages::Image16;

constexpr int kStamp = 64;

// Defaults of the definition entry, layer normal at 100 %; no relief unless told.
std::unique_ptr<MP_Params> controls(float layers = 0.5f, float size = 0.4f, float opacity = 0.6f, float zufall = 0.5f,
                                    float relief = 0.0f)
{
    auto p = KernelRecords::CpuRecord();
    p->p[1][0] = layers;
    p->p[2][0] = size;
    p->p[3][0] = opacity;
    p->p[4][0] = zufall;
    p->p[5][0] = relief;
    p->p[6][0] = 0.6f;
    p->p[6][1] = 0.4f;
    p->p[7][1] = 100.0f;
    p->previewscalingfactor = 0.1f;  // S = 0.4 * 0.1 * 64 * 3 = 7.68 pixels
    return p;
}

// Every brush slot: a 64 x 64 stamp whose mask (green high byte) is a round dab.
class BrushStrokes : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (int slot = 440; slot <= 471; ++slot) fillBrush(slot, [](int x, int y) {
            const int dx = x - 32, dy = y - 32;
            return dx * dx + dy * dy < 30 * 30 ? 255 : 0;
        });
    }
    template <class Mask>
    void fillBrush(int slot, Mask mask)
    {
        slots.Fill(slot, kStamp, kStamp, 6, [&](int x, int y, unsigned rgb[3]) {
            rgb[0] = rgb[2] = 40000;
            rgb[1] = static_cast<unsigned>(mask(x, y)) * 256 + 255;
        });
    }
    TextureSlots::ScopedTextureSlots slots;
};

}  // namespace

// The generator after a run: seed 305419896, trunc(1000 Zufall) re-seeding steps of two draws, then
// 65,536 jitter draws per layer, L = trunc(95 Schichten + 5) layers (5 at 0, 100 at 100 %).
TEST_F(BrushStrokes, SeedAndLayerCountFollowTheControls)
{
    struct Case {
        float zufall, layers;
        int steps, count;
    };
    const Case cases[] = {{0.0f, 0.0f, 0, 5}, {0.003f, 0.5f, 3, 52}, {0.0f, 1.0f, 0, 100}};
    const Image16 source = TestImages::Noise(30, 20, 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        TestSupport::RunOutOfPlace(MP_calcPixelPaintbrush, source, *controls(c.layers, 0.4f, 0.6f, c.zufall));
        std::uint32_t state = 305419896u;
        for (int i = 0; i < c.steps; ++i) {
            const int r = TestSupport::ReferenceRand(state);
            state = static_cast<std::uint32_t>(r * 65536 + TestSupport::ReferenceRand(state));
        }
        for (int i = 0; i < 65536 * c.count; ++i) TestSupport::ReferenceRand(state);
        EXPECT_EQ(static_cast<std::uint32_t>(MP_UI_GetRandomSeed()), state);
    }
}

// The jitter table the last layer used spans -B .. B - 1 with B = trunc((0.2 + 0.8 / L) S); a size
// too small for one pixel gives B = 1.
TEST_F(BrushStrokes, LastLayerJitterAndTheSmallestStamp)
{
    struct Case {
        const char* name;
        float size, layers;
        int B;
    };
    const Case cases[] = {
        {"S 76.8, 5 layers: 0.36 S", 0.4f, 0.0f, 27},
        {"S 76.8, 100 layers: 0.208 S", 0.4f, 1.0f, 15},
        {"size 0: B = 1", 0.0f, 0.5f, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto p = controls(c.layers, c.size);
        p->previewscalingfactor = 1.0f;
        TestSupport::RunOutOfPlace(MP_calcPixelPaintbrush, TestImages::Noise(24, 16, 2), *p);
        const auto [lo, hi] = std::minmax_element(MP_itemp_table, MP_itemp_table + 65536);
        EXPECT_EQ(*lo, -c.B);
        EXPECT_EQ(*hi, c.B - 1);
    }
}

// Nothing is painted by a stamp of no opacity or without a texel above 3; at full opacity a full
// mask paints the mean colour under the stamp, 8 * trunc(mean(value >> 3)): on a flat picture that
// is the value with its lowest three bits cleared.
TEST_F(BrushStrokes, OpacityAndMaskDecideWhatIsPainted)
{
    const Image16 noise = TestImages::Noise(40, 30, 3);
    EXPECT_EQ(TestSupport::RunInPlace(MP_calcPixelPaintbrush, noise, *controls(0.5f, 0.4f, 0.0f)).pixels, noise.pixels);

    fillBrush(440, [](int, int) { return 3; });
    EXPECT_EQ(TestSupport::RunInPlace(MP_calcPixelPaintbrush, noise, *controls(0.5f, 0.4f, 1.0f)).pixels, noise.pixels);

    fillBrush(440, [](int, int) { return 255; });
    const TestImages::Pixel flat{30005, 12347, 60001};
    const Image16 out =
        TestSupport::RunInPlace(MP_calcPixelPaintbrush, TestImages::Filled(40, 30, flat), *controls(0.5f, 0.4f, 1.0f));
    for (int y = 0; y < out.height; ++y)
        for (int x = 0; x < out.width; ++x)
            for (int c = 0; c < 3; ++c) ASSERT_EQ(out.at(x, y, c), flat[c] & ~7) << x << "," << y;
}

// The wax relief runs only above "Relief" 0.01, in place on the painted picture.
TEST_F(BrushStrokes, ReliefRunsOnlyAboveOnePercent)
{
    const Image16 source = TestImages::Noise(40, 30, 4);
    const Image16 none = TestSupport::RunOutOfPlace(MP_calcPixelPaintbrush, source, *controls(0.5f, 0.4f, 0.6f, 0.5f, 0.0f));
    EXPECT_EQ(TestSupport::RunOutOfPlace(MP_calcPixelPaintbrush, source, *controls(0.5f, 0.4f, 0.6f, 0.5f, 0.01f)).pixels,
              none.pixels);
    EXPECT_NE(TestSupport::RunOutOfPlace(MP_calcPixelPaintbrush, source, *controls(0.5f, 0.4f, 0.6f, 0.5f, 0.5f)).pixels,
              none.pixels);
}

// Same settings, same picture: on every run and at every thread count, with and without the relief.
TEST_F(BrushStrokes, SamePictureOnEveryRunAndThreadCount)
{
    const Image16 source = TestImages::Noise(90, 70, 5);
    for (float relief : {0.0f, 0.5f}) {
        SCOPED_TRACE(relief);
        auto p = controls(0.3f, 0.6f, 0.8f, 0.2f, relief);
        std::vector<Image16> runs;
        for (int threads : {1, 2, 3, 1}) {
            MP_UI_SetIdealThreadCount(threads);
            runs.push_back(TestSupport::RunInPlace(MP_calcPixelPaintbrush, source, *p));
        }
        EXPECT_NE(runs[0].pixels, source.pixels);
        for (const Image16& r : runs) EXPECT_EQ(r.pixels, runs[0].pixels);
    }
}

// The brush slot must hold a 16-bit texture and the relief its scratch: otherwise the run fails before
// anything is written. A "Typ" beyond the slider's range still picks a brush of the family.
TEST_F(BrushStrokes, SlotAndScratchAreHadBeforeAnythingIsWritten)
{
    struct Case {
        const char* name;
        float type, relief;
        bool scratch;
        int status;
    };
    MP_UI_FreeTextureData(441);
    slots.FillGenerated(442, 442, 8, 8, 3, 1);  // an 8-bit texture where a brush is expected
    const Case cases[] = {
        {"empty slot", 1.0f / 31.0f, 0.0f, true, MP_OUTOFMEMORY},
        {"8-bit slot", 2.0f / 31.0f, 0.0f, true, MP_OUTOFMEMORY},
        {"no scratch for the relief", 0.0f, 0.5f, false, MP_OUTOFMEMORY},
        {"far above the range: the last brush", 9.0f, 0.5f, true, MP_SUCCESS},
        {"below the range: the first brush", -2.0f, 0.0f, true, MP_SUCCESS},
    };
    const Image16 source = TestImages::Noise(26, 18, 6);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Image16 src = source, dst = TestImages::Filled(26, 18, {1, 2, 3});
        const Image16 before = dst;
        auto p = controls(0.5f, 0.4f, 0.6f, 0.5f, c.relief);
        p->p[0][0] = c.type;
        MP_ClearBuffer();
        if (!c.scratch) {
            ASSERT_EQ(MP_UpdateBuffer(std::uint64_t(1) << 62), nullptr);  // a failed growth stays recorded
        }
        EXPECT_EQ(MP_calcPixelPaintbrush(26, 18, src.data(), dst.data(), 6, 6, p.get()), c.status);
        MP_ClearBuffer();
        if (c.status != MP_SUCCESS) {
            EXPECT_EQ(dst.pixels, before.pixels);
        }
        EXPECT_EQ(src.pixels, source.pixels);
    }
}
