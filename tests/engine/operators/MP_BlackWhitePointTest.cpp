#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

#include "MP_BlackWhitePoint.h"
#include "MP_KernelDispatcher.h"
#include "MP_Params.h"
#include "MP_Settings.h"
#include "MP_Status.h"

namespace {

constexpr int kW = 16, kH = 8;

// Each channel stretched between B = 0.499 * black and W = 0.499 * white + 0.501, clamped; the
// points are handed back in lummin and lummax.
TEST(ManualBlackWhitePoint, StretchesEveryChannelBetweenThePoints)
{
    MP_UI_SetIdealThreadCount(4);
    struct Case {
        float black, white;
        double B, W;
    } cases[] = {{0.2f, 0.8f, 0.0998, 0.9002}, {0.0f, 0.5f, 0.0, 0.7505}, {1.0f, 0.0f, 0.499, 0.501}};
    std::vector<unsigned short> source(kW * kH * 3);
    for (std::size_t i = 0; i < source.size(); ++i) source[i] = static_cast<unsigned short>((i * 4099) % 65536);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.black << " / " << c.white);
        auto p = std::make_unique<MP_Params>();
        std::memset(p.get(), 0, sizeof(MP_Params));
        p->p[0][0] = c.black;
        p->p[1][0] = c.white;
        p->p[2][1] = 100.0f;
        std::vector<unsigned short> out = source;
        ASSERT_EQ(MP_calcPixelmanualbwpoint(kW, kH, out.data(), out.data(), 6, 6, p.get()), MP_SUCCESS);
        EXPECT_NEAR(p->lummin, c.B, 1e-6);
        EXPECT_NEAR(p->lummax, c.W, 1e-6);
        for (std::size_t i = 0; i < out.size(); ++i) {
            const double t = std::clamp((source[i] / 65535.0 - c.B) / (c.W - c.B), 0.0, 1.0);
            ASSERT_NEAR(out[i], t * 65535.0, 2.0) << "sample " << i;
        }
    }
}

}  // namespace
