#pragma once
// A ramp picture whose bilinear sample at any position is known in closed form, and the check that a
// geometry operator's result shows the ramp at the positions a reference mapping gives.
#include <functional>

#include "TestImages.h"

namespace MappedRamp {

// Red grows with x, green with y (both 1000 + 500 * coordinate), blue is 30000. Fits 16 bits up
// to 128 pixels a side.
float Red(float x);
float Green(float y);
TestImages::Image16 Make(int width, int height);

// Destination pixel (x, y) to the source position the reference expects.
using Map = std::function<void(float x, float y, float* X, float* Y)>;

struct Counts {
    int inside = 0;   // pixels mapped clearly inside and checked for the ramp's colour
    int outside = 0;  // pixels mapped clearly outside and checked for black
};

// Checks every pixel of out (a mapped ramp of the same size): a pixel whose expected position lies
// clearly inside the picture (0.01 from the first and 1.01 from the last column and row, where the
// sampler starts clamping) carries the ramp's colour there within tolerance; one whose position
// lies clearly outside (0.01 beyond 0 .. width, 0 .. height, or not a number) is black. Pixels
// near an edge are not judged. Adds a test failure for the first wrong pixel.
Counts Expect(const TestImages::Image16& out, const Map& expected, float tolerance = 3.0f);

}  // namespace MappedRamp
