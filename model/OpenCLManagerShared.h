#pragma once
// State and helpers the OpenCL manager's files share. Internal to OpenCLManager.cpp,
// OpenCLDeviceSetup.cpp, OpenCLKernelRunner.cpp and OpenCLSpeedCheck.cpp.
#include <CL/cl.h>

#include <QString>

#include "MP_Settings.h"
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

}  // namespace OpenCLShared
