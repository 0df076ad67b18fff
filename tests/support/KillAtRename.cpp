#include "KillAtRename.h"

#include <dlfcn.h>

#include <atomic>
#include <csignal>

namespace {

std::atomic<int> g_renamesToKill{0};

}  // namespace

void TestSupport::KillAtRename(int n) { g_renamesToKill = n; }

extern "C" int rename(const char* from, const char* to) noexcept
{
    using Rename = int (*)(const char*, const char*);
    static const auto real = reinterpret_cast<Rename>(dlsym(RTLD_NEXT, "rename"));
    if (g_renamesToKill.load() > 0 && g_renamesToKill.fetch_sub(1) == 1) ::raise(SIGKILL);
    return real(from, to);
}
