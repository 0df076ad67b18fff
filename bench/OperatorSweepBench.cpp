// Every built row of the kernel table once on one photograph-like picture, in place as the pipeline
// runs them, every control at mid range (0.5), layer row at normal mode and full opacity, no
// selective area; texture slots hold small generated textures. The table lists the rows slowest
// first, so a row that keeps the user waiting is found without knowing its family's bench.
//
//   bench_OperatorSweepBench --sweep WIDTH HEIGHT [NAME_PART] [CONTROL] [--save DIR | --against DIR]
//       prints "sweep: NAME  N ms  N CPU-ms" per row (slowest first) and "sweep: total N ms"; NAME_PART keeps
//       the rows whose name holds it ("-" for every row), CONTROL replaces the mid-range value.
//       --save writes each row's result to DIR/NAME.raw; --against compares each with the one saved
//       there and adds "max diff N, N values off" to its line (a speed-up is checked against the
//       program as it was before).
// Without --sweep the Google benchmarks time each row at 24 MP (--benchmark_filter selects rows).
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <benchmark/benchmark.h>

#include "BenchOperatorRuns.h"
#include "BenchPictures.h"
#include "MP_KernelParams.h"
#include "MP_KernelTable.h"
#include "MP_Params.h"
#include "MP_Random.h"
#include "MP_Settings.h"
#include "MP_Status.h"
#include "TextureSlots.h"

namespace {

// The texture slots the built rows read (first, last, bytes per texel, size): generated textures.
struct SlotRange {
    int first, last, bytesPerTexel;
    int width = 64, height = 64;
};
constexpr SlotRange kTextureSlots[] = {
    {4, 10, 3},    {11, 17, 3},   {18, 24, 3},   {25, 31, 3},   {33, 39, 3},   {46, 52, 3},
    {200, 227, 3}, {400, 403, 3}, {140, 171, 6}, {240, 260, 3}, {340, 345, 3}, {300, 329, 3},
    {480, 497, 3}, {420, 429, 3}, {360, 391, 3}, {900, 917, 6}, {680, 689, 3}, {630, 639, 3},
    {600, 611, 3}, {720, 737, 3}, {110, 139, 6}, {760, 767, 3}, {280, 291, 3}, {61, 67, 6, 512, 512},
    {2, 2, 6},     {440, 471, 6}, {510, 513, 3}, {68, 99, 6},   {660, 677, 6}, {3, 3, 6, 64, 512},
    {540, 542, 6, 36, 36}, {40, 45, 6}, {32, 32, 6, 576, 640}, {1, 1, 3}, {520, 527, 3},
};

void fillSlots()
{
    static TextureSlots::ScopedTextureSlots slots;
    static const bool filled = [] {
        for (const SlotRange& r : kTextureSlots) slots.FillGenerated(r.first, r.last, r.width, r.height, r.bytesPerTexel, 47);
        return true;
    }();
    (void)filled;
}

// Merge rows read an exposure and write a weight map; the weight-map blur works on maps.
int destinationBytes(const MP_KernelEntry& row)
{
    const std::string name = row.name;
    if (name.rfind("MP_calcPixelHDR", 0) == 0 || name.rfind("MP_calcPixelFastHDR", 0) == 0) return 2;
    return 6;
}
bool skipped(const MP_KernelEntry& row) { return std::string(row.name) == "MP_calcPixelHDRlinBlurHorVer"; }

MP_Params recordFor(const MP_KernelEntry& row, int width, int height, float control)
{
    MP_Params params = *BenchOperatorRuns::EngineRecord();
    for (auto& r : params.p)
        for (float& v : r) v = control;
    if (row.layerRow >= 0) {
        params.p[row.layerRow][0] = 0.0f;
        params.p[row.layerRow][1] = 100.0f;
    }
    if (row.geometryRow >= 0)
        for (float& v : params.p[row.geometryRow]) v = 0.0f;
    MP_CompleteKernelParams(&row, width, height, &params);
    return params;
}

// CPU time of the process so far in ms (every thread, user and system).
double cpuMs()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return (u.ru_utime.tv_sec + u.ru_stime.tv_sec) * 1e3 + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) * 1e-3;
}

// One run of the row on the picture (in place, or into a weight map); its status, wall-clock time and
// CPU time in ms (the CPU time depends less on what else the machine runs).
int runRow(const MP_KernelEntry& row, std::vector<unsigned short>& picture, std::vector<unsigned short>& map,
           int width, int height, float control, double& ms, double* cpu = nullptr)
{
    MP_Params params = recordFor(row, width, height, control);
    // The generators as at load, so that a row draws the same numbers whichever rows ran before.
    MP_randomseed = 2134756169;
    for (int& seed : MP_arrayrandomseed) seed = 0;
    const int db = destinationBytes(row);
    const double c0 = cpuMs();
    const auto t0 = std::chrono::steady_clock::now();
    const int status = db == 6 ? row.driver(width, height, picture.data(), picture.data(), 6, 6, &params)
                               : row.driver(width, height, picture.data(), map.data(), 6, 2, &params);
    ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    if (cpu) *cpu = cpuMs() - c0;
    return status;
}

// The largest difference to the saved result and how many values differ; -1 when none was saved.
int compareWith(const std::string& path, const std::vector<unsigned short>& result, std::size_t& off)
{
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return -1;
    std::vector<unsigned short> saved(result.size());
    const bool read = std::fread(saved.data(), sizeof(unsigned short), saved.size(), f) == saved.size();
    std::fclose(f);
    if (!read) return -1;
    int largest = 0;
    off = 0;
    for (std::size_t i = 0; i < result.size(); ++i) {
        const int d = std::abs(static_cast<int>(result[i]) - static_cast<int>(saved[i]));
        if (d > 0) ++off;
        largest = std::max(largest, d);
    }
    return largest;
}

bool save(const std::string& path, const std::vector<unsigned short>& result)
{
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    const bool written = std::fwrite(result.data(), sizeof(unsigned short), result.size(), f) == result.size();
    return std::fclose(f) == 0 && written;
}

// The machine's load averages (first line of /proc/loadavg), or "unknown".
std::string loadAverages()
{
    char line[128] = "unknown";
    if (std::FILE* f = std::fopen("/proc/loadavg", "r")) {
        if (!std::fgets(line, sizeof line, f)) std::snprintf(line, sizeof line, "unknown");
        std::fclose(f);
    }
    std::string s = line;
    while (!s.empty() && s.back() == '\n') s.pop_back();
    return s;
}

int sweep(int width, int height, const char* part, float control, const char* saveDir, const char* againstDir)
{
    const std::string loadBefore = loadAverages();
    fillSlots();
    const std::size_t n = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    std::vector<unsigned short> source(n * 3), picture, map(n);
    FillPhotoLike(source.data(), width, height, 1);
    struct Timed {
        std::string name;
        double ms, cpu;
        int status;
        std::string check;
    };
    std::vector<Timed> times;
    double total = 0.0;
    for (const MP_KernelEntry& row : MP_kernelTable) {
        if (!row.driver || skipped(row)) continue;
        if (part && std::strcmp(part, "-") != 0 && !std::strstr(row.name, part)) continue;
        picture = source;
        double ms = 0.0, cpu = 0.0;
        const int status = runRow(row, picture, map, width, height, control, ms, &cpu);
        const std::vector<unsigned short>& result = destinationBytes(row) == 6 ? picture : map;
        const std::string file = std::string(row.name + std::strlen("MP_calcPixel")) + ".raw";
        std::string check;
        if (saveDir && !save(std::string(saveDir) + "/" + file, result)) check = "  (not saved)";
        if (againstDir) {
            std::size_t off = 0;
            const int d = compareWith(std::string(againstDir) + "/" + file, result, off);
            char line[96];
            std::snprintf(line, sizeof line, d < 0 ? "  (nothing saved)" : "  max diff %d, %zu values off", d, off);
            check = line;
        }
        std::fprintf(stderr, "%s %.0f ms %.0f CPU-ms%s\n", row.name, ms, cpu, check.c_str());
        times.push_back({row.name, ms, cpu, status, check});
        total += ms;
    }
    std::sort(times.begin(), times.end(), [](const Timed& a, const Timed& b) { return a.ms > b.ms; });
    for (const Timed& t : times)
        std::printf("sweep: %-40s %9.0f ms %10.0f CPU-ms%s%s\n", t.name.c_str() + std::strlen("MP_calcPixel"), t.ms,
                    t.cpu, t.status == MP_SUCCESS ? "" : "  (failed)", t.check.c_str());
    std::printf("sweep: total %.0f ms over %zu rows at %d x %d; load %s at the start, %s at the end\n", total,
                times.size(), width, height, loadBefore.c_str(), loadAverages().c_str());
    return 0;
}

void BM_Row(benchmark::State& state, const MP_KernelEntry* row)
{
    constexpr int kWidth = 6000, kHeight = 4000;
    fillSlots();
    const std::size_t n = static_cast<std::size_t>(kWidth) * kHeight;
    std::vector<unsigned short> source(n * 3), picture, map(n);
    FillPhotoLike(source.data(), kWidth, kHeight, 1);
    for (auto _ : state) {
        state.PauseTiming();
        picture = source;
        state.ResumeTiming();
        double ms = 0.0;
        if (runRow(*row, picture, map, kWidth, kHeight, 0.5f, ms) != MP_SUCCESS) state.SkipWithError("failed");
        benchmark::ClobberMemory();
    }
}

}  // namespace

int main(int argc, char** argv)
{
    const char* threads = std::getenv("BRELVIO_BENCH_THREADS");
    MP_UI_SetIdealThreadCount(threads ? std::atoi(threads) : static_cast<int>(std::thread::hardware_concurrency()));
    if (argc >= 4 && std::strcmp(argv[1], "--sweep") == 0) {
        const int w = std::atoi(argv[2]), h = std::atoi(argv[3]);
        if (w <= 0 || h <= 0) return 2;
        const char *saveDir = nullptr, *againstDir = nullptr;
        std::vector<const char*> rest;
        for (int i = 4; i < argc; ++i) {
            if (std::strcmp(argv[i], "--save") == 0 && i + 1 < argc)
                saveDir = argv[++i];
            else if (std::strcmp(argv[i], "--against") == 0 && i + 1 < argc)
                againstDir = argv[++i];
            else
                rest.push_back(argv[i]);
        }
        return sweep(w, h, rest.size() >= 1 ? rest[0] : nullptr,
                     rest.size() >= 2 ? static_cast<float>(std::atof(rest[1])) : 0.5f, saveDir, againstDir);
    }
    for (const MP_KernelEntry& row : MP_kernelTable)
        if (row.driver && !skipped(row))
            benchmark::RegisterBenchmark(row.name + std::strlen("MP_calcPixel"), BM_Row, &row)
                ->Unit(benchmark::kMillisecond)
                ->UseRealTime()
                ->Iterations(1);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
