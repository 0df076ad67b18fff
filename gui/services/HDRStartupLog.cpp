#include "HDRStartupLog.h"

#include <fstream>
#include <iostream>

#include <QFile>

namespace {

// Owned by the GUI thread during start-up: only StartLogging and StopLogging touch them.
std::ofstream filestr;
std::streambuf* consolebuffer = nullptr;

}  // namespace

namespace HDRStartupLog {

bool StartLogging(const QString& logFile)
{
    if (consolebuffer != nullptr) StopLogging();
    std::cout.flush();
    consolebuffer = std::cout.rdbuf();
    filestr.clear();
    filestr.open(QFile::encodeName(logFile).constData(), std::ios::out | std::ios::trunc);
    if (!filestr.is_open()) {
        std::cerr << "startup.log could not be opened (" << logFile.toLocal8Bit().constData()
                  << "): the start-up log follows on standard error\n";
        std::cout.rdbuf(std::cerr.rdbuf());
        return false;
    }
    std::cout.rdbuf(filestr.rdbuf());
    return true;
}

void StopLogging()
{
    if (consolebuffer == nullptr) return;
    std::cout.flush();
    std::cout.rdbuf(consolebuffer);
    consolebuffer = nullptr;
    if (filestr.is_open()) filestr.close();
}

void DockStep(const char* step, const std::function<void()>& work, double start)
{
    const double t = start >= 0.0 ? start : CEngineState::Now();
    if (work) work();
    std::cout << ' ' << static_cast<qint64>(CEngineState::Since(t)) << " ms - " << step << std::endl;
}

}  // namespace HDRStartupLog
