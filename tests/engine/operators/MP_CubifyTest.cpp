#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "AllocationSweep.h"
#include "KernelRecords.h"
#include "MP_Cubify.h"
#include "MP_Params.h"
#include "MP_Status.h"
#include "MP_Textures.h"
#include "OperatorRuns.h"
#include "TestImages.h"
#include "TestSupport.h"
#include "TextureSlots.h"

namespace {

using TestImages::Image16;

constexpr unsigned short kUnit = 43690;  // shading 1: 43690 * 1.5 = 65535

std::unique_ptr<MP_Params> cubeRecord(float size, float transparency, float border, float mask)
{
    auto p = KernelRecords::CpuRecord();
    p->p[0][0] = size;
    p->p[1][0] = transparency;
    p->p[2][0] = border;
    TestSupport::SetFlatMask(*p, 3, mask);
    p->p[4][1] = 100.0f;
    return p;
}

// A cube picture of 64 x 512 texels: shading 1 everywhere except the first texel column of every
// picture row, which lies outside the cube (red 0).
void fillCubes(TextureSlots::ScopedTextureSlots& slots, int width = 64, int height = 512)
{
    slots.Fill(3, width, height, 6, [](int x, int, unsigned rgb[3]) { rgb[0] = rgb[1] = rgb[2] = x == 0 ? 0 : kUnit; });
}

std::vector<unsigned short> cubesOf(const Image16& source, const MP_CubeSize& size, float T,
                                    const std::vector<unsigned short>& texels, int texWidth)
{
    std::vector<unsigned short> effect(source.pixels.size(), 0);
    EXPECT_EQ(
        MP_drawCubes(source.width, source.height, source.data(), 3, effect.data(), texels.data(), texWidth, size, T),
        MP_SUCCESS);
    return effect;
}

}  // namespace

TEST(Cubify, SizesOfTheControls)
{
    struct Case {
        float size, border;
        int s, t;
    } cases[] = {{0.0f, 0.0f, 1, 3}, {1.0f, 1.0f, 8, 25}, {0.43f, 0.125f, 4, 10}, {0.5f, 0.0f, 4, 9}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.size) + " / " + std::to_string(c.border));
        const MP_CubeSize got = MP_cubeSizeOf(c.size, c.border);
        EXPECT_EQ(got.s, c.s);
        EXPECT_EQ(got.t, c.t);
    }
}

TEST(Cubify, CellsTileThePictureInShiftedRows)
{
    // With shading 1 and no transparent texel each pixel shows the mean of the last cell over it:
    // cube row r = floor((y + 3t) / (2t - s)) (rows 2t - s apart), cell k = floor((x + 3t - (r mod 2) t)
    // / 2t) (2t wide, odd rows shifted by t). Computed from these closed forms, not by drawing.
    const Image16 source = TestImages::Noise(131, 97, 21);
    const std::vector<unsigned short> texels(64 * 512 * 3, kUnit);
    for (const MP_CubeSize size : {MP_cubeSizeOf(0.0f, 0.0f), MP_cubeSizeOf(1.0f, 1.0f)}) {
        const int t = size.t, pitch = 2 * t - size.s;
        SCOPED_TRACE("t " + std::to_string(t));
        const std::vector<unsigned short> effect = cubesOf(source, size, 0.0f, texels, 64);
        int worst = 0;
        for (int y = 0; y < source.height; ++y)
            for (int x = 0; x < source.width; ++x) {
                const int r = (y + 3 * t) / pitch;
                const int top = -3 * t + r * pitch;
                const int k = (x + 3 * t - (r % 2) * t) / (2 * t);
                const int left = -3 * t + (r % 2) * t + 2 * t * k;
                const int x0 = std::max(0, left), x1 = std::min(source.width, left + 2 * t);
                const int y0 = std::max(0, top), y1 = std::min(source.height, top + 2 * t);
                for (int c = 0; c < 3; ++c) {
                    std::uint64_t sum = 0;
                    for (int yy = y0; yy < y1; ++yy)
                        for (int xx = x0; xx < x1; ++xx) sum += source.at(xx, yy, c);
                    const int mean = static_cast<int>(sum / static_cast<std::uint64_t>((x1 - x0) * (y1 - y0)));
                    worst = std::max(worst, std::abs(effect[source.index(x, y, c)] - mean));
                }
            }
        EXPECT_LE(worst, 1);
    }
}

TEST(Cubify, FacesAreFlatOrShowTheSourceShaded)
{
    // One 6 x 6 cell per cube at s = 1: a texture whose first column is outside the cube (red 0)
    // and whose other texels shade by 1.5 (65535) in red, 0.5 in green and blue.
    const MP_CubeSize size = MP_cubeSizeOf(0.0f, 0.0f);
    std::vector<unsigned short> texels(64 * 512 * 3);
    for (int y = 0; y < 512; ++y)
        for (int x = 0; x < 64; ++x) {
            unsigned short* p = &texels[(y * 64 + x) * 3];
            p[0] = x == 0 ? 0 : 65535;
            p[1] = p[2] = 21845;
        }
    const Image16 source = TestImages::Noise(30, 20, 2);
    for (const float T : {0.0f, 1.0f}) {
        SCOPED_TRACE(T);
        const std::vector<unsigned short> effect = cubesOf(source, size, T, texels, 64);
        // Cube row 2 (rows 1..6), even: cells span columns -9 + 6k ..; cell k = 2 covers columns 3..8,
        // column 3 outside the cube (a gap), 4..8 inside.
        for (int y = 1; y < 6; ++y) {  // row 6 belongs to the next cube row
            // row 1 of the gap shows the cube row above, which reaches down to it
            if (y > 1) {
                EXPECT_EQ(effect[source.index(3, y, 0)], 0) << "gap";
            }
            for (int x = 4; x < 9; ++x) {
                // the mean over the cell's texels of red above 0: columns 4..8 of rows 1..6
                for (int c = 0; c < 3; ++c) {
                    std::uint64_t cell = 0;
                    for (int yy = 1; yy < 7; ++yy)
                        for (int xx = 4; xx < 9; ++xx) cell += source.at(xx, yy, c);
                    const double mean = static_cast<double>(cell / 30);
                    const double factor = c == 0 ? 1.5 : 0.5;
                    const double value = (T == 0.0f ? mean : source.at(x, y, c)) * factor;
                    EXPECT_NEAR(effect[source.index(x, y, c)], std::min(65535.0, std::floor(value)), 1)
                        << x << "," << y << " channel " << c;
                }
            }
        }
    }
}

TEST(Cubify, TheMaskMixesSourceAndCubes)
{
    // Mask 0: the source exactly; 1: the cubes alone; 0.5: halfway, the gaps (column 0 of every
    // cell) darkening the source by half.
    TextureSlots::ScopedTextureSlots slots;
    fillCubes(slots);
    const Image16 source = TestImages::Noise(45, 38, 6);
    std::vector<unsigned short> texels(64 * 512 * 3);
    for (int y = 0; y < 512; ++y)
        for (int x = 0; x < 64; ++x)
            for (int c = 0; c < 3; ++c) texels[(y * 64 + x) * 3 + c] = x == 0 ? 0 : kUnit;
    const std::vector<unsigned short> cubes = cubesOf(source, MP_cubeSizeOf(0.43f, 0.125f), 0.3f, texels, 64);
    ASSERT_NE(std::count(cubes.begin(), cubes.end(), 0), 0) << "the fixture has gaps";
    for (const float a : {0.0f, 0.5f, 1.0f}) {
        SCOPED_TRACE(a);
        const Image16 got = TestSupport::RunOutOfPlace(MP_calcPixelCubify, source, *cubeRecord(0.43f, 0.3f, 0.125f, a));
        int worst = 0;
        for (std::size_t i = 0; i < cubes.size(); ++i) {
            const double want = std::floor(source.pixels[i] * (1.0 - a) + cubes[i] * a + 0.5);
            worst = std::max(worst, static_cast<int>(std::abs(got.pixels[i] - want)));
        }
        EXPECT_LE(worst, a == 0.5f ? 1 : 0);
    }
}

TEST(Cubify, CubePicturesThatCannotServeGiveAStatusAndLeaveTheDestination)
{
    struct Case {
        const char* name;
        int width, height, bytesPerTexel;  // width 0: the slot stays empty
        float size, border;
        int status;
    } cases[] = {
        {"empty slot", 0, 0, 6, 0.5f, 0.5f, MP_OUTOFMEMORY},
        {"largest cubes need 498 rows", 50, 497, 6, 1.0f, 1.0f, MP_OUTOFMEMORY},
        {"largest cubes need 50 columns", 49, 512, 6, 1.0f, 1.0f, MP_OUTOFMEMORY},
        {"smallest cubes need 6 columns", 5, 6, 6, 0.0f, 0.0f, MP_OUTOFMEMORY},
        {"8-bit texels", 64, 512, 3, 0.5f, 0.5f, MP_NORESOLUTION},
        {"just large enough", 50, 498, 6, 1.0f, 1.0f, MP_SUCCESS},
        {"6 x 6 serve the smallest", 6, 6, 6, 0.0f, 0.0f, MP_SUCCESS},
    };
    const Image16 picture = TestImages::Noise(23, 19, 3);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TextureSlots::ScopedTextureSlots slots;
        if (c.width > 0) slots.FillGenerated(3, 3, c.width, c.height, c.bytesPerTexel, 9);
        Image16 source = picture, dst = TestImages::Filled(23, 19, {1, 2, 3});
        const Image16 before = dst;
        auto p = cubeRecord(c.size, 0.0f, c.border, 1.0f);
        EXPECT_EQ(MP_calcPixelCubify(23, 19, source.data(), dst.data(), 6, 6, p.get()), c.status);
        if (c.status != MP_SUCCESS) {
            EXPECT_EQ(dst.pixels, before.pixels);
        }
    }
}

TEST(Cubify, EveryFailedAllocationLeavesTheDestination)
{
    TextureSlots::ScopedTextureSlots slots;
    fillCubes(slots);
    TestSupport::ExpectEveryFailedAllocationLeavesTheDestination(MP_calcPixelCubify, TestImages::Noise(40, 30, 8),
                                                                 *cubeRecord(0.43f, 0.2f, 0.125f, 0.7f), 1);
}

// The cube strip scripts/make_textures.py draws: 512 x 512 16-bit texels, and at "Rand" 0 the cubes of
// every size close up, so a bright picture keeps no gap; with a border they leave gaps.
TEST(Cubify, DrawnCubeStripTilesWithoutGaps)
{
    TestSupport::TempDir folder;
    TextureSlots::ScopedTextureSlots slots;
    const std::string why = slots.LoadFromFile(3, folder.path().string());
    if (why.find("numpy") != std::string::npos) GTEST_SKIP() << "the texture script needs python3-numpy: " << why;
    ASSERT_EQ(why, "");
    ASSERT_EQ(MP_UI_GetTextureSizeX(3), 512);
    ASSERT_EQ(MP_UI_GetTextureSizeY(3), 512);
    ASSERT_EQ(MP_UI_GetTextureItemsize(3), 6);
    const auto* texels = static_cast<const unsigned short*>(MP_UI_GetTexturePointer(3));
    const std::vector<unsigned short> strip(texels, texels + 512 * 512 * 3);
    const Image16 bright = TestImages::Filled(97, 83, {40000, 40000, 40000});
    for (int s = 1; s <= 8; ++s)
        for (const float border : {0.0f, 0.5f}) {
            SCOPED_TRACE("size " + std::to_string(s) + ", border " + std::to_string(border));
            const MP_CubeSize size = MP_cubeSizeOf((static_cast<float>(s) - 0.5f) / 7.0f, border);
            ASSERT_EQ(size.s, s);
            const std::vector<unsigned short> effect = cubesOf(bright, size, 0.0f, strip, 512);
            const auto gaps = std::count(effect.begin(), effect.end(), 0);
            if (border == 0.0f)
                EXPECT_EQ(gaps, 0);
            else
                EXPECT_GT(gaps, 0);
        }
}
