// Saving and loading the selective painter's share of a project at 24 megapixels: the 14 masks of
// the enabled slots (6000 x 4000 x 2 bytes) and the 4 layer pictures (6000 x 4000 x 6 bytes), 1,248 MB
// in memory, all painted, through the painter's project folder (settings file, one buffer file per
// buffer in parallel jobs, the folder written beside the old one and swapped in), raw (/0) and
// compressed at the engine's level 1 (/1). MB/s count the bytes in memory.
//
//   bench_PainterProjectBench [benchmark options]     the measurements (folder in $PAINTER_BENCH_DIR)
//   bench_PainterProjectBench --write-raw FOLDER      the same 18 buffers as buf00..17.raw, for a
//                                                     comparison with other tools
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
#include "CSePa_ImageContainer.h"
#include "CSePa_MaskContainer.h"
#include "CSePa_ProjectData.h"
#include "FakeContainerOwner.h"
#include "MP_Engine.h"
#include "MP_Settings.h"
#include "PlatformMemory.h"

namespace {

using Desc = CSePa_MaskDescription;
constexpr int kWidth = 6000, kHeight = 4000;

// Photograph-like content in every buffer: a mask takes the green samples of a picture one stop
// apart from the last, so that no two files hold the same bytes.
struct Painter {
    Painter()
    {
        masks.tCreateMasks({kWidth, kHeight});
        images.tCreateImages({kWidth, kHeight});
        std::vector<unsigned short> rgb(std::size_t(kWidth) * kHeight * 3);
        int index = 0;
        for (const Desc::EType type : {Desc::eSTANDARD, Desc::eCOMPOSITE})
            for (int i = 0; i < Desc::sMaxSubTypes(type); ++i) {
                if (!Desc::sIsEnabled(type, unsigned(i))) continue;
                CSePa_MaskContainer::Buffer& m = masks.AccessMask(Desc(type, unsigned(i)));
                FillPhotoLike(rgb.data(), kWidth, kHeight, index++ % 5);
                for (std::size_t p = 0; p < m.Count(); ++p) m.Data()[p] = rgb[p * 3 + 1];
                m.SetOccupied(true);
                buffers.push_back({reinterpret_cast<unsigned char*>(m.Data()), 2 * m.Count()});
            }
        for (int i = 0; i < CSePa_ImageContainer::kImages; ++i) {
            CSePa_ImageContainer::Buffer& image = images.AccessCompositeImage(i);
            FillPhotoLike(image.Data(), kWidth, kHeight, i);
            image.SetOccupied(true);
            buffers.push_back({reinterpret_cast<unsigned char*>(image.Data()), 2 * image.Count()});
        }
    }
    std::int64_t Bytes() const
    {
        std::int64_t total = 0;
        for (const auto& b : buffers) total += std::int64_t(b.bytes);
        return total;
    }

    struct SBytes {
        unsigned char* data;
        std::size_t bytes;
    };
    FakeContainerOwner owner;
    CSePa_MaskContainer masks{&owner};
    CSePa_ImageContainer images{&owner};
    std::vector<SBytes> buffers;
};

Painter& painter()
{
    static Painter p;
    return p;
}

QString dataFolder(int compressed)
{
    const char* base = std::getenv("PAINTER_BENCH_DIR");
    const std::filesystem::path folder =
        (base ? std::filesystem::path(base) : std::filesystem::temp_directory_path() / "painter_bench") /
        (compressed ? "packed.data" : "raw.data");
    std::filesystem::create_directories(folder);
    return QString::fromStdString(folder.string());
}

double storedMegabytes(const QString& data)
{
    double total = 0;
    for (const auto& e : std::filesystem::directory_iterator((data + "/SelectivePainter").toStdString()))
        total += double(e.file_size());
    return total / 1e6;
}

void BM_SaveProject(benchmark::State& state)
{
    const int compressed = int(state.range(0));
    MP_UI_SetBufferCompressionMode(compressed);
    Painter& p = painter();
    const QString data = dataFolder(compressed);
    for (auto _ : state)
        if (CSePa_ProjectData::tSave(p.masks, p.images, data) != CSePa_ProjectData::ESaved::eSaved)
            state.SkipWithError("the painter folder could not be made");
    state.SetBytesProcessed(state.iterations() * p.Bytes());
    state.counters["stored_MB"] = storedMegabytes(data);
}

// Follows the save of the same form, which leaves the folder it reads.
void BM_LoadProject(benchmark::State& state)
{
    const int compressed = int(state.range(0));
    MP_UI_SetBufferCompressionMode(compressed);
    Painter& p = painter();
    const QString data = dataFolder(compressed);
    for (auto _ : state)
        if (CSePa_ProjectData::tLoad(p.masks, p.images, data) != CSePa_ProjectData::ELoaded::eLoaded ||
            p.masks.NumAllocatedBuffers() == 0)
            state.SkipWithError("the painter folder could not be read");
    state.SetBytesProcessed(state.iterations() * p.Bytes());
}

BENCHMARK(BM_SaveProject)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(2)->UseRealTime();
BENCHMARK(BM_LoadProject)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(2)->UseRealTime();

int writeRaw(const char* folder)
{
    std::filesystem::create_directories(folder);
    const Painter& p = painter();
    for (std::size_t i = 0; i < p.buffers.size(); ++i) {
        char name[16];
        std::snprintf(name, sizeof name, "buf%02zu.raw", i);
        const std::string path = (std::filesystem::path(folder) / name).string();
        FILE* f = std::fopen(path.c_str(), "wb");
        if (!f || std::fwrite(p.buffers[i].data, 1, p.buffers[i].bytes, f) != p.buffers[i].bytes || std::fclose(f) != 0)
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
