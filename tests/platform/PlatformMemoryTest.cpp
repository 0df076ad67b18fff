/*
 * Checks that a program start restarts itself once with glibc's huge page tunable set, and that
 * the user's own environment comes out unchanged. The outer test launches this same test program
 * through a shell with a report path in an environment variable. That run executes only Start,
 * which restarts into Report; Report writes what it was started with and what it would pass on,
 * and the outer test compares the file. The two child tests skip themselves when the variable is
 * not set, the outer one when it is, so a normal run of all tests doesn't recurse.
 */
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "PlatformMemory.h"
#include "TestSupport.h"

namespace {

// Carries the path of the report file and also marks a process as a child of this test.
constexpr const char* kReport = "BRELVIO_TEST_RESTART_REPORT";

// Gives the environment block the process was started with, split at its NUL bytes. getenv would
// show the present state instead, after the restart code has put the user's values back.
std::vector<std::string> startEnvironment()
{
    std::ifstream in("/proc/self/environ", std::ios::binary);
    std::vector<std::string> entries;
    for (std::string entry; std::getline(in, entry, '\0');) entries.push_back(entry);
    return entries;
}

// The kernel puts the active mode in brackets, as in "always [madvise] never". Where the file
// doesn't exist the line stays empty and the answer is false, so the test is skipped.
bool systemGrantsHugePagesOnRequest()
{
    std::string mode;
    std::getline(std::ifstream("/sys/kernel/mm/transparent_hugepage/enabled"), mode);
    return mode.find("[madvise]") != std::string::npos;
}

// The restarted test program's first step, as in main, then what it started with and what it
// passes on.
TEST(HugePageRestartChild, Report)
{
    const char* report = std::getenv(kReport);
    if (report == nullptr) GTEST_SKIP() << "run by HugePageRestart only";
    char* args[] = {const_cast<char*>("child"), nullptr};
    // This second call has to return instead of restarting again, and it must come before the
    // getenv calls below, which report the environment it leaves behind.
    Platform::RestartWithHugePageMalloc(args);
    std::ofstream out(report);
    // glibc splits the variable in place as it reads it: each tunable becomes an entry of its own.
    bool hugePages = false;
    for (const std::string& entry : startEnvironment()) {
        if (entry.rfind("GLIBC_TUNABLES=", 0) == 0) out << "started " << entry << "\n";
        // Looked for in all entries, because the tunable may stand in an entry split off from the
        // one named GLIBC_TUNABLES, as happens in the case with the user's own value.
        hugePages = hugePages || entry.find("glibc.malloc.hugetlb=1") != std::string::npos;
    }
    out << "huge pages " << (hugePages ? "asked" : "not asked") << "\n";
    const char* now = std::getenv("GLIBC_TUNABLES");
    out << "passes " << (now ? now : "<unset>") << "\n";
    out << "marker " << (std::getenv("BRELVIO_SAVED_GLIBC_TUNABLES") ? "left" : "gone") << "\n";
}

// A program start: restarts into the report, or returns when no restart is wanted.
TEST(HugePageRestartChild, Start)
{
    if (std::getenv(kReport) == nullptr) GTEST_SKIP() << "run by HugePageRestart only";
    // The link is resolved to the real path of the test program. The string must stay alive until
    // the call, since args points into its buffer.
    std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    char* args[] = {self.data(), const_cast<char*>("--gtest_filter=HugePageRestartChild.Report"), nullptr};
    Platform::RestartWithHugePageMalloc(args);
}

TEST(HugePageRestart, StartsOnceWithTheTunableAndPassesTheUsersEnvironmentOn)
{
    // Keeps a child process from launching children of its own.
    if (std::getenv(kReport) != nullptr) GTEST_SKIP() << "inside the restarted program";
    if (!systemGrantsHugePagesOnRequest()) GTEST_SKIP() << "transparent huge pages are not in madvise mode here";
    struct Case {
        const char* name;
        const char* tunables;  // the user's value, null for none
        std::string expected;  // the report; empty: no restart
    };
    // In the last case the user has already decided about huge pages, so Start returns without a
    // restart and no report is written.
    const Case cases[] = {
        {"none set", nullptr,
         "started GLIBC_TUNABLES=glibc.malloc.hugetlb=1\nhuge pages asked\npasses <unset>\nmarker gone\n"},
        {"the user's own", "glibc.malloc.arena_max=2",
         "started GLIBC_TUNABLES=glibc.malloc.arena_max=2\nhuge pages asked\npasses glibc.malloc.arena_max=2\n"
         "marker gone\n"},
        {"the user's choice of huge pages", "glibc.malloc.hugetlb=0", ""},
    };
    TestSupport::TempDir dir;
    const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string report = dir.file("report.txt").string();
        // A report left by the case before would otherwise be read again in the case that expects
        // none.
        std::filesystem::remove(report);
        // GLIBC_TUNABLES is first removed, so a value inherited from the shell running the tests
        // can't disturb the cases.
        const std::string command = std::string("env -u GLIBC_TUNABLES ") +
                                    (c.tunables ? std::string("GLIBC_TUNABLES=") + c.tunables + " " : "") + kReport +
                                    "='" + report + "' '" + self +
                                    "' --gtest_filter=HugePageRestartChild.Start >/dev/null 2>&1";
        ASSERT_EQ(std::system(command.c_str()), 0) << command;
        std::ifstream in(report);
        std::stringstream got;
        // A missing report leaves the text empty, which is what the case without a restart
        // expects.
        got << in.rdbuf();
        EXPECT_EQ(got.str(), c.expected);
    }
}

}  // namespace
