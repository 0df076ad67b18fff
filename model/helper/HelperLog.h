#pragma once
// The program's trace lines on standard output: one line per call, flushed at once so that lines of
// different threads and of the engine keep their order.
#include <QString>

namespace Helper {

void WriteLine(const QString& text);

}  // namespace Helper
