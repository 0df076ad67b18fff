/*
 * Defines rename in the program itself, so calls resolved through the dynamic linker land here and
 * are counted before they go on to the next definition. RunProbeChild starts the same executable
 * again for one test.
 */
#include "KillAtRename.h"

#include <dlfcn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <thread>

namespace {

std::atomic<int> g_renamesToKill{0};

}  // namespace

void TestSupport::KillAtRename(int n) { g_renamesToKill = n; }

int TestSupport::RunProbeChild(const std::vector<std::pair<const char*, std::string>>& environment,
                               const std::string& test, long killAfterMicroseconds)
{
    const std::string filter = "--gtest_filter=" + test;
    const pid_t child = fork();
    if (child == 0) {
        // Only the environment and the exec between fork and exec.
        for (const auto& [name, value] : environment) setenv(name, value.c_str(), 1);
        // The exec gives the child fresh memory, so its countdown starts at 0 whatever the parent
        // had armed.
        execl("/proc/self/exe", "probe", "--gtest_also_run_disabled_tests", filter.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    if (killAfterMicroseconds >= 0) {
        std::this_thread::sleep_for(std::chrono::microseconds(killAfterMicroseconds));
        kill(child, SIGKILL);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return status;
}

extern "C" int rename(const char* from, const char* to) noexcept
{
    using Rename = int (*)(const char*, const char*);
    static const auto real = reinterpret_cast<Rename>(dlsym(RTLD_NEXT, "rename"));
    // With 2 armed, the first call lowers the counter to 1 and renames; the second gets 1 back
    // from fetch_sub and dies with the file still under its old name.
    if (g_renamesToKill.load() > 0 && g_renamesToKill.fetch_sub(1) == 1) ::raise(SIGKILL);
    return real(from, to);
}
