// The layer compositing pass: a plain copy of the effect layer when no layer method, opacity or
// geometry applies, else the frame's per-pixel mix, checked against the engine's per-pixel
// functions; in-place and effect-as-input runs; bad arguments and a cancel.
#include <array>
#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "MP_BlendModes.h"
#include "MP_Geometry.h"
#include "MP_LayerComposite.h"
#include "MP_Params.h"
#include "MP_Settings.h"
#include "MP_Status.h"
#include "TestImages.h"

namespace {

constexpr int kW = 41, kH = 67;  // spans, bands and rounds do not divide evenly
// Row 2 of the record holds the layer mode in value 0 and the opacity in percent in value 1; row 3
// holds the geometry sets.
constexpr int kLayerRow = 2, kGeometryRow = 3;
// 1 / 65535 as a float, which maps 16-bit values to 0 to 1. The results are compared for equality,
// so another rounding of this factor could shift single values by one.
constexpr float kUnit = 1.5259022e-5f;

using Picture = std::vector<unsigned short>;

Picture picture(std::uint32_t seed) { return TestImages::NoiseValues(std::size_t(kW) * kH * 3, seed); }

// Cuts instead of rounding: 0.5 gives 32767. The first test is written as a negation so that NaN
// fails it too and becomes 0, since converting NaN to an integer is undefined.
unsigned short store(float v)
{
    if (!(v > 0.0f)) return 0;
    if (v > 1.0f) return 65535;
    return static_cast<unsigned short>(v * 65535.0f);
}

// The pass restated pixel by pixel; the geometry row must have been prepared with params.
Picture reference(const Picture& in, const Picture& effect, const MP_Params& params, int mode, float opacity,
                  bool geometry)
{
    Picture out(in.size());
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            // Three interleaved values per pixel: x = 2, y = 1 starts at (41 + 2) * 3 = 129.
            const std::size_t i = (std::size_t(y) * kW + x) * 3;
            const float g = geometry ? MP_calcGeometryMethodOpacity(x, y, kW, kH, kGeometryRow, &params) : 1.0f;
            // Outside the shape the input is copied as integers. Sending it through float and back
            // could lose one step by truncation.
            if (!(g > 0.0f)) {
                for (int c = 0; c < 3; ++c) out[i + c] = in[i + c];
                continue;
            }
            const float3 o{in[i] * kUnit, in[i + 1] * kUnit, in[i + 2] * kUnit};
            const float3 e{effect[i] * kUnit, effect[i + 1] * kUnit, effect[i + 2] * kUnit};
            // The layer method comes first, and the geometry then fades its result toward the
            // input. At g = 1 the fade is skipped, so the layer result is stored as it is.
            float3 l = MP_calcLayerMethodOpacity(mode, o, e, opacity);
            if (g < 1.0f) l = MP_calcGeometryMethodBlend(o, l, g);
            out[i] = store(l.r);
            out[i + 1] = store(l.g);
            out[i + 2] = store(l.b);
        }
    return out;
}

MP_Params record(float mode, float opacityPercent, float geometryDirection)
{
    MP_Params p{};
    p.p[kLayerRow][0] = mode;
    p.p[kLayerRow][1] = opacityPercent;
    // Direction 0 leaves the row at zero, which means no geometry. The cases use 1 for an additive
    // set and 2 for a subtractive one.
    if (geometryDirection != 0) {
        const std::array<float, 8> set = {geometryDirection, 0.3f, 0.4f, 0.5f, 0.3f, 0.9f, 0.4f, 0.5f};
        std::copy(set.begin(), set.end(), p.p[kGeometryRow]);
    }
    return p;
}

class LayerComposite : public testing::Test {
protected:
    void SetUp() override
    {
        saved = MP_UI_GetIdealThreadCount();
        // A fixed count makes the split of the work independent of the machine, and 67 rows do not
        // divide evenly by 3.
        MP_UI_SetIdealThreadCount(3);
    }
    void TearDown() override { MP_UI_SetIdealThreadCount(saved); }
    int saved = 1;
};

}  // namespace

TEST_F(LayerComposite, CopiesTheEffectOrMixesItWithTheInput)
{
    struct Case {
        const char* name;
        float mode, opacity, geometry;
        bool mixed;
    } cases[] = {
        {"normal at 100 %: the layer exactly", 0, 100, 0, false},
        {"a mode below 1 counts as 0", 0.9f, 100, 0, false},
        {"opacity 40 %", 0, 40, 0, true},
        {"mode 13 at 60 %", 13, 60, 0, true},
        {"additive geometry set", 0, 100, 1, true},
        {"subtractive set with a layer method", 28, 70, 2, true},
    };
    const Picture in = picture(1), effect = picture(2);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MP_Params p = record(c.mode, c.opacity, c.geometry);
        // The output starts at 7 everywhere, so pixels that the pass failed to write show up in
        // the comparison.
        Picture input = in, out(in.size(), 7);
        ASSERT_EQ(MP_CompositeLayer(kW, kH, input.data(), effect.data(), out.data(), 6, 6, &p, kLayerRow, kGeometryRow),
                  MP_SUCCESS);
        EXPECT_EQ(input, in);
        EXPECT_EQ(MP_IsLayeringNeeded(&p, kLayerRow, kGeometryRow), c.mixed);
        if (!c.mixed) {
            EXPECT_EQ(out, effect);
            continue;
        }
        // reference() runs after the pass because it needs the geometry row that the pass prepared
        // in p. The opacity changes from percent to a fraction here, so 40 becomes 0.4.
        EXPECT_EQ(out, reference(in, effect, p, static_cast<int>(c.mode), c.opacity * 0.01f, c.geometry != 0));
        if (c.geometry == 2) {
            EXPECT_NE(out, effect);  // pixels outside the shape kept their input
        }

        // In place (input and output one buffer) and with the effect written into the output.
        MP_Params q = record(c.mode, c.opacity, c.geometry);
        Picture same = in;
        // Works only if a pixel's input is read before its output is written, since both share one
        // place. The layerOut run below asks the same of the effect.
        ASSERT_EQ(MP_CompositeLayer(kW, kH, same.data(), effect.data(), same.data(), 6, 6, &q, kLayerRow, kGeometryRow),
                  MP_SUCCESS);
        EXPECT_EQ(same, out);
        MP_Params r = record(c.mode, c.opacity, c.geometry);
        Picture layerOut = effect;
        ASSERT_EQ(
            MP_CompositeLayer(kW, kH, in.data(), layerOut.data(), layerOut.data(), 6, 6, &r, kLayerRow, kGeometryRow),
            MP_SUCCESS);
        EXPECT_EQ(layerOut, out);
    }
}

// An operator that rendered nothing passes its input as the effect: normal mode then keeps the
// picture exactly, whatever the opacity.
TEST_F(LayerComposite, EffectThatIsTheInputKeepsThePicture)
{
    const Picture in = picture(3);
    // 100 takes the plain copy and 35 the per-pixel mix, so both paths are covered.
    for (float opacity : {100.0f, 35.0f}) {
        MP_Params p = record(0, opacity, 0);
        Picture out(in.size(), 0);
        ASSERT_EQ(MP_CompositeLayer(kW, kH, in.data(), in.data(), out.data(), 6, 6, &p, kLayerRow, kGeometryRow),
                  MP_SUCCESS);
        long moved = 0;
        // Allows a difference of one step, which the way through float and the final cut can cost.
        // Counting gives one message per opacity instead of up to 41 * 67 * 3 = 8241.
        for (std::size_t i = 0; i < in.size(); ++i) moved += std::abs(int(out[i]) - int(in[i])) > 1;
        EXPECT_EQ(moved, 0) << opacity;
    }
}

TEST_F(LayerComposite, BadArgumentsAndCancelLeaveTheOutput)
{
    const Picture in = picture(4), effect = picture(5), before = picture(6);
    Picture out = before;
    // An opacity of 50 selects the mixing path, which needs the input as well as the effect.
    MP_Params p = record(0, 50, 0);
    EXPECT_EQ(MP_CompositeLayer(kW, kH, in.data(), nullptr, out.data(), 6, 6, &p, kLayerRow, kGeometryRow),
              MP_ZEROPOINTER);
    EXPECT_EQ(MP_CompositeLayer(kW, kH, nullptr, effect.data(), out.data(), 6, 6, &p, kLayerRow, kGeometryRow),
              MP_ZEROPOINTER);
    EXPECT_EQ(MP_CompositeLayer(kW, kH, in.data(), effect.data(), out.data(), 6, 6, nullptr, kLayerRow, kGeometryRow),
              MP_ZEROPOINTER);
    EXPECT_EQ(MP_CompositeLayer(0, kH, in.data(), effect.data(), out.data(), 6, 6, &p, kLayerRow, kGeometryRow),
              MP_NORESOLUTION);
    // Covers the four refused calls above: they must return before the first write.
    EXPECT_EQ(out, before);
    MP_UI_SetIsCalculatingCancelRequest(1);
    const int cancelled =
        MP_CompositeLayer(kW, kH, in.data(), effect.data(), out.data(), 6, 6, &p, kLayerRow, kGeometryRow);
    // The request is global and would cancel later passes too, so it is cleared before the result
    // is checked.
    MP_UI_SetIsCalculatingCancelRequest(0);
    EXPECT_EQ(cancelled, MP_CANCELLED);
}
