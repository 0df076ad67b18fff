// Saving and loading the selective painter's share of a project at 24 megapixels: the 14 masks of
// the enabled slots (6000 x 4000 x 2 bytes) and the 4 layer pictures (6000 x 4000 x 6 bytes), 1,248 MB
// in memory, all painted, through the painter's project folder (settings file, one buffer file per
// buffer in parallel jobs, the folder written beside the old one and swapped in), raw (/0) and
// compressed at the engine's level 1 (/1). MB/s count the bytes in memory. The masks hold brush
// strokes and picks, or with PAINTER_BENCH_MASKS=photo photograph-like samples (the worst case).
//
//   bench_PainterProjectBench [benchmark options]     the measurements (folder in $PAINTER_BENCH_DIR)
//   bench_PainterProjectBench --write-raw FOLDER      the same 18 buffers as buf00..17.raw, for a
//                                                     comparison with other tools
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <random>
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

// What the masks hold: as the brush and the pick leave them (the default), or, as the worst case
// for a compressor, the green samples of a photograph-like picture (PAINTER_BENCH_MASKS=photo).
bool photoMasks()
{
    const char* masks = std::getenv("PAINTER_BENCH_MASKS");
    return masks && std::strcmp(masks, "photo") == 0;
}

// A painted mask: soft round dabs along a few wandering strokes, each raising the mask to its
// opacity with a smooth fall-off over its outer half, as a brush of 50 % hardness leaves them.
void paintStrokes(unsigned short* mask, int width, int height, int index)
{
    std::mt19937 random(std::uint32_t(977 + index));
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    const int strokes = 3 + index % 4;
    for (int s = 0; s < strokes; ++s) {
        const double radius = 60.0 + 340.0 * unit(random);
        const double opacity = 0.3 + 0.7 * unit(random);
        double x = width * unit(random), y = height * unit(random), heading = 6.2832 * unit(random);
        for (int d = 0; d < 40; ++d) {
            const int x0 = std::max(0, int(x - radius)), x1 = std::min(width, int(x + radius) + 1);
            const int y0 = std::max(0, int(y - radius)), y1 = std::min(height, int(y + radius) + 1);
            for (int py = y0; py < y1; ++py)
                for (int px = x0; px < x1; ++px) {
                    const double r = std::hypot(px - x, py - y) / radius;
                    if (r >= 1.0) continue;
                    const double t = r <= 0.5 ? 1.0 : 1.0 - (r - 0.5) * 2.0;
                    const auto v = static_cast<unsigned short>(65535.0 * opacity * t * t * (3.0 - 2.0 * t));
                    unsigned short& m = mask[std::size_t(py) * width + px];
                    m = std::max(m, v);
                }
            heading += 0.6 * (unit(random) - 0.5);
            x += 0.25 * radius * std::cos(heading);
            y += 0.25 * radius * std::sin(heading);
        }
    }
}

// A picked mask: full where the picture's green lies inside a band of its values (between two of
// its percentiles), falling off smoothly over a tenth of the band on either side, so its edges follow
// the picture and its noise.
void pickRange(const unsigned short* rgb, unsigned short* mask, std::size_t count, int index)
{
    std::vector<unsigned short> sample;
    for (std::size_t p = 0; p < count; p += 997) sample.push_back(rgb[p * 3 + 1]);
    std::sort(sample.begin(), sample.end());
    const double from = 0.2 + 0.1 * (index % 4);
    const double low = sample[std::size_t(from * double(sample.size()))];
    const double high = sample[std::size_t((from + 0.35) * double(sample.size()))];
    const double soft = std::max(1.0, 0.1 * (high - low));
    for (std::size_t p = 0; p < count; ++p) {
        const double g = rgb[p * 3 + 1];
        const double t = std::clamp(std::min(g - (low - soft), (high + soft) - g) / soft, 0.0, 1.0);
        mask[p] = static_cast<unsigned short>(65535.0 * t * t * (3.0 - 2.0 * t));
    }
}

// Every buffer painted; the layer pictures photograph-like, each one stop apart from the last, so
// that no two files hold the same bytes. Of the painted masks every third is a pick, the rest strokes.
struct Painter {
    Painter()
    {
        masks.tCreateMasks({kWidth, kHeight});
        images.tCreateImages({kWidth, kHeight});
        std::vector<unsigned short> rgb(std::size_t(kWidth) * kHeight * 3);
        const bool photo = photoMasks();
        int index = 0;
        for (const Desc::EType type : {Desc::eSTANDARD, Desc::eCOMPOSITE})
            for (int i = 0; i < Desc::sMaxSubTypes(type); ++i) {
                if (!Desc::sIsEnabled(type, unsigned(i))) continue;
                CSePa_MaskContainer::Buffer& m = masks.AccessMask(Desc(type, unsigned(i)));
                if (photo || index % 3 == 2) FillPhotoLike(rgb.data(), kWidth, kHeight, index % 5);
                if (photo)
                    for (std::size_t p = 0; p < m.Count(); ++p) m.Data()[p] = rgb[p * 3 + 1];
                else if (index % 3 == 2)
                    pickRange(rgb.data(), m.Data(), m.Count(), index);
                else
                    paintStrokes(m.Data(), kWidth, kHeight, index);
                ++index;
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
