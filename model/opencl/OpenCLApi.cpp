/*
 * Fills a table of OpenCL function pointers by symbol name and lets callers walk it by index. A
 * library is opened first, then each name in kEntryNames is resolved and its address written
 * through the slot of the same index. Afterwards complete tells whether any pointer is still null.
 */
#include "OpenCLApi.h"

#include <dlfcn.h>

// The order must match the cases in slot: name i is resolved into slot i, so a swap would put an
// address behind the wrong function type.
const char* const OpenCLApi::kEntryNames[OpenCLApi::kEntryCount] = {
    "clGetPlatformIDs",
    "clGetPlatformInfo",
    "clGetDeviceIDs",
    "clGetDeviceInfo",
    "clCreateContext",
    "clReleaseContext",
    "clCreateProgramWithSource",
    "clBuildProgram",
    "clGetProgramBuildInfo",
    "clReleaseProgram",
    "clCreateCommandQueue",
    "clReleaseCommandQueue",
    "clEnqueueWriteBuffer",
    "clEnqueueReadBuffer",
    "clCreateBuffer",
    "clReleaseMemObject",
    "clCreateKernel",
    "clSetKernelArg",
    "clEnqueueNDRangeKernel",
    "clReleaseKernel",
    "clFlush",
    "clFinish",
};

namespace {

// The table's members in the order of kEntryNames.
template <class T>
void** asSlot(T& member)
{
    return reinterpret_cast<void**>(&member);
}

}  // namespace

void** OpenCLApi::slot(int i)
{
    switch (i) {
    case 0: return asSlot(clGetPlatformIDs);
    case 1: return asSlot(clGetPlatformInfo);
    case 2: return asSlot(clGetDeviceIDs);
    case 3: return asSlot(clGetDeviceInfo);
    case 4: return asSlot(clCreateContext);
    case 5: return asSlot(clReleaseContext);
    case 6: return asSlot(clCreateProgramWithSource);
    case 7: return asSlot(clBuildProgram);
    case 8: return asSlot(clGetProgramBuildInfo);
    case 9: return asSlot(clReleaseProgram);
    case 10: return asSlot(clCreateCommandQueue);
    case 11: return asSlot(clReleaseCommandQueue);
    case 12: return asSlot(clEnqueueWriteBuffer);
    case 13: return asSlot(clEnqueueReadBuffer);
    case 14: return asSlot(clCreateBuffer);
    case 15: return asSlot(clReleaseMemObject);
    case 16: return asSlot(clCreateKernel);
    case 17: return asSlot(clSetKernelArg);
    case 18: return asSlot(clEnqueueNDRangeKernel);
    case 19: return asSlot(clReleaseKernel);
    case 20: return asSlot(clFlush);
    case 21: return asSlot(clFinish);
    default: return nullptr;
    }
}

const void* OpenCLApi::entry(int i) const
{
    // slot itself changes nothing, so casting const away lets one switch serve reading as well.
    void** s = const_cast<OpenCLApi*>(this)->slot(i);
    return s != nullptr ? *s : nullptr;
}

bool OpenCLApi::complete() const
{
    for (int i = 0; i < kEntryCount; ++i)
        if (entry(i) == nullptr) return false;
    return true;
}

void* OpenCLApi_OpenLibrary(const char* fileName)
{
    // dlopen with a null name would return a handle of the main program instead of failing.
    if (fileName == nullptr || *fileName == '\0') return nullptr;
    // RTLD_NOW makes unresolved symbols fail here rather than at a later call.
    return dlopen(fileName, RTLD_NOW | RTLD_LOCAL);
}

void* OpenCLApi_Resolve(void* library, const char* name)
{
    if (library == nullptr || name == nullptr) return nullptr;
    return dlsym(library, name);
}

int OpenCLApi_BindAll(OpenCLApi& api, void* library)
{
    int bound = 0;
    // Goes on past missing symbols and overwrites earlier bindings with null, so a null library
    // clears the table and returns 0.
    for (int i = 0; i < OpenCLApi::kEntryCount; ++i) {
        void* p = OpenCLApi_Resolve(library, OpenCLApi::kEntryNames[i]);
        *api.slot(i) = p;
        if (p != nullptr) ++bound;
    }
    return bound;
}
