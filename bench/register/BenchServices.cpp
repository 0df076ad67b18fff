// Linked into every benchmark program: the engine's tasks run on the class layer's pool, as in the
// program.
#include "CEngineMessages.h"
#include "CKernelThreads.h"

namespace {
const bool kRegistered = (CKernelThreads::Register(), CEngineMessages::Register(), true);
}  // namespace
