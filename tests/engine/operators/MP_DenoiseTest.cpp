// The median denoise against an independent per-pixel reference (the middle of the nine sorted
// window values), with its mix slider, its luminance mask, its edges and panorama wrap; both median
// networks against a sort.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "MP_Denoise.h"
#include "MP_Median9.h"
#include "MP_Params.h"
#include "MP_Settings.h"
#include "MP_Status.h"
#include "TestImages.h"

namespace {

constexpr int kW = 23, kH = 17;

std::unique_ptr<MP_Params> record(float s, float maskLevel, float opacity = 100.0f)
{
    auto p = std::make_unique<MP_Params>();
    std::memset(p.get(), 0, sizeof(MP_Params));
    MP_UI_GetLuminanzConvRGB(&p->lumr, &p->lumg, &p->lumb);
    p->p[0][0] = s;
    for (int k = 0; k < 6; ++k) {
        p->p[1][2 * k] = 0.2f * static_cast<float>(k);
        p->p[1][2 * k + 1] = maskLevel;
    }
    p->p[2][1] = opacity;  // normal blend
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
        float opacity = 100.0f;
    } cases[] = {
        {"full median", 1.0f, 1.0f, false},
        {"mixed with the source", 0.4f, 1.0f, false},
        {"faded by the mask", 1.0f, 0.25f, false},
        {"panorama wraps the columns", 1.0f, 1.0f, true},
        {"full task at half opacity", 0.8f, 1.0f, false, 50.0f},
        {"full task in panorama", 1.0f, 0.5f, true, 50.0f},
    };
    const int panorama = MP_UI_GetPanoramaMode();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MP_UI_SetPanoramaMode(c.panorama ? 1 : 0);
        auto p = record(c.s, c.mask, c.opacity);
        std::vector<unsigned short> out(picture.size());
        std::vector<unsigned short> in = picture;
        ASSERT_EQ(MP_calcPixelDeNoiseMedian(kW, kH, in.data(), out.data(), 6, 6, p.get()), MP_SUCCESS);
        std::vector<double> expected(picture.size());
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x)
                for (int ch = 0; ch < 3; ++ch) {
                    const size_t i = (static_cast<size_t>(y) * kW + x) * 3 + ch;
                    const double mixed = referenceMedian(picture, x, y, ch, c.panorama) * c.s + picture[i] * (1 - c.s);
                    const double masked = mixed * c.mask + picture[i] * (1 - c.mask);
                    expected[i] = masked * c.opacity / 100.0 + picture[i] * (1 - c.opacity / 100.0);
                }
        EXPECT_LE(largestDifference(out, expected), 1);
        // In place gives the same picture.
        auto q = record(c.s, c.mask, c.opacity);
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

TEST(DeNoiseMedian, RefusesMissingBuffersAndImpossibleSizes)
{
    auto p = record(1.0f, 1.0f);
    std::vector<unsigned short> pic(static_cast<size_t>(kW) * kH * 3, 100);
    const std::vector<unsigned short> before = pic;
    EXPECT_EQ(MP_calcPixelDeNoiseMedian(kW, kH, nullptr, pic.data(), 6, 6, p.get()), MP_ZEROPOINTER);
    EXPECT_EQ(MP_calcPixelDeNoiseMedian(kW, kH, pic.data(), pic.data(), 6, 6, nullptr), MP_ZEROPOINTER);
    EXPECT_EQ(MP_calcPixelDeNoiseMedian(0, kH, pic.data(), pic.data(), 6, 6, p.get()), MP_NORESOLUTION);
    EXPECT_EQ(MP_calcPixelDeNoiseMedian(kW, -1, pic.data(), pic.data(), 6, 6, p.get()), MP_NORESOLUTION);
    EXPECT_EQ(MP_calcPixelDeNoiseMedian(kW, kH, pic.data(), pic.data(), 5, 6, p.get()), MP_NORESOLUTION);
    EXPECT_EQ(MP_calcPixelDeNoiseMedian(1 << 30, 1 << 30, pic.data(), pic.data(), 6, 6, p.get()), MP_OUTOFMEMORY);
    EXPECT_EQ(pic, before);
}

TEST(DeNoiseMedian, BothNetworksGiveTheMiddleOfTheSortedNine)
{
    std::uint32_t state = 7;
    for (int trial = 0; trial < 20000; ++trial) {
        int v[9], rows[9], network[9];
        for (int& x : v) {
            state = state * 1664525u + 1013904223u;
            x = static_cast<int>((state >> 16) % (trial % 2 ? 4u : 65536u));  // every other trial full of ties
        }
        std::copy(v, v + 9, rows);
        std::copy(v, v + 9, network);
        std::nth_element(v, v + 4, v + 9);
        ASSERT_EQ(MP_median9Rows(rows), v[4]) << trial;
        ASSERT_EQ(MP_median9Network(network), v[4]) << trial;
    }
}

TEST(DeNoiseMedian, EdgesAndPanoramaWrap)
{
    MP_UI_SetIdealThreadCount(4);
    const int panorama = MP_UI_GetPanoramaMode();
    const auto at = [](int x, int y) { return (static_cast<size_t>(y) * kW + x) * 3; };
    const auto run = [](std::vector<unsigned short> pic, bool wrap) {
        MP_UI_SetPanoramaMode(wrap ? 1 : 0);
        auto p = record(1.0f, 1.0f);
        EXPECT_EQ(MP_calcPixelDeNoiseMedian(kW, kH, pic.data(), pic.data(), 6, 6, p.get()), MP_SUCCESS);
        return pic;
    };

    // A corner pixel counts four times, its edge neighbours twice and the diagonal one once: with the
    // corner at 100, its edge neighbours at 500 and the diagonal at 50 the median is the corner.
    std::vector<unsigned short> corner(static_cast<size_t>(kW) * kH * 3, 500);
    for (int c = 0; c < 3; ++c) {
        corner[at(0, 0) + c] = 100;
        corner[at(1, 1) + c] = 50;
    }
    EXPECT_EQ(run(corner, false)[at(0, 0)], 100);

    // Columns 0 and 1 mirror the columns W - 2 and W - 3, and the last column is a white line: in
    // panorama mode column 0 sees the same windows as column W - 2, the line acting on both alike.
    std::vector<unsigned short> mirrored = TestImages::Noise(kW, kH, 11).pixels;
    for (int y = 0; y < kH; ++y)
        for (int c = 0; c < 3; ++c) {
            mirrored[at(0, y) + c] = mirrored[at(kW - 2, y) + c];
            mirrored[at(1, y) + c] = mirrored[at(kW - 3, y) + c];
            mirrored[at(kW - 1, y) + c] = 65535;
        }
    const std::vector<unsigned short> wrapped = run(mirrored, true), clamped = run(mirrored, false);
    bool differs = false;
    for (int y = 0; y < kH; ++y)
        for (int c = 0; c < 3; ++c) {
            EXPECT_EQ(wrapped[at(0, y) + c], wrapped[at(kW - 2, y) + c]) << y;
            differs = differs || wrapped[at(0, y) + c] != clamped[at(0, y) + c];
        }
    EXPECT_TRUE(differs) << "without the wrap column 0 sees its own edge";
    MP_UI_SetPanoramaMode(panorama);
}

TEST(DeNoiseMedian, NoMedianWeightWritesTheExactSource)
{
    MP_UI_SetIdealThreadCount(4);
    const std::vector<unsigned short> picture = TestImages::Noise(kW, kH, 5).pixels;
    auto p = record(0.0f, 1.0f);
    p->p[2][0] = 0.5f;  // a layer mode below 1 is Normal but keeps the run from being skipped as idle
    std::vector<unsigned short> out(picture.size());
    std::vector<unsigned short> in = picture;
    ASSERT_EQ(MP_calcPixelDeNoiseMedian(kW, kH, in.data(), out.data(), 6, 6, p.get()), MP_SUCCESS);
    EXPECT_EQ(out, picture);
}
