/*
 * Keeps a fixed table of texture buffers in parallel arrays, where a non-null pointer is what
 * marks a slot as occupied. A slot is filled either by allocating a buffer here or by adopting one
 * from the caller, and a different buffer it held before is freed on the way. Release and reset go
 * through one helper, so pointer and sizes change together there. An index outside the table
 * becomes a no-op, an error code or a fallback answer, and pointer lookups that find nothing are
 * counted.
 */
#include "MP_Textures.h"

#include <atomic>
#include <cstdint>
#include <cstdlib>

#include "MP_Status.h"

void* MP_texturePointer[MP_TEXTURE_SLOTS] = {};
int MP_textureSizeX[MP_TEXTURE_SLOTS] = {};
int MP_textureSizeY[MP_TEXTURE_SLOTS] = {};
int MP_textureItemsize[MP_TEXTURE_SLOTS] = {};
int MP_textureTyp[MP_TEXTURE_SLOTS] = {};
int MP_textureNeeded[MP_TEXTURE_SLOTS] = {};

namespace {

bool validSlot(int index) { return index >= 0 && index < MP_TEXTURE_SLOTS; }

// Releases the slot's buffer and marks its size unknown.
void releaseBuffer(int index)
{
    // free accepts null, so empty slots need no test; clearing the pointer next keeps a later
    // release from freeing the same block twice.
    std::free(MP_texturePointer[index]);
    MP_texturePointer[index] = nullptr;
    MP_textureSizeX[index] = -1;
    MP_textureSizeY[index] = -1;
}

}  // namespace

void MP_UI_InitTexturesData()
{
    for (int i = 0; i < MP_TEXTURE_SLOTS; ++i) {
        releaseBuffer(i);
        MP_textureNeeded[i] = 0;
    }
}

void MP_UI_SetTextureNeeded(int index, int needed)
{
    if (validSlot(index)) MP_textureNeeded[index] = needed;
}

int MP_UI_GetTextureNeeded(int index) { return validSlot(index) ? MP_textureNeeded[index] : 0; }

int MP_UI_AllocTextureData(int index, int width, int height, int itemsize, int type)
{
    if (!validSlot(index)) return MP_ZEROPOINTER;
    // Runs before the size check, so a rejected or failed request still drops the old picture.
    MP_UI_FreeTextureData(index);
    if (width <= 0 || height <= 0 || itemsize <= 0) return MP_NORESOLUTION;

    // Each factor is below 2^31, so the first product fits; the second is checked.
    const std::uint64_t pixels = static_cast<std::uint64_t>(width) * static_cast<std::uint64_t>(height);
    std::uint64_t bytes = 0;
    // Example: width and height 2147483647 give just under 2^62 pixels, and item size 6 then
    // overflows 64 bits. The SIZE_MAX test matters where size_t is narrower than 64 bits.
    if (__builtin_mul_overflow(pixels, static_cast<std::uint64_t>(itemsize), &bytes) ||
        bytes > static_cast<std::uint64_t>(SIZE_MAX))
        return MP_OUTOFMEMORY;

    void* buffer = std::malloc(static_cast<std::size_t>(bytes));
    if (!buffer) return MP_OUTOFMEMORY;
    MP_texturePointer[index] = buffer;
    MP_textureSizeX[index] = width;
    MP_textureSizeY[index] = height;
    MP_textureTyp[index] = type;
    MP_textureItemsize[index] = itemsize;
    return MP_SUCCESS;
}

void MP_UI_SetTextureData(int index, int width, int height, void* data, int itemsize)
{
    if (!validSlot(index)) return;
    // Passing null for an occupied slot frees its buffer and empties it, while the given sizes are
    // still recorded.
    if (MP_texturePointer[index] != data) std::free(MP_texturePointer[index]);
    MP_texturePointer[index] = data;
    MP_textureSizeX[index] = width;
    MP_textureSizeY[index] = height;
    MP_textureItemsize[index] = itemsize;
}

void MP_UI_FreeTextureData(int index)
{
    if (!validSlot(index) || !MP_texturePointer[index]) return;
    releaseBuffer(index);
    MP_textureTyp[index] = -1;
    MP_textureItemsize[index] = 0;
}

void MP_UI_FreeTexturesData()
{
    for (int i = 0; i < MP_TEXTURE_SLOTS; ++i) releaseBuffer(i);
}

namespace {
// Relaxed order is enough because the count guards no other data.
std::atomic<std::uint64_t> g_missingTextures{0};  // MP_UI_GetMissingTextureCount
}  // namespace

void* MP_UI_GetTexturePointer(int index)
{
    void* texture = validSlot(index) ? MP_texturePointer[index] : nullptr;
    if (!texture) g_missingTextures.fetch_add(1, std::memory_order_relaxed);
    return texture;
}

std::uint64_t MP_UI_GetMissingTextureCount() { return g_missingTextures.load(std::memory_order_relaxed); }

int MP_UI_GetTextureSizeX(int index) { return validSlot(index) ? MP_textureSizeX[index] : -1; }

int MP_UI_GetTextureSizeY(int index) { return validSlot(index) ? MP_textureSizeY[index] : -1; }

int MP_UI_GetTextureTyp(int index) { return validSlot(index) ? MP_textureTyp[index] : -1; }

int MP_UI_GetTextureItemsize(int index) { return validSlot(index) ? MP_textureItemsize[index] : -1; }

double MP_UI_GetTextureMemory()
{
    double total = 0.0;
    for (int i = 0; i < MP_TEXTURE_SLOTS; ++i) {
        // Emptied slots hold -1 x -1, so with a kept item size of 6 each would wrongly add 6
        // bytes.
        if (!MP_texturePointer[i]) continue;
        // In double: registered sizes come from the caller and need not fit 64 bits together.
        total += static_cast<double>(MP_textureSizeX[i]) * MP_textureSizeY[i] * MP_textureItemsize[i];
    }
    return total;
}
