#pragma once
// Where the engine's progress messages (C_AddMessage) go until the progress window takes them.
// Register() makes Post the engine's message sink; the program does so at start-up.
#include <functional>

#include "MP_Task.h"

class CEngineMessages {
public:
    using Sink = std::function<void(int category, float progress)>;
    CEngineMessages() = delete;
    // Registers Post with the engine; returns the sink registered before.
    static MP_MessageSink Register();
    // Replaces the sink; an empty function drops messages. Returns the previous sink.
    static Sink SetSink(Sink sink);
    // Hands one message (category >= 0) to the sink; any thread.
    static void Post(int category, float progress);
};
