#include "CEngineMessages.h"

#include <algorithm>
#include <mutex>

#include "MP_Settings.h"
#include "MP_Task.h"

namespace {
std::mutex g_sinkMutex;
CEngineMessages::Sink g_sink;
}  // namespace

CEngineMessages::Sink CEngineMessages::SetSink(Sink sink)
{
    std::lock_guard<std::mutex> lock(g_sinkMutex);
    std::swap(g_sink, sink);
    return sink;
}

void CEngineMessages::Post(int category, float progress)
{
    if (category >= 0) {
        // Called outside the lock: the progress window's sink processes events, and a report made
        // from inside that processing must not wait for this one.
        Sink sink;
        {
            std::lock_guard<std::mutex> lock(g_sinkMutex);
            sink = g_sink;
        }
        if (sink) sink(category, progress);
    }
    MP_UI_SetGlobalCalculationProgress(std::clamp(progress, 0.0f, 1.0f));
}

void C_AddMessage(int category, float progress) { CEngineMessages::Post(category, progress); }
