// The non-local-means operators (luminance HD denoise and sharpen, their masked variants and the
// chrominance HD pair) on a 24-megapixel picture (6000 x 4000, 16-bit RGB), in place as the
// post-processing stack runs them, on the CPU and, where a kernel has a device form, on the first
// OpenCL CPU device (PoCL).
//
// Besides the Google Benchmark runs, the program has a command-line mode for bench/nlm_vs_gmic.sh
// and for looking at the operators:
//   bench_LuminanceHDBench --run SETTING IN.tif [cpu|device] [OUT.tif]
//       (also for bench/chroma_masked_vs_gmic.sh)
//       reads a 16-bit RGB TIFF, runs the setting (below) in place through the OpenCL manager, on
//       the CPU (default) or the device, prints "op_ms <time>", "extra_peak_mb <peak resident memory
//       of the run beyond the loaded picture>", "picture_mb <size of the picture>" and "where
//       <CPU|device>", and writes OUT.tif when given
//   bench_LuminanceHDBench --render IN.tif OUTDIR PREFIX
//       writes OUTDIR/PREFIX_<setting>.png for the rendered settings (16-bit PNG) and PREFIX_source.png
// Settings: HD2 and HD9 ("Entrauschen Luminance (HD)" at "Qualität" 0.223 and 1, one call), UHD4
// ("(UHD)" at its default 0.5, one call), Iter10 ("(HD iter)" at its default "Iterationen" 0.05:
// the pipeline's ten calls), Sharpen2 and UHDSharpen4 ("Schärfen Luminance (HD)" / "(UHD)" at their
// defaults); Chroma2 and ChromaSharpen2 ("Entrauschen" / "Schärfen Chrominance (HD)" at their
// defaults); MaskDN and MaskSharpen ("Mask Entrauschen" / "Mask Schärfen Luminance (HD)" at their
// defaults) and MaskDNShow, MaskSharpenShow (the same with "Maske anzeigen" 100 %); "Schärfe" /
// "Stärke" at the definitions' defaults, flat mask 1, normal 100 %.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include <benchmark/benchmark.h>

#include "BenchDeviceRuns.h"
#include "BenchPicture.h"
#include "MP_Engine.h"
#include "MP_KernelDispatcher.h"
#include "MP_Params.h"
#include "MP_Recipes.h"
#include "MP_Settings.h"
#include "MP_Status.h"
#include "OpenCLManager.h"
#include "PlatformMemory.h"

namespace {

constexpr int kWidth = 6000;
constexpr int kHeight = 4000;

// The rows after "Qualität": the spline, layer and geometry rows (plain), "Iterationen" 0.05 before
// them (iterated), or the detail mask's five sliders before them (masked: "Details" 0.5, "Maske
// glätten" 0.1, "Luminanz addieren" 0.5, then "Maske invertieren" and "Maske anzeigen" as given).
enum Rows { kPlain, kIterated, kMasked };
struct Setting {
    const char* label;
    const char* kernel;
    float strength, quality;
    Rows rows = kPlain;
    bool rendered = true;
    float invert = 0.0f, show = 0.0f;
};
const Setting kSettings[] = {
    {"HD2", "MP_calcPixelDeNoiseLumHD", 0.3f, 0.223f},
    {"HD9", "MP_calcPixelDeNoiseLumHD", 0.3f, 1.0f},
    {"UHD4", "MP_calcPixelDeNoiseLumUHD", 0.3f, 0.5f},
    {"Iter10", "MP_calcPixelDeNoiseLumIterHD", 0.3f, 0.223f, kIterated, false},
    {"Sharpen2", "MP_calcPixelHDLumSharpen", 0.5f, 0.223f},
    {"UHDSharpen4", "MP_calcPixelUHDLumSharpen", 0.5f, 0.5f},
    {"Chroma2", "MP_calcPixelDeNoiseHD", 0.3f, 0.223f},
    {"ChromaSharpen2", "MP_calcPixelHDSharpen", 0.5f, 0.223f},
    {"MaskDN", "MP_calcPixelMaskDeNoiseLumHD", 0.3f, 0.223f, kMasked, true, 1.0f},
    {"MaskSharpen", "MP_calcPixelMaskHDLumSharpen", 0.5f, 0.223f, kMasked},
    {"MaskDNShow", "MP_calcPixelMaskDeNoiseLumHD", 0.3f, 0.223f, kMasked, true, 1.0f, 1.0f},
    {"MaskSharpenShow", "MP_calcPixelMaskHDLumSharpen", 0.5f, 0.223f, kMasked, true, 0.0f, 1.0f},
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
    p.loopstep = 1;
    p.previewscalingfactor = 1.0f;
    p.kernel_exponent = MP_UI_GetKernelExponent();
    p.p[0][0] = s.strength;
    p.p[1][0] = s.quality;
    const int mask = s.rows == kPlain ? 2 : (s.rows == kIterated ? 3 : 7);
    if (s.rows == kIterated) p.p[2][0] = 0.05f;
    if (s.rows == kMasked) {
        const float rows[] = {0.5f, 0.1f, 0.5f, s.invert, s.show};
        for (int r = 0; r < 5; ++r) p.p[2 + r][0] = rows[r];
    }
    for (int k = 0; k < 6; ++k) {
        p.p[mask][2 * k] = 0.2f * static_cast<float>(k);
        p.p[mask][2 * k + 1] = 1.0f;
    }
    p.p[mask + 1][1] = 100.0f;
    return p;
}

bool g_deviceReady = false;

// Runs the setting in place: the iterated denoise as the pipeline's calls (MP_RunRecipe at full size),
// every other setting as one call of its kernel. device: the OpenCL CPU device where the kernel has a
// device form. Returns the last status; *onDevice tells where the last call ran.
int runSetting(const Setting& s, int width, int height, unsigned short* rgb, bool device, bool* onDevice)
{
    MP_UI_SetCalcForceMode(device ? MP_CALCMODE_OPENCL_CPU : MP_CALCMODE_CPU);
    OpenCLManager::setIgnoreKernelForcesCPU(device);
    MP_Params params = recordOf(s);
    int status = MP_SUCCESS;
    const auto call = [&](const char* kernel, MP_Params* p) {
        MP_Params run = *p;
        status = OpenCLManager::getInstance()->executeKernel(kernel, static_cast<unsigned>(width),
                                                             static_cast<unsigned>(height), rgb, rgb, 6, 6, &run, -1,
                                                             0.0f, 0.0f);
    };
    if (s.rows == kIterated)
        MP_RunRecipe(s.kernel, params, true, [&](const MP_RecipeCall& c) { call(c.kernel, c.params); });
    else
        call(s.kernel, &params);
    if (onDevice) *onDevice = MP_UI_GetCalcMode() == MP_CALCMODE_OPENCL_CPU;
    OpenCLManager::setIgnoreKernelForcesCPU(false);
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
BENCHMARK_CAPTURE(BM_Setting, HD2_CPU, "HD2", false)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_Setting, HD9_CPU, "HD9", false)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_Setting, Sharpen2_CPU, "Sharpen2", false)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_Setting, HD2_OpenCL, "HD2", true)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_Setting, Chroma2_CPU, "Chroma2", false)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_Setting, MaskDN_CPU, "MaskDN", false)->Unit(benchmark::kMillisecond)->UseRealTime();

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
        if (!s.rendered) continue;
        Picture16 picture = source;
        if (runSetting(s, picture.width, picture.height, picture.rgb.data(), false, nullptr) != MP_SUCCESS) return 1;
        const std::string path = dir + "/" + prefix + "_" + s.label + ".png";
        if (!BenchInput::SaveRGB16(path, FIF_PNG, picture)) return 1;
        std::printf("%s\n", path.c_str());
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
