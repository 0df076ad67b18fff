#pragma once
// A process that dies at its n-th rename: every rename() of a test program that links this (the program's
// own, the C++ library's and Qt's) passes through a countdown, and the call that brings it to zero raises
// SIGKILL before it renames anything. Used by the child processes of the tests that kill a save or an
// installation at every rename and check what the next start finds.
#include <string>
#include <utility>
#include <vector>

namespace TestSupport {

// Arms the countdown: the n-th rename from now kills the process; 0 disarms it.
void KillAtRename(int n);

// Runs the disabled test `test` of this test program in a child process with the environment variables
// `environment` set, kills it after killAfterMicroseconds when that is not negative, and returns how it ended
// (the wait status).
int RunProbeChild(const std::vector<std::pair<const char*, std::string>>& environment, const std::string& test,
                  long killAfterMicroseconds);

}  // namespace TestSupport
