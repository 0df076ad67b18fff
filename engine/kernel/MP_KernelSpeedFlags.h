#pragma once
// The kernel speed flags: one row per kernel whose choice between the CPU code and the OpenCL
// device a speed measurement makes at first start. The registry, the kernel.ini code and the
// speed measurement all iterate this one table; a flag is added here and nowhere else.
#include <span>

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

// How the speed measurement runs a kernel (rows on top of its standard rows, picture, transfers).
enum MP_SpeedCheck : unsigned char {
    MP_SPEED_REEXPOSE,       // p[0][0] = p[1][0] = 0.5
    MP_SPEED_SYNTHETIC,      // p[1][0] = 0.5
    MP_SPEED_STANDARD,       // the standard rows only
    MP_SPEED_HALF,           // p[0][0] = 0.5
    MP_SPEED_COLORSPACE,     // p[0][0..8] = 0.5
    MP_SPEED_MERGE,          // the colour-space rows, then the merge rows; weight map, with transfers
    MP_SPEED_DETAIL,         // the merge rows, then the detail rows; a 500-pixel square
    MP_SPEED_SAME_AS_ABOVE,  // not measured: takes the result of the row above
    MP_SPEED_NOT_MEASURED,   // not measured: 0
};

struct MP_KernelSpeedFlag {
    const char* kernel;  // kernel name
    const char* iniKey;  // key in kernel.ini
    int* flag;
    MP_SpeedCheck check;
};

// The rows in the order of kernel.ini.
std::span<const MP_KernelSpeedFlag> MP_KernelSpeedFlags();
// The row of a kernel name; null when the kernel has no speed flag (or name is null).
const MP_KernelSpeedFlag* MP_FindKernelSpeedFlag(const char* kernel);
