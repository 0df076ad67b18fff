// Saving and loading a project of five 24-megapixel exposures in the save modes 0 (no pre-coding),
// 1 (byte planes, what the program writes), 3 (row deltas and byte planes) and 8 (ordered block
// coefficients), all compressed at the engine's level. MB/s count the exposures' bytes in memory
// (image and manual map).
//
//   bench_ProjectSaveBench [benchmark options]     the measurements
//   bench_ProjectSaveBench --write-raw FOLDER      writes the same bytes uncoded (raw0..4.dat,
//                                                  map0..4.dat) for a comparison with other tools
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include <QCoreApplication>
#include <QSettings>
#include <benchmark/benchmark.h>

#include "BenchPictures.h"
#include "CExposureSeries.h"
#include "MP_Engine.h"
#include "MP_Settings.h"
#include "PlatformMemory.h"

namespace {

constexpr int kWidth = 6000, kHeight = 4000, kExposures = 5;
constexpr std::int64_t kBytesPerSeries = std::int64_t(kWidth) * kHeight * 8 * kExposures;

// A photograph-like picture; exposure i is one stop brighter than i - 1. Manual maps are mostly 0
// with one painted disc, as a user leaves them.
void fillExposure(CExposure* e, int index)
{
    FillPhotoLike(e->m_pusBuffer, kWidth, kHeight, index);
    std::memset(e->m_psManualWeight, 0, std::size_t(kWidth) * kHeight * 2);
    for (int y = 1000; y < 1800; ++y)
        for (int x = 2000; x < 2800; ++x)
            if ((x - 2400) * (x - 2400) + (y - 1400) * (y - 1400) < 400 * 400)
                e->m_psManualWeight[std::size_t(y) * kWidth + x] = short(4000 - index * 1000);
}

CExposureSeries& series()
{
    static CExposureSeries* s = [] {
        auto* made = new CExposureSeries;  // the project's participant: saves go through IProject::Save
        made->m_uiWidth = kWidth;
        made->m_uiHeight = kHeight;
        made->m_uiPreviewWidth = kWidth / 4;
        made->m_uiPreviewHeight = kHeight / 4;
        for (int i = 0; i < kExposures; ++i) {
            auto* e = new CExposure;
            e->m_uiWidth = kWidth;
            e->m_uiHeight = kHeight;
            e->m_uiPreviewWidth = kWidth / 4;
            e->m_uiPreviewHeight = kHeight / 4;
            if (!e->CreateBuffer()) std::abort();
            fillExposure(e, i);
            e->m_bMaster = i == 2;
            made->m_vExposures.append(e);
        }
        made->m_pMaster = made->m_vExposures[2];
        return made;
    }();
    return *s;
}

std::filesystem::path workFolder()
{
    static const std::filesystem::path p = [] {
        const char* base = std::getenv("PROJECT_BENCH_DIR");
        std::filesystem::path folder = base ? base : std::filesystem::temp_directory_path() / "project_bench";
        std::filesystem::create_directories(folder);
        return folder;
    }();
    return p;
}

QString projectFolder(int mode)
{
    return QString::fromStdString((workFolder() / ("mode" + std::to_string(mode) + ".data")).string());
}
QString projectFile(int mode)
{
    return QString::fromStdString((workFolder() / ("mode" + std::to_string(mode) + ".brelvio")).string());
}

double storedMegabytes(int mode)
{
    double bytes = 0;
    for (const auto& f : std::filesystem::directory_iterator(projectFolder(mode).toStdString()))
        bytes += double(f.file_size());
    return bytes / 1e6;
}

void BM_SaveProject(benchmark::State& state)
{
    const int mode = int(state.range(0));
    series();  // made, and entered as the project participant, once
    CExposureSeries::s_iProjectSaveMode = mode;
    for (auto _ : state) {
        QSettings settings(projectFile(mode), QSettings::IniFormat);
        // The program's save: pending files, then the journal that puts them in place.
        if (!IProject::Save(settings, projectFolder(mode))) state.SkipWithError("the project was not saved");
        settings.sync();
    }
    state.SetBytesProcessed(state.iterations() * kBytesPerSeries);
    state.counters["stored_MB"] = storedMegabytes(mode);
}

void BM_LoadProject(benchmark::State& state)
{
    const int mode = int(state.range(0));
    CExposureSeries::s_iProjectSaveMode = mode;
    for (auto _ : state) {
        QSettings settings(projectFile(mode), QSettings::IniFormat);
        CExposureSeries loaded(false);
        loaded.LoadProject(settings, projectFolder(mode));
        if (loaded.Count() != kExposures) state.SkipWithError("the project did not load");
    }
    state.SetBytesProcessed(state.iterations() * kBytesPerSeries);
}

BENCHMARK(BM_SaveProject)->Arg(0)->Arg(1)->Arg(3)->Arg(8)->Unit(benchmark::kMillisecond)->Iterations(2)->UseRealTime();
BENCHMARK(BM_LoadProject)->Arg(0)->Arg(1)->Arg(3)->Arg(8)->Unit(benchmark::kMillisecond)->Iterations(2)->UseRealTime();

int writeRaw(const char* folder)
{
    std::filesystem::create_directories(folder);
    CExposureSeries& s = series();
    for (int i = 0; i < kExposures; ++i) {
        const auto write = [&](const std::string& name, const void* data, std::size_t bytes) {
            FILE* f = std::fopen((std::filesystem::path(folder) / name).c_str(), "wb");
            if (!f || std::fwrite(data, 1, bytes, f) != bytes || std::fclose(f) != 0) std::exit(1);
        };
        write("raw" + std::to_string(i) + ".dat", s.At(i)->m_pusBuffer, std::size_t(kWidth) * kHeight * 6);
        write("map" + std::to_string(i) + ".dat", s.At(i)->m_psManualWeight, std::size_t(kWidth) * kHeight * 2);
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    Platform::RestartWithHugePageMalloc(argv);  // as the program starts
    QCoreApplication app(argc, argv);
    MP_UI_Init("", int(std::thread::hardware_concurrency()));
    if (argc == 3 && std::strcmp(argv[1], "--write-raw") == 0) return writeRaw(argv[2]);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
