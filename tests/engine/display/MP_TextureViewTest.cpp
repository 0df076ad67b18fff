// Texture thumbnails: the fit and background, each type's display rule against a per-pixel
// reference, the magenta checkerboard fixed to the buffer, 8-bit textures, and refusals.
#include "MP_TextureView.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

#include "MP_Settings.h"
#include "MP_Textures.h"

namespace {

constexpr int kSlot = 1000;

// A 16-bit RGB texture in the slot, pixel (x, y) = f(x, y).
template <class F>
void makeTexture16(int w, int h, int type, F f)
{
    // 6 bytes per pixel are three channels of 16 bits. ASSERT_EQ returns from the function it
    // stands in, so this helper has to return void.
    ASSERT_EQ(MP_UI_AllocTextureData(kSlot, w, h, 6, type), 0);
    auto* p = static_cast<unsigned short*>(MP_UI_GetTexturePointer(kSlot));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const auto c = f(x, y);
            for (int k = 0; k < 3; ++k) p[(y * w + x) * 3 + k] = c[k];
        }
}

// Frees the slot when a test ends, also when a failed ASSERT leaves it early, so the next test
// does not find this one's texture.
struct Slot {
    ~Slot() { MP_UI_FreeTextureData(kSlot); }
};

unsigned int argb(int r, int g, int b) { return 0xFF000000u | (unsigned(r) << 16) | (unsigned(g) << 8) | unsigned(b); }

}  // namespace

TEST(MP_TextureView, NearestTypesFollowTheirDisplayRules)
{
    Slot slot;
    const int previousBackground = MP_UI_GetBackgroundColor();
    MP_UI_SetBackgroundColor(0x123456);
    // 4 x 2 texture shown in a 20 x 20 cell: fitted 20 x 10, letterbox of 5 rows above and below.
    const auto colour = [](int x, int y) {
        // Red differs for each of the 8 texels, so a sample taken from the wrong column or row
        // shows up. The largest values stay within 16 bits.
        return std::array<unsigned short, 3>{static_cast<unsigned short>(0x1000 * (x + 1) + 0x100 * y),
                                             static_cast<unsigned short>(0x2000 + 0x3000 * y),
                                             static_cast<unsigned short>(0xF000 - 0x1000 * x)};
    };
    struct Case {
        int type;
        unsigned int (*display)(int r, int g, int b);
    };
    // Type 2 squeezes the range into 63 to 191: 0 gives 0x7FFF >> 9 = 63. Type 3 shows the mean of
    // red and green as grey and ignores blue. Type 1 shows the high bytes.
    const Case cases[] = {
        {2, [](int r, int g, int b) { return argb((r + 0x7FFF) >> 9, (g + 0x7FFF) >> 9, (b + 0x7FFF) >> 9); }},
        {3, [](int r, int g, int) { return argb((r + g) >> 9, (r + g) >> 9, (r + g) >> 9); }},
        {1, [](int r, int g, int b) { return argb(r >> 8, g >> 8, b >> 8); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        makeTexture16(4, 2, c.type, colour);
        std::vector<int> out(20 * 20, 0);
        // The view returns 1 when it has painted and 0 when it refuses, whereas the allocation
        // above returns 0 on success.
        ASSERT_EQ(MP_UI_previewTextureView(20, 20, out.data(), kSlot), 1);
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 20; ++x) {
                const unsigned int got = static_cast<unsigned int>(out[y * 20 + x]);
                if (y < 5 || y >= 15) {
                    ASSERT_EQ(got, 0xFF123456u) << x << "," << y;
                    continue;
                }
                // Nearest texel of the sample position (x / 21 * 4, (y - 5) / 11 * 2).
                const int tx = std::min(int(float(x) * (1.0f / 21.0f * 4.0f)), 3);
                // The divisors are the fitted size plus one, so the texels do not get equal
                // shares: row offset 5 gives 0.91 and offset 6 gives 1.09, so the first texel row
                // covers 6 rows and the second 4.
                const int ty = std::min(int(float(y - 5) * (1.0f / 11.0f * 2.0f)), 1);
                const auto t = colour(tx, ty);
                ASSERT_EQ(got, c.display(t[0], t[1], t[2])) << x << "," << y;
            }
    }
    MP_UI_SetBackgroundColor(previousBackground);
}

TEST(MP_TextureView, MagentaShowsACheckerboardFixedToTheBufferAndGreenIsBilinear)
{
    Slot slot;
    makeTexture16(8, 8, 1, [](int, int) { return std::array<unsigned short, 3>{0xFFFF, 0, 0xFFFF}; });
    std::vector<int> out(32 * 32);
    ASSERT_EQ(MP_UI_previewTextureView(32, 32, out.data(), kSlot), 1);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            // Squares are 8 output pixels wide although a texel covers 4, because the pattern
            // follows the buffer's coordinates: (0, 0) and (8, 8) are dark, (8, 0) is light.
            const int g = ((x >> 3) & 1) == ((y >> 3) & 1) ? 0x2F : 0x4F;
            ASSERT_EQ(static_cast<unsigned int>(out[y * 32 + x]), argb(g, g, g)) << x << "," << y;
        }

    // Type 0: the green channel, sampled bilinearly: a horizontal ramp stays monotonic and grey.
    makeTexture16(16, 4, 0, [](int x, int) {
        // Red is 0 and blue full, so either of them leaking into the result would break the grey
        // or the ramp. The last column is 15 * 4096 = 61440, which still fits.
        return std::array<unsigned short, 3>{0, static_cast<unsigned short>(x * 4096), 0xFFFF};
    });
    // The same 4:1 shape as the texture, so it fills the buffer and row 8 has no letterbox.
    std::vector<int> ramp(64 * 16);
    ASSERT_EQ(MP_UI_previewTextureView(64, 16, ramp.data(), kSlot), 1);
    for (int x = 1; x < 64; ++x) {
        const unsigned int a = static_cast<unsigned int>(ramp[8 * 64 + x - 1]),
                           b = static_cast<unsigned int>(ramp[8 * 64 + x]);
        // Equal neighbours are allowed; only a step down fails.
        ASSERT_LE(a & 0xFF, b & 0xFF);
        ASSERT_EQ((b >> 16) & 0xFF, b & 0xFF);  // grey: the blue channel of the texture plays no part
    }
}

TEST(MP_TextureView, EightBitTexturesAndRefusals)
{
    Slot slot;
    ASSERT_EQ(MP_UI_AllocTextureData(kSlot, 2, 2, 3, 2), 0);
    auto* p = static_cast<unsigned char*>(MP_UI_GetTexturePointer(kSlot));
    // 2 x 2 texels of 3 bytes make 12 bytes.
    std::memset(p, 0x80, 12);
    std::vector<int> out(10 * 10, 7);
    ASSERT_EQ(MP_UI_previewTextureView(10, 10, out.data(), kSlot), 1);
    // The byte 0x80 counts as 0x8000 in the 16-bit rule, which gives 65535 >> 9 = 127. Index 55 is
    // pixel (5, 5).
    EXPECT_EQ(static_cast<unsigned int>(out[55]),
              argb((0x8000 + 0x7FFF) >> 9, (0x8000 + 0x7FFF) >> 9, (0x8000 + 0x7FFF) >> 9));

    // The texture is still in its slot here, so only the null buffer and the zero width can cause
    // these refusals.
    EXPECT_EQ(MP_UI_previewTextureView(10, 10, nullptr, kSlot), 0);
    EXPECT_EQ(MP_UI_previewTextureView(0, 10, out.data(), kSlot), 0);
    MP_UI_FreeTextureData(kSlot);
    std::vector<int> untouched(10 * 10, 7);
    // The slot is now empty, and the buffer must keep its 7s. The destructor of slot frees it once
    // more at the end, so a second free has to be harmless.
    EXPECT_EQ(MP_UI_previewTextureView(10, 10, untouched.data(), kSlot), 0);
    EXPECT_EQ(untouched, std::vector<int>(100, 7));
    EXPECT_EQ(MP_UI_previewTextureView(10, 10, untouched.data(), -1), 0);
}
