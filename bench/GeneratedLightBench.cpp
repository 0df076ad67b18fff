// The generated-light operators at their default controls on a 24-megapixel picture (6000 x 4000):
// the lightning flash (whose main cost is the aura's eight box passes of radius 112), the lens flare
// and the polar light.
//
// Besides the Google Benchmark runs, the program has a command-line mode for
// bench/flash_vs_imagemagick.sh and for looking at the operators:
//   bench_GeneratedLightBench --make-raw FILE WIDTH HEIGHT
//       writes a photo-like 16-bit RGB picture (little-endian, rows without gaps)
//   bench_GeneratedLightBench --time-raw OPERATOR FILE WIDTH HEIGHT [REPEAT]
//       runs OPERATOR (flash, flare or polar) at its defaults REPEAT times (default 3, each on a
//       fresh copy) and prints "<operator>_ms <median>" (after the flash's own stage lines) and
//       "<operator>_peak_mb <MB>" (TimeRawPicture of BenchDriverRuns.h)
//   bench_GeneratedLightBench --render PICTURE OUTDIR [MAXSIDE]
//       renders every operator of the family at its defaults on PICTURE (a radiance map or any
//       picture the image library reads, scaled to at most MAXSIDE, default 1200) and writes
//       OUTDIR/<kernel>.png, and a flash with strong branching as OUTDIR/MP_calcPixelFlash-branches.png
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
#include "MP_BubbleTea.h"
#include "MP_ImageBridge.h"
#include "MP_LensFlare.h"
#include "MP_LightningFlash.h"
#include "MP_Ornament.h"
#include "MP_Params.h"
#include "MP_PolarLightRainbow.h"
#include "MP_Settings.h"
#include "MP_Status.h"

namespace {

constexpr int kWidth = 6000;
constexpr int kHeight = 4000;

using Driver = int (*)(int, int, unsigned short*, unsigned short*, int, int, MP_Params*);

// An operator with its default controls as the operator definitions give them.
struct Operator {
    const char* shortName;
    const char* kernel;
    Driver driver;
    void (*defaults)(MP_Params& p);
};

void flashDefaults(MP_Params& p)
{
    const float rows[6] = {0.25f, 0.75f, 0.2f, 0.5f, 0.5f, 0.0f};
    for (int r = 0; r < 6; ++r) p.p[r][0] = rows[r];
    p.p[6][0] = 0.5f, p.p[6][1] = 0.1f, p.p[6][2] = 0.5f, p.p[6][3] = 0.8f;
    p.p[7][2] = 0.31f, p.p[7][3] = 0.31f, p.p[7][4] = 0.35f;
    p.p[8][1] = 100.0f;
}
void flareDefaults(MP_Params& p)
{
    p.p[0][0] = 0.6f, p.p[1][0] = 0.5f, p.p[2][0] = 0.5f, p.p[3][0] = 0.15f, p.p[4][0] = 0.2f;
    p.p[5][0] = 0.75f, p.p[5][1] = 0.35f;
    p.p[6][2] = p.p[6][3] = p.p[6][4] = 1.0f;
    p.p[7][1] = 100.0f;
}
void glowDefaults(MP_Params& p)
{
    p.p[0][0] = 0.6f, p.p[1][0] = 0.5f, p.p[2][0] = 0.5f, p.p[3][0] = 0.2f, p.p[4][0] = 0.3f;
    p.p[5][0] = 0.5f, p.p[5][1] = 0.5f;
    p.p[6][2] = 0.9f, p.p[6][3] = 0.9f, p.p[6][4] = 0.7f;
    p.p[7][1] = 100.0f;
}
void ornamentDefaults(MP_Params& p)
{
    const float rows[7] = {0.5f, 0.4f, 0.35f, 0.75f, 0.5f, 0.5f, 0.5f};
    for (int r = 0; r < 7; ++r) p.p[r][0] = rows[r];
    p.p[7][2] = p.p[7][3] = p.p[7][4] = 1.0f;
    p.p[8][1] = 100.0f;
}
void polarDefaults(MP_Params& p)
{
    p.p[0][0] = 0.5f, p.p[1][0] = 0.25f, p.p[2][0] = 0.7f, p.p[3][0] = 0.3f;
    p.p[4][0] = 0.1f, p.p[4][1] = 0.15f, p.p[4][2] = 0.9f, p.p[4][3] = 0.35f;
    p.p[5][2] = 0.55f, p.p[5][3] = 0.98f, p.p[5][4] = 0.69f;
    p.p[6][1] = 100.0f;
}
void rainbowDefaults(MP_Params& p)
{
    const float rows[5] = {0.5f, 0.5f, 0.4f, 0.1f, 0.9f};
    for (int r = 0; r < 5; ++r) p.p[r][0] = rows[r];
    p.p[5][0] = 0.5f, p.p[5][1] = 0.5f;
    p.p[6][1] = 100.0f;
}
void bubbleDefaults(MP_Params& p)
{
    p.p[0][0] = 0.25f, p.p[1][0] = 0.5f, p.p[2][0] = 0.65f, p.p[2][1] = 0.35f;
    p.p[3][1] = 100.0f;
}

const Operator kOperators[] = {
    {"flash", "MP_calcPixelFlash", MP_calcPixelFlash, flashDefaults},
    {"flare", "MP_calcPixelLensFlare", MP_calcPixelLensFlare, flareDefaults},
    {"glow", "MP_calcPixelLensGlow", MP_calcPixelLensGlow, glowDefaults},
    {"ornament", "MP_calcPixelOrnament", MP_calcPixelOrnament, ornamentDefaults},
    {"polar", "MP_calcPixelPolarLight", MP_calcPixelPolarLight, polarDefaults},
    {"rainbow", "MP_calcPixelRegenbogen", MP_calcPixelRegenbogen, rainbowDefaults},
    {"bubble", "MP_calcPixelBubble", MP_calcPixelBubble, bubbleDefaults},
};

const Operator* find(const std::string& name)
{
    for (const Operator& op : kOperators)
        if (name == op.shortName) return &op;
    return nullptr;
}

// A record as a full-size CPU run completes it, with the operator's defaults.
MP_Params recordFor(const Operator& op)
{
    MP_Params p{};
    p.loopstep = 1;
    p.lumr = 0.299f, p.lumg = 0.587f, p.lumb = 0.114f;
    p.previewscalingfactor = 1.0f;
    p.unit_kernel_multiplier = 1.0f;
    p.kernel_exponent = 2.0f;
    op.defaults(p);
    return p;
}

void runOperator(benchmark::State& state, const char* name)
{
    const Operator& op = *find(name);
    std::vector<unsigned short> picture(static_cast<std::size_t>(kWidth) * kHeight * 3);
    FillPhotoLike(picture.data(), kWidth, kHeight, 1);
    BenchDriverInPlace(state, op.driver, picture, kWidth, kHeight, [&op] { return recordFor(op); });
}

void BM_Flash(benchmark::State& state) { runOperator(state, "flash"); }
void BM_LensFlare(benchmark::State& state) { runOperator(state, "flare"); }
void BM_PolarLight(benchmark::State& state) { runOperator(state, "polar"); }
BENCHMARK(BM_Flash)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_LensFlare)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PolarLight)->Unit(benchmark::kMillisecond)->UseRealTime();

// ---------------------------------------------------------------------------------------------
// Command-line mode

int render(const char* in, const std::string& outDir, int maxSide)
{
    std::string error;
    FIBITMAP* bitmap = BenchInput::LoadPicture(in, 0, error);
    if (!bitmap) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    FIBITMAP* rgbf = FreeImage_ConvertToRGBF(bitmap);
    FreeImage_Unload(bitmap);
    int w = static_cast<int>(FreeImage_GetWidth(rgbf)), h = static_cast<int>(FreeImage_GetHeight(rgbf));
    const float scale = std::min(1.0f, static_cast<float>(maxSide) / static_cast<float>(std::max(w, h)));
    if (scale < 1.0f) {
        FIBITMAP* scaled = FreeImage_Rescale(rgbf, static_cast<int>(w * scale), static_cast<int>(h * scale), FILTER_BOX);
        FreeImage_Unload(rgbf);
        rgbf = scaled;
        w = static_cast<int>(FreeImage_GetWidth(rgbf)), h = static_cast<int>(FreeImage_GetHeight(rgbf));
    }
    std::vector<unsigned short> picture(static_cast<std::size_t>(w) * h * 3);
    MP_own_FreeImage_fromrgbf(w, h, rgbf, static_cast<int>(FreeImage_GetPitch(rgbf)), picture.data());
    FreeImage_Unload(rgbf);
    // Every operator at its defaults, then a flash with strong branching (row 2 at 0.9).
    struct Render {
        const Operator* op;
        int row;
        float value;
        const char* suffix;
    };
    std::vector<Render> renders;
    for (const Operator& op : kOperators) renders.push_back({&op, -1, 0.0f, ""});
    renders.push_back({find("flash"), 2, 0.9f, "-branches"});
    for (const Render& r : renders) {
        const Operator& op = *r.op;
        std::vector<unsigned short> img = picture;
        MP_Params p = recordFor(op);
        p.previewscalingfactor = static_cast<float>(std::max(w, h)) / 6000.0f;  // a preview of a 24 MP picture
        if (r.row >= 0) p.p[r.row][0] = r.value;
        if (op.driver(w, h, img.data(), img.data(), 6, 6, &p) != MP_SUCCESS) {
            std::fprintf(stderr, "%s failed\n", op.kernel);
            return 1;
        }
        const std::string file = outDir + "/" + op.kernel + r.suffix + ".png";
        if (!BenchInput::WritePng8(file, w, h, img.data())) {
            std::fprintf(stderr, "cannot write %s\n", file.c_str());
            return 1;
        }
        std::fprintf(stderr, "%s\n", file.c_str());
    }
    return 0;
}

int usage()
{
    std::fprintf(stderr, "usage: see the first comment of bench/GeneratedLightBench.cpp\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv)
{
    MP_UI_SetIdealThreadCount(static_cast<int>(std::max(1u, std::thread::hardware_concurrency())));
    std::string error;
    int w = 0, h = 0, n = 3;
    if (argc >= 2 && std::strcmp(argv[1], "--make-raw") == 0) return BenchInput::MakeRawMode(argc, argv);
    if (argc >= 2 && std::strcmp(argv[1], "--time-raw") == 0) {
        const Operator* op = argc >= 6 ? find(argv[2]) : nullptr;
        if (!op || !BenchInput::ParseTimeRaw(argc, argv, w, h, n)) return usage();
        return TimeRawPicture(op->shortName, op->driver, argv[3], w, h, n, [op] { return recordFor(*op); });
    }
    if (argc >= 2 && std::strcmp(argv[1], "--render") == 0) {
        int maxSide = 1200;
        if (argc < 4 || argc > 5 || (argc == 5 && !BenchInput::ParseInt(argv[4], 16, 20000, maxSide, error)))
            return usage();
        FreeImage_Initialise(FALSE);
        return render(argv[2], argv[3], maxSide);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
