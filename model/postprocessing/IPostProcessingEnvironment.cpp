/*
 * Supplies the fallback behaviour of the environment and the one global pointer that selects which
 * instance the pipeline talks to. current() looks at that pointer on each call, so install() takes
 * effect from the next call on; a reference fetched earlier still names the old object.
 */
#include "IPostProcessingEnvironment.h"

#include <cstdio>

#include "OpenCLManager.h"

namespace {

// Not owned: the installer must install null or another object before destroying this one.
IPostProcessingEnvironment* g_installed = nullptr;

IPostProcessingEnvironment& headless()
{
    static IPostProcessingEnvironment defaults;
    return defaults;
}

}  // namespace

IPostProcessingEnvironment& IPostProcessingEnvironment::current() { return g_installed ? *g_installed : headless(); }

void IPostProcessingEnvironment::install(IPostProcessingEnvironment* env) { g_installed = env; }

bool IPostProcessingEnvironment::isKernelInCatalogue(const QString&) const { return true; }

bool IPostProcessingEnvironment::filmType(int, float values[25]) const
{
    // Cleared before returning false, so a caller that uses the array without testing the result
    // reads zeros instead of uninitialised memory.
    for (int i = 0; i < 25; ++i) values[i] = 0.0f;
    return false;
}

void IPostProcessingEnvironment::showCriticalError(const QString& title, const QString& text)
{
    std::fprintf(stderr, "%s: %s\n", qPrintable(title), qPrintable(text));
}

int IPostProcessingEnvironment::runKernel(const char* name, unsigned width, unsigned height, void* source,
                                          void* destination, unsigned sourceBytesPerPixel,
                                          unsigned destinationBytesPerPixel, MP_Params* params, int category,
                                          float progressStart, float progressDelta, bool upload, bool download)
{
    return OpenCLManager::getInstance()->executeKernel(name, width, height, source, destination, sourceBytesPerPixel,
                                                       destinationBytesPerPixel, params, category, progressStart,
                                                       progressDelta, upload, download);
}
