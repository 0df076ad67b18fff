#pragma once
// CPU kernel dispatcher: runs one kernel by name, or by its table row, with its CPU driver.
#include "MP_KernelTable.h"
#include "MP_Status.h"

struct MP_Params;

// Stores category, progressStart and progressDelta in _category, _progressstart and
// _progressdelta (on every call), then
//   - returns MP_ZEROPOINTER (-2) when source or destination is null;
//   - returns 0 and writes nothing when no kernel of the table has exactly this name (the hidden
//     3D operators, the detail-removal operators and any unknown name);
//   - returns MP_KERNELNOTBUILT and prints one line naming the kernel when its driver is missing;
//   - otherwise returns the status of the kernel's driver, called with the seven image arguments
//     unchanged. source and destination may be the same buffer.
// Width, height, the byte counts and params are the caller's to get right (params non-null).
int MP_UI_executeKernel(const char* name, int width, int height, unsigned short* source, unsigned short* destination,
                        int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params, int category,
                        float progressStart, float progressDelta);

// The same for a row found once at the start of a run (MP_FindRegistryKernel): no name is looked
// up again. A null row, or one that is not in the dispatcher's table (the registry-only names),
// counts as an unknown name.
int MP_UI_executeKernelRow(const MP_KernelEntry* row, int width, int height, unsigned short* source,
                           unsigned short* destination, int sourceBytesPerPixel, int destinationBytesPerPixel,
                           MP_Params* params, int category, float progressStart, float progressDelta);

// The same over a given table of count rows; MP_UI_executeKernel uses the kernel table.
int MP_DispatchKernel(const MP_KernelEntry* table, int count, const char* name, int width, int height,
                      unsigned short* source, unsigned short* destination, int sourceBytesPerPixel,
                      int destinationBytesPerPixel, MP_Params* params, int category, float progressStart,
                      float progressDelta);
