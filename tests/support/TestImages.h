#pragma once
// Test pictures: small synthetic 16-bit RGB images and decoded files of the shared data folder.
#include <array>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

struct FIBITMAP;

namespace TestImages {

using Pixel = std::array<unsigned short, 3>;

// Interleaved 16-bit RGB picture, rows top to bottom (the engine's buffer layout).
struct Image16 {
    int width = 0;
    int height = 0;
    std::vector<unsigned short> pixels;

    unsigned short* data() { return pixels.data(); }
    const unsigned short* data() const { return pixels.data(); }
    std::size_t index(int x, int y, int c = 0) const
    {
        return (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 3 +
               static_cast<std::size_t>(c);
    }
    unsigned short& at(int x, int y, int c) { return pixels[index(x, y, c)]; }
    unsigned short at(int x, int y, int c) const { return pixels[index(x, y, c)]; }
    Pixel pixel(int x, int y) const { return {at(x, y, 0), at(x, y, 1), at(x, y, 2)}; }
};

// Every pixel the same.
Image16 Filled(int width, int height, Pixel value);
// Pixel (x, y) = f(x, y).
Image16 Generated(int width, int height, const std::function<Pixel(int x, int y)>& f);
// Reproducible pseudo-random values 0..65535.
Image16 Noise(int width, int height, unsigned seed);
// A photograph-like picture: lights and shadows (a diagonal ramp, a bright disc at (0.7, 0.3) of radius 0.14, a
// dark corner x < 0.2, y > 0.75), colour (hues across), texture (stripes and noise), and a smooth top left
// (x < 0.4, y < 0.5) in visible steps of 1/48.
Image16 PhotoLike(int width, int height);
// n reproducible pseudo-random 16-bit values (a linear congruential sequence from seed), for
// buffers of any layout.
std::vector<unsigned short> NoiseValues(std::size_t n, unsigned seed);

struct BitmapDeleter {
    void operator()(FIBITMAP* bitmap) const;
};
using Bitmap = std::unique_ptr<FIBITMAP, BitmapDeleter>;

// A file below the shared data folder (read-only) decoded as float RGB (FIT_RGBF; an alpha channel
// is dropped), box-filtered down so that neither side exceeds maxSide (aspect ratio kept).
// Null when the file cannot be read.
Bitmap LoadSharedFloatRGB(const std::string& relative, int maxSide);

// The same picture as 16-bit RGB: each value v becomes trunc((v / largest value)^(1 / 2.2) * 65535),
// negative values 0. Empty (width 0) when the file cannot be read.
Image16 LoadSharedHDR16(const std::string& relative, int maxSide);

// A bracket of 16-bit TIFF files "exp_<k>.tif" in folder from a radiance map of the shared data folder, read as
// LoadSharedFloatRGB does: exposure k is the radiance scaled so that its mean sits at 18 % grey, times
// 2^evs[k], gamma 1/2.2, clipped. The files' paths; empty when the map cannot be read or a file not written.
// The files are kept in the temporary folder for the run's other processes, which copy them instead of making them.
std::vector<std::string> WriteRadianceBracket(const std::string& relative, const std::string& folder,
                                              const std::vector<float>& evs, int maxSide);

}  // namespace TestImages
