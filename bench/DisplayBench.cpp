// The display path at 24 megapixels: a 6000 x 4000 16-bit RGB picture rescaled to the
// 1224 x 816 display size (area average) and turned into 32-bit display pixels.
//
// Besides the Google Benchmark cases the program has one command-line mode for the comparison
// script bench/display_vs_imagemagick_vips.sh:
//   --display-raw IN W H OUT w h [repeat]   reads raw 16-bit RGB (little endian), makes the w x h
//                                           display picture, writes it as raw 8-bit RGB and prints
//                                           "display_ms <median of repeat in-memory runs>".
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>
#include <vector>

#include "MP_Display.h"
#include "MP_DisplayConvert.h"
#include "MP_Settings.h"
#include "PlatformMemory.h"

namespace {

constexpr int kW = 6000, kH = 4000, kDw = 1224, kDh = 816;

// Rescales and converts; the picture stays in memory.
void displayPicture(const unsigned short* src, int w, int h, unsigned short* scaled, unsigned int* display, int dw,
                    int dh)
{
    const float fw = static_cast<float>(w), fh = static_cast<float>(h);
    MP_MT_zoomPreviewPicture(src, scaled, static_cast<float>(dw), static_cast<float>(dh), static_cast<float>(dw), fw,
                             fh, 0.0f, 0.0f, fw, fh);
    MP_UI_ConvertRGB48toARGB8888(dw, dh, scaled, display);
}

void BM_DisplayPicture(benchmark::State& state)
{
    std::vector<unsigned short> src(static_cast<std::size_t>(kW) * kH * 3);
    unsigned s = 1;
    for (auto& v : src) v = static_cast<unsigned short>((s = s * 1664525u + 1013904223u) >> 16);
    std::vector<unsigned short> scaled(static_cast<std::size_t>(kDw) * kDh * 3);
    std::vector<unsigned int> display(static_cast<std::size_t>(kDw) * kDh);
    for (auto _ : state) {
        displayPicture(src.data(), kW, kH, scaled.data(), display.data(), kDw, kDh);
        benchmark::DoNotOptimize(display.data());
    }
}
BENCHMARK(BM_DisplayPicture)->Unit(benchmark::kMillisecond)->UseRealTime();

int displayRaw(const char* in, int w, int h, const char* out, int dw, int dh, int repeat)
{
    if (w <= 0 || h <= 0 || dw <= 0 || dh <= 0) {
        std::fprintf(stderr, "sizes must be positive\n");
        return 2;
    }
    std::vector<unsigned short> src(static_cast<std::size_t>(w) * h * 3);
    std::FILE* f = std::fopen(in, "rb");
    if (!f || std::fread(src.data(), sizeof(unsigned short), src.size(), f) != src.size()) {
        std::fprintf(stderr, "cannot read %d x %d 16-bit RGB from %s\n", w, h, in);
        if (f) std::fclose(f);
        return 1;
    }
    std::fclose(f);
    std::vector<unsigned short> scaled(static_cast<std::size_t>(dw) * dh * 3);
    std::vector<unsigned int> display(static_cast<std::size_t>(dw) * dh);
    std::vector<double> times;
    for (int r = 0; r < std::max(repeat, 1); ++r) {
        const auto t0 = std::chrono::steady_clock::now();
        displayPicture(src.data(), w, h, scaled.data(), display.data(), dw, dh);
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
    }
    std::sort(times.begin(), times.end());
    std::printf("display_ms %.3f\n", times[times.size() / 2]);
    std::vector<unsigned char> rgb(static_cast<std::size_t>(dw) * dh * 3);
    for (std::size_t i = 0; i < display.size(); ++i) {
        rgb[3 * i] = static_cast<unsigned char>(display[i] >> 16);
        rgb[3 * i + 1] = static_cast<unsigned char>(display[i] >> 8);
        rgb[3 * i + 2] = static_cast<unsigned char>(display[i]);
    }
    std::FILE* o = std::fopen(out, "wb");
    if (!o) return 1;
    const bool written = std::fwrite(rgb.data(), 1, rgb.size(), o) == rgb.size();
    return std::fclose(o) == 0 && written ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv)
{
    Platform::RestartWithHugePageMalloc(argv);  // as the program starts
    MP_UI_SetIdealThreadCount(static_cast<int>(std::thread::hardware_concurrency()));
    if (argc >= 8 && std::strcmp(argv[1], "--display-raw") == 0)
        return displayRaw(argv[2], std::atoi(argv[3]), std::atoi(argv[4]), argv[5], std::atoi(argv[6]),
                          std::atoi(argv[7]), argc >= 9 ? std::atoi(argv[8]) : 3);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
