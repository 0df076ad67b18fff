// The panorama viewer's picture from an 8000 x 4000 16-bit equirectangular picture: one view of
// 1600 x 800 and of 3200 x 1600 pixels at zoom 1, the yaw turning a little every frame (as the
// viewer's animation does), looking straight ahead and looking up.
//
// Besides the Google Benchmark runs, the program has a command-line mode for
// bench/panorama_vs_ffmpeg.sh:
//   bench_PanoramaViewBench --write-raw FILE
//       writes the source picture (16-bit RGB, little-endian, 8000 x 4000) to FILE
//   bench_PanoramaViewBench --frames FILE W H N
//       reads it, renders N views of W x H (yaw 0 + 0.002 per frame, pitch 0, zoom 1) and prints
//       "frames_per_second <fps>" over the rendering (the reading not counted) and "total_s <s>"
//       over the whole run
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "MP_Engine.h"
#include "MP_PanoramaView.h"
#include "MP_Settings.h"

namespace {

constexpr int kSW = 8000, kSH = 4000;

// Smooth bands of colour with fine detail, so nothing is constant.
std::vector<unsigned short> panorama()
{
    std::vector<unsigned short> p(static_cast<std::size_t>(kSW) * kSH * 3);
    for (int y = 0; y < kSH; ++y)
        for (int x = 0; x < kSW; ++x) {
            unsigned short* px = &p[(static_cast<std::size_t>(y) * kSW + x) * 3];
            px[0] = static_cast<unsigned short>((x * 8) & 0xFFFF);
            px[1] = static_cast<unsigned short>(y * 16);
            px[2] = static_cast<unsigned short>(((x ^ y) & 255) << 8);
        }
    return p;
}

const std::vector<unsigned short>& source()
{
    static const std::vector<unsigned short> p = panorama();
    return p;
}

void BM_PanoramaView(benchmark::State& state)
{
    const int w = static_cast<int>(state.range(0)), h = w / 2;
    const float pitch = state.range(1) == 1 ? -1.2f : 0.0f;
    std::vector<unsigned> out(static_cast<std::size_t>(w) * h);
    float yaw = -1.57f;
    for (auto _ : state) {
        MP_MT_CalcPanoramaView(w, h, w, kSW, kSH, source().data(), yaw, pitch, 1.0f, out.data());
        yaw += 0.002f;
        benchmark::DoNotOptimize(out.data());
    }
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_PanoramaView)
    ->ArgNames({"width", "up"})
    ->Args({1600, 0})
    ->Args({3200, 0})
    ->Args({1600, 1})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

int frames(const char* file, int w, int h, int n)
{
    const auto start = std::chrono::steady_clock::now();
    std::vector<unsigned short> src(static_cast<std::size_t>(kSW) * kSH * 3);
    std::ifstream in(file, std::ios::binary);
    if (!in.read(reinterpret_cast<char*>(src.data()), static_cast<std::streamsize>(src.size() * 2))) {
        std::fprintf(stderr, "cannot read %s\n", file);
        return 1;
    }
    std::vector<unsigned> out(static_cast<std::size_t>(w) * h);
    const auto render = std::chrono::steady_clock::now();
    for (int i = 0; i < n; ++i)
        MP_MT_CalcPanoramaView(w, h, w, kSW, kSH, src.data(), 0.002f * static_cast<float>(i), 0.0f, 1.0f, out.data());
    const auto end = std::chrono::steady_clock::now();
    std::printf("frames_per_second %.2f\n", n / std::chrono::duration<double>(end - render).count());
    std::printf("total_s %.3f\n", std::chrono::duration<double>(end - start).count());
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    MP_UI_Init("", static_cast<int>(std::thread::hardware_concurrency()));
    MP_UI_SetShowExecuteKernelOutput(0);
    if (argc >= 3 && std::strcmp(argv[1], "--write-raw") == 0) {
        std::ofstream out(argv[2], std::ios::binary);
        out.write(reinterpret_cast<const char*>(source().data()), static_cast<std::streamsize>(source().size() * 2));
        return out ? 0 : 1;
    }
    if (argc >= 6 && std::strcmp(argv[1], "--frames") == 0)
        return frames(argv[2], std::atoi(argv[3]), std::atoi(argv[4]), std::atoi(argv[5]));
    source();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
