#pragma once
// Kernel parameter records for engine suites that call CPU drivers directly.
#include <memory>

struct MP_Params;

namespace KernelRecords {

// A record as the OpenCL manager completes it for a CPU run at full size and quality: cleared,
// luminance weights 0.299 / 0.587 / 0.114, loop step 1, preview scale 1, quality 1, loop-step
// divisor 10 (multiplier 10.2375), kernel exponent 2; rows all 0.
std::unique_ptr<MP_Params> CpuRecord();

// CpuRecord with the engine's own settings: calculation quality 0.5 (unit_kernel_multiplier) and
// the loop-step multiplier 11.375 (sample rate 0.65 * 17.5), so a radius r samples every
// 1 + r / 11th pixel; the kernel outline lx is filled for outlineRadius (see MP_KernelOutline.h).
std::unique_ptr<MP_Params> EngineRecord(int outlineRadius = 1);

}  // namespace KernelRecords
