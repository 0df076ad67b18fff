/*
 * Reads the process's own figures from /proc, to cap its address space for a scope and to report
 * its peak resident memory.
 */
#include "MemoryLimits.h"

#include <unistd.h>

#include <fstream>
#include <string>

namespace TestSupport {

ScopedAddressSpaceLimit::ScopedAddressSpaceLimit(std::uint64_t extraBytes)
{
    if (getrlimit(RLIMIT_AS, &m_saved) != 0) return;
    long pages = 0;
    std::ifstream("/proc/self/statm") >> pages;
    if (pages <= 0) return;
    rlimit tight = m_saved;
    // The first number in statm is the mapped size in pages: 1000 pages of 4096 bytes plus 1000000
    // extra give 5096000.
    tight.rlim_cur = rlim_t(pages) * rlim_t(sysconf(_SC_PAGESIZE)) + rlim_t(extraBytes);
    if (m_saved.rlim_cur != RLIM_INFINITY && m_saved.rlim_cur < tight.rlim_cur) tight.rlim_cur = m_saved.rlim_cur;
    // Only the soft limit changes, so the destructor may raise it again without privileges.
    m_bSet = setrlimit(RLIMIT_AS, &tight) == 0;
}

ScopedAddressSpaceLimit::~ScopedAddressSpaceLimit()
{
    if (m_bSet) setrlimit(RLIMIT_AS, &m_saved);
}

long PeakResidentKb(bool reset)
{
    if (reset) std::ofstream("/proc/self/clear_refs") << "5";
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
    return -1;
}

}  // namespace TestSupport
