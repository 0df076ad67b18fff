// The in-place box blur against the plain two-pass mean: rows and columns with repeated or wrapped
// edges, radii up to the picture's size, signed and unsigned planes.
#include <algorithm>
#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "MP_BoxBlurInPlace.h"
#include "MP_Settings.h"
#include "MP_Status.h"

namespace {

// Horizontal means (truncated towards zero), then vertical ones, of a W x H plane of C values.
template <class T, int C>
std::vector<T> reference(const std::vector<T>& in, int W, int H, int r, bool wrap)
{
    // One radius serves both directions, limited by the shorter side: radius 40 on a 29 x 11 plane
    // becomes min(40, 28, 10) = 10, a window of 21 values.
    r = std::min({r, W - 1, H - 1});
    const int n = 2 * r + 1;
    std::vector<T> mid(in.size()), out(in.size());
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            for (int c = 0; c < C; ++c) {
                int sum = 0;
                for (int k = -r; k <= r; ++k) {
                    // Wrapping concerns the horizontal pass alone; the vertical one repeats its
                    // edge whatever wrap says. For W = 300, x = 0, k = -5 the wrapped column is
                    // 295, the repeated one 0. The inner + W is needed because % keeps the sign of
                    // a negative x + k.
                    const int xx = wrap ? ((x + k) % W + W) % W : std::clamp(x + k, 0, W - 1);
                    sum += in[(static_cast<std::size_t>(y) * W + xx) * C + c];
                }
                // Truncated before the vertical pass reads it, so the two passes cannot be merged
                // into one division by n * n.
                mid[(static_cast<std::size_t>(y) * W + x) * C + c] = static_cast<T>(sum / n);
            }
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            for (int c = 0; c < C; ++c) {
                int sum = 0;
                for (int k = -r; k <= r; ++k)
                    sum += mid[(static_cast<std::size_t>(std::clamp(y + k, 0, H - 1)) * W + x) * C + c];
                out[(static_cast<std::size_t>(y) * W + x) * C + c] = static_cast<T>(sum / n);
            }
    return out;
}

template <class T, int C>
void expectPlainMean(int W, int H, int r, bool wrap, int low, int high)
{
    std::vector<T> plane(static_cast<std::size_t>(W) * H * C);
    std::uint32_t state = 7;
    for (T& v : plane) {
        state = state * 1664525u + 1013904223u;
        v = static_cast<T>(low + static_cast<int>((state >> 8) % static_cast<std::uint32_t>(high - low + 1)));
    }
    // Computed first, because the blur overwrites plane.
    const std::vector<T> expected = reference<T, C>(plane, W, H, r, wrap);
    // The extra parentheses keep the comma of the template arguments from splitting the macro's
    // argument.
    ASSERT_EQ((MP_boxBlurInPlace<T, C>(plane.data(), W, H, r, wrap)), MP_SUCCESS);
    EXPECT_EQ(plane, expected);
}

}  // namespace

TEST(BoxBlurInPlace, EqualsThePlainTwoPassMean)
{
    MP_UI_SetIdealThreadCount(3);
    struct Case {
        const char* name;
        int width, height, radius;
        bool wrap;
    } cases[] = {
        {"radius 1", 37, 23, 1, false},
        {"radius 5, wrapped columns", 300, 41, 5, true},  // more than one column band
        {"radius beyond the height", 29, 11, 40, false},
        {"radius 0", 9, 7, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        expectPlainMean<short, 1>(c.width, c.height, c.radius, c.wrap, -3000, 3000);
        // Values of -1 and 0 expose the rounding: a sum of -2 over 3 values must give 0, where
        // rounding down would give -1.
        expectPlainMean<short, 1>(c.width, c.height, c.radius, c.wrap, -1, 0);
        expectPlainMean<unsigned short, 3>(c.width, c.height, c.radius, c.wrap, 0, 65535);
    }
}
