/*
 * Reads and resets the kernel's memory figures for this process through /proc, and builds a
 * repeatable noisy test picture.
 */
#include "BenchPicture.h"

#include <cstdlib>
#include <cstring>
#include <fstream>

#include "BenchInput.h"

namespace BenchInput {

long ProcessStatusKb(const char* field)
{
    std::ifstream in("/proc/self/status");
    std::string line;
    const std::string key = std::string(field) + ":";
    // The match must begin the line; atol then skips the blanks and stops before the unit.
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
                // The ramp reaches at most 49999 and the 13 noise bits at most 8191, so the sum,
                // 58190, never wraps in 16 bits.
                v[i] = static_cast<unsigned short>((unsigned(x) * 7 + unsigned(y) * 5 + unsigned(c) * 9000) % 50000 +
                                                   (state >> 19));
            }
    return v;
}

}  // namespace BenchInput
