#include "BenchOperatorRuns.h"

#include <sys/resource.h>

#include <FreeImage.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "BenchInput.h"
#include "BenchPictures.h"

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

namespace {

int findOperator(const Family& family, const char* name)
{
    for (std::size_t i = 0; i < family.operators.size(); ++i)
        if (family.operators[i].name == name) return static_cast<int>(i);
    return -1;
}

int render(const Family& family, const char* picturePath, const std::string& outDir, const std::string& name)
{
    std::string error;
    std::vector<unsigned short> source;
    int w = 0, h = 0;
    if (!LoadRGB16(picturePath, source, w, h, error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    for (std::size_t op = 0; op < family.operators.size(); ++op) {
        const Family::Operator& o = family.operators[op];
        std::vector<std::vector<unsigned short>> pictures = {source};
        std::printf("%s_%s.png: source", name.c_str(), o.name.c_str());
        for (std::size_t s = 0; s < o.settings.size(); ++s) {
            std::vector<unsigned short> out = source;
            if (const int status = family.run(static_cast<int>(op), static_cast<int>(s), out.data(), w, h);
                status != 0) {
                std::fprintf(stderr, "%s (%s) failed: %d\n", o.name.c_str(), o.settings[s].c_str(), status);
                return 1;
            }
            pictures.push_back(std::move(out));
            std::printf(" | %s", o.settings[s].c_str());
        }
        std::printf("\n");
        if (!WriteSheet(pictures, w, h, outDir + "/" + name + "_" + o.name + ".png")) return 1;
    }
    return 0;
}

}  // namespace

int RunCommandLine(int argc, char** argv, const Family& family)
{
    if (argc >= 5 && std::strcmp(argv[1], "--make-raw") == 0) {
        const int w = std::atoi(argv[3]), h = std::atoi(argv[4]);
        if (w <= 0 || h <= 0) return 2;
        std::vector<unsigned short> img(std::size_t(w) * h * 3);
        FillPhotoLike(img.data(), w, h, 1);
        return BenchInput::WriteRaw16(argv[2], img) ? 0 : 1;
    }
    if (argc >= 6 && std::strcmp(argv[1], "--run-raw") == 0) {
        const int w = std::atoi(argv[3]), h = std::atoi(argv[4]), op = findOperator(family, argv[5]);
        if (op < 0 || w <= 0 || h <= 0) {
            std::fprintf(stderr, "unknown operator or size: %s %d x %d\n", argv[5], w, h);
            return 2;
        }
        return TimeRawRuns(argv[2], w, h, argc >= 7 ? std::atoi(argv[6]) : 3, argc >= 8 ? argv[7] : nullptr, argv[5],
                           [&](unsigned short* img) { return family.run(op, 0, img, w, h); });
    }
    if (argc >= 5 && std::strcmp(argv[1], "--render") == 0) return render(family, argv[2], argv[3], argv[4]);
    return -1;
}

}  // namespace BenchOperatorRuns
