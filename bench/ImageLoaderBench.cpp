// Decoding 24-megapixel JPEG files (6000 x 4000) into 16-bit RGB buffers through the parallel
// image loader, the way a series loads its exposures: the loader decodes the files on its
// threads, then each bitmap is converted on the calling thread with the pool converter.
//
// BM_LoadRaw loads RAW files the same way, one at a time: the camera's embedded preview for the
// luminance, then the full picture. Its files are the three camera files of the shared data folder
// (BRELVIO_SHARED_DIR, default ../shared beside the checkout) and a 24-megapixel mosaic written once.
//
// Besides the Google Benchmark runs, the program has a command-line mode for
// bench/loader_vs_imagemagick.sh:
//   bench_ImageLoaderBench --load THREADS REPEAT FILE...
//       loads the files REPEAT times with at most THREADS files at once (0: the build's limit)
//       and prints "load_ms <median>"
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <FreeImage.h>
#include <QThread>
#include <benchmark/benchmark.h>

#include "BayerDng.h"
#include "CDecoderProcess.h"
#include "CExposure.h"
#include "CImageLoader.h"
#include "CLoadThread.h"
#include "MP_Engine.h"
#include "PlatformMemory.h"

namespace {
constexpr int kWidth = 6000;
constexpr int kHeight = 4000;

double g_convertMs = 0.0;  // conversion share of the last loadAll

// Loads and converts every file; false when one of them fails.
bool loadAll(const std::vector<QString>& files, int threads)
{
    CImageLoader loader = threads > 0 ? CImageLoader(threads) : CImageLoader();
    for (const QString& f : files) loader.Enqueue(f, true);
    loader.Load();
    const auto t0 = std::chrono::steady_clock::now();
    bool ok = true;
    for (FIBITMAP* b : loader.m_vBitmaps) {
        if (!b) {
            ok = false;
            continue;
        }
        // Each exposure gets a buffer of its own, as the series allocates them.
        auto* buffer =
            static_cast<unsigned short*>(std::malloc(std::size_t(FreeImage_GetWidth(b)) * FreeImage_GetHeight(b) * 6));
        ok = buffer && CExposure::own_FreeImage_ConvertToRGB16(b, buffer, true) && ok;
        std::free(buffer);
        FreeImage_Unload(b);
    }
    g_convertMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    return ok;
}

// Five JPEG files of a smooth picture with some noise, written once into a temporary folder.
const std::vector<QString>& testFiles()
{
    static std::vector<QString> files;
    if (!files.empty()) return files;
    const auto dir = std::filesystem::temp_directory_path() / "brelvio_loader_bench";
    std::filesystem::create_directories(dir);
    for (int k = 0; k < 5; ++k) {
        const auto path = dir / ("bracket_" + std::to_string(k) + ".jpg");
        if (!std::filesystem::exists(path)) {
            FIBITMAP* b = FreeImage_Allocate(kWidth, kHeight, 24);
            unsigned seed = 12345u + unsigned(k);
            for (int y = 0; y < kHeight; ++y) {
                BYTE* line = FreeImage_GetScanLine(b, y);
                for (int x = 0; x < kWidth; ++x) {
                    seed = seed * 1664525u + 1013904223u;
                    const int n = int(seed >> 28);
                    line[x * 3 + 0] = BYTE(std::min(255, (x / 24 + k * 30 + n) & 255));
                    line[x * 3 + 1] = BYTE(std::min(255, (y / 16 + n) & 255));
                    line[x * 3 + 2] = BYTE(std::min(255, ((x + y) / 40 + n) & 255));
                }
            }
            FreeImage_Save(FIF_JPEG, b, path.c_str(), 90);
            FreeImage_Unload(b);
        }
        files.push_back(QString::fromStdString(path.string()));
    }
    return files;
}

std::filesystem::path sharedDir()
{
    if (const char* env = std::getenv("BRELVIO_SHARED_DIR")) return env;
    return BRELVIO_SHARED_DIR;
}

// The RAW file of a BM_LoadRaw case; empty when it is missing.
QString rawFile(int index)
{
    if (index == 3) {
        const auto path = std::filesystem::temp_directory_path() / "brelvio_loader_bench" / "mosaic_24mp.dng";
        std::filesystem::create_directories(path.parent_path());
        if (!std::filesystem::exists(path) && !TestSupport::WriteBayerDng(path.string(), kWidth, kHeight, 1))
            return QString();
        return QString::fromStdString(path.string());
    }
    const char* names[] = {"Canon_EOS_D30.CRW", "RAW_KODAK_DC50.KDC", "GoPro_HERO8.GPR"};
    const auto path = sharedDir() / "data/raw" / names[index];
    return std::filesystem::exists(path) ? QString::fromStdString(path.string()) : QString();
}

void BM_LoadRaw(benchmark::State& state)
{
    const QString file = rawFile(int(state.range(0)));
    if (file.isEmpty()) {
        state.SkipWithError("skipped: needs the shared test data folder");
        return;
    }
    // The image library cannot decode the GoPro file: its case times the refusal.
    const bool decodes = state.range(0) != 2;
    for (auto _ : state) {
        CImageLoader loader(1);
        loader.Enqueue(file, true);
        loader.Load();
        FIBITMAP* b = loader.m_vBitmaps.value(0);
        if ((b != nullptr) != decodes) state.SkipWithError("the file did not load as expected");
        if (b) FreeImage_Unload(b);
    }
}
// 0 Canon EOS D30 (CRW), 1 Kodak DC50 (KDC), 2 GoPro HERO8 (GPR), 3 a 24-megapixel mosaic (DNG).
BENCHMARK(BM_LoadRaw)->DenseRange(0, 3)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);

void BM_LoadFiveJpegs(benchmark::State& state)
{
    const auto& files = testFiles();
    for (auto _ : state)
        if (!loadAll(files, int(state.range(0)))) state.SkipWithError("a file did not load");
}
// 2: the build's limit; 5: every file at once.
BENCHMARK(BM_LoadFiveJpegs)->Arg(2)->Arg(5)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);

// The conversion of one decoded file to 16-bit RGB on the pool, with luminance weights derived
// from the picture (1) or taken from the options (0).
void BM_ConvertDecodedJpeg(benchmark::State& state)
{
    FIBITMAP* b = CLoadThread::LoadChecked(FIF_JPEG, testFiles().front(), JPEG_ACCURATE);
    std::vector<unsigned short> buffer(std::size_t(kWidth) * kHeight * 3);
    CExposure::SConvertSettings settings = CExposure::SConvertSettings::Current(true);
    settings.smartColorspace = state.range(0) != 0;
    for (auto _ : state)
        if (!CExposure::own_FreeImage_ConvertToRGB16(b, buffer.data(), true, settings)) state.SkipWithError("refused");
    FreeImage_Unload(b);
}
BENCHMARK(BM_ConvertDecodedJpeg)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

int loadMode(int argc, char** argv)
{
    if (argc < 5) {
        std::fprintf(stderr, "usage: %s --load THREADS REPEAT FILE...\n", argv[0]);
        return 2;
    }
    const int threads = std::atoi(argv[2]);
    const int repeat = std::max(1, std::atoi(argv[3]));
    std::vector<QString> files;
    for (int i = 4; i < argc; ++i) files.push_back(QString::fromLocal8Bit(argv[i]));
    std::vector<double> times, converts;
    for (int r = 0; r < repeat; ++r) {
        const auto t0 = std::chrono::steady_clock::now();
        if (!loadAll(files, threads)) {
            std::fprintf(stderr, "a file did not load\n");
            return 1;
        }
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
        converts.push_back(g_convertMs);
    }
    std::sort(times.begin(), times.end());
    std::sort(converts.begin(), converts.end());
    std::printf("convert_ms %.1f\n", converts[converts.size() / 2]);
    std::printf("load_ms %.1f\n", times[times.size() / 2]);
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    Platform::RestartWithHugePageMalloc(argv);  // as the program starts
    MP_UI_Init("", QThread::idealThreadCount());
    // Camera files decode in the decoding program, which is built beside the program.
    CDecoderProcess::SetProgram(BRELVIO_PROGRAM_DIR "/ImageDecode");
    if (argc > 1 && std::string(argv[1]) == "--load") return loadMode(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
