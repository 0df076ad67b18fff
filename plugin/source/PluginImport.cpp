/*
 * Reads the processed image from its file and puts it back into the host's document. tImportImage
 * frames the work: its start step checks the header and the remaining file length, then
 * _exp::tForEachChunk runs the read, convert and put steps for one row chunk after another. The
 * file offset carries the position from step to step, so samples are consumed in the order they
 * are stored. tSetImportFile must set the path and tOpenImportFile open the file before
 * tImportImage runs.
 */
#include "PluginImport.h"

#include <cerrno>
#include <cstring>
#include <limits>

#include <unistd.h>

#include "ConvertBuffer.h"

namespace {

constexpr std::size_t kHeaderLineSize = 33;

// A decimal number as the C library's atoi reads it (leading white space, a sign, the digits up to the first
// other character), held to the 32-bit range instead of overflowing.
std::int32_t readInteger(const char* text)
{
    const char* p = text;
    while (*p == ' ' || (*p >= '\t' && *p <= '\r')) ++p;
    bool negative = false;
    if (*p == '+' || *p == '-') negative = *p++ == '-';
    std::int64_t value = 0;
    for (; *p >= '0' && *p <= '9'; ++p) {
        // Stops adding digits once the value has passed the 32-bit maximum, though the loop still
        // skips them, so the 64-bit value can't overflow. "99999999999" stays at 9999999999 and is
        // returned as 2147483647.
        if (value <= std::numeric_limits<std::int32_t>::max()) value = value * 10 + (*p - '0');
    }
    if (negative) value = -value;
    if (value > std::numeric_limits<std::int32_t>::max()) return std::numeric_limits<std::int32_t>::max();
    if (value < std::numeric_limits<std::int32_t>::min()) return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(value);
}

// A negative size becomes 0 instead of a huge unsigned number, so it can't match a document that
// has pixels.
std::uint32_t readSize(const char* text)
{
    const std::int32_t v = readInteger(text);
    return v < 0 ? 0 : static_cast<std::uint32_t>(v);
}

// Whether the file holds the rows × columns pixels after the header that has been read.
bool holdsEveryRow(std::int32_t file, std::uint64_t rows, std::uint64_t columns, std::uint64_t pixelSize)
{
    // Seeking by 0 returns the current offset, here the first byte after the header. With 1500 by
    // 2 pixels of 6 bytes and a header of 16 bytes, the file needs at least 18016 bytes; a longer
    // one passes.
    const off_t position = ::lseek(file, 0, SEEK_CUR);
    if (position < 0) return false;
    const std::uint64_t size = _sys::tGetFileSize(file);
    const std::uint64_t needed = rows * columns * pixelSize;
    // The first comparison keeps the unsigned subtraction from wrapping.
    return size >= static_cast<std::uint64_t>(position) && size - static_cast<std::uint64_t>(position) >= needed;
}

}  // namespace

namespace _imp {

bool tGetImportFilename(SGlobals* globals, std::string& name)
{
    return _exp::tGetExchangedFilename(globals, pcPROCESSED_SUFFIX, name);
}

std::int16_t tOpenImportFile(SGlobals* globals)
{
    tCheckGlobals(globals);
    if (!_sys::SafeCloseFile(globals->importFile)) return filterOpenErr;
    // An empty path, as tSetCleanedFolderPath leaves it on failure, is refused before an open is
    // tried.
    if (globals->importImagePath[0] == cTRAILING_ZERO) return filterOpenErr;
    if (!_sys::tOpenFile(globals->importFile, globals->importImagePath, false, false)) return filterOpenErr;
    return filterNoErr;
}

std::int16_t tReadHeaderLine(SGlobals* globals, char* buffer, std::size_t size)
{
    tCheckGlobals(globals);
    if (buffer == nullptr || size == 0) throw eBadParameter;
    _hlp::tMiscFill(buffer, size, cTRAILING_ZERO);
    for (std::size_t i = 0; i < size; ++i) {
        char c = cTRAILING_ZERO;
        // Reading one byte at a time leaves the file offset right behind the separator. After the
        // fourth token that is the first sample, where tReadFromImportFile goes on.
        if (!_sys::tReadFile(globals->importFile, &c, 1)) return filterParamErr;
        // Two separators in a row give an empty token, which reads as 0 in a numeric field.
        if (c == cLINE_FEED || c == cSPACE) {
            buffer[i] = cTRAILING_ZERO;
            return filterNoErr;
        }
        // The last byte stays the terminating zero: a token that fills it has no end within the limit.
        if (i + 1 == size) break;
        buffer[i] = c;
    }
    return filterParamErr;
}

std::int16_t tReadImageHeader(SGlobals* globals, SImageHeader& header)
{
    header.Reset();
    char token[kHeaderLineSize];
    std::int16_t result = tReadHeaderLine(globals, token, sizeof(token));
    if (result != filterNoErr) return result;
    header.magic = token;
    if ((result = tReadHeaderLine(globals, token, sizeof(token))) != filterNoErr) return result;
    header.width = readSize(token);
    if ((result = tReadHeaderLine(globals, token, sizeof(token))) != filterNoErr) return result;
    header.height = readSize(token);
    if ((result = tReadHeaderLine(globals, token, sizeof(token))) != filterNoErr) return result;
    header.maximum = readInteger(token);
    return filterNoErr;
}

std::int16_t tReadFromImportFile(SGlobals* globals, const SRegion& region, IConvertBuffer* converter)
{
    tCheckGlobals(globals);
    if (converter == nullptr) throw eBadParameter;
    const std::uint64_t bytes = static_cast<std::uint64_t>(region.GetNumPixel()) * converter->GetSrcPixelSize();
    // The size is held against the source array first, since a larger read would run past its end.
    if (bytes == 0 || bytes > converter->GetSrcSize()) return filterReadErr;
    if (!_sys::tReadFile(globals->importFile, converter->GetSrcBuffer(), static_cast<std::size_t>(bytes))) {
        return filterReadErr;
    }
    return filterNoErr;
}

std::int16_t tConvertData(SGlobals* globals, const SRegion& region, IConvertBuffer* converter)
{
    tCheckGlobals(globals);
    if (converter == nullptr) throw eBadParameter;
    return converter->tConvertData(region.GetNumPixel()) ? filterNoErr : filterParamErr;
}

std::int16_t tPutData(SGlobals* globals, const SRegion& region, IConvertBuffer* converter)
{
    FilterRecord* record = tCheckGlobals(globals);
    if (converter == nullptr) throw eBadParameter;
    const std::uint64_t bytes = static_cast<std::uint64_t>(region.GetNumPixel()) * converter->GetDstPixelSize();
    if (bytes == 0 || bytes > converter->GetDstSize()) return filterParamErr;
    // The request makes the host supply the output buffer, so outData is looked at after this call
    // and not before.
    const std::int16_t result = _exp::tRequestRegion(record, region);
    if (result != filterNoErr) return result;
    // A host row smaller than the chunk would leave the chunk unwritten while the run reports success.
    if (record->outData == nullptr || record->outRowBytes < 0 ||
        static_cast<std::uint64_t>(record->outRowBytes) < bytes) {
        return filterParamErr;
    }
    // A region is one row high, so a single copy is enough and any padding in outRowBytes is left
    // alone.
    std::memcpy(record->outData, converter->GetDstBuffer(), static_cast<std::size_t>(bytes));
    return filterNoErr;
}

std::int16_t tCloseImportFile(SGlobals* globals)
{
    tCheckGlobals(globals);
    return _sys::SafeCloseFile(globals->importFile) ? filterNoErr : filterParamErr;
}

bool tCreateConvertBuffer(SGlobals* globals)
{
    FilterRecord* record = tCheckGlobals(globals);
    tDestroyConvertBuffer(globals);
    globals->converter = NewConvertBuffer(_sup::tGetImageMode(record), 1);
    return globals->converter != nullptr;
}

// The export and the import share the globals' one converter slot.
void tDestroyConvertBuffer(SGlobals* globals) { _exp::tDestroyConvertBuffer(globals); }

std::int16_t tImportImage(SGlobals* globals)
{
    tCheckGlobals(globals);
    if (!tCreateConvertBuffer(globals)) return filterParamErr;
    IConvertBuffer* converter = globals->converter;
    const auto start = [&](const VPoint& size) {
        SImageHeader header;
        const std::int16_t read = tReadImageHeader(globals, header);
        if (read != filterNoErr) return read;
        // The header must equal the one the converter expects for this document size, so an image
        // of other dimensions or another format is turned away before the host is asked for a
        // region.
        if (!(header == converter->GenSrcImageHeader(size))) return std::int16_t{filterReadErr};
        // A result cut short must not leave the document half replaced: every row is there before the first is
        // put.
        const auto rows = static_cast<std::uint64_t>(size.v), columns = static_cast<std::uint64_t>(size.h);
        if (!holdsEveryRow(globals->importFile, rows, columns, converter->GetSrcPixelSize())) {
            return std::int16_t{filterReadErr};
        }
        return std::int16_t{filterNoErr};
    };
    const std::int16_t result = _exp::tForEachChunk(globals, true, start, [&](const SRegion& region) {
        std::int16_t step = tReadFromImportFile(globals, region, converter);
        if (step == filterNoErr) step = tConvertData(globals, region, converter);
        if (step == filterNoErr) step = tPutData(globals, region, converter);
        return step;
    });
    // Also runs after an error code or a cancel, but not before the loop ends, because both
    // lambdas use the converter.
    tDestroyConvertBuffer(globals);
    return result;
}

}  // namespace _imp

std::int16_t tSetImportFile()
{
    tCheckGlobals(spGlobals);
    // This empties the shared folder too, so it must come before the export image is written, or
    // that image is lost.
    return tSetCleanedFolderPath(spGlobals->importImagePath, &_imp::tGetImportFilename);
}
