#pragma once
// Memory the process may take, for tests of sizes the memory cannot hold: an address-space limit a
// little above what the process maps, and the peak of its resident memory.
#include <sys/resource.h>

#include <cstdint>

namespace TestSupport {

// Limits the address space to what the process maps now plus extraBytes (never above a limit already
// set) for the object's lifetime. The sanitizers' allocators reserve more than any such limit leaves:
// tests that use it skip in those builds (BRELVIO_UNDER_SANITIZER).
class ScopedAddressSpaceLimit {
public:
    explicit ScopedAddressSpaceLimit(std::uint64_t extraBytes);
    ~ScopedAddressSpaceLimit();
    ScopedAddressSpaceLimit(const ScopedAddressSpaceLimit&) = delete;
    ScopedAddressSpaceLimit& operator=(const ScopedAddressSpaceLimit&) = delete;
    bool Set() const { return m_bSet; }

private:
    rlimit m_saved{};
    bool m_bSet = false;
};

// The peak of the resident memory in kB since the last reset (the kernel's VmHWM; reset sets it to what
// is resident now first), -1 when it cannot be read.
long PeakResidentKb(bool reset);

}  // namespace TestSupport

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define BRELVIO_UNDER_SANITIZER 1
#else
#define BRELVIO_UNDER_SANITIZER 0
#endif
