#include "CheckedDecode.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <string_view>
#include <vector>

#include <FreeImage.h>

#include "PlatformFile.h"

namespace CheckedDecode {

namespace {

// The longest line the library's Radiance reader takes, without its line end.
constexpr std::size_t kRadianceLine = 255;
// How much of a file the parsers look at: any-map numbers come first; a Radiance header of more
// than a few hundred lines is no header.
constexpr std::size_t kAnyMapHead = 4096;
constexpr std::size_t kRadianceHead = 65536;

// Messages of the image library arrive on the thread that decodes; each thread counts its own.
thread_local int t_libraryMessages = 0;

void libraryMessage(FREE_IMAGE_FORMAT format, const char* message)
{
    ++t_libraryMessages;
    std::printf("Image library (%s): %s\n",
                FreeImage_GetFormatFromFIF(format) ? FreeImage_GetFormatFromFIF(format) : "-", message ? message : "");
}

std::vector<char> readHead(const char* path, std::size_t bytes)
{
    std::vector<char> head(bytes);
    const int fd = Platform::OpenRegularFile(path);
    if (fd < 0) return {};
    std::FILE* f = ::fdopen(fd, "rb");
    if (!f) {
        ::close(fd);
        return {};
    }
    head.resize(std::fread(head.data(), 1, bytes, f));
    std::fclose(f);
    return head;
}

bool isBlank(char c) { return c == ' ' || c == '\t'; }

// A plain decimal number from 1 to 2^31 - 1 at text[at], at moved behind it; false otherwise.
bool side(std::string_view text, std::size_t& at, long long& value)
{
    value = 0;
    const std::size_t first = at;
    while (at < text.size() && std::isdigit(static_cast<unsigned char>(text[at]))) {
        value = value * 10 + (text[at++] - '0');
        if (value > INT32_MAX) return false;  // the library would wrap it
    }
    return at > first && value > 0;
}

}  // namespace

void InstallMessageHandler()
{
    static std::once_flag once;
    std::call_once(once, [] { FreeImage_SetOutputMessage(libraryMessage); });
}

bool ParseAnyMap(const char* data, std::size_t size, SHeader& header)
{
    const std::string_view head(data, size);
    if (head.size() < 2 || head[0] != 'P' || head[1] < '1' || head[1] > '6') return false;
    const int kind = head[1] - '0';
    const bool bitmap = kind == 1 || kind == 4, grey = kind == 2 || kind == 5;
    long long values[3] = {0, 0, 0};
    const int wanted = bitmap ? 2 : 3;
    std::size_t at = 2;
    for (int v = 0; v < wanted; ++v) {
        // White space and comments up to the number.
        while (at < head.size() && (std::isspace(static_cast<unsigned char>(head[at])) || head[at] == '#')) {
            if (head[at] == '#')
                while (at < head.size() && head[at] != '\n') ++at;
            else
                ++at;
        }
        if (!side(head, at, values[v])) return false;
    }
    header.width = values[0];
    header.height = values[1];
    const int sampleBits = !bitmap && values[2] > 255 ? 16 : 8;
    header.bitsPerPixel = bitmap ? 1 : grey ? sampleBits : 3 * sampleBits;
    return true;
}

bool ParseRadiance(const char* data, std::size_t size, SHeader& header)
{
    const std::string_view text(data, size);
    if (text.size() < 2 || text[0] != '#' || text[1] != '?') return false;
    // The next line from at (without its line end), at moved behind it; false when none ends in time.
    std::size_t at = 0;
    const auto nextLine = [&](std::string_view& line) {
        const std::size_t end = text.find('\n', at);
        if (end == std::string_view::npos || end - at > kRadianceLine) return false;
        line = text.substr(at, end - at);
        at = end + 1;
        return true;
    };
    std::string_view line;
    if (!nextLine(line)) return false;  // the signature and program name
    bool rgbe = false;
    for (;;) {
        if (!nextLine(line)) return false;
        if (line.empty()) break;
        rgbe = rgbe || line == "FORMAT=32-bit_rle_rgbe";
    }
    if (!rgbe || !nextLine(line)) return false;
    std::size_t p = 0;
    const auto blanks = [&] {
        while (p < line.size() && isBlank(line[p])) ++p;
    };
    if (line.substr(0, 2) != "-Y") return false;
    p = 2;
    blanks();
    if (!side(line, p, header.height)) return false;
    blanks();
    if (line.substr(p, 2) != "+X") return false;
    p += 2;
    blanks();
    if (!side(line, p, header.width)) return false;
    header.bitsPerPixel = 96;
    return true;
}

long long DecodedBytes(const SHeader& header)
{
    // Sides up to 2^31 - 1 each overflow 64 bits: the count is made in 128 bits and held at the largest
    // 64-bit one, which no budget reaches.
    using Wide = unsigned __int128;
    const Wide width = Wide(std::max(header.width, 0LL)), height = Wide(std::max(header.height, 0LL));
    const Wide row = ((width * Wide(std::max(header.bitsPerPixel, 1)) + 31) / 32) * 4;
    const Wide bytes = row * height + width * height * 6;
    return bytes > Wide(LLONG_MAX) ? LLONG_MAX : (long long)bytes;
}

long long DecodedBytesFromHeader(int format, const char* path, int flags)
{
    if (!Platform::IsRegularFile(path)) return -1;  // a FIFO or device is no picture, and the library would wait on it
    SHeader header;
    switch (format) {
    case FIF_PBM:
    case FIF_PBMRAW:
    case FIF_PGM:
    case FIF_PGMRAW:
    case FIF_PPM:
    case FIF_PPMRAW: {
        const std::vector<char> head = readHead(path, kAnyMapHead);
        if (!ParseAnyMap(head.data(), head.size(), header)) return -1;
        break;
    }
    case FIF_HDR: {
        const std::vector<char> head = readHead(path, kRadianceHead);
        if (!ParseRadiance(head.data(), head.size(), header)) return -1;
        break;
    }
    default: {
        FIBITMAP* bitmap = FreeImage_Load(FREE_IMAGE_FORMAT(format), path, flags | FIF_LOAD_NOPIXELS);
        if (!bitmap) return 0;
        header.width = FreeImage_GetWidth(bitmap);
        header.height = FreeImage_GetHeight(bitmap);
        header.bitsPerPixel = int(FreeImage_GetBPP(bitmap));
        FreeImage_Unload(bitmap);
        if (header.width == 0 && header.height == 0) return 0;  // a format whose reader gives no header alone
        if (header.width <= 0 || header.height <= 0 || header.width > INT32_MAX || header.height > INT32_MAX) return -1;
    }
    }
    return DecodedBytes(header);
}

bool RefusedBySize(long long needed, const char* path, std::uint64_t budget)
{
    if (needed >= 0 && std::uint64_t(needed) <= budget) return false;
    std::printf("Image library: %s needs %lld bytes, refused before decoding\n", path, needed);
    return true;
}

bool RefusedBySize(int format, const char* path, int flags, std::uint64_t budget)
{
    InstallMessageHandler();
    return RefusedBySize(DecodedBytesFromHeader(format, path, flags), path, budget);
}

FIBITMAP* Decode(int format, const char* path, int flags)
{
    InstallMessageHandler();
    if (!Platform::IsRegularFile(path)) return nullptr;
    t_libraryMessages = 0;
    FIBITMAP* bitmap = FreeImage_Load(FREE_IMAGE_FORMAT(format), path, flags);
    if (bitmap && t_libraryMessages > 0) {
        FreeImage_Unload(bitmap);
        bitmap = nullptr;
    }
    return bitmap;
}

FIBITMAP* Load(int format, const char* path, int flags, std::uint64_t budget)
{
    return RefusedBySize(format, path, flags, budget) ? nullptr : Decode(format, path, flags);
}

}  // namespace CheckedDecode
