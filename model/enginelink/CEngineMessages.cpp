#include "CEngineMessages.h"

#include <mutex>

namespace {
std::mutex g_sinkMutex;
CEngineMessages::Sink g_sink;
}  // namespace

MP_MessageSink CEngineMessages::Register() { return MP_RegisterMessageSink(&CEngineMessages::Post); }

CEngineMessages::Sink CEngineMessages::SetSink(Sink sink)
{
    std::lock_guard<std::mutex> lock(g_sinkMutex);
    std::swap(g_sink, sink);
    return sink;
}

void CEngineMessages::Post(int category, float progress)
{
    // Called outside the lock: the progress window's sink processes events, and a report made from
    // inside that processing must not wait for this one.
    Sink sink;
    {
        std::lock_guard<std::mutex> lock(g_sinkMutex);
        sink = g_sink;
    }
    if (sink) sink(category, progress);
}
