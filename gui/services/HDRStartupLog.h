#pragma once
// The start-up log: from StartLogging to StopLogging everything written through the standard
// output stream goes into startup.log of the per-user folder (rewritten at every start). When the
// log file cannot be opened, the lines go to the standard error stream instead of being lost.
// Output through the C-level functions (the image library's messages) never lands in the log.
// Construction steps write their time through StepTimer.
#include <QString>
#include <functional>
#include <iostream>

#include "CEngineState.h"

namespace HDRStartupLog {

// Takes over the standard output stream; true when the log file was opened.
bool StartLogging(const QString& logFile);
// Gives the standard output stream its own buffer back and closes the log file.
void StopLogging();

// Writes " ms - <step>" with the whole milliseconds a construction step took when it goes; nothing
// for a null step.
class StepTimer {
public:
    explicit StepTimer(const char* step) : m_step(step), m_start(CEngineState::Now()) {}
    ~StepTimer()
    {
        if (m_step) std::cout << static_cast<int>(CEngineState::Since(m_start)) << " ms - " << m_step << std::endl;
    }
    StepTimer(const StepTimer&) = delete;
    StepTimer& operator=(const StepTimer&) = delete;

private:
    const char* m_step;
    double m_start;
};

// Runs work and writes " <ms> ms - <step>", with the leading blank of the docks' own construction
// steps, for the time since start (a negative start: since the call).
void DockStep(const char* step, const std::function<void()>& work, double start = -1.0);

}  // namespace HDRStartupLog
