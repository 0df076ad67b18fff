#include "MP_KernelDispatcher.h"

#include <cstdio>

#include "MP_Status.h"
#include "MP_Task.h"

int MP_DispatchKernel(const MP_KernelEntry* table, int count, const char* name, int width, int height,
                      unsigned short* source, unsigned short* destination, int sourceBytesPerPixel,
                      int destinationBytesPerPixel, MP_Params* params, int category, float progressStart,
                      float progressDelta)
{
    _category = category;
    _progressstart = progressStart;
    _progressdelta = progressDelta;
    if (source == nullptr || destination == nullptr) return MP_ZEROPOINTER;

    const MP_KernelEntry* kernel = MP_FindKernelIn(table, count, name);
    if (kernel == nullptr) return MP_SUCCESS;
    if (kernel->driver == nullptr) {
        std::printf("MP_UI_executeKernel: no CPU driver built for %s\n", kernel->name);
        std::fflush(stdout);
        return MP_KERNELNOTBUILT;
    }
    return kernel->driver(width, height, source, destination, sourceBytesPerPixel, destinationBytesPerPixel, params);
}

int MP_UI_executeKernel(const char* name, int width, int height, unsigned short* source, unsigned short* destination,
                        int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params, int category,
                        float progressStart, float progressDelta)
{
    return MP_DispatchKernel(MP_kernelTable, MP_KERNEL_COUNT, name, width, height, source, destination,
                             sourceBytesPerPixel, destinationBytesPerPixel, params, category, progressStart,
                             progressDelta);
}
