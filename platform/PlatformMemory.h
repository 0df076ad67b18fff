#pragma once
// Large picture buffers on Linux: zeroed by the system instead of a fill, and backed by huge pages where the
// kernel gives them on request, so that the first touch of a 24-megapixel buffer takes a few hundred page faults
// instead of tens of thousands. Blocks come from malloc or calloc and are freed with std::free.
#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>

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

// The image library allocates its bitmaps with malloc and clears them, page by page; glibc asks
// huge pages for its large blocks only when the tunable glibc.malloc.hugetlb is set as the process
// starts, and with small pages clearing a 24-megapixel bitmap costs ten times as long. The value
// GLIBC_TUNABLES must have when a program starts for that: the current one with the tunable added;
// empty when the system gives huge pages without a request ("always"), never ("never"), or the user
// has chosen the tunable's value himself.
inline std::string HugePageMallocTunables()
{
    constexpr const char* kHugePages = "glibc.malloc.hugetlb=1";
    const char* tunables = std::getenv("GLIBC_TUNABLES");
    const std::string current = tunables ? tunables : "";
    if (current.find("glibc.malloc.hugetlb") != std::string::npos) return std::string();
    std::string mode;
    std::getline(std::ifstream("/sys/kernel/mm/transparent_hugepage/enabled"), mode);
    if (mode.find("[madvise]") == std::string::npos) return std::string();
    return current.empty() ? kHugePages : current + ":" + kHugePages;
}

// Called first thing in main: when HugePageMallocTunables asks for a change, the program starts
// itself again with it (same process, same arguments). The restarted program puts the variable
// back as it was, so programs it starts in turn see the user's environment. Returns when no
// restart is wanted or the restart fails.
inline void RestartWithHugePageMalloc(char** argv)
{
    constexpr const char* kTunables = "GLIBC_TUNABLES";
    constexpr const char* kSaved = "BRELVIO_SAVED_GLIBC_TUNABLES";  // "-" unset, else "=" + value
    auto putBack = [&](const char* saved) {
        if (saved[0] == '=')
            setenv(kTunables, saved + 1, 1);
        else
            unsetenv(kTunables);
        unsetenv(kSaved);
    };
    if (const char* saved = std::getenv(kSaved)) {
        putBack(std::string(saved).c_str());
        return;
    }
    const std::string wanted = HugePageMallocTunables();
    if (wanted.empty()) return;
    const char* tunables = std::getenv(kTunables);
    std::string saved = "-";
    if (tunables) saved = std::string("=").append(tunables);
    setenv(kSaved, saved.c_str(), 1);
    setenv(kTunables, wanted.c_str(), 1);
    execv("/proc/self/exe", argv);
    putBack(saved.c_str());
}

}  // namespace Platform
