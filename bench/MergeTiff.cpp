// Merges 16-bit TIFF exposures into one 16-bit TIFF the way the merge does with its default
// settings: the default merge operator ("Entropie", MP_calcPixelFastHDRentropy, with the preset's
// radius 0.01, halo 0.5, day-night 0.5 and smoothing 0.2), relative normalisation, smoothing of the
// weight maps, discrete fusion with sigmoid 0.5.
//
//   bench_MergeTiff [-v] [--ev EV,EV,...] -o OUT.tif IN.tif IN.tif ...
//
// The exposure values come from --ev, else from each file's EXIF exposure bias, else from its
// exposure time (relative to the middle exposure); without either every exposure counts as 0.
// -v prints the time of each step. Exit code 0 on success; 1, with a message, when a file is missing,
// damaged or not a 16-bit RGB picture of the first one's size; 2 for bad arguments (an exposure
// value that is not a finite number included).
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <string>
#include <thread>
#include <vector>

#include <FreeImage.h>

#include "BenchInput.h"
#include "MP_Blur.h"
#include "MP_Engine.h"
#include "MP_HDRData.h"
#include "MP_HDRFusion.h"
#include "MP_HDRNormalize.h"
#include "MP_ImageBridge.h"
#include "MP_KernelDispatcher.h"
#include "MP_KernelOutline.h"
#include "MP_Prepare.h"
#include "MP_Settings.h"
#include "MP_Status.h"
#include "MP_Task.h"
#include "PlatformMemory.h"

namespace {

constexpr const char* kKernel = "MP_calcPixelFastHDRentropy";
constexpr float kRadius = 0.01f;
constexpr float kHalo = 0.5f;
constexpr float kDayNight = 0.5f;
constexpr float kSmoothing = 0.2f;
constexpr float kSigmoid = 0.5f;

using Clock = std::chrono::steady_clock;

struct Timer {
    bool verbose;
    Clock::time_point start = Clock::now(), last = start;
    void step(const char* what)
    {
        const auto now = Clock::now();
        if (verbose) std::printf("%11.4f ms %s\n", std::chrono::duration<double, std::milli>(now - last).count(), what);
        last = now;
    }
    double total() const { return std::chrono::duration<double, std::milli>(Clock::now() - start).count(); }
};

struct Exposure {
    std::string path;
    FIBITMAP* bitmap = nullptr;
    float ev = 0.0f;
    bool hasBias = false;
    double exposureTime = 0.0;
    std::string error;  // why the file could not be decoded
};

double rational(FITAG* tag)
{
    if (tag == nullptr || FreeImage_GetTagCount(tag) < 1) return std::nan("");
    const void* v = FreeImage_GetTagValue(tag);
    switch (FreeImage_GetTagType(tag)) {
    case FIDT_RATIONAL: {
        const auto* r = static_cast<const DWORD*>(v);
        return r[1] != 0 ? static_cast<double>(r[0]) / r[1] : std::nan("");
    }
    case FIDT_SRATIONAL: {
        const auto* r = static_cast<const LONG*>(v);
        return r[1] != 0 ? static_cast<double>(r[0]) / r[1] : std::nan("");
    }
    default: return std::nan("");
    }
}

void readExif(Exposure& e)
{
    FITAG* tag = nullptr;
    if (FreeImage_GetMetadata(FIMD_EXIF_EXIF, e.bitmap, "ExposureBiasValue", &tag)) {
        const double bias = rational(tag);
        if (std::isfinite(bias)) {
            e.ev = static_cast<float>(bias);
            e.hasBias = true;
        }
    }
    if (FreeImage_GetMetadata(FIMD_EXIF_EXIF, e.bitmap, "ExposureTime", &tag)) e.exposureTime = rational(tag);
}

// Writes the engine's 16-bit RGB buffer (rows top to bottom) as an uncompressed TIFF; the bitmap
// only wraps the buffer, no copy is made.
bool writeTiff16(const char* path, int width, int height, unsigned short* rgb)
{
    FIBITMAP* bitmap = FreeImage_ConvertFromRawBitsEx(FALSE, reinterpret_cast<BYTE*>(rgb), FIT_RGB16, width, height,
                                                      width * 6, 48, 0, 0, 0, TRUE);
    if (bitmap == nullptr) return false;
    const bool ok = FreeImage_Save(FIF_TIFF, bitmap, path, TIFF_NONE) != 0;
    FreeImage_Unload(bitmap);
    return ok;
}

int usage()
{
    std::fprintf(stderr, "usage: bench_MergeTiff [-v] [--ev EV,EV,...] -o OUT.tif IN.tif IN.tif ...\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv)
{
    Platform::RestartWithHugePageMalloc(argv);  // as the program starts
    const char* output = nullptr;
    bool verbose = false;
    std::vector<float> evs;
    std::vector<Exposure> exposures;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "-o") == 0 && i + 1 < argc) {
            output = argv[++i];
        } else if (std::strcmp(argv[i], "-v") == 0) {
            verbose = true;
        } else if (std::strcmp(argv[i], "--ev") == 0 && i + 1 < argc) {
            std::string error;
            if (!BenchInput::ParseNumberList(argv[++i], evs, error)) {
                std::fprintf(stderr, "bench_MergeTiff: --ev: %s\n", error.c_str());
                return 2;
            }
        } else if (argv[i][0] == '-') {
            return usage();
        } else {
            exposures.push_back(Exposure{argv[i], nullptr, 0.0f, false, 0.0, {}});
        }
    }
    const int n = static_cast<int>(exposures.size());
    if (output == nullptr || n < 1 || n > MP_MAX_HDR_IMAGES) return usage();
    if (!evs.empty() && static_cast<int>(evs.size()) != n) {
        std::fprintf(stderr, "bench_MergeTiff: --ev gives %zu values for %d exposures\n", evs.size(), n);
        return 2;
    }

    Timer timer{verbose};
    const int threads = std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
    MP_UI_Init("", threads);
    MP_UI_SetIdealThreadCount(threads);
    MP_UI_SetShowExecuteKernelOutput(0);
    FreeImage_Initialise(FALSE);
    timer.step("engine start");

    // The picture size from the first file's header.
    int width = 0, height = 0;
    {
        std::string error;
        FIBITMAP* header = BenchInput::LoadPicture(exposures[0].path, FIF_LOAD_NOPIXELS, error);
        if (header == nullptr) {
            std::fprintf(stderr, "%s\n", error.c_str());
            return 1;
        }
        width = static_cast<int>(FreeImage_GetWidth(header));
        height = static_cast<int>(FreeImage_GetHeight(header));
        FreeImage_Unload(header);
    }
    const std::int64_t pixels = MP_HDRPixelCount(width, height);
    if (pixels <= 0) {
        std::fprintf(stderr, "%s: no pixels\n", exposures[0].path.c_str());
        return 1;
    }
    const std::size_t count = static_cast<std::size_t>(pixels);

    // Decode every file in its own thread; meanwhile the pool allocates the weight maps and the
    // result and touches their pages, so that neither the weights nor the fusion waits for page
    // faults. The pictures stay in the decoded bitmaps' memory; the neutral manual map is one
    // zeroed block that every exposure shares and nothing writes, so it takes no memory.
    std::vector<std::thread> loaders;
    for (Exposure& e : exposures)
        loaders.emplace_back([&e] {
            e.bitmap = BenchInput::LoadPicture(e.path, 0, e.error);
            if (e.bitmap != nullptr) readExif(e);
        });
    std::vector<unsigned short*> images(n, nullptr);
    std::vector<std::unique_ptr<unsigned short[]>> maps(n);
    std::unique_ptr<short, decltype(&std::free)> manual(static_cast<short*>(std::calloc(count, sizeof(short))),
                                                        &std::free);
    std::unique_ptr<unsigned short[]> result(new (std::nothrow) unsigned short[count * 3]);
    bool allocated = result != nullptr && manual != nullptr;
    for (int k = 0; k < n; ++k) {
        maps[k].reset(new (std::nothrow) unsigned short[count]);
        allocated = allocated && maps[k];
    }
    if (allocated)
        MP_ForEachBand(height, [&](int first, int end, int) {
            const std::size_t a = static_cast<std::size_t>(first) * width, b = static_cast<std::size_t>(end) * width;
            std::fill(result.get() + 3 * a, result.get() + 3 * b, 0);
            for (int k = 0; k < n; ++k) std::fill(maps[k].get() + a, maps[k].get() + b, 0);
        });
    for (auto& t : loaders) t.join();
    // The bitmaps hold the pictures to the end; a refused input ends the tool earlier. Either way
    // they are released here.
    struct UnloadLeft {
        std::vector<Exposure>& exposures;
        void unload()
        {
            for (Exposure& e : exposures)
                if (e.bitmap != nullptr) {
                    FreeImage_Unload(e.bitmap);
                    e.bitmap = nullptr;
                }
        }
        ~UnloadLeft() { unload(); }
    } unloadLeft{exposures};
    timer.step("decode");
    if (!allocated) {
        std::fprintf(stderr, "not enough memory\n");
        return 1;
    }
    for (const Exposure& e : exposures) {
        if (e.bitmap == nullptr) {
            std::fprintf(stderr, "%s\n", e.error.c_str());
            return 1;
        }
        if (FreeImage_GetImageType(e.bitmap) != FIT_RGB16) {
            std::fprintf(stderr, "%s: not a 16-bit RGB picture\n", e.path.c_str());
            return 1;
        }
        if (static_cast<int>(FreeImage_GetWidth(e.bitmap)) != width ||
            static_cast<int>(FreeImage_GetHeight(e.bitmap)) != height) {
            std::fprintf(stderr, "%s: size differs from the first exposure\n", e.path.c_str());
            return 1;
        }
    }

    // Exposure values.
    if (!evs.empty()) {
        for (int k = 0; k < n; ++k) exposures[k].ev = evs[k];
    } else if (std::none_of(exposures.begin(), exposures.end(), [](const Exposure& e) { return e.hasBias; })) {
        const double reference = exposures[n / 2].exposureTime;
        for (Exposure& e : exposures)
            e.ev = (e.exposureTime > 0.0 && reference > 0.0 && std::isfinite(e.exposureTime / reference))
                       ? static_cast<float>(std::log2(e.exposureTime / reference))
                       : 0.0f;
    }

    // Engine pictures in the bitmaps' own memory, turned top-down in place (unloaded at the end).
    for (int k = 0; k < n; ++k) {
        images[k] = MP_own_FreeImage_turnrgb16(width, height, exposures[k].bitmap);
        if (images[k] == nullptr) {
            std::fprintf(stderr, "%s: rows not back to back\n", exposures[k].path.c_str());
            return 1;
        }
    }
    timer.step("convert");

    // The merge record.
    MP_HDR_DATA record;
    MP_HDRClearData(&record);
    record.width = width;
    record.height = height;
    record.previewscalingfactor = 1.0f;
    record.sigmoid = kSigmoid;
    record.p[0][0] = kRadius;
    record.p[1][0] = kHalo;
    record.p[3][0] = kDayNight;
    std::vector<float> ev(n);
    for (int k = 0; k < n; ++k) {
        record.image[k] = images[k];
        record.weightmap[k] = maps[k].get();
        record.manualweightmap[k] = manual.get();
        record.globalweight[k] = 0.5f;
        record.ev[k] = ev[k] = exposures[k].ev;
    }
    const std::vector<int> marked(n, 0);
    record.master = record.image[MP_HDRMasterSlot(marked.data(), ev.data(), n)];
    record.result = result.get();
    MP_Pre_calcPixelMWtable(0.5f);

    // Weights: one kernel call per exposure.
    MP_Params params;
    MP_HDRInitWeightParams(&record, &params);
    params.unit_kernel_multiplier = MP_UI_GetCalculationQuality();
    params.cpu_loopstep_mulitplier = params.gpu_loopstep_mulitplier = MP_UI_GetKernelSampleRate() * 17.5f;
    MP_setKernelSuperquadricTable(std::max(1, static_cast<int>(50.0f * kRadius * params.unit_kernel_multiplier)),
                                  &params);
    const float masterEV = MP_HDRMasterEV(marked.data(), ev.data(), n);
    const char* kernel = MP_HDRWeightKernelName(n, kKernel);
    for (int k = 0; k < n; ++k) {
        MP_HDRSetExposureWeightParams(&params, &record, k, masterEV);
        const int status = MP_UI_executeKernel(kernel, width, height, record.image[k], record.weightmap[k], 6, 2,
                                               &params, -1, 0.0f, 0.0f);
        if (status != MP_SUCCESS) {
            std::fprintf(stderr, "weights of %s failed: %d\n", exposures[k].path.c_str(), status);
            return 1;
        }
    }
    timer.step("weights");

    // Normalisation in row bands on the pool.
    MP_UI_SetHDRNormalizeMode(0);
    int normalize = MP_SUCCESS;
    MP_ForEachBandBatched(height, false, [&](int first, int end, int) {
        const int status = MP_UI_normalizeWeightmaps(&record, first, end, 0);
        if (status != MP_SUCCESS) normalize = status;
    });
    if (normalize != MP_SUCCESS) {
        std::fprintf(stderr, "normalisation failed: %d\n", normalize);
        return 1;
    }
    timer.step("normalise");

    // Smoothing of the weight maps.
    const MP_HDRSmoothing smoothing =
        MP_HDRCalcSmoothing(kSmoothing, width, height, MP_HDRKERNEL_WEIGHT, 0.0f, MP_UI_GetBlurMode());
    if (n > 1)
        for (int k = 0; k < n; ++k) {
            const int status =
                MP_MT_BlurUnsignedShortBufferKernelSizeNoAlloc(static_cast<int>(smoothing.radius), smoothing.passes,
                                                               width, height, maps[k].get(), maps[k].get(), 2, 2);
            if (status != MP_SUCCESS) {
                std::fprintf(stderr, "smoothing failed: %d\n", status);
                return 1;
            }
        }
    MP_ClearBuffer();
    timer.step("smooth");

    // Discrete fusion.
    MP_UI_SetIntegralHDRMultiplier(0.0f);
    MP_UI_SetIsHDRLuminanceBalanceNeeded(0);
    MP_HDRResetEVTrackers();
    const int fused = MP_MT_calcHDRfusionIntegral(&record);
    if (fused != MP_SUCCESS) {
        std::fprintf(stderr, "fusion failed: %d\n", fused);
        return 1;
    }
    timer.step("fuse");

    if (!writeTiff16(output, width, height, result.get())) {
        std::fprintf(stderr, "cannot write %s\n", output);
        return 1;
    }
    timer.step("write");
    if (verbose) std::printf("%11.4f ms total (%d x %d, %d exposures)\n", timer.total(), width, height, n);
    unloadLeft.unload();
    FreeImage_DeInitialise();
    MP_UI_Release();
    return 0;
}
