// Linked into every class-layer and widget test program: the engine's tasks and messages go to the
// class layer's pool and sink, as they do in the program. Under the race detector the passes run on
// the plain-thread test pool instead, and the document model's job runner and image loader on plain
// threads (PlainThreadJobWaves): Qt's pool and QThread hand tasks over inside a library the detector
// does not see into, so every pass would be reported as a race; Qt's queued signals are made known to
// it (QtHandOverAnnotations). The engine settings a test or suite
// changes are put back after it. Files the loader decodes in the decoding program reach the one built
// beside the program (the tests run from another folder).
#include "BrelvioTestPaths.h"
#include "CDecoderProcess.h"
#include "CEngineMessages.h"
#include "CKernelThreads.h"
#include "EngineSettingsGuard.h"
#include "PlainThreadJobWaves.h"
#include "QtHandOverAnnotations.h"
#include "ThreadTaskPool.h"

namespace {
const bool kDecoderSet = (CDecoderProcess::SetProgram(std::string(BRELVIO_PROGRAM_DIR) + "/ImageDecode"), true);
#if defined(__SANITIZE_THREAD__)
const bool kRegistered = (RegisterThreadTaskPool(), InstallPlainThreadJobWaves(), InstallQtHandOverAnnotations(),
                          CEngineMessages::Register(), TestSupport::InstallEngineSettingsRestorer(), true);
#else
const bool kRegistered =
    (CKernelThreads::Register(), CEngineMessages::Register(), TestSupport::InstallEngineSettingsRestorer(), true);
#endif
}  // namespace
