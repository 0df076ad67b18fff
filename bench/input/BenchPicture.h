#pragma once
// The resident-memory figures the bench tools print beside their times, a synthetic picture, and a
// timed run on a loaded picture (BenchInput::Picture16, read and written by BenchInput.h).
#include <FreeImage.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "BenchInput.h"

namespace BenchInput {

// A field of /proc/self/status in kB ("VmRSS", "VmHWM"); -1 when it cannot be read.
long ProcessStatusKb(const char* field);

// Forgets the process's resident-memory high-water mark, so that "VmHWM" measures from now on.
void ResetPeakMemory();

// A width x height ramp with noise in every channel (fixed seed): the bench programs' own picture.
std::vector<unsigned short> SyntheticRGB16(int width, int height);

// Runs run() (an engine status) once on the loaded picture and, when it succeeds, prints "op_ms
// <time>", "extra_peak_mb <peak resident memory of the run beyond what was resident before it>" and
// "picture_mb <size of the picture>". The status of run.
template <class Run>
int TimedRun(const Picture16& picture, Run&& run)
{
    ResetPeakMemory();
    const long before = ProcessStatusKb("VmRSS");
    const auto t0 = std::chrono::steady_clock::now();
    const int status = run();
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    const long peak = ProcessStatusKb("VmHWM");
    if (status != 0) return status;
    std::printf("op_ms %.1f\n", ms);
    std::printf("extra_peak_mb %.1f\n", (peak - before) / 1024.0);
    std::printf("picture_mb %.1f\n", static_cast<double>(picture.rgb.size()) * 2 / (1024.0 * 1024.0));
    return status;
}

}  // namespace BenchInput
