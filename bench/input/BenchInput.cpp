#include "BenchInput.h"

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>

#include "MP_TiffStrips.h"

namespace {

// What the image library reported while this thread was decoding.
thread_local std::string t_messages;

void collectMessage(FREE_IMAGE_FORMAT, const char* message)
{
    if (!t_messages.empty()) t_messages += "; ";
    t_messages += message != nullptr ? message : "unknown error";
}

std::once_flag g_handlerSet;

}  // namespace

namespace BenchInput {

bool ParseNumberList(const char* text, std::vector<float>& values, std::string& error)
{
    values.clear();
    const std::string list = text != nullptr ? text : "";
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = list.find(',', start);
        const std::string item = list.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        char* end = nullptr;
        errno = 0;
        const float v = item.empty() ? 0.0f : std::strtof(item.c_str(), &end);
        if (item.empty() || end == item.c_str() || *end != '\0' || errno == ERANGE || !std::isfinite(v)) {
            error = "not a finite number: \"" + item + "\" in \"" + list + "\"";
            return false;
        }
        values.push_back(v);
        if (comma == std::string::npos) return true;
        start = comma + 1;
    }
}

bool ParseInt(const char* text, int lo, int hi, int& value, std::string& error)
{
    const std::string s = text != nullptr ? text : "";
    char* end = nullptr;
    errno = 0;
    const long v = s.empty() ? 0 : std::strtol(s.c_str(), &end, 10);
    if (s.empty() || end == s.c_str() || *end != '\0' || errno == ERANGE || v < lo || v > hi) {
        error = "\"" + s + "\" is not a whole number from " + std::to_string(lo) + " to " + std::to_string(hi);
        return false;
    }
    value = static_cast<int>(v);
    return true;
}

FIBITMAP* LoadPicture(const std::string& path, int flags, std::string& error)
{
    std::call_once(g_handlerSet, [] { FreeImage_SetOutputMessage(collectMessage); });
    if (std::FILE* f = std::fopen(path.c_str(), "rb")) {
        std::fclose(f);
    } else {
        error = path + ": cannot open (" + std::strerror(errno) + ")";
        return nullptr;
    }
    FREE_IMAGE_FORMAT format = FreeImage_GetFileType(path.c_str(), 0);
    if (format == FIF_UNKNOWN) format = FreeImage_GetFIFFromFilename(path.c_str());
    if (format == FIF_UNKNOWN || !FreeImage_FIFSupportsReading(format)) {
        error = path + ": not a picture format the image library reads";
        return nullptr;
    }
    // As the program loads: the usual TIFF layout on every core, the library for the rest.
    if (format == FIF_TIFF && flags == 0)
        if (FIBITMAP* strips = MP_UI_LoadTiffStrips(path.c_str())) return strips;
    t_messages.clear();
    FIBITMAP* bitmap = FreeImage_Load(format, path.c_str(), flags);
    if (bitmap == nullptr) {
        error = path + ": cannot decode" + (t_messages.empty() ? "" : " (" + t_messages + ")");
        return nullptr;
    }
    if (!t_messages.empty()) {
        FreeImage_Unload(bitmap);
        error = path + ": damaged or incomplete (" + t_messages + ")";
        return nullptr;
    }
    return bitmap;
}

bool WriteRaw16(const char* path, const std::vector<unsigned short>& samples)
{
    std::FILE* f = std::fopen(path, "wb");
    if (f == nullptr) return false;
    const bool ok = std::fwrite(samples.data(), sizeof(unsigned short), samples.size(), f) == samples.size();
    return std::fclose(f) == 0 && ok;
}

}  // namespace BenchInput
