/*
 * Checks the soap and air bubble operators value by value against a plain restatement that draws
 * from the same random sequence. The fixture fills the six picture slots from texel(), and
 * reference() calls that same function directly, so both sides sample identical pictures. Settings
 * travel in a record from controls(), while panorama mode and thread count are global and are set
 * before a run. Further tests cover the side edges, radii of zero, thread counts, runs in place,
 * unusable picture slots and a missing scratch buffer.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "KernelRecords.h"
#include "MP_Bubbles.h"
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
constexpr int kTw = 24, kTh = 20;  // a small bubble picture, wider than high

// Bubble picture k: distinct values per texel, channel and slot, bright enough to pass the air
// bubbles' brightness test in most places.
void texel(int k, int x, int y, unsigned rgb[3])
{
    rgb[0] = static_cast<unsigned>((x * 2711 + y * 131 + k * 5000) % 65536);
    rgb[1] = static_cast<unsigned>((y * 3001 + x * 17 + k * 7000) % 65536);
    // Texel (0, 0) of picture 0 is black and fails the air bubbles' test; (1, 0) is 2711, 17, 399
    // with a brightness of 786 and passes.
    rgb[2] = static_cast<unsigned>(((x + y) * 1999 + k * 900) % 400);  // low blue: some texels stay dark
}

std::unique_ptr<MP_Params> controls(float density, float size, float strength, float spread, float px, float py)
{
    auto p = KernelRecords::CpuRecord();
    p->p[0][0] = density;
    p->p[1][0] = size;
    p->p[2][0] = strength;
    p->p[3][0] = spread;
    p->p[4][0] = px;
    p->p[4][1] = py;
    // Row 5 is the layer row, mode in [0] and opacity in percent in [1]. reference() does no
    // compositing, so its result is comparable only at normal 100 %.
    p->p[5][1] = 100.0f;
    return p;
}

// The bubbles restated: soap 4 draws per bubble, air 7, the pictures added channel by channel.
Image16 reference(const Image16& source, bool soap, const MP_Params& p, bool panorama, std::uint32_t* seedAfter)
{
    Image16 img = source;
    const int W = img.width, H = img.height;
    std::uint32_t state = soap ? 0x86315279u : 0x12345678u;
    auto rnd = [&] { return TestSupport::ReferenceRand(state); };
    // Density 0 gives 10 bubbles, 0.03 gives 39 and 1 gives 1000.
    const int N = static_cast<int>((0.01f + 0.99f * p.p[0][0]) * 1000.0f);
    const float z = (0.01f + 0.99f * p.p[1][0]) * p.previewscalingfactor;
    // A 14-bit fraction, undone by the >> 14 below: 0.7 becomes 11468. Even full strength stays
    // just under 1, so a texel of 65535 adds 65531.
    const int strength = static_cast<int>(p.p[2][0] * 16383.0f);
    const float E = soap ? p.p[3][0] : 0.5f * p.p[3][0];
    for (int b = 0; b < N; ++b) {
        int R, cx, cy;
        if (soap) {
            // One draw per declarator keeps the order of the draws fixed; inside a single
            // expression it would be unspecified.
            const int r1 = rnd(), r2 = rnd(), r3 = rnd();
            R = static_cast<int>(static_cast<float>(r3 & 0xFF) / 256.0f * z * kTw * 2.0f);
            // The low 11 bits spread the centre evenly around the emitter: with E = 0.4, a
            // position of 0.05 and W = 57 it falls between columns -8 and 14. Centres outside the
            // picture are kept, since part of the bubble may still reach in.
            cx = static_cast<int>((((r1 & 0x7FF) / 2047.0f - 0.5f) * E + p.p[4][0]) * W);
            cy = static_cast<int>((((r2 & 0x7FF) / 2047.0f - 0.5f) * E + p.p[4][1]) * H);
        } else {
            const int r1 = rnd(), r2 = rnd();
            float bx = ((r1 & 0x7FF) / 2047.0f - 0.5f) * E + p.p[4][0];
            float by = ((r2 & 0x7FF) / 2047.0f - 0.5f) * E + p.p[4][1];
            const int r3 = rnd(), r4 = rnd(), r5 = rnd();
            float C = ((r3 & 0x7FF) / 2047.0f - 0.5f) * 0.002f, B = ((r4 & 0x7FF) / 2047.0f + 0.1f) * 0.001f;
            // The bubble's rise, 0 to 255 steps in fractions of the picture: the sideways drift C
            // fades by 1 % a step while the upward speed B keeps growing. Long rises can end above
            // the picture, where the row test drops them. The loop draws no random numbers, so its
            // length does not shift the sequence.
            for (int s = 0; s < (r5 & 0xFF); ++s) {
                bx += C;
                by -= B;
                C *= 0.99f;
                B += 0.0001f;
            }
            R = static_cast<int>(static_cast<float>(rnd() & 0xFF) / 256.0f * z * kTw);
            cx = static_cast<int>(W * bx);
            cy = static_cast<int>(H * by);
        }
        // Drawn even for a bubble that is then skipped; otherwise the following bubbles would get
        // other numbers. The skip also keeps R = 0 out of the divisions below.
        const int k = rnd() % 6;
        if (R == 0) continue;
        const float sx = static_cast<float>(kTw / 2 - 1) / R, sy = static_cast<float>(kTh / 2 - 1) / R;
        for (int y = cy - R; y <= cy + R; ++y) {
            if (y < 0 || y >= H) continue;
            // Soap pictures are sampled upside down: from the top row of the bubble to the bottom,
            // v runs from about 18 to 0 for soap and from about 1 to 19 for air.
            const int v = soap ? (kTh - 1 - kTh / 2) - static_cast<int>((y - cy) * sy) : static_cast<int>((y - cy) * sy) + kTh / 2;
            if (v < 0 || v >= kTh) continue;
            for (int x = cx - R; x <= cx + R; ++x) {
                int col = x;
                // Only columns wrap; rows outside the picture are always dropped. A bubble wider
                // than the picture would add to some columns twice.
                if (panorama) col = ((x % W) + W) % W;
                if (col < 0 || col >= W) continue;
                const int u = static_cast<int>((x - cx) * sx) + kTw / 2;
                if (u < 0 || u >= kTw) continue;
                unsigned t[3];
                texel(k, u, v, t);
                if (soap) {
                    // Each channel adds its own texel value and stops at 65535: 60000 + 8000 would
                    // otherwise wrap round to 2464.
                    for (int c = 0; c < 3; ++c)
                        img.at(col, y, c) = static_cast<unsigned short>(std::min<unsigned>(65535, img.at(col, y, c) + ((t[c] * strength) >> 14)));
                } else {
                    // Air bubbles add one grey value to all three channels, with green counted
                    // twice, and leave texels of 128 or less undrawn.
                    const unsigned L = (t[0] + 2 * t[1] + t[2]) >> 2;
                    if (L <= 128) continue;
                    for (int c = 0; c < 3; ++c)
                        img.at(col, y, c) = static_cast<unsigned short>(std::min<unsigned>(65535, img.at(col, y, c) + ((L * strength) >> 14)));
                }
            }
        }
    }
    *seedAfter = state;
    return img;
}

class Bubbles : public ::testing::Test {
protected:
    void SetUp() override
    {
        MP_UI_SetIdealThreadCount(4);
        for (int k = 0; k < 6; ++k)
            slots_.Fill(MP_BUBBLE_FIRST_SLOT + k, kTw, kTh, 6, [k](int x, int y, unsigned rgb[3]) { texel(k, x, y, rgb); });
    }
    // Panorama mode is global and would otherwise carry over into later tests.
    void TearDown() override { MP_UI_SetPanoramaMode(0); }
    TextureSlots::ScopedTextureSlots slots_;
};

}  // namespace

TEST_F(Bubbles, SoapAndAirBubblesAsDescribed)
{
    // Emitters near the left and right edges and the bottom: bubbles are cut off, or wrap around
    // the sides in panorama mode. "Dichte" 0 still gives 10 bubbles.
    struct Case {
        bool soap, panorama;
        float density, size, px, py;
    } cases[] = {{true, false, 0.03f, 0.5f, 0.05f, 0.5f}, {true, true, 0.03f, 0.5f, 0.95f, 0.9f},
                 {true, false, 0.0f, 1.0f, 0.5f, 0.5f},   {false, false, 0.05f, 0.8f, 0.05f, 0.7f},
                 {false, true, 0.05f, 0.8f, 0.02f, 0.8f}, {false, true, 0.0f, 1.0f, 0.5f, 0.9f}};
    const Image16 source = TestImages::Noise(57, 43, 12);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.soap << c.panorama << c.density);
        MP_UI_SetPanoramaMode(c.panorama ? 1 : 0);
        auto p = controls(c.density, c.size, 0.7f, 0.4f, c.px, c.py);
        std::uint32_t seedAfter = 0;
        const Image16 expected = reference(source, c.soap, *p, c.panorama, &seedAfter);
        const Image16 got = TestSupport::RunOutOfPlace(c.soap ? MP_calcPixelSoapBubbles : MP_calcPixelAirBubbles, source, *p);
        EXPECT_EQ(got.pixels, expected.pixels);
        EXPECT_NE(got.pixels, source.pixels);
        // The final seed also covers bubbles that leave no pixel, as one draw too many or too few
        // would show here.
        EXPECT_EQ(static_cast<std::uint32_t>(MP_UI_GetRandomSeed()), seedAfter);
    }
}

TEST_F(Bubbles, PanoramaModeDecidesAboutTheSideEdges)
{
    const Image16 source = TestImages::Filled(40, 30, {1000, 1000, 1000});
    // At a preview scale of 1, soap centres lie within 2 columns of the edge and radii reach 9, so
    // uncut bubbles end near column 11. Columns 30 to 39 can therefore change only through
    // wrapping.
    auto p = controls(0.2f, 0.2f, 0.8f, 0.1f, 0.0f, 0.9f);  // small bubbles around the left edge
    for (auto driver : {MP_calcPixelSoapBubbles, MP_calcPixelAirBubbles}) {
        MP_UI_SetPanoramaMode(0);
        const Image16 cut = TestSupport::RunOutOfPlace(driver, source, *p);
        MP_UI_SetPanoramaMode(1);
        const Image16 wrapped = TestSupport::RunOutOfPlace(driver, source, *p);
        long rightCut = 0, rightWrapped = 0;
        for (int y = 0; y < 30; ++y)
            for (int x = 30; x < 40; ++x) {
                rightCut += cut.at(x, y, 0) - 1000;
                rightWrapped += wrapped.at(x, y, 0) - 1000;
            }
        EXPECT_EQ(rightCut, 0);
        EXPECT_GT(rightWrapped, 0);
    }
}

TEST_F(Bubbles, RadiusZeroDrawsNothing)
{
    // Size 1 % at a preview scale of 1: radii below one pixel.
    const Image16 source = TestImages::Noise(30, 30, 3);
    // The largest soap radius is 255 / 256 * 0.01 * 24 * 2 = 0.48, truncated to 0, for all 1000
    // bubbles.
    auto p = controls(1.0f, 0.0f, 1.0f, 0.5f, 0.5f, 0.5f);
    for (auto driver : {MP_calcPixelSoapBubbles, MP_calcPixelAirBubbles})
        EXPECT_EQ(TestSupport::RunOutOfPlace(driver, source, *p).pixels, source.pixels);
}

TEST_F(Bubbles, SameBubblesForAnyThreadCountAndInPlace)
{
    const Image16 source = TestImages::Noise(64, 48, 5);
    auto p = controls(0.1f, 0.6f, 0.6f, 0.6f, 0.5f, 0.5f);
    // A mode other than normal at 60 % makes the result depend on the source as well, so a run in
    // place that lost its source before compositing would differ.
    p->p[5][0] = 2.0f;
    p->p[5][1] = 60.0f;
    for (auto driver : {MP_calcPixelSoapBubbles, MP_calcPixelAirBubbles}) {
        MP_UI_SetIdealThreadCount(1);
        const Image16 one = TestSupport::RunOutOfPlace(driver, source, *p);
        MP_UI_SetIdealThreadCount(6);
        EXPECT_EQ(TestSupport::RunOutOfPlace(driver, source, *p).pixels, one.pixels);
        EXPECT_EQ(TestSupport::RunInPlace(driver, source, *p).pixels, one.pixels);
    }
}

// A bubble slot empty or unusable (another size than slot 40): no bubble is drawn, the compositing still
// runs and the result is the source, laid over itself by the layer row: exactly the source at normal
// 100 %, the source multiplied by itself with the multiply mode. Both out of place and in place.
TEST_F(Bubbles, EmptyOrUnusablePicturesDrawNothingAndStillComposite)
{
    struct Case {
        const char* name;
        int slot, width, height;  // refilled slot; width 0 empties it
    } cases[] = {{"empty first slot", 40, 0, 0},
                 {"empty last slot", 45, 0, 0},
                 {"sixth picture of another size", 45, kTw, kTh + 2}};
    const Image16 source = TestImages::Noise(32, 24, 8);
    for (const Case& c : cases) {
        if (c.width == 0)
            MP_UI_FreeTextureData(c.slot);
        else
            slots_.Fill(c.slot, c.width, c.height, 6, [](int, int, unsigned rgb[3]) { rgb[0] = rgb[1] = rgb[2] = 60000; });
        for (auto driver : {MP_calcPixelSoapBubbles, MP_calcPixelAirBubbles})
            for (const float mode : {0.0f, 3.0f}) {  // normal, multiply
                SCOPED_TRACE(std::string(c.name) + (driver == MP_calcPixelSoapBubbles ? ", soap" : ", air") +
                             (mode > 0.0f ? ", multiply" : ", normal"));
                auto p = controls(0.3f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f);
                p->p[5][0] = mode;
                const Image16 expected = TestSupport::SourceOverItself(source, *p, 5, 6);
                // Makes sure the multiply case can tell: if it equalled the source, skipped
                // compositing would go unnoticed.
                EXPECT_EQ(expected.pixels == source.pixels, mode == 0.0f);
                EXPECT_EQ(TestSupport::RunOutOfPlace(driver, source, *p).pixels, expected.pixels);
                EXPECT_EQ(TestSupport::RunInPlace(driver, source, *p).pixels, expected.pixels);
            }
        // Restores the picture so that the next case has just one bad slot.
        slots_.Fill(c.slot, kTw, kTh, 6, [&c](int x, int y, unsigned rgb[3]) { texel(c.slot - MP_BUBBLE_FIRST_SLOT, x, y, rgb); });
    }
}

// Without the copy to draw into nothing is drawn or written: out of memory.
TEST_F(Bubbles, NoCopyGivesOutOfMemoryAndLeavesTheDestination)
{
    const Image16 source = TestImages::Noise(32, 24, 8);
    auto p = controls(0.3f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f);
    MP_ClearBuffer();
    // The impossible request of 2^62 bytes fails, and the failure stays recorded for both drivers
    // until the buffer is cleared at the end.
    ASSERT_EQ(MP_UpdateBuffer(std::uint64_t(1) << 62), nullptr);
    for (auto driver : {MP_calcPixelSoapBubbles, MP_calcPixelAirBubbles})
        TestSupport::ExpectRefusedAndNothingWritten(driver, source, *p, MP_OUTOFMEMORY);
    MP_ClearBuffer();
}
