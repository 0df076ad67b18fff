#pragma once
// The kernel speed flags: one per kernel whose choice between the CPU code and the OpenCL device
// a speed measurement makes at first start. The list is derived from the kernel table's rows (their
// speed entry: check, place in kernel.ini, flag); the registry, the kernel.ini code and the speed
// measurement all iterate it. A flag is declared here and given to its row.
#include <span>

#include "MP_KernelTable.h"

// Benchmark results: 1 = run the kernel on the CPU, 0 = OpenCL allowed (start value). The
// registry consults all but the ColorIntensity and Sharpen flags (those kernels are CPU-only).
extern int forceCPU_MP_calcPixelColorIntensity;
extern int forceCPU_MP_calcPixelColorSpaceConversion;
extern int forceCPU_MP_calcPixelDeNoiseLumHD;
extern int forceCPU_MP_calcPixelDeNoiseMedian;
extern int forceCPU_MP_calcPixelHDLumSharpen;
extern int forceCPU_MP_calcPixelHDRlinear;
extern int forceCPU_MP_calcPixelHDRloglinear;
extern int forceCPU_MP_calcPixelHDRlumentropy;
extern int forceCPU_MP_calcPixelHDRlumrgb;
extern int forceCPU_MP_calcPixelHDRquadriclinear;
extern int forceCPU_MP_calcPixelHDRsatlig;
extern int forceCPU_MP_calcPixelReExposePicture;
extern int forceCPU_MP_calcPixelSharpen;
extern int forceCPU_MP_calcPixelSyntheticExposePicture;

struct MP_KernelSpeedFlag {
    const char* kernel;  // kernel name
    const char* iniKey;  // key in kernel.ini
    int* flag;
    MP_SpeedCheck check;
};

// The flags in the order of kernel.ini.
std::span<const MP_KernelSpeedFlag> MP_KernelSpeedFlags();
// The row of a kernel name; null when the kernel has no speed flag (or name is null).
const MP_KernelSpeedFlag* MP_FindKernelSpeedFlag(const char* kernel);
