// Export of the host document into the exchanged image file: "P6" with 16-bit big-endian samples for 8- and
// 16-bit documents, "PF" with little-endian floats for 32-bit ones, always RGB, top row first, fetched from the
// host one row chunk of at most 1,000 pixels at a time.
#pragma once

#include <cstdint>
#include <string>

#include "ConvertBuffer.h"
#include "PluginGlobals.h"
#include "PluginSupport.h"

// One chunk of the image exchanged with the host: one row, planes low to high (inclusive).
struct SRegion {
    VRect rect;
    std::int16_t loPlane = 0;
    std::int16_t hiPlane = 0;

    SRegion(std::uint32_t chunk, std::uint32_t chunkWidth, std::uint32_t imageWidth, std::uint32_t row,
            std::uint32_t firstPlane, std::uint32_t planeCount);
    std::uint32_t GetNumPixel() const;
};

namespace _exp {
// The export folder (the temporary folder's "brelviofilter"), created with mode 0700 when missing; refused
// unless it is a folder of this user and not a link; with clean, its files are deleted first.
bool tGetExportFolder(std::string& path, bool clean);
bool tGetExportFilename(SGlobals* globals, std::string& name);
std::int16_t tOpenExportFile(SGlobals* globals);
std::int16_t tExportImage(SGlobals* globals);
std::int16_t tFetchData(SGlobals* globals, const SRegion& region, const void** data, std::uint32_t* bytes);
std::int16_t tConvertData(SGlobals* globals, const void** data, std::uint32_t* bytes, std::uint32_t pixels);
std::int16_t tWriteToExportFile(SGlobals* globals, const void* data, std::uint32_t length);
std::int16_t tWriteImageHeader(SGlobals* globals, const SImageHeader& header);
std::int16_t tWriteHeaderLine(SGlobals* globals, const char* format, const char* text);
std::int16_t tWriteHeaderLine(SGlobals* globals, const char* format, std::int64_t value);
std::int16_t tCloseExportFile(SGlobals* globals);
bool tCreateConvertBuffer(SGlobals* globals);
void tDestroyConvertBuffer(SGlobals* globals);
}  // namespace _exp

// Fills the globals' export image path: the cleaned export folder and "Unknown.ppm" or "Unknown.pfm"; -50 when
// either cannot be had or the path does not fit.
std::int16_t tSetExportFile();
