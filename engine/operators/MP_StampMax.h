#pragma once
// Maximum stores into a 16-bit plane that tasks of one batch stamp into at once (rows of
// neighbouring bands): the entry ends as the largest value stamped on it whatever the interleaving.
// Internal to MP_Ornament.cpp and MP_ChalkDrawing.cpp.
#include <atomic>
#include <cstddef>

// The entry as it stands (a relaxed atomic read: other tasks may be storing into it).
inline unsigned short MP_stampedValue(unsigned short* plane, std::size_t i)
{
    return std::atomic_ref<unsigned short>(plane[i]).load(std::memory_order_relaxed);
}

// plane[i] = max(plane[i], v) by a compare-and-swap loop on the 16-bit entry.
inline void MP_stampMax(unsigned short* plane, std::size_t i, unsigned short v)
{
    std::atomic_ref<unsigned short> entry(plane[i]);
    unsigned short current = entry.load(std::memory_order_relaxed);
    while (v > current && !entry.compare_exchange_weak(current, v, std::memory_order_relaxed)) {
    }
}
