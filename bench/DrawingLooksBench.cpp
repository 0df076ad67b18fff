// The drawing and colour-reduction looks on a 24-megapixel picture (6000 x 4000), in place as the
// pipeline runs them: pencil, colour pencil, comic, posterize, pop-art, psychedelic and the two
// colour-key looks, with the record completed as a run completes it (quality 0.5, kernel outline).
//
// Besides the Google Benchmark runs, the program has a command-line mode for
// bench/drawing_vs_imagemagick.sh and bench/drawing_renders.sh:
//   bench_DrawingLooksBench --make-raw FILE WIDTH HEIGHT
//       writes a 16-bit RGB test picture (little-endian, rows without gaps)
//   bench_DrawingLooksBench --run-raw FILE WIDTH HEIGHT OPERATOR [REPEAT] [OUT]
//       reads such a picture into one buffer and runs OPERATOR at its first setting in place REPEAT
//       times (default 3); prints "run_ms <median>", "peak_mb <peak resident size>" and "extra_mb <peak
//       minus the size after reading>", and writes the result of the first run to OUT when given.
//       OPERATOR "pencil-opencl" runs the pencil's OpenCL kernel on the OpenCL CPU device (PoCL) instead,
//       the device set up before the timed runs.
//   bench_DrawingLooksBench --render PICTURE OUTDIR NAME
//       runs every operator at two settings on a picture file (RAW files developed) and writes
//       OUTDIR/NAME_<operator>.png: the source and each setting side by side, 8 bits a channel
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <benchmark/benchmark.h>

#include "BenchInput.h"
#include "BenchPictures.h"
#include "MP_ColourKey.h"
#include "MP_ColourLooks.h"
#include "MP_Engine.h"
#include "MP_KernelParams.h"
#include "MP_KernelTable.h"
#include "MP_Params.h"
#include "MP_PencilDrawing.h"
#include "MP_Settings.h"
#include "MP_Status.h"
#include "OpenCLManager.h"
#include "PlatformMemory.h"

namespace {
constexpr int kWidth = 6000;
constexpr int kHeight = 4000;

// A spline row (x, y pairs) at a constant level.
void flatCurve(float* row, float value)
{
    for (int k = 0; k < 6; ++k) {
        row[2 * k] = 0.2f * static_cast<float>(k);
        row[2 * k + 1] = value;
    }
}
// The linear gradation (preset 1 of the gradation curves).
void linearCurve(float* row)
{
    for (int k = 0; k < 6; ++k) row[2 * k] = row[2 * k + 1] = 0.2f * static_cast<float>(k);
}

struct Setting {
    const char* label;
    std::function<void(MP_Params&)> set;
};
struct Operator {
    const char* name;
    MP_KernelDriver driver;
    std::vector<Setting> settings;  // the first: the comparison's
};

const std::vector<Operator>& operators()
{
    const auto pencil = [](float width, float hardness) {
        return [=](MP_Params& p) { p.p[0][0] = width, p.p[1][0] = hardness, flatCurve(p.p[2], 1.0f); };
    };
    const auto key = [](float r, float g, float b) {
        return [=](MP_Params& p) { linearCurve(p.p[0]), p.p[1][2] = r, p.p[1][3] = g, p.p[1][4] = b; };
    };
    static const std::vector<Operator> kOperators = {
        {"pencil",
         MP_calcPixelPencilPaint,
         {{"defaults", pencil(0.75f, 0.5f)}, {"thin hard lines", pencil(0.1f, 1.0f)}}},
        {"colorpencil",
         MP_calcPixelColorPencilPaint,
         {{"defaults", pencil(0.75f, 0.5f)}, {"wide soft lines", pencil(1.0f, 0.0f)}}},
        {"comic",
         MP_calcPixelComicPaint,
         {{"defaults",
           [](MP_Params& p) {
               p.p[0][0] = 0.5f, p.p[1][0] = 0.2f, p.p[2][0] = 0.15f, p.p[3][0] = 0.48f;
               p.p[4][2] = p.p[4][3] = p.p[4][4] = 0.01f;
           }},
          {"small radius, strong solarisation, few steps, blue lines",
           [](MP_Params& p) {
               p.p[0][0] = 0.2f, p.p[1][0] = 0.8f, p.p[2][0] = 0.7f, p.p[3][0] = 0.1f;
               p.p[4][2] = 0.1f, p.p[4][3] = 0.1f, p.p[4][4] = 0.6f;
           }}}},
        // Eight levels: s = (0.3 - 0.3 p) 0.99 + 0.005 = 1 / 8.
        {"posterize",
         MP_calcPixelPosterize,
         {{"8 levels (Abstufungen 0.596)", [](MP_Params& p) { p.p[0][0] = 0.596f; }},
          {"fewest levels", [](MP_Params& p) { p.p[0][0] = 0.0f; }}}},
        {"popart",
         MP_calcPixelPopart,
         {{"defaults (2 x 2)",
           [](MP_Params& p) { p.p[0][0] = 0.12f, p.p[1][0] = p.p[2][0] = 0.5f, p.p[3][0] = 0.0f, p.p[4][0] = 1.0f; }},
          {"3 x 3, saturated, wide spread, few steps",
           [](MP_Params& p) {
               p.p[0][0] = 0.25f, p.p[1][0] = 0.5f, p.p[2][0] = 0.8f, p.p[3][0] = 0.5f, p.p[4][0] = 0.2f;
           }}}},
        {"psycho",
         MP_calcPixelPsycho,
         {{"defaults", [](MP_Params& p) { p.p[0][0] = p.p[1][0] = 0.5f, p.p[2][0] = 0.25f, flatCurve(p.p[3], 1.0f); }},
          {"wide spread, saturated",
           [](MP_Params& p) { p.p[0][0] = 0.3f, p.p[1][0] = 0.8f, p.p[2][0] = 0.8f, flatCurve(p.p[3], 1.0f); }}}},
        {"sincity",
         MP_calcPixelSinCity,
         {{"default key 0.43 / 0.2 / 0.2", key(0.43f, 0.2f, 0.2f)}, {"blue key", key(0.1f, 0.25f, 0.8f)}}},
        {"invsincity",
         MP_calcPixelInvSinCity,
         {{"default key 0.43 / 0.2 / 0.2", key(0.43f, 0.2f, 0.2f)}, {"blue key", key(0.1f, 0.25f, 0.8f)}}},
    };
    return kOperators;
}

const Operator* findOperator(const std::string& name)
{
    for (const Operator& op : operators())
        if (name == op.name) return &op;
    return nullptr;
}

// The record of a run: controls, layer at normal mode and 100 %, completed for the kernel's row.
std::unique_ptr<MP_Params> recordFor(const Operator& op, const Setting& setting, int w, int h)
{
    auto p = std::make_unique<MP_Params>();
    std::memset(p.get(), 0, sizeof(MP_Params));
    p->loopstep = 1;
    MP_UI_GetLuminanzConvRGB(&p->lumr, &p->lumg, &p->lumb);
    p->previewscalingfactor = 1.0f;
    p->kernel_exponent = MP_UI_GetKernelExponent();
    setting.set(*p);
    const MP_KernelEntry& row = MP_KernelRowOf(op.driver);
    if (row.layerRow >= 0) p->p[row.layerRow][1] = 100.0f;
    MP_CompleteKernelParams(&row, w, h, p.get());
    return p;
}

int runSetting(const Operator& op, const Setting& setting, unsigned short* picture, int w, int h)
{
    auto params = recordFor(op, setting, w, h);
    return op.driver(w, h, picture, picture, 6, 6, params.get());
}

// The pencil's OpenCL kernel on the OpenCL CPU device, in place; MP_OPENCLFAILURE without a device.
bool openCLReady()
{
    static const bool ready = [] {
        OpenCLManager* cl = OpenCLManager::getInstance();
        if (!cl->LoadOpenCL_DLL() || cl->setMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU) != 0) return false;
        if (cl->init(MP_CALCMODE_OPENCL_CPU) != 0) return false;
        MP_UI_SetCalcForceMode(MP_CALCMODE_NONE);
        MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU, 4.0 * 6.0 * kWidth * kHeight);
        return true;
    }();
    return ready;
}
int runPencilOnDevice(unsigned short* picture, int w, int h)
{
    if (!openCLReady()) return MP_OPENCLFAILURE;
    const Operator& op = *findOperator("pencil");
    auto params = recordFor(op, op.settings[0], w, h);
    return OpenCLManager::getInstance()->executeKernel("MP_calcPixelPencilPaint", static_cast<unsigned>(w),
                                                       static_cast<unsigned>(h), picture, picture, 6, 6, params.get(),
                                                       -1, 0.0f, 0.0f);
}

void BM_Operator(benchmark::State& state, const char* name)
{
    std::vector<unsigned short> img(std::size_t(kWidth) * kHeight * 3);
    FillPhotoLike(img.data(), kWidth, kHeight, 1);
    const Operator& op = *findOperator(name);
    for (auto _ : state) {
        if (runSetting(op, op.settings[0], img.data(), kWidth, kHeight) != MP_SUCCESS) state.SkipWithError("failed");
        benchmark::ClobberMemory();
    }
}
BENCHMARK_CAPTURE(BM_Operator, PencilPaint, "pencil")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_Operator, ComicPaint, "comic")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_Operator, Posterize, "posterize")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_Operator, Popart, "popart")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_Operator, Psycho, "psycho")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_Operator, SinCity, "sincity")->Unit(benchmark::kMillisecond)->UseRealTime();

// ---------------------------------------------------------------------------------------------
// Command-line mode

int makeRaw(const char* path, int w, int h)
{
    std::vector<unsigned short> img(std::size_t(w) * h * 3);
    FillPhotoLike(img.data(), w, h, 1);
    return BenchInput::WriteRaw16(path, img) ? 0 : 1;
}

int runRaw(const char* path, int w, int h, const std::string& name, int repeat, const char* outPath)
{
    const bool device = name == "pencil-opencl";
    const Operator* op = findOperator(name);
    if ((op == nullptr && !device) || w <= 0 || h <= 0) {
        std::fprintf(stderr, "unknown operator or size: %s %d x %d\n", name.c_str(), w, h);
        return 2;
    }
    if (device && !openCLReady()) {
        std::fprintf(stderr, "no OpenCL CPU device\n");
        return 1;
    }
    return BenchInput::RunRawInPlace(path, w, h, repeat, outPath, name.c_str(), [=](unsigned short* picture) {
        return device ? runPencilOnDevice(picture, w, h) : runSetting(*op, op->settings[0], picture, w, h);
    });
}

int render(const char* picturePath, const std::string& outDir, const std::string& name)
{
    return BenchInput::RenderSheets(picturePath, outDir, name, BenchInput::RenderOperatorsOf(operators(), runSetting));
}
}  // namespace

int main(int argc, char** argv)
{
    Platform::RestartWithHugePageMalloc(argv);  // as the program starts
    MP_UI_Init("", static_cast<int>(std::thread::hardware_concurrency()));
    if (argc >= 5 && std::strcmp(argv[1], "--make-raw") == 0)
        return makeRaw(argv[2], std::atoi(argv[3]), std::atoi(argv[4]));
    if (argc >= 6 && std::strcmp(argv[1], "--run-raw") == 0)
        return runRaw(argv[2], std::atoi(argv[3]), std::atoi(argv[4]), argv[5], argc >= 7 ? std::atoi(argv[6]) : 3,
                      argc >= 8 ? argv[7] : nullptr);
    if (argc >= 5 && std::strcmp(argv[1], "--render") == 0) return render(argv[2], argv[3], argv[4]);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
