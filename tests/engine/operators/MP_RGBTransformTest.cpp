#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "AllocationSweep.h"
#include "ColourOperatorRuns.h"
#include "MP_RGBTransform.h"
#include "MP_Settings.h"
#include "MP_Status.h"
#include "MP_Task.h"
#include "OperatorRuns.h"
#include "TestImages.h"

namespace {

using ColourOperatorRuns::RecordFor;
using TestImages::Image16;

class RGBTransform : public ::testing::Test {
protected:
    void SetUp() override { MP_UI_SetIdealThreadCount(4); }
};

// A dark, unevenly spread picture: every channel a different curve of a noise value.
Image16 darkPicture(int width, int height)
{
    const Image16 noise = TestImages::Noise(width, height, 5);
    return TestImages::Generated(width, height, [&](int x, int y) {
        const double v = noise.at(x, y, 0) / 65535.0;
        return TestImages::Pixel{static_cast<unsigned short>(2000 + 30000 * v * v),
                                 static_cast<unsigned short>(500 + 20000 * v * v * v),
                                 static_cast<unsigned short>(1000 + 60000 * v * v * v * v)};
    });
}

// The median level of every second pixel of every second row.
int medianOf(const Image16& picture, int channel)
{
    std::vector<unsigned short> v;
    for (int y = 0; y < picture.height; y += 2)
        for (int x = 0; x < picture.width; x += 2) v.push_back(picture.at(x, y, channel));
    std::sort(v.begin(), v.end());
    return v[(v.size() - 1) / 2];
}

// Per channel black b, white w and gamma γ from the three sliders; the black point enters with 0.975.
TEST_F(RGBTransform, EachChannelFollowsItsPointsAndGamma)
{
    struct Case {
        const char* name;
        float rows[9];  // black, gamma, white of red, green, blue
    } cases[] = {
        {"defaults", {0, 0.5f, 1, 0, 0.5f, 1, 0, 0.5f, 1}},
        {"points and gammas", {0.1f, 0.3f, 0.8f, 0.2f, 0.5f, 0.9f, 0.0f, 0.9f, 0.6f}},
        {"black above white", {0.7f, 0.5f, 0.4f, 0, 0.5f, 1, 0.5f, 0.2f, 0.5f}},
    };
    const Image16 source = TestImages::Noise(64, 20, 3);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto p = RecordFor(MP_calcPixelRGBTransform);
        for (int r = 0; r < 9; ++r) p->p[r][0] = c.rows[r];
        const Image16 out = TestSupport::RunInPlace(MP_calcPixelRGBTransform, source, *p);
        for (std::size_t i = 0; i < out.pixels.size(); ++i) {
            const int ch = static_cast<int>(i % 3);
            double b = 0.999 * c.rows[3 * ch];
            const double w = 0.001 + 0.999 * c.rows[3 * ch + 2];
            if (w < b) b = w - 0.001;
            const double u = 1.0 - 2.0 * c.rows[3 * ch + 1];
            const double gamma = 1.0 + 0.99 * (u < 0 ? -1.0 : 1.0) * std::pow(std::fabs(u), 1.5);
            const double v = std::clamp((source.pixels[i] / 65535.0 - 0.975 * b) / (w - 0.975 * b), 0.0, 1.0);
            ASSERT_NEAR(out.pixels[i], 65535.0 * std::pow(v, gamma), 1.0) << i;
        }
        if (c.rows[0] == 0 && c.rows[2] == 1) {
            EXPECT_EQ(out.pixels, source.pixels);
        }
    }
}

// The automatic transform: (int)(6 p) + 5 renders, each taking 1 / n of the progress span, drive
// every channel's median toward (int)(65536 * "Helligkeit").
TEST_F(RGBTransform, AutomaticTransformDrivesMediansToTheBrightness)
{
    const Image16 source = darkPicture(120, 80);
    struct Case {
        const char* name;
        float brightness, iterations;
        int renders;
    } cases[] = {{"defaults", 0.15f, 0.5f, 8}, {"mid grey, 5 renders", 0.5f, 0.0f, 5}, {"bright, 11", 0.7f, 1.0f, 11}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto p = RecordFor(MP_calcPixelAutoRGBTransform);
        p->p[0][0] = c.brightness;
        p->p[1][0] = c.iterations;
        _progressstart = 0.0f;
        _progressdelta = 1.0f;
        const Image16 out = TestSupport::RunOutOfPlace(MP_calcPixelAutoRGBTransform, source, *p);
        EXPECT_FLOAT_EQ(_progressdelta, 1.0f / static_cast<float>(c.renders));
        EXPECT_NEAR(_progressstart, 1.0f, 1e-5f);
        const double target = static_cast<int>(65536.0f * c.brightness);
        // The last gamma step is 0.25 / 2^(n - 1) of the slider: the medians land within a few percent.
        for (int ch = 0; ch < 3; ++ch) EXPECT_NEAR(medianOf(out, ch), target, 0.08 * 65535.0) << ch;
    }
    _progressstart = 0.0f;
    _progressdelta = 1.0f;
}

// The search as a sequence of full renders of the RGB transform, each judged by the median of every
// second pixel of every second row; the last render is the result.
Image16 searchByRenders(const Image16& source, float brightness, float iterations)
{
    const int renders = static_cast<int>(6.0f * iterations) + 5, target = static_cast<int>(65536.0f * brightness);
    const std::size_t n = source.pixels.size() / 3;
    const double pixels = static_cast<double>(source.width) * source.height;
    float black[3], white[3], gamma[3] = {0.5f, 0.5f, 0.5f}, step = 0.25f;
    for (int ch = 0; ch < 3; ++ch) {
        std::vector<unsigned short> v;
        for (std::size_t i = 0; i < n; ++i) v.push_back(source.pixels[3 * i + ch]);
        std::sort(v.begin(), v.end());
        // The first level whose count of samples at or below it reaches k.
        const auto reaching = [&v](std::size_t k) { return k == 0 ? 0 : static_cast<int>(v[k - 1]); };
        black[ch] = static_cast<float>(reaching(static_cast<std::size_t>(pixels * 0.0025))) / 65535.0f;
        white[ch] = static_cast<float>(reaching(static_cast<std::size_t>(pixels * 0.99999))) / 65535.0f;
    }
    Image16 out;
    for (int r = 0; r < renders; ++r, step *= 0.5f) {
        auto p = RecordFor(MP_calcPixelRGBTransform);
        for (int ch = 0; ch < 3; ++ch) {
            p->p[3 * ch][0] = black[ch];
            p->p[3 * ch + 1][0] = gamma[ch];
            p->p[3 * ch + 2][0] = white[ch];
        }
        out = TestSupport::RunOutOfPlace(MP_calcPixelRGBTransform, source, *p);
        for (int ch = 0; ch < 3; ++ch) {
            std::vector<unsigned short> v;
            for (int y = 0; y < out.height; y += 2)
                for (int x = 0; x < out.width; x += 2) v.push_back(out.at(x, y, ch));
            std::sort(v.begin(), v.end());
            const int median = v[std::max<std::size_t>(1, v.size() / 2) - 1];
            gamma[ch] += target < median ? -step : step;
        }
    }
    return out;
}

TEST_F(RGBTransform, AutomaticTransformEqualsTheSearchByFullRenders)
{
    const Image16 source = darkPicture(73, 41);
    for (const float brightness : {0.15f, 0.6f}) {
        SCOPED_TRACE(brightness);
        auto p = RecordFor(MP_calcPixelAutoRGBTransform);
        p->p[0][0] = brightness;
        p->p[1][0] = 0.5f;
        EXPECT_EQ(TestSupport::RunOutOfPlace(MP_calcPixelAutoRGBTransform, source, *p).pixels,
                  searchByRenders(source, brightness, 0.5f).pixels);
    }
}

// At most 2 x 2 pixels: the one sampled pixel (0, 0) sets the medians, whatever the others hold.
TEST_F(RGBTransform, AutomaticTransformOfATinyPictureFollowsItsFirstPixel)
{
    Image16 tiny = TestImages::Filled(2, 2, {60000, 60000, 60000});
    tiny.at(0, 0, 0) = tiny.at(0, 0, 1) = tiny.at(0, 0, 2) = 8000;
    auto p = RecordFor(MP_calcPixelAutoRGBTransform);
    p->p[0][0] = 0.5f;
    p->p[1][0] = 0.5f;
    const Image16 out = TestSupport::RunOutOfPlace(MP_calcPixelAutoRGBTransform, tiny, *p);
    for (int ch = 0; ch < 3; ++ch) EXPECT_NEAR(out.at(0, 0, ch), 32768, 0.05 * 65535.0) << ch;
}

// A cancel stops the gamma search at its first render: no render completes, nothing is written.
TEST_F(RGBTransform, CancelledSearchStopsAtTheFirstRender)
{
    const Image16 source = darkPicture(40, 30);
    Image16 in = source, out = TestImages::Filled(40, 30, {1, 2, 3});
    const Image16 before = out;
    auto p = RecordFor(MP_calcPixelAutoRGBTransform);
    _progressstart = 0.25f;
    MP_UI_SetIsCalculatingCancelRequest(1);
    const int status = MP_calcPixelAutoRGBTransform(40, 30, in.data(), out.data(), 6, 6, p.get());
    MP_UI_SetIsCalculatingCancelRequest(0);
    EXPECT_EQ(status, MP_CANCELLED);
    EXPECT_EQ(_progressstart, 0.25f);
    EXPECT_EQ(out.pixels, before.pixels);
    _progressstart = 0.0f;
    _progressdelta = 1.0f;
}

// Weighed RGB: per channel the black level below which at most θ = 0.0001 + 0.25 s^1.5 of the pixels
// lie, then (v - L) / (65535 - L). "Spreizung" 0 still cuts the darkest 0.01 %, 65535 stays 65535,
// and a channel of one level keeps it.
TEST_F(RGBTransform, WeighedRGBStretchesFromTheDarkestShare)
{
    constexpr int kW = 150, kH = 100;  // 15,000 pixels: 0.01 % is 1.5 pixels
    const Image16 noise = TestImages::Noise(kW, kH, 9);
    const Image16 source = TestImages::Generated(kW, kH, [&](int x, int y) {
        const unsigned short v = noise.at(x, y, 0);
        return TestImages::Pixel{v, static_cast<unsigned short>(std::max<int>(v, 40000)), 23456};
    });
    Image16 withWhite = source;
    withWhite.at(5, 5, 0) = 65535;
    struct Case {
        const char* name;
        float spread[3];
    } cases[] = {{"spread 0", {0, 0, 0}}, {"defaults", {0.05f, 0.05f, 0.05f}}, {"strong", {0.6f, 0.3f, 1.0f}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto p = RecordFor(MP_calcPixelWeighedRGB);
        for (int ch = 0; ch < 3; ++ch) p->p[ch][0] = c.spread[ch];
        const Image16 out = TestSupport::RunOutOfPlace(MP_calcPixelWeighedRGB, withWhite, *p);
        for (int ch = 0; ch < 3; ++ch) {
            std::vector<unsigned short> sorted;
            for (int i = 0; i < kW * kH; ++i) sorted.push_back(withWhite.pixels[3 * i + ch]);
            std::sort(sorted.begin(), sorted.end());
            const double theta = 0.0001 + 0.25 * std::pow(c.spread[ch], 1.5);
            const int L = std::max(0, sorted[static_cast<std::size_t>(theta * kW * kH)] - 1);
            for (int i = 0; i < kW * kH; ++i) {
                const double want =
                    sorted.front() == sorted.back()
                        ? withWhite.pixels[3 * i + ch]
                        : std::clamp((withWhite.pixels[3 * i + ch] - L) / (65535.0 - L), 0.0, 1.0) * 65535.0;
                ASSERT_NEAR(out.pixels[3 * i + ch], want, 1.0) << i << "/" << ch;
            }
        }
        EXPECT_EQ(out.at(5, 5, 0), 65535);
        EXPECT_EQ(out.at(0, 0, 2), 23456);  // one level: kept, not cut to nearly 0
    }
}

// Missing memory (effect layer, tables, histograms, record): MP_OUTOFMEMORY, destination untouched.
TEST_F(RGBTransform, EveryFailedAllocationLeavesTheDestination)
{
    const Image16 source = darkPicture(30, 20);
    auto weighed = RecordFor(MP_calcPixelWeighedRGB);
    weighed->p[3][1] = 50.0f;  // layered: the effect layer is allocated
    TestSupport::ExpectEveryFailedAllocationLeavesTheDestination(MP_calcPixelWeighedRGB, source, *weighed, 3);
    auto transform = RecordFor(MP_calcPixelRGBTransform);
    transform->p[0][0] = 0.2f;
    transform->p[9][1] = 50.0f;
    TestSupport::ExpectEveryFailedAllocationLeavesTheDestination(MP_calcPixelRGBTransform, source, *transform, 2);
    auto automatic = RecordFor(MP_calcPixelAutoRGBTransform);
    TestSupport::ExpectEveryFailedAllocationLeavesTheDestination(MP_calcPixelAutoRGBTransform, source, *automatic, 4);
}

}  // namespace
