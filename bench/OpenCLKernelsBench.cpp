// Every OpenCL kernel of the program against its CPU twin at 24 megapixels (6000 x 4000), through
// OpenCLManager::executeKernel: "CPU" forces the engine's CPU code, "OpenCL" runs the kernel on
// the first OpenCL CPU device (PoCL in CI) on the whole picture, "OpenCLStripes" in 500-row
// stripes (a device budget that holds a stripe but not the picture). Upload and read-back are
// part of every OpenCL run. Kernels whose CPU twin is not built yet report it and skip that run.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include <benchmark/benchmark.h>

#include "MP_Engine.h"
#include "MP_KernelRegistry.h"
#include "MP_KernelTable.h"
#include "MP_Params.h"
#include "MP_Prepare.h"
#include "MP_Settings.h"
#include "OpenCLManager.h"

namespace {

constexpr int kWidth = 6000;
constexpr int kHeight = 4000;

enum class Path { CPU, OpenCL, OpenCLStripes };

// The label only forms the benchmark's name, while the name is the key for MP_FindKernel,
// MP_UI_getKernelSize and executeKernel. The destination size is in bytes per pixel: 6 for three
// 16-bit values, 2 for a single one. The setup runs on a zeroed record, so it sets just the fields
// that differ from zero.
struct Kernel {
    const char* label;
    const char* name;
    int destinationBytes;
    void (*setup)(MP_Params&);
};

void reExpose(MP_Params& p)
{
    p.p[0][0] = 0.5f;
    p.p[1][0] = 0.3f;
}
void synthetic(MP_Params& p) { p.p[0][0] = 0.8f; }
void colourSpace(MP_Params& p)
{
    // Each copy is nine floats, a 3 x 3 matrix: RGB to XYZ in row 3, XYZ back to RGB in row 4.
    std::memcpy(p.p[3], ColorSpacesRGBXYZ[1], sizeof(float) * 9);
    std::memcpy(p.p[4], ColorSpacesXYZRGB[16], sizeof(float) * 9);
}
// The merge's default "Radius" 0.01 (the smallest neighbourhood), a mid exposure.
void merge(MP_Params& p)
{
    p.p[0][0] = 0.01f;
    p.p[1][0] = 0.5f;
    p.p[2][0] = 0.625f;
    p.p[3][0] = 0.5f;
    p.p[5][0] = 1.0f;
}
// The median denoise at its default weight 0.5, a flat "Maskierung" curve at 1, normal at 100 %.
void median(MP_Params& p)
{
    p.p[0][0] = 0.5f;
    // The curve is stored as x, y pairs, so k = 3 writes the point (0.6, 1.0) to columns 6 and 7.
    for (int k = 0; k < 6; ++k) {
        p.p[1][2 * k] = 0.2f * static_cast<float>(k);
        p.p[1][2 * k + 1] = 1.0f;
    }
    p.p[2][1] = 100.0f;
}

const Kernel kKernels[] = {
    {"ReExposePicture", "MP_calcPixelReExposePicture", 6, reExpose},
    {"SyntheticExposePicture", "MP_calcPixelSyntheticExposePicture", 6, synthetic},
    {"ColorSpaceConversion", "MP_calcPixelColorSpaceConversion", 6, colourSpace},
    {"HDRaverage", "MP_calcPixelHDRaverage", 2, merge},
    {"FastHDRentropy", "MP_calcPixelFastHDRentropy", 2, merge},
    {"FastHDRmaxentropy", "MP_calcPixelFastHDRmaxentropy", 2, merge},
    {"FastHDRabsdist", "MP_calcPixelFastHDRabsdist", 2, merge},
    {"FastHDRrgbabsdist", "MP_calcPixelFastHDRrgbabsdist", 2, merge},
    {"FastHDRrgrbgb", "MP_calcPixelFastHDRrgrbgb", 2, merge},
    {"FastHDRdistance", "MP_calcPixelFastHDRdistance", 2, merge},
    {"HDRlinear", "MP_calcPixelHDRlinear", 2, merge},
    {"HDRlumrgb", "MP_calcPixelHDRlumrgb", 2, merge},
    {"HDRloglinear", "MP_calcPixelHDRloglinear", 2, merge},
    {"HDRquadriclinear", "MP_calcPixelHDRquadriclinear", 2, merge},
    {"HDRsatlig", "MP_calcPixelHDRsatlig", 2, merge},
    {"HDRlumentropy", "MP_calcPixelHDRlumentropy", 2, merge},
    {"DeNoiseMedian", "MP_calcPixelDeNoiseMedian", 6, median},
};

// Both globals are set by main before any benchmark runs and are only read after that.
bool g_deviceReady = false;
double g_budget = 0.0;

const std::vector<unsigned short>& picture()
{
    // Built once on the first call and shared by all runs, so every kernel and path gets the same
    // input.
    static const std::vector<unsigned short> pixels = [] {
        std::vector<unsigned short> p(static_cast<size_t>(kWidth) * kHeight * 3);
        std::uint32_t state = 12345u;
        for (size_t i = 0; i < p.size(); i += 3) {
            const size_t pixel = i / 3;
            const int x = static_cast<int>(pixel % kWidth);
            const int y = static_cast<int>(pixel / kWidth);
            // The fixed seed and the wrapping unsigned arithmetic give the same noise in every run
            // of the program.
            state = state * 1664525u + 1013904223u;
            // The top 12 bits give 0 to 4095, shifted here to -2048 to 2047.
            const int noise = static_cast<int>(state >> 20) - 2048;
            for (int c = 0; c < 3; ++c) {
                // At x = 100, y = 10, c = 1 the ramp is 1100 + 70 + 9000 = 10170 before the noise
                // is added.
                const int v = (x * 11 + y * 7 + c * 9000) % 65536 + noise;
                // Noise can push a value past either end of the range; without the clamp -5 would
                // wrap to 65531, a bright speck in a dark area.
                p[i + c] = static_cast<unsigned short>(v < 0 ? 0 : (v > 65535 ? 65535 : v));
            }
        }
        return p;
    }();
    return pixels;
}

void BM_Kernel(benchmark::State& state, const Kernel& kernel, Path path)
{
    const MP_KernelEntry* entry = MP_FindKernel(kernel.name);
    // Only the CPU path needs the table's driver; the OpenCL paths run without one.
    if (path == Path::CPU && (entry == nullptr || entry->driver == nullptr)) {
        state.SkipWithError("CPU twin not built yet");
        return;
    }
    if (path != Path::CPU && !g_deviceReady) {
        state.SkipWithError("no OpenCL CPU device");
        return;
    }
    const std::vector<unsigned short>& source = picture();
    std::vector<unsigned short> destination(static_cast<size_t>(kWidth) * kHeight * (kernel.destinationBytes / 2));
    MP_Params params;
    // Must come before the setup call, which relies on every field it leaves alone being zero.
    std::memset(&params, 0, sizeof(params));
    MP_UI_GetLuminanzConvRGB(&params.lumr, &params.lumg, &params.lumb);
    params.previewscalingfactor = 1.0f;
    params.kernel_exponent = MP_UI_GetKernelExponent();
    params.loopstep = MP_UI_GetLoopstep();
    kernel.setup(params);

    const double perPixel = 6.0 + kernel.destinationBytes;
    int ks = MP_UI_getKernelSize(kernel.name, &params);
    // A size of zero or less counts as 1, so the stripe estimate always includes some overlap
    // rows.
    if (ks <= 0) ks = 1;
    // With 6 destination bytes and ks = 1 a stripe takes 12 * 6000 * 502 = 36,144,000 bytes and
    // the whole picture 288,000,000. The stripe budget below is their midpoint, 162,072,000, which
    // lies between the two as long as 2 * ks + 500 stays under 4000 rows.
    const double stripe = perPixel * kWidth * (2.0 * ks + 500.0);
    const double whole = perPixel * kWidth * kHeight;
    MP_UI_SetCalcForceMode(path == Path::CPU ? MP_CALCMODE_CPU : MP_CALCMODE_NONE);
    MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU,
                             path == Path::OpenCLStripes ? (stripe + whole) / 2.0 : std::min(g_budget, whole * 2.0));
    // This switch is global to the manager, so it is put back after the loop.
    OpenCLManager::setIgnoreKernelForcesCPU(path != Path::CPU);
    MP_UI_SetShowExecuteKernelOutput(0);

    int status = 0;
    for (auto _ : state) {
        // executeKernel gets a writable pointer, so each iteration starts from a fresh copy of the
        // record.
        MP_Params run = params;
        status = OpenCLManager::getInstance()->executeKernel(
            kernel.name, kWidth, kHeight, const_cast<unsigned short*>(source.data()), destination.data(), 6,
            static_cast<unsigned>(kernel.destinationBytes), &run, -1, 0.0f, 0.0f);
        benchmark::DoNotOptimize(destination.data());
    }
    OpenCLManager::setIgnoreKernelForcesCPU(false);
    // The mode after the loop shows where the work ran; a fallback is reported as an error so that
    // a CPU time never appears under an OpenCL name.
    const bool onDevice = MP_UI_GetCalcMode() == MP_CALCMODE_OPENCL_CPU;
    if (status != 0) state.SkipWithError("kernel run failed");
    if (path != Path::CPU && !onDevice) state.SkipWithError("the run fell back to the CPU code");
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(kWidth) * kHeight);
    state.counters["MPixel"] = static_cast<double>(kWidth) * kHeight / 1e6;
}

}  // namespace

int main(int argc, char** argv)
{
    MP_UI_Init("", static_cast<int>(std::thread::hardware_concurrency()));
    OpenCLManager* cl = OpenCLManager::getInstance();
    // The order matters: the library is loaded first, then the device's limit is determined, and
    // only then can the budget be read. If either step fails, g_deviceReady stays false and the
    // OpenCL runs are skipped while the CPU runs go ahead.
    if (cl->LoadOpenCL_DLL() && cl->setMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU) == 0) {
        g_budget = MP_UI_GetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU);
        g_deviceReady = g_budget > 0.0 && cl->init(MP_CALCMODE_OPENCL_CPU) == 0;
    }
    std::fflush(stdout);
    // Three benchmarks per table row, registered before RunSpecifiedBenchmarks so that the
    // command-line filter can select among them, for example BM_HDRlinear/OpenCL.
    for (const Kernel& kernel : kKernels) {
        const std::string base = std::string("BM_") + kernel.label;
        benchmark::RegisterBenchmark((base + "/CPU").c_str(), BM_Kernel, kernel, Path::CPU)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
        benchmark::RegisterBenchmark((base + "/OpenCL").c_str(), BM_Kernel, kernel, Path::OpenCL)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
        benchmark::RegisterBenchmark((base + "/OpenCLStripes").c_str(), BM_Kernel, kernel, Path::OpenCLStripes)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    OpenCLManager::destroy();
    MP_UI_Release();
    return 0;
}
