// Selective painting on a 24-megapixel picture (6000 x 4000): 1, 4 and 12 active standard masks
// applied over the whole picture (masks at a quarter of the picture's size, 1500 x 1000, as the
// painter leaves them for the full-size run) and the update of a 1024-pixel brush square after a
// stroke (masks at the picture's size, as in the painter). Masks switch on in the order of kOrder.
//
// Besides the Google Benchmark runs, the program has a command-line mode for
// bench/selective_paint_vs_vips.sh:
//   bench_SelectivePaintBench --write-raw DIR
//       writes DIR/picture.raw and DIR/original.raw (16-bit RGB, 6000 x 4000) and DIR/mask_NN.raw
//       (16-bit grey, 1500 x 1000, NN the sub-type) as they lie in memory
//   bench_SelectivePaintBench --time-raw DIR MASKS [REPEAT] [OUT]
//       reads them, applies the first MASKS masks of kOrder REPEAT times (default 3) into a result
//       buffer, prints "run_ms <median>" and writes the result to OUT when given
//   bench_SelectivePaintBench --render PICTURE OUTDIR NAME
//       (bench/selective_paint_renders.sh) each standard effect, then composite and texture masks,
//       through a mask ramping from 0 at the left edge to full at the right, side by side with the
//       picture; the original of original blend and original colour is the picture with its
//       channels turned (red from blue, green from red, blue from green)
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include <benchmark/benchmark.h>

#include "BenchInput.h"
#include "BenchPicture.h"
#include "MP_Engine.h"
#include "MP_SPEffects.h"
#include "MP_Settings.h"
#include "MP_Textures.h"

namespace {

constexpr int kWidth = 6000, kHeight = 4000;
constexpr int kMaskWidth = 1500, kMaskHeight = 1000;
// Contrast +, original blend, colour +, brighter, then the rest.
constexpr int kOrder[12] = {10, 0, 3, 2, 11, 4, 1, 8, 9, 6, 7, 5};

// A painted mask: soft diagonal strokes over most of the picture, a tenth left unpainted.
std::vector<unsigned short> paintedMask(int w, int h, int k)
{
    std::vector<unsigned short> m(static_cast<std::size_t>(w) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int v = ((x + 2 * y + 97 * k) % 1000) * 66;
            m[static_cast<std::size_t>(y) * w + x] = static_cast<unsigned short>(x < w / 10 ? 0 : std::min(v, 65535));
        }
    return m;
}

struct Scene {
    std::vector<unsigned short> picture, original, result;
    std::vector<unsigned short> masks[12];
    SSePa_Data rec;

    Scene(int maskWidth, int maskHeight, int active)
        : picture(BenchInput::SyntheticRGB16(kWidth, kHeight)), original(picture.size()), result(picture.size())
    {
        for (std::size_t i = 0; i < picture.size(); ++i) original[i] = static_cast<unsigned short>(65535 - picture[i]);
        rec.SetImageResolution(kWidth, kHeight);
        rec.SetMaskResolution(maskWidth, maskHeight);
        rec.pusOriginal = original.data();
        rec.pusSource = picture.data();
        rec.pusResult = result.data();
        for (int i = 0; i < 12; ++i) masks[i] = paintedMask(maskWidth, maskHeight, i);
        activate(active);
    }
    void activate(int active)
    {
        for (int n = 0; n < 12; ++n) {
            const int s = kOrder[n];
            rec.apusMask[s] = masks[s].data();
            rec.aiActive[s] = n < active ? 1 : 0;
            rec.afIntensity[s] = 1.0f;
        }
    }
};

void BM_SelectivePaintWhole(benchmark::State& state)
{
    Scene scene(kMaskWidth, kMaskHeight, static_cast<int>(state.range(0)));
    BenchInput::ResetPeakMemory();
    const long before = BenchInput::ProcessStatusKb("VmRSS");
    for (auto _ : state) {
        if (MP_UI_CalcSPEffects(&scene.rec) != 0) state.SkipWithError("selective painting failed");
        benchmark::ClobberMemory();
    }
    state.counters["extra_peak_mb"] = (BenchInput::ProcessStatusKb("VmHWM") - before) / 1024.0;
}
BENCHMARK(BM_SelectivePaintWhole)
    ->ArgName("masks")
    ->Arg(1)
    ->Arg(4)
    ->Arg(12)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The painter's update after a stroke: the square of a brush of size 1 (1024 pixels) in the middle.
void BM_SelectivePaintBrush(benchmark::State& state)
{
    Scene scene(kWidth, kHeight, static_cast<int>(state.range(0)));
    scene.rec.SetBrush(kWidth / 2, kHeight / 2, 1.0f);
    for (auto _ : state) {
        if (MP_UI_CalcSPEffects(&scene.rec) != 0) state.SkipWithError("selective painting failed");
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_SelectivePaintBrush)
    ->ArgName("masks")
    ->Arg(1)
    ->Arg(4)
    ->Arg(12)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

std::string maskPath(const std::string& dir, int subType)
{
    char name[32];
    std::snprintf(name, sizeof name, "/mask_%02d.raw", subType);
    return dir + name;
}

int writeRaw(const std::string& dir)
{
    Scene scene(kMaskWidth, kMaskHeight, 0);
    bool ok = BenchInput::WriteRaw16((dir + "/picture.raw").c_str(), scene.picture) &&
              BenchInput::WriteRaw16((dir + "/original.raw").c_str(), scene.original);
    for (int s = 0; s < 12 && ok; ++s) ok = BenchInput::WriteRaw16(maskPath(dir, s).c_str(), scene.masks[s]);
    if (!ok) std::fprintf(stderr, "cannot write the raw files to %s\n", dir.c_str());
    return ok ? 0 : 1;
}

int timeRaw(const std::string& dir, int active, int repeat, const char* out)
{
    Scene scene(kMaskWidth, kMaskHeight, active);
    bool ok = BenchInput::ReadRaw16((dir + "/picture.raw").c_str(), scene.picture.data(), scene.picture.size()) &&
              BenchInput::ReadRaw16((dir + "/original.raw").c_str(), scene.original.data(), scene.original.size());
    for (int s = 0; s < 12 && ok; ++s)
        ok = BenchInput::ReadRaw16(maskPath(dir, s).c_str(), scene.masks[s].data(), scene.masks[s].size());
    if (!ok) {
        std::fprintf(stderr, "cannot read the raw files of %s\n", dir.c_str());
        return 1;
    }
    std::vector<double> ms;
    for (int r = 0; r < std::max(1, repeat); ++r) {
        const auto t0 = std::chrono::steady_clock::now();
        if (MP_UI_CalcSPEffects(&scene.rec) != 0) return 1;
        ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
    }
    std::sort(ms.begin(), ms.end());
    std::printf("run_ms %.1f\n", ms[ms.size() / 2]);
    return out && !BenchInput::WriteRaw16(out, scene.result) ? 1 : 0;
}

// --render: one sheet of the standard effects, one of the layer effects.
struct RenderCase {
    std::string label;
    int standard;               // sub-type, or -1
    int composite;              // 0: none, 1: zoom 1, 2: zoom 0.5, 3: zoom 0.5 tiled
    float textureColourSource;  // < 0: no texture
};
struct RenderSheet {
    std::string name;
    std::vector<RenderCase> settings;
};

const std::vector<RenderSheet>& renderSheets()
{
    static const std::vector<RenderSheet> sheets = {
        {"standard",
         {{"original blend", 0, 0, -1},
          {"darker", 1, 0, -1},
          {"brighter", 2, 0, -1},
          {"colour +", 3, 0, -1},
          {"colour -", 4, 0, -1},
          {"original colour", 5, 0, -1},
          {"sharpen", 6, 0, -1},
          {"blur", 7, 0, -1},
          {"details +", 8, 0, -1},
          {"details -", 9, 0, -1},
          {"contrast +", 10, 0, -1},
          {"contrast -", 11, 0, -1}}},
        {"layers",
         {{"composite zoom 1", -1, 1, -1},
          {"composite zoom 0.5", -1, 2, -1},
          {"composite zoom 0.5 tiled", -1, 3, -1},
          {"texture, colour source 1", -1, 0, 1.0f},
          {"texture, colour source 0", -1, 0, 0.0f}}},
    };
    return sheets;
}

// A 256 x 256 texture of raised bricks in slot 0 (8-bit RGB).
void registerBricks()
{
    constexpr int n = 256;
    if (MP_UI_AllocTextureData(0, n, n, 3, 0) != 0) return;
    auto* t = static_cast<unsigned char*>(MP_UI_GetTexturePointer(0));
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            const int row = y / 32, bx = (x + (row & 1) * 32) % 64, by = y % 32;
            const bool mortar = bx < 4 || by < 4;
            unsigned char* p = t + (y * n + x) * 3;
            p[0] = mortar ? 200 : static_cast<unsigned char>(150 + (x * 7 + y * 3) % 40);
            p[1] = mortar ? 200 : 70;
            p[2] = mortar ? 190 : 50;
        }
}

int runRenderCase(const RenderSheet&, const RenderCase& c, unsigned short* picture, int w, int h)
{
    const std::size_t n = static_cast<std::size_t>(w) * static_cast<std::size_t>(h);
    std::vector<unsigned short> mask(n), original(n * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            mask[static_cast<std::size_t>(y) * w + x] = static_cast<unsigned short>(65535LL * x / (w - 1));
    for (std::size_t i = 0; i < n; ++i) {
        original[3 * i] = picture[3 * i + 2];
        original[3 * i + 1] = picture[3 * i];
        original[3 * i + 2] = picture[3 * i + 1];
    }
    // The layer: a colour wheel-like pattern with a frame, at the mask's size.
    std::vector<unsigned short> layer(n * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            unsigned short* p = layer.data() + (static_cast<std::size_t>(y) * w + x) * 3;
            const bool frame = x < w / 20 || y < h / 20 || x >= w - w / 20 || y >= h - h / 20;
            p[0] = frame ? 65535 : static_cast<unsigned short>(65535LL * x / w);
            p[1] = frame ? 65535 : static_cast<unsigned short>(65535LL * y / h);
            p[2] = frame ? 0 : 40000;
        }
    SSePa_Data rec;
    rec.SetImageResolution(w, h);
    rec.SetMaskResolution(w, h);
    rec.pusOriginal = original.data();
    rec.pusSource = rec.pusResult = picture;
    if (c.standard >= 0) {
        rec.apusMask[c.standard] = mask.data();
        rec.aiActive[c.standard] = 1;
        rec.afIntensity[c.standard] = 1.0f;
    }
    if (c.composite > 0) {
        rec.apusCompositeMask[0] = mask.data();
        rec.apusCompositeImage[0] = layer.data();
        rec.aiCompositeActive[0] = 1;
        rec.afCompositeIntensity[0] = 1.0f;
        rec.afCompositeZoom[0] = c.composite == 1 ? 1.0f : 0.5f;
        rec.aiCompositeTiling[0] = c.composite == 3 ? 1 : 0;
        rec.afCompositeLuminance[0] = rec.afCompositeAspect[0] = 1.0f;
    }
    if (c.textureColourSource >= 0) {
        registerBricks();
        rec.apusTextureMask[0] = mask.data();
        rec.aiTextureActive[0] = 1;
        rec.afTextureIntensity[0] = 1.0f;
        rec.aiTextureSlot[0] = 0;
        rec.afTextureScale[0] = 2.0f;
        rec.afTextureSpecularity[0] = 32.0f;
        rec.afTextureLuminance[0] = 1.0f;
        rec.afTextureStructure[0] = 1.0f;
        rec.afTextureColorSource[0] = c.textureColourSource;
    }
    return MP_UI_CalcSPEffects(&rec);
}

}  // namespace

int main(int argc, char** argv)
{
    MP_UI_Init("", static_cast<int>(std::thread::hardware_concurrency()));
    MP_UI_SetShowExecuteKernelOutput(0);
    if (argc == 3 && std::strcmp(argv[1], "--write-raw") == 0) return writeRaw(argv[2]);
    if (argc >= 4 && std::strcmp(argv[1], "--time-raw") == 0) {
        int masks = 0, repeat = 3;
        std::string error;
        if (!BenchInput::ParseInt(argv[3], 0, 12, masks, error) ||
            (argc >= 5 && !BenchInput::ParseInt(argv[4], 1, 100, repeat, error))) {
            std::fprintf(stderr, "%s\n", error.c_str());
            return 2;
        }
        return timeRaw(argv[2], masks, repeat, argc >= 6 ? argv[5] : nullptr);
    }
    if (argc == 5 && std::strcmp(argv[1], "--render") == 0)
        return BenchInput::RenderSheets(argv[2], argv[3], argv[4],
                                        BenchInput::RenderOperatorsOf(renderSheets(), runRenderCase));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
