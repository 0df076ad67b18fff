#include "BenchInput.h"

#include <cerrno>
#include <chrono>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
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

// A field of /proc/self/status in kB ("VmRSS", "VmHWM"); -1 when missing.
long statusKb(const char* field)
{
    std::ifstream in("/proc/self/status");
    std::string line;
    const std::string key = std::string(field) + ":";
    while (std::getline(in, line))
        if (line.rfind(key, 0) == 0) return std::atol(line.c_str() + key.size());
    return -1;
}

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

bool LoadRGB16(const std::string& path, Picture16& out, std::string& error)
{
    FIBITMAP* loaded = LoadPicture(path, 0, error);
    if (loaded == nullptr) return false;
    FIBITMAP* rgb = FreeImage_ConvertToRGB16(loaded);
    FreeImage_Unload(loaded);
    if (rgb == nullptr) {
        error = path + ": cannot be converted to 16-bit RGB";
        return false;
    }
    out.width = static_cast<int>(FreeImage_GetWidth(rgb));
    out.height = static_cast<int>(FreeImage_GetHeight(rgb));
    out.rgb.assign(static_cast<std::size_t>(out.width) * static_cast<std::size_t>(out.height) * 3, 0);
    for (int y = 0; y < out.height; ++y) {
        const FIRGB16* line = reinterpret_cast<const FIRGB16*>(FreeImage_GetScanLine(rgb, out.height - 1 - y));
        unsigned short* px = &out.rgb[static_cast<std::size_t>(y) * static_cast<std::size_t>(out.width) * 3];
        for (int x = 0; x < out.width; ++x, px += 3) {
            px[0] = line[x].red;
            px[1] = line[x].green;
            px[2] = line[x].blue;
        }
    }
    FreeImage_Unload(rgb);
    return true;
}

bool SaveRGB16(const std::string& path, FREE_IMAGE_FORMAT format, const Picture16& picture)
{
    // A copy: a bitmap wrapping the buffer itself would turn it upside down.
    FIBITMAP* bitmap =
        FreeImage_ConvertFromRawBitsEx(TRUE, reinterpret_cast<BYTE*>(const_cast<unsigned short*>(picture.rgb.data())),
                                       FIT_RGB16, picture.width, picture.height, picture.width * 6, 48, 0, 0, 0, TRUE);
    if (bitmap == nullptr) return false;
    const bool ok = FreeImage_Save(format, bitmap, path.c_str(), 0) != 0;
    FreeImage_Unload(bitmap);
    return ok;
}

bool LoadRenderSource(const std::string& in, const std::string& dir, const std::string& prefix, Picture16& source)
{
    std::string error;
    if (!LoadRGB16(in, source, error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return false;
    }
    const std::string path = dir + "/" + prefix + "_source.png";
    if (!SaveRGB16(path, FIF_PNG, source)) {
        std::fprintf(stderr, "%s: cannot be written\n", path.c_str());
        return false;
    }
    return true;
}

int RunOnPicture(const char* in, const char* out, const std::function<int(int, int, unsigned short*)>& run)
{
    Picture16 picture;
    std::string error;
    if (!LoadRGB16(in, picture, error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    // The peak of the call alone: the high-water mark is reset once the picture is loaded.
    std::ofstream("/proc/self/clear_refs") << "5";
    const long before = statusKb("VmRSS");
    const auto t0 = std::chrono::steady_clock::now();
    const int status = run(picture.width, picture.height, picture.rgb.data());
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    const long peak = statusKb("VmHWM");
    if (status != 0) {
        std::fprintf(stderr, "%s: the operator failed with status %d\n", in, status);
        return 1;
    }
    std::printf("op_ms %.1f\n", ms);
    std::printf("extra_peak_mb %.1f\n", static_cast<double>(peak - before) / 1024.0);
    std::printf("picture_mb %.1f\n", static_cast<double>(picture.rgb.size()) * 2 / (1024.0 * 1024.0));
    if (out != nullptr && !SaveRGB16(out, FIF_TIFF, picture)) {
        std::fprintf(stderr, "%s: cannot be written\n", out);
        return 1;
    }
    return 0;
}

}  // namespace BenchInput
