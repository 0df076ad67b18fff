/*
 * Holds the installed settings in an atomic pointer without owning them; Get falls back to a
 * constant default object.
 */
#include "IWindowSettings.h"

#include <atomic>

namespace {
const IWindowSettings kDefaults;
std::atomic<IWindowSettings*> g_settings{nullptr};
}  // namespace

const IWindowSettings& IWindowSettings::Get()
{
    const IWindowSettings* s = g_settings.load();
    return s ? *s : kDefaults;
}

IWindowSettings* IWindowSettings::Set(IWindowSettings* settings) { return g_settings.exchange(settings); }
