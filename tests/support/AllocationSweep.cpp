#include "AllocationSweep.h"

#include <gtest/gtest.h>

#include "FailingAllocations.h"
#include "MP_Params.h"
#include "MP_Status.h"

namespace TestSupport {

void ExpectEveryFailedAllocationLeavesTheDestination(KernelDriver driver, const TestImages::Image16& source,
                                                     const MP_Params& controls, int minFailures)
{
    const TestImages::Image16 reference = RunOutOfPlace(driver, source, controls);
    const TestImages::Image16 before = TestImages::Filled(source.width, source.height, {1, 2, 3});
    int failed = 0;
    for (long n = 1;; ++n) {
        MP_Params p = controls;
        TestImages::Image16 in = source, out = before;
        g_failAllocationCountdown = n;
        const int status = driver(source.width, source.height, in.data(), out.data(), 6, 6, &p);
        const bool reached = g_failAllocationCountdown == 0;
        g_failAllocationCountdown = 0;
        if (!reached) break;  // every allocation of the run has failed once
        SCOPED_TRACE(n);
        EXPECT_EQ(in.pixels, source.pixels);
        if (status == MP_SUCCESS) {
            EXPECT_EQ(out.pixels, reference.pixels);
            continue;
        }
        ++failed;
        EXPECT_EQ(out.pixels, before.pixels);
    }
    EXPECT_GE(failed, minFailures);
}

void ExpectEveryFailedAllocationLeavesThePicture(KernelDriver driver, const TestImages::Image16& source,
                                                 const MP_Params& controls, int minFailures)
{
    const TestImages::Image16 reference = RunInPlace(driver, source, controls);
    int failed = 0;
    for (long n = 1;; ++n) {
        MP_Params p = controls;
        TestImages::Image16 picture = source;
        g_failAllocationCountdown = n;
        const int status = driver(source.width, source.height, picture.data(), picture.data(), 6, 6, &p);
        const bool reached = g_failAllocationCountdown == 0;
        g_failAllocationCountdown = 0;
        if (!reached) break;
        SCOPED_TRACE(n);
        if (status == MP_SUCCESS) {
            EXPECT_EQ(picture.pixels, reference.pixels);
            continue;
        }
        ++failed;
        EXPECT_EQ(status, MP_OUTOFMEMORY);
        EXPECT_EQ(picture.pixels, source.pixels);
    }
    EXPECT_GE(failed, minFailures);
}

long SweepLargeAllocations(const std::function<bool()>& run, const std::function<void(long n, bool done)>& check,
                           const std::function<void()>& before, long limit)
{
    long n = 1;
    for (; n <= limit; ++n) {
        if (before) before();
        g_failLargeAllocationCountdown = n;
        const bool done = run();
        const bool reached = g_failLargeAllocationCountdown.exchange(0) == 0;
        if (!reached) break;  // every large allocation of the run has failed once
        SCOPED_TRACE(testing::Message() << "large allocation " << n << " failed");
        check(n, done);
    }
    EXPECT_LE(n, limit) << "the run never ends its large allocations";
    return n - 1;
}

}  // namespace TestSupport
