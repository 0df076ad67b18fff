#pragma once
// 16-bit RGB pictures of the bench tools' command-line modes: a picture file read into memory (rows
// top first, three values a pixel), written back as TIFF or PNG, and the resident-memory figures
// the tools print beside their times.
#include <FreeImage.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

namespace BenchInput {

struct Picture16 {
    int width = 0, height = 0;
    std::vector<unsigned short> rgb;
};

// Reads a 16-bit RGB picture. False, with a message, when it cannot be decoded (LoadPicture) or is
// not 16-bit RGB.
bool LoadRGB16(const char* path, Picture16& out, std::string& error);

// Writes the picture in the given format (a copy: the memory rows stay as they are). False when the
// file cannot be written.
bool SaveRGB16(const std::string& path, FREE_IMAGE_FORMAT format, const Picture16& picture);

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
