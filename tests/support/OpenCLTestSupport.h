#pragma once
// Shared by the OpenCL test suites: one OpenCL CPU device (PoCL in CI) initialised once per test
// process before its first suite, pictures, and runs of a kernel on the CPU code, on the device
// over the whole picture and on the device in 500-row stripes.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "MP_Engine.h"
#include "MP_KernelRegistry.h"
#include "MP_KernelTable.h"
#include "MP_Params.h"
#include "MP_Settings.h"
#include "OpenCLManager.h"

namespace OpenCLTest {

// Loads the OpenCL library and builds the program on the first OpenCL CPU device, once per
// process. The program itself never gives the CPU device a budget; the tests measure one.
inline bool deviceReady()
{
    static const bool ready = [] {
        MP_UI_Init("", 4);
        OpenCLManager* cl = OpenCLManager::getInstance();
        if (!cl->LoadOpenCL_DLL()) return false;
        if (cl->setMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU) != 0) return false;
        if (!(MP_UI_GetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU) > 0.0)) return false;
        return cl->init(MP_CALCMODE_OPENCL_CPU) == 0;
    }();
    return ready;
}

// The device budget of the OpenCL CPU device as measured by deviceReady.
inline double measuredBudget()
{
    static const double budget = MP_UI_GetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU);
    return budget;
}

// Starts the engine and the device before the first suite. Every test and suite runs inside a
// settings guard (EngineSettingsGuard.h); a start inside the first test's guard would be undone when
// that test ends, and every later test would run on the settings of an engine never started (other
// luminance weights and gamma, no device budget) while a test run alone gets the started ones.
class DeviceStart : public testing::Environment {
public:
    void SetUp() override
    {
        if (deviceReady()) measuredBudget();  // the budget before any test sets its own
    }
};

inline const bool kDeviceStartRegistered = (testing::AddGlobalTestEnvironment(new DeviceStart), true);

// A picture with smooth gradients, texture, saturated colours, black and white pixels.
inline std::vector<unsigned short> makePicture(int width, int height, unsigned seed = 1)
{
    std::vector<unsigned short> picture(static_cast<size_t>(width) * height * 3);
    std::uint32_t state = seed * 2654435761u + 12345u;
    auto next = [&state] {
        state = state * 1664525u + 1013904223u;
        return state >> 16;
    };
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            unsigned short* p = &picture[(static_cast<size_t>(y) * width + x) * 3];
            const int base = (x * 65535 / std::max(1, width - 1) + y * 37) % 65536;
            const int noise = static_cast<int>(next() % 4096) - 2048;
            for (int c = 0; c < 3; ++c) {
                int v = base + noise * (c + 1) + c * 9000 + ((y / 7 + x / 5) % 3) * 3000;
                p[c] = static_cast<unsigned short>(std::clamp(v % 70000, 0, 65535));
            }
            if ((x + y * 3) % 97 == 0) p[0] = p[1] = p[2] = 0;
            if ((x * 5 + y) % 89 == 0) p[0] = p[1] = p[2] = 65535;
        }
    }
    return picture;
}

// A cleared record as callers prepare it.
inline MP_Params makeParams()
{
    MP_Params params;
    std::memset(&params, 0, sizeof(params));
    MP_UI_GetLuminanzConvRGB(&params.lumr, &params.lumg, &params.lumb);
    params.previewscalingfactor = 1.0f;
    params.kernel_exponent = MP_UI_GetKernelExponent();
    params.loopstep = MP_UI_GetLoopstep();
    return params;
}

enum class Path { CPU, Whole, Bands };

inline const char* pathName(Path path)
{
    switch (path) {
    case Path::CPU: return "CPU";
    case Path::Whole: return "whole";
    case Path::Bands: return "bands";
    }
    return "?";
}

struct KernelRun {
    int status = 0;
    std::vector<unsigned short> pixels;
    std::string log;  // standard output of the run (timing line included)
};

// Runs a kernel by name through the manager on the given path. Whole: the device budget holds
// the whole picture; Bands: it holds a 500-row stripe with its halo but not the whole picture.
inline KernelRun runKernel(const char* name, int width, int height, const std::vector<unsigned short>& source,
                           int destinationBytes, MP_Params params, Path path, unsigned short fill = 0)
{
    KernelRun run;
    run.pixels.assign(static_cast<size_t>(width) * height * (destinationBytes / 2), fill);
    std::vector<unsigned short> input = source;
    const int previousForce = MP_UI_GetCalcForceMode();
    const double previousBudget = MP_UI_GetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU);
    if (path == Path::CPU) {
        MP_UI_SetCalcForceMode(MP_CALCMODE_CPU);
    } else {
        MP_UI_SetCalcForceMode(MP_CALCMODE_NONE);
        const double perPixel = 6.0 + destinationBytes;
        int ks = MP_UI_getKernelSize(name, &params);
        if (ks <= 0) ks = 1;
        const double stripe = perPixel * width * (2.0 * ks + 500.0);
        const double whole = perPixel * width * height;
        MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU,
                                 path == Path::Whole ? std::max(whole, stripe) * 2.0 : (stripe + whole) / 2.0);
    }
    MP_UI_SetShowExecuteKernelOutput(1);
    testing::internal::CaptureStdout();
    run.status = OpenCLManager::getInstance()->executeKernel(
        name, static_cast<unsigned>(width), static_cast<unsigned>(height), input.data(), run.pixels.data(), 6,
        static_cast<unsigned>(destinationBytes), &params, -1, 0.0f, 0.0f);
    run.log = testing::internal::GetCapturedStdout();
    MP_UI_SetCalcForceMode(previousForce);
    MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU, previousBudget);
    return run;
}

// Largest absolute difference of two equally long sample arrays, and the number of samples
// that differ at all.
struct Difference {
    int largest = 0;
    size_t count = 0;
    size_t where = 0;
};

inline Difference compare(const std::vector<unsigned short>& a, const std::vector<unsigned short>& b)
{
    Difference d;
    const size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i) {
        const int diff = std::abs(static_cast<int>(a[i]) - static_cast<int>(b[i]));
        if (diff != 0) ++d.count;
        if (diff > d.largest) {
            d.largest = diff;
            d.where = i;
        }
    }
    return d;
}

// Whether the CPU driver of a kernel is part of this program yet.
inline bool cpuDriverBuilt(const char* name)
{
    const MP_KernelEntry* entry = MP_FindKernel(name);
    return entry != nullptr && entry->driver != nullptr;
}

// Restores the manager's entry-point table when it goes out of scope, so a test can replace
// single entries.
class ApiGuard {
public:
    ApiGuard() : m_saved(OpenCLManager::api()) {}
    ~ApiGuard() { OpenCLManager::api() = m_saved; }
    const OpenCLApi& original() const { return m_saved; }

private:
    OpenCLApi m_saved;
};

}  // namespace OpenCLTest
