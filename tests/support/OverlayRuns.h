#pragma once
// For the texture overlay suites: a driver run on a picture with its layer row at normal mode and
// full opacity, and the check that a neutral setting gave the picture back through the truncating
// round trip of the operator frame.
#include <gtest/gtest.h>

#include "ColourOperatorRuns.h"
#include "OperatorRuns.h"
#include "TestImages.h"
#include "TextureSlots.h"

namespace OverlayRuns {

// Runs driver on a copy of picture, in place or into a separate destination, after set(record).
template <class Set>
TestImages::Image16 Run(MP_KernelDriver driver, const TestImages::Image16& picture, Set set, bool inPlace = true)
{
    auto p = ColourOperatorRuns::RecordFor(driver);
    set(*p);
    return inPlace ? TestSupport::RunInPlace(driver, picture, *p) : TestSupport::RunOutOfPlace(driver, picture, *p);
}

// Each value equal to its source value or one unit below it.
inline void ExpectPictureBack(const TestImages::Image16& got, const TestImages::Image16& source)
{
    ASSERT_EQ(got.pixels.size(), source.pixels.size());
    for (std::size_t i = 0; i < got.pixels.size(); ++i) {
        const int d = static_cast<int>(source.pixels[i]) - static_cast<int>(got.pixels[i]);
        ASSERT_TRUE(d == 0 || d == 1) << "value " << i << ": " << got.pixels[i] << " from " << source.pixels[i];
    }
}

// A slot range the driver must refuse: filled with side x side texels of bytesPerTexel (side 0: left
// empty). The run on a small picture gives status and leaves the destination untouched.
struct RefusedSlots {
    const char* name;
    MP_KernelDriver driver;
    int first, last, side, bytesPerTexel;
    int status;
};
inline void ExpectRefused(const RefusedSlots& c)
{
    SCOPED_TRACE(c.name);
    TextureSlots::ScopedTextureSlots slots;
    if (c.side) slots.FillGenerated(c.first, c.last, c.side, c.side, c.bytesPerTexel, 1);
    auto p = ColourOperatorRuns::RecordFor(c.driver);
    p->p[1][0] = p->p[2][0] = p->p[3][0] = 0.5f;
    const TestImages::Image16 before = TestImages::Filled(20, 14, {4, 5, 6});
    TestImages::Image16 in = TestImages::Noise(20, 14, 3), out = before;
    EXPECT_EQ(c.driver(20, 14, in.data(), out.data(), 6, 6, p.get()), c.status);
    EXPECT_EQ(out.pixels, before.pixels);
}

}  // namespace OverlayRuns
