// What the sixteen texture overlay and border drivers share: the slot a "Typ" value selects, and
// the statuses of an empty or unfit slot, a failed texture rotation and bad arguments, each with the
// destination untouched; and the texture files the slots are filled from.
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ColourOperatorRuns.h"
#include "FailingAllocations.h"
#include "MP_Border.h"
#include "MP_Settings.h"
#include "MP_StructureTone.h"
#include "MP_TexturePictures.h"
#include "MP_TextureRelief.h"
#include "MP_Textures.h"
#include "TestImages.h"
#include "TestSupport.h"
#include "TextureSlots.h"

namespace {

constexpr int kW = 29, kH = 17;

struct TextureRow {
    const char* name;
    MP_KernelDriver driver;
    int first, last, bytesPerTexel;
};
const TextureRow kRows[] = {
    {"Stoffe", MP_calcPixelStructureCloth, 4, 10, 3},
    {"Risse", MP_calcPixelStructureCrack, 11, 17, 3},
    {"Leinen", MP_calcPixelStructureLinen, 46, 52, 3},
    {"Stein", MP_calcPixelStructureStone, 200, 227, 3},
    {"Papier", MP_calcPixelStructurePaper, 18, 24, 3},
    {"Metalle", MP_calcPixelStructureMetal, 25, 31, 3},
    {"Wellen", MP_calcPixelStructureWave, 400, 403, 3},
    {"Puzzle", MP_calcPixelStructurePuzzle, 33, 39, 3},
    {"Tonung", MP_calcPixelStructureTone, 140, 171, 6},
    {"Vignette", MP_calcPixelStructureVignette, 240, 260, 3},
    {"Projektion", MP_calcPixelStructureProjection, 340, 345, 3},
    {"Filmrahmen", MP_calcPixelStructureFilmframe, 300, 329, 3},
    {"Halloween", MP_calcPixelHWMotiv, 480, 497, 3},
    {"Fußball", MP_calcPixelMotiv, 420, 429, 3},
    {"Flaggen", MP_calcPixelFlags, 360, 391, 3},
};

// A run on a noise picture into a noise destination: its status, and whether the destination
// kept every value. failAllocation > 0: the driver's allocation of that number fails.
struct Outcome {
    int status;
    bool untouched;
};
Outcome run(MP_KernelDriver driver, float typ, int width = kW, int srcBpp = 6, int dstBpp = 6, long failAllocation = 0)
{
    auto p = ColourOperatorRuns::RecordFor(driver);
    p->p[0][0] = typ;
    p->p[1][0] = p->p[2][0] = 0.5f;
    for (int k = 0; k < 6; ++k) p->p[7][2 * k] = 0.2f * k, p->p[7][2 * k + 1] = 1.0f;  // Tonung's mask
    const std::size_t n = static_cast<std::size_t>(kW) * kH * 6;
    std::vector<unsigned short> src = TestImages::NoiseValues(n, 1), dst = TestImages::NoiseValues(n, 2);
    const std::vector<unsigned short> before = dst;
    g_failAllocationCountdown = failAllocation;
    const int status = driver(width, kH, src.data(), dst.data(), srcBpp, dstBpp, p.get());
    g_failAllocationCountdown = 0;
    return {status, dst == before};
}

}  // namespace

// "Typ" v selects slot first + (int)((last - first) v + 0.05): with only that slot filled the run
// succeeds, with only its neighbour filled it finds an empty slot.
TEST(TextureFamily, TypSelectsTheSlotOfItsRange)
{
    MP_UI_SetIdealThreadCount(3);
    struct Case {
        const char* name;
        MP_KernelDriver driver;
        float typ;
        int slot;
    } cases[] = {
        {"0: the first slot", MP_calcPixelFlags, 0.0f, 360},
        {"1: the last slot", MP_calcPixelFlags, 1.0f, 391},
        {"0.1666 of seven: the second", MP_calcPixelStructureCloth, 0.1666f, 5},
        {"0.33, a little below 2/6: the third", MP_calcPixelStructureCloth, 0.33f, 6},
        {"Tonung at 0.5: 140 + (int)(15.5 + 0.05)", MP_calcPixelStructureTone, 0.5f, 155},
        {"Tonung at 0.0307: 140 + (int)(0.95 + 0.05)", MP_calcPixelStructureTone, 0.0307f, 141},
        {"a preset value above 1 stays in the range", MP_calcPixelStructureWave, 3.0f, 403},
        {"a negative preset value: the first slot", MP_calcPixelStructureWave, -2.0f, 400},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int bytes = c.driver == MP_calcPixelStructureTone ? 6 : 3;
        {
            TextureSlots::ScopedTextureSlots slots;
            slots.FillGenerated(c.slot, c.slot, 9, 7, bytes, 3);
            EXPECT_EQ(run(c.driver, c.typ).status, MP_SUCCESS);
        }
        TextureSlots::ScopedTextureSlots neighbours;
        neighbours.FillGenerated(c.slot - 1, c.slot - 1, 9, 7, bytes, 3);
        neighbours.FillGenerated(c.slot + 1, c.slot + 1, 9, 7, bytes, 3);
        const Outcome o = run(c.driver, c.typ);
        EXPECT_EQ(o.status, -1);
        EXPECT_TRUE(o.untouched);
    }
}

// Slots come from data and add-on folders: an empty slot gives -1, a texture of the other texel
// size MP_NORESOLUTION, bad picture sizes MP_NORESOLUTION; the destination keeps every value.
TEST(TextureFamily, EmptyOrUnfitSlotsAndBadSizesLeaveTheDestination)
{
    for (const TextureRow& r : kRows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(run(r.driver, 0.0f).status, -1);
        EXPECT_TRUE(run(r.driver, 0.0f).untouched);

        TextureSlots::ScopedTextureSlots slots;
        slots.FillGenerated(r.first, r.last, 9, 7, r.bytesPerTexel == 3 ? 6 : 3, 5);
        Outcome o = run(r.driver, 0.0f);
        EXPECT_EQ(o.status, MP_NORESOLUTION);
        EXPECT_TRUE(o.untouched);

        slots.FillGenerated(r.first, r.last, 9, 7, r.bytesPerTexel, 5);
        ASSERT_EQ(run(r.driver, 0.0f).status, MP_SUCCESS);
        for (const Outcome& bad : {run(r.driver, 0.0f, 0), run(r.driver, 0.0f, kW, 5), run(r.driver, 0.0f, kW, 6, 3)}) {
            EXPECT_EQ(bad.status, MP_NORESOLUTION);
            EXPECT_TRUE(bad.untouched);
        }
    }
    for (const Outcome& bad : {run(MP_calcPixelBorder, 0.0f, 0), run(MP_calcPixelBorder, 0.0f, kW, 5)}) {
        EXPECT_EQ(bad.status, MP_NORESOLUTION);
        EXPECT_TRUE(bad.untouched);
    }
}

// The turned texture of "Stein" and "Tonung" is never sampled when the rotation could not write it:
// its memory failing gives MP_OUTOFMEMORY and an untouched destination, while the same run with
// memory succeeds. The rotation's work picture is the run's second allocation, after the 16-bit copy.
TEST(TextureFamily, FailedRotationGivesOutOfMemory)
{
    struct Case {
        const char* name;
        MP_KernelDriver driver;
        int first, last, bytesPerTexel;
        long allocation;
    } cases[] = {
        {"Stein", MP_calcPixelStructureStone, 200, 227, 3, 2},
        {"Tonung", MP_calcPixelStructureTone, 140, 171, 6, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TextureSlots::ScopedTextureSlots slots;
        slots.FillGenerated(c.first, c.last, 64, 48, c.bytesPerTexel, 9);
        ASSERT_EQ(run(c.driver, 0.0f).status, MP_SUCCESS);
        const Outcome o = run(c.driver, 0.0f, kW, 6, 6, c.allocation);
        EXPECT_EQ(o.status, MP_OUTOFMEMORY);
        EXPECT_TRUE(o.untouched);
    }
}

// The texture files scripts/make_textures.py draws: each slot gets its file's size and texel size
// (8-bit unless the slot holds 16-bit texels), a file drawn again is the same file, and the dust
// sheets are 4 x 4 cells of 128 x 128 with dust (green at most 64999) in every cell on clean white.
TEST(TextureFamily, DrawnTextureFilesAreReproducibleAndFitTheirSlots)
{
    TestSupport::TempDir first, second;
    TextureSlots::ScopedTextureSlots slots;
    struct Case {
        int slot, width, height, bytesPerTexel;
    } cases[] = {{4, 512, 512, 3}, {34, 768, 1024, 3}, {140, 128, 128, 6}, {61, 512, 512, 6}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.slot);
        const std::string why = slots.LoadFromFile(c.slot, first.path().string());
        if (why.find("numpy") != std::string::npos) GTEST_SKIP() << "the texture script needs python3-numpy: " << why;
        ASSERT_EQ(why, "");
        EXPECT_EQ(MP_UI_GetTextureSizeX(c.slot), c.width);
        EXPECT_EQ(MP_UI_GetTextureSizeY(c.slot), c.height);
        EXPECT_EQ(MP_UI_GetTextureItemsize(c.slot), c.bytesPerTexel);
    }
    ASSERT_EQ(TextureSlots::LoadFromFile(4, second.path().string(), 5), "");
    const std::size_t bytes = 512 * 512 * 3;
    EXPECT_EQ(std::memcmp(MP_UI_GetTexturePointer(4), MP_UI_GetTexturePointer(5), bytes), 0);
    MP_UI_FreeTextureData(5);

    const auto* dust = static_cast<const unsigned short*>(MP_UI_GetTexturePointer(61));
    for (int cell = 0; cell < 16; ++cell) {
        int dusty = 0, clean = 0;
        for (int y = 128 * (cell / 4); y < 128 * (cell / 4 + 1); ++y)
            for (int x = 128 * (cell % 4); x < 128 * (cell % 4 + 1); ++x) {
                const unsigned short g = dust[(static_cast<std::size_t>(y) * 512 + x) * 3 + 1];
                dusty += g <= 64999;
                clean += g == 65535;
            }
        EXPECT_GT(dusty, 10) << cell;
        EXPECT_GT(clean, 128 * 128 * 9 / 10) << cell;
    }
}
