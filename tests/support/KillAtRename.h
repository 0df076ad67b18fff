#pragma once
// A process that dies at its n-th rename: every rename() of a test program that links this (the program's
// own, the C++ library's and Qt's) passes through a countdown, and the call that brings it to zero raises
// SIGKILL before it renames anything. Used by the child processes of the tests that kill a save or an
// installation at every rename and check what the next start finds.
namespace TestSupport {

// Arms the countdown: the n-th rename from now kills the process; 0 disarms it.
void KillAtRename(int n);

}  // namespace TestSupport
