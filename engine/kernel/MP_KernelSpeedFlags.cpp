#include "MP_KernelSpeedFlags.h"

#include <cstring>

int forceCPU_MP_calcPixelColorIntensity = 0;
int forceCPU_MP_calcPixelColorSpaceConversion = 0;
int forceCPU_MP_calcPixelDeNoiseLumHD = 0;
int forceCPU_MP_calcPixelDeNoiseMedian = 0;
int forceCPU_MP_calcPixelHDLumSharpen = 0;
int forceCPU_MP_calcPixelHDRlinear = 0;
int forceCPU_MP_calcPixelHDRloglinear = 0;
int forceCPU_MP_calcPixelHDRlumentropy = 0;
int forceCPU_MP_calcPixelHDRlumrgb = 0;
int forceCPU_MP_calcPixelHDRquadriclinear = 0;
int forceCPU_MP_calcPixelHDRsatlig = 0;
int forceCPU_MP_calcPixelReExposePicture = 0;
int forceCPU_MP_calcPixelSharpen = 0;
int forceCPU_MP_calcPixelSyntheticExposePicture = 0;

namespace {

#define MP_SPEED_FLAG(name, check)                                                               \
    {                                                                                            \
        "MP_calcPixel" #name, "forceCPU_MP_calcPixel" #name, &forceCPU_MP_calcPixel##name, check \
    }

const MP_KernelSpeedFlag kFlags[] = {
    MP_SPEED_FLAG(ReExposePicture, MP_SPEED_REEXPOSE),
    MP_SPEED_FLAG(SyntheticExposePicture, MP_SPEED_SYNTHETIC),
    MP_SPEED_FLAG(ColorIntensity, MP_SPEED_STANDARD),
    MP_SPEED_FLAG(DeNoiseMedian, MP_SPEED_HALF),
    MP_SPEED_FLAG(Sharpen, MP_SPEED_HALF),
    MP_SPEED_FLAG(ColorSpaceConversion, MP_SPEED_COLORSPACE),
    MP_SPEED_FLAG(DeNoiseLumHD, MP_SPEED_DETAIL),
    MP_SPEED_FLAG(HDLumSharpen, MP_SPEED_SAME_AS_ABOVE),
    MP_SPEED_FLAG(HDRlumentropy, MP_SPEED_MERGE),
    MP_SPEED_FLAG(HDRlumrgb, MP_SPEED_MERGE),
    MP_SPEED_FLAG(HDRlinear, MP_SPEED_MERGE),
    MP_SPEED_FLAG(HDRloglinear, MP_SPEED_NOT_MEASURED),
    MP_SPEED_FLAG(HDRquadriclinear, MP_SPEED_MERGE),
    MP_SPEED_FLAG(HDRsatlig, MP_SPEED_MERGE),
};

#undef MP_SPEED_FLAG

}  // namespace

std::span<const MP_KernelSpeedFlag> MP_KernelSpeedFlags() { return kFlags; }

const MP_KernelSpeedFlag* MP_FindKernelSpeedFlag(const char* kernel)
{
    if (kernel == nullptr) return nullptr;
    for (const MP_KernelSpeedFlag& f : kFlags)
        if (std::strcmp(f.kernel, kernel) == 0) return &f;
    return nullptr;
}
