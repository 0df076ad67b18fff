#include "MP_MappingFrame.h"

#include <gtest/gtest.h>

#include <limits>

#include "FailingAllocations.h"
#include "KernelRecords.h"
#include "MP_Geometry.h"
#include "MP_KernelTable.h"
#include "MP_Params.h"
#include "MP_Settings.h"
#include "MP_Status.h"
#include "TestImages.h"

namespace {

using TestImages::Image16;

// A row with a layer control in row 0 and a geometry control in row 1.
MP_KernelEntry frameRow()
{
    MP_KernelEntry row;
    row.layerRow = 0;
    row.geometryRow = 1;
    return row;
}

std::unique_ptr<MP_Params> fullOpacity()
{
    auto p = KernelRecords::CpuRecord();
    p->p[0][1] = 100.0f;
    return p;
}

class MappingFrame : public ::testing::Test {
protected:
    void SetUp() override { MP_UI_SetIdealThreadCount(3); }
};

// Shifted by half a pixel: each pixel blends with its right neighbour; the last column's position
// (width - 1 + 0.5) is inside and blends that column with itself. Half a pixel to the left leaves
// the first column outside (black); positions that are not numbers or infinite are black.
TEST_F(MappingFrame, InsideMeansBelowWidthAndHeight)
{
    constexpr int W = 23, H = 7;
    const Image16 source = TestImages::Noise(W, H, 3);
    const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
    const struct Case {
        const char* name;
        float shift;
    } cases[] = {{"right", 0.5f}, {"left", -0.5f}, {"not a number", nan}, {"infinite", inf}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Image16 out = TestImages::Filled(W, H, {1, 2, 3});
        auto p = fullOpacity();
        ASSERT_EQ(MP_RunPositionMapping(frameRow(), W, H, source.data(), out.data(), 6, 6, p.get(),
                                        [&c](const MP_MappingSpan& s, float* X, float* Y) {
                                            for (int i = 0; i < s.count(); ++i) {
                                                X[i] = static_cast<float>(s.x0 + i) + c.shift;
                                                Y[i] = static_cast<float>(s.y);
                                            }
                                        }),
                  MP_SUCCESS);
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x)
                for (int ch = 0; ch < 3; ++ch) {
                    const float X = static_cast<float>(x) + c.shift;
                    int want = 0;
                    if (X >= 0.0f && X < W) {
                        const int a = source.at(static_cast<int>(X), y, ch);
                        const int b = source.at(static_cast<int>(X) + 1 < W ? static_cast<int>(X) + 1 : W - 1, y, ch);
                        want = (a + b) / 2;  // weights of 8192 / 16384 each
                    }
                    ASSERT_EQ(out.at(x, y, ch), want) << x << "," << y << "/" << ch;
                }
    }
}

// Inside a shape area the effect (black here: every position outside) is mixed in by the area's
// opacity; outside it the source stays exactly.
TEST_F(MappingFrame, ShapeAreaMixesTheEffectIn)
{
    constexpr int W = 60, H = 40;
    const Image16 source = TestImages::Noise(W, H, 4);
    Image16 out = TestImages::Filled(W, H, {1, 2, 3});
    auto p = fullOpacity();
    const float set[8] = {1.0f, 0.4f, 0.5f, 0.3f, 0.4f, 0.5f, 0.4f, 1.0f};
    std::copy(set, set + 8, p->p[1]);
    ASSERT_EQ(MP_RunPositionMapping(frameRow(), W, H, source.data(), out.data(), 6, 6, p.get(),
                                    [](const MP_MappingSpan& s, float* X, float* Y) {
                                        for (int i = 0; i < s.count(); ++i) X[i] = Y[i] = -1.0f;
                                    }),
              MP_SUCCESS);
    int kept = 0, mixed = 0;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const float g = MP_calcGeometryMethodOpacity(x, y, W, H, 1, p.get());
            for (int ch = 0; ch < 3; ++ch) {
                if (g <= 0.0f) {
                    ASSERT_EQ(out.at(x, y, ch), source.at(x, y, ch)) << x << "," << y;
                } else {
                    ASSERT_NEAR(out.at(x, y, ch), source.at(x, y, ch) * (1.0f - (g < 1.0f ? g : 1.0f)), 2.0f)
                        << x << "," << y;
                }
            }
            (g <= 0.0f ? kept : mixed) += 1;
        }
    EXPECT_GT(kept, 100);
    EXPECT_GT(mixed, 100);
}

// An in-place run without room for the private copy of the source: MP_OUTOFMEMORY and the picture
// as it was, for every geometry operator on the frame.
TEST_F(MappingFrame, InPlaceRunWithoutMemoryLeavesThePicture)
{
    const Image16 source = TestImages::Noise(41, 29, 6);
    for (const char* kernel :
         {"MP_calcPixelRotate", "MP_calcPixelHorizon", "MP_calcPixelAddFrame", "MP_calcPixelPerspective",
          "MP_calcPixelTrapez", "MP_calcPixelLensCorrection", "MP_calcPixelChromaticMove"}) {
        SCOPED_TRACE(kernel);
        const MP_KernelEntry* row = MP_FindKernel(kernel);
        ASSERT_NE(row, nullptr);
        auto p = KernelRecords::CpuRecord();
        for (int r = 0; r < row->layerRow; ++r) p->p[r][0] = p->p[r][1] = 0.3f;
        p->p[row->layerRow][1] = 100.0f;
        Image16 pic = source;
        int status = MP_SUCCESS;
        {
            const ScopedFailingAllocations fail(1024);
            status = row->driver(pic.width, pic.height, pic.data(), pic.data(), 6, 6, p.get());
        }
        EXPECT_EQ(status, MP_OUTOFMEMORY);
        EXPECT_EQ(pic.pixels, source.pixels);
    }
}

// Only 16-bit RGB on both sides and a picture of at least one pixel; nothing is written otherwise.
TEST_F(MappingFrame, RefusesOtherPixelSizesAndEmptyPictures)
{
    const Image16 source = TestImages::Noise(8, 8, 7);
    Image16 out = TestImages::Filled(8, 8, {1, 2, 3});
    const Image16 before = out;
    auto p = fullOpacity();
    const auto none = [](const MP_MappingSpan& s, float* X, float* Y) {
        ADD_FAILURE() << "mapped";
        for (int i = 0; i < s.count(); ++i) X[i] = Y[i] = 0.0f;
    };
    const struct Case {
        int width, height, srcBpp, dstBpp;
    } cases[] = {{8, 8, 2, 6}, {8, 8, 6, 8}, {0, 8, 6, 6}, {8, -1, 6, 6}};
    for (const Case& c : cases)
        EXPECT_EQ(MP_RunPositionMapping(frameRow(), c.width, c.height, source.data(), out.data(), c.srcBpp, c.dstBpp,
                                        p.get(), none),
                  MP_NORESOLUTION);
    EXPECT_EQ(out.pixels, before.pixels);
}

}  // namespace
