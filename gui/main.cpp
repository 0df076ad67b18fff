#include <cstdio>

#include "Platform.h"

int main()
{
    std::fprintf(stderr, "%s %s: the main window is not built yet; there is nothing to show.\n", Platform::kProgramName,
                 Platform::kVersion);
    return 2;
}
