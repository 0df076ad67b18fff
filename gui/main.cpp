#include <cstdio>

#include "CEngineMessages.h"
#include "CKernelThreads.h"
#include "Platform.h"

int main()
{
    CKernelThreads::Register();
    CEngineMessages::Register();
    std::fprintf(stderr, "%s %s: the main window is not built yet; there is nothing to show.\n", Platform::kProgramName,
                 Platform::kVersion);
    return 2;
}
