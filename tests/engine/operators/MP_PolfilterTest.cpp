// The polarising filter's chain, recorded by spies in place of its drivers (PhotoStyleSpies.h), and
// run with the engine's drivers.
#include "MP_Polfilter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "ColourOperatorRuns.h"
#include "MP_KernelOutline.h"
#include "MP_LuminanceStats.h"
#include "MP_PhotoStyleFrame.h"
#include "MP_Settings.h"
#include "MP_Status.h"
#include "MP_Task.h"
#include "OperatorRuns.h"
#include "PhotoStyleSpies.h"
#include "TestImages.h"

namespace {

using D = MP_StyleDriver;
constexpr int kW = 17, kH = 10;

const std::vector<D> kChain = {D::LocalContrast,    D::SoftContrast,      D::LightShadow,
                               D::ColorLightShadow, D::GradationLagrange, D::automaticbwpoint};

std::unique_ptr<MP_Params> record(float details, float lights, float colour)
{
    auto p = ColourOperatorRuns::RecordFor(MP_calcPixelPolfilter);
    p->p[0][0] = details;
    p->p[1][0] = lights;
    p->p[2][0] = colour;
    MP_setKernelSuperquadricTable(3, p.get());
    return p;
}

// Smallest and largest luminance of a picture, by the engine's measure.
std::pair<double, double> luminanceRange(const std::vector<unsigned short>& picture)
{
    float lo = 0, hi = 0;
    MP_UI_GetMinMaxLuminance(picture.data(), &lo, &hi, kW, kH);
    return {lo, hi};
}

// Each link with its rows at "Details", "Lichter" and "Farbe" 0, 0.5 and 1 and at hand-worked points;
// every link at a normal layer, 100 % and an empty geometry row; the black and white point measured
// on the picture the links before it made.
TEST(Polfilter, RecordedChain)
{
    const TestImages::Image16 picture = TestImages::Noise(kW, kH, 31);
    struct Case {
        float d, l, f;
        float contrast, soft, curveAt02;  // link 1 and 2 strengths, the mid-tone curve at 0.2
    };
    for (const Case& c : {Case{0, 0, 0, 0.25f, 0.5f, 0.2f}, Case{0.5f, 0.75f, 0.5f, 0.625f, 0.425f, 0.14f},
                          Case{1, 1, 1, 1.0f, 0.35f, 0.12f}}) {
        SCOPED_TRACE(testing::Message() << c.d << " " << c.l << " " << c.f);
        PhotoStyleSpies::Scope spies;
        auto p = record(c.d, c.l, c.f);
        _progressstart = 0.0f;
        _progressdelta = 1.0f;
        std::vector<unsigned short> source = picture.pixels, out(source.size());
        ASSERT_EQ(MP_calcPixelPolfilter(kW, kH, source.data(), out.data(), 6, 6, p.get()), MP_SUCCESS);
        const auto& calls = spies.calls();
        ASSERT_EQ(calls.size(), kChain.size());
        const int layerRows[] = {3, 3, 4, 2, 1, 0};
        for (std::size_t i = 0; i < calls.size(); ++i) {
            SCOPED_TRACE(i + 1);
            EXPECT_EQ(calls[i].driver, kChain[i]);
            const MP_Params& r = *calls[i].record;
            EXPECT_EQ(r.p[layerRows[i]][0], 0.0f);
            EXPECT_EQ(r.p[layerRows[i]][1], 100.0f);
            const float* g = r.p[layerRows[i] + 1];
            EXPECT_TRUE(std::all_of(g, g + MP_MAX_PARAMETERSETS, [](float e) { return e == 0.0f; }));
            EXPECT_NEAR(calls[i].progressStart, i / 6.0, 1e-6);
        }
        const MP_Params& lc = *calls[0].record;
        EXPECT_EQ(lc.p[0][0], 1.0f);
        EXPECT_NEAR(lc.p[1][0], c.contrast, 1e-6f);
        const float bell[6] = {0, 0.8f, 1, 1, 0.8f, 0};
        for (int k = 0; k < 6; ++k) EXPECT_FLOAT_EQ(lc.p[2][2 * k + 1], bell[k]) << k;
        EXPECT_EQ(lc.lx[500], 501);  // the window of "Radius" 1
        const MP_Params& soft = *calls[1].record;
        EXPECT_EQ(soft.p[0][0], 1.0f);
        EXPECT_NEAR(soft.p[1][0], c.soft, 1e-6f);
        const MP_Params& ls = *calls[2].record;
        EXPECT_EQ(ls.p[0][0], 1.0f);
        EXPECT_EQ(ls.p[1][0], 0.0f);
        EXPECT_EQ(ls.p[2][0], c.l);
        EXPECT_EQ(ls.p[3][0], 0.5f);
        const MP_Params& cls = *calls[3].record;
        EXPECT_EQ(cls.p[0][0], c.f);
        EXPECT_EQ(cls.p[1][0], 0.5f);
        const MP_Params& grad = *calls[4].record;
        EXPECT_NEAR(grad.p[0][3], c.curveAt02, 1e-6f);
        for (int k = 0; k < 6; ++k) {
            EXPECT_FLOAT_EQ(grad.p[0][2 * k], 0.2f * k);
            EXPECT_NEAR(grad.p[0][2 * k + 1], k == 5 ? 1.0 : 0.2 * k * (1 - 0.4 * c.l), 1e-6) << k;
        }
        const auto [lo, hi] =
            luminanceRange(PhotoStyleSpies::Marked(picture.pixels, {kChain.begin(), kChain.end() - 1}));
        const auto [slo, shi] = luminanceRange(picture.pixels);
        EXPECT_NEAR(calls[5].record->lummin, lo, 1e-5);
        EXPECT_NEAR(calls[5].record->lummax, hi, 1e-5);
        EXPECT_TRUE(std::abs(lo - slo) > 1e-3 || std::abs(hi - shi) > 1e-3);  // not the source's range
        EXPECT_EQ(out, PhotoStyleSpies::Marked(picture.pixels, kChain));
    }
}

// A failing link ends the filter with its status and the destination unwritten.
TEST(Polfilter, FailingLinkStopsTheChain)
{
    const TestImages::Image16 picture = TestImages::Noise(kW, kH, 32);
    for (int link = 0; link < 6; ++link) {
        SCOPED_TRACE(link + 1);
        PhotoStyleSpies::Scope spies;
        spies.recorder().failAt = link;
        spies.recorder().failStatus = link == 3 ? MP_CANCELLED : MP_OUTOFMEMORY;
        auto p = record(0.5f, 0.75f, 0.75f);
        std::vector<unsigned short> source = picture.pixels, out(source.size(), 4);
        const std::vector<unsigned short> before = out;
        EXPECT_EQ(MP_calcPixelPolfilter(kW, kH, source.data(), out.data(), 6, 6, p.get()), spies.recorder().failStatus);
        EXPECT_EQ(spies.calls().size(), static_cast<std::size_t>(link + 1));
        EXPECT_EQ(out, before);
    }
}

// The engine's links at the defaults: the look changes the picture, in place as out of place; at
// opacity 0 the source comes back.
TEST(Polfilter, EngineChain)
{
    MP_UI_SetIdealThreadCount(3);
    const TestImages::Image16 picture = TestImages::Noise(kW, kH, 33);
    auto p = record(0.5f, 0.75f, 0.75f);
    const TestImages::Image16 out = TestSupport::RunOutOfPlace(MP_calcPixelPolfilter, picture, *p);
    EXPECT_EQ(TestSupport::RunInPlace(MP_calcPixelPolfilter, picture, *p).pixels, out.pixels);
    EXPECT_GT(TestSupport::LargestDifference(out.pixels, picture.pixels), 1000);
    p->p[3][1] = 0.0f;
    EXPECT_EQ(TestSupport::RunOutOfPlace(MP_calcPixelPolfilter, picture, *p).pixels,
              TestSupport::Requantised(picture).pixels);
}

}  // namespace
