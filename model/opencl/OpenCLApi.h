#pragma once
// The OpenCL entry points the program uses, bound at run time from the OpenCL library.
//
// The program never links the OpenCL library: it opens it with dlopen and resolves exactly the
// 22 functions below into one table. Everything that talks to OpenCL calls through the table, so
// a test can replace single entries (for example to make one call fail with a chosen status).
//
// Plain C++ without Qt: the checker program OpenCLCheck uses the same table.
#include <CL/cl.h>

struct OpenCLApi {
    decltype(&::clGetPlatformIDs) clGetPlatformIDs = nullptr;
    decltype(&::clGetPlatformInfo) clGetPlatformInfo = nullptr;
    decltype(&::clGetDeviceIDs) clGetDeviceIDs = nullptr;
    decltype(&::clGetDeviceInfo) clGetDeviceInfo = nullptr;
    decltype(&::clCreateContext) clCreateContext = nullptr;
    decltype(&::clReleaseContext) clReleaseContext = nullptr;
    decltype(&::clCreateProgramWithSource) clCreateProgramWithSource = nullptr;
    decltype(&::clBuildProgram) clBuildProgram = nullptr;
    decltype(&::clGetProgramBuildInfo) clGetProgramBuildInfo = nullptr;
    decltype(&::clReleaseProgram) clReleaseProgram = nullptr;
    decltype(&::clCreateCommandQueue) clCreateCommandQueue = nullptr;
    decltype(&::clReleaseCommandQueue) clReleaseCommandQueue = nullptr;
    decltype(&::clEnqueueWriteBuffer) clEnqueueWriteBuffer = nullptr;
    decltype(&::clEnqueueReadBuffer) clEnqueueReadBuffer = nullptr;
    decltype(&::clCreateBuffer) clCreateBuffer = nullptr;
    decltype(&::clReleaseMemObject) clReleaseMemObject = nullptr;
    decltype(&::clCreateKernel) clCreateKernel = nullptr;
    decltype(&::clSetKernelArg) clSetKernelArg = nullptr;
    decltype(&::clEnqueueNDRangeKernel) clEnqueueNDRangeKernel = nullptr;
    decltype(&::clReleaseKernel) clReleaseKernel = nullptr;
    decltype(&::clFlush) clFlush = nullptr;
    decltype(&::clFinish) clFinish = nullptr;

    // Number of entry points and their names, in the order they are bound.
    static constexpr int kEntryCount = 22;
    static const char* const kEntryNames[kEntryCount];

    // Address of entry i (0..21) of the table, as an untyped slot; null outside the range.
    void** slot(int i);
    const void* entry(int i) const;

    // True when every entry is bound.
    bool complete() const;
};

// Opens a shared library (dlopen, local binding). Null when it cannot be loaded.
void* OpenCLApi_OpenLibrary(const char* fileName);
// Address of a symbol of an opened library, or null.
void* OpenCLApi_Resolve(void* library, const char* name);
// Binds all 22 entries of api from an opened library; entries that are missing stay null.
// Returns the number of entries bound.
int OpenCLApi_BindAll(OpenCLApi& api, void* library);
