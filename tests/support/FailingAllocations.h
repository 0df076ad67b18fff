#pragma once
// Lets a test make the engine's allocations fail. Linking a test that uses one of the flags
// replaces the global scalar and array forms of new and delete with malloc/free versions that
// honour them; aligned forms behave as usual.
#include <atomic>
#include <cstddef>

// Every nothrow array allocation (new (std::nothrow) T[n]) gives null.
extern bool g_failNothrowArrays;
// Every allocation of at least this many bytes fails, whatever its form: the throwing forms throw
// std::bad_alloc, the nothrow forms give null. 0 (the default) fails none.
extern std::atomic<std::size_t> g_failAllocationsFrom;

// Counts allocations down: while above 0, each allocation of any form decrements it, and the one
// that brings it to 0 fails (the throwing forms throw std::bad_alloc, the nothrow forms give null).
// Setting n fails the n-th allocation from then on, whatever its size or thread.
extern std::atomic<long> g_failAllocationCountdown;

// Counts the large allocations down: while above 0, each allocation of at least g_largeAllocationBytes
// (64 KiB unless set) decrements it, and the one that brings it to 0 fails. It counts every form: new
// and new[] as above, and malloc, calloc and realloc (which give null; realloc leaves the block), the
// C forms only in builds without a sanitizer, whose allocator takes them (kFailsCAllocations).
extern std::atomic<long> g_failLargeAllocationCountdown;

// While set, the allocation g_failAllocationCountdown would fail is served instead when a library makes it on
// its own, out of the reach of this program's code, and the next allocation fails in its place: Qt's thread
// machinery (QThread's constructor or start, or a new thread's start routine before it runs the program's
// code: Qt 6.4's QThread constructor crashes in its own clean-up when its private data cannot be had, and a
// failure in a thread's start routine ends the program) and the image library (whose readers leave a
// half-built bitmap that crashes its own unload). g_failuresPassedOn counts how often that happened.
extern std::atomic<bool> g_passOnLibraryFailures;
extern std::atomic<long> g_failuresPassedOn;
extern std::atomic<std::size_t> g_largeAllocationBytes;
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
inline constexpr bool kFailsCAllocations = false;
#else
inline constexpr bool kFailsCAllocations = true;
#endif

// Sets g_failAllocationsFrom for the object's lifetime and restores it.
struct ScopedFailingAllocations {
    explicit ScopedFailingAllocations(std::size_t from) : m_previous(g_failAllocationsFrom.exchange(from)) {}
    ~ScopedFailingAllocations() { g_failAllocationsFrom = m_previous; }
    ScopedFailingAllocations(const ScopedFailingAllocations&) = delete;
    ScopedFailingAllocations& operator=(const ScopedFailingAllocations&) = delete;

private:
    std::size_t m_previous;
};
