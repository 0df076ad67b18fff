/*
 * Forwards progress calls to the one installed sink and drops them while none is installed. The
 * mutex stays held for the whole forwarded call, so once SetSink returns, no call into the
 * previous sink is still running. The mutex is not recursive: a sink must not call CProgress from
 * inside its own methods.
 */
#include "CProgress.h"

#include <mutex>

namespace {
// The sink is replaced on the GUI thread while workers may be posting: both sides hold the lock.
std::mutex g_sinkMutex;
IProgressSink* g_sink = nullptr;
}  // namespace

IProgressSink* CProgress::SetSink(IProgressSink* sink)
{
    std::lock_guard<std::mutex> lock(g_sinkMutex);
    IProgressSink* previous = g_sink;
    g_sink = sink;
    return previous;
}

void CProgress::OpenCategory(int category, bool lockList)
{
    std::lock_guard<std::mutex> lock(g_sinkMutex);
    if (g_sink) g_sink->OpenCategory(category, lockList);
}

void CProgress::SetTitle(const QString& title)
{
    std::lock_guard<std::mutex> lock(g_sinkMutex);
    if (g_sink) g_sink->SetTitle(title);
}

// Takes no lock here, because the overload it calls locks the mutex itself.
void CProgress::AddMessage(int category, const QString& text, int level) { AddMessage(category, text, level, -1.0f); }

void CProgress::AddMessage(int category, const QString& text, int level, float progress)
{
    std::lock_guard<std::mutex> lock(g_sinkMutex);
    if (g_sink) g_sink->AddMessage(category, text, level, progress);
}

void CProgress::AddMessage(int category, float progress)
{
    std::lock_guard<std::mutex> lock(g_sinkMutex);
    if (g_sink) g_sink->SetProgress(category, progress);
}
