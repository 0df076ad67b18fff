#pragma once
// State and helpers the OpenCL manager's parts share. Internal to the OpenCLManager façade and its
// parts (OpenCLDeviceSetup, OpenCLKeptBuffers, OpenCLKernelRunner, OpenCLSpeedCheck, OpenCLMessages).
#include <CL/cl.h>

#include <QString>

#include "MP_Settings.h"
#include "MP_Status.h"
#include "OpenCLApi.h"

namespace OpenCLShared {

// The OpenCL entry points of the process (OpenCLManager::api()).
extern OpenCLApi g_api;
// Kernel source path read by init, and the test switch that lets CPU-only kernels run on a device.
extern QString g_kernelSourcePath;
extern bool g_ignoreKernelForcesCPU;

// The separator line of the manager's messages (61 characters).
inline constexpr const char* kSeparator = "_____________________________________________________________";

inline cl_device_type deviceType(unsigned mode)
{
    return mode == MP_CALCMODE_OPENCL_GPU ? CL_DEVICE_TYPE_GPU : CL_DEVICE_TYPE_CPU;
}

// Status of a run from an OpenCL status: allocation failure -1, anything else -6.
inline int runStatus(cl_int status)
{
    return status == CL_MEM_OBJECT_ALLOCATION_FAILURE ? MP_OUTOFMEMORY : MP_OPENCLFAILURE;
}

}  // namespace OpenCLShared
