/*
 * Checks that the engine refuses null pointers and sizes it cannot hold with the right status
 * code, and does so before it touches a picture. One test calls the shared checks directly with
 * edge values. The other sends INT_MAX sizes through a set of drivers whose buffers hold 64
 * values, then compares those buffers with their fill values.
 */
#include "MP_Arguments.h"

#include <climits>
#include <functional>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "MP_DetailMerge.h"
#include "MP_HDRData.h"
#include "MP_Mandelbrot.h"
#include "MP_Params.h"
#include "MP_Stacking.h"
#include "MP_Status.h"

TEST(ArgumentCheck, RefusesMissingBuffersAndImpossibleSizes)
{
    // One int stands in for every picture, although the cases claim up to INT_MAX x INT_MAX
    // pixels, so the checks may look at its address only.
    const int buffer = 0;
    struct Case {
        const char* name;
        int width, height;
        bool nullBuffer;
        int expected;
    };
    // The cap is on the product and not on a side: 65536 x 65536 = 2^32 pixels pass, one more row
    // fails, and INT_MAX x 1 passes. The count does not fit in an int. In the last case pointer
    // and size are both wrong, and the pointer's code wins.
    const Case cases[] = {
        {"ordinary", 6000, 4000, false, MP_SUCCESS},
        {"one pixel", 1, 1, false, MP_SUCCESS},
        {"at the cap", 1 << 16, 1 << 16, false, MP_SUCCESS},
        {"one row past the cap", 1 << 16, (1 << 16) + 1, false, MP_OUTOFMEMORY},
        {"INT_MAX x INT_MAX", INT_MAX, INT_MAX, false, MP_OUTOFMEMORY},
        {"a long row", INT_MAX, 1, false, MP_SUCCESS},
        {"zero width", 0, 10, false, MP_NORESOLUTION},
        {"negative height", 10, -3, false, MP_NORESOLUTION},
        {"null before size", 0, 0, true, MP_ZEROPOINTER},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(MP_CheckPicture(c.width, c.height, {&buffer, c.nullBuffer ? nullptr : &buffer}), c.expected);
    }
    MP_Params params{};
    EXPECT_EQ(MP_CheckDriverArguments(4, 4, &buffer, &buffer, 6, 8, &params), MP_SUCCESS);
    EXPECT_EQ(MP_CheckDriverArguments(4, 4, &buffer, &buffer, 6, 7, &params), MP_NORESOLUTION);
    EXPECT_EQ(MP_CheckDriverArguments(4, 4, &buffer, &buffer, 2, 6, &params), MP_NORESOLUTION);
    // Size 2 passes here because of the extra last argument; without it the line above is refused.
    EXPECT_EQ(MP_CheckDriverArguments(4, 4, &buffer, &buffer, 2, 2, &params, 2), MP_SUCCESS);
    EXPECT_EQ(MP_CheckDriverArguments(4, 4, &buffer, &buffer, 6, 6, nullptr), MP_ZEROPOINTER);
}

// Drivers handed a size no buffer can have refuse it before any arithmetic on it; the small
// buffers they are given stay as they were.
TEST(ArgumentCheck, DriversRefuseImpossibleSizes)
{
    std::vector<unsigned short> pixels(64, 7);
    std::vector<unsigned short> weights(64, 9);
    std::vector<unsigned int> sums(64, 5);
    MP_Params params{};
    auto record = std::make_unique<MP_HDR_DATA>();
    record->width = INT_MAX;
    record->height = INT_MAX;
    for (int e = 0; e < 2; ++e) {
        record->image[e] = pixels.data();
        record->weightmap[e] = weights.data();
    }
    using DetailMerge = int (*)(MP_HDR_DATA*, int, int, int, int, float, float, float);
    auto detail = [&](DetailMerge merge) {
        // merge is copied because it is a parameter of the outer lambda and gone when the case
        // runs; record outlives the cases.
        return [&, merge] { return merge(record.get(), 2, 1, 2, -1, 0.0f, 0.0f, 1.0f); };
    };
    struct Case {
        const char* name;
        std::function<int()> run;
    };
    const Case cases[] = {
        {"add to stack", [&] { return MP_UI_calcAddToStack(INT_MAX, INT_MAX, sums.data(), pixels.data()); }},
        {"detail median", detail(MP_calcPixelHDRDetailMedian)},
        {"detail RGB median", detail(MP_calcPixelHDRDetailRGBMedian)},
        {"detail multi-median", detail(MP_calcPixelHDRDetailMultiMedian)},
        {"detail bubble", detail(MP_calcPixelHDRDetailLumBubble)},
        {"detail reveal", detail(MP_calcPixelHDRDetailRevealLum)},
        {"box blur",
         [&] { return MP_calcPixelHDRlinBlurHorVer(INT_MAX, INT_MAX, pixels.data(), pixels.data(), 0, 6, &params); }},
        {"operator",
         [&] { return MP_calcPixelMandelbrot(INT_MAX, INT_MAX, pixels.data(), pixels.data(), 6, 6, &params); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.run(), MP_OUTOFMEMORY);
        EXPECT_EQ(pixels, std::vector<unsigned short>(64, 7));
        EXPECT_EQ(weights, std::vector<unsigned short>(64, 9));
        EXPECT_EQ(sums, std::vector<unsigned int>(64, 5));
    }
}
