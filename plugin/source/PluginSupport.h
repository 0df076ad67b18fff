// The filter's own support layer: the thrown error code, named character and text constants, string and path
// routines (_hlp), files and folders of the system (_sys) and the reading and writing of the host's filter
// record (_sup). Every routine throws eBadParameter for a null or empty pointer or length argument.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "BrelvioFilterHost.h"

// A failed precondition inside the filter; the entry point turns it into the call's result.
enum EError : std::int16_t {
    eBadParameter = filterBadParameterErr,
};

using EImageMode = std::int32_t;
using EImageDepth = std::int32_t;

constexpr char cTRAILING_ZERO = '\0';
constexpr char cPOINT = '.';
constexpr char cSLASH = '/';
constexpr char cSQUARE_BRACKET_OPEN = '[';
constexpr char cSQUARE_BRACKET_CLOSE = ']';
constexpr char cANGLE_BRACKET_OPEN = '<';
constexpr char cANGLE_BRACKET_CLOSE = '>';
constexpr char cEQUAL_SIGN = '=';
constexpr char cUNDERSCORE = '_';
constexpr char cSPACE = ' ';
constexpr char cTAB = '\t';
constexpr char cLINE_FEED = '\n';
// Linux keeps the "/" separator and the "\n" line end: the main program writes plugin.ini with "\n" here.
constexpr char cPATH_SEPARATOR = '/';
constexpr const char* pcPATH_SEPARATOR = "/";
constexpr const char* pcEOL = "\n";
constexpr const char* pcLEGAL_CHARS = "aAbBcCdDeEfFgGhHiIjJkKlLmMnNoOpPqQrRsStTuUvVwWxXyYzZ0123456789+-()_";
constexpr const char* pcUNKNOWN_FILE_NAME = "Unknown";
constexpr const char* pcEXPORT_EXTENSION_PPM = "ppm";
constexpr const char* pcEXPORT_EXTENSION_PFM = "pfm";
constexpr const char* pcFILTER_PLUGIN = "FILTER";
constexpr const char* pcEXPORT_PLUGIN = "EXPORT";
constexpr const char* pcUNKNOWN_PLUGIN_TYPE = "UNKNOWN";
constexpr const char* pcTRANSFER_FILE_NAME = "Data.lif";
constexpr const char* pcPROCESSED_SUFFIX = "_Processed";
constexpr const char* pcSOURCE_APPLICATION = "Photoshop";
constexpr const char* pcNO_SOURCE_PATH = "NA";
// The folder below the user's runtime or cache folder that holds the exchanged files.
constexpr const char* pcEXPORT_FOLDER_NAME = "brelviofilter";

// A rectangle in 32-bit coordinates (bottom and right exclusive) and a point (v rows, h columns).
struct VRect {
    std::int32_t top = 0;
    std::int32_t left = 0;
    std::int32_t bottom = 0;
    std::int32_t right = 0;
};
struct VPoint {
    std::int32_t v = 0;
    std::int32_t h = 0;
};

namespace _hlp {
bool CharIsWhiteSpace(char c);
bool CharIsLegal(char c);
std::string RemoveIllegalChars(const std::string& text);
std::string AddSeparator(const std::string& path);
std::string RemoveSeparator(const std::string& path);
std::string CreatePath(const std::string& folder, const std::string& name);
// The folder's regular files and symbolic links (not followed), by name, in the order the system lists them;
// an empty path or a folder that cannot be opened gives an empty list.
std::vector<std::string> GetFolderEntries(const std::string& folder);
std::size_t tStrGetLen(const char* text);
// Formats into the buffer; its last byte is always zero. False when the text was cut.
bool tStrPrintF(char* buffer, std::size_t size, const char* format, ...) __attribute__((format(printf, 3, 4)));
void tStrCopy(char* destination, std::size_t size, const char* source);
bool tStrCmp(const char* a, const char* b);
// Position of the first c in text, or -1.
std::ptrdiff_t tStrLChar(const char* text, char c);
template <typename T>
void tMiscFill(T* elements, std::size_t count, const T& value)
{
    if (elements == nullptr || count == 0) throw eBadParameter;
    for (std::size_t i = 0; i < count; ++i) elements[i] = value;
}
std::size_t tPointerDiff(const void* a, const void* b);
}  // namespace _hlp

namespace _sys {
// Opens the path: create (create when missing, truncate, mode 0600, never through a symbolic link), write
// (write only, else read only). Only a regular file opens: a FIFO, device or socket is refused at once (one line
// on standard error). The file is -1 on failure.
bool tOpenFile(std::int32_t& file, const char* path, bool create, bool write);
bool SafeCloseFile(std::int32_t& file);
bool tReadFile(std::int32_t file, void* buffer, std::size_t count);
bool tWriteFile(std::int32_t file, const void* data, std::size_t count);
std::uint64_t tGetFileSize(std::int32_t file);
bool tPathExists(const std::string& path);
// Creates the folder with mode 0700.
bool tCreateFolder(const std::string& path);
bool IsFile(const std::string& path);
// Deletes the folder's regular files and symbolic links (a link itself, never its target); sub-folders and
// everything else stay; failures to delete are ignored. False when the folder cannot be opened.
bool tCleanFolder(const std::string& folder);
// The user's runtime folder ($XDG_RUNTIME_DIR, when it is an absolute path of a folder of this user), else the
// cache folder ($XDG_CACHE_HOME when absolute, else $HOME/.cache, created with mode 0700 when missing), without
// a trailing separator. False when there is none.
bool tGetTempFolder(std::string& path);
// True when the path is a folder (not a link to one) owned by this process's user.
bool IsPrivateFolder(const std::string& path);
}  // namespace _sys

namespace _sup {
void tSetInRect(FilterRecord* record, const VRect& rect);
void tSetOutRect(FilterRecord* record, const VRect& rect);
void tSetMaskRect(FilterRecord* record, const VRect& rect);
VPoint tGetImageSize(const FilterRecord* record);
bool tIsRGBMode(const FilterRecord* record);
bool tIsGrayMode(const FilterRecord* record);
EImageMode tGetImageMode(const FilterRecord* record);
EImageDepth tGetImageDepth(const FilterRecord* record);
std::string tGetFilename(const FilterRecord* record);
bool Uses32BitCoordinates(const FilterRecord* record);
}  // namespace _sup

// Planes per pixel of a filter image mode: 3 for the RGB modes, 1 for the grey modes, 0 above 6; mode 0 throws.
std::uint32_t tGetNumPlanes(EImageMode mode);
EImageDepth tGetImageDepth(EImageMode mode);
