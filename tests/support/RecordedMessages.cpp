/*
 * Routes the engine's plain-function callback to the living recorder through a file-wide pointer,
 * which is set before the sink is registered and cleared after the previous sink returns.
 */
#include "RecordedMessages.h"

namespace {
RecordedMessages* g_recorder = nullptr;
}  // namespace

RecordedMessages::RecordedMessages()
{
    g_recorder = this;
    m_previous = MP_RegisterMessageSink(&RecordedMessages::post);
}

RecordedMessages::~RecordedMessages()
{
    MP_RegisterMessageSink(m_previous);
    g_recorder = nullptr;
}

void RecordedMessages::post(int category, float progress)
{
    if (!g_recorder) return;
    std::lock_guard<std::mutex> lock(g_recorder->m_mutex);
    g_recorder->m_messages.emplace_back(category, progress);
}
