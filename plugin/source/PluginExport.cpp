/*
 * Writes the host's document to an image file and describes that file to the main program in a
 * small XML file. tExportImage creates a converter and tForEachChunk drives it: the header goes
 * out first, then the samples of one row chunk after another are fetched from the host, converted
 * and appended. The file handle, converter and paths live in SGlobals, so tSetExportFile must fill
 * the path before tOpenExportFile, and the file must be open before tExportImage. tForEachChunk,
 * tRequestRegion and tSetCleanedFolderPath also serve the import.
 */
#include "PluginExport.h"

#include <bit>
#include <functional>
#include <new>

#include <sys/stat.h>
#include <unistd.h>

#include "CXml.h"
#include "ConvertBuffer.h"
#include "PluginImport.h"

// The "PF" samples are written as the machine holds them: little-endian on every target of this build.
static_assert(std::endian::native == std::endian::little, "the exported floats are written in the machine's order");

namespace {

constexpr std::int32_t kCoordinateMax = 2147483647;
constexpr std::int32_t kPlaneMax = 32767;
constexpr std::size_t kHeaderLineSize = 33;
constexpr FilterFixed kRateOne = 1 << 16;

std::int32_t capCoordinate(std::uint64_t v)
{
    return v > kCoordinateMax ? kCoordinateMax : static_cast<std::int32_t>(v);
}

}  // namespace

// Clips the chunk to the image and to the range of the field types. With chunks of 1000 in an
// image 2500 wide, chunk 2 starts at 2000 and its right edge of 3000 is cut to 2500. Products and
// sums are formed in 64 bits, so a large index can't wrap before the limits apply.
SRegion::SRegion(std::uint32_t chunk, std::uint32_t chunkWidth, std::uint32_t imageWidth, std::uint32_t row,
                 std::uint32_t firstPlane, std::uint32_t planeCount)
{
    const std::uint64_t left = static_cast<std::uint64_t>(chunk) * chunkWidth;
    std::uint64_t right = left + chunkWidth;
    if (right > imageWidth) right = imageWidth;
    rect.top = capCoordinate(row);
    rect.bottom = capCoordinate(static_cast<std::uint64_t>(row) + 1);
    rect.left = capCoordinate(left);
    rect.right = capCoordinate(right);
    const std::uint64_t lo = firstPlane > kPlaneMax ? kPlaneMax : firstPlane;
    std::uint64_t hi = static_cast<std::uint64_t>(firstPlane) + planeCount;
    // hiPlane is inclusive, so first plane 0 with three planes gives 0 to 2. The zero test keeps
    // the unsigned subtraction from wrapping; a plane count of 0 still ends as a range of one
    // plane, because hi is raised to lo below.
    hi = hi == 0 ? 0 : hi - 1;
    if (hi > kPlaneMax) hi = kPlaneMax;
    if (hi < lo) hi = lo;
    loPlane = static_cast<std::int16_t>(lo);
    hiPlane = static_cast<std::int16_t>(hi);
}

// Negative edges count as 0, and a region that is not exactly one row high has no pixels. A row
// held at the coordinate limit has equal top and bottom, so it gives 0 too.
std::uint32_t SRegion::GetNumPixel() const
{
    const std::int64_t top = rect.top < 0 ? 0 : rect.top, bottom = rect.bottom < 0 ? 0 : rect.bottom;
    const std::int64_t left = rect.left < 0 ? 0 : rect.left, right = rect.right < 0 ? 0 : rect.right;
    if (bottom - top != 1 || right < left) return 0;
    return static_cast<std::uint32_t>(right - left);
}

namespace _exp {

bool tGetExportFolder(std::string& path, bool clean)
{
    path.clear();
    std::string temp;
    if (!_sys::tGetTempFolder(temp)) return false;
    const std::string folder = _hlp::CreatePath(temp, pcEXPORT_FOLDER_NAME);
    if (!_sys::tPathExists(folder)) {
        if (!_sys::tCreateFolder(folder)) return false;
    }
    // The folder receives the document and hands a result back into it: only a folder of this user, never a
    // link planted in its place, and readable by nobody else.
    if (!_sys::IsPrivateFolder(folder) || ::chmod(folder.c_str(), 0700) != 0) return false;
    // Emptying comes after the ownership check, so files are not deleted through a link or in
    // another user's folder.
    if (clean && !_sys::tCleanFolder(folder)) return false;
    path = folder;
    return true;
}

bool tGetExchangedFilename(SGlobals* globals, const char* suffix, std::string& name)
{
    name.clear();
    FilterRecord* record = tCheckGlobals(globals);
    const EImageDepth depth = _sup::tGetImageDepth(record);
    const char* extension = nullptr;
    if (depth == filterImageDepth8 || depth == filterImageDepth16) extension = pcEXPORT_EXTENSION_PPM;
    if (depth == filterImageDepth32) extension = pcEXPORT_EXTENSION_PFM;
    if (extension == nullptr) return false;
    name = _sup::tGetFilename(record) + suffix + cPOINT + extension;
    return true;
}

bool tGetExportFilename(SGlobals* globals, std::string& name) { return tGetExchangedFilename(globals, "", name); }

std::int16_t tOpenExportFile(SGlobals* globals)
{
    tCheckGlobals(globals);
    if (!_sys::SafeCloseFile(globals->exportFile)) return filterOpenErr;
    if (!_sys::tOpenFile(globals->exportFile, globals->exportImagePath, true, true)) return filterOpenErr;
    return filterNoErr;
}

bool tCreateConvertBuffer(SGlobals* globals)
{
    FilterRecord* record = tCheckGlobals(globals);
    // The slot owns its converter, so the earlier one is freed before the pointer is replaced. The
    // 0 below selects the direction from document to file; the import passes 1.
    tDestroyConvertBuffer(globals);
    globals->converter = NewConvertBuffer(_sup::tGetImageMode(record), 0);
    return globals->converter != nullptr;
}

void tDestroyConvertBuffer(SGlobals* globals)
{
    if (globals == nullptr) return;
    delete globals->converter;
    globals->converter = nullptr;
}

std::int16_t tWriteToExportFile(SGlobals* globals, const void* data, std::uint32_t length)
{
    tCheckGlobals(globals);
    if (!_sys::tWriteFile(globals->exportFile, data, length)) return filterWritErr;
    return filterNoErr;
}

namespace {

std::int16_t writeLine(SGlobals* globals, const char* text)
{
    const std::size_t length = _hlp::tStrGetLen(text);
    // Text and line feed together may take 32 bytes, which leaves 31 characters for the text.
    // "65535" goes out as 6 bytes; the closing zero is set in the buffer but not written.
    if (length > kHeaderLineSize - 2) return filterParamErr;
    char line[kHeaderLineSize + 1];
    _hlp::tStrCopy(line, sizeof(line), text);
    line[length] = cLINE_FEED;
    line[length + 1] = cTRAILING_ZERO;
    return tWriteToExportFile(globals, line, static_cast<std::uint32_t>(length + 1));
}

}  // namespace

std::int16_t tWriteHeaderLine(SGlobals* globals, const char* format, const char* text)
{
    char buffer[kHeaderLineSize];
    if (!_hlp::tStrPrintF(buffer, sizeof(buffer), format, text)) return filterParamErr;
    return writeLine(globals, buffer);
}

std::int16_t tWriteHeaderLine(SGlobals* globals, const char* format, std::int64_t value)
{
    char buffer[kHeaderLineSize];
    // The cast matches %lli, because std::int64_t is long on 64-bit Linux and long long is a
    // distinct type.
    if (!_hlp::tStrPrintF(buffer, sizeof(buffer), format, static_cast<long long>(value))) return filterParamErr;
    return writeLine(globals, buffer);
}

std::int16_t tWriteImageHeader(SGlobals* globals, const SImageHeader& header)
{
    tCheckGlobals(globals);
    if (globals->converter == nullptr) return filterParamErr;
    // A line is written only if those before it succeeded, and the first error code is kept. A
    // "P6" header for 1500 by 2 pixels with maximum 65535 becomes four lines, 16 bytes in all.
    std::int16_t result = tWriteHeaderLine(globals, "%s", header.magic.c_str());
    if (result == filterNoErr) result = tWriteHeaderLine(globals, "%lli", std::int64_t{header.width});
    if (result == filterNoErr) result = tWriteHeaderLine(globals, "%lli", std::int64_t{header.height});
    if (result == filterNoErr) result = tWriteHeaderLine(globals, "%lli", std::int64_t{header.maximum});
    return result;
}

std::int16_t tCloseExportFile(SGlobals* globals)
{
    tCheckGlobals(globals);
    return _sys::SafeCloseFile(globals->exportFile) ? filterNoErr : filterParamErr;
}

std::int16_t tRequestRegion(FilterRecord* record, const SRegion& region)
{
    if (record == nullptr) throw eBadParameter;
    // Without the callback nothing can be exchanged (the host gets no further warning on Linux).
    if (record->advanceState == nullptr) return filterParamErr;
    record->inputRate = kRateOne;
    record->maskRate = kRateOne;
    _sup::tSetInRect(record, region.rect);
    record->inLoPlane = region.loPlane;
    record->inHiPlane = region.hiPlane;
    _sup::tSetOutRect(record, region.rect);
    record->outLoPlane = region.loPlane;
    record->outHiPlane = region.hiPlane;
    // The host reads the fields above during this call, so they must be set before it. On success
    // the export takes its samples from inData, and the import fills outData for the same region.
    return record->advanceState();
}

// Hands out the host's own buffer without copying it, so the samples must be used before the next
// advanceState. Both outputs are cleared first and stay null and 0 when the request fails; a
// negative row size is reported as 0 bytes.
std::int16_t tFetchData(SGlobals* globals, const SRegion& region, const void** data, std::uint32_t* bytes)
{
    FilterRecord* record = tCheckGlobals(globals);
    if (data == nullptr || bytes == nullptr) throw eBadParameter;
    *data = nullptr;
    *bytes = 0;
    const std::int16_t result = tRequestRegion(record, region);
    if (result == filterNoErr) {
        *data = record->inData;
        *bytes = record->inRowBytes > 0 ? static_cast<std::uint32_t>(record->inRowBytes) : 0;
    }
    return result;
}

// Replaces the caller's pointer and size: they go in as the host's row and come back as the
// converted samples. The converter has to take the source first, then convert, then give the
// result.
std::int16_t tConvertData(SGlobals* globals, const void** data, std::uint32_t* bytes, std::uint32_t pixels)
{
    tCheckGlobals(globals);
    if (data == nullptr || bytes == nullptr || globals->converter == nullptr) throw eBadParameter;
    IConvertBuffer* converter = globals->converter;
    if (!converter->tSetData(*data, *bytes, pixels)) return filterParamErr;
    if (!converter->tConvertData(pixels)) return filterParamErr;
    if (!converter->tGetData(data, bytes, pixels)) return filterParamErr;
    return filterNoErr;
}

std::int16_t tForEachChunk(SGlobals* globals, bool import, const std::function<std::int16_t(const VPoint&)>& start,
                           const std::function<std::int16_t(const SRegion&)>& step)
{
    FilterRecord* record = tCheckGlobals(globals);
    IConvertBuffer* converter = globals->converter;
    if (converter == nullptr || !converter->tCreate()) return filterParamErr;
    const std::uint32_t chunkWidth = converter->tGetMaxPixel();
    // The document is the converter's destination on import and its source on export, so the plane
    // count compared with the host is taken from that side.
    const std::uint32_t planes = import ? converter->tGetNumDstPlanes() : converter->tGetNumSrcPlanes();
    const std::int16_t layerPlanes = import ? record->inLayerPlanes : record->outLayerPlanes;
    if (chunkWidth == 0) return filterParamErr;
    if (planes != static_cast<std::uint32_t>(record->planes) && planes != static_cast<std::uint32_t>(layerPlanes)) {
        return filterParamErr;
    }
    const VPoint size = _sup::tGetImageSize(record);
    const auto rows = static_cast<std::uint32_t>(size.v);
    const auto columns = static_cast<std::uint32_t>(size.h);
    // Rounds up without adding to columns first, which could overflow: 2500 columns make 2 whole
    // chunks and one of 500, while 2000 make exactly 2.
    const std::uint32_t chunks = columns / chunkWidth + (columns % chunkWidth != 0 ? 1 : 0);
    // start runs after the plane check, so a mismatch writes no header. An error code from it
    // skips both loops, and a document without rows or columns gets start but no step.
    std::int16_t result = start(size);
    for (std::uint32_t row = 0; row < rows && result == filterNoErr; ++row) {
        for (std::uint32_t chunk = 0; chunk < chunks && result == filterNoErr; ++chunk) {
            result = step(SRegion(chunk, chunkWidth, columns, row, 0, planes));
            // The cancel is asked for after a chunk that succeeded, so it can't replace an error
            // code from step.
            if (result == filterNoErr) result = tCheckAbort(globals);
        }
    }
    return result;
}

std::int16_t tExportImage(SGlobals* globals)
{
    tCheckGlobals(globals);
    if (!tCreateConvertBuffer(globals)) return filterParamErr;
    IConvertBuffer* converter = globals->converter;
    const std::int16_t result = tForEachChunk(
        globals, false,
        [&](const VPoint& size) { return tWriteImageHeader(globals, converter->GenDstImageHeader(size)); },
        [&](const SRegion& region) {
            const void* data = nullptr;
            std::uint32_t bytes = 0;
            std::int16_t step = tFetchData(globals, region, &data, &bytes);
            if (step == filterNoErr) step = tConvertData(globals, &data, &bytes, region.GetNumPixel());
            if (step == filterNoErr) step = tWriteToExportFile(globals, data, bytes);
            return step;
        });
    // Runs after an error code as well as after success. It can't come earlier, because both
    // lambdas use the converter.
    tDestroyConvertBuffer(globals);
    return result;
}

const char* tGetPluginTypeText(std::uint32_t type)
{
    if (type == uiPLUGIN_TYPE_EXPORT) return pcEXPORT_PLUGIN;
    if (type == uiPLUGIN_TYPE_FILTER) return pcFILTER_PLUGIN;
    return pcUNKNOWN_PLUGIN_TYPE;
}

std::int16_t tWriteXmlFile(SGlobals* globals)
{
    tCheckGlobals(globals);
    // The export image already lies in the folder: it is not emptied again.
    std::string folder, exportName, importName;
    if (!tGetExportFolder(folder, false)) return filterParamErr;
    if (!tGetExportFilename(globals, exportName) || !_imp::tGetImportFilename(globals, importName)) {
        return filterParamErr;
    }
    const std::string path = _hlp::CreatePath(folder, pcTRANSFER_FILE_NAME);
    // A cut path would name another file: a path that does not fit is refused.
    if (path.size() >= uiMAX_PATH) return filterParamErr;
    CXml xml;
    if (!xml.tCreate(path.c_str())) return filterParamErr;
    // The path is recorded once the file has been created; a failed tStore below blanks it again.
    _hlp::tStrCopy(globals->transferFilePath, uiMAX_PATH, path.c_str());
    const std::string bareFolder = _hlp::RemoveSeparator(folder);
    xml.tAddOpenTag("General", true);
    xml.tAddData("SourceApplication", pcSOURCE_APPLICATION);
    xml.tAddData("PluginType", tGetPluginTypeText(globals->pluginType));
    xml.tAddData("ImageCount", 1);
    // The tags take the main program's view: it imports the image exported here and exports its
    // result under the name tGetImportFilename gives, both in the same folder.
    xml.tAddData("ImportPath", bareFolder.c_str());
    xml.tAddData("SourcePath", pcNO_SOURCE_PATH);
    xml.tAddOpenTag("ImageList", true);
    xml.tAddData("Image0000", exportName.c_str());
    xml.tAddCloseTag("ImageList");
    xml.tAddData("ExportPath", bareFolder.c_str());
    xml.tAddData("ExportImage", importName.c_str());
    xml.tAddCloseTag("General");
    // A file the main program would read only in part is worse than none: an incomplete one is removed and the
    // call fails, so the main program is not started.
    if (!xml.tStore()) {
        xml.Destroy();
        ::unlink(path.c_str());
        _hlp::tMiscFill(globals->transferFilePath, uiMAX_PATH, cTRAILING_ZERO);
        return filterParamErr;
    }
    xml.Destroy();
    return filterNoErr;
}

}  // namespace _exp

// Serves the export and the import path. It empties the folder, so it has to run before either
// image is written there; a later call deletes them. The emptying comes before getName is asked,
// so an unsupported depth still clears the folder.
std::int16_t tSetCleanedFolderPath(char* buffer, bool (*getName)(SGlobals*, std::string&))
{
    tCheckGlobals(spGlobals);
    // Filling with zeros first leaves an empty path on failure, which tOpenImportFile refuses.
    _hlp::tMiscFill(buffer, uiMAX_PATH, cTRAILING_ZERO);
    std::string folder, name;
    if (!_exp::tGetExportFolder(folder, true) || !getName(spGlobals, name)) return filterParamErr;
    const std::string path = _hlp::CreatePath(folder, name);
    // A cut path would name another file: a path that does not fit is refused.
    if (path.size() >= uiMAX_PATH) return filterParamErr;
    _hlp::tStrCopy(buffer, uiMAX_PATH, path.c_str());
    return filterNoErr;
}

std::int16_t tSetExportFile()
{
    tCheckGlobals(spGlobals);
    return tSetCleanedFolderPath(spGlobals->exportImagePath, &_exp::tGetExportFilename);
}
