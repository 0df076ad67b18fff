// The filter's state: the block the host keeps between calls (SGlobals, in a handle of the host's handle
// procedures) and the process-wide pointers valid only inside one call of the entry point.
#pragma once

#include <cstdint>

#include "BrelvioFilterHost.h"

class IConvertBuffer;

constexpr std::uint32_t uiPLUGIN_TYPE_EXPORT = 0;
constexpr std::uint32_t uiPLUGIN_TYPE_FILTER = 1;
constexpr std::uint32_t uiMAX_PATH = 1025;

struct SGlobals {
    std::int16_t* result;        // the host's result word of the current call
    FilterRecord* filterRecord;  // the host's record of the current call
    std::uint32_t pluginType;    // 1: filter
    std::int32_t exportFile;     // -1 when closed
    std::int32_t importFile;     // -1 when closed
    IConvertBuffer* converter;   // owned; null when none
    char exportImagePath[uiMAX_PATH];
    char importImagePath[uiMAX_PATH];
    char transferFilePath[uiMAX_PATH];

    // Initialises a newly allocated block: filter type, both files closed, no converter, empty paths.
    static void tCB_Init(SGlobals* globals);
};

// Valid only inside one call of the entry point (reset at its start and end); the host calls one at a time.
extern FilterRecord* gFilterRecord;
extern std::intptr_t* gppDataHandle;
extern std::int16_t* gpResult;
extern void* sSPBasic;
extern SGlobals* spGlobals;
extern bool sbAllocated;

// The globals' filter record; throws eBadParameter when the globals or their record are null.
FilterRecord* tCheckGlobals(SGlobals* globals);
// -128 when the host's abortProc reports a cancel, else 0.
std::int16_t tCheckAbort(SGlobals* globals);
// Stores a step's non-zero result in the host's result word while the word is still 0: the first failure of a
// call is the one the host sees.
void tStoreResult(std::int16_t code);
// Empties the host's input, output and mask rectangles; -50 without globals or record.
std::int16_t SetFinished();
