#pragma once
// Timing kernel drivers in place, as the pipeline runs them, for the operator benches: the Google
// Benchmark loop over a 16-bit RGB picture and the median of command-line runs (the --time-raw mode),
// each run on a fresh copy of the picture with a fresh record (drivers rewrite their geometry row in
// place).
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <vector>

#include <benchmark/benchmark.h>

#include "BenchInput.h"
#include "MP_Params.h"
#include "MP_Status.h"

using BenchDriver = int (*)(int, int, unsigned short*, unsigned short*, int, int, MP_Params*);

// One benchmark: record() gives the record of each iteration; a failed run ends it with an error.
template <class Record>
void BenchDriverInPlace(benchmark::State& state, BenchDriver driver, const std::vector<unsigned short>& picture,
                        int width, int height, Record&& record)
{
    std::vector<unsigned short> img(picture.size());
    for (auto _ : state) {
        state.PauseTiming();
        img = picture;
        MP_Params p = record();
        state.ResumeTiming();
        if (driver(width, height, img.data(), img.data(), 6, 6, &p) != MP_SUCCESS) state.SkipWithError("operator failed");
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * std::int64_t(width) * height);
}

// The median wall-clock time in milliseconds of repeat runs (at least one); negative when a run fails.
template <class Record>
double MedianDriverMilliseconds(BenchDriver driver, const std::vector<unsigned short>& picture, int width, int height,
                                int repeat, Record&& record)
{
    std::vector<double> times;
    for (int i = 0; i < std::max(1, repeat); ++i) {
        std::vector<unsigned short> img = picture;
        MP_Params p = record();
        const auto t0 = std::chrono::steady_clock::now();
        const int status = driver(width, height, img.data(), img.data(), 6, 6, &p);
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
        if (status != MP_SUCCESS) return -1.0;
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

// The --time-raw mode: reads the raw picture (width x height 16-bit RGB) at path, runs the driver
// repeat times and prints "<name>_ms <median>" and "<name>_peak_mb <MB>", the growth of the process's
// peak resident memory over the runs (the picture and a run's copy of it excluded). The exit code.
template <class Record>
int TimeRawPicture(const char* name, BenchDriver driver, const char* path, int width, int height, int repeat,
                   Record&& record)
{
    std::vector<unsigned short> picture(static_cast<std::size_t>(width) * height * 3);
    if (!BenchInput::ReadRaw16(path, picture.data(), picture.size())) {
        std::fprintf(stderr, "cannot read %s\n", path);
        return 1;
    }
    const auto peakKilobytes = [] {
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        return usage.ru_maxrss;
    };
    std::vector<unsigned short> copy = picture;
    const long before = peakKilobytes();
    std::vector<unsigned short>().swap(copy);
    const double ms = MedianDriverMilliseconds(driver, picture, width, height, repeat, record);
    if (ms < 0.0) {
        std::fprintf(stderr, "%s failed\n", name);
        return 1;
    }
    std::printf("%s_ms %.1f\n", name, ms);
    std::printf("%s_peak_mb %.0f\n", name, static_cast<double>(peakKilobytes() - before) / 1024.0);
    return 0;
}
