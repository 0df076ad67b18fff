#pragma once
// Large picture buffers on Linux: zeroed by the system instead of a fill, and backed by huge pages where the
// kernel gives them on request, so that the first touch of a 24-megapixel buffer takes a few hundred page faults
// instead of tens of thousands. Blocks come from malloc or calloc and are freed with std::free.
#include <sys/mman.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace Platform {

// Size of a huge page, and the smallest block worth asking huge pages for.
inline constexpr std::size_t kHugePageBytes = std::size_t(2) << 20;
inline constexpr std::size_t kLargeBlockBytes = 4 * kHugePageBytes;

// Asks for huge pages for the whole huge pages inside [block, block + bytes). Only advice: with
// transparent huge pages off, or none free, the block keeps small pages.
inline void AdviseHugePages(void* block, std::size_t bytes)
{
    if (!block || bytes < kLargeBlockBytes) return;
    const std::uintptr_t start = reinterpret_cast<std::uintptr_t>(block);
    const std::uintptr_t first = (start + kHugePageBytes - 1) & ~std::uintptr_t(kHugePageBytes - 1);
    const std::uintptr_t end = (start + bytes) & ~std::uintptr_t(kHugePageBytes - 1);
    if (end > first) madvise(reinterpret_cast<void*>(first), end - first, MADV_HUGEPAGE);
}

// A block of `bytes` for a picture or map, null when there is no memory. zeroed: every byte 0 (a
// large block comes zeroed from the system, so this costs nothing until a page is touched); else
// the contents are undefined and the caller writes the whole block before reading it.
inline void* AllocateLarge(std::size_t bytes, bool zeroed)
{
    void* block = zeroed ? std::calloc(bytes, 1) : std::malloc(bytes);
    AdviseHugePages(block, bytes);
    return block;
}

}  // namespace Platform
