#pragma once
// Running kernel drivers on test pictures, and the reference values their results are checked
// against.
#include <cstdint>
#include <vector>

#include "TestImages.h"

struct MP_Params;

namespace TestSupport {

using KernelDriver = int (*)(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                             MP_Params* params);

// Runs driver in place on a copy of source with a copy of controls (drivers prepare their geometry
// row in place) and expects MP_SUCCESS.
TestImages::Image16 RunInPlace(KernelDriver driver, const TestImages::Image16& source, const MP_Params& controls);

// Runs driver from a copy of source into a separate destination (filled with 1, 2, 3 first) with
// a copy of controls; expects MP_SUCCESS and the source untouched.
TestImages::Image16 RunOutOfPlace(KernelDriver driver, const TestImages::Image16& source, const MP_Params& controls);

// Runs driver out of place (destination filled with 1, 2, 3) and in place on copies of source with a
// copy of controls; expects status from both and neither picture written.
void ExpectRefusedAndNothingWritten(KernelDriver driver, const TestImages::Image16& source, const MP_Params& controls,
                                    int status);

// The layer compositing pass of the engine with source as both the picture and the effect layer, by
// the layer and geometry rows of controls: what an operator that drew nothing gives.
TestImages::Image16 SourceOverItself(const TestImages::Image16& source, const MP_Params& controls, int layerRow,
                                     int geometryRow);

// Single-precision sums against a double-precision reference: every value within largest and the
// mean difference below meanLimit.
void ExpectCloseToReference(const TestImages::Image16& got, const TestImages::Image16& expected, int largest,
                            double meanLimit);

// A 16-bit value after the unit-range read (times 1 / 65535) and the truncating write (times 65535).
unsigned short Requantised(unsigned short value);
// Every value of a picture so.
TestImages::Image16 Requantised(TestImages::Image16 picture);

// The largest absolute difference between two equally long sample arrays.
int LargestDifference(const std::vector<unsigned short>& a, const std::vector<unsigned short>& b);

// A flat "Maskierung" spline at level in row: x at 0, 0.2 .. 1, every y at level.
void SetFlatMask(MP_Params& params, int row, float level);

// The engine's generator restated from its definition: state = state * 214013 + 2531011 (32 bits),
// result (state >> 16) & 0x7FFF.
int ReferenceRand(std::uint32_t& state);

}  // namespace TestSupport
