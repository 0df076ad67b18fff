// Export of the host document into the exchanged image file: "P6" with 16-bit big-endian samples for 8- and
// 16-bit documents, "PF" with little-endian floats for 32-bit ones, always RGB, top row first, fetched from the
// host one row chunk of at most 1,000 pixels at a time.
#pragma once

#include <cstdint>
#include <functional>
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
// The document's name, the suffix, "." and "ppm" for 8- and 16-bit documents or "pfm" for 32-bit ones; false for
// another depth.
bool tGetExchangedFilename(SGlobals* globals, const char* suffix, std::string& name);
// "Unknown.ppm" or "Unknown.pfm".
bool tGetExportFilename(SGlobals* globals, std::string& name);
std::int16_t tOpenExportFile(SGlobals* globals);
std::int16_t tExportImage(SGlobals* globals);
// One pass over the document with the globals' converter, one row chunk at a time: sets the converter up, checks
// that its document-side plane count is the host's planes or the layer's (outLayerPlanes for the export,
// inLayerPlanes for the import), runs start with the document's size, then step for each chunk from the top row
// down, each followed by the host's cancel check (-128), stopping at the first failure. -50 without a converter,
// when it cannot be set up or its planes differ.
std::int16_t tForEachChunk(SGlobals* globals, bool import, const std::function<std::int16_t(const VPoint&)>& start,
                           const std::function<std::int16_t(const SRegion&)>& step);
// Asks the host for the region as input and output rectangle (rates 1, its planes) through advanceState; -50
// without the callback, else its result.
std::int16_t tRequestRegion(FilterRecord* record, const SRegion& region);
std::int16_t tFetchData(SGlobals* globals, const SRegion& region, const void** data, std::uint32_t* bytes);
std::int16_t tConvertData(SGlobals* globals, const void** data, std::uint32_t* bytes, std::uint32_t pixels);
std::int16_t tWriteToExportFile(SGlobals* globals, const void* data, std::uint32_t length);
std::int16_t tWriteImageHeader(SGlobals* globals, const SImageHeader& header);
std::int16_t tWriteHeaderLine(SGlobals* globals, const char* format, const char* text);
std::int16_t tWriteHeaderLine(SGlobals* globals, const char* format, std::int64_t value);
std::int16_t tCloseExportFile(SGlobals* globals);
bool tCreateConvertBuffer(SGlobals* globals);
void tDestroyConvertBuffer(SGlobals* globals);
// "EXPORT" for plug-in type 0, "FILTER" for 1, "UNKNOWN" for any other.
const char* tGetPluginTypeText(std::uint32_t type);
// Writes the transfer file "Data.lif" into the export folder (not emptied: the export image lies in it) and
// keeps its path in the globals: the declaration and the 12 lines of "General" (source application, plug-in
// type, image count 1, import folder, source path "NA", the image list with the export image, export folder and
// result image name). -50 when the folder, a name or the file cannot be had or the text is not written whole;
// no transfer file is left then.
std::int16_t tWriteXmlFile(SGlobals* globals);
}  // namespace _exp

// Fills a path buffer of the globals (uiMAX_PATH bytes, zero-filled first) with the cleaned export folder and the
// name getName gives; -50 when either cannot be had or the path does not fit.
std::int16_t tSetCleanedFolderPath(char* buffer, bool (*getName)(SGlobals*, std::string&));
// Fills the globals' export image path: the cleaned export folder and "Unknown.ppm" or "Unknown.pfm"; -50 when
// either cannot be had or the path does not fit.
std::int16_t tSetExportFile();
