#include "OperatorRuns.h"

#include <gtest/gtest.h>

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

unsigned short Requantised(unsigned short value)
{
    return static_cast<unsigned short>(static_cast<int>(static_cast<float>(value) * (1.0f / 65535.0f) * 65535.0f));
}

int LargestDifference(const std::vector<unsigned short>& a, const std::vector<unsigned short>& b)
{
    int largest = 0;
    for (std::size_t i = 0; i < a.size() && i < b.size(); ++i) {
        const int d = a[i] > b[i] ? a[i] - b[i] : b[i] - a[i];
        largest = d > largest ? d : largest;
    }
    return largest;
}

void SetFlatMask(MP_Params& params, int row, float level)
{
    for (int k = 0; k < 6; ++k) {
        params.p[row][2 * k] = 0.2f * static_cast<float>(k);
        params.p[row][2 * k + 1] = level;
    }
}

int ReferenceRand(std::uint32_t& state)
{
    state = state * 214013u + 2531011u;
    return static_cast<int>((state >> 16) & 0x7FFF);
}

}  // namespace TestSupport
