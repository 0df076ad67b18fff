// Erosion and dilation against an independent reference of one pass, their pass counts, the
// extreme pixel that survives, flat pictures, the mask and the panorama wrap.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "MP_Morphology.h"
#include "MP_Params.h"
#include "MP_Settings.h"
#include "MP_Status.h"
#include "MP_Task.h"
#include "OperatorRuns.h"
#include "RecordedMessages.h"
#include "TestImages.h"

namespace {

using Driver = int (*)(int, int, unsigned short*, unsigned short*, int, int, MP_Params*);

// Builds a zeroed record, so parameters not set here are 0. The luminance weights come from the
// settings, and referencePass reads them from the same record as the operator. Row 2 takes the
// mask, and row 3 is set to 100 percent.
MP_Params record(float quality, float sharpness, float mask = 1.0f)
{
    MP_Params p;
    std::memset(&p, 0, sizeof(p));
    MP_UI_GetLuminanzConvRGB(&p.lumr, &p.lumg, &p.lumb);
    p.p[0][0] = quality;
    p.p[1][0] = sharpness;
    TestSupport::SetFlatMask(p, 2, mask);
    p.p[3][1] = 100.0f;
    return p;
}

// One pass: each pixel moves to the weighted mean of the brighter (dilate) or darker cells of its
// clipped (or column-wrapped) 3 x 3 neighbourhood.
std::vector<unsigned short> referencePass(const std::vector<unsigned short>& in, int w, int h, const MP_Params& p,
                                          bool dilate, bool wrap)
{
    // Weights in 14-bit fixed point, used for the cells, while the centre's V is summed in
    // floating point. Truncation can bring the three weights below 16384 in total, so a cell of
    // the centre's own colour may come out a little below V.
    const int fr = static_cast<int>(p.lumr * 16384.0f), fg = static_cast<int>(p.lumg * 16384.0f),
              fb = static_cast<int>(p.lumb * 16384.0f);
    // At sharpness 0.75, s + 0.5 is 1.235: the centre cell weighs 1, a side neighbour about 0.29
    // and a diagonal one about 0.085.
    const double s = 0.98 * p.p[1][0];
    std::vector<unsigned short> out(in.size());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const unsigned short* c = &in[(static_cast<size_t>(y) * w + x) * 3];
            const int V = static_cast<int>(p.lumr * c[0] + p.lumg * c[1] + p.lumb * c[2]);
            double W = 0, sum[3] = {0, 0, 0};
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    const int yy = y + dy;
                    int xx = x + dx;
                    // Rows are clipped in both modes; only columns wrap, so xx = -1 becomes w - 1.
                    if (yy < 0 || yy >= h) continue;
                    if (wrap)
                        xx = (xx + w) % w;
                    else if (xx < 0 || xx >= w)
                        continue;
                    const unsigned short* n = &in[(static_cast<size_t>(yy) * w + xx) * 3];
                    const int L = (n[0] * fr + n[1] * fg + n[2] * fb) >> 14;
                    // Cells as bright as V are left out, so only strictly brighter or strictly
                    // darker ones pull the pixel.
                    if (dilate ? L <= V : L >= V) continue;
                    const double k = std::exp(-(dx * dx + dy * dy) * (s + 0.5));
                    W += k;
                    for (int ch = 0; ch < 3; ++ch) sum[ch] += k * n[ch];
                }
            // If no cell qualifies, W is 0 and the pixel keeps its value, which also avoids a
            // division by zero.
            for (int ch = 0; ch < 3; ++ch)
                out[(static_cast<size_t>(y) * w + x) * 3 + ch] =
                    static_cast<unsigned short>(W > 0 ? sum[ch] / W : c[ch]);
        }
    return out;
}

// The flag chooses the comparison in the reference pass and the kind of extreme pixel in the spot
// test.
struct Operator {
    const char* name;
    Driver driver;
    bool dilate;
};
const Operator kOperators[] = {{"erosion", MP_calcPixelErode, false}, {"dilation", MP_calcPixelDilate, true}};

}  // namespace

TEST(Morphology, OnePassFollowsTheReference)
{
    MP_UI_SetIdealThreadCount(4);
    // The mode is global, so it is read here and put back after the loops.
    const int panorama = MP_UI_GetPanoramaMode();
    constexpr int kW = 27, kH = 19;
    const std::vector<unsigned short> picture = TestImages::Noise(kW, kH, 2).pixels;
    for (const Operator& op : kOperators)
        for (const bool wrap : {false, true}) {
            SCOPED_TRACE(std::string(op.name) + (wrap ? " wrapped" : ""));
            MP_UI_SetPanoramaMode(wrap ? 1 : 0);
            // Quality 0 means a single pass, which is all that referencePass models.
            MP_Params p = record(0.0f, 0.75f);
            std::vector<unsigned short> out = picture;
            // Runs in place on a copy, so the untouched picture is still there for the reference.
            ASSERT_EQ(op.driver(kW, kH, out.data(), out.data(), 6, 6, &p), MP_SUCCESS);
            const std::vector<unsigned short> expected = referencePass(picture, kW, kH, p, op.dilate, wrap);
            EXPECT_LE(TestSupport::LargestDifference(out, expected), 1);
        }
    MP_UI_SetPanoramaMode(panorama);
}

TEST(Morphology, QualitySetsThePassCount)
{
    MP_UI_SetIdealThreadCount(2);
    const std::vector<unsigned short> picture = TestImages::Noise(9, 7, 3).pixels;
    // Expected counts over the range of quality: 1 pass at 0, 5 at 0.5 and 10 at 1.
    struct Case {
        float quality;
        size_t passes;
    } cases[] = {{0.0f, 1}, {0.112f, 2}, {0.5f, 5}, {1.0f, 10}};
    for (const Operator& op : kOperators)
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(op.name) + " " + std::to_string(c.quality));
            MP_Params p = record(c.quality, 0.75f);
            std::vector<unsigned short> out(picture.size());
            // The passes are counted by the progress messages, one expected for each. The recorder
            // is created anew for each case, so counts do not add up, and _category goes back to
            // -1 after the call.
            RecordedMessages recorded;
            _category = 1;
            _progressstart = 0.0f;
            _progressdelta = 1.0f;
            ASSERT_EQ(op.driver(9, 7, const_cast<unsigned short*>(picture.data()), out.data(), 6, 6, &p), MP_SUCCESS);
            _category = -1;
            EXPECT_EQ(recorded.messages().size(), c.passes);
        }
}

TEST(Morphology, ExtremePixelsFlatPicturesAndMaskZeroStay)
{
    MP_UI_SetIdealThreadCount(2);
    constexpr int kW = 7, kH = 7;
    const size_t centre = (3 * kW + 3) * 3;
    for (const Operator& op : kOperators) {
        SCOPED_TRACE(op.name);
        // A grey field with one pixel at the extreme the operator spreads: it survives every pass.
        std::vector<unsigned short> spot(kW * kH * 3, 30000);
        // Dilation gets a brighter spot and erosion a darker one. No neighbour is more extreme, so
        // nothing can pull the spot itself through the ten passes of quality 1.
        for (int ch = 0; ch < 3; ++ch) spot[centre + ch] = op.dilate ? 60000 : 1000;
        MP_Params p = record(1.0f, 0.75f);
        std::vector<unsigned short> out = spot;
        ASSERT_EQ(op.driver(kW, kH, out.data(), out.data(), 6, 6, &p), MP_SUCCESS);
        EXPECT_EQ(out[centre], spot[centre]);
        // Index centre + 3 is the first channel of the pixel to the right.
        EXPECT_NE(out[centre + 3], 30000) << "the neighbour moves toward it";

        // A weighted mean of equal values is that value, so not even a rounding step is allowed
        // here.
        const std::vector<unsigned short> flat(kW * kH * 3, 23456);
        out = flat;
        ASSERT_EQ(op.driver(kW, kH, out.data(), out.data(), 6, 6, &p), MP_SUCCESS);
        EXPECT_EQ(out, flat);

        const std::vector<unsigned short> noise = TestImages::Noise(kW, kH, 8).pixels;
        // Mask 0 has to cancel all ten passes exactly.
        MP_Params off = record(1.0f, 0.75f, 0.0f);
        out = noise;
        ASSERT_EQ(op.driver(kW, kH, out.data(), out.data(), 6, 6, &off), MP_SUCCESS);
        EXPECT_EQ(out, noise);
    }
}
