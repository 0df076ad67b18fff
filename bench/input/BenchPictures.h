#pragma once
// Photograph-like 16-bit RGB pictures of the benchmarks: broad light falling across the frame, fine
// texture and sensor noise of a few 16-bit units, so that compressors meet what they meet in use.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>

// Fills width x height interleaved RGB values; picture `index` is one stop brighter than index - 1.
inline void FillPhotoLike(unsigned short* rgb, int width, int height, int index)
{
    std::uint32_t state = 12345u + std::uint32_t(index) * 7919u;
    const double gain = 0.25 * double(1 << index);
    for (int y = 0; y < height; ++y) {
        unsigned short* row = rgb + std::size_t(y) * width * 3;
        for (int x = 0; x < width; ++x) {
            const double light =
                0.35 + 0.25 * std::sin(x / 900.0) * std::cos(y / 700.0) + 0.1 * std::sin(x / 37.0 + y / 53.0);
            for (int c = 0; c < 3; ++c) {
                state = state * 1664525u + 1013904223u;
                const double v = 65535.0 * gain * light * (1.0 - 0.12 * c) + double(state >> 27) - 16.0;
                row[x * 3 + c] = static_cast<unsigned short>(std::clamp(v, 0.0, 65535.0));
            }
        }
    }
}
