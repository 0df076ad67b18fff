// The wide bilateral denoisers (colour clouds, banding, sky) on a 24-megapixel picture (6000 x 4000,
// 16-bit RGB), in place as the post-processing stack runs them, through the OpenCL manager on the CPU
// and on the first OpenCL CPU device (PoCL).
//
// Besides the Google Benchmark runs, the program has a command-line mode for
// bench/bilateral_wide_vs_gmic.sh and bench/bilateral_wide_renders.sh:
//   bench_BilateralWideBench --run SETTING IN.tif [cpu|device] [OUT.tif]
//       reads a 16-bit RGB TIFF, runs the setting (below) in place, prints "op_ms <time>",
//       "extra_peak_mb <peak resident memory of the run beyond the loaded picture>", "picture_mb <size
//       of the picture>" and "where <CPU|device>", and writes OUT.tif when given
//   bench_BilateralWideBench --render IN.tif OUTDIR PREFIX
//       writes OUTDIR/PREFIX_source.png and OUTDIR/PREFIX_<setting>_<cpu|device>.png (16-bit PNG) for
//       every setting, the device ones when a device is there
// Settings at the definitions' defaults (flat mask 1, normal 100 %): Clouds ("Entrauschen
// Farbwolken", "Radius" 0.5, "Stärke" 0.5: radius 120 on a step of 12 at quality 0.5), Banding
// ("Entrauschen (Banding)", "Radius" 1.0, "Intensität" 0.5: radius 230, step 23), Sky ("Himmel
// entrauschen", "Radius" 0.25, "Schärfe" 0.5, the sky colour (0.39, 0.50, 0.74): radius 60, step 6);
// rendered beside them Clouds1 ("Stärke" 1) and Sky1 ("Schärfe" 1).
#include <cstdio>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include <benchmark/benchmark.h>

#include "BenchDeviceRuns.h"
#include "BenchPicture.h"
#include "MP_Engine.h"
#include "MP_Params.h"
#include "MP_Settings.h"
#include "MP_Status.h"
#include "OpenCLManager.h"
#include "PlatformMemory.h"

namespace {

constexpr int kWidth = 6000;
constexpr int kHeight = 4000;

struct Setting {
    const char* label;
    const char* kernel;
    float radius, strength;
    bool sky = false;
};
const Setting kSettings[] = {
    {"Clouds", "MP_calcPixelColorClouds", 0.5f, 0.5f},
    {"Banding", "MP_calcPixelDeNoiseBanding", 1.0f, 0.5f},
    {"Sky", "MP_calcPixelSkySmooth", 0.25f, 0.5f, true},
    {"Clouds1", "MP_calcPixelColorClouds", 0.5f, 1.0f},
    {"Sky1", "MP_calcPixelSkySmooth", 0.25f, 1.0f, true},
};

const Setting* find(const std::string& label)
{
    for (const Setting& s : kSettings)
        if (label == s.label) return &s;
    return nullptr;
}

MP_Params recordOf(const Setting& s)
{
    MP_Params p{};
    MP_UI_GetLuminanzConvRGB(&p.lumr, &p.lumg, &p.lumb);
    p.loopstep = MP_UI_GetLoopstep();
    p.previewscalingfactor = 1.0f;
    p.kernel_exponent = MP_UI_GetKernelExponent();
    p.p[0][0] = s.radius;
    p.p[1][0] = s.strength;
    if (s.sky) {
        p.p[2][2] = 0.39f;
        p.p[2][3] = 0.50f;
        p.p[2][4] = 0.74f;
    } else {
        for (int k = 0; k < 6; ++k) {
            p.p[2][2 * k] = 0.2f * static_cast<float>(k);
            p.p[2][2 * k + 1] = 1.0f;
        }
    }
    p.p[3][1] = 100.0f;
    return p;
}

bool g_deviceReady = false;

// Runs the setting in place through the manager, on the CPU or on the OpenCL CPU device. Returns the
// status; *onDevice tells where it ran.
int runSetting(const Setting& s, int width, int height, unsigned short* rgb, bool device, bool* onDevice)
{
    MP_UI_SetCalcForceMode(device ? MP_CALCMODE_OPENCL_CPU : MP_CALCMODE_CPU);
    MP_Params params = recordOf(s);
    const int status = OpenCLManager::getInstance()->executeKernel(
        s.kernel, static_cast<unsigned>(width), static_cast<unsigned>(height), rgb, rgb, 6, 6, &params, -1, 0.0f, 0.0f);
    if (onDevice) *onDevice = MP_UI_GetCalcMode() == MP_CALCMODE_OPENCL_CPU;
    MP_UI_SetCalcForceMode(MP_CALCMODE_NONE);
    return status;
}

void BM_Setting(benchmark::State& state, const char* label, bool device)
{
    const Setting* s = find(label);
    BenchDeviceRuns::TimeSetting(state, device, g_deviceReady, kWidth, kHeight,
                                 [s](unsigned short* rgb, int width, int height, bool onTheDevice, bool* onDevice) {
                                     return runSetting(*s, width, height, rgb, onTheDevice, onDevice);
                                 });
}
BENCHMARK_CAPTURE(BM_Setting, Clouds_CPU, "Clouds", false)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_Setting, Banding_CPU, "Banding", false)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_Setting, Sky_CPU, "Sky", false)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_Setting, Clouds_OpenCL, "Clouds", true)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_Setting, Sky_OpenCL, "Sky", true)->Unit(benchmark::kMillisecond)->UseRealTime();

// ---------------------------------------------------------------------------------------------
// Command-line mode

using BenchInput::Picture16;

int runOne(const char* label, const char* in, bool device, const char* out)
{
    const Setting* s = find(label);
    if (s == nullptr) {
        std::fprintf(stderr, "unknown setting %s\n", label);
        return 2;
    }
    return BenchDeviceRuns::RunOnPicture(label, in, device, g_deviceReady, out,
                                         [s](unsigned short* rgb, int width, int height, bool onTheDevice,
                                             bool* onDevice) {
                                             return runSetting(*s, width, height, rgb, onTheDevice, onDevice);
                                         });
}

int render(const char* in, const std::string& dir, const std::string& prefix)
{
    Picture16 source;
    if (std::string error; !BenchInput::LoadRGB16(in, source, error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    if (!BenchInput::SaveRGB16(dir + "/" + prefix + "_source.png", FIF_PNG, source)) return 1;
    for (const Setting& s : kSettings) {
        for (const bool device : {false, true}) {
            if (device && !g_deviceReady) continue;
            Picture16 picture = source;
            bool onDevice = false;
            if (runSetting(s, picture.width, picture.height, picture.rgb.data(), device, &onDevice) != MP_SUCCESS)
                return 1;
            if (device && !onDevice) {
                std::fprintf(stderr, "%s fell back to the CPU code\n", s.label);
                return 1;
            }
            const std::string path = dir + "/" + prefix + "_" + s.label + (device ? "_device" : "_cpu") + ".png";
            if (!BenchInput::SaveRGB16(path, FIF_PNG, picture)) return 1;
            std::printf("%s\n", path.c_str());
        }
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    Platform::RestartWithHugePageMalloc(argv);  // as the program starts
    MP_UI_Init("", static_cast<int>(std::thread::hardware_concurrency()));
    g_deviceReady = BenchDeviceRuns::StartCpuDevice();
    MP_UI_SetShowExecuteKernelOutput(0);
    int rc = 0;
    if (argc >= 4 && std::strcmp(argv[1], "--run") == 0) {
        const bool device = argc >= 5 && std::strcmp(argv[4], "device") == 0;
        rc = runOne(argv[2], argv[3], device, argc >= 6 ? argv[5] : nullptr);
    } else if (argc >= 5 && std::strcmp(argv[1], "--render") == 0) {
        rc = render(argv[2], argv[3], argv[4]);
    } else {
        benchmark::Initialize(&argc, argv);
        benchmark::RunSpecifiedBenchmarks();
    }
    OpenCLManager::destroy();
    MP_UI_Release();
    return rc;
}
