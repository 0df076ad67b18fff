// The panorama view against the exact mapping, on a source whose pixels tell their own position:
// the start view's centre, exact blocks equal to the exact mapping, linear blocks close to it, the
// seam and the poles drawn exactly, sizes that are no multiple of the block, and zoom.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "MP_Engine.h"
#include "MP_PanoramaView.h"
#include "MP_Sampling.h"
#include "MP_Settings.h"

namespace {

constexpr int kSW = 512, kSH = 256;

// Red's high byte: column / 2; green's: row; blue 0x40.
std::vector<unsigned short> source()
{
    std::vector<unsigned short> p(static_cast<std::size_t>(kSW) * kSH * 3);
    for (int y = 0; y < kSH; ++y)
        for (int x = 0; x < kSW; ++x) {
            unsigned short* px = &p[(static_cast<std::size_t>(y) * kSW + x) * 3];
            px[0] = static_cast<unsigned short>((x / 2) << 8);
            px[1] = static_cast<unsigned short>(y << 8);
            px[2] = 0x4000;
        }
    return p;
}

class PanoramaView : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        MP_UI_Init("", 3);
        MP_UI_SetShowExecuteKernelOutput(0);
    }
    std::vector<unsigned> render(int w, int h, float yaw, float pitch, float zoom)
    {
        std::vector<unsigned> out(static_cast<std::size_t>(w) * h, 0x12345678u);
        MP_MT_CalcPanoramaView(w, h, w, kSW, kSH, src.data(), yaw, pitch, zoom, out.data());
        return out;
    }
    // How far pixel (c, r) of a view lies from what the exact mapping shows there, in source
    // columns (across the seam the short way) and rows.
    void expectNearExact(const std::vector<unsigned>& out, int w, int h, float yaw, float pitch, float zoom,
                         int& exact, int& linear)
    {
        exact = linear = 0;
        for (int r = 0; r < h; ++r)
            for (int c = 0; c < w; ++c) {
                const unsigned p = out[static_cast<std::size_t>(r) * w + c];
                float u, v;
                MP_PanoramaViewSourcePosition(w, h, kSW, kSH, yaw, pitch, zoom, c, r, &u, &v);
                if ((p >> 24) == 0xFF) {
                    ++exact;
                    const float3 s = MP_tex2D16intSeemless(kSW, kSH, src.data(), u, v);
                    const unsigned want = 0xFF000000u | (static_cast<unsigned>(static_cast<int>(s.r * 65535.0f)) >> 8) << 16 |
                                          (static_cast<unsigned>(static_cast<int>(s.g * 65535.0f)) >> 8) << 8 |
                                          (static_cast<unsigned>(static_cast<int>(s.b * 65535.0f)) >> 8);
                    ASSERT_EQ(p, want) << c << "," << r;
                } else {
                    ++linear;
                    ASSERT_EQ(p >> 24, 0u) << c << "," << r;
                    // Columns measured on the sphere (towards the poles a source column spans less),
                    // away from the poles' surroundings, where the walk between a block's corners
                    // departs further from the true curves of the longitudes.
                    const float du = std::fabs(static_cast<float>(((p >> 16) & 0xFF) * 2) - u);
                    const float latitude = (0.5f - v / kSH) * 3.1415927f;
                    if (v > 0.15f * kSH && v < 0.85f * kSH) {
                        ASSERT_LT(std::min(du, kSW - du) * std::cos(latitude), 5.0f) << c << "," << r;
                    }
                    ASSERT_LT(std::fabs(static_cast<float>((p >> 8) & 0xFF) - v), 4.0f) << c << "," << r;
                }
            }
    }
    std::vector<unsigned short> src = source();
};

TEST_F(PanoramaView, StartViewLooksAtTheMiddle)
{
    float u, v;
    MP_PanoramaViewSourcePosition(320, 160, kSW, kSH, -1.57f, 0.0f, 1.0f, 160, 80, &u, &v);
    EXPECT_NEAR(u, kSW / 2.0f, 1.0f);
    EXPECT_NEAR(v, kSH / 2.0f, 1.0f);
    const auto out = render(320, 160, -1.57f, 0.0f, 1.0f);
    int exact, linear;
    expectNearExact(out, 320, 160, -1.57f, 0.0f, 1.0f, exact, linear);
    EXPECT_GT(linear, exact);
    EXPECT_NEAR(static_cast<int>((out[80 * 320 + 160] >> 16) & 0xFF) * 2, kSW / 2, 3);
}

// Looking across the seam and towards a pole: those blocks are exact, the rest close to exact.
TEST_F(PanoramaView, SeamAndPolesAreExact)
{
    struct Case {
        float yaw, pitch;
    } cases[] = {{1.57f, 0.0f}, {-1.57f, 1.5f}, {-1.57f, -1.5f}, {0.3f, 0.9f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.yaw << " " << c.pitch);
        const auto out = render(320, 160, c.yaw, c.pitch, 1.0f);
        int exact, linear;
        expectNearExact(out, 320, 160, c.yaw, c.pitch, 1.0f, exact, linear);
        EXPECT_GT(exact, 0);
    }
}

// Views that are no multiple of the block are written completely and nowhere else (the pitch
// leaves a margin that must stay); a larger zoom shows a narrower part of the source.
TEST_F(PanoramaView, AnySizeAndZoom)
{
    for (auto [w, h] : {std::pair{100, 50}, {1610, 37}, {7, 3}}) {
        const int pitch = w + 5;
        std::vector<unsigned> out(static_cast<std::size_t>(pitch) * h, 0x12345678u);
        MP_MT_CalcPanoramaView(w, h, pitch, kSW, kSH, src.data(), 0.4f, 0.2f, 1.3f, out.data());
        for (int r = 0; r < h; ++r)
            for (int c = 0; c < pitch; ++c)
                ASSERT_EQ(out[static_cast<std::size_t>(r) * pitch + c] == 0x12345678u, c >= w) << w << ": " << c << "," << r;
    }
    auto span = [&](float zoom) {
        float u0, u1, v;
        MP_PanoramaViewSourcePosition(320, 160, kSW, kSH, -1.57f, 0.0f, zoom, 0, 80, &u0, &v);
        MP_PanoramaViewSourcePosition(320, 160, kSW, kSH, -1.57f, 0.0f, zoom, 319, 80, &u1, &v);
        return std::fabs(u1 - u0);
    };
    EXPECT_GT(span(0.5f), span(1.0f));
    EXPECT_GT(span(1.0f), span(5.0f));

    std::vector<unsigned> untouched(16, 9);
    MP_MT_CalcPanoramaView(4, 4, 4, kSW, kSH, nullptr, 0, 0, 1, untouched.data());
    MP_MT_CalcPanoramaView(4, 4, 4, kSW, kSH, src.data(), 0, 0, 0, untouched.data());
    EXPECT_EQ(untouched, std::vector<unsigned>(16, 9));
}

}  // namespace
