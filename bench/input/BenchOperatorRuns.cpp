#include "BenchOperatorRuns.h"

#include <sys/resource.h>

#include <FreeImage.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <memory>

#include "BenchInput.h"

namespace BenchOperatorRuns {

double ResidentMB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

int TimeRawRuns(const char* path, int width, int height, int repeat, const char* outPath, const char* label,
                const std::function<int(unsigned short*)>& run)
{
    const std::size_t count = std::size_t(width) * height * 3;
    const std::unique_ptr<unsigned short[]> picture(new unsigned short[count]);  // filled by the read alone
    unsigned short* img = picture.get();
    std::FILE* f = std::fopen(path, "rb");
    if (f == nullptr) return 1;
    const bool ok = std::fread(img, sizeof(unsigned short), count, f) == count;
    std::fclose(f);
    if (!ok) return 1;
    const double afterReading = ResidentMB();
    std::vector<double> times;
    for (int i = 0; i < std::max(1, repeat); ++i) {
        const auto t0 = std::chrono::steady_clock::now();
        const int status = run(img);
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
        if (status != 0) {
            std::fprintf(stderr, "%s failed: %d\n", label, status);
            return 1;
        }
        if (i == 0 && outPath != nullptr) {
            std::FILE* o = std::fopen(outPath, "wb");
            if (o == nullptr) return 1;
            const bool written = std::fwrite(img, sizeof(unsigned short), count, o) == count;
            if (std::fclose(o) != 0 || !written) return 1;
        }
    }
    std::sort(times.begin(), times.end());
    std::printf("run_ms %.3f\npeak_mb %.1f\nextra_mb %.1f\n", times[times.size() / 2], ResidentMB(),
                ResidentMB() - afterReading);
    return 0;
}

bool LoadRGB16(const char* path, std::vector<unsigned short>& samples, int& width, int& height, std::string& error)
{
    FIBITMAP* loaded = BenchInput::LoadPicture(path, 0, error);
    if (!loaded) return false;
    FIBITMAP* rgb = FreeImage_ConvertToRGB16(loaded);
    FreeImage_Unload(loaded);
    if (!rgb) {
        error = std::string(path) + ": not convertible to 16-bit RGB";
        return false;
    }
    width = static_cast<int>(FreeImage_GetWidth(rgb));
    height = static_cast<int>(FreeImage_GetHeight(rgb));
    samples.assign(std::size_t(width) * height * 3, 0);
    for (int y = 0; y < height; ++y) {
        const FIRGB16* line = reinterpret_cast<const FIRGB16*>(FreeImage_GetScanLine(rgb, height - 1 - y));
        for (int x = 0; x < width; ++x) {
            unsigned short* px = &samples[3 * (std::size_t(y) * width + x)];
            px[0] = line[x].red, px[1] = line[x].green, px[2] = line[x].blue;
        }
    }
    FreeImage_Unload(rgb);
    return true;
}

bool WriteSheet(const std::vector<std::vector<unsigned short>>& pictures, int width, int height,
                const std::string& path)
{
    const int hw = width / 2, hh = height / 2, n = static_cast<int>(pictures.size());
    FIBITMAP* sheet = FreeImage_Allocate(hw * n + 4 * (n - 1), hh, 24);
    if (!sheet) return false;
    for (int y = 0; y < hh; ++y) {
        BYTE* line = FreeImage_GetScanLine(sheet, hh - 1 - y);
        std::memset(line, 255, FreeImage_GetPitch(sheet));
        for (int k = 0; k < n; ++k)
            for (int x = 0; x < hw; ++x) {
                BYTE* px = line + 3 * (k * (hw + 4) + x);
                int sum[3] = {0, 0, 0};
                for (int dy = 0; dy < 2; ++dy)
                    for (int dx = 0; dx < 2; ++dx)
                        for (int c = 0; c < 3; ++c)
                            sum[c] += pictures[k][3 * ((std::size_t(2 * y + dy) * width) + 2 * x + dx) + c];
                px[FI_RGBA_RED] = static_cast<BYTE>(sum[0] / 4 / 257);
                px[FI_RGBA_GREEN] = static_cast<BYTE>(sum[1] / 4 / 257);
                px[FI_RGBA_BLUE] = static_cast<BYTE>(sum[2] / 4 / 257);
            }
    }
    const bool ok = FreeImage_Save(FIF_PNG, sheet, path.c_str(), PNG_DEFAULT) != 0;
    FreeImage_Unload(sheet);
    return ok;
}

}  // namespace BenchOperatorRuns
