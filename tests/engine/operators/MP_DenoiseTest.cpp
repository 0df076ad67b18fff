// The median denoise against an independent per-pixel reference (the middle of the nine sorted
// window values), with its mix slider, its luminance mask, its edges and panorama wrap.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "MP_Denoise.h"
#include "MP_Params.h"
#include "MP_Settings.h"
#include "MP_Status.h"
#include "TestImages.h"

namespace {

constexpr int kW = 23, kH = 17;

std::unique_ptr<MP_Params> record(float s, float maskLevel)
{
    auto p = std::make_unique<MP_Params>();
    std::memset(p.get(), 0, sizeof(MP_Params));
    MP_UI_GetLuminanzConvRGB(&p->lumr, &p->lumg, &p->lumb);
    p->p[0][0] = s;
    for (int k = 0; k < 6; ++k) {
        p->p[1][2 * k] = 0.2f * static_cast<float>(k);
        p->p[1][2 * k + 1] = maskLevel;
    }
    p->p[2][1] = 100.0f;  // normal blend at 100 %
    return p;
}

// The reference: the median of the nine window values of channel c at (x, y), edges repeated or
// columns wrapped.
int referenceMedian(const std::vector<unsigned short>& pic, int x, int y, int c, bool wrap)
{
    int v[9];
    int k = 0;
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            const int yy = std::clamp(y + dy, 0, kH - 1);
            int xx = x + dx;
            xx = wrap ? (xx + kW) % kW : std::clamp(xx, 0, kW - 1);
            v[k++] = pic[(static_cast<size_t>(yy) * kW + xx) * 3 + c];
        }
    std::nth_element(v, v + 4, v + 9);
    return v[4];
}

int largestDifference(const std::vector<unsigned short>& a, const std::vector<double>& b)
{
    double d = 0.0;
    for (size_t i = 0; i < a.size(); ++i) d = std::max(d, std::fabs(a[i] - b[i]));
    return static_cast<int>(std::ceil(d));
}

}  // namespace

TEST(DeNoiseMedian, FollowsTheReferenceMedianMixAndMask)
{
    MP_UI_SetIdealThreadCount(4);
    const TestImages::Image16 noise = TestImages::Noise(kW, kH, 3);
    const std::vector<unsigned short> picture = noise.pixels;
    struct Case {
        const char* name;
        float s, mask;
        bool panorama;
    } cases[] = {
        {"full median", 1.0f, 1.0f, false},
        {"mixed with the source", 0.4f, 1.0f, false},
        {"faded by the mask", 1.0f, 0.25f, false},
        {"panorama wraps the columns", 1.0f, 1.0f, true},
    };
    const int panorama = MP_UI_GetPanoramaMode();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MP_UI_SetPanoramaMode(c.panorama ? 1 : 0);
        auto p = record(c.s, c.mask);
        std::vector<unsigned short> out(picture.size());
        std::vector<unsigned short> in = picture;
        ASSERT_EQ(MP_calcPixelDeNoiseMedian(kW, kH, in.data(), out.data(), 6, 6, p.get()), MP_SUCCESS);
        std::vector<double> expected(picture.size());
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x)
                for (int ch = 0; ch < 3; ++ch) {
                    const size_t i = (static_cast<size_t>(y) * kW + x) * 3 + ch;
                    const double mixed = referenceMedian(picture, x, y, ch, c.panorama) * c.s + picture[i] * (1 - c.s);
                    expected[i] = mixed * c.mask + picture[i] * (1 - c.mask);
                }
        EXPECT_LE(largestDifference(out, expected), 1);
        // In place gives the same picture.
        auto q = record(c.s, c.mask);
        ASSERT_EQ(MP_calcPixelDeNoiseMedian(kW, kH, in.data(), in.data(), 6, 6, q.get()), MP_SUCCESS);
        EXPECT_EQ(in, out);
    }
    MP_UI_SetPanoramaMode(panorama);
}

TEST(DeNoiseMedian, RemovesAnImpulseAndKeepsAnEdge)
{
    MP_UI_SetIdealThreadCount(4);
    // Left half 10000, right half 50000, one white pixel in the left half.
    std::vector<unsigned short> pic(static_cast<size_t>(kW) * kH * 3);
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x)
            for (int c = 0; c < 3; ++c) pic[(static_cast<size_t>(y) * kW + x) * 3 + c] = x < kW / 2 ? 10000 : 50000;
    pic[(static_cast<size_t>(5) * kW + 4) * 3 + 1] = 65535;
    auto p = record(1.0f, 1.0f);
    std::vector<unsigned short> out(pic.size());
    ASSERT_EQ(MP_calcPixelDeNoiseMedian(kW, kH, pic.data(), out.data(), 6, 6, p.get()), MP_SUCCESS);
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            const int want = x < kW / 2 ? 10000 : 50000;
            EXPECT_NEAR(out[(static_cast<size_t>(y) * kW + x) * 3 + 1], want, 1) << x << ", " << y;
        }
}

TEST(DeNoiseMedian, RefusesMissingBuffersAndEmptyPictures)
{
    auto p = record(1.0f, 1.0f);
    std::vector<unsigned short> pic(static_cast<size_t>(kW) * kH * 3, 100);
    EXPECT_EQ(MP_calcPixelDeNoiseMedian(kW, kH, nullptr, pic.data(), 6, 6, p.get()), MP_ZEROPOINTER);
    EXPECT_EQ(MP_calcPixelDeNoiseMedian(kW, kH, pic.data(), pic.data(), 6, 6, nullptr), MP_ZEROPOINTER);
    EXPECT_EQ(MP_calcPixelDeNoiseMedian(0, kH, pic.data(), pic.data(), 6, 6, p.get()), MP_NORESOLUTION);
}
