#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <malloc.h>

#include "MP_Status.h"
#include "MP_Textures.h"

namespace {

// Every test starts and ends with all slots empty, so no buffer outlives a test.
class TextureSlots : public ::testing::Test {
protected:
    void SetUp() override { MP_UI_InitTexturesData(); }
    void TearDown() override { MP_UI_FreeTexturesData(); }
};

TEST_F(TextureSlots, InitEmptiesEverySlot)
{
    ASSERT_EQ(MP_UI_AllocTextureData(0, 2, 2, 6, 4), MP_SUCCESS);
    MP_UI_SetTextureNeeded(1023, 1);
    MP_UI_InitTexturesData();
    for (int i : {0, 512, 1023}) {
        EXPECT_EQ(MP_UI_GetTexturePointer(i), nullptr);
        EXPECT_EQ(MP_UI_GetTextureNeeded(i), 0);
        EXPECT_EQ(MP_UI_GetTextureSizeX(i), -1);
        EXPECT_EQ(MP_UI_GetTextureSizeY(i), -1);
    }
    EXPECT_EQ(MP_UI_GetTextureMemory(), 0.0);
}

TEST_F(TextureSlots, IndicesOutsideTheRegistryAreIgnored)
{
    for (int index : {-1, 1024, 2000, 5000, INT_MIN, INT_MAX}) {
        SCOPED_TRACE(index);
        MP_UI_SetTextureNeeded(index, 1);
        EXPECT_EQ(MP_UI_GetTextureNeeded(index), 0);
        EXPECT_EQ(MP_UI_AllocTextureData(index, 4, 4, 6, 1), MP_ZEROPOINTER);
        MP_UI_FreeTextureData(index);
        EXPECT_EQ(MP_UI_GetTexturePointer(index), nullptr);
        EXPECT_EQ(MP_UI_GetTextureSizeX(index), -1);
        EXPECT_EQ(MP_UI_GetTextureSizeY(index), -1);
        EXPECT_EQ(MP_UI_GetTextureTyp(index), -1);
        EXPECT_EQ(MP_UI_GetTextureItemsize(index), -1);
    }
    // Nothing spilled into neighbouring valid slots.
    EXPECT_EQ(MP_UI_GetTextureNeeded(0), 0);
    EXPECT_EQ(MP_UI_GetTextureNeeded(1023), 0);
    EXPECT_EQ(MP_UI_GetTextureMemory(), 0.0);
}

// A texture asked for and not there counts (an empty slot, a slot outside the range); one that is there
// does not: operators report both a missing texture and missing memory as -1.
TEST_F(TextureSlots, MissingTexturesAreCounted)
{
    ASSERT_EQ(MP_UI_AllocTextureData(3, 2, 2, 6, 4), MP_SUCCESS);
    const std::uint64_t before = MP_UI_GetMissingTextureCount();
    EXPECT_NE(MP_UI_GetTexturePointer(3), nullptr);
    EXPECT_EQ(MP_UI_GetMissingTextureCount(), before);
    EXPECT_EQ(MP_UI_GetTexturePointer(4), nullptr);
    EXPECT_EQ(MP_UI_GetTexturePointer(-1), nullptr);
    EXPECT_EQ(MP_UI_GetMissingTextureCount(), before + 2);
}

TEST_F(TextureSlots, AllocRecordsSizesAndReallocReplacesTheBuffer)
{
    ASSERT_EQ(MP_UI_AllocTextureData(7, 3, 2, 6, 11), MP_SUCCESS);
    unsigned char* first = static_cast<unsigned char*>(MP_UI_GetTexturePointer(7));
    ASSERT_NE(first, nullptr);
    std::memset(first, 0xAB, 3 * 2 * 6);  // the whole buffer is writable
    EXPECT_EQ(MP_UI_GetTextureSizeX(7), 3);
    EXPECT_EQ(MP_UI_GetTextureSizeY(7), 2);
    EXPECT_EQ(MP_UI_GetTextureItemsize(7), 6);
    EXPECT_EQ(MP_UI_GetTextureTyp(7), 11);
    EXPECT_EQ(MP_UI_GetTextureMemory(), 36.0);

    // Allocating the slot again releases the first buffer (the sanitizer build reports a leak
    // otherwise) and records the new sizes.
    ASSERT_EQ(MP_UI_AllocTextureData(7, 10, 5, 3, 12), MP_SUCCESS);
    EXPECT_NE(MP_UI_GetTexturePointer(7), nullptr);
    EXPECT_EQ(MP_UI_GetTextureSizeX(7), 10);
    EXPECT_EQ(MP_UI_GetTextureSizeY(7), 5);
    EXPECT_EQ(MP_UI_GetTextureItemsize(7), 3);
    EXPECT_EQ(MP_UI_GetTextureTyp(7), 12);
    EXPECT_EQ(MP_UI_GetTextureMemory(), 150.0);
}

TEST_F(TextureSlots, MemorySumCountsOnlySlotsHoldingABuffer)
{
    ASSERT_EQ(MP_UI_AllocTextureData(0, 4, 4, 6, 1), MP_SUCCESS);
    ASSERT_EQ(MP_UI_AllocTextureData(1023, 2, 3, 3, 1), MP_SUCCESS);
    // A slot whose sizes were registered without a buffer does not count.
    MP_UI_SetTextureData(500, 100, 100, nullptr, 6);
    EXPECT_EQ(MP_UI_GetTextureMemory(), 4.0 * 4 * 6 + 2.0 * 3 * 3);
}

TEST_F(TextureSlots, ImpossibleSizesAreRefusedAndLeaveTheSlotEmpty)
{
    struct Case {
        int width, height, itemsize, status;
    };
    const Case cases[] = {
        {0, 10, 6, MP_NORESOLUTION},           {10, 0, 6, MP_NORESOLUTION},
        {-5, 10, 6, MP_NORESOLUTION},          {10, 10, 0, MP_NORESOLUTION},
        {10, 10, -6, MP_NORESOLUTION},         {INT_MAX, INT_MAX, INT_MAX, MP_OUTOFMEMORY},
        {INT_MAX, INT_MAX, 6, MP_OUTOFMEMORY},  // about 2.8e19 bytes: no allocator gives that
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.width << " x " << c.height << " x " << c.itemsize);
        ASSERT_EQ(MP_UI_AllocTextureData(3, 2, 2, 6, 9), MP_SUCCESS);
        EXPECT_EQ(MP_UI_AllocTextureData(3, c.width, c.height, c.itemsize, 5), c.status);
        EXPECT_EQ(MP_UI_GetTexturePointer(3), nullptr);
        // As the release of the previous buffer left them.
        EXPECT_EQ(MP_UI_GetTextureSizeX(3), -1);
        EXPECT_EQ(MP_UI_GetTextureSizeY(3), -1);
        EXPECT_EQ(MP_UI_GetTextureTyp(3), -1);
        EXPECT_EQ(MP_UI_GetTextureItemsize(3), 0);
        EXPECT_EQ(MP_UI_GetTextureMemory(), 0.0);
    }
}

TEST_F(TextureSlots, RegisteredBufferReplacesTheSlotsBufferAndKeepsTheType)
{
    // The class layer's road: a 16-bit texture slot replaced by its 8-bit copy.
    ASSERT_EQ(MP_UI_AllocTextureData(42, 2, 2, 6, 3), MP_SUCCESS);
    const unsigned short* wide = static_cast<const unsigned short*>(MP_UI_GetTexturePointer(42));
    ASSERT_NE(wide, nullptr);
    unsigned char* narrow = static_cast<unsigned char*>(std::malloc(2 * 2 * 3));
    ASSERT_NE(narrow, nullptr);
    std::memset(narrow, 7, 2 * 2 * 3);

    MP_UI_SetTextureData(42, 2, 2, narrow, 3);  // the 16-bit buffer is released by the engine
    EXPECT_EQ(MP_UI_GetTexturePointer(42), narrow);
    EXPECT_EQ(MP_UI_GetTextureSizeX(42), 2);
    EXPECT_EQ(MP_UI_GetTextureSizeY(42), 2);
    EXPECT_EQ(MP_UI_GetTextureItemsize(42), 3);
    EXPECT_EQ(MP_UI_GetTextureTyp(42), 3);
    EXPECT_EQ(MP_UI_GetTextureMemory(), 12.0);

    // Re-registering the same buffer with other sizes keeps it alive.
    MP_UI_SetTextureData(42, 4, 1, narrow, 3);
    EXPECT_EQ(MP_UI_GetTexturePointer(42), narrow);
    EXPECT_EQ(narrow[11], 7);
    EXPECT_EQ(MP_UI_GetTextureSizeX(42), 4);
    EXPECT_EQ(MP_UI_GetTextureSizeY(42), 1);
    // TearDown releases `narrow`: the engine owns it now.
}

TEST_F(TextureSlots, FreeingOneSlotResetsTypeAndItemsizeButAnEmptySlotIsUntouched)
{
    ASSERT_EQ(MP_UI_AllocTextureData(9, 2, 2, 6, 4), MP_SUCCESS);
    MP_UI_FreeTextureData(9);
    EXPECT_EQ(MP_UI_GetTexturePointer(9), nullptr);
    EXPECT_EQ(MP_UI_GetTextureSizeX(9), -1);
    EXPECT_EQ(MP_UI_GetTextureSizeY(9), -1);
    EXPECT_EQ(MP_UI_GetTextureTyp(9), -1);
    EXPECT_EQ(MP_UI_GetTextureItemsize(9), 0);

    MP_UI_SetTextureData(10, 5, 6, nullptr, 3);  // sizes without a buffer
    MP_UI_FreeTextureData(10);
    EXPECT_EQ(MP_UI_GetTextureSizeX(10), 5);
    EXPECT_EQ(MP_UI_GetTextureSizeY(10), 6);
    EXPECT_EQ(MP_UI_GetTextureItemsize(10), 3);
}

TEST_F(TextureSlots, FreeingAllSlotsKeepsTypeAndItemsize)
{
    ASSERT_EQ(MP_UI_AllocTextureData(1, 2, 2, 6, 8), MP_SUCCESS);
    ASSERT_EQ(MP_UI_AllocTextureData(2, 3, 3, 3, 9), MP_SUCCESS);
    MP_UI_SetTextureNeeded(2, 1);
    MP_UI_FreeTexturesData();
    EXPECT_EQ(MP_UI_GetTexturePointer(1), nullptr);
    EXPECT_EQ(MP_UI_GetTexturePointer(2), nullptr);
    EXPECT_EQ(MP_UI_GetTextureSizeX(2), -1);
    EXPECT_EQ(MP_UI_GetTextureSizeY(2), -1);
    EXPECT_EQ(MP_UI_GetTextureTyp(1), 8);
    EXPECT_EQ(MP_UI_GetTextureItemsize(1), 6);
    EXPECT_EQ(MP_UI_GetTextureTyp(2), 9);
    EXPECT_EQ(MP_UI_GetTextureItemsize(2), 3);
    EXPECT_EQ(MP_UI_GetTextureNeeded(2), 1);  // the wish to load stays
    EXPECT_EQ(MP_UI_GetTextureMemory(), 0.0);
}

// Bytes the C allocator currently hands out (heap and mmap blocks).
size_t liveHeapBytes()
{
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

TEST_F(TextureSlots, ReplacingBuffersOverAndOverDoesNotGrowTheHeap)
{
    constexpr int kSide = 512;  // 512 x 512 x 6 = 1.5 MiB per buffer
    constexpr size_t kBytes = size_t{kSide} * kSide * 6;
    ASSERT_EQ(MP_UI_AllocTextureData(5, kSide, kSide, 6, 1), MP_SUCCESS);
    const size_t before = liveHeapBytes();
    if (before == 0)  // sanitizer allocators keep no such statistics; their leak check covers this
        GTEST_SKIP() << "allocator statistics unavailable";
    for (int round = 0; round < 40; ++round) {
        ASSERT_EQ(MP_UI_AllocTextureData(5, kSide, kSide, 6, 1), MP_SUCCESS);
        void* copy = std::malloc(kBytes);
        ASSERT_NE(copy, nullptr);
        MP_UI_SetTextureData(5, kSide, kSide, copy, 6);
    }
    // 80 buffers of 1.5 MiB went through the slot; only the last one may still be alive.
    EXPECT_LT(liveHeapBytes(), before + 3 * kBytes);
    MP_UI_FreeTexturesData();
    EXPECT_LT(liveHeapBytes(), before);
}

}  // namespace
