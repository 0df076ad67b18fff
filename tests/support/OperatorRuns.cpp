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

int ReferenceRand(std::uint32_t& state)
{
    state = state * 214013u + 2531011u;
    return static_cast<int>((state >> 16) & 0x7FFF);
}

}  // namespace TestSupport
