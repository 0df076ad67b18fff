// The sequence player's picture: one weight-shaded cross-fade of two neighbouring exposures into
// the 1536 x 864 view of a 1920 x 1080 screen, from preview-size (1224 x 816) and from full-size
// 24-megapixel (6000 x 4000) exposures, through the class layer's renderer link as the player calls it.
//
// Besides the Google Benchmark runs, the program has a command-line mode for
// bench/sequence_player_vs_imagemagick.sh:
//   bench_SequenceViewBench --write-pair DIR
//       writes the two exposures at 1536 x 864 as 16-bit PPM files DIR/a.ppm and DIR/b.ppm
//   bench_SequenceViewBench --render SW SH
//       makes the pair at SW x SH, renders one player picture of 1536 x 864 (blend 0.5, weight blend
//       0.75, image blend on) and prints "render_ms <ms>" of that one render
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "CSequenceViewLink.h"
#include "MP_Engine.h"
#include "MP_Settings.h"

namespace {

constexpr int kViewW = 1536, kViewH = 864;

// One exposure of a bracket: a smooth scene times 2^ev, with its automatic weights (a hat over the
// brightness) and no manual weights.
struct Exposure {
    std::vector<unsigned short> rgb, automatic;
    std::vector<short> manual;
};

Exposure exposure(int w, int h, float ev)
{
    Exposure e;
    const std::size_t n = static_cast<std::size_t>(w) * h;
    e.rgb.resize(n * 3);
    e.automatic.resize(n);
    e.manual.assign(n, 0);
    const float gain = ev < 0 ? 0.5f : 2.0f;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const std::size_t i = static_cast<std::size_t>(y) * w + x;
            const float base = 0.15f + 0.7f * static_cast<float>(x) / w * static_cast<float>(h - y) / h;
            const float v = std::min(1.0f, base * gain + 0.02f * static_cast<float>((x * 7 + y * 13) & 15) / 15.0f);
            e.rgb[i * 3] = static_cast<unsigned short>(v * 65535.0f);
            e.rgb[i * 3 + 1] = static_cast<unsigned short>(v * 0.9f * 65535.0f);
            e.rgb[i * 3 + 2] = static_cast<unsigned short>(v * 0.8f * 65535.0f);
            e.automatic[i] = static_cast<unsigned short>((1.0f - std::abs(2.0f * v - 1.0f)) * 65535.0f);
        }
    return e;
}

int render(const Exposure& a, const Exposure& b, int w, int h, std::vector<unsigned int>& out)
{
    return CSequenceViewLink::Blend(w, h, a.rgb.data(), a.automatic.data(), a.manual.data(), b.rgb.data(),
                                    b.automatic.data(), b.manual.data(), 0.5f, 0.75f, true, kViewW, kViewH,
                                    out.data());
}

void BM_SequenceBlend(benchmark::State& state)
{
    const int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
    const Exposure a = exposure(w, h, -1.0f), b = exposure(w, h, 1.0f);
    std::vector<unsigned int> out(static_cast<std::size_t>(kViewW) * kViewH);
    for (auto _ : state) {
        benchmark::DoNotOptimize(render(a, b, w, h, out));
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_SequenceBlend)
    ->ArgNames({"sw", "sh"})
    ->Args({1224, 816})
    ->Args({6000, 4000})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

bool writePpm(const std::string& path, const Exposure& e, int w, int h)
{
    std::ofstream out(path, std::ios::binary);
    out << "P6\n" << w << " " << h << "\n65535\n";
    std::vector<unsigned char> bytes(e.rgb.size() * 2);
    for (std::size_t i = 0; i < e.rgb.size(); ++i) {
        bytes[i * 2] = static_cast<unsigned char>(e.rgb[i] >> 8);  // PPM samples are big-endian
        bytes[i * 2 + 1] = static_cast<unsigned char>(e.rgb[i] & 255);
    }
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

int renderOnce(int w, int h)
{
    if (w < 1 || h < 1 || w > 20000 || h > 20000) {
        std::fprintf(stderr, "bad size %d x %d\n", w, h);
        return 2;
    }
    const Exposure a = exposure(w, h, -1.0f), b = exposure(w, h, 1.0f);
    std::vector<unsigned int> out(static_cast<std::size_t>(kViewW) * kViewH);
    const auto start = std::chrono::steady_clock::now();
    const int status = render(a, b, w, h, out);
    const auto end = std::chrono::steady_clock::now();
    if (status != 0) return 1;
    std::printf("render_ms %.2f\n", std::chrono::duration<double, std::milli>(end - start).count());
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    MP_UI_Init("", static_cast<int>(std::thread::hardware_concurrency()));
    MP_UI_SetShowExecuteKernelOutput(0);
    if (argc >= 3 && std::strcmp(argv[1], "--write-pair") == 0) {
        const std::string dir = argv[2];
        return writePpm(dir + "/a.ppm", exposure(kViewW, kViewH, -1.0f), kViewW, kViewH) &&
                       writePpm(dir + "/b.ppm", exposure(kViewW, kViewH, 1.0f), kViewW, kViewH)
                   ? 0
                   : 1;
    }
    if (argc >= 4 && std::strcmp(argv[1], "--render") == 0) return renderOnce(std::atoi(argv[2]), std::atoi(argv[3]));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
