#pragma once
// Records the engine's progress messages while it lives: registers itself as the engine's message
// sink and puts the previous sink back when destroyed. One recorder at a time.
#include <mutex>
#include <utility>
#include <vector>

#include "MP_Task.h"

class RecordedMessages {
public:
    RecordedMessages();
    ~RecordedMessages();
    RecordedMessages(const RecordedMessages&) = delete;
    RecordedMessages& operator=(const RecordedMessages&) = delete;
    // The messages so far (read once the posting pass has returned).
    std::vector<std::pair<int, float>>& messages() { return m_messages; }

private:
    static void post(int category, float progress);
    std::mutex m_mutex;  // passes post from their worker threads
    std::vector<std::pair<int, float>> m_messages;
    MP_MessageSink m_previous;
};
