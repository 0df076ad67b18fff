// Writing and reading five 24-megapixel 16-bit RGB buffers (6000 x 4000 x 6 bytes, 720 MB in all)
// as buffer files with one parallel job each, raw and compressed at the engine's level 1. MB/s
// count the bytes in memory.
//
//   bench_BufferFilesBench [benchmark options]     the measurements (files in $BUFFER_BENCH_DIR)
//   bench_BufferFilesBench --write-raw FOLDER      writes the same bytes as buf0..4.raw for a
//                                                  comparison with other tools
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include <QCoreApplication>
#include <QString>
#include <benchmark/benchmark.h>

#include "BenchPictures.h"
#include "CBufferFiles.h"
#include "MP_Engine.h"
#include "MP_Settings.h"
#include "PlatformMemory.h"

namespace {

constexpr int kWidth = 6000, kHeight = 4000, kBytesPerPixel = 6, kBuffers = 5;
constexpr std::int64_t kBufferBytes = std::int64_t(kWidth) * kHeight * kBytesPerPixel;

// Photograph-like pictures; buffer i is one stop brighter than i - 1.
struct Buffers {
    Buffers()
    {
        for (int i = 0; i < kBuffers; ++i) {
            data[i].resize(std::size_t(kBufferBytes) / 2);
            FillPhotoLike(data[i].data(), kWidth, kHeight, i);
            pointers[i] = reinterpret_cast<unsigned char*>(data[i].data());
        }
    }
    std::vector<unsigned short> data[kBuffers];
    unsigned char* pointers[kBuffers];
    int widths[kBuffers] = {kWidth, kWidth, kWidth, kWidth, kWidth};
    int heights[kBuffers] = {kHeight, kHeight, kHeight, kHeight, kHeight};
    int bytes[kBuffers] = {kBytesPerPixel, kBytesPerPixel, kBytesPerPixel, kBytesPerPixel, kBytesPerPixel};
};

Buffers& buffers()
{
    static Buffers b;
    return b;
}

std::vector<QString> names(int compressed)
{
    const char* base = std::getenv("BUFFER_BENCH_DIR");
    const std::filesystem::path folder =
        base ? std::filesystem::path(base) : std::filesystem::temp_directory_path() / "buffer_bench";
    std::filesystem::create_directories(folder);
    std::vector<QString> list;
    for (int i = 0; i < kBuffers; ++i)
        list.push_back(QString::fromStdString(
            (folder / (std::string(compressed ? "packed" : "raw") + char('0' + i) + ".dat")).string()));
    return list;
}

double storedMegabytes(const std::vector<QString>& list)
{
    double total = 0;
    for (const QString& n : list) total += double(std::filesystem::file_size(n.toStdString()));
    return total / 1e6;
}

// saving: write the files (and count what they hold), else read them back.
void runBuffers(benchmark::State& state, bool saving)
{
    const int compressed = int(state.range(0));
    MP_UI_SetBufferCompressionMode(compressed);
    Buffers& b = buffers();
    const std::vector<QString> list = names(compressed);
    const auto run = saving ? &CBufferFiles::Save : &CBufferFiles::Load;
    for (auto _ : state)
        if (run(kBuffers, list.data(), b.pointers, b.widths, b.heights, b.bytes) != 0)
            state.SkipWithError("a buffer file could not be written or read");
    state.SetBytesProcessed(state.iterations() * kBufferBytes * kBuffers);
    if (saving) state.counters["stored_MB"] = storedMegabytes(list);
}

void BM_SaveBuffers(benchmark::State& state) { runBuffers(state, true); }
void BM_LoadBuffers(benchmark::State& state) { runBuffers(state, false); }

// Each load follows the save of the same form, which leaves the files it reads.
BENCHMARK(BM_SaveBuffers)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(2)->UseRealTime();
BENCHMARK(BM_LoadBuffers)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(2)->UseRealTime();

int writeRaw(const char* folder)
{
    std::filesystem::create_directories(folder);
    Buffers& b = buffers();
    for (int i = 0; i < kBuffers; ++i) {
        const std::string path = (std::filesystem::path(folder) / ("buf" + std::to_string(i) + ".raw")).string();
        FILE* f = std::fopen(path.c_str(), "wb");
        if (!f || std::fwrite(b.pointers[i], 1, std::size_t(kBufferBytes), f) != std::size_t(kBufferBytes) ||
            std::fclose(f) != 0)
            return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    Platform::RestartWithHugePageMalloc(argv);  // as the program starts
    QCoreApplication app(argc, argv);
    MP_UI_Init("", int(std::thread::hardware_concurrency()));
    MP_UI_SetCompressionLevel(1);
    if (argc == 3 && std::strcmp(argv[1], "--write-raw") == 0) return writeRaw(argv[2]);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
