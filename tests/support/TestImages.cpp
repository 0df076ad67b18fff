/*
 * Makes 16-bit RGB test pictures, either synthetic ones from a function or a seed, or ones derived
 * from a shared radiance map. The synthetic pictures and LoadSharedHDR16 are filled by Generated.
 * LoadSharedHDR16 and writeBracket both start from LoadSharedFloatRGB; the first scales by the
 * brightest sample, the second by the mean. WriteRadianceBracket tries a folder kept in the
 * temporary directory first, and otherwise renders the exposures and keeps a copy. A map that
 * cannot be loaded gives an empty result.
 */
#include "TestImages.h"

#include <FreeImage.h>

#include <stdlib.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <random>
#include <system_error>

#include "TestSupport.h"

namespace TestImages {

Image16 Filled(int width, int height, Pixel value)
{
    return Generated(width, height, [value](int, int) { return value; });
}

// Calls f once per pixel, row by row from the left. Noise draws from its generator inside f, so
// another visiting order would change its picture for a given seed.
Image16 Generated(int width, int height, const std::function<Pixel(int x, int y)>& f)
{
    Image16 img;
    img.width = width;
    img.height = height;
    img.pixels.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 3);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const Pixel p = f(x, y);
            for (int c = 0; c < 3; ++c) img.at(x, y, c) = p[static_cast<std::size_t>(c)];
        }
    return img;
}

Image16 Noise(int width, int height, unsigned seed)
{
    std::mt19937 rng(seed);
    std::uniform_int_distribution<int> dist(0, 65535);
    return Generated(width, height, [&](int, int) {
        // Braces evaluate from left to right, which fixes the draw order as red, green, blue.
        return Pixel{static_cast<unsigned short>(dist(rng)), static_cast<unsigned short>(dist(rng)),
                     static_cast<unsigned short>(dist(rng))};
    });
}

Image16 PhotoLike(int width, int height)
{
    const Image16 noise = Noise(width, height, 11);
    return Generated(width, height, [&](int x, int y) {
        const double fx = double(x) / width, fy = double(y) / height;
        // The base light runs from 0.15 at the bottom left to 0.75 at the top right. A bright disc
        // and a dark corner then replace it with near-extreme values.
        double light = 0.15 + 0.6 * (fx * 0.6 + (1 - fy) * 0.4);
        const double dx = fx - 0.7, dy = fy - 0.3;
        if (dx * dx + dy * dy < 0.02) light = 0.97;
        if (fx < 0.2 && fy > 0.75) light = 0.03;
        const bool smooth = fx < 0.4 && fy < 0.5;
        const double stripes = smooth ? 0.0 : 0.06 * std::sin(x * 0.9) * std::cos(y * 0.7);
        Pixel p{};
        for (int c = 0; c < 3; ++c) {
            // 6.283 is about one full turn, so c / 3.0 shifts each channel by a third of a period
            // and the hue varies across the width.
            const double hue = 0.5 + 0.35 * std::sin(6.283 * (fx + c / 3.0));
            const double n = smooth ? 0.0 : (noise.at(x, y, c) / 65535.0 - 0.5) * 0.04;
            double v = std::clamp(light * (0.6 + 0.4 * hue) + stripes + n, 0.0, 1.0);
            // Quantises the smooth region to steps of 1/48, which leaves visible bands: 0.51 * 48
            // = 24.48 becomes 24, so v is 0.5.
            if (smooth) v = std::floor(v * 48.0) / 48.0;
            p[c] = static_cast<unsigned short>(v * 65535.0);
        }
        return p;
    });
}

std::vector<unsigned short> NoiseValues(std::size_t n, unsigned seed)
{
    std::vector<unsigned short> v(n);
    for (auto& x : v) {
        // The unsigned arithmetic wraps on purpose. The upper 16 bits are used because the low
        // bits of such a generator repeat after short periods.
        seed = seed * 1664525u + 1013904223u;
        x = static_cast<unsigned short>(seed >> 16);
    }
    return v;
}

void BitmapDeleter::operator()(FIBITMAP* bitmap) const
{
    if (bitmap) FreeImage_Unload(bitmap);
}

Bitmap LoadSharedFloatRGB(const std::string& relative, int maxSide)
{
    const std::string path = TestSupport::SharedPath(relative).string();
    // The file's content decides the format; its name is only the fallback.
    FREE_IMAGE_FORMAT format = FreeImage_GetFileType(path.c_str(), 0);
    if (format == FIF_UNKNOWN) format = FreeImage_GetFIFFromFilename(path.c_str());
    if (format == FIF_UNKNOWN) return nullptr;
    Bitmap decoded(FreeImage_Load(format, path.c_str(), 0));
    if (!decoded) return nullptr;
    Bitmap rgbf(FreeImage_ConvertToRGBF(decoded.get()));
    if (!rgbf) return nullptr;
    const int w = static_cast<int>(FreeImage_GetWidth(rgbf.get()));
    const int h = static_cast<int>(FreeImage_GetHeight(rgbf.get()));
    if (maxSide <= 0 || std::max(w, h) <= maxSide) return rgbf;
    // Scales the longer side to maxSide and keeps the proportions: 2000 x 1000 with maxSide 500
    // gives s = 0.25 and 500 x 250. The lower limit of 1 keeps a very thin picture from losing a
    // side.
    const double s = static_cast<double>(maxSide) / std::max(w, h);
    const int nw = std::max(1, static_cast<int>(w * s)), nh = std::max(1, static_cast<int>(h * s));
    return Bitmap(FreeImage_Rescale(rgbf.get(), nw, nh, FILTER_BOX));
}

Image16 LoadSharedHDR16(const std::string& relative, int maxSide)
{
    Bitmap bitmap = LoadSharedFloatRGB(relative, maxSide);
    if (!bitmap) return {};
    const int w = static_cast<int>(FreeImage_GetWidth(bitmap.get()));
    const int h = static_cast<int>(FreeImage_GetHeight(bitmap.get()));
    float top = 0.0f;
    for (int i = 0; i < h; ++i) {
        const float* row = reinterpret_cast<const float*>(FreeImage_GetScanLine(bitmap.get(), i));
        for (int k = 0; k < w * 3; ++k) top = std::max(top, row[k]);
    }
    // A picture without a positive sample would otherwise divide by zero below; with 1 it comes
    // out black.
    if (!(top > 0.0f)) top = 1.0f;
    return Generated(w, h, [&](int x, int y) {
        // Bitmap rows run bottom-up.
        const float* row = reinterpret_cast<const float*>(FreeImage_GetScanLine(bitmap.get(), h - 1 - y));
        Pixel p{};
        for (int c = 0; c < 3; ++c) {
            // Negative samples become 0 before the power, which has no real result for them. A
            // sample at half of top encodes to about 47820.
            const double v = std::max(0.0f, row[x * 3 + c]) / top;
            p[static_cast<std::size_t>(c)] =
                static_cast<unsigned short>(std::min(65535.0, std::pow(v, 1.0 / 2.2) * 65535.0));
        }
        return p;
    });
}

namespace {

// The writer and the kept folder's copies share these names, so both must get them from here.
std::string exposureName(std::size_t k) { return "exp_" + std::to_string(k) + ".tif"; }

std::vector<std::string> writeBracket(const std::string& relative, const std::string& folder,
                                      const std::vector<float>& evs, int maxSide)
{
    Bitmap radiance = LoadSharedFloatRGB(relative, maxSide);
    if (!radiance) return {};
    const unsigned w = FreeImage_GetWidth(radiance.get()), h = FreeImage_GetHeight(radiance.get());
    double sum = 0;
    for (unsigned y = 0; y < h; ++y) {
        const auto* row = reinterpret_cast<const FIRGBF*>(FreeImage_GetScanLine(radiance.get(), int(y)));
        for (unsigned x = 0; x < w; ++x) sum += (row[x].red + row[x].green + row[x].blue) / 3.0;
    }
    // Brings the mean to 0.18 at exposure 0. A mean of 0.36 gives scale 0.5, and an exposure of +1
    // then gives gain 1. The floor of 1e-9 covers a black map.
    const double scale = 0.18 / std::max(sum / (double(w) * h), 1e-9);
    std::vector<std::string> files;
    for (std::size_t k = 0; k < evs.size(); ++k) {
        Bitmap b(FreeImage_AllocateT(FIT_RGB16, int(w), int(h)));
        if (!b) return {};
        const double gain = scale * std::pow(2.0, double(evs[k]));
        auto encode = [gain](float v) {
            return static_cast<WORD>(std::pow(std::clamp(double(v) * gain, 0.0, 1.0), 1.0 / 2.2) * 65535.0);
        };
        // Input and output rows are both bottom-up, so the same index serves both without a flip.
        for (unsigned y = 0; y < h; ++y) {
            const auto* in = reinterpret_cast<const FIRGBF*>(FreeImage_GetScanLine(radiance.get(), int(y)));
            auto* out = reinterpret_cast<FIRGB16*>(FreeImage_GetScanLine(b.get(), int(y)));
            for (unsigned x = 0; x < w; ++x) out[x] = {encode(in[x].red), encode(in[x].green), encode(in[x].blue)};
        }
        const std::string path = folder + "/" + exposureName(k);
        if (!FreeImage_Save(FIF_TIFF, b.get(), path.c_str(), TIFF_NONE)) return {};
        files.push_back(path);
    }
    return files;
}

// The folder in which a bracket of these arguments is kept for the run's other processes (CTest runs each case in
// a process of its own, and each would make the same files again): named by the map's path, size and time, the
// exposures and the side. Empty when the map cannot be found.
std::filesystem::path keptBracketFolder(const std::string& relative, const std::vector<float>& evs, int maxSide)
{
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path map = TestSupport::SharedPath(relative);
    const auto size = fs::file_size(map, ec);
    if (ec) return {};
    const auto time = fs::last_write_time(map, ec);
    if (ec) return {};
    // The key covers the inputs but not the encoding in writeBracket. After a change there, the
    // folder name below must change too, or earlier files are still found.
    std::string key = map.string() + '|' + std::to_string(size) + '|' +
                      std::to_string(time.time_since_epoch().count()) + '|' + std::to_string(maxSide);
    for (float ev : evs) key += '|' + std::to_string(ev);
    char name[64];
    std::snprintf(name, sizeof name, "brelvio-radiance-bracket-v1-%016zx", std::hash<std::string>{}(key));
    return fs::temp_directory_path(ec) / name;
}

}  // namespace

std::vector<std::string> WriteRadianceBracket(const std::string& relative, const std::string& folder,
                                              const std::vector<float>& evs, int maxSide)
{
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path kept = keptBracketFolder(relative, evs, maxSide);
    if (!kept.empty() && TestSupport::IsOwnPrivateFolder(kept)) {
        // Moved into place whole (below), so a folder that is there holds every file.
        std::vector<std::string> files;
        // A failed copy ends the loop with too few files, and the bracket is then rendered afresh
        // over any already copied.
        for (std::size_t k = 0; k < evs.size(); ++k) {
            const std::string path = folder + "/" + exposureName(k);
            if (!fs::copy_file(kept / exposureName(k), path, fs::copy_options::overwrite_existing, ec)) break;
            files.push_back(path);
        }
        if (files.size() == evs.size()) return files;
    }
    std::vector<std::string> files = writeBracket(relative, folder, evs, maxSide);
    if (files.empty() || kept.empty()) return files;
    // Kept for the others: copied under a private name, then renamed into place, so that parallel runs never see
    // half of it; whoever comes second drops its copy.
    std::string pattern = (fs::temp_directory_path(ec) / "brelvio-radiance-bracket-XXXXXX").string();
    // mkdtemp replaces the X characters in place, so pattern then holds the real path. Being in
    // the same directory as kept, it can be renamed there without crossing file systems.
    if (!mkdtemp(pattern.data())) return files;
    bool copied = true;
    for (std::size_t k = 0; k < files.size() && copied; ++k)
        copied = fs::copy_file(files[k], fs::path(pattern) / exposureName(k), ec);
    // rename returns nothing, so the comma expression yields ec. It fails when kept already holds
    // files, and the private copy is then removed. The caller's files are unaffected either way.
    if (!copied || (fs::rename(pattern, kept, ec), ec)) fs::remove_all(pattern, ec);
    return files;
}

}  // namespace TestImages
