// The layer export of a 24-megapixel series of four exposures: each exposure written as an uncompressed
// 16-bit RGBA TIFF whose alpha is its weight mask (the first one opaque), as the series export writes them.
//
//   bench_SeriesExportBench [benchmark options]   the four layers from memory
//   bench_SeriesExportBench --write-input DIR     writes exposure_N.tif (16-bit RGB) and weight_N.pgm (16-bit
//                                                 grey, the weights the layers carry) for N = 1..4
//   bench_SeriesExportBench --export DIR TARGET   reads them and writes TARGET_01 .. TARGET_04 (TARGET ends in
//                                                 ".tiff"); prints "export_ms" (the writing alone)
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include <FreeImage.h>
#include <QCoreApplication>
#include <QString>
#include <benchmark/benchmark.h>

#include "BenchInput.h"
#include "BenchPictures.h"
#include "CSeriesExport.h"
#include "MP_Engine.h"
#include "PlatformMemory.h"

namespace {

constexpr int kWidth = 6000, kHeight = 4000, kExposures = 4;

struct Layer {
    std::vector<unsigned short> rgb;
    std::vector<unsigned short> weight;
};

// Exposure i: the photo-like picture i; its weight falls off from mid-grey, as a merge's weights do.
Layer makeLayer(int i)
{
    Layer l;
    l.rgb.resize(std::size_t(kWidth) * kHeight * 3);
    FillPhotoLike(l.rgb.data(), kWidth, kHeight, i + 1);
    l.weight.resize(std::size_t(kWidth) * kHeight);
    for (std::size_t p = 0; p < l.weight.size(); ++p) {
        const int y = (l.rgb[3 * p] + 2 * l.rgb[3 * p + 1] + l.rgb[3 * p + 2]) / 4;
        l.weight[p] = static_cast<unsigned short>(65535 - std::min(65535, 2 * std::abs(y - 32768)));
    }
    return l;
}

bool writeLayers(const std::vector<Layer>& layers, const QString& target)
{
    const std::vector<short> manual(std::size_t(kWidth) * kHeight, 0);
    bool ok = true;
    for (int n = 0; n < int(layers.size()); ++n)
        ok &= CSeriesExport::WriteLayer(CSeriesExport::NumberedName(target, n + 1), layers[n].rgb.data(),
                                        layers[n].weight.data(), manual.data(), kWidth, kHeight, n, QString(), 0);
    return ok;
}

void BM_ExportFourLayers(benchmark::State& state)
{
    std::vector<Layer> layers;
    for (int i = 0; i < kExposures; ++i) layers.push_back(makeLayer(i));
    const char* tmp = std::getenv("TMPDIR") ? std::getenv("TMPDIR") : "/tmp";
    const QString target = QString::fromLocal8Bit(tmp) + "/series_export_bench.tiff";
    for (auto _ : state)
        if (!writeLayers(layers, target)) state.SkipWithError("not written");
    for (int n = 1; n <= kExposures; ++n) std::remove(CSeriesExport::NumberedName(target, n).toLocal8Bit().constData());
}
BENCHMARK(BM_ExportFourLayers)->Unit(benchmark::kMillisecond)->Iterations(2)->UseRealTime();

std::string file(const char* dir, const char* stem, int n, const char* ending)
{
    return std::string(dir) + "/" + stem + "_" + std::to_string(n) + ending;
}

int writeInput(const char* dir)
{
    for (int i = 0; i < kExposures; ++i) {
        const Layer l = makeLayer(i);
        if (!BenchInput::SaveRGB16(file(dir, "exposure", i + 1, ".tif").c_str(), FIF_TIFF,
                                   BenchInput::Picture16{kWidth, kHeight, l.rgb}))
            return 1;
        FIBITMAP* grey = FreeImage_AllocateT(FIT_UINT16, kWidth, kHeight);
        if (!grey) return 1;
        for (int y = 0; y < kHeight; ++y)
            std::memcpy(FreeImage_GetScanLine(grey, kHeight - 1 - y), l.weight.data() + std::size_t(y) * kWidth,
                        std::size_t(kWidth) * 2);
        const bool saved = FreeImage_Save(FIF_PGMRAW, grey, file(dir, "weight", i + 1, ".pgm").c_str(), 0);
        FreeImage_Unload(grey);
        if (!saved) return 1;
    }
    return 0;
}

int exportFiles(const char* dir, const char* target)
{
    std::vector<Layer> layers(kExposures);
    for (int i = 0; i < kExposures; ++i) {
        BenchInput::Picture16 p;
        std::string error;
        if (!BenchInput::LoadRGB16(file(dir, "exposure", i + 1, ".tif").c_str(), p, error) || p.width != kWidth ||
            p.height != kHeight) {
            std::fprintf(stderr, "exposure %d: %s\n", i + 1, error.c_str());
            return 1;
        }
        layers[i].rgb = std::move(p.rgb);
        FIBITMAP* grey = FreeImage_Load(FIF_PGMRAW, file(dir, "weight", i + 1, ".pgm").c_str(), 0);
        if (!grey || FreeImage_GetImageType(grey) != FIT_UINT16) return 1;
        layers[i].weight.resize(std::size_t(kWidth) * kHeight);
        for (int y = 0; y < kHeight; ++y)
            std::memcpy(layers[i].weight.data() + std::size_t(y) * kWidth, FreeImage_GetScanLine(grey, kHeight - 1 - y),
                        std::size_t(kWidth) * 2);
        FreeImage_Unload(grey);
    }
    const auto start = std::chrono::steady_clock::now();
    const bool ok = writeLayers(layers, QString::fromLocal8Bit(target));
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    std::printf("export_ms %.1f\npeak_mb %.1f\n", ms, BenchInput::PeakResidentMB());
    return ok ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv)
{
    Platform::RestartWithHugePageMalloc(argv);  // as the program starts
    QCoreApplication app(argc, argv);
    MP_UI_Init("", int(std::thread::hardware_concurrency()));
    if (argc >= 3 && std::strcmp(argv[1], "--write-input") == 0) return writeInput(argv[2]);
    if (argc >= 4 && std::strcmp(argv[1], "--export") == 0) return exportFiles(argv[2], argv[3]);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
