// Linked into every engine test program: its passes run on a plain-thread pool, without Qt, and the
// engine settings a test or suite changes are put back after it.
#include "EngineSettingsGuard.h"
#include "ThreadTaskPool.h"

namespace {
const bool kRegistered = (RegisterThreadTaskPool(), TestSupport::InstallEngineSettingsRestorer(), true);
}  // namespace
