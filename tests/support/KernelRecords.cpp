/*
 * Builds parameter records from a zeroed base: CpuRecord sets the shared fields, and EngineRecord
 * starts from its result and overrides what differs.
 */
#include "KernelRecords.h"

#include <cstring>

#include "MP_KernelOutline.h"
#include "MP_Params.h"

namespace KernelRecords {

std::unique_ptr<MP_Params> CpuRecord()
{
    auto p = std::make_unique<MP_Params>();
    // Must come before the assignments, which it would wipe; fields not set below stay 0.
    std::memset(p.get(), 0, sizeof(MP_Params));
    p->loopstep = 1;
    p->lumr = 0.299f;
    p->lumg = 0.587f;
    p->lumb = 0.114f;
    p->previewscalingfactor = 1.0f;
    p->unit_kernel_multiplier = 1.0f;
    p->cpu_loopstep_mulitplier = p->gpu_loopstep_mulitplier = 10.2375f;
    p->kernel_exponent = 2.0f;
    return p;
}

std::unique_ptr<MP_Params> EngineRecord(int outlineRadius)
{
    auto p = CpuRecord();
    p->unit_kernel_multiplier = 0.5f;
    p->cpu_loopstep_mulitplier = p->gpu_loopstep_mulitplier = 11.375f;
    MP_setKernelSuperquadricTable(outlineRadius, p.get());
    return p;
}

}  // namespace KernelRecords
