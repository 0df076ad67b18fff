#pragma once
// Where the engine's progress messages (C_AddMessage) go until the progress window takes them.
#include <functional>

class CEngineMessages {
public:
    using Sink = std::function<void(int category, float progress)>;
    CEngineMessages() = delete;
    // Replaces the sink; an empty function drops messages. Returns the previous sink.
    static Sink SetSink(Sink sink);
    static void Post(int category, float progress);
};
