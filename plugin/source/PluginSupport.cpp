#include "PluginSupport.h"

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

void requirePointer(const void* p)
{
    if (p == nullptr) throw eBadParameter;
}

// The one line the filter writes for a path it does not open.
void logSkipped(const char* path) { std::fprintf(stderr, "Brelvio filter: skipped, not a regular file: %s\n", path); }

bool isAbsoluteFolder(const char* path)
{
    struct stat s {};
    return path != nullptr && path[0] == cSLASH && ::stat(path, &s) == 0 && S_ISDIR(s.st_mode);
}

}  // namespace

namespace _hlp {

bool CharIsWhiteSpace(char c) { return c == cSPACE || c == cTAB; }

bool CharIsLegal(char c) { return c != cTRAILING_ZERO && std::strchr(pcLEGAL_CHARS, c) != nullptr; }

std::string RemoveIllegalChars(const std::string& text)
{
    std::string result = text;
    for (char& c : result) {
        if (!CharIsLegal(c)) c = cUNDERSCORE;
    }
    return result;
}

std::string AddSeparator(const std::string& path)
{
    if (path.empty() || path.back() == cPATH_SEPARATOR) return path;
    return path + cPATH_SEPARATOR;
}

std::string RemoveSeparator(const std::string& path)
{
    if (!path.empty() && path.back() == cPATH_SEPARATOR) return path.substr(0, path.size() - 1);
    return path;
}

std::string CreatePath(const std::string& folder, const std::string& name) { return AddSeparator(folder) + name; }

std::vector<std::string> GetFolderEntries(const std::string& folder)
{
    std::vector<std::string> names;
    if (folder.empty()) return names;
    DIR* dir = ::opendir(folder.c_str());
    if (dir == nullptr) return names;
    const int dirFile = ::dirfd(dir);
    while (const dirent* entry = ::readdir(dir)) {
        if (std::strcmp(entry->d_name, ".") == 0 || std::strcmp(entry->d_name, "..") == 0) continue;
        struct stat s {};
        if (::fstatat(dirFile, entry->d_name, &s, AT_SYMLINK_NOFOLLOW) != 0) continue;
        if (S_ISREG(s.st_mode) || S_ISLNK(s.st_mode)) names.emplace_back(entry->d_name);
    }
    ::closedir(dir);
    return names;
}

std::size_t tStrGetLen(const char* text)
{
    requirePointer(text);
    return std::strlen(text);
}

bool tStrPrintF(char* buffer, std::size_t size, const char* format, ...)
{
    requirePointer(buffer);
    requirePointer(format);
    if (size == 0) throw eBadParameter;
    std::va_list values;
    va_start(values, format);
    const int n = std::vsnprintf(buffer, size, format, values);
    va_end(values);
    buffer[size - 1] = cTRAILING_ZERO;
    return n >= 0 && static_cast<std::size_t>(n) < size;
}

void tStrCopy(char* destination, std::size_t size, const char* source)
{
    requirePointer(destination);
    requirePointer(source);
    if (size == 0) throw eBadParameter;
    std::size_t n = std::strlen(source);
    if (n > size - 1) n = size - 1;
    std::memcpy(destination, source, n);
    destination[n] = cTRAILING_ZERO;
    destination[size - 1] = cTRAILING_ZERO;
}

bool tStrCmp(const char* a, const char* b)
{
    requirePointer(a);
    requirePointer(b);
    return std::strcmp(a, b) == 0;
}

std::ptrdiff_t tStrLChar(const char* text, char c)
{
    requirePointer(text);
    const char* p = std::strchr(text, c);
    return p == nullptr ? -1 : p - text;
}

std::size_t tPointerDiff(const void* a, const void* b)
{
    requirePointer(a);
    requirePointer(b);
    const auto x = reinterpret_cast<std::uintptr_t>(a);
    const auto y = reinterpret_cast<std::uintptr_t>(b);
    return x > y ? x - y : y - x;
}

}  // namespace _hlp

namespace _sys {

bool tOpenFile(std::int32_t& file, const char* path, bool create, bool write)
{
    requirePointer(path);
    if (path[0] == cTRAILING_ZERO) throw eBadParameter;
    // Only a regular file: a FIFO, device or socket in its place would make the open or the reads wait for ever
    // or never end. Its type is checked before the open and on the open file, and the open itself never waits.
    struct stat s {};
    file = -1;
    if (::stat(path, &s) == 0 && !S_ISREG(s.st_mode)) {
        logSkipped(path);
        return false;
    }
    int flags = O_CLOEXEC | O_NONBLOCK | (write ? O_WRONLY : O_RDONLY);
    // A created file is the filter's own: a link planted in its place is never followed.
    if (create) flags |= O_CREAT | O_TRUNC | O_NOFOLLOW;
    do {
        file = ::open(path, flags, 0600);
    } while (file < 0 && errno == EINTR);
    if (file < 0) {
        file = -1;
        return false;
    }
    if (::fstat(file, &s) != 0 || !S_ISREG(s.st_mode)) {
        logSkipped(path);
        ::close(file);
        file = -1;
        return false;
    }
    const int status = ::fcntl(file, F_GETFL);
    if (status >= 0) ::fcntl(file, F_SETFL, status & ~O_NONBLOCK);
    return true;
}

bool SafeCloseFile(std::int32_t& file)
{
    if (file == -1) return true;
    const bool closed = ::close(file) == 0;
    file = -1;
    return closed;
}

bool tReadFile(std::int32_t file, void* buffer, std::size_t count)
{
    requirePointer(buffer);
    if (count == 0) throw eBadParameter;
    auto* p = static_cast<char*>(buffer);
    while (count > 0) {
        const ssize_t n = ::read(file, p, count);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        p += n;
        count -= static_cast<std::size_t>(n);
    }
    return true;
}

bool tWriteFile(std::int32_t file, const void* data, std::size_t count)
{
    requirePointer(data);
    if (count == 0) throw eBadParameter;
    const auto* p = static_cast<const char*>(data);
    while (count > 0) {
        const ssize_t n = ::write(file, p, count);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        p += n;
        count -= static_cast<std::size_t>(n);
    }
    return true;
}

std::uint64_t tGetFileSize(std::int32_t file)
{
    const off_t current = ::lseek(file, 0, SEEK_CUR);
    if (current < 0) return 0;
    const off_t end = ::lseek(file, 0, SEEK_END);
    if (::lseek(file, current, SEEK_SET) < 0 || end < 0) return 0;
    return static_cast<std::uint64_t>(end);
}

bool tPathExists(const std::string& path)
{
    if (path.empty()) throw eBadParameter;
    const std::string bare = _hlp::RemoveSeparator(path);
    struct stat s {};
    return ::lstat(bare.empty() ? pcPATH_SEPARATOR : bare.c_str(), &s) == 0;
}

bool tCreateFolder(const std::string& path)
{
    if (path.empty()) throw eBadParameter;
    return ::mkdir(path.c_str(), 0700) == 0;
}

bool IsFile(const std::string& path)
{
    if (path.empty()) throw eBadParameter;
    struct stat s {};
    if (::lstat(path.c_str(), &s) != 0) return false;
    return S_ISREG(s.st_mode) || S_ISLNK(s.st_mode) || S_ISSOCK(s.st_mode) || S_ISFIFO(s.st_mode);
}

bool tCleanFolder(const std::string& folder)
{
    if (folder.empty()) throw eBadParameter;
    // The folder is opened once, without following a link, and every entry is removed relative to it, so a
    // folder swapped for a link meanwhile is never entered.
    const int dirFile = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (dirFile < 0) return false;
    DIR* dir = ::fdopendir(dirFile);
    if (dir == nullptr) {
        ::close(dirFile);
        return false;
    }
    std::vector<std::string> names;
    while (const dirent* entry = ::readdir(dir)) {
        if (std::strcmp(entry->d_name, ".") == 0 || std::strcmp(entry->d_name, "..") == 0) continue;
        struct stat s {};
        if (::fstatat(dirFile, entry->d_name, &s, AT_SYMLINK_NOFOLLOW) != 0) continue;
        if (S_ISREG(s.st_mode) || S_ISLNK(s.st_mode)) names.emplace_back(entry->d_name);
    }
    for (const std::string& name : names) ::unlinkat(dirFile, name.c_str(), 0);
    ::closedir(dir);
    return true;
}

bool tGetTempFolder(std::string& path)
{
    path.clear();
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (isAbsoluteFolder(runtime) && IsPrivateFolder(runtime)) {
        path = _hlp::RemoveSeparator(runtime);
        return !path.empty();
    }
    std::string cache;
    const char* cacheHome = std::getenv("XDG_CACHE_HOME");
    const char* home = std::getenv("HOME");
    if (cacheHome != nullptr && cacheHome[0] == cSLASH) {
        cache = cacheHome;
    } else if (home != nullptr && home[0] == cSLASH) {
        cache = _hlp::CreatePath(home, ".cache");
    } else {
        return false;
    }
    cache = _hlp::RemoveSeparator(cache);
    if (cache.empty()) return false;
    if (!isAbsoluteFolder(cache.c_str()) && !tCreateFolder(cache)) return false;
    path = cache;
    return true;
}

bool IsPrivateFolder(const std::string& path)
{
    if (path.empty()) throw eBadParameter;
    struct stat s {};
    const std::string bare = _hlp::RemoveSeparator(path);
    if (::lstat(bare.c_str(), &s) != 0) return false;
    return S_ISDIR(s.st_mode) && s.st_uid == ::geteuid();
}

}  // namespace _sys

namespace _sup {

bool Uses32BitCoordinates(const FilterRecord* record)
{
    requirePointer(record);
    return record->bigDocumentData != nullptr && record->bigDocumentData->PluginUsing32BitCoordinates != 0;
}

namespace {

std::int16_t to16(std::int32_t v)
{
    if (v > INT16_MAX) return INT16_MAX;
    if (v < INT16_MIN) return INT16_MIN;
    return static_cast<std::int16_t>(v);
}

void setRect(FilterRecord* record, FilterRect32 FilterBigDocument::*big, FilterRect16 FilterRecord::*small,
             const VRect& rect)
{
    if (Uses32BitCoordinates(record)) {
        record->bigDocumentData->*big = FilterRect32{rect.top, rect.left, rect.bottom, rect.right};
    } else {
        record->*small = FilterRect16{to16(rect.top), to16(rect.left), to16(rect.bottom), to16(rect.right)};
    }
}

}  // namespace

void tSetInRect(FilterRecord* record, const VRect& rect)
{
    setRect(record, &FilterBigDocument::inRect32, &FilterRecord::inRect, rect);
}

void tSetOutRect(FilterRecord* record, const VRect& rect)
{
    setRect(record, &FilterBigDocument::outRect32, &FilterRecord::outRect, rect);
}

void tSetMaskRect(FilterRecord* record, const VRect& rect)
{
    setRect(record, &FilterBigDocument::maskRect32, &FilterRecord::maskRect, rect);
}

VPoint tGetImageSize(const FilterRecord* record)
{
    VPoint size;
    if (Uses32BitCoordinates(record)) {
        size.v = record->bigDocumentData->imageSize32.v;
        size.h = record->bigDocumentData->imageSize32.h;
    } else {
        size.v = record->imageSize.v;
        size.h = record->imageSize.h;
    }
    if (size.v < 0) size.v = 0;
    if (size.h < 0) size.h = 0;
    return size;
}

bool tIsRGBMode(const FilterRecord* record)
{
    requirePointer(record);
    const std::int16_t m = record->imageMode;
    return (m == hostModeRGBColor || m == hostModeRGB48 || m == hostModeRGB96) && record->planes > 2;
}

bool tIsGrayMode(const FilterRecord* record)
{
    requirePointer(record);
    const std::int16_t m = record->imageMode;
    return (m == hostModeGrayScale || m == hostModeGray16 || m == hostModeGray32) && record->planes > 0;
}

EImageMode tGetImageMode(const FilterRecord* record)
{
    requirePointer(record);
    EImageMode first = filterImageModeNone;
    if (tIsRGBMode(record)) {
        first = filterImageModeRGB8;
    } else if (tIsGrayMode(record)) {
        first = filterImageModeGray8;
    } else {
        return filterImageModeNone;
    }
    switch (record->depth) {
    case 8: return first;
    case 16: return first + 1;
    case 32: return first + 2;
    default: return filterImageModeNone;
    }
}

EImageDepth tGetImageDepth(const FilterRecord* record) { return ::tGetImageDepth(tGetImageMode(record)); }

std::string tGetFilename(const FilterRecord* record)
{
    requirePointer(record);
    return _hlp::RemoveIllegalChars(pcUNKNOWN_FILE_NAME);
}

}  // namespace _sup

std::uint32_t tGetNumPlanes(EImageMode mode)
{
    switch (mode) {
    case filterImageModeRGB8:
    case filterImageModeRGB16:
    case filterImageModeRGB32: return 3;
    case filterImageModeGray8:
    case filterImageModeGray16:
    case filterImageModeGray32: return 1;
    case filterImageModeNone: throw eBadParameter;
    default: return 0;
    }
}

EImageDepth tGetImageDepth(EImageMode mode)
{
    switch (mode) {
    case filterImageModeRGB8:
    case filterImageModeGray8: return filterImageDepth8;
    case filterImageModeRGB16:
    case filterImageModeGray16: return filterImageDepth16;
    case filterImageModeRGB32:
    case filterImageModeGray32: return filterImageDepth32;
    default: return filterImageDepthNone;
    }
}
