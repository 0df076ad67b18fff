// The window lanes, which sum the radius window sixteen pixels at once, against the pixel-by-pixel
// walk of MP_RadiusWindow: the bilateral mean of the contrast family (luminance and colour, through its
// per-thread row segments) and the variance denoise's
// signed-difference sums give exactly the walk's sums for every pixel of pictures narrower and wider
// than a segment, at the borders, on a sampling lattice, and with columns wrapped in panorama mode.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "KernelRecords.h"
#include "MP_BilateralMean.h"
#include "MP_Engine.h"
#include "MP_Params.h"
#include "MP_RadiusWindow.h"
#include "MP_Settings.h"
#include "MP_Status.h"
#include "MP_WindowLanes.h"
#include "TestImages.h"

namespace {

class WindowLanes : public testing::Test {
protected:
    static void SetUpTestSuite() { MP_UI_Init("", 4); }
    void TearDown() override { MP_UI_SetPanoramaMode(0); }
};

struct Case {
    const char* name;
    float slider;  // p[0][0]; raw radius 250 * slider
    int outline;   // the registry's kernel size the outline lx is filled for
    int width, height;
    bool panorama;
};
// Raw 5: step 1, r 5; raw 25: step 3, r 24 (a lattice); raw 40 on a picture narrower than the window.
constexpr Case kCases[] = {
    {"r 5, 37 x 23", 0.02f, 5, 37, 23, false},
    {"r 24 step 3, 530 x 9 (two segments)", 0.1f, 25, 530, 9, false},
    {"r 24 step 3, panorama", 0.1f, 25, 61, 31, true},
    {"raw 40 wider than the picture, panorama", 0.16f, 40, 29, 50, true},
    {"raw 40 wider than the picture", 0.16f, 40, 29, 50, false},
};

struct Picture {
    std::vector<unsigned short> rgb, plane;
};
Picture pictureFor(const Case& c, const MP_Params* p)
{
    Picture pic;
    pic.rgb = TestImages::NoiseValues(static_cast<std::size_t>(c.width) * c.height * 3, 17);
    // Broad steps beside the noise, so that the range weights span their table.
    for (std::size_t i = 0; i < pic.rgb.size(); ++i)
        if ((i / 3) % static_cast<std::size_t>(c.width) < static_cast<std::size_t>(c.width) / 3)
            pic.rgb[i] = static_cast<unsigned short>(pic.rgb[i] / 8);
    pic.plane.resize(static_cast<std::size_t>(c.width) * c.height);
    EXPECT_EQ(MP_fillLuminancePlane(pic.rgb.data(), 3, c.width, c.height, p, pic.plane.data()), MP_SUCCESS);
    return pic;
}

}  // namespace

// Case c made ready for a lane query: the panorama mode, its record, the radius window (with Gaussian spatial
// weights or flat ones) and the picture; q reads them, with the picture's colour as its source. False when the window
// cannot be prepared (the failure is reported).
bool prepareLanes(const Case& c, bool gaussian, MP_RadiusWindow& window, Picture& pic, MP_LaneQuery& q)
{
    MP_UI_SetPanoramaMode(c.panorama ? 1 : 0);
    auto p = KernelRecords::EngineRecord(c.outline);
    p->p[0][0] = c.slider;
    const int status = window.prepare(c.width, c.height, MP_calcRadiusStep(p.get()), p.get(), gaussian);
    EXPECT_EQ(status, MP_SUCCESS);
    if (status != MP_SUCCESS) return false;
    pic = pictureFor(c, p.get());
    q.window = &window;
    q.plane = pic.plane.data();
    q.source = pic.rgb.data();
    q.stride = 3;
    return true;
}

TEST_F(WindowLanes, BilateralMeanEqualsTheWalkForEveryPixel)
{
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        MP_UI_SetPanoramaMode(c.panorama ? 1 : 0);
        auto p = KernelRecords::EngineRecord(c.outline);
        p->p[0][0] = c.slider;
        MP_BilateralWindow b;
        ASSERT_EQ(b.prepare(c.width, c.height, p.get()), MP_SUCCESS);
        const Picture pic = pictureFor(c, p.get());
        const unsigned short* L = pic.plane.data();
        int mismatches = 0;
        for (int y = 0; y < c.height; ++y)
            for (int x = 0; x < c.width; ++x) {
                const int C = L[static_cast<std::size_t>(y) * c.width + x];
                const MP_BilateralSums lum = MP_bilateralSumsAt<false>(b, L, nullptr, 0, x, y, C);
                const MP_BilateralSums lumWalk = MP_bilateralSums<false, false>(b, L, nullptr, 0, x, y, C);
                const MP_BilateralSums col = MP_bilateralSumsAt<true>(b, L, pic.rgb.data(), 3, x, y, C);
                const MP_BilateralSums colWalk = MP_bilateralSums<true, false>(b, L, pic.rgb.data(), 3, x, y, C);
                const bool same = lum.W == lumWalk.W && lum.S[0] == lumWalk.S[0] && col.W == colWalk.W &&
                                  col.S[0] == colWalk.S[0] && col.S[1] == colWalk.S[1] && col.S[2] == colWalk.S[2];
                if (!same && ++mismatches <= 3)
                    ADD_FAILURE() << "pixel " << x << ", " << y << ": W " << col.W << " vs " << colWalk.W << ", L "
                                  << lum.S[0] / lum.W << " vs " << lumWalk.S[0] / lumWalk.W;
                ASSERT_GT(colWalk.W, 0.0f);
            }
        EXPECT_EQ(mismatches, 0);
    }
}

TEST_F(WindowLanes, SignedColourSumsEqualTheWalkWithTheSignedTables)
{
    MP_SignedDifferenceTable range, detail;
    ASSERT_EQ(range.prepare([](int k) { return 1.0f / (static_cast<float>(k) * MP_WINDOW_UNIT + 0.05f); }), MP_SUCCESS);
    ASSERT_EQ(detail.prepare([](int k) { return std::pow(static_cast<float>(k) * MP_WINDOW_UNIT, 0.25f); }), MP_SUCCESS);
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        MP_RadiusWindow window;
        Picture pic;
        MP_LaneQuery q;
        ASSERT_TRUE(prepareLanes(c, true, window, pic, q));
        const unsigned short* L = pic.plane.data();
        q.terms = MP_LaneTerms::SignedColour;
        q.floor = 0.05f;
        q.table = detail.centre();
        int mismatches = 0;
        for (int y = 0; y < c.height; ++y)
            for (int x0 = 0; x0 < c.width; x0 += MP_OPERATOR_SPAN) {
                const int n = c.width - x0 < MP_OPERATOR_SPAN ? c.width - x0 : MP_OPERATOR_SPAN;
                MP_LaneSums z;
                MP_windowLaneSums(q, x0, n, y, z);
                for (int i = 0; i < n; ++i) {
                    const int x = x0 + i;
                    const int centre = L[static_cast<std::size_t>(y) * c.width + x];
                    const float* rng = range.against(centre);
                    const float* det = detail.against(centre);
                    float W = 0.0f, D = 0.0f, S[3] = {0.0f, 0.0f, 0.0f};
                    window.walk<false>(x, y, [&](std::size_t at, float spatial, int, int) {
                        const float w = spatial * rng[L[at]];
                        W += w;
                        D += w * det[L[at]];
                        for (int ch = 0; ch < 3; ++ch) S[ch] += w * static_cast<float>(pic.rgb[3 * at + ch]);
                    });
                    const bool same = z.W[i] == W && z.S[3][i] == D && z.S[0][i] == S[0] && z.S[1][i] == S[1] &&
                                      z.S[2][i] == S[2];
                    if (!same && ++mismatches <= 3)
                        ADD_FAILURE() << "pixel " << x << ", " << y << ": W " << z.W[i] << " vs " << W << ", D "
                                      << z.S[3][i] << " vs " << D;
                }
            }
        EXPECT_EQ(mismatches, 0);
    }
}

TEST_F(WindowLanes, ToneSumsEqualTheWalkWithCentresOtherThanThePlane)
{
    // The local tone-mapping statistics: range weight 1 / (d / 65535 + 0.001) from a table, the root
    // from the engine's square-root table; the centres are not the plane's values (the members that
    // take the centre from the pixel's colour), so a centre may lie far from its own sample.
    std::vector<float> range(65536);
    for (int i = 0; i < 65536; ++i) range[i] = 1.0f / (static_cast<float>(i) * MP_WINDOW_UNIT + 0.001f);
    constexpr MP_LaneTerms kTerms[] = {MP_LaneTerms::Tone, MP_LaneTerms::ToneGradient, MP_LaneTerms::ToneRoot,
                                       MP_LaneTerms::ToneColour};
    // The range weight from the table, and computed by the lanes (the same value to the bit).
    for (const bool table : {true, false})
        for (const MP_LaneTerms terms : kTerms)
            for (const Case& c : kCases) {
                SCOPED_TRACE(testing::Message()
                             << c.name << ", terms " << static_cast<int>(terms) << ", table " << table);
                MP_RadiusWindow window;
                Picture pic;
                MP_LaneQuery q;
                ASSERT_TRUE(prepareLanes(c, false, window, pic, q));
                const unsigned short* L = pic.plane.data();
                q.terms = terms;
                q.floor = 0.001f;
                q.weights = table ? range.data() : nullptr;
                q.power = MP_sqrt_table;
                int mismatches = 0;
                for (int y = 0; y < c.height; ++y)
                    for (int x0 = 0; x0 < c.width; x0 += MP_OPERATOR_SPAN) {
                        const int n = c.width - x0 < MP_OPERATOR_SPAN ? c.width - x0 : MP_OPERATOR_SPAN;
                        std::vector<int> centres(n);
                        for (int i = 0; i < n; ++i)
                            centres[i] = (L[static_cast<std::size_t>(y) * c.width + x0 + i] + 7919 * i) % 65536;
                        q.centres = centres.data();
                        MP_LaneSums z;
                        MP_windowLaneSums(q, x0, n, y, z);
                        for (int i = 0; i < n; ++i) {
                            const int Lc = centres[i];
                            float W = 0.0f, S[5] = {0.0f, 0.0f, 0.0f, 0.0f, 0.0f};
                            window.walk<false>(x0 + i, y, [&](std::size_t at, float spatial, int, int) {
                                const int d = Lc - L[at];
                                const int ad = d < 0 ? -d : d;
                                const float w = spatial * range[ad];
                                W += w;
                                S[0] += w * static_cast<float>(L[at]);
                                S[1] += w * static_cast<float>(ad);
                                if (terms == MP_LaneTerms::ToneGradient) S[2] += w * static_cast<float>(d);
                                if (terms == MP_LaneTerms::ToneRoot)
                                    S[2] += d < 0 ? -w * MP_sqrt_table[ad] : w * MP_sqrt_table[ad];
                                if (terms == MP_LaneTerms::ToneColour)
                                    for (int ch = 0; ch < 3; ++ch)
                                        S[2 + ch] += w * static_cast<float>(pic.rgb[3 * at + ch]);
                            });
                            bool same = z.W[i] == W;
                            const int used = terms == MP_LaneTerms::Tone         ? 2
                                             : terms == MP_LaneTerms::ToneColour ? 5
                                                                                 : 3;
                            for (int k = 0; k < used; ++k) same = same && z.S[k][i] == S[k];
                            if (!same && ++mismatches <= 3)
                                ADD_FAILURE() << "pixel " << x0 + i << ", " << y << ": W " << z.W[i] << " vs " << W
                                              << ", S2 " << z.S[2][i] << " vs " << S[2];
                        }
                    }
                EXPECT_EQ(mismatches, 0);
            }
}
