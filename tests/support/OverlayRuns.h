#pragma once
// For the texture overlay suites: a driver run on a picture with its layer row at normal mode and
// full opacity, and the check that a neutral setting gave the picture back through the truncating
// round trip of the operator frame.
#include <gtest/gtest.h>

#include "ColourOperatorRuns.h"
#include "OperatorRuns.h"
#include "TestImages.h"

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

}  // namespace OverlayRuns
