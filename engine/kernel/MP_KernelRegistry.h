#pragma once
// Kernel registry: what the rest of the engine needs to know about a kernel, by its name, before
// it runs it. All answers come from the kernel table (MP_KernelTable.h); a name the table does not
// hold gets each function's default (importance 3, multiplier 1, rows -1, kernel size 500, allows
// scaling 1, every flag 0, execution needed 1, no slow-GPU demand). A null name counts as unknown.
//
// The functions that take an MP_Params only read it; a null record reads as all zeros.
// Any thread may call them.
#include <cstddef>

#include "MP_KernelSpeedFlags.h"  // the forceCPU_ flags of MP_CPU_BENCHMARK rows

struct MP_Params;

int MP_UI_getKernelImportance(const char* name);
float MP_UI_getSpecificKernelMultiplier(const char* name);
int MP_UI_getKernelGeometryIndex(const char* name);
int MP_UI_getKernelSplineIndex(const char* name);
int MP_UI_getKernelSize(const char* name, const MP_Params* params);
int MP_UI_checkKernelAllowsScaling(const char* name);
int MP_UI_checkKernelIsDetailRemove(const char* name);
int MP_UI_checkKernelIsFocusStacking(const char* name);
int MP_UI_checkKernelIsOriginalBlend(const char* name);
int MP_UI_checkKernelIsTonemapping(const char* name);
int MP_UI_checkKernelForcesCPU(const char* name);
int MP_UI_checkKernelNeedFullSize(const char* name);
// 0 when the record's values make the kernel a no-op, else 1.
int MP_UI_isKernelExecutionNeeded(const char* name, const MP_Params* params);
int MP_UI_checkKernelForcesSlowGPUExecution(const char* name, const MP_Params* params);
// Pixels per OpenCL work pack: from the scaled kernel size and kernel_exponent, or the slow-GPU
// demand, clamped to 2..256, times MP_UI_GetPixelPerKernelPack() (saturated at INT_MAX).
int MP_UI_getMaxPixelPerKernel(const char* name, const MP_Params* params);

// The same answers for a table row found once at the start of a run (MP_FindRegistryKernel); a
// null row answers as an unknown name. The name forms above look the row up and call these.
struct MP_KernelEntry;
int MP_RowKernelSize(const MP_KernelEntry* row, const MP_Params* params);
int MP_RowHasFlag(const MP_KernelEntry* row, unsigned flag);  // 1 when the row carries the MP_KFLAG_ flag
int MP_RowForcesCPU(const MP_KernelEntry* row);
int MP_RowExecutionNeeded(const MP_KernelEntry* row, const MP_Params* params);
int MP_RowForcesSlowGPU(const MP_KernelEntry* row, const MP_Params* params);
int MP_RowMaxPixelPerKernel(const MP_KernelEntry* row, const MP_Params* params);

// Kernel names are read from definition, preset and project files. Every fixed-size copy of one
// is MP_KERNEL_NAME_SIZE bytes (255 characters and the terminator) and goes through
// MP_CopyKernelName. The longest real kernel name is far shorter.
inline constexpr std::size_t MP_KERNEL_NAME_SIZE = 256;

// Copies name into dst of dstSize bytes, cut to dstSize - 1 characters and always terminated
// (a null name gives an empty string). Returns 1 when the whole name fit, 0 when it was cut or is
// null, -2 when dst is null or dstSize is 0 (nothing written).
int MP_CopyKernelName(char* dst, std::size_t dstSize, const char* name);
template <std::size_t N>
int MP_CopyKernelName(char (&dst)[N], const char* name)
{
    return MP_CopyKernelName(dst, N, name);
}
