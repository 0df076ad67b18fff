#include "FailingAllocations.h"

#include <cstdlib>
#include <new>

bool g_failNothrowArrays = false;
std::atomic<std::size_t> g_failAllocationsFrom{0};
std::atomic<long> g_failAllocationCountdown{0};

namespace {

// Pool threads allocate while a test sets the threshold.
bool failsAt(std::size_t size)
{
    long left = g_failAllocationCountdown.load(std::memory_order_relaxed);
    while (left > 0)
        if (g_failAllocationCountdown.compare_exchange_weak(left, left - 1, std::memory_order_relaxed))
            return left == 1;
    const std::size_t from = g_failAllocationsFrom.load(std::memory_order_relaxed);
    return from != 0 && size >= from;
}

void* allocate(std::size_t size) { return failsAt(size) ? nullptr : std::malloc(size != 0 ? size : 1); }

}  // namespace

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
