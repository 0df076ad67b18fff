#pragma once
// The start-up log: from StartLogging to StopLogging everything written through the standard
// output stream goes into startup.log of the per-user folder (rewritten at every start). When the
// log file cannot be opened, the lines go to the standard error stream instead of being lost.
// Output through the C-level functions (the image library's messages) never lands in the log.
#include <QString>

namespace HDRStartupLog {

// Takes over the standard output stream; true when the log file was opened.
bool StartLogging(const QString& logFile);
// Gives the standard output stream its own buffer back and closes the log file.
void StopLogging();

}  // namespace HDRStartupLog
