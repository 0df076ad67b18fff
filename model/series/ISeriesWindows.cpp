/*
 * Keeps the installed windows in an atomic pointer; Get falls back to a constant default object
 * while it is null.
 */
#include "ISeriesWindows.h"

#include <atomic>

namespace {
const ISeriesWindows kDefaults;
std::atomic<ISeriesWindows*> g_windows{nullptr};
}  // namespace

const ISeriesWindows& ISeriesWindows::Get()
{
    const ISeriesWindows* w = g_windows.load();
    return w ? *w : kDefaults;
}

ISeriesWindows* ISeriesWindows::Set(ISeriesWindows* windows) { return g_windows.exchange(windows); }
