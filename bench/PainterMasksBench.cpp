// The whole-picture passes of the selective painter's masks and of the clone stencils on 24 megapixels
// (6000 x 4000): the fill of a whole mask from its centre, five erosion passes, a colour pick (pick
// buffer built each time), the best-match search of one stencil of radius 0.025 and the variation
// picture.
//
// Besides the Google Benchmark runs, the program has command-line modes for
// bench/painter_masks_vs_peers.sh:
//   bench_PainterMasksBench --speckle IN.tif OUT.tif
//       writes the picture with dark specks and two thin scratches drawn in (the peers' input too)
//   bench_PainterMasksBench --run OP IN.tif [OUTDIR]
//       OP Fill, Erode5, Pick, BestMatch or Variation on the picture (the masks are the picture's
//       luminance; the fill's mask is empty); prints "op_ms", "extra_peak_mb" and "picture_mb" of the
//       call alone. With OUTDIR: BestMatch writes bestmatch_ours.png (the stencil copied from the
//       found source), bestmatch_mask.png (the destination disc, white) and prints "source X Y";
//       Variation writes variation_ours.png
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include <FreeImage.h>
#include <benchmark/benchmark.h>

#include "BenchInput.h"
#include "BenchPicture.h"
#include "MP_Engine.h"
#include "MP_MaskTools.h"
#include "MP_Status.h"
#include "MP_Stencil.h"
#include "PlatformMemory.h"

namespace {

constexpr int kW = 6000, kH = 4000;
// The searched stencil: destination and radius (fractions), as the stencil window would place one.
constexpr float kDestX = 0.42f, kDestY = 0.57f, kRadius = 0.025f;

std::vector<unsigned short> luminanceMask(const std::vector<unsigned short>& rgb)
{
    std::vector<unsigned short> mask(rgb.size() / 3);
    for (std::size_t i = 0; i < mask.size(); ++i)
        mask[i] = static_cast<unsigned short>((rgb[3 * i] + 2 * rgb[3 * i + 1] + rgb[3 * i + 2]) >> 2);
    return mask;
}

// ---------------------------------------------------------------------------------------------
// Google Benchmark runs on the synthetic picture

const std::vector<unsigned short>& picture()
{
    static const std::vector<unsigned short> p = BenchInput::SyntheticRGB16(kW, kH);
    return p;
}

void BM_FillWholeMask(benchmark::State& state)
{
    std::vector<unsigned short> mask(std::size_t(kW) * kH);
    for (auto _ : state) {
        state.PauseTiming();
        std::fill(mask.begin(), mask.end(), 0);
        state.ResumeTiming();
        if (MP_UI_FillMaskAtPos(kW / 2, kH / 2, kW, kH, mask.data(), 65535) != MP_SUCCESS) state.SkipWithError("fill");
    }
}
BENCHMARK(BM_FillWholeMask)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ErodeFivePasses(benchmark::State& state)
{
    const std::vector<unsigned short> source = luminanceMask(picture());
    std::vector<unsigned short> mask = source;
    for (auto _ : state) {
        if (MP_MT_CalcSPGrey16Erode(5, kW, kH, mask.data()) != MP_SUCCESS) state.SkipWithError("erode");
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_ErodeFivePasses)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ColourPick(benchmark::State& state)
{
    std::vector<unsigned short> mask(std::size_t(kW) * kH);
    for (auto _ : state) {
        MP_UI_ReleaseCreateMaskBuffer();  // the first pick on a picture builds the buffer
        if (MP_UI_CreateMaskAtPos(1, 1, kW / 3, kH / 3, kW, kH, 0.3f, mask.data(), picture().data()) != MP_SUCCESS)
            state.SkipWithError("pick");
    }
    MP_UI_ReleaseCreateMaskBuffer();
}
BENCHMARK(BM_ColourPick)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_StencilBestMatch(benchmark::State& state)
{
    float dx = kDestX, dy = kDestY, r = kRadius, x = 0, y = 0;
    for (auto _ : state)
        if (MP_MT_StencilFindBestMatch(1, 0, &dx, &dy, &r, kW, kH, picture().data(), 1.0f, &x, &y) != MP_SUCCESS)
            state.SkipWithError("search");
}
BENCHMARK(BM_StencilBestMatch)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_StencilVariation(benchmark::State& state)
{
    std::vector<unsigned short> out(picture().size());
    for (auto _ : state) {
        state.PauseTiming();
        out = picture();
        state.ResumeTiming();
        MP_UI_StencilCalcVariationToBuffer(kW, kH, picture().data(), out.data(), 0.5f);
    }
}
BENCHMARK(BM_StencilVariation)->Unit(benchmark::kMillisecond)->UseRealTime();

// ---------------------------------------------------------------------------------------------
// Command-line modes

// Dark specks of radius 2 to 6 on a fixed grid with offsets, and two thin scratches.
void drawSpecks(BenchInput::Picture16& p)
{
    auto darken = [&](int x, int y) {
        if (x < 0 || y < 0 || x >= p.width || y >= p.height) return;
        for (int c = 0; c < 3; ++c) p.rgb[(std::size_t(y) * p.width + x) * 3 + c] /= 6;
    };
    for (int k = 0; k < 60; ++k) {
        const int cx = (k * 977) % p.width, cy = (k * 613 + 211) % p.height, r = 2 + k % 5;
        for (int y = -r; y <= r; ++y)
            for (int x = -r; x <= r; ++x)
                if (x * x + y * y <= r * r) darken(cx + x, cy + y);
    }
    for (int t = 0; t < p.width / 3; ++t) {
        darken(p.width / 5 + t, p.height / 4 + t / 7);
        darken(p.width / 2 + t / 9, p.height / 3 + t);
    }
}

int speckle(const char* in, const char* out)
{
    BenchInput::Picture16 p;
    std::string error;
    if (!BenchInput::LoadRGB16(in, p, error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    drawSpecks(p);
    return BenchInput::SaveRGB16(out, FIF_TIFF, p) ? 0 : 1;
}

bool savePng(const std::string& path, const BenchInput::Picture16& p)
{
    if (BenchInput::SaveRGB16(path, FIF_PNG, p)) return true;
    std::fprintf(stderr, "cannot write %s\n", path.c_str());
    return false;
}

int run(const std::string& op, const char* in, const char* outDir)
{
    BenchInput::Picture16 p;
    std::string error;
    if (!BenchInput::LoadRGB16(in, p, error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    const int w = p.width, h = p.height;
    int status = MP_SUCCESS;
    if (op == "Fill") {
        std::vector<unsigned short> mask(std::size_t(w) * h, 0);
        status = BenchInput::TimedRun(p, [&] { return MP_UI_FillMaskAtPos(w / 2, h / 2, w, h, mask.data(), 65535); });
    } else if (op == "Erode5") {
        std::vector<unsigned short> mask = luminanceMask(p.rgb);
        status = BenchInput::TimedRun(p, [&] { return MP_MT_CalcSPGrey16Erode(5, w, h, mask.data()); });
    } else if (op == "Pick") {
        std::vector<unsigned short> mask(std::size_t(w) * h, 0);
        status = BenchInput::TimedRun(
            p, [&] { return MP_UI_CreateMaskAtPos(1, 1, w / 3, h / 3, w, h, 0.3f, mask.data(), p.rgb.data()); });
    } else if (op == "BestMatch") {
        float dx = kDestX, dy = kDestY, r = kRadius, x = -1, y = -1;
        status = BenchInput::TimedRun(
            p, [&] { return MP_MT_StencilFindBestMatch(1, 0, &dx, &dy, &r, w, h, p.rgb.data(), 1.0f, &x, &y); });
        std::printf("source %.6f %.6f\n", x, y);
        if (status == MP_SUCCESS && outDir) {
            BenchInput::Picture16 mask{w, h, std::vector<unsigned short>(p.rgb.size(), 0)};
            const float R = std::min(w, h) * r;
            const int cx = int(dx * w), cy = int(dy * h);
            for (int yy = std::max(0, cy - int(R) - 1); yy <= std::min(h - 1, cy + int(R) + 1); ++yy)
                for (int xx = std::max(0, cx - int(R) - 1); xx <= std::min(w - 1, cx + int(R) + 1); ++xx)
                    if (float((xx - cx) * (xx - cx) + (yy - cy) * (yy - cy)) < R * R)
                        std::fill_n(&mask.rgb[(std::size_t(yy) * w + xx) * 3], 3, 65535);
            MP_UI_StencilCopy(w, h, p.rgb.data(), p.rgb.data(), dx, dy, r, x, y);
            if (!savePng(std::string(outDir) + "/bestmatch_ours.png", p) ||
                !savePng(std::string(outDir) + "/bestmatch_mask.png", mask))
                return 1;
        }
    } else if (op == "Variation") {
        const std::vector<unsigned short> source = p.rgb;
        status = BenchInput::TimedRun(p, [&] {
            MP_UI_StencilCalcVariationToBuffer(w, h, source.data(), p.rgb.data(), 0.5f);
            return MP_SUCCESS;
        });
        if (outDir && !savePng(std::string(outDir) + "/variation_ours.png", p)) return 1;
    } else {
        std::fprintf(stderr, "unknown operation %s\n", op.c_str());
        return 2;
    }
    if (status != MP_SUCCESS) std::fprintf(stderr, "%s failed: %d\n", op.c_str(), status);
    return status == MP_SUCCESS ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv)
{
    Platform::RestartWithHugePageMalloc(argv);  // as the program starts
    MP_UI_Init("", static_cast<int>(std::thread::hardware_concurrency()));
    if (argc == 4 && std::strcmp(argv[1], "--speckle") == 0) return speckle(argv[2], argv[3]);
    if (argc >= 4 && std::strcmp(argv[1], "--run") == 0) return run(argv[2], argv[3], argc >= 5 ? argv[4] : nullptr);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
