// Linked into every class-layer and widget test program: the engine's tasks and messages go to the
// class layer's pool and sink, as they do in the program.
#include "CEngineMessages.h"
#include "CKernelThreads.h"

namespace {
const bool kRegistered = (CKernelThreads::Register(), CEngineMessages::Register(), true);
}  // namespace
