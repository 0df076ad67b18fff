#pragma once
// How much memory the process can still take: the machine queries behind the thread budget of
// MP_Settings and the size checks that refuse a picture before it is decoded.
#include <cstdint>

// Bytes the system can hand out without swapping: MemAvailable of /proc/meminfo, or free plus
// buffer memory from sysinfo on kernels without that line. 0 when nothing can be read.
std::uint64_t MP_SystemAvailableMemoryBytes();
// Bytes this process can still allocate: MP_SystemAvailableMemoryBytes, or less when an
// address-space limit (ulimit -v) leaves less room above what the process already maps.
std::uint64_t MP_UI_GetAvailableMemoryBytes();
// Whether the process can still take bytes: at most MP_UI_GetAvailableMemoryBytes, or any amount when
// that figure cannot be read. Asked before a pass commits memory that a later allocation of the same
// call would make useless.
bool MP_MemoryAvailableFor(std::uint64_t bytes);
