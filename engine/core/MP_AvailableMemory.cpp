/*
 * Reads the kernel's figures anew at each call, cuts the system-wide number to the room left under
 * the address-space limit, and compares a request with the result.
 */
#include "MP_AvailableMemory.h"

#include <sys/resource.h>
#include <sys/sysinfo.h>

#include <algorithm>
#include <cstdio>

std::uint64_t MP_SystemAvailableMemoryBytes()
{
    if (std::FILE* f = std::fopen("/proc/meminfo", "r")) {
        char line[256];
        unsigned long long kb = 0;
        bool found = false;
        while (std::fgets(line, sizeof line, f)) {
            // The literal text has to match before a number is converted, so any other line
            // returns 0 or EOF and the loop goes on.
            if (std::sscanf(line, "MemAvailable: %llu kB", &kb) == 1) {
                found = true;
                break;
            }
        }
        std::fclose(f);
        if (found) return static_cast<std::uint64_t>(kb) * 1024u;
    }
    struct sysinfo si;
    if (sysinfo(&si) != 0) return 0;
    // sysinfo counts in blocks of mem_unit bytes, hence the scaling after the sum.
    return (static_cast<std::uint64_t>(si.freeram) + si.bufferram) * si.mem_unit;
}

std::uint64_t MP_UI_GetAvailableMemoryBytes()
{
    const std::uint64_t available = MP_SystemAvailableMemoryBytes();
    rlimit limit{};
    if (getrlimit(RLIMIT_AS, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) return available;
    // What the process maps already counts against the limit.
    unsigned long long mappedKb = 0;
    if (std::FILE* f = std::fopen("/proc/self/status", "r")) {
        char line[256];
        while (std::fgets(line, sizeof line, f))
            if (std::sscanf(line, "VmSize: %llu kB", &mappedKb) == 1) break;
        std::fclose(f);
    }
    const std::uint64_t mapped = static_cast<std::uint64_t>(mappedKb) * 1024u;
    // Both figures are unsigned, so the comparison comes first: subtracting a larger mapped size
    // would wrap to a huge value.
    const std::uint64_t room = limit.rlim_cur > mapped ? std::uint64_t(limit.rlim_cur) - mapped : 0;
    return std::min(available, room);
}

bool MP_MemoryAvailableFor(std::uint64_t bytes)
{
    const std::uint64_t available = MP_UI_GetAvailableMemoryBytes();
    return available == 0 || bytes <= available;
}
