// The contour-guided soften and HD sharpen against a reference assembled from their stages: the edge
// map of the gradient tasks with the exponent each "Konturen" end must give, a local-contrast run
// with the record the drivers must hand it, and the integer and float mixes written from their
// formulas. Also the exact cases and the caller's record after a run and after a failure.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

#include "AllocationSweep.h"
#include "FailingAllocations.h"
#include "KernelRecords.h"
#include "MP_BlendModes.h"
#include "MP_Engine.h"
#include "MP_GradientGuided.h"
#include "MP_GradientTasks.h"
#include "MP_KernelOutline.h"
#include "MP_LocalContrast.h"
#include "MP_Params.h"
#include "MP_Settings.h"
#include "MP_Status.h"
#include "OperatorRuns.h"
#include "TestImages.h"

namespace {

using TestImages::Image16;
using Driver = int (*)(int, int, unsigned short*, unsigned short*, int, int, MP_Params*);

class GradientGuided : public testing::Test {
protected:
    static void SetUpTestSuite() { MP_UI_Init("", 3); }
};

// Noise over a bright disc on a dark ground: contours and flat-ish areas.
Image16 discPicture(int w, int h)
{
    const Image16 noise = TestImages::Noise(w, h, 5);
    return TestImages::Generated(w, h, [&](int x, int y) {
        const int dx = x - w / 2, dy = y - h / 2;
        const bool inside = dx * dx + dy * dy < (h / 3) * (h / 3);
        auto v = [&](int c) { return static_cast<unsigned short>((inside ? 40000 : 9000) + noise.at(x, y, c) / 16); };
        return TestImages::Pixel{v(0), v(1), v(2)};
    });
}

std::unique_ptr<MP_Params> controls(float radius, float contours, float strength, float preview = 1.0f)
{
    auto p = KernelRecords::EngineRecord(std::max(1, static_cast<int>(50.0f * radius * preview)));
    p->previewscalingfactor = preview;
    p->p[0][0] = radius;
    p->p[1][0] = contours;
    p->p[2][0] = strength;
    p->p[3][0] = 0.223f;
    TestSupport::SetFlatMask(*p, 4, 1.0f);
    p->p[5][0] = 0.0f;
    p->p[5][1] = 100.0f;
    return p;
}

// The edge map with gradient radius r and the given exponent (inverted for soften).
std::vector<unsigned short> edgeMap(const Image16& src, const MP_Params& p, int r, float exponent, bool inverted)
{
    std::vector<float> plane(src.pixels.size() / 3);
    std::vector<unsigned short> map(plane.size());
    auto pass = std::make_unique<MP_GradientPass>();
    pass->width = src.width, pass->height = src.height;
    pass->exponent = exponent;
    pass->source = src.data();
    pass->table = MP_temp_table;
    pass->plane = plane.data();
    pass->map = map.data();
    pass->params = &p;
    pass->inverted = inverted;
    MP_fillGradientWeights(*pass, r);
    EXPECT_EQ(MP_runGradientTasks(*pass), MP_SUCCESS);
    return map;
}

// Local contrast of the source at radius slider 0.1 and strength 0 (soften) or 1, the operator's
// mask, no layer and no selection.
Image16 contrastCopy(const Image16& src, const MP_Params& controls, bool soften)
{
    MP_Params lc = controls;
    lc.p[0][0] = 0.1f;
    MP_setKernelSuperquadricTable(
        std::max(1, static_cast<int>(50.0f * lc.previewscalingfactor * lc.unit_kernel_multiplier)), &lc);
    lc.p[1][0] = soften ? 0.0f : 1.0f;
    std::memcpy(lc.p[2], controls.p[4], sizeof lc.p[2]);
    lc.p[3][0] = 0.0f;
    lc.p[3][1] = 100.0f;
    std::memset(lc.p[4], 0, sizeof lc.p[4]);
    Image16 in = src, out = src;
    EXPECT_EQ(MP_calcPixelLocalContrast(src.width, src.height, in.data(), out.data(), 6, 6, &lc), MP_SUCCESS);
    return out;
}

Image16 run(Driver driver, const Image16& src, const MP_Params& controls)
{
    MP_Params p = controls;
    return TestSupport::RunOutOfPlace(driver, src, p);
}

}  // namespace

// The integer mix (w = (trunc(16384 S) (m >> 2)) >> 14) of the source and the contrast copy by the
// map, for both operators, with the exponents the ends of "Konturen" must give and the radius a
// zero slider must still give.
TEST_F(GradientGuided, ReducedMixFollowsTheEdgeMapAndTheContrastCopy)
{
    const Image16 src = discPicture(41, 33);
    struct Case {
        const char* name;
        bool soften;
        float radius, contours, strength, preview;
        int r;           // gradient radius the slider must give
        float exponent;  // power-table exponent "Konturen" must give
    } cases[] = {
        {"soften at its defaults", true, 0.125f, 0.5f, 0.75f, 1.0f, 3, 0.563500f},
        {"soften, Konturen 0", true, 0.125f, 0.0f, 0.75f, 1.0f, 3, 0.001f},
        {"soften, Konturen 1", true, 0.125f, 1.0f, 1.0f, 1.0f, 3, 2.251f},
        {"HD sharpen at its defaults", false, 0.125f, 0.5f, 0.75f, 1.0f, 3, 0.563500f},
        {"HD sharpen, Konturen 1", false, 0.125f, 1.0f, 0.75f, 1.0f, 3, 0.001f},
        {"HD sharpen, Konturen 0", false, 0.125f, 0.0f, 1.0f, 1.0f, 3, 2.251f},
        {"HD sharpen, radius slider 0 in a small preview", false, 0.0f, 0.5f, 0.75f, 0.1f, 1, 0.563500f},
        {"HD sharpen, even radius (outline one wider)", false, 0.16f, 0.5f, 0.75f, 1.0f, 4, 0.563500f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto p = controls(c.radius, c.contours, c.strength, c.preview);
        const Image16 out = run(c.soften ? MP_calcPixelGradientSoften : MP_calcPixelGradientHDSharpen, src, *p);
        const std::vector<unsigned short> map = edgeMap(src, *p, c.r, c.exponent, c.soften);
        const Image16 con = contrastCopy(src, *p, c.soften);
        const int a = static_cast<int>(16384.0f * c.strength);
        long changed = 0;
        for (std::size_t i = 0; i < map.size(); ++i) {
            const int w = (a * (map[i] >> 2)) >> 14;
            for (int ch = 0; ch < 3; ++ch) {
                const int expected = (src.pixels[3 * i + ch] * (16384 - w) + con.pixels[3 * i + ch] * w) >> 14;
                ASSERT_EQ(out.pixels[3 * i + ch], expected) << "pixel " << i;
                changed += out.pixels[3 * i + ch] != src.pixels[3 * i + ch];
            }
        }
        EXPECT_GT(changed, 0);
    }
}

// At opacity 60 % the full task mixes in floats (B = m / 65535 S) and blends the layer.
TEST_F(GradientGuided, FullTaskMixesInFloatsAndBlendsTheLayer)
{
    const Image16 src = discPicture(29, 23);
    for (const bool soften : {true, false}) {
        SCOPED_TRACE(soften ? "soften" : "HD sharpen");
        auto p = controls(0.125f, 0.5f, 0.75f);
        p->p[5][1] = 60.0f;
        const Image16 out = run(soften ? MP_calcPixelGradientSoften : MP_calcPixelGradientHDSharpen, src, *p);
        const std::vector<unsigned short> map = edgeMap(src, *p, 3, 0.5635f, soften);
        const Image16 con = contrastCopy(src, *p, soften);
        Image16 expected = src;
        for (std::size_t i = 0; i < map.size(); ++i) {
            const double B = map[i] / 65535.0 * 0.75;
            float3 o, e;
            float* op[3] = {&o.r, &o.g, &o.b};
            float* ep[3] = {&e.r, &e.g, &e.b};
            for (int ch = 0; ch < 3; ++ch) {
                *op[ch] = static_cast<float>(src.pixels[3 * i + ch] / 65535.0);
                *ep[ch] = static_cast<float>(con.pixels[3 * i + ch] / 65535.0 * B + *op[ch] * (1.0 - B));
            }
            const float3 l = MP_calcLayerMethodOpacity(0, o, e, 0.6f);
            const float lv[3] = {l.r, l.g, l.b};
            for (int ch = 0; ch < 3; ++ch) expected.pixels[3 * i + ch] = static_cast<unsigned short>(lv[ch] * 65535.0);
        }
        TestSupport::ExpectCloseToReference(out, expected, 2, 0.5);
    }
}

// A flat picture has no gradient: HD sharpen returns it bit for bit. Strength 0 returns any picture
// bit for bit, values the unit-range round trip would lower included. "Qualität" is not read.
TEST_F(GradientGuided, ExactCasesAndTheUnreadQualitySlider)
{
    const Image16 flat = TestImages::Filled(31, 22, {257, 30001, 65535});
    const Image16 noise = TestImages::Noise(31, 22, 9);
    EXPECT_EQ(run(MP_calcPixelGradientHDSharpen, flat, *controls(0.125f, 0.5f, 1.0f)).pixels, flat.pixels);
    for (const Driver driver : {MP_calcPixelGradientSoften, MP_calcPixelGradientHDSharpen}) {
        EXPECT_EQ(run(driver, noise, *controls(0.125f, 0.5f, 0.0f)).pixels, noise.pixels);
        auto low = controls(0.125f, 0.5f, 0.75f), high = controls(0.125f, 0.5f, 0.75f);
        low->p[3][0] = 0.0f;
        high->p[3][0] = 1.0f;
        EXPECT_EQ(run(driver, noise, *low).pixels, run(driver, noise, *high).pixels);
    }
}

// The local-contrast run borrows the caller's record: afterwards every byte of it is the caller's
// again (the geometry row was empty, so preparing it changes nothing), also when that run fails.
TEST_F(GradientGuided, TheCallersRecordComesBackWhole)
{
    const Image16 src = discPicture(25, 19);
    for (const Driver driver : {MP_calcPixelGradientSoften, MP_calcPixelGradientHDSharpen}) {
        const auto p = controls(0.125f, 0.3f, 0.75f);
        MP_Params record = *p;
        Image16 in = src, out = src;
        ASSERT_EQ(driver(src.width, src.height, in.data(), out.data(), 6, 6, &record), MP_SUCCESS);
        EXPECT_EQ(std::memcmp(&record, p.get(), sizeof(MP_Params)), 0);
        EXPECT_EQ(sizeof(MP_Params), 13768u);

        // The n-th allocation fails: the first five are the driver's own buffers, later ones lie in
        // the local-contrast run.
        bool sawContrastFailure = false;
        for (long n = 1; n < 60; ++n) {
            record = *p;
            Image16 dst = TestImages::Filled(src.width, src.height, {1, 2, 3});
            g_failAllocationCountdown = n;
            const int status = driver(src.width, src.height, in.data(), dst.data(), 6, 6, &record);
            g_failAllocationCountdown = 0;
            if (status == MP_SUCCESS) continue;  // an allocation the run can do without
            ASSERT_EQ(status, MP_OUTOFMEMORY);
            EXPECT_EQ(dst.pixels, TestImages::Filled(src.width, src.height, {1, 2, 3}).pixels);
            EXPECT_EQ(std::memcmp(&record, p.get(), sizeof(MP_Params)), 0) << "allocation " << n;
            sawContrastFailure = sawContrastFailure || n > 5;  // past the driver's own five
        }
        EXPECT_TRUE(sawContrastFailure);
    }
}
