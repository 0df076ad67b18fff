#include "MP_KernelDispatcher.h"

#include <cstdio>
#include <functional>

#include "MP_Params.h"
#include "MP_Status.h"
#include "MP_Task.h"

namespace {

// Runs a row found in the dispatcher's table (null: no such kernel).
int runRow(const MP_KernelEntry* kernel, int width, int height, unsigned short* source, unsigned short* destination,
           int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params, int category, float progressStart,
           float progressDelta)
{
    _category = category;
    _progressstart = progressStart;
    _progressdelta = progressDelta;
    if (source == nullptr || destination == nullptr) return MP_ZEROPOINTER;
    if (kernel == nullptr) return MP_SUCCESS;
    if (kernel->driver == nullptr) {
        std::printf("MP_UI_executeKernel: no CPU driver built for %s\n", kernel->name);
        std::fflush(stdout);
        return MP_KERNELNOTBUILT;
    }
    // The record's geometry count is the call's: the number of the last set in use, as the caller
    // completed it. A driver's own geometry preparation counts the sets for its passes; the caller
    // gets its record back with the call's value.
    const int geometryNeeded = params != nullptr ? params->geometry_needed : 0;
    const int status =
        kernel->driver(width, height, source, destination, sourceBytesPerPixel, destinationBytesPerPixel, params);
    if (params != nullptr) params->geometry_needed = geometryNeeded;
    return status;
}

}  // namespace

int MP_DispatchKernel(const MP_KernelEntry* table, int count, const char* name, int width, int height,
                      unsigned short* source, unsigned short* destination, int sourceBytesPerPixel,
                      int destinationBytesPerPixel, MP_Params* params, int category, float progressStart,
                      float progressDelta)
{
    return runRow(MP_FindKernelIn(table, count, name), width, height, source, destination, sourceBytesPerPixel,
                  destinationBytesPerPixel, params, category, progressStart, progressDelta);
}

int MP_UI_executeKernelRow(const MP_KernelEntry* row, int width, int height, unsigned short* source,
                           unsigned short* destination, int sourceBytesPerPixel, int destinationBytesPerPixel,
                           MP_Params* params, int category, float progressStart, float progressDelta)
{
    // Rows outside the dispatcher's table (the registry-only names) have nothing to run, as their
    // names have not.
    const std::less<const MP_KernelEntry*> before;
    const bool dispatched =
        row != nullptr && !before(row, MP_kernelTable) && before(row, MP_kernelTable + MP_KERNEL_COUNT);
    return runRow(dispatched ? row : nullptr, width, height, source, destination, sourceBytesPerPixel,
                  destinationBytesPerPixel, params, category, progressStart, progressDelta);
}

int MP_UI_executeKernel(const char* name, int width, int height, unsigned short* source, unsigned short* destination,
                        int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params, int category,
                        float progressStart, float progressDelta)
{
    return runRow(MP_FindKernel(name), width, height, source, destination, sourceBytesPerPixel,
                  destinationBytesPerPixel, params, category, progressStart, progressDelta);
}
