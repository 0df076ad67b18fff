#pragma once
// A driver run with each of its allocations failing in turn, and any run with each of its large
// allocations failing in turn (the failing-allocation hook of FailingAllocations.h, which tests that
// include this header link in).
#include <functional>

#include "OperatorRuns.h"

namespace TestSupport {

// Fails the 1st, 2nd, ... allocation of an out-of-place run of driver with controls on source until
// runs make no more allocations: each run either returns an error with the destination untouched,
// or (an allocation the driver can do without) MP_SUCCESS with the result of a run with memory; the
// source stays as it was. Expects at least minFailures runs to return an error; as the worker pool's
// own allocations shift the driver's a place from run to run, a sweep that fails fewer is made again
// (up to three sweeps, the most failures counting).
void ExpectEveryFailedAllocationLeavesTheDestination(KernelDriver driver, const TestImages::Image16& source,
                                                     const MP_Params& controls, int minFailures);

// The same for drivers that read their input from the destination: every run is in place on a copy
// of source, and a run that returns an error must leave that picture exactly as it was.
void ExpectEveryFailedAllocationLeavesThePicture(KernelDriver driver, const TestImages::Image16& source,
                                                 const MP_Params& controls, int minFailures);

// Runs run with the 1st, 2nd, ... allocation of at least 64 KiB failing in turn (every form the large
// countdown of FailingAllocations.h counts), until a run makes no more of them; after each run in which
// one failed, check is called with its number and what run returned. before, when given, runs ahead of
// each run with every allocation served (the run's starting state). Returns the number of runs in which
// an allocation failed; a run that never ends its large allocations fails the test after limit runs.
long SweepLargeAllocations(const std::function<bool()>& run, const std::function<void(long n, bool done)>& check,
                           const std::function<void()>& before = {}, long limit = 2000);

}  // namespace TestSupport
