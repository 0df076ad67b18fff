#include "AllocationSweep.h"

#include <gtest/gtest.h>

#include "FailingAllocations.h"
#include "MP_Params.h"
#include "MP_Status.h"

namespace TestSupport {

namespace {

enum class SweptRun { NotReached, Succeeded, Failed };

// Fails the 1st, 2nd, ... allocation of a run in turn (run(n) sets the countdown to n, runs, checks
// the run and says how it went) and returns how many runs failed. The countdown counts the
// allocations of every thread, and the worker pool makes a few more or fewer from one run to the next
// (it starts a thread in one run and finds one idle in the next): a run may end below its countdown
// before the driver's last allocations have failed, and an allocation of the driver may sit one place
// later in the very run that was to fail it. So a sweep ends only after several runs in a row have
// not reached their countdown, and is made again, up to three times, while it failed fewer runs than
// the driver has allocations to fail.
template <class Run>
int FailedRuns(int minFailures, Run&& run)
{
    constexpr int kQuietRuns = 8, kSweeps = 3;
    int most = 0;
    for (int sweep = 0; sweep < kSweeps && most < minFailures; ++sweep) {
        int failed = 0;
        for (long n = 1, quiet = 0; quiet < kQuietRuns; ++n) {
            const SweptRun r = run(n);
            quiet = r == SweptRun::NotReached ? quiet + 1 : 0;
            if (r == SweptRun::Failed) ++failed;
        }
        most = failed > most ? failed : most;
    }
    return most;
}

}  // namespace

void ExpectEveryFailedAllocationLeavesTheDestination(KernelDriver driver, const TestImages::Image16& source,
                                                     const MP_Params& controls, int minFailures)
{
    const TestImages::Image16 reference = RunOutOfPlace(driver, source, controls);
    const TestImages::Image16 before = TestImages::Filled(source.width, source.height, {1, 2, 3});
    const int failed = FailedRuns(minFailures, [&](long n) {
        MP_Params p = controls;
        TestImages::Image16 in = source, out = before;
        g_failAllocationCountdown = n;
        const int status = driver(source.width, source.height, in.data(), out.data(), 6, 6, &p);
        const bool reached = g_failAllocationCountdown.exchange(0) == 0;
        SCOPED_TRACE(n);
        EXPECT_EQ(in.pixels, source.pixels);
        if (!reached || status == MP_SUCCESS) {
            EXPECT_EQ(status, MP_SUCCESS);
            EXPECT_EQ(out.pixels, reference.pixels);
            return reached ? SweptRun::Succeeded : SweptRun::NotReached;
        }
        EXPECT_EQ(out.pixels, before.pixels);
        return SweptRun::Failed;
    });
    EXPECT_GE(failed, minFailures);
}

void ExpectEveryFailedAllocationLeavesThePicture(KernelDriver driver, const TestImages::Image16& source,
                                                 const MP_Params& controls, int minFailures)
{
    const TestImages::Image16 reference = RunInPlace(driver, source, controls);
    const int failed = FailedRuns(minFailures, [&](long n) {
        MP_Params p = controls;
        TestImages::Image16 picture = source;
        g_failAllocationCountdown = n;
        const int status = driver(source.width, source.height, picture.data(), picture.data(), 6, 6, &p);
        const bool reached = g_failAllocationCountdown.exchange(0) == 0;
        SCOPED_TRACE(n);
        if (!reached || status == MP_SUCCESS) {
            EXPECT_EQ(status, MP_SUCCESS);
            EXPECT_EQ(picture.pixels, reference.pixels);
            return reached ? SweptRun::Succeeded : SweptRun::NotReached;
        }
        EXPECT_EQ(status, MP_OUTOFMEMORY);
        EXPECT_EQ(picture.pixels, source.pixels);
        return SweptRun::Failed;
    });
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
