#pragma once
// The command-line run of the bench programs that time kernels through the OpenCL manager on the CPU
// or on the first OpenCL CPU device (PoCL): starting the device, and one timed in-place run of a
// setting on a loaded picture. Header only: the programs that include it link the class layer.
#include <cstdio>
#include <functional>
#include <string>

#include <benchmark/benchmark.h>

#include "BenchPicture.h"
#include "MP_Settings.h"
#include "MP_Status.h"
#include "OpenCLManager.h"

namespace BenchDeviceRuns {

// Loads OpenCL and starts the first CPU device: whether it is ready to run kernels.
inline bool StartCpuDevice()
{
    OpenCLManager* cl = OpenCLManager::getInstance();
    return cl->LoadOpenCL_DLL() && cl->setMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU) == 0 &&
           MP_UI_GetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU) > 0.0 && cl->init(MP_CALCMODE_OPENCL_CPU) == 0;
}

// run(rgb, width, height, device, onDevice): the setting in place on the CPU or the device, an engine
// status; *onDevice tells where it ran.
using SettingRun = std::function<int(unsigned short* rgb, int width, int height, bool device, bool* onDevice)>;

// The --run mode: reads the 16-bit RGB TIFF in, runs the setting once (BenchInput::TimedRun prints
// "op_ms", "extra_peak_mb" and "picture_mb"), prints "where <CPU|device>" and writes out when it is not
// null. The exit code: 0, or 1 with a message naming label.
inline int RunOnPicture(const char* label, const char* in, bool device, bool deviceReady, const char* out,
                        const SettingRun& run)
{
    if (device && !deviceReady) {
        std::fprintf(stderr, "no OpenCL CPU device\n");
        return 1;
    }
    BenchInput::Picture16 picture;
    if (std::string error; !BenchInput::LoadRGB16(in, picture, error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    // The peak of the run alone: measured from when the picture is loaded.
    bool onDevice = false;
    const int status = BenchInput::TimedRun(
        picture, [&] { return run(picture.rgb.data(), picture.width, picture.height, device, &onDevice); });
    if (status != MP_SUCCESS) {
        std::fprintf(stderr, "%s failed: %d\n", label, status);
        return 1;
    }
    std::printf("where %s\n", onDevice ? "device" : "CPU");
    if (out != nullptr && !BenchInput::SaveRGB16(out, FIF_TIFF, picture)) return 1;
    return 0;
}

// One Google Benchmark timing of a setting on a synthetic width x height picture, in place; skipped with a
// message without the device, when the run fails, or when a device run fell back to the CPU code.
inline void TimeSetting(benchmark::State& state, bool device, bool deviceReady, int width, int height,
                        const SettingRun& run)
{
    if (device && !deviceReady) {
        state.SkipWithError("no OpenCL CPU device");
        return;
    }
    auto picture = BenchInput::SyntheticRGB16(width, height);
    for (auto _ : state) {
        bool onDevice = false;
        if (run(picture.data(), width, height, device, &onDevice) != MP_SUCCESS) state.SkipWithError("operator failed");
        if (device && !onDevice) state.SkipWithError("the run fell back to the CPU code");
        benchmark::ClobberMemory();
    }
}

}  // namespace BenchDeviceRuns
