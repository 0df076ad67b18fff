#include "BenchPicture.h"

#include <cstdlib>
#include <cstring>
#include <fstream>

#include "BenchInput.h"

namespace BenchInput {

bool LoadRGB16(const char* path, Picture16& out, std::string& error)
{
    FIBITMAP* bitmap = LoadPicture(path, 0, error);
    if (bitmap == nullptr) return false;
    if (FreeImage_GetImageType(bitmap) != FIT_RGB16) {
        error = std::string(path) + ": not a 16-bit RGB picture";
        FreeImage_Unload(bitmap);
        return false;
    }
    out.width = static_cast<int>(FreeImage_GetWidth(bitmap));
    out.height = static_cast<int>(FreeImage_GetHeight(bitmap));
    const std::size_t rowValues = static_cast<std::size_t>(out.width) * 3;
    out.rgb.assign(rowValues * static_cast<std::size_t>(out.height), 0);
    // The image library keeps the bottom row first.
    for (int y = 0; y < out.height; ++y)
        std::memcpy(out.rgb.data() + static_cast<std::size_t>(y) * rowValues,
                    FreeImage_GetScanLine(bitmap, out.height - 1 - y), rowValues * sizeof(unsigned short));
    FreeImage_Unload(bitmap);
    return true;
}

bool SaveRGB16(const std::string& path, FREE_IMAGE_FORMAT format, const Picture16& picture)
{
    FIBITMAP* bitmap = FreeImage_ConvertFromRawBitsEx(
        TRUE, reinterpret_cast<BYTE*>(const_cast<unsigned short*>(picture.rgb.data())), FIT_RGB16, picture.width,
        picture.height, picture.width * 6, 48, 0, 0, 0, TRUE);
    if (bitmap == nullptr) return false;
    const bool ok = FreeImage_Save(format, bitmap, path.c_str(), 0) != 0;
    FreeImage_Unload(bitmap);
    return ok;
}

long ProcessStatusKb(const char* field)
{
    std::ifstream in("/proc/self/status");
    std::string line;
    const std::string key = std::string(field) + ":";
    while (std::getline(in, line))
        if (line.rfind(key, 0) == 0) return std::atol(line.c_str() + key.size());
    return -1;
}

void ResetPeakMemory() { std::ofstream("/proc/self/clear_refs") << "5"; }

std::vector<unsigned short> SyntheticRGB16(int width, int height)
{
    std::vector<unsigned short> v(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 3);
    std::size_t i = 0;
    unsigned state = 42;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            for (int c = 0; c < 3; ++c, ++i) {
                state = state * 1664525u + 1013904223u;
                v[i] = static_cast<unsigned short>((unsigned(x) * 7 + unsigned(y) * 5 + unsigned(c) * 9000) % 50000 +
                                                   (state >> 19));
            }
    return v;
}

}  // namespace BenchInput
