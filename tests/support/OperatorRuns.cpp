/*
 * Calls kernel drivers on copies of a picture and its parameters, so the caller's own stay as they
 * were, and supplies the arithmetic the results are compared with. Drivers run on three 16-bit
 * samples per pixel, hence the 6 bytes passed for source and destination. Failures are reported
 * through non-fatal expectations, so a helper still returns its picture after a refused run.
 */
#include "OperatorRuns.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "MP_LayerComposite.h"
#include "MP_Params.h"
#include "MP_Status.h"

namespace TestSupport {

TestImages::Image16 RunInPlace(KernelDriver driver, const TestImages::Image16& source, const MP_Params& controls)
{
    MP_Params p = controls;
    TestImages::Image16 out = source;
    EXPECT_EQ(driver(source.width, source.height, out.data(), out.data(), 6, 6, &p), MP_SUCCESS);
    return out;
}

TestImages::Image16 RunOutOfPlace(KernelDriver driver, const TestImages::Image16& source, const MP_Params& controls)
{
    MP_Params p = controls;
    TestImages::Image16 in = source, out = TestImages::Filled(source.width, source.height, {1, 2, 3});
    EXPECT_EQ(driver(source.width, source.height, in.data(), out.data(), 6, 6, &p), MP_SUCCESS);
    EXPECT_EQ(in.pixels, source.pixels);
    return out;
}

void ExpectRefusedAndNothingWritten(KernelDriver driver, const TestImages::Image16& source, const MP_Params& controls,
                                    int status)
{
    // One copy for each run: what the first call changes in its parameters must not reach the
    // second.
    MP_Params first = controls, second = controls;
    TestImages::Image16 in = source, out = TestImages::Filled(source.width, source.height, {1, 2, 3});
    const TestImages::Image16 before = out;
    EXPECT_EQ(driver(source.width, source.height, in.data(), out.data(), 6, 6, &first), status);
    EXPECT_EQ(driver(source.width, source.height, in.data(), in.data(), 6, 6, &second), status);
    EXPECT_EQ(out.pixels, before.pixels);
    // Checked after both runs, so it covers the first call's source and the second call's shared
    // buffer.
    EXPECT_EQ(in.pixels, source.pixels);
}

TestImages::Image16 SourceOverItself(const TestImages::Image16& source, const MP_Params& controls, int layerRow,
                                     int geometryRow)
{
    MP_Params p = controls;
    TestImages::Image16 out = source;
    EXPECT_EQ(MP_CompositeLayer(source.width, source.height, source.data(), source.data(), out.data(), 6, 6, &p,
                                layerRow, geometryRow),
              MP_SUCCESS);
    return out;
}

void ExpectCloseToReference(const TestImages::Image16& got, const TestImages::Image16& expected, int largest,
                            double meanLimit)
{
    double sum = 0;
    int most = 0;
    // Counts by got, so expected must hold at least as many values.
    for (std::size_t i = 0; i < got.pixels.size(); ++i) {
        const int d = std::abs(got.pixels[i] - expected.pixels[i]);
        sum += d;
        most = std::max(most, d);
    }
    EXPECT_LE(most, largest);
    // An empty picture gives 0 / 0, which is no number and fails this comparison.
    EXPECT_LT(sum / static_cast<double>(got.pixels.size()), meanLimit);
}

unsigned short Requantised(unsigned short value)
{
    // Evaluated left to right in single precision; a product just below a whole number loses one
    // unit in the cast.
    return static_cast<unsigned short>(static_cast<int>(static_cast<float>(value) * (1.0f / 65535.0f) * 65535.0f));
}

TestImages::Image16 Requantised(TestImages::Image16 picture)
{
    for (unsigned short& v : picture.pixels) v = Requantised(v);
    return picture;
}

int LargestDifference(const std::vector<unsigned short>& a, const std::vector<unsigned short>& b)
{
    int largest = 0;
    // Stops at the end of the shorter array; two empty arrays give 0.
    for (std::size_t i = 0; i < a.size() && i < b.size(); ++i) {
        const int d = a[i] > b[i] ? a[i] - b[i] : b[i] - a[i];
        largest = d > largest ? d : largest;
    }
    return largest;
}

void SetFlatMask(MP_Params& params, int row, float level)
{
    for (int k = 0; k < 6; ++k) {
        // Knots lie as x, y pairs: k = 3 puts 0.6 at index 6 and level at index 7.
        params.p[row][2 * k] = 0.2f * static_cast<float>(k);
        params.p[row][2 * k + 1] = level;
    }
}

int ReferenceRand(std::uint32_t& state)
{
    // Unsigned arithmetic wraps at 32 bits as the definition needs. From state 1 the new state is
    // 2745024, and the result 41.
    state = state * 214013u + 2531011u;
    return static_cast<int>((state >> 16) & 0x7FFF);
}

}  // namespace TestSupport
