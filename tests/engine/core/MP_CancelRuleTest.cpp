// The cancel rule across the engine's drivers: a pass whose bands a cancel request dropped reports
// MP_CANCELLED (float estimates: MP_CANCELLED as a float), never success.
#include <cstdint>
#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include "MP_ChannelConversion.h"
#include "MP_Display.h"
#include "MP_Geometry.h"
#include "MP_LuminanceStats.h"
#include "MP_OptimizeEstimates.h"
#include "MP_Params.h"
#include "MP_Prepare.h"
#include "MP_Settings.h"
#include "MP_Status.h"
#include "MP_StructureDetection.h"
#include "MP_ThresholdBitmap.h"

namespace {

constexpr int kW = 48, kH = 200;

// The seed is fixed, so every call with the same size returns the same picture and a failure can
// be repeated. In the test below a and b therefore start out equal.
std::vector<unsigned short> picture(int w = kW, int h = kH)
{
    std::vector<unsigned short> p(static_cast<std::size_t>(w) * h * 3);
    std::uint32_t v = 99;
    for (auto& x : p) {
        // Unsigned arithmetic wraps modulo 2^32, which the generator relies on. The first step
        // gives 99 * 1664525 + 1013904223 = 1178692198.
        v = v * 1664525u + 1013904223u;
        // The upper 16 bits are taken, as the low bits of such a generator repeat after short
        // periods. The first value is 1178692198 >> 16 = 17985.
        x = static_cast<unsigned short>(v >> 16);
    }
    return p;
}

// Holds the engine-wide cancel request for one scope. The destructor withdraws it however the
// scope is left, so it cannot leak into the next call or test.
struct CancelRequest {
    CancelRequest() { MP_UI_SetIsCalculatingCancelRequest(1); }
    ~CancelRequest() { MP_UI_SetIsCalculatingCancelRequest(0); }
};

}  // namespace

TEST(CancelRule, CancelledPassesReportCancelled)
{
    std::vector<unsigned short> a = picture(), b = picture(), out(a.size());
    std::vector<unsigned short> structure(static_cast<std::size_t>(kW) * kH * 5);
    std::vector<short> m1(kW * kH), m2(kW * kH), m3(kW * kH), m4(kW * kH);
    std::vector<unsigned char> bitsA(kW * kH, 1), bitsB(kW * kH, 1);
    MP_Params params{};
    // Steps 0, 4 and 8 are the diagonal of a 3 x 3 matrix; the value initialisation above left the
    // other entries at zero.
    for (int i = 0; i < 9; i += 4) params.p[3][i] = params.p[4][i] = 1.0f;  // identity colour matrices
    params.p[0][0] = 0.4f;
    params.p[1][0] = 0.6f;
    params.lumr = params.lumg = params.lumb = 0.33f;
    // Kept apart from params because the geometry preparation writes to its set, which the other
    // cases must not notice.
    MP_Params geometry{};
    geometry.p[2][0] = 1.0f;  // one additive set
    geometry.p[2][1] = geometry.p[2][2] = 0.3f;
    geometry.p[2][5] = 1.0f;
    geometry.p[2][6] = geometry.p[2][7] = 0.5f;

    struct Case {
        const char* name;
        std::function<int()> run;
    };
    // Maps a float result to the int codes of the table. Both sides go through the same cast, so
    // the comparison is exact; truncating the estimate to int could turn an ordinary value into
    // the cancel code.
    const auto estimate = [](float value) { return value == static_cast<float>(MP_CANCELLED) ? MP_CANCELLED : 0; };
    const Case cases[] = {
        {"colour-space conversion",
         [&] { return MP_calcPixelColorSpaceConversion(kW, kH, a.data(), out.data(), 6, 6, &params); }},
        {"re-exposure", [&] { return MP_calcPixelReExposePicture(kW, kH, a.data(), out.data(), 6, 6, &params); }},
        {"synthetic exposure",
         [&] { return MP_calcPixelSyntheticExposePicture(kW, kH, a.data(), out.data(), 6, 6, &params); }},
        {"combined pre-pass", [&] { return MP_calcPixelCombinedPrePass(kW, kH, a.data(), out.data(), 6, 6, &params); }},
        {"luminance channel", [&] { return MP_UI_ChannelConvertLuminance(out.data(), kW, kH); }},
        {"difference channel", [&] { return MP_UI_ChannelConvertDifference(out.data(), b.data(), kW, kH, 0.5f); }},
        {"flat frame", [&] { return MP_UI_CalibrateFlatFrame(out.data(), b.data(), kW, kH, 0.5f); }},
        {"HSL blend", [&] { return MP_UI_HslBlend(kW, kH, a.data(), out.data(), 0, 0.5f); }},
        {"structure buffer", [&] { return MP_calcStructureBuffer(a.data(), kW, kH, structure.data()); }},
        {"structure detection",
         [&] {
             return MP_calcStructureDetection(1, a.data(), nullptr, kW, kH, m1.data(), 0.5f, m2.data(), m3.data(),
                                              m4.data());
         }},
        {"grey conversion", [&] { return MP_UI_calcGreyConversion(a.data(), out.data(), kW, kH, 1.0f, 0.5f); }},
        {"full congruence", [&] { return estimate(MP_MT_calcMTBcongruenceFull(bitsA.data(), bitsB.data(), kW, kH)); }},
        {"display zoom",
         [&] { return MP_MT_zoomPreviewPicture(a.data(), out.data(), kW / 3, kH / 3, kW / 3, kW, kH, 0, 0, kW, kH); }},
        {"weight-map zoom",
         [&] {
             // The source is claimed to be 2 * 48 = 96 wide. At one value per pixel that is 96 *
             // 200 = 19200 values, within the 28800 that a holds.
             return MP_MT_zoomWeightBufferInterpolate(a.data(), out.data(), 2 * kW, kH, 2 * kW, kW, kH, 0, 0, kW, kH);
         }},
        {"geometry", [&] { return MP_calcPrepareGeometry(kW, kH, 2, &geometry); }},
        {"average luminance", [&] { return estimate(MP_MT_GetAverageLuminanceFull(a.data(), kW, kH)); }},
        {"luminance weights", [&] { return MP_UI_SetLuminanceRGBFromBuffer(a.data(), kW, kH, 1); }},
        {"sharpen estimate", [&] { return estimate(MP_UI_CalcOptimizeSharpenValue(kW, kH, 3, a.data())); }},
        {"gamma estimate", [&] { return estimate(MP_UI_CalcOptimizeGammaValue(kW, kH, a.data())); }},
        {"noise estimate", [&] { return estimate(MP_MT_CalcOptimizeDeNoiseValue(kW, kH, a.data(), 1, 5)); }},
    };
    // The cases share their buffers, and out carries over from one to the next. That does no harm,
    // since only the returned codes are compared.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        {
            // The inner block ends the request before the second run, which must see none.
            CancelRequest cancel;
            EXPECT_EQ(c.run(), MP_CANCELLED);
        }
        EXPECT_NE(c.run(), MP_CANCELLED);            // the same call without the request runs through
        // Done after every case, though only the geometry case uses the set. Entries 3 and 4 go
        // back to the zero they had from the value initialisation.
        geometry.p[2][1] = geometry.p[2][2] = 0.3f;  // preparation rewrote the set in place
        geometry.p[2][6] = geometry.p[2][7] = 0.5f;
        geometry.p[2][3] = geometry.p[2][4] = 0.0f;
    }
    // The luminance weights case also runs to its end and may leave engine-wide weights taken from
    // the generated picture; fixed weights that add up to 1 replace them.
    MP_UI_SetLuminanzConvRGB(0.299f, 0.587f, 0.114f);
}
