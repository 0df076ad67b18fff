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
    std::lock_guard<std::mutex> lock(g_sinkMutex);
    if (g_sink) g_sink(category, progress);
}
