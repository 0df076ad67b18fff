#pragma once
// A driver run with each of its allocations failing in turn (the failing-allocation hook of
// FailingAllocations.h, which tests that include this header link in).
#include "OperatorRuns.h"

namespace TestSupport {

// Fails the 1st, 2nd, ... allocation of an out-of-place run of driver with controls on source until
// a run makes no more allocations: each run either returns an error with the destination untouched,
// or (an allocation the driver can do without) MP_SUCCESS with the result of a run with memory; the
// source stays as it was. Expects at least minFailures runs to return an error.
void ExpectEveryFailedAllocationLeavesTheDestination(KernelDriver driver, const TestImages::Image16& source,
                                                     const MP_Params& controls, int minFailures);

}  // namespace TestSupport
