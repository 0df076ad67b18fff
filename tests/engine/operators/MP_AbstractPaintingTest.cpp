// Abstract painting against a per-pixel reference of its passes: the intensity map, the uphill
// target among the 3 x 3 neighbours, the keep weight and the pass count; the frame and flat
// pictures pass unchanged.
#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "ColourOperatorRuns.h"
#include "MP_AbstractPainting.h"
#include "MP_Blur.h"
#include "MP_Settings.h"
#include "MP_Status.h"
#include "OperatorRuns.h"
#include "TestImages.h"

namespace {

// n passes with keep weight w (of 256) from the documented rules.
TestImages::Image16 reference(const TestImages::Image16& src, const MP_Params& p, int n, int w)
{
    const int W = src.width, H = src.height;
    std::vector<unsigned short> map(static_cast<std::size_t>(W) * H);
    // Weights in 14 bits but a shift by 15 below: luminance fills only half the range, and half
    // the channel spread takes the other half. With weights adding up to 1 the sum stays within
    // 65535 and fits the map's type.
    const int wr = static_cast<int>(16384.0f * p.lumr), wg = static_cast<int>(16384.0f * p.lumg),
              wb = static_cast<int>(16384.0f * p.lumb);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const auto c = src.pixel(x, y);
            const int spread = *std::max_element(c.begin(), c.end()) - *std::min_element(c.begin(), c.end());
            map[std::size_t(y) * W + x] = static_cast<unsigned short>(((wr * c[0] + wg * c[1] + wb * c[2]) >> 15) + (spread >> 1));
        }
    // The engine's own blur is used here, so this test checks the passes and not the blur. The map
    // is made once from the source and never refreshed, so a pixel has the same target in every
    // pass.
    EXPECT_EQ(MP_MT_BlurUnsignedShortBufferKernelSize(2, 2, W, H, map.data(), map.data(), 0, 2), MP_SUCCESS);
    // out starts as a copy of the source because the loops leave out the one-pixel frame; those
    // pixels would otherwise be undefined in the result.
    TestImages::Image16 in = src, out = src;
    for (int i = 0; i < n; ++i) {
        for (int y = 1; y + 1 < H; ++y)
            for (int x = 1; x + 1 < W; ++x) {
                // The search starts at the pixel itself and moves only to a strictly larger map
                // value. On ties the first one met in row order wins, and on level ground the
                // pixel stays its own target.
                int tx = x, ty = y;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx)
                        if (map[std::size_t(y + dy) * W + x + dx] > map[std::size_t(ty) * W + tx]) tx = x + dx, ty = y + dy;
                // Reads in and writes out, so no pixel sees a neighbour already changed in this
                // pass. With w = 250, a target of 10000 and an own value of 20000 give 5060000 >>
                // 8 = 19765.
                for (int c = 0; c < 3; ++c)
                    out.at(x, y, c) = static_cast<unsigned short>((in.at(tx, ty, c) * (256 - w) + in.at(x, y, c) * w) >> 8);
            }
        in = out;
    }
    return out;
}

TestImages::Image16 waves(int W, int H)
{
    // v stays within 0.2..0.8, so no channel overflows the cast. Blue falls where red and green
    // rise, which makes the channel spread vary along with the luminance.
    return TestImages::Generated(W, H, [](int x, int y) {
        const double v = 0.5 + 0.3 * std::sin(x * 0.4 + y * 0.1) * std::cos(y * 0.3);
        return TestImages::Pixel{static_cast<unsigned short>(v * 65000), static_cast<unsigned short>(v * 30000 + 9000),
                                 static_cast<unsigned short>((1 - v) * 50000)};
    });
}

}  // namespace

// "Glättung" 0 takes the target's colour outright, 100 % keeps 250 / 256 of the pixel's own; "Pinsel" 0
// is one pass, 100 % fifty at full size and trunc(49 q^2 + 1) in a preview.
TEST(AbstractPainting, PassesFollowThePerPixelRule)
{
    const int saved = MP_UI_GetIdealThreadCount();
    MP_UI_SetIdealThreadCount(3);
    const TestImages::Image16 src = waves(41, 33);
    // keep is trunc(256 * 0.98 * smoothing^0.9): 250 at 1 and 134 at 0.5. The preview at q = 0.5
    // runs trunc(49 * 0.25 + 1) = 13 passes.
    struct Case {
        const char* name;
        float brush, smoothing, q;
        int passes, keep;
    } cases[] = {
        {"one pass, target outright", 0.0f, 0.0f, 1.0f, 1, 0},
        {"one pass, softest", 0.0f, 1.0f, 1.0f, 1, 250},
        {"fifty passes", 1.0f, 0.5f, 1.0f, 50, static_cast<int>(256.0f * 0.98f * std::pow(0.5f, 0.9f))},
        {"preview", 1.0f, 0.0f, 0.5f, 13, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto p = ColourOperatorRuns::RecordFor(MP_calcPixelPointilize);
        p->previewscalingfactor = c.q;
        p->p[0][0] = c.brush, p->p[1][0] = c.smoothing;
        const TestImages::Image16 out = TestSupport::RunOutOfPlace(MP_calcPixelPointilize, src, *p);
        const TestImages::Image16 want = reference(src, *p, c.passes, c.keep);
        // Exact equality is possible because the passes use integers only; a difference of one
        // step in the weight or the shift shows up here.
        EXPECT_EQ(out.pixels, want.pixels);
        for (int x = 0; x < src.width; ++x)  // the one-pixel frame
            EXPECT_TRUE(out.pixel(x, 0) == src.pixel(x, 0) && out.pixel(x, src.height - 1) == src.pixel(x, src.height - 1));
        for (int y = 0; y < src.height; ++y)
            EXPECT_TRUE(out.pixel(0, y) == src.pixel(0, y) && out.pixel(src.width - 1, y) == src.pixel(src.width - 1, y));
    }
    // With one colour everywhere each target has the pixel's own colour, and (c * (256 - w) + c *
    // w) >> 8 is c again for any w, so even many passes must not drift.
    const TestImages::Image16 flat = TestImages::Filled(40, 30, {1234, 40000, 65535});
    auto p = ColourOperatorRuns::RecordFor(MP_calcPixelPointilize);
    p->p[0][0] = 0.7f, p->p[1][0] = 0.3f;
    EXPECT_EQ(TestSupport::RunInPlace(MP_calcPixelPointilize, flat, *p).pixels, flat.pixels);
    MP_UI_SetIdealThreadCount(saved);
}
