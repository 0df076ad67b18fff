#include "CProgress.h"

#include <mutex>

namespace {
// The sink is replaced on the GUI thread while workers may be posting. A sink is called outside
// the lock (the progress window's sink processes events, and a report made from inside that
// processing must not wait for this one), so an installed sink must outlive every report that
// may still reach it: the program's sink lives as long as the program.
std::mutex g_sinkMutex;
IProgressSink* g_sink = nullptr;

IProgressSink* currentSink()
{
    std::lock_guard<std::mutex> lock(g_sinkMutex);
    return g_sink;
}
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
    if (IProgressSink* sink = currentSink()) sink->OpenCategory(category, lockList);
}

void CProgress::SetTitle(const QString& title)
{
    if (IProgressSink* sink = currentSink()) sink->SetTitle(title);
}

void CProgress::AddMessage(int category, const QString& text, int level) { AddMessage(category, text, level, -1.0f); }

void CProgress::AddMessage(int category, const QString& text, int level, float progress)
{
    if (IProgressSink* sink = currentSink()) sink->AddMessage(category, text, level, progress);
}

void CProgress::AddMessage(int category, float progress)
{
    if (IProgressSink* sink = currentSink()) sink->SetProgress(category, progress);
}
