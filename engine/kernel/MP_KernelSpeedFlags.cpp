/*
 * Defines the forceCPU_ integers and lists the ones that kernel table rows carry. SpeedFlags
 * collects the rows that have both a check and a flag, sorts them by iniOrder and builds each
 * kernel.ini key from the row's name. Both public functions read that one list. An entry holds a
 * pointer to the integer itself, so a result written through it is what MP_RowForcesCPU reads
 * next.
 */
#include "MP_KernelSpeedFlags.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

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

// The rows with a speed flag in kernel.ini order, built once from the kernel table.
struct SpeedFlags {
    std::vector<std::string> keys;
    std::vector<MP_KernelSpeedFlag> flags;
    SpeedFlags()
    {
        std::vector<const MP_KernelEntry*> rows;
        for (const MP_KernelEntry& row : MP_kernelTable)
            if (row.speed.check != MP_SPEED_NONE && row.speed.flag != nullptr) rows.push_back(&row);
        std::stable_sort(rows.begin(), rows.end(), [](const MP_KernelEntry* a, const MP_KernelEntry* b) {
            return a->speed.iniOrder < b->speed.iniOrder;
        });
        keys.reserve(rows.size());  // the flags point into the keys
        for (const MP_KernelEntry* row : rows) {
            keys.push_back(std::string("forceCPU_") + row->name);
            flags.push_back({row->name, keys.back().c_str(), row->speed.flag, row->speed.check});
        }
    }
};

const SpeedFlags& speedFlags()
{
    // Built on the first call, once even when several threads arrive together, and kept to the end
    // of the program, so spans, entries and key pointers handed out stay valid while other code
    // runs.
    static const SpeedFlags s;
    return s;
}

}  // namespace

std::span<const MP_KernelSpeedFlag> MP_KernelSpeedFlags() { return speedFlags().flags; }

const MP_KernelSpeedFlag* MP_FindKernelSpeedFlag(const char* kernel)
{
    if (kernel == nullptr) return nullptr;
    for (const MP_KernelSpeedFlag& f : speedFlags().flags)
        if (std::strcmp(f.kernel, kernel) == 0) return &f;
    return nullptr;
}
