/*
 * Turns command-line text and picture files into buffers of interleaved 16-bit RGB samples for the
 * bench programs, runs an operation on them and reports time and memory. Both LoadRGB16 overloads
 * go through LoadPicture, which accepts a decode only when the image library reported nothing
 * about it; raw files bypass the library and carry no header, so the caller supplies the size.
 * Buffers are stored top row first, while the library's bitmaps are bottom row first, so the
 * copying loops flip rows. Failures come back as false, null or a non-zero exit code, never as an
 * exception thrown here.
 */
#include "BenchInput.h"

#include <sys/resource.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <mutex>

#include "BenchPictures.h"
#include "BenchPicture.h"
#include "MP_TiffStrips.h"

namespace {

// What the image library reported while this thread was decoding.
thread_local std::string t_messages;

// Installed as the library's message handler by LoadPicture. Several messages from one decode are
// joined with "; ", so the final error text shows them all.
void collectMessage(FREE_IMAGE_FORMAT, const char* message)
{
    if (!t_messages.empty()) t_messages += "; ";
    t_messages += message != nullptr ? message : "unknown error";
}

// The library keeps one handler for the whole process, so it is installed once even when several
// threads load their first picture together. The handler then writes to the calling thread's own
// t_messages.
std::once_flag g_handlerSet;

}  // namespace

namespace BenchInput {

// Splits at commas and demands that each item is a complete number. "0.5,2" gives {0.5, 2}, while
// "1,,2", "1," and null text fail because an item is empty. On failure, values still holds the
// items read before the bad one.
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
        // The order of the tests matters: for an empty item end is still null, and the first test
        // stops the chain before *end is read. ERANGE catches "1e50", which is beyond a float;
        // isfinite catches "inf" and "nan", which strtof accepts without an error.
        if (item.empty() || end == item.c_str() || *end != '\0' || errno == ERANGE || !std::isfinite(v)) {
            error = "not a finite number: \"" + item + "\" in \"" + list + "\"";
            return false;
        }
        values.push_back(v);
        if (comma == std::string::npos) return true;
        start = comma + 1;
    }
}

// Accepts decimal text with lo and hi included. value is written only on success, so a caller's
// default survives a rejected argument.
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
    // Loses nothing: v already lies between two int bounds.
    value = static_cast<int>(v);
    return true;
}

// On success the caller owns the bitmap and must release it with FreeImage_Unload; on failure the
// result is null and error names the path and the reason.
FIBITMAP* LoadPicture(const std::string& path, int flags, std::string& error)
{
    std::call_once(g_handlerSet, [] { FreeImage_SetOutputMessage(collectMessage); });
    // A trial opening, since it yields the system's reason (no such file, no permission) through
    // errno.
    if (std::FILE* f = std::fopen(path.c_str(), "rb")) {
        std::fclose(f);
    } else {
        error = path + ": cannot open (" + std::strerror(errno) + ")";
        return nullptr;
    }
    FREE_IMAGE_FORMAT format = FreeImage_GetFileType(path.c_str(), 0);
    // The file's content decides first; the name's ending is consulted only when the signature is
    // not recognised.
    if (format == FIF_UNKNOWN) format = FreeImage_GetFIFFromFilename(path.c_str());
    if (format == FIF_UNKNOWN || !FreeImage_FIFSupportsReading(format)) {
        error = path + ": not a picture format the image library reads";
        return nullptr;
    }
    // As the program loads: the usual TIFF layout on every core, the library for the rest.
    if (format == FIF_TIFF && flags == 0)
        if (FIBITMAP* strips = MP_UI_LoadTiffStrips(path.c_str())) return strips;
    // Messages left from an earlier load on this thread would otherwise make a good picture look
    // damaged below.
    t_messages.clear();
    FIBITMAP* bitmap = FreeImage_Load(format, path.c_str(), flags);
    if (bitmap == nullptr) {
        error = path + ": cannot decode" + (t_messages.empty() ? "" : " (" + t_messages + ")");
        return nullptr;
    }
    // The library can return a bitmap although it complained, for instance about a truncated file.
    // Such a picture is released and refused, so that no measurement runs on partly decoded
    // pixels.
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
    // Closing flushes the buffered samples, so a full disk may show up only here. fclose stands
    // first so that the file is closed even after a short write.
    return std::fclose(f) == 0 && ok;
}

// Succeeds when at least count samples are there; further data in the file is ignored. After a
// short read the start of the buffer has already been overwritten.
bool ReadRaw16(const char* path, unsigned short* samples, std::size_t count)
{
    std::FILE* f = std::fopen(path, "rb");
    if (f == nullptr) return false;
    const bool ok = std::fread(samples, sizeof(unsigned short), count, f) == count;
    std::fclose(f);
    return ok;
}

// Exit code 2 means bad arguments, 1 a failed write. With a wrong argument count the usage line
// ends without a reason, as nothing was parsed yet.
int MakeRawMode(int argc, char** argv)
{
    std::string error;
    int w = 0, h = 0;
    if (argc != 5 || !ParseInt(argv[3], 1, 20000, w, error) || !ParseInt(argv[4], 1, 20000, h, error)) {
        std::fprintf(stderr, "usage: --make-raw FILE WIDTH HEIGHT %s\n", error.c_str());
        return 2;
    }
    std::vector<unsigned short> picture(static_cast<std::size_t>(w) * h * 3);
    FillPhotoLike(picture.data(), w, h, 1);
    return WriteRaw16(argv[2], picture) ? 0 : 1;
}

// The repeat count is optional: with six arguments repeat is left as it was, so the caller must
// set its default beforehand.
bool ParseTimeRaw(int argc, char** argv, int& width, int& height, int& repeat)
{
    std::string error;
    return argc >= 6 && argc <= 7 && ParseInt(argv[4], 1, 20000, width, error) &&
           ParseInt(argv[5], 1, 20000, height, error) && (argc == 6 || ParseInt(argv[6], 1, 100, repeat, error));
}

bool WritePng8(const std::string& path, int width, int height, const unsigned short* rgb)
{
    FIBITMAP* out = FreeImage_AllocateT(FIT_BITMAP, width, height, 24);
    if (out == nullptr) return false;
    for (int y = 0; y < height; ++y) {
        BYTE* line = FreeImage_GetScanLine(out, height - 1 - y);
        for (int x = 0; x < width; ++x) {
            const unsigned short* s = rgb + (static_cast<std::size_t>(y) * width + x) * 3;
            // Keeps the high byte, rounding down: 65535 becomes 255, and 255 becomes 0.
            line[3 * x + FI_RGBA_RED] = static_cast<BYTE>(s[0] >> 8);
            line[3 * x + FI_RGBA_GREEN] = static_cast<BYTE>(s[1] >> 8);
            line[3 * x + FI_RGBA_BLUE] = static_cast<BYTE>(s[2] >> 8);
        }
    }
    const bool saved = FreeImage_Save(FIF_PNG, out, path.c_str(), 0) != 0;
    FreeImage_Unload(out);
    return saved;
}

bool LoadRGB16(const char* path, std::vector<unsigned short>& rgb, int& width, int& height, std::string& error)
{
    FIBITMAP* loaded = LoadPicture(path, 0, error);
    if (!loaded) return false;
    FIBITMAP* converted = FreeImage_ConvertToRGB16(loaded);
    // Released before the conversion is checked, so neither outcome leaks the loaded bitmap.
    FreeImage_Unload(loaded);
    if (!converted) {
        error = std::string("cannot convert to 16-bit RGB: ") + path;
        return false;
    }
    width = static_cast<int>(FreeImage_GetWidth(converted));
    height = static_cast<int>(FreeImage_GetHeight(converted));
    rgb.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 3, 0);
    for (int y = 0; y < height; ++y) {
        const FIRGB16* line = reinterpret_cast<const FIRGB16*>(FreeImage_GetScanLine(converted, height - 1 - y));
        for (int x = 0; x < width; ++x) {
            unsigned short* px = &rgb[3 * (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + x)];
            px[0] = line[x].red;
            px[1] = line[x].green;
            px[2] = line[x].blue;
        }
    }
    FreeImage_Unload(converted);
    return true;
}

// Shrinks each picture to half size and puts them in a row with white gaps of 4 pixels. Expects at
// least one picture, each with w * h * 3 samples. Three pictures 600 wide give a sheet of 3 * 300
// + 2 * 4 = 908 pixels, the second starting at x = 304. An odd last column or row is dropped.
bool WriteSideBySide(const std::vector<std::vector<unsigned short>>& pictures, int w, int h, const std::string& path)
{
    const int hw = w / 2, hh = h / 2, n = static_cast<int>(pictures.size());
    FIBITMAP* sheet = FreeImage_Allocate(hw * n + 4 * (n - 1), hh, 24);
    if (!sheet) return false;
    for (int y = 0; y < hh; ++y) {
        BYTE* line = FreeImage_GetScanLine(sheet, hh - 1 - y);
        // Whitens the whole row first; the pictures then cover all but the gaps.
        std::memset(line, 255, FreeImage_GetPitch(sheet));
        for (int k = 0; k < n; ++k)
            for (int x = 0; x < hw; ++x) {
                BYTE* px = line + 3 * (k * (hw + 4) + x);
                int sum[3] = {0, 0, 0};
                for (int dy = 0; dy < 2; ++dy)
                    for (int dx = 0; dx < 2; ++dx)
                        for (int c = 0; c < 3; ++c)
                            sum[c] += pictures[k][3 * ((std::size_t(2 * y + dy) * w) + 2 * x + dx) + c];
                // The mean of a 2 x 2 block, scaled by 257 because 65535 / 257 = 255 exactly. Four
                // full samples sum to 262140, well within an int.
                px[FI_RGBA_RED] = static_cast<BYTE>(sum[0] / 4 / 257);
                px[FI_RGBA_GREEN] = static_cast<BYTE>(sum[1] / 4 / 257);
                px[FI_RGBA_BLUE] = static_cast<BYTE>(sum[2] / 4 / 257);
            }
    }
    const bool ok = FreeImage_Save(FIF_PNG, sheet, path.c_str(), PNG_DEFAULT) != 0;
    FreeImage_Unload(sheet);
    return ok;
}

// A high-water mark over the life of the process: it never falls, so a difference of two readings
// shows only growth beyond the earlier peak.
double PeakResidentMB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

// The runs share one buffer, so the second works on the result of the first. The time reported is
// the median; for an even number of runs it is the upper of the middle two, such as the third
// smallest of four.
int RunRawInPlace(const char* path, int w, int h, int repeat, const char* outPath, const char* label,
                  const std::function<int(unsigned short*)>& run)
{
    const std::size_t count = std::size_t(w) * std::size_t(h) * 3;
    const std::unique_ptr<unsigned short[]> picture(new unsigned short[count]);  // filled by the read alone
    unsigned short* img = picture.get();
    if (!ReadRaw16(path, img, count)) return 1;
    const double afterReading = PeakResidentMB();
    std::vector<double> times;
    for (int i = 0; i < std::max(1, repeat); ++i) {
        const auto t0 = std::chrono::steady_clock::now();
        const int status = run(img);
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
        if (status != 0) {
            std::fprintf(stderr, "%s failed: %d\n", label, status);
            return 1;
        }
        // Saved after the first run, while the buffer holds the operation applied exactly once.
        // The time was already taken, so writing does not count.
        if (i == 0 && outPath != nullptr) {
            std::FILE* o = std::fopen(outPath, "wb");
            if (o == nullptr) return 1;
            const bool written = std::fwrite(img, sizeof(unsigned short), count, o) == count;
            if (std::fclose(o) != 0 || !written) return 1;
        }
    }
    std::sort(times.begin(), times.end());
    std::printf("run_ms %.3f\npeak_mb %.1f\nextra_mb %.1f\n", times[times.size() / 2], PeakResidentMB(),
                PeakResidentMB() - afterReading);
    return 0;
}

// Writes one sheet per operator, the source leftmost, and prints the column labels in the same
// order. The first failure ends the work; sheets already written stay.
int RenderSheets(const char* picturePath, const std::string& outDir, const std::string& name,
                 const std::vector<RenderOperator>& operators)
{
    std::string error;
    std::vector<unsigned short> source;
    int w = 0, h = 0;
    if (!LoadRGB16(picturePath, source, w, h, error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    for (const RenderOperator& op : operators) {
        std::vector<std::vector<unsigned short>> pictures = {source};
        std::printf("%s_%s.png: source", name.c_str(), op.name.c_str());
        for (const RenderSetting& s : op.settings) {
            // Each setting starts from the untouched source, so results do not build on one
            // another.
            std::vector<unsigned short> out = source;
            if (s.run(out.data(), w, h) != 0) return 1;
            pictures.push_back(std::move(out));
            std::printf(" | %s", s.label.c_str());
        }
        std::printf("\n");
        if (!WriteSideBySide(pictures, w, h, outDir + "/" + name + "_" + op.name + ".png")) return 1;
    }
    return 0;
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

// Also stores the source as a PNG under the given prefix, so that rendered results can be compared
// with it.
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
    // Read after the reset, so it is the baseline with the picture already in memory.
    const long before = ProcessStatusKb("VmRSS");
    const auto t0 = std::chrono::steady_clock::now();
    const int status = run(picture.width, picture.height, picture.rgb.data());
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    // Taken before the result is saved, as the bitmap copy made by SaveRGB16 would raise the mark.
    const long peak = ProcessStatusKb("VmHWM");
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
