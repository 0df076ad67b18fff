#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

#include "MP_KernelDispatcher.h"
#include "MP_Params.h"
#include "MP_Settings.h"
#include "MP_Status.h"
#include "MP_WhiteBalance.h"

namespace {

constexpr int kW = 12, kH = 6;

// The picked colour scales each channel by (mean + 1 - channel)^2, clamped when stored; a layer
// opacity below 100 % mixes the result with the source.
TEST(WhiteBalance, ScalesEachChannelByThePickedColour)
{
    MP_UI_SetIdealThreadCount(4);
    struct Case {
        const char* name;
        float colour[3];
        float opacity;
        unsigned short in[3];
        double out[3];
    } cases[] = {
        {"grey colour: unchanged", {0.7f, 0.7f, 0.7f}, 100, {1000, 30000, 65535}, {1000, 30000, 65535}},
        {"red picked", {1.0f, 0.5f, 0.0f}, 100, {26214, 26214, 26214}, {6553.5, 26214, 58981.5}},  // 0.25, 1, 2.25
        {"blue boost clamps", {1.0f, 0.5f, 0.0f}, 100, {40000, 40000, 40000}, {10000, 40000, 65535}},
        {"half opacity", {1.0f, 0.5f, 0.0f}, 50, {26214, 26214, 26214}, {16383.75, 26214, 42597.75}},
        // m = 2/3: k_r = (2/3)^2, k_g = k_b = (7/6)^2; bright green and blue clip.
        {"red-tinted white", {1.0f, 0.5f, 0.5f}, 100, {45000, 30000, 60000}, {20000, 40833.3, 65535}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto p = std::make_unique<MP_Params>();
        std::memset(p.get(), 0, sizeof(MP_Params));
        for (int ch = 0; ch < 3; ++ch) p->p[0][2 + ch] = c.colour[ch];
        p->p[1][1] = c.opacity;
        std::vector<unsigned short> pic(kW * kH * 3);
        for (int i = 0; i < kW * kH; ++i)
            for (int ch = 0; ch < 3; ++ch) pic[3 * i + ch] = c.in[ch];
        ASSERT_EQ(
            MP_UI_executeKernel("MP_calcPixelWhitebalance", kW, kH, pic.data(), pic.data(), 6, 6, p.get(), -1, 0, 0),
            MP_SUCCESS);
        for (int i = 0; i < kW * kH; ++i)
            for (int ch = 0; ch < 3; ++ch) ASSERT_NEAR(pic[3 * i + ch], c.out[ch], 2.0) << i << "/" << ch;
    }
}

// A grey colour is the idle record: the picture comes through exactly, also into another buffer.
TEST(WhiteBalance, GreyColourCopiesThePictureExactly)
{
    auto p = std::make_unique<MP_Params>();
    std::memset(p.get(), 0, sizeof(MP_Params));
    p->p[0][2] = p->p[0][3] = p->p[0][4] = 0.3f;
    p->p[1][1] = 100.0f;
    std::vector<unsigned short> src(kW * kH * 3), dst(src.size(), 7);
    for (std::size_t i = 0; i < src.size(); ++i) src[i] = static_cast<unsigned short>(i * 911);
    ASSERT_EQ(MP_calcPixelWhitebalance(kW, kH, src.data(), dst.data(), 6, 6, p.get()), MP_SUCCESS);
    EXPECT_EQ(dst, src);
}

}  // namespace

namespace {

// Each channel stretched between its own dark and light point through a 16-bit table.
TEST(ManualRGBpoint, StretchesEachChannelBetweenItsPoints)
{
    MP_UI_SetIdealThreadCount(4);
    struct Case {
        const char* name;
        float sliders[6];  // dark red, light red, dark green, light green, dark blue, light blue
        float opacity;
    } cases[] = {
        {"defaults", {0, 1, 0, 1, 0, 1}, 100},
        {"dark red at its end", {1, 1, 0, 1, 0, 1}, 100},
        {"all points moved", {0.4f, 0.2f, 0.1f, 0.7f, 0.9f, 0.0f}, 100},
        {"all points moved, float frame", {0.4f, 0.2f, 0.1f, 0.7f, 0.9f, 0.0f}, 99.999f},
    };
    std::vector<unsigned short> source(256 * 3 * 4);
    for (std::size_t i = 0; i < source.size(); ++i)
        source[i] = static_cast<unsigned short>((i * 257 * 3 + i / 3) & 0xFFFF);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto p = std::make_unique<MP_Params>();
        std::memset(p.get(), 0, sizeof(MP_Params));
        for (int r = 0; r < 6; ++r) p->p[r][0] = c.sliders[r];
        p->p[6][1] = c.opacity;
        p->lummin = 0.25f;
        p->lummax = 0.75f;
        std::vector<unsigned short> out(source.size());
        ASSERT_EQ(MP_calcPixelManualRGBpoint(256, 4, source.data(), out.data(), 6, 6, p.get()), MP_SUCCESS);
        EXPECT_EQ(p->lummin, 0.25f);  // the points ride in locals, not in the record
        EXPECT_EQ(p->lummax, 0.75f);
        if (c.sliders[1] == 1 && c.sliders[0] == 0) {
            EXPECT_EQ(out, source);  // the identity
        }
        for (std::size_t i = 0; i < source.size(); ++i) {
            const int ch = static_cast<int>(i % 3);
            const double lo = 0.499 * c.sliders[2 * ch], hi = 0.501 + 0.499 * c.sliders[2 * ch + 1];
            const double d = std::clamp((source[i] / 65535.0 - lo) / (hi - lo), 0.0, 1.0);
            ASSERT_NEAR(out[i], d * 65535.0, 2.5) << i;  // single-precision stretch, steep where hi - lo is small
            if (c.sliders[0] == 1 && ch == 0 && source[i] <= 0.499 * 65535) {
                ASSERT_EQ(out[i], 0) << i;
            }
        }
    }
}

}  // namespace
