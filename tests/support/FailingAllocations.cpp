#include "FailingAllocations.h"

#include <dlfcn.h>
#include <execinfo.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>

bool g_failNothrowArrays = false;
std::atomic<std::size_t> g_failAllocationsFrom{0};
std::atomic<long> g_failAllocationCountdown{0};
std::atomic<long> g_failLargeAllocationCountdown{0};
std::atomic<std::size_t> g_largeAllocationBytes{64 * 1024};
std::atomic<bool> g_passOnLibraryFailures{false};
std::atomic<long> g_failuresPassedOn{0};

namespace {

// One step of a countdown; true for the step that brings it from 1 to 0.
bool countsDownToFailure(std::atomic<long>& countdown)
{
    long left = countdown.load(std::memory_order_relaxed);
    while (left > 0)
        if (countdown.compare_exchange_weak(left, left - 1, std::memory_order_relaxed)) return left == 1;
    return false;
}

// A large allocation of any form that the large countdown fails.
bool largeFails(std::size_t size)
{
    if (g_failLargeAllocationCountdown.load(std::memory_order_relaxed) <= 0) return false;
    return size >= g_largeAllocationBytes.load(std::memory_order_relaxed) &&
           countsDownToFailure(g_failLargeAllocationCountdown);
}

// Whether the allocation being made is a library's own (see g_passOnLibraryFailures): walking out from
// operator new, a frame of QThread's constructor or start, or of the image library, is reached before any
// frame of this program's own code (whose calls into Qt count as the program's), or the stack has no frame
// of this program at all (a thread Qt started, in its start routine). backtrace and dladdr take no memory
// from new.
bool libraryAllocation()
{
    void* frames[64];
    const int n = backtrace(frames, 64);
    Dl_info self{};
    if (dladdr(reinterpret_cast<void*>(&libraryAllocation), &self) == 0) return false;
    bool pastNew = false;
    for (int i = 0; i < n; ++i) {
        Dl_info info{};
        if (dladdr(frames[i], &info) == 0) continue;
        const char* name = info.dli_sname ? info.dli_sname : "";
        if (!pastNew) {
            pastNew = std::strncmp(name, "_Znwm", 5) == 0 || std::strncmp(name, "_Znam", 5) == 0;
            continue;
        }
        if (info.dli_fname && self.dli_fname && std::strcmp(info.dli_fname, self.dli_fname) == 0) return false;
        if (std::strncmp(name, "_ZN7QThreadC", 12) == 0 || std::strncmp(name, "_ZN7QThread5start", 17) == 0 ||
            (info.dli_fname && std::strstr(info.dli_fname, "libfreeimage")))
            return true;
    }
    return pastNew && n < 64;
}

// Pool threads allocate while a test sets the threshold.
bool failsAt(std::size_t size)
{
    if (g_failAllocationCountdown.load(std::memory_order_relaxed) > 0) {
        if (!countsDownToFailure(g_failAllocationCountdown)) return false;
        if (g_passOnLibraryFailures.load(std::memory_order_relaxed) && libraryAllocation()) {
            g_failuresPassedOn.fetch_add(1, std::memory_order_relaxed);
            g_failAllocationCountdown.store(1, std::memory_order_relaxed);
            return false;
        }
        return true;
    }
    if (largeFails(size)) return true;
    const std::size_t from = g_failAllocationsFrom.load(std::memory_order_relaxed);
    return from != 0 && size >= from;
}

}  // namespace

#if !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
// The C library's allocator under its own names: the C forms below take their memory there, and the
// large countdown fails them as it fails new. The other C library functions (aligned forms, free of
// their blocks) keep working on the same heap.
extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* block, std::size_t size);
void __libc_free(void* block);
}

namespace {
// new takes its memory past the C forms, which would count the same allocation again.
void* allocate(std::size_t size) { return failsAt(size) ? nullptr : __libc_malloc(size != 0 ? size : 1); }
}  // namespace

extern "C" {
void* malloc(std::size_t size) noexcept
{
    if (largeFails(size)) return nullptr;
    return __libc_malloc(size);
}
void* calloc(std::size_t count, std::size_t size) noexcept
{
    if (size != 0 && count > SIZE_MAX / size) return nullptr;
    if (largeFails(count * size)) return nullptr;
    return __libc_calloc(count, size);
}
void* realloc(void* block, std::size_t size) noexcept
{
    if (largeFails(size)) return nullptr;
    return __libc_realloc(block, size);
}
void free(void* block) noexcept { __libc_free(block); }
}
#else
namespace {
void* allocate(std::size_t size) { return failsAt(size) ? nullptr : std::malloc(size != 0 ? size : 1); }
}  // namespace
#endif

// All forms are replaced together, all on malloc/free, so they stay paired.
void* operator new(std::size_t size)
{
    if (void* p = allocate(size)) return p;
    throw std::bad_alloc();
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return allocate(size); }
void* operator new[](std::size_t size)
{
    if (void* p = allocate(size)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept
{
    if (g_failNothrowArrays) return nullptr;
    return allocate(size);
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
