// Import of the main program's result image back into the host document: "Unknown_Processed.ppm" ("P6", 16-bit
// big-endian RGB, maximum 65535) for 8- and 16-bit documents, "Unknown_Processed.pfm" ("PF", little-endian float
// RGB, scale -1) for 32-bit ones, top row first. The header must match the document's exactly and the file must
// hold every row before the first row goes into the document; rows are put one chunk of at most 1,000 pixels at
// a time through the host's advanceState.
#pragma once

#include <cstdint>
#include <string>

#include "PluginExport.h"
#include "PluginGlobals.h"

namespace _imp {
// The result image's name: "Unknown_Processed.ppm" or "Unknown_Processed.pfm"; false for an unsupported depth.
bool tGetImportFilename(SGlobals* globals, std::string& name);
// Opens the import image path for reading (closing a file still open first); -23 when either fails (a missing
// result image is not an error of the call: the caller drops the code).
std::int16_t tOpenImportFile(SGlobals* globals);
// The import loop: converter, header check, length check, then each row's chunks read, converted, put and the
// cancel checked. 0; -19 for a header that differs or a file shorter than the document (nothing written then);
// -50 for a converter or plane problem, a header token over 32 characters or cut, or a host row too small; the
// code of advanceState; -128 on a cancel (the rows put so far stay).
std::int16_t tImportImage(SGlobals* globals);
// Reads the four header tokens: magic, width and height (decimal, read as far as they are digits, negative as
// 0) and maximum (read the same way, so "-1.000000" is -1). The first failure of tReadHeaderLine.
std::int16_t tReadImageHeader(SGlobals* globals, SImageHeader& header);
// Reads one token, ended by one line feed or one blank, into the zero-filled buffer of size bytes (at most
// size - 1 characters); -50 when the file ends first or no end comes within size bytes.
std::int16_t tReadHeaderLine(SGlobals* globals, char* buffer, std::size_t size);
// Reads the region's samples into the converter's source array; -19 for an empty or oversized region or a
// short read.
std::int16_t tReadFromImportFile(SGlobals* globals, const SRegion& region, IConvertBuffer* converter);
// Converts the region's pixels; -50 when the converter refuses.
std::int16_t tConvertData(SGlobals* globals, const SRegion& region, IConvertBuffer* converter);
// Asks the host for the region's output buffer and copies the converted chunk into it: -50 for an empty or
// oversized chunk, no advanceState, or an output row smaller than the chunk (nothing copied); else the result of
// advanceState.
std::int16_t tPutData(SGlobals* globals, const SRegion& region, IConvertBuffer* converter);
// Closes the import file if open; -50 when the close fails.
std::int16_t tCloseImportFile(SGlobals* globals);
// The converter from the file's RGB samples to the document's mode (an earlier one is freed first).
bool tCreateConvertBuffer(SGlobals* globals);
void tDestroyConvertBuffer(SGlobals* globals);
}  // namespace _imp

// Fills the globals' import image path: the cleaned export folder and the result image's name; -50 when either
// cannot be had or the path does not fit.
std::int16_t tSetImportFile();
