// The relief, oil, under-water and halftone looks at their default controls on a 24-megapixel
// picture (6000 x 4000, 16-bit RGB, full size and full quality): wax paint at radius 25 and oil
// painting at radius 125 (sampling step 12) are the costly ones.
//
// Besides the Google Benchmark runs, the program has a command-line mode for
// bench/paint_vs_imagemagick.sh and bench/paint_renders.sh:
//   bench_PaintLooksBench --make-raw FILE WIDTH HEIGHT
//       writes a photo-like 16-bit RGB picture (little-endian, rows without gaps)
//   bench_PaintLooksBench --time-raw OPERATOR FILE WIDTH HEIGHT [REPEAT]
//       runs OPERATOR (wax, foil, soft, reflector, oil, water or halftone) at its defaults REPEAT times
//       (default 1) in place and prints "<operator>_ms <median>" and "<operator>_peak_mb <MB>"
//       (TimeRawPicture of BenchDriverRuns.h)
//   bench_PaintLooksBench --render PICTURE OUTDIR
//       renders every operator at its defaults on PICTURE (any picture the image library reads) as a
//       preview of a 24-megapixel picture, and writes OUTDIR/<kernel>.png and OUTDIR/source.png
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include <FreeImage.h>
#include <benchmark/benchmark.h>

#include "BenchDriverRuns.h"
#include "BenchInput.h"
#include "BenchPictures.h"
#include "MP_KernelParams.h"
#include "MP_KernelTable.h"
#include "MP_PaintLooks.h"
#include "MP_Params.h"
#include "MP_Relief.h"
#include "MP_Settings.h"
#include "MP_Status.h"

namespace {

constexpr int kWidth = 6000;
constexpr int kHeight = 4000;

using Driver = int (*)(int, int, unsigned short*, unsigned short*, int, int, MP_Params*);

// An operator with the default controls of its definition entry.
struct Operator {
    const char* shortName;
    Driver driver;
    void (*defaults)(MP_Params& p);
};

const Operator kOperators[] = {
    {"wax", MP_calcPixelWaxPaint,
     [](MP_Params& p) {
         p.p[0][0] = 0.5f, p.p[1][0] = 0.5f, p.p[2][0] = p.p[2][1] = 0.4f;
         p.p[3][1] = 100.0f;
     }},
    {"foil", MP_calcPixelPlastics,
     [](MP_Params& p) {
         p.p[0][0] = 0.5f, p.p[1][0] = 0.6f, p.p[2][0] = 0.75f, p.p[2][1] = 0.25f;
         p.p[3][1] = 100.0f;
     }},
    {"soft", MP_calcPixelSoftRelief,
     [](MP_Params& p) {
         p.p[0][0] = 0.5f, p.p[1][0] = 0.75f, p.p[2][0] = 0.35f, p.p[3][0] = 0.5f;
         p.p[4][0] = p.p[4][1] = 0.4f;
         p.p[5][2] = 0.47f, p.p[5][3] = 0.33f, p.p[5][4] = 0.16f;
         p.p[6][1] = 100.0f;
     }},
    {"reflector", MP_calcPixelAddReflector,
     [](MP_Params& p) {
         p.p[0][0] = p.p[0][1] = 0.25f;
         p.p[1][2] = p.p[1][3] = 0.9f, p.p[1][4] = 0.6f;
         p.p[2][1] = 100.0f;
     }},
    {"oil", MP_calcPixelOilpaint,
     [](MP_Params& p) {
         p.p[0][0] = 0.25f;
         p.p[1][1] = 100.0f;
     }},
    {"water", MP_calcPixelUnderWater,
     [](MP_Params& p) {
         p.p[0][0] = 0.3f;
         p.p[1][1] = 100.0f;
     }},
    {"halftone", MP_calcPixelHalftone,
     [](MP_Params& p) {
         p.p[0][0] = 0.49f, p.p[1][0] = 0.5f, p.p[2][0] = 0.5f;
         p.p[3][1] = 100.0f;
     }},
};

const Operator* find(const std::string& name)
{
    for (const Operator& op : kOperators)
        if (name == op.shortName) return &op;
    return nullptr;
}

// A record as the OpenCL manager completes it for a CPU run at full quality (calculation quality 1:
// the wax radius slider 0.5 is radius 25) on a w x h picture shown at the given scale.
MP_Params recordFor(const Operator& op, int w, int h, float scale)
{
    MP_Params p{};
    p.loopstep = 1;
    p.lumr = 0.299f, p.lumg = 0.587f, p.lumb = 0.114f;
    p.previewscalingfactor = scale;
    p.kernel_exponent = 2.0f;
    op.defaults(p);
    const float quality = MP_UI_GetCalculationQuality();
    MP_UI_SetCalculationQuality(1.0f);
    MP_CompleteKernelParams(&MP_KernelRowOf(op.driver), w, h, &p);
    MP_UI_SetCalculationQuality(quality);
    return p;
}

void runOperator(benchmark::State& state, const char* name)
{
    const Operator& op = *find(name);
    std::vector<unsigned short> picture(static_cast<std::size_t>(kWidth) * kHeight * 3);
    FillPhotoLike(picture.data(), kWidth, kHeight, 1);
    BenchDriverInPlace(state, op.driver, picture, kWidth, kHeight,
                       [&op] { return recordFor(op, kWidth, kHeight, 1.0f); });
}

void BM_WaxPaint(benchmark::State& state) { runOperator(state, "wax"); }
void BM_Oilpaint(benchmark::State& state) { runOperator(state, "oil"); }
void BM_SoftRelief(benchmark::State& state) { runOperator(state, "soft"); }
void BM_Halftone(benchmark::State& state) { runOperator(state, "halftone"); }
BENCHMARK(BM_WaxPaint)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Oilpaint)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SoftRelief)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Halftone)->Unit(benchmark::kMillisecond)->UseRealTime();

// ---------------------------------------------------------------------------------------------
// Command-line mode

int render(const char* in, const std::string& outDir)
{
    std::string error;
    FIBITMAP* bitmap = BenchInput::LoadPicture(in, 0, error);
    if (!bitmap) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    FIBITMAP* rgb16 = FreeImage_ConvertToRGB16(bitmap);
    FreeImage_Unload(bitmap);
    if (!rgb16) {
        std::fprintf(stderr, "cannot convert %s to 16-bit RGB\n", in);
        return 1;
    }
    const int w = static_cast<int>(FreeImage_GetWidth(rgb16)), h = static_cast<int>(FreeImage_GetHeight(rgb16));
    std::vector<unsigned short> picture(static_cast<std::size_t>(w) * h * 3);
    for (int y = 0; y < h; ++y) {
        const auto* line = reinterpret_cast<const FIRGB16*>(FreeImage_GetScanLine(rgb16, h - 1 - y));
        for (int x = 0; x < w; ++x) {
            unsigned short* d = &picture[(static_cast<std::size_t>(y) * w + x) * 3];
            d[0] = line[x].red, d[1] = line[x].green, d[2] = line[x].blue;
        }
    }
    FreeImage_Unload(rgb16);
    if (!BenchInput::WritePng8(outDir + "/source.png", w, h, picture.data())) return 1;
    const float scale = static_cast<float>(std::max(w, h)) / 6000.0f;  // a preview of a 24 MP picture
    for (const Operator& op : kOperators) {
        std::vector<unsigned short> img = picture;
        MP_Params p = recordFor(op, w, h, scale);
        if (op.driver(w, h, img.data(), img.data(), 6, 6, &p) != MP_SUCCESS) {
            std::fprintf(stderr, "%s failed\n", MP_KernelRowOf(op.driver).name);
            return 1;
        }
        const std::string file = outDir + "/" + MP_KernelRowOf(op.driver).name + ".png";
        if (!BenchInput::WritePng8(file, w, h, img.data())) {
            std::fprintf(stderr, "cannot write %s\n", file.c_str());
            return 1;
        }
        std::fprintf(stderr, "%s\n", file.c_str());
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    MP_UI_SetIdealThreadCount(static_cast<int>(std::max(1u, std::thread::hardware_concurrency())));
    int w = 0, h = 0, n = 1;
    if (argc >= 2 && std::strcmp(argv[1], "--make-raw") == 0) return BenchInput::MakeRawMode(argc, argv);
    if (argc >= 2 && std::strcmp(argv[1], "--time-raw") == 0) {
        const Operator* op = argc >= 6 ? find(argv[2]) : nullptr;
        if (!op || !BenchInput::ParseTimeRaw(argc, argv, w, h, n)) {
            std::fprintf(stderr, "usage: see the first comment of bench/PaintLooksBench.cpp\n");
            return 2;
        }
        return TimeRawPicture(op->shortName, op->driver, argv[3], w, h, n, [op, w, h] { return recordFor(*op, w, h, 1.0f); });
    }
    if (argc == 4 && std::strcmp(argv[1], "--render") == 0) {
        FreeImage_Initialise(FALSE);
        return render(argv[2], argv[3]);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
