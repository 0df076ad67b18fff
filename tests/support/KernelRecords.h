#pragma once
// Kernel parameter records for engine suites that call CPU drivers directly.
#include <memory>

struct MP_Params;

namespace KernelRecords {

// A record as the OpenCL manager completes it for a CPU run at full size and quality: cleared,
// luminance weights 0.299 / 0.587 / 0.114, loop step 1, preview scale 1, quality 1, loop-step
// divisor 10 (multiplier 10.2375), kernel exponent 2; rows all 0.
std::unique_ptr<MP_Params> CpuRecord();

}  // namespace KernelRecords
